#include "DocumentKit.h"

#include "DocumentFiles.h"
#include "HtmlReaders.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace DocKit {

namespace {

QString nameOf(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? line : line.left(eq);
}

QString valueOf(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.mid(eq + 1);
}

QString key(const QString& name) { return name.toCaseFolded(); }

} // namespace

// --- WorkList ------------------------------------------------------------------

void WorkList::append(const QStringList& lines)
{
    m_lines.reserve(m_lines.size() + lines.size());
    for (const QString& line : lines) {
        const QString k = key(nameOf(line));
        if (!m_first.contains(k))
            m_first.insert(k, m_lines.size());
        m_lines.append(line);
    }
}

void WorkList::append(const QString& name, const QString& value)
{
    const QString k = key(name);
    if (!m_first.contains(k))
        m_first.insert(k, m_lines.size());
    m_lines.append(name + u'=' + value);
}

QString WorkList::value(const QString& name) const
{
    const auto it = m_first.constFind(key(name));
    return it == m_first.cend() ? QString() : valueOf(m_lines.at(it.value()));
}

QString WorkList::entry(const QString& tab, int row, int column) const
{
    return entry(tab, row, QString::number(column));
}

QString WorkList::entry(const QString& tab, int row, const QString& column) const
{
    return value(tab + u'_' + QString::number(row) + u'_' + column);
}

void WorkList::restore(HtmlTemplate::MarkList& marks) const
{
    // In order: a later non-empty value wins, an empty one never replaces.
    for (const QString& line : m_lines) {
        const QString name = nameOf(line);
        if (!name.isEmpty())
            marks.SetMark(name, HtmlEscape(valueOf(line)));
    }
}

// --- Sources --------------------------------------------------------------------

Sources::Sources(const QString& folder, int idPst)
    : m_folder(folder), m_idPst(idPst)
{
    if (!m_folder.isEmpty() && !m_folder.endsWith(u'/'))
        m_folder += u'/';
}

QString Sources::copy(const QString& prefix, const QString& tab, int fileSig) const
{
    QString name = prefix + QStringLiteral("_tab") + tab + u'_' + QString::number(m_idPst);
    if (fileSig > 0)
        name += u'_' + QString::number(fileSig);
    return m_folder + name + QStringLiteral(".htm");
}

bool Sources::readable(const QString& path)
{
    if (const auto it = m_readable.constFind(path); it != m_readable.cend())
        return it.value();
    const QFileInfo fi(path);
    if (!fi.exists())
        return false; // not saved yet: nothing to read, nothing wrong
    QFile f(path);
    const bool ok = fi.isFile() && f.open(QIODevice::ReadOnly) && DocumentFiles::StoredCopyDamage(path).isEmpty();
    if (!ok && m_unreadable.isEmpty())
        m_unreadable = path;
    m_readable.insert(path, ok);
    return ok;
}

int Sources::rows(const QString& path, const QString& controlPrefix, WorkList& list)
{
    if (!readable(path))
        return 0;
    QStringList out;
    const int n = CollectTabRows(path, controlPrefix, out);
    list.append(out);
    return n;
}

void Sources::form(const QString& path, WorkList& list)
{
    if (!readable(path))
        return;
    QStringList out;
    ParseHtmlFormValues(path, out);
    list.append(out);
}

// --- marks and row pieces ------------------------------------------------------------

void SetSpacers(HtmlTemplate::MarkList& marks, int wide, int narrow)
{
    marks.SetMark(QStringLiteral("spacer"), QStringLiteral("&nbsp;").repeated(wide));
    marks.SetMark(QStringLiteral("spacer_small"), QStringLiteral("&nbsp;").repeated(narrow));
}

QString RowStart(bool hidden)
{
    return hidden ? QStringLiteral("<tr style='display: none'>\n") : QStringLiteral("<tr>\n");
}

QString RowEnd() { return QStringLiteral("</tr>\n"); }

QString NumberCell(int shown)
{
    return QStringLiteral("<td class='textcenter' style='width:30px'>%1</td>\n").arg(shown);
}

QString Cell(const QString& content)
{
    return QStringLiteral("<td class='textcenter'>") + content + QStringLiteral("</td>\n");
}

QString TextCell(const QString& value) { return HtmlTemplate::TextCell(value); }

QString OneLine(const QString& text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    static const QString ends = QStringLiteral(".!?;:,\u2026");
    QString out;
    for (QString line : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (!out.isEmpty())
            out += ends.contains(out.back()) ? QStringLiteral(" ") : QStringLiteral("; ");
        out += line;
    }
    return out;
}

QString LineValue(const QString& value) { return HtmlEscape(OneLine(value)); }

QString Input(const QString& name, const QString& value, const QString& extra)
{
    QString s = QStringLiteral("<input type='text' name='") + name + QStringLiteral("' value=\"") + LineValue(value)
        + QStringLiteral("\" def='") + name + u'\'';
    if (!extra.isEmpty())
        s += u' ' + extra;
    return s + u'>';
}

QString TextArea(const QString& name, const QString& content, const QString& width, int rows)
{
    return QStringLiteral("<textarea name=") + name + QStringLiteral(" def='") + name + QStringLiteral("' rows=")
        + QString::number(rows)
        + QStringLiteral(" class='edit' onFocus='AreaOver(this)' onBlur='AreaOut(this)' style='width: ") + width
        + QStringLiteral(";'>") + HtmlTemplate::TextAreaText(content) + QStringLiteral("</textarea>");
}

QString DateField(const QString& name, const QString& value)
{
    return QStringLiteral("<input type='text' name='") + name + QStringLiteral("' value=\"") + LineValue(value)
        + QStringLiteral("\" def='") + name + QStringLiteral("' size=8 class='edit'>")
        + QStringLiteral("<input type='submit' name='_date_") + name
        + QStringLiteral("' class='cal' value='&#9660;'>");
}

QString Radio(const QString& name, const QString& value, bool checked)
{
    return QStringLiteral("<input type='radio' name='") + name + QStringLiteral("' value='") + HtmlEscape(value)
        + (checked ? QStringLiteral("' CHECKED>") : QStringLiteral("'>"));
}

// --- the cells of generated rows ---------------------------------------------------

QString CellName(int column, int row) { return QStringLiteral("x%1_%2").arg(column).arg(row); }

QString EntryCell(const WorkList& list, const QString& tab, int row, int column)
{
    return Cell(TextCell(list.entry(tab, row, column)));
}

QString InputCell(const WorkList& list, const QString& tab, int row, int column, const QString& extra)
{
    return InputCell(column, row, list.entry(tab, row, column), extra);
}

QString InputCell(int column, int row, const QString& value, const QString& extra)
{
    return Cell(Input(CellName(column, row), value, extra));
}

QString AreaCell(const WorkList& list, const QString& tab, int row, int column, const QString& width)
{
    return Cell(TextArea(CellName(column, row), list.entry(tab, row, column), width));
}

QString DateCell(const WorkList& list, const QString& tab, int row, int column)
{
    return Cell(DateField(CellName(column, row), list.entry(tab, row, column)));
}

// --- numbers -------------------------------------------------------------------------

int WholeValue(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

double DecimalValue(const QString& text) { return Amount::Decimal(text).value_or(0.0); }

QString AmountCell(const QString& value) { return Cell(Amount::EntryHtml(value)); }

QString AmountInput(const QString& name, const QString& value)
{
    if (!Amount::IsUnreadable(value))
        return Input(name, value, QStringLiteral("class='edit'"));
    return Input(name, value,
                 QStringLiteral("class='edit %1' title='%2'").arg(Amount::UnreadableClass(), Amount::UnreadableHint()));
}

QString TotalCell(const Amount::Total& total, const QString& shown)
{
    return QStringLiteral("<td class='textcenter'><b>") + shown + QStringLiteral("</b>")
        + Amount::TotalNote(total.unreadable()) + QStringLiteral("</td>\n");
}

QString GeneralNumber(double x)
{
    if (!std::isfinite(x))
        return QStringLiteral("0");
    if (x == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(x);
    QString out;
    if (magnitude >= 1e15 || magnitude < 1e-4) {
        // "1.5e-05" from C's %g, then the mantissa's zeros and the
        // exponent's sign and zeros dropped.
        QString e = QString::asprintf("%.14e", x);
        QString mantissa = e.section(u'e', 0, 0);
        int exponent = e.section(u'e', 1).toInt();
        if (mantissa.contains(u'.')) {
            while (mantissa.endsWith(u'0'))
                mantissa.chop(1);
            if (mantissa.endsWith(u'.'))
                mantissa.chop(1);
        }
        out = mantissa + u'E' + QString::number(exponent);
    } else {
        // 15 significant digits, counted from the first that is not zero.
        const int exponent = int(std::floor(std::log10(magnitude)));
        out = QString::number(x, 'f', qMax(0, 14 - exponent));
        if (out.contains(u'.')) {
            while (out.endsWith(u'0'))
                out.chop(1);
            if (out.endsWith(u'.'))
                out.chop(1);
        }
        if (out == QLatin1String("-0"))
            out = QStringLiteral("0");
    }
    out.replace(u'.', u',');
    return out;
}

QString SavedFolder(const QString& programFolder)
{
    return DocumentFiles::StoredFolder(programFolder) + u'/';
}

} // namespace DocKit
