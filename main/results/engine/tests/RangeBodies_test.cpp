/*
 * Checks the list of reaction bodies per slope range and what is done with it. FillRangeList turns
 * the ranges that have anchor rows into list rows, works out their costs and writes these back
 * into the range records; the ticked row then leads through rangeOf to its range. From there the
 * session either fills the reaction calculation's input, hands over the slope and starts the
 * calculation or the settings, or stores the cells as a report record and asks for a sheet. Fake
 * partners and message sinks note the calls and messages in place of windows.
 */
#include "main/results/engine/RangeBodies.h"

#include "anchorcalc/engine/AncResultRecords.h"
#include "main/data/LayoutConditions.h"
#include "main/data/SectionData.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/HanRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::results {
namespace {

struct RecordingSink : MessageSink {
    MessageAnswer show(const Message& m) override
    {
        shown.push_back(m);
        return MessageAnswer::Ok;
    }
    std::vector<Message> shown;
};

TEST(RangeSheetType, FamiliesOfTheBodyTypes)
{
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 1}, {5, 1},  {3, 2}, {4, 2},
                                                    {6, 4}, {7, 3}, {15, 3}, {24, 3}};
    for (const auto& [han, sheet] : cases)
        EXPECT_EQ(RangeSheetType(han), sheet) << "HanType " << han;
}

TEST(RangeAmounts, MissingAmountsAndBoundsEmptyTheSum)
{
    const std::vector<std::int32_t> rows = {1000, 2000, 3000};
    // Both bounds are included: 0 to 2 adds 1000, 2000 and 3000. A bound outside the rows gives no
    // amount rather than a part of the sum.
    EXPECT_EQ(SumAmounts(rows, 0, 2), 6000);
    EXPECT_EQ(SumAmounts(rows, 1, 1), 2000);
    EXPECT_EQ(SumAmounts(rows, -1, 1), kNoAmount);
    EXPECT_EQ(SumAmounts(rows, 0, 3), kNoAmount);
    // A missing amount spoils the sum only when it lies between the bounds, as the next line
    // shows.
    EXPECT_EQ(SumAmounts({1000, kNoAmount}, 0, 1), kNoAmount);
    EXPECT_EQ(SumAmounts({1000, kNoAmount}, 0, 0), 1000);
    EXPECT_EQ(AddAmounts(5, 7), 12);
    EXPECT_EQ(AddAmounts(kNoAmount, 7), kNoAmount);
    EXPECT_EQ(AddAmounts(5, kNoAmount), kNoAmount);
    EXPECT_EQ(AmountText(123456), "123456");
    EXPECT_EQ(AmountText(0), "0");
    EXPECT_EQ(AmountText(kNoAmount), "");
    // 2,000,000,000 yen twice is past the Long range: an overflow, not a
    // negative total
    EXPECT_THROW(SumAmounts({2000000000, 2000000000}, 0, 1), VbError);
    EXPECT_THROW(AddAmounts(2000000000, 2000000000), VbError);
    // The largest sum that still fits: 2,147,483,000 + 647 is the top of a signed 32-bit integer,
    // so the overflow check must let it pass.
    EXPECT_EQ(AddAmounts(2147483000, 647), 2147483647);
}

// A crib frame of three ranges, the middle one without anchor rows: the
// search keeps each range's body at the range's own index.
struct ThreeRanges {
    ThreeRanges()
    {
        source.hanType = 1;
        // -1 stands for a range without anchor rows; such a range gets no line in the list.
        source.rowCounts.fill(-1);
        // The list shows the spans between rows, one less than the rows: 3 gives "2", and the 1 of
        // the third range gives "0".
        source.rowCounts[0] = 3;
        source.rowCounts[1] = -1;
        source.rowCounts[2] = 1;
        // 33.66 shows the rounding to one decimal, "33.7", and 71.25 below shows that a half goes
        // up, "71.3".
        source.slopeAngles = {30.0, 45.0, 33.66};
        source.mountAngles = {60.0, 50.0, 71.25};
        layout::typRangeBody& a = bodies[0];
        a.Length1 = 0.5;
        a.Length2 = 0.75;
        a.BodyWidth = 300;
        a.BodyHeight = 300;
        a.Bars = "D13";
        a.BarCnt = 4;
        a.Stirrup = "D10";
        a.StirrupSpc = 150;
        // The sum 6000 is the anchor cost; with the body's 500 the range comes to 6500, and to
        // 6570 once its maintenance of 70 counts.
        a.RowCosts = {1000, 2000, 3000};
        a.BodyCost = 500;
        a.MaintCost = 70;
        layout::typRangeBody& c = bodies[2];
        c.Length1 = 1.25;
        c.Length2 = 1;
        c.BodyWidth = 400;
        c.BodyHeight = 450;
        c.Bars = "D16";
        c.BarCnt = 6;
        c.RowCosts = {4000};
        c.BodyCost = 800;
        c.MaintCost = 30;
    }
    RangeListSource source;
    layout::RangeBodyTable bodies{};
};

TEST(FillRangeList, AnEmptyMiddleRangeShiftsNoBodyAgainstItsRange)
{
    ThreeRanges f;
    const RangeList list = FillRangeList(f.source, f.bodies);
    EXPECT_EQ(list.sheetType, 1);
    EXPECT_EQ(list.listedCount, 2);
    // List rows count from 1 and range indices from 0. Row 2 stands for index 2 because the empty
    // range is skipped, so a body must be looked up through rangeOf and not by its row.
    EXPECT_EQ(list.rangeOf[1], 0);
    EXPECT_EQ(list.rangeOf[2], 2);
    // row 1: range 1
    const std::vector<std::string> row1 = {"",  "",    "1",   "2",    "0.50", "0.75", "300", "300", "D13",
                                           "4", "D10", "150", "30.0", "60.0", "6000", "500", "-",   "6500"};
    // row 2: range 3, one anchor row, no stirrups
    const std::vector<std::string> row2 = {"",  "",  "2", "0",    "1.25", "1.00", "400", "450", "D16",
                                           "6", "-", "-", "33.7", "71.3", "4000", "800", "-",   "4800"};
    // The first two entries of the expected rows only fill up places, so that the index equals the
    // column number.
    for (int col = 2; col <= 17; ++col) {
        EXPECT_EQ(list.Cell(1, col), row1[static_cast<std::size_t>(col)]) << "row 1 column " << col;
        EXPECT_EQ(list.Cell(2, col), row2[static_cast<std::size_t>(col)]) << "row 2 column " << col;
    }
    for (int col = 1; col <= 17; ++col)
        EXPECT_EQ(list.Cell(3, col), "") << "row 3 column " << col;
    // Row 11 holds the totals: 6000 + 4000, 500 + 800 and 6500 + 4800.
    EXPECT_EQ(list.Cell(11, 1), "合 計   ");
    EXPECT_EQ(list.Cell(11, 14), "10000");
    EXPECT_EQ(list.Cell(11, 15), "1300");
    EXPECT_EQ(list.Cell(11, 16), "-");
    EXPECT_EQ(list.Cell(11, 17), "11300");
    // the costs are written back into the ranges' own records
    EXPECT_EQ(f.bodies[0].AnchorCost, 6000);
    EXPECT_EQ(f.bodies[2].TotalCost, 4800);
    EXPECT_EQ(f.bodies[1].TotalCost, 0);
    EXPECT_TRUE(list.ticked[1]);
    EXPECT_EQ(list.checkedRow, 1);
}

TEST(FillRangeList, MaintenanceTotalsShowThePatternTotalNotTheRangeSum)
{
    ThreeRanges f;
    f.source.maintenance = true;
    // Differs from the ranges' own 70 + 30 = 100, so the totals row shows which figure it uses:
    // 11300 + 250 = 11550.
    f.source.maintenanceTotal = 250;
    const RangeList list = FillRangeList(f.source, f.bodies);
    EXPECT_EQ(list.Cell(1, 16), "70");
    EXPECT_EQ(list.Cell(1, 17), "6570");
    EXPECT_EQ(list.Cell(2, 16), "30");
    EXPECT_EQ(list.Cell(11, 16), "250");
    EXPECT_EQ(list.Cell(11, 17), "11550");
}

TEST(FillRangeList, AMissingRowCostEmptiesTheRangeAndTheColumnTotals)
{
    ThreeRanges f;
    // One unknown row cost makes the range's anchor cost and total unknown, and with them the two
    // column totals that include them. Row 2 and the body costs do not depend on it and stay.
    f.bodies[0].RowCosts = {1000, kNoAmount, 3000};
    const RangeList list = FillRangeList(f.source, f.bodies);
    EXPECT_EQ(list.Cell(1, 14), "");
    EXPECT_EQ(list.Cell(1, 17), "");
    EXPECT_EQ(list.Cell(2, 14), "4000");
    EXPECT_EQ(list.Cell(11, 14), "");
    EXPECT_EQ(list.Cell(11, 15), "1300");
    EXPECT_EQ(list.Cell(11, 17), "");
}

TEST(FillRangeList, PrecastRowsLeaveZeroLengthsEmptyAndShowTheTiltNote)
{
    ThreeRanges f;
    f.source.hanType = 8;
    f.source.tilt45 = true;
    f.bodies[0].Length1 = 0.0;
    f.bodies[0].ProductName = "PUC-1500";
    const RangeList list = FillRangeList(f.source, f.bodies);
    EXPECT_EQ(list.sheetType, 3);
    EXPECT_TRUE(list.tiltNoteShown);
    EXPECT_EQ(list.Cell(1, 4), "");
    EXPECT_EQ(list.Cell(1, 5), "0.75");
    // Column 6 takes the product name here, where the crib frame sheet has the body width. Columns
    // 7 and 8 stay empty although the record still holds a height and bars.
    EXPECT_EQ(list.Cell(1, 6), "PUC-1500");
    EXPECT_EQ(list.Cell(1, 7), "");
    EXPECT_EQ(list.Cell(1, 8), "");
}

TEST(FillRangeList, GraspRowsInMetresAndMillimetres)
{
    ThreeRanges f;
    f.source.hanType = 6;
    layout::typRangeBody& b = f.bodies[0];
    b.BodyWidth = 1.2f; // RC plate side (m)
    b.BodyHeight = 250; // RC plate thickness (mm)
    b.Length1 = 0.36;   // base-plate side (m)
    b.Length2 = 0.028;  // base-plate thickness (m)
    const RangeList list = FillRangeList(f.source, f.bodies);
    EXPECT_EQ(list.sheetType, 4);
    // The sheet turns the units round: the RC plate goes out in metres, 250 mm as "0.250", and the
    // base plate in millimetres, 0.028 m as "28".
    EXPECT_EQ(list.Cell(1, 4), "1.200");
    EXPECT_EQ(list.Cell(1, 5), "0.250");
    EXPECT_EQ(list.Cell(1, 6), "360");
    EXPECT_EQ(list.Cell(1, 7), "28");
    EXPECT_EQ(list.Cell(1, 10), "");
}

TEST(RangeColumnLayout, MaintenanceWidensOrHidesTheCostColumns)
{
    struct Case {
        int sheet;
        bool maintenance;
        double costWidth;
        bool maintHidden;
    };
    for (const Case c :
         {Case{1, false, 10.5, true}, Case{1, true, 8, false}, Case{2, false, 10.5, true}, Case{3, false, 12, true},
          Case{3, true, 9, false}, Case{4, false, 12, true}, Case{4, true, 9, false}}) {
        const auto cols = RangeColumnLayout(c.sheet, c.maintenance);
        SCOPED_TRACE("sheet " + std::to_string(c.sheet) + (c.maintenance ? " with" : " without") + " maintenance");
        // Column 16 is the maintenance cost. When it is hidden the three other cost columns get
        // wider, from 8 to 10.5 on sheet 1 and from 9 to 12 on sheets 3 and 4.
        for (const int col : {14, 15, 17}) {
            EXPECT_EQ(cols[static_cast<std::size_t>(col)].width, c.costWidth);
            EXPECT_EQ(cols[static_cast<std::size_t>(col)].kind, RangeCellKind::Cost);
            EXPECT_EQ(cols[static_cast<std::size_t>(col)].align, RangeAlign::Right);
        }
        EXPECT_EQ(cols[16].hidden, c.maintHidden);
        EXPECT_EQ(cols[12].header, "のり面\r勾配\r(°)");
    }
    // Column 4 keeps its place but changes its meaning with the sheet, upper overhang on sheet 1
    // and vertical length on sheet 2, so code reading the cells needs the sheet type.
    EXPECT_EQ(RangeColumnLayout(1, false)[4].header, "上張出し長\r(m)");
    EXPECT_EQ(RangeColumnLayout(2, false)[4].header, "縦長\r(m)");
    EXPECT_EQ(RangeColumnLayout(3, false)[6].header, "規格名");
    EXPECT_TRUE(RangeColumnLayout(3, false)[7].hidden);
    EXPECT_TRUE(RangeColumnLayout(4, false)[10].hidden);
    EXPECT_FALSE(RangeColumnLayout(4, false)[9].hidden);
    EXPECT_EQ(RangeColumnLayout(4, true)[3].width, 6.7);
}

TEST(RangeSelection, TicksMoveAndTheCheckAnswersAsTheCommandsNeed)
{
    ThreeRanges f;
    RangeList list = FillRangeList(f.source, f.bodies);
    RecordingSink sink;
    // row 2 stands for range index 2, not 1
    list.ClickCheck(2);
    EXPECT_FALSE(list.ticked[1]);
    EXPECT_EQ(CheckRangeSelection(list, sink), 2);
    EXPECT_TRUE(sink.shown.empty());

    // ticking row 3 (no range) after row 2 leaves only row 3 ticked
    list.ClickCheck(3);
    EXPECT_FALSE(list.ticked[2]);
    EXPECT_EQ(list.FindCheckedRow(), 3);
    EXPECT_EQ(CheckRangeSelection(list, sink), std::nullopt);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "選択したチェックは範囲外です。指定し直してください。");
    EXPECT_EQ(sink.shown[0].caption, "選択エラー");
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Exclamation);

    // clicking the ticked row again leaves none ticked
    list.ClickCheck(1);
    list.ClickCheck(1);
    EXPECT_EQ(list.FindCheckedRow(), std::nullopt);
    // No tick at all is a case of its own, with another message than a tick on an unlisted row.
    EXPECT_EQ(CheckRangeSelection(list, sink), std::nullopt);
    ASSERT_EQ(sink.shown.size(), 2u);
    EXPECT_EQ(sink.shown[1].text, "選択対象がチェックされていません。1つ選択してください。");
}

TEST(RangeSelection, APatternWithoutRowsListsNothingAndRefusesRowOne)
{
    RangeListSource source;
    source.hanType = 1;
    source.rowCounts.fill(-1);
    layout::RangeBodyTable bodies{};
    RangeList list = FillRangeList(source, bodies);
    EXPECT_EQ(list.listedCount, 0);
    // Row 1 is ticked even in an empty list, so the refusal below is the one for a row out of
    // range.
    EXPECT_TRUE(list.ticked[1]);
    // With no range in the sum the total is 0, a known amount, and not the empty text of a missing
    // one.
    EXPECT_EQ(list.Cell(11, 14), "0");
    RecordingSink sink;
    EXPECT_EQ(CheckRangeSelection(list, sink), std::nullopt);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "選択したチェックは範囲外です。指定し直してください。");
}

TEST(StoreReportData, CellsGoToTheFieldsOfTheSheetType)
{
    ThreeRanges f;
    RangeHeaderTexts header{"(法枠)", "2.50", "2.00", "300.0", "20", true, 7.5};
    const RangeReportData frame = StoreReportData(FillRangeList(f.source, f.bodies), header);
    EXPECT_EQ(frame.Title, "(法枠)");
    EXPECT_EQ(frame.HorzSpacingText, "2.50");
    EXPECT_TRUE(frame.MountLimitOn);
    EXPECT_EQ(frame.MountLimitText, "7.5");
    EXPECT_EQ(frame.Rows[1].SpanCount, "2");
    EXPECT_EQ(frame.Rows[1].UpperLen, "0.50");
    EXPECT_EQ(frame.Rows[1].LowerLen, "0.75");
    EXPECT_EQ(frame.Rows[1].BeamWidth, "300");
    EXPECT_EQ(frame.Rows[1].VertLen, "");
    EXPECT_EQ(frame.Rows[2].SlopeAngle, "33.7");
    EXPECT_EQ(frame.Rows[2].StirrupDia, "-");
    EXPECT_EQ(frame.Rows[3].SpanCount, "");
    // the costs as the list window shows them, with the thousands separator
    EXPECT_EQ(frame.TotalCost, "11,300");
    EXPECT_EQ(frame.Rows[1].AnchorCost, "6,000");
    EXPECT_EQ(frame.TotalMaintCost, "-");

    // The type picks the sheet and the sheet picks the fields: the same 0.50 of column 4 now lands
    // in VertLen instead of UpperLen.
    f.source.hanType = 3;
    const RangeReportData block = StoreReportData(FillRangeList(f.source, f.bodies), header);
    EXPECT_EQ(block.Rows[1].VertLen, "0.50");
    EXPECT_EQ(block.Rows[1].HorzLen, "0.75");
    EXPECT_EQ(block.Rows[1].UpperLen, "");
    EXPECT_EQ(block.Rows[1].BeamWidth, "300");

    f.source.hanType = 9;
    f.bodies[0].ProductName = "FFU-20";
    const RangeReportData product = StoreReportData(FillRangeList(f.source, f.bodies), header);
    EXPECT_EQ(product.Rows[1].ProductName, "FFU-20");
    EXPECT_EQ(product.Rows[1].BeamWidth, "");
}

// A range body and its anchor row as the search leaves them.
struct RangeInput {
    RangeInput()
    {
        body.VertSpanCount = 3;
        body.HorzSpanCount = 5;
        body.Spacings = {2.0, 2.5};
        body.Length1 = 1.2;
        body.Length2 = 0.8;
        body.LeftOverhang = 1.25;
        body.RightOverhang = 1.0;
        body.BodyWidth = 300;
        body.BodyHeight = 350;
        body.EffectiveDepth = {270, 280};
        body.HaitiLenKeijyou = {-1.0E+38f, 60.0f};
        body.BarCnt = 4;
        anc.TDCODENUM = 1;
        anc.TDMECODENUM = 18;
        anc.TDSTCODE = 3;
        anc.TDSTNUMCODE = 18;
        anc.intTdPltLeg = 200;
        // The two diameters differ, so a result shows which condition record it came from: 110 for
        // the frame, 120 for the block.
        conditions.AutoCondAN.BoxOutDiameter = 110;
        conditions.AutoCondAH.BoxOutDiameter = 120;
        conditions.AutoCondAH.VirtualBeamWidthType = 4;
        conditions.AutoCondAH.VirtualBeamWidthLimit = 1;
        conditions.LayoutConditions.RebarLengthMode = 1;
        rc.anchorForce = 321.5f;
        rc.drillDiameter = 135;
        // The case holds pointers to members of this object, so the object has to outlive the
        // builds, and a copy of it would still point at the original's members.
        rc.anchorRow = &anc;
        rc.conditions = &conditions;
    }
    // Builds into the members, so a second call works on what the first left behind, and values
    // set on han beforehand are still seen.
    void Build(int hanType, int plateMode = 1)
    {
        BuildRangeBodyInput(han, han2, hanType, 2, body, rc, contener, plateMode);
    }
    layout::typRangeBody body;
    anchor::typ_Anc anc;
    layout::LayoutConditionSet conditions;
    RangeBodyCase rc;
    reaction::typHanInf han;
    reaction::typHan2Inf han2;
    reaction::DataContener contener;
};

TEST(BuildRangeBodyInput, CribFrameOverhangsByStructureModel)
{
    RangeInput in;
    in.Build(1);
    EXPECT_EQ(in.han.SekkeiAnchor, 321.5f);
    // In WakuKeijou the first index is the direction, 1 vertical and 2 horizontal; the second
    // stands for the count, the spacing and then the two overhangs.
    EXPECT_EQ(in.han.WakuKeijou(1, 1), 3);
    EXPECT_EQ(in.han.WakuKeijou(2, 1), 5);
    EXPECT_EQ(in.han.WakuKeijou(1, 2), 2.0f);
    EXPECT_EQ(in.han.WakuKeijou(2, 2), 2.5f);
    EXPECT_EQ(in.han.WakuKeijou(1, 3), 1.2f);
    EXPECT_EQ(in.han.WakuKeijou(1, 4), 0.8f);
    EXPECT_EQ(in.han.WakuKeijou(2, 3), 1.25f); // SideA
    EXPECT_EQ(in.han.WakuKeijou(2, 4), 1.0f);  // SideB
    EXPECT_EQ(in.han.Shiatsu[3], 110.0f);
    EXPECT_EQ(in.han.DanmenKeijou(2, 1), 300.0f);
    EXPECT_EQ(in.han.DanmenKeijou(1, 2), 350.0f);
    EXPECT_EQ(in.han.DanmenKeijou(2, 3), 280.0f);
    EXPECT_EQ(in.han.Type_CalcHaitiLen, 1);

    RangeInput beam;
    // Has to be set before the build, which reads it. The overhangs are then not the body's own
    // but come out as half the spacing, 2.0 to 1.0 and 2.5 to 1.25, alike on both sides.
    beam.han.Kouzou = 1;
    beam.Build(2);
    EXPECT_EQ(beam.han.WakuKeijou(1, 3), 1.0f);
    EXPECT_EQ(beam.han.WakuKeijou(1, 4), 1.0f);
    EXPECT_EQ(beam.han.WakuKeijou(2, 3), 1.25f);
    EXPECT_EQ(beam.han.WakuKeijou(2, 4), 1.25f);
}

TEST(BuildRangeBodyInput, BlockOverhangsAreHalfItsLengths)
{
    RangeInput in;
    in.Build(3);
    EXPECT_FLOAT_EQ(in.han.WakuKeijou(1, 3), 0.6f);
    EXPECT_FLOAT_EQ(in.han.WakuKeijou(1, 4), 0.6f);
    EXPECT_FLOAT_EQ(in.han.WakuKeijou(2, 3), 0.4f);
    EXPECT_FLOAT_EQ(in.han.WakuKeijou(2, 4), 0.4f);
    EXPECT_EQ(in.han.Shiatsu[3], 120.0f);
    EXPECT_EQ(in.han.Type_Harihaba, 4);
    EXPECT_EQ(in.han.KasouHariLimit, 1);
}

TEST(BuildRangeBodyInput, UnsetPlacementLengthsBecomeZeroInBothDirections)
{
    RangeInput in;
    in.Build(1);
    // The marker for an unset length must not reach the calculation, so it becomes 0, while the 60
    // is copied to both directions.
    EXPECT_EQ(in.han.HaitiLenKeijyou(1, 1), 0.0f);
    EXPECT_EQ(in.han.HaitiLenKeijyou(2, 1), 0.0f);
    EXPECT_EQ(in.han.HaitiLenKeijyou(1, 2), 60.0f);
    EXPECT_EQ(in.han.HaitiLenKeijyou(2, 2), 60.0f);
}

TEST(BuildRangeBodyInput, PlateModeAndAnchorIndices)
{
    RangeInput in;
    in.han.PAtsusa = 9;
    in.Build(1, 1);
    EXPECT_EQ(in.han.Shiatsu[2], 200.0f);
    EXPECT_EQ(in.han.PHaba, 200.0f);
    EXPECT_EQ(in.han.PAtsusa, 0.0f);
    // These come from the anchor row, 1, 18 and 3. Plate and nut get -1, which stands for no
    // choice.
    EXPECT_EQ(in.han2.AutoCalcAncIndex.IndexKouzai, 1);
    EXPECT_EQ(in.han2.AutoCalcAncIndex.IndexKouhou, 18);
    EXPECT_EQ(in.han2.AutoCalcAncIndex.IndexKikaku, 3);
    EXPECT_EQ(in.han2.AutoCalcAncIndex.IndexPlate, -1);
    EXPECT_EQ(in.han2.AutoCalcAncIndex.IndexNut, -1);
    EXPECT_EQ(in.han2.SelectAncIndex, in.han2.AutoCalcAncIndex);
    EXPECT_EQ(in.han.PPlate, 1);
    // With plate mode 0 the leg of 200 is not taken over, and the values of the build before have
    // to go back to 0.
    in.Build(1, 0);
    EXPECT_EQ(in.han.Shiatsu[2], 0.0f);
    EXPECT_EQ(in.han.PHaba, 0.0f);
}

TEST(BuildRangeBodyInput, PlateFormulaOfSteelAndMethod)
{
    struct Case {
        std::int16_t steel, method, formula;
    };
    // The method alone does not decide: 18 gives formula 1 with steel 1 but 0 with steel 2, while
    // method 1 gives it with steel 2 and not with steel 1.
    for (const Case c : {Case{2, 1, 1}, Case{1, 18, 1}, Case{2, 18, 0}, Case{1, 6, 2}, Case{1, 8, 2}, Case{1, 7, 3},
                         Case{1, 15, 3}, Case{1, 16, 3}, Case{1, 20, 3}, Case{1, 1, 0}})
        EXPECT_EQ(PlateFormulaOf(c.steel, c.method), c.formula) << c.steel << "/" << c.method;
}

TEST(BuildRangeBodyInput, GraspSizesDrillKindAndEmptyWhenOneIsZero)
{
    RangeInput in;
    in.body.BodyWidth = 1.2f;
    in.body.BodyHeight = 250;
    in.body.Length1 = 0.36;
    in.body.Length2 = 0.028;
    in.rc.drillDiameter = 100.0;
    in.Build(6);
    EXPECT_EQ(in.han.G_RC_B, "1200");
    EXPECT_EQ(in.han.G_RC_t, "250");
    EXPECT_EQ(in.han.G_BP_B, "360");
    EXPECT_EQ(in.han.G_BP_t, "28");
    EXPECT_EQ(in.han.G_TekkinNum, "4");
    EXPECT_EQ(in.han.G_Type_Saku, 1);
    in.rc.drillDiameter = 99.9;
    in.Build(6);
    EXPECT_EQ(in.han.G_Type_Saku, 0);
    // One size of zero empties the whole group, the bar count too, although the build before had
    // filled it.
    in.body.Length2 = 0.0;
    in.Build(6);
    EXPECT_EQ(in.han.G_RC_B, "");
    EXPECT_EQ(in.han.G_BP_t, "");
    EXPECT_EQ(in.han.G_TekkinNum, "");
}

TEST(BuildRangeBodyInput, SectionObjectsOfTheRangeAreSharedWhenSized)
{
    RangeInput in;
    in.body.DanmenCommon = std::make_shared<reaction::CDataDanmenCommon>();
    in.Build(1);
    // The container must hold the same object as the range, not a copy, so a change through one is
    // seen by the other.
    EXPECT_EQ(in.contener.DanmenCommon(), in.body.DanmenCommon);

    RangeInput unsized;
    unsized.body.BodyWidth = 0;
    unsized.body.DanmenCommon = std::make_shared<reaction::CDataDanmenCommon>();
    const auto before = unsized.contener.DanmenCommon();
    unsized.Build(1);
    EXPECT_EQ(unsized.contener.DanmenCommon(), before);
}

TEST(RangeChosenRebar, BarsProductOrNothing)
{
    layout::typRangeBody b;
    b.Bars = "D13";
    b.ProductName = "PC-200";
    // The type decides which text is used: the bars, the product name, or for type 6 neither,
    // although both are set.
    EXPECT_EQ(RangeChosenRebar(2, b), "D13");
    EXPECT_EQ(RangeChosenRebar(6, b), "");
    EXPECT_EQ(RangeChosenRebar(7, b), "PC-200");
}

// Ground points 1..3 of a slope falling to the right at 1 : 1.5, then a
// level berm; the slip surface falls to the right as well.
section::SlopeSection SlopeFixture()
{
    section::SlopeSection s;
    // Points are stored from index 0 but the ranges name them from 1, so {1, 2} below means this
    // point and the next.
    s.SectionLines(0, section::kGroundSurfaceLine) = {0.0, 10.0};
    s.SectionLines(1, section::kGroundSurfaceLine) = {15.0, 0.0};
    s.SectionLines(2, section::kGroundSurfaceLine) = {25.0, 0.0};
    s.SectionLineCounts[section::kGroundSurfaceLine] = 3;
    s.SectionLines(0, section::kSlipSurfaceLine) = {0.0, 8.0};
    s.SectionLines(1, section::kSlipSurfaceLine) = {20.0, -2.0};
    s.SectionLineCounts[section::kSlipSurfaceLine] = 2;
    s.SlopeRanges[0].PointNo = {1, 2};
    s.SlopeRanges[1].PointNo = {2, 3};
    s.SlopeRanges[2].PointNo = {0, 0};
    return s;
}

struct SlopeRecorder : NelvoSlopeData {
    void SetSlopeGradient(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

TEST(SetNelvoSlope, GradientOfTheRangeAndNoneForALevelRange)
{
    const section::SlopeSection s = SlopeFixture();
    SlopeRecorder nelvo;
    // From (0, 10) to (15, 0) is 15 across for 10 down, 1 : 1.5, written "1.50". An empty text is
    // still sent for the other two ranges, so an earlier gradient does not stay.
    SetNelvoSlope(nelvo, s, 0);
    SetNelvoSlope(nelvo, s, 1); // level: no division by a zero tangent
    SetNelvoSlope(nelvo, s, 2); // not set
    EXPECT_EQ(nelvo.texts, (std::vector<std::string>{"1.50", "", ""}));
}

} // namespace
} // namespace tarvek::results

namespace tarvek::results {
namespace {

// Hands out its own records by reference, so what the session writes can be read here afterwards,
// and notes the calls in their order.
struct FakePartners : RangeBodyPartners {
    reaction::typHanInf& CaseHanInf() override { return han; }
    reaction::typHan2Inf& CaseHan2Inf() override { return han2; }
    RangeBodyCase RangeCase() override
    {
        RangeBodyCase rc;
        rc.anchorForce = 250.0f;
        rc.anchorRow = &anc;
        rc.conditions = &conditions;
        return rc;
    }
    const section::SlopeSection& Section() override { return section; }
    NelvoSlopeData& NelvoSlope() override { return slope; }
    void SetChoice() override { calls.push_back("SetChoice"); }
    void ExecCalcFromAuto(const reaction::typHanInf& h, const reaction::typHan2Inf&, const std::string& rebar,
                          const reaction::DataContener&) override
    {
        calls.push_back("ExecCalcFromAuto " + rebar);
        // Taken at the time of the call, because the record must be filled before the calculation
        // is started.
        shownSpans = h.WakuKeijou(1, 1);
    }
    void CopySectionObjects(const reaction::DataContener&) override { calls.push_back("Copy"); }
    void CloseAndOpenSettings() override { calls.push_back("Settings"); }
    void PrintRangeSheet(RangeSheetOutput output, int sheetNumber, const RangeReportData& data) override
    {
        sheets.push_back({output, sheetNumber});
        printedTitle = data.Title;
    }

    reaction::typHanInf han;
    reaction::typHan2Inf han2;
    anchor::typ_Anc anc;
    layout::LayoutConditionSet conditions;
    section::SlopeSection section = SlopeFixture();
    std::vector<std::pair<RangeSheetOutput, int>> sheets;
    std::string printedTitle;
    SlopeRecorder slope;
    std::vector<std::string> calls;
    float shownSpans = -1;
};

struct AnsweringSink : RecordingSink {
    MessageAnswer show(const Message& m) override
    {
        RecordingSink::show(m);
        return m.buttons == MessageButtons::YesNo ? answer : MessageAnswer::Ok;
    }
    MessageAnswer answer = MessageAnswer::Yes;
};

TEST(RangeBodiesSession, ReportCommandTakesTheTickedRangesOwnBody)
{
    ThreeRanges f;
    // The two counts differ, so the 0 seen by the calculation can only come from range index 2,
    // together with its D16.
    f.bodies[2].VertSpanCount = 0;
    f.bodies[0].VertSpanCount = 2;
    FakePartners partners;
    AnsweringSink sink;
    RangeBodiesSession session(f.source, f.bodies, {}, partners, sink);
    session.ClickCheck(2);
    session.ReportCommand();
    EXPECT_EQ(partners.calls, (std::vector<std::string>{"SetChoice", "ExecCalcFromAuto D16"}));
    EXPECT_EQ(partners.shownSpans, 0.0f);
    EXPECT_EQ(partners.han.SekkeiAnchor, 250.0f);
    // range index 2 is not set on the fixture's section
    EXPECT_EQ(partners.slope.texts, (std::vector<std::string>{""}));
    EXPECT_TRUE(sink.shown.empty());
}

TEST(RangeBodiesSession, SettingsCommandAsksAndCopiesOnlyForFramesAndBlocks)
{
    ThreeRanges f;
    FakePartners partners;
    AnsweringSink sink;
    sink.answer = MessageAnswer::No;
    RangeBodiesSession session(f.source, f.bodies, {}, partners, sink);
    // Declining must leave no trace: no call, and no force written into the case's record.
    EXPECT_FALSE(session.SettingsCommand());
    EXPECT_TRUE(partners.calls.empty());
    EXPECT_EQ(partners.han.SekkeiAnchor, 0.0f);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "今すぐ計算結果を閉じ、選択している条件で反力体の詳細計算を行いますか？\r");

    sink.answer = MessageAnswer::Yes;
    // The case's own Type_Han decides about the copy, not the hanType of the list source, which
    // stays 1 in this test.
    partners.han.Type_Han = 0;
    EXPECT_TRUE(session.SettingsCommand());
    EXPECT_EQ(partners.calls, (std::vector<std::string>{"Copy", "Settings"}));
    // One text only, as the declined attempt sent none; row 1 is ticked, so it is the gradient of
    // range 0.
    EXPECT_EQ(partners.slope.texts, (std::vector<std::string>{"1.50"}));

    partners.calls.clear();
    partners.han.Type_Han = 6;
    EXPECT_TRUE(session.SettingsCommand());
    EXPECT_EQ(partners.calls, (std::vector<std::string>{"Settings"}));
}

TEST(RangeBodiesSession, SheetOutputStoresTheRecordThenAsksForTheSheet)
{
    ThreeRanges f;
    FakePartners partners;
    AnsweringSink sink;
    RangeBodiesSession session(f.source, f.bodies, {"(法枠)", "", "", "", "", false, 0}, partners, sink);
    session.SheetOutput(RangeSheetOutput::Word);
    EXPECT_EQ(session.ReportData().Title, "(法枠)");
    EXPECT_EQ(session.ReportData().Rows[2].SpanCount, "0");
    // the record is stored before the sheet is asked for
    EXPECT_EQ(partners.printedTitle, "(法枠)");
    EXPECT_EQ(partners.sheets, (std::vector<std::pair<RangeSheetOutput, int>>{{RangeSheetOutput::Word, 1}}));
    EXPECT_TRUE(sink.shown.empty());
}

TEST(RangeBodiesSession, TheSheetNumberComesFromTheBodyType)
{
    // body types 1, 2 and 5 crib frames and the continuous plate, 3 and 4
    // blocks, 6 GRASP, every other a precast product
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 1}, {5, 1}, {3, 2},  {4, 2},
                                                    {6, 4}, {7, 3}, {8, 3}, {15, 3}, {24, 3}};
    for (const auto& [hanType, sheet] : cases) {
        ThreeRanges f;
        f.source.hanType = hanType;
        FakePartners partners;
        AnsweringSink sink;
        RangeBodiesSession session(f.source, f.bodies, {}, partners, sink);
        EXPECT_EQ(session.HanType(), hanType);
        for (const RangeSheetOutput output :
             {RangeSheetOutput::Preview, RangeSheetOutput::Print, RangeSheetOutput::Word})
            session.SheetOutput(output);
        EXPECT_EQ(partners.sheets, (std::vector<std::pair<RangeSheetOutput, int>>{{RangeSheetOutput::Preview, sheet},
                                                                                  {RangeSheetOutput::Print, sheet},
                                                                                  {RangeSheetOutput::Word, sheet}}))
            << "HanType " << hanType;
    }
}

TEST(RangeAnglesOf, GradientAndMountingAngleOfEachSetRange)
{
    RangeListSource source;
    RangeAnglesOf(SlopeFixture(), 20.0, source);
    // 33.69 degrees is rounded to 33.7 first, and the mounting angle is then taken from the
    // rounded value: 90 - 20 - 33.7 = 36.3.
    EXPECT_DOUBLE_EQ(source.slopeAngles[0], 33.7); // atan(10 / 15)
    EXPECT_DOUBLE_EQ(source.mountAngles[0], 90.0 - 20.0 - 33.7);
    EXPECT_DOUBLE_EQ(source.slopeAngles[1], 0.0);
    EXPECT_DOUBLE_EQ(source.mountAngles[1], 70.0);
    // A range that is not set keeps 0; the formula with a gradient of 0 would give 70, as for the
    // level range.
    EXPECT_DOUBLE_EQ(source.mountAngles[2], 0.0);
}

} // namespace
} // namespace tarvek::results
