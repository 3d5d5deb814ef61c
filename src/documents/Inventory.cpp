#include "Inventory.h"

#include "DocumentClasses.h"
#include "HtmlReaders.h"

#include <QRegularExpression>

namespace Inventory {

namespace {

using DocKit::WorkList;

const QString kPrefix = QStringLiteral("inw");
const QString kRows = QStringLiteral("x");

struct Link {
    int own;    // row of tab 1
    int tab;    // the linked tab
    int linked; // its row there
};

// Tab 1's rows 6-15 and the rows of tabs 2 and 3 naming the same step.
constexpr Link kLinks[] = {
    {6, 2, 3},  {7, 2, 6},  {8, 2, 7},  {9, 2, 9},  {10, 2, 13},
    {11, 3, 3}, {12, 3, 7}, {13, 3, 6}, {14, 3, 9}, {15, 3, 10},
};

QStringList presetMarks(int tab)
{
    QStringList out;
    if (tab == 1) {
        for (int r = 6; r <= 15; ++r)
            out << DocKit::CellName(4, r);
    } else if (tab == 2 || tab == 3) {
        // Tab 2 has 13 steps and its remarks in column 13, tab 3 has 10 and 10.
        const int last = tab == 2 ? 13 : 10;
        for (int r = 1; r <= last; ++r) {
            for (int c : {3, 6, 7, 9, last})
                out << DocKit::CellName(c, r);
        }
    }
    return out;
}

} // namespace

QString ScriptString(const QString& value)
{
    QString v = value;
    v.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    v.replace(u'\r', u'\n');
    QString out;
    out.reserve(v.size() + 8);
    out += u'"';
    for (const QChar ch : v) {
        switch (ch.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        // No "</script>", "<!--" or "program_dir://" can form in the page.
        case '/': out += QStringLiteral("\\/"); break;
        case '<': out += QStringLiteral("\\u003c"); break;
        case '>': out += QStringLiteral("\\u003e"); break;
        case 0x2028: out += QStringLiteral("\\u2028"); break;
        case 0x2029: out += QStringLiteral("\\u2029"); break;
        default:
            if (ch.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += ch;
        }
    }
    out += u'"';
    return out;
}

QString RestoreStatement(const QString& id, const QString& value)
{
    // A control the template no longer has is passed over: one missing id
    // must not stop the rest of the restore.
    return QStringLiteral("{ const e = document.getElementById(\"") + id
        + QStringLiteral("\"); if (e) e.value = ") + ScriptString(value) + QStringLiteral("; }\n");
}

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int, const QString&)
{
    DocKit::Prepared result;
    if (tab == QLatin1String("4") || tab == QLatin1String("5")) {
        DocKit::SetSpacers(result.marks);
        return result;
    }
    if (tab != QLatin1String("1") && tab != QLatin1String("2") && tab != QLatin1String("3"))
        return result;
    const int t = tab.toInt();

    DocKit::SetSpacers(result.marks);
    const QStringList presets = presetMarks(t);
    for (const QString& mark : presets)
        result.marks.SetMark(mark, QString());

    DocKit::Sources sources(folder, idPst);
    WorkList list;
    const QString own = sources.copy(kPrefix, tab);
    if (t == 1) {
        sources.rows(sources.copy(kPrefix, QStringLiteral("2")), kRows, list);
        sources.rows(sources.copy(kPrefix, QStringLiteral("3")), kRows, list);
    } else {
        sources.rows(sources.copy(kPrefix, QStringLiteral("1")), kRows, list);
    }
    sources.rows(own, kRows, list);
    WorkList form; // the own copy's controls, by their saved names
    sources.form(own, form);
    list.append(form.lines());
    if (!sources.unreadable().isEmpty()) {
        result.unreadable = sources.unreadable();
        return result;
    }

    list.restore(result.marks);

    // The own table comes back by the rows it was saved with (a row without
    // controls must not shift the later ones); a value is one script string.
    static const QRegularExpression cellName(QStringLiteral("^x\\d+_\\d+$"), QRegularExpression::CaseInsensitiveOption);
    QString script;
    for (const QString& line : form.lines()) {
        const qsizetype eq = line.indexOf(u'=');
        const QString control = eq < 0 ? line : line.left(eq);
        // The preset columns come back through their marks.
        if (cellName.match(control).hasMatch() && !presets.contains(control, Qt::CaseInsensitive))
            script += RestoreStatement(control.toLower(), eq < 0 ? QString() : line.mid(eq + 1));
    }
    if (!script.isEmpty())
        result.marks.SetMark(QStringLiteral("set_items"), script);

    // Linked cells: the other tab's current value wins; an empty one keeps
    // what the tab's own copy held.
    auto link = [&](const QString& mark, const QString& value) {
        if (!value.isEmpty())
            result.marks.SetMark(mark, DocKit::TextCell(value));
    };
    if (t == 1) {
        for (const Link& l : kLinks)
            link(DocKit::CellName(4, l.own), list.entry(QString::number(l.tab), l.linked, 4));
    } else {
        for (const Link& l : kLinks) {
            if (l.tab != t)
                continue;
            for (int c : {3, 6, 7})
                link(DocKit::CellName(c, l.linked), list.entry(QStringLiteral("1"), l.own, c));
        }
    }
    return result;
}

QStringList Marks(int tab)
{
    const QStringList spacers = {QStringLiteral("spacer"), QStringLiteral("spacer_small")};
    if (tab == 4 || tab == 5)
        return spacers;
    if (tab >= 1 && tab <= 3)
        return spacers + presetMarks(tab) + QStringList{QStringLiteral("set_items")};
    return {};
}

void Register()
{
    DocumentShell::RegisterClass({.name = QStringLiteral("CHtmlDocInwentaryzacja"),
                                  .prefix = kPrefix,
                                  .caption = QStringLiteral("Inwentaryzacja"),
                                  .tabs = 5,
                                  .savedCopyTabs = {4, 5},
                                  .prepare = &PrepareTab,
                                  .marks = &Marks});
}

} // namespace Inventory
