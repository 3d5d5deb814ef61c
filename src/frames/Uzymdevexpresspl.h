#pragma once

// The Polish texts of the grid components.
class TzymDevExpressPl {
public:
    // Called once at start, before any window: every grid made afterwards
    // shows its own texts in Polish.
    static void QuantumGridTranslate();
};
