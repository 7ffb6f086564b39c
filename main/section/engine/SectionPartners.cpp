#include "main/section/engine/SectionPartners.h"

#include "main/data/DesignCase.h"

#include <cstddef>

namespace tarvek::section {

int CasePatternTables::PatternCount() const
{
    return case_->SearchTables.StoredResultCount;
}

int CasePatternTables::ResultRowCounter() const
{
    return case_->SearchTables.ResultCounter;
}

const anchor::TypKekka* CasePatternTables::Saved(int index) const
{
    const auto& saved = case_->SearchTables.PatternResultsSaved;
    if (index < 0 || static_cast<std::size_t>(index) >= saved.size())
        return nullptr;
    return &saved[static_cast<std::size_t>(index)];
}

void CasePatternTables::RestoreSearchOrder()
{
    layout::LayoutSearchTables& t = case_->SearchTables;
    if (t.ResultCounter <= 0)
        return;
    t.PatternResults = t.PatternResultsSaved;
    t.PatternDetails = t.PatternDetailsSaved;
}

void CasePatternTables::CountAllPatterns()
{
    layout::LayoutSearchTables& t = case_->SearchTables;
    t.ResultCounter = t.StoredResultCount;
}

void CasePatternTables::Clear()
{
    case_->SearchTables.ClearResultList();
}

bool LayoutSearchStandIn::ShowConditions()
{
    ShowNotAvailable(*sink_);
    return false;
}

void LayoutSearchStandIn::Run(SearchProgress& progress, SearchProgressView&)
{
    progress.StopRequested = 0;
}

} // namespace tarvek::section
