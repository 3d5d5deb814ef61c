/*
 * Both functions compare trimmed text: a lone "0" clears the editor, and a blank value already in
 * the map becomes an integer-typed null.
 */
#include "OptionalNumber.h"

#include <QLineEdit>

namespace OptionalNumber {

void ShowZeroAsEmpty(QLineEdit* edit)
{
    if (edit && edit->text().trimmed() == QLatin1String("0"))
        edit->clear();
}

void StoreEmptyAsNull(MVar& values, const QString& column)
{
    const auto it = values.find(column);
    if (it != values.end() && Var::ToText(it->second).trimmed().isEmpty())
        it->second = QVariant(QMetaType(QMetaType::Int));
}

} // namespace OptionalNumber
