#include "SeededProceeding.h"
#include "DeleteWords.h"
#include "DeletedWith.h"
#include "Startup.h"
#include "ListRows.h"
#include "NodeKinds.h"
#include "TestMain.h"
#include "TreeNodes.h"
#include "ufmMainFrame.h"
#include "ufrMain.h"
#include "uxfmBaseLst.h"

#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <memory>

// Every delete of the program, in a list or in the tree, asks one question:
// it names the record and what goes with it (found from the database's own
// foreign keys), says what was typed for it on other pages and what stays
// but changes, defaults to "Nie", and "Nie" keeps every row of every table.
class TstDeleteQuestions : public QObject, protected SeededProceeding {
    Q_OBJECT

    std::unique_ptr<TfrMain> main;
    int proceeding = 0;

    struct Key {
        QString child, column, parent, rule;
    };

    QList<Key> foreignKeys()
    {
        QList<Key> out;
        Db::Query q(*Helper::Connection());
        q.setSql(QStringLiteral(
            "SELECT TRIM(RC.RDB$RELATION_NAME), TRIM(S.RDB$FIELD_NAME), TRIM(PK.RDB$RELATION_NAME), "
            "TRIM(REF.RDB$DELETE_RULE) FROM RDB$RELATION_CONSTRAINTS RC "
            "JOIN RDB$REF_CONSTRAINTS REF ON REF.RDB$CONSTRAINT_NAME = RC.RDB$CONSTRAINT_NAME "
            "JOIN RDB$RELATION_CONSTRAINTS PK ON PK.RDB$CONSTRAINT_NAME = REF.RDB$CONST_NAME_UQ "
            "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
            "WHERE RC.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
        return out;
    }

    // Every row of every table, counted.
    QMap<QString, int> everything()
    {
        QMap<QString, int> out;
        Db::Query q(*Helper::Connection());
        q.setSql(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                "AND RDB$VIEW_BLR IS NULL"));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            const QString table = q.value(0).toString();
            out[table] = scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
        }
        return out;
    }

    // The words by which a question names rows of a table that go.
    static QStringList wordsFor(const QString& table)
    {
        const DeleteWords::Table* t = DeleteWords::Find(table);
        if (!t)
            return {};
        QStringList out;
        if (!t->plural.isEmpty())
            out << t->plural;
        if (!t->groupWords.isEmpty())
            out << t->groupWords.section(QStringLiteral("%1"), 0, 0);
        if (!t->enteredPlural.isEmpty())
            out << t->enteredPlural;
        return out;
    }

    // The question names each table whose rows refer to the row directly
    // and go with it, and each that stays but changes.
    void checkNamesDependents(const QString& table, int id, const QString& text, const QString& where)
    {
        for (const Key& k : foreignKeys()) {
            if (k.parent != table)
                continue;
            const DeleteWords::Table* words = DeleteWords::Find(k.child);
            QString condition = QStringLiteral("%1 = %2").arg(k.column).arg(id);
            if (k.rule == QLatin1String("CASCADE") && words && !words->enteredSql.isEmpty() && words->onlyEntered)
                condition += QStringLiteral(" AND ") + QString(words->enteredSql).replace(QStringLiteral("R."), QString());
            if (scalar(QStringLiteral("SELECT COUNT(*) FROM %1 R WHERE R.%2").arg(k.child, condition)).toInt() == 0)
                continue;
            if (k.rule == QLatin1String("CASCADE")) {
                const QStringList named = wordsFor(k.child);
                QVERIFY2(std::any_of(named.begin(), named.end(), [&](const QString& w) { return text.contains(w); }),
                         qPrintable(where + QStringLiteral(": ") + k.child + QStringLiteral("\n") + text));
            } else if (k.rule == QLatin1String("SET NULL")) {
                QVERIFY2(text.contains(QStringLiteral("Pozostaną, ale zmienią się")),
                         qPrintable(where + QStringLiteral(": ") + k.child + QStringLiteral("\n") + text));
            }
        }
    }

    QList<TTreeNode*> nodes() { return treeNodes(*main); }

    // What was typed for a goal on the pages of its owner, its key risks and
    // the plan's implementation, a periodic result, an employee named as a
    // risk's owner, an answered checklist question and a risk-action line
    // with its actions.
    void seedDependents()
    {
        const QString p = QString::number(proceeding);
        const int goal = scalar(QStringLiteral("SELECT MIN(ID) FROM CELE WHERE FK_PST_CEL = ") + p).toInt();
        exec(QStringLiteral("UPDATE CELE SET OSOBA_ODPOWIEDZIALNA = 'Ewa Kowalska', TERMIN_REALIZACJI = '2024-06-30', "
                            "RYZYKA = 'Brak dofinansowania', PROCENT = 0, PRZYCZYNY_BRAKU_REALIZACJI = "
                            "'brak dofinansowania zewnętrznego' WHERE ID = %1").arg(goal));
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = 50 WHERE FK_CEL_RRP = %1").arg(goal));
        exec(QStringLiteral("UPDATE OCENY_RYZYKA SET WLASCICIEL_RYZYKA = 'Ewa Kowalska' WHERE FK_KWS_ORZ IN "
                            "(SELECT ID FROM KWESTIONARIUSZE WHERE FK_PST_KWS = ") + p + u')');
        exec(QStringLiteral("UPDATE LKP_WYNIKI SET ODPOWIEDZ = 1 WHERE ID = (SELECT MIN(ID) FROM LKP_WYNIKI)"));
        exec(QStringLiteral("UPDATE RAP_REALIZACJI_SZCZEGOLY SET ZREALIZOWANE_DZIALANIA = 'Szkolenie kasjerów'"));
    }

private slots:
    void initTestCase() { RegisterEveryPage(); }
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        main = std::make_unique<TfrMain>();
        QVERIFY(main->Started());
        main->show();
        proceeding = seededProceeding(1);
        seedScalesAndReportLines(proceeding);
        seedDependents();
        main->OpenProceeding(proceeding);
        QVERIFY(main->SelectedNode());
    }
    void cleanup()
    {
        main.reset();
        tearDown();
    }

    // A table added later with a key to another is named in words, not by
    // its name in the database: every key of the schema has its words.
    void everyForeignKeyHasWords()
    {
        for (const Key& k : foreignKeys()) {
            const QString where = k.child + u'.' + k.column + QStringLiteral(" -> ") + k.parent;
            if (k.rule == QLatin1String("CASCADE")) {
                QVERIFY2(DeleteWords::Find(k.child), qPrintable(where));
                QVERIFY2(!wordsFor(k.child).isEmpty() || DeleteWords::Find(k.child)->enteredSql == QLatin1String("1 = 0"),
                         qPrintable(where));
            } else {
                const auto& links = DeleteWords::Links();
                QVERIFY2(std::any_of(links.begin(), links.end(),
                                     [&](const DeleteWords::Link& l) { return l.child == k.child && l.column == k.column; }),
                         qPrintable(where));
            }
        }
    }

    // Every list with "Usuń" on every page, and every delete of the tree:
    // the question names the record and what goes, "Nie" is its default,
    // and "Nie" keeps every row of every table.
    void everyDeleteNamesItAndNoKeepsEverything()
    {
        QSet<QString> tables;
        // name: as the question must name the record ("" as the words name it).
        const auto ask = [&](const QString& table, int id, const std::function<void()>& del, const QString& where,
                             QString name) {
            const QMap<QString, int> before = everything();
            rec->clear();
            rec->answers << Ui::No;
            if (name.isEmpty())
                name = DeletedWith::NameOf(table, id);
            del();
            QVERIFY2(!rec->shown.isEmpty(), qPrintable(where));
            const RecordingUi::Shown& shown = rec->shown.last();
            if (shown.kind == QLatin1String("message")) {
                QVERIFY2(shown.text.trimmed().startsWith(QStringLiteral("Nie można usunąć")), qPrintable(where + shown.text));
            } else {
                QVERIFY2(shown.kind == QLatin1String("question") && shown.defaultNo, qPrintable(where + shown.text));
                QVERIFY2(shown.text.startsWith(u'„') && !shown.text.startsWith(QStringLiteral("„”")),
                         qPrintable(where + QStringLiteral(": the record is not named\n") + shown.text));
                if (!name.isEmpty())
                    QVERIFY2(shown.text.contains(name), qPrintable(where + shown.text));
                checkNamesDependents(DeletedWith::BaseTable(table), id, shown.text, where);
            }
            QVERIFY2(everything() == before, qPrintable(where));
            tables.insert(table);
        };

        QSet<QString> listsSeen;
        // The tree may be made anew while its pages are worked: a node is
        // taken by its place each time.
        for (int i = 0; i < nodes().size(); ++i) {
            TTreeNode* n = nodes().at(i);
            if (!n->Object.IsPage || !main->SelectTreeNode(n))
                continue;
            const QString where = QStringLiteral("kind %1 \"%2\"").arg(n->Object.NodeKind).arg(n->text(0));
            QWidget* page = main->HostFrame->Content();
            if (!page)
                continue;
            for (TxfmBaseLst* list : listsOf(page)) {
                const QString kind = QString::fromLatin1(list->metaObject()->className());
                if (listsSeen.contains(kind) || !list->isVisible() || !list->btDelete->isVisibleTo(list) ||
                    !list->paButtons->isVisibleTo(list) || !list->HasRecords())
                    continue;
                listsSeen.insert(kind);
                const int id = list->GetCurrentId();
                ask(list->TableName, id, [list] { list->btDeleteClick(); }, where + u' ' + kind, QString());
                QCOMPARE(list->GetCurrentId(), id);
            }
        }

        // The tree's deletes, each on its node.
        const QList<std::tuple<QList<int>, QString, void (TfrMain::*)()>> commands{
            {{16, 18}, QStringLiteral("KWESTIONARIUSZE"), &TfrMain::miDelKwsClick},
            {{26, 28}, QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), &TfrMain::miDelRpoClick},
            {{48}, QStringLiteral("RAPORTY_REALIZACJI"), &TfrMain::miUsunRaportOkrClick},
            {{54}, QStringLiteral("WERYFIKACJA_OKRESOWA"), &TfrMain::miUsunRaportLkClick},
            {{55}, QStringLiteral("LK_WYNIKI"), &TfrMain::miUsunListeClick},
            {{61}, QStringLiteral("RAPORTY_KONTROLI"), &TfrMain::miDelRprClick},
            {{63}, QStringLiteral("ANKIETY"), &TfrMain::miDelAnkClick},
        };
        for (const auto& [kinds, table, command] : commands) {
            TTreeNode* node = nullptr;
            for (TTreeNode* n : nodes())
                if (!node && kinds.contains(n->Object.NodeKind))
                    node = n;
            QVERIFY2(node, qPrintable(table));
            QVERIFY(main->SelectTreeNode(node));
            ask(table, node->Object.RecordId, [&, command = command] { (main.get()->*command)(); },
                table + QStringLiteral(" (drzewo)"), node->text(0));
        }
        for (const char* t : {"PRACOWNICY", "OCENY_RYZYKA", "CELE", "PRAWDOPODOBIENSTWO"})
            QVERIFY2(tables.contains(QLatin1String(t)), t);
    }

    // A goal with no periodic result still has what was typed for it on the
    // other pages; one with a result names the report's lines as well.
    void goalNamesWhatWasTypedForIt()
    {
        const int goal = scalar(QStringLiteral("SELECT MIN(ID) FROM CELE WHERE FK_PST_CEL = %1").arg(proceeding)).toInt();
        const DeletedWith::Consequences c = DeletedWith::Of(QStringLiteral("CELE"), goal);
        const QString text = DeletedWith::QuestionText(DeletedWith::RecordQuestion, QStringLiteral("Cel 1.0"), c);
        for (const char* part : {"osoba odpowiedzialna", "termin realizacji", "kluczowe ryzyka", "wynik roczny",
                                 "pozycje w raporcie „Raport 1”: 1", "w tym z wpisanymi wynikami: 1"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(text));
        // The year's result is typed on the annual report's page and on the
        // plan implementation report's: both are named, as the tree names them.
        for (int kind : {49, 50})
            QVERIFY2(text.contains(QStringLiteral("„") + NodeKinds::Caption(kind) + QStringLiteral("”")), qPrintable(text));
        QVERIFY(text.endsWith(DeletedWith::RecordQuestion));

        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = NULL WHERE FK_CEL_RRP = %1").arg(goal));
        const QString plain = DeletedWith::QuestionText(DeletedWith::RecordQuestion, QString(),
                                                        DeletedWith::Of(QStringLiteral("CELE"), goal));
        QVERIFY2(!plain.contains(QStringLiteral("w tym z wpisanymi wynikami")), qPrintable(plain));
        QVERIFY2(plain.contains(QStringLiteral("wynik roczny")), qPrintable(plain));
    }

    // A scale level that assessed risks stand on is refused, with the
    // reason; with another level of the same points it may go.
    void usedLevelIsRefused()
    {
        const int level = scalar(QStringLiteral("SELECT MIN(ID) FROM PRAWDOPODOBIENSTWO WHERE FK_PST_PRW = %1 AND PUNKTY = 2")
                                     .arg(proceeding))
                              .toInt();
        QVERIFY(level > 0);
        const DeletedWith::Consequences used = DeletedWith::Of(QStringLiteral("PRAWDOPODOBIENSTWO"), level);
        QVERIFY2(used.refusal.contains(QStringLiteral("mapy ryzyka")), qPrintable(used.refusal));
        rec->clear();
        QCOMPARE(DeletedWith::AskRecord(DeletedWith::RecordQuestion, QString(), QStringLiteral("PRAWDOPODOBIENSTWO"), level),
                 int(Ui::No));
        QCOMPARE(rec->shown.size(), 1);
        QCOMPARE(rec->shown.first().kind, QStringLiteral("message"));

        insert(QStringLiteral("PRAWDOPODOBIENSTWO"), MVar{{QStringLiteral("FK_PST_PRW"), proceeding},
                                                           {QStringLiteral("PRAWDOPODOBIENSTWO_WYSTAPIENIA"),
                                                            QStringLiteral("Średnie")},
                                                           {QStringLiteral("PUNKTY"), 2}});
        QVERIFY(DeletedWith::Of(QStringLiteral("PRAWDOPODOBIENSTWO"), level).refusal.isEmpty());
    }

    // An employee who owns risks: the risks stay and say so, with the
    // questionnaires and the surveys that lose their link.
    void employeeNamesWhatStays()
    {
        const int employee = scalar(QStringLiteral("SELECT MIN(ID) FROM PRACOWNICY WHERE FK_PST_PRC = %1").arg(proceeding)).toInt();
        const DeletedWith::Consequences c = DeletedWith::Of(QStringLiteral("PRACOWNICY"), employee);
        const QString text = DeletedWith::QuestionText(DeletedWith::RecordQuestion,
                                                       DeletedWith::NameOf(QStringLiteral("PRACOWNICY"), employee), c);
        QVERIFY2(text.startsWith(QStringLiteral("„Ewa Kowalska”")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("właściciel ryzyka")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("cele, w których pracownik jest wpisany jako osoba odpowiedzialna")),
                 qPrintable(text));
    }
};

TV_TEST_MAIN(TstDeleteQuestions)
#include "tst_deletequestions.moc"
