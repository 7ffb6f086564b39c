#pragma once
// One anchor as the parts of its product, for the material item of the
// estimate (MaterialCosts) and the material quantity list.
//
// A product's parts are the item rows of the price list with its product
// code, part k lying k - 1 rows after part 1; the part rules below answer for
// one part at a time with its quantity for ONE anchor and, for some parts, a
// specification and a remarks text. A quantity is either a number (0 or
// more), kPartNotUsed (the part does not apply: no row is written for it) or
// kNoSingle (an input the rule needs is missing: the row is written without a
// number).
//
// The rules of the RSI anchors (products 77, 78) and of the SSL family (5,
// 70, 71, 89) are here; those of the other product classes are the quantity
// list's tables, reached through a ClassPartRule that the estimator is given.

#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/PriceInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::estimate {

class clsRodoBase;

// The part does not apply to this anchor.
inline constexpr float kPartNotUsed = -1.0f;

// Product codes of the price list whose part rules are kept here.
inline constexpr std::int16_t kProductSSL = 5;
inline constexpr std::int16_t kProductSSLM = 70;
inline constexpr std::int16_t kProductSSLP = 71;
inline constexpr std::int16_t kProductRSIFU = 77;
inline constexpr std::int16_t kProductRSIKS = 78;
inline constexpr std::int16_t kProductQSA = 89;

// Product classes of the two RSI anchors.
inline constexpr std::uint8_t kClassRSIFU = 28;
inline constexpr std::uint8_t kClassRSIKS = 29;

// Parts of the RSI anchors.
inline constexpr std::uint8_t kRSIPartCount = 19;

// What every part rule reads: the current anchor row (its free length already
// filled in by the estimator), the lengths and class the estimator derived
// from it, the conditions it was given and the product's material
// information.
struct PartInputs {
    typCOND_ANC row;                            // the current row; lengths in metres
    float tendonLen = kNoSingle;                // L: anchor length + extra length
    float ancLen = kNoSingle;                   // La: free length + bond length
    std::uint8_t productClass = 0;              // 28 RSI-F-U, 29 RSI-KS, ...
    bool pedestal = false;                      // the angle-adjusting pedestal ("角度調整台座") is used
    bool factoryAssembly = false;               // the tendon is assembled in the factory
    std::int16_t injectionType = 0;             // RSI injection holes: 0 type A, any other type B
    bool inQuantityList = false;                // the material quantity list, not the estimate, asks
    bool texts = true;                          // false: a silent estimate, no spec or remarks is read
    const typPRICE_ANCINFO* common = nullptr;   // the product's common record; none when missing
    const typPRICE_ANCINFO* standard = nullptr; // its record of the row's standard; none when missing

    // Value k (1..20) of the common and of the per-standard record; kNoSingle
    // when the record is missing.
    float C(int k) const;
    float S(int k) const;
};

// The inputs of the current row as the estimator holds them: the records are
// those at AncInfoCommIndex and AncInfoStddIndex of the base (none at 0).
// `info` must outlive the result.
PartInputs MakePartInputs(const typCOND_ANC& currentRow, float tendonLen, float ancLen, std::uint8_t productClass,
                          const clsRodoBase& base, const typPRICEINFO& info, std::int16_t injectionType,
                          bool inQuantityList);

// One part of one anchor.
struct PartQuantity {
    float quantity = kNoSingle;
    std::string spec;    // specification (Kikaku)
    std::string remarks; // remarks (Bikou)

    bool operator==(const PartQuantity&) const = default;
};

// ---- Specification texts and the plate weight ------------------------------

// Weight in kg of a square steel bearing plate (density 7.85) of the side and
// thickness in metres; kNoSingle when either is -1.0 (not entered) or the
// weight is not positive. 0.3 m x 0.025 m weighs 17.6625 kg.
float GetAncPlateWeight(float length, float thick);

// "□" side "×" thickness, both in mm (□250×19); empty without a plate, and
// empty in the estimate (not the quantity list) when the pedestal is used.
std::string GetPlateSpec(const PartInputs& in);

// The SSL family's plate text: "□" side "×t" thickness in mm (□300×t25); a
// missing dimension leaves its number empty.
std::string PlateSpecWithT(float side, float thick);

// "くさびナット仕様" for a wedge-nut anchorage (TeityakuMethod not 0), else
// "くさび仕様".
std::string GetKusabiSpec(std::int16_t teityakuMethod);

// ---- Part rules ----------------------------------------------------------------

// RSI-F-U (product 77) and RSI-KS (product 78): part index 0..18 (part 1..19);
// a part beyond gives kNoSingle. No remarks.
PartQuantity GetPartSuuryouRSIFU(std::uint8_t part, const PartInputs& in);
PartQuantity GetPartSuuryouRSIKS(std::uint8_t part, const PartInputs& in);

// The whole part table of an SSL-family product (17 parts for product 5, 16
// for 70, 13 for 71, 18 for 89), quantities not rounded.
std::vector<PartQuantity> SetPartsSSL(const PartInputs& in);
std::vector<PartQuantity> SetPartsSSLM(const PartInputs& in);
std::vector<PartQuantity> SetPartsSSLP(const PartInputs& in);
std::vector<PartQuantity> SetPartsQSA(const PartInputs& in);
// The table of row.intNo when it is one of the four; none otherwise.
std::optional<std::vector<PartQuantity>> SSLFamilyParts(const PartInputs& in);

// The part rules of the other product classes (1..4, 6..16, 19..25, 30, 32):
// part index from 0, the class being in.productClass. The quantity list
// keeps them as tables and hands them to the estimator.
using ClassPartRule = PartQuantity (*)(std::uint8_t part, const PartInputs& in);

// Whether the class is priced through a ClassPartRule.
bool HasClassPartRule(std::uint8_t productClass);

// The part of the current product for the material item of kind 1 and the
// quantity list: the class's rule (kNoSingle for a class without one, or
// when no rule is given); a negative quantity other than kPartNotUsed and
// kNoSingle becomes 0.
PartQuantity GetPartSuuryou(ClassPartRule rule, std::uint8_t part, const PartInputs& in);

} // namespace tarvek::estimate
