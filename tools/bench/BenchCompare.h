// Compares this build's benchmark with another build's: both run on the
// same machine in one sitting, alternating run by run, so that the load of
// the machine falls on both alike.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <utility>

namespace BenchCompare {

// The figures of one run: each measure's takes in the order printed (a
// measure printed more than once, as "profile report 3" prints its takes,
// has several), and the line that says what the generated dossier holds
// (empty from a benchmark that does not print it).
struct Figures {
    QList<std::pair<QString, QList<double>>> measures;
    QString dossier;
    bool ok = false; // the program ended well and printed a measure
};

// Reads a benchmark's standard output: every line "name  123.4 ms …" is a
// take of measure "name"; the line "dossier: …" describes the dossier.
Figures Parse(const QString& output);

// The text of the dossier line the benchmark prints.
constexpr const char* DossierPrefix = "dossier: ";

// One measure compared: the median of each build's takes, and the ratio
// this/other of each pair of runs taken one after the other (the runs'
// medians), of which the median and the range are given.
struct Row {
    QString name;
    double mine = -1, other = -1;
    double ratio = -1, lowest = -1, highest = -1;
};

// The measures both builds gave, in the order this build printed them.
QList<Row> Compare(const QList<Figures>& mine, const QList<Figures>& other);

// The table printed at the end.
QString Table(const QList<Row>& rows);

// Runs thisProgram and otherProgram runs times each with arguments args,
// alternating (this, other; other, this; …), and prints the comparison to
// out. Returns the exit code: 0 when both builds gave figures.
int RunBoth(const QString& thisProgram, const QString& otherProgram, int runs, const QStringList& args, FILE* out);

// "tarvisto-bench compare OTHER_BUILD_DIR [runs] [benchmark arguments…]"
// (argv[1] is "compare").
int Main(int argc, char** argv);

} // namespace BenchCompare
