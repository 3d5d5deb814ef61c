#pragma once
#include "ufrMain.h"

#include <QTreeWidgetItemIterator>

// Every node of the main window's tree, in the tree's order.
inline QList<TTreeNode*> treeNodes(TfrMain& main)
{
    QList<TTreeNode*> all;
    for (QTreeWidgetItemIterator it(main.trvMain); *it; ++it)
        all << static_cast<TTreeNode*>(*it);
    return all;
}
