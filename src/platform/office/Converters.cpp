/*
 * Runs the external programs that turn HTML into PDF or Word and spreadsheets into xlsx, and
 * reports failures in Polish. The conversions start their program through run(), and its RunResult
 * decides between the messages of failure() and a plain "no document" one. The two HTML
 * conversions work in PrivateTemp, check the result and then hand its bytes to FileWriter, while
 * spreadsheetToXlsx leaves its result in the caller's folder. The tool paths set by setToolPath
 * are shared by the whole process, so an override must be set before the conversion it is meant
 * for.
 */
#include "Converters.h"

#include "PrivateTemp.h"
#include "ui/WaitNotice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include "text/FileWriter.h"
#include <QStandardPaths>
#include <QUrl>

namespace Converters {

namespace {

// Indexed by idx(); an empty entry means that no override is set.
QString g_override[2];

int idx(Tool t) { return t == Tool::Wkhtmltopdf ? 0 : 1; }

// Replaces target with the bytes of produced, atomically.
bool replaceTarget(const QString& produced, const QString& target, QString* error)
{
    // Opened before the target is touched, so an unreadable result leaves the target as it was.
    QFile in(produced);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Nie można odczytać wyniku konwersji.");
        return false;
    }
    QString reason;
    if (FileWriter::write(target, in.readAll(), &reason))
        return true;
    if (error)
        *error = QStringLiteral("Nie można zapisać pliku %1.\n%2").arg(QDir::toNativeSeparators(target), reason);
    return false;
}

// The two flags are tested first because a run that never started still carries exitCode -1; the
// code is quoted only for a program that ended by itself.
QString failure(const QString& what, const RunResult& r, const QString& tool)
{
    if (!r.started)
        return QStringLiteral("Nie można uruchomić programu %1 (%2). Sprawdź, czy jest zainstalowany.").arg(what, tool);
    if (r.timedOut)
        return QStringLiteral("Program %1 nie zakończył pracy w wyznaczonym czasie.").arg(what);
    return QStringLiteral("Program %1 zakończył pracę z błędem (kod %2).").arg(what).arg(r.exitCode);
}

// LibreOffice headless converting source into outDir with a profile of its
// own under work (so that a running LibreOffice of the user is neither
// used nor disturbed): the produced file, or "" with the run's result.
QString soffice(const QString& source, const QString& work, const QString& outDir, const QStringList& filterArgs,
                const QString& programFolder, int timeoutMs, RunResult* result)
{
    const QString profile = QUrl::fromLocalFile(work + QStringLiteral("/profile")).toString();
    QDir().mkpath(outDir);
    QStringList args = {QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo"),
                        QStringLiteral("--nolockcheck"), QStringLiteral("-env:UserInstallation=") + profile};
    args << filterArgs << QStringLiteral("--outdir") << outDir << source;
    *result = run(toolPath(Tool::Soffice, programFolder), args, timeoutMs);
    // The result is found by listing outDir, not by working out its name, so the folder must hold
    // nothing else: two files count as a failure just as none does.
    const QStringList produced = QDir(outDir).entryList(QDir::Files);
    if (!result->started || result->timedOut || result->exitCode != 0 || produced.size() != 1)
        return QString();
    const QString path = QDir(outDir).filePath(produced.first());
    // An empty file counts as no result; the exit code is then 0, which leads the callers to their
    // "no document" message.
    return QFileInfo(path).size() > 0 ? path : QString();
}

} // namespace

QString toolPath(Tool tool, const QString& programFolder)
{
    // An override is returned without checking that it exists; a wrong path shows up only when
    // run() cannot start it.
    if (!g_override[idx(tool)].isEmpty())
        return g_override[idx(tool)];
    if (tool == Tool::Wkhtmltopdf) {
        const QString own = QDir(programFolder).filePath(QStringLiteral("wkhtmltopdf/wkhtmltopdf"));
        if (QFileInfo(own).isExecutable())
            return own;
        const QString sys = QStandardPaths::findExecutable(QStringLiteral("wkhtmltopdf"));
        // The fixed path is not checked either, but it gives failure() a path to name when the
        // program is not installed.
        return sys.isEmpty() ? QStringLiteral("/usr/bin/wkhtmltopdf") : sys;
    }
    const QString sys = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    return sys.isEmpty() ? QStringLiteral("/usr/bin/soffice") : sys;
}

void setToolPath(Tool tool, const QString& path) { g_override[idx(tool)] = path; }

RunResult run(const QString& program, const QStringList& args, int timeoutMs)
{
    RunResult r;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets a Qt-based tool start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // Up to 10 s for the start, not counted in timeoutMs, as the deadline is set only afterwards.
    // The result returned here keeps its defaults: not started, exitCode -1.
    if (!p.waitForStarted(10000))
        return r;
    r.started = true;
    // Waited for in short steps, so that a notice of the work and the
    // windows under it keep being painted meanwhile.
    const QDeadlineTimer deadline(timeoutMs);
    // The limit is looked at after each 100 ms wait, so a run can outlast timeoutMs by about one
    // step. A timeoutMs of -1 never expires.
    while (p.state() != QProcess::NotRunning && !p.waitForFinished(100)) {
        if (deadline.hasExpired()) {
            r.timedOut = true;
            p.kill();
            // Gives the killed process time to end before its output is read and p is destroyed.
            p.waitForFinished(5000);
            break;
        }
        WaitNotice::KeepPainted();
    }
    r.output = QString::fromLocal8Bit(p.readAll());
    // A crashed or killed program has no valid exit code, so -1 stands for it.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

QStringList pdfArguments(const QString& sourceHtml, const QString& outputPdf, Orientation orientation)
{
    return {QStringLiteral("-q"),
            QStringLiteral("-L"), QStringLiteral("15"), QStringLiteral("-R"), QStringLiteral("15"),
            QStringLiteral("-T"), QStringLiteral("15"), QStringLiteral("-B"), QStringLiteral("15"),
            QStringLiteral("-s"), QStringLiteral("A4"),
            QStringLiteral("-O"), orientation == Orientation::Landscape ? QStringLiteral("Landscape")
                                                                       : QStringLiteral("Portrait"),
            QStringLiteral("--enable-local-file-access"),
            QUrl::fromLocalFile(sourceHtml).toString(), outputPdf};
}

bool htmlToPdf(const QString& sourceHtml, const QString& target, const QString& programFolder,
               QString* error, Orientation orientation, int timeoutMs)
{
    const QString out = PrivateTemp::newFile(QStringLiteral("pdf-convert"), QStringLiteral("pdf"));
    const RunResult r = run(toolPath(Tool::Wkhtmltopdf, programFolder), pdfArguments(sourceHtml, out, orientation), timeoutMs);
    // wkhtmltopdf also exits with 1 when a picture is missing yet writes the
    // document: a PDF that is there counts, a non-zero code without one not.
    QFile f(out);
    const bool produced = f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
    f.close();
    // A run that timed out fails even with a PDF header in place, since the file may have been cut
    // short.
    if (!r.started || r.timedOut || !produced) {
        if (error)
            *error = !r.started || r.timedOut || r.exitCode != 0
                ? failure(QStringLiteral("wkhtmltopdf"), r, toolPath(Tool::Wkhtmltopdf, programFolder))
                : QStringLiteral("Program wkhtmltopdf nie utworzył dokumentu PDF.");
        QFile::remove(out);
        return false;
    }
    const bool ok = replaceTarget(out, target, error);
    QFile::remove(out);
    return ok;
}

bool htmlToDoc(const QString& sourceHtml, const QString& target, const QString& programFolder,
               QString* error, int timeoutMs)
{
    const QString work = PrivateTemp::newDir(QStringLiteral("word"));
    RunResult r;
    // The input filter loads the page as a Writer text document, which the Word export filter
    // needs.
    const QString produced = soffice(sourceHtml, work, work + QStringLiteral("/out"),
                                     {QStringLiteral("--infilter=HTML (StarWriter)"), QStringLiteral("--convert-to"),
                                      QStringLiteral("doc:MS Word 97")},
                                     programFolder, timeoutMs, &r);
    if (produced.isEmpty()) {
        if (error)
            *error = !r.started || r.timedOut || r.exitCode != 0
                ? failure(QStringLiteral("LibreOffice"), r, toolPath(Tool::Soffice, programFolder))
                : QStringLiteral("Program LibreOffice nie utworzył dokumentu Word.");
        QDir(work).removeRecursively();
        return false;
    }
    const bool replaced = replaceTarget(produced, target, error);
    // Only now, because produced lies inside work and replaceTarget has to read it first.
    QDir(work).removeRecursively();
    return replaced;
}

QString spreadsheetToXlsx(const QString& source, const QString& folder, const QString& programFolder,
                          QString* error, int timeoutMs)
{
    // A plain name in a folder of its own: LibreOffice writes its lock file
    // beside what it opens and names the result after it.
    const QString suffix = QFileInfo(source).suffix().toLower();
    // The suffix is kept in lower case: "Plan 1.ODS" becomes in/skoroszyt.ods, and a source
    // without a suffix becomes in/skoroszyt.
    const QString input = folder + QStringLiteral("/in/skoroszyt") + (suffix.isEmpty() ? QString() : u'.' + suffix);
    QDir().mkpath(folder + QStringLiteral("/in"));
    QString reason;
    if (!FileWriter::copy(source, input, &reason)) {
        if (error)
            *error = reason;
        return QString();
    }
    RunResult r;
    const QString produced = soffice(input, folder, folder + QStringLiteral("/out"),
                                     {QStringLiteral("--convert-to"), QStringLiteral("xlsx:Calc MS Excel 2007 XML")},
                                     programFolder, timeoutMs, &r);
    // Only the copy goes, whether or not the conversion worked; the profile and the result stay in
    // folder, so the returned path is valid until the caller removes it.
    QFile::remove(input);
    if (produced.isEmpty() && error)
        *error = !r.started || r.timedOut || r.exitCode != 0
            ? failure(QStringLiteral("LibreOffice"), r, toolPath(Tool::Soffice, programFolder))
            : QStringLiteral("Program LibreOffice nie odczytał tego pliku.");
    return produced;
}

} // namespace Converters
