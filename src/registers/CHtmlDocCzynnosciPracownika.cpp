#include "CHtmlDocCzynnosciPracownika.h"

#include "Uapphelper.h"

#include <QPushButton>

using JobDocs::Kind;
using JobDocs::Variant;

CHtmlDocCzynnosciPracownika::CHtmlDocCzynnosciPracownika(QWidget* owner) : TSysFormHtmlDoc(owner)
{
    StripUnsetMarks = false;
    SetDocumentTitle(Caption(Variant::Employee));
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

QString CHtmlDocCzynnosciPracownika::Caption(Variant variant)
{
    return JobDocs::Caption(Kind::Duties, variant);
}

QString CHtmlDocCzynnosciPracownika::GetTabFileName()
{
    QString error;
    const JobDocs::FileChoice f =
        JobDocs::ChooseFile(ProgramFolder(), Kind::Duties, variant(), HdNum, ReplaceStored, &error);
    if (!error.isEmpty()) {
        AppHelper::ShowWarning(error);
        return {};
    }
    FillOnLoad = f.fillOnLoad;
    return f.path;
}

void CHtmlDocCzynnosciPracownika::SaveTabFile(Done done)
{
    JobDocs::Save(*this, Kind::Duties, HdNum, [this, done](bool ok) {
        if (ok)
            ReplaceStored = false; // the new document is now the stored one
        if (done)
            done(ok);
    });
}

void CHtmlDocCzynnosciPracownika::FillDocumentValues()
{
    TSysFormHtmlDoc::FillDocumentValues();
    SetDocumentTitle(Caption(variant()));
    for (const auto& [name, text] : Defaults(variant()))
        SetFieldValue(name, text);
}

JobDocs::Values CHtmlDocCzynnosciPracownika::Defaults(Variant variant)
{
    JobDocs::Values v;
    const auto list = [&v](const QStringList& duties, int first) {
        for (int i = 0; i < duties.size(); ++i)
            v << qMakePair(QStringLiteral("table1_namex%1").arg(first + i), duties[i]);
    };
    switch (variant) {
    case Variant::BipAdministrator:
        list(JobDocs::BipDuties(), 1);
        break;
    case Variant::ChiefAccountant:
        v << qMakePair(QStringLiteral("kierwspol"),
                       QStringLiteral("Współpraca ze wszystkimi kierownikami komórek organizacyjnych jednostki w "
                                      "celu prawidłowego opracowania planu finansowego, jego prawidłowego "
                                      "wykonania oraz zapewnienia rzetelnej i terminowej sprawozdawczości "
                                      "budżetowej i finansowej."));
        list(JobDocs::ChiefDuties(), 1);
        break;
    case Variant::Employee:
        // The employee's own duties (rows 1 and 2) are the unit's to write.
        list({QStringLiteral("podnoszenie kwalifikacji, także w formie samokształcenia"),
              QStringLiteral("monitorowanie zmian przepisów  dotyczących wykonywanych obowiązków"),
              QStringLiteral("przestrzeganie powszechnie obowiązujących przepisów oraz  przepisów wewnętrznych"),
              QStringLiteral("informowanie ... o nieprawidłowościach mogących negatywnie wpłynąć na działalność "
                             "jednostki i wykonywane obowiązki"),
              QStringLiteral("zastępowanie w przypadku nieobecności w pracy pani / pana .... w zakresie ...")},
             3);
        break;
    }
    return v;
}
