/*
 * Converts a workbook of checklists into an SQL script without running it. Convert opens the
 * workbook, lets WriteScript build the whole text in memory and closes it again. For each sheet
 * WriteScript checks the title, code and questions, then appends one insert for the list and one,
 * made by JoinItemSelects, for its questions. Empty sheets are skipped with a warning, whereas a
 * bad value stops the conversion; the file is written last, so such a stop leaves the output path
 * untouched.
 */
#include "ImportListKontrolnych.h"

#include "ImportWorkbook.h"
#include "WorkbookReader.h"
#include "WorkbookTable.h"
#include "text/Cp1250.h"
#include "text/FileWriter.h"
#include "text/TextFit.h"

#include <QDir>

namespace {

// Room in the catalogue's columns: NAZWA and KOD 500 (KOD with its two
// blanks), a question's NUMER 100 and PYTANIE 500.
constexpr int NameRoom = 500;
constexpr int CodeRoom = 498;
constexpr int NumberRoom = 100;
constexpr int QuestionRoom = 500;

const QString LineEnd = QStringLiteral("\r\n");

// Doubles apostrophes, as an SQL literal requires: "d'accord" becomes "d''accord". Lengths are
// checked on the text before doubling, because the column stores a single one.
QString SqlText(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return out;
}

} // namespace

// Defined here and not in the header, where WorkbookReader is only declared: unique_ptr needs the
// complete type to delete it.
ImportListKontrolnych::ImportListKontrolnych() = default;
ImportListKontrolnych::~ImportListKontrolnych() = default;

bool ImportListKontrolnych::Convert(const QString& workbookPath, const QString& outputPath)
{
    // Warnings and error are cleared so that a second conversion does not report those of the
    // first.
    m_outputPath = outputPath;
    m_warnings.clear();
    m_error.clear();
    QString reason;
    m_workbook = Excel::OpenForImport(workbookPath, &reason);
    if (!m_workbook) {
        m_error = QStringLiteral("Nie można otworzyć pliku %1.\n%2").arg(QDir::toNativeSeparators(workbookPath), reason);
        return false;
    }
    const bool ok = WriteScript();
    // The workbook is released on success and failure alike. WriteScript called on its own
    // afterwards therefore finds none and fails with a message.
    m_workbook.reset();
    return ok;
}

bool ImportListKontrolnych::WriteScript()
{
    if (!m_workbook) {
        m_error = QStringLiteral("Nie otwarto skoroszytu z listami kontrolnymi.");
        return false;
    }
    QString script;
    int lists = 0;
    const QStringList names = m_workbook->sheetNames();
    for (int s = 0; s < names.size(); ++s) {
        const QString& name = names[s];
        Excel::SheetData sheet;
        QString error;
        if (!m_workbook->readSheetAt(s, &sheet, &error)) {
            m_error = error;
            return false;
        }
        // No columns at all means an unused sheet, which is skipped; a single column below is
        // taken as a malformed checklist and ends the conversion.
        if (sheet.columns.isEmpty()) {
            m_warnings << QStringLiteral("Pominięto arkusz %1: jest pusty.").arg(TextFit::Quoted(name));
            continue;
        }
        if (sheet.columns.size() < 2) {
            m_error = QStringLiteral("Arkusz %1 ma tylko jedną kolumnę, a lista kontrolna potrzebuje dwóch: numeru "
                                     "pytania w kolumnie A i jego treści w kolumnie B.")
                          .arg(TextFit::Quoted(name));
            return false;
        }
        // Returns false itself, so a check can set the message and leave WriteScript in one
        // statement.
        const auto fail = [&](int sheetRow, const QString& column, const QString& problem) {
            m_error = QStringLiteral("Arkusz %1, wiersz %2, kolumna %3: %4.")
                          .arg(TextFit::Quoted(name))
                          .arg(sheetRow)
                          .arg(column, problem);
            return false;
        };
        // The reader gives the names as the user sees them: they are the codes.
        const QString code = name;
        const QString title = sheet.headers.value(1);
        // An empty string from TextFit::Problem means the text is accepted; otherwise it is the
        // reason put in the message.
        QString problem = TextFit::Problem(title, NameRoom);
        if (!problem.isEmpty())
            return fail(1, Excel::ColumnName(1), problem);
        problem = TextFit::Problem(code, CodeRoom);
        if (!problem.isEmpty()) {
            m_error = QStringLiteral("Nazwa arkusza %1: %2.").arg(TextFit::Quoted(name), problem);
            return false;
        }

        QStringList selects;
        for (int r = 0; r < sheet.rows.size(); ++r) {
            // value() gives an empty variant when a row is shorter than two cells, so short rows
            // need no check of their own.
            const QString number = Excel::CellText(sheet.rows[r].value(0));
            const QString text = Excel::CellText(sheet.rows[r].value(1));
            // A row with neither number nor question is a gap in the sheet.
            if (number.trimmed().isEmpty() && text.trimmed().isEmpty() && !sheet.formulaWithoutText(r, 0) &&
                !sheet.formulaWithoutText(r, 1))
                continue;
            // Rows are counted from 0 below the header, which is sheet row 1: r = 0 is row 2 for
            // the user.
            const int sheetRow = r + 2;
            // A workbook saved without recalculating keeps 0 for a formula
            // that makes a text.
            problem = Excel::FormulaLostItsText(sheet, r, 0, true)
                          ? Excel::FormulaWithoutTextProblem(number)
                          : TextFit::Problem(number, NumberRoom);
            if (!problem.isEmpty())
                return fail(sheetRow, Excel::ColumnName(0), problem);
            problem = Excel::FormulaLostItsText(sheet, r, 1, false)
                          ? Excel::FormulaWithoutTextProblem(text)
                          : TextFit::Problem(text, QuestionRoom);
            if (!problem.isEmpty())
                return fail(sheetRow, Excel::ColumnName(1), problem);
            // The texts are cast to the columns' types: the union would
            // otherwise pad every literal to its longest one with blanks,
            // and store "1" as "1" followed by blanks.
            selects << QStringLiteral("SELECT gen_id(g_listy_kontrolne_pozycje_id, 1) , CAST('") + SqlText(number) +
                           QStringLiteral("' AS VARCHAR(100)),CAST('") + SqlText(text) +
                           QStringLiteral("' AS VARCHAR(500)),(select max(id) from listy_kontrolne) from rdb$database ");
        }
        // Decided before anything is appended, so a sheet without questions leaves no list without
        // items in the script.
        if (selects.isEmpty()) {
            m_warnings << QStringLiteral("Pominięto arkusz %1: pod nagłówkiem nie ma żadnego pytania.").arg(TextFit::Quoted(name));
            continue;
        }
        // The list's insert must stand directly before its questions, because they find their
        // parent as max(id) of LISTY_KONTROLNE. This relies on the generator giving the new list
        // the highest ID. The code gets a blank on each side, so "4.1" is stored as " 4.1 ", 5
        // characters; that is why CodeRoom is 2 below the column's size.
        script += QStringLiteral("INSERT INTO LISTY_KONTROLNE( ID , NAZWA , KOD , FK_RJD_LKN , FK_OKN_LKN , FK_SKN_LKN , "
                                 "SYSTEMOWY ) VALUES ( ") +
                  QStringLiteral("gen_id( G_LISTY_KONTROLNE_ID , 1 ),'") + SqlText(title) + QStringLiteral("' , ' ") +
                  SqlText(code) + QStringLiteral(" ',1,1,1,1 ) ; ") + LineEnd;
        script += JoinItemSelects(selects) + LineEnd;
        ++lists;
    }
    // Counts the lists put into the script, not the sheets: a workbook whose sheets were all
    // skipped is an error and writes no file.
    if (lists == 0) {
        m_error = QStringLiteral("W skoroszycie %1 nie ma żadnego arkusza z pytaniami; skryptu nie zapisano.")
                      .arg(QDir::toNativeSeparators(m_workbook->fileName()));
        return false;
    }
    QString reason;
    // The script is encoded as Windows-1250, so whatever runs it must read it in that encoding.
    if (!FileWriter::write(m_outputPath, Cp1250::encode(script), &reason)) {
        m_error = QStringLiteral("Nie można zapisać pliku %1.\n%2").arg(QDir::toNativeSeparators(m_outputPath), reason);
        return false;
    }
    return true;
}

QString ImportListKontrolnych::JoinItemSelects(const QStringList& selects)
{
    if (selects.isEmpty())
        return QString();
    // UNION drops equal rows, yet two identical questions both stay, since each select draws its
    // own ID from the generator. A single select is used as it is, without UNION.
    return QStringLiteral("insert into listy_kontrolne_pozycje(id, numer , pytanie , fk_lkn_lkp ) ") +
           selects.join(QStringLiteral("\n UNION \n")) + QStringLiteral(" ; ");
}

QString ImportListKontrolnych::SheetCode(const QString& name)
{
    // The provider put "$" after a sheet's name and quoted names with
    // blanks or signs: 'Rozdz#1$'.
    const bool quoted = name.size() > 2 && name.startsWith(QLatin1Char('\'')) && name.endsWith(QLatin1String("$'"));
    // Without the closing "$" the name is returned unchanged, so a "#" in it stays.
    const bool providerForm = quoted || name.endsWith(QLatin1Char('$'));
    if (!providerForm)
        return name;
    QString code = name;
    // The quotes go first so that "$" becomes the last character for chop(1): "'Rozdz#1$'" turns
    // into "Rozdz#1$", then "Rozdz.1$", then "Rozdz.1".
    code.remove(QLatin1Char('\''));
    code.replace(QLatin1Char('#'), QLatin1Char('.'));
    code.chop(1);
    return code;
}
