#pragma once
#include "ufmKwsEdc.h"

// Node kind 18: the questionnaire of one organisational cell. The cell is
// written as soon as it is chosen, and the list follows it.
class TfmKwsKmnEdc : public TKwsPage {
    Q_OBJECT
public:
    TfmKwsKmnEdc(QWidget* owner, int recordId, MVar params);

    QComboBox* conFK_PRC_KWS = nullptr;

    // Stores the chosen cell at once and reloads the list; on a failed
    // update the stored cell comes back into the drop-down.
    void conFK_PRC_KWSChange();

    // The risks as the list shows them, with the accepted level and the cell
    // as the page shows them.
    PagePrint ShownForPrint() const override;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    void AfterSave() override;
    void AfterLoad() override;
    TxfmBaseLst* CreateRiskList() override;

private:
    bool m_restoring = false;
};
