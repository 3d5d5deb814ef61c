#pragma once
#include "uxfmBaseLst.h"

// The levels of one scale of a proceeding, on a tab of the scales page:
// name, points and description, with "Dodaj", "Edytuj" and "Usuń".
class TScaleLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TScaleLst(QWidget* owner, MVar params, QString table, QString nameColumn, QString nameCaption);

    void InitTable() override;

    // The levels' order on the page and on paper: by their points.
    static const QString RowOrder;

protected:
    // The map of a new level: the list's proceeding under the table's column.
    MVar NewLevelParams(const QString& proceedingColumn) const;

private:
    QString m_table;
    QString m_nameColumn;
    QString m_nameCaption;
};

// The likelihood scale (PRAWDOPODOBIENSTWO).
class TfmPrwLst : public TScaleLst {
    Q_OBJECT
public:
    TfmPrwLst(QWidget* owner, MVar params);

    int AddRecord() override;
    int EditRecord(int id) override;
};
