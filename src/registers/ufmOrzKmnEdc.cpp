/*
 * Builds and binds the edit window of a single risk that carries a deadline, an owner and a done
 * mark. The constructor lays out the editors, DefineFields ties them to their columns, and
 * AfterLoad then decides which of them stay open to change. The description, points, type and
 * category lean on helpers of TRiskAssessmentEdc, so a change to those helpers shows up here too.
 */
#include "ufmOrzKmnEdc.h"
#include "NullableDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TfmOrzKmnEdc::TfmOrzKmnEdc(QWidget* owner, int recordId, MVar params)
    : TRiskAssessmentEdc(owner, recordId, std::move(params))
{
    m_title = QStringLiteral("\"ocena ryzyka na poziomie komórki organizacyjnej\" - dla poziomu komórki organiz.");

    conOPIS = AddMemo(QStringLiteral("OPIS"), QStringLiteral("Opis ryzyka"), {btRztLst, btRzExtLst});
    AddPointsAndMeasures();
    conTERMIN_WYKONANIA = new NullableDateEdit(paMain);
    conTERMIN_WYKONANIA->setMaximumWidth(140);
    AddFormRow(Form(), conTERMIN_WYKONANIA, QStringLiteral("TERMIN_WYKONANIA"), QStringLiteral("Termin wykonania"));
    conWLASCICIEL_RYZYKA = new QLineEdit(paMain);
    btnChooseEm = Button(QStringLiteral("btnChooseEm"), QStringLiteral("Wybierz właściciela ryzyka"));
    btnChooseEm->setFixedWidth(300);
    AddFormRow(Form(), conWLASCICIEL_RYZYKA, QStringLiteral("WLASCICIEL_RYZYKA"), QStringLiteral("Właściciel ryzyka"),
               btnChooseEm);
    AddTypeAndCategory();
    conZROBIONE = new QCheckBox(QStringLiteral("Zrealizowane"), paMain);
    // The box carries its own caption, so it goes into the form with an empty label and gets its
    // object name by hand instead of through AddFormRow.
    conZROBIONE->setObjectName(QStringLiteral("conZROBIONE"));
    Form()->addRow(QString(), conZROBIONE);
    conUWAGI = AddMemo(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    connect(btnChooseEm, &QPushButton::clicked, this, &TfmOrzKmnEdc::btnChooseEmClick);
    resize(860, 740);
}

void TfmOrzKmnEdc::DefineFields()
{
    BindCommonFields();
    BindField(QStringLiteral("TERMIN_WYKONANIA"), conTERMIN_WYKONANIA, QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("WLASCICIEL_RYZYKA"), conWLASCICIEL_RYZYKA, QString(), CT_TEXT);
    BindTypeAndCategory();
    BindField(QStringLiteral("ZROBIONE"), conZROBIONE, 0, CT_CHECK);
}

void TfmOrzKmnEdc::AfterLoad()
{
    // The base class goes first, so the locks below have the last word on both point editors.
    TRiskAssessmentEdc::AfterLoad();
    // The points of a saved risk are no longer changed here.
    if (!IsNew) {
        conPRAWDOPODOBIENSTWO->setEnabled(false);
        conSKUTEK->setEnabled(false);
    }
}

void TfmOrzKmnEdc::btnChooseEmClick()
{
    ChoosePersonInto(conWLASCICIEL_RYZYKA);
}
