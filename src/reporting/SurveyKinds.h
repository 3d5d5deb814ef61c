#pragma once
#include <QString>
#include <QStringList>

// The 23 kinds of self-assessment survey: which template questions
// (ANKIETY_SZABLONY.STATUS) a survey of a unit type, role and cell gets.
// The templates list offers the kinds in this order and the main window
// builds new surveys from the same rows, so the two cannot disagree.
namespace SurveyKinds {

// Which organisational cells a kind serves (KOMORKA_ORGANIZACYJNA.STATUS).
enum class Cell {
    Any,           // every cell
    SubjectMatter, // "merytoryczny", compared lower-cased
    Administration, // any other status
    None,          // a unit of type 5: reports have no cell
};

struct Kind {
    QString caption;  // as the templates list shows it
    int status;       // ANKIETY_SZABLONY.STATUS
    QString unitType; // RODZAJE_JEDNOSTEK.NAZWA
    QString role;     // "pracownik", "pracownik_zbiorcza", "kierownik", "kierownik_zbiorcza"
    Cell cell;
};

int Count();
// Item 0..Count()-1; null outside.
const Kind* At(int item);
QStringList Captions();
// The STATUS of an item of the list, 0 (no kind) outside 0..22.
int StatusOfItem(int item);
// The STATUS whose questions a new survey copies: by the proceeding's unit
// type name, the survey's role word and whether the report's cell is a
// subject-matter one; 0 when no kind fits.
int StatusFor(const QString& unitTypeName, const QString& role, bool subjectMatterCell);

// The kind of a STATUS; null for a code of no kind.
const Kind* ByStatus(int status);
// A summary survey counts, per question, the answers given in its report's
// individual surveys of one kind, matching the question's number and
// version. The summary kind that counts a kind's answers (the same unit
// type and cell, the role's "_zbiorcza"), 0 when none does.
int SummaryOf(int status);
// The kind whose answers a summary kind counts; 0 when the status is no
// summary kind.
int IndividualOf(int summaryStatus);

// The template questions (ANKIETY_SZABLONY) as the summaries need them: a
// question of an individual kind has its copy in the summary kind under the
// same number and version. Database errors throw Db::Error.
namespace Templates {

// The next number of a kind's version, free in its summary kind too.
int NextNumber(int status, int version);
// Puts the saved question (its ID) into the summary kind of its kind: the
// summary's question under the number and version it had before (null
// number: none) takes its number, version and text; without one a copy is
// added. Nothing for a kind no summary counts.
void CarryToSummary(int id, const QVariant& numberBefore, int versionBefore);
// Removes the summary's copy of a kind's question.
void RemoveFromSummary(int status, const QVariant& number, int version);

} // namespace Templates

} // namespace SurveyKinds
