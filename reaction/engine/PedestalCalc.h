#pragma once
// The steel pedestal under the anchor and its bearing plate: the member
// heights the pedestal needs, the bearing plate by one of three models, the
// checks before the report, and the automatic dimensions from the
// pedestal's outline. Results stay in PedestalResults
// (HanryokuState::Pedestal) for the pedestal window and the report.

#include "common/notentered.h"
#include "reaction/engine/HanRecords.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarvek::reaction {

// Force values in N (×1000), lengths in mm. Every computation overwrites
// only what it computes; a requirement that cannot be computed is empty.
struct PedestalResults {
    // ---- pedestal
    std::int32_t Mmax = 0;
    float SA = 0, SB = 0;
    std::optional<float> h1Req, h2Req, h3Req;
    // ---- model 0
    float X = 0, bes = 0, bes2 = 0, lr = 0;
    std::optional<float> t2ShearReq0;
    float XDash = 0, DrXDash = 0, beM = 0;
    double MmaxPlate = 0;
    float t2BendReq0 = 0;
    // ---- models 1 and 2
    float w = 0, Bload = 0, M = 0, S = 0, Z = 0, A = 0, sigma = 0, tau = 0;
    float t2Req = 0;
    // ---- what the window keeps for its checks, reset by every plate computation
    std::optional<float> RequiredSide, RequiredThickness, KeptX;

    bool operator==(const PedestalResults&) const = default;
};

namespace pedestal {

using ::tarvek::kNotEnteredSingle;

// b = L − a when 0 < a ≤ L, not entered otherwise (L = n + m as a Single).
float PointB(float a, float n, float m);

// The pedestal check with P = Tdx; nothing but cleared requirements unless
// t1, a and b are all above 0. The three requirement labels.
struct HeightLabels {
    std::string h1, h2, h3;
};
HeightLabels CalcPedestalHeights(PedestalResults& r, const typHanInf& rec, float tdx, float sigmaSa, float tauSa,
                                 std::int16_t unitType);

// The bearing plate by KD_CalcType with the full anchor force KH_Td.
struct PlateOutcome {
    std::string uLabel, t2Label;
    std::string xLabel;          // model 0's X, "***" when not computable
    bool messageVisible = false; // "X≦0より…"
    bool sizeEnabled = true;     // the u and t2 boxes
};
PlateOutcome CalcBearingPlate(PedestalResults& r, const typHanInf& rec, float sigmaSa, float tauSa,
                              std::int16_t unitType);
extern const char* const kNoForceMessage;

// The check before the report: the first failing message.
std::optional<std::string> ValidateInputs(const typHanInf& rec, const PedestalResults& r);
// The unmet requirements, one line each ending in "\r"; empty when all met.
std::string ListUnmetConditions(const typHanInf& rec, const PedestalResults& r);
// The question the unmet list goes into.
std::string UnmetQuestion(const std::string& list);

// ---- automatic dimensions
struct DaizaInputs {
    float G1 = 0, G2 = 0, E1 = 0, E2 = 0, D = 0;
    float n = 0, m = 0, alpha = 0;
    std::int16_t rounding = 0; // 0 whole numbers, 1 one decimal
};
struct DaizaDimensions {
    float h1 = 0, h2 = 0, h3 = 0;
    std::int16_t a = 0;
};
// Empty when an input is 0 or not entered, a denominator is 0 or a result
// not finite, or a leaves the 16-bit range.
std::optional<DaizaDimensions> CalcDimensions(const DaizaInputs& in);
// "代入" accepts only results all above 0.
bool DimensionsAcceptable(const DaizaDimensions& d);
extern const char* const kNegativeDimensionMessage;

} // namespace pedestal
} // namespace tarvek::reaction
