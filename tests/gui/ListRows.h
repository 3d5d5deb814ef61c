#pragma once
#include "grid/GridView.h"
#include "uxfmBaseLst.h"

#include <QStringList>
#include <QTest>

// The rows of a list page as a test reads and selects them.

// The field's trimmed texts in the order the grid shows its rows.
inline QStringList column(TxfmBaseLst* list, const QString& field)
{
    QStringList out;
    for (int r = 0; r < list->grMain->rowCount(); ++r)
        out << list->grMain->fieldValue(list->grMain->sourceRowAt(r), field).toString().trimmed();
    return out;
}

// Makes the row with that ID the list's current row.
inline void selectRow(TxfmBaseLst* list, int id)
{
    for (int r = 0; r < list->grMain->sourceRowCount(); ++r)
        if (Var::ToInt(list->grMain->fieldValue(r, QStringLiteral("ID"))) == id)
            list->grMain->setCurrentSourceRow(r);
    QCOMPARE(list->GetCurrentId(), id);
}

// The lists of a page, the page itself first when it is one.
inline QList<TxfmBaseLst*> listsOf(QWidget* page)
{
    QList<TxfmBaseLst*> lists = page->findChildren<TxfmBaseLst*>();
    if (auto* self = qobject_cast<TxfmBaseLst*>(page))
        lists.prepend(self);
    return lists;
}
