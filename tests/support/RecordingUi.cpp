/*
 * Puts a recorder in place of the program's current Ui for as long as the object lives, then puts
 * the earlier one back. Each call first appends a record to shown, then takes its reply from the
 * front of a scripted list or falls back to a fixed default, so nothing waits for a user. Notices
 * of long work go to waits, which stores sizes of shown as positions, so that waitLog can tell
 * which boxes came up while a notice was open.
 */
#include "RecordingUi.h"

#include <QDialog>

// The earlier Ui is remembered before setUi replaces it. It is kept as a bare pointer, so it must
// outlive this object, and nested recorders must be destroyed in reverse order.
RecordingUi::RecordingUi() : m_previous(&ui())
{
    setUi(this);
}

RecordingUi::~RecordingUi()
{
    setUi(m_previous);
}

void RecordingUi::message(const QString& caption, const QString& text, Icon icon)
{
    shown.append({QStringLiteral("message"), caption, text, icon, QString()});
}

int RecordingUi::askYesNo(const QString& caption, const QString& text, Icon icon)
{
    shown.append({QStringLiteral("question"), caption, text, icon, QString()});
    return answers.isEmpty() ? No : answers.takeFirst();
}

int RecordingUi::askYesNoDefaultNo(const QString& caption, const QString& text, Icon icon)
{
    shown.append({QStringLiteral("question"), caption, text, icon, QString(), true});
    return answers.isEmpty() ? No : answers.takeFirst();
}

int RecordingUi::askYesNoCancel(const QString& caption, const QString& text, Icon icon)
{
    shown.append({QStringLiteral("question"), caption, text, icon, QString()});
    return answers.isEmpty() ? Cancel : answers.takeFirst();
}

int RecordingUi::exec(QDialog& dialog)
{
    shown.append({QStringLiteral("dialog"), dialog.windowTitle(), dialog.objectName(), NoIcon, QString()});
    if (dialogs.isEmpty())
        return QDialog::Rejected;
    // The entry leaves the list before it runs, so a script that opens a second dialog gets the
    // next entry, not itself again.
    return dialogs.takeFirst()(dialog);
}

bool RecordingUi::shellOpen(const QString& target)
{
    shown.append({QStringLiteral("open"), QString(), target, NoIcon, QString()});
    return shellOpens;
}

QString RecordingUi::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    shown.append({QStringLiteral("openFile"), caption, folder, NoIcon, QString()});
    // Open and save dialogs draw on the same fileNames list, so a test must script the names in
    // the order the dialogs appear.
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString RecordingUi::saveFileName(const QString& caption, const QString& path, const QString& filter,
                                  const QString& defaultSuffix)
{
    shown.append({QStringLiteral("saveFile"), caption, path, NoIcon, defaultSuffix});
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QStringList RecordingUi::texts() const
{
    QStringList out;
    for (const Shown& s : shown)
        out << s.text;
    return out;
}

QStringList RecordingUi::said() const
{
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind != QLatin1String("dialog"))
            out << s.text;
    return out;
}

void RecordingUi::waitStarted(int id, const QString& text)
{
    waits.append({text, {}, int(shown.size()), -1, id});
}

void RecordingUi::waitStep(int id, const QString& text, int done, int total)
{
    // The id must match and the notice must still be open, so an ended notice with a reused id
    // stays as it was.
    for (Wait& w : waits)
        if (w.id == id && w.shownAtEnd < 0)
            w.steps << QStringLiteral("%1|%2|%3").arg(text).arg(done).arg(total);
}

void RecordingUi::waitEnded(int id)
{
    for (Wait& w : waits)
        if (w.id == id && w.shownAtEnd < 0)
            w.shownAtEnd = int(shown.size());
}

QStringList RecordingUi::openWaits() const
{
    QStringList out;
    for (const Wait& w : waits)
        if (w.shownAtEnd < 0)
            out << w.text;
    return out;
}

void RecordingUi::clear()
{
    shown.clear();
    waits.removeIf([](const Wait& w) { return w.shownAtEnd >= 0; });
    // Positions from before the clear mean nothing in the emptied list. A notice begun at 3 starts
    // again at 0, and two boxes later ends as "@0-2".
    for (Wait& w : waits)
        w.shownAtStart = 0;
}

QStringList RecordingUi::waitLog() const
{
    QStringList out;
    for (const Wait& w : waits)
        out << QStringLiteral("%1 @%2-%3")
                   .arg(w.text)
                   .arg(w.shownAtStart)
                   .arg(w.shownAtEnd < 0 ? QStringLiteral("open") : QString::number(w.shownAtEnd));
    return out;
}
