#pragma once
#include "ChecklistPositions.h"

#include <QList>
#include <QString>
#include <QVector>

class QWidget;

// Answers of a checklist filled in a workbook (sheet "Lista kontrolna" with
// the columns "Numer", "Pytanie", "Odpowiedź", "Uwagi") become the filled
// checklist of a verification position.
namespace ChecklistImport {

// How an answer cell reads; blanks around it, line breaks and the case do
// not count.
enum class Answer { Blank, Yes, No, NotApplicable, Unreadable };
Answer ReadAnswer(const QString& cell);

// The code stored for an answer cell: "Tak" 1, "Nie" 2, none 0. A checklist
// knows no answer "nie dotyczy": to a conditional question ("Jeżeli …, czy
// …?"), as such a question asks, it is stored as "Tak" with "nie dotyczy"
// in the remarks; to any other question it is no answer, stored as none.
// A text that is no answer is stored as none.
int AnswerValue(const QString& cell, bool conditionalQuestion);

// The remarks of a row answered "nie dotyczy": the words stand first, once.
QString NotApplicableRemarks(const QString& remarks);

struct AnswerRow {
    QString number;
    QString question;
    int answer = 0;
    QString remarks;
};

// A cell of the answer column that is none of the answers.
struct Unread {
    int row = 0; // of the sheet, as the spreadsheet numbers it
    QString text;
};

// The workbook read and checked, not yet written.
struct Workbook {
    bool ok = false;
    // For the user, naming file, row and column where it applies.
    QString error;
    // The catalogue list the checklist is filled from.
    int list = 0;
    QVector<AnswerRow> rows;
    // Rows of the sheet whose "nie dotyczy" to a conditional question
    // became "Tak" with the remark.
    QList<int> notApplicable;
    // Rows whose "nie dotyczy" to a question without a condition was not
    // taken: stored without an answer, the words kept in the remarks.
    QList<int> notApplicableRefused;
    QList<Unread> unread;
    // Questions with an empty answer cell.
    int blank = 0;
};

struct Result {
    bool ok = false;
    // The new filled checklist.
    int checklistId = 0;
    // For the user, naming file, row and column where it applies.
    QString error;
    // What was taken and what was not, for the user (when ok).
    QString summary;
};

// Reads and checks the whole workbook and finds the catalogue list for the
// position; changes nothing.
Workbook Read(const ChecklistPosition& position, const QString& fileName);

// In one transaction deletes the position's old checklist and writes the
// new one with the workbook's answers, under the old one's number. On any
// error nothing is changed.
Result Write(const ChecklistPosition& position, const Workbook& book, const QString& fileName);

// Read, then Write.
Result Run(const ChecklistPosition& position, const QString& fileName);

// What an import took: the questions and answers, the "nie dotyczy" taken
// as "Tak" counted apart from the plain "Tak", the "nie dotyczy" not taken
// and the answers not read, with their rows.
QString Summary(const Workbook& book, const QString& fileName);

// The notices shown while the workbook is read and while its checklist is
// written.
QString ReadingNotice();
QString WritingNotice();

// The command "Importuj listę kontrolną" of a verification list: shows the
// import dialog, reads the file, then asks before replacing a checklist,
// imports, and says what it took (or warns on failure). The reading and the
// writing each show their notice; no question comes while one is up. True
// when a checklist was imported (the caller then reloads its list and
// rebuilds the tree's checklist nodes).
bool Command(ChecklistPositionKind kind, int positionId, QWidget* owner);

} // namespace ChecklistImport
