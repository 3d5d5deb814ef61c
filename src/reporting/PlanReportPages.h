#pragma once

// The plan implementation report and the plan's data views: their pages register with the main window.
void RegisterPlanReportPages();
