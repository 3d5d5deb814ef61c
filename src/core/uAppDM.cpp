/*
 * Opens the working database through Helper, lends it the main connection and queries, and takes
 * them back before closing.
 */
#include "uAppDM.h"
#include "ProductInfo.h"
#include "uHelper.h"

TAppDM* AppDM = nullptr;

TAppDM::TAppDM()
    : icMain(QStringLiteral("icMain")), iqMain(icMain), spMain(icMain), icAkt(QStringLiteral("icAkt")), iqAkt(icAkt)
{
    // Must come first: ConnectDatabase reaches the connection and queries through AppDM.
    AppDM = this;
    icAkt.setUser(Product::DbUser);
    icAkt.setPassword(Product::DbPassword);
    m_connected = Helper::ConnectDatabase();
}

TAppDM::~TAppDM()
{
    // Unbound before closing, so a later helper call finds no query rather than a closed one.
    Helper::Bind(nullptr, nullptr, nullptr);
    iqMain.close();
    iqAkt.close();
    icAkt.close();
    icMain.close();
    if (AppDM == this)
        AppDM = nullptr;
}
