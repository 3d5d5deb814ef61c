#include "TestMain.h"
class T : public QObject { Q_OBJECT };
TV_TEST_MAIN(T)
#include "tst_tree.moc"
