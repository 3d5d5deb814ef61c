/*
 * Runs two benchmark programs in turn, reads the figures from what they print and sets them side
 * by side. Main finds the other program and the run count; RunBoth starts the processes, has Parse
 * turn each output into Figures and keeps one list for each build. Entry i of both lists comes
 * from the same round, and Compare relies on that for its ratios, so a failed run stays in its
 * list without measures instead of being dropped. Table only formats what Compare returns. A
 * median or ratio of -1 means there is none.
 */
#include "BenchCompare.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace BenchCompare {

namespace {

// Takes its list by value because it sorts it. An even count gives the mean of the two middle
// values: 3, 1, 2, 10 gives 2.5. An empty list gives -1, which no real take can be, as Parse drops
// negative figures.
double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QList<double> takesOf(const Figures& run, const QString& name)
{
    for (const auto& [measure, takes] : run.measures)
        if (measure == name)
            return takes;
    return {};
}

// Pools the single takes of all runs, so a run that printed more takes weighs more in the median.
// The ratios in Compare use each run's own median instead.
QList<double> allTakes(const QList<Figures>& runs, const QString& name)
{
    QList<double> out;
    for (const Figures& run : runs)
        out << takesOf(run, name);
    return out;
}

// Keeps the order of first appearance, which sets the order of the rows in the table.
QStringList namesIn(const QList<Figures>& runs)
{
    QStringList names;
    for (const Figures& run : runs)
        for (const auto& measure : run.measures)
            if (!names.contains(measure.first))
                names << measure.first;
    return names;
}

// More than one entry means that runs of the same build worked on different data. Failed runs are
// left out, since their dossier line proves nothing about compared figures.
QSet<QString> dossiersOf(const QList<Figures>& runs)
{
    QSet<QString> out;
    for (const Figures& run : runs)
        if (run.ok && !run.dossier.isEmpty())
            out << run.dossier;
    return out;
}

int okRuns(const QList<Figures>& runs)
{
    return int(std::count_if(runs.begin(), runs.end(), [](const Figures& r) { return r.ok; }));
}

// Flushed at once, so that progress on stderr and text on stdout appear in the order they were
// written even when the output is buffered.
void print(FILE* out, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), out);
    std::fflush(out);
}

} // namespace

Figures Parse(const QString& output)
{
    // The name is matched lazily up to the first number that is followed by " ms", so digits
    // inside a name survive: "profile report 3  12.5 ms" gives the name "profile report 3" and the
    // take 12.5.
    static const QRegularExpression take(QStringLiteral(R"(^\s*(.*?)\s+(-?\d+(?:\.\d+)?) ms\b)"));
    Figures f;
    for (const QString& line : output.split(u'\n')) {
        if (line.startsWith(QLatin1String(DossierPrefix))) {
            f.dossier = line.mid(int(qstrlen(DossierPrefix))).trimmed();
            continue;
        }
        // The verdict repeats measures printed above.
        if (line.startsWith(QLatin1String("missed:")))
            continue;
        const QRegularExpressionMatch m = take.match(line);
        // An indented figure without a name does match, with an empty name, and is skipped here.
        if (!m.hasMatch() || m.captured(1).isEmpty())
            continue;
        const double ms = m.captured(2).toDouble();
        auto it = std::find_if(f.measures.begin(), f.measures.end(),
                               [&](const auto& measure) { return measure.first == m.captured(1); });
        // The entry is made before the sign of the figure is looked at, so a measure that failed
        // is known by name but has no takes. The iterator is fetched anew because append may move
        // the list's storage.
        if (it == f.measures.end()) {
            f.measures.append({m.captured(1), {}});
            it = f.measures.end() - 1;
        }
        // A measure that could not be taken prints a negative figure.
        if (ms >= 0)
            it->second << ms;
    }
    return f;
}

QList<Row> Compare(const QList<Figures>& mine, const QList<Figures>& other)
{
    QList<Row> rows;
    for (const QString& name : namesIn(mine)) {
        Row r;
        r.name = name;
        r.mine = median(allTakes(mine, name));
        r.other = median(allTakes(other, name));
        // A median of -1 on either side means there is nothing to compare; RunBoth names such
        // measures below the table.
        if (r.mine < 0 || r.other < 0)
            continue;
        // Runs i of the two builds were taken one right after the other.
        QList<double> ratios;
        // A failed run has no measures, so its median is -1 and the pair is skipped without
        // shifting later pairs. The other build's figure must be above zero because it divides.
        // Run medians 10 and 12 against 10 and 10 give ratios 1.0 and 1.2, shown as 1.10 with the
        // range 1.00-1.20.
        for (qsizetype i = 0; i < std::min(mine.size(), other.size()); ++i) {
            const double a = median(takesOf(mine[i], name)), b = median(takesOf(other[i], name));
            if (a >= 0 && b > 0)
                ratios << a / b;
        }
        // Both builds can have takes and still share no good pair, for example when each failed in
        // a different round. The row then keeps its ratio of -1, which Table prints as a dash.
        if (!ratios.isEmpty()) {
            r.ratio = median(ratios);
            r.lowest = *std::min_element(ratios.begin(), ratios.end());
            r.highest = *std::max_element(ratios.begin(), ratios.end());
        }
        rows << r;
    }
    return rows;
}

QString Table(const QList<Row>& rows)
{
    // Names are taken as printed: pieces joined, not formatted.
    const auto figure = [](double v, int width) { return QString::number(v, 'f', 1).rightJustified(width); };
    // The first column is 46 characters wide; a longer name is not cut but pushes the rest of its
    // row to the right.
    QString out = QStringLiteral("measure (medians)").leftJustified(46) + QStringLiteral("   this build  other build")
                  + QStringLiteral("  this/other  run by run\n");
    for (const Row& r : rows) {
        out += r.name.leftJustified(46) + figure(r.mine, 10) + QStringLiteral(" ms") + figure(r.other, 10)
               + QStringLiteral(" ms");
        if (r.ratio < 0)
            out += QStringLiteral("           -\n");
        else
            out += QString::number(r.ratio, 'f', 2).rightJustified(12) + QStringLiteral("  ")
                   + QString::number(r.lowest, 'f', 2) + u'-' + QString::number(r.highest, 'f', 2) + u'\n';
    }
    return out;
}

int RunBoth(const QString& thisProgram, const QString& otherProgram, int runs, const QStringList& args, FILE* out)
{
    print(out, QStringLiteral("this build:  %1\nother build: %2\n%3 runs of each, alternating: tarvisto-bench %4\n")
                   .arg(thisProgram, otherProgram)
                   .arg(runs)
                   .arg(args.join(u' ')));
    QList<Figures> mine, other;
    for (int i = 0; i < runs; ++i) {
        // This build first in odd runs, the other first in even ones: a
        // machine growing busier or quieter weighs on both alike.
        const bool mineFirst = i % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isMine = (turn == 0) == mineFirst;
            QProcess p;
            // A benchmark that tries to read input meets the end of the file at once instead of
            // waiting for a keyboard.
            p.setStandardInputFile(QProcess::nullDevice());
            QElapsedTimer t;
            t.start();
            p.start(isMine ? thisProgram : otherProgram, args);
            // The -1 means no time limit, here and for the finish, as a benchmark may run for
            // long. A program that cannot be started returns false.
            const bool started = p.waitForStarted(-1);
            if (started)
                p.waitForFinished(-1);
            Figures f = Parse(QString::fromLocal8Bit(p.readAllStandardOutput()));
            // A clean exit is not enough: a run that printed no measure counts as failed too.
            f.ok = started && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && !f.measures.isEmpty();
            QString note = QStringLiteral("run %1/%2, %3: %4 s")
                               .arg(i + 1)
                               .arg(runs)
                               .arg(isMine ? QStringLiteral("this build") : QStringLiteral("other build"))
                               .arg(t.elapsed() / 1000.0, 0, 'f', 0);
            if (!f.ok) {
                // Figures of a run that failed are not compared.
                f.measures.clear();
                const QStringList said = QString::fromLocal8Bit(p.readAllStandardError()).trimmed().split(u'\n');
                note += QStringLiteral(", failed (%1): %2")
                            .arg(started ? QStringLiteral("exit code %1").arg(p.exitCode()) : p.errorString(),
                                 said.isEmpty() ? QString() : said.last());
            }
            // Progress goes to stderr, so out holds only the comparison and can be redirected.
            print(stderr, note + u'\n');
            (isMine ? mine : other) << f;
        }
    }

    // The dossier: both builds generate it with the same sizes; each says
    // what it holds, and the figures compare alike only where that agrees.
    const QSet<QString> ours = dossiersOf(mine), theirs = dossiersOf(other);
    // This case comes first because an empty set would otherwise be taken for agreement with any
    // dossier of this build.
    if (theirs.isEmpty() && okRuns(other) > 0)
        print(out, QStringLiteral("the other build's benchmark does not say what its dossier holds (it is older "
                                  "than this comparison): both generated their own, which is the same only if the "
                                  "generator did not change between the builds\n"));
    else if (ours.size() > 1 || theirs.size() > 1 || (!theirs.isEmpty() && ours != theirs))
        print(out, QStringLiteral("the dossiers differ, the figures compare different data:\n  this build:  %1\n"
                                  "  other build: %2\n")
                       .arg(QStringList(ours.values()).join(QStringLiteral(" / ")),
                            QStringList(theirs.values()).join(QStringLiteral(" / "))));
    else if (!ours.isEmpty())
        print(out, QStringLiteral("the same dossier in every run: %1\n").arg(*ours.begin()));

    const QList<Row> rows = Compare(mine, other);
    print(out, Table(rows));
    QStringList onlyMine, onlyOther;
    for (const QString& name : namesIn(mine))
        if (std::none_of(rows.begin(), rows.end(), [&](const Row& r) { return r.name == name; }))
            onlyMine << name;
    for (const QString& name : namesIn(other))
        if (std::none_of(rows.begin(), rows.end(), [&](const Row& r) { return r.name == name; }))
            onlyOther << name;
    if (!onlyMine.isEmpty())
        print(out, QStringLiteral("only this build measured: %1\n").arg(onlyMine.join(QStringLiteral("; "))));
    if (!onlyOther.isEmpty())
        print(out, QStringLiteral("only the other build measured: %1\n").arg(onlyOther.join(QStringLiteral("; "))));
    // Checked after the table is printed, so whatever was measured is still shown. If both builds
    // failed, the message names this one.
    if (okRuns(mine) == 0 || okRuns(other) == 0) {
        print(out, QStringLiteral("no figures from %1\n")
                       .arg(okRuns(mine) == 0 ? QStringLiteral("this build") : QStringLiteral("the other build")));
        return 1;
    }
    return 0;
}

int Main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: tarvisto-bench compare OTHER_BUILD_DIR [runs [benchmark arguments...]]\n");
        return 2;
    }
    // A build folder, or the other benchmark program itself.
    QString other = QString::fromLocal8Bit(argv[2]);
    if (QFileInfo(other).isDir())
        other += QStringLiteral("/bin/tarvisto-bench");
    if (!QFileInfo(other).isExecutable()) {
        std::fprintf(stderr, "no benchmark program at %s\n", qPrintable(other));
        return 2;
    }
    // atoi gives 0 for text that is not a number, and the lower bound turns that into one run.
    // Without the argument there are three.
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 3;
    QStringList args;
    for (int a = 4; a < argc; ++a)
        args << QString::fromLocal8Bit(argv[a]);
    if (args.isEmpty())
        args << QStringLiteral("1");
    // Both programs are started by absolute path and with the same arguments, which begin after
    // the run count; the word "compare" is not passed on.
    return RunBoth(QCoreApplication::applicationFilePath(), QFileInfo(other).absoluteFilePath(), runs, args, stdout);
}

} // namespace BenchCompare
