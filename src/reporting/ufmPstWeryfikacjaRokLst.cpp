#include "ufmPstWeryfikacjaRokLst.h"
#include "ufmPstWeryfikacjaRokPozLst.h"

#include "ChecklistFill.h"
#include "ChecklistImport.h"
#include "ListTemplates.h"
#include "ufrMain.h"

#include <QPushButton>
#include <QTableView>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

TfmPstWeryfikacjaRokLst::TfmPstWeryfikacjaRokLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    // The database gives every proceeding its annual positions.
    EditOnly = true;
    ChecklistFill::AddButtons(this, btInnaLista, btImport);
    connect(btInnaLista, &QPushButton::clicked, this, [this] { btInnaListaClick(); });
    connect(btImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
}

void TfmPstWeryfikacjaRokLst::InitTable()
{
    TableName = QStringLiteral("V_WERYFIKACJA_ROCZNA");
    ViewName = TableName;
    // Standards in their numbered order within each area.
    SortSpec = QStringLiteral("LP, ID");
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"), 50)->setVisible(false);
    grMain->addColumn(QStringLiteral("OKN_LITERA_NAZWA"), QStringLiteral("Obszar"), 200);
    grMain->addColumn(QStringLiteral("LP"), QStringLiteral("Lp"), 40);
    grMain->addColumn(QStringLiteral("NAZWA"), QStringLiteral("Standard"), 380);
    grMain->addColumn(QStringLiteral("LISTA"), QStringLiteral("Lista"), 440);
    grMain->addColumn(QStringLiteral("WYNIK"), QStringLiteral("% realizacji łącznie"), 90)->setVisible(false);
    grMain->addColumn(QStringLiteral("WYNIK_ROK"), QStringLiteral("% realizacji łącznie"), 130);
    grMain->setGroupColumn(QStringLiteral("OKN_LITERA_NAZWA"));
}

void TfmPstWeryfikacjaRokLst::AfterInit()
{
    tsOkresy = new QWidget(pcMain);
    tsOkresy->setObjectName(QStringLiteral("tsOkresy"));
    auto* layout = new QVBoxLayout(tsOkresy);
    layout->setContentsMargins(0, 0, 0, 0);
    pcMain->addTab(tsOkresy, QStringLiteral("Okresy"));
    // :SKN_ID and :FK_PST come from the current annual row.
    PeriodList = CreateListFrame<TfmPstWeryfikacjaRokPozLst>(
        {{QStringLiteral("DBCOND#WARUNEKNASTANDARD"), QStringLiteral(" SKN_ID = :SKN_ID ")},
         {QStringLiteral("DBCOND#WARUNEKNAPOSTEPOWANIE"), QStringLiteral(" PST_ID = :FK_PST ")}},
        tsOkresy, static_cast<TxfmBaseLst*>(this));
    layout->addWidget(PeriodList);
    paDetail->show();
    splMain->setSizes({2 * height() / 3 + 1, height() / 3 + 1});
    tvMain->expandAll();
    // The row was selected while the grid was still small: bring the first
    // group's header back into sight.
    grMain->view()->scrollToTop();
}

int TfmPstWeryfikacjaRokLst::EditRecord(int id)
{
    ChecklistFill::Fill(ChecklistPositionKind::Annual, id, this);
    // Answers are written as they are clicked, also in a window then
    // cancelled: the result may have changed either way.
    return id;
}

void TfmPstWeryfikacjaRokLst::btInnaListaClick()
{
    const int id = GetCurrentId();
    if (id <= 0)
        return;
    guarded([this, id] {
        ChecklistFill::Replace(ChecklistPositionKind::Annual, id, this);
        Reload(id);
    });
}

void TfmPstWeryfikacjaRokLst::btnImportClick()
{
    const int id = GetCurrentId();
    if (id <= 0)
        return;
    guarded([this, id] {
        if (!ChecklistImport::Command(ChecklistPositionKind::Annual, id, this))
            return;
        Reload(id);
        // The page stays on screen: the tree keeps its selection while the
        // checklist nodes are made anew.
        if (frMain)
            frMain->RefreshTreeKeepSelection();
    });
}
