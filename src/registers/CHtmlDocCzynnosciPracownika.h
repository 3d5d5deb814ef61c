#pragma once
#include "JobDocuments.h"
#include "SysFormHtmlDoc.h"

// An employee's scope of duties: the employee, cooperation, duties,
// powers and responsibility, signed by the employee; stored per employee number.
class CHtmlDocCzynnosciPracownika : public TSysFormHtmlDoc {
    Q_OBJECT
public:
    explicit CHtmlDocCzynnosciPracownika(QWidget* owner = nullptr);

    int HdNum = 0;
    bool ChiefAccountant = false;
    bool BipAdministrator = false;
    // A new document over a stored one: the template is shown, and the
    // stored copy stays until "Zapisz" writes the new one in its place.
    bool ReplaceStored = false;

    // The stored copy, else the variant's template; sets FillOnLoad. Empty
    // (after telling the user) when the template is missing.
    QString GetTabFileName();
    void SaveTabFile(Done done = {});
    void FillDocumentValues() override;

    static JobDocs::Values Defaults(JobDocs::Variant variant);
    static QString Caption(JobDocs::Variant variant);

private:
    JobDocs::Variant variant() const { return JobDocs::VariantOf(ChiefAccountant, BipAdministrator); }
};
