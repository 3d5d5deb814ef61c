#pragma once
#include "ufmKwsEdc.h"

// Node kind 19: the one unit-level questionnaire of a proceeding, listing
// every risk of the proceeding, with operational and strategic accepted levels.
class TfmKwsJdnEdc : public TKwsPage {
    Q_OBJECT
public:
    TfmKwsJdnEdc(QWidget* owner, int recordId, MVar params);

    QLineEdit* edRejestr = nullptr;
    QLineEdit* conAKCEPTOWANE_RYZYKO_STR = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    void AfterLoad() override;
    TxfmBaseLst* CreateRiskList() override;
    QStringList LevelColumns() const override
    {
        return {QStringLiteral("AKCEPTOWANE_RYZYKO"), QStringLiteral("AKCEPTOWANE_RYZYKO_STR")};
    }
};
