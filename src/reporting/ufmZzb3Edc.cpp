/*
 * Points the shared comment memo at a survey's row in ANKIETY.
 */
#include "ufmZzb3Edc.h"

void TfmZzb3Edc::InitTable()
{
    TableName = QStringLiteral("ANKIETY");
    SetTitle(QStringLiteral("Komentarz"));
}
