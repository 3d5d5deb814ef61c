// The statement on management control in its two forms, its official
// wording, and the report on management control with its rows per area.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"
#include "UnitName.h"

#include "CZYMGridTerminarz.h"
#include "ListTemplates.h"
#include "db/DbQuery.h"
#include "NullableDateEdit.h"
#include "PageRegistry.h"
#include "RadioGroup.h"
#include "SelfAssessmentPages.h"
#include "RaportPrnStatement.h"
#include "StatementTexts.h"
#include "ufmO2PEdc.h"
#include "ufmO2PLst.h"
#include "ufmOswStnKntZrzEdc.h"
#include "ufmOswStnKntZrzUprEdc.h"
#include "ufmPstSprawozdanieKontroliEdc.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocument>

// Drives the statement and report pages against a real database and checks three sides of each
// fact: the widget, the stored column and, for the statement, the printed page. Each test starts
// from a new proceeding whose id is kept in P; pages are made by name through the registry,
// changed through their widgets, saved, and read back with column() or by opening the page again.
// Messages and dialogs go through rec, so a test can assert that nothing was said, or queue a
// handler that fills in the next dialog. The expected values lean on the proceeding's fixed unit
// name and its year 2025.
class TstStatement : public QObject, protected DbFixture {
    Q_OBJECT

    int P = 0;

    int addProceeding()
    {
        // The user goes in first because the proceeding refers to it by id through FK_UZT_PST.
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Gmina Zielin"}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"},
                                       {"NAZWA_JEDNOSTKI", "Gmina Zielin"},
                                       {"ROK", 2025},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", 1}});
    }
    // Reads one column of a proceeding; p left at 0 means the current test's P. The column name is
    // put into the SQL text because an identifier cannot be bound as a parameter.
    QVariant column(const QString& name, int p = 0)
    {
        return scalar(QStringLiteral("select %1 from POSTEPOWANIA where ID = %2").arg(name).arg(p ? p : P));
    }
    // Makes the page registered under name for row id and shows it. The result is null when the
    // cast to T fails, so callers verify it before use; the caller owns the page, and it closes
    // with the pointer's scope.
    template <class T>
    std::unique_ptr<T> open(const char* name, int id)
    {
        std::unique_ptr<T> page(qobject_cast<T*>(PageRegistry::Edit(name)(id, {}, nullptr)));
        if (page)
            page->show();
        return page;
    }
    // The report rows of a proceeding, in area order.
    QList<int> areaRows(int p)
    {
        // The order by area makes positions meaningful: at(1) is the row of the second area, which
        // deadline() relies on.
        QList<int> ids;
        Db::Query q(*Helper::Connection());
        q.setSql("select ID from OKN2PST where FK_PST_O2P = :P order by FK_OKN_O2P");
        q.setParam("P", p);
        q.open();
        for (q.first(); !q.eof(); q.next())
            ids << q.value(0).toInt();
        return ids;
    }
    // Counts the schedule's entries for a report row by running the schedule's own SQL as a
    // subquery. OBJTYPE is tested with the ID so that an entry of another type with the same
    // number is not counted.
    int inSchedule(int row)
    {
        return Var::ToInt(scalar(QStringLiteral("select count(*) from (%1) S where S.ID = %2 and S.OBJTYPE = 'O2P'")
                                     .arg(CZYMGridTerminarz::ScheduleSql())
                                     .arg(row)));
    }
    // Turns every run of whitespace into one space and trims the ends, so that texts broken into
    // lines differently still compare equal: " a \n b " becomes "a b".
    static QString plain(QString text)
    {
        return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
    }

private slots:
    // Runs once before all tests; open() finds pages by their registered names, so registration
    // has to come first.
    void initTestCase() { RegisterStatementPages(); }
    // Qt Test calls this before each test function and again before each data row, so P is a new
    // proceeding every time. When setUp fails, the check returns before P is set and the test
    // itself is not run.
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        P = addProceeding();
    }
    // Runs after each test and data row, also when a check in it has failed and returned early.
    void cleanup() { tearDown(); }

    void registered()
    {
        // The name doubles as the failure message, as a failed check in a loop would not otherwise
        // tell which page is missing.
        for (const char* name :
             {"TfmOswStnKntZrzEdc", "TfmOswStnKntZrzUprEdc", "TfmPstSprawozdanieKontroliEdc", "TfmO2PEdc"})
            QVERIFY2(PageRegistry::Edit(name) && PageRegistry::Window(name), name);
        QVERIFY(PageRegistry::List("TfmO2PLst"));
    }

    // The declaration names the seven aims of art. 68 ust. 2 in the act's
    // order; the page and the standard document carry every official word.
    void officialTexts()
    {
        const QStringList aims{"zgodności działalności z przepisami prawa oraz procedurami wewnętrznymi",
                               "skuteczności i efektywności działania",
                               "wiarygodności sprawozdań",
                               "ochrony zasobów",
                               "przestrzegania i promowania zasad etycznego postępowania",
                               "efektywności i skuteczności przepływu informacji",
                               "zarządzania ryzykiem"};
        QStringList shown;
        // The aim is taken by value because remove() changes it in place. One closing comma,
        // semicolon or full stop is cut, so "ochrony zasobów," compares as "ochrony zasobów".
        for (QString aim : StatementTexts::ControlAims())
            shown << aim.remove(QRegularExpression(QStringLiteral("[,;.]$")));
        QCOMPARE(shown, aims);
        QCOMPARE(StatementTexts::Notes().size(), 10);

        const QStringList paragraphs = StatementTexts::OfficialParagraphs();
        // Joining with a space keeps the last word of one paragraph apart from the first word of
        // the next. The count is a coarse guard: a lost or doubled block of text would push it out
        // of the range 500 to 800.
        const int words = plain(paragraphs.join(u' ')).split(u' ').size();
        QVERIFY2(words >= 500 && words <= 800, qPrintable(QString::number(words)));

        auto page = open<TfmOswStnKntZrzEdc>("TfmOswStnKntZrzEdc", P);
        QVERIFY(page);
        QString labels;
        // The line break after each label keeps two neighbouring labels from running together into
        // a text that neither of them holds.
        for (QLabel* l : page->findChildren<QLabel*>())
            labels += l->text() + u'\n';
        for (const QString& aim : StatementTexts::ControlAims())
            QVERIFY2(labels.contains(aim), qPrintable(aim));
        for (const QString& note : StatementTexts::Notes())
            QVERIFY2(labels.contains(note), qPrintable(note));

        // TV_SOURCE_DIR has to point at the source tree. When it is unset the path begins at
        // /dist, and the open below is what fails.
        QFile file(qEnvironmentVariable("TV_SOURCE_DIR") + "/dist/docs/src/10_oswiadczenie_o_stanie_kz.html");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(file.readAll()));
        // The HTML is rendered to text first, so markup inside a paragraph does not break the
        // search. The check goes one way: each official paragraph must occur in the document,
        // which may hold more besides.
        const QString document = plain(doc.toPlainText().replace(QChar::Nbsp, u' '));
        for (const QString& p : paragraphs)
            QVERIFY2(document.contains(plain(p)), qPrintable(p));
    }

    // The other-sources text shows only while D8 is ticked; clearing D8
    // empties it, so the save stores it empty.
    void otherSources_data()
    {
        QTest::addColumn<QVariant>("d8");
        QTest::addColumn<bool>("shown");
        // Null and 0 are separate rows because a column never filled in must behave like one that
        // was cleared.
        QTest::newRow("null") << QVariant() << false;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("1") << QVariant(1) << true;
    }
    void otherSources()
    {
        QFETCH(QVariant, d8);
        QFETCH(bool, shown);
        Db::Query q(*Helper::Connection());
        // The text is stored in all three rows, also where D8 is not ticked, so the page has to
        // hide a text that is really there.
        q.setSql("update POSTEPOWANIA set OSKZ_CZESC_D8 = :D, OSKZ_INNE_ZRODLA_INFORMACJI = 'Raporty NIK' where ID = :P");
        q.setParam("D", d8);
        q.setParam("P", P);
        q.execute();

        auto page = open<TfmOswStnKntZrzEdc>("TfmOswStnKntZrzEdc", P);
        QVERIFY(page);
        QLineEdit* other = page->conOSKZ_INNE_ZRODLA_INFORMACJI;
        // Index 6 is D8, the last source of the full form. The order is D1, self-assessment (D2
        // and D3), D4, D5, D6, D7, D8.
        QCheckBox* box = page->conSources[6];
        // isHidden() is about the widget's own hiding, whereas isVisible() would also depend on
        // its parents.
        QCOMPARE(!other->isHidden(), shown);
        // Brings the three data rows to the same state, box ticked and text shown, so the steps
        // below hold for each of them.
        if (!shown)
            box->click();
        QVERIFY(!other->isHidden());
        other->setText("Kontrola RIO");
        box->click();
        QVERIFY(other->isHidden());
        QVERIFY(other->text().isEmpty());
        // Save() returns the row's id when it has stored the page; refusedText() shows 0 for a
        // refusal.
        QCOMPARE(page->Save(), P);
        QCOMPARE(Var::ToInt(column("OSKZ_CZESC_D8")), 0);
        QVERIFY(Var::ToText(column("OSKZ_INNE_ZRODLA_INFORMACJI")).isEmpty());

        // Ticking again must bring back an empty line, not the text typed before, and only what is
        // typed now may be stored.
        box->click();
        QVERIFY(!other->isHidden());
        QVERIFY(other->text().isEmpty());
        other->setText("Kontrola RIO");
        QCOMPARE(page->Save(), P);
        QCOMPARE(Var::ToInt(column("OSKZ_CZESC_D8")), 1);
        QCOMPARE(Var::ToText(column("OSKZ_INNE_ZRODLA_INFORMACJI")), QString("Kontrola RIO"));
        QVERIFY(rec->said().isEmpty());
    }

    // Both forms edit the sources D1, D2, D4-D7 of the same row; each
    // leaves the other form's columns as they were. A and C together are
    // taken as ticked.
    void sharedColumns()
    {
        {
            // Each page lives in its own block and is destroyed at its end, so the next form has
            // to take its state from the database.
            auto full = open<TfmOswStnKntZrzEdc>("TfmOswStnKntZrzEdc", P);
            QVERIFY(full);
            QCOMPARE(full->conROK->text(), QString("2025"));
            full->conOSKZ_STAN_KONTROLI->setText("Wójta Gminy Zielin");
            full->conOSKZ_NAZWA->setText("Urząd Gminy Zielin");
            full->conParts[0]->setChecked(true);
            full->conParts[2]->setChecked(true);
            // Leaves D4, D6 and D8 unticked, so a form that mixed up its indexes would show a
            // different pattern later.
            for (int i : {0, 1, 3, 5}) // D1, self-assessment, D5, D7
                full->conSources[i]->setChecked(true);
            full->conOSKZ_ZASTRZEZENIA_KONTROLI->setPlainText("Brak aktualnej analizy ryzyka.");
            full->conOSKZ_PLANOWANE_DZIALANIA->setPlainText("Przegląd rejestru ryzyka do 31 marca.");
            full->conOSKZ_ZAPLANOWANE_DZIALANIA->setPlainText("Szkolenie kierowników.");
            full->conOSKZ_POZOSTALE_DZIALANIA->setPlainText("Nowy regulamin.");
            QCOMPARE(full->Save(), P);
        }
        QCOMPARE(Var::ToInt(column("OSKZ_CZESC_A")), 1);
        QCOMPARE(Var::ToInt(column("OSKZ_CZESC_B")), 0);
        QCOMPARE(Var::ToInt(column("OSKZ_CZESC_C")), 1);
        {
            auto simple = open<TfmOswStnKntZrzUprEdc>("TfmOswStnKntZrzUprEdc", P);
            QVERIFY(simple);
            QCOMPARE(simple->conNAZWA_JEDNOSTKI->text(), QString("Gmina Zielin"));
            QCOMPARE(simple->conROK->text(), QString("2025"));
            QCOMPARE(simple->edClosingYear->text(), QString("2025"));
            // D1, self-assessment, D4, D5, D6, D7 as the full form stored them.
            QList<bool> ticked;
            for (QCheckBox* b : simple->conSources)
                ticked << b->isChecked();
            // Boxes 0, 1, 3 and 5 were ticked on the full form. The simplified form has the same
            // first six sources in the same order and no D8.
            QCOMPARE(ticked, (QList<bool>{true, true, false, true, false, true}));
            // One shared source is cleared and another ticked, to show that changes in both
            // directions reach the full form.
            simple->conSources[0]->setChecked(false);
            simple->conSources[2]->setChecked(true);
            simple->conOSKZU_FUNKCJONOWANIE_KONTROLI->setItemIndex(1);
            QCOMPARE(simple->Save(), P);
        }
        // The two lists run in parallel: kept.at(i) must still hold values.at(i) after the
        // simplified form has saved.
        const QStringList kept{"OSKZ_STAN_KONTROLI", "OSKZ_NAZWA", "OSKZ_ZASTRZEZENIA_KONTROLI",
                               "OSKZ_PLANOWANE_DZIALANIA", "OSKZ_ZAPLANOWANE_DZIALANIA", "OSKZ_POZOSTALE_DZIALANIA"};
        const QStringList values{"Wójta Gminy Zielin", "Urząd Gminy Zielin", "Brak aktualnej analizy ryzyka.",
                                 "Przegląd rejestru ryzyka do 31 marca.", "Szkolenie kierowników.", "Nowy regulamin."};
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(Var::ToText(column(kept.at(i))), values.at(i));
        // D3 is 1 although no box was ticked for it by itself: the self-assessment box writes D2
        // and D3 together.
        QCOMPARE(Var::ToInt(column("OSKZ_CZESC_D3")), 1);
        QCOMPARE(Var::ToInt(column("OSKZ_CZESC_A")), 1);
        QCOMPARE(Var::ToInt(column("OSKZ_CZESC_C")), 1);
        QCOMPARE(Var::ToInt(column("OSKZU_FUNKCJONOWANIE_KONTROLI")), 1);
        {
            auto full = open<TfmOswStnKntZrzEdc>("TfmOswStnKntZrzEdc", P);
            QVERIFY(full);
            QList<bool> ticked;
            for (QCheckBox* b : full->conSources)
                ticked << b->isChecked();
            // The earlier pattern with D1 now off and D4 now on; the seventh value is D8, which
            // neither form ticked.
            QCOMPARE(ticked, (QList<bool>{false, true, true, true, false, true, false}));
            QCOMPARE(full->conOSKZ_NAZWA->text(), QString("Urząd Gminy Zielin"));
            // Loading must not count as editing, even though another form wrote the row last.
            QVERIFY(!full->IsModified());
        }
        QVERIFY(rec->said().isEmpty());
    }

    // Part D's self-assessment source is one box with the whole text and
    // its note mark, on both forms; it shows ticked when either column holds
    // it (rows written by earlier versions) and stores both alike.
    void selfAssessmentOneBox_data()
    {
        QTest::addColumn<bool>("simplified");
        QTest::addColumn<QVariant>("d2");
        QTest::addColumn<QVariant>("d3");
        QTest::addColumn<bool>("ticked");
        // Six combinations for each of the two forms give twelve rows. The form's name goes into
        // the row's tag, as in "full: none", so a failure tells which page it came from.
        for (bool simplified : {false, true}) {
            const char* form = simplified ? "simplified" : "full";
            QTest::addRow("%s: none", form) << simplified << QVariant(0) << QVariant(0) << false;
            QTest::addRow("%s: null", form) << simplified << QVariant() << QVariant() << false;
            QTest::addRow("%s: first line", form) << simplified << QVariant(1) << QVariant(0) << true;
            QTest::addRow("%s: second line", form) << simplified << QVariant(0) << QVariant(1) << true;
            QTest::addRow("%s: second line, first null", form) << simplified << QVariant() << QVariant(1) << true;
            QTest::addRow("%s: both", form) << simplified << QVariant(1) << QVariant(1) << true;
        }
    }
    void selfAssessmentOneBox()
    {
        QFETCH(bool, simplified);
        QFETCH(QVariant, d2);
        QFETCH(QVariant, d3);
        QFETCH(bool, ticked);
        Db::Query q(*Helper::Connection());
        q.setSql("update POSTEPOWANIA set OSKZ_CZESC_D2 = :D2, OSKZ_CZESC_D3 = :D3 where ID = :P");
        q.setParam("D2", d2);
        q.setParam("D3", d3);
        q.setParam("P", P);
        q.execute();

        // The rest of the test is the same for both forms, so the page is kept as its base class.
        // The box is fetched before the move, while the concrete type with conSources is still at
        // hand; it stays valid because the move only hands over ownership.
        std::unique_ptr<TxfmBaseEdit> page;
        QCheckBox* box = nullptr;
        if (simplified) {
            auto simple = open<TfmOswStnKntZrzUprEdc>("TfmOswStnKntZrzUprEdc", P);
            QVERIFY(simple);
            box = simple->conSources[1];
            page = std::move(simple);
        } else {
            auto full = open<TfmOswStnKntZrzEdc>("TfmOswStnKntZrzEdc", P);
            QVERIFY(full);
            box = full->conSources[1];
            page = std::move(full);
        }
        // One box for the source, with its whole text.
        QStringList texts;
        // Looks for either half of the official wording, so a second box carrying the other half
        // would make the list longer than one and fail the comparison.
        for (QCheckBox* b : page->findChildren<QCheckBox*>())
            if (b->text().contains(QStringLiteral("samooceny")) || b->text().contains(QStringLiteral("sektora finansów")))
                texts << b->text();
        QCOMPARE(texts, QStringList{box->text()});
        QCOMPARE(box->text(), simplified ? QStringLiteral("samooceny kontroli zarządczej,")
                                         : QStringLiteral("samooceny kontroli zarządczej przeprowadzonej z uwzględnieniem "
                                                          "standardów kontroli zarządczej dla sektora finansów "
                                                          "publicznych(8),"));
        QCOMPARE(box->isChecked(), ticked);
        // Must hold even where D2 and D3 differ, as with 0 and 1: showing them as one ticked box
        // is not yet a change.
        QVERIFY(!page->IsModified());

        // Saved as shown, and again after the box is changed: both columns alike.
        for (bool tick : {ticked, !ticked}) {
            // The first pass sets the state already shown, so Save() has to level the columns
            // without any edit: D2 = 0 and D3 = 1 become 1 and 1. The second pass flips the box
            // and expects the opposite value in both, here 0 and 0.
            box->setChecked(tick);
            QCOMPARE(page->Save(), P);
            QCOMPARE(Var::ToInt(column("OSKZ_CZESC_D2")), int(tick));
            QCOMPARE(Var::ToInt(column("OSKZ_CZESC_D3")), int(tick));
        }
        QVERIFY(rec->said().isEmpty());
    }

    // What the page shows is what the paper prints: each box's text and
    // tick, in order, on both forms.
    void pageAndPrintAgree_data()
    {
        QTest::addColumn<bool>("simplified");
        QTest::newRow("full") << false;
        QTest::newRow("simplified") << true;
    }
    void pageAndPrintAgree()
    {
        QFETCH(bool, simplified);
        // D2 = 0 with D3 = 1 makes page and print each work out the single self-assessment tick
        // from two unequal columns. D8 brings its free text, and the value 1 picks the middle
        // choice of the simplified form.
        exec(QStringLiteral("update POSTEPOWANIA set OSKZ_CZESC_A = 1, OSKZ_CZESC_C = 1, OSKZ_CZESC_D1 = 1, "
                            "OSKZ_CZESC_D2 = 0, OSKZ_CZESC_D3 = 1, OSKZ_CZESC_D6 = 1, OSKZ_CZESC_D8 = 1, "
                            "OSKZ_INNE_ZRODLA_INFORMACJI = 'Kontrola RIO', OSKZU_FUNKCJONOWANIE_KONTROLI = 1 "
                            "where ID = %1").arg(P));
        std::unique_ptr<QWidget> page;
        if (simplified)
            page = open<TfmOswStnKntZrzUprEdc>("TfmOswStnKntZrzUprEdc", P);
        else
            page = open<TfmOswStnKntZrzEdc>("TfmOswStnKntZrzEdc", P);
        QVERIFY(page);
        // The page's boxes top to bottom, each as mark and text.
        QList<QWidget*> boxes;
        // findChildren() follows the object tree, not the layout, so the boxes are put in reading
        // order below before they are compared.
        for (QWidget* w : page->findChildren<QWidget*>())
            if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                boxes << w;
        // A stable sort leaves boxes at the same height in the order in which they were found.
        std::stable_sort(boxes.begin(), boxes.end(), [&page](QWidget* a, QWidget* b) {
            // A widget's own y() counts from its parent; mapping to the page makes boxes from
            // different containers comparable.
            return a->mapTo(page.get(), QPoint()).y() < b->mapTo(page.get(), QPoint()).y();
        });
        QStringList shown;
        for (QWidget* w : boxes) {
            // The cast holds because only check boxes and radio buttons were collected, and both
            // derive from QAbstractButton.
            auto* button = static_cast<QAbstractButton*>(w);
            QString text = button->text();
            // On the page the other source's text stands in a separate line edit, while the print
            // has it in the same cell as the box's label, so it is added here to match.
            if (button->objectName() == QLatin1String("conOSKZ_CZESC_D8"))
                text += QStringLiteral(" Kontrola RIO");
            shown << (button->isChecked() ? QStringLiteral("X ") : QStringLiteral("_ ")) + text;
        }
        // The print's boxes in order.
        const QString html = RaportPrn::statementPage(P, simplified).html;
        // Captures the mark in the box and then the text of the next middle-aligned cell. The lazy
        // matches stop at the first closing tag, so one match does not swallow the following rows,
        // and the dot must match line breaks because a row may span several lines. A change to the
        // print's table markup has to be followed here.
        static const QRegularExpression box(
            QStringLiteral("class=\"box\"[^>]*><b>(.*?)</b>.*?<td valign=\"middle\">(.*?)</td>"),
            QRegularExpression::DotMatchesEverythingOption);
        QStringList printed;
        for (auto m = box.globalMatch(html); m.hasNext();) {
            const auto match = m.next();
            // Rendering the cell drops inner tags and decodes entities, leaving the plain text
            // that a button would show.
            QTextDocument doc;
            doc.setHtml(match.captured(2));
            printed << (match.captured(1) == QLatin1String("X") ? QStringLiteral("X ") : QStringLiteral("_ ")) +
                           doc.toPlainText();
        }
        QCOMPARE(printed, shown);
        // Three parts and seven sources on the full form make 10; three choices and six sources on
        // the simplified one make 9. Without the count, two equally empty lists would pass.
        QCOMPARE(printed.size(), simplified ? 9 : 10);
    }

    // The simplified form closes, on the page as on paper, with the
    // declaration of no other facts, the attached report and the places of
    // the date and the signature.
    void simplifiedClosing()
    {
        auto page = open<TfmOswStnKntZrzUprEdc>("TfmOswStnKntZrzUprEdc", P);
        QVERIFY(page);
        QString labels;
        for (QLabel* l : page->findChildren<QLabel*>())
            labels += l->text() + u'\n';
        for (const QString& text : {StatementTexts::NoOtherFacts(), StatementTexts::SimpleClosing(),
                                    StatementTexts::SignaturePlace(), StatementTexts::SimpleSignatureHead()})
            QVERIFY2(labels.contains(text), qPrintable(text));
        // The year stands in an edit of its own, so the search through the labels above would not
        // cover it.
        QCOMPARE(page->edClosingYear->text(), QStringLiteral("2025"));
    }

    void choice_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("wystarczający") << 0;
        QTest::newRow("ograniczony") << 1;
        QTest::newRow("brak") << 2;
    }
    void choice()
    {
        QFETCH(int, item);
        {
            auto simple = open<TfmOswStnKntZrzUprEdc>("TfmOswStnKntZrzUprEdc", P);
            QVERIFY(simple);
            // A new proceeding has no choice made. That is -1 and not 0, as 0 is a real answer,
            // the first one.
            QCOMPARE(simple->conOSKZU_FUNKCJONOWANIE_KONTROLI->itemIndex(), -1);
            simple->conOSKZU_FUNKCJONOWANIE_KONTROLI->setItemIndex(item);
            QCOMPARE(simple->Save(), P);
        }
        // toInt() gives 0 for a null value too, so for item 0 this line alone proves little; the
        // reopened page below, which would show -1 for null, settles it.
        QCOMPARE(column("OSKZU_FUNKCJONOWANIE_KONTROLI").toInt(), item);
        auto again = open<TfmOswStnKntZrzUprEdc>("TfmOswStnKntZrzUprEdc", P);
        QVERIFY(again);
        QCOMPARE(again->conOSKZU_FUNKCJONOWANIE_KONTROLI->itemIndex(), item);
        QVERIFY(!again->IsModified());
    }

    // Too long for its column or outside code page 1250: the message names
    // the field and nothing of the page is stored.
    void refusedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("too long") << QString(501, u'x') << "„Zastrzeżenia”";
        QTest::newRow("code page") << QString("Ocena ✓ dobra") << "„Zastrzeżenia”";
    }
    void refusedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        auto full = open<TfmOswStnKntZrzEdc>("TfmOswStnKntZrzEdc", P);
        QVERIFY(full);
        // A valid value beside the refused one: if the page were stored field by field, this name
        // would reach the database.
        full->conOSKZ_NAZWA->setText("Urząd Gminy Zielin");
        full->conOSKZ_ZASTRZEZENIA_KONTROLI->setPlainText(text);
        QCOMPARE(full->Save(), 0);
        // Exactly one message is expected, so the refusal is neither silent nor reported twice.
        QCOMPARE(rec->said().size(), 1);
        QVERIFY2(rec->said().constFirst().contains(field), qPrintable(rec->said().constFirst()));
        QVERIFY(Var::IsNull(column("OSKZ_NAZWA")) || Var::ToText(column("OSKZ_NAZWA")).isEmpty());
        QVERIFY(Var::IsNull(column("OSKZ_ZASTRZEZENIA_KONTROLI")));
    }

    // A line's typing stops at its column's room: the unit's name at the
    // whole name a unit may have, the heading's line at its own.
    void lineStops()
    {
        auto full = open<TfmOswStnKntZrzEdc>("TfmOswStnKntZrzEdc", P);
        QVERIFY(full);
        full->conOSKZ_NAZWA->setFocus();
        // Key clicks go through the widget as typing does. Twenty characters more than the room
        // are sent, and the surplus must be dropped while typing, so that the save goes through.
        QTest::keyClicks(full->conOSKZ_NAZWA, QString(UnitName::Room + 20, u'a'));
        full->conOSKZ_STAN_KONTROLI->setFocus();
        QTest::keyClicks(full->conOSKZ_STAN_KONTROLI, QString(120, u'a'));
        // A successful save shows that the stops on the page are no wider than what the save
        // accepts.
        QCOMPARE(full->Save(), P);
        QCOMPARE(Var::ToText(column("OSKZ_NAZWA")).size(), UnitName::Room);
        QCOMPARE(Var::ToText(column("OSKZ_STAN_KONTROLI")).size(), 100);
    }

    // The database gives each new proceeding one report row per area.
    void fiveRows()
    {
        // A second proceeding shows that the rows come with each insert and that those of one do
        // not count towards the other.
        const int other = addProceeding();
        for (int p : {P, other}) {
            QCOMPARE(areaRows(p).size(), 5);
            // Five rows could still repeat an area; five distinct areas among five rows leave
            // exactly one row for each.
            QCOMPARE(Var::ToInt(scalar(QStringLiteral("select count(distinct FK_OKN_O2P) from OKN2PST "
                                                      "where FK_PST_O2P = %1").arg(p))),
                     5);
        }
        auto page = open<TfmPstSprawozdanieKontroliEdc>("TfmPstSprawozdanieKontroliEdc", P);
        QVERIFY(page && page->AreaList);
        QCOMPARE(page->conNAZWA_JEDNOSTKI->text(), QString("Gmina Zielin"));
        QVERIFY(!page->conNAZWA_JEDNOSTKI->isEnabled());
        QCOMPARE(page->AreaList->paTitle->text(),
                 QString("SPRAWOZDANIE Z FUNKCJONOWANIA KONTROLI ZARZĄDCZEJ ZA ROK 2025"));
        // The leading :: picks the free function that reads a list's column; inside this class the
        // plain name means the member that reads the database.
        QCOMPARE(::column(page->AreaList, "OKN_NAZWA"),
                 (QStringList{"Środowisko wewnętrzne", "Cele i zarządzanie ryzykiem", "Mechanizmy kontroli",
                              "Informacja i komunikacja", "Monitorowanie i ocena"}));
        // The set of areas is fixed, one row each, so the list offers editing but neither adding
        // nor deleting.
        QVERIFY(page->AreaList->btAdd->isHidden());
        QVERIFY(page->AreaList->btDelete->isHidden());
        QVERIFY(!page->AreaList->btEdit->isHidden());
        int shownColumns = 0;
        // Only visible columns are counted, so the grid may hold further hidden ones.
        for (int c = 0; c < page->AreaList->grMain->columnCount(); ++c)
            shownColumns += page->AreaList->grMain->column(c)->isVisible() ? 1 : 0;
        QCOMPARE(shownColumns, 7);
    }

    // Without rows the list is empty and "Edytuj" opens nothing.
    void noRows()
    {
        // Takes away the rows that came with the insert. Opening the report must not create them
        // again.
        exec(QStringLiteral("delete from OKN2PST where FK_PST_O2P = %1").arg(P));
        auto page = open<TfmPstSprawozdanieKontroliEdc>("TfmPstSprawozdanieKontroliEdc", P);
        QVERIFY(page && page->AreaList);
        QCOMPARE(page->AreaList->grMain->rowCount(), 0);
        page->AreaList->btEdit->click();
        QVERIFY(rec->shown.isEmpty());
    }

    // A row edited from the report gets into the schedule with its
    // deadline; the schedule opens the same row, and a cleared deadline
    // takes it out of the schedule while the report keeps it.
    void deadline()
    {
        // The second area's row. The list shows the areas in the same order, so index 1 is used
        // for it there as well.
        const int row = areaRows(P).at(1);
        auto page = open<TfmPstSprawozdanieKontroliEdc>("TfmPstSprawozdanieKontroliEdc", P);
        QVERIFY(page && page->AreaList);
        selectRow(page->AreaList, row);
        // Queued before the click, because the click opens the dialog and the handler has to be
        // waiting by then.
        rec->dialogs << [](QDialog& d) {
            auto* f = d.findChild<TfmO2PEdc*>();
            // Without the expected form inside, the dialog is rejected, so the test fails on its
            // checks below and not on a null pointer.
            if (!f)
                return int(QDialog::Rejected);
            f->conPLANOWANE_DZIALANIA->setPlainText("Aktualizacja rejestru ryzyka");
            f->conODPOWIEDZIALNY->setPlainText("Sekretarz gminy");
            f->conTERMIN->setDateValue(QDate(2026, 3, 31));
            f->conUWAGI->setPlainText("Po samoocenie");
            f->conZROBIONE->setChecked(true);
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        page->AreaList->btEdit->click();
        // The queue is empty only if the dialog really opened and used its handler; an unused one
        // would also answer the wrong dialog later.
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(scalar(QStringLiteral("select TERMIN from OKN2PST where ID = %1").arg(row)).toDate(), QDate(2026, 3, 31));
        QCOMPARE(Var::ToInt(scalar(QStringLiteral("select ZROBIONE from OKN2PST where ID = %1").arg(row))), 1);
        QCOMPARE(::column(page->AreaList, "PLANOWANE_DZIALANIA").at(1), QString("Aktualizacja rejestru ryzyka"));
        QCOMPARE(inSchedule(row), 1);

        // Created after the deadline was stored, so its first load already has to contain the row.
        std::unique_ptr<CZYMGridTerminarz> schedule(CreateListFrame<CZYMGridTerminarz>(MVar(), nullptr));
        QVERIFY(schedule);
        // Moves the schedule to the entry, which the double click below then opens.
        QVERIFY(schedule->LocateEntry(row, "O2P"));
        QString seen;
        // The capture by reference is sound because the handler runs inside EntryDblClick(), while
        // seen is still in scope.
        rec->dialogs << [&seen](QDialog& d) {
            auto* f = d.findChild<TfmO2PEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            // Gathers all five fields into one string, so a single comparison covers them; the
            // ticked box is written as 1.
            seen = f->conPLANOWANE_DZIALANIA->toPlainText() + u'|' + f->conODPOWIEDZIALNY->toPlainText() + u'|' +
                   f->conTERMIN->dateValue().toString(Qt::ISODate) + u'|' + f->conUWAGI->toPlainText() + u'|' +
                   QString::number(f->conZROBIONE->isChecked());
            // Clears only the deadline; the other fields stay, and the report is checked for them
            // at the end.
            f->conTERMIN->setNull();
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        schedule->EntryDblClick();
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(seen, QString("Aktualizacja rejestru ryzyka|Sekretarz gminy|2026-03-31|Po samoocenie|1"));
        QCOMPARE(inSchedule(row), 0);
        // There is no reload in between: the schedule must have refreshed itself when the dialog
        // closed.
        QVERIFY(!schedule->LocateEntry(row, "O2P"));
        QVERIFY(scalar(QStringLiteral("select TERMIN from OKN2PST where ID = %1").arg(row)).isNull());
        QCOMPARE(areaRows(P).size(), 5);
        // The report's list was loaded before the schedule changed the row, so it is reloaded
        // before it is compared.
        page->AreaList->Reload(row);
        QCOMPARE(page->AreaList->grMain->rowCount(), 5);
        QCOMPARE(::column(page->AreaList, "PLANOWANE_DZIALANIA").at(1), QString("Aktualizacja rejestru ryzyka"));
        QVERIFY(rec->said().isEmpty());
    }
};

// The moc file is included after this line because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same translation unit.
TV_TEST_MAIN(TstStatement)
#include "tst_statement.moc"
