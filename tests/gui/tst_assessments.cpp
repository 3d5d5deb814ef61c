// The risk assessment frames of the position, cell and unit levels: points
// from the risk's own proceeding, type and category, the unit level's
// locks, the catalogue and person buttons, and a risk opened from the
// schedule of deadlines.
#include "DbFixture.h"
#include "TestMain.h"

#include "CZYMGridTerminarz.h"
#include "CataloguePickers.h"
#include "EditTemplates.h"
#include "ListTemplates.h"
#include "NullableDateEdit.h"
#include "PageRegistry.h"
#include "RegistersPages.h"
#include "RiskAssessment.h"
#include "grid/GridView.h"
#include "ufmOrzEdc.h"
#include "ufmOrzJdnEdc.h"
#include "ufmOrzKmnEdc.h"
#include "uxfrBaseEdit.h"
#include "uxfrListaWyboru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Reads the item texts in their shown order, so a comparison checks sorting and duplicates as well
// as content.
QStringList items(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// The controls whose enabled state the lock tests look at. A control missing from this list is
// never reported by disabled(), so a new lock has to be added here before lockMatrix can notice
// it.
const QStringList kWatched{"conRODZAJ_RYZYKA",        "conKATEGORIA_RYZYKA",   "conOPIS",
                           "btRztLst",                "btRzExtLst",            "conPRAWDOPODOBIENSTWO",
                           "conSKUTEK",               "conMECHANIZMY_KONTROLNE", "btKontroltLst",
                           "conCELE",                 "btCelLst",              "btCelExtLst",
                           "conPROPONOWANE_DZIALANIA", "btMechExtLst",          "conTERMIN_WYKONANIA",
                           "conOSOBA_ODPOWIEDZIALNA", "btnChooseEm",           "conUWAGI"};

// What the unit level locks on a risk from a lower level. Some rows of lockMatrix use the list as
// it stands and compare it with a sorted one, so the names must stay in sorted order, capitals
// before small letters: btRzExtLst comes before btRztLst.
const QStringList kLowerLocks{"btKontroltLst", "btRzExtLst", "btRztLst", "conMECHANIZMY_KONTROLNE",
                              "conOPIS",       "conPRAWDOPODOBIENSTWO", "conSKUTEK"};

} // namespace

// Before each test, and each data row, init() builds a database with three proceedings and their
// questionnaires and stores the new IDs in the members. A test then adds its risks, opens an edit
// frame directly by type or by its registered name, works its controls, saves, and reads the row
// back with risk(). Dialogs do not wait for a user: their handlers are queued in rec->dialogs
// before the click that opens them, and messages are read from rec->said().
class TstAssessments : public QObject, protected DbFixture {
    Q_OBJECT

    int pst = 0;      // scales: likelihood 5, 1, 3, 3; impact 4, 2
    int otherPst = 0; // scales: likelihood 2, 4; impact 7
    int barePst = 0;  // no scales
    // Questionnaires of pst by level: 0 position, 1 cell, 2 unit. bareKws is a unit-level one of
    // the proceeding without scales.
    int kws0 = 0, kws1 = 0, kws2 = 0, bareKws = 0;

    int addProceeding(const QString& name)
    {
        // The user goes in first because the proceeding's row refers to its ID. Each call adds a
        // user of its own.
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        return insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), name},
                                                       {QStringLiteral("ROK"), 2025},
                                                       {QStringLiteral("FK_UZT_PST"), user},
                                                       {QStringLiteral("FK_RJD_PST"), 1},
                                                       {QStringLiteral("FK_PRJD_PST"), 1}});
    }
    void addPoints(const QString& table, int proceeding, const QList<int>& points)
    {
        // The two scale tables differ only in the name of the column that points to the
        // proceeding. Any table other than SKUTKI is taken as the likelihood scale.
        const bool impact = table == QLatin1String("SKUTKI");
        for (int p : points)
            insert(table, {{impact ? QStringLiteral("FK_PST_SKT") : QStringLiteral("FK_PST_PRW"), proceeding},
                           {QStringLiteral("PUNKTY"), p}});
    }
    int addQuestionnaire(int proceeding, int level)
    {
        return insert(QStringLiteral("KWESTIONARIUSZE"), {{QStringLiteral("FK_PST_KWS"), proceeding},
                                                          {QStringLiteral("TYP_KWS"), level},
                                                          {QStringLiteral("NUMER"), 1}});
    }
    int addRisk(int questionnaire, MVar values)
    {
        // Sets the questionnaire even when the caller's values name another one. The map is a
        // copy, so the caller's own stays unchanged.
        values[QStringLiteral("FK_KWS_ORZ")] = questionnaire;
        // Points left out become 3 and 2. Both are in the scales of pst, so such a risk opens
        // without adding an extra item to the point lists.
        if (!values.count(QStringLiteral("PRAWDOPODOBIENSTWO")))
            values[QStringLiteral("PRAWDOPODOBIENSTWO")] = 3;
        if (!values.count(QStringLiteral("SKUTEK")))
            values[QStringLiteral("SKUTEK")] = 2;
        return insert(QStringLiteral("OCENY_RYZYKA"), values);
    }
    MVar risk(int id)
    {
        // Queries the row anew on each call, so a check after Save() sees what reached the
        // database and not what the frame still holds.
        MVar r;
        Helper::SelRec(r, QStringLiteral("select * from OCENY_RYZYKA where ID = ") + QString::number(id));
        return r;
    }
    QString valueOf(int id, const QString& column) { return Var::ToText(risk(id)[column]); }

    template <class T>
    std::unique_ptr<T> open(int id, const MVar& params)
    {
        // The frame gets no owner, so the returned pointer is what deletes it at the end of the
        // test.
        return std::unique_ptr<T>(CreateEditFrame<T>(id, params, nullptr));
    }
    std::unique_ptr<TRiskAssessmentEdc> openByName(const QString& name, int id, const MVar& params)
    {
        // Works only after initTestCase() has registered the pages. An unknown name, or a page
        // that is not a risk assessment frame, gives an empty pointer, which the tests check
        // before using the frame.
        auto factory = PageRegistry::Edit(name);
        if (!factory)
            return {};
        return std::unique_ptr<TRiskAssessmentEdc>(qobject_cast<TRiskAssessmentEdc*>(factory(id, params, nullptr)));
    }
    static QStringList disabled(QWidget* frame)
    {
        QStringList out;
        // A name the frame has no control for is skipped, so it reads the same as an enabled one.
        for (const QString& name : kWatched)
            if (auto* w = frame->findChild<QWidget*>(name); w && !w->isEnabled())
                out << name;
        // Sorted because kWatched follows another order than the expected lists.
        out.sort();
        return out;
    }
    // Scripts one list picker: chooses the row whose field holds choose,
    // or cancels when choose is empty.
    QStringList offered;
    void pickRow(const QString& field, const QString& choose)
    {
        // The handler runs later, when a button opens the picker, so field and choose are captured
        // by value. Each call queues one handler for one dialog, and the calls must come in the
        // order of the clicks.
        rec->dialogs << [this, field, choose](QDialog& d) {
            auto* picker = qobject_cast<TxfrListaWyboru*>(&d);
            TxfmBaseLst* list = picker ? picker->ListFrame : nullptr;
            // A dialog that is not a list picker is turned away, and offered keeps its earlier
            // content.
            if (!list)
                return int(QDialog::Rejected);
            // Refilled for each picker, so a test must look at offered before the next picker
            // opens.
            offered.clear();
            for (int r = 0; r < list->grMain->rowCount(); ++r) {
                // The grid counts rows as shown, while fieldValue and setCurrentSourceRow want the
                // row of the source data. Mixing the two would pick a wrong row once the list is
                // sorted.
                const int row = list->grMain->sourceRowAt(r);
                offered << list->grMain->fieldValue(row, field).toString();
                // No early exit: the loop has to go on so that offered holds all rows. If several
                // rows match, the last one becomes current.
                if (offered.last() == choose)
                    list->grMain->setCurrentSourceRow(row);
            }
            picker->findChild<QPushButton*>(choose.isEmpty() ? "btAnuluj" : "btOk")->click();
            return d.result();
        };
    }

private slots:
    void initTestCase() { RegisterRegistersPages(); }
    void init()
    {
        // Without a database there is nothing to fill.
        if (!setUp(ProgramFolder::FullDatabase))
            return;
        pst = addProceeding(QStringLiteral("Kontrola 2025"));
        otherPst = addProceeding(QStringLiteral("Kontrola 2024"));
        barePst = addProceeding(QStringLiteral("Bez skal"));
        // Deliberately unsorted and with 3 twice: the frames must turn 5, 1, 3, 3 into 1, 3, 5.
        addPoints(QStringLiteral("PRAWDOPODOBIENSTWO"), pst, {5, 1, 3, 3});
        addPoints(QStringLiteral("SKUTKI"), pst, {4, 2});
        // Values that pst lacks, so a list that mixes in another proceeding's scale is noticed: 2
        // and 4 for likelihood, 7 for impact.
        addPoints(QStringLiteral("PRAWDOPODOBIENSTWO"), otherPst, {2, 4});
        addPoints(QStringLiteral("SKUTKI"), otherPst, {7});
        kws0 = addQuestionnaire(pst, 0);
        kws1 = addQuestionnaire(pst, 1);
        kws2 = addQuestionnaire(pst, 2);
        bareKws = addQuestionnaire(barePst, 2);
        // Starts each test with an empty record, so that checks on the number of messages count
        // only what the test itself caused.
        rec->clear();
    }
    void cleanup() { tearDown(); }

    void categoriesOfAType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("categories");
        QTest::newRow("strategic") << "Strategiczne"
                                   << QStringList{"Polityczne",     "Ekonomiczne",  "Społeczne",
                                                  "Technologiczne", "Legislacyjne", "Środowiskowe"};
        QTest::newRow("operational") << "Operacyjne"
                                     << QStringList{"Finansowe", "Prawne",         "Zawodowe",    "Fizyczne",
                                                    "Umowne",    "Technologiczne", "Środowiskowe"};
        QTest::newRow("empty") << "" << QStringList{};
        // The type is compared with its exact spelling; a small first letter finds no categories.
        QTest::newRow("other case") << "operacyjne" << QStringList{};
    }
    // One list for both levels; in the frames a type fills the category
    // items and switching the type keeps the chosen category.
    void categoriesOfAType()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, categories);
        QCOMPARE(RiskAssessment::Categories(type), categories);
        // A type without categories is checked against the rule alone; the frames are opened only
        // for the two real types.
        if (categories.isEmpty())
            return;
        for (const char* name : {"TfmOrzKmnEdc", "TfmOrzJdnEdc"}) {
            auto f = openByName(QString::fromLatin1(name), 0,
                                {{"FK_KWS_ORZ", kws2}, {"ID_PST", pst}, {"TYP_KWS", "2"}});
            QVERIFY(f);
            // A new risk has no type yet, and so no categories to offer.
            QCOMPARE(f->conKATEGORIA_RYZYKA->count(), 0);
            f->conRODZAJ_RYZYKA->setCurrentText(type);
            QCOMPARE(items(f->conKATEGORIA_RYZYKA), categories);
            // Filling the list must not choose a category by itself, otherwise a user could save
            // one without having picked it.
            QCOMPARE(f->conKATEGORIA_RYZYKA->currentIndex(), -1);
            // This category belongs to both types, so after the switch it is found in the new list
            // and no extra item is needed for it. That is why the counts below are exactly 7 and
            // 6.
            f->conKATEGORIA_RYZYKA->setCurrentText(QStringLiteral("Technologiczne"));
            f->conRODZAJ_RYZYKA->setCurrentText(type == "Operacyjne" ? "Strategiczne" : "Operacyjne");
            QCOMPARE(f->conKATEGORIA_RYZYKA->currentText(), QStringLiteral("Technologiczne"));
            QCOMPARE(f->conKATEGORIA_RYZYKA->count(), categories.size() == 6 ? 7 : 6);
        }
    }

    void pointItems_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("questionnaire"); // 0: the proceeding without scales
        QTest::addColumn<QVariant>("stored");   // null: a new risk
        QTest::addColumn<QStringList>("likelihood");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("impact");
        QTest::addColumn<QString>("impactShown");
        const QStringList own{"1", "3", "5"};
        // The impact scale is 2 and 4. It has no 1, so a new risk starts at the lowest value, 2,
        // while likelihood starts at 1.
        QTest::newRow("new, own proceeding") << "TfmOrzEdc" << 1 << QVariant() << own << "1" << QStringList{"2", "4"}
                                             << "2";
        QTest::newRow("stored, from the schedule") << "TfmOrzKmnEdc" << 1 << QVariant(5) << own << "5"
                                                   << QStringList{"2", "4"} << "2";
        // 9 is not in the scale 1, 3, 5. It joins the list as a fourth item, since a list without
        // it could not show the stored value and saving would change it.
        QTest::newRow("stored value outside the scale kept")
            << "TfmOrzJdnEdc" << 1 << QVariant(9) << QStringList{"1", "3", "5", "9"} << "9" << QStringList{"2", "4"}
            << "2";
        // With no scale of its own the frame offers the values of all proceedings together: 5, 1,
        // 3, 3 and 2, 4 give 1 to 5, and 4, 2 and 7 give 2, 4, 7.
        QTest::newRow("no scales: every proceeding's") << "TfmOrzJdnEdc" << 0 << QVariant()
                                                       << QStringList{"1", "2", "3", "4", "5"} << "1"
                                                       << QStringList{"2", "4", "7"} << "2";
    }
    // The point lists of the risk's own proceeding, ascending, each value
    // once; 1 for a new risk only when the scale has it, else the lowest.
    void pointItems()
    {
        QFETCH(QString, frame);
        QFETCH(int, questionnaire);
        QFETCH(QVariant, stored);
        QFETCH(QStringList, likelihood);
        QFETCH(QString, shown);
        QFETCH(QStringList, impact);
        QFETCH(QString, impactShown);
        // Any number but 0 means the cell-level questionnaire of pst, whichever frame the row
        // opens.
        const int kws = questionnaire ? kws1 : bareKws;
        int id = 0;
        MVar params{{"FK_KWS_ORZ", kws}};
        if (!stored.isNull()) {
            id = addRisk(kws, {{"PRAWDOPODOBIENSTWO", stored}, {"SKUTEK", 2}});
            // With no parameters the frame has to find the questionnaire, and through it the
            // proceeding's scale, from the stored risk itself.
            params.clear(); // as the schedule opens it
        }
        auto f = openByName(frame, id, params);
        QVERIFY(f);
        QCOMPARE(items(f->conPRAWDOPODOBIENSTWO), likelihood);
        QCOMPARE(f->conPRAWDOPODOBIENSTWO->currentText(), shown);
        QCOMPARE(items(f->conSKUTEK), impact);
        QCOMPARE(f->conSKUTEK->currentText(), impactShown);
        // Filling the lists and setting the default points happens while the page loads and must
        // not count as a user's change.
        QVERIFY(!f->IsModified());
        // Saving untouched still has to write the points shown, both the defaults of a new risk
        // and a stored value outside the scale.
        const int saved = f->Save();
        QVERIFY2(saved > 0, qPrintable(rec->said().join('|')));
        QCOMPARE(valueOf(saved, "PRAWDOPODOBIENSTWO"), shown);
        QCOMPARE(valueOf(saved, "SKUTEK"), impactShown);
    }

    void pointRules()
    {
        QCOMPARE(RiskAssessment::PointItems({4, 2, 4, 3}), (QStringList{"2", "3", "4"}));
        QCOMPARE(RiskAssessment::PointItems({2, 1}, " 8 "), (QStringList{"1", "2", "8"}));
        QCOMPARE(RiskAssessment::PointItems({2, 1}, "2"), (QStringList{"1", "2"}));
        QCOMPARE(RiskAssessment::DefaultPoints({3, 1, 2}), QStringLiteral("1"));
        QCOMPARE(RiskAssessment::DefaultPoints({3, 2}), QStringLiteral("2"));
        // An empty scale still gives 1, so a new risk is never left without points.
        QCOMPARE(RiskAssessment::DefaultPoints({}), QStringLiteral("1"));
    }

    void lockMatrix_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QVariant>("typKws"); // invalid: not in the map
        QTest::addColumn<int>("typed");       // 0 no type, 1 type only, 2 type and category
        QTest::addColumn<QStringList>("locked");
        const QStringList pair{"conKATEGORIA_RYZYKA", "conRODZAJ_RYZYKA"};
        // Takes the first list by value, so kLowerLocks itself is not changed, and sorts the sum
        // to match the order disabled() returns.
        const auto with = [](QStringList a, const QStringList& b) {
            a += b;
            a.sort();
            return a;
        };
        QTest::newRow("new") << true << QVariant("2") << 0 << QStringList{};
        // The level may arrive as a number, as text or not at all. The three must lock the same
        // controls, and a missing level counts as the unit's own.
        const QList<std::pair<const char*, QVariant>> own{{"2", QVariant(2)}, {"\"2\"", QVariant("2")},
                                                         {"absent", QVariant()}};
        for (const auto& [name, v] : own) {
            QTest::addRow("own %s, untyped", name) << false << v << 0 << QStringList{};
            QTest::addRow("own %s, typed", name) << false << v << 2 << pair;
        }
        const QList<std::pair<const char*, QVariant>> lower{{"0", QVariant(0)}, {"1", QVariant("1")}};
        for (const auto& [name, v] : lower) {
            QTest::addRow("lower %s, untyped", name) << false << v << 0 << kLowerLocks;
            QTest::addRow("lower %s, typed", name) << false << v << 2 << with(kLowerLocks, pair);
        }
        // Type and category are locked one by one: with the type stored and the category blank,
        // only the type is locked and the category can still be filled in.
        QTest::newRow("lower 1, type without category")
            << false << QVariant(1) << 1 << with(kLowerLocks, {"conRODZAJ_RYZYKA"});
    }
    // What the unit level locks: a lower level's description, points and
    // mechanisms; type and category only once they hold a value.
    void lockMatrix()
    {
        QFETCH(bool, isNew);
        QFETCH(QVariant, typKws);
        QFETCH(int, typed);
        QFETCH(QStringList, locked);
        MVar params{{"FK_KWS_ORZ", kws2}, {"ID_PST", pst}};
        // An invalid value is left out of the map altogether, so the frame meets a missing key and
        // not a key with an empty value.
        if (typKws.isValid())
            params["TYP_KWS"] = typKws;
        int id = 0;
        if (!isNew) {
            MVar v{{"OPIS", "Ryzyko"}};
            if (typed >= 1)
                v["RODZAJ_RYZYKA"] = "Operacyjne";
            if (typed >= 2)
                v["KATEGORIA_RYZYKA"] = "Prawne";
            // Levels 0 and 1 both store the risk under the position questionnaire; the unit's own
            // risks, also those without a level, go under kws2. The parameters name kws2 in either
            // case, as the frame is opened from the unit's questionnaire.
            id = addRisk(RiskAssessment::FromLowerLevel(typKws) ? kws0 : kws2, v);
        }
        auto f = open<TfmOrzJdnEdc>(id, params);
        QVERIFY(f);
        QCOMPARE(disabled(f.get()), locked);
        // The rule is asked directly with the same input and compared with the same list as the
        // frame. If the two checks differ, the frame does not apply the rule as it stands.
        QStringList rule = RiskAssessment::LockedControls(isNew, typKws, typed >= 1 ? "Operacyjne" : "",
                                                          typed >= 2 ? "Prawne" : "");
        rule.sort();
        QCOMPARE(rule, locked);
    }

    // A risk brought up untyped from a position questionnaire gets its type
    // and category at unit level; from then on they are locked there.
    void lowerLevelRiskIsTypedOnce()
    {
        const int id = addRisk(kws0, {{"OPIS", "Brak zastępstw"}});
        // The parameters name the unit's questionnaire, kws2, while the risk is stored under kws0,
        // with level 0 marking where it came from.
        const MVar params{{"FK_KWS_ORZ", kws2}, {"ID_PST", pst}, {"TYP_KWS", 0}};
        auto f = open<TfmOrzJdnEdc>(id, params);
        QVERIFY(f);
        QVERIFY(f->conRODZAJ_RYZYKA->isEnabled() && f->conKATEGORIA_RYZYKA->isEnabled());
        QVERIFY(!f->conOPIS->isEnabled());
        // The type has to be set before the category, because choosing it is what fills the
        // category list.
        f->conRODZAJ_RYZYKA->setCurrentText(QStringLiteral("Operacyjne"));
        f->conKATEGORIA_RYZYKA->setCurrentText(QStringLiteral("Zawodowe"));
        f->conOSOBA_ODPOWIEDZIALNA->setText(QStringLiteral("Żaneta Łęcka"));
        QCOMPARE(f->Save(), id);
        const MVar r = risk(id);
        QCOMPARE(Var::ToText(r.at("RODZAJ_RYZYKA")), QStringLiteral("Operacyjne"));
        QCOMPARE(Var::ToText(r.at("KATEGORIA_RYZYKA")), QStringLiteral("Zawodowe"));
        QCOMPARE(Var::ToText(r.at("OSOBA_ODPOWIEDZIALNA")), QStringLiteral("Żaneta Łęcka"));
        // Saving at unit level must not move the risk: it stays under kws0 although the frame was
        // opened with kws2. The description, which was locked, is unchanged too.
        QCOMPARE(Var::ToText(r.at("FK_KWS_ORZ")), QString::number(kws0));
        QCOMPARE(Var::ToText(r.at("OPIS")), QStringLiteral("Brak zastępstw"));
        // The locks come from the values found when a frame opens, so a second frame is needed to
        // see them.
        auto again = open<TfmOrzJdnEdc>(id, params);
        QVERIFY(again);
        QVERIFY(!again->conRODZAJ_RYZYKA->isEnabled() && !again->conKATEGORIA_RYZYKA->isEnabled());
        QCOMPARE(again->conKATEGORIA_RYZYKA->currentText(), QStringLiteral("Zawodowe"));
    }

    void umyslowe_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::newRow("cell level") << "TfmOrzKmnEdc";
        QTest::newRow("unit level") << "TfmOrzJdnEdc";
    }
    // A category stored by the older unit-level list stays shown and is
    // saved unchanged; the list itself offers "Umowne".
    void umyslowe()
    {
        QFETCH(QString, frame);
        const int id = addRisk(kws2, {{"RODZAJ_RYZYKA", "Operacyjne"}, {"KATEGORIA_RYZYKA", "Umysłowe"}});
        auto f = openByName(frame, id, {{"FK_KWS_ORZ", kws2}, {"ID_PST", pst}, {"TYP_KWS", "2"}});
        QVERIFY(f);
        QCOMPARE(f->conRODZAJ_RYZYKA->currentText(), QStringLiteral("Operacyjne"));
        QCOMPARE(f->conKATEGORIA_RYZYKA->currentText(), QStringLiteral("Umysłowe"));
        // Seven categories of the type plus the stored one at the end make eight items.
        QCOMPARE(items(f->conKATEGORIA_RYZYKA),
                 RiskAssessment::Categories(QStringLiteral("Operacyjne")) << QStringLiteral("Umysłowe"));
        // Adding the stored category to the list is part of loading, so the page still counts as
        // unchanged.
        QVERIFY(!f->IsModified());
        // A change in another field gives the save something to write, while the category is left
        // as it was loaded.
        f->conUWAGI->setPlainText(QStringLiteral("Przegląd"));
        QCOMPARE(f->Save(), id);
        QCOMPARE(valueOf(id, "KATEGORIA_RYZYKA"), QStringLiteral("Umysłowe"));
        QCOMPARE(valueOf(id, "UWAGI"), QStringLiteral("Przegląd"));
    }

    // The cell-level frame: defaults of a new risk, title and labels; a
    // stored one shows type then category and has its points locked.
    void cellLevelFrame()
    {
        auto f = open<TfmOrzKmnEdc>(0, {{"FK_KWS_ORZ", kws1}});
        QVERIFY(f);
        QCOMPARE(f->paTitle->text(),
                 QStringLiteral("\"ocena ryzyka na poziomie komórki organizacyjnej\" - dla poziomu komórki organiz."));
        // The deadline of a new risk is preset to today.
        QCOMPARE(f->conTERMIN_WYKONANIA->dateValue(), QDate::currentDate());
        QVERIFY(!f->conZROBIONE->isChecked());
        QCOMPARE(f->conZROBIONE->text(), QStringLiteral("Zrealizowane"));
        QVERIFY(f->conPRAWDOPODOBIENSTWO->isEnabled());
        QCOMPARE(f->findChild<QLabel*>("lbWLASCICIEL_RYZYKA")->text(), QStringLiteral("Właściciel ryzyka:"));
        QCOMPARE(f->btnChooseEm->text(), QStringLiteral("Wybierz właściciela ryzyka"));
        f->conOPIS->setPlainText(QStringLiteral("Zła jakość usług – źródło"));
        // Type first, then category: the category list is empty until a type is chosen.
        f->conRODZAJ_RYZYKA->setCurrentText(QStringLiteral("Strategiczne"));
        f->conKATEGORIA_RYZYKA->setCurrentText(QStringLiteral("Społeczne"));
        f->conZROBIONE->setChecked(true);
        const int id = f->Save();
        QVERIFY2(id > 0, qPrintable(rec->said().join('|')));
        const MVar r = risk(id);
        QCOMPARE(Var::ToInt(r.at("FK_KWS_ORZ")), kws1);
        QCOMPARE(Var::ToInt(r.at("ZROBIONE")), 1);
        QCOMPARE(Var::ToText(r.at("OPIS")), QStringLiteral("Zła jakość usług – źródło"));

        // Opened by ID alone, so what it shows comes from the saved row and not from parameters.
        auto again = open<TfmOrzKmnEdc>(id, {});
        QVERIFY(again);
        QCOMPARE(again->conRODZAJ_RYZYKA->currentText(), QStringLiteral("Strategiczne"));
        QCOMPARE(again->conKATEGORIA_RYZYKA->currentText(), QStringLiteral("Społeczne"));
        // The stored category is one of the six strategic ones, so it is selected in place and not
        // added as a seventh item.
        QCOMPARE(again->conKATEGORIA_RYZYKA->count(), 6);
        // Points can be set here only while the risk is new. The type stays open on a stored risk,
        // unlike at unit level, where a stored type is locked.
        QVERIFY(!again->conPRAWDOPODOBIENSTWO->isEnabled());
        QVERIFY(!again->conSKUTEK->isEnabled());
        QVERIFY(again->conRODZAJ_RYZYKA->isEnabled());
        QVERIFY(again->conZROBIONE->isChecked());
    }

    void goalsShownForTheExtendedQuestionnaire_data()
    {
        QTest::addColumn<QVariant>("ver");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1") << QVariant("1") << true;
        // The parameter may be text or a number; both forms of 1 must show the goals.
        QTest::newRow("number 1") << QVariant(1) << true;
        QTest::newRow("0") << QVariant("0") << false;
        QTest::newRow("absent") << QVariant() << false;
    }
    // Hidden goals are still kept.
    void goalsShownForTheExtendedQuestionnaire()
    {
        QFETCH(QVariant, ver);
        QFETCH(bool, shown);
        const int id = addRisk(kws0, {{"CELE", "Cel 1"}});
        MVar params{{"FK_KWS_ORZ", kws0}};
        if (ver.isValid())
            params["VER"] = ver;
        auto f = open<TfmOrzEdc>(id, params);
        QVERIFY(f);
        QCOMPARE(f->paTitle->text(),
                 QStringLiteral("\"ocena ryzyka na poziomie stanowiska pracy\" - dla poziomu stanowiska pracy"));
        // The frame is not shown on screen in this test, so isVisible() would be false for every
        // control. isHidden() tells whether the control itself was hidden.
        QCOMPARE(!f->conCELE->isHidden(), shown);
        QCOMPARE(!f->lbCELE->isHidden(), shown);
        // The save must write the row although the goals are not touched, to show that a hidden
        // control does not blank its column.
        f->conUWAGI->setPlainText(QStringLiteral("x"));
        QCOMPARE(f->Save(), id);
        QCOMPARE(valueOf(id, "CELE"), QStringLiteral("Cel 1"));
    }

    // Sample risk: two lines, twice four; a cancelled picker changes
    // nothing; the template buttons add their column; the person replaces.
    void pickers()
    {
        // Both catalogues are emptied so that their pickers can offer only the rows added below.
        exec(QStringLiteral("delete from RYZYKA_PRZYKLADOWE"));
        exec(QStringLiteral("delete from CELE_SZABLONY"));
        insert("RYZYKA_PRZYKLADOWE", {{"NUMER", 1}, {"RYZYKO", "Utrata danych"}, {"CZYNNIK", "Brak kopii"}});
        // One template row serves several buttons, each of which takes its own column: the goal,
        // the risk or the mechanisms.
        insert("CELE_SZABLONY", {{"CEL", "Sprawna obsługa"}, {"RYZYKO", "Opóźnienia"}, {"MECHANIZMY", "Kontrola"},
                                 {"FK_RJD_CSZ", 1}, {"FK_PRJD_CSZ", 0}, {"VER", 0}});
        insert("CELE", {{"FK_PST_CEL", pst}, {"CEL", "Cel jednostki"}});
        // A goal of another proceeding, which the picker must leave out; the check of offered
        // below fails if it appears.
        insert("CELE", {{"FK_PST_CEL", otherPst}, {"CEL", "Cel obcy"}});
        insert("PRACOWNICY", {{"FK_PST_PRC", pst}, {"IMIE_NAZWISKO", "Łucja Ćwik"}});
        auto f = open<TfmOrzJdnEdc>(0, {{"FK_KWS_ORZ", kws2}, {"ID_PST", pst}, {"TYP_KWS", "2"}});
        QVERIFY(f);
        pickRow("RYZYKO", "Utrata danych");
        f->btRztLst->click();
        // The same row is picked twice on purpose: a pick is appended to the memo without a check
        // for text already there.
        pickRow("RYZYKO", "Utrata danych");
        f->btRztLst->click();
        QCOMPARE(f->conOPIS->toPlainText(), QStringLiteral("Utrata danych\nBrak kopii\nUtrata danych\nBrak kopii"));
        // Cancelled between two real picks. The four lines from before plus one from the template
        // make five; a blank or repeated line from the cancelled pick would make the count higher.
        pickRow("RYZYKO", "");
        f->btRztLst->click();
        pickRow("RYZYKO", "Opóźnienia");
        f->btRzExtLst->click();
        QCOMPARE(f->conOPIS->toPlainText().split('\n').size(), 5);
        QVERIFY(f->conOPIS->toPlainText().endsWith("\nOpóźnienia"));
        // Both buttons take the same template column, but each fills its own memo, so each memo
        // must end up with the text once.
        pickRow("MECHANIZMY", "Kontrola");
        f->btKontroltLst->click();
        pickRow("MECHANIZMY", "Kontrola");
        f->btMechExtLst->click();
        QCOMPARE(f->conMECHANIZMY_KONTROLNE->toPlainText(), QStringLiteral("Kontrola"));
        QCOMPARE(f->conPROPONOWANE_DZIALANIA->toPlainText(), QStringLiteral("Kontrola"));
        pickRow("CEL", "Cel jednostki");
        f->btCelLst->click();
        QCOMPARE(offered, QStringList{"Cel jednostki"});
        pickRow("CEL", "Sprawna obsługa");
        f->btCelExtLst->click();
        QCOMPARE(f->conCELE->toPlainText(), QStringLiteral("Cel jednostki\nSprawna obsługa"));
        // A name typed by hand shows both outcomes: a cancelled picker leaves it, and a chosen
        // person replaces it where the memos would append.
        f->conOSOBA_ODPOWIEDZIALNA->setText(QStringLiteral("ktoś"));
        pickRow("IMIE_NAZWISKO", "");
        f->btnChooseEm->click();
        QCOMPARE(f->conOSOBA_ODPOWIEDZIALNA->text(), QStringLiteral("ktoś"));
        pickRow("IMIE_NAZWISKO", "Łucja Ćwik");
        f->btnChooseEm->click();
        QCOMPARE(f->conOSOBA_ODPOWIEDZIALNA->text(), QStringLiteral("Łucja Ćwik"));
        // No handler left over means that each click really opened its picker. A button that did
        // nothing would leave one in the queue and shift the later ones.
        QVERIFY(rec->dialogs.isEmpty());
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
    }

    // Catalogue picks that grow a memo past its column: the framework's
    // message names the field, nothing is cut and nothing is written.
    void memoTooLong()
    {
        const int id = addRisk(kws1, {{"OPIS", "Krótki"}});
        auto f = open<TfmOrzKmnEdc>(id, {});
        QVERIFY(f);
        // The first word and the line break take 7 characters, so the text has 1007 and passes the
        // limit of 1000 by 7.
        const QString grown = QStringLiteral("Krótki\n") + QString(1000, u'ż');
        f->conOPIS->setPlainText(grown);
        // A refused save returns 0 instead of the risk's ID, and gives exactly one message.
        QCOMPARE(f->Save(), 0);
        QCOMPARE(rec->said().size(), 1);
        QVERIFY2(rec->said().first().contains(QStringLiteral("„Opis ryzyka” może mieć najwyżej 1000 znaków")),
                 qPrintable(rec->said().first()));
        // The memo keeps the full text so the user can shorten it, while the row still holds the
        // old description.
        QCOMPARE(f->conOPIS->toPlainText(), grown);
        QCOMPARE(valueOf(id, "OPIS"), QStringLiteral("Krótki"));
    }

    // The schedule opens a unit-level risk in the cell-level frame; saving
    // it there loses nothing the frame does not show or cannot offer.
    void scheduleEntryOfAUnitRisk()
    {
        // Fills the columns with values that are easy to lose in this frame: 9 is outside the
        // scale 1, 3, 5, and the category is not in the list of its type.
        const int id = addRisk(kws2, {{"OPIS", "Awaria systemu – źródło"},
                                      {"PRAWDOPODOBIENSTWO", 9},
                                      {"SKUTEK", 4},
                                      {"RODZAJ_RYZYKA", "Operacyjne"},
                                      {"KATEGORIA_RYZYKA", "Umysłowe"},
                                      {"OSOBA_ODPOWIEDZIALNA", "Jan Kowalski"},
                                      {"CELE", "Cel strategiczny"},
                                      {"TERMIN_WYKONANIA", QDate(2025, 5, 15)},
                                      {"TERMIN_WYKONANIA_WERYFIKACJI", QDate(2025, 6, 1)},
                                      {"ZROBIONE", 1},
                                      {"UWAGI", "Uwagi"}});
        // Taken before the frame opens, as the state that each column is compared with after the
        // save.
        const MVar before = risk(id);
        std::unique_ptr<CZYMGridTerminarz> schedule(CreateListFrame<CZYMGridTerminarz>(MVar(), nullptr));
        // EditRecord works from the schedule's entry, so the risk is located first; the second
        // argument tells the kind of entry, since the ID alone does not.
        QVERIFY(schedule->LocateEntry(id, "OR"));
        QString title, category;
        // The title and category are copied while the dialog is open, because its frame is not at
        // hand after EditRecord returns.
        rec->dialogs << [&](QDialog& d) {
            auto* w = qobject_cast<TxfrBaseEdit*>(&d);
            auto* f = w ? qobject_cast<TfmOrzKmnEdc*>(w->GetEditFrame()) : nullptr;
            // A frame of another class is rejected without saving; title then stays empty and the
            // check on it fails.
            if (!f)
                return int(QDialog::Rejected);
            title = f->paTitle->text();
            category = f->conKATEGORIA_RYZYKA->currentText();
            w->btOk->click();
            return d.result();
        };
        // Runs the handler above: it accepts the page through its own button, so the usual save
        // takes place, and the risk's ID comes back.
        QCOMPARE(schedule->EditRecord(id), id);
        QVERIFY(title.contains(QStringLiteral("komórki organizacyjnej")));
        QCOMPARE(category, QStringLiteral("Umysłowe"));
        const MVar after = risk(id);
        // Goes through all columns the query returned, so a column added to the table later is
        // covered as well. Values are compared as text, and the failing column's name is printed.
        for (const auto& [column, value] : before)
            QVERIFY2(Var::ToText(after.at(column)) == Var::ToText(value), qPrintable(column));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
    }
};

TV_TEST_MAIN(TstAssessments)

#include "tst_assessments.moc"
