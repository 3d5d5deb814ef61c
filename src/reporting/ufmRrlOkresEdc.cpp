/*
 * Edits the number and dates of one periodic report above the list of its items. AfterLoad
 * remembers the loaded number in m_savedPeriod. On a save, CheckValues accepts a whole number from
 * 1 up that no other report of the proceeding has, BeforeSave puts the parsed number into Values,
 * and AfterSave compares it with the remembered one to decide whether the tree has to be rebuilt.
 * These three steps read the same text through WholeNumber, so they have to keep parsing it alike.
 */
#include "ufmRrlOkresEdc.h"
#include "UnitName.h"
#include "ufmRrpLst.h"

#include "ListTemplates.h"
#include "NullableDateEdit.h"
#include "PeriodicVerification.h"
#include "ReportRows.h"
#include "TextUtils.h"
#include "ufrMain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

const QString TfmRrlOkresEdc::PeriodCaption = QStringLiteral("RAPORT OKRESOWY Z REALIZACJI CELU/ZADANIA za okres");

TfmRrlOkresEdc::TfmRrlOkresEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    // Header and items share the page; the items take the height.
    paMain->hide();
    auto* layout = new QVBoxLayout(paBottom);
    layout->setContentsMargins(4, 4, 4, 4);

    paTop = new QWidget(paBottom);
    paTop->setObjectName(QStringLiteral("paTop"));
    auto* top = new QVBoxLayout(paTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);

    conNAZWA_JEDNOSTKI = new QLineEdit(paTop);
    conNAZWA_JEDNOSTKI->setObjectName(QStringLiteral("conNAZWA_JEDNOSTKI"));
    conNAZWA_JEDNOSTKI->setEnabled(false);
    top->addWidget(conNAZWA_JEDNOSTKI);
    lbNAZWA_JEDNOSTKI = new QLabel(
        QStringLiteral("(nazwa jednostki / samorządowego zakładu budżetowego / instytucji kultury / JST)"), paTop);
    lbNAZWA_JEDNOSTKI->setObjectName(QStringLiteral("lbNAZWA_JEDNOSTKI"));
    lbNAZWA_JEDNOSTKI->setAlignment(Qt::AlignCenter);
    lbNAZWA_JEDNOSTKI->setBuddy(conNAZWA_JEDNOSTKI);
    top->addWidget(lbNAZWA_JEDNOSTKI);

    auto* period = new QHBoxLayout;
    // Makes a label and ties it to its field but leaves the placing to the caller, which lets
    // lbROK be kept in a member and hidden.
    const auto label = [&](const QString& name, const QString& caption, QWidget* buddy) {
        auto* l = new QLabel(caption, paTop);
        l->setObjectName(name);
        l->setBuddy(buddy);
        return l;
    };
    conOKRES = new QLineEdit(paTop);
    conOKRES->setObjectName(QStringLiteral("conOKRES"));
    conOKRES->setMaximumWidth(60);
    period->addWidget(label(QStringLiteral("lbOKRES"), PeriodCaption, conOKRES));
    period->addWidget(conOKRES);
    conDATA_OD = new NullableDateEdit(paTop);
    conDATA_OD->setObjectName(QStringLiteral("conDATA_OD"));
    conDATA_OD->setMinimumWidth(120);
    period->addWidget(label(QStringLiteral("lbDATA_OD"), QStringLiteral("od"), conDATA_OD));
    period->addWidget(conDATA_OD);
    conDATA_DO = new NullableDateEdit(paTop);
    conDATA_DO->setObjectName(QStringLiteral("conDATA_DO"));
    conDATA_DO->setMinimumWidth(120);
    period->addWidget(label(QStringLiteral("lbDATA_DO"), QStringLiteral("do"), conDATA_DO));
    period->addWidget(conDATA_DO);
    // The year is read for the page but not shown.
    conROK = new QLineEdit(paTop);
    conROK->setObjectName(QStringLiteral("conROK"));
    conROK->setEnabled(false);
    conROK->setMaximumWidth(60);
    lbROK = label(QStringLiteral("lbROK"), QStringLiteral("w roku"), conROK);
    period->addWidget(lbROK);
    period->addWidget(conROK);
    lbROK->hide();
    conROK->hide();
    period->addStretch(1);
    top->addLayout(period);
    layout->addWidget(paTop);

    paBody = new QWidget(paBottom);
    paBody->setObjectName(QStringLiteral("paBody"));
    auto* body = new QVBoxLayout(paBody);
    body->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(paBody, 1);

    paBottom->show();
    resize(900, 560);
}

void TfmRrlOkresEdc::InitTable()
{
    TableName = QStringLiteral("RAPORTY_REALIZACJI");
    SetTitle(QStringLiteral("Weryfikacja okresowa"));
}

void TfmRrlOkresEdc::DefineFields()
{
    // The number is bound as text; BeforeSave turns it into a number. The unit's name and the year
    // have no binding, since AfterLoad looks them up through the proceeding.
    BindField(QStringLiteral("OKRES"), conOKRES, QString(), CT_TEXT);
    BindField(QStringLiteral("DATA_OD"), conDATA_OD, QString(), CT_DATE);
    BindField(QStringLiteral("DATA_DO"), conDATA_DO, QString(), CT_DATE);
}

QString TfmRrlOkresEdc::PeriodTaken(int period, const QVariant& from, const QVariant& to)
{
    // An empty range drops the bracketed part: number 3 without dates gives "Raport okresowy nr 3
    // już istnieje. Podaj inny numer."
    const QString range = PeriodicVerification::PeriodText(from, to);
    return QStringLiteral("Raport okresowy nr %1 już istnieje%2. Podaj inny numer.")
        .arg(period)
        .arg(range.isEmpty() ? QString() : QStringLiteral(" (za okres ") + range + QLatin1Char(')'));
}

// The period names the report in the tree and its column in the summaries:
// a text that is no period number would fail the save without a word, and
// two reports of one number could not be told apart.
void TfmRrlOkresEdc::CheckValues()
{
    // The early return below keeps the search for duplicates from running with a number that could
    // not be saved anyway.
    const int period = WholeNumber(conOKRES->text());
    if (period < 1) {
        AddMessage(QStringLiteral("OKRES"),
                   QStringLiteral("Pole „%1” musi zawierać numer okresu: liczbę całkowitą większą od zera.")
                       .arg(PeriodCaption));
        return;
    }
    // One match is enough to refuse, and the lowest ID decides whose dates are named. The report's
    // own row is left out, or saving it again unchanged would collide with itself; a negative
    // RecordId is passed as 0.
    const ReportRows::Rows other(
        QStringLiteral("SELECT FIRST 1 DATA_OD, DATA_DO FROM RAPORTY_REALIZACJI "
                       "WHERE FK_PST_RRL = :P AND OKRES = :N AND ID <> :ID ORDER BY ID"),
        {{QStringLiteral("P"), GetValue(QStringLiteral("FK_PST_RRL"))},
         {QStringLiteral("N"), period},
         {QStringLiteral("ID"), qMax(RecordId, 0)}});
    if (other.count() > 0)
        AddMessage(QStringLiteral("OKRES"), PeriodTaken(period, other.value(0, QStringLiteral("DATA_OD")),
                                                        other.value(0, QStringLiteral("DATA_DO"))));
}

void TfmRrlOkresEdc::AfterLoad()
{
    // The name and the year belong to the proceeding, so both are fetched by the report's
    // FK_PST_RRL.
    const QVariant idPst = GetValue(QStringLiteral("FK_PST_RRL"));
    conNAZWA_JEDNOSTKI->setText(UnitName::Of(idPst));
    conROK->setText(
        Var::ToText(Helper::FieldById(QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"), idPst, QStringLiteral("ROK"))));
    // The starting point for AfterSave. It is trimmed because AfterSave compares it with a number
    // written without blanks.
    m_savedPeriod = conOKRES->text().trimmed();

    ItemList = CreateListFrame<TfmRrpLst>(
        {{QStringLiteral("MASTER_FK#"), QStringLiteral("FK_RRL_RRP")}, {QStringLiteral("TITLE#"), QString()}}, paBody,
        static_cast<TxfmBaseEdit*>(this));
    AddPrintedList(ItemList);
    paBody->layout()->addWidget(ItemList);
}

void TfmRrlOkresEdc::BeforeSave()
{
    // Puts the parsed number in place of the text, the same number CheckValues tested.
    Values[QStringLiteral("OKRES")] = WholeNumber(conOKRES->text());
}

void TfmRrlOkresEdc::AfterSave()
{
    // Changing period 2 to 3 goes on to the tree; changing only the dates, or a save that gave no
    // id, stops here.
    const QString period = QString::number(WholeNumber(conOKRES->text()));
    if (GetSavedId() <= 0 || period == m_savedPeriod)
        return;
    // Noted before the tree is touched, so that the next save with the same number does not
    // rebuild it again.
    m_savedPeriod = period;
    // The tree names the report by its period. Rebuilt once this save is
    // over: selecting the node again makes a new page in place of this one.
    if (!frMain)
        return;
    // The lambda captures nothing of this page, which may be gone when it runs. With frMain as the
    // context, Qt drops the call if the main frame is destroyed first.
    QTimer::singleShot(0, frMain, [] {
        if (!frMain)
            return;
        // The selection is read now and not at the save, as it may have moved meanwhile. The
        // report's id is passed on only while a node of kind 48 is selected; otherwise it is 0.
        const TTreeNode* selected = frMain->SelectedNode();
        const bool reportShown = selected && selected->Object.NodeKind == 48;
        frMain->RefreshGoalVerificationNodes(reportShown ? selected->Object.RecordId : 0);
    });
}
