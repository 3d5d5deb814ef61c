#pragma once
#include "uxfmBaseEdit.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class NullableDateEdit;
class TxfmBaseLst;
namespace Db {
class Query;
}

// The header page shared by the three risk-action reports (periodic,
// quarterly, annual): the unit's name after the report's caption, the
// period, the report's lines in the body and the signatures below. A
// subclass names the caption, whether the dates start from today, and the
// list of lines.
class TRiskReportHeader : public TxfmBaseEdit {
    Q_OBJECT
public:
    TRiskReportHeader(QWidget* owner, int recordId, MVar params, const QString& unitCaption, bool datesToday);

    QWidget* paTop = nullptr;
    QLabel* lbRejestr = nullptr;
    QLineEdit* edRejestr = nullptr;
    NullableDateEdit* conOD_DNIA = nullptr;
    NullableDateEdit* conDO_DNIA = nullptr;
    QWidget* paBody = nullptr;
    QWidget* paFooter = nullptr;
    NullableDateEdit* conDATA_DODANIA = nullptr;
    QLineEdit* conSPORZADZIL = nullptr;
    QLineEdit* conZATWIERDZIL = nullptr;
    TxfmBaseLst* RowList = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
    // The report's lines, made in the body with this map.
    virtual TxfmBaseLst* CreateRowList(const MVar& params) = 0;

private:
    bool m_datesToday;
};

// The line of a report for one risk (the views give the risk as their ID),
// 0 when the report has none.
int ReportLineId(const QVariant& reportId, int riskId);

// The lines of a risk-action report as its page and its print list them,
// from the view of its kind (V_RPT_OKR, V_RPT_KWR): in the order of the
// risks' questionnaires and running numbers there, put in order once read
// (Db::Query::orderByNumbers on these fields).
QStringList ReportLinesOrder();
// A page's LP, the running number 1..n of its lines in that order, counted
// once the lines are read (the page reads LP as blanks).
void NumberReportLines(Db::Query& lines);
// The view kept beside both report views that gives their lines (their
// risk as ID, the report as ID_RRL) with the keys of their order, read from
// the tables: the keys of a page that reads its lines as shown
// (TxfmBaseLst::ReadRowsAsShown).
QString ReportLinesKeys();
// The view that gives the rows of V_RPT_OKR joined from the risk's side:
// V_RPT_OKR finds the lines of given risks only through every line of the
// report.
QString PeriodicReportLines();

// A report line in the edit window: the risk level typed as text (a whole
// number of 0 or more, stored as a number), the further actions with their
// deadline, optionally the person responsible, and remarks.
class TRiskLevelLineEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TRiskLevelLineEdc(QWidget* owner, int recordId, MVar params, const QString& levelCaption, bool withPerson);

    static const QString LevelMessage;

    QLineEdit* conPOZIOM_RYZYKA_OBC_KWR = nullptr;
    NullableDateEdit* conTERMIN_WYKONANIA_NIE_REAL_DZIAL = nullptr;
    QPlainTextEdit* conPLANOWANE_DZIALANIA = nullptr;
    QLineEdit* conOSOBA_ODPOWIEDZIALNA = nullptr; // only with the person
    QPlainTextEdit* conUWAGI = nullptr;

protected:
    void DefineFields() override;
    void CheckValues() override;
    void BeforeSave() override;
};
