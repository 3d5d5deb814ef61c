/*
 * Reads .xlsx workbooks out of their zip archive. OpenXlsx opens the archive and has
 * XlsxWorkbook::load collect the sheet list, shared texts and cell styles; readRawSheet later
 * streams a single sheet, and cellValue turns each stored string into a value with the help of
 * those lists, so load must have succeeded first. Parts are located through relationship files and
 * come through ZipPartDevice, which counts bytes against a limit. Damaged sheet data ends in false
 * with a Polish message, while a sheet past the row, column, cell or byte limits throws
 * SheetTooLarge.
 */
#include "XlsxReader.h"
#include "WorkbookTable.h"

#include "SheetLimits.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QXmlStreamReader>

#include <algorithm>

namespace Excel {

namespace {

// Workbook, relationships and styles parts are read whole; none that a
// spreadsheet program writes comes near this.
constexpr qint64 MaxSmallPartBytes = 16ll * 1024 * 1024;

// One part of the archive as a stream: the XML reader pulls it in small
// pieces, so a large part never sits whole in memory. Reading stops with
// overLimit() once more than the limit has come out, whatever the archive
// claims the size to be.
class ZipPartDevice : public QIODevice {
public:
    // Takes over the opened file: the destructor closes it. The archive it came from must stay
    // open as long as this device lives.
    ZipPartDevice(zip_file_t* file, qint64 limit) : m_file(file), m_limit(limit) { open(QIODevice::ReadOnly); }
    ~ZipPartDevice() override
    {
        close();
        zip_fclose(m_file);
    }
    bool isSequential() const override { return true; }
    bool overLimit() const { return m_over; }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_over || m_failed || maxSize <= 0)
            return -1;
        // With the limit used up, one more byte is tried to tell two cases apart: a part of
        // exactly m_limit bytes just ends here, while one byte more sets m_over. The probed byte
        // is not passed on, so the reader gets at most m_limit bytes.
        if (m_done >= m_limit) {
            char probe;
            if (zip_fread(m_file, &probe, 1) > 0)
                m_over = true;
            return -1;
        }
        // Asks for no more than what is left: with a limit of 100 and 90 bytes done, a request for
        // 16 reads 10.
        const zip_int64_t n = zip_fread(m_file, data, static_cast<zip_uint64_t>(std::min(maxSize, m_limit - m_done)));
        if (n < 0) {
            m_failed = true;
            return -1;
        }
        // The end is reported as -1, not 0, because on a sequential device 0 means only that
        // nothing has come yet.
        if (n == 0)
            return -1;
        m_done += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file_t* m_file;
    qint64 m_limit;
    qint64 m_done = 0;
    bool m_over = false;
    bool m_failed = false;
};

enum class PartState { Ok, Missing, TooLarge };

// Opens a part for streaming; null with the reason when it is missing or its
// stated size is already past the limit.
std::unique_ptr<ZipPartDevice> OpenPart(zip_t* zip, const QString& name, qint64 limit, PartState* state)
{
    *state = PartState::Missing;
    const zip_int64_t index = zip_name_locate(zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0)
        return nullptr;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &st) != 0)
        return nullptr;
    // The stated size is only an early way out and may be absent; what gets past it is still
    // counted by ZipPartDevice while reading.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > static_cast<zip_uint64_t>(limit)) {
        *state = PartState::TooLarge;
        return nullptr;
    }
    zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        return nullptr;
    *state = PartState::Ok;
    return std::make_unique<ZipPartDevice>(file, limit);
}

// Reads a part whole. On false, out may already hold the bytes that came before the limit or the
// failure, so callers must go by the result.
bool ReadPart(zip_t* zip, const QString& name, QByteArray* out)
{
    PartState state;
    auto part = OpenPart(zip, name, MaxSmallPartBytes, &state);
    if (!part)
        return false;
    *out = part->readAll();
    return !part->overLimit() && !part->failed();
}

// The relationships file of a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
QString RelsPathOf(const QString& part)
{
    // An empty part stands for the package itself: slash is -1, both pieces are empty, and the
    // result is "_rels/.rels".
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// A relationship target resolved against the folder of its source part.
QString ResolveTarget(const QString& sourcePart, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    const int slash = sourcePart.lastIndexOf(QLatin1Char('/'));
    // With the source "xl/workbook.xml", "worksheets/sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml", and cleanPath folds "xl/../media/a.xml" to "media/a.xml".
    return QDir::cleanPath(sourcePart.left(slash + 1) + target);
}

struct Relationship {
    QString type;
    QString target;
};

// Id -> relationship of a part's relationships file; empty when it is missing.
QHash<QString, Relationship> ReadRels(zip_t* zip, const QString& part)
{
    QHash<QString, Relationship> rels;
    QByteArray xml;
    if (!ReadPart(zip, RelsPathOf(part), &xml))
        return rels;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("Relationship"))
            continue;
        const auto a = r.attributes();
        if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
            continue;
        rels.insert(a.value(QLatin1String("Id")).toString(),
                    {a.value(QLatin1String("Type")).toString(),
                     ResolveTarget(part, a.value(QLatin1String("Target")).toString())});
    }
    return rels;
}

// The text of an <si> or <is> element: its <t> runs, without phonetic <rPh>.
QString ReadRichText(QXmlStreamReader& r)
{
    QString text;
    // Copied, because r.name() is only a view that changes with the next token. The caller must
    // stand on the opening tag; on return the reader stands on the matching end tag, or wherever
    // an error stopped it.
    const QString outer = r.name().toString();
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::EndElement && r.name() == outer)
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("rPh"))
            r.skipCurrentElement();
        else if (r.name() == QLatin1String("t"))
            text += r.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return text;
}

// Numbers in references are read with a ceiling instead of overflowing:
// anything past it is far beyond every limit anyway.
constexpr qint64 RefCeiling = 1ll << 40;

// A cell reference such as "AB12": zero-based column and row. The letters
// and the row number are both required; false when the text is anything
// else (empty, negative, row 0, stray characters).
bool ParseCellRef(QStringView ref, qint64* row, qint64* col)
{
    qsizetype i = 0;
    qint64 c = 0;
    while (i < ref.size()) {
        const char16_t u = ref[i].toUpper().unicode();
        if (u < 'A' || u > 'Z')
            break;
        // Letters count as digits from 1 to 26 in base 26: "AB" gives 1, then 1 * 26 + 2 = 28,
        // which is returned as column 27.
        c = std::min(RefCeiling, c * 26 + (u - 'A' + 1));
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    qint64 r = 0;
    for (; i < ref.size(); ++i) {
        const char16_t u = ref[i].unicode();
        if (u < '0' || u > '9')
            return false;
        r = std::min(RefCeiling, r * 10 + (u - '0'));
    }
    if (r == 0)
        return false;
    *row = r - 1;
    *col = c - 1;
    return true;
}

// A row number of <row r="...">: digits only, from 1.
bool ParseRowNumber(QStringView text, qint64* row)
{
    if (text.isEmpty())
        return false;
    qint64 r = 0;
    for (QChar ch : text) {
        if (ch.unicode() < '0' || ch.unicode() > '9')
            return false;
        r = std::min(RefCeiling, r * 10 + (ch.unicode() - '0'));
    }
    if (r == 0)
        return false;
    *row = r - 1;
    return true;
}

// What is wrong with an XML part, in Polish: the parser's own text is
// English and means nothing to the user; where it stopped helps support.
QString XmlProblem(const QXmlStreamReader& r)
{
    const QString where = QStringLiteral("wiersz %1, znak %2 części XML").arg(r.lineNumber()).arg(r.columnNumber());
    switch (r.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return QStringLiteral("dane urywają się przed końcem (%1)").arg(where);
    case QXmlStreamReader::NotWellFormedError:
    case QXmlStreamReader::UnexpectedElementError:
        return QStringLiteral("dane są uszkodzone (%1)").arg(where);
    default:
        return QStringLiteral("nie można odczytać danych (%1)").arg(where);
    }
}

// A bounded echo of a damaged attribute for the message.
QString Quoted(QStringView text)
{
    QString t = text.left(24).toString();
    if (text.size() > 24)
        t += QStringLiteral("…");
    return QStringLiteral("„%1”").arg(t);
}

// Throws before a cell past the limits is given any room.
void CheckBounds(qint64 row, qint64 col)
{
    if (row >= MaxSheetRows || col >= MaxSheetColumns)
        throw SheetTooLarge{row + 1, col + 1, 0};
}

// The cells of a sheet as they come, one vector per row, each only as
// wide as its last cell. The rows holding data times the widest of them
// is what the finished table will take, so that is what is bounded.
class CellSink {
public:
    explicit CellSink(QVector<QVector<QVariant>>* rows) : m_rows(rows) { m_rows->clear(); }
    void put(qint64 row, qint64 col, const QVariant& value)
    {
        CheckBounds(row, col);
        // A row counts as holding data from its first cell on. The resize below leaves it
        // non-empty, so later cells of the same row do not count it again.
        const bool newRow = row >= m_rows->size() || m_rows->at(row).isEmpty();
        const qint64 dataRows = m_dataRows + (newRow ? 1 : 0);
        const qint64 width = std::max(m_width, col + 1);
        // Cells in rows 0 and 9 with the widest at column 4 count as 2 rows * 5 columns = 10,
        // although m_rows then has ten entries, eight of them empty. The check comes before any
        // resize, so a refused cell takes no memory.
        if (dataRows * width > MaxSheetCells)
            throw SheetTooLarge{dataRows, width, 0};
        if (row >= m_rows->size())
            m_rows->resize(row + 1);
        QVector<QVariant>& dst = (*m_rows)[row];
        if (col >= dst.size())
            dst.resize(col + 1);
        dst[col] = value;
        m_dataRows = dataRows;
        m_width = width;
    }

private:
    QVector<QVector<QVariant>>* m_rows;
    qint64 m_dataRows = 0;
    qint64 m_width = 0;
};

// What the number format of a cell style says about its numbers; time matters only together with
// date.
struct CellStyle {
    bool date = false;
    bool time = false;
};

class XlsxWorkbook : public WorkbookReader {
public:
    explicit XlsxWorkbook(zip_t* zip) : m_zip(zip) {}
    ~XlsxWorkbook() override { zip_discard(m_zip); }

    bool load(const QString& fileName, QString* error);

    QStringList sheetNames() const override { return m_names; }

protected:
    bool readRawSheet(int index, QVector<QVector<QVariant>>* cells, CellSet* formulasWithoutText,
                      QString* error) override;

private:
    // False with a reason when the cell cannot be read (a text number past
    // the shared texts, or texts that are missing).
    bool cellValue(const QString& type, int style, const QString& v, const QString& inlineText, QVariant* value,
                   QString* error) const;

    zip_t* m_zip;
    // m_names and m_parts run in parallel: the sheet index given to readRawSheet picks the same
    // entry in both. An empty part marks a sheet whose relationship was not found.
    QStringList m_names;
    QStringList m_parts;
    QStringList m_shared;
    bool m_haveShared = false;
    // Indexed by the s attribute of a cell, so the order of the xf elements has to be kept.
    QVector<CellStyle> m_styles;
    bool m_date1904 = false;
};

// Fills the lists that the reading of sheets relies on. They are only appended to, so load runs
// once per object. A missing shared texts or styles part is no failure here; a missing or damaged
// workbook part is.
bool XlsxWorkbook::load(const QString& fileName, QString* error)
{
    m_fileName = fileName;
    const QString officeDocument = QStringLiteral("/officeDocument");
    QString workbookPart;
    for (const auto& rel : ReadRels(m_zip, QString())) {
        // Only the end of the type is compared, since the address before it differs between the
        // strict and the transitional form of the format.
        if (rel.type.endsWith(officeDocument)) {
            workbookPart = rel.target;
            break;
        }
    }
    if (workbookPart.isEmpty())
        workbookPart = QStringLiteral("xl/workbook.xml");

    QByteArray xml;
    if (!ReadPart(m_zip, workbookPart, &xml)) {
        *error = QStringLiteral("Plik nie jest skoroszytem Excela (brak części %1).").arg(workbookPart);
        return false;
    }
    const auto rels = ReadRels(m_zip, workbookPart);
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("workbookPr")) {
            const auto v = r.attributes().value(QLatin1String("date1904"));
            m_date1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (r.name() == QLatin1String("sheet")) {
            QString id;
            // The attribute is usually written r:id. name() gives it without the prefix, so the
            // prefix the file chose does not matter; sheetId is a different name and is not
            // caught.
            for (const auto& a : r.attributes()) {
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
            }
            // An unknown id yields an empty relationship. Such a sheet is still listed, with an
            // empty part, and readRawSheet reports it when it is asked for.
            const auto rel = rels.value(id);
            // Chart sheets and the like have no cells to read.
            if (!rel.type.isEmpty() && !rel.type.endsWith(QLatin1String("/worksheet")))
                continue;
            m_names << r.attributes().value(QLatin1String("name")).toString();
            m_parts << rel.target;
        }
    }
    if (r.hasError()) {
        *error = QStringLiteral("Błąd w opisie skoroszytu: %1.").arg(XmlProblem(r));
        return false;
    }

    QString sharedPart = QStringLiteral("xl/sharedStrings.xml");
    QString stylesPart = QStringLiteral("xl/styles.xml");
    for (const auto& rel : rels) {
        if (rel.type.endsWith(QLatin1String("/sharedStrings")))
            sharedPart = rel.target;
        else if (rel.type.endsWith(QLatin1String("/styles")))
            stylesPart = rel.target;
    }

    PartState state;
    if (auto part = OpenPart(m_zip, sharedPart, MaxSharedStringsBytes, &state)) {
        QXmlStreamReader s(part.get());
        while (!s.atEnd()) {
            if (s.readNext() == QXmlStreamReader::StartElement && s.name() == QLatin1String("si"))
                m_shared << ReadRichText(s);
        }
        // Tested before the XML error: a stream cut at the limit also makes the parser report a
        // premature end, which would hide the real reason.
        if (part->overLimit())
            state = PartState::TooLarge;
        else if (s.hasError() || part->failed()) {
            *error = QStringLiteral("Błąd w tekstach skoroszytu: %1.")
                         .arg(s.hasError() ? XmlProblem(s) : QStringLiteral("nie można rozpakować części"));
            return false;
        }
        // Set even when the table turns out empty, so that cellValue can tell a missing part from
        // a number out of range.
        m_haveShared = true;
    }
    if (state == PartState::TooLarge) {
        *error = QStringLiteral("Teksty skoroszytu są zbyt obszerne do importu (ponad %1 MB).")
                     .arg(MaxSharedStringsBytes / (1024 * 1024));
        return false;
    }

    // When this part cannot be read, m_styles stays empty and cellValue returns date serials as
    // plain numbers.
    if (ReadPart(m_zip, stylesPart, &xml)) {
        QHash<int, QString> formats;
        QXmlStreamReader s(xml);
        bool inCellXfs = false;
        while (!s.atEnd()) {
            const auto token = s.readNext();
            if (token == QXmlStreamReader::EndElement && s.name() == QLatin1String("cellXfs"))
                inCellXfs = false;
            if (token != QXmlStreamReader::StartElement)
                continue;
            const auto a = s.attributes();
            if (s.name() == QLatin1String("numFmt")) {
                formats.insert(a.value(QLatin1String("numFmtId")).toInt(),
                               a.value(QLatin1String("formatCode")).toString());
            } else if (s.name() == QLatin1String("cellXfs")) {
                // xf elements also occur under cellStyleXfs. Counting those would shift m_styles
                // against the style numbers in the cells.
                inCellXfs = true;
            } else if (inCellXfs && s.name() == QLatin1String("xf")) {
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                CellStyle style;
                // formats holds the codes read so far, so numFmt elements have to come before
                // cellXfs. A built-in id without an entry passes an empty code and is judged by
                // its number alone.
                style.date = IsDateFormat(id, formats.value(id), &style.time);
                m_styles << style;
            }
        }
        if (s.hasError()) {
            *error = QStringLiteral("Błąd w stylach skoroszytu: %1.").arg(XmlProblem(s));
            return false;
        }
    }
    return true;
}

// Turns the stored text of a cell into a value by its t attribute. An empty cell and an error cell
// both succeed with a null value; false is kept for references into the shared texts that cannot
// be resolved.
bool XlsxWorkbook::cellValue(const QString& type, int style, const QString& v, const QString& inlineText,
                             QVariant* value, QString* error) const
{
    *value = QVariant();
    if (type == QLatin1String("inlineStr")) {
        if (!inlineText.isEmpty())
            *value = inlineText;
        return true;
    }
    if (v.isEmpty())
        return true;
    if (type == QLatin1String("s")) {
        if (!m_haveShared) {
            *error = QStringLiteral("komórki odwołują się do tekstów skoroszytu, których brak w pliku.");
            return false;
        }
        bool ok = false;
        const int i = v.trimmed().toInt(&ok);
        if (!ok || i < 0 || i >= m_shared.size()) {
            *error = QStringLiteral("komórka odwołuje się do tekstu nr %1, a skoroszyt ma ich %2.")
                         .arg(Quoted(v), QString::number(m_shared.size()));
            return false;
        }
        *value = m_shared[i];
        return true;
    }
    if (type == QLatin1String("str")) {
        *value = v;
        return true;
    }
    if (type == QLatin1String("b")) {
        *value = v.trimmed() == QLatin1String("1") || v.trimmed() == QLatin1String("true");
        return true;
    }
    if (type == QLatin1String("e"))
        return true;
    if (type == QLatin1String("d")) {
        const QDateTime dt = QDateTime::fromString(v, Qt::ISODate);
        // A time of midnight is dropped: "2024-03-05T00:00:00" becomes a date,
        // "2024-03-05T08:30:00" stays a date with time.
        if (dt.isValid()) {
            *value = dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
            return true;
        }
        const QDate d = QDate::fromString(v, Qt::ISODate);
        *value = d.isValid() ? QVariant(d) : QVariant(v);
        return true;
    }
    bool ok = false;
    const double number = v.toDouble(&ok);
    // A number that does not parse is kept as text. A style outside m_styles counts as not being a
    // date.
    if (!ok)
        *value = v;
    else if (style >= 0 && style < m_styles.size() && m_styles[style].date)
        *value = DateFromSerial(number, m_date1904, m_styles[style].time);
    else
        *value = number;
    return true;
}

// Walks the sheet part once and hands its cells to CellSink as they come. formulasWithoutText
// receives the positions of formula cells whose stored result is not a text, including those that
// store no result.
bool XlsxWorkbook::readRawSheet(int index, QVector<QVector<QVariant>>* cells, CellSet* formulasWithoutText,
                                QString* error)
{
    PartState state = PartState::Missing;
    std::unique_ptr<ZipPartDevice> part;
    if (!m_parts[index].isEmpty())
        part = OpenPart(m_zip, m_parts[index], MaxSheetPartBytes, &state);
    if (state == PartState::TooLarge)
        throw SheetTooLarge{0, 0, MaxSheetPartBytes};
    if (!part) {
        *error = QStringLiteral("brak danych arkusza w pliku.");
        return false;
    }
    CellSink sink(cells);
    QXmlStreamReader r(part.get());
    qint64 row = -1;
    qint64 col = -1;
    // How far the sheet reaches. Once a row or cell lies past the limits
    // nothing more is kept, but the rest of the part (itself bounded) is
    // still walked, so that the message names the farthest row and column
    // and not the first one that crossed.
    qint64 farRow = -1;
    qint64 farCol = -1;
    bool past = false;
    const auto reach = [&](qint64 atRow, qint64 atCol) {
        farRow = std::max(farRow, atRow);
        farCol = std::max(farCol, atCol);
        if (atRow >= MaxSheetRows || atCol >= MaxSheetColumns)
            past = true;
    };
    // Empties both outputs so that no half-read sheet is left behind an error. SheetTooLarge
    // leaves the function without passing here.
    auto fail = [&](const QString& why) {
        cells->clear();
        formulasWithoutText->clear();
        *error = why;
        return false;
    };
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("dimension")) {
            // The sheet's own statement of its extent: "A1:C20", or "A1" alone.
            const QStringView ref = r.attributes().value(QLatin1String("ref"));
            const qsizetype colon = ref.indexOf(QLatin1Char(':'));
            const QStringView last = colon < 0 ? ref : ref.mid(colon + 1);
            qint64 firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
            if (!ParseCellRef(last, &lastRow, &lastCol) ||
                (colon >= 0 && !ParseCellRef(ref.left(colon), &firstRow, &firstCol)))
                return fail(QStringLiteral("błędny zakres arkusza %1.").arg(Quoted(ref)));
            // Throws before room is made for cells. "A1:C20" gives last row 19 and column 2;
            // taking the larger of both corners covers a range written the other way round.
            CheckBounds(std::max(firstRow, lastRow), std::max(firstCol, lastCol));
        } else if (r.name() == QLatin1String("row")) {
            const auto a = r.attributes();
            if (a.hasAttribute(QLatin1String("r"))) {
                const QStringView text = a.value(QLatin1String("r"));
                if (!ParseRowNumber(text, &row))
                    return fail(QStringLiteral("błędny numer wiersza %1.").arg(Quoted(text)));
            } else {
                // A row without a number follows the one before: after r="5" (index 4) comes index
                // 5.
                ++row;
            }
            farRow = std::max(farRow, row);
            if (row >= MaxSheetRows)
                past = true;
            col = -1;
        } else if (r.name() == QLatin1String("c")) {
            const auto a = r.attributes();
            // A cell's own reference wins over the row around it, but only for this cell: row
            // stays as it was, while col moves on, so that the next cell without a reference lands
            // to its right.
            qint64 cellRow = row;
            if (a.hasAttribute(QLatin1String("r"))) {
                const QStringView text = a.value(QLatin1String("r"));
                if (!ParseCellRef(text, &cellRow, &col))
                    return fail(QStringLiteral("błędny adres komórki %1.").arg(Quoted(text)));
            } else {
                ++col;
            }
            // cellRow is still -1 for a cell that comes before any row and has no reference; such
            // a cell is dropped further down.
            reach(std::max<qint64>(cellRow, 0), col);
            if (past) {
                // Skipped with its content, so that nothing is built for it; the loop goes on only
                // to widen farRow and farCol.
                r.skipCurrentElement();
                continue;
            }
            const QString type = a.value(QLatin1String("t")).toString();
            bool ok = false;
            int style = a.value(QLatin1String("s")).toInt(&ok);
            if (!ok)
                style = 0;
            QString v;
            QString inlineText;
            bool formula = false;
            while (!r.atEnd()) {
                const auto token = r.readNext();
                if (token == QXmlStreamReader::EndElement && r.name() == QLatin1String("c"))
                    break;
                if (token != QXmlStreamReader::StartElement)
                    continue;
                if (r.name() == QLatin1String("v")) {
                    v = r.readElementText();
                } else if (r.name() == QLatin1String("is")) {
                    inlineText = ReadRichText(r);
                } else {
                    // Other children are skipped whole, the formula text included; only the
                    // presence of a formula is noted.
                    formula = formula || r.name() == QLatin1String("f");
                    r.skipCurrentElement();
                }
            }
            QVariant value;
            QString why;
            if (!cellValue(type, style, v, inlineText, &value, &why))
                return fail(why);
            // A formula's result is a text when the file says so or when
            // what it stored reads as one.
            const bool withoutText = formula && type != QLatin1String("str") && type != QLatin1String("s") &&
                                     type != QLatin1String("inlineStr") && value.typeId() != QMetaType::QString;
            if (cellRow < 0)
                continue;
            // A formula without a text result gets its place even when its value is null, so that
            // the position noted below exists in cells.
            if (!value.isNull() || withoutText)
                sink.put(cellRow, col, value);
            if (withoutText)
                formulasWithoutText->insert({int(cellRow), int(col)});
        }
    }
    // Tested first: reaching past the limits outranks damage found later in the part. The + 1
    // turns the farthest indexes into counts; farCol is still -1 when only rows without cells were
    // met, and then counts as column 0.
    if (past)
        throw SheetTooLarge{farRow + 1, std::max<qint64>(farCol, 0) + 1, 0};
    if (part->overLimit())
        throw SheetTooLarge{0, 0, MaxSheetPartBytes};
    if (r.hasError())
        return fail(QStringLiteral("błąd w danych arkusza: %1.").arg(XmlProblem(r)));
    if (part->failed())
        return fail(QStringLiteral("nie można rozpakować danych arkusza."));
    return true;
}

} // namespace

// Built-in ids 14 to 22 are dates, from 18 on with a time. A given code then has the last word,
// except that for those ids a code without d, m or y leaves this verdict alone.
bool IsDateFormat(int numFmtId, const QString& formatCode, bool* withTime)
{
    bool date = false;
    bool time = false;
    if (numFmtId >= 14 && numFmtId <= 22) {
        date = true;
        time = numFmtId >= 18;
    }
    if (!formatCode.isEmpty()) {
        // Drop what is shown literally or is not a date part: "text", \x,
        // _x (padding), *x (fill) and [..] (colour, locale, condition).
        QString bare;
        for (int i = 0; i < formatCode.size(); ++i) {
            const QChar ch = formatCode[i];
            if (ch == QLatin1Char('"')) {
                const int end = formatCode.indexOf(QLatin1Char('"'), i + 1);
                i = end < 0 ? formatCode.size() : end;
            } else if (ch == QLatin1Char('\\') || ch == QLatin1Char('_') || ch == QLatin1Char('*')) {
                ++i;
            } else if (ch == QLatin1Char('[')) {
                const int end = formatCode.indexOf(QLatin1Char(']'), i + 1);
                i = end < 0 ? formatCode.size() : end;
            } else {
                bare += ch.toLower();
            }
        }
        // "[Red]0.00" has become "0.00" here, so the d of the colour makes no date; "yyyy-mm-dd
        // hh:mm" gives both a date and a time.
        const bool customDate = bare.contains(QLatin1Char('d')) || bare.contains(QLatin1Char('m')) ||
                                bare.contains(QLatin1Char('y'));
        if (customDate || !(numFmtId >= 14 && numFmtId <= 22)) {
            date = customDate;
            time = customDate && (bare.contains(QLatin1Char('h')) || bare.contains(QLatin1Char('s')));
        }
    }
    if (withTime)
        *withTime = time;
    return date;
}

std::unique_ptr<WorkbookReader> OpenXlsx(const QString& fileName, QString* error)
{
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &code);
    if (!zip) {
        *error = QStringLiteral("Plik nie jest poprawnym archiwum skoroszytu Excela.");
        return nullptr;
    }
    // From here on the book owns zip: when load fails, its destructor closes the archive.
    auto book = std::make_unique<XlsxWorkbook>(zip);
    if (!book->load(fileName, error))
        return nullptr;
    return book;
}

} // namespace Excel
