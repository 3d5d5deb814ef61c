#pragma once
#include <QDialog>
#include <QString>

#include "WorkbookReader.h"

#include <memory>

class QLabel;
class QPushButton;

// The small dialog of the three Excel imports: it hands out a copy of the
// matching workbook template and then asks for the workbook to import.
class TFormImportExcel : public QDialog {
    Q_OBJECT
public:
    explicit TFormImportExcel(QWidget* owner = nullptr);

    // The workbook chosen with "Importuj"; read after the dialog was accepted.
    QString FileName;
    bool PeriodicMode = false;
    bool AnnualMode = false;

    // The proposed name of the template's copy and the template's path under
    // the program folder, for the mode set.
    QString TemplateDefaultName() const;
    QString TemplatePath() const;

    void btnGetClick();
    void btnImportClick();
    void btnCancelClick();

    QLabel* cxLabel1;
    QLabel* cxLabel2;
    QLabel* cxLabel3;
    QPushButton* btnGet;
    QPushButton* btnImport;
    QPushButton* btnCancel;
};

// The file filter of the import dialogs.
extern const QString ExcelFilter;

// An open-file dialog: the chosen path, or "" when cancelled. The filter is
// in Qt's form ("Opis (*.a *.b);;Inny (*.c)").
QString AskOpenFileName(const QString& initialDir, const QString& defaultExt, const QString& fileName,
                        const QString& filter);

// A save-file dialog proposing fileName with the default extension: the
// chosen path with "*", "?" and ">" replaced by "-" and the default
// extension added when the name has none; "" when cancelled. A name changed
// that way is asked about again when it would replace a file.
QString AskSaveFileName(const QString& initialDir, const QString& defaultExt, const QString& fileName,
                        const QString& filter, const QString& caption = QStringLiteral("Zapisz jako"));

// The body of an SQL text literal: every "'" doubled.
QString QuoteSqlText(const QString& text);

// The next value of the generator G_<table>_ID. The table name must be a
// plain identifier; the database error of the statement reaches the caller
// as Db::Error.
int NextGeneratorValue(const QString& table);

// Opens a workbook (.xls or .xlsx) for an import. When it cannot be opened
// the user is warned with the path and the reader's message, and the result
// is null.
std::unique_ptr<Excel::WorkbookReader> OpenExcelConnection(const QString& fileName);
