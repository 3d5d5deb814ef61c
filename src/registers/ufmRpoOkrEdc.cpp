/*
 * Edits the texts, deadline and responsible person of one row of RAP_REALIZACJI_SZCZEGOLY. The
 * constructor builds the form and keeps a pointer to each control; DefineFields then ties these
 * controls to the columns of the same names, so it relies on the constructor having run. Loading
 * and saving are left to the base class.
 */
#include "ufmRpoOkrEdc.h"

#include "NullableDateEdit.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

TfmRpoOkrEdc::TfmRpoOkrEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    // Passing paMain to the layout installs it there, so the rows added below need no further
    // placing.
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // Builds one multi-line field with its form row; the four calls below differ just in column
    // and caption, and their order is the order on screen.
    const auto memo = [this, form](const QString& column, const QString& caption) {
        auto* edit = new QPlainTextEdit(paMain);
        // Tab moves to the next field instead of being typed into the text.
        edit->setTabChangesFocus(true);
        AddFormRow(form, edit, column, caption);
        return edit;
    };
    conZREALIZOWANE_DZIALANIA = memo(QStringLiteral("ZREALIZOWANE_DZIALANIA"), QStringLiteral("Zrealizowane działania"));
    conPRZYCZYNY_NIE_PODJECIA_DZIALAN = memo(QStringLiteral("PRZYCZYNY_NIE_PODJECIA_DZIALAN"),
                                             QStringLiteral("Przyczyny nie podjęcia planowanych działań"));
    conPLANOWANE_DZIALANIA = memo(QStringLiteral("PLANOWANE_DZIALANIA"), QStringLiteral("Planowane dalsze działania"));
    conUWAGI = memo(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    conTERMIN_WYKONANIA_NIE_REAL_DZIAL = new NullableDateEdit(paMain);
    conTERMIN_WYKONANIA_NIE_REAL_DZIAL->setMaximumWidth(140);
    AddFormRow(form, conTERMIN_WYKONANIA_NIE_REAL_DZIAL, QStringLiteral("TERMIN_WYKONANIA_NIE_REAL_DZIAL"),
               QStringLiteral("Proponowany termin wykonania nie podjętych działań"));
    conOSOBA_ODPOWIEDZIALNA = new QLineEdit(paMain);
    AddFormRow(form, conOSOBA_ODPOWIEDZIALNA, QStringLiteral("OSOBA_ODPOWIEDZIALNA"),
               QStringLiteral("Osoba odpowiedzialna"));
    resize(720, 560);
}

void TfmRpoOkrEdc::InitTable()
{
    TableName = QStringLiteral("RAP_REALIZACJI_SZCZEGOLY");
    SetTitle(QStringLiteral("Raport z realizacji działań w ramach zarządzania ryzykiem "));
}

void TfmRpoOkrEdc::DefineFields()
{
    BindField(QStringLiteral("PRZYCZYNY_NIE_PODJECIA_DZIALAN"), conPRZYCZYNY_NIE_PODJECIA_DZIALAN, QString(), CT_TEXT);
    BindField(QStringLiteral("ZREALIZOWANE_DZIALANIA"), conZREALIZOWANE_DZIALANIA, QString(), CT_TEXT);
    BindField(QStringLiteral("PLANOWANE_DZIALANIA"), conPLANOWANE_DZIALANIA, QString(), CT_TEXT);
    BindField(QStringLiteral("OSOBA_ODPOWIEDZIALNA"), conOSOBA_ODPOWIEDZIALNA, QString(), CT_TEXT);
    // The texts are bound with an empty string, the date with an empty QVariant, so no deadline is
    // supplied here.
    BindField(QStringLiteral("TERMIN_WYKONANIA_NIE_REAL_DZIAL"), conTERMIN_WYKONANIA_NIE_REAL_DZIAL, QVariant(), CT_DATE);
    BindField(QStringLiteral("UWAGI"), conUWAGI, QString(), CT_TEXT);
}
