// The rules every shipped page of htmldoc/ keeps: the program reads back
// what the user saved only from pages built this way.
#include "CHtmlDocBase.h"
#include "DocumentFiles.h"
#include "DocumentShell.h"
#include "HtmlReaders.h"
#include "PageCommands.h"
#include "ProgramFolder.h"
#include "TemplateEngine.h"
#include "TestMain.h"
#include "UnitFields.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

namespace {

constexpr auto CI = Qt::CaseInsensitive;
constexpr auto RxCI = QRegularExpression::CaseInsensitiveOption;
constexpr auto RxDotAll = QRegularExpression::DotMatchesEverythingOption;
constexpr int kPst = 17;      // the proceeding whose tabs are all saved
constexpr int kEmptyPst = 18; // a proceeding without a saved tab
// The unit's name of both proceedings, as their pages show it.
const QString kUnit = QStringLiteral("Zespół Szkół nr 1 im. Żołnierzy AK w Łomży & <Filia>");

// The staged program folder's templates, else the sources'.
QString templateFolder()
{
    const QString staged = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tarvisto/htmldoc"));
    if (QFileInfo::exists(staged + QStringLiteral("/htmldoc.css")))
        return QDir(staged).canonicalPath();
    QString src = qEnvironmentVariable("TV_SOURCE_DIR");
    if (src.isEmpty())
        src = QStringLiteral(TV_TESTS_DIR "/..");
    return QDir(src).filePath(QStringLiteral("dist/htmldoc"));
}

QString readText(const QString& path)
{
    QString text;
    TextFile::read(path, text);
    return text;
}

struct Control {
    QString tag; // the opening tag
    QString kind; // input, textarea, select
    QString name;
    QString type; // lower case; empty for text areas and selects
    qsizetype at = 0;
    qsizetype end = 0; // after the opening tag
};

// The text with every script's content blanked: positions stay those of
// the page.
QString blankScripts(QString text)
{
    static const QRegularExpression scriptRe(QStringLiteral("<script\\b.*?</script\\s*>"),
                                             RxCI | RxDotAll);
    for (auto it = scriptRe.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        text.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), u' '));
    }
    return text;
}

// The controls of a page, scripts left out.
QList<Control> controlsOf(const QString& page)
{
    const QString text = blankScripts(page);
    QList<Control> out;
    for (qsizetype pos = 0;;) {
        QString open, close;
        const qsizetype at = HtmlTemplate::FindNextControl(text, open, close, pos);
        if (at < 0)
            break;
        Control c;
        c.at = at;
        c.end = HtmlTemplate::TagEnd(text, at);
        if (c.end <= at) {
            c.end = text.size();
            out << c;
            break;
        }
        c.tag = text.mid(at, c.end - at);
        c.kind = open.mid(1).toLower();
        c.name = HtmlTemplate::GetTagAttribute(c.tag, QStringLiteral("name"));
        if (c.kind == QLatin1String("input"))
            c.type = HtmlTemplate::GetTagAttribute(c.tag, QStringLiteral("type")).toLower();
        out << c;
        pos = c.end;
    }
    return out;
}

bool isButton(const Control& c)
{
    return c.kind == QLatin1String("input")
           && (c.type == QLatin1String("submit") || c.type == QLatin1String("button") || c.type == QLatin1String("reset"));
}

// Names the rows' readers take for table cells.
bool shapedLikeTableControl(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^(x\\d+|table1_namex\\d+)_\\d+$"), RxCI);
    return re.match(name).hasMatch();
}

// --- a proceeding whose every tab was saved with every field filled ---------

// The value a filled copy holds in a field: told apart by tab and name.
QString sentinel(const QString& key, const QString& name) { return QStringLiteral("wpis%1 %2").arg(key, name); }

// The page with each field holding its sentinel (the first radio of a group
// checked, the last option of a select chosen), as a saved copy holds it.
QString filledIn(QString html, const QString& key, QHash<QString, QStringList>& values)
{
    static const QRegularExpression valueAttr(QStringLiteral("\\svalue\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]*)"),
                                              RxCI);
    static const QRegularExpression optionRe(QStringLiteral("<option\\b[^>]*>"), RxCI);
    const QList<Control> controls = controlsOf(html);
    QHash<QString, qsizetype> firstRadio;
    for (const Control& c : controls) {
        if (c.type == QLatin1String("radio") && !firstRadio.contains(c.name.toLower()))
            firstRadio.insert(c.name.toLower(), c.at);
    }
    // Back to front: positions before an edit stay valid.
    for (auto it = controls.crbegin(); it != controls.crend(); ++it) {
        const Control& c = *it;
        if (c.name.isEmpty() || c.name.contains(QLatin1String("#IDX#")) || isButton(c) || c.tag.isEmpty())
            continue;
        const QString s = sentinel(key, c.name);
        if (c.kind == QLatin1String("textarea")) {
            const qsizetype close = html.indexOf(QStringLiteral("</textarea"), c.end, CI);
            if (close < 0)
                continue;
            html.replace(c.end, close - c.end, s);
            values[c.name.toLower()] << s;
        } else if (c.kind == QLatin1String("select")) {
            const qsizetype close = html.indexOf(QStringLiteral("</select"), c.end, CI);
            if (close < 0)
                continue;
            QString options = html.mid(c.end, close - c.end);
            qsizetype last = -1;
            QString chosen;
            for (auto m = optionRe.globalMatch(options); m.hasNext();) {
                const auto match = m.next();
                const QString v = HtmlTemplate::GetTagAttribute(match.captured(), QStringLiteral("value"));
                if (!v.isEmpty()) {
                    last = match.capturedStart() + 7;
                    chosen = v;
                }
            }
            if (last < 0)
                continue;
            options.insert(last, QStringLiteral(" selected"));
            html.replace(c.end, close - c.end, options);
            values[c.name.toLower()] << chosen;
        } else if (c.type == QLatin1String("radio")) {
            if (firstRadio.value(c.name.toLower()) == c.at) {
                html.insert(c.at + 6, QStringLiteral(" checked"));
                values[c.name.toLower()] << HtmlTemplate::GetTagAttribute(c.tag, QStringLiteral("value"));
            }
        } else {
            QString tag = c.tag;
            tag.remove(valueAttr);
            tag.insert(6, QStringLiteral(" value=\"%1\"").arg(s));
            html.replace(c.at, c.tag.size(), tag);
            values[c.name.toLower()] << s;
        }
    }
    return html;
}

// Which page a shipped file is.
struct Page {
    QString file;
    const DocumentShell::DocumentClass* cls = nullptr; // a generated document
    QString family;   // lkit, pku, dot (the generic documents), rpd
    QList<int> tabs;  // the tabs loading it
    bool tabTemplate = false;
    bool fragment = false; // included into other pages
};

} // namespace

class TstTemplateLint : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> m_folder;
    QString m_templates; // the folder linted
    QStringList m_files;
    QSet<QString> m_fragments;
    QHash<QString, QStringList> m_values; // field -> the values the filled copies hold

    QString htmldoc(const QString& name) const { return m_folder->file(QStringLiteral("htmldoc/") + name); }
    Page pageOf(const QString& file) const;
    HtmlTemplate::MarkList prepare(const Page& p, int tab, int pst, const QString& unit = {}) const;
    void saveFilledCopies();

private slots:
    void initTestCase();
    void everyTabHasItsTemplate();
    void shippedPages_data();
    void shippedPages();
};

Page TstTemplateLint::pageOf(const QString& file) const
{
    Page p;
    p.file = file;
    p.fragment = m_fragments.contains(file.toLower());
    static const QRegularExpression tabRe(QStringLiteral("^([a-z]+)_tab(\\d+)\\.htm$"));
    const auto m = tabRe.match(file);
    if (!m.hasMatch())
        return p;
    p.tabTemplate = true;
    const QString prefix = m.captured(1);
    for (const auto& c : DocumentShell::Classes()) {
        if (c.prefix != prefix)
            continue;
        p.cls = &c;
        for (int t = 1; t <= c.tabs; ++t) {
            if (QFileInfo(DocumentShell::TemplatePath(m_folder->path(), c, QString::number(t))).fileName() == file)
                p.tabs << t;
        }
        return p;
    }
    p.family = prefix;
    p.tabs << m.captured(2).toInt();
    return p;
}

HtmlTemplate::MarkList TstTemplateLint::prepare(const Page& p, int tab, int pst, const QString& unit) const
{
    const QString t = QString::number(tab);
    if (p.cls) {
        if (!p.cls->prepare)
            return {};
        const int sig = p.cls->fileSigTabs.contains(tab) ? 1 : 0;
        return p.cls->prepare(DocKit::SavedFolder(m_folder->path()), t, pst, sig, unit).marks;
    }
    HtmlTemplate::MarkList marks;
    if (CHtmlDocBase::IsFamily(p.family))
        CHtmlDocBase::PrepareMarks(m_folder->path(), p.family, t, pst, marks);
    else if (p.family == QLatin1String("rpd")) {
        // Built from the database: the goals' rows and the cell's code.
        marks.SetMark(QStringLiteral("items"), QStringLiteral("<tr><td>1</td></tr>"));
        marks.SetMark(QStringLiteral("symb_ko"), QStringLiteral("KO"));
    }
    return marks;
}

// Every tab of every document saved once with all its fields filled, as the
// proceeding kPst; the proceeding kEmptyPst has nothing saved.
void TstTemplateLint::saveFilledCopies()
{
    QDir().mkpath(m_folder->file(QStringLiteral("attach/htmldoc")));
    for (const QString& file : m_files) {
        const Page p = pageOf(file);
        for (int tab : p.tabs) {
            const QString t = QString::number(tab);
            QString copy;
            if (p.cls)
                copy = DocumentShell::SavedCopyPath(m_folder->path(), *p.cls, t, kPst,
                                                    p.cls->fileSigTabs.contains(tab) ? 1 : 0);
            else if (CHtmlDocBase::IsFamily(p.family))
                copy = CHtmlDocBase::StoredCopyPathFor(m_folder->path(), p.family, t, kPst, 0);
            if (copy.isEmpty())
                continue;
            const QString page = HtmlTemplate::ExpandFile(htmldoc(file), {}, m_folder->path(), true);
            QVERIFY(TextFile::write(copy, filledIn(page, p.family + (p.cls ? p.cls->prefix : QString()) + t, m_values)));
        }
    }
}

void TstTemplateLint::initTestCase()
{
    RegisterGeneratedDocuments();
    m_templates = templateFolder();
    qInfo("templates: %s", qPrintable(m_templates));
    m_folder = std::make_unique<ProgramFolder>(ProgramFolder::NoDatabase);
    QVERIFY(m_folder->isValid());
    QDir().mkpath(m_folder->file(QStringLiteral("htmldoc")));
    const QDir dir(m_templates);
    for (const QString& f : dir.entryList(QDir::Files))
        QVERIFY(QFile::copy(dir.filePath(f), htmldoc(f)));
    m_files = dir.entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    QVERIFY(m_files.size() > 20);
    static const QRegularExpression includeRe(QStringLiteral("\\[include_file=([^\\]]+)\\]"),
                                              RxCI);
    for (const QString& f : m_files) {
        for (auto it = includeRe.globalMatch(readText(dir.filePath(f))); it.hasNext();)
            m_fragments.insert(it.next().captured(1).trimmed().toLower());
    }
    saveFilledCopies();
}

void TstTemplateLint::everyTabHasItsTemplate()
{
    int classes = 0;
    for (const auto& c : DocumentShell::Classes()) {
        if (!c.prepare)
            continue;
        ++classes;
        for (int t = 1; t <= c.tabs; ++t) {
            const QString path = DocumentShell::TemplatePath(m_folder->path(), c, QString::number(t));
            QVERIFY2(QFileInfo::exists(path), qPrintable(c.prefix + QStringLiteral(" tab %1: no %2").arg(t).arg(path)));
        }
    }
    QVERIFY(classes >= 2); // zrk and ak at least
}

void TstTemplateLint::shippedPages_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& f : m_files)
        QTest::newRow(qPrintable(f)) << f;
}

void TstTemplateLint::shippedPages()
{
    QFETCH(QString, file);
    const Page p = pageOf(file);
    const QString path = htmldoc(file);

    // Text: UTF-8 that says so.
    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(raw.readAll());
    QVERIFY2(!utf8.hasError(), "not UTF-8");
    if (p.fragment)
        return; // a piece of other pages: linted inside them
    static const QRegularExpression charsetRe(QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?utf-8"),
                                              RxCI);
    QVERIFY2(charsetRe.match(decoded).hasMatch(), "no utf-8 meta");

    // Includes and links name shipped files.
    static const QRegularExpression includeRe(QStringLiteral("\\[include_file=([^\\]]+)\\]"), RxCI);
    for (auto it = includeRe.globalMatch(decoded); it.hasNext();) {
        const QString name = it.next().captured(1);
        QVERIFY2(QFileInfo::exists(DocumentFiles::FindFile(htmldoc(name))),
                 qPrintable(QStringLiteral("include ") + name));
    }
    const QString text = HtmlTemplate::ExpandIncludes(path, m_folder->path());
    static const QRegularExpression linkRe(QStringLiteral("program_dir://([^\"'\\s)>]+)"), RxCI);
    for (auto it = linkRe.globalMatch(text); it.hasNext();) {
        const QString target = it.next().captured(1);
        QVERIFY2(QFileInfo::exists(DocumentFiles::FindFile(m_folder->file(target))),
                 qPrintable(QStringLiteral("link ") + target));
    }

    // One form; the marker makes the window save the user's entries.
    static const QRegularExpression formRe(QStringLiteral("<form[\\s>]"), RxCI);
    QCOMPARE(text.count(formRe), 1);
    QCOMPARE(text.count(QStringLiteral("</form>"), CI), 1);
    if (p.tabTemplate)
        QVERIFY2(text.contains(QStringLiteral("<!-- html_doc_ver2 -->")), "no marker");
    QVERIFY(text.contains(QStringLiteral("<body"), CI)); // saved copies keep the head up to it

    // Scripts: no control markup in them (the readers would take it for a
    // field); page functions stand in the head, where the rows written
    // into the body find them while the page parses.
    const qsizetype bodyAt = text.indexOf(QStringLiteral("<body"), 0, CI);
    static const QRegularExpression scriptRe(QStringLiteral("<script([^>]*)>(.*?)</script>"),
                                             RxCI | RxDotAll);
    static const QRegularExpression markupRe(QStringLiteral("<\\s*/?\\s*(input|textarea|select)\\b"), RxCI);
    static const QRegularExpression functionRe(QStringLiteral("\\bfunction\\s+\\w+\\s*\\("));
    for (auto it = scriptRe.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString code = m.captured(2);
        QVERIFY2(!markupRe.match(code).hasMatch(), qPrintable(QStringLiteral("control markup in a script: ") + code.left(200)));
        if (m.capturedStart() > bodyAt)
            QVERIFY2(!functionRe.match(code).hasMatch(), qPrintable(QStringLiteral("function in the body: ") + code.left(200)));
    }

    // Fixed fields: closed, no check box, not named like a table row where
    // rows are generated, not named like a value the program computes.
    const QList<Control> fixed = controlsOf(text);
    const bool generatedRows = text.contains(QStringLiteral("[MARK=items]"), CI);
    for (const Control& c : fixed) {
        QVERIFY2(!c.tag.isEmpty(), "a control's tag does not end");
        if (c.kind != QLatin1String("input")) {
            const QString close = QStringLiteral("</") + c.kind;
            const qsizetype closeAt = text.indexOf(close, c.end, CI);
            QVERIFY2(closeAt > 0, qPrintable(QStringLiteral("not closed: ") + c.tag));
            const QString inner = text.mid(c.end, closeAt - c.end);
            QVERIFY2(!inner.contains(QStringLiteral("<textarea"), CI) && !inner.contains(QStringLiteral("<select"), CI)
                         && !inner.contains(QStringLiteral("<input"), CI),
                     qPrintable(QStringLiteral("not closed before the next control: ") + c.tag));
        }
        QVERIFY2(c.type != QLatin1String("checkbox"), qPrintable(QStringLiteral("check box (not read back): ") + c.name));
        if (generatedRows)
            QVERIFY2(!shapedLikeTableControl(c.name), qPrintable(QStringLiteral("fixed field named like a row: ") + c.name));
    }

    // Every field that holds the unit's name, whatever it is called, starts
    // from the name every page of the proceeding shows: a new page fills
    // it (def "jednostka"), or the tab's generator gives it the unit's name
    // while no saved page of the proceeding names one. A signed page names
    // its unit.
    const QList<UnitFields::Field> unitFields = UnitFields::Of(text);
    if (UnitFields::IsSigned(text))
        QVERIFY2(!unitFields.isEmpty(), "a signed page without a field for the unit's name");
    for (const UnitFields::Field& f : unitFields) {
        if (HtmlTemplate::GetTagAttribute(f.tag, QStringLiteral("def")) == QLatin1String("jednostka"))
            continue;
        static const QRegularExpression markValue(QStringLiteral("^\\[MARK=([^\\]]+)\\]$"), RxCI);
        const auto m = markValue.match(HtmlTemplate::GetTagAttribute(f.tag, QStringLiteral("value")));
        QVERIFY2(m.hasMatch() && !p.tabs.isEmpty(), qPrintable(QStringLiteral("unit field without its starting value: ") + f.name));
        for (int tab : p.tabs)
            QVERIFY2(prepare(p, tab, kEmptyPst, kUnit).Value(m.captured(1)) == HtmlEscape(kUnit),
                     qPrintable(QStringLiteral("tab %1: unit field %2 not given the unit's name").arg(tab).arg(f.name)));
    }

    // Marks: each one set by the page's class for the tab, or a field of a
    // saved copy the tab restores.
    static const QRegularExpression markRe(QStringLiteral("\\[MARK=([^\\]]+)\\]"), RxCI);
    QStringList used;
    for (auto it = markRe.globalMatch(text); it.hasNext();)
        used << it.next().captured(1);
    if (p.tabs.isEmpty())
        QVERIFY2(used.isEmpty(), qPrintable(QStringLiteral("marks on a page without a generator: ") + used.join(u',')));
    for (int tab : p.tabs) {
        const QString t = QString::number(tab);
        const HtmlTemplate::MarkList filled = prepare(p, tab, kPst);
        const HtmlTemplate::MarkList empty = prepare(p, tab, kEmptyPst);
        const QStringList declared = p.cls && p.cls->marks ? p.cls->marks(tab) : QStringList();
        auto restored = [&](const QString& name) {
            return filled.Has(name) && m_values.value(name.toLower()).contains(filled.Value(name));
        };
        // With every tab saved, the generated tabs have rows: their rules
        // below are tried on generated controls too.
        if (declared.contains(QStringLiteral("items"), CI))
            QVERIFY2(!filled.Value(QStringLiteral("items")).isEmpty(), qPrintable(QStringLiteral("tab %1: no rows").arg(t)));
        for (const QString& mark : used) {
            const bool known = p.cls ? declared.contains(mark, CI) || restored(mark)
                                     : filled.Has(mark) || empty.Has(mark);
            QVERIFY2(known, qPrintable(QStringLiteral("tab %1: mark %2 is never set").arg(t, mark)));
        }
        for (const Control& c : fixed) {
            if (c.name.isEmpty() || isButton(c))
                continue;
            const bool computed = filled.Has(c.name) && !filled.Value(c.name).isEmpty() && !restored(c.name)
                                  && !(c.type == QLatin1String("radio"));
            QVERIFY2(!computed, qPrintable(QStringLiteral("tab %1: field %2 is named like a computed mark").arg(t, c.name)));
        }

        // Loaded as the window loads it, with nothing saved and with every
        // tab saved: nothing of the template language is left, and the
        // page's controls (generated rows included) keep the rules.
        for (const auto* marks : {&empty, &filled}) {
            const QString page = HtmlTemplate::ExpandFile(path, *marks, m_folder->path(), true);
            for (const char* left : {"[MARK=", "[include_file=", "program_dir://", "#TEMPLATE#"})
                QVERIFY2(!page.contains(QLatin1String(left), CI), qPrintable(QStringLiteral("tab %1: %2 left").arg(t, left)));
            const QList<Control> controls = controlsOf(page);
            QSet<QString> names;
            for (const Control& c : controls)
                if (!c.name.isEmpty())
                    names.insert(c.name.toLower());
            QHash<QString, int> radioNext;
            QSet<QString> seen;
            for (const Control& c : controls) {
                QVERIFY2(!c.tag.isEmpty(), "a generated control's tag does not end");
                QVERIFY2(c.type != QLatin1String("checkbox"), qPrintable(QStringLiteral("check box: ") + c.name));
                if (c.name.isEmpty()) {
                    QVERIFY2(c.type == QLatin1String("button"), qPrintable(QStringLiteral("control without a name: ") + c.tag));
                    continue;
                }
                const QString key = c.name.toLower();
                if (isButton(c)) {
                    if (!c.name.startsWith(u'_'))
                        continue;
                    const PageCommandInfo cmd = ParsePageCommand(c.name);
                    QVERIFY2(cmd.kind != PageCommandInfo::None, qPrintable(QStringLiteral("button of no command: ") + c.name));
                    QVERIFY2(names.contains(cmd.field.toLower()), qPrintable(QStringLiteral("button for a missing field: ") + c.name));
                    const QStringList classes = HtmlTemplate::GetTagAttribute(c.tag, QStringLiteral("class")).split(u' ');
                    QVERIFY2(classes.contains(QStringLiteral("no_print")) || classes.contains(QStringLiteral("cal")),
                             qPrintable(QStringLiteral("button printed: ") + c.name)); // print hides no_print and cal
                    continue;
                }
                if (c.type == QLatin1String("radio")) {
                    const int expected = radioNext.value(key, 0);
                    QVERIFY2(HtmlTemplate::GetTagAttribute(c.tag, QStringLiteral("value")) == QString::number(expected),
                             qPrintable(QStringLiteral("radio %1: values 0, 1, 2 ... in order").arg(c.name)));
                    radioNext[key] = expected + 1;
                    if (expected > 0)
                        continue;
                }
                QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("tab %1: two fields %2").arg(t, c.name)));
                seen.insert(key);
                const QString def = HtmlTemplate::GetTagAttribute(c.tag, QStringLiteral("def"));
                // The keys every document window queues (the unit's name,
                // today), else one of the field's own name.
                QVERIFY2(def.isEmpty() || def == QLatin1String("curr_date") || def == QLatin1String("curr_year")
                             || def == QLatin1String("jednostka") || def.compare(c.name, CI) == 0,
                         qPrintable(QStringLiteral("unknown def key %1 on %2").arg(def, c.name)));
            }
            QVERIFY2(!seen.isEmpty() || !p.tabTemplate, "no field");
        }
    }
}

TV_TEST_MAIN(TstTemplateLint)
#include "tst_templatelint.moc"
