#pragma once
#include "grid/GridModel.h"

#include <QMap>
#include <QString>

// What a page on screen tells the print of its node, so that the paper
// lists what the page shows: the rows of its lists in the order and under
// the filters shown, and the choices made above them. A print still reads
// every row it prints from the database; from here it takes which rows and
// in which order. Without its page (the report over all pages) a print
// takes the page's defaults.
struct PagePrint {
    // The rows of the page's lists, by the list's place on the page: 0 for
    // its one list (on a page of tabs that print one at a time, the list of
    // the tab shown); the part of the plan (1-3) for the goal lists of one
    // part each; 0 and 1 for the two lists of the scales.
    QMap<int, Grid::ShownRows> Rows;
    // The goal set (0 basic, 1 extended) each goal list shows, by its part
    // (0 for one list of every part).
    QMap<int, int> GoalSets;
    // A survey summary: the version of the questions shown; -1 every one.
    int SurveyVersion = -1;
    // A cell questionnaire: its accepted level and its cell, as shown.
    QString AcceptedRisk;
    QString CellName;
    // The risk map: the risk type of the tab shown.
    QString MapRiskType;

    // Adds what another list of the page tells: its rows, its goal set and
    // the choices it shows (a list's version of the questions is the
    // page's: its rows are of that version alone).
    void add(const PagePrint& other)
    {
        for (auto it = other.Rows.cbegin(); it != other.Rows.cend(); ++it)
            Rows.insert(it.key(), it.value());
        for (auto it = other.GoalSets.cbegin(); it != other.GoalSets.cend(); ++it)
            GoalSets.insert(it.key(), it.value());
        if (other.SurveyVersion >= 0)
            SurveyVersion = other.SurveyVersion;
        if (!other.AcceptedRisk.isEmpty())
            AcceptedRisk = other.AcceptedRisk;
        if (!other.CellName.isEmpty())
            CellName = other.CellName;
        if (!other.MapRiskType.isEmpty())
            MapRiskType = other.MapRiskType;
    }

    // The rows of the list at that place; none when the page has no such list.
    const Grid::ShownRows* rows(int place = 0) const
    {
        const auto it = Rows.constFind(place);
        return it == Rows.cend() ? nullptr : &it.value();
    }
};
