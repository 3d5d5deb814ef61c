/*
 * Builds one list out of six SELECTs and sends the current row to the edit window of its kind. The
 * constructor installs the statement and the visible columns; OBJTYPE and PST_ID get no column,
 * but they steer the editing. A double-click reads the row's kind and ID, EditRecord picks the
 * window, and after a save the list is read again and LocateEntry returns to the row. An ID alone
 * does not identify a row, since the rows come from several tables, so kind and ID travel
 * together. ShowSchedule puts the grid in a modal dialog.
 */
#include "CZYMGridTerminarz.h"
#include "CZYMFormPlan.h"
#include "EditTemplates.h"
#include "ListTemplates.h"
#include "PageRegistry.h"
#include "grid/GridView.h"
#include "ui/Ui.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The schedule window's size.
constexpr int kWidth = 620;
constexpr int kHeight = 400;

} // namespace

// The branches must give the same nine columns in the same order, because UNION matches them by
// position and takes the names from the first SELECT: TERMIN_WYKONANIA, TERMIN_REALIZACJI and
// MECH_TERM_CL are all read as TERMIN. A NULL done flag shows as 'Nie', as NULL = 1 is not true. A
// new kind also needs a case in EditRecord, or a double-click on its rows does nothing.
QString CZYMGridTerminarz::ScheduleSql()
{
    // Each piece of a row's text is made empty when NULL: in SQL one NULL
    // would otherwise blank the whole concatenation.
    return QStringLiteral(
        // checklist answers
        "SELECT LKP_WYNIKI.ID, POSTEPOWANIA.NAZWA_POSTEPOWANIA, POSTEPOWANIA.ROK, "
        "'Lista kontrolna ' || COALESCE(CAST(LK_WYNIKI.NUMER AS VARCHAR(20)), '') || ', Raport ' || "
        "COALESCE(CAST(WERYFIKACJA_OKRESOWA.NUMER AS VARCHAR(20)), '') AS info, "
        "COALESCE(LKP_WYNIKI.NUMER || ' ', '') || COALESCE(LKP_WYNIKI.PYTANIE, '') AS objdesc, "
        "LKP_WYNIKI.TERMIN, IIF(LKP_WYNIKI.ZROBIONE = 1,'Tak','Nie') AS ZROBIONE_TXT, 'LKP' AS objtype, "
        "POSTEPOWANIA.ID AS PST_ID "
        "FROM LKP_WYNIKI "
        "INNER JOIN LK_WYNIKI ON (LKP_WYNIKI.FK_LKWN_LKPW=LK_WYNIKI.ID) "
        "INNER JOIN WERYFIKACJA_OKRESOWA_POZYCJE ON (LK_WYNIKI.FK_WOP_LKWN=WERYFIKACJA_OKRESOWA_POZYCJE.ID) "
        "INNER JOIN WERYFIKACJA_OKRESOWA ON (WERYFIKACJA_OKRESOWA_POZYCJE.FK_WOK_WOP=WERYFIKACJA_OKRESOWA.ID) "
        "INNER JOIN POSTEPOWANIA ON (WERYFIKACJA_OKRESOWA.FK_PST_WOK=POSTEPOWANIA.ID) "
        "WHERE LKP_WYNIKI.TERMIN IS NOT NULL UNION "
        // answers of annual-verification checklists, which take a deadline
        // in the same window
        "SELECT LKP_WYNIKI.ID, POSTEPOWANIA.NAZWA_POSTEPOWANIA, POSTEPOWANIA.ROK, "
        "'Lista kontrolna ' || COALESCE(CAST(LK_WYNIKI.NUMER AS VARCHAR(20)), '') || ', Weryfikacja roczna' AS info, "
        "COALESCE(LKP_WYNIKI.NUMER || ' ', '') || COALESCE(LKP_WYNIKI.PYTANIE, '') AS objdesc, "
        "LKP_WYNIKI.TERMIN, IIF(LKP_WYNIKI.ZROBIONE = 1,'Tak','Nie') AS ZROBIONE_TXT, 'LKP' AS objtype, "
        "POSTEPOWANIA.ID AS PST_ID "
        "FROM LKP_WYNIKI "
        "INNER JOIN LK_WYNIKI ON (LKP_WYNIKI.FK_LKWN_LKPW=LK_WYNIKI.ID) "
        "INNER JOIN WERYFIKACJA_ROCZNA_POZYCJE ON (LK_WYNIKI.FK_WRP_LKWN=WERYFIKACJA_ROCZNA_POZYCJE.ID) "
        "INNER JOIN POSTEPOWANIA ON (WERYFIKACJA_ROCZNA_POZYCJE.FK_PST_WRP=POSTEPOWANIA.ID) "
        "WHERE LKP_WYNIKI.TERMIN IS NOT NULL UNION "
        // areas of the report on management control
        "SELECT OKN2PST.ID, POSTEPOWANIA.NAZWA_POSTEPOWANIA, POSTEPOWANIA.ROK, "
        "'Sprawozdanie z kontroli zarządczej: ' || COALESCE(OBSZARY_KONTROLI.NAZWA, '') AS info, "
        "OKN2PST.PLANOWANE_DZIALANIA AS objdesc, "
        "OKN2PST.TERMIN, IIF(OKN2PST.ZROBIONE = 1,'Tak','Nie') AS ZROBIONE_TXT, 'O2P' AS objtype, "
        "POSTEPOWANIA.ID AS PST_ID "
        "FROM OKN2PST "
        "INNER JOIN POSTEPOWANIA ON (OKN2PST.FK_PST_O2P=POSTEPOWANIA.ID) "
        "INNER JOIN OBSZARY_KONTROLI ON (OKN2PST.FK_OKN_O2P=OBSZARY_KONTROLI.ID) "
        "WHERE OKN2PST.TERMIN IS NOT NULL UNION "
        // risk assessments of every level
        "SELECT OCENY_RYZYKA.ID, POSTEPOWANIA.NAZWA_POSTEPOWANIA, POSTEPOWANIA.ROK, "
        "'Identyfikacja i analiza ryzyka - Kwestionariusz: ' || "
        "COALESCE(CAST(KWESTIONARIUSZE.NUMER AS VARCHAR(20)), '') AS info, "
        "OCENY_RYZYKA.OPIS AS objdesc, "
        "OCENY_RYZYKA.TERMIN_WYKONANIA, IIF(OCENY_RYZYKA.ZROBIONE = 1,'Tak','Nie') AS ZROBIONE_TXT, "
        "'OR' AS objtype, POSTEPOWANIA.ID AS PST_ID "
        "FROM OCENY_RYZYKA "
        "INNER JOIN KWESTIONARIUSZE ON (OCENY_RYZYKA.FK_KWS_ORZ=KWESTIONARIUSZE.ID) "
        "INNER JOIN POSTEPOWANIA ON (KWESTIONARIUSZE.FK_PST_KWS=POSTEPOWANIA.ID) "
        "WHERE OCENY_RYZYKA.TERMIN_WYKONANIA IS NOT NULL UNION "
        // goals with a completion date
        "SELECT CELE.ID, POSTEPOWANIA.NAZWA_POSTEPOWANIA, POSTEPOWANIA.ROK, "
        "'Właściciele celów/zadań: Priorytet: ' || "
        "COALESCE(CASE CELE.PRIORYTET WHEN 1 THEN 'A' WHEN 2 THEN 'B' WHEN 3 THEN 'C' END, '') || ', Lp ' || "
        "COALESCE(CAST(CELE.LP AS VARCHAR(20)), '') AS info, "
        "CELE.CEL AS objdesc, "
        "CELE.TERMIN_REALIZACJI, IIF(CELE.ZROBIONE = 1,'Tak','Nie') AS ZROBIONE_TXT, 'CEL' AS objtype, "
        "POSTEPOWANIA.ID AS PST_ID "
        "FROM CELE "
        "INNER JOIN POSTEPOWANIA ON (CELE.FK_PST_CEL=POSTEPOWANIA.ID) "
        "WHERE CELE.TERMIN_REALIZACJI IS NOT NULL UNION "
        // goals with a dated preventive mechanism
        "SELECT CELE.ID + 1000000, POSTEPOWANIA.NAZWA_POSTEPOWANIA, POSTEPOWANIA.ROK, "
        "'Rzeczowa realizacja celu/zadania: ' || COALESCE(CELE.NAJWAZNIEJSZE_ZADANIE, '') AS info, "
        "CELE.CEL AS objdesc, "
        "CELE.MECH_TERM_CL, IIF(CELE.MECH_ZROBIONE_CL = 1,'Tak','Nie') AS ZROBIONE_TXT, 'CEL2' AS objtype, "
        "POSTEPOWANIA.ID AS PST_ID "
        "FROM CELE "
        "INNER JOIN POSTEPOWANIA ON (CELE.FK_PST_CEL=POSTEPOWANIA.ID) "
        "WHERE CELE.MECH_TERM_CL IS NOT NULL");
}

QString ScheduleEntryNotAvailableText()
{
    return QStringLiteral("Edycja tego terminu będzie dostępna w kolejnej wersji programu.");
}

CZYMGridTerminarz::CZYMGridTerminarz(QWidget* owner, MVar params) : CZYMGrid(owner, std::move(params))
{
    // Nothing is added or deleted here: the buttons stay hidden.
    TableName = QStringLiteral("LKP_WYNIKI");
    // ViewName holds the whole statement here, not the name of a view.
    ViewName = ScheduleSql();
    tvMain->setAutoColumnWidth(true);
    tvMain->setFilterRowVisible(true);
    // The field names must match the names and aliases of the first SELECT in ScheduleSql.
    AddColumn(QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Postępowanie"), 120);
    AddColumn(QStringLiteral("ROK"), QStringLiteral("Rok"), 40);
    AddColumn(QStringLiteral("info"), QStringLiteral("Obiekt"), 270);
    AddColumn(QStringLiteral("objdesc"), QStringLiteral("Opis"), 260);
    AddColumn(QStringLiteral("Termin"), QStringLiteral("Termin"), 80);
    AddColumn(QStringLiteral("ZROBIONE_TXT"), QStringLiteral("Wykonane"), 60);
}

QString CZYMGridTerminarz::CurrentKind() const
{
    // With no current row the kind is empty, and EditRecord then falls to its last branch and
    // returns 0.
    if (!HasRecords() || qMain.eof())
        return QString();
    // The kinds are literals of two to four characters, and the database may pad the shorter ones
    // with blanks to a common length: untrimmed, "OR  " would not equal "OR".
    return Var::ToText(qMain.value(QStringLiteral("OBJTYPE"))).trimmed();
}

// Works on the current row, not only on the ID: the kind comes from that row, so the ID passed in
// must belong to it.
int CZYMGridTerminarz::EditRecord(int id)
{
    const QString kind = CurrentKind();
    const QString pst = HasRecords() && !qMain.eof() ? Var::ToText(qMain.value(QStringLiteral("PST_ID"))) : QString();
    // A mechanism row is a goal under a shifted ID, so the offset comes off before the window
    // opens: row 1000042 edits goal 42. The result is the window's own and carries no offset;
    // EntryDblClick adds it again.
    if (kind == QLatin1String("CEL2"))
        return EditInWindow<CZYMFormRealizacjaPlanu>(id - MechanismIdOffset, MVar{{QStringLiteral("ID_PST"), pst}},
                                                     this);

    QString className;
    MVar params;
    // Both checklist branches of the statement use this kind, as their IDs come from the same
    // table.
    if (kind == QLatin1String("LKP")) {
        className = QStringLiteral("TfmLkpwEdc");
        params[QStringLiteral("FROM_TERM")] = QStringLiteral("T");
    } else if (kind == QLatin1String("O2P")) {
        className = QStringLiteral("TfmO2PEdc");
    } else if (kind == QLatin1String("OR")) {
        className = QStringLiteral("TfmOrzKmnEdc");
    } else if (kind == QLatin1String("CEL")) {
        className = QStringLiteral("TfmCelPrzydzialEdc");
        params[QStringLiteral("ID_PST")] = pst;
    } else {
        return 0;
    }
    // The window is looked up by name when it is needed, so a kind can be listed while no window
    // is registered for it. The user then gets a message, and the 0 keeps the caller from
    // reloading.
    const PageRegistry::WindowFactory edit = PageRegistry::Window(className);
    if (!edit) {
        AppHelper::ShowMessage(ScheduleEntryNotAvailableText());
        return 0;
    }
    return edit(id, params, this);
}

// The ID is compared as the list holds it, so for "CEL2" the caller passes it with the offset.
// Goal 42 and risk assessment 42 both have ID 42, and only the kind tells them apart.
bool CZYMGridTerminarz::LocateEntry(int id, const QString& kind)
{
    for (int row = 0; row < grMain->sourceRowCount(); ++row) {
        if (Var::ToInt(grMain->fieldValue(row, QStringLiteral("ID"))) == id &&
            Var::ToText(grMain->fieldValue(row, QStringLiteral("OBJTYPE"))).trimmed() == kind) {
            grMain->setCurrentSourceRow(row);
            return true;
        }
    }
    return false;
}

void CZYMGridTerminarz::EntryDblClick()
{
    guarded([this] {
        if (!HasRecords() || GetCurrentId() <= 0)
            return;
        // The kind is taken before the edit, because after the reload another row may be current.
        const QString kind = CurrentKind();
        const int saved = EditRecord(GetCurrentId());
        // Nothing was saved, so the list and its current row stay as they are.
        if (saved <= 0)
            return;
        // IDs of different kinds may coincide: the kind finds the row again.
        Reload(0);
        // For a mechanism, a saved goal 42 is looked for as 1000042. When the edit removed the
        // deadline, the row is no longer in the list; LocateEntry then returns false and the
        // current row stays where the reload left it.
        LocateEntry(kind == QLatin1String("CEL2") ? saved + MechanismIdOffset : saved, kind);
    });
}

void CZYMGridTerminarz::tvMainDblClick()
{
    EntryDblClick();
}

void ShowSchedule(QWidget* owner)
{
    // The dialog lives on the stack and owns the grid and the layout, so both go with it on either
    // way out.
    QDialog form(owner);
    form.setObjectName(QStringLiteral("frTerminarz"));
    form.setWindowTitle(QStringLiteral("Terminarz"));
    form.setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    form.setSizeGripEnabled(true);
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // Without a screen the area is the window's own size, which puts the window at 0, 0.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, kWidth, kHeight);
    form.setGeometry((area.width() - kWidth) / 2, (area.height() - kHeight) / 2, kWidth, kHeight);

    CZYMGridTerminarz* grid = nullptr;
    // A database error while the grid is being created ends here with a warning, before an empty
    // window could appear.
    try {
        grid = CreateListFrame<CZYMGridTerminarz>(MVar(), &form);
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return;
    }
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    grid->show();
    ui().exec(form);
}
