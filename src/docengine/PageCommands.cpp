/*
 * Splits the name of a page button into kind, action and field by string rules alone. A name that
 * fits no known action gives kind None with both texts empty.
 */
#include "PageCommands.h"

PageCommandInfo ParsePageCommand(const QString& buttonName)
{
    PageCommandInfo info;
    if (buttonName == QLatin1String("value_picker")) {
        info.kind = PageCommandInfo::ValuePicker;
        return info;
    }
    if (!buttonName.startsWith(u'_'))
        return info;
    // The search starts behind the leading "_" and the first "_" found ends the action:
    // "_date_x1_2" gives "date" and "x1_2".
    const qsizetype sep = buttonName.indexOf(u'_', 1);
    if (sep < 0)
        return info;
    const QString action = buttonName.mid(1, sep - 1);
    const QString field = buttonName.mid(sep + 1);
    if (field.isEmpty())
        return info;
    info.field = field;
    if (action == QLatin1String("date")) {
        info.kind = PageCommandInfo::Date;
        info.action = action;
        return info;
    }
    const QString upper = action.toUpper();
    // Upper case is also the form in which the catalogue pickers are keyed.
    info.action = upper;
    if (upper == QLatin1String("RYZYKAKORUPCJIOPIS") || upper == QLatin1String("RYZYKAKORUPCJIZADANIE")
        || upper == QLatin1String("RYZYKAPRZYKLADOWE") || upper == QLatin1String("RYZYKAEXT"))
        info.kind = PageCommandInfo::Catalogue;
    else if (upper == QLatin1String("CUW1RYZYKO1") || upper == QLatin1String("CUW1RYZYKO2"))
        info.kind = PageCommandInfo::NestedPick;
    else if (upper == QLatin1String("CUW1PRAWD") || upper == QLatin1String("CUW1SKUTEK"))
        info.kind = PageCommandInfo::NestedShow;
    else
        info = PageCommandInfo();
    return info;
}
