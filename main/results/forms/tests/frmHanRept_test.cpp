/*
 * Drives the range detail window through its real grid and buttons, with fakes standing behind it.
 * The fake partners hold the case data the window reads and note the calls it makes as strings, so
 * a test can compare both the calls and their order. A fixture fills a pattern with two used
 * ranges out of three. Each test builds a window on its own fixture, clicks, and then checks the
 * grid, the recorded calls and the messages.
 */
#include "main/results/forms/frmHanRept.h"

#include "anchorcalc/engine/AncResultRecords.h"
#include "main/data/LayoutConditions.h"
#include "main/data/SectionData.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/HanRecords.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::results {
namespace {

// Takes col and row counted from 1, as the grid's own text and isChecked do, and subtracts 1 for
// the Qt model. The click goes to the viewport because visualRect gives viewport coordinates.
void ClickRangeTick(widgets::SpreadGrid& grid, int col, int row)
{
    const QRect box = grid.view()->visualRect(grid.view()->model()->index(row - 1, col - 1));
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, box.center());
}

// Answers at once, Yes to a yes/no question and Ok otherwise, so no test waits for a user. The
// texts are kept so a test can also prove that nothing was said.
struct RangeAnswers : MessageSink {
    MessageAnswer show(const Message& m) override
    {
        shown.push_back(m.text);
        return m.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    std::vector<std::string> shown;
};

// The library's result window and the case, as the commands reach them.
struct RangeFakePartners : RangeBodyPartners, NelvoSlopeData {
    // The ground falls 5 for every 5 across, from (0, 30) to (25, 5), which is the 45.0 degrees
    // and the gradient 1.00 expected later.
    RangeFakePartners()
    {
        anc.TDCODENUM = 1;
        anc.TDMECODENUM = 6;
        anc.intTdPltLeg = 180;
        // ground points 1..6: ranges 1 (1-2), 2 (3-4) and 3 (5-6), each 1 : 1.0
        for (int p = 0; p < 6; ++p)
            section.SectionLines(p, section::kGroundSurfaceLine) = {p * 5.0, 30.0 - p * 5.0};
        section.SectionLineCounts[section::kGroundSurfaceLine] = 6;
        // The slip line stays under the ground: the gap is 5 at x = 0 and shrinks by x / 6,
        // closing only at x = 30, past the last ground point.
        section.SectionLines(0, section::kSlipSurfaceLine) = {0.0, 25.0};
        section.SectionLines(1, section::kSlipSurfaceLine) = {30.0, 0.0};
        section.SectionLineCounts[section::kSlipSurfaceLine] = 2;
        // PointNo counts from 1 while SectionLines counts from 0: k = 1 gives points 3 and 4,
        // stored at 2 and 3.
        for (int k = 0; k < 3; ++k)
            section.SlopeRanges[static_cast<std::size_t>(k)].PointNo = {static_cast<std::int16_t>(2 * k + 1),
                                                                        static_cast<std::int16_t>(2 * k + 2)};
    }
    reaction::typHanInf& CaseHanInf() override { return han; }
    reaction::typHan2Inf& CaseHan2Inf() override { return han2; }
    // The returned case points into this object, so it is valid only as long as the fake lives.
    RangeBodyCase RangeCase() override
    {
        RangeBodyCase rc;
        rc.anchorForce = 410.0f;
        rc.anchorRow = &anc;
        rc.conditions = &conditions;
        return rc;
    }
    const section::SlopeSection& Section() override { return section; }
    NelvoSlopeData& NelvoSlope() override { return *this; }
    void SetSlopeGradient(const std::string& text) override { slope = text; }
    void SetChoice() override { calls.push_back("SetChoice"); }
    // Copies the two values out during the call, so the test sees what was handed over at that
    // moment.
    void ExecCalcFromAuto(const reaction::typHanInf& h, const reaction::typHan2Inf&, const std::string& rebar,
                          const reaction::DataContener&) override
    {
        calls.push_back("ExecCalcFromAuto " + rebar);
        width = h.DanmenKeijou(1, 1);
        spans = h.WakuKeijou(1, 1);
    }
    void CopySectionObjects(const reaction::DataContener&) override { calls.push_back("Copy"); }
    void CloseAndOpenSettings() override { calls.push_back("Settings"); }
    // The output's number indexes the names, so their order has to follow the enumerators of
    // RangeSheetOutput.
    void PrintRangeSheet(RangeSheetOutput output, int sheetNumber, const RangeReportData& data) override
    {
        const char* names[] = {"Preview", "Print", "Word"};
        calls.push_back(std::string(names[static_cast<int>(output)]) + " " + std::to_string(sheetNumber) + " " +
                        data.TotalCost);
    }

    reaction::typHanInf han;
    reaction::typHan2Inf han2;
    anchor::typ_Anc anc;
    layout::LayoutConditionSet conditions;
    section::SlopeSection section;
    std::string slope = "none";
    std::vector<std::string> calls;
    // Neither start value is one a test expects, so 400 and 1 can only come from a call to
    // ExecCalcFromAuto.
    float width = 0.0f;
    float spans = -1.0f;
};

// A crib frame pattern over three ranges; the middle one received no rows.
struct ThreeRangePattern {
    ThreeRangePattern()
    {
        setup.source.hanType = 1;
        // -1 marks a range without rows; index 1 keeps it, so ranges 1 and 3 remain.
        setup.source.rowCounts.fill(-1);
        setup.source.rowCounts[0] = 4;
        setup.source.rowCounts[2] = 2;
        RangeAnglesOf(partners.section, 25.0, setup.source);
        setup.header = {"(法枠工)", "2.50", "2.00", "410.0", "25.0", true, 10.0};
        // Bodies are indexed by range, not by listed line. Range 1 costs 460,000 for its four rows
        // plus 250,000 for the body, 710,000 in all; range 3 costs 185,000 plus 180,000, 365,000
        // in all. Together they make 1,075,000.
        layout::typRangeBody& a = bodies[0];
        a.VertSpanCount = 3;
        a.BodyWidth = 300;
        a.BodyHeight = 300;
        a.Bars = "D13";
        a.BarCnt = 4;
        a.RowCosts = {100000, 110000, 120000, 130000};
        a.BodyCost = 250000;
        layout::typRangeBody& c = bodies[2];
        c.VertSpanCount = 1;
        c.BodyWidth = 400;
        c.BodyHeight = 400;
        c.Bars = "D19";
        c.BarCnt = 6;
        c.Stirrup = "D10";
        c.StirrupSpc = 200;
        c.RowCosts = {90000, 95000};
        c.BodyCost = 180000;
    }
    RangeWindowSetup setup;
    layout::RangeBodyTable bodies{};
    RangeFakePartners partners;
    RangeAnswers sink;
};

TEST(frmHanRept, ThreeRangePatternTakesTheSecondListedRangeToItsResult)
{
    // Declared before the window so that the partners and the sink outlive it.
    ThreeRangePattern f;
    frmHanRept window(f.setup, f.bodies, f.partners, f.sink);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("反力体設置範囲別詳細　(法枠工)"));
    widgets::SpreadGrid& grid = window.sprdList();
    EXPECT_EQ(grid.text(3, 1), QStringLiteral("3"));
    EXPECT_EQ(grid.text(6, 1), QStringLiteral("300"));
    // row 2 is range 3 with its own body and angles
    EXPECT_EQ(grid.text(2, 2), QStringLiteral("2"));
    // One span for two rows, against three spans for the four rows of range 1.
    EXPECT_EQ(grid.text(3, 2), QStringLiteral("1"));
    EXPECT_EQ(grid.text(6, 2), QStringLiteral("400"));
    EXPECT_EQ(grid.text(8, 2), QStringLiteral("D19"));
    EXPECT_EQ(grid.text(11, 2), QStringLiteral("200"));
    EXPECT_EQ(grid.text(12, 2), QStringLiteral("45.0"));
    EXPECT_EQ(grid.text(13, 2), QStringLiteral("20.0"));
    EXPECT_EQ(grid.text(14, 2), QStringLiteral("185,000"));
    EXPECT_EQ(grid.text(17, 2), QStringLiteral("365,000"));
    EXPECT_EQ(grid.text(3, 3), QString());
    EXPECT_EQ(grid.text(17, 11), QStringLiteral("1,075,000"));
    EXPECT_TRUE(grid.isColumnHidden(16));
    EXPECT_TRUE(window.findChild<QLineEdit*>(QStringLiteral("imNToritukekaku"))->isVisible());
    EXPECT_TRUE(grid.isChecked(1, 1));

    ClickRangeTick(grid, 1, 2);
    EXPECT_FALSE(grid.isChecked(1, 1));
    EXPECT_TRUE(grid.isChecked(1, 2));
    window.findChild<QPushButton*>(QStringLiteral("CmdHanReportOut"))->click();
    // Comparing the whole list also proves the order and that no other partner was called.
    EXPECT_EQ(f.partners.calls, (std::vector<std::string>{"SetChoice", "ExecCalcFromAuto D19"}));
    EXPECT_EQ(f.partners.width, 400.0f);
    EXPECT_EQ(f.partners.spans, 1.0f);
    // Equals the 180 set in the anchor row's intTdPltLeg.
    EXPECT_EQ(f.partners.han.Shiatsu[2], 180.0f);
    EXPECT_EQ(f.partners.han.PPlate, 2);
    EXPECT_EQ(f.partners.slope, "1.00");
    EXPECT_TRUE(f.sink.shown.empty());
    EXPECT_TRUE(window.isVisible());
}

TEST(frmHanRept, EachSheetButtonAsksForItsOutputOfTheStoredRecord)
{
    // The window is never shown here: click() on a button runs its command without it being
    // visible.
    ThreeRangePattern f;
    frmHanRept window(f.setup, f.bodies, f.partners, f.sink);
    for (const char* name : {"CmdPrint0", "CmdPrint1", "CmdWordOut"})
        window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    EXPECT_EQ(f.partners.calls,
              (std::vector<std::string>{"Preview 1 1,075,000", "Print 1 1,075,000", "Word 1 1,075,000"}));
    EXPECT_TRUE(f.sink.shown.empty());
    EXPECT_EQ(window.Session().ReportData().Rows[2].BarDia, "D19");
    EXPECT_EQ(window.Session().ReportData().TotalCost, "1,075,000");
}

TEST(frmHanRept, ABlockPatternAsksForSheetTwo)
{
    ThreeRangePattern f;
    f.setup.source.hanType = 4;
    frmHanRept window(f.setup, f.bodies, f.partners, f.sink);
    window.findChild<QPushButton*>(QStringLiteral("CmdPrint0"))->click();
    // Stops the test before calls[0] is read from an empty list.
    ASSERT_EQ(f.partners.calls.size(), 1u);
    // rfind from position 0 matches only at the start, so the cost after the sheet number is left
    // open.
    EXPECT_EQ(f.partners.calls[0].rfind("Preview 2 ", 0), 0u) << f.partners.calls[0];
}

TEST(frmHanRept, SettingsCommandHandsTheRangeOverAndCloses)
{
    ThreeRangePattern f;
    frmHanRept window(f.setup, f.bodies, f.partners, f.sink);
    window.show();
    ClickRangeTick(window.sprdList(), 1, 3); // a row without a range
    window.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    // The refusal leaves the window usable, and the exact call list below shows that it reached no
    // partner.
    EXPECT_EQ(f.sink.shown, (std::vector<std::string>{"選択したチェックは範囲外です。指定し直してください。"}));
    EXPECT_FALSE(window.HandedToSettings());

    ClickRangeTick(window.sprdList(), 1, 1);
    window.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    EXPECT_TRUE(window.HandedToSettings());
    EXPECT_EQ(f.partners.calls, (std::vector<std::string>{"Copy", "Settings"}));
    // Still 0, where the result command gave 180: this way out does not fill that value.
    EXPECT_EQ(f.partners.han.Shiatsu[2], 0.0f);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace tarvek::results
