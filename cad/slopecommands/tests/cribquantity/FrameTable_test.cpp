#include "cad/slopecommands/engine/cribquantity/FrameTable.h"

#include "platform/cadcore/Line.h"
#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// "L x,y x,y ..." for a line, "T text @x,y /code" for a text.
std::vector<std::string> frameTableDescribe(const CMyObList& list)
{
    std::vector<std::string> out;
    for (const CStroke& s : list) {
        std::ostringstream o;
        if (const auto* line = dynamic_cast<const CLine*>(&s)) {
            o << "L";
            for (const CDPoint& p : line->GetPointArray())
                o << " " << p.x << "," << p.y;
        } else if (const auto* text = dynamic_cast<const CText*>(&s)) {
            o << "T " << text->GetString() << " @" << text->GetOrg().x << "," << text->GetOrg().y << " /"
              << text->GetPosition();
        } else {
            o << "?";
        }
        out.push_back(o.str());
    }
    return out;
}

// The texts of a list only.
std::vector<std::string> frameTableTexts(const CMyObList& list)
{
    std::vector<std::string> out;
    for (const std::string& d : frameTableDescribe(list))
        if (d.rfind("T ", 0) == 0)
            out.push_back(d);
    return out;
}

CCom105data frameTableFrames(int count, int firstNotCounted = 0)
{
    CCom105data table;
    table.nKind = 0;
    for (int i = 0; i < count; ++i)
        table.lengths.push_back(
            {std::to_string(i + 1), "80.00", i % 4 == 0 ? "(79.50)" : "", i < firstNotCounted ? 0 : 1, ""});
    return table;
}

TEST(FrameTableBlock, TwoFramesWithBracketsDrawEveryLineAndText)
{
    CCom105data table;
    table.nKind = 0;
    table.lengths.push_back({"1", "12.35", "(12.00)", 1, "B1"});
    table.lengths.push_back({"2", "8.00", "", 1, "B2"});
    const FrameTableSource source{&table, 1, 1, 20.35, 12.0, 2, 2};
    const auto list = MakingFrameTable(source);
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> expected{
        "L 0,0 80,0 80,-24 0,-24 0,0",
        "L 20,0 20,-24",
        "L 50,0 50,-24",
        "L 0,-6 80,-6",
        "L 0,-6.5 80,-6.5",
        "L 0,-12 80,-12",
        "L 0,-18 80,-18",
        "T 横枠 No. @10,-5 /14",
        "T 横枠長 (m) @35,-5 /14",
        "T (横枠長) (m) @65,-5 /14",
        "T 1 @10,-11 /14",
        "T 12.35 @40,-11 /10",
        "T (12.00) @70,-11 /10",
        "T 2 @10,-17 /14",
        "T 8.00 @40,-17 /10",
        "L 0,-18.5 80,-18.5",
        "T 合計 @10,-23 /14",
        "T 20.35 @40,-23 /10",
        "T (12.00) @70,-23 /10",
    };
    EXPECT_EQ(frameTableDescribe(*list), expected);
    ASSERT_TRUE(list->GetExtents().has_value());
    // "合計" (four bytes of 3.5 / 2 = 1.75, 7 long) spread over 10: its width
    // kept, (10 - 7) / 3 = 1 between the bytes.
    const auto& caption = dynamic_cast<const CText&>(list->GetAt(16));
    EXPECT_EQ(caption.GetWidth(), 3.5);
    EXPECT_EQ(caption.GetSpacing(), 1.0);
    EXPECT_EQ(caption.GetHeight(), 3.5);
    EXPECT_DOUBLE_EQ(caption.GetTextLength(), 10.0);
}

TEST(FrameTableBlock, WithoutTheBracketFlagTheBracketedColumnIsLeftOut)
{
    CCom105data table;
    table.nKind = 1;
    table.lengths.push_back({"1", "12.35", "(12.00)", 1, "B1"});
    const FrameTableSource source{&table, 0, 1, 12.35, 12.0, 2, 2};
    const auto list = MakingFrameTable(source);
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> expected{
        "L 0,0 50,0 50,-18 0,-18 0,0",
        "L 20,0 20,-18",
        "L 0,-6 50,-6",
        "L 0,-6.5 50,-6.5",
        "L 0,-12 50,-12",
        "T 縦枠 No. @10,-5 /14",
        "T 縦枠長 (m) @35,-5 /14",
        "T 1 @10,-11 /14",
        "T 12.35 @40,-11 /10",
        "L 0,-12.5 50,-12.5",
        "T 合計 @10,-17 /14",
        "T 12.35 @40,-17 /10",
    };
    EXPECT_EQ(frameTableDescribe(*list), expected);
}

TEST(FrameTableBlock, TwentyFramesFillOneBlockAndTheTwentyFirstStartsTheNext)
{
    const struct {
        int frames;
        int bracket;
        std::string zeroFrame; // block 0's outer frame
        std::string zeroTotal; // its total caption, "" when it has none
        std::string oneFrame;  // block 1's outer frame, "" when there is none
        std::string oneNumber; // block 1's one frame number
        std::string oneTotal;
    } cases[] = {
        {20, 1, "L 0,0 80,0 80,-132 0,-132 0,0", "T 合計 @10,-131 /14", "", "", ""},
        {20, 0, "L 0,0 50,0 50,-132 0,-132 0,0", "T 合計 @10,-131 /14", "", "", ""},
        // Block 0 ends with its last row line on the bottom edge; block 1
        // stands 85 (bracket off: 55) to the right.
        {21, 1, "L 0,0 80,0 80,-126 0,-126 0,0", "", "L 85,0 165,0 165,-18 85,-18 85,0", "T 21 @95,-11 /14",
         "T 合計 @95,-17 /14"},
        {21, 0, "L 0,0 50,0 50,-126 0,-126 0,0", "", "L 55,0 105,0 105,-18 55,-18 55,0", "T 21 @65,-11 /14",
         "T 合計 @65,-17 /14"},
    };
    for (const auto& c : cases) {
        const CCom105data table = frameTableFrames(c.frames);
        const FrameTableSource source{&table, c.bracket, 1, 1680.0, 0.0, 2, 2};
        const auto zero = MakingFrameTable_One(source, 20, 0);
        ASSERT_NE(zero, nullptr);
        const std::vector<std::string> zeroAll = frameTableDescribe(*zero);
        EXPECT_EQ(zeroAll[0], c.zeroFrame) << c.frames;
        EXPECT_EQ(zeroAll.back().rfind("T ", 0), 0u);
        const std::vector<std::string> zeroTexts = frameTableTexts(*zero);
        const bool zeroHasTotal = std::find(zeroTexts.begin(), zeroTexts.end(), c.zeroTotal) != zeroTexts.end();
        EXPECT_EQ(zeroHasTotal, !c.zeroTotal.empty()) << c.frames;
        // The last row line lies on the bottom edge when no total follows.
        if (c.zeroTotal.empty())
            EXPECT_NE(std::find(zeroAll.begin(), zeroAll.end(), c.bracket ? "L 0,-126 80,-126" : "L 0,-126 50,-126"),
                      zeroAll.end());
        const auto one = MakingFrameTable_One(source, 20, 1);
        if (c.oneFrame.empty()) {
            EXPECT_EQ(one, nullptr) << c.frames;
            continue;
        }
        ASSERT_NE(one, nullptr) << c.frames;
        EXPECT_EQ(frameTableDescribe(*one)[0], c.oneFrame);
        const std::vector<std::string> oneTexts = frameTableTexts(*one);
        EXPECT_NE(std::find(oneTexts.begin(), oneTexts.end(), c.oneNumber), oneTexts.end());
        EXPECT_NE(std::find(oneTexts.begin(), oneTexts.end(), c.oneTotal), oneTexts.end());
        EXPECT_EQ(MakingFrameTable_One(source, 20, 2), nullptr);
        const auto whole = MakingFrameTable(source);
        EXPECT_EQ(frameTableDescribe(*whole).size(), zeroAll.size() + frameTableDescribe(*one).size());
        EXPECT_EQ(frameTableDescribe(*whole).back(), frameTableDescribe(*one).back());
    }
}

TEST(FrameTableBlock, FramesNotCountedUseNoRowAndNoneIsShownTwice)
{
    // 30 frames, the first 5 not counted: block 0 shows list positions 5 to
    // 24 (numbers 6 to 25), block 1 positions 25 to 29 with the total.
    const CCom105data table = frameTableFrames(30, 5);
    const FrameTableSource source{&table, 0, 1, 2000.0, 0.0, 2, 2};
    const auto zero = MakingFrameTable_One(source, 20, 0);
    const auto one = MakingFrameTable_One(source, 20, 1);
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(MakingFrameTable_One(source, 20, 2), nullptr);
    std::vector<std::string> numbersZero;
    for (const std::string& t : frameTableTexts(*zero))
        if (t.find(" /14") != std::string::npos && t.find("@10,") != std::string::npos)
            numbersZero.push_back(t.substr(2, t.find(" @") - 2));
    std::vector<std::string> expectedZero{"横枠 No."};
    for (int n = 6; n <= 25; ++n)
        expectedZero.push_back(std::to_string(n));
    EXPECT_EQ(numbersZero, expectedZero);
    const std::vector<std::string> expectedOne{
        "T 横枠 No. @65,-5 /14", "T 横枠長 (m) @90,-5 /14", "T 26 @65,-11 /14", "T 80.00 @95,-11 /10",
        "T 27 @65,-17 /14",      "T 80.00 @95,-17 /10",     "T 28 @65,-23 /14", "T 80.00 @95,-23 /10",
        "T 29 @65,-29 /14",      "T 80.00 @95,-29 /10",     "T 30 @65,-35 /14", "T 80.00 @95,-35 /10",
        "T 合計 @65,-41 /14",    "T 2000.00 @95,-41 /10",
    };
    EXPECT_EQ(frameTableTexts(*one), expectedOne);

    // One frame left out between two: the next takes its row.
    CCom105data three;
    three.nKind = 0;
    three.lengths.push_back({"1", "1.00", "", 1, ""});
    three.lengths.push_back({"2", "2.00", "", 0, ""});
    three.lengths.push_back({"3", "3.00", "", 1, ""});
    const auto list = MakingFrameTable({&three, 0, 1, 4.0, 0.0, 2, 2});
    const std::vector<std::string> expected{
        "T 横枠 No. @10,-5 /14", "T 横枠長 (m) @35,-5 /14", "T 1 @10,-11 /14",    "T 1.00 @40,-11 /10",
        "T 3 @10,-17 /14",       "T 3.00 @40,-17 /10",      "T 合計 @10,-23 /14", "T 4.00 @40,-23 /10",
    };
    EXPECT_EQ(frameTableTexts(*list), expected);
    EXPECT_EQ(GetCountedFrames(three), 2);
}

TEST(FrameTableBlock, HeadersByKindAndTheTwoCaseVariant)
{
    const struct {
        int kind;
        FrameTableHeader header;
        std::vector<std::string> texts;
    } cases[] = {
        {0, FrameTableHeader::ThreeKinds, {"横枠 No.", "横枠長 (m)", "(横枠長) (m)"}},
        {1, FrameTableHeader::ThreeKinds, {"縦枠 No.", "縦枠長 (m)", "(縦枠長) (m)"}},
        {2, FrameTableHeader::ThreeKinds, {"No.", "枠長 (m)", "(枠長) (m)"}},
        {3, FrameTableHeader::ThreeKinds, {"No.", "枠長 (m)", "(枠長) (m)"}},
        {-1, FrameTableHeader::ThreeKinds, {"No.", "枠長 (m)", "(枠長) (m)"}},
        {0, FrameTableHeader::TwoKinds, {"横枠 No.", "横枠長 (m)", "(横枠長) (m)"}},
        {2, FrameTableHeader::TwoKinds, {"縦枠 No.", "縦枠長 (m)", "(縦枠長) (m)"}},
        {3, FrameTableHeader::TwoKinds, {"縦枠 No.", "縦枠長 (m)", "(縦枠長) (m)"}},
    };
    for (const auto& c : cases) {
        CCom105data table;
        table.nKind = c.kind;
        table.lengths.push_back({"1", "1.00", "", 1, ""});
        const auto list = MakingFrameTable({&table, 1, 1, 1.0, 0.0, 2, 2}, c.header);
        const std::vector<std::string> texts = frameTableTexts(*list);
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0], "T " + c.texts[0] + " @10,-5 /14") << c.kind;
        EXPECT_EQ(texts[1], "T " + c.texts[1] + " @35,-5 /14") << c.kind;
        EXPECT_EQ(texts[2], "T " + c.texts[2] + " @65,-5 /14") << c.kind;
    }
}

TEST(FrameTableBlock, TotalsAreAlwaysWrittenWithTheirDecimals)
{
    const struct {
        double total;
        int digits;
        std::string text;
    } cases[] = {
        {0.0, 2, "0.00"}, {960.0, 2, "960.00"}, {12.6, 0, "13"}, {1.25, -4, "1"}, {1.5, 99, "1.500000000000000"},
    };
    for (const auto& c : cases) {
        CCom105data table;
        table.lengths.push_back({"1", "", "", 1, ""});
        const auto list = MakingFrameTable({&table, 0, 1, c.total, 0.0, c.digits, 2});
        EXPECT_EQ(frameTableTexts(*list).back(), "T " + c.text + " @40,-17 /10") << c.total;
    }
    EXPECT_EQ(FormatFrameLength(3.5, 2), "   3.50");
    EXPECT_EQ(FormatFrameLength(12345.5, 2), "12345.50");
}

TEST(FrameTableBlock, NoTableOrNoAddFlagBuildsNothing)
{
    CCom105data table;
    EXPECT_EQ(MakingFrameTable({nullptr, 0, 1, 0, 0, 2, 2}), nullptr);
    table.lengths.push_back({"1", "1.00", "", 1, ""});
    EXPECT_EQ(MakingFrameTable({&table, 0, 0, 0, 0, 2, 2}), nullptr);
    EXPECT_EQ(MakingFrameTable_One({&table, 0, 1, 0, 0, 2, 2}, 0, 0), nullptr);
    table.lengths[0].bUse = 0;
    const auto empty = MakingFrameTable({&table, 0, 1, 0, 0, 2, 2});
    ASSERT_NE(empty, nullptr) << "no counted frame: an empty list";
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_EQ(MakingFrameTable_One({&table, 0, 1, 0, 0, 2, 2}, 20, 0), nullptr);
    EXPECT_EQ(MakingFrameTable_MultiCols({&table, 0, 1, 0, 0, 2, 2}), nullptr);
    EXPECT_THROW(GetFrameLength(table, 1), std::out_of_range);
    table.lengths[0].strKakkoLength = "(1.00)";
    EXPECT_EQ(GetFrameLength(table, 0), "1.00\r\n(1.00)");
}

TEST(FrameTableColumns, ThreeFramesInTwoColumnPairs)
{
    CCom105data table;
    table.nKind = 0;
    table.lengths.push_back({"1", "12.5", "(12.00)", 1, ""});
    table.lengths.push_back({"x", "7.00", "", 0, ""});
    table.lengths.push_back({"2", "8", "", 1, ""});
    table.lengths.push_back({"3", "abc", "", 1, ""});
    const auto list = MakingFrameTable_MultiCols({&table, 1, 1, 20.5, 0.0, 2, 2});
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> expected{
        "L 0,0 160,0 160,-24 0,-24 0,0",
        "L 20,0 20,-24",
        "L 40,0 40,-24",
        "L 100,0 100,-24",
        "L 0,-6 160,-6",
        "L 0,-6.5 160,-6.5",
        "L 0,-12 160,-12",
        "L 0,-18 160,-18",
        "L 0,-18.5 160,-18.5",
        "T よこ枠一覧 @10,-5 /14",
        "T 枠長さ (m) @30,-5 /14",
        "T よこ枠一覧 @70,-5 /14",
        "T 枠長さ (m) @130,-5 /14",
        "T 1 @10,-11 /14",
        "T   12.50 @30,-11 /14",
        "T 2 @10,-17 /14",
        "T    8.00 @30,-17 /14",
        "T 3 @70,-11 /14",
        "T    0.00 @130,-11 /14",
        "T 合計 @70,-23 /14",
        "T   20.50 @130,-23 /14",
    };
    EXPECT_EQ(frameTableDescribe(*list), expected);
    EXPECT_TRUE(list->GetExtents().has_value());

    table.nKind = 1;
    table.lengths.resize(1);
    const auto one = MakingFrameTable_MultiCols({&table, 0, 1, 12.5, 0.0, 1, 2});
    const std::vector<std::string> oneExpected{
        "T たて枠一覧 @10,-5 /14", "T 枠長さ (m) @30,-5 /14", "T たて枠一覧 @70,-5 /14", "T 枠長さ (m) @130,-5 /14",
        "T 1 @10,-11 /14",         "T    12.5 @30,-11 /14",   "T 合計 @70,-17 /14",      "T    12.5 @130,-17 /14",
    };
    EXPECT_EQ(frameTableTexts(*one), oneExpected);
}

TEST(FrameTableFit, TextsSpreadOrShrinkToTheirWidth)
{
    // Texts made 3.5 wide (a byte 1.75) and high with spacing 1, fitted at
    // height 5: a row that fits at 3.5 keeps it and spreads the rest between
    // its bytes; a longer one narrows to 2 x width / bytes.
    const struct {
        std::string text;
        double width;
        double textWidth;
        double spacing;
        double height;
    } cases[] = {
        {"AB", 10.0, 3.5, 6.5, 5.0},  {"合計", 10.0, 3.5, 1.0, 5.0}, {"ABCD", 14.0, 3.5, 7.0 / 3.0, 5.0},
        {"A", 10.0, 3.5, 0.0, 5.0},   {"A", 2.0, 3.5, 0.0, 5.0},     {"", 10.0, 3.5, 1.0, 3.5},
        {"AB", 0.0, 3.5, 1.0, 3.5},   {"AB", -1.0, 3.5, 1.0, 3.5},   {"ABCD", 7.0, 3.5, 0.0, 5.0},
        {"ABCD", 5.0, 2.5, 0.0, 5.0}, {"合計", 3.5, 1.75, 0.0, 5.0}, {"A", 1.0, 2.0, 0.0, 5.0},
    };
    for (const auto& c : cases) {
        CText text(c.text, CDPoint(0, 0), 3.5, 3.5, 1.0, 0.0, 14);
        SetSpaceWidthAuto(text, 5.0, c.width);
        EXPECT_EQ(text.GetWidth(), c.textWidth) << c.text << " " << c.width;
        EXPECT_EQ(text.GetSpacing(), c.spacing) << c.text << " " << c.width;
        EXPECT_EQ(text.GetHeight(), c.height) << c.text << " " << c.width;
    }
}

} // namespace
} // namespace tarvek::cad::slope
