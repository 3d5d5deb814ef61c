// The real question and message boxes: a long text (the delete question of
// a large proceeding, a copy's summary) fits the screen with its record and
// question in view and its buttons visible; a short one stays a plain box.
// The boxes are built and inspected, or answered by a key pressed while
// they wait, so that nothing blocks.
#include "TestMain.h"
#include "ui/QtUi.h"
#include "ui/WaitCursor.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

// A delete question as the program words it, with lines counts.
QString deleteQuestion(int counts)
{
    QString text = QStringLiteral("„Kontrola zarządcza 2025”\n\nRazem z nim zostaną usunięte jego dokumenty zapisane "
                                  "w folderze /opt/tarvisto/attach/htmldoc (liczba plików: 4323).\n\n"
                                  "Razem z nim zostaną usunięte:\n");
    for (int i = 1; i <= counts; ++i)
        text += QStringLiteral("– pozycje w raporcie „Raport okresowy %1” z dnia 02.04.2025: %2\n").arg(i).arg(i * 7);
    return text + QStringLiteral("\nCzy na pewno chcesz usunąć wybrany rekord?");
}

// Presses key in the box once it waits.
void pressWhenShown(int key)
{
    QTimer::singleShot(0, [key] {
        QWidget* box = QApplication::activeModalWidget();
        if (box)
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
    });
}

} // namespace

class TstQuestionBox : public QObject {
    Q_OBJECT

private slots:
    // Past a few lines of counts the box splits: the record, the question,
    // then the counts in a part that scrolls; it fits the screen and its
    // buttons are in view, "Nie" the default.
    void longQuestionFitsTheScreen_data()
    {
        QTest::addColumn<int>("counts");
        QTest::newRow("a dozen and a half") << 18;
        QTest::newRow("a large proceeding") << 140;
    }
    void longQuestionFitsTheScreen()
    {
        QFETCH(int, counts);
        const QString text = deleteQuestion(counts);
        QtUi::Box box = QtUi::MakeBox(QStringLiteral("Tarvisto"), text, Ui::Question,
                                      {QStringLiteral("Tak"), QStringLiteral("Nie")}, 1, 1);
        QVERIFY(box.details);
        QDialog& d = *box.dialog;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(d.frameGeometry().height() <= room.height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(d.frameGeometry().height()).arg(room.height())));
        QVERIFY(d.width() <= room.width());
        for (QAbstractButton* b : box.buttons) {
            QVERIFY(b->isVisible());
            QVERIFY(d.rect().contains(QRect(b->mapTo(&d, QPoint(0, 0)), b->size())));
        }
        // The record and the question first, in full; the counts below them.
        const QList<QLabel*> labels = d.findChildren<QLabel*>();
        QStringList texts;
        for (QLabel* l : labels)
            if (!l->text().isEmpty())
                texts << l->text();
        QVERIFY(texts.contains(QStringLiteral("„Kontrola zarządcza 2025”")));
        QVERIFY(texts.contains(QStringLiteral("Czy na pewno chcesz usunąć wybrany rekord?")));
        auto* details = qobject_cast<QPlainTextEdit*>(box.details);
        QVERIFY(details->toPlainText().startsWith(QStringLiteral("Razem z nim zostaną usunięte jego dokumenty")));
        QVERIFY(details->toPlainText().contains(QStringLiteral("„Raport okresowy %1”").arg(counts)));
        QVERIFY(details->isVisible());
        d.hide();
    }

    // Enter takes the default ("Nie"), Escape answers "Nie", whatever the box.
    void answersByKey_data()
    {
        QTest::addColumn<int>("counts");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("answer");
        QTest::newRow("short, Enter, Nie default") << 2 << int(Qt::Key_Return) << 1 << 1;
        QTest::newRow("short, Enter, Tak default") << 2 << int(Qt::Key_Return) << 0 << 0;
        QTest::newRow("long, Enter, Nie default") << 60 << int(Qt::Key_Return) << 1 << 1;
        QTest::newRow("long, Enter, Tak default") << 60 << int(Qt::Key_Return) << 0 << 0;
        QTest::newRow("long, Escape") << 60 << int(Qt::Key_Escape) << 0 << 1;
    }
    void answersByKey()
    {
        QFETCH(int, counts);
        QFETCH(int, key);
        QFETCH(int, defaultButton);
        QFETCH(int, answer);
        QtUi::Box box = QtUi::MakeBox(QStringLiteral("Tarvisto"), deleteQuestion(counts), Ui::Question,
                                      {QStringLiteral("Tak"), QStringLiteral("Nie")}, defaultButton, 1);
        QCOMPARE(box.details != nullptr, counts > QtUi::FewLines);
        pressWhenShown(key);
        QCOMPARE(box.exec(), answer);
    }

    // A short text stays a plain message box, as it stands.
    void shortTextStaysPlain()
    {
        const QString text = QStringLiteral("„Kwestionariusz 1”\n\nCzy na pewno usunąć wybrany kwestionariusz?");
        QtUi::Box box = QtUi::MakeBox(QStringLiteral("Tarvisto"), text, Ui::Question,
                                      {QStringLiteral("Tak"), QStringLiteral("Nie")}, 1, 1);
        auto* plain = qobject_cast<QMessageBox*>(box.dialog.get());
        QVERIFY(plain);
        QCOMPARE(plain->text(), text);
        QVERIFY(!box.details);
    }

    // The wait cursor while a question is worked out, gone once it is.
    void waitCursorWhileWorking()
    {
        QVERIFY(!QGuiApplication::overrideCursor());
        {
            const WaitCursor outer;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            const WaitCursor inner;
            QCOMPARE(WaitCursor::Depth(), 2);
        }
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(WaitCursor::Depth(), 0);
    }
};

TV_TEST_MAIN(TstQuestionBox)
#include "tst_questionbox.moc"
