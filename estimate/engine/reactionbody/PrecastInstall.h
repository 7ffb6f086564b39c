#pragma once
// Installation of precast bearing plates and frames of outside firms: the
// output class a row chooses in its rate group, the days of one installation
// and the PUC patent royalty. Each family (PC, PUC, FFU, super metal, ACR,
// Fit frame, GET, RC cross block, KIT, D&S, AS, ASRC, ESCON) is one entry of
// the family table that drives the one installation item.
//
// An output class outside the rate group's list has no daily output: its days,
// and the installation priced from them, are no value, and the run goes on.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek::estimate {
class clsRodoFrame;
struct FrameWorksHooks;
} // namespace tarvek::estimate

namespace tarvek::estimate::bodies {

// The daily output (or days per plate) of output class k of a work; no value
// outside the stored list.
float NouritsuAt(const typBUGA_RATE& work, int k);

// Days of one installation at a daily output `out` and the correction
// coefficient c: 1 / ((c + 1) x out) to 0.001; no value when either is
// missing or (c + 1) x out is not positive.
float InstallDays(float out, float corr);

// Output classes (indexes into Nouritsu) of the first group's rows.
// PC frame: the shape group of its standard (1..3; 0 for other standards).
int OutputClassPC(std::int16_t frameNo, std::int16_t stdd1);
// PUC: the standard itself; 0 for the missing standard -1.
int OutputClassPUC(std::int16_t stdd1);
// FFU: by standard and plate height `vert` (m; limits inclusive, as Singles).
int OutputClassFFU(std::int16_t stdd1, float vert);
// ACR frame: standard 1 gives stdd2, standard 2 stdd2 + 13, others 0.
int OutputClassACR(std::int16_t stdd1, std::int16_t stdd2);
// Super metal frame: which crew and output list (Work, or Work4 for standard
// 4) and which class; `priced` false for a standard outside 1..4, whose
// installation takes 0 days.
struct KtbClass {
    bool work4 = false;
    int k = 0;
    bool priced = true;
};
KtbClass OutputClassKTB(std::int16_t stdd1, std::int16_t stdd2);

// Daily installations of the second group's rows.
// RC cross block and ASRC: class 1 for standard 2, else 0.
int OutputClassRCC(std::int16_t stdd1);
// KIT and AS by plate width: 0.5 m and over class 0, 0.3 to under 0.5 class
// 1, narrower class 2; a width of 0 has no daily count.
float NouritsuKIT(const typBUGA_RATE& work, float plateWidth);
// D&S by the exact plate size 1.35, 1.75 or 2.25 m (classes 0..2); no daily
// count for any other size.
float NouritsuDSC(const typBUGA_RATE& work, float horz);
// ESCON by plate width: under 1.0 m class 0, 1.0 to under 1.5 class 1, wider
// class 2; a width of 0 has no daily count.
float NouritsuESCON(const typBUGA_RATE& work, float plateWidth);

// The PUC royalty: the plates x the plate price x the rate in percent, to the
// yen with halves to the even yen; no value when a factor has none, 0 for a
// product without a price record (`priced` false).
Yen PucRoyalty(float plates, Yen platePrice, float ratePercent, bool priced);
// "受圧板価格の5%"; empty for a rate without value.
std::string PucRoyaltyRemark(float ratePercent);

// ---- the family table -------------------------------------------------------------------

// What the installation item of a row reads from its family's rate group.
struct InstallRates {
    // The installation work: its misc pair, unit quantity and unit text
    // (none: the kind's group is missing, nothing can be priced).
    const typBUGA_RATE* work = nullptr;
    // The crew of the row (the super metal frame's standard 4 has its own).
    const typBUGA_VAL* crew = nullptr;
    // Days of one installation, to 0.001.
    float days = kNoSingle;
    // The misc-cost pair of the step's misc item.
    typBUGA_ZAPPI zappiItem;
    // The patent royalty pair (PC and PUC).
    typBUGA_ZAPPI tokkyo;
};
using InstallRatesOf = InstallRates (*)(const typBUGA_DATA& rates, const typCOND_FRAME& row);

// How a family prices its patent royalty.
enum class Royalty : std::uint8_t {
    None,
    OnItems,     // PC: the royalty pair over the items so far
    OnPlatePrice // PUC: the rate of the plate price for every plate
};

// One family of precast installation: its kind of works, its rates, the
// material line inside the installation (a product part, 0 none), the item
// numbers of its product line (0 none), royalty, user item and misc item, and
// whether the installation line shows the product's standard and shape.
struct InstallFamily {
    std::uint8_t rodoKind = 0;
    InstallRatesOf rates = nullptr;
    std::uint8_t materialPart = 0;
    std::uint8_t productItem = 0;
    Royalty royalty = Royalty::None;
    std::uint8_t userItem = 0;
    std::uint8_t miscItem = 0;
    bool standardTexts = false;
};

// The family of a kind of works (12, 13, 14, 17, 19, 21, 22, 24, 25, 26, 29,
// 30, 31); none for any other kind.
const InstallFamily* FindInstallFamily(std::uint8_t rodoKind);

// ---- lines the families share -------------------------------------------------------------

// A cost-class line of a breakdown (level 2; 1 labour, 2 machine, 3
// material), in the misc base when the breakdown's misc pair covers its
// class; its amount is quantity x price.
void AddClassLine(clsRodoFrame& frame, std::uint8_t costClass, const typBUGA_ZAPPI& zappi, std::string_view name,
                  std::string_view unit, float quantity, Yen price, std::string_view remark = {});

// The quantity of a breakdown stated per a rate block's unit quantity, to
// 0.001; no value for a unit quantity that is not positive (the rate file's
// -1 is no quantity, never a negative one).
float TaniQuantity(std::int16_t taniSuryo);

// The unit price of the current item: the class amounts over the item's
// unit quantity, half up to the yen; no value when a class amount has none
// or the unit quantity is not positive.
Yen ItemUnitPrice(const clsRodoFrame& frame);

// ---- the installation item and the handler -----------------------------------------------

// Item 1 of a family: the installation of the step's plates, priced from one
// crew day, one machine day and (FFU, Fit frame) the product part inside it.
void AddInstallItem(clsRodoFrame& frame, const InstallFamily& family, const InstallRates& rates);

// The handler of every family but the Fit frame: installation, product line,
// royalty, user item, misc item and closing items.
void RodoInstall(clsRodoFrame& frame);

// Puts the installation families in the hooks (the Fit frame has its own
// handler, FitFrame.h).
void RegisterPrecastInstall(FrameWorksHooks& hooks);

} // namespace tarvek::estimate::bodies
