#pragma once
#include "uxfmBaseEdit.h"

#include <array>

class QCheckBox;
class QLineEdit;
class RadioGroup;

// The simplified statement on management control (node 66 of a proceeding
// with an administration and a version set): one three-way choice, six
// sources and the closing sentence naming the attached report's year.
class TfmOswStnKntZrzUprEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmOswStnKntZrzUprEdc(QWidget* owner, int recordId, MVar params);

    QLineEdit* conNAZWA_JEDNOSTKI = nullptr;
    QLineEdit* conROK = nullptr;
    RadioGroup* conOSKZU_FUNKCJONOWANIE_KONTROLI = nullptr;
    // D1, the self-assessment source (D2 and D3), D4, D5, D6, D7.
    std::array<QCheckBox*, 6> conSources{};
    QLineEdit* edClosingYear = nullptr;    // shows ROK; not bound

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
    void BeforeSave() override;
};
