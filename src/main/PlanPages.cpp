/*
 * Enters the plan pages in the page registry under their class names, so that they can be created
 * by name; RegisterPlanPages has to run before the first lookup, or those names find no factory.
 */
#include "PlanPages.h"
#include "CGridRyzykaKorupcji.h"
#include "CZYMFormPlan.h"
#include "CZYMGridPlan.h"
#include "CZYMGridTerminarz.h"

#include "PageRegistration.h"

void RegisterPlanPages()
{
    PageRegistry::RegisterEditPage<TfmPstRealizacjaPlanu>(QStringLiteral("TfmPstRealizacjaPlanu"));
    PageRegistry::RegisterEditPage<CZYMFormRealizacjaPlanu>(QStringLiteral("CZYMFormRealizacjaPlanu"));
    PageRegistry::RegisterEditPage<CZYMFormRealizacjaCelzad>(QStringLiteral("CZYMFormRealizacjaCelzad"));
    PageRegistry::RegisterEditPage<CZYMFormZrealizPlanu>(QStringLiteral("CZYMFormZrealizPlanu"));
    // This one is a list page, so it is found only by a list lookup.
    PageRegistry::RegisterListPage<CGridRyzykaKorupcji>(QStringLiteral("CGridRyzykaKorupcji"));
    // The main menu's "Terminarz" finds the schedule under this name.
    PageRegistry::RegisterDocument(QStringLiteral("TfrTerminarz"),
                                   [](int, const MVar&, QWidget* owner) { ShowSchedule(owner); });
}
