#include "ufmAnkSzbLst.h"
#include "ufmAnkSzbEdc.h"

#include "EditTemplates.h"
#include "RadioGroup.h"
#include "SurveyKinds.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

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
    delete rgVer->layout();
    auto* items = new QHBoxLayout(rgVer);
    items->setContentsMargins(6, 0, 6, 2);
    rgVer->setTitle(QStringLiteral(" Wersja "));
    rgVer->setItems({QStringLiteral("Podstawowa"), QStringLiteral("Rozszerzona")});
    rgVer->setItemIndex(0);

    paButtons->setFixedHeight(52);
    if (auto* row = qobject_cast<QBoxLayout*>(paButtons->layout())) {
        const int at = row->count() - 1;
        row->insertSpacing(at, 12);
        row->insertWidget(at + 1, lbTyp);
        row->insertWidget(at + 2, cbTyp);
        row->insertWidget(at + 3, rgVer);
    }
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

int TfmAnkSzbLst::SelectedVersion() const { return rgVer->itemIndex() == 1 ? 1 : 0; }

void TfmAnkSzbLst::BuildConditions(MVar& conditions, MVar&)
{
    conditions[QStringLiteral("WARUNEK")] = QStringLiteral("STATUS = ") + QString::number(SelectedStatus()) +
                                            QStringLiteral(" AND VER = ") + QString::number(SelectedVersion());
}

int TfmAnkSzbLst::AddRecord()
{
    // A question added while a version is shown belongs to that version.
    return EditInWindow<TfmAnkSzbEdc>(
        0, {{QStringLiteral("STATUS"), SelectedStatus()}, {QStringLiteral("VER"), SelectedVersion()}}, this);
}

int TfmAnkSzbLst::EditRecord(int id)
{
    return EditInWindow<TfmAnkSzbEdc>(id, {{QStringLiteral("STATUS"), SelectedStatus()}}, this);
}

void TfmAnkSzbLst::reloadShown()
{
    if (!qMain.sql().isEmpty())
        guarded([this] { Reload(0); });
}

void TfmAnkSzbLst::cbTypPropertiesChange() { reloadShown(); }

void TfmAnkSzbLst::rgVerClick() { reloadShown(); }
