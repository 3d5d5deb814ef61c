#pragma once
#include <QString>

// A position of a verification that takes one filled checklist: a standard
// of a periodic verification or of the proceeding's annual verification.
// The fill, the replacement and the import of a checklist differ only by
// what is told here.
enum class ChecklistPositionKind { Periodic, Annual };

struct ChecklistPosition {
    ChecklistPositionKind kind = ChecklistPositionKind::Periodic;
    int id = 0;
    int proceedingId = 0;
    int standardId = 0;
    // The proceeding's unit type, 0 when it has none.
    int unitTypeId = 0;
    // The periodic verification (periodic positions only).
    int verificationId = 0;

    // The column of LK_WYNIKI that ties a filled checklist to the position.
    static QString KeyColumn(ChecklistPositionKind kind);
    QString keyColumn() const { return KeyColumn(kind); }
};

// Reads the position with its proceeding, standard and unit type. Database
// errors reach the caller (Db::Error); an unknown position gives id 0.
ChecklistPosition ReadChecklistPosition(ChecklistPositionKind kind, int positionId);

// The filled checklist of a position (its newest, should there be more than
// one), 0 when it has none.
int ExistingChecklistId(const ChecklistPosition& position);

// The number the next filled checklist gets: periodic checklists are
// numbered within their verification, annual ones within the proceeding.
int NextChecklistNumber(const ChecklistPosition& position);

// The number of a checklist that takes the place of the position's old one
// (0: none): the old one's number, so that the tree and the prints keep
// calling it what they did; the next number when the old one has none.
int NumberInPlaceOf(const ChecklistPosition& position, int oldChecklistId);

// The catalogue list proposed for a position: the lowest-ID list of the
// unit type and the standard, 0 when the catalogue has none.
int DefaultChecklistId(int unitTypeId, int standardId);
