#include "ufmPstLst.h"
#include "ufrMain.h"

#include "DeletedWith.h"
#include "RecordDocuments.h"

#include "db/DbError.h"
#include "db/DbQuery.h"
#include "db/DbTransaction.h"

#include "ui/Ui.h"
#include "ui/WaitCursor.h"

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
    // its main parts, as every list's delete names what goes with a row,
    // and its documents, which nothing would reach once it is gone.
    QStringList documents;
    try {
        const WaitCursor busy;
        documents = RecordDocuments::OfProceeding(id);
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return 0;
    }
    if (!AskDelete(id, DeletedWith::RecordQuestion, {RecordDocuments::QuestionNote(documents)}))
        return 0;

    const QVariant userId =
        Helper::FieldById(QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"), id, QStringLiteral("FK_UZT_PST"));

    QString name = RecordName(id);
    Db::Connection* connection = Helper::Connection();
    if (!connection)
        return -1;
    try {
        // Named as the question named it.
        if (name.trimmed().isEmpty())
            name = DeletedWith::NameOf(QStringLiteral("POSTEPOWANIA"), id);
        // The proceeding and its user go together or not at all.
        Db::Transaction transaction(*connection);
        Db::Query proceeding(*connection);
        proceeding.setSql(QStringLiteral("DELETE FROM POSTEPOWANIA WHERE ID = :ID"));
        proceeding.setParam(QStringLiteral("ID"), id);
        proceeding.execute();
        // A user row that another proceeding still names stays: deleting it
        // would take that proceeding with it.
        if (!Var::IsNull(userId) && Var::ToInt(userId) > 0) {
            Db::Query user(*connection);
            user.setSql(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID = :U AND NOT EXISTS "
                                       "(SELECT 1 FROM POSTEPOWANIA WHERE FK_UZT_PST = :U)"));
            user.setParam(QStringLiteral("U"), Var::ToInt(userId));
            user.execute();
        }
        transaction.commit();
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(DeletedWith::FailureText(name, e));
        return -1;
    }
    RecordDocuments::Remove(documents);
    return id;
}
