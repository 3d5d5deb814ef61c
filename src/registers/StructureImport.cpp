/*
 * Brings an organisation structure from a workbook sheet into the database. ImportStructure, the
 * registered command, asks for the file and calls StructureImporter, which passes the work to an
 * Importer made for that one call. There the steps run in a fixed order: read the sheet, find the
 * columns, write the rows; a step that fails leaves its reason in m_reason, from which fail()
 * makes the message. Writing happens in one transaction, where a row with problems is skipped and
 * listed, while a database error ends the whole import.
 */
#include "StructureImport.h"

#include "EmployeeNumbers.h"
#include "Uapphelper.h"
#include "ImportWorkbook.h"
#include "WorkbookReader.h"
#include "WorkbookTable.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "db/DbTransaction.h"
#include "text/Cp1250.h"
#include "text/TextFit.h"
#include "uHelper.h"
#include "ufmImportExcel.h"
#include "ufmPrcLst.h"
#include "ui/Ui.h"
#include "ui/WaitNotice.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <array>

namespace {

// The values index MaxLength, NumbersAllowed, StructureImporter::Columns and the arrays of columns
// and texts, so a new field needs its entry at the same place in each of them. FieldCount must
// stay last, since it gives the arrays their size.
enum Field { CellName, CellSymbol, CellType, Position, PositionSymbol, Person, FieldCount };

// The room each field has in the database: the cell's own columns are
// narrower than the employee's copies of them.
constexpr std::array<int, FieldCount> MaxLength = {100, 100, 50, 255, 255, 255};

// Fields that may hold numbers, even computed ones: the symbols.
constexpr std::array<bool, FieldCount> NumbersAllowed = {false, true, false, false, true, false};

// The cell types of the register, in the spelling its editor offers.
const QStringList KnownTypes = {QStringLiteral("merytoryczny"), QStringLiteral("administracji i obsługi")};


// A cell as text, the way it was typed: whole numbers without ".0"; a line
// break inside it reads as a blank, since the fields hold one line.
QString CellValue(const QVariant& cell)
{
    // A whole run is replaced at once, so "Referat\r\nKadr" becomes "Referat Kadr" with one blank,
    // not two.
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\t]+"));
    QString text = Excel::CellText(cell);
    text.replace(breaks, QStringLiteral(" "));
    return text.trimmed();
}

QString QuotedList(const QStringList& items)
{
    QStringList quoted;
    for (const QString& item : items)
        quoted << TextFit::Quoted(item);
    return quoted.join(QStringLiteral(", "));
}

// The unit separator keeps the parts apart: without it name "AB" with symbol "C" would give the
// same key as name "A" with symbol "BC". The comparison is exact, letter case included, so callers
// pass texts already trimmed.
QString CellKey(const QString& name, const QString& symbol, const QString& type)
{
    return name + QChar(0x1F) + symbol + QChar(0x1F) + type;
}

// An optional field left blank goes to the database as NULL, not as an empty string.
QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Why a row cannot be written, or "" when it can. A text column whose
// formula stored no text is named as such: a workbook saved without
// recalculating keeps 0 for ="Referat "&"Oświaty", and that "0" would
// become a cell of the shared register.
QString RowProblems(const Excel::SheetData& sheet, int row, const std::array<int, FieldCount>& column,
                    const std::array<QString, FieldCount>& v)
{
    // Gathers every problem of the row, not just the first, so one reading of the report shows all
    // there is to mend in it.
    QStringList problems;
    // Marks the fields whose formula lost its text. The later checks pass over them, so such a
    // field is not reported a second time as missing or too long.
    std::array<bool, FieldCount> formula{};
    for (int f = 0; f < FieldCount; ++f) {
        formula[f] = Excel::FormulaLostItsText(sheet, row, column[f], NumbersAllowed[f]);
        if (!formula[f])
            continue;
        problems << QStringLiteral("%1 (kolumna %2) %3")
                        .arg(TextFit::Quoted(StructureImporter::Columns[f]), Excel::ColumnName(column[f]),
                             Excel::FormulaWithoutTextProblem(v[f]));
    }
    if (v[CellName].isEmpty() && !formula[CellName])
        problems << QStringLiteral("brak nazwy komórki organizacyjnej");
    if (v[Person].isEmpty() && !formula[Person])
        problems << QStringLiteral("brak imienia i nazwiska");
    for (int f = 0; f < FieldCount; ++f) {
        if (formula[f])
            continue;
        // One message per field at most: the length is looked at only when each character can be
        // stored. The limit itself still fits, so a cell name of 100 characters passes and one of
        // 101 is reported.
        const QString bad = Cp1250::firstUnencodable(v[f]);
        if (!bad.isEmpty())
            problems << QStringLiteral("%1 zawiera znak %2, którego baza danych nie może zapisać")
                            .arg(TextFit::Quoted(StructureImporter::Columns[f]), TextFit::Quoted(bad));
        else if (v[f].size() > MaxLength[f])
            problems << QStringLiteral("%1 ma %2 znaków, a mieści się najwyżej %3")
                            .arg(TextFit::Quoted(StructureImporter::Columns[f]))
                            .arg(v[f].size())
                            .arg(MaxLength[f]);
    }
    return problems.join(QStringLiteral("; "));
}

// Serves a single run: the reason, the known cells and the counts are members that run() does not
// clear at its start, so a second run on the same object would begin with the leftovers of the
// first.
class Importer {
public:
    Importer(const QString& fileName, int proceedingId) : m_fileName(fileName), m_proceeding(proceedingId) {}

    StructureImportReport run()
    {
        if (m_proceeding <= 0) {
            m_reason = QStringLiteral("Nie wskazano postępowania, do którego należy zaimportować strukturę.");
            return fail();
        }
        Excel::SheetData sheet;
        if (!read(&sheet))
            return fail();
        std::array<int, FieldCount> column{};
        if (!findColumns(sheet, &column))
            return fail();
        write(sheet, column);
        // write() returns nothing; the ok flag, set only after the commit, tells success from
        // every early way out.
        return m_report.ok ? m_report : fail();
    }

private:
    // Starts from an empty report, so counts gathered before the failure do not reach the caller.
    // Without a reason the message stays empty, and ImportStructure then shows no warning.
    StructureImportReport fail()
    {
        StructureImportReport out;
        // Both texts go in through one arg() call, so a "%2" inside the file name is not taken for
        // a placeholder.
        if (!m_reason.isEmpty())
            out.message = QStringLiteral("Wystąpił błąd podczas importu z pliku: %1\n%2\nNie zaimportowano żadnych danych.")
                              .arg(m_fileName, m_reason);
        return out;
    }

    bool read(Excel::SheetData* sheet)
    {
        auto book = Excel::OpenForImport(m_fileName, &m_reason);
        if (!book)
            return false;
        // The result is a position in sheetNames(), with a negative value for no usable sheet; the
        // reason is then already in m_reason.
        const int found = Excel::FindSheet(*book, StructureImporter::SheetName, &m_reason);
        if (found < 0)
            return false;
        const QStringList names = book->sheetNames();
        QString error;
        if (!book->readSheet(names[found], sheet, &error)) {
            m_reason = error;
            return false;
        }
        // Kept for the messages of findColumns(), which therefore has to run after this method.
        m_sheetName = names[found];
        return true;
    }

    // Fills in the sheet column of each field by comparing header keys, so the columns may stand
    // in any order and extra ones are ignored. When two headers match, the leftmost is taken. It
    // also refuses a sheet whose rows are blank in all the wanted columns, before a transaction is
    // opened.
    bool findColumns(const Excel::SheetData& sheet, std::array<int, FieldCount>* column)
    {
        QStringList missing;
        for (int f = 0; f < FieldCount; ++f) {
            (*column)[f] = -1;
            const QString wanted = Excel::NameKey(StructureImporter::Columns[f]);
            for (int c = 0; c < sheet.columns.size() && (*column)[f] < 0; ++c) {
                if (Excel::NameKey(sheet.columns[c]) == wanted)
                    (*column)[f] = c;
            }
            if ((*column)[f] < 0)
                missing << StructureImporter::Columns[f];
        }
        if (!missing.isEmpty()) {
            m_reason = QStringLiteral("W pierwszym wierszu arkusza %1 brakuje kolumn: %2.")
                           .arg(TextFit::Quoted(m_sheetName), QuotedList(missing));
            // Blank headers are named by position (F1, F2, ...) and say nothing.
            static const QRegularExpression byPosition(QStringLiteral("^F\\d+$"));
            QStringList present;
            for (const QString& c : sheet.columns) {
                if (!byPosition.match(c).hasMatch())
                    present << c.simplified();
            }
            if (!present.isEmpty())
                m_reason += QStringLiteral(" Kolumny w arkuszu: %1.").arg(QuotedList(present));
            return false;
        }
        bool any = false;
        for (const auto& row : sheet.rows) {
            for (int f = 0; f < FieldCount && !any; ++f)
                any = !CellValue(row.value((*column)[f])).isEmpty();
            if (any)
                break;
        }
        if (!any) {
            m_reason = QStringLiteral("Arkusz %1 nie zawiera żadnego wiersza z danymi.").arg(TextFit::Quoted(m_sheetName));
            return false;
        }
        return true;
    }

    void write(const Excel::SheetData& sheet, const std::array<int, FieldCount>& column)
    {
        Db::Connection* connection = Helper::Connection();
        if (!connection) {
            m_reason = QStringLiteral("Brak połączenia z bazą danych.");
            return;
        }
        // Declared outside the try block so the handler can read it. Zero means that no row is
        // being worked on, as while the register is loaded.
        int sheetRow = 0;
        try {
            Db::Transaction transaction(*connection);
            loadCells(*connection);
            Db::Query addCell(*connection);
            addCell.setSql(QStringLiteral("INSERT INTO KOMORKA_ORGANIZACYJNA (ID, STATUS, KOD, SYMBOL) "
                                          "VALUES (:ID, :STATUS, :KOD, :SYMBOL)"));
            // The employee's ID is drawn inside the statement because nothing here needs it
            // afterwards. A cell's ID is fetched beforehand instead, since the employee's
            // FK_PRC_KOR has to carry it.
            Db::Query addEmployee(*connection);
            addEmployee.setSql(QStringLiteral(
                "INSERT INTO PRACOWNICY (ID, FK_PST_PRC, KOMORKA_ORGANIZACYJNA, SYMBOL_KO, STANOWISKO_PRACY, "
                "SYMBOL_SP, IMIE_NAZWISKO, FK_PRC_KOR, HD_NUM) VALUES (NEXT VALUE FOR G_PRACOWNICY_ID, :FK_PST_PRC, "
                ":KOMORKA_ORGANIZACYJNA, :SYMBOL_KO, :STANOWISKO_PRACY, :SYMBOL_SP, :IMIE_NAZWISKO, :FK_PRC_KOR, "
                ":HD_NUM)"));
            EmployeeNumbers numbers;
            for (int r = 0; r < sheet.rows.size(); ++r) {
                // Row 1 holds the headers.
                sheetRow = r + 2;
                std::array<QString, FieldCount> v;
                bool empty = true;
                for (int f = 0; f < FieldCount; ++f) {
                    v[f] = CellValue(sheet.rows[r].value(column[f]));
                    // A field with a lost formula counts as content even if its text is blank, so
                    // the row reaches RowProblems and is reported. Rows that are truly empty are
                    // passed over and not counted as skipped.
                    empty = empty && v[f].isEmpty() && !sheet.formulaWithoutText(r, column[f]);
                }
                if (empty)
                    continue;
                // Done before the cell is looked up: "Merytoryczny" becomes "merytoryczny", so
                // spellings that differ only in case lead to one cell. A type that is not in the
                // list stays as typed.
                for (const QString& type : KnownTypes) {
                    if (v[CellType].compare(type, Qt::CaseInsensitive) == 0)
                        v[CellType] = type;
                }
                // Checked before the register is touched: a skipped row adds no cell.
                const QString problems = RowProblems(sheet, r, column, v);
                if (!problems.isEmpty()) {
                    m_report.skipped.append({sheetRow, problems});
                    continue;
                }

                // Has to come before the employee is inserted, who refers to the cell by ID and
                // also keeps copies of its name and symbol.
                const int cell = FindOrAddCell(addCell, v[CellName], v[CellSymbol], v[CellType]);

                const int number = numbers.Next();
                // Zero means no number could be given. Returning here skips the commit and leaves
                // ok false, so the rows handled so far are not reported as imported.
                if (number == 0) {
                    m_reason = QStringLiteral("Nie udało się nadać numeru pracownikowi z wiersza %1.").arg(sheetRow);
                    return;
                }
                addEmployee.setParam(QStringLiteral("FK_PST_PRC"), m_proceeding);
                addEmployee.setParam(QStringLiteral("KOMORKA_ORGANIZACYJNA"), v[CellName]);
                addEmployee.setParam(QStringLiteral("SYMBOL_KO"), TextOrNull(v[CellSymbol]));
                addEmployee.setParam(QStringLiteral("STANOWISKO_PRACY"), TextOrNull(v[Position]));
                addEmployee.setParam(QStringLiteral("SYMBOL_SP"), TextOrNull(v[PositionSymbol]));
                addEmployee.setParam(QStringLiteral("IMIE_NAZWISKO"), v[Person]);
                addEmployee.setParam(QStringLiteral("FK_PRC_KOR"), cell);
                addEmployee.setParam(QStringLiteral("HD_NUM"), number);
                addEmployee.execute();
                ++m_report.imported;
            }
            // Cleared before the commit, so that an error raised there is not blamed on the last
            // row.
            sheetRow = 0;
            transaction.commit();
            m_report.ok = true;
        } catch (const Db::Error& e) {
            // Drops the counts and skipped rows collected so far, as none of the import is kept.
            m_report = StructureImportReport();
            // A full disk or a lost connection is not the row's fault.
            const bool aboutTheRow = sheetRow > 0 && e.problem() == Db::Problem::Other;
            m_reason = aboutTheRow ? QStringLiteral("Wiersz %1: %2").arg(sheetRow).arg(e.message()) : e.message();
        }
    }

    // The cell of the register with these texts, added when there is none.
    int FindOrAddCell(Db::Query& addCell, const QString& name, const QString& symbol, const QString& type)
    {
        // value() gives 0 for an unknown key, which stands for "not found" as long as register IDs
        // are positive. A new cell is remembered once its insert has succeeded: ten rows with the
        // same new cell add it once and raise cellsCreated by one.
        const QString key = CellKey(name, symbol, type);
        int cell = m_cells.value(key);
        if (cell > 0)
            return cell;
        cell = NextGeneratorValue(QStringLiteral("KOMORKA_ORGANIZACYJNA"));
        addCell.setParam(QStringLiteral("ID"), cell);
        addCell.setParam(QStringLiteral("STATUS"), TextOrNull(type));
        addCell.setParam(QStringLiteral("KOD"), name);
        addCell.setParam(QStringLiteral("SYMBOL"), TextOrNull(symbol));
        addCell.execute();
        m_cells.insert(key, cell);
        ++m_report.cellsCreated;
        return cell;
    }

    // The register as it stands; the first of equal cells is the one used.
    void loadCells(Db::Connection& connection)
    {
        Db::Query q(connection);
        q.setSql(QStringLiteral("SELECT ID, KOD, SYMBOL, STATUS FROM KOMORKA_ORGANIZACYJNA ORDER BY ID"));
        q.open();
        for (const auto& row : q.rows()) {
            // Trimmed like the sheet's texts in CellValue; otherwise a stored name with a trailing
            // blank would not be found and the cell would be added again.
            const QString key = CellKey(Var::ToText(row.value(1)).trimmed(), Var::ToText(row.value(2)).trimmed(),
                                        Var::ToText(row.value(3)).trimmed());
            if (!m_cells.contains(key))
                m_cells.insert(key, Var::ToInt(row.value(0)));
        }
    }

    QString m_fileName;
    int m_proceeding;
    QString m_sheetName;
    QString m_reason;
    QHash<QString, int> m_cells;
    StructureImportReport m_report;
};

// Runs the command from dialog to summary. On a widget that is not a TfmPrcLst the proceeding
// stays 0, which Importer::run refuses with a message.
void ImportStructure(QWidget* pageWidget)
{
    auto* page = dynamic_cast<TfmPrcLst*>(pageWidget);
    // Neither checklist mode: the organisation structure's template.
    TFormImportExcel form(pageWidget);
    if (ui().exec(form) != QDialog::Accepted || form.FileName.isEmpty())
        return;
    const int proceeding = page ? Var::ToInt(page->GetParam(QStringLiteral("ID_PST"))) : 0;
    StructureImportReport report;
    {
        // The inner block ends the notice's life before any of the message boxes below opens.
        WaitNotice notice(StructureImporter::Notice());
        report = StructureImporter().run(form.FileName, proceeding);
    }
    if (!report.ok) {
        if (!report.message.isEmpty())
            AppHelper::ShowWarning(report.message);
    } else if (report.skipped.isEmpty()) {
        AppHelper::ShowMessage(report.summary());
    } else {
        AppHelper::ShowWarning(report.summary());
    }
    // Reached after a failed import as well, not only after a successful one.
    if (page)
        page->Reload(0);
}

} // namespace

const QString StructureImporter::SheetName = QStringLiteral("Struktura jednostki");
// Read by Field index, so the order must follow that enum: the sixth name belongs to Person.
// Changing a text here changes the header a workbook must have.
const QStringList StructureImporter::Columns = {
    QStringLiteral("Komórka organizacyjna"), QStringLiteral("Symbol komórki"),
    QStringLiteral("Typ komórki"),           QStringLiteral("Stanowisko pracy"),
    QStringLiteral("Symbol stanowiska pracy"), QStringLiteral("Imię i nazwisko"),
};

QString StructureImporter::Notice()
{
    return QStringLiteral("Trwa import struktury organizacyjnej z pliku Excela. Proszę czekać ...");
}

// Each call gets its own Importer, so nothing carries over from one import to the next.
StructureImportReport StructureImporter::run(const QString& fileName, int proceedingId)
{
    return Importer(fileName, proceedingId).run();
}

// Lists skipped rows up to a fixed number and counts the rest: with 18 skipped rows, 15 are shown
// and the last line speaks of 3 more.
QString StructureImportReport::summary() const
{
    QString text = QStringLiteral("Import struktury organizacyjnej zakończony.\n"
                                  "Zaimportowani pracownicy: %1\nNowe komórki organizacyjne: %2\nPominięte wiersze: %3")
                       .arg(imported)
                       .arg(cellsCreated)
                       .arg(skipped.size());
    if (skipped.isEmpty())
        return text;
    // A long list would not fit on the screen; its head shows what to mend.
    constexpr int Shown = 15;
    text += QStringLiteral("\n");
    for (int i = 0; i < skipped.size() && i < Shown; ++i)
        text += QStringLiteral("\nwiersz %1: %2").arg(skipped[i].sheetRow).arg(skipped[i].reason);
    if (skipped.size() > Shown)
        text += QStringLiteral("\n… oraz %1 dalszych wierszy").arg(skipped.size() - Shown);
    return text;
}

// The only way to ImportStructure, which is local to this source; until this has run, the action
// has no import behind it.
void RegisterStructureImport()
{
    RegisterStructureAction(TfmPrcLst::ImportAction, ImportStructure);
}
