#pragma once
// The KOALA bearing plate: installation days by plate type (1 cross integral
// and 3 semi-square in group A, 2 assembled cross in group B with its haul
// and slope corrections) and base shaping under the plates by soil (0 gravel,
// sand and clay; 1 soft rock). A plate type or soil code outside these has no
// rate to price with: its lines are no value and the run goes on.

#include <cstdint>
#include <string>

namespace tarvek::estimate {
class clsRodoFrame;
struct FrameWorksHooks;
} // namespace tarvek::estimate

namespace tarvek::estimate::bodies {

bool KoalaTypeKnown(std::int16_t stdd1);
bool KoalaSoilKnown(std::int16_t soil);

// The entry of the installation table: 1 for types 1 and 2, 2 for type 3, 0
// otherwise.
int KoalaOutputClass(std::int16_t stdd1);
// Days per plate: the table's days times haul x slope for type 2, as they
// stand otherwise; no value when a factor or the days are missing.
float KoalaDays(std::int16_t stdd1, float tableDays, float haul, float slope);
// "横持補正:1.2　　勾配補正:1.1" for type 2; empty otherwise.
std::string KoalaRemark(std::int16_t stdd1, float haul, float slope);
// Spec of the base shaping: "2.4×2.4" (plate sides) for one plate,
// "2.500×10" (area / 10) otherwise.
std::string KoalaKimenSpec(float plates, float vert, float horz, float area);
// "礫質土、砂及び砂質土、粘性土" for soil 0, "軟岩Ⅰ・Ⅱ" otherwise.
std::string KoalaSoilText(std::int16_t soil);

// The KOALA plate (kind 23): installation, base shaping, the product line as
// item 3, the user item, the misc item and the closing items.
void RodoKAL(clsRodoFrame& frame);

// Puts the KOALA plate in the hooks.
void RegisterKoala(FrameWorksHooks& hooks);

} // namespace tarvek::estimate::bodies
