#include "SqlScript.h"

#include <QRegularExpression>

namespace Db {

QStringList splitSqlScript(const QString& script)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    bool inQuote = false; // a quoted text that runs over a line break

    const QStringList lines = QString(script).remove(u'\r').split(u'\n');
    for (const QString& line : lines) {
        if (!inQuote && current.trimmed().isEmpty()) {
            const auto m = setTerm.match(line);
            if (m.hasMatch()) {
                // "SET TERM ^ ;": the new terminator, ended by the old one.
                terminator = m.captured(1);
                current.clear();
                continue;
            }
            if (line.trimmed().startsWith(QLatin1String("--")) || line.trimmed().isEmpty())
                continue;
        }
        // Track quotes to know whether a terminator at the line end is real.
        for (QChar c : line)
            if (c == u'\'')
                inQuote = !inQuote;
        current += line;
        current += u'\n';
        const QString trimmed = line.trimmed();
        if (!inQuote && trimmed.endsWith(terminator)) {
            QString stmt = current.trimmed();
            stmt.chop(terminator.size());
            stmt = stmt.trimmed();
            if (!stmt.isEmpty())
                statements.append(stmt);
            current.clear();
        }
    }
    const QString rest = current.trimmed();
    if (!rest.isEmpty())
        statements.append(rest);
    return statements;
}

} // namespace Db
