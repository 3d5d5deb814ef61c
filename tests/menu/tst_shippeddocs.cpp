/*
 * Checks the texts the program is shipped with, and the texts in its own sources, against wording
 * that must or must not stand in them. initTestCase gathers them once into a list of named texts:
 * files of the source tree and the staged folder, then the rows of the catalogue tables from a
 * full database. The spelling and column-number tests read that list and leave it unchanged, so
 * they do not depend on each other's order. The other tests open the staged or built files
 * themselves. Markup is stripped from .odt files alone; all other texts are searched as raw
 * source, tags and entities included.
 */
#include "DbFixture.h"
#include "DokumentyFrameUnit.h"
#include "ProductInfo.h"
#include "TestMain.h"
#include "text/TextFile.h"
#include "uHelper.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>

#include <zip.h>

namespace {

// The text of a staged file as a reader sees it: a standard document's
// content.xml without its markup, a help file as it stands.
QString shippedText(const QString& relative)
{
    // A file that cannot be read, and an archive without a readable content.xml, both end in an
    // empty string. An empty text contains no phrase, so a caller that checks for absence has to
    // make sure first that there is text at all, as legalReferences does with its length check.
    const QString path = QStringLiteral(TV_STAGE_DIR "/") + relative;
    if (!relative.endsWith(QLatin1String(".odt"))) {
        QString text;
        return TextFile::read(path, text) ? text : QString();
    }
    int code = 0;
    // libzip takes the path as bytes, so it is given in the encoding the file system uses.
    // Read-only mode keeps the test from altering a staged document.
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!zip)
        return QString();
    QByteArray xml;
    zip_stat_t st;
    zip_stat_init(&st);
    // The buffer below is sized from st.size, so the size is used only when libzip flags that
    // field as filled in.
    if (zip_stat(zip, "content.xml", 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        if (zip_file_t* f = zip_fopen(zip, "content.xml", 0)) {
            xml.resize(qsizetype(st.size));
            // zip_fread gives the number of bytes read, or -1 on error. Anything but the full size
            // empties the buffer, so that half a document is not searched as if it were whole.
            if (zip_fread(f, xml.data(), st.size) != zip_int64_t(st.size))
                xml.clear();
            zip_fclose(f);
        }
    }
    // Releases the archive without writing anything back. It is reached whether or not content.xml
    // was found, and after the entry's own handle is closed.
    zip_discard(zip);
    // Tags are removed with nothing put in their place. A phrase split by formatting therefore
    // reads as one: "<text:span>art. 68</text:span> i art. 69" becomes "art. 68 i art. 69". The
    // end of one paragraph also runs straight into the start of the next, so a phrase to look for
    // should lie within one paragraph.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = QString::fromUtf8(xml).remove(tag);
    // Entities are decoded after the tags are gone; the other way round, a decoded "<" in the text
    // could be taken for the start of a tag and removed with what follows it.
    text.replace(QLatin1String("&apos;"), QLatin1String("'")).replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
    // The ampersand comes last. The text "&amp;lt;" stands for the literal "&lt;" and ends as
    // that; decoded first, it would become "&lt;" and then wrongly "<".
    return text.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QString sourceDir()
{
    // The variable is read when the test runs and wins over the path compiled in. Unset and empty
    // count alike, and both fall back to the folder above the tests.
    const QString dir = qEnvironmentVariable("TV_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(TV_TESTS_DIR "/..") : dir;
}

// A shipped text under the name a reader finds it by: "src/..." for the
// program's own texts as compiled, "htmldoc/...", "data/formhelp/..." and
// "docs/..." for the staged program folder, "manual/..." and "guide/..."
// for the sources of what the build makes, "db/TABLE" for the catalogues
// of the database a new program folder gets.
struct Shipped {
    // The "where" patterns of spelling_data are matched against this name and not against the path
    // on disk, so changing a prefix means changing the patterns that are anchored on it.
    QString name;
    QString text;
};

// Appends one entry for each file in dir that fits the filters. With deep set it goes down into
// subfolders too; otherwise it stays in dir itself.
void addFiles(QList<Shipped>& out, const QString& prefix, const QString& dir, const QStringList& filters, bool deep)
{
    QDirIterator it(dir, filters, QDir::Files,
                    deep ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        QString text;
        // shippedText puts the stage folder in front of what it is given, so the full path from
        // the iterator is first made relative to that folder.
        if (path.endsWith(QLatin1String(".odt")))
            text = shippedText(QDir(QStringLiteral(TV_STAGE_DIR)).relativeFilePath(path));
        else
            TextFile::read(path, text);
        // The name is the prefix and the path below dir. With prefix "src/", the file
        // core/DeletedWith.cpp under the source folder is listed as "src/core/DeletedWith.cpp".
        out << Shipped{prefix + QDir(dir).relativeFilePath(path), text};
    }
}

QList<Shipped> filesShipped()
{
    QList<Shipped> out;
    const QString src = sourceDir();
    // Sources are the one group searched with their subfolders. They are taken as written, so a
    // phrase in a comment counts as much as one in a string, and a message split over two adjacent
    // literals is not found whole. This test quotes the wrong spellings itself, but it lies under
    // tests, which is not read here.
    addFiles(out, QStringLiteral("src/"), src + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
             true);
    addFiles(out, QStringLiteral("htmldoc/"), QStringLiteral(TV_STAGE_DIR "/htmldoc"),
             {QStringLiteral("*.htm"), QStringLiteral("*.html"), QStringLiteral("*.js")}, false);
    addFiles(out, QStringLiteral("data/formhelp/"), QStringLiteral(TV_STAGE_DIR "/data/formhelp"),
             {QStringLiteral("*.help")}, false);
    addFiles(out, QStringLiteral("docs/"), QStringLiteral(TV_STAGE_DIR "/docs"), {QStringLiteral("*.odt")}, false);
    // These are the pages before the build works on them. What the build puts in, such as the
    // version number, is therefore checked on the made page by manualNamesTheProgramVersion.
    addFiles(out, QStringLiteral("manual/"), src + QStringLiteral("/dist/docs/manual"), {QStringLiteral("*.html")},
             false);
    addFiles(out, QStringLiteral("guide/"), src + QStringLiteral("/dist/docs/guide"), {QStringLiteral("*.html")},
             false);
    return out;
}

// The catalogue tables whose texts reach the user's records and prints.
const QStringList kCatalogues = {
    QStringLiteral("ANKIETY_SZABLONY"), QStringLiteral("CELE_SZABLONY"),      QStringLiteral("LISTY_KONTROLNE"),
    QStringLiteral("LISTY_KONTROLNE_POZYCJE"), QStringLiteral("OBSZARY_KONTROLI"), QStringLiteral("PODRODZAJE_JEDNOSTEK"),
    QStringLiteral("RODZAJE_JEDNOSTEK"), QStringLiteral("RYZYKA_KORUPCJI"),   QStringLiteral("RYZYKA_PRZYKLADOWE"),
    QStringLiteral("STANDARDY_KONTROLI"),
};

} // namespace

// The standard documents and the manual as the build stages them, and the
// spelling of every text the program shows or ships.
class TstShippedDocs : public QObject, protected DbFixture {
    Q_OBJECT

    QList<Shipped> m_shipped;

private slots:
    // Qt Test calls this slot before the other tests and runs none of them if it fails, so they
    // can count on a filled list.
    void initTestCase()
    {
        m_shipped = filesShipped();
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        // Each table becomes a single text with a line feed between rows. A phrase is found only
        // if it lies within one row.
        for (const QString& table : kCatalogues)
            m_shipped << Shipped{QStringLiteral("db/") + table, JoinedRows(QStringLiteral("SELECT * FROM ") + table).join(u'\n')};
        // The rows are already copied into m_shipped, so the database is not needed any more. The
        // program folder is set after the fixture is taken down, which leaves the stage folder as
        // the one in force while the tests run.
        tearDown();
        Helper::SetAppDir(QStringLiteral(TV_STAGE_DIR));
    }

    // Goes from the list to the files: each entry of doc.txt that has a path must lead to a real
    // document. everyDocumentIsListed goes the other way, and the two together keep the list and
    // the folder in step.
    void listPointsAtDocuments()
    {
        QString text;
        QVERIFY(TextFile::read(QStringLiteral(TV_STAGE_DIR "/docs/doc.txt"), text));
        QList<TreeLine> lines;
        QVERIFY(ParseIndentedLines(text, lines));
        int documents = 0;
        for (const TreeLine& line : lines) {
            const StandardDocLine d = DecodeStandardDocLine(line.text);
            // A line without a path is a folder heading and has to stand at the outermost level.
            // An indented entry that lost its path fails here instead of passing for a folder.
            if (!d.doc.HasPath()) {
                QCOMPARE(line.level, 0); // the folders
                continue;
            }
            ++documents;
            const QString file = ResolveProgramFile(d.doc.Path);
            QVERIFY2(!file.isEmpty(), qPrintable(d.doc.Path));
            // An OpenDocument file is a zip whose first entry names its type.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // A zip entry starts with a 30-byte header, followed by its name and then its data.
            // "mimetype" takes 8 bytes and the type 39, so 77 bytes are enough and 100 leave some
            // room. Name and type touch only if the entry is stored uncompressed and without an
            // extra field, so this checks for that as well.
            const QByteArray head = f.read(100);
            QVERIFY2(head.startsWith("PK") && head.contains("mimetypeapplication/vnd.oasis.opendocument.text"),
                     qPrintable(file));
            QVERIFY(f.size() > 1500);
        }
        // Without a count, a list that held nothing but folders would pass, because the checks
        // above run for entries with a path.
        QVERIFY(documents >= 12);
    }

    // Each .odt file lying directly in the staged docs folder has to be named in doc.txt. The
    // comparison is exact, so a file name that differs in a single capital counts as unlisted.
    void everyDocumentIsListed()
    {
        const QStringList files = QDir(QStringLiteral(TV_STAGE_DIR "/docs")).entryList({QStringLiteral("*.odt")});
        QString text;
        QVERIFY(TextFile::read(QStringLiteral(TV_STAGE_DIR "/docs/doc.txt"), text));
        // The list writes its paths with a backslash, so for a file a.odt the text looked for is
        // docs\a.odt.
        for (const QString& f : files)
            QVERIFY2(text.contains(QStringLiteral("docs\\") + f), qPrintable(f));
    }

    // The legal references a unit relies on, as the documents and help texts
    // ship: the provision that binds the head of the unit, the parts of the
    // conflict-of-interest statement that the procurement act requires, and
    // the wording the standards use.
    void legalReferences_data()
    {
        // Each row names a staged file, a phrase and whether the phrase must be there. Plain
        // literals streamed into a QString column are read by Qt Test as UTF-8, so this source has
        // to stay in that encoding for the Polish letters to match.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("present");
        const QString order = QStringLiteral("docs/01_zarzadzenie_wprowadzenie_kz.odt");
        const QString selfAssessment = QStringLiteral("docs/08_zarzadzenie_samoocena.odt");
        const QString risk = QStringLiteral("docs/03_procedura_zarzadzania_ryzykiem.odt");
        const QString conflict = QStringLiteral("docs/13_oswiadczenie_konflikt_interesow.odt");
        QTest::newRow("order: head of the unit") << order << "art. 68 i art. 69 ust. 1 pkt 3" << true;
        QTest::newRow("order: local government") << order << "art. 69 ust. 1 pkt 2" << true;
        // The search is for a plain substring, so forbidding "pkt 1" also forbids "pkt 10" or "pkt
        // 12" after the same words. The two rows above ask for "pkt 3" and "pkt 2", which do not
        // contain it.
        QTest::newRow("order: not the minister") << order << "art. 69 ust. 1 pkt 1" << false;
        QTest::newRow("self-assessment: head of the unit") << selfAssessment << "art. 69 ust. 1 pkt 3" << true;
        QTest::newRow("rules: group E with audit")
            << "docs/02_regulamin_kz.odt" << "samoocena, audyt wewnętrzny, uzyskanie zapewnienia" << true;
        QTest::newRow("risk: likelihood without a gap") << risk << "częściej niż raz na 2 lata" << true;
        QTest::newRow("risk: old upper band") << risk << "wystąpi co najmniej raz w roku" << false;
        QTest::newRow("conflict: living together") << conflict << "nie pozostaję we wspólnym pożyciu" << true;
        QTest::newRow("conflict: pay from another title")
            << conflict << "nie otrzymywałem(-am) od niej wynagrodzenia z innego tytułu" << true;
        QTest::newRow("conflict: the act")
            << conflict << "art. 56 ust. 2 i 3 ustawy z dnia 11 września 2019 r. – Prawo zamówień publicznych" << true;
        QTest::newRow("conflict: convictions in procurement")
            << conflict << "nie zostałem(-am) prawomocnie skazany(-a) za żadne z przestępstw, o których mowa w art. 56 ust. 3 "
                           "ustawy z dnia 11 września 2019 r. – Prawo zamówień publicznych"
            << true;
        QTest::newRow("conflict: under criminal liability in procurement")
            << conflict << "Oświadczenie składam pod rygorem odpowiedzialności karnej za złożenie fałszywego oświadczenia, "
                           "zgodnie z art. 56 ust. 4 ustawy z dnia 11 września 2019 r. – Prawo zamówień publicznych"
            << true;
        QTest::newRow("conflict: the liability struck out elsewhere")
            << conflict << "W innych sprawach punkt 5 i zdanie o odpowiedzialności karnej skreśla się." << true;
        QTest::newRow("order: standards' journal")
            << order << "Komunikacie nr 23 Ministra Finansów z dnia 16 grudnia 2009 r. (Dz. Urz. Min. Fin. Nr 15, poz. 84)"
            << true;
        QTest::newRow("statement: standards' journal")
            << "docs/10_oswiadczenie_o_stanie_kz.odt" << "(Dz. Urz. Min. Fin. Nr 15, poz. 84)" << true;
        QTest::newRow("anti-corruption: whistleblowers")
            << "docs/12_polityka_antykorupcyjna.odt" << "ustawy z dnia 14 czerwca 2024 r. o ochronie sygnalistów"
            << true;
        QTest::newRow("proceeding help") << "data/formhelp/post.help" << "Od typu jednostki zależą" << true;
        QTest::newRow("questionnaire help") << "data/formhelp/kws.help" << "Akceptowalny poziom ryzyka" << true;
        QTest::newRow("questionnaire help, old word") << "data/formhelp/kws.help" << "Akceptowany" << false;
        QTest::newRow("cell questionnaire help")
            << "data/formhelp/kwsJdm.help" << "(art. 69 ust. 1 pkt 3 ustawy o finansach publicznych)" << true;
    }
    void legalReferences()
    {
        QFETCH(QString, file);
        QFETCH(QString, phrase);
        QFETCH(bool, present);
        const QString text = shippedText(file);
        // An unreadable file gives an empty text, which would satisfy every row that expects a
        // phrase to be absent. More than 200 characters are asked for before the phrase is looked
        // at.
        QVERIFY2(text.size() > 200, qPrintable(file));
        // One comparison serves both kinds of row: it fails when a wanted phrase is missing and
        // when an unwanted one is found.
        QVERIFY2(text.contains(phrase) == present, qPrintable(phrase));
    }

    // The system's own texts as a Polish reader expects them: the typos
    // that stood in them must not come back, and the mended wording stands
    // where it belongs. "where" picks the texts by name; a phrase that must
    // stand has to be found in one of them.
    void spelling_data()
    {
        // Many mistakes come as a pair of rows: the wrong wording is forbidden, often in all
        // texts, and the right one is required in the file where it belongs. A row that only
        // forbids would still pass if the whole sentence were deleted, and the second row catches
        // that. In such a pair the right wording must not contain the wrong one.
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("present");
        // The pattern is searched for anywhere in the name, and a single dot fits any name that
        // has at least one character, so all gathered texts are picked.
        const QString all = QStringLiteral(".");
        QTest::newRow("delete question") << all << "Czy napewno" << false;
        QTest::newRow("delete question, mended")
            << "^src/core/DeletedWith.cpp$" << "Czy na pewno chcesz usunąć wybrany rekord?" << true;
        QTest::newRow("delete cell, mended")
            << "^src/registers/ufmKorLst.cpp$" << "Czy na pewno chcesz usunąć wybraną komórkę organizacyjną?" << true;
        QTest::newRow("required name") << all << "Imie i Nazwisko" << false;
        QTest::newRow("required name, mended")
            << "^src/registers/ufmPrcEdc.cpp$" << "Pole Imię i Nazwisko jest polem wymaganym." << true;
        QTest::newRow("data subjects") << all << "ktorych" << false;
        QTest::newRow("data subjects, mended")
            << "^src/main/NodeKinds.cpp$" << "Realizacja praw osób, których dane dotyczą" << true;
        QTest::newRow("blank before question mark") << all << "ankietę ?" << false;
        QTest::newRow("blank before question mark, report") << all << "raport ?" << false;
        QTest::newRow("add survey, mended")
            << "^src/main/ufrMainCommands.cpp$" << "Czy na pewno chcesz dodać ankietę?" << true;
        QTest::newRow("cell manager, double blank") << all << "Kierownik  komórki" << false;
        QTest::newRow("cell manager, mended") << "^src/main/NodeKinds.cpp$" << "Kierownik komórki organizacyjnej" << true;
        QTest::newRow("summary title, double blank") << all << "zbiorcze  z" << false;
        QTest::newRow("summary title, second double blank") << all << "zarządczej  w" << false;
        QTest::newRow("summary title, mended")
            << "^src/reporting/SelfAssessmentPrints.cpp$"
            << "Zestawienie zbiorcze z przeprowadzonej samooceny kontroli zarządczej w " << true;
        QTest::newRow("period twice") << all << "okres do" << false;
        // The mistake is the missing blank before the sign. The mended heading has "ROCZNY %",
        // which does not contain "ROCZNY%", so the two rows do not clash.
        QTest::newRow("annual figure") << all << "ROCZNY% " << false;
        QTest::newRow("annual figure, mended") << "^src/reporting/RaportPrnControl.cpp$" << "ŁĄCZNY ROCZNY % REALIZACJI"
                                               << true;
        QTest::newRow("goal or task") << all << "celu/ zadania" << false;
        QTest::newRow("goal or task, capitals") << all << "CELU/ ZADANIA" << false;
        QTest::newRow("goal or task, mended") << "^src/reporting/RaportPrnGoals.cpp$" << "z realizacji celu/zadania" << true;
        QTest::newRow("blank after bracket") << all << "( stanowisko" << false;
        QTest::newRow("blank after bracket, mended")
            << "^src/reporting/RaportPrnGoals.cpp$" << "(stanowisko, imię i nazwisko)" << true;
        QTest::newRow("procurement act, instrumental") << all << "ustawą Prawo zamówień" << false;
        QTest::newRow("procurement act, genitive") << all << "ustawy Prawo zamówień" << false;
        QTest::newRow("procurement act, mended")
            << "^htmldoc/cuw1ryzyko2.htm$" << "ustawy – Prawo zamówień publicznych" << true;
        QTest::newRow("procurement act, catalogue")
            << "^db/ANKIETY_SZABLONY$" << "ustawą – Prawo zamówień publicznych" << true;
        // The first letter is left out on purpose of the match: the comparison heeds capitals, and
        // "kceptowany poziom" is found in both "Akceptowany poziom" and "akceptowany poziom".
        QTest::newRow("accepted level") << all << "kceptowany poziom" << false;
        QTest::newRow("acceptable level") << "^htmldoc/cuw_tab4.htm$" << "Akceptowalny poziom ryzyka" << true;
        // Limited to names that begin with src/, manual/ or data/. The word may still stand in the
        // pages, documents, guide and catalogues, where this row does not look.
        QTest::newRow("done caption") << "^(src|manual|data)/" << "Zrobione" << false;
        QTest::newRow("done in help") << all << "jako zrobione" << false;
        // In a C++ source the quotes are those of the literal itself, so the caption has to be the
        // entire string; "Zrealizowane zadania" would not satisfy the row.
        QTest::newRow("done caption, mended") << "^src/registers/ufmOrzKmnEdc.cpp$" << "\"Zrealizowane\"" << true;
        // Responses to risk in management control in the standards' words;
        // the data-protection papers keep their own and say how they map.
        const QString control = QStringLiteral("^(?!htmldoc/odo_)");
        // The lookahead lets a name through unless it begins with "htmldoc/odo_":
        // "htmldoc/cuw_tab3.htm" is searched and "htmldoc/odo_tab3.htm" is not. The row further
        // down for odo_tab3.htm can thus require "akceptacja" while the rows using this pattern
        // forbid related words.
        QTest::newRow("response: avoiding") << control << "unikanie" << false;
        QTest::newRow("response: accepting") << control << "akceptacja, " << false;
        QTest::newRow("response: acceptance of a risk") << control << "akceptacji ryzyka" << false;
        QTest::newRow("response: limiting") << control << "&ndash; ograniczanie" << false;
        QTest::newRow("response: the standards' words")
            << "^htmldoc/cuw_tab3.htm$" << "tolerowanie, przeniesienie, wycofanie się, działanie" << true;
        QTest::newRow("response: corruption risks") << "^htmldoc/zrk_tab3.htm$" << "tolerowanie, przeniesienie" << true;
        QTest::newRow("response: data protection maps its words")
            << "^htmldoc/odo_tab3.htm$" << "akceptacja – tolerowanie, dalsze ograniczanie – działanie" << true;
        // The survey summaries' column keeps its caption "Trudno powiedzieć";
        // the answer itself is "Trudno ocenić" wherever it is given.
        QTest::newRow("third answer, anti-corruption surveys") << "^htmldoc/ak_" << "Trudno powiedzieć" << false;
        // The manual is searched as HTML source, so the bold tags are part of the phrase. Adding
        // or moving a tag in that sentence of the manual means changing this row and the mended
        // one below.
        QTest::newRow("third answer, manual") << "^manual/" << "Nie</b> albo <b>Trudno powiedzieć" << false;
        QTest::newRow("third answer, manual's summaries") << "^manual/" << "„Nie” i „Trudno powiedzieć”" << false;
        QTest::newRow("third answer, mended") << "^manual/" << "<b>Nie</b> albo <b>Trudno ocenić</b>" << true;
        // The source of the manual must not carry a number of its own, or it would grow stale with
        // the next release. The number that the build puts in is checked on the finished page.
        QTest::newRow("manual, fixed version") << "^manual/" << "wersja 3." << false;
        // The old caption may stand in this one explaining sentence. The rows above forbid it only
        // together with the words before it, "Nie</b> albo <b>" and "„Nie” i", so they do not
        // touch this sentence.
        QTest::newRow("third answer, said once in the manual")
            << "^manual/" << "„Trudno powiedzieć”, a ankiety i wydruki nazywają ją „Trudno ocenić” – to ta sama odpowiedź"
            << true;
        QTest::newRow("standards' journal, short") << all << "Dz. Urz. MF" << false;
        QTest::newRow("proceeding help, line 3")
            << "^data/formhelp/post.help$" << "Od administracji i wersji zależy wzór planu działalności" << true;
        QTest::newRow("proceeding help, old line 3") << all << "Administracja i wersja wybierają" << false;
        // The guide writes its quotation marks as entities, and entities are not decoded outside
        // .odt files, so the phrase has to spell them as the page does. The manual's rows use the
        // characters themselves.
        QTest::newRow("goals guide, done box")
            << "^guide/" << "zaznacza się przy nim pole &bdquo;Zrealizowane&rdquo;" << true;
        QTest::newRow("goals guide, done") << all << "jako zrobiony" << false;
        QTest::newRow("impartiality statement") << all << "o bezstronności" << false;
        QTest::newRow("education information system") << all << "systemem informacji oświatowej" << false;
        QTest::newRow("going through the motions") << "^db/RYZYKA_PRZYKLADOWE$" << "Pozorne przeprowadzenie" << false;
        // The job documents' duties: one blank between words, each duty in
        // small letters as the list reads.
        QTest::newRow("job documents, double blanks")
            << "^src/registers/CHtmlDoc" << "przepisów  " << false;
        QTest::newRow("job documents, double blanks after a word")
            << "^src/registers/CHtmlDoc" << "oraz  " << false;
        // The leading quote ties the match to the start of a literal. The capital is refused
        // there, while the same words later in a sentence are left alone.
        QTest::newRow("job documents, capital duty") << all << "\"Organizowanie i nadzorowanie" << false;
        QTest::newRow("job documents, duty") << "^src/registers/CHtmlDocOpisStanowiskaPracy.cpp$"
                                             << "\"organizowanie i nadzorowanie pracy podległych pracowników\"" << true;
        // The orders on the self-assessment.
        QTest::newRow("order: the rules in capitals") << "^src/reporting/OrderWording.cpp$" << "Regulaminu" << false;
        QTest::newRow("order: the order in capitals") << "^src/reporting/OrderWording.cpp$" << "Wykonanie Zarządzenia" << false;
        QTest::newRow("order: to the secretary") << all << "przekazują do Sekretarza" << false;
        QTest::newRow("order: later changes without a comma") << all << "1240 z późn. zm." << false;
        // The anti-corruption surveys speak to the respondent as their
        // questions do, and the manager's does not promise anonymity.
        QTest::newRow("survey: masculine past") << "^htmldoc/ak_" << "uczestniczyłeś" << false;
        // The bracket takes one of the two digits, which picks the pages beginning with ak_tab2
        // and ak_tab4. Other ak_ pages may use the familiar form. Capitals count, so "Cię" does
        // not trip over the same letters inside a longer word.
        QTest::newRow("survey: familiar you") << "^htmldoc/ak_tab[24]" << "Cię" << false;
        QTest::newRow("survey: familiar your") << "^htmldoc/ak_tab[24]" << "Twoje" << false;
        QTest::newRow("survey: familiar imperative") << "^htmldoc/ak_tab[24]" << "Wpisz " << false;
        QTest::newRow("survey: familiar can") << "^htmldoc/ak_tab[24]" << "możesz" << false;
        QTest::newRow("survey: both genders") << "^htmldoc/ak_tab4.htm$" << "czy uczestniczył(a) Pan(i) w szkoleniach"
                                              << true;
        QTest::newRow("manager's survey: anonymous") << "^htmldoc/ak_tab2.htm$" << "Ankieta jest anonimowa" << false;
        // The required sentence ends in "nie jest anonimowa", which does not contain "Ankieta jest
        // anonimowa", so it can stand on the same page where the row above forbids the promise.
        QTest::newRow("manager's survey: one manager")
            << "^htmldoc/ak_tab2.htm$" << "Komórka organizacyjna ma jednego kierownika, dlatego ankieta kierownika nie jest "
                                          "anonimowa"
            << true;
        QTest::newRow("question list: before the first survey")
            << "^htmldoc/ak_tab1.htm$" << "Przed zapisaniem pierwszej ankiety można je przeredagować" << true;
        QTest::newRow("question list: the worrying answer")
            << "^htmldoc/ak_tab1.htm$" << "W pytaniach wzorcowych 1, 5 i 6 niepokojącą odpowiedzią jest „Tak”" << true;
        QTest::newRow("manual: the worrying answer")
            << "^manual/" << "W pytaniach wzorcowych 1, 5 i 6 (czy w jednostce występuje korupcja" << true;
        // Anonymous surveys name no one.
        QTest::newRow("survey page: anonymous") << "^src/reporting/ufmAprEdc.cpp$"
                                                << "(pozostaw puste, jeżeli ankiety pracowników są anonimowe)" << true;
        QTest::newRow("manual: anonymous surveys") << "^manual/" << "pole pracownika pozostaw puste" << true;
        // Shares of events counted against a source outside the register.
        const QString goals = QStringLiteral("^db/CELE_SZABLONY$");
        // The comma right after "odnotowano" is what marks the old wording. The mended measure
        // goes on with "odnotowano w rejestrze zdarzeń, wyjaśniono", so the next row can require
        // it without breaking this one.
        QTest::newRow("measure: pupils' safety, own register")
            << goals << "bezpieczeństwo wychowanków, które odnotowano, wyjaśniono" << false;
        // The outside source describes the events the share is counted
        // against, not the pupils, facilities or participants.
        QTest::newRow("measure: pupils' safety, outside source")
            << goals << "wychowanków, które odnotowano w rejestrze zdarzeń, wyjaśniono i o których poinformowano rodziców, "
                        "wśród wszystkich takich zdarzeń znanych ze zgłoszeń rodziców, z wezwań zespołu ratownictwa "
                        "medycznego lub policji albo z rejestru udzielonej pierwszej pomocy (%)" << true;
        QTest::newRow("measure: pupils' safety, its register compared")
            << goals << "Rejestr zdarzeń porównywany ze zgłoszeniami rodziców, z rejestrem udzielonej pierwszej pomocy i z "
                        "wezwaniami zespołu ratownictwa medycznego i policji" << true;
        QTest::newRow("measure: the emergency service") << goals << "pogotowia ratunkowego" << false;
        QTest::newRow("measure: source read as the pupils'") << goals << "wychowanków znanych" << false;
        QTest::newRow("measure: source read as the facilities'") << goals << "obiektach znanych" << false;
        // Close to wording that is wanted: two rows here require "zdarzeń znanych", and that does
        // not contain "wydarzeń znanych". Shortening this phrase to "darzeń znanych" would make
        // the rows contradict each other.
        QTest::newRow("measure: source read as the events'") << goals << "wydarzeń znanych" << false;
        QTest::newRow("measure: facilities, own register")
            << goals << "Odsetek wypadków i zdarzeń niebezpiecznych na obiektach, które wpisano" << false;
        QTest::newRow("measure: facilities, outside source")
            << goals << "wśród wszystkich wypadków znanych z wezwań zespołu ratownictwa medycznego" << true;
        QTest::newRow("measure: events, own report")
            << goals << "bezpieczeństwu uczestników, które opisano w sprawozdaniu" << false;
        QTest::newRow("measure: events, outside source")
            << goals << "wśród wszystkich takich zdarzeń znanych z dokumentacji zabezpieczenia medycznego" << true;
        QTest::newRow("measure: any medical help") << goals << "potrzebna była pomoc medyczna" << false;
        QTest::newRow("measure: emergency team")
            << goals << "Liczba wypadków uczestników wydarzeń, do których wezwano zespół ratownictwa medycznego" << true;
        QTest::newRow("kindergartens: attendance") << goals << "Średnia frekwencja dzieci i uczniów na zajęciach (%)" << true;
        QTest::newRow("kindergartens: assistance")
            << goals << "Odsetek dzieci i uczniów z opinią lub orzeczeniem" << true;
        QTest::newRow("kindergartens: pupils only") << goals << "Odsetek uczniów z opinią" << false;
        // The protection of minors wherever children are served.
        QTest::newRow("sample risk: minors in every type")
            << "^db/RYZYKA_PRZYKLADOWE$" << "] Niewdrożenie standardów ochrony małoletnich" << false;
        // The pieces are adjacent literals and form one phrase, which must stand in the catalogue
        // without a break. Each piece but the last ends in a blank, because nothing is added where
        // they join.
        QTest::newRow("sample risk: the act's registers")
            << "^db/RYZYKA_PRZYKLADOWE$" << "czy ich dane nie są zamieszczone w Rejestrze z dostępem ograniczonym ani w "
                                            "Rejestrze osób, w stosunku do których Państwowa Komisja do spraw "
                                            "przeciwdziałania wykorzystaniu seksualnemu małoletnich poniżej lat 15 wydała "
                                            "postanowienie o wpisie w Rejestrze, i bez informacji z Krajowego Rejestru "
                                            "Karnego przedstawionej przez te osoby" << true;
        QTest::newRow("the public register as a check of its own") << all << "rejestrze publicznym" << false;
        QTest::newRow("manual: the act's registers")
            << "^manual/" << "w Rejestrze osób, w stosunku do których Państwowa Komisja do spraw przeciwdziałania "
                             "wykorzystaniu seksualnemu małoletnich poniżej lat 15 wydała postanowienie o wpisie w Rejestrze"
            << true;
        // Survey questions the person asked can answer.
        const QString surveys = QStringLiteral("^db/ANKIETY_SZABLONY$");
        QTest::newRow("survey: assets in the inventory") << surveys << "uczestniczą w inwentaryzacji" << false;
        QTest::newRow("survey: assets, mended") << surveys << "są objęte ewidencją i inwentaryzacją?" << true;
        // The phrase stops at "czy": it holds the condition in front of the question, and the
        // question after it may be reworded freely. The other rows that begin with "Jeżeli" work
        // the same way.
        QTest::newRow("survey: revenues where they are one's task")
            << surveys << "Jeżeli do Pana/Pani zadań należy ustalanie lub pobieranie dochodów jednostki, czy" << true;
        QTest::newRow("survey: public finance act where it is one's task")
            << surveys << "Jeżeli Pana/Pani zadania dotyczą gospodarki finansowej jednostki, czy" << true;
        QTest::newRow("survey: settlement with the Fund where it is one's task")
            << surveys << "Jeżeli do Pana/Pani zadań należy rozliczanie świadczeń udzielonych w ramach umowy z "
                          "Narodowym Funduszem Zdrowia, czy" << true;
        QTest::newRow("survey: reporting to the Fund where it is one's task")
            << surveys << "Jeżeli wprowadza Pan/Pani dane do systemów sprawozdawczych Narodowego Funduszu Zdrowia, czy"
            << true;
        QTest::newRow("survey: the local government's executive")
            << surveys << "Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta), staroście albo marszałkowi województwa"
            << true;
        QTest::newRow("survey: the executive named otherwise") << surveys << "przewodniczącemu zarządu" << false;
        QTest::newRow("survey: the executive named otherwise, too") << surveys << "Pan/Pani organowi wykonawczemu" << false;
        QTest::newRow("survey: costs covered by revenues as the law makes them")
            << surveys << "pokrywane z przychodów zakładu" << false;
        QTest::newRow("survey: grants where they are one's task")
            << surveys << "Jeżeli na Pana/Pani zadania przeznaczono środki z dotacji celowych lub grantów, czy" << true;
        QTest::newRow("survey: costs and grants at once")
            << surveys << "a dotacje z budżetu jednostki samorządu terytorialnego wykorzystywane" << false;
        QTest::newRow("survey: grants on their own")
            << surveys << "Jeżeli zakład otrzymuje dotacje z budżetu jednostki samorządu terytorialnego, czy" << true;
        // Smaller texts.
        QTest::newRow("goals guide: a result of 100 for nothing measured")
            << all << "a stopień realizacji &ndash; 100" << false;
        QTest::newRow("goals guide: an empty result")
            << "^guide/" << "a stopień realizacji pozostawia się pusty" << true;
        QTest::newRow("control report: a conditional \"Tak\" counts as met")
            << "^src/reporting/ChecklistWording.cpp$" << "z uwagą „nie dotyczy”, liczy się jako spełnione." << true;
        QTest::newRow("data protection officer, abbreviation") << all << "Obowiązki IDO" << false;
        QTest::newRow("data protection officer")
            << "^htmldoc/pku_tab2.htm$" << "Obowiązki inspektora ochrony danych (IOD) w trakcie kontroli" << true;
        QTest::newRow("plan report subtitle") << "^htmldoc/" << "realizacji celu, zadania ujętych" << false;
        QTest::newRow("plan report subtitle, mended")
            << "^htmldoc/rpd_tab1.htm$" << "realizacji celów i zadań ujętych w planie działalności" << true;
        QTest::newRow("inventory: ties its results") << all << "powiązuje" << false;
        QTest::newRow("inventory: ties its results, mended") << "^htmldoc/inw_tab2.htm$" << "wiąże jej wyniki" << true;
        // Matching knows nothing of Polish endings or of capitals, so each form of the term that
        // must not return needs a row of its own: "grup standardów" is not found in "Grupa
        // standardów" or in "grupę standardów".
        QTest::newRow("one term for the areas: group") << all << "Grupa standardów" << false;
        QTest::newRow("one term for the areas: groups") << all << "grup standardów" << false;
        QTest::newRow("one term for the areas: a group") << all << "grupę standardów" << false;
        QTest::newRow("one term for the areas: report column")
            << "^src/reporting/ufmO2PLst.cpp$" << "\"Obszar kontroli\"" << true;
        // The anchors at both ends keep the two help files apart. This pattern does not fit
        // kwsJdm.help, which has a row of its own below with a different sentence.
        QTest::newRow("acceptable level: where equality falls")
            << "^data/formhelp/kws.help$" << "a ryzyka na poziomie równym granicy lub niższym można tolerować" << true;
        QTest::newRow("cell acceptable level: where equality falls")
            << "^data/formhelp/kwsJdm.help$" << "ryzyko na poziomie równym mu lub niższym można tolerować" << true;
        // The anti-corruption report reads per question.
        QTest::newRow("anti-corruption report: one share over all questions")
            << "^htmldoc/ak_tab7.htm$" << "W całej jednostce odpowiedź „Tak” stanowiła" << false;
        QTest::newRow("anti-corruption report: per question first")
            << "^htmldoc/ak_tab7.htm$" << "3.1. Wyniki według pytań" << true;
        QTest::newRow("manual: not applicable in the remarks")
            << "^manual/" << "W uwagach przy takim pytaniu wpisz „nie dotyczy”" << true;
        QTest::newRow("manual: why surveys differ from checklists")
            << "^manual/" << "Dlaczego w ankietach inaczej niż w listach kontrolnych." << true;
        // The worrying answer of the anti-corruption report depends on the
        // question.
        QTest::newRow("anti-corruption report: the worrying answer")
            << "^htmldoc/ak_tab7.htm$" << "Odpowiedź niepokojąca zależy od pytania" << true;
        QTest::newRow("anti-corruption report: the unfavourable answer")
            << "^htmldoc/ak_tab7.htm$" << "odpowiedzią niekorzystną jest „Tak” w pytaniach 1, 5 i 6, a „Nie” w pytaniach "
                                          "2 i 3" << true;
        QTest::newRow("anti-corruption: not the same in every question") << all << "nie w każdym pytaniu jest ta sama"
                                                                         << false;
        // The help says "obszar", as everything else does.
        QTest::newRow("help: the area B") << "^data/formhelp/" << "z grupy B" << false;
        QTest::newRow("help: the area B, mended") << "^data/formhelp/kws.help$" << "z obszaru B" << true;
        // The program's own messages.
        QTest::newRow("schedule: management control") << all << "ząrządczej" << false;
        QTest::newRow("goals: undetermined priority") << all << "Nieokreslony" << false;
        QTest::newRow("updater: error") << all << "Bład" << false;
        QTest::newRow("updater: script") << all << "skrytpu" << false;
        QTest::newRow("job documents: hovering") << all << "najeżdzając" << false;
        QTest::newRow("surveys: number of surveys") << all << "ilość wypełnionych ankiet" << false;
        QTest::newRow("surveys: number of surveys, on the page") << all << "Ilość łączna" << false;
        QTest::newRow("surveys: number of surveys, mended")
            << "^src/reporting/SelfAssessmentPrints.cpp$" << "Łączna liczba wypełnionych ankiet: " << true;
        QTest::newRow("survey prints: double blanks") << "^src/reporting/SelfAssessmentPrints.cpp$" << "Ankieta  samooceny"
                                                      << false;
        // The two blanks are the mistake, so an editor that squeezes blanks would turn this row
        // into a ban on the right wording. The same goes for the other rows on double blanks.
        QTest::newRow("survey prints: double blanks in the band")
            << "^src/reporting/SelfAssessmentPrints.cpp$" << "%  odpowiedzi" << false;
        QTest::newRow("education lists: children beside the pupils")
            << "^db/LISTY_KONTROLNE_POZYCJE$" << "o rozwoju, postępach w nauce i zachowaniu dzieci i uczniów?" << true;
    }
    // Picks the texts by name, notes which of them hold the phrase, and then judges by that list.
    // A wanted phrase has to be in at least one picked text, not in all of them; an unwanted one
    // may be in none.
    void spelling()
    {
        QFETCH(QString, where);
        QFETCH(QString, phrase);
        QFETCH(bool, present);
        const QRegularExpression pick(where);
        // An invalid pattern matches nothing, and reporting it here tells a mistyped pattern from
        // one that fits no file.
        QVERIFY(pick.isValid());
        QStringList searched, found;
        for (const Shipped& s : m_shipped) {
            if (!pick.match(s.name).hasMatch())
                continue;
            searched << s.name;
            // Exact and case-sensitive, blanks and line breaks included. A sentence that is
            // wrapped over two lines in a page is not found by a phrase with a single blank at
            // that spot.
            if (s.text.contains(phrase))
                found << s.name;
        }
        // If a file is renamed, its pattern picks nothing, and a row that forbids a phrase would
        // pass without having looked at any text. That counts as a failure instead.
        QVERIFY2(!searched.isEmpty(), qPrintable(where));
        if (present)
            QVERIFY2(!found.isEmpty(), qPrintable(phrase));
        else
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
    }

    // The numbers under a table's headings name its columns 1, 2, 3 ...
    // as the instructions refer to them; a column of buttons has none.
    void columnNumbersRunFromOne()
    {
        // The shortest match keeps two such rows from being read as one. The dot does not cross a
        // line break, so a number row is recognised when it stands on a single line of the page,
        // with exactly this class attribute.
        static const QRegularExpression rowRe(QStringLiteral("<tr class=\"colnum\">(.*?)</tr>"));
        // Takes cells that hold plain text. A cell with further tags inside does not match and
        // adds no number.
        static const QRegularExpression cellRe(QStringLiteral("<td[^>]*>([^<]*)</td>"));
        int rows = 0;
        for (const Shipped& s : m_shipped) {
            if (!s.name.startsWith(QLatin1String("htmldoc/")))
                continue;
            for (auto r = rowRe.globalMatch(s.text); r.hasNext();) {
                ++rows;
                QStringList numbers, expected;
                // The start of this inner loop runs once for each row, and its r.next() is what
                // moves the outer loop on. The outer loop has no step of its own, so without this
                // call it would not end.
                for (auto c = cellRe.globalMatch(r.next().captured(1)); c.hasNext();) {
                    const QString number = c.next().captured(1).trimmed();
                    // A blank cell is a column without a number and is left out of the count. It
                    // has to be truly blank: "&nbsp;" is not decoded here and would be taken for a
                    // wrong number.
                    if (!number.isEmpty())
                        numbers << number;
                }
                // As many numbers are expected as were found. Cells "1", "2", blank, "3" give 1 2
                // 3 on both sides and pass; "1", "3" is compared with 1 2 and fails, as does a
                // number that is repeated or out of order.
                for (int i = 1; i <= numbers.size(); ++i)
                    expected << QString::number(i);
                QVERIFY2(numbers == expected, qPrintable(s.name + QStringLiteral(": ") + numbers.join(u' ')));
            }
        }
        // If the class name or the layout of the rows changed, the loops would find nothing to
        // compare. At least one number row has to be met for the test to mean anything.
        QVERIFY(rows > 0);
    }

    // The manual says which version it describes: the program's own, put
    // in when the build makes it.
    void manualNamesTheProgramVersion()
    {
        QString text;
        QVERIFY(TextFile::read(QStringLiteral(TV_MANUAL_HTML), text));
        // The "<" has to follow the version at once, so a longer number does not pass for a
        // shorter one: for a version 1.2, the heading "wersja 1.20" would match without it. On
        // failure the first 400 characters of the page are shown.
        QVERIFY2(text.contains(QStringLiteral("Podręcznik użytkownika – wersja ") + Product::Version + QStringLiteral("<")),
                 qPrintable(text.left(400)));
        // The marker must be gone from the whole page, not just from the heading checked above,
        // where the right version could stand beside a marker left further down.
        QVERIFY(!text.contains(QLatin1Char('@') + QStringLiteral("PRODUCT_VERSION")));
    }

    void manualIsAPdf()
    {
        QFile f(QStringLiteral(TV_STAGE_DIR "/Pomoc.pdf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A PDF begins with these five characters. A page saved under the PDF's name, or an empty
        // file, fails here.
        QVERIFY(f.read(5) == "%PDF-");
        // The signature alone would let a nearly empty document through, so the file also has to
        // be larger than 20000 bytes.
        QVERIFY(f.size() > 20000);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included after the
// class, as the last line does.
TV_TEST_MAIN(TstShippedDocs)
#include "tst_shippeddocs.moc"
