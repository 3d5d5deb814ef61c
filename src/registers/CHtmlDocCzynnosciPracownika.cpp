/*
 * Supplies the starting texts of the duties document as pairs of field name and text, chosen by
 * variant. The defaults override returns what Defaults builds. The administrator's and the
 * accountant's lists come from JobDocs::BipDuties and JobDocs::ChiefDuties, while the employee's
 * is written out here.
 */
#include "CHtmlDocCzynnosciPracownika.h"

using JobDocs::Kind;
using JobDocs::Variant;

CHtmlDocCzynnosciPracownika::CHtmlDocCzynnosciPracownika(QWidget* owner) : TJobDocument(Kind::Duties, owner) {}

QString CHtmlDocCzynnosciPracownika::Caption(Variant variant)
{
    return JobDocs::Caption(Kind::Duties, variant);
}

JobDocs::Values CHtmlDocCzynnosciPracownika::Defaults(Variant variant)
{
    JobDocs::Values v;
    // Numbers run up from first: with first = 3, duties[0] goes to table1_namex3 and duties[4] to
    // table1_namex7.
    const auto list = [&v](const QStringList& duties, int first) {
        for (int i = 0; i < duties.size(); ++i)
            v << qMakePair(QStringLiteral("table1_namex%1").arg(first + i), duties[i]);
    };
    switch (variant) {
    case Variant::BipAdministrator:
        list(JobDocs::BipDuties(), 1);
        break;
    case Variant::ChiefAccountant:
        // No other variant returns a pair for kierwspol.
        v << qMakePair(QStringLiteral("kierwspol"),
                       QStringLiteral("Współpraca ze wszystkimi kierownikami komórek organizacyjnych jednostki w "
                                      "celu prawidłowego opracowania planu finansowego, jego prawidłowego "
                                      "wykonania oraz zapewnienia rzetelnej i terminowej sprawozdawczości "
                                      "budżetowej i finansowej."));
        list(JobDocs::ChiefDuties(), 1);
        break;
    // The first three texts repeat kSelfStudy, kLawChanges and kObeyLaw of the job description as
    // separate literals, so a rewording has to be made in both places.
    case Variant::Employee:
        // The employee's own duties (rows 1 and 2) are the unit's to write.
        list({QStringLiteral("podnoszenie kwalifikacji, także w formie samokształcenia"),
              QStringLiteral("monitorowanie zmian przepisów dotyczących wykonywanych obowiązków"),
              QStringLiteral("przestrzeganie powszechnie obowiązujących przepisów oraz przepisów wewnętrznych"),
              QStringLiteral("informowanie ... o nieprawidłowościach mogących negatywnie wpłynąć na działalność "
                             "jednostki i wykonywane obowiązki"),
              QStringLiteral("zastępowanie w przypadku nieobecności w pracy pani / pana .... w zakresie ...")},
             3);
        break;
    }
    return v;
}
