#include "SelfAssessmentPages.h"
#include "ufmSamoocena2Edc.h"
#include "ufmSamoocenaEdc.h"

#include "PageRegistration.h"

void RegisterOrderPages()
{
    // Node 59: the dispatcher picks the local-government order in unit type 5.
    PageRegistry::RegisterEditPage<TfmSamoocenaEdc>(QStringLiteral("TfmSamoocenaEdc"));
    PageRegistry::RegisterEditPage<TfmSamoocena2Edc>(QStringLiteral("TfmSamoocena2Edc"));
}
