// The notice of long work as the program shows it (the real UI, offscreen):
// the windows a closed dialog covered are drawn before the work starts, the
// notice lists the open notices and the step of countable work, steps aside
// for a box, goes with its owner, and an outside program waited for keeps
// the windows painted only while a notice is up.
#include "TestMain.h"

#include "Converters.h"
#include "ui/QtUi.h"
#include "ui/WaitNotice.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTimer>

namespace {

// A window that counts how often it is painted.
class Painted : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

QString noticeText(QWidget* w)
{
    return w ? w->findChild<QLabel*>(QStringLiteral("laWait"))->text() : QString();
}

} // namespace

class TstWaitNotice : public QObject {
    Q_OBJECT

    QtUi real;
    Ui* previous = nullptr;

private slots:
    void init()
    {
        previous = &ui();
        setUi(&real);
    }
    void cleanup()
    {
        setUi(previous);
        QVERIFY(!real.waitWindow());
        QVERIFY(!QApplication::overrideCursor());
    }

    // The import's dialog closes and the work begins at once: the main
    // window under it is drawn again before the notice comes up.
    void windowUnderTheClosedDialogIsDrawnFirst()
    {
        Painted main;
        main.resize(400, 300);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QDialog dialog(&main);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();
        dialog.hide();
        main.update(); // as the uncovered part asks
        const int before = main.paints;
        WaitNotice notice(QStringLiteral("Trwa import. Proszę czekać ..."));
        QVERIFY(main.paints > before);
        QWidget* shown = real.waitWindow();
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), QStringLiteral("WaitNotice"));
        QCOMPARE(noticeText(shown), QStringLiteral("Trwa import. Proszę czekać ..."));
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        notice.end();
        QVERIFY(!real.waitWindow());
        QVERIFY(!QApplication::overrideCursor());
    }

    // A notice inside another is listed under it; the step of countable
    // work shows its bar; when the inner one ends the outer stands alone.
    void nestedNoticesAndSteps()
    {
        WaitNotice outer(QStringLiteral("Trwa import. Proszę czekać ..."));
        {
            WaitNotice inner(QStringLiteral("Przekształcanie skoroszytu ..."));
            QCOMPARE(noticeText(real.waitWindow()),
                     QStringLiteral("Trwa import. Proszę czekać ...\nPrzekształcanie skoroszytu ..."));
            inner.step(QStringLiteral("Strona 3 z 4"), 3, 4);
            auto* bar = real.waitWindow()->findChild<QProgressBar*>(QStringLiteral("pbStep"));
            QVERIFY(bar->isVisible());
            QCOMPARE(bar->maximum(), 4);
            QCOMPARE(bar->value(), 3);
            QCOMPARE(real.waitWindow()->findChild<QLabel*>(QStringLiteral("laStep"))->text(),
                     QStringLiteral("Strona 3 z 4"));
        }
        QCOMPARE(noticeText(real.waitWindow()), QStringLiteral("Trwa import. Proszę czekać ..."));
        QVERIFY(!real.waitWindow()->findChild<QProgressBar*>(QStringLiteral("pbStep"))->isVisible());
        // Notices that end out of turn (an export that reports back later).
        auto later = std::make_unique<WaitNotice>(QStringLiteral("Trwa eksport ..."));
        outer.end();
        QCOMPARE(noticeText(real.waitWindow()), QStringLiteral("Trwa eksport ..."));
        later.reset();
        QVERIFY(!real.waitWindow());
    }

    // A window that closes before its work reports back takes its notice along.
    void noticeGoesWithItsOwner()
    {
        auto owner = std::make_unique<QObject>();
        auto notice = std::make_unique<WaitNotice>(QStringLiteral("Trwa generowanie dokumentu. Proszę czekać ..."),
                                                   owner.get());
        QVERIFY(real.waitWindow());
        owner.reset();
        QVERIFY(!real.waitWindow());
        QVERIFY(!QApplication::overrideCursor());
        notice.reset();
    }

    // A box that comes up while the work runs is not hidden behind the notice.
    void boxIsNotHiddenBehindTheNotice()
    {
        WaitNotice notice(QStringLiteral("Trwa kopiowanie. Proszę czekać ..."));
        bool noticeWhileBox = true;
        QTimer::singleShot(0, [&] {
            noticeWhileBox = real.waitWindow() != nullptr;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        real.message(QStringLiteral("Tarvisto"), QStringLiteral("Uwaga"), Ui::Warning);
        QVERIFY(!noticeWhileBox);
        QVERIFY(real.waitWindow());
    }

    // LibreOffice or the PDF converter waited for: with a notice up, the
    // program paints (here a timer stands for the paint events) and no
    // longer; without one it waits as before. The time limit still holds.
    void outsideProgramKeepsPainting_data()
    {
        QTest::addColumn<bool>("notice");
        QTest::newRow("notice up") << true;
        QTest::newRow("no notice") << false;
    }
    void outsideProgramKeepsPainting()
    {
        QFETCH(bool, notice);
        const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
        QVERIFY(!sh.isEmpty());
        std::unique_ptr<WaitNotice> wait;
        if (notice)
            wait = std::make_unique<WaitNotice>(QStringLiteral("Trwa generowanie dokumentu. Proszę czekać ..."));
        int ticks = 0;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start();
        const Converters::RunResult done = Converters::run(sh, {QStringLiteral("-c"), QStringLiteral("sleep 0.6")}, 20000);
        QVERIFY(done.started);
        QVERIFY(!done.timedOut);
        QCOMPARE(done.exitCode, 0);
        QCOMPARE(ticks > 0, notice);
        const Converters::RunResult hung = Converters::run(sh, {QStringLiteral("-c"), QStringLiteral("sleep 30")}, 300);
        QVERIFY(hung.timedOut);
    }
};

TV_TEST_MAIN(TstWaitNotice)
#include "tst_waitnotice.moc"
