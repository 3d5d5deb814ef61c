/*
 * Asks the database, with one short query per lock, whether rows that depend on a setting of the
 * proceeding exist; the answer holds for the moment of the call.
 */
#include "ProceedingLocks.h"

#include "db/DbConnection.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "uHelper.h"

ProceedingLocks ProceedingLocks::Of(int proceeding)
{
    Db::Connection* connection = Helper::Connection();
    if (!connection)
        throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
    // Whether there is any is all that matters: one row is enough to fetch.
    const auto any = [&](const char* sql) {
        Db::Query q(*connection);
        q.setSql(QString::fromLatin1(sql));
        q.setParam(QStringLiteral("P"), proceeding);
        q.open();
        return q.recordCount() > 0;
    };
    // Both locks start false, so a proceeding without rows in either table comes back unlocked.
    ProceedingLocks locks;
    locks.type = any("SELECT FIRST 1 ID FROM RAPORTY_KONTROLI WHERE FK_RKN_PST = :P");
    locks.administration = any("SELECT FIRST 1 ID FROM CELE WHERE FK_PST_CEL = :P");
    return locks;
}
