/*
 * Counts the live holders so that only the outermost one sets the override cursor, and the holder
 * that set it restores it.
 */
#include "WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace {
int g_depth = 0;
}

WaitCursor::WaitCursor()
{
    ++g_depth;
    if (g_depth == 1 && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_set = true;
    }
}

WaitCursor::~WaitCursor()
{
    --g_depth;
    if (m_set)
        QApplication::restoreOverrideCursor();
}

int WaitCursor::Depth()
{
    return g_depth;
}
