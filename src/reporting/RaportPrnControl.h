#pragma once
#include "PagePrint.h"
#include "ReportBuilder.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// The checklist, verification and control-report pages of the combined report.
namespace RaportPrn {

// The rows of these pages are those the node's page lists, in the order
// shown (page), or without the page those its list shows at start.

// Kinds 55, 57: one filled checklist.
Report::Section checklistPage(int checklistId, const PagePrint* page = nullptr);
// Kind 54: one periodic verification, by area as its page groups them.
Report::Section periodicVerificationPage(int proceedingId, int verificationId, const PagePrint* page = nullptr);
// Kind 56: the annual verification.
Report::Section annualVerificationPage(int proceedingId);
// Kind 58: the report on management control.
Report::Section controlReportPage(int proceedingId, const PagePrint* page = nullptr);

// The figures of these pages, apart from the rendering.

// The marks of one answer under "Tak" and "Nie": "x" under "Tak" for 1, under
// "Nie" for 2, none for anything else (no answer yet, or none at all).
struct AnswerMarks {
    QString yes;
    QString no;
};
AnswerMarks answerMarks(const QVariant& answer);

// The mean of the results that exist (not null); null when there is none:
// what nothing was verified for prints empty and stays out of every
// average above it.
QVariant average(const QList<QVariant>& values);

// A figure as printed: nothing for null, else at most two decimals with a
// decimal comma ("66,67", "12,5", "80").
QString figureText(const QVariant& value);

// The 22 standards of the annual verification by area: the area's header
// and its standards' captions (WYN1 onwards, in order: the standards'
// numbers LP).
struct AnnualArea {
    QString header;
    QStringList standards;
};
const QList<AnnualArea>& annualAreas();

} // namespace RaportPrn
