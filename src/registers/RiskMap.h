#pragma once
#include "ReportBuilder.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The risk map of one risk type of a proceeding: the probability levels
// across, the impact levels down (highest first), each cell holding the
// product of its two levels' points and the numbers of its risks. Built from
// plain values so that the placement rules are tested without a database.
namespace RiskMap {

struct Level {
    int points = 0;
    QString name;
};

struct Risk {
    QString number;
    // Missing points (NULL in the database) place the risk nowhere.
    std::optional<int> probability;
    std::optional<int> impact;
};

struct Cell {
    QString text;  // a label, or the risk numbers one per line
    int level = 0; // probability points x impact points; 0 for labels
    QStringList risks;
};

struct Model {
    // Levels of equal points merged into one, their names joined with " / ":
    // probability ascending, impact descending.
    QList<Level> probability;
    QList<Level> impact;
    // One row per impact level, then the label row; each row starts with its
    // label cell (the label row with the empty corner).
    QList<QList<Cell>> rows;
    // Risks whose points match no level: off the chart.
    QStringList unplaced;

    int columnCount() const { return int(probability.size()) + 1; }
};

// "NAME\n(points)"; "(points)" alone for a level without a name.
QString LevelLabel(const Level& level);

// Risks keep their given order within a cell.
Model Build(const QList<Level>& probability, const QList<Level>& impact, const QList<Risk>& risks);

// The cell colour of a level: green 1-4, yellow 5-13, red from 14; an
// invalid colour (no background) at 0 or below.
QColor ColourOf(int level);

// The proceeding's scales and its risks of the type, as the risk list shows
// them. Database errors throw Db::Error.
Model Load(int proceedingId, const QString& riskType);

// Which map a print is, for the risk type text "Strategiczne" or
// "Operacyjne": "Ryzyka strategiczne", "Ryzyka operacyjne"; empty for
// another text.
QString KindHeading(const QString& riskType);

// What the sheet prints around the grid.
struct Sheet {
    QString unitName;
    QString preparedBy;
    QString approvedBy;
    QString date;
    QString kind; // KindHeading of the map's risk type; empty: not said
};

// The unit's name (UnitName::Of, as on every page) and the signatures of
// the proceeding's first unit-level questionnaire (empty when there is none).
Sheet LoadSheet(int proceedingId, const QString& riskType = QString());

// The printed map: title, which map, unit, the grid (no grid row ever split across
// pages) and the legend.
Report::Section Draw(const Model& model, const Sheet& sheet);

} // namespace RiskMap
