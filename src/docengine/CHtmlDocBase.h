#pragma once
#include "SysFormHtmlDoc.h"

// The generic documents: one class for the families "lkit" (financial
// control), "pku" (preparing for a data-protection inspection) and "dot"
// (grants). Each tab is a template filled by the user and stored per
// proceeding.
class CHtmlDocBase : public TSysFormHtmlDoc {
    Q_OBJECT
public:
    CHtmlDocBase(QWidget* owner, const QString& code);

    QString TabNo;
    int IdPst = 0;
    int FileSig = 0;
    QString Code;

    void PrepareTab();
    // The stored copy when there is one, else the template; sets FillOnLoad.
    QString GetTabFileName();
    QString StoredCopyPath() const;
    void SaveTabFile();
    void FillDocumentValues() override;

    static QString FamilyTitle(const QString& code);
};
