/*
 * Builds a small progress window and keeps it painted while the caller's work holds the GUI
 * thread. Open creates and shows it, then the work calls SetStep between its stages; each call
 * updates the labels and bar and ends in PaintNow, since no event loop is running to do the
 * drawing.
 */
#include "ProgressWindow.h"
#include "ProductInfo.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

ProgressWindow::ProgressWindow(const QString& headline, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(Product::Title);
    // Showing the window must not take the keyboard focus from the one in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    m_headline = new QLabel(headline, this);
    m_headline->setObjectName(QStringLiteral("laHeadline"));
    QFont f = m_headline->font();
    f.setBold(true);
    m_headline->setFont(f);
    layout->addWidget(m_headline);
    m_step = new QLabel(this);
    m_step->setObjectName(QStringLiteral("laStep"));
    layout->addWidget(m_step);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("pbStep"));
    m_bar->setRange(0, 0);
    m_bar->setTextVisible(false);
    layout->addWidget(m_bar);
    auto* wait = new QLabel(QStringLiteral("Proszę czekać, nie wyłączaj komputera."), this);
    layout->addWidget(wait);
    setMinimumWidth(420);
}

std::unique_ptr<ProgressWindow> ProgressWindow::Open(const QString& headline)
{
    // Widgets need a QApplication; under a plain QCoreApplication the caller gets null and has to
    // check before calling SetStep.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    auto w = std::make_unique<ProgressWindow>(headline);
    w->adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
    w->show();
    w->PaintNow();
    return w;
}

void ProgressWindow::SetStep(const QString& text, int done, int total)
{
    m_step->setText(text);
    if (total > 0) {
        m_bar->setRange(0, total);
        // QProgressBar ignores a value outside its range, so done is clamped: 12 of 10 shows as
        // 10.
        m_bar->setValue(qBound(0, done, total));
    } else {
        // An empty range turns the bar into a busy indicator, also after a step that had a total.
        m_bar->setRange(0, 0);
    }
    PaintNow();
}

QString ProgressWindow::Headline() const
{
    return m_headline->text();
}

QString ProgressWindow::Step() const
{
    return m_step->text();
}

void ProgressWindow::PaintNow()
{
    if (!isVisible())
        return;
    // Draws at once instead of queuing a paint event.
    repaint();
    // Only painting and timers: a click must not act while the work runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
