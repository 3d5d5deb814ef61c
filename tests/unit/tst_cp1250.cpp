// The code page 1250 table and the text-file reader built on it.
#include "TestMain.h"

#include "text/Cp1250.h"
#include "text/TextFile.h"

#include <QTemporaryDir>
#include <iconv.h>

// Checks the conversion between QString and code page 1250 in both directions, with the system's
// iconv as an independent reference for all 256 byte values. Characters the code page lacks are
// replaced on encoding, and firstUnencodable() lets a caller find them beforehand. The last test
// moves up to TextFile, which tries UTF-8 first and uses Cp1250 only for bytes that are not valid
// UTF-8. The tests share no state.
class TstCp1250 : public QObject {
    Q_OBJECT

private slots:
    void polishLettersRoundTrip()
    {
        const QString letters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
        const QByteArray bytes = Cp1250::encode(letters);
        QCOMPARE(bytes, QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"));
        QCOMPARE(Cp1250::decode(bytes), letters);
        QVERIFY(Cp1250::canEncode(letters));
    }

    // Every defined byte agrees with the system's converter; the undefined
    // ones come back as themselves, so no byte is lost.
    void everyByteAgreesWithIconv()
    {
        iconv_t cd = iconv_open("UTF-8", "CP1250");
        QVERIFY(cd != iconv_t(-1));
        for (int b = 0; b < 256; ++b) {
            char in[1] = {char(b)};
            char out[8] = {};
            char* pin = in;
            char* pout = out;
            size_t inLeft = 1, outLeft = sizeof out;
            // iconv reports an undefined byte by returning -1. On success pout has moved past the
            // bytes written, so pout - out is the length of the UTF-8 form.
            const bool defined = iconv(cd, &pin, &inLeft, &pout, &outLeft) != size_t(-1);
            const QString ours = Cp1250::decode(QByteArray(1, char(b)));
            if (defined)
                QCOMPARE(ours, QString::fromUtf8(out, pout - out));
            else
                QCOMPARE(ours, QString(QChar(b)));
            // Runs for undefined bytes too, so decoding and encoding again gives back the same
            // byte for the whole range.
            QCOMPARE(Cp1250::encode(ours), QByteArray(1, char(b)));
        }
        iconv_close(cd);
    }

    void charactersOutsideTheCodePage()
    {
        QCOMPARE(Cp1250::encode(QStringLiteral("a→b")), QByteArray("a?b"));
        QCOMPARE(Cp1250::firstUnencodable(QStringLiteral("żółw → 😀")), QStringLiteral("→"));
        // The emoji takes two UTF-16 units. The result must hold both, not half of a surrogate
        // pair.
        QCOMPARE(Cp1250::firstUnencodable(QStringLiteral("x😀")), QStringLiteral("😀"));
        QVERIFY(Cp1250::firstUnencodable(QStringLiteral("zwykły tekst")).isEmpty());
    }

    // The bytes A3 F3 64 9F cannot be UTF-8, as A3 cannot start a character, so they are read as
    // code page 1250. A UTF-8 byte-order mark is dropped from the text.
    void readerTakesUtf8AndFallsBackToCp1250()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        QVERIFY(TextFile::write(path, QStringLiteral("Łódź\n")));
        QString text;
        QVERIFY(TextFile::read(path, text));
        QCOMPARE(text, QStringLiteral("Łódź\n"));
        // A file written by an older installation.
        QCOMPARE(TextFile::decode(QByteArray("\xA3\xF3\x64\x9F")), QStringLiteral("Łódź"));
        QCOMPARE(TextFile::decode(QByteArray("\xEF\xBB\xBFok")), QStringLiteral("ok"));
        QVERIFY(!TextFile::read(dir.filePath(QStringLiteral("brak.txt")), text));
        // A write that cannot happen is reported.
        QString error;
        // The folder "brak" does not exist, so the file cannot be created.
        QVERIFY(!TextFile::write(dir.filePath(QStringLiteral("brak/a.txt")), QStringLiteral("x"), &error));
        QVERIFY(!error.isEmpty());
    }
};

TV_TEST_MAIN(TstCp1250)
#include "tst_cp1250.moc"
