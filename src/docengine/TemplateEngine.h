#pragma once
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

// Template language of the HTML documents and the text operations over it.
// Pure text work: no browser, no window.
namespace HtmlTemplate {

// --- text operations -------------------------------------------------------
// Removes spans from start to end (both included, case-insensitive); once
// stops after the first removal; at most 10,000 removals. True when anything
// was removed.
bool RemoveBetween(QString& text, const QString& start, const QString& end, bool once);
void RemoveScripts(QString& text);
// Token up to sep (leading separators skipped); text keeps the rest.
QString NextToken(QString& text, QChar sep);
// 0-based position of the earliest "<input", "<textarea" or "<select" at or
// after from (case-insensitive); -1 when none. close is ">", "/textarea>" or
// "/select>".
qsizetype FindNextControl(const QString& text, QString& open, QString& close, qsizetype from = 0);
// End (exclusive) of the tag opening at pos: the first ">" outside quotes.
qsizetype TagEnd(const QString& text, qsizetype pos);
// The value of attribute in the opening tag of tag. The attribute must stand
// as a whole word (data-name= does not give name).
QString GetTagAttribute(const QString& tag, const QString& attribute);

// --- marks -----------------------------------------------------------------
// Values for "[MARK=name]", names compared case-insensitively, first one wins.
class MarkList {
public:
    // Empty value only declares the mark; append adds to the current value.
    void SetMark(const QString& name, const QString& value, bool append = false);
    bool Has(const QString& name) const;
    QString Value(const QString& name) const;
    void Clear()
    {
        m_marks.clear();
        m_index.clear();
    }
    int Count() const { return int(m_marks.size()); }

private:
    qsizetype indexOf(const QString& name) const;
    QList<QPair<QString, QString>> m_marks;
    // Generated documents restore thousands of marks: no linear search.
    QHash<QString, qsizetype> m_index; // case-folded name -> position
};

// --- expansion -------------------------------------------------------------
// "file:///<folder with single / separators>/".
QString ProgramDirUrl(const QString& programFolder);
// The file's text with "[include_file=NAME]" replaced by htmldoc/NAME of the
// program folder (one pass; a missing file leaves its placeholder).
QString ExpandIncludes(const QString& path, const QString& programFolder);
// Same over a text already read.
QString ExpandIncludesInText(const QString& text, const QString& programFolder);
// Repeat blocks ("#TEMPLATE#" inside a comment) are removed.
QString ExpandTemplateBlocks(QString text);
// Marks, program-folder links and value pickers in one pass, so that a
// value placed into the page is never read again as template syntax (a
// typed "program_dir://" in it stays text; one beginning with a line feed
// right after a text area's tag keeps it); with
// stripUnsetMarks a mark without a value becomes a line feed. Line ends are
// normalised to LF (blank lines are kept).
QString ExpandPlaceholders(const QString& text, const MarkList& marks,
                           const QString& programFolder, bool stripUnsetMarks);
// A text of the user as the content of a text area: escaped, and a first
// line feed doubled, as the browser drops the one right after the tag.
QString TextAreaText(const QString& text);
// A text of the user or the database as the content of a table cell put
// into a mark: escaped, its line breaks (CRLF, CR or LF) shown as "<br>".
QString TextCell(const QString& text);
// Calls visit for each tag of html in order (start and end of its text,
// its lower-case name, whether it closes an element). Comments and the
// contents of script, style, textarea and title elements are passed over
// (their closing tag is visited). False when a tag or such an element does
// not end: the text is cut short there.
using TagVisitor = std::function<void(qsizetype start, qsizetype end, const QString& name, bool closing)>;
bool ForEachTag(const QString& html, const TagVisitor& visit);
// The same, as long as visit answers true.
using TagCondition = std::function<bool(qsizetype start, qsizetype end, const QString& name, bool closing)>;
bool ForEachTagWhile(const QString& html, const TagCondition& visit);
// Calls visit for each attribute with a value of the opening tag from start
// to end (exclusive): its name as written and where its value lies (quotes
// left out).
using AttributeVisitor = std::function<void(QStringView name, qsizetype valueStart, qsizetype valueEnd)>;
void ForEachAttribute(const QString& html, qsizetype start, qsizetype end, const AttributeVisitor& visit);
// A page's HTML as the browser serialised it, made safe to read back as
// text: "<" and ">" inside attribute values (the browser writes a typed
// "<textarea name=x>" into a field's value as it stands) become "&lt;" and
// "&gt;"; control tags are written in lower case; a text area's text that
// begins with a line feed keeps it (the browser drops the first one, and
// does not write it back). Nothing else changes.
QString EscapeTypedMarkup(const QString& html);
// html with every href or src address that starts with from (any case)
// starting with to instead; nothing else changes, so a user's text that
// names such an address stays as typed.
QString RewriteLinks(const QString& html, const QString& from, const QString& to);
// Where a page's body begins: before its <body> tag stand the declaration,
// the <html> tag and the head; from it on, the body. The tag is found as a
// tag, in any case, never inside a comment, a script or a field's text, so
// a copy written with "<BODY>" reads as one written with "<body>". Every
// reader of templates and stored copies (opening, saving, exporting, the
// damage check) finds the parts of a page here.
struct BodyAt {
    qsizetype start = -1;  // the body tag's "<"; -1 when the page has none
    qsizetype tagEnd = -1; // just after the body tag's ">"
    bool hasHead = false;  // a <head> element stands before the body
    bool found() const { return start >= 0; }
    // What stands before the body (empty without a body).
    QString before(const QString& html) const { return found() ? html.left(start) : QString(); }
};
BodyAt FindBody(const QString& html);
// A stored copy that has lost its head (a copy once written without it)
// takes the template's: the template's text before its body and the copy's
// from its body on. A copy with a head of its own comes back as it is.
QString WithHeadOf(const QString& copy, const QString& templateText);
// A stored copy as the window shows it. A stored copy is never a template:
// what the user typed in it ("#TEMPLATE#", "[MARK=...]", "[include_file=...]",
// "program_dir://" ...) comes back as typed. Only the program's own links
// point at the program folder: every "program_dir://" of its head (the
// template's head) and the href and src addresses of its body.
QString ExpandStoredCopy(const QString& text, const QString& programFolder);
// A page in the parts a ready browser page takes it in: the <html> and
// <body> tags as written, the inner HTML of the head and of the body, and
// the addresses of the head's scripts and stylesheets (as written,
// character references decoded). Not valid for a page without "<!DOCTYPE html>" (shown in the
// browser's quirks mode) or without a <body> tag.
struct PageSplit {
    bool valid = false;
    QString htmlTag;
    QString head;
    QString bodyTag;
    QString body;
    QStringList scripts;
    QStringList styles; // <link rel="stylesheet"> (not an alternate one)
};
PageSplit SplitPage(const QString& html);
// The whole load-time expansion of a file: includes, blocks, placeholders.
QString ExpandFile(const QString& path, const MarkList& marks,
                   const QString& programFolder, bool stripUnsetMarks);
// The page is shown and stored as UTF-8: an older charset declaration in the
// head is made to say so (one is added when none is declared).
QString ForceUtf8Charset(const QString& html);

// Whether the page asks for landscape sheets: a data-orientation attribute
// on <html> or <body> ("landscape" or "portrait") decides, else the last
// "@page" rule of the text that gives a size. Portrait when nothing says.
bool DeclaresLandscape(const QString& html);

// --- field defaults ----------------------------------------------------------
// For every control with both "def" and "name": DefaultControls[def] lists its
// name (names joined with ","). Scripts are not scanned.
QString ScanDefaultControls(const QString& html);

struct FieldOp {
    QString name;
    QString value;
    bool append = false; // key without lower-case letters: add below the field's text
    bool operator==(const FieldOp& o) const
    {
        return name == o.name && value == o.value && append == o.append;
    }
};
// Which fields get which of the queued values, in queue order; keys that no
// control names as its default are skipped.
QList<FieldOp> PlanFieldFill(const QString& fieldValues, const QString& defaultControls);

} // namespace HtmlTemplate
