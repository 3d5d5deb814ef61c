#pragma once
#include "CZYMGrid.h"

// The catalogue of sensitive tasks and corruption risks (RYZYKA_KORUPCJI),
// read-only, from which the documents of the corruption-risk section fill a
// field. The user chooses with the picker's "Wybierz".
class CGridRyzykaKorupcji : public CZYMGrid {
    Q_OBJECT
public:
    CGridRyzykaKorupcji(QWidget* owner, MVar params);

protected:
    void InitTable() override {}
};

// Lets the user choose a row of the catalogue in the list picker and returns
// its column ("OPIS" the risk, "ZADANIE" the task) as text; empty when
// nothing was chosen, the value is empty or the column does not exist.
// Without an owner the picker stands over the main window.
QString PickCorruptionRiskField(const QString& column, QWidget* owner = nullptr);
