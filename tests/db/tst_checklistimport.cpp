// The import of checklist answers from a workbook into a periodic or an
// annual verification position: the answers, the exact texts of .xls and
// .xlsx files, the numbering, the refusals that change nothing, the
// command's dialog, question and summary, in that order.
#include "DbFixture.h"
#include "TestMain.h"

#include "ChecklistImport.h"
#include "ChecklistPositions.h"
#include "db/DbQuery.h"
#include "ufmImportExcel.h"

#include <xlsxwriter.h>

#include <QDate>
#include <QElapsedTimer>
#include <QFile>

namespace {

const QString kFixtures = QStringLiteral(TV_TESTS_DIR "/fixtures/checklists/");

using Kind = ChecklistPositionKind;

} // namespace

Q_DECLARE_METATYPE(ChecklistPositionKind)

namespace {

// The question before an import replaces a checklist with one answer
// given (addChecklist): it names that answer, with "Nie" as its default.
const QString kReplaceQuestion = QStringLiteral(
    "„Przestrzeganie wartości etycznych”\n\n"
    "Razem z nim zostaną usunięte:\n"
    "– pytania z wpisaną odpowiedzią, uwagą lub terminem: 1\n"
    "\nCzy na pewno usunąć wybraną listę kontrolną?");

// One answer row as stored: NUMER|PYTANIE|ODPOWIEDZ|UWAGI.
const QStringList kAnswers = {
    "1|Czy kierownik jednostki zatwierdził „Kodeks etyki” i przekazał go pracownikom?|1|Zarządzenie nr 5/2025",
    "1.2|Czy dział 'Kadry' prowadzi rejestr upoważnień do przetwarzania danych osobowych?|2|"
    "Brak rejestru;\ndo uzupełnienia w II kw.;\nodpowiedzialny: kierownik kadr",
    "2|Czy zażółć gęślą jaźń — ŻÓŁĆ GĘŚLĄ JAŹŃ — mieści się w kodowaniu?|1|",
    "3a|Czy procedury zgłaszania naruszeń prawa są dostępne dla sygnalistów?|0|Uwagi O'Briena",
    // "nie dotyczy" to a question without a condition: not taken, kept in
    // the remarks.
    "4|Czy inwentaryzację przeprowadzono w terminie?|0|nie dotyczy",
};

// Answers as units type them (answers_mixed.xlsx): any case, "nie
// dotyczy" with and without a remark, a text that is no answer, a blank.
const QStringList kMixedAnswers = {
    "1|Czy kierownik jednostki zatwierdził regulamin organizacyjny?|1|",
    "2|Czy zakresy obowiązków pracowników są aktualne?|2|Brak zakresu dla dwóch stanowisk",
    "3|Jeżeli jednostka udziela zamówień publicznych, czy prowadzi ich rejestr?|1|nie dotyczy",
    "4|Czy w jednostce przeprowadzono kontrolę wewnętrzną?|0|tylko w księgowości",
    "5|Czy pracownicy przeszli szkolenie z ochrony danych osobowych?|0|",
    "6|Czy zatwierdzono instrukcję kancelaryjną?|1|",
    "7|Jeżeli w jednostce działa sygnalista, czy przyjęto procedurę zgłoszeń wewnętrznych?|1|"
    "nie dotyczy – zatrudnia mniej niż 50 osób",
};

// What the import of answers_mixed.xlsx says it took; %1: the file.
const QString kMixedSummary = QStringLiteral(
    "Zaimportowano listę kontrolną z pliku: %1\n"
    "Pytania: 7. Wczytane odpowiedzi: 5 („Tak”: 2, „nie dotyczy” przy pytaniu z warunkiem, zapisane jako „Tak”: 2, "
    "„Nie”: 1). Bez odpowiedzi: 2 (puste pole: 1, odpowiedź nieodczytana: 1).\n\n"
    "Lista kontrolna nie ma odpowiedzi „nie dotyczy”: przy pytaniu z warunkiem („Jeżeli …, czy …?”) zapisano ją "
    "jako „Tak” z uwagą „nie dotyczy”. Wiersze arkusza: 4, 8.\n\n"
    "Nie odczytano odpowiedzi (dozwolone są „Tak”, „Nie” i „nie dotyczy”); te pytania zapisano bez odpowiedzi:\n"
    "– wiersz 5: „częściowo”");

// A text starting with "=" is a formula, stored as libxlsxwriter stores one:
// with 0 as its result until a spreadsheet program recalculates it.
bool WriteWorkbook(const QString& path, const QList<QStringList>& rows)
{
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb)
        return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Lista kontrolna");
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QByteArray text = rows[r][c].toUtf8();
            if (text.startsWith('='))
                worksheet_write_formula(ws, lxw_row_t(r), lxw_col_t(c), text.constData(), nullptr);
            else
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), text.constData(), nullptr);
        }
    return workbook_close(wb) == LXW_NO_ERROR;
}

} // namespace

class TstChecklistImport : public QObject, protected DbFixture {
    Q_OBJECT

    int pst = 0;
    int s1 = 0;
    int s2 = 0;
    // Periodic: two positions of one verification and one of another.
    int wop = 0, wopSibling = 0, wopOther = 0;
    // Annual: two positions of the proceeding and one of another proceeding.
    int wrp = 0, wrpSibling = 0, wrpOther = 0;

    int count(const QString& sql) { return scalar(sql).toInt(); }

    int addProceeding()
    {
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Urząd"}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"}, {"ROK", 2025}, {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", 1}, {"FK_PRJD_PST", 1}});
    }
    int periodicPosition(int verification, int standard)
    {
        return count(QStringLiteral("SELECT ID FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = %1 AND FK_SKN_WOP = %2")
                         .arg(verification)
                         .arg(standard));
    }
    int annualPosition(int proceeding, int standard)
    {
        return count(QStringLiteral("SELECT ID FROM WERYFIKACJA_ROCZNA_POZYCJE WHERE FK_PST_WRP = %1 AND FK_SKN_WRP = %2")
                         .arg(proceeding)
                         .arg(standard));
    }
    int target(Kind kind) const { return kind == Kind::Periodic ? wop : wrp; }

    // A filled checklist as a user leaves it: with an answer row of their own.
    int addChecklist(Kind kind, int position, int number)
    {
        const int list = count(QStringLiteral("SELECT MIN(ID) FROM LISTY_KONTROLNE"));
        const int id = insert("LK_WYNIKI", {{"FK_LKN_LKWN", list},
                                            {ChecklistPosition::KeyColumn(kind), position},
                                            {"NUMER", number},
                                            {"DATA", QDate(2024, 3, 1)}});
        insert("LKP_WYNIKI", {{"FK_LKWN_LKPW", id}, {"NUMER", "9"}, {"PYTANIE", "Pytanie dodane ręcznie?"}, {"ODPOWIEDZ", 1}});
        return id;
    }

    // Every filled checklist and answer of the database.
    QStringList snapshot()
    {
        QStringList out;
        auto q = Helper::NewQuery(QStringLiteral(
            "SELECT W.ID, W.FK_LKN_LKWN, W.FK_WOP_LKWN, W.FK_WRP_LKWN, W.NUMER, W.DATA, P.ID, P.NUMER, P.PYTANIE, "
            "P.ODPOWIEDZ, P.UWAGI FROM LK_WYNIKI W LEFT JOIN LKP_WYNIKI P ON P.FK_LKWN_LKPW = W.ID ORDER BY W.ID, P.ID"));
        for (const auto& row : q->rows()) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << Var::ToText(v);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    QStringList answers(int checklist)
    {
        QStringList out;
        auto q = Helper::NewQuery(QStringLiteral("SELECT NUMER, PYTANIE, ODPOWIEDZ, UWAGI FROM LKP_WYNIKI "
                                                 "WHERE FK_LKWN_LKPW = %1 ORDER BY ID")
                                      .arg(checklist));
        for (const auto& row : q->rows())
            out << QStringList{Var::ToText(row[0]), Var::ToText(row[1]), Var::ToText(row[2]), Var::ToText(row[3])}.join('|');
        return out;
    }

    // The dialog answered with a file; the mode it was shown in is recorded.
    void scriptDialog(const QString& file, QString* templatePath)
    {
        rec->dialogs << [file, templatePath](QDialog& d) {
            auto& form = dynamic_cast<TFormImportExcel&>(d);
            *templatePath = form.TemplatePath();
            if (file.isEmpty())
                return int(QDialog::Rejected);
            form.FileName = file;
            return int(QDialog::Accepted);
        };
    }

private slots:
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        pst = addProceeding();
        s1 = count("SELECT MIN(ID) FROM STANDARDY_KONTROLI");
        s2 = count(QStringLiteral("SELECT MIN(ID) FROM STANDARDY_KONTROLI WHERE ID > %1").arg(s1));
        // A catalogue list of unit type 1 for both standards, should the
        // catalogue have none.
        for (int standard : {s1, s2}) {
            if (DefaultChecklistId(1, standard) > 0)
                continue;
            const int list = insert("LISTY_KONTROLNE", {{"NAZWA", "Lista"}, {"KOD", "T"}, {"FK_RJD_LKN", 1},
                                                        {"FK_SKN_LKN", standard}, {"SYSTEMOWY", 1}});
            insert("LISTY_KONTROLNE_POZYCJE", {{"FK_LKN_LKP", list}, {"NUMER", "1"}, {"PYTANIE", "Czy z katalogu?"}});
        }
        // The database copies a list's questions into a new filled checklist;
        // until the schema does so, the test's own trigger stands in.
        if (count("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = 'LK_WYNIKI' AND RDB$TRIGGER_TYPE = 2") == 0)
            exec("CREATE TRIGGER TST_LK_WYNIKI_AI FOR LK_WYNIKI ACTIVE AFTER INSERT POSITION 0 AS BEGIN "
                 "INSERT INTO LKP_WYNIKI (ID, FK_LKWN_LKPW, NUMER, PYTANIE, ODPOWIEDZ) SELECT NEXT VALUE FOR "
                 "G_LKP_WYNIKI_ID, NEW.ID, P.NUMER, P.PYTANIE, 0 FROM LISTY_KONTROLNE_POZYCJE P "
                 "WHERE P.FK_LKN_LKP = NEW.FK_LKN_LKWN ORDER BY P.ID; END");
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP = %1")
                          .arg(DefaultChecklistId(1, s1))) > 0);
        const int wok = insert("WERYFIKACJA_OKRESOWA", {{"FK_PST_WOK", pst}, {"NUMER", 1}});
        const int wokOther = insert("WERYFIKACJA_OKRESOWA", {{"FK_PST_WOK", pst}, {"NUMER", 2}});
        wop = periodicPosition(wok, s1);
        wopSibling = periodicPosition(wok, s2);
        wopOther = periodicPosition(wokOther, s1);
        const int pstOther = addProceeding();
        wrp = annualPosition(pst, s1);
        wrpSibling = annualPosition(pst, s2);
        wrpOther = annualPosition(pstOther, s1);
        QVERIFY(wop > 0 && wopSibling > 0 && wopOther > 0 && wrp > 0 && wrpSibling > 0 && wrpOther > 0);
    }
    void cleanup() { tearDown(); }

    // "nie dotyczy" to a conditional question is stored as "Tak" (with the
    // remark), to any other as none; what is no answer is stored as none,
    // but told apart from a blank. Only "nie dotyczy" hangs on the question.
    void answerValue_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("codeUnconditional");
        QTest::addColumn<int>("read");
        using A = ChecklistImport::Answer;
        QTest::newRow("Tak") << "Tak" << 1 << 1 << int(A::Yes);
        QTest::newRow("NIE") << "NIE" << 2 << 2 << int(A::No);
        QTest::newRow("' tak '") << " tak " << 1 << 1 << int(A::Yes);
        QTest::newRow("empty") << "" << 0 << 0 << int(A::Blank);
        QTest::newRow("blanks") << "  " << 0 << 0 << int(A::Blank);
        QTest::newRow("nie dotyczy") << "nie dotyczy" << 1 << 0 << int(A::NotApplicable);
        QTest::newRow("' Nie  Dotyczy '") << " Nie  Dotyczy " << 1 << 0 << int(A::NotApplicable);
        QTest::newRow("N/D") << "N/D" << 1 << 0 << int(A::NotApplicable);
        QTest::newRow("t") << "t" << 0 << 0 << int(A::Unreadable);
        QTest::newRow("Tak.") << "Tak." << 0 << 0 << int(A::Unreadable);
        QTest::newRow("nie wiem") << "nie wiem" << 0 << 0 << int(A::Unreadable);
        QTest::newRow("Nie with a line break") << "Nie\n" << 2 << 2 << int(A::No);
    }
    void answerValue()
    {
        QFETCH(QString, cell);
        QFETCH(int, code);
        QFETCH(int, codeUnconditional);
        QFETCH(int, read);
        QCOMPARE(ChecklistImport::AnswerValue(cell, true), code);
        QCOMPARE(ChecklistImport::AnswerValue(cell, false), codeUnconditional);
        QCOMPARE(int(ChecklistImport::ReadAnswer(cell)), read);
    }

    // The words stand first and once; the unit's own remark follows.
    void notApplicableRemarks_data()
    {
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<QString>("stored");
        QTest::newRow("none") << "" << "nie dotyczy";
        QTest::newRow("a remark") << "mniej niż 50 osób" << "nie dotyczy – mniej niż 50 osób";
        QTest::newRow("already said") << "Nie dotyczy: brak zamówień" << "Nie dotyczy: brak zamówień";
    }
    void notApplicableRemarks()
    {
        QFETCH(QString, remarks);
        QFETCH(QString, stored);
        QCOMPARE(ChecklistImport::NotApplicableRemarks(remarks), stored);
    }

    // The workbook replaces the position's checklist under its number, as
    // "Wybierz inną listę kontrolną" does; a first checklist continues the
    // numbering within the verification (periodic) or the proceeding
    // (annual).
    void imports_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<int>("number");
        QTest::newRow("xls, periodic") << "answers.xls" << Kind::Periodic << true << 5;
        QTest::newRow("xlsx, periodic") << "answers.xlsx" << Kind::Periodic << true << 5;
        QTest::newRow("xls, annual") << "answers.xls" << Kind::Annual << true << 5;
        QTest::newRow("xlsx, annual") << "answers.xlsx" << Kind::Annual << true << 5;
        QTest::newRow("periodic, first") << "answers.xlsx" << Kind::Periodic << false << 4;
        QTest::newRow("annual, first") << "answers.xlsx" << Kind::Annual << false << 4;
    }
    void imports()
    {
        QFETCH(QString, file);
        QFETCH(Kind, kind);
        QFETCH(bool, replacing);
        QFETCH(int, number);
        const bool periodic = kind == Kind::Periodic;
        const int old = replacing ? addChecklist(kind, target(kind), 5) : 0;
        const int sibling = addChecklist(kind, periodic ? wopSibling : wrpSibling, 3);
        addChecklist(kind, periodic ? wopOther : wrpOther, 9);
        const QStringList siblingAnswers = answers(sibling);

        const ChecklistPosition position = ReadChecklistPosition(kind, target(kind));
        const ChecklistImport::Result result = ChecklistImport::Run(position, kFixtures + file);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(result.checklistId > 0);
        QVERIFY(rec->said().isEmpty());

        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM LK_WYNIKI WHERE ID = %1").arg(old)), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM LKP_WYNIKI WHERE FK_LKWN_LKPW = %1").arg(old)), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM LK_WYNIKI WHERE %1 = %2").arg(position.keyColumn()).arg(target(kind))), 1);
        const QString header = QStringLiteral("SELECT %2 FROM LK_WYNIKI WHERE ID = %1").arg(result.checklistId);
        QCOMPARE(scalar(header.arg("NUMER")).toInt(), number);
        QCOMPARE(scalar(header.arg("DATA")).toDate(), QDate::currentDate());
        QCOMPARE(scalar(header.arg("FK_LKN_LKWN")).toInt(), DefaultChecklistId(1, s1));
        QCOMPARE(scalar(header.arg(position.keyColumn())).toInt(), target(kind));
        // Only the workbook's rows: none copied from the catalogue stays.
        QCOMPARE(answers(result.checklistId), kAnswers);
        QCOMPARE(answers(sibling), siblingAnswers);
    }

    // Refused workbooks and positions: one warning naming file and place,
    // and every checklist as it was.
    void refused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<bool>("noCatalogue");
        QTest::addColumn<QStringList>("said");
        const QList<QStringList> none;
        const QStringList header = {"Numer", "Pytanie", "Odpowiedź", "Uwagi"};
        QTest::newRow("not a workbook") << "make_fixtures.py" << none << false << QStringList{"skoroszytem"};
        QTest::newRow("missing file") << "nie_ma.xlsx" << none << false << QStringList{"Nie ma takiego pliku."};
        QTest::newRow("no sheet") << "no_sheet.xlsx" << none << false << QStringList{"„Lista kontrolna”", "„Arkusz1”"};
        QTest::newRow("missing column") << "missing_column.xls" << none << false << QStringList{"brakuje kolumn: „Odpowiedź”"};
        QTest::newRow("no question row") << "header_only.xlsx" << none << false << QStringList{"żadnego pytania"};
        QTest::newRow("question too long")
            << "" << QList<QStringList>{header, {"1", "Czy?", "tak", ""}, {"2", QString(502, u'x'), "", ""}} << false
            << QStringList{"wiersz 3, kolumna B („Pytanie”)", "502 znaki"};
        QTest::newRow("number too long") << "" << QList<QStringList>{header, {QString(101, u'7'), "Czy?", "tak", ""}}
                                         << false << QStringList{"wiersz 2, kolumna A („Numer”)", "101 znaków"};
        QTest::newRow("outside code page 1250")
            << "" << QList<QStringList>{header, {"1", "Czy?", "tak", ""}, {"2", "Czy?", "nie", "ключ"}} << false
            << QStringList{"wiersz 3, kolumna D („Uwagi”)", "„к”"};
        // Saved without recalculating: the question would read "0", the answer none.
        QTest::newRow("question from a formula without its text")
            << "" << QList<QStringList>{header, {"1", "Czy?", "tak", ""}, {"2", "=\"Czy \"&\"działa?\"", "nie", ""}}
            << false
            << QStringList{"wiersz 3, kolumna B („Pytanie”): zawiera formułę, której zapisany wynik („0”) nie jest "
                           "tekstem – przelicz skoroszyt i zapisz go ponownie."};
        QTest::newRow("answer from a formula without its text")
            << "" << QList<QStringList>{header, {"1", "Czy?", "=IF(1>0,\"tak\",\"nie\")", ""}} << false
            << QStringList{"wiersz 2, kolumna C („Odpowiedź”): zawiera formułę"};
        QTest::newRow("number from a formula without its result")
            << "" << QList<QStringList>{header, {"=\"1.\"&\"2\"", "Czy?", "tak", ""}} << false
            << QStringList{"wiersz 2, kolumna A („Numer”): zawiera formułę"};
        QTest::newRow("no catalogue list") << "answers.xlsx" << none << true
                                           << QStringList{"Brak listy kontrolnej dla rodzaju jednostki i standardu: "};
    }
    void refused()
    {
        QFETCH(QString, file);
        QFETCH(QList<QStringList>, rows);
        QFETCH(bool, noCatalogue);
        QFETCH(QStringList, said);
        QString path = kFixtures + file;
        if (!rows.isEmpty()) {
            path = folder->file(QStringLiteral("lista.xlsx"));
            QVERIFY(WriteWorkbook(path, rows));
        }
        if (noCatalogue) {
            const int unitType = insert("RODZAJE_JEDNOSTEK", {{"NAZWA", "rodzaj bez list"}});
            exec(QStringLiteral("UPDATE POSTEPOWANIA SET FK_RJD_PST = %1 WHERE ID = %2").arg(unitType).arg(pst));
            said << scalar(QStringLiteral("SELECT NAZWA FROM STANDARDY_KONTROLI WHERE ID = %1").arg(s1)).toString();
        }
        addChecklist(Kind::Periodic, wop, 1);
        addChecklist(Kind::Periodic, wopSibling, 2);
        const QStringList before = snapshot();

        rec->answers << Ui::Yes;
        QString templatePath;
        scriptDialog(path, &templatePath);
        QVERIFY(!ChecklistImport::Command(Kind::Periodic, wop, nullptr));

        QCOMPARE(snapshot(), before);
        // The file is read before the old checklist is put in question: a
        // file that cannot be taken asks nothing.
        const QStringList told = rec->said();
        QCOMPARE(told.size(), 1);
        QCOMPARE(rec->shown.last().kind, QStringLiteral("message"));
        const QString warning = told.last();
        QVERIFY2(warning.startsWith(QStringLiteral("Wystąpił błąd podczas importu z pliku: ") + path + QLatin1Char('\n')),
                 qPrintable(warning));
        for (const QString& part : said)
            QVERIFY2(warning.contains(part), qPrintable(warning));
    }

    // The command: shows the dialog in the list's mode, reads the file,
    // asks only when a checklist would be replaced, imports and says what
    // it took.
    void command_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("withOld");
        QTest::addColumn<QString>("templatePath");
        QTest::newRow("periodic, replacing") << Kind::Periodic << true << "import/imp_wo.xlsx";
        QTest::newRow("periodic, first") << Kind::Periodic << false << "import/imp_wo.xlsx";
        QTest::newRow("annual, replacing") << Kind::Annual << true << "import/imp_wr.xlsx";
        QTest::newRow("annual, first") << Kind::Annual << false << "import/imp_wr.xlsx";
    }
    void command()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, withOld);
        QFETCH(QString, templatePath);
        if (withOld) {
            addChecklist(kind, target(kind), 1);
            rec->answers << Ui::Yes;
        }
        QString shownTemplate;
        scriptDialog(kFixtures + QStringLiteral("answers.xlsx"), &shownTemplate);
        QVERIFY(ChecklistImport::Command(kind, target(kind), nullptr));
        QCOMPARE(shownTemplate, templatePath);
        QStringList kinds;
        for (const auto& s : rec->shown)
            kinds << s.kind;
        QCOMPARE(kinds, withOld ? (QStringList{"dialog", "question", "message"}) : (QStringList{"dialog", "message"}));
        const QString summary = QStringLiteral(
            "Zaimportowano listę kontrolną z pliku: %1\nPytania: 5. Wczytane odpowiedzi: 3 („Tak”: 2, „Nie”: 1). "
            "Bez odpowiedzi: 2 (puste pole: 1, „nie dotyczy” przy pytaniu bez warunku: 1).\n\nNie przyjęto "
            "odpowiedzi „nie dotyczy” przy pytaniu bez warunku: takie pytanie dotyczy każdej jednostki. Zapisano je "
            "bez odpowiedzi, z uwagą „nie dotyczy”; odpowiedz na nie na stronie listy kontrolnej. Wiersze arkusza: 7.")
                                    .arg(kFixtures + QStringLiteral("answers.xlsx"));
        QCOMPARE(rec->said(), withOld ? (QStringList{kReplaceQuestion, summary}) : QStringList{summary});
        if (withOld)
            QVERIFY(rec->shown[1].defaultNo);
        // The reading and the writing say so from the closed dialog on; the
        // question and the summary come with no notice up.
        QCOMPARE(rec->waitLog(), (QStringList{ChecklistImport::ReadingNotice() + QStringLiteral(" @1-1"),
                                              ChecklistImport::WritingNotice() +
                                                  (withOld ? QStringLiteral(" @2-2") : QStringLiteral(" @1-1"))}));
        const QString key = ChecklistPosition::KeyColumn(kind);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM LK_WYNIKI WHERE %1 = %2").arg(key).arg(target(kind))), 1);
        const int id = count(QStringLiteral("SELECT ID FROM LK_WYNIKI WHERE %1 = %2").arg(key).arg(target(kind)));
        QCOMPARE(answers(id), kAnswers);
    }

    // "No" to the question, or the dialog closed without a file: nothing
    // shown after it, nothing deleted; the question comes only after a file
    // was chosen and read.
    void commandKeepsOld_data()
    {
        QTest::addColumn<bool>("fileChosen");
        QTest::newRow("answered No") << true;
        QTest::newRow("dialog closed") << false;
    }
    void commandKeepsOld()
    {
        QFETCH(bool, fileChosen);
        addChecklist(Kind::Periodic, wop, 1);
        const QStringList before = snapshot();
        rec->answers << Ui::No;
        QString shownTemplate;
        scriptDialog(fileChosen ? kFixtures + QStringLiteral("answers_mixed.xlsx") : QString(), &shownTemplate);
        QVERIFY(!ChecklistImport::Command(Kind::Periodic, wop, nullptr));
        QCOMPARE(snapshot(), before);
        QCOMPARE(shownTemplate, QStringLiteral("import/imp_wo.xlsx"));
        QCOMPARE(rec->said(), fileChosen ? QStringList{kReplaceQuestion} : QStringList());
        QCOMPARE(rec->waitLog(), fileChosen ? QStringList{ChecklistImport::ReadingNotice() + QStringLiteral(" @1-1")}
                                            : QStringList());
        QCOMPARE(rec->shown.first().kind, QStringLiteral("dialog"));
        if (fileChosen)
            QVERIFY(rec->shown.last().defaultNo);
    }

    // Answers as units type them: the summary counts what was taken and
    // names, by the sheet's rows, the "nie dotyczy" taken as "Tak" and the
    // answer not read; the list keeps the score its answers give (four
    // "Tak" of seven, not two).
    void summaryOfMixedAnswers_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("periodic") << Kind::Periodic;
        QTest::newRow("annual") << Kind::Annual;
    }
    void summaryOfMixedAnswers()
    {
        QFETCH(Kind, kind);
        addChecklist(kind, target(kind), 2);
        rec->answers << Ui::Yes;
        const QString file = kFixtures + QStringLiteral("answers_mixed.xlsx");
        QString shownTemplate;
        scriptDialog(file, &shownTemplate);
        QVERIFY(ChecklistImport::Command(kind, target(kind), nullptr));
        QStringList kinds;
        for (const auto& s : rec->shown)
            kinds << s.kind;
        QCOMPARE(kinds, (QStringList{"dialog", "question", "message"}));
        QCOMPARE(rec->said(), (QStringList{kReplaceQuestion, kMixedSummary.arg(file)}));
        const QString key = ChecklistPosition::KeyColumn(kind);
        const int id = count(QStringLiteral("SELECT ID FROM LK_WYNIKI WHERE %1 = %2").arg(key).arg(target(kind)));
        QCOMPARE(answers(id), kMixedAnswers);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM LKP_WYNIKI WHERE FK_LKWN_LKPW = %1 AND ODPOWIEDZ = 1")
                           .arg(id)),
                 4);

        // Read alone, the workbook tells the same and changes nothing.
        const QStringList before = snapshot();
        const ChecklistImport::Workbook book = ChecklistImport::Read(ReadChecklistPosition(kind, target(kind)), file);
        QVERIFY(book.ok);
        QCOMPARE(book.notApplicable, (QList<int>{4, 8}));
        QVERIFY(book.notApplicableRefused.isEmpty());
        QCOMPARE(book.unread.size(), 1);
        QCOMPARE(book.unread.first().row, 5);
        QCOMPARE(book.unread.first().text, QStringLiteral("częściowo"));
        QCOMPARE(book.blank, 1);
        QCOMPARE(ChecklistImport::Summary(book, file), kMixedSummary.arg(file));
        QCOMPARE(snapshot(), before);
    }

    // Many answers not read: the first ones with their text (a long one
    // shortened), the rest by their rows.
    void summaryOfManyUnreadAnswers()
    {
        ChecklistImport::Workbook book;
        book.ok = true;
        for (int i = 0; i < 22; ++i) {
            book.rows.append({QString::number(i + 1), QStringLiteral("Czy?"), 0, QString()});
            book.unread.append({i + 2, i == 0 ? QString(70, u'ż') : QStringLiteral("x")});
        }
        const QString summary = ChecklistImport::Summary(book, QStringLiteral("l.xlsx"));
        QVERIFY2(summary.startsWith(QStringLiteral(
                     "Zaimportowano listę kontrolną z pliku: l.xlsx\nPytania: 22. Wczytane odpowiedzi: 0 („Tak”: 0, "
                     "„Nie”: 0). Bez odpowiedzi: 22 (odpowiedź nieodczytana: 22).\n\n")),
                 qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("\n– wiersz 2: „") + QString(59, u'ż') + QStringLiteral("…”\n")));
        QVERIFY(summary.contains(QStringLiteral("\n– wiersz 21: „x”\n– dalsze wiersze: 22, 23")));
        QVERIFY(summary.endsWith(QStringLiteral("dalsze wiersze: 22, 23")));
    }

    // "nie dotyczy" is taken only where the question says when it applies,
    // whatever its case and blanks; to any other question it is no answer,
    // and the summary tells the two apart, by their rows.
    void notApplicableOnlyToConditionalQuestions()
    {
        const QList<QStringList> rows{
            {"Numer", "Pytanie", "Odpowiedź", "Uwagi"},
            {"1", "Jeżeli jednostka prowadzi audyt wewnętrzny, czy jego zalecenia są wdrażane?", "nie dotyczy", ""},
            {"2", "Czy regulamin organizacyjny jest aktualny?", "Nie dotyczy", "brak regulaminu"},
            {"3", "JEŻELI jednostka zatrudnia co najmniej 50 osób, czy przyjęła procedurę zgłoszeń?", "N/D", ""},
            {"4", "Czy zakresy obowiązków są aktualne?", "Tak", ""},
            {"5", "Czy jeżeli trzeba, kontrole są powtarzane?", "nie dotyczy", ""}};
        const QString path = folder->file(QStringLiteral("nie_dotyczy.xlsx"));
        QVERIFY(WriteWorkbook(path, rows));
        const ChecklistPosition position = ReadChecklistPosition(Kind::Periodic, wop);
        const ChecklistImport::Workbook book = ChecklistImport::Read(position, path);
        QVERIFY2(book.ok, qPrintable(book.error));
        QCOMPARE(book.notApplicable, (QList<int>{2, 4}));
        QCOMPARE(book.notApplicableRefused, (QList<int>{3, 6}));
        const ChecklistImport::Result result = ChecklistImport::Write(position, book, path);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(answers(result.checklistId),
                 (QStringList{"1|Jeżeli jednostka prowadzi audyt wewnętrzny, czy jego zalecenia są wdrażane?|1|nie dotyczy",
                              "2|Czy regulamin organizacyjny jest aktualny?|0|nie dotyczy – brak regulaminu",
                              "3|JEŻELI jednostka zatrudnia co najmniej 50 osób, czy przyjęła procedurę zgłoszeń?|1|"
                              "nie dotyczy",
                              "4|Czy zakresy obowiązków są aktualne?|1|",
                              "5|Czy jeżeli trzeba, kontrole są powtarzane?|0|nie dotyczy"}));
        QVERIFY2(result.summary.contains(QStringLiteral(
                     "Wczytane odpowiedzi: 3 („Tak”: 1, „nie dotyczy” przy pytaniu z warunkiem, zapisane jako „Tak”: 2, "
                     "„Nie”: 0). Bez odpowiedzi: 2 („nie dotyczy” przy pytaniu bez warunku: 2).")),
                 qPrintable(result.summary));
        QVERIFY(result.summary.contains(QStringLiteral("zapisano ją jako „Tak” z uwagą „nie dotyczy”. Wiersze arkusza: 2, 4.")));
        QVERIFY(result.summary.endsWith(QStringLiteral("odpowiedz na nie na stronie listy kontrolnej. Wiersze arkusza: 3, 6.")));
    }

    // Timing of a 300-row import; only when asked for (TV_BENCH_CHECKLISTS=1),
    // as timed tests are no part of the suite.
    void largeImportTiming()
    {
        if (qEnvironmentVariableIntValue("TV_BENCH_CHECKLISTS") != 1)
            QSKIP("TV_BENCH_CHECKLISTS=1 runs the timing");
        QList<QStringList> rows{{"Numer", "Pytanie", "Odpowiedź", "Uwagi"}};
        for (int i = 1; i <= 300; ++i)
            rows << QStringList{QString::number(i), QStringLiteral("Czy mechanizm kontroli nr %1 działa?").arg(i),
                                i % 2 ? "Tak" : "Nie", QStringLiteral("Uwagi do pytania %1").arg(i)};
        const QString path = folder->file(QStringLiteral("duza.xlsx"));
        QVERIFY(WriteWorkbook(path, rows));
        addChecklist(Kind::Periodic, wop, 1);
        QElapsedTimer timer;
        timer.start();
        const ChecklistImport::Result result = ChecklistImport::Run(ReadChecklistPosition(Kind::Periodic, wop), path);
        const qint64 ms = timer.elapsed();
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(answers(result.checklistId).size(), 300);
        qInfo("300-row import: %lld ms", ms);
    }
};

TV_TEST_MAIN(TstChecklistImport)
#include "tst_checklistimport.moc"
