#include "DataProtection.h"

#include "DocumentClasses.h"
#include "HtmlReaders.h"
#include "TextUtils.h"


namespace DataProtection {

namespace {

using namespace DocKit;

const QString kPrefix = QStringLiteral("odo");
const QString kRows = QStringLiteral("x");
const QString kRisks = QStringLiteral("2");     // the risk questionnaire
const QString kResources = QStringLiteral("9"); // the resources the reports follow

// The one-line fields of the rows fill their cell.
const QString kField = QStringLiteral("style='WIDTH: 99%' class='edit'");

QString num(int n) { return QString::number(n); }

// The risk's level: both scores as decimals (either separator), their
// product only for exactly "iloczyn", any other method sums.
QString level(const WorkList& list, int row)
{
    const double a = DocKit::DecimalValue(list.entry(kRisks, row, 3));
    const double b = DocKit::DecimalValue(list.entry(kRisks, row, 4));
    const bool product = list.entry(kRisks, row, 5) == QLatin1String("iloczyn");
    return DocKit::GeneralNumber(double(RoundDecimals(product ? a * b : a + b, 1)));
}

QString methodCell(const WorkList& list, int row)
{
    return Cell(TextCell(list.entry(kRisks, row, 5)) + QStringLiteral(": ") + level(list, row));
}

// Quarter T shows, read-only, what the previous quarter saved in column 5.
QString quarterRow(const WorkList& list, const QString& tab, int r)
{
    const int quarter = tab.toInt();
    QString row = DocKit::RowStart();
    row += DocKit::NumberCell(r);
    row += EntryCell(list, kRisks, r, 2);
    row += methodCell(list, r);
    row += quarter == 3 ? InputCell(list, tab, r, 4, kField) : EntryCell(list, num(quarter - 1), r, 5);
    row += InputCell(list, tab, r, 5, kField);
    row += EntryCell(list, kRisks, r, 6);
    row += AreaCell(list, tab, r, 7);
    row += DateCell(list, tab, r, 8);
    row += InputCell(list, tab, r, 9, kField);
    row += EntryCell(list, kRisks, r, 9);
    row += AreaCell(list, tab, r, 11);
    row += DocKit::RowEnd();
    return row;
}

QString annualRow(const WorkList& list, const QString& tab, int r)
{
    QString row = DocKit::RowStart();
    row += DocKit::NumberCell(r);
    row += EntryCell(list, kRisks, r, 2);
    row += methodCell(list, r);
    row += InputCell(list, tab, r, 4, kField);
    row += EntryCell(list, kRisks, r, 6);
    row += EntryCell(list, kRisks, r, 9);
    row += AreaCell(list, tab, r, 7);
    row += DateCell(list, tab, r, 8);
    row += InputCell(list, tab, r, 9, kField);
    row += AreaCell(list, tab, r, 10);
    row += DocKit::RowEnd();
    return row;
}

// Every row of tab 9 is written, so that the hidden rows' answers are saved
// with the report; "shown" is the number the next visible row gets.
QString reportRow(const WorkList& list, int r, int shown, bool hidden)
{
    const QString own = QStringLiteral("12");
    const QString x6 = CellName(6, r);
    QString planned = list.entry(own, r, 10);
    if (planned.isEmpty())
        planned = list.entry(kResources, r, 7);
    const QString answer = list.entry(own, r, 3);

    QString row = DocKit::RowStart(hidden);
    row += DocKit::NumberCell(shown);
    row += EntryCell(list, kResources, r, 2);
    row += Cell(DocKit::Radio(CellName(3, r), QStringLiteral("0"), answer == QLatin1String("0")));
    row += Cell(DocKit::Radio(CellName(3, r), QStringLiteral("1"), answer == QLatin1String("1")));
    row += QStringLiteral("<td class='textcenter' id='%1'>").arg(CellName(5, r)) + TextCell(list.entry(kResources, r, 5))
        + QStringLiteral("</td>\n");
    row += Cell(QStringLiteral("<input type='text' id='") + x6 + QStringLiteral("' name='") + x6
                + QStringLiteral("' value=\"") + DocKit::LineValue(list.entry(own, r, 6)) + QStringLiteral("\" def='") + x6
                + QStringLiteral("' size=8 class='edit' onChange='x7change(this);'><input type='submit' name='_date_")
                + x6 + QStringLiteral("' class='cal' value='&#9660;'>"));
    row += QStringLiteral("<td class='textcenter' id='%1'></td>\n").arg(CellName(7, r));
    row += DateCell(list, own, r, 8);
    row += EntryCell(list, kResources, r, 6);
    // No def: the planned way is not a field the window fills. It starts
    // from tab 9's text box, whose lines it keeps apart.
    row += Cell(QStringLiteral("<input style='WIDTH: 99%' class='edit' name=") + CellName(10, r) + QStringLiteral(" value=\"")
                + DocKit::LineValue(planned) + QStringLiteral("\">"));
    row += AreaCell(list, own, r, 11);
    row += DocKit::RowEnd();
    return row;
}

bool isQuarter(const QString& tab)
{
    return tab == QLatin1String("3") || tab == QLatin1String("4") || tab == QLatin1String("5")
        || tab == QLatin1String("6");
}

bool isSpacersOnly(const QString& tab)
{
    static const QStringList tabs = {QStringLiteral("1"), QStringLiteral("2"),  QStringLiteral("8"),
                                     QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11")};
    return tabs.contains(tab); // exact text: "01" is no tab
}

} // namespace

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int fileSig, const QString&)
{
    DocKit::Prepared result;
    if (isSpacersOnly(tab)) {
        DocKit::SetSpacers(result.marks);
        return result;
    }
    const bool quarter = isQuarter(tab);
    const bool annual = tab == QLatin1String("7");
    const bool report = tab == QLatin1String("12");
    if (!quarter && !annual && !report)
        return result;

    DocKit::Sources sources(folder, idPst);
    WorkList list;
    int rows = 0;
    if (report) {
        rows = sources.rows(sources.copy(kPrefix, kResources), kRows, list);
        // A report without a number has no copy of its own: number 0 is
        // never read (and the shell never saves it).
        if (fileSig > 0) {
            const QString own = sources.copy(kPrefix, tab, fileSig);
            sources.rows(own, kRows, list);
            sources.form(own, list);
        }
    } else {
        rows = sources.rows(sources.copy(kPrefix, kRisks), kRows, list);
        if (quarter) {
            for (const char* t : {"3", "4", "5", "6"})
                sources.rows(sources.copy(kPrefix, QString::fromLatin1(t)), kRows, list);
        } else {
            sources.rows(sources.copy(kPrefix, tab), kRows, list);
        }
        sources.form(sources.copy(kPrefix, tab), list);
    }
    if (!sources.unreadable().isEmpty()) {
        result.unreadable = sources.unreadable();
        return result;
    }

    list.restore(result.marks);

    QString items;
    int shown = 1;
    for (int r = 1; r <= rows; ++r) {
        if (quarter) {
            items += quarterRow(list, tab, r);
        } else if (annual) {
            items += annualRow(list, tab, r);
        } else {
            const bool hidden = list.entry(kResources, r, 3) != QLatin1String("1");
            items += reportRow(list, r, shown, hidden);
            if (!hidden)
                ++shown;
        }
    }
    result.marks.SetMark(QStringLiteral("items"), items);
    DocKit::SetSpacers(result.marks);
    return result;
}

QStringList Marks(int tab)
{
    const QStringList spacers = {QStringLiteral("spacer"), QStringLiteral("spacer_small")};
    if (tab == 1 || tab == 2 || (tab >= 8 && tab <= 11))
        return spacers;
    if ((tab >= 3 && tab <= 7) || tab == 12)
        return QStringList{QStringLiteral("items")} + spacers;
    return {};
}

void Register()
{
    DocumentShell::RegisterClass({.name = QStringLiteral("CHtmlOchronaDanychOsobowych"),
                                  .prefix = kPrefix,
                                  .caption = QStringLiteral("Ochrona danych osobowych"),
                                  .tabs = 12,
                                  .savedCopyTabs = {1, 2, 8, 9, 10, 11},
                                  .fileSigTabs = {12},
                                  .sharedTemplates = {{4, 3}, {5, 3}, {6, 3}},
                                  .prepare = &PrepareTab,
                                  .marks = &Marks});
}

} // namespace DataProtection
