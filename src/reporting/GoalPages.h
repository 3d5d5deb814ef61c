#pragma once

// The activity plan and its goals: their pages register with the main window.
void RegisterGoalPages();
