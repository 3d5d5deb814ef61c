#pragma once
#include <QObject>

// The finance documents in the browser, one case per class; each case
// lives in its own file (financedocs_web_<prefix>.cpp).
class TstFinanceDocsWeb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void taskBudget();
    void sharedServices();
    void financialControl();
    void accountingControl();
    void inventory();
};
