#include "platform/cadhost/engine/DrawingData.h"

#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

TEST(DrawingData, ANewDrawingAndWhatAResetBeforeALoadKeeps)
{
    DrawingData d;
    EXPECT_EQ(d.versionText, "DROVA5 ver6.00 DATE 2015/10/01");
    EXPECT_EQ(d.settings.current_version_use_for_ocx, 600);
    EXPECT_EQ(d.lineTypes.GetSize(), 9);
    EXPECT_EQ(d.papers.GetSize(), 1);
    EXPECT_EQ(d.Manage().GetLiveCount(), 0);

    auto line = std::make_unique<CLine>();
    line->AddPt(CDPoint(0, 0));
    line->AddPt(CDPoint(1, 0));
    d.Manage().AddTail(std::move(line));
    d.lineTypes.AddLineType(CLineType2("赤", 0, 1, 0x0000FF, 0x0000FF, 0));
    d.texts[1] = "平面図";
    d.paperOrigin = CDPoint(5, 6);
    d.ResetForLoad();
    EXPECT_EQ(d.Manage().GetStrokeList().GetCount(), 0);
    EXPECT_EQ(d.lineTypes.GetSize(), 9);
    EXPECT_EQ(d.texts[1], "平面図");
    EXPECT_EQ(d.paperOrigin, CDPoint(5, 6));
}

} // namespace
} // namespace tarvek::cad
