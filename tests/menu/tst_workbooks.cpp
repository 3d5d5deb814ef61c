// Workbook readers of the Excel imports: .xlsx written here from XML text,
// files that are not workbooks refused, and one small workbook committed in
// both formats (fixtures/dane.xlsx written with libxlsxwriter, fixtures/dane.xls
// the same workbook saved by LibreOffice Calc as Excel 97-2003).
#include "WorkbookReader.h"
#include "WorkbookTable.h"
#include "XlsxReader.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Excel::SheetData;

namespace {

using Parts = QList<QPair<QString, QByteArray>>;

bool WriteZip(const QString& path, const Parts& parts)
{
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        return false;
    for (const auto& part : parts) {
        // The buffers outlive zip_close: the parts list is owned by the caller.
        zip_source_t* src = zip_source_buffer(zip, part.second.constData(), part.second.size(), 0);
        if (!src || zip_file_add(zip, part.first.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(src);
            zip_discard(zip);
            return false;
        }
    }
    return zip_close(zip) == 0;
}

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

QByteArray SheetXml(const QByteArray& rows)
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)") +
           rows + QByteArray("</sheetData></worksheet>");
}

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
    if (date1904)
        wb += "<workbookPr date1904=\"1\"/>";
    wb += "<sheets>";
    QByteArray rels(R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rIdS" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
<Relationship Id="rIdY" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="/xl/styles.xml"/>)");
    Parts parts;
    const int n = sheets.size();
    for (int i = 0; i < n; ++i) {
        const QByteArray id = "rId" + QByteArray::number(n - i);
        const QByteArray file = "worksheets/sheet" + QByteArray::number(n - i) + ".xml";
        wb += "<sheet name=\"" + sheets[i].first.toHtmlEscaped().toUtf8() + "\" sheetId=\"" +
              QByteArray::number(i + 1) + "\" r:id=\"" + id + "\"/>";
        rels += "<Relationship Id=\"" + id +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"" +
                file + "\"/>";
        parts << qMakePair(QStringLiteral("xl/") + QString::fromUtf8(file), SheetXml(sheets[i].second));
    }
    wb += "</sheets></workbook>";
    rels += "</Relationships>";
    parts << qMakePair(QStringLiteral("_rels/.rels"), QByteArray(RootRels))
          << qMakePair(QStringLiteral("xl/workbook.xml"), wb)
          << qMakePair(QStringLiteral("xl/_rels/workbook.xml.rels"), rels)
          << qMakePair(QStringLiteral("xl/styles.xml"), QByteArray(Styles))
          << qMakePair(QStringLiteral("xl/sharedStrings.xml"), SharedXml(shared));
    return parts;
}

QString Describe(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("null");
    return QString::fromLatin1(v.metaType().name()) + QLatin1Char(':') + v.toString();
}

} // namespace

class TestWorkbooks : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString write(const QString& name, const Parts& parts)
    {
        const QString path = m_dir.filePath(name);
        if (!WriteZip(path, parts))
            return QString();
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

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
        QVERIFY2(book->readSheet(QStringLiteral("arkusz2$"), &data, &error), qPrintable(error));
        QCOMPARE(data.columns, QStringList({QStringLiteral("B")}));
        QVERIFY2(book->readSheet(QStringLiteral("[Struktura jednostki$]"), &data, &error), qPrintable(error));
        QCOMPARE(data.columns, QStringList({QStringLiteral("A")}));
    }

    void readSheet_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QStringList>("shared");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<QVariantList>>("expected");

        QTest::newRow("strings and numbers")
            << QByteArray(R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><r><t>Na</t></r><r><t>zwa</t></r><rPh><t>x</t></rPh></is></c></row>
<row r="2"><c r="A2"><v>12</v></c><c r="B2" t="s"><v>1</v></c></row>
<row r="3"><c r="A3"><v>2.5</v></c><c r="B3" t="str"><f>A1</f><v>Żółw</v></c></row>)")
            << QStringList{QStringLiteral("ID"), QStringLiteral("Łódź & Co")}
            << QStringList{QStringLiteral("ID"), QStringLiteral("Nazwa")}
            << QList<QVariantList>{{12.0, QStringLiteral("Łódź & Co")}, {2.5, QStringLiteral("Żółw")}};

        QTest::newRow("blank headers named by position")
            << QByteArray(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Kod</t></is></c><c r="C1" t="inlineStr"><is><t>Nr.</t></is></c></row>
<row r="2"><c r="A2" t="inlineStr"><is><t>a</t></is></c><c r="B2"><v>1</v></c><c r="C2"><v>2</v></c><c r="D2"><v>3</v></c></row>)")
            << QStringList{}
            << QStringList{QStringLiteral("Kod"), QStringLiteral("F2"), QStringLiteral("Nr#"), QStringLiteral("F4")}
            << QList<QVariantList>{{QStringLiteral("a"), 1.0, 2.0, 3.0}};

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

        QTest::newRow("dates by number format")
            << QByteArray(R"(<row r="1"><c t="inlineStr"><is><t>D</t></is></c><c t="inlineStr"><is><t>DT</t></is></c><c t="inlineStr"><is><t>N</t></is></c><c t="inlineStr"><is><t>Q</t></is></c><c t="inlineStr"><is><t>PL</t></is></c></row>
<row><c s="1"><v>45296</v></c><c s="2"><v>45296.75</v></c><c s="3"><v>45296</v></c><c s="4"><v>7</v></c><c s="5"><v>61</v></c></row>)")
            << QStringList{}
            << QStringList{QStringLiteral("D"), QStringLiteral("DT"), QStringLiteral("N"), QStringLiteral("Q"), QStringLiteral("PL")}
            << QList<QVariantList>{{QDate(2024, 1, 5), QDateTime(QDate(2024, 1, 5), QTime(18, 0)), 45296.0, 7.0,
                                    QDate(1900, 3, 1)}};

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
        QCOMPARE(data.rows.value(0).value(0), QVariant(QDate(1904, 1, 2)));
    }

    // Both formats read alike, whatever the case of the extension and
    // whatever letters the folder's name holds: texts with Polish letters and
    // typographic quotes, a code typed as text with its leading zeros, whole
    // and fractional numbers, dates, and an empty row inside the data.
    void committedWorkbooks_data()
    {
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
        const QString folder = m_dir.filePath(QStringLiteral("Łódź – wykaz ДАНИ"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(name);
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
        QCOMPARE(data.rows.size(), 3);
        QCOMPARE(data.value(0, QStringLiteral("Nazwa komórki")).toString(), QStringLiteral("Wydział Finansów i Księgowości"));
        QCOMPARE(Excel::CellText(data.value(0, QStringLiteral("Liczba etatów"))), QStringLiteral("12"));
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

        QVERIFY2(book->readSheet(QStringLiteral("lista kontrolna"), &data, &error), qPrintable(error));
        QCOMPARE(data.columns, (QStringList{QStringLiteral("Numer"), QStringLiteral("Odpowiedź")}));
        QCOMPARE(data.rows.size(), 1);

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
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");

        QTest::newRow("text named xlsx") << QStringLiteral("tekst.xlsx") << QByteArray("Nazwa;Kod\nA;1\n")
                                         << QStringLiteral("nie jest skoroszytem");
        QTest::newRow("text named xls") << QStringLiteral("tekst.xls") << QByteArray("<html>tabela</html>")
                                        << QStringLiteral("nie jest skoroszytem");
        QTest::newRow("empty xls") << QStringLiteral("pusty.xls") << QByteArray() << QStringLiteral("nie jest skoroszytem");
        QTest::newRow("compound header, no content")
            << QStringLiteral("ole.xls") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0')
            << QStringLiteral("Excela 97-2003");
        {
            // A password-protected .xlsx: an OLE container with an encrypted package.
            QByteArray encrypted = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(1016, '\0');
            for (char c : QByteArrayLiteral("EncryptedPackage"))
                encrypted.append(c).append('\0');
            encrypted.append(QByteArray(2048, '\0'));
            QTest::newRow("password-protected xlsx") << QStringLiteral("haslo.xlsx") << encrypted
                                                     << QStringLiteral("chroniony hasłem");
        }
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
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QString error;
        auto book = Excel::OpenWorkbook(path, &error);
        QVERIFY(!book);
        QVERIFY2(error.startsWith(QStringLiteral("Uszkodzony plik danych: ") + path), qPrintable(error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void damagedWorkbookParts_data()
    {
        QTest::addColumn<QString>("drop");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QByteArray>("with");
        QTest::addColumn<bool>("opens");

        QTest::newRow("zip of something else") << QStringLiteral("xl/workbook.xml") << QString() << QByteArray() << false;
        QTest::newRow("workbook XML cut off")
            << QString() << QStringLiteral("xl/workbook.xml") << QByteArray("<workbook><sheets><sheet name=") << false;
        QTest::newRow("no shared strings or styles: still opens")
            << QStringLiteral("xl/sharedStrings.xml") << QStringLiteral("xl/styles.xml") << QByteArray("") << true;
    }

    void damagedWorkbookParts()
    {
        QFETCH(QString, drop);
        QFETCH(QString, replace);
        QFETCH(QByteArray, with);
        QFETCH(bool, opens);
        Parts parts;
        for (const auto& p : Workbook({{QStringLiteral("Dane"), R"(<row r="1"><c r="A1"><v>5</v></c></row>)"}}, {})) {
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
            return;
        }
        SheetData data;
        QVERIFY2(book->readSheet(QStringLiteral("Dane"), &data, &error), qPrintable(error));
        QCOMPARE(data.columns, QStringList{QStringLiteral("5")});
    }

    void missingFile()
    {
        QString error;
        QVERIFY(!Excel::OpenWorkbook(m_dir.filePath(QStringLiteral("nie_ma.xlsx")), &error));
        QVERIFY2(error.startsWith(QStringLiteral("Nie można otworzyć pliku ")), qPrintable(error));
        QVERIFY(!Excel::OpenWorkbook(m_dir.path(), &error));
    }

    void dateFormats_data()
    {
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
        QTest::newRow("quoted letters") << 166 << QStringLiteral("0\" dni\"") << false << false;
        QTest::newRow("escaped letter") << 166 << QStringLiteral("0\\d") << false << false;
        QTest::newRow("colour section") << 167 << QStringLiteral("[Red]0.00") << false << false;
        QTest::newRow("locale section") << 167 << QStringLiteral("[$-415]mmmm yy") << true << false;
        QTest::newRow("scientific") << 168 << QStringLiteral("0.00E+00") << false << false;
    }

    void dateFormats()
    {
        QFETCH(int, id);
        QFETCH(QString, code);
        QFETCH(bool, date);
        QFETCH(bool, time);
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
        QTest::newRow("before the false leap day") << 59.0 << false << QDateTime(QDate(1900, 2, 28), QTime(0, 0));
        QTest::newRow("after it") << 61.0 << false << QDateTime(QDate(1900, 3, 1), QTime(0, 0));
        QTest::newRow("2024") << 45296.5 << false << QDateTime(QDate(2024, 1, 5), QTime(12, 0));
        QTest::newRow("rounded to the second") << 45296.0000115 << false << QDateTime(QDate(2024, 1, 5), QTime(0, 0, 1));
        QTest::newRow("1904 system") << 0.25 << true << QDateTime(QDate(1904, 1, 1), QTime(6, 0));
    }

    void serialDates()
    {
        QFETCH(double, serial);
        QFETCH(bool, date1904);
        QFETCH(QDateTime, expected);
        QCOMPARE(Excel::DateFromSerial(serial, date1904, true), QVariant(expected));
        QCOMPARE(Excel::DateFromSerial(serial, date1904, false), QVariant(expected.date()));
    }

    void cellText_data()
    {
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number") << QVariant(1.0) << QStringLiteral("1");
        QTest::newRow("negative") << QVariant(-250.0) << QStringLiteral("-250");
        QTest::newRow("fraction") << QVariant(0.1) << QStringLiteral("0.1");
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

QTEST_GUILESS_MAIN(TestWorkbooks)
#include "tst_workbooks.moc"
