#pragma once
#include <QDate>
#include <QString>
#include <vector>

// One validation message of an edit frame.
struct TFormMessage {
    int Kind = 0;  // 0 error, 1 warning
    QString Field; // the column the message is about
    QString Text;  // what the user reads
};

using VMessages = std::vector<TFormMessage>;

// Collects the messages of one validation and turns them into the single
// text of the warning box.
class TFormValidator {
public:
    void Clear();
    void Add(const QString& field, const QString& message, int kind);
    bool HasMessages() const;
    // Each error as "\n\rBŁĄD: " + text, each warning as "\n\rUWAGA: " + text,
    // in the order of addition; other kinds add nothing.
    QString GetText() const;
    const VMessages& Messages() const { return m_messages; }

    // The text as the box shows it: one message per line, no leading break.
    static QString DisplayText(const QString& text);

    // Periods: every page that takes a period ("od" ... "do") refuses one
    // that ends before it starts. A period's columns are named alike: the
    // start ends in "_OD" or begins with "OD_", its end is the same name
    // with "DO" (DATA_OD / DATA_DO, OD_DNIA / DO_DNIA). The end column of
    // a start column; empty for a column that starts no period.
    static QString PeriodEnd(const QString& column);
    // Why the period cannot be saved, in Polish; empty when it ends on or
    // after its start or a date is not given.
    static QString PeriodMessage(const QDate& from, const QDate& to);

private:
    VMessages m_messages;
};
