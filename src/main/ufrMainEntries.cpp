/*
 * Creates records of the open proceeding together with the rows that depend on them, then
 * refreshes the tree. The Add methods settle questions and look-ups first and hand the writing to
 * createAll, which runs it in a transaction and turns a failure into the ID 0. CreateReportSurveys
 * works the same way but is also called inside a report's creation, where it joins the outer
 * transaction. Its failure comes back as 0 and not as an exception, so the outer creation has to
 * throw again to be rolled back. The rule that picks the survey questions is set from outside and
 * read whenever a survey is created.
 */
#include "PageRegistry.h"
#include "Uapphelper.h"
#include "ufrMain.h"
#include "uHelper.h"

#include "db/DbError.h"
#include "db/DbTransaction.h"
#include "ui/Ui.h"

#include <QDate>

namespace {

// The rule is a local static, so it exists from the first use on, whatever the order in which the
// program's globals start. Until it is set it is empty, and the caller must test it before
// calling.
TfrMain::SurveyStatusRule& surveyStatusRule()
{
    static TfrMain::SurveyStatusRule rule;
    return rule;
}

} // namespace

// Replaces the rule as a whole. Setting an empty one brings back the state before the first call,
// in which new surveys get status 0.
void TfrMain::SetSurveyStatusRule(SurveyStatusRule rule) { surveyStatusRule() = std::move(rule); }

namespace {

QString num(int value)
{
    return QString::number(value);
}

// A creation writes its row and the rows that belong to it as one piece of
// work. Inside a larger creation (a report with its surveys) the survey joins
// the report's transaction, so that a failure takes the report back as well.
class WorkTransaction : public Db::JoinedTransaction {
public:
    WorkTransaction() : Db::JoinedTransaction(connection()) {}

private:
    static Db::Connection& connection()
    {
        // A missing connection is thrown as a database error. The constructor runs inside the try
        // block of createAll, so the user sees it like any other failed creation.
        Db::Connection* c = Helper::Connection();
        if (!c)
            throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
        return *c;
    }
};

// The creation failed part-way; what it wrote is rolled back.
struct CreationFailed {};

void reportFailure(const Db::Error& e)
{
    AppHelper::ShowException(QStringLiteral("Nie udało się utworzyć nowej pozycji.\n\n") + e.message());
}

// Turns a refused insert, an ID of 0 or less, into an exception, so that the work stops at once
// and the commit in createAll is not reached.
int insertOrFail(const MVar& values, const QString& table)
{
    const int id = Helper::InsertRec(values, table, QStringLiteral("ID"));
    if (id <= 0)
        throw CreationFailed{};
    return id;
}

// The same for a statement without an ID: false from DoQuery ends the whole creation.
void doOrFail(const QString& sql)
{
    if (!Helper::DoQuery(sql))
        throw CreationFailed{};
}

// Runs a creation as one piece of work: its ID, or 0 when it failed (a
// database error is shown here; a refused insert has shown its own message).
template <class F>
int createAll(F&& work)
{
    try {
        // Declared inside the try block, so it is destroyed before a handler runs and the message
        // does not appear while this object is still alive.
        WorkTransaction t;
        const int id = work();
        // Reached whenever the work returns, even with 0; work that has already written something
        // must therefore fail by throwing, not by returning 0.
        t.commit();
        return id;
    } catch (const CreationFailed&) {
        // The exception ends here. A creation nested in another one reports its failure to the
        // outer one through the 0 alone.
        return 0;
    } catch (const Db::Error& e) {
        reportFailure(e);
        return 0;
    }
}

// ANKIETY.TYP of a survey word; -1 for a word that has none.
int surveyType(const QString& word)
{
    // The numbers steer CreateReportSurveys: 0 and 3 are the summaries, 1 and 2 the surveys of one
    // person's role. They decide which column of the report refers to the survey and where its
    // questions come from.
    if (word == QLatin1String("pracownik_zbiorcza"))
        return 0;
    if (word == QLatin1String("pracownik"))
        return 1;
    if (word == QLatin1String("kierownik"))
        return 2;
    if (word == QLatin1String("kierownik_zbiorcza"))
        return 3;
    // Not a value for the column: CreateReportSurveys leaves TYP out of the row when it gets this.
    return -1;
}

} // namespace

void TfrMain::AddGoalVerification()
{
    const int id = createAll([&] {
        // The number is taken inside the transaction and stored as it comes back, with nothing
        // added here.
        const int period = Helper::GetMaxId(QStringLiteral("RAPORTY_REALIZACJI"), QStringLiteral("OKRES"),
                                            QStringLiteral("FK_PST_RRL"), num(CurrentProceedingId));
        return insertOrFail({{QStringLiteral("FK_PST_RRL"), CurrentProceedingId}, {QStringLiteral("OKRES"), period}},
                            QStringLiteral("RAPORTY_REALIZACJI"));
    });
    // Runs after a failure too, then with 0, so that the branch is rebuilt without a new record to
    // select.
    RefreshGoalVerificationNodes(id);
}

void TfrMain::AddPeriodicVerification()
{
    // The database adds the verification's positions with the row.
    const int id = createAll([&] {
        // Numbered within the proceeding, as the goal verifications are, but in the column NUMER.
        const int number = Helper::GetMaxId(QStringLiteral("WERYFIKACJA_OKRESOWA"), QStringLiteral("NUMER"),
                                            QStringLiteral("FK_PST_WOK"), num(CurrentProceedingId));
        return insertOrFail({{QStringLiteral("FK_PST_WOK"), CurrentProceedingId}, {QStringLiteral("NUMER"), number}},
                            QStringLiteral("WERYFIKACJA_OKRESOWA"));
    });
    RefreshPeriodicVerificationNodes(id);
}

void TfrMain::AddQuestionnaire(int parentKind, const QString& version)
{
    // Kinds other than these two have no questionnaire type and would otherwise be stored as type
    // 1.
    if (parentKind != 15 && parentKind != 17)
        return;
    // Kind 15 becomes type 0 and kind 17 type 1. The numbers run separately for each type: for
    // kind 17 the key column reads "TYP_KWS = 1 AND FK_PST_KWS".
    const int type = parentKind == 15 ? 0 : 1;
    const int id = createAll([&] {
        // The extra condition goes with the key column: the key value is bound.
        const int number = Helper::GetMaxId(QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("NUMER"),
                                            QStringLiteral("TYP_KWS = ") + num(type) + QStringLiteral(" AND FK_PST_KWS"),
                                            num(CurrentProceedingId));
        MVar row{{QStringLiteral("NUMER"), number},
                 {QStringLiteral("FK_PST_KWS"), CurrentProceedingId},
                 {QStringLiteral("TYP_KWS"), type}};
        // Only type 0 carries a version. A text that is not a number would be stored as 0.
        if (parentKind == 15)
            row[QStringLiteral("VER")] = version.toInt();
        return insertOrFail(row, QStringLiteral("KWESTIONARIUSZE"));
    });
    // Unlike the two verifications above, a failed creation leaves this branch as it is.
    if (id > 0)
        RefreshQuestionnaireNodes(id, parentKind);
}

// Creates what belongs under a node of kind 25, 27, 60 or 62; other kinds do nothing. The id
// matters for 62 alone, where it names the summary's node. Questions and look-ups come before
// createAll, so no transaction of this method is open while a dialog waits for the user.
void TfrMain::AddChildRecord(int parentKind, int id)
{
    const QString P = num(CurrentProceedingId);

    if (parentKind == 25 || parentKind == 27) {
        // Kind 25 is the periodic report, type 0, and kind 27 the quarterly one, type 1. Both are
        // in one table, so the type is part of the condition under which they are numbered.
        const int type = parentKind == 25 ? 0 : 1;
        const QString numberOf = QStringLiteral("TYP_RAPORTU = ") + num(type) + QStringLiteral(" AND FK_PST_RRL");
        int periodic = 0;
        if (type == 1) {
            // The quarterly report continues the periodic one of its number, or
            // the newest periodic one; without any there is nothing to continue.
            const int number = Helper::GetMaxId(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), QStringLiteral("NUMER"),
                                                numberOf, P);
            const QString select = QStringLiteral("SELECT ID FROM RAPORTY_REALIZACJI_DZIALAN WHERE TYP_RAPORTU = 0 AND NUMER = ");
            const QString tail = QStringLiteral(" AND FK_PST_RRL = ") + P;
            MVar row;
            int found = Helper::SelRec(row, select + num(number) + tail);
            // Tried only when no row was found. If the new quarterly report is to be number 3 and
            // the periodic ones are 1 and 2, the first query finds nothing and this one takes
            // number 2.
            if (found == 0)
                found = Helper::SelRec(row, select +
                                                QStringLiteral("(SELECT MAX(NUMER) FROM RAPORTY_REALIZACJI_DZIALAN WHERE "
                                                               "TYP_RAPORTU = 0 AND FK_PST_RRL = ") +
                                                P + QStringLiteral(")") + tail);
            // A negative result is a failed query, not a missing report, so the message below
            // would be wrong for it.
            if (found < 0)
                return;
            if (found == 0) {
                AppHelper::ShowMessage(QStringLiteral("Brak raportu okresowego!"));
                return;
            }
            periodic = Var::ToInt(Helper::MapGet(row, QStringLiteral("ID")));
        }
        const int report = createAll([&] {
            // The number is fetched again inside the transaction; the one above served only to
            // find the periodic report.
            const int number = Helper::GetMaxId(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), QStringLiteral("NUMER"),
                                                numberOf, P);
            const int created = insertOrFail({{QStringLiteral("NUMER"), number},
                                              {QStringLiteral("FK_PST_RRL"), CurrentProceedingId},
                                              {QStringLiteral("TYP_RAPORTU"), type}},
                                             QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"));
            if (type == 0) {
                // One line per risk of the unit.
                doOrFail(QStringLiteral("INSERT INTO RAP_REALIZACJI_SZCZEGOLY(ID, FK_RRL_RLS, FK_ORZ_RLS, OSOBA_ODPOWIEDZIALNA) "
                                        "SELECT NEXT VALUE FOR G_RAP_REALIZACJI_SZCZEGOLY_ID, ") +
                         num(created) +
                         QStringLiteral(", ORZ.ID, OSOBA_ODPOWIEDZIALNA FROM V_ORZ_JDM ORZ WHERE ORZ.ID_PST = ") + P);
            } else {
                // The lines come from the periodic report found above, not from the unit's present
                // risks, and bring its planned actions and deadlines along. The view's ID column
                // becomes the reference to the risk.
                doOrFail(QStringLiteral("INSERT INTO RAP_REALIZACJI_SZCZEGOLY(ID, FK_RRL_RLS, FK_ORZ_RLS, OSOBA_ODPOWIEDZIALNA, "
                                        "PLANOWANE_DZIALANIA, TERMIN_WYKONANIA_NIE_REAL_DZIAL ) "
                                        "SELECT NEXT VALUE FOR G_RAP_REALIZACJI_SZCZEGOLY_ID, ") +
                         num(created) +
                         QStringLiteral(", ID, OSOBA_ODPOWIEDZIALNA, PLANOWANE_DZIALANIA, TERMIN_WYKONANIA_NIE_REAL_DZIAL "
                                        "FROM V_RPT_OKR WHERE ID_RRL = ") +
                         num(periodic));
            }
            return created;
        });
        RefreshChildNodes(report, parentKind, true);
        return;
    }

    if (parentKind == 60) {
        const bool kind5 = IsUnitKind5(CurrentProceedingId);
        int cell = 0;
        QString version = QStringLiteral("0");
        if (kind5) {
            // A unit of type 5 has one self-assessment report.
            MVar row;
            // A failed count must not pass for "no report yet", so it ends the command.
            if (Helper::SelRec(row, QStringLiteral("SELECT COUNT(ID) AS ILOSC FROM RAPORTY_KONTROLI WHERE FK_RKN_PST = ") + P) < 0)
                return;
            if (Var::ToInt(Helper::MapGet(row, QStringLiteral("ILOSC"))) > 0)
                return;
        } else {
            const PageRegistry::PickerFactory pick = PageRegistry::Picker(QStringLiteral("TfmKorLst"));
            if (!pick) {
                AppHelper::ShowMessage(QStringLiteral("Lista komórek organizacyjnych nie jest dostępna w tej wersji programu."));
                return;
            }
            // The condition limits the list to cells that have an employee in this proceeding, and
            // NO_ADD is passed with it.
            const MVar params{
                {QStringLiteral("TITLE#"), QStringLiteral("WYBIERZ KOMÓRKĘ ORGANIZACYJNĄ")},
                {QStringLiteral("NO_ADD"), QStringLiteral("1")},
                {QStringLiteral("DBCOND#ANKIETA"),
                 QStringLiteral("ID IN( SELECT FK_PRC_KOR FROM PRACOWNICY WHERE FK_PST_PRC = ") + P + QStringLiteral(")")},
            };
            cell = pick(params, this);
            // Without a chosen cell there is no report to create, and nothing has been written so
            // far.
            if (cell <= 0)
                return;
            if (AppHelper::AskYesNo(QStringLiteral("Czy dodać rozszerzoną wersję ankiet?")) == Ui::Yes)
                version = QStringLiteral("1");
        }
        // The report and its first surveys are one creation: either all of them are stored or
        // none.
        const int report = createAll([&] {
            MVar row{{QStringLiteral("FK_RKN_PST"), CurrentProceedingId}};
            // A unit of kind 5 has neither a cell nor a chosen version, so both columns are left
            // out of its row.
            if (!kind5) {
                row[QStringLiteral("FK_RKN_KOR")] = cell;
                row[QStringLiteral("VER")] = version.toInt();
            }
            const int created = insertOrFail(row, QStringLiteral("RAPORTY_KONTROLI"));
            // Kind 5 starts with one summary for the managers. Other units get two surveys, the
            // employees' summary and the manager's survey, which gives types 0 and 2.
            const QStringList words = kind5 ? QStringList{QStringLiteral("kierownik_zbiorcza")}
                                            : QStringList{QStringLiteral("pracownik_zbiorcza"), QStringLiteral("kierownik")};
            // CreateReportSurveys catches its own errors and returns 0. Without the throw below,
            // the outer creation would go on and commit a report that lacks a survey.
            for (const QString& word : words)
                if (CreateReportSurveys(created, word, kind5 ? QStringLiteral("0") : version) <= 0)
                    throw CreationFailed{};
            return created;
        });
        RefreshChildNodes(report, 60, true);
        return;
    }

    if (parentKind == 62) {
        // The ID is that of the summary; the report is reached through the node's parent in the
        // tree, so both nodes must exist there.
        TTreeNode* node = FindTreeNode(62, id);
        if (!node)
            return;
        auto* reportNode = dynamic_cast<TTreeNode*>(node->parent());
        if (!reportNode)
            return;
        const int report = reportNode->Object.RecordId;
        // A summary collects surveys of its own group: managers' in a unit of kind 5, employees'
        // elsewhere.
        const QString word = IsUnitKind5(CurrentProceedingId) ? QStringLiteral("kierownik") : QStringLiteral("pracownik");
        // A report's surveys answer one version of the questions: that of
        // its surveys so far, else the one chosen with the report; asked
        // only for a report that has neither, and kept with it.
        MVar known;
        // One row with two values: the version stored with the report and that of its oldest
        // survey of this type, which is null when there is none. A negative result is a failure
        // and ends the command.
        if (Helper::SelRec(known, QStringLiteral("SELECT R.VER AS RAPORTU, (SELECT FIRST 1 A.VER FROM ANKIETY A "
                                                 "WHERE A.FK_ANK_RKN = R.ID AND A.TYP = %1 ORDER BY A.ID) AS ANKIET "
                                                 "FROM RAPORTY_KONTROLI R WHERE R.ID = %2")
                                      .arg(surveyType(word))
                                      .arg(report)) < 0)
            return;
        QVariant chosen = Helper::MapGet(known, QStringLiteral("ANKIET"));
        // The report's own version counts only outside kind 5, because a report of that kind is
        // created without one. With no survey yet and a report version of 1, the new survey gets 1
        // and nobody is asked.
        if (Var::IsNull(chosen) && !IsUnitKind5(CurrentProceedingId))
            chosen = Helper::MapGet(known, QStringLiteral("RAPORTU"));
        QString version = Var::IsNull(chosen) ? QString() : QString::number(Var::ToInt(chosen));
        // Empty means that neither source had a version; a known version 0 gives "0" and is not
        // empty.
        if (version.isEmpty()) {
            version = AppHelper::AskYesNo(QStringLiteral("Czy dodać rozszerzoną wersję ankiet?")) == Ui::Yes
                ? QStringLiteral("1")
                : QStringLiteral("0");
            // Stored before the survey and outside its transaction, so the answer stays with the
            // report even if the survey then fails. If it cannot be stored, no survey is created.
            if (!Helper::DoQuery(QStringLiteral("UPDATE RAPORTY_KONTROLI SET VER = %1 WHERE ID = %2").arg(version).arg(report)))
                return;
        }
        // The result is not needed: the branch is refreshed after a failure as well.
        createAll([&] { return CreateReportSurveys(report, word, version); });
        // The refresh needs the summary's ID, which is read back from the report; without a
        // summary there is no branch to rebuild.
        const int summary = Var::ToInt(Helper::FieldById(QStringLiteral("RAPORTY_KONTROLI"), QStringLiteral("ID"), report,
                                                         QStringLiteral("FK_RKN_ANK_PRC")));
        if (summary > 0)
            RefreshChildNodes(summary, 62, true);
        return;
    }
}

// Adds one survey to a report, with its questions, and returns its ID or 0. It can run alone or
// within a report's creation; callers have to test the result, because no exception leaves it for
// a failed insert or a database error.
int TfrMain::CreateReportSurveys(int reportId, const QString& word, const QString& version)
{
    return createAll([&] {
        MVar report;
        // Returning 0 without a throw is enough here, since nothing has been written yet.
        if (Helper::SelRec(report, QStringLiteral("SELECT * FROM RAPORTY_KONTROLI WHERE ID = ") + num(reportId)) <= 0)
            return 0;

        bool subjectMatterCell = false;
        // A unit of kind 5 has no cell in its report, so the flag stays false there and the
        // look-up is skipped.
        if (!IsUnitKind5(CurrentProceedingId)) {
            const QVariant cell = Helper::MapGet(report, QStringLiteral("FK_RKN_KOR"));
            const QString status = Var::ToText(Helper::FieldById(QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("ID"),
                                                                 cell, QStringLiteral("STATUS")));
            // Compared in lower case, so "Merytoryczny" and "MERYTORYCZNY" count too.
            subjectMatterCell = status.toLower() == QLatin1String("merytoryczny");
        }
        // Two steps: the proceeding gives the ID of the unit type, and that gives the name which
        // the status rule expects.
        const QVariant unitTypeId = Helper::FieldById(QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"), CurrentProceedingId,
                                                      QStringLiteral("FK_RJD_PST"));
        const QString unitType = Var::ToText(
            Helper::FieldById(QStringLiteral("RODZAJE_JEDNOSTEK"), QStringLiteral("ID"), unitTypeId, QStringLiteral("NAZWA")));

        const int type = surveyType(word);
        // The fill-in date is a date column: bound as a date, whatever the
        // system's date format.
        MVar row{{QStringLiteral("FK_ANK_RKN"), reportId},
                 {QStringLiteral("DATA_WYPELNIENIA"), QDate::currentDate()},
                 {QStringLiteral("VER"), version.toInt()}};
        if (type >= 0)
            row[QStringLiteral("TYP")] = type;
        // A survey that could not be stored must not become the report's
        // survey nor get answers.
        const int survey = insertOrFail(row, QStringLiteral("ANKIETY"));

        QString reference;
        // Both summary types go into the same column, which AddChildRecord and the code below read
        // as the report's summary. Type 2 has a column of its own, while type 1 leaves the
        // report's row unchanged.
        if (type == 0 || type == 3)
            reference = QStringLiteral("FK_RKN_ANK_PRC");
        else if (type == 2)
            reference = QStringLiteral("FK_RKN_ANK_KER");
        if (!reference.isEmpty() &&
            Helper::UpdateRec({{reference, survey}}, QStringLiteral("RAPORTY_KONTROLI"), reportId) < 0)
            throw CreationFailed{};

        // Without a rule the status is 0, the value the rule itself gives when no kind fits.
        const int status = surveyStatusRule() ? surveyStatusRule()(unitType, word, subjectMatterCell) : 0;
        // The common start of both statements below. It ends with the survey's ID, so each of them
        // continues the select list with a comma and supplies the remaining five columns in this
        // order.
        const QString insert = QStringLiteral("INSERT INTO ANKIETY_WYNIKI ( ID, FK_AWN_ANK, NUMER, PYTANIE, ODPOWIEDZ, "
                                              "STATUS_ANKIETY, VER ) SELECT NEXT VALUE FOR G_ANKIETY_WYNIKI_ID, ") +
                               num(survey);
        // A survey added to a report whose summary already stands answers
        // the summary's questions: the summary adds the answers up by
        // question number, and the templates may have changed since it was
        // made (an update of the program, a question of the user's).
        const bool summarised = type == 1 || (type == 2 && IsUnitKind5(CurrentProceedingId));
        // Read from the row fetched at the start. That is still valid, because the types concerned
        // do not change this column above.
        const int summary = summarised ? Var::ToInt(Helper::MapGet(report, QStringLiteral("FK_RKN_ANK_PRC"))) : 0;
        // Shared by the count and the copy, so that both see the same rows. A summary may hold
        // questions of several versions; for summary 40 and version 1 this picks its rows with VER
        // 1.
        const QString summaryRows = QStringLiteral(" FROM ANKIETY_WYNIKI S WHERE S.FK_AWN_ANK = ") + num(summary) +
                                    QStringLiteral(" AND S.VER = ") + num(version.toInt());
        MVar found;
        QString sql;
        // The count guards against a summary without questions of this version: copying from it
        // would give a survey with no questions, so the templates are used instead.
        if (summary > 0 &&
            Helper::SelRec(found, QStringLiteral("SELECT COUNT(*) AS N") + summaryRows) > 0 &&
            Var::ToInt(Helper::MapGet(found, QStringLiteral("N"))) > 0) {
            // The questions keep the summary's numbers and order, and ODPOWIEDZ starts at -1. The
            // status is the one from the rule, not the one in the summary's rows.
            sql = insert + QStringLiteral(", S.NUMER, S.PYTANIE, -1, ") + num(status) + QStringLiteral(", S.VER") +
                  summaryRows + QStringLiteral(" ORDER BY S.ID");
        } else {
            // Here STATUS is copied from the template, which equals the rule's status because the
            // condition asks for exactly that.
            sql = insert + QStringLiteral(", ASZ.NUMER, ASZ.PYTANIE, -1, ASZ.STATUS, ASZ.VER FROM ANKIETY_SZABLONY ASZ "
                                          "WHERE ASZ.STATUS = ") +
                  num(status);
            // Individual surveys take the questions of their version; summaries
            // those of every version of their kind.
            if (type == 1 || type == 2)
                sql += QStringLiteral(" AND ASZ.VER = ") + num(version.toInt());
        }
        // A failure here takes back the survey's row and the reference in the report as well, so
        // that no survey stays behind without its questions.
        doOrFail(sql);
        return survey;
    });
}
