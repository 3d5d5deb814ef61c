#include "ProceedingCopyEngine.h"

#include "EmployeeNumbers.h"
#include "ProceedingLocks.h"
#include "QuestionnaireCell.h"
#include "db/DbConnection.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "db/DbTransaction.h"
#include "text/FileWriter.h"
#include "uHelper.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace ProceedingCopy {

namespace {

const QString kGoalColumns = QStringLiteral(
    "CEL, NAZWA, PLANOWANA_WARTOSC, NAJWAZNIEJSZE_ZADANIE, ODNIESIENIE, LP, PRIORYTET, TERMIN_REALIZACJI, "
    "WYKONAWCA, OSOBA_ODPOWIEDZIALNA, UWAGI, RYZYKA, REAKCJA_NA_RYZYKO, WLASCICIEL_RYZYKA, PODJETE_ZADANIA, "
    "OSIAGNIETA_WARTOSC, PROCENT, NAJW_NIEZR_ZADANIA, PRZYCZYNY_BRAKU_REALIZACJI, SPR_REALIZACJI_UWAGI");

// The cell's name and symbol as the employee recorded them go apart: a
// cell the target has already takes the target's (CellNames).
const QString kEmployeeColumns = QStringLiteral("STANOWISKO_PRACY, SYMBOL_SP, IMIE_NAZWISKO, FK_PRC_KOR");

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
            throw Db::failure(m_q.lastError());
    }
    void run(std::initializer_list<QVariant> values)
    {
        int i = 0;
        for (const QVariant& v : values)
            m_q.bindValue(i++, v);
        if (!m_q.exec())
            throw Db::failure(m_q.lastError());
    }

private:
    QSqlQuery m_q;
};

// A document copied to its temporary name (to) that becomes final once the
// rows are committed.
struct FileCopy {
    QString from;
    QString to;
    QString final;
    QString error;
    bool ok = false;
};

// Each written file is synced to disk before it counts as written; a few
// copies at a time keep thousands of documents from taking a minute. The
// copies run beside the rest of the copy, which only writes rows, and are
// collected before the commit.
class DocumentCopies {
public:
    DocumentCopies() = default;
    DocumentCopies(const DocumentCopies&) = delete;
    DocumentCopies& operator=(const DocumentCopies&) = delete;
    ~DocumentCopies() { wait(); }

    void start(std::vector<FileCopy> files)
    {
        m_files = std::move(files);
        const size_t workers = std::min<size_t>(8, (m_files.size() + 15) / 16);
        for (size_t w = 0; w < workers; ++w)
            m_workers.emplace_back([this] {
                for (size_t i = m_next++; i < m_files.size(); i = m_next++)
                    m_files[i].ok = FileWriter::copy(m_files[i].from, m_files[i].to, &m_files[i].error);
            });
    }
    // Every copy done; then the files may be read.
    void wait()
    {
        for (std::thread& t : m_workers)
            t.join();
        m_workers.clear();
    }
    const std::vector<FileCopy>& files() const { return m_files; }

private:
    std::vector<FileCopy> m_files;
    std::vector<std::thread> m_workers;
    std::atomic<size_t> m_next{0};
};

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

// How the target recorded each cell of the register it has (by the first
// employee entered there, else by a questionnaire that kept the cell): the
// copies take it, so that one cell has one name and symbol in a year and
// its risks one series of numbers.
class CellNames {
public:
    struct Name {
        // As the row stores them (an employee row may store none and show
        // the register's).
        QVariant storedName, storedSymbol;
        // As the views show them.
        QString name, symbol;
    };

    void read(Db::Connection& c, int target)
    {
        if (m_read)
            return;
        m_read = true;
        Db::Query e(c);
        e.setSql(QStringLiteral("SELECT P.FK_PRC_KOR, P.KOMORKA_ORGANIZACYJNA, P.SYMBOL_KO, V.KOMORKA_ORGANIZACYJNA, "
                                "V.SYMBOL_KO FROM (SELECT MIN(ID) AS ID FROM PRACOWNICY WHERE FK_PST_PRC = :T "
                                "AND FK_PRC_KOR IS NOT NULL GROUP BY FK_PRC_KOR) G "
                                "JOIN PRACOWNICY P ON P.ID = G.ID JOIN V_PRC_KOMORKA V ON V.ID = P.ID"));
        e.setParam(QStringLiteral("T"), target);
        e.open();
        for (e.first(); !e.eof(); e.next())
            m_names.insert(Var::ToInt(e.value(0)), {e.value(1), e.value(2), Var::ToText(e.value(3)).trimmed(),
                                                     Var::ToText(e.value(4)).trimmed()});
        Db::Query k(c);
        k.setSql(QStringLiteral("SELECT FK_KOR_KWS, KOMORKA_ORGANIZACYJNA, SYMBOL_KO FROM KWESTIONARIUSZE "
                                "WHERE FK_PST_KWS = :T AND FK_KOR_KWS IS NOT NULL AND KOMORKA_ORGANIZACYJNA IS NOT NULL "
                                "ORDER BY ID"));
        k.setParam(QStringLiteral("T"), target);
        k.open();
        for (k.first(); !k.eof(); k.next())
            if (!m_names.contains(Var::ToInt(k.value(0))))
                m_names.insert(Var::ToInt(k.value(0)), {k.value(1), k.value(2), Var::ToText(k.value(1)).trimmed(),
                                                         Var::ToText(k.value(2)).trimmed()});
    }
    // The target's name of the cell; null when the target has not got it.
    const Name* find(const QVariant& cell) const
    {
        if (Var::IsNull(cell))
            return nullptr;
        const auto it = m_names.constFind(Var::ToInt(cell));
        return it == m_names.constEnd() ? nullptr : &*it;
    }
    // A copy that recorded the cell as shown takes the target's name: noted
    // once per pair of names.
    void taken(const Name& target, const QString& name, const QString& symbol, Result& result)
    {
        if (target.name == name.trimmed() && target.symbol == symbol.trimmed())
            return;
        const auto shown = [](const QString& n, const QString& sym) {
            return QStringLiteral("„%1”").arg(n.trimmed()) +
                   (sym.trimmed().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(sym.trimmed()));
        };
        const QPair<QString, QString> pair{shown(name, symbol), shown(target.name, target.symbol)};
        if (!result.cellsRenamed.contains(pair))
            result.cellsRenamed << pair;
    }

private:
    bool m_read = false;
    QHash<int, Name> m_names;
};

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
    void scales();
    void methods();

    bool exists(int proceeding)
    {
        Db::Query q = query(QStringLiteral("SELECT ID FROM POSTEPOWANIA WHERE ID = :ID"));
        q.setParam(QStringLiteral("ID"), proceeding);
        q.open();
        return q.recordCount() > 0;
    }

    // The job documents copied while the other parts run. The first that
    // could not be written, as the structure's failure; empty when all were.
    QString documentsFailed();
    // Files written by this run under their temporary names, removed again
    // when the copy fails; known once documentsFailed has been asked.
    QStringList written;
    // The same with their own names, given once the rows are committed.
    QList<QPair<QString, QString>> finals;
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
    CellNames m_cells;
    DocumentCopies m_documents;
    bool m_documentsCollected = false;
    QString m_documentsFailed;
};

void Copier::settings()
{
    Db::Query src = query(QStringLiteral("SELECT FK_RJD_PST, FK_PRJD_PST, ADMINISTRACJA, WERSJA, POZIOM, "
                                         "METODA_SZACOWANIA FROM POSTEPOWANIA WHERE ID = :ID"));
    src.setParam(QStringLiteral("ID"), m_source);
    src.open();
    if (src.recordCount() == 0)
        return;
    src.first();
    const QVariant type = src.value(QStringLiteral("FK_RJD_PST"));

    // A subtype of another type would leave the target with a type and
    // subtype that do not match; the catalogues would then offer nothing
    // for the unit's subtype.
    Db::Query own = query(QStringLiteral("SELECT S.FK_RJD_PRJD, P.FK_RJD_PST, P.FK_PRJD_PST, P.ADMINISTRACJA "
                                         "FROM POSTEPOWANIA P "
                                         "LEFT JOIN PODRODZAJE_JEDNOSTEK S ON S.ID = P.FK_PRJD_PST WHERE P.ID = :ID"));
    own.setParam(QStringLiteral("ID"), m_target);
    own.open();
    own.first();
    const QVariant ownSubtypeType = own.eof() ? QVariant() : own.value(0);
    const bool keepSubtype = !Var::IsNull(ownSubtypeType) && Var::ToInt(ownSubtypeType) == Var::ToInt(type);

    // What the proceeding page locks stays: the unit type that the control
    // reports chose their surveys by, the administration its goals were
    // written for (and with the government's the full plan, as the page
    // sets it).
    const ProceedingLocks locks = ProceedingLocks::Of(m_target);
    const auto differs = [&](const char* column) {
        const QString name = QString::fromLatin1(column);
        return Var::ToText(src.value(name)).trimmed() != Var::ToText(own.value(name)).trimmed();
    };
    result.typeKept = locks.type && (differs("FK_RJD_PST") || (!keepSubtype && differs("FK_PRJD_PST")));
    result.administrationKept = locks.administration && differs("ADMINISTRACJA");
    QStringList columns{QStringLiteral("POZIOM"), QStringLiteral("METODA_SZACOWANIA")};
    if (!locks.type) {
        columns << QStringLiteral("FK_RJD_PST");
        if (!keepSubtype)
            columns << QStringLiteral("FK_PRJD_PST");
    }
    if (!locks.administration)
        columns << QStringLiteral("ADMINISTRACJA");
    if (!locks.administration || Var::ToInt(own.value(QStringLiteral("ADMINISTRACJA"))) == 1)
        columns << QStringLiteral("WERSJA");

    // The estimation method goes with the settings: the risk levels of the
    // copied assessments are worked out by it, and under another method
    // levels of 20, 15 and 12 would read 9, 8 and 7.
    QStringList sets;
    for (const QString& c : std::as_const(columns))
        sets << c + QStringLiteral(" = :") + c;
    Db::Query upd = query(QStringLiteral("UPDATE POSTEPOWANIA SET ") + sets.join(QStringLiteral(", ")) +
                          QStringLiteral(" WHERE ID = :ID"));
    for (const QString& c : std::as_const(columns))
        upd.setParam(c, src.value(c));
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
    // Goals are numbered within their part and goal set: the copied ones
    // follow the target's own goals of that part and set, in the order the
    // source lists them, so that no number stands twice. The highest
    // numbers are read first; the insert then adds each goal's place in its
    // group of the source.
    Db::Query top = query(QStringLiteral("SELECT COALESCE(PRIORYTET, 1), COALESCE(VER, 0), MAX(LP) FROM CELE "
                                         "WHERE FK_PST_CEL = :T GROUP BY 1, 2"));
    top.setParam(QStringLiteral("T"), m_target);
    top.open();
    QString after;
    for (top.first(); !top.eof(); top.next())
        after += QStringLiteral(" WHEN COALESCE(PRIORYTET, 1) = %1 AND COALESCE(VER, 0) = %2 THEN %3")
                     .arg(Var::ToInt(top.value(0)))
                     .arg(Var::ToInt(top.value(1)))
                     .arg(qMax(0, Var::ToInt(top.value(2))));
    const QString offset = after.isEmpty() ? QStringLiteral("0") : QStringLiteral("CASE") + after + QStringLiteral(" ELSE 0 END");
    QString columns = kGoalColumns;
    columns.replace(QStringLiteral(" LP,"), QString());
    // VER says to which goal set a goal belongs; without it an extended
    // goal would join the basic set. The places are counted over the keys
    // alone, which come out in that order and bring their goals: the
    // database sorts a row at the full width of its texts, and ordering
    // the whole goals moved tens of megabytes and took fifteen times as long.
    Db::Query ins = query(
        QStringLiteral("INSERT INTO CELE (ID, FK_PST_CEL, VER, LP, ") + columns +
        QStringLiteral(") SELECT NEXT VALUE FOR G_CELE_ID, ") + QString::number(m_target) +
        QStringLiteral(", VER, N.PLACE + ") + offset + QStringLiteral(", ") + columns +
        QStringLiteral(" FROM (SELECT ID AS GOAL, CAST(ROW_NUMBER() OVER (PARTITION BY COALESCE(PRIORYTET, 1), "
                       "COALESCE(VER, 0) ORDER BY LP, ID) AS INTEGER) AS PLACE FROM CELE WHERE FK_PST_CEL = :S) N "
                       "JOIN CELE ON CELE.ID = N.GOAL"));
    ins.setParam(QStringLiteral("S"), m_source);
    ins.execute();
}

void Copier::structure()
{
    Db::Query src = query(QStringLiteral("SELECT P.ID, P.HD_NUM, P.FK_PRC_KOR, V.KOMORKA_ORGANIZACYJNA, V.SYMBOL_KO "
                                         "FROM PRACOWNICY P JOIN V_PRC_KOMORKA V ON V.ID = P.ID "
                                         "WHERE P.FK_PST_PRC = :S ORDER BY P.ID"));
    src.setParam(QStringLiteral("S"), m_source);
    src.open();
    if (src.recordCount() == 0)
        return;
    m_cells.read(m_c, m_target);
    int key = reserveKeys(QStringLiteral("G_PRACOWNICY_ID"), src.recordCount());

    // The cell as the target recorded it (flag 1), else as the source did.
    Prepared ins(m_c, QStringLiteral("INSERT INTO PRACOWNICY (ID, FK_PST_PRC, HD_NUM, KOMORKA_ORGANIZACYJNA, SYMBOL_KO, ") +
                          kEmployeeColumns +
                          QStringLiteral(", HD_CZYNNOSC, HD_STANOWISKO) SELECT CAST(? AS INTEGER), ") +
                          QString::number(m_target) +
                          QStringLiteral(", CAST(? AS INTEGER), "
                                         "IIF(CAST(? AS SMALLINT) = 1, CAST(? AS VARCHAR(255)), KOMORKA_ORGANIZACYJNA), "
                                         "IIF(CAST(? AS SMALLINT) = 1, CAST(? AS VARCHAR(255)), SYMBOL_KO), ") +
                          kEmployeeColumns +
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
        // Under a temporary name until the rows are committed: a copy that
        // fails or is killed leaves no document that looks like one.
        documents.push_back({EmployeeNumbers::DocumentPath(prefix, from), target + TemporarySuffix(), target,
                             QString(), false});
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
        const CellNames::Name* cell = m_cells.find(src.value(2));
        if (cell)
            m_cells.taken(*cell, Var::ToText(src.value(3)), Var::ToText(src.value(4)), result);
        const int own = cell ? 1 : 0;
        const auto stored = [&](const QVariant& v) { return cell && !Var::IsNull(v) ? v : none; };
        ins.run({key, number, own, stored(cell ? cell->storedName : QVariant()), own,
                 stored(cell ? cell->storedSymbol : QVariant()),
                 duties ? yes : none, position ? yes : none, src.value(0)});
        m_employeeCopies.insert(Var::ToInt(src.value(0)), key);
        ++result.employees;
        if (position)
            document(kStanowisko, from, number);
        if (duties)
            document(kCzynnosc, from, number);
    }

    // Documents only for rows that are in.
    if (!documents.empty() && !QDir().mkpath(EmployeeNumbers::DocumentFolder()))
        throw Failure{QStringLiteral("Nie można utworzyć folderu %1.")
                          .arg(QDir::toNativeSeparators(EmployeeNumbers::DocumentFolder()))};
    m_documents.start(std::move(documents));
}

QString Copier::documentsFailed()
{
    if (m_documentsCollected)
        return m_documentsFailed;
    m_documents.wait();
    m_documentsCollected = true;
    for (const FileCopy& f : m_documents.files()) {
        if (f.ok) {
            written << f.to;
            finals.append({f.to, f.final});
        } else if (m_documentsFailed.isEmpty()) {
            m_documentsFailed =
                QStringLiteral("Nie można zapisać pliku %1.\n%2").arg(QDir::toNativeSeparators(f.final), f.error);
        }
    }
    if (m_documentsFailed.isEmpty())
        result.files = int(m_documents.files().size());
    return m_documentsFailed;
}

void Copier::risks()
{
    Db::Query src = query(QStringLiteral("SELECT ID, TYP_KWS, FK_PRC_KWS, FK_KOR_KWS, KOMORKA_ORGANIZACYJNA, SYMBOL_KO "
                                         "FROM KWESTIONARIUSZE WHERE FK_PST_KWS = :S ORDER BY ID"));
    src.setParam(QStringLiteral("S"), m_source);
    src.open();
    if (src.recordCount() == 0)
        return;
    m_cells.read(m_c, m_target);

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
    // A work-position questionnaire names a person of its own proceeding:
    // the copy made now, else the target's only employee of the same name,
    // position and cell, else nobody (the user chooses again).
    QHash<int, QVariant> namesake;
    {
        Db::Query people = query(QStringLiteral(
            "SELECT DISTINCT P.ID, P.IMIE_NAZWISKO, P.STANOWISKO_PRACY, P.FK_PRC_KOR FROM KWESTIONARIUSZE K "
            "JOIN PRACOWNICY P ON P.ID = K.FK_PRC_KWS WHERE K.FK_PST_KWS = :S AND K.TYP_KWS = 0"));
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
    // A work-position questionnaire names a person; a cell questionnaire
    // names its cell through one of the cell's employees, and is matched by
    // the cell: any employee of that cell in the target stands for it.
    QHash<int, int> cellStandIns; // source employee → target employee of the same cell
    const auto person = [&](int type, const QVariant& sourcePerson) -> QVariant {
        if (Var::IsNull(sourcePerson))
            return {};
        const int id = Var::ToInt(sourcePerson);
        if (const auto it = m_employeeCopies.constFind(id); it != m_employeeCopies.constEnd())
            return *it;
        if (type != 1)
            return namesake.value(id);
        auto it = cellStandIns.find(id);
        if (it == cellStandIns.end())
            it = cellStandIns.insert(
                id, QuestionnaireCell::StandingEmployee(m_target, QuestionnaireCell::OfEmployee(id)));
        return *it > 0 ? QVariant(*it) : QVariant();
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
                                "AKCEPTOWANE_RYZYKO, AKCEPTOWANE_RYZYKO_STR, DATA_DODANIA, SPORZADZIL, ZATWIERDZIL, "
                                "FK_KOR_KWS, KOMORKA_ORGANIZACYJNA, SYMBOL_KO) "
                                "SELECT CAST(? AS INTEGER), CAST(? AS INTEGER), VER, TYP_KWS, ") +
                     QString::number(m_target) +
                     // A cell the questionnaire kept after its employee left goes with it, and its risks
                     // keep their numbers. A cell questionnaire with an employee takes the cell of the
                     // target's employee that stands for it (the database records it), or none.
                     // A kept cell that the target has takes the target's name (flag 1).
                     QStringLiteral(", CAST(? AS INTEGER), AKCEPTOWANE_RYZYKO, AKCEPTOWANE_RYZYKO_STR, DATA_DODANIA, "
                                    "SPORZADZIL, ZATWIERDZIL, IIF(%1, NULL, FK_KOR_KWS), "
                                    "IIF(%1, NULL, IIF(CAST(? AS SMALLINT) = 1, CAST(? AS VARCHAR(255)), "
                                    "KOMORKA_ORGANIZACYJNA)), "
                                    "IIF(%1, NULL, IIF(CAST(? AS SMALLINT) = 1, CAST(? AS VARCHAR(255)), SYMBOL_KO)) "
                                    "FROM KWESTIONARIUSZE WHERE ID = ?")
                         .arg(QStringLiteral("TYP_KWS = 1 AND FK_PRC_KWS IS NOT NULL")));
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
            const QVariant who = person(type, src.value(2));
            // Only a cell the questionnaire kept is its own to rename.
            const CellNames::Name* cell = Var::IsNull(src.value(4)) ? nullptr : m_cells.find(src.value(3));
            if (cell && !(type == 1 && !Var::IsNull(src.value(2))))
                m_cells.taken(*cell, Var::ToText(src.value(4)), Var::ToText(src.value(5)), result);
            const QVariant noText(QMetaType(QMetaType::QString));
            ins.run({questionnaire, number, Var::IsNull(who) ? nobody : who, cell ? 1 : 0,
                     cell ? QVariant(cell->name) : noText, cell ? 1 : 0, cell ? QVariant(cell->symbol) : noText,
                     src.value(0)});
            ++result.questionnaires;
            if (Var::IsNull(who) && !Var::IsNull(src.value(2))) {
                if (type == 1)
                    ++result.withoutCell;
                else
                    ++result.withoutPerson;
            }
            if (type == 2)
                unitLevel = questionnaire;
        }
        assessments.run({questionnaire, src.value(0)});
    }
}

// The points of the assessments mean what the source's scales say: a
// target without a scale of its own takes the source's, so that its
// assessment windows and its risk map have levels to show. A scale the
// target already has is its own and stays.
void Copier::scales()
{
    struct Scale {
        const char* table;
        const char* proceeding;
        const char* name;
        ScaleCopy& outcome;
    };
    for (const Scale& sc : {Scale{"PRAWDOPODOBIENSTWO", "FK_PST_PRW", "PRAWDOPODOBIENSTWO_WYSTAPIENIA", result.likelihood},
                            Scale{"SKUTKI", "FK_PST_SKT", "SKUTEK_WYSTAPIENIA", result.impact}}) {
        const QString table = QString::fromLatin1(sc.table);
        const QString fk = QString::fromLatin1(sc.proceeding);
        const auto levels = [&](int proceeding) {
            Db::Query q = query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :P").arg(table, fk));
            q.setParam(QStringLiteral("P"), proceeding);
            q.open();
            q.first();
            return Var::ToInt(q.value(0));
        };
        if (levels(m_target) > 0) {
            sc.outcome.state = ScaleCopy::TargetHasOwn;
            continue;
        }
        sc.outcome.levels = levels(m_source);
        if (sc.outcome.levels == 0) {
            sc.outcome.state = ScaleCopy::SourceHasNone;
            continue;
        }
        const QString columns = QString::fromLatin1(sc.name) + QStringLiteral(", PUNKTY, OPIS");
        Db::Query ins = query(QStringLiteral("INSERT INTO %1 (ID, %2, %3) SELECT NEXT VALUE FOR G_%1_ID, %4, %3 "
                                             "FROM %1 WHERE %2 = :S ORDER BY ID")
                                  .arg(table, fk, columns, QString::number(m_target)));
        ins.setParam(QStringLiteral("S"), m_source);
        ins.execute();
        sc.outcome.state = ScaleCopy::Copied;
    }
}

void Copier::methods()
{
    Db::Query q = query(QStringLiteral("SELECT ID, METODA_SZACOWANIA FROM POSTEPOWANIA WHERE ID IN (:S, :T)"));
    q.setParam(QStringLiteral("S"), m_source);
    q.setParam(QStringLiteral("T"), m_target);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int method = Var::ToInt(q.value(1)) == 1 ? 1 : 0;
        if (Var::ToInt(q.value(0)) == m_source)
            result.sourceMethod = method;
        else
            result.targetMethod = method;
    }
}

} // namespace

QString OpenProceedingRefused()
{
    return QStringLiteral("Nie można kopiować danych z postępowania, które jest otwarte.\n"
                          "Wybierz inne postępowanie.");
}

Result Run(int source, int target, const Parts& parts, EmployeeNumbers& numbers)
{
    Result none;
    if (source == target) {
        none.message = OpenProceedingRefused();
        return none;
    }
    if (!parts.any()) {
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
        // A document that could not be written ends the copy in the
        // structure, before the parts that ran beside it.
        const QString documents = copier.documentsFailed();
        if (!documents.isEmpty())
            part = QStringLiteral("struktura organizacyjna");
        const QString reason = documents.isEmpty() ? why : documents;
        for (const QString& path : copier.written)
            QFile::remove(path);
        Result r;
        r.message = QStringLiteral("Nie udało się skopiować danych: błąd w części „%1”. "
                                   "Nie skopiowano niczego, postępowanie pozostało bez zmian.\n%2")
                        .arg(part, reason);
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
            part = QStringLiteral("skale prawdopodobieństwa i skutków");
            copier.scales();
        }
        copier.methods();
        if (const QString documents = copier.documentsFailed(); !documents.isEmpty())
            throw Failure{documents};
        part = QStringLiteral("zatwierdzenie zmian w bazie danych");
        transaction.commit();
    } catch (const Db::Error& e) {
        return fail(e.message());
    } catch (const Failure& f) {
        return fail(f.text);
    }
    // The rows are in: the documents become the employees'. One that cannot
    // be renamed now keeps its temporary name, which the next start finishes.
    for (const auto& [temporary, final] : std::as_const(copier.finals))
        if (!QFile::rename(temporary, final))
            copier.result.unfinished << final;
    copier.result.ok = true;
    return copier.result;
}

QString TemporarySuffix()
{
    return QStringLiteral(".kopiowanie");
}

int SweepLeftovers()
{
    Db::Connection* connection = Helper::Connection();
    const QDir folder(EmployeeNumbers::DocumentFolder());
    if (!connection || !folder.exists())
        return 0;
    // stanowisko_<n>.htm.kopiowanie is a whole copy; anything after that
    // suffix is a file the copy was still writing.
    static const QRegularExpression name(QStringLiteral("^(stanowisko_|czynnosc_)(\\d+)\\.htm") +
                                         QRegularExpression::escape(TemporarySuffix()) + QStringLiteral("(.*)$"));
    int dealt = 0;
    for (const QString& file : folder.entryList({QStringLiteral("*") + TemporarySuffix() + u'*'}, QDir::Files)) {
        const QRegularExpressionMatch m = name.match(file);
        if (!m.hasMatch())
            continue;
        const QString path = folder.filePath(file);
        const QString final = folder.filePath(m.captured(1) + m.captured(2) + QStringLiteral(".htm"));
        bool committed = false;
        if (m.captured(3).isEmpty() && !QFile::exists(final)) {
            // The copy's rows were committed when an employee of that number
            // has the document by its flag.
            try {
                Db::Query q(*connection);
                q.setSql(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY WHERE HD_NUM = :N AND %1 = 'Tak'")
                             .arg(m.captured(1) == QLatin1String("stanowisko_") ? QStringLiteral("HD_STANOWISKO")
                                                                                 : QStringLiteral("HD_CZYNNOSC")));
                q.setParam(QStringLiteral("N"), m.captured(2).toLongLong());
                q.open();
                q.first();
                committed = Var::ToInt(q.value(0)) > 0;
            } catch (const Db::Error&) {
                continue; // decided at a later start
            }
        }
        if (committed ? QFile::rename(path, final) : QFile::remove(path))
            ++dealt;
    }
    return dealt;
}

} // namespace ProceedingCopy
