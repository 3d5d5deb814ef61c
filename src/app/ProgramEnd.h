#pragma once
#include <QString>

// How the running program ends other than by the user's own closing: at a
// termination signal (logout, shutdown, kill, Ctrl+C, a closed terminal)
// and when its database connection is lost.
namespace ProgramEnd {

// Turns SIGTERM, SIGINT and SIGHUP into the program's end, carried out in
// the event loop. The database layer keeps the embedded engine from putting
// its own handlers in their place (Db::KeepProgramSignals).
void CatchSignals();

// Says once, in Polish, that the connection to the database is lost, and
// ends the program with status 1.
void ConnectionLost();

// Ends the program from within any event loop, a modal window's included:
// the open transaction is rolled back, every database connection closed,
// and every running event loop returns. Nothing is asked or shown after
// this: questions get the answer that changes nothing.
void End(int exitCode);

// Whether End has been called, and with what status.
bool Requested();
int ExitCode();
// A program started again in the same process (the tests) begins with no
// end requested and the connection not yet reported lost.
void Reset();

// What the user reads when the connection is lost.
QString ConnectionLostText();

} // namespace ProgramEnd
