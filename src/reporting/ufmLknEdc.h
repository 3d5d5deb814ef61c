#pragma once
#include "uxfmBaseEdit.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TfmLkpLst;

// One checklist of the catalogue with its questions. A new list is stored
// as soon as the window opens, so that its questions can be entered at once;
// "Anuluj" removes it again.
class TfmLknEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    QString DiscardQuestion() override;
    TfmLknEdc(QWidget* owner, int recordId, MVar params);

    QComboBox* conFK_RJD_LKN = nullptr;
    QComboBox* conFK_OKN_LKN = nullptr;
    QComboBox* conFK_SKN_LKN = nullptr;
    QLineEdit* conKOD = nullptr;
    QPlainTextEdit* conNAZWA = nullptr;
    TfmLkpLst* QuestionList = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    void AfterLoad() override;

private:
    void conFK_OKN_LKNPropertiesChange();
    // Offers the standards of the selected area, none of them selected.
    void FillStandards();
};
