#pragma once
// Which rate source prices an anchor row (the rate kind), and what each kind
// lays out for its row: the work-item list, the labour kinds and drilling wear
// materials in use, the line-slot map of the SSL family and the machine list.
// Every list is a table here; the functions only copy the row of the kind.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/PriceInfo.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::estimate {

// Rate kinds 0..6 (RodoKind).
inline constexpr std::size_t kAncRateKindCount = 7;

// Rate kinds (RodoKind).
namespace rate_kind {
inline constexpr std::uint8_t kNone = 0;   // 未対応材料
inline constexpr std::uint8_t kMLIT = 1;   // 国土交通省積算基準
inline constexpr std::uint8_t kJAA = 2;    // 日本アンカー協会 (item list only)
inline constexpr std::uint8_t kNM = 3;     // NMアンカー協会
inline constexpr std::uint8_t kAramid = 4; // STARアンカー研究会 (item list only)
inline constexpr std::uint8_t kSSL = 5;    // SSLアンカー協会
inline constexpr std::uint8_t kRSI = 6;    // RSIアンカー協会
} // namespace rate_kind

// Whether a rate kind prices its rows (1, 3, 5, 6); the others report no value.
constexpr bool RateKindPrices(std::uint8_t kind) noexcept
{
    return kind == rate_kind::kMLIT || kind == rate_kind::kNM || kind == rate_kind::kSSL || kind == rate_kind::kRSI;
}

// Most work items of a rate kind (kind 5 has 12).
inline constexpr int kAncMaxItems = 12;

// The work-item list of the current rate kind, entries 1..Count (entry 0 is
// not used). Built anew for every estimated row.
struct AncItemList {
    std::uint8_t Count = 0;
    std::array<std::string, kAncMaxItems + 1> Name{};
    std::array<std::string, kAncMaxItems + 1> Tani{};
    std::array<std::int16_t, kAncMaxItems + 1> TableQty{};
    std::array<std::uint8_t, kAncMaxItems + 1> ByGeo{};
    std::array<std::uint8_t, kAncMaxItems + 1> ByMakeIns{};
    std::array<std::int16_t, kAncMaxItems + 1> SumKind{};
    // Labour kinds 0..8 and drilling wear materials 0..9 in use (1).
    std::array<std::uint8_t, 9> RoumuUse{};
    std::array<std::uint8_t, 10> SonmoUse{};
    // Kind 5: entry i is the line slot of work item i + 1.
    std::array<std::uint8_t, 12> SlotMap{};
};

// One machine of the rate kind's machine list (numbers from 1).
struct AncMachine {
    PricePosition Index = 0;      // product row
    PricePosition StddIndex = 0;  // standard row, 0 without standard
    PricePosition PriceIndex = 0; // unit-price record, 0 without standard
    std::int16_t PriceKind = 0;   // price column 1..17, 0 none
};

// The product class of a product code: the code itself but for the codes of
// the renumbering table; 0 for a code outside 0..255.
std::uint8_t ProductClassOf(std::int16_t productCode) noexcept;
// The rate kind of a product class under the conditions' rate basis
// (bytMethodANC: 0 ministry standard, 1 anchor association).
std::uint8_t RateKindOf(std::uint8_t productClass, std::uint8_t methodANC) noexcept;

// What the work-item list of a row depends on besides its rate kind.
struct ItemListConditions {
    std::int16_t ProductCode = 0;
    std::uint8_t DigType = 0; // 0 single tube, 1 double tube
    bool IsIsetu = false;
    bool IsAshiba = false;
    bool operator==(const ItemListConditions&) const = default;
};

// The work-item list of a rate kind, with the labour and wear flags and the
// SSL slot map, the table quantities from the rate record; nothing for kind 0.
void MakeItemList(AncItemList& list, std::uint8_t kind, const typBUGA_DATA& rates, const ItemListConditions& row);
// The machine list of a rate kind (product, standard and price positions
// and the price column of each machine); kind 0 keeps the list.
void SetKikaiList(std::vector<AncMachine>& machines, std::uint8_t kind, const typPRICEINFO& prices);

} // namespace tarvek::estimate
