#pragma once

// The periodic and annual goal-implementation reports: their pages register with the main window.
void RegisterGoalReportPages();
