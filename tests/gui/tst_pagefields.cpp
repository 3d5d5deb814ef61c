// What every page of a proceeding keeps when it saves, whichever page it
// is: a unit's name as long as the proceeding takes it, with Polish
// letters, whole (each page whose table keeps the unit's name, as the
// schema manifest lists those columns, shows it whole, saves without a word
// and stores it whole); a period in order (a page that takes one refuses
// it ending before it starts, in Polish, and saves it once it is in order).
#include "NodeKinds.h"
#include "NullableDateEdit.h"
#include "OrderWording.h"
#include "SeededProceeding.h"
#include "Startup.h"
#include "TestMain.h"
#include "TreeNodes.h"
#include "UnitName.h"
#include "Uformvalidator.h"
#include "ufmMainFrame.h"
#include "ufrMain.h"
#include "uxfmBaseEdit.h"

#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <memory>

namespace {

// The table columns that keep the unit's name: the manifest's UNIT lines.
QMap<QString, QStringList> unitColumnsByTable()
{
    QFile f(QStringLiteral(TV_TESTS_DIR) + QStringLiteral("/db/schema_manifest.txt"));
    QMap<QString, QStringList> out;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QString list;
    bool inUnit = false;
    while (!f.atEnd()) {
        const QString raw = QString::fromUtf8(f.readLine());
        if (raw.startsWith(QLatin1String("UNIT "))) {
            inUnit = true;
            list += raw.mid(5);
        } else if (inUnit && !raw.trimmed().isEmpty() && raw.front().isSpace()) {
            list += u',' + raw;
        } else {
            inUnit = false;
        }
    }
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        const QString c = item.trimmed();
        if (!c.isEmpty() && !c.startsWith(QLatin1String("V_")))
            out[c.section(u'.', 0, 0)] << c.section(u'.', 1);
    }
    return out;
}

QString longName(QChar last)
{
    QString n = QStringLiteral("Zespół Szkół Ogólnokształcących i Zawodowych im. Żołnierzy Armii Krajowej w Łęcznej ");
    while (n.size() < UnitName::Room - 1)
        n += QStringLiteral("źdźbło łąki ŻÓŁĆ ");
    return n.left(UnitName::Room - 1) + last;
}

} // namespace

class TstPageFields : public QObject, protected SeededProceeding {
    Q_OBJECT

    std::unique_ptr<TfrMain> main;

    // Opens the seeded proceeding of the unit type; false when it could not.
    bool openSeeded(int unitType, const QString& unitName = {})
    {
        if (!setUp(ProgramFolder::FullDatabase))
            return false;
        const int p = seededProceeding(unitType);
        if (!unitName.isEmpty())
            exec(QStringLiteral("UPDATE POSTEPOWANIA SET NAZWA_JEDNOSTKI = '%1' WHERE ID = %2").arg(unitName).arg(p));
        main = std::make_unique<TfrMain>();
        if (!main->Started())
            return false;
        main->show();
        main->OpenProceeding(p);
        return true;
    }

    // Every page node of the tree, selected in turn: visit gets the edit
    // page shown (pages of other kinds are passed over) and where it is. A
    // save may build the tree anew (a survey's name is its node's caption):
    // the nodes are taken by their place, afresh for each.
    void everyEditPage(const std::function<void(TxfmBaseEdit&, const QString&)>& visit)
    {
        for (int i = 0; i < treeNodes(*main).size(); ++i) {
            TTreeNode* n = treeNodes(*main).at(i);
            // Pages only: a document opens a window of its own.
            if (!n->Object.IsPage || NodeKinds::Info(n->Object.NodeKind).Page == NodeKinds::PageForm::Document)
                continue;
            const QString where = QStringLiteral("kind %1 \"%2\"").arg(n->Object.NodeKind).arg(n->text(0));
            rec->clear();
            QVERIFY2(main->SelectTreeNode(n), qPrintable(where));
            if (auto* page = qobject_cast<TxfmBaseEdit*>(main->HostFrame->Content()))
                visit(*page, where);
            if (QTest::currentTestFailed())
                return;
        }
    }

private slots:
    void initTestCase() { RegisterEveryPage(); }
    void cleanup()
    {
        main.reset();
        tearDown();
    }

    void storedWholeByEveryPage_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::newRow("jednostka budżetowa") << 1;
        QTest::newRow("jednostka samorządu terytorialnego") << 5;
    }
    void storedWholeByEveryPage()
    {
        QFETCH(int, unitType);
        const QMap<QString, QStringList> unitColumns = unitColumnsByTable();
        QVERIFY(unitColumns.contains(QStringLiteral("ZESTAWIENIE_ZBIORCZE")) && unitColumns.contains(QStringLiteral("ANKIETY")));
        const QString own = longName(u'Ż'), typed = longName(u'Ą');
        QVERIFY(openSeeded(unitType, own));

        QStringList saved;
        everyEditPage([&](TxfmBaseEdit& edited, const QString& where) {
            TxfmBaseEdit* page = &edited;
            const MVar bound = page->ReadControls();
            QStringList columns;
            for (const QString& c : unitColumns.value(page->GetTableName().toUpper()))
                if (bound.count(c))
                    columns << c;
            if (columns.isEmpty())
                return;
            // A field that shows the unit shows it whole; one the user
            // types into takes a whole name typed.
            QMap<QString, QString> expected;
            for (const QString& c : columns) {
                auto* edit = page->findChild<QLineEdit*>(QStringLiteral("con") + c);
                QVERIFY2(edit, qPrintable(where + QStringLiteral(": no field for ") + c));
                if (edit->isEnabled() && !edit->isReadOnly() && edit->text() != own)
                    edit->setText(typed);
                QVERIFY2(edit->text() == own || edit->text() == typed,
                         qPrintable(QStringLiteral("%1: %2 shows %3 characters").arg(where, c).arg(edit->text().size())));
                expected[c] = edit->text();
            }
            const int id = page->Save();
            QVERIFY2(id > 0 && rec->said().isEmpty(), qPrintable(where + QStringLiteral(": ") + rec->said().join(u'\n')));
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                const QString stored = scalar(QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3")
                                                  .arg(it.key(), page->GetTableName())
                                                  .arg(id))
                                           .toString();
                QVERIFY2(stored == it.value(), qPrintable(QStringLiteral("%1: %2 stored %3 characters")
                                                              .arg(where, it.key())
                                                              .arg(stored.size())));
            }
            saved << page->GetTableName().toUpper() + u'.' + columns.join(u'+');
        });
        // The summary statement and the surveys among them, and the
        // proceeding's own page.
        const QString all = saved.join(u' ');
        for (const char* must : {"ZESTAWIENIE_ZBIORCZE.NAZWA", "ANKIETY.NAZWA", "POSTEPOWANIA.NAZWA_JEDNOSTKI",
                                 "POSTEPOWANIA.OSKZ_NAZWA"})
            QVERIFY2(all.contains(QLatin1String(must)), qPrintable(QStringLiteral("no page stored %1: %2").arg(must, all)));
    }

    void periodInOrder_data() { storedWholeByEveryPage_data(); }
    void periodInOrder()
    {
        QFETCH(int, unitType);
        QVERIFY(openSeeded(unitType));
        // The periods a page takes: its date fields named as a period's
        // start and end, and those of the order on the self-assessment.
        QStringList checked;
        everyEditPage([&](TxfmBaseEdit& page, const QString& where) {
            QList<std::pair<NullableDateEdit*, NullableDateEdit*>> periods;
            const auto field = [&](const QString& column) {
                return page.findChild<NullableDateEdit*>(QStringLiteral("con") + column);
            };
            for (NullableDateEdit* start : page.findChildren<NullableDateEdit*>()) {
                const QString end = TFormValidator::PeriodEnd(start->objectName().mid(3));
                if (!end.isEmpty() && field(end))
                    periods.append(std::make_pair(start, field(end)));
            }
            for (const bool kind5 : {false, true})
                for (const auto& [from, to] : OrderWording::Periods(OrderWording::ForUnit(kind5)))
                    if (field(from) && field(to))
                        periods.append(std::make_pair(field(from), field(to)));
            for (const auto& [start, end] : periods) {
                const QString what = where + u' ' + start->objectName() + u'-' + end->objectName();
                if (!start->isEnabled() || !end->isEnabled())
                    continue;
                start->setText(QStringLiteral("01.07.2026"));
                end->setText(QStringLiteral("30.06.2026"));
                rec->clear();
                QCOMPARE(page.Save(), 0);
                QVERIFY2(rec->said().join(u'\n').contains(
                             QStringLiteral("Koniec okresu (30.06.2026) jest wcześniejszy niż jego początek (01.07.2026).")),
                         qPrintable(what + QStringLiteral(": ") + rec->said().join(u'\n')));
                // Ending on its first day, or later, it is saved.
                end->setText(QStringLiteral("01.07.2026"));
                rec->clear();
                QVERIFY2(page.Save() > 0 && rec->said().isEmpty(), qPrintable(what + QStringLiteral(": ") + rec->said().join(u'\n')));
                checked << what;
            }
        });
        // The periodic goal report, the periodic verification, the
        // risk-action reports and the order's term among them.
        const QString all = checked.join(u'|');
        for (const char* must : {"conDATA_OD-conDATA_DO", "conOD_DNIA-conDO_DNIA"})
            QVERIFY2(all.contains(QLatin1String(must)), qPrintable(all));
        QVERIFY2(all.contains(unitType == 5 ? QLatin1String("conSJ1-conSJ2") : QLatin1String("conDO3-conDO4")), qPrintable(all));
        QVERIFY2(checked.size() >= 5, qPrintable(all));
    }
};

TV_TEST_MAIN(TstPageFields)
#include "tst_pagefields.moc"
