/*
 * Edits one level of a scale, with the table, columns and captions taken from a Scale value so
 * that one editor class can serve more than one table. The constructor builds the form,
 * DefineFields binds the columns, CheckValues refuses bad points and BeforeSave puts the number in
 * place of the typed text. TfmPrwEdc only supplies the Scale.
 */
#include "ufmPrwEdc.h"

#include "TextUtils.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

const QString TScaleLevelEdc::PointsMessage = QStringLiteral("Niepoprawna wartość skali/punktów!");

// The body must read m_scale, not the scale argument, which has already been moved from when the
// body runs.
TScaleLevelEdc::TScaleLevelEdc(QWidget* owner, int recordId, MVar params, Scale scale)
    : TxfmBaseEdit(owner, recordId, std::move(params)), m_scale(std::move(scale))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);

    conName = new QLineEdit(paMain);
    AddFormRow(form, conName, m_scale.nameColumn, m_scale.nameCaption);
    conPUNKTY = new QLineEdit(paMain);
    conPUNKTY->setMaximumWidth(120);
    AddFormRow(form, conPUNKTY, QStringLiteral("PUNKTY"), QStringLiteral("Skala/ punkty"));
    conOPIS = new QPlainTextEdit(paMain);
    conOPIS->setTabChangesFocus(true);
    AddFormRow(form, conOPIS, QStringLiteral("OPIS"), QStringLiteral("Opis"));

    resize(700, 300);
}

void TScaleLevelEdc::InitTable()
{
    TableName = m_scale.table;
    SetTitle(m_scale.title);
}

void TScaleLevelEdc::DefineFields()
{
    // No editor: a new level takes the proceeding of the list that made it,
    // a stored one keeps its own.
    BindField(m_scale.proceedingColumn, nullptr, GetParam(m_scale.proceedingColumn), CT_TEXT);
    BindField(m_scale.nameColumn, nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("PUNKTY"), nullptr, QStringLiteral("1"), CT_TEXT);
    BindField(QStringLiteral("OPIS"), nullptr, QString(), CT_TEXT);
}

void TScaleLevelEdc::CheckValues()
{
    // Both scales: the points column takes whole numbers only and no null,
    // and the risk map counts with them.
    if (WholeNumber(conPUNKTY->text()) < 0)
        AddMessage(QStringLiteral("PUNKTY"), PointsMessage, 0);
}

void TScaleLevelEdc::BeforeSave()
{
    // " 3 " is stored as 3.
    Values[QStringLiteral("PUNKTY")] = WholeNumber(conPUNKTY->text());
}

// The braces fill Scale by position: table, title, proceeding column, name column, name caption.
// All five are QString, so a swapped pair would still compile.
TfmPrwEdc::TfmPrwEdc(QWidget* owner, int recordId, MVar params)
    : TScaleLevelEdc(owner, recordId, std::move(params),
                     {QStringLiteral("PRAWDOPODOBIENSTWO"), QStringLiteral("Prawdopodobieństwo wystąpienia ryzyka"),
                      QStringLiteral("FK_PST_PRW"), QStringLiteral("PRAWDOPODOBIENSTWO_WYSTAPIENIA"),
                      QStringLiteral("Prawdopodobieństwo wystąpienia danego  ryzyka")})
{
}
