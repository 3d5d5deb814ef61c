#include "QtUi.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

QMessageBox::Icon toQt(Ui::Icon icon)
{
    switch (icon) {
    case Ui::Information: return QMessageBox::Information;
    case Ui::Warning: return QMessageBox::Warning;
    case Ui::Question: return QMessageBox::Question;
    case Ui::Critical: return QMessageBox::Critical;
    case Ui::NoIcon: break;
    }
    return QMessageBox::NoIcon;
}

int yesNo(const QString& caption, const QString& text, Ui::Icon icon, int defaultAnswer)
{
    QMessageBox box(toQt(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
    box.setDefaultButton(defaultAnswer == Ui::No ? no : yes);
    // The box has no way out but its two buttons: Escape and the close
    // button answer "Nie".
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Ui::Yes : Ui::No;
}

} // namespace

void QtUi::message(const QString& caption, const QString& text, Icon icon)
{
    QMessageBox box(toQt(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

int QtUi::askYesNo(const QString& caption, const QString& text, Icon icon)
{
    return yesNo(caption, text, icon, Yes);
}

int QtUi::askYesNoDefaultNo(const QString& caption, const QString& text, Icon icon)
{
    return yesNo(caption, text, icon, No);
}

int QtUi::askYesNoCancel(const QString& caption, const QString& text, Icon icon)
{
    QMessageBox box(toQt(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Escape and the close button change nothing.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return Yes;
    return box.clickedButton() == no ? No : Cancel;
}

int QtUi::exec(QDialog& dialog)
{
    return dialog.exec();
}

bool QtUi::shellOpen(const QString& target)
{
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath())
                                               : QUrl::fromUserInput(target);
    return QDesktopServices::openUrl(url);
}

QString QtUi::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}

QString QtUi::saveFileName(const QString& caption, const QString& path, const QString& filter,
                          const QString& defaultSuffix)
{
    // Qt's own dialog, not the desktop's: it appends the default suffix before
    // it asks whether to overwrite, so the question names the real file.
    QFileDialog dialog(QApplication::activeWindow(), caption, QFileInfo(path).absolutePath(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(QFileInfo(path).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
