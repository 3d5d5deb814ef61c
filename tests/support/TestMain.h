#pragma once
#include <QApplication>
#include <QLocale>
#include <QTest>

// One main for every test: the Polish locale the program fixes at start,
// whatever the machine says, and a widget application (offscreen in CTest).
#define TV_TEST_MAIN(TestClass)                                              \
    int main(int argc, char** argv)                                          \
    {                                                                        \
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));      \
        QApplication app(argc, argv);                                        \
        app.setApplicationName(QStringLiteral("Tarvisto"));                  \
        TestClass tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                           \
        return QTest::qExec(&tc, argc, argv);                                \
    }
