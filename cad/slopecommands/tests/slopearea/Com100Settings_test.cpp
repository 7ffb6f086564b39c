/*
 * Pins how the slope-area settings travel between CCom100Settings, the block array and a drawing's
 * line type table. Loading copies settings into a CBlockArray and storing brings its edits back,
 * while the line type strings stay with the settings. A line type slot is a number and a profile
 * string at the same index: SetCom100Linetypes goes from string to number and may append to the
 * table, SetCom100LinetypeProfileStr goes from number to string, and FitCom100LinetypesToTable
 * replaces numbers the table cannot hold. The number -1 pairs with kLayerBasicLineType.
 */
#include "cad/slopecommands/engine/slopearea/Com100Settings.h"

#include "platform/cadcore/LineType.h"

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

TEST(Com100SettingsTest, AFreshLibraryHasTheFactorySettings)
{
    const CCom100Settings s;
    EXPECT_EQ(s.keta1, (std::array<int, 4>{3, 2, 2, 2})) << "3 decimals for sides, 2 for areas";
    EXPECT_EQ(s.keta2, (std::array<int, 4>{2, 2, 2, 2}));
    EXPECT_EQ(s.marume, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(s.tan5, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(s.bangouSize, 3.5);
    EXPECT_EQ(s.zuTextW, 2.5);
    EXPECT_EQ(s.zuTextH, 2.5);
    EXPECT_EQ(s.cellH, 6.0);
    EXPECT_EQ(s.cellW, 20.0);
    EXPECT_EQ(s.strH, 2.5);
    EXPECT_EQ(s.strW, 2.5);
    EXPECT_EQ((std::array<int, 4>{s.kakkoOn1, s.kakkoDisp1, s.kakkoPos, s.kakkoOn2}), (std::array<int, 4>{1, 1, 0, 1}));
    EXPECT_EQ((std::array<int, 4>{s.kakkoDisp2, s.kakkoDisp3, s.cellTytle, s.hyouTytleOn}),
              (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_EQ(s.font, "ＭＳ ゴシック");
    EXPECT_EQ(s.charSet, 1);
    EXPECT_EQ(s.lType, (std::array<int, 6>{11, 2, 11, 2, 4, 2}));
    EXPECT_EQ(s.layerNum, (std::array<int, 7>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(s.maxRow, 20);
    EXPECT_EQ(s.copyCtoA, 1);
    for (const std::string& str : s.lTypeStr)
        EXPECT_TRUE(str.empty());
}

TEST(Com100SettingsTest, TheBlockArrayGetsTheSettingsAndGivesThemBack)
{
    CCom100Settings s;
    s.maxRow = 7;
    s.font = "IPAGothic";
    s.lTypeStr[0] = "kept";
    CLTypeArray table;
    CBlockArray blocks;
    // The array keeps the address of the table, not a copy, so the table has to live as long as
    // the array uses it.
    LoadCom100Settings(blocks, s, &table);
    EXPECT_EQ(blocks.maxRow, 7);
    EXPECT_EQ(blocks.keta1, s.keta1);
    EXPECT_EQ(blocks.lTypeTable, &table);
    // One scalar and the last element of an array are edited in the block array alone, so the new
    // values in s can come only from the store call.
    blocks.cellW = 33.0;
    blocks.layerNum[6] = 1;
    StoreCom100Settings(blocks, s);
    EXPECT_EQ(s.cellW, 33.0);
    EXPECT_EQ(s.layerNum[6], 1);
    EXPECT_EQ(s.font, "IPAGothic");
    EXPECT_EQ(s.lTypeStr[0], "kept") << "the array has no profile strings";
}

// A table of three line types: solid black, dotted red, dashed blue.
CLTypeArray com100SettingsTable()
{
    // Order matters here: the tests address the entries by index (0 solid, 1 dotted, 2 dashed),
    // and the first type appended lands at 3.
    CLTypeArray table;
    table.AddLineType(CLineType2("直線", 0, 1, 0x000000, 0xFFFFFF, 0));
    table.AddLineType(CLineType2("点線", 2, 1, 0xFF0000, 0xFFFF00, 0));
    table.AddLineType(CLineType2("破線", 1, 2, 0x0000FF, 0x0000FF, 0));
    return table;
}

TEST(Com100SettingsTest, LayerBasicStringsGiveMinusOneAndLeaveTheTable)
{
    CCom100Settings s;
    s.lTypeStr.fill(kLayerBasicLineType);
    CLTypeArray table = com100SettingsTable();
    // Copied before the call, so comparing whole tables would show a changed entry as well as an
    // added one.
    const CLTypeArray before = table;
    SetCom100Linetypes(s, table);
    EXPECT_EQ(s.lType, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(table, before);
    for (const std::string& str : s.lTypeStr)
        EXPECT_EQ(str, kLayerBasicLineType);
}

TEST(Com100SettingsTest, HeldLineTypesAreFoundAndMissingOnesAppended)
{
    CLTypeArray table = com100SettingsTable();
    const std::string dotted = table.GetLtype(1)->MakeProfileString();
    const std::string dashed = table.GetLtype(2)->MakeProfileString();
    const std::string thick = CLineType2("太線", 0, 5, 0x00FF00, 0x00FF00, 0).MakeProfileString();
    CCom100Settings s;
    s.lTypeStr = {dashed, kLayerBasicLineType, dotted, thick, thick, dashed};
    SetCom100Linetypes(s, table);
    // The thick line is appended once, at the table's former size 3; the
    // second string finds it there.
    EXPECT_EQ(s.lType, (std::array<int, 6>{2, -1, 1, 3, 3, 2}));
    ASSERT_EQ(table.GetSize(), 4);
    EXPECT_EQ(s.lTypeStr[3], thick);
    EXPECT_EQ(s.lTypeStr[0], dashed);
}

TEST(Com100SettingsTest, ProfileStringsFollowTheNumbers)
{
    const CLTypeArray table = com100SettingsTable();
    CCom100Settings s;
    s.lType = {-1, 0, 1, 2, 2, -1};
    // A stale string in a slot numbered -1 shows that the layer string replaces what was there.
    s.lTypeStr[5] = "old";
    SetCom100LinetypeProfileStr(s, table);
    EXPECT_EQ(s.lTypeStr[0], kLayerBasicLineType);
    EXPECT_EQ(s.lTypeStr[1], table.GetLtype(0)->MakeProfileString());
    EXPECT_EQ(s.lTypeStr[2], table.GetLtype(1)->MakeProfileString());
    EXPECT_EQ(s.lTypeStr[3], table.GetLtype(2)->MakeProfileString());
    EXPECT_EQ(s.lTypeStr[5], kLayerBasicLineType);
}

TEST(Com100SettingsTest, ANumberOutsideTheTableKeepsItsString)
{
    const CLTypeArray table = com100SettingsTable();
    CCom100Settings s; // 11 and 4 lie outside a table of three
    // Slot 0 holds 11, past the last index 2, so its string survives. Slot 1 holds 2, the last
    // valid index, and gets the string of that entry.
    s.lTypeStr[0] = "as the host set it";
    SetCom100LinetypeProfileStr(s, table);
    EXPECT_EQ(s.lTypeStr[0], "as the host set it");
    EXPECT_EQ(s.lTypeStr[1], table.GetLtype(2)->MakeProfileString());
}

TEST(Com100SettingsFit, NumbersOutsideTheDrawingAreBoundFromTheirStringsOrGoToTheLayers)
{
    CLTypeArray table = com100SettingsTable(); // three line types
    const std::string thick = CLineType2("太線", 0, 5, 0x00FF00, 0x00FF00, 0).MakeProfileString();
    const std::string dashed = table.GetLtype(2)->MakeProfileString();
    CCom100Settings s;
    // Valid indexes are 0 to 2, so 11, 7 and 4 need resolving. The dashed string turns 7 into 2,
    // and the thick one, new to the table, turns 4 into 3.
    s.lType = {11, 2, 7, -1, 4, 0};
    s.lTypeStr = {"", "", dashed, "", thick, ""};
    FitCom100LinetypesToTable(s, table);
    // 11 without a string: the layer's; 7 finds its line type; 4 appends
    // its own; the numbers inside the table stay.
    EXPECT_EQ(s.lType, (std::array<int, 6>{-1, 2, 2, -1, 3, 0}));
    EXPECT_EQ(table.GetSize(), 4);
    EXPECT_EQ(s.lTypeStr[0], kLayerBasicLineType);
    EXPECT_EQ(s.lTypeStr[4], thick);
}

} // namespace
} // namespace tarvek::cad::slope
