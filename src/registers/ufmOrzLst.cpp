/*
 * Lists risks from V_ORZ and opens them in the window registered as TfmOrzEdc. Adding and editing
 * share one path: FrameParams gathers the context and EditRiskInWindow finds the window by its
 * class name, so the edit class need not be included here. VER is read once, in the constructor,
 * and steers both the grid and the window.
 */
#include "ufmOrzLst.h"

#include "PageRegistry.h"
#include "ui/Ui.h"

// By the time m_ver is set, params has been moved into the base, so VER must be read through
// GetParam.
TfmOrzLst::TfmOrzLst(QWidget* owner, MVar params)
    : TxfmBaseLst(owner, std::move(params)), m_ver(Var::ToText(GetParam(QStringLiteral("VER"))).trimmed())
{
}

const QString TfmOrzLst::RowOrder = QStringLiteral("NUMER, ID");

void TfmOrzLst::InitTable()
{
    TableName = QStringLiteral("OCENY_RYZYKA");
    ViewName = QStringLiteral("V_ORZ");
    SortSpec = RowOrder;
    grMain->addColumn(QStringLiteral("NUMER"), QStringLiteral("L.p."), 40);
    grMain->addColumn(QStringLiteral("OPIS"), QStringLiteral("Opis ryzyka"), 240)->setMemo(true);
    grMain->addColumn(QStringLiteral("CELE"), QStringLiteral("Cele"), 180)->setMemo(true);
    // The column is added either way and only its visibility depends on VER: "1" shows it, while
    // an empty text or "01" hides it.
    grMain->columnByField(QStringLiteral("CELE"))->setVisible(m_ver == QLatin1String("1"));
    grMain->addColumn(QStringLiteral("PRAWDOPODOBIENSTWO"), QStringLiteral("Prawdopodobieństwo Skala 1 - 5"), 190);
    grMain->addColumn(QStringLiteral("SKUTEK"), QStringLiteral("Skutek Skala 1 - 5"), 115);
    grMain->addColumn(QStringLiteral("POZIOM_RYZYKA"), QStringLiteral("Poziom ryzyka"), 100);
    grMain->addColumn(QStringLiteral("MECHANIZMY_KONTROLNE"), QStringLiteral("Istniejące mechanizmy kontrolne"), 200)
        ->setMemo(true);
    grMain->addColumn(QStringLiteral("PROPONOWANE_DZIALANIA"), QStringLiteral("Proponowane działania"), 200)
        ->setMemo(true);
    grMain->addColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"), 150)->setMemo(true);
    AddSortColumns();
}

MVar TfmOrzLst::FrameParams() const
{
    // The list's ID_KWS goes to the window under the name of the risk's own column, FK_KWS_ORZ.
    return {{QStringLiteral("FK_KWS_ORZ"), GetParam(QStringLiteral("ID_KWS"))}, {QStringLiteral("VER"), m_ver}};
}

int TfmOrzLst::AddRecord()
{
    // Id 0 asks for a new risk; EditRecord passes the row's own id along the same path.
    return EditRiskInWindow(QStringLiteral("TfmOrzEdc"), 0, FrameParams(), this);
}

int TfmOrzLst::EditRecord(int id)
{
    return EditRiskInWindow(QStringLiteral("TfmOrzEdc"), id, FrameParams(), this);
}

int EditRiskInWindow(const QString& className, int id, const MVar& params, QWidget* owner)
{
    const PageRegistry::WindowFactory window = PageRegistry::Window(className);
    return window ? window(id, params, owner) : 0;
}
