/*
 * Asks for a title and refuses text that the line format of the list cannot hold. The two problem
 * functions return either a message or an empty string, so they need no dialog to be used.
 * AskTitle fills the dialog for a folder or a document, runs it and returns Title, which the OK
 * handler sets only after the text has passed the check.
 */
#include "ufrMDTytul.h"
#include "Uapphelper.h"
#include "ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// What would break the list's line "title###path@@@state": a marker anywhere,
// or a '#' or '@' at the end that would join the marker behind it.
bool BreaksListLine(const QString& text)
{
    // With the title "a#" the line would begin "a####", and a split at the first "###" would move
    // the extra '#' to the front of the path.
    return text.contains(QStringLiteral("###")) || text.contains(QStringLiteral("@@@")) ||
           text.endsWith(QLatin1Char('#')) || text.endsWith(QLatin1Char('@'));
}

bool HasLineBreaks(const QString& text)
{
    // Tabs count the levels of the list and CR LF ends a line, so either inside a text would be
    // taken for structure.
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\t'));
}

} // namespace

QString MyDocTitleProblem(const QString& title)
{
    if (BreaksListLine(title))
        return QStringLiteral("Tytuł nie może zawierać znaków „###” ani „@@@” ani kończyć się znakiem „#” lub „@”.");
    if (HasLineBreaks(title))
        return QStringLiteral("Tytuł nie może zawierać znaków tabulacji ani końca wiersza.");
    return QString();
}

QString MyDocPathProblem(const QString& path)
{
    if (BreaksListLine(path) || HasLineBreaks(path))
        return QStringLiteral("Ścieżka dokumentu nie może zawierać znaków „###” ani „@@@”, znaków tabulacji "
                              "ani końca wiersza, ani kończyć się znakiem „#” lub „@”:\n%1")
            .arg(QDir::toNativeSeparators(path));
    return QString();
}

TfrMDTytul::TfrMDTytul(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frMDTytul"));
    setWindowTitle(QStringLiteral("Tytuł"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(408, 132);
    auto* layout = new QVBoxLayout(this);
    laTytul = new QLabel(this);
    laTytul->setObjectName(QStringLiteral("laTytul"));
    edTytul = new QLineEdit(this);
    edTytul->setObjectName(QStringLiteral("edTytul"));
    laSciezka = new QLabel(this);
    laSciezka->setObjectName(QStringLiteral("laSciezka"));
    laSciezka->setVisible(false);
    layout->addWidget(laTytul);
    layout->addWidget(edTytul);
    layout->addWidget(laSciezka);
    layout->addStretch();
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
    connect(cxButton1, &QPushButton::clicked, this, &TfrMDTytul::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TfrMDTytul::cxButton2Click);
}

QString TfrMDTytul::AskTitle(bool folder, const QString& source)
{
    if (folder) {
        laTytul->setText(QStringLiteral(" Nazwa folderu: "));
        edTytul->clear();
        laSciezka->setVisible(false);
    } else {
        laTytul->setText(QStringLiteral(" Tytuł dokumentu: "));
        laSciezka->setText(QDir::toNativeSeparators(source));
        laSciezka->setVisible(true);
        // Suggests the name with its extension: "docs/plan.pdf" gives "plan.pdf".
        edTytul->setText(QFileInfo(source).fileName());
    }
    // Esc rejects a QDialog without passing through cxButton2Click, so an earlier answer is
    // cleared here, before the dialog runs.
    Title.clear();
    if (ui().exec(*this) != QDialog::Accepted)
        return QString();
    return Title;
}

void TfrMDTytul::cxButton1Click()
{
    // Trimming comes before the check, so "a# " is tested as "a#" and refused, and tabs or line
    // breaks at the ends are dropped without a warning.
    const QString title = edTytul->text().trimmed();
    const QString problem = MyDocTitleProblem(title);
    if (!problem.isEmpty()) {
        AppHelper::ShowWarning(problem);
        // The dialog stays open with the typed text, so the user can correct it.
        return;
    }
    Title = title;
    // A title of spaces trims to "", which passes the check; it ends as a rejection, and the
    // caller gets the same "" as after a cancel.
    done(Title.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
}

void TfrMDTytul::cxButton2Click()
{
    Title.clear();
    done(QDialog::Rejected);
}
