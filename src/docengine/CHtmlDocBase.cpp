#include "CHtmlDocBase.h"

#include "DocumentFiles.h"

#include <QDir>
#include <QPushButton>

CHtmlDocBase::CHtmlDocBase(QWidget* owner, const QString& code)
    : TSysFormHtmlDoc(owner), Code(code)
{
    StripUnsetMarks = true;
    btnSave->setVisible(true);
    connect(btnSave, &QPushButton::clicked, this, &CHtmlDocBase::SaveTabFile);
    SetDocumentTitle(FamilyTitle(code));
}

QString CHtmlDocBase::FamilyTitle(const QString& code)
{
    if (code == QLatin1String("lkit"))
        return QStringLiteral("Kontrola finansowa");
    if (code == QLatin1String("pku"))
        return QStringLiteral("Przygotowanie do kontroli UODO");
    if (code == QLatin1String("dot"))
        return QStringLiteral("Dotacje");
    return {};
}

void CHtmlDocBase::PrepareTab()
{
    SetMark(QStringLiteral("spacer"), QStringLiteral("&nbsp;").repeated(23));
    SetMark(QStringLiteral("spacer_small"), QStringLiteral("&nbsp;").repeated(14));
}

QString CHtmlDocBase::StoredCopyPath() const
{
    return DocumentFiles::StoredCopyPath(ProgramFolder(), Code, DocumentFiles::TabSuffix(TabNo, IdPst));
}

QString CHtmlDocBase::GetTabFileName()
{
    const auto f = DocumentFiles::ChooseTabFile(StoredCopyPath(),
                                                DocumentFiles::TemplatePath(ProgramFolder(), Code, TabNo), false);
    FillOnLoad = f.fillOnLoad;
    return f.path;
}

void CHtmlDocBase::SaveTabFile()
{
    QDir().mkpath(DocumentFiles::StoredFolder(ProgramFolder()));
    SaveDocument(StoredCopyPath(), QStringLiteral("htm"), false);
}

void CHtmlDocBase::FillDocumentValues()
{
    TSysFormHtmlDoc::FillDocumentValues();
    SetDocumentTitle(FamilyTitle(Code));
}
