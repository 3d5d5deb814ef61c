#pragma once
#include <QList>
#include <QString>

#include <functional>

// What a deletion takes with it, named before it happens: the entries that
// the database deletes together with the chosen one (its cascades), counted
// so that the user knows what goes and can still say "Nie". Every delete
// and replace of the program that takes along what the user wrote asks
// through here, so that all of them ask alike.
//
// The counting functions take the keys of the rows concerned as a query
// ("SELECT ID FROM ... WHERE ...") or a list of numbers, and throw
// Db::Error when the database cannot answer.
namespace DeletedWith {

struct Count {
    QString what; // "ryzyka", "pozycje raportu „Raport okresowy 1”"
    int number = 0;
};

// The question of a list's "Usuń", as every list asks it.
extern const QString RecordQuestion;

// The question before deleting an entry: with nothing taken along (every
// number 0) the plain question, as it always was; otherwise the lead, the
// entries taken, one line each with their number, then the question, with
// "Nie" as its default. Returns Ui::Yes or Ui::No.
int Ask(const QString& question, const QString& lead, const QList<Count>& taken);
// The same for a list's "Usuń": its question, under the caption the lists
// give it.
int AskInList(const QString& lead, const QList<Count>& taken);
// The same questions with the counts that count reads from the database;
// when it cannot read them, that is said and the answer is Ui::No: nothing
// goes without its question.
int Ask(const QString& question, const QString& lead, const std::function<QList<Count>()>& count);
int AskInList(const QString& lead, const std::function<QList<Count>()>& count);

// The number that a SELECT COUNT(*) gives, as a line of the question.
Count Counted(const QString& what, const QString& countSql);

// The lines of the risk-action reports (periodic, quarterly, annual) about
// the risks whose OCENY_RYZYKA.ID the given query selects: one count per
// report, in the order of the tree.
QList<Count> RiskReportLines(const QString& riskIds);
// The lines of the risk-action reports given (RAPORTY_REALIZACJI_DZIALAN.ID)
// in which something was entered: actions, reasons, remarks, dates, levels.
Count RiskReportEntries(const QString& reportIds);

// The lines of the periodic goal reports about the goals given (CELE.ID) in
// which a result was entered: one count per report, in the order of the
// tree ("Raport 1", "Raport 2", ...).
QList<Count> GoalReportLines(const QString& goalIds);
// The goals with a result entered in the periodic goal reports given
// (RAPORTY_REALIZACJI.ID).
Count GoalReportEntries(const QString& reportIds);

// The questions answered, remarked on or given a date in the filled
// checklists given (LK_WYNIKI.ID).
Count ChecklistAnswers(const QString& checklistIds);
// The lead of a question before a filled checklist goes.
extern const QString ChecklistLead;
// Whether an answer row of a filled checklist (LKP_WYNIKI) holds what the
// user gave: a condition on its columns.
extern const QString ChecklistAnswerGiven;

// The questions answered or remarked on in the self-assessment surveys
// given (ANKIETY.ID).
Count SurveyAnswers(const QString& surveyIds);
// Those of the surveys given with at least one such question.
Count AnsweredSurveys(const QString& surveyIds);

// The main entries of a proceeding's dossier, which go with it.
QList<Count> Proceeding(int proceedingId);

} // namespace DeletedWith
