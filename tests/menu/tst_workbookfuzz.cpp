// Damaged workbooks: small valid .xlsx and .xls files with bytes flipped,
// cut off or inserted must open with an error or read, never crash or hang
// the reader.
#include "TestMain.h"
#include "WorkbookReader.h"

#include <xlsxwriter.h>
#include <zip.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace {

// A small workbook: two sheets, text (shared strings), numbers, a date, a bool.
bool WriteFixture(const QString& path, int variant)
{
    // libxlsxwriter keeps the workbook in memory and writes the file at workbook_close, so a path
    // that cannot be written shows up in the return value at the end.
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb)
        return false;
    lxw_format* dateFormat = workbook_add_format(wb);
    format_set_num_format(dateFormat, "yyyy-mm-dd");
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Lista kontrolna");
    worksheet_write_string(ws, 0, 0, "Numer", nullptr);
    worksheet_write_string(ws, 0, 1, "Pytanie", nullptr);
    worksheet_write_string(ws, 0, 2, "Odpowiedź", nullptr);
    worksheet_write_string(ws, 0, 3, "Termin", nullptr);
    // Rows 1 to 3 + variant lie under the header in row 0. Variant 2 writes rows 1 to 5, and a
    // reader that takes row 0 as column names must report five data rows.
    for (int r = 1; r <= 3 + variant; ++r) {
        worksheet_write_number(ws, r, 0, r, nullptr);
        worksheet_write_string(ws, r, 1, "Czy zażółcono gęślą jaźń?", nullptr);
        worksheet_write_boolean(ws, r, 2, r % 2, nullptr);
        // The remainders keep month and day valid for any positive r: r = 5 gives 2024-06-06.
        // Changing them must not let a month pass 12.
        lxw_datetime when = {2024, 1 + r % 12, 1 + r % 28, 0, 0, 0};
        worksheet_write_datetime(ws, r, 3, &when, dateFormat);
    }
    lxw_worksheet* second = workbook_add_worksheet(wb, "Struktura jednostki");
    worksheet_write_string(second, 0, 0, "Komórka organizacyjna", nullptr);
    worksheet_write_string(second, 1, 0, "Wydział Ś", nullptr);
    // workbook_close also frees the workbook and its sheets and formats, so none of these pointers
    // may be used after it.
    return workbook_close(wb) == LXW_NO_ERROR;
}

// Applies one to four random edits to its own copy of the data and returns that; the caller's
// fixture stays whole for later rounds. Two outcomes in five flip a byte, one cuts the end off,
// two insert bytes.
QByteArray Mutate(QByteArray data, std::mt19937& rng)
{
    // Gives a number from 0 to n - 1, or 0 when n is not positive, which keeps the remainder from
    // dividing by zero.
    auto pick = [&rng](int n) { return n <= 0 ? 0 : int(rng() % unsigned(n)); };
    const int edits = 1 + pick(4);
    // A cut may leave nothing at all; the loop then ends, since a flip needs at least one byte to
    // index.
    for (int e = 0; e < edits && !data.isEmpty(); ++e) {
        switch (pick(5)) {
        case 0:
        case 1: { // flip bits of a byte
            const int at = pick(data.size());
            // The mask runs from 1 to 255, so at least one bit changes; a mask of 0 would leave
            // the byte as it was.
            data[at] = char(data[at] ^ char(1 + pick(255)));
            break;
        }
        case 2: // cut the file off
            // The new length is below the old one: ten bytes become 0 to 9, so a cut removes at
            // least one byte.
            data.truncate(pick(data.size()));
            break;
        default: { // insert a few bytes
            QByteArray junk;
            for (int i = 0, n = 1 + pick(16); i < n; ++i)
                junk.append(char(pick(256)));
            // The position may equal the size, which appends the junk after the last byte.
            data.insert(pick(data.size() + 1), junk);
            break;
        }
        }
    }
    return data;
}

// Replaces the value of one r="..." or ref="..." attribute of a sheet with
// a hostile coordinate: huge, negative, overflowing, malformed or empty.
QByteArray MutateCoordinates(QByteArray xml, std::mt19937& rng)
{
    static const char* const values[] = {
        "2000000000", "XFD1048576", "A1:XFD1048576", "-1", "A-5", "0", "A0", "99999999999999999999",
        "A99999999999999999999", "ZZZZZZZZZZZZZZZZZZZZ1", "", "IV65536", "IW1", "A65537", "12", "1A", "A1:",
        ":B2", "A1:IV65536", "A2147483648", "4294967297",
    };
    // Offsets of the first character of each value, just past the opening quote. The leading space
    // in the searched text keeps longer attribute names that end in the same letters from
    // matching.
    QList<qsizetype> spots;
    for (const QByteArray& attr : {QByteArray(" r=\""), QByteArray(" ref=\"")}) {
        for (qsizetype at = xml.indexOf(attr); at >= 0; at = xml.indexOf(attr, at + 1))
            spots << at + attr.size();
    }
    if (spots.isEmpty())
        return xml;
    for (int e = 0, n = 1 + int(rng() % 3u); e < n; ++e) {
        const qsizetype at = spots[int(rng() % unsigned(spots.size()))];
        // The value ends at the next quote. An offset left past the end by an earlier, shortening
        // edit finds no quote and is skipped.
        const qsizetype end = xml.indexOf('"', at);
        if (end < 0)
            continue;
        const QByteArray value = values[rng() % (sizeof values / sizeof *values)];
        xml.replace(at, end - at, value);
        // Positions after this one moved; later picks may land anywhere,
        // which only makes the damage rougher.
    }
    return xml;
}

using Parts = QList<QPair<QString, QByteArray>>;

// The parts of a zip file, in stored order; empty when it does not unpack.
Parts Unzip(const QString& path)
{
    Parts parts;
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!zip)
        return parts;
    for (zip_int64_t i = 0, n = zip_get_num_entries(zip, 0); i < n; ++i) {
        zip_stat_t st;
        zip_file_t* file = zip_fopen_index(zip, i, 0);
        // A part that cannot be described or opened empties the whole list, so callers get either
        // every part or none.
        if (zip_stat_index(zip, i, 0, &st) != 0 || !file) {
            parts.clear();
            break;
        }
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        zip_fread(file, data.data(), st.size);
        zip_fclose(file);
        // The name belongs to the archive; fromUtf8 copies it, so it outlives zip_close.
        parts.append({QString::fromUtf8(st.name), data});
    }
    zip_close(zip);
    return parts;
}

// Packs the parts as a valid zip, so the damage reaches the XML inside.
QByteArray Zip(const QString& path, const Parts& parts)
{
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        return {};
    for (const auto& part : parts) {
        // The last argument 0 leaves the bytes with the caller. libzip reads them during
        // zip_close, so parts has to stay unchanged until then.
        zip_source_t* src = zip_source_buffer(zip, part.second.constData(), part.second.size(), 0);
        if (!src || zip_file_add(zip, part.first.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the source when it succeeds; after a failure it still
            // belongs to this function and is freed here. zip_source_free accepts null.
            zip_source_free(src);
            zip_discard(zip);
            return {};
        }
    }
    // The archive is compressed and written here, so the file can be read back only afterwards. An
    // empty result stands for failure at any step.
    if (zip_close(zip) != 0)
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test seeds its generator with a constant, so the random sequence repeats from run to run,
// and stops after a number of rounds or a time limit, whichever comes first. The limit is checked
// between rounds: it shortens a slow run but does not interrupt a read that hangs.
class TstWorkbookFuzz : public QObject {
    Q_OBJECT

    // Writes one damaged file and reads it whole: it must give data or an
    // error, never a silent failure (nor a crash or a hang).
    static void readDamaged(const QString& target, const QByteArray& bytes, int iteration, int& opened,
                            int& sheetsRead)
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // Closing flushes the bytes to disk before the reader opens the same path by name.
        f.close();
        QString error;
        auto reader = Excel::OpenWorkbook(target, &error);
        if (!reader) {
            QVERIFY2(!error.isEmpty(), qPrintable(QStringLiteral("iteration %1: no reader, no error").arg(iteration)));
            return;
        }
        ++opened;
        for (const QString& sheet : reader->sheetNames()) {
            Excel::SheetData data;
            // Cleared for each sheet, so that a message left by an earlier sheet cannot pass for
            // this one's.
            error.clear();
            if (reader->readSheet(sheet, &data, &error)) {
                ++sheetsRead;
                // A sheet may have 65536 rows, the first of which gives the column names, so at
                // most 65535 remain as data.
                QVERIFY2(data.rows.size() < 65536 && data.columns.size() <= 256,
                         qPrintable(QStringLiteral("iteration %1: %2 rows, %3 columns")
                                        .arg(iteration)
                                        .arg(data.rows.size())
                                        .arg(data.columns.size())));
            } else
                QVERIFY2(!error.isEmpty(),
                         qPrintable(QStringLiteral("iteration %1: sheet failed without error").arg(iteration)));
        }
    }

private slots:
    // First proves that the three fixtures read undamaged, so that a later error comes from the
    // damage, then alternates between damaging the zip file itself and damaging one part inside
    // it.
    void damagedWorkbooksGiveErrorOrData()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QList<QByteArray> fixtures;
        // Runs parallel to fixtures: the same index gives the file's bytes in one list and its
        // unpacked parts in the other.
        QList<Parts> unpacked;
        for (int v = 0; v < 3; ++v) {
            const QString path = dir.filePath(QStringLiteral("wzor%1.xlsx").arg(v));
            QVERIFY(WriteFixture(path, v));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            fixtures.append(f.readAll());
            unpacked.append(Unzip(path));
            QVERIFY(!unpacked.last().isEmpty());
            // The untouched fixture reads in full.
            QString error;
            auto reader = Excel::OpenWorkbook(path, &error);
            QVERIFY2(reader, qPrintable(error));
            Excel::SheetData data;
            QVERIFY2(reader->readSheet(QStringLiteral("Lista kontrolna"), &data, &error), qPrintable(error));
            QCOMPARE(data.rows.size(), 3 + v);
        }

        std::mt19937 rng(20240315u);
        QElapsedTimer clock;
        clock.start();
        const QString target = dir.filePath(QStringLiteral("uszkodzony.xlsx"));
        int done = 0, opened = 0, sheetsRead = 0;
        for (; done < 300 && clock.elapsed() < 20000; ++done) {
            const int which = int(rng() % unsigned(fixtures.size()));
            QByteArray bytes;
            // Damage to the whole file tends to stop at the zip layer, which is why the odd rounds
            // repack instead and get past it to the XML.
            if (done % 2 == 0) {
                bytes = Mutate(fixtures[which], rng);
            } else {
                // Every other round damages one part inside an intact zip.
                Parts parts = unpacked[which];
                // parts is a copy that detaches on this non-const access, so unpacked keeps the
                // undamaged part.
                auto& part = parts[int(rng() % unsigned(parts.size()))];
                part.second = Mutate(part.second, rng);
                bytes = Zip(dir.filePath(QStringLiteral("przepakowany.xlsx")), parts);
                QVERIFY(!bytes.isEmpty());
            }
            readDamaged(target, bytes, done, opened, sheetsRead);
            // A failed QVERIFY inside readDamaged returns from that function alone; the loop has
            // to ask for the failure itself, or it would go on with the next round.
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("%d damaged files, %d opened, %d sheets read, %lld ms", done, opened, sheetsRead, clock.elapsed());
        QVERIFY(done > 0);
    }

    // Coordinates and dimensions of the sheets replaced by hostile numbers:
    // each file reads, or fails with a message; a sheet past the limits is
    // refused as too large, never allocated.
    void hostileCoordinatesGiveErrorOrData()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("wzor.xlsx"));
        QVERIFY(WriteFixture(path, 2));
        const Parts parts = Unzip(path);
        QList<int> sheets;
        for (int i = 0; i < parts.size(); ++i) {
            if (parts[i].first.startsWith(QLatin1String("xl/worksheets/")))
                sheets << i;
        }
        QVERIFY(!sheets.isEmpty());
        // Without a dimension element in the fixture, the " ref=" search in MutateCoordinates
        // would have no sheet range to damage.
        QVERIFY(parts[sheets[0]].second.contains("<dimension ref="));

        std::mt19937 rng(20250101u);
        QElapsedTimer clock;
        clock.start();
        const QString target = dir.filePath(QStringLiteral("wspolrzedne.xlsx"));
        int done = 0, opened = 0, sheetsRead = 0, tooLarge = 0;
        for (; done < 300 && clock.elapsed() < 15000; ++done) {
            // A fresh copy each round, so damage does not pile up from one round to the next.
            Parts damaged = parts;
            auto& sheet = damaged[sheets[int(rng() % unsigned(sheets.size()))]].second;
            sheet = MutateCoordinates(sheet, rng);
            const QByteArray bytes = Zip(dir.filePath(QStringLiteral("przepakowany.xlsx")), damaged);
            QVERIFY(!bytes.isEmpty());
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            f.close();
            QString error;
            auto reader = Excel::OpenWorkbook(target, &error);
            // Only a worksheet part was changed, so the workbook must still open; bad coordinates
            // may fail no earlier than readSheet.
            QVERIFY2(reader, qPrintable(error));
            ++opened;
            for (const QString& name : reader->sheetNames()) {
                Excel::SheetData data;
                error.clear();
                if (reader->readSheet(name, &data, &error)) {
                    ++sheetsRead;
                    QVERIFY(data.rows.size() < 65536 && data.columns.size() <= 256);
                } else {
                    QVERIFY2(!error.isEmpty(), qPrintable(QStringLiteral("iteration %1").arg(done)));
                    // A refused sheet must not leave part of its rows or columns behind.
                    QVERIFY2(data.rows.isEmpty() && data.columns.isEmpty(), qPrintable(error));
                    // Counts refusals for size apart from those for a malformed address, which
                    // carry another message.
                    if (error.startsWith(QStringLiteral("Arkusz jest zbyt duży do importu: „") + name + QStringLiteral("”")))
                        ++tooLarge;
                }
            }
        }
        qInfo("%d files with hostile coordinates, %d sheets read, %d too large, %lld ms", done, sheetsRead, tooLarge,
              clock.elapsed());
        // Both outcomes must occur. Otherwise a reader that refused every sheet, or one that never
        // reached the size check, would pass the loop above.
        QVERIFY(tooLarge > 0);
        QVERIFY(sheetsRead > 0);
    }

    // The old format goes through freexl: the committed .xls, damaged.
    void damagedOldWorkbooksGiveErrorOrData()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile source(QStringLiteral(TV_TESTS_DIR "/menu/fixtures/dane.xls"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray fixture = source.readAll();
        // A compound file begins with a 512-byte header; the fixture must hold more than that for
        // the damage to reach its contents.
        QVERIFY(fixture.size() > 512);

        std::mt19937 rng(19970101u);
        QElapsedTimer clock;
        clock.start();
        const QString target = dir.filePath(QStringLiteral("uszkodzony.xls"));
        int done = 0, opened = 0;
        for (; done < 400 && clock.elapsed() < 20000; ++done) {
            // readDamaged needs a counter to add to, but this test reports opened files alone, so
            // the count is dropped after each round.
            int sheetsRead = 0;
            readDamaged(target, Mutate(fixture, rng), done, opened, sheetsRead);
            // As above, a failure inside readDamaged does not end this loop by itself.
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("%d damaged .xls files, %d opened, %lld ms", done, opened, clock.elapsed());
        QVERIFY(done > 0);
    }
};

TV_TEST_MAIN(TstWorkbookFuzz)
#include "tst_workbookfuzz.moc"
