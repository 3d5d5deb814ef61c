#include "RaportPrnPages.h"
#include "RaportPrnControl.h"
#include "RaportPrnGoals.h"
#include "RaportPrnStatement.h"

#include "PageDispatcher.h"
#include "ufrRaportPrn.h"

namespace {

using namespace RaportPrn;
using Page = std::optional<Report::Section>;

// The proceeding's administration and version as its page reads them; a
// message instead when the row is missing or, where the page needs it,
// the administration is undefined.
std::optional<PageDispatcher::ProceedingFacts> proceedingVariant(int p, bool administrationRequired, QString* message)
{
    PageDispatcher::ProceedingFacts facts;
    if (!PageDispatcher::ReadProceeding(p, facts)) {
        if (message)
            *message = QStringLiteral("Nie można wczytać postępowania!");
        return std::nullopt;
    }
    if (administrationRequired && facts.Administration != 0 && facts.Administration != 1) {
        if (message)
            *message = QStringLiteral("Nie określono administracji dla postępowania");
        return std::nullopt;
    }
    return facts;
}

// Kinds 5 and 50 print the variant the page on screen shows.
Page planPage(const RaportPrnRequest& r)
{
    const auto facts = proceedingVariant(r.proceedingId, true, r.message);
    if (!facts)
        return std::nullopt;
    const bool simplified = facts->Administration == 1 && facts->Version != 0;
    if (r.node.NodeKind == 50)
        return planReportPage(r.proceedingId, simplified, r.page);
    // The goal set each list of the plan shows; all of them in the batch.
    return simplified ? simplifiedPlanPage(r.proceedingId, r.page) : fullPlanPage(r.proceedingId, r.page);
}

// The statement's node names its proceeding.
Page statement(const RaportPrnRequest& r)
{
    const auto facts = proceedingVariant(r.node.RecordId, false, r.message);
    if (!facts)
        return std::nullopt;
    return statementPage(r.node.RecordId, facts->Administration != 0 && facts->Version != 0);
}

} // namespace

void RegisterCombinedReportPages()
{
    TfrRaportPrn::RegisterPage(5, planPage);
    TfrRaportPrn::RegisterPage(50, planPage);
    TfrRaportPrn::RegisterPage(12, [](const RaportPrnRequest& r) { return Page(goalOwnersPage(r.proceedingId, r.page)); });
    TfrRaportPrn::RegisterPage(13, [](const RaportPrnRequest& r) { return Page(goalRisksPage(r.proceedingId, r.page)); });
    TfrRaportPrn::RegisterPage(48, [](const RaportPrnRequest& r) {
        return Page(periodicGoalReportPage(r.proceedingId, r.node.RecordId, r.page));
    });
    TfrRaportPrn::RegisterPage(49, [](const RaportPrnRequest& r) {
        return Page(annualGoalReportPage(r.proceedingId, r.page));
    });
    TfrRaportPrn::RegisterPage(54, [](const RaportPrnRequest& r) {
        return Page(periodicVerificationPage(r.proceedingId, r.node.RecordId, r.page));
    });
    const RaportPrnPage checklist = [](const RaportPrnRequest& r) { return Page(checklistPage(r.node.RecordId, r.page)); };
    TfrRaportPrn::RegisterPage(55, checklist);
    TfrRaportPrn::RegisterPage(57, checklist);
    TfrRaportPrn::RegisterPage(56, [](const RaportPrnRequest& r) { return Page(annualVerificationPage(r.proceedingId)); });
    TfrRaportPrn::RegisterPage(58, [](const RaportPrnRequest& r) { return Page(controlReportPage(r.proceedingId, r.page)); });
    TfrRaportPrn::RegisterPage(66, statement);
}
