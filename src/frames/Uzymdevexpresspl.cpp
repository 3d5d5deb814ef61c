/*
 * Hands the work to the grid module's own text installer.
 */
#include "Uzymdevexpresspl.h"

#include "grid/GridTexts.h"

void TzymDevExpressPl::QuantumGridTranslate()
{
    Grid::installPolishTexts();
}
