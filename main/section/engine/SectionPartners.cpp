#include "main/section/engine/SectionPartners.h"

#include "main/data/DesignCase.h"

#include <cstddef>

namespace tarvek::section {

void ShowSectionPartnerMissing(MessageSink& sink)
{
    Message m;
    m.text = std::string(kSectionWindowNotAvailable);
    m.icon = MessageIcon::Information;
    sink.show(m);
}

int CasePatternTables::PatternCount() const
{
    return case_->PatternCount;
}

int CasePatternTables::ResultRowCounter() const
{
    return case_->ResultRowCounter;
}

const anchor::TypKekka* CasePatternTables::Saved(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= case_->PatternResultsSaved.size())
        return nullptr;
    return &case_->PatternResultsSaved[static_cast<std::size_t>(index)];
}

void CasePatternTables::RestoreSearchOrder()
{
    if (case_->ResultRowCounter <= 0)
        return;
    case_->PatternResults = case_->PatternResultsSaved;
    case_->PatternDetails = case_->PatternDetailsSaved;
}

void CasePatternTables::CountAllPatterns()
{
    case_->ResultRowCounter = case_->PatternCount;
}

void CasePatternTables::Clear()
{
    case_->ResultRowCounter = 0;
    case_->PatternCount = 0;
    case_->PatternResultsSaved.assign(1, anchor::TypKekka{});
    case_->PatternDetailsSaved.assign(1, anchor::TypDetailItemInf{});
    case_->PatternResults.assign(1, anchor::TypKekka{});
    case_->PatternDetails.assign(1, anchor::TypDetailItemInf{});
}

bool LayoutSearchStandIn::ShowConditions()
{
    ShowSectionPartnerMissing(*sink_);
    return false;
}

void LayoutSearchStandIn::Run(SearchProgress& progress, SearchProgressView&)
{
    progress.StopRequested = 0;
}

} // namespace tarvek::section
