#include "SelfAssessmentPrints.h"

#include "OrderWording.h"
#include "PreparedReport.h"
#include "PrintBlanks.h"
#include "PrintForms.h"
#include "RaportPrnShared.h"
#include "ReportPreview.h"
#include "ReportRows.h"
#include "SurveyPage.h"
#include "SurveyWording.h"
#include "UnitName.h"

#include <QLocale>
#include <QRegularExpression>
#include <memory>
#include <optional>

using ReportRows::Rows;

namespace SelfAssessmentPrint {

QStringList AnswerMarks(const QVariant& answer)
{
    QStringList marks{QString(), QString(), QString()};
    if (answer.isNull() || !answer.isValid())
        return marks;
    bool ok = false;
    const int value = answer.toString().trimmed().toInt(&ok);
    if (!ok)
        return marks;
    // Columns "Tak", "Nie", "Trudno ocenić".
    const int column = value == 1 ? 0 : value == 2 ? 1 : value == 0 ? 2 : -1;
    if (column >= 0)
        marks[column] = QStringLiteral("x");
    return marks;
}

QString AnswerOrder(const QString& sort)
{
    static const QStringList columns{
        QStringLiteral("ID"),        QStringLiteral("FK_AWN_ANK"),     QStringLiteral("NUMER"),
        QStringLiteral("PYTANIE"),   QStringLiteral("ODPOWIEDZ"),      QStringLiteral("STATUS_ANKIETY"),
        QStringLiteral("UWAGI"),     QStringLiteral("VER"),            QStringLiteral("ILOSC_NIE_WIEM"),
        QStringLiteral("ILOSC_TAK"), QStringLiteral("ILOSC_NIE"),      QStringLiteral("UDZIAL_TAK"),
        QStringLiteral("UDZIAL_NIE"), QStringLiteral("UDZIAL_NIE_WIEM")};
    static const QRegularExpression item(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)( DESC)?$"));
    QStringList out;
    for (const QString& part : sort.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto m = item.match(part.trimmed());
        if (!m.hasMatch() || !columns.contains(m.captured(1).toUpper()))
            return QStringLiteral("NUMER");
        out << m.captured(1).toUpper() + m.captured(2);
    }
    return out.isEmpty() ? QStringLiteral("NUMER") : out.join(QLatin1Char(','));
}

// A survey of one person carries its own totals on each row: read once
// here, where the view counts them again for every question. A summary
// counts each question over the unit's surveys, as the view does.
QString AnswersSql(const QVariant& surveyType)
{
    const int type = surveyType.toInt();
    if (surveyType.isNull() || type == 0 || type == 3)
        return QStringLiteral("SELECT * FROM V_ANK_WYN WHERE FK_AWN_ANK = :ID");
    const auto share = [](const char* part) {
        return QStringLiteral("CAST(COALESCE(ROUND(100e0 * C.%1 / NULLIF(C.T + C.N + C.W, 0), 0), 0) AS BIGINT)")
            .arg(QLatin1String(part));
    };
    return QStringLiteral("SELECT A.ID, A.FK_AWN_ANK, A.NUMER, A.PYTANIE, A.ODPOWIEDZ, A.STATUS_ANKIETY, A.UWAGI, "
                          "A.VER, C.W AS ILOSC_NIE_WIEM, C.T AS ILOSC_TAK, C.N AS ILOSC_NIE, ") +
        share("T") + QStringLiteral(" AS UDZIAL_TAK, ") + share("N") + QStringLiteral(" AS UDZIAL_NIE, ") + share("W") +
        QStringLiteral(" AS UDZIAL_NIE_WIEM FROM ANKIETY_WYNIKI A CROSS JOIN ("
                       "SELECT CAST(COUNT(IIF(ODPOWIEDZ = 1, 1, NULL)) AS INTEGER) AS T, "
                       "CAST(COUNT(IIF(ODPOWIEDZ = 2, 1, NULL)) AS INTEGER) AS N, "
                       "CAST(COUNT(IIF(ODPOWIEDZ = 0, 1, NULL)) AS INTEGER) AS W "
                       "FROM ANKIETY_WYNIKI WHERE FK_AWN_ANK = :ID) C WHERE A.FK_AWN_ANK = :ID");
}

QList<int> SummaryVersions(int requested, const QMap<int, int>& answersByVersion, int reportVersion)
{
    if (requested == 0 || requested == 1)
        return {requested};
    QList<int> out;
    for (int version : {0, 1})
        if (answersByVersion.value(version) > 0)
            out << version;
    return out.isEmpty() ? QList<int>{reportVersion == 1 ? 1 : 0} : out;
}

QString SummaryLinesOrder() { return QStringLiteral("ID_RKN, ID_ANK, ID"); }

Grid::TotalRow SummaryTotals(bool unitKind5)
{
    using Grid::Total;
    const QStringList answers{QStringLiteral("TAK"), QStringLiteral("NIE"), QStringLiteral("NIE_WIEM")};
    Grid::TotalRow row{{QStringLiteral("KOR_KOD"), Total::caption(QStringLiteral("Łącznie:"))}};
    for (const QString& owner : {QStringLiteral("_KIEROWNIK"), QStringLiteral("_PRACOWNIK"), QString()})
        for (const QString& answer : answers)
            row.append({QStringLiteral("ILOSC_") + answer + owner, Total::sum(QStringLiteral("ILOSC_") + answer + owner, 0)});
    // The shares of the answers its lines count: a local government's lines
    // are the unit managers' surveys, printed without the other groups.
    const QString counted = unitKind5 ? QStringLiteral("_KIEROWNIK") : QString();
    QStringList whole;
    for (const QString& answer : answers)
        whole << QStringLiteral("ILOSC_") + answer + counted;
    for (const QString& answer : answers)
        row.append({QStringLiteral("UDZIAL_") + answer, Total::share(QStringLiteral("ILOSC_") + answer + counted, whole, 2)});
    return row;
}

QString SummaryLineCaption(bool unitKind5)
{
    return unitKind5 ? QStringLiteral("Jednostka organizacyjna") : QStringLiteral("Komórka organizacyjna");
}

QString VersionName(int version)
{
    return version == 1 ? QStringLiteral("wersja rozszerzona") : QStringLiteral("wersja podstawowa");
}

QString Share(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    bool ok = false;
    const double v = value.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        return value.toString().trimmed();
    return QLocale().toString(v, 'f', 2).remove(QLocale().groupSeparator());
}

} // namespace SelfAssessmentPrint

namespace {

using namespace SelfAssessmentPrint;
using Params = QList<QPair<QString, QVariant>>;

constexpr Qt::Alignment Centre = Qt::AlignHCenter;

Report::Column col(const QString& caption, int width, Qt::Alignment align = Qt::AlignLeft, const QString& band = {},
                   const QString& field = {})
{
    return {caption, width, align, band, field};
}

// The dispatcher's version argument; absent means every version.
int versionArg(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return -1;
    bool ok = false;
    const int version = v.toString().trimmed().toInt(&ok);
    return ok ? version : -1;
}

// ---------------------------------------------------------------- surveys

enum class Survey {
    Employee,         // TfrAnkPrn
    CellManager,      // TfrAkrPrn
    UnitManager,      // TfrAkr2Prn
    EmployeesSummary, // TfrAnk2Prn
    ManagersSummary,  // TfrAzk2Prn
};

bool isSummary(Survey s) { return s == Survey::EmployeesSummary || s == Survey::ManagersSummary; }

QString surveyTitle(Survey s)
{
    switch (s) {
    case Survey::Employee: return QStringLiteral("Ankieta samooceny – pracownik");
    case Survey::CellManager: return QStringLiteral("Ankieta samooceny – kierownik komórki organizacyjnej");
    case Survey::UnitManager: return QStringLiteral("Ankieta samooceny – kierownik jednostki organizacyjnej");
    case Survey::EmployeesSummary: return QStringLiteral("Zestawienie zbiorcze ankiet pracowników");
    case Survey::ManagersSummary: return QStringLiteral("Zestawienie zbiorcze ankiet kierowników");
    }
    return {};
}

// The unit a survey's header names, as its page shows it: the unit of the
// survey's proceeding, read now (a survey is created without a name and its
// answers are stored at the click, so the header is seldom saved); the unit
// manager's survey of a local government names the unit as typed.
QString surveyUnit(Survey s, const SurveyFacts& facts, const Rows& ank)
{
    if (s == Survey::UnitManager)
        return PrintBlanks::Or(ank.at(0, QStringLiteral("NAZWA")));
    return PrintBlanks::Or(facts.UnitName);
}

void surveyHeader(Report::Builder& b, Survey s, const Rows& ank, const QString& unit, int surveys)
{
    auto f = [&](const char* field) { return ank.at(0, QString::fromLatin1(field)); };
    const QString year = PrintBlanks::Year(ank.value(0, QStringLiteral("ROK")));
    switch (s) {
    case Survey::Employee: {
        b.heading(QStringLiteral("Ankieta samooceny kontroli zarządczej w ") + unit +
                  QStringLiteral(" przeprowadzonej za rok ") + year);
        // Where the unit's surveys are anonymous no employee is chosen: the
        // line then names no one and leaves no gap for a name.
        const QString who = f("IMIE_I_NAZWISKO");
        b.line(QStringLiteral("Wypełnił pracownik ") + (who.isEmpty() ? QString() : who + u' ') +
               QStringLiteral("komórki organizacyjnej ") + f("KOR_KOD") + QStringLiteral(" w dniu ") +
               f("DATA_WYPELNIENIA"));
        break;
    }
    case Survey::CellManager:
        b.heading(QStringLiteral("Ankieta samooceny kontroli zarządczej w ") + unit +
                  QStringLiteral(" przeprowadzonej za rok ") + year);
        b.line(QStringLiteral("Wypełnił kierownik komórki organizacyjnej ") + f("KOR_KOD") + QStringLiteral(" w dniu ") +
               f("DATA_WYPELNIENIA"));
        break;
    case Survey::UnitManager:
        b.heading(QStringLiteral("Ankieta samooceny kontroli zarządczej w ") + unit);
        b.line(QStringLiteral("Przeprowadzonej w dniu ") + f("DATA_WYPELNIENIA"));
        break;
    case Survey::EmployeesSummary:
    case Survey::ManagersSummary:
        if (s == Survey::EmployeesSummary)
            b.heading(QStringLiteral("Zestawienie zbiorcze komórka organizacyjna ") + f("KOR_KOD"));
        b.heading(QStringLiteral("Ankieta samooceny kontroli zarządczej w ") + unit);
        b.line(QStringLiteral("Przeprowadzonej w dniu ") + f("DATA_WYPELNIENIA"));
        b.line(QStringLiteral("Łączna liczba wypełnionych ankiet: ") + QString::number(surveys));
        break;
    }
}

void surveyClosing(Report::Builder& b, Survey s, const Rows& ank)
{
    if (s != Survey::UnitManager && s != Survey::ManagersSummary)
        return;
    // The unit manager's page edits SPOZADZIL: the employee it may name is
    // not who prepared it.
    // Names not entered print as lines to sign on.
    b.closing(QStringLiteral("Sporządził: ") + PrintBlanks::Or(ank.at(0, QStringLiteral("SPOZADZIL"))));
    b.closing(QStringLiteral("Zatwierdził: ") + PrintBlanks::Or(ank.at(0, QStringLiteral("ZATWIERDZIL"))));
}

// The rows of the answers that belong to the version (all for -1).
// The rows of a version (-1: all), in the order given.
QList<int> rowsOfVersion(const Rows& wyn, const std::vector<int>& order, int version)
{
    QList<int> out;
    for (int r : order)
        if (version < 0 || wyn.value(r, QStringLiteral("VER")).toInt() == version)
            out << r;
    return out;
}

Report::Table answerTable(Survey s, const Rows& wyn, const QList<int>& rows)
{
    const QString field = QStringLiteral("PYTANIE");
    if (isSummary(s)) {
        const QString band = QStringLiteral("Razem udział % odpowiedzi");
        Report::Table t({col(QStringLiteral("L.p."), 6, Centre), col(QStringLiteral("Pytanie"), 60),
                         col(QStringLiteral("Tak"), 9, Centre, band), col(QStringLiteral("Nie"), 9, Centre, band),
                         col(QStringLiteral("Trudno ocenić"), 12, Centre, band)});
        for (int r : rows)
            t.addRow({wyn.at(r, QStringLiteral("NUMER")), wyn.at(r, field), wyn.at(r, QStringLiteral("UDZIAL_TAK")),
                      wyn.at(r, QStringLiteral("UDZIAL_NIE")), wyn.at(r, QStringLiteral("UDZIAL_NIE_WIEM"))});
        return t;
    }
    const QString tak = QStringLiteral("TAK"), nie = QStringLiteral("NIE"), hard = QStringLiteral("NIE_WIEM");
    Report::Table t({col(QStringLiteral("L.p."), 6, Centre), col(QStringLiteral("Pytanie"), 45, Qt::AlignLeft, {}, field),
                     col(QStringLiteral("Tak"), 6, Centre, {}, tak), col(QStringLiteral("Nie"), 6, Centre, {}, nie),
                     col(QStringLiteral("Trudno ocenić"), 10, Centre, {}, hard), col(QStringLiteral("Komentarz"), 27)});
    for (int r : rows)
        t.addRow(QStringList{wyn.at(r, QStringLiteral("NUMER")), wyn.at(r, field)} +
                 AnswerMarks(wyn.value(r, QStringLiteral("ODPOWIEDZ"))) + QStringList{wyn.at(r, QStringLiteral("UWAGI"))});
    // The marks of the questions printed, as many as the page shows.
    t.addTotal(Grid::TotalRow{{field, Grid::Total::caption(QStringLiteral("Razem:"))},
                              {tak, Grid::Total::count(tak)},
                              {nie, Grid::Total::count(nie)},
                              {hard, Grid::Total::count(hard)}});
    return t;
}

// rowsArg: the questions as the survey's page lists them (Grid::ShownRows),
// else a sort text (AnswerOrder) put in order as a grid sorts.
QList<Report::Section> surveySections(Survey s, const QVariant& idArg, const QVariant& rowsArg, int version)
{
    const int id = idArg.toInt();
    const Rows ank(QStringLiteral("SELECT FIRST 1 * FROM V_ANK WHERE ID = :ID"), {{QStringLiteral("ID"), id}});
    const Rows wyn(AnswersSql(ank.value(0, QStringLiteral("TYP"))), {{QStringLiteral("ID"), id}});
    const std::optional<Grid::ShownRows> shown = RaportPrn::shownRowsIn(rowsArg);
    const std::vector<int> order = RaportPrn::arrange(
        wyn.q, {shown ? &*shown : nullptr, AnswerOrder(rowsArg.toString()) + QStringLiteral(",ID")});

    QList<int> versions{-1};
    bool named = false;
    // The unit manager's survey names its unit as typed and counts nothing.
    const SurveyFacts facts = s == Survey::UnitManager ? SurveyFacts{} : SurveyFacts::Read(id);
    if (isSummary(s)) {
        QMap<int, int> answers;
        for (int r = 0; r < wyn.count(); ++r)
            answers[wyn.value(r, QStringLiteral("VER")).toInt()] += wyn.value(r, QStringLiteral("ILOSC_TAK")).toInt() +
                wyn.value(r, QStringLiteral("ILOSC_NIE")).toInt() + wyn.value(r, QStringLiteral("ILOSC_NIE_WIEM")).toInt();
        versions = SummaryVersions(version, answers, version < 0 ? SurveyFacts::ReportVersion(facts.Report) : 0);
        named = version != 0 && version != 1;
    }
    const QString unit = surveyUnit(s, facts, ank);
    // Decided over every question of the survey, as its page decides it.
    QStringList questions;
    for (int r = 0; r < wyn.count(); ++r)
        questions << wyn.at(r, QStringLiteral("PYTANIE"));
    const QString conditionalNote = SurveyWording::NoteFor(questions);

    QList<Report::Section> out;
    for (int v : versions) {
        QString title = surveyTitle(s);
        if (named)
            title += QStringLiteral(" – ") + VersionName(v);
        Report::Builder b(title, QPageLayout::Portrait);
        // Counted as its page counts them.
        surveyHeader(b, s, ank, unit,
                     isSummary(s) ? SurveyFacts::CountFilled(facts.Report, s == Survey::EmployeesSummary ? 1 : 2, v) : 0);
        if (named)
            b.heading(VersionName(v));
        b.space();
        b.table(answerTable(s, wyn, rowsOfVersion(wyn, order, v)));
        if (const QString note = RaportPrn::filterNote(shown ? &*shown : nullptr); !note.isEmpty())
            b.line(note);
        if (!conditionalNote.isEmpty())
            b.line(conditionalNote);
        surveyClosing(b, s, ank);
        out << b.section();
    }
    return out;
}

// ------------------------------------------------------ summary statement

// rowsArg: the lines as the statement's page lists them (Grid::ShownRows of
// the lines' own keys); without it every line in the page's default order.
Report::Section summaryStatement(const QVariant& proceeding, bool unitKind5, const QVariant& rowsArg)
{
    const Rows zzb(QStringLiteral("SELECT FIRST 1 * FROM ZESTAWIENIE_ZBIORCZE WHERE FK_ZZB_PST = :P ORDER BY ID"),
                   {{QStringLiteral("P"), proceeding.toInt()}});
    auto f = [&](const char* field) { return zzb.at(0, QString::fromLatin1(field)); };

    Report::Builder b(QStringLiteral("Zestawienie zbiorcze z przeprowadzonej samooceny kontroli zarządczej"),
                      QPageLayout::Landscape);
    // The unit as the page shows it, read now: the row is created without a
    // name and the page stores it only when saved.
    b.title(QStringLiteral("Zestawienie zbiorcze z przeprowadzonej samooceny kontroli zarządczej w ") +
            PrintBlanks::Or(UnitName::Of(proceeding)) + QStringLiteral(" za rok ") +
            PrintBlanks::Year(zzb.value(0, QStringLiteral("ROK"))) + QStringLiteral(" "));

    const QStringList answers{QStringLiteral("Tak"), QStringLiteral("Nie"), QStringLiteral("Trudno ocenić")};
    const QStringList suffixes{QStringLiteral("TAK"), QStringLiteral("NIE"), QStringLiteral("NIE_WIEM")};
    QList<Report::Column> columns{col(QStringLiteral("L.p."), 5, Centre),
                                  col(SelfAssessmentPrint::SummaryLineCaption(unitKind5), 24, Qt::AlignLeft, {}, QStringLiteral("KOR_KOD"))};
    QStringList countFields;
    auto group = [&](const QString& band, const QString& owner) {
        for (int i = 0; i < 3; ++i) {
            countFields << QStringLiteral("ILOSC_") + suffixes.at(i) + owner;
            columns.append(col(answers.at(i), i == 2 ? 9 : 6, Centre, band, countFields.last()));
        }
    };
    group(QStringLiteral("Kierownik"), QStringLiteral("_KIEROWNIK"));
    if (!unitKind5) {
        group(QStringLiteral("Pracownik"), QStringLiteral("_PRACOWNIK"));
        group(QStringLiteral("Razem"), QString());
    }
    const QString shareBand = QStringLiteral("Razem udział % odpowiedzi");
    for (int i = 0; i < 3; ++i)
        columns.append(col(answers.at(i), i == 2 ? 9 : 7, Centre, shareBand, QStringLiteral("UDZIAL_") + suffixes.at(i)));
    columns.append(col(QStringLiteral("Komentarz"), 24));
    Report::Table t(columns);

    const std::optional<Grid::ShownRows> shown = RaportPrn::shownRowsIn(rowsArg);
    std::unique_ptr<RaportPrn::Listed> lines;
    if (zzb.count() > 0) {
        const QString view = unitKind5 ? QStringLiteral("V_ZZB2") : QStringLiteral("V_ZZB");
        lines = std::make_unique<RaportPrn::Listed>(QStringLiteral("SELECT * FROM ") + view +
                                                        QStringLiteral(" WHERE ID_PST = :P"),
                                                    Params{{QStringLiteral("P"), proceeding.toInt()}},
                                                    RaportPrn::RowChoice{shown ? &*shown : nullptr, SummaryLinesOrder()});
        for (int r = 0; r < lines->count(); ++r) {
            QStringList cells{QString::number(r + 1), lines->at(r, QStringLiteral("KOR_KOD"))};
            for (const QString& field : countFields)
                cells << lines->at(r, field);
            for (const QString& suffix : suffixes)
                cells << Share(lines->value(r, QStringLiteral("UDZIAL_") + suffix));
            cells << lines->at(r, QStringLiteral("UWAGI"));
            t.addRow(cells);
        }
    }
    // As the page's footer works it out over the lines it shows.
    t.addTotal(SummaryTotals(unitKind5));
    t.setFontPt(8);
    b.table(t);
    if (const QString note = RaportPrn::filterNote(shown ? &*shown : nullptr); !note.isEmpty()) {
        b.line(note);
        // The shares over the whole unit stay on the paper, said to be so.
        if (lines && lines->rows.count() > 0) {
            QStringList overall;
            for (int i = 0; i < 3; ++i)
                overall << QStringLiteral("„%1” %2%").arg(answers.at(i),
                                                          Share(lines->rows.value(0, QStringLiteral("OGOLNY_UDZIAL_") +
                                                                                          suffixes.at(i))));
            b.line(QStringLiteral("Udział odpowiedzi we wszystkich wierszach zestawienia (bez filtru): ") +
                   overall.join(QStringLiteral(", ")) + u'.');
        }
    }

    b.closing(QStringLiteral("Sporządzono na podstawie Ankiet samooceny kontroli zarządczej"));
    b.closing(QStringLiteral("Sporządził: ") + PrintBlanks::Or(f("SPORZADZIL")) + QStringLiteral(" dnia: ") +
              Report::OrBlank(f("DATA"), true));
    return b.section();
}

// ------------------------------------------------------------------ order

using BlankValue = std::function<QString(const OrderWording::Blank&)>;

QString paragraphHtml(const OrderWording::Paragraph& p, const BlankValue& valueOf)
{
    using OrderWording::Style;
    const QString text = Report::Escape(OrderWording::ParagraphText(p, valueOf));
    switch (p.style) {
    case Style::Title:
        return QStringLiteral("<p align=\"center\" style=\"margin-top:4px\"><b>%1</b></p>").arg(text);
    case Style::Caption:
        return QStringLiteral("<p align=\"center\" style=\"margin-top:0px\"><span style=\"font-size:7pt\">%1</span></p>")
            .arg(text);
    case Style::Heading:
        return QStringLiteral("<p class=\"heading\" align=\"center\" style=\"margin-top:10px\"><b>%1</b></p>").arg(text);
    case Style::Body:
        return QStringLiteral("<p align=\"justify\" style=\"margin-top:6px\">%1</p>").arg(text);
    case Style::Point:
        return QStringLiteral("<li align=\"justify\">%1</li>").arg(text);
    }
    return {};
}

Report::Section order(const QVariant& proceeding, bool unitKind5)
{
    const Rows pst(QStringLiteral("SELECT * FROM POSTEPOWANIA WHERE ID = :ID"), {{QStringLiteral("ID"), proceeding.toInt()}});
    // A blank not filled in prints as dots to fill in by hand, never as a
    // gap that runs its neighbours together ("od  do .").
    const BlankValue valueOf = [&](const OrderWording::Blank& blank) {
        const QString value = pst.at(0, blank.column).trimmed();
        return value.isEmpty() ? PrintBlanks::Dots(blank.width) : value;
    };
    const OrderWording::Order& wording = OrderWording::ForUnit(unitKind5);
    Report::Builder b(QStringLiteral("Zarządzenie w sprawie przeprowadzenia samooceny kontroli zarządczej"),
                      QPageLayout::Portrait);
    // An order is an act whose own wording names its issuer and the unit
    // (the clerk's blanks); a letterhead above its title is no part of it.
    b.withoutUnitLine(QStringLiteral("zarządzenie wymienia jednostkę we własnej treści"));
    // The points "1.", "2.", ... of a paragraph are a numbered list: the
    // number hangs left of the text's lines as the tab after it did on the
    // old form, in the preview, the HTML and the RTF alike.
    QString points;
    int firstNumber = 1;
    int nextNumber = 1;
    const auto flushPoints = [&] {
        if (!points.isEmpty())
            b.rawHtml(QStringLiteral("<ol class=\"points\" start=\"%1\" style=\"margin-top:0px; margin-bottom:0px\">")
                          .arg(firstNumber) +
                      points + QStringLiteral("</ol>"));
        points.clear();
    };
    bool first = true;
    for (const OrderWording::Paragraph& p : wording.paragraphs) {
        if (first && p.style == OrderWording::Style::Title) {
            b.title(OrderWording::ParagraphText(p, valueOf));
            first = false;
            continue;
        }
        if (p.style == OrderWording::Style::Point) {
            // A list numbers its items itself; a number out of turn starts
            // a list of its own.
            const int number = qMax(1, p.number.section(QLatin1Char('.'), 0, 0).toInt());
            if (number != nextNumber)
                flushPoints();
            if (points.isEmpty())
                firstNumber = number;
            points += paragraphHtml(p, valueOf);
            nextNumber = number + 1;
            continue;
        }
        flushPoints();
        // A "§" line stays on the page of its provisions.
        b.rawHtml(paragraphHtml(p, valueOf),
                  p.style == OrderWording::Style::Heading ? Report::Keep::WithNext : Report::Keep::None);
    }
    flushPoints();
    return b.section();
}

const QStringList& formNames()
{
    static const QStringList names{QStringLiteral("TfrSamoocenaPrn"), QStringLiteral("TfrSamoocenaPrn::PrintPP"),
                                   QStringLiteral("TfrAnkPrn"),       QStringLiteral("TfrAnk2Prn"),
                                   QStringLiteral("TfrAkrPrn"),       QStringLiteral("TfrAkr2Prn"),
                                   QStringLiteral("TfrAzk2Prn"),      QStringLiteral("TfrZzbPrn")};
    return names;
}

} // namespace

QList<Report::Section> ReportingPrintSections(const QString& name, const QVariantList& args)
{
    if (name == QLatin1String("TfrSamoocenaPrn"))
        return {order(args.value(0), false)};
    if (name == QLatin1String("TfrSamoocenaPrn::PrintPP"))
        return {order(args.value(0), true)};
    if (name == QLatin1String("TfrAnkPrn"))
        return surveySections(Survey::Employee, args.value(0), args.value(1), -1);
    if (name == QLatin1String("TfrAkrPrn"))
        return surveySections(Survey::CellManager, args.value(0), args.value(1), -1);
    if (name == QLatin1String("TfrAkr2Prn"))
        return surveySections(Survey::UnitManager, args.value(0), args.value(1), -1);
    if (name == QLatin1String("TfrAnk2Prn"))
        return surveySections(Survey::EmployeesSummary, args.value(0), args.value(1), versionArg(args.value(2)));
    if (name == QLatin1String("TfrAzk2Prn"))
        return surveySections(Survey::ManagersSummary, args.value(0), args.value(2), versionArg(args.value(1)));
    if (name == QLatin1String("TfrZzbPrn"))
        return {summaryStatement(args.value(0), args.value(1).toBool(), args.value(2))};
    return {};
}

void RegisterReportingPrintForms()
{
    for (const QString& name : formNames())
        PrintForms::Register(name, [name](const QVariantList& args, Report::PreparedReport* sink) {
            Report::PreparedReport pages;
            for (const Report::Section& section : ReportingPrintSections(name, args))
                pages.addSection(section);
            Report::Deliver(pages, sink);
        });
}
