#pragma once

// Goal owners and the key risks of goals: their pages register with the main window.
void RegisterGoalOwnerPages();
