#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// What one import did. When ok is false nothing was written and message says
// why (empty when the reason has already been shown).
struct StructureImportReport {
    struct Skipped {
        int sheetRow = 0; // as the spreadsheet numbers it
        QString reason;
    };

    bool ok = false;
    QString message;
    int imported = 0;
    int cellsCreated = 0;
    QList<Skipped> skipped;

    // The closing summary for the user.
    QString summary() const;
};

// Loads the organisation structure of a proceeding from a workbook sheet:
// each row's cell is found in the shared cell register (name, symbol and
// type equal after trimming) or added to it, and one employee is appended
// with a free employee number. All rows or none: one transaction.
class StructureImporter {
public:
    static const QString SheetName;
    // The header names, in the order of the template.
    static const QStringList Columns;

    StructureImportReport run(const QString& fileName, int proceedingId);

    // The notice shown while the command imports.
    static QString Notice();
};

// The import of the organisation structure from a workbook registers its command on the structure page.
void RegisterStructureImport();
