// The survey questions that come with the database: every kind and version
// against the standards its questions are tagged with, the summaries that
// mirror their individual kinds, the catalogue as a whole, what the main
// window copies into a new survey, and what an older database keeps.
//
// The table has no column for the standard of a question: the tags are read
// from the calls that write the questions in the update script
// (Q(who, unit type, standard, version, question)), and the test rebuilds
// from them, with its own table of the 23 kinds, what each kind must hold.
#include "DbFixture.h"
#include "QuestionWording.h"
#include "TestMain.h"

#include "db/DbQuery.h"
#include "text/TextFit.h"
#include "uAppDM.h"
#include "uHelper.h"
#include "SurveyKinds.h"
#include "ufrMain.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <memory>

namespace {

// The update that writes the questions last, as the scripts folder names it.
const QString kScriptFile = QStringLiteral("3.8/0110_ankiety_szablony_pytania.sql");
const QString kScript = QStringLiteral(TV_SCRIPTS_DIR "/") + kScriptFile;

// A question that every answer confirms, written by an earlier update.
const QString kSelfReferential =
    QStringLiteral("Czy zna Pan/Pani cel samooceny kontroli zarządczej i wypełnia ankietę zgodnie z własną oceną?");

QSet<QString> textSet(const QString& sql)
{
    const QStringList all = JoinedRows(sql);
    return QSet<QString>(all.begin(), all.end());
}

int number(const QString& sql)
{
    return QueryRows(sql).value(0).value(0).toInt();
}

// A survey kind: STATUS, unit type, role (K manager, P employee) and the
// cells it serves (M subject-matter, A administration, '-' any); a summary
// names its individual kind.
struct Kind {
    int status;
    int unitType;
    char role;
    char cell;
    int summaryOf;
};

const QList<Kind>& kinds()
{
    static const QList<Kind> all = {
        {1, 3, 'K', '-', 0},   {2, 3, 'P', 'A', 0},   {3, 3, 'P', 'M', 0},   {4, 3, 'P', 'A', 2},
        {5, 3, 'P', 'M', 3},   {6, 1, 'K', '-', 0},   {7, 1, 'P', '-', 0},   {8, 1, 'P', '-', 7},
        {9, 4, 'K', '-', 0},   {10, 4, 'P', 'A', 0},  {11, 4, 'P', 'M', 0},  {12, 4, 'P', 'A', 10},
        {13, 4, 'P', 'M', 11}, {14, 5, 'K', '-', 15}, {15, 5, 'K', '-', 0},  {16, 2, 'K', '-', 0},
        {17, 2, 'P', '-', 0},  {18, 2, 'P', '-', 17}, {19, 6, 'P', 'A', 0},  {20, 6, 'K', '-', 0},
        {21, 6, 'P', 'M', 0},  {22, 6, 'P', 'A', 19}, {23, 6, 'P', 'M', 21},
    };
    return all;
}

Kind kindOf(int status)
{
    for (const Kind& k : kinds())
        if (k.status == status)
            return k;
    return {};
}

struct Tag {
    char who;
    int unitType;
    int standard;
    int fromVersion;
    QString text;
};

// The questions as the script writes them, in the order written.
QList<Tag> scriptTags()
{
    QFile f(kScript);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression call(
        QStringLiteral("EXECUTE PROCEDURE Q\\('([KPMA])', (\\d), (\\d+), ([01]), '([^']*)'\\);"));
    QList<Tag> out;
    auto it = call.globalMatch(QString::fromUtf8(f.readAll()));
    while (it.hasNext()) {
        const auto m = it.next();
        out << Tag{m.captured(1).at(0).toLatin1(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                   m.captured(5)};
    }
    return out;
}

bool concerns(const Tag& t, const Kind& k)
{
    if (t.unitType != 0 && t.unitType != k.unitType)
        return false;
    if (k.role == 'K')
        return t.who == 'K';
    return t.who == 'P' || t.who == k.cell;
}

// The later updates that reword a question of one kind and may add one
// right after it, as they call their procedure, or reword it in several
// kinds at once by a plain update, in the order they run.
const QStringList kRewordingFiles = {QStringLiteral("3.8/0300_listy_ankiety_maloletni.sql"),
                                     QStringLiteral("3.8/0382_ankiety_pytania_warunkowe.sql")};

struct Rewording {
    int status;
    QString before;
    QString after;
    QString next; // empty: none added
};

QList<Rewording> rewordings()
{
    static const QRegularExpression call(QStringLiteral(
        "EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY\\((\\d+), '([^']*)', '([^']*)', (?:NULL|'([^']*)')\\);|"
        "UPDATE ANKIETY_SZABLONY SET PYTANIE = '([^']*)'\\s+WHERE STATUS IN \\(([\\d, ]+)\\) AND PYTANIE = '([^']*)';"));
    QList<Rewording> out;
    for (const QString& file : kRewordingFiles) {
        QFile f(QStringLiteral(TV_SCRIPTS_DIR "/") + file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        auto it = call.globalMatch(QString::fromUtf8(f.readAll()));
        while (it.hasNext()) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                out << Rewording{m.captured(1).toInt(), m.captured(2), m.captured(3), m.captured(4)};
                continue;
            }
            for (const QString& status : m.captured(6).split(u',', Qt::SkipEmptyParts))
                out << Rewording{status.trimmed().toInt(), m.captured(7), m.captured(5), QString()};
        }
    }
    return out;
}

// What a kind must hold in a version: the questions of the individual kind
// by standard, in the order written, as the later update rewords them for
// the kind itself, numbered from 1.
QStringList expected(const Kind& k, int ver, int status = 0)
{
    QList<Tag> tags;
    for (const Tag& t : scriptTags())
        if (concerns(t, k) && t.fromVersion <= ver)
            tags << t;
    std::stable_sort(tags.begin(), tags.end(), [](const Tag& a, const Tag& b) { return a.standard < b.standard; });
    QStringList texts;
    for (const Tag& t : tags)
        texts << t.text;
    for (const Rewording& r : rewordings()) {
        if (r.status != (status ? status : k.status))
            continue;
        const qsizetype i = texts.indexOf(r.before);
        if (i < 0)
            continue;
        texts[i] = r.after;
        if (!r.next.isEmpty() && !texts.contains(r.next))
            texts.insert(i + 1, r.next);
    }
    QStringList out;
    for (int i = 0; i < texts.size(); ++i)
        out << QStringLiteral("%1|%2").arg(i + 1).arg(texts[i]);
    return out;
}

char areaOf(int standard)
{
    return standard <= 4 ? 'A' : standard <= 9 ? 'B' : standard <= 15 ? 'C' : standard <= 18 ? 'D' : 'E';
}

QString templatesOf(int status, int ver)
{
    return QStringLiteral("SELECT NUMER, PYTANIE FROM ANKIETY_SZABLONY WHERE STATUS = %1 AND VER = %2 ORDER BY NUMER")
        .arg(status)
        .arg(ver);
}

} // namespace

class TstSurveyTemplates : public QObject, protected DbFixture {
    Q_OBJECT

    // Texts of the kinds that pass the filter, over both versions.
    QSet<QString> textsOf(const std::function<bool(const Kind&)>& which)
    {
        QSet<QString> out;
        for (const Kind& k : kinds())
            if (which(k))
                out |= textSet(QStringLiteral("SELECT PYTANIE FROM ANKIETY_SZABLONY WHERE STATUS = %1").arg(k.status));
        return out;
    }

private slots:
    void initTestCase() { TfrMain::SetSurveyStatusRule(SurveyKinds::StatusFor); }
    void init() { QVERIFY(setUp(ProgramFolder::FullDatabase)); }
    void cleanup() { tearDown(); }

    void scriptTagsEveryQuestionOnce()
    {
        const QList<Tag> tags = scriptTags();
        QVERIFY(tags.size() >= 200);
        QSet<QString> texts;
        for (const Tag& t : tags) {
            QVERIFY2(t.standard >= 1 && t.standard <= 22, qPrintable(t.text));
            QVERIFY2(t.unitType >= 0 && t.unitType <= 6, qPrintable(t.text));
            texts << t.text;
        }
        QCOMPARE(texts.size(), tags.size());
        // Every question of the database is one of the tagged ones, as the
        // later update rewords it for some kinds.
        QVERIFY(rewordings().size() >= 10);
        QSet<QString> shipped;
        for (const Kind& k : kinds())
            for (int ver : {0, 1})
                for (const QString& row : expected(k.summaryOf ? kindOf(k.summaryOf) : k, ver, k.status))
                    shipped << row.section(u'|', 1);
        QCOMPARE(textSet(QStringLiteral("SELECT PYTANIE FROM ANKIETY_SZABLONY")), shipped);
    }

    // Each kind and version: exactly the questions its role, unit type and
    // cells call for, numbered 1..n by standard, enough of them, every area
    // in the basic version and every standard in the extended one.
    void kindAndVersion_data()
    {
        QTest::addColumn<int>("status");
        for (const Kind& k : kinds())
            QTest::newRow(qPrintable(QString::number(k.status))) << k.status;
    }
    void kindAndVersion()
    {
        QFETCH(int, status);
        const Kind kind = kindOf(status);
        const Kind source = kind.summaryOf ? kindOf(kind.summaryOf) : kind;
        QHash<QString, int> standardOf;
        for (const Tag& t : scriptTags())
            standardOf.insert(t.text, t.standard);
        // A reworded question, and one added after it, stand where it stood.
        for (const Rewording& r : rewordings()) {
            standardOf.insert(r.after, standardOf.value(r.before));
            if (!r.next.isEmpty())
                standardOf.insert(r.next, standardOf.value(r.before));
        }

        QStringList basic;
        for (int ver : {0, 1}) {
            const QStringList got = JoinedRows(templatesOf(status, ver));
            QCOMPARE(got, expected(source, ver, status));
            QVERIFY(got.size() >= (ver == 0 ? 20 : 40));
            QCOMPARE(number(QStringLiteral("SELECT COUNT(*) FROM ANKIETY_SZABLONY WHERE STATUS = %1 AND VER = %2 "
                                           "AND FK_ASZ_RJD IS DISTINCT FROM %3")
                                .arg(status)
                                .arg(ver)
                                .arg(kind.unitType)),
                     0);
            QHash<char, int> perArea;
            QSet<int> standards;
            for (const QString& row : got) {
                const int s = standardOf.value(row.section(u'|', 1));
                ++perArea[areaOf(s)];
                standards << s;
            }
            if (ver == 0) {
                for (char area : {'A', 'B', 'C', 'D', 'E'})
                    QVERIFY2(perArea.value(area) >= 3, qPrintable(QStringLiteral("obszar %1").arg(area)));
                for (const QString& row : got)
                    basic << row.section(u'|', 1);
            } else {
                QCOMPARE(standards.size(), 22);
                // The extended version repeats the basic one.
                QStringList extended;
                for (const QString& row : got)
                    extended << row.section(u'|', 1);
                for (const QString& text : basic)
                    QVERIFY2(extended.contains(text), qPrintable(text));
            }
        }
    }

    // A summary matches the answers of its individual surveys by version and
    // number: it carries exactly their questions.
    void summaryMirrorsItsKind_data()
    {
        QTest::addColumn<int>("summary");
        QTest::addColumn<int>("individual");
        const QList<QPair<int, int>> pairs = {{18, 17}, {8, 7},   {5, 3},   {4, 2},  {13, 11},
                                              {12, 10}, {23, 21}, {22, 19}, {14, 15}};
        for (const auto& p : pairs)
            QTest::newRow(qPrintable(QStringLiteral("%1=%2").arg(p.first).arg(p.second))) << p.first << p.second;
    }
    void summaryMirrorsItsKind()
    {
        QFETCH(int, summary);
        QFETCH(int, individual);
        const QString sql = QStringLiteral("SELECT VER, NUMER, PYTANIE FROM ANKIETY_SZABLONY WHERE STATUS = %1 "
                                           "ORDER BY VER, NUMER");
        const QStringList mine = JoinedRows(sql.arg(summary));
        QVERIFY(mine.size() >= 60);
        QCOMPARE(mine, JoinedRows(sql.arg(individual)));
    }

    void catalogueAsAWhole()
    {
        const QStringList all = JoinedRows(QStringLiteral("SELECT DISTINCT PYTANIE FROM ANKIETY_SZABLONY"));
        QVERIFY2(all.size() >= 200, qPrintable(QString::number(all.size())));
        for (const QString& text : all) {
            QVERIFY2(QuestionWording::IsYesNo(text), qPrintable(text));
            QVERIFY2(!text.contains(u'\'') && !text.contains(QLatin1String("  ")) && text == text.trimmed(),
                     qPrintable(text));
            QVERIFY2(TextFit::Problem(text, 1000).isEmpty(), qPrintable(text));
        }
        QCOMPARE(number(QStringLiteral("SELECT COUNT(*) FROM ANKIETY_SZABLONY WHERE STATUS NOT BETWEEN 1 AND 23 "
                                       "OR VER NOT IN (0, 1) OR VER IS NULL OR NUMER IS NULL")),
                 0);
        // The starter questions are gone.
        QCOMPARE(number(QStringLiteral("SELECT COUNT(*) FROM ANKIETY_SZABLONY WHERE PYTANIE = "
                                       "'Czy ma Pan/Pani dostęp do informacji potrzebnych do wykonywania zadań?'")),
                 0);
    }

    // No survey asks the same thing twice: in one kind and version each text
    // stands once, and at most one question asks about each of the things
    // that surveys used to ask twice in other words.
    void noSurveyAsksTwice_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("the same text") << QString();
        QTest::newRow("dostęp do przepisów") << QStringLiteral("dostęp[^?]*przepis");
        QTest::newRow("własne konto lub hasło") << QStringLiteral("własn\\S* kont|indywidualn\\S* (hasł|kont)");
        QTest::newRow("informacje na czas") << QStringLiteral("na czas informacj|informacj[^?]*na czas");
        QTest::newRow("spisane procedury") << QStringLiteral("procedur[^?]*spisan");
        QTest::newRow("zasady ewakuacji") << QStringLiteral("zasad\\S* ewakuacji");
        QTest::newRow("oświadczenie o stanie kontroli przekazywane")
            << QStringLiteral("przekazuje[^?]*oświadczeni");
    }
    void noSurveyAsksTwice()
    {
        QFETCH(QString, pattern);
        const QRegularExpression topic(pattern, QRegularExpression::CaseInsensitiveOption);
        int asked = 0;
        for (const QVariantList& kv : QueryRows(QStringLiteral("SELECT DISTINCT STATUS, VER FROM ANKIETY_SZABLONY"))) {
            const QString where = QStringLiteral("kind %1, version %2").arg(kv.value(0).toInt()).arg(kv.value(1).toInt());
            const QStringList texts = JoinedRows(QStringLiteral("SELECT PYTANIE FROM ANKIETY_SZABLONY "
                                                                "WHERE STATUS = %1 AND VER = %2")
                                                     .arg(kv.value(0).toInt())
                                                     .arg(kv.value(1).toInt()));
            if (pattern.isEmpty()) {
                QVERIFY2(QSet<QString>(texts.begin(), texts.end()).size() == texts.size(), qPrintable(where));
                continue;
            }
            const QStringList same = texts.filter(topic);
            QVERIFY2(same.size() <= 1, qPrintable(where + ": " + same.join(" / ")));
            asked += int(same.size());
        }
        QVERIFY(pattern.isEmpty() || asked > 0);
    }

    // Spending, commitments and budget reports are asked of the managers,
    // who answer for them, not of employees who may never deal with them.
    void financeIsAskedOfManagers_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("zaciąganie zobowiązań") << QStringLiteral("zaciąg\\S* zobowiąz|zobowiąz\\S*[^?]*zaciąg");
        QTest::newRow("sprawozdania budżetowe") << QStringLiteral("sprawozda\\S* budżetow");
    }
    void financeIsAskedOfManagers()
    {
        QFETCH(QString, pattern);
        const QRegularExpression topic(pattern, QRegularExpression::CaseInsensitiveOption);
        const QSet<QString> managers = textsOf([](const Kind& k) { return k.role == 'K'; });
        const QSet<QString> employees = textsOf([](const Kind& k) { return k.role == 'P'; });
        QVERIFY(!QStringList(managers.begin(), managers.end()).filter(topic).isEmpty());
        QCOMPARE(QStringList(employees.begin(), employees.end()).filter(topic), QStringList());
    }

    // A person is asked about a task of his own only where it is his: the
    // questions on tasks that not every employee has say so first. The
    // employees of a culture institution are asked about grants, takings and
    // the grant's settlement, those of a budgetary establishment about the
    // services it charges for, those of a budgetary unit about revenues and
    // the public finance act, those of a health-care unit about the Fund.
    void tasksOfSomeEmployeesAreConditional_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("dotacje celowe i granty") << QStringLiteral("dotacji celowych");
        QTest::newRow("wpływy ze sprzedaży biletów") << QStringLiteral("wpływ\\S* ze sprzedaży biletów");
        QTest::newRow("rozliczenie dotacji") << QStringLiteral("rozliczeni\\S* dotacji");
        QTest::newRow("usługi do faktury") << QStringLiteral("wystawienie faktury");
        QTest::newRow("dochody") << QStringLiteral("dochodów jednostki");
        QTest::newRow("ustawa o finansach publicznych") << QStringLiteral("ustawy o finansach publicznych");
        QTest::newRow("Narodowy Fundusz Zdrowia") << QStringLiteral("Narodow\\S* Fundusz\\S* Zdrowia");
    }
    void tasksOfSomeEmployeesAreConditional()
    {
        QFETCH(QString, pattern);
        const QRegularExpression task(pattern, QRegularExpression::CaseInsensitiveOption);
        const QSet<QString> employees = textsOf([](const Kind& k) { return k.role == 'P'; });
        const QStringList asked = QStringList(employees.begin(), employees.end()).filter(task);
        QVERIFY(!asked.isEmpty());
        for (const QString& text : asked)
            QVERIFY2(QuestionWording::IsConditional(text), qPrintable(text));
    }

    // The managers of a local government's organisational units name its
    // executive one way, as art. 69 of the public finance act does, wherever
    // they pass something to it; the costs of an establishment's cell are not
    // asked about as covered by its revenues, which the law makes so.
    void localGovernmentExecutiveNamedOneWay()
    {
        const QString executive = QStringLiteral("wójtowi (burmistrzowi, prezydentowi miasta), staroście albo marszałkowi "
                                                 "województwa");
        static const QRegularExpression passed(QStringLiteral("(przekazuje|zgłasza) Pan/Pani"));
        int named = 0;
        for (int status : {14, 15}) {
            for (const QString& text :
                 JoinedRows(QStringLiteral("SELECT PYTANIE FROM ANKIETY_SZABLONY WHERE STATUS = %1").arg(status))) {
                if (!passed.match(text).hasMatch())
                    continue;
                ++named;
                QVERIFY2(text.contains(QStringLiteral("Pan/Pani ") + executive), qPrintable(text));
            }
        }
        QVERIFY(named >= 6);
        QCOMPARE(number(QStringLiteral("SELECT COUNT(*) FROM ANKIETY_SZABLONY WHERE PYTANIE CONTAINING "
                                       "'pokrywane z przychodów zakładu'")),
                 0);
    }

    // The internal audit is asked about only where it is carried out, so that
    // the answers of a unit without it do not count against it.
    void internalAuditOnlyWhereCarriedOut()
    {
        static const QRegularExpression audit(QStringLiteral("audyt|audytor"), QRegularExpression::CaseInsensitiveOption);
        const QStringList asked =
            JoinedRows(QStringLiteral("SELECT DISTINCT PYTANIE FROM ANKIETY_SZABLONY")).filter(audit);
        QVERIFY(!asked.isEmpty());
        for (const QString& text : asked)
            QVERIFY2(QuestionWording::IsConditional(text), qPrintable(text));
    }

    // The evacuation drill is asked as the fire rules set it: at least once
    // in two years, apart from the yearly inspection of the buildings.
    void evacuationDrillFollowsTheFireRules()
    {
        static const QRegularExpression drill(QStringLiteral("warunków ewakuacji|próbn\\S* ewakuac"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QStringList asked =
            JoinedRows(QStringLiteral("SELECT DISTINCT PYTANIE FROM ANKIETY_SZABLONY")).filter(drill);
        QVERIFY(!asked.isEmpty());
        for (const QString& text : asked)
            QVERIFY2(text.contains(QStringLiteral("dwóch lat")) && !text.contains(QLatin1String("raz w roku")),
                     qPrintable(text));
    }

    // A question stands under the standard it belongs to.
    void questionStandsUnderItsStandard_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("standard");
        QTest::newRow("bezpieczeństwo i higiena pracy: kompetencje") << QStringLiteral("higieny pracy") << 2;
        QTest::newRow("ekspozycja zawodowa: ciągłość działalności") << QStringLiteral("ekspozycji zawodowej") << 12;
        QTest::newRow("statut szkoły: struktura organizacyjna") << QStringLiteral("statutu szkoły") << 3;
    }
    void questionStandsUnderItsStandard()
    {
        QFETCH(QString, words);
        QFETCH(int, standard);
        QStringList found;
        for (const Tag& t : scriptTags())
            if (t.text.contains(words))
                found << QStringLiteral("%1|%2").arg(t.standard).arg(t.text);
        QVERIFY(!found.isEmpty());
        for (const QString& f : found)
            QVERIFY2(f.section(u'|', 0, 0).toInt() == standard, qPrintable(f));
    }

    // Employees are asked about their own work, managers about running their
    // cell or unit: no question is put to both.
    void rolesAskDifferentQuestions()
    {
        const QSet<QString> managers = textsOf([](const Kind& k) { return k.role == 'K'; });
        const QSet<QString> employees = textsOf([](const Kind& k) { return k.role == 'P'; });
        QVERIFY2(managers.size() >= 20, qPrintable(QString::number(managers.size())));
        QVERIFY(employees.size() >= 20);
        QVERIFY(!managers.intersects(employees));
    }

    void unitTypeHasOwnQuestions_data()
    {
        QTest::addColumn<int>("unitType");
        for (int t = 1; t <= 6; ++t)
            QTest::newRow(qPrintable(QString::number(t))) << t;
    }
    void unitTypeHasOwnQuestions()
    {
        QFETCH(int, unitType);
        const QSet<QString> own = textsOf([&](const Kind& k) { return k.unitType == unitType; }) -
                                  textsOf([&](const Kind& k) { return k.unitType != unitType; });
        QVERIFY2(own.size() >= 8, qPrintable(QString::number(own.size())));
    }

    void subjectMatterAndAdministrationDiffer_data()
    {
        QTest::addColumn<int>("subjectMatter");
        QTest::addColumn<int>("administration");
        QTest::newRow("instytucja kultury") << 3 << 2;
        QTest::newRow("jednostka oświatowa") << 11 << 10;
        QTest::newRow("zakład opieki zdrowotnej") << 21 << 19;
    }
    void subjectMatterAndAdministrationDiffer()
    {
        QFETCH(int, subjectMatter);
        QFETCH(int, administration);
        const QString sql = QStringLiteral("SELECT PYTANIE FROM ANKIETY_SZABLONY WHERE STATUS = %1");
        const QSet<QString> m = textSet(sql.arg(subjectMatter));
        const QSet<QString> a = textSet(sql.arg(administration));
        QVERIFY((m - a).size() >= 4);
        QVERIFY((a - m).size() >= 4);
        // Each version tells them apart too.
        const QString byVersion = QStringLiteral("SELECT PYTANIE FROM ANKIETY_SZABLONY WHERE STATUS = %1 AND VER = %2");
        for (int ver : {0, 1}) {
            const QSet<QString> mv = textSet(byVersion.arg(subjectMatter).arg(ver));
            const QSet<QString> av = textSet(byVersion.arg(administration).arg(ver));
            QVERIFY(((mv - av) | (av - mv)).size() >= 4);
        }
    }

    // The main window copies the questions of the kind of the unit type, role
    // and cell into a new survey: an individual survey those of its version,
    // a summary those of both.
    void newSurveyGetsItsKind_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QString>("cellStatus");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("kind");
        QTest::newRow("culture, subject-matter employee, extended") << 3 << "Merytoryczny" << "pracownik" << 1 << 3;
        QTest::newRow("culture, administration summary") << 3 << "administracja" << "pracownik_zbiorcza" << 0 << 4;
        QTest::newRow("budget unit, manager, extended") << 1 << "merytoryczny" << "kierownik" << 1 << 6;
        QTest::newRow("education, subject-matter summary") << 4 << "merytoryczny" << "pracownik_zbiorcza" << 0 << 13;
        QTest::newRow("local government, managers' summary") << 5 << "" << "kierownik_zbiorcza" << 0 << 14;
        QTest::newRow("local government, unit manager") << 5 << "" << "kierownik" << 0 << 15;
        QTest::newRow("budget company, employee") << 2 << "administracja" << "pracownik" << 0 << 17;
        QTest::newRow("health, administration employee") << 6 << "administracja" << "pracownik" << 1 << 19;
        QTest::newRow("health, manager") << 6 << "merytoryczny" << "kierownik" << 0 << 20;
    }
    void newSurveyGetsItsKind()
    {
        QFETCH(int, unitType);
        QFETCH(QString, cellStatus);
        QFETCH(QString, word);
        QFETCH(int, version);
        QFETCH(int, kind);
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("IMIE"), QStringLiteral("Anna")}});
        const int pst = insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("FK_UZT_PST"), user},
                                                                {QStringLiteral("ROK"), 2025},
                                                                {QStringLiteral("FK_RJD_PST"), unitType},
                                                                {QStringLiteral("FK_PRJD_PST"), 1},
                                                                {QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Samoocena")}});
        MVar report{{QStringLiteral("FK_RKN_PST"), pst}};
        if (unitType != 5) {
            const int cell = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                    {{QStringLiteral("KOD"), QStringLiteral("WA")}, {QStringLiteral("STATUS"), cellStatus}});
            insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), pst},
                                                  {QStringLiteral("FK_PRC_KOR"), cell},
                                                  {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Jan Nowak")}});
            report[QStringLiteral("FK_RKN_KOR")] = cell;
        }
        const int rkn = insert(QStringLiteral("RAPORTY_KONTROLI"), report);

        auto w = std::make_unique<TfrMain>();
        QVERIFY2(w->Started(), qPrintable(rec->texts().join(" / ")));
        w->OpenProceeding(pst);
        const int survey = w->CreateReportSurveys(rkn, word, QString::number(version));
        QVERIFY(survey > 0);

        const bool summary = word.endsWith(QLatin1String("_zbiorcza"));
        const QString answers = QStringLiteral("SELECT VER, NUMER, PYTANIE, STATUS_ANKIETY, ODPOWIEDZ FROM ANKIETY_WYNIKI "
                                               "WHERE FK_AWN_ANK = %1 ORDER BY VER, NUMER")
                                    .arg(survey);
        const QString templates =
            QStringLiteral("SELECT VER, NUMER, PYTANIE, STATUS, -1 FROM ANKIETY_SZABLONY WHERE STATUS = %1%2 ORDER BY VER, NUMER")
                .arg(kind)
                .arg(summary ? QString() : QStringLiteral(" AND VER = %1").arg(version));
        const QStringList got = JoinedRows(answers);
        QCOMPARE(got, JoinedRows(templates));
        QVERIFY(got.size() >= (summary ? 60 : version == 0 ? 20 : 40));
        w.reset();
    }

    // An employee's survey added to a report after the templates changed (an
    // update of the program, a question of the user's) answers the questions
    // its report's summary counts by number, not the new ones.
    void laterSurveyAnswersTheSummarysQuestions()
    {
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("IMIE"), QStringLiteral("Anna")}});
        const int pst = insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("FK_UZT_PST"), user},
                                                                {QStringLiteral("ROK"), 2025},
                                                                {QStringLiteral("FK_RJD_PST"), 1},
                                                                {QStringLiteral("FK_PRJD_PST"), 1}});
        const int cell = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                {{QStringLiteral("KOD"), QStringLiteral("WA")}, {QStringLiteral("STATUS"), QStringLiteral("administracja")}});
        insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), pst},
                                              {QStringLiteral("FK_PRC_KOR"), cell},
                                              {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Jan Nowak")}});
        const int rkn = insert(QStringLiteral("RAPORTY_KONTROLI"), {{QStringLiteral("FK_RKN_PST"), pst},
                                                                    {QStringLiteral("FK_RKN_KOR"), cell}});
        auto w = std::make_unique<TfrMain>();
        QVERIFY(w->Started());
        w->OpenProceeding(pst);
        const int summary = w->CreateReportSurveys(rkn, QStringLiteral("pracownik_zbiorcza"), QStringLiteral("0"));
        QVERIFY(summary > 0);
        const QString question = QStringLiteral("SELECT NUMER, PYTANIE FROM ANKIETY_WYNIKI WHERE FK_AWN_ANK = %1 "
                                                "AND VER = 0 ORDER BY NUMER");
        const QStringList counted = JoinedRows(question.arg(summary));
        QVERIFY(counted.size() >= 20);
        // The templates change: the first question goes, the rest move up.
        exec(QStringLiteral("DELETE FROM ANKIETY_SZABLONY WHERE VER = 0 AND NUMER = 1"));
        exec(QStringLiteral("UPDATE ANKIETY_SZABLONY SET NUMER = NUMER - 1 WHERE VER = 0"));
        const int survey = w->CreateReportSurveys(rkn, QStringLiteral("pracownik"), QStringLiteral("0"));
        QVERIFY(survey > 0);
        QCOMPARE(JoinedRows(question.arg(survey)), counted);
        // A report made after the change takes the templates as they now are.
        const int later = insert(QStringLiteral("RAPORTY_KONTROLI"), {{QStringLiteral("FK_RKN_PST"), pst},
                                                                      {QStringLiteral("FK_RKN_KOR"), cell}});
        const int fresh = w->CreateReportSurveys(later, QStringLiteral("pracownik"), QStringLiteral("0"));
        QVERIFY(JoinedRows(question.arg(fresh)) != counted);
        w.reset();
    }

    // An older database: the starter questions go, a survey made from them
    // keeps its copies and answers, a template of the user stays after the
    // new questions of its kind and version.
    void olderDatabaseKeepsSurveysAndOwnTemplates()
    {
        QVERIFY(setUpReleasedDatabase());

        QStringList kept;
        {
            TAppDM dm;
            QVERIFY(dm.Connected());
            QCOMPARE(number("SELECT COUNT(*) FROM ANKIETY_SZABLONY WHERE STATUS = 17 AND VER = 0"), 6);
            exec("INSERT INTO ANKIETY_SZABLONY (STATUS, PYTANIE, VER) VALUES (17, 'Czy pytanie własne?', 0)");
            exec("INSERT INTO ANKIETY_SZABLONY (STATUS, NUMER, PYTANIE, VER) VALUES (17, 3, 'Czy zmienione?', 1)");
            exec("INSERT INTO ANKIETY (ID, TYP, VER) VALUES (1, 1, 0)");
            exec("INSERT INTO ANKIETY_WYNIKI (FK_AWN_ANK, NUMER, PYTANIE, ODPOWIEDZ, STATUS_ANKIETY, VER, UWAGI) "
                 "SELECT 1, NUMER, PYTANIE, 1, STATUS, VER, 'uwaga' FROM ANKIETY_SZABLONY WHERE STATUS = 17 AND VER = 0");
            kept = JoinedRows("SELECT NUMER, PYTANIE, ODPOWIEDZ, UWAGI FROM ANKIETY_WYNIKI ORDER BY ID");
            QCOMPARE(kept.size(), 7);
        }

        QVERIFY(updateToCurrentScripts());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));

        TAppDM dm;
        QVERIFY(dm.Connected());
        QCOMPARE(JoinedRows("SELECT NUMER, PYTANIE, ODPOWIEDZ, UWAGI FROM ANKIETY_WYNIKI ORDER BY ID"), kept);
        QCOMPARE(number("SELECT COUNT(*) FROM ANKIETY_SZABLONY WHERE PYTANIE = "
                        "'Czy ma Pan/Pani dostęp do informacji potrzebnych do wykonywania zadań?'"),
                 0);
        const QStringList basic = JoinedRows(templatesOf(17, 0));
        const QStringList extended = JoinedRows(templatesOf(17, 1));
        QCOMPARE(basic.mid(0, basic.size() - 1), expected(kindOf(17), 0));
        QCOMPARE(basic.last(), QStringLiteral("%1|Czy pytanie własne?").arg(basic.size()));
        QCOMPARE(extended.mid(0, extended.size() - 1), expected(kindOf(17), 1));
        QCOMPARE(extended.last(), QStringLiteral("%1|Czy zmienione?").arg(extended.size()));
        // The summary carries the new questions; the user's own stay in their kind.
        QCOMPARE(JoinedRows(templatesOf(18, 0)), expected(kindOf(17), 0));
    }

    // A database of the version under way, as the last questions meet it: a
    // survey keeps its copies and answers, the questions given up are gone,
    // a template of the user follows the new questions of its kind, and the
    // summary mirrors its individual kind again.
    void databaseOfTheVersionUnderWay()
    {
        QVERIFY(setUpDatabaseBefore(kScriptFile));

        const QString answers = QStringLiteral("SELECT NUMER, PYTANIE, ODPOWIEDZ, UWAGI FROM ANKIETY_WYNIKI ORDER BY ID");
        const QString selfReferential = QStringLiteral("SELECT COUNT(*) FROM ANKIETY_SZABLONY WHERE PYTANIE = '%1'")
                                            .arg(kSelfReferential);
        QStringList kept;
        {
            TAppDM dm;
            QVERIFY(dm.Connected());
            QVERIFY(number(selfReferential) > 0);
            exec("INSERT INTO ANKIETY (ID, TYP, VER) VALUES (1, 1, 0)");
            exec("INSERT INTO ANKIETY_WYNIKI (FK_AWN_ANK, NUMER, PYTANIE, ODPOWIEDZ, STATUS_ANKIETY, VER, UWAGI) "
                 "SELECT 1, NUMER, PYTANIE, 0, STATUS, VER, 'uwaga' FROM ANKIETY_SZABLONY WHERE STATUS = 7 AND VER = 0");
            exec("INSERT INTO ANKIETY_SZABLONY (STATUS, NUMER, PYTANIE, VER) "
                 "SELECT 7, MAX(NUMER) + 1, 'Czy pytanie własne?', 0 FROM ANKIETY_SZABLONY WHERE STATUS = 7 AND VER = 0");
            kept = JoinedRows(answers);
            QVERIFY(kept.join(u'\n').contains(kSelfReferential));
        }

        QVERIFY(updateToCurrentScripts());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));

        TAppDM dm;
        QVERIFY(dm.Connected());
        QCOMPARE(JoinedRows(answers), kept);
        QCOMPARE(number(selfReferential), 0);
        const QStringList basic = JoinedRows(templatesOf(7, 0));
        QCOMPARE(basic.mid(0, basic.size() - 1), expected(kindOf(7), 0));
        QCOMPARE(basic.last(), QStringLiteral("%1|Czy pytanie własne?").arg(basic.size()));
        QCOMPARE(JoinedRows(templatesOf(7, 1)), expected(kindOf(7), 1));
        QCOMPARE(JoinedRows(templatesOf(8, 0)), expected(kindOf(7), 0));
        QCOMPARE(JoinedRows(templatesOf(8, 1)), expected(kindOf(7), 1));
    }
};

TV_TEST_MAIN(TstSurveyTemplates)
#include "tst_surveytemplates.moc"
