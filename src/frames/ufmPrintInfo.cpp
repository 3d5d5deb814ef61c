#include "ufmPrintInfo.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

TFormPrintInfo::TFormPrintInfo(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormPrintInfo"));
    setFixedSize(357, 70);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    layout->addWidget(panel);
    auto* inner = new QVBoxLayout(panel);
    Label1 = new QLabel(QStringLiteral("Proszę czekać, trwa generowanie wydruku ..."), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    inner->addWidget(Label1);
}

void TFormPrintInfo::ShowNow()
{
    if (QWidget* w = parentWidget()) {
        const QPoint centre = w->mapToGlobal(w->rect().center());
        move(centre - rect().center());
    }
    show();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
