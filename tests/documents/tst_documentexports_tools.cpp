// Generated documents on paper: exported to Word (LibreOffice) and PDF
// (wkhtmltopdf), printed, and saved as HTML, each read back as text, holds
// every text its page shows and none that the page hides or leaves out of
// print (hidden rows, instructions, prompts to the clerk, row buttons, the
// prototype row); an empty name or date of a form line prints as the line
// to write on.
#include "../docengine/DocumentTestHelpers.h"
#include "AccountingControl.h"
#include "Converters.h"
#include "DocumentShell.h"
#include "PrivateTemp.h"
#include "ReportBuilder.h"
#include "TestMain.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {

using namespace DocTest;

constexpr int kPst = 17;

// Blanks and line ends as one blank: a phrase reads the same wherever the
// converter broke its line.
QString flat(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00a0}]+"));
    return text.replace(blanks, QStringLiteral(" "));
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a Word file as LibreOffice reads it back.
QString docText(const QString& doc)
{
    const QString work = PrivateTemp::newDir(QStringLiteral("doc-text"));
    const QString profile = QUrl::fromLocalFile(work + QStringLiteral("/profile")).toString();
    const Converters::RunResult r = Converters::run(
        Converters::toolPath(Converters::Tool::Soffice, QString()),
        {QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("-env:UserInstallation=") + profile,
         QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
         work + QStringLiteral("/out"), doc},
        180000);
    QString text;
    if (r.exitCode == 0)
        TextFile::read(QDir(work + QStringLiteral("/out")).filePath(QFileInfo(doc).completeBaseName() + QStringLiteral(".txt")),
                       text);
    QDir(work).removeRecursively();
    return text;
}

// Every paper of the open document, as text: kind -> text.
QHash<QString, QString> papers(TSysFormHtmlDoc& doc, RecordingUi& rui, const QString& folder)
{
    QHash<QString, QString> out;
    for (const QString& kind : {QStringLiteral("htm"), QStringLiteral("pdf"), QStringLiteral("doc")}) {
        const QString target = QDir(folder).filePath(QStringLiteral("papier.") + kind);
        rui.fileNames << target;
        QSignalSpy finished(&doc, &TSysFormHtmlDoc::saveFinished);
        doc.ExportDocument(kind);
        if (!QTest::qWaitFor([&] { return !finished.isEmpty() && finished.last().at(0).toString() == target; }, 200000)
            || !finished.last().at(1).toBool())
            continue;
        QString text;
        if (kind == QLatin1String("pdf")) {
            text = pdfText(target);
        } else if (kind == QLatin1String("doc")) {
            text = docText(target);
        } else {
            TextFile::read(target, text);
            text = text.mid(text.indexOf(QStringLiteral("<body>")));
            text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        }
        out.insert(kind, flat(text));
    }
    // "Drukuj": the pages the print preview shows.
    QString printed;
    rui.dialogs.append([&](QDialog&) {
        QStringList pdfs = QDir(PrivateTemp::dir()).entryList({QStringLiteral("print-*.pdf")}, QDir::Files, QDir::Time);
        if (!pdfs.isEmpty())
            printed = pdfText(QDir(PrivateTemp::dir()).filePath(pdfs.first()));
        return int(QDialog::Rejected);
    });
    QSignalSpy finished(&doc, &TSysFormHtmlDoc::saveFinished);
    doc.PrintDocument();
    if (QTest::qWaitFor([&] { return finished.size() >= 2; }, 60000) && !printed.isEmpty())
        out.insert(QStringLiteral("print"), flat(printed));
    return out;
}

// The checklist of the books (tab 4) as saved: items answered "1"
// (non-compliant), "0" (compliant) or not at all.
QString checklist(const QList<std::pair<QString, QString>>& items)
{
    QString page = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><form>");
    int r = 0;
    for (const auto& [text, answer] : items) {
        ++r;
        page += QStringLiteral("<textarea name='x2_%1'>%2</textarea>").arg(r).arg(text);
        page += QStringLiteral("<select name='x3_%1'><option value=''>—</option><option value='0'%2>zgodne</option>"
                               "<option value='1'%3>niezgodne</option></select>")
                    .arg(r)
                    .arg(answer == QLatin1String("0") ? QStringLiteral(" selected") : QString(),
                         answer == QLatin1String("1") ? QStringLiteral(" selected") : QString());
        page += QStringLiteral("<input name='x6_%1' value='Osoba %2'>").arg(r).arg(text.section(u' ', 1, 1));
        page += QStringLiteral("<textarea name='x7_%1'>Zalecenie %2</textarea>").arg(r).arg(text.section(u' ', 1, 1));
    }
    return page + QStringLiteral("</form></body></html>");
}

QString table(const QString& prefix, const QList<QStringList>& rows)
{
    QString page = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><form>");
    for (int r = 1; r <= rows.size(); ++r) {
        const QStringList& cells = rows.at(r - 1);
        for (int c = 0; c < cells.size(); c += 2)
            page += QStringLiteral("<input name='%1%2_%3' value='%4'>").arg(prefix, cells.at(c)).arg(r).arg(cells.at(c + 1));
    }
    return page + QStringLiteral("</form></body></html>");
}

} // namespace

class TestDocumentExports : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void paperHoldsWhatThePageShows_data();
    void paperHoldsWhatThePageShows();
};

void TestDocumentExports::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("LibreOffice is not installed");
    RegisterGeneratedDocuments();
}

void TestDocumentExports::paperHoldsWhatThePageShows_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    // The report on the books: the non-compliant items, numbered 1 and 2;
    // the compliant and the unassessed ones are hidden rows.
    QTest::newRow("kk tab 5, a mix of items")
        << "kk5"
        << QStringList{QStringLiteral("1 Zagadnienie Alfa"), QStringLiteral("2 Zagadnienie Gamma"),
                       QString::fromUtf8("Opis działań Alfa"), QStringLiteral("Zalecenie Gamma"),
                       QStringLiteral("Osoba Gamma")}
        << QStringList{QStringLiteral("Zagadnienie Beta"), QStringLiteral("Zalecenie Beta"),
                       QStringLiteral("Osoba Beta"), QStringLiteral("Zagadnienie Delta"),
                       QStringLiteral("Zalecenie Delta"), QString::fromUtf8("ocenione jako „niezgodne”"),
                       QString::fromUtf8("Dla każdego zagadnienia zaznacz")};
    // The checklist itself: the answer as the list shows it; its row
    // buttons, the add button and the instruction are not on paper.
    QTest::newRow("kk tab 4, the checklist")
        << "kk4"
        << QStringList{QStringLiteral("Księgi rachunkowe obejmują dziennik"), QStringLiteral("niezgodne"),
                       QStringLiteral("Ustalenie kontrolera")}
        << QStringList{QString::fromUtf8("Usuń"), QStringLiteral("Dodaj zagadnienie"),
                       QStringLiteral("W kolumnie 5 wpisz")};
    // The report on removing the findings: the prompt under its summary
    // is addressed to the clerk, not part of the paper; its form lines left
    // empty (the unit, who prepared it) print as the line to write on.
    QTest::newRow("kk tab 2, a prompt and empty form lines")
        << "kk2" << QStringList{QString::fromUtf8("Sporządził (imię, nazwisko, stanowisko):"), Report::BlankLine()}
        << QStringList{QString::fromUtf8("Czy wszystkie niezgodności usunięto w terminie"),
                       QString::fromUtf8("kiedy nastąpi ponowne sprawdzenie")};
    // The data-protection checklist: the legal basis beside each question
    // is the paper's; the prompt under its plan of actions is not.
    QTest::newRow("odo tab 1, legal basis and a prompt")
        << "odo1" << QStringList{QStringLiteral("(art. 6 ust. 1 RODO)"), QStringLiteral("(art. 30 ust. 1 RODO)")}
        << QStringList{QString::fromUtf8("Wymień zagadnienia z odpowiedzią"), QString::fromUtf8("terminy i osoby odpowiedzialne")};
    // The operational register: the strategic risk is a hidden row.
    QTest::newRow("cuw tab 5, operational and strategic risks")
        << "cuw5"
        << QStringList{QStringLiteral("Ryzyko operacyjne Kappa"), QString::fromUtf8("Działanie Kappa")}
        << QStringList{QStringLiteral("Ryzyko strategiczne Lambda"), QString::fromUtf8("Działanie Lambda")};
}

void TestDocumentExports::paperHoldsWhatThePageShows()
{
    QFETCH(QString, document);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    const auto folder = documentFolder();
    const QString saved = folder->file(QStringLiteral("attach/htmldoc/"));
    RecordingUi rui;
    QHash<QString, QString> texts;
    bool opened = false;
    const auto work = [&](TSysFormHtmlDoc& doc) { texts = papers(doc, rui, folder->file(QString())); };
    if (document == QLatin1String("kk5")) {
        QVERIFY(TextFile::write(saved + QStringLiteral("kk_tab4_17.htm"),
                                checklist({{QStringLiteral("Zagadnienie Alfa"), QStringLiteral("1")},
                                           {QStringLiteral("Zagadnienie Beta"), QStringLiteral("0")},
                                           {QStringLiteral("Zagadnienie Gamma"), QStringLiteral("1")},
                                           {QStringLiteral("Zagadnienie Delta"), QString()}})));
        opened = workInDocument(
            rui, [] { ShowKontrolaKsiegowa(nullptr, QStringLiteral("5"), kPst); },
            [&](TSysFormHtmlDoc& doc) {
                setField(doc, QStringLiteral("x7_1"), QString::fromUtf8("Opis działań Alfa"));
                work(doc);
            });
    } else if (document == QLatin1String("kk2")) {
        opened = workInDocument(rui, [] { ShowKontrolaKsiegowa(nullptr, QStringLiteral("2"), kPst); }, work);
    } else if (document == QLatin1String("odo1")) {
        opened = workInTab(rui, QStringLiteral("CHtmlOchronaDanychOsobowych"), kPst,
                           {{QStringLiteral("TabNo"), QStringLiteral("1")}, {QStringLiteral("IdPst"), kPst},
                            {QStringLiteral("FileSig"), 0}},
                           work);
    } else if (document == QLatin1String("kk4")) {
        opened = workInDocument(
            rui, [] { ShowKontrolaKsiegowa(nullptr, QStringLiteral("4"), kPst); },
            [&](TSysFormHtmlDoc& doc) {
                setField(doc, QStringLiteral("x3_1"), QStringLiteral("1"));
                setField(doc, QStringLiteral("x5_1"), QStringLiteral("Ustalenie kontrolera"));
                work(doc);
            });
    } else {
        QVERIFY(TextFile::write(saved + QStringLiteral("cuw_tab1_17.htm"),
                                table(QStringLiteral("x"), {{QStringLiteral("2"), QStringLiteral("Ryzyko operacyjne Kappa")},
                                                            {QStringLiteral("2"), QStringLiteral("Ryzyko strategiczne Lambda")}})));
        QVERIFY(TextFile::write(saved + QStringLiteral("cuw_tab3_17.htm"),
                                table(QStringLiteral("x"), {{QStringLiteral("9"), QString::fromUtf8("Działanie Kappa"),
                                                             QStringLiteral("10"), QStringLiteral("operacyjne")},
                                                            {QStringLiteral("9"), QString::fromUtf8("Działanie Lambda"),
                                                             QStringLiteral("10"), QStringLiteral("strategiczne")}})));
        opened = workInTab(rui, QStringLiteral("CHtmlCentrumUslugWspolnych"), kPst,
                           {{QStringLiteral("TabNo"), QStringLiteral("5")}, {QStringLiteral("IdPst"), kPst},
                            {QStringLiteral("FileSig"), 0}},
                           work);
    }
    QVERIFY(opened);
    for (const QString& kind : {QStringLiteral("htm"), QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("print")}) {
        QVERIFY2(texts.contains(kind), qPrintable(kind + QStringLiteral(" not made: ") + rui.said().join(u'\n')));
        const QString text = texts.value(kind);
        for (const QString& s : shown)
            QVERIFY2(text.contains(s), qPrintable(QStringLiteral("%1: \"%2\" missing from\n%3").arg(kind, s, text)));
        for (const QString& s : hidden)
            QVERIFY2(!text.contains(s), qPrintable(QStringLiteral("%1: \"%2\" left in\n%3").arg(kind, s, text)));
    }
}

TV_TEST_MAIN(TestDocumentExports)
#include "tst_documentexports_tools.moc"
