#pragma once
#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

// A date editor that can also be empty, as a date column can be Null.
// The date is typed as a whole, the way a clerk writes it: "2026-03-31",
// "31.03.2026", "1.1.2026", "20260331" or "31032026"; it shows as
// yyyy-MM-dd once the field is left. A text that is no date stays as typed
// and is marked, so that the page refuses to save it instead of storing
// another date. Up and Down step a day (from today when empty); the button
// opens a calendar, on today's month when the field is empty.
class NullableDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NullableDateEdit(QWidget* parent = nullptr);

    // Nothing typed.
    bool isNull() const;
    void setNull();
    // An invalid date empties the editor.
    void setDateValue(const QDate& date);
    // Invalid when empty or when the text is no date.
    QDate dateValue() const;
    // Something typed that is no date.
    bool hasInvalidText() const;

    // The date a typed text stands for; invalid when it is none.
    static QDate parse(const QString& text);
    static QString format(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showCalendar();
    void markValidity();
    void normalise();

    QWidget* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
};
