#include "ProgramEnd.h"
#include "Uapphelper.h"
#include "db/DbConnection.h"
#include "ui/Ui.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace ProgramEnd {

namespace {

// The signal handler only writes the signal's number here; the notifier
// reads it in the event loop, where the real work may be done.
int g_signalPipe[2] = {-1, -1};
bool g_requested = false;
int g_exitCode = 0;
bool g_lostTold = false;

void onSignal(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

// Once the program is ending nobody is there to answer: questions get the
// answer that changes nothing, windows are not shown.
class EndingUi : public Ui {
public:
    void message(const QString&, const QString&, Icon) override {}
    int askYesNo(const QString&, const QString&, Icon) override { return No; }
    int askYesNoCancel(const QString&, const QString&, Icon) override { return Cancel; }
    int exec(QDialog&) override { return QDialog::Rejected; }
    bool shellOpen(const QString&) override { return false; }
    QString openFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override
    {
        return QString();
    }
};

void watchSignalPipe()
{
    if (g_signalPipe[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_signalPipe) != 0) {
        g_signalPipe[0] = g_signalPipe[1] = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        End(0);
    });
}

} // namespace

void CatchSignals()
{
    watchSignalPipe();
    if (g_signalPipe[1] < 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

QString ConnectionLostText()
{
    return QStringLiteral("Połączenie z bazą danych zostało przerwane (na przykład system kończy pracę albo "
                          "baza danych została zamknięta przez inny program).\n\n"
                          "Program zostanie zamknięty. Dane zapisane wcześniej są w bazie danych; to, czego nie "
                          "zdążono zapisać, wprowadź ponownie po ponownym uruchomieniu programu.");
}

void ConnectionLost()
{
    if (g_lostTold || g_requested)
        return;
    g_lostTold = true;
    AppHelper::ShowWarning(ConnectionLostText());
    End(1);
}

void End(int exitCode)
{
    if (g_requested)
        return;
    g_requested = true;
    g_exitCode = exitCode;
    static EndingUi ending;
    setUi(&ending);
    // Work left half done is rolled back, never committed in part.
    Db::closeAll();
    // Every running loop returns, a modal window's too, and no new one starts.
    QCoreApplication::exit(exitCode);
}

bool Requested() { return g_requested; }

int ExitCode() { return g_exitCode; }

void Reset()
{
    g_requested = false;
    g_exitCode = 0;
    g_lostTold = false;
}

} // namespace ProgramEnd
