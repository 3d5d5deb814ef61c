#include "XlsxReader.h"
#include "WorkbookTable.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QXmlStreamReader>

namespace Excel {

namespace {

// A part larger than this is not read; no sheet the imports expect comes near.
constexpr zip_uint64_t MaxPartSize = 256ull * 1024 * 1024;

bool ReadPart(zip_t* zip, const QString& name, QByteArray* out)
{
    const zip_int64_t index = zip_name_locate(zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0)
        return false;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        st.size > MaxPartSize)
        return false;
    zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        return false;
    out->resize(static_cast<qsizetype>(st.size));
    zip_int64_t done = 0;
    while (done < static_cast<zip_int64_t>(st.size)) {
        const zip_int64_t n = zip_fread(file, out->data() + done, st.size - static_cast<zip_uint64_t>(done));
        if (n <= 0)
            break;
        done += n;
    }
    zip_fclose(file);
    if (done != static_cast<zip_int64_t>(st.size))
        return false;
    return true;
}

// The relationships file of a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
QString RelsPathOf(const QString& part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// A relationship target resolved against the folder of its source part.
QString ResolveTarget(const QString& sourcePart, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    const int slash = sourcePart.lastIndexOf(QLatin1Char('/'));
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

// Column index of a cell reference: "A1" -> 0, "AB12" -> 27; -1 when none.
int ColumnOfRef(QStringView ref)
{
    int col = 0;
    int letters = 0;
    for (QChar ch : ref) {
        const char16_t u = ch.toUpper().unicode();
        if (u < 'A' || u > 'Z')
            break;
        col = col * 26 + (u - 'A' + 1);
        if (++letters > 3)
            return -1;
    }
    return letters ? col - 1 : -1;
}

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
    bool readRawSheet(int index, QVector<QVector<QVariant>>* cells, QString* error) override;

private:
    QVariant cellValue(const QString& type, int style, const QString& v, const QString& inlineText) const;

    zip_t* m_zip;
    QStringList m_names;
    QStringList m_parts;
    QStringList m_shared;
    QVector<CellStyle> m_styles;
    bool m_date1904 = false;
};

bool XlsxWorkbook::load(const QString& fileName, QString* error)
{
    m_fileName = fileName;
    const QString officeDocument = QStringLiteral("/officeDocument");
    QString workbookPart;
    for (const auto& rel : ReadRels(m_zip, QString())) {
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
            for (const auto& a : r.attributes()) {
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
            }
            const auto rel = rels.value(id);
            // Chart sheets and the like have no cells to read.
            if (!rel.type.isEmpty() && !rel.type.endsWith(QLatin1String("/worksheet")))
                continue;
            m_names << r.attributes().value(QLatin1String("name")).toString();
            m_parts << rel.target;
        }
    }
    if (r.hasError()) {
        *error = QStringLiteral("Błąd w opisie skoroszytu: %1.").arg(r.errorString());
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

    if (ReadPart(m_zip, sharedPart, &xml)) {
        QXmlStreamReader s(xml);
        while (!s.atEnd()) {
            if (s.readNext() == QXmlStreamReader::StartElement && s.name() == QLatin1String("si"))
                m_shared << ReadRichText(s);
        }
        if (s.hasError()) {
            *error = QStringLiteral("Błąd w tekstach skoroszytu: %1.").arg(s.errorString());
            return false;
        }
    }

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
                inCellXfs = true;
            } else if (inCellXfs && s.name() == QLatin1String("xf")) {
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                CellStyle style;
                style.date = IsDateFormat(id, formats.value(id), &style.time);
                m_styles << style;
            }
        }
        if (s.hasError()) {
            *error = QStringLiteral("Błąd w stylach skoroszytu: %1.").arg(s.errorString());
            return false;
        }
    }
    return true;
}

QVariant XlsxWorkbook::cellValue(const QString& type, int style, const QString& v, const QString& inlineText) const
{
    if (type == QLatin1String("inlineStr"))
        return inlineText.isEmpty() ? QVariant() : QVariant(inlineText);
    if (v.isEmpty())
        return QVariant();
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int i = v.toInt(&ok);
        return ok && i >= 0 && i < m_shared.size() ? QVariant(m_shared[i]) : QVariant();
    }
    if (type == QLatin1String("str"))
        return QVariant(v);
    if (type == QLatin1String("b"))
        return QVariant(v.trimmed() == QLatin1String("1") || v.trimmed() == QLatin1String("true"));
    if (type == QLatin1String("e"))
        return QVariant();
    if (type == QLatin1String("d")) {
        const QDateTime dt = QDateTime::fromString(v, Qt::ISODate);
        if (dt.isValid())
            return dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
        const QDate d = QDate::fromString(v, Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant(v);
    }
    bool ok = false;
    const double number = v.toDouble(&ok);
    if (!ok)
        return QVariant(v);
    if (style >= 0 && style < m_styles.size() && m_styles[style].date)
        return DateFromSerial(number, m_date1904, m_styles[style].time);
    return QVariant(number);
}

bool XlsxWorkbook::readRawSheet(int index, QVector<QVector<QVariant>>* cells, QString* error)
{
    QByteArray xml;
    if (m_parts[index].isEmpty() || !ReadPart(m_zip, m_parts[index], &xml)) {
        *error = QStringLiteral("brak danych arkusza w pliku.");
        return false;
    }
    QMap<int, QMap<int, QVariant>> sparse;
    QXmlStreamReader r(xml);
    int row = -1;
    int col = -1;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("row")) {
            bool ok = false;
            const int n = r.attributes().value(QLatin1String("r")).toInt(&ok);
            row = ok && n > 0 ? n - 1 : row + 1;
            col = -1;
        } else if (r.name() == QLatin1String("c")) {
            const auto a = r.attributes();
            const int c = ColumnOfRef(a.value(QLatin1String("r")));
            col = c >= 0 ? c : col + 1;
            const QString type = a.value(QLatin1String("t")).toString();
            bool ok = false;
            int style = a.value(QLatin1String("s")).toInt(&ok);
            if (!ok)
                style = 0;
            QString v;
            QString inlineText;
            while (!r.atEnd()) {
                const auto token = r.readNext();
                if (token == QXmlStreamReader::EndElement && r.name() == QLatin1String("c"))
                    break;
                if (token != QXmlStreamReader::StartElement)
                    continue;
                if (r.name() == QLatin1String("v"))
                    v = r.readElementText();
                else if (r.name() == QLatin1String("is"))
                    inlineText = ReadRichText(r);
                else
                    r.skipCurrentElement();
            }
            const QVariant value = cellValue(type, style, v, inlineText);
            if (!value.isNull() && row >= 0)
                sparse[row][col] = value;
        }
    }
    if (r.hasError()) {
        *error = QStringLiteral("błąd w danych arkusza: %1.").arg(r.errorString());
        return false;
    }
    cells->clear();
    if (sparse.isEmpty())
        return true;
    cells->resize(sparse.lastKey() + 1);
    for (auto it = sparse.cbegin(); it != sparse.cend(); ++it) {
        QVector<QVariant>& dst = (*cells)[it.key()];
        dst.resize(it.value().lastKey() + 1);
        for (auto c = it.value().cbegin(); c != it.value().cend(); ++c)
            dst[c.key()] = c.value();
    }
    return true;
}

} // namespace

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
    auto book = std::make_unique<XlsxWorkbook>(zip);
    if (!book->load(fileName, error))
        return nullptr;
    return book;
}

} // namespace Excel
