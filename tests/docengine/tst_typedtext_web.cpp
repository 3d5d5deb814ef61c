// Whatever a user types into a document is text: saved and read back, it
// never becomes one of the document's controls, never empties or overwrites
// another field, and saving the document again unchanged writes the same file.
#include "DocumentTestHelpers.h"
#include "DocumentShell.h"
#include "HtmlReaders.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "TestMain.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

using namespace DocTest;

constexpr int kPst = 17;
const QString kRisks = QStringLiteral("CHtmlDocZarzadzanieRyzykiemKorupcji");

// Every field of the page with its value, in page order ("name=value").
QStringList fields(TSysFormHtmlDoc& doc)
{
    const QString json =
        eval(doc, "JSON.stringify(Array.from(document.querySelectorAll('input[name],textarea[name],select[name]'))"
                  ".filter(function (e) { return ['submit', 'button'].indexOf(e.type) < 0; })"
                  ".map(function (e) { return e.name + '=' + e.value; }))")
            .toString();
    QStringList out;
    for (const QJsonValue& v : QJsonDocument::fromJson(json.toUtf8()).array())
        out << v.toString();
    return out;
}

// The text of every table cell of the page, joined by "|".
QString cells(TSysFormHtmlDoc& doc)
{
    return eval(doc, "Array.from(document.querySelectorAll('td')).map(function (c) { return c.innerText; }).join('|')")
        .toString();
}

// Opens a tab of the risk documents as the tree does; work runs once the
// page is ready.
bool openTab(RecordingUi& rui, const QString& tab, const std::function<void(TSysFormHtmlDoc&)>& work)
{
    return workInDocument(rui, [&] { DocumentShell::OpenGeneratedDocument(kRisks, nullptr, tab, kPst, 0); }, work);
}

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstTypedTextWeb : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> m_folder;
    QString saved(const QString& name) const { return m_folder->file(QStringLiteral("attach/htmldoc/") + name); }

private slots:
    void initTestCase() { RegisterGeneratedDocuments(); }
    void init()
    {
        m_folder = documentFolder();
        QVERIFY(m_folder->isValid());
        QVERIFY(QFileInfo::exists(m_folder->file(QStringLiteral("htmldoc/zrk_tab2.htm"))));
        // The list of sensitive tasks the risk list takes its rows from.
        QVERIFY(TextFile::write(saved(QStringLiteral("zrk_tab1_17.htm")),
                                QString::fromUtf8("<html><head><meta charset=\"utf-8\"></head><body><form>"
                                                  "<textarea name='table1_namex1_1'>Zamówienia publiczne</textarea>"
                                                  "<textarea name='table1_namex2_1'>Referat zamówień</textarea>"
                                                  "<textarea name='table1_namex1_2'>Dotacje celowe</textarea>"
                                                  "<textarea name='table1_namex2_2'>Skarbnik</textarea>"
                                                  "</form></body></html>")));
    }

    void cleanup() { m_folder.reset(); }

    // Typed into a one-line field or a text area of the risk list: after
    // saving, the list shows it as typed and every other field as it was,
    // the annual and periodic reports show the rows' texts, and a second
    // save of the unchanged list writes the same file.
    void typedTextStaysText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("text area tag") << "jednostka" << "<textarea>";
        QTest::newRow("text area naming a field") << "jednostka" << "<textarea name=x10_2>Nowak</textarea>";
        QTest::newRow("unclosed text area naming a field") << "jednostka" << "<textarea name=x3_1>";
        QTest::newRow("tags in capitals") << "jednostka" << "<INPUT name=x10_2 value=Zły> <SELECT name=okres> TEXTAREA>";
        QTest::newRow("closing the value") << "jednostka" << "\"><input name=x10_2 value='zły'>";
        QTest::newRow("comment and script") << "jednostka" << "<!-- <script>x7change(0)</script>";
        QTest::newRow("entities typed as text") << "jednostka" << "&lt;textarea&gt; &amp;nbsp; &#60; &quot;";
        QTest::newRow("charset and quotes") << "jednostka" << "charset=windows-1250 O'Brien \"Łódź\" = 'ą'";
        QTest::newRow("in a field of a row") << "x9_1" << "<textarea name=x3_2>obce</textarea>";
        QTest::newRow("in a text area")
            << "x7_1" << "</textarea><textarea name=x10_2>Nowak</textarea>\n\n<b>druga</b> linia";
        QTest::newRow("text area from a blank line") << "x8_2" << "\n\nod pustej linii";
    }
    void typedTextStaysText()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        RecordingUi rui;
        const QString copy = saved(QStringLiteral("zrk_tab2_17.htm"));
        const QStringList others = {QString::fromUtf8("x3_1=Członek komisji ujawnia oferty"),
                                    QStringLiteral("x3_2=Dotacja bez rozliczenia"),
                                    QStringLiteral("x10_1=Kowalski"), QString::fromUtf8("x10_2=Kowalska-Żak"),
                                    QStringLiteral("x9_2=31.12.2025"),
                                    QString::fromUtf8("uwagi=Bez uwag")};
        QStringList typed, savedFields;
        bool savedOk = false;
        QVERIFY(openTab(rui, QStringLiteral("2"), [&](TSysFormHtmlDoc& doc) {
            for (const QString& entry : others)
                setField(doc, entry.section(u'=', 0, 0), entry.section(u'=', 1));
            setField(doc, field, text);
            typed = fields(doc);
            savedOk = save(doc);
        }));
        QVERIFY(savedOk);
        QVERIFY(typed.contains(field + u'=' + text));

        // Read back as the other tabs read it.
        QStringList values;
        ParseHtmlFormValues(copy, values);
        QCOMPARE(NameValue::Value(values, field), text);
        for (const QString& entry : others)
            QCOMPARE(NameValue::Value(values, entry.section(u'=', 0, 0)), entry.section(u'=', 1));
        QCOMPARE(NameValue::IndexOf(values, QStringLiteral("x10_3")), qsizetype(-1));

        // Opened again: every field as it was typed; saved again: the same file.
        const QByteArray first = bytes(copy);
        QVERIFY(openTab(rui, QStringLiteral("2"), [&](TSysFormHtmlDoc& doc) {
            savedFields = fields(doc);
            savedOk = save(doc);
        }));
        QVERIFY(savedOk);
        QCOMPARE(savedFields, typed);
        QCOMPARE(bytes(copy), first);

        // The reports take the rows' texts from the list.
        for (const QString& tab : {QStringLiteral("3"), QStringLiteral("4")}) {
            QString shown;
            QVERIFY(openTab(rui, tab, [&](TSysFormHtmlDoc& doc) { shown = cells(doc); }));
            QVERIFY2(shown.contains(QString::fromUtf8("Członek komisji ujawnia oferty")), qPrintable(tab));
            QVERIFY2(shown.contains(QString::fromUtf8("Kowalska-Żak")), qPrintable(tab));
            QVERIFY2(shown.contains(QStringLiteral("Kowalski")), qPrintable(tab));
        }
        QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
    }
};

TV_TEST_MAIN(TstTypedTextWeb)
#include "tst_typedtext_web.moc"
