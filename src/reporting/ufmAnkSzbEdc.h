#pragma once
#include "uxfmBaseEdit.h"

class QPlainTextEdit;
class RadioGroup;

// One template question of a survey kind. A new question takes the kind
// and version the list shows, and the next number of that kind and version.
class TfmAnkSzbEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmAnkSzbEdc(QWidget* owner, int recordId, MVar params);

    QPlainTextEdit* conPYTANIE = nullptr;
    RadioGroup* conVER = nullptr;

    static const QString EmptyQuestion;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    int InsertNewRecord(MVar values) override;
};
