// The likelihood and impact scales of a proceeding: the page of node kind
// 14 with its two lists, and the entry frames of a level.
#include "DbFixture.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "ListTemplates.h"
#include "PageRegistry.h"
#include "RegistersPages.h"
#include "grid/GridView.h"
#include "ufmPktRzkEdc.h"
#include "ufmPrwEdc.h"
#include "ufmPrwLst.h"
#include "ufmSktEdc.h"
#include "ufmSktLst.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Puts the two scales of a proceeding through the same checks, with a bool choosing the side.
// scale() turns that flag into table and column names, levelFrame() and list() into the matching
// frame and list, so one test body serves both. Tests insert their starting rows directly, act
// through the page, a list or a frame's Save(), then read the stored rows back with count() and
// the messages from rec. The set-up runs anew for each data row, so a test may count rows without
// regard to the ones before it.
const QString kPoints = QStringLiteral("BŁĄD: Niepoprawna wartość skali/punktów!");

// The names a test needs to build SQL for one side: fk is the column that points to the
// proceeding, name the column with the level's text.
struct Scale {
    QString table, fk, name, caption;
};

Scale scale(bool impact)
{
    return impact ? Scale{"SKUTKI", "FK_PST_SKT", "SKUTEK_WYSTAPIENIA", "Skutek wystąpienia danego ryzyka"}
                  : Scale{"PRAWDOPODOBIENSTWO", "FK_PST_PRW", "PRAWDOPODOBIENSTWO_WYSTAPIENIA",
                          "Prawdopodobieństwo wystąpienia danego  ryzyka"};
}

// Returned as the common base, so tests reach conName, conPUNKTY and conOPIS alike on both sides.
// The caller owns the frame. With id 0 it enters a new level and params must carry the proceeding
// under the scale's foreign key; an existing level needs no params.
std::unique_ptr<TScaleLevelEdc> levelFrame(bool impact, int id, const MVar& params)
{
    if (impact)
        return std::unique_ptr<TScaleLevelEdc>(CreateEditFrame<TfmSktEdc>(id, params, nullptr));
    return std::unique_ptr<TScaleLevelEdc>(CreateEditFrame<TfmPrwEdc>(id, params, nullptr));
}

} // namespace

class TstScales : public QObject, protected DbFixture {
    Q_OBJECT

    int addProceeding(const QString& name)
    {
        // The proceeding refers to a user through FK_UZT_PST, so the user is inserted first and
        // its id passed on.
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        return insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), name},
                                                       {QStringLiteral("ROK"), 2024},
                                                       {QStringLiteral("FK_UZT_PST"), user},
                                                       {QStringLiteral("FK_RJD_PST"), 1},
                                                       {QStringLiteral("FK_PRJD_PST"), 1}});
    }
    int addLevel(bool impact, int idPst, const QString& name, int points)
    {
        // Written straight to the table, past the entry frame and its check of the points.
        const Scale s = scale(impact);
        return insert(s.table, {{s.fk, idPst}, {s.name, name}, {QStringLiteral("PUNKTY"), points}});
    }
    int count(const QString& table, const QString& where)
    {
        MVar r;
        // The condition is pasted in as SQL text, so callers quote their own strings. The alias N
        // is the key under which the count is read back.
        Helper::SelRec(r, QStringLiteral("select count(*) as N from ") + table + QStringLiteral(" where ") + where);
        return Var::ToInt(r[QStringLiteral("N")]);
    }
    std::unique_ptr<TfmPktRzkEdc> page(int idPst)
    {
        // Looks the page up by name, which needs initTestCase to have registered it. An unknown
        // name gives a null page, and the caller's QVERIFY fails instead of the test crashing.
        auto factory = PageRegistry::Edit(QStringLiteral("TfmPktRzkEdc"));
        if (!factory)
            return {};
        // The proceeding's id goes in twice, as the record's id and as ID_PST in the parameters.
        TxfmBaseEdit* p = factory(idPst, {{QStringLiteral("ID_PST"), idPst}}, nullptr);
        return std::unique_ptr<TfmPktRzkEdc>(qobject_cast<TfmPktRzkEdc*>(p));
    }
    static TScaleLst* list(TfmPktRzkEdc& p, bool impact)
    {
        // Both branches are cast because the two list types need a common type for the
        // conditional. The pointer is good only as long as the page lives.
        return impact ? static_cast<TScaleLst*>(p.SktList) : static_cast<TScaleLst*>(p.PrwList);
    }
    static QStringList names(TxfmBaseLst* l, const QString& field)
    {
        QStringList out;
        for (int r = 0; r < l->grMain->rowCount(); ++r)
            out << l->grMain->fieldValue(l->grMain->sourceRowAt(r), field).toString();
        // Sorted here, so comparisons tell which levels are listed and nothing about the order on
        // screen.
        out.sort();
        return out;
    }

private slots:
    void initTestCase() { RegisterRegistersPages(); }
    // When the set-up fails, QVERIFY here makes Qt Test skip the test function instead of running
    // it without a database.
    void init() { QVERIFY(setUp(ProgramFolder::FullDatabase)); }
    void cleanup() { tearDown(); }

    // Node kind 14: the title, the likelihood tab first, each list showing
    // the levels of its own proceeding only, and a page that is never
    // modified and whose save leaves the proceeding's row alone.
    void pageShowsTheProceedingsScales()
    {
        const int p = addProceeding(QStringLiteral("Kontrola A"));
        const int other = addProceeding(QStringLiteral("Kontrola B"));
        addLevel(false, p, QStringLiteral("Niskie"), 1);
        // A level of the other proceeding in the same table: it would turn up in the list below if
        // the list did not filter by proceeding.
        addLevel(false, other, QStringLiteral("Obce"), 2);
        addLevel(true, p, QStringLiteral("Poważny"), 3);
        auto pg = page(p);
        QVERIFY(pg);
        QCOMPARE(pg->paTitle->text(), QStringLiteral("Szablon punktowej oceny ryzyka"));
        QCOMPARE(pg->pgMain->count(), 2);
        QCOMPARE(pg->pgMain->tabText(0), QStringLiteral("Prawdopodobieństwo"));
        QCOMPARE(pg->pgMain->tabText(1), QStringLiteral("Skutek"));
        QCOMPARE(pg->pgMain->currentWidget(), pg->tsPrw);
        QCOMPARE(pg->PrwList->parentWidget(), pg->tsPrw);
        QCOMPARE(pg->SktList->parentWidget(), pg->tsSkt);
        QCOMPARE(names(pg->PrwList, "PRAWDOPODOBIENSTWO_WYSTAPIENIA"), QStringList{"Niskie"});
        QCOMPARE(names(pg->SktList, "SKUTEK_WYSTAPIENIA"), QStringList{"Poważny"});
        QStringList captions;
        // The columns shown; hidden ones only order the rows.
        for (int i = 0; i < pg->PrwList->grMain->columnCount(); ++i)
            if (pg->PrwList->grMain->column(i)->isVisible())
                captions << pg->PrwList->grMain->column(i)->caption();
        QCOMPARE(captions, (QStringList{"Prawdopodobieństwo wystąpienia danego  ryzyka", "Skala/ punkty", "Opis"}));
        // isHidden() asks whether a widget was hidden explicitly. isVisible() would be false for
        // both, as the page itself is never shown.
        QVERIFY(pg->PrwList->paTitle->isHidden());
        QVERIFY(!pg->PrwList->paButtons->isHidden());

        QVERIFY(!pg->IsModified());
        // Changes the name behind the open page. If Save() wrote back what the page had loaded,
        // the new name would be lost and the count below would be 0.
        exec(QStringLiteral("update POSTEPOWANIA set NAZWA_POSTEPOWANIA = 'Zmieniona gdzie indziej' where ID = ") +
             QString::number(p));
        QCOMPARE(pg->Save(), p);
        QCOMPARE(count("POSTEPOWANIA", "NAZWA_POSTEPOWANIA = 'Zmieniona gdzie indziej'"), 1);
        QVERIFY(rec->said().isEmpty());
    }

    // "Dodaj" of either list: the entry frame starts with points "1", the
    // level belongs to the page's proceeding and shows in its list only;
    // editing it keeps the proceeding; deleting asks and removes that row.
    void levelThroughTheList_data()
    {
        QTest::addColumn<bool>("impact");
        QTest::newRow("likelihood") << false;
        QTest::newRow("impact") << true;
    }
    void levelThroughTheList()
    {
        QFETCH(bool, impact);
        const Scale s = scale(impact);
        const int p = addProceeding(QStringLiteral("Kontrola A"));
        const int other = addProceeding(QStringLiteral("Kontrola B"));
        // The neighbour that must outlive the deletion at the end of the test.
        const int kept = addLevel(impact, p, QStringLiteral("Zostaje"), 1);
        auto pg = page(p);
        auto pgOther = page(other);
        QVERIFY(pg && pgOther);
        TScaleLst* l = list(*pg, impact);

        QString shownPoints, shownTitle;
        rec->dialogs << [&](QDialog& d) {
            // Without the frame the window is rejected and the comparisons after the click fail,
            // rather than a null pointer being used. The cast to int keeps both returns of the
            // lambda to one type, as result() is an int.
            auto* f = d.findChild<TScaleLevelEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            // Read before "4" is typed over it, as this is the value a new level starts with.
            shownPoints = f->conPUNKTY->text();
            shownTitle = f->paTitle->text();
            f->conName->setText(QStringLiteral("Średnie – źdźbło"));
            f->conPUNKTY->setText(QStringLiteral("4"));
            f->conOPIS->setPlainText(QStringLiteral("Zdarza się raz w roku"));
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        l->btAdd->click();
        // A lambda still queued would mean that the click opened no window.
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(shownPoints, QStringLiteral("1"));
        QCOMPARE(shownTitle, impact ? QStringLiteral("Skutki wystąpienia ryzyka")
                                    : QStringLiteral("Prawdopodobieństwo wystąpienia ryzyka"));
        // "Zostaje" comes first because names() sorts by character code, where Z is below Ś.
        QCOMPARE(names(l, s.name), (QStringList{"Zostaje", "Średnie – źdźbło"}));
        const int added = l->GetCurrentId();
        QVERIFY(added > 0 && added != kept);
        // Ties the row to the proceeding: the lambda never entered one, so the list must have
        // passed it on.
        QCOMPARE(count(s.table, s.fk + " = " + QString::number(p) + " and PUNKTY = 4 and OPIS = 'Zdarza się raz w roku'"),
                 1);
        QVERIFY(names(list(*pgOther, impact), s.name).isEmpty());

        // Edited with an empty map: the proceeding stays.
        auto f = levelFrame(impact, added, {});
        QVERIFY(f);
        // The blanks must be dropped on saving: " 5 " is stored as 5.
        f->conPUNKTY->setText(QStringLiteral(" 5 "));
        QCOMPARE(f->Save(), added);
        // Also checks the foreign key, which the empty map did not supply and the save must not
        // have cleared.
        QCOMPARE(count(s.table, "ID = " + QString::number(added) + " and PUNKTY = 5 and " + s.fk + " = " +
                                    QString::number(p)),
                 1);

        // Empties the record, so that said() below holds only the words of the deletion.
        rec->clear();
        rec->answers << Ui::Yes;
        QCOMPARE(l->DeleteRecord(added), added);
        // The level named by its name and points; no assessed risk has them.
        QCOMPARE(rec->said().size(), 1);
        // The question must give the 5 points just saved, not the 4 entered first. It opens with
        // the quoted level and ends with the general question.
        QVERIFY2(rec->said().first().startsWith(u'„') && rec->said().first().contains(QStringLiteral("(5 pkt)”\n\n")) &&
                     rec->said().first().endsWith(QStringLiteral("Czy na pewno chcesz usunąć wybrany rekord?")),
                 qPrintable(rec->said().first()));
        // The question must have "No" as its default, so a careless Enter deletes nothing.
        QVERIFY(rec->shown.last().defaultNo);
        QCOMPARE(count(s.table, "ID = " + QString::number(added)), 0);
        QCOMPARE(count(s.table, "ID = " + QString::number(kept)), 1);
    }

    // Both frames take a whole number of 0 or more; the impact frame no
    // longer leaves a bad value to the database's NOT NULL.
    void points_data()
    {
        QTest::addColumn<bool>("impact");
        QTest::addColumn<QString>("points");
        QTest::addColumn<int>("stored"); // -1: refused
        // Six inputs for each side, twelve rows in all. The prefix keeps their names apart, as in
        // "impact zero" and "likelihood zero".
        for (bool impact : {false, true}) {
            const char* k = impact ? "impact " : "likelihood ";
            QTest::addRow("%sempty", k) << impact << "" << -1;
            QTest::addRow("%sletters", k) << impact << "abc" << -1;
            QTest::addRow("%snegative", k) << impact << "-1" << -1;
            QTest::addRow("%sdecimal", k) << impact << "2,5" << -1;
            // Zero is the lowest value accepted, which is why a refusal is marked with -1 and not
            // 0.
            QTest::addRow("%szero", k) << impact << "0" << 0;
            QTest::addRow("%sblanks", k) << impact << " 3 " << 3;
        }
    }
    void points()
    {
        QFETCH(bool, impact);
        QFETCH(QString, points);
        QFETCH(int, stored);
        const Scale s = scale(impact);
        const int p = addProceeding(QStringLiteral("Kontrola"));
        auto f = levelFrame(impact, 0, {{s.fk, p}});
        QVERIFY(f);
        // The name is filled in so that the points are the one thing left to object to.
        f->conName->setText(QStringLiteral("Poziom"));
        f->conPUNKTY->setText(points);
        const int id = f->Save();
        if (stored < 0) {
            // A refused Save() returns 0, and comparing the whole list means exactly one message.
            // The count then shows that no row was left behind.
            QCOMPARE(id, 0);
            QCOMPARE(rec->said(), QStringList{kPoints});
            QCOMPARE(count(s.table, s.fk + " = " + QString::number(p)), 0);
        } else {
            QVERIFY(id > 0);
            QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join(u'|')));
            // For " 3 " this looks for PUNKTY = 3, so it checks the number kept and not the text
            // typed.
            QCOMPARE(count(s.table, "ID = " + QString::number(id) + " and PUNKTY = " + QString::number(stored)), 1);
        }
    }

    // Texts the columns cannot hold are refused by the framework, naming the field.
    void textTheColumnCannotHold_data()
    {
        QTest::addColumn<bool>("impact");
        QTest::addColumn<bool>("inName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // One character over the limit of 255 that the messages name.
        const QString tooLong(256, u'ą');
        // The two blanks before "ryzyka" belong to the field's caption, as in the grid's header,
        // and the message has to repeat them.
        QTest::newRow("long name") << false << true << tooLong
                                   << "Pole „Prawdopodobieństwo wystąpienia danego  ryzyka” może mieć najwyżej 255";
        QTest::newRow("long description") << true << false << tooLong << "Pole „Opis” może mieć najwyżej 255";
        // Short enough for the column, but code page 1250 has no ✓, so only the character can be
        // the reason for refusal.
        QTest::newRow("name outside 1250") << true << true << "Skutek ✓"
                                           << "Pole „Skutek wystąpienia danego ryzyka” zawiera znak „✓”";
    }
    void textTheColumnCannotHold()
    {
        QFETCH(bool, impact);
        QFETCH(bool, inName);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const Scale s = scale(impact);
        const int p = addProceeding(QStringLiteral("Kontrola"));
        // The points are not set in this test: a new level starts with "1", which passes their
        // check, so the text alone is refused.
        auto f = levelFrame(impact, 0, {{s.fk, p}});
        QVERIFY(f);
        if (inName)
            f->conName->setText(text);
        else
            f->conOPIS->setPlainText(text);
        QCOMPARE(f->Save(), 0);
        QCOMPARE(rec->said().size(), 1);
        // Looks for a part of the message, since the expected texts leave out how the sentence
        // goes on.
        QVERIFY2(rec->said().first().contains(message), qPrintable(rec->said().first()));
        QCOMPARE(count(s.table, s.fk + " = " + QString::number(p)), 0);
        // The input stays for the user to correct.
        QCOMPARE(inName ? f->conName->text() : f->conOPIS->toPlainText(), text);
    }
};

TV_TEST_MAIN(TstScales)
#include "tst_scales.moc"
