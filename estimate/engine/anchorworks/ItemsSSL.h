#pragma once
// The SSL family (rate kind 5: SSL, SSL-M, SSL-P and QSA): the classes and
// quantities of a row that its work items are priced by.

#include <cstdint>
#include <string>

namespace tarvek::estimate {
class clsRodoAnc;
struct AnchorWorksHooks;
} // namespace tarvek::estimate

namespace tarvek::estimate::ssl {

// The hole-enlargement kind by product and standard code 1: SSL-M 2
// (standard 1) or 3, SSL-P 4 (standard 1), 5 (standard 2) or 0; 0 for the
// other products. It selects the crews and rates of hole enlargement, bit
// change and diameter expansion.
std::uint8_t GetKakukouKind(std::int16_t product, std::int16_t stdd1);
// The type index of the hole-enlargement tables: 0 SSL-M, 1 SSL-P.
std::uint8_t KakukouTypeIndex(std::int16_t product);

// The length class of the kind-5 rate tables: always 0.
std::uint8_t GetBugaClassSSL(float length);

// Bit-change days per anchor for the drilled length (m): one change per 1.5 m
// begun, (3 n + 20) / 372 days to 0.01; no value for a length of 0 or less.
float GetBitKoukanBuga(float drilledLength);

// Design-load classes of the SSL tensioning from the design force in the
// estimate's unit: 0 for 0 or less, then below 400, 1300, 2000, and from 2000
// (1..4), with their texts.
std::uint8_t GetLoadClass(float td);
std::string LoadClassName(std::uint8_t loadClass);

// Relocations of the boring machine: ((tiers + 1) / tiers) x (length / interval)
// to 0.001, the length being 10 m for an estimate per 10 m of construction
// length and the horizontal spacing otherwise. No value for tiers or an
// interval of 0 or less, or a spacing without value.
float RelocationQuantitySSL(std::int16_t tiers, std::uint8_t estimateUnit, float horzSpace, double interval);

// Scaffold volume (空m^3): the scaffold area of a tier times the same length,
// to 0.001; no value for an area or spacing without value.
float ScaffoldQuantitySSL(double area, std::uint8_t estimateUnit, float horzSpace);

// ---- The items -----------------------------------------------------------------------

// Work item 4 "挿入工" (insertion, labour only, no misc line) and work item 7
// "緊張・定着・頭部処理" (tensioning by load class) of the current row.
void RodoSounyuuSSL(clsRodoAnc& anc);
void RodoKintyouSSL(clsRodoAnc& anc);

// Prices the current row by the SSL rates: drilling per soil, bit change and
// hole enlargement (SSL-M, SSL-P), insertion, diameter expansion (SSL-M),
// grouting, tensioning, relocation and scaffolding when counted, the anchor
// steel, the misc item and the step total.
void RodoAncSSL(clsRodoAnc& anc);

// Puts the SSL driver in the hooks (rate kind 5).
void RegisterItemsSSL(AnchorWorksHooks& hooks);

} // namespace tarvek::estimate::ssl
