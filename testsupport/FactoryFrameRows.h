#pragma once

// One reaction-body step of each priced family, with the kind and standards
// the cost bridge makes, for the checks and the benchmark that price them from
// the shipped rate and price files.

#include "estimate/engine/CondRecords.h"

#include <cstdint>
#include <vector>

namespace tarvek::estimate::factory_rows {

struct FrameCase {
    const char* name;
    typCOND_FRAME row;
};

inline typCOND_FRAME FrameRow(std::int16_t no, std::int16_t stdd1, std::int16_t stdd2, float anchors)
{
    typCOND_FRAME row;
    row.intNo = no;
    row.intStdd1 = stdd1;
    row.intStdd2 = stdd2;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = anchors;
    row.usrComm.sglHorzSpace = 10.0f / anchors * 2.0f;
    return row;
}

// A frame of three spans of 2.0 m with 0.5 m overhangs, beams 0.3 x 0.3 m.
inline typCOND_FRAME SpanRow(std::int16_t no, std::int16_t stdd1)
{
    typCOND_FRAME row = FrameRow(no, stdd1, 0, 12.0f);
    row.sglColNum = 4.0f;
    row.usrMainSize.intSpanNum = 3;
    row.usrMainSize.sglSpanL1 = 2.0f;
    row.usrMainSize.sglSpanL2 = 2.0f;
    row.usrMainSize.sglTopHari1 = 0.5f;
    row.usrMainSize.sglTopHari2 = 0.5f;
    row.usrMainSize.sglBtmHari1 = 0.5f;
    row.usrMainSize.sglBtmHari2 = 0.5f;
    row.usrMainSize.sglWidth = 0.3f;
    row.usrMainSize.sglHeight = 0.3f;
    return row;
}

// Small beams of 0.2 x 0.2 m (shotcrete section class 2) every 1.0 m.
inline typCOND_FRAME WithSmallBeams(typCOND_FRAME row)
{
    row.usrChildSize = row.usrMainSize;
    row.usrChildSize.sglWidth = 0.2f;
    row.usrChildSize.sglHeight = 0.2f;
    row.sglChildSetWidth = 1.0f;
    return row;
}

// A plate of 2.0 x 2.0 m.
inline typCOND_FRAME PlateRow(std::int16_t no, std::int16_t stdd1, std::int16_t stdd2)
{
    typCOND_FRAME row = FrameRow(no, stdd1, stdd2, 12.0f);
    row.usrMainSize.sglVert = 2.0f;
    row.usrMainSize.sglHorz = 2.0f;
    row.usrMainSize.sglWidth = 0.3f;
    row.usrMainSize.sglHeight = 0.3f;
    row.usrMainSize.sglTopHari1 = 0.9f;
    row.usrMainSize.sglTopHari2 = 0.9f;
    row.usrMainSize.sglBtmHari1 = 0.9f;
    row.usrMainSize.sglBtmHari2 = 0.9f;
    return row;
}

inline std::vector<FrameCase> FrameCases()
{
    std::vector<FrameCase> cases;
    cases.push_back({"SiteCastFrame", SpanRow(1, 1)});
    cases.push_back({"Shotcrete300", SpanRow(2, 3)});
    cases.push_back({"SiteCastWithSmallBeams", WithSmallBeams(SpanRow(1, 1))});
    cases.push_back({"ShotcreteWithSmallBeams", WithSmallBeams(SpanRow(2, 3))});
    cases.push_back({"CrossBlock", PlateRow(3, 1, 0)});
    cases.push_back({"FlatBlock", PlateRow(4, 1, 0)});
    cases.push_back({"ContinuousPlate", SpanRow(5, 1)});
    cases.push_back({"PcFrame", PlateRow(6, 4, 2)});
    cases.push_back({"PucPlate", PlateRow(7, 5, 3)});
    cases.push_back({"FitFrame", PlateRow(8, 3, 2)});
    typCOND_FRAME ffu = PlateRow(11, 2, 1);
    ffu.usrMainSize.sglVert = 1.6f;
    cases.push_back({"FfuPlate", ffu});
    typCOND_FRAME grasp = FrameRow(12, 2, 0, 12.0f);
    grasp.usrMainSize.sglVert = 1.2f;
    grasp.usrMainSize.sglHeight = 0.25f;
    grasp.usrMainSize.sglHorz = 0.4f;
    grasp.usrMainSize.sglBP_t = 0.012f;
    grasp.usrMainSize.intGRASPTekkin = 4;
    grasp.GRASP_c = 50.0;
    cases.push_back({"Grasp", grasp});
    cases.push_back({"SuperMetalFrame", PlateRow(13, 3, 20)});
    cases.push_back({"SuperMetalOcto", PlateRow(13, 4, 1)});
    cases.push_back({"AcrFrame", PlateRow(15, 2, 5)});
    cases.push_back({"GetPlate", PlateRow(16, 1, 3)});
    typCOND_FRAME koala = PlateRow(17, 2, 3);
    koala.sngKoalaUnpan = 1.2f;
    koala.sngKoalaKoubai = 1.1f;
    koala.intKoalaDoshitu = 1;
    koala.sngKoalaKimenMenseki = 25.0f;
    cases.push_back({"KoalaAssembled", koala});
    typCOND_FRAME koalaA = koala;
    koalaA.intStdd1 = 1;
    koalaA.intKoalaDoshitu = 0;
    cases.push_back({"KoalaOnePiece", koalaA});
    cases.push_back({"RcCrossBlock", PlateRow(18, 2, 4)});
    typCOND_FRAME kit = PlateRow(19, 1, 10);
    kit.sngPlateW = 0.4f;
    cases.push_back({"KitPlate", kit});
    typCOND_FRAME dsc = PlateRow(20, 1, 2);
    dsc.usrMainSize.sglHorz = 1.75f;
    cases.push_back({"DsRoundPlate", dsc});
    typCOND_FRAME panel = PlateRow(21, 1, 25);
    panel.IsAPLSheetRodo = 1;
    panel.sngSheetMenseki = 2.5f;
    cases.push_back({"AnchorPanel", panel});
    typCOND_FRAME as = PlateRow(22, 1, 5);
    as.sngPlateW = 0.6f;
    cases.push_back({"AsSteelPlate", as});
    cases.push_back({"AsrcPlate", PlateRow(23, 2, 3)});
    typCOND_FRAME escon = PlateRow(24, 2, 5);
    escon.sngPlateW = 1.2f;
    cases.push_back({"EsconPlate", escon});
    // Backfill behind a PUC plate of 2.0 m (size class 200 cm), 10 cm mortar.
    typCOND_FRAME backfill = PlateRow(7, 1, 2);
    backfill.IsUragome = -1;
    backfill.UragomeRitu = 50;
    backfill.MortarHIndex = 1;
    cases.push_back({"PucWithBackfill", backfill});
    return cases;
}

} // namespace tarvek::estimate::factory_rows
