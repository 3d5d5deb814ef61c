/*
 * Builds a one-memo window for a comment and binds it to UWAGI; subclasses supply the table, as
 * TfmZzb2Edc does with RAPORTY_KONTROLI.
 */
#include "ufmZzb2Edc.h"

#include <QFormLayout>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

TZzbCommentEdc::TZzbCommentEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    conUWAGI = new QPlainTextEdit(paMain);
    conUWAGI->setTabChangesFocus(true);
    conUWAGI->setMinimumHeight(120);
    AddFormRow(form, conUWAGI, QStringLiteral("UWAGI"), QStringLiteral("Komentarz"));
    // The print gives the comment this much room.
    connect(conUWAGI, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = conUWAGI->toPlainText();
        if (text.size() <= MaxLength)
            return;
        // Without the block, setPlainText would raise textChanged again from inside this handler.
        const QSignalBlocker block(conUWAGI);
        // A pasted text of 230 characters keeps its first 200.
        conUWAGI->setPlainText(text.left(MaxLength));
        // setPlainText leaves the cursor at the start, and typing would go on there.
        conUWAGI->moveCursor(QTextCursor::End);
    });
    resize(520, 260);
}

void TZzbCommentEdc::DefineFields() { BindField(QStringLiteral("UWAGI"), conUWAGI, QString(), CT_TEXT); }

void TfmZzb2Edc::InitTable()
{
    TableName = QStringLiteral("RAPORTY_KONTROLI");
    SetTitle(QStringLiteral("Komentarz"));
}
