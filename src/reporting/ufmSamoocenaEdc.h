#pragma once
#include "uxfmBaseEdit.h"

namespace OrderWording {
struct Order;
}
class QScrollArea;

// The order on the self-assessment (node 59) of an ordinary unit: the
// order's wording with an editor in each blank, over the proceeding's row.
class TfmSamoocenaEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmSamoocenaEdc(QWidget* owner, int recordId, MVar params);

    QScrollArea* sbMain = nullptr;
    QWidget* paDocument = nullptr;

    // The editor of a blank ("conSO1" …), null for a column the page lacks.
    QWidget* Editor(const QString& column) const;

protected:
    TfmSamoocenaEdc(QWidget* owner, int recordId, MVar params, const OrderWording::Order& order);

    void InitTable() override;
    void DefineFields() override;

private:
    void BuildDocument();

    const OrderWording::Order& m_order;
};
