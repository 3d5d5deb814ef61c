#pragma once
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A framed group of radio buttons whose value is the index of the checked
// item, -1 when none is checked.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    int count() const;
    int itemIndex() const;
    // Out of range unchecks every item.
    void setItemIndex(int index);

signals:
    void itemIndexChanged(int index);

private:
    QButtonGroup* m_group;
};
