#pragma once
// What an estimate hands its windows and takes back from them: the
// drilling-length dialog (frmDigL) is told the steps and the case and
// answers with the confirmed lengths; the summary table (frmSoukatu) is
// handed the display values and the cost lines of the run.

#include "estimate/engine/CondRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tarvek::estimate {

class clsAmountCol;

// One step of the drilling-length dialog.
struct DrillLengthStep {
    typCOND_DIG DigL;        // by soil code; elements 1..12 go back
    float FrameThick = 0.0f; // undrilled length in front of the ground
};

struct DrillLengthRequest {
    std::vector<DrillLengthStep> Steps; // steps 1..n
    typCOND_COMM Comm;
    typCOND_COMM_STEP CommStep; // of step 1
    bool ExistFreeL = false;
    float FixL = 0.0f;
    std::int16_t AncNo = 0;
    std::int16_t StrandType = 0;
    std::int16_t RSIInjectionType = 0;
    std::int16_t RSIRepeatPourNum = 0;
    std::int16_t IsAshiba = 0; // of the conditions kept by SetChoice
    double AshibaOneArea = 0.0;
    std::int16_t SSLDoshitu = 0; // the restraint-zone soil code of step 1, kept unless OK sets another
};

// The estimate covers one anchor ("アンカー1本当りを指定") or all steps
// ("全段のアンカーを指定").
inline constexpr std::int16_t kDrillUnitOneAnchor = 1;
inline constexpr std::int16_t kDrillUnitAllSteps = 2;

struct DrillLengthAnswer {
    std::int16_t Unit = kDrillUnitAllSteps;
    std::vector<DrillLengthStep> Steps; // as many as asked
    double AshibaOneArea = 0.0;
    // The scaffold quantity (空m3) of one step as the form shows it; 0 without scaffold.
    double AshibaSuryou = 0.0;
    std::int16_t SSLDoshitu = 0; // restraint-zone soil code
};

// The public values of the summary table.
struct SummaryView {
    std::int16_t IsDayConstruct = 0;
    std::int16_t IsIsetu = 0;
    std::int16_t IsAshiba = 0;
    float ExchangeRate = 0.0f;
    std::uint8_t bytUnit = 0;
    std::uint8_t RodoKind = 0;
    std::shared_ptr<clsAmountCol> SoukatuAmountCol;
};

} // namespace tarvek::estimate
