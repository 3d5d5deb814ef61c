#pragma once
#include "CZYMGrid.h"

class QWidget;

// The schedule of deadlines: every dated task of every proceeding (answers
// of periodic and annual checklists, areas of the report on management control, risk assessments,
// goals and the goals' new preventive mechanisms). A double-click edits the
// task in the edit window of its kind and reads the list again after a save.
class CZYMGridTerminarz : public CZYMGrid {
    Q_OBJECT
public:
    CZYMGridTerminarz(QWidget* owner, MVar params);

    // The goals' mechanism rows carry the goal's ID plus this offset, so that
    // a goal listed twice gives two distinct rows.
    static constexpr int MechanismIdOffset = 1000000;

    // The statement of the list: the kinds of dated task joined by UNION.
    static QString ScheduleSql();

    // Edits the current row's task; the saved record's ID, 0 when nothing
    // was saved or the kind cannot be edited here.
    int EditRecord(int id) override;
    // The current row's kind: "LKP", "O2P", "OR", "CEL" or "CEL2".
    QString CurrentKind() const;
    // Makes the row of that kind and ID current; false when there is none.
    bool LocateEntry(int id, const QString& kind);
    // What a double-click on a row does.
    void EntryDblClick();

protected:
    void InitTable() override {}
    void tvMainDblClick() override;
};

// Shows the schedule in its own modal window.
void ShowSchedule(QWidget* owner);

// Said when an entry's editing page is not part of this version.
QString ScheduleEntryNotAvailableText();
