#pragma once
#include "uxfmBaseEdit.h"

class QLabel;
class QLineEdit;
class TfmPstRaportRocznyLst;

// The annual goal-implementation report of a proceeding (node kind 49): the
// unit's name above the goals with their year-end values.
class TfmPstRaportRealizacjiRokEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmPstRaportRealizacjiRokEdc(QWidget* owner, int recordId, MVar params);

    static const QString ListTitle;

    QLineEdit* conNAZWA_JEDNOSTKI = nullptr;
    QLabel* lbNAZWA_JEDNOSTKI = nullptr;
    TfmPstRaportRocznyLst* GoalList = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
};
