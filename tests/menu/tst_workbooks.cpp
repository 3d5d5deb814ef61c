// Workbook readers of the Excel imports: .xlsx written here from XML text,
// files that are not workbooks refused, and one small workbook committed in
// both formats (fixtures/dane.xlsx written with libxlsxwriter, fixtures/dane.xls
// the same workbook saved by LibreOffice Calc as Excel 97-2003). Hostile
// files are built here too: each is read in a child process that reports its
// outcome and how far its peak memory grew.
#include "Converters.h"
#include "ImportWorkbook.h"
#include "WorkbookReader.h"
#include "WorkbookTable.h"
#include "XlsxReader.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

using Excel::SheetData;

namespace {

using Parts = QList<QPair<QString, QByteArray>>;

// Writes the parts in list order, so the tests decide what the package holds, down to missing or
// malformed parts. Only the zip layer is sure to be valid.
bool WriteZip(const QString& path, const Parts& parts)
{
    int code = 0;
    // ZIP_TRUNCATE starts from an empty archive even if the file exists. Tests with several data
    // rows reuse one file name and would otherwise meet the parts of the row before.
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        return false;
    for (const auto& part : parts) {
        // The buffers outlive zip_close: the parts list is owned by the caller.
        zip_source_t* src = zip_source_buffer(zip, part.second.constData(), part.second.size(), 0);
        if (!src || zip_file_add(zip, part.first.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
            // The source still belongs to this function when adding it failed; zip_discard then
            // drops the archive without writing anything.
            zip_source_free(src);
            zip_discard(zip);
            return false;
        }
    }
    // libzip reads the sources and writes the file here, so a full disk or an unwritable folder is
    // reported by this call and not by the ones above.
    return zip_close(zip) == 0;
}

// The package's entry point: it names xl/workbook.xml relative to the package root, which is where
// Workbook() stores that part. The two must change together.
const char* const RootRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)";

// Styles: 0 general, 1 built-in date 14, 2 custom date with time, 3 custom
// number "0.00", 4 custom with a quoted "d" (a number), 5 custom date with
// a locale section.
const char* const Styles =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="4">
<numFmt numFmtId="164" formatCode="yyyy\-mm\-dd\ hh:mm"/>
<numFmt numFmtId="165" formatCode="0.00"/>
<numFmt numFmtId="166" formatCode="0&quot; dni&quot;"/>
<numFmt numFmtId="167" formatCode="[$-415]d\ mmmm\ yyyy"/>
</numFmts>
<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
<cellXfs count="6">
<xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/><xf numFmtId="167"/>
</cellXfs>
</styleSheet>)";

// The rows go in as given, unescaped and unchecked, so a test can pass malformed coordinates. No
// dimension element is written; hostileSheets() puts one before sheetData when it needs it.
QByteArray SheetXml(const QByteArray& rows)
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)") +
           rows + QByteArray("</sheetData></worksheet>");
}

// A string's place in the list is the number that a t="s" cell refers to. Escaping turns "Łódź &
// Co" into valid XML, and xml:space keeps blanks at either end.
QByteArray SharedXml(const QStringList& strings)
{
    QByteArray xml(R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)");
    for (const auto& s : strings)
        xml += "<si><t xml:space=\"preserve\">" + s.toHtmlEscaped().toUtf8() + "</t></si>";
    return xml + "</sst>";
}

// A workbook of named sheets (name -> sheetData rows). The rel ids are given
// in reverse so that the reader must follow them rather than the order.
Parts Workbook(const QList<QPair<QString, QByteArray>>& sheets, const QStringList& shared, bool date1904 = false)
{
    QByteArray wb(R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)");
    // Left out for the usual 1900 dates, so the other tests also check that a missing workbookPr
    // means the 1900 system.
    if (date1904)
        wb += "<workbookPr date1904=\"1\"/>";
    wb += "<sheets>";
    // The two targets are written differently on purpose of coverage: sharedStrings.xml is
    // relative to the xl folder, /xl/styles.xml starts at the package root. Both have to resolve
    // to parts under xl/.
    QByteArray rels(R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rIdS" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
<Relationship Id="rIdY" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="/xl/styles.xml"/>)");
    Parts parts;
    const int n = sheets.size();
    for (int i = 0; i < n; ++i) {
        // With two sheets the first gets rId2 and sheet2.xml, the second rId1 and sheet1.xml, so
        // going by file number would swap them. A single sheet is sheet1.xml, a name
        // hugeSheetPart() depends on.
        const QByteArray id = "rId" + QByteArray::number(n - i);
        const QByteArray file = "worksheets/sheet" + QByteArray::number(n - i) + ".xml";
        wb += "<sheet name=\"" + sheets[i].first.toHtmlEscaped().toUtf8() + "\" sheetId=\"" +
              QByteArray::number(i + 1) + "\" r:id=\"" + id + "\"/>";
        rels += "<Relationship Id=\"" + id +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"" +
                file + "\"/>";
        // The part name carries the xl/ folder, while the relationship target above leaves it out
        // because it is relative to xl/workbook.xml.
        parts << qMakePair(QStringLiteral("xl/") + QString::fromUtf8(file), SheetXml(sheets[i].second));
    }
    wb += "</sheets></workbook>";
    rels += "</Relationships>";
    // Styles and shared strings are written even if no cell uses them. Tests about missing parts
    // leave them out while copying this list.
    parts << qMakePair(QStringLiteral("_rels/.rels"), QByteArray(RootRels))
          << qMakePair(QStringLiteral("xl/workbook.xml"), wb)
          << qMakePair(QStringLiteral("xl/_rels/workbook.xml.rels"), rels)
          << qMakePair(QStringLiteral("xl/styles.xml"), QByteArray(Styles))
          << qMakePair(QStringLiteral("xl/sharedStrings.xml"), SharedXml(shared));
    return parts;
}

// The outcome of reading one sheet in a child process.
struct Outcome {
    bool finished = false; // the child ended normally and reported
    bool opened = false;
    bool read = false;
    // The counts stay at zero when the child did not report, just as for a refused sheet, so
    // finished has to be checked before they mean anything.
    int rows = 0;
    int columns = 0;
    long growthKb = 0;     // peak resident memory growth while reading
    QString message;
};

// Opens a workbook and reads a sheet in a forked child, so that a crash or an
// exhausted memory shows as a failed outcome, not a dead test, and the
// child's peak memory is this read's alone.
Outcome ReadInChild(const QString& path, const QString& sheet)
{
    // The child opens, reads and measures, then sends its findings through a pipe as text; the
    // parent collects them and fills in the outcome. Any failure along the way returns with
    // finished still false.
    Outcome result;
    int fds[2];
    if (pipe(fds) != 0)
        return result;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // ru_maxrss is a high-water mark. Taken before and after the read, the difference tells
        // how far reading pushed the peak above what the child started with; Linux counts it in
        // kilobytes.
        rusage before {};
        getrusage(RUSAGE_SELF, &before);
        QString error;
        QByteArray report;
        auto book = Excel::OpenWorkbook(path, &error);
        Excel::SheetData data;
        // When the workbook does not open, readSheet is skipped and error keeps the message from
        // opening.
        const bool read = book && book->readSheet(sheet, &data, &error);
        rusage after {};
        getrusage(RUSAGE_SELF, &after);
        // Five numbers, one to a line, then the message. The message comes last because it may
        // contain line breaks itself. Row and column counts are sent even after a failed read, so
        // the tests can see that nothing was left in data.
        report = QByteArray::number(book ? 1 : 0) + '\n' + QByteArray::number(read ? 1 : 0) + '\n' +
                 QByteArray::number(data.rows.size()) + '\n' + QByteArray::number(data.columns.size()) + '\n' +
                 QByteArray::number(after.ru_maxrss - before.ru_maxrss) + '\n' + error.toUtf8();
        // write may take fewer bytes than offered, so the loop goes on from where it stopped.
        for (qsizetype done = 0; done < report.size();) {
            const ssize_t n = write(fds[1], report.constData() + done, size_t(report.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        // _exit skips exit handlers and the flushing of stdio buffers. The child has copies of the
        // parent's buffers, and a plain exit could print the test output a second time.
        _exit(0);
    }
    // The parent's copy of the write end has to be closed, or the read loop below would never see
    // the end of the pipe and would wait forever.
    close(fds[1]);
    QByteArray report;
    char buf[4096];
    // The pipe is drained before waitpid: a child with a report larger than the pipe's buffer
    // blocks in write until somebody reads, and waiting for it first would stall both processes.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        report.append(buf, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const QList<QByteArray> lines = report.split('\n');
    // A complete report splits into at least six items, even with an empty message:
    // "1\n1\n0\n1\n120\n" gives five numbers and an empty sixth. Fewer means the child stopped
    // before it finished writing.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || lines.size() < 6) {
        result.message = QStringLiteral("child ended with status %1").arg(status);
        return result;
    }
    result.finished = true;
    result.opened = lines[0] == "1";
    result.read = lines[1] == "1";
    result.rows = lines[2].toInt();
    result.columns = lines[3].toInt();
    result.growthKb = lines[4].toLong();
    // Joining the remaining lines puts back the line breaks that belonged to the message.
    result.message = QString::fromUtf8(lines.mid(5).join('\n'));
    return result;
}

// 200 MB, the most a hostile file may cost.
constexpr long MemoryCeilingKb = 200 * 1024;

// A sheet XML of the given size streamed into the archive, never held whole.
struct LongSheet {
    // The total length delivered, head and tail included; it has to exceed the two together for
    // the document to have rows between them.
    qint64 size = 0;
    // Offset of the next byte to hand out. Opening the source sets it back to 0, so the part can
    // be read again from the start.
    qint64 done = 0;
    QByteArray head = R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    // Each repetition claims row 1 and cell A1, so the coordinates stay within the limits however
    // long the part grows, and its length in bytes is what makes it too large.
    QByteArray row = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Wiersz powtarzany bez końca</t></is></c></row>)";
    QByteArray tail = "</sheetData></worksheet>";
};

// libzip drives this callback with commands: it asks for the length, opens, reads until 0 comes
// back, and closes. Each byte is computed from its offset, so a part of any size needs no more
// memory than the three short texts.
zip_int64_t LongSheetSource(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    auto* s = static_cast<LongSheet*>(state);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        s->done = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        auto* out = static_cast<char*>(data);
        // The tail takes up the last bytes of the part, so everything from this offset on comes
        // from it.
        const qint64 tailAt = s->size - s->tail.size();
        zip_uint64_t n = 0;
        for (; n < len && s->done < s->size; ++n, ++s->done) {
            // Offsets below the head's length come from the head, those from tailAt on from the
            // tail, and the rest repeat the row by remainder. The last repetition is cut wherever
            // the tail starts, possibly inside a tag.
            const qint64 p = s->done;
            out[n] = p < s->head.size() ? s->head[p]
                     : p >= tailAt      ? s->tail[p - tailAt]
                                        : s->row[(p - s->head.size()) % s->row.size()];
        }
        // 0 once done has reached size, which libzip takes as the end of the data.
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = zip_uint64_t(s->size);
        // libzip uses just those fields of the stat whose bit is set in valid; without it the size
        // would count as unknown.
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR:
        return 2 * sizeof(int);
    case ZIP_SOURCE_FREE:
        // The LongSheet belongs to the test that created it, so there is nothing to release.
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The list of commands has variable length and ends at -1.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

// Puts the type in front of the value, so that a number and a text which print alike still differ:
// "double:12" is not "QString:12". An empty variant has no type name worth printing and becomes
// "null".
QString Describe(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("null");
    return QString::fromLatin1(v.metaType().name()) + QLatin1Char(':') + v.toString();
}

} // namespace

// A test with a matching _data function runs once for each row added there. Workbooks built from
// XML go through Workbook() and a zip file in m_dir; files that might exhaust memory are read
// through ReadInChild() so that the test program survives them.
class TestWorkbooks : public QObject {
    Q_OBJECT
private:
    // One folder for all the tests, removed with the test object. File names are reused between
    // data rows, so a test must write its file before reading it.
    QTemporaryDir m_dir;
    QString write(const QString& name, const Parts& parts)
    {
        // An empty path in return means that the zip could not be written.
        const QString path = m_dir.filePath(name);
        if (!WriteZip(path, parts))
            return QString();
        return path;
    }

private slots:
    // Runs before the other tests; when it fails, QtTest skips them, since none could write its
    // files.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each sheet has a single row, which becomes its column name, so "A" or "B" in columns tells
    // which part was actually read.
    void sheetNamesFollowWorkbookOrder()
    {
        const Parts parts = Workbook({{QStringLiteral("Struktura jednostki"), R"(<row r="1"><c r="A1" t="inlineStr"><is><t>A</t></is></c></row>)"},
                                      {QStringLiteral("Arkusz2"), R"(<row r="1"><c r="A1" t="inlineStr"><is><t>B</t></is></c></row>)"}},
                                     {});
        const QString path = write(QStringLiteral("names.xlsx"), parts);
        QString error;
        auto book = Excel::OpenWorkbook(path, &error);
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->sheetNames(), QStringList({QStringLiteral("Struktura jednostki"), QStringLiteral("Arkusz2")}));

        // Each name reaches its own part, with or without the "$" of a table name.
        SheetData data;
        // Lower case and a trailing "$" must still find "Arkusz2"; the next call adds square
        // brackets. Both reads fill the same data, so the second must replace the columns of the
        // first and not add to them.
        QVERIFY2(book->readSheet(QStringLiteral("arkusz2$"), &data, &error), qPrintable(error));
        QCOMPARE(data.columns, QStringList({QStringLiteral("B")}));
        QVERIFY2(book->readSheet(QStringLiteral("[Struktura jednostki$]"), &data, &error), qPrintable(error));
        QCOMPARE(data.columns, QStringList({QStringLiteral("A")}));
    }

    // The rows are sheet XML, shared the texts for t="s" cells. The first sheet row is expected
    // back as columns and the others as typed values, with numbers as doubles.
    void readSheet_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QStringList>("shared");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<QVariantList>>("expected");

        // B1 consists of two runs, "Na" and "zwa", which join to "Nazwa", while the phonetic text
        // "x" beside them is left out. B3 is a formula with a stored text, and that text is its
        // value.
        QTest::newRow("strings and numbers")
            << QByteArray(R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><r><t>Na</t></r><r><t>zwa</t></r><rPh><t>x</t></rPh></is></c></row>
<row r="2"><c r="A2"><v>12</v></c><c r="B2" t="s"><v>1</v></c></row>
<row r="3"><c r="A3"><v>2.5</v></c><c r="B3" t="str"><f>A1</f><v>Żółw</v></c></row>)")
            << QStringList{QStringLiteral("ID"), QStringLiteral("Łódź & Co")}
            << QStringList{QStringLiteral("ID"), QStringLiteral("Nazwa")}
            << QList<QVariantList>{{12.0, QStringLiteral("Łódź & Co")}, {2.5, QStringLiteral("Żółw")}};

        // The sheet is as wide as its widest row, here four columns, though the header has just A1
        // and C1. The gaps are named by position, F2 and F4, and the dot in "Nr." becomes "#".
        QTest::newRow("blank headers named by position")
            << QByteArray(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Kod</t></is></c><c r="C1" t="inlineStr"><is><t>Nr.</t></is></c></row>
<row r="2"><c r="A2" t="inlineStr"><is><t>a</t></is></c><c r="B2"><v>1</v></c><c r="C2"><v>2</v></c><c r="D2"><v>3</v></c></row>)")
            << QStringList{}
            << QStringList{QStringLiteral("Kod"), QStringLiteral("F2"), QStringLiteral("Nr#"), QStringLiteral("F4")}
            << QList<QVariantList>{{QStringLiteral("a"), 1.0, 2.0, 3.0}};

        // A single text in column A turns the whole column to text: 1 becomes "1", 2.25 becomes
        // "2.25" and the date serial 45296 becomes "2024-01-05". Column B holds numbers alone and
        // stays numeric, with nulls where cells are missing.
        QTest::newRow("mixed column reads as text")
            << QByteArray(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Symbol</t></is></c><c r="B1" t="inlineStr"><is><t>Ile</t></is></c></row>
<row r="2"><c r="A2"><v>1</v></c><c r="B2"><v>1</v></c></row>
<row r="3"><c r="A3" t="inlineStr"><is><t>1a</t></is></c><c r="B3"><v>2</v></c></row>
<row r="4"><c r="A4"><v>2.25</v></c></row>
<row r="5"><c r="A5" s="1"><v>45296</v></c></row>)")
            << QStringList{}
            << QStringList{QStringLiteral("Symbol"), QStringLiteral("Ile")}
            << QList<QVariantList>{{QStringLiteral("1"), 1.0},
                                   {QStringLiteral("1a"), 2.0},
                                   {QStringLiteral("2.25"), QVariant()},
                                   {QStringLiteral("2024-01-05"), QVariant()}};

        // These cells have no references, so their position comes from counting. The same serial
        // 45296 is a date under style 1 and a plain number under style 3; the fraction .75 is
        // 18:00, and 61 is 1 March 1900.
        QTest::newRow("dates by number format")
            << QByteArray(R"(<row r="1"><c t="inlineStr"><is><t>D</t></is></c><c t="inlineStr"><is><t>DT</t></is></c><c t="inlineStr"><is><t>N</t></is></c><c t="inlineStr"><is><t>Q</t></is></c><c t="inlineStr"><is><t>PL</t></is></c></row>
<row><c s="1"><v>45296</v></c><c s="2"><v>45296.75</v></c><c s="3"><v>45296</v></c><c s="4"><v>7</v></c><c s="5"><v>61</v></c></row>)")
            << QStringList{}
            << QStringList{QStringLiteral("D"), QStringLiteral("DT"), QStringLiteral("N"), QStringLiteral("Q"), QStringLiteral("PL")}
            << QList<QVariantList>{{QDate(2024, 1, 5), QDateTime(QDate(2024, 1, 5), QTime(18, 0)), 45296.0, 7.0,
                                    QDate(1900, 3, 1)}};

        // Row 3 is absent from the XML but comes back as a row of nulls, so the rows after it keep
        // their positions. Row 6 has cells that come to nothing, so the data ends at row 4. The
        // error value in B2 reads as null.
        QTest::newRow("booleans, errors, empty and trailing rows")
            << QByteArray(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Tak</t></is></c><c r="B1" t="inlineStr"><is><t>Uwagi</t></is></c></row>
<row r="2"><c r="A2" t="b"><v>1</v></c><c r="B2" t="e"><v>#DIV/0!</v></c></row>
<row r="4"><c r="A4" t="b"><v>0</v></c><c r="B4" t="s"><v>0</v></c></row>
<row r="6"><c r="A6" t="s"><v>0</v></c><c r="B6" s="1"/></row>)")
            << QStringList{QString()}
            << QStringList{QStringLiteral("Tak"), QStringLiteral("Uwagi")}
            << QList<QVariantList>{{true, QVariant()}, {QVariant(), QVariant()}, {false, QVariant()}};
    }

    void readSheet()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QStringList, shared);
        QFETCH(QStringList, columns);
        QFETCH(QList<QVariantList>, expected);

        // The sheet gets the name "Dane" and the file the same name for each data row; WriteZip()
        // starts it afresh.
        const QString path = write(QStringLiteral("read.xlsx"), Workbook({{QStringLiteral("Dane"), rows}}, shared));
        QVERIFY(!path.isEmpty());
        QString error;
        auto book = Excel::OpenWorkbook(path, &error);
        QVERIFY2(book, qPrintable(error));
        SheetData data;
        QVERIFY2(book->readSheet(QStringLiteral("Dane"), &data, &error), qPrintable(error));
        QCOMPARE(data.columns, columns);
        QCOMPARE(data.rows.size(), expected.size());
        for (int r = 0; r < expected.size(); ++r) {
            // The width is compared before the cells, so that a short row fails here and is not
            // indexed past its end.
            QCOMPARE(data.rows[r].size(), expected[r].size());
            for (int c = 0; c < expected[r].size(); ++c)
                QCOMPARE(Describe(data.rows[r][c]), Describe(expected[r][c]));
        }
    }

    void valueByColumnName()
    {
        const QString path = write(QStringLiteral("byname.xlsx"),
                                   Workbook({{QStringLiteral("Dane"),
                                              R"(<row r="1"><c r="A1" t="inlineStr"><is><t>NAZWA</t></is></c></row>
<row r="2"><c r="A2" t="inlineStr"><is><t>Wydział</t></is></c></row>)"}},
                                            {}));
        QString error;
        auto book = Excel::OpenWorkbook(path, &error);
        QVERIFY2(book, qPrintable(error));
        SheetData data;
        QVERIFY(book->readSheet(QStringLiteral("Dane"), &data, &error));
        // The header is "NAZWA", so the lookup has to ignore case. An unknown column, or row 5 of
        // a sheet with one data row, gives a null value and not a failure.
        QCOMPARE(data.value(0, QStringLiteral("nazwa")).toString(), QStringLiteral("Wydział"));
        QVERIFY(data.value(0, QStringLiteral("BRAK")).isNull());
        QVERIFY(data.value(5, QStringLiteral("NAZWA")).isNull());
    }

    void date1904System()
    {
        const QString path = write(QStringLiteral("d1904.xlsx"),
                                   Workbook({{QStringLiteral("Dane"),
                                              R"(<row r="1"><c r="A1" t="inlineStr"><is><t>D</t></is></c></row>
<row r="2"><c r="A2" s="1"><v>1</v></c></row>)"}},
                                            {}, true));
        QString error;
        auto book = Excel::OpenWorkbook(path, &error);
        QVERIFY2(book, qPrintable(error));
        SheetData data;
        QVERIFY(book->readSheet(QStringLiteral("Dane"), &data, &error));
        // Day 0 of this system is 1 January 1904, so serial 1 is the 2nd; in the 1900 system it
        // would be 1 January 1900. value() returns an empty variant if the row is missing, which
        // fails the comparison without indexing out of range.
        QCOMPARE(data.rows.value(0).value(0), QVariant(QDate(1904, 1, 2)));
    }

    // Both formats read alike, whatever the case of the extension and
    // whatever letters the folder's name holds: texts with Polish letters and
    // typographic quotes, a code typed as text with its leading zeros, whole
    // and fractional numbers, dates, and an empty row inside the data.
    void committedWorkbooks_data()
    {
        // fixture is the file to copy, name what it is called when opened. The last row gives
        // .xlsx content an .xls name, so the format has to be told from the content.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::newRow("xls") << QStringLiteral("dane.xls") << QStringLiteral("dane.xls");
        QTest::newRow("XLS") << QStringLiteral("dane.xls") << QStringLiteral("DANE.XLS");
        QTest::newRow("xlsx") << QStringLiteral("dane.xlsx") << QStringLiteral("dane.xlsx");
        QTest::newRow("xlsx named xls") << QStringLiteral("dane.xlsx") << QStringLiteral("Dane.Xls");
    }
    void committedWorkbooks()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        // Polish and Cyrillic letters together do not fit one 8-bit code page, so a path converted
        // through such a page on its way to a library would not find the file.
        const QString folder = m_dir.filePath(QStringLiteral("Łódź – wykaz ДАНИ"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(name);
        // QFile::copy refuses to overwrite. Where file names ignore case, "dane.xls" and
        // "DANE.XLS" are the same file, left by the previous data row.
        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(TV_TESTS_DIR "/menu/fixtures/") + fixture, path));

        QString error;
        auto book = Excel::OpenWorkbook(path, &error);
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->fileName(), path);
        QCOMPARE(book->sheetNames(), (QStringList{QStringLiteral("Struktura jednostki"), QStringLiteral("Lista kontrolna")}));

        SheetData data;
        QVERIFY2(book->readSheet(QStringLiteral("Struktura jednostki$"), &data, &error), qPrintable(error));
        QCOMPARE(data.columns, (QStringList{QStringLiteral("Nazwa komórki"), QStringLiteral("Symbol"),
                                            QStringLiteral("Liczba etatów"), QStringLiteral("Kod"),
                                            QStringLiteral("Data utworzenia")}));
        // Three rows because the blank one in the middle counts; dropping it would move the last
        // row up to index 1.
        QCOMPARE(data.rows.size(), 3);
        QCOMPARE(data.value(0, QStringLiteral("Nazwa komórki")).toString(), QStringLiteral("Wydział Finansów i Księgowości"));
        // The cell holds the double 12.0; CellText() must give it without a decimal part.
        QCOMPARE(Excel::CellText(data.value(0, QStringLiteral("Liczba etatów"))), QStringLiteral("12"));
        // Typed as text in the workbook, so the zeros stay; read as a number it would come out as
        // 7.
        QCOMPARE(data.value(0, QStringLiteral("Kod")).toString(), QStringLiteral("007"));
        QCOMPARE(data.value(0, QStringLiteral("Data utworzenia")), QVariant(QDate(2024, 3, 15)));
        for (const QVariant& cell : data.rows[1])
            QVERIFY(cell.isNull());
        QCOMPARE(data.value(2, QStringLiteral("nazwa komórki")).toString(),
                 QStringLiteral("Żłobek „Słoneczko” – oddział"));
        QCOMPARE(data.value(2, QStringLiteral("SYMBOL")).toString(), QStringLiteral("ŻŁ"));
        QCOMPARE(data.value(2, QStringLiteral("Liczba etatów")).toDouble(), 2.5);
        QCOMPARE(data.value(2, QStringLiteral("Kod")).toString(), QStringLiteral("0123"));
        QCOMPARE(data.value(2, QStringLiteral("Data utworzenia")), QVariant(QDate(2023, 12, 31)));

        // The same data is filled again, and the columns and rows of the first sheet must be gone
        // from it.
        QVERIFY2(book->readSheet(QStringLiteral("lista kontrolna"), &data, &error), qPrintable(error));
        QCOMPARE(data.columns, (QStringList{QStringLiteral("Numer"), QStringLiteral("Odpowiedź")}));
        QCOMPARE(data.rows.size(), 1);

        // Neither sheet has this name, so it must be an error that names it, with no falling back
        // to the first sheet.
        QVERIFY(!book->readSheet(QStringLiteral("Arkusz1"), &data, &error));
        QVERIFY2(error.contains(QStringLiteral("nie ma arkusza \"Arkusz1\"")), qPrintable(error));
    }

    void missingSheetIsAnError()
    {
        const QString path = write(QStringLiteral("missing.xlsx"),
                                   Workbook({{QStringLiteral("Arkusz1"), QByteArray()}}, {}));
        QString error;
        auto book = Excel::OpenWorkbook(path, &error);
        QVERIFY2(book, qPrintable(error));
        SheetData data;
        // A marker that must still be there after the failed read: an unknown sheet leaves the
        // caller's data untouched.
        data.columns << QStringLiteral("stare");
        QVERIFY(!book->readSheet(QStringLiteral("Struktura jednostki"), &data, &error));
        QVERIFY2(error.contains(QStringLiteral("nie ma arkusza \"Struktura jednostki\"")), qPrintable(error));
        QCOMPARE(data.columns, QStringList{QStringLiteral("stare")});

        // An empty sheet that exists reads as no columns and no rows.
        QVERIFY2(book->readSheet(QStringLiteral("Arkusz1"), &data, &error), qPrintable(error));
        QVERIFY(data.columns.isEmpty());
        QVERIFY(data.rows.isEmpty());
    }

    void notAWorkbook_data()
    {
        // message is a part of the expected reason, enough to tell one cause of refusal from
        // another.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");

        QTest::newRow("text named xlsx") << QStringLiteral("tekst.xlsx") << QByteArray("Nazwa;Kod\nA;1\n")
                                         << QStringLiteral("nie jest skoroszytem");
        QTest::newRow("text named xls") << QStringLiteral("tekst.xls") << QByteArray("<html>tabela</html>")
                                        << QStringLiteral("nie jest skoroszytem");
        QTest::newRow("empty xls") << QStringLiteral("pusty.xls") << QByteArray() << QStringLiteral("nie jest skoroszytem");
        // The signature is that of a compound file but zeros follow, so the format is recognised
        // while its contents are not. The reason must speak of Excel 97-2003 and not merely say
        // that this is no workbook.
        QTest::newRow("compound header, no content")
            << QStringLiteral("ole.xls") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0')
            << QStringLiteral("Excela 97-2003");
        {
            // A password-protected .xlsx: an OLE container with an encrypted package.
            QByteArray encrypted = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(1016, '\0');
            // Compound files store names in UTF-16 little endian, so each ASCII letter is followed
            // by a zero byte. The name begins at byte 1024, after 8 bytes of signature and 1016
            // zeros.
            for (char c : QByteArrayLiteral("EncryptedPackage"))
                encrypted.append(c).append('\0');
            encrypted.append(QByteArray(2048, '\0'));
            QTest::newRow("password-protected xlsx") << QStringLiteral("haslo.xlsx") << encrypted
                                                     << QStringLiteral("chroniony hasłem");
        }
        // Begins like a zip entry, so it is taken for an .xlsx and fails only when the archive is
        // opened.
        QTest::newRow("broken zip") << QStringLiteral("urwany.xlsx") << QByteArray("PK\x03\x04garbage")
                                    << QStringLiteral("archiwum");
    }

    void notAWorkbook()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(name);
        QFile f(path);
        // Opening for writing creates the file even when content is empty, so that row tests an
        // empty file and not a missing one.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QString error;
        auto book = Excel::OpenWorkbook(path, &error);
        QVERIFY(!book);
        // The message names the file first and then gives the reason, which the next check looks
        // for.
        QVERIFY2(error.startsWith(QStringLiteral("Uszkodzony plik danych: ") + path), qPrintable(error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void damagedWorkbookParts_data()
    {
        // drop names a part to leave out, replace a part whose content becomes with. An empty with
        // leaves out the replaced part too.
        QTest::addColumn<QString>("drop");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QByteArray>("with");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("message");

        QTest::newRow("zip of something else") << QStringLiteral("xl/workbook.xml") << QString() << QByteArray() << false
                                               << QStringLiteral("brak części");
        QTest::newRow("workbook XML cut off")
            << QString() << QStringLiteral("xl/workbook.xml") << QByteArray("<workbook><sheets><sheet name=") << false
            << QStringLiteral("Błąd w opisie skoroszytu");
        // The second text closes with the wrong tag after a good first one. The texts read so far
        // must not be kept: the whole workbook is refused.
        QTest::newRow("shared strings damaged")
            << QString() << QStringLiteral("xl/sharedStrings.xml")
            << QByteArray("<sst><si><t>Wydział</t></si><si><t>Ref</x></si></sst>") << false
            << QStringLiteral("Błąd w tekstach skoroszytu");
        QTest::newRow("shared strings cut off")
            << QString() << QStringLiteral("xl/sharedStrings.xml") << QByteArray("<sst><si><t>Wydział</t></si><si><t>R")
            << false << QStringLiteral("Błąd w tekstach skoroszytu");
        // Uses both ways of leaving a part out, drop for the texts and replace with nothing for
        // the styles. The one cell is a plain number, so it needs neither.
        QTest::newRow("no shared strings or styles: still opens")
            << QStringLiteral("xl/sharedStrings.xml") << QStringLiteral("xl/styles.xml") << QByteArray("") << true
            << QString();
    }

    void damagedWorkbookParts()
    {
        QFETCH(QString, drop);
        QFETCH(QString, replace);
        QFETCH(QByteArray, with);
        QFETCH(bool, opens);
        QFETCH(QString, message);
        Parts parts;
        for (const auto& p : Workbook({{QStringLiteral("Dane"), R"(<row r="1"><c r="A1"><v>5</v></c></row>)"}}, {})) {
            // Part names are not empty, so an empty drop or replace matches none of them.
            if (p.first == drop)
                continue;
            if (p.first == replace) {
                if (!with.isEmpty())
                    parts << qMakePair(p.first, with);
                continue;
            }
            parts << p;
        }
        const QString path = write(QStringLiteral("damaged.xlsx"), parts);
        QString error;
        auto book = Excel::OpenWorkbook(path, &error);
        QCOMPARE(bool(book), opens);
        if (!opens) {
            QVERIFY2(error.startsWith(QStringLiteral("Uszkodzony plik danych: ")), qPrintable(error));
            QVERIFY2(error.contains(message), qPrintable(error));
            return;
        }
        SheetData data;
        QVERIFY2(book->readSheet(QStringLiteral("Dane"), &data, &error), qPrintable(error));
        // The sheet's only row is its header, so the number 5 becomes the column name "5".
        QCOMPARE(data.columns, QStringList{QStringLiteral("5")});
    }

    // Sizes are bounded before anything is allocated, reference numbers are
    // read without overflowing, and damaged text references are errors. A
    // refused sheet imports nothing; no file costs more than 200 MB.
    void hostileSheets_data()
    {
        // An empty message marks a sheet that must read, with dataRows and columns as its expected
        // size. Otherwise the message must appear and no rows may come back.
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QByteArray>("dimension");
        QTest::addColumn<bool>("withShared");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("dataRows");
        QTest::addColumn<int>("columns");

        const QString tooLarge = QStringLiteral("Arkusz jest zbyt duży do importu: „Dane”");
        const QByteArray one = R"(<row r="1"><c r="A1"><v>1</v></c></row>)";
        // Adds a row for a sheet that must be refused. The -1 values are placeholders:
        // hostileSheets() returns before comparing sizes when a message is expected.
        auto bad = [&](const char* name, const QByteArray& rows, const QString& message, const QByteArray& dim = {},
                       bool withShared = true) {
            QTest::newRow(name) << rows << dim << withShared << message << -1 << -1;
        };
        // Two cells far apart: a table sized from the larger address would have 1,048,576 rows of
        // 16,384 columns, while the limits are 65536 and 256.
        bad("cells at A1 and XFD1048576", one + R"(<row r="1048576"><c r="XFD1048576"><v>2</v></c></row>)", tooLarge);
        bad("row two billion", one + R"(<row r="2000000000"><c><v>2</v></c></row>)", tooLarge);
        // The row element has no number here, so the one in the cell's address has to be checked
        // as well.
        bad("cell in row two billion", one + R"(<row><c r="A2000000000"><v>2</v></c></row>)", tooLarge);
        bad("row 65537", one + R"(<row r="65537"/>)", tooLarge);
        // Too many digits even for 64 bits. The number must count as too large; wrapped around, it
        // could land within the limits.
        bad("overflowing row number", one + R"(<row r="99999999999999999999999999999"/>)", tooLarge);
        bad("overflowing column", R"(<row r="1"><c r="ZZZZZZZZZZZZZZZZZZZZZZZZ1"><v>1</v></c></row>)", tooLarge);
        bad("column 257", R"(<row r="1"><c r="IW1"><v>1</v></c></row>)", tooLarge);
        // Without addresses the columns come from counting, and the count has to be held to the
        // same limit.
        bad("257 cells without references",
            "<row>" + QByteArray("<c><v>1</v></c>").repeated(257) + "</row>", tooLarge);
        // The only cell is A1; the stated dimension is by itself enough for a refusal.
        bad("dimension to XFD1048576", one, tooLarge, "A1:XFD1048576");
        bad("dimension of two billion rows", one, tooLarge, "A2000000000");
        {
            // Within rows and columns, but a full table of 65536 x 256.
            QByteArray rows;
            // Each cell is within both limits, but every row reaches column 256, which makes 65536
            // × 256 = 16,777,216 cells. "far corner within bounds" below spans the same area with
            // two rows filled and must read.
            for (int r = 1; r <= 65536; ++r)
                rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"IV" + QByteArray::number(r) + "\"><v>1</v></c></row>";
            bad("a cell at IV in every row", rows, tooLarge);
        }
        // Malformed numbers are told apart from large ones: the message quotes the text as it
        // stands in the file.
        bad("negative row number", one + R"(<row r="-5"/>)", QStringLiteral("błędny numer wiersza „-5”"));
        bad("row zero", R"(<row r="0"/>)", QStringLiteral("błędny numer wiersza „0”"));
        bad("row number not a number", R"(<row r="12a"/>)", QStringLiteral("błędny numer wiersza „12a”"));
        bad("empty row number", R"(<row r=""/>)", QStringLiteral("błędny numer wiersza „”"));
        bad("empty cell reference", R"(<row><c r=""><v>1</v></c></row>)", QStringLiteral("błędny adres komórki „”"));
        bad("negative cell row", R"(<row><c r="A-1"><v>1</v></c></row>)", QStringLiteral("błędny adres komórki „A-1”"));
        bad("cell reference without letters", R"(<row><c r="12"><v>1</v></c></row>)",
            QStringLiteral("błędny adres komórki „12”"));
        bad("damaged dimension", one, QStringLiteral("błędny zakres arkusza „A1:”"), "A1:");
        // hostileSheets() gives the workbook one shared text, so 0 is the only valid number.
        bad("text number past the table", R"(<row><c r="A1" t="s"><v>5</v></c></row>)",
            QStringLiteral("tekstu nr „5”, a skoroszyt ma ich 1"));
        bad("negative text number", R"(<row><c r="A1" t="s"><v>-1</v></c></row>)", QStringLiteral("tekstu nr „-1”"));
        bad("text number not a number", R"(<row><c r="A1" t="s"><v>x</v></c></row>)", QStringLiteral("tekstu nr „x”"));
        // The texts part is left out here, so even number 0 refers to nothing, and the message
        // says so.
        bad("texts missing", R"(<row><c r="A1" t="s"><v>0</v></c></row>)", QStringLiteral("których brak w pliku"), {},
            false);

        // The largest sheet allowed. Row 1 becomes the column names, which leaves 65535 data rows,
        // and IV is column 9 × 26 + 22 = 256.
        QTest::newRow("far corner within bounds")
            << QByteArray(R"(<row r="1"><c r="A1"><v>1</v></c></row><row r="65536"><c r="IV65536"><v>2</v></c></row>)")
            << QByteArray("A1:IV65536") << true << QString() << 65535 << 256;
        // A missing texts part matters only if a cell refers to it. The single row is the header,
        // hence no data rows and one column.
        QTest::newRow("texts unused may be missing") << one << QByteArray() << false << QString() << 0 << 1;
    }

    void hostileSheets()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QByteArray, dimension);
        QFETCH(bool, withShared);
        QFETCH(QString, message);
        QFETCH(int, dataRows);
        QFETCH(int, columns);
        Parts parts;
        // Each part is taken by value, so that the dimension can be put into the copy.
        for (auto p : Workbook({{QStringLiteral("Dane"), rows}}, {QStringLiteral("a")})) {
            if (p.first == QLatin1String("xl/sharedStrings.xml") && !withShared)
                continue;
            if (!dimension.isEmpty())
                p.second.replace("<sheetData>", "<dimension ref=\"" + dimension + "\"/><sheetData>");
            parts << p;
        }
        const QString path = write(QStringLiteral("hostile.xlsx"), parts);
        QVERIFY(!path.isEmpty());

        const Outcome got = ReadInChild(path, QStringLiteral("Dane"));
        // Checked first, because the other fields hold nothing but defaults when the child crashed
        // or was killed.
        QVERIFY2(got.finished, qPrintable(got.message));
        QVERIFY2(got.growthKb < MemoryCeilingKb, qPrintable(QStringLiteral("%1 kB").arg(got.growthKb)));
        // The hostile part is the sheet, so the workbook still opens and the refusal comes from
        // readSheet.
        QVERIFY2(got.opened, qPrintable(got.message));
        if (message.isEmpty()) {
            QVERIFY2(got.read, qPrintable(got.message));
            QCOMPARE(got.rows, dataRows);
            QCOMPARE(got.columns, columns);
            return;
        }
        QVERIFY(!got.read);
        QCOMPARE(got.rows, 0);
        QVERIFY2(got.message.contains(message), qPrintable(got.message));
    }

    // A sheet part of 300 MB is refused while it streams, not read whole.
    void hugeSheetPart()
    {
        Parts parts = Workbook({{QStringLiteral("Dane"), QByteArray()}}, {});
        // A lone sheet is stored as sheet1.xml; its small version goes, and the long one is added
        // under the same name below, where the relationships expect it.
        parts.removeIf([](const auto& p) { return p.first == QLatin1String("xl/worksheets/sheet1.xml"); });
        const QString path = m_dir.filePath(QStringLiteral("ogromny.xlsx"));
        int code = 0;
        zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        QVERIFY(zip);
        // The archive refers to these buffers until zip_close, so parts must not change in
        // between.
        for (const auto& part : parts) {
            zip_source_t* src = zip_source_buffer(zip, part.second.constData(), part.second.size(), 0);
            QVERIFY(src && zip_file_add(zip, part.first.toUtf8().constData(), src, 0) >= 0);
        }
        LongSheet sheet;
        sheet.size = 300ll * 1024 * 1024;
        // libzip keeps a pointer to sheet and calls back during zip_close, so sheet has to live
        // until then.
        zip_source_t* src = zip_source_function(zip, LongSheetSource, &sheet);
        const zip_int64_t index = zip_file_add(zip, "xl/worksheets/sheet1.xml", src, 0);
        QVERIFY(index >= 0);
        // Repeated rows shrink to very little even at the fastest level, so the file on disk is
        // small while the part still unpacks to 300 MB.
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
        // The 300 MB are generated and compressed inside this call, before the child is started,
        // so they do not count towards its memory.
        QVERIFY(zip_close(zip) == 0);

        const Outcome got = ReadInChild(path, QStringLiteral("Dane"));
        QVERIFY2(got.finished, qPrintable(got.message));
        // The part alone is larger than the 200 MB allowed, so a reader that unpacked it whole
        // would fail here.
        QVERIFY2(got.growthKb < MemoryCeilingKb, qPrintable(QStringLiteral("%1 kB").arg(got.growthKb)));
        QVERIFY(got.opened);
        QVERIFY(!got.read);
        QVERIFY2(got.message.contains(QStringLiteral("Arkusz jest zbyt duży do importu: „Dane” zajmuje w pliku ponad 32 MB")),
                 qPrintable(got.message));
        QFile::remove(path);
    }

    // The committed .xls with its DIMENSION records rewritten: freexl would
    // size its cell tables from them at opening, so the file is refused first.
    void hostileOldWorkbooks_data()
    {
        // The types match the widths of the fields in the record, 32 bits for rows and 16 for
        // columns.
        QTest::addColumn<quint32>("rows");
        QTest::addColumn<quint16>("columns");
        QTest::addColumn<bool>("bothSheets");
        QTest::addColumn<QString>("message");
        const QString first = QStringLiteral("Arkusz jest zbyt duży do importu: „Struktura jednostki”");
        QTest::newRow("a billion rows") << quint32(1000000000) << quint16(5) << false << first;
        QTest::newRow("300 columns") << quint32(4) << quint16(300) << false << first;
        // 16,777,216 × 256 is exactly 2 to the 32nd, which is 0 in 32 bits. A check that
        // multiplied in that width would let the sheet through.
        QTest::newRow("rows times columns wraps 32 bits") << quint32(16777216) << quint16(256) << false << first;
        // Either sheet alone is at the limits of 65536 and 256, but the two add up to 33,554,432
        // cells. The message is left open at the name, since either sheet may be the one reported.
        QTest::newRow("each sheet at the limits, too many cells together")
            << quint32(65536) << quint16(256) << true << QStringLiteral("Arkusz jest zbyt duży do importu: „");
        // 65536 × 5 is 327,680 cells, which is allowed. The empty message means that the file must
        // read.
        QTest::newRow("rows at the limit, few columns") << quint32(65536) << quint16(5) << false << QString();
    }

    void hostileOldWorkbooks()
    {
        QFETCH(quint32, rows);
        QFETCH(quint16, columns);
        QFETCH(bool, bothSheets);
        QFETCH(QString, message);
        QFile source(QStringLiteral(TV_TESTS_DIR "/menu/fixtures/dane.xls"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        // BIFF8 DIMENSION: type 0x0200, 14 bytes; the row past the last at
        // +4 (32 bits), the column past the last at +10.
        const QByteArray header("\x00\x02\x0e\x00", 4);
        int patched = 0;
        // Stops after the first match unless both sheets are to be changed. The first belongs to
        // "Struktura jednostki", the sheet named in the expected messages.
        for (qsizetype at = bytes.indexOf(header); at >= 0 && (patched == 0 || bothSheets);
             at = bytes.indexOf(header, at + 1)) {
            // The first 4 skips the record's type and length, the second leads to the field within
            // its data. The format is little endian on any machine.
            qToLittleEndian<quint32>(rows, bytes.data() + at + 4 + 4);
            qToLittleEndian<quint16>(columns, bytes.data() + at + 4 + 10);
            ++patched;
        }
        // Makes sure that the fixture still has the records this test depends on; with none found,
        // an unchanged file would be read.
        QCOMPARE(patched, bothSheets ? 2 : 1);
        const QString path = m_dir.filePath(QStringLiteral("wymiary.xls"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();

        const Outcome got = ReadInChild(path, QStringLiteral("Struktura jednostki"));
        QVERIFY2(got.finished, qPrintable(got.message));
        QVERIFY2(got.growthKb < MemoryCeilingKb, qPrintable(QStringLiteral("%1 kB").arg(got.growthKb)));
        if (message.isEmpty()) {
            QVERIFY2(got.read, qPrintable(got.message));
            // The stated 65536 rows are an upper bound; the rows returned are the three that the
            // sheet really has.
            QCOMPARE(got.rows, 3);
            return;
        }
        // Unlike an .xlsx, which opens and fails at the sheet, this file must be refused before
        // there is a reader at all.
        QVERIFY(!got.opened);
        QCOMPARE(got.rows, 0);
        // The file is named on the first line and the reason follows on the next, which is why
        // ReadInChild() has to keep line breaks in messages.
        QVERIFY2(got.message.startsWith(QStringLiteral("Uszkodzony plik danych: ") + path + QLatin1Char('\n')),
                 qPrintable(got.message));
        QVERIFY2(got.message.contains(message), qPrintable(got.message));
    }

    // A sheet past the limits is told by the farthest row and column it
    // reaches, also when a single far cell sets them.
    void tooLargeNamesTheFarthestCell_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("reaches");
        const QByteArray one = R"(<row r="1"><c r="A1"><v>1</v></c></row>)";
        // XFD is 24 × 676 + 6 × 26 + 4 = 16,384. Row and column both come from the one far cell.
        QTest::newRow("one far cell in a far row")
            << one + R"(<row r="1048576"><c r="XFD1048576"><v>2</v></c></row>)"
            << QStringLiteral("sięga wiersza 1\u00A0048\u00A0576 i kolumny 16\u00A0384,");
        QTest::newRow("far column in the first row")
            << QByteArray(R"(<row r="1"><c r="A1"><v>1</v></c><c r="XFD1"><v>2</v></c></row>)")
            << QStringLiteral("sięga wiersza 1 i kolumny 16\u00A0384,");
        QTest::newRow("far row, near column")
            << one + R"(<row r="70000"><c r="B70000"><v>2</v></c></row>)"
            << QStringLiteral("sięga wiersza 70\u00A0000 i kolumny 2,");
        // The row at 70000 is already too far, yet the message must tell of row 80001 and column
        // IZ, 9 × 26 + 26 = 260. The reader therefore has to go on through the sheet after it
        // first passes a limit.
        QTest::newRow("the farthest row and column of several cells")
            << one + R"(<row r="70000"><c r="C70000"><v>2</v></c></row><row r="80000"><c r="A80000"><v>3</v></c>)"
                     R"(</row><row r="80001"><c r="IZ80001"><v>4</v></c></row>)"
            << QStringLiteral("sięga wiersza 80\u00A0001 i kolumny 260,");
        // A row without cells counts for the farthest row, while the column stays at 1 from cell
        // A1.
        QTest::newRow("a far empty row") << one + R"(<row r="65537"/>)"
                                         << QStringLiteral("sięga wiersza 65\u00A0537 i kolumny 1,");
    }
    void tooLargeNamesTheFarthestCell()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QString, reaches);
        const QString path = write(QStringLiteral("daleko.xlsx"), Workbook({{QStringLiteral("Dane"), rows}}, {}));
        QString error;
        auto book = Excel::OpenWorkbook(path, &error);
        QVERIFY2(book, qPrintable(error));
        SheetData data;
        QVERIFY(!book->readSheet(QStringLiteral("Dane"), &data, &error));
        // Compared from the start, so nothing may come between the sheet's name and the reach.
        QVERIFY2(error.startsWith(QStringLiteral("Arkusz jest zbyt duży do importu: „Dane” ") + reaches),
                 qPrintable(error));
        QVERIFY(data.rows.isEmpty());
    }

    // Formula cells read as their stored results; those whose result is
    // not a text are marked, so that an import can tell a text column's
    // "0" from a text.
    void formulaResults_data()
    {
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("withoutText");
        // The formula makes a text but the file holds 0 without a text type. The value reads as
        // "0" and the mark is what shows that it is not a typed 0.
        QTest::newRow("text formula, number stored") << QByteArray(R"(<c r="A2"><f>"Referat "&amp;"Oświaty"</f><v>0</v></c>)")
                                                     << QStringLiteral("0") << true;
        QTest::newRow("text formula, text stored")
            << QByteArray(R"(<c r="A2" t="str"><f>"Referat "&amp;"Oświaty"</f><v>Referat Oświaty</v></c>)")
            << QStringLiteral("Referat Oświaty") << false;
        // The type says text, even though it is an empty one, so there is no mark; the "nothing
        // stored" row below has no result and is marked.
        QTest::newRow("empty text stored") << QByteArray(R"(<c r="A2" t="str"><f>""</f><v></v></c>)") << QString() << false;
        QTest::newRow("number formula") << QByteArray(R"(<c r="A2"><f>10+3</f><v>13</v></c>)") << QStringLiteral("13")
                                        << true;
        QTest::newRow("error") << QByteArray(R"(<c r="A2" t="e"><f>1/0</f><v>#DIV/0!</v></c>)") << QString() << true;
        QTest::newRow("nothing stored") << QByteArray(R"(<c r="A2"><f>A1</f></c>)") << QString() << true;
        QTest::newRow("truth value") << QByteArray(R"(<c r="A2" t="b"><f>TRUE()</f><v>1</v></c>)") << QStringLiteral("TRUE")
                                     << true;
        // The same value 0 as in the first row, but typed and not computed, so it must stay
        // unmarked.
        QTest::newRow("plain number") << QByteArray(R"(<c r="A2"><v>0</v></c>)") << QStringLiteral("0") << false;
    }
    void formulaResults()
    {
        QFETCH(QByteArray, cell);
        QFETCH(QString, value);
        QFETCH(bool, withoutText);
        // B2 keeps the row, whatever A2 reads as.
        const QByteArray rows = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Komórka</t></is></c></row><row r="2">)" +
                                cell + R"(<c r="B2" t="inlineStr"><is><t>x</t></is></c></row>)";
        const QString path = write(QStringLiteral("formuly.xlsx"), Workbook({{QStringLiteral("Dane"), rows}}, {}));
        QString error;
        auto book = Excel::OpenWorkbook(path, &error);
        QVERIFY2(book, qPrintable(error));
        SheetData data;
        QVERIFY2(book->readSheet(QStringLiteral("Dane"), &data, &error), qPrintable(error));
        QCOMPARE(data.rows.size(), 1);
        QCOMPARE(Excel::CellText(data.rows[0].value(0)), value);
        // Indexes count data rows from 0, so sheet cell A2 is (0, 0).
        QCOMPARE(data.formulaWithoutText(0, 0), withoutText);
        // The size shows that no other cell, such as the plain text in B2, was marked along with
        // it.
        QCOMPARE(data.formulasWithoutText.size(), withoutText ? 1 : 0);
    }

    // An .xls saved by way of .xlsx without recalculating (LibreOffice's
    // default) keeps 0 for ="Referat "&"Oświaty": the same marks.
    void oldWorkbookFormulaResults()
    {
        QString error;
        auto book = Excel::OpenWorkbook(QStringLiteral(TV_TESTS_DIR "/menu/fixtures/xls/formula_bez_przeliczenia.xls"),
                                        &error);
        QVERIFY2(book, qPrintable(error));
        SheetData data;
        QVERIFY2(book->readSheet(QStringLiteral("Struktura jednostki"), &data, &error), qPrintable(error));
        // The columns are looked up by name, so the test does not depend on their order in the
        // fixture; a missing one would give a negative index, which is checked before any use.
        const int name = data.columnIndex(QStringLiteral("Komórka organizacyjna"));
        const int person = data.columnIndex(QStringLiteral("Imię i nazwisko"));
        const int symbol = data.columnIndex(QStringLiteral("Symbol stanowiska pracy"));
        QVERIFY(name >= 0 && person >= 0 && symbol >= 0);
        QCOMPARE(Excel::CellText(data.rows[1].value(name)), QStringLiteral("0"));
        QCOMPARE(Excel::CellText(data.rows[2].value(person)), QStringLiteral("0"));
        QCOMPARE(Excel::CellText(data.rows[3].value(symbol)), QStringLiteral("13"));
        // The whole set is compared, as pairs of data row and column, so a mark on any further
        // cell fails the test too.
        QCOMPARE(data.formulasWithoutText, (Excel::CellSet{{1, name}, {2, person}, {3, symbol}}));
    }

    // Columns count from 0, and the letters have no zero digit, so each length starts anew: 25 is
    // Z and 26 is AA, 701 is ZZ and 702 is AAA. 16383 is the last column of an .xlsx sheet.
    void columnNames_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::newRow("A") << 0 << QStringLiteral("A");
        QTest::newRow("Z") << 25 << QStringLiteral("Z");
        QTest::newRow("AA") << 26 << QStringLiteral("AA");
        QTest::newRow("IV") << 255 << QStringLiteral("IV");
        QTest::newRow("ZZ") << 701 << QStringLiteral("ZZ");
        QTest::newRow("AAA") << 702 << QStringLiteral("AAA");
        QTest::newRow("XFD") << 16383 << QStringLiteral("XFD");
    }
    void columnNames()
    {
        QFETCH(int, column);
        QFETCH(QString, name);
        QCOMPARE(Excel::ColumnName(column), name);
    }

    // The odd files a user may choose for an import: each is read or gives
    // one Polish reason; only a whole .xls that the .xls library cannot read
    // is handed to LibreOffice (here a stand-in that notes its call and
    // fails, as when LibreOffice is missing or cannot read the file).
    void oddFilesForImport_data()
    {
        // source is the file to start from, empty for none; make says how to change it; converted
        // tells whether LibreOffice must have been called.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("make");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<QString>("reason");
        const QString structure = QStringLiteral(TV_TESTS_DIR "/menu/fixtures/structure/");
        const QString xls = QStringLiteral(TV_TESTS_DIR "/menu/fixtures/xls/");
        // "copy" matches none of the changes in oddFilesForImport(), so the bytes go through as
        // they are.
        QTest::newRow("Excel 95 by Gnumeric") << structure + "gnumeric95.xls" << "copy" << true << false << QString();
        QTest::newRow("Excel 97 by LibreOffice") << structure + "libreoffice97.xls" << "copy" << true << false << QString();
        QTest::newRow("HTML named .xls") << QString() << "html" << false << false << QStringLiteral("stroną HTML");
        QTest::newRow("empty file") << QString() << "empty" << false << false
                                    << QStringLiteral("Plik nie jest skoroszytem Excela (.xls ani .xlsx).");
        QTest::newRow("compound file cut short") << structure + "libreoffice97.xls" << "cut" << false << false
                                                 << QStringLiteral("Plik nie jest poprawnym skoroszytem Excela 97-2003.");
        QTest::newRow("compound file without a workbook")
            << structure + "libreoffice97.xls" << "no workbook" << false << false
            << QStringLiteral("Plik nie jest poprawnym skoroszytem Excela 97-2003.");
        // The same file as in the next row, but damaged: it must be refused without calling
        // LibreOffice, whereas the whole file is worth a conversion.
        QTest::newRow("unreadable .xls, its last record torn") << xls + "calc_pusty_tekst.xls" << "torn" << false
                                                               << false
                                                               << QStringLiteral("Plik nie jest poprawnym skoroszytem "
                                                                                 "Excela 97-2003.");
        // The kod 1 in the reason is the exit status of the script that oddFilesForImport() writes
        // in place of LibreOffice.
        QTest::newRow("whole .xls that freexl cannot read")
            << xls + "calc_pusty_tekst.xls" << "copy" << false << true
            << QStringLiteral("Nie udało się odczytać tego skoroszytu Excela 97-2003 (.xls) ani przekształcić go "
                              "programem LibreOffice: Program LibreOffice zakończył pracę z błędem (kod 1). Otwórz "
                              "plik w arkuszu kalkulacyjnym i zapisz go jako skoroszyt Excela (.xlsx).");
    }
    void oddFilesForImport()
    {
        QFETCH(QString, source);
        QFETCH(QString, make);
        QFETCH(bool, reads);
        QFETCH(bool, converted);
        QFETCH(QString, reason);
        QByteArray bytes;
        if (!source.isEmpty()) {
            QFile f(source);
            QVERIFY(f.open(QIODevice::ReadOnly));
            bytes = f.readAll();
        }
        if (make == QLatin1String("html")) {
            bytes = "<html><body><table><tr><td>Komórka organizacyjna</td></tr></table></body></html>";
        } else if (make == QLatin1String("cut")) {
            // 3000 bytes keep the header with its signature, so the file is still recognised as a
            // compound file, but most of what the header points to is gone.
            bytes.truncate(3000);
        } else if (make == QLatin1String("no workbook")) {
            // The directory entry renamed: a compound file of something else.
            const QByteArray name = QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
            // Both names have eight letters, 16 bytes in UTF-16, so the replacement moves nothing
            // else. The lengths are given because the zero bytes would otherwise end the text
            // early.
            const qsizetype at = bytes.indexOf(name);
            QVERIFY(at > 0);
            bytes.replace(at, name.size(), QByteArray("D\0o\0k\0u\0m\0e\0n\0t\0", 16));
        } else if (make == QLatin1String("torn")) {
            // The last sheet's EOF record (found by walking its records;
            // LibreOffice writes the stream in one piece) made to claim
            // more bytes than the stream holds.
            qsizetype at = bytes.lastIndexOf(QByteArray("\x09\x08\x10\x00\x00\x06\x10\x00", 8));
            QVERIFY(at > 0);
            // A record is a two-byte type, a two-byte length and the data, so a record with 16
            // bytes of data is passed by moving 20. The walk ends at type 0x000A; the size check
            // keeps it from reading past the file.
            for (int hops = 0; at + 4 <= bytes.size() && qFromLittleEndian<quint16>(bytes.constData() + at) != 0x000A;
                 ++hops) {
                QVERIFY(hops < 1000);
                at += 4 + qFromLittleEndian<quint16>(bytes.constData() + at + 2);
            }
            QVERIFY(at + 4 <= bytes.size());
            // The record now claims 32767 bytes of data, which run past the end of the stream.
            qToLittleEndian<quint16>(0x7FFF, bytes.data() + at + 2);
        }
        const QString path = m_dir.filePath(QStringLiteral("wybrany.xls"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();

        // The script appends its arguments to this file, so the file exists exactly when the
        // script ran. It is removed first, or a call from an earlier data row would count.
        const QString calls = m_dir.filePath(QStringLiteral("soffice-wywolania.txt"));
        QFile::remove(calls);
        const QString fake = m_dir.filePath(QStringLiteral("soffice"));
        QFile script(fake);
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\nexit 1\n").arg(calls).toUtf8());
        // Closed before it is used: Linux refuses to execute a file that is still open for
        // writing.
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Converters::setToolPath(Converters::Tool::Soffice, fake);

        QString why;
        auto book = Excel::OpenForImport(path, &why);
        // The tool path is shared by the whole program, so it is cleared right after the call. A
        // failing check below returns at once and would leave the script in place for later tests.
        Converters::setToolPath(Converters::Tool::Soffice, QString());
        QCOMPARE(QFile::exists(calls), converted);
        QCOMPARE(bool(book), reads);
        if (reads) {
            SheetData data;
            QString error;
            QVERIFY2(book->readSheet(QStringLiteral("Struktura jednostki"), &data, &error), qPrintable(error));
            QVERIFY(data.rows.size() > 5);
            return;
        }
        QVERIFY2(why.contains(reason), qPrintable(why));
        // This text is shown to the user as the reason, so the prefix that OpenWorkbook() puts on
        // its errors must be gone, and all of it must fit on one line.
        QVERIFY2(!why.contains(QLatin1String("Uszkodzony plik danych")), qPrintable(why));
        QCOMPARE(why.count(QLatin1Char('\n')), 0);
    }

    void missingFile()
    {
        QString error;
        // A missing file has its own message, different from the one for damaged content. A
        // folder, tried next, must be refused as well.
        QVERIFY(!Excel::OpenWorkbook(m_dir.filePath(QStringLiteral("nie_ma.xlsx")), &error));
        QVERIFY2(error.startsWith(QStringLiteral("Nie można otworzyć pliku ")), qPrintable(error));
        QVERIFY(!Excel::OpenWorkbook(m_dir.path(), &error));
    }

    void dateFormats_data()
    {
        // id is the number format's identifier and code its text. The built-in rows have no code,
        // so there the identifier alone must decide.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("time");

        QTest::newRow("general") << 0 << QString() << false << false;
        QTest::newRow("general code") << 164 << QStringLiteral("General") << false << false;
        QTest::newRow("built-in 14") << 14 << QString() << true << false;
        QTest::newRow("built-in 17") << 17 << QString() << true << false;
        QTest::newRow("built-in 22") << 22 << QString() << true << true;
        QTest::newRow("built-in 23") << 23 << QString() << false << false;
        QTest::newRow("custom date") << 164 << QStringLiteral("dd.mm.yyyy") << true << false;
        QTest::newRow("custom date time") << 165 << QStringLiteral("yyyy-mm-dd hh:mm:ss") << true << true;
        // Letters of a date pattern do not count inside quotes, after a backslash, or in a
        // bracketed colour such as [Red], although each of these contains a "d".
        QTest::newRow("quoted letters") << 166 << QStringLiteral("0\" dni\"") << false << false;
        QTest::newRow("escaped letter") << 166 << QStringLiteral("0\\d") << false << false;
        QTest::newRow("colour section") << 167 << QStringLiteral("[Red]0.00") << false << false;
        // The bracketed locale is skipped, but what follows it, mmmm yy, still makes this a date.
        QTest::newRow("locale section") << 167 << QStringLiteral("[$-415]mmmm yy") << true << false;
        QTest::newRow("scientific") << 168 << QStringLiteral("0.00E+00") << false << false;
    }

    void dateFormats()
    {
        QFETCH(int, id);
        QFETCH(QString, code);
        QFETCH(bool, date);
        QFETCH(bool, time);
        // Starts as the opposite of what is expected, so the test passes only if IsDateFormat()
        // sets it, also for formats that are not dates.
        bool withTime = !time;
        QCOMPARE(Excel::IsDateFormat(id, code, &withTime), date);
        QCOMPARE(withTime, time);
    }

    void serialDates_data()
    {
        QTest::addColumn<double>("serial");
        QTest::addColumn<bool>("date1904");
        QTest::addColumn<QDateTime>("expected");

        QTest::newRow("first day") << 1.0 << false << QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        // The 1900 system counts a 29 February 1900 that did not exist, as serial 60. Serial 59 is
        // therefore 28 February and 61 is 1 March, so later serials need one day less than plain
        // counting gives.
        QTest::newRow("before the false leap day") << 59.0 << false << QDateTime(QDate(1900, 2, 28), QTime(0, 0));
        QTest::newRow("after it") << 61.0 << false << QDateTime(QDate(1900, 3, 1), QTime(0, 0));
        QTest::newRow("2024") << 45296.5 << false << QDateTime(QDate(2024, 1, 5), QTime(12, 0));
        // 0.0000115 of a day is about 0.99 seconds; cutting off the fraction would give midnight,
        // rounding gives one second past it.
        QTest::newRow("rounded to the second") << 45296.0000115 << false << QDateTime(QDate(2024, 1, 5), QTime(0, 0, 1));
        // Day 0 is valid in this system: a quarter of the first day is 6:00 on 1 January 1904.
        QTest::newRow("1904 system") << 0.25 << true << QDateTime(QDate(1904, 1, 1), QTime(6, 0));
    }

    void serialDates()
    {
        QFETCH(double, serial);
        QFETCH(bool, date1904);
        QFETCH(QDateTime, expected);
        // The last argument chooses between a date with time and a date alone. The variants are
        // compared with their types, so a QDateTime at midnight does not pass for a QDate.
        QCOMPARE(Excel::DateFromSerial(serial, date1904, true), QVariant(expected));
        QCOMPARE(Excel::DateFromSerial(serial, date1904, false), QVariant(expected.date()));
    }

    void cellText_data()
    {
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QString>("text");
        // Numbers arrive as doubles, and a whole one must print without a decimal part.
        QTest::newRow("whole number") << QVariant(1.0) << QStringLiteral("1");
        QTest::newRow("negative") << QVariant(-250.0) << QStringLiteral("-250");
        QTest::newRow("fraction") << QVariant(0.1) << QStringLiteral("0.1");
        // Eleven digits are more than 32 bits hold and more than the six digits of Qt's default
        // number format, which would print 1.23457e+10.
        QTest::newRow("long code") << QVariant(12345678901.0) << QStringLiteral("12345678901");
        QTest::newRow("bool") << QVariant(true) << QStringLiteral("TRUE");
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << QStringLiteral("2024-02-29");
        QTest::newRow("null") << QVariant() << QString();
    }

    void cellText()
    {
        QFETCH(QVariant, cell);
        QFETCH(QString, text);
        QCOMPARE(Excel::CellText(cell), text);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestWorkbooks)
#include "tst_workbooks.moc"
