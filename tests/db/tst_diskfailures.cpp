// A disk that refuses to write: the database on a full disk during an
// import, a damaged document in a folder that cannot be written. The user is
// told in Polish what happened and what to do; nothing is half written.
#include "DbFixture.h"
#include "TestMain.h"

#include "DocumentFiles.h"
#include "StructureImport.h"
#include "uAppDM.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace {

// A small file system of its own at a folder, for the life of the object:
// a disk that fills up, or one that turns read-only.
class SmallDisk {
public:
    SmallDisk(const QString& at, qint64 bytes) : m_at(QFile::encodeName(at))
    {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        m_mounted = ::mount("tarvisto-test", m_at.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_at.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    bool makeReadOnly()
    {
        return ::mount(nullptr, m_at.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray m_at;
    bool m_mounted = false;
};

// The structure sheet with as many employees as asked, each with long texts.
bool WriteStructure(const QString& path, int employees)
{
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb)
        return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, StructureImporter::SheetName.toUtf8().constData());
    for (int c = 0; c < StructureImporter::Columns.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), StructureImporter::Columns[c].toUtf8().constData(), nullptr);
    const QString filler = QStringLiteral(" – Łódzki Zespół Żłobków Śródmieście");
    for (int r = 1; r <= employees; ++r) {
        const QStringList row{QStringLiteral("Wydział %1").arg(r % 40) + filler, QStringLiteral("W%1").arg(r % 40),
                              QStringLiteral("merytoryczny"), QStringLiteral("Inspektor") + filler.repeated(5),
                              QString::number(r), QStringLiteral("Zofia Żółć %1").arg(r) + filler.repeated(5)};
        for (int c = 0; c < row.size(); ++c)
            worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), row[c].toUtf8().constData(), nullptr);
    }
    return workbook_close(wb) == LXW_NO_ERROR;
}

} // namespace

class TstDiskFailures : public QObject, protected DbFixture {
    Q_OBJECT

private slots:
    void cleanup() { tearDown(); }

    // The disk fills up in the middle of an import: the message says so and
    // what to do, blames no row of the sheet, and no employee is written.
    void fullDiskDuringImport()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase, NotConnected));
        const QString dbDir = folder->file(QStringLiteral("db"));
        QTemporaryDir aside;
        for (const QString& name : QDir(dbDir).entryList(QDir::Files))
            QVERIFY(QFile::rename(QDir(dbDir).filePath(name), aside.filePath(name)));
        const qint64 size = QFileInfo(aside.filePath(QStringLiteral("db.fdb"))).size() +
                            QFileInfo(aside.filePath(QStringLiteral("dbuss2.zym"))).size();
        SmallDisk disk(dbDir, size + 128 * 1024);
        if (!disk.mounted())
            QSKIP("a small file system cannot be mounted here (needs root)");
        for (const QString& name : QDir(aside.path()).entryList(QDir::Files))
            QVERIFY(QFile::copy(aside.filePath(name), QDir(dbDir).filePath(name)));
        const QString workbook = aside.filePath(QStringLiteral("struktura.xlsx"));
        QVERIFY(WriteStructure(workbook, 20000));

        StructureImportReport report;
        {
            TAppDM dm;
            QVERIFY(dm.Connected());
            const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("IMIE"), QStringLiteral("Anna")}});
            const int pst = insert(QStringLiteral("POSTEPOWANIA"),
                                   {{QStringLiteral("FK_UZT_PST"), user}, {QStringLiteral("ROK"), 2026}});
            QVERIFY(pst > 0);
            report = StructureImporter().run(workbook, pst);
            QVERIFY(!report.ok);
            QVERIFY(report.skipped.isEmpty());
            if (Helper::Connection()->isOpen()) {
                MVar row;
                if (Helper::SelRec(row, QStringLiteral("SELECT COUNT(*) AS N FROM PRACOWNICY")) == 1)
                    QCOMPARE(Var::ToInt(row[QStringLiteral("N")]), 0);
            }
        }
        QVERIFY2(report.message.contains(QStringLiteral("\nNie udało się zapisać danych w bazie danych, bo na "
                                                        "dysku zabrakło miejsca.")),
                 qPrintable(report.message));
        QVERIFY2(report.message.endsWith(QStringLiteral("Nie zaimportowano żadnych danych.")),
                 qPrintable(report.message));
        QVERIFY2(report.message.contains(QStringLiteral("Zwolnij miejsce na dysku")), qPrintable(report.message));
        for (const char* wrong : {"Wiersz", "I/O", "error", "No space", "device"})
            QVERIFY2(!report.message.contains(QLatin1String(wrong)), qPrintable(report.message));
    }

    // A damaged saved document in a folder that cannot be written: it cannot
    // be set aside; the user reads why and what to do, the file stays.
    void damagedDocumentInReadOnlyFolder()
    {
        QTemporaryDir dir;
        SmallDisk disk(dir.path(), 1024 * 1024);
        if (!disk.mounted())
            QSKIP("a small file system cannot be mounted here (needs root)");
        const QString document = dir.filePath(QStringLiteral("zrk_tab1_7.htm"));
        QFile f(document);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><body><form name=\"form\"><table><tr><td>Ucięty");
        f.close();
        QVERIFY(disk.makeReadOnly());

        QString kept;
        QString error;
        QVERIFY(!DocumentFiles::KeepDamaged(document, &kept, &error));
        QVERIFY(kept.isEmpty());
        QVERIFY(QFileInfo::exists(document));
        QVERIFY2(error.startsWith(QStringLiteral("Nie można odłożyć uszkodzonego dokumentu ") +
                                  QDir::toNativeSeparators(document) +
                                  QStringLiteral(" pod nazwą zrk_tab1_7.htm.uszkodzony. Nośnik jest tylko do "
                                                 "odczytu.")),
                 qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("Sprawdź, czy folder ") + QDir::toNativeSeparators(dir.path()) +
                                QStringLiteral(" nie jest tylko do odczytu")),
                 qPrintable(error));
        for (const char* english : {"Cannot", "destination", "Read-only", "file system"})
            QVERIFY2(!error.contains(QLatin1String(english)), qPrintable(error));
    }
};

TV_TEST_MAIN(TstDiskFailures)
#include "tst_diskfailures.moc"
