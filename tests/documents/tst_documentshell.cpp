/*
 * Checks how a document class, tab, proceeding number and survey number turn into the file a tab
 * is loaded from or saved to, and what the user is told when that file is missing, unreadable or
 * damaged. Further tests take the pieces the generators build pages from: the sources of rows, the
 * working list, markup and number formatting. Most tests lay files into a temporary program
 * folder, then call the path functions, the generator or the window. The folder and the recorder
 * of messages must exist before a window is made, as the window is given neither of them.
 */
#include "DocumentKit.h"
#include "DocumentShell.h"
#include "HtmlReaders.h"
#include "PageRegistry.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "SavedDocuments.h"
#include "TestMain.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A whole page, closed to the last tag. Tests of damage cut this text short, while the others put
// their controls in place of %1.
const QString kPage = QStringLiteral("<html><body><!-- html_doc_ver2 --><form>%1</form></body></html>");

// A failed check in here marks the test as failed but returns only from this helper, so the caller
// still runs on.
void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(TextFile::write(path, text));
}

// The user's copies lie under attach/htmldoc and the templates under htmldoc. The tests depend on
// the two being kept apart, since a copy and its template can differ only by the proceeding number
// in the name.
QString saved(const ProgramFolder& f, const QString& name) { return f.file(QStringLiteral("attach/htmldoc/") + name); }

QString shipped(const ProgramFolder& f, const QString& name) { return f.file(QStringLiteral("htmldoc/") + name); }

// The reference points into the list of classes itself and not to a copy. An unknown prefix ends
// the whole run, because there would be nothing to return.
const DocumentShell::DocumentClass& cls(const QString& prefix)
{
    for (const auto& c : DocumentShell::Classes()) {
        if (c.prefix == prefix)
            return c;
    }
    qFatal("no class %s", qPrintable(prefix));
}

// Whether chmod 000 keeps this user out (root reads everything).
bool lockedOut(const QString& path)
{
    // The file stays locked whatever the answer is, so the caller has to call unlock in both
    // cases.
    QFile::setPermissions(path, QFileDevice::Permissions());
    QFile f(path);
    return !f.open(QIODevice::ReadOnly);
}

void unlock(const QString& path) { QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner); }

// Opens a tab the way the tree's dispatcher does.
void openRegistered(const QString& className, const QString& tab, int idPst, int fileSig)
{
    // The check returns before an empty factory could be called, and the message names the class
    // that is not registered.
    const auto factory = PageRegistry::Document(className);
    QVERIFY2(factory, qPrintable(className));
    MVar params;
    params[QStringLiteral("TabNo")] = tab;
    params[QStringLiteral("IdPst")] = idPst;
    params[QStringLiteral("FileSig")] = fileSig;
    factory(0, params, nullptr);
}

} // namespace

class TstDocumentShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterGeneratedDocuments(); }

    // --- the table of the eight classes -------------------------------------------
    void classTable()
    {
        // This reference and the address taken below are used again after the second registration,
        // so they also prove that the list was not rebuilt somewhere else.
        const auto& all = DocumentShell::Classes();
        QCOMPARE(all.size(), 8);
        QStringList prefixes;
        for (const auto& c : all)
            prefixes << c.prefix;
        QCOMPARE(prefixes, (QStringList{"zrk", "ak", "odo", "bz", "cuw", "kf", "kk", "inw"}));
        // Registered again, as every test's start does: the same eight, each
        // in its place (an open window holds on to its class).
        const DocumentShell::DocumentClass* first = &all.first();
        RegisterGeneratedDocuments();
        QCOMPARE(DocumentShell::Classes().size(), 8);
        QCOMPARE(&DocumentShell::Classes().first(), first);
        QCOMPARE(DocumentShell::Classes().last().prefix, QStringLiteral("inw"));
        QCOMPARE(DocumentShell::Find(QStringLiteral("CHtmlDocBudzetZadaniowy"))->caption, QStringLiteral("Budżet zadaniowy"));
        QCOMPARE(DocumentShell::Find(QStringLiteral("CHtmlDocAnkietyKorupcji"))->tabs, 7);
        // A name that is not in the table gives null, so Find must be checked before use wherever
        // the name is not known to be registered.
        QVERIFY(!DocumentShell::Find(QStringLiteral("CHtmlDocBase")));
        // Only the classes with a generator open; the others are for later.
        QVERIFY(PageRegistry::Document(QStringLiteral("CHtmlDocZarzadzanieRyzykiemKorupcji")));
        QVERIFY(PageRegistry::Document(QStringLiteral("CHtmlDocAnkietyKorupcji")));
        QVERIFY(PageRegistry::Document(QStringLiteral("CHtmlDocInwentaryzacja")));
    }

    // The copy's name is made of prefix, tab and proceeding, and the survey number is added only
    // for tabs that have one: number 3 gives ak_tab4_17_3.htm for tab 4, while tab 3 ignores it
    // and stays ak_tab3_17.htm.
    void tabFile_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("fileSig");
        QTest::addColumn<QString>("copy");      // saved copy's name
        QTest::addColumn<QString>("template_"); // template's name
        QTest::addColumn<bool>("fromCopy");     // loaded from the copy once it exists
        QTest::newRow("zrk 1") << "zrk" << "1" << 0 << "zrk_tab1_17.htm" << "zrk_tab1.htm" << true;
        QTest::newRow("zrk 2") << "zrk" << "2" << 0 << "zrk_tab2_17.htm" << "zrk_tab2.htm" << false;
        QTest::newRow("ak 1") << "ak" << "1" << 0 << "ak_tab1_17.htm" << "ak_tab1.htm" << true;
        QTest::newRow("ak 4 survey 3") << "ak" << "4" << 3 << "ak_tab4_17_3.htm" << "ak_tab4.htm" << false;
        QTest::newRow("ak 3 no number") << "ak" << "3" << 3 << "ak_tab3_17.htm" << "ak_tab3.htm" << false;
        QTest::newRow("odo 2") << "odo" << "2" << 0 << "odo_tab2_17.htm" << "odo_tab2.htm" << true;
        // Tabs 4, 5 and 6 are filled from the template of tab 3, yet each saves under its own tab
        // number, so template and copy cannot be derived from each other.
        QTest::newRow("odo 4") << "odo" << "4" << 0 << "odo_tab4_17.htm" << "odo_tab3.htm" << false;
        QTest::newRow("odo 5") << "odo" << "5" << 0 << "odo_tab5_17.htm" << "odo_tab3.htm" << false;
        QTest::newRow("odo 6") << "odo" << "6" << 0 << "odo_tab6_17.htm" << "odo_tab3.htm" << false;
        QTest::newRow("odo 7") << "odo" << "7" << 0 << "odo_tab7_17.htm" << "odo_tab7.htm" << false;
        QTest::newRow("odo 11") << "odo" << "11" << 0 << "odo_tab11_17.htm" << "odo_tab11.htm" << true;
        QTest::newRow("odo 12 sig 5") << "odo" << "12" << 5 << "odo_tab12_17_5.htm" << "odo_tab12.htm" << false;
        QTest::newRow("bz 5") << "bz" << "5" << 0 << "bz_tab5_17.htm" << "bz_tab5.htm" << true;
        QTest::newRow("bz 6") << "bz" << "6" << 0 << "bz_tab6_17.htm" << "bz_tab6.htm" << false;
        QTest::newRow("cuw 1") << "cuw" << "1" << 0 << "cuw_tab1_17.htm" << "cuw_tab1.htm" << true;
        QTest::newRow("cuw 2") << "cuw" << "2" << 0 << "cuw_tab2_17.htm" << "cuw_tab2.htm" << false;
        QTest::newRow("kf 7") << "kf" << "7" << 0 << "kf_tab7_17.htm" << "kf_tab7.htm" << true;
        QTest::newRow("kf 3") << "kf" << "3" << 0 << "kf_tab3_17.htm" << "kf_tab3.htm" << false;
        QTest::newRow("kk 8") << "kk" << "8" << 0 << "kk_tab8_17.htm" << "kk_tab8.htm" << true;
        QTest::newRow("kk 9") << "kk" << "9" << 0 << "kk_tab9_17.htm" << "kk_tab9.htm" << false;
        QTest::newRow("inw 1") << "inw" << "1" << 0 << "inw_tab1_17.htm" << "inw_tab1.htm" << false;
        QTest::newRow("inw 5") << "inw" << "5" << 0 << "inw_tab5_17.htm" << "inw_tab5.htm" << true;
    }
    // The same question is asked twice, before and after the copy is written, so the difference in
    // the answers comes from the copy alone.
    void tabFile()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, tab);
        QFETCH(int, fileSig);
        QFETCH(QString, copy);
        QFETCH(QString, template_);
        QFETCH(bool, fromCopy);
        ProgramFolder f(ProgramFolder::NoDatabase);
        const auto& c = cls(prefix);
        // The path of the copy is worked out without the file being there, as saving for the first
        // time needs it.
        QCOMPARE(DocumentShell::SavedCopyPath(f.path(), c, tab, 17, fileSig), saved(f, copy));

        // Without a copy: the template, to be filled.
        auto file = DocumentShell::TabFile(f.path(), c, tab, 17, fileSig);
        QCOMPARE(QFileInfo(file.path).fileName(), template_);
        QCOMPARE(QFileInfo(file.path).absolutePath(), QFileInfo(shipped(f, template_)).absolutePath());
        QVERIFY(file.fillOnLoad);

        // With one: never filled again, shown when the tab keeps its copy.
        writeFile(saved(f, copy), kPage.arg(QString()));
        file = DocumentShell::TabFile(f.path(), c, tab, 17, fileSig);
        // Two independent answers come back. For zrk tab 2 the path remains the template although
        // a copy exists, and fillOnLoad is false all the same; for zrk tab 1 the path changes to
        // the copy.
        QCOMPARE(file.path, fromCopy ? saved(f, copy) : DocumentShell::TemplatePath(f.path(), c, tab));
        QVERIFY(!file.fillOnLoad);
    }

    // A survey or report without a number is never read or saved as "_0".
    void noNumber_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("tab");
        QTest::newRow("ak 2") << "ak" << "2";
        QTest::newRow("ak 4") << "ak" << "4";
        QTest::newRow("odo 12") << "odo" << "12";
    }
    // Number 0 means that no number was given. The suffix is then empty and the reason goes into
    // the optional last argument; the path is empty too, so no caller can build a name ending in
    // "_0". With number 2, tab 4 gives "4_17_2".
    void noNumber()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, tab);
        ProgramFolder f(ProgramFolder::NoDatabase);
        const auto& c = cls(prefix);
        QString why;
        QVERIFY(DocumentShell::TabFileSuffix(c, tab, 17, 0, &why).isEmpty());
        QVERIFY(why.contains(QStringLiteral("nie ma numeru")));
        QVERIFY(DocumentShell::SavedCopyPath(f.path(), c, tab, 17, 0).isEmpty());
        QCOMPARE(DocumentShell::TabFileSuffix(c, tab, 17, 2), tab + QStringLiteral("_17_2"));
    }

    void noNumberOpensNothing()
    {
        ProgramFolder f(ProgramFolder::NoDatabase);
        // The template is there, so the missing number is the one thing that can stop the opening.
        writeFile(shipped(f, QStringLiteral("ak_tab2.htm")), kPage.arg(QString()));
        RecordingUi rec;
        openRegistered(QStringLiteral("CHtmlDocAnkietyKorupcji"), QStringLiteral("2"), 17, 0);
        // Windows are recorded beside messages, so a single entry of the kind "message" also
        // proves that no window was shown.
        QCOMPARE(rec.shown.size(), 1);
        QCOMPARE(rec.shown.first().kind, QStringLiteral("message"));
        QVERIFY(rec.shown.first().text.contains(QStringLiteral("nie ma numeru")));
        QVERIFY(!QFileInfo::exists(saved(f, QStringLiteral("ak_tab2_17_0.htm"))));
    }

    void noNumberSavesNothing()
    {
        ProgramFolder f(ProgramFolder::NoDatabase);
        RecordingUi rec;
        CHtmlDocShell doc(nullptr, cls(QStringLiteral("ak")));
        doc.TabNo = QStringLiteral("4");
        doc.IdPst = 17;
        // Starting at -1 tells a callback that never ran from one that ran with false. The result
        // is read right after the call, so a refused save has to report before SaveTabFile
        // returns.
        int result = -1;
        doc.SaveTabFile([&](bool ok) { result = ok; });
        QCOMPARE(result, 0);
        QCOMPARE(rec.said().size(), 1);
        QVERIFY(rec.said().first().contains(QStringLiteral("nie ma numeru")));
        QVERIFY(!QFileInfo::exists(saved(f, QStringLiteral("ak_tab4_17_0.htm"))));
    }

    // Neither template nor copy is written here. The message names the template file that is
    // missing, and it is the only thing shown.
    void missingTemplateOpensNothing()
    {
        ProgramFolder f(ProgramFolder::NoDatabase);
        RecordingUi rec;
        openRegistered(QStringLiteral("CHtmlDocZarzadzanieRyzykiemKorupcji"), QStringLiteral("3"), 17, 0);
        QCOMPARE(rec.said(),
                 QStringList{QStringLiteral("Brak wzoru dokumentu zrk_tab3.htm. Dokument nie został otwarty.")});
        QCOMPARE(rec.shown.size(), 1); // no window
    }

    void unreadableCopyOpensNothing_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("fileSig");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<bool>("locked"); // else a folder stands in its place
        // Both obstacles are tried on three kinds of tab: one shown from its copy, one rebuilt
        // from the template, and a numbered survey. The rebuilt ones must refuse too, although the
        // file they load is the template.
        for (bool locked : {true, false}) {
            const char* how = locked ? "no access" : "a folder";
            QTest::addRow("zrk 1, %s", how) << "CHtmlDocZarzadzanieRyzykiemKorupcji" << "1" << 0 << "zrk_tab1_17.htm"
                                            << locked;
            QTest::addRow("zrk 2, %s", how) << "CHtmlDocZarzadzanieRyzykiemKorupcji" << "2" << 0 << "zrk_tab2_17.htm"
                                            << locked;
            QTest::addRow("ak 4 survey, %s", how) << "CHtmlDocAnkietyKorupcji" << "4" << 3 << "ak_tab4_17_3.htm"
                                                  << locked;
        }
    }
    void unreadableCopyOpensNothing()
    {
        QFETCH(QString, className);
        QFETCH(QString, tab);
        QFETCH(int, fileSig);
        QFETCH(QString, copy);
        QFETCH(bool, locked);
        ProgramFolder f(ProgramFolder::NoDatabase);
        const auto& c = *DocumentShell::Find(className);
        // With a readable template in place, an opening that simply passed over the copy would
        // succeed, and the test would notice it.
        writeFile(DocumentShell::TemplatePath(f.path(), c, tab), kPage.arg(QString()));
        const QString path = saved(f, copy);
        // The exact bytes are kept for the end, where they show that the refused opening wrote
        // nothing over the user's text.
        const QByteArray before = kPage.arg(QStringLiteral("<input name='uwagi' value='praca użytkownika'>")).toUtf8();
        if (locked) {
            writeFile(path, QString::fromUtf8(before));
            if (!lockedOut(path)) {
                // QSKIP leaves the test at once, so the permissions have to be given back before
                // it.
                unlock(path);
                QSKIP("this user reads files without permission (root)");
            }
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        RecordingUi rec;
        openRegistered(className, tab, 17, fileSig);
        // The permissions come back before the first comparison: a failed one returns at once and
        // would leave the file locked, and the bytes are read again below.
        if (locked)
            unlock(path);
        QCOMPARE(rec.said(),
                 QStringList{QStringLiteral("Nie można odczytać pliku %1. Dokument nie został otwarty.").arg(copy)});
        QCOMPARE(rec.shown.size(), 1); // no window
        if (locked) {
            QFile r(path);
            QVERIFY(r.open(QIODevice::ReadOnly));
            QCOMPARE(r.readAll(), before);
        }
    }

    // A damaged copy of a tab shown from its copy is kept unless the user
    // wants the empty template, and then moved aside, never written over.
    void damagedCopy_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("keep it closed") << int(Ui::No);
        QTest::newRow("open the template") << int(Ui::Yes);
    }
    void damagedCopy()
    {
        QFETCH(int, answer);
        ProgramFolder f(ProgramFolder::NoDatabase);
        const auto& c = cls(QStringLiteral("zrk"));
        const QString copy = saved(f, QStringLiteral("zrk_tab1_17.htm"));
        // Three blanks make a file that can be read but holds no page, which is a different case
        // from the unreadable copies above: here the user is asked instead of just told.
        writeFile(copy, QStringLiteral("   "));
        writeFile(shipped(f, QStringLiteral("zrk_tab1.htm")), kPage.arg(QString()));
        RecordingUi rec;
        // The answer is queued before GetTabFileName, because the question is asked and answered
        // inside that call.
        rec.answers << answer;
        CHtmlDocShell doc(nullptr, c);
        doc.TabNo = QStringLiteral("1");
        doc.IdPst = 17;
        const QString file = doc.GetTabFileName();
        QCOMPARE(rec.shown.size(), 1);
        QCOMPARE(rec.shown.first().kind, QStringLiteral("question"));
        QVERIFY(rec.shown.first().text.contains(QStringLiteral("zrk_tab1_17.htm")));
        if (answer == Ui::No) {
            // An empty name is the sign that nothing is to be opened, so callers have to check it
            // before loading.
            QVERIFY(file.isEmpty());
            QVERIFY(QFileInfo::exists(copy));
        } else {
            // After "yes" the tab starts over: it loads the template, is filled again, and the old
            // file keeps its contents under the added ending .uszkodzony, so the next save finds
            // its name free.
            QCOMPARE(file, DocumentShell::TemplatePath(f.path(), c, QStringLiteral("1")));
            QVERIFY(doc.FillOnLoad);
            QVERIFY(!QFileInfo::exists(copy));
            QVERIFY(QFileInfo::exists(copy + QStringLiteral(".uszkodzony")));
        }
    }

    // A tab rebuilt at every opening reads its own copy back into the page:
    // a copy cut short is damaged there too, kept aside only when the user
    // wants the page without it, and the page then shows nothing of it.
    void damagedCopyOfRebuiltTab_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("keep it closed") << int(Ui::No);
        QTest::newRow("open without it") << int(Ui::Yes);
    }
    void damagedCopyOfRebuiltTab()
    {
        QFETCH(int, answer);
        ProgramFolder f(ProgramFolder::NoDatabase);
        const auto& c = cls(QStringLiteral("kf"));
        writeFile(shipped(f, QStringLiteral("kf_tab5.htm")), kPage.arg(QStringLiteral("[MARK=items]")));
        // The list in tab 4 is whole and gives tab 5 its two rows, f1 and f2. Only the tab's own
        // copy, written next, is damaged.
        writeFile(saved(f, QStringLiteral("kf_tab4_17.htm")),
                  kPage.arg(QStringLiteral("<input name='x2_1' value='f1'><input name='x2_2' value='f2'>")));
        const QString whole =
            kPage.arg(QStringLiteral("<table><tr><td><input name='x13_1' value='100'></td></tr>"
                                     "<tr><td><input name='x13_2' value='dopisek użytkownika'></td></tr></table>"));
        const QString own = saved(f, QStringLiteral("kf_tab5_17.htm"));
        // The cut falls inside the second row's control, after x13_1 with its value 100 has been
        // written in full. A reader that took what it could would bring that 100 back, and the
        // last checks look for exactly this.
        writeFile(own, whole.left(whole.indexOf(QStringLiteral("x13_2"))));
        QFile before(own);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        RecordingUi rec;
        rec.answers << answer;
        CHtmlDocShell doc(nullptr, c);
        doc.TabNo = QStringLiteral("5");
        doc.IdPst = 17;
        // PrepareTab has to come before GetTabFileName. It fills the marks from tab 4 and leaves
        // the tab's own damaged copy to the later call, so nothing may have been shown yet.
        QVERIFY(doc.PrepareTab()); // its own copy: the question comes with the file
        QVERIFY(rec.shown.isEmpty());
        const QString file = doc.GetTabFileName();
        QCOMPARE(rec.said().size(), 1);
        QCOMPARE(rec.shown.first().kind, QStringLiteral("question"));
        QVERIFY(rec.shown.first().text.contains(QStringLiteral("kf_tab5_17.htm")));
        QVERIFY(rec.shown.first().text.contains(QStringLiteral("urywa się")));
        if (answer == Ui::No) {
            QVERIFY(file.isEmpty());
            QFile after(own);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), bytes);
            // The rest holds only for the answer "yes", where the copy has been moved aside.
            return;
        }
        QCOMPARE(file, DocumentShell::TemplatePath(f.path(), c, QStringLiteral("5")));
        QVERIFY(doc.FillOnLoad);
        QVERIFY(!QFileInfo::exists(own));
        QFile kept(own + QStringLiteral(".uszkodzony"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        // The rows of tab 4 stay; nothing of the damaged copy comes back.
        const QString items = doc.Marks.Value(QStringLiteral("items"));
        // Both sides are looked at: the row text f2 from tab 4 is in the table, while the 100 of
        // the damaged copy is neither in the table nor left as a mark of its own.
        QVERIFY(items.contains(QStringLiteral("f2")));
        QVERIFY(!items.contains(QStringLiteral("100")));
        QVERIFY(!doc.Marks.Has(QStringLiteral("x13_1")));
    }

    // A copy that another tab's rows come from, cut short: the tab is not
    // opened (it would show, and save, fewer rows) and the user learns which
    // file it is; the file itself is left as it is.
    void damagedSource()
    {
        ProgramFolder f(ProgramFolder::NoDatabase);
        writeFile(shipped(f, QStringLiteral("kf_tab5.htm")), kPage.arg(QStringLiteral("[MARK=items]")));
        const QString tab4 = saved(f, QStringLiteral("kf_tab4_17.htm"));
        const QString whole = kPage.arg(QStringLiteral("<table><tr><td><input name='x2_1' value='f1'></td></tr>"
                                                       "<tr><td><input name='x2_2' value='f2'></td></tr></table>"));
        // Half of the page lacks its closing tags, which is how the damage is recognised here. In
        // contrast to a tab's own damaged copy, no choice is offered, since going on would lose
        // rows.
        writeFile(tab4, whole.left(whole.size() / 2));
        RecordingUi rec;
        openRegistered(QStringLiteral("CHtmlDocKontrolaFinansowa"), QStringLiteral("5"), 17, 0);
        QCOMPARE(rec.shown.size(), 1); // no window, no question
        QCOMPARE(rec.shown.first().kind, QStringLiteral("message"));
        QVERIFY(rec.shown.first().text.contains(QStringLiteral("kf_tab4_17.htm")));
        QVERIFY(rec.shown.first().text.contains(QStringLiteral("jest uszkodzony")));
        QVERIFY(QFileInfo::exists(tab4));
        QVERIFY(!QFileInfo::exists(tab4 + QStringLiteral(".uszkodzony")));
    }

    // --- rows that come from another tab's list are numbered from 1 -----------------
    void numberedFromOne_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("fileSig");
        QTest::addColumn<QString>("list");    // the saved list the rows come from ("" : none)
        QTest::addColumn<QString>("control"); // a control of its rows, %1 = row
        QTest::newRow("zrk risk list") << "zrk" << "2" << 0 << "zrk_tab1_17.htm" << "table1_namex1_%1";
        QTest::newRow("zrk annual report") << "zrk" << "3" << 0 << "zrk_tab1_17.htm" << "table1_namex1_%1";
        QTest::newRow("zrk periodic report") << "zrk" << "4" << 0 << "zrk_tab1_17.htm" << "table1_namex1_%1";
        QTest::newRow("ak question list") << "ak" << "1" << 0 << "" << "";
        QTest::newRow("ak survey") << "ak" << "2" << 1 << "" << "";
        QTest::newRow("ak summary") << "ak" << "5" << 0 << "ak_tab1_17.htm" << "x1_%1";
        QTest::newRow("odo quarter I") << "odo" << "3" << 0 << "odo_tab2_17.htm" << "x2_%1";
        QTest::newRow("odo quarter IV") << "odo" << "6" << 0 << "odo_tab2_17.htm" << "x2_%1";
        QTest::newRow("odo annual") << "odo" << "7" << 0 << "odo_tab2_17.htm" << "x2_%1";
        QTest::newRow("odo report") << "odo" << "12" << 1 << "odo_tab9_17.htm" << "x3_%1";
        QTest::newRow("bz information") << "bz" << "6" << 0 << "bz_tab1_17.htm" << "table1_namex1_%1";
        QTest::newRow("bz summary") << "bz" << "8" << 0 << "bz_tab1_17.htm" << "table1_namex1_%1";
        QTest::newRow("bz final") << "bz" << "10" << 0 << "bz_tab1_17.htm" << "table1_namex1_%1";
        QTest::newRow("cuw method") << "cuw" << "2" << 0 << "cuw_tab1_17.htm" << "x2_%1";
        QTest::newRow("cuw report") << "cuw" << "8" << 0 << "cuw_tab1_17.htm" << "x2_%1";
        QTest::newRow("kf processes") << "kf" << "3" << 0 << "kf_tab2_17.htm" << "x2_%1";
        QTest::newRow("kf functionality") << "kf" << "5" << 0 << "kf_tab4_17.htm" << "x2_%1";
        QTest::newRow("kf adaptation") << "kf" << "6" << 0 << "kf_tab4_17.htm" << "x2_%1";
        QTest::newRow("kk report") << "kk" << "2" << 0 << "kk_tab1_17.htm" << "x3_%1";
        QTest::newRow("kk report of checklist 8") << "kk" << "9" << 0 << "kk_tab8_17.htm" << "x3_%1";
    }
    void numberedFromOne()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, tab);
        QFETCH(int, fileSig);
        QFETCH(QString, list);
        QFETCH(QString, control);
        ProgramFolder f(ProgramFolder::NoDatabase);
        if (!list.isEmpty()) {
            // Two controls are enough to tell a start at 1 from a start at 0 or 2. For the pattern
            // x2_%1 they are x2_1 and x2_2.
            QString rows;
            for (int r = 1; r <= 2; ++r) // "1": the checklists' answer that puts a row in the report
                rows += QStringLiteral("<input name='%1' value='1'>").arg(control.arg(r));
            writeFile(saved(f, list), kPage.arg(rows));
        }
        const auto& c = cls(prefix);
        // The generator is called directly, without a window. An empty list of unreadable sources
        // is checked first, as otherwise missing rows could have another cause than the numbering.
        const DocKit::Prepared p = c.prepare(DocKit::SavedFolder(f.path()), tab, 17, fileSig, QString());
        QVERIFY(p.unreadable.isEmpty());
        // The pattern is the literal markup of the number cell, so a change to its class, its
        // width or the quotes makes this test find no numbers at all.
        static const QRegularExpression number(QStringLiteral("<td class='textcenter' style='width:30px'>(\\d+)</td>"));
        QStringList shown;
        for (auto m = number.globalMatch(p.marks.Value(QStringLiteral("items"))); m.hasNext();)
            shown << m.next().captured(1);
        // The size is checked first so that a short list is reported with its contents. Just the
        // first two numbers are compared, because tabs without a saved list may bring more rows of
        // their own.
        QVERIFY2(shown.size() >= 2, qPrintable(shown.join(u',')));
        QCOMPARE(shown.mid(0, 2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    }

    // The user's copy opens even when the template is gone.
    void copyWithoutTemplate()
    {
        ProgramFolder f(ProgramFolder::NoDatabase);
        writeFile(saved(f, QStringLiteral("ak_tab1_17.htm")), kPage.arg(QString()));
        RecordingUi rec;
        CHtmlDocShell doc(nullptr, cls(QStringLiteral("ak")));
        doc.TabNo = QStringLiteral("1");
        doc.IdPst = 17;
        // No template was written for this test, so the path can only come from the copy, and no
        // message about a missing template may appear on the way.
        QCOMPARE(doc.GetTabFileName(), saved(f, QStringLiteral("ak_tab1_17.htm")));
        QVERIFY(rec.shown.isEmpty());
    }

    // A sibling's copy the generator cannot read is named, and nothing of it
    // is taken (an empty table would be saved over the user's rows).
    void unreadableSource()
    {
        ProgramFolder f(ProgramFolder::NoDatabase);
        const QString folder = DocKit::SavedFolder(f.path());
        // The folder path ends in a separator, as the comparisons below join names straight onto
        // it. Asking for a copy's path neither needs nor creates the file, so both paths are taken
        // before anything is written.
        DocKit::Sources sources(folder, 17);
        const QString tab1 = sources.copy(QStringLiteral("zrk"), QStringLiteral("1"));
        const QString tab2 = sources.copy(QStringLiteral("zrk"), QStringLiteral("2"));
        QCOMPARE(tab1, folder + QStringLiteral("zrk_tab1_17.htm"));
        QCOMPARE(sources.copy(QStringLiteral("ak"), QStringLiteral("2"), 4), folder + QStringLiteral("ak_tab2_17_4.htm"));
        writeFile(tab1, kPage.arg(QStringLiteral("<input name='table1_namex1_1' value='Zamówienia'>"
                                                  "<input name='table1_namex1_2' value='Dotacje'>")));
        // A folder in its place cannot be read by anyone, root included.
        QVERIFY(QDir().mkpath(tab2));

        DocKit::WorkList list;
        // A list that was never saved counts as having no rows. Were it reported as unreadable, a
        // tab could not be opened before its sibling's first save.
        QCOMPARE(sources.rows(folder + QStringLiteral("zrk_tab9_17.htm"), QStringLiteral("x"), list), 0);
        QVERIFY(sources.unreadable().isEmpty()); // missing is not unreadable
        // The two controls become two entries: table1_namex1_2, row 2 of column 1, is found again
        // as entry "1", 2, 1.
        QCOMPARE(sources.rows(tab1, QStringLiteral("table1_namex"), list), 2);
        QCOMPARE(sources.rows(tab2, QStringLiteral("x"), list), 0);
        sources.form(tab2, list);
        // Both ways of reading, by rows and as a form, failed on this file, yet it is named once.
        // The count of 2 below shows that neither of them added anything.
        QCOMPARE(sources.unreadable(), tab2);
        QCOMPARE(list.entry(QStringLiteral("1"), 2, 1), QStringLiteral("Dotacje"));
        QCOMPARE(list.count(), 2);
    }

    // --- the working list ------------------------------------------------------------
    void workListLookup()
    {
        // Names are compared without regard to case and the first entry wins, so "uwagi" gives
        // "pierwsza" although two later lines carry the name as well. Nothing is dropped for that:
        // all six lines stay, in order and as they were spelled.
        DocKit::WorkList list;
        list.append(QStringList{QStringLiteral("2_1_4=3"), QStringLiteral("Uwagi=pierwsza"),
                                QStringLiteral("uwagi=druga"), QStringLiteral("pusty=")});
        list.append(QStringLiteral("UWAGI"), QStringLiteral("trzecia"));
        list.append(QStringLiteral("wzor"), QStringLiteral("a=b=c"));
        QCOMPARE(list.value(QStringLiteral("uwagi")), QStringLiteral("pierwsza"));
        QCOMPARE(list.value(QStringLiteral("UWAGI")), QStringLiteral("pierwsza"));
        // The name ends at the first equals sign and the rest belongs to the value, so "a=b=c"
        // comes back whole.
        QCOMPARE(list.value(QStringLiteral("Wzor")), QStringLiteral("a=b=c"));
        // An entry with no value and an entry that does not exist give the same empty answer, so
        // value cannot tell whether a name is in the list.
        QCOMPARE(list.value(QStringLiteral("pusty")), QString());
        QCOMPARE(list.value(QStringLiteral("brak")), QString());
        // The three parts are joined into the name 2_1_4, the row before the column. The column
        // may be given as a number or as text.
        QCOMPARE(list.entry(QStringLiteral("2"), 1, 4), QStringLiteral("3"));
        QCOMPARE(list.entry(QStringLiteral("2"), 1, QStringLiteral("4")), QStringLiteral("3"));
        QCOMPARE(list.entry(QStringLiteral("2"), 2, 4), QString());
        QCOMPARE(list.count(), 6);
        QCOMPARE(list.lines().at(4), QStringLiteral("UWAGI=trzecia"));
    }

    void workListLarge()
    {
        // The generators look up every cell of thousands of rows.
        DocKit::WorkList list;
        // Every name is added twice, 40000 lines in all. A lookup that walked the list from the
        // start for each cell would grow slow at this size, while the rule that the first entry
        // wins must still hold.
        QStringList lines;
        for (int r = 1; r <= 20000; ++r)
            lines << QStringLiteral("2_%1_3=w%1").arg(r);
        list.append(lines);
        list.append(lines); // later duplicates never win
        QCOMPARE(list.entry(QStringLiteral("2"), 19999, 3), QStringLiteral("w19999"));
        QCOMPARE(list.count(), 40000);
    }

    void restore()
    {
        DocKit::WorkList list;
        list.append(QStringList{QStringLiteral("uwagi=a=b"), QStringLiteral("cytat=\"<b>&</b>\""),
                                QStringLiteral("Cytat="), QStringLiteral("okres=I kwartał"),
                                QStringLiteral("OKRES=II kwartał"), QStringLiteral("okres="),
                                QStringLiteral("znany="), QStringLiteral("nowy=")});
        HtmlTemplate::MarkList marks;
        marks.SetMark(QStringLiteral("znany"), QStringLiteral("z szablonu"));
        list.restore(marks);
        QCOMPARE(marks.Value(QStringLiteral("uwagi")), QStringLiteral("a=b"));
        // The value is escaped on its way into the mark. A bare quotation mark would end the
        // attribute the value is put into and cut the user's text there.
        QCOMPARE(marks.Value(QStringLiteral("cytat")), HtmlEscape(QStringLiteral("\"<b>&</b>\"")));
        QVERIFY(!marks.Value(QStringLiteral("cytat")).contains(u'"'));
        QCOMPARE(marks.Value(QStringLiteral("okres")), QStringLiteral("II kwartał")); // last non-empty
        QCOMPARE(marks.Value(QStringLiteral("znany")), QStringLiteral("z szablonu"));  // empty never overrides
        // An empty entry still creates its mark when there was none before. Together with uwagi,
        // cytat, okres and znany that makes the five counted below.
        QVERIFY(marks.Has(QStringLiteral("nowy")));
        QCOMPARE(marks.Count(), 5);
    }

    // The readers index the list they fill; the storing rule stays the one
    // of NameValue::Store, also over entries already in the list.
    void readersKeepTheStoringRule()
    {
        // The names repeat in both cases, with empty values before and after filled ones, because
        // these are the orders in which the storing rule has to decide what to keep. The values
        // need no escaping in the page built from them.
        const QList<QPair<QString, QString>> controls = {
            {"a", ""}, {"A", "1"}, {"a", ""}, {"b", "x=y"}, {"B", ""}, {"b", ""}, {"a", "2"}, {"c", ""},
            {"C", ""}, {"t#IDX#", "wzór"}, {"d", "3"}, {"D", "4"}, {"e", ""}};
        QString page;
        for (const auto& [name, value] : controls)
            page += QStringLiteral("<input type='text' name='%1' value=\"%2\">").arg(name, value);
        // Both lists start with the same two entries, one filled and one empty, so the index also
        // has to know lines that the reader did not add itself.
        const QStringList before{QStringLiteral("d=0"), QStringLiteral("e=")};
        QStringList expected = before;
        for (const auto& [name, value] : controls)
            NameValue::Store(expected, name, value);
        QStringList read = before;
        ParseHtmlFormText(kPage.arg(page), read);
        // The whole lists are compared, so the order of the lines and the spelling of the names
        // count as well as the values.
        QCOMPARE(read, expected);
    }

    // --- row pieces and numbers -----------------------------------------------------------
    void rowPieces()
    {
        // This text would close the text area, break the attribute and start a tag if one of the
        // pieces wrote it unescaped.
        const QString tricky = QStringLiteral("</textarea> & \"x\" <b>");
        QCOMPARE(DocKit::Input(QStringLiteral("x4_2"), tricky, QStringLiteral("id='x4_2'")),
                 QStringLiteral("<input type='text' name='x4_2' value=\"") + HtmlEscape(tricky)
                     + QStringLiteral("\" def='x4_2' id='x4_2'>"));
        const QString area = DocKit::TextArea(QStringLiteral("x7_2"), tricky, QStringLiteral("85%"));
        // The markup is compared to the letter, including the names without quotes and the
        // handlers, so a change in any piece shows here first.
        QCOMPARE(area, QStringLiteral("<textarea name=x7_2 def='x7_2' rows=8 class='edit' onFocus='AreaOver(this)' "
                                      "onBlur='AreaOut(this)' style='width: 85%;'>")
                           + HtmlEscape(tricky) + QStringLiteral("</textarea>"));
        QCOMPARE(DocKit::DateField(QStringLiteral("x9_1"), QStringLiteral("1.02.2026")),
                 QStringLiteral("<input type='text' name='x9_1' value=\"1.02.2026\" def='x9_1' size=8 class='edit'>"
                                "<input type='submit' name='_date_x9_1' class='cal' value='&#9660;'>"));
        QCOMPARE(DocKit::Radio(QStringLiteral("x2_3"), QStringLiteral("1"), true),
                 QStringLiteral("<input type='radio' name='x2_3' value='1' CHECKED>"));
        QCOMPARE(DocKit::Cell(QStringLiteral("2")), QStringLiteral("<td class='textcenter'>2</td>\n"));
        // A Windows line end becomes one break and not two, and the text around it is escaped
        // while the break itself stays markup.
        QCOMPARE(DocKit::TextCell(QStringLiteral("a & b\r\nc")), QStringLiteral("a &amp; b<br>c"));
        QCOMPARE(DocKit::RowStart(), QStringLiteral("<tr>\n"));
        QCOMPARE(DocKit::RowStart(true), QStringLiteral("<tr style='display: none'>\n"));

        // What the pieces write, the readers give back unchanged.
        QStringList read;
        ParseHtmlFormText(kPage.arg(area + DocKit::Input(QStringLiteral("x4_2"), tricky)), read);
        QCOMPARE(NameValue::Value(read, QStringLiteral("x7_2")), tricky);
        QCOMPARE(NameValue::Value(read, QStringLiteral("x4_2")), tricky);

        HtmlTemplate::MarkList marks;
        DocKit::SetSpacers(marks, 17, 8);
        QCOMPARE(marks.Value(QStringLiteral("spacer")), QStringLiteral("&nbsp;").repeated(17));
        QCOMPARE(marks.Value(QStringLiteral("spacer_small")), QStringLiteral("&nbsp;").repeated(8));
    }

    // A text box's lines as the value of a one-line field: they stay apart
    // and read as they did.
    void oneLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("one line") << QString::fromUtf8("Wprowadzić kontrolę sald.")
                                  << QString::fromUtf8("Wprowadzić kontrolę sald.");
        QTest::newRow("sentences") << QString::fromUtf8("Uzupełnić zapisy w dzienniku.\nWprowadzić kontrolę sald.")
                                   << QString::fromUtf8("Uzupełnić zapisy w dzienniku. Wprowadzić kontrolę sald.");
        QTest::newRow("items") << QString::fromUtf8("dziennik\nksięga główna\nkonta pomocnicze")
                               << QString::fromUtf8("dziennik; księga główna; konta pomocnicze");
        // A line that already ends in a comma, colon, semicolon, question mark, exclamation mark
        // or ellipsis is followed by a blank alone. Other lines, like those of "items" above, are
        // parted by a semicolon, which keeps separate entries from running together.
        QTest::newRow("clause ends") << "a,\nb:\nc;\nd?\ne!\nf\u2026\ng" << "a, b: c; d? e! f\u2026 g";
        QTest::newRow("windows line ends") << "a.\r\nb\rc" << "a. b; c";
        // Blanks around each line go and empty lines are left out, so no semicolon stands without
        // text beside it.
        QTest::newRow("blank lines and blanks") << "  a  \n\n \t\n  b  \n" << "a; b";
        QTest::newRow("only blanks") << " \n \n" << "";
        QTest::newRow("empty") << "" << "";
        // Text without a line break is returned as it is, even with blanks at its ends, so a value
        // that was always one line is not changed by passing through here.
        QTest::newRow("blanks kept without lines") << " a  b " << " a  b ";
    }
    void oneLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QCOMPARE(DocKit::OneLine(text), line);
        // Every one-line field of the generators takes it.
        QCOMPARE(DocKit::Input(QStringLiteral("x8_1"), text),
                 QStringLiteral("<input type='text' name='x8_1' value=\"%1\" def='x8_1'>").arg(HtmlEscape(line)));
        QVERIFY(DocKit::DateField(QStringLiteral("x5_1"), text).startsWith(
            QStringLiteral("<input type='text' name='x5_1' value=\"%1\"").arg(HtmlEscape(line))));
        // The lines are joined first and escaped afterwards. Escaped first, a line ending in an
        // escaped sign would end in a semicolon, and the choice of separator would go by that.
        QCOMPARE(DocKit::LineValue(text + QStringLiteral("\n<\"&>")),
                 HtmlEscape(DocKit::OneLine(text + QStringLiteral("\n<\"&>"))));
    }

    void wholeValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("blanks") << " 4 " << 4;
        QTest::newRow("negative") << "-1" << -1;
        // A decimal gives 0 and not its whole part: 2.5 is not read as 2. Words and empty text
        // give 0 as well, so the result cannot tell a typed 0 from something unreadable.
        QTest::newRow("decimal") << "2.5" << 0;
        QTest::newRow("comma") << "2,5" << 0;
        QTest::newRow("word") << "x" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void wholeValue()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(DocKit::WholeValue(text), value);
    }

    // Decimals typed with either separator, and the general form they are
    // written back in.
    void decimals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("point") << "1.5" << "1,5";
        QTest::newRow("comma") << "1,5" << "1,5";
        QTest::newRow("whole") << "12" << "12";
        QTest::newRow("trailing zeros") << "3.50" << "3,5";
        QTest::newRow("negative") << "-0.25" << "-0,25";
        QTest::newRow("word") << "x" << "0";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("grouping") << "1234.5" << "1234,5";
        QTest::newRow("hundreds") << "1200" << "1200";
        // The bounds of the plain form: 0.0001 is still written out, while 0.000015 becomes
        // 1,5E-5. On the other side fifteen digits stay plain, and a one with fifteen zeros
        // becomes 1E15.
        QTest::newRow("smallest plain") << "0.0001" << "0,0001";
        QTest::newRow("small") << "0.000015" << "1,5E-5";
        QTest::newRow("large") << "1000000000000000" << "1E15";
        QTest::newRow("fifteen digits") << "123456789012345" << "123456789012345";
        // Fifteen significant digits are kept. The digits after ...012345 go on with 6789, so the
        // last one is rounded up to 6.
        QTest::newRow("significant") << "0.1234567890123456789" << "0,123456789012346";
    }
    void decimals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // Reading and writing are tested as one pair, so what the user typed with a point comes
        // back with a comma, and text that is no number comes back as 0.
        QCOMPARE(DocKit::GeneralNumber(DocKit::DecimalValue(typed)), written);
    }

    // --- the window -------------------------------------------------------------------------
    void windowCaptionAndFiles()
    {
        ProgramFolder f(ProgramFolder::NoDatabase);
        RecordingUi rec;
        const auto& c = cls(QStringLiteral("zrk"));
        // Both files exist, so the path compared below shows that this tab prefers the copy to the
        // template.
        writeFile(shipped(f, QStringLiteral("zrk_tab1.htm")), kPage.arg(QString()));
        writeFile(saved(f, QStringLiteral("zrk_tab1_17.htm")), kPage.arg(QString()));
        CHtmlDocShell doc(nullptr, c);
        doc.TabNo = QStringLiteral("1");
        doc.IdPst = 17;
        QVERIFY(doc.StripUnsetMarks);
        // isVisibleTo asks whether the button would be seen if its window were, as this window is
        // never shown.
        QVERIFY(doc.btnSave->isVisibleTo(&doc));
        // The caption also over a saved copy, which is never filled.
        QCOMPARE(doc.windowTitle(), c.caption);
        QVERIFY(doc.PrepareTab());
        QCOMPARE(doc.GetTabFileSuffix(), QStringLiteral("1_17"));
        QCOMPARE(doc.GetTabFileName(), saved(f, QStringLiteral("zrk_tab1_17.htm")));
        QVERIFY(!doc.FillOnLoad);
        QVERIFY(rec.shown.isEmpty());
    }

    // --- the survey matcher shared by the summaries and the tree -----------------------------
    void savedDocuments()
    {
        ProgramFolder f(ProgramFolder::NoDatabase);
        const QString folder = f.file(QStringLiteral("attach/htmldoc"));
        // Three of these names fit: numbers 1, 3 (in capitals) and 10. The others each miss by one
        // thing: another proceeding, number 0, an added ending, text before the prefix, a letter
        // in place of the number, another tab, or no number.
        for (const char* name : {"ak_tab2_5_1.htm", "AK_TAB2_5_3.HTM", "ak_tab2_15_2.htm", "ak_tab2_5_0.htm",
                                 "ak_tab2_5_4.htm.bak", "kopia ak_tab2_5_6.htm", "ak_tab2_5_x.htm", "ak_tab4_5_7.htm",
                                 "ak_tab2_5_.htm", "ak_tab2_5_10.htm"})
            writeFile(QDir(folder).filePath(QString::fromLatin1(name)), kPage.arg(QString()));
        QDir(folder).mkpath(QStringLiteral("ak_tab2_5_8.htm")); // a folder is no survey

        const auto files = SavedDocumentFiles(folder, QStringLiteral("ak_tab2_"), 5);
        QList<int> numbers;
        for (const auto& [n, path] : files) {
            numbers << n;
            QVERIFY(QFileInfo(path).isFile());
        }
        // The files come keyed by number and in numeric order, so 3 stands before 10. The path
        // keeps the spelling on disk, which a system that tells capitals apart needs for opening
        // the file.
        QCOMPARE(numbers, (QList<int>{1, 3, 10}));
        QCOMPARE(files.at(3), QDir(folder).filePath(QStringLiteral("AK_TAB2_5_3.HTM")));
        QCOMPARE(SavedDocumentFiles(folder, QStringLiteral("ak_tab2_"), 15).size(), size_t(1));
        QCOMPARE(SavedDocumentFiles(folder, QStringLiteral("ak_tab4_"), 5).size(), size_t(1));
        // A folder that does not exist gives an empty result, the same as one without any surveys.
        QVERIFY(SavedDocumentFiles(f.file(QStringLiteral("nie_ma")), QStringLiteral("ak_tab2_"), 5).empty());
        // Listing order: by name, ignoring case.
        const auto list = SavedDocumentList(folder, QStringLiteral("ak_tab2_"), 5);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).number, 1);
        // Here 10 comes before 3, since the names are compared as text. Code that needs the
        // surveys by number has to use SavedDocumentFiles.
        QCOMPARE(list.at(1).number, 10);
        QCOMPARE(list.at(2).number, 3);
    }
};

TV_TEST_MAIN(TstDocumentShell)
#include "tst_documentshell.moc"
