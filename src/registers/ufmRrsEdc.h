#pragma once
#include "uxfmBaseEdit.h"

class QLineEdit;
class NullableDateEdit;
class TfmRrsLst;

// The strategic (node kind 22, "TYP" 0) or operational (kind 23, "TYP" 1)
// risk register of a proceeding: the register's header and footer, and the
// risks of its kind. The register row comes into being on the first save.
class TfmRrsEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmRrsEdc(QWidget* owner, int recordId, MVar params);

    // "Strategiczne" for "TYP" 0, "Operacyjne" for 1, else empty.
    static QString KindText(const QVariant& type);
    // The list's map: the proceeding's risks of the register's kind; the
    // strategic register also takes every risk of an extended questionnaire.
    static MVar ListParams(const QVariant& idPst, const QString& kindText);
    // That choice as an SQL condition on V_ORZ_JDM(2), with the parameters
    // :RODZAJ_RYZYKA (the kind's text) and :ID_PST.
    static QString RiskCondition(const QString& kindText);

    QWidget* paTop = nullptr;
    QLineEdit* edRejestr = nullptr;
    QWidget* paBody = nullptr;
    QWidget* paFooter = nullptr;
    NullableDateEdit* conDATA_DODANIA = nullptr;
    QLineEdit* conSPORZADZIL = nullptr;
    QLineEdit* conZATWIERDZIL = nullptr;
    TfmRrsLst* RrsList = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
};
