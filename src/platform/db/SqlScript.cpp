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
        // A "--" outside quotes starts a comment: its apostrophes ("the
        // risk's") open no text, and a terminator is looked for before it.
        qsizetype codeEnd = line.size();
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line.at(i) == u'\'')
                inQuote = !inQuote;
            else if (!inQuote && line.at(i) == u'-' && i + 1 < line.size() && line.at(i + 1) == u'-') {
                codeEnd = i;
                break;
            }
        }
        const bool ends = !inQuote && line.left(codeEnd).trimmed().endsWith(terminator);
        // A comment after the terminator belongs to no statement.
        current += ends ? line.left(codeEnd) : line;
        current += u'\n';
        if (ends) {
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
