#include "RaportPrnControl.h"
#include "ChecklistWording.h"
#include "PrintBlanks.h"
#include "RaportPrnShared.h"

#include "db/DbError.h"

#include <QMap>

#include <algorithm>
#include <cmath>

using Report::Builder;
using Report::Column;
using Report::Table;

namespace RaportPrn {

namespace {

QList<QPair<QString, QVariant>> param(const QString& name, int value) { return {{name, value}}; }

// A filled checklist, or empty fields when it is gone: the page still prints.
void addChecklist(Builder& b, const Rows& master, int row, const Listed& answers)
{
    auto f = [&](const char* field) { return master.at(row, QString::fromLatin1(field)); };
    b.heading(f("NAZWA_JEDNOSTKI"));
    const QString author = (f("IMIE") + QLatin1Char(' ') + f("NAZWISKO")).trimmed();
    b.subheading(QStringLiteral("Lista kontrolna Nr ") + f("NUMER") + QStringLiteral(" data sporządzenia ") +
                 f("DATA") + QStringLiteral(" sporządził ") + author);
    b.line(QStringLiteral("Obszar kontroli: ") + f("NAZWA_OBSZARU"));
    b.line((f("KOD") + QLatin1Char(' ') + f("NAZWA")).trimmed());
    const QString question = QStringLiteral("PYTANIE"), yes = QStringLiteral("TAK");
    Table t({{QStringLiteral("L.p."), 1, Qt::AlignLeft, {}},
             {f("NAZWA_OBSZARU"), 9, Qt::AlignLeft, {}, question},
             {QStringLiteral("Tak"), 1, Qt::AlignHCenter, {}, yes},
             {QStringLiteral("Nie"), 1, Qt::AlignHCenter, {}},
             {QStringLiteral("Uwagi"), 5, Qt::AlignLeft, {}}});
    QStringList questions;
    for (int i = 0; i < answers.count(); ++i) {
        const AnswerMarks m = answerMarks(answers.value(i, QStringLiteral("ODPOWIEDZ")));
        questions << answers.at(i, QStringLiteral("PYTANIE"));
        t.addRow({answers.at(i, QStringLiteral("NUMER")), questions.last(), m.yes, m.no,
                  answers.at(i, QStringLiteral("UWAGI"))});
    }
    // The share of "Tak" among the questions printed, in whole percent as
    // the checklist's result is.
    t.addTotal(Grid::TotalRow{{question, Grid::Total::caption(QStringLiteral("ŁĄCZNIE"))},
                              {yes, Grid::Total::shareOfRows(yes, 0)}});
    b.table(t);
    // As on the page: a "Tak" against a question that does not apply is read
    // with its remark.
    if (ChecklistWording::HoldsConditional(questions))
        b.line(ChecklistWording::ConditionalNote);
}

// The overall result of the annual verification; nothing when the
// procedure fails, and the page prints all the same.
QVariant annualSummary(int p)
{
    try {
        Rows r(QStringLiteral("EXECUTE PROCEDURE P_WER_ROCZNA_PODSUMOWANIE_KON(:ID_PST)"),
               param(QStringLiteral("ID_PST"), p));
        return r.value(0, QStringLiteral("WYNIK"));
    } catch (const Db::Error&) {
        return QVariant();
    }
}

} // namespace

AnswerMarks answerMarks(const QVariant& answer)
{
    bool ok = false;
    const int a = answer.isNull() ? 0 : answer.toInt(&ok);
    const QString x = QStringLiteral("x");
    if (ok && a == 1)
        return {x, QString()};
    if (ok && a == 2)
        return {QString(), x};
    return {};
}

QVariant average(const QList<QVariant>& values)
{
    return Grid::Total::mean(QStringLiteral("V"), -1).over(int(values.size()), [&](int row, const QString&) {
        return values.at(row);
    });
}

QString figureText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    // As a mean of two decimals prints: "66,67", "12,5", "80".
    return Grid::Total::mean(QString(), 2, true).text(value);
}

const QList<AnnualArea>& annualAreas()
{
    static const QList<AnnualArea> areas{
        {QStringLiteral("Obszar A środowisko wewnętrzne"),
         {QStringLiteral("przestrzeganie wartości etycznych"), QStringLiteral("kompetencje zawodowe"),
          QStringLiteral("struktura organizacyjna"), QStringLiteral("delegowanie uprawnień")}},
        {QStringLiteral("Obszar B cele i zarządzanie ryzykiem"),
         {QStringLiteral("misja"), QStringLiteral("określanie celów i zadań, monitorowanie i ocena ich realizacji"),
          QStringLiteral("identyfikacja ryzyka"), QStringLiteral("analiza ryzyka"),
          QStringLiteral("reakcja na ryzyko")}},
        {QStringLiteral("Obszar C mechanizmy kontroli"),
         {QStringLiteral("dokumentowanie systemu kontroli zarządczej"), QStringLiteral("nadzór"),
          QStringLiteral("ciągłość działalności"), QStringLiteral("ochrona zasobów"),
          QStringLiteral("szczegółowe mechanizmy kontroli dotyczące operacji finansowych i gospodarczych"),
          QStringLiteral("mechanizmy kontroli dotyczące systemów informatycznych")}},
        {QStringLiteral("Obszar D informacja i komunikacja"),
         {QStringLiteral("bieżąca informacja"), QStringLiteral("komunikacja wewnętrzna"),
          QStringLiteral("komunikacja zewnętrzna")}},
        {QStringLiteral("Obszar E monitorowanie i ocena"),
         {QStringLiteral("monitorowanie systemu kontroli zarządczej"), QStringLiteral("samoocena"),
          QStringLiteral("audyt wewnętrzny"), QStringLiteral("uzyskanie zapewnienia o stanie kontroli zarządczej")}},
    };
    return areas;
}

Report::Section checklistPage(int checklistId, const PagePrint* page)
{
    Rows master(QStringLiteral("SELECT * FROM V_WYDRUK_LISTY_KONTROLNEJ WHERE ID = :ID"),
                param(QStringLiteral("ID"), checklistId));
    // In the order of the page's answers list: at start, as they were made.
    const Grid::ShownRows* shown = page ? page->rows() : nullptr;
    const Listed answers(QStringLiteral("SELECT * FROM LKP_WYNIKI WHERE FK_LKWN_LKPW = :ID"),
                         param(QStringLiteral("ID"), checklistId), {shown, QStringLiteral("ID")});
    Builder b(QStringLiteral("Lista kontrolna"));
    for (int row = 0; row < qMax(1, master.count()); ++row)
        addChecklist(b, master, row, answers);
    if (const QString note = filterNote(shown); !note.isEmpty())
        b.line(note);
    return b.section();
}

Report::Section periodicVerificationPage(int p, int verificationId, const PagePrint* page)
{
    Rows head(QStringLiteral("SELECT NUMER, DATA_OD, DATA_DO FROM WERYFIKACJA_OKRESOWA WHERE ID = :W"),
              param(QStringLiteral("W"), verificationId));
    // The page groups the standards by area (its column OKN_NAZWA_LITERA),
    // within one in the order shown, at start by their numbers.
    const Grid::ShownRows* shown = page ? page->rows() : nullptr;
    const Listed rows(QStringLiteral("SELECT * FROM V_WERYFIKACJA_OKRESOWA_POZYCJE WHERE WOK_ID = :W"),
                      param(QStringLiteral("W"), verificationId),
                      {shown, QStringLiteral("OKN_NAZWA_LITERA, LP, ID")});
    Builder b(QStringLiteral("Weryfikacja okresowa"));
    b.setKeepTablesWhole(true);
    b.title(QStringLiteral("Funkcjonowanie kontroli zarządczej – weryfikacja okresowa"));
    b.heading(QStringLiteral("weryfikacja okresowa nr ") + head.at(0, QStringLiteral("NUMER")));
    b.line(QStringLiteral("Za okres ") + PrintBlanks::Period(head.at(0, QStringLiteral("DATA_OD")),
                                                            head.at(0, QStringLiteral("DATA_DO"))),
           Qt::AlignHCenter);
    // A standard without a checklist, "(BRAK)", has no result: the area's
    // is the mean of those that have one, the overall one the mean of the
    // areas' that exist, all over the standards printed.
    const QString standard = QStringLiteral("SKN_NAZWA"), percent = QStringLiteral("PROCENT");
    const Grid::Total areaResult = Grid::Total::mean(percent, 2, true);
    QList<QVariant> areaResults;
    for (int i = 0; i < rows.count();) {
        const QString area = rows.at(i, QStringLiteral("OKN_ID"));
        Table t({{rows.at(i, QStringLiteral("OKN_LITERA")), 1, Qt::AlignLeft, {}},
                 {rows.at(i, QStringLiteral("OKN_NAZWA")), 8, Qt::AlignLeft, {}, standard},
                 {QStringLiteral("dostępne listy kontrolne"), 6, Qt::AlignLeft, {}},
                 {QStringLiteral("% realizacji"), 2, Qt::AlignRight, {}, percent}});
        for (; i < rows.count() && rows.at(i, QStringLiteral("OKN_ID")) == area; ++i)
            t.addRow(cells(rows, i, {QStringLiteral("LP"), standard, QStringLiteral("LISTA"), percent}));
        t.addTotal(Grid::TotalRow{{standard, Grid::Total::caption(QStringLiteral("OGÓŁEM"))}, {percent, areaResult}});
        areaResults << t.figure(areaResult);
        b.table(t);
    }
    // The overall result closes the last area, never stands apart from it.
    b.result(QStringLiteral("ŁĄCZNIE % REALIZACJI ") + areaResult.text(average(areaResults)));
    if (const QString note = filterNote(shown); !note.isEmpty())
        b.line(note);
    return b.section();
}

Report::Section annualVerificationPage(int p)
{
    Proceeding pst(p);
    Rows periods(QStringLiteral("SELECT * FROM V_WOP_RAPORT_KOLUMNY WHERE FK_PST_WOK = :P ORDER BY NUMER, ID"),
                 param(QStringLiteral("P"), p));
    // The result of each standard's annual checklist, by the standard's number.
    Rows standards(QStringLiteral("SELECT LP, WYNIK FROM V_WERYFIKACJA_ROCZNA WHERE FK_PST = :P"),
                   param(QStringLiteral("P"), p));
    QMap<int, QVariant> annual;
    for (int r = 0; r < standards.count(); ++r)
        annual[standards.value(r, QStringLiteral("LP")).toInt()] = standards.value(r, QStringLiteral("WYNIK"));
    // A row for the annual checklists once the proceeding has one.
    const bool annualRow = std::any_of(annual.cbegin(), annual.cend(), [](const QVariant& v) { return !v.isNull(); });

    Builder b(QStringLiteral("Weryfikacja roczna"), QPageLayout::Landscape);
    b.setKeepTablesWhole(true);
    const QString period = QStringLiteral("OKRES");
    b.title(QStringLiteral("Funkcjonowanie kontroli zarządczej – weryfikacja roczna"));
    b.heading(QStringLiteral("weryfikacja za rok ") + pst[QStringLiteral("ROK")]);
    int lp = 1;
    QList<QVariant> areaResults;
    for (const AnnualArea& area : annualAreas()) {
        // The same share of the width for "okres" in every area.
        const int n = int(area.standards.size());
        const auto field = [&](int c) { return QStringLiteral("WYN") + QString::number(lp + c); };
        QList<Column> cols{{QStringLiteral("okres"), n, Qt::AlignHCenter, {}, period}};
        for (int c = 0; c < n; ++c)
            cols << Column{area.standards.at(c), 11, Qt::AlignRight, area.header, field(c)};
        Table t(cols);
        for (int r = 0; r < periods.count(); ++r) {
            QStringList row{periods.at(r, QStringLiteral("NUMER"))};
            for (int c = 0; c < n; ++c)
                row << figureText(periods.value(r, QStringLiteral("WYN") + QString::number(lp + c)));
            t.addRow(row);
        }
        if (annualRow) {
            QStringList row{QStringLiteral("rok")};
            for (int c = 0; c < n; ++c)
                row << figureText(annual.value(lp + c));
            t.addRow(row);
        }
        // Each standard's result of the year, as its page shows it: the mean
        // of its results above in whole percent; the area's is their mean,
        // as the overall result below takes it.
        Grid::TotalRow total{{period, Grid::Total::caption(QStringLiteral("Łącznie %"))}};
        for (int c = 0; c < n; ++c)
            total.append({field(c), Grid::Total::mean(field(c), 0)});
        t.addTotal(total);
        QList<QVariant> results;
        for (int c = 0; c < n; ++c)
            results << t.rows().last().cells.value(c + 1);
        lp += n;
        b.table(t);
        const QVariant areaResult = average(results);
        areaResults << areaResult;
        b.result(QStringLiteral("ŁĄCZNY ROCZNY % REALIZACJI ") + figureText(areaResult));
    }
    // Nothing verified in the year: no overall result either.
    const QVariant result = average(areaResults).isNull() ? QVariant() : annualSummary(p);
    b.result(QStringLiteral("ŁĄCZNIE % REALIZACJI ") + figureText(result));
    return b.section();
}

Report::Section controlReportPage(int p, const PagePrint* page)
{
    Proceeding pst(p);
    // The areas as the page lists them; at start in their order.
    const Grid::ShownRows* shown = page ? page->rows() : nullptr;
    const Listed r(QStringLiteral("SELECT * FROM V_OKN2PST WHERE FK_PST_O2P = :P"), param(QStringLiteral("P"), p),
                   {shown, QStringLiteral("FK_OKN_O2P, ID")});
    Builder b(QStringLiteral("Sprawozdanie z funkcjonowania kontroli zarządczej"), QPageLayout::Landscape);
    b.heading(pst[QStringLiteral("NAZWA_JEDNOSTKI")]);
    b.heading(QStringLiteral("SPRAWOZDANIE Z FUNKCJONOWANIA KONTROLI ZARZĄDCZEJ ZA ROK ") +
              pst[QStringLiteral("ROK")]);
    // The captions of the page's list where the printout names none of its own.
    Table t({{QStringLiteral("lp"), 1, Qt::AlignRight, {}},
             {QStringLiteral("Obszar kontroli"), 3, Qt::AlignLeft, {}, QStringLiteral("OKN_NAZWA")},
             {QStringLiteral("% odpowiedzi „Tak”"), 2, Qt::AlignRight, {}, QStringLiteral("PROCENT_NEW")},
             {QStringLiteral("Ujawnione obszary wymagające zmian"), 4, Qt::AlignLeft, {}},
             {QStringLiteral("Planowane działania w celu aktualizacji i dostosowania kontroli zarządczej do "
                             "obowiązujących przepisów i potrzeb organizacji w roku następującym po roku którego "
                             "dotyczy sprawozdanie"),
              5, Qt::AlignLeft, {}},
             {QStringLiteral("Komórka organizacyjna / osoba/ odpowiedzialna za wykonanie planowanych działań "
                             "naprawczych"),
              3, Qt::AlignLeft, {}},
             {QStringLiteral("Termin wykonania działań naprawczych"), 3, Qt::AlignHCenter, {}},
             {QStringLiteral("Uwagi"), 3, Qt::AlignLeft, {}}});
    for (int i = 0; i < r.count(); ++i)
        t.addRow(cells(r, i,
                       {QStringLiteral("FK_OKN_O2P"), QStringLiteral("OKN_NAZWA"), QStringLiteral("PROCENT_NEW"),
                        QStringLiteral("OBSZARY_DO_ZMIAN_NEW"), QStringLiteral("PLANOWANE_DZIALANIA"),
                        QStringLiteral("ODPOWIEDZIALNY"), QStringLiteral("TERMIN"), QStringLiteral("UWAGI")}));
    // The mean of the areas' shares that exist; an area with no answer stays out.
    t.addTotal(Grid::TotalRow{{QStringLiteral("OKN_NAZWA"), Grid::Total::caption(QStringLiteral("OGÓŁEM"))},
                              {QStringLiteral("PROCENT_NEW"), Grid::Total::mean(QStringLiteral("PROCENT_NEW"), 2, true)}});
    b.table(t);
    // The notes under the table stay with its last row, as the signature does.
    b.signatureBlock([&] {
        b.line(ChecklistWording::ConditionalShareNote);
        if (const QString note = filterNote(shown); !note.isEmpty())
            b.line(note);
        b.space();
        b.closing(preparedBy(p));
    });
    return b.section();
}

} // namespace RaportPrn
