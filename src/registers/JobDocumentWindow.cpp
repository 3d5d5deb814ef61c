#include "JobDocumentWindow.h"

#include "Uapphelper.h"

#include <QPushButton>

TJobDocument::TJobDocument(JobDocs::Kind kind, QWidget* owner) : TSysFormHtmlDoc(owner), m_kind(kind)
{
    StripUnsetMarks = false;
    SetDocumentTitle(JobDocs::Caption(kind, JobDocs::Variant::Employee));
    btnSave->setVisible(true);
    connect(btnSave, &QPushButton::clicked, this, [this] {
        // Closes only once the file is written; a failure has said why and
        // leaves the window with the user's entries.
        SaveTabFile([this](bool ok) {
            if (ok)
                accept();
        });
    });
    SetSaver([this](Done done) { SaveTabFile(std::move(done)); });
}

QString TJobDocument::GetTabFileName()
{
    QString error;
    const JobDocs::FileChoice f = JobDocs::ChooseFile(ProgramFolder(), m_kind, variant(), HdNum, ReplaceStored, &error);
    if (!error.isEmpty()) {
        AppHelper::ShowWarning(error);
        return {};
    }
    FillOnLoad = f.fillOnLoad;
    CopyTemplatePath = JobDocs::TemplatePath(ProgramFolder(), m_kind, variant());
    return f.path;
}

void TJobDocument::SaveTabFile(Done done)
{
    JobDocs::Save(*this, m_kind, HdNum, [this, done](bool ok) {
        if (ok) {
            ReplaceStored = false; // the new document is now the stored one
            JobDocs::MarkStored(m_kind, HdNum, EmployeeId);
        }
        if (done)
            done(ok);
    });
}

void TJobDocument::FillDocumentValues()
{
    TSysFormHtmlDoc::FillDocumentValues();
    SetDocumentTitle(JobDocs::Caption(m_kind, variant()));
    // A new document names the unit and the employee as the employee page
    // shows them; the stamp's caption stays under the unit's name.
    QueueProceeding(About.proceeding);
    for (const auto& [field, value] : {std::pair{"pracownik", &About.name}, {"stanowisko", &About.position},
                                       {"symbol", &About.positionSymbol}, {"komorka", &About.cell}})
        if (!value->isEmpty())
            SetFieldValue(QString::fromLatin1(field), *value);
    for (const auto& [name, text] : defaults(variant()))
        SetFieldValue(name, text);
}
