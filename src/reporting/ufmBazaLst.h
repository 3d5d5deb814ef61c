#pragma once
#include "uxfmBaseLst.h"

#include <initializer_list>

// A read-only view of the proceeding's data in the section "BAZA DANYCH":
// no buttons, nothing added, edited or deleted; the hidden ID first.
class TBazaLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TBazaLst(QWidget* owner, MVar params);

    int EditRecord(int id) override;

    struct Column {
        const char* field;
        const char* caption; // UTF-8
        int width;
    };

protected:
    // The view, the title and the visible columns in order; the goal views
    // also get the hidden sort columns, so goals come as the plan numbers
    // them.
    void SetView(const QString& view, const QString& title, std::initializer_list<Column> columns);
};
