/*
 * Lets the user fill a form field from a catalogue table. The grid class names the table and the
 * two columns to show; PickCorruptionRiskField runs it in the list picker, reads the chosen row
 * again by its ID and returns one column of it.
 */
#include "CGridRyzykaKorupcji.h"
#include "ListTemplates.h"

#include <QApplication>

namespace {

QWidget* programMainWindow()
{
    // The main window is known by its object name; failing that, the active window serves, which
    // may be null.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frMain"))
            return w;
    return QApplication::activeWindow();
}

} // namespace

CGridRyzykaKorupcji::CGridRyzykaKorupcji(QWidget* owner, MVar params) : CZYMGrid(owner, std::move(params))
{
    TableName = QStringLiteral("RYZYKA_KORUPCJI");
    Title = QStringLiteral("Baza przykładowych zadań wrażliwych oraz  ryzyka  korupcji lub nadużyć");
    AddBandedColumn(0, QStringLiteral("ZADANIE"), QStringLiteral("Zadanie wrażliwe"), 200);
    AddBandedColumn(0, QStringLiteral("OPIS"), QStringLiteral("Opis ryzyka"), 600);
}

QString PickCorruptionRiskField(const QString& column, QWidget* owner)
{
    int id = 0;
    try {
        id = PickFromList<CGridRyzykaKorupcji>(MVar(), owner ? owner : programMainWindow());
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return QString();
    }
    if (id < 1)
        return QString();
    MVar row;
    if (Helper::SelRec(row, QStringLiteral(" select * from RYZYKA_KORUPCJI where id = ") + QString::number(id)) < 1)
        return QString();
    return Helper::MapGetString(row, column);
}
