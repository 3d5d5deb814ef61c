/*
 * Builds a goal window as a column of captioned text boxes, some of them locked, and ties each box
 * to a column of the table CELE. The base constructor makes the form layout, the derived
 * constructor fills it through AddMemo, and DefineFields binds the same editors by column name. A
 * column name therefore stands twice, where the box is made and where it is bound, and the two
 * must agree.
 */
#include "ufmCelSprRelEdc.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Locked editors look like the window around them, so that nobody types
// into them in vain.
void lockLook(QWidget* editor)
{
    // The palette is a copy, so nothing shows until it is set again. setColor without a group
    // colours the active, inactive and disabled states alike.
    QPalette p = editor->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    editor->setPalette(p);
}

} // namespace

TGoalReportEdc::TGoalReportEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    // Must exist before a derived constructor calls AddMemo or AddLockedLine, which add their rows
    // to it.
    Form = new QFormLayout(paMain);
    Form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    Form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    resize(720, 640);
}

void TGoalReportEdc::InitTable()
{
    TableName = QStringLiteral("CELE");
    SetTitle(QStringLiteral("Cel"));
}

QPlainTextEdit* TGoalReportEdc::AddMemo(const QString& column, const QString& caption, bool editable)
{
    auto* memo = new QPlainTextEdit(paMain);
    // Tab moves on to the next field instead of putting a tab character into the text.
    memo->setTabChangesFocus(true);
    memo->setMinimumHeight(60);
    if (!editable) {
        memo->setReadOnly(true);
        lockLook(memo);
    }
    AddFormRow(Form, memo, column, caption);
    return memo;
}

QLineEdit* TGoalReportEdc::AddLockedLine(const QString& column, const QString& caption)
{
    auto* edit = new QLineEdit(paMain);
    edit->setEnabled(false);
    edit->setMaximumWidth(120);
    AddFormRow(Form, edit, column, caption);
    return edit;
}

TfmCelSprRelEdc::TfmCelSprRelEdc(QWidget* owner, int recordId, MVar params)
    : TGoalReportEdc(owner, recordId, std::move(params))
{
    conCEL = AddMemo(QStringLiteral("CEL"), QStringLiteral("Cel"), false);
    conNAZWA = AddMemo(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), false);
    conPLANOWANA_WARTOSC =
        AddMemo(QStringLiteral("PLANOWANA_WARTOSC"),
                QStringLiteral("planowana wartość do osiągnięcia na koniec roku, którego dotyczy sprawozdanie"), false);
    conNAJWAZNIEJSZE_ZADANIE = AddMemo(QStringLiteral("NAJWAZNIEJSZE_ZADANIE"),
                                       QStringLiteral("Najważniejsze planowane zadania służące realizacji celu"), false);
    conOSIAGNIETA_WARTOSC =
        AddMemo(QStringLiteral("OSIAGNIETA_WARTOSC"),
                QStringLiteral("osiągnięta wartość na koniec roku, którego dotyczy sprawozdanie"), true);
    conPODJETE_ZADANIA = AddMemo(QStringLiteral("PODJETE_ZADANIA"),
                                 QStringLiteral("Najważniejsze podjęte działania służące realizacji celu"), true);
}

// Needs the constructor to have run, since it reads the editor pointers set there. Locked memos
// are bound like the others; the lock comes from AddMemo, not from the binding.
void TfmCelSprRelEdc::DefineFields()
{
    for (const auto& [column, memo] :
         {std::pair{"CEL", conCEL}, std::pair{"NAZWA", conNAZWA}, std::pair{"PLANOWANA_WARTOSC", conPLANOWANA_WARTOSC},
          std::pair{"NAJWAZNIEJSZE_ZADANIE", conNAJWAZNIEJSZE_ZADANIE},
          std::pair{"OSIAGNIETA_WARTOSC", conOSIAGNIETA_WARTOSC}, std::pair{"PODJETE_ZADANIA", conPODJETE_ZADANIA}})
        BindField(QString::fromLatin1(column), memo, QString(), CT_TEXT);
}
