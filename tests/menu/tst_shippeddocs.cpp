#include "DokumentyFrameUnit.h"
#include "TestMain.h"
#include "text/TextFile.h"
#include "uHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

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
