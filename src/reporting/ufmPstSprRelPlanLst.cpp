#include "ufmPstSprRelPlanLst.h"
#include "ufmCelSprRelEdc.h"

#include "EditTemplates.h"

#include <QPushButton>

TfmPstSprRelPlanLst::TfmPstSprRelPlanLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

void TfmPstSprRelPlanLst::InitTable()
{
    TableName = QStringLiteral("CELE");
    ViewName = TableName;
    // Without an order the goals came in storage order: by goal set, then
    // their number, as the plan numbers them.
    SortSpec = QStringLiteral("VER, LP, ID");
    const int first = grMain->addBand(QString());
    grMain->addBandedColumn(first, QStringLiteral("LP"), QStringLiteral("Lp"), 40);
    grMain->addBandedColumn(first, QStringLiteral("CEL"), QStringLiteral("Cel"), 220)->setMemo(true);
    const int measures = grMain->addBand(QStringLiteral("Mierniki określające stopień realizacji celu"));
    grMain->addBandedColumn(measures, QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 160)->setMemo(true);
    grMain->addBandedColumn(measures, QStringLiteral("PLANOWANA_WARTOSC"),
                            QStringLiteral("Planowana wartość do osiągnięcia na koniec roku, którego dotyczy "
                                           "sprawozdanie"),
                            170)
        ->setMemo(true);
    grMain->addBandedColumn(measures, QStringLiteral("OSIAGNIETA_WARTOSC"),
                            QStringLiteral("Osiągnięta wartość na koniec roku, którego dotyczy sprawozdanie"), 170)
        ->setMemo(true);
    const int tasks = grMain->addBand(QString());
    grMain->addBandedColumn(tasks, QStringLiteral("NAJWAZNIEJSZE_ZADANIE"),
                            QStringLiteral("Najważniejsze planowane zadania służące realizacji celu"), 200)
        ->setMemo(true);
    grMain->addBandedColumn(tasks, QStringLiteral("PODJETE_ZADANIA"),
                            QStringLiteral("Najważniejsze podjęte działania służące realizacji celu"), 200)
        ->setMemo(true);
    for (const char* hidden : {"ID", "VER"})
        grMain->addColumn(QString::fromLatin1(hidden), QString::fromLatin1(hidden), 40)->setVisible(false);
}

int TfmPstSprRelPlanLst::EditRecord(int id) { return EditInWindow<TfmCelSprRelEdc>(id, {}, this); }
