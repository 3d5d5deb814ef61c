// Build-time tool: turns the HTML sources of the shipped documents into
// OpenDocument text files and the user manual into a PDF.
//
//   tarvisto-docgen odt <source.html> <target.odt>
//   tarvisto-docgen pdf <source.html> <target.pdf>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <cstdio>

namespace {

// The result is always 1, so a caller can report a failure and end with that exit code in a single
// return statement.
int fail(const QString& text)
{
    std::fprintf(stderr, "tarvisto-docgen: %s\n", qPrintable(text));
    return 1;
}

// Only an unreadable source fails, and then doc is left as it was and error is set. On success
// error is not written.
bool loadHtml(const QString& path, QTextDocument& doc, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return false;
    }
    const QString html = QString::fromUtf8(f.readAll());
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSizeF(11);
    doc.setDefaultFont(font);
    // The style sheet applies only to HTML parsed after it is set, so this must stay ahead of
    // setHtml.
    doc.setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: 16pt; text-align: center; } h2 { font-size: 13pt; } h3 { font-size: 11.5pt; }"
        "table { border-collapse: collapse; } td, th { padding: 3px; border: 1px solid #555555; }"
        "th { background-color: #e6ecf5; } .center { text-align: center; } .right { text-align: right; }"));
    doc.setMetaInformation(QTextDocument::DocumentTitle, QFileInfo(path).completeBaseName());
    doc.setHtml(html);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // No display is needed to lay out text.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is picked in this constructor, so the variable above has to be set
    // first.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as an argument, hence 4 for mode, source and target. The size test
    // comes first and guards the indexing.
    if (args.size() != 4 || (args[1] != QLatin1String("odt") && args[1] != QLatin1String("pdf")))
        return fail(QStringLiteral("usage: tarvisto-docgen odt|pdf <source.html> <target>"));
    const QString mode = args[1], source = args[2], target = args[3];

    QTextDocument doc;
    QString error;
    if (!loadHtml(source, doc, &error))
        return fail(error);
    QDir().mkpath(QFileInfo(target).absolutePath());

    // The output is built beside the target, such as manual.pdf.part for manual.pdf, so a failed
    // write leaves an earlier target in place.
    const QString partial = target + QStringLiteral(".part");
    if (mode == QLatin1String("odt")) {
        // The format is named because the .part suffix does not reveal it.
        QTextDocumentWriter writer(partial, "odf");
        if (!writer.write(&doc))
            return fail(QStringLiteral("cannot write ") + target);
    } else {
        {
            // The inner scope destroys the writer, which finishes and closes the PDF before its
            // size is read and it is renamed.
            QPdfWriter writer(partial);
            writer.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
            writer.setCreator(QStringLiteral("Tarvisto"));
            writer.setResolution(300);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
            doc.print(&writer);
        }
        // print returns no status, so the size is tested instead; a missing file also gives 0.
        if (QFileInfo(partial).size() == 0)
            return fail(QStringLiteral("cannot write ") + target);
    }
    // QFile::rename does not overwrite, so an existing target has to go first.
    QFile::remove(target);
    if (!QFile::rename(partial, target))
        return fail(QStringLiteral("cannot write ") + target);
    return 0;
}
