#pragma once

// Registers the plan-implementation page, the goals' plan forms, the
// corruption-risk catalogue and the schedule of deadlines with the page
// registry; called once at start.
void RegisterPlanPages();
