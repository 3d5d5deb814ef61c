#include "RegistersPages.h"
#include "ufmKorEdc.h"
#include "ufmKorLst.h"
#include "ufmPstEdc.h"
#include "ufmPstLst.h"
#include "ufmUztEdc.h"

#include "PageRegistration.h"

void RegisterRegistersPages()
{
    PageRegistry::RegisterListPage<TfmPstLst>(QStringLiteral("TfmPstLst"));
    PageRegistry::RegisterEditPage<TfmPstEdc>(QStringLiteral("TfmPstEdc"));
    PageRegistry::RegisterEditPage<TfmUztEdc>(QStringLiteral("TfmUztEdc"));
    PageRegistry::RegisterListPage<TfmKorLst>(QStringLiteral("TfmKorLst"));
    PageRegistry::RegisterEditPage<TfmKorEdc>(QStringLiteral("TfmKorEdc"));
}
