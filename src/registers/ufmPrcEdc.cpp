/*
 * Edits one row of PRACOWNICY and keeps its copy of the cell's name and symbol in step with the
 * cell's id. cxButton1Click fills the boxes from the register of cells, and BeforeSave adds the
 * document number and the marks of existing documents. SaveRecord compares the boxes with the
 * stored row first, asks the user where the change reaches beyond this employee, and only then
 * lets the base class write. When the register's new name is accepted, the cell's other records
 * and the employee are saved in one transaction.
 */
#include "ufmPrcEdc.h"
#include "ufmKorLst.h"
#include "ufmPrcLst.h"

#include "ListTemplates.h"
#include "QuestionnaireCell.h"
#include "db/DbError.h"
#include "db/DbTransaction.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// These texts are keys, not captions: the two document buttons hand them to RunStructureAction, so
// an action must be registered under the same constant to be found.
const QString TfmPrcEdc::JobDescriptionAction = QStringLiteral("TfmPrcEdc::btnZdefClick");
const QString TfmPrcEdc::DutiesAction = QStringLiteral("TfmPrcEdc::btnZdefCzynnoscClick");

TfmPrcEdc::TfmPrcEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    conKOMORKA_ORGANIZACYJNA = new QLineEdit(paMain);
    // Disabled because name and symbol belong to the cell whose id is in conFK_PRC_KOR; typing
    // here would part them from it. They change only through loading, choosing a cell, or the
    // reset in SaveRecord.
    conKOMORKA_ORGANIZACYJNA->setEnabled(false);
    cxButton1 = new QPushButton(QStringLiteral("Wybierz"), paMain);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setToolTip(QStringLiteral("Wybierz komórkę organizacyjną"));
    AddFormRow(form, conKOMORKA_ORGANIZACYJNA, QStringLiteral("KOMORKA_ORGANIZACYJNA"),
               QStringLiteral("Komórka organizacyjna"), cxButton1);
    conSYMBOL_KO = new QLineEdit(paMain);
    conSYMBOL_KO->setEnabled(false);
    AddFormRow(form, conSYMBOL_KO, QStringLiteral("SYMBOL_KO"), QStringLiteral("Symbol komórki organizacyjnej"));
    edStatus = new QLineEdit(paMain);
    edStatus->setEnabled(false);
    QLabel* statusLabel = AddFormRow(form, edStatus, QStringLiteral("STATUS"),
                                     QStringLiteral("Typ komórki organizacyjnej/stanowiska pracy"));
    // Named after what it shows: the employee has no such column.
    edStatus->setObjectName(QStringLiteral("edStatus"));
    statusLabel->setObjectName(QStringLiteral("lbStatus"));
    conSTANOWISKO_PRACY = new QLineEdit(paMain);
    AddFormRow(form, conSTANOWISKO_PRACY, QStringLiteral("STANOWISKO_PRACY"), QStringLiteral("Stanowisko pracy"));
    conSYMBOL_SP = new QLineEdit(paMain);
    AddFormRow(form, conSYMBOL_SP, QStringLiteral("SYMBOL_SP"), QStringLiteral("Symbol stanowiska pracy"));
    conIMIE_NAZWISKO = new QLineEdit(paMain);
    AddFormRow(form, conIMIE_NAZWISKO, QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Imię i Nazwisko"));
    // Hidden box holding the chosen cell's id as text. SaveRecord and WriteForTrial compare it
    // with the stored id to tell a move to another cell from the same cell chosen again.
    conFK_PRC_KOR = new QLineEdit(paMain);
    conFK_PRC_KOR->setObjectName(QStringLiteral("conFK_PRC_KOR"));
    conFK_PRC_KOR->hide();

    auto* documents = new QHBoxLayout;
    documents->setSpacing(4);
    btnZdef = new QPushButton(QStringLiteral("Opis stanowiska pracy"), paMain);
    btnZdef->setObjectName(QStringLiteral("btnZdef"));
    btnZdefCzynnosc = new QPushButton(QStringLiteral("Zakres czynności"), paMain);
    btnZdefCzynnosc->setObjectName(QStringLiteral("btnZdefCzynnosc"));
    documents->addWidget(btnZdef);
    documents->addWidget(btnZdefCzynnosc);
    documents->addStretch();
    form->addRow(QString(), documents);

    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connect(btnZdef, &QPushButton::clicked, this, [this] { btnZdefClick(); });
    connect(btnZdefCzynnosc, &QPushButton::clicked, this, [this] { btnZdefCzynnoscClick(); });

    // Tab order follows the rows; the disabled boxes are skipped anyway.
    setTabOrder(cxButton1, conSTANOWISKO_PRACY);
    // Each call starts from the widget the previous one ended on; Qt needs the chain built in this
    // order.
    setTabOrder(conSTANOWISKO_PRACY, conSYMBOL_SP);
    setTabOrder(conSYMBOL_SP, conIMIE_NAZWISKO);
    setTabOrder(conIMIE_NAZWISKO, btnZdef);
    setTabOrder(btnZdef, btnZdefCzynnosc);

    resize(620, 260);
}

void TfmPrcEdc::InitTable()
{
    TableName = QStringLiteral("PRACOWNICY");
    SetTitle(QStringLiteral("Struktura organizacyjna jednostki"));
}

void TfmPrcEdc::DefineFields()
{
    // The proceeding travels with the row; it has no editor.
    BindLookupField(QStringLiteral("FK_PST_PRC"), nullptr, GetParam(QStringLiteral("FK_PST_PRC")),
                    QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"), CT_TEXT);
    BindField(QStringLiteral("KOMORKA_ORGANIZACYJNA"), nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("SYMBOL_KO"), nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("STANOWISKO_PRACY"), nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("SYMBOL_SP"), nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("IMIE_NAZWISKO"), nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("FK_PRC_KOR"), nullptr, QString(), CT_TEXT);
}

void TfmPrcEdc::CheckValues()
{
    if (conIMIE_NAZWISKO->text().isEmpty())
        AddMessage(QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Pole Imię i Nazwisko jest polem wymaganym."), 0);
    if (conKOMORKA_ORGANIZACYJNA->text().isEmpty())
        AddMessage(QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("Proszę wybrać komórkę organizacyjną."), 0);
}

void TfmPrcEdc::AfterLoad()
{
    // A new employee has no stored cell yet, so the type box stays empty until one is chosen.
    if (IsNew)
        return;
    bool ok = false;
    // The type is not kept with the employee, so it is read from the register on loading. An empty
    // id, a text that is no number, or 0 leaves the box as it is.
    const int cell = conFK_PRC_KOR->text().trimmed().toInt(&ok);
    if (ok && cell > 0)
        edStatus->setText(Var::ToText(Helper::FieldById(QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("ID"),
                                                        cell, QStringLiteral("STATUS"))));
}

void TfmPrcEdc::cxButton1Click()
{
    // The register of cells is kept in this window too.
    const int id = PickFromList<TfmKorLst>(
        {{QStringLiteral("TITLE#"), QStringLiteral("WYBIERZ KOMÓRKĘ ORGANIZACYJNĄ")}, {QStringLiteral("EDYCJA#"), 1}}, this);
    // Without a positive id nothing is touched, so the id, name, symbol and type still describe
    // one and the same cell.
    if (id <= 0)
        return;
    const auto field = [id](const char* column) {
        return Var::ToText(Helper::FieldById(QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("ID"), id,
                                             QString::fromLatin1(column)));
    };
    // All four boxes change together. For id 7 the hidden box gets "7" and the others are read
    // from register row 7; the name shown comes from its KOD column.
    conFK_PRC_KOR->setText(QString::number(id));
    conKOMORKA_ORGANIZACYJNA->setText(field("KOD"));
    edStatus->setText(field("STATUS"));
    conSYMBOL_KO->setText(field("SYMBOL"));
}

int TfmPrcEdc::GetHdNum()
{
    // Once found or drawn, the number stays for the life of the frame, so the documents and the
    // save use the same one.
    if (HdNum > 0)
        return HdNum;
    if (RecordId > 0) {
        MVar row;
        if (Helper::SelRec(row, QStringLiteral("SELECT * FROM PRACOWNICY WHERE ID = ") + QString::number(RecordId)) > 0)
            HdNum = Var::ToInt(Helper::MapGet(row, QStringLiteral("HD_NUM")));
    }
    // Reached with 0 by a new employee and also by a stored one whose HD_NUM is empty; both get a
    // drawn number. A stored 12 would be kept as 12.
    if (HdNum <= 0)
        HdNum = Numbers.Next();
    return HdNum;
}

void TfmPrcEdc::BeforeSave()
{
    // The number must be settled first, since the documents are looked up by prefix and number:
    // for 12, the duties mark asks for "czynnosc_" with 12 and becomes "Tak" or an empty text.
    // Both marks are worked out anew at each save.
    const int number = GetHdNum();
    const auto flag = [number](const char* prefix) {
        return number > 0 && EmployeeNumbers::HasDocument(QString::fromLatin1(prefix), number) ? QStringLiteral("Tak")
                                                                                                : QString();
    };
    SetValue(QStringLiteral("HD_CZYNNOSC"), flag("czynnosc_"));
    SetValue(QStringLiteral("HD_STANOWISKO"), flag("stanowisko_"));
    // HD_NUM is not among the fields bound in DefineFields, so it is put among the values here;
    // this is how a drawn number reaches the row.
    if (HdNum > 0)
        Values[QStringLiteral("HD_NUM")] = HdNum;
}

void TfmPrcEdc::WriteForTrial(const MVar& values)
{
    // The same cell chosen again under the register's new name: the save
    // asks its own question, which names what the reports would print.
    const auto stored = [this](const char* column) {
        return Var::ToText(Helper::FieldById(QStringLiteral("PRACOWNICY"), QStringLiteral("ID"), RecordId,
                                             QString::fromLatin1(column)));
    };
    // This is the same test as the second branch in SaveRecord, and the two must change together.
    // With cell 7 stored under symbol "AB" and the box now showing "AC", the trial write is
    // skipped; with cell 9 in the box it goes ahead.
    const QString cell = stored("FK_PRC_KOR").trimmed();
    if (cell == conFK_PRC_KOR->text().trimmed() && cell.toInt() > 0 &&
        (stored("KOMORKA_ORGANIZACYJNA") != conKOMORKA_ORGANIZACYJNA->text() ||
         stored("SYMBOL_KO") != conSYMBOL_KO->text()))
        return;
    TxfmBaseEdit::WriteForTrial(values);
}

int TfmPrcEdc::SaveRecord()
{
    // Stays 0 unless the user accepts the cell's new name, and so chooses between the plain save
    // and the joint one below.
    int rechosen = 0;
    if (RecordId > 0) {
        const auto stored = [this](const char* column) {
            return Var::ToText(Helper::FieldById(QStringLiteral("PRACOWNICY"), QStringLiteral("ID"), RecordId,
                                                 QString::fromLatin1(column)));
        };
        const QString cell = stored("FK_PRC_KOR").trimmed();
        try {
            // Ids are compared as trimmed text. Stored "7" against "9" is a move, as is an empty
            // stored id against "9"; "7" against "7" goes on to compare name and symbol.
            if (cell != conFK_PRC_KOR->text().trimmed()) {
                const QString question = QuestionnaireCell::LeaveQuestion(RecordId, false);
                if (!question.isEmpty() && AppHelper::AskYesNoDefaultNo(question) != Ui::Yes)
                    return 0;
            } else if (cell.toInt() > 0 && (stored("KOMORKA_ORGANIZACYJNA") != conKOMORKA_ORGANIZACYJNA->text() ||
                                            stored("SYMBOL_KO") != conSYMBOL_KO->text())) {
                // The same cell chosen again under the register's new name:
                // the proceeding's numbers change only when the user says so.
                const QString question = QuestionnaireCell::RechoiceQuestion(RecordId, cell.toInt());
                // An empty question means there is nothing to ask: rechosen stays 0 and the
                // employee alone is saved.
                if (!question.isEmpty()) {
                    if (AppHelper::AskYesNoDefaultNo(question) != Ui::Yes) {
                        // The boxes return to the stored name and symbol, so the next save finds
                        // no difference and does not ask again. The id is already the stored one.
                        conKOMORKA_ORGANIZACYJNA->setText(stored("KOMORKA_ORGANIZACYJNA"));
                        conSYMBOL_KO->setText(stored("SYMBOL_KO"));
                        return 0;
                    }
                    rechosen = cell.toInt();
                }
            }
        } catch (const Db::Error& e) {
            // The questions are put together before anything is written, so a database error here
            // ends the save with the row unchanged.
            AppHelper::ShowWarning(e.message());
            return 0;
        }
    }
    if (rechosen <= 0)
        return TxfmBaseEdit::SaveRecord();
    // The employee and the rest of the cell's record change together.
    Db::Connection* connection = Helper::Connection();
    if (!connection)
        return TxfmBaseEdit::SaveRecord();
    try {
        Db::JoinedTransaction transaction(*connection);
        // The proceeding is taken from the stored row, so this does not depend on the window
        // having been opened with FK_PST_PRC.
        QuestionnaireCell::TakeRegisterName(
            Var::ToInt(Helper::FieldById(QStringLiteral("PRACOWNICY"), QStringLiteral("ID"), RecordId,
                                         QStringLiteral("FK_PST_PRC"))),
            rechosen);
        const int saved = TxfmBaseEdit::SaveRecord();
        // Only a positive id commits, so the cell's new name is not confirmed for an employee
        // whose own save did not go through.
        if (saved > 0)
            transaction.commit();
        return saved;
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return 0;
    }
}

void TfmPrcEdc::btnZdefClick()
{
    // The frame passes itself along, which gives the action access to this employee, GetHdNum
    // included, even before the first save.
    RunStructureAction(JobDescriptionAction, this);
}

void TfmPrcEdc::btnZdefCzynnoscClick()
{
    RunStructureAction(DutiesAction, this);
}
