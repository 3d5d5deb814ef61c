#pragma once
#include "ufmPrwEdc.h"

// A level of the impact scale (SKUTKI); its points are checked as the
// likelihood's are.
class TfmSktEdc : public TScaleLevelEdc {
    Q_OBJECT
public:
    TfmSktEdc(QWidget* owner, int recordId, MVar params);
};
