#pragma once
// The one frame-number table of the reaction bodies: for every frame number
// of a row its kind of works, its price-file material code, its general work
// items (name, unit, line class, unit quantity), the labour categories its
// labour lines list and the machines its machine lines price. The step loop
// builds the item list and the machine list of a row from it; the summary
// after the steps walks the item list.
//
// Frames 9, 10 and 14 (close beam, KKE bearing plate, ductile frame) are in
// the table with their kinds and material codes but are no longer priced.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/PriceInfo.h"
#include "estimate/engine/clsAmount.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::estimate {

// Line classes of the general items.
namespace item_class {
inline constexpr std::int16_t kMisc = 1;
inline constexpr std::int16_t kLumpSum = 2;
inline constexpr std::int16_t kSubTotal = 3;
inline constexpr std::int16_t kTotal = 4;
inline constexpr std::int16_t kProduct = 5;
inline constexpr std::int16_t kBackfill = 6;
inline constexpr std::int16_t kUserItem = 7;
inline constexpr std::int16_t kWork = 8;
} // namespace item_class

// Names of the closing items (six blanks, then the two characters with an
// ideographic space between them).
inline constexpr const char* kItemNameMisc = "諸雑費";
inline constexpr const char* kItemNameSubTotal = kSubTotalLineName.data();
inline constexpr const char* kItemNameBackfill = "ざぶとんわく裏込め工";
inline constexpr const char* kItemNameTotal = kTotalLineName.data();

// Most general items of a kind.
inline constexpr int kMaxFrameItems = 14;

// The general items of the current kind, items 1..Count, and the labour flags
// of categories 0..10.
struct FrameItemList {
    int Count = 0;
    std::array<std::string, kMaxFrameItems + 1> Name{};
    std::array<std::string, kMaxFrameItems + 1> Tani{};
    std::array<std::int16_t, kMaxFrameItems + 1> Class{};
    std::array<std::int16_t, kMaxFrameItems + 1> TaniSuryo{};
    std::array<std::uint8_t, 11> RoumuFlagA{};
    std::array<std::uint8_t, 11> RoumuFlagB{};
};

// The machine of a list entry: (material code, standard code, time-unit code)
// and its positions in the price data (0 when absent).
struct FrameMachine {
    std::int16_t MtCode = 0;
    std::int16_t StddCode = 0;
    std::int16_t DayUnit = 0;
    PricePosition Index = 0;
    PricePosition StddIndex = 0;
    PricePosition PriceIndex = 0;
};

// The kind of works of a frame number 1..24 (7..27, 29..31, and 15, 16, 20 for
// the frames no longer priced); 0 for any other number.
std::uint8_t FrameKindOfNo(std::int16_t frameNo) noexcept;
// Whether the frame number's body is priced (not 9, 10, 14; inside 1..24).
bool FramePriced(std::int16_t frameNo) noexcept;
// The price-file material code of a frame number; 0 outside 1..24.
std::int16_t FrameMtCode(std::int16_t frameNo) noexcept;

// The item list and labour flags of a priced frame number, from the row (user
// item, KOALA soil and standard, anchor-panel sheet) and the rate record (unit
// quantities). Flags the kind does not set keep their values in `list`. False,
// and `list` unchanged, for a frame number that is not priced.
bool MakeFrameItemList(FrameItemList& list, std::int16_t frameNo, const typCOND_FRAME& row, const typBUGA_DATA& rates);

// The machine list of a kind of works 12 and above (entry 0 not used): the
// entries of the kind, each looked up in the price data. False, and `machines`
// unchanged, for a kind without a list.
bool MakeFrameMachineList(std::vector<FrameMachine>& machines, std::uint8_t rodoKind, const typCOND_FRAME& row,
                          const typPRICEINFO& prices);

} // namespace tarvek::estimate
