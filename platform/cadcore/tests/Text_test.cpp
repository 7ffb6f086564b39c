#include "platform/cadcore/Text.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace tarvek::cad {
namespace {

void TextExpectRect(const CText& text, std::initializer_list<CDPoint> expected, const char* what)
{
    const auto rect = text.GetRect();
    ASSERT_EQ(rect->GetSize(), 4) << what;
    EXPECT_TRUE(rect->IsClosed()) << what;
    int i = 0;
    for (const CDPoint& e : expected) {
        EXPECT_NEAR(rect->GetPt(i).x, e.x, 1e-12) << what << " corner " << i;
        EXPECT_NEAR(rect->GetPt(i).y, e.y, 1e-12) << what << " corner " << i;
        ++i;
    }
}

TEST(CText, LengthCountsCp932BytesWidthAndSpacing)
{
    // width 2: a byte 1 wide. 2 bytes: 2 x 1 + 1 x 1; "ア" is two bytes, so
    // 3 bytes: 3 x 1 + 2 x 1
    EXPECT_DOUBLE_EQ(CText("AB", {0, 0}, 2, 3, 1, 0, 8).GetTextLength(), 3.0);
    EXPECT_DOUBLE_EQ(CText("アA", {0, 0}, 2, 3, 1, 0, 8).GetTextLength(), 5.0);
    EXPECT_DOUBLE_EQ(CText("", {0, 0}, 2, 3, 1, 0, 8).GetTextLength(), 0.0);
    EXPECT_DOUBLE_EQ(CText("X", {0, 0}, 2, 3, 1, 0, 8).GetTextLength(), 1.0) << "no spacing after the last byte";
}

// The rule of a row's length: a byte is width / 2 long (a half-width
// character one byte, a full-width character two, so as long as the width),
// and the spacing stands between neighbouring bytes. Worked by hand.
TEST(CText, RowLengthTable)
{
    struct Case {
        const char* text;
        double width;
        double spacing;
        double row;    // TextRowLength of the text (no line break in it)
        double length; // the outline's length, the longest row
        const char* what;
    };
    for (const Case& c : {
             Case{"A", 3.5, 0, 1.75, 1.75, "one half-width character: half the width"},
             Case{"ABCD", 3.5, 0, 7.0, 7.0, "four half-width: 4 x 1.75"},
             Case{"12.50", 3.5, 0, 8.75, 8.75, "digits and a stop: 5 x 1.75"},
             Case{"ｱｲｳ", 4, 0, 6.0, 6.0, "half-width katakana are one byte each: 3 x 2"},
             Case{"合", 3.5, 0, 3.5, 3.5, "one full-width character: the width"},
             Case{"合計", 3.5, 0, 7.0, 7.0, "two full-width: 2 x 3.5"},
             Case{"規格", 5, 0, 10.0, 10.0, "two full-width at 5: 10"},
             Case{"枠A", 3.5, 0, 5.25, 5.25, "mixed: 3.5 + 1.75"},
             Case{"横枠長 (m)", 3.5, 0, 17.5, 17.5, "mixed, 10 bytes: 10 x 1.75"},
             Case{"AB", 2, 1, 3.0, 3.0, "spacing between the bytes: 2 x 1 + 1"},
             Case{"ABCD", 2, 0.5, 5.5, 5.5, "four bytes, three spacings: 4 x 1 + 3 x 0.5"},
             Case{"合", 2, 1, 3.0, 3.0, "a full-width character's two bytes have a spacing between: 2 x 1 + 1"},
             Case{"合計", 3.5, 1, 10.0, 10.0, "four bytes: 4 x 1.75 + 3 x 1"},
             Case{"備考", 3.5, 4, 19.0, 19.0, "spread wide: 4 x 1.75 + 3 x 4"},
             Case{"", 3.5, 1, 0.0, 0.0, "empty: no length, no spacing"},
             Case{"X", 2, 1, 1.0, 1.0, "one byte: no spacing after it"},
             Case{"A", 0, 1, 0.0, 0.0, "width 0: only the spacings, none for one byte"},
             Case{"AB", 0, 1, 1.0, 1.0, "width 0: one spacing"},
         }) {
        EXPECT_DOUBLE_EQ(TextRowLength(c.text, c.width, c.spacing), c.row) << c.what;
        EXPECT_DOUBLE_EQ(CText(c.text, {0, 0}, c.width, 3, c.spacing, 0, 8).GetTextLength(), c.length) << c.what;
    }
}

// Rows of a text of several rows are measured each by the same rule; the
// outline is as long as the longest and 1.5 heights more for each break.
TEST(CText, RowLengthTableOfSeveralRows)
{
    struct Case {
        const char* text;
        double width;
        double spacing;
        double length;
        double height; // at text height 2
        const char* what;
    };
    for (const Case& c : {
             Case{"AB\r\n合計", 3.5, 0, 7.0, 5.0, "half-width row 3.5, full-width row 7"},
             Case{"12.35\n(12.00)", 3.5, 0, 12.25, 5.0, "5 bytes 8.75, 7 bytes 12.25"},
             Case{"合\nABC", 2, 1, 5.0, 5.0, "full-width 1 + 1 + 1 = 3, three bytes 3 + 2 = 5"},
             Case{"枠\r\rA", 4, 0, 4.0, 8.0, "three rows, the middle one empty: 4, 0, 2"},
         }) {
        const CText t(c.text, {0, 0}, c.width, 2, c.spacing, 0, 8);
        EXPECT_DOUBLE_EQ(t.GetTextLength(), c.length) << c.what;
        EXPECT_DOUBLE_EQ(t.GetTextHeight(), c.height) << c.what;
    }
    // Each row drawn at the row's own place: right-aligned, the shorter row
    // "A" (1.75 of the 3.5 of "合") moves 1.75 to the right.
    CText right("合\nA", {0, 0}, 3.5, 2, 0, 0, 10);
    test_support::RecordingCanvas canvas;
    right.Draw(canvas, DrawMode::Final, {}, {});
    ASSERT_EQ(canvas.calls.size(), 4u);
    EXPECT_EQ(canvas.calls[2], "text (-3.500,3.000) 合  h2.000 w3.500 a0.000");
    EXPECT_EQ(canvas.calls[3], "text (-1.750,0.000) A  h2.000 w3.500 a0.000");
}

TEST(CText, OutlineAtEachPlacementCode)
{
    // "AB" 3 long, 3 tall, origin (10, 20), level
    struct Case {
        unsigned code;
        CDPoint lowerLeft;
        const char* what;
    };
    for (const Case& c : {Case{8, {10, 20}, "8 lower-left"}, Case{10, {7, 20}, "10 lower-right"},
                          Case{14, {8.5, 20}, "14 middle of the lower edge"}, Case{2, {7, 17}, "2 upper-right"},
                          Case{0, {10, 17}, "0 upper-left"}, Case{6, {8.5, 17}, "6 middle of the upper edge"},
                          Case{16, {10, 18.5}, "16 middle of the left edge"}, Case{22, {8.5, 18.5}, "22 centre"},
                          Case{18, {7, 18.5}, "18 middle of the right edge"}}) {
        const CText t("AB", {10, 20}, 2, 3, 1, 0, c.code);
        const double x = c.lowerLeft.x;
        const double y = c.lowerLeft.y;
        TextExpectRect(t, {{x, y}, {x + 3, y}, {x + 3, y + 3}, {x, y + 3}}, c.what);
        EXPECT_NEAR(t.GetLowerLeft().x, x, 1e-12) << c.what;
        EXPECT_NEAR(t.GetLowerLeft().y, y, 1e-12) << c.what;
    }
}

TEST(CText, OutlineTurnsAboutTheOrigin)
{
    // a quarter turn: the baseline runs up, the height to the left
    TextExpectRect(CText("AB", {10, 20}, 2, 3, 1, std::numbers::pi / 2, 8), {{10, 20}, {10, 23}, {7, 23}, {7, 20}},
                   "8 at 90 degrees");
    TextExpectRect(CText("AB", {10, 20}, 2, 3, 1, std::numbers::pi / 2, 10), {{10, 17}, {10, 20}, {7, 20}, {7, 17}},
                   "10 at 90 degrees");
    // half a turn: upside down, extending to the left and below
    TextExpectRect(CText("AB", {0, 0}, 2, 3, 1, std::numbers::pi, 8), {{0, 0}, {-3, 0}, {-3, -3}, {0, -3}},
                   "8 at 180 degrees");
    TextExpectRect(CText("AB", {0, 0}, 2, 3, 1, -std::numbers::pi, 22),
                   {{1.5, 1.5}, {-1.5, 1.5}, {-1.5, -1.5}, {1.5, -1.5}}, "22 at -180 degrees");
    const auto box = CText("AB", {10, 20}, 2, 3, 1, std::numbers::pi / 2, 8).GetBox();
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->start.x, 7, 1e-12);
    EXPECT_NEAR(box->end.y, 23, 1e-12);
}

// A text of several rows: the box is its outline's, each break ("\r\n" one
// break, a lone "\r" or "\n" one each) a row of 1.5 heights more, and the
// longest row its length.
TEST(CText, BoxOfSeveralRowsIsItsOutlines)
{
    struct Case {
        const char* text;
        CVect box;
        const char* what;
    };
    // width 2 (a byte 1), height 3, spacing 1 at (10, 20), lower-left: a row
    // of n bytes is 2n - 1 long; k rows are 3 + 4.5 (k - 1) tall.
    for (const Case& c : {Case{"AB", CVect(10, 20, 13, 23), "one row"},
                          Case{"AB\r\nABC", CVect(10, 20, 15, 27.5), "CR LF: two rows, the second longest"},
                          Case{"ABCD\nA", CVect(10, 20, 17, 27.5), "LF: two rows, the first longest"},
                          Case{"A\r\rB", CVect(10, 20, 11, 32), "two CRs: three rows"},
                          Case{"AB\n", CVect(10, 20, 13, 27.5), "a break at the end: an empty row"},
                          Case{"", CVect(10, 20, 10, 23), "no text: no length, one row tall"}}) {
        const CText t(c.text, {10, 20}, 2, 3, 1, 0, 8);
        const std::optional<CVect> box = t.GetBox();
        ASSERT_TRUE(box.has_value()) << c.what;
        EXPECT_DOUBLE_EQ(box->start.x, c.box.start.x) << c.what;
        EXPECT_DOUBLE_EQ(box->start.y, c.box.start.y) << c.what;
        EXPECT_DOUBLE_EQ(box->end.x, c.box.end.x) << c.what;
        EXPECT_DOUBLE_EQ(box->end.y, c.box.end.y) << c.what;
    }
}

TEST(CText, MovedRotatedAndMirroredStayReadable)
{
    CText t("AB", {1, 0}, 2, 3, 1, 0, 8);
    t.Move({2, 5});
    EXPECT_EQ(t.GetOrg(), CDPoint(3, 5));
    t.Rotate({0, 5}, std::numbers::pi / 2);
    EXPECT_NEAR(t.GetOrg().x, 0, 1e-12);
    EXPECT_NEAR(t.GetOrg().y, 8, 1e-12);
    EXPECT_DOUBLE_EQ(t.GetAngle(), std::numbers::pi / 2);

    // in the y axis: the outline x 1..4 goes to -4..-1, the text still reads
    // left to right, now placed by its right end
    CText y("AB", {1, 0}, 2, 3, 1, 0, 8);
    y.Mirror({0, 0}, {0, 1});
    EXPECT_EQ(y.GetOrg(), CDPoint(-1, 0));
    EXPECT_NEAR(y.GetAngle(), 0, 1e-12);
    EXPECT_EQ(y.GetPosition(), 10u);
    TextExpectRect(y, {{-4, 0}, {-1, 0}, {-1, 3}, {-4, 3}}, "mirrored in the y axis");

    // in the x axis: the outline y 0..3 goes to -3..0, hung from its top
    CText x("AB", {1, 0}, 2, 3, 1, 0, 8);
    x.Mirror({-4, 0}, {7, 0});
    EXPECT_NEAR(x.GetAngle(), 0, 1e-12);
    EXPECT_EQ(x.GetPosition(), 0u);
    TextExpectRect(x, {{1, -3}, {4, -3}, {4, 0}, {1, 0}}, "mirrored in the x axis");

    // a centred text keeps its code
    CText c("AB", {1, 1}, 2, 3, 1, 0, 22);
    c.Mirror({0, 0}, {0, 1});
    EXPECT_EQ(c.GetPosition(), 22u);
    EXPECT_EQ(c.GetOrg(), CDPoint(-1, 1));

    EXPECT_THROW(c.Mirror({1, 1}, {1, 1}), CadError);
}

TEST(CText, NonFiniteAndNegativeMeasuresRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(CText("A", {nan, 0}, 2, 3, 1, 0, 8), CadError);
    EXPECT_THROW(CText("A", {0, 0}, inf, 3, 1, 0, 8), CadError);
    EXPECT_THROW(CText("A", {0, 0}, 2, 3, 1, nan, 8), CadError);
    EXPECT_THROW(CText("A", {0, 0}, -2, 3, 1, 0, 8), CadError);
    CText t("A", {0, 0}, 2, 3, 1, 0, 8);
    EXPECT_THROW(t.SetOrg({0, inf}), CadError);
    EXPECT_THROW(t.SetAngle(nan), CadError);
    EXPECT_THROW(t.Move({nan, 0}), CadError);
    EXPECT_THROW(t.Rotate({0, 0}, inf), CadError);
    EXPECT_EQ(t.GetOrg(), CDPoint(0, 0)) << "a refused call changes nothing";
    EXPECT_DOUBLE_EQ(t.GetAngle(), 0.0);
}

// A box whose corner lies beyond what a double holds is refused as turning
// that corner refuses it, at any angle: at (1.5e308, 0) a text "AB" of
// width 1e308 is 2 x 0.5e308 = 1e308 long, its right end 2.5e308, beyond
// 1.8e308. A box within reach at 30 degrees: "AB" of width 2, spacing 1,
// height 3 at (10, 20), lower-left, is 3 long; its far corner (13, 23) turns
// to (10 + 3 cos 30 - 3 sin 30, 20 + 3 sin 30 + 3 cos 30) = (11.098.., 24.098..).
TEST(CText, BoxTurnedOrRefusedAsItsCornersAre)
{
    for (const double angle : {0.0, std::numbers::pi / 6, std::numbers::pi / 2}) {
        const CText far("AB", {1.5e308, 0}, 1e308, 3, 0, angle, 8);
        EXPECT_THROW(far.GetBox(), CadError) << angle;
    }
    const double c = std::sqrt(3.0) / 2.0;
    const auto box = CText("AB", {10, 20}, 2, 3, 1, std::numbers::pi / 6, 8).GetBox();
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->start.x, 10 - 3 * 0.5, 1e-12);
    EXPECT_NEAR(box->start.y, 20, 1e-12);
    EXPECT_NEAR(box->end.x, 10 + 3 * c, 1e-12);
    EXPECT_NEAR(box->end.y, 20 + 3 * 0.5 + 3 * c, 1e-12);
}

TEST(CText, DrawsFromItsLowerLeftCornerAndItsOutlineInRectMode)
{
    CText t("AB", {10, 20}, 2, 3, 1, 0, 10);
    t.addStyle("MS Gothic", 128);
    EXPECT_EQ(t.GetFontName(), "MS Gothic");
    EXPECT_EQ(t.GetCharSet(), 128);
    test_support::RecordingCanvas canvas;
    t.Draw(canvas, DrawMode::Xor, {1, 1}, {});
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[0], "mode xor");
    EXPECT_EQ(canvas.calls[2], "text (8.000,21.000) AB MS Gothic h3.000 w2.000 a0.000");

    t.SetRectMode(1);
    canvas.calls.clear();
    t.Draw(canvas, DrawMode::Final, {}, {});
    ASSERT_EQ(canvas.calls.size(), 6u);
    EXPECT_EQ(canvas.calls[2], "polyline (7.000,20.000) (10.000,20.000) (10.000,23.000) (7.000,23.000) (7.000,20.000)");

    auto edge = t.GetEdgeLine();
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->GetStrokeType(), stroke_type::kLine);
    EXPECT_EQ(t.GetStrokeType(), 5);

    t.SetMultitextLType({3, 4});
    t.EmptyLtypeList();
    EXPECT_TRUE(t.GetMultitextLType().empty());
    auto copy = t.Clone();
    EXPECT_EQ(static_cast<CText&>(*copy).GetString(), "AB");
}

// "あい" (four CP932 bytes) 4 wide, 4 high, no spacing, from its lower-left
// corner at (0, 0): 8 long. Written down the page, its outline is the
// horizontal one turned a quarter turn clockwise about the origin, running
// down from (0, 0) to (0, -8) and 4 to the right; each character stands
// upright in its 4 of it, あ with its lower-left corner at (0, -4) and い
// at (0, -8). A copy keeps the writing and the slant; a slant that is not
// finite is refused.
TEST(CText, AVerticalTextRunsDownThePageWithItsCharactersUpright)
{
    CText t("あい", {0, 0}, 4, 4, 0, 0, 8);
    EXPECT_FALSE(t.IsVertical());
    t.SetVertical(true);
    t.SetSlant(0.25);
    TextExpectRect(t, {{0, 0}, {0, -8}, {4, -8}, {4, 0}}, "vertical");
    test_support::RecordingCanvas canvas;
    t.Draw(canvas, DrawMode::Final, {}, {});
    ASSERT_EQ(canvas.calls.size(), 4u);
    EXPECT_EQ(canvas.calls[2], "text (0.000,-4.000) あ  h4.000 w4.000 a0.000 s0.250");
    EXPECT_EQ(canvas.calls[3], "text (0.000,-8.000) い  h4.000 w4.000 a0.000 s0.250");

    const auto copy = t.Clone();
    EXPECT_TRUE(static_cast<const CText&>(*copy).IsVertical());
    EXPECT_DOUBLE_EQ(static_cast<const CText&>(*copy).GetSlant(), 0.25);
    EXPECT_THROW(t.SetSlant(std::numeric_limits<double>::infinity()), CadError);
    EXPECT_DOUBLE_EQ(t.GetSlant(), 0.25);
}

TEST(CText, RowsStackDownwardsInsideTheOutline)
{
    // rows "AB" (3 long) and "C" (1): 3 long, 3 x (1 + 1.5) = 7.5 tall
    CText left("AB\r\nC", {0, 0}, 2, 3, 1, 0, 8);
    EXPECT_EQ(left.GetRows(), (std::vector<std::string>{"AB", "C"}));
    EXPECT_DOUBLE_EQ(left.GetTextLength(), 3.0);
    EXPECT_DOUBLE_EQ(left.GetTextHeight(), 7.5);
    TextExpectRect(left, {{0, 0}, {3, 0}, {3, 7.5}, {0, 7.5}}, "two rows at 8");
    test_support::RecordingCanvas canvas;
    left.Draw(canvas, DrawMode::Final, {}, {});
    ASSERT_EQ(canvas.calls.size(), 4u);
    EXPECT_EQ(canvas.calls[2], "text (0.000,4.500) AB  h3.000 w2.000 a0.000");
    EXPECT_EQ(canvas.calls[3], "text (0.000,0.000) C  h3.000 w2.000 a0.000");

    // right-aligned, hung from the origin: the short row moves right
    CText right("AB\nC", {0, 0}, 2, 3, 1, 0, 2);
    TextExpectRect(right, {{-3, -7.5}, {0, -7.5}, {0, 0}, {-3, 0}}, "two rows at 2");
    canvas.calls.clear();
    right.Draw(canvas, DrawMode::Final, {}, {});
    EXPECT_EQ(canvas.calls[3], "text (-1.000,-7.500) C  h3.000 w2.000 a0.000");

    EXPECT_EQ(CText("A\r\rB", {0, 0}, 1, 1, 0, 0, 8).GetRows().size(), 3u) << "an empty row between";
    EXPECT_EQ(CText("", {0, 0}, 1, 1, 0, 0, 8).GetRows().size(), 1u);
}

// Texts of one font and style hold them alike, each as its own: a copy
// keeps them, a text given another keeps it alone, and a text without a
// style has none.
TEST(CText, FontAndStyleOfTextsAlikeStayEachOnesOwn)
{
    CText a("壁", {0, 0}, 2, 3, 1, 0, 8);
    a.addStyle("ＭＳ 明朝", 128);
    a.SetStyleName("STANDARD-J");
    CText b = a;
    b.addStyle("ＭＳ ゴシック", 128);
    b.SetStyleName("");
    EXPECT_EQ(a.GetFontName(), "ＭＳ 明朝");
    EXPECT_EQ(a.GetStyleName(), "STANDARD-J");
    EXPECT_EQ(b.GetFontName(), "ＭＳ ゴシック");
    EXPECT_EQ(b.GetStyleName(), "");
    const auto c = a.Clone();
    const auto& copy = static_cast<const CText&>(*c);
    EXPECT_EQ(copy.GetFontName(), "ＭＳ 明朝");
    EXPECT_EQ(copy.GetStyleName(), "STANDARD-J");
    EXPECT_EQ(CText("x", {0, 0}, 2, 3, 1, 0, 8).GetStyleName(), "");
}

} // namespace
} // namespace tarvek::cad
