/*
 * Shows the activity plan's unit, year and departments above three tabs with a goal list in each.
 * The constructor leaves the tabs empty; AfterLoad creates the lists once the row's year is known
 * for their titles, and PartParams supplies the map that sets a list's filter, layout and title.
 * SaveRecord updates a single column of the row, so the displayed unit name and year are not part
 * of that update.
 */
#include "ufmPstCelEdc.h"
#include "ufmPstCelLst.h"

#include "ListTemplates.h"
#include "UnitName.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

// Looks the name up by the row's ID, so the map passed in must hold that key.
QString PlanUnitName(const MVar& proceeding) { return UnitName::Of(Helper::MapGet(proceeding, QStringLiteral("ID"))); }

TfmPstCelEdc::TfmPstCelEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    paMain->setMinimumHeight(0);
    auto* form = new QFormLayout(paMain);
    form->setContentsMargins(6, 6, 6, 6);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    conNAZWA_JEDNOSTKI = new QLineEdit(paMain);
    conNAZWA_JEDNOSTKI->setEnabled(false);
    AddFormRow(form, conNAZWA_JEDNOSTKI, QStringLiteral("NAZWA_JEDNOSTKI"), QStringLiteral("Plan działalności"));
    conROK = new QLineEdit(paMain);
    conROK->setEnabled(false);
    conROK->setMaximumWidth(80);
    AddFormRow(form, conROK, QStringLiteral("ROK"), QStringLiteral("Na rok"));
    conCELE_DZIAL = new QLineEdit(paMain);
    AddFormRow(form, conCELE_DZIAL, QStringLiteral("CELE_DZIAL"), QStringLiteral("Dla działów administracji rządowej"));

    auto* bottom = new QVBoxLayout(paBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    pgMain = new QTabWidget(paBottom);
    pgMain->setObjectName(QStringLiteral("pgMain"));
    // Gives the new tab a layout without margins; AfterLoad relies on that layout when it adds the
    // list.
    const auto tab = [this](const char* name, const QString& caption) {
        auto* page = new QWidget(pgMain);
        page->setObjectName(QString::fromLatin1(name));
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        pgMain->addTab(page, caption);
        return page;
    };
    tsCele1 = tab("tsCele1", QStringLiteral("CZĘŚĆ A"));
    tsCele2 = tab("tsCele2", QStringLiteral("CZĘŚĆ B"));
    tsCele3 = tab("tsCele3", QStringLiteral("CZĘŚĆ C"));
    bottom->addWidget(pgMain);
    paBottom->show();
    resize(900, 600);
}

MVar TfmPstCelEdc::PartParams(int priority, const QString& year)
{
    static const char* const titles[] = {
        "CZĘŚĆ A: Najważniejsze cele do realizacji w roku ",
        "CZĘŚĆ B: Cele priorytetowe wynikające z budżetu państwa w układzie zadaniowym do realizacji w roku ",
        "CZĘŚĆ C: Inne cele przyjęte do realizacji w roku "};
    // Keeps the title index within the array: 0 becomes part 1, 7 becomes part 3, and part 2 takes
    // titles[1].
    const int part = qBound(1, priority, 3);
    // The clamped part serves both the layout (PRIORYTET) and the filter value (DBPAR#PRIORYTET),
    // so one part's goals do not appear under another's headings.
    return {{QStringLiteral("MASTER_FK#"), QStringLiteral("FK_PST_CEL")},
            {QStringLiteral("PRIORYTET"), part},
            {QStringLiteral("WERSJA"), 0},
            {QStringLiteral("DBCOND#1"), QStringLiteral("PRIORYTET = :PRIORYTET")},
            {QStringLiteral("DBPAR#PRIORYTET"), part},
            {QStringLiteral("TITLE#"), QString::fromUtf8(titles[part - 1]) + year}};
}

void TfmPstCelEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(QStringLiteral("Plan działalności jednostki"));
}

void TfmPstCelEdc::DefineFields()
{
    BindField(QStringLiteral("NAZWA_JEDNOSTKI"), conNAZWA_JEDNOSTKI, QString(), CT_TEXT);
    BindField(QStringLiteral("ROK"), conROK, QString(), CT_TEXT);
    BindField(QStringLiteral("CELE_DZIAL"), conCELE_DZIAL, QString(), CT_TEXT);
}

void TfmPstCelEdc::AfterLoad()
{
    conNAZWA_JEDNOSTKI->setText(PlanUnitName(Values));
    const QString year = Var::ToText(GetValue(QStringLiteral("ROK")));
    TfmPstCelLst** lists[] = {&fmCele1, &fmCele2, &fmCele3};
    QWidget* tabs[] = {tsCele1, tsCele2, tsCele3};
    // Both arrays run in part order: at i = 1 the list for priority 2 is created on tsCele2 and
    // kept in fmCele2.
    for (int i = 0; i < 3; ++i) {
        *lists[i] = CreateListFrame<TfmPstCelLst>(PartParams(i + 1, year), tabs[i], this);
        tabs[i]->layout()->addWidget(*lists[i]);
        AddPrintedList(*lists[i]);
    }
    pgMain->setCurrentIndex(0);
}

int TfmPstCelEdc::SaveRecord()
{
    // Only the departments are edited here; the rest of the proceeding's
    // row is the proceeding page's.
    SavedId = 0;
    // Read before BeforeSave runs and kept aside, as it becomes OrigValues only if the update
    // succeeds.
    const MVar shown = ReadControls();
    const QVariant departments = GetValueFromControl(QStringLiteral("CELE_DZIAL"));
    BeforeSave();
    // A result above zero counts as success. Otherwise Values and OrigValues are left as they were
    // and SavedId is not set to the record; AfterSave runs in both cases.
    if (Helper::UpdateRec({{QStringLiteral("CELE_DZIAL"), departments}}, TableName, RecordId) > 0) {
        Values[QStringLiteral("CELE_DZIAL")] = departments;
        SavedId = RecordId;
        OrigValues = shown;
    }
    AfterSave();
    return SavedId;
}
