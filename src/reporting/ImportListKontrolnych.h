#pragma once
#include <QString>
#include <QStringList>

#include <memory>

namespace Excel {
class WorkbookReader;
}

// Turns a workbook of control checklists into an SQL script that adds them
// to the catalogue: each worksheet one checklist (the header of its second
// column the name, the sheet's name the code), each row below the header a
// question (column 1 its number, column 2 its text). Executes nothing.
class ImportListKontrolnych {
public:
    ImportListKontrolnych();
    ~ImportListKontrolnych();

    // Reads the workbook and writes the script to outputPath. False when the
    // workbook cannot be opened or a sheet cannot be converted; then no file
    // is written (an existing one stays as it was) and LastError() says why.
    bool Convert(const QString& workbookPath, const QString& outputPath);

    // The conversion proper, on the workbook that Convert opened: the whole
    // script is built first and written in one piece.
    bool WriteScript();

    // Line 2 of a sheet: the insert of its questions from their selects;
    // "" when there are none (a bare insert head is not a statement).
    static QString JoinItemSelects(const QStringList& selects);

    // The checklist's code for a sheet name in the form the old Excel
    // provider reported it ("'Rozdz#1$'": quotes removed, "#" back to ".",
    // the closing "$" dropped); any other name is already the code.
    static QString SheetCode(const QString& name);

    // Sheets left out of the last conversion, one Polish sentence each.
    QStringList Warnings() const { return m_warnings; }
    QString LastError() const { return m_error; }

private:
    std::unique_ptr<Excel::WorkbookReader> m_workbook;
    QString m_outputPath;
    QStringList m_warnings;
    QString m_error;
};
