#include "RegistersPages.h"
#include "CataloguePickers.h"
#include "ufmCelLst.h"
#include "ufmCszLst.h"
#include "ufmKorEdc.h"
#include "ufmKorLst.h"
#include "ufmPrcEdc.h"
#include "ufmPrcLst.h"
#include "ufmPktRzkEdc.h"
#include "ufmPrwEdc.h"
#include "ufmPstEdc.h"
#include "ufmPstLst.h"
#include "ufmRztLst.h"
#include "ufmSktEdc.h"
#include "ufmUztEdc.h"

#include "PageRegistration.h"

void RegisterRegistersPages()
{
    PageRegistry::RegisterListPage<TfmPstLst>(QStringLiteral("TfmPstLst"));
    PageRegistry::RegisterEditPage<TfmPstEdc>(QStringLiteral("TfmPstEdc"));
    PageRegistry::RegisterEditPage<TfmUztEdc>(QStringLiteral("TfmUztEdc"));
    PageRegistry::RegisterListPage<TfmKorLst>(QStringLiteral("TfmKorLst"));
    PageRegistry::RegisterEditPage<TfmKorEdc>(QStringLiteral("TfmKorEdc"));
    PageRegistry::RegisterListPage<TfmPrcLst>(QStringLiteral("TfmPrcLst"));
    PageRegistry::RegisterEditPage<TfmPrcEdc>(QStringLiteral("TfmPrcEdc"));
    PageRegistry::RegisterEditPage<TfmPktRzkEdc>(QStringLiteral("TfmPktRzkEdc"));
    PageRegistry::RegisterEditPage<TfmPrwEdc>(QStringLiteral("TfmPrwEdc"));
    PageRegistry::RegisterEditPage<TfmSktEdc>(QStringLiteral("TfmSktEdc"));
    PageRegistry::RegisterListPage<TfmRztLst>(QStringLiteral("TfmRztLst"));
    PageRegistry::RegisterListPage<TfmCszLst>(QStringLiteral("TfmCszLst"));
    PageRegistry::RegisterListPage<TfmCelLst>(QStringLiteral("TfmCelLst"));
    InstallCataloguePickers();
}
