#pragma once
#include "PreparedReport.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPrinter;
class QScrollArea;

namespace Report {

class PageStrip;

// The preview of prepared pages: the pages one under another at a zoom,
// with print (the system's print dialog), export to PDF, HTML and RTF.
// Every dialog and message goes through ui().
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(PreparedReport pages, QWidget* parent = nullptr);
    ~ReportPreview() override;

    const PreparedReport& pages() const { return m_pages; }
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // The page (from 0) that takes most of the view; a print of the
    // current page prints it.
    int currentPage() const { return m_current; }
    void showPage(int page);

    // The toolbar's commands; public for the tests.
    void printPages();
    void exportPdf();
    void exportHtml();
    void exportRtf();
    void zoomIn() { setZoom(m_zoom * 1.25); }
    void zoomOut() { setZoom(m_zoom / 1.25); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void followScroll();
    // Asks for the file, then writes it under the notice.
    void exportTo(const QString& caption, const QString& suffix, const QString& filter, const QString& notice,
                  const std::function<bool(const QString&, QString*, const PreparedReport::Progress&)>& write);

    PreparedReport m_pages;
    double m_zoom = 1.0;
    int m_current = 0;
    bool m_fitted = false;
    PageStrip* m_strip = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_zoomLabel = nullptr;
};

// The pages (from 0) that a print with the printer's range takes: all, the
// range from-to cut to the report, or the current page.
QList<int> PagesToPrint(const QPrinter& printer, int pageCount, int currentPage);
// Prints the pages that the printer's range takes; false when the range
// holds no page or the printer failed.
bool Print(const PreparedReport& pages, QPrinter& printer, int currentPage,
           const PreparedReport::Progress& progress = {});

// The notices of the preview's commands ("pdf", "html", "rtf", "print") and
// the step of a page: "Strona 3 z 120".
QString Notice(const QString& command);
QString PageStep(int done, int total);

// What a print does with its pages: shows them in the preview (no sink) or
// adds them to the collected pages of the report over all pages.
void Deliver(const PreparedReport& pages, PreparedReport* sink, QWidget* parent = nullptr);

} // namespace Report
