#pragma once
#include "uxfmBaseEdit.h"

// A filled checklist (nodes 55 and 57, and the fill window of the
// verification lists): its number and date above its answers.
class TfmLknwEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmLknwEdc(QWidget* owner, int recordId, MVar params);

protected:
    void InitTable() override;
};
