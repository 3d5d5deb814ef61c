/*
 * Connects the registers' screens and services to the rest of the program at start-up. One
 * function files list and edit page classes under text names in the page registry, then runs the
 * registration functions of the neighbouring modules. The other delegates the clean-up of
 * interrupted document copies to ProceedingCopy, and stands apart because it needs an open
 * database.
 */
#include "RegistersPages.h"
#include "JobDocuments.h"
#include "ProceedingCopy.h"
#include "RegisterPrints.h"
#include "StructureImport.h"
#include "RiskReportPages.h"
#include "CataloguePickers.h"
#include "ufmCelLst.h"
#include "ufmCszLst.h"
#include "ufmKorEdc.h"
#include "ufmKorLst.h"
#include "ufmOrzEdc.h"
#include "ufmOrzJdnEdc.h"
#include "ufmOrzKmnEdc.h"
#include "ufmKwsEdc.h"
#include "ufmKwsJdnEdc.h"
#include "ufmKwsKmnEdc.h"
#include "ufmPrcEdc.h"
#include "ufmPrcLst.h"
#include "ufmPktRzkEdc.h"
#include "ufmPrwEdc.h"
#include "ufmPstEdc.h"
#include "ufmPstLst.h"
#include "ufmRrsEdc.h"
#include "ufmRrzStgEdc.h"
#include "ufmRztLst.h"
#include "ufmSktEdc.h"
#include "ufmUztEdc.h"

#include "PageRegistration.h"

// A page is found by its string, not by its class, so each string has to match what callers ask
// for. Renaming a class without its string compiles, and so does a mistyped string; the mismatch
// shows only when the page is looked up.
void RegisterRegistersPages()
{
    PageRegistry::RegisterListPage<TfmPstLst>(QStringLiteral("TfmPstLst"));
    PageRegistry::RegisterEditPage<TfmPstEdc>(QStringLiteral("TfmPstEdc"));
    PageRegistry::RegisterEditPage<TfmUztEdc>(QStringLiteral("TfmUztEdc"));
    PageRegistry::RegisterListPage<TfmKorLst>(QStringLiteral("TfmKorLst"));
    PageRegistry::RegisterEditPage<TfmKorEdc>(QStringLiteral("TfmKorEdc"));
    // TRiskAssessmentEdc::ChoosePersonInto asks the registry for a picker under this exact name
    // and quietly does nothing if there is none.
    PageRegistry::RegisterListPage<TfmPrcLst>(QStringLiteral("TfmPrcLst"));
    PageRegistry::RegisterEditPage<TfmPrcEdc>(QStringLiteral("TfmPrcEdc"));
    PageRegistry::RegisterEditPage<TfmPktRzkEdc>(QStringLiteral("TfmPktRzkEdc"));
    PageRegistry::RegisterEditPage<TfmPrwEdc>(QStringLiteral("TfmPrwEdc"));
    PageRegistry::RegisterEditPage<TfmSktEdc>(QStringLiteral("TfmSktEdc"));
    PageRegistry::RegisterListPage<TfmRztLst>(QStringLiteral("TfmRztLst"));
    PageRegistry::RegisterListPage<TfmCszLst>(QStringLiteral("TfmCszLst"));
    PageRegistry::RegisterListPage<TfmCelLst>(QStringLiteral("TfmCelLst"));
    PageRegistry::RegisterEditPage<TfmRrsEdc>(QStringLiteral("TfmRrsEdc"));
    PageRegistry::RegisterEditPage<TfmRrzStgEdc>(QStringLiteral("TfmRrzStgEdc"));
    PageRegistry::RegisterEditPage<TfmKwsEdc>(QStringLiteral("TfmKwsEdc"));
    PageRegistry::RegisterEditPage<TfmKwsKmnEdc>(QStringLiteral("TfmKwsKmnEdc"));
    PageRegistry::RegisterEditPage<TfmKwsJdnEdc>(QStringLiteral("TfmKwsJdnEdc"));
    PageRegistry::RegisterEditPage<TfmOrzEdc>(QStringLiteral("TfmOrzEdc"));
    PageRegistry::RegisterEditPage<TfmOrzKmnEdc>(QStringLiteral("TfmOrzKmnEdc"));
    PageRegistry::RegisterEditPage<TfmOrzJdnEdc>(QStringLiteral("TfmOrzJdnEdc"));
    // These calls register things other than the pages above, each owned by its own module, so a
    // new module of that kind needs its call added here.
    InstallCataloguePickers();
    RegisterRiskReportPages();
    RegisterRegisterPrints();
    RegisterProceedingCopy();
    RegisterStructureImport();
    RegisterJobDocuments();
}

void SweepUnfinishedDocumentCopies()
{
    ProceedingCopy::SweepLeftovers();
}
