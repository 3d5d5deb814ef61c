#include "ChecklistImport.h"
#include "ChecklistFill.h"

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

#include <QDate>
#include <QDialog>
#include <QFileInfo>
#include <QVector>

#include <array>

namespace ChecklistImport {

namespace {

enum Field { Number, Question, Answer, Remarks, FieldCount };

const QString SheetName = QStringLiteral("Lista kontrolna");
const std::array<QString, FieldCount> Columns = {QStringLiteral("Numer"), QStringLiteral("Pytanie"),
                                                 QStringLiteral("Odpowiedź"), QStringLiteral("Uwagi")};
// Room in LKP_WYNIKI; the answer is stored as its code.
const std::array<int, FieldCount> Room = {100, 500, 0, 500};
// A question's number may be a number, even a computed one.
constexpr std::array<bool, FieldCount> NumbersAllowed = {true, false, false, false};

struct AnswerRow {
    QString number;
    QString question;
    int answer = 0;
    QString remarks;
};

QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

class Importer {
public:
    Importer(const ChecklistPosition& position, const QString& fileName) : m_position(position), m_fileName(fileName) {}

    Result run()
    {
        Result out;
        QVector<AnswerRow> rows;
        int list = 0;
        if (!read(&rows) || !findList(&list) || !write(rows, list, &out.checklistId)) {
            out.error = QStringLiteral("Wystąpił błąd podczas importu z pliku: %1\n%2")
                            .arg(m_fileName, m_reason);
            out.checklistId = 0;
            return out;
        }
        out.ok = true;
        return out;
    }

private:
    bool read(QVector<AnswerRow>* rows)
    {
        auto book = Excel::OpenForImport(m_fileName, &m_reason);
        if (!book)
            return false;
        const int found = Excel::FindSheet(*book, SheetName, &m_reason);
        if (found < 0)
            return false;
        QString error;
        const QString sheetName = book->sheetNames()[found];
        Excel::SheetData sheet;
        if (!book->readSheetAt(found, &sheet, &error)) {
            m_reason = error;
            return false;
        }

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
                empty = empty && v[f].trimmed().isEmpty() && !sheet.formulaWithoutText(r, column[f]);
            }
            // Formatted but blank rows come with many sheets.
            if (empty)
                continue;
            const int sheetRow = r + 2;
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
            rows->append({v[Number], v[Question], AnswerValue(v[Answer]), v[Remarks]});
        }
        if (rows->isEmpty()) {
            m_reason = QStringLiteral("Arkusz %1 nie zawiera żadnego pytania pod wierszem nagłówków.")
                           .arg(TextFit::Quoted(sheetName));
            return false;
        }
        return true;
    }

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

    bool write(const QVector<AnswerRow>& rows, int list, int* newId)
    {
        Db::Connection* connection = Helper::Connection();
        if (!connection) {
            m_reason = QStringLiteral("Brak połączenia z bazą danych.");
            return false;
        }
        int at = 0;
        try {
            Db::Transaction transaction(*connection);
            const QString key = m_position.keyColumn();
            // The imported checklist takes the old one's place, number
            // included, as a checklist chosen in its stead does.
            const int number = NumberInPlaceOf(m_position, ExistingChecklistId(m_position));
            Db::Query q(*connection);
            q.setSql(QStringLiteral("DELETE FROM LK_WYNIKI WHERE %1 = :POSITION").arg(key));
            q.setParam(QStringLiteral("POSITION"), m_position.id);
            q.execute();

            const int id = NextGeneratorValue(QStringLiteral("LK_WYNIKI"));
            q.setSql(QStringLiteral("INSERT INTO LK_WYNIKI (ID, FK_LKN_LKWN, DATA, NUMER, %1) "
                                    "VALUES (:ID, :LIST, :DATA, :NUMER, :POSITION)")
                         .arg(key));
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

int AnswerValue(const QString& cell)
{
    const QString answer = cell.trimmed().toLower();
    if (answer == QLatin1String("tak"))
        return 1;
    if (answer == QLatin1String("nie"))
        return 2;
    return 0;
}

Result Run(const ChecklistPosition& position, const QString& fileName)
{
    return Importer(position, fileName).run();
}

bool Command(ChecklistPositionKind kind, int positionId, QWidget* owner)
{
    ChecklistPosition position;
    try {
        position = ReadChecklistPosition(kind, positionId);
        if (position.id <= 0)
            return false;
        if (const int existing = ExistingChecklistId(position);
            existing > 0 && ChecklistFill::AskReplace(existing) != Ui::Yes)
            return false;
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return false;
    }
    // The old checklist goes only with a new one read in its place.
    TFormImportExcel form(owner);
    form.PeriodicMode = kind == ChecklistPositionKind::Periodic;
    form.AnnualMode = kind == ChecklistPositionKind::Annual;
    if (ui().exec(form) != QDialog::Accepted || form.FileName.isEmpty())
        return false;
    const Result result = Run(position, form.FileName);
    if (!result.ok) {
        AppHelper::ShowWarning(result.error);
        return false;
    }
    return true;
}

} // namespace ChecklistImport
