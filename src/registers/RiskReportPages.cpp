/*
 * Enters four edit pages in the page registry under text keys equal to their class names; renaming
 * a class leaves its key unchanged.
 */
#include "RiskReportPages.h"
#include "ufmPstMapaEdc.h"
#include "ufmRpoEdc.h"
#include "ufmRpoKwrEdc.h"
#include "ufmRpoRokEdc.h"

#include "PageRegistration.h"

void RegisterRiskReportPages()
{
    PageRegistry::RegisterEditPage<TfmRpoEdc>(QStringLiteral("TfmRpoEdc"));
    PageRegistry::RegisterEditPage<TfmRpoKwrEdc>(QStringLiteral("TfmRpoKwrEdc"));
    PageRegistry::RegisterEditPage<TfmRpoRokEdc>(QStringLiteral("TfmRpoRokEdc"));
    PageRegistry::RegisterEditPage<TfmPstMapaEdc>(QStringLiteral("TfmPstMapaEdc"));
}
