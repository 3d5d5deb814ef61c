/*
 * Checks how a tree node becomes a page, at two levels. The decision tests give a node, proceeding
 * 7 and its facts straight to PageDispatcher::Decide and compare the answer as plain text, with no
 * database or window. The other tests call PageDispatcher::Show on a real main window with an open
 * proceeding, where fake pages put in PageRegistry log each request in g_calls. For these, init
 * builds the database and window anew before each test and empties the logs last, so that indexes
 * into g_calls count from the test's own first call.
 */
#include "DbFixture.h"
#include "NodeKinds.h"
#include "PageDispatcher.h"
#include "PageRegistry.h"
#include "TestMain.h"
#include "ufmMainFrame.h"
#include "ufrMain.h"
#include "uxfmBaseEdit.h"

#include <QPushButton>
#include <QSet>
#include <memory>

using NodeKinds::PageForm;
using PageDispatcher::PageDecision;
using PageDispatcher::ProceedingFacts;
using PageDispatcher::RecordSource;

namespace {

// "KEY=7;KEY2='text'" in key order: numbers bare, texts quoted.
QString render(const MVar& m)
{
    // An empty map gives an empty text. The number 7 under ID_PST and the text "1" under TabNo
    // give "ID_PST=7;TabNo='1'".
    QStringList parts;
    for (const auto& [k, v] : m) {
        // The quotes keep the type in the comparison: a tab number sent as a number instead of a
        // text would otherwise look the same.
        const bool text = v.typeId() == QMetaType::QString;
        parts << k + QLatin1Char('=') + (text ? QLatin1Char('\'') + v.toString() + QLatin1Char('\'') : v.toString());
    }
    return parts.join(QLatin1Char(';'));
}

// The switch has no default, so a compiler can warn when a form is added without a name. A value
// outside it gives an empty text, which no expected row holds.
QString formName(PageForm f)
{
    switch (f) {
    case PageForm::Nothing: return QStringLiteral("nothing");
    case PageForm::Empty: return QStringLiteral("empty");
    case PageForm::List: return QStringLiteral("list");
    case PageForm::Edit: return QStringLiteral("edit");
    case PageForm::Document: return QStringLiteral("document");
    }
    return QString();
}

// Node means that the decision's record id is used as it is. With the other three, Show looks for
// the record in the database, as the tests further down check.
QString sourceName(RecordSource s)
{
    switch (s) {
    case RecordSource::Node: return QStringLiteral("node");
    case RecordSource::UnitQuestionnaire: return QStringLiteral("unit questionnaire");
    case RecordSource::Register: return QStringLiteral("register");
    case RecordSource::AnnualReport: return QStringLiteral("annual report");
    }
    return QString();
}

// Hidden buttons get a minus and the added one a plus, in a fixed order, so the expected texts
// must keep that order too: "-next,-print", not the reverse.
QString buttons(const PageDecision& d)
{
    QStringList b;
    if (d.HidePrev)
        b << QStringLiteral("-prev");
    if (d.HideNext)
        b << QStringLiteral("-next");
    if (d.HidePrint)
        b << QStringLiteral("-print");
    if (d.ShowAdd)
        b << QStringLiteral("+add");
    return b.join(QLatin1Char(','));
}

// The three ids differ from each other and from the row ids, which start at 100, so a decision
// that takes the wrong record shows up in the comparison.
constexpr int P = 7;
constexpr int User = 3;
constexpr int Summary = 9;
// The record a node of the kind carries in a tree of proceeding P: variable
// children stand for row 100 + kind.
int nodeRecord(int kind)
{
    // The kind's own description says which record it carries. Kind 3 carries the proceeding, 7,
    // and kind 16 a row of its own, 100 + 16 = 116; kinds with no record give 0.
    switch (NodeKinds::Info(kind).Record) {
    case NodeKinds::NodeRecord::Proceeding: return P;
    case NodeKinds::NodeRecord::User: return User;
    case NodeKinds::NodeRecord::Summary: return Summary;
    case NodeKinds::NodeRecord::Row: return 100 + kind;
    default: return 0;
    }
}

// What the fake pages were asked for.
struct Call {
    QString className;
    int recordId;
    MVar params;
};
// Shared by all the fake pages and documents, in the order they were asked for, so g_calls[1]
// belongs to the second request. The factories write to it from inside the registry, and init
// empties it.
QList<Call> g_calls;

// One class serves for each faked edit page. They differ by the name their factory holds, and all
// of them use the same table.
class FakeEdit : public TxfmBaseEdit {
    Q_OBJECT
public:
    using TxfmBaseEdit::TxfmBaseEdit;

protected:
    void InitTable() override { TableName = QStringLiteral("UZYTKOWNICY"); }
};

void registerFakeEdit(const QString& name)
{
    // The name is captured by value because the factory stays in the registry after this function
    // has returned. The request is logged before the page is built, and the object name lets a
    // test see which fake the host holds.
    PageRegistry::RegisterEdit(name, [name](int id, const MVar& params, QWidget* owner) -> TxfmBaseEdit* {
        g_calls.append({name, id, params});
        auto* page = new FakeEdit(owner, id, params);
        page->setObjectName(QStringLiteral("fake:") + name);
        return page;
    });
}

void registerFakeDocument(const QString& name)
{
    // A document puts no widget in the host, so its fake has nothing to return and the log is the
    // one trace of the call.
    PageRegistry::RegisterDocument(name, [name](int id, const MVar& params, QWidget*) {
        g_calls.append({name, id, params});
    });
}

} // namespace

class TstDispatcher : public QObject, protected DbFixture {
    Q_OBJECT

    std::unique_ptr<TfrMain> main;
    int pst = 0;
    // Stays false for the tests of decisions alone, so that cleanup does not tear down a database
    // that was never set up.
    bool m_db = false;

    // Makes a new user with each call, so two proceedings never share one. ADMINISTRACJA and
    // WERSJA are left out, and a test that depends on them sets them itself.
    int newProceeding()
    {
        const int user = insert(QStringLiteral("UZYTKOWNICY"), MVar());
        return insert(QStringLiteral("POSTEPOWANIA"), MVar{{QStringLiteral("FK_UZT_PST"), user},
                                                          {QStringLiteral("ROK"), 2024},
                                                          {QStringLiteral("FK_RJD_PST"), 1},
                                                          {QStringLiteral("FK_PRJD_PST"), 1}});
    }
    // Reads one number from the database, be it a count, an id or a field. The query must return a
    // row and should select a single column, because the first entry of the map is taken, in key
    // order.
    int count(const QString& sql)
    {
        MVar r;
        Helper::SelRec(r, sql);
        return Var::ToInt(r.begin()->second);
    }
    // Hands the dispatcher a node made on the spot instead of selecting one in the tree, so a test
    // can choose any kind and record.
    void show(int kind, int record) { PageDispatcher::Show(*main, TTreeObject(record, kind, true)); }
    QWidget* content() { return main->HostFrame->Content(); }
    TfmMainFrame* host() { return main->HostFrame; }

private slots:
    void init()
    {
        // The decisions alone need no database and no window.
        const QByteArray name = QTest::currentTestFunction();
        // A QByteArray compares the text of the name, where two plain char pointers would compare
        // addresses. init runs before each data row too, so this spares a database for each kind.
        m_db = name != "decide" && name != "variants";
        if (!m_db)
            return;
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        // The registry outlasts a single test. Registering the fakes again each time brings back
        // those that an earlier test took away with an empty factory.
        for (const char* name : {"TfmUztEdc", "TfmPstEdc", "TfmKwsJdnEdc", "TfmRrsEdc", "TfmRpoRokEdc"})
            registerFakeEdit(QString::fromLatin1(name));
        registerFakeDocument(QStringLiteral("CHtmlDocAnkietyKorupcji"));
        // An empty function counts as no document, which the notice test relies on for kind 85.
        PageRegistry::RegisterDocument(QStringLiteral("CHtmlDocBase"), {});
        main = std::make_unique<TfrMain>();
        QVERIFY(main->Started());
        pst = newProceeding();
        main->OpenProceeding(pst);
        QVERIFY(host());
        // Opening the proceeding may already show a page and log a call, so both logs are emptied
        // after it.
        g_calls.clear();
        rec->clear();
    }
    void cleanup()
    {
        // The window goes before the database it works on. For the decision tests the pointer is
        // null and the reset does nothing.
        main.reset();
        if (m_db)
            tearDown();
    }

    void decide_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("buttons");
        QSet<int> kinds;
        // Adds one expected decision, tagged with the number of its kind, and notes the kind for
        // the check of completeness at the end. The defaults fit the usual case: no button changed
        // and the record taken from the node.
        auto row = [&kinds](int kind, const char* form, const char* cls, int record, const QString& map,
                            const char* buttons = "", const char* source = "node") {
            kinds.insert(kind);
            QTest::addRow("%d", kind) << kind << QString::fromLatin1(form) << QString::fromLatin1(cls)
                                      << QString::fromLatin1(source) << record << map << QString::fromLatin1(buttons);
        };
        auto empty = [&](std::initializer_list<int> kinds, const char* b = "") {
            for (int k : kinds)
                row(k, "empty", "", 0, QString(), b);
        };
        auto edit = [&](int kind, const char* cls, int record, const QString& map = QString()) {
            row(kind, "edit", cls, record, map);
        };
        // Adds a run of document kinds whose tabs count on from firstTab: with 43 to 45 and a
        // first tab of 5 the tabs are '5', '6' and '7'. The record is the proceeding, not the
        // node's row. The parts are joined in key order, Code, FileSig, IdPst, TabNo, because
        // render writes them that way.
        auto doc = [&](int first, int last, const char* cls, int firstTab, const QString& extra, bool fileSig) {
            for (int k = first; k <= last; ++k)
                row(k, "document", cls, P,
                    extra + (fileSig ? QStringLiteral("FileSig=0;") : QString()) +
                        QStringLiteral("IdPst=7;TabNo='%1'").arg(firstTab + k - first));
        };
        const QString idPst = QStringLiteral("ID_PST=7");

        empty({0, 4, 6, 21, 24, 31, 36, 46, 51, 52, 61});
        row(1, "edit", "TfmUztEdc", User, QString(), "-prev");
        // The condition holds a named parameter, and its value travels apart from it under DBPAR#
        // and the same name, so the two must agree.
        row(2, "list", "TfmPrcLst", 0,
            QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA=' FK_PST_PRC = :FK_PST_PRC ';DBPAR#FK_PST_PRC=7;EDIT='YES';"
                           "ID_PST=7"));
        edit(3, "TfmPstEdc", P);
        edit(5, "TfmPstCelEdc", P);
        // The five kinds share one page and differ by its tab, k - 6: kind 7 opens tab 1 and kind
        // 11 tab 5.
        for (int k = 7; k <= 11; ++k)
            edit(k, "TfmPstRealizacjaPlanu", P, QStringLiteral("ID_PST=7;TAB=%1").arg(k - 6));
        edit(12, "TfmPstCelPrzydzialEdc", P);
        edit(13, "TfmPstCelRyzykaEdc", P);
        edit(14, "TfmPktRzkEdc", P, idPst);
        empty({15, 17, 25, 27, 47, 53, 60}, "+add");
        // These nodes stand for rows of their own, so the page gets 100 + 16 = 116, while the
        // proceeding goes along in ID_PST.
        edit(16, "TfmKwsEdc", 116, idPst);
        edit(18, "TfmKwsKmnEdc", 118, idPst);
        // The decision still carries the proceeding's id here. The source tells Show to replace it
        // with the id of the questionnaire it finds or makes.
        row(19, "edit", "TfmKwsJdnEdc", P, idPst, "", "unit questionnaire");
        row(20, "nothing", "", 0, QString());
        row(22, "edit", "TfmRrsEdc", P, QStringLiteral("ID_PST=7;TYP=0"), "", "register");
        row(23, "edit", "TfmRrsEdc", P, QStringLiteral("ID_PST=7;TYP=1"), "", "register");
        // The row's id is passed twice, as the record and as ID_RRL, and TYP_RAPORTU tells the two
        // kinds of report apart.
        edit(26, "TfmRpoEdc", 126, QStringLiteral("ID_PST=7;ID_RRL=126;TYP_RAPORTU=0"));
        edit(28, "TfmRpoKwrEdc", 128, QStringLiteral("ID_PST=7;ID_RRL=128;TYP_RAPORTU=1"));
        row(29, "edit", "TfmRpoRokEdc", P, QStringLiteral("ID_PST=7;TYP_RAPORTU=2"), "", "annual report");
        edit(30, "TfmPstMapaEdc", P, idPst);
        doc(32, 35, "CHtmlDocZarzadzanieRyzykiemKorupcji", 1, QString(), false);
        row(37, "document", "CHtmlDocAnkietyKorupcji", P, QStringLiteral("FileSig=0;IdPst=7;TabNo='1'"));
        row(38, "nothing", "", 0, QString());
        // A row below a document node goes into FileSig, 100 + 39 = 139, and the record stays the
        // proceeding. Kind 37, which has no such row, sends 0.
        row(39, "document", "CHtmlDocAnkietyKorupcji", P, QStringLiteral("FileSig=139;IdPst=7;TabNo='2'"));
        row(40, "document", "CHtmlDocAnkietyKorupcji", P, QStringLiteral("FileSig=0;IdPst=7;TabNo='3'"));
        row(41, "nothing", "", 0, QString());
        row(42, "document", "CHtmlDocAnkietyKorupcji", P, QStringLiteral("FileSig=142;IdPst=7;TabNo='4'"));
        // Tabs 1 to 4 are taken by kinds 37, 39, 40 and 42, so this run starts at 5.
        doc(43, 45, "CHtmlDocAnkietyKorupcji", 5, QString(), true);
        edit(48, "TfmRrlOkresEdc", 148);
        edit(49, "TfmPstRaportRealizacjiRokEdc", P);
        edit(50, "TfmPstSprRelPlanEdc", P);
        edit(54, "TfmWokEdc", 154);
        edit(55, "TfmLknwEdc", 155);
        edit(56, "TfmPstWeryfikacjaRokEdc", P);
        edit(57, "TfmLknwEdc", 157);
        edit(58, "TfmPstSprawozdanieKontroliEdc", P);
        edit(59, "TfmSamoocenaEdc", P);
        edit(62, "TfmAzpEdc", 162, QStringLiteral("FK_ANK=162"));
        edit(63, "TfmAprEdc", 163, QStringLiteral("FK_ANK=163"));
        edit(64, "TfmAkrEdc", 164, QStringLiteral("FK_ANK=164"));
        edit(65, "TfmZzbEdc", Summary);
        edit(66, "TfmOswStnKntZrzEdc", P);
        empty({67, 81, 86, 96, 118, 126, 136, 142}, "-prev");
        doc(68, 78, "CHtmlOchronaDanychOsobowych", 1, QString(), true);
        row(79, "nothing", "", 0, QString());
        // Follows the eleven tabs of kinds 68 to 78, hence tab 12, with its own row in FileSig.
        row(80, "document", "CHtmlOchronaDanychOsobowych", P, QStringLiteral("FileSig=180;IdPst=7;TabNo='12'"));
        doc(82, 85, "CHtmlDocBase", 1, QStringLiteral("Code='pku';"), true);
        doc(87, 92, "CHtmlDocBase", 1, QStringLiteral("Code='lkit';"), false);
        empty({93}, "-print");
        row(94, "list", "TfmBaza41Lst", 0,
            QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA=' FK_PST_CEL = :FK_PST_CEL ';DBPAR#FK_PST_CEL=7;ID_PST=7"),
            "-print");
        // Unlike kind 94 this list gets no ID_PST, and its condition uses PST_ID.
        row(95, "list", "TfmBaza42Lst", 0,
            QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA=' PST_ID = :PST_ID ';DBPAR#PST_ID=7"), "-next,-print");
        doc(97, 106, "CHtmlDocBudzetZadaniowy", 1, QString(), false);
        row(107, "nothing", "", 0, QString());
        row(108, "nothing", "", 0, QString());
        doc(109, 117, "CHtmlCentrumUslugWspolnych", 1, QString(), false);
        doc(119, 125, "CHtmlDocKontrolaFinansowa", 1, QString(), false);
        doc(127, 135, "CHtmlDocKontrolaKsiegowa", 1, QString(), false);
        doc(137, 141, "CHtmlDocInwentaryzacja", 1, QString(), false);
        doc(143, 146, "CHtmlDocBase", 1, QStringLiteral("Code='dot';"), false);
        // A set counts a repeated kind once, so the sizes agree only when the rows cover as many
        // different kinds as NodeKinds knows. A kind added without a row here fails the test.
        QCOMPARE(kinds.size(), NodeKinds::Count);
    }
    // Every kind, for a government proceeding of the full form whose unit
    // type is not 5.
    void decide()
    {
        QFETCH(int, kind);
        QFETCH(QString, form);
        QFETCH(QString, className);
        QFETCH(QString, source);
        QFETCH(int, record);
        QFETCH(QString, map);
        QFETCH(QString, buttons);
        const PageDecision d = PageDispatcher::Decide(TTreeObject(nodeRecord(kind), kind, true), P, ProceedingFacts());
        QCOMPARE(formName(d.Form), form);
        QCOMPARE(d.ClassName, className);
        QCOMPARE(sourceName(d.Source), source);
        QCOMPARE(d.RecordId, record);
        QCOMPARE(render(d.Params), map);
        // The leading colons reach the function, because the fetched column of the same name hides
        // it inside this method.
        QCOMPARE(::buttons(d), buttons);
        QVERIFY(d.Message.isEmpty());
    }
    void variants_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("administration");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("unit5");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("message");
        const QString none;
        // Kinds 5 and 50 follow one rule with different pages and messages, so their rows are made
        // from one table.
        struct M {
            int kind;
            const char* full;
            const char* simplified;
            const char* message;
        };
        // The two messages differ by the exclamation mark, and the comparison is exact.
        for (const M& m : {M{5, "TfmPstCelEdc", "TfmPstCel2Edc", "Nie określono administracji dla postępowania"},
                           M{50, "TfmPstSprRelPlanEdc", "TfmPstSprRelPlan2Edc",
                             "Nie określono administracji dla postępowania!"}}) {
            QTest::addRow("%d A0 W0", m.kind) << m.kind << 0 << 0 << false << m.full << none << none;
            QTest::addRow("%d A0 W1", m.kind) << m.kind << 0 << 1 << false << m.full << none << none;
            QTest::addRow("%d A1 W0", m.kind) << m.kind << 1 << 0 << false << m.full << none << none;
            // The simplified page needs administration 1 and version 1 together; either one alone
            // leaves the full page.
            QTest::addRow("%d A1 W1", m.kind) << m.kind << 1 << 1 << false << m.simplified << none << none;
            // Administration 2 has no page for these kinds: the class name is empty and a message
            // is given instead.
            QTest::addRow("%d A2 W1", m.kind) << m.kind << 2 << 1 << false << "" << none << QString::fromUtf8(m.message);
        }
        // Kind 66 follows another rule than 5 and 50: version 1 with any of the tried
        // administrations other than 0 gives the second page, so A2 W1 opens a page here instead
        // of a message.
        QTest::newRow("66 A0 W1") << 66 << 0 << 1 << false << "TfmOswStnKntZrzEdc" << none << none;
        QTest::newRow("66 A1 W0") << 66 << 1 << 0 << false << "TfmOswStnKntZrzEdc" << none << none;
        QTest::newRow("66 A1 W1") << 66 << 1 << 1 << false << "TfmOswStnKntZrzUprEdc" << none << none;
        QTest::newRow("66 A2 W1") << 66 << 2 << 1 << false << "TfmOswStnKntZrzUprEdc" << none << none;
        QTest::newRow("66 A2 W0") << 66 << 2 << 0 << false << "TfmOswStnKntZrzEdc" << none << none;
        QTest::newRow("59 unit 5") << 59 << 0 << 0 << true << "TfmSamoocena2Edc" << none << none;
        // The summary survey and the one of kind 63 share a page for this unit type, and ZBIORCZA
        // marks the summary.
        QTest::newRow("62 unit 5") << 62 << 0 << 0 << true << "TfmAzkEdc" << "FK_ANK=162;ZBIORCZA='1'" << none;
        QTest::newRow("63 unit 5") << 63 << 0 << 0 << true << "TfmAzkEdc" << "FK_ANK=163" << none;
        // Kind 64 keeps its usual page, so the unit type must not change it.
        QTest::newRow("64 unit 5") << 64 << 0 << 0 << true << "TfmAkrEdc" << "FK_ANK=164" << none;
    }
    void variants()
    {
        QFETCH(int, kind);
        QFETCH(int, administration);
        QFETCH(int, version);
        QFETCH(bool, unit5);
        QFETCH(QString, className);
        QFETCH(QString, map);
        QFETCH(QString, message);
        ProceedingFacts facts;
        facts.Administration = administration;
        facts.Version = version;
        facts.UnitKind5 = unit5;
        const PageDecision d = PageDispatcher::Decide(TTreeObject(nodeRecord(kind), kind, true), P, facts);
        QCOMPARE(d.ClassName, className);
        // A row with a message expects the empty form, since there is no page to open.
        QCOMPARE(formName(d.Form), message.isEmpty() ? QStringLiteral("edit") : QStringLiteral("empty"));
        QCOMPARE(render(d.Params), map);
        QCOMPARE(d.Message, message);
    }

    // The proceeding's administration and version are read at each selection.
    void readsProceedingAtEachSelection()
    {
        // init does not register these two, so without fakes here the visits would log no calls.
        registerFakeEdit(QStringLiteral("TfmPstCelEdc"));
        registerFakeEdit(QStringLiteral("TfmPstCel2Edc"));
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET ADMINISTRACJA = 0 WHERE ID = ") + QString::number(pst));
        show(5, pst);
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET ADMINISTRACJA = 1, WERSJA = 1 WHERE ID = ") + QString::number(pst));
        show(5, pst);
        // WERSJA is still 1 from the step before, so this is the case of administration 2 with
        // version 1, which gives the message.
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET ADMINISTRACJA = 2 WHERE ID = ") + QString::number(pst));
        show(5, pst);
        // Three visits but two calls: the last one ended in the message, and the host was emptied
        // instead of keeping the previous page.
        QCOMPARE(g_calls.size(), 2);
        QCOMPARE(g_calls[0].className, QStringLiteral("TfmPstCelEdc"));
        QCOMPARE(g_calls[1].className, QStringLiteral("TfmPstCel2Edc"));
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Nie określono administracji dla postępowania")});
        QVERIFY(!content());
    }

    void unitQuestionnaireMadeOnce()
    {
        // The first visit has to insert the questionnaire and the second has to find it, so one
        // row is left, with number 1.
        show(19, pst);
        show(19, pst);
        const QString where = QStringLiteral(" FROM KWESTIONARIUSZE WHERE TYP_KWS = 2 AND FK_PST_KWS = ") + QString::number(pst);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*)") + where), 1);
        QCOMPARE(count(QStringLiteral("SELECT NUMER") + where), 1);
        const int id = count(QStringLiteral("SELECT ID") + where);
        QCOMPARE(g_calls.size(), 2);
        // The page is opened on the questionnaire's id and not on the proceeding's, which the node
        // carried.
        QCOMPARE(g_calls[0].recordId, id);
        QCOMPARE(g_calls[1].recordId, id);
        QCOMPARE(render(g_calls[0].params), QStringLiteral("ID_PST=%1").arg(pst));
        QVERIFY(rec->shown.isEmpty());
    }

    void registerFoundOrNew()
    {
        // There is no register yet, so the page is opened with id 0. The visit itself writes no
        // row.
        show(22, pst);
        const int reg = insert(QStringLiteral("REJESTRY_RYZYKA"),
                               MVar{{QStringLiteral("TYP"), 0}, {QStringLiteral("FK_PST_RRZ"), pst}});
        show(22, pst);
        // Kind 23 looks for a register of type 1 and must not take the one of type 0 made above,
        // so it gets 0 again.
        show(23, pst);
        QCOMPARE(g_calls.size(), 3);
        QCOMPARE(g_calls[0].recordId, 0);
        QCOMPARE(g_calls[1].recordId, reg);
        QCOMPARE(g_calls[2].recordId, 0);
        QCOMPARE(render(g_calls[2].params), QStringLiteral("ID_PST=%1;TYP=1").arg(pst));
        // The one row is the register inserted by the test; the three visits added none.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM REJESTRY_RYZYKA")), 1);
    }

    // The annual report is made once; each visit adds the detail rows of
    // the risks added since, once each, and of this proceeding's risks only.
    void annualReportCompletesItsRows()
    {
        const auto questionnaire = [&](int proceeding) {
            return insert(QStringLiteral("KWESTIONARIUSZE"), MVar{{QStringLiteral("FK_PST_KWS"), proceeding},
                                                                 {QStringLiteral("TYP_KWS"), 2},
                                                                 {QStringLiteral("NUMER"), 1}});
        };
        const int kws = questionnaire(pst);
        // A questionnaire in a second proceeding, so that a risk can be added that this report
        // must leave out.
        const int elsewhere = questionnaire(newProceeding());
        // Without a second argument the risk goes to this proceeding's questionnaire; 0 is free to
        // mean that because the ids inserted here are above it.
        auto risk = [&](const char* who, int in = 0) {
            return insert(QStringLiteral("OCENY_RYZYKA"),
                          MVar{{QStringLiteral("FK_KWS_ORZ"), in ? in : kws},
                               {QStringLiteral("OPIS"), QStringLiteral("r")},
                               {QStringLiteral("OSOBA_ODPOWIEDZIALNA"), QString::fromLatin1(who)}});
        };
        risk("A");
        risk("B");
        show(29, pst);
        const QString reports = QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI_DZIALAN WHERE TYP_RAPORTU = 2 AND "
                                               "FK_PST_RRL = ") +
                                QString::number(pst);
        QCOMPARE(count(reports), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY")), 2);
        // The detail row takes the responsible person over from the risk.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY WHERE OSOBA_ODPOWIEDZIALNA = 'B'")), 1);
        risk("C");
        show(29, pst);
        QCOMPARE(count(reports), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY")), 3);
        QCOMPARE(g_calls.size(), 2);
        // Both visits open the same report, so the second one found the first one's row instead of
        // making another.
        QCOMPARE(g_calls[0].recordId, g_calls[1].recordId);
        QCOMPARE(render(g_calls[1].params), QStringLiteral("ID_PST=%1;TYP_RAPORTU=2").arg(pst));
        QVERIFY(rec->shown.isEmpty());

        // A visit with nothing new adds nothing; a risk of another
        // proceeding, with a key above every one here, gets no line, and
        // one added here after it does.
        show(29, pst);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY")), 3);
        const int other = risk("X", elsewhere);
        const int d = risk("D");
        // Guards the case itself: the other proceeding's risk must have the lower key, so that a
        // report that had already passed it still has to pick up the later one.
        QVERIFY(d > other);
        show(29, pst);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY")), 4);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY WHERE FK_ORZ_RLS = %1").arg(other)), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY WHERE FK_ORZ_RLS = %1").arg(d)), 1);

        // A report kept by an earlier version knows no risk yet: its next
        // visit looks at them all and gives a line to each that has none.
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_DZIALAN SET OSTATNIE_RYZYKO = NULL"));
        // One line is removed and three stay, so the visit has to fill the gap for this risk
        // without repeating the others.
        exec(QStringLiteral("DELETE FROM RAP_REALIZACJI_SZCZEGOLY WHERE FK_ORZ_RLS = %1").arg(d));
        show(29, pst);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY")), 4);
        // Four rows and four different risks together mean that no risk has two lines.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT FK_ORZ_RLS) FROM RAP_REALIZACJI_SZCZEGOLY")), 4);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY WHERE FK_ORZ_RLS = %1").arg(d)), 1);
    }

    // A page this version does not have: the notice in the host, no box,
    // no rows written.
    void unregisteredShowsNotice_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("className");
        // This kind normally makes a questionnaire before its page opens, so it shows whether the
        // page is looked for before anything is written.
        QTest::newRow("edit page that makes its row") << 19 << "TfmKwsJdnEdc";
        QTest::newRow("list page") << 95 << "TfmBaza42Lst";
        QTest::newRow("document") << 85 << "CHtmlDocBase";
    }
    void unregisteredShowsNotice()
    {
        QFETCH(int, kind);
        QFETCH(QString, className);
        // Registering an empty factory takes the page away. For the questionnaire page it undoes
        // the fake that init has just put in.
        PageRegistry::RegisterEdit(className, {});
        show(kind, pst);
        QVERIFY(content());
        QCOMPARE(content()->objectName(), QStringLiteral("fmNotAvailable"));
        QVERIFY(rec->shown.isEmpty());
        // No questionnaire may be left behind for a page that could not be opened.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KWESTIONARIUSZE")), 0);
        // The next page replaces the notice.
        show(1, count(QStringLiteral("SELECT FK_UZT_PST FROM POSTEPOWANIA WHERE ID = ") + QString::number(pst)));
        QCOMPARE(content()->objectName(), QStringLiteral("fake:TfmUztEdc"));
    }

    void documentOpensOverThePage()
    {
        show(3, pst);
        QWidget* page = content();
        // The node's record, 2, ends up in FileSig, while the document is opened for the
        // proceeding, so the logged record id is pst.
        show(39, 2);
        QCOMPARE(content(), page);
        QCOMPARE(g_calls.size(), 2);
        QCOMPARE(g_calls[1].className, QStringLiteral("CHtmlDocAnkietyKorupcji"));
        QCOMPARE(g_calls[1].recordId, pst);
        QCOMPARE(render(g_calls[1].params), QStringLiteral("FileSig=2;IdPst=%1;TabNo='2'").arg(pst));
    }

    void noProceeding()
    {
        show(3, pst);
        QWidget* page = content();
        // The page shown before gives the host something to keep: the refusal must leave it in
        // place and add only the message.
        main->CurrentProceedingId = 0;
        show(3, pst);
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Brak postępowania!")});
        QCOMPARE(content(), page);
    }

    void proceedingGone()
    {
        show(3, pst);
        QWidget* page = content();
        // An id that belongs to no proceeding, unlike the 0 of the test above, gets as far as the
        // reading and fails there with another message.
        main->CurrentProceedingId = pst + 1000;
        show(1, 0);
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Nie można wczytać postępowania!")});
        QCOMPARE(content(), page);
    }

    void hostButtons()
    {
        show(3, pst);
        QWidget* page = content();
        // Next and print are hidden and previous stays, as the decision for kind 95 asks.
        show(95, pst);
        QVERIFY(host()->btPrev->isVisibleTo(host()));
        QVERIFY(!host()->btNext->isVisibleTo(host()));
        QVERIFY(!host()->btPrint->isVisibleTo(host()));
        // A kind without a block shows the buttons again and keeps the page.
        show(3, pst);
        page = content();
        // Hides the previous button, so the next step has something to bring back.
        show(1, 0);
        QVERIFY(!host()->btPrev->isVisibleTo(host()));
        page = content();
        show(20, 0);
        QCOMPARE(content(), page);
        QVERIFY(host()->btPrev->isVisibleTo(host()));
        QVERIFY(host()->btNext->isVisibleTo(host()));
        QVERIFY(host()->btPrint->isVisibleTo(host()));
        // The add button stays until the next page is set.
        show(25, pst);
        QVERIFY(!content());
        QVERIFY(host()->btDodaj->isVisibleTo(host()));
        // Kind 0 empties the host as well but sets no page, so the add button from kind 25 stays.
        // Kind 3 sets one and hides it.
        show(0, 0);
        QVERIFY(host()->btDodaj->isVisibleTo(host()));
        show(3, pst);
        QVERIFY(!host()->btDodaj->isVisibleTo(host()));
        QVERIFY(rec->shown.isEmpty());
    }

    // The host knows whose page it shows, for a print to take what the page
    // shows only for that page's node: a kind that keeps the page, or opens
    // a document over it, leaves it the page of its own node; an emptied
    // host and the notice of a page not available are nobody's.
    void hostNamesTheNodeOfItsPage()
    {
        show(3, pst);
        QVERIFY(host()->ShowsPageOf(3, pst));
        // Both the kind and the record must match: another record of the same kind, or another
        // kind with the same record, is not this page.
        QVERIFY(!host()->ShowsPageOf(3, pst + 1));
        QVERIFY(!host()->ShowsPageOf(1, pst));
        // Kind 20 keeps the page that was there, so the host goes on naming kind 3 and not the
        // node selected last.
        show(20, 0);
        QVERIFY(!host()->ShowsPageOf(20, 0));
        QVERIFY(host()->ShowsPageOf(3, pst));
        show(39, 2);
        QVERIFY(!host()->ShowsPageOf(39, 2));
        QVERIFY(host()->ShowsPageOf(3, pst));
        show(25, pst);
        QVERIFY(!host()->ShowsPageOf(3, pst));
        // The host is empty now, so it belongs neither to the page before nor to the node that
        // emptied it.
        QVERIFY(!host()->ShowsPageOf(25, pst));
        show(3, pst);
        // Emptying the host directly has to forget the node too, not just the way through the
        // dispatcher.
        host()->ClearContent();
        QVERIFY(!host()->ShowsPageOf(3, pst));
        // Takes away the page that was shown a moment ago, so the same node now gets the notice,
        // which must not count as its page.
        PageRegistry::RegisterEdit(QStringLiteral("TfmPstEdc"), {});
        show(3, pst);
        QCOMPARE(content()->objectName(), QStringLiteral("fmNotAvailable"));
        QVERIFY(!host()->ShowsPageOf(3, pst));
    }
};

TV_TEST_MAIN(TstDispatcher)
#include "tst_dispatcher.moc"
