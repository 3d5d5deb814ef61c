/*
 * Serves two pages from one form, told apart by the ZBIORCZA parameter: a summary with shares of
 * answers, and a single manager's survey with an answer grid. The constructor builds the controls
 * for the summary, and AfterLoad hides or renames those that do not fit a manager's survey. It
 * then loads the header, counts the filled surveys, makes the matching grid and puts the
 * signatures under it. Changes of version reach the grid through Shares, which stays null on a
 * manager's survey.
 */
#include "ufmAzkEdc.h"
#include "ufmAnk2Lst.h"
#include "ufmAnkLst.h"

#include "NullableDateEdit.h"
#include "RadioGroup.h"
#include "UnitName.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfmAzkEdc::TfmAzkEdc(QWidget* owner, int recordId, MVar params) : TxfmSurveyEdc(owner, recordId, std::move(params))
{
    lbNaglowek = AddLabel(
        QStringLiteral("Zbiorcze zestawienie ankiet samooceny kontroli zarządczej w jednostkach organizacyjnych"), 0,
        0);
    lbNaglowek->setObjectName(QStringLiteral("lbNaglowek"));
    conNAZWA = AddLineEdit(QStringLiteral("conNAZWA"), UnitName::Room, 0, 1, 2);
    lbNaglowek->setBuddy(conNAZWA);
    lbRodzaj = AddHint(QStringLiteral("(nazwa jst)"), 1, 1, 2);
    lbRodzaj->setObjectName(QStringLiteral("lbRodzaj"));
    lbIlosc = AddLabel(QStringLiteral("Łączna liczba wypełnionych ankiet"), 2, 0);
    lbIlosc->setObjectName(QStringLiteral("lbIlosc"));
    conILOSC_WYPELNIONYCH = AddLineEdit(QStringLiteral("conILOSC_WYPELNIONYCH"), 9, 2, 1);
    // The number is counted by the page, not typed.
    conILOSC_WYPELNIONYCH->setReadOnly(true);
    conILOSC_WYPELNIONYCH->setMaximumWidth(90);
    rgVer = AddVersionSelector(2, 2, 2);
    lbData = AddLabel(QStringLiteral("Sporządzono w dniu "), 4, 0);
    lbData->setObjectName(QStringLiteral("lbData"));
    AddDateEdit(4, 1, Qt::AlignLeft);
    grTop->setColumnStretch(1, 1);

    // Signatures under the answers.
    paPodpisy = new QWidget(paBottom);
    paPodpisy->setObjectName(QStringLiteral("paPodpisy"));
    auto* signatures = new QGridLayout(paPodpisy);
    signatures->setContentsMargins(0, 4, 0, 0);
    auto* prepared = new QLabel(QStringLiteral("Sporządził"), paPodpisy);
    signatures->addWidget(prepared, 0, 0);
    conSPOZADZIL = new QLineEdit(paPodpisy);
    prepared->setBuddy(conSPOZADZIL);
    conSPOZADZIL->setObjectName(QStringLiteral("conSPOZADZIL"));
    conSPOZADZIL->setMaxLength(100);
    signatures->addWidget(conSPOZADZIL, 0, 1);
    auto* approved = new QLabel(QStringLiteral("Zatwierdził"), paPodpisy);
    signatures->addWidget(approved, 0, 2);
    conZATWIERDZIL = new QLineEdit(paPodpisy);
    approved->setBuddy(conZATWIERDZIL);
    conZATWIERDZIL->setObjectName(QStringLiteral("conZATWIERDZIL"));
    conZATWIERDZIL->setMaxLength(100);
    signatures->addWidget(conZATWIERDZIL, 0, 3);
    auto* secretary = new QLabel(QStringLiteral("(podpis Sekretarza jst)"), paPodpisy);
    QFont small = secretary->font();
    small.setBold(true);
    small.setPointSizeF(small.pointSizeF() * 0.85);
    secretary->setFont(small);
    secretary->setAlignment(Qt::AlignHCenter);
    signatures->addWidget(secretary, 1, 3);
    signatures->setColumnStretch(1, 1);
    signatures->setColumnStretch(3, 1);

    connect(rgVer, &RadioGroup::itemIndexChanged, this, [this] { rgVerClick(); });
}

// Compared as text; a missing parameter or any value other than "1" means a manager's survey.
bool TfmAzkEdc::IsSummary() const { return Var::ToText(GetParam(QStringLiteral("ZBIORCZA"))) == QLatin1String("1"); }

void TfmAzkEdc::InitTable()
{
    TableName = QStringLiteral("ANKIETY");
    SetTitle(IsSummary() ? QStringLiteral("Kierownicy komórek organizacyjnych (zestawienie zbiorcze)")
                         : QStringLiteral("Kierownik jednostki organizacyjnej"));
}

void TfmAzkEdc::DefineFields()
{
    BindField(QStringLiteral("DATA_WYPELNIENIA"), conDATA_WYPELNIENIA, QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("ILOSC_WYPELNIONYCH"), conILOSC_WYPELNIONYCH, QString(), CT_TEXT);
    BindField(QStringLiteral("NAZWA"), conNAZWA, QString(), CT_TEXT);
    BindField(QStringLiteral("SPOZADZIL"), conSPOZADZIL, QString(), CT_TEXT);
    BindField(QStringLiteral("ZATWIERDZIL"), conZATWIERDZIL, QString(), CT_TEXT);
}

void TfmAzkEdc::AfterLoad()
{
    const bool summary = IsSummary();
    // The controls are built with the summary's captions, so a manager's survey has to replace
    // them. The hidden version selector also serves as a sign to rgVerClick.
    if (!summary) {
        rgVer->hide();
        lbIlosc->hide();
        conILOSC_WYPELNIONYCH->hide();
        lbData->setText(QStringLiteral("Przeprowadzonej w dniu: "));
        lbRodzaj->setText(QStringLiteral("(nazwa jednostki organizacyjnej jst)"));
        lbNaglowek->setText(QStringLiteral("Ankieta samooceny kontroli zarządczej w: "));
    }
    // A manager's survey keeps the name of the unit as typed.
    if (LoadSurveyHeader(nullptr, summary ? lbRodzaj : nullptr, summary)) {
        // Comes before the grid is made, as the grid takes its first version from the selector.
        ShowFilledSurveys(rgVer, conILOSC_WYPELNIONYCH, 2);
        // With no version chosen the index is -1, and qMax turns it into version 0.
        if (summary)
            Shares = CreateAnswers<TfmAnk2Lst>({{QStringLiteral("WERSJA"), qMax(0, rgVer->itemIndex())}});
        else
            CreateAnswers<TfmAnkLst>();
        // Brings the shares in line with the selector; on a manager's survey it does nothing.
        rgVerClick();
    }
    // Stands outside the condition, so the signatures appear even when the header fails to load.
    // The cast relies on paBottom having a vertical layout.
    static_cast<QVBoxLayout*>(paBottom->layout())->addWidget(paPodpisy);
}

void TfmAzkEdc::rgVerClick()
{
    // Shares is null until AfterLoad has made the grid, and the selector may change before that.
    // isHidden() reports an explicit hide(); isVisible() would also be false while the window
    // itself is not yet shown, and the version would then be skipped.
    if (Shares && !rgVer->isHidden())
        Shares->SetVersion(qMax(0, rgVer->itemIndex()));
}
