/*
 * Runs the command that copies data into the open proceeding from another one: it lets the user
 * pick the source, asks which parts to take, starts the copy and reports the outcome.
 * copyFromAnotherProceeding gathers the answers in one Parts value and hands it to Run; the same
 * Parts and the Result then go to Summary. SettingsQuestion with two ids reads both proceedings
 * and changes neither, so it has to be called before the copy, while the target still holds its
 * old settings. The tree and the list are refreshed before the summary is shown.
 */
#include "ProceedingCopy.h"

#include "EmployeeNumbers.h"
#include "ProceedingLocks.h"
#include "ListTemplates.h"
#include "Uapphelper.h"
#include "uHelper.h"
#include "ufmPrcLst.h"
#include "ufmPstEdc.h"
#include "ufmPstLst.h"
#include "ufrMain.h"
#include "db/DbError.h"
#include "ui/Ui.h"
#include "ui/WaitNotice.h"

#include <QPointer>

namespace ProceedingCopy {

QString SettingsQuestion()
{
    return QStringLiteral("Czy skopiować dane o typie jednostki i ustawieniach postępowania?");
}

namespace {

// 1 is the product and each other value the sum, the same split that SettingsQuestion makes before
// it compares the two proceedings.
QString methodName(int method)
{
    return method == 1 ? QStringLiteral("iloczyn prawdopodobieństwa i skutku")
                       : QStringLiteral("suma prawdopodobieństwa i skutku");
}

} // namespace

// Compares the settings of both proceedings and lists the side effects worth a warning. With
// nothing to warn of it returns exactly the plain question: the caller compares the two texts to
// decide which button is the default, so the plain text must come back unaltered.
QString SettingsQuestion(int source, int target)
{
    MVar src, own;
    const QString settings =
        QStringLiteral("SELECT WERSJA, METODA_SZACOWANIA, ADMINISTRACJA FROM POSTEPOWANIA WHERE ID = ");
    // When either row cannot be found there is nothing to compare, and the plain question is
    // asked.
    if (Helper::SelRec(src, settings + QString::number(source)) < 1 ||
        Helper::SelRec(own, settings + QString::number(target)) < 1)
        return SettingsQuestion();
    const auto value = [](const MVar& row, const char* field) {
        return Var::ToInt(Helper::MapGet(row, QString::fromLatin1(field)));
    };
    QStringList changes;
    // A government unit whose goals lock its administration keeps its full plan.
    bool versionTaken = true;
    // versionTaken turns false only when the administration is locked and the target's own value
    // is not 1. If the locks cannot be read it stays true, so a database error leads to one
    // warning too many rather than one too few.
    try {
        versionTaken = !ProceedingLocks::Of(target).administration || value(own, "ADMINISTRACJA") == 1;
    } catch (const Db::Error&) {
    }
    // Only a real switch counts: the source has 1 and the target something else. Even then nothing
    // is said unless at least one goal would disappear from view.
    if (versionTaken && value(src, "WERSJA") == 1 && value(own, "WERSJA") != 1) {
        if (const int hidden = TfmPstEdc::GoalsHiddenBySimplifiedPlan(target); hidden > 0)
            changes << QStringLiteral("plan działalności przejdzie na wersję uproszczoną, więc celów części B i C tego "
                                      "postępowania (liczba celów: %1) nie będzie widać na stronie planu ani na jego "
                                      "wydruku; nie zostaną usunięte")
                           .arg(hidden);
    }
    // Both sides are reduced to 1 or 0 before the comparison, so a stored 2 and a stored 0 are the
    // same method, the sum, and cause no warning.
    const int method = value(src, "METODA_SZACOWANIA") == 1 ? 1 : 0;
    if (method != (value(own, "METODA_SZACOWANIA") == 1 ? 1 : 0)) {
        MVar risks;
        // Assessments belong to a proceeding through their questionnaire, hence the join. With
        // none in the target no level would change, and the new method is not mentioned.
        Helper::SelRec(risks, QStringLiteral("SELECT COUNT(*) AS N FROM OCENY_RYZYKA O JOIN KWESTIONARIUSZE K "
                                             "ON K.ID = O.FK_KWS_ORZ WHERE K.FK_PST_KWS = ") +
                                  QString::number(target));
        if (const int n = Var::ToInt(Helper::MapGet(risks, QStringLiteral("N"))); n > 0)
            changes << QStringLiteral("sposób szacowania ryzyka zmieni się na %1, więc poziomy ryzyk już ocenionych w "
                                      "tym postępowaniu (liczba ocen: %2) zostaną przeliczone tym sposobem")
                           .arg(methodName(method))
                           .arg(n);
    }
    if (changes.isEmpty())
        return SettingsQuestion();
    // The first dash stands in the opening text and the join supplies the others, so two changes
    // read "– a;\n– b." and the plain question follows after an empty line.
    return QStringLiteral("Skopiowanie ustawień postępowania źródłowego zmieni także to postępowanie:\n– ") +
           changes.join(QStringLiteral(";\n– ")) + QStringLiteral(".\n\n") + SettingsQuestion();
}

QString GoalsQuestion()
{
    return QStringLiteral("Czy skopiować cele i mierniki?");
}

QString StructureQuestion()
{
    return QStringLiteral("Czy skopiować strukturę organizacyjną?");
}

QString RisksQuestion()
{
    return QStringLiteral("Czy skopiować czynniki ryzyka?");
}

// Sorts what happened to each part into three lists, copied, skipped and notes, and prints only
// those that have entries. Copied items are worded in the accusative and skipped ones in the
// genitive, since each continues its own Polish heading; a new item has to follow the form of its
// list.
QString Summary(const Parts& parts, const Result& r)
{
    const QString done = QStringLiteral("Kopiowanie danych z innego postępowania zostało zakończone.");
    if (!parts.any())
        return done + QStringLiteral("\n\nNie wybrano żadnej części danych: nic nie zostało skopiowane.");
    QStringList copied, skipped, notes;
    const QString notChosen = QStringLiteral(" (nie wybrano tej części)");
    // The two flags change the wording independently. With both set the item reads "ustawienia
    // postępowania bez administracji, w tym sposób szacowania ryzyka (...)".
    if (parts.settings)
        // What the proceeding page locks stayed (said below).
        copied << (r.typeKept ? QStringLiteral("ustawienia postępowania") : QStringLiteral("typ jednostki i ustawienia postępowania")) +
                      (r.administrationKept ? QStringLiteral(" bez administracji") : QString()) +
                      QStringLiteral(", w tym sposób szacowania ryzyka (%1)").arg(methodName(r.targetMethod));
    else
        skipped << QStringLiteral("typu jednostki i ustawień postępowania, w tym sposobu szacowania ryzyka") + notChosen;
    if (parts.goals)
        copied << QStringLiteral("cele i mierniki (liczba celów: %1)").arg(r.goals);
    else
        skipped << QStringLiteral("celów i mierników") + notChosen;
    if (parts.structure)
        copied << QStringLiteral("strukturę organizacyjną (liczba pracowników: %1, liczba ich dokumentów: %2)")
                      .arg(r.employees)
                      .arg(r.files);
    else
        skipped << QStringLiteral("struktury organizacyjnej") + notChosen;
    if (parts.risks) {
        copied << QStringLiteral("czynniki ryzyka (liczba nowych kwestionariuszy: %1, liczba ocen ryzyka: %2)")
                      .arg(r.questionnaires)
                      .arg(r.assessments);
        // A scale may end in either list, so the caller passes its name in both grammatical forms.
        // NotAsked adds no line at all.
        const auto scale = [&](const ScaleCopy& sc, const QString& accusative, const QString& genitive) {
            switch (sc.state) {
            case ScaleCopy::Copied:
                copied << QStringLiteral("%1 (liczba poziomów: %2)").arg(accusative).arg(sc.levels);
                break;
            case ScaleCopy::TargetHasOwn:
                skipped << genitive + QStringLiteral(" (to postępowanie ma już własną skalę, pozostała bez zmian)");
                break;
            case ScaleCopy::SourceHasNone:
                skipped << genitive + QStringLiteral(" (postępowanie źródłowe jej nie ma)");
                break;
            case ScaleCopy::NotAsked:
                break;
            }
        };
        scale(r.likelihood, QStringLiteral("skalę prawdopodobieństwa"), QStringLiteral("skali prawdopodobieństwa"));
        scale(r.impact, QStringLiteral("skalę skutków"), QStringLiteral("skali skutków"));
        if (r.withoutPerson > 0)
            notes << QStringLiteral("Kwestionariusze na poziomie stanowiska pracy bez pracownika w tym postępowaniu: "
                                    "%1. Wybierz w nich stanowisko pracy/pracownika.")
                         .arg(r.withoutPerson);
        if (r.withoutCell > 0)
            notes << QStringLiteral("Kwestionariusze na poziomie komórki organizacyjnej, których komórki nie ma "
                                    "w strukturze tego postępowania: %1. Wybierz w nich komórkę organizacyjną.")
                         .arg(r.withoutCell);
        // The method decides the level: probability 3 and effect 4 give 12 as a product but 7 as a
        // sum, so copied risks can show another level than in the source.
        if (r.sourceMethod != r.targetMethod)
            notes << QStringLiteral("Sposób szacowania ryzyka tego postępowania (%1) różni się od sposobu postępowania "
                                    "źródłowego (%2): poziomy skopiowanych ryzyk są liczone sposobem tego postępowania "
                                    "i mogą się różnić od poziomów w postępowaniu źródłowym.")
                         .arg(methodName(r.targetMethod), methodName(r.sourceMethod));
    } else {
        skipped << QStringLiteral("czynników ryzyka ani skal prawdopodobieństwa i skutków") + notChosen;
    }
    if (r.typeKept)
        notes << QStringLiteral("Typ i podtyp jednostki tego postępowania pozostały bez zmian: postępowanie ma raporty "
                                "kontroli, których ankiety wybrano według typu jednostki (na stronie postępowania "
                                "tych pól także nie można już zmienić).");
    if (r.administrationKept)
        notes << QStringLiteral("Administracja tego postępowania pozostała bez zmian: postępowanie ma cele zapisane dla "
                                "swojej administracji (na stronie postępowania tego pola także nie można już zmienić).");
    if (!r.cellsRenamed.isEmpty()) {
        QStringList pairs;
        for (const auto& [from, to] : r.cellsRenamed)
            pairs << QStringLiteral("– %1 → %2").arg(from, to);
        notes << QStringLiteral("Komórki organizacyjne, które to postępowanie zapisało pod inną nazwą lub symbolem niż "
                                "postępowanie źródłowe, skopiowano pod nazwą tego postępowania, aby w jednym roku "
                                "każda komórka miała jedną nazwę i jedną numerację ryzyk:\n") +
                 pairs.join(u'\n');
    }
    if (!r.unfinished.isEmpty())
        notes << QStringLiteral("Nie udało się nadać ostatecznych nazw %1 dokumentom pracowników; program uzupełni je "
                                "przy następnym uruchomieniu.")
                     .arg(r.unfinished.size());

    // Two items become "– a;\n– b."; an empty list would leave a lone "– .", which is why each
    // call is guarded by isEmpty.
    const auto list = [](const QStringList& items) {
        return QStringLiteral("– ") + items.join(QStringLiteral(";\n– ")) + u'.';
    };
    QString text = done;
    if (!copied.isEmpty())
        text += QStringLiteral("\n\nSkopiowano:\n") + list(copied);
    if (!skipped.isEmpty())
        text += QStringLiteral("\n\nNie skopiowano:\n") + list(skipped);
    if (!notes.isEmpty())
        text += QStringLiteral("\n\n") + notes.join(u'\n');
    return text;
}

QString Notice()
{
    return QStringLiteral("Trwa kopiowanie danych z innego postępowania. Proszę czekać ...");
}

} // namespace ProceedingCopy

namespace {

void copyFromAnotherProceeding(QWidget* page)
{
    // The picker, the questions and the message boxes let events run, and the page may be closed
    // meanwhile. QPointer then turns null, which the check before Reload relies on.
    QPointer<TxfmBaseLst> list = qobject_cast<TxfmBaseLst*>(page);
    const int target = list ? Var::ToInt(list->GetParam(QStringLiteral("ID_PST"))) : 0;
    const int source = PickFromList<TfmPstLst>(MVar(), page);
    if (source <= 0)
        return;
    // Copying a proceeding onto itself is refused before the first question is asked.
    if (source == target) {
        AppHelper::ShowWarning(ProceedingCopy::OpenProceedingRefused());
        return;
    }
    // All answers first: the chosen parts then go in as one transaction,
    // with no question box open while it runs.
    ProceedingCopy::Parts parts;
    // Settings that change more than their fields ask with "Nie" first.
    const QString settings = ProceedingCopy::SettingsQuestion(source, target);
    // The box is chosen by comparing texts: the plain question gets the ordinary box, a longer one
    // the box with "Nie" as default. As with the other parts, only an explicit Yes selects the
    // part.
    parts.settings = (settings == ProceedingCopy::SettingsQuestion() ? AppHelper::AskYesNo(settings)
                                                                      : AppHelper::AskYesNoDefaultNo(settings)) == Ui::Yes;
    parts.goals = AppHelper::AskYesNo(ProceedingCopy::GoalsQuestion()) == Ui::Yes;
    parts.structure = AppHelper::AskYesNo(ProceedingCopy::StructureQuestion()) == Ui::Yes;
    parts.risks = AppHelper::AskYesNo(ProceedingCopy::RisksQuestion()) == Ui::Yes;

    EmployeeNumbers numbers;
    ProceedingCopy::Result result;
    {
        // The block limits the notice's lifetime to the copy, so it is gone before a warning or
        // the summary opens.
        WaitNotice notice(ProceedingCopy::Notice());
        result = ProceedingCopy::Run(source, target, parts, numbers);
    }
    // A failed copy is told at once, but the refresh below still runs, so the tree and the list
    // show what the database holds in either case.
    if (!result.ok)
        AppHelper::ShowWarning(result.message);
    if (frMain)
        frMain->RefreshTreeKeepSelection();
    if (list)
        list->Reload(0);
    // Told once the tree and the list show the result.
    if (result.ok)
        AppHelper::ShowMessage(ProceedingCopy::Summary(parts, result));
}

} // namespace

// Ties the handler to the structure page's copy action; the action hands it the page as its
// argument.
void RegisterProceedingCopy()
{
    RegisterStructureAction(TfmPrcLst::CopyAction, copyFromAnotherProceeding);
}
