/*
 * Runs the import dialog and holds the helpers around it: file choice, SQL text, generator values
 * and opening a workbook. The caller sets the mode flags before showing the dialog, since the
 * template is picked from them at the click. The template button copies a workbook and opens it
 * without closing the dialog; the import button stores the chosen path in FileName and accepts.
 * Reading the workbook is left to the caller, who can pass that path to OpenExcelConnection.
 */
#include "ufmImportExcel.h"
#include "ImportWorkbook.h"
#include "Uapphelper.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "text/FileWriter.h"
#include "uHelper.h"
#include "ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

// File dialogs match patterns case-sensitively here: workbooks saved on
// Windows are often named "DANE.XLS".
const QString ExcelFilter = QStringLiteral("Plik Excela (*.xls *.xlsx *.XLS *.XLSX *.Xls *.Xlsx)");

TFormImportExcel::TFormImportExcel(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormImportExcel"));
    setWindowTitle(QStringLiteral("Import danych z Excela"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(421, 210);

    QFont bold = font();
    bold.setBold(true);

    auto* layout = new QVBoxLayout(this);
    cxLabel1 = new QLabel(QStringLiteral("Pobierz wzorcowy plik Excela, wypełnij go, a następnie wykonaj import."), this);
    cxLabel1->setWordWrap(true);
    layout->addWidget(cxLabel1);
    btnGet = new QPushButton(QStringLiteral("Pobierz wzór"), this);
    btnGet->setObjectName(QStringLiteral("btnGet"));
    btnGet->setFont(bold);
    // Push buttons in a dialog are auto-default; switched off here, Enter does not fetch the
    // template.
    btnGet->setAutoDefault(false);
    auto* getRow = new QHBoxLayout;
    getRow->addStretch();
    getRow->addWidget(btnGet);
    layout->addLayout(getRow);
    cxLabel2 = new QLabel(QStringLiteral("Dane w pliku Excela identyfikowane są na podstawie nazw arkuszy i nazw kolumn."), this);
    cxLabel2->setWordWrap(true);
    layout->addWidget(cxLabel2);
    cxLabel3 = new QLabel(QStringLiteral("Możesz skorzystać z wzorca lub przygotować własny plik Excela."), this);
    cxLabel3->setWordWrap(true);
    layout->addWidget(cxLabel3);
    layout->addStretch();

    btnImport = new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Importuj"), this);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    btnImport->setFont(bold);
    btnCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Zamknij"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setFont(bold);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(btnImport);
    bottom->addStretch();
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);

    connect(btnGet, &QPushButton::clicked, this, &TFormImportExcel::btnGetClick);
    connect(btnImport, &QPushButton::clicked, this, &TFormImportExcel::btnImportClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFormImportExcel::btnCancelClick);
}

QString TFormImportExcel::TemplateDefaultName() const
{
    // Periodic wins when both flags are set, and neither flag means the third template.
    // TemplatePath tests in the same order, so the proposed name fits the file copied.
    if (PeriodicMode)
        return QStringLiteral("import_wer_okres");
    if (AnnualMode)
        return QStringLiteral("import_wer_roczna");
    return QStringLiteral("import_jedn_org");
}

QString TFormImportExcel::TemplatePath() const
{
    if (PeriodicMode)
        return QStringLiteral("import/imp_wo.xlsx");
    if (AnnualMode)
        return QStringLiteral("import/imp_wr.xlsx");
    return QStringLiteral("import/imp_jo.xlsx");
}

void TFormImportExcel::btnGetClick()
{
    const QString appDir = Helper::GetAppDir();
    const QString source = QDir(appDir).filePath(TemplatePath());
    // Checked before the save dialog, so that nobody picks a target for a template that is not
    // there.
    if (!QFileInfo::exists(source)) {
        AppHelper::ShowMessage(QStringLiteral("Brakuje pliku z wzorem danych do importu: ") + QDir::toNativeSeparators(source));
        return;
    }
    const QString target = AskSaveFileName(appDir, QStringLiteral("xlsx"), TemplateDefaultName(),
                                           QStringLiteral("Skoroszyt programu Excel (*.xlsx)"), QStringLiteral("Zapisz wzór"));
    if (target.isEmpty())
        return;
    // Choosing the template itself as target skips the copy, which would write the file onto
    // itself, and goes straight to opening it.
    if (QFileInfo(target).absoluteFilePath() != QFileInfo(source).absoluteFilePath()) {
        // Written beside the old file and moved over it: a failed copy keeps what was there.
        QString reason;
        if (!FileWriter::copy(source, target, &reason)) {
            // Opening an old or missing file as if the copy had worked would mislead.
            AppHelper::ShowWarning(QStringLiteral("Nie udało się zapisać wzoru w pliku %1.\n%2").arg(QDir::toNativeSeparators(target), reason));
            return;
        }
    }
    ui().shellOpen(target);
}

void TFormImportExcel::btnImportClick()
{
    // A cancelled choice leaves FileName empty and the dialog open for another try; an earlier
    // path is not kept.
    FileName = AskOpenFileName(Helper::GetAppDir(), QStringLiteral("xls"), QString(), ExcelFilter);
    if (!FileName.isEmpty())
        done(QDialog::Accepted);
}

void TFormImportExcel::btnCancelClick()
{
    done(QDialog::Rejected);
}

QString AskOpenFileName(const QString& initialDir, const QString& defaultExt, const QString& fileName,
                        const QString& filter)
{
    // Without a file name the dialog starts in the folder, otherwise on that file within it.
    const QString start = fileName.isEmpty() ? initialDir : QDir(initialDir).filePath(fileName);
    QString chosen = ui().openFileName(QStringLiteral("Otwórz"), start, filter);
    // A typed name without extension means the default one, when that file exists.
    if (!chosen.isEmpty() && !defaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty() &&
        !QFileInfo::exists(chosen) && QFileInfo::exists(chosen + QLatin1Char('.') + defaultExt))
        chosen += QLatin1Char('.') + defaultExt;
    // With "dane" typed and "dane.xls" alone on disk, the result is "dane.xls". When "dane" itself
    // exists, or neither does, the path goes back as typed.
    return chosen;
}

QString AskSaveFileName(const QString& initialDir, const QString& defaultExt, const QString& fileName,
                        const QString& filter, const QString& caption)
{
    // The proposed name carries its extension, so that the dialog's overwrite
    // question is about the file that will really be written.
    QString proposed = fileName;
    if (!defaultExt.isEmpty() && QFileInfo(proposed).suffix().isEmpty())
        proposed += QLatin1Char('.') + defaultExt;
    const QString typed = ui().saveFileName(caption, QDir(initialDir).filePath(proposed), filter, defaultExt);
    if (typed.isEmpty())
        return QString();
    // The typed path is kept unchanged beside this copy, because comparing the two later tells
    // whether the overwrite question has to be asked again.
    QString chosen = typed;
    chosen.replace(QLatin1Char('*'), QLatin1Char('-'));
    chosen.replace(QLatin1Char('?'), QLatin1Char('-'));
    chosen.replace(QLatin1Char('>'), QLatin1Char('-'));
    // A suffix is whatever follows the last dot: "plan" becomes "plan.xlsx", while "plan.v2"
    // counts as having one and stays.
    if (!defaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += QLatin1Char('.') + defaultExt;
    // The dialog asked about the name as typed, if at all.
    if (chosen != typed && QFileInfo::exists(chosen) &&
        AppHelper::AskYesNoDefaultNo(QStringLiteral("Plik %1 już istnieje.\nCzy chcesz go zastąpić?")
                                .arg(QDir::toNativeSeparators(chosen))) != Ui::Yes)
        return QString();
    // For "a?b" the dialog could ask about that name at most, yet "a-b.xlsx" is what gets written;
    // if it exists the user decides here, and any answer but yes returns "" like a cancel.
    return chosen;
}

QString QuoteSqlText(const QString& text)
{
    QString out = text;
    // "O'Neil" becomes "O''Neil"; the surrounding quotes are left to the caller.
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return out;
}

int NextGeneratorValue(const QString& table)
{
    // An identifier cannot be bound as a query parameter, so the name is joined into the statement
    // text and has to match this pattern first. An empty name or one starting with a digit throws
    // before any query runs.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!identifier.match(table).hasMatch())
        throw Db::Error(QStringLiteral("Niepoprawna nazwa tabeli: ") + table);
    // Table "ORG" reads from G_ORG_ID. RDB$DATABASE is Firebird's one-row system table, so the
    // generator advances once. Generators stand outside transactions: a rolled back insert does
    // not return its number, and gaps in the IDs are normal.
    auto q = Helper::NewQuery(QStringLiteral("SELECT NEXT VALUE FOR G_") + table +
                              QStringLiteral("_ID AS NEXT_ID FROM  RDB$DATABASE"));
    return Var::ToInt(q->value(QStringLiteral("NEXT_ID")));
}

std::unique_ptr<Excel::WorkbookReader> OpenExcelConnection(const QString& fileName)
{
    QString reason;
    auto reader = Excel::OpenForImport(fileName, &reason);
    if (!reader)
        AppHelper::ShowWarning(QStringLiteral("Uszkodzony plik danych: ") + fileName + QLatin1Char('\n') + reason);
    // Ownership passes to the caller, who must test for null; the user has already been warned by
    // then, so no second message is needed.
    return reader;
}
