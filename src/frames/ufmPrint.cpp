/*
 * Offers a checkable list of report parts and answers, by caption or by tree node, which of them
 * are ticked. The constructor builds the widgets and then copies the navigation tree into the list
 * once; after that the list alone holds the state. Each chapter row keeps the address of its tree
 * node as a key, so rows with equal captions can still be told apart.
 */
#include "ufmPrint.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {
// The chapter node an item stands for, null for the title page.
constexpr int NodeRole = Qt::UserRole + 1;
} // namespace

QString TFormPrint::TitlePageCaption() { return QStringLiteral("Strona tytułowa"); }

QString TFormPrint::LastSectionCaption() { return QStringLiteral("BAZA DANYCH"); }

TFormPrint::TFormPrint(QTreeWidget* tree, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPrint"));
    setWindowTitle(QStringLiteral("Generuj raport"));
    resize(400, 440);
    auto* layout = new QVBoxLayout(this);
    CheckListBox = new QListWidget(this);
    CheckListBox->setObjectName(QStringLiteral("CheckListBox"));
    layout->addWidget(CheckListBox, 1);

    auto* ticks = new QHBoxLayout;
    btnCheckAll = new QPushButton(QStringLiteral("Zaznacz wszystko"), this);
    btnCheckAll->setObjectName(QStringLiteral("btnCheckAll"));
    btnUncheckAll = new QPushButton(QStringLiteral("Odznacz wszystko"), this);
    btnUncheckAll->setObjectName(QStringLiteral("btnUncheckAll"));
    ticks->addWidget(btnCheckAll);
    ticks->addWidget(btnUncheckAll);
    ticks->addStretch(1);
    layout->addLayout(ticks);

    auto* buttons = new QHBoxLayout;
    btnPrint = new QPushButton(QStringLiteral("Drukuj"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnCancel = new QPushButton(QStringLiteral("Zamknij"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* b : {btnPrint, btnCancel}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setMinimumHeight(36);
    }
    buttons->addWidget(btnPrint);
    buttons->addStretch(1);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnCheckAll, &QPushButton::clicked, this, [this] { btnCheckAllClick(); });
    connect(btnUncheckAll, &QPushButton::clicked, this, [this] { btnUncheckAllClick(); });
    connect(btnPrint, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Filling comes after the widgets are built, because it adds its rows straight to
    // CheckListBox.
    Fill(tree);
}

void TFormPrint::Fill(QTreeWidget* tree)
{
    if (!tree)
        return;
    auto* title = new QListWidgetItem(TitlePageCaption(), CheckListBox);
    title->setFlags(title->flags() | Qt::ItemIsUserCheckable);
    // The iterator walks depth first, so a section's chapters follow the section itself. Stopping
    // at the top-level caption drops that section and everything below it in the tree: A(a1, a2),
    // BAZA DANYCH(b1), C(c1) gives the title page, a1 and a2.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* node = *it;
        if (!node->parent() && node->text(0) == LastSectionCaption())
            break;
        // Only nodes with a parent and no grandparent get a row; sections and deeper pages are
        // passed over.
        if (node->parent() && !node->parent()->parent()) {
            auto* item = new QListWidgetItem(node->text(0), CheckListBox);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // The address serves only for comparison in IsChecked and is never turned back into a
            // pointer here.
            item->setData(NodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
        }
    }
    // This also gives each row its first check state; without one the list draws no box, even with
    // the checkable flag set.
    SetAll(true);
}

void TFormPrint::SetAll(bool checked)
{
    for (int i = 0; i < CheckListBox->count(); ++i)
        CheckListBox->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TFormPrint::btnCheckAllClick() { SetAll(true); }

void TFormPrint::btnUncheckAllClick() { SetAll(false); }

bool TFormPrint::IsChecked(const QString& caption) const
{
    // The title page is row 0, so a chapter with the same caption cannot answer in its place.
    for (int i = 0; i < CheckListBox->count(); ++i)
        if (CheckListBox->item(i)->text() == caption)
            return CheckListBox->item(i)->checkState() == Qt::Checked;
    return false;
}

bool TFormPrint::IsChecked(const QTreeWidgetItem* chapter) const
{
    // The title row has no NodeRole data and reads back as 0, the key a null pointer would have;
    // without this test null would return the title page's tick.
    if (!chapter)
        return false;
    const auto key = reinterpret_cast<quintptr>(chapter);
    for (int i = 0; i < CheckListBox->count(); ++i)
        if (CheckListBox->item(i)->data(NodeRole).value<quintptr>() == key)
            return CheckListBox->item(i)->checkState() == Qt::Checked;
    return false;
}
