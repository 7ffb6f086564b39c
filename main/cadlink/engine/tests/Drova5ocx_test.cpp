/*
 * Runs the basDrova5ocx drawing helpers against a recording control and compares the member calls
 * they make, in order and with their arguments. Drova5ocxRecorder turns a call into a name, a text
 * and a list of numbers, and Drova5ocxExpectCalls checks the recorded list against the expected
 * one. Each drawing case has its own recorder, so no calls carry over. A shape is finished by
 * EntryShape, which is why the expected lists contain it after each shape. The paper size lookups
 * need no control and are checked from a table.
 */
#include "main/cadlink/engine/Drova5ocx.h"

#include "cad/drawingcontrol/engine/Dt_dr5gen6.h"
#include "main/cadlink/engine/CadOutput.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::cadlink {
namespace {

// One recorded call. The numeric arguments are kept as doubles in argument order, the 16-bit ones
// widened without loss, so one comparison serves calls of any signature.
struct Drova5ocxCall {
    std::string name;
    std::string text;
    std::vector<double> values;
};

// Records every member call; members the helpers have no business calling
// are recorded by name too, so a stray call shows up in the comparison.
class Drova5ocxRecorder : public cad::Dt_dr5gen6 {
public:
    // Public so that tests can read it directly. It is never cleared: a second helper run on the
    // same recorder appends to the first one's calls.
    std::vector<Drova5ocxCall> calls;

    // Points depend on their order: a leader is entered as tip, elbow and shoulder end, so
    // swapping two calls would draw another shape.
    void AddPoint(double x, double y) override { calls.push_back({"AddPoint", "", {x, y}}); }
    void EntryShape() override { calls.push_back({"EntryShape", "", {}}); }
    // DrawArrowText is expected to pass the text size as both m1 and m2, and 0 as m3.
    void CreateArrow(const std::string& text, double m1, double m2, double m3) override
    {
        calls.push_back({"CreateArrow", text, {m1, m2, m3}});
    }
    // The seven numbers are x, y, height, width, third, angle and code, so the alignment code
    // comes last in the expected lists.
    void CreateText(const std::string& text, double x, double y, double height, double width, double third,
                    double angle, std::int16_t code) override
    {
        calls.push_back({"CreateText", text, {x, y, height, width, third, angle, static_cast<double>(code)}});
    }
    // Sixteen numbers in argument order: four points as x and y pairs, then a, b and flags at
    // indices 8 to 10, and the five doubles from extensionA to textHeight at 11 to 15.
    void CreateSizeLine2(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         std::int16_t a, std::int16_t b, std::int16_t flags, double extensionA, double extensionB,
                         double markSize, double storedValue, double textHeight) override
    {
        calls.push_back({"CreateSizeLine2",
                         "",
                         {x1, y1, x2, y2, x3, y3, x4, y4, static_cast<double>(a), static_cast<double>(b),
                          static_cast<double>(flags), extensionA, extensionB, markSize, storedValue, textHeight}});
    }

    // From here on the overrides exist because the base class demands them. They keep the member's
    // name but drop its arguments: the name alone is enough to make the comparison fail.
    void AboutBox() override { Stray("AboutBox"); }
    std::int16_t LoadFile(const std::string&) override { return Stray("LoadFile"); }
    std::int16_t SaveFile(const std::string&) override { return Stray("SaveFile"); }
    void CreateLine() override { Stray("CreateLine"); }
    void UpdateView() override { Stray("UpdateView"); }
    void SetPaperInfo(std::int16_t, std::int16_t, double, double, double) override { Stray("SetPaperInfo"); }
    void SetDefaultLineType() override { Stray("SetDefaultLineType"); }
    void InitLineType() override { Stray("InitLineType"); }
    void SetLayerName(std::int16_t, const std::string&, const std::string&) override { Stray("SetLayerName"); }
    void SetPropScale(std::int16_t) override { Stray("SetPropScale"); }
    void SetPropLineType(std::int16_t) override { Stray("SetPropLineType"); }
    void SetPropLayer(std::int16_t) override { Stray("SetPropLayer"); }
    void SetPropGroup(std::int16_t) override { Stray("SetPropGroup"); }
    void CreateCircle(double, double, double) override { Stray("CreateCircle"); }
    void CreateArc(double, double, double, double, double) override { Stray("CreateArc"); }
    void CreateEllipseCs(double, double, double, double, double) override { Stray("CreateEllipseCs"); }
    void CreateEllipseOp(double, double, double, double, double, double, double) override { Stray("CreateEllipseOp"); }
    void CreateSplineSc() override { Stray("CreateSplineSc"); }
    void CreateSplineOp() override { Stray("CreateSplineOp"); }
    void CreateCrossHatch(std::int16_t, double, double, double) override { Stray("CreateCrossHatch"); }
    void CreatePatternHatch(const std::string&) override { Stray("CreatePatternHatch"); }
    void CreateSizeLine(double, double, double, double, double, double, double, double, std::int16_t,
                        std::int16_t) override
    {
        Stray("CreateSizeLine");
    }
    void SetCoordSpacifyOnthePaper() override { Stray("SetCoordSpacifyOnthePaper"); }
    void SetCoordSpacifyRealscale(std::int16_t, double, double, double, double) override
    {
        Stray("SetCoordSpacifyRealscale");
    }
    std::int16_t AddLineType(const std::string&, std::int16_t, std::int16_t, std::int32_t, std::int32_t) override
    {
        return Stray("AddLineType");
    }
    void Initialize() override { Stray("Initialize"); }
    // The record pointer is not touched, so a caller would find its own contents unchanged along
    // with the result 0.
    std::int16_t QueryShape(std::int32_t, cad::QueryRecord*) override { return Stray("QueryShape"); }
    void EndQueryShape(cad::QueryRecord*) override { Stray("EndQueryShape"); }
    std::int32_t PreQueryShape(cad::QueryRecord*, std::int16_t, const std::string&) override
    {
        return Stray("PreQueryShape");
    }
    // Cannot simply return Stray's result as the others do, because the return type is a string;
    // the call is recorded first and an empty string handed back. The output pointer is not
    // written.
    std::string GetLayerInfo(std::int16_t, std::int32_t*) override
    {
        Stray("GetLayerInfo");
        return {};
    }
    void SetSizeLineExt(std::int16_t, std::int16_t, const std::string&, std::int16_t, double, std::int16_t) override
    {
        Stray("SetSizeLineExt");
    }
    void SetDependLinetypeId(std::int16_t, std::int16_t) override { Stray("SetDependLinetypeId"); }
    void SetUseColorType(std::int16_t) override { Stray("SetUseColorType"); }
    void CreateArrow2(const std::string&, double, double, double, double) override { Stray("CreateArrow2"); }
    // The 16-bit 0 from Stray converts to 0.0 here.
    double GetFieldOrignX() override { return Stray("GetFieldOrignX"); }
    double GetFieldOrignY() override { return Stray("GetFieldOrignY"); }
    void Print(std::int16_t, std::int16_t) override { Stray("Print"); }
    std::int16_t FileOpen(const std::string&) override { return Stray("FileOpen"); }
    void SetFillColor(std::int32_t) override { Stray("SetFillColor"); }
    void CreateImageObj(const std::string&) override { Stray("CreateImageObj"); }
    void CreateImageObj2(const std::string&, double, double, double, double) override { Stray("CreateImageObj2"); }
    void SetMouseWheel(std::int32_t) override { Stray("SetMouseWheel"); }
    void SetSenSyakudo(double, double, double, double) override { Stray("SetSenSyakudo"); }
    void SetDXFColorKind(std::int16_t) override { Stray("SetDXFColorKind"); }
    void CreateArrow3(const std::string&, double, double, double, double, std::int16_t, std::int16_t, double) override
    {
        Stray("CreateArrow3");
    }
    std::int16_t AddLineType2(const std::string&, std::int16_t, std::int16_t, double, std::int32_t, std::int32_t,
                              std::int16_t, const double*) override
    {
        return Stray("AddLineType2");
    }
    void CreateSizeAngle(double, double, double, double, double, double, double, double, double, double, std::int16_t,
                         std::int16_t) override
    {
        Stray("CreateSizeAngle");
    }
    void CreateSizeAngle2(double, double, double, double, double, double, double, double, double, double, std::int16_t,
                          std::int16_t, std::int16_t, const std::string&, double) override
    {
        Stray("CreateSizeAngle2");
    }
    void ZoomSizeInit() override { Stray("ZoomSizeInit"); }
    void DeleteAll() override { Stray("DeleteAll"); }

private:
    // Returns 0 so that overrides with 16-bit, 32-bit or double results can record and return in
    // one statement; the void ones ignore it. An expected list that does not contain the name then
    // differs in length or in order.
    std::int16_t Stray(const char* name)
    {
        calls.push_back({name, "", {}});
        return 0;
    }
};

// Must return void, because the ASSERT macros leave by a plain return. They end this function
// only, not the calling test, so a loop over rows goes on to its next row after a mismatch.
void Drova5ocxExpectCalls(const std::vector<Drova5ocxCall>& actual, const std::vector<Drova5ocxCall>& expected)
{
    // The lengths are compared first, since the loop indexes actual by the size of expected. A
    // missing or additional call is therefore reported as a count and not call by call.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Adds the position and the expected name to any failure below; without it a differing
        // number would not tell which call it belongs to.
        SCOPED_TRACE("call " + std::to_string(i) + " " + expected[i].name);
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].text, expected[i].text);
        ASSERT_EQ(actual[i].values.size(), expected[i].values.size());
        for (std::size_t k = 0; k < expected[i].values.size(); ++k) {
            // The tolerance absorbs rounding from sines, cosines and sums such as 18 - 0.3; names
            // and texts have to match exactly.
            EXPECT_NEAR(actual[i].values[k], expected[i].values[k], 1e-9) << "value " << k;
        }
    }
}

// --- paper sizes -----------------------------------------------------------

struct Drova5ocxPaperRow {
    // The position in the paper list, counted from 0. It is a signed type, so a negative index can
    // be tested as well.
    std::int32_t index;
    std::int16_t longSide;
    std::int16_t shortSide;
};

TEST(Drova5ocx, PaperSidesByListIndex)
{
    // The rows form three runs, 0 to 4, 5 to 8 and 9 to 12, in which the short side of one size is
    // the long side of the next: 1189 by 841 is followed by 841 by 594. Index 13, the first past
    // the end, as well as -1 and 100 must give 0 for both sides.
    const Drova5ocxPaperRow rows[] = {
        {0, 1189, 841}, {1, 841, 594}, {2, 594, 420}, {3, 420, 297},  {4, 297, 210},  {5, 1030, 728},
        {6, 728, 515},  {7, 515, 364}, {8, 364, 257}, {9, 1000, 707}, {10, 707, 500}, {11, 500, 353},
        {12, 353, 250}, {13, 0, 0},    {-1, 0, 0},    {100, 0, 0},
    };
    for (const Drova5ocxPaperRow& row : rows) {
        SCOPED_TRACE(row.index);
        // Length is the long side and width the short one, whatever the index.
        EXPECT_EQ(basDrova5ocx::GetPaperLength(row.index), row.longSide);
        EXPECT_EQ(basDrova5ocx::GetPaperWidth(row.index), row.shortSide);
    }
}

// --- dimension lines -------------------------------------------------------

// Measured points (10, 5) and (14, 8), inclination 30 degrees, offset 2:
// sin 30 = 0.5, cos 30 = 0.8660254037844386, so the shift is (1, 1.7320508)
// on a slope falling to the left and (-1, 1.7320508) on one falling to the
// right, where the two pairs also swap.
TEST(Drova5ocx, SizeLineShiftAndOrderFollowTheSlope)
{
    // In expected, the first four numbers are the shifted points and the next four the measured
    // ones. Falling right, (14, 8) comes first and moves by (-1, 1.732) to (13, 9.732), then (10,
    // 5) moves to (9, 6.732). The numbers from 67 to 10.0 do not depend on the slope, and the last
    // one is the text height.
    struct Row {
        const char* name;
        bool downToRight;
        std::vector<double> expected;
    };
    // The offset times the cosine: 2 × 0.8660254 = 1.7320508. It is added to y on both slopes;
    // only the shift in x changes its sign.
    const double h = 1.7320508075688772;
    const Row rows[] = {
        {"falling left", false, {11.0, 5.0 + h, 15.0, 8.0 + h, 10, 5, 14, 8, 0, 0, 67, 1.0, 2.0, 3.1, 10.0, 0.35}},
        {"falling right", true, {13.0, 8.0 + h, 9.0, 5.0 + h, 14, 8, 10, 5, 0, 0, 67, 1.0, 2.0, 3.1, 10.0, 0.35}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Drova5ocxRecorder control;
        // The -1 is the export flag; with 0 nothing would be recorded. The last three arguments
        // are text height, offset and inclination in degrees.
        basDrova5ocx::DrawSizeLine(control, -1, row.downToRight, 10.0, 5.0, 14.0, 8.0, 0.35, 2.0, 30.0);
        Drova5ocxExpectCalls(control.calls, {{"CreateSizeLine2", "", row.expected}, {"EntryShape", "", {}}});
    }
}

// A level line (angle 0) is lifted straight up by the offset on either slope.
TEST(Drova5ocx, SizeLineFromAnItemUsesItsDistanceAndAngle)
{
    // With angle 0 the shift is (1.5 × sin 0, 1.5 × cos 0) = (0, 1.5), so both ends go from y 0 to
    // y 1.5 and keep their x.
    layout::CadSizeLineItem item;
    item.X1 = 0.0;
    item.Y1 = 0.0;
    item.X2 = 6.0;
    item.Y2 = 0.0;
    item.dist = 1.5;
    item.Angle = 0.0;
    // The expected calls contain no SetPropLayer: the helper does not choose the layer from the
    // item, so whoever calls it has to set the layer beforehand.
    item.LayerNo = 3;
    Drova5ocxRecorder control;
    basDrova5ocx::DrawSizeLine(control, -1, false, item, 0.5);
    // EntryShape is expected once, after the dimension line; a helper that left it out would fail
    // on the call count.
    Drova5ocxExpectCalls(
        control.calls,
        {{"CreateSizeLine2", "", {0, 1.5, 6, 1.5, 0, 0, 6, 0, 0, 0, 67, 1, 2, 3.1, 10, 0.5}}, {"EntryShape", "", {}}});
}

// --- leaders ---------------------------------------------------------------

struct Drova5ocxLeaderRow {
    // One leader and the calls it must produce. An alignV of 1 puts the shoulder below the tip and
    // 0 above it; an alignH of 1 sends the leader to the right and 0 to the left.
    const char* name;
    std::int32_t alignV;
    std::int32_t alignH;
    double offsetX;
    std::string text1;
    std::string text2;
    std::vector<Drova5ocxCall> expected;
};

// Tip (10, 20), offsetY 2, text size 0.4.
TEST(Drova5ocx, LeaderShoulderAndSecondText)
{
    // The elbow lies offsetX and offsetY away from the tip, but the shoulder's far end is measured
    // from the tip's x. Its distance is the byte count of the first text halved and rounded, then
    // halved again and rounded down. With 3 bytes that gives 10 + 1 = 11. Bytes count as in
    // Shift_JIS: three full-width characters are 6 there, but 9 in UTF-8, which would put the end
    // at 8 and not 9.
    const Drova5ocxLeaderRow rows[] = {
        // No bytes: the shoulder's far end is the tip's x.
        {"empty text, right, below",
         1,
         1,
         1.0,
         "",
         "",
         {{"CreateArrow", "", {0.4, 0.4, 0}},
          {"AddPoint", "", {10, 20}},
          {"AddPoint", "", {11, 18}},
          {"AddPoint", "", {10, 18}},
          {"EntryShape", "", {}}}},
        // 20 bytes: 10 halved and rounded, then 5 m.
        {"20 bytes, right, below",
         1,
         1,
         1.0,
         "ABCDEFGHIJKLMNOPQRST",
         "",
         {{"CreateArrow", "ABCDEFGHIJKLMNOPQRST", {0.4, 0.4, 0}},
          {"AddPoint", "", {10, 20}},
          {"AddPoint", "", {11, 18}},
          {"AddPoint", "", {15, 18}},
          {"EntryShape", "", {}}}},
        // Three full-width characters, 6 bytes: 3, then floor(1.5) = 1.
        {"full-width text, left, above",
         0,
         0,
         2.0,
         "アンカ",
         "",
         {{"CreateArrow", "アンカ", {0.4, 0.4, 0}},
          {"AddPoint", "", {10, 20}},
          {"AddPoint", "", {8, 22}},
          {"AddPoint", "", {9, 22}},
          {"EntryShape", "", {}}}},
        // 3 bytes: 1.5 rounds to 2, then 1 m; the second text hangs 0.3 m
        // under the shoulder at the elbow's x with the right-hand code.
        {"second text, right",
         1,
         1,
         0.5,
         "L=5",
         "φ40",
         {{"CreateArrow", "L=5", {0.4, 0.4, 0}},
          {"AddPoint", "", {10, 20}},
          {"AddPoint", "", {10.5, 18}},
          {"AddPoint", "", {11, 18}},
          {"EntryShape", "", {}},
          {"CreateText", "φ40", {10.5, 17.7, 0.4, 0.4, 0, 0, 16}},
          {"EntryShape", "", {}}}},
        // 5 bytes: 2.5 rounds to the even 2, then 1 m.
        {"second text, left",
         0,
         0,
         0.5,
         "12345",
         "B",
         {{"CreateArrow", "12345", {0.4, 0.4, 0}},
          {"AddPoint", "", {10, 20}},
          {"AddPoint", "", {9.5, 22}},
          {"AddPoint", "", {9, 22}},
          {"EntryShape", "", {}},
          {"CreateText", "B", {9.5, 21.7, 0.4, 0.4, 0, 0, 18}},
          {"EntryShape", "", {}}}},
    };
    for (const Drova5ocxLeaderRow& row : rows) {
        SCOPED_TRACE(row.name);
        Drova5ocxRecorder control;
        // The tip, offsetY and the text size are the same for all rows. When the row has a second
        // text it is a shape of its own, entered after the leader's EntryShape, and it hangs 0.3
        // below the shoulder even when the shoulder is above the tip: 22 - 0.3 = 21.7.
        basDrova5ocx::DrawArrowText(control, -1, 10.0, 20.0, row.offsetX, 2.0, row.alignV, row.alignH, 0.4, row.text1,
                                    row.text2);
        Drova5ocxExpectCalls(control.calls, row.expected);
    }
}

TEST(Drova5ocx, LeaderFromAnItemPassesItsFields)
{
    // The fields differ from each other, so a mix-up of two of them when the item is unpacked
    // changes the expected calls.
    layout::CadArrowItem item;
    item.x = 3.0;
    item.Y = 4.0;
    item.offsetX = 1.0;
    item.offsetY = 0.5;
    item.StringValue1 = "ABCD";
    item.StringValue2 = "E";
    // Left and below: the elbow is (3 - 1, 4 - 0.5) = (2, 3.5). The shoulder's end falls on the
    // same point, and it is still added, so the leader keeps its three points. The second text
    // gets the left-hand code 18.
    item.TextAlignH = 0;
    item.TextAlignV = 1;
    Drova5ocxRecorder control;
    basDrova5ocx::DrawArrowText(control, -1, item, 0.25);
    // 4 bytes: 2, then 1 m to the left; shoulder 0.5 below the tip.
    Drova5ocxExpectCalls(control.calls, {{"CreateArrow", "ABCD", {0.25, 0.25, 0}},
                                         {"AddPoint", "", {3, 4}},
                                         {"AddPoint", "", {2, 3.5}},
                                         {"AddPoint", "", {2, 3.5}},
                                         {"EntryShape", "", {}},
                                         {"CreateText", "E", {2, 3.2, 0.25, 0.25, 0, 0, 18}},
                                         {"EntryShape", "", {}}});
}

// --- texts and the export flag ---------------------------------------------

TEST(Drova5ocx, TextTakesItsSizeTwiceAndItsCode)
{
    // The item form must give the same pair of calls as the form with separate arguments. The size
    // goes in as both height and width, and the alignment code, 2 or 14 here, passes through
    // unchanged.
    layout::CadFontItem item;
    item.x = 1.25;
    item.Y = -2.0;
    item.StringValue = "すべり面";
    item.TextAlign = 14;
    Drova5ocxRecorder control;
    basDrova5ocx::DrawText(control, 7.0, 8.0, "DL=10.00", 0.6, 2);
    basDrova5ocx::DrawText(control, item, 0.3);
    Drova5ocxExpectCalls(control.calls, {{"CreateText", "DL=10.00", {7, 8, 0.6, 0.6, 0, 0, 2}},
                                         {"EntryShape", "", {}},
                                         {"CreateText", "すべり面", {1.25, -2, 0.3, 0.3, 0, 0, 14}},
                                         {"EntryShape", "", {}}});
}

TEST(Drova5ocx, OnlyTheTextIsDrawnWhileNoExportComposes)
{
    // A flag of 0 suppresses dimension lines on both slopes and the leader together with its
    // second text. DrawText takes no such flag and therefore always reaches the control.
    Drova5ocxRecorder control;
    basDrova5ocx::DrawSizeLine(control, 0, false, 0.0, 0.0, 1.0, 1.0, 0.35, 1.0, 45.0);
    basDrova5ocx::DrawSizeLine(control, 0, true, 0.0, 0.0, 1.0, 1.0, 0.35, 1.0, 45.0);
    basDrova5ocx::DrawArrowText(control, 0, 0.0, 0.0, 1.0, 1.0, 1, 1, 0.35, "A", "B");
    // Checked before the text is drawn, so that the two calls compared below can come from
    // DrawText alone.
    EXPECT_TRUE(control.calls.empty());
    basDrova5ocx::DrawText(control, 0.0, 0.0, "A", 0.35, 6);
    Drova5ocxExpectCalls(control.calls, {{"CreateText", "A", {0, 0, 0.35, 0.35, 0, 0, 6}}, {"EntryShape", "", {}}});
}

} // namespace
} // namespace tarvek::cadlink
