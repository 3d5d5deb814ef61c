#pragma once
#include <QString>
#include <memory>

class QApplication;
class TAppDM;
class TfrMain;

// Fixes what the whole program relies on: the Polish locale and standard
// dialogs, the application title, the style, and registers every page.
void PrepareApplication(QApplication& app);

// The pages of the subsystems, which the main window finds by class name.
void RegisterEveryPage();

// The start-up sequence: the data module connects to the database, then the
// main window is built. A failure has been reported to the user when Start()
// returns false; nothing is left open then.
class Program {
public:
    Program();
    ~Program();
    bool Start();
    TfrMain* MainWindow() const { return m_main.get(); }

private:
    std::unique_ptr<TAppDM> m_dm;
    std::unique_ptr<TfrMain> m_main;
};

// The lock that keeps a second program off the same program folder.
QString InstanceLockPath();

// The entry sequence with its guard: an error that reaches it is shown and
// the program ends with a non-zero status. A second program on the same
// folder is told so and ends before it touches any file. A termination
// signal ends the program cleanly (status 0), a lost database connection
// is reported and ends it (status 1).
int RunProgram(QApplication& app);
