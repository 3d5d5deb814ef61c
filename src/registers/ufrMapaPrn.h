#pragma once
#include <QString>

class QWidget;

// The risk map chart of one risk type of a proceeding: a grid of the
// probability levels (columns) by the impact levels (rows), each cell
// coloured by its level and listing the numbers of its risks. Shown in the
// report preview only.
class TfrMapaPrn {
public:
    explicit TfrMapaPrn(QWidget* owner = nullptr);
    // Database errors throw Db::Error.
    void Print(int proceedingId, const QString& riskType);

private:
    QWidget* m_owner;
};
