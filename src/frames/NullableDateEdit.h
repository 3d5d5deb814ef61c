#pragma once
#include <QDate>
#include <QDateEdit>

// A date editor that can also be empty, as a date column can be Null.
// Empty shows no text; Delete or Backspace over the whole text empties it;
// stepping or picking from the calendar while empty starts from today.
class NullableDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit NullableDateEdit(QWidget* parent = nullptr);

    bool isNull() const;
    void setNull();
    // An invalid date empties the editor.
    void setDateValue(const QDate& date);
    // Invalid when empty.
    QDate dateValue() const;

    void stepBy(int steps) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static QDate nullDate();
};
