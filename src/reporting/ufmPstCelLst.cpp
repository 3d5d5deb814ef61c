/*
 * Lists the goals of one part of the plan and lets the user switch between two goal sets. The
 * owning page's parameter map decides the part and the form, from which GoalColumnLayout derives
 * the captions, bands and visibility that AfterInit applies to the grid built in InitTable. The
 * version switch is shared state: through GoalSet it filters the query, marks the printed page and
 * is handed to the goal window, and changing it reloads a list already queried.
 */
#include "ufmPstCelLst.h"
#include "ufmCelEdc.h"
#include "GoalOrder.h"

#include "EditTemplates.h"
#include "RadioGroup.h"
#include "Uapphelper.h"

#include <QHBoxLayout>
#include <QPushButton>

const QString TfmPstCelLst::TaskCaption = QStringLiteral("Najważniejsze zadania służące realizacji celu");
const QString TfmPstCelLst::SubtaskCaption = QStringLiteral("Podzadania budżetowe służące realizacji celu");

// The form is applied after the part and has the last word on bands and visibility, while the
// caption stays the part's. For(1, 0) shows the reference; For(2, 0) takes the subtask caption and
// hides the reference; For(2, 1) keeps that caption but moves the tasks to band 1 and hides the
// third band. A priority other than 2 or 3 is laid out like part 1.
GoalColumnLayout GoalColumnLayout::For(int priority, int wersja)
{
    GoalColumnLayout l;
    l.taskCaption = TfmPstCelLst::TaskCaption;
    if (priority == 2) {
        l.taskCaption = TfmPstCelLst::SubtaskCaption;
        l.referenceShown = false;
    }
    if (priority == 3)
        l.referenceShown = false;
    if (wersja == 1) {
        l.taskBand = 1;
        l.referenceShown = false;
        l.thirdBandShown = false;
    }
    return l;
}

QStringList GoalColumnLayout::visibleFields() const
{
    QStringList out{QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("NAZWA"),
                    QStringLiteral("PLANOWANA_WARTOSC"), QStringLiteral("NAJWAZNIEJSZE_ZADANIE")};
    if (referenceShown)
        out << QStringLiteral("ODNIESIENIE");
    return out;
}

TfmPstCelLst::TfmPstCelLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    rgVer = new RadioGroup(paButtons);
    rgVer->setObjectName(QStringLiteral("rgVer"));
    rgVer->setTitle(QStringLiteral(" Wersja "));
    // Two columns: the items side by side.
    delete rgVer->layout();
    // A widget holds one layout at a time, so the old one has to go before this one can be
    // installed.
    auto* items = new QHBoxLayout(rgVer);
    items->setContentsMargins(6, 0, 6, 0);
    rgVer->setItems({QStringLiteral("Podstawowa"), QStringLiteral("Rozszerzona")});
    rgVer->setItemIndex(0);
    paButtons->setFixedHeight(48);
    if (auto* buttons = qobject_cast<QHBoxLayout*>(paButtons->layout()))
        buttons->insertWidget(3, rgVer);
    // Connected after the first setItemIndex, so choosing the default set does not call the
    // handler.
    connect(rgVer, &RadioGroup::itemIndexChanged, this, [this] { rgVerPropertiesChange(); });
}

int TfmPstCelLst::IntParam(const char* key, int fallback) const
{
    const QVariant v = GetParam(QString::fromLatin1(key));
    if (Var::IsNull(v) || Var::ToText(v).trimmed().isEmpty())
        return fallback;
    return Var::ToInt(v);
}

int TfmPstCelLst::GoalSet() const { return qMax(rgVer->itemIndex(), 0); }

PagePrint TfmPstCelLst::ShownForPrint() const
{
    // For part 2 with the extended set, Rows holds the shown goals under key 2 and GoalSets holds
    // 1 under the same key.
    const int part = IntParam("PRIORYTET", 0);
    PagePrint page;
    page.Rows.insert(part, grMain->shownRows());
    page.GoalSets.insert(part, GoalSet());
    return page;
}

void TfmPstCelLst::InitTable()
{
    TableName = QStringLiteral("CELE");
    // The row of a goal holds some twenty long texts of other pages; the
    // list reads only what it shows and filters on.
    ViewName = QStringLiteral("select ID, FK_PST_CEL, PRIORYTET, VER, LP, CEL, NAZWA, PLANOWANA_WARTOSC, "
                              "NAJWAZNIEJSZE_ZADANIE, ODNIESIENIE from CELE");
    Title = QStringLiteral("Cele");
    SortSpec = GoalOrder::SortSpec();
    // The order of the addBand calls matters: the column layout refers to bands by position, 1 for
    // the measures and 2 for the tasks.
    const int goal = grMain->addBand(QString());
    grMain->addBandedColumn(goal, QStringLiteral("ID"), QStringLiteral("ID"))->setVisible(false);
    grMain->addBandedColumn(goal, QStringLiteral("LP"), QStringLiteral("Lp"), 40);
    grMain->addBandedColumn(goal, QStringLiteral("CEL"), QStringLiteral("Cel"), 240)->setMemo(true);
    const int measures = grMain->addBand(QStringLiteral("Mierniki określające stopień realizacji celu"));
    grMain->addBandedColumn(measures, QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 180)->setMemo(true);
    grMain->addBandedColumn(measures, QStringLiteral("PLANOWANA_WARTOSC"),
                            QStringLiteral("Planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan"), 180)
        ->setMemo(true);
    const int tasks = grMain->addBand(QString());
    grMain->addBandedColumn(tasks, QStringLiteral("NAJWAZNIEJSZE_ZADANIE"), TaskCaption, 200)->setMemo(true);
    grMain->addBandedColumn(tasks, QStringLiteral("ODNIESIENIE"),
                            QStringLiteral("Odniesienie do dokumentu o charakterze strategicznym"), 200)
        ->setMemo(true);
    GoalOrder::AddSortColumns(*grMain);
}

void TfmPstCelLst::BuildConditions(MVar& conditions, MVar&)
{
    // The extended set gives " VER = 1"; with nothing selected GoalSet returns 0, so the basic set
    // is listed.
    conditions[QStringLiteral("WARUNEK")] = QStringLiteral(" VER = ") + QString::number(GoalSet());
}

void TfmPstCelLst::AfterInit() { ApplyColumnLayout(); }

void TfmPstCelLst::ApplyColumnLayout()
{
    const GoalColumnLayout l = GoalColumnLayout::For(IntParam("PRIORYTET", 0), IntParam("WERSJA", 0));
    GridColumn* task = grMain->columnByField(QStringLiteral("NAJWAZNIEJSZE_ZADANIE"));
    GridColumn* reference = grMain->columnByField(QStringLiteral("ODNIESIENIE"));
    if (!task || !reference)
        return;
    task->setCaption(l.taskCaption);
    reference->setVisible(l.referenceShown);
    // The task column must leave band 2 before the loop below hides that band's columns; in the
    // simplified form it would otherwise disappear with them.
    if (task->band() != l.taskBand)
        task->setBand(l.taskBand);
    // A band is hidden with its columns.
    for (GridColumn* c : grMain->bandColumns(2))
        if (!l.thirdBandShown)
            c->setVisible(false);
}

void TfmPstCelLst::rgVerPropertiesChange()
{
    // Without a query there is nothing to reload yet; the new choice is picked up when
    // BuildConditions next runs.
    if (qMain.isActive() || !qMain.sql().isEmpty())
        guarded([this] { Reload(0); });
}

int TfmPstCelLst::AddRecord()
{
    const QVariant priority = GetParam(QStringLiteral("PRIORYTET"));
    // A new goal needs both a part and a proceeding with an ID of at least 1; otherwise no window
    // opens and 0 is returned.
    if (Var::IsNull(priority) || Var::ToText(priority).trimmed().isEmpty() || GetMasterId() < 1) {
        AppHelper::ShowMessage(QStringLiteral("Nieokreślony priorytet!"));
        return 0;
    }
    return EditInWindow<TfmCelEdc>(0,
                                   {{QStringLiteral("VAL#PRIORYTET"), priority},
                                    {QStringLiteral("VAL#FK_PST_CEL"), GetMasterId()},
                                    {QStringLiteral("VER"), GoalSet()},
                                    {QStringLiteral("WERSJA"), GetParam(QStringLiteral("WERSJA"))}},
                                   this);
}

int TfmPstCelLst::EditRecord(int id)
{
    // Passes no VAL# entries, unlike AddRecord: part and proceeding are handed over just for a new
    // goal.
    return EditInWindow<TfmCelEdc>(
        id, {{QStringLiteral("VER"), GoalSet()}, {QStringLiteral("WERSJA"), GetParam(QStringLiteral("WERSJA"))}},
        this);
}

void TfmPstCelLst::tvbMainDblClick() { tvMainDblClick(); }
