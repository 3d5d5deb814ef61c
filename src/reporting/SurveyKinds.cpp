#include "SurveyKinds.h"

#include <vector>

namespace SurveyKinds {
namespace {

const std::vector<Kind>& kinds()
{
    const QString zb = QStringLiteral("samorządowy zakład budżetowy");
    const QString jb = QStringLiteral("jednostka budżetowa");
    const QString ik = QStringLiteral("instytucja kultury");
    const QString jo = QStringLiteral("jednostka oświatowa");
    const QString jst = QStringLiteral("jednostka samorządu terytorialnego (II poziom)");
    const QString zoz = QStringLiteral("zakład opieki zdrowotnej/podmiot leczniczy");
    const QString p = QStringLiteral("pracownik");
    const QString pz = QStringLiteral("pracownik_zbiorcza");
    const QString k = QStringLiteral("kierownik");
    const QString kz = QStringLiteral("kierownik_zbiorcza");
    using C = Cell;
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
    return k ? k->status : 0;
}

int StatusFor(const QString& unitTypeName, const QString& role, bool subjectMatterCell)
{
    for (const Kind& k : kinds())
        if (k.unitType == unitTypeName && k.role == role && cellFits(k.cell, subjectMatterCell))
            return k.status;
    return 0;
}

} // namespace SurveyKinds
