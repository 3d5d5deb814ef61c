#include "QtUi.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QMessageBox::Icon toQt(Ui::Icon icon)
{
    switch (icon) {
    case Ui::Information: return QMessageBox::Information;
    case Ui::Warning: return QMessageBox::Warning;
    case Ui::Question: return QMessageBox::Question;
    case Ui::Critical: return QMessageBox::Critical;
    case Ui::NoIcon: break;
    }
    return QMessageBox::NoIcon;
}

int yesNo(const QString& caption, const QString& text, Ui::Icon icon, int defaultAnswer)
{
    QMessageBox box(toQt(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
    box.setDefaultButton(defaultAnswer == Ui::No ? no : yes);
    // The box has no way out but its two buttons: Escape and the close
    // button answer "Nie".
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Ui::Yes : Ui::No;
}

} // namespace

class QtUi::Aside {
public:
    explicit Aside(QtUi& ui) : m_window(ui.waitWindow())
    {
        if (m_window)
            m_window->hide();
    }
    ~Aside()
    {
        if (m_window)
            m_window->show();
    }
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;

private:
    QPointer<QWidget> m_window;
};

void QtUi::message(const QString& caption, const QString& text, Icon icon)
{
    Aside aside(*this);
    QMessageBox box(toQt(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

int QtUi::askYesNo(const QString& caption, const QString& text, Icon icon)
{
    Aside aside(*this);
    return yesNo(caption, text, icon, Yes);
}

int QtUi::askYesNoDefaultNo(const QString& caption, const QString& text, Icon icon)
{
    Aside aside(*this);
    return yesNo(caption, text, icon, No);
}

int QtUi::askYesNoCancel(const QString& caption, const QString& text, Icon icon)
{
    Aside aside(*this);
    QMessageBox box(toQt(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Escape and the close button change nothing.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return Yes;
    return box.clickedButton() == no ? No : Cancel;
}

int QtUi::exec(QDialog& dialog)
{
    Aside aside(*this);
    return dialog.exec();
}

bool QtUi::shellOpen(const QString& target)
{
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath())
                                               : QUrl::fromUserInput(target);
    return QDesktopServices::openUrl(url);
}

QString QtUi::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    Aside aside(*this);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}

QString QtUi::saveFileName(const QString& caption, const QString& path, const QString& filter,
                          const QString& defaultSuffix)
{
    Aside aside(*this);
    // Qt's own dialog, not the desktop's: it appends the default suffix before
    // it asks whether to overwrite, so the question names the real file.
    QFileDialog dialog(QApplication::activeWindow(), caption, QFileInfo(path).absolutePath(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(QFileInfo(path).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

namespace {

// Paints at most this often while countable work reports its steps: a
// report of thousands of pages must not spend its time painting the bar.
constexpr int StepPaintMs = 100;

QWidget* makeWaitWindow()
{
    auto* w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    w->setObjectName(QStringLiteral("WaitNotice"));
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setStyleSheet(QStringLiteral("QWidget#WaitNotice { background: #ffffe1; border: 1px solid #404040; }"));
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(12, 10, 12, 10);
    auto* texts = new QLabel(w);
    texts->setObjectName(QStringLiteral("laWait"));
    layout->addWidget(texts);
    auto* step = new QLabel(w);
    step->setObjectName(QStringLiteral("laStep"));
    layout->addWidget(step);
    auto* bar = new QProgressBar(w);
    bar->setObjectName(QStringLiteral("pbStep"));
    bar->setTextVisible(true);
    bar->setMinimumWidth(320);
    layout->addWidget(bar);
    return w;
}

} // namespace

QWidget* QtUi::waitWindow() const
{
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}

void QtUi::waitStarted(int id, const QString& text)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (m_waits.isEmpty())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waits.append({id, text});
    // The dialog that started the work has just closed: it goes from the
    // screen and what it covered is drawn again before the work holds the
    // program.
    QGuiApplication::sync();
    paintNow();
    showWaits();
}

void QtUi::waitStep(int id, const QString& text, int done, int total)
{
    for (Wait& w : m_waits) {
        if (w.id != id)
            continue;
        w.step = text;
        w.done = done;
        w.total = total;
        showWaits(!m_lastPaint.isValid() || m_lastPaint.elapsed() >= StepPaintMs || (total > 0 && done >= total));
        return;
    }
}

void QtUi::waitEnded(int id)
{
    const auto at = std::find_if(m_waits.begin(), m_waits.end(), [id](const Wait& w) { return w.id == id; });
    if (at == m_waits.end())
        return;
    m_waits.erase(at);
    if (!m_waits.isEmpty()) {
        showWaits();
        return;
    }
    if (m_window)
        m_window->hide();
    QApplication::restoreOverrideCursor();
}

void QtUi::waitGoesOn()
{
    if (m_waits.isEmpty())
        return;
    if (m_lastPaint.isValid() && m_lastPaint.elapsed() < StepPaintMs)
        return;
    paintNow();
}

void QtUi::showWaits(bool paint)
{
    if (m_waits.isEmpty())
        return;
    if (!m_window)
        m_window = makeWaitWindow();
    QStringList lines;
    const Wait* stepped = nullptr;
    for (const Wait& w : m_waits) {
        lines << w.text;
        if (!w.step.isEmpty() || w.total > 0)
            stepped = &w;
    }
    auto* texts = m_window->findChild<QLabel*>(QStringLiteral("laWait"));
    auto* step = m_window->findChild<QLabel*>(QStringLiteral("laStep"));
    auto* bar = m_window->findChild<QProgressBar*>(QStringLiteral("pbStep"));
    texts->setText(lines.join(u'\n'));
    step->setText(stepped ? stepped->step : QString());
    step->setVisible(stepped && !stepped->step.isEmpty());
    bar->setVisible(stepped && stepped->total > 0);
    if (stepped && stepped->total > 0) {
        bar->setRange(0, stepped->total);
        bar->setValue(qBound(0, stepped->done, stepped->total));
    }
    if (!paint)
        return;
    m_window->adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen())
        m_window->move(s->availableGeometry().center() - m_window->rect().center());
    m_window->show();
    m_window->raise();
    m_window->repaint();
    paintNow();
}

void QtUi::paintNow()
{
    // Painting and timers only: a click or a key must not act while the
    // work holds the program.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_lastPaint.start();
}
