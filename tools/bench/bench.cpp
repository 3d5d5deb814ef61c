// Measures the program's main paths on a large dossier. Not a test: it prints
// one line per measure, to compare with the targets.
//   tarvisto-bench [rounds]
#include "DatabaseFiles.h"
#include "DossierGenerator.h"
#include "Startup.h"
#include "uAppDM.h"
#include "uHelper.h"
#include "ufrMain.h"

#include "ui/Ui.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <map>

namespace {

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
    int exec(QDialog&) override { return QDialog::Rejected; }
    bool shellOpen(const QString&) override { return true; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int messages = 0;
    QString last;
};

void line(const char* name, double ms, const char* target)
{
    std::printf("%-40s %9.1f ms   (target %s)\n", name, ms, target);
    std::fflush(stdout);
}

double elapsed(QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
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
    const QString source = QCoreApplication::applicationDirPath() + QStringLiteral("/../../db/scripts/base/wersja.sql");
    QString error;
    if (!QFile::copy(stage + QStringLiteral("dbuss2.zym"), dir.filePath(QStringLiteral("db/dbuss2.zym"))) ||
        !DatabaseFiles::CreateWorkingDatabase(dir.filePath(QStringLiteral("db/db.fdb")), source, &error)) {
        std::fprintf(stderr, "cannot prepare the program folder: %s\n", qPrintable(error));
        return 1;
    }

    QElapsedTimer t;
    int pst = 0;
    {
        t.start();
        Program first;
        if (!first.Start()) {
            std::fprintf(stderr, "start failed: %s\n", qPrintable(silent.last));
            return 1;
        }
        line("first start (schema built by updater)", elapsed(t), "-");
        t.restart();
        pst = GenerateDossier(AppDM->icMain, dir.path(), DossierSize());
        line("generating the dossier", elapsed(t), "-");
    }

    std::map<int, double> worstByKind;
    double start = 1e9, open = 1e9;
    for (int r = 0; r < rounds; ++r) {
        t.restart();
        Program program;
        if (!program.Start())
            return 1;
        program.MainWindow()->show();
        QCoreApplication::processEvents();
        start = std::min(start, elapsed(t));

        TfrMain* w = program.MainWindow();
        t.restart();
        w->OpenProceeding(pst);
        QCoreApplication::processEvents();
        open = std::min(open, elapsed(t));

        // Every node's page, as the tree shows it.
        QList<TTreeNode*> nodes;
        for (QTreeWidgetItemIterator it(w->trvMain); *it; ++it)
            if (auto* node = dynamic_cast<TTreeNode*>(*it))
                nodes << node;
        for (TTreeNode* node : nodes) {
            t.restart();
            w->ShowNodePage(node->Object);
            QCoreApplication::processEvents();
            double& worst = worstByKind[node->Object.NodeKind];
            worst = std::max(worst, elapsed(t));
        }
    }
    line("start to main window", start, "< 1000 ms");
    line("opening the proceeding (whole tree)", open, "< 150 ms");
    double worst = 0;
    int worstKind = -1;
    for (const auto& [kind, ms] : worstByKind) {
        std::printf("  page of node kind %3d %25.1f ms\n", kind, ms);
        if (ms > worst) {
            worst = ms;
            worstKind = kind;
        }
    }
    std::printf("%-40s %9.1f ms   (target < 100 ms; kind %d)\n", "slowest page switch", worst, worstKind);
    std::printf("messages shown while measuring: %d\n", silent.messages);
    setUi(nullptr);
    return 0;
}
