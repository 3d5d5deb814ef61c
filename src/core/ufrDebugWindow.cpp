/*
 * Shows plain text in a dialog that one editor fills to its edges; the layout and the editor are
 * owned by the dialog, so deleting the dialog deletes them too.
 */
#include "ufrDebugWindow.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TfrDebugWindow::TfrDebugWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frDebugWindow"));
    setWindowTitle(QStringLiteral("frDebugWindow"));
    resize(562, 294);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    meMain = new QPlainTextEdit(this);
    meMain->setObjectName(QStringLiteral("meMain"));
    layout->addWidget(meMain);
}

void TfrDebugWindow::SetText(const QString& text)
{
    meMain->setPlainText(text);
}

QString TfrDebugWindow::Text() const
{
    return meMain->toPlainText();
}
