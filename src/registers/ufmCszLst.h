#pragma once
#include "uxfmBaseLst.h"

// The catalogue of goal templates, shown only in the list picker: read-only,
// without buttons. Map keys: "VER" (1: every version and every column, else
// the basic templates without task, risk and mechanisms), "RYZYKO_SEL" and
// "MECHANIZMY_SEL" (non-empty: only templates that have a risk / mechanisms).
class TfmCszLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmCszLst(QWidget* owner, MVar params);

    void InitTable() override;
    void AfterInit() override;
    void BuildConditions(MVar& conditions, MVar& queryParams) override;

    // The restriction the map asks for; empty when none.
    static QString Condition(const MVar& params);
    // Whether the map asks for every version and every column.
    static bool AllVersions(const MVar& params);
};
