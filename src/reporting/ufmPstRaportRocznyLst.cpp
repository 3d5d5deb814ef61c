/*
 * Lists a proceeding's goals with planned and achieved values, and below them the periodic report
 * entries of the current goal. InitTable sets up the goal grid and the fields to read. AfterInit
 * then adds the period list, whose condition refers to fields of the goal row, so those fields
 * must stay among the ones read.
 */
#include "ufmPstRaportRocznyLst.h"
#include "ufmPstRaportRocznyPozLst.h"
#include "ufmRrlRokEdcEdc.h"
#include "GoalOrder.h"

#include "EditTemplates.h"
#include "ListTemplates.h"

#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

TfmPstRaportRocznyLst::TfmPstRaportRocznyLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

void TfmPstRaportRocznyLst::InitTable()
{
    TableName = QStringLiteral("V_CELE");
    ViewName = TableName;
    SortSpec = GoalOrder::SortSpec();
    // Field names are plain Latin-1, while captions hold Polish letters and need UTF-8. Columns
    // become memo columns unless the caller passes false, as the short ones do.
    const auto col = [this](int band, const char* field, const char* caption, int width, bool memo = true) {
        GridColumn* c = grMain->addBandedColumn(band, QString::fromLatin1(field), QString::fromUtf8(caption), width);
        c->setMemo(memo);
        return c;
    };
    // Bands with an empty caption group columns that need no common heading.
    const int goal = grMain->addBand(QString());
    // Hidden but needed, since the period list takes :ID from this row.
    col(goal, "ID", "ID", 50, false)->setVisible(false);
    grMain->addBandedColumn(goal, GoalOrder::PartField(), GoalOrder::PartCaption(), 75);
    grMain->addBandedColumn(goal, GoalOrder::SetField(), GoalOrder::SetCaption(), 90);
    col(goal, "LP", "Lp", 40, false);
    col(goal, "CEL", "Cel/Zadanie", 220);
    col(goal, "WYKONAWCA", "Wykonawca /Komórka organizacyjna/", 170);
    col(goal, "OSOBA_ODPOWIEDZIALNA", "Osoba odpowiedzialna", 170);
    const int measures = grMain->addBand(QStringLiteral("Mierniki określające stopień realizacji celu"));
    col(measures, "NAZWA", "Nazwa", 160);
    col(measures, "PLANOWANA_WARTOSC", "Planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan", 200);
    const int result = grMain->addBand(QString());
    col(result, "OSIAGNIETA_WARTOSC", "Wartość osiągnięta na koniec roku", 180);
    col(result, "PROCENT", "Stopień realizacji w %", 80, false);
    // Stands before ReadOnlyUsedFields, which leaves out the long texts no column shows.
    GoalOrder::AddSortColumns(*grMain);
    // The goals' long texts that no column shows are not read; the periods
    // below take the proceeding from the goal row.
    ReadOnlyUsedFields({QStringLiteral("FK_PST_CEL")});
}

void TfmPstRaportRocznyLst::AfterInit()
{
    tsOkresy = new QWidget(pcMain);
    tsOkresy->setObjectName(QStringLiteral("tsOkresy"));
    auto* layout = new QVBoxLayout(tsOkresy);
    layout->setContentsMargins(0, 0, 0, 0);
    pcMain->addTab(tsOkresy, QStringLiteral("Okresy"));
    // :ID and :FK_PST_CEL come from the current goal row.
    PeriodList = CreateListFrame<TfmPstRaportRocznyPozLst>(
        {{QStringLiteral("MASTER_FK#"), QStringLiteral("ID_CEL")},
         {QStringLiteral("DBCOND#ID_PST"), QStringLiteral(" ID_PST = :FK_PST_CEL ")}},
        tsOkresy, static_cast<TxfmBaseLst*>(this));
    layout->addWidget(PeriodList);
    paDetail->show();
    // Two thirds go to the goals and one third to the periods: a height of 600 gives 401 and 201.
    // The added 1 keeps both sizes above 0, which QSplitter would take as a collapsed pane.
    splMain->setSizes({2 * height() / 3 + 1, height() / 3 + 1});

    // The simplified plan has one part: no priority to show, unless goals
    // of other parts, stored earlier, are listed too.
    GoalOrder::FollowRows(*grMain, !GoalOrder::OnePartPlan(GetMasterId()));
}

int TfmPstRaportRocznyLst::EditRecord(int id) { return EditInWindow<TfmRrlRokEdcEdc>(id, {}, this); }
