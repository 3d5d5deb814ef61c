// The employee's job-description and duties documents: the chooser of the
// employee page with the document window stood in for, the default texts of
// new documents and the six shipped templates.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "CHtmlDocCzynnosciPracownika.h"
#include "CHtmlDocOpisStanowiskaPracy.h"
#include "EditTemplates.h"
#include "JobDocuments.h"
#include "ListTemplates.h"
#include "TemplateEngine.h"
#include "ValueList.h"
#include "text/TextFile.h"
#include "ufmPrcEdc.h"
#include "ufmPrcLst.h"
#include "uxfrListaWyboru.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

using JobDocs::Kind;
using JobDocs::Variant;

// The data tables below carry both enums through QTest::addColumn and QFETCH, which work with
// meta-types, so the declarations stand before the first use.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Variant)

namespace {

// The own and the source text differ on purpose: reading a stored path back tells whose document
// lies there now.
const QString kOwnText = QStringLiteral("<html><body><form>własny dokument</form></body></html>");
const QString kSourceText = QStringLiteral("<html><body><form>dokument źródłowy</form></body></html>");
const QString kQuestion = QStringLiteral("Czy na pewno zastąpić stary dokument nowym?");
const QString kNoDocument = QStringLiteral("Wybrana jednostka nie posiada wypełnionego dokumentu");

// TV_TESTS_DIR is joined to the literals at compile time, so it has to be a string literal itself.
// The path leads to the shipped templates, not to the copies init() puts into the program folder.
QString distFile(const QString& name)
{
    return QStringLiteral(TV_TESTS_DIR "/../dist/htmldoc/") + name;
}

// A file that cannot be read gives a marker text instead of an empty string, so a failed
// comparison shows that the file was the trouble.
QString readText(const QString& path)
{
    QString text;
    if (!TextFile::read(path, text))
        return QStringLiteral("<brak pliku>");
    return text;
}

// Looping over both lists gives the 2 x 3 = 6 pairs that each have a template and a set of default
// texts.
const QList<Kind> kKinds{Kind::Description, Kind::Duties};
const QList<Variant> kVariants{Variant::Employee, Variant::ChiefAccountant, Variant::BipAdministrator};

} // namespace

// Drives the real employee page against a database and program folder that init() sets up anew.
// Dialogs are served by handlers queued in rec->dialogs before the click that opens them,
// questions by rec->answers, and what the program said is read back from rec->said(). The document
// window is replaced by a function that notes the request in opened, so a test ends by comparing
// dialogs, texts, opened files and stored files.
class TstJobDocuments : public QObject, protected DbFixture {
    Q_OBJECT

    int pst = 0;
    // ID of Ewa Kowalska, number 101, whose page the tests open. Her own document is the one
    // stored under 101.
    int self = 0;
    QMap<QString, int> staff; // by the names the data tables use
    // One call for the document window: the request as it arrived, and the file ChooseFile picked
    // for it.
    struct Opened {
        JobDocs::Request request;
        JobDocs::FileChoice file;
    };
    QList<Opened> opened;

    // Returns the ID of the new row, which is what selectRow() and CreateEditFrame() are given
    // later. The number is a separate thing: it names the stored document and may be shared, as
    // 101 is here by two employees.
    int addEmployee(int proceeding, const QString& name, int number)
    {
        return insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), proceeding},
                                                     {QStringLiteral("IMIE_NAZWISKO"), name},
                                                     {QStringLiteral("STANOWISKO_PRACY"), QStringLiteral("Referent")},
                                                     {QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("Wydział Finansowy")},
                                                     {QStringLiteral("HD_NUM"), number}});
    }
    // The path depends on the folder, the kind and the number, not on the employee's ID. Two
    // employees with one number thus have one file, which the "twin" rows rely on.
    QString stored(Kind kind, int number) const
    {
        return JobDocs::StoredPath(folder->path(), kind, number);
    }
    // The parent folder is made first. mkpath also succeeds when the folder exists already, so a
    // test can write several documents in any order.
    void write(const QString& path, const QString& text)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(TextFile::write(path, text));
    }

private slots:
    // Registration is done once for the run, while init() repeats the rest for each test and each
    // data row.
    void initTestCase() { RegisterJobDocuments(); }

    // Runs before every data row as well as every test, so a document stored or a flag set by one
    // row cannot reach the next.
    void init()
    {
        // Without the fixture there is no database to insert into and no folder to copy to, so the
        // rest is skipped.
        if (!setUp(ProgramFolder::FullDatabase))
            return;
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        // Two proceedings are needed to show that the employee picker keeps to one of them: 2024
        // is the one under test, 2023 holds somebody who must not be listed.
        const auto proceeding = [&](int year) {
            return insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("ROK"), year},
                                                           {QStringLiteral("FK_UZT_PST"), user},
                                                           {QStringLiteral("FK_RJD_PST"), 1},
                                                           {QStringLiteral("FK_PRJD_PST"), 1}});
        };
        pst = proceeding(2024);
        const int other = proceeding(2023);
        self = addEmployee(pst, QStringLiteral("Ewa Kowalska"), 101);
        // The keys are the words of the "pick" column. "source" (202) gets a document in the
        // tests, "empty" (303) never does, and "twin" has the number 101 of the page's own
        // employee, so copying from him means copying a file onto itself.
        staff = {{QStringLiteral("source"), addEmployee(pst, QStringLiteral("Jan Nowak"), 202)},
                 {QStringLiteral("empty"), addEmployee(pst, QStringLiteral("Olga Lis"), 303)},
                 {QStringLiteral("twin"), addEmployee(pst, QStringLiteral("Adam Bliźniak"), 101)}};
        // Belongs to the other proceeding. The ID is not kept because no test picks him; the
        // picker's list is checked to be without him.
        addEmployee(other, QStringLiteral("Obcy Pracownik"), 404);
        QDir().mkpath(folder->file(QStringLiteral("htmldoc")));
        for (Kind k : kKinds)
            for (Variant v : kVariants) {
                const QString name = JobDocs::TemplateName(k, v);
                // The templates are copied so that a test may delete one, as missingTemplate()
                // does, and leave the shipped file alone. The message names the template whose
                // copy failed.
                QVERIFY2(QFile::copy(distFile(name), folder->file(QStringLiteral("htmldoc/") + name)), qPrintable(name));
            }
        opened.clear();
        // Stands in for the document window. It still lets ChooseFile decide which file would open
        // and whether defaults are filled in, with the variant worked out from the two flags of
        // the request, but shows nothing. It uses folder and opened of this object, so cleanup()
        // has to take it out again.
        JobDocs::SetWindow([this](const JobDocs::Request& r, QWidget*) {
            opened << Opened{r, JobDocs::ChooseFile(folder->path(), r.kind,
                                                    JobDocs::VariantOf(r.chiefAccountant, r.bipAdministrator),
                                                    r.hdNum, r.replaceStored, nullptr)};
        });
        // Last step of the set-up, so that said() holds just what the test itself brings about.
        rec->clear();
    }
    void cleanup()
    {
        JobDocs::SetWindow({});
        tearDown();
    }

    // own file x button x answer -> buttons, question, file opened, variant
    // filled in, own file kept or replaced.
    void chooser_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("button"); // "": the window is closed
        QTest::addColumn<QString>("pick");   // the employee the copy picks; "": none
        // 0 means that no answer is queued. A row gives Yes or No exactly where "asked" is true,
        // so the two columns have to be changed together.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("file");    // "": no window; "own": the stored copy; else the template
        QTest::addColumn<QString>("filled");  // the caption of the defaults filled in; "": none
        QTest::addColumn<QString>("ownAfter"); // "none", "own", "source"

        const Kind d = Kind::Description;
        const Kind z = Kind::Duties;
        const int yes = Ui::Yes, no = Ui::No;
        QTest::newRow("new employee doc") << d << false << "btn1" << "" << 0 << false << "" << "Opis stanowiska pracy.htm"
                                          << "Opis stanowiska pracy" << "none";
        QTest::newRow("new chief doc") << d << false << "btn2" << "" << 0 << false << ""
                                       << "Opis stanowiska pracy Głównego Księgowego.htm"
                                       << "Opis stanowiska pracy Głównego Księgowego" << "none";
        QTest::newRow("new bip duties") << z << false << "btnBip" << "" << 0 << false << ""
                                        << "Zakres czynności administratora BIP.htm"
                                        << "Zakres czynności administratora BIP" << "none";
        QTest::newRow("new employee duties") << z << false << "btn1" << "" << 0 << false << ""
                                             << "Zakres czynności pracownika.htm" << "Zakres czynności pracownika" << "none";
        QTest::newRow("edit own") << d << true << "btnEdit" << "" << 0 << false << "" << "own" << "" << "own";
        // No to a new document is not a cancel: the window still opens, with the stored copy and
        // without defaults. Compare "copy over own, No", where No ends the matter and no window
        // opens.
        QTest::newRow("new over own, No") << d << true << "btn2" << "" << no << true << "" << "own" << "" << "own";
        // The stored copy stays until the new document is saved over it.
        QTest::newRow("new over own, Yes") << d << true << "btn2" << "" << yes << true << ""
                                           << "Opis stanowiska pracy Głównego Księgowego.htm"
                                           << "Opis stanowiska pracy Głównego Księgowego" << "own";
        QTest::newRow("new bip duties over own, Yes") << z << true << "btnBip" << "" << yes << true << ""
                                                      << "Zakres czynności administratora BIP.htm"
                                                      << "Zakres czynności administratora BIP" << "own";
        // Nothing is stored under 101 yet, so no question comes. The source text is written to the
        // own path and that file opens, hence "own" as the file but "source" as its content
        // afterwards.
        QTest::newRow("copy without own") << d << false << "btn3" << "source" << 0 << false << "" << "own" << ""
                                          << "source";
        QTest::newRow("copy duties without own") << z << false << "btn3" << "source" << 0 << false << "" << "own" << ""
                                                 << "source";
        // Asked before anything is overwritten; the copy opens as it is, never a template.
        QTest::newRow("copy over own, Yes") << d << true << "btn3" << "source" << yes << true << "" << "own" << ""
                                            << "source";
        QTest::newRow("copy over own, No") << d << true << "btn3" << "source" << no << true << "" << "" << "" << "own";
        // The source is looked at before the question is put: although an own document exists, the
        // user gets the message alone and is not asked about a replacement that cannot happen.
        QTest::newRow("copy from one without document") << d << true << "btn3" << "empty" << 0 << false << kNoDocument
                                                        << "" << "" << "own";
        // Source and target are the same path here, stored under 101. Nothing would be replaced,
        // so there is no question, and the document opens with its text intact.
        QTest::newRow("copy from own number") << d << true << "btn3" << "twin" << 0 << false << "" << "own" << ""
                                              << "own";
        // The twin's path is the own path, and it is empty, so this ends like a colleague without
        // a document. No file may come into being on the way.
        QTest::newRow("copy from own number, none yet") << d << false << "btn3" << "twin" << 0 << false << kNoDocument
                                                        << "" << "" << "none";
        QTest::newRow("copy, nobody picked") << d << true << "btn3" << "" << 0 << false << "" << "" << "" << "own";
        QTest::newRow("chooser closed") << d << true << "" << "" << 0 << false << "" << "" << "" << "own";
    }
    void chooser()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, own);
        QFETCH(QString, button);
        QFETCH(QString, pick);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, message);
        QFETCH(QString, file);
        QFETCH(QString, filled);
        QFETCH(QString, ownAfter);

        const QString ownPath = stored(kind, 101);
        if (own)
            write(ownPath, kOwnText);
        // The source document exists in every row, also where nobody copies it, so the last check
        // can show that it was never changed.
        write(stored(kind, 202), kSourceText);
        if (answer)
            rec->answers << answer;

        // No parent is passed, so the unique_ptr alone owns the page and deletes it when the row
        // ends.
        std::unique_ptr<TfmPrcEdc> page(CreateEditFrame<TfmPrcEdc>(self, {{QStringLiteral("FK_PST_PRC"), pst}}, nullptr));
        QVERIFY(page);
        QStringList shown, captions;
        QString title, hint;
        QSize size;
        // Queued before the click because the dialog is served while the click is still running.
        // Handlers are used in order, the chooser's first and the picker's second. This one writes
        // to locals by reference, so it must have run before the function returns.
        rec->dialogs << [&](QDialog& d) {
            title = d.windowTitle();
            size = d.size();
            // A missing label leaves hint empty, and the comparison after the click fails instead
            // of the handler crashing.
            if (auto* l = d.findChild<QLabel*>(QStringLiteral("lbHint")))
                hint = l->text();
            // The order of the names is the order expected in shown, with btn3 last. isVisibleTo()
            // tells whether a button would be seen once the dialog is, so the result does not
            // depend on the dialog being on screen.
            for (const char* name : {"btnEdit", "btn1", "btn2", "btnBip", "btn3"}) {
                auto* b = d.findChild<QPushButton*>(QString::fromLatin1(name));
                if (b && b->isVisibleTo(&d)) {
                    shown << b->objectName();
                    captions << b->text();
                }
            }
            if (button.isEmpty())
                return int(QDialog::Rejected);
            // The handler hands back the result the click itself left in the dialog, so the
            // button's own way of closing is what counts.
            d.findChild<QPushButton*>(button)->click();
            return d.result();
        };
        QStringList pickerNames;
        // Starts as true, so a picker that never came up fails the check further down rather than
        // passing by default.
        bool pickerButtons = true;
        // Queued for the copy button only. In the other rows no picker opens, and an unused
        // handler would break the check that rec->dialogs is empty.
        if (button == QLatin1String("btn3")) {
            rec->dialogs << [&](QDialog& d) {
                auto* picker = qobject_cast<TxfrListaWyboru*>(&d);
                // If some other dialog comes second, it is rejected and pickerNames stays empty,
                // which the comparison with the four names then reports.
                if (!picker)
                    return int(QDialog::Rejected);
                pickerNames = column(picker->ListFrame, QStringLiteral("IMIE_NAZWISKO"));
                // Sorted here because the test is about who is listed, not in which order.
                pickerNames.sort();
                pickerButtons = picker->ListFrame->paButtons->isVisibleTo(picker->ListFrame);
                if (pick.isEmpty())
                    picker->btAnuluj->click();
                else {
                    // The row is found by the employee's ID from staff. An empty "pick" takes the
                    // other branch and leaves the picker by btAnuluj.
                    selectRow(picker->ListFrame, staff.value(pick));
                    picker->btOk->click();
                }
                return d.result();
            };
        }
        (kind == Kind::Description ? page->btnZdef : page->btnZdefCzynnosc)->click();

        // The click has returned by now, so both dialogs are over and what their handlers
        // collected can be compared.
        QCOMPARE(title, QStringLiteral("Wybór"));
        QCOMPARE(size, QSize(420, 250));
        QCOMPARE(hint, QStringLiteral("Po otwarciu dokumentu, najeżdżając myszką na pola otrzymasz podpowiedzi"));
        // Four buttons are always offered; btnEdit comes in front just when a document is stored.
        // With own = true the list is btnEdit, btn1, btn2, btnBip, btn3.
        QStringList expectShown{"btn1", "btn2", "btnBip", "btn3"};
        if (own)
            expectShown.prepend(QStringLiteral("btnEdit"));
        QCOMPARE(shown, expectShown);
        // The loop in the handler visits btn3 last, so captions.last() is the copy button's text,
        // which differs between the two kinds.
        QCOMPARE(captions.last(), kind == Kind::Description ? QStringLiteral("Kopiuj z innego stanowiska")
                                                            : QStringLiteral("Kopiuj z innego zakresu stanowiska"));
        if (button == QLatin1String("btn3")) {
            // The employees of the same proceeding, without buttons.
            QCOMPARE(pickerNames, (QStringList{"Adam Bliźniak", "Ewa Kowalska", "Jan Nowak", "Olga Lis"}));
            QVERIFY(!pickerButtons);
        }

        QStringList expectSaid;
        if (asked)
            expectSaid << kQuestion;
        if (!message.isEmpty())
            expectSaid << message;
        // The whole list is compared, so an extra question or message fails the row as surely as a
        // missing one.
        QCOMPARE(rec->said(), expectSaid);
        // A handler still waiting means that an expected dialog never opened.
        QVERIFY(rec->dialogs.isEmpty());

        if (file.isEmpty()) {
            QVERIFY(opened.isEmpty());
        } else {
            QCOMPARE(opened.size(), 1);
            const Opened& o = opened.first();
            QCOMPARE(o.request.kind, kind);
            QCOMPARE(o.request.hdNum, 101);
            // "own" stands for the stored path; any other word is a template's name, looked up in
            // the program folder's htmldoc and not among the shipped files.
            QCOMPARE(o.file.path, file == QLatin1String("own") ? ownPath : folder->file(QStringLiteral("htmldoc/") + file));
            // Defaults are filled in for new documents alone. A stored or copied document opens as
            // it is, so its rows leave "filled" empty.
            QCOMPARE(o.file.fillOnLoad, !filled.isEmpty());
            // The request carries two flags rather than a variant. Turning them into a caption
            // shows that the button set the right ones: btnBip with duties must give "Zakres
            // czynności administratora BIP".
            if (o.file.fillOnLoad)
                QCOMPARE(JobDocs::Caption(kind, JobDocs::VariantOf(o.request.chiefAccountant, o.request.bipAdministrator)),
                         filled);
        }
        // Choosing a template stores nothing by itself: rows for a new document without an own one
        // expect that the path still does not exist.
        if (ownAfter == QLatin1String("none"))
            QVERIFY(!QFileInfo::exists(ownPath));
        else
            QCOMPARE(readText(ownPath), ownAfter == QLatin1String("own") ? kOwnText : kSourceText);
        // Copying must read the source and leave it as it was, whatever was answered.
        QCOMPARE(readText(stored(kind, 202)), kSourceText);
    }

    // A document that comes to be stored marks its employees at once: the
    // structure list shows it before the employee window is saved (or when
    // it never is). Employees sharing the number share the document; one
    // without a stored number keeps the number its document was stored under.
    void flagsMarkedWhenStored_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("numbered"); // the employee has a stored number
        QTest::newRow("description copied") << Kind::Description << true;
        QTest::newRow("duties copied") << Kind::Duties << true;
        QTest::newRow("employee without a number") << Kind::Description << false;
    }
    void flagsMarkedWhenStored()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, numbered);
        // Each kind has its own flag column. The other one is read too, to show that storing one
        // kind does not mark the other.
        const QString flag = kind == Kind::Description ? QStringLiteral("HD_STANOWISKO") : QStringLiteral("HD_CZYNNOSC");
        const QString otherFlag = kind == Kind::Description ? QStringLiteral("HD_CZYNNOSC") : QStringLiteral("HD_STANOWISKO");
        // Both employees with number 101 lose it, so a mark on the twin afterwards could not be
        // explained by a shared number. This has to come before the page is created, which then
        // has to find a number by itself.
        if (!numbered)
            exec(QStringLiteral("update PRACOWNICY set HD_NUM = null where ID in (%1, %2)").arg(self).arg(staff["twin"]));
        // No own document is written, so the copy needs no answer: none is queued, and said() must
        // be empty at the end.
        write(stored(kind, 202), kSourceText);
        std::unique_ptr<TfmPrcEdc> page(CreateEditFrame<TfmPrcEdc>(self, {{QStringLiteral("FK_PST_PRC"), pst}}, nullptr));
        QVERIFY(page);
        const int number = page->GetHdNum();
        // Checks both directions: 101 for the numbered employee, and some other number for the one
        // without. The file and the row are looked up by this number below.
        QCOMPARE(number == 101, numbered);
        rec->dialogs << [](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("btn3"))->click();
            return d.result();
        };
        rec->dialogs << [this](QDialog& d) {
            auto* picker = qobject_cast<TxfrListaWyboru*>(&d);
            if (!picker)
                return int(QDialog::Rejected);
            selectRow(picker->ListFrame, staff.value(QStringLiteral("source")));
            picker->btOk->click();
            return d.result();
        };
        (kind == Kind::Description ? page->btnZdef : page->btnZdefCzynnosc)->click();
        QVERIFY(rec->dialogs.isEmpty());
        // The copy must lie under the number the page reported, also when the database had none at
        // the time the page opened.
        QCOMPARE(readText(stored(kind, number)), kSourceText);

        // The page is not saved: the list of the structure shows the flag.
        std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(
            {{QStringLiteral("EDIT"), QStringLiteral("YES")},
             {QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"), QStringLiteral(" FK_PST_PRC = :FK_PST_PRC ")},
             {QStringLiteral("DBPAR#FK_PST_PRC"), pst},
             {QStringLiteral("ID_PST"), pst}},
            nullptr));
        // Collects each marked employee as name/number/other flag. The query's %1 and %2 become
        // flag and otherFlag, columns 2 and 3 of a row. "Ewa Kowalska/101/" ends in a slash
        // because the other flag is blank.
        QStringList flagged;
        for (const QList<QVariant>& r : QueryRows(QStringLiteral("select IMIE_NAZWISKO, HD_NUM, %1, %2 from PRACOWNICY "
                                                                 "order by IMIE_NAZWISKO")
                                                      .arg(flag, otherFlag)))
            if (Var::ToText(r.value(2)) == QLatin1String("Tak"))
                flagged << Var::ToText(r.value(0)) + u'/' + Var::ToText(r.value(1)) + u'/' + Var::ToText(r.value(3));
        // With a number, both holders of 101 are marked. Without one, Ewa alone is marked, and her
        // row now holds the number the file was stored under although the page was never saved;
        // Adam, whose number is null, stays unmarked.
        QCOMPARE(flagged, numbered ? (QStringList{"Adam Bliźniak/101/", "Ewa Kowalska/101/"})
                                   : (QStringList{QStringLiteral("Ewa Kowalska/%1/").arg(number)}));
        // The same fact seen from the user's side: the list's own grid shows the flag for the
        // employee, not just the table.
        selectRow(list.get(), self);
        QCOMPARE(Var::ToText(list->grMain->fieldValue(list->grMain->currentSourceRow(), flag)), QStringLiteral("Tak"));
        QVERIFY(rec->said().isEmpty());
    }

    // The captions of both documents' choosers.
    void chooserCaptions_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("description") << Kind::Description
                                     << QStringList{"Edytuj istniejący dokument", "Opis stanowiska pracy (nowy)",
                                                    "Opis stanowiska pracy Głównego Księgowego (nowy)",
                                                    "Opis stanowiska pracy administratora BIP (nowy)",
                                                    "Kopiuj z innego stanowiska"};
        QTest::newRow("duties") << Kind::Duties
                                << QStringList{"Edytuj istniejący dokument", "Zakres czynności pracownika (nowy)",
                                               "Zakres czynności głównego księgowego (nowy)",
                                               "Zakres czynności administratora BIP (nowy)",
                                               "Kopiuj z innego zakresu stanowiska"};
    }
    void chooserCaptions()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, captions);
        // With a stored document the edit button is on offer too, so all five captions belong to
        // choices the user really has.
        write(stored(kind, 101), kOwnText);
        std::unique_ptr<TfmPrcEdc> page(CreateEditFrame<TfmPrcEdc>(self, {{QStringLiteral("FK_PST_PRC"), pst}}, nullptr));
        QStringList seen;
        rec->dialogs << [&](QDialog& d) {
            for (const char* name : {"btnEdit", "btn1", "btn2", "btnBip", "btn3"})
                seen << d.findChild<QPushButton*>(QString::fromLatin1(name))->text();
            return int(QDialog::Rejected);
        };
        // Opens the chooser directly instead of through the page's button. It returns after the
        // handler has rejected the dialog, so seen is complete on the next line.
        JobDocs::RunChooser(page.get(), kind);
        QCOMPARE(seen, captions);
    }

    // A missing template: told, no window, the stored copy untouched.
    void missingTemplate()
    {
        write(stored(Kind::Description, 101), kOwnText);
        // Deletes the copy made by init(); the next test gets a fresh one.
        QVERIFY(QFile::remove(folder->file(QStringLiteral("htmldoc/Opis stanowiska pracy Głównego Księgowego.htm"))));
        std::unique_ptr<TfmPrcEdc> page(CreateEditFrame<TfmPrcEdc>(self, {{QStringLiteral("FK_PST_PRC"), pst}}, nullptr));
        // An own document exists, so the replacement is asked about first. Yes is needed to get as
        // far as the missing template.
        rec->answers << Ui::Yes;
        rec->dialogs << [](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("btn2"))->click();
            return d.result();
        };
        page->btnZdef->click();
        // Two texts in order: the question about replacing, then the message about the template.
        // Only the start of the message is compared.
        QCOMPARE(rec->said().size(), 2);
        QVERIFY2(rec->said().last().startsWith(QStringLiteral("Brak wzoru dokumentu")), qPrintable(rec->said().last()));
        QVERIFY(opened.isEmpty());
        QCOMPARE(readText(stored(Kind::Description, 101)), kOwnText);
    }

    // ---- default texts ---------------------------------------------------------

    void defaults_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QStringList>("fields");
        // Builds the numbered field names with both ends included: rows("table1", 3, 7) gives
        // table1_namex3 to table1_namex7, five names.
        const auto rows = [](const char* table, int from, int to) {
            QStringList out;
            for (int i = from; i <= to; ++i)
                out << QStringLiteral("%1_namex%2").arg(QLatin1String(table)).arg(i);
            return out;
        };
        QTest::newRow("duties, employee") << Kind::Duties << Variant::Employee << rows("table1", 3, 7);
        QTest::newRow("duties, chief") << Kind::Duties << Variant::ChiefAccountant
                                       << (QStringList{"kierwspol"} + rows("table1", 1, 20));
        QTest::newRow("duties, bip") << Kind::Duties << Variant::BipAdministrator << rows("table1", 1, 15);
        QTest::newRow("description, employee")
            << Kind::Description << Variant::Employee
            << (QStringList{"zastep", "niezbkwal", "znajomprze"} + rows("table1", 8, 11));
        QTest::newRow("description, chief")
            << Kind::Description << Variant::ChiefAccountant
            << (QStringList{"kontakt_wewkom", "wymagumie", "znajomprze", "predosob"} + rows("table1", 1, 20) +
                rows("table2", 1, 5));
        // The order counts, since names are compared as a list: the three single fields after the
        // tables have to stay behind them.
        QTest::newRow("description, bip")
            << Kind::Description << Variant::BipAdministrator
            << (QStringList{"zastep", "kontakt_wewkom", "kontakt_podzew"} + rows("table1", 1, 13) +
                rows("table2", 1, 2) + QStringList{"wymagumie", "znajomprze", "predosob"});
    }
    void defaults()
    {
        QFETCH(Kind, kind);
        QFETCH(Variant, variant);
        QFETCH(QStringList, fields);
        QStringList names;
        for (const auto& [name, text] : JobDocs::Defaults(kind, variant)) {
            names << name;
            // At least ten characters besides surrounding blanks, so an empty or forgotten text is
            // reported by its field name.
            QVERIFY2(text.trimmed().size() >= 10, qPrintable(name));
        }
        QCOMPARE(names, fields);

        // Every default lands in a field of its template that takes it.
        const QString html = readText(distFile(JobDocs::TemplateName(kind, variant)));
        // Scanned once per template and used for every field, as the HTML does not change in the
        // loop.
        const QString controls = HtmlTemplate::ScanDefaultControls(html);
        for (const QString& name : fields) {
            QString queued;
            // Each field is queued alone with a dummy value, so the plan can be judged for that
            // field: exactly one step, for this very name, and setting the value rather than
            // appending to it.
            ValueList::Set(queued, name, QStringLiteral("x"));
            const QList<HtmlTemplate::FieldOp> ops = HtmlTemplate::PlanFieldFill(queued, controls);
            QVERIFY2(ops.size() == 1 && ops.first().name == name && !ops.first().append, qPrintable(name));
        }
    }

    // Texts given word for word stay as they are, without double blanks
    // and with each duty in small letters, as the list reads.
    void quotedTexts_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("bip 12") << Kind::Duties << Variant::BipAdministrator << "table1_namex12"
                                << "monitorowanie zmian przepisów dotyczących wykonywanych obowiązków";
        QTest::newRow("bip 15") << Kind::Duties << Variant::BipAdministrator << "table1_namex15"
                                << "zastępowanie w przypadku nieobecności w pracy pani/pana ............. w zakresie ............";
        // The chief accountant's two duties of the last item stand apart, and
        // a budgetary unit plans its financial plan, not a budget.
        QTest::newRow("chief 9") << Kind::Duties << Variant::ChiefAccountant << "table1_namex9"
                                 << "opracowywanie, zgodnie z wytycznymi, projektu planu finansowego jednostki na rok następny";
        QTest::newRow("chief 19") << Kind::Duties << Variant::ChiefAccountant << "table1_namex19"
                                  << "organizowanie i nadzorowanie pracy podległych pracowników";
        QTest::newRow("chief 20") << Kind::Duties << Variant::ChiefAccountant << "table1_namex20"
                                  << "przestrzeganie obowiązujących przepisów wewnętrznych";
        QTest::newRow("desc chief 9") << Kind::Description << Variant::ChiefAccountant << "table1_namex9"
                                      << "opracowywanie, zgodnie z wytycznymi, projektu planu finansowego jednostki na rok następny";
        QTest::newRow("employee 5") << Kind::Duties << Variant::Employee << "table1_namex5"
                                    << "przestrzeganie powszechnie obowiązujących przepisów oraz przepisów wewnętrznych";
        QTest::newRow("desc chief 1") << Kind::Description << Variant::ChiefAccountant << "table1_namex1"
                                      << "prowadzenie rachunkowości zgodnie z obowiązującymi przepisami i zasadami rachunkowości budżetowej";
        QTest::newRow("desc chief 20") << Kind::Description << Variant::ChiefAccountant << "table1_namex20"
                                       << "przestrzeganie obowiązujących przepisów wewnętrznych";
        QTest::newRow("desc chief contacts") << Kind::Description << Variant::ChiefAccountant << "kontakt_wewkom"
                                             << "Wszystkie komórki organizacyjne i samodzielne stanowiska pracy";
        QTest::newRow("desc chief 2 of act") << Kind::Description << Variant::ChiefAccountant << "table2_namex2"
                                             << "ma pełną zdolność do czynności prawnych oraz korzysta z pełni praw publicznych";
        QTest::newRow("desc bip 12") << Kind::Description << Variant::BipAdministrator << "table1_namex12"
                                     << "przestrzeganie powszechnie obowiązujących przepisów oraz przepisów wewnętrznych";
        QTest::newRow("desc bip personal") << Kind::Description << Variant::BipAdministrator << "predosob"
                                           << "sumienność, systematyczność, umiejętność pracy w zespole, umiejętność logicznego myślenia.";
        // The blank line in the middle is part of the text, so it is compared with both line
        // breaks.
        QTest::newRow("desc employee skills") << Kind::Description << Variant::Employee << "niezbkwal"
                                              << "Wykształcenie ...\n\nObsługa komputera w zakresie ...";
    }
    void quotedTexts()
    {
        QFETCH(Kind, kind);
        QFETCH(Variant, variant);
        QFETCH(QString, field);
        QFETCH(QString, text);
        // Stays empty when the field has no default, and the comparison then fails, since every
        // expected text has content.
        QString found;
        for (const auto& [name, value] : JobDocs::Defaults(kind, variant))
            if (name == field)
                found = value;
        QCOMPARE(found, text);
    }

    // About sixty texts of their own, the nine acts each followed by a blank line.
    void textsAreMany()
    {
        // A set, because variants share texts: the chief accountant's table1_namex9 reads the same
        // in the duties and in the description and counts once.
        QSet<QString> distinct;
        for (Kind k : kKinds)
            for (Variant v : kVariants)
                for (const auto& [name, text] : JobDocs::Defaults(k, v))
                    distinct.insert(text);
        QVERIFY2(distinct.size() >= 55, qPrintable(QString::number(distinct.size())));
        QString acts;
        for (const auto& [name, text] : JobDocs::Defaults(Kind::Description, Variant::ChiefAccountant))
            if (name == QLatin1String("znajomprze"))
                acts = text;
        // Each act ends with a blank line, so splitting there leaves an empty piece after the last
        // one. SkipEmptyParts drops it, and nine acts give nine parts, not ten.
        QCOMPARE(acts.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts).size(), 9);
        QVERIFY(acts.contains(QStringLiteral("ustawa z dnia 27 sierpnia 2009 r. o finansach publicznych"), Qt::CaseInsensitive));
    }

    // ---- the templates ---------------------------------------------------------

    void templates_data()
    {
        QTest::addColumn<QString>("name");
        // The template's name serves as row name and as value, so a failure says at once which
        // document it concerns.
        for (Kind k : kKinds)
            for (Variant v : kVariants)
                QTest::newRow(qPrintable(JobDocs::TemplateName(k, v))) << JobDocs::TemplateName(k, v);
    }
    void templates()
    {
        QFETCH(QString, name);
        // If the file cannot be read, html is the marker text of readText() and the check for the
        // meta tag fails first.
        const QString html = readText(distFile(name));
        QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(html.contains(QStringLiteral("<form")));
        QVERIFY(!html.contains(QStringLiteral("[MARK="))); // marks are not expanded away in these documents
        // Every field has a hint.
        static const QRegularExpression control(QStringLiteral("<(input|textarea|select)\\b[^>]*>"));
        int fields = 0;
        // Each match is one whole opening tag up to its first ">", so a hint must not contain that
        // character itself.
        for (auto it = control.globalMatch(html); it.hasNext();) {
            const QString tag = it.next().captured(0);
            // A hint made of blanks counts as none. The message prints the tag, which names the
            // field to look at.
            QVERIFY2(!HtmlTemplate::GetTagAttribute(tag, QStringLiteral("title")).trimmed().isEmpty(), qPrintable(tag));
            ++fields;
        }
        // Also keeps the loop above from passing on a page where the pattern finds no fields at
        // all.
        QVERIFY(fields >= 30);
        // 150 words or more of fixed text.
        QString text = html;
        // These elements go together with their content, which is not fixed text on the page. It
        // has to happen before the tags are stripped, because afterwards nothing would mark where
        // the content began. The dot must match line breaks, as such blocks run over several
        // lines.
        text.remove(QRegularExpression(QStringLiteral("<(style|textarea|title)\\b.*?</\\1>"),
                                       QRegularExpression::DotMatchesEverythingOption));
        // Tags are replaced by nothing, so words parted by a tag alone, as in "a</td><td>b", run
        // together and count as one. The count can come out too low that way, but not too high.
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QVERIFY2(words.size() >= 150, qPrintable(QString::number(words.size())));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its generated moc code is included after it.
TV_TEST_MAIN(TstJobDocuments)
#include "tst_jobdocuments.moc"
