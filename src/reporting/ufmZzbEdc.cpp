/*
 * Shows and edits the summary statement of one proceeding: a header worded as a sentence with the
 * unit's name and the year, a body, and a foot with the author and date. The body starts out as a
 * notice that a survey is required. AfterLoad finds the proceeding from the loaded row, fills in
 * the unit's name and counts the answered survey questions; only if there is at least one does it
 * put a TfmZzbLst in the notice's place.
 */
#include "ufmZzbEdc.h"
#include "UnitName.h"
#include "ufmZzbLst.h"

#include "ListTemplates.h"
#include "NullableDateEdit.h"
#include "OptionalNumber.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

const QString TfmZzbEdc::NoSurveyCaption = QStringLiteral(
    "Do zestawienia zbiorczego jest wymagana co najmniej jedna ankieta wypełniona przez pracownika lub kierownika.");

TfmZzbEdc::TfmZzbEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    paTop = MakeHeaderPanel();
    auto* top = new QGridLayout(paTop);
    top->setContentsMargins(4, 4, 4, 4);
    // The long captions wrap, so that the page fits beside the tree.
    const auto wrapped = [](const QString& text, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setWordWrap(true);
        return l;
    };
    top->addWidget(wrapped(QStringLiteral("Zestawienie zbiorcze z przeprowadzonej samooceny kontroli zarządczej w "), paTop),
                   0, 0);
    conNAZWA = new QLineEdit(paTop);
    conNAZWA->setObjectName(QStringLiteral("conNAZWA"));
    conNAZWA->setMinimumWidth(180);
    top->addWidget(conNAZWA, 0, 1);
    auto* unitNote = new QLabel(QStringLiteral("(nazwa jednostki)"), paTop);
    unitNote->setAlignment(Qt::AlignHCenter);
    top->addWidget(unitNote, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("przeprowadzonej za rok"), paTop), 0, 2);
    conROK = new QLineEdit(paTop);
    conROK->setObjectName(QStringLiteral("conROK"));
    conROK->setMaximumWidth(70);
    top->addWidget(conROK, 0, 3);
    // The unit's name takes the spare width of the header.
    top->setColumnStretch(1, 1);

    // The cast is unchecked: it relies on paBottom carrying a QVBoxLayout.
    auto* page = static_cast<QVBoxLayout*>(paBottom->layout());
    paBody = new QWidget(paBottom);
    paBody->setObjectName(QStringLiteral("paBody"));
    auto* body = new QVBoxLayout(paBody);
    body->setContentsMargins(0, 0, 0, 0);
    // Visible from the start; AfterLoad hides it once the list exists.
    lbBrak = new QLabel(NoSurveyCaption, paBody);
    lbBrak->setObjectName(QStringLiteral("lbBrak"));
    lbBrak->setAlignment(Qt::AlignCenter);
    lbBrak->setWordWrap(true);
    body->addWidget(lbBrak, 1);
    // Stretch 1 here and none for paFoot: the spare height goes to the body.
    page->addWidget(paBody, 1);

    paFoot = new QWidget(paBottom);
    paFoot->setObjectName(QStringLiteral("paFoot"));
    auto* foot = new QHBoxLayout(paFoot);
    foot->setContentsMargins(4, 4, 4, 4);
    foot->addWidget(wrapped(QStringLiteral("Sporządzono na podstawie Ankiet samooceny kontroli zarządczej"), paFoot), 1);
    foot->addSpacing(16);
    foot->addWidget(new QLabel(QStringLiteral("Sporządził"), paFoot));
    conSPORZADZIL = new QLineEdit(paFoot);
    conSPORZADZIL->setObjectName(QStringLiteral("conSPORZADZIL"));
    conSPORZADZIL->setMinimumWidth(120);
    foot->addWidget(conSPORZADZIL, 1);
    foot->addWidget(new QLabel(QStringLiteral("dnia"), paFoot));
    conDATA = new NullableDateEdit(paFoot);
    conDATA->setObjectName(QStringLiteral("conDATA"));
    conDATA->setMaximumWidth(140);
    foot->addWidget(conDATA);
    page->addWidget(paFoot);
}

void TfmZzbEdc::InitTable()
{
    TableName = QStringLiteral("ZESTAWIENIE_ZBIORCZE");
    SetTitle(QStringLiteral("Kierownik komórki organizacyjnej "));
}

void TfmZzbEdc::DefineFields()
{
    BindField(QStringLiteral("DATA"), conDATA, QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("ROK"), conROK, QString(), CT_TEXT);
    BindField(QStringLiteral("NAZWA"), conNAZWA, QString(), CT_TEXT);
    BindField(QStringLiteral("SPORZADZIL"), conSPORZADZIL, QString(), CT_TEXT);
}

void TfmZzbEdc::AfterLoad()
{
    // RecordId is the statement's own key; the name, the count and the list below all go by the
    // proceeding it belongs to, FK_ZZB_PST.
    const int proceeding = Var::ToInt(Helper::FieldById(QStringLiteral("ZESTAWIENIE_ZBIORCZE"), QStringLiteral("ID"),
                                                        RecordId, QStringLiteral("FK_ZZB_PST")));
    // The unit's name comes from the proceeding; shown before the snapshot,
    // so it is stored with the next save without a question.
    SetValueToControl(QStringLiteral("NAZWA"), UnitName::Of(proceeding));
    // A year left empty was stored as 0 before: it shows empty, as printed.
    OptionalNumber::ShowZeroAsEmpty(conROK);

    MVar row;
    // Walks from the answers over their surveys and control reports to the proceeding. Rows with
    // ODPOWIEDZ -1 are left out: 30 questions all at -1 give ILOSC 0, and one of them changed to 1
    // gives ILOSC 1.
    Helper::SelRec(row, QStringLiteral("SELECT COUNT( AWN.ID ) AS ILOSC FROM ANKIETY_WYNIKI AWN "
                                       "JOIN ANKIETY ANK ON ANK.ID = AWN.FK_AWN_ANK "
                                       "JOIN RAPORTY_KONTROLI RKN ON RKN.ID = ANK.FK_ANK_RKN "
                                       "WHERE AWN.ODPOWIEDZ <> - 1 AND RKN.FK_RKN_PST = ") +
                            QString::number(proceeding));
    // No list is made then, and the notice stays on the page.
    if (Var::ToInt(Helper::MapGet(row, QStringLiteral("ILOSC"))) <= 0)
        return;

    // The DBCOND# text names the parameter :ID_PST and DBPAR#ID_PST carries its value; the plain
    // ID_PST entry is what TfmZzbLst::InitTable reads to choose its layout.
    const MVar params{{QStringLiteral("DBCOND#WARUNEK_KWS"), QStringLiteral(" ID_PST = :ID_PST")},
                      {QStringLiteral("DBPAR#ID_PST"), proceeding},
                      {QStringLiteral("TITLE#"), QString()},
                      {QStringLiteral("ID_PST"), proceeding}};
    List = CreateListFrame<TfmZzbLst>(params, paBody);
    if (!List)
        return;
    // Hidden only after the list was created, so that the body is not left blank.
    lbBrak->hide();
    // The print lists the lines as this list shows them.
    AddPrintedList(List);
    paBody->layout()->addWidget(List);
    List->show();
}

// The counterpart of ShowZeroAsEmpty in AfterLoad: an empty year is stored as NULL, not as 0.
void TfmZzbEdc::BeforeSave() { OptionalNumber::StoreEmptyAsNull(Values, QStringLiteral("ROK")); }
