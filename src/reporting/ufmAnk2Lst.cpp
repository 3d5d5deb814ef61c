/*
 * Shows a summary survey's questions with the percentage of each answer, limited to one version.
 * The version comes from the WERSJA parameter or SetVersion, and BuildConditions puts it into the
 * query.
 */
#include "ufmAnk2Lst.h"

// Without a WERSJA parameter the list keeps version 0.
TfmAnk2Lst::TfmAnk2Lst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    // Opened on the version its page shows, the shares are read once.
    if (const QVariant version = GetParam(QStringLiteral("WERSJA")); !Var::IsNull(version))
        m_version = Var::ToInt(version);
}

PagePrint TfmAnk2Lst::ShownForPrint() const
{
    PagePrint page = TxfmBaseLst::ShownForPrint();
    page.SurveyVersion = m_version;
    return page;
}

void TfmAnk2Lst::InitTable()
{
    TableName = QStringLiteral("ANKIETY_WYNIKI");
    // The rows are read from the view, which supplies the share columns, while TableName names the
    // table behind them.
    ViewName = QStringLiteral("V_ANK_WYN");
    EditOnly = true;
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"))->setVisible(false);
    const int question = grMain->addBand(QString());
    grMain->addBandedColumn(question, QStringLiteral("NUMER"), QStringLiteral("Numer"), 70)->setSortIndex(0);
    grMain->addBandedColumn(question, QStringLiteral("PYTANIE"), QStringLiteral("Pytanie"), 480)->setMemo(true);
    const int shares = grMain->addBand(QStringLiteral("Razem udział % odpowiedzi"));
    grMain->addBandedColumn(shares, QStringLiteral("UDZIAL_TAK"), QStringLiteral("Tak"), 70);
    grMain->addBandedColumn(shares, QStringLiteral("UDZIAL_NIE"), QStringLiteral("Nie"), 70);
    grMain->addBandedColumn(shares, QStringLiteral("UDZIAL_NIE_WIEM"), QStringLiteral("Trudno powiedzieć"), 120);
}

void TfmAnk2Lst::AfterInit() { paButtons->hide(); }

void TfmAnk2Lst::BuildConditions(MVar& conditions, MVar& queryParams)
{
    // The condition and its parameter are set or removed together, because the condition's text
    // refers to :VER. Version 1 gives "VER = :VER" with VER 1.
    if (m_version < 0) {
        conditions.erase(QStringLiteral("WERSJA"));
        queryParams.erase(QStringLiteral("VER"));
        return;
    }
    conditions[QStringLiteral("WERSJA")] = QStringLiteral("VER = :VER");
    queryParams[QStringLiteral("VER")] = m_version;
}

void TfmAnk2Lst::SetVersion(int version)
{
    // Choosing the version already shown costs no new query.
    if (version == m_version)
        return;
    // Set before the reload, since BuildConditions takes the version from here.
    m_version = version;
    guarded([this] { Reload(0); });
}
