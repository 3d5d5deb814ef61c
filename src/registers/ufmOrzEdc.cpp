/*
 * Lays out the edit window for a risk of a work position on top of the shared assessment fields,
 * with the goals shown only in the extended version.
 */
#include "ufmOrzEdc.h"

#include <QLabel>
#include <QPlainTextEdit>

TfmOrzEdc::TfmOrzEdc(QWidget* owner, int recordId, MVar params)
    : TRiskAssessmentEdc(owner, recordId, std::move(params))
{
    m_ver = Var::ToText(GetParam(QStringLiteral("VER"))).trimmed();
    m_title = QStringLiteral("\"ocena ryzyka na poziomie stanowiska pracy\" - dla poziomu stanowiska pracy");

    conOPIS = AddMemo(QStringLiteral("OPIS"), QStringLiteral("Opis ryzyka"), {btRztLst, btRzExtLst});
    conCELE = AddMemo(QStringLiteral("CELE"), QStringLiteral("Cele"));
    // AddMemo creates the label under this name, so the lookup has to follow the call that adds
    // CELE.
    lbCELE = findChild<QLabel*>(QStringLiteral("lbCELE"));
    // Hidden goals are still loaded and saved as they are.
    const bool extended = m_ver == QLatin1String("1");
    conCELE->setVisible(extended);
    lbCELE->setVisible(extended);
    AddPointsAndMeasures();
    conUWAGI = AddMemo(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    resize(860, extended ? 600 : 520);
}

void TfmOrzEdc::DefineFields()
{
    BindCommonFields();
    // Bound whatever VER says, because visibility alone differs between the two versions.
    BindField(QStringLiteral("CELE"), conCELE, QString(), CT_TEXT);
}
