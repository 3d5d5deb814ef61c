// The risk-action reports (node kinds 26, 28, 29) and the risk map page
// (kind 30): headers, their lines, the risk level check of the line
// editors, the quarterly tab of the annual report, the map's two tabs.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "NullableDateEdit.h"
#include "PageDispatcher.h"
#include "PageRegistry.h"
#include "PrintDispatcher.h"
#include "RegistersPages.h"
#include "RiskReportFrames.h"
#include "ufmMainFrame.h"
#include "ufmOrzMapaLst.h"
#include "ufmPstMapaEdc.h"
#include "ufmRpoEdc.h"
#include "ufmRpoKwrEdc.h"
#include "ufmRpoKwrLst2.h"
#include "ufmRpoOkrEdc.h"
#include "ufmRpoRokEdc.h"
#include "ufmRpoRokEdc2.h"
#include "ufmRpoRokLst.h"
#include "ufmRpoWkrEdc.h"
#include "ufrMain.h"

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

// Drives the real report and map frames against a database set up anew for each test, then reads
// the rows back with SQL. The small insert helpers build the chain a page needs: user, proceeding,
// questionnaire, risk, report, line. Pages come either straight from the page registry or through
// the main window's tree, and edits go through the same editor windows a user would open. init()
// creates the proceeding and keeps its ID in P, which the report helper and the tests rely on. A
// modal window is answered by a lambda put in rec->dialogs before the click that opens it, and
// messages are read back from rec.
class TstRiskReports : public QObject, protected DbFixture {
    Q_OBJECT

    int P = 0;

    // The unit name is stored on the user and not on the proceeding, so the user goes in first and
    // the proceeding points to it. The report headers are expected to show this name.
    int addProceeding(const QString& unit)
    {
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", unit}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"},
                                       {"ROK", 2024},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", 1},
                                       {"FK_PRJD_PST", 1}});
    }
    // A risk belongs to a proceeding only through its questionnaire, so each proceeding that is to
    // have risks needs one of these.
    int addQuestionnaire(int p, int level = 2)
    {
        return insert("KWESTIONARIUSZE", {{"FK_PST_KWS", p}, {"TYP_KWS", level}, {"NUMER", 1}});
    }
    // The responsible person is made from the text, so a row's two columns can be matched. The
    // defaults 2 and 3 give a significance of 6. A null type makes a risk that belongs to neither
    // tab of the map.
    int addRisk(int kws, const QString& text, const QVariant& type = "Strategiczne", int p = 2, int s = 3)
    {
        return insert("OCENY_RYZYKA", {{"FK_KWS_ORZ", kws},
                                       {"OPIS", text},
                                       {"PRAWDOPODOBIENSTWO", p},
                                       {"SKUTEK", s},
                                       {"RODZAJ_RYZYKA", type},
                                       {"OSOBA_ODPOWIEDZIALNA", "Kowalski " + text}});
    }
    // The report is put under P, so init() must have run. A null number is the form used for the
    // annual report.
    int addReport(int type, const QVariant& number = {})
    {
        return insert("RAPORTY_REALIZACJI_DZIALAN", {{"FK_PST_RRL", P}, {"TYP_RAPORTU", type}, {"NUMER", number}});
    }
    // Ties one risk to one report and returns the line's own ID, which is different from the
    // risk's ID. Without a level the column stays null, which emptyLevel() depends on.
    int addLine(int report, int risk, const QVariant& level = {})
    {
        return insert("RAP_REALIZACJI_SZCZEGOLY",
                      {{"FK_RRL_RLS", report}, {"FK_ORZ_RLS", risk}, {"POZIOM_RYZYKA_OBC_KWR", level}});
    }
    // Takes the first entry of the record, so the select should name a single column. Unless
    // SelRec returns 1 the result is an invalid QVariant, which also counts as null; a check for
    // null therefore does not prove that the row exists.
    QVariant scalar(const QString& sql)
    {
        MVar r;
        if (Helper::SelRec(r, sql) != 1)
            return {};
        return r.begin()->second;
    }
    QVariant lineValue(int line, const QString& column)
    {
        return scalar(QStringLiteral("select %1 from RAP_REALIZACJI_SZCZEGOLY where ID = %2").arg(column).arg(line));
    }
    // Used where the order of rows is not under test. The order is that of text, so "20" comes
    // before "6".
    static QStringList sorted(QStringList l)
    {
        l.sort();
        return l;
    }
    // Reads the grid's current row by source row number, so the value is what the list holds after
    // its reload and not what the database holds.
    static QString current(TxfmBaseLst* l, const char* field)
    {
        return Var::ToText(l->grMain->fieldValue(l->grMain->currentSourceRow(), QString::fromLatin1(field))).trimmed();
    }
    // Hidden columns are left out, so an index into the result counts visible columns only: at(9)
    // is the tenth one shown.
    static QStringList captions(TxfmBaseLst* l)
    {
        QStringList out;
        for (int i = 0; i < l->grMain->columnCount(); ++i)
            if (l->grMain->column(i)->isVisible())
                out << l->grMain->column(i)->caption();
        return out;
    }
    template <class T>
    std::unique_ptr<T> page(const char* className, int id, const MVar& params)
    {
        // The registry knows the class only after initTestCase() has registered the pages. An
        // unknown name or a page of another type gives an empty pointer, so callers check it
        // before use. The page has no parent, and the returned pointer owns it.
        auto factory = PageRegistry::Edit(QString::fromLatin1(className));
        if (!factory)
            return {};
        return std::unique_ptr<T>(qobject_cast<T*>(factory(id, params, nullptr)));
    }
    // Edits a line in its window as "OK" would save it, the typed level
    // given; the level field's text before the typing goes to shown.
    template <class T>
    int saveLevel(int line, const QString& level, QString* shown = nullptr)
    {
        std::unique_ptr<T> f(CreateEditFrame<T>(line, {}, nullptr));
        // The negative results mark a failure before the save, so they can't be mistaken for 0, a
        // refused save, or for the line's ID, a successful one.
        if (!f)
            return -100;
        if (shown)
            *shown = f->conPOZIOM_RYZYKA_OBC_KWR->text();
        // This has to come before the text is typed: it proves that loading the line, including
        // any default put in the field, does not count as an edit.
        if (f->IsModified())
            return -200;
        f->conPOZIOM_RYZYKA_OBC_KWR->setText(level);
        return f->Save();
    }

private slots:
    // Runs once before all tests; page() finds its factories through this registration.
    void initTestCase() { RegisterRegistersPages(); }
    void init()
    {
        // The database must be open before the insert below. If it fails, QVERIFY leaves init() at
        // once and P is not set for this test.
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        P = addProceeding("Urząd Gminy Zielin");
    }
    void cleanup() { tearDown(); }

    // Each header shows its caption with the unit's name; a report without
    // a drawing-up date shows today without counting as an edit, and keeps
    // its other dates; a save writes what is shown and nothing else.
    void headerRoundTrip_data()
    {
        // The captions are compared exactly, so the trailing space in the periodic and annual ones
        // matters, as does its absence in the quarterly one. The last column tells whether a new
        // header starts with today in both period dates or leaves them empty.
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("newDatesToday");
        QTest::newRow("periodic") << "TfmRpoEdc" << 0
                                  << "Raport z realizacji działań w ramach zarządzania ryzykiem w " << false;
        QTest::newRow("quarterly") << "TfmRpoKwrEdc" << 1 << "Kwartalny raport z przeglądu ryzyk w" << true;
        QTest::newRow("annual") << "TfmRpoRokEdc" << 2 << "Roczny raport oceny ryzyka w " << true;
    }
    void headerRoundTrip()
    {
        QFETCH(QString, className);
        QFETCH(int, type);
        QFETCH(QString, caption);
        QFETCH(bool, newDatesToday);
        const MVar params{{"ID_PST", P}, {"TYP_RAPORTU", type}};
        // Keeps the Latin-1 bytes alive for the whole test, since constData() is handed to several
        // calls below.
        const QByteArray cls = className.toLatin1();

        // The starting dates of a header that does not exist yet.
        {
            // ID 0 asks for a header with no record yet, so the type and the proceeding can come
            // only from params. The block destroys this page before the stored report is made.
            auto fresh = page<TRiskReportHeader>(cls.constData(), 0, params);
            QVERIFY(fresh);
            QCOMPARE(fresh->conOD_DNIA->dateValue(), newDatesToday ? QDate::currentDate() : QDate());
            QCOMPARE(fresh->conDO_DNIA->dateValue(), newDatesToday ? QDate::currentDate() : QDate());
            QCOMPARE(fresh->conDATA_DODANIA->dateValue(), QDate::currentDate());
        }

        // The annual report gets no number. The check after the save expects it to be still empty,
        // and the 3 of the other types to be unchanged.
        const int id = addReport(type, type == 2 ? QVariant() : QVariant(3));
        // Fills one period date and leaves DO_DNIA and DATA_DODANIA null, so the page below has
        // both a stored value to keep and empty ones to treat differently.
        exec(QStringLiteral("update RAPORTY_REALIZACJI_DZIALAN set OD_DNIA = '2024-01-01', SPORZADZIL = 'Anna' "
                            "where ID = %1").arg(id));
        {
            auto pg = page<TRiskReportHeader>(cls.constData(), id, params);
            QVERIFY(pg);
            QCOMPARE(pg->metaObject()->className(), cls.constData());
            QVERIFY(pg->paTitle->isHidden());
            QCOMPARE(pg->lbRejestr->text(), caption);
            QCOMPARE(pg->edRejestr->text(), QStringLiteral("Urząd Gminy Zielin"));
            QVERIFY(!pg->edRejestr->isEnabled());
            QCOMPARE(pg->conOD_DNIA->dateValue(), QDate(2024, 1, 1));
            // An empty end date stays empty even for the types where a new header would start with
            // today: that default belongs to new records, not to stored nulls.
            QVERIFY(pg->conDO_DNIA->isNull());
            QCOMPARE(pg->conDATA_DODANIA->dateValue(), QDate::currentDate());
            QCOMPARE(pg->conSPORZADZIL->text(), QStringLiteral("Anna"));
            QVERIFY(!pg->IsModified());
            // Today's date is so far only on the screen. It reaches the database with the save
            // further down, where DATA_DODANIA is expected to be today.
            QVERIFY(Var::IsNull(scalar("select DATA_DODANIA from RAPORTY_REALIZACJI_DZIALAN where ID = " +
                                       QString::number(id))));
            QVERIFY(pg->RowList && pg->RowList->parentWidget() == pg->paBody);

            // Changes two fields only. The full row is read afterwards, so a save that disturbs
            // the untouched OD_DNIA, SPORZADZIL, type, number or proceeding would be noticed.
            pg->conZATWIERDZIL->setText("Jan Kowal");
            pg->conDO_DNIA->setDateValue(QDate(2024, 3, 31));
            QVERIFY(pg->IsModified());
            QCOMPARE(pg->Save(), id);
        }
        MVar row;
        QCOMPARE(Helper::SelRec(row, "select * from RAPORTY_REALIZACJI_DZIALAN where ID = " + QString::number(id)), 1);
        QCOMPARE(Helper::MapGet(row, "OD_DNIA").toDate(), QDate(2024, 1, 1));
        QCOMPARE(Helper::MapGet(row, "DO_DNIA").toDate(), QDate(2024, 3, 31));
        QCOMPARE(Helper::MapGet(row, "DATA_DODANIA").toDate(), QDate::currentDate());
        QCOMPARE(Var::ToText(Helper::MapGet(row, "SPORZADZIL")), QStringLiteral("Anna"));
        QCOMPARE(Var::ToText(Helper::MapGet(row, "ZATWIERDZIL")), QStringLiteral("Jan Kowal"));
        QCOMPARE(Var::ToInt(Helper::MapGet(row, "TYP_RAPORTU")), type);
        QCOMPARE(Var::ToInt(Helper::MapGet(row, "FK_PST_RRL")), P);
        QCOMPARE(Var::ToText(Helper::MapGet(row, "NUMER")), type == 2 ? QString() : QStringLiteral("3"));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // Reports made as the tree makes them list the lines of their own
    // report; a line edited from the list changes that line only, and the
    // list shows it.
    void reportsListTheirLines()
    {
        const int kws = addQuestionnaire(P);
        addRisk(kws, "pierwsze");
        const int second = addRisk(kws, "drugie", "Operacyjne");
        // A risk of another proceeding. If the lists were not limited to the report's own
        // proceeding, "obce" would turn up in them.
        const int other = addProceeding("Inna jednostka");
        addRisk(addQuestionnaire(other), "obce");

        TfrMain w;
        QVERIFY2(w.Started(), qPrintable(rec->texts().join(" / ")));
        w.OpenProceeding(P);
        // Two periodic reports and one quarterly one are added under their parent nodes. The risks
        // are inserted earlier because the test adds no lines itself and expects the reports to
        // have them. The second periodic report covers the same risks, so an edit that spills over
        // into it would raise the count checked later.
        w.AddChildRecord(25, 0);
        w.AddChildRecord(25, 0);
        w.AddChildRecord(27, 0);
        const int periodic =
            Var::ToInt(scalar(QStringLiteral("select ID from RAPORTY_REALIZACJI_DZIALAN where TYP_RAPORTU = 0 and "
                                             "NUMER = 1 and FK_PST_RRL = %1").arg(P)));
        const int quarterly =
            Var::ToInt(scalar(QStringLiteral("select ID from RAPORTY_REALIZACJI_DZIALAN where TYP_RAPORTU = 1 and "
                                             "FK_PST_RRL = %1").arg(P)));
        QVERIFY(periodic > 0 && quarterly > 0);

        // The periodic report.
        TTreeNode* node = w.FindTreeNode(26, periodic);
        // Selecting the node is what loads the report's page into HostFrame, so EditContent() is
        // read only after it.
        QVERIFY(node && w.SelectTreeNode(node));
        auto* rpo = qobject_cast<TfmRpoEdc*>(w.HostFrame->EditContent());
        QVERIFY(rpo);
        TxfmBaseLst* lines = rpo->RowList;
        QCOMPARE(sorted(column(lines, "OPIS")), (QStringList{"drugie", "pierwsze"}));
        QCOMPARE(sorted(column(lines, "OSOBA_ODPOWIEDZIALNA")), (QStringList{"Kowalski drugie", "Kowalski pierwsze"}));
        QCOMPARE(captions(lines),
                 (QStringList{"Nr identyfikacyjny ryzyka", "Opis ryzyka", "Cele, z którymi wiąże się ryzyko",
                              "Planowane – proponowane działania", "Termin wykonania", "Zrealizowane działania",
                              "Przyczyny nie podjęcia planowanych działań ", "Planowane dalsze działania",
                              "Proponowany termin wykonania nie podjętych działań", "Osoba odpowiedzialna", "Uwagi"}));
        QVERIFY(lines->btAdd->isHidden() && lines->btDelete->isHidden() && !lines->btEdit->isHidden());
        // The list's current ID is that of the risk, not of the report line, so it can be compared
        // with the value addRisk() returned.
        selectRow(lines, second);
        QString title;
        QStringList order;
        // The lambda runs when the next window opens, so it must be queued before the click. It
        // returns an int, so QVERIFY, which returns nothing, can't be used inside it; it stores
        // what it sees in outer variables and rejects the window if the expected frame is missing.
        // The checks after the click then fail.
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmRpoOkrEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            title = f->paTitle->text();
            // Collects the label texts from top to bottom to check the order of fields. Rows
            // without a label give no item and are skipped.
            if (auto* form = qobject_cast<QFormLayout*>(f->paMain->layout()))
                for (int i = 0; i < form->rowCount(); ++i)
                    if (QLayoutItem* item = form->itemAt(i, QFormLayout::LabelRole))
                        order << qobject_cast<QLabel*>(item->widget())->text();
            f->conZREALIZOWANE_DZIALANIA->setPlainText("szkolenie");
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        lines->btEdit->click();
        // An empty queue proves that the click did open a window; otherwise the lambda would still
        // be waiting.
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(title, QStringLiteral("Raport z realizacji działań w ramach zarządzania ryzykiem "));
        QCOMPARE(order, (QStringList{"Zrealizowane działania:", "Przyczyny nie podjęcia planowanych działań:",
                                     "Planowane dalsze działania:", "Uwagi:",
                                     "Proponowany termin wykonania nie podjętych działań:", "Osoba odpowiedzialna:"}));
        // The list is reloaded after the edit and must come back to the same risk, so that the
        // next check reads the edited row.
        QCOMPARE(lines->GetCurrentId(), second);
        QCOMPARE(current(lines, "ZREALIZOWANE_DZIALANIA"), QStringLiteral("szkolenie"));
        // Counts over the whole table with no filter by report, so 1 means that neither the other
        // risk nor the other reports received the text.
        QCOMPARE(Var::ToInt(scalar("select count(*) from RAP_REALIZACJI_SZCZEGOLY where ZREALIZOWANE_DZIALANIA "
                                   "is not null")),
                 1);

        // The quarterly report.
        node = w.FindTreeNode(28, quarterly);
        QVERIFY(node && w.SelectTreeNode(node));
        auto* kwr = qobject_cast<TfmRpoKwrEdc*>(w.HostFrame->EditContent());
        QVERIFY(kwr);
        // The variable now points to the quarterly page's list; the checks below no longer concern
        // the periodic one.
        lines = kwr->RowList;
        QCOMPARE(sorted(column(lines, "OPIS")), (QStringList{"drugie", "pierwsze"}));
        QCOMPARE(captions(lines).size(), 13);
        QCOMPARE(captions(lines).first(), QStringLiteral("Lp."));
        QCOMPARE(captions(lines).at(9), QStringLiteral("Proponowany termin wykonania "));
        selectRow(lines, second);
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmRpoWkrEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            f->conPOZIOM_RYZYKA_OBC_KWR->setText("4");
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        lines->btEdit->click();
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(lines->GetCurrentId(), second);
        QCOMPARE(current(lines, "POZIOM_RYZYKA_OBC_KWR"), QStringLiteral("4"));
        // Two counts work together: this one finds the level 4 on the line of this report and this
        // risk, and the next one shows that no other line in the table has a level.
        QCOMPARE(Var::ToInt(scalar(QStringLiteral("select count(*) from RAP_REALIZACJI_SZCZEGOLY where "
                                                  "POZIOM_RYZYKA_OBC_KWR = 4 and FK_RRL_RLS = %1 and FK_ORZ_RLS = %2")
                                       .arg(quarterly)
                                       .arg(second))),
                 1);
        QCOMPARE(Var::ToInt(scalar("select count(*) from RAP_REALIZACJI_SZCZEGOLY where POZIOM_RYZYKA_OBC_KWR "
                                   "is not null")),
                 1);
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // The level is a whole number of 0 or more, in both line editors; a
    // refused level is told and nothing is saved.
    void levelCheck_data()
    {
        QTest::addColumn<bool>("annual");
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("accepted");
        // Six levels for each of the two editors make twelve rows. The value " 12 " has spaces
        // around it on purpose: it must be accepted and stored as 12.
        for (const bool annual : {false, true}) {
            const char* e = annual ? "annual " : "quarterly ";
            QTest::addRow("%s0", e) << annual << "0" << true;
            QTest::addRow("%s12", e) << annual << " 12 " << true;
            QTest::addRow("%s-1", e) << annual << "-1" << false;
            QTest::addRow("%sabc", e) << annual << "abc" << false;
            QTest::addRow("%sempty", e) << annual << "" << false;
            QTest::addRow("%s2.5", e) << annual << "2.5" << false;
        }
    }
    void levelCheck()
    {
        QFETCH(bool, annual);
        QFETCH(QString, level);
        QFETCH(bool, accepted);
        const int risk = addRisk(addQuestionnaire(P), "r");
        // The line starts with level 5, which none of the test values uses, so a refused level can
        // be told from a stored one.
        const int line = addLine(addReport(annual ? 2 : 1, 1), risk, 5);
        const int saved = annual ? saveLevel<TfmRpoRokEdc2>(line, level) : saveLevel<TfmRpoWkrEdc>(line, level);
        // Save() gives the line's ID on success and 0 on refusal. For example "2.5" must give 0
        // and leave 5 in the database, while "0" is a valid level and must replace the 5.
        QCOMPARE(saved, accepted ? line : 0);
        QCOMPARE(Var::ToInt(lineValue(line, "POZIOM_RYZYKA_OBC_KWR")), accepted ? level.trimmed().toInt() : 5);
        if (accepted) {
            QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
        } else {
            // Exactly one message, so a refusal is neither silent nor told twice.
            QCOMPARE(rec->said().size(), 1);
            QVERIFY2(rec->said().first().contains(QStringLiteral("Niepoprawna wartość poziomu ryzyka!")),
                     qPrintable(rec->said().first()));
        }
    }

    // A line without a level: the quarterly editor leaves the field empty,
    // the annual one shows 0 (and saving it untouched stores 0).
    void emptyLevel()
    {
        const int risk = addRisk(addQuestionnaire(P), "r");
        const int quarterlyLine = addLine(addReport(1, 1), risk);
        const int annualLine = addLine(addReport(2), risk);
        QString shown;
        // The quarterly line is opened, shown empty and saved empty. The save is refused, as an
        // empty level is in levelCheck().
        QCOMPARE(saveLevel<TfmRpoWkrEdc>(quarterlyLine, QString(), &shown), 0);
        QCOMPARE(shown, QString());
        rec->clear();
        // Opened directly and not through saveLevel(), because that helper types a level and here
        // the save must happen with the field untouched.
        std::unique_ptr<TfmRpoRokEdc2> f(CreateEditFrame<TfmRpoRokEdc2>(annualLine, {}, nullptr));
        QVERIFY(f);
        QCOMPARE(f->paTitle->text(), QStringLiteral("Raport roczny"));
        QCOMPARE(f->conPOZIOM_RYZYKA_OBC_KWR->text(), QStringLiteral("0"));
        QVERIFY(!f->IsModified());
        QCOMPARE(f->Save(), annualLine);
        QCOMPARE(Var::ToInt(lineValue(annualLine, "POZIOM_RYZYKA_OBC_KWR")), 0);
        // Separates a stored 0 from a column that is still null, which the number alone might not
        // show. The quarterly line below must have kept its null after the refused save.
        QVERIFY(!Var::IsNull(lineValue(annualLine, "POZIOM_RYZYKA_OBC_KWR")));
        QVERIFY(Var::IsNull(lineValue(quarterlyLine, "POZIOM_RYZYKA_OBC_KWR")));
    }

    // The annual report as the tree opens it: its tab follows the current
    // risk, and an edit there changes that risk's line of that quarterly
    // report, not the line whose ID happens to equal the risk's.
    void annualQuarterlyTab()
    {
        const int kws = addQuestionnaire(P);
        const int first = addRisk(kws, "pierwsze");
        const int second = addRisk(kws, "drugie");
        const int q1 = addReport(1, 1);
        const int q2 = addReport(1, 2);
        // A line of another report takes the second risk's number as its ID.
        const int periodic = addReport(0, 1);
        // Adds lines until a line's ID reaches the second risk's ID. If that ID is 2 and line IDs
        // start at 1, two lines are added and the second one collides. The next check confirms
        // that the collision took place, as the test would prove little without it. Level 8 marks
        // these lines.
        while (addLine(periodic, first, 8) < second) {
        }
        QCOMPARE(Var::ToInt(lineValue(second, "FK_RRL_RLS")), periodic);
        // The four levels differ, so a level alone tells which report and risk a row comes from: 1
        // and 3 belong to the first risk, 2 and 4 to the second.
        const int firstQ1 = addLine(q1, first, 1);
        const int secondQ1 = addLine(q1, second, 2);
        const int firstQ2 = addLine(q2, first, 3);
        const int secondQ2 = addLine(q2, second, 4);
        QVERIFY(firstQ1 != second && secondQ2 != second);

        // The node carries the proceeding's ID, not a report's, so the annual report has to be
        // looked up or made by ResolveRecord(). Calling it twice must give the same ID, so that
        // opening the node again does not add another annual report.
        const TTreeObject node(P, 29, true);
        const PageDispatcher::PageDecision d = PageDispatcher::Decide(node, P, {});
        const int report = PageDispatcher::ResolveRecord(d, P);
        QVERIFY(report > 0);
        QCOMPARE(PageDispatcher::ResolveRecord(d, P), report);
        auto pg = page<TfmRpoRokEdc>("TfmRpoRokEdc", report, d.Params);
        QVERIFY(pg);
        auto* lines = qobject_cast<TfmRpoRokLst*>(pg->RowList);
        QVERIFY(lines);
        QCOMPARE(sorted(column(lines, "OPIS")), (QStringList{"drugie", "pierwsze"}));
        QCOMPARE(captions(lines).size(), 12);
        QVERIFY(!lines->grMain->columnByField("ID")->isVisible());
        QVERIFY(lines->btAdd->isHidden() && lines->btDelete->isHidden() && !lines->btEdit->isHidden());
        QCOMPARE(lines->pcMain->count(), 1);
        QCOMPARE(lines->pcMain->tabText(0), QStringLiteral("Raporty kwartalne"));
        QVERIFY(!lines->paDetail->isHidden());
        TfmRpoKwrLst2* tab = lines->KwrList;
        QVERIFY(tab && tab->paButtons->isHidden());
        QCOMPARE(captions(tab), (QStringList{"Lp.", "Od", "Do", "Poziom ryzyka na koniec poprzedniego kwartału",
                                              "Poziom ryzyka na koniec obecnego kwartału"}));

        // The tab is filled again when the current risk changes. Both risks are tried, since a tab
        // that was filled only once could pass with one of them.
        selectRow(lines, first);
        QCOMPARE(sorted(column(tab, "POZIOM_RYZYKA_OBC_KWR")), (QStringList{"1", "3"}));
        selectRow(lines, second);
        QCOMPARE(sorted(column(tab, "POZIOM_RYZYKA_OBC_KWR")), (QStringList{"2", "4"}));

        // The second quarter's line of the second risk.
        for (int r = 0; r < tab->grMain->sourceRowCount(); ++r)
            if (Var::ToInt(tab->grMain->fieldValue(r, "NUMER")) == 2)
                tab->grMain->setCurrentSourceRow(r);
        // This level was not stored by the test on the second quarter's line: the 2 is the same
        // risk's level in the first quarter, taken as the previous one.
        QCOMPARE(current(tab, "POZIOM_RYZYKA_POP_KWR"), QStringLiteral("2"));
        int opened = 0;
        rec->dialogs << [&](QDialog& dlg) {
            auto* f = dlg.findChild<TfmRpoWkrEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            // The record ID is kept to show which line the editor was opened on. Passing the
            // risk's ID by mistake would open the colliding periodic line.
            opened = f->GetRecordId();
            f->conPOZIOM_RYZYKA_OBC_KWR->setText("9");
            dlg.findChild<QPushButton*>("btOk")->click();
            return dlg.result();
        };
        // The tab's buttons are hidden, so a double click is the way to edit here; the handler is
        // called directly.
        tab->tvMainDblClick();
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(opened, secondQ2);
        // One line changes from 4 to 9 and the other three keep 2, 1 and 3. The last of these
        // checks is the collision: the line whose ID equals the risk's must still have 8.
        QCOMPARE(Var::ToInt(lineValue(secondQ2, "POZIOM_RYZYKA_OBC_KWR")), 9);
        QCOMPARE(Var::ToInt(lineValue(secondQ1, "POZIOM_RYZYKA_OBC_KWR")), 2);
        QCOMPARE(Var::ToInt(lineValue(firstQ1, "POZIOM_RYZYKA_OBC_KWR")), 1);
        QCOMPARE(Var::ToInt(lineValue(firstQ2, "POZIOM_RYZYKA_OBC_KWR")), 3);
        QCOMPARE(Var::ToInt(lineValue(second, "POZIOM_RYZYKA_OBC_KWR")), 8);
        QCOMPARE(sorted(column(tab, "POZIOM_RYZYKA_OBC_KWR")), (QStringList{"2", "9"}));
        // After the reload the tab stays on the edited line, identified by ID_RLS, and the list
        // above stays on the same risk.
        QCOMPARE(Var::ToInt(tab->grMain->fieldValue(tab->grMain->currentSourceRow(), "ID_RLS")), secondQ2);
        QCOMPARE(lines->GetCurrentId(), second);

        // The annual line of a risk is edited from the list.
        const int annualLine = ReportLineId(report, second);
        // The list works with risk IDs, so the line's ID is found from the report and the risk
        // together. The test added no annual lines itself, so a positive result also shows that
        // the report has received them.
        QVERIFY(annualLine > 0);
        rec->dialogs << [&](QDialog& dlg) {
            auto* f = dlg.findChild<TfmRpoRokEdc2*>();
            if (!f)
                return int(QDialog::Rejected);
            f->conPOZIOM_RYZYKA_OBC_KWR->setText("7");
            dlg.findChild<QPushButton*>("btOk")->click();
            return dlg.result();
        };
        lines->btEdit->click();
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(Var::ToInt(lineValue(annualLine, "POZIOM_RYZYKA_OBC_KWR")), 7);
        QCOMPARE(lines->GetCurrentId(), second);
        QCOMPARE(current(lines, "POZIOM_RYZYKA_OBC_KWR"), QStringLiteral("7"));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // The map page: two read-only tabs, the strategic one first and shown,
    // each with the proceeding's risks of its type.
    void mapTabs()
    {
        const int kws = addQuestionnaire(P);
        // Significance is probability times effect: 5 by 4 gives 20, 2 by 3 gives 6 and 1 by 2
        // gives 2. The risk without a type and the one of another proceeding must appear in
        // neither list.
        addRisk(kws, "strategiczne wysokie", "Strategiczne", 5, 4);
        addRisk(kws, "operacyjne", "Operacyjne", 1, 2);
        addRisk(kws, "strategiczne niskie", "Strategiczne", 2, 3);
        addRisk(kws, "bez rodzaju", QVariant());
        addRisk(addQuestionnaire(addProceeding("Inna")), "obce", "Strategiczne");

        const TTreeObject node(P, 30, true);
        const PageDispatcher::PageDecision d = PageDispatcher::Decide(node, P, {});
        QCOMPARE(d.ClassName, QStringLiteral("TfmPstMapaEdc"));
        auto pg = page<TfmPstMapaEdc>("TfmPstMapaEdc", PageDispatcher::ResolveRecord(d, P), d.Params);
        QVERIFY(pg);
        QCOMPARE(pg->paTitle->text(), QStringLiteral("Mapa ryzyka"));
        auto* tabs = pg->findChild<QTabWidget*>("pgMain");
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tsStrategiczne"));
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("tsOperacyjne"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Strategiczne"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Operacyjne"));
        QVERIFY(pg->StrategicList->parentWidget() == pg->tsStrategiczne);
        QVERIFY(pg->OperationalList->parentWidget() == pg->tsOperacyjne);

        QCOMPARE(sorted(column(pg->StrategicList, "OPIS")), (QStringList{"strategiczne niskie", "strategiczne wysokie"}));
        // The values are compared as text, so 20 stands before 6.
        QCOMPARE(sorted(column(pg->StrategicList, "ISTOTNOSC_RYZYKA")), (QStringList{"20", "6"}));
        QCOMPARE(column(pg->OperationalList, "OPIS"), QStringList{"operacyjne"});
        QCOMPARE(captions(pg->OperationalList),
                 (QStringList{"Numer identyfikacyjny ryzyka", "Opis ryzyka", "Poziom ryzyka", "Prawdopodobieństwo (p)",
                              "Skutek (s)", "Istotność ryzyka"}));
        for (TfmOrzMapaLst* l : {pg->StrategicList, pg->OperationalList}) {
            QVERIFY(l->paTitle->isHidden());
            QVERIFY(l->btAdd->isHidden() && l->btEdit->isHidden() && l->btDelete->isHidden());
            QVERIFY(!l->btGenerujWykres->isHidden());
            QCOMPARE(l->btGenerujWykres->text(), QStringLiteral("Generuj wykres"));
            // With the buttons hidden, the handlers are called directly to show that they do
            // nothing in a read-only list. No window is queued, and the check after the loop
            // expects that nothing was told.
            l->tvMainDblClick();
            l->btEditClick();
        }
        QVERIFY(!pg->IsModified());
        QVERIFY2(rec->texts().isEmpty(), qPrintable(rec->texts().join(u'|')));

        // "Generuj wykres" previews the map.
        pg->OperationalList->btGenerujWykres->click();
        // The preview is recorded as a single window. The record is cleared afterwards so that the
        // main window below starts with none.
        QCOMPARE(rec->shown.size(), 1);
        QCOMPARE(rec->shown.first().kind, QStringLiteral("dialog"));
        rec->clear();

        // The node's print follows the tab shown on the page.
        TfrMain w;
        QVERIFY(w.Started());
        w.OpenProceeding(P);
        TTreeNode* mapNode = w.FindTreeNode(30, P);
        QVERIFY(mapNode && w.SelectTreeNode(mapNode));
        auto* shown = qobject_cast<TfmPstMapaEdc*>(w.HostFrame->EditContent());
        QVERIFY(shown);
        QCOMPARE(PrintDispatcher::GatherFacts(w, mapNode->Object, false).Page->MapRiskType, QStringLiteral("Strategiczne"));
        // Only the tab changes; the node is not selected again. The second call must therefore
        // read the page's current tab each time and not a type remembered from when the page was
        // opened.
        shown->pgMain->setCurrentWidget(shown->tsOperacyjne);
        QCOMPARE(PrintDispatcher::GatherFacts(w, mapNode->Object, false).Page->MapRiskType, QStringLiteral("Operacyjne"));
    }
};

// The moc output is included after this line because the Q_OBJECT class is declared in this source
// file and not in a header.
TV_TEST_MAIN(TstRiskReports)
#include "tst_riskreports.moc"
