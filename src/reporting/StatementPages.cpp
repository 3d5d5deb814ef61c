/*
 * Enters the statement pages in the page registry under their class names as text: four as edit
 * pages, and TfmO2PLst as a list page. A page is found only by the exact spelling given here.
 */
#include "SelfAssessmentPages.h"
#include "ufmO2PEdc.h"
#include "ufmO2PLst.h"
#include "ufmOswStnKntZrzEdc.h"
#include "ufmOswStnKntZrzUprEdc.h"
#include "ufmPstSprawozdanieKontroliEdc.h"

#include "PageRegistration.h"

void RegisterStatementPages()
{
    using namespace PageRegistry;
    RegisterEditPage<TfmOswStnKntZrzEdc>(QStringLiteral("TfmOswStnKntZrzEdc"));
    RegisterEditPage<TfmOswStnKntZrzUprEdc>(QStringLiteral("TfmOswStnKntZrzUprEdc"));
    RegisterEditPage<TfmPstSprawozdanieKontroliEdc>(QStringLiteral("TfmPstSprawozdanieKontroliEdc"));
    RegisterEditPage<TfmO2PEdc>(QStringLiteral("TfmO2PEdc"));
    RegisterListPage<TfmO2PLst>(QStringLiteral("TfmO2PLst"));
}
