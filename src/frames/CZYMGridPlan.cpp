/*
 * Shows the goals of one proceeding in a banded grid under the unit's name and opens a goal's form
 * on a double click. The page reads its tab number once its record has loaded, builds a parameter
 * map and creates one of three grids from it. The grids build their bands and columns in their
 * constructors, so the summary flag has to be in that map before a grid is created. A double click
 * goes through the base grid to EditRecord, which runs the form in a modal window and hands back
 * the saved identifier.
 */
#include "CZYMGridPlan.h"
#include "CZYMFormPlan.h"
#include "EditTemplates.h"
#include "ListTemplates.h"
#include "grid/GridView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// What the three grids share: the view, the fallback title, the filter row
// and only "Edytuj" of the buttons.
void preparePlanGrid(CZYMGrid& grid)
{
    // The query opens only when the list template runs Init, so the table name and the column
    // restriction set during construction still take effect.
    grid.TableName = QStringLiteral("V_CELE");
    // The view's long texts that no column shows are not read.
    grid.ReadOnlyUsedFields();
    grid.Title = QStringLiteral("Przydział celów");
    grid.tvbMain->setFilterRowVisible(true);
    // The CZYMGrid constructor hides the whole button panel, so it has to be shown again before
    // hiding single buttons has any visible result.
    grid.paButtons->show();
    grid.btAdd->hide();
    grid.btDelete->hide();
}

// Called from the grid constructors, where GetParam already works because the base class received
// the parameters first. Only the exact text "T" counts; an absent parameter gives the plain
// layout.
bool isSummary(const TxfmBaseLst& grid)
{
    return Var::ToText(grid.GetParam(QStringLiteral("SUMMARY"))) == QLatin1String("T");
}

// The goal's form gets only the proceeding, for its list of cells.
MVar formParams(const TxfmBaseLst& grid)
{
    // The page puts ID_PST into the grid's parameters when it creates the grid, and from here it
    // travels on to the form. SUMMARY and the keys ending in "#" stay behind.
    return MVar{{QStringLiteral("ID_PST"), grid.GetParam(QStringLiteral("ID_PST"))}};
}

// Takes UTF-16 literals so that Polish letters do not depend on the narrow character set; the text
// must end in a zero, as a literal does.
QString S(const char16_t* text) { return QString::fromUtf16(text); }

} // namespace

// ---- the grids ---------------------------------------------------------------

CGridPstRealizacjaPlanu::CGridPstRealizacjaPlanu(QWidget* owner, MVar params) : CZYMGrid(owner, std::move(params))
{
    preparePlanGrid(*this);
    AssignGridCellDblClick();
    // The first AddBand call renames the band the view already has, so the four calls yield bands
    // 0 to 3 in this order. The numbers passed to AddBandedColumn below rely on that: inserting or
    // moving a band means renumbering the columns after it.
    AddBand(QString());
    AddBand(S(u"Miernik"));
    AddBand(QString());
    AddBand(S(u"Ustalone nowe mechanizmy zapobiegawcze"));
    // Each column goes to the end of its band, so the cell has to be added before CEL to stand
    // first.
    if (isSummary(*this))
        AddBandedColumn(0, S(u"KOM_ORG"), S(u"Komórka organizacyjna"), 100);
    AddBandedColumn(0, S(u"CEL"), S(u"Cel z Planu działalności"), 100);
    AddBandedColumn(0, S(u"NAJWAZNIEJSZE_ZADANIE"), S(u"Zadania służące realizacji celu"), 100);
    AddBandedColumn(1, S(u"NAZWA"), S(u"Nazwa"), 100);
    AddBandedColumn(1, S(u"JEDN_MIARY_CL"), S(u"Jednostka miary"), 60);
    AddBandedColumn(1, S(u"ILOSC_PLAN_CL"), S(u"Wielkość docelowa/planowana"), 80);
    AddBandedColumn(1, S(u"ILOSC_ZREAL_CL"), S(u"Wielkość zrealizowana (osiągnięte efekty)"), 80);
    AddBandedColumn(1, S(u"ILOSC_POZOS_CL"), S(u"Wielkość pozostała do realizacji"), 80);
    AddBandedColumn(1, S(u"WSKAZ_REAL_CL"), S(u"Wskaźnik realizacji (%)"), 80);
    AddBandedColumn(2, S(u"RYZYKA"), S(u"Zidentyfikowane kluczowe ryzyka"), 80);
    AddBandedColumn(2, S(u"ZMAT_RYZ_CL"), S(u"Zmaterializowane ryzyka"), 80);
    AddBandedColumn(2, S(u"DZIAL_NAP_CL"), S(u"Podjęte działania naprawcze"), 80);
    AddBandedColumn(3, S(u"MECH_OPIS_CL"), S(u"Opis"), 80);
    AddBandedColumn(3, S(u"MECH_TERM_CL"), S(u"Termin wykonania"), 80);
    AddBandedColumn(3, S(u"MECH_OSOB_CL"), S(u"Osoba odpowiedzialna"), 80);
}

int CGridPstRealizacjaPlanu::EditRecord(int id)
{
    // Returns 0 when the form failed to load or the user cancelled; GridCellDblClick reloads the
    // grid only for a result above 0, and then passes it on as the row to return to.
    return EditInWindow<CZYMFormRealizacjaPlanu>(id, formParams(*this), this);
}

CGridPstRealizacjaCelzad::CGridPstRealizacjaCelzad(QWidget* owner, MVar params) : CZYMGrid(owner, std::move(params))
{
    preparePlanGrid(*this);
    AssignGridCellDblClick();
    AddBand(QString());
    AddBand(S(u"Miernik"));
    AddBand(S(u"Wydatki - kwota (zł)"));
    AddBand(QString());
    // Tab 4 sets the summary flag and tab 3 does not; otherwise both show this same layout.
    if (isSummary(*this))
        AddBandedColumn(0, S(u"KOM_ORG"), S(u"Komórka organizacyjna"), 130);
    AddBandedColumn(0, S(u"CEL"), S(u"Cel z Planu działalności"), 100);
    AddBandedColumn(0, S(u"NAJWAZNIEJSZE_ZADANIE"), S(u"Zadania służące realizacji celu"), 100);
    AddBandedColumn(1, S(u"NAZWA"), S(u"Nazwa"), 80);
    AddBandedColumn(1, S(u"JEDN_MIARY_CL"), S(u"Jednostka miary"), 60);
    AddBandedColumn(1, S(u"ILOSC_PLAN_CL"), S(u"Wielkość docelowa/planowana"), 80);
    AddBandedColumn(1, S(u"ILOSC_ZREAL_CL"), S(u"Wielkość zrealizowana (osiągnięte efekty)"), 80);
    AddBandedColumn(1, S(u"ILOSC_POZOS_CL"), S(u"Wielkość pozostała do realizacji"), 80);
    AddBandedColumn(1, S(u"WSKAZ_REAL_CL"), S(u"Wskaźnik realizacji (%)"), 80);
    // Band 2 holds the amounts and band 1 the measure, the reverse of CGridPstZrealizPlanu, so
    // column lines cannot be copied between the two without changing the band number.
    AddBandedColumn(2, S(u"WYDATKI_PLAN_CL"), S(u"Planowana"), 80);
    AddBandedColumn(2, S(u"WYDATKI_WYK_CL"), S(u"Wykonana"), 80);
    AddBandedColumn(2, S(u"WYDATKI_POZOS_CL"), S(u"Pozostała do realizacji"), 80);
    AddBandedColumn(2, S(u"WYDATKI_REAL_CL"), S(u"Wskaźnik wykonania %"), 80);
    AddBandedColumn(3, S(u"KLAS_BUD_CL"), S(u"Klasa budżetowa (dział, rozdział, paragraf)"), 80);
}

int CGridPstRealizacjaCelzad::EditRecord(int id)
{
    return EditInWindow<CZYMFormRealizacjaCelzad>(id, formParams(*this), this);
}

CGridPstZrealizPlanu::CGridPstZrealizPlanu(QWidget* owner, MVar params) : CZYMGrid(owner, std::move(params))
{
    preparePlanGrid(*this);
    AssignGridCellDblClick();
    // There is no summary variant here: tab 5 never passes SUMMARY, so the cell column is not
    // offered. Expenditure is band 1 and the measure band 2.
    AddBand(QString());
    AddBand(S(u"Wydatki"));
    AddBand(S(u"Miernik"));
    AddBand(QString());
    AddBandedColumn(0, S(u"CEL"), S(u"Cel z Planu działalności"), 100);
    AddBandedColumn(0, S(u"NAJWAZNIEJSZE_ZADANIE"), S(u"Zadania służące realizacji celu"), 100);
    AddBandedColumn(0, S(u"ZAD_PRIO_CL_TXT"), S(u"Zadanie priorytetowe"), 80);
    AddBandedColumn(0, S(u"ZAD_ZGOD_CL_TXT"), S(u"Zadanie zgodne z dokumentami strategicznymi/programami"), 80);
    AddBandedColumn(0, S(u"STRATEG_CL"), S(u"Nazwa strategii/programu"), 80);
    AddBandedColumn(1, S(u"WYDATKI_PLAN_CL"), S(u"Planowana"), 80);
    AddBandedColumn(1, S(u"WYDATKI_WYK_CL"), S(u"Wykonana"), 80);
    AddBandedColumn(1, S(u"WYDATKI_REAL_CL"), S(u"Wskaźnik wykonania %"), 80);
    AddBandedColumn(2, S(u"NAZWA"), S(u"Nazwa"), 100);
    AddBandedColumn(2, S(u"JEDN_MIARY_CL"), S(u"Jednostka miary"), 60);
    AddBandedColumn(2, S(u"ILOSC_PLAN_CL"), S(u"Wielkość docelowa/planowana"), 80);
    AddBandedColumn(2, S(u"ILOSC_ZREAL_CL"), S(u"Wielkość zrealizowana (osiągnięte efekty)"), 80);
    AddBandedColumn(2, S(u"WSKAZ_REAL_CL"), S(u"Wskaźnik realizacji (%)"), 80);
    AddBandedColumn(3, S(u"KLAS_BUD_CL"), S(u"Klasa budżetowa (dział, rozdział, paragraf)"), 80);
}

int CGridPstZrealizPlanu::EditRecord(int id)
{
    return EditInWindow<CZYMFormZrealizPlanu>(id, formParams(*this), this);
}

// ---- the page ----------------------------------------------------------------

TfmPstRealizacjaPlanu::TfmPstRealizacjaPlanu(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    // The controls are placed by hand in paMain: the label starts at y = 6, the name field at y =
    // 22, and the panel's fixed height of 60 has to hold both.
    cxLabel2 = new QLabel(S(u"(nazwa jednostki budżetowej / samorządowego zakładu budżetowego / instytucji kultury / "
                            u"jednostki służby zdrowia / ośrodka pomocy społecznej / jednostki oświatowej)"),
                          paMain);
    cxLabel2->setObjectName(QStringLiteral("cxLabel2"));
    cxLabel2->setAttribute(Qt::WA_TranslucentBackground);
    QFont small = cxLabel2->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    cxLabel2->setFont(small);
    cxLabel2->move(16, 6);
    // Sized after the smaller font is set, since the text's width and height depend on it; a 10
    // point font becomes 8.5.
    cxLabel2->adjustSize();

    conNAZWA_JEDNOSTKI = new QLineEdit(paMain);
    conNAZWA_JEDNOSTKI->setObjectName(QStringLiteral("conNAZWA_JEDNOSTKI"));
    QFont bold = conNAZWA_JEDNOSTKI->font();
    bold.setBold(true);
    conNAZWA_JEDNOSTKI->setFont(bold);
    // The height comes from the size hint taken after the bold font is applied, so the field fits
    // the text it really shows.
    conNAZWA_JEDNOSTKI->setGeometry(16, 22, 481, conNAZWA_JEDNOSTKI->sizeHint().height());
    // The unit's name is shown here, and changed on the proceeding's page.
    conNAZWA_JEDNOSTKI->setEnabled(false);

    paMain->setMinimumHeight(0);
    paMain->setFixedHeight(60);
}

int TfmPstRealizacjaPlanu::TabOf(const MVar& params)
{
    // " 3 " gives 3 and "abc" gives 1. A number out of range is kept, so "7" stays 7 and leads to
    // a page without a grid.
    bool ok = false;
    const int tab = Var::ToText(Helper::MapGet(params, QStringLiteral("TAB"))).trimmed().toInt(&ok);
    return ok ? tab : 1;
}

QString TfmPstRealizacjaPlanu::GridTitle(int tab)
{
    // Tabs 3 and 5 share a title although they show different grids, so a title does not identify
    // the tab.
    switch (tab) {
    case 1: return S(u"Informacja o rzeczowej realizacji celu, zadania ujętych w Planie działalności");
    case 2:
        return S(u"Zbiorcze zestawienie: Informacja o rzeczowej realizacji celu, zadania ujętych w Planie "
                 u"działalności");
    case 3:
    case 5: return S(u"Informacja o zrealizowanych celach i zadaniach ujętych w Planie działalności");
    case 4:
        return S(u"Zbiorcze zestawienie: Informacja o zrealizowanych celach i zadaniach ujętych w Planie "
                 u"działalności");
    default: return QString();
    }
}

void TfmPstRealizacjaPlanu::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(S(u"Realizacja planu działalności"));
}

void TfmPstRealizacjaPlanu::DefineFields()
{
    // The field is bound like an editable one, which fills it from the loaded row; the constructor
    // has disabled it for typing.
    BindField(QStringLiteral("NAZWA_JEDNOSTKI"), conNAZWA_JEDNOSTKI, QString(), CT_TEXT);
}

void TfmPstRealizacjaPlanu::AfterLoad()
{
    const int tab = TabOf(Params);
    MVar m;
    const QString title = GridTitle(tab);
    // For a tab outside 1 to 5 the key is left out altogether instead of being passed as an empty
    // title.
    if (!title.isEmpty())
        m[QStringLiteral("TITLE#")] = title;
    m[QStringLiteral("MASTER_FK#")] = QStringLiteral("FK_PST_CEL");
    m[QStringLiteral("ID_PST")] = GetParam(QStringLiteral("ID_PST"));
    // Must be set before the grid is created, because the grid's constructor decides on the cell
    // column. Tabs 1 and 2, and likewise 3 and 4, differ only in this flag and the title.
    if (tab == 2 || tab == 4)
        m[QStringLiteral("SUMMARY")] = QStringLiteral("T");

    // Stays null for an unknown tab, and also when creating the grid throws, so no pointer to a
    // freed grid is left here.
    PlanGrid = nullptr;
    if (tab == 1 || tab == 2)
        PlanGrid = CreateListFrame<CGridPstRealizacjaPlanu>(m, this, this);
    else if (tab == 3 || tab == 4)
        PlanGrid = CreateListFrame<CGridPstRealizacjaCelzad>(m, this, this);
    else if (tab == 5)
        PlanGrid = CreateListFrame<CGridPstZrealizPlanu>(m, this, this);

    if (PlanGrid) {
        // An existing vertical layout of the panel is reused, because a Qt widget can have only
        // one layout.
        auto* layout = qobject_cast<QVBoxLayout*>(paBottom->layout());
        if (!layout) {
            layout = new QVBoxLayout(paBottom);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        PlanGrid->setParent(paBottom);
        layout->addWidget(PlanGrid);
        // The grid was created with the page as its parent, and Qt hides a widget when setParent
        // moves it, so it needs an explicit show.
        PlanGrid->show();
    }
    paBottom->show();
}
