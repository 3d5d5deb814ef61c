#pragma once
#include "uxfmBaseEdit.h"

class NullableDateEdit;
class QLabel;
class QLineEdit;
class TfmZzbLst;

// The summary statement of the self-assessment (node 65): its header and,
// once a survey question of the proceeding is answered, the lines of the
// control reports with their answer counts and shares.
class TfmZzbEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmZzbEdc(QWidget* owner, int recordId, MVar params);

    QWidget* paTop = nullptr;
    QWidget* paBody = nullptr;
    QWidget* paFoot = nullptr;
    QLabel* lbBrak = nullptr;
    QLineEdit* conNAZWA = nullptr;
    QLineEdit* conROK = nullptr;
    QLineEdit* conSPORZADZIL = nullptr;
    NullableDateEdit* conDATA = nullptr;
    TfmZzbLst* List = nullptr;

    static const QString NoSurveyCaption;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
    void BeforeSave() override;
};
