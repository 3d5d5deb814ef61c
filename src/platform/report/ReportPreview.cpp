/*
 * Shows a prepared report in a modal dialog and prints or exports it. The strip widget lays the
 * pages out as rectangles, and the dialog turns scroll positions into page numbers with them. Zoom
 * changes pass through setZoom(), which resizes the strip and then asks for the page that was
 * current; scrolling by hand updates that page through followScroll(). The current page matters
 * beyond the view, since a print limited to it reads m_current. Printing and the three exports run
 * under a wait notice, and a failure is reported once that notice is gone.
 */
#include "ReportPreview.h"

#include "ui/Ui.h"
#include "ui/WaitNotice.h"

#include <QDir>
#include <QFileInfo>
#include <QPaintEvent>
#include <QShowEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace Report {

namespace {
// Pixels around and between the pages. It does not grow with the zoom, so code that fits a page to
// the view has to take it off separately.
constexpr int Gap = 12;

QString caption() { return QGuiApplication::applicationDisplayName(); }
} // namespace

// The pages one below another, painted at the preview's zoom.
class PageStrip : public QWidget {
public:
    // The strip keeps a reference, not a copy: the report passed in must outlive every paint and
    // relayout.
    PageStrip(const PreparedReport& pages, QWidget* parent) : QWidget(parent), m_pages(pages) { relayout(); }

    void setZoom(double zoom)
    {
        m_zoom = zoom;
        relayout();
        update();
    }

protected:
    // Draws just the pages that meet the exposed rectangle, so scrolling through a long report
    // does not paint all of it each time.
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        if (m_pages.isEmpty()) {
            p.setPen(Qt::white);
            p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Brak stron do wyświetlenia."));
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        for (int i = 0; i < m_rects.size(); ++i) {
            const QRectF r = m_rects.at(i);
            if (!r.intersects(event->rect()))
                continue;
            p.fillRect(r, Qt::white);
            m_pages.paintPage(p, i, r);
        }
    }

public:
    QRectF pageRect(int page) const { return page >= 0 && page < m_rects.size() ? m_rects.at(page) : QRectF(); }

    // The page with the most of it inside the band top..top+height.
    int pageIn(double top, double height) const
    {
        // The first page is the answer when there are no pages or none comes near the band.
        int best = 0;
        double most = -1;
        for (int i = 0; i < m_rects.size(); ++i) {
            const QRectF& r = m_rects.at(i);
            // Negative for a page outside the band. With a band of 500 to 1100, a page at 12 to
            // 712 shows 212 and one at 724 to 1424 shows 376, so the second wins; on a tie the
            // earlier page stays.
            const double seen = qMin(r.bottom(), top + height) - qMax(r.top(), top);
            if (seen > most) {
                most = seen;
                best = i;
            }
        }
        return best;
    }

private:
    // Works in two passes, because a page can be centred only once the widest one is known. With
    // widths 800 and 1100, the strip is 1124 wide and the narrow page starts at 12 + 150 = 162.
    // Run it after each zoom change, or painting and page lookup use old rectangles.
    void relayout()
    {
        m_rects.clear();
        double y = Gap;
        double width = 0;
        for (int i = 0; i < m_pages.pageCount(); ++i) {
            const QSizeF s = PreparedReport::sheetSize(m_pages.orientation(i)) * m_zoom;
            width = qMax(width, s.width());
            m_rects.append(QRectF(0, y, s.width(), s.height()));
            y += s.height() + Gap;
        }
        for (QRectF& r : m_rects)
            r.moveLeft(Gap + (width - r.width()) / 2);
        // The minimum leaves room for the message shown when there are no pages.
        setFixedSize(qMax(300, int(width + 2 * Gap)), qMax(200, int(y)));
    }

    const PreparedReport& m_pages;
    double m_zoom = 1.0;
    // Entry i is the place of page i in the strip's own pixels, at the current zoom.
    QList<QRectF> m_rects;
};

ReportPreview::ReportPreview(PreparedReport pages, QWidget* parent) : QDialog(parent), m_pages(std::move(pages))
{
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    setObjectName(QStringLiteral("ReportPreview"));
    resize(1000, 760);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto button = [this, bar](const char* name, const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Without this, Enter pressed in the dialog could set off a button such as printing.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button("btPrint", QStringLiteral("Drukuj..."), [this] { printPages(); });
    button("btPdf", QStringLiteral("Eksport do PDF..."), [this] { exportPdf(); });
    button("btHtml", QStringLiteral("Eksport do HTML..."), [this] { exportHtml(); });
    button("btRtf", QStringLiteral("Eksport do RTF..."), [this] { exportRtf(); });
    button("btZoomOut", QStringLiteral("Pomniejsz"), [this] { zoomOut(); });
    m_zoomLabel = new QLabel(this);
    bar->addWidget(m_zoomLabel);
    button("btZoomIn", QStringLiteral("Powiększ"), [this] { zoomIn(); });
    bar->addStretch(1);
    auto* count = new QLabel(QStringLiteral("Liczba stron: %1").arg(m_pages.pageCount()), this);
    count->setObjectName(QStringLiteral("laPageCount"));
    bar->addWidget(count);
    button("btClose", QStringLiteral("Zamknij"), [this] { reject(); });
    // An empty report leaves only closing and zooming enabled. The choice goes by object name, so
    // a renamed or new button must be checked against it, and the loop must follow the creation of
    // all buttons.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setEnabled(!m_pages.isEmpty() || b->objectName() == QLatin1String("btClose") ||
                      b->objectName().startsWith(QLatin1String("btZoom")));
    layout->addLayout(bar);

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter);
    // The desk around the pages is grey, also beside a narrow strip.
    QPalette desk = m_scroll->palette();
    desk.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    m_scroll->setPalette(desk);
    m_scroll->setBackgroundRole(QPalette::Window);
    // Built from the member, not from the constructor's argument, which has been moved from by
    // now.
    m_strip = new PageStrip(m_pages, m_scroll);
    m_scroll->setWidget(m_strip);
    layout->addWidget(m_scroll, 1);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { followScroll(); });
    // Comes last because it uses the strip, the label and the scroll area; it also writes the
    // label's first text.
    setZoom(1.0);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fitting happens on the first show only, so showing the dialog again keeps the zoom the user
    // chose.
    if (m_fitted)
        return;
    m_fitted = true;
    // A landscape page is wider than the window at 100%: start with the
    // widest page fitting the width, never enlarged.
    double widest = 0;
    for (int i = 0; i < m_pages.pageCount(); ++i)
        widest = qMax(widest, PreparedReport::sheetSize(m_pages.orientation(i)).width());
    // Measured here rather than in the constructor, where the layout has not yet given the
    // viewport its size.
    const int room = m_scroll->viewport()->width() - 2 * Gap;
    // For example, a widest page of 1100 in a room of 880 gives zoom 0.8; setZoom() still holds
    // the result at 0.25 or more.
    if (widest > 0 && room > 0 && widest > room)
        setZoom(room / widest);
}

void ReportPreview::setZoom(double zoom)
{
    // The page in view stays in view.
    const int current = m_current;
    m_zoom = qBound(0.25, zoom, 4.0);
    // Resizing the strip can move the scroll bar and so run followScroll(), which overwrites
    // m_current. That is why the page was saved first.
    m_strip->setZoom(m_zoom);
    m_zoomLabel->setText(QStringLiteral("%1%").arg(qRound(m_zoom * 100)));
    showPage(current);
}

void ReportPreview::showPage(int page)
{
    if (page < 0 || page >= m_pages.pageCount())
        return;
    m_current = page;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    // With the bar's signals blocked followScroll() does not run, so m_current stays the page
    // asked for even if another one takes more of the view.
    const QSignalBlocker quiet(bar);
    bar->setValue(int(m_strip->pageRect(page).top()) - Gap);
}

void ReportPreview::followScroll()
{
    const QScrollBar* bar = m_scroll->verticalScrollBar();
    // The bar's value is the strip's pixel offset at the top of the viewport, so it can be
    // compared with the page rectangles directly.
    m_current = m_strip->pageIn(bar->value(), m_scroll->viewport()->height());
}

QList<int> PagesToPrint(const QPrinter& printer, int pageCount, int currentPage)
{
    QList<int> pages;
    int first = 0;
    int last = pageCount - 1;
    switch (printer.printRange()) {
    case QPrinter::CurrentPage:
        first = last = currentPage;
        break;
    case QPrinter::PageRange:
        // The printer counts from 1, and 0 means that no range was set, which leaves all pages
        // chosen. In a report of 10 pages, 3 to 5 gives indexes 2 to 4, and 8 to 20 gives 7 to 9.
        // An end below the start counts as the start page alone.
        if (printer.fromPage() > 0) {
            first = printer.fromPage() - 1;
            last = qMin(last, qMax(printer.fromPage(), printer.toPage()) - 1);
        }
        break;
    default:
        break;
    }
    // Bounds the current page too, which was not cut above. A range starting past the end yields
    // an empty list.
    for (int i = qMax(0, first); i <= last && i < pageCount; ++i)
        pages.append(i);
    return pages;
}

bool Print(const PreparedReport& pages, QPrinter& printer, int currentPage, const PreparedReport::Progress& progress)
{
    const QList<int> chosen = PagesToPrint(printer, pages.pageCount(), currentPage);
    // An empty choice returns false without touching the printer, so a caller that wants to tell
    // it from a printer failure must check the range first, as printPages() does.
    return !chosen.isEmpty() && pages.printTo(printer, chosen, progress);
}

QString Notice(const QString& command)
{
    if (command == QLatin1String("print"))
        return QStringLiteral("Trwa drukowanie raportu. Proszę czekać ...");
    // Anything other than "print" is taken as a file format: "pdf" appears as "PDF".
    return QStringLiteral("Trwa eksport raportu do pliku %1. Proszę czekać ...").arg(command.toUpper());
}

QString PageStep(int done, int total)
{
    return QStringLiteral("Strona %1 z %2").arg(done).arg(total);
}

namespace {

// Countable pages move the notice's bar.
PreparedReport::Progress stepsOf(WaitNotice& notice)
{
    // Captures the notice by reference, so the returned function must not be kept longer than the
    // notice.
    return [&notice](int done, int total) { notice.step(PageStep(done, total), done, total); };
}

} // namespace

void ReportPreview::printPages()
{
    const int count = m_pages.pageCount();
    QPrinter printer(QPrinter::HighResolution);
    // Puts the origin at the corner of the paper instead of the printable area.
    printer.setFullPage(true);
    printer.setFromTo(1, count);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Drukuj"));
    dialog.setMinMax(1, count);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    if (ui().exec(dialog) != QDialog::Accepted)
        return;
    if (PagesToPrint(printer, count, m_current).isEmpty())
        ui().message(caption(), QStringLiteral("Wybrany zakres nie obejmuje żadnej strony raportu (liczba stron: %1).")
                                    .arg(count),
                     Ui::Warning);
    else {
        bool printed;
        {
            // The inner block destroys the notice before a failure message can open.
            WaitNotice notice(Notice(QStringLiteral("print")));
            printed = Print(m_pages, printer, m_current, stepsOf(notice));
        }
        if (!printed)
            ui().message(caption(), QStringLiteral("Nie udało się wydrukować raportu."), Ui::Warning);
    }
}

void ReportPreview::exportTo(const QString& title, const QString& suffix, const QString& filter, const QString& notice,
                             const std::function<bool(const QString&, QString*, const PreparedReport::Progress&)>& write)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = ui().saveFileName(title, QDir(folder).filePath(QStringLiteral("raport.") + suffix), filter, suffix);
    // An empty path means no file was chosen, and nothing is written.
    if (path.isEmpty())
        return;
    // Only a name without a suffix gets one: "raport" becomes "raport.pdf", while "raport.txt"
    // stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    QString error;
    bool written;
    {
        WaitNotice wait(notice);
        // The writer fills error, whose text is shown only when it returns false.
        written = write(path, &error, stepsOf(wait));
    }
    if (!written)
        ui().message(caption(), error, Ui::Warning);
}

void ReportPreview::exportPdf()
{
    exportTo(QStringLiteral("Eksport do PDF"), QStringLiteral("pdf"), QStringLiteral("Dokument PDF (*.pdf)"),
             Notice(QStringLiteral("pdf")),
             [this](const QString& p, QString* e, const PreparedReport::Progress& steps) {
                 return m_pages.exportPdf(p, e, steps);
             });
}

// Unlike the PDF export, this one and the RTF export ignore the progress function, so their notice
// shows no page count.
void ReportPreview::exportHtml()
{
    exportTo(QStringLiteral("Eksport do HTML"), QStringLiteral("html"), QStringLiteral("Strona HTML (*.html *.htm)"),
             Notice(QStringLiteral("html")),
             [this](const QString& p, QString* e, const PreparedReport::Progress&) { return m_pages.exportHtml(p, e); });
}

void ReportPreview::exportRtf()
{
    exportTo(QStringLiteral("Eksport do RTF"), QStringLiteral("rtf"), QStringLiteral("Dokument RTF (*.rtf)"),
             Notice(QStringLiteral("rtf")),
             [this](const QString& p, QString* e, const PreparedReport::Progress&) { return m_pages.exportRtf(p, e); });
}

void Deliver(const PreparedReport& pages, PreparedReport* sink, QWidget* parent)
{
    // With a sink nothing is shown; the pages wait there for whoever collects them.
    if (sink) {
        sink->append(pages);
        return;
    }
    // The preview takes its report by value and lives on the stack, so it ends when exec()
    // returns.
    ReportPreview preview(pages, parent);
    ui().exec(preview);
}

} // namespace Report
