#include "ProceedingCopy.h"

#include "EmployeeNumbers.h"
#include "ListTemplates.h"
#include "Uapphelper.h"
#include "db/DbConnection.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "db/DbTransaction.h"
#include "text/FileWriter.h"
#include "uHelper.h"
#include "ufmPrcLst.h"
#include "ufmPstLst.h"
#include "ufrMain.h"
#include "ui/Ui.h"

#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// Goals and unit-level assessments would be read from the very rows being
// written.
QString openProceedingRefused()
{
    return QStringLiteral("Nie można kopiować danych z postępowania, które jest otwarte.\n"
                          "Wybierz inne postępowanie.");
}

} // namespace

namespace ProceedingCopy {

namespace {

const QString kGoalColumns = QStringLiteral(
    "CEL, NAZWA, PLANOWANA_WARTOSC, NAJWAZNIEJSZE_ZADANIE, ODNIESIENIE, LP, PRIORYTET, TERMIN_REALIZACJI, "
    "WYKONAWCA, OSOBA_ODPOWIEDZIALNA, UWAGI, RYZYKA, REAKCJA_NA_RYZYKO, WLASCICIEL_RYZYKA, PODJETE_ZADANIA, "
    "OSIAGNIETA_WARTOSC, PROCENT, NAJW_NIEZR_ZADANIA, PRZYCZYNY_BRAKU_REALIZACJI, SPR_REALIZACJI_UWAGI");

const QString kEmployeeColumns = QStringLiteral(
    "KOMORKA_ORGANIZACYJNA, SYMBOL_KO, STANOWISKO_PRACY, SYMBOL_SP, IMIE_NAZWISKO, FK_PRC_KOR");

const QString kAssessmentColumns = QStringLiteral(
    "OPIS, PRAWDOPODOBIENSTWO, SKUTEK, POZIOM_RYZYKA, MECHANIZMY_KONTROLNE, PROPONOWANE_DZIALANIA, UWAGI, "
    "TERMIN_WYKONANIA, WLASCICIEL_RYZYKA, RODZAJ_RYZYKA, KATEGORIA_RYZYKA, OSOBA_ODPOWIEDZIALNA, "
    "TERMIN_WYKONANIA_WERYFIKACJI, CELE");

const QString kStanowisko = QStringLiteral("stanowisko_");
const QString kCzynnosc = QStringLiteral("czynnosc_");

// A failure that ends the copy; the part is named in the message.
struct Failure {
    QString text;
};

// A statement prepared once and run for every row: thousands of rows in
// one copy, where preparing each time would double the time.
class Prepared {
public:
    Prepared(Db::Connection& c, const QString& sql) : m_q(c.db())
    {
        m_q.setForwardOnly(true);
        if (!m_q.prepare(sql))
            throw Db::Error(Db::errorText(m_q.lastError()));
    }
    void run(std::initializer_list<QVariant> values)
    {
        int i = 0;
        for (const QVariant& v : values)
            m_q.bindValue(i++, v);
        if (!m_q.exec())
            throw Db::Error(Db::errorText(m_q.lastError()));
    }

private:
    QSqlQuery m_q;
};

struct FileCopy {
    QString from;
    QString to;
    QString error;
    bool ok = false;
};

// Each written file is synced to disk before it counts as written; a few
// copies at a time keep thousands of documents from taking a minute.
void copyFiles(std::vector<FileCopy>& files)
{
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < files.size(); i = next++)
            files[i].ok = FileWriter::copy(files[i].from, files[i].to, &files[i].error);
    };
    const size_t workers = std::min<size_t>(8, (files.size() + 15) / 16);
    std::vector<std::thread> threads;
    for (size_t i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
}

// An employee's name, position and cell (columns 1 to 3 of the query's
// current row) as one key; an empty text and a missing one differ.
QString identity(const Db::Query& q)
{
    QString key;
    for (int i = 1; i <= 3; ++i) {
        const QVariant v = q.value(i);
        key += Var::IsNull(v) ? QStringLiteral("\u0001") : QStringLiteral("\u0002") + Var::ToText(v);
        key += QChar(0x1f);
    }
    return key;
}

class Copier {
public:
    Copier(Db::Connection& c, int source, int target, EmployeeNumbers& numbers)
        : m_c(c), m_source(source), m_target(target), m_numbers(numbers)
    {
    }

    void settings();
    void goals();
    void structure();
    void risks();

    bool exists(int proceeding)
    {
        Db::Query q = query(QStringLiteral("SELECT ID FROM POSTEPOWANIA WHERE ID = :ID"));
        q.setParam(QStringLiteral("ID"), proceeding);
        q.open();
        return q.recordCount() > 0;
    }

    // Files written by this run, removed again when the copy fails.
    QStringList written;
    Result result;

private:
    Db::Query query(const QString& sql)
    {
        Db::Query q(m_c);
        q.setSql(sql);
        return q;
    }
    // Keys reserved in one step; the first of count new keys.
    int reserveKeys(const QString& generator, int count)
    {
        Db::Query q = query(QStringLiteral("SELECT GEN_ID(") + generator + QStringLiteral(", ") +
                            QString::number(count) + QStringLiteral(") FROM RDB$DATABASE"));
        q.open();
        q.first();
        return int(q.value(0).toLongLong() - count + 1);
    }

    Db::Connection& m_c;
    const int m_source;
    const int m_target;
    EmployeeNumbers& m_numbers;
    // Source employee → its copy made by this run.
    QHash<int, int> m_employeeCopies;
};

void Copier::settings()
{
    Db::Query src = query(QStringLiteral(
        "SELECT FK_RJD_PST, FK_PRJD_PST, ADMINISTRACJA, WERSJA, POZIOM FROM POSTEPOWANIA WHERE ID = :ID"));
    src.setParam(QStringLiteral("ID"), m_source);
    src.open();
    if (src.recordCount() == 0)
        return;
    src.first();
    const QVariant type = src.value(QStringLiteral("FK_RJD_PST"));

    // A subtype of another type would leave the target with a type and
    // subtype that do not match; the catalogues would then offer nothing
    // for the unit's subtype.
    Db::Query own = query(QStringLiteral("SELECT S.FK_RJD_PRJD FROM POSTEPOWANIA P "
                                         "LEFT JOIN PODRODZAJE_JEDNOSTEK S ON S.ID = P.FK_PRJD_PST WHERE P.ID = :ID"));
    own.setParam(QStringLiteral("ID"), m_target);
    own.open();
    own.first();
    const QVariant ownSubtypeType = own.eof() ? QVariant() : own.value(0);
    const bool keepSubtype = !Var::IsNull(ownSubtypeType) && Var::ToInt(ownSubtypeType) == Var::ToInt(type);

    Db::Query upd = query(QStringLiteral("UPDATE POSTEPOWANIA SET FK_RJD_PST = :FK_RJD_PST, "
                                         "ADMINISTRACJA = :ADMINISTRACJA, WERSJA = :WERSJA, POZIOM = :POZIOM") +
                          (keepSubtype ? QString() : QStringLiteral(", FK_PRJD_PST = :FK_PRJD_PST")) +
                          QStringLiteral(" WHERE ID = :ID"));
    for (const char* column : {"FK_RJD_PST", "FK_PRJD_PST", "ADMINISTRACJA", "WERSJA", "POZIOM"}) {
        const QString name = QString::fromLatin1(column);
        if (name != QLatin1String("FK_PRJD_PST") || !keepSubtype)
            upd.setParam(name, src.value(name));
    }
    upd.setParam(QStringLiteral("ID"), m_target);
    upd.execute();
}

void Copier::goals()
{
    Db::Query count = query(QStringLiteral("SELECT COUNT(*) FROM CELE WHERE FK_PST_CEL = :S"));
    count.setParam(QStringLiteral("S"), m_source);
    count.open();
    count.first();
    result.goals = Var::ToInt(count.value(0));
    if (result.goals == 0)
        return;
    // VER says to which goal set a goal belongs; without it an extended
    // goal would join the basic set.
    Db::Query ins = query(QStringLiteral("INSERT INTO CELE (ID, FK_PST_CEL, VER, ") + kGoalColumns +
                          QStringLiteral(") SELECT NEXT VALUE FOR G_CELE_ID, ") + QString::number(m_target) +
                          QStringLiteral(", VER, ") + kGoalColumns +
                          QStringLiteral(" FROM CELE WHERE FK_PST_CEL = :S ORDER BY ID"));
    ins.setParam(QStringLiteral("S"), m_source);
    ins.execute();
}

void Copier::structure()
{
    Db::Query src = query(QStringLiteral("SELECT ID, HD_NUM FROM PRACOWNICY WHERE FK_PST_PRC = :S ORDER BY ID"));
    src.setParam(QStringLiteral("S"), m_source);
    src.open();
    if (src.recordCount() == 0)
        return;
    int key = reserveKeys(QStringLiteral("G_PRACOWNICY_ID"), src.recordCount());

    Prepared ins(m_c, QStringLiteral("INSERT INTO PRACOWNICY (ID, FK_PST_PRC, HD_NUM, ") + kEmployeeColumns +
                          QStringLiteral(", HD_CZYNNOSC, HD_STANOWISKO) SELECT CAST(? AS INTEGER), ") +
                          QString::number(m_target) + QStringLiteral(", CAST(? AS INTEGER), ") + kEmployeeColumns +
                          QStringLiteral(", CAST(? AS VARCHAR(255)), CAST(? AS VARCHAR(255)) "
                                         "FROM PRACOWNICY WHERE ID = ?"));
    const QVariant none(QMetaType(QMetaType::QString));
    const QVariant yes(QStringLiteral("Tak"));
    std::vector<FileCopy> documents;
    const auto document = [&](const QString& prefix, int from, int to) {
        const QString target = EmployeeNumbers::DocumentPath(prefix, to);
        // The allocator hands out only numbers without documents; a file
        // that appeared since belongs to someone else.
        if (QFile::exists(target))
            throw Failure{QStringLiteral("Plik %1 już istnieje.").arg(target)};
        documents.push_back({EmployeeNumbers::DocumentPath(prefix, from), target, QString(), false});
    };
    for (src.first(); !src.eof(); src.next(), ++key) {
        const int from = Var::ToInt(src.value(1));
        const int number = m_numbers.Next();
        if (number <= 0)
            throw Failure{QStringLiteral("Nie udało się nadać numeru nowemu pracownikowi.")};
        // The flags say which documents the copy has, whatever the source's
        // flags claimed.
        const bool position = from > 0 && EmployeeNumbers::HasDocument(kStanowisko, from);
        const bool duties = from > 0 && EmployeeNumbers::HasDocument(kCzynnosc, from);
        ins.run({key, number, duties ? yes : none, position ? yes : none, src.value(0)});
        m_employeeCopies.insert(Var::ToInt(src.value(0)), key);
        ++result.employees;
        if (position)
            document(kStanowisko, from, number);
        if (duties)
            document(kCzynnosc, from, number);
    }

    // Documents only for rows that are in.
    copyFiles(documents);
    QString failed;
    for (const FileCopy& f : documents) {
        if (f.ok)
            written << f.to;
        else if (failed.isEmpty())
            failed = QStringLiteral("Nie można zapisać pliku %1.\n%2").arg(f.to, f.error);
    }
    if (!failed.isEmpty())
        throw Failure{failed};
    result.files = int(documents.size());
}

void Copier::risks()
{
    Db::Query src = query(
        QStringLiteral("SELECT ID, TYP_KWS, FK_PRC_KWS FROM KWESTIONARIUSZE WHERE FK_PST_KWS = :S ORDER BY ID"));
    src.setParam(QStringLiteral("S"), m_source);
    src.open();
    if (src.recordCount() == 0)
        return;

    // Questionnaire numbers continue the target's numbering of each type.
    QHash<int, int> lastNumber;
    {
        Db::Query q = query(QStringLiteral(
            "SELECT TYP_KWS, MAX(NUMER) FROM KWESTIONARIUSZE WHERE FK_PST_KWS = :T GROUP BY TYP_KWS"));
        q.setParam(QStringLiteral("T"), m_target);
        q.open();
        for (q.first(); !q.eof(); q.next())
            lastNumber.insert(Var::ToInt(q.value(0)), Var::ToInt(q.value(1)));
    }
    // The unit has one unit-level questionnaire; the target's own is reused.
    int unitLevel = 0;
    {
        Db::Query q = query(QStringLiteral(
            "SELECT FIRST 1 ID FROM KWESTIONARIUSZE WHERE TYP_KWS = 2 AND FK_PST_KWS = :T ORDER BY ID"));
        q.setParam(QStringLiteral("T"), m_target);
        q.open();
        if (q.recordCount() > 0)
            unitLevel = Var::ToInt(q.value(0));
    }
    // A questionnaire names a person of its own proceeding: the copy made
    // now, else the target's only employee of the same name, position and
    // cell, else nobody (the user chooses again).
    QHash<int, QVariant> namesake;
    {
        Db::Query people = query(QStringLiteral(
            "SELECT DISTINCT P.ID, P.IMIE_NAZWISKO, P.STANOWISKO_PRACY, P.FK_PRC_KOR FROM KWESTIONARIUSZE K "
            "JOIN PRACOWNICY P ON P.ID = K.FK_PRC_KWS WHERE K.FK_PST_KWS = :S"));
        people.setParam(QStringLiteral("S"), m_source);
        people.open();
        QHash<QString, QList<int>> wanted; // name, position and cell → source employees
        for (people.first(); !people.eof(); people.next())
            if (!m_employeeCopies.contains(Var::ToInt(people.value(0))))
                wanted[identity(people)] << Var::ToInt(people.value(0));
        if (!wanted.isEmpty()) {
            Db::Query own = query(QStringLiteral("SELECT ID, IMIE_NAZWISKO, STANOWISKO_PRACY, FK_PRC_KOR "
                                                 "FROM PRACOWNICY WHERE FK_PST_PRC = :T"));
            own.setParam(QStringLiteral("T"), m_target);
            own.open();
            QHash<QString, QList<int>> found;
            for (own.first(); !own.eof(); own.next()) {
                const QString id = identity(own);
                if (wanted.contains(id))
                    found[id] << Var::ToInt(own.value(0));
            }
            for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
                const QList<int> matches = found.value(it.key());
                if (matches.size() == 1)
                    for (int sourcePerson : it.value())
                        namesake.insert(sourcePerson, matches.first());
            }
        }
    }
    const auto person = [&](const QVariant& sourcePerson) -> QVariant {
        if (Var::IsNull(sourcePerson))
            return {};
        const int id = Var::ToInt(sourcePerson);
        if (const auto it = m_employeeCopies.constFind(id); it != m_employeeCopies.constEnd())
            return *it;
        return namesake.value(id);
    };

    int newOnes = 0;
    for (src.first(); !src.eof(); src.next())
        if (Var::ToInt(src.value(1)) != 2)
            ++newOnes;
    const bool needUnitLevel = unitLevel == 0 && [&] {
        for (src.first(); !src.eof(); src.next())
            if (Var::ToInt(src.value(1)) == 2)
                return true;
        return false;
    }();
    int key = reserveKeys(QStringLiteral("G_KWESTIONARIUSZE_ID"), newOnes + (needUnitLevel ? 1 : 0));

    Prepared ins(m_c,
                 QStringLiteral("INSERT INTO KWESTIONARIUSZE (ID, NUMER, VER, TYP_KWS, FK_PST_KWS, FK_PRC_KWS, "
                                "AKCEPTOWANE_RYZYKO, AKCEPTOWANE_RYZYKO_STR, DATA_DODANIA, SPORZADZIL, ZATWIERDZIL) "
                                "SELECT CAST(? AS INTEGER), CAST(? AS INTEGER), VER, TYP_KWS, ") +
                     QString::number(m_target) +
                     QStringLiteral(", CAST(? AS INTEGER), AKCEPTOWANE_RYZYKO, AKCEPTOWANE_RYZYKO_STR, DATA_DODANIA, "
                                    "SPORZADZIL, ZATWIERDZIL FROM KWESTIONARIUSZE WHERE ID = ?"));
    Prepared assessments(m_c, QStringLiteral("INSERT INTO OCENY_RYZYKA (ID, FK_KWS_ORZ, ") + kAssessmentColumns +
                                  QStringLiteral(") SELECT NEXT VALUE FOR G_OCENY_RYZYKA_ID, CAST(? AS INTEGER), ") +
                                  kAssessmentColumns +
                                  QStringLiteral(" FROM OCENY_RYZYKA WHERE FK_KWS_ORZ = ? ORDER BY ID"));
    const QVariant nobody(QMetaType(QMetaType::Int));
    Db::Query count = query(QStringLiteral("SELECT COUNT(*) FROM OCENY_RYZYKA O JOIN KWESTIONARIUSZE K ON "
                                           "K.ID = O.FK_KWS_ORZ WHERE K.FK_PST_KWS = :S"));
    count.setParam(QStringLiteral("S"), m_source);
    count.open();
    count.first();
    result.assessments = Var::ToInt(count.value(0));
    for (src.first(); !src.eof(); src.next()) {
        const int type = Var::ToInt(src.value(1));
        int questionnaire = type == 2 ? unitLevel : 0;
        if (questionnaire == 0) {
            questionnaire = key++;
            const int number = ++lastNumber[type];
            const QVariant who = person(src.value(2));
            ins.run({questionnaire, number, Var::IsNull(who) ? nobody : who, src.value(0)});
            ++result.questionnaires;
            if (type == 2)
                unitLevel = questionnaire;
        }
        assessments.run({questionnaire, src.value(0)});
    }
}

} // namespace

QString SettingsQuestion()
{
    return QStringLiteral("Czy skopiować dane o typie jednostki i ustawieniach postępowania?");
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

Result Run(int source, int target, const Parts& parts, EmployeeNumbers& numbers)
{
    Result none;
    if (source == target) {
        none.message = openProceedingRefused();
        return none;
    }
    if (!parts.settings && !parts.goals && !parts.structure && !parts.risks) {
        none.ok = true;
        return none;
    }
    Db::Connection* connection = Helper::Connection();
    if (!connection) {
        none.message = QStringLiteral("Brak połączenia z bazą danych. Nie skopiowano danych.");
        return none;
    }

    Copier copier(*connection, source, target, numbers);
    QString part = QStringLiteral("rozpoczęcie kopiowania");
    const auto fail = [&](const QString& why) {
        for (const QString& path : copier.written)
            QFile::remove(path);
        Result r;
        r.message = QStringLiteral("Nie udało się skopiować danych: błąd w części „%1”. "
                                   "Nie skopiowano niczego, postępowanie pozostało bez zmian.\n%2")
                        .arg(part, why);
        return r;
    };
    try {
        Db::Transaction transaction(*connection);
        if (!copier.exists(source)) {
            none.message = QStringLiteral("Wybrane postępowanie już nie istnieje. Nie skopiowano danych.");
            return none;
        }
        if (!copier.exists(target)) {
            none.message = QStringLiteral("Postępowanie, do którego mają trafić dane, już nie istnieje. "
                                          "Nie skopiowano danych.");
            return none;
        }
        if (parts.settings) {
            part = QStringLiteral("typ jednostki i ustawienia postępowania");
            copier.settings();
        }
        if (parts.goals) {
            part = QStringLiteral("cele i mierniki");
            copier.goals();
        }
        if (parts.structure) {
            part = QStringLiteral("struktura organizacyjna");
            copier.structure();
        }
        if (parts.risks) {
            part = QStringLiteral("czynniki ryzyka");
            copier.risks();
        }
        part = QStringLiteral("zatwierdzenie zmian w bazie danych");
        transaction.commit();
    } catch (const Db::Error& e) {
        return fail(e.message());
    } catch (const Failure& f) {
        return fail(f.text);
    }
    copier.result.ok = true;
    return copier.result;
}

} // namespace ProceedingCopy

namespace {

void copyFromAnotherProceeding(QWidget* page)
{
    QPointer<TxfmBaseLst> list = qobject_cast<TxfmBaseLst*>(page);
    const int target = list ? Var::ToInt(list->GetParam(QStringLiteral("ID_PST"))) : 0;
    const int source = PickFromList<TfmPstLst>(MVar(), page);
    if (source <= 0)
        return;
    if (source == target) {
        AppHelper::ShowWarning(openProceedingRefused());
        return;
    }
    // All answers first: the chosen parts then go in as one transaction,
    // with no question box open while it runs.
    ProceedingCopy::Parts parts;
    parts.settings = AppHelper::AskYesNo(ProceedingCopy::SettingsQuestion()) == Ui::Yes;
    parts.goals = AppHelper::AskYesNo(ProceedingCopy::GoalsQuestion()) == Ui::Yes;
    parts.structure = AppHelper::AskYesNo(ProceedingCopy::StructureQuestion()) == Ui::Yes;
    parts.risks = AppHelper::AskYesNo(ProceedingCopy::RisksQuestion()) == Ui::Yes;

    EmployeeNumbers numbers;
    const ProceedingCopy::Result result = ProceedingCopy::Run(source, target, parts, numbers);
    if (!result.ok)
        AppHelper::ShowWarning(result.message);
    if (frMain)
        frMain->RefreshTreeKeepSelection();
    if (list)
        list->Reload(0);
}

} // namespace

void RegisterProceedingCopy()
{
    RegisterStructureAction(TfmPrcLst::CopyAction, copyFromAnotherProceeding);
}
