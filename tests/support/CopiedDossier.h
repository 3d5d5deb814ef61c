/*
 * Builds a small database with a source and a target proceeding and turns the target into text, so
 * that a test of the copy can compare whole lines. A deriving test calls setUpCopy(), then seed(),
 * which inserts its rows through the add helpers and keeps the IDs that the later reads rely on.
 * state() then takes a snapshot of the target, and compareStates() sets two of them side by side.
 * The readers sort their lines and leave out row IDs, so neither the order of the rows nor freshly
 * generated keys show up as differences. tearDownCopy() ends the test.
 */
#pragma once
#include "DbFixture.h"
#include "EmployeeNumbers.h"
#include "db/DbQuery.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTest>

// Two proceedings to copy one into the other, as the tests of the copy from
// another proceeding seed them, and the target read back as lines that a
// failure shows readably: for the copy run alone and for the page's command.
class CopiedDossier : protected DbFixture {
protected:
    // Trimmed so that padding around a stored text does not make two equal lines differ.
    static QString q(const QVariant& v) { return Var::ToText(v).trimmed(); }

    // Row IDs that seed() fills in; zero until then. The two cells belong to neither proceeding,
    // so source and target employees refer to the same ones.
    int src = 0, dst = 0, cellA = 0, cellB = 0;
    int ewaS = 0, janS = 0, ewaT = 0;
    QSet<int> targetBefore; // the target's own employees

    // For init() and cleanup(): a full database whose employee numbers come
    // from the database itself, and nothing said yet.
    bool setUpCopy()
    {
        if (!setUp(ProgramFolder::FullDatabase))
            return false;
        EmployeeNumbers::SetSource({});
        rec->clear();
        return true;
    }
    void tearDownCopy()
    {
        // Reset before the folder and the database go, so that a source set by one test does not
        // reach the next.
        EmployeeNumbers::SetSource({});
        tearDown();
    }

    int addProceeding(const QString& name, int type, int subtype, int admin, int version, int level)
    {
        // Each proceeding gets a user row of its own, because the row below refers to one by ID.
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), name}});
        return insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), name},
                                                       {QStringLiteral("ROK"), 2025},
                                                       {QStringLiteral("FK_UZT_PST"), user},
                                                       {QStringLiteral("FK_RJD_PST"), type},
                                                       {QStringLiteral("FK_PRJD_PST"), subtype},
                                                       {QStringLiteral("ADMINISTRACJA"), admin},
                                                       {QStringLiteral("WERSJA"), version},
                                                       {QStringLiteral("POZIOM"), level}});
    }
    // The number is a variant so that a caller can pass QVariant() for an employee without one;
    // zero would be stored as a number.
    int addEmployee(int pst, const QString& name, const QString& position, int cell, const QVariant& number,
                    const QString& flag = QString())
    {
        // The symbol is made from the first three letters of the name: "Ewa Kowalska" gets
        // "S-Ewa". Namesakes therefore share it, and it does not tell them apart.
        MVar v{{QStringLiteral("FK_PST_PRC"), pst},          {QStringLiteral("IMIE_NAZWISKO"), name},
               {QStringLiteral("STANOWISKO_PRACY"), position}, {QStringLiteral("FK_PRC_KOR"), cell},
               {QStringLiteral("SYMBOL_SP"), QStringLiteral("S-") + name.left(3)}};
        // An invalid variant leaves HD_NUM out of the insert altogether.
        if (number.isValid())
            v[QStringLiteral("HD_NUM")] = number;
        // Stale flags: the copy must tell from the files.
        if (!flag.isEmpty())
            v[QStringLiteral("HD_STANOWISKO")] = flag;
        return insert(QStringLiteral("PRACOWNICY"), v);
    }
    int addQuestionnaire(int pst, int type, int number, const QString& by, int person, const QStringList& risks)
    {
        MVar v{{QStringLiteral("FK_PST_KWS"), pst},     {QStringLiteral("TYP_KWS"), type},
               {QStringLiteral("NUMER"), number},       {QStringLiteral("VER"), 1},
               {QStringLiteral("SPORZADZIL"), by},      {QStringLiteral("AKCEPTOWANE_RYZYKO"), 6},
               {QStringLiteral("DATA_DODANIA"), QDate(2024, 3, 1)}};
        // A person of 0 leaves the reference out of the insert; questionnaires() shows a null
        // reference as "-".
        if (person > 0)
            v[QStringLiteral("FK_PRC_KWS")] = person;
        const int id = insert(QStringLiteral("KWESTIONARIUSZE"), v);
        // The risks differ only in their text, so the text is what identifies one in the lines of
        // questionnaires(). The questionnaire has to be inserted first, since each risk row refers
        // to its ID.
        for (const QString& r : risks)
            insert(QStringLiteral("OCENY_RYZYKA"), {{QStringLiteral("FK_KWS_ORZ"), id},
                                                    {QStringLiteral("OPIS"), r},
                                                    {QStringLiteral("PRAWDOPODOBIENSTWO"), 2},
                                                    {QStringLiteral("SKUTEK"), 3},
                                                    {QStringLiteral("TERMIN_WYKONANIA"), QDate(2025, 6, 30)}});
        return id;
    }
    void addGoal(int pst, const QString& goal, int ver)
    {
        insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), pst},
                                        {QStringLiteral("CEL"), goal},
                                        {QStringLiteral("LP"), 1},
                                        {QStringLiteral("PRIORYTET"), 2},
                                        {QStringLiteral("PROCENT"), 40},
                                        {QStringLiteral("VER"), ver},
                                        {QStringLiteral("TERMIN_REALIZACJI"), QDate(2025, 12, 31)}});
    }
    // A failed QVERIFY leaves only this function: the test is marked as failed, but the caller
    // goes on with its next statement.
    static void writeDocument(const QString& prefix, int number, const QByteArray& text)
    {
        const QString path = EmployeeNumbers::DocumentPath(prefix, number);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    static QByteArray document(const QString& prefix, int number)
    {
        QFile f(EmployeeNumbers::DocumentPath(prefix, number));
        // A missing document and an empty one both give an empty array; the keys of files() tell
        // them apart.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // name → contents of every job document on disk
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> out;
        const QDir dir(folder->file(QStringLiteral("attach/htmldoc")));
        // A folder that does not exist yet lists no entries, so the result is then an empty map
        // and not a failure.
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::ReadOnly);
            out.insert(name, f.readAll());
        }
        return out;
    }
    QList<MVar> rows(const QString& sql)
    {
        QList<MVar> out;
        auto query = Helper::NewQuery(sql);
        for (query->first(); !query->eof(); query->next()) {
            MVar r;
            // Values are kept by field name, so if a query returns two fields of the same name,
            // the later one replaces the earlier.
            for (int i = 0; i < query->fieldCount(); ++i)
                r[query->fieldName(i)] = query->value(i);
            out << r;
        }
        return out;
    }

    // Whether every numbered employee has a number of their own.
    bool employeeNumbersDistinct()
    {
        // Looks at the employees of all proceedings, not just the target. After seed() the numbers
        // are 101, 102, 201, 202 and 203, five rows and five distinct values; one more employee
        // with 201 would make six rows against five values, hence false. With no numbered employee
        // the answer is true.
        const QList<MVar> numbered = rows(QStringLiteral("select HD_NUM from PRACOWNICY where HD_NUM is not null"));
        QSet<int> distinct;
        for (const MVar& e : numbered)
            distinct.insert(Var::ToInt(e.at("HD_NUM")));
        return distinct.size() == numbered.size();
    }

    // The target as lines a failure message shows readably.
    QString settings(int pst)
    {
        // For the rows of seed() the source reads "3|8|1|1|2" and the target "1|1|0|0|1".
        const MVar r = rows(QStringLiteral("select * from POSTEPOWANIA where ID = ") + QString::number(pst)).value(0);
        QStringList s;
        for (const char* c : {"FK_RJD_PST", "FK_PRJD_PST", "ADMINISTRACJA", "WERSJA", "POZIOM"})
            s << q(r.at(QString::fromLatin1(c)));
        return s.join(u'|');
    }
    QStringList goals(int pst)
    {
        QStringList out;
        for (const MVar& r : rows(QStringLiteral("select * from CELE where FK_PST_CEL = ") + QString::number(pst)))
            out << QStringList{q(r.at("CEL")), q(r.at("VER")), q(r.at("LP")), q(r.at("PRIORYTET")),
                               q(r.at("PROCENT")), q(r.at("TERMIN_REALIZACJI"))}
                       .join(u'|');
        // The query has no ORDER BY, so the database may return the rows in any order; sorting
        // makes two lists comparable.
        out.sort();
        return out;
    }
    QStringList employees(int pst)
    {
        QStringList out;
        // The employee number is left out of the line, so a copied employee who gets a new number
        // can still match the line of the original.
        for (const MVar& r : rows(QStringLiteral("select * from PRACOWNICY where FK_PST_PRC = ") + QString::number(pst)))
            out << QStringList{q(r.at("IMIE_NAZWISKO")), q(r.at("STANOWISKO_PRACY")), q(r.at("SYMBOL_SP")),
                               q(r.at("FK_PRC_KOR")), q(r.at("HD_STANOWISKO")), q(r.at("HD_CZYNNOSC"))}
                       .join(u'|');
        out.sort();
        return out;
    }
    // type|number|by|person|risks; the person as name@cel (the target's
    // own), name@kopia (copied into the target) or name@obce.
    QStringList questionnaires(int pst)
    {
        QStringList out;
        for (const MVar& r :
             rows(QStringLiteral("select K.*, P.IMIE_NAZWISKO, P.FK_PST_PRC from KWESTIONARIUSZE K left join "
                                 "PRACOWNICY P on P.ID = K.FK_PRC_KWS where K.FK_PST_KWS = ") +
                  QString::number(pst))) {
            QString person = QStringLiteral("-");
            if (!Var::IsNull(r.at("FK_PRC_KWS")))
                person = q(r.at("IMIE_NAZWISKO")) +
                         (Var::ToInt(r.at("FK_PST_PRC")) != pst                     ? QStringLiteral("@obce")
                          : targetBefore.contains(Var::ToInt(r.at("FK_PRC_KWS"))) ? QStringLiteral("@cel")
                                                                                    : QStringLiteral("@kopia"));
            QStringList risks;
            for (const MVar& a : rows(QStringLiteral("select * from OCENY_RYZYKA where FK_KWS_ORZ = ") +
                                      q(r.at("ID"))))
                risks << q(a.at("OPIS")) + u'/' + q(a.at("SKUTEK")) + u'/' + q(a.at("TERMIN_WYKONANIA"));
            // Sorted before joining, since the risks become part of the line and their order would
            // otherwise change how it compares.
            risks.sort();
            // The full line also has the version after the number, and the accepted risk and the
            // date added between the author and the person.
            out << QStringList{q(r.at("TYP_KWS")), q(r.at("NUMER")), q(r.at("VER")), q(r.at("SPORZADZIL")),
                               q(r.at("AKCEPTOWANE_RYZYKO")), q(r.at("DATA_DODANIA")), person, risks.join(u';')}
                       .join(u'|');
        }
        out.sort();
        return out;
    }
    // Holds plain values and no queries, so a snapshot taken before a copy stays as it was when
    // the database changes.
    struct State {
        QString settings;
        QStringList goals, employees, questionnaires;
        QMap<QString, QByteArray> files;
    };
    // The first four parts cover the target only, but the files are those of the whole program
    // folder, the source's documents included.
    State state() { return {settings(dst), goals(dst), employees(dst), questionnaires(dst), files()}; }
    // The first difference ends the comparison, and the calling test function still runs on.
    // Documents are matched by name here, so a test that cares about their contents compares those
    // itself.
    void compareStates(const State& a, const State& b)
    {
        QCOMPARE(a.settings, b.settings);
        QCOMPARE(a.goals, b.goals);
        QCOMPARE(a.employees, b.employees);
        QCOMPARE(a.questionnaires, b.questionnaires);
        QCOMPARE(a.files.keys(), b.files.keys());
    }

    // Source: unit type 3 with its subtype 8, two goals (basic and
    // extended), three employees (documents: both, one, none), questionnaires
    // of the three types. Target: type 1 with subtype 1, namesakes of two
    // source employees (one of them twice), its own position questionnaire
    // and optionally its own unit-level one.
    void seed(bool sourceUnit, bool targetUnit)
    {
        src = addProceeding(QStringLiteral("Kontrola 2024"), 3, 8, 1, 1, 2);
        dst = addProceeding(QStringLiteral("Kontrola 2025"), 1, 1, 0, 0, 1);
        cellA = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Wydział Finansowy")},
                                                                 {QStringLiteral("SYMBOL"), QStringLiteral("WF")}});
        cellB = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Referat Oświaty")},
                                                                 {QStringLiteral("SYMBOL"), QStringLiteral("RO")}});
        addGoal(src, QStringLiteral("Cel podstawowy"), 0);
        addGoal(src, QStringLiteral("Cel rozszerzony"), 1);
        ewaS = addEmployee(src, QStringLiteral("Ewa Kowalska"), QStringLiteral("Referent"), cellA, 101);
        janS = addEmployee(src, QStringLiteral("Jan Nowak"), QStringLiteral("Inspektor"), cellB, 102);
        addEmployee(src, QStringLiteral("Olga Wiśniewska"), QStringLiteral("Sprzątaczka"), cellB, QVariant(),
                    QStringLiteral("Tak"));
        writeDocument(QStringLiteral("stanowisko_"), 101, "opis stanowiska Ewy");
        writeDocument(QStringLiteral("czynnosc_"), 101, "zakres czynności Ewy");
        writeDocument(QStringLiteral("stanowisko_"), 102, "opis stanowiska Jana");

        ewaT = addEmployee(dst, QStringLiteral("Ewa Kowalska"), QStringLiteral("Referent"), cellA, 201);
        const int jan1 = addEmployee(dst, QStringLiteral("Jan Nowak"), QStringLiteral("Inspektor"), cellB, 202);
        // Same name, position and cell as the row before; only the number and the ID differ, so a
        // match by those three fields finds two candidates for the source's Jan.
        const int jan2 = addEmployee(dst, QStringLiteral("Jan Nowak"), QStringLiteral("Inspektor"), cellB, 203);
        // Taken while the target holds nothing but its own employees.
        targetBefore = {ewaT, jan1, jan2};

        addQuestionnaire(src, 0, 1, QStringLiteral("A"), ewaS, {QStringLiteral("r1"), QStringLiteral("r2")});
        addQuestionnaire(src, 1, 1, QStringLiteral("B"), janS, {QStringLiteral("r3")});
        addQuestionnaire(src, 0, 2, QStringLiteral("C"), 0, {QStringLiteral("r4")});
        if (sourceUnit)
            addQuestionnaire(src, 2, 1, QStringLiteral("D"), 0, {QStringLiteral("u1"), QStringLiteral("u2")});
        // Number 5 lies apart from the source's 1 and 2 of the same type, so numbers kept by a
        // copy (1, 2) can be told from numbers continued after the target's last (6, 7).
        addQuestionnaire(dst, 0, 5, QStringLiteral("T"), 0, {QStringLiteral("t1")});
        if (targetUnit)
            addQuestionnaire(dst, 2, 1, QStringLiteral("TU"), 0, {QStringLiteral("tu1")});
    }
};
