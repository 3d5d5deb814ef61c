#pragma once
#include "uxfmBaseEdit.h"

class QLabel;
class QLineEdit;
class NullableDateEdit;
class TfmRrpLst;

// A periodic goal-implementation report (node kind 48): the unit, the period
// number and dates above the report's items, one per goal.
class TfmRrlOkresEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmRrlOkresEdc(QWidget* owner, int recordId, MVar params);

    static const QString PeriodCaption;
    // The refusal of a period number another report of the proceeding has,
    // naming that report's dates.
    static QString PeriodTaken(int period, const QVariant& from, const QVariant& to);

    QWidget* paTop = nullptr;
    QLineEdit* conNAZWA_JEDNOSTKI = nullptr;
    QLabel* lbNAZWA_JEDNOSTKI = nullptr;
    QLineEdit* conROK = nullptr;
    QLabel* lbROK = nullptr;
    QLineEdit* conOKRES = nullptr;
    NullableDateEdit* conDATA_OD = nullptr;
    NullableDateEdit* conDATA_DO = nullptr;
    QWidget* paBody = nullptr;
    TfmRrpLst* ItemList = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    void AfterLoad() override;
    void BeforeSave() override;
    void AfterSave() override;

private:
    QString m_savedPeriod;
};
