/*
 * Registers the survey edit pages and the two answer lists with the page registry, each under its
 * class name as text.
 */
#include "SelfAssessmentPages.h"
#include "ufmAkrEdc.h"
#include "ufmAnk2Lst.h"
#include "ufmAnkLst.h"
#include "ufmAprEdc.h"
#include "ufmAzkEdc.h"
#include "ufmAzpEdc.h"

#include "PageRegistration.h"

void RegisterSurveyPages()
{
    // Nodes 62 to 64; the dispatcher chooses by the unit type.
    PageRegistry::RegisterEditPage<TfmAkrEdc>(QStringLiteral("TfmAkrEdc"));
    PageRegistry::RegisterEditPage<TfmAprEdc>(QStringLiteral("TfmAprEdc"));
    PageRegistry::RegisterEditPage<TfmAzpEdc>(QStringLiteral("TfmAzpEdc"));
    PageRegistry::RegisterEditPage<TfmAzkEdc>(QStringLiteral("TfmAzkEdc"));
    // TfmAkrEdc creates this list by its type, so that use does not depend on the name given here.
    PageRegistry::RegisterListPage<TfmAnkLst>(QStringLiteral("TfmAnkLst"));
    PageRegistry::RegisterListPage<TfmAnk2Lst>(QStringLiteral("TfmAnk2Lst"));
}
