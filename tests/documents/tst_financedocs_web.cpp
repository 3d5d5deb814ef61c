/*
 * Registers the generated documents once, before the first test runs.
 */
#include "FinanceDocsWeb.h"
#include "DocumentShell.h"
#include "TestMain.h"

void TstFinanceDocsWeb::initTestCase() { RegisterGeneratedDocuments(); }

TV_TEST_MAIN(TstFinanceDocsWeb)
