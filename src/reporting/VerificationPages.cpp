/*
 * Registers the edit and list pages of the yearly verification and the TfmWok pages with the page
 * registry.
 */
#include "ChecklistPages.h"
#include "ufmPstWeryfikacjaRokEdc.h"
#include "ufmPstWeryfikacjaRokLst.h"
#include "ufmPstWeryfikacjaRokPozLst.h"
#include "ufmWokEdc.h"
#include "ufmWokPozycjeLst.h"

#include "PageRegistration.h"

void RegisterVerificationPages()
{
    using namespace PageRegistry;
    // The template argument and the text are written separately, so renaming a class means
    // changing both.
    RegisterEditPage<TfmWokEdc>(QStringLiteral("TfmWokEdc"));
    RegisterListPage<TfmWokPozycjeLst>(QStringLiteral("TfmWokPozycjeLst"));
    RegisterEditPage<TfmPstWeryfikacjaRokEdc>(QStringLiteral("TfmPstWeryfikacjaRokEdc"));
    RegisterListPage<TfmPstWeryfikacjaRokLst>(QStringLiteral("TfmPstWeryfikacjaRokLst"));
    RegisterListPage<TfmPstWeryfikacjaRokPozLst>(QStringLiteral("TfmPstWeryfikacjaRokPozLst"));
}
