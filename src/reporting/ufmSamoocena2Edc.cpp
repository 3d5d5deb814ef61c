/*
 * Gives TfmSamoocenaEdc the wording of OrderWording::UnitKind5 and changes nothing else.
 */
#include "ufmSamoocena2Edc.h"
#include "OrderWording.h"

TfmSamoocena2Edc::TfmSamoocena2Edc(QWidget* owner, int recordId, MVar params)
    : TfmSamoocenaEdc(owner, recordId, std::move(params), OrderWording::UnitKind5())
{
}
