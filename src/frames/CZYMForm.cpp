/*
 * Places labelled controls at fixed pixel positions on paMain, and builds on that a small chooser
 * for an organisational cell. The controls' object names are made from the column names, which is
 * how the binding finds them. The chooser hands its result over through the global
 * SelectedOrgCellId: its constructor sets 0, a choice stores the ID and closes the window, and
 * SelectKomorkaOrg reads the value once the modal window has ended.
 */
#include "CZYMForm.h"
#include "NullableDateEdit.h"
#include "TextUtils.h"
#include "uxfrBaseEdit.h"

#include "db/DbQuery.h"
#include "ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

int SelectedOrgCellId = -1;

CZYMForm::CZYMForm(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    paBottom->hide();
}

QLabel* CZYMForm::AddLabelFor(int left, int top, int labelWidth, int height, const QString& column,
                              const QString& caption)
{
    auto* label = new QLabel(caption, paMain);
    label->setObjectName(QStringLiteral("lb") + column);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The layout was drawn for a small dialog font: a caption that would
    // not fit beside its control is set a little smaller instead of being cut.
    QFont font = label->font();
    const double smallest = 7.0;
    // Goes down in half points: from 9 it measures 9, 8.5, 8 and 7.5, and then settles for 7
    // without measuring. A font sized in pixels reports a point size of -1 and is left as it is.
    while (font.pointSizeF() > 0 && font.pointSizeF() - 0.5 >= smallest) {
        // The rectangle is made far too tall on purpose, so that only the width limits the text
        // and the result is the full wrapped height.
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, labelWidth, 10000),
                                                             Qt::TextWordWrap, caption);
        if (needed.height() <= height)
            break;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    label->setFont(font);
    label->setGeometry(left, top, labelWidth, height);
    // A child added to a parent that is already visible stays hidden until it is shown.
    label->show();
    return label;
}

void CZYMForm::PlaceControl(QWidget* control, int left, int top, int width, int labelWidth, const QString& column,
                            const QString& caption)
{
    control->setObjectName(QStringLiteral("con") + column);
    // The control's natural height is also the room its caption gets, so it must be known before
    // the label is made. With left 8 and a label width of 120 the control starts at 132.
    const int height = control->sizeHint().height();
    AddLabelFor(left, top, labelWidth, height, column, caption);
    control->setGeometry(left + labelWidth + 4, top, width, height);
    control->show();
}

QLineEdit* CZYMForm::AddTextEdit(int left, int top, int width, int labelWidth, const QString& column,
                                 const QString& caption)
{
    auto* edit = new QLineEdit(paMain);
    PlaceControl(edit, left, top, width, labelWidth, column, caption);
    return edit;
}

QPlainTextEdit* CZYMForm::AddMemo(int left, int top, int width, int height, int labelWidth, const QString& column,
                                  const QString& caption)
{
    // The memo's height is given by the caller, so PlaceControl, which uses the size hint, does
    // not fit here.
    AddLabelFor(left, top, labelWidth, height, column, caption);
    auto* memo = new QPlainTextEdit(paMain);
    memo->setObjectName(QStringLiteral("con") + column);
    memo->setGeometry(left + labelWidth + 4, top, width, height);
    memo->show();
    return memo;
}

NullableDateEdit* CZYMForm::AddDateEdit(int left, int top, int labelWidth, const QString& column,
                                        const QString& caption)
{
    auto* edit = new NullableDateEdit(paMain);
    PlaceControl(edit, left, top, DateEditWidth, labelWidth, column, caption);
    return edit;
}

QComboBox* CZYMForm::AddComboBox(int left, int top, int width, int labelWidth, const QString& column,
                                 const QString& caption)
{
    auto* combo = new QComboBox(paMain);
    combo->setEditable(false); // a choice from the list only
    PlaceControl(combo, left, top, width, labelWidth, column, caption);
    return combo;
}

QCheckBox* CZYMForm::AddCheckBox(int left, int top, int width, int labelWidth, const QString& column,
                                 const QString& caption)
{
    // The box shows the caption itself and gets no separate label; labelWidth only shifts it into
    // line with the other controls.
    auto* box = new QCheckBox(caption, paMain);
    box->setObjectName(QStringLiteral("con") + column);
    box->setGeometry(left + labelWidth + 4, top, width, box->sizeHint().height());
    box->show();
    return box;
}

QLabel* CZYMForm::AddLabel(int left, int top, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, paMain);
    label->setObjectName(QStringLiteral("lb") + name);
    label->move(left, top);
    label->adjustSize();
    label->show();
    return label;
}

CZYMFormKomorkaOrgSel::CZYMFormKomorkaOrgSel(QWidget* owner, int proceedingId, MVar params)
    : CZYMForm(owner, proceedingId, std::move(params))
{
    // Clears an earlier choice, so that cancelling gives 0 and not the cell chosen last time.
    SelectedOrgCellId = 0;
    paTitle->setText(QStringLiteral("Wybór komórki organizacyjnej"));
    resize(600, 130);
    OrgCellCombo = AddComboBox(8, 38, 340, 160, QStringLiteral("KOM1"), QStringLiteral("Komórka organizacyjna"));

    // An employee without a cell adds a NULL to the inner list, which matches no row and does no
    // harm to the other matches.
    const auto q = Helper::NewQuery(
        QStringLiteral("SELECT * FROM KOMORKA_ORGANIZACYJNA  WHERE ID IN ( SELECT KOR.ID FROM PRACOWNICY PRC3 "
                       "LEFT JOIN KOMORKA_ORGANIZACYJNA KOR ON KOR.ID = PRC3.FK_PRC_KOR WHERE PRC3.FK_PST_PRC = ") +
        QString::number(proceedingId) + QStringLiteral(")"));
    for (q->first(); !q->eof(); q->next())
        OrgCellCombo->addItem(Var::ToText(q->value(QStringLiteral("KOD"))), Var::ToInt(q->value(QStringLiteral("ID"))));
    // Nothing is chosen until the user chooses.
    OrgCellCombo->setCurrentIndex(-1);
    // The activated signal comes only from the user's own choice, so filling the list or setting
    // the index does not close the window.
    connect(OrgCellCombo, &QComboBox::activated, this, [this] { OnOrgUnitChosen(); });
}

void CZYMFormKomorkaOrgSel::OnOrgUnitChosen()
{
    // The window is looked up at the moment of choice, because the page is put into it only after
    // construction.
    auto* form = qobject_cast<QDialog*>(FindOwnerForm(parentWidget()));
    if (!form)
        return;
    const int i = OrgCellCombo->currentIndex();
    if (i < 0 || i >= OrgCellCombo->count())
        return;
    // The ID must be stored before done, which ends the modal window that SelectKomorkaOrg is
    // waiting for.
    SelectedOrgCellId = OrgCellCombo->itemData(i).toInt();
    form->done(QDialog::Accepted);
}

int SelectKomorkaOrg(int proceedingId, MVar params, QWidget* owner)
{
    auto* chooser = new CZYMFormKomorkaOrgSel(owner, proceedingId, std::move(params));
    TxfrBaseEdit window(owner);
    window.SetEditFrame(chooser);
    // Choosing from the list already confirms, so no separate OK is needed.
    window.btOk->hide();
    ui().exec(window);
    return SelectedOrgCellId;
}
