/*
 * Pins down how a plan's anchors become the text cells, colours and separator lines of a
 * twenty-column detail table. The tests that need anchors add them to a fresh CAncArray through
 * hokanDetailAdd, set fields on the returned reference, and compare the result with literal
 * strings or line positions. Rows come out in the order the anchors were added, so the
 * expectations find each one by its position.
 */
#include "cad/slopecommands/engine/anchorplan/HokanDetailRows.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/common/Unset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// Marks a soil slot without a value; in the interpolated row such slots come out as empty cells,
// not as zeros.
constexpr double HU = kUnsetDouble;

// The array takes ownership through the move, so the local pointer is empty afterwards and the
// anchor has to be fetched again by the index Add returned.
CAnchor& hokanDetailAdd(CAncArray& a, int dan, int retu, int kind)
{
    auto anchor = std::make_unique<CAnchor>(dan, retu);
    anchor->m_nKind = kind;
    const int index = a.Add(std::move(anchor));
    return a.GetAnc(index);
}

std::vector<std::string> hokanDetailTexts(const HokanDetailRow& row)
{
    std::vector<std::string> out;
    for (const HokanDetailCell& c : row.cells) {
        out.push_back(c.text);
    }
    return out;
}

TEST(HokanDetailRowsTest, TheHeadingsAndDecimalsOfTheTwentyColumns)
{
    const auto& c = HokanDetailColumns();
    EXPECT_STREQ(c[0].heading, "段");
    EXPECT_STREQ(c[3].heading, "入力・補間\n設定");
    EXPECT_STREQ(c[5].heading, "反力体等の\n厚さ (補間)\n(m)");
    EXPECT_STREQ(c[8].heading, "削孔長\n(補間)\n(m)");
    EXPECT_STREQ(c[9].subHeading, "砂質土・\n粘性土");
    EXPECT_STREQ(c[14].subHeading, "合　計");
    EXPECT_STREQ(c[19].subHeading, "硬岩");
    // The -1 entries are columns 3 to 5, which hold text such as "No.1" or "A1" and have no number
    // to round.
    const std::vector<int> decimals{0, 0, -1, -1, -1, 4, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
    for (int i = 0; i < kHokanDetailColumnCount; ++i) {
        EXPECT_EQ(c[static_cast<std::size_t>(i)].decimals, decimals[static_cast<std::size_t>(i)]) << "column " << i + 1;
    }
    // Spans count columns from 1, unlike the zero-based c[] above. The first covers 10 to 15, and
    // the second starts at 16 and ends at 20, the last column.
    EXPECT_EQ(HokanDetailSpans()[0].firstColumn, 10);
    EXPECT_EQ(HokanDetailSpans()[0].columnCount, 6);
    EXPECT_STREQ(HokanDetailSpans()[0].heading, "削孔土質(割合) (m)");
    EXPECT_EQ(HokanDetailSpans()[1].firstColumn, 16);
    EXPECT_EQ(HokanDetailSpans()[1].columnCount, 5);
}

// One anchor of each case in one plan: an entered anchor before any
// interpolation run, an interpolated one with every detail value, an
// absent one, a blank edited one and a kind the plan does not know.
TEST(HokanDetailRowsTest, EachKindShowsItsCellsAndColours)
{
    CAncArray a;
    CAnchor& input = hokanDetailAdd(a, 1, 1, kAncInput);
    input.m_strSokusen = "No.1";
    input.m_strKouNo = "A1";
    input.m_dHanAtusa = 0.5;
    input.m_dJiyuutyou = 7.5;
    input.m_dSakukoutyou = 11.5;
    input.m_dSoil = {11.5, HU, HU, HU, HU};

    CAnchor& hokan = hokanDetailAdd(a, 1, 2, kAncHokan);
    hokan.m_strKouNo = "A2";
    hokan.m_dHanAtusa = 0.625;
    hokan.m_dJiyuutyouHokan = 7.34;
    hokan.m_dJiyuutyou = 7.5;
    hokan.m_dSakukoutyou = 11.42;
    // Shares are shown with two decimals and m_dSoil with one: 0.4567 gives "0.46", while 1.46
    // gives "1.5". The sum set below matches the three filled shares, 0.4567 + 0.1234 + 3.0 =
    // 3.5801, and shows as "3.58".
    hokan.m_dSoilWariai = {0.4567, 0.1234, HU, HU, 3.0};
    hokan.m_dSoilWariaiSum = 3.5801;
    hokan.m_dSoil = {1.46, 0.36, HU, HU, 9.64};

    CAnchor& none = hokanDetailAdd(a, 1, 3, kAncNone);
    none.m_strSokusen = "No.3";
    none.m_strKouNo = "A3"; // not shown
    // Set on purpose: the empty thickness cell expected for this row then proves that the kind
    // hides the value.
    none.m_dHanAtusa = 0.5;

    CAnchor& blank = hokanDetailAdd(a, 2, 1, kAncHensyu);
    blank.m_dHanAtusa = 1.2;
    // Has a value, yet column 8 of this row is expected to show a dash, so a filled field alone
    // does not bring the number out.
    blank.m_dJiyuutyou = 8.0;

    CAnchor& odd = hokanDetailAdd(a, 2, 2, 7);
    odd.m_dHanAtusa = 0.3;

    const auto rows = MakeHokanDetailRows(a);
    // Stops the test here on a wrong count, because the checks below index rows up to 4.
    ASSERT_EQ(rows.size(), 5u);

    EXPECT_EQ(hokanDetailTexts(rows[0]),
              (std::vector<std::string>{"1", "1", "No.1", "入力", "A1", "0.5000", "", "7.5", "11.5", "",
                                        "",  "",  "",     "",     "",   "11.5",   "", "",    "",     ""}))
        << "no interpolation run yet: the detail values stay empty";
    EXPECT_EQ(hokanDetailTexts(rows[1]),
              (std::vector<std::string>{"1",    "2", "", "補間", "A2",   "0.6250", "7.3", "7.5", "11.4", "0.46",
                                        "0.12", "",  "", "3.00", "3.58", "1.5",    "0.4", "",    "",     "9.6"}));
    EXPECT_EQ(hokanDetailTexts(rows[2]), (std::vector<std::string>{"1", "3", "No.3", "－", "", "", "", "", "", "",
                                                                   "",  "",  "",     "",   "", "", "", "", "", ""}))
        << "an absent anchor shows columns 1 to 4 only";
    EXPECT_EQ(hokanDetailTexts(rows[3]),
              (std::vector<std::string>{"2",  "1",  "",   "編集", "",   "1.2000", "－", "－", "－", "－",
                                        "－", "－", "－", "－",   "－", "－",     "－", "－", "－", "－"}))
        << "a blank edited anchor: its thickness, then dashes";
    // An unknown kind leaves its kind cell empty but still shows the thickness, and the row gets
    // no colours.
    EXPECT_EQ(rows[4].cells[3].text, "");
    EXPECT_EQ(rows[4].cells[5].text, "0.3000");

    struct Colours {
        bool colored;
        HokanDetailRgb fore, back;
    };
    // Listed in the order the anchors were added. Entered and edited rows share a background and
    // differ in text colour, red against blue. The last entry's colours are fillers, since they
    // are compared only when colored is true.
    const std::vector<Colours> colours{
        {true, {255, 0, 0}, {255, 255, 210}}, {true, {0, 0, 0}, {180, 255, 255}}, {true, {0, 0, 0}, {192, 192, 192}},
        {true, {0, 0, 255}, {255, 255, 210}}, {false, {0, 0, 0}, {0, 0, 0}},
    };
    for (std::size_t i = 0; i < colours.size(); ++i) {
        EXPECT_EQ(rows[i].colored, colours[i].colored) << "row " << i + 1;
        if (colours[i].colored) {
            EXPECT_EQ(rows[i].fore, colours[i].fore) << "row " << i + 1;
            EXPECT_EQ(rows[i].back, colours[i].back) << "row " << i + 1;
        }
    }

    EXPECT_EQ(rows[0].cells[5].align, HokanDetailAlign::Right);
    EXPECT_EQ(rows[0].cells[2].align, HokanDetailAlign::Left);
    // Column 7 is numeric, but a dash standing in for its value is centred.
    EXPECT_EQ(rows[3].cells[6].align, HokanDetailAlign::Center);
}

TEST(HokanDetailRowsTest, AnEmptyPlanHasNoRows)
{
    const CAncArray a;
    EXPECT_TRUE(MakeHokanDetailRows(a).empty());
    EXPECT_TRUE(HokanDetailLineRows(a, 0).empty());
}

TEST(HokanDetailRowsTest, LinesCloseEachBlockOfTheOrderHandedIn)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> anchors; // (row, column) in the plan's present order
        // Chooses the key whose change ends a block: 0 compares the anchors' rows, 1 their
        // columns.
        int narabi;
        // Each number is the count of table rows above a line. With rows 1, 1, 2, 2 and narabi 0
        // the key changes after the second, giving {2}; the last block gets no line.
        std::vector<int> lines;
    };
    const std::vector<Case> cases{
        {"row order, two rows", {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, 0, {2}},
        {"column order", {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, 1, {2}},
        {"column order, rows descending", {{3, 1}, {2, 1}, {1, 1}, {3, 2}, {2, 2}, {1, 2}}, 1, {3}},
        {"column order, one column", {{1, 1}, {2, 1}, {3, 1}}, 1, {}},
        {"row order, keys counted from 1", {{2, 1}, {3, 1}, {3, 2}}, 0, {1}},
        {"the order handed in, not the anchors'", {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, 1, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        CAncArray a;
        for (const auto& [dan, retu] : c.anchors) {
            hokanDetailAdd(a, dan, retu, kAncHokan);
        }
        EXPECT_EQ(HokanDetailLineRows(a, c.narabi), c.lines) << c.name;
    }
}

} // namespace
} // namespace tarvek::cad::slope
