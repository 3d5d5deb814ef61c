// Copying data from another proceeding into the open one: the four parts,
// each on its own answer, in one transaction, with new employee numbers and
// the employees' job documents.
#include "CopiedDossier.h"
#include "ListRows.h"
#include "TestMain.h"

#include "EmployeeNumbers.h"
#include "ListTemplates.h"
#include "ProceedingCopy.h"
#include "RegistersPages.h"
#include "ufmPrcLst.h"
#include "ufmPstLst.h"
#include "ui/Ui.h"
#include "uxfrListaWyboru.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QPushButton>
#include <QSet>

namespace {

// These constants repeat the dialog texts word for word, so a changed wording in the program fails
// the comparisons here until both are changed together.
const QString kSettings = QStringLiteral("Czy skopiować dane o typie jednostki i ustawieniach postępowania?");
const QString kGoals = QStringLiteral("Czy skopiować cele i mierniki?");
const QString kStructure = QStringLiteral("Czy skopiować strukturę organizacyjną?");
const QString kRisks = QStringLiteral("Czy skopiować czynniki ryzyka?");
// Only the first sentence of the summary. The rest depends on what was copied, so copy() cuts each
// summary to this length before comparing it.
const QString kSummaryStart = QStringLiteral("Kopiowanie danych z innego postępowania zostało zakończone.");
const QString kOpenRefused = QStringLiteral("Nie można kopiować danych z postępowania, które jest otwarte.\n"
                                            "Wybierz inne postępowanie.");

} // namespace

// Each test seeds a source (src) and a target (dst), scripts the picker with pick(), clicks the
// command on the target's structure list with runCommand(), and then reads the recorded messages
// in rec and the database. init() and cleanup() surround each data row too, so no row sees what
// another one wrote.
class TstProceedingCopy : public QObject, protected CopiedDossier {
    Q_OBJECT

    MVar listParams() const
    {
        // dst is read at the time of the call, so the proceedings must be seeded before a list is
        // created with these parameters.
        return {{QStringLiteral("EDIT"), QStringLiteral("YES")},
                {QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"), QStringLiteral(" FK_PST_PRC = :FK_PST_PRC ")},
                {QStringLiteral("DBPAR#FK_PST_PRC"), dst},
                {QStringLiteral("ID_PST"), dst}};
    }
    // Scripts the proceeding picker: chooses that proceeding; before the
    // choice is confirmed, meanwhile() runs.
    void pick(int pst, std::function<void()> meanwhile = {})
    {
        // The script is only queued here and runs when the command opens its dialog. It must
        // therefore be queued before runCommand(), once for each run. pst and meanwhile are
        // captured by value because pick() has returned by then.
        rec->dialogs << [pst, meanwhile](QDialog& d) {
            auto* picker = qobject_cast<TxfrListaWyboru*>(&d);
            // A dialog that is not the picker, or a picker over another list, is rejected, so the
            // test fails on its later checks and not on a null pointer.
            if (!picker || !qobject_cast<TfmPstLst*>(picker->ListFrame))
                return int(QDialog::Rejected);
            selectRow(picker->ListFrame, pst);
            // The row is already selected at this point, so whatever meanwhile() changes in the
            // database happens between the choice and its confirmation.
            if (meanwhile)
                meanwhile();
            picker->btOk->click();
            return d.result();
        };
    }
    // Runs the command on the target's structure list as a user would; a
    // row added behind the list's back shows whether the list reloaded.
    void runCommand(TfmPrcLst& list, QList<int> answers)
    {
        // The answers are replaced, not appended, so one run cannot use up what an earlier run
        // left over. They go in the order of the questions: settings, goals, structure, risks.
        rec->answers = answers;
        list.btCopy->click();
    }
    // Opens the list first and adds an employee straight to the database after that. The open list
    // can show this row only if the command made it read its data again, so finding the name in
    // the column proves the reload.
    bool reloads(std::function<void(TfmPrcLst&)> command)
    {
        // The raw pointer is kept for the calls below, while the unique_ptr deletes the list when
        // the function returns. The command must not keep the reference it is given.
        TfmPrcLst* list = CreateListFrame<TfmPrcLst>(listParams(), nullptr);
        std::unique_ptr<TfmPrcLst> owner(list);
        const int late = addEmployee(dst, QStringLiteral("Zofia Późna"), QStringLiteral("Kierowca"), cellA, 999);
        // The late row belongs to the target and not to the copy. Without this line copy() would
        // take it for a copied employee and look for its documents.
        targetBefore.insert(late);
        // A test that compares states has to take its "before" inside the command, because the
        // late employee is already part of the target by then.
        command(*list);
        return column(list, QStringLiteral("IMIE_NAZWISKO")).contains(QStringLiteral("Zofia Późna"));
    }

private slots:
    void initTestCase() { RegisterRegistersPages(); }
    void init() { setUpCopy(); }
    void cleanup() { tearDownCopy(); }

    // The four flags are the answers to the four questions, runs is how often the command is
    // repeated, and the last two say whether source and target start with a unit-level
    // questionnaire.
    void copy_data()
    {
        QTest::addColumn<bool>("settingsPart");
        QTest::addColumn<bool>("goalsPart");
        QTest::addColumn<bool>("structurePart");
        QTest::addColumn<bool>("risksPart");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("sourceUnit");
        QTest::addColumn<bool>("targetUnit");
        // Four refusals still end with a summary and a reloaded list, and the target stays as it
        // was.
        QTest::newRow("four No") << false << false << false << false << 1 << true << true;
        QTest::newRow("settings") << true << false << false << false << 1 << true << false;
        QTest::newRow("goals") << false << true << false << false << 1 << true << false;
        QTest::newRow("structure") << false << false << true << false << 1 << true << false;
        QTest::newRow("risks") << false << false << false << true << 1 << true << false;
        QTest::newRow("all four") << true << true << true << true << 1 << true << false;
        // The second run meets the results of the first, which is where continued numbering and
        // repeated employee numbers would go wrong.
        QTest::newRow("all four twice") << true << true << true << true << 2 << true << true;
        QTest::newRow("risks twice, unit level in both") << false << false << false << true << 2 << true << true;
        // The only row that copies structure and risks without the goals and settings, so the new
        // questionnaires have to find the copied employees without help from the other parts.
        QTest::newRow("unit level only in source") << false << false << true << true << 1 << true << false;
        QTest::newRow("unit level only in target") << false << false << false << true << 1 << false << true;
        QTest::newRow("unit level in neither") << false << false << false << true << 1 << false << false;
    }
    void copy()
    {
        QFETCH(bool, settingsPart);
        QFETCH(bool, goalsPart);
        QFETCH(bool, structurePart);
        QFETCH(bool, risksPart);
        QFETCH(int, runs);
        QFETCH(bool, sourceUnit);
        QFETCH(bool, targetUnit);
        seed(sourceUnit, targetUnit);
        // Taken after seeding and before the command, so it holds just the documents that existed
        // before the copy.
        const QMap<QString, QByteArray> sourceFiles = files();

        const auto yes = [](bool b) { return b ? int(Ui::Yes) : int(Ui::No); };
        State before;
        // The state is read inside the lambda, after reloads() has added its late employee. Read
        // earlier, it would lack that row and the comparison of employees would fail.
        const bool reloaded = reloads([&](TfmPrcLst& list) {
            before = state();
            for (int i = 0; i < runs; ++i) {
                pick(src);
                runCommand(list, {yes(settingsPart), yes(goalsPart), yes(structurePart), yes(risksPart)});
            }
        });
        QVERIFY(reloaded);
        // Each run: the four questions, then what was copied.
        QStringList asked, said = rec->said();
        // A run gives five messages, so the summary of run i is at 5 * i + 4: index 4 for the
        // first run and 9 for the second. The size check lets a missing message fail in the
        // comparison below and not on a bad index.
        for (int i = 0; i < runs; ++i) {
            asked << kSettings << kGoals << kStructure << kRisks << kSummaryStart;
            if (5 * i + 4 < said.size())
                said[5 * i + 4] = said[5 * i + 4].left(kSummaryStart.size());
        }
        QCOMPARE(said, asked);
        // Each copy said it was working from the last answer to its summary.
        QCOMPARE(rec->waits.size(), runs);
        // shownAtStart counts the messages shown before the wait began, so the entry just before
        // it is the last question and the entry at it is the summary. Equal counts at start and
        // end mean that no message came up during the copy. value() gives an empty entry for a bad
        // index, so the comparison fails without a crash.
        for (const RecordingUi::Wait& w : rec->waits) {
            QCOMPARE(w.text, ProceedingCopy::Notice());
            QCOMPARE(w.shownAtEnd, w.shownAtStart);
            QCOMPARE(rec->shown.value(w.shownAtStart - 1).text, kRisks);
            QVERIFY(rec->shown.value(w.shownAtStart).text.startsWith(kSummaryStart));
        }
        // The numbers are those of one run, also after two runs. The three documents are two of
        // Ewa's and one of Jan's; Olga has none.
        if (structurePart)
            QVERIFY(rec->said().last().contains(
                QStringLiteral("strukturę organizacyjną (liczba pracowników: 3, liczba ich dokumentów: 3)")));

        // Settings: the four values; the target's subtype 1 belongs to type 1,
        // so the source's subtype comes with type 3.
        QCOMPARE(settings(dst), settingsPart ? QStringLiteral("3|8|1|1|2") : before.settings);

        // A second copy numbers its goals after those of the first, in
        // their part and goal set.
        QStringList goalsAfter = before.goals;
        // The two goals lie in different goal sets, so each is numbered separately: both get 1 in
        // the first run and 2 in the second. When the part was refused the loop does not run and
        // the expectation stays the state before.
        for (int i = 0; goalsPart && i < runs; ++i)
            goalsAfter << QStringLiteral("Cel podstawowy|0|%1|2|40|2025-12-31").arg(i + 1)
                       << QStringLiteral("Cel rozszerzony|1|%1|2|40|2025-12-31").arg(i + 1);
        // The lists are compared element by element, so the added lines must be sorted in among
        // the earlier ones.
        goalsAfter.sort();
        QCOMPARE(goals(dst), goalsAfter);

        QStringList employeesAfter = before.employees;
        // The copies keep the cell ids of the source, cellA and cellB, since both proceedings
        // refer to the same cell records. A second run adds the three people again and does not
        // merge them with the first copies.
        for (int i = 0; structurePart && i < runs; ++i)
            employeesAfter << QStringLiteral("Ewa Kowalska|Referent|S-Ewa|%1|Tak|Tak").arg(cellA)
                           << QStringLiteral("Jan Nowak|Inspektor|S-Jan|%1|Tak|").arg(cellB)
                           << QStringLiteral("Olga Wiśniewska|Sprzątaczka|S-Olg|%1||").arg(cellB);
        employeesAfter.sort();
        QCOMPARE(employees(dst), employeesAfter);

        // Every copy has a number of its own and exactly the documents its
        // flags promise, with the source's contents; nothing else was written.
        QVERIFY(employeeNumbersDistinct());
        QMap<QString, QByteArray> filesAfter = sourceFiles;
        // The new numbers are not known beforehand, so the expected file names are built from the
        // HD_NUM that each copied row received. The contents must still be those of the source's
        // document.
        for (const MVar& e : rows(QStringLiteral("select * from PRACOWNICY where FK_PST_PRC = ") + QString::number(dst))) {
            // Employees that the target had before the copy, and the late one from reloads(), have
            // no copied documents to expect.
            if (targetBefore.contains(Var::ToInt(e.at("ID"))))
                continue;
            const int n = Var::ToInt(e.at("HD_NUM"));
            // Ewa's documents were stored under 101 in the source and Jan's under 102. Olga falls
            // to 102 as well, but her flags are empty, so the number is not used for her.
            const int from = q(e.at("IMIE_NAZWISKO")).startsWith(u'E') ? 101 : 102;
            if (q(e.at("HD_STANOWISKO")) == QLatin1String("Tak"))
                filesAfter.insert(QStringLiteral("stanowisko_%1.htm").arg(n), document(QStringLiteral("stanowisko_"), from));
            if (q(e.at("HD_CZYNNOSC")) == QLatin1String("Tak"))
                filesAfter.insert(QStringLiteral("czynnosc_%1.htm").arg(n), document(QStringLiteral("czynnosc_"), from));
        }
        // Comparing the whole map finds a missing document, a surplus one and wrong contents
        // alike, and also shows that the source's own documents were left alone.
        QCOMPARE(files(), filesAfter);

        // Questionnaires: numbers continue per type, people of the target,
        // the target's unit-level questionnaire reused.
        QStringList kwsAfter = before.questionnaires;
        // The suffix tells two people of the same name apart: "@kopia" is the employee the copy
        // created, "@cel" the one the target already had.
        const QString ewa = structurePart ? QStringLiteral("Ewa Kowalska@kopia") : QStringLiteral("Ewa Kowalska@cel");
        // The cell questionnaire keeps its cell: through the copy of its
        // employee, else through the target's first employee of that cell.
        const QString jan = structurePart ? QStringLiteral("Jan Nowak@kopia") : QStringLiteral("Jan Nowak@cel");
        const QString risk = QStringLiteral("/3/2025-06-30");
        QStringList unitRisks;
        // Type 0 gains two questionnaires in a run and type 1 gains one. The first run therefore
        // gives 6 and 7 for type 0 and 1 for type 1, the second 8 and 9, and 2. Questionnaire C
        // has no employee in the source and stays without one.
        for (int i = 0; risksPart && i < runs; ++i) {
            kwsAfter << QStringLiteral("0|%1|1|A|6|2024-03-01|%2|r1%3;r2%3").arg(6 + 2 * i).arg(ewa, risk)
                     << QStringLiteral("1|%1|1|B|6|2024-03-01|%2|r3%3").arg(1 + i).arg(jan, risk)
                     << QStringLiteral("0|%1|1|C|6|2024-03-01|-|r4%2").arg(7 + 2 * i).arg(risk);
            // There is at most one unit-level questionnaire in the target, so the risks of all
            // runs gather in one list: two runs give u1 and u2 twice each.
            if (sourceUnit)
                unitRisks << QStringLiteral("u1") + risk << QStringLiteral("u2") + risk;
        }
        // The old unit-level line is taken out and rebuilt with the target's own risk tu1 and the
        // copied ones. If the risks were refused, only tu1 is in it and the line comes out as it
        // was. The author stays TU, because the questionnaire is reused and not replaced.
        if (targetUnit) {
            kwsAfter.removeIf([](const QString& l) { return l.startsWith(QLatin1String("2|")); });
            unitRisks << QStringLiteral("tu1") + risk;
            unitRisks.sort();
            // With two runs from a source that has a unit level, the sorted risks read tu1, u1,
            // u1, u2, u2.
            kwsAfter << QStringLiteral("2|1|1|TU|6|2024-03-01|-|") + unitRisks.join(u';');
        } else if (!unitRisks.isEmpty()) {
            // The target had no unit-level questionnaire, so the source's comes over with its
            // author D. A later run would add to it.
            unitRisks.sort();
            kwsAfter << QStringLiteral("2|1|1|D|6|2024-03-01|-|") + unitRisks.join(u';');
        }
        kwsAfter.sort();
        QCOMPARE(questionnaires(dst), kwsAfter);
        // Each run's questionnaires name that run's copies.
        if (structurePart && risksPart)
            QCOMPARE(rows(QStringLiteral("select distinct FK_PRC_KWS from KWESTIONARIUSZE where FK_PST_KWS = %1 "
                                         "and TYP_KWS = 0 and SPORZADZIL = 'A'")
                              .arg(dst))
                         .size(),
                     runs);
        // The source is read, never written.
        QCOMPARE(settings(src), QStringLiteral("3|8|1|1|2"));
        QCOMPARE(employees(src).size(), 3);
        // A unit-level questionnaire in the source makes the fourth; the other three are A, B and
        // C.
        QCOMPARE(questionnaires(src).size(), sourceUnit ? 4 : 3);
    }

    // The open proceeding is no source: the goals and the unit-level
    // assessments would be read from the rows being written.
    void openProceedingRefused()
    {
        seed(true, true);
        // A goal of the target's own makes a self-copy visible: one that got through would leave a
        // second goal.
        addGoal(dst, QStringLiteral("Cel własny"), 0);
        const State before = state();
        std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(listParams(), nullptr));
        pick(dst);
        // All four answers are ready, so a question asked in spite of the refusal would be
        // recorded and fail the comparison of messages.
        runCommand(*list, {Ui::Yes, Ui::Yes, Ui::Yes, Ui::Yes});
        // Refused before any question.
        QCOMPARE(rec->said(), QStringList{kOpenRefused});
        QCOMPARE(rec->shown.last().icon, Ui::Warning);
        compareStates(state(), before);

        EmployeeNumbers numbers;
        // Called directly, past the list command, to show that Run() refuses equal ids by itself
        // and does not rely on its caller.
        const ProceedingCopy::Result r = ProceedingCopy::Run(dst, dst, ProceedingCopy::Parts::all(), numbers);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, kOpenRefused);
        QCOMPARE(goals(dst).size(), 1);
    }

    // Taking the settings of a simplified plan estimated by product into a
    // full plan estimated by sum says first what else changes here: goals
    // of parts B and C no longer shown, assessed risks worked out anew. The
    // question then defaults to "Nie", and "Nie" keeps the settings.
    void settingsSayWhatElseChanges_data()
    {
        QTest::addColumn<int>("targetVersion");
        QTest::addColumn<int>("targetMethod");
        QTest::addColumn<QStringList>("named");
        // Two of the three goals are in parts B and C, and the one questionnaire holds three
        // risks, which gives the numbers 2 and 3.
        QTest::newRow("both") << 0 << 0 << QStringList{"(liczba celów: 2)", "(liczba ocen: 3)"};
        // A target that is already simplified hides no further goals by the change, so only the
        // assessments are named. In the next row the method is the same and only the goals are
        // named.
        QTest::newRow("already simplified") << 1 << 0 << QStringList{"(liczba ocen: 3)"};
        QTest::newRow("same method") << 0 << 1 << QStringList{"(liczba celów: 2)"};
        QTest::newRow("neither") << 1 << 1 << QStringList{};
    }
    void settingsSayWhatElseChanges()
    {
        QFETCH(int, targetVersion);
        QFETCH(int, targetMethod);
        QFETCH(QStringList, named);
        src = addProceeding(QStringLiteral("Kontrola 2024"), 1, 1, 1, 1, 1);
        dst = addProceeding(QStringLiteral("Kontrola 2025"), 1, 1, 1, targetVersion, 1);
        // The source always has the simplified version and method 1. Whether something changes is
        // then decided by the target's values alone.
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET METODA_SZACOWANIA = 1 WHERE ID = %1").arg(src));
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET METODA_SZACOWANIA = %1 WHERE ID = %2").arg(targetMethod).arg(dst));
        // One goal in each part: part A stays visible in the simplified plan, B and C do not.
        for (const int part : {1, 2, 3})
            insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), dst}, {QStringLiteral("CEL"), QStringLiteral("Cel")},
                                            {QStringLiteral("PRIORYTET"), part}, {QStringLiteral("VER"), 0},
                                            {QStringLiteral("LP"), 1}});
        const int cell = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Świetlica")},
                                                                         {QStringLiteral("SYMBOL"), QStringLiteral("ŚW")}});
        addQuestionnaire(dst, 0, 1, QStringLiteral("A"), addEmployee(dst, QStringLiteral("Łucja Nowak"),
                                                                     QStringLiteral("Wychowawca"), cell, 7),
                         {QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3")});

        std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(listParams(), nullptr));
        pick(src);
        // Four refusals are enough, because the settings question is recorded before it is
        // answered.
        runCommand(*list, {Ui::No, Ui::No, Ui::No, Ui::No});
        // Searches by kind and takes the first question, which is the one about the settings. The
        // summary, recorded later, is not a question.
        const auto question = std::find_if(rec->shown.cbegin(), rec->shown.cend(),
                                           [](const RecordingUi::Shown& s) { return s.kind == QLatin1String("question"); });
        QVERIFY(question != rec->shown.cend());
        const RecordingUi::Shown& settings = *question;
        // The warnings stand before the usual question, so the text must end with it whatever
        // comes first. With nothing to warn of, the text is that question and no more.
        QVERIFY2(settings.text.endsWith(ProceedingCopy::SettingsQuestion()), qPrintable(settings.text));
        QCOMPARE(settings.defaultNo, !named.isEmpty());
        for (const QString& n : named)
            QVERIFY2(settings.text.contains(n), qPrintable(settings.text));
        if (named.isEmpty())
            QCOMPARE(settings.text, ProceedingCopy::SettingsQuestion());
        QCOMPARE(q(rows(QStringLiteral("select WERSJA from POSTEPOWANIA where ID = %1").arg(dst)).first().at("WERSJA")),
                 QString::number(targetVersion));
    }

    // Copied from the GUI into a target that recorded a cell under another
    // name and whose goals and control reports lock its administration and
    // unit type: the summary says which settings stayed and which cell took
    // the target's name.
    void summarySaysWhatStayedAndWhichCellTookTheTargetsName()
    {
        seed(false, false);
        // Both updates concern the same cell id, cellA, under two names. The copy has to recognise
        // the cell by its id, as neither name nor symbol agrees.
        exec(QStringLiteral("update PRACOWNICY set KOMORKA_ORGANIZACYJNA = 'Referat Finansowy', SYMBOL_KO = 'RF' "
                            "where FK_PST_PRC = %1 and FK_PRC_KOR = %2").arg(dst).arg(cellA));
        exec(QStringLiteral("update PRACOWNICY set KOMORKA_ORGANIZACYJNA = 'Wydział Finansowy', SYMBOL_KO = 'WF' "
                            "where FK_PST_PRC = %1 and FK_PRC_KOR = %2").arg(src).arg(cellA));
        // The goal locks the administration and the control report locks type and subtype. Each
        // lock has its own sentence in the summary, so both records are needed.
        addGoal(dst, QStringLiteral("Własny cel"), 0);
        insert(QStringLiteral("RAPORTY_KONTROLI"), {{QStringLiteral("FK_RKN_PST"), dst}});
        std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(listParams(), nullptr));
        pick(src);
        runCommand(*list, {Ui::Yes, Ui::Yes, Ui::Yes, Ui::Yes});
        const QString summary = rec->said().last();
        QVERIFY2(summary.startsWith(kSummaryStart), qPrintable(summary));
        for (const QString& said :
             {QStringLiteral("\n– ustawienia postępowania bez administracji, w tym sposób szacowania ryzyka"),
              QStringLiteral("Typ i podtyp jednostki tego postępowania pozostały bez zmian: postępowanie ma raporty kontroli"),
              QStringLiteral("Administracja tego postępowania pozostała bez zmian: postępowanie ma cele"),
              QStringLiteral("skopiowano pod nazwą tego postępowania, aby w jednym roku każda komórka miała jedną nazwę "
                             "i jedną numerację ryzyk:\n– „Wydział Finansowy” (WF) → „Referat Finansowy” (RF)")})
            QVERIFY2(summary.contains(said), qPrintable(summary));
        // A full copy would give 3|8|1|1|2. Type 1 and subtype 1 are the target's own values, kept
        // because of the control report.
        QCOMPARE(settings(dst), QStringLiteral("1|1|0|0|2"));
        // Own and copied employees of the cell are counted together. One distinct pair of name and
        // symbol means that the copied rows took over the target's.
        QCOMPARE(rows(QStringLiteral("select distinct KOMORKA_ORGANIZACYJNA, SYMBOL_KO from PRACOWNICY "
                                     "where FK_PST_PRC = %1 and FK_PRC_KOR = %2").arg(dst).arg(cellA)).size(), 1);
    }

    void cancelledPickerDoesNothing()
    {
        seed(true, false);
        const State before = state();
        std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(listParams(), nullptr));
        // No picker script is queued, so the dialog ends without a choice. The four answers would
        // show up as recorded questions if the command went on regardless.
        runCommand(*list, {Ui::Yes, Ui::Yes, Ui::Yes, Ui::Yes});
        QVERIFY(rec->said().isEmpty());
        compareStates(state(), before);
    }

    // One transaction: a failure in any part leaves the target and the
    // document folder as they were, and the message names the part.
    void failureRollsBackAll_data()
    {
        // The trigger text is the table and the event, put into the CREATE TRIGGER statement
        // below. The first row fails when the risks are inserted, after the other parts have been
        // written, so there is real work to undo.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("part");
        QTest::newRow("last part") << "OCENY_RYZYKA ACTIVE BEFORE INSERT" << "„czynniki ryzyka”";
        QTest::newRow("settings update") << "POSTEPOWANIA ACTIVE BEFORE UPDATE"
                                         << "„typ jednostki i ustawienia postępowania”";
    }
    void failureRollsBackAll()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, part);
        seed(true, true);
        // Created after seed(), because seeding writes to the same tables and would set off the
        // trigger itself.
        exec(QStringLiteral("CREATE EXCEPTION E_TEST_COPY 'awaria testowa'"));
        exec(QStringLiteral("CREATE TRIGGER T_TEST_COPY FOR ") + trigger +
             QStringLiteral(" POSITION 10 AS BEGIN EXCEPTION E_TEST_COPY; END"));
        State before;
        // The list has to reload after a failed copy as well.
        QVERIFY(reloads([&](TfmPrcLst& list) {
            before = state();
            pick(src);
            runCommand(list, {Ui::Yes, Ui::Yes, Ui::Yes, Ui::Yes});
        }));
        // Four questions and the error message: the failure comes after the last answer and takes
        // the place of the summary.
        QCOMPARE(rec->said().size(), 5);
        const QString message = rec->said().last();
        // The message must carry both the name of the part and the text of the database error.
        QVERIFY2(message.contains(part) && message.contains(QLatin1String("awaria testowa")), qPrintable(message));
        QCOMPARE(rec->shown.last().icon, Ui::Warning);
        compareStates(state(), before);
        // Documents are files and no database rollback removes them, so the folder is compared
        // separately.
        QCOMPARE(files(), before.files);
    }

    // The source chosen in the picker and deleted by someone else before
    // the copy ran.
    void sourceDeletedMeanwhile()
    {
        seed(true, false);
        State before;
        QVERIFY(reloads([&](TfmPrcLst& list) {
            before = state();
            // The deletion runs after the row was selected and before Ok is clicked, so the picker
            // still returns an id that no longer exists.
            pick(src, [this] { exec(QStringLiteral("delete from POSTEPOWANIA where ID = ") + QString::number(src)); });
            runCommand(list, {Ui::Yes, Ui::Yes, Ui::Yes, Ui::Yes});
        }));
        QCOMPARE(rec->said().last(), QStringLiteral("Wybrane postępowanie już nie istnieje. Nie skopiowano danych."));
        compareStates(state(), before);
    }

    // ---- the estimation method, the scales and the risk levels ---------------

private:
    // Source: estimated by the product, five levels in each scale, one
    // position questionnaire of a person the target does not have, with
    // risks at the levels 20, 15, 15 and 12. Target: estimated by the sum.
    struct Scales {
        // One line for each level, as name, points and description joined by "|", in the order the
        // levels were inserted.
        QStringList likelihood, impact;
    };
    Scales scalesOf(int pst)
    {
        // Table and column names cannot be bound as parameters, so they are put into the statement
        // as text. Ordering by ID makes the lists of two proceedings comparable without comparing
        // the ids.
        const auto levels = [&](const QString& table, const QString& fk, const QString& name) {
            QStringList out;
            for (const MVar& r : rows(QStringLiteral("select * from %1 where %2 = %3 order by ID").arg(table, fk).arg(pst)))
                out << q(r.at(name)) + u'|' + q(r.at("PUNKTY")) + u'|' + q(r.at("OPIS"));
            return out;
        };
        return {levels(QStringLiteral("PRAWDOPODOBIENSTWO"), QStringLiteral("FK_PST_PRW"),
                       QStringLiteral("PRAWDOPODOBIENSTWO_WYSTAPIENIA")),
                levels(QStringLiteral("SKUTKI"), QStringLiteral("FK_PST_SKT"), QStringLiteral("SKUTEK_WYSTAPIENIA"))};
    }
    // Reads the levels from the view and not from the stored assessments, which hold only
    // likelihood and impact. The same risks can thus give other levels in another proceeding.
    QList<int> levelsOf(int pst)
    {
        QList<int> out;
        for (const MVar& r : rows(QStringLiteral("select POZIOM_RYZYKA from V_ORZ_JDM where ID_PST = %1 "
                                                 "order by POZIOM_RYZYKA desc")
                                      .arg(pst)))
            out << Var::ToInt(r.at("POZIOM_RYZYKA"));
        return out;
    }
    // Used in place of seed(), with both proceedings built from nothing. The target gets no
    // employees, so the copied questionnaire finds nobody there unless the structure is copied
    // too.
    void seedLevels(bool targetScale)
    {
        src = addProceeding(QStringLiteral("Kontrola 2024"), 1, 1, 0, 0, 1);
        dst = addProceeding(QStringLiteral("Kontrola 2025"), 1, 1, 0, 0, 1);
        exec(QStringLiteral("update POSTEPOWANIA set METODA_SZACOWANIA = 1 where ID = ") + QString::number(src));
        exec(QStringLiteral("update POSTEPOWANIA set METODA_SZACOWANIA = 0 where ID = ") + QString::number(dst));
        const QStringList likelihood{"Rzadko", "Czasem", "Często", "Bardzo często", "Prawie pewne"};
        const QStringList impact{"Nieznaczny", "Mały", "Średni", "Duży", "Katastrofalny"};
        for (int i = 0; i < 5; ++i) {
            insert(QStringLiteral("PRAWDOPODOBIENSTWO"), {{QStringLiteral("FK_PST_PRW"), src},
                                                          {QStringLiteral("PRAWDOPODOBIENSTWO_WYSTAPIENIA"), likelihood[i]},
                                                          {QStringLiteral("PUNKTY"), i + 1},
                                                          {QStringLiteral("OPIS"), QStringLiteral("opis %1").arg(i + 1)}});
            insert(QStringLiteral("SKUTKI"), {{QStringLiteral("FK_PST_SKT"), src},
                                              {QStringLiteral("SKUTEK_WYSTAPIENIA"), impact[i]},
                                              {QStringLiteral("PUNKTY"), i + 1}});
        }
        // Only the likelihood scale is given to the target. Its impact scale stays empty, so one
        // run shows both a scale that is kept and one that is copied.
        if (targetScale)
            for (int i = 1; i <= 3; ++i)
                insert(QStringLiteral("PRAWDOPODOBIENSTWO"), {{QStringLiteral("FK_PST_PRW"), dst},
                                                              {QStringLiteral("PRAWDOPODOBIENSTWO_WYSTAPIENIA"),
                                                               QStringLiteral("Własny %1").arg(i)},
                                                              {QStringLiteral("PUNKTY"), i}});
        cellA = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Wydział Finansowy")},
                                                                 {QStringLiteral("SYMBOL"), QStringLiteral("WF")}});
        ewaS = addEmployee(src, QStringLiteral("Ewa Kowalska"), QStringLiteral("Referent"), cellA, 101);
        // Created without risks, because the loop below needs its own likelihood and impact for
        // each of them.
        const int kws = addQuestionnaire(src, 0, 1, QStringLiteral("A"), ewaS, {});
        // The products are 20, 15, 15 and 12, the sums 9, 8, 8 and 7. No product equals its sum,
        // so the levels show which method was used.
        for (const auto& [p, s] : QList<QPair<int, int>>{{4, 5}, {3, 5}, {5, 3}, {3, 4}})
            insert(QStringLiteral("OCENY_RYZYKA"), {{QStringLiteral("FK_KWS_ORZ"), kws},
                                                    {QStringLiteral("OPIS"), QStringLiteral("ryzyko %1x%2").arg(p).arg(s)},
                                                    {QStringLiteral("PRAWDOPODOBIENSTWO"), p},
                                                    {QStringLiteral("SKUTEK"), s}});
    }

private slots:
    // said is either the whole summary or a part of it. A text that begins with the closing
    // sentence is compared in full, any other is only searched for.
    void methodScalesAndLevels_data()
    {
        QTest::addColumn<bool>("settingsPart");
        QTest::addColumn<bool>("targetScale");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QString>("said");
        QTest::newRow("settings and risks")
            << true << false << QList<int>{20, 15, 15, 12}
            << "Kopiowanie danych z innego postępowania zostało zakończone.\n\n"
               "Skopiowano:\n"
               "– typ jednostki i ustawienia postępowania, w tym sposób szacowania ryzyka (iloczyn prawdopodobieństwa "
               "i skutku);\n"
               "– czynniki ryzyka (liczba nowych kwestionariuszy: 1, liczba ocen ryzyka: 4);\n"
               "– skalę prawdopodobieństwa (liczba poziomów: 5);\n"
               "– skalę skutków (liczba poziomów: 5).\n\n"
               "Nie skopiowano:\n"
               "– celów i mierników (nie wybrano tej części);\n"
               "– struktury organizacyjnej (nie wybrano tej części).\n\n"
               "Kwestionariusze na poziomie stanowiska pracy bez pracownika w tym postępowaniu: 1. Wybierz w nich "
               "stanowisko pracy/pracownika.";
        QTest::newRow("target with a likelihood scale of its own")
            << true << true << QList<int>{20, 15, 15, 12}
            << "– skali prawdopodobieństwa (to postępowanie ma już własną skalę, pozostała bez zmian)";
        // Without the settings the target's sum gives other levels: the
        // summary says so.
        QTest::newRow("risks without the settings")
            << false << false << QList<int>{9, 8, 8, 7}
            << "Sposób szacowania ryzyka tego postępowania (suma prawdopodobieństwa i skutku) różni się od sposobu "
               "postępowania źródłowego (iloczyn prawdopodobieństwa i skutku): poziomy skopiowanych ryzyk są liczone "
               "sposobem tego postępowania i mogą się różnić od poziomów w postępowaniu źródłowym.";
    }
    void methodScalesAndLevels()
    {
        QFETCH(bool, settingsPart);
        QFETCH(bool, targetScale);
        QFETCH(QList<int>, levels);
        QFETCH(QString, said);
        seedLevels(targetScale);
        const QList<int> before = levelsOf(src);
        // Checks the seed itself first. If the source did not give these levels, the comparison
        // for the target would prove nothing.
        QCOMPARE(before, (QList<int>{20, 15, 15, 12}));
        const Scales sourceScales = scalesOf(src);
        const Scales ownScales = scalesOf(dst);

        std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(listParams(), nullptr));
        pick(src);
        runCommand(*list, {settingsPart ? Ui::Yes : Ui::No, Ui::No, Ui::No, Ui::Yes});
        QCOMPARE(rec->said().size(), 5);
        const QString summary = rec->said().last();
        if (said.startsWith(kSummaryStart))
            QCOMPARE(summary, said);
        else
            QVERIFY2(summary.contains(said), qPrintable(summary));
        // Kept scales and differing levels are reported in an ordinary summary; the warning icon
        // is for copies that were refused or failed.
        QVERIFY(rec->shown.last().icon != Ui::Warning);

        QCOMPARE(levelsOf(dst), levels);
        QCOMPARE(Var::ToInt(scalar(QStringLiteral("select METODA_SZACOWANIA from POSTEPOWANIA where ID = ") +
                                   QString::number(dst))),
                 settingsPart ? 1 : 0);
        // A scale the target had stays its own; a missing one comes whole.
        const Scales after = scalesOf(dst);
        // The scales come with the risks and not with the settings: in the row without the
        // settings they are expected all the same.
        QCOMPARE(after.likelihood, targetScale ? ownScales.likelihood : sourceScales.likelihood);
        QCOMPARE(after.impact, sourceScales.impact);
        // The source's scales are read, never moved.
        QCOMPARE(scalesOf(src).likelihood, sourceScales.likelihood);
    }

    // Without the structure a cell questionnaire is matched by its cell: any
    // employee of that very cell in the target stands for it; a cell of the
    // same name is another cell.
    void cellQuestionnaireMatchedByCell_data()
    {
        // "same" puts the target's only employee into cellB, the cell of the source's
        // questionnaire B, "other" into cellA, and "namesake" into a new cell with its own id.
        QTest::addColumn<QString>("targetCell");
        QTest::addColumn<QString>("person");
        QTest::newRow("another employee of the cell") << "same" << "Zofia Lis@cel";
        QTest::newRow("nobody in the cell") << "other" << "-";
        QTest::newRow("a cell of the same name") << "namesake" << "-";
    }
    void cellQuestionnaireMatchedByCell()
    {
        QFETCH(QString, targetCell);
        QFETCH(QString, person);
        seed(false, false);
        // Leaves only the cell questionnaires, so the target is expected to hold exactly one line
        // after the copy.
        exec(QStringLiteral("delete from KWESTIONARIUSZE where TYP_KWS <> 1"));
        // Removes the target's seeded employees. Otherwise one of them could stand for the cell
        // and hide the case under test.
        exec(QStringLiteral("delete from PRACOWNICY where FK_PST_PRC = ") + QString::number(dst));
        const int namesake =
            insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Referat Oświaty")},
                                                             {QStringLiteral("SYMBOL"), QStringLiteral("RO2")}});
        const int cell = targetCell == QLatin1String("same") ? cellB
                         : targetCell == QLatin1String("other") ? cellA
                                                                 : namesake;
        // The set is replaced, not extended, because the employees it held were deleted just
        // above.
        targetBefore = {addEmployee(dst, QStringLiteral("Zofia Lis"), QStringLiteral("Kierownik"), cell, 301)};
        EmployeeNumbers numbers;
        // Only the risks are switched on, so no copied employee can stand for the cell.
        ProceedingCopy::Parts parts;
        parts.risks = true;
        const ProceedingCopy::Result r = ProceedingCopy::Run(src, dst, parts, numbers);
        QVERIFY2(r.ok, qPrintable(r.message));
        // A questionnaire without a match is still copied with its risk r3, only with nobody
        // assigned, shown as "-".
        QCOMPARE(questionnaires(dst), QStringList{QStringLiteral("1|1|1|B|6|2024-03-01|%1|r3/3/2025-06-30").arg(person)});
        QCOMPARE(r.withoutCell, person == QLatin1String("-") ? 1 : 0);
        // The sentence must appear when the count is 1 and be absent when it is 0, so both
        // directions are compared.
        QCOMPARE(ProceedingCopy::Summary(parts, r)
                     .contains(QStringLiteral("Kwestionariusze na poziomie komórki organizacyjnej, których komórki nie "
                                              "ma w strukturze tego postępowania: 1. Wybierz w nich komórkę "
                                              "organizacyjną.")),
                 person == QLatin1String("-"));
    }
};

TV_TEST_MAIN(TstProceedingCopy)
#include "tst_proceedingcopy.moc"
