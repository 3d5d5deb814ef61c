/*
 * Builds the seven tabs of the corruption surveys: the question list, one survey form each for
 * managers and employees, a summary of each kind, and two tables of the answers per organisational
 * cell. PrepareTab opens one Sources per call and picks the builder. Each builder loads the
 * questions and the saved copies it needs, returns just the unreadable files if there are some,
 * and otherwise turns rows and totals into marks. Tabs 3, 5, 6 and 7 count the saved surveys anew
 * each time. The answer values "0", "1" and "2" double as indexes into the count arrays.
 */
#include "CorruptionSurveys.h"

#include "CorruptionRisk.h"
#include "DocumentClasses.h"
#include "HtmlReaders.h"
#include "SavedDocuments.h"
#include "TextUtils.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>

namespace CorruptionSurveys {

namespace {

const QString kPrefix = QStringLiteral("ak");

QString num(qint64 n) { return QString::number(n); }

// The surveys of one kind, by number; backups, copies and folders named
// like a survey are none.
std::map<int, QString> Surveys(const DocKit::Sources& sources, const QString& surveyTab)
{
    // The file name stem is ak_tab2_ for managers and ak_tab4_ for employees. The map yields the
    // surveys in ascending number, which settles whose spelling of a cell symbol comes first in
    // PerCell.
    return SavedDocumentFiles(sources.folder(), kPrefix + QStringLiteral("_tab") + surveyTab + u'_',
                              sources.idPst());
}

// The question list: the saved tab 1, or the six defaults while it has no row.
int LoadQuestions(DocKit::Sources& sources, DocKit::WorkList& list)
{
    // The defaults are entered under the same keys as saved rows, so Question reads either kind.
    // Callers have to test unreadable() before rendering, as otherwise the defaults could stand in
    // for a list that could not be read.
    const int n = sources.rows(sources.copy(kPrefix, QStringLiteral("1")), QStringLiteral("x"), list);
    return n < 1 ? FillCorruptionSurveyQuestions(list) : n;
}

QString Question(const DocKit::WorkList& list, int n) { return list.entry(QStringLiteral("1"), n, 1); }

// The comment area of a generated row; the content is a saved value.
QString CommentArea(const QString& name, const QString& content)
{
    return QStringLiteral("<textarea name='") + name + QStringLiteral("' def='") + name
        + QStringLiteral("' rows=4 class='edit'>") + HtmlTemplate::TextAreaText(content) + QStringLiteral("</textarea>");
}

QString Spacer() { return QStringLiteral("&nbsp;").repeated(23); }

// The result carries no marks, so whatever was counted up to then is dropped.
DocKit::Prepared Unreadable(const DocKit::Sources& sources)
{
    DocKit::Prepared p;
    p.unreadable = sources.unreadable();
    return p;
}

// --- tab 1 ---------------------------------------------------------------------

DocKit::Prepared QuestionList(DocKit::Sources& sources)
{
    DocKit::WorkList list;
    const int n = LoadQuestions(sources, list);
    if (!sources.unreadable().isEmpty())
        return Unreadable(sources);
    QString rows;
    for (int r = 1; r <= n; ++r) {
        // The fields are named for column 1, the column Question reads from the saved tab.
        const QString x = DocKit::CellName(1, r);
        rows += QStringLiteral("<tr id='table1_tr_") + num(r) + QStringLiteral("'>\n") + DocKit::NumberCell(r)
            + QStringLiteral("<td><textarea name='") + x + QStringLiteral("' def='") + x
            + QStringLiteral("' rows=4 class='edit' style='width: 91%;'>") + HtmlTemplate::TextAreaText(Question(list, r))
            + QStringLiteral("</textarea><input type='submit' name='table1_del_row_") + x
            + QStringLiteral("' class='cal' value='X' onclick=\" DelRowTable(this);\"></td></tr>\n");
    }
    DocKit::Prepared p;
    p.marks.SetMark(QStringLiteral("items"), rows);
    return p;
}

// --- tabs 2 and 4 ----------------------------------------------------------------

DocKit::Prepared Survey(DocKit::Sources& sources, const QString& tab, int fileSig)
{
    DocKit::WorkList list;
    const int n = LoadQuestions(sources, list);
    // A survey without a number has no file: it shows blank and the shell
    // refuses to save it.
    if (fileSig > 0) {
        const QString own = sources.copy(kPrefix, tab, fileSig);
        sources.rows(own, QStringLiteral("x"), list);
        sources.form(own, list);
    }
    if (!sources.unreadable().isEmpty())
        return Unreadable(sources);

    DocKit::Prepared p;
    // Brings the survey's saved form fields back as marks, symb_kom among them.
    list.restore(p.marks);
    int totals[3] = {0, 0, 0};
    QString rows;
    for (int r = 1; r <= n; ++r) {
        const QString a = list.entry(tab, r, 2);
        const QString x2 = DocKit::CellName(2, r);
        rows += QStringLiteral("<tr>\n") + DocKit::NumberCell(r) + QStringLiteral("<td class=''>")
            + DocKit::TextCell(Question(list, r)) + QStringLiteral("</td>\n");
        for (int v = 0; v < 3; ++v) {
            // The answer "1" checks the second button and raises totals[1]. An unanswered question
            // gives an empty text, which equals none of the three values, so no button is checked
            // and no total rises.
            const bool checked = a == num(v);
            if (checked)
                ++totals[v];
            rows += QStringLiteral("<td class='textcenter'>") + DocKit::Radio(x2, num(v), checked)
                + QStringLiteral("</td>\n");
        }
        rows += QStringLiteral("<td class=''>") + CommentArea(DocKit::CellName(5, r), list.entry(tab, r, 5))
            + QStringLiteral("</td>\n</tr>\n");
    }
    p.marks.SetMark(QStringLiteral("items"), rows);
    for (int v = 0; v < 3; ++v)
        p.marks.SetMark(QStringLiteral("total_") + num(v), num(totals[v]));
    p.marks.SetMark(QStringLiteral("spacer"), Spacer());
    return p;
}

// --- tabs 3 and 5 ----------------------------------------------------------------

DocKit::Prepared Summary(DocKit::Sources& sources, const QString& tab)
{
    // The summary stands one tab after its surveys: tab 3 counts those of tab 2, and tab 5 those
    // of tab 4.
    const QString s = num(tab.toInt() - 1);
    DocKit::WorkList list;
    const int n = LoadQuestions(sources, list);
    // The report's own copy supplies the comments in column 5 and the form fields; the figures are
    // not taken from it.
    const QString own = sources.copy(kPrefix, tab);
    sources.rows(own, QStringLiteral("x"), list);
    sources.form(own, list);

    int surveys = 0;
    QList<std::array<int, 3>> counts(n, {0, 0, 0});
    for (const auto& [number, path] : Surveys(sources, s)) {
        // A survey counts even when it holds no answers, so total_ank_qnt can be above zero while
        // total_qnt is 0.
        ++surveys;
        // Each survey needs a list of its own: all of them use the same tab, row and column keys,
        // and a shared list would mix their answers.
        DocKit::WorkList answers;
        sources.rows(path, QStringLiteral("x"), answers);
        // Only rows of the current question list are counted; answers a survey holds beyond row n
        // are left out.
        for (int r = 1; r <= n; ++r) {
            const QString a = answers.entry(s, r, 2);
            for (int v = 0; v < 3; ++v)
                if (a == num(v))
                    ++counts[r - 1][v];
        }
    }
    // Tested only after the loop, because the surveys are opened there. One unreadable survey
    // withholds the whole table, as the counts would otherwise come out too low without a sign of
    // it.
    if (!sources.unreadable().isEmpty())
        return Unreadable(sources);

    DocKit::Prepared p;
    list.restore(p.marks);
    int totals[3] = {0, 0, 0};
    QString rows;
    for (int r = 1; r <= n; ++r) {
        rows += QStringLiteral("<tr>\n") + DocKit::NumberCell(r) + QStringLiteral("<td class=''>")
            + DocKit::TextCell(Question(list, r)) + QStringLiteral("</td>\n");
        for (int v = 0; v < 3; ++v) {
            totals[v] += counts[r - 1][v];
            rows += QStringLiteral("<td class='textcenter'>") + num(counts[r - 1][v]) + QStringLiteral("</td>\n");
        }
        rows += QStringLiteral("<td class=''>") + CommentArea(DocKit::CellName(5, r), list.entry(tab, r, 5))
            + QStringLiteral("</td>\n</tr>\n");
    }
    p.marks.SetMark(QStringLiteral("items"), rows);
    p.marks.SetMark(QStringLiteral("total_ank_qnt"), num(surveys));
    for (int v = 0; v < 3; ++v)
        p.marks.SetMark(QStringLiteral("total_") + num(v), num(totals[v]));
    // Counts answers, not surveys: two fully answered surveys of six questions give 12.
    p.marks.SetMark(QStringLiteral("total_qnt"), num(totals[0] + totals[1] + totals[2]));
    p.marks.SetMark(QStringLiteral("spacer"), Spacer());
    return p;
}

// --- tabs 6 and 7 ----------------------------------------------------------------

// Shares in per cent of three answer counts: the first two rounded, the
// third the rest to 100 while anyone gave that answer.
std::array<long double, 3> Shares(int c0, int c1, int c2)
{
    // The total is 0 as long as no answer was counted, so the quotients go through SafeDivide.
    const int total = c0 + c1 + c2;
    std::array<long double, 3> s;
    s[0] = RoundDecimals(double(SafeDivide(c0, total) * 100), 2);
    s[1] = RoundDecimals(double(SafeDivide(c1, total) * 100), 2);
    s[2] = c2 > 0 ? 100 - s[0] - s[1] : 0;
    return s;
}

QString Percent(long double share) { return FormatDecimals(double(share), 2) + u'%'; }

// Which answer to a default question is the worrying one: "Tak" to those
// on corruption met or grown, "Nie" to those on measures that work and on
// training; the need for more measures (question 4) reads either way. A
// question the unit reworded has no known meaning.
enum class Worry { Unknown, Yes, No };

Worry WorryOf(const QString& question)
{
    DocKit::WorkList defaults;
    const int n = FillCorruptionSurveyQuestions(defaults);
    // Runs of blanks are squeezed to one on both sides, so a lost double blank does not turn a
    // default question into a reworded one. Letter case and wording still have to match.
    const QString asked = question.simplified();
    // The position among the defaults decides, not the row in the unit's list: default question 5
    // moved to row 2 still gives Yes. The numbers below therefore depend on the order of the texts
    // in FillCorruptionSurveyQuestions and have to change with it.
    for (int r = 1; r <= n; ++r)
        if (defaults.entry(QStringLiteral("1"), r, 1).simplified() == asked)
            return r == 1 || r == 5 || r == 6 ? Worry::Yes : r == 2 || r == 3 ? Worry::No : Worry::Unknown;
    return Worry::Unknown;
}

// "1", "1 i 5", "1, 5 i 6"
QString NumberList(const QList<int>& numbers)
{
    QStringList t;
    for (int n : numbers)
        t << num(n);
    // The list must not be empty, because takeLast needs an element; Groups passes two numbers or
    // more. For 1, 5 and 6 this takes "6" and leaves "1, 5" to be joined in front of it.
    const QString last = t.takeLast();
    return t.isEmpty() ? last : t.join(QStringLiteral(", ")) + QStringLiteral(" i ") + last;
}

// The answers to each question (answer values "0" Tak, "1" Nie, "2"
// Trudno ocenić), first, so that a worrying "Tak" and a reassuring one are
// never read as one figure.
QString QuestionRows(const DocKit::WorkList& list, const QList<std::array<int, 3>>& counts)
{
    QString rows;
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const int r = int(i + 1);
        const QString question = Question(list, r);
        const Worry w = WorryOf(question);
        rows += QStringLiteral("<tr>\n") + DocKit::NumberCell(r) + QStringLiteral("<td class=''>")
            + DocKit::TextCell(question);
        // Each figure closes the cell before it and opens its own, so a cell stays open until the
        // end of the row. A column added here has to follow the same pattern.
        for (int v = 0; v < 3; ++v)
            rows += QStringLiteral("</td>\n<td >") + num(counts[i][v]);
        for (const long double share : Shares(counts[i][0], counts[i][1], counts[i][2]))
            rows += QStringLiteral("</td>\n<td >") + Percent(share);
        // The last column names the worrying answer; a dash stands for default question 4 and for
        // reworded questions.
        rows += QStringLiteral("</td>\n<td >")
            + (w == Worry::Yes ? QStringLiteral("„Tak”") : w == Worry::No ? QStringLiteral("„Nie”") : QStringLiteral("–"))
            + QStringLiteral("</td>\n</tr>\n");
    }
    return rows;
}

// The answers pooled only over questions of the same meaning, with that
// meaning said; a group needs two questions of the list to be one.
QString Groups(const DocKit::WorkList& list, const QList<std::array<int, 3>>& counts)
{
    QString out;
    for (const Worry w : {Worry::Yes, Worry::No}) {
        QList<int> numbers;
        int sum[3] = {0, 0, 0};
        for (qsizetype i = 0; i < counts.size(); ++i) {
            if (WorryOf(Question(list, int(i + 1))) != w)
                continue;
            numbers << int(i + 1);
            for (int v = 0; v < 3; ++v)
                sum[v] += counts[i][v];
        }
        // The unchanged default list forms the groups 1, 5, 6 and 2, 3, with question 4 in
        // neither. A group of one would only repeat its row in QuestionRows.
        if (numbers.size() < 2)
            continue;
        // The shares come from the pooled counts, not from an average of the questions' shares:
        // one "Tak" out of 1 answer and none out of 3 give 25%, not 50%.
        const auto share = Shares(sum[0], sum[1], sum[2]);
        out += QStringLiteral("<p>Pytania ") + NumberList(numbers)
            + (w == Worry::Yes ? QStringLiteral(" – odpowiedź „Tak” wskazuje na zagrożenie korupcją")
                               : QStringLiteral(" – odpowiedź „Tak” wskazuje, że zabezpieczenia działają, a niepokojąca "
                                                "jest odpowiedź „Nie”"))
            + QStringLiteral(": odpowiedź „Tak” stanowiła ") + Percent(share[0]) + QStringLiteral(", odpowiedź „Nie” ")
            + Percent(share[1]) + QStringLiteral(", a odpowiedź „Trudno ocenić” ") + Percent(share[2])
            + QStringLiteral(" wszystkich ") + num(sum[0] + sum[1] + sum[2])
            + QStringLiteral(" odpowiedzi na te pytania.</p>\n");
    }
    // Reached when neither group has two questions, for example after all were reworded; the page
    // then says why there are no pooled figures.
    if (out.isEmpty())
        out = QStringLiteral("<p>Lista pytań nie zawiera co najmniej dwóch pytań wzorcowych o tym samym znaczeniu "
                             "odpowiedzi „Tak”: wyników nie łączy się ponad pytaniami, a ocenia je przy każdym pytaniu "
                             "osobno.</p>\n");
    return out;
}

struct Cell {
    QString key;    // names the comment x5_<key>: the first spelling met
    QString symbol; // as the first survey typed it
    int counts[2][3] = {{0, 0, 0}, {0, 0, 0}}; // role (managers, employees) x answer
};

// Tab 6 and tab 7 share this builder. One pass over both kinds of survey fills separate tallies:
// perQuestion from every survey, cells, perRole and answered only from those whose symbol yields a
// key.
DocKit::Prepared PerCell(DocKit::Sources& sources, const QString& tab)
{
    DocKit::WorkList list;
    const int n = LoadQuestions(sources, list);
    const QString own = sources.copy(kPrefix, tab);
    sources.rows(own, QStringLiteral("x"), list);
    sources.form(own, list);

    // Letter case is ignored, so A to Z stay as well as a to z and the digits. Blanks, punctuation
    // and accented letters are removed.
    static const QRegularExpression notKey(QStringLiteral("[^a-z0-9]+"), QRegularExpression::CaseInsensitiveOption);
    // Keys that differ only in letter case are one cell: otherwise the rows
    // would not add up to the totals.
    QList<Cell> cells;
    QHash<QString, qsizetype> byKey; // folded key -> cell
    int answered[2] = {0, 0};
    int perRole[2][3] = {{0, 0, 0}, {0, 0, 0}};
    // Per question every survey counts, also one without a cell symbol.
    QList<std::array<int, 3>> perQuestion(n, {0, 0, 0});
    const QString surveyTabs[2] = {QStringLiteral("2"), QStringLiteral("4")};
    for (int role = 0; role < 2; ++role) {
        for (const auto& [number, path] : Surveys(sources, surveyTabs[role])) {
            DocKit::WorkList form;
            // Here the answers are looked up by the name of their control, not by tab, row and
            // column as in Summary.
            sources.form(path, form);
            for (int r = 1; r <= n; ++r) {
                const QString a = form.value(DocKit::CellName(2, r));
                for (int v = 0; v < 3; ++v)
                    if (a == num(v))
                        ++perQuestion[r - 1][v];
            }
            const QString symbol = form.value(QStringLiteral("symb_kom"));
            // Works on a copy, because remove changes the string in place and the symbol is still
            // needed as it was typed.
            const QString key = QString(symbol).remove(notKey);
            // A symbol that is empty or only punctuation, such as "-", leaves no key. Such a
            // survey is already in perQuestion but joins no cell, so the figures per question can
            // be higher than those per cell.
            if (key.isEmpty())
                continue;
            // "K-1" in one survey and "k 1" in a later one both fold to k1 and share a row, which
            // shows "K-1" and has the key K1.
            const QString folded = key.toCaseFolded();
            auto it = byKey.constFind(folded);
            if (it == byKey.cend()) {
                // The size before the append is the index of the cell about to be added. The hash
                // keeps indexes, not pointers, because a growing list may move its elements.
                it = byKey.insert(folded, cells.size());
                cells.append(Cell{key, symbol.trimmed()});
            }
            Cell& cell = cells[it.value()];
            for (int r = 1; r <= n; ++r) {
                const QString a = form.value(DocKit::CellName(2, r));
                // Any non-empty answer counts as answered, while the loop below takes only "0",
                // "1" and "2".
                if (!a.isEmpty())
                    ++answered[role];
                for (int v = 0; v < 3; ++v)
                    if (a == num(v)) {
                        ++cell.counts[role][v];
                        ++perRole[role][v];
                    }
            }
        }
    }
    if (!sources.unreadable().isEmpty())
        return Unreadable(sources);

    // Sorting has to wait until all surveys are counted, because byKey holds positions in the
    // unsorted list. Keys are compared as text, so K10 comes before K2.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return a.key.compare(b.key, Qt::CaseInsensitive) < 0;
    });

    DocKit::Prepared p;
    list.restore(p.marks);
    const bool report = tab == QLatin1String("7");
    QString rows;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Cell& c = cells.at(i);
        rows += QStringLiteral("<tr>\n<td style='width:30px'>") + num(i + 1) + QStringLiteral("</td>\n<td class=''>")
            + DocKit::TextCell(c.symbol);
        for (int role = 0; role < 2; ++role)
            for (int v = 0; v < 3; ++v)
                rows += QStringLiteral("</td>\n<td >") + num(c.counts[role][v]);
        int sum[3];
        for (int v = 0; v < 3; ++v) {
            sum[v] = c.counts[0][v] + c.counts[1][v];
            rows += QStringLiteral("</td>\n<td >") + num(sum[v]);
        }
        // The report reads shares per question: a cell's answers to all of
        // them stand as counts alone.
        if (!report)
            for (const long double share : Shares(sum[0], sum[1], sum[2]))
                rows += QStringLiteral("</td>\n<td >") + Percent(share);
        // The comment is tied to the cell's key and not to its row number, since a new cell sorted
        // in between moves the rows below it.
        rows += QStringLiteral("</td>\n<td class=''>")
            + CommentArea(QStringLiteral("x5_") + c.key, list.value(QStringLiteral("x5_") + c.key))
            + QStringLiteral("</td>\n</tr>\n");
    }

    int perAnswer[3];
    for (int v = 0; v < 3; ++v)
        perAnswer[v] = perRole[0][v] + perRole[1][v];
    // perRole rises together with the cells' own counts, so these totals equal the sums of the
    // rows above. Surveys without a usable symbol are in neither.
    const auto total = Shares(perAnswer[0], perAnswer[1], perAnswer[2]);
    p.marks.SetMark(QStringLiteral("items"), rows);
    p.marks.SetMark(QStringLiteral("pytan_kier"), num(answered[0]));
    p.marks.SetMark(QStringLiteral("pytan_prac"), num(answered[1]));
    p.marks.SetMark(QStringLiteral("pytan_all"), num(answered[0] + answered[1]));
    for (int v = 0; v < 3; ++v)
        p.marks.SetMark(QStringLiteral("total_") + num(v), num(perAnswer[v]));
    for (int v = 0; v < 3; ++v)
        p.marks.SetMark(QStringLiteral("total_kier_") + num(v), num(perRole[0][v]));
    for (int v = 0; v < 3; ++v)
        p.marks.SetMark(QStringLiteral("total_prac_") + num(v), num(perRole[1][v]));
    for (int v = 0; v < 3; ++v)
        p.marks.SetMark(QStringLiteral("total_procent_") + num(v), Percent(total[v]));
    p.marks.SetMark(QStringLiteral("total_qnt"), num(perAnswer[0] + perAnswer[1] + perAnswer[2]));
    // Only tab 7 gets these two texts; tab 6 has the shares per cell instead.
    if (report) {
        p.marks.SetMark(QStringLiteral("pytania"), QuestionRows(list, perQuestion));
        p.marks.SetMark(QStringLiteral("grupy"), Groups(list, perQuestion));
    }
    p.marks.SetMark(QStringLiteral("spacer"), Spacer());
    return p;
}

} // namespace

// Serves both as the question list while none is saved and as the reference that WorryOf compares
// with, so a changed text here also changes which saved questions are recognised.
int FillCorruptionSurveyQuestions(DocKit::WorkList& out)
{
    // The texts are kept as they stand, the double blanks included.
    static const char* const questions[] = {
        "Czy sądzi Pan(i), że w jednostce występuje korupcja?",
        "Czy uważa Pan(i), że podejmowane działania w jednostce są skuteczne  w walce z korupcją?",
        "Czy uczestniczył Pan(i) w  szkoleniach antykorupcyjnych?",
        "Czy uważa Pan(i), że jest potrzebne wdrożenie mechanizmów walki z korupcją w jednostce?",
        "Czy w ostatnich latach korupcja w jednostce wzrosła?",
        "Czy widział(a) Pan(i) osobiście, jak osoba zatrudniona w jednostce w ostatnim roku przyjęła łapówkę?",
    };
    int n = 0;
    // The number is raised before the key is formed: the first text goes under 1_1_1, meaning tab
    // 1, row 1, column 1, and n ends as the count of texts.
    for (const char* q : questions)
        out.append(QStringLiteral("1_") + num(++n) + QStringLiteral("_1"), QString::fromUtf8(q));
    return n;
}

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int fileSig, const QString&)
{
    // Made anew for each call, so the unreadable files reported are those met while building this
    // one tab.
    DocKit::Sources sources(folder, idPst);
    if (tab == QLatin1String("1"))
        return QuestionList(sources);
    if (tab == QLatin1String("2") || tab == QLatin1String("4"))
        return Survey(sources, tab, fileSig);
    if (tab == QLatin1String("3") || tab == QLatin1String("5"))
        return Summary(sources, tab);
    if (tab == QLatin1String("6") || tab == QLatin1String("7"))
        return PerCell(sources, tab);
    return {};
}

QStringList Marks(int tab)
{
    switch (tab) {
    case 1:
        return {QStringLiteral("items")};
    case 2:
    case 4:
        // symb_kom comes back from the survey's own copy.
        return {QStringLiteral("items"),   QStringLiteral("total_0"), QStringLiteral("total_1"),
                QStringLiteral("total_2"), QStringLiteral("spacer"),  QStringLiteral("symb_kom")};
    case 3:
    case 5:
        return {QStringLiteral("items"),   QStringLiteral("total_ank_qnt"), QStringLiteral("total_0"),
                QStringLiteral("total_1"), QStringLiteral("total_2"),       QStringLiteral("total_qnt"),
                QStringLiteral("spacer")};
    // Tab 7 sets the marks of tab 6 and two more, so a mark added for tab 6 is listed for both.
    case 7:
        return Marks(6) + QStringList{QStringLiteral("pytania"), QStringLiteral("grupy")};
    case 6:
        return {QStringLiteral("items"),           QStringLiteral("pytan_kier"),      QStringLiteral("pytan_prac"),
                QStringLiteral("pytan_all"),       QStringLiteral("total_0"),         QStringLiteral("total_1"),
                QStringLiteral("total_2"),         QStringLiteral("total_kier_0"),    QStringLiteral("total_kier_1"),
                QStringLiteral("total_kier_2"),    QStringLiteral("total_prac_0"),    QStringLiteral("total_prac_1"),
                QStringLiteral("total_prac_2"),    QStringLiteral("total_procent_0"), QStringLiteral("total_procent_1"),
                QStringLiteral("total_procent_2"), QStringLiteral("total_qnt"),       QStringLiteral("spacer")};
    default:
        return {};
    }
}

void Register()
{
    // The tabs in fileSigTabs are the two that Survey builds, the only builder PrepareTab passes
    // fileSig to.
    DocumentShell::RegisterClass({.name = QStringLiteral("CHtmlDocAnkietyKorupcji"),
                                  .prefix = kPrefix,
                                  .caption = CorruptionRisk::Caption(),
                                  .tabs = 7,
                                  .savedCopyTabs = {1},
                                  .fileSigTabs = {2, 4},
                                  .prepare = &PrepareTab,
                                  .marks = &Marks});
}

} // namespace CorruptionSurveys
