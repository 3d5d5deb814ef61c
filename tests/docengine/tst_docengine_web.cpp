#include "CHtmlDocBase.h"
#include "DocumentView.h"
#include "HtmlReaders.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "SysFormHtmlDoc.h"
#include "TestMain.h"
#include "DocumentTestHelpers.h"
#include "PdfPrintPreview.h"
#include "text/TextFile.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using namespace DocTest;

class NoteDoc : public TSysFormHtmlDoc {
public:
    using TSysFormHtmlDoc::TSysFormHtmlDoc;
    void FillDocumentValues() override
    {
        TSysFormHtmlDoc::FillDocumentValues();
        SetFieldValue(QStringLiteral("NOTE"), QStringLiteral("dopisek"));
    }
};

bool saveAndWait(TSysFormHtmlDoc& doc, const QString& path, const QString& ext = QStringLiteral("htm"),
                 bool freeze = false)
{
    bool finished = false, result = false;
    doc.SaveDocument(path, ext, freeze, [&](bool ok) {
        finished = true;
        result = ok;
    });
    (void)QTest::qWaitFor([&] { return finished; }, 10000);
    return finished && result;
}

} // namespace

class TestDocengineWeb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fillsDefaultsAfterLoad();
    void saveAndReopenKeepsEntries();
    void frozenCopy();
    void saveFailureIsReported();
    void navigationIsBlocked();
    void datePicker_data();
    void datePicker();
    void valuePickerClosesNested();
    void genericDocumentRoundTrip();
    void printShowsPreviewWithPageNumbers();
    void exportShowsWaitNotice();

private:
    QString templatePath() const { return m_folder->file(QStringLiteral("htmldoc/test_tab1.htm")); }
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestDocengineWeb::initTestCase()
{
    m_folder = std::make_unique<ProgramFolder>(ProgramFolder::NoDatabase);
    QVERIFY(m_folder->isValid());
    QDir().mkpath(m_folder->file(QStringLiteral("htmldoc")));
    QVERIFY(QFile::copy(QStringLiteral(TV_TESTS_DIR "/docengine/data/test_tab1.htm"), templatePath()));
}

void TestDocengineWeb::fillsDefaultsAfterLoad()
{
    RecordingUi rui;
    NoteDoc doc;
    doc.SetMark(QStringLiteral("caption"), QStringLiteral("Nagłówek"));
    QVERIFY(openAndWait(doc, templatePath()));
    QCOMPARE(field(doc, "d"), QDate::currentDate().toString("dd.MM.yyyy"));
    QCOMPARE(field(doc, "note"), QString("z szablonu\ndopisek")); // upper-case key appends
    QVERIFY(eval(doc, "document.body.innerText").toString().contains(QString::fromUtf8("Nagłówek")));
    QVERIFY(rui.shown.isEmpty());
}

void TestDocengineWeb::saveAndReopenKeepsEntries()
{
    RecordingUi rui;
    const QString saved = m_folder->file(QStringLiteral("attach/htmldoc/test_tab1_5.htm"));
    QDir().mkpath(QFileInfo(saved).absolutePath());
    {
        NoteDoc doc;
        QVERIFY(openAndWait(doc, templatePath()));
        eval(doc, QString::fromUtf8(
                      "document.getElementsByName('who')[0].value = 'Kowalski & <Syn> \"Łódź\"';"
                      "document.getElementsByName('opis')[0].value = 'akapit 1\\n\\nakapit 2';"
                      "document.getElementsByName('ok')[0].checked = true;"
                      "document.getElementsByName('q')[2].checked = true;"
                      "document.getElementsByName('s')[0].value = '2'; true"));
        QVERIFY(saveAndWait(doc, saved));
    }
    QVERIFY(rui.shown.isEmpty());
    QStringList values;
    ParseHtmlFormValues(saved, values);
    QCOMPARE(NameValue::Value(values, "who"), QString::fromUtf8("Kowalski & <Syn> \"Łódź\""));
    QCOMPARE(NameValue::Value(values, "opis"), QString("akapit 1\n\nakapit 2"));
    QCOMPARE(NameValue::Value(values, "ok"), QString("on"));
    QCOMPARE(NameValue::Value(values, "q"), QString("2"));
    QCOMPARE(NameValue::Value(values, "s"), QString("2"));
    QCOMPARE(NameValue::Value(values, "d"), QDate::currentDate().toString("dd.MM.yyyy"));

    // Reopened from the stored copy: the entries are there, nothing is filled again.
    NoteDoc again;
    again.FillOnLoad = false;
    QVERIFY(openAndWait(again, saved));
    QCOMPARE(field(again, "who"), QString::fromUtf8("Kowalski & <Syn> \"Łódź\""));
    QCOMPARE(field(again, "opis"), QString("akapit 1\n\nakapit 2"));
    QCOMPARE(field(again, "note"), QString("z szablonu\ndopisek"));
    QVERIFY(eval(again, "document.getElementsByName('ok')[0].checked").toBool());
    QVERIFY(eval(again, "document.getElementsByName('q')[2].checked").toBool());
    QCOMPARE(field(again, "s"), QString("2"));
}

void TestDocengineWeb::frozenCopy()
{
    RecordingUi rui;
    NoteDoc doc;
    QVERIFY(openAndWait(doc, templatePath()));
    eval(doc, "document.getElementsByName('who')[0].value = 'a <b> & c';"
              "document.getElementsByName('ok')[0].checked = true; true");
    const QString out = m_folder->file(QStringLiteral("frozen.htm"));
    QVERIFY(saveAndWait(doc, out, "htm", true));
    QString text;
    QVERIFY(TextFile::read(out, text));
    QVERIFY(text.contains("a &lt;b&gt; &amp; c"));
    QVERIFY(text.contains("[X]"));
    QVERIFY(text.contains("[ ]"));
    QVERIFY(text.contains("cpp_css"));
    QVERIFY(!text.contains("<input", Qt::CaseInsensitive));
    QVERIFY(!text.contains("<form", Qt::CaseInsensitive));
    QVERIFY(text.contains("z szablonu<br>dopisek"));
}

void TestDocengineWeb::saveFailureIsReported()
{
    RecordingUi rui;
    NoteDoc doc;
    QVERIFY(openAndWait(doc, templatePath()));
    QVERIFY(!saveAndWait(doc, m_folder->file(QStringLiteral("no/such/folder/x.htm"))));
    QCOMPARE(rui.shown.size(), 1);
    QCOMPARE(rui.shown.first().icon, Ui::Critical);

    // A window whose page never loaded writes nothing and says so.
    rui.clear();
    NoteDoc empty;
    const QString target = m_folder->file(QStringLiteral("kept.htm"));
    QVERIFY(TextFile::write(target, "stary"));
    QVERIFY(!saveAndWait(empty, target));
    QString text;
    TextFile::read(target, text);
    QCOMPARE(text, QString("stary"));
    QCOMPARE(rui.shown.size(), 1);
}

void TestDocengineWeb::navigationIsBlocked()
{
    RecordingUi rui;
    NoteDoc doc;
    QVERIFY(openAndWait(doc, templatePath()));
    const QUrl before = doc.wb->url();
    eval(doc, "document.getElementById('away').click(); document.forms[0].submit(); true");
    QTest::qWait(500);
    QCOMPARE(doc.wb->url(), before);
    QCOMPARE(field(doc, "d"), QDate::currentDate().toString("dd.MM.yyyy"));
}

void TestDocengineWeb::datePicker_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("expected");
    QTest::newRow("chosen") << true << "01.02.2024" << "15.03.2024";
    QTest::newRow("cancelled keeps text") << false << "do końca roku" << "do końca roku";
    QTest::newRow("cancelled keeps empty") << false << "" << "";
}

void TestDocengineWeb::datePicker()
{
    QFETCH(bool, accept);
    QFETCH(QString, start);
    QFETCH(QString, expected);
    RecordingUi rui;
    QDate shownDate;
    rui.dialogs.append([&](QDialog& d) {
        auto* cal = d.findChild<QCalendarWidget*>();
        shownDate = cal->selectedDate();
        cal->setSelectedDate(QDate(2024, 3, 15));
        return accept ? QDialog::Accepted : QDialog::Rejected;
    });
    NoteDoc doc;
    QVERIFY(openAndWait(doc, templatePath()));
    eval(doc, QStringLiteral("document.getElementsByName('d')[0].value = '%1'; true").arg(start));
    QSignalSpy commands(&doc, &TSysFormHtmlDoc::pageCommand);
    QVERIFY(commands.isValid());
    eval(doc, "document.getElementsByName('_date_d')[0].click(); true");
    QTRY_COMPARE_WITH_TIMEOUT(commands.size(), 1, 10000);
    const auto info = commands.first().first().value<PageCommandInfo>();
    QCOMPARE(int(info.kind), int(PageCommandInfo::Date));
    QCOMPARE(info.field, QString("d"));
    QTRY_COMPARE_WITH_TIMEOUT(rui.shown.size(), 1, 5000);
    if (start == "01.02.2024")
        QCOMPARE(shownDate, QDate(2024, 2, 1));
    QTRY_COMPARE_WITH_TIMEOUT(field(doc, "d"), expected, 5000);
    QTest::qWait(200);
    QCOMPARE(field(doc, "d"), expected);
}

void TestDocengineWeb::valuePickerClosesNested()
{
    RecordingUi rui;
    const QString picker = m_folder->file(QStringLiteral("htmldoc/picker.htm"));
    QVERIFY(TextFile::write(picker, "<html><body>[VALUE_PICKER=Wysokie;3]</body></html>"));
    TSysFormHtmlDoc doc;
    QVERIFY(openAndWait(doc, picker));
    eval(doc, "document.getElementsByName('value_picker')[0].click(); true");
    QTRY_COMPARE_WITH_TIMEOUT(doc.result(), int(QDialog::Accepted), 10000);
    QCOMPARE(doc.PickedValue, QString("Wysokie;3"));
}

void TestDocengineWeb::genericDocumentRoundTrip()
{
    RecordingUi rui;
    const QString shipped = QStringLiteral(TV_TESTS_DIR "/../dist/htmldoc/lkit_tab1.htm");
    QVERIFY(QFile::copy(shipped, m_folder->file(QStringLiteral("htmldoc/lkit_tab1.htm"))));
    {
        CHtmlDocBase doc(nullptr, QStringLiteral("lkit"));
        doc.TabNo = QStringLiteral("1");
        doc.IdPst = 17;
        doc.PrepareTab();
        const QString path = doc.GetTabFileName();
        QVERIFY(path.endsWith("htmldoc/lkit_tab1.htm"));
        QVERIFY(doc.FillOnLoad);
        QVERIFY(openAndWait(doc, path));
        QCOMPARE(doc.windowTitle(), QString("Kontrola finansowa"));
        eval(doc, QString::fromUtf8("document.getElementsByName('jednostka')[0].value = 'Urząd Gminy'; true"));
        QSignalSpy saved(&doc, &TSysFormHtmlDoc::saveFinished);
        doc.btnSave->click();
        QVERIFY(saved.wait(10000));
        QVERIFY(saved.first().at(1).toBool());
    }
    CHtmlDocBase doc(nullptr, QStringLiteral("lkit"));
    doc.TabNo = QStringLiteral("1");
    doc.IdPst = 17;
    const QString path = doc.GetTabFileName();
    QCOMPARE(path, m_folder->file(QStringLiteral("attach/htmldoc/lkit_tab1_17.htm")));
    QVERIFY(!doc.FillOnLoad);
    QVERIFY(openAndWait(doc, path));
    QCOMPARE(doc.windowTitle(), QString("Kontrola finansowa")); // also when not filled
    QCOMPARE(field(doc, "jednostka"), QString::fromUtf8("Urząd Gminy"));
    QVERIFY(rui.shown.isEmpty());
}

void TestDocengineWeb::printShowsPreviewWithPageNumbers()
{
    // The page numbers painted over a two-page document.
    const QString source = m_folder->file(QStringLiteral("two.pdf"));
    {
        QPdfWriter writer(source);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&writer);
        p.drawText(QPointF(500, 500), QStringLiteral("pierwsza"));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.newPage();
        p.drawText(QPointF(500, 500), QStringLiteral("druga"));
    }
    QPdfDocument pdf(nullptr);
    QCOMPARE(pdf.load(source), QPdfDocument::Error::None);
    const QString printed = m_folder->file(QStringLiteral("printed.pdf"));
    {
        QPdfWriter out(printed);
        QVERIFY(PdfPrintPreview::paintPages(pdf, out));
    }
    QPdfDocument result(nullptr);
    QCOMPARE(result.load(printed), QPdfDocument::Error::None);
    QCOMPARE(result.pageCount(), 2);
    // Each sheet keeps its orientation.
    QVERIFY(result.pagePointSize(0).width() < result.pagePointSize(0).height());
    QVERIFY(result.pagePointSize(1).width() > result.pagePointSize(1).height());
    QVERIFY(result.getAllText(0).text().contains(QStringLiteral("Strona 1 z 2")));
    QVERIFY(result.getAllText(1).text().contains(QStringLiteral("Strona 2 z 2")));

    // "Drukuj" in the window shows the preview of the frozen copy.
    RecordingUi rui;
    int previewPages = -1;
    QString dialogName;
    rui.dialogs.append([&](QDialog& d) {
        dialogName = d.objectName();
        if (auto* w = d.findChild<QPrintPreviewWidget*>()) {
            w->updatePreview();
            previewPages = w->pageCount();
        }
        return int(QDialog::Rejected);
    });
    NoteDoc doc;
    QVERIFY(openAndWait(doc, templatePath()));
    QSignalSpy finished(&doc, &TSysFormHtmlDoc::saveFinished);
    doc.btnPrint->click();
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 2, 20000); // the frozen copy, then the preview
    QVERIFY(finished.last().at(1).toBool());
    QCOMPARE(dialogName, QStringLiteral("DocumentPrintPreview"));
    QVERIFY(previewPages >= 1);
    QVERIFY(!QFile::exists(finished.last().at(0).toString())); // the rendered pages are not left behind
}

void TestDocengineWeb::exportShowsWaitNotice()
{
    RecordingUi rui;
    NoteDoc doc;
    QVERIFY(openAndWait(doc, templatePath()));
    const QString target = m_folder->file(QStringLiteral("eksport.htm"));
    rui.fileNames << target;
    QSignalSpy finished(&doc, &TSysFormHtmlDoc::saveFinished);
    doc.btnConverSavehtm->click();
    auto* wait = doc.findChild<QWidget*>(QStringLiteral("WaitWindow"));
    QVERIFY(wait);
    QVERIFY(wait->findChild<QLabel*>()->text() == QString::fromUtf8("Trwa generowanie dokumentu. Proszę czekać ..."));
    QVERIFY(finished.wait(10000));
    QTRY_VERIFY(!doc.findChild<QWidget*>(QStringLiteral("WaitWindow")));
    QVERIFY(QFile::exists(target));
    QCOMPARE(rui.shown.last().kind, QStringLiteral("open"));
}

TV_TEST_MAIN(TestDocengineWeb)
#include "tst_docengine_web.moc"
