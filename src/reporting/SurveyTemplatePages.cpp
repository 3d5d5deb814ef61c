/*
 * Registers the pages for the survey templates and those of node 65 with the page registry, each
 * under its class name as text.
 */
#include "SelfAssessmentPages.h"
#include "ufmAnkSzbEdc.h"
#include "ufmAnkSzbLst.h"
#include "ufmZzb2Edc.h"
#include "ufmZzb3Edc.h"
#include "ufmZzbEdc.h"
#include "ufmZzbLst.h"

#include "PageRegistration.h"

void RegisterSurveyTemplatePages()
{
    // A list page and the picker of "&Ankiety".
    PageRegistry::RegisterListPage<TfmAnkSzbLst>(QStringLiteral("TfmAnkSzbLst"));
    // Edit and list pages go through different registration calls, so a page has to use the one
    // that fits its base class.
    PageRegistry::RegisterEditPage<TfmAnkSzbEdc>(QStringLiteral("TfmAnkSzbEdc"));
    // Node 65 and its comment windows.
    PageRegistry::RegisterEditPage<TfmZzbEdc>(QStringLiteral("TfmZzbEdc"));
    PageRegistry::RegisterListPage<TfmZzbLst>(QStringLiteral("TfmZzbLst"));
    PageRegistry::RegisterEditPage<TfmZzb2Edc>(QStringLiteral("TfmZzb2Edc"));
    PageRegistry::RegisterEditPage<TfmZzb3Edc>(QStringLiteral("TfmZzb3Edc"));
}
