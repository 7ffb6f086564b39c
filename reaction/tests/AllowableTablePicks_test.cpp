/*
 * Checks that a table row or column chosen by the user turns into allowable stresses, and that
 * saved sheets turn into the library's tables. The tests load factory sheets from the source tree,
 * alter single cells in memory where a case needs it, and hand the sheet to a pick function or to
 * readTable. The steel and ground picks take a unit flag and a message sink: 1 is SI, and 0 is
 * refused with nullopt and one message. The concrete pick takes no sink, since its sheet carries
 * values for both units.
 */
#include "reaction/engine/AllowableTablePicks.h"

#include "common/MessageSink.h"
#include "reaction/engine/HanTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvek::reaction::allowable_table_picks_test {
namespace {

using sheets::CellType;
using sheets::Sheet;
namespace fs = std::filesystem;

// The path is built on the first call and kept for the whole run, so the returned reference stays
// valid.
const fs::path& factoryHanData()
{
    static const fs::path folder = fs::path(TARVEK_SOURCE_DIR) / "data" / "HanData";
    return folder;
}

constexpr const char* kWrongUnit = "代入する数値の単位系が違います。";

// Loads a new sheet on every call, so a test can overwrite cells without affecting the others.
Sheet steelSheet()
{
    return sheets::loadSheet(factoryHanData() / "KozaiSS400.dat");
}

TEST(SteelAllowablePick, TheChosenColumnOfTheSS400TableInSI)
{
    RecordingMessageSink sink;
    EXPECT_EQ(PickSteelAllowables(steelSheet(), 1, 1, sink), (SteelAllowablePick{140, 80}));
    EXPECT_EQ(PickSteelAllowables(steelSheet(), 2, 1, sink), (SteelAllowablePick{210, 120}));
    EXPECT_TRUE(sink.messages.empty());
}

// The table is in N/mm2: a case in kgf/cm2 must not take it as it stands.
// Before, the editor compared the library's unit with itself and never
// refused.
TEST(SteelAllowablePick, AGravitationalCaseIsRefusedWithTheUnitMessage)
{
    RecordingMessageSink sink;
    EXPECT_EQ(PickSteelAllowables(steelSheet(), 2, 0, sink), std::nullopt);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kWrongUnit);
}

TEST(SteelAllowablePick, AnEmptyCellGivesZero)
{
    RecordingMessageSink sink;
    Sheet s = steelSheet();
    // Cells are addressed by row, then column, both from 1. Row 2 of column 1 holds the second
    // value of the pick, 80 in the factory table, so clearing it turns {140, 80} into {140, 0}.
    s.setCell(2, 1, "");
    EXPECT_EQ(PickSteelAllowables(s, 1, 1, sink), (SteelAllowablePick{140, 0}));
}

// An expected 0 means a pick that succeeded with the value zero. A refused pick is nullopt, which
// does not compare equal to 0.0.
struct GroundCase {
    const char* name;
    int row;
    int column;
    double expected;
};

class GroundBearingPick : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundBearingPick, OnlyABearingCellWithANumberGivesItsValue)
{
    const GroundCase& c = GetParam();
    RecordingMessageSink sink;
    const Sheet s = sheets::loadSheet(factoryHanData() / "Jiban.dat");
    EXPECT_EQ(PickGroundBearing(s, c.row, c.column, 1, sink), c.expected);
    EXPECT_TRUE(sink.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Cells, GroundBearingPick,
                         ::testing::Values(GroundCase{"page0_normal_hard_rock", 1, 1, 1000},
                                           GroundCase{"page1_earthquake", 12, 2, 900},
                                           GroundCase{"page0_earthquake_empty", 1, 2, 0},
                                           GroundCase{"dash_text", 1, 3, 0}, GroundCase{"range_text", 6, 3, 0},
                                           GroundCase{"strength_column", 8, 4, 0},
                                           GroundCase{"empty_tenth_row", 10, 1, 0}),
                         [](const ::testing::TestParamInfo<GroundCase>& info) { return std::string(info.param.name); });

// A number in a guide-value column is an N value or a compressive strength,
// not a bearing capacity: it is not taken.
TEST(GroundBearingPickGuideColumns, ANumberInAGuideColumnIsNotTaken)
{
    RecordingMessageSink sink;
    Sheet s = sheets::loadSheet(factoryHanData() / "Jiban.dat");
    // The factory text in this cell is a range and would give 0 anyway. With a plain number there,
    // the column alone can be the reason for the 0.
    s.setCell(6, 3, "40");
    EXPECT_EQ(PickGroundBearing(s, 6, 3, 1, sink), 0.0);
}

TEST(GroundBearingPickUnits, AGravitationalCaseIsRefusedWithTheUnitMessage)
{
    RecordingMessageSink sink;
    const Sheet s = sheets::loadSheet(factoryHanData() / "Jiban.dat");
    EXPECT_EQ(PickGroundBearing(s, 1, 1, 0, sink), std::nullopt);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kWrongUnit);
}

// A concrete row: σck 24 with its values in both unit pages and remarks.
Sheet concreteSheet()
{
    Sheet s = sheets::loadSheet(factoryHanData() / "ConCon.dat");
    // Columns 1 to 7 are the gravitational page and 8 to 14 the SI page, each with six values and
    // a remark. Column c takes cells[c - 1], so column 10 gets "0.39". Column 11 is left empty to
    // show that a blank reads as 0.
    const char* const cells[] = {"240", "80", "3.9",  "9", "16",  "1800", "gravitational remark",
                                 "24",  "8",  "0.39", "",  "1.6", "180",  "SI remark"};
    for (int c = 1; c <= 14; ++c)
        s.setCell(13, c, cells[c - 1]);
    return s;
}

TEST(ConcreteAllowablePick, TheSixValuesOfTheCaseUnitPageNeverTheRemark)
{
    const Sheet s = concreteSheet();
    EXPECT_EQ(PickConcreteAllowables(s, 13, 1), (ConcreteAllowablePick{24, 8, 0.39f, 0, 1.6f, 180}));
    EXPECT_EQ(PickConcreteAllowables(s, 13, 0), (ConcreteAllowablePick{240, 80, 3.9f, 9, 16, 1800}));
}

TEST(ConcreteAllowablePick, NoChosenRowGivesNothing)
{
    // Sheet rows count from 1, so row 0 stands for no choice.
    EXPECT_EQ(PickConcreteAllowables(concreteSheet(), 0, 1), std::nullopt);
}

// The two tables the allowable-value editors save besides the steel ones.
TEST(AllowableTables, TheGroundAndConcreteFilesAreReadIntoTheirTables)
{
    EXPECT_EQ(tableFileName(HanTableFile::ConCon), "ConCon.dat");
    EXPECT_EQ(tableFileName(HanTableFile::Jiban), "Jiban.dat");

    HanTables t;
    readTable(HanTableFile::Jiban, sheets::loadSheet(factoryHanData() / "Jiban.dat"), t);
    // Sheet row n lands at table index n - 1: row 1 with 1000 and an empty second cell becomes
    // {1000, 0} at index 0, and the empty row 10 equals a default row at index 9.
    EXPECT_EQ(t.GroundBearingTable[0], (GroundBearingRow{1000, 0}));
    EXPECT_EQ(t.GroundBearingTable[8], (GroundBearingRow{100, 0}));
    EXPECT_EQ(t.GroundBearingTable[9], GroundBearingRow{});

    Sheet s = concreteSheet();
    // The remark has 17 characters and comes back with 15, cut by characters and not by bytes.
    s.setCell(13, 7, "あいうえおかきくけこさしすせそたち");
    readTable(HanTableFile::ConCon, s, t);
    const ConcreteAllowableRow& row = t.ConcreteAllowableTable[12];
    EXPECT_EQ(row.Conv, (std::array<double, 6>{240, 80, 3.9, 9, 16, 1800}));
    EXPECT_EQ(row.SI, (std::array<double, 6>{24, 8, 0.39, 0, 1.6, 180}));
    EXPECT_EQ(row.ConvNote, "あいうえおかきくけこさしすせそ");
    EXPECT_EQ(row.SINote, "SI remark");
}

TEST(AllowableTables, ATextInANumberColumnRefusesTheSave)
{
    HanTables t;
    Sheet s = concreteSheet();
    // Text that is not a number raises an error instead of being read as 0, unlike an empty cell.
    s.setColumnType(3, CellType::Text);
    s.setCell(13, 3, "約4");
    EXPECT_THROW(readTable(HanTableFile::ConCon, s, t), TableCellError);
}

} // namespace
} // namespace tarvek::reaction::allowable_table_picks_test
