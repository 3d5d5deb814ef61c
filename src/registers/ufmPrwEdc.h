#pragma once
#include "uxfmBaseEdit.h"

class QLineEdit;
class QPlainTextEdit;

// One level of a proceeding's likelihood or impact scale: a name, the
// points and a description. A new level belongs to the proceeding passed
// under the name of the table's proceeding column.
class TScaleLevelEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    struct Scale {
        QString table;
        QString title;
        QString proceedingColumn;
        QString nameColumn;
        QString nameCaption;
    };

    TScaleLevelEdc(QWidget* owner, int recordId, MVar params, Scale scale);

    QLineEdit* conName = nullptr; // named "con" + the name column
    QLineEdit* conPUNKTY = nullptr;
    QPlainTextEdit* conOPIS = nullptr;

    static const QString PointsMessage;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    void BeforeSave() override;

private:
    Scale m_scale;
};

// A level of the likelihood scale (PRAWDOPODOBIENSTWO).
class TfmPrwEdc : public TScaleLevelEdc {
    Q_OBJECT
public:
    TfmPrwEdc(QWidget* owner, int recordId, MVar params);
};
