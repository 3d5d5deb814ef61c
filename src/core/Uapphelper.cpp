/*
 * Puts the program's short dialogs before the user through ui() and answers two checklist
 * questions from the database. Warnings and questions go out under Product::Title, plain messages
 * and exceptions under Product::Name. The question methods narrow whatever the box returns to
 * their few documented answers, so callers need no case for other values. The two lookups join
 * integers into their SQL and run it through Helper::SelRec, which in turn reports its errors
 * through ShowMessage here.
 */
#include "Uapphelper.h"
#include "ProductInfo.h"
#include "uHelper.h"
#include "ufrDebugWindow.h"

#include "ui/Ui.h"

#include <QDir>
#include <QFileInfo>

void AppHelper::ShowWarning(const QString& text)
{
    ui().message(Product::Title, text, Ui::Warning);
}

void AppHelper::ShowAlert(const QString& text)
{
    ui().message(Product::Title, text, Ui::Warning);
}

// Anything but Ui::Yes counts as No, so the caller goes ahead only on an explicit Yes.
int AppHelper::AskYesNo(const QString& text)
{
    return ui().askYesNo(Product::Title, text, Ui::Question) == Ui::Yes ? Ui::Yes : Ui::No;
}

int AppHelper::AskYesNoDefaultNo(const QString& text)
{
    return ui().askYesNoDefaultNo(Product::Title, text, Ui::Question) == Ui::Yes ? Ui::Yes : Ui::No;
}

int AppHelper::AskYesNoCancel(const QString& text)
{
    const int answer = ui().askYesNoCancel(Product::Title, text, Ui::Question);
    return answer == Ui::Yes || answer == Ui::No ? answer : Ui::Cancel;
}

bool AppHelper::OpenFile(const QString& path)
{
    if (ui().shellOpen(path))
        return true;
    ShowWarning(QStringLiteral("Nie udało się otworzyć pliku:\n%1\n\nSprawdź, czy w systemie jest zainstalowany "
                               "program do otwierania plików tego rodzaju.")
                    .arg(QDir::toNativeSeparators(path)));
    return false;
}

void AppHelper::ShowMessage(const QString& text)
{
    ui().message(Product::Name, text, Ui::NoIcon);
}

void AppHelper::ShowException(const QString& text)
{
    ui().message(Product::Name, text, Ui::Critical);
}

bool AppHelper::IsDebugMode()
{
    // Looked up afresh on each call, so the file can be added or removed while the program runs.
    return QFileInfo::exists(QStringLiteral("debug.txt"));
}

void AppHelper::ShowDebugText(const QString& text)
{
    TfrDebugWindow window;
    window.SetText(text);
    ui().exec(window);
}

bool AppHelper::HasChecklistResults(int proceedingId, int standardId)
{
    MVar row;
    const int n = Helper::SelRec(
        row, QStringLiteral(" SELECT * FROM LK_WYNIKI LKWN  JOIN WERYFIKACJA_OKRESOWA_POZYCJE WOP ON LKWN.FK_WOP_LKWN = WOP.ID "
                            " JOIN WERYFIKACJA_OKRESOWA WOK ON WOK.ID = WOP.FK_WOK_WOP  WHERE WOP.FK_SKN_WOP = ") +
                 QString::number(standardId) + QStringLiteral(" AND WOK.FK_PST_WOK = ") + QString::number(proceedingId));
    // A failed query (-1) counts as "results exist": the caller then refuses,
    // which is the safe side when the database could not say.
    return n != 0;
}

// Works in two steps: the proceeding gives its unit type FK_RJD_PST, then the first
// LISTY_KONTROLNE row with that type and the given standard supplies the ID. When no such row
// exists, the map stays empty, MapGetChecked reports the missing key and the result is 0.
int AppHelper::GetChecklistId(int proceedingId, int standardId)
{
    MVar row;
    Helper::SelRec(row, QStringLiteral(" select * from POSTEPOWANIA where id = ") + QString::number(proceedingId));
    const QVariant unitType = Helper::MapGetChecked(row, QStringLiteral("FK_RJD_PST"));
    // Without a unit type there is no checklist to look up; the message has
    // been shown, and 0 tells the caller that nothing was found.
    if (Var::IsNull(unitType))
        return 0;
    MVar list;
    Helper::SelRec(list, QStringLiteral(" select first 1 * from listy_kontrolne where fk_rjd_lkn = ") +
                             QString::number(Var::ToInt(unitType)) + QStringLiteral(" and fk_skn_lkn = ") +
                             QString::number(standardId));
    const QVariant id = Helper::MapGetChecked(list, QStringLiteral("ID"));
    return Var::IsNull(id) ? 0 : Var::ToInt(id);
}
