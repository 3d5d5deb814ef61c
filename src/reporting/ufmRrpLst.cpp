/*
 * Lists the items of one periodic report under banded headings and opens an item in TfmRrpEdc. The
 * rows come from a view, while the edit window works on the table of items. GoalOrder supplies the
 * sort, the part and set columns and the sort columns, which therefore belong together. AfterInit
 * asks the master frame for the proceeding.
 */
#include "ufmRrpLst.h"
#include "ufmRrpEdc.h"
#include "GoalOrder.h"

#include "EditTemplates.h"
#include "uxfmBaseEdit.h"

#include <QPushButton>

TfmRrpLst::TfmRrpLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

void TfmRrpLst::InitTable()
{
    TableName = QStringLiteral("V_RAPORTY_REALIZACJI_POZYCJE");
    ViewName = TableName;
    SortSpec = GoalOrder::SortSpec();
    // Captions go through UTF-8 because they hold Polish letters; the field names are plain
    // Latin-1. Columns are memos unless the last argument says otherwise, as for ID, LP and
    // PROCENT.
    const auto col = [this](int band, const char* field, const char* caption, int width, bool memo = true) {
        GridColumn* c = grMain->addBandedColumn(band, QString::fromLatin1(field), QString::fromUtf8(caption), width);
        c->setMemo(memo);
        return c;
    };
    // A band without a name holds columns that share no heading.
    const int goal = grMain->addBand(QString());
    col(goal, "ID", "ID", 50, false)->setVisible(false);
    grMain->addBandedColumn(goal, GoalOrder::PartField(), GoalOrder::PartCaption(), 75);
    grMain->addBandedColumn(goal, GoalOrder::SetField(), GoalOrder::SetCaption(), 90);
    col(goal, "LP", "Lp", 40, false);
    col(goal, "CEL", "Cel/Zadanie", 220);
    col(goal, "OSOBA_ODPOWIEDZIALNA", "Osoba odpowiedzialna za realizację (stanowisko, imię i nazwisko)", 200);
    const int measures = grMain->addBand(QStringLiteral("Mierniki określające stopień realizacji celu"));
    col(measures, "NAZWA", "Nazwa", 160);
    col(measures, "PLANOWANA_WARTOSC", "Planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan", 200);
    const int degree = grMain->addBand(QStringLiteral("Stopień realizacji celu / zadania zgodnie z przyjętym miernikiem"));
    col(degree, "WARTOSC", "wartość osiągnięta na koniec okresu", 160);
    col(degree, "PROCENT", "%", 45, false);
    col(degree, "OPIS_DZIALAN", "Krótki opis zrealizowanych kluczowych działań", 220);
    const int risks = grMain->addBand(QString());
    col(risks, "RYZYKA", "Zidentyfikowane ryzyka mogące przeszkodzić w realizacji celu\n", 200);
    col(risks, "DZIALANIA_ZARADCZE", "Podjęte i planowane działania zaradcze", 200);
    GoalOrder::AddSortColumns(*grMain);
}

void TfmRrpLst::AfterInit()
{
    // Without a master frame the proceeding is 0. The flag given to FollowRows is true just when
    // OnePartPlan says no.
    const int proceeding = MasterFrame ? Var::ToInt(MasterFrame->GetValue(QStringLiteral("FK_PST_RRL"))) : 0;
    GoalOrder::FollowRows(*grMain, !GoalOrder::OnePartPlan(proceeding));
}

int TfmRrpLst::EditRecord(int id) { return EditInWindow<TfmRrpEdc>(id, {}, this); }
