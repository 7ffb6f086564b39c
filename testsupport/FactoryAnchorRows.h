#pragma once

// Anchor-works rows for the checks that estimate them: one under the MLIT
// rates, one of the NM system and one of the RSI system, the first two priced
// from the shipped rate and price files; and a maintenance step.

#include "estimate/engine/CondRecords.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace tarvek::estimate::factory_rows {

// Product 1 (○5-1), 5 anchors of Td 30 tf (below 400 kN) drilled at φ135,
// with the drilled lengths given by soil code.
inline typCOND_ANC Product1Row(std::initializer_list<std::pair<int, float>> drilled)
{
    typCOND_ANC row;
    row.intNo = 1;
    row.intStdd1 = 1;
    row.intStdd2 = 1;
    row.intDigFAI = 135;
    row.sglFrameThick = 0.5f;
    row.sglFixL = 4.0f;
    row.sglFreeL = 8.0f;
    row.sglRestL = 1.0f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 5.0f;
    row.usrComm.sglHorzSpace = 2.5f;
    row.usrComm.sglTd[0] = 30.0f;
    row.usrComm.intSekouDan = 3;
    for (const auto& [soil, length] : drilled)
        row.usrDigL.sglLength[soil] = length;
    return row;
}

// Product 1 drilled 10 m in clay and 2 m in soft rock, with 2 m² of
// scaffold.
inline typCOND_ANC MlitAnchorRow()
{
    typCOND_ANC row = Product1Row({{2, 10.0f}, {8, 2.0f}});
    row.AshibaArea = 2.0;
    return row;
}

// Product 17 (NM), 8 anchors of 4 strands and Td 45 tf (441 kN: the 700 kN
// class) at φ115, 6 m in sand and 1.5 m in medium rock.
inline typCOND_ANC NmAnchorRow()
{
    typCOND_ANC row;
    row.intNo = 17;
    row.intStdd1 = 1;
    row.intStdd2 = 1;
    row.intStrandNum = 4;
    row.intDigFAI = 115;
    row.sglPlateThick = 0.025f;
    row.sglPlateL = 0.3f;
    row.sglRestL = 1.5f;
    row.sglFreeL = 4.0f;
    row.sglFixL = 6.0f;
    row.intFrameNo = 1;
    row.usrDigL.sglLength[3] = 6.0f;
    row.usrDigL.sglLength[9] = 1.5f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 8.0f;
    row.usrComm.sglHorzSpace = 2.5f;
    row.usrComm.intSekouDan = 2;
    row.usrComm.sglTd[0] = 45.0f;
    row.AshibaArea = 2.0;
    return row;
}

// Product 77 (RSI-F-U), 10 anchors of `strands` strands and Td 45 tf drilled
// at φ115, 8 m in sand and 2 m in soft rock (double tube, 10 m: length class
// 1), bond 6 m, free 4 m, extra 1.5 m (tendon 11.5 m), an injection pipe of
// 55 mm, τR 1.6, manchette 500 mm.
inline typCOND_ANC RsiAnchorRow(std::int16_t strands)
{
    typCOND_ANC row;
    row.intNo = 77;
    row.intStdd1 = 1;
    row.intStdd2 = 2;
    row.intStrandNum = strands;
    row.intDigFAI = 115;
    row.sglPlateL = 0.25f;
    row.sglPlateThick = 0.019f;
    row.sglRestL = 1.5f;
    row.sglFreeL = 4.0f;
    row.sglFixL = 6.0f;
    row.usrDigL.sglLength[3] = 8.0f;
    row.usrDigL.sglLength[8] = 2.0f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 10.0f;
    row.usrComm.sglHorzSpace = 2.5f;
    row.usrComm.intSekouDan = 3;
    row.usrComm.sglTd[0] = 45.0f;
    row.sglInjectionKei = 55.0f;
    row.sglRSITauR = 1.6f;
    row.sglRSIMansL = 500.0f;
    row.AshibaArea = 2.0;
    return row;
}

// A maintenance step: Td 500, lift-off on a wedge head (0) and
// re-tensioning on a nut (1).
inline typCOND_COMM MaintenanceComm()
{
    typCOND_COMM comm;
    comm.bytBroadKind = broad_kind::kMaintenance;
    comm.intStepNumAnc = 1;
    comm.intStepNumFrame = 1;
    comm.Td = 500.0;
    comm.LiftoffTeityakuType = 0;
    comm.FixingTeityakuType = 1;
    return comm;
}

// Its one row: 10 anchors of product 1 at 2.0 m spacing.
inline typCOND_ANC MaintenanceRow()
{
    typCOND_ANC row;
    row.intNo = 1;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 10.0f;
    row.usrComm.sglHorzSpace = 2.0f;
    return row;
}

} // namespace tarvek::estimate::factory_rows
