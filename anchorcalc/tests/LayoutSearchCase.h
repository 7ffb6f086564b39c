#pragma once
// The case the automatic layout search calculates over and over: the methods
// of the factory catalogue whose first tendon types a typical search
// compares, repeated over their types until 33 entries are listed, with the
// detail settings an engineer fills for the methods that need them. Shared
// by the calculation benchmark and the tests that pin its results.

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/MethodTable.h"
#include "anchorcalc/engine/basAnchor.h"

namespace tarvek::anchor::testing {

// Horizontal-force case in SI: 300 kN per anchor at 20, 30 and 40 degrees,
// ground tau 0.8 N/mm2, Fs 2.5, bond stress 10 kgf/cm2 / 1.0 N/mm2.
inline typANCINF LayoutSearchCase(const MethodTableState& methods)
{
    typANCINF c = basAnchor::MakeDefaultAncData();
    c.bytExtType = 1;
    c.usrHor[0].bytHorUnit = 1;
    c.usrHor[1].sngHori = 300.0f;
    c.sngIncLow = 20.0f;
    c.sngIncUpp = 40.0f;
    c.sngIncInt = 10.0f;
    c.usrCond[1].sngResFri = 0.8f;
    c.usrCond[0].sngDSafetyFac = 2.5f;
    for (int type = 0; type < 7 && c.intTendonNum < 33; ++type) {
        for (std::int16_t i = 0; i < methods.MethodTableCount && c.intTendonNum < 33; ++i) {
            const auto& m = methods.MethodTable[static_cast<std::size_t>(i)];
            if (m.intMeCode == 0 || m.strDltFlg != "0" || m.intStaNum <= type) {
                continue;
            }
            typTENINF& t = c.usrTENDON[static_cast<std::size_t>(c.intTendonNum++)];
            t.intCode = m.intCode;
            t.intMeCode = m.intMeCode;
            t.intStaNo = static_cast<std::int16_t>(type);
            t.sngStrsAdh = {10.0f, 1.0f};
            t.TeityakuType = 1;
            TypDetailItemInf& d = c.usrTENDONDetail[static_cast<std::size_t>(c.intTendonNum - 1)];
            d.sngSigmaca = 5.4f;
            d.sngqu = 8.0f;
            d.sngPoason = 0.3f;
            d.sngk0 = 0.429f;
            d.sngFai = 30.0f;
            d.RSI_TauR = 1.5f;
            d.RSI_TauTa = 0.75f;
            d.sngHakaiAnzenritu = 2.5f;
            d.sngHeisokuAnzenritu = 1.5f;
            d.intDoshitu = 1;
        }
    }
    return c;
}

} // namespace tarvek::anchor::testing
