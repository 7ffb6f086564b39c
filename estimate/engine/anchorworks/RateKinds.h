#pragma once
// Which rate source prices an anchor row (the rate kind), and what each kind
// lays out for its row: the work-item list, the labour kinds and drilling wear
// materials in use, the line-slot map of the SSL family and the machine list.
// Every list is a table here; the functions only copy the row of the kind.

#include <cstdint>
#include <string_view>

namespace tarvek::estimate {

class clsRodoAnc;
class EstimatorRegistry;
struct AnchorWorksHooks;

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

// The product class of a product code: the code itself but for the codes of
// the renumbering table; 0 for a code outside 0..255.
std::uint8_t ProductClassOf(std::int16_t productCode) noexcept;
// The rate kind of a product class under the conditions' rate basis
// (bytMethodANC: 0 ministry standard, 1 anchor association).
std::uint8_t RateKindOf(std::uint8_t productClass, std::uint8_t methodANC) noexcept;

// The work-item list of the row's rate kind (Items of the context), with the
// labour and wear flags and the SSL slot map; nothing for kind 0. Reads the
// table quantities from the rate record, IsIsetu, IsAshiba, the row's product
// code and Row.DigType.
void MakeItemList(clsRodoAnc& anc);
// The machine list of the row's rate kind (product, standard and price
// positions and the price column of each machine); kind 0 keeps the list.
void SetKikaiList(clsRodoAnc& anc);

// The anchor-works estimator in the driver's registry.
void RegisterAnchorWorksEstimator(EstimatorRegistry& registry);

} // namespace tarvek::estimate
