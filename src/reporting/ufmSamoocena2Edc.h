#pragma once
#include "ufmSamoocenaEdc.h"

// The order on the self-assessment (node 59) of a local-government unit
// (unit type 5): another wording over columns of its own, so that the
// ordinary unit's order stays stored when the unit type changes.
class TfmSamoocena2Edc : public TfmSamoocenaEdc {
    Q_OBJECT
public:
    TfmSamoocena2Edc(QWidget* owner, int recordId, MVar params);
};
