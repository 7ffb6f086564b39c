#pragma once
// What the method detail dialogs derive from the values the user enters:
// the wedge type's friction strength with its intermediate steps, the two
// formula lines of the RSI skin friction, and the safety factors of the
// SSL-M / SSL-P types. Plain data, so that the dialogs only paint it and the
// numbers stay those of the calculation (basCal).

#include <cstdint>
#include <string>

namespace tarvek::anchor::DetailSettings {

// The wedge type's friction strength tau_w and the steps that lead to it,
// each rounded as the calculation rounds it: qu = tau x 10 to one decimal;
// k = the test value (kType 1) or 253.95 ln(qu) + 508.38 to two decimals
// (0 when qu is not above 0); x = 0.375 k to one decimal; tau_w = x / 2 /
// 100 to two decimals (basCal::WedgeFriction).
struct WedgeFrictionSteps {
    // False when tau is not above 0, or the test value is asked for but not
    // entered: the dialog then shows no tau_w.
    bool Shown = false;
    float qu = 0.0f;
    float k = 0.0f;
    float x = 0.0f;
    float tauw = 0.0f;
};
WedgeFrictionSteps WedgeFrictionOf(std::uint8_t kType, float k, float tau);

// k from the estimate formula for a qu in MPa: 253.95 ln(qu) + 508.38 to
// two decimals; 0 for a qu not above 0 (no logarithm), as the calculation.
float EstimatedGroundReaction(float qu);

// The two formula lines of the RSI skin friction tau x increase rate.
// Product: "＝ " + tau ("0.00") + " × " + rate ("0.0"), with "＝   ***   × "
// for everything before the rate when tau is 0 and " ***" for the rate when
// it is 0. Result: "＝ " + tau x rate (two decimals, basCal::RoundProduct2)
// + "  (N/mm2) ", or "＝" alone when either is 0.
struct RsiFormulaLines {
    std::string Product;
    std::string Result;
};
RsiFormulaLines RsiFrictionFormula(float tau, float rate);

// Safety factors of the SSL-M (ancType 0) and SSL-P (non-zero) types.
// fs: with a site pull-out test (genba 1) 2.5 when the ultimate force was
// obtained (kyokugen 0), else 1.5; without one 2.5 for SSL-P, 1.5 for SSL-M.
// mk: SSL-P 3.0 for clay (soil 0), 1.5 for weathered rock (soil 1), any
// other soil value keeps mkBefore; SSL-M 1.5.
struct ExpansionSafetyFactors {
    float fs = 0.0f;
    float mk = 0.0f;
};
ExpansionSafetyFactors ExpansionSafetyFactorsOf(std::int16_t ancType, std::int16_t genbaHikinuki, std::int16_t kyokugen,
                                                std::int16_t doshitu, float mkBefore);

} // namespace tarvek::anchor::DetailSettings
