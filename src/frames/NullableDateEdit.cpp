#include "NullableDateEdit.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

// The minimum date stands for "empty": QDateEdit shows the special value
// text there, and no real record dates from before 1900.
QDate NullableDateEdit::nullDate()
{
    return QDate(1899, 12, 31);
}

NullableDateEdit::NullableDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setMinimumDate(nullDate());
    setSpecialValueText(QStringLiteral(" "));
    setNull();
}

bool NullableDateEdit::isNull() const
{
    return date() == nullDate();
}

void NullableDateEdit::setNull()
{
    setDate(nullDate());
}

void NullableDateEdit::setDateValue(const QDate& date)
{
    if (!date.isValid() || date <= nullDate())
        setNull();
    else
        setDate(date);
}

QDate NullableDateEdit::dateValue() const
{
    return isNull() ? QDate() : date();
}

void NullableDateEdit::stepBy(int steps)
{
    if (isNull()) {
        setDate(QDate::currentDate());
        return;
    }
    QDateEdit::stepBy(steps);
}

void NullableDateEdit::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
        (isNull() || lineEdit()->selectedText() == lineEdit()->text())) {
        setNull();
        event->accept();
        return;
    }
    // Typing into an empty editor starts a date; the sentinel behind the
    // blank text would otherwise refuse every digit.
    if (isNull() && !event->text().isEmpty() && event->text().at(0).isDigit()) {
        setDate(QDate::currentDate());
        setSelectedSection(QDateTimeEdit::YearSection);
    }
    QDateEdit::keyPressEvent(event);
}

void NullableDateEdit::mousePressEvent(QMouseEvent* event)
{
    // The calendar of an empty editor opens on this month, not on the sentinel.
    if (isNull() && calendarWidget())
        calendarWidget()->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
    QDateEdit::mousePressEvent(event);
}
