/*
 * Lists the risks of a whole proceeding for the unit questionnaire, from V_ORZ_JDM, and opens
 * TfmOrzJdnEdc to add or edit one. InitTable sets the order and the columns first and then
 * switches the grid to reading rows as they come into view. The two edit calls differ in TYP_KWS,
 * which tells the window whose risk it is.
 */
#include "ufmOrzJdnLst.h"
#include "ufmOrzLst.h"

TfmOrzJdnLst::TfmOrzJdnLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

// The highest risk level comes first, then risks stay grouped by questionnaire and follow
// NUMER_VAL, not the NUMER shown in the grid. ID comes last to settle ties, so rows equal in the
// rest keep a fixed order.
const QString TfmOrzJdnLst::RowOrder = QStringLiteral("POZIOM_RYZYKA DESC, ID_KWS, NUMER_VAL, ID");

// InitTable hands this view to ReadRowsAsShown; it has to offer the columns that RowOrder sorts
// by.
const QString TfmOrzJdnLst::KeyView = QStringLiteral("V_ORZ_JDM_KLUCZE");

void TfmOrzJdnLst::InitTable()
{
    TableName = QStringLiteral("OCENY_RYZYKA");
    ViewName = QStringLiteral("V_ORZ_JDM");
    SortSpec = RowOrder;
    const int first = grMain->addBand(QString());
    grMain->addBandedColumn(first, QStringLiteral("POZIOM_RYZYKA"), QStringLiteral("Poziom ryzyka"), 100);
    grMain->addBandedColumn(first, QStringLiteral("NUMER"), QStringLiteral("Nr identyfikacyjny ryzyka"), 160);
    grMain->addBandedColumn(first, QStringLiteral("OPIS"), QStringLiteral("Opis ryzyka"), 220)->setMemo(true);
    grMain->addBandedColumn(first, QStringLiteral("CELE"), QStringLiteral("Cele z którymi wiąże się ryzyko"), 160)
        ->setMemo(true);
    const int measure = grMain->addBand(QStringLiteral("Miara ryzyka Skala 1 - 5"));
    grMain->addBandedColumn(measure, QStringLiteral("SKUTEK"), QStringLiteral("Skutek"), 60);
    grMain->addBandedColumn(measure, QStringLiteral("PRAWDOPODOBIENSTWO"), QStringLiteral("Prawdopodobieństwo"), 135);
    const int third = grMain->addBand(QString());
    // Field names are plain ASCII, but the captions hold Polish letters and so must be decoded as
    // UTF-8.
    const auto add = [this, third](const char* field, const char* caption, int width) {
        return grMain->addBandedColumn(third, QString::fromLatin1(field), QString::fromUtf8(caption), width);
    };
    add("MECHANIZMY_KONTROLNE", "Istniejące mechanizmy kontrolne", 200)->setMemo(true);
    add("PROPONOWANE_DZIALANIA", "Proponowane działania", 180)->setMemo(true);
    add("KOMORKA_ORGANIZACYJNA", "Komórka organizacyjna", 130);
    add("TERMIN_WYKONANIA", "Termin wykonania", 90);
    add("OSOBA_ODPOWIEDZIALNA", "Osoba odpowiedzialna", 130);
    add("RODZAJ_RYZYKA", "Rodzaj ryzyka", 100);
    add("KATEGORIA_RYZYKA", "Kategoria ryzyka", 110);
    add("UWAGI", "Uwagi", 150)->setMemo(true);
    // RowOrder also sorts by ID_KWS, NUMER_VAL and ID, for which no column is added above.
    AddSortColumns();
    // Every risk of the proceeding: those in view are read as they are shown,
    // their order's keys from the view kept beside V_ORZ_JDM for them.
    ReadOnlyUsedFields();
    ReadRowsAsShown(KeyView);
}

int TfmOrzJdnLst::AddRecord()
{
    // A new risk belongs to the unit's own questionnaire, taken from ID_KWS, and the type "2" sets
    // it apart from risks brought up from a position or a cell, which have 0 or 1.
    return EditRiskInWindow(QStringLiteral("TfmOrzJdnEdc"), 0,
                            {{QStringLiteral("FK_KWS_ORZ"), GetParam(QStringLiteral("ID_KWS"))},
                             {QStringLiteral("ID_PST"), GetParam(QStringLiteral("ID_PST"))},
                             {QStringLiteral("TYP_KWS"), QStringLiteral("2")}},
                            this);
}

int TfmOrzJdnLst::EditRecord(int id)
{
    MVar row;
    // The list mixes risks of several questionnaires, so the type is read from the one that the
    // risk itself belongs to. A risk from a work position, for example, gives 0, and the window
    // uses that to choose which controls to lock.
    Helper::SelRec(row, QStringLiteral("SELECT KWS.TYP_KWS FROM OCENY_RYZYKA ORZ "
                                       "JOIN KWESTIONARIUSZE KWS ON KWS.ID = ORZ.FK_KWS_ORZ WHERE ORZ.ID = ") +
                            QString::number(id));
    return EditRiskInWindow(QStringLiteral("TfmOrzJdnEdc"), id,
                            {{QStringLiteral("FK_KWS_ORZ"), GetParam(QStringLiteral("ID_KWS"))},
                             {QStringLiteral("ID_PST"), GetParam(QStringLiteral("ID_PST"))},
                             {QStringLiteral("TYP_KWS"), Helper::MapGet(row, QStringLiteral("TYP_KWS"))}},
                            this);
}
