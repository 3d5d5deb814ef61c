/*
 * Shows a list in a dialog and keeps the id of the chosen row in SelectedId. The "Wybierz" button
 * and the list's RowChosen signal both lead to ConfirmChoice, while "Anuluj", Esc and the title
 * bar clear the id and close. The caller reads the id after the dialog ends.
 */
#include "uxfrListaWyboru.h"
#include "uHelper.h"
#include "uxfmBaseLst.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TxfrListaWyboru::TxfrListaWyboru(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("xfrListaWyboru"));
    resize(852, 472);
    Helper::SetAppCaption(this);

    paMain = new QWidget(this);
    paMain->setObjectName(QStringLiteral("paMain"));
    auto* main = new QVBoxLayout(paMain);
    main->setContentsMargins(0, 0, 0, 0);

    paButtons = new QWidget(this);
    paButtons->setObjectName(QStringLiteral("paButtons"));
    paButtons->setFixedHeight(49);
    auto* buttons = new QHBoxLayout(paButtons);
    buttons->setContentsMargins(8, 5, 5, 6);
    btOk = new QPushButton(QStringLiteral("Wybierz"), paButtons);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setFixedSize(101, 38);
    btOk->setAutoDefault(false);
    btAnuluj = new QPushButton(QStringLiteral("Anuluj"), paButtons);
    btAnuluj->setObjectName(QStringLiteral("btAnuluj"));
    btAnuluj->setFixedSize(102, 38);
    btAnuluj->setAutoDefault(false);
    buttons->addWidget(btOk);
    buttons->addStretch();
    buttons->addWidget(btAnuluj);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(paMain, 1);
    layout->addWidget(paButtons);

    connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(btAnuluj, &QPushButton::clicked, this, [this] { btAnulujClick(); });
}

void TxfrListaWyboru::SetList(TxfmBaseLst* list)
{
    // The list must not be null, and one picker takes one list: an earlier one would stay in the
    // layout, still connected.
    ListFrame = list;
    list->setParent(paMain);
    paMain->layout()->addWidget(list);
    list->show();
    connect(list, &TxfmBaseLst::RowChosen, this, [this] { ConfirmChoice(); });
}

void TxfrListaWyboru::ConfirmChoice()
{
    const int id = ListFrame ? ListFrame->GetCurrentId() : 0;
    // With no current row, as in an empty list, the id is not above 0 and the picker waits for
    // another choice.
    if (id > 0) {
        SelectedId = id;
        accept();
    } else {
        SelectedId = 0;
    }
}

void TxfrListaWyboru::CancelChoice()
{
    SelectedId = 0;
    // The base version is enough here, as SelectedId is already cleared.
    QDialog::reject();
}

void TxfrListaWyboru::reject()
{
    SelectedId = 0;
    QDialog::reject();
}
