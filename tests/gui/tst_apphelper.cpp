// Message boxes, the debug display and the small data classes of the tree.
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "TestMain.h"

#include "ProductInfo.h"
#include "Treedoc.h"
#include "Uapphelper.h"
#include "uAppDM.h"
#include "uTreeObject.h"
#include "ufrDebugWindow.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

// A RecordingUi stands in for the user: created before the helper is called, it hands out the
// queued answers, runs the queued dialog handlers and keeps what was shown in rec.shown for the
// checks. Debug mode and the tree's data classes are tested without it.
class TstAppHelper : public QObject {
    Q_OBJECT

private slots:
    void boxesCarryTheirCaptionsAndIcons()
    {
        RecordingUi rec;
        AppHelper::ShowWarning("w");
        AppHelper::ShowAlert("a");
        AppHelper::ShowMessage("m");
        QCOMPARE(rec.shown.size(), 3);
        QCOMPARE(rec.shown[0].caption, Product::Title);
        QCOMPARE(rec.shown[0].icon, Ui::Warning);
        QCOMPARE(rec.shown[1].caption, Product::Title);
        QCOMPARE(rec.shown[1].icon, Ui::Warning);
        QCOMPARE(rec.shown[2].caption, QStringLiteral("Tarvisto"));
        QCOMPARE(rec.shown[2].icon, Ui::NoIcon);
    }

    void askYesNoAnswersOnlySixOrSeven()
    {
        RecordingUi rec;
        // The answers are used in order, one per question. The third, 42, is neither Yes nor No
        // and still comes back as 7, so a caller that tests for 6 takes an unexpected answer as a
        // refusal.
        rec.answers = {Ui::Yes, Ui::No, 42};
        QCOMPARE(AppHelper::AskYesNo("1?"), 6);
        QCOMPARE(AppHelper::AskYesNo("2?"), 7);
        QCOMPARE(AppHelper::AskYesNo("3?"), 7);
        QCOMPARE(rec.shown[0].kind, QStringLiteral("question"));
        QCOMPARE(rec.shown[0].caption, Product::Title);
        QCOMPARE(rec.shown[0].icon, Ui::Question);
    }

    void debugModeFollowsTheCurrentFolder()
    {
        QTemporaryDir programDir, otherDir;
        QFile marker(programDir.filePath("debug.txt"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        // The current folder belongs to the whole process, so it is put back for the tests that
        // follow.
        const QString before = QDir::currentPath();
        // The marker already exists, but in the other folder, so the answer must be false until
        // the current folder changes.
        QDir::setCurrent(otherDir.path());
        QVERIFY(!AppHelper::IsDebugMode());
        QDir::setCurrent(programDir.path());
        QVERIFY(AppHelper::IsDebugMode());
        QDir::setCurrent(before);
    }

    void debugWindowShowsTheText()
    {
        RecordingUi rec;
        QString seen;
        rec.dialogs << [&](QDialog& d) {
            seen = d.findChild<QPlainTextEdit*>("meMain")->toPlainText();
            return int(QDialog::Accepted);
        };
        AppHelper::ShowDebugText("ID:5\nTAB:2\n");
        QCOMPARE(seen, QStringLiteral("ID:5\nTAB:2\n"));
        QCOMPARE(rec.shown[0].caption, QStringLiteral("frDebugWindow"));
        // A handler serves one dialog, so the second window needs its own. seen still holds the
        // first text here, so an empty result shows that this handler ran.
        rec.dialogs << [&](QDialog& d) {
            seen = d.findChild<QPlainTextEdit*>("meMain")->toPlainText();
            return int(QDialog::Accepted);
        };
        AppHelper::ShowDebugText("");
        QCOMPARE(seen, QString());
    }

    // Without the checklist tables a query fails: the refusal stays on the
    // safe side, and a missing proceeding gives 0 instead of an error box.
    void checklistQueriesOnFailure()
    {
        RecordingUi rec;
        ProgramFolder folder(ProgramFolder::NewDatabase);
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        TAppDM dm;
        QVERIFY(AppHelper::HasChecklistResults(1, 2));
        QCOMPARE(rec.shown.size(), 1);
        QVERIFY(rec.shown[0].text.startsWith("Błąd zapytania SelRec:"));
        // Drops the query's error box, so that the message found next comes from GetChecklistId.
        rec.clear();
        QCOMPARE(AppHelper::GetChecklistId(1, 2), 0);
        QVERIFY(rec.texts().contains("Key: FK_RJD_PST not found in VMap"));
    }

    void treeObjects()
    {
        TTreeObject o(12, 45, true);
        QCOMPARE(o.RecordId, 12);
        QCOMPARE(o.NodeKind, 45);
        QVERIFY(o.IsPage);
        TTreeDoc d;
        // A new document's path is one blank, not an empty string, and HasPath counts that as no
        // path.
        QCOMPARE(d.Path, QStringLiteral(" "));
        QVERIFY(!d.HasPath());
        d.SetPath("docs/a.odt");
        TTreeDoc copy;
        // Assigned in a separate statement to exercise the assignment operator; initialising copy
        // from d would call the copy constructor instead.
        copy = d;
        QCOMPARE(copy.Path, QStringLiteral("docs/a.odt"));
        QVERIFY(copy.HasPath());
    }
};

TV_TEST_MAIN(TstAppHelper)
#include "tst_apphelper.moc"
