#pragma once
#include "uxfmBaseLst.h"

// All proceedings of the database, the open one included: the list from
// which the main window opens a proceeding and the copy chooses its source.
// Its only command is deleting a proceeding with its user.
class TfmPstLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmPstLst(QWidget* owner, MVar params);

    void InitTable() override;
    int AddRecord() override;
    int EditRecord(int id) override;
    // Asks naming the main parts of the proceeding's dossier that go with
    // it ("Nie" is then the default); the plain question for an empty one.
    int DeleteRecord(int id) override;
};
