#pragma once
#include <QString>

class QPagedPaintDevice;
class QPdfDocument;
class QWidget;

// The print preview of a document rendered to PDF: the pages as the
// browser laid them out, each with "Strona i z N" below its text, shown in
// the system's print preview, from which the user prints.
namespace PdfPrintPreview {

// Paints every page of the PDF on the device, one sheet a page, with the
// page numbers. False when the PDF has no pages.
bool paintPages(QPdfDocument& pdf, QPagedPaintDevice& device);

// Shows the preview of the file modally (through the UI seam). False with
// a Polish reason in error when the file cannot be read.
bool show(const QString& pdfPath, QWidget* parent, QString* error);

} // namespace PdfPrintPreview
