#pragma once
// Bodies worked by hand that more than one test runs through the
// allowable-stress calculation: their inputs in either unit system.

#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CDataTekkinRange.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/HanTables.h"

#include <array>
#include <vector>

namespace tarvek::reaction::testbodies {

// A flat plate block on its own anchor: arms 0.6 m (vertical beam) and
// 0.5 m (horizontal beam), one common section with effective depth
// d = 220 mm, bearing plate u = 200 mm, box-out D = 95 mm, virtual beam width
// b = u + d limited by the member sizes, load spread over the arms, moment
// and shear checked at b/2, anchor plate by the first method with long-term
// SS400 allowables (1400 kgf/cm2, 140 N/mm2). Td = Td' = 20 tf (200 kN).
inline typHanInf flatPlateBlock(bool si)
{
    typHanInf rec;
    rec.Type_Han = 2;
    rec.Kouzou = 0;
    rec.Buntan = 0;
    rec.Type_Danmen = 0;
    rec.Type_lh = 1;
    rec.Type_lw = 1;
    rec.Type_w = 0;
    rec.Type_Mmax = 0;
    rec.Type_Smax = 0;
    rec.Type_SmaxSyousa = 1;
    rec.Type_MmaxSyousa = 1;
    rec.Type_Harihaba = 0;
    rec.KasouHariLimit = 0;
    rec.IsSiji = 0;
    rec.SekkeiAnchor = si ? 200.0f : 20.0f;
    rec.HoseiAnchor = 12345.0f; // left by an earlier run: Td' is worked out anew
    rec.Kyoyou[6] = si ? 180.0f : 1800.0f;
    rec.Shiatsu[2] = 200.0f;
    rec.Shiatsu[3] = 95.0f;
    for (int dir = 1; dir <= 2; ++dir) {
        rec.WakuKeijou(dir, 1) = 2.0f;
        rec.WakuKeijou(dir, 2) = 2.0f;
    }
    rec.WakuKeijou(1, 3) = rec.WakuKeijou(1, 4) = 0.6f;
    rec.WakuKeijou(2, 3) = rec.WakuKeijou(2, 4) = 0.5f;
    rec.DanmenKeijou(1, 1) = 300.0f; // replaced by the virtual beam width
    rec.DanmenKeijou(1, 2) = 300.0f;
    rec.DanmenKeijou(1, 3) = 220.0f;
    rec.DanmenKeijou(1, 4) = 50.0f;
    rec.PKyoyou = 0;
    rec.PPlate = 0;
    return rec;
}

// A cross block on its own anchor: arms 0.7 m (vertical beam) and 0.5 m
// (horizontal beam), one common section 300 × 300 mm with d = 230 mm, line
// load spread equally over both beams without the crossing, moment and shear
// checked at b/2, ground bearing checked against qa = 40 tf/m2 (400 kN/m2),
// bearing plate u = 200 mm, box-out D = 95 mm, σck 240 kgf/cm2 (24 N/mm2),
// σsa 1800 kgf/cm2 (180 N/mm2). Td = 20 tf (200 kN), no skew correction.
inline typHanInf crossBlock(bool si)
{
    typHanInf rec = flatPlateBlock(si);
    rec.Type_Han = 3;
    rec.IsSiji = 1;
    rec.Siji = si ? 400.0f : 40.0f;
    rec.Shiatsu[1] = si ? 24.0f : 240.0f;
    rec.Shiatsu[4] = 300.0f; // bearing area as wide as the beam
    rec.WakuKeijou(1, 3) = rec.WakuKeijou(1, 4) = 0.7f;
    rec.WakuKeijou(2, 3) = rec.WakuKeijou(2, 4) = 0.5f;
    rec.DanmenKeijou(1, 1) = 300.0f;
    rec.DanmenKeijou(1, 2) = 300.0f;
    rec.DanmenKeijou(1, 3) = 230.0f;
    rec.Kyoyou[2] = si ? 8.0f : 80.0f; // σca
    rec.Kyoyou[3] = si ? 0.39f : 3.9f; // τca
    rec.Kyoyou[5] = si ? 1.4f : 14.0f; // τoa
    rec.Type_CalcHaitiLen = 0;
    rec.HaitiLenKeijyou(1, 1) = 200.0f; // bars laid over 200 mm
    return rec;
}

// The bars these bodies are arranged with: rows 1 to 3 of the rebar table
// (D10, D13, D16; diameter mm, area cm2, perimeter cm), the rest unused.
inline std::vector<RebarRow> threeBars()
{
    std::vector<RebarRow> bars(12);
    bars[0] = {true, "D10", 0.56, 9.53, 0.7133, 3.0};
    bars[1] = {true, "D13", 0.995, 12.7, 1.267, 4.0};
    bars[2] = {true, "D16", 1.56, 15.9, 1.986, 5.0};
    return bars;
}

// Main bars D10 to D16, no count limit.
inline CDataTekkinRange barRange()
{
    CDataTekkinRange tekkin;
    tekkin.IndexMin = 1;
    tekkin.IndexMax = 3;
    return tekkin;
}

// Stirrups allowed: 2 legs of D10, spacing 100 to 300 mm.
inline CDataStirrupRange stirrups()
{
    CDataStirrupRange stirrup;
    stirrup.IsSelect = -1;
    stirrup.IndexTekkin = 1;
    stirrup.num = 2;
    stirrup.MinLen = 100;
    stirrup.MaxLen = 300;
    return stirrup;
}

// Stirrup spacing in steps of 50 mm, 25 mm clear between bars, 40 mm cover.
inline CDataDanmenCommon sectionRules()
{
    CDataDanmenCommon danmen;
    danmen.StirrupMarume = 50;
    danmen.SuiheiAki = 25;
    danmen.MinKaburi = 40;
    return danmen;
}

// SS400's allowables, long-term and short-term: σsa 1400/2100 kgf/cm2
// (140/210 N/mm2), τsa 800/1200 (80/120).
inline std::array<SteelAllowableRow, 2> ss400()
{
    return {SteelAllowableRow{1400, 2100, 140, 210}, SteelAllowableRow{800, 1200, 80, 120}};
}

} // namespace tarvek::reaction::testbodies
