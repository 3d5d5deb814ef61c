/*
 * Keeps the grid's own wording in a single array indexed by Text, filled with Polish strings the
 * first time anything asks for it. text reads an entry and setText replaces one, both through
 * table(), so a change is seen by the next read but not by strings already copied into a widget.
 * installPolishTexts writes the same list again over whatever setText has put there.
 */
#include "GridTexts.h"

#include <array>
#include <utility>

namespace Grid {

namespace {

using Entry = std::pair<Text, const char16_t*>;

// Applied in this order. The filter row's hint is set twice: the later,
// shorter hint is the one that stays.
const Entry kPolish[] = {
    {Text::CustomizationHint, u"Dostosuj widok"},
    {Text::CustomizationCaption, u"Dostosuj widok"},
    {Text::CustomizationColumnsPage, u"Kolumny nieaktywne"},
    {Text::FilterRowInfo, u"Wyszukiwarka"},
    {Text::GroupByBox, u"Panel grupowania"},
    {Text::NoDataInfo, u"Brak danych"},
    {Text::Yesterday, u"Wczoraj"},
    {Text::FilterCustomizeButton, u"Dostosuj..."},
    {Text::FilterIsEmpty, u"<Filtr jest pusty>"},
    {Text::FilterApplyButton, u"Zatwierdź"},
    {Text::FilterRowInfo, u"kliknij aby dodać filtr"},
    {Text::GroupRowCaption, u"%1: %2"},
    {Text::GroupRowCount, u"%1 (%2)"},

    {Text::FilterAnd, u"oraz"},
    {Text::FilterBlank, u"puste"},
    {Text::FilterBoxAll, u"(Wszystkie)"},
    {Text::FilterBoxBlanks, u"(Puste)"},
    {Text::FilterBoxCustom, u"(Własny...)"},
    {Text::FilterBoxNonBlanks, u"(Niepuste)"},
    {Text::FilterNot, u"różne od"},
    {Text::OpBeginsWith, u"zaczyna się od"},
    {Text::OpContains, u"zawiera"},
    {Text::OpDoesNotBeginWith, u"nie zaczyna się od"},
    {Text::OpDoesNotContain, u"nie zawiera"},
    {Text::OpDoesNotEndWith, u"nie kończy się na"},
    {Text::OpEndsWith, u"kończy się na"},
    {Text::OpEqual, u"jest równe"},
    {Text::OpGreater, u"jest większe niż"},
    {Text::OpGreaterEqual, u"jest większe lub równe"},
    {Text::OpIsNotNull, u"nie jest puste"},
    {Text::OpIsNull, u"jest puste"},
    {Text::OpLess, u"jest mniejsze niż"},
    {Text::OpLessEqual, u"jest mniejsze lub równe"},
    {Text::OpLike, u"pasuje do"},
    {Text::OpNotEqual, u"nie jest równe"},
    {Text::OpNotLike, u"nie pasuje do"},
    {Text::OpToday, u"dzisiaj"},
    {Text::FilterOr, u"LUB"},

    {Text::CustomFilterCaption, u"Własny filtr"},
    {Text::CustomFilterCondition, u"Pokaż wiersze, w których wartość:"},
    {Text::CustomFilterValue, u"Wartość:"},
    {Text::DialogOk, u"Zatwierdź"},
    {Text::DialogCancel, u"Anuluj"},

    {Text::SummarySum, u"Suma"},
    {Text::SummaryCount, u"Liczba"},
    {Text::SummaryAvg, u"Średnia"},
    {Text::SummaryMin, u"Min."},
    {Text::SummaryMax, u"Maks."},

    {Text::PivotNoData, u"<Brak danych>"},
    {Text::PivotGrandTotal, u"SUMA"},
    {Text::PivotGroupTotal, u"Podsuma: %s"},
    {Text::PivotQuarterFormat, u"%d kwartał"},
    {Text::PivotFilterFields, u"Pola filtrujące"},
    {Text::PivotFilterArea, u"Pola nieaktywne"},
    {Text::PivotFieldList, u"Dostosuj widok"},
    {Text::ExpandAll, u"Rozwiń wszystkie"},
    {Text::CollapseAll, u"Zwiń wszystkie"},
};

// The array lives in a function-local static, so it is built on first use, even when that happens
// before installPolishTexts runs. An id without a row in kPolish would read as a null string.
std::array<QString, size_t(Text::Count_)>& table()
{
    static std::array<QString, size_t(Text::Count_)> t = [] {
        std::array<QString, size_t(Text::Count_)> init;
        // Going through the list in order lets a later row overwrite an earlier one: FilterRowInfo
        // ends as "kliknij aby dodać filtr".
        for (const auto& [id, value] : kPolish)
            init[size_t(id)] = QString::fromUtf16(value);
        return init;
    }();
    return t;
}

} // namespace

// The id is used as an index without a check, so Count_, one past the last entry, must not be
// passed.
QString text(Text id) { return table()[size_t(id)]; }

void setText(Text id, const QString& value) { table()[size_t(id)] = value; }

void installPolishTexts()
{
    // Undoes earlier setText calls for the ids listed in kPolish.
    for (const auto& [id, value] : kPolish)
        setText(id, QString::fromUtf16(value));
}

} // namespace Grid
