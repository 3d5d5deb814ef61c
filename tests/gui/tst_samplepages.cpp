// A list page and its edit page over one real table, wired through the frame
// classes only, and driven as a user would: add, edit, refuse, delete.
#include "DbFixture.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "ListTemplates.h"
#include "grid/GridView.h"
#include "uxfmBaseEdit.h"
#include "uxfmBaseLst.h"

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Runs a small list frame and its edit frame over KOMORKA_ORGANIZACYJNA by pressing the buttons a
// user would press. AddRecord and EditRecord open the edit frame in a window; before each such
// click the test queues a lambda in rec->dialogs, which fills the fields, presses a button and
// hands back the dialog's result. The lambdas find widgets by object name, so the names given in
// the edit frame's constructor tie the two sides together. The steps of the test share one
// database and build on each other, so their order matters.
class TfmSampleKorEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmSampleKorEdc(QWidget* owner, int id, MVar params) : TxfmBaseEdit(owner, id, std::move(params))
    {
        auto* form = new QFormLayout(paMain);
        // Only the first element spells out std::pair: it fixes the element type the bare braces
        // after it are converted to.
        for (const auto& [column, caption] : {std::pair{"KOD", "Nazwa komórki"}, {"SYMBOL", "Symbol"}, {"STATUS", "Status"}}) {
            auto* edit = new QLineEdit(paMain);
            // KOD gives "conKOD". With another name findChild in the lambdas below would return
            // null and setText would crash.
            edit->setObjectName(QStringLiteral("con") + column);
            auto* label = new QLabel(QString::fromUtf8(caption), paMain);
            label->setObjectName(QStringLiteral("lb") + column);
            form->addRow(label, edit);
        }
        resize(420, 200);
    }

protected:
    void InitTable() override
    {
        TableName = QStringLiteral("KOMORKA_ORGANIZACYJNA");
        SetTitle(QStringLiteral("Komórka organizacyjna"));
    }
    void DefineFields() override
    {
        // The binding gets the column name and no pointer to the editor made in the constructor.
        for (const char* column : {"KOD", "SYMBOL", "STATUS"})
            BindField(QString::fromLatin1(column), nullptr, QVariant(), CT_TEXT);
    }
    void CheckValues() override
    {
        // Trimmed first, so a name of blanks alone is refused like an empty one.
        if (Var::ToText(GetValueFromControl("KOD")).trimmed().isEmpty())
            AddMessage("KOD", QStringLiteral("Podaj nazwę komórki."));
    }
};

class TfmSampleKorLst : public TxfmBaseLst {
    Q_OBJECT
public:
    using TxfmBaseLst::TxfmBaseLst;

protected:
    void InitTable() override
    {
        TableName = QStringLiteral("KOMORKA_ORGANIZACYJNA");
        Title = QStringLiteral("Komórki organizacyjne");
        SortSpec = QStringLiteral("KOD");
        grMain->addColumn("KOD", QStringLiteral("Nazwa komórki"), 220);
        grMain->addColumn("SYMBOL", QStringLiteral("Symbol"), 80);
        grMain->addColumn("STATUS", QStringLiteral("Status"), 120);
    }
    // Id 0 stands for a new record; EditRecord passes the id of an existing one.
    int AddRecord() override { return EditInWindow<TfmSampleKorEdc>(0, {}, this); }
    int EditRecord(int id) override { return EditInWindow<TfmSampleKorEdc>(id, {}, this); }
};

// Fills the edit window's fields and presses a button.
std::function<int(QDialog&)> fillAndPress(QStringList values, const QString& button)
{
    // Captured by value: the lambda runs later, when the window opens, and the arguments are gone
    // by then.
    return [values, button](QDialog& d) {
        const char* columns[] = {"conKOD", "conSYMBOL", "conSTATUS"};
        // Fewer values than columns leave the remaining fields as loaded: one value sets conKOD
        // alone. More than three would run past the array.
        for (int i = 0; i < values.size(); ++i)
            d.findChild<QLineEdit*>(columns[i])->setText(values[i]);
        d.findChild<QPushButton*>(button)->click();
        return d.result();
    };
}

} // namespace

class TstSamplePages : public QObject, protected DbFixture {
    Q_OBJECT

    QStringList names(TfmSampleKorLst* list)
    {
        QStringList out;
        // Walks the rows as shown and maps each to its source row, so the result also proves the
        // sort order.
        for (int r = 0; r < list->grMain->rowCount(); ++r)
            out << list->grMain->fieldValue(list->grMain->sourceRowAt(r), "KOD").toString();
        return out;
    }

private slots:
    void init() { setUp(ProgramFolder::FullDatabase); }
    void cleanup() { tearDown(); }

    void addEditRefuseDelete()
    {
        std::unique_ptr<TfmSampleKorLst> list(CreateListFrame<TfmSampleKorLst>({}, nullptr));
        QCOMPARE(list->paTitle->text(), QStringLiteral("Komórki organizacyjne"));
        QCOMPARE(list->grMain->rowCount(), 0);
        QVERIFY(list->grMain->isEmptyTextShown());

        // Add: the new row is in the list and current.
        rec->dialogs << fillAndPress({"Wydział Finansowy", "FN", "merytoryczny"}, "btOk");
        list->btAdd->click();
        QCOMPARE(names(list.get()), QStringList{"Wydział Finansowy"});
        const int id = list->GetCurrentId();
        QVERIFY(id > 0);

        // A refused save keeps the window open; cancelling then saves nothing.
        bool stayedOpen = false;
        // Capturing by reference works because the lambda runs inside the btEdit click below,
        // while stayedOpen is still in scope.
        rec->dialogs << [&](QDialog& d) {
            d.findChild<QLineEdit*>("conKOD")->clear();
            d.findChild<QPushButton*>("btOk")->click();
            // A dialog's result is not Accepted until it is accepted, so this tells whether btOk
            // was refused.
            stayedOpen = d.result() != QDialog::Accepted;
            d.findChild<QPushButton*>("btAnuluj")->click();
            return d.result();
        };
        list->btEdit->click();
        QVERIFY(stayedOpen);
        QVERIFY(rec->texts().join('\n').contains("Podaj nazwę komórki."));
        QCOMPARE(names(list.get()), QStringList{"Wydział Finansowy"});

        // Edit, then add another: the list keeps its sort by name.
        rec->dialogs << fillAndPress({"Wydział Administracji"}, "btOk");
        list->btEdit->click();
        rec->dialogs << fillAndPress({"Biuro Kadr", "BK", "merytoryczny"}, "btOk");
        list->btAdd->click();
        // The extra parentheses keep the comma inside the list from splitting the macro's
        // arguments.
        QCOMPARE(names(list.get()), (QStringList{"Biuro Kadr", "Wydział Administracji"}));

        // Delete after the question.
        rec->answers << Ui::Yes;
        // Row 1 as shown is "Wydział Administracji", since "Biuro Kadr" sorts before it.
        list->grMain->setCurrentSourceRow(list->grMain->sourceRowAt(1));
        list->btDelete->click();
        QCOMPARE(names(list.get()), QStringList{"Biuro Kadr"});

        // The variable names the folder for the picture; unset or empty, no picture is taken.
        if (!qEnvironmentVariableIsEmpty("TV_SCREENSHOTS")) {
            list->resize(640, 300);
            list->grab().save(QDir(qEnvironmentVariable("TV_SCREENSHOTS")).filePath("sample-list.png"));
        }
    }
};

TV_TEST_MAIN(TstSamplePages)
#include "tst_samplepages.moc"
