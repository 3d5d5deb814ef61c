#include "ufmWokPozycjeLst.h"

#include "ChecklistFill.h"
#include "ChecklistImport.h"
#include "ufrMain.h"

#include <QPushButton>
#include <QTableView>

TfmWokPozycjeLst::TfmWokPozycjeLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    // The database makes a verification's positions and removes them with it.
    EditOnly = true;
    ChecklistFill::AddButtons(this, btInnaListaKontrolna, btImport);
    connect(btInnaListaKontrolna, &QPushButton::clicked, this, [this] { btInnaLista(); });
    connect(btImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
}

void TfmWokPozycjeLst::InitTable()
{
    TableName = QStringLiteral("V_WERYFIKACJA_OKRESOWA_POZYCJE");
    ViewName = TableName;
    // Standards in their numbered order within each area.
    SortSpec = QStringLiteral("LP, ID");
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"), 50)->setVisible(false);
    grMain->addColumn(QStringLiteral("OKN_NAZWA_LITERA"), QStringLiteral("Obszar"), 200);
    grMain->addColumn(QStringLiteral("LP"), QStringLiteral("Lp"), 40);
    grMain->addColumn(QStringLiteral("SKN_NAZWA"), QStringLiteral("Standard"), 380);
    grMain->addColumn(QStringLiteral("LISTA"), QStringLiteral("Lista kontrolna"), 440);
    grMain->addColumn(QStringLiteral("PROCENT"), QStringLiteral("% realizacji"), 90);
    grMain->setGroupColumn(QStringLiteral("OKN_NAZWA_LITERA"));
}

void TfmWokPozycjeLst::AfterInit()
{
    tvMain->expandAll();
    // The row was selected while the grid was still small: bring the first
    // group's header back into sight.
    grMain->view()->scrollToTop();
}

int TfmWokPozycjeLst::EditRecord(int id)
{
    ChecklistFill::Fill(ChecklistPositionKind::Periodic, id, this);
    // Answers are written as they are clicked, also in a window then
    // cancelled: the result may have changed either way.
    return id;
}

void TfmWokPozycjeLst::btInnaLista()
{
    const int id = GetCurrentId();
    if (id <= 0)
        return;
    guarded([this, id] {
        ChecklistFill::Replace(ChecklistPositionKind::Periodic, id, this);
        Reload(id);
    });
}

void TfmWokPozycjeLst::btnImportClick()
{
    const int id = GetCurrentId();
    if (id <= 0)
        return;
    guarded([this, id] {
        if (!ChecklistImport::Command(ChecklistPositionKind::Periodic, id, this))
            return;
        Reload(id);
        // The page stays on screen: the tree keeps its selection while the
        // checklist nodes are made anew.
        if (frMain)
            frMain->RefreshTreeKeepSelection();
    });
}
