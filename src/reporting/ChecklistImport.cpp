/*
 * Turns a filled-in Excel sheet into the checklist of a verification position, in two phases.
 * Reading finds the columns by their headings, converts the rows to stored values and looks up the
 * catalogue list, changing nothing in the database; writing replaces the position's checklist in
 * one transaction. A Workbook carries the outcome from one phase to the other, which lets Command
 * ask about replacing the old checklist only once the file has proved usable. The counts and row
 * numbers gathered while reading end up in the closing message that Summary builds.
 */
#include "ChecklistImport.h"
#include "ChecklistFill.h"
#include "ChecklistWording.h"

#include "Uapphelper.h"
#include "ImportWorkbook.h"
#include "WorkbookTable.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "db/DbTransaction.h"
#include "text/TextFit.h"
#include "uHelper.h"
#include "ufmImportExcel.h"
#include "ui/Ui.h"
#include "ui/WaitNotice.h"

#include <QDate>
#include <QDialog>
#include <QFileInfo>
#include <QVector>

#include <array>

namespace ChecklistImport {

namespace {

// Indexes Columns, Room, NumbersAllowed and the arrays used in readSheet, so the order here must
// match theirs. FieldCount has to stay last, as it gives their size.
enum Field { NumberField, QuestionField, AnswerField, RemarksField, FieldCount };

const QString SheetName = QStringLiteral("Lista kontrolna");
const std::array<QString, FieldCount> Columns = {QStringLiteral("Numer"), QStringLiteral("Pytanie"),
                                                 QStringLiteral("Odpowiedź"), QStringLiteral("Uwagi")};
// Room in LKP_WYNIKI; the answer is stored as its code.
const std::array<int, FieldCount> Room = {100, 500, 0, 500};
// A question's number may be a number, even a computed one.
constexpr std::array<bool, FieldCount> NumbersAllowed = {true, false, false, false};

// An empty text goes to the query as an invalid QVariant, not as an empty string. Blanks alone do
// not count as empty here.
QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Holds the state of one import. A step that returns false leaves its explanation in m_reason, and
// failure() then puts the file name in front of it.
class Importer {
public:
    Importer(const ChecklistPosition& position, const QString& fileName) : m_position(position), m_fileName(fileName) {}

    // The sheet is read before the catalogue list is looked up, so a problem in the file is
    // reported first. On failure the partly filled Workbook is thrown away, leaving just the
    // error.
    Workbook read()
    {
        Workbook book;
        if (!readSheet(&book) || !findList(&book.list)) {
            book = Workbook{};
            book.error = failure();
            return book;
        }
        book.ok = true;
        return book;
    }

    // A Workbook that failed to read is handed back with its own error, so Run can chain both
    // steps without a check between them.
    Result write(const Workbook& book)
    {
        Result out;
        if (!book.ok) {
            out.error = book.error;
            return out;
        }
        if (!writeRows(book.rows, book.list, &out.checklistId)) {
            out.error = failure();
            out.checklistId = 0;
            return out;
        }
        out.ok = true;
        out.summary = Summary(book, m_fileName);
        return out;
    }

private:
    QString failure() const
    {
        return QStringLiteral("Wystąpił błąd podczas importu z pliku: %1\n%2").arg(m_fileName, m_reason);
    }

    // Stops at the first problem and describes its place in m_reason. An answer that cannot be
    // read is not such a problem: it is noted, and the question is kept without an answer.
    bool readSheet(Workbook* out)
    {
        QVector<AnswerRow>* rows = &out->rows;
        auto book = Excel::OpenForImport(m_fileName, &m_reason);
        if (!book)
            return false;
        const int found = Excel::FindSheet(*book, SheetName, &m_reason);
        if (found < 0)
            return false;
        QString error;
        // Messages quote the sheet's name as the workbook has it, not the constant it was searched
        // by.
        const QString sheetName = book->sheetNames()[found];
        Excel::SheetData sheet;
        if (!book->readSheetAt(found, &sheet, &error)) {
            m_reason = error;
            return false;
        }

        // Columns may stand in any order and extra ones are ignored; if a heading occurs twice,
        // the leftmost is used. Missing headings are gathered first, so one message names them
        // all.
        std::array<int, FieldCount> column{};
        QStringList missing;
        for (int f = 0; f < FieldCount; ++f) {
            column[f] = -1;
            for (int c = 0; c < sheet.columns.size() && column[f] < 0; ++c) {
                if (Excel::NameKey(sheet.headers.value(c)) == Excel::NameKey(Columns[f]))
                    column[f] = c;
            }
            if (column[f] < 0)
                missing << TextFit::Quoted(Columns[f]);
        }
        if (!missing.isEmpty()) {
            m_reason = QStringLiteral("W pierwszym wierszu arkusza %1 brakuje kolumn: %2.")
                           .arg(TextFit::Quoted(sheetName), missing.join(QStringLiteral(", ")));
            return false;
        }

        for (int r = 0; r < sheet.rows.size(); ++r) {
            std::array<QString, FieldCount> v;
            bool empty = true;
            for (int f = 0; f < FieldCount; ++f) {
                // As typed: whole numbers without ".0", line breaks kept.
                v[f] = Excel::CellText(sheet.rows[r].value(column[f]));
                // A formula without its text counts as content. Otherwise its row could be skipped
                // as blank and never reach the check that reports it.
                empty = empty && v[f].trimmed().isEmpty() && !sheet.formulaWithoutText(r, column[f]);
            }
            // Formatted but blank rows come with many sheets.
            if (empty)
                continue;
            // Data row 0 is sheet row 2: one is added for the heading row and one because
            // spreadsheets count from 1.
            const int sheetRow = r + 2;
            const Answer answer = ReadAnswer(v[AnswerField]);
            const bool conditional = ChecklistWording::IsConditional(v[QuestionField]);
            if (answer == Answer::NotApplicable) {
                // Kept in the remarks either way: what the unit said stays.
                v[RemarksField] = NotApplicableRemarks(v[RemarksField]);
                (conditional ? out->notApplicable : out->notApplicableRefused) << sheetRow;
            } else if (answer == Answer::Unreadable) {
                out->unread.append({sheetRow, v[AnswerField].simplified()});
            } else if (answer == Answer::Blank) {
                ++out->blank;
            }
            // The remarks are checked after "nie dotyczy" was added to them, so the addition uses
            // up room as well: 490 typed characters and the 14 of "nie dotyczy – " make 504 to be
            // measured against 500.
            for (int f = 0; f < FieldCount; ++f) {
                QString problem;
                // A workbook saved without recalculating keeps 0 for a formula
                // that makes a text: the question would read "0", the answer none.
                if (Excel::FormulaLostItsText(sheet, r, column[f], NumbersAllowed[f]))
                    problem = Excel::FormulaWithoutTextProblem(v[f]);
                else if (Room[f] > 0)
                    problem = TextFit::Problem(v[f], Room[f]);
                if (!problem.isEmpty()) {
                    m_reason = QStringLiteral("Arkusz %1, wiersz %2, kolumna %3 (%4): %5.")
                                   .arg(TextFit::Quoted(sheetName))
                                   .arg(sheetRow)
                                   .arg(Excel::ColumnName(column[f]), TextFit::Quoted(Columns[f]), problem);
                    return false;
                }
            }
            // The flag that chose the row list above also decides the code here, so a row listed
            // in notApplicable is stored as 1 and one in notApplicableRefused as 0. Summary relies
            // on this.
            rows->append({v[NumberField], v[QuestionField], AnswerValue(v[AnswerField], conditional), v[RemarksField]});
        }
        // Also reached when the sheet has rows but all of them were skipped as blank.
        if (rows->isEmpty()) {
            m_reason = QStringLiteral("Arkusz %1 nie zawiera żadnego pytania pod wierszem nagłówków.")
                           .arg(TextFit::Quoted(sheetName));
            return false;
        }
        return true;
    }

    // The list follows from the position's unit type and standard; 0 or less means there is none.
    // The standard's name is then queried only for the message, and stays empty if no such
    // standard is found.
    bool findList(int* list)
    {
        try {
            if (m_position.id <= 0) {
                m_reason = QStringLiteral("Nie wskazano pozycji weryfikacji, do której należy zaimportować listę.");
                return false;
            }
            *list = DefaultChecklistId(m_position.unitTypeId, m_position.standardId);
            if (*list > 0)
                return true;
            auto q = Helper::NewQuery(
                QStringLiteral("SELECT NAZWA FROM STANDARDY_KONTROLI WHERE ID = %1").arg(m_position.standardId));
            m_reason = QStringLiteral("Brak listy kontrolnej dla rodzaju jednostki i standardu: ") +
                       (q->eof() ? QString() : Var::ToText(q->value(0)));
        } catch (const Db::Error& e) {
            m_reason = e.message();
        }
        return false;
    }

    // The order of the steps matters: the number is worked out while the old checklist still
    // exists, then the old one is deleted, the new row inserted, its copied questions removed and
    // the workbook's added. An exception at any of them skips the commit, and newId is set only
    // after it.
    bool writeRows(const QVector<AnswerRow>& rows, int list, int* newId)
    {
        Db::Connection* connection = Helper::Connection();
        if (!connection) {
            m_reason = QStringLiteral("Brak połączenia z bazą danych.");
            return false;
        }
        // Number of the question being written, 0 until the first one. It counts the rows kept,
        // not the sheet's rows: with sheet row 3 blank, question 2 is the one from row 4.
        int at = 0;
        try {
            Db::Transaction transaction(*connection);
            // A column name cannot be bound as a parameter, so it is put into the SQL text, while
            // the values are bound.
            const QString key = m_position.keyColumn();
            // The imported checklist takes the old one's place, number
            // included, as a checklist chosen in its stead does.
            const int number = NumberInPlaceOf(m_position, ExistingChecklistId(m_position));
            Db::Query q(*connection);
            // Deletes by position and not by ID, so if the position has more than one checklist,
            // they all go.
            q.setSql(QStringLiteral("DELETE FROM LK_WYNIKI WHERE %1 = :POSITION").arg(key));
            q.setParam(QStringLiteral("POSITION"), m_position.id);
            q.execute();

            // The ID is drawn beforehand because the question rows below have to refer to it.
            const int id = NextGeneratorValue(QStringLiteral("LK_WYNIKI"));
            q.setSql(QStringLiteral("INSERT INTO LK_WYNIKI (ID, FK_LKN_LKWN, DATA, NUMER, %1) "
                                    "VALUES (:ID, :LIST, :DATA, :NUMER, :POSITION)")
                         .arg(key));
            // One Query object runs the statements in turn, so the values of the previous one are
            // cleared before new ones are set.
            q.clearParams();
            q.setParam(QStringLiteral("ID"), id);
            q.setParam(QStringLiteral("LIST"), list);
            q.setParam(QStringLiteral("DATA"), QDate::currentDate());
            q.setParam(QStringLiteral("NUMER"), number);
            q.setParam(QStringLiteral("POSITION"), m_position.id);
            q.execute();

            // The database copied the catalogue's questions; the workbook's stand instead.
            q.setSql(QStringLiteral("DELETE FROM LKP_WYNIKI WHERE FK_LKWN_LKPW = :ID"));
            q.clearParams();
            q.setParam(QStringLiteral("ID"), id);
            q.execute();

            // The text is set once, before the loop; from row to row only the parameters change.
            q.setSql(QStringLiteral("INSERT INTO LKP_WYNIKI (ID, FK_LKWN_LKPW, NUMER, PYTANIE, ODPOWIEDZ, UWAGI) "
                                    "VALUES (NEXT VALUE FOR G_LKP_WYNIKI_ID, :LIST, :NUMER, :PYTANIE, :ODPOWIEDZ, :UWAGI)"));
            for (const AnswerRow& row : rows) {
                ++at;
                q.clearParams();
                q.setParam(QStringLiteral("LIST"), id);
                q.setParam(QStringLiteral("NUMER"), TextOrNull(row.number));
                q.setParam(QStringLiteral("PYTANIE"), TextOrNull(row.question));
                q.setParam(QStringLiteral("ODPOWIEDZ"), row.answer);
                q.setParam(QStringLiteral("UWAGI"), TextOrNull(row.remarks));
                q.execute();
            }
            transaction.commit();
            *newId = id;
            return true;
        } catch (const Db::Error& e) {
            // A full disk or a lost connection is not the question's fault.
            const bool aboutTheQuestion = at > 0 && e.problem() == Db::Problem::Other;
            m_reason = aboutTheQuestion ? QStringLiteral("Pytanie %1 arkusza: %2").arg(at).arg(e.message())
                                        : e.message();
        }
        return false;
    }

    ChecklistPosition m_position;
    QString m_fileName;
    QString m_reason;
};

} // namespace

// simplified() trims the ends and turns inner runs of blanks and line breaks into one space, so
// "Nie", a line break and "dotyczy" read as "nie dotyczy". The whole cell has to match: "tak,
// częściowo" is Unreadable.
Answer ReadAnswer(const QString& cell)
{
    const QString answer = cell.simplified().toLower();
    if (answer.isEmpty())
        return Answer::Blank;
    if (answer == QLatin1String("tak"))
        return Answer::Yes;
    if (answer == QLatin1String("nie"))
        return Answer::No;
    if (answer == QLatin1String("nie dotyczy") || answer == QLatin1String("n/d"))
        return Answer::NotApplicable;
    return Answer::Unreadable;
}

// "N/D" gives 1 for a conditional question and 0 for another; "Nie" gives 2 for both. Each Answer
// is listed and there is no default, so a compiler can point out a new one that was left out.
int AnswerValue(const QString& cell, bool conditionalQuestion)
{
    switch (ReadAnswer(cell)) {
    case Answer::Yes:
        return 1;
    case Answer::NotApplicable:
        return conditionalQuestion ? 1 : 0;
    case Answer::No:
        return 2;
    case Answer::Blank:
    case Answer::Unreadable:
        break;
    }
    return 0;
}

// "brak kasy" becomes "nie dotyczy – brak kasy". Remarks that already contain the words, in
// whatever case, come back as typed, outer blanks included.
QString NotApplicableRemarks(const QString& remarks)
{
    const QString words = QStringLiteral("nie dotyczy");
    const QString typed = remarks.trimmed();
    if (typed.isEmpty())
        return words;
    if (typed.contains(words, Qt::CaseInsensitive))
        return remarks;
    return words + QStringLiteral(" – ") + typed;
}

Workbook Read(const ChecklistPosition& position, const QString& fileName)
{
    return Importer(position, fileName).read();
}

// Shares no state with Read except through the Workbook. The position must be the one given to
// Read, since book.list was looked up for it.
Result Write(const ChecklistPosition& position, const Workbook& book, const QString& fileName)
{
    return Importer(position, fileName).write(book);
}

// Unlike Command, it asks nothing before the old checklist is replaced.
Result Run(const ChecklistPosition& position, const QString& fileName)
{
    Importer importer(position, fileName);
    return importer.write(importer.read());
}

// Example: of 10 questions, 5 are stored as 1, two of them from "nie dotyczy", and 3 as 2. The
// text then gives 8 answers read, "Tak" 3, "nie dotyczy" 2, "Nie" 3, and 2 without an answer.
QString Summary(const Workbook& book, const QString& fileName)
{
    int yes = 0, no = 0;
    for (const AnswerRow& row : book.rows) {
        yes += row.answer == 1;
        no += row.answer == 2;
    }
    const int without = int(book.rows.size()) - yes - no;
    // A "nie dotyczy" taken as "Tak" is counted apart from a "Tak" given.
    const int notApplicable = int(book.notApplicable.size());
    const auto rowsOf = [](const QList<int>& rows) {
        QStringList out;
        for (int row : rows)
            out << QString::number(row);
        return out.join(QStringLiteral(", "));
    };
    QString text = QStringLiteral("Zaimportowano listę kontrolną z pliku: %1\n").arg(fileName);
    text += QStringLiteral("Pytania: %1. Wczytane odpowiedzi: %2 („Tak”: %3, ").arg(book.rows.size()).arg(yes + no).arg(yes - notApplicable);
    if (notApplicable > 0)
        text += QStringLiteral("„nie dotyczy” przy pytaniu z warunkiem, zapisane jako „Tak”: %1, ").arg(notApplicable);
    text += QStringLiteral("„Nie”: %1).").arg(no);
    // The three reasons add up to the total for a Workbook filled by readSheet, as blank, refused
    // and unread answers are the ones stored as 0.
    if (without > 0) {
        QStringList why;
        if (book.blank > 0)
            why << QStringLiteral("puste pole: %1").arg(book.blank);
        if (!book.notApplicableRefused.isEmpty())
            why << QStringLiteral("„nie dotyczy” przy pytaniu bez warunku: %1").arg(book.notApplicableRefused.size());
        if (!book.unread.isEmpty())
            why << QStringLiteral("odpowiedź nieodczytana: %1").arg(book.unread.size());
        text += QStringLiteral(" Bez odpowiedzi: %1 (%2).").arg(without).arg(why.join(QStringLiteral(", ")));
    }
    if (notApplicable > 0)
        text += QStringLiteral("\n\nLista kontrolna nie ma odpowiedzi „nie dotyczy”: przy pytaniu z warunkiem "
                               "(„Jeżeli …, czy …?”) zapisano ją jako „Tak” z uwagą „nie dotyczy”. Wiersze arkusza: %1.")
                    .arg(rowsOf(book.notApplicable));
    if (!book.notApplicableRefused.isEmpty())
        text += QStringLiteral("\n\nNie przyjęto odpowiedzi „nie dotyczy” przy pytaniu bez warunku: takie pytanie "
                               "dotyczy każdej jednostki. Zapisano je bez odpowiedzi, z uwagą „nie dotyczy”; odpowiedz "
                               "na nie na stronie listy kontrolnej. Wiersze arkusza: %1.")
                    .arg(rowsOf(book.notApplicableRefused));
    if (!book.unread.isEmpty()) {
        text += QStringLiteral("\n\nNie odczytano odpowiedzi (dozwolone są „Tak”, „Nie” i „nie dotyczy”); "
                               "te pytania zapisano bez odpowiedzi:");
        // A box the user can still read: the first answers with their
        // text, shortened; the rest by their rows.
        constexpr int Listed = 20;
        constexpr int Shown = 60;
        QStringList rest;
        for (int i = 0; i < book.unread.size(); ++i) {
            const Unread& u = book.unread[i];
            // With 23 unread cells, the first 20 are quoted and the last 3 appear only as row
            // numbers on one closing line.
            if (i >= Listed) {
                rest << QString::number(u.row);
                continue;
            }
            // A text of 60 characters is shown whole; one of 61 is cut to 59 and the ellipsis, 60
            // again.
            const QString cell = u.text.size() > Shown ? u.text.left(Shown - 1) + QStringLiteral("…") : u.text;
            text += QStringLiteral("\n– wiersz %1: „%2”").arg(u.row).arg(cell);
        }
        if (!rest.isEmpty())
            text += QStringLiteral("\n– dalsze wiersze: %1").arg(rest.join(QStringLiteral(", ")));
    }
    return text;
}

QString ReadingNotice()
{
    return QStringLiteral("Trwa odczyt listy kontrolnej z pliku Excela. Proszę czekać ...");
}

QString WritingNotice()
{
    return QStringLiteral("Trwa zapis zaimportowanej listy kontrolnej. Proszę czekać ...");
}

// Until Write is called, this code only reads and asks, so leaving at an earlier step keeps the
// old checklist. Database errors from the lookups here are shown as warnings and not passed on to
// the caller.
bool Command(ChecklistPositionKind kind, int positionId, QWidget* owner)
{
    ChecklistPosition position;
    try {
        position = ReadChecklistPosition(kind, positionId);
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return false;
    }
    if (position.id <= 0)
        return false;
    // The mode flags have to be set before the dialog is run; at most one of them is true,
    // following the kind of position.
    TFormImportExcel form(owner);
    form.PeriodicMode = kind == ChecklistPositionKind::Periodic;
    form.AnnualMode = kind == ChecklistPositionKind::Annual;
    if (ui().exec(form) != QDialog::Accepted || form.FileName.isEmpty())
        return false;
    // The file is read and checked before the old checklist is put in
    // question: a file that cannot be taken asks nothing.
    Workbook book;
    {
        // The braces end the notice before a warning or the question about replacing can appear.
        // The writing below is enclosed for the same reason.
        WaitNotice notice(ReadingNotice());
        book = Read(position, form.FileName);
    }
    if (!book.ok) {
        AppHelper::ShowWarning(book.error);
        return false;
    }
    try {
        // A position that has no checklist yet is imported without a question.
        if (const int existing = ExistingChecklistId(position);
            existing > 0 && ChecklistFill::AskReplace(existing) != Ui::Yes)
            return false;
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return false;
    }
    Result result;
    {
        WaitNotice notice(WritingNotice());
        result = Write(position, book, form.FileName);
    }
    if (!result.ok) {
        AppHelper::ShowWarning(result.error);
        return false;
    }
    AppHelper::ShowMessage(result.summary);
    return true;
}

} // namespace ChecklistImport
