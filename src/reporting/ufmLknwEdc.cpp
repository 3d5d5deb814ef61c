#include "ufmLknwEdc.h"
#include "ufmLkpwLst.h"

#include "DeletedWith.h"
#include "ListTemplates.h"
#include "NullableDateEdit.h"

#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TfmLknwEdc::TfmLknwEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    AutoInsert = true;

    // Header and answers share the page; the answers take the height.
    paTop = MakeHeaderPanel();
    auto* top = new QFormLayout(paTop);
    top->setContentsMargins(0, 0, 0, 0);
    conNUMER = new QLineEdit(paTop);
    conNUMER->setMaximumWidth(80);
    AddFormRow(top, conNUMER, QStringLiteral("NUMER"), QStringLiteral("Lista kontrolna nr"));
    conDATA = new NullableDateEdit(paTop);
    conDATA->setMaximumWidth(140);
    AddFormRow(top, conDATA, QStringLiteral("DATA"), QStringLiteral("Data sporządzenia"));
    resize(980, 620);
}

void TfmLknwEdc::InitTable()
{
    TableName = QStringLiteral("LK_WYNIKI");
    SetTitle(QStringLiteral("Lista kontrolna"));
}

void TfmLknwEdc::DefineFields()
{
    // No editors: they carry the "VAL#" keys into the new row and the
    // loaded keys through a save.
    BindField(QStringLiteral("FK_LKN_LKWN"), nullptr, QVariant(), CT_TEXT);
    BindField(QStringLiteral("FK_WOP_LKWN"), nullptr, QVariant(), CT_TEXT);
    BindField(QStringLiteral("FK_WRP_LKWN"), nullptr, QVariant(), CT_TEXT);
    BindField(QStringLiteral("NUMER"), conNUMER, QStringLiteral("1"), CT_TEXT);
    BindField(QStringLiteral("DATA"), conDATA, QDate::currentDate(), CT_DATE);
}

void TfmLknwEdc::AfterLoad()
{
    const MVar params{{QStringLiteral("MASTER_FK#"), QStringLiteral("FK_LKWN_LKPW")},
                      {QStringLiteral("TITLE#"), QStringLiteral("Pozycje listy kontrolnej")}};
    AnswerList = CreateListFrame<TfmLkpwLst>(params, paBottom, this);
    AddPrintedList(AnswerList);
    PlaceDetailList(AnswerList);
}

QString TfmLknwEdc::DiscardQuestion()
{
    // The answer rows are made with the list; only an answer or a remark
    // given by the user counts as written.
    if (TxfmBaseEdit::DiscardQuestion().isEmpty())
        return {};
    MVar row;
    Helper::SelRec(row, QStringLiteral("SELECT COUNT(*) AS N FROM LKP_WYNIKI WHERE FK_LKWN_LKPW = ") +
                            QString::number(GetRecordId()) + QStringLiteral(" AND ") +
                            DeletedWith::ChecklistAnswerGiven);
    if (Var::ToInt(Helper::MapGet(row, QStringLiteral("N"))) == 0)
        return {};
    return QStringLiteral("Lista kontrolna ma zapisane odpowiedzi. Czy usunąć ją razem z odpowiedziami?");
}
