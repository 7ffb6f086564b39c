// The crib-frame report's check chapters on its run: the performance-check
// sheets of a limit-state frame, and the rebar-stress, bearing-stress,
// anchor-plate and joint chapters over the values the run prepared. The
// report's frame decides whether the bearing and anchor-plate chapters
// apply; these only write them.

#include "reaction/engine/reports/PrnNori.h"
#include "reaction/engine/reports/PrnNoriPerformance.h"
#include "reaction/engine/reports/PrnNoriPlates.h"

#include <stdexcept>

namespace tarvek::reaction::bodyreports::prnNori {

namespace nori_chapters_detail {

const CribCheckValues& Checks(const CribRun& run)
{
    if (run.Checks == nullptr)
        throw std::logic_error("crib-frame report run without its check values");
    return *run.Checks;
}

} // namespace nori_chapters_detail

void WriteN15S(CribRun& run)
{
    if (run.Lib == nullptr)
        throw std::logic_error("crib-frame report run without its case");
    // The source is taken now: it prints the chapter number in force.
    bodyreports::WriteN15S(run.Out, PerformanceSheetSourceOf(*run.Lib, run.State));
}

void Write152(CribRun& run, std::int16_t slot, std::int16_t commonSection)
{
    bodyreports::Write152(run.Out, run.State, nori_chapters_detail::Checks(run), slot, commonSection);
}

void Write171(CribRun& run)
{
    bodyreports::Write171(run.Out, run.State, nori_chapters_detail::Checks(run));
}

void Write191(CribRun& run)
{
    bodyreports::Write191(run.Out, run.State, nori_chapters_detail::Checks(run));
}

void WriteTugite(CribRun& run)
{
    bodyreports::WriteTugite(run.Out, run.State, nori_chapters_detail::Checks(run));
}

} // namespace tarvek::reaction::bodyreports::prnNori
