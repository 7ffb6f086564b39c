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
#include "estimate/engine/EstimateMarkers.h"

#include <cstdint>
#include <string>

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

} // namespace tarvek::estimate::bodies
