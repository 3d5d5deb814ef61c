// Splitting isql-style scripts into statements.
#include "TestMain.h"

#include "db/SqlScript.h"

// Each row pairs a script with the exact statements expected, in order and without their
// terminators.
class TstSqlScript : public QObject {
    Q_OBJECT

private slots:
    void splits_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("plain") << "CREATE TABLE A (X INTEGER);\nINSERT INTO A VALUES (1);\n"
                               << QStringList{"CREATE TABLE A (X INTEGER)", "INSERT INTO A VALUES (1)"};
        // Comments and blank lines around a statement vanish, but the line break inside it stays.
        QTest::newRow("comments and blank lines")
            << "-- a comment\n\nSELECT 1\nFROM RDB$DATABASE;\n-- end\n"
            << QStringList{"SELECT 1\nFROM RDB$DATABASE"};
        // A doubled apostrophe does not close the text, so the semicolon after it''s is still
        // data.
        QTest::newRow("terminator inside a text")
            << "INSERT INTO A VALUES ('a;\nb;');\nINSERT INTO A VALUES ('it''s;');\n"
            << QStringList{"INSERT INTO A VALUES ('a;\nb;')", "INSERT INTO A VALUES ('it''s;')"};
        // While "^" is the terminator, the semicolon after X = 1 is plain text. The second SET
        // TERM is itself ended by "^", and neither SET TERM line is returned as a statement.
        QTest::newRow("set term")
            << "SET TERM ^ ;\nCREATE PROCEDURE P AS\nBEGIN\n  X = 1;\nEND^\nSET TERM ; ^\nSELECT 2 FROM RDB$DATABASE;\n"
            << QStringList{"CREATE PROCEDURE P AS\nBEGIN\n  X = 1;\nEND", "SELECT 2 FROM RDB$DATABASE"};
        // An apostrophe or terminator in a comment inside a statement opens
        // no text and ends nothing; a comment after the terminator is dropped.
        QTest::newRow("comments inside a statement")
            << "CREATE VIEW V AS\nSELECT X -- the risk's level; see below\nFROM A;\nSELECT 'a--b' FROM A; -- it's done\n"
            << QStringList{"CREATE VIEW V AS\nSELECT X -- the risk's level; see below\nFROM A", "SELECT 'a--b' FROM A"};
        // Text left after the last terminator still counts as a statement.
        QTest::newRow("no final terminator") << "SELECT 1 FROM RDB$DATABASE" << QStringList{"SELECT 1 FROM RDB$DATABASE"};
        // No carriage return may leak into the start of the second statement.
        QTest::newRow("windows line ends") << "SELECT 1 FROM A;\r\nSELECT 2 FROM A;\r\n"
                                           << QStringList{"SELECT 1 FROM A", "SELECT 2 FROM A"};
    }

    void splits()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, statements);
        QCOMPARE(Db::splitSqlScript(script), statements);
    }
};

TV_TEST_MAIN(TstSqlScript)
#include "tst_sqlscript.moc"
