#include "ufrMain.h"

void TfrMain::RefreshQuestionnaireNodes(int, int)
{
}

void TfrMain::RefreshChildNodes(int, int, bool)
{
}

void TfrMain::RefreshGoalVerificationNodes(int)
{
}

void TfrMain::RefreshPeriodicVerificationNodes(int)
{
}

void TfrMain::RefreshAnnualChecklistNodes(int)
{
}

void TfrMain::RefreshTreeKeepSelection()
{
}
