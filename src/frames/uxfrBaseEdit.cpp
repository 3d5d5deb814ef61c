/*
 * Hosts a record's edit frame in a dialog and turns the ways of closing it into a save or a
 * cancel. Both buttons and reject end in ConfirmEdit or CancelEdit, which leave the database work
 * to the frame and decide whether the window closes. The frame's saved id is the shared result:
 * above 0 it lets a save close the window. SetEditFrame comes first, since without a frame
 * confirming does nothing and cancelling just closes.
 */
#include "uxfrBaseEdit.h"
#include "Uapphelper.h"
#include "ui/Ui.h"
#include "uHelper.h"
#include "uxfmBaseEdit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int ButtonsHeight = 50;
}

TxfrBaseEdit::TxfrBaseEdit(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("xfrBaseEdit"));
    resize(491, 370);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    paMain = new QWidget(this);
    paMain->setObjectName(QStringLiteral("paMain"));
    auto* mainLayout = new QVBoxLayout(paMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(paMain, 1);

    paButtons = new QWidget(this);
    paButtons->setObjectName(QStringLiteral("paButtons"));
    paButtons->setFixedHeight(ButtonsHeight);
    auto* buttons = new QHBoxLayout(paButtons);
    buttons->setContentsMargins(8, 6, 8, 5);
    btOk = new QPushButton(QStringLiteral("Zatwierdź"), paButtons);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setFixedSize(121, 39);
    // Keeps Enter in an entry field from pressing a button.
    btOk->setAutoDefault(false);
    btAnuluj = new QPushButton(QStringLiteral("Anuluj"), paButtons);
    btAnuluj->setObjectName(QStringLiteral("btAnuluj"));
    btAnuluj->setFixedSize(113, 39);
    btAnuluj->setAutoDefault(false);
    buttons->addWidget(btOk);
    buttons->addStretch(1);
    buttons->addWidget(btAnuluj);
    layout->addWidget(paButtons);

    connect(btOk, &QPushButton::clicked, this, [this] { ConfirmEdit(); });
    connect(btAnuluj, &QPushButton::clicked, this, [this] { CancelEdit(); });

    Helper::SetAppCaption(this);
}

int TxfrBaseEdit::ConfirmEdit()
{
    if (!EditFrame)
        return GetResultId();
    EditFrame->Save();
    if (EditFrame->GetSavedId() > 0)
        accept();
    return EditFrame->GetSavedId();
}

int TxfrBaseEdit::CancelEdit()
{
    if (EditFrame) {
        // A new row with answers or questions already written under it is
        // deleted with them only when the user says so; the default keeps it.
        const QString question = EditFrame->DiscardQuestion();
        if (!question.isEmpty() && AppHelper::AskYesNoDefaultNo(question) != Ui::Yes) {
            EditFrame->KeepInserted();
            // The dialog code is Rejected although the row stays, so only the id tells a caller
            // that a record exists.
            QDialog::done(QDialog::Rejected);
            return GetResultId();
        }
        EditFrame->Cancel();
    }
    // Calls done directly because reject is overridden here and would come back into CancelEdit.
    QDialog::done(QDialog::Rejected);
    return 0;
}

void TxfrBaseEdit::reject()
{
    // Esc and the title-bar button: typed entries are saved, dropped or
    // kept on screen as the user answers; nothing goes without a question.
    if (EditFrame && EditFrame->IsModified()) {
        const int answer = AppHelper::AskYesNoCancel(QStringLiteral("Czy zapisać wprowadzone zmiany?"));
        if (answer == Ui::Cancel)
            return;
        // When the save gives no id the window stays open with the entries still on screen.
        if (answer == Ui::Yes) {
            ConfirmEdit();
            return;
        }
    }
    CancelEdit();
}

void TxfrBaseEdit::BeforeShowModal() {}

int TxfrBaseEdit::GetResultId() const
{
    return EditFrame ? EditFrame->GetSavedId() : ResultId;
}

void TxfrBaseEdit::SetEditFrame(TxfmBaseEdit* frame)
{
    EditFrame = frame;
    if (!frame)
        return;
    // Taken before the layout can resize the frame: one of 800 x 600 gives a window of 800 x 650,
    // the 50 being the button bar.
    const QSize size = frame->size();
    // From here Qt deletes the frame with paMain, unless it is deleted or given another parent
    // earlier.
    frame->setParent(paMain);
    paMain->layout()->addWidget(frame);
    frame->show();
    resize(size.width(), size.height() + paButtons->height());
}
