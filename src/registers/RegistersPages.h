#pragma once

// Registers the pages of the risk and organisation registers with the main
// window's page registry; called once at start.
void RegisterRegistersPages();
