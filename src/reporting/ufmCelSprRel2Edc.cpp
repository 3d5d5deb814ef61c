/*
 * Edits the part of a goal's report that concerns tasks not carried out. The constructor creates
 * the rows through the helpers of TGoalReportEdc, and DefineFields binds each of them to its
 * column. Before saving, an empty percentage is turned into null, so that showing a goal does not
 * give it a result.
 */
#include "ufmCelSprRel2Edc.h"
#include "OptionalNumber.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// The last argument of AddMemo tells whether the text may be edited: the goal with its planned and
// achieved values is false, the tasks, reasons and remarks are true.
TfmCelSprRel2Edc::TfmCelSprRel2Edc(QWidget* owner, int recordId, MVar params)
    : TGoalReportEdc(owner, recordId, std::move(params))
{
    conCEL = AddMemo(QStringLiteral("CEL"), QStringLiteral("Cel"), false);
    conPLANOWANA_WARTOSC =
        AddMemo(QStringLiteral("PLANOWANA_WARTOSC"),
                QStringLiteral("Planowana wartość do osiągnięcia na koniec roku, którego dotyczy sprawozdanie"), false);
    conOSIAGNIETA_WARTOSC =
        AddMemo(QStringLiteral("OSIAGNIETA_WARTOSC"),
                QStringLiteral("Faktyczna wartość osiągnięta na koniec roku którego  dotyczy sprawozdanie"), false);
    // A locked line shows the percentage, which is therefore never typed in this window.
    conPROCENT = AddLockedLine(QStringLiteral("PROCENT"), QStringLiteral("Stopień realizacji w %"));
    conNAJW_NIEZR_ZADANIA =
        AddMemo(QStringLiteral("NAJW_NIEZR_ZADANIA"),
                QStringLiteral("Najważniejsze niezrealizowane zadania służące realizacji celu"), true);
    conPRZYCZYNY_BRAKU_REALIZACJI = AddMemo(QStringLiteral("PRZYCZYNY_BRAKU_REALIZACJI"),
                                            QStringLiteral("Przyczyny braku pełnej realizacji zadania"), true);
    conSPR_REALIZACJI_UWAGI = AddMemo(QStringLiteral("SPR_REALIZACJI_UWAGI"), QStringLiteral("Uwagi"), true);
}

void TfmCelSprRel2Edc::DefineFields()
{
    // The read-only fields are bound as well, since the binding is what fills them with the goal's
    // values.
    BindField(QStringLiteral("CEL"), conCEL, QString(), CT_TEXT);
    BindField(QStringLiteral("PLANOWANA_WARTOSC"), conPLANOWANA_WARTOSC, QString(), CT_TEXT);
    BindField(QStringLiteral("OSIAGNIETA_WARTOSC"), conOSIAGNIETA_WARTOSC, QString(), CT_TEXT);
    // Bound as text with an empty default, so a missing percentage appears as an empty field and
    // not as 0.
    BindField(QStringLiteral("PROCENT"), conPROCENT, QString(), CT_TEXT);
    BindField(QStringLiteral("NAJW_NIEZR_ZADANIA"), conNAJW_NIEZR_ZADANIA, QString(), CT_TEXT);
    BindField(QStringLiteral("PRZYCZYNY_BRAKU_REALIZACJI"), conPRZYCZYNY_BRAKU_REALIZACJI, QString(), CT_TEXT);
    BindField(QStringLiteral("SPR_REALIZACJI_UWAGI"), conSPR_REALIZACJI_UWAGI, QString(), CT_TEXT);
}

// The percentage is shown, not edited here: a goal without a yearly result
// keeps having none (its empty field would be stored as 0).
void TfmCelSprRel2Edc::BeforeSave() { OptionalNumber::StoreEmptyAsNull(Values, QStringLiteral("PROCENT")); }
