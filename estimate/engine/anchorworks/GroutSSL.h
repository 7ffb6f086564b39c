#pragma once
// Grouting of the SSL family (rate kind 5: SSL, SSL-M, SSL-P and QSA): the
// enlarged hole of SSL-M and SSL-P, the grout volume of one anchor and the
// cement-paste mix whose price the grout-material line carries.

#include "estimate/engine/EstimateMarkers.h"

#include <cstdint>

namespace tarvek::estimate {
class clsRodoAnc;
} // namespace tarvek::estimate

namespace tarvek::estimate::ssl {

// Product codes of the SSL family.
inline constexpr std::int16_t kProductSSL = 5;
inline constexpr std::int16_t kProductSSLM = 70;
inline constexpr std::int16_t kProductSSLP = 71;
inline constexpr std::int16_t kProductQSA = 89;

// The enlarged hole of one anchor by product and standard code 1: SSL-M
// 146 mm x 1.2 m (standard 1) or 170 mm x 1.3 m, SSL-P 300 mm (standard 1) or
// 400 mm x 1.0 m; no enlarged hole (0) for the other products.
float GetKakukouDiameter(std::int16_t product, std::int16_t stdd1);
float GetKakukouLength(std::int16_t product, std::int16_t stdd1);

// What the grout volume of one anchor is formed from.
struct GroutHoleSSL {
    std::int16_t product = 0;
    std::int16_t stdd1 = 0;
    std::int16_t digFaiSize = 0; // nominal drilling diameter (mm); -1 for diameter class 0
    float holeLength = 0.0f;     // Lh
    float anchorLength = 0.0f;   // La
    float freeLength = 0.0f;     // Lf
    float closureLength = 0.0f;  // H, SSL-M and SSL-P
    float k0 = 0.0f;             // surcharge of the anchorage and free-length part
    float k1 = 0.0f;             // surcharge of the packer part
    // The product's material-information choices: 1 is the first entry of
    // each list ("なし", "使用しない"), any other value the second.
    float packer = 0.0f;
    float hose = 0.0f;
};

// The grout volume of one anchor in m^3, rounded half up to 0.001; 0 for a
// product outside the family. No value when the diameter is not known or a
// length or surcharge the product's formula needs has none.
float GroutVolumeSSL(const GroutHoleSSL& hole);

// Days per m^3 of grouting: 1 / output when the output (m^3 per day) is
// positive, else no value.
float GetTyuunyuuBugaSSL(float output);

// The mix constants of the grout material.
inline constexpr float kAdmixtureGravity = 0.7f;
inline constexpr std::int16_t kWaterCementRatio = 50;

// 25 kg cement bags per m^3 of grout for the admixture's specific gravity and
// the water-cement ratio in percent (48.17 with 0.7 and 50); no value for a
// gravity of 0 or less. A ratio whose water per bag (ratio x 25 litres) is
// beyond an Integer is VbError 6.
float GetResultCementNeriageRyo(float KonwaHijyuu, std::int16_t WPerC);
// The admixture in kg per m^3: 1 % of the cement mass (12.04 for 48.17 bags).
float GetResultKonwaRyo(float Neriage);

// ---- The grouting item ------------------------------------------------------------------

// The grout hole of the current row: its lengths, the surcharges of the rate
// record and the product's packer and hose choices. Without the product's
// common material record the choices are unknown, and so is the volume of a
// product whose formula depends on them.
GroutHoleSSL GroutHoleOf(clsRodoAnc& anc);

// The price of one m^3 of grout: the cement and admixture lines of the mix
// and their total; no price when the grout record (30, 0, 0) is missing.
Yen TyuunyuuZairyouTanka(clsRodoAnc& anc);

// Work item 6 "注入打設工" of the step: its unit-price table (grouting crew,
// grout material, misc cost), its work-item line and its line slot.
void RodoTyuunyuuSSL(clsRodoAnc& anc);

} // namespace tarvek::estimate::ssl
