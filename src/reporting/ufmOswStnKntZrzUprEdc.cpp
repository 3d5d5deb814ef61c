/*
 * Builds the simplified statement as one scrolling page with wording, choices and column names
 * from StatementTexts, then ties its controls to the proceeding's row. The constructor creates the
 * controls, DefineFields binds them to columns, and AfterLoad fills in what binding does not show.
 * One source box may stand for several columns, so AfterLoad and BeforeSave work as a pair: the
 * first merges the columns into one tick, the second spreads the tick back over them.
 */
#include "ufmOswStnKntZrzUprEdc.h"
#include "UnitName.h"
#include "StatementTexts.h"

#include "RadioGroup.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace T = StatementTexts;

TfmOswStnKntZrzUprEdc::TfmOswStnKntZrzUprEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* outer = new QVBoxLayout(paMain);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(paMain);
    scroll->setObjectName(QStringLiteral("sbMain"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    // The page gets no parent here because setWidget makes the scroll area its owner.
    auto* page = new QWidget;
    scroll->setWidget(page);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(12, 8, 12, 12);
    v->setSpacing(6);
    // Appends a paragraph to the end of the page, so the order of calls is the order on screen.
    // Plain text keeps Qt from reading the wording as markup.
    const auto text = [page, v](const QString& words) {
        auto* l = new QLabel(words, page);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        v->addWidget(l);
        return l;
    };
    const auto yearEdit = [page] {
        auto* e = new QLineEdit(page);
        e->setEnabled(false);
        e->setMaximumWidth(70);
        return e;
    };

    auto* heading = new QHBoxLayout;
    auto* lbHeading = new QLabel(T::SimpleHeading(), page);
    QFont big = lbHeading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    lbHeading->setFont(big);
    heading->addWidget(lbHeading);
    conROK = yearEdit();
    conROK->setObjectName(QStringLiteral("conROK"));
    heading->addWidget(conROK);
    heading->addStretch(1);
    v->addLayout(heading);

    auto* unit = new QHBoxLayout;
    unit->addWidget(new QLabel(T::SimpleUnitLead(), page));
    conNAZWA_JEDNOSTKI = new QLineEdit(page);
    conNAZWA_JEDNOSTKI->setObjectName(QStringLiteral("conNAZWA_JEDNOSTKI"));
    conNAZWA_JEDNOSTKI->setEnabled(false);
    unit->addWidget(conNAZWA_JEDNOSTKI, 1);
    v->addLayout(unit);
    auto* lbUnit = text(T::SimpleUnitCaption());
    lbUnit->setObjectName(QStringLiteral("lbNAZWA_JEDNOSTKI"));
    lbUnit->setAlignment(Qt::AlignHCenter);

    text(T::SimpleDeclaration());
    conOSKZU_FUNKCJONOWANIE_KONTROLI = new RadioGroup(QString(), T::SimpleChoices(), page);
    conOSKZU_FUNKCJONOWANIE_KONTROLI->setObjectName(QStringLiteral("conOSKZU_FUNKCJONOWANIE_KONTROLI"));
    v->addWidget(conOSKZU_FUNKCJONOWANIE_KONTROLI);

    text(T::SimpleSourcesLead());
    const QStringList sources = T::SimpleSources();
    const QList<QStringList> columns = T::SimpleSourceColumns();
    // Captions, column groups and conSources share one index, so both lists need at least six
    // entries in the same order. A box is named after the first column of its group.
    for (int i = 0; i < int(conSources.size()); ++i) {
        conSources[i] = new QCheckBox(sources.at(i), page);
        conSources[i]->setObjectName(QStringLiteral("con") + columns.at(i).first());
        v->addWidget(conSources[i]);
    }
    text(T::NoOtherFacts());

    auto* closing = new QHBoxLayout;
    auto* lbClosing = new QLabel(T::SimpleClosing(), page);
    closing->addWidget(lbClosing);
    edClosingYear = yearEdit();
    edClosingYear->setObjectName(QStringLiteral("edClosingYear"));
    closing->addWidget(edClosingYear);
    closing->addWidget(new QLabel(QStringLiteral("."), page));
    closing->addStretch(1);
    v->addLayout(closing);
    // Where the printed statement is signed.
    text(T::SignaturePlace() + QStringLiteral("          ") + T::SimpleSignatureHead());
    v->addStretch(1);
    resize(900, 560);
}

void TfmOswStnKntZrzUprEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(T::Heading());
}

void TfmOswStnKntZrzUprEdc::DefineFields()
{
    BindField(QStringLiteral("ROK"), conROK, QString::number(QDate::currentDate().year()), CT_TEXT);
    BindField(QStringLiteral("OSKZU_FUNKCJONOWANIE_KONTROLI"), conOSKZU_FUNKCJONOWANIE_KONTROLI, QString(), CT_RADIO);
    // A box is bound to the first column of its group; a further column is handled in AfterLoad
    // and BeforeSave.
    const QList<QStringList> columns = T::SimpleSourceColumns();
    for (int i = 0; i < int(conSources.size()); ++i)
        BindField(columns.at(i).first(), conSources[i], 0, CT_CHECK);
}

void TfmOswStnKntZrzUprEdc::AfterLoad()
{
    // The unit as every page and print names it; shown, never stored from here.
    conNAZWA_JEDNOSTKI->setText(UnitName::Of(GetRecordId()));
    edClosingYear->setText(Var::ToText(GetValue(QStringLiteral("ROK"))));
    // The self-assessment source as the official form stores it: either column.
    const QList<QStringList> columns = T::SimpleSourceColumns();
    // Replaces the tick that binding took from the first column alone: with 0 in the first column
    // and 1 in the second, the box still shows ticked.
    for (int i = 0; i < int(conSources.size()); ++i)
        conSources[i]->setChecked(T::Ticked(columns.at(i), [this](const QString& c) { return GetValue(c); }));
}

void TfmOswStnKntZrzUprEdc::BeforeSave()
{
    // Writes the box's value to its whole group. Without this, clearing a box whose second column
    // held 1 would leave that 1 in the row, and AfterLoad would tick the box again at the next
    // opening.
    for (const QStringList& columns : T::SimpleSourceColumns())
        for (const QString& column : columns)
            Values[column] = Helper::MapGet(Values, columns.first());
}
