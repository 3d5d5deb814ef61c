// The pages of the first tree section and the two register pickers: the
// proceeding and its user, the list of proceedings and the shared register
// of organisational cells, each against a real database.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "ListTemplates.h"
#include "PageRegistry.h"
#include "RadioGroup.h"
#include "RegistersPages.h"
#include "grid/GridView.h"
#include "ufmKorEdc.h"
#include "ufmKorLst.h"
#include "ufmPstEdc.h"
#include "ufmPrcLst.h"
#include "ufmPstLst.h"
#include "ufmUztEdc.h"
#include "ufrMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Tests the edit pages for a user, a proceeding and an organisational cell, and the lists of
// proceedings, employees and cells, each against a database set up for the single test. A test
// usually inserts its rows, builds a page or list directly or through the registry, acts on it as
// a user would, and then reads the rows back. Answers and window handlers are queued in rec before
// the action that needs them, and the messages shown are read from it afterwards. Save and
// DeleteRecord report through their result, the record's ID on success, so tests compare that
// result, the messages and the stored rows together. The deletion tests also check that other
// proceedings, shared cells and files of others stay.
const QString kDeleteQuestion = QStringLiteral("Czy na pewno chcesz usunąć wybrany rekord?");
const QString kCellQuestion = QStringLiteral("Czy na pewno chcesz usunąć wybraną komórkę organizacyjną?");
// Compared as a whole with the message shown, so a change of wording in the program has to be made
// here too.
const QString kCellRefusal =
    QStringLiteral("Nie można usunąć wybranej komórki organizacyjnej ponieważ jest ona powiązana z pracownikami.");

// The unit types of the shipped catalogue used below.
const int kTypeBudget = 1;  // "jednostka budżetowa", subtypes 1-4
// In the order of the subtype box these are biblioteka 8, dom kultury 9, muzeum 10 and teatr 11,
// so box index 3 stands for ID 11.
const int kTypeCulture = 3; // "instytucja kultury", subtypes 8-11

// Opens a stored record without parameters and without a parent, so the returned pointer is the
// page's only owner.
template <class T>
std::unique_ptr<T> edit(int id)
{
    return std::unique_ptr<T>(CreateEditFrame<T>(id, {}, nullptr));
}

QStringList comboTexts(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Chooses by the type's ID and not by its place in the box. The page reacts by filling the subtype
// box anew, so a subtype has to be chosen after this call.
void selectType(TfmPstEdc& page, int typeId)
{
    Helper::SelectComboById(page.conFK_RJD_PST, typeId);
}

} // namespace

// Qt Test calls the private slots; one whose name ends in _data supplies the rows for the slot of
// the same name. Registration is left to the tests that use the registry, since the others build
// their pages through the templates.
class TstRegisters41 : public QObject, protected DbFixture {
    Q_OBJECT

    struct Proceeding {
        int id = 0;
        int user = 0;
    };

    // Makes a user of its own for each proceeding and returns both IDs, because deleting a
    // proceeding is expected to take its user along. The subtype is a QVariant so that a test can
    // store none at all. Administration 1 is local government and version 1 the simplified one, as
    // the list of proceedings spells them out.
    Proceeding addProceeding(const QString& name, int type = kTypeBudget, const QVariant& subtype = 2,
                             int administration = 1, int version = 1)
    {
        Proceeding p;
        p.user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("IMIE"), QStringLiteral("Anna")},
                                                        {QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        p.id = insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), name},
                                                       {QStringLiteral("ROK"), 2024},
                                                       {QStringLiteral("ADRES"), QStringLiteral("ul. Polna 1\nŁódź")},
                                                       {QStringLiteral("NAZWA_JEDNOSTKI"), QStringLiteral("Urząd Gminy")},
                                                       {QStringLiteral("FK_UZT_PST"), p.user},
                                                       {QStringLiteral("FK_RJD_PST"), type},
                                                       {QStringLiteral("FK_PRJD_PST"), subtype},
                                                       {QStringLiteral("ADMINISTRACJA"), administration},
                                                       {QStringLiteral("WERSJA"), version},
                                                       {QStringLiteral("POZIOM"), 1},
                                                       {QStringLiteral("METODA_SZACOWANIA"), 1}});
        return p;
    }
    // Reads the record from the database at the time of the call. A copy taken before a save does
    // not follow it and has to be fetched again.
    MVar row(const QString& table, int id)
    {
        MVar r;
        Helper::SelRec(r, QStringLiteral("select * from ") + table + QStringLiteral(" where ID = ") + QString::number(id));
        return r;
    }
    // The condition goes into the statement as it stands, so subqueries work too. The alias N
    // gives the count a name under which it can be found in the record.
    int count(const QString& table, const QString& where)
    {
        MVar r;
        Helper::SelRec(r, QStringLiteral("select count(*) as N from ") + table + QStringLiteral(" where ") + where);
        return Var::ToInt(r[QStringLiteral("N")]);
    }
    bool exists(const QString& table, int id) { return count(table, QStringLiteral("ID = ") + QString::number(id)) == 1; }
    // Picks by icon, while questions() picks by kind; both read the same log in the order the
    // messages were shown.
    QStringList warnings() const
    {
        QStringList out;
        for (const auto& s : rec->shown)
            if (s.icon == Ui::Warning)
                out << s.text;
        return out;
    }
    QStringList questions() const
    {
        QStringList out;
        for (const auto& s : rec->shown)
            if (s.kind == QLatin1String("question"))
                out << s.text;
        return out;
    }
    // Hidden columns are left out, so a test can ask for exactly what the user sees; the hidden ID
    // column is checked on its own.
    static QStringList visibleCaptions(const GridView* grid)
    {
        QStringList out;
        for (int i = 0; i < grid->columnCount(); ++i)
            if (grid->column(i)->isVisible())
                out << grid->column(i)->caption();
        return out;
    }
    static QStringList visibleFields(const GridView* grid)
    {
        QStringList out;
        for (int i = 0; i < grid->columnCount(); ++i)
            if (grid->column(i)->isVisible())
                out << grid->column(i)->field();
        return out;
    }

private slots:
    void init()
    {
        // After a failed setup nothing else is touched. Otherwise the log is emptied, so messages
        // from the setup itself cannot upset tests that expect none or look at the first one.
        if (!setUp(ProgramFolder::FullDatabase))
            return;
        rec->clear();
    }
    void cleanup() { tearDown(); }

    // ---- the user (node kind 1) ---------------------------------------------

    void userPageLoadsAndSaves()
    {
        const Proceeding p = addProceeding(QStringLiteral("Kontrola 2024"));
        // These three columns are not filled by addProceeding, so they are set here to give each
        // field of the page something to show.
        exec(QStringLiteral("update UZYTKOWNICY set STANOWISKO = 'Sekretarz', KOMORKA = 'Sekretariat', "
                            "NAZWA_JEDNOSTKI = 'Gmina Żółkiewka' where ID = ") +
             QString::number(p.user));
        auto page = edit<TfmUztEdc>(p.user);
        QVERIFY(page);
        QCOMPARE(page->paTitle->text(), QStringLiteral("Użytkownik"));
        QCOMPARE(page->conIMIE->text(), QStringLiteral("Anna"));
        QCOMPARE(page->conNAZWISKO->text(), QStringLiteral("Nowak"));
        QCOMPARE(page->conSTANOWISKO->text(), QStringLiteral("Sekretarz"));
        QCOMPARE(page->conKOMORKA->text(), QStringLiteral("Sekretariat"));
        QCOMPARE(page->conNAZWA_JEDNOSTKI->text(), QStringLiteral("Gmina Żółkiewka"));
        // No help text is put in place for this page. proceedingPageLoads covers the opposite
        // case, with a help file supplied and the panel shown.
        QVERIFY(page->paHelp->isHidden());
        for (const char* label : {"lbIMIE", "lbNAZWISKO", "lbSTANOWISKO", "lbKOMORKA", "lbNAZWA_JEDNOSTKI"})
            QVERIFY(page->findChild<QLabel*>(QString::fromLatin1(label)));
        QCOMPARE(page->findChild<QLabel*>("lbKOMORKA")->text(), QStringLiteral("Komórka organizacyjna:"));

        // Three of the five fields are changed; the unit's name, checked at the end, must come
        // through the save untouched.
        page->conIMIE->setText(QStringLiteral("Łucja"));
        page->conNAZWISKO->setText(QStringLiteral("Źrebiec"));
        page->conSTANOWISKO->setText(QStringLiteral("Kierownik"));
        QCOMPARE(page->Save(), p.user);
        QVERIFY(rec->shown.isEmpty());
        const MVar r = row(QStringLiteral("UZYTKOWNICY"), p.user);
        QCOMPARE(r.at("IMIE").toString(), QStringLiteral("Łucja"));
        QCOMPARE(r.at("NAZWISKO").toString(), QStringLiteral("Źrebiec"));
        QCOMPARE(r.at("STANOWISKO").toString(), QStringLiteral("Kierownik"));
        QCOMPARE(r.at("NAZWA_JEDNOSTKI").toString(), QStringLiteral("Gmina Żółkiewka"));
    }

    void userPageRefuses_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        // Both faults come in a single message, one per line, with the surname first although the
        // first name is the first column here.
        QTest::newRow("both empty") << "" << "" << "BŁĄD: Proszę wpisać nazwisko.\nBŁĄD: Proszę wpisać imię.";
        QTest::newRow("no first name") << "" << "Nowak" << "BŁĄD: Proszę wpisać imię.";
        QTest::newRow("no surname") << "Anna" << "" << "BŁĄD: Proszę wpisać nazwisko.";
        // Only the empty text is refused.
        QTest::newRow("blanks") << " " << " " << "";
        QTest::newRow("both") << "Anna" << "Nowak" << "";
    }
    void userPageRefuses()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, message);
        const Proceeding p = addProceeding(QStringLiteral("Kontrola 2024"));
        auto page = edit<TfmUztEdc>(p.user);
        QVERIFY(page);
        page->conIMIE->setText(first);
        page->conNAZWISKO->setText(last);
        const int saved = page->Save();
        // An empty expected message marks the rows that have to be saved. For the row with blanks
        // this also shows that a single space is stored as typed and not trimmed away.
        if (message.isEmpty()) {
            QCOMPARE(saved, p.user);
            QVERIFY(warnings().isEmpty());
            QCOMPARE(row(QStringLiteral("UZYTKOWNICY"), p.user).at("IMIE").toString(), first);
        } else {
            // A refused save returns 0 and writes nothing, so the stored first name is still the
            // "Anna" given by addProceeding.
            QCOMPARE(saved, 0);
            QCOMPARE(warnings(), QStringList{message});
            QCOMPARE(row(QStringLiteral("UZYTKOWNICY"), p.user).at("IMIE").toString(), QStringLiteral("Anna"));
        }
    }

    // ---- the proceeding (node kind 3) --------------------------------------

    void proceedingPageLoads()
    {
        // The shipped help text is shown under the page.
        QDir().mkpath(folder->file(QStringLiteral("data/formhelp")));
        // Copied into the test's own folder before the page is built, as the page is expected to
        // show the text as soon as it opens.
        const QString shipped = QStringLiteral(TV_TESTS_DIR "/../dist/data/formhelp/post.help");
        QVERIFY2(QFile::copy(shipped, folder->file(QStringLiteral("data/formhelp/post.help"))), qPrintable(shipped));

        // Type 3 with subtype 10 is a museum, the third entry of its box, so a page that just took
        // the first subtype would be caught.
        const Proceeding p = addProceeding(QStringLiteral("Kontrola 2024"), kTypeCulture, 10, 1, 1);
        auto page = edit<TfmPstEdc>(p.id);
        QVERIFY(page);
        QCOMPARE(page->paTitle->text(), QStringLiteral("Postępowanie"));
        QVERIFY(!page->paHelp->isHidden());
        QVERIFY(page->meHelp->toPlainText().contains(QStringLiteral("Od typu jednostki zależą")));

        QCOMPARE(page->conNAZWA_POSTEPOWANIA->text(), QStringLiteral("Kontrola 2024"));
        QCOMPARE(page->conROK->text(), QStringLiteral("2024"));
        QCOMPARE(page->conADRES->toPlainText(), QStringLiteral("ul. Polna 1\nŁódź"));
        QCOMPARE(page->conNAZWA_JEDNOSTKI->text(), QStringLiteral("Urząd Gminy"));
        // The radio groups hold the stored number as their item index, so a 1 in the database
        // means the second button.
        QCOMPARE(page->conADMINISTRACJA->itemIndex(), 1);
        QCOMPARE(page->conWERSJA->itemIndex(), 1);
        QCOMPARE(page->conPOZIOM->itemIndex(), 1);
        QCOMPARE(page->conMETODA_SZACOWANIA->itemIndex(), 1);
        QCOMPARE(page->conFK_RJD_PST->currentText(), QStringLiteral("instytucja kultury"));
        // Counts the types of the shipped catalogue. subtypesFollowTheType adds its own type under
        // ID 7, next to these six.
        QCOMPARE(page->conFK_RJD_PST->count(), 6);
        QVERIFY(!page->conFK_RJD_PST->isEditable());
        QVERIFY(!page->conFK_PRJD_PST->isEditable());
        // Only the subtypes of the unit's type, the stored one chosen.
        QCOMPARE(comboTexts(page->conFK_PRJD_PST),
                 (QStringList{"biblioteka", "dom kultury", "muzeum", "teatr"}));
        QCOMPARE(page->conFK_PRJD_PST->currentText(), QStringLiteral("muzeum"));
        QVERIFY(!page->conFK_PRJD_PST->isHidden());
        QVERIFY(!page->lbFK_PRJD_PST->isHidden());
        // Filling the boxes on loading sets off the same reactions as a user's choice, yet none of
        // it may count as a change.
        QVERIFY(!page->IsModified());

        // Captions as the user reads them; the required ones in bold.
        QCOMPARE(page->conADMINISTRACJA->title(), QStringLiteral("Administracja"));
        QCOMPARE(page->conMETODA_SZACOWANIA->title(), QStringLiteral("Sposób szacowania ryzyka"));
        QCOMPARE(page->findChild<QLabel*>("lbNAZWA_POSTEPOWANIA")->text(), QStringLiteral("Nazwa:"));
        QCOMPARE(page->lbFK_PRJD_PST->text(), QStringLiteral("Podtyp jednostki:"));
        // The label's name is passed as the message, so a failure tells which of the four is not
        // bold.
        for (const char* bold : {"lbNAZWA_POSTEPOWANIA", "lbROK", "lbFK_RJD_PST", "lbFK_PRJD_PST"})
            QVERIFY2(page->findChild<QLabel*>(QString::fromLatin1(bold))->font().bold(), bold);
        QVERIFY(!page->findChild<QLabel*>("lbADRES")->font().bold());

        // A picture is written only when the variable names a folder; ordinary runs leave nothing
        // behind.
        if (!qEnvironmentVariableIsEmpty("TV_SCREENSHOTS"))
            page->grab().save(QDir(qEnvironmentVariable("TV_SCREENSHOTS")).filePath("proceeding-page.png"));
    }

    void proceedingPageSaves()
    {
        const Proceeding p = addProceeding(QStringLiteral("Kontrola 2024"));
        auto page = edit<TfmPstEdc>(p.id);
        QVERIFY(page);
        page->conNAZWA_POSTEPOWANIA->setText(QStringLiteral("Kontrola zarządcza 2025"));
        page->conROK->setText(QStringLiteral("2025"));
        page->conADRES->setPlainText(QStringLiteral("ul. Długa 5"));
        page->conNAZWA_JEDNOSTKI->setText(QStringLiteral("Muzeum Regionalne"));
        page->conPOZIOM->setItemIndex(0);
        page->conMETODA_SZACOWANIA->setItemIndex(0);
        page->conWERSJA->setItemIndex(0);
        // Has to come before the subtype is chosen. The other way round, index 3 would pick an
        // entry of the old type, and the change of type would then put the first cultural subtype,
        // ID 8, in its place.
        selectType(*page, kTypeCulture);
        page->conFK_PRJD_PST->setCurrentIndex(3);
        QVERIFY(page->IsModified());
        // Returns the ID it was opened with, which shows that the row was updated and no new one
        // made.
        QCOMPARE(page->Save(), p.id);
        QVERIFY(rec->shown.isEmpty());

        const MVar r = row(QStringLiteral("POSTEPOWANIA"), p.id);
        QCOMPARE(r.at("NAZWA_POSTEPOWANIA").toString(), QStringLiteral("Kontrola zarządcza 2025"));
        QCOMPARE(Var::ToInt(r.at("ROK")), 2025);
        QCOMPARE(r.at("ADRES").toString(), QStringLiteral("ul. Długa 5"));
        QCOMPARE(r.at("NAZWA_JEDNOSTKI").toString(), QStringLiteral("Muzeum Regionalne"));
        // Not touched on the page, so it must still hold the value from addProceeding.
        QCOMPARE(Var::ToInt(r.at("ADMINISTRACJA")), 1);
        QCOMPARE(Var::ToInt(r.at("WERSJA")), 0);
        QCOMPARE(Var::ToInt(r.at("POZIOM")), 0);
        QCOMPARE(Var::ToInt(r.at("METODA_SZACOWANIA")), 0);
        QCOMPARE(Var::ToInt(r.at("FK_RJD_PST")), kTypeCulture);
        // Index 3 of the cultural subtypes 8 to 11 is 8 + 3 = 11, the theatre.
        QCOMPARE(Var::ToInt(r.at("FK_PRJD_PST")), 11);
        QVERIFY(!page->IsModified());
    }

    // A new proceeding gets no administration until the user chooses one;
    // saving its other fields keeps it unchosen.
    void proceedingWithoutAdministrationSaves()
    {
        // The -1 is stored in the row as it is and shows on the page as no button chosen.
        const Proceeding p = addProceeding(QStringLiteral("Nowe"), kTypeBudget, 1, -1, 0);
        auto page = edit<TfmPstEdc>(p.id);
        QVERIFY(page);
        QCOMPARE(page->conADMINISTRACJA->itemIndex(), -1);
        // The version can be chosen only with administration 1, so it stays locked while nothing
        // is chosen.
        QVERIFY(!page->conWERSJA->isEnabled());
        page->conNAZWA_POSTEPOWANIA->setText(QStringLiteral("Nowe postępowanie"));
        QCOMPARE(page->Save(), p.id);
        QVERIFY(rec->shown.isEmpty());
        const MVar r = row(QStringLiteral("POSTEPOWANIA"), p.id);
        QCOMPARE(r.at("NAZWA_POSTEPOWANIA").toString(), QStringLiteral("Nowe postępowanie"));
        // Still -1 after the save: an open choice must not turn into 0, which would mean
        // government administration.
        QCOMPARE(Var::ToInt(r.at("ADMINISTRACJA")), -1);
        QCOMPARE(Var::ToInt(r.at("WERSJA")), 0);
    }

    void proceedingPageRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("noType");
        QTest::addColumn<bool>("noSubtype");
        QTest::addColumn<QStringList>("messages");
        const QString name = QStringLiteral("Kontrola");
        QTest::newRow("valid") << name << "2024" << false << false << QStringList{};
        // Blanks around the year are accepted and the number is stored without them, as the
        // comparison with 2024 below shows.
        QTest::newRow("year with blanks") << name << " 2024 " << false << false << QStringList{};
        QTest::newRow("empty name") << "" << "2024" << false << false
                                    << QStringList{"Proszę wpisać nazwę postępowania"};
        // Unlike the names on the user's page, a proceeding's name made up of blanks counts as
        // empty.
        QTest::newRow("blank name") << "   " << "2024" << false << false
                                    << QStringList{"Proszę wpisać nazwę postępowania"};
        // Together these rows ask for a whole number above zero: 0, -5, text, an empty field and
        // 20.5 all get the same message.
        QTest::newRow("year 0") << name << "0" << false << false << QStringList{"Proszę wpisać poprawnie rok."};
        QTest::newRow("year -5") << name << "-5" << false << false << QStringList{"Proszę wpisać poprawnie rok."};
        QTest::newRow("year abc") << name << "abc" << false << false << QStringList{"Proszę wpisać poprawnie rok."};
        QTest::newRow("year empty") << name << "" << false << false << QStringList{"Proszę wpisać poprawnie rok."};
        QTest::newRow("year 20.5") << name << "20.5" << false << false << QStringList{"Proszę wpisać poprawnie rok."};
        QTest::newRow("no subtype") << name << "2024" << false << true
                                    << QStringList{"Proszę wybrać pod typ jednostki."};
        // Three messages and not four: without a type there are no subtypes to choose from, so the
        // missing subtype is not mentioned. Their order is name, year, type.
        QTest::newRow("everything") << "" << "x" << true << true
                                    << QStringList{"Proszę wpisać nazwę postępowania", "Proszę wpisać poprawnie rok.",
                                                   "Proszę wybrać typ jednostki."};
    }
    void proceedingPageRefuses()
    {
        QFETCH(QString, name);
        QFETCH(QString, year);
        QFETCH(bool, noType);
        QFETCH(bool, noSubtype);
        QFETCH(QStringList, messages);
        const Proceeding p = addProceeding(QStringLiteral("Stara nazwa"));
        auto page = edit<TfmPstEdc>(p.id);
        QVERIFY(page);
        page->conNAZWA_POSTEPOWANIA->setText(name);
        page->conROK->setText(year);
        // Clearing the subtype alone keeps its type, and that is the case refused for want of a
        // subtype. Clearing the type as well empties the subtype box altogether.
        if (noSubtype)
            page->conFK_PRJD_PST->setCurrentIndex(-1);
        if (noType)
            page->conFK_RJD_PST->setCurrentIndex(-1);
        const int saved = page->Save();
        if (messages.isEmpty()) {
            QCOMPARE(saved, p.id);
            QVERIFY(warnings().isEmpty());
            // The rows that may be saved all mean the year 2024, whether it was typed with or
            // without blanks.
            QCOMPARE(Var::ToInt(row(QStringLiteral("POSTEPOWANIA"), p.id).at("ROK")), 2024);
            return;
        }
        QCOMPARE(saved, 0);
        // The table holds the bare sentences; the page puts this prefix before each and joins them
        // by line breaks into one warning.
        for (QString& m : messages)
            m.prepend(QStringLiteral("BŁĄD: "));
        QCOMPARE(warnings(), QStringList{messages.join(u'\n')});
        // The old name shows that nothing was written, not even the fields that were valid.
        QCOMPARE(row(QStringLiteral("POSTEPOWANIA"), p.id).at("NAZWA_POSTEPOWANIA").toString(),
                 QStringLiteral("Stara nazwa"));
    }

    void subtypesFollowTheType()
    {
        // A unit type that has no subtypes.
        exec(QStringLiteral("insert into RODZAJE_JEDNOSTEK (ID, NAZWA) values (7, 'inna jednostka')"));
        // Starts with the third subtype and not the first, so that the return to this type further
        // down can show that the earlier choice is not brought back.
        const Proceeding p = addProceeding(QStringLiteral("Kontrola"), kTypeBudget, 3);
        auto page = edit<TfmPstEdc>(p.id);
        QVERIFY(page);
        QCOMPARE(page->conFK_PRJD_PST->currentText(), QStringLiteral("jednostka budżetowa województwa"));

        selectType(*page, kTypeCulture);
        QCOMPARE(comboTexts(page->conFK_PRJD_PST), (QStringList{"biblioteka", "dom kultury", "muzeum", "teatr"}));
        QCOMPARE(page->conFK_PRJD_PST->currentIndex(), 0);
        // The first subtype is chosen at once, ID 8 for this type, so a change of type never
        // leaves an unsuitable subtype of the old one behind.
        QCOMPARE(Var::ToInt(Helper::GetComboId(page->conFK_PRJD_PST)), 8);

        // No subtypes: the box and its label go, and nothing asks for one.
        selectType(*page, 7);
        QCOMPARE(page->conFK_PRJD_PST->count(), 0);
        QVERIFY(page->conFK_PRJD_PST->isHidden());
        QVERIFY(page->lbFK_PRJD_PST->isHidden());
        // The save goes through without a subtype, although proceedingPageRefuses refuses a
        // missing one when the type does have subtypes.
        QCOMPARE(page->Save(), p.id);
        QVERIFY(rec->shown.isEmpty());
        MVar r = row(QStringLiteral("POSTEPOWANIA"), p.id);
        QCOMPARE(Var::ToInt(r.at("FK_RJD_PST")), 7);
        // Stored as NULL: the subtype 3 from before must not stay in the row beside a type it does
        // not belong to.
        QVERIFY(Var::IsNull(r.at("FK_PRJD_PST")));

        // Loaded again it stays without a subtype box.
        page = edit<TfmPstEdc>(p.id);
        QVERIFY(page->conFK_PRJD_PST->isHidden());
        QCOMPARE(page->conFK_RJD_PST->currentText(), QStringLiteral("inna jednostka"));

        // Back to a type with subtypes: the box returns with the first one.
        selectType(*page, kTypeBudget);
        QVERIFY(!page->conFK_PRJD_PST->isHidden());
        QVERIFY(!page->lbFK_PRJD_PST->isHidden());
        // The first entry, ID 1, and not the subtype 3 this proceeding had at the start.
        QCOMPARE(page->conFK_PRJD_PST->currentText(), QStringLiteral("jednostka budżetowa gminy"));
        QCOMPARE(page->Save(), p.id);
        r = row(QStringLiteral("POSTEPOWANIA"), p.id);
        QCOMPARE(Var::ToInt(r.at("FK_PRJD_PST")), 1);

        // No type chosen: no subtypes, and no statement fails for it.
        page->conFK_RJD_PST->setCurrentIndex(-1);
        // An index of -1 has no ID to look subtypes up by; the page must hide the box and not run
        // a query that fails.
        QVERIFY(page->conFK_PRJD_PST->isHidden());
        QVERIFY(rec->shown.isEmpty());
    }

    // A stored proceeding without a subtype shows its type's first subtype;
    // that fill is no change of the user's.
    void missingSubtypeIsFilledOnLoad()
    {
        // The invalid QVariant leaves the row without a subtype, which a type with subtypes would
        // not let the page save.
        const Proceeding p = addProceeding(QStringLiteral("Kontrola"), kTypeCulture, QVariant());
        auto page = edit<TfmPstEdc>(p.id);
        QVERIFY(page);
        QCOMPARE(page->conFK_PRJD_PST->currentText(), QStringLiteral("biblioteka"));
        QVERIFY(!page->IsModified());
        // The page writes its fields although IsModified() is false, so the subtype filled in on
        // loading reaches the row: NULL becomes 8.
        QCOMPARE(page->Save(), p.id);
        QCOMPARE(Var::ToInt(row(QStringLiteral("POSTEPOWANIA"), p.id).at("FK_PRJD_PST")), 8);
    }

    void locksAfterLoad_data()
    {
        QTest::addColumn<bool>("goals");
        QTest::addColumn<int>("administration");
        QTest::addColumn<bool>("reports");
        // All eight combinations are run, so the locks are shown to be independent of each other.
        for (bool goals : {false, true})
            for (int administration : {0, 1})
                for (bool reports : {false, true})
                    QTest::addRow("goals %d, administration %d, reports %d", goals, administration, reports)
                        << goals << administration << reports;
    }
    void locksAfterLoad()
    {
        QFETCH(bool, goals);
        QFETCH(int, administration);
        QFETCH(bool, reports);
        const Proceeding p = addProceeding(QStringLiteral("Kontrola"), kTypeBudget, 2, administration, 0);
        // Another proceeding's goals and reports change nothing here.
        const Proceeding other = addProceeding(QStringLiteral("Inne"));
        insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), other.id}, {QStringLiteral("CEL"), QStringLiteral("x")}});
        insert(QStringLiteral("RAPORTY_KONTROLI"), {{QStringLiteral("FK_RKN_PST"), other.id}});
        // The goal and the report hang on the proceeding by different keys, FK_PST_CEL and
        // FK_RKN_PST, and each locks a different part of the page.
        if (goals)
            insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), p.id}, {QStringLiteral("CEL"), QStringLiteral("Cel 1")}});
        if (reports)
            insert(QStringLiteral("RAPORTY_KONTROLI"), {{QStringLiteral("FK_RKN_PST"), p.id}});

        auto page = edit<TfmPstEdc>(p.id);
        QVERIFY(page);
        // A goal locks the administration, and a report locks the unit's type together with its
        // subtype. The level is open in all eight cases.
        QCOMPARE(page->conADMINISTRACJA->isEnabled(), !goals);
        // Only local government chooses its version, goals or not.
        QCOMPARE(page->conWERSJA->isEnabled(), administration == 1);
        QCOMPARE(page->conFK_RJD_PST->isEnabled(), !reports);
        QCOMPARE(page->conFK_PRJD_PST->isEnabled(), !reports);
        QCOMPARE(page->conPOZIOM->isEnabled(), true);
        QVERIFY(!page->IsModified());
        QVERIFY(rec->shown.isEmpty());
    }

    void governmentAdministrationForcesFullVersion()
    {
        const Proceeding p = addProceeding(QStringLiteral("Kontrola"), kTypeBudget, 2, 1, 1);
        auto page = edit<TfmPstEdc>(p.id);
        QVERIFY(page);
        QVERIFY(page->conWERSJA->isEnabled());
        QCOMPARE(page->conWERSJA->itemIndex(), 1);

        // Clicks the button itself and does not set the index in code, so the page gets the change
        // the way it does from a user.
        page->conADMINISTRACJA->findChild<QAbstractButton*>(QStringLiteral("item0"))->click();
        QCOMPARE(page->conADMINISTRACJA->itemIndex(), 0);
        QCOMPARE(page->conWERSJA->itemIndex(), 0);
        QVERIFY(!page->conWERSJA->isEnabled());

        // Going back to local government opens the version again but leaves it at 0; the 1 it had
        // before is not restored.
        page->conADMINISTRACJA->findChild<QAbstractButton*>(QStringLiteral("item1"))->click();
        QVERIFY(page->conWERSJA->isEnabled());
        QCOMPARE(page->conWERSJA->itemIndex(), 0);
        // Sets up the second half: version 1 is chosen by hand and then overruled by the switch to
        // government, and the save must store 0.
        page->conWERSJA->findChild<QAbstractButton*>(QStringLiteral("item1"))->click();
        page->conADMINISTRACJA->findChild<QAbstractButton*>(QStringLiteral("item0"))->click();

        QCOMPARE(page->Save(), p.id);
        const MVar r = row(QStringLiteral("POSTEPOWANIA"), p.id);
        QCOMPARE(Var::ToInt(r.at("ADMINISTRACJA")), 0);
        QCOMPARE(Var::ToInt(r.at("WERSJA")), 0);
    }

    // ---- the list of proceedings -------------------------------------------

    void proceedingListShowsAll()
    {
        // The two rows differ in type, administration and version, so the texts shown for one
        // cannot be mistaken for those of the other.
        const Proceeding a = addProceeding(QStringLiteral("Kontrola A"), kTypeCulture, 9, 1, 1);
        const Proceeding b = addProceeding(QStringLiteral("Kontrola B"), kTypeBudget, 1, 0, 0);
        std::unique_ptr<TfmPstLst> list(CreateListFrame<TfmPstLst>({}, nullptr));
        QCOMPARE(visibleCaptions(list->grMain),
                 (QStringList{"Nazwa postępowania", "Rok", "Nazwa jednostki", "Adres", "Typ jednostki",
                              "Administracja", "Wersja", "Poziom"}));
        QCOMPARE(visibleFields(list->grMain),
                 (QStringList{"NAZWA_POSTEPOWANIA", "ROK", "NAZWA_JEDNOSTKI", "ADRES", "TYP_JEDNOSTKI",
                              "ADMINISTRACJA", "WERSJA", "POZIOM"}));
        QVERIFY(list->grMain->columnByField(QStringLiteral("ID")));
        QVERIFY(!list->grMain->columnByField(QStringLiteral("ID"))->isVisible());
        QVERIFY(list->paTitle->isHidden());
        QVERIFY(list->btAdd->isHidden());
        QVERIFY(list->btEdit->isHidden());
        QVERIFY(!list->btDelete->isHidden());
        // Both proceedings are listed without any condition being passed in.
        QCOMPARE(list->grMain->rowCount(), 2);

        selectRow(list.get(), a.id);
        const int r = list->grMain->currentSourceRow();
        QCOMPARE(list->grMain->fieldValue(r, "TYP_JEDNOSTKI").toString(), QStringLiteral("instytucja kultury"));
        // The list shows words where the table holds numbers: administration 1 is "samorządowa",
        // version 1 "uproszczona" and level 1 "II". Trimming keeps padding around the text from
        // mattering.
        QCOMPARE(list->grMain->fieldValue(r, "ADMINISTRACJA").toString().trimmed(), QStringLiteral("samorządowa"));
        QCOMPARE(list->grMain->fieldValue(r, "WERSJA").toString().trimmed(), QStringLiteral("uproszczona"));
        QCOMPARE(list->grMain->fieldValue(r, "POZIOM").toString().trimmed(), QStringLiteral("II"));
        selectRow(list.get(), b.id);
        QCOMPARE(list->grMain->fieldValue(list->grMain->currentSourceRow(), "ADMINISTRACJA").toString().trimmed(),
                 QStringLiteral("rządowa"));

        // Adding and editing are no commands of this list.
        QCOMPARE(list->AddRecord(), 0);
        // The result 0 means that nothing was edited, even for an ID that exists. The double click
        // is tried too, as a list may take it for editing.
        QCOMPARE(list->EditRecord(a.id), 0);
        list->tvMainDblClick();
        QVERIFY(rec->shown.isEmpty());
    }

    // The whole year's dossier goes with a proceeding: the question names
    // its main parts with their numbers, "Nie" is its default and keeps all;
    // "Tak" takes them and nothing of another proceeding. A proceeding with
    // nothing in it gets the plain question, as before.
    void proceedingDelete_data()
    {
        QTest::addColumn<bool>("dossier");
        QTest::addColumn<int>("answer");
        QTest::newRow("dossier, Nie") << true << int(Ui::No);
        QTest::newRow("dossier, Tak") << true << int(Ui::Yes);
        QTest::newRow("empty, Nie") << false << int(Ui::No);
        QTest::newRow("empty, Tak") << false << int(Ui::Yes);
    }
    void proceedingDelete()
    {
        QFETCH(bool, dossier);
        QFETCH(int, answer);
        const Proceeding a = addProceeding(QStringLiteral("Kontrola A"));
        const Proceeding b = addProceeding(QStringLiteral("Kontrola B"));
        // One cell serves the employees of both proceedings, so a deletion that followed the key
        // the wrong way would be noticed at the end.
        const int employeeCell = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Kadry")}});
        // What each proceeding holds, counted the same way before and after.
        const auto held = [this](int p) {
            // Gives five counts in a fixed order: employees, assessed risks, goals, lines of the
            // realisation report, and surveys. Three of them reach the proceeding through a parent
            // row and so need a subquery.
            const QString id = QString::number(p);
            return QList<int>{count(QStringLiteral("PRACOWNICY"), QStringLiteral("FK_PST_PRC = ") + id),
                              count(QStringLiteral("OCENY_RYZYKA"),
                                    QStringLiteral("FK_KWS_ORZ IN (SELECT ID FROM KWESTIONARIUSZE WHERE FK_PST_KWS = ") +
                                        id + u')'),
                              count(QStringLiteral("CELE"), QStringLiteral("FK_PST_CEL = ") + id),
                              count(QStringLiteral("RAPORTY_REALIZACJI_POZYCJE"),
                                    QStringLiteral("FK_RRL_RRP IN (SELECT ID FROM RAPORTY_REALIZACJI WHERE FK_PST_RRL = ") +
                                        id + u')'),
                              count(QStringLiteral("ANKIETY"),
                                    QStringLiteral("FK_ANK_RKN IN (SELECT ID FROM RAPORTY_KONTROLI WHERE FK_RKN_PST = ") +
                                        id + u')')};
        };
        // Gives a proceeding one employee, one questionnaire with two risks, one report on
        // actions, two goals, one realisation report, one periodic verification with a checklist,
        // and one self-assessment report with two surveys. The numbers in the expected question
        // come from here.
        const auto fill = [&](int p) {
            const int prc = insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), p},
                                                                  {QStringLiteral("FK_PRC_KOR"), employeeCell},
                                                                  {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Żaneta Łęcka")}});
            const int kws = insert(QStringLiteral("KWESTIONARIUSZE"), {{QStringLiteral("FK_PST_KWS"), p},
                                                                       {QStringLiteral("FK_PRC_KWS"), prc},
                                                                       {QStringLiteral("TYP_KWS"), 0},
                                                                       {QStringLiteral("NUMER"), 1}});
            for (const char* risk : {"Błąd w naliczeniu płac", "Utrata akt osobowych"})
                insert(QStringLiteral("OCENY_RYZYKA"), {{QStringLiteral("FK_KWS_ORZ"), kws},
                                                         {QStringLiteral("OPIS"), QString::fromUtf8(risk)},
                                                         {QStringLiteral("PRAWDOPODOBIENSTWO"), 2},
                                                         {QStringLiteral("SKUTEK"), 3}});
            insert(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), {{QStringLiteral("FK_PST_RRL"), p},
                                                                  {QStringLiteral("TYP_RAPORTU"), 0},
                                                                  {QStringLiteral("NUMER"), 1}});
            // Inserted ahead of the report below, which gets its lines from the goals that exist:
            // two goals, two lines.
            for (const char* goal : {"Terminowe wypłaty", "Ochrona danych"})
                insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), p},
                                                {QStringLiteral("PRIORYTET"), 1},
                                                {QStringLiteral("CEL"), QString::fromUtf8(goal)}});
            // The report gets a line per goal from the database.
            insert(QStringLiteral("RAPORTY_REALIZACJI"), {{QStringLiteral("FK_PST_RRL"), p}, {QStringLiteral("OKRES"), 1}});
            const int wok = insert(QStringLiteral("WERYFIKACJA_OKRESOWA"),
                                   {{QStringLiteral("FK_PST_WOK"), p}, {QStringLiteral("NUMER"), 1}});
            // No position is inserted by the test, but the checklist needs one to hang on. The
            // database makes them together with the verification, and the lowest ID is as good as
            // any.
            MVar position;
            Helper::SelRec(position, QStringLiteral("SELECT MIN(ID) AS ID FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = ") +
                                         QString::number(wok));
            insert(QStringLiteral("LK_WYNIKI"), {{QStringLiteral("FK_WOP_LKWN"), position.at(QStringLiteral("ID"))},
                                                 {QStringLiteral("NUMER"), 1}});
            const int rkn = insert(QStringLiteral("RAPORTY_KONTROLI"), {{QStringLiteral("FK_RKN_PST"), p},
                                                                        {QStringLiteral("FK_RKN_KOR"), employeeCell}});
            for (int type : {0, 2})
                insert(QStringLiteral("ANKIETY"), {{QStringLiteral("FK_ANK_RKN"), rkn}, {QStringLiteral("TYP"), type}});
        };
        fill(b.id);
        if (dossier)
            fill(a.id);
        // Taken before the deletion, for both proceedings, to compare with the same counts
        // afterwards.
        const QList<int> heldByA = held(a.id), heldByB = held(b.id);
        // Guards the test itself: had fill made fewer rows, "nothing is left" would prove little.
        QCOMPARE(heldByB, (QList<int>{1, 2, 2, 2, 2}));
        std::unique_ptr<TfmPstLst> list(CreateListFrame<TfmPstLst>({}, nullptr));
        selectRow(list.get(), a.id);

        // Must be queued first, since the question is asked and answered while the click is still
        // running.
        rec->answers << answer;
        list->btDelete->click();
        // The proceeding named, and all that goes with it, down the
        // database's keys.
        QCOMPARE(questions(),
                 QStringList{QStringLiteral("„Kontrola A”\n\n") +
                             (dossier ? QStringLiteral("Razem z nim zostaną usunięte:\n"
                                                       "– pracownicy w strukturze organizacyjnej: 1\n"
                                                       "– kwestionariusze: 1\n"
                                                       "– ocenione ryzyka: 2\n"
                                                       "– raporty z realizacji działań: 1\n"
                                                       "– cele i zadania planu działalności: 2\n"
                                                       "– raporty z weryfikacji okresowej realizacji celów: 1\n"
                                                       "– pozycje w raporcie „Raport 1”: 2\n"
                                                       "– raporty z weryfikacji okresowej: 1\n"
                                                       "– wypełnione listy kontrolne: 1\n"
                                                       "– raporty samooceny kontroli zarządczej: 1\n"
                                                       "– ankiety samooceny: 2\n\n")
                                      : QString()) +
                             kDeleteQuestion});
        // "No" is the preset button, so pressing Enter without reading does not delete a year's
        // work.
        QVERIFY(rec->shown.first().defaultNo);
        QCOMPARE(rec->shown.first().caption, QStringLiteral("Tarvisto"));
        const bool deleted = answer == Ui::Yes;
        QCOMPARE(exists(QStringLiteral("POSTEPOWANIA"), a.id), !deleted);
        // The user goes with the proceeding, as no other proceeding names this one.
        QCOMPARE(exists(QStringLiteral("UZYTKOWNICY"), a.user), !deleted);
        QCOMPARE(held(a.id), (deleted ? QList<int>{0, 0, 0, 0, 0} : heldByA));
        // The cell is shared and stays; the other proceeding keeps everything.
        QVERIFY(exists(QStringLiteral("KOMORKA_ORGANIZACYJNA"), employeeCell));
        QVERIFY(exists(QStringLiteral("POSTEPOWANIA"), b.id));
        QVERIFY(exists(QStringLiteral("UZYTKOWNICY"), b.user));
        QCOMPARE(held(b.id), heldByB);
        // The list has to drop the row by itself after a deletion and keep both rows after a
        // refusal.
        QCOMPARE(column(list.get(), QStringLiteral("NAZWA_POSTEPOWANIA")).size(), deleted ? 1 : 2);
        // The question is the only thing shown; neither outcome is followed by a further message.
        QCOMPARE(rec->shown.size(), 1);
    }

    // A user row that another proceeding names is not deleted with the
    // first proceeding: the database would take the other one with it.
    void proceedingDeleteKeepsSharedUser()
    {
        const Proceeding a = addProceeding(QStringLiteral("Kontrola A"));
        const Proceeding b = addProceeding(QStringLiteral("Kontrola B"));
        // Now both proceedings name the first one's user, while the user made for B is left
        // without a proceeding.
        exec(QStringLiteral("update POSTEPOWANIA set FK_UZT_PST = ") + QString::number(a.user) +
             QStringLiteral(" where ID = ") + QString::number(b.id));
        std::unique_ptr<TfmPstLst> list(CreateListFrame<TfmPstLst>({}, nullptr));
        rec->answers << Ui::Yes;
        QCOMPARE(list->DeleteRecord(a.id), a.id);
        QVERIFY(!exists(QStringLiteral("POSTEPOWANIA"), a.id));
        QVERIFY(exists(QStringLiteral("POSTEPOWANIA"), b.id));
        // Checked along with B above: the user must stay because B still refers to it.
        QVERIFY(exists(QStringLiteral("UZYTKOWNICY"), a.user));
        QCOMPARE(questions().size(), 1);
        QCOMPARE(rec->shown.size(), 1);
    }

    // A failed delete leaves the proceeding and its user as they were.
    void proceedingDeleteFailureChangesNothing()
    {
        const Proceeding a = addProceeding(QStringLiteral("Kontrola A"));
        exec(QStringLiteral("create exception E_TEST 'nie wolno'"));
        // The trigger stands only on the user table, so deleting the proceeding would work by
        // itself and just the step for its user fails.
        exec(QStringLiteral("create trigger T_TEST_UZT for UZYTKOWNICY before delete as begin exception E_TEST; end"));
        std::unique_ptr<TfmPstLst> list(CreateListFrame<TfmPstLst>({}, nullptr));
        rec->answers << Ui::Yes;
        // DeleteRecord tells three outcomes apart: the ID when the record is gone, 0 when the user
        // or a rule says no, and -1 when the database fails.
        QCOMPARE(list->DeleteRecord(a.id), -1);
        // The proceeding is still there although the trigger does not guard it, so the two
        // deletions must stand or fall together.
        QVERIFY(exists(QStringLiteral("POSTEPOWANIA"), a.id));
        QVERIFY(exists(QStringLiteral("UZYTKOWNICY"), a.user));
        QCOMPARE(rec->shown.size(), 2);
        // Only the start is compared, which leaves room for further details after it. The first
        // message in the log is the question.
        QVERIFY2(rec->shown.last().text.startsWith(
                     QStringLiteral("Nie udało się usunąć „Kontrola A”. Nic nie zostało usunięte.")),
                 qPrintable(rec->shown.last().text));
    }

    // An employee's job documents go with the employee, named in the
    // question; another employee's stay, and "Nie" keeps everything.
    void employeeDeleteTakesItsJobDocuments_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Tak") << int(Ui::Yes);
        QTest::newRow("Nie") << int(Ui::No);
    }
    void employeeDeleteTakesItsJobDocuments()
    {
        QFETCH(int, answer);
        const Proceeding a = addProceeding(QStringLiteral("Kontrola A"));
        // HD_NUM is what ties an employee to the files: number 701 belongs to stanowisko_701.htm
        // and czynnosc_701.htm.
        const auto employee = [&](int number) {
            return insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), a.id},
                                                         {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Łucja Żak %1").arg(number)},
                                                         {QStringLiteral("HD_NUM"), number}});
        };
        const int leaving = employee(701);
        employee(702);
        const QString docs = folder->file(QStringLiteral("attach/htmldoc/"));
        QVERIFY(QDir().mkpath(docs));
        const QStringList own{QStringLiteral("stanowisko_701.htm"), QStringLiteral("czynnosc_701.htm")};
        // The name with 7010 begins like the leaving employee's, so a search for everything
        // starting with 701 would wrongly take it.
        const QStringList others{QStringLiteral("stanowisko_702.htm"), QStringLiteral("stanowisko_7010.htm")};
        for (const QString& f : own + others) {
            QFile file(docs + f);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html><body>opis stanowiska</body></html>");
        }
        // The condition carries a named placeholder, and the DBPAR# entry of the same name gives
        // its value, so the list holds the employees of this proceeding only.
        std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(
            {{QStringLiteral("EDIT"), QStringLiteral("YES")},
             {QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"), QStringLiteral(" FK_PST_PRC = :FK_PST_PRC ")},
             {QStringLiteral("DBPAR#FK_PST_PRC"), a.id},
             {QStringLiteral("ID_PST"), a.id}},
            nullptr));
        rec->answers << answer;
        // Declining returns 0, the same as a refusal by the program; the number of questions tells
        // the two apart.
        QCOMPARE(list->DeleteRecord(leaving), answer == Ui::Yes ? leaving : 0);
        QCOMPARE(questions().size(), 1);
        // Two files are announced, the ones in "own". The path is cleaned first, which drops the
        // slash at the end of docs, and is then written with the platform's separators.
        QVERIFY2(questions().first().contains(
                     QStringLiteral("Razem z wpisem zostaną usunięte jego dokumenty zapisane w folderze %1 (liczba plików: 2).")
                         .arg(QDir::toNativeSeparators(QDir::cleanPath(docs)))),
                 qPrintable(questions().first()));
        QVERIFY(questions().first().startsWith(QStringLiteral("„Łucja Żak 701”")));
        // The files must be gone after "Tak" and still there after "Nie"; one comparison covers
        // both rows of the table.
        for (const QString& f : own)
            QVERIFY2(QFile::exists(docs + f) == (answer != Ui::Yes), qPrintable(f));
        for (const QString& f : others)
            QVERIFY2(QFile::exists(docs + f), qPrintable(f));
    }

    // A proceeding's saved documents and its employees' job documents go
    // with it: the question names them and their folder, "Tak" removes them
    // once the rows are gone, "Nie" keeps everything. Another proceeding's
    // documents, a number another employee still holds and names that only
    // look alike stay.
    void proceedingDeleteTakesItsDocuments_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Tak") << int(Ui::Yes);
        QTest::newRow("Nie") << int(Ui::No);
    }
    void proceedingDeleteTakesItsDocuments()
    {
        QFETCH(int, answer);
        const Proceeding a = addProceeding(QStringLiteral("Kontrola A"));
        const Proceeding b = addProceeding(QStringLiteral("Kontrola B"));
        const auto employee = [&](int p, int number) {
            insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), p},
                                                  {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Żaneta Łęcka")},
                                                  {QStringLiteral("HD_NUM"), number}});
        };
        // Number 501 is held by proceeding A alone, 502 by both, so only the documents of 501 may
        // go.
        employee(a.id, 501);
        employee(a.id, 502);
        employee(b.id, 502); // an older copy shared the number
        const QString docs = folder->file(QStringLiteral("attach/htmldoc/"));
        QVERIFY(QDir().mkpath(docs));
        const auto name = [](const char* pattern, int p) { return QString::fromLatin1(pattern).arg(p); };
        // Six files: two of employee 501 and four that carry the proceeding's ID. Among these are
        // names with a further number after the ID and one with an extra ending after .htm.
        const QStringList own{QStringLiteral("stanowisko_501.htm"), QStringLiteral("czynnosc_501.htm"),
                              name("zrk_tab1_%1.htm", a.id), name("ak_tab2_%1_1.htm", a.id),
                              name("ODO_TAB12_%1_3.htm", a.id), name("zrk_tab3_%1.htm.uszkodzony", a.id)};
        // Each of the four stays for a reason of its own: number 502 is still in use, the next
        // carries B's ID, "_x" is not a number, and the last has a 0 added to the ID, so that 12
        // would read 120.
        const QStringList others{QStringLiteral("stanowisko_502.htm"), name("zrk_tab1_%1.htm", b.id),
                                 name("zrk_tab1_%1_x.htm", a.id),
                                 QStringLiteral("zrk_tab1_") + QString::number(a.id) + QStringLiteral("0.htm")};
        for (const QString& f : own + others) {
            QFile file(docs + f);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html><body>dokument</body></html>");
        }
        std::unique_ptr<TfmPstLst> list(CreateListFrame<TfmPstLst>({}, nullptr));
        rec->answers << answer;
        // Called directly, without a selected row, so the ID passed in decides what is deleted.
        QCOMPARE(list->DeleteRecord(a.id), answer == Ui::Yes ? a.id : 0);
        QCOMPARE(questions().size(), 1);
        // The count must be 6, the size of "own". A larger number would mean that the look-alikes
        // were promised for deletion too.
        QVERIFY2(questions().first().startsWith(
                     QStringLiteral("„Kontrola A”\n\nRazem z wpisem zostaną usunięte jego dokumenty zapisane w folderze "
                                    "%1 (liczba plików: 6).\n\n")
                         .arg(QDir::toNativeSeparators(QDir::cleanPath(docs)))),
                 qPrintable(questions().first()));
        for (const QString& f : own)
            QVERIFY2(QFile::exists(docs + f) == (answer != Ui::Yes), qPrintable(f));
        for (const QString& f : others)
            QVERIFY2(QFile::exists(docs + f), qPrintable(f));
        QCOMPARE(rec->shown.size(), 1);
    }

    // The proceeding open in the main window is not deleted under it.
    void openProceedingIsNotDeleted()
    {
        const Proceeding a = addProceeding(QStringLiteral("Kontrola A"));
        const Proceeding b = addProceeding(QStringLiteral("Kontrola B"));
        TfrMain window;
        // Set by hand in place of opening the proceeding; it is this ID that the list has to
        // respect.
        window.CurrentProceedingId = a.id;
        std::unique_ptr<TfmPstLst> list(CreateListFrame<TfmPstLst>({}, nullptr));
        QCOMPARE(list->grMain->rowCount(), 2);
        // Drops whatever building the window and the list may have shown, so that the counts below
        // concern the deletion alone.
        rec->clear();
        // A "Yes" is ready although no question is expected: if one were asked after all, the
        // proceeding would really go and the last check would fail.
        rec->answers << Ui::Yes;
        QCOMPARE(list->DeleteRecord(a.id), 0);
        QVERIFY(questions().isEmpty());
        QCOMPARE(warnings().size(), 1);
        QVERIFY(exists(QStringLiteral("POSTEPOWANIA"), a.id));

        rec->clear();
        // With the same window open, a proceeding that is not the current one is deleted as usual.
        QCOMPARE(list->DeleteRecord(b.id), b.id);
        QCOMPARE(questions(), QStringList{QStringLiteral("„Kontrola B”\n\n") + kDeleteQuestion});
        QVERIFY(!exists(QStringLiteral("POSTEPOWANIA"), b.id));
    }

    void proceedingIsPickedThroughTheRegistry_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void proceedingIsPickedThroughTheRegistry()
    {
        QFETCH(bool, choose);
        // Needed here because the class has no registration step for all tests; without it the
        // lookups by name below have nothing to rely on.
        RegisterRegistersPages();
        // The edit pages have to be registered twice over, as a page to embed and as a window; the
        // lists are asked for separately.
        for (const char* name : {"TfmPstEdc", "TfmUztEdc", "TfmKorEdc"}) {
            QVERIFY2(PageRegistry::Edit(QString::fromLatin1(name)), name);
            QVERIFY2(PageRegistry::Window(QString::fromLatin1(name)), name);
        }
        for (const char* name : {"TfmPstLst", "TfmKorLst"})
            QVERIFY2(PageRegistry::List(QString::fromLatin1(name)), name);
        const auto picker = PageRegistry::Picker(QStringLiteral("TfmPstLst"));
        QVERIFY(picker);

        addProceeding(QStringLiteral("Kontrola A"));
        const Proceeding b = addProceeding(QStringLiteral("Kontrola B"));
        QStringList offered;
        // Queued before the picker is called, since the picker comes back only after its window is
        // closed.
        rec->dialogs << [&](QDialog& d) {
            auto* list = d.findChild<TfmPstLst*>();
            if (!list)
                return int(QDialog::Rejected);
            offered = column(list, QStringLiteral("NAZWA_POSTEPOWANIA"));
            // Sorted because the order in the list is not what this test is about.
            offered.sort();
            selectRow(list, b.id);
            // The row is selected in both cases, so the cancelled one shows that a selection alone
            // is not returned: the picker gives 0.
            d.findChild<QPushButton*>(choose ? "btOk" : "btAnuluj")->click();
            return d.result();
        };
        QCOMPARE(picker({}, nullptr), choose ? b.id : 0);
        QCOMPARE(offered, (QStringList{"Kontrola A", "Kontrola B"}));
    }

    void registeredPagesAreTheClasses()
    {
        RegisterRegistersPages();
        const Proceeding p = addProceeding(QStringLiteral("Kontrola"));
        // The factory hands back a base class pointer, and the cast below proves which class was
        // really registered under the name.
        std::unique_ptr<TxfmBaseEdit> pst(PageRegistry::Edit(QStringLiteral("TfmPstEdc"))(p.id, {}, nullptr));
        QVERIFY(qobject_cast<TfmPstEdc*>(pst.get()));
        QCOMPARE(pst->objectName().startsWith(QStringLiteral("fmPstEdc")), true);
        std::unique_ptr<TxfmBaseEdit> uzt(PageRegistry::Edit(QStringLiteral("TfmUztEdc"))(p.user, {}, nullptr));
        QVERIFY(qobject_cast<TfmUztEdc*>(uzt.get()));
        std::unique_ptr<TxfmBaseLst> kor(PageRegistry::List(QStringLiteral("TfmKorLst"))({}, nullptr));
        QVERIFY(qobject_cast<TfmKorLst*>(kor.get()));
        QVERIFY(rec->shown.isEmpty());
    }

    // ---- organisational cells ----------------------------------------------

    void cellListColumns_data()
    {
        // A null QString stands for a caller that does not pass the parameter at all, which is not
        // the same as passing an empty one.
        QTest::addColumn<QString>("noAdd");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("absent") << QString() << true;
        // Only the value "1" takes the buttons away; "0" and even "T" leave them.
        QTest::newRow("1") << "1" << false;
        QTest::newRow("0") << "0" << true;
        QTest::newRow("yes") << "T" << true;
    }
    void cellListColumns()
    {
        QFETCH(QString, noAdd);
        QFETCH(bool, buttons);
        insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Wydział Finansowy")},
                                                         {QStringLiteral("SYMBOL"), QStringLiteral("FN")},
                                                         {QStringLiteral("STATUS"), QStringLiteral("merytoryczny")}});
        MVar params{{QStringLiteral("TITLE#"), QStringLiteral("WYBIERZ KOMÓRKĘ ORGANIZACYJNĄ")}};
        // The entry is added only for a text that is not null, so the "absent" row really runs
        // without it.
        if (!noAdd.isNull())
            params[QStringLiteral("NO_ADD")] = noAdd;
        std::unique_ptr<TfmKorLst> list(CreateListFrame<TfmKorLst>(params, nullptr));
        QCOMPARE(list->paTitle->text(), QStringLiteral("WYBIERZ KOMÓRKĘ ORGANIZACYJNĄ"));
        QVERIFY(list->grMain->isBanded());
        QCOMPARE(list->grMain->bandCount(), 1);
        QCOMPARE(visibleCaptions(list->grMain),
                 (QStringList{"Nazwa komórki organizacyjnej", "Typ komórki organizacyjnej", "Symbol komórki organizacyjnej"}));
        // The type comes from STATUS_TXT and not from the table's own STATUS column.
        QCOMPARE(visibleFields(list->grMain), (QStringList{"KOD", "STATUS_TXT", "SYMBOL"}));
        QCOMPARE(list->grMain->bandColumns(0).size(), 3);
        QCOMPARE(column(list.get(), QStringLiteral("STATUS_TXT")), QStringList{"merytoryczny"});
        QCOMPARE(list->paButtons->isHidden(), !buttons);

        // Without a title of the caller's the list has none.
        std::unique_ptr<TfmKorLst> plain(CreateListFrame<TfmKorLst>({}, nullptr));
        // The panel is hidden altogether, not shown with an empty text.
        QVERIFY(plain->paTitle->isHidden());

        // Narrowed down to the one row with buttons and without the parameter, so that a single
        // run writes the picture once.
        if (!qEnvironmentVariableIsEmpty("TV_SCREENSHOTS") && buttons && noAdd.isNull()) {
            list->resize(640, 240);
            list->grab().save(QDir(qEnvironmentVariable("TV_SCREENSHOTS")).filePath("cell-list.png"));
        }
    }

    void cellListFollowsTheCallersCondition()
    {
        const Proceeding a = addProceeding(QStringLiteral("A"));
        // Of the two cells only this one gets an employee of the proceeding; the other must drop
        // out by the caller's condition.
        const int used = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Kadry")}});
        insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Archiwum")}});
        insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), a.id}, {QStringLiteral("FK_PRC_KOR"), used}});
        // Here the condition has the ID written into its text, whereas the list of employees above
        // was given a placeholder and a parameter. The button setting and the title are passed
        // along with it.
        std::unique_ptr<TfmKorLst> list(CreateListFrame<TfmKorLst>(
            {{QStringLiteral("TITLE#"), QStringLiteral("WYBIERZ KOMÓRKĘ ORGANIZACYJNĄ")},
             {QStringLiteral("NO_ADD"), QStringLiteral("1")},
             {QStringLiteral("DBCOND#ANKIETA"),
              QStringLiteral("ID IN( SELECT FK_PRC_KOR FROM PRACOWNICY WHERE FK_PST_PRC = ") + QString::number(a.id) +
                  QStringLiteral(")")}},
            nullptr));
        QCOMPARE(column(list.get(), QStringLiteral("KOD")), QStringList{"Kadry"});
        QVERIFY(list->paButtons->isHidden());
    }

    void cellAddEditDelete()
    {
        std::unique_ptr<TfmKorLst> list(CreateListFrame<TfmKorLst>({}, nullptr));
        QCOMPARE(list->grMain->rowCount(), 0);

        // A new cell starts without a type; each required field is named.
        QStringList shownOnOpen;
        // Presses OK twice in one window: first with nothing filled in, which has to be refused,
        // then with valid values.
        rec->dialogs << [&](QDialog& d) {
            auto* page = d.findChild<TfmKorEdc*>();
            shownOnOpen << page->paTitle->text() << page->conSTATUS->currentText()
                        << QString::number(page->conSTATUS->count());
            d.findChild<QPushButton*>("btOk")->click();
            // A window that is still open has no accepted result yet, so this tells whether the
            // first press was held back.
            const bool stayed = d.result() != QDialog::Accepted;
            // A type of the user's own, typed in.
            page->conKOD->setText(QStringLiteral("Wydział Promocji"));
            page->conSYMBOL->setText(QStringLiteral("WP"));
            // The text is not one of the three offered types; the box has to take it as typed.
            page->conSTATUS->setEditText(QStringLiteral("promocja i media"));
            d.findChild<QPushButton*>("btOk")->click();
            // Had the first press been accepted, the handler would report a rejection, and the
            // checks that follow would fail.
            return stayed ? d.result() : int(QDialog::Rejected);
        };
        list->btAdd->click();
        QCOMPARE(shownOnOpen, (QStringList{"Komórka organizacyjna", "", "3"}));
        // All three gaps are named at once, in the order Kod, Symbol, Typ.
        QCOMPARE(warnings(), QStringList{"BŁĄD: Pole Kod jest polem wymaganym.\nBŁĄD: Pole Symbol jest polem "
                                         "wymaganym.\nBŁĄD: Pole Typ jest polem wymaganym."});
        QCOMPARE(column(list.get(), QStringLiteral("KOD")), QStringList{"Wydział Promocji"});
        // After adding, the list must stand on the new row, so its ID can be read without
        // searching.
        const int id = list->GetCurrentId();
        QVERIFY(id > 0);
        MVar r = row(QStringLiteral("KOMORKA_ORGANIZACYJNA"), id);
        QCOMPARE(r.at("STATUS").toString(), QStringLiteral("promocja i media"));
        QCOMPARE(r.at("SYMBOL").toString(), QStringLiteral("WP"));

        // Edited again, the typed type is still there; an item may be chosen.
        QString typeOnOpen;
        bool modifiedOnOpen = true;
        bool editable = false;
        // Records the state on opening before anything is changed, then picks the third of the
        // offered types.
        rec->dialogs << [&](QDialog& d) {
            auto* page = d.findChild<TfmKorEdc*>();
            typeOnOpen = page->conSTATUS->currentText();
            modifiedOnOpen = page->IsModified();
            editable = page->conSTATUS->isEditable();
            page->conSTATUS->setCurrentIndex(2);
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        // Comes after the handler was queued: it empties the log of messages, and the handler must
        // still be there for the click.
        rec->clear();
        list->btEdit->click();
        QCOMPARE(typeOnOpen, QStringLiteral("promocja i media"));
        // A stored type that is not among the offered ones could easily look like a change on
        // loading; it must not.
        QVERIFY(!modifiedOnOpen);
        QVERIFY(editable);
        QVERIFY(rec->texts().filter(QStringLiteral("BŁĄD")).isEmpty());
        r = row(QStringLiteral("KOMORKA_ORGANIZACYJNA"), id);
        QCOMPARE(r.at("STATUS").toString(), QStringLiteral("administracji i obsługi"));
        QCOMPARE(column(list.get(), QStringLiteral("STATUS_TXT")), QStringList{"administracji i obsługi"});

        // Cancelled, nothing changes.
        rec->dialogs << [](QDialog& d) {
            d.findChild<TfmKorEdc*>()->conKOD->setText(QStringLiteral("Inna"));
            d.findChild<QPushButton*>("btAnuluj")->click();
            return d.result();
        };
        list->btEdit->click();
        // The list is read after the cancelled edit, so the new name must have reached neither the
        // table nor the row shown.
        QCOMPARE(column(list.get(), QStringLiteral("KOD")), QStringList{"Wydział Promocji"});

        // Deleted after its own question.
        rec->clear();
        // First declined and then confirmed for the same cell, so the same question has to be
        // asked twice in the same words.
        rec->answers << Ui::No;
        list->btDelete->click();
        QVERIFY(exists(QStringLiteral("KOMORKA_ORGANIZACYJNA"), id));
        rec->answers << Ui::Yes;
        list->btDelete->click();
        // The cell is named by its KOD with the symbol in brackets. For a cell without a symbol
        // the brackets are left out, as cellInUseIsNotDeleted expects for "Archiwum".
        const QString named = QStringLiteral("„Wydział Promocji (WP)”\n\n") + kCellQuestion;
        QCOMPARE(questions(), (QStringList{named, named}));
        QVERIFY(!exists(QStringLiteral("KOMORKA_ORGANIZACYJNA"), id));
        QCOMPARE(list->grMain->rowCount(), 0);
    }

    void cellPageRefuses_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("complete") << "Kadry" << "KD" << "merytoryczny" << QStringList{};
        QTest::newRow("no name") << "" << "KD" << "merytoryczny" << QStringList{"Pole Kod jest polem wymaganym."};
        QTest::newRow("no symbol") << "Kadry" << "" << "merytoryczny" << QStringList{"Pole Symbol jest polem wymaganym."};
        QTest::newRow("no type") << "Kadry" << "KD" << "" << QStringList{"Pole Typ jest polem wymaganym."};
        // Shows that the type is required but not limited to the offered items.
        QTest::newRow("typed type") << "Kadry" << "KD" << "kadry i płace" << QStringList{};
        QTest::newRow("name and type") << "" << "KD" << ""
                                       << QStringList{"Pole Kod jest polem wymaganym.", "Pole Typ jest polem wymaganym."};
    }
    void cellPageRefuses()
    {
        QFETCH(QString, kod);
        QFETCH(QString, symbol);
        QFETCH(QString, status);
        QFETCH(QStringList, messages);
        // The old values differ from the new name in the valid rows, so a save that did nothing
        // cannot pass.
        const int id = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Stara")},
                                                                        {QStringLiteral("SYMBOL"), QStringLiteral("S")},
                                                                        {QStringLiteral("STATUS"), QStringLiteral("merytoryczny")}});
        auto page = edit<TfmKorEdc>(id);
        QVERIFY(page);
        QCOMPARE(page->conSTATUS->currentText(), QStringLiteral("merytoryczny"));
        page->conKOD->setText(kod);
        page->conSYMBOL->setText(symbol);
        // Typed and not chosen, which allows both an empty type and one that is not in the list.
        page->conSTATUS->setEditText(status);
        const int saved = page->Save();
        // Read once after the save for both branches: a valid entry must show the new values, a
        // refused one the old name.
        const MVar r = row(QStringLiteral("KOMORKA_ORGANIZACYJNA"), id);
        if (messages.isEmpty()) {
            QCOMPARE(saved, id);
            QCOMPARE(r.at("KOD").toString(), kod);
            QCOMPARE(r.at("STATUS").toString(), status);
            return;
        }
        QCOMPARE(saved, 0);
        for (QString& m : messages)
            m.prepend(QStringLiteral("BŁĄD: "));
        QCOMPARE(warnings(), QStringList{messages.join(u'\n')});
        QCOMPARE(r.at("KOD").toString(), QStringLiteral("Stara"));
    }

    // A cell that an employee of any proceeding names is refused before
    // any question.
    void cellInUseIsNotDeleted()
    {
        const Proceeding open = addProceeding(QStringLiteral("Otwarte"));
        const Proceeding other = addProceeding(QStringLiteral("Inne"));
        const int used = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Kadry")}});
        const int free = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Archiwum")}});
        // The employee belongs to the second proceeding, so looking only at a single one would
        // miss that the cell is in use.
        insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), other.id}, {QStringLiteral("FK_PRC_KOR"), used}});
        Q_UNUSED(open);
        std::unique_ptr<TfmKorLst> list(CreateListFrame<TfmKorLst>({}, nullptr));

        selectRow(list.get(), used);
        // If the refusal did not come first, this "Yes" would answer the question and the cell
        // would be lost, which the checks below would show.
        rec->answers << Ui::Yes;
        list->btDelete->click();
        // The whole log is compared, so the refusal has to be the only thing shown.
        QCOMPARE(rec->texts(), QStringList{kCellRefusal});
        QCOMPARE(rec->shown.first().kind, QStringLiteral("message"));
        QVERIFY(questions().isEmpty());
        QVERIFY(exists(QStringLiteral("KOMORKA_ORGANIZACYJNA"), used));
        // The same refusal applies when the method is called directly and not through the button.
        QCOMPARE(list->DeleteRecord(used), 0);

        rec->clear();
        selectRow(list.get(), free);
        list->btDelete->click();
        // This cell has no employee, so the ordinary question is asked and the deletion goes
        // through.
        QCOMPARE(questions(), QStringList{QStringLiteral("„Archiwum”\n\n") + kCellQuestion});
        QVERIFY(!exists(QStringLiteral("KOMORKA_ORGANIZACYJNA"), free));
        QCOMPARE(column(list.get(), QStringLiteral("KOD")), QStringList{"Kadry"});
    }

    void cellIsPickedThroughTheRegistry()
    {
        RegisterRegistersPages();
        const int id = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Kadry")}});
        rec->dialogs << [&](QDialog& d) {
            auto* list = d.findChild<TfmKorLst*>();
            // Also checks that NO_ADD gets through the picker to the list: with the buttons
            // visible the window is rejected, and the comparison with the cell's ID fails.
            if (!list || !list->paButtons->isHidden())
                return int(QDialog::Rejected);
            selectRow(list, id);
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        // The parameters go through the picker to the list it opens, and the result is the ID of
        // the row selected when OK is pressed.
        QCOMPARE(PageRegistry::Picker(QStringLiteral("TfmKorLst"))(
                     {{QStringLiteral("TITLE#"), QStringLiteral("WYBIERZ KOMÓRKĘ ORGANIZACYJNĄ")},
                      {QStringLiteral("NO_ADD"), QStringLiteral("1")}},
                     nullptr),
                 id);
    }
};

// Each of the test files ends with this macro for a class of its own, and the moc output is
// included after it because the class is declared here in the .cpp.
TV_TEST_MAIN(TstRegisters41)
#include "tst_registers41.moc"
