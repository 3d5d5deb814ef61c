#pragma once
#include "ReportBuilder.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The print forms of the self-assessment: the order, the surveys and the
// summary statement, registered with PrintForms under the names the print
// dispatcher runs, with its arguments:
//   "TfrSamoocenaPrn", "TfrSamoocenaPrn::PrintPP"  (proceeding)
//   "TfrAnk2Prn"  (survey, rows, version)   employees' summary
//   "TfrAzk2Prn"  (survey, version[, rows]) managers' summary, unit type 5
//   "TfrAnkPrn"   (survey, rows)            employee's survey
//   "TfrAkrPrn"   (survey, rows)            cell manager's survey
//   "TfrAkr2Prn"  (survey[, rows])          unit manager's survey, unit type 5
//   "TfrZzbPrn"   (proceeding, unit type is 5)
// A summary's version is the one its page shows (0 basic, 1 extended); -1
// prints each version that has answers as a section of its own. rows: the
// questions as the page's list shows them (Grid::ShownRows); without the
// page, a sort text (AnswerOrder) or nothing, the questions by number, in
// the order a grid sorts them.
void RegisterReportingPrintForms();

// The sections a form prints with those arguments; none for an unknown
// name. Database errors throw.
QList<Report::Section> ReportingPrintSections(const QString& name, const QVariantList& args);

// The rules of those prints, apart from the database.
namespace SelfAssessmentPrint {

// The cells under "Tak", "Nie", "Trudno ocenić" for an answer (ODPOWIEDZ):
// "x" under 1, 2 or 0 respectively; nothing for -1 (unanswered) or null.
QStringList AnswerMarks(const QVariant& answer);

// The order of a survey's questions as a sort text: the one given when
// every item names a column of V_ANK_WYN, else "NUMER".
QString AnswerOrder(const QString& sort);

// The statement reading the answers of survey :ID, of the type given
// (ANKIETY.TYP), with the fields and values V_ANK_WYN gives.
QString AnswersSql(const QVariant& surveyType);

// The versions a summary prints: the one asked for (0 or 1); for -1 each
// version with some answer counted (answers per version), the report's own
// (reportVersion) when none has any.
QList<int> SummaryVersions(int requested, const QMap<int, int>& answersByVersion, int reportVersion = 0);

// "wersja podstawowa" (0) or "wersja rozszerzona" (1).
QString VersionName(int version);
// The summary statement's lines in the order its page lists them at start
// (a sort text): by control report, then survey.
QString SummaryLinesOrder();
// The caption of the statement's line column, as its page and its print
// show it: the cell, or in a unit of type 5 the organisational unit.
QString SummaryLineCaption(bool unitKind5);

// A share of the summary statement with two decimals and a decimal comma;
// nothing for null.
QString Share(const QVariant& value);

// The total row of the summary statement's lines, by field, for its page's
// footer and its print alike: "Łącznie:" under the cell, the answers
// counted, and their shares of all answers counted on the lines shown (in
// local government the unit managers' answers, the only ones it counts).
Grid::TotalRow SummaryTotals(bool unitKind5);

} // namespace SelfAssessmentPrint
