#pragma once
#include "uxfmBaseLst.h"

// The risks of one work-position questionnaire (node kind 16), edited in
// the assessment window; "Cele" only in an extended questionnaire.
class TfmOrzLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmOrzLst(QWidget* owner, MVar params);

    void InitTable() override;
    int AddRecord() override;
    int EditRecord(int id) override;
    // Names the lines of the risk-action reports that go with the risk.

    // The risks' order on the page and on paper: by their number.
    static const QString RowOrder;

private:
    MVar FrameParams() const;
    // The questionnaire's VER as text, taken once.
    QString m_ver;
};

// Opens an assessment frame registered under className in the modal edit
// window; 0 when the frame is not there or the user cancelled.
int EditRiskInWindow(const QString& className, int id, const MVar& params, QWidget* owner);

// Deletes a risk after the question, which names the lines of the
// risk-action reports that the database deletes with it ("Nie" is then the
// default); the risk's ID, 0 when the user said No, -1 when the database
// refused.
