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
