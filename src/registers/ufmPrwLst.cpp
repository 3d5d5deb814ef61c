/*
 * Lists the levels of one scale; TScaleLst takes the table and its name column from the derived
 * class, which opens the matching editor. A new level receives the list's proceeding through
 * NewLevelParams.
 */
#include "ufmPrwLst.h"
#include "ufmPrwEdc.h"

#include "EditTemplates.h"

TScaleLst::TScaleLst(QWidget* owner, MVar params, QString table, QString nameColumn, QString nameCaption)
    : TxfmBaseLst(owner, std::move(params)), m_table(std::move(table)), m_nameColumn(std::move(nameColumn)),
      m_nameCaption(std::move(nameCaption))
{
}

// ID settles ties: two levels with 3 points and the IDs 9 and 4 come as 4, then 9.
const QString TScaleLst::RowOrder = QStringLiteral("PUNKTY, ID");

void TScaleLst::InitTable()
{
    TableName = m_table;
    SortSpec = RowOrder;
    grMain->addColumn(m_nameColumn, m_nameCaption, 330);
    grMain->addColumn(QStringLiteral("PUNKTY"), QStringLiteral("Skala/ punkty"), 90);
    grMain->addColumn(QStringLiteral("OPIS"), QStringLiteral("Opis"), 260)->setMemo(true);
    AddSortColumns();
}

MVar TScaleLst::NewLevelParams(const QString& proceedingColumn) const
{
    return {{proceedingColumn, GetParam(QStringLiteral("ID_PST"))}};
}

TfmPrwLst::TfmPrwLst(QWidget* owner, MVar params)
    : TScaleLst(owner, std::move(params), QStringLiteral("PRAWDOPODOBIENSTWO"),
                QStringLiteral("PRAWDOPODOBIENSTWO_WYSTAPIENIA"),
                QStringLiteral("Prawdopodobieństwo wystąpienia danego  ryzyka"))
{
}

int TfmPrwLst::AddRecord()
{
    return EditInWindow<TfmPrwEdc>(0, NewLevelParams(QStringLiteral("FK_PST_PRW")), this);
}

int TfmPrwLst::EditRecord(int id)
{
    // No proceeding is passed, because a stored level keeps its own.
    return EditInWindow<TfmPrwEdc>(id, {}, this);
}
