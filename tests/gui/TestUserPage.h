#pragma once
#include "uxfmBaseEdit.h"

#include <QLineEdit>

// An edit page over the user row whose name "?" fails validation, so that a
// test can leave entries on a page and have its save fail.
class TestUserPage : public TxfmBaseEdit {
    Q_OBJECT
public:
    TestUserPage(QWidget* owner, int id, MVar params) : TxfmBaseEdit(owner, id, std::move(params))
    {
        conIMIE = new QLineEdit(paMain);
        conIMIE->setObjectName(QStringLiteral("conIMIE"));
    }
    QLineEdit* conIMIE;

protected:
    void InitTable() override { TableName = QStringLiteral("UZYTKOWNICY"); }
    void DefineFields() override { BindField(QStringLiteral("IMIE"), nullptr, QString(), CT_TEXT); }
    void CheckValues() override
    {
        if (conIMIE->text() == QLatin1String("?"))
            AddMessage(QStringLiteral("IMIE"), QStringLiteral("Niepoprawne imię."), 0);
    }
};
