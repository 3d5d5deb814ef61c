#pragma once
#include "uxfmBaseEdit.h"

class QFormLayout;
class QLineEdit;
class QPlainTextEdit;

// The goal windows of the plan implementation report: labelled memos above
// each other; a locked memo stays readable and scrollable but cannot be
// changed, since its text belongs to the plan or to the annual report.
class TGoalReportEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TGoalReportEdc(QWidget* owner, int recordId, MVar params);

protected:
    QPlainTextEdit* AddMemo(const QString& column, const QString& caption, bool editable);
    QLineEdit* AddLockedLine(const QString& column, const QString& caption);
    void InitTable() override;

    QFormLayout* Form = nullptr;
};

// One goal in the full plan implementation report: the plan's texts shown,
// the year-end value and the actions taken edited.
class TfmCelSprRelEdc : public TGoalReportEdc {
    Q_OBJECT
public:
    TfmCelSprRelEdc(QWidget* owner, int recordId, MVar params);

    QPlainTextEdit* conCEL = nullptr;
    QPlainTextEdit* conNAZWA = nullptr;
    QPlainTextEdit* conPLANOWANA_WARTOSC = nullptr;
    QPlainTextEdit* conNAJWAZNIEJSZE_ZADANIE = nullptr;
    QPlainTextEdit* conOSIAGNIETA_WARTOSC = nullptr;
    QPlainTextEdit* conPODJETE_ZADANIA = nullptr;

protected:
    void DefineFields() override;
};
