#pragma once
#include <QString>

namespace Report {

// The id of a sheet's container in the report HTML: "sheet-2-landscape".
// The conversion below finds the sheets by it.
QString SheetId(int index, bool landscape);

// Converts report HTML to another format with LibreOffice headless
// ("rtf", "pdf", "odt"), each sheet on a page of its own orientation.
// LibreOffice's HTML import ignores CSS named pages, so the HTML goes to a
// flat ODF text first, every sheet gets a page style there, and that is
// converted on. The target is written only when everything succeeded;
// false with a Polish reason in error.
bool ConvertHtmlSheets(const QString& sourceHtml, const QString& format, const QString& target,
                       QString* error, int timeoutMs = 120000);

} // namespace Report
