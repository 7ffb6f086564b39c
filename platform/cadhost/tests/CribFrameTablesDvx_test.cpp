// The crib-frame quantity tables through the drawing file: saved and read
// back equal (bracketed lengths, frames not counted, no kind chosen), and a
// file of no tables read as the one table every user expects.
#include "platform/cadhost/engine/DvxFile.h"

#include "platform/cadhost/engine/DrawingData.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

TEST(CribFrameTablesDvx, TablesComeBackFromTheFileEqual)
{
    DrawingData d;
    CCom105data& first = d.com105.datas[0];
    first.strName = "横枠 北側";
    first.nKind = -1; // stored with no kind chosen
    first.nKoushiten = 50;
    first.nMainAnc = 50;
    first.nSubAnc = 100;
    first.lengths.push_back({"1", "80.00", "(79.50)", 1, "BALLOON-1"});
    first.lengths.push_back({"2", "80.00", "", 0, "BALLOON-2"});
    first.lengths.push_back({"A1", "12.35", "(12.00)", 0, ""});
    d.com105.AddData();
    CCom105data& second = d.com105.datas[1];
    second.nKind = 1;
    second.lengths.push_back({"", "", "", 1, ""});
    d.com105.AddData(); // a table of no frames
    d.com105.SetCurrentSel(2);

    tarvek::test_support::ScratchDir dir;
    const std::string path = dir.file("crib.dvx").string();
    WriteDvxFile(d, path);
    const std::unique_ptr<DrawingData> back = ReadDvxFile(path);
    ASSERT_EQ(back->com105.datas.size(), 3u);
    EXPECT_EQ(back->com105.datas, d.com105.datas);
    EXPECT_EQ(back->com105.datas[0].nKind, -1);
    EXPECT_EQ(back->com105.datas[0].lengths[1].bUse, 0);
    EXPECT_EQ(back->com105.datas[0].lengths[2].strKakkoLength, "(12.00)");
    EXPECT_EQ(back->com105.datas[1].strName, "法枠延長 2");
    EXPECT_EQ(back->com105.nCurSel, 0) << "the selection is not stored";
    EXPECT_EQ(back->com105.GetCurDataPtr()->strName, "横枠 北側");
}

TEST(CribFrameTablesDvx, AFileOfNoTablesReadsAsOneNewTable)
{
    DrawingData d;
    d.com105.datas.clear();
    const std::unique_ptr<DrawingData> back = ReadDvxBytes(WriteDvxBytes(d), "none.dvx");
    ASSERT_EQ(back->com105.datas.size(), 1u);
    EXPECT_EQ(back->com105.datas[0].strName, "法枠延長 1");
    EXPECT_EQ(back->com105.datas[0].GetLenSize(), 0u);
    EXPECT_EQ(back->com105.nCurSel, 0);
    EXPECT_NO_THROW(back->com105.GetCurDataPtr());
}

} // namespace
} // namespace tarvek::cad
