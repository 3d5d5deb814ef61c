/*
 * Turns a proceeding's probability and impact scales and its risks into a grid, then draws that
 * grid as a printable sheet. Load queries the scales and the risks and hands them to Build, which
 * works on plain values: it merges the scales, lays out the cells and puts each risk into the cell
 * that its two points select. LoadSheet separately gathers the texts printed around the grid, and
 * Draw joins both results into one report section. Draw writes the rows just as they stand, so the
 * layout is decided in Build alone.
 */
#include "RiskMap.h"

#include "ReportRows.h"
#include "UnitName.h"

#include <QHash>
#include <algorithm>

namespace RiskMap {

namespace {

// Levels of equal points become one; the order of the names is the order
// the levels came in.
QList<Level> merged(QList<Level> levels, bool descending)
{
    // The sort puts levels of equal points next to each other, which the comparison with
    // out.last() below needs. It must be stable, or the joined names would lose their incoming
    // order.
    std::stable_sort(levels.begin(), levels.end(), [descending](const Level& a, const Level& b) {
        return descending ? a.points > b.points : a.points < b.points;
    });
    QList<Level> out;
    for (const Level& l : levels) {
        const QString name = l.name.trimmed();
        // Ascending, (2, "A"), (1, "B"), (2, "C") becomes (1, "B"), (2, "A / C"); another (2, "A")
        // would add nothing. SkipEmptyParts keeps an unnamed first level from leaving a leading "
        // / ".
        if (!out.isEmpty() && out.last().points == l.points) {
            QStringList names = out.last().name.split(QStringLiteral(" / "), Qt::SkipEmptyParts);
            if (!name.isEmpty() && !names.contains(name))
                names << name;
            out.last().name = names.join(QStringLiteral(" / "));
        } else {
            out.append({l.points, name});
        }
    }
    return out;
}

// Gives no value for NULL and for text that is not a whole number. The isNull test is needed
// beside ok, because a null QVariant of a number type can convert to 0 with ok set, and missing
// points would then count as 0.
std::optional<int> points(const QVariant& v)
{
    bool ok = false;
    const int p = v.toInt(&ok);
    return v.isNull() || !ok ? std::nullopt : std::optional<int>(p);
}

// The sql must take :PST and select both PUNKTY and nameColumn. A row without usable points is
// skipped, since it could have no place on an axis.
QList<Level> loadLevels(const QString& sql, const QString& nameColumn, int proceedingId)
{
    ReportRows::Rows rows(sql, {{QStringLiteral("PST"), proceedingId}});
    QList<Level> levels;
    for (int i = 0; i < rows.count(); ++i)
        if (const auto p = points(rows.value(i, QStringLiteral("PUNKTY"))))
            levels.append({*p, rows.at(i, nameColumn)});
    return levels;
}

// The style is appended to the fixed one without escaping, so pass only literal CSS; the text is
// escaped here and must come in plain.
QString paragraph(const QString& text, const QString& style = QString())
{
    // pre-wrap keeps the legend's leading blanks and the double blanks
    // before "dnia:".
    return QStringLiteral("<p style=\"white-space:pre-wrap;%1\">%2</p>").arg(style, Report::Escape(text));
}

// How far a grid row reaches up over the row above it (layout pixels).
constexpr int kBorderOverlap = 2;

} // namespace

QString LevelLabel(const Level& level)
{
    const QString p = QStringLiteral("(%1)").arg(level.points);
    return level.name.isEmpty() ? p : level.name + QLatin1Char('\n') + p;
}

Model Build(const QList<Level>& probability, const QList<Level>& impact, const QList<Risk>& risks)
{
    Model m;
    m.probability = merged(probability, false);
    m.impact = merged(impact, true);

    QHash<int, int> column; // points -> grid column (1-based; 0 is the label)
    for (int c = 0; c < m.probability.size(); ++c)
        column.insert(m.probability.at(c).points, c + 1);
    // Row indexes need no offset, unlike the columns, because the label row comes last. Merging
    // has already made the points unique; with duplicates, the later insert would replace the
    // earlier one.
    QHash<int, int> row;
    for (int r = 0; r < m.impact.size(); ++r)
        row.insert(m.impact.at(r).points, r);

    // Every cell gets its product even when no risk falls into it, so the whole grid is coloured.
    // Probability 3 and impact 5 give level 15.
    for (const Level& s : m.impact) {
        QList<Cell> cells{{LevelLabel(s), 0, {}}};
        for (const Level& p : m.probability)
            cells.append({QString(), p.points * s.points, {}});
        m.rows.append(cells);
    }
    QList<Cell> labels{{QString(), 0, {}}};
    for (const Level& p : m.probability)
        labels.append({LevelLabel(p), 0, {}});
    m.rows.append(labels);

    // With probabilities 1, 2, 3 and impacts 3, 2, 1, a risk of probability 2 and impact 3 lands
    // in rows[0][2], whose level is 6. Real columns start at 1 and rows at 0, so -1 can mark both
    // missing points and points that the scale lacks.
    for (const Risk& risk : risks) {
        const int c = risk.probability ? column.value(*risk.probability, -1) : -1;
        const int r = risk.impact ? row.value(*risk.impact, -1) : -1;
        if (c < 0 || r < 0) {
            m.unplaced << risk.number;
            continue;
        }
        Cell& cell = m.rows[r][c];
        cell.risks << risk.number;
        cell.text = cell.risks.join(QLatin1Char('\n'));
    }
    return m;
}

// The tests run upwards and the first match wins, so their order matters. Products of two scales
// from 1 to 5 jump from 12 to 15, so the limit at 13 agrees with the ranges in the printed legend.
QColor ColourOf(int level)
{
    if (level <= 0)
        return QColor();
    if (level <= 4)
        return QColor(0, 128, 0);
    if (level <= 13)
        return QColor(255, 255, 0);
    return QColor(255, 0, 0);
}

Model Load(int proceedingId, const QString& riskType)
{
    // Ordering by ID settles the order in which the names of equal levels are joined in Build.
    const QList<Level> probability = loadLevels(
        QStringLiteral("select PUNKTY, PRAWDOPODOBIENSTWO_WYSTAPIENIA from PRAWDOPODOBIENSTWO "
                       "where FK_PST_PRW = :PST order by ID"),
        QStringLiteral("PRAWDOPODOBIENSTWO_WYSTAPIENIA"), proceedingId);
    const QList<Level> impact = loadLevels(
        QStringLiteral("select PUNKTY, SKUTEK_WYSTAPIENIA from SKUTKI where FK_PST_SKT = :PST order by ID"),
        QStringLiteral("SKUTEK_WYSTAPIENIA"), proceedingId);

    // The list of the page shows the same rows in the same order.
    ReportRows::Rows rows(QStringLiteral("select NUMER, PRAWDOPODOBIENSTWO, SKUTEK from V_ORZ_JDM "
                                         "where ID_PST = :PST and RODZAJ_RYZYKA = :RODZAJ"),
                          {{QStringLiteral("PST"), proceedingId}, {QStringLiteral("RODZAJ"), riskType}});
    QList<Risk> risks;
    // A risk with NULL points is kept, not dropped as a scale row would be, so that Build can list
    // it in unplaced.
    for (int i = 0; i < rows.count(); ++i)
        risks.append({rows.at(i, QStringLiteral("NUMER")), points(rows.value(i, QStringLiteral("PRAWDOPODOBIENSTWO"))),
                      points(rows.value(i, QStringLiteral("SKUTEK")))});
    return Build(probability, impact, risks);
}

// The comparison is exact, including case. An empty result makes Draw leave out the kind heading.
QString KindHeading(const QString& riskType)
{
    if (riskType == QLatin1String("Strategiczne"))
        return QStringLiteral("Ryzyka strategiczne");
    if (riskType == QLatin1String("Operacyjne"))
        return QStringLiteral("Ryzyka operacyjne");
    return {};
}

Sheet LoadSheet(int proceedingId, const QString& riskType)
{
    Sheet s;
    s.kind = KindHeading(riskType);
    s.unitName = UnitName::Of(proceedingId);
    // When the proceeding has several questionnaires of this type, the one with the lowest ID
    // supplies the signatures.
    ReportRows::Rows kws(QStringLiteral("select first 1 SPORZADZIL, ZATWIERDZIL, DATA_DODANIA from KWESTIONARIUSZE "
                                        "where FK_PST_KWS = :PST and TYP_KWS = 2 order by ID"),
                         {{QStringLiteral("PST"), proceedingId}});
    s.preparedBy = kws.at(0, QStringLiteral("SPORZADZIL"));
    s.approvedBy = kws.at(0, QStringLiteral("ZATWIERDZIL"));
    s.date = kws.at(0, QStringLiteral("DATA_DODANIA"));
    return s;
}

Report::Section Draw(const Model& model, const Sheet& sheet)
{
    Report::Builder b(QStringLiteral("Mapa ryzyka"), QPageLayout::Landscape);
    // A grid row is a table of its own, so that a row that would run over
    // the foot of a page starts the next one instead.
    b.setKeepTablesWhole(true);
    b.title(QStringLiteral("Mapa ryzyka"));
    if (!sheet.kind.isEmpty())
        b.heading(sheet.kind);
    // A blank heading holds the line open above the "(Nazwa jednostki)" caption when the unit has
    // no name.
    b.heading(sheet.unitName.isEmpty() ? QStringLiteral(" ") : sheet.unitName);
    b.rawHtml(QStringLiteral("<p align=\"center\"><span style=\"font-size:7pt\">%1</span></p>")
                  .arg(Report::Escape(QStringLiteral("(Nazwa jednostki)"))));
    b.space();
    b.rawHtml(paragraph(QStringLiteral("Skutek Y"), QStringLiteral("font-weight:bold;")));

    const int columns = model.columnCount();
    // Since each row is a separate table, equal explicit widths are what line the columns up. Five
    // probability levels make 6 columns of 16.67 percent; the label column keeps the divisor at 1
    // or more.
    const QString width = QString::number(100.0 / columns, 'f', 2);
    for (int r = 0; r < model.rows.size(); ++r) {
        // Each row after the first is drawn over the bottom border of the one
        // above, so that the rows read as one grid.
        QString h = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"7\" width=\"100%\" "
                                   "style=\"border-collapse:collapse; page-break-inside:avoid; "
                                   "margin-top:%1px; margin-bottom:0px\"><tr>")
                        .arg(r == 0 ? 0 : -kBorderOverlap);
        for (const Cell& cell : model.rows.at(r)) {
            const QColor colour = ColourOf(cell.level);
            // Label cells have level 0 and so get no bgcolor. The &nbsp; for an empty cell is
            // markup and must bypass Escape, while cell text has to go through it.
            h += QStringLiteral("<td width=\"%1%\" align=\"center\" valign=\"middle\" "
                                "style=\"border:1px solid black\"%2>%3</td>")
                     .arg(width,
                          colour.isValid() ? QStringLiteral(" bgcolor=\"%1\"").arg(colour.name()) : QString(),
                          cell.text.isEmpty() ? QStringLiteral("&nbsp;") : Report::Escape(cell.text));
        }
        h += QStringLiteral("</tr></table>");
        b.rawHtml(h);
    }

    b.rawHtml(paragraph(QStringLiteral("Prawdopodobieństwo X"), QStringLiteral("font-weight:bold;")));
    b.signatureBlock([&] {
        b.space();
        // What was not entered prints as lines to fill in by hand.
        const QString date = Report::OrBlank(sheet.date, true);
        // Both values go in through one arg call, so a "%2" inside a name is not taken for a
        // placeholder. The same date serves both signatures.
        b.rawHtml(paragraph(QStringLiteral("Sporządził: %1  dnia: %2").arg(Report::OrBlank(sheet.preparedBy), date)));
        b.rawHtml(paragraph(QStringLiteral("Zatwierdził: %1  dnia: %2").arg(Report::OrBlank(sheet.approvedBy), date)));
    });
    b.space();
    // The legend is fixed text, not derived from ColourOf or the model, so a change to the colour
    // limits has to be repeated here by hand.
    for (const char* line : {"Istotność  ryzyka IR obliczamy jako iloczyn prawdopodobieństwa P i skutku S:",
                             "IR= PxS",
                             "Dla wartości przyjętych w programie tj. skali 1 -5 przyjęte jest:",
                             "          -  ryzyko wysokie od wartości 15 do 25",
                             "           - ryzyko średnie od wartości 5 do 12",
                             "           - ryzyko niskie od wartości 1 do 4, "})
        b.rawHtml(paragraph(QString::fromUtf8(line)));
    return b.section();
}

} // namespace RiskMap
