#pragma once

// The pages of goals, checklists, verifications and the statement in the
// combined report, registered with it by node kind.
void RegisterCombinedReportPages();
