#pragma once
// The hand-worked blocks and plates that the block reports' tests and the
// report gallery calculate and report: the flat plate block, the cross
// block and the continuous plate, each through the library's calculation as
// the calculation dialog runs it and with the chosen rebar row put into the
// report data block as the result window does. Each leaves the library ready
// for a report run; the report tests that drive the writers themselves fill
// the data block with LoadReportData.

#include "reaction/engine/AllowableStressResult.h"
#include "reaction/engine/basCalc.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "reaction/tests/HandCheckedCribReport.h"
#include "reaction/tests/HanryokuStateAccess.h"

#include <cstdint>
#include <functional>

namespace tarvek::reaction::blockreportcases {

// The calculation dialog works the ground pressure, and with it the beams'
// whole lengths L, as it opens and as the sizes are typed: its calculate
// button checks the plates (the virtual beam width b = L, the bearing area
// of the width) with those lengths.
inline void DialogGroundPressure(const clsHanryoku& lib, typHanInf& rec)
{
    basCalc::ChainStatus status;
    basCalc::CalcGroundPressure(rec, basCalc::ChainContext{lib.State().UnitType, false}, status);
}

// The flat plate block of AllowableStressBodies.h with σck 240 (24), σca 80
// (8), τca 3.9 (0.39), τpa 9.0 (0.90), τoa 14 (1.4), σsa 1800 (180), the
// ground bearing checked against qa 30 tf/m2 (300 kN/m2), the virtual beam
// width by `beamWidthFormula` (Type_Harihaba 0 to 8); the result window's
// first passing row of direction 1, D10 without stirrups, ticked. `adjust`
// changes the record before it is calculated (an anchor plate checked).
inline void RunFlatPlateBlock(clsHanryoku& lib, bool si, std::int16_t beamWidthFormula = 0,
                              const std::function<void(typHanInf&)>& adjust = {})
{
    handcheckedcrib::PrepareCase(lib, si);
    typHanInf rec = testbodies::flatPlateBlock(si);
    rec.Type_Harihaba = beamWidthFormula;
    rec.Han_Title = "手計算平板ブロック";
    rec.Chikumei = "検算地区";
    rec.Sokusenmei = "No.2";
    rec.WakuCalcType = 1;
    rec.IsSiji = -1;
    rec.Siji = si ? 300.0f : 30.0f;
    rec.Shiatsu[1] = si ? 24.0f : 240.0f;
    rec.Kyoyou[2] = si ? 8.0f : 80.0f;
    rec.Kyoyou[3] = si ? 0.39f : 3.9f;
    rec.Kyoyou[4] = si ? 0.9f : 9.0f;
    rec.Kyoyou[5] = si ? 1.4f : 14.0f;
    rec.PHaba = rec.Shiatsu[2];
    if (adjust)
        adjust(rec);
    typHan2Inf rec2;
    DialogGroundPressure(lib, rec);
    lib.RunPlateChecks(rec, rec2);
    lib.RunBodyCalc(rec, rec2);
    handcheckedcrib::KeepChosenRow(lib, handcheckedcrib::ArrangeDirectionOne(lib, false), 1, false);
}

// The cross block of AllowableStressBodies.h with double bars and the
// ground bearing checked; the result window's arrangement of direction 1 at
// the compression-steel ratio 1.0, the D13 row chosen. `adjust` changes the
// record before it is calculated.
inline void RunCrossBlock(clsHanryoku& lib, bool si, const std::function<void(typHanInf&)>& adjust = {})
{
    handcheckedcrib::PrepareCase(lib, si);
    typHanInf rec = testbodies::crossBlock(si);
    rec.IsSiji = -1;
    rec.Type_Haikin = 1;
    if (adjust)
        adjust(rec);
    typHan2Inf rec2;
    rec2.PlateType = 0;
    rec.PHaba = rec.Shiatsu[2];
    DialogGroundPressure(lib, rec);
    lib.RunPlateChecks(rec, rec2);
    lib.RunBodyCalc(rec, rec2);
    lib.ChangeTekkinHi(1.0f);
    constexpr int kD13 = 2;
    handcheckedcrib::KeepChosenRow(lib, handcheckedcrib::ArrangeDirectionOne(lib, false), kD13, true);
}

// The hand-checked crib frame as a continuous plate (Type_Han 4): two spans
// of 2.0 m and 0.5 m ends each way, Td = 20 tf (200 kN), the plate 300 mm
// thick with d = 220, d' = 50 mm, plate width u = 200 mm, qa = 30 tf/m2
// (300 kN/m2), τpa 9.0 kgf/cm2 (0.90 N/mm2), the load shared by both
// directions, each anchor's load over its virtual beam length; on an elastic floor K = 2.0 (kgf/cm3, ×10^4
// kN/m3), E = 2.0 (×10^5 kgf/cm2, ×10^7 kN/m2), the load shared by ratios.
// The D16 row of 4 + 4 bars chosen.
// `adjust` changes the record before it is calculated.
inline void RunContinuousPlate(clsHanryoku& lib, bool si, bool elasticFloor = false, std::int16_t beamWidthFormula = 0,
                               const std::function<void(typHanInf&)>& adjust = {})
{
    using namespace handcheckedcrib;
    PrepareCase(lib, si);
    typHanInf rec = CribFrameRecord(si);
    rec.Type_Han = 4;
    rec.Type_Harihaba = beamWidthFormula;
    rec.Kyoyou[4] = si ? 0.9f : 9.0f; // τpa, for the punching shear
    if (elasticFloor) {
        rec.Kouzou = 1;
        rec.Jiban = 2.0f;
        rec.HariDan = 2.0f;
        rec.KajuuBuntan = 0;
    }
    rec.Han_Title = "手計算連続板";
    if (adjust)
        adjust(rec);
    typHan2Inf rec2;
    rec.PHaba = rec.Shiatsu[2];
    DialogGroundPressure(lib, rec);
    lib.RunPlateChecks(rec, rec2);
    lib.RunBodyCalc(rec, rec2);
    ChooseD16FourAndFour(lib);
}

} // namespace tarvek::reaction::blockreportcases
