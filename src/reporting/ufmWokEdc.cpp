/*
 * Edits one periodic verification: a header with its number and period above a list of its
 * positions. The constructor builds the header editors, which DefineFields binds to columns, and
 * AfterLoad adds the list and remembers the number as loaded. On a save, CheckValues tests the
 * number, BeforeSave puts it into Values as an integer, and AfterSave compares it with the
 * remembered one to decide whether the tree must be refreshed.
 */
#include "ufmWokEdc.h"
#include "ufmWokPozycjeLst.h"
#include "PeriodicVerification.h"

#include "ListTemplates.h"
#include "NullableDateEdit.h"
#include "TextUtils.h"
#include "db/DbError.h"
#include "ufrMain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

const QString TfmWokEdc::ListTitle = QStringLiteral("Funkcjonowanie kontroli zarządczej – weryfikacja okresowa");

TfmWokEdc::TfmWokEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    AutoInsert = true;
    // The header is one line; the positions take the height.
    paTop = MakeHeaderPanel();
    auto* top = new QHBoxLayout(paTop);
    top->setContentsMargins(4, 4, 4, 4);
    // Object names follow the column, so NUMER gives lbNUMER beside conNUMER.
    const auto label = [this](const QString& column, const QString& caption, QWidget* buddy) {
        auto* l = new QLabel(caption + QStringLiteral(":"), paTop);
        l->setObjectName(QStringLiteral("lb") + column);
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        l->setBuddy(buddy);
        return l;
    };
    conNUMER = new QLineEdit(paTop);
    conNUMER->setObjectName(QStringLiteral("conNUMER"));
    conNUMER->setMaximumWidth(60);
    lbNUMER = label(QStringLiteral("NUMER"), QStringLiteral("Weryfikacja okresowa nr"), conNUMER);
    conDATA_OD = new NullableDateEdit(paTop);
    conDATA_OD->setObjectName(QStringLiteral("conDATA_OD"));
    conDATA_OD->setMinimumWidth(120);
    lbDATA_OD = label(QStringLiteral("DATA_OD"), QStringLiteral("Za okres od"), conDATA_OD);
    conDATA_DO = new NullableDateEdit(paTop);
    conDATA_DO->setObjectName(QStringLiteral("conDATA_DO"));
    conDATA_DO->setMinimumWidth(120);
    lbDATA_DO = label(QStringLiteral("DATA_DO"), QStringLiteral("do"), conDATA_DO);
    top->addWidget(lbNUMER);
    top->addWidget(conNUMER);
    top->addSpacing(16);
    top->addWidget(lbDATA_OD);
    top->addWidget(conDATA_OD);
    top->addWidget(lbDATA_DO);
    top->addWidget(conDATA_DO);
    top->addStretch(1);
    resize(900, 560);
}

void TfmWokEdc::InitTable()
{
    TableName = QStringLiteral("WERYFIKACJA_OKRESOWA");
    SetTitle(QStringLiteral("Weryfikacja okresowa"));
}

void TfmWokEdc::DefineFields()
{
    BindField(QStringLiteral("NUMER"), conNUMER, QString(), CT_TEXT);
    BindField(QStringLiteral("DATA_OD"), conDATA_OD, QString(), CT_DATE);
    BindField(QStringLiteral("DATA_DO"), conDATA_DO, QString(), CT_DATE);
}

// The number names the verification in the tree, in the pivot of the data
// section and on the annual print: it must be one and not another's.
void TfmWokEdc::CheckValues()
{
    const int number = WholeNumber(conNUMER->text());
    if (number < 1) {
        AddMessage(QStringLiteral("NUMER"),
                   QStringLiteral("Pole „Weryfikacja okresowa nr” musi zawierać numer weryfikacji: liczbę całkowitą "
                                  "większą od zera."));
        // Stops here, so that NumberTaken is asked only about numbers from 1 up.
        return;
    }
    try {
        // An empty answer means the number is free; otherwise the answer is itself the message to
        // show.
        if (const QString taken = PeriodicVerification::NumberTaken(GetRecordId(), number); !taken.isEmpty())
            AddMessage(QStringLiteral("NUMER"), taken);
    } catch (const Db::Error& e) {
        // A failed query becomes a message at the same field instead of leaving CheckValues as an
        // exception.
        AddMessage(QStringLiteral("NUMER"), e.message());
    }
}

void TfmWokEdc::BeforeSave()
{
    // Read the same way as in CheckValues, so the number stored is the number tested.
    Values[QStringLiteral("NUMER")] = WholeNumber(conNUMER->text());
}

void TfmWokEdc::AfterLoad()
{
    // Trimmed here and in AfterSave, so that added spaces do not count as a new number.
    m_savedNumber = conNUMER->text().trimmed();
    PositionList = CreateListFrame<TfmWokPozycjeLst>(
        {{QStringLiteral("MASTER_FK#"), QStringLiteral("WOK_ID")}, {QStringLiteral("TITLE#"), ListTitle}}, paBottom,
        static_cast<TxfmBaseEdit*>(this));
    AddPrintedList(PositionList);
    PlaceDetailList(PositionList);
}

void TfmWokEdc::AfterSave()
{
    const QString number = conNUMER->text().trimmed();
    // "3" saved again as "3 " ends here; "3" changed to "4" goes on to the tree.
    if (GetSavedId() <= 0 || number == m_savedNumber)
        return;
    // Remembered before the refresh, so a further save with the same number does not ask for
    // another.
    m_savedNumber = number;
    // The tree names the verification by its number; rebuilt once this
    // save is over, the page on screen staying as it is.
    if (frMain)
        QTimer::singleShot(0, frMain, [] {
            // Tested again, as this runs later from the event loop.
            if (frMain)
                frMain->RefreshTreeKeepSelection();
        });
}
