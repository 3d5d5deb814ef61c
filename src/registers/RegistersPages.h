#pragma once

// Registers the pages of the risk and organisation registers with the main
// window's page registry; called once at start.
void RegisterRegistersPages();

// At start, once the database is open: the job documents that a copy from
// another proceeding left under temporary names when the program was cut
// off are finished or removed.
void SweepUnfinishedDocumentCopies();
