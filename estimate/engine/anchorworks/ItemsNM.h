#pragma once
// The NM ground anchor (rate kind 3): the classes of a row, the days and
// coefficients its unit-price tables read from the NM section of the rate
// record, and the grout volume of its grouting lines.
//
// Every read of a rate list goes through an index test: a row whose diameter
// class, soil code, load class or product class lies outside the stored
// lists gives no value (-9.0E+10) for the line that needs it, and the run goes
// on. In particular the site-assembly efficiency is read at product class 17,
// which the NM rate editor does not show: a rate file without that column
// gives no site-assembly days, never the column of another product.

#include "estimate/engine/BugaData.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvek::estimate::nm {

// The product class of every NM row.
inline constexpr std::uint8_t kProductClassNM = 17;

// ---- Classes of the row ---------------------------------------------------------

// Design-load classes from the design force td in the estimate's unit (si 0
// tf, 1 kN; the bounds are 40 and 70 tf, ten times that in kN, each bound
// included in the class below it): 0 for td <= 0, 1 up to 40, 2 up to 70, 3
// above.
std::uint8_t GetLoadClassNM(float td, std::uint8_t si);
std::string LoadClassTextNM(std::uint8_t loadClass, std::uint8_t si);
// The head-treatment classes: 0 for td <= 0, 1 up to 70, 2 above.
std::uint8_t GetToubuLoadClassNM(float td, std::uint8_t si);
std::string ToubuLoadClassTextNM(std::uint8_t loadClass, std::uint8_t si);
// The tensioning-jack grade 0..5: bounds 40, 70, 150 and 250 tf.
std::uint8_t GetJackClass(float td, std::uint8_t si);

// Tendon length classes: 0 for 0 or less, 1 below 30 m, 2 from 30 m.
std::uint8_t GetTendonLengthClass(float tendonLength);
std::string TendonLengthText(std::uint8_t lengthClass);
// Wear length classes of the drilled length per anchor: 0 for 0 or less, then
// up to 20, 30, 40 m and above 40 m (1..4).
std::uint8_t GetSonmoLengthClass(float drilledLength);

// ---- Rates of the NM section ------------------------------------------------------

// The length factor of the drilling days: 1 below 10 m of drilled length per
// anchor, else 0.013 x length + 0.87; no value for a length without value.
float DrillLengthFactorNM(float drilledLength);

// Days of one drilling table quantity in soil code `soil`: the geology,
// diameter, method, machine and working-condition coefficients times the
// length factor; no value when any of them has none.
float GetSakukouBugaNM(const typBUGA_SAKUKOU2& drilling, std::uint8_t soil, std::uint8_t digFaiKind,
                       std::uint8_t digType, float drilledLength);

// The wear coefficient of soil code `soil`: the wear geology coefficient of
// the tube type times the wear length coefficient of the drilled length.
float GetSonmoKeisuuNM(const typBUGA_SAKUKOU2& drilling, std::uint8_t soil, std::uint8_t digType, float drilledLength);

// Site-assembly days per anchor: the efficiency v (days per 10 m of tendon) at
// (load class, product class) over the tendon length, the part beyond 30 m
// again at 0.8 v; to three decimals.
float GetGenbaKumitateBugaNM(const typBUGA_TABLE& assembly, std::uint8_t loadClass, std::uint8_t productClass,
                             float tendonLength);

// Insertion days per anchor: the efficiency at (tendon-length class, load
// class, 0) over the tendon length per 10 m, to three decimals.
float GetSounyuuBugaNM(const typBUGA_TABLE3& insertion, std::uint8_t loadClass, float tendonLength);

// Days per table quantity of a per-class rate list (tensioning, head
// treatment) to three decimals; no value outside the list.
float ClassRateNM(const typBUGA_RATE& rate, std::uint8_t rateClass);

// The grout volume of one soil code for all anchors of the step (m^3, to three
// decimals): the hole of the nominal diameter over drilled length x anchors,
// times the grout factor of the soil. No value when the diameter is not known
// (class 0), the factor has none or the length is negative.
float GroutVolumeNM(std::int16_t digFaiSize, float drilledLength, float ancCount, float factor);

// ---- Anchor parts -------------------------------------------------------------------

// The part numbers (1-based) of a group of anchor parts: 1 factory assembly,
// 2 site assembly, 3 tensioning (with the two pedestal parts when the
// pedestal is used), 4 head treatment. An unknown group has none.
struct PartGroupNM {
    std::uint8_t first = 0;
    std::uint8_t last = 0; // first > last: no part
};
PartGroupNM PartGroupOfNM(std::uint8_t group, bool withPedestal);

} // namespace tarvek::estimate::nm
