#include "DocumentComposer.h"

#include "TemplateEngine.h"

namespace DocumentComposer {

QString PrintStyle()
{
    return QStringLiteral("<style><!-- cpp_css -->\n.no_print { display: none; }\n"
                          ".hide_on_print { display: none; }\n</style>\n");
}

QString Compose(const QString& templateText, const QString& body, bool freeze,
                const QString& programFolder)
{
    const qsizetype at = templateText.indexOf(QStringLiteral("<body"));
    QString head = at < 0 ? QString() : templateText.left(at);
    QString text = head;
    if (freeze && !head.contains(QStringLiteral("<style><!-- cpp_css -->")))
        text += PrintStyle();
    // A stored copy keeps working when the program folder moves.
    QString b = body;
    if (!freeze && !programFolder.isEmpty())
        b.replace(HtmlTemplate::ProgramDirUrl(programFolder), QStringLiteral("program_dir://"));
    text += QStringLiteral("<body>") + b + QStringLiteral("\n\n</body>\n</html>\n");
    for (const char* t : {"<INPUT", "<TEXTAREA", "TEXTAREA>", "<SELECT", "SELECT>"}) {
        const QString s = QString::fromLatin1(t);
        text.replace(s, s.toLower(), Qt::CaseInsensitive);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return HtmlTemplate::ForceUtf8Charset(text);
}

} // namespace DocumentComposer
