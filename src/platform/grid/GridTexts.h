#pragma once
#include <QString>

// Every text that the grid draws or offers itself, in one table. The
// program installs the Polish set at start; the defaults are the same
// Polish texts, so a grid made before that (or in a test) reads the same.
namespace Grid {

enum class Text {
    CustomizationHint,
    CustomizationCaption,
    CustomizationColumnsPage,
    FilterRowInfo,
    GroupByBox,
    GroupRowCaption, // %1 the column's caption, %2 the group's value
    GroupRowCount,   // %1 the group's caption, %2 its number of rows
    ExpandAll,
    CollapseAll,
    NoDataInfo,
    Yesterday,
    FilterCustomizeButton,
    FilterIsEmpty,
    FilterApplyButton,

    FilterAnd,
    FilterBlank,
    FilterBoxAll,
    FilterBoxBlanks,
    FilterBoxCustom,
    FilterBoxNonBlanks,
    FilterNot,
    OpBeginsWith,
    OpContains,
    OpDoesNotBeginWith,
    OpDoesNotContain,
    OpDoesNotEndWith,
    OpEndsWith,
    OpEqual,
    OpGreater,
    OpGreaterEqual,
    OpIsNotNull,
    OpIsNull,
    OpLess,
    OpLessEqual,
    OpLike,
    OpNotEqual,
    OpNotLike,
    OpToday,
    FilterOr,

    CustomFilterCaption,
    CustomFilterCondition,
    CustomFilterValue,
    DialogOk,
    DialogCancel,

    SummarySum,
    SummaryCount,
    SummaryAvg,
    SummaryMin,
    SummaryMax,

    PivotNoData,
    PivotGrandTotal,
    PivotGroupTotal,
    PivotQuarterFormat,
    PivotFilterFields,
    PivotFilterArea,
    PivotFieldList,

    Count_
};

QString text(Text id);
void setText(Text id, const QString& value);
// Puts the Polish set in place, in its fixed order.
void installPolishTexts();

} // namespace Grid
