/*
 * Tests two trees of documents: the standard one, parsed from docs/doc.txt, and the user's own
 * one, loaded from and saved to db/mydocs.txt with file copies under attach/mydoc. A new program
 * folder and a new recording user interface are set up before a test function runs. The tests
 * write input files into the folder, queue the user's replies in rec, drive the widgets, then
 * compare the tree, the disk and what rec recorded. Replies must be queued before the action that
 * needs them, because the action runs its dialogs to the end before it returns.
 */
#include "DokumentyFrameUnit.h"
#include "MenuCommands.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "TestMain.h"
#include "text/TextFile.h"
#include "ufmMojeDokumenty.h"
#include "ufrDokumenty.h"
#include "ufrMDTytul.h"
#include "ufrWlasciwosci.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

// The indentation table has a QList<int> column, and QtTest handles columns by meta type. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Creates the parent folders first, because QFile::open does not. An existing file is replaced,
// and the file is closed on return, so code called next sees the full content. A failed QVERIFY
// leaves this helper but not its caller, which goes on with the test already marked as failed.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file and an empty one both give an empty array. A test that needs to tell them apart
// must check that separately.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "caption/level" of every item in tree order.
QStringList shape(QTreeWidget* tree)
{
    QStringList out;
    // The iterator goes depth first, a parent before its children, and does not skip items in
    // collapsed branches. The level is the number of ancestors, so a top-level item gets 0 and a
    // child of it 1, as in "Regulamin/1".
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int level = 0;
        for (auto* p = (*it)->parent(); p; p = p->parent())
            ++level;
        out << (*it)->text(0) + QLatin1Char('/') + QString::number(level);
    }
    return out;
}

// A dialog script: the title prompt answered with the text and "OK".
std::function<int(QDialog&)> title(const QString& text)
{
    // The text is captured by value because the script runs later, when the prompt opens, and
    // title() has returned by then.
    return [text](QDialog& d) {
        auto* t = qobject_cast<TfrMDTytul*>(&d);
        // Another kind of dialog gets -1, which is neither Accepted (1) nor Rejected (0), so a
        // wrong dialog is not taken for a normal reply.
        if (!t)
            return -1;
        t->edTytul->setText(text);
        // Clicking the button instead of calling accept() runs the prompt's own check of the
        // title, so result() shows what that check decided.
        t->cxButton1->click();
        return t->result();
    };
}

} // namespace

// A slot with a _data partner runs once per row of its table, with init and cleanup around each
// row, so rows do not see one another's files.
class TstDocLibrary : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<RecordingUi> rec;

private slots:
    void init()
    {
        // Both lists are plain text files, so these tests need a folder but no database. If the
        // check below fails, QtTest skips the test function.
        folder = std::make_unique<ProgramFolder>(ProgramFolder::NoDatabase);
        QVERIFY(folder->isValid());
        rec = std::make_unique<RecordingUi>();
    }
    void cleanup()
    {
        // Released in the reverse order of init, so the folder still exists while the recorder is
        // destroyed.
        rec.reset();
        folder.reset();
    }

    // --- the standard documents ------------------------------------------

    void standardLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("hasPath");
        QTest::addColumn<QString>("path");
        QTest::newRow("document") << "Regulamin#docs\\regulamin.doc" << "Regulamin" << true << "docs\\regulamin.doc";
        // Without a hash the path is one blank, not an empty string. HasPath is therefore compared
        // apart from Path: a path made of blanks counts as none.
        QTest::newRow("no hash") << "Zarządzenia" << "Zarządzenia" << false << " ";
        // With nothing usable after the hash the whole line stays the caption, hash included,
        // while Path still holds what followed it: "" here and two blanks in the last row.
        QTest::newRow("trailing hash") << "Wzory#" << "Wzory#" << false << "";
        // The first hash splits the line, so "Karta #1#docs\k.odt" gives the caption "Karta ", its
        // trailing blank kept, and the path "1#docs\k.odt".
        QTest::newRow("hash in title") << "Karta #1#docs\\k.odt" << "Karta " << true << "1#docs\\k.odt";
        QTest::newRow("blank path") << "Tytuł#  " << "Tytuł#  " << false << "  ";
    }
    void standardLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, caption);
        QFETCH(bool, hasPath);
        QFETCH(QString, path);
        const StandardDocLine d = DecodeStandardDocLine(line);
        QCOMPARE(d.caption, caption);
        QCOMPARE(d.doc.HasPath(), hasPath);
        QCOMPARE(d.doc.Path, path);
    }

    void indentation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<bool>("complete");
        QTest::newRow("flat") << "a\nb\r\nc" << QList<int>{0, 0, 0} << true;
        // One leading blank or tab is one level, and the two may be mixed: " \tc" is at level 2.
        QTest::newRow("two blanks") << "a\n b\n  c" << QList<int>{0, 1, 2} << true;
        QTest::newRow("two tabs") << "a\n\tb\n\t\tc\nd" << QList<int>{0, 1, 2, 0} << true;
        QTest::newRow("blank and tab") << "a\n\tb\n \tc" << QList<int>{0, 1, 2} << true;
        // The first line is put at level 0 whatever its indentation, and this does not count as an
        // error. The next line has one blank and so gets level 1, although it is indented less
        // than the first.
        QTest::newRow("first line indented") << "  a\n b" << QList<int>{0, 1} << true;
        // Three blanks after a line at level 1 would skip a level. The line is placed at level 2,
        // the result turns false, and reading goes on with d at level 0.
        QTest::newRow("jump: kept one level deeper") << "a\n b\n   c\nd" << QList<int>{0, 1, 2, 0} << false;
        // Empty lines yield no entry and do not disturb the level of the line after them.
        QTest::newRow("empty lines") << "a\n\n b\n" << QList<int>{0, 1} << true;
    }
    void indentation()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, levels);
        QFETCH(bool, complete);
        QList<TreeLine> lines;
        // The lines are filled in even when the result is false, so the levels are compared for
        // the incomplete row as well.
        QCOMPARE(ParseIndentedLines(text, lines), complete);
        QList<int> got;
        for (const TreeLine& l : lines)
            got << l.level;
        QCOMPARE(got, levels);
    }

    void standardWindowOpensDocuments()
    {
        writeFile(folder->file(QStringLiteral("docs/regulamin.odt")), "x");
        // The list below spells this name docs\karta.odt. Opening it must find the file despite
        // the case and pass on the spelling found on disk.
        writeFile(folder->file(QStringLiteral("docs/Karta.ODT")), "x");
        // UTF-8 with a byte-order mark; Windows separators.
        writeFile(folder->file(QStringLiteral("docs/doc.txt")),
                  QByteArray("\xEF\xBB\xBF") +
                      QStringLiteral("Kontrola zarządcza\n\tRegulamin#docs\\regulamin.odt\n\tKarta ryzyka#docs\\karta.odt\n"
                                     "\tBrak#docs\\brak.odt\nWzory#docs\\regulamin.odt\n\tPodrzędny#\n")
                          .toUtf8());
        ShowStandardDocuments(nullptr);
        // frDokumenty refers to the window shown last, so this one is remembered separately. A
        // QPointer turns null when its window is deleted, which the end of the test relies on.
        QPointer<TfrDokumenty> first = frDokumenty;
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("Dokumenty"));
        QVERIFY(first->windowFlags() & Qt::WindowStaysOnTopHint);
        TDokumentyFrame* frame = first->Frame();
        QVERIFY(frame);
        QTreeWidget* tree = frame->tvDokumenty;
        // "Brak" is listed although its file does not exist, as building the tree does not depend
        // on the files. "Podrzędny#" keeps its hash because no path follows it.
        QCOMPARE(shape(tree), QStringList({QStringLiteral("Kontrola zarządcza/0"), QStringLiteral("Regulamin/1"),
                                           QStringLiteral("Karta ryzyka/1"), QStringLiteral("Brak/1"), QStringLiteral("Wzory/0"),
                                           QStringLiteral("Podrzędny#/1")}));
        QTreeWidgetItem* folderItem = tree->topLevelItem(0);
        // An item with children gets a folder icon, and a different one if it also has a document
        // of its own, as "Wzory" does. Both kinds have an open and a closed form.
        QCOMPARE(folderItem->data(0, TDokumentyFrame::IconRole).toInt(), int(DocIconFolderClosed));
        QCOMPARE(tree->topLevelItem(1)->data(0, TDokumentyFrame::IconRole).toInt(), int(DocIconFolderWithDocClosed));
        // Expanding the tree must also change the stored icons of the folders. A leaf such as
        // "Regulamin" has the plain document icon.
        frame->sbRozwinClick();
        QCOMPARE(folderItem->data(0, TDokumentyFrame::IconRole).toInt(), int(DocIconFolderOpen));
        QCOMPARE(tree->topLevelItem(1)->data(0, TDokumentyFrame::IconRole).toInt(), int(DocIconFolderWithDocOpen));
        QCOMPARE(folderItem->child(0)->data(0, TDokumentyFrame::IconRole).toInt(), int(DocIconDocument));

        rec->clear();
        tree->setCurrentItem(folderItem); // a folder without a document
        frame->sbWordClick();
        tree->setCurrentItem(folderItem->child(2)); // a missing document
        frame->sbWordClick();
        // Neither of the two clicks opened a document or showed a message. In this window a
        // missing file is passed over in silence, unlike in the user's own list.
        QCOMPARE(rec->shown.size(), 0);
        tree->setCurrentItem(folderItem->child(0));
        frame->sbWordClick();
        tree->setCurrentItem(folderItem->child(1)); // differs in case from the file
        frame->tvDokumentyDblClick();
        QCOMPARE(rec->texts(), QStringList({folder->file(QStringLiteral("docs/regulamin.odt")),
                                            QDir(folder->path()).filePath(QStringLiteral("docs/Karta.ODT"))}));

        // A second window is independent of the first.
        ShowStandardDocuments(nullptr);
        QPointer<TfrDokumenty> second = frDokumenty;
        QVERIFY(second != first);
        QCOMPARE(second->Frame()->tvDokumenty->topLevelItemCount(), 2);
        // Closing leads to deletion through a deferred event. The test does not return to the
        // event loop here, so the event is delivered by hand, after which both pointers must be
        // null.
        first->close();
        second->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!second);
    }

    // A list saved by Notepad as UTF-16 with its byte-order mark.
    void standardListInUtf16()
    {
        QByteArray bytes("\xFF\xFE");
        const QString text = QStringLiteral("Kontrola zarządcza\r\n\tRegulamin#docs\\regulamin.odt\r\n");
        // Low byte first, as the mark FF FE announces: 'K' (U+004B) becomes 4B 00 and 'ą' (U+0105)
        // becomes 05 01. Appending single characters keeps the zero bytes, at which a C string
        // would end.
        for (QChar c : text)
            bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        writeFile(folder->file(QStringLiteral("docs/doc.txt")), bytes);
        TDokumentyFrame frame(QStringLiteral("docs/doc.txt"), nullptr);
        QCOMPARE(shape(frame.tvDokumenty), QStringList({QStringLiteral("Kontrola zarządcza/0"), QStringLiteral("Regulamin/1")}));
    }

    void standardWindowWithoutList()
    {
        // No doc.txt was written. The frame must still be built, with an empty tree, and both
        // button handlers must cope with having no current item.
        TDokumentyFrame frame(QStringLiteral("docs/doc.txt"), nullptr);
        QCOMPARE(frame.tvDokumenty->topLevelItemCount(), 0);
        frame.sbRozwinClick();
        frame.sbWordClick();
        QCOMPARE(rec->shown.size(), 0);
    }

    // --- the user's documents ----------------------------------------------

    void uniqueFileName()
    {
        const QString dir = folder->file(QStringLiteral("attach/mydoc"));
        QDir().mkpath(dir);
        const QString report = QDir(dir).filePath(QStringLiteral("report.doc"));
        // A name that is still free comes back unchanged. Otherwise a number goes in front of the
        // extension and rises until the name is free: (1) is taken below, so (2) follows.
        QCOMPARE(UniqueFileName(report), report);
        writeFile(report, "1");
        QCOMPARE(UniqueFileName(report), QDir(dir).filePath(QStringLiteral("report (1).doc")));
        writeFile(QDir(dir).filePath(QStringLiteral("report (1).doc")), "2");
        QCOMPARE(UniqueFileName(report), QDir(dir).filePath(QStringLiteral("report (2).doc")));
        // The dot belongs to the directory, not to the file. Looking for the extension in the
        // whole path would give "archive (1).doc/plik"; the number must go at the end of "plik"
        // instead.
        const QString odd = folder->file(QStringLiteral("archive.doc/plik"));
        writeFile(odd, "x");
        QCOMPARE(UniqueFileName(odd), folder->file(QStringLiteral("archive.doc/plik (1)")));
    }

    void decodeLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("captions");
        // A line is the caption, "###", the path, "@@@" and the state, with one leading tab per
        // level. State 2 is a folder and 6 a document. The result is 0 when the list was read
        // without trouble.
        QTest::newRow("folder and document")
            << "Folder###attach/mydoc/@@@2\r\n\tPlan###attach/mydoc/plan.odt@@@6\r\n" << 0
            << QStringList{QStringLiteral("Folder/0"), QStringLiteral("Plan/1")};
        // B has no state after its marker, so the line cannot be decoded. It is kept whole as a
        // caption and the result is -4.
        QTest::newRow("trailing markers") << "A###x@@@6\r\nB###y@@@\r\n" << -4 << QStringList{QStringLiteral("A/0"), QStringLiteral("B###y@@@/0")};
        // A document needs a path, a folder does not: the same empty path gives -4 with state 6
        // and 0 with state 2.
        QTest::newRow("document without path") << "A###@@@6\r\n" << -4 << QStringList{QStringLiteral("A###@@@6/0")};
        QTest::newRow("folder without path") << "A###@@@2\r\n" << 0 << QStringList{QStringLiteral("A/0")};
        // Two tabs after a line at level 0 skip a level. B is placed at level 1 and the jump is
        // reported as -3, a code different from that of a damaged line.
        QTest::newRow("level jump") << "A###@@@2\r\n\t\tB###@@@2\r\n" << -3 << QStringList{QStringLiteral("A/0"), QStringLiteral("B/1")};
        QTest::newRow("damaged line in the middle")
            << "A###x@@@6\r\nB###y@@@\r\nC###z@@@6\r\n" << -4
            << QStringList{QStringLiteral("A/0"), QStringLiteral("B###y@@@/0"), QStringLiteral("C/0")};
    }
    void decodeLines()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        QFETCH(QStringList, captions);
        const QString file = folder->file(QStringLiteral("db/mydocs.txt"));
        writeFile(file, text.toUtf8());
        QTreeWidget tree;
        // An error code does not mean an empty tree, so the items are compared for the failing
        // rows too.
        QCOMPARE(LoadTree(&tree, file), result);
        QCOMPARE(shape(&tree), captions);
    }

    void listRoundTrip()
    {
        QTreeWidget tree;
        // Builds items straight through SetDoc, without the dialogs, so the list can hold states
        // and paths that the user interface would not produce in these tests.
        auto add = [](QTreeWidgetItem* item, const QString& caption, int state, const QString& path) {
            item->setText(0, caption);
            TMojeDokumentyTree::SetDoc(item, TxTreeDoc{state, path});
            return item;
        };
        QTreeWidgetItem* f = add(new QTreeWidgetItem(&tree), QStringLiteral("Zarządzenia „2024” – ŁÓDŹ"), 2, QStringLiteral("attach/mydoc/"));
        add(new QTreeWidgetItem(f), QStringLiteral("Źródło żółci"), 6, QStringLiteral("attach/mydoc/a b.odt"));
        QTreeWidgetItem* sub = add(new QTreeWidgetItem(f), QStringLiteral("Podfolder"), 2, QStringLiteral("attach/mydoc/"));
        add(new QTreeWidgetItem(sub), QStringLiteral("日本"), 6, QStringLiteral("/inne/miejsce.pdf"));
        // 9 is not a state the list knows. It is written as 0, which the end of the file and the
        // reloaded item confirm below.
        add(new QTreeWidgetItem(&tree), QStringLiteral("Stan spoza zakresu"), 9, QStringLiteral("x"));
        const QString file = folder->file(QStringLiteral("db/mydocs.txt"));
        QVERIFY(xZapiszDrzewko(&tree, file));
        const QByteArray bytes = readFile(file);
        // The file has to begin with the caption itself, so the list is saved as UTF-8 without a
        // byte-order mark.
        QVERIFY(bytes.startsWith(QStringLiteral("Zarządzenia „2024” – ŁÓDŹ###attach/mydoc/@@@2\r\n\tŹródło").toUtf8()));
        // Two tabs in a row come from the third level, the item inside "Podfolder".
        QVERIFY(bytes.contains("\t\t"));
        QVERIFY(bytes.endsWith("Stan spoza zakresu###x@@@0\r\n"));

        QTreeWidget back;
        QCOMPARE(LoadTree(&back, file), 0);
        QCOMPARE(shape(&back), shape(&tree));
        QCOMPARE(TMojeDokumentyTree::DocOf(back.topLevelItem(0)->child(1)->child(0)).Path, QStringLiteral("/inne/miejsce.pdf"));
        QCOMPARE(TMojeDokumentyTree::DocOf(back.topLevelItem(1)).State, 0);
        // Encoding the loaded tree gives the same text as the file, so loading and saving again
        // leaves a list unchanged.
        QCOMPARE(EncodeTree(&back), QString::fromUtf8(bytes));
    }

    void olderListInCodePage1250()
    {
        // "Zażółć###C:\T\attach\mydoc\x.doc@@@6" as an older installation wrote it.
        QByteArray line("Za\xbf\xf3\xb3\xe6###C:\\T\\attach\\mydoc\\x.doc@@@6\r\n");
        const QString file = folder->file(QStringLiteral("db/mydocs.txt"));
        writeFile(file, line);
        QTreeWidget tree;
        // BF cannot begin a character in UTF-8, so these bytes are not valid UTF-8. Read as code
        // page 1250, BF F3 B3 E6 are "żółć".
        QCOMPARE(LoadTree(&tree, file), 0);
        QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("Zażółć"));
    }

    // One long scenario on a single frame. The steps build on one another: later ones rely on the
    // folder, the two documents and the copies made at the start.
    void addOpenRenameDelete()
    {
        const QString source = folder->file(QStringLiteral("zrodla/report.doc"));
        writeFile(source, "tresc");
        TfmMojeDokumenty frame;
        QCOMPARE(frame.tvMojeDokumenty->topLevelItemCount(), 0);

        // A folder, then the same document twice into it.
        rec->dialogs = {title(QStringLiteral("Procedury"))};
        frame.btnDodajFolder->trigger();
        QCOMPARE(shape(frame.tvMojeDokumenty), QStringList{QStringLiteral("Procedury/0")});
        frame.tvMojeDokumenty->setCurrentItem(frame.tvMojeDokumenty->topLevelItem(0));
        // Both picks name the same source file. One file name and one title script are used up per
        // trigger.
        rec->fileNames = {source, source};
        rec->dialogs = {title(QStringLiteral("Raport")), title(QStringLiteral("Raport bis"))};
        frame.btnDodajSubDokument->trigger();
        // The folder is made current again so that the second document does not depend on what the
        // first addition left selected.
        frame.tvMojeDokumenty->setCurrentItem(frame.tvMojeDokumenty->topLevelItem(0));
        frame.btnDodajSubDokument->trigger();
        QCOMPARE(shape(frame.tvMojeDokumenty),
                 QStringList({QStringLiteral("Procedury/0"), QStringLiteral("Raport/1"), QStringLiteral("Raport bis/1")}));
        // The first copy keeps its name and the second becomes "report (1).doc", since the name is
        // taken by then.
        QCOMPARE(readFile(folder->file(QStringLiteral("attach/mydoc/report.doc"))), QByteArray("tresc"));
        QVERIFY(QFileInfo::exists(folder->file(QStringLiteral("attach/mydoc/report (1).doc"))));
        // The list is already on disk without a separate save. Paths are stored relative to the
        // program folder with forward slashes, and a folder entry holds the path of the copies'
        // directory.
        QCOMPARE(QString::fromUtf8(readFile(folder->file(QStringLiteral("db/mydocs.txt")))),
                 QStringLiteral("Procedury###attach/mydoc/@@@2\r\n\tRaport###attach/mydoc/report.doc@@@6\r\n"
                                "\tRaport bis###attach/mydoc/report (1).doc@@@6\r\n"));

        // The commands follow the selection.
        QTreeWidgetItem* doc = frame.tvMojeDokumenty->topLevelItem(0)->child(0);
        frame.tvMojeDokumenty->setCurrentItem(doc);
        QVERIFY(frame.btnOtworz->isEnabled());
        QVERIFY(!frame.btnDodajSubDokument->isEnabled());
        rec->clear();
        // A disabled action ignores trigger(), so the method is called directly to check its own
        // guard. No record means that it stopped before asking for a file.
        frame.AddSubDocument(); // refused under a document
        QCOMPARE(rec->shown.size(), 0);
        frame.btnOtworz->trigger();
        // The stored relative path is resolved against the program folder before the document is
        // opened.
        QCOMPARE(rec->texts(), QStringList{folder->file(QStringLiteral("attach/mydoc/report.doc"))});

        // A title that the list cannot hold is refused; the prompt stays open.
        rec->clear();
        rec->dialogs = {[](QDialog& d) {
            auto* t = qobject_cast<TfrMDTytul*>(&d);
            t->edTytul->setText(QStringLiteral("A###B"));
            t->cxButton1->click();
            // Read between the two clicks, because the second one can change the result. 99 marks
            // the case in which the bad title was accepted.
            const bool open = t->result() != QDialog::Accepted;
            t->edTytul->setText(QString());
            t->cxButton1->click();
            return open ? t->result() : 99;
        }};
        frame.tvMojeDokumenty->setCurrentItem(nullptr);
        frame.btnDodajFolder->trigger();
        QCOMPARE(frame.tvMojeDokumenty->topLevelItemCount(), 1);
        QVERIFY(rec->texts().contains(QStringLiteral("Tytuł nie może zawierać znaków „###” ani „@@@” ani kończyć się znakiem „#” lub „@”.")));

        // Properties: a new title.
        frame.tvMojeDokumenty->setCurrentItem(frame.tvMojeDokumenty->topLevelItem(0)->child(1));
        rec->dialogs = {[](QDialog& d) {
            auto* w = qobject_cast<TfrWlasciwosci*>(&d);
            // isVisibleTo looks at the field's own state within the dialog, so it works even if
            // the dialog is not on the screen. On a mismatch the title is not edited and the
            // comparison after the trigger fails.
            if (!w || w->windowTitle() != QStringLiteral("Właściwości dokumentu") || !w->edSciezka->isVisibleTo(w))
                return -1;
            w->edTytul->setText(QStringLiteral("Sprawozdanie"));
            w->cxButton1->click();
            return w->result();
        }};
        frame.btnWlasciwosci->trigger();
        QCOMPARE(frame.tvMojeDokumenty->topLevelItem(0)->child(1)->text(0), QStringLiteral("Sprawozdanie"));

        // A missing copy is reported when opened.
        QFile::remove(folder->file(QStringLiteral("attach/mydoc/report.doc")));
        frame.tvMojeDokumenty->setCurrentItem(frame.tvMojeDokumenty->topLevelItem(0)->child(0));
        rec->clear();
        // The message names the path as the list stores it, not the full path.
        frame.OpenDocument();
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Nie znaleziono dokumentu: attach/mydoc/report.doc")});

        // Deleting the folder takes its subtree; the copies stay.
        frame.tvMojeDokumenty->setCurrentItem(frame.tvMojeDokumenty->topLevelItem(0));
        rec->clear();
        // The first deletion is answered with No and must leave the folder in place; the second,
        // with Yes, removes it.
        rec->answers = {Ui::No, Ui::Yes};
        frame.btnUsun->trigger();
        QCOMPARE(frame.tvMojeDokumenty->topLevelItemCount(), 1);
        frame.tvMojeDokumenty->setCurrentItem(frame.tvMojeDokumenty->topLevelItem(0));
        frame.btnUsun->trigger();
        QCOMPARE(rec->shown.first().caption, QStringLiteral("Pytanie"));
        QCOMPARE(rec->shown.first().icon, Ui::NoIcon);
        QCOMPARE(frame.tvMojeDokumenty->topLevelItemCount(), 0);
        // With the last entry gone, nothing of the list remains on disk.
        QCOMPARE(readFile(folder->file(QStringLiteral("db/mydocs.txt"))), QByteArray());
        QVERIFY(QFileInfo::exists(folder->file(QStringLiteral("attach/mydoc/report (1).doc"))));

        // A new frame reads what the file holds.
        TfmMojeDokumenty again;
        QCOMPARE(again.tvMojeDokumenty->topLevelItemCount(), 0);
    }

    // A document whose copy cannot be made is not listed: its entry would
    // point at nothing. The list keeps what it held.
    void failedCopyAddsNoEntry()
    {
        TfmMojeDokumenty frame;
        rec->dialogs = {title(QStringLiteral("Procedury"))};
        frame.btnDodajFolder->trigger();
        const QByteArray before = readFile(folder->file(QStringLiteral("db/mydocs.txt")));
        // readFile also returns nothing for a missing file, so without this check the later
        // comparison could pass with no list at all.
        QVERIFY(!before.isEmpty());
        const QString missing = folder->file(QStringLiteral("zrodla/nie ma mnie.doc"));
        rec->clear();
        rec->fileNames = {missing};
        rec->dialogs = {title(QStringLiteral("Zniknięty"))};
        // With no current item the new entry would go to the top level, where the comparison of
        // the tree would show it.
        frame.tvMojeDokumenty->setCurrentItem(nullptr);
        frame.btnDodajDokument->trigger();
        // The message is the last record, after those of the file choice and the title prompt.
        // Just its beginning is fixed, as the text after the path is not checked here.
        QVERIFY(rec->shown.last().text.startsWith(QStringLiteral("Nie udało się załączyć wybranego pliku:\n\n") +
                                                  QDir::toNativeSeparators(missing) + QStringLiteral("\n\n")));
        QCOMPARE(shape(frame.tvMojeDokumenty), QStringList{QStringLiteral("Procedury/0")});
        QCOMPARE(readFile(folder->file(QStringLiteral("db/mydocs.txt"))), before);
        // The failed attempt leaves no partial copy behind.
        QVERIFY(QDir(folder->file(QStringLiteral("attach/mydoc"))).isEmpty());
    }

    void openingReportsABrokenList()
    {
        writeFile(folder->file(QStringLiteral("db/mydocs.txt")), "A###x@@@\r\n");
        TfmMojeDokumenty frame;
        // The message comes from building the frame, before the user has done anything.
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Nie można zdekodować zawartości.")});
    }

    // Adding to a list with lines it cannot read writes those lines back as
    // they were, and every line after them too.
    void damagedListIsWrittenBackWhole()
    {
        // B lacks a state and goes back unchanged. C has three tabs after a line at level 0, so it
        // is loaded as a child of B and written with one tab. D and the new folder follow at the
        // top level.
        const QByteArray damaged("A###x@@@6\r\nB###y@@@\r\n\t\t\tC###z@@@6\r\nD###@@@2\r\n");
        writeFile(folder->file(QStringLiteral("db/mydocs.txt")), damaged);
        TfmMojeDokumenty frame;
        frame.tvMojeDokumenty->setCurrentItem(nullptr);
        rec->dialogs = {title(QStringLiteral("Nowy"))};
        frame.btnDodajFolder->trigger();
        const QString written = QString::fromUtf8(readFile(folder->file(QStringLiteral("db/mydocs.txt"))));
        QCOMPARE(written, QStringLiteral("A###x@@@6\r\nB###y@@@\r\n\tC###z@@@6\r\nD###@@@2\r\nNowy###attach/mydoc/@@@2\r\n"));
    }

    void titlesAndPathsThatWouldBreakTheList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << QStringLiteral("Plan działalności 2026") << false;
        // Single markers inside a text do no harm, because the list splits at runs of three.
        QTest::newRow("single markers") << QStringLiteral("Nr #1 @ urząd") << false;
        QTest::newRow("title marker") << QStringLiteral("A###B") << true;
        QTest::newRow("state marker") << QStringLiteral("A@@@B") << true;
        // A hash at the end would join the marker after it: "Pismo #" plus "###" makes four
        // hashes, and a search for the first three would end the title one character early. An "@"
        // at the end of a path has the same effect before "@@@".
        QTest::newRow("trailing hash") << QStringLiteral("Pismo #") << true;
        QTest::newRow("trailing at") << QStringLiteral("kontakt@") << true;
        // An entry takes one line, so a line break would cut it in two.
        QTest::newRow("line break") << QStringLiteral("A\nB") << true;
    }
    void titlesAndPathsThatWouldBreakTheList()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        // The functions return the text of the problem, empty when there is none. Titles and paths
        // follow the same rules in this table.
        QCOMPARE(!MyDocTitleProblem(text).isEmpty(), refused);
        QCOMPARE(!MyDocPathProblem(QStringLiteral("attach/mydoc/") + text).isEmpty(), refused);
    }

    // A document file whose name would break the list is not copied.
    void addingRefusesAFileNameThatBreaksTheList()
    {
        // The source exists and the title is fine, so the refusal can come just from the "@" at
        // the end of the copy's path.
        const QString source = folder->file(QStringLiteral("zrodla/pismo@"));
        writeFile(source, "x");
        TfmMojeDokumenty frame;
        rec->fileNames = {source};
        rec->dialogs = {title(QStringLiteral("Pismo"))};
        frame.btnDodajDokument->trigger();
        QCOMPARE(frame.tvMojeDokumenty->topLevelItemCount(), 0);
        QVERIFY(rec->said().last().startsWith(QStringLiteral("Ścieżka dokumentu nie może")));
        // The path is checked before copying, so no stray file is left.
        QVERIFY(!QFileInfo::exists(folder->file(QStringLiteral("attach/mydoc/pismo@"))));
    }

    void dropRules()
    {
        TMojeDokumentyTree tree;
        auto add = [&](QTreeWidgetItem* parent, const QString& caption, int state) {
            auto* i = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
            i->setText(0, caption);
            TMojeDokumentyTree::SetDoc(i, TxTreeDoc{state, QStringLiteral("p")});
            return i;
        };
        QTreeWidgetItem* f = add(nullptr, QStringLiteral("F"), 2);
        QTreeWidgetItem* d = add(f, QStringLiteral("D"), 6);
        QTreeWidgetItem* g = add(nullptr, QStringLiteral("G"), 2);
        QTreeWidgetItem* e = add(nullptr, QStringLiteral("E"), 6);
        QVERIFY(!tree.MoveItem(g, d, DropZone::OnItem)); // onto a document
        // D is inside F, so this move would put F into its own subtree and cut both off from the
        // tree.
        QVERIFY(!tree.MoveItem(f, d, DropZone::Below));  // below itself
        // The tree starts as F with D in it, then G, then E. Dropping E on F appends it after D,
        // and dropping G above F makes it the first item.
        QVERIFY(tree.MoveItem(e, f, DropZone::OnItem));
        QVERIFY(tree.MoveItem(g, f, DropZone::Above));
        QCOMPARE(shape(&tree), QStringList({QStringLiteral("G/0"), QStringLiteral("F/0"), QStringLiteral("D/1"), QStringLiteral("E/1")}));
    }

    void myDocumentsWindowIsModal()
    {
        ShowMyDocuments(nullptr);
        QCOMPARE(rec->shown.size(), 1);
        QCOMPARE(rec->shown.first().kind, QStringLiteral("dialog"));
        QCOMPARE(rec->shown.first().caption, QStringLiteral("Moje dokumenty"));
        // The call returns after the dialog has ended, and the global pointer must not go on
        // referring to a window that is gone.
        QVERIFY(!fmMojeDokumenty);
    }
};

TV_TEST_MAIN(TstDocLibrary)
#include "tst_doclibrary.moc"
