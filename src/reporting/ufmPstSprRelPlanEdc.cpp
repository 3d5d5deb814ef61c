/*
 * Shows the full report on a proceeding's plan: a heading with unit, year and departments, and
 * three tabs for parts A, B and C. The constructor builds the tabs empty. AfterLoad fills the
 * heading, keeps the year and creates the list of the current tab; the other lists are created by
 * EnsurePartList when their tab is opened. Tabs count from 0 and parts from 1, so the code
 * converts between them by adding or subtracting 1.
 */
#include "ufmPstSprRelPlanEdc.h"
#include "UnitName.h"
#include "ufmPstSprRelPlanLst.h"

#include "ListTemplates.h"
#include "Uapphelper.h"
#include "db/DbError.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Makes a centred label owned by the parent; bold also enlarges the font by 15%, so 10 pt becomes
// 11.5 pt.
QLabel* headingLabel(const QString& text, QWidget* parent, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.15);
        label->setFont(f);
    }
    return label;
}

} // namespace

TfmPstSprRelPlanEdc::TfmPstSprRelPlanEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    // The heading takes what it needs; the goals take the rest.
    paMain->setMinimumHeight(0);
    auto* head = new QVBoxLayout(paMain);
    head->setContentsMargins(8, 6, 8, 6);
    head->addWidget(headingLabel(QStringLiteral("Sprawozdanie z wykonania planu działalności"), paMain, true));

    conNAZWA_JEDNOSTKI = new QLineEdit(paMain);
    conNAZWA_JEDNOSTKI->setObjectName(QStringLiteral("conNAZWA_JEDNOSTKI"));
    conNAZWA_JEDNOSTKI->setAlignment(Qt::AlignCenter);
    conNAZWA_JEDNOSTKI->setEnabled(false);
    head->addWidget(conNAZWA_JEDNOSTKI);

    auto* yearRow = new QHBoxLayout;
    yearRow->addStretch(1);
    auto* lbRok = new QLabel(QStringLiteral("na rok"), paMain);
    lbRok->setObjectName(QStringLiteral("lbROK"));
    conROK = new QLineEdit(paMain);
    conROK->setObjectName(QStringLiteral("conROK"));
    conROK->setEnabled(false);
    conROK->setMaximumWidth(80);
    lbRok->setBuddy(conROK);
    yearRow->addWidget(lbRok);
    yearRow->addWidget(conROK);
    yearRow->addStretch(1);
    head->addLayout(yearRow);

    auto* deptRow = new QHBoxLayout;
    auto* lbDzial = new QLabel(QStringLiteral("dla działów administracji rządowej"), paMain);
    lbDzial->setObjectName(QStringLiteral("lbSPR_DZIAL"));
    // The one editor on this page left enabled; unit and year are shown but cannot be changed
    // here.
    conSPR_DZIAL = new QLineEdit(paMain);
    conSPR_DZIAL->setObjectName(QStringLiteral("conSPR_DZIAL"));
    lbDzial->setBuddy(conSPR_DZIAL);
    deptRow->addWidget(lbDzial);
    deptRow->addWidget(conSPR_DZIAL, 1);
    head->addLayout(deptRow);

    auto* bottom = new QVBoxLayout(paBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    pgMain = new QTabWidget(paBottom);
    pgMain->setObjectName(QStringLiteral("pgMain"));
    // Names, captions, tsCzesc and PartList share one index: 0 stands for part A, 1 for B and 2
    // for C.
    const char* const names[3] = {"tsCzescA", "tsCzescB", "tsCzescC"};
    const QString captions[3] = {QStringLiteral("CZĘŚĆ A"), QStringLiteral("CZĘŚĆ B"), QStringLiteral("CZĘŚĆ C")};
    for (int i = 0; i < 3; ++i) {
        tsCzesc[i] = new QWidget(pgMain);
        tsCzesc[i]->setObjectName(QString::fromLatin1(names[i]));
        // Each tab needs its layout from the start, because EnsurePartList adds the list through
        // tab->layout().
        auto* l = new QVBoxLayout(tsCzesc[i]);
        l->setContentsMargins(0, 0, 0, 0);
        pgMain->addTab(tsCzesc[i], captions[i]);
    }
    pgMain->setCurrentIndex(0);
    bottom->addWidget(pgMain);
    paBottom->show();
    resize(900, 600);
}

// Part 1 with the year "2024" gives "CZĘŚĆ A: Realizacja najważniejszych celów w roku 2024". A
// part outside 1 to 3 gives a null string.
QString TfmPstSprRelPlanEdc::PartTitle(int part, const QString& year)
{
    switch (part) {
    case 1: return QStringLiteral("CZĘŚĆ A: Realizacja najważniejszych celów w roku ") + year;
    case 2:
        return QStringLiteral("CZĘŚĆ B: Realizacja celów priorytetowych wynikających z budżetu państwa w układzie "
                              "zadaniowym w roku ") +
               year;
    case 3: return QStringLiteral("CZĘŚĆ C: Realizacja innych celów w roku  ") + year;
    default: return {};
    }
}

void TfmPstSprRelPlanEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(QStringLiteral("Sprawozdanie z realizacji planu działalności"));
}

void TfmPstSprRelPlanEdc::DefineFields()
{
    // The year must be bound, since AfterLoad takes it from the editor's text.
    BindField(QStringLiteral("ROK"), conROK, QString::number(QDate::currentDate().year()), CT_TEXT);
    BindField(QStringLiteral("SPR_DZIAL"), conSPR_DZIAL, QString(), CT_TEXT);
}

void TfmPstSprRelPlanEdc::AfterLoad()
{
    // The unit as every page and print names it; shown, never stored from here.
    conNAZWA_JEDNOSTKI->setText(UnitName::Of(GetRecordId()));
    // Kept because the lists of the other tabs are titled later, when they are first opened.
    m_year = conROK->text();
    // The current tab sends no change signal of its own, so its list is created directly. An error
    // here goes to the caller of AfterLoad, not to the handler below.
    EnsurePartList(pgMain->currentIndex() + 1);
    // Connected after the first list exists. Database errors are caught inside the slot because an
    // exception must not pass through Qt's signal handling; the user gets a warning instead.
    connect(pgMain, &QTabWidget::currentChanged, this, [this](int index) {
        try {
            EnsurePartList(index + 1);
        } catch (const Db::Error& e) {
            AppHelper::ShowWarning(e.message());
        }
    });
}

// Returns the list of a part and creates it on the first call; a part outside 1 to 3 gives null.
// The index is -1 when a tab widget has no current tab, which arrives here as part 0.
TfmPstSprRelPlanLst* TfmPstSprRelPlanEdc::EnsurePartList(int part)
{
    if (part < 1 || part > 3)
        return nullptr;
    // A second visit to a tab ends here, so a part's list is created and registered for printing
    // once.
    if (TfmPstSprRelPlanLst* list = PartList[part - 1])
        return list;
    QWidget* tab = tsCzesc[part - 1];
    // For part 2 the condition PRIORYTET = :PRIORYTET is run with 2, which limits the list to the
    // goals of part B. The same number is read back by the list's ShownForPrint.
    auto* list = CreateListFrame<TfmPstSprRelPlanLst>({{QStringLiteral("MASTER_FK#"), QStringLiteral("FK_PST_CEL")},
                                                       {QStringLiteral("DBCOND#1"), QStringLiteral("PRIORYTET = :PRIORYTET")},
                                                       {QStringLiteral("DBPAR#PRIORYTET"), part},
                                                       {QStringLiteral("TITLE#"), PartTitle(part, m_year)}},
                                                      tab, static_cast<TxfmBaseEdit*>(this));
    tab->layout()->addWidget(list);
    // Stored after creation succeeds: if the query throws, the slot stays null and the next switch
    // to this tab tries again.
    PartList[part - 1] = list;
    AddPrintedList(list);
    return list;
}
