#pragma once
#include "db/DbConnection.h"
#include "db/DbQuery.h"

// The data module: the program's database connections and the shared
// queries of the helpers.
class TAppDM {
public:
    // Connects to the working database; Connected() tells whether it did
    // (the message has then been shown already).
    TAppDM();
    ~TAppDM();
    TAppDM(const TAppDM&) = delete;
    TAppDM& operator=(const TAppDM&) = delete;

    bool Connected() const { return m_connected; }

    Db::Connection icMain; // the working database db/db.fdb
    Db::Query iqMain;      // the helpers' shared query
    Db::Query spMain;      // the helpers' stored-procedure calls
    Db::Connection icAkt;  // the update database, opened by the updater
    Db::Query iqAkt;

private:
    bool m_connected = false;
};

// The one data module of the running program.
extern TAppDM* AppDM;
