/*
 * Registers the pages of the periodic and annual reports, four edit pages and three lists. The
 * class is fixed by the template argument and the key by the string beside it, so the two have to
 * be changed separately.
 */
#include "GoalReportPages.h"
#include "ufmPstRaportRealizacjiRokEdc.h"
#include "ufmPstRaportRocznyLst.h"
#include "ufmPstRaportRocznyPozLst.h"
#include "ufmRrlOkresEdc.h"
#include "ufmRrlRokEdcEdc.h"
#include "ufmRrpEdc.h"
#include "ufmRrpLst.h"

#include "PageRegistration.h"

void RegisterGoalReportPages()
{
    using namespace PageRegistry;
    // Edit and list pages go through different registration calls, so a new page must use the one
    // that fits its base class.
    RegisterEditPage<TfmRrlOkresEdc>(QStringLiteral("TfmRrlOkresEdc"));
    RegisterListPage<TfmRrpLst>(QStringLiteral("TfmRrpLst"));
    RegisterEditPage<TfmRrpEdc>(QStringLiteral("TfmRrpEdc"));
    RegisterEditPage<TfmPstRaportRealizacjiRokEdc>(QStringLiteral("TfmPstRaportRealizacjiRokEdc"));
    RegisterListPage<TfmPstRaportRocznyLst>(QStringLiteral("TfmPstRaportRocznyLst"));
    RegisterListPage<TfmPstRaportRocznyPozLst>(QStringLiteral("TfmPstRaportRocznyPozLst"));
    RegisterEditPage<TfmRrlRokEdcEdc>(QStringLiteral("TfmRrlRokEdcEdc"));
}
