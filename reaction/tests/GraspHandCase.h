#pragma once
// The GRASP result window's hand-checked case (frmGRRes3_test, the report
// values and the report runs): RC-1530 / BP4016 over eight D16 bars, SI,
// Td = Td' = 300 kN, Tt = 240 kN (80 kN in x), qa 200, qu 1500 kN/m2, σca
// 8, τca 0.39, τoa 1.4, σsa1 175.8, τsa1 80 N/mm2.

#include "reaction/engine/HanRecords.h"
#include "reaction/engine/HanryokuState.h"

namespace tarvek::reaction::testbodies {

// The bar table's D16 (row 2: φ 15.9 mm, As 1.986 cm2, perimeter 5.0 cm)
// and the case's cover c = 50 mm with d from the plate's thickness.
inline void graspBarsAndCover(HanryokuState& st)
{
    st.Tables.RebarTable.resize(3);
    RebarRow& d16 = st.Tables.RebarTable[2];
    d16.Yobikei = "D16";
    d16.Phai = 15.9;
    d16.As = 1.986;
    d16.Perimeter = 5.0;
    st.Han2Inf.Grasp_c = 50;
    st.Han2Inf.Grasp_dType = 0;
}

// The case's forces and allowables in `rec` (σck and σsa are each test's).
inline void graspHandRecord(typHanInf& rec)
{
    rec.Type_Han = 5;
    rec.SekkeiAnchor = 300;
    rec.HoseiAnchor = 300;
    rec.G_TL_X = 80;
    rec.G_TL = 240;
    rec.Siji = 200;
    rec.IsSiji = -1;
    rec.G_Jiban = 1500;
    rec.Kyoyou[2] = 8;
    rec.Kyoyou[3] = 0.39f;
    rec.Kyoyou[5] = 1.4f;
    rec.G_Ouryokudo[1] = 175.8f;
    rec.G_Ouryokudo[2] = 80;
}

} // namespace tarvek::reaction::testbodies
