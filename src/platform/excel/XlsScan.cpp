/*
 * Measures an .xls file straight from its bytes, before freexl opens it, and collects the stored
 * results of its formulas. ScanXls lets Compound follow the container's sector chains to each
 * workbook stream and hands the stream to ScanBiff, which walks its records and adds sheets, cell
 * totals, formulas and flags to one shared XlsExtent. Compound::open has to succeed before
 * readStream is used, as it loads the tables the chains run through. A file that cannot be
 * followed gives false; a stream that ends inside a record can still give true, with complete
 * turned off.
 */
#include "XlsScan.h"

#include "SheetLimits.h"

#include <QHash>
#include <QVector>

#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Excel {

namespace {

// Higher sector numbers are markers, such as the end of a chain, so the chain walks stop at them.
constexpr quint32 MaxRegularSector = 0xFFFFFFFA;
constexpr int DirEntrySize = 128;

// Little-endian; gives 0 when the two bytes are not wholly inside b, so a field past the end reads
// as 0 instead of reaching outside the array.
quint16 U16(const QByteArray& b, qint64 at)
{
    if (at < 0 || at + 2 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint16(p[0] | (p[1] << 8));
}

quint32 U32(const QByteArray& b, qint64 at)
{
    if (at < 0 || at + 4 > b.size())
        return 0;
    return quint32(U16(b, at)) | (quint32(U16(b, at + 2)) << 16);
}

// The parts of a compound (OLE2) file that lead to a stream's bytes. Every
// chain walk is bounded by the size of its table, so a loop in a chain ends.
class Compound {
public:
    explicit Compound(const QByteArray& file) : m_file(file) {}

    struct Entry {
        QString name;
        int type = 0;
        quint32 start = 0;
        qint64 size = 0;
    };

    // Loads the tables in the order they depend on each other: the FAT first, since the directory
    // is read through it, then the directory, whose first entry leads to the mini stream.
    bool open()
    {
        static const QByteArray signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
        if (m_file.size() < 512 || !m_file.startsWith(signature))
            return false;
        const int shift = U16(m_file, 0x1E);
        if (shift != 9 && shift != 12)
            return false;
        m_sectorSize = 1 << shift;
        const int miniShift = U16(m_file, 0x20);
        if (miniShift < 1 || miniShift >= shift)
            return false;
        m_miniSize = 1 << miniShift;
        m_cutoff = U32(m_file, 0x38);
        // An upper bound on the sectors the file can hold. It limits both the claimed FAT size and
        // the DIFAT walk, so a damaged number cannot cause a huge table or an endless loop.
        const qint64 sectors = m_file.size() / m_sectorSize + 1;
        const quint32 fatCount = U32(m_file, 0x2C);
        if (fatCount == 0 || fatCount > sectors)
            return false;

        // The FAT's own sectors: 109 listed in the header, the rest in the
        // DIFAT chain, each of whose sectors ends with the next one's number.
        QVector<quint32> fatSectors;
        for (int i = 0; i < 109 && quint32(fatSectors.size()) < fatCount; ++i) {
            const quint32 sid = U32(m_file, 0x4C + 4 * i);
            if (sid <= MaxRegularSector)
                fatSectors << sid;
        }
        quint32 difat = U32(m_file, 0x44);
        for (qint64 hops = 0; difat <= MaxRegularSector && quint32(fatSectors.size()) < fatCount; ++hops) {
            if (hops > sectors)
                return false;
            const qint64 at = sectorOffset(difat);
            if (at < 0)
                return false;
            // The last slot of the sector is the link to the next one, so a 512-byte sector lists
            // 512 / 4 - 1 = 127 FAT sectors.
            const int perSector = m_sectorSize / 4 - 1;
            for (int i = 0; i < perSector && quint32(fatSectors.size()) < fatCount; ++i) {
                const quint32 sid = U32(m_file, at + 4 * i);
                if (sid <= MaxRegularSector)
                    fatSectors << sid;
            }
            difat = U32(m_file, at + 4 * perSector);
        }
        m_fat.reserve(fatSectors.size() * (m_sectorSize / 4));
        for (quint32 sid : fatSectors) {
            const qint64 at = sectorOffset(sid);
            if (at < 0)
                return false;
            for (int i = 0; i < m_sectorSize / 4; ++i)
                m_fat << U32(m_file, at + 4 * i);
        }

        QByteArray dir;
        if (!readChain(U32(m_file, 0x30), -1, &dir) || dir.size() < DirEntrySize)
            return false;
        for (qint64 at = 0; at + DirEntrySize <= dir.size(); at += DirEntrySize) {
            Entry e;
            const int nameBytes = std::min<int>(U16(dir, at + 64), 64);
            // The stored length is in bytes and includes the closing null: "Book" is stored as 10,
            // and 10 / 2 - 1 gives 4 characters.
            if (nameBytes >= 2)
                e.name = QString::fromUtf16(reinterpret_cast<const char16_t*>(dir.constData() + at), nameBytes / 2 - 1);
            e.type = static_cast<unsigned char>(dir.at(at + 66));
            e.start = U32(dir, at + 116);
            // Version 3 files keep only the low half of the size.
            e.size = m_sectorSize == 512 ? qint64(U32(dir, at + 120))
                                         : qint64(U32(dir, at + 120)) | (qint64(U32(dir, at + 124) & 0x7FFFFFFF) << 32);
            m_entries << e;
        }
        if (m_entries.isEmpty() || m_entries[0].type != 5)
            return false;

        // The mini stream lives in the root entry; its table in the FAT.
        if (!readChain(m_entries[0].start, m_entries[0].size, &m_miniStream))
            return false;
        QByteArray miniFat;
        // A file without small streams has a marker here and keeps an empty table; that is no
        // failure.
        if (U32(m_file, 0x3C) <= MaxRegularSector && !readChain(U32(m_file, 0x3C), -1, &miniFat))
            return false;
        for (qint64 at = 0; at + 4 <= miniFat.size(); at += 4)
            m_miniFat << U32(miniFat, at);
        return true;
    }

    const QVector<Entry>& entries() const { return m_entries; }

    bool readStream(const Entry& e, QByteArray* out) const
    {
        // The size alone decides which table e.start belongs to: the same number means one place
        // in the mini stream and another in the file.
        if (e.size < m_cutoff)
            return readMiniChain(e.start, e.size, out);
        return readChain(e.start, e.size, out);
    }

private:
    qint64 sectorOffset(quint32 sid) const
    {
        // The header takes the place of one sector, hence + 1: with 512-byte sectors, sector 0
        // starts at 512. The end of the sector is not checked, so readers have to clip the last
        // one to the file.
        const qint64 at = (qint64(sid) + 1) * m_sectorSize;
        return at < m_file.size() ? at : -1;
    }

    // A regular chain, cut to size when one is given (-1: the whole chain).
    bool readChain(quint32 sid, qint64 size, QByteArray* out) const
    {
        out->clear();
        // However large the claimed size, no more than the file's own length is asked for.
        const qint64 limit = size < 0 ? m_file.size() : std::min<qint64>(size, m_file.size());
        for (qint64 hops = 0; sid <= MaxRegularSector && out->size() < limit; ++hops) {
            if (sid >= quint32(m_fat.size()) || hops > m_fat.size())
                return false;
            const qint64 at = sectorOffset(sid);
            if (at < 0)
                return false;
            out->append(m_file.constData() + at, std::min<qint64>(m_sectorSize, m_file.size() - at));
            sid = m_fat[sid];
        }
        if (size >= 0 && out->size() > size)
            out->truncate(size);
        // A chain that ends early is not an error: out then holds fewer bytes than size.
        return true;
    }

    // The same walk as readChain, but through the mini FAT. The mini stream has no header, so
    // there is no + 1: sector 3 of 64 bytes starts at 192.
    bool readMiniChain(quint32 sid, qint64 size, QByteArray* out) const
    {
        out->clear();
        const qint64 limit = std::min<qint64>(size, m_miniStream.size());
        for (qint64 hops = 0; sid <= MaxRegularSector && out->size() < limit; ++hops) {
            if (sid >= quint32(m_miniFat.size()) || hops > m_miniFat.size())
                return false;
            const qint64 at = qint64(sid) * m_miniSize;
            if (at >= m_miniStream.size())
                return false;
            out->append(m_miniStream.constData() + at, std::min<qint64>(m_miniSize, m_miniStream.size() - at));
            sid = m_miniFat[sid];
        }
        if (out->size() > size)
            out->truncate(size);
        return true;
    }

    // Held by reference, so the bytes have to outlive the Compound, as they do in ScanXls.
    const QByteArray& m_file;
    int m_sectorSize = 512;
    int m_miniSize = 64;
    quint32 m_cutoff = 4096;
    QVector<quint32> m_fat;
    QVector<quint32> m_miniFat;
    QByteArray m_miniStream;
    QVector<Entry> m_entries;
};

// One substream of the workbook stream (between a BOF and its EOF).
struct Substream {
    QString name;
    // Set once a DIMENSION record is seen; its counts then take the place of the last cell
    // positions.
    bool dimension = false;
    qint64 dimRows = 0;
    qint64 dimColumns = 0;
    // -1 until a cell is seen, so that lastRow + 1 gives 0 rows for a sheet without cells.
    qint64 lastRow = -1;
    qint64 lastColumn = -1;
};

// Sums of what many records claim, kept from overflowing.
void AddCells(qint64* total, qint64 cells)
{
    // Two values of at most 2^60 add up to 2^61 at most, well inside qint64, so the sum can be
    // capped after it is made.
    constexpr qint64 Ceiling = 1ll << 60;
    *total = std::min(Ceiling, *total + std::min(Ceiling, cells));
}

// Texts of Excel 95 files are in the code page the file names (CODEPAGE
// record), as freexl reads them.
QString DecodeCodepage(const QByteArray& bytes, int codepage)
{
    if (bytes.isEmpty())
        return QString();
    QByteArray name = "CP" + QByteArray::number(codepage);
    if (codepage == 10000 || codepage == 32768)
        name = "MACINTOSH";
    else if (codepage == 32769)
        name = "CP1252";
    const iconv_t cd = iconv_open("UTF-8", name.constData());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);
    // Room for four output bytes per input byte. If the conversion fails partway, the partial
    // output is dropped and the whole text is read as Latin-1.
    QByteArray out(bytes.size() * 4 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char* to = out.data();
    size_t outLeft = size_t(out.size());
    const size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    if (done == size_t(-1))
        return QString::fromLatin1(bytes);
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}

// An Excel 97 text of count characters at data: a flags byte, then one byte
// (Latin-1) or two (UTF-16LE) per character; cut at end.
QString Biff8Text(const QByteArray& s, qint64 data, int count, qint64 end)
{
    if (data >= end)
        return QString();
    const bool wide = s.at(data) & 1;
    QString text;
    // A wide text of 5 characters with 7 bytes left after the flags gives 3: the fourth would need
    // bytes 7 and 8.
    for (int i = 0; i < count; ++i) {
        const qint64 at = data + 1 + (wide ? 2 * i : i);
        if (at + (wide ? 2 : 1) > end)
            break;
        text += wide ? QChar(U16(s, at)) : QChar(static_cast<unsigned char>(s.at(at)));
    }
    return text;
}

// The caller has to make sure that len is at least 8, so that the count at offset 6 and the flags
// at offset 7 lie inside the record.
QString SheetName(const QByteArray& s, qint64 data, int len, bool biff8, int codepage)
{
    const int count = static_cast<unsigned char>(s.at(data + 6));
    if (!biff8)
        return DecodeCodepage(QByteArray(s.constData() + data + 7, std::min(count, len - 7)), codepage);
    const bool wide = s.at(data + 7) & 1;
    if (!wide)
        return QString::fromLatin1(s.constData() + data + 8, std::min(count, len - 8));
    QString name;
    for (int i = 0; i < count && 8 + 2 * i + 2 <= len; ++i)
        name += QChar(U16(s, data + 8 + 2 * i));
    return name;
}

// Walks the records of one workbook stream and adds what they claim to out, which may already hold
// the results of another stream. Gives false when there is no BOF at all or a DIMENSION is too
// short to read.
bool ScanBiff(const QByteArray& s, XlsExtent* out)
{
    bool biff8 = false;
    bool seenGlobals = false;
    int codepage = 1252;
    // Names by the stream position of the sheet's BOF, as BOUNDSHEET gives it.
    QHash<quint32, QString> namesAt;
    Substream current;
    bool inSheet = false;
    QVector<XlsFormulaResult> formulas;
    // A text result follows its formula in a STRING record.
    int pendingText = -1;
    // Counted over the whole stream, so the cap holds for all its sheets together.
    qint64 formulasKept = 0;
    // Does nothing when no sheet is in progress, so BOF, EOF and the end of the stream can each
    // call it.
    auto finish = [&]() {
        if (!inSheet)
            return;
        XlsSheetExtent sheet;
        sheet.name = current.name;
        if (current.dimension) {
            sheet.rows = current.dimRows;
            sheet.columns = current.dimColumns;
        } else {
            sheet.rows = current.lastRow + 1;
            sheet.columns = current.lastColumn + 1;
            // With a DIMENSION the cells were added when that record was read; adding them here
            // too would count them twice.
            AddCells(&out->cellsTotal, sheet.rows * sheet.columns);
        }
        sheet.formulas = std::move(formulas);
        formulas.clear();
        pendingText = -1;
        out->sheets << sheet;
        inSheet = false;
    };
    qint64 pos = 0;
    int open = 0;
    bool torn = false;
    // Each record is a type and a length of two bytes each, then its data. One that runs past the
    // stream ends the walk, but what was read before it still counts.
    while (pos + 4 <= s.size()) {
        const quint16 type = U16(s, pos);
        const int len = U16(s, pos + 2);
        const qint64 data = pos + 4;
        if (data + len > s.size()) {
            torn = true;
            break;
        }
        if (type == 0x0809)
            ++open;
        else if (type == 0x000A)
            --open;
        switch (type) {
        case 0x0809: // BOF
            // The first BOF opens the globals and fixes the text and record layout for the whole
            // stream; each later one starts a sheet.
            if (!seenGlobals) {
                biff8 = U16(s, data) == 0x0600;
                seenGlobals = true;
            } else {
                finish();
                current = Substream();
                current.name = namesAt.value(quint32(pos), QStringLiteral("arkusz nr %1").arg(out->sheets.size() + 1));
                inSheet = true;
            }
            break;
        case 0x002F: // FILEPASS
            // The records after FILEPASS are encrypted, so the walk stops here. The result is true
            // so that the caller can report a password instead of a damaged file.
            out->encrypted = true;
            out->complete = false;
            return true;
        case 0x000A: // EOF
            finish();
            break;
        case 0x0042: // CODEPAGE
            if (len >= 2)
                codepage = U16(s, data);
            break;
        case 0x0085: // BOUNDSHEET
            // The name is decoded at once, so an Excel 95 name depends on a CODEPAGE record that
            // came before it.
            if (len >= 8)
                namesAt.insert(U32(s, data), SheetName(s, data, len, biff8, codepage));
            break;
        case 0x0207: // STRING: the text result of the formula before it
            // Other records may stand between a formula and its text: pendingText stays set until
            // a STRING, the next kept formula or the end of the sheet.
            if (inSheet && pendingText >= 0 && len >= 2) {
                const int count = U16(s, data);
                formulas[pendingText].value = biff8 ? Biff8Text(s, data + 2, count, data + len)
                                                    : DecodeCodepage(QByteArray(s.constData() + data + 2,
                                                                                std::min(count, len - 2)), codepage);
            }
            pendingText = -1;
            break;
        case 0x0200: { // DIMENSION, read the way freexl reads it
            if (len < (biff8 ? 14 : 10))
                return false;
            // These are counts, not last indexes: 10 rows by 3 columns add 30 cells. At most 32
            // bits times 16 bits, the product fits qint64.
            const qint64 rows = biff8 ? qint64(U32(s, data + 4)) : qint64(U16(s, data + 2));
            const qint64 columns = biff8 ? U16(s, data + 10) : U16(s, data + 6);
            AddCells(&out->cellsTotal, rows * columns);
            if (inSheet) {
                current.dimension = true;
                current.dimRows = std::max(current.dimRows, rows);
                current.dimColumns = std::max(current.dimColumns, columns);
            } else {
                // A DIMENSION outside a sheet is listed as a sheet of its own, so the caller's
                // limits apply to it as well.
                XlsSheetExtent stray;
                stray.name = QStringLiteral("arkusz nr %1").arg(out->sheets.size() + 1);
                stray.rows = rows;
                stray.columns = columns;
                out->sheets << stray;
            }
            break;
        }
        case 0x0006: // FORMULA
        case 0x00D6: // RSTRING
        case 0x00FD: // LABELSST
        case 0x0201: // BLANK
        case 0x0203: // NUMBER
        case 0x0204: // LABEL
        case 0x0205: // BOOLERR
        case 0x027E: // RK
        case 0x00BD: // MULRK
        case 0x00BE: // MULBLANK
            // The length test covers the result at offsets 6 to 13. Past the cap formulas are no
            // longer kept, but their positions still count for the extent below.
            if (type == 0x0006 && inSheet && len >= 20 && formulasKept < MaxSheetCells) {
                // The result: a double, or in its first byte the kind of a
                // result that is not a number (0 text, 1 boolean, 2 error,
                // 3 empty text) when its last two bytes are 0xFFFF. Every
                // formula is kept: one without a text result is marked as
                // such even when it has no value to show.
                XlsFormulaResult f;
                f.row = U16(s, data);
                f.column = U16(s, data + 2);
                pendingText = -1;
                // A double whose top two bytes are 0xFFFF is a NaN, so no finite result is
                // mistaken for a kind.
                if (U16(s, data + 12) != 0xFFFF) {
                    double number;
                    // Copied bytewise because a record can start at an address not aligned for a
                    // double.
                    std::memcpy(&number, s.constData() + data + 6, sizeof number);
                    if (std::isfinite(number))
                        f.value = number;
                } else if (s.at(data + 6) == 0) {
                    pendingText = int(formulas.size());
                    // The value stays an empty text until its STRING record fills it; XlsWorkbook
                    // skips a text result that is still empty.
                    f.text = true;
                    f.value = QString();
                } else if (s.at(data + 6) == 1) {
                    f.value = s.at(data + 8) != 0;
                } else if (s.at(data + 6) == 3) {
                    f.text = true;
                    f.value = QString();
                }
                formulas << f;
                ++formulasKept;
            }
            if (inSheet && len >= 4) {
                current.lastRow = std::max<qint64>(current.lastRow, U16(s, data));
                qint64 column = U16(s, data + 2);
                // These two hold a run of cells and end with the run's last column: one record for
                // columns 2 to 5 has to raise lastColumn to 5, not 2.
                if ((type == 0x00BD || type == 0x00BE) && len >= 6)
                    column = std::max<qint64>(column, U16(s, data + len - 2));
                current.lastColumn = std::max(current.lastColumn, column);
            }
            break;
        case 0x00FC: // SST
            // The largest count wins when several records or streams give one.
            if (len >= 8)
                out->sharedTexts = std::max<qint64>(out->sharedTexts, U32(s, data + 4));
            break;
        default:
            break;
        }
        // Moves on by at least the 4 header bytes, even for an empty record, so the loop ends.
        pos = data + len;
    }
    // A sheet cut off before its EOF is still listed.
    finish();
    // The old value is part of the test, so a stream found incomplete is not made good by a later
    // one.
    out->complete = out->complete && seenGlobals && !torn && open == 0 && !out->sheets.isEmpty();
    return seenGlobals;
}

} // namespace

bool ScanXls(const QByteArray& file, XlsExtent* out)
{
    *out = XlsExtent();
    Compound compound(file);
    if (!compound.open())
        return false;
    // Every stream freexl could take for the workbook is looked at.
    bool found = false;
    // Starts true because ScanBiff can clear it but not set it; the test of found after the loop
    // clears it when there was no workbook stream.
    out->complete = true;
    for (const auto& e : compound.entries()) {
        if (e.type != 2)
            continue;
        if (e.name.compare(QLatin1String("Workbook"), Qt::CaseInsensitive) != 0 &&
            e.name.compare(QLatin1String("Book"), Qt::CaseInsensitive) != 0)
            continue;
        QByteArray stream;
        // One stream that cannot be followed fails the whole file, even when another was read;
        // otherwise the sheets and cell totals of all streams add up in out.
        if (!compound.readStream(e, &stream) || !ScanBiff(stream, out))
            return false;
        found = true;
    }
    out->complete = out->complete && found;
    return found;
}

} // namespace Excel
