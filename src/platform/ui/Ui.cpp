/*
 * Hands out the installed interface, or one QtUi built on first use.
 */
#include "Ui.h"
#include "QtUi.h"

namespace {
Ui* g_ui = nullptr;
}

Ui& ui()
{
    if (!g_ui) {
        static QtUi real;
        g_ui = &real;
    }
    return *g_ui;
}

void setUi(Ui* u)
{
    g_ui = u;
}
