/*
 * A line edit that holds either a date or nothing. The text is the only store of the value:
 * dateValue parses it on each call and setDateValue writes it as yyyy-MM-dd. Typing is left alone
 * until the field is finished or loses focus; then normalise rewrites a recognised date, and
 * markValidity colours text that is no date.
 */
#include "NullableDateEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString InvalidHint =
    QStringLiteral("To nie jest poprawna data. Wpisz ją na przykład jako 2026-03-31 albo 31.03.2026.");

QDate fromParts(int year, int month, int day)
{
    // No record of the program dates from before 1900.
    if (year < 1900)
        return {};
    // QDate is invalid for impossible days such as 31 February, so callers need only test isValid.
    return QDate(year, month, day);
}

} // namespace

NullableDateEdit::NullableDateEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(10);
    // The validator limits the characters, not the shape. Even "31" is acceptable to it, so
    // editingFinished is still emitted for an unfinished date and parse makes the judgement.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./ -]{0,10}")), this));
    setPlaceholderText(QStringLiteral("rrrr-mm-dd"));
    QAction* calendar = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    calendar->setToolTip(QStringLiteral("Kalendarz"));
    connect(calendar, &QAction::triggered, this, [this] { showCalendar(); });
    connect(this, &QLineEdit::textChanged, this, [this] { markValidity(); });
    connect(this, &QLineEdit::editingFinished, this, [this] { normalise(); });
}

QDate NullableDateEdit::parse(const QString& typed)
{
    const QString text = typed.trimmed();
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})[-./ ](\\d{1,2})[-./ ](\\d{1,2})$"));
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})[-./ ](\\d{1,2})[-./ ](\\d{4}|\\d{2})$"));
    static const QRegularExpression digits(QStringLiteral("^\\d{8}$"));
    if (const auto m = yearFirst.match(text); m.hasMatch())
        return fromParts(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const auto m = dayFirst.match(text); m.hasMatch()) {
        int year = m.captured(3).toInt();
        // Two digits always mean this century: "31.3.26" gives 2026-03-31, and "99" gives 2099.
        if (m.captured(3).size() == 2)
            year += 2000;
        return fromParts(year, m.captured(2).toInt(), m.captured(1).toInt());
    }
    if (digits.match(text).hasMatch()) {
        // Eight digits: year first when that makes a date, else day first.
        const QDate yearFirstDate = fromParts(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
        // "10122020" read year first has the year 1012, which fromParts rejects, so it becomes 10
        // December 2020; "20260331" is accepted here.
        if (yearFirstDate.isValid())
            return yearFirstDate;
        return fromParts(text.mid(4).toInt(), text.mid(2, 2).toInt(), text.left(2).toInt());
    }
    return {};
}

QString NullableDateEdit::format(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

bool NullableDateEdit::isNull() const
{
    return text().trimmed().isEmpty();
}

void NullableDateEdit::setNull()
{
    clear();
}

void NullableDateEdit::setDateValue(const QDate& date)
{
    // The same 1900 limit as in parse, so that whatever is written can be read back.
    if (!date.isValid() || date.year() < 1900)
        clear();
    else
        setText(format(date));
}

QDate NullableDateEdit::dateValue() const
{
    return parse(text());
}

bool NullableDateEdit::hasInvalidText() const
{
    // An empty field is a legitimate value, not an error.
    return !isNull() && !dateValue().isValid();
}

void NullableDateEdit::markValidity()
{
    // Half-typed text is not coloured while the user is still in the field.
    const bool invalid = hasInvalidText() && !hasFocus();
    // This runs on every text change; leaving early avoids setting the style sheet again when the
    // state is the same.
    if (property("invalidDate").toBool() == invalid)
        return;
    setProperty("invalidDate", invalid);
    setStyleSheet(invalid ? QStringLiteral("QLineEdit { background: #ffd8d8; }") : QString());
    setToolTip(invalid ? InvalidHint : QString());
}

void NullableDateEdit::normalise()
{
    const QDate date = dateValue();
    if (date.isValid() && text() != format(date))
        setText(format(date));
    // Needed even when the text was not rewritten, since losing focus alone can turn the marking
    // on.
    markValidity();
}

void NullableDateEdit::keyPressEvent(QKeyEvent* event)
{
    const bool step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // Up on 2026-03-31 gives 2026-04-01, and either arrow in an empty field gives today. Down on
    // 1900-01-01 clears the field, as setDateValue refuses 1899.
    if (step && !hasInvalidText()) {
        const QDate date = dateValue();
        setDateValue(isNull() ? QDate::currentDate() : date.addDays(event->key() == Qt::Key_Up ? 1 : -1));
        selectAll();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
        showCalendar();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NullableDateEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A date is typed whole: entering the field selects it, so that typing
    // replaces it (after the click that placed the cursor).
    QTimer::singleShot(0, this, [this] {
        // Focus may have moved on before the timer fires.
        if (hasFocus())
            selectAll();
    });
    // Removes the colouring on entry, because the field now has focus.
    markValidity();
}

void NullableDateEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The base class may already have triggered normalise through editingFinished; a second run
    // finds the text settled and changes nothing.
    normalise();
}

void NullableDateEdit::showCalendar()
{
    if (!m_popup) {
        // Built on first use and kept as a child of the field, which frees it.
        m_popup = new QWidget(this, Qt::Popup);
        auto* layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(0, 0, 0, 0);
        m_calendar = new QCalendarWidget(m_popup);
        m_calendar->setGridVisible(true);
        layout->addWidget(m_calendar);
        connect(m_calendar, &QCalendarWidget::clicked, this, [this](const QDate& date) {
            setDateValue(date);
            m_popup->hide();
            setFocus();
        });
    }
    // An empty or mistyped field opens the calendar on today.
    const QDate shown = dateValue().isValid() ? dateValue() : QDate::currentDate();
    m_calendar->setSelectedDate(shown);
    // The page is set too, since selecting the same date again need not turn back from a month
    // browsed earlier.
    m_calendar->setCurrentPage(shown.year(), shown.month());
    m_popup->adjustSize();
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
}
