#include "DocumentComposer.h"

#include "ReportBuilder.h"
#include "TemplateEngine.h"
#include "text/TextFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace DocumentComposer {

QString NotPrinted()
{
    return QStringLiteral(".no_print, .hide_on_print, .hint, .instruction, input.cal, .add_row");
}

QString PrintStyle()
{
    return QStringLiteral("<style><!-- cpp_css -->\n%1 { display: none; }\n</style>\n").arg(NotPrinted());
}

QString PaperRules()
{
    const QJsonObject rules{{QStringLiteral("notPrinted"), NotPrinted()},
                            {QStringLiteral("blank"), Report::OrBlank(QString())},
                            {QStringLiteral("dateBlank"), Report::OrBlank(QString(), true)}};
    return QString::fromUtf8(QJsonDocument(rules).toJson(QJsonDocument::Compact));
}

QString InlineStylesheets(const QString& head, const QString& programFolder)
{
    static const QRegularExpression link(
        QStringLiteral("<link\\b[^>]*\\bhref\\s*=\\s*[\"']program_dir://([^\"']+\\.css)[\"'][^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype last = 0;
    for (auto it = link.globalMatch(head); it.hasNext();) {
        const auto m = it.next();
        QString css;
        if (!TextFile::read(QDir(programFolder).filePath(m.captured(1)), css))
            continue; // the link stays and is pointed at the folder
        out += QStringView(head).mid(last, m.capturedStart() - last);
        out += QStringLiteral("<style>\n") + css + QStringLiteral("\n</style>");
        last = m.capturedEnd();
    }
    out += QStringView(head).mid(last);
    return out;
}

bool IsLandscape(const QString& templateText, const QString& programFolder)
{
    const HtmlTemplate::BodyAt body = HtmlTemplate::FindBody(templateText);
    const QString head = body.found() ? templateText.left(body.tagEnd) : templateText;
    return HtmlTemplate::DeclaresLandscape(InlineStylesheets(head, programFolder));
}

QString Compose(const QString& templateText, const QString& body, bool freeze,
                const QString& programFolder)
{
    QString head = HtmlTemplate::FindBody(templateText).before(templateText);
    // A frozen copy is printed, converted or handed to someone else: the
    // program's stylesheets go into it, and other links of the program
    // folder point at the folder itself.
    if (freeze && !programFolder.isEmpty()) {
        head = InlineStylesheets(head, programFolder);
        head.replace(QStringLiteral("program_dir://"), HtmlTemplate::ProgramDirUrl(programFolder));
    }
    QString text = head;
    if (freeze && !head.contains(QStringLiteral("<style><!-- cpp_css -->")))
        text += PrintStyle();
    // A stored copy keeps working when the program folder moves: the
    // program's links name it again; a typed address stays as typed.
    QString b = HtmlTemplate::EscapeTypedMarkup(body);
    // The line ends written after the body come back into it when the copy
    // is read (the browser keeps them as the body's text): without those, a
    // document saved again unchanged is written the same.
    qsizetype keep = b.size();
    while (keep > 0 && (b.at(keep - 1) == u'\n' || b.at(keep - 1) == u'\r' || b.at(keep - 1) == u' '
                        || b.at(keep - 1) == u'\t'))
        --keep;
    b.truncate(keep);
    if (!freeze && !programFolder.isEmpty())
        b = HtmlTemplate::RewriteLinks(b, HtmlTemplate::ProgramDirUrl(programFolder), QStringLiteral("program_dir://"));
    text += QStringLiteral("<body>") + b + QStringLiteral("\n\n</body>\n</html>\n");
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return HtmlTemplate::ForceUtf8Charset(text);
}

} // namespace DocumentComposer
