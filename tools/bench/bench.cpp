// Measures the program's main paths on a large dossier. Not a test: it prints
// one line per measure, to compare with the targets.
//   tarvisto-bench [rounds]
//   tarvisto-bench compare OTHER_BUILD_DIR [runs [arguments]]   this build
//                          against another, alternating run by run
#include "BenchCompare.h"
#include "CataloguePickers.h"
#include "ChecklistImport.h"
#include "ChecklistPositions.h"
#include "ImportListKontrolnych.h"
#include "DatabaseFiles.h"
#include "DossierGenerator.h"
#include "DeletedWith.h"
#include "EmployeeNumbers.h"
#include "JobDocuments.h"
#include "NodeKinds.h"
#include "PageRegistry.h"
#include "PrintDispatcher.h"
#include "ProceedingCopyEngine.h"
#include "RecordDocuments.h"
#include "ReportPreview.h"
#include "Startup.h"
#include "StructureImport.h"
#include "SysFormHtmlDoc.h"
#include "ufmPrint.h"
#include "uAppDM.h"
#include "uHelper.h"
#include "ufrMain.h"
#include "ufrMapaPrn.h"
#include "ufrRaportPrn.h"
#include "uxfrBaseEdit.h"

#include "db/DbQuery.h"
#include "ui/Ui.h"

#include <xlsxwriter.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <cstdio>
#include <unistd.h>
#include <map>
#include <tuple>
#include <string>
#include <vector>

namespace {

// Lets events run for a moment, then until a page is ready for the next
// document window, at most ms.
void waitForReadyPage(int ms)
{
    QElapsedTimer waiting;
    waiting.start();
    do {
        QEventLoop pause;
        QTimer::singleShot(20, &pause, &QEventLoop::quit);
        pause.exec();
    } while (!TSysFormHtmlDoc::NextPageReady() && waiting.elapsed() < ms);
}

// Nothing may wait for a person while measuring: questions answer No,
// dialogs close, messages are counted.
class SilentUi : public Ui {
public:
    void message(const QString&, const QString& text, Icon) override
    {
        ++messages;
        last = text;
    }
    int askYesNo(const QString&, const QString&, Icon) override { return No; }
    int askYesNoCancel(const QString&, const QString&, Icon) override { return Cancel; }
    // The chapter picker of "Generuj raport" is confirmed with every chapter
    // ticked; a report preview is painted once (what the user first sees),
    // then closed. Everything else is closed unanswered.
    int exec(QDialog& d) override
    {
        if (qobject_cast<TFormPrint*>(&d))
            return QDialog::Accepted;
        // An edit window measured: shown and painted once, then cancelled.
        if (editClock && qobject_cast<TxfrBaseEdit*>(&d)) {
            d.show();
            (void)d.grab();
            editReadyMs = editClock->nsecsElapsed() / 1e6;
            d.hide();
            return QDialog::Rejected;
        }
        // While documents are measured, a document window is shown and
        // waited for until its page has loaded and its fields are filled.
        if (auto* doc = qobject_cast<TSysFormHtmlDoc*>(&d); doc && documentClock) {
            QEventLoop loop;
            bool ok = false;
            QObject::connect(doc, &TSysFormHtmlDoc::documentReady, &loop, [&](bool done) {
                ok = done;
                loop.quit();
            });
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            doc->show();
            loop.exec();
            documentReadyMs = ok ? documentClock->nsecsElapsed() / 1e6 : -1;
            // The user reads the document before opening the next one;
            // meanwhile the program makes a page ready for that one.
            waitForReadyPage(3000);
            doc->hide();
            return QDialog::Rejected;
        }
        if (auto* preview = qobject_cast<Report::ReportPreview*>(&d)) {
            preview->show();
            (void)preview->grab();
            previewPages = preview->pages().pageCount();
            ++previews;
        }
        return QDialog::Rejected;
    }
    bool shellOpen(const QString&) override { return true; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    int messages = 0;
    QString last;
    int previews = 0;
    int previewPages = 0;
    QElapsedTimer* documentClock = nullptr;
    double documentReadyMs = -1;
    QElapsedTimer* editClock = nullptr;
    double editReadyMs = -1;
};

// Every measure that has a target, in the order measured: the end of the
// run lists the ones that missed it, so that a run is judged at a glance.
struct Missed {
    std::string name;
    double ms;
    double target;
};
std::vector<Missed>& misses()
{
    static std::vector<Missed> all;
    return all;
}

// A measure against its target (ms < target); a measure that could not be
// taken (negative) misses too. target 0: a figure without a target.
void judge(const std::string& name, double ms, double target)
{
    if (target > 0 && (ms < 0 || ms >= target))
        misses().push_back({name, ms, target});
}

void line(const char* name, double ms, double target, const char* note = nullptr)
{
    if (target > 0)
        std::printf("%-40s %9.1f ms   (target < %.0f ms%s%s)\n", name, ms, target, note ? "; " : "", note ? note : "");
    else
        std::printf("%-40s %9.1f ms\n", name, ms);
    std::fflush(stdout);
    judge(name, ms, target);
}

// The targets.
constexpr double StartTarget = 1000;
constexpr double OpenTarget = 100;
// Half of what a user notices, so that it holds on a busy or slower machine.
constexpr double PageTarget = 50;
constexpr double DocumentTarget = 500;
constexpr double PrintTarget = 1000;
constexpr double ReportTarget = 7000;

// A measure taken several times is judged by the median of its takes: one
// take slowed by other work on the machine does not decide it, nor does one
// lucky take. -1 when none was taken.
double median(std::vector<double> takes)
{
    if (takes.empty())
        return -1;
    std::sort(takes.begin(), takes.end());
    const size_t n = takes.size();
    return n % 2 ? takes[n / 2] : (takes[n / 2 - 1] + takes[n / 2]) / 2;
}

template <class Key>
std::map<Key, double> medians(const std::map<Key, std::vector<double>>& takes)
{
    std::map<Key, double> out;
    for (const auto& [key, values] : takes)
        out[key] = median(values);
    return out;
}

// A checklist filled in a workbook: 300 answered questions.
bool WriteChecklistWorkbook(const QString& path)
{
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb)
        return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Lista kontrolna");
    const char* const header[] = {"Numer", "Pytanie", "Odpowiedź", "Uwagi"};
    for (int c = 0; c < 4; ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), header[c], nullptr);
    for (int r = 1; r <= 300; ++r) {
        worksheet_write_number(ws, lxw_row_t(r), 0, r, nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 1,
                               QStringLiteral("Czy procedura nr %1 jest stosowana zgodnie z zarządzeniem kierownika jednostki?")
                                   .arg(r).toUtf8().constData(), nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 2, r % 3 ? "Tak" : "Nie", nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 3, r % 5 ? "" : "Do uzupełnienia w następnym kwartale", nullptr);
    }
    return workbook_close(wb) == LXW_NO_ERROR;
}

// The catalogue workbook of the script tool: 22 sheets of 15 questions.
bool WriteCatalogueWorkbook(const QString& path)
{
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb)
        return false;
    for (int s = 1; s <= 22; ++s) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, QStringLiteral("Standard %1").arg(s).toUtf8().constData());
        worksheet_write_string(ws, 0, 0, "Numer", nullptr);
        worksheet_write_string(ws, 0, 1, QStringLiteral("Standard nr %1 – pytania kontrolne").arg(s).toUtf8().constData(),
                               nullptr);
        for (int r = 1; r <= 15; ++r) {
            worksheet_write_number(ws, lxw_row_t(r), 0, r, nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 1,
                                   QStringLiteral("Czy mechanizm kontroli nr %1 działa zgodnie z założeniami?").arg(r)
                                       .toUtf8().constData(), nullptr);
        }
    }
    return workbook_close(wb) == LXW_NO_ERROR;
}

double elapsed(QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

// The structure sheet of 2,000 employees in 200 cells, as a unit fills the template.
bool WriteStructureWorkbook(const QString& path)
{
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb)
        return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, StructureImporter::SheetName.toUtf8().constData());
    for (int c = 0; c < StructureImporter::Columns.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), StructureImporter::Columns[c].toUtf8().constData(), nullptr);
    for (int r = 1; r <= 2000; ++r) {
        const QStringList row{QStringLiteral("Wydział nr %1").arg(r % 200), QStringLiteral("W%1").arg(r % 200),
                              r % 2 ? QStringLiteral("merytoryczny") : QStringLiteral("administracji i obsługi"),
                              QStringLiteral("Inspektor"), QStringLiteral("S%1").arg(r),
                              QStringLiteral("Pracownik Numer %1").arg(r)};
        for (int c = 0; c < row.size(); ++c)
            worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), row[c].toUtf8().constData(), nullptr);
    }
    return workbook_close(wb) == LXW_NO_ERROR;
}

// The same workbook as .xls, through LibreOffice; false when it is not there.
bool ConvertToXls(const QString& xlsx, const QString& folder)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return false;
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                          QUrl::fromLocalFile(folder + QStringLiteral("/lo")).toString(QUrl::FullyEncoded),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("xls"),
                      QStringLiteral("--outdir"), folder, xlsx});
    return p.waitForFinished(240000) && QFile::exists(folder + QStringLiteral("/struktura.xls"));
}

// What the generated dossier holds, as rows of its main tables: two builds
// compared must have generated the same.
QString DossierRows()
{
    QStringList counts;
    for (const char* table : {"POSTEPOWANIA", "KOMORKA_ORGANIZACYJNA", "PRACOWNICY", "KWESTIONARIUSZE", "OCENY_RYZYKA",
                              "CELE", "RAPORTY_REALIZACJI_DZIALAN", "RAP_REALIZACJI_SZCZEGOLY", "ANKIETY",
                              "ANKIETY_WYNIKI"}) {
        QString count = QStringLiteral("?");
        try {
            Db::Query q(AppDM->icMain);
            q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
            q.open();
            count = q.value(0).toString();
        } catch (const std::exception&) {
        }
        counts << QLatin1String(table) + u' ' + count;
    }
    return counts.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "compare")
        return BenchCompare::Main(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    PrepareApplication(app);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    SilentUi silent;
    setUi(&silent);

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("db"));
    Helper::SetAppDir(dir.path());
    const QString stage = QCoreApplication::applicationDirPath() + QStringLiteral("/../tarvisto/db/");
    // The base script of the source tree, found from the build folder or,
    // for a build folder elsewhere, from this file's place in the tree.
    QString source = QCoreApplication::applicationDirPath() + QStringLiteral("/../../db/scripts/base/wersja.sql");
    if (!QFile::exists(source))
        source = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../db/scripts/base/wersja.sql"));
    QString error;
    // The document templates, as the program folder ships them.
    QDir(dir.path()).mkpath(QStringLiteral("htmldoc"));
    const QDir templates(stage + QStringLiteral("../htmldoc"));
    for (const QString& f : templates.entryList(QDir::Files))
        QFile::copy(templates.filePath(f), dir.filePath(QStringLiteral("htmldoc/") + f));
    if (!QFile::copy(stage + QStringLiteral("dbuss2.zym"), dir.filePath(QStringLiteral("db/dbuss2.zym"))) ||
        !DatabaseFiles::CreateWorkingDatabase(dir.filePath(QStringLiteral("db/db.fdb")), source, &error)) {
        std::fprintf(stderr, "cannot prepare the program folder: %s\n", qPrintable(error));
        return 1;
    }

    QElapsedTimer t;
    int pst = 0;
    int cellPst = 0;
    {
        t.start();
        Program first;
        if (!first.Start()) {
            std::fprintf(stderr, "start failed: %s\n", qPrintable(silent.last));
            return 1;
        }
        line("first start (schema built by updater)", elapsed(t), 0);
        t.restart();
        pst = GenerateDossier(AppDM->icMain, dir.path(), DossierSize());
        cellPst = GenerateCellSelfAssessment(AppDM->icMain);
        line("generating the dossier", elapsed(t), 0);
        std::printf("%s%s\n", BenchCompare::DossierPrefix, qPrintable(DossierRows()));
        // "dossier": the generated folder stays, to be looked at in the program.
        if (argc > 2 && QByteArray(argv[2]) == "dossier") {
            dir.setAutoRemove(false);
            std::printf("dossier kept in %s\n", qPrintable(dir.path()));
            return 0;
        }
        // "queries": the statements behind the slow pages, each timed alone.
        if (argc > 2 && QByteArray(argv[2]) == "queries") {
            const QString p = QString::number(pst);
            const auto firstId = [](const QString& sql) {
                Db::Query q(AppDM->icMain);
                q.setSql(sql);
                q.open();
                return q.eof() ? QString(QStringLiteral("0")) : q.value(0).toString();
            };
            const QString periodic = firstId(QStringLiteral("SELECT MIN(ID) FROM RAPORTY_REALIZACJI_DZIALAN WHERE TYP_RAPORTU = 0 AND FK_PST_RRL = ") + p);
            const QString quarterly = firstId(QStringLiteral("SELECT MAX(ID) FROM RAPORTY_REALIZACJI_DZIALAN WHERE TYP_RAPORTU = 1 AND FK_PST_RRL = ") + p);
            const QString managersSummary = firstId(QStringLiteral("SELECT MIN(A.ID) FROM ANKIETY A JOIN RAPORTY_KONTROLI R "
                                                                   "ON R.ID = A.FK_ANK_RKN WHERE A.TYP = 3 AND R.FK_RKN_PST = ") + p);
            for (const QString& sql : {
                     QStringLiteral("SELECT * FROM V_ORZ_JDM2 WHERE ID_PST = ") + p,
                     QStringLiteral("SELECT * FROM V_ORZ_JDM WHERE ID_PST = ") + p,
                     QStringLiteral("SELECT * FROM V_ORZ_JDM WHERE ID_PST = ") + p + QStringLiteral(" AND RODZAJ_RYZYKA = 'Operacyjne'"),
                     QStringLiteral("SELECT * FROM V_RPT_OKR WHERE ID_RRL = ") + periodic,
                     QStringLiteral("SELECT * FROM V_RPT_KWR WHERE ID_RRL = ") + quarterly,
                     QStringLiteral("SELECT * FROM V_ANK_WYN WHERE FK_AWN_ANK = ") + managersSummary + QStringLiteral(" AND VER = 0"),
                     QStringLiteral("SELECT * FROM V_ZZB2 WHERE ID_PST = ") + p,
                 }) {
                Db::Query q(AppDM->icMain);
                q.setSql(sql);
                t.restart();
                q.open();
                std::printf("%8.1f ms %6d rows  %s\n", elapsed(t), q.recordCount(), qPrintable(sql.left(110)));
            }
            return 0;
        }
    }

    // A started program with the dossier open, for the measures that need it.
    auto openDossier = [pst](Program& program) -> TfrMain* {
        if (!program.Start())
            return nullptr;
        TfrMain* w = program.MainWindow();
        w->show();
        w->OpenProceeding(pst);
        QCoreApplication::processEvents();
        return w;
    };

    // As the program does once its main window is shown: the browser engine
    // starts while the user finds the first document in the tree.
    const auto makeFirstPageReady = [] {
        TSysFormHtmlDoc::PrepareNextPage();
        waitForReadyPage(20000);
    };

    // "profile": one measure repeated, to run under a profiler:
    //   tarvisto-bench 1 profile page <kind> [times]   a node kind's page
    //   tarvisto-bench 1 profile doc <kind> [times]    a node kind's document
    //   tarvisto-bench 1 profile plan <tab> [times]    the plan-implementation
    //                          report's tab (1-5) over all cells
    //   tarvisto-bench 1 profile open [times]          opening the proceeding
    //   tarvisto-bench 1 profile report [times]        "Generuj raport"
    //   tarvisto-bench 1 profile sql <times> <statement>... statements on the
    //                          dossier, each timed with its rows read; one
    //                          starting with "!" (an index, say) is run once
    //                          before those after it
    //   tarvisto-bench 1 profile copy [times]           the copy of all parts from
    //                          a second large dossier, each time into a new
    //                          empty proceeding
    //   tarvisto-bench 1 dossier                        generates the dossier and
    //                          keeps its folder (db/db.fdb, attach/)
    //   tarvisto-bench 1 profile question [times]       the delete question of an
    //                          employee named in many risks, in its parts
    // The source of a copy: a second large dossier, its employees numbered
    // apart from the first one's.
    const auto copySource = [&dir] {
        DossierSize sourceSize;
        sourceSize.firstEmployeeNumber = 300000;
        return GenerateDossier(AppDM->icMain, dir.path(), sourceSize);
    };
    // A copy of all parts from source into a new empty proceeding: its time,
    // -1 when it failed.
    const auto copyIntoNew = [&t](int source, ProceedingCopy::Result& result) {
        const int target = AddEmptyProceeding(AppDM->icMain, QStringLiteral("Kopia"));
        EmployeeNumbers numbers;
        t.restart();
        result = ProceedingCopy::Run(source, target, ProceedingCopy::Parts::all(), numbers);
        return result.ok ? elapsed(t) : -1.0;
    };
    if (argc > 3 && QByteArray(argv[2]) == "profile" && QByteArray(argv[3]) == "copy") {
        const int times = std::max(1, atoi(argc > 4 ? argv[4] : "5"));
        Program program;
        if (!program.Start())
            return 1;
        const int source = copySource();
        for (int i = 0; i < times; ++i) {
            ProceedingCopy::Result r;
            const double ms = copyIntoNew(source, r);
            std::printf("copy: %.1f ms (%d employees, %d files, %d questionnaires, %d assessments)\n", ms,
                        r.employees, r.files, r.questionnaires, r.assessments);
            std::fflush(stdout);
        }
        setUi(nullptr);
        return 0;
    }
    if (argc > 3 && QByteArray(argv[2]) == "profile") {
        const QByteArray what = argv[3];
        const int kind = argc > 4 ? atoi(argv[4]) : 0;
        const bool numbered = what == "page" || what == "doc" || what == "plan";
        const int times = std::max(1, atoi(argc > (numbered ? 5 : 4) ? argv[numbered ? 5 : 4] : "5"));
        Program program;
        TfrMain* w = openDossier(program);
        if (!w)
            return 1;
        // The node before it in the tree is shown first, untimed: the full
        // run switches from that page, and leaving it is part of the switch.
        TTreeNode* node = nullptr;
        TTreeNode* before = nullptr;
        for (QTreeWidgetItemIterator it(w->trvMain); *it && !node; ++it)
            if (auto* n = dynamic_cast<TTreeNode*>(*it)) {
                if (n->Object.NodeKind == kind)
                    node = n;
                else
                    before = n;
            }
        if ((what == "page" || what == "doc") && !node) {
            std::fprintf(stderr, "no node of kind %d\n", kind);
            return 1;
        }
        if (what == "question") {
            Db::Query q(AppDM->icMain);
            q.setSql(QStringLiteral("SELECT MIN(K.FK_PRC_KWS) FROM KWESTIONARIUSZE K WHERE K.FK_PST_KWS = :P"));
            q.setParam(QStringLiteral("P"), pst);
            q.open();
            const int id = q.value(0).toInt();
            for (int i = 0; i < times; ++i) {
                t.restart();
                DeletedWith::Of(QStringLiteral("PRACOWNICY"), id);
                const double taken = elapsed(t);
                t.restart();
                DeletedWith::ReportChanges(QStringLiteral("PRACOWNICY"), id);
                std::printf("question: what goes %.1f ms, what the reports would print otherwise %.1f ms\n", taken,
                            elapsed(t));
                std::fflush(stdout);
            }
            return 0;
        }
        if (what == "sql") {
            for (int i = 0; i < times; ++i)
                for (int a = 5; a < argc; ++a) {
                    Db::Query q(AppDM->icMain);
                    if (argv[a][0] == '!') { // a change made once, before what is timed after it
                        if (i == 0) {
                            q.setSql(QString::fromUtf8(argv[a] + 1));
                            q.execute();
                        }
                        continue;
                    }
                    t.restart();
                    q.setSql(QString::fromUtf8(argv[a]));
                    q.open();
                    std::printf("%d rows: %.1f ms\n", q.recordCount(), elapsed(t));
                }
            return 0;
        }
        silent.documentClock = what == "doc" || what == "plan" ? &t : nullptr;
        if (silent.documentClock)
            makeFirstPageReady();
        const auto plan = PageRegistry::Document(QStringLiteral("CHtmlDocRealizacjaPlanu"));
        for (int i = 0; i < times; ++i) {
            if (what == "page" && before) {
                w->ShowNodePage(before->Object);
                QCoreApplication::processEvents();
            }
            silent.documentReadyMs = -1;
            t.restart();
            if (what == "page" || what == "doc")
                w->ShowNodePage(node->Object);
            else if (what == "plan" && plan)
                plan(pst, MVar{{QStringLiteral("TabNo"), QString::number(kind)}, {QStringLiteral("IdPst"), pst},
                               {QStringLiteral("IdKmo"), 0}},
                     w);
            else if (what == "open")
                w->OpenProceeding(pst);
            else if (what == "report")
                PrintDispatcher::GenerateReport(*w);
            QCoreApplication::processEvents();
            std::printf("%s %d: %.1f ms\n", what.constData(), kind,
                        what == "doc" || what == "plan" ? silent.documentReadyMs : elapsed(t));
            std::fflush(stdout);
        }
        silent.documentClock = nullptr;
        setUi(nullptr);
        return 0;
    }

    // Every take of each measure; judged by their medians.
    std::map<int, std::vector<double>> pageTakes;
    std::map<std::string, std::vector<double>> pickerTakes;
    std::vector<double> startTakes, openTakes;
    double annualFirstVisit = -1;
    for (int r = 0; r < rounds; ++r) {
        t.restart();
        Program program;
        if (!program.Start())
            return 1;
        program.MainWindow()->show();
        QCoreApplication::processEvents();
        startTakes.push_back(elapsed(t));

        TfrMain* w = program.MainWindow();
        t.restart();
        w->OpenProceeding(pst);
        QCoreApplication::processEvents();
        openTakes.push_back(elapsed(t));

        // Every node's page, as the tree shows it.
        QList<TTreeNode*> nodes;
        for (QTreeWidgetItemIterator it(w->trvMain); *it; ++it)
            if (auto* node = dynamic_cast<TTreeNode*>(*it))
                nodes << node;
        // A kind with many entries (the questionnaires) is measured on its
        // first twenty: the figure is the worst page of a kind, not a sum.
        std::map<int, int> visited;
        for (TTreeNode* node : nodes) {
            if (++visited[node->Object.NodeKind] > 20)
                continue;
            // A document's node opens its window, measured below with its
            // page loaded; opened here, its window would close half-loaded
            // and leave the engine's work to the pages after it.
            if (NodeKinds::Info(node->Object.NodeKind).Page == NodeKinds::PageForm::Document)
                continue;
            t.restart();
            w->ShowNodePage(node->Object);
            QCoreApplication::processEvents();
            // The annual report's first visit makes the report and its lines;
            // later visits only show it: one is measured as its page switch.
            if (node->Object.NodeKind == 29 && annualFirstVisit < 0) {
                annualFirstVisit = elapsed(t);
                t.restart();
                w->ShowNodePage(node->Object);
                QCoreApplication::processEvents();
            }
            pageTakes[node->Object.NodeKind].push_back(elapsed(t));
        }
        // The pickers, each created with its rows read, then closed.
        const MVar employees{{QStringLiteral("EDIT"), QStringLiteral("NO")},
                             {QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"), QStringLiteral(" FK_PST_PRC = :FK_PST_PRC ")},
                             {QStringLiteral("DBPAR#FK_PST_PRC"), pst},
                             {QStringLiteral("ID_PST"), pst}};
        const std::pair<const char*, std::pair<QString, MVar>> pickers[] = {
            {"employee picker", {QStringLiteral("TfmPrcLst"), employees}},
            {"sample-risk list", {QStringLiteral("TfmRztLst"), MVar{}}},
            {"goal-template list, unit's filter",
             {QStringLiteral("TfmCszLst"), CataloguePickers::GoalTemplateParams(5, 16, CataloguePick::ExtendedRisk())}},
        };
        for (const auto& [name, picker] : pickers) {
            const auto pick = PageRegistry::Picker(picker.first);
            if (!pick)
                continue;
            t.restart();
            pick(picker.second, w);
            pickerTakes[name].push_back(elapsed(t));
        }
        // The assessment windows, each opened on a risk of its level.
        const auto firstRisk = [pst](int level) {
            Db::Query q(AppDM->icMain);
            q.setSql(QStringLiteral("SELECT FIRST 1 O.ID, K.ID FROM OCENY_RYZYKA O JOIN KWESTIONARIUSZE K ON K.ID = O.FK_KWS_ORZ "
                                    "WHERE K.FK_PST_KWS = :P AND K.TYP_KWS = :T ORDER BY O.ID"));
            q.setParam(QStringLiteral("P"), pst);
            q.setParam(QStringLiteral("T"), level);
            q.open();
            return q.eof() ? std::pair{0, 0} : std::pair{q.value(0).toInt(), q.value(1).toInt()};
        };
        const auto [cellRisk, cellKws] = firstRisk(1);
        const auto [unitRisk, unitKws] = firstRisk(2);
        const int firstGoal = [pst] {
            Db::Query q(AppDM->icMain);
            q.setSql(QStringLiteral("SELECT FIRST 1 ID FROM CELE WHERE FK_PST_CEL = :P ORDER BY ID"));
            q.setParam(QStringLiteral("P"), pst);
            q.open();
            return q.eof() ? 0 : q.value(0).toInt();
        }();
        const std::tuple<const char*, QString, int, MVar> windows[] = {
            {"goal window", QStringLiteral("TfmCelEdc"), firstGoal, MVar{{QStringLiteral("ID_PST"), pst}}},
            {"cell-level risk window", QStringLiteral("TfmOrzKmnEdc"), cellRisk, MVar{}},
            {"unit-level risk window", QStringLiteral("TfmOrzJdnEdc"), unitRisk,
             MVar{{QStringLiteral("FK_KWS_ORZ"), unitKws}, {QStringLiteral("ID_PST"), pst}, {QStringLiteral("TYP_KWS"), 2}}},
        };
        for (const auto& [name, className, id, params] : windows) {
            const auto open = PageRegistry::Window(className);
            if (!open || id == 0)
                continue;
            t.restart();
            open(id, params, w);
            pickerTakes[name].push_back(elapsed(t));
        }
    }
    // The kinds the large dossier has no node of (the managers' survey of a
    // cell report, kind 64) are measured in the cell report's proceeding.
    {
        Program program;
        if (!program.Start())
            return 1;
        TfrMain* w = program.MainWindow();
        w->show();
        w->OpenProceeding(cellPst);
        QCoreApplication::processEvents();
        QList<TTreeNode*> nodes;
        for (QTreeWidgetItemIterator it(w->trvMain); *it; ++it)
            if (auto* node = dynamic_cast<TTreeNode*>(*it); node && !pageTakes.count(node->Object.NodeKind)
                && NodeKinds::Info(node->Object.NodeKind).Page != NodeKinds::PageForm::Document)
                nodes << node;
        for (int r = 0; r < rounds; ++r)
            for (TTreeNode* node : nodes) {
                t.restart();
                w->ShowNodePage(node->Object);
                QCoreApplication::processEvents();
                pageTakes[node->Object.NodeKind].push_back(elapsed(t));
            }
    }
    // The figures so far, before the long print measures.
    line("start to main window", median(startTakes), StartTarget);
    line("opening the proceeding (whole tree)", median(openTakes), OpenTarget);
    double worst = 0;
    int worstKind = -1;
    for (const auto& [kind, ms] : medians(pageTakes)) {
        std::printf("  page of node kind %3d %25.1f ms\n", kind, ms);
        judge("page of node kind " + std::to_string(kind), ms, PageTarget);
        if (ms > worst) {
            worst = ms;
            worstKind = kind;
        }
    }
    std::printf("%-40s %9.1f ms   (target < %.0f ms; kind %d)\n", "slowest page switch", worst, PageTarget, worstKind);
    line("first visit of kind 29 (annual report made)", annualFirstVisit, 1000);
    for (const auto& [name, ms] : medians(pickerTakes))
        line(name.c_str(), ms, PageTarget);
    std::fflush(stdout);
    // Printing: the combined report's page of each kind that has one,
    // previewed from its node, and "Generuj raport" over every chapter.
    // Documents: the window created, its page loaded and filled, for each
    // node kind that opens a document this version has (the generic
    // documents from their nodes, the plan-implementation report for its
    // five pages over all cells).
    std::map<int, std::vector<double>> documentTakes;
    {
        Program program;
        TfrMain* w = openDossier(program);
        if (!w)
            return 1;
        makeFirstPageReady();
        silent.documentClock = &t;
        auto measure = [&](int kind, const std::function<void()>& open) {
            for (int r = 0; r < rounds; ++r) {
                silent.documentReadyMs = -1;
                t.restart();
                open();
                // Only windows that became ready: without any the kind misses.
                if (silent.documentReadyMs >= 0)
                    documentTakes[kind].push_back(silent.documentReadyMs);
            }
        };
        for (QTreeWidgetItemIterator it(w->trvMain); *it; ++it) {
            auto* node = dynamic_cast<TTreeNode*>(*it);
            if (!node)
                continue;
            const auto& info = NodeKinds::Info(node->Object.NodeKind);
            if (info.Page == NodeKinds::PageForm::Document && info.PageClass
                && PageRegistry::Document(QString::fromLatin1(info.PageClass))
                && !documentTakes.count(node->Object.NodeKind)) {
                measure(node->Object.NodeKind, [&] { w->ShowNodePage(node->Object); });
            }
        }
        // The job documents of an employee: new from the template, then
        // from the stored copy that a save left.
        {
            JobDocs::Request request;
            request.hdNum = 100000;
            for (const JobDocs::Kind kind : {JobDocs::Kind::Description, JobDocs::Kind::Duties}) {
                request.kind = kind;
                QFile::remove(JobDocs::StoredPath(dir.path(), kind, request.hdNum));
                measure(kind == JobDocs::Kind::Description ? -1 : -2, [&] { JobDocs::Open(request, w); });
                QFile::copy(JobDocs::TemplatePath(dir.path(), kind, JobDocs::Variant::Employee),
                            JobDocs::StoredPath(dir.path(), kind, request.hdNum));
                measure(kind == JobDocs::Kind::Description ? -3 : -4, [&] { JobDocs::Open(request, w); });
            }
        }
        if (const auto plan = PageRegistry::Document(QStringLiteral("CHtmlDocRealizacjaPlanu"))) {
            for (int kind = 7; kind <= 11; ++kind)
                measure(kind, [&] {
                    plan(pst, MVar{{QStringLiteral("TabNo"), QString::number(kind - 6)},
                                   {QStringLiteral("IdPst"), pst}, {QStringLiteral("IdKmo"), 0}},
                         w);
                });
        }
        silent.documentClock = nullptr;
    }

    std::map<int, std::vector<double>> previewTakes;
    std::map<int, int> previewPagesByKind;
    std::vector<double> reportTakes;
    std::map<QString, std::vector<double>> mapChartTakes;
    double goalReport = -1;
    int reportPages = 0;
    int reportMessages = 0;
    {
        Program program;
        TfrMain* w = openDossier(program);
        if (!w)
            return 1;
        // Print forms are previewed from their node's page, as a user prints.
        const auto previewKinds = [&](std::initializer_list<int> kinds) {
            for (int kind : kinds) {
                TTreeNode* node = nullptr;
                for (QTreeWidgetItemIterator it(w->trvMain); *it && !node; ++it)
                    if (auto* n = dynamic_cast<TTreeNode*>(*it); n && n->Object.NodeKind == kind)
                        node = n;
                if (!node)
                    continue;
                w->ShowNodePage(node->Object);
                QCoreApplication::processEvents();
                for (int r = 0; r < rounds; ++r) {
                    silent.previews = 0;
                    t.restart();
                    PrintDispatcher::PrintNode(*w, node->Object);
                    const double ms = elapsed(t);
                    if (silent.previews == 1) {
                        previewTakes[kind].push_back(ms);
                        previewPagesByKind[kind] = silent.previewPages;
                    }
                    // Progress on stderr: the long measures keep the figures for the end.
                    std::fprintf(stderr, "print of kind %d: %.0f ms, %d pages\n", kind, ms, silent.previewPages);
                }
            }
        };
        previewKinds({1, 2, 3, 5, 12, 13, 14, 16, 18, 19, 22, 23, 26, 28, 29, 30, 48, 49, 50, 54, 55, 56, 57, 58, 59,
                      62, 63, 64, 65, 66});
        // A periodic goal report with an item per goal, and the tree's report nodes rebuilt.
        t.restart();
        w->AddGoalVerification();
        goalReport = elapsed(t);
        for (const QString& type : {QStringLiteral("Strategiczne"), QStringLiteral("Operacyjne")})
            for (int r = 0; r < rounds; ++r) {
                silent.previews = 0;
                t.restart();
                TfrMapaPrn(w).Print(pst, type);
                const double ms = elapsed(t);
                if (silent.previews == 1)
                    mapChartTakes[type].push_back(ms);
            }
        for (int r = 0; r < rounds; ++r) {
            silent.previews = 0;
            const int before = silent.messages;
            t.restart();
            PrintDispatcher::GenerateReport(*w);
            const double ms = elapsed(t);
            if (silent.previews == 1) {
                reportTakes.push_back(ms);
                reportPages = silent.previewPages;
                reportMessages = silent.messages - before;
            }
        }
        // A manager's survey (kind 64) is in a budget unit's cell report only.
        w->OpenProceeding(cellPst);
        QCoreApplication::processEvents();
        previewKinds({64});
    }

    // Carrying a dossier over: a copy of all parts from a second large
    // proceeding into an empty one, and the structure import of 2,000 rows
    // from .xlsx and, when LibreOffice is there to make it, .xls.
    double copyMs = -1, deleteProceedingMs = -1, deleteEmployeeMs = -1;
    ProceedingCopy::Result copied;
    std::vector<std::pair<QString, double>> imports;
    {
        Program program;
        if (!program.Start())
            return 1;
        const int source = copySource();
        copyMs = copyIntoNew(source, copied);

        // What a delete question reads before it asks: the whole dossier
        // under a proceeding, and an employee named in many risks, with
        // what the delete would change in the reports that stay.
        const auto question = [&](const QString& table, const QString& firstId) {
            Db::Query q(AppDM->icMain);
            q.setSql(firstId);
            q.setParam(QStringLiteral("P"), source);
            q.open();
            const int id = q.value(0).toInt();
            std::vector<double> takes;
            for (int r = 0; r < rounds; ++r) {
                t.restart();
                const DeletedWith::Consequences c = DeletedWith::Of(table, id);
                // The documents that go with a proceeding or an employee.
                const QStringList documents = table == QLatin1String("POSTEPOWANIA") ? RecordDocuments::OfProceeding(id)
                                                                                     : RecordDocuments::OfEmployee(id);
                DeletedWith::ReportChanges(table, id);
                takes.push_back(c.taken.isEmpty() && c.changed.isEmpty() ? -1 : elapsed(t));
                Q_UNUSED(documents);
            }
            return median(takes);
        };
        deleteProceedingMs = question(QStringLiteral("POSTEPOWANIA"), QStringLiteral("SELECT ID FROM POSTEPOWANIA WHERE ID = :P"));
        deleteEmployeeMs = question(QStringLiteral("PRACOWNICY"),
                                    QStringLiteral("SELECT MIN(K.FK_PRC_KWS) FROM KWESTIONARIUSZE K WHERE K.FK_PST_KWS = :P"));

        const QString xlsx = dir.filePath(QStringLiteral("struktura.xlsx"));
        if (WriteStructureWorkbook(xlsx)) {
            QStringList files{xlsx};
            if (ConvertToXls(xlsx, dir.path()))
                files << dir.filePath(QStringLiteral("struktura.xls"));
            for (const QString& file : files) {
                const int into = AddEmptyProceeding(AppDM->icMain, QStringLiteral("Import"));
                t.restart();
                const StructureImportReport report = StructureImporter().run(file, into);
                imports.emplace_back(QFileInfo(file).suffix(), report.ok && report.imported == 2000 ? elapsed(t) : -1);
            }
        }
    }

    // Checklists: a new filled checklist's window ready (the answers copied
    // by the database), the import of a 300-question workbook into a
    // periodic position, and the script tool on a 22-sheet catalogue.
    std::vector<double> checklistWindowTakes, checklistImportTakes, checklistScriptTakes;
    {
        Program program;
        if (!program.Start())
            return 1;
        const int target = AddEmptyProceeding(AppDM->icMain, QStringLiteral("Listy kontrolne"));
        Db::Query q(AppDM->icMain);
        q.setSql(QStringLiteral("INSERT INTO WERYFIKACJA_OKRESOWA (FK_PST_WOK, NUMER) VALUES (:P, 1)"));
        q.setParam(QStringLiteral("P"), target);
        q.execute();
        q.setSql(QStringLiteral("SELECT MIN(P.ID), MAX(P.ID) FROM WERYFIKACJA_OKRESOWA_POZYCJE P "
                                "JOIN WERYFIKACJA_OKRESOWA W ON W.ID = P.FK_WOK_WOP WHERE W.FK_PST_WOK = :P"));
        q.setParam(QStringLiteral("P"), target);
        q.open();
        const int first = q.value(0).toInt(), last = q.value(1).toInt();
        const ChecklistPosition position = ReadChecklistPosition(ChecklistPositionKind::Periodic, last);
        if (const auto window = PageRegistry::Window(QStringLiteral("TfmLknwEdc"))) {
            const MVar params{{QStringLiteral("VAL#FK_LKN_LKWN"), DefaultChecklistId(position.unitTypeId, position.standardId)},
                              {QStringLiteral("VAL#FK_WOP_LKWN"), first},
                              {QStringLiteral("VAL#NUMER"), 1}};
            silent.editClock = &t;
            for (int r = 0; r < rounds; ++r) {
                silent.editReadyMs = -1;
                t.restart();
                window(0, params, program.MainWindow());
                if (silent.editReadyMs >= 0)
                    checklistWindowTakes.push_back(silent.editReadyMs);
            }
            silent.editClock = nullptr;
        }
        const QString answers = dir.filePath(QStringLiteral("lista.xlsx"));
        if (WriteChecklistWorkbook(answers))
            for (int r = 0; r < rounds; ++r) {
                t.restart();
                const ChecklistImport::Result result = ChecklistImport::Run(position, answers);
                if (result.ok)
                    checklistImportTakes.push_back(elapsed(t));
            }
        const QString catalogue = dir.filePath(QStringLiteral("listy.xlsx"));
        if (WriteCatalogueWorkbook(catalogue))
            for (int r = 0; r < rounds; ++r) {
                ImportListKontrolnych tool;
                t.restart();
                if (tool.Convert(catalogue, dir.filePath(QStringLiteral("listy.sql"))))
                    checklistScriptTakes.push_back(elapsed(t));
            }
    }

    double slowestPreview = 0;
    for (const auto& [kind, ms] : medians(previewTakes)) {
        const int pages = previewPagesByKind[kind];
        if (TfrRaportPrn::HasPage(kind))
            std::printf("  combined report page, kind %3d %16.1f ms   (%d pages)\n", kind, ms, pages);
        else
            std::printf("  print form, kind %3d %26.1f ms   (%d pages)\n", kind, ms, pages);
        judge("print preview of node kind " + std::to_string(kind), ms, PrintTarget);
        slowestPreview = std::max(slowestPreview, ms);
    }
    line("slowest print preview", slowestPreview, 0);
    double mapChart = -1;
    for (const auto& [type, ms] : medians(mapChartTakes))
        mapChart = std::max(mapChart, ms);
    line("risk map chart (slower type)", mapChart, PrintTarget);
    line("adding a goal report (500 items), nodes rebuilt", goalReport, 150);
    double slowestDocument = 0;
    static const char* const jobDocuments[] = {"", "job description, new", "scope of duties, new",
                                               "job description, stored", "scope of duties, stored"};
    const std::map<int, double> documentByKind = medians(documentTakes);
    for (const auto& [kind, ms] : documentByKind) {
        if (kind < 0)
            std::printf("  document ready, %-28s %9.1f ms\n", jobDocuments[-kind], ms);
        else
            std::printf("  document ready, kind %3d %22.1f ms\n", kind, ms);
        judge(kind < 0 ? std::string("document ready, ") + jobDocuments[-kind]
                       : "document ready, kind " + std::to_string(kind),
              ms, DocumentTarget);
        slowestDocument = std::max(slowestDocument, ms);
    }
    line("slowest document ready", slowestDocument, 0);
    // The generated documents that read most saved copies: the annual
    // corruption-risk report (150 tasks with their risks), the survey
    // summaries (100 + 100 surveys over 40 cells), the fourth quarterly
    // data-protection review (150 risks, five copies read) and a report
    // over 60 resources.
    static const std::pair<int, const char*> generated[] = {
        {34, "annual corruption-risk report (34)"},
        {43, "employees' survey summary (43)"},
        {45, "anti-corruption report per cell (45)"},
        {73, "data-protection quarter IV (73)"},
        {80, "data-protection report (80)"},
        {106, "task budget tab 10 (106)"},
        {117, "shared services centre tab 9 (117)"},
        {124, "financial control tab 6 (124)"},
        {135, "accounting control tab 9 (135)"},
        {137, "inventory tab 1 (137)"}};
    for (const auto& [kind, name] : generated) {
        const auto it = documentByKind.find(kind);
        line(name, it == documentByKind.end() ? -1 : it->second, 0);
    }
    const double report = median(reportTakes);
    std::printf("%-40s %9.1f ms   (target < %.0f ms; %d pages%s)\n", "\"Generuj raport\", all chapters", report,
                ReportTarget, reportPages, reportMessages > 0 ? ", chapters left out listed" : "");
    judge("\"Generuj raport\", all chapters", report, ReportTarget);
    std::printf("%-40s %9.1f ms   (target < 5000 ms; %d employees, %d files, %d questionnaires, %d assessments, "
                "%d goals)\n",
                "copy from another proceeding, all parts", copyMs, copied.employees, copied.files, copied.questionnaires,
                copied.assessments, copied.goals);
    judge("copy from another proceeding, all parts", copyMs, 5000);
    line("delete question, whole proceeding", deleteProceedingMs, 1000);
    line("delete question, employee", deleteEmployeeMs, PageTarget);
    for (const auto& [suffix, ms] : imports) {
        std::printf("structure import, 2000 rows, .%-10s %9.1f ms   (target < 2000 ms)\n", qPrintable(suffix), ms);
        judge("structure import, 2000 rows, ." + suffix.toStdString(), ms, 2000);
    }
    line("new filled checklist, window ready", median(checklistWindowTakes), PageTarget);
    line("checklist import, 300 answers", median(checklistImportTakes), 1000);
    line("checklist script, 22 sheets x 15 rows", median(checklistScriptTakes), 1000);
    std::printf("messages shown while measuring: %d\n", silent.messages);
    if (silent.messages > 0)
        std::printf("  the last one: %s\n", qPrintable(silent.last));
    // The verdict: nothing here when every measure met its target.
    for (const Missed& m : misses())
        std::printf("missed: %s %.0f ms (target %.0f ms)\n", m.name.c_str(), m.ms, m.target);
    setUi(nullptr);
    return 0;
}
