#pragma once
#include "uxfmBaseEdit.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// One goal of the activity plan, in the modal edit window. Map keys:
// "VAL#PRIORYTET" and "VAL#FK_PST_CEL" (a new goal), "VER" (the goal set it
// joins), "WERSJA" (1: the simplified form of the plan).
class TfmCelEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmCelEdc(QWidget* owner, int recordId, MVar params);

    // The guide on goals and measures in the program folder; the name as
    // found on disk when only its case differs, empty when there is none.
    static QString HelpDocumentPath();

    QPlainTextEdit* conCEL = nullptr;
    QPlainTextEdit* conNAZWA = nullptr;
    QPlainTextEdit* conPLANOWANA_WARTOSC = nullptr;
    QPlainTextEdit* conNAJWAZNIEJSZE_ZADANIE = nullptr;
    QPlainTextEdit* conODNIESIENIE = nullptr;
    QLabel* lbNAJWAZNIEJSZE_ZADANIE = nullptr;
    QLabel* lbODNIESIENIE = nullptr;
    QPushButton* btDodajZSzablonu = nullptr;
    QPushButton* btnCeleMiernikiPomoc = nullptr;

    void btDodajZSzablonuClick();
    void btnCeleMiernikiPomocClick();

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    void AfterLoad() override;
    void BeforeSave() override;
};
