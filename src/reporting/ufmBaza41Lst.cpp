/*
 * Shows the activity plan in a main list with five tabs of narrower lists below it. The
 * constructor makes the tabs empty, and EnsureTabList fills a tab the first time it is shown, so a
 * tab never opened runs no query. AfterInit fills the tab in front and connects the rest to the
 * change of tab. The index of a tab ties together the page, its slot in TabList and the class made
 * for it.
 */
#include "ufmBaza41Lst.h"
#include "ufmBaza411Lst.h"
#include "ufmBaza412Lst.h"
#include "ufmBaza4121Lst.h"
#include "ufmBaza413Lst.h"
#include "ufmBaza414Lst.h"

#include "ListTemplates.h"

#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

TfmBaza41Lst::TfmBaza41Lst(QWidget* owner, MVar params) : TBazaLst(owner, std::move(params))
{
    // Each tab gets a layout at once, because EnsureTabList adds the list to it without a check.
    const auto addTab = [this](const char* name, const QString& caption) {
        auto* tab = new QWidget(pcMain);
        tab->setObjectName(QString::fromLatin1(name));
        auto* l = new QVBoxLayout(tab);
        l->setContentsMargins(0, 0, 0, 0);
        pcMain->addTab(tab, caption);
        return tab;
    };
    // The order of these calls sets the indexes used in EnsureTabList: "Raporty częściowe" is 2,
    // ahead of ts413 and ts414. A tab moved here must be moved in the switch as well.
    ts411 = addTab("ts411", QStringLiteral("Plan"));
    ts412 = addTab("ts412", QStringLiteral("Realizacja"));
    ts4121 = addTab("ts4121", QStringLiteral("Raporty częściowe"));
    ts413 = addTab("ts413", QStringLiteral("Właściciele celów"));
    ts414 = addTab("ts414", QStringLiteral("Ryzyko"));
    pcMain->setCurrentWidget(ts411);
}

void TfmBaza41Lst::InitTable()
{
    SetView(QStringLiteral("V_BAZA_PLAN41"), QStringLiteral("Baza Plan działalności"),
            {{"CEL", "Cel", 220},
             {"PRIORYTET_TXT", "Priorytet", 60},
             {"TERMIN_REALIZACJI", "Termin realizacji celu", 110},
             {"NAZWA", "Nazwa miernika", 180},
             {"PLANOWANA_WARTOSC", "planowana wartość do osiągnięcia na koniec roku", 180},
             {"OSIAGNIETA_WARTOSC", "Osiągnięta wartość na koniec roku", 180},
             {"PROCENT", "Stopień realizacji w %", 90},
             {"NAJWAZNIEJSZE_ZADANIE", "Zadanie", 200},
             {"ODNIESIENIE", "Odniesienie do dokumentu o charakterze strategicznym", 200},
             {"PODJETE_ZADANIA", "Najważniejsze podjęte zadania służące realizacji celu", 200},
             {"NAJW_NIEZR_ZADANIA", "Najważniejsze niezrealizowane zadania służące realizacji celu", 200},
             {"PRZYCZYNY_BRAKU_REALIZACJI", "Przyczyny braku pełnej realizacji", 200},
             {"WYKONAWCA", "Wykonawca/komórka/jednostka organizacyjna", 200},
             {"OSOBA_ODPOWIEDZIALNA", "Osoba odpowiedzialna", 160}});
}

void TfmBaza41Lst::AfterInit()
{
    // The front tab is already current, so no change signal would come for it.
    EnsureTabList(pcMain->currentIndex());
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) { guarded([&] { EnsureTabList(index); }); });
    paDetail->show();
    // Two thirds for the main list, one third for the tabs: a height of 600 gives 401 and 201. The
    // added 1 keeps both sizes above zero when there is no height yet, as a size of 0 would
    // collapse the pane.
    splMain->setSizes({2 * height() / 3 + 1, height() / 3 + 1});
}

TBazaLst* TfmBaza41Lst::EnsureTabList(int index)
{
    // The signal gives -1 when no tab is current.
    if (index < 0 || index >= 5)
        return nullptr;
    // A list made once is kept, so coming back to a tab does not build a second one.
    if (TabList[index])
        return TabList[index];
    // The tabs show the whole proceeding, not the goal selected above.
    const QVariant idPst = GetParam(QStringLiteral("ID_PST"));
    // The condition and its parameter go in as a pair: the name after the colon must match the
    // DBPAR# key. This pair fits the views of goals, the next one the view of report items, which
    // names the proceeding's column differently.
    const MVar goals{{QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"), QStringLiteral(" FK_PST_CEL = :FK_PST_CEL ")},
                     {QStringLiteral("DBPAR#FK_PST_CEL"), idPst},
                     {QStringLiteral("TITLE#"), QStringLiteral("-")}};
    const MVar items{{QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"), QStringLiteral(" ID_PST = :ID_PST ")},
                     {QStringLiteral("DBPAR#ID_PST"), idPst},
                     {QStringLiteral("TITLE#"), QStringLiteral("-")}};
    QWidget* tab = pcMain->widget(index);
    TBazaLst* list = nullptr;
    switch (index) {
    case 0: list = CreateListFrame<TfmBaza411Lst>(goals, tab); break;
    case 1: list = CreateListFrame<TfmBaza412Lst>(goals, tab); break;
    case 2: list = CreateListFrame<TfmBaza4121Lst>(items, tab); break;
    case 3: list = CreateListFrame<TfmBaza413Lst>(goals, tab); break;
    default: list = CreateListFrame<TfmBaza414Lst>(goals, tab); break;
    }
    tab->layout()->addWidget(list);
    // Noted only after the list is made and placed; if making it throws, the slot stays null and
    // the next visit to the tab tries again.
    TabList[index] = list;
    return list;
}
