#pragma once
#include "uxfmBaseEdit.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

// The statement on management control in the official form (node 66 of
// most proceedings): the heading, Dział I with parts A-D, the memos of
// Dział II and III and the explanatory notes, all in one scrolling page.
// It edits the statement's columns of the proceeding's row.
class TfmOswStnKntZrzEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmOswStnKntZrzEdc(QWidget* owner, int recordId, MVar params);

    QScrollArea* sbMain = nullptr;
    QLineEdit* conOSKZ_STAN_KONTROLI = nullptr;
    QLineEdit* conROK = nullptr;
    QLineEdit* conOSKZ_NAZWA = nullptr;
    std::array<QCheckBox*, 3> conParts{}; // OSKZ_CZESC_A, B, C
    // The boxes of part D in the form's order (StatementTexts::Sources):
    // D1, the self-assessment source (D2 and D3), D4 .. D8.
    std::array<QCheckBox*, 7> conSources{};
    QLineEdit* conOSKZ_INNE_ZRODLA_INFORMACJI = nullptr;
    QPlainTextEdit* conOSKZ_ZASTRZEZENIA_KONTROLI = nullptr;
    QPlainTextEdit* conOSKZ_PLANOWANE_DZIALANIA = nullptr;
    QPlainTextEdit* conOSKZ_ZAPLANOWANE_DZIALANIA = nullptr;
    QPlainTextEdit* conOSKZ_POZOSTALE_DZIALANIA = nullptr;

    // The D8 box: cleared, it empties and hides the other sources; ticked,
    // it shows them.
    void conOSKZ_CZESC_D8Click();

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
    void BeforeSave() override;
};
