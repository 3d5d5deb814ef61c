/*
 * Sets up a list over V_BAZA_PLAN41 that shows its planning columns, each given as the view's
 * column name, the caption and the width.
 */
#include "ufmBaza411Lst.h"

TfmBaza411Lst::TfmBaza411Lst(QWidget* owner, MVar params) : TBazaLst(owner, std::move(params)) {}

void TfmBaza411Lst::InitTable()
{
    SetView(QStringLiteral("V_BAZA_PLAN41"), QStringLiteral("Plan"),
            {{"CEL", "Cel", 220},
             {"PRIORYTET_TXT", "Priorytet", 60},
             {"NAZWA", "Nazwa", 180},
             {"PLANOWANA_WARTOSC", "Planowana wartość do osiągnięcia", 180},
             {"NAJWAZNIEJSZE_ZADANIE", "Najważniejsze  planowane zadania służące realizacji celu", 220},
             {"ODNIESIENIE", "Odniesienie do dokumentu o charakterze strategicznym", 220}});
}
