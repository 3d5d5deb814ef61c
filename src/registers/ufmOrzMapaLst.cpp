/*
 * Shows risks from the view V_ORZ_JDM without letting them be edited, and prints their map on
 * request. The constructor swaps the usual buttons for one of its own, InitTable sets up the
 * columns and the way rows are read, and the button's handler passes the list's proceeding and
 * risk type to TfrMapaPrn.
 */
#include "ufmOrzMapaLst.h"
#include "ufmOrzJdnLst.h"
#include "ufrMapaPrn.h"

#include "Uapphelper.h"
#include "db/DbError.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <exception>

TfmOrzMapaLst::TfmOrzMapaLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
    btAdd->hide();
    btEdit->hide();
    btDelete->hide();
    btGenerujWykres = new QPushButton(QStringLiteral("Generuj wykres"), paButtons);
    btGenerujWykres->setObjectName(QStringLiteral("btGenerujWykres"));
    // Beside the hidden buttons, before the stretch.
    if (auto* row = qobject_cast<QHBoxLayout*>(paButtons->layout()))
        row->insertWidget(3, btGenerujWykres);
    connect(btGenerujWykres, &QPushButton::clicked, this, [this] { btGenerujWykresClick(); });
}

const QString TfmOrzMapaLst::RowOrder = QStringLiteral("ID_KWS, NUMER_VAL, ID");

void TfmOrzMapaLst::InitTable()
{
    // The view stands in for the table as well: this list offers no adding, editing or deleting.
    TableName = QStringLiteral("V_ORZ_JDM");
    ViewName = TableName;
    SortSpec = RowOrder;
    grMain->addColumn(QStringLiteral("NUMER"), QStringLiteral("Numer identyfikacyjny ryzyka"), 190);
    grMain->addColumn(QStringLiteral("OPIS"), QStringLiteral("Opis ryzyka"), 320)->setMemo(true);
    grMain->addColumn(QStringLiteral("POZIOM_RYZYKA"), QStringLiteral("Poziom ryzyka"), 100);
    grMain->addColumn(QStringLiteral("PRAWDOPODOBIENSTWO"), QStringLiteral("Prawdopodobieństwo (p)"), 170);
    grMain->addColumn(QStringLiteral("SKUTEK"), QStringLiteral("Skutek (s)"), 90);
    grMain->addColumn(QStringLiteral("ISTOTNOSC_RYZYKA"), QStringLiteral("Istotność ryzyka"), 110);
    AddSortColumns();
    // The risks' other long texts are not shown on the map's lists. Those
    // in view are read as they are shown, their order's keys and type from
    // the view kept beside V_ORZ_JDM for them.
    ReadOnlyUsedFields();
    ReadRowsAsShown(TfmOrzJdnLst::KeyView);
}

// Whatever the id, no window opens and the answer is 0, the value EditRiskInWindow also gives for
// a cancelled edit.
int TfmOrzMapaLst::EditRecord(int) { return 0; }

// Deliberately empty: the base class's AfterInit does not run for this list unless it is called
// here.
void TfmOrzMapaLst::AfterInit() {}

void TfmOrzMapaLst::btGenerujWykresClick()
{
    const QString riskType = Var::ToText(GetParam(QStringLiteral("RODZAJ_RYZYKA")));
    const int proceeding = Var::ToText(GetParam(QStringLiteral("ID_PST"))).toInt();
    // The database error has its own handler because its text comes from message(); other standard
    // exceptions give what(), converted from the local 8-bit encoding. Either way the user gets a
    // warning and the list stays open.
    try {
        TfrMapaPrn(this).Print(proceeding, riskType);
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(QStringLiteral("Nie udało się przygotować wydruku.\n") + e.message());
    } catch (const std::exception& e) {
        AppHelper::ShowWarning(QStringLiteral("Nie udało się przygotować wydruku.\n") + QString::fromLocal8Bit(e.what()));
    }
}
