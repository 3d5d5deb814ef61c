/*
 * Lists the template questions of one survey kind and version, both picked by selectors placed
 * among the buttons. The selectors feed BuildConditions, so a change of either leads to a reload
 * with a new condition; a change of kind also renews the note and the state of the buttons. Adding
 * and editing go to TfmAnkSzbEdc with the selection as parameters, while deleting is done here
 * together with the copy in the summary kind. Kinds that are themselves summaries are read only,
 * which the three record methods check for themselves.
 */
#include "ufmAnkSzbLst.h"
#include "ufmAnkSzbEdc.h"

#include "EditTemplates.h"
#include "RadioGroup.h"
#include "SurveyKinds.h"
#include "db/DbError.h"
#include "db/DbTransaction.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TfmAnkSzbLst::TfmAnkSzbLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    // Made before the first reload, whose condition they give.
    lbTyp = new QLabel(QStringLiteral("Rodzaj ankiety:"), paButtons);
    lbTyp->setObjectName(QStringLiteral("lbTyp"));
    QFont bold = lbTyp->font();
    bold.setBold(true);
    lbTyp->setFont(bold);

    cbTyp = new QComboBox(paButtons);
    cbTyp->setObjectName(QStringLiteral("cbTyp"));
    cbTyp->setEditable(false);
    cbTyp->setMaxVisibleItems(23);
    cbTyp->addItems(SurveyKinds::Captions());
    cbTyp->setCurrentIndex(0);
    cbTyp->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    rgVer = new RadioGroup(paButtons);
    rgVer->setObjectName(QStringLiteral("rgVer"));
    // The group's own layout has to go first, as a widget cannot take a second one.
    delete rgVer->layout();
    auto* items = new QHBoxLayout(rgVer);
    items->setContentsMargins(6, 0, 6, 2);
    rgVer->setTitle(QStringLiteral(" Wersja "));
    rgVer->setItems({QStringLiteral("Podstawowa"), QStringLiteral("Rozszerzona")});
    rgVer->setItemIndex(0);

    // A line of its own under the buttons, over the questions.
    lbSummary = new QLabel(this);
    lbSummary->setObjectName(QStringLiteral("lbSummary"));
    lbSummary->setWordWrap(true);
    lbSummary->setContentsMargins(6, 2, 6, 4);

    paButtons->setFixedHeight(52);
    if (auto* row = qobject_cast<QBoxLayout*>(paButtons->layout())) {
        // Everything goes in before the row's last item, which stays last. With 5 items, at is 4:
        // the gap lands at 4, the label at 5, the kind at 6, the version at 7, and the old last
        // item moves to 8.
        const int at = row->count() - 1;
        row->insertSpacing(at, 12);
        row->insertWidget(at + 1, lbTyp);
        row->insertWidget(at + 2, cbTyp);
        row->insertWidget(at + 3, rgVer);
    }
    if (auto* page = qobject_cast<QBoxLayout*>(layout()))
        page->insertWidget(page->indexOf(paButtons) + 1, lbSummary);
    showKindNote();
    // Connected last, so that filling the selectors and setting their first items above starts no
    // reload.
    connect(cbTyp, &QComboBox::currentIndexChanged, this, [this] { cbTypPropertiesChange(); });
    connect(rgVer, &RadioGroup::itemIndexChanged, this, [this] { rgVerClick(); });
}

void TfmAnkSzbLst::InitTable()
{
    TableName = QStringLiteral("ANKIETY_SZABLONY");
    // The database gives no order of its own; surveys ask in number order.
    SortSpec = QStringLiteral("NUMER");
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"))->setVisible(false);
    grMain->addColumn(QStringLiteral("NUMER"), QStringLiteral("Numer"), 60);
    grMain->addColumn(QStringLiteral("PYTANIE"), QStringLiteral("Pytanie"), 900)->setMemo(true);
}

int TfmAnkSzbLst::SurveyKindToStatus(int item) { return SurveyKinds::StatusOfItem(item); }

int TfmAnkSzbLst::SelectedStatus() const { return SurveyKindToStatus(cbTyp->currentIndex()); }

// No choice (-1) counts as version 0.
int TfmAnkSzbLst::SelectedVersion() const { return rgVer->itemIndex() == 1 ? 1 : 0; }

void TfmAnkSzbLst::BuildConditions(MVar& conditions, MVar&)
{
    // Gives for instance "STATUS = 3 AND VER = 1". Both values are integers, so they can stand in
    // the text without parameters.
    conditions[QStringLiteral("WARUNEK")] = QStringLiteral("STATUS = ") + QString::number(SelectedStatus()) +
                                            QStringLiteral(" AND VER = ") + QString::number(SelectedVersion());
}

bool TfmAnkSzbLst::IsSummaryShown() const { return SurveyKinds::IndividualOf(SelectedStatus()) != 0; }

int TfmAnkSzbLst::AddRecord()
{
    // The button is disabled for a summary kind, but the method can be called by other ways, so it
    // refuses too; 0 means nothing was added.
    if (IsSummaryShown())
        return 0;
    // A question added while a version is shown belongs to that version.
    return EditInWindow<TfmAnkSzbEdc>(
        0, {{QStringLiteral("STATUS"), SelectedStatus()}, {QStringLiteral("VER"), SelectedVersion()}}, this);
}

int TfmAnkSzbLst::EditRecord(int id)
{
    if (IsSummaryShown())
        return 0;
    // The version is not handed over, since an existing question has its own, which may be changed
    // in the editor.
    return EditInWindow<TfmAnkSzbEdc>(id, {{QStringLiteral("STATUS"), SelectedStatus()}}, this);
}

int TfmAnkSzbLst::DeleteRecord(int id)
{
    if (IsSummaryShown())
        return 0;
    Db::Connection* connection = Helper::Connection();
    const int status = SelectedStatus();
    // A kind that no summary counts has no copy to remove, so the base deletion is enough.
    if (!connection || SurveyKinds::SummaryOf(status) == 0)
        return TxfmBaseLst::DeleteRecord(id);
    MVar row;
    // Number and version are what the copy is found by, and they must be read while the row still
    // exists. A NULL version is read as 0; if the row is not found, nothing is deleted.
    if (Helper::SelRec(row, QStringLiteral("SELECT NUMER, COALESCE(VER, 0) AS VER FROM ANKIETY_SZABLONY WHERE ID = ") +
                                QString::number(id)) != 1)
        return 0;
    // The question and its copy in the summary: both or neither.
    try {
        Db::Transaction transaction(*connection);
        const int deleted = TxfmBaseLst::DeleteRecord(id);
        // Nothing was deleted, so the copy stays as well and the transaction is left without a
        // commit.
        if (deleted <= 0)
            return deleted;
        SurveyKinds::Templates::RemoveFromSummary(status, Helper::MapGet(row, QStringLiteral("NUMER")),
                                                  Var::ToInt(Helper::MapGet(row, QStringLiteral("VER"))));
        transaction.commit();
        return deleted;
    } catch (const Db::Error& e) {
        AppHelper::ShowMessage(QStringLiteral("Nie udało się usunąć pytania.\n\n") + e.message());
        return -1;
    }
}

void TfmAnkSzbLst::showKindNote()
{
    // The note has three cases: a summary kind names the kind it counts, a counted kind names its
    // summary, and any other kind gives an empty text, which hides the label. The buttons follow
    // the first case alone.
    const int status = SelectedStatus();
    const auto caption = [](int kind) {
        const SurveyKinds::Kind* k = SurveyKinds::ByStatus(kind);
        return k ? k->caption : QString();
    };
    QString note;
    if (const int individual = SurveyKinds::IndividualOf(status))
        note = QStringLiteral("Ankieta zbiorcza liczy odpowiedzi na pytania ankiety „%1”: pytania dodaje się, "
                              "zmienia i usuwa w tamtej ankiecie.")
                   .arg(caption(individual));
    else if (const int summary = SurveyKinds::SummaryOf(status))
        note = QStringLiteral("Pytanie dodane, zmienione lub usunięte tutaj trafia też do ankiety „%1”, która liczy "
                              "odpowiedzi na nie.")
                   .arg(caption(summary));
    lbSummary->setText(note);
    lbSummary->setVisible(!note.isEmpty());
    const bool editable = !IsSummaryShown();
    for (QPushButton* button : {btAdd, btEdit, btDelete})
        if (button)
            button->setEnabled(editable);
}

void TfmAnkSzbLst::reloadShown()
{
    // With no SQL set there is no list to refresh yet; the first load will read the selectors as
    // they stand by then.
    if (!qMain.sql().isEmpty())
        guarded([this] { Reload(0); });
}

void TfmAnkSzbLst::cbTypPropertiesChange()
{
    showKindNote();
    reloadShown();
}

// The note depends on the kind alone, so a change of version needs just the reload.
void TfmAnkSzbLst::rgVerClick() { reloadShown(); }
