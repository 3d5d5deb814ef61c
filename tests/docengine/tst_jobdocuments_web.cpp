// The job-description and duties documents in a live page: each shipped
// template through its class, filled with its defaults, saved with
// "Zapisz" and reopened from the stored copy.
#include "CHtmlDocCzynnosciPracownika.h"
#include "CHtmlDocOpisStanowiskaPracy.h"
#include "DocumentTestHelpers.h"
#include "DbFixture.h"
#include "EditTemplates.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "TestMain.h"
#include "text/TextFile.h"
#include "ufmPrcEdc.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace DocTest;
using JobDocs::Kind;
using JobDocs::Variant;

// Opens the description and duties windows on real pages and takes them through filling, saving
// and reopening. The two newDoc() helpers build a window for a kind and variant; its file name
// then settles whether a template or the stored copy is loaded, and the tests read or set fields
// by name and click the save button. The first four tests share one program folder without a
// database, made once, with its attach folder removed before each case. The last two start from
// the employee page, set up their own database folder through DbFixture, and answer the chooser
// and the document window with queued handlers.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Variant)

namespace {

// The windows built by newDoc() and the path from stored() use the same number, so both mean the
// same file for a kind.
constexpr int kNumber = 77;

// Either class behind one face.
struct Doc {
    // Stands before fileName so that it is destroyed after it: the function holds a raw pointer to
    // this window.
    std::unique_ptr<TSysFormHtmlDoc> window;
    // Calls GetTabFileName() on the concrete class, which the base pointer above no longer shows.
    // It may be called only while window lives; moving a Doc is fine, because the window itself
    // stays where it is on the heap.
    std::function<QString()> fileName;
};

// T has to derive from TSysFormHtmlDoc and have the four fields set here and GetTabFileName(). The
// fields are filled before the window is handed out, because the choice of file depends on them.
template <class T>
Doc newDoc(Variant variant, bool replaceStored)
{
    auto* d = new T;
    d->HdNum = kNumber;
    // The two flags are never true together, and Variant::Employee is the case where both are
    // false.
    d->ChiefAccountant = variant == Variant::ChiefAccountant;
    d->BipAdministrator = variant == Variant::BipAdministrator;
    d->ReplaceStored = replaceStored;
    return {std::unique_ptr<TSysFormHtmlDoc>(d), [d] { return d->GetTabFileName(); }};
}

// Picks the class from the kind at run time; a kind other than Description gives the duties
// window. With replaceStored left false, a stored copy is preferred to the template.
Doc newDoc(Kind kind, Variant variant, bool replaceStored = false)
{
    return kind == Kind::Description ? newDoc<CHtmlDocOpisStanowiskaPracy>(variant, replaceStored)
                                     : newDoc<CHtmlDocCzynnosciPracownika>(variant, replaceStored);
}

// Does not report whether the read worked. The callers compare or search the returned text, so a
// failed read shows up there.
QString readText(const QString& path)
{
    QString text;
    TextFile::read(path, text);
    return text;
}

} // namespace

class TstJobDocumentsWeb : public QObject, protected DbFixture {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

    // Seven names: the stylesheet and one template for each of the 2 kinds times 3 variants. The
    // template names come from JobDocs, so the tests copy what the program will look for.
    static QStringList shippedFiles()
    {
        QStringList names{QStringLiteral("htmldoc.css")};
        for (Kind k : {Kind::Description, Kind::Duties})
            for (Variant v : {Variant::Employee, Variant::ChiefAccountant, Variant::BipAdministrator})
                names << JobDocs::TemplateName(k, v);
        return names;
    }
    // Needs a folder that does not hold these files yet, since QFile::copy() refuses to overwrite.
    // The first copy that fails ends the work with false.
    static bool ship(const ProgramFolder& f)
    {
        // QFile::copy() does not create folders, so the target folder has to exist first.
        QDir().mkpath(f.file(QStringLiteral("htmldoc")));
        for (const QString& name : shippedFiles())
            if (!QFile::copy(QStringLiteral(TV_TESTS_DIR "/../dist/htmldoc/") + name,
                             f.file(QStringLiteral("htmldoc/") + name)))
                return false;
        return true;
    }

    // Looks in the shared folder only; the database tests work out their path from the fixture's
    // own folder.
    QString stored(Kind kind) const { return JobDocs::StoredPath(m_folder->path(), kind, kNumber); }

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<ProgramFolder>(ProgramFolder::NoDatabase);
        QVERIFY(m_folder->isValid());
        QVERIFY(ship(*m_folder));
    }
    // Each case starts without any stored document or folder for them.
    void init() { QDir(m_folder->file(QStringLiteral("attach"))).removeRecursively(); }
    // Runs after each case and each data row, also when a check has failed halfway, so the
    // database tests need no closing call of their own.
    void cleanup() { tearDown(); }

    void roundTrip_data()
    {
        // The enums can be table columns because they are declared as metatypes at the top,
        // outside the unnamed namespace.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Variant>("variant");
        for (Kind k : {Kind::Description, Kind::Duties})
            for (Variant v : {Variant::Employee, Variant::ChiefAccountant, Variant::BipAdministrator})
                QTest::newRow(qPrintable(JobDocs::Caption(k, v))) << k << v;
    }
    // The first window starts from the template and is saved; the second has to come from what the
    // first one wrote. The inner block destroys the first window before the file is looked at.
    void roundTrip()
    {
        QFETCH(Kind, kind);
        QFETCH(Variant, variant);
        RecordingUi rui;
        const JobDocs::Values defaults = JobDocs::Defaults(kind, variant);
        // Of the default fields, the first is emptied before the save and the last is left alone.
        // The reopened copy then has to keep both an empty entry and an untouched one.
        const QString cleared = defaults.first().first;
        const QString kept = defaults.last().first;
        {
            // Covers building the window as well as loading the page. The time is only logged; no
            // limit is set on it.
            QElapsedTimer timer;
            timer.start();
            Doc doc = newDoc(kind, variant);
            const QString file = doc.fileName();
            QCOMPARE(file, m_folder->file(QStringLiteral("htmldoc/") + JobDocs::TemplateName(kind, variant)));
            // Checked after fileName(), when the source is known: true for a template here, false
            // for the stored copy further down.
            QVERIFY(doc.window->FillOnLoad);
            QVERIFY(openAndWait(*doc.window, file));
            qInfo("ready from the template: %lld ms", timer.elapsed());
            QCOMPARE(doc.window->windowTitle(), JobDocs::Caption(kind, variant));
            for (const auto& [name, text] : defaults)
                QCOMPARE(field(*doc.window, name), text);
            // Compared as text with leading zeros, so 5 March 2025 has to read 05.03.2025.
            QCOMPARE(field(*doc.window, "data"), QDate::currentDate().toString("dd.MM.yyyy"));

            // A letter outside ASCII, an apostrophe, an ampersand and angle brackets: each would
            // be damaged by wrong encoding or missing escaping in the stored HTML, and all have to
            // read back unchanged.
            setField(*doc.window, "pracownik", QStringLiteral("Żaneta O'Brien & <Syn>"));
            setField(*doc.window, cleared, QString());
            doc.window->btnSave->click();
            // The save may finish after click() has returned, so the events are kept running for
            // up to 10 seconds. The result is looked at only once the window has closed.
            QTRY_VERIFY_WITH_TIMEOUT(!doc.window->isVisible(), 10000);
            QCOMPARE(doc.window->result(), int(QDialog::Accepted));
        }
        QVERIFY(QFileInfo::exists(stored(kind)));

        // Reopened: the stored copy, nothing filled again, whatever variant is asked.
        QElapsedTimer timer;
        timer.start();
        // The chief accountant's variant is asked for in all six rows, though most were saved as
        // another one. The stored path is made from the kind and the number alone, so the same
        // file must be found.
        Doc again = newDoc(kind, Variant::ChiefAccountant);
        QCOMPARE(again.fileName(), stored(kind));
        // If the defaults were filled in again, the field emptied before the save would get its
        // text back and the check on it below would fail.
        QVERIFY(!again.window->FillOnLoad);
        QVERIFY(openAndWait(*again.window, stored(kind)));
        qInfo("ready from the stored copy: %lld ms", timer.elapsed());
        QCOMPARE(field(*again.window, "pracownik"), QStringLiteral("Żaneta O'Brien & <Syn>"));
        QCOMPARE(field(*again.window, cleared), QString());
        QCOMPARE(field(*again.window, kept), defaults.last().second);
        // The recorded messages become the failure text, so a failed run shows what the user would
        // have been told.
        QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'|')));
    }

    // A new document over a stored one: the stored copy stays until the new
    // one is saved in its place.
    void newDocumentReplacesOnlyWhenSaved()
    {
        RecordingUi rui;
        // Holds none of the template's text, so the old and the new document cannot be taken for
        // each other.
        const QString old = QStringLiteral("<html><body><form><input name=\"pracownik\" value=\"stary\" title=\"x\"></form></body></html>");
        // init() has removed the folder for stored documents, and writing the file needs it back.
        QDir().mkpath(QFileInfo(stored(Kind::Duties)).path());
        QVERIFY(TextFile::write(stored(Kind::Duties), old));
        {
            Doc doc = newDoc(Kind::Duties, Variant::BipAdministrator, true);
            const QString file = doc.fileName();
            // The template is named although a stored copy exists; this is what the true passed
            // for ReplaceStored brings about.
            QVERIFY(file.endsWith(QStringLiteral("htmldoc/Zakres czynności administratora BIP.htm")));
            QVERIFY(openAndWait(*doc.window, file));
            doc.window->reject(); // closed without "Zapisz"
            QTRY_VERIFY(!doc.window->isVisible());
        }
        // An exact comparison: neither opening the new document nor closing it may touch the
        // stored file.
        QCOMPARE(readText(stored(Kind::Duties)), old);
        {
            Doc doc = newDoc(Kind::Duties, Variant::BipAdministrator, true);
            QVERIFY(openAndWait(*doc.window, doc.fileName()));
            doc.window->btnSave->click();
            QTRY_VERIFY_WITH_TIMEOUT(!doc.window->isVisible(), 10000);
        }
        // A phrase that the old page does not contain, so finding it proves that the stored file
        // was replaced.
        QVERIFY(readText(stored(Kind::Duties)).contains(QStringLiteral("administrowanie Biuletynem Informacji Publicznej")));
        QVERIFY(rui.said().isEmpty());
    }

    // "Zapisz" that cannot write: the reason is told, the window and the
    // entries stay; once the way is clear it saves and closes.
    void failedSaveKeepsWindow()
    {
        RecordingUi rui;
        // A plain file takes the name of the folder that stored documents go into, so the folder
        // cannot be made and the save has to fail.
        QVERIFY(TextFile::write(m_folder->file(QStringLiteral("attach")), QStringLiteral("zajęte")));
        Doc doc = newDoc(Kind::Description, Variant::Employee);
        QVERIFY(openAndWait(*doc.window, doc.fileName()));
        setField(*doc.window, "stanowisko", QStringLiteral("Inspektor"));
        doc.window->btnSave->click();
        // The message may come after click() has returned, so it is waited for. Exactly one is
        // expected.
        QTRY_COMPARE(rui.said().size(), 1);
        QVERIFY2(rui.said().first().contains(QStringLiteral("Dokument nie został zapisany.")), qPrintable(rui.said().first()));
        // Gives a late close time to happen. Without this pause, a window that closed just after
        // its message would still pass the next check.
        QTest::qWait(100);
        QVERIFY(doc.window->isVisible());
        QCOMPARE(field(*doc.window, "stanowisko"), QStringLiteral("Inspektor"));
        QVERIFY(!QFileInfo::exists(stored(Kind::Description)));

        // With the plain file gone, the folder can be made. The second click uses the same window,
        // so what gets saved is the entry that outlived the failure.
        QVERIFY(QFile::remove(m_folder->file(QStringLiteral("attach"))));
        doc.window->btnSave->click();
        QTRY_VERIFY_WITH_TIMEOUT(!doc.window->isVisible(), 10000);
        QVERIFY(readText(stored(Kind::Description)).contains(QStringLiteral("Inspektor")));
        // Still the one message from the failed save: the successful one adds none.
        QCOMPARE(rui.said().size(), 1);
        QFile::remove(m_folder->file(QStringLiteral("attach")));
    }

    // A missing template: told, nothing to load.
    void missingTemplate()
    {
        RecordingUi rui;
        const QString name = m_folder->file(QStringLiteral("htmldoc/Opis stanowiska pracy administratora BIP.htm"));
        // Renamed and not deleted, because the folder is shared and the templates are copied into
        // it only once.
        QVERIFY(QFile::rename(name, name + QStringLiteral(".bak")));
        Doc doc = newDoc(Kind::Description, Variant::BipAdministrator);
        // An empty name means there is nothing to load. init() has removed any stored copy, so the
        // template is the only possible source here.
        QCOMPARE(doc.fileName(), QString());
        // Put back before the message is checked, so that a failure there does not leave later
        // cases without the template.
        QVERIFY(QFile::rename(name + QStringLiteral(".bak"), name));
        QCOMPARE(rui.said().size(), 1);
        QVERIFY(rui.said().first().startsWith(QStringLiteral("Brak wzoru dokumentu")));
    }

    // The employee page's button, the chooser and the real window: a new
    // chief accountant's description saved with "Zapisz".
    void fromTheEmployeePage()
    {
        // This database comes with a folder of its own, so the templates are copied again into
        // that one and m_folder plays no part.
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        QVERIFY(ship(*folder));
        RegisterJobDocuments();
        // Rows go in parents first: the proceeding takes the user's id and the employee takes the
        // proceeding's.
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        const int pst = insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("ROK"), 2024},
                                                                {QStringLiteral("FK_UZT_PST"), user},
                                                                {QStringLiteral("FK_RJD_PST"), 1},
                                                                {QStringLiteral("FK_PRJD_PST"), 1}});
        const int id = insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), pst},
                                                             {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Ewa Kowalska")},
                                                             {QStringLiteral("HD_NUM"), 55}});
        // Goes before the data module that tearDown() closes.
        std::unique_ptr<TfmPrcEdc> page(CreateEditFrame<TfmPrcEdc>(id, {{QStringLiteral("FK_PST_PRC"), pst}}, nullptr));
        QVERIFY(page);
        // Handlers are used up in the order they are queued: this one answers the chooser by
        // clicking btn2 and returns the result left by that click, the next one meets the document
        // window.
        rec->dialogs << [](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("btn2"))->click();
            return d.result();
        };
        QString caption, first;
        rec->dialogs << [&](QDialog& d) {
            // The check macros return without a value, so they cannot be used in a handler that
            // returns int. A wrong dialog is rejected instead; caption then stays empty and the
            // comparison after the click fails.
            auto* doc = qobject_cast<CHtmlDocOpisStanowiskaPracy*>(&d);
            if (!doc)
                return int(QDialog::Rejected);
            // Connected before show(), so a signal sent while the window is being shown is counted
            // too.
            QSignalSpy ready(doc, &TSysFormHtmlDoc::documentReady);
            doc->show();
            if (!waitReady(ready))
                return int(QDialog::Rejected);
            caption = doc->windowTitle();
            first = field(*doc, "table1_namex2");
            doc->btnSave->click();
            // The dialog's result is read after the window has closed, since the save may end
            // later than click().
            QTest::qWaitFor([doc] { return !doc->isVisible(); }, 10000);
            return d.result();
        };
        page->btnZdef->click();
        // An empty queue shows that both the chooser and the document window came up.
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(caption, QStringLiteral("Opis stanowiska pracy Głównego Księgowego"));
        QCOMPARE(first, QStringLiteral("wykonywanie dyspozycji środkami pieniężnymi"));
        QVERIFY(readText(JobDocs::StoredPath(folder->path(), Kind::Description, 55))
                    .contains(QStringLiteral("wykonywanie dyspozycji środkami pieniężnymi")));
        // Marked at the save, with the employee window still open.
        QCOMPARE(JoinedRows(QStringLiteral("select HD_STANOWISKO, HD_CZYNNOSC from PRACOWNICY where ID = ") +
                            QString::number(id)),
                 QStringList{QStringLiteral("Tak|")});
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join(u'|')));
    }

    // A new document names the unit of the employee's proceeding and the
    // employee as the employee page shows them, edits not yet saved too;
    // the stamp's caption stays under the unit.
    void newDocumentNamesUnitAndEmployee_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("Opis stanowiska pracy") << Kind::Description;
        QTest::newRow("Zakres czynności") << Kind::Duties;
    }
    void newDocumentNamesUnitAndEmployee()
    {
        QFETCH(Kind, kind);
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        QVERIFY(ship(*folder));
        RegisterJobDocuments();
        const QString unit = QStringLiteral("Miejski Ośrodek Pomocy Społecznej w Łęcznej");
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        const int pst = insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("ROK"), 2027},
                                                                {QStringLiteral("FK_UZT_PST"), user},
                                                                {QStringLiteral("FK_RJD_PST"), 1},
                                                                {QStringLiteral("FK_PRJD_PST"), 1},
                                                                {QStringLiteral("NAZWA_JEDNOSTKI"), unit}});
        const int cell = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Dział Świadczeń")},
                                                                           {QStringLiteral("SYMBOL"), QStringLiteral("DŚ")},
                                                                           {QStringLiteral("STATUS"), QStringLiteral("merytoryczny")}});
        // The cell is given twice, by its key and by its name, and the name is the same as the KOD
        // of the cell row.
        const int id = insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), pst},
                                                             {QStringLiteral("FK_PRC_KOR"), cell},
                                                             {QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("Dział Świadczeń")},
                                                             {QStringLiteral("STANOWISKO_PRACY"), QStringLiteral("Referent")},
                                                             {QStringLiteral("SYMBOL_SP"), QStringLiteral("DŚ-3")},
                                                             {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Łucja Żak")},
                                                             {QStringLiteral("HD_NUM"), 56}});
        std::unique_ptr<TfmPrcEdc> page(CreateEditFrame<TfmPrcEdc>(id, {{QStringLiteral("FK_PST_PRC"), pst}}, nullptr));
        QVERIFY(page);
        // The row still says "Referent". A document filled from the database instead of the page
        // would show that and fail the check below.
        page->conSTANOWISKO_PRACY->setText(QStringLiteral("Starszy referent")); // not saved yet
        rec->dialogs << [](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("btn1"))->click();
            return d.result();
        };
        QMap<QString, QString> shown;
        QString caption;
        // Casts to the base class, because the same handler serves both kinds of document.
        rec->dialogs << [&](QDialog& d) {
            auto* doc = qobject_cast<TSysFormHtmlDoc*>(&d);
            if (!doc)
                return int(QDialog::Rejected);
            QSignalSpy ready(doc, &TSysFormHtmlDoc::documentReady);
            doc->show();
            if (!waitReady(ready))
                return int(QDialog::Rejected);
            // Copied out while the window is open; the comparisons wait until the click has
            // returned, where a failed check can end the test.
            for (const char* f : {"jednostka", "pracownik", "stanowisko", "komorka"})
                shown[QLatin1String(f)] = field(*doc, QLatin1String(f));
            // The stamp's caption is plain text in the page and not a form field, so it is fetched
            // with a selector.
            caption = eval(*doc, QStringLiteral("document.querySelector('.caption').textContent")).toString();
            return int(QDialog::Rejected);
        };
        (kind == Kind::Description ? page->btnZdef : page->btnZdefCzynnosc)->click();
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(shown.value("jednostka"), unit);
        QCOMPARE(shown.value("pracownik"), QStringLiteral("Łucja Żak"));
        QCOMPARE(shown.value("stanowisko"), QStringLiteral("Starszy referent"));
        QCOMPARE(shown.value("komorka"), QStringLiteral("Dział Świadczeń"));
        QCOMPARE(caption, QStringLiteral("(pieczęć / nazwa jednostki)"));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join(u'|')));
        page.reset();
    }
};

// The test class is declared in a .cpp file, so its generated meta-object code has to be included
// below.
TV_TEST_MAIN(TstJobDocumentsWeb)
#include "tst_jobdocuments_web.moc"
