/*
 * Shows a small fixed-size notice window with a constant heading and two lines of progress text.
 * The constructor builds the labels, ShowNow places and paints the window, and ShowProgress only
 * changes the texts of the two lower labels.
 */
#include "ufmPrintInfo.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

// Qt::Tool makes this a window of its own although it has an owner, so it is not clipped to the
// owner and move() takes screen coordinates.
TFormPrintInfo::TFormPrintInfo(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormPrintInfo"));
    // Wide and tall enough for a long chapter caption on two lines and the
    // page on a third.
    setFixedSize(480, 120);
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
    laChapter = new QLabel(panel);
    laChapter->setObjectName(QStringLiteral("laChapter"));
    laPage = new QLabel(panel);
    laPage->setObjectName(QStringLiteral("laPage"));
    for (QLabel* l : {laChapter, laPage}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        inner->addWidget(l);
    }
    inner->addStretch(1);
}

QString TFormPrintInfo::ChapterText(const QString& chapter) { return QStringLiteral("Rozdział: ") + chapter; }

QString TFormPrintInfo::PageText(const QString& page) { return QStringLiteral("Strona: ") + page; }

void TFormPrintInfo::ShowProgress(const QString& chapter, const QString& page)
{
    // An empty argument clears its label, so that no prefix is left standing without a name.
    laChapter->setText(chapter.isEmpty() ? QString() : ChapterText(chapter));
    laPage->setText(page.isEmpty() ? QString() : PageText(page));
}

void TFormPrintInfo::ShowNow()
{
    if (QWidget* w = parentWidget()) {
        // With the owner's centre at (800, 500) on the screen and this window's own centre at
        // (239, 59), the window moves to (561, 441).
        const QPoint centre = w->mapToGlobal(w->rect().center());
        move(centre - rect().center());
    }
    show();
    repaint();
    // User input is held back while the pending events run, so a click cannot start anything in
    // the middle of the caller's work.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
