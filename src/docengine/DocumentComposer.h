#pragma once
#include <QString>

// Builds the text of a stored or exported document: the template's head,
// the print style for frozen copies, and the body as the page serialised it.
namespace DocumentComposer {

// What never goes on paper, in any document: the one list that print, PDF,
// Word and HTML copies leave out (scripts/freeze.js takes it from here),
// as a CSS selector. Buttons, instructions and the prompts addressed to
// the person filling the form ("hint") belong to the page alone.
QString NotPrinted();
// The same as a style rule, placed in the head of frozen copies.
QString PrintStyle();
// What the frozen copy of a page is made by (scripts/freeze.js), as a
// script object: what is not printed (NotPrinted) and the dotted lines an
// empty one-line field prints as, a date's short and any other long, as
// every paper of the program leaves a blank (Report::OrBlank).
QString PaperRules();
// The head with each stylesheet linked from the program folder
// ("program_dir://...css") replaced by the sheet's text; a sheet that
// cannot be read keeps its link.
QString InlineStylesheets(const QString& head, const QString& programFolder);
// Whether the document is printed and exported on landscape sheets, as
// its head (with the program's stylesheets it links) or its <body> tag
// declares.
bool IsLandscape(const QString& templateText, const QString& programFolder);
// head = templateText before its body (HtmlTemplate::FindBody; empty when
// it has none); body = the live body's inner HTML (already frozen when freeze).
// Typed text is made safe to read back (HtmlTemplate::EscapeTypedMarkup),
// the blanks ending the body are left out, line ends are normalised to LF.
QString Compose(const QString& templateText, const QString& body, bool freeze,
                const QString& programFolder);

} // namespace DocumentComposer
