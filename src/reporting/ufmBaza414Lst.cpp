/*
 * Sets up a list over V_BAZA_PLAN41 that shows, beside each goal and its performer, the risks, the
 * reaction and the risk's owner.
 */
#include "ufmBaza414Lst.h"

TfmBaza414Lst::TfmBaza414Lst(QWidget* owner, MVar params) : TBazaLst(owner, std::move(params)) {}

void TfmBaza414Lst::InitTable()
{
    SetView(QStringLiteral("V_BAZA_PLAN41"), QStringLiteral("Ryzyko"),
            {{"CEL", "Cel", 240},
             {"WYKONAWCA", "Realizująca komórka/jednostka/  organizacyjna", 200},
             {"RYZYKA", "Zidentyfikowane kluczowe ryzyka", 240},
             {"REAKCJA_NA_RYZYKO", "Reakcja na ryzyko", 220},
             {"WLASCICIEL_RYZYKA", "Właściciel ryzyka", 180}});
}
