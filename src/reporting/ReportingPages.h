#pragma once

// The pages of goals, plan reporting, control checklists and surveys register
// with the main window.
void RegisterReportingPages();
