#pragma once
#include "uxfmBaseEdit.h"

class QPlainTextEdit;
class RadioGroup;

// One template question of a survey kind. A new question takes the kind
// and version the list shows, and the next number of that kind and version.
// A question of a kind that a summary kind counts is saved together with
// its copy there (same number and version), so that the summary shows it.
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
    void AfterLoad() override;
    void BeforeSave() override;
    int SaveRecord() override;
    int InsertNewRecord(MVar values) override;

private:
    // The base save; a failure to number the question is told and saves nothing.
    int guardedSave();
    // Where the question stood when loaded or last saved: its copy in the
    // summary kind is found there.
    QVariant m_number;
    int m_version = 0;
};
