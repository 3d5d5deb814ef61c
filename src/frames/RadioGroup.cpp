/*
 * Uses the item's position as its button id in an exclusive QButtonGroup, so index and checked id
 * are the same number, -1 included. Changes by click and by code both reach itemIndexChanged
 * through the group's toggle signal.
 */
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), m_group(new QButtonGroup(this))
{
    new QVBoxLayout(this);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Moving from item 0 to 2 toggles twice, 0 off and 2 on; passing on the second alone gives
        // one signal.
        if (checked)
            emit itemIndexChanged(id);
    });
}

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent) : RadioGroup(parent)
{
    setTitle(title);
    setItems(items);
}

void RadioGroup::setItems(const QStringList& items)
{
    // buttons() returns a list of its own, so removing while looping is fine.
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), this);
        b->setObjectName(QStringLiteral("item%1").arg(i));
        m_group->addButton(b, i);
        layout()->addWidget(b);
    }
}

int RadioGroup::count() const
{
    return int(m_group->buttons().size());
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* b = m_group->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group will not uncheck its last button by itself.
    if (QAbstractButton* checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
        // The handler above ignores unchecking, so -1 is emitted here.
        emit itemIndexChanged(-1);
    }
}
