#include "ufmBaza42Lst.h"

#include "grid/PivotView.h"

#include <QLayout>
#include <QSplitter>

TfmBaza42Lst::TfmBaza42Lst(QWidget* owner, MVar params) : TBazaLst(owner, std::move(params))
{
    pv = new Grid::PivotView(this);
    pv->setObjectName(QStringLiteral("pv"));
    splMain->hide();
    layout()->addWidget(pv);
    static_cast<QBoxLayout*>(layout())->setStretchFactor(pv, 1);

    using Field = Grid::PivotModel::Field;
    Field area{QStringLiteral("OKN_NAZWA_LITERA"), QStringLiteral("Obszar kontroli"), 189};
    area.totals = false;
    // The view has no order of its own; the letters put the areas in order.
    area.sorted = true;
    Field standard{QStringLiteral("SKN_NAZWA"), QStringLiteral("Standard"), 421, true};
    standard.totals = false;
    // Narrow: its caption wraps, so the periods stay in view beside the standards.
    const Field share{QStringLiteral("SKNW_WYNIK"), QStringLiteral("Łącznie w grupie odpowiedzi \"TAK\" (%)"), 110};
    Field period{QStringLiteral("WOK_NUMER_TXT"), QStringLiteral("Okres")};
    // By number: "Okres 10" after "Okres 9", not after "Okres 1".
    period.sortField = QStringLiteral("WOK_NUMER");

    Grid::PivotModel* m = pv->model();
    pv->beginUpdate();
    m->setRowFields({area, standard, share});
    m->setColumnField(period);
    m->setDataField({QStringLiteral("SKN_WYNIK_OKRES"), QStringLiteral("Wynik(%)")});
    m->setOptions({});
    pv->endUpdate();
}

void TfmBaza42Lst::InitTable()
{
    TableName = QStringLiteral("V_BAZA_42");
    // Only what the pivot binds: the yearly results of the view cost more
    // than all the rest together and are never shown here.
    ViewName = QStringLiteral("SELECT ID, WOK_ID, OKN_NAZWA_LITERA, SKN_NAZWA, SKNW_WYNIK, WOK_NUMER, "
                              "WOK_NUMER_TXT, SKN_WYNIK_OKRES FROM V_BAZA_42");
    Title = QStringLiteral("Baza kontrola zarządcza");
}

void TfmBaza42Lst::AfterInit()
{
    FillPivot();
    // A later reload refills the pivot the same way.
    connect(this, &TxfmBaseLst::CurrentRecordChanged, this, &TfmBaza42Lst::FillPivot, Qt::UniqueConnection);
}

void TfmBaza42Lst::FillPivot()
{
    pv->beginUpdate();
    pv->model()->setSource(qMain.fieldNames(), qMain.rows());
    pv->model()->expandAll();
    pv->endUpdate();
}
