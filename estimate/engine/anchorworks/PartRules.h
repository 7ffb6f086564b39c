#pragma once
// How much of each part one anchor needs, for the anchor products whose parts
// follow fixed rules: the product classes 1 to 4, 6 to 16, 19 to 25, 30 and
// 32, and the products 17 (NM ground anchor) and 18 (aramid FRP anchor).
//
// A product's parts are the item rows of its code in the price list, part 1
// first; the rules answer one part at a time, by part index (0 for part 1).
// Each class is one table of rows: the part numbers a row answers for, the
// rule that gives their quantity and the texts the row gets. The quantity
// list and the material item of the estimate both read these tables.
//
// Quantities are for ONE anchor. -1.0 (kPartNotUsed) says the part does not
// apply; -9.0E+10 says an input the rule needs is missing (a length, the
// strand count, a value of the product's material information, or a divisor
// of 0).

#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/PriceInfo.h"

#include <cstdint>
#include <string>

namespace tarvek::estimate {

inline constexpr float kPartNotUsed = -1.0f;

// What the part rules read of the current anchor row, the estimator and the
// product's material information. Lengths in metres, kNoSingle when missing.
struct PartInputs {
    float Lt = kNoSingle;            // tendon length: anchor length + extra length
    float La = kNoSingle;            // anchor length: free length + bond length
    float Lf = kNoSingle;            // free length (after the default filling)
    float Lb = kNoSingle;            // bond length sglFixL
    float Le = kNoSingle;            // extra length sglRestL
    float plateThick = kNoSingle;    // sglPlateThick
    float mansL = kNoSingle;         // sglMansL
    float teiL = kNoSingle;          // sglTeiL
    float ringL = kNoSingle;         // sglRingL
    float kusabiSentan = kNoSingle;  // KUSABI_SentanLen
    float kusabiLa = kNoSingle;      // KUSABI_la
    std::int16_t strands = -1;       // intStrandNum; -1 missing
    std::int16_t stdd1 = -1;         // intStdd1
    std::int16_t stdd2 = -1;         // intStdd2
    std::uint8_t ntype = 0;          // bytNtype
    std::int16_t teityakuMethod = 0; // 0 wedge anchorage, otherwise wedge-nut
    std::int16_t teiLBindType = 0;
    std::int16_t frameNo = -1;    // 6 PC frame, 13 super metal frame
    bool pedestal = false;        // the conditions use the angle-adjusting pedestal
    bool factoryAssembly = false; // the tendon is assembled in the factory
    // The product's common and per-standard material information; none when
    // the price list has no such record.
    const typPRICE_ANCINFO* common = nullptr;
    const typPRICE_ANCINFO* standard = nullptr;
    // The bearing-plate and wedge specification texts of the row.
    std::string plateSpec;
    std::string wedgeSpec;
};

// The inputs of a row: the row's own fields, with the anchor and tendon
// lengths and the free length as the estimator has prepared them.
PartInputs MakePartInputs(const typCOND_ANC& row, float anchorLen, float tendonLen);

// One part of one anchor: its quantity, specification and remarks.
struct PartQuantity {
    float quantity = kNoSingle;
    std::string spec;
    std::string remarks;
};

// The product class of a product code: the code itself, but for the codes
// whose parts or rates are shared with another class or kept apart (55 -> 19,
// 85 -> 11, 89 -> 33, ...).
std::uint8_t ProductClassOf(std::int16_t productCode);

// True for a class whose parts follow one of the tables here.
bool HasPartTable(std::uint8_t productClass);

// Part partIndex (0 for part 1) of a product of the class, as the rule gives
// it. A class without a table, or a part its table does not list, gives no
// value.
PartQuantity PartRuleOfClass(std::uint8_t productClass, int partIndex, const PartInputs& in);
// The same as the estimate reads it: a negative quantity other than the two
// markers is 0.
PartQuantity PartQuantityOfClass(std::uint8_t productClass, int partIndex, const PartInputs& in);

// The NM ground anchor (product 17) and the aramid FRP anchor (product 18),
// as computed (no negative is cleaned).
PartQuantity PartQuantityOfProduct17(int partIndex, const PartInputs& in);
PartQuantity PartQuantityOfProduct18(int partIndex, const PartInputs& in);

} // namespace tarvek::estimate
