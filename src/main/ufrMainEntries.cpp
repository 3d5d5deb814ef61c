#include "ufrMain.h"

void TfrMain::AddGoalVerification()
{
}

void TfrMain::AddPeriodicVerification()
{
}

void TfrMain::AddQuestionnaire(int, const QString&)
{
}

void TfrMain::AddChildRecord(int, int)
{
}

int TfrMain::CreateReportSurveys(int, const QString&, const QString&)
{
    return 0;
}
