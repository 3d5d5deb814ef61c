#include "Startup.h"
#include "ProgramEnd.h"
#include "SysFormHtmlDoc.h"
#include "ProductInfo.h"
#include "Uapphelper.h"
#include "ChecklistPages.h"
#include "DocumentPages.h"
#include "DocumentShell.h"
#include "PlanPages.h"
#include "RegistersPages.h"
#include "SelfAssessmentPages.h"
#include "ReportingPages.h"
#include "Uzymdevexpresspl.h"
#include "db/DbConnection.h"
#include "uAppDM.h"
#include "ufrMain.h"
#include "uHelper.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <exception>

void RegisterEveryPage()
{
    RegisterRegistersPages();
    RegisterReportingPages();
    RegisterChecklistPages();
    RegisterSelfAssessmentPages();
    RegisterDocuments();
    RegisterGeneratedDocuments();
    RegisterPlanPages();
}

void PrepareApplication(QApplication& app)
{
    // Numbers, dates and standard dialogs are Polish whatever the machine says.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // The grid texts, before any window exists.
    TzymDevExpressPl::QuantumGridTranslate();
    RegisterEveryPage();

    QApplication::setApplicationName(Product::Name);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, QColor(0xE3, 0xEC, 0xF7));
    p.setColor(QPalette::Button, QColor(0xD6, 0xE3, 0xF3));
    p.setColor(QPalette::Highlight, QColor(0x3A, 0x6E, 0xB5));
    p.setColor(QPalette::AlternateBase, QColor(0xF1, 0xF5, 0xFB));
    QApplication::setPalette(p);
}

Program::Program() = default;

Program::~Program()
{
    m_main.reset();
    m_dm.reset();
}

bool Program::Start()
{
    m_dm = std::make_unique<TAppDM>();
    if (!m_dm->Connected()) {
        // The connection's message has been shown; end here rather than
        // building a window over a database that is not there.
        m_dm.reset();
        return false;
    }
    SweepUnfinishedDocumentCopies(); // what a copy cut off by a crash left under attach/htmldoc
    m_main = std::make_unique<TfrMain>();
    if (!m_main->Started()) {
        m_main.reset();
        m_dm.reset();
        return false;
    }
    return true;
}

QString InstanceLockPath()
{
    return QDir(Helper::GetAppDir()).filePath(QStringLiteral("tarvisto.lock"));
}

int RunProgram(QApplication& app)
{
    ProgramEnd::CatchSignals();
    Db::setConnectionLostHandler(&ProgramEnd::ConnectionLost);
    QLockFile instance(InstanceLockPath());
    // Age alone never makes the lock stale: a program may run for days. A
    // lock left by a killed program is taken over, as its process is gone.
    instance.setStaleLockTime(0);
    if (!instance.tryLock(0) && instance.error() == QLockFile::LockFailedError) {
        AppHelper::ShowWarning(QStringLiteral("Program jest już uruchomiony."));
        return 1;
    }
    try {
        Program program;
        const bool started = program.Start();
        // A signal during the start ends it there: no window is shown.
        if (ProgramEnd::Requested())
            return ProgramEnd::ExitCode();
        if (!started)
            return 1;
        program.MainWindow()->show();
        // The browser engine starts while the user looks at the main window,
        // not when the first document window opens (which then took a second).
        QTimer::singleShot(0, program.MainWindow(), &TSysFormHtmlDoc::PrepareNextPage);
        const int status = app.exec();
        return ProgramEnd::Requested() ? ProgramEnd::ExitCode() : status;
    } catch (const std::exception& e) {
        AppHelper::ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        AppHelper::ShowException(QString());
    }
    // An error thrown by work cut off by the end has nothing more to say.
    return ProgramEnd::Requested() ? ProgramEnd::ExitCode() : 1;
}
