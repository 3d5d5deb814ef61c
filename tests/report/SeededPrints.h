#pragma once
// The main window over a fresh full database with every print form of the
// registers and of reporting registered, and a seeded proceeding with what
// the statement and the summary of the self-assessment print.
#include "SeededProceeding.h"

#include "RaportPrnPages.h"
#include "RegisterPrints.h"
#include "SelfAssessmentPrints.h"
#include "ufrMain.h"

#include <memory>

class SeededPrints : protected SeededProceeding {
protected:
    std::unique_ptr<TfrMain> main;

    static void registerPrints()
    {
        RegisterReportingPrintForms();
        RegisterCombinedReportPages();
        RegisterRegisterPrints();
    }
    bool startMain()
    {
        if (!setUp(ProgramFolder::FullDatabase))
            return false;
        main = std::make_unique<TfrMain>();
        return main->Started();
    }
    void stopMain()
    {
        main.reset();
        tearDown();
    }
    // A seeded proceeding whose statement has its part and sources ticked
    // and a unit name, and whose self-assessment has its summary.
    int printedProceeding(int unitType)
    {
        const int p = seededProceeding(unitType);
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET SO1 = '12/2024', OSKZ_CZESC_A = 1, OSKZ_CZESC_D1 = 1, "
                            "OSKZ_NAZWA = 'Urząd Gminy Żółków' WHERE ID = %1").arg(p));
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM ZESTAWIENIE_ZBIORCZE WHERE FK_ZZB_PST = %1").arg(p)).toInt() == 0)
            insert(QStringLiteral("ZESTAWIENIE_ZBIORCZE"), MVar{{QStringLiteral("FK_ZZB_PST"), p},
                                                                 {QStringLiteral("SPORZADZIL"), QStringLiteral("Łucja Źdźbło")}});
        return p;
    }
};
