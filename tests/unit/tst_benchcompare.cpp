// The benchmark's comparison of two builds: what it reads from a run, the
// order it runs the two builds in, and what it says when the other build's
// benchmark is older or fails. The builds are stood in for by small scripts.
#include "TestMain.h"

#include "BenchCompare.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

class TstBenchCompare : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // A benchmark that logs its name and prints the report's figure
    // base + step × (its run's number), a page's figure and, when given,
    // its dossier line; exits with exitCode.
    QString fakeBench(const QString& name, int base, int step, const QString& dossier, int exitCode = 0)
    {
        const QString program = path(name);
        QFile f(program);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        QString script = QStringLiteral("#!/bin/sh\necho %1 >> '%2'\nn=$(grep -c %1 '%2')\n")
                             .arg(name, path(QStringLiteral("order.log")));
        script += QStringLiteral("echo \"first start (schema built by updater)      1500.0 ms\"\n");
        if (!dossier.isEmpty())
            script += QStringLiteral("echo 'dossier: %1'\n").arg(dossier);
        script += QStringLiteral("echo \"\\\"Generuj raport\\\", all chapters    $((%1 + %2 * n)).0 ms   "
                                 "(target < 7000 ms; 5821 pages)\"\n")
                      .arg(base)
                      .arg(step);
        script += QStringLiteral("echo '  page of node kind  18                      12.5 ms'\n");
        script += QStringLiteral("echo 'missed: page of node kind 18 99 ms (target 50 ms)'\nexit %1\n").arg(exitCode);
        f.write(script.toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return program;
    }

    // Runs the comparison; its printed text.
    QString compare(const QString& mine, const QString& other, int runs, int* exitCode)
    {
        QFile::remove(path(QStringLiteral("order.log")));
        const QString outPath = path(QStringLiteral("out.txt"));
        FILE* out = std::fopen(QFile::encodeName(outPath).constData(), "w");
        *exitCode = BenchCompare::RunBoth(mine, other, runs, {QStringLiteral("1")}, out);
        std::fclose(out);
        QFile f(outPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

    QStringList order() const
    {
        QFile f(path(QStringLiteral("order.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                           : QStringList();
    }

    // The line of the table that names the measure.
    static QString rowOf(const QString& text, const QString& measure)
    {
        for (const QString& line : text.split(u'\n'))
            if (line.startsWith(measure))
                return line.simplified();
        return {};
    }

private slots:
    // Every take of a run is read; the verdict's lines do not count again,
    // a figure that could not be taken counts for none.
    void readsTheFiguresOfARun()
    {
        const BenchCompare::Figures f = BenchCompare::Parse(QStringLiteral(
            "first start (schema built by updater)      1500.0 ms\n"
            "dossier: POSTEPOWANIA 2, OCENY_RYZYKA 5200\n"
            "report 0: 6100.5 ms\n"
            "report 0: 5900.0 ms\n"
            "  page of node kind  18                      12.5 ms\n"
            "delete question, employee                     -1.0 ms   (target < 50 ms)\n"
            "messages shown while measuring: 0\n"
            "missed: page of node kind 18 99 ms (target 50 ms)\n"));
        QCOMPARE(f.dossier, QStringLiteral("POSTEPOWANIA 2, OCENY_RYZYKA 5200"));
        QCOMPARE(f.measures.size(), 4);
        QCOMPARE(f.measures[0].first, QStringLiteral("first start (schema built by updater)"));
        QCOMPARE(f.measures[1].first, QStringLiteral("report 0:"));
        QCOMPARE(f.measures[1].second, (QList<double>{6100.5, 5900.0}));
        QCOMPARE(f.measures[2].first, QStringLiteral("page of node kind  18"));
        QCOMPARE(f.measures[2].second, QList<double>{12.5});
        QCOMPARE(f.measures[3].second, QList<double>{});
    }

    // The builds take turns, the one that ran second running first next
    // time; each measure's ratio is the median of the runs' ratios, with
    // their range.
    void alternatesAndGivesEachRatioWithItsSpread()
    {
        const QString dossier = QStringLiteral("POSTEPOWANIA 2, OCENY_RYZYKA 5200");
        const QString mine = fakeBench(QStringLiteral("mine"), 5900, 100, dossier);
        const QString other = fakeBench(QStringLiteral("other"), 9000, 0, dossier);
        int exitCode = -1;
        const QString text = compare(mine, other, 3, &exitCode);
        QCOMPARE(exitCode, 0);
        QCOMPARE(order(), (QStringList{"mine", "other", "other", "mine", "mine", "other"}));
        QVERIFY2(text.contains(QStringLiteral("the same dossier in every run: ") + dossier), qPrintable(text));
        // 6000, 6100 and 6200 against 9000 each.
        QCOMPARE(rowOf(text, QStringLiteral("\"Generuj raport\"")),
                 QStringLiteral("\"Generuj raport\", all chapters 6100.0 ms 9000.0 ms 0.68 0.67-0.69"));
        QCOMPARE(rowOf(text, QStringLiteral("page of node kind")),
                 QStringLiteral("page of node kind 18 12.5 ms 12.5 ms 1.00 1.00-1.00"));
        QVERIFY2(!text.contains(QStringLiteral("missed")), qPrintable(text));
    }

    // An older benchmark that does not describe its dossier is compared all
    // the same, and the comparison says what that leaves unchecked; one
    // that describes another dossier is named as such.
    void saysWhenTheDossiersCannotBeShownAlike_data()
    {
        QTest::addColumn<QString>("otherDossier");
        QTest::addColumn<QString>("said");
        QTest::newRow("older benchmark") << QString() << "does not say what its dossier holds";
        QTest::newRow("another dossier") << "POSTEPOWANIA 2, OCENY_RYZYKA 4000"
                                         << "the dossiers differ, the figures compare different data";
    }
    void saysWhenTheDossiersCannotBeShownAlike()
    {
        QFETCH(QString, otherDossier);
        QFETCH(QString, said);
        const QString mine = fakeBench(QStringLiteral("mine"), 5900, 100, QStringLiteral("POSTEPOWANIA 2, OCENY_RYZYKA 5200"));
        const QString other = fakeBench(QStringLiteral("other"), 9000, 0, otherDossier);
        int exitCode = -1;
        const QString text = compare(mine, other, 2, &exitCode);
        QCOMPARE(exitCode, 0);
        QVERIFY2(text.contains(said), qPrintable(text));
        QVERIFY2(!rowOf(text, QStringLiteral("\"Generuj raport\"")).isEmpty(), qPrintable(text));
    }

    // A build whose benchmark fails gives no figures: the comparison says
    // so and fails, rather than print ratios of nothing.
    void failsWhenABuildGivesNoFigures()
    {
        const QString dossier = QStringLiteral("POSTEPOWANIA 2");
        const QString mine = fakeBench(QStringLiteral("mine"), 5900, 100, dossier);
        const QString other = fakeBench(QStringLiteral("other"), 9000, 0, dossier, 1);
        int exitCode = -1;
        const QString text = compare(mine, other, 1, &exitCode);
        QCOMPARE(exitCode, 1);
        QVERIFY2(text.contains(QStringLiteral("no figures from the other build")), qPrintable(text));
        QVERIFY2(rowOf(text, QStringLiteral("\"Generuj raport\"")).isEmpty(), qPrintable(text));
    }
};

TV_TEST_MAIN(TstBenchCompare)
#include "tst_benchcompare.moc"
