#pragma once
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

private:
    VMessages m_messages;
};
