/*
 * Shows the goals of one goal set and lets the user change the set with a radio group placed among
 * the buttons. The group's index is the shared state: BuildConditions turns it into the query
 * condition, ShownForPrint hands it to the print, and a change of it reloads the list.
 */
#include "ufmPstCelPrzydzialLst.h"
#include "ufmCelPrzydzialEdc.h"

#include "EditTemplates.h"
#include "RadioGroup.h"

#include <QBoxLayout>
#include <QHBoxLayout>

TfmPstCelPrzydzialLst::TfmPstCelPrzydzialLst(QWidget* owner, MVar params)
    : TGoalSheetLst(owner, std::move(params))
{
    // Made before the first reload, whose condition it gives.
    rgVer = new RadioGroup(paButtons);
    rgVer->setObjectName(QStringLiteral("rgVer"));
    // A widget holds one layout at a time, so the group's own must go before the horizontal one
    // can be installed.
    delete rgVer->layout();
    auto* items = new QHBoxLayout(rgVer);
    items->setContentsMargins(6, 0, 6, 2);
    rgVer->setTitle(QStringLiteral(" Wersja "));
    rgVer->setItems({QStringLiteral("Podstawowa"), QStringLiteral("Rozszerzona")});
    // Set before the signal is connected, so the default choice starts no reload.
    rgVer->setItemIndex(0);
    paButtons->setFixedHeight(52);
    // Goes in before the row's last item: with 4 items the group gets index 3.
    if (auto* row = qobject_cast<QBoxLayout*>(paButtons->layout()))
        row->insertWidget(row->count() - 1, rgVer);
    connect(rgVer, &RadioGroup::itemIndexChanged, this, [this] { rgVerPropertiesChange(); });
}

PagePrint TfmPstCelPrzydzialLst::ShownForPrint() const
{
    PagePrint page = TGoalSheetLst::ShownForPrint();
    // An index of -1 (nothing chosen) counts as 0, as in BuildConditions, so list and print agree
    // on the set.
    page.GoalSets.insert(0, qMax(rgVer->itemIndex(), 0));
    return page;
}

void TfmPstCelPrzydzialLst::InitTable()
{
    AddLeadingColumns();
    Title = QStringLiteral("Przydział celów");
    grMain->addColumn(QStringLiteral("CEL"), QStringLiteral("Cel"), 260)->setMemo(true);
    grMain->addColumn(QStringLiteral("TERMIN_REALIZACJI"), QStringLiteral("Termin realizacji celu"), 150);
    grMain
        ->addColumn(QStringLiteral("WYKONAWCA"), QStringLiteral("Wykonawca\nKomórka / jednostka/ organizacyjna"), 240)
        ->setMemo(true);
    grMain->addColumn(QStringLiteral("OSOBA_ODPOWIEDZIALNA"), QStringLiteral("Osoba odpowiedzialna"), 180)
        ->setMemo(true);
    grMain->addColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"), 180)->setMemo(true);
}

void TfmPstCelPrzydzialLst::BuildConditions(MVar& conditions, MVar&)
{
    // The second button gives " VER = 1".
    conditions[QStringLiteral("WARUNEK")] = QStringLiteral(" VER = ") + QString::number(qMax(rgVer->itemIndex(), 0));
}

void TfmPstCelPrzydzialLst::rgVerPropertiesChange()
{
    // Without a query text there is nothing to reload yet; the first load reads the index itself.
    if (!qMain.sql().isEmpty())
        guarded([this] { Reload(0); });
}

int TfmPstCelPrzydzialLst::EditRecord(int id)
{
    return EditInWindow<TfmCelPrzydzialEdc>(id, {{QStringLiteral("ID_PST"), GetMasterId()}}, this);
}
