#pragma once
#include "ReportBuilder.h"
#include "SectionFlow.h"

#include <QList>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPagedPaintDevice;
class QTextDocument;

namespace Report {

// The page number printed on every sheet: "Strona 2 z 5" (page from 1).
QString PageNumberText(int page, int count);

// The prepared pages of one or several prints: A4 pages, each portrait or
// landscape, laid out from the sections' HTML. Sections keep their own
// orientation when reports are appended, so one preview can show the pages
// of many prints together. Page numbers ("Strona i z N") count over all
// pages and are painted when a page is drawn.
class PreparedReport {
public:
    PreparedReport();
    ~PreparedReport();
    PreparedReport(const PreparedReport&);
    PreparedReport& operator=(const PreparedReport&);
    PreparedReport(PreparedReport&&) noexcept;
    PreparedReport& operator=(PreparedReport&&) noexcept;

    // Lays out a section and adds its pages at the end.
    void addSection(const Section& section);
    // Adds the other report's pages at the end.
    void append(const PreparedReport& other);
    void clear();

    bool isEmpty() const { return m_pages.isEmpty(); }
    int pageCount() const { return int(m_pages.size()); }
    int sectionCount() const { return int(m_sections.size()); }
    QString sectionTitle(int section) const;
    // The section as it was added: its blocks and HTML.
    const Section& section(int section) const { return m_sections.at(section).section; }
    QPageLayout::Orientation orientation(int page) const;
    QPageLayout pageLayout(int page) const;
    // "Strona 2 z 5".
    QString pageNumberText(int page) const;

    // Draws a page into the rectangle (device units) that the whole sheet
    // takes on the painter's device.
    void paintPage(QPainter& painter, int page, const QRectF& sheet) const;
    // What a page of a section laid out from its blocks holds, on the
    // content area; nothing for a page of a section laid out from its HTML.
    QList<PageItem> pageItems(int page) const;
    // The lines of text a page shows, top to bottom, in either layout; a
    // table row as its cells joined by " | ", cells side by side in an HTML
    // table as lines of their own.
    QStringList pageText(int page) const;

    // All sections' HTML as one UTF-8 document, each section a sheet of its
    // own orientation.
    QString html() const;

    // Told of each page as it is painted: how many of how many are done.
    using Progress = std::function<void(int done, int total)>;

    // Writes the pages; false with a Polish reason in error.
    bool exportPdf(const QString& path, QString* error, const Progress& progress = {}) const;
    bool exportHtml(const QString& path, QString* error) const;
    // RTF through LibreOffice headless from the HTML.
    bool exportRtf(const QString& path, QString* error, int timeoutMs = 120000) const;
    // Prints the given pages (from 0, in that order; none given: all) on a
    // paged device (a printer or a PDF writer). False when none is a page.
    bool printTo(QPagedPaintDevice& device, const QList<int>& pages = {}, const Progress& progress = {}) const;

    // Sheet size in layout pixels (96 per inch) and the margins.
    static QSizeF sheetSize(QPageLayout::Orientation orientation);
    // The area within the margins above the foot line.
    static QSizeF contentSize(QPageLayout::Orientation orientation);
    static constexpr double MarginMm = 10.0;
    static constexpr double FooterMm = 7.0;

private:
    struct LaidSection {
        Section section;
        std::shared_ptr<QTextDocument> document; // or
        std::shared_ptr<SectionFlow> flow;
        int pages = 0;
    };
    struct Page {
        int section;
        int index; // page within the section
    };
    QList<LaidSection> m_sections;
    QList<Page> m_pages;
};

} // namespace Report
