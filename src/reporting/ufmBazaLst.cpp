#include "ufmBazaLst.h"

TBazaLst::TBazaLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
    paButtons->hide();
}

int TBazaLst::EditRecord(int) { return 0; }

void TBazaLst::SetView(const QString& view, const QString& title, std::initializer_list<Column> columns)
{
    TableName = view;
    ViewName = view;
    Title = title;
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"), 50)->setVisible(false);
    for (const Column& c : columns) {
        GridColumn* column = grMain->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width);
        // Long texts wrap; short ones (letters, numbers, dates) stay on one line.
        column->setMemo(c.width >= 160);
    }
    const bool goals = view.compare(QLatin1String("V_BAZA_PLAN41"), Qt::CaseInsensitive) == 0;
    if (goals) {
        for (const char* hidden : {"PRIORYTET", "LP"})
            grMain->addColumn(QString::fromLatin1(hidden), QString::fromLatin1(hidden), 40)->setVisible(false);
        // Parts A, B, C, each by the numbers the plan gives its goals.
        SortSpec = QStringLiteral("PRIORYTET, LP, ID");
    } else {
        SortSpec = QStringLiteral("LP, ID");
    }
}
