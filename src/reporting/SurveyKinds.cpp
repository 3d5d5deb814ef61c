/*
 * Maps survey kinds between list positions, status numbers and the unit type, role and cell they
 * stand for, and keeps summary question templates in step with those of the individual surveys.
 * One constant table answers the lookups by linear search, and 0 or a null pointer means no match.
 * The Templates functions use SummaryOf to find the paired status in ANKIETY_SZABLONY and do
 * nothing to the summary when there is none. CarryToSummary reads the question back from the
 * database, so the question must be stored before the call.
 */
#include "SurveyKinds.h"

#include "db/DbError.h"
#include "db/DbQuery.h"
#include "uHelper.h"

#include <vector>

namespace SurveyKinds {
namespace {

// The table is built once and never resized, so the pointers handed out by At and ByStatus stay
// valid until the program ends. A row's position is the item number used by At, Captions and
// StatusOfItem; reordering rows changes what a given item means, though not its status.
const std::vector<Kind>& kinds()
{
    const QString zb = QStringLiteral("samorządowy zakład budżetowy");
    const QString jb = QStringLiteral("jednostka budżetowa");
    const QString ik = QStringLiteral("instytucja kultury");
    const QString jo = QStringLiteral("jednostka oświatowa");
    const QString jst = QStringLiteral("jednostka samorządu terytorialnego (II poziom)");
    const QString zoz = QStringLiteral("zakład opieki zdrowotnej/podmiot leczniczy");
    const QString p = QStringLiteral("pracownik");
    // A summary role must be the individual role plus "_zbiorcza", letter for letter, because
    // SummaryOf finds the pair by building that text.
    const QString pz = QStringLiteral("pracownik_zbiorcza");
    const QString k = QStringLiteral("kierownik");
    const QString kz = QStringLiteral("kierownik_zbiorcza");
    using C = Cell;
    // Each status from 1 to 23 occurs once, which lets ByStatus stop at its first hit. Statuses do
    // not follow the row order: item 0 has status 17.
    static const std::vector<Kind> rows = {
        {QStringLiteral("Samorządowy zakład budżetowy - Pracownik"), 17, zb, p, C::Any},
        {QStringLiteral("Samorządowy zakład budżetowy - Pracownik zbiorcza"), 18, zb, pz, C::Any},
        {QStringLiteral("Samorządowy zakład budżetowy - Kierownik"), 16, zb, k, C::Any},
        {QStringLiteral("Jednostka budżetowa - Pracownik"), 7, jb, p, C::Any},
        {QStringLiteral("Jednostka budżetowa - Pracownik zbiorcza"), 8, jb, pz, C::Any},
        {QStringLiteral("Jednostka budżetowa - Kierownik"), 6, jb, k, C::Any},
        {QStringLiteral("Instytucja kultury - Pracownik merytoryczny"), 3, ik, p, C::SubjectMatter},
        {QStringLiteral("Instytucja kultury - Pracownik merytoryczny zbiorcza"), 5, ik, pz, C::SubjectMatter},
        {QStringLiteral("Instytucja kultury - Pracownik administracji"), 2, ik, p, C::Administration},
        {QStringLiteral("Instytucja kultury - Pracownik administracji zbiorcza"), 4, ik, pz, C::Administration},
        {QStringLiteral("Instytucja kultury - Kierownik"), 1, ik, k, C::Any},
        {QStringLiteral("Jednostka oświatowa - Pracownik merytoryczny"), 11, jo, p, C::SubjectMatter},
        {QStringLiteral("Jednostka oświatowa - Pracownik merytoryczny zbiorcza"), 13, jo, pz, C::SubjectMatter},
        {QStringLiteral("Jednostka oświatowa - Pracownik administracji"), 10, jo, p, C::Administration},
        {QStringLiteral("Jednostka oświatowa - Pracownik administracji zbiorcza"), 12, jo, pz, C::Administration},
        {QStringLiteral("Jednostka oświatowa - Kierownik"), 9, jo, k, C::Any},
        {QStringLiteral("Jednostka samorządu terytorialnego (II poziom) - Kierownik"), 15, jst, k, C::None},
        {QStringLiteral("Jednostka samorządu terytorialnego (II poziom) - Zbiorcza"), 14, jst, kz, C::None},
        {QStringLiteral("Zakład opieki zdrowotnej/podmiot leczniczy - Pracownik merytoryczny"), 21, zoz, p, C::SubjectMatter},
        {QStringLiteral("Zakład opieki zdrowotnej/podmiot leczniczy - Pracownik merytoryczny zbiorcza"), 23, zoz, pz,
         C::SubjectMatter},
        {QStringLiteral("Zakład opieki zdrowotnej/podmiot leczniczy - Pracownik administracji"), 19, zoz, p,
         C::Administration},
        {QStringLiteral("Zakład opieki zdrowotnej/podmiot leczniczy - Pracownik administracji zbiorcza"), 22, zoz, pz,
         C::Administration},
        {QStringLiteral("Zakład opieki zdrowotnej/podmiot leczniczy - Kierownik"), 20, zoz, k, C::Any},
    };
    return rows;
}

// Narrows the match only for the two worker groups; Any and None both accept either sort of cell.
bool cellFits(Cell cell, bool subjectMatterCell)
{
    switch (cell) {
    case Cell::SubjectMatter: return subjectMatterCell;
    case Cell::Administration: return !subjectMatterCell;
    default: return true;
    }
}

} // namespace

int Count() { return int(kinds().size()); }

const Kind* At(int item)
{
    // This check comes before the cast to size_t, which would turn a negative item, such as the -1
    // of a combo box with no selection, into a huge index.
    if (item < 0 || item >= Count())
        return nullptr;
    return &kinds()[size_t(item)];
}

QStringList Captions()
{
    QStringList captions;
    for (const Kind& k : kinds())
        captions << k.caption;
    return captions;
}

int StatusOfItem(int item)
{
    const Kind* k = At(item);
    // No row has status 0, so 0 cannot be confused with a real kind.
    return k ? k->status : 0;
}

// Names are compared exactly, including case. For "instytucja kultury" and "pracownik" the flag
// decides: true gives 3, false gives 2. A combination without a row gives 0.
int StatusFor(const QString& unitTypeName, const QString& role, bool subjectMatterCell)
{
    for (const Kind& k : kinds())
        if (k.unitType == unitTypeName && k.role == role && cellFits(k.cell, subjectMatterCell))
            return k.status;
    return 0;
}

const Kind* ByStatus(int status)
{
    for (const Kind& k : kinds())
        if (k.status == status)
            return &k;
    return nullptr;
}

// The pair shares unit type and cell, and its role has the suffix added: 7 gives 8, 2 gives 4 and
// 15 gives 14. A summary status gives 0, and so does 6, because its unit type has no
// "kierownik_zbiorcza" row.
int SummaryOf(int status)
{
    const Kind* individual = ByStatus(status);
    if (!individual || individual->role.endsWith(QLatin1String("_zbiorcza")))
        return 0;
    for (const Kind& k : kinds())
        if (k.unitType == individual->unitType && k.cell == individual->cell &&
            k.role == individual->role + QLatin1String("_zbiorcza"))
            return k.status;
    return 0;
}

int IndividualOf(int summaryStatus)
{
    // Runs SummaryOf backwards by trying each kind, so 5 gives 3. The test for 0 is needed because
    // SummaryOf returns 0 for kinds without a summary; without it, asking for 0 would return 18,
    // the first such row.
    for (const Kind& k : kinds())
        if (SummaryOf(k.status) == summaryStatus && summaryStatus != 0)
            return k.status;
    return 0;
}

namespace Templates {

namespace {

Db::Connection& connection()
{
    Db::Connection* c = Helper::Connection();
    if (!c)
        throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
    return *c;
}

} // namespace

int NextNumber(int status, int version)
{
    // The maximum is taken over the individual and the summary questions together, so that the
    // number is unused in both: with 4 as the highest in one and 6 in the other the result is 7. A
    // null VER counts as version 0.
    const int summary = SummaryOf(status);
    Db::Query q(connection());
    q.setSql(QStringLiteral("SELECT COALESCE(MAX(NUMER), 0) + 1 FROM ANKIETY_SZABLONY "
                            "WHERE STATUS IN (:STATUS, :SUMMARY) AND COALESCE(VER, 0) = :VER"));
    q.setParam(QStringLiteral("STATUS"), status);
    // Without a summary the same status fills both places of the IN list, so no other rows enter
    // the count.
    q.setParam(QStringLiteral("SUMMARY"), summary != 0 ? summary : status);
    q.setParam(QStringLiteral("VER"), version);
    q.open();
    q.first();
    return q.eof() ? 1 : q.value(0).toInt();
}

// The values from before the edit find the summary's copy, and the stored row supplies the new
// ones. If question 3 of status 7 becomes number 5, the row of status 8 with number 3 is changed
// to 5. A null numberBefore means there is no copy to look for, so a row is inserted.
void CarryToSummary(int id, const QVariant& numberBefore, int versionBefore)
{
    Db::Query q(connection());
    q.setSql(QStringLiteral("SELECT STATUS, NUMER, COALESCE(VER, 0) AS VER, PYTANIE, FK_ASZ_RJD "
                            "FROM ANKIETY_SZABLONY WHERE ID = :ID"));
    q.setParam(QStringLiteral("ID"), id);
    q.open();
    q.first();
    if (q.eof())
        return;
    const int summary = SummaryOf(q.value(QStringLiteral("STATUS")).toInt());
    if (summary == 0)
        return;
    const QVariant number = q.value(QStringLiteral("NUMER"));
    const QVariant version = q.value(QStringLiteral("VER"));
    const QVariant text = q.value(QStringLiteral("PYTANIE"));
    const QVariant unitType = q.value(QStringLiteral("FK_ASZ_RJD"));

    int copy = 0;
    if (!numberBefore.isNull()) {
        Db::Query find(connection());
        // Where several rows match, the one with the lowest ID is taken. Where none does, copy
        // stays 0 and the insert below creates the missing row.
        find.setSql(QStringLiteral("SELECT FIRST 1 ID FROM ANKIETY_SZABLONY WHERE STATUS = :SUMMARY AND NUMER = :N "
                                   "AND COALESCE(VER, 0) = :VER ORDER BY ID"));
        find.setParam(QStringLiteral("SUMMARY"), summary);
        find.setParam(QStringLiteral("N"), numberBefore);
        find.setParam(QStringLiteral("VER"), versionBefore);
        find.open();
        find.first();
        copy = find.eof() ? 0 : find.value(0).toInt();
    }
    Db::Query write(connection());
    if (copy > 0) {
        // Leaves the copy's STATUS and FK_ASZ_RJD as they are; only an insert fills them from the
        // question.
        write.setSql(QStringLiteral("UPDATE ANKIETY_SZABLONY SET NUMER = :N, VER = :VER, PYTANIE = :T WHERE ID = :ID"));
        write.setParam(QStringLiteral("ID"), copy);
    } else {
        write.setSql(QStringLiteral("INSERT INTO ANKIETY_SZABLONY (STATUS, NUMER, VER, PYTANIE, FK_ASZ_RJD) "
                                    "VALUES (:SUMMARY, :N, :VER, :T, :RJD)"));
        write.setParam(QStringLiteral("SUMMARY"), summary);
        write.setParam(QStringLiteral("RJD"), unitType);
    }
    // These three parameters occur in both statements, so they are set after the branch. The
    // version was read through COALESCE, so a null in the question is written to the copy as 0.
    write.setParam(QStringLiteral("N"), number);
    write.setParam(QStringLiteral("VER"), version);
    write.setParam(QStringLiteral("T"), text);
    write.execute();
}

// Works from the question's values and not its ID, so it does not need the question's own row to
// exist any more. The number and version must be those the summary's copy still has.
void RemoveFromSummary(int status, const QVariant& number, int version)
{
    const int summary = SummaryOf(status);
    if (summary == 0 || number.isNull())
        return;
    Db::Query q(connection());
    q.setSql(QStringLiteral("DELETE FROM ANKIETY_SZABLONY WHERE STATUS = :SUMMARY AND NUMER = :N "
                            "AND COALESCE(VER, 0) = :VER"));
    q.setParam(QStringLiteral("SUMMARY"), summary);
    q.setParam(QStringLiteral("N"), number);
    q.setParam(QStringLiteral("VER"), version);
    q.execute();
}

} // namespace Templates

} // namespace SurveyKinds
