/*
 * Declares the edit page of one periodic verification, whose overrides hook into the load and save
 * steps of TxfmBaseEdit.
 */
#pragma once
#include "uxfmBaseEdit.h"

class QLabel;
class QLineEdit;
class NullableDateEdit;
class TfmWokPozycjeLst;

// A periodic verification (node kind 54): its number and period above its
// positions, one per control standard.
class TfmWokEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmWokEdc(QWidget* owner, int recordId, MVar params);

    static const QString ListTitle;

    QWidget* paTop = nullptr;
    QLineEdit* conNUMER = nullptr;
    NullableDateEdit* conDATA_OD = nullptr;
    NullableDateEdit* conDATA_DO = nullptr;
    QLabel* lbNUMER = nullptr;
    QLabel* lbDATA_OD = nullptr;
    QLabel* lbDATA_DO = nullptr;
    // Null until AfterLoad creates it.
    TfmWokPozycjeLst* PositionList = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    void BeforeSave() override;
    void AfterLoad() override;
    void AfterSave() override;

private:
    // The trimmed number as last loaded or saved; AfterSave refreshes the tree only when the
    // editor differs from it.
    QString m_savedNumber;
};
