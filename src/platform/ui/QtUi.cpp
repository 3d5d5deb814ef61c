/*
 * Shows messages, questions, file dialogs and the notice for long work with Qt widgets. MakeBox
 * builds either a message box or a dialog with a scrolling part, and Box::exec turns the result of
 * both kinds into the index of the chosen button. Running waits are kept in m_waits: waitStarted
 * adds one, waitStep updates it, waitEnded removes it, and showWaits draws them all in a single
 * window. That window stays on top, so the calls that open a dialog first make an Aside, which
 * hides it until the dialog is answered.
 */
#include "QtUi.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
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

// The text as the long box shows it: the record, the question and what
// lies between them; the question is empty for a message without one.
struct Parts {
    QString head;
    QString question;
    QString details;
};

// Three blocks A, B and C with blank lines between them give the head A, the question C and the
// details B when the box asks; otherwise the details are B and C together.
Parts split(const QString& text, bool asks)
{
    const QString trimmed = text.trimmed();
    const QString blank = QStringLiteral("\n\n");
    QStringList pieces = trimmed.split(blank, Qt::SkipEmptyParts);
    QString joiner = blank;
    // Too few blocks to fill the parts: the text is cut at single line ends instead. Empty lines
    // are kept here, so even an empty text leaves one piece for takeFirst.
    if (pieces.size() < (asks ? 3 : 2)) {
        pieces = trimmed.split(u'\n');
        joiner = QStringLiteral("\n");
    }
    Parts p;
    p.head = pieces.takeFirst().trimmed();
    if (asks && !pieces.isEmpty())
        p.question = pieces.takeLast().trimmed();
    p.details = pieces.join(joiner).trimmed();
    return p;
}

// May return null when there is no screen at all; MakeBox then reckons with 1024 x 768.
QScreen* screenOf(QScreen* screen)
{
    if (screen)
        return screen;
    if (QWidget* w = QApplication::activeWindow())
        if (w->screen())
            return w->screen();
    return QGuiApplication::primaryScreen();
}

QLabel* textLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Plain text, so that a "<" in a record is shown and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

int QtUi::Box::exec()
{
    dialog->exec();
    if (auto* box = qobject_cast<QMessageBox*>(dialog.get())) {
        const int i = int(buttons.indexOf(box->clickedButton()));
        return i < 0 ? escape : i;
    }
    const int r = dialog->result();
    // The long dialog ends with 100 plus the button's index: 102 gives 2. Escape and the close
    // button end it with 0, which is below 100 and so gives the escape answer.
    return r >= 100 && r - 100 < buttons.size() ? r - 100 : escape;
}

// Only builds the box; the caller runs exec. defaultButton and escapeButton are indexes into
// buttons, and more than one button makes the text a question.
QtUi::Box QtUi::MakeBox(const QString& caption, const QString& text, Icon icon, const QStringList& buttons,
                        int defaultButton, int escapeButton, QScreen* screen)
{
    Box b;
    b.escape = escapeButton;
    const bool asks = buttons.size() > 1;
    const Parts parts = split(text, asks);
    const QRect room = screenOf(screen) ? screenOf(screen)->availableGeometry() : QRect(0, 0, 1024, 768);

    // A plain box when its text is short and the box fits.
    if (parts.details.count(u'\n') < FewLines) {
        auto* box = new QMessageBox(toQt(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
        b.dialog.reset(box);
        for (const QString& label : buttons) {
            const int i = int(b.buttons.size());
            // The role sets where the platform places the button; b.buttons keeps the caller's
            // order, so an index means the same button wherever it stands.
            const QMessageBox::ButtonRole role = !asks  ? QMessageBox::AcceptRole
                                                 : i == 0 ? QMessageBox::YesRole
                                                 : i == 1 ? QMessageBox::NoRole
                                                          : QMessageBox::RejectRole;
            b.buttons << box->addButton(label, role);
        }
        box->setDefaultButton(qobject_cast<QPushButton*>(b.buttons.value(defaultButton)));
        box->setEscapeButton(b.buttons.value(escapeButton));
        // Few lines can still wrap into a tall box. One above nine tenths of the screen is given
        // up, and the scrolling dialog below takes its place.
        if (box->sizeHint().height() <= room.height() * 9 / 10)
            return b;
        // These buttons go with the message box when b.dialog is reset; the new ones must start at
        // index 0.
        b.buttons.clear();
    }

    auto* dialog = new QDialog(QApplication::activeWindow());
    b.dialog.reset(dialog);
    dialog->setWindowTitle(caption);
    auto* grid = new QGridLayout(dialog);
    int row = 0;
    if (icon != NoIcon) {
        auto* picture = new QLabel(dialog);
        const QStyle::StandardPixmap standard = icon == Information ? QStyle::SP_MessageBoxInformation
                                                : icon == Warning   ? QStyle::SP_MessageBoxWarning
                                                : icon == Critical  ? QStyle::SP_MessageBoxCritical
                                                                    : QStyle::SP_MessageBoxQuestion;
        const int size = dialog->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dialog);
        picture->setPixmap(dialog->style()->standardIcon(standard, nullptr, dialog).pixmap(size, size));
        grid->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    }
    grid->addWidget(textLabel(parts.head, dialog), row++, 1);
    if (!parts.question.isEmpty()) {
        QLabel* question = textLabel(parts.question, dialog);
        QFont bold = question->font();
        bold.setBold(true);
        question->setFont(bold);
        grid->addWidget(question, row++, 1);
    }
    auto* details = new QPlainTextEdit(parts.details, dialog);
    details->setObjectName(QStringLiteral("details"));
    details->setReadOnly(true);
    details->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    details->setFrameShape(QFrame::StyledPanel);
    b.details = details;
    grid->addWidget(details, row++, 1);
    auto* box = new QDialogButtonBox(dialog);
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton* button = box->addButton(buttons[i], QDialogButtonBox::ActionRole);
        button->setAutoDefault(false);
        button->setDefault(i == defaultButton);
        // Offset by 100 to stay clear of QDialog's own results 0 and 1; Box::exec takes it off
        // again.
        QObject::connect(button, &QPushButton::clicked, dialog, [dialog, i] { dialog->done(100 + i); });
        b.buttons << button;
    }
    grid->addWidget(box, row++, 0, 1, 2);
    // row already stands behind the buttons, so row - 2 is the details' row, which takes the spare
    // height: 4 - 2 = 2 with a question, 3 - 2 = 1 without.
    grid->setRowStretch(row - 2, 1);
    grid->setColumnStretch(1, 1);
    // Escape and the close button reject the dialog: the escape button's answer.

    // Wide enough to read, as tall as the screen allows: the scrolling
    // part shows a few lines at least, at most what is left of the screen.
    const QFontMetrics fm(details->font());
    // About 90 characters, at least 560 pixels, but inside the screen less 40: at 7 pixels a
    // character it is 630, at 6 the 540 is raised to 560.
    const int width = qMin(room.width() - 40, qMax(560, fm.averageCharWidth() * 90));
    dialog->setMinimumWidth(qMin(width, 480));
    const int lines = qMin(int(parts.details.count(u'\n')) + 1, 2 * FewLines);
    details->setMinimumHeight(fm.lineSpacing() * 4 + 12);
    details->setFixedHeight(fm.lineSpacing() * lines + 12);
    dialog->resize(width, dialog->sizeHint().height());
    // Negative by as much as the dialog is too tall. On a screen 800 high the limit is 720; a
    // dialog of 900 takes 180 off the details, though at least four lines stay.
    const int spare = room.height() * 9 / 10 - dialog->sizeHint().height();
    if (spare < 0)
        details->setFixedHeight(qMax(fm.lineSpacing() * 4 + 12, details->height() + spare));
    dialog->resize(width, qMin(dialog->sizeHint().height(), room.height() * 9 / 10));
    dialog->setMaximumHeight(room.height());
    if (QPushButton* chosen = qobject_cast<QPushButton*>(b.buttons.value(defaultButton)))
        chosen->setFocus();
    return b;
}

namespace {

int yesNo(const QString& caption, const QString& text, Ui::Icon icon, int defaultAnswer)
{
    // The box has no way out but its two buttons: Escape and the close
    // button answer "Nie".
    QtUi::Box box = QtUi::MakeBox(caption, text, icon, {QStringLiteral("Tak"), QStringLiteral("Nie")},
                                  defaultAnswer == Ui::No ? 1 : 0, 1);
    return box.exec() == 0 ? Ui::Yes : Ui::No;
}

} // namespace

// Hides the wait notice for the length of a scope and shows it again at the end, however the scope
// is left. An Aside made while another is active finds no visible window, so only the outer one
// brings it back.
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
    MakeBox(caption, text, icon, {QStringLiteral("OK")}, 0, 0).exec();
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
    // Escape and the close button change nothing.
    const int answer = MakeBox(caption, text, icon,
                               {QStringLiteral("Tak"), QStringLiteral("Nie"), QStringLiteral("Anuluj")}, 0, 2)
                           .exec();
    return answer == 0 ? Yes : answer == 1 ? No : Cancel;
}

int QtUi::exec(QDialog& dialog)
{
    Aside aside(*this);
    return dialog.exec();
}

bool QtUi::shellOpen(const QString& target)
{
    // An existing path wins and becomes a file URL, made absolute first; anything else, such as a
    // web address, is left to fromUserInput.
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

// showWaits finds the labels and the bar by these object names, so they must agree in both places.
// The window takes no focus when shown.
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
    // Without a widget application nothing is entered in m_waits, so later calls for this wait
    // find nothing and do nothing.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (m_waits.isEmpty())
        m_cursor = std::make_unique<WaitCursor>();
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
        // The new values reach the labels each time; only the forced paint is held back. 3000
        // steps of 1 ms paint about 30 times, and the last step is painted in any case.
        showWaits(!m_lastPaint.isValid() || m_lastPaint.elapsed() >= StepPaintMs || (total > 0 && done >= total));
        // Leaves the loop at once: showWaits may run pending events, and one of them could change
        // m_waits.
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
    m_cursor.reset();
}

// Keeps the windows drawn during work that has no step to report; a call within 100 ms of the last
// paint returns at once.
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
    // Ends up as the latest wait that reports steps. It points into m_waits, so it must not be
    // used after paintNow.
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
        // QProgressBar ignores a value outside its range, so a done beyond total is brought down
        // to it.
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
    // Started after the events are done, so the time they took does not count into the 100 ms.
    m_lastPaint.start();
}
