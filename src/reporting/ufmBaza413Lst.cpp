/*
 * Sets up a list over V_BAZA_PLAN41 cut down to the goal, its priority and deadline, and those who
 * carry it out or answer for it.
 */
#include "ufmBaza413Lst.h"

TfmBaza413Lst::TfmBaza413Lst(QWidget* owner, MVar params) : TBazaLst(owner, std::move(params)) {}

void TfmBaza413Lst::InitTable()
{
    SetView(QStringLiteral("V_BAZA_PLAN41"), QStringLiteral("Właściciele celów"),
            {{"CEL", "Cel", 260},
             {"PRIORYTET_TXT", "Priorytet", 60},
             {"TERMIN_REALIZACJI", "Termin realizacji celu", 110},
             {"WYKONAWCA", "Wykonawca/komórka/jednostka organizacyjna", 240},
             {"OSOBA_ODPOWIEDZIALNA", "Osoba odpowiedzialna", 200}});
}
