#pragma once
#include "uxfmBaseEdit.h"

class NullableDateEdit;
class QLineEdit;
class TfmLkpwLst;

// A filled checklist (nodes 55 and 57, and the fill window of the
// verification lists): its number and date above its answers. A new one is
// stored as the window opens, so that the database gives it its answer rows.
class TfmLknwEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    QString DiscardQuestion() override;
    TfmLknwEdc(QWidget* owner, int recordId, MVar params);

    QWidget* paTop = nullptr;
    QLineEdit* conNUMER = nullptr;
    NullableDateEdit* conDATA = nullptr;
    TfmLkpwLst* AnswerList = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
};
