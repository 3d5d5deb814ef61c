#include "RecordingUi.h"

#include <QDialog>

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
    shown.append({QStringLiteral("message"), caption, text, icon});
}

int RecordingUi::askYesNo(const QString& caption, const QString& text, Icon icon)
{
    shown.append({QStringLiteral("question"), caption, text, icon});
    return answers.isEmpty() ? No : answers.takeFirst();
}

int RecordingUi::exec(QDialog& dialog)
{
    shown.append({QStringLiteral("dialog"), dialog.windowTitle(), dialog.objectName(), NoIcon});
    if (dialogs.isEmpty())
        return QDialog::Rejected;
    return dialogs.takeFirst()(dialog);
}

bool RecordingUi::shellOpen(const QString& target)
{
    shown.append({QStringLiteral("open"), QString(), target, NoIcon});
    return true;
}

QString RecordingUi::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    shown.append({QStringLiteral("openFile"), caption, folder, NoIcon});
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString RecordingUi::saveFileName(const QString& caption, const QString& path, const QString& filter)
{
    shown.append({QStringLiteral("saveFile"), caption, path, NoIcon});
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
