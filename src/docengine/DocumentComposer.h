#pragma once
#include <QString>

// Builds the text of a stored or exported document: the template's head,
// the print style for frozen copies, and the body as the page serialised it.
namespace DocumentComposer {

QString PrintStyle();
// The head with each stylesheet linked from the program folder
// ("program_dir://...css") replaced by the sheet's text; a sheet that
// cannot be read keeps its link.
QString InlineStylesheets(const QString& head, const QString& programFolder);
// Whether the document is printed and exported on landscape sheets, as
// its head (with the program's stylesheets it links) or its <body> tag
// declares.
bool IsLandscape(const QString& templateText, const QString& programFolder);
// head = templateText before its first "<body" (case-sensitive, empty when
// absent); body = the live body's inner HTML (already frozen when freeze).
// Typed text is made safe to read back (HtmlTemplate::EscapeTypedMarkup),
// the blanks ending the body are left out, line ends are normalised to LF.
QString Compose(const QString& templateText, const QString& body, bool freeze,
                const QString& programFolder);

} // namespace DocumentComposer
