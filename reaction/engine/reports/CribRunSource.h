#pragma once
// The crib-frame report's run taken from the library's state: the body's
// selectors, the frame's dimensions and the limit-state inputs for its own
// pages, the values its check chapters read, and its common pages written
// on page forms. basPrnNori::PrintCribFrameReport assembles them; each is
// usable alone (the tests check them one by one).

#include "reaction/engine/reports/CommonPagesSource.h"
#include "reaction/engine/reports/PrnNori.h"
#include "reaction/engine/reports/PrnNoriPlates.h"

#include <string>
#include <utility>

namespace tarvek::reaction {
struct HanryokuState;
}

namespace tarvek::reaction::bodyreports {

// Selectors of the body record; the stirrup names of the chosen rows; the
// automatic-calculation flags (the report data block's AutomaticPrint and
// the rebar text the automatic design handed in).
CribSelectors CribSelectorsOf(const HanryokuState& lib);
// The frame's dimensions from the rd fields (LoadReportData has run).
CribRun::FrameValues CribFrameValuesOf(const ResultReportData& data);
// The case's limit-state values and the check run's design forces; a value
// the case lacks stays as CribRun::LimitState leaves it.
CribRun::LimitState CribLimitStateOf(const HanryokuState& lib);
// The body record's part, the moments and shears of the report data block,
// the rebar records of the chosen rows and, for a limit-state frame, the
// joint values of the ticked result item.
CribCheckValues CribCheckValuesOf(const HanryokuState& lib);

// The common pages on page forms, at the running position.
class PageFormCommonPages final : public CribCommonPages {
public:
    PageFormCommonPages(PrnRtn& out, const ReportState& state, CommonPagesValues values)
        : out_(out), state_(state), values_(std::move(values))
    {
    }
    void WriteTitlePage(const std::string& title, const std::string& frameText) override;
    void WriteF100_2(long& position) override;
    void WriteF100_3(long& position) override;
    void WriteF100_4(long& position) override;

private:
    PrnRtn& out_;
    const ReportState& state_;
    CommonPagesValues values_;
};

// A crib run over the library's state with all it reads (the check values,
// the common pages on page forms): the crib-frame report runs it, and the
// GRASP report's section-check chapter goes through PrnNoriPages on it.
// LoadReportData must have run; the run keeps references to `out` and `lib`.
class StateCribRun {
public:
    StateCribRun(PrnRtn& out, HanryokuState& lib);
    StateCribRun(const StateCribRun&) = delete;
    StateCribRun& operator=(const StateCribRun&) = delete;
    CribRun& Run() noexcept { return run_; }

private:
    CribCheckValues checks_;
    PageFormCommonPages common_;
    CribRun run_;
};

} // namespace tarvek::reaction::bodyreports
