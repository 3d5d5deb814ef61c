#include "PdfPrintPreview.h"

#include "PreparedReport.h"
#include "ui/Ui.h"

#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace PdfPrintPreview {

bool paintPages(QPdfDocument& pdf, QPagedPaintDevice& device)
{
    const int count = pdf.pageCount();
    if (count <= 0)
        return false;
    // Sheets as the browser laid them out, printed edge to edge: the page
    // margins are already in the rendered pages.
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    for (int i = 0; i < count; ++i) {
        const QSizeF points = pdf.pagePointSize(i);
        const auto orientation = points.width() > points.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
        // The sheet is given upright and turned by the orientation.
        const QSizeF upright(qMin(points.width(), points.height()), qMax(points.width(), points.height()));
        device.setPageLayout(QPageLayout(QPageSize(upright, QPageSize::Point), orientation, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Point));
        if (i == 0) {
            if (!painter.begin(&device))
                return false;
        } else if (!device.newPage()) {
            return false;
        }
        const QRect sheet = painter.viewport();
        // About 200 dpi: sharp print, moderate memory for long documents.
        const double scale = 200.0 / 72.0;
        const QImage image = pdf.render(i, (points * scale).toSize());
        painter.drawImage(QRectF(sheet), image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(8);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // In the bottom margin, which the page was rendered with.
        const double unitsPerMm = sheet.height() / (points.height() * 25.4 / 72.0);
        const QRectF footer(sheet.left(), sheet.bottom() - 14 * unitsPerMm, sheet.width(), 8 * unitsPerMm);
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter, Report::PageNumberText(i + 1, count));
    }
    painter.end();
    return true;
}

bool show(const QString& pdfPath, QWidget* parent, QString* error)
{
    QPdfDocument pdf;
    if (pdf.load(pdfPath) != QPdfDocument::Error::None || pdf.pageCount() <= 0) {
        if (error)
            *error = QStringLiteral("Nie można odczytać przygotowanego wydruku.");
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The preview lays every sheet out in the printer's orientation: take
    // the one of the document (reports of the plan are landscape).
    const QSizeF first = pdf.pagePointSize(0);
    printer.setPageOrientation(first.width() > first.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(QGuiApplication::applicationDisplayName());
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Podgląd wydruku"));
    dialog.setObjectName(QStringLiteral("DocumentPrintPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&pdf](QPrinter* p) { paintPages(pdf, *p); });
    dialog.resize(900, 700);
    ui().exec(dialog);
    return true;
}

} // namespace PdfPrintPreview
