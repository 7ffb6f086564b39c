#pragma once
// The steel wale's hand case (frmKHRes1_test, frmCalc5_test,
// SteelWaleEndToEnd_test and the report runs): uniform load on 2 spans
// l = 2.00 m with overhangs 0.50 m, LB = 2.00 m, α = 30°, Td = 300 kN,
// n = m = 300 mm, d3 = 100 mm; and the three H-sections the result window
// offers for it (H-200, H-300, H-400, all marked).

#include "reaction/engine/HanRecords.h"
#include "reaction/engine/HanTables.h"

namespace tarvek::reaction::testbodies {

// The wale's loads and spans in `r`.
inline void steelWaleHandLoads(typHanInf& r)
{
    r.KH_Td = 300.0f;
    r.KH_ln = 2;
    r.KH_l = 2.0f;
    r.KH_ll = 0.5f;
    r.KH_lr = 0.5f;
    r.KH_LB = 2.0f;
    r.KH_alfa = 30.0f;
    r.KH_nmCalcType = 1;
    r.KH_n = 300.0f;
    r.KH_m = 300.0f;
    r.KH_d3 = 100.0f;
}

// H-200×200×8×12, H-300×300×10×15 and H-400×400×13×21 (Zx, Zy in cm3, the
// weight in kg/m) as the first three rows of the H-section table, marked.
inline void threeHSections(HanTables& t)
{
    const auto row = [](double h, double b, double t1, double t2, double zx, double zy, double w) {
        HSectionRow r;
        r.IsSelect = true;
        r.Values = {h, b, h, b, t1, t2, 13, 0, w, 0, 0, zx, zy};
        return r;
    };
    t.HSectionTable[0] = row(200, 200, 8, 12, 472, 160, 49.9);
    t.HSectionTable[1] = row(300, 300, 10, 15, 1360, 450, 94.0);
    t.HSectionTable[2] = row(400, 400, 13, 21, 3330, 1120, 172.0);
    t.SteelSectionCount = {3, 0};
}

// The pedestal and its plate by model 0: t1 = 12, a = 300, h1 = h2 = h3 =
// 300, Dr = 100, G = 200, D = 50, u = 300, t2 = 50 mm.
inline void pedestalModel0(typHanInf& rec)
{
    rec.KD_t1 = 12;
    rec.KD_a = 300;
    rec.KD_h1 = rec.KD_h2 = rec.KD_h3 = 300;
    rec.KD_Dr = 100;
    rec.KD_G = 200;
    rec.KD_D = 50;
    rec.KD_u = 300;
    rec.KD_t2 = 50;
    rec.KD_CalcType = 0;
}

} // namespace tarvek::reaction::testbodies
