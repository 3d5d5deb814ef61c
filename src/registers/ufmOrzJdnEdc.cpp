/*
 * Lays out the edit window for a risk at unit level, adding goals, a due date, a responsible
 * person, type and category to the shared assessment fields. The constructor places the controls
 * and connects the three picker buttons, each of which fills one text control. After loading,
 * RiskAssessment::LockedControls decides from the questionnaire type and the loaded values which
 * controls are disabled.
 */
#include "ufmOrzJdnEdc.h"
#include "CataloguePickers.h"
#include "NullableDateEdit.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TfmOrzJdnEdc::TfmOrzJdnEdc(QWidget* owner, int recordId, MVar params)
    : TRiskAssessmentEdc(owner, recordId, std::move(params))
{
    m_title = QStringLiteral("\"ocena ryzyka na poziomie jednostki\" - dla poziomu jednostki");

    // The goal buttons are created before the CELE memo because AddMemo takes them to place beside
    // it.
    btCelLst = Button(QStringLiteral("btCelLst"), QStringLiteral("Wybierz cel"));
    btCelExtLst = Button(QStringLiteral("btCelExtLst"), QStringLiteral("Wybierz rozszerzony cel"));
    conOPIS = AddMemo(QStringLiteral("OPIS"), QStringLiteral("Opis ryzyka"), {btRztLst, btRzExtLst});
    conCELE = AddMemo(QStringLiteral("CELE"), QStringLiteral("Cele, z którymi wiąże się ryzyko"), {btCelLst, btCelExtLst});
    AddPointsAndMeasures();
    conTERMIN_WYKONANIA = new NullableDateEdit(paMain);
    conTERMIN_WYKONANIA->setMaximumWidth(140);
    AddFormRow(Form(), conTERMIN_WYKONANIA, QStringLiteral("TERMIN_WYKONANIA"), QStringLiteral("Termin wykonania"));
    conOSOBA_ODPOWIEDZIALNA = new QLineEdit(paMain);
    btnChooseEm = Button(QStringLiteral("btnChooseEm"), QStringLiteral("Wybierz osobę odpowiedzialną"));
    btnChooseEm->setFixedWidth(300);
    AddFormRow(Form(), conOSOBA_ODPOWIEDZIALNA, QStringLiteral("OSOBA_ODPOWIEDZIALNA"),
               QStringLiteral("Osoba odpowiedzialna"), btnChooseEm);
    AddTypeAndCategory();
    conUWAGI = AddMemo(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));

    connect(btCelLst, &QPushButton::clicked, this, &TfmOrzJdnEdc::btDodajZSzablonuClick);
    connect(btCelExtLst, &QPushButton::clicked, this, &TfmOrzJdnEdc::btCelExtLstClick);
    connect(btnChooseEm, &QPushButton::clicked, this, &TfmOrzJdnEdc::btnChooseEmClick);
    resize(860, 760);
}

void TfmOrzJdnEdc::DefineFields()
{
    BindCommonFields();
    BindTypeAndCategory();
    BindField(QStringLiteral("OSOBA_ODPOWIEDZIALNA"), conOSOBA_ODPOWIEDZIALNA, QString(), CT_TEXT);
    BindField(QStringLiteral("CELE"), conCELE, QString(), CT_TEXT);
    // The default is today's date, while the control itself can also hold no date.
    BindField(QStringLiteral("TERMIN_WYKONANIA"), conTERMIN_WYKONANIA, QDate::currentDate(), CT_DATE);
}

void TfmOrzJdnEdc::AfterLoad()
{
    // The base runs first, so that the locks below are applied last and decided on the loaded type
    // and category.
    TRiskAssessmentEdc::AfterLoad();
    const QStringList locked = RiskAssessment::LockedControls(
        IsNew, GetParam(QStringLiteral("TYP_KWS")), Var::ToText(GetValue(QStringLiteral("RODZAJ_RYZYKA"))),
        Var::ToText(GetValue(QStringLiteral("KATEGORIA_RYZYKA"))));
    // The names are object names of controls; one that this window does not have is skipped.
    for (const QString& name : locked)
        if (QWidget* w = findChild<QWidget*>(name))
            w->setEnabled(false);
}

void TfmOrzJdnEdc::btDodajZSzablonuClick()
{
    // The goals of the proceeding the unit list was opened for.
    int proceeding = Var::ToInt(GetParam(QStringLiteral("ID_PST")));
    // ID_PST comes from the list that opened the window. When it is missing or 0, the risk's own
    // ProceedingId() is used instead.
    if (proceeding < 1)
        proceeding = ProceedingId();
    PickProceedingGoalInto(conCELE, proceeding, this);
}

void TfmOrzJdnEdc::btCelExtLstClick()
{
    PickCatalogueInto(conCELE, ProceedingId(), CataloguePick::ExtendedGoal(), this);
}

void TfmOrzJdnEdc::btnChooseEmClick()
{
    ChoosePersonInto(conOSOBA_ODPOWIEDZIALNA);
}
