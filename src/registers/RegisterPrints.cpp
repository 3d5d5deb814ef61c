/*
 * Describes the printed register forms as data, with title, heading lines, table query, columns
 * and closing lines, and leaves the layout to TablePrint. Each form has a function that turns the
 * caller's argument list into a Description; forms() links these functions to the form names.
 * RegisterRegisterPrints offers them for printing, and RegisterPrintSection builds the same
 * description as a section of a larger report. listed ties a table to the rows and order of its
 * page, while master reads the values for the field names written in braces. Arguments are taken
 * by position, so callers and describers must agree on the order.
 */
#include "RegisterPrints.h"

#include "PrintForms.h"
#include "QuestionnaireCell.h"
#include "ufmOrzJdnLst.h"
#include "ufmOrzLst.h"
#include "ufmOrzMapaLst.h"
#include "ufmPrcLst.h"
#include "ufmPrwLst.h"
#include "ufmRrsLst.h"
#include "RaportPrnShared.h"
#include "RiskMap.h"
#include "RiskReportFrames.h"
#include "UnitName.h"
#include "TablePrint.h"
#include "ufmOrzKmnLst.h"
#include "ufmRrsEdc.h"
#include "ufrRaportPrn.h"

#include <QRegularExpression>
#include <QVariantList>
#include <optional>

using TablePrint::Column;
using TablePrint::Description;
using TablePrint::Line;
using TablePrint::Query;

namespace {

constexpr Qt::Alignment Centre = Qt::AlignHCenter;

// These shorthands fix the kind of a line. Only heading also sets the alignment; a centred caption
// therefore has to be written out as a Line.
Line title(const QString& text) { return {text, Line::Title}; }
Line heading(const QString& text) { return {text, Line::Heading, Qt::AlignHCenter}; }
Line text(const QString& text) { return {text, Line::Text}; }
Line closing(const QString& text) { return {text, Line::Closing}; }
Line caption(const QString& text) { return {text, Line::Caption}; }
Line footnote(const QString& text) { return {text, Line::Footnote}; }

// A statement reading only the fields named (the views work out many
// more); from is the rest of it, "FROM ... WHERE ...".
QString select(QStringList fields, const QString& from)
{
    // A field may be asked for by a column and again by the sort order; it is selected once. The
    // result starts with the six letters of SELECT, which master counts on when it inserts text
    // behind them.
    fields.removeDuplicates();
    return QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) + u' ' + from;
}

// The first row of a view that fills the braces of a print's own lines
// (not those naming a page's filter, which the user typed): only the
// fields they name. first: FIRST 1, as the page reads it.
Query master(const QString& from, const TablePrint::Params& params, const QList<QList<Line>>& lines,
             bool first = false)
{
    // Made once and reused. It accepts letters, digits and underscores between braces, so other
    // text in braces is left alone.
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
    QStringList fields;
    for (const QList<Line>& part : lines)
        for (const Line& line : part)
            for (auto it = placeholder.globalMatch(line.text); it.hasNext();)
                fields << it.next().captured(1).toUpper();
    // Lines without braces need no values, and the empty query says so.
    if (fields.isEmpty())
        return {};
    // Position 6 is directly behind "SELECT", so the text becomes "SELECT FIRST 1 A, B FROM ...".
    // Without first an empty text is inserted and the statement stays as it was.
    return {select(fields, from).insert(6, first ? QStringLiteral(" FIRST 1") : QString()), params};
}

// A table of the rows its page's list shows, in the order shown; without
// the page every row, in the list's default order (the sort text its page
// sorts by at start). A filter of the page is named under the table. Only
// the fields printed are read, with the key and those of the order.
TablePrint::Table listed(const QString& from, const TablePrint::Params& params, const QList<Column>& columns,
                         const QVariantList& a, int place, const QString& defaultOrder)
{
    // value(place) gives an invalid variant when the caller passed fewer arguments. That is how a
    // print without its page is recognised.
    const std::optional<Grid::ShownRows> shown = RaportPrn::shownRowsIn(a.value(place));
    QStringList fields{QStringLiteral("ID")};
    // A column without a field, such as Ordinal, is filled while printing and must not reach the
    // SELECT.
    for (const Column& c : columns)
        if (!c.field.isEmpty())
            fields << c.field;
    // Fields of the sort order are read even when no column prints them, because the rows are
    // arranged after reading and need these values.
    for (const TxfmBaseLst::SortPiece& piece : TxfmBaseLst::ParseSortSpec(defaultOrder))
        fields << piece.field;
    TablePrint::Table t;
    t.rows = {select(fields, from), params};
    t.columns = columns;
    // Runs later, once the rows are read, so it holds its own copies of the shown rows and of the
    // order. The pointer it passes on refers to its own copy and not to the local variable here.
    t.arrange = [shown, defaultOrder](const Db::Query& q) {
        return RaportPrn::arrange(q, {shown ? &*shown : nullptr, defaultOrder});
    };
    return t;
}

// The closing lines, after the line naming the filter its page's list had.
QList<Line> afterFilter(const QVariantList& a, int place, QList<Line> closing)
{
    // The note goes in front of the lines given, so it stands directly under the table. With no
    // page, or a page without a filter, the lines come back unchanged.
    const std::optional<Grid::ShownRows> shown = RaportPrn::shownRowsIn(a.value(place));
    if (const QString note = RaportPrn::filterNote(shown ? &*shown : nullptr); !note.isEmpty())
        closing.prepend(text(note));
    return closing;
}

// A questionnaire's fields that its print's lines name.
Query questionnaire(const QVariant& id, const Description& d)
{
    // Looks for braces in the heading and closing lines of the description, so both have to be set
    // before the call.
    return master(QStringLiteral("FROM V_KWR_PRC WHERE ID = :ID"), {{QStringLiteral("ID"), id.toInt()}},
                  {d.heading, d.closing});
}

// Relative widths, about millimetres of the landscape page at 7 pt: the
// longest word of each caption keeps to one line.
const Column Describe{QStringLiteral("Opis ryzyka"), QStringLiteral("OPIS"), 30};
const Column Goals{QStringLiteral("Cele, z którymi wiąże się ryzyko"), QStringLiteral("CELE"), 24};
const Column Controls{QStringLiteral("Istniejące\nmechanizmy\nkontrolne"), QStringLiteral("MECHANIZMY_KONTROLNE"), 20};
const Column Proposed{QStringLiteral("Proponowane\ndziałania"), QStringLiteral("PROPONOWANE_DZIALANIA"), 21};
// The empty braces skip the band, so that the alignment behind it can be given.
const Column Deadline{QStringLiteral("Termin\nwykonania"), QStringLiteral("TERMIN_WYKONANIA"), 18, {}, Centre};
const Column Kind{QStringLiteral("Rodzaj ryzyka"), QStringLiteral("RODZAJ_RYZYKA"), 20};
const Column Category{QStringLiteral("Kategoria ryzyka"), QStringLiteral("KATEGORIA_RYZYKA"), 19};
const Column Cell{QStringLiteral("Komórka organizacyjna"), QStringLiteral("KOMORKA_ORGANIZACYJNA"), 24};
const Column Responsible{QStringLiteral("Osoba odpowiedzialna"), QStringLiteral("OSOBA_ODPOWIEDZIALNA"), 25};
const Column Remarks{QStringLiteral("Uwagi"), QStringLiteral("UWAGI"), 20};
const Column IdNumber{QStringLiteral("Nr identyfikacyjny ryzyka"), QStringLiteral("NUMER"), 26, {}, Centre};
// The lines' running number 1..n, in the order they print.
const Column Ordinal{QStringLiteral("L.p."), {}, 8, {}, Centre};
const Column Accepted{QStringLiteral("Przyjęty akceptowalny poziom ryzyka"), QStringLiteral("AKCEPTOWANE_RYZYKO"), 22, {}, Centre};
const Column Further{QStringLiteral("Planowane dalsze działania"), QStringLiteral("PLANOWANE_DZIALANIA"), 20};
const Column Level{QStringLiteral("Poziom ryzyka"), QStringLiteral("POZIOM_RYZYKA"), 13, {}, Centre};

// Makes a centred column for point values. Columns that pass the same band share a caption above
// their own, as in the unit questionnaire.
Column points(const QString& caption, const QString& field, int width, const QString& band = {})
{
    return {caption, field, width, band, Centre};
}

// Works on a copy, so the shared column keeps its width for the other forms. It can widen as well:
// Describe goes from 30 to 50 in the work-position questionnaire and to 100 in the map.
Column narrowed(Column c, int width)
{
    c.width = width;
    return c;
}

// Structure (kind 2): (proceeding[, rows shown]).
Description structure(const QVariantList& a)
{
    Description d;
    d.title = QStringLiteral("Struktura organizacyjna jednostki");
    d.orientation = QPageLayout::Portrait;
    d.heading = {title(d.title)};
    // The widths only need to be in proportion to one another. Here they add up to 29, so each
    // symbol column takes 3 of 29 parts, about a tenth of the table.
    d.tables = {listed(QStringLiteral("FROM V_PRC WHERE FK_PST_PRC = :ID_PST"),
                       {{QStringLiteral("ID_PST"), a.value(0).toInt()}},
                       {{QStringLiteral("Komórka organizacyjna"), QStringLiteral("KOMORKA_ORGANIZACYJNA"), 6},
                        {QStringLiteral("Symbol"), QStringLiteral("SYMBOL_KO"), 3},
                        {QStringLiteral("Typ komórki organizacyjnej/stanowiska pracy"),
                         QStringLiteral("KOMORKA_STATUS_TXT"), 5},
                        {QStringLiteral("Stanowisko pracy"), QStringLiteral("STANOWISKO_PRACY"), 6},
                        {QStringLiteral("Symbol"), QStringLiteral("SYMBOL_SP"), 3},
                        {QStringLiteral("Imię i nazwisko pracownika"), QStringLiteral("IMIE_NAZWISKO"), 6}},
                       a, 1, TfmPrcLst::RowOrder)};
    d.closing = afterFilter(a, 1, {});
    return d;
}

// Scales (kind 14): (proceeding[, rows shown of the probability list, of
// the effect list]).
Description scales(const QVariantList& a)
{
    const TablePrint::Params p{{QStringLiteral("ID_PST"), a.value(0).toInt()}};
    int place = 1;
    // Both scales have the same layout and differ in table and column names. Names cannot be SQL
    // parameters and are written into the text from the constants below; the proceeding's id stays
    // a parameter.
    auto level = [&](const QString& heading, const QString& table, const QString& proceedingColumn,
                     const QString& nameColumn, const QString& nameCaption) {
        TablePrint::Table t =
            listed(QStringLiteral("FROM %1 WHERE %2 = :ID_PST").arg(table, proceedingColumn), p,
                   {{nameCaption, nameColumn, 8},
                    {QStringLiteral("Skala/ punkty"), QStringLiteral("PUNKTY"), 2, {}, Centre},
                    {QStringLiteral("Opis"), QStringLiteral("OPIS"), 12}},
                   a, place++, TScaleLst::RowOrder);
        t.heading = heading;
        return t;
    };
    Description d;
    d.title = QStringLiteral("Szablon punktowej oceny ryzyka");
    d.heading = {title(d.title)};
    // Elements in braces are evaluated from left to right, so the first call takes place 1 for the
    // probability list and the second takes place 2 for the effect list. The arguments of an
    // ordinary function call would not guarantee this order.
    d.tables = {level(QStringLiteral("Prawdopodobieństwo"), QStringLiteral("PRAWDOPODOBIENSTWO"),
                      QStringLiteral("FK_PST_PRW"), QStringLiteral("PRAWDOPODOBIENSTWO_WYSTAPIENIA"),
                      QStringLiteral("Prawdopodobieństwo wystąpienia danego  ryzyka")),
                level(QStringLiteral("Skutek"), QStringLiteral("SKUTKI"), QStringLiteral("FK_PST_SKT"),
                      QStringLiteral("SKUTEK_WYSTAPIENIA"), QStringLiteral("Skutek wystąpienia danego ryzyka"))};
    // Each filter under its own table would need a line between the tables.
    for (int list = 1; list <= 2; ++list)
        d.closing = afterFilter(a, list, d.closing);
    return d;
}

// Work-position questionnaire (kind 16): (questionnaire[, rows shown]).
Description positionQuestionnaire(const QVariantList& a)
{
    Description d;
    d.title = QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie operacyjnym");
    d.heading = {title(d.title), text(QStringLiteral("Stanowisko pracy / pracownik: {IMIE_NAZWISKO}")),
                 text(QStringLiteral("Komórka organizacyjna: {KOMORKA_ORGANIZACYJNA}"))};
    // "Lp." prints the stored NUMER here and not a running count, so the numbers stay the same
    // when the page shows only some of the rows.
    d.tables = {listed(QStringLiteral("FROM V_ORZ WHERE FK_KWS_ORZ = :ID"),
                       {{QStringLiteral("ID"), a.value(0).toInt()}},
                       {{QStringLiteral("Lp."), QStringLiteral("NUMER"), 8, {}, Centre},
                        narrowed(Describe, 50),
                        points(QStringLiteral("Prawdopodobieństwo\nSkala 1 -5"), QStringLiteral("PRAWDOPODOBIENSTWO"), 31),
                        points(QStringLiteral("Skutek\nSkala 1 -5"), QStringLiteral("SKUTEK"), 15), Level,
                        narrowed(Controls, 25), narrowed(Proposed, 25), narrowed(Remarks, 25)},
                       a, 1, TfmOrzLst::RowOrder)};
    d.closing = {closing(QStringLiteral("Przyjęty akceptowalny poziom ryzyka: {AKCEPTOWANE_RYZYKO}")),
                 closing(QStringLiteral("Sporządzono  dnia: {DATA_DODANIA}")),
                 closing(QStringLiteral("Sporządził: {SPORZADZIL}"))};
    // The closing lines are set before this call, so their field names are read too, and the
    // filter note is added only after it. A filter typed by the user may contain braces, and these
    // must not end up as field names in the SELECT.
    d.master = questionnaire(a.value(0), d);
    d.closing = afterFilter(a, 1, d.closing);
    return d;
}

// Cell questionnaire (kind 18): (questionnaire, proceeding as text, accepted
// level shown on the page (unused), cell shown on the page (unused: the
// cell is the questionnaire's stored one, which the page shows)[, rows shown]).
Description cellQuestionnaire(const QVariantList& a)
{
    // The shown rows are at place 4, because the proceeding and the two unused values still take
    // up places 1 to 3. The questionnaire ids are looked up while the form is being described, so
    // this function needs the database itself; they are written into the condition, which is why
    // the table's query has no parameters.
    Description d;
    d.title = QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie projektu / procesu / programu");
    d.tableFontPt = 7;
    d.heading = {title(d.title), text(QStringLiteral("Komórka organizacyjna: {KOMORKA_ORGANIZACYJNA}"))};
    // The rows of its page: its own risks and those of the work positions
    // of its cell, in the page's order. The questionnaires are found first:
    // a condition with OR reads the whole view for every cell, which the
    // report over all pages repeats per cell.
    d.tables = {listed(QStringLiteral("FROM V_ORZ_KMN WHERE") +
                           QuestionnaireCell::IdCondition(QStringLiteral("ID_KWS"),
                                                          QuestionnaireCell::RiskQuestionnaires(a.value(0).toInt())),
                       {},
                       {IdNumber, Describe,
                        points(QStringLiteral("Prawdopodobieństwo\nSkala 1 -5"), QStringLiteral("PRAWDOPODOBIENSTWO"), 31),
                        points(QStringLiteral("Skutek\nSkala 1 -5"), QStringLiteral("SKUTEK"), 13),
                        points(QStringLiteral("Poziom ryzyka"), QStringLiteral("RYZYKO"), 13), Controls, Proposed,
                        Deadline, Kind, Category, Remarks},
                       a, 4, TfmOrzKmnLst::RowOrder)};
    d.closing = {closing(QStringLiteral("Przyjęty akceptowalny poziom ryzyka: {AKCEPTOWANE_RYZYKO}")),
                 closing(QStringLiteral("Sporządzono  dnia: {DATA_DODANIA}")),
                 closing(QStringLiteral("Sporządził: {SPORZADZIL}")),
                 closing(QStringLiteral("Zatwierdził: {ZATWIERDZIL}"))};
    // As in the work-position questionnaire, the fields are collected before the filter note joins
    // the closing lines.
    d.master = questionnaire(a.value(0), d);
    d.closing = afterFilter(a, 4, d.closing);
    return d;
}

// Unit questionnaire (kind 19): (proceeding, questionnaire[, rows shown]).
Description unitQuestionnaire(const QVariantList& a)
{
    // This text stands over both the probability and the effect column. It is kept in one variable
    // because the two must carry the same band.
    const QString band = QStringLiteral("Miara ryzyka\nSkala 1-5");
    Description d;
    d.title = QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie wyższego kierownictwa /strategicznym");
    d.tableFontPt = 7;
    d.heading = {title(d.title), text(QStringLiteral("Rejestr ryzyk jednostki: {NAZWA_JEDNOSTKI}"))};
    // The rows are selected by the proceeding, the first argument, while the lines in braces are
    // filled from the questionnaire, the second. The fourteen columns add up to 283; with their
    // usual widths they would need 305, more than the 297 mm of a landscape A4 page.
    d.tables = {listed(QStringLiteral("FROM V_ORZ_JDM WHERE ID_PST = :ID_PST"),
                       {{QStringLiteral("ID_PST"), a.value(0).toInt()}},
                       {Level, narrowed(IdNumber, 24), narrowed(Describe, 22), narrowed(Goals, 19),
                        points(QStringLiteral("Prawdopodobieństwo"), QStringLiteral("PRAWDOPODOBIENSTWO"), 32, band),
                        points(QStringLiteral("Skutek"), QStringLiteral("SKUTEK"), 13, band), Controls,
                        narrowed(Proposed, 22), Cell, Deadline, Responsible, narrowed(Kind, 19), narrowed(Category, 18),
                        narrowed(Remarks, 14)},
                       a, 2, TfmOrzJdnLst::RowOrder)};
    d.closing = {closing(QStringLiteral("Przyjęty akceptowalny poziom ryzyka operacyjnego: {AKCEPTOWANE_RYZYKO}")),
                 closing(QStringLiteral("Przyjęty akceptowalny poziom ryzyka strategicznego: {AKCEPTOWANE_RYZYKO_STR}")),
                 closing(QStringLiteral("Sporządzono  dnia: {DATA_DODANIA}")),
                 closing(QStringLiteral("Sporządził: {SPORZADZIL}")),
                 closing(QStringLiteral("Zatwierdził: {ZATWIERDZIL}")), caption(QStringLiteral("(kierownik jednostki)"))};
    // The questionnaire's id is at place 1 here, not at place 0 as in the other two
    // questionnaires.
    d.master = questionnaire(a.value(1), d);
    d.closing = afterFilter(a, 2, d.closing);
    return d;
}

// Strategic or operational register (kinds 22, 23): (proceeding, register[,
// rows shown]).
Description riskRegister(const QVariantList& a, const QString& kindText)
{
    // kindText selects both the title and the risks; a text other than "Strategiczne" gets the
    // operational title. RiskCondition is put between WHERE and AND with no blanks added, so it
    // has to bring its own. The parameter RODZAJ_RYZYKA is passed for that condition, as the rest
    // of the statement names only ID_PST.
    Description d;
    d.title = kindText == QLatin1String("Strategiczne") ? QStringLiteral("Rejestr Ryzyka strategiczne")
                                                         : QStringLiteral("Rejestr Ryzyka operacyjne");
    d.heading = {heading(QStringLiteral("{NAZWA_JEDNOSTKI}")), {QStringLiteral("(Nazwa jednostki)"), Line::Caption, Centre},
                 title(d.title)};
    // The same risks as the register's page, in its order.
    d.tables = {listed(QStringLiteral("FROM V_ORZ_JDM WHERE") + TfmRrsEdc::RiskCondition(kindText) +
                           QStringLiteral("AND ID_PST = :ID_PST"),
                       {{QStringLiteral("RODZAJ_RYZYKA"), kindText}, {QStringLiteral("ID_PST"), a.value(0).toInt()}},
                       {Category,
                        {QStringLiteral("Opis Ryzyka"), QStringLiteral("OPIS"), 30},
                        Goals,
                        {QStringLiteral("Podjęte działania"), QStringLiteral("MECHANIZMY_KONTROLNE"), 20},
                        {QStringLiteral("Komórka\norganizacyjna"), QStringLiteral("KOMORKA_ORGANIZACYJNA"), 24},
                        Responsible, Deadline,
                        {QStringLiteral("Termin przeprowadzenia\nWeryfikacji*"),
                         QStringLiteral("TERMIN_WYKONANIA_WERYFIKACJI"), 26, {}, Centre}},
                       a, 2, TfmRrsLst::RowOrder)};
    d.closing = {footnote(QStringLiteral("*określony w zależności od przyjętej w jednostce procedury zarządzania "
                                         "ryzykiem, może być miesięczny, kwartalny lub tylko roczny.")),
                 closing(QStringLiteral("Sporządzono dnia : {DATA_DODANIA}")),
                 closing(QStringLiteral("Sporządził: {SPORZADZIL}")),
                 closing(QStringLiteral("Zatwierdził: {ZATWIERDZIL}"))};
    // Only the first matching row is read, by the register's id from the second argument. The
    // filter note is again added afterwards.
    d.master = master(QStringLiteral("FROM V_RRZ_UZT WHERE ID = :ID"), {{QStringLiteral("ID"), a.value(1).toInt()}},
                      {d.heading, d.closing}, true);
    d.closing = afterFilter(a, 2, d.closing);
    return d;
}

// The risk-action reports (kinds 26, 28, 29): (proceeding, report[, rows
// shown]). Their lines as their pages list them, numbered alike.
// pageNumbers: the page shows its lines' "Lp." (counted in the lines'
// default order), which the print's "L.p." repeats.
Description actionReport(const QVariantList& a, const QString& view, const QString& name, const QString& headline,
                         const QList<Column>& columns, bool footnoted, bool pageNumbers = false)
{
    // Builds the common frame of the three action reports; the callers supply the view, the
    // wording and the columns. name becomes the document's title and is plain text, while headline
    // is printed and may hold fields in braces.
    Description d;
    d.title = name;
    d.tableFontPt = 7;
    d.heading = {heading(headline), heading(QStringLiteral("za okres od {OD_DNIA} do {DO_DNIA}"))};
    // Lines are chosen by proceeding and report together. ReportLinesOrder is a list, and listed
    // expects a sort text, hence the join with commas; the list itself is used again for the
    // numbering below.
    d.tables = {listed(QStringLiteral("FROM ") + view + QStringLiteral(" R WHERE R.ID_PST = :ID_PST AND R.ID_RRL = :ID_RRL"),
                       {{QStringLiteral("ID_PST"), a.value(0).toInt()}, {QStringLiteral("ID_RRL"), a.value(1).toInt()}},
                       columns, a, 2, ReportLinesOrder().join(QStringLiteral(", ")))};
    // Without this setting the "L.p." column simply counts the printed lines from 1. With it the
    // numbers follow the order given here, whatever order the page was sorted in.
    if (pageNumbers)
        d.tables[0].pageNumbering = ReportLinesOrder();
    // The filter note comes first and the other closing lines are appended, which keeps the note
    // next to the table.
    d.closing = afterFilter(a, 2, {});
    if (footnoted)
        d.closing << footnote(QStringLiteral("* Niepotrzebne skreślić"));
    d.closing << closing(QStringLiteral("Sporządzono  dnia: {DATA_DODANIA}"))
              << closing(QStringLiteral("Sporządził: {SPORZADZIL}"))
              << closing(QStringLiteral("Zatwierdził: {ZATWIERDZIL}")) << caption(QStringLiteral("(Kierownik jednostki)"));
    d.master = master(QStringLiteral("FROM V_RRL_UZT WHERE ID = :ID"), {{QStringLiteral("ID"), a.value(1).toInt()}},
                      {d.heading, d.closing});
    return d;
}

// Used by the periodic and the quarterly report. The annual report prints the same field under a
// shorter caption and so defines its own column.
const Column FurtherDeadline{QStringLiteral("Proponowany termin wykonania nie podjętych działań"),
                             QStringLiteral("TERMIN_WYKONANIA_NIE_REAL_DZIAL"), 20, {}, Centre};
// Reads the same field as Level. The caption "Pierwotny" sets it apart from the later levels
// printed beside it.
const Column Original{QStringLiteral("Pierwotny poziom ryzyka"), QStringLiteral("POZIOM_RYZYKA"), 17, {}, Centre};

// Reads the same view as the annual report but prints what was planned, what was done and why
// something was not done, instead of the risk levels. The footnote belongs to the asterisk in the
// headline, where the reader strikes out "miesięczny" or "kwartalny".
Description periodicReport(const QVariantList& a)
{
    return actionReport(
        a, QStringLiteral("V_RPT_OKR"), QStringLiteral("Raport z realizacji działań w ramach zarządzania ryzykiem"),
        QStringLiteral("Raport z realizacji działań w ramach zarządzania ryzykiem w {NAZWA_JEDNOSTKI} miesięczny / kwartalny * "),
        {Ordinal, IdNumber, Describe, Goals,
         {QStringLiteral("Planowane – proponowane działania"), QStringLiteral("PROPONOWANE_DZIALANIA"), 22}, Deadline,
         {QStringLiteral("Zrealizowane działania "), QStringLiteral("ZREALIZOWANE_DZIALANIA"), 22},
         {QStringLiteral("Przyczyny nie podjęcia planowanych działań "), QStringLiteral("PRZYCZYNY_NIE_PODJECIA_DZIALAN"), 22},
         Further, FurtherDeadline, Responsible, Remarks},
        true);
}

// Sets the original level beside those at the end of the previous and of the current quarter. It
// is the only one of the three that passes pageNumbers, so its "L.p." matches the numbers on its
// page.
Description quarterlyReport(const QVariantList& a)
{
    return actionReport(
        a, QStringLiteral("V_RPT_KWR"), QStringLiteral("Kwartalny raport z przeglądu ryzyk"),
        QStringLiteral("Kwartalny raport z przeglądu ryzyk w {NAZWA_JEDNOSTKI}"),
        {Ordinal, IdNumber, Describe, Kind, Original,
         {QStringLiteral("Poziom ryzyka na koniec poprzedniego kwartału"), QStringLiteral("POZIOM_RYZYKA_POP_KWR"), 22, {},
          Centre},
         {QStringLiteral("Poziom ryzyka na koniec obecnego kwartału"), QStringLiteral("POZIOM_RYZYKA_OBC_KWR"), 17, {},
          Centre},
         Accepted, Further, FurtherDeadline, Cell, Responsible, Remarks},
        true, true);
}

// Takes its lines from the view of the periodic report and compares the original level with the
// current one. The headline offers nothing to strike out, so the footnote is switched off.
Description annualReport(const QVariantList& a)
{
    return actionReport(
        a, QStringLiteral("V_RPT_OKR"), QStringLiteral("Roczny raport oceny ryzyka"),
        QStringLiteral("Roczny raport oceny ryzyka w  {NAZWA_JEDNOSTKI}"),
        {Ordinal, IdNumber, Describe, Goals, Kind, Original,
         {QStringLiteral("Obecny poziom ryzyka"), QStringLiteral("POZIOM_RYZYKA_OBC_KWR"), 17, {}, Centre}, Accepted, Cell,
         Further,
         {QStringLiteral("Proponowany termin wykonania"), QStringLiteral("TERMIN_WYKONANIA_NIE_REAL_DZIAL"), 20, {}, Centre},
         Responsible, Remarks},
        false);
}

// The risk map as a table (kind 30): (proceeding, risk type[, rows shown]).
Description mapTable(const QVariantList& a)
{
    // In the report over all pages both maps print: each says which it is
    // and names the unit as the page does.
    const QString kind = RiskMap::KindHeading(a.value(1).toString());
    Description d;
    // An unrecognised risk type gives an empty kind, and the title is then just "Mapa ryzyka".
    // Otherwise the kind follows the dash in lower case.
    d.title = kind.isEmpty() ? QStringLiteral("Mapa ryzyka") : QStringLiteral("Mapa ryzyka – ") + kind.toLower();
    // The unit's name is already known here, but lines in braces are filled from a query.
    // RDB$DATABASE is Firebird's system table with exactly one row, so this statement returns the
    // name once. The CAST is needed because the server cannot tell the type of a bare parameter in
    // a select list; it leaves room for 500 characters.
    d.master = {QStringLiteral("SELECT CAST(:N AS VARCHAR(500)) AS NAZWA_JEDNOSTKI FROM RDB$DATABASE"),
                {{QStringLiteral("N"), UnitName::Of(a.value(0))}}};
    d.heading = {title(QStringLiteral("Mapa ryzyka"))};
    if (!kind.isEmpty())
        d.heading << heading(kind);
    d.heading << heading(QStringLiteral("{NAZWA_JEDNOSTKI}")) << Line{QStringLiteral("(Nazwa jednostki)"), Line::Caption, Centre};
    // The rows are selected by the risk type exactly as it was passed, not by the heading made
    // from it.
    d.tables = {listed(QStringLiteral("FROM V_ORZ_JDM WHERE ID_PST = :ID_PST AND RODZAJ_RYZYKA = :RODZAJ_RYZYKA"),
                       {{QStringLiteral("ID_PST"), a.value(0).toInt()},
                        {QStringLiteral("RODZAJ_RYZYKA"), a.value(1).toString()}},
                       {IdNumber, narrowed(Describe, 100), Level,
                        points(QStringLiteral("Prawdopodobieństwo (p)"), QStringLiteral("PRAWDOPODOBIENSTWO"), 31),
                        points(QStringLiteral("Skutek (s)"), QStringLiteral("SKUTEK"), 20),
                        points(QStringLiteral("Istotność ryzyka"), QStringLiteral("ISTOTNOSC_RYZYKA"), 20)},
                       a, 2, TfmOrzMapaLst::RowOrder)};
    d.closing = afterFilter(a, 2, {});
    return d;
}

using Describer = Description (*)(const QVariantList&);

// Built on the first call and then shared by registration and lookup, so both know the same forms.
// The entries are plain function pointers. A lambda converts to one only when it captures nothing,
// which is why the two register entries write their kind inside the body.
const QList<QPair<const char*, Describer>>& forms()
{
    static const QList<QPair<const char*, Describer>> all{
        {"TfrPrcPrn", structure},
        {"TfrPrwPrn", scales},
        {"TfrKwrPrn", positionQuestionnaire},
        {"TfrKwrKmnPrn", cellQuestionnaire},
        {"TfrKwrJdnPrn", unitQuestionnaire},
        {"TfrRrzPrn", [](const QVariantList& a) { return riskRegister(a, QStringLiteral("Strategiczne")); }},
        {"TfrRrzOprPrn", [](const QVariantList& a) { return riskRegister(a, QStringLiteral("Operacyjne")); }},
        {"TfrRpoOkrPrn", periodicReport},
        {"TfrRpoKwrPrn", quarterlyReport},
        {"TfrRpoRokPrn", annualReport},
        {"TfrMapaTabelaPrn", mapTable},
    };
    return all;
}

// The pages of the basic data in the combined report (kinds 1 and 3).
using RaportPrn::Proceeding;
using RaportPrn::Rows;
using Report::Builder;

// Goes from the proceeding to its user through FK_UZT_PST. When the proceeding is not found, the
// query asks for user 0 instead of reading a field from a missing row.
Report::Section userPage(int p)
{
    Proceeding pst(p);
    Rows u(QStringLiteral("SELECT * FROM UZYTKOWNICY WHERE ID = :ID"),
           {{QStringLiteral("ID"), pst.post.count() ? pst[QStringLiteral("FK_UZT_PST")].toInt() : 0}});
    Builder b(QStringLiteral("Profil użytkownika"));
    b.title(QStringLiteral("Profil użytkownika:"));
    b.space();
    b.field(QStringLiteral("Imię:"), u.at(0, QStringLiteral("IMIE")));
    b.field(QStringLiteral("Nazwisko:"), u.at(0, QStringLiteral("NAZWISKO")));
    b.field(QStringLiteral("Stanowisko:"), u.at(0, QStringLiteral("STANOWISKO")));
    b.field(QStringLiteral("Komórka organizacyjna:"), u.at(0, QStringLiteral("KOMORKA")));
    b.field(QStringLiteral("Nazwa jednostki:"), u.at(0, QStringLiteral("NAZWA_JEDNOSTKI")));
    return b.section();
}

// Adds only the title and the proceeding's name; the fields come from the shared proceedingFields.
Report::Section proceedingPage(int p)
{
    Proceeding pst(p);
    Builder b(QStringLiteral("Postępowanie"));
    b.title(QStringLiteral("Postępowanie"));
    b.heading(pst[QStringLiteral("NAZWA_POSTEPOWANIA")]);
    b.space();
    RaportPrn::proceedingFields(b, pst, true);
    return b.section();
}

} // namespace

// Makes the forms known to PrintForms and the two basic-data pages to the combined report. Nothing
// is read from the database here: a description is made anew at each print, from the arguments of
// that print.
void RegisterRegisterPrints()
{
    for (const auto& [name, describe] : forms())
        PrintForms::Register(QString::fromLatin1(name), [describe](const QVariantList& args, Report::PreparedReport* sink) {
            TablePrint::Print(describe(args), sink);
        });
    TfrRaportPrn::RegisterPage(1, [](const RaportPrnRequest& r) { return std::optional(userPage(r.proceedingId)); });
    TfrRaportPrn::RegisterPage(3, [](const RaportPrnRequest& r) { return std::optional(proceedingPage(r.proceedingId)); });
}

// Finds the form by its exact name, upper and lower case included, and builds a section from the
// same description that printing uses, so both show the same content. A name not in the list gives
// nullopt and reads nothing.
std::optional<Report::Section> RegisterPrintSection(const QString& name, const QVariantList& args)
{
    for (const auto& [form, describe] : forms())
        if (name == QLatin1String(form))
            return TablePrint::Build(describe(args));
    return std::nullopt;
}
