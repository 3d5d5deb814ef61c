#pragma once
#include "ufmZzb2Edc.h"

// The comment on a unit manager's survey in unit type 5 (ANKIETY.UWAGI).
class TfmZzb3Edc : public TZzbCommentEdc {
    Q_OBJECT
public:
    using TZzbCommentEdc::TZzbCommentEdc;

protected:
    void InitTable() override;
};
