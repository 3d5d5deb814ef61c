/*
 * Runs a modal dialog that edits the title of a folder or, for a document, its title and file
 * path. The constructor builds the folder form with the path row hidden; Execute fills it, reveals
 * that row for a document and blocks until the dialog closes. The result travels through Values,
 * which Execute presets and the OK handler replaces once the input passes its checks.
 */
#include "ufrWlasciwosci.h"
#include "Uapphelper.h"
#include "ufrMDTytul.h"
#include "ui/Ui.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrWlasciwosci::TfrWlasciwosci(QWidget* owner) : QDialog(owner), Values{QString(), QString()}
{
    setObjectName(QStringLiteral("frWlasciwosci"));
    setWindowTitle(QStringLiteral("Właściwości folderu"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(447, 159);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    laTytul = new QLabel(QStringLiteral(" Tytuł folderu: "), this);
    laTytul->setObjectName(QStringLiteral("laTytul"));
    edTytul = new QLineEdit(this);
    edTytul->setObjectName(QStringLiteral("edTytul"));
    laSciezka = new QLabel(QStringLiteral("Ścieżka "), this);
    laSciezka->setObjectName(QStringLiteral("laSciezka"));
    edSciezka = new QLineEdit(this);
    edSciezka->setObjectName(QStringLiteral("edSciezka"));
    edSciezka->setReadOnly(true);
    sbUstawSciezke = new QToolButton(this);
    sbUstawSciezke->setObjectName(QStringLiteral("sbUstawSciezke"));
    sbUstawSciezke->setText(QStringLiteral("..."));
    grid->addWidget(laTytul, 0, 0);
    grid->addWidget(edTytul, 0, 1, 1, 2);
    grid->addWidget(laSciezka, 1, 0);
    grid->addWidget(edSciezka, 1, 1);
    grid->addWidget(sbUstawSciezke, 1, 2);
    layout->addLayout(grid);
    layout->addStretch();
    laSciezka->hide();
    edSciezka->hide();
    sbUstawSciezke->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cxButton1 = new QPushButton(QStringLiteral("OK"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setDefault(true);
    cxButton2 = new QPushButton(QStringLiteral("Anuluj"), this);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    buttons->addWidget(cxButton1);
    buttons->addWidget(cxButton2);
    layout->addLayout(buttons);

    connect(sbUstawSciezke, &QToolButton::clicked, this, &TfrWlasciwosci::sbUstawSciezkeClick);
    connect(cxButton1, &QPushButton::clicked, this, &TfrWlasciwosci::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

QStringList TfrWlasciwosci::Execute(bool isDocument, const QString& title, const QString& path)
{
    edTytul->setText(title);
    // The constructor's form is the folder one, and nothing here hides the path row again, so an
    // instance that has shown a document keeps the document form.
    if (isDocument) {
        laSciezka->show();
        edSciezka->show();
        edSciezka->setText(path);
        sbUstawSciezke->show();
        laTytul->setText(QStringLiteral(" Tytuł dokumentu: "));
        setWindowTitle(QStringLiteral("Właściwości dokumentu"));
    }
    // Preset before the dialog runs: Cancel and Esc leave it alone, so the caller gets its own
    // arguments back without the dialog's result code being looked at.
    Values = QStringList{title, path};
    ui().exec(*this);
    return Values;
}

void TfrWlasciwosci::sbUstawSciezkeClick()
{
    const QString file = ui().openFileName(QStringLiteral("Wskaż dokument do dodania"), QDir::homePath(),
                                           QStringLiteral("Wszystkie pliki (*)"));
    if (file.isEmpty())
        AppHelper::ShowMessage(QStringLiteral("Nie wybrano dokumentu."));
    else
        edSciezka->setText(file);
}

void TfrWlasciwosci::cxButton1Click()
{
    const QString title = edTytul->text().trimmed();
    QString problem = MyDocTitleProblem(title);
    // The path row is visible only in the document form, so a folder is judged by its title alone.
    // The title's problem comes first, and one warning is shown at a time.
    if (problem.isEmpty() && edSciezka->isVisible())
        problem = MyDocPathProblem(edSciezka->text());
    if (!problem.isEmpty()) {
        AppHelper::ShowWarning(problem);
        // Leaving without done() keeps the dialog open with the typed text, so the user can
        // correct it.
        return;
    }
    // The title is stored trimmed, as it was checked.
    Values = QStringList{title, edSciezka->text()};
    done(QDialog::Accepted);
}
