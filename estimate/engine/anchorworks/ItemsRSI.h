#pragma once
// The work items of rate kind 6, the RSI ground anchor ("RSIグラウンドアンカー工"):
// drilling and grouting per soil, injection pipes, repeated injection, steel
// assembly and insertion, tensioning, boring-machine relocation, scaffolding,
// materials and the anchor-works misc cost, each priced by a unit-price table
// on the RSI section of the labour-rate record.
//
// A value the tables cannot give (a diameter class, soil, product class or
// load class outside the stored tables, an output, tier count, interval or
// table quantity of 0) makes that line's quantity, days or price no value;
// the step goes on and its amount becomes no value through the line slots.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/PriceInfo.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvek::estimate {

class clsRodoAnc;
struct AnchorWorksHooks;

// ---- classes and texts ------------------------------------------------------------

// Injection pipe type by inner diameter dt (mm): up to 50 "IP40", up to 60
// "IP50", up to 70 "IP65", above "IP75"; over 60 mm is the large pipe, priced
// by the "65,75タイプ" rate.
std::string PipeTypeName(float innerDiameter);
std::uint8_t IsLargePipe(float innerDiameter);
// Injection holes: type A (0) every 1.0 m, written "(A)"; any other type
// every 0.5 m, "(B)".
float HoleSpacing(std::int16_t injectionType);
std::string HoleTypeText(std::int16_t injectionType);

// τR class: 1 above 1.5 ("1.6～2.0"), else 0 ("1.0～1.5").
std::uint8_t GetTauRClass(float tauR);
// Bond-length class: 0 up to 5 m, 1 up to 10 m; -1 above 10 m or without a
// bond length (no rate).
int BondLengthClass(float fixL);
// Free-length class: 0 for none or 0, then 1 up to 10 m, 2 up to 20, 3 up to
// 30, 4 above; and its remark ("自由長≦10m" ...).
std::uint8_t GetFreeLClass(float freeL);
std::string FreeLClassText(std::uint8_t freeLClass);

// ---- quantities and rates -----------------------------------------------------------

// Days per item unit of a table: RoundOff(RoundOff(rate, 0.001) / table
// quantity, 0.001); no value without a rate or with a table quantity of 0.
float DaysPerTableUnit(float rate, std::int16_t tableQty);

// Litres of one injection step for the τR class and the drilling-diameter
// class (common values 8..15); no value for class 0 or above 4 or without the
// record.
float GetStepPourVolume(const typPRICE_ANCINFO* common, std::uint8_t tauRClass, std::uint8_t digFaiKind);
// m³ of repeated injection: bond length / hole spacing x 0.001 x litres x
// injections x anchors, to three decimals; no value without the litres or the
// bond length.
float RepeatPourQuantity(float fixL, std::int16_t injectionType, float stepVolume, std::int16_t repeatNum,
                         float ancCount);
// Days per table quantity of repeated injection: correction x the rate of
// (τR, bond length, free length, diameter class), to three decimals; no value
// outside the table.
float GetRepeatPourBuga(const typBUGA_REPEATPOUR& rates, float tauR, float fixL, float freeL, std::uint8_t digFaiKind);
// Wear quantities per m³ of repeated injection: "二重管ホース", "接続アダプタ",
// "シールパッカー", "シールセット" from the common record (values 2..5 for
// RSI-F-U, 3..6 for RSI-KS), then three of 1.0; -1.0 leaves a material out.
std::array<float, 7> GetRepeatPourSonmoSuryo(std::uint8_t productClass, const typPRICE_ANCINFO* common);

// ---- the items ----------------------------------------------------------------------

// The driver of rate kind 6: every item of the current row, then the step's
// misc-cost line and total line.
void RodoAncRSI(clsRodoAnc& anc);
// The repeated-injection item alone (item 4, line slot 34 + free-length
// class).
void RodoRepeatPourRSI(clsRodoAnc& anc);

// Registers RodoAncRSI as the driver of rate kind 6.
void RegisterRSIItems(AnchorWorksHooks& hooks);

} // namespace tarvek::estimate
