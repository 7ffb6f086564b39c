#pragma once
// The work items of rate kind 1, the ministry's estimating standard
// (国土交通省積算基準): drilling and grouting per soil, assembly and
// insertion, tensioning, machine relocation, scaffolding, the material of the
// anchors and the anchor-works misc cost, each priced by a unit-price table
// of the kind-1 section of the rate record.

#include <cstdint>
#include <string>

namespace tarvek::estimate {

class clsRodoAnc;
struct AnchorWorksHooks;

// The driver of rate kind 1: the cost lines and line slots of the current row.
void RodoAncKijun(clsRodoAnc& anc);

// The assembly rate class: the design-load class, + 5 for factory assembly
// (classes 1..4 site, 6..9 factory); 0 for a unit system other than tf/kN.
std::uint8_t GetKumitateLoadClass(clsRodoAnc& anc);
// The text of a load class in the estimate's unit system (si 0 tf, else kN).
std::string LoadClassText(std::uint8_t loadClass, std::uint8_t si);

// Puts the kind-1 driver into the hooks.
void RegisterItemsMLIT(AnchorWorksHooks& hooks);

} // namespace tarvek::estimate
