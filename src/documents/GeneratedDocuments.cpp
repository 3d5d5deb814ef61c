// The list of generators: the one place that names them all. Each describes
// its class to the shell; the tree then opens the class's documents by name.
#include "AccountingControl.h"
#include "CorruptionRisk.h"
#include "CorruptionSurveys.h"
#include "DataProtection.h"
#include "DocumentShell.h"
#include "FinancialControl.h"
#include "Inventory.h"
#include "PageRegistry.h"
#include "SharedServices.h"
#include "TaskBudget.h"
#include "uHelper.h"

void RegisterGeneratedDocuments()
{
    // In the order the classes are listed.
    CorruptionRisk::Register();
    CorruptionSurveys::Register();
    DataProtection::Register();
    TaskBudget::Register();
    SharedServices::Register();
    FinancialControl::Register();
    AccountingControl::Register();
    Inventory::Register();

    for (const DocumentShell::DocumentClass& c : DocumentShell::Classes()) {
        if (!c.prepare)
            continue; // its documents come with a later version
        const QString name = c.name;
        PageRegistry::RegisterDocument(c.name, [name](int idPst, const MVar& params, QWidget* owner) {
            const QVariant id = Helper::MapGet(params, QStringLiteral("IdPst"));
            DocumentShell::OpenGeneratedDocument(name, owner, Helper::MapGet(params, QStringLiteral("TabNo")).toString(),
                                                 id.isValid() ? id.toInt() : idPst,
                                                 Helper::MapGet(params, QStringLiteral("FileSig")).toInt());
        });
    }
}
