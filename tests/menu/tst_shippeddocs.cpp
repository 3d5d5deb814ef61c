#include "DokumentyFrameUnit.h"
#include "TestMain.h"
#include "text/TextFile.h"
#include "uHelper.h"

#include <QDir>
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
    const QString path = QStringLiteral(TV_STAGE_DIR "/") + relative;
    if (!relative.endsWith(QLatin1String(".odt"))) {
        QString text;
        return TextFile::read(path, text) ? text : QString();
    }
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!zip)
        return QString();
    QByteArray xml;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(zip, "content.xml", 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        if (zip_file_t* f = zip_fopen(zip, "content.xml", 0)) {
            xml.resize(qsizetype(st.size));
            if (zip_fread(f, xml.data(), st.size) != zip_int64_t(st.size))
                xml.clear();
            zip_fclose(f);
        }
    }
    zip_discard(zip);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = QString::fromUtf8(xml).remove(tag);
    text.replace(QLatin1String("&apos;"), QLatin1String("'")).replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
    return text.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

} // namespace

// The standard documents and the manual as the build stages them.
class TstShippedDocs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Helper::SetAppDir(QStringLiteral(TV_STAGE_DIR)); }

    void listPointsAtDocuments()
    {
        QString text;
        QVERIFY(TextFile::read(QStringLiteral(TV_STAGE_DIR "/docs/doc.txt"), text));
        QList<TreeLine> lines;
        QVERIFY(ParseIndentedLines(text, lines));
        int documents = 0;
        for (const TreeLine& line : lines) {
            const StandardDocLine d = DecodeStandardDocLine(line.text);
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
            const QByteArray head = f.read(100);
            QVERIFY2(head.startsWith("PK") && head.contains("mimetypeapplication/vnd.oasis.opendocument.text"),
                     qPrintable(file));
            QVERIFY(f.size() > 1500);
        }
        QVERIFY(documents >= 12);
    }

    void everyDocumentIsListed()
    {
        const QStringList files = QDir(QStringLiteral(TV_STAGE_DIR "/docs")).entryList({QStringLiteral("*.odt")});
        QString text;
        QVERIFY(TextFile::read(QStringLiteral(TV_STAGE_DIR "/docs/doc.txt"), text));
        for (const QString& f : files)
            QVERIFY2(text.contains(QStringLiteral("docs\\") + f), qPrintable(f));
    }

    // The legal references a unit relies on, as the documents and help texts
    // ship: the provision that binds the head of the unit, the parts of the
    // conflict-of-interest statement that the procurement act requires, and
    // the wording the standards use.
    void legalReferences_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("present");
        const QString order = QStringLiteral("docs/01_zarzadzenie_wprowadzenie_kz.odt");
        const QString selfAssessment = QStringLiteral("docs/08_zarzadzenie_samoocena.odt");
        const QString risk = QStringLiteral("docs/03_procedura_zarzadzania_ryzykiem.odt");
        const QString conflict = QStringLiteral("docs/13_oswiadczenie_konflikt_interesow.odt");
        QTest::newRow("order: head of the unit") << order << "art. 68 i art. 69 ust. 1 pkt 3" << true;
        QTest::newRow("order: local government") << order << "art. 69 ust. 1 pkt 2" << true;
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
            << conflict << "art. 56 ust. 2 ustawy z dnia 11 września 2019 r. – Prawo zamówień publicznych" << true;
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
        QVERIFY2(text.size() > 200, qPrintable(file));
        QVERIFY2(text.contains(phrase) == present, qPrintable(phrase));
    }

    void manualIsAPdf()
    {
        QFile f(QStringLiteral(TV_STAGE_DIR "/Pomoc.pdf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        QVERIFY(f.size() > 20000);
    }
};

TV_TEST_MAIN(TstShippedDocs)
#include "tst_shippeddocs.moc"
