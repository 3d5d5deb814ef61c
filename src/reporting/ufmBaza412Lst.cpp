/*
 * Sets up a list over V_BAZA_PLAN41 that puts the planned value of each measure beside the value
 * reached, with the tasks done and not done.
 */
#include "ufmBaza412Lst.h"

TfmBaza412Lst::TfmBaza412Lst(QWidget* owner, MVar params) : TBazaLst(owner, std::move(params)) {}

void TfmBaza412Lst::InitTable()
{
    // The names must be columns of the view; several tabs share it, so renaming one there affects
    // them too.
    SetView(QStringLiteral("V_BAZA_PLAN41"), QStringLiteral("Realizacja"),
            {{"CEL", "Cel", 220},
             {"PRIORYTET_TXT", "Priorytet", 60},
             {"TERMIN_REALIZACJI", "Termin realizacji celu", 110},
             {"NAZWA", "Nazwa miernika", 180},
             {"PLANOWANA_WARTOSC", "planowana wartość do osiągnięcia na koniec roku", 180},
             {"OSIAGNIETA_WARTOSC", "Osiągnięta wartość na koniec roku", 180},
             {"PROCENT", "Stopień realizacji w %", 90},
             {"NAJWAZNIEJSZE_ZADANIE", "Zadanie", 200},
             {"PODJETE_ZADANIA", "Najważniejsze podjęte zadania służące realizacji celu", 220},
             {"NAJW_NIEZR_ZADANIA", "Najważniejsze niezrealizowane zadania służące realizacji celu", 220},
             {"PRZYCZYNY_BRAKU_REALIZACJI", "Przyczyny braku pełnej realizacji", 200}});
}
