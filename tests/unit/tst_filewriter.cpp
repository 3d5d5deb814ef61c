// Writing files: a failed write keeps the old file and says why in Polish;
// text files are read in the encodings older installations left behind.
#include "TestMain.h"

#include "text/FileWriter.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// Gives an empty array when the file cannot be opened. The tests compare the result with non-empty
// content, so a lost file fails them.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files larger than the limit cannot be written by this process while it
// lives: the kernel fails the write as a full disk would.
class FileSizeLimit {
public:
    // Changes the state of the whole process, so the object should live only around the write
    // under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Ignored before the limit is lowered: by default SIGXFSZ ends the process, while with the
        // signal ignored the write fails with EFBIG.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old values keeps the hard limit as it was. Only the soft limit is
        // lowered, and a process may raise that again without special rights.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse order, so the signal stays ignored for as long as the low limit
    // is in force.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Covers FileWriter's promise that a file is either replaced whole or left as it was, and the
// Polish reasons it gives for failures. The failures are real ones where possible: a size limit
// set by FileSizeLimit, the /dev/full device and missing folders. The rest are fed to
// FileWriter::reason() as combinations of errno, message and error kind. The last test turns to
// TextFile and the encodings it recognises. Tests that need files make their own temporary folder,
// so a folder listing shows exactly what a write left behind.
class TstFileWriter : public QObject {
    Q_OBJECT

private slots:
    void writesAndReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dokument.htm"));
        QString reason;
        QVERIFY(FileWriter::write(path, "pierwszy", &reason));
        QVERIFY(FileWriter::write(path, "drugi", &reason));
        QCOMPARE(readAll(path), QByteArray("drugi"));
        // The listing must hold the document alone, so no temporary file survives a successful
        // replacement either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("dokument.htm")});
    }

    // The disk filling up half-way through a write: the old document stays
    // whole, no temporary file is left, and the reason is said.
    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::newRow("write") << false;
        QTest::newRow("copy") << true;
    }
    void failedWriteKeepsOldFile()
    {
        QFETCH(bool, copy);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dokument.htm"));
        const QString big = dir.filePath(QStringLiteral("duzy.bin"));
        QVERIFY(FileWriter::write(path, "stara treść"));
        // 3 MiB against a limit of 64 KiB, so the write starts normally and fails on the way. For
        // the copy row, the source of the same size has to be written before the limit applies.
        const QByteArray bytes(3 * 1024 * 1024, 'x');
        if (copy)
            QVERIFY(FileWriter::write(big, bytes));
        QString reason;
        bool ok = true;
        {
            // The limit ends with this block, before the checks, so that it cannot affect anything
            // else the process writes, such as the test log.
            FileSizeLimit limit(64 * 1024);
            ok = copy ? FileWriter::copy(big, path, &reason) : FileWriter::write(path, bytes, &reason);
        }
        QVERIFY(!ok);
        QCOMPARE(reason, QStringLiteral("Plik przekracza dopuszczalny rozmiar."));
        QCOMPARE(readAll(path), QByteArray("stara treść"));
        // Listed in the order of the sorted folder listing: "dokument.htm" comes before
        // "duzy.bin".
        QStringList expected{QStringLiteral("dokument.htm")};
        if (copy)
            expected << QStringLiteral("duzy.bin");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
    }

    void fullDeviceIsReported()
    {
        // On Linux, writes to this device fail with ENOSPC. Unbuffered mode sends the bytes to it
        // at once, so the failure shows in writeAll() and not at a later flush.
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            QSKIP("/dev/full is not available here");
        // Cleared so that an old value cannot be taken for the cause. The value is then read right
        // after the failing call, before anything else can change it.
        errno = 0;
        QVERIFY(!FileWriter::writeAll(full, QByteArray(1000, 'x')));
        QCOMPARE(FileWriter::reason(errno, full.errorString()), QStringLiteral("Na dysku zabrakło miejsca."));
    }

    void missingFolderIsReported()
    {
        QTemporaryDir dir;
        QString reason;
        QVERIFY(!FileWriter::write(dir.filePath(QStringLiteral("brak/plik.txt")), "x", &reason));
        QVERIFY(!reason.isEmpty());
        // The same string is reused, so the start of the text also shows that copy() replaced the
        // earlier reason with its own.
        QVERIFY(!FileWriter::copy(dir.filePath(QStringLiteral("brak.txt")), dir.filePath(QStringLiteral("cel.txt")), &reason));
        QVERIFY(reason.startsWith(QStringLiteral("Nie można odczytać pliku źródłowego")));
        // A copy whose source cannot be read must not leave an empty target behind.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("cel.txt"))));
    }

    // Whatever the system said, the user reads Polish: errno when it tells,
    // else the system's text inside Qt's message (errno is often gone by
    // then), else the kind of error; the English text never shows.
    void reasonsArePolish_data()
    {
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("deviceText");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        // The system's own wording is fetched at run time, so the rows match whatever text this
        // platform and locale give for an error.
        const auto sys = [](int e) { return QString::fromLocal8Bit(std::strerror(e)); };
        const int unspecified = QFileDevice::UnspecifiedError;
        QTest::newRow("read-only file system, errno lost")
            << 0 << QStringLiteral("Cannot open destination file: ") + sys(EROFS) << int(QFileDevice::OpenError)
            << QStringLiteral("Nośnik jest tylko do odczytu.");
        // The two sources disagree here: errno says ENOENT, the message says EROFS. The message
        // wins, as errno may come from a later call.
        QTest::newRow("errno overwritten after the failing call")
            << ENOENT << QStringLiteral("Cannot open destination file: ") + sys(EROFS) << int(QFileDevice::OpenError)
            << QStringLiteral("Nośnik jest tylko do odczytu.");
        QTest::newRow("read-only file system, errno") << EROFS << QString() << unspecified
                                                      << QStringLiteral("Nośnik jest tylko do odczytu.");
        QTest::newRow("disk full") << ENOSPC << sys(ENOSPC) << int(QFileDevice::WriteError)
                                   << QStringLiteral("Na dysku zabrakło miejsca.");
        QTest::newRow("no permission in text") << 0 << QStringLiteral("Cannot create /x/y for output: ") + sys(EACCES)
                                               << int(QFileDevice::OpenError)
                                               << QStringLiteral("Brak uprawnień do zapisu w tym miejscu.");
        QTest::newRow("name too long") << ENAMETOOLONG << sys(ENAMETOOLONG) << int(QFileDevice::OpenError)
                                       << QStringLiteral("Nazwa pliku lub ścieżka jest zbyt długa.");
        QTest::newRow("folder in the way") << EISDIR << QString() << unspecified
                                           << QStringLiteral("Pod tą nazwą jest folder.");
        QTest::newRow("file in use") << ETXTBSY << QString() << unspecified
                                     << QStringLiteral("Plik jest używany przez inny program.");
        QTest::newRow("rename failed, nothing known") << 0 << QStringLiteral("Rename failed") << int(QFileDevice::RenameError)
                                                      << QStringLiteral("Nie można zastąpić pliku nowym.");
        // EOVERFLOW has no sentence of its own and the message is not a known one, so the kind of
        // error picks the sentence and the number is added to it.
        QTest::newRow("open failed, unknown errno") << EOVERFLOW << QStringLiteral("Something odd happened")
                                                    << int(QFileDevice::OpenError)
                                                    << QStringLiteral("Nie można otworzyć pliku (kod błędu systemu %1).")
                                                           .arg(EOVERFLOW);
        // With no errno, no known text and no particular kind, only the general sentence is left.
        QTest::newRow("nothing known at all") << 0 << QStringLiteral("Unknown error") << unspecified
                                              << QStringLiteral("Błąd zapisu.");
    }
    void reasonsArePolish()
    {
        QFETCH(int, err);
        QFETCH(QString, deviceText);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        // The kind travels through the data table as an int and becomes the enum again here.
        const QString got = FileWriter::reason(err, deviceText, QFileDevice::FileError(kind));
        QCOMPARE(got, expected);
        // Every string contains the empty one, so rows without a device text have to skip this
        // check.
        if (!deviceText.isEmpty())
            QVERIFY2(!got.contains(deviceText), qPrintable(got));
    }

    // A device that failed to open is told by its own error.
    void failedDeviceIsTold()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("brak/plik.txt")));
        // Cleared so that the value passed to reason() below can only come from the open that
        // fails.
        errno = 0;
        QVERIFY(!file.open(QIODevice::WriteOnly));
        const QString got = FileWriter::reason(file, errno);
        QCOMPARE(got, QStringLiteral("Folder nie istnieje."));
        QVERIFY(!got.contains(file.errorString()));
    }

    void decodesTheEncodingsOfOldLists_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QStringLiteral("Zarządzenie#zarz.odt\r\nŁódź");
        QByteArray le("\xFF\xFE"), be("\xFE\xFF");
        // Each UTF-16 unit is split into two bytes, low byte first for one array and high byte
        // first for the other: ą, U+0105, becomes 05 01 and 01 05. The byte-order marks set above
        // tell the reader which order applies.
        for (QChar c : text) {
            const ushort u = c.unicode();
            le.append(char(u & 0xFF)).append(char(u >> 8));
            be.append(char(u >> 8)).append(char(u & 0xFF));
        }
        QTest::newRow("utf-16 le") << le;
        QTest::newRow("utf-16 be") << be;
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::newRow("utf-8") << text.toUtf8();
        // The literal is split after B9 and F3 because the letter d that follows is also a
        // hexadecimal digit and would be read as part of the escape. There is no mark here, and B9
        // after a plain z is not valid UTF-8, which leads the reader to code page 1250.
        QTest::newRow("cp1250") << QByteArray("Zarz\xB9" "dzenie#zarz.odt\r\n\xA3\xF3" "d\x9F");
    }
    void decodesTheEncodingsOfOldLists()
    {
        QFETCH(QByteArray, bytes);
        // One expected text for all rows: byte-order marks must be gone, and the CRLF must come
        // through unchanged.
        QCOMPARE(TextFile::decode(bytes), QStringLiteral("Zarządzenie#zarz.odt\r\nŁódź"));
    }
};

TV_TEST_MAIN(TstFileWriter)
#include "tst_filewriter.moc"
