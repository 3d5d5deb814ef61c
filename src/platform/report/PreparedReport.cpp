#include "PreparedReport.h"

#include "Converters.h"
#include "PrivateTemp.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

namespace Report {

namespace {

constexpr double LayoutDpi = 96.0;

double mm(double v) { return v * LayoutDpi / 25.4; }

// Text is laid out for one fixed resolution, whatever the screen, so that a
// report has the same pages on every machine and in every output.
QPaintDevice* layoutDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(LayoutDpi / 0.0254);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return &device;
}

QFont reportFont(double points)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

const char* kStyle = "th { background-color: #e6e6e6; font-weight: bold; text-align: center; }"
                     "td.group { background-color: #f2f2f2; }"
                     "p { margin-top: 0px; margin-bottom: 2px; }";

QPageLayout a4(QPageLayout::Orientation o)
{
    return QPageLayout(QPageSize(QPageSize::A4), o, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QSizeF contentSize(QPageLayout::Orientation o)
{
    const QSizeF sheet = PreparedReport::sheetSize(o);
    return QSizeF(sheet.width() - 2 * mm(PreparedReport::MarginMm),
                  sheet.height() - 2 * mm(PreparedReport::MarginMm) - mm(PreparedReport::FooterMm));
}

} // namespace

PreparedReport::PreparedReport() = default;
PreparedReport::~PreparedReport() = default;
PreparedReport::PreparedReport(const PreparedReport&) = default;
PreparedReport& PreparedReport::operator=(const PreparedReport&) = default;
PreparedReport::PreparedReport(PreparedReport&&) noexcept = default;
PreparedReport& PreparedReport::operator=(PreparedReport&&) noexcept = default;

QSizeF PreparedReport::sheetSize(QPageLayout::Orientation orientation)
{
    const QSizeF a4mm(210.0, 297.0);
    const QSizeF s(mm(a4mm.width()), mm(a4mm.height()));
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

void PreparedReport::addSection(const Section& section)
{
    auto doc = std::make_shared<QTextDocument>();
    doc->documentLayout()->setPaintDevice(layoutDevice());
    doc->setDefaultFont(reportFont(9));
    doc->setDocumentMargin(0);
    doc->setDefaultStyleSheet(QString::fromLatin1(kStyle));
    doc->setHtml(section.html);
    doc->setPageSize(contentSize(section.orientation));
    const int pages = qMax(1, doc->pageCount());
    m_sections.append({section, doc, pages});
    for (int i = 0; i < pages; ++i)
        m_pages.append({int(m_sections.size()) - 1, i});
}

void PreparedReport::append(const PreparedReport& other)
{
    const int base = int(m_sections.size());
    m_sections.append(other.m_sections);
    for (const Page& p : other.m_pages)
        m_pages.append({p.section + base, p.index});
}

void PreparedReport::clear()
{
    m_sections.clear();
    m_pages.clear();
}

QString PreparedReport::sectionTitle(int section) const
{
    return section >= 0 && section < m_sections.size() ? m_sections.at(section).section.title : QString();
}

QPageLayout::Orientation PreparedReport::orientation(int page) const
{
    return m_sections.at(m_pages.at(page).section).section.orientation;
}

QPageLayout PreparedReport::pageLayout(int page) const { return a4(orientation(page)); }

QString PageNumberText(int page, int count)
{
    return QStringLiteral("Strona %1 z %2").arg(page).arg(count);
}

QString PreparedReport::pageNumberText(int page) const
{
    return PageNumberText(page + 1, pageCount());
}

void PreparedReport::paintPage(QPainter& painter, int page, const QRectF& sheet) const
{
    if (page < 0 || page >= m_pages.size())
        return;
    const Page& pg = m_pages.at(page);
    const LaidSection& ls = m_sections.at(pg.section);
    const QSizeF sheetPx = sheetSize(ls.section.orientation);
    const QSizeF content = contentSize(ls.section.orientation);
    const double scale = sheet.width() / sheetPx.width();

    painter.save();
    painter.translate(sheet.topLeft());
    painter.scale(scale, scale);
    painter.save();
    painter.translate(mm(MarginMm), mm(MarginMm));
    const QRectF clip(0, pg.index * content.height(), content.width(), content.height());
    painter.setClipRect(QRectF(QPointF(0, 0), content));
    painter.translate(0, -clip.top());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = clip;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    ls.document->documentLayout()->draw(&painter, ctx);
    painter.restore();

    // The foot of the page: the section's line at the left, the number at the right.
    painter.setFont(reportFont(7.5));
    painter.setPen(Qt::black);
    const QRectF foot(mm(MarginMm), sheetPx.height() - mm(MarginMm) - mm(FooterMm) + mm(2),
                      sheetPx.width() - 2 * mm(MarginMm), mm(FooterMm) - mm(2));
    if (!ls.section.pageFooter.isEmpty())
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, ls.section.pageFooter);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, pageNumberText(page));
    painter.restore();
}

QString PreparedReport::html() const
{
    QString body;
    for (int i = 0; i < m_sections.size(); ++i) {
        if (i > 0)
            body += QStringLiteral("\n<div style=\"page-break-before: always\"></div>\n");
        body += m_sections.at(i).section.html;
    }
    // The sheet for browsers and for the RTF conversion: landscape when every
    // section is; one HTML document cannot change it between sections.
    bool landscape = !m_sections.isEmpty();
    for (const LaidSection& s : m_sections)
        landscape = landscape && s.section.orientation == QPageLayout::Landscape;
    const QString page = QStringLiteral("@page { size: %1; margin: %2mm; }")
                             .arg(landscape ? QStringLiteral("29.7cm 21cm") : QStringLiteral("21cm 29.7cm"))
                             .arg(MarginMm);
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Raport</title>\n"
                          "<style>%3 body { font-family: 'DejaVu Sans', sans-serif; font-size: 9pt; } %1</style>\n"
                          "</head>\n<body>\n%2\n</body>\n</html>\n")
        .arg(QString::fromLatin1(kStyle), body, page);
}

bool PreparedReport::printTo(QPagedPaintDevice& device) const
{
    if (m_pages.isEmpty())
        return false;
    device.setPageLayout(pageLayout(0));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int i = 0; i < m_pages.size(); ++i) {
        const QPageLayout layout = pageLayout(i);
        if (i > 0) {
            device.setPageLayout(layout);
            device.newPage();
        }
        const QRect full = layout.fullRectPixels(device.logicalDpiX());
        paintPage(painter, i, QRectF(QPointF(0, 0), QSizeF(full.size())));
    }
    return painter.end();
}

bool PreparedReport::exportPdf(const QString& path, QString* error) const
{
    // Written next to the target and moved over it, so a failure keeps the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    bool ok = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(sectionTitle(0));
        ok = m_pages.isEmpty() ? true : printTo(writer);
    }
    if (!ok || !file.commit()) {
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("Nie udało się zapisać pliku PDF %1.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

bool PreparedReport::exportHtml(const QString& path, QString* error) const
{
    QSaveFile file(path);
    const QByteArray bytes = html().toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

bool PreparedReport::exportRtf(const QString& path, QString* error, int timeoutMs) const
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QString tool = Converters::toolPath(Converters::Tool::Soffice, QCoreApplication::applicationDirPath());
    if (!QFileInfo(tool).isExecutable())
        return fail(QStringLiteral("Eksport do formatu RTF wymaga programu LibreOffice, którego nie znaleziono "
                                   "na tym komputerze (%1). Zainstaluj LibreOffice Writer albo wybierz eksport "
                                   "do PDF lub HTML.")
                        .arg(tool));
    const QString work = PrivateTemp::newDir(QStringLiteral("rtf"));
    if (work.isEmpty())
        return fail(QStringLiteral("Nie można utworzyć folderu tymczasowego."));
    struct Cleanup {
        QString dir;
        ~Cleanup() { QDir(dir).removeRecursively(); }
    } cleanup{work};
    const QString source = work + QStringLiteral("/raport.html");
    QString htmlError;
    if (!exportHtml(source, &htmlError))
        return fail(htmlError);
    const QString outDir = work + QStringLiteral("/out");
    QDir().mkpath(outDir);
    const QStringList args = {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                              QStringLiteral("--nologo"), QStringLiteral("--nolockcheck"),
                              QStringLiteral("-env:UserInstallation=") +
                                  QUrl::fromLocalFile(work + QStringLiteral("/profile")).toString(),
                              QStringLiteral("--infilter=HTML (StarWriter)"),
                              QStringLiteral("--convert-to"), QStringLiteral("rtf"),
                              QStringLiteral("--outdir"), outDir, source};
    const Converters::RunResult r = Converters::run(tool, args, timeoutMs);
    if (!r.started)
        return fail(QStringLiteral("Nie można uruchomić programu LibreOffice (%1). Sprawdź, czy jest zainstalowany.")
                        .arg(tool));
    if (r.timedOut)
        return fail(QStringLiteral("Program LibreOffice nie zakończył eksportu do RTF w wyznaczonym czasie."));
    QFile produced(outDir + QStringLiteral("/raport.rtf"));
    if (r.exitCode != 0 || !produced.open(QIODevice::ReadOnly) || produced.size() == 0)
        return fail(QStringLiteral("Program LibreOffice nie utworzył pliku RTF."));
    const QByteArray bytes = produced.readAll();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return fail(QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(path), out.errorString()));
    return true;
}

} // namespace Report
