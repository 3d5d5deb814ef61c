#pragma once
#include "JobDocuments.h"
#include "SysFormHtmlDoc.h"

// The window of one of an employee's job documents: the stored copy, or the
// variant's template filled with its defaults, saved under the employee's
// number.
class TJobDocument : public TSysFormHtmlDoc {
    Q_OBJECT
public:
    TJobDocument(JobDocs::Kind kind, QWidget* owner);

    int HdNum = 0;
    // The employee row, marked as having the document once it is saved; 0
    // for an employee not saved yet (its save marks it).
    int EmployeeId = 0;
    bool ChiefAccountant = false;
    bool BipAdministrator = false;
    // A new document over a stored one: the template is shown, and the
    // stored copy stays until "Zapisz" writes the new one in its place.
    bool ReplaceStored = false;
    // Whom a new document is about: its unit, name, position and cell.
    JobDocs::Employee About;

    // The stored copy, else the variant's template; sets FillOnLoad. Empty
    // (after telling the user) when the template is missing.
    QString GetTabFileName();
    void SaveTabFile(Done done = {});
    void FillDocumentValues() override;

protected:
    virtual JobDocs::Values defaults(JobDocs::Variant variant) const = 0;
    JobDocs::Variant variant() const { return JobDocs::VariantOf(ChiefAccountant, BipAdministrator); }

private:
    JobDocs::Kind m_kind;
};
