#include "reaction/engine/AllowableStressCalc.h"

#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/PlateChecks.h"

namespace tarvek::reaction::allowablestress {

basCalc::ChainContext ContextOf(const HanryokuState& state)
{
    return basCalc::ChainContext{state.UnitType, state.IsAutoCalc};
}

basCalc::PlateSteps PlateStepsOf(HanryokuState& state)
{
    basCalc::PlateSteps steps;
    steps.VirtualBeamWidth = [&state](typHanInf& rec) {
        // The chain computes the beam constants again right after its plate
        // steps, with its own status, so a constant that cannot be formed
        // here still marks the run incomplete there.
        const basCalc::ChainContext ctx = ContextOf(state);
        platechecks::CalcVirtualBeamWidth(rec, state, [&ctx](typHanInf& r) {
            basCalc::ChainStatus ignored;
            basCalc::CalcBeamConstants(r, ctx, ignored);
        });
    };
    steps.AnchorPlate = [&state](typHanInf& rec) { platechecks::CalcAnchorPlate(rec, state.Tables, state.UnitType); };
    return steps;
}

void RunPlateChecks(typHanInf& rec, const typHan2Inf& rec2, HanryokuState& state)
{
    basCalc::ChainStatus status;
    basCalc::SetCorrectedAnchorForce(rec, ContextOf(state), status);
    const bool plate = rec.Type_Han == 2 || rec.Type_Han == 4;
    const basCalc::PlateSteps steps = PlateStepsOf(state);
    if (plate)
        steps.VirtualBeamWidth(rec);
    platechecks::CalcBearingStress(rec, rec2, state.UnitType);
    steps.AnchorPlate(rec);
    if (plate)
        platechecks::CalcPunchingShear(rec, rec2, state.UnitType);
}

basCalc::ChainOutcome RunAllowableStressCalc(const typHanInf& rec, HanryokuState& state)
{
    basCalc::ChainOutcome out = basCalc::RunBodyCalc(rec, ContextOf(state), PlateStepsOf(state));
    if (out.CurAncNukikei)
        state.CurAncNukikei = *out.CurAncNukikei;
    return out;
}

} // namespace tarvek::reaction::allowablestress
