// Reports whose one-line fields start from another tab's text box: a text
// of several lines arrives with its lines kept apart, readable, and the
// first "Zapisz" stores it so, as the report's own entry.
#include "../docengine/DocumentTestHelpers.h"
#include "AccountingControl.h"
#include "DbFixture.h"
#include "DocumentPages.h"
#include "DocumentShell.h"
#include "HtmlReaders.h"
#include "TestMain.h"
#include "UnitFields.h"
#include "text/TextFile.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

using namespace DocTest;

// The saved pages' names carry this number, as in kk_tab4_17.htm. A change here must be made in
// the file names of the data rows too, or the opened report would look for other files.
constexpr int kPst = 17;

// The line break between the two sentences is what the test is about. Only a source field of
// several lines, a textarea, can hold it.
const QString kLines = QString::fromUtf8("Uzupełnić zapisy w dzienniku.\nWprowadzić kontrolę sald.");
// The same text with the break turned into one space. Were the break just dropped, the sentences
// would run together as "dzienniku.Wprowadzić" and the comparison would fail.
const QString kReadable = QString::fromUtf8("Uzupełnić zapisy w dzienniku. Wprowadzić kontrolę sald.");

// Wraps the fields in the least page that can stand for a saved one: a single form, with the
// charset declared for the Polish letters.
QString page(const QString& fields)
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><form>") + fields
        + QStringLiteral("</form></body></html>");
}

// The text goes in unescaped, so it must hold no markup. Both arguments are filled in one arg
// call, so a %1 or %2 inside the text would not be replaced again.
QString area(const QString& name, const QString& text)
{
    return QStringLiteral("<textarea name='%1'>%2</textarea>").arg(name, text);
}

// The value stands unescaped between single quotes, so it must not contain one.
QString input(const QString& name, const QString& value)
{
    return QStringLiteral("<input name='%1' value='%2'>").arg(name, value);
}

// A checklist of the books' control with one non-compliant item whose
// recommendation (column 7) has two lines.
QString checklist()
{
    // The one page serves as tab 4, 6 or 8, depending on the file name a row gives it. The ending
    // _1 marks the item, and the target x8_1 has the same ending.
    return page(area(QStringLiteral("x2_1"), QStringLiteral("Zagadnienie")) + input(QStringLiteral("x3_1"), QStringLiteral("1"))
                + area(QStringLiteral("x7_1"), kLines));
}

// The shared services centre's list of risks and, on tab 3, the risk's
// action (column 9) in two lines.
QList<std::pair<QString, QString>> centre()
{
    // Each pair is a file name and the page to write under it. The targets x11_1 and x12_1 both
    // start from x9_1 of the second page.
    return {{QStringLiteral("cuw_tab1_17.htm"), page(input(QStringLiteral("x2_1"), QStringLiteral("Ryzyko")))},
            {QStringLiteral("cuw_tab3_17.htm"),
             page(area(QStringLiteral("x9_1"), kLines) + input(QStringLiteral("x10_1"), QStringLiteral("operacyjne")))}};
}

} // namespace

using Sources = QList<std::pair<QString, QString>>;
// A column of a data table needs a declared metatype. The alias is needed because the comma in the
// pair's type would split the macro's argument in two, and the declaration has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Sources)

class TestStartingValues : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the others, so both registrations are done before a
    // document is opened.
    void initTestCase()
    {
        RegisterDocuments();
        RegisterGeneratedDocuments();
    }
    // Qt Test pairs a slot with its table by the ending _data and runs it once for each row, so
    // the two names must be changed together.
    void multiLineSourceReadsInOneLine_data();
    void multiLineSourceReadsInOneLine();
    void newPageNamesTheUnit_data();
    void newPageNamesTheUnit();
    void everyTemplatesUnitField();
};

void TestStartingValues::multiLineSourceReadsInOneLine_data()
{
    QTest::addColumn<QString>("className"); // empty: the books' control, opened as the tree does
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("fileSig");
    QTest::addColumn<Sources>("sources");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("ownCopy");
    const QString kk;
    // The 0 for fileSig is a filler in the rows with an empty className, as ShowKontrolaKsiegowa
    // is called without it.
    QTest::newRow("kk tab 5 x8 from tab 4 x7")
        << kk << "5" << 0 << Sources{{QStringLiteral("kk_tab4_17.htm"), checklist()}} << "x8_1" << "kk_tab5_17.htm";
    QTest::newRow("kk tab 7 x8 from tab 6 x7")
        << kk << "7" << 0 << Sources{{QStringLiteral("kk_tab6_17.htm"), checklist()}} << "x8_1" << "kk_tab7_17.htm";
    QTest::newRow("kk tab 9 x8 from tab 8 x7")
        << kk << "9" << 0 << Sources{{QStringLiteral("kk_tab8_17.htm"), checklist()}} << "x8_1" << "kk_tab9_17.htm";
    // The source file has no ending for FileSig, but the report's own copy does: FileSig 1 gives
    // odo_tab12_17_1.htm. In the other rows it is 0 and the name ends with 17.
    QTest::newRow("odo tab 12 x10 from tab 9 x7")
        << "CHtmlOchronaDanychOsobowych" << "12" << 1
        << Sources{{QStringLiteral("odo_tab9_17.htm"),
                    page(input(QStringLiteral("x2_1"), QStringLiteral("Inspektor")) + input(QStringLiteral("x3_1"), QStringLiteral("1"))
                         + area(QStringLiteral("x7_1"), kLines))}}
        << "x10_1" << "odo_tab12_17_1.htm";
    QTest::newRow("cuw tab 7 x11 from tab 3 x9")
        << "CHtmlCentrumUslugWspolnych" << "7" << 0 << centre() << "x11_1" << "cuw_tab7_17.htm";
    QTest::newRow("cuw tab 8 x12 from tab 3 x9")
        << "CHtmlCentrumUslugWspolnych" << "8" << 0 << centre() << "x12_1" << "cuw_tab8_17.htm";
    QTest::newRow("cuw tab 9 x12 from tab 3 x9")
        << "CHtmlCentrumUslugWspolnych" << "9" << 0 << centre() << "x12_1" << "cuw_tab9_17.htm";
}

void TestStartingValues::multiLineSourceReadsInOneLine()
{
    QFETCH(QString, className);
    QFETCH(QString, tab);
    QFETCH(int, fileSig);
    QFETCH(Sources, sources);
    QFETCH(QString, target);
    QFETCH(QString, ownCopy);
    const auto folder = documentFolder();
    // The sources must be on disk before the report is opened, since its starting value comes from
    // them.
    for (const auto& [file, text] : sources)
        QVERIFY(TextFile::write(folder->file(QStringLiteral("attach/htmldoc/") + file), text));
    RecordingUi rui;
    // Both openings go through this one helper, so the second differs from the first only in
    // finding the copy saved in between.
    const auto open = [&](const std::function<void(TSysFormHtmlDoc&)>& work) {
        if (className.isEmpty())
            return workInDocument(rui, [&] { ShowKontrolaKsiegowa(nullptr, tab, kPst); }, work);
        return workInTab(rui, className, kPst,
                         {{QStringLiteral("TabNo"), tab}, {QStringLiteral("IdPst"), kPst}, {QStringLiteral("FileSig"), fileSig}},
                         work);
    };
    // Filled inside the callbacks and compared outside them, because a failed QCOMPARE returns
    // only from the function it stands in, which would be the lambda.
    QString first, again;
    bool saved = false;
    // The field is read before saving, so first is the starting value as the page shows it and not
    // something that saving made of it.
    QVERIFY(open([&](TSysFormHtmlDoc& doc) {
        first = field(doc, target);
        saved = save(doc);
    }));
    QCOMPARE(first, kReadable);
    QVERIFY(saved);
    QStringList values;
    // Reads the file the save produced, not the source, which still has the two lines. This proves
    // that the text was stored in the report's own page.
    ParseHtmlFormValues(folder->file(QStringLiteral("attach/htmldoc/") + ownCopy), values);
    QCOMPARE(NameValue::Value(values, target), kReadable);
    // Opens the report again now that its own copy exists: the stored text must come back
    // unchanged.
    QVERIFY(open([&](TSysFormHtmlDoc& doc) { again = field(doc, target); }));
    QCOMPARE(again, kReadable);
    QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
}

namespace {

// A database with one proceeding whose unit is named in the proceeding and
// another in its user's profile: the proceeding's name counts.
struct UnitDatabase : DbFixture {
    using DbFixture::exec;
    using DbFixture::rec;
    using DbFixture::folder;
    // The id of the proceeding, 0 until make has inserted it.
    int pst = 0;
    // Must be called, and its result checked, before the other members are used. It gives false
    // when the set-up fails or the proceeding gets no positive id.
    bool make(int year = 2026)
    {
        if (!setUp(ProgramFolder::FullDatabase))
            return false;
        // Inserted first because the proceeding refers to its id. The unit's name differs from the
        // proceeding's, so a page that took it from the profile would fail the comparison.
        const int user = insert(QStringLiteral("UZYTKOWNICY"),
                                {{QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")},
                                 {QStringLiteral("NAZWA_JEDNOSTKI"), QStringLiteral("Urząd Gminy Żółkiewka")}});
        pst = insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("ROK"), year},
                                                      {QStringLiteral("FK_UZT_PST"), user},
                                                      {QStringLiteral("FK_RJD_PST"), 1},
                                                      {QStringLiteral("FK_PRJD_PST"), 1},
                                                      {QStringLiteral("NAZWA_JEDNOSTKI"),
                                                       QStringLiteral("Gminny Ośrodek Kultury w Żółkiewce")}});
        // The first folder is for saved pages, the second for templates. Both are made beforehand
        // because QFile::copy does not create missing folders.
        QDir().mkpath(folder->file(QStringLiteral("attach/htmldoc")));
        QDir().mkpath(folder->file(QStringLiteral("htmldoc")));
        const QDir dist(stagedTemplates());
        for (const QString& f : dist.entryList(QDir::Files))
            QFile::copy(dist.filePath(f), folder->file(QStringLiteral("htmldoc/") + f));
        return pst > 0;
    }
    // Tears down in the destructor, so that it also happens when a failed QVERIFY leaves the test
    // early.
    ~UnitDatabase() { tearDown(); }
};

} // namespace

// A new page of a proceeding's document names the unit as the proceeding's
// pages do, so that its paper is never without it; a saved page keeps the
// name it was saved with when the proceeding's name changes later.
void TestStartingValues::newPageNamesTheUnit_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("code"); // the family, for the plain document class
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("saved"); // kept as saved when opened again
    QTest::newRow("books' control tab 5") << "CHtmlDocKontrolaKsiegowa" << "" << "5" << "jednostka" << true;
    QTest::newRow("corruption risks tab 2") << "CHtmlDocZarzadzanieRyzykiemKorupcji" << "" << "2" << "jednostka" << true;
    QTest::newRow("data protection tab 3") << "CHtmlOchronaDanychOsobowych" << "" << "3" << "jednostka" << true;
    // The plain class serves several families, so here the code picks the document: "dot" and
    // "pku" are opened through the same class. This family's field also has a name of its own.
    QTest::newRow("grants tab 3") << "CHtmlDocBase" << "dot" << "3" << "jednostka_zest" << true;
    QTest::newRow("inspection tab 1") << "CHtmlDocBase" << "pku" << "1" << "jednostka" << true;
    // With false the page is never saved, so the second opening builds it anew and shows the
    // proceeding's changed name.
    QTest::newRow("plan realisation tab 1") << "CHtmlDocRealizacjaPlanu" << "" << "1" << "jednostka" << false;
}

void TestStartingValues::newPageNamesTheUnit()
{
    QFETCH(QString, className);
    QFETCH(QString, code);
    QFETCH(QString, tab);
    QFETCH(QString, control);
    QFETCH(bool, saved);
    UnitDatabase db;
    QVERIFY(db.make());
    // Used for both openings, so that the second one looks for the very page the first one saved.
    const MVar params{{QStringLiteral("TabNo"), tab}, {QStringLiteral("IdPst"), db.pst}, {QStringLiteral("FileSig"), 1},
                      {QStringLiteral("IdKmo"), 0}, {QStringLiteral("Code"), code}};
    const QString unit = QStringLiteral("Gminny Ośrodek Kultury w Żółkiewce");
    QString first, again;
    QVERIFY(workInTab(*db.rec, className, db.pst, params, [&](TSysFormHtmlDoc& doc) {
        first = field(doc, control);
        if (saved)
            QVERIFY(save(doc));
    }));
    QCOMPARE(first, unit);
    // Changes the name between the two openings. From here on the old name can come only from a
    // saved page, and "Centrum Kultury" only from the database.
    db.exec(QStringLiteral("UPDATE POSTEPOWANIA SET NAZWA_JEDNOSTKI = 'Centrum Kultury' WHERE ID = %1").arg(db.pst));
    QVERIFY(workInTab(*db.rec, className, db.pst, params, [&](TSysFormHtmlDoc& doc) { again = field(doc, control); }));
    QCOMPARE(again, saved ? unit : QStringLiteral("Centrum Kultury"));
    QVERIFY2(db.rec->said().isEmpty(), qPrintable(db.rec->said().join(u'\n')));
}

// Every template's fields that hold the unit's name, whatever they are
// called (UnitFields), in a new proceeding: a new page of every tab of
// every document starts with the unit's name there, and with the
// proceeding's year (not the current one) in its year fields.
void TestStartingValues::everyTemplatesUnitField()
{
    UnitDatabase db;
    // The year is compared as the text "2031" below, so the two must be changed together.
    QVERIFY(db.make(2031));
    const QString unit = QStringLiteral("Gminny Ośrodek Kultury w Żółkiewce");
    struct Tab {
        QString className, code, tab;
    };
    QList<Tab> tabs;
    // A class without prepare adds no tabs, as the condition fails at once. One with three tabs
    // adds "1", "2" and "3".
    for (const DocumentShell::DocumentClass& c : DocumentShell::Classes())
        for (int t = 1; c.prepare && t <= c.tabs; ++t)
            tabs << Tab{c.name, c.prefix, QString::number(t)};
    // These families share the plain class, so their codes and tab counts are listed by hand, 14
    // tabs in all. A tab added to one of them is tested only once its count here is raised.
    for (const auto& [code, count] : {std::pair{"lkit", 6}, {"pku", 4}, {"dot", 4}})
        for (int t = 1; t <= count; ++t)
            tabs << Tab{QStringLiteral("CHtmlDocBase"), QString::fromLatin1(code), QString::number(t)};
    for (int t = 1; t <= 5; ++t)
        tabs << Tab{QStringLiteral("CHtmlDocRealizacjaPlanu"), QStringLiteral("rpd"), QString::number(t)};
    QStringList failed, opened;
    for (const Tab& t : std::as_const(tabs)) {
        // Null for a class that is not in the table. The template's path is then made from the
        // code instead.
        const DocumentShell::DocumentClass* c = DocumentShell::Find(t.className);
        // Includes are expanded first, so that fields standing in an included fragment are found
        // as well.
        const QString tmpl = HtmlTemplate::ExpandIncludes(c ? DocumentShell::TemplatePath(db.folder->path(), *c, t.tab)
                                                            : DocumentFiles::TemplatePath(db.folder->path(), t.code, t.tab),
                                                          db.folder->path());
        const QList<UnitFields::Field> fields = UnitFields::Of(tmpl);
        // Matches a whole input tag, wherever in it the attribute stands: <input name="rok"
        // def="curr_year"> adds "rok" to the years.
        static const QRegularExpression yearDef(QStringLiteral("<input\\b[^>]*\\bdef=\"curr_year\"[^>]*>"));
        QStringList years;
        for (auto it = yearDef.globalMatch(tmpl); it.hasNext();)
            years << HtmlTemplate::GetTagAttribute(it.next().captured(), QStringLiteral("name"));
        // A tab with neither kind of field is not opened, and so is missing from the opened list
        // too.
        if (fields.isEmpty() && years.isEmpty())
            continue;
        const QString where = t.code + QStringLiteral("_tab") + t.tab;
        const MVar params{{QStringLiteral("TabNo"), t.tab}, {QStringLiteral("IdPst"), db.pst}, {QStringLiteral("FileSig"), 1},
                          {QStringLiteral("IdKmo"), 0}, {QStringLiteral("Code"), t.code}};
        // Mismatches are gathered rather than asserted, so one run reports the wrong fields of all
        // the tabs and not just the first.
        const bool ran = workInTab(*db.rec, t.className, db.pst, params, [&](TSysFormHtmlDoc& doc) {
            for (const UnitFields::Field& f : fields)
                if (const QString v = field(doc, f.name); v != unit)
                    failed << QStringLiteral("%1 %2: \"%3\"").arg(where, f.name, v);
            for (const QString& y : years)
                if (const QString v = field(doc, y); v != QLatin1String("2031"))
                    failed << QStringLiteral("%1 %2: \"%3\"").arg(where, y, v);
        });
        if (!ran)
            failed << where + QStringLiteral(": not opened");
        // Noted even when the tab did not open, as that is already in failed. The check on the
        // list below is there to show that the search for fields found these tabs at all.
        opened << where;
    }
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'\n')));
    // The centre's tabs, the corruption risks' year and the employees'
    // surveys among them.
    for (const char* must : {"cuw_tab1", "cuw_tab2", "cuw_tab7", "zrk_tab2", "odo_tab11", "dot_tab1"})
        QVERIFY2(opened.contains(QLatin1String(must)), must);
    QVERIFY2(db.rec->said().isEmpty(), qPrintable(db.rec->said().join(u'\n')));
}

// The moc file is included after this because the class with Q_OBJECT is declared in this source
// file and not in a header.
TV_TEST_MAIN(TestStartingValues)
#include "tst_startingvalues_web.moc"
