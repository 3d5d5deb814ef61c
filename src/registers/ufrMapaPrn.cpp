#include "ufrMapaPrn.h"

#include "PreparedReport.h"
#include "ReportPreview.h"
#include "RiskMap.h"

TfrMapaPrn::TfrMapaPrn(QWidget* owner) : m_owner(owner) {}

void TfrMapaPrn::Print(int proceedingId, const QString& riskType)
{
    Report::PreparedReport pages;
    pages.addSection(RiskMap::Draw(RiskMap::Load(proceedingId, riskType), RiskMap::LoadSheet(proceedingId, riskType)));
    // Only ever previewed: the map is no part of the report over all pages.
    Report::Deliver(pages, nullptr, m_owner);
}
