/*
 * Edits one area's planned actions, the person responsible, the deadline, remarks and the done
 * mark. Labels and editors stand in one vertical layout, and the three long captions come from
 * TfmO2PLst, so that list and window use the same words.
 */
#include "ufmO2PEdc.h"
#include "ufmO2PLst.h"

#include "NullableDateEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TfmO2PEdc::TfmO2PEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    // Captions above their editors: the first one is a long sentence.
    auto* v = new QVBoxLayout(paMain);
    // Names the editor "con" and its label "lb" plus the column, for example conTERMIN and
    // lbTERMIN, and makes the editor the label's buddy. Each call appends to the layout, so the
    // calls must come in display order.
    const auto caption = [this, v](QWidget* editor, const QString& column, const QString& text) {
        editor->setObjectName(QStringLiteral("con") + column);
        auto* l = new QLabel(text + QStringLiteral(":"), paMain);
        l->setObjectName(QStringLiteral("lb") + column);
        l->setWordWrap(true);
        l->setBuddy(editor);
        v->addWidget(l);
        v->addWidget(editor);
    };
    const auto memo = [this] {
        auto* m = new QPlainTextEdit(paMain);
        m->setTabChangesFocus(true);
        return m;
    };
    conPLANOWANE_DZIALANIA = memo();
    caption(conPLANOWANE_DZIALANIA, QStringLiteral("PLANOWANE_DZIALANIA"), TfmO2PLst::PlannedCaption);
    conODPOWIEDZIALNY = memo();
    caption(conODPOWIEDZIALNY, QStringLiteral("ODPOWIEDZIALNY"), TfmO2PLst::ResponsibleCaption);
    conTERMIN = new NullableDateEdit(paMain);
    conTERMIN->setMaximumWidth(140);
    caption(conTERMIN, QStringLiteral("TERMIN"), TfmO2PLst::DeadlineCaption);
    conUWAGI = memo();
    caption(conUWAGI, QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    conZROBIONE = new QCheckBox(QStringLiteral("Zrealizowane"), paMain);
    conZROBIONE->setObjectName(QStringLiteral("conZROBIONE"));
    v->addWidget(conZROBIONE);
    resize(640, 560);
}

void TfmO2PEdc::InitTable()
{
    // The list reads the view V_OKN2PST and this window the table itself, so an ID in the view
    // must be the ID of the same row in the table.
    TableName = QStringLiteral("OKN2PST");
    SetTitle(QStringLiteral("Pozycja sprawozdania"));
}

void TfmO2PEdc::DefineFields()
{
    BindField(QStringLiteral("PLANOWANE_DZIALANIA"), conPLANOWANE_DZIALANIA, QString(), CT_TEXT);
    BindField(QStringLiteral("ODPOWIEDZIALNY"), conODPOWIEDZIALNY, QString(), CT_TEXT);
    // The default is null, not today: a deadline is there only once one has been given.
    BindField(QStringLiteral("TERMIN"), conTERMIN, QVariant(), CT_DATE);
    BindField(QStringLiteral("UWAGI"), conUWAGI, QString(), CT_TEXT);
    BindField(QStringLiteral("ZROBIONE"), conZROBIONE, 0, CT_CHECK);
}
