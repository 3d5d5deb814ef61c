/*
 * Lists the report rows with their control areas and opens TfmO2PEdc to change one. The rows come
 * from a view and are not added here: AddRecord does nothing, and EditRecord takes only a positive
 * id.
 */
#include "ufmO2PLst.h"
#include "ufmO2PEdc.h"

#include "EditTemplates.h"

// Both the grid's column headings and the labels of TfmO2PEdc use these captions, so a change here
// shows in both.
const QString TfmO2PLst::PlannedCaption =
    QStringLiteral("Planowane działania w celu aktualizacji i dostosowania kontroli zarządczej do obowiązujących "
                   "przepisów i potrzeb organizacji w roku następującym po roku którego dotyczy sprawozdanie");
const QString TfmO2PLst::ResponsibleCaption =
    QStringLiteral("Komórka organizacyjna / osoba/ odpowiedzialna za wykonanie planowanych działań naprawczych");
const QString TfmO2PLst::DeadlineCaption = QStringLiteral("Termin wykonania działań naprawczych");

TfmO2PLst::TfmO2PLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    // The database gives each proceeding its rows.
    EditOnly = true;
}

void TfmO2PLst::InitTable()
{
    TableName = QStringLiteral("V_OKN2PST");
    ViewName = TableName;
    // The areas in their order, as the report prints them.
    SortSpec = QStringLiteral("FK_OKN_O2P, ID");
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"), 50)->setVisible(false);
    grMain->addColumn(QStringLiteral("OKN_NAZWA"), QStringLiteral("Obszar kontroli"), 150)->setMemo(true);
    grMain->addColumn(QStringLiteral("OBSZARY_DO_ZMIAN_NEW"), QStringLiteral("Ujawnione obszary wymagające zmian"), 200)
        ->setMemo(true);
    grMain->addColumn(QStringLiteral("PROCENT_NEW"), QStringLiteral("% odpowiedzi \"Tak\""), 80);
    grMain->addColumn(QStringLiteral("PLANOWANE_DZIALANIA"), PlannedCaption, 260)->setMemo(true);
    grMain->addColumn(QStringLiteral("ODPOWIEDZIALNY"), ResponsibleCaption, 180)->setMemo(true);
    grMain->addColumn(QStringLiteral("TERMIN"), DeadlineCaption, 100);
    grMain->addColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"), 160)->setMemo(true);
}

int TfmO2PLst::AddRecord()
{
    // 0 tells that no record was added.
    return 0;
}

int TfmO2PLst::EditRecord(int id)
{
    // Id 0 is what the other lists pass to EditInWindow for a new record; without this check a
    // call with no row could open a window for a row the database has not made.
    if (id <= 0)
        return 0;
    return EditInWindow<TfmO2PEdc>(id, MVar(), this);
}
