/*
 * Shows one employee's survey with its header fields and the grid of answers. DefineFields binds
 * the employee box to an empty list, because the choice depends on the cell and proceeding found
 * while the header loads. AfterLoad therefore goes in a fixed order: header, employees, answers.
 * FillEmployees rebuilds the box from the database and puts the stored person back in it, even one
 * who no longer belongs to the cell.
 */
#include "ufmAprEdc.h"
#include "ufmAnkLst.h"

#include "NullableDateEdit.h"
#include "db/DbQuery.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TfmAprEdc::TfmAprEdc(QWidget* owner, int recordId, MVar params) : TxfmSurveyEdc(owner, recordId, std::move(params))
{
    AddNameAndYear(0, 3, QStringLiteral("(nazwa zakładu)"));
    QLabel* employee = AddLabel(QStringLiteral("Wypełnił pracownik "), 2, 0);
    conFK_ANK_PRC = new QComboBox(paTop);
    employee->setBuddy(conFK_ANK_PRC);
    conFK_ANK_PRC->setObjectName(QStringLiteral("conFK_ANK_PRC"));
    conFK_ANK_PRC->setMinimumWidth(220);
    grTop->addWidget(conFK_ANK_PRC, 2, 1);
    AddLabel(QStringLiteral("komórki organizacyjnej"), 2, 2);
    edKomorka = AddLineEdit(QStringLiteral("edKomorka"), 0, 2, 3);
    edKomorka->setReadOnly(true);
    AddLabel(QStringLiteral("w dniu "), 2, 4);
    AddDateEdit(2, 5);
    // Surveys the unit's order makes anonymous name no one.
    AddHint(QStringLiteral("(pozostaw puste, jeżeli ankiety pracowników są anonimowe)"), 3, 1)
        ->setObjectName(QStringLiteral("lbAnonimowa"));
    AddHint(QStringLiteral("(symbol komórki organizacyjnej)"), 3, 3);
    grTop->setColumnStretch(1, 1);
    grTop->setColumnStretch(3, 1);
}

void TfmAprEdc::InitTable()
{
    TableName = QStringLiteral("ANKIETY");
    SetTitle(QStringLiteral("Pracownicy komórki organizacyjnej"));
}

void TfmAprEdc::DefineFields()
{
    BindField(QStringLiteral("DATA_WYPELNIENIA"), conDATA_WYPELNIENIA, QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("ROK"), conROK, QString(), CT_TEXT);
    BindField(QStringLiteral("NAZWA"), conNAZWA, QString(), CT_TEXT);
    // The list is filled once the report's cell is known, with its values bound.
    BindLookupField(QStringLiteral("FK_ANK_PRC"), conFK_ANK_PRC, QVariant(), QStringLiteral("PRACOWNICY WHERE 1 = 0"),
                    QStringLiteral("IMIE_NAZWISKO"), CT_COMBO_ID);
}

void TfmAprEdc::AfterLoad()
{
    // Without a header there are no facts to select employees by, so neither the list nor the
    // answers are made.
    if (!LoadSurveyHeader(edKomorka, lbRodzaj, true))
        return;
    FillEmployees();
    CreateAnswers<TfmAnkLst>();
}

void TfmAprEdc::FillEmployees()
{
    // The item of the stored employee, kept when the cell no longer has him.
    const int kept = conFK_ANK_PRC->currentIndex();
    // Id and text are copied out before clear(), which drops the items they come from.
    const QVariant stored = kept >= 0 ? conFK_ANK_PRC->itemData(kept).value<TId>().Id : QVariant();
    const QString storedText = kept >= 0 ? conFK_ANK_PRC->itemText(kept) : QString();
    conFK_ANK_PRC->clear();
    Db::Connection* connection = Helper::Connection();
    if (!connection)
        return;
    try {
        Db::Query q(*connection);
        q.setSql(QStringLiteral("SELECT ID, IMIE_NAZWISKO FROM PRACOWNICY "
                                "WHERE FK_PRC_KOR = :KOMORKA AND FK_PST_PRC = :POSTEPOWANIE ORDER BY IMIE_NAZWISKO, ID"));
        q.setParam(QStringLiteral("KOMORKA"), Facts.Cell);
        q.setParam(QStringLiteral("POSTEPOWANIE"), Facts.Proceeding);
        q.open();
        for (q.first(); !q.eof(); q.next())
            conFK_ANK_PRC->addItem(Var::ToText(q.value(1)), QVariant::fromValue(TId{Var::ToInt(q.value(0))}));
    } catch (const Db::Error& e) {
        // A failed read does not end the method: the stored employee is still put back below, so
        // the box does not lose him.
        AppHelper::ShowWarning(QStringLiteral("Nie udało się odczytać listy pracowników.\n\n") + e.message());
    }
    // Qt selects the first item added to an empty box. The reset keeps a survey with no employee
    // stored from showing the first name in the list.
    conFK_ANK_PRC->setCurrentIndex(-1);
    Helper::SelectComboById(conFK_ANK_PRC, stored);
    // If employee 7 is stored and the cell now gives 3 and 9, nothing is selected yet; 7 is added
    // with his old text as the third item and selected at index 2.
    if (conFK_ANK_PRC->currentIndex() < 0 && !Var::IsNull(stored)) {
        conFK_ANK_PRC->addItem(storedText, QVariant::fromValue(TId{stored}));
        conFK_ANK_PRC->setCurrentIndex(conFK_ANK_PRC->count() - 1);
    }
}
