// The flat plate block's load pages as the cross block's beam model borrows
// them, in both targets: the load page under the cross block's own heading
// form (body code 4), the maximum forces and the forces of both directions.

#include "reaction/engine/reports/basCross.h"
#include "reaction/engine/reports/basCrossDoc.h"
#include "reaction/engine/reports/basHei.h"

namespace tarvek::reaction::bodyreports {

namespace cross_flat_plate_detail {

// The body code the flat plate block's load page knows the cross block by.
constexpr int kCrossBodyCode = 4;

class StatePages final : public basCross::CrossFlatPlatePages {
public:
    void WriteLoads(CribRun& run) override { basHei::WriteLoads(run.Out, run.State, run.Data, kCrossBodyCode); }
    void WriteMaxForces1(CribRun& run) override { basHei::WriteMaxForces1(run.Out, run.State, run.Data); }
    void WriteMaxForces2(CribRun& run) override { basHei::WriteMaxForces2(run.Out, run.State, run.Data); }
};

class StateDocPages final : public basCrossDoc::CrossFlatPlateDocPages {
public:
    StateDocPages(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd)
        : out_(out), state_(state), rd_(rd)
    {
    }
    void WriteH142() override { basHeiDoc::WriteLoads(out_, state_, rd_, kCrossBodyCode); }
    void WriteH1431() override { basHeiDoc::WriteMaxForces1(out_, state_, rd_); }
    void WriteH1432() override { basHeiDoc::WriteMaxForces2(out_, state_, rd_); }

private:
    PrnRtnDoc& out_;
    const ReportState& state_;
    const ResultReportData& rd_;
};

} // namespace cross_flat_plate_detail

std::unique_ptr<basCross::CrossFlatPlatePages> basCross::FlatPlatePagesOf(HanryokuState&)
{
    return std::make_unique<cross_flat_plate_detail::StatePages>();
}

std::unique_ptr<basCrossDoc::CrossFlatPlateDocPages>
basCrossDoc::FlatPlateDocPagesOf(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib)
{
    return std::make_unique<cross_flat_plate_detail::StateDocPages>(out, state, lib.ReportData);
}

} // namespace tarvek::reaction::bodyreports
