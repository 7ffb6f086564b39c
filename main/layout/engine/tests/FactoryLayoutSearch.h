#pragma once
// A layout search on the factory catalogues: both libraries opened on a
// private copy of them, a site-cast crib frame and two tendons, ready to run
// on a section. The tests and the benchmarks set their own ranges on top.

#include "anchorcalc/engine/AncLimit.h"
#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CDataCheck.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/MessageSink.h"
#include "estimate/engine/CondRecords.h"
#include "main/data/DesignCase.h"
#include "main/data/SectionData.h"
#include "main/layout/engine/LayoutSearchDriver.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/AllowableStressBodies.h"

#include <array>
#include <filesystem>
#include <memory>
#include <utility>

namespace tarvek::layout::testcase {

struct FactoryLayoutSearch {
    RecordingMessageSink sink;
    anchor::clsAnchor anchors{sink};
    reaction::clsHanryoku hanryoku{sink};
    casedata::DesignCase dc;
    std::shared_ptr<reaction::CDataGenbaFrameList> frames;
    anchor::AncLimit limits{};
    reaction::CDataUragome uragome;
    estimate::typCOND_CHOICE cost = estimate::MakeDefaultCondChoice();
    LayoutSearchTables tables;
    section::SearchProgress progress;

    // Copies the factory catalogues into `root` and opens both libraries on
    // them; `pr` is the required restraint (tf/m, kN/m). False when the
    // anchor catalogue does not open.
    bool OpenFactoryCatalogues(const std::filesystem::path& root, std::array<float, 2> pr)
    {
        namespace fs = std::filesystem;
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova", root / "DividoDova", fs::copy_options::recursive);
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData", root / "HanData", fs::copy_options::recursive);
        anchors.MainEXEPath(root);
        anchors.DataPath(root / "DividoDova");
        anchors.DatabaseFolder("AncDB00\\");
        if (!anchors.DataInit_LoadAnchorMDB())
            return false;
        anchors.Set_pintUnit(1);
        hanryoku.DataPath(root / "HanData");
        hanryoku.DataInit(dc.HanDesign, dc.HanDesign2);
        hanryoku.SIunit(true);
        dc.HanDesign = reaction::testbodies::crossBlock(true);
        dc.HanDesign.Type_Han = 0;
        dc.HanDesign.IsSiji = 0;
        dc.HanDesign.WakuCalcType = 1;
        hanryoku.HanData(dc.HanDesign);
        frames = hanryoku.GetGenbaFrameListClone();
        limits = anchors.AncLimitGet();

        anchor::typANCINF& a = dc.AnchorDesign;
        a = anchor::basAnchor::MakeDefaultAncData();
        a.sngGRest = pr;
        a.sngAngFri = 0.0f;
        a.usrCond[1].sngResFri = 0.8f;
        a.usrCond[0].sngDSafetyFac = 2.5f;
        for (const auto& [code, meCode] : {std::pair<std::int16_t, std::int16_t>{1, 1}, {1, 6}}) {
            anchor::typTENINF& t = a.usrTENDON[static_cast<std::size_t>(a.intTendonNum++)];
            t.intCode = code;
            t.intMeCode = meCode;
            t.sngStrsAdh = {10.0f, 1.0f};
            t.TeityakuType = 1;
        }
        return true;
    }

    // The search case on `section`, with both libraries, handed to `step`.
    template <class Step> auto WithCase(const section::SlopeSection& section, Step step)
    {
        SizingCase sizing{dc.HanDesign, dc.HanDesign2, *frames, *dc.DesignSeinouKeisuu, dc.Layout};
        const LayoutSearchCase c{section,
                                 dc.Layout,
                                 dc.AnchorDesign,
                                 sizing,
                                 0,
                                 0,
                                 std::make_shared<anchor::CDataCheck>(),
                                 limits,
                                 nullptr,
                                 uragome,
                                 cost,
                                 dc.HanDesign.Han_Title};
        ClsAnchorPatternLibrary anchorLib(anchors);
        ClsHanryokuSizingLibrary reactionLib(hanryoku);
        return step(c, LayoutSearchLibraries{anchorLib, reactionLib});
    }

    LayoutSearchOutcome RunSearch(const section::SlopeSection& section, LayoutSearchObserver& observer)
    {
        return WithCase(section, [&](const LayoutSearchCase& c, const LayoutSearchLibraries& libs) {
            return RunLayoutSearch(c, libs, tables, progress, observer);
        });
    }

    // Stored result `k` drawn again, as the results window does.
    DrawnResult DrawResult(const section::SlopeSection& section, int k)
    {
        return WithCase(section, [&](const LayoutSearchCase& c, const LayoutSearchLibraries& libs) {
            return DrawLayoutResult(c, libs, tables, k);
        });
    }
};

} // namespace tarvek::layout::testcase
