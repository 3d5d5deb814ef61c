#pragma once
#include "uxfmBaseLst.h"

// The register of organisational cells that all proceedings share; also the
// cell picker of the employee page and of the survey reports.
class TfmKorLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmKorLst(QWidget* owner, MVar params);

    void InitTable() override;
    void AfterInit() override;
    int AddRecord() override;
    int EditRecord(int id) override;
    int DeleteRecord(int id) override;
};
