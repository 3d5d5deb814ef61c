#pragma once
#include "uHelper.h"

#include <QString>

class QLineEdit;

// A whole number that may be left empty (a year) typed in a text editor
// over an integer column: an empty text would be stored as 0, which then
// reads like a value.
namespace OptionalNumber {

// After the load: a stored 0 shows as the empty field it was.
void ShowZeroAsEmpty(QLineEdit* edit);
// Before the save: an empty field is stored as null.
void StoreEmptyAsNull(MVar& values, const QString& column);

} // namespace OptionalNumber
