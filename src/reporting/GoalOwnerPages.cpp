/*
 * Registers the goal owner and key risk pages and implements what they share. TGoalSheetPage
 * builds a fixed header, and once its record is loaded asks the derived class for a goal list and
 * places it below. TGoalSheetLst gives such a list its leading columns and sort order, then lets
 * the part and set columns follow the rows. The GoalOwners helpers pick an employee of a
 * proceeding and read the proceeding's ID from a window's parameters.
 */
#include "GoalOwnerPages.h"
#include "UnitName.h"
#include "GoalOrder.h"
#include "ufmCelPrzydzialEdc.h"
#include "ufmCelRyzykaEdc.h"
#include "ufmPstCelPrzydzialEdc.h"
#include "ufmPstCelPrzydzialLst.h"
#include "ufmPstCelRyzykaEdc.h"
#include "ufmPstCelRyzykaLst.h"

#include "ListTemplates.h"
#include "PageRegistration.h"
#include "ufmPrcLst.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void RegisterGoalOwnerPages()
{
    PageRegistry::RegisterEditPage<TfmPstCelPrzydzialEdc>(QStringLiteral("TfmPstCelPrzydzialEdc"));
    PageRegistry::RegisterListPage<TfmPstCelPrzydzialLst>(QStringLiteral("TfmPstCelPrzydzialLst"));
    // Also the window of the schedule's goal deadlines.
    PageRegistry::RegisterEditPage<TfmCelPrzydzialEdc>(QStringLiteral("TfmCelPrzydzialEdc"));
    PageRegistry::RegisterEditPage<TfmPstCelRyzykaEdc>(QStringLiteral("TfmPstCelRyzykaEdc"));
    PageRegistry::RegisterListPage<TfmPstCelRyzykaLst>(QStringLiteral("TfmPstCelRyzykaLst"));
    PageRegistry::RegisterEditPage<TfmCelRyzykaEdc>(QStringLiteral("TfmCelRyzykaEdc"));
}

// ---- the page ------------------------------------------------------------------

TGoalSheetPage::TGoalSheetPage(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    // The controls are children of paMain, so Qt deletes them with the page. The list is not made
    // here: ListTitle and CreateGoalList are pure virtual and cannot be reached from the base
    // constructor.
    auto* layout = new QVBoxLayout(paMain);
    layout->setContentsMargins(16, 6, 16, 6);
    layout->setSpacing(2);
    conNAZWA_JEDNOSTKI = new QLineEdit(paMain);
    conNAZWA_JEDNOSTKI->setObjectName(QStringLiteral("conNAZWA_JEDNOSTKI"));
    QFont bold = conNAZWA_JEDNOSTKI->font();
    bold.setBold(true);
    conNAZWA_JEDNOSTKI->setFont(bold);
    conNAZWA_JEDNOSTKI->setMaximumWidth(600);
    // The unit's name is changed on the proceeding's page.
    conNAZWA_JEDNOSTKI->setEnabled(false);
    layout->addWidget(conNAZWA_JEDNOSTKI);
    lbNAZWA_JEDNOSTKI = new QLabel(
        QStringLiteral("(nazwa jednostki / samorządowego zakładu budżetowego / instytucji kultury / JST)"), paMain);
    lbNAZWA_JEDNOSTKI->setObjectName(QStringLiteral("lbNAZWA_JEDNOSTKI"));
    QFont small = lbNAZWA_JEDNOSTKI->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lbNAZWA_JEDNOSTKI->setFont(small);
    layout->addWidget(lbNAZWA_JEDNOSTKI);
    paMain->setMinimumHeight(0);
    paMain->setFixedHeight(60);

    auto* bottom = new QVBoxLayout(paBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    paBottom->show();
    resize(900, 560);
}

void TGoalSheetPage::DefineFields()
{
    // Bound without a control, so that AfterLoad can get the year through GetValue for the list's
    // title.
    BindField(QStringLiteral("ROK"), nullptr, QVariant(), CT_TEXT);
}

void TGoalSheetPage::AfterLoad()
{
    // The unit as every page and print names it; shown, never stored from here.
    conNAZWA_JEDNOSTKI->setText(UnitName::Of(GetRecordId()));
    const QString year = Var::ToText(GetValue(QStringLiteral("ROK"))).trimmed();
    // The title needs the loaded year, so the list cannot be made before this point; GoalList
    // stays null until then. ListTitle and the year are joined without a separator, so a derived
    // title must end with its own blank.
    GoalList = CreateGoalList({{QStringLiteral("MASTER_FK#"), QStringLiteral("FK_PST_CEL")},
                               {QStringLiteral("TITLE#"), ListTitle() + year}});
    AddPrintedList(GoalList);
    GoalList->setParent(paBottom);
    paBottom->layout()->addWidget(GoalList);
    // setParent hides a widget even if it was visible before, so the list has to be shown
    // explicitly.
    GoalList->show();
}

// ---- the list ------------------------------------------------------------------

TGoalSheetLst::TGoalSheetLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

// Nothing in this class calls this: a derived list has to do so itself. AfterInit depends on it,
// because the marks are worked out from the PRIORYTET and VER fields added here.
void TGoalSheetLst::AddLeadingColumns()
{
    TableName = QStringLiteral("V_CELE");
    ViewName = TableName;
    SortSpec = GoalOrder::SortSpec();
    grMain->addColumn(GoalOrder::PartField(), GoalOrder::PartCaption(), 75);
    grMain->addColumn(GoalOrder::SetField(), GoalOrder::SetCaption(), 90);
    grMain->addColumn(QStringLiteral("LP"), QStringLiteral("Lp"), 40);
    // Hidden but still needed: the sort order ends with ID.
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"))->setVisible(false);
    GoalOrder::AddSortColumns(*grMain);
    // The goals' long texts that no column shows are not read.
    ReadOnlyUsedFields();
}

void TGoalSheetLst::AfterInit()
{
    // The simplified form has one part: its column shows only while goals
    // of other parts, stored earlier, are listed too.
    GoalOrder::FollowRows(*grMain, !GoalOrder::OnePartPlan(GetMasterId()));
}

// ---- shared bits -----------------------------------------------------------------

namespace GoalOwners {

// The employee map is touched only after a valid pick: a cancelled or failed pick leaves the
// caller's values alone. Once a row is picked the map is cleared first, so no old fields mix with
// the new ones.
bool PickEmployee(int proceedingId, QWidget* owner, MVar& employee)
{
    // The condition names the parameter :FK_PST_PRC and the DBPAR# entry supplies its value, so
    // the two names must stay the same.
    const MVar params{{QStringLiteral("EDIT"), QStringLiteral("NO")},
                      {QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"), QStringLiteral(" FK_PST_PRC = :FK_PST_PRC ")},
                      {QStringLiteral("DBPAR#FK_PST_PRC"), proceedingId},
                      {QStringLiteral("ID_PST"), proceedingId}};
    int id = 0;
    try {
        id = PickFromList<TfmPrcLst>(params, owner);
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return false;
    }
    if (id < 1)
        return false;
    employee.clear();
    // True needs at least one row read, so an employee deleted after the pick gives false.
    return Helper::SelRec(employee, QStringLiteral("SELECT * FROM PRACOWNICY WHERE ID = ") + QString::number(id)) >= 1;
}

// Reads the same key that PickEmployee passes on to the employee list.
int ProceedingOf(const MVar& params)
{
    return Var::ToInt(Helper::MapGet(params, QStringLiteral("ID_PST")));
}

} // namespace GoalOwners
