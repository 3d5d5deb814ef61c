/*
 * Edit form for one UZYTKOWNICY row. The constructor builds a labelled line edit for each of five
 * columns, DefineFields binds the same columns as text, and CheckValues reports a missing surname
 * or first name. A further column needs both a row in the constructor and an entry in
 * DefineFields.
 */
#include "ufmUztEdc.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The object names are built from the column: IMIE gives conIMIE for the edit and lbIMIE for its
// label. The panel is the parent of both, so it deletes them.
QLineEdit* addTextRow(QWidget* panel, QFormLayout* form, const QString& column, const QString& caption)
{
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(QStringLiteral("con") + column);
    auto* label = new QLabel(caption + QStringLiteral(":"), panel);
    label->setObjectName(QStringLiteral("lb") + column);
    label->setBuddy(edit);
    form->addRow(label, edit);
    return edit;
}

} // namespace

TfmUztEdc::TfmUztEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    conIMIE = addTextRow(paMain, form, QStringLiteral("IMIE"), QStringLiteral("Imię"));
    conNAZWISKO = addTextRow(paMain, form, QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    conSTANOWISKO = addTextRow(paMain, form, QStringLiteral("STANOWISKO"), QStringLiteral("Stanowisko"));
    conKOMORKA = addTextRow(paMain, form, QStringLiteral("KOMORKA"), QStringLiteral("Komórka organizacyjna"));
    conNAZWA_JEDNOSTKI =
        addTextRow(paMain, form, QStringLiteral("NAZWA_JEDNOSTKI"), QStringLiteral("Nazwa jednostki"));
    resize(520, 260);
}

void TfmUztEdc::InitTable()
{
    TableName = QStringLiteral("UZYTKOWNICY");
    SetTitle(QStringLiteral("Użytkownik"));
}

void TfmUztEdc::DefineFields()
{
    // These names repeat the ones given to addTextRow, and the two lists must be kept in step by
    // hand.
    for (const char* column : {"IMIE", "NAZWISKO", "STANOWISKO", "KOMORKA", "NAZWA_JEDNOSTKI"})
        BindField(QString::fromLatin1(column), nullptr, QString(), CT_TEXT);
}

// The checks are independent, so a form with both names empty gives two messages.
void TfmUztEdc::CheckValues()
{
    // Only a field left completely empty is refused; the names are the
    // user's to write as they like.
    if (conNAZWISKO->text().isEmpty())
        AddMessage(QStringLiteral("NAZWISKO"), QStringLiteral("Proszę wpisać nazwisko."), 0);
    if (conIMIE->text().isEmpty())
        AddMessage(QStringLiteral("IMIE"), QStringLiteral("Proszę wpisać imię."), 0);
}
