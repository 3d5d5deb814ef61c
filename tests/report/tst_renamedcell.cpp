// A cell renamed in the shared register, or given a symbol, after a
// proceeding recorded its employees: every print of that proceeding (the
// questionnaires of all levels, both registers, the three risk-action
// reports, the structure, the map and its table) reprints as it printed
// before, risk numbers and cell names included, also after the employee is
// deleted or moved; the cell chosen again in an employee's window asks
// before it renames the cell in the whole proceeding, and a proceeding
// recorded afterwards prints the new name. A goal and a self-assessment
// report keep the name their cell had when chosen on their pages, in the
// plan's document and in the self-assessment prints.
#include "DbFixture.h"
#include "TestMain.h"

#include "CHtmlDocRealizacjaPlanu.h"
#include "RegisterPrints.h"
#include "RegistersPages.h"
#include "RiskMap.h"
#include "SelfAssessmentPrints.h"
#include "SurveyPage.h"
#include "../gui/ListRows.h"
#include "EditTemplates.h"
#include "ufmKorLst.h"
#include "ufmPrcEdc.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

QDate day(int m, int d) { return QDate(2023, m, d); }

} // namespace

class TstRenamedCell : public QObject, protected DbFixture {
    Q_OBJECT

    int pst = 0, finance = 0, education = 0, skarbnik = 0, teacher = 0;
    int kwsPosition = 0, kwsOther = 0, kwsCell = 0, kwsUnit = 0, strategic = 0, operational = 0;
    int periodic = 0, quarterly = 0, annual = 0;

    int risk(int kws, const QString& text, int p, int s, const QString& kind)
    {
        return insert("OCENY_RYZYKA", {{"FK_KWS_ORZ", kws}, {"OPIS", text}, {"PRAWDOPODOBIENSTWO", p}, {"SKUTEK", s},
                                       {"RODZAJ_RYZYKA", kind}, {"KATEGORIA_RYZYKA", "Finansowe"},
                                       {"OSOBA_ODPOWIEDZIALNA", "Ewa Lis"}, {"TERMIN_WYKONANIA", day(6, 30)}});
    }
    int report(int type, const QList<int>& risks)
    {
        const int rrl = insert("RAPORTY_REALIZACJI_DZIALAN", {{"FK_PST_RRL", pst}, {"TYP_RAPORTU", type}, {"NUMER", 1},
                                                               {"OD_DNIA", day(1, 1)}, {"DO_DNIA", day(3, 31)},
                                                               {"DATA_DODANIA", day(4, 5)}, {"SPORZADZIL", "Anna Nowak"}});
        for (int r : risks)
            insert("RAP_REALIZACJI_SZCZEGOLY", {{"FK_RRL_RLS", rrl}, {"FK_ORZ_RLS", r},
                                                {"ZREALIZOWANE_DZIALANIA", "Szkolenie"}, {"POZIOM_RYZYKA_OBC_KWR", 4}});
        return rrl;
    }
    int employee(int proceeding, int cell, const QString& cellName, const QVariant& symbol, const QString& name)
    {
        return insert("PRACOWNICY", {{"FK_PST_PRC", proceeding}, {"FK_PRC_KOR", cell},
                                     {"KOMORKA_ORGANIZACYJNA", cellName}, {"SYMBOL_KO", symbol},
                                     {"STANOWISKO_PRACY", "Referent"}, {"IMIE_NAZWISKO", name}});
    }

    // The closed year: its employees chose "Referat Finansowy" (RF) and
    // "Referat Oświaty", which had no symbol then.
    void seed()
    {
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}});
        pst = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola 2023"}, {"NAZWA_JEDNOSTKI", "Urząd Gminy Zielin"},
                                      {"ROK", 2023}, {"FK_UZT_PST", user}, {"FK_RJD_PST", 1}, {"FK_PRJD_PST", 1}});
        finance = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Referat Finansowy"}, {"SYMBOL", "RF"}, {"STATUS", "Komórka"}});
        education = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Referat Oświaty"}, {"STATUS", "Komórka"}});
        skarbnik = employee(pst, finance, "Referat Finansowy", "RF", "Anna Nowak");
        teacher = employee(pst, education, "Referat Oświaty", QVariant(), "Łukasz Żak");
        for (int points : {1, 3, 5}) {
            insert("PRAWDOPODOBIENSTWO", {{"FK_PST_PRW", pst}, {"PUNKTY", points}, {"PRAWDOPODOBIENSTWO_WYSTAPIENIA", "p"}});
            insert("SKUTKI", {{"FK_PST_SKT", pst}, {"PUNKTY", points}, {"SKUTEK_WYSTAPIENIA", "s"}});
        }
        const auto questionnaire = [&](int level, const QVariant& who, int number) {
            return insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", who}, {"TYP_KWS", level},
                                              {"NUMER", number}, {"VER", 0}, {"AKCEPTOWANE_RYZYKO", 4},
                                              {"DATA_DODANIA", day(3, 15)}, {"SPORZADZIL", "Anna Nowak"}});
        };
        kwsPosition = questionnaire(0, skarbnik, 1);
        kwsOther = questionnaire(0, teacher, 2);
        kwsCell = questionnaire(1, skarbnik, 1);
        kwsUnit = questionnaire(2, QVariant(), 1);
        const int r1 = risk(kwsPosition, "Błąd w przelewie", 3, 3, "Operacyjne");
        const int r2 = risk(kwsPosition, "Utrata faktury", 1, 5, "Strategiczne");
        const int r3 = risk(kwsOther, "Opóźniona dotacja", 3, 1, "Operacyjne");
        const int r4 = risk(kwsCell, "Awaria systemu", 5, 5, "Strategiczne");
        const int r5 = risk(kwsUnit, "Zmiana przepisów", 1, 1, "Strategiczne");
        for (int type : {0, 1})
            (type ? operational : strategic) =
                insert("REJESTRY_RYZYKA", {{"FK_PST_RRZ", pst}, {"TYP", type}, {"DATA_DODANIA", day(4, 1)}});
        periodic = report(0, {r1, r2, r3, r4, r5});
        quarterly = report(1, {r1, r3, r4});
        annual = report(2, {r2, r3, r4, r5});
    }

    // Every print of the proceeding, as HTML, with the form's name.
    QStringList prints()
    {
        const QList<QPair<QString, QVariantList>> forms{
            {"TfrPrcPrn", {pst}},
            {"TfrKwrPrn", {kwsPosition}},
            {"TfrKwrPrn", {kwsOther}},
            {"TfrKwrKmnPrn", {kwsCell, QString::number(pst), QString(), QString()}},
            {"TfrKwrJdnPrn", {pst, kwsUnit}},
            {"TfrRrzPrn", {pst, strategic}},
            {"TfrRrzOprPrn", {pst, operational}},
            {"TfrRpoOkrPrn", {pst, periodic}},
            {"TfrRpoKwrPrn", {pst, quarterly}},
            {"TfrRpoRokPrn", {pst, annual}},
            {"TfrMapaTabelaPrn", {pst, QStringLiteral("Strategiczne")}},
            {"TfrMapaTabelaPrn", {pst, QStringLiteral("Operacyjne")}}};
        QStringList out;
        for (const auto& [form, args] : forms) {
            const auto s = RegisterPrintSection(form, args);
            out << form + QStringLiteral(": ") + (s ? s->html : QStringLiteral("(no form)"));
        }
        const RiskMap::Sheet sheet = RiskMap::LoadSheet(pst);
        for (const char* kind : {"Strategiczne", "Operacyjne"})
            out << QStringLiteral("map: ") + RiskMap::Draw(RiskMap::Load(pst, QString::fromLatin1(kind)), sheet).html;
        return out;
    }
    // A goal of the cell and its self-assessment report, with the employee's,
    // the manager's and the summary survey, in proceeding p.
    struct Recorded {
        int goal = 0, report = 0, employeeSurvey = 0, managerSurvey = 0, summary = 0;
    };
    Recorded recordGoalAndReport(int p, int employeeId)
    {
        Recorded r;
        r.goal = insert("CELE", {{"FK_PST_CEL", p}, {"PRIORYTET", 1}, {"CEL", "Terminowe rozliczenia dotacji"},
                                 {"FK_KMO_CEL", finance}, {"JEDN_MIARY_CL", "szt."}});
        r.report = insert("RAPORTY_KONTROLI", {{"FK_RKN_PST", p}, {"FK_RKN_KOR", finance}, {"VER", 0}});
        const auto survey = [&](int type, const QVariant& who) {
            const int a = insert("ANKIETY", {{"FK_ANK_RKN", r.report}, {"TYP", type}, {"VER", 0}, {"ROK", 2023},
                                             {"FK_ANK_PRC", who}, {"DATA_WYPELNIENIA", day(5, 6)}});
            insert("ANKIETY_WYNIKI", {{"FK_AWN_ANK", a}, {"NUMER", 1}, {"PYTANIE", "Czy znasz cele komórki?"},
                                      {"ODPOWIEDZ", type == 0 ? -1 : 1}, {"STATUS_ANKIETY", 0}, {"VER", 0}});
            return a;
        };
        r.summary = survey(0, QVariant());
        r.managerSurvey = survey(2, QVariant());
        r.employeeSurvey = survey(1, employeeId);
        exec(QStringLiteral("UPDATE RAPORTY_KONTROLI SET FK_RKN_ANK_PRC = %1, FK_RKN_ANK_KER = %2 WHERE ID = %3")
                 .arg(r.summary)
                 .arg(r.managerSurvey)
                 .arg(r.report));
        insert("ZESTAWIENIE_ZBIORCZE", {{"FK_ZZB_PST", p}, {"NAZWA", "Urząd Gminy Zielin"}, {"ROK", 2023}});
        return r;
    }
    // The goal's and the report's prints, and the cell their pages show.
    QStringList goalAndReportShown(int p, const Recorded& r)
    {
        const auto html = [](const QString& form, const QVariantList& args) {
            QString out;
            for (const Report::Section& s : ReportingPrintSections(form, args))
                out += s.html;
            return form + QStringLiteral(": ") + out;
        };
        const CHtmlDocRealizacjaPlanu::Content plan = CHtmlDocRealizacjaPlanu::Read(QStringLiteral("2"), p, finance);
        return {QStringLiteral("plan document: ") + plan.symbKo + plan.items,
                html(QStringLiteral("TfrAnkPrn"), {r.employeeSurvey, QString()}),
                html(QStringLiteral("TfrAkrPrn"), {r.managerSurvey, QString()}),
                html(QStringLiteral("TfrAnk2Prn"), {r.summary, QString(), -1}),
                html(QStringLiteral("TfrZzbPrn"), {p, false}),
                QStringLiteral("survey page: ") + SurveyFacts::Read(r.employeeSurvey).CellCode,
                QStringLiteral("plan page: ") + scalar(QStringLiteral("SELECT KOM_ORG FROM V_CELE WHERE ID = %1")
                                                           .arg(r.goal)).toString()};
    }
    void rename()
    {
        exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET KOD = 'Wydział Finansowy', SYMBOL = 'WF' WHERE ID = %1")
                 .arg(finance));
        exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET SYMBOL = 'RO' WHERE ID = %1").arg(education));
    }
    // A colleague in the renamed cell with a questionnaire of her own, and
    // the current year, whose employee chose the cell after the rename.
    int colleague = 0, kwsColleague = 0, current = 0, currentEmployee = 0, currentCell = 0;
    void seedColleagueAndCurrentYear()
    {
        colleague = employee(pst, finance, "Referat Finansowy", "RF", "Łucja Żółkiewska");
        kwsColleague = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", colleague}, {"TYP_KWS", 0},
                                                  {"NUMER", 3}, {"VER", 0}, {"DATA_DODANIA", day(3, 20)}});
        risk(kwsColleague, "Nieterminowa płatność", 3, 5, "Operacyjne");
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}});
        current = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola 2024"}, {"ROK", 2024}, {"FK_UZT_PST", user},
                                          {"FK_RJD_PST", 1}, {"FK_PRJD_PST", 1}});
    }
    void seedCurrentEmployee()
    {
        currentEmployee = employee(current, finance, "Wydział Finansowy", "WF", "Anna Nowak");
        currentCell = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", current}, {"FK_PRC_KWS", currentEmployee},
                                                 {"TYP_KWS", 1}, {"NUMER", 1}, {"VER", 0}});
        risk(currentCell, "Awaria systemu", 5, 5, "Strategiczne");
    }
    // Every risk number of both years.
    QStringList numbers()
    {
        return JoinedRows(QStringLiteral("SELECT ID_PST, NUMER, KOMORKA_ORGANIZACYJNA FROM V_ORZ_JDM2 ORDER BY ID"));
    }
    // The employee's window, the cell chosen again from the register, saved.
    int chooseAgain(int who, int proceeding, QString* shownAfter = nullptr)
    {
        std::unique_ptr<TfmPrcEdc> page(CreateEditFrame<TfmPrcEdc>(who, {{QStringLiteral("FK_PST_PRC"), proceeding}}, nullptr));
        if (!page)
            return -1;
        rec->dialogs << [&](QDialog& d) {
            auto* cells = d.findChild<TfmKorLst*>();
            if (!cells)
                return int(QDialog::Rejected);
            selectRow(cells, finance);
            d.findChild<QPushButton*>(QStringLiteral("btOk"))->click();
            return d.result();
        };
        page->cxButton1->click();
        if (page->conKOMORKA_ORGANIZACYJNA->text() != QStringLiteral("Wydział Finansowy"))
            return -2;
        const int saved = page->Save();
        if (shownAfter)
            *shownAfter = page->conKOMORKA_ORGANIZACYJNA->text() + u'|' + page->conSYMBOL_KO->text();
        return saved;
    }
    QStringList questions() const
    {
        QStringList out;
        for (const RecordingUi::Shown& s : rec->shown)
            if (s.kind == QLatin1String("question"))
                out << s.text;
        return out;
    }

    static void compare(const QStringList& actual, const QStringList& expected)
    {
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i)
            QVERIFY2(actual[i] == expected[i], qPrintable(actual[i].section(u':', 0, 0) + QStringLiteral(" differs")));
    }

private slots:
    void initTestCase() { RegisterRegistersPages(); }
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        seed();
    }
    void cleanup() { tearDown(); }

    // What the reports cited is what a reprint shows; the fixture's numbers
    // are there to be seen, and the new name nowhere.
    void reprintsAsPrinted_data()
    {
        QTest::addColumn<QString>("then"); // after the rename: "", "deleted", "moved"
        QTest::newRow("renamed") << "";
        QTest::newRow("renamed, then its employee deleted") << "deleted";
        QTest::newRow("renamed, then its employee moved") << "moved";
    }
    void reprintsAsPrinted()
    {
        QFETCH(QString, then);
        const QStringList before = prints();
        const QString all = before.join(u'\n');
        for (const char* seen : {"RF/S1.1", "RF/S1.2", "RF/K1.1", "S2.1", "J1.1", "Referat Finansowy", "Referat Oświaty"})
            QVERIFY2(all.contains(QString::fromUtf8(seen)), seen);
        QVERIFY(!all.contains(QStringLiteral("RO/S2.1")));

        rename();
        if (then == QLatin1String("moved")) {
            exec(QStringLiteral("UPDATE PRACOWNICY SET FK_PRC_KOR = %1, KOMORKA_ORGANIZACYJNA = 'Referat Oświaty', "
                                "SYMBOL_KO = 'RO' WHERE ID = %2").arg(education).arg(skarbnik));
        } else if (then == QLatin1String("deleted")) {
            exec(QStringLiteral("DELETE FROM PRACOWNICY WHERE ID = %1").arg(teacher));
        }
        const QStringList after = prints();
        if (then.isEmpty()) {
            compare(after, before);
        } else {
            // The structure print lists the employees as they now are, and a
            // deleted employee's questionnaire names nobody (the line to
            // write the name on); everything else prints as it did.
            QVERIFY(after.first() != before.first());
            QStringList expected = before.mid(1);
            if (then == QLatin1String("deleted"))
                expected.replaceInStrings(QStringLiteral("Łukasz Żak"), Report::BlankLine());
            compare(after.mid(1), expected);
        }
        QVERIFY(!after.mid(1).join(u'\n').contains(QStringLiteral("WF/")));
        QVERIFY(!after.mid(1).join(u'\n').contains(QStringLiteral("Wydział Finansowy")));
    }

    // An employee row given the new name on its own (not through its window,
    // which renames the whole cell of the proceeding): the employee's own
    // work-position questionnaire prints the new name and symbol; the cell
    // questionnaire keeps the cell it recorded, and its numbers.
    void chosenAgainPrintsTheNewName()
    {
        rename();
        exec(QStringLiteral("UPDATE PRACOWNICY SET KOMORKA_ORGANIZACYJNA = 'Wydział Finansowy', SYMBOL_KO = 'WF' "
                            "WHERE ID = %1").arg(skarbnik));
        const QString all = prints().join(u'\n');
        for (const char* seen : {"WF/S1.1", "WF/S1.2", "RF/K1.1", "Wydział Finansowy", "Referat Finansowy"})
            QVERIFY2(all.contains(QString::fromUtf8(seen)), seen);
        QVERIFY(!all.contains(QStringLiteral("WF/K1.1")) && !all.contains(QStringLiteral("RF/S1.")));
        // The other cell was recorded without a symbol.
        QVERIFY(all.contains(QStringLiteral("S2.1")) && !all.contains(QStringLiteral("RO/S2.1")));
    }

    // The renamed cell chosen again for the employee of the closed year who
    // stands for the cell questionnaire: the question names every number and
    // name that would change, old → new, with "Nie" as its default. "Nie",
    // and Enter, keep every number and put the recorded name back in the
    // window; "Tak" renames the cell in the whole closed year at once, so
    // that its questionnaires, reports and map tell one story. The current
    // year is untouched either way.
    void chosenAgainInAClosedYearAsks_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::newRow("Nie") << QList<int>{Ui::No};
        QTest::newRow("Enter") << QList<int>{};
        QTest::newRow("Tak") << QList<int>{Ui::Yes};
    }
    void chosenAgainInAClosedYearAsks()
    {
        QFETCH(QList<int>, answers);
        seedColleagueAndCurrentYear();
        rename();
        seedCurrentEmployee();
        const QStringList printedBefore = prints();
        const QStringList numbersBefore = numbers();
        rec->clear();
        rec->answers = answers;
        QString shown;
        const bool yes = !answers.isEmpty() && answers.first() == Ui::Yes;
        QCOMPARE(chooseAgain(skarbnik, pst, &shown), yes ? skarbnik : 0);

        QCOMPARE(questions().size(), 1);
        QVERIFY(rec->shown.last().defaultNo);
        const QString question = questions().first();
        for (const char* named :
             {"Komórka organizacyjna „Referat Finansowy” (RF) ma w rejestrze nazwę „Wydział Finansowy” (WF). "
              "Postępowanie „Kontrola 2023” zapisało ją pod dotychczasową nazwą.",
              "\n– „Kwestionariusz 1” na poziomie komórki organizacyjnej: komórka „Referat Finansowy” (RF) → "
              "„Wydział Finansowy” (WF); ryzyka RF/K1.1 → WF/K1.1\n",
              "\n– „Kwestionariusz 1” na poziomie stanowiska pracy (Anna Nowak): komórka „Referat Finansowy” (RF) → "
              "„Wydział Finansowy” (WF); ryzyka RF/S1.1 → WF/S1.1, RF/S1.2 → WF/S1.2\n",
              "\n– „Kwestionariusz 3” na poziomie stanowiska pracy (Łucja Żółkiewska): komórka „Referat Finansowy” (RF) "
              "→ „Wydział Finansowy” (WF); ryzyka RF/S3.1 → WF/S3.1\n",
              "\n– pozycje w raporcie „Raport okresowy 1” z dnia 05.04.2023: RF/K1.1 → WF/K1.1, RF/S1.1 → WF/S1.1, "
              "RF/S1.2 → WF/S1.2\n",
              "\n– pozycje w raporcie „Raport kwartalny 1” z dnia 05.04.2023: RF/K1.1 → WF/K1.1, RF/S1.1 → WF/S1.1\n",
              "\n– pozycje w raporcie „Roczny raport oceny ryzyka” z dnia 05.04.2023: RF/K1.1 → WF/K1.1, "
              "RF/S1.2 → WF/S1.2\n",
              "\n– pozostali pracownicy komórki w tym postępowaniu: Łucja Żółkiewska\n",
              "\nCzy zapisać nową nazwę komórki w tym postępowaniu?"})
            QVERIFY2(question.contains(QString::fromUtf8(named)), qPrintable(QString::fromUtf8(named) + u'\n' + question));
        // The other cell and the unit level keep their numbers and are not named.
        QVERIFY(!question.contains(QStringLiteral("S2.1")) && !question.contains(QStringLiteral("J1.1")));
        QVERIFY(!question.contains(QStringLiteral("Kontrola 2024")));

        const QStringList printedAfter = prints();
        const QStringList numbersAfter = numbers();
        if (!yes) {
            compare(printedAfter, printedBefore);
            QCOMPARE(numbersAfter, numbersBefore);
            QCOMPARE(shown, QStringLiteral("Referat Finansowy|RF"));
            QCOMPARE(JoinedRows(QStringLiteral("SELECT DISTINCT KOMORKA_ORGANIZACYJNA, SYMBOL_KO FROM PRACOWNICY "
                                               "WHERE FK_PST_PRC = %1 AND FK_PRC_KOR = %2").arg(pst).arg(finance)),
                     QStringList{"Referat Finansowy|RF"});
            return;
        }
        const QString all = printedAfter.join(u'\n');
        for (const char* seen : {"WF/K1.1", "WF/S1.1", "WF/S1.2", "WF/S3.1", "Wydział Finansowy"})
            QVERIFY2(all.contains(QString::fromUtf8(seen)), seen);
        QVERIFY(!all.contains(QStringLiteral("RF/")));
        QVERIFY(!all.contains(QStringLiteral("Referat Finansowy")));
        QVERIFY(all.contains(QStringLiteral("S2.1")) && !all.contains(QStringLiteral("RO/S2.1")));
        // Every number of the closed year's cell changed alike, and nothing else.
        QStringList expected = numbersBefore;
        for (QString& row : expected)
            if (row.startsWith(QString::number(pst) + u'|'))
                row.replace(QStringLiteral("|RF/"), QStringLiteral("|WF/"))
                    .replace(QStringLiteral("Referat Finansowy"), QStringLiteral("Wydział Finansowy"));
        QCOMPARE(numbersAfter, expected);
        QCOMPARE(JoinedRows(QStringLiteral("SELECT DISTINCT KOMORKA_ORGANIZACYJNA, SYMBOL_KO FROM PRACOWNICY "
                                           "WHERE FK_PST_PRC = %1 AND FK_PRC_KOR = %2").arg(pst).arg(finance)),
                 QStringList{"Wydział Finansowy|WF"});
    }

    // A work-position questionnaire whose employee was deleted keeps its
    // cell and takes the new name with it: the question names it by its
    // number alone, without an empty "()".
    void chosenAgainNamesAQuestionnaireWithoutEmployee()
    {
        seedColleagueAndCurrentYear();
        exec(QStringLiteral("DELETE FROM PRACOWNICY WHERE ID = %1").arg(colleague));
        rename();
        rec->clear();
        rec->answers = {Ui::No};
        QCOMPARE(chooseAgain(skarbnik, pst), 0);
        QCOMPARE(questions().size(), 1);
        const QString question = questions().first();
        const QString line = QStringLiteral("\n– „Kwestionariusz 3” na poziomie stanowiska pracy: komórka „Referat "
                                            "Finansowy” (RF) → „Wydział Finansowy” (WF); ryzyka RF/S3.1 → WF/S3.1\n");
        QVERIFY2(question.contains(line), qPrintable(question));
        QVERIFY2(!question.contains(QStringLiteral("()")), qPrintable(question));
    }

    // Chosen again where nothing recorded changes besides the employee's own
    // row: the current year, which recorded the new name, and a closed year
    // whose only employee of the cell has no questionnaire. No question.
    void chosenAgainWhereNothingChangesAsksNothing_data()
    {
        QTest::addColumn<bool>("currentYear");
        QTest::newRow("the current year") << true;
        QTest::newRow("the old name, nothing numbered") << false;
    }
    void chosenAgainWhereNothingChangesAsksNothing()
    {
        QFETCH(bool, currentYear);
        seedColleagueAndCurrentYear();
        rename();
        seedCurrentEmployee();
        const int who = currentYear ? currentEmployee : employee(current, finance, "Referat Finansowy", "RF", "Jan Łoś");
        if (!currentYear)
            exec(QStringLiteral("DELETE FROM KWESTIONARIUSZE WHERE FK_PST_KWS = %1").arg(current));
        const QStringList numbersBefore = numbers();
        rec->clear();
        QCOMPARE(chooseAgain(who, current), who);
        QVERIFY2(questions().isEmpty(), qPrintable(questions().join(u'\n')));
        QCOMPARE(numbers(), numbersBefore);
        QCOMPARE(JoinedRows(QStringLiteral("SELECT KOMORKA_ORGANIZACYJNA, SYMBOL_KO FROM PRACOWNICY WHERE ID = %1").arg(who)),
                 QStringList{"Wydział Finansowy|WF"});
    }

    // The goal and the report of the closed year show and print the cell as
    // chosen then; the next year's, chosen after the rename, the new name.
    void goalAndReportKeepTheirCell()
    {
        const Recorded closed = recordGoalAndReport(pst, skarbnik);
        const QStringList before = goalAndReportShown(pst, closed);
        for (const QString& shown : before)
            QVERIFY2(shown.contains(QStringLiteral("Referat Finansowy")), qPrintable(shown.left(60)));
        rename();
        const QStringList after = goalAndReportShown(pst, closed);
        compare(after, before);
        QVERIFY(!after.join(u'\n').contains(QStringLiteral("Wydział Finansowy")));

        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}});
        const int next = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola 2024"}, {"ROK", 2024},
                                                 {"FK_UZT_PST", user}, {"FK_RJD_PST", 1}, {"FK_PRJD_PST", 1}});
        const int nextEmployee = employee(next, finance, "Wydział Finansowy", "WF", "Anna Nowak");
        const QStringList now = goalAndReportShown(next, recordGoalAndReport(next, nextEmployee));
        for (const QString& shown : now)
            QVERIFY2(shown.contains(QStringLiteral("Wydział Finansowy")) &&
                         !shown.contains(QStringLiteral("Referat Finansowy")),
                     qPrintable(shown.left(60)));
        // The closed year is as it was.
        compare(goalAndReportShown(pst, closed), before);
    }
};

TV_TEST_MAIN(TstRenamedCell)
#include "tst_renamedcell.moc"
