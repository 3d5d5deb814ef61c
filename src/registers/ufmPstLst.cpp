#include "ufmPstLst.h"
#include "ufrMain.h"

#include "DeletedWith.h"

#include "db/DbError.h"
#include "db/DbTransaction.h"

#include "ui/Ui.h"

#include <QPushButton>

TfmPstLst::TfmPstLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

void TfmPstLst::InitTable()
{
    // The list's own delete never uses the table name.
    TableName = QStringLiteral("V_POSTEPOWANIA");
    grMain->addColumn(QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Nazwa postępowania"), 220);
    grMain->addColumn(QStringLiteral("ROK"), QStringLiteral("Rok"), 50);
    grMain->addColumn(QStringLiteral("NAZWA_JEDNOSTKI"), QStringLiteral("Nazwa jednostki"), 200);
    grMain->addColumn(QStringLiteral("ADRES"), QStringLiteral("Adres"), 180);
    grMain->addColumn(QStringLiteral("TYP_JEDNOSTKI"), QStringLiteral("Typ jednostki"), 160);
    grMain->addColumn(QStringLiteral("ADMINISTRACJA"), QStringLiteral("Administracja"), 90);
    grMain->addColumn(QStringLiteral("WERSJA"), QStringLiteral("Wersja"), 80);
    grMain->addColumn(QStringLiteral("POZIOM"), QStringLiteral("Poziom"), 50);
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"))->setVisible(false);

    btAdd->hide();
    btEdit->hide();
}

int TfmPstLst::AddRecord()
{
    return 0;
}

int TfmPstLst::EditRecord(int)
{
    return 0;
}

int TfmPstLst::DeleteRecord(int id)
{
    // The main window would go on showing a proceeding that no longer
    // exists, and its pages would write rows for it.
    if (frMain && frMain->CurrentProceedingId == id) {
        AppHelper::ShowAlert(QStringLiteral("Nie można usunąć postępowania, które jest otwarte.\n"
                                            "Otwórz inne postępowanie i usuń to postępowanie ponownie."));
        return 0;
    }

    // The whole year's dossier goes with the proceeding: the question names
    // its main parts, as every list's delete names what goes with a row.
    if (!AskDelete(id, DeletedWith::RecordQuestion))
        return 0;

    const QVariant userId =
        Helper::FieldById(QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"), id, QStringLiteral("FK_UZT_PST"));

    Db::Connection* connection = Helper::Connection();
    if (!connection)
        return -1;
    try {
        // The proceeding and its user go together or not at all.
        Db::Transaction transaction(*connection);
        if (!Helper::DoQuery(QStringLiteral(" delete from postepowania where ID = ") + QString::number(id)))
            return -1;
        // A user row that another proceeding still names stays: deleting it
        // would take that proceeding with it.
        if (!Var::IsNull(userId) && Var::ToInt(userId) > 0) {
            const QString user = QString::number(Var::ToInt(userId));
            if (!Helper::DoQuery(QStringLiteral(" delete from uzytkownicy where ID = ") + user +
                                 QStringLiteral(" and not exists (select 1 from postepowania where FK_UZT_PST = ") +
                                 user + QStringLiteral(")")))
                return -1;
        }
        transaction.commit();
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return -1;
    }
    return id;
}
