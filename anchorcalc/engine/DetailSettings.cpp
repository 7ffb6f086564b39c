#include "anchorcalc/engine/DetailSettings.h"

#include "anchorcalc/engine/basCal.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <cmath>

namespace tarvek::anchor::DetailSettings {
namespace {

float rounded(double value, std::string_view picture)
{
    return vb::CSng(vb::FormatValue(value, picture));
}

} // namespace

float EstimatedGroundReaction(float qu)
{
    if (qu <= 0.0f) {
        return 0.0f;
    }
    return rounded(253.95 * std::log(static_cast<double>(qu)) + 508.38, "0.00");
}

WedgeFrictionSteps WedgeFrictionOf(std::uint8_t kType, float k, float tau)
{
    WedgeFrictionSteps steps;
    if (!(tau > 0.0f) || (kType == 1 && isNotEntered(k))) {
        return steps;
    }
    steps.Shown = true;
    steps.qu = rounded(10.0f * tau, "0.0");
    steps.k = kType == 1 ? k : EstimatedGroundReaction(steps.qu);
    steps.x = rounded(0.375 * steps.k, "0.0");
    steps.tauw = basCal::WedgeFriction(tau, steps.k);
    return steps;
}

RsiFormulaLines RsiFrictionFormula(float tau, float rate)
{
    RsiFormulaLines lines;
    lines.Product = tau == 0.0f ? std::string("＝   ***   × ") : "＝ " + vb::Format(tau, "0.00") + " × ";
    lines.Product += rate == 0.0f ? std::string(" ***") : vb::Format(rate, "0.0");
    if (tau == 0.0f || rate == 0.0f) {
        lines.Result = "＝";
    } else {
        lines.Result = "＝ " + vb::Format(basCal::RoundProduct2(tau, rate), "0.00") + "  (N/mm2) ";
    }
    return lines;
}

ExpansionSafetyFactors ExpansionSafetyFactorsOf(std::int16_t ancType, std::int16_t genbaHikinuki, std::int16_t kyokugen,
                                                std::int16_t doshitu, float mkBefore)
{
    ExpansionSafetyFactors f;
    if (genbaHikinuki == 1) {
        f.fs = kyokugen == 0 ? 2.5f : 1.5f;
    } else {
        f.fs = ancType != 0 ? 2.5f : 1.5f;
    }
    if (ancType != 0) {
        f.mk = doshitu == 0 ? 3.0f : doshitu == 1 ? 1.5f : mkBefore;
    } else {
        f.mk = 1.5f;
    }
    return f;
}

} // namespace tarvek::anchor::DetailSettings
