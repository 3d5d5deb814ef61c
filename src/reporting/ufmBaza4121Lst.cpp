/*
 * Sets up a list over V_BAZA_4121, with the period, the progress and the risks of each reported
 * item.
 */
#include "ufmBaza4121Lst.h"

TfmBaza4121Lst::TfmBaza4121Lst(QWidget* owner, MVar params) : TBazaLst(owner, std::move(params)) {}

void TfmBaza4121Lst::InitTable()
{
    // The other tabs read V_BAZA_PLAN41. This view is filtered by ID_PST instead of FK_PST_CEL, so
    // the list must be created with the matching condition.
    SetView(QStringLiteral("V_BAZA_4121"), QStringLiteral("Raporty częściowe"),
            {{"LP", "Okres weryfikacji", 100},
             {"DATA_OD", "Od", 90},
             {"DATA_DO", "Do", 90},
             {"CEL", "Cel", 220},
             {"ZADANIE", "Zadanie", 200},
             {"OSOBA_ODPOWIEDZIALNA", "Osoba odpowiedzialna za realizację", 180},
             {"STOPIEN_REALIZACJI", "Stopień realizacji celu / zadania %", 120},
             {"WARTOSC", "Osiągnięta wartość na koniec okresu", 180},
             {"OPIS_DZIALAN", "Krótki opis zrealizowanych kluczowych działań", 220},
             {"ZIDENTYFIKOWANE_RYZYKA", "Zidentyfikowane ryzyka mogące przeszkodzić w realizacji celu", 220},
             {"DZIALANIA_ZARADCZE", "Podjęte i planowane  działania zaradcze", 220}});
}
