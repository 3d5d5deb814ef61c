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

} // namespace SurveyKinds
