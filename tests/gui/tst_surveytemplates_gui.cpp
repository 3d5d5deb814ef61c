// The 23 survey kinds, the template catalogue with its kind and version
// selectors, and the template edit page.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "ListTemplates.h"
#include "PageRegistry.h"
#include "RadioGroup.h"
#include "SelfAssessmentPages.h"
#include "SurveyKinds.h"
#include "db/DbQuery.h"
#include "ufmAnkSzbEdc.h"
#include "ufmAnkSzbLst.h"
#include "uxfrBaseEdit.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// How the main window chose a new survey's template kind before the kinds
// had one table: per unit type, summary (subject-matter / other), employee
// (subject-matter / other), manager, managers' summary.
int previousKind(const QString& unitType, const QString& word, bool subjectMatter)
{
    struct Row {
        const char* unitType;
        int summarySubject, summaryOther, employeeSubject, employeeOther, manager, managersSummary;
    };
    static const Row rows[] = {
        {"instytucja kultury", 5, 4, 3, 2, 1, 0},
        {"jednostka budżetowa", 8, 8, 7, 7, 6, 0},
        {"jednostka oświatowa", 13, 12, 11, 10, 9, 0},
        {"jednostka samorządu terytorialnego (II poziom)", 0, 0, 0, 0, 15, 14},
        {"samorządowy zakład budżetowy", 18, 18, 17, 17, 16, 0},
        {"zakład opieki zdrowotnej/podmiot leczniczy", 23, 22, 21, 19, 20, 0},
    };
    for (const Row& r : rows) {
        if (unitType != QString::fromUtf8(r.unitType))
            continue;
        if (word == "pracownik_zbiorcza")
            return subjectMatter ? r.summarySubject : r.summaryOther;
        if (word == "pracownik")
            return subjectMatter ? r.employeeSubject : r.employeeOther;
        if (word == "kierownik")
            return r.manager;
        if (word == "kierownik_zbiorcza")
            return r.managersSummary;
        return 0;
    }
    return 0;
}

} // namespace

class TstSurveyTemplatesGui : public QObject, protected DbFixture {
    Q_OBJECT

    int count(const QString& where) { return Var::ToInt(scalar("select count(*) from ANKIETY_SZABLONY where " + where)); }

    TfmAnkSzbLst* openList()
    {
        return CreateListFrame<TfmAnkSzbLst>({{"TITLE#", "Szablony ankiet"}}, nullptr);
    }

    // "Dodaj" with the question typed (empty: left empty) and "OK"; what the
    // user was told, and the new row's ID (0 when none).
    int addThroughWindow(TfmAnkSzbLst* list, const QString& question, QStringList* said = nullptr)
    {
        int shownVersion = -2;
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmAnkSzbEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            shownVersion = f->conVER->itemIndex();
            f->conPYTANIE->setPlainText(question);
            d.findChild<QPushButton*>("btOk")->click();
            if (said)
                *said = rec->said();
            if (d.isVisible() || d.result() != QDialog::Accepted)
                d.findChild<QPushButton*>("btAnuluj")->click();
            return d.result();
        };
        // The new row of the kind shown (its summary's copy comes besides).
        const QString newest = QString("select max(ID) from ANKIETY_SZABLONY where STATUS = %1").arg(list->SelectedStatus());
        const int before = Var::ToInt(scalar(newest));
        list->btAdd->click();
        if (!rec->dialogs.isEmpty())
            return -1;
        m_shownVersion = shownVersion;
        const int after = Var::ToInt(scalar(newest));
        return after > before ? after : 0;
    }
    int m_shownVersion = -2;

private slots:
    void initTestCase() { RegisterSurveyTemplatePages(); }
    void init() { QVERIFY(setUp(ProgramFolder::FullDatabase)); }
    void cleanup() { tearDown(); }

    void kindToStatus_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("status");
        const int codes[] = {17, 18, 16, 7, 8, 6, 3, 5, 2, 4, 1, 11, 13, 10, 12, 9, 15, 14, 21, 23, 19, 22, 20};
        for (int i = 0; i < 23; ++i)
            QTest::addRow("item %d", i) << i << codes[i];
        QTest::newRow("below") << -1 << 0;
        QTest::newRow("above") << 23 << 0;
    }
    void kindToStatus()
    {
        QFETCH(int, item);
        QFETCH(int, status);
        QCOMPARE(TfmAnkSzbLst::SurveyKindToStatus(item), status);
    }

    // Every unit type, role and cell gets the kind it got before.
    void mainWindowKind_data()
    {
        QTest::addColumn<QString>("unitType");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("subjectMatter");
        const QStringList types = {"instytucja kultury", "jednostka budżetowa", "jednostka oświatowa",
                                   "jednostka samorządu terytorialnego (II poziom)", "samorządowy zakład budżetowy",
                                   "zakład opieki zdrowotnej/podmiot leczniczy", "Instytucja kultury", ""};
        const QStringList words = {"pracownik", "pracownik_zbiorcza", "kierownik", "kierownik_zbiorcza", "inny"};
        for (const QString& t : types)
            for (const QString& w : words)
                for (bool s : {false, true})
                    QTest::addRow("%s|%s|%d", qPrintable(t), qPrintable(w), int(s)) << t << w << s;
    }
    void mainWindowKind()
    {
        QFETCH(QString, unitType);
        QFETCH(QString, word);
        QFETCH(bool, subjectMatter);
        QCOMPARE(SurveyKinds::StatusFor(unitType, word, subjectMatter), previousKind(unitType, word, subjectMatter));
    }

    // The selector offers the 23 captions; item 20 lists STATUS 19 of the
    // version shown, and the version switch keeps the kind.
    void listFiltersByKindAndVersion()
    {
        exec("delete from ANKIETY_SZABLONY");
        insert("ANKIETY_SZABLONY", {{"STATUS", 19}, {"VER", 0}, {"NUMER", 1}, {"PYTANIE", "Podstawowe 19?"}});
        insert("ANKIETY_SZABLONY", {{"STATUS", 19}, {"VER", 1}, {"NUMER", 1}, {"PYTANIE", "Rozszerzone 19?"}});
        insert("ANKIETY_SZABLONY", {{"STATUS", 17}, {"VER", 0}, {"NUMER", 1}, {"PYTANIE", "Podstawowe 17?"}});
        std::unique_ptr<TfmAnkSzbLst> list(openList());
        QCOMPARE(list->cbTyp->count(), 23);
        QCOMPARE(list->cbTyp->itemText(0), QString("Samorządowy zakład budżetowy - Pracownik"));
        QCOMPARE(list->cbTyp->itemText(22), QString("Zakład opieki zdrowotnej/podmiot leczniczy - Kierownik"));
        QCOMPARE(column(list.get(), "PYTANIE"), QStringList{"Podstawowe 17?"});
        list->cbTyp->setCurrentIndex(20);
        QCOMPARE(column(list.get(), "PYTANIE"), QStringList{"Podstawowe 19?"});
        list->rgVer->setItemIndex(1);
        QCOMPARE(column(list.get(), "PYTANIE"), QStringList{"Rozszerzone 19?"});
        QVERIFY(rec->said().isEmpty());
    }

    // A new question belongs to the kind and version shown and takes the
    // next number there, whatever other kinds and versions hold.
    void newTemplateVersionAndNumber_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("Podstawowa") << 0;
        QTest::newRow("Rozszerzona") << 1;
    }
    void newTemplateVersionAndNumber()
    {
        QFETCH(int, version);
        exec("delete from ANKIETY_SZABLONY");
        insert("ANKIETY_SZABLONY", {{"STATUS", 7}, {"VER", version}, {"NUMER", 4}, {"PYTANIE", "a?"}});
        insert("ANKIETY_SZABLONY", {{"STATUS", 7}, {"VER", 1 - version}, {"NUMER", 30}, {"PYTANIE", "b?"}});
        insert("ANKIETY_SZABLONY", {{"STATUS", 6}, {"VER", version}, {"NUMER", 50}, {"PYTANIE", "c?"}});
        std::unique_ptr<TfmAnkSzbLst> list(openList());
        list->cbTyp->setCurrentIndex(3); // Jednostka budżetowa - Pracownik
        list->rgVer->setItemIndex(version);

        const int id = addThroughWindow(list.get(), "Czy nowe pytanie?");
        QVERIFY(id > 0);
        QCOMPARE(m_shownVersion, version);
        QCOMPARE(Var::ToInt(scalar(QString("select STATUS from ANKIETY_SZABLONY where ID = %1").arg(id))), 7);
        QCOMPARE(Var::ToInt(scalar(QString("select VER from ANKIETY_SZABLONY where ID = %1").arg(id))), version);
        QCOMPARE(Var::ToInt(scalar(QString("select NUMER from ANKIETY_SZABLONY where ID = %1").arg(id))), 5);
        QCOMPARE(list->GetCurrentId(), id);

        // The first question of an empty kind is number 1.
        list->cbTyp->setCurrentIndex(0);
        const int first = addThroughWindow(list.get(), "Czy pierwsze?");
        QCOMPARE(Var::ToInt(scalar(QString("select NUMER from ANKIETY_SZABLONY where ID = %1").arg(first))), 1);
        QVERIFY(rec->said().isEmpty());
    }

    // Each individual kind has the summary kind that counts its answers,
    // and only those: kinds of managers outside unit type 5 have none.
    void summaryKinds()
    {
        const QList<QPair<int, int>> pairs{{17, 18}, {7, 8}, {3, 5}, {2, 4}, {11, 13},
                                           {10, 12}, {21, 23}, {19, 22}, {15, 14}};
        for (int status = 0; status <= 24; ++status) {
            int summary = 0, individual = 0;
            for (const auto& p : pairs) {
                if (p.first == status)
                    summary = p.second;
                if (p.second == status)
                    individual = p.first;
            }
            QCOMPARE(SurveyKinds::SummaryOf(status), summary);
            QCOMPARE(SurveyKinds::IndividualOf(status), individual);
        }
    }

    // A question added, changed, moved to the other version or deleted in
    // an individual kind is so in its summary kind too, under the same
    // number and version, so that the summary counts its answers; the
    // number is free in both. A kind no summary counts keeps to itself.
    void reachesSummaryKind()
    {
        exec("delete from ANKIETY_SZABLONY");
        insert("ANKIETY_SZABLONY", {{"STATUS", 7}, {"VER", 0}, {"NUMER", 3}, {"PYTANIE", "Czy a?"}});
        insert("ANKIETY_SZABLONY", {{"STATUS", 8}, {"VER", 0}, {"NUMER", 3}, {"PYTANIE", "Czy a?"}});
        // A question the user once put into the summary alone.
        insert("ANKIETY_SZABLONY", {{"STATUS", 8}, {"VER", 0}, {"NUMER", 9}, {"PYTANIE", "Czy z?"}});
        insert("ANKIETY_SZABLONY", {{"STATUS", 8}, {"VER", 1}, {"NUMER", 4}, {"PYTANIE", "Czy r?"}});
        const auto rows = [this](int status) {
            QStringList out;
            Db::Query q(*Helper::Connection());
            q.setSql("select NUMER, VER, PYTANIE from ANKIETY_SZABLONY where STATUS = :S order by VER, NUMER, ID");
            q.setParam("S", status);
            q.open();
            for (q.first(); !q.eof(); q.next())
                out << QString("%1/%2 %3").arg(q.value(1).toInt()).arg(q.value(0).toInt()).arg(q.value(2).toString());
            return out;
        };
        std::unique_ptr<TfmAnkSzbLst> list(openList());
        list->cbTyp->setCurrentIndex(3); // Jednostka budżetowa - Pracownik (7), counted by item 4 (8)
        QVERIFY(list->lbSummary->isVisibleTo(list.get()));
        QVERIFY(list->lbSummary->text().contains("„Jednostka budżetowa - Pracownik zbiorcza”"));
        const int id = addThroughWindow(list.get(), "Czy nowe?");
        QVERIFY(id > 0);
        QCOMPARE(rows(7), (QStringList{"0/3 Czy a?", "0/10 Czy nowe?"}));
        QCOMPARE(rows(8), (QStringList{"0/3 Czy a?", "0/9 Czy z?", "0/10 Czy nowe?", "1/4 Czy r?"}));

        // Changed and moved to the extended version: next free there in both.
        rec->dialogs << [](QDialog& d) {
            auto* f = d.findChild<TfmAnkSzbEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            f->conPYTANIE->setPlainText("Czy nowe, poprawione?");
            f->conVER->setItemIndex(1);
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        selectRow(list.get(), id);
        list->btEdit->click();
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(rows(7), (QStringList{"0/3 Czy a?", "1/5 Czy nowe, poprawione?"}));
        QCOMPARE(rows(8), (QStringList{"0/3 Czy a?", "0/9 Czy z?", "1/4 Czy r?", "1/5 Czy nowe, poprawione?"}));

        QVERIFY(rec->said().isEmpty());
        // Deleted, after the usual question: from the summary too.
        list->rgVer->setItemIndex(1);
        selectRow(list.get(), id);
        rec->answers << Ui::Yes;
        list->btDelete->click();
        QCOMPARE(rows(7), (QStringList{"0/3 Czy a?"}));
        QCOMPARE(rows(8), (QStringList{"0/3 Czy a?", "0/9 Czy z?", "1/4 Czy r?"}));

        // A manager's kind outside unit type 5 has no summary: nothing else changes.
        list->cbTyp->setCurrentIndex(5); // Jednostka budżetowa - Kierownik (6)
        QVERIFY(!list->lbSummary->isVisibleTo(list.get()));
        QVERIFY(addThroughWindow(list.get(), "Czy kierownik?") > 0);
        QCOMPARE(rows(6), (QStringList{"1/1 Czy kierownik?"}));
        QCOMPARE(rows(8), (QStringList{"0/3 Czy a?", "0/9 Czy z?", "1/4 Czy r?"}));
        QCOMPARE(rec->said().size(), 1); // the delete question
    }

    // A summary kind shows its questions and says where they are edited;
    // its buttons stand idle and a double click opens nothing.
    void summaryKindIsReadOnly()
    {
        std::unique_ptr<TfmAnkSzbLst> list(openList());
        list->cbTyp->setCurrentIndex(17); // Jednostka samorządu terytorialnego (II poziom) - Zbiorcza
        QVERIFY(list->IsSummaryShown());
        QVERIFY(list->lbSummary->text().contains(
            "„Jednostka samorządu terytorialnego (II poziom) - Kierownik”"));
        QVERIFY(!list->btAdd->isEnabled());
        QVERIFY(!list->btEdit->isEnabled());
        QVERIFY(!list->btDelete->isEnabled());
        const int before = count("1 = 1");
        QCOMPARE(list->AddRecord(), 0);
        QCOMPARE(list->EditRecord(list->GetCurrentId()), 0);
        QCOMPARE(list->DeleteRecord(list->GetCurrentId()), 0);
        QCOMPARE(count("1 = 1"), before);
        QVERIFY(rec->shown.isEmpty());
        list->cbTyp->setCurrentIndex(16); // its individual kind: editable again
        QVERIFY(list->btAdd->isEnabled());
        QVERIFY(list->btDelete->isEnabled());
    }

    void emptyQuestionRefused_data()
    {
        QTest::addColumn<QString>("question");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QString("  \n ");
    }
    void emptyQuestionRefused()
    {
        QFETCH(QString, question);
        std::unique_ptr<TfmAnkSzbLst> list(openList());
        const int before = count("1 = 1");
        QStringList said;
        QCOMPARE(addThroughWindow(list.get(), question, &said), 0);
        QCOMPARE(count("1 = 1"), before);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(TfmAnkSzbEdc::EmptyQuestion), qPrintable(said.first()));
    }

    // "&Ankiety" reaches the catalogue through the registered picker.
    void registeredAsPickerAndPages()
    {
        QVERIFY(PageRegistry::Picker("TfmAnkSzbLst"));
        QVERIFY(PageRegistry::List("TfmAnkSzbLst"));
        for (const char* page : {"TfmAnkSzbEdc", "TfmZzbEdc", "TfmZzb2Edc", "TfmZzb3Edc"})
            QVERIFY2(PageRegistry::Edit(page), page);
        QVERIFY(PageRegistry::List("TfmZzbLst"));
    }
};

TV_TEST_MAIN(TstSurveyTemplatesGui)
#include "tst_surveytemplates_gui.moc"
