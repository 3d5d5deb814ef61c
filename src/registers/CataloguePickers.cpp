/*
 * Lets the user choose a row in a catalogue's list window and turns it into text, either appended
 * to a memo or returned to the document window. A pick has two steps: the list yields a row id,
 * then Helper::FieldById reads the wanted column of that row. An id below 1 means nothing was
 * chosen, and an empty string carries the same meaning to the functions that work with text. Goal
 * templates need one step more, since the proceeding's row is read first to learn which unit type
 * and subtype to list.
 */
#include "CataloguePickers.h"
#include "ufmCelLst.h"
#include "ufmCszLst.h"
#include "ufmRztLst.h"

#include "ListTemplates.h"
#include "SysFormHtmlDoc.h"
#include "ufrMain.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCursor>

CataloguePick CataloguePick::ExtendedRisk()
{
    return {QStringLiteral("WYBIERZ PRZYKŁADOWE RYZYKO"), QStringLiteral("RYZYKO_SEL"), QStringLiteral("RYZYKO")};
}

CataloguePick CataloguePick::ControlMechanisms()
{
    // Shares its restriction key and column with RemedialMechanisms; the two differ in the title
    // alone, so both offer the same templates.
    return {QStringLiteral("WYBIERZ PRZYKŁADOWE MECHANIZMY KONTROLNE"), QStringLiteral("MECHANIZMY_SEL"),
            QStringLiteral("MECHANIZMY")};
}

CataloguePick CataloguePick::RemedialMechanisms()
{
    return {QStringLiteral("WYBIERZ PRZYKŁADOWE MECHANIZMY ZARADCZE"), QStringLiteral("MECHANIZMY_SEL"),
            QStringLiteral("MECHANIZMY")};
}

CataloguePick CataloguePick::ExtendedGoal()
{
    // The empty restriction key makes GoalTemplateParams leave the "T" entry out, so this list is
    // not narrowed by a key.
    return {QStringLiteral("WYBIERZ PRZYKŁADOWE CELE"), QString(), QStringLiteral("CEL")};
}

namespace {

// A picker whose list cannot be read says why and counts as cancelled.
template <class T>
int pick(const MVar& params, QWidget* owner)
{
    try {
        return PickFromList<T>(params, owner);
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return 0;
    }
}

QString text(const QVariant& value)
{
    // A null cell becomes an empty string, which AppendLine skips and the callers report as
    // nothing added.
    return value.isNull() ? QString() : Var::ToText(value);
}

int OpenProceedingId()
{
    // Without a main window the id is 0; PickGoalTemplate then gives up before showing a list
    // unless a row has that id.
    return frMain ? frMain->CurrentProceedingId : 0;
}

QWidget* mainWindowOr(QWidget* owner)
{
    return frMain ? static_cast<QWidget*>(frMain) : owner;
}

// A column of the chosen sample risk as the user's text: the kind of unit a
// risk is meant for ("[Oświata] ...") is shown in the list only.
QString sampleRiskText(int id, const QString& column)
{
    // Anchored at the start, so "[Oświata] Brak planu [2]" becomes "Brak planu [2]": the leading
    // bracket and the spaces after it go, later brackets stay.
    static const QRegularExpression unitKind(QStringLiteral("^\\[[^\\]]*\\]\\s*"));
    return text(Helper::FieldById(QStringLiteral("RYZYKA_PRZYKLADOWE"), QStringLiteral("ID"), id, column))
        .remove(unitKind);
}

} // namespace

namespace CataloguePickers {

MVar GoalTemplateParams(int unitType, int unitSubtype, const CataloguePick& pick)
{
    // For type 3 and subtype 5 the condition lists rows with 3 and 5 or with 3 and 0. With subtype
    // 0 both halves are the same, so templates bound to one particular subtype are not offered.
    MVar params{{QStringLiteral("VER"), 1},
                {QStringLiteral("TITLE#"), pick.title},
                {QStringLiteral("DBCOND#1"), QStringLiteral(" ((FK_RJD_CSZ = %1 AND FK_PRJD_CSZ = %2) OR "
                                                            "(FK_RJD_CSZ = %1 AND FK_PRJD_CSZ = 0)) ")
                                                 .arg(unitType)
                                                 .arg(unitSubtype)}};
    if (!pick.restrictionKey.isEmpty())
        params[pick.restrictionKey] = QStringLiteral("T");
    return params;
}

void AppendLine(QPlainTextEdit* memo, const QString& text)
{
    // Returning here also avoids a stray line break when there is nothing to add.
    if (!memo || text.isEmpty())
        return;
    // The break goes in front only when the memo does not already end with one: "A" plus "B" and
    // "A\n" plus "B" both give "A\nB", while an empty memo gets just "B".
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString current = memo->toPlainText();
    if (!current.isEmpty() && !current.endsWith(u'\n'))
        line.prepend(u'\n');
    // Through the cursor, so that the user can undo the pick.
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(line);
}

int PickGoalTemplate(int proceedingId, const CataloguePick& pick, QWidget* owner)
{
    MVar proceeding;
    // A proceeding that is not found ends like a cancelled pick, without opening the list.
    if (Helper::SelRec(proceeding, QStringLiteral(" select * from postepowania where id = ") +
                                       QString::number(proceedingId)) < 1)
        return 0;
    // A proceeding without a subtype gets the templates of all subtypes.
    const int type = Var::ToInt(Helper::MapGet(proceeding, QStringLiteral("FK_RJD_PST")));
    const int subtype = Var::ToInt(Helper::MapGet(proceeding, QStringLiteral("FK_PRJD_PST")));
    // The leading :: is needed because the parameter named pick hides the function template.
    return ::pick<TfmCszLst>(GoalTemplateParams(type, subtype, pick), owner);
}

QString PickGoalTemplateText(int proceedingId, const CataloguePick& pick, QWidget* owner)
{
    const int id = PickGoalTemplate(proceedingId, pick, owner);
    if (id < 1)
        return QString();
    return text(Helper::FieldById(QStringLiteral("CELE_SZABLONY"), QStringLiteral("ID"), id, pick.column));
}

} // namespace CataloguePickers

bool PickCatalogueInto(QPlainTextEdit* memo, int proceedingId, const CataloguePick& pick, QWidget* owner)
{
    const QString picked = CataloguePickers::PickGoalTemplateText(proceedingId, pick, owner);
    CataloguePickers::AppendLine(memo, picked);
    return !picked.isEmpty();
}

bool PickCatalogueInto(QPlainTextEdit* memo, const CataloguePick& pick, QWidget* owner)
{
    return PickCatalogueInto(memo, OpenProceedingId(), pick, owner);
}

bool PickExampleRiskInto(QPlainTextEdit* memo, QWidget* owner)
{
    const int id = pick<TfmRztLst>(MVar(), owner);
    if (id < 1)
        return false;
    bool added = false;
    // The risk comes first, then its factor. Each column is appended separately, so an empty
    // CZYNNIK leaves no blank line and the result is still true if RYZYKO held text.
    for (const char* column : {"RYZYKO", "CZYNNIK"}) {
        const QString line = sampleRiskText(id, QString::fromLatin1(column));
        CataloguePickers::AppendLine(memo, line);
        added = added || !line.isEmpty();
    }
    return added;
}

bool PickProceedingGoalInto(QPlainTextEdit* memo, int proceedingId, QWidget* owner)
{
    // The placeholder :ID_PST in the condition and the name after DBPAR# must stay the same, as
    // the proceeding's id is passed under that name.
    const int id = pick<TfmCelLst>({{QStringLiteral("DBCOND#WARUNEK_KWS"), QStringLiteral(" FK_PST_CEL = :ID_PST")},
                                    {QStringLiteral("DBPAR#ID_PST"), proceedingId}},
                                   owner);
    if (id < 1)
        return false;
    const QString line = text(Helper::FieldById(QStringLiteral("CELE"), QStringLiteral("ID"), id, QStringLiteral("CEL")));
    CataloguePickers::AppendLine(memo, line);
    return !line.isEmpty();
}

QString PickExampleRisk(QWidget* owner)
{
    const int id = pick<TfmRztLst>(MVar(), mainWindowOr(owner));
    if (id < 1)
        return QString();
    return sampleRiskText(id, QStringLiteral("RYZYKO"));
}

QString PickExampleGoalRisk(QWidget* owner)
{
    // Takes the RYZYKO column of a goal template, whereas PickExampleRisk reads the sample risks
    // table; no unit prefix is removed here.
    return CataloguePickers::PickGoalTemplateText(OpenProceedingId(), CataloguePick::ExtendedRisk(),
                                                  mainWindowOr(owner));
}

void InstallCataloguePickers()
{
    // Both handlers ignore the string argument and return the text, leaving its placement to the
    // document window.
    TSysFormHtmlDoc::SetCataloguePicker(QStringLiteral("RYZYKAPRZYKLADOWE"),
                                        [](QWidget* owner, const QString&) { return PickExampleRisk(owner); });
    TSysFormHtmlDoc::SetCataloguePicker(QStringLiteral("RYZYKAEXT"),
                                        [](QWidget* owner, const QString&) { return PickExampleGoalRisk(owner); });
}
