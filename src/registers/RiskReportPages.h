#pragma once

// The risk map and the risk-action report pages register with the main window.
void RegisterRiskReportPages();
