// The character-grid drawing on a recording surface: positions of texts,
// lines, boxes and tables, the wrap of long cell texts and the colours a
// table drawing writes back.

#include "anchorcalc/engine/basDrawTable.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::anchor {
namespace {

using namespace basDraw;

// Every byte of a text is 100 units wide (CP932 bytes: "ア" is 200), a text
// is 240 high.
class RecordingSurface : public DrawSurface {
public:
    struct Op {
        std::string kind; // "line", "box", "fill", "print"
        double x1, y1, x2, y2;
        std::int32_t colour;
        std::string text;
        bool bold;
    };

    double TextWidth(std::string_view text) const override { return 100.0 * byteWidth(text); }
    double TextHeight(std::string_view) const override { return 240.0; }
    void DrawLine(double x1, double y1, double x2, double y2, std::int32_t c) override
    {
        ops.push_back({"line", x1, y1, x2, y2, c, {}, bold});
    }
    void DrawBox(double x1, double y1, double x2, double y2, std::int32_t c) override
    {
        ops.push_back({"box", x1, y1, x2, y2, c, {}, bold});
    }
    void FillBox(double x1, double y1, double x2, double y2, std::int32_t c) override
    {
        ops.push_back({"fill", x1, y1, x2, y2, c, {}, bold});
    }
    void SetCurrentPosition(double x, double y) override
    {
        cx = x;
        cy = y;
    }
    void Print(std::string_view text) override
    {
        ops.push_back({"print", cx, cy, 0, 0, fore, std::string(text), bold});
    }
    std::int32_t ForeColor() const override { return fore; }
    void SetForeColor(std::int32_t c) override { fore = c; }
    std::int32_t BackColor() const override { return back; }
    void SetBackColor(std::int32_t c) override { back = c; }
    bool Bold() const override { return bold; }
    void SetBold(bool b) override { bold = b; }
    std::int16_t LineStyle() const override { return style; }
    void SetLineStyle(std::int16_t s) override
    {
        style = s;
        styleLog.push_back(s);
    }
    std::int16_t LineWidth() const override { return width; }
    void SetLineWidth(std::int16_t w) override
    {
        width = w;
        widthLog.push_back(w);
    }

    std::vector<Op> of(const std::string& kind) const
    {
        std::vector<Op> r;
        for (const Op& op : ops)
            if (op.kind == kind)
                r.push_back(op);
        return r;
    }

    std::vector<Op> ops;
    std::vector<std::int16_t> styleLog;
    std::vector<std::int16_t> widthLog;
    double cx = 0, cy = 0;
    std::int32_t fore = 0x000000;
    std::int32_t back = 0xFFFFFF;
    bool bold = false;
    std::int16_t style = 0;
    std::int16_t width = 1;

private:
    static int byteWidth(std::string_view text)
    {
        // ASCII one byte, the rest of the test texts full-width (two).
        int n = 0;
        for (std::size_t i = 0; i < text.size();) {
            const unsigned char ch = static_cast<unsigned char>(text[i]);
            if (ch < 0x80) {
                ++n;
                ++i;
            } else {
                n += 2;
                i += ch >= 0xF0 ? 4 : ch >= 0xE0 ? 3 : 2;
            }
        }
        return n;
    }
};

class RecordingLabel : public DrawLabel {
public:
    void Move(double l, double t) override
    {
        left = l;
        top = t;
    }
    double Left() const override { return left; }
    double Top() const override { return top; }
    double Width() const override { return 500; }
    double Height() const override { return 200; }
    double left = 0, top = 0;
};

TEST(AncResultDraw, CharCellIsTheLetterA)
{
    RecordingSurface s;
    const CharCell cell = InitCharCell(s, 60);
    EXPECT_EQ(cell.width, 100);
    EXPECT_EQ(cell.height, 240);
    EXPECT_EQ(cell.lineGap, 60);
}

TEST(AncResultDraw, CellTextOnItsBackground)
{
    RecordingSurface s;
    const CharCell cell{100, 240, 60};
    DrawCellText(s, cell, 2, 1.5, "ABC", kDefault, 0x0000FF, kDefault);
    ASSERT_EQ(s.ops.size(), 2u);
    // x = 200; y = 300 * 1.5 + 30 = 480; box to the text's width, a tenth
    // of the gap short of the cell's height.
    EXPECT_EQ(s.ops[0].kind, "fill");
    EXPECT_EQ(s.ops[0].x1, 200);
    EXPECT_EQ(s.ops[0].y1, 480);
    EXPECT_EQ(s.ops[0].x2, 500);
    EXPECT_EQ(s.ops[0].y2, 480 + 240 - 6);
    EXPECT_EQ(s.ops[0].colour, 0xFFFFFF);
    EXPECT_EQ(s.ops[1].kind, "print");
    EXPECT_EQ(s.ops[1].colour, 0x0000FF);
    EXPECT_EQ(s.ops[1].x1, 200);
    EXPECT_EQ(s.ops[1].y1, 480);
    EXPECT_EQ(s.fore, 0x000000); // restored

    // Framed and bold: a tenth of a cell larger all round, then the outline.
    s.ops.clear();
    DrawCellText(s, cell, 0, 0, "A", 0x00FF00, kBoldText, 0x123456);
    ASSERT_EQ(s.ops.size(), 3u);
    EXPECT_EQ(s.ops[0].x1, -10);
    EXPECT_EQ(s.ops[0].y1, 30 - 6);
    EXPECT_EQ(s.ops[0].x2, 110);
    EXPECT_EQ(s.ops[0].y2, 30 + 240 + 6);
    EXPECT_EQ(s.ops[0].colour, 0x00FF00);
    EXPECT_EQ(s.ops[1].kind, "box");
    EXPECT_EQ(s.ops[1].colour, 0x123456);
    EXPECT_TRUE(s.ops[2].bold);
    EXPECT_FALSE(s.bold);
}

TEST(AncResultDraw, GridLinesAndBoxes)
{
    RecordingSurface s;
    const CharCell cell{100, 240, 60};
    const struct {
        int shape;
        double c1, r1, c2, r2;
        std::vector<std::string> kinds;
        double x1, y1, x2, y2;
    } cases[] = {
        {kShapeLine, 1, 2, 4, 2, {"line"}, 100, 600, 500, 600},  // horizontal along the top of row 2
        {kShapeLine, 3, 1, 3, 2, {"line"}, 350, 300, 350, 900},  // vertical through the middle of column 3
        {kShapeLine, 1, 1, 2, 3, {"line"}, 100, 300, 300, 1200}, // slanted to the far corner
        {kShapeBox, 1, 1, 2, 1, {"fill", "box"}, 50, 300, 350, 600}, {7, 1, 1, 2, 1, {}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        s.ops.clear();
        DrawGridLine(s, cell, c.shape, c.c1, c.r1, c.c2, c.r2, 0x00FF00, 0x0000FF, kDefault, kDefault);
        ASSERT_EQ(s.ops.size(), c.kinds.size()) << c.shape;
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            EXPECT_EQ(s.ops[i].kind, c.kinds[i]);
            EXPECT_EQ(s.ops[i].x1, c.x1);
            EXPECT_EQ(s.ops[i].y1, c.y1);
            EXPECT_EQ(s.ops[i].x2, c.x2);
            EXPECT_EQ(s.ops[i].y2, c.y2);
        }
    }

    // Without colours: the line and the box outline in the fore colour; the
    // style and width hold for the call only.
    s.ops.clear();
    s.fore = 0x111111;
    DrawGridLine(s, cell, kShapeBox, 0, 0, 0, 0, kDefault, kDefault, 2, 3);
    ASSERT_EQ(s.ops.size(), 1u);
    EXPECT_EQ(s.ops[0].kind, "box");
    EXPECT_EQ(s.ops[0].colour, 0x111111);
    EXPECT_EQ(s.styleLog, (std::vector<std::int16_t>{2, 0}));
    EXPECT_EQ(s.widthLog, (std::vector<std::int16_t>{3, 1}));
}

TEST(AncResultDraw, InitTableSizesTheArrays)
{
    DrawTableData t;
    InitTable(3, 2, t);
    EXPECT_EQ(t.colWidth(3), 1);
    EXPECT_EQ(t.rowHeight(2), 1);
    EXPECT_EQ(t.text(3, 2), "");
    EXPECT_EQ(t.style(0, 0, 0), kDefault);
    EXPECT_EQ(t.style(3, 2, 1), kDefault);
    EXPECT_THROW(t.text(0, 1), VbError);
    EXPECT_THROW(t.style(4, 0, 0), VbError);
}

TEST(AncResultDraw, TableLayoutWrapAndWrittenBackColours)
{
    RecordingSurface s;
    const CharCell cell{100, 240, 60};
    DrawTableData t;
    InitTable(2, 2, t);
    t.colWidth(1) = 4;
    t.colWidth(2) = 6;
    t.rowHeight(2) = 2;
    t.text(1, 1) = "ABCDEFGHIJ";   // 10 bytes in a 4-byte column: three lines
    t.text(2, 1) = "アンカー体長"; // 12 bytes in 6: two lines
    t.text(1, 2) = "abc";
    t.style(2, 2, 0) = 0x00FFFF;
    t.style(1, 2, 1) = 0x0000FF;
    t.style(0, 1, 1) = 0x808080;
    t.style(1, 0, 1) = 2; // outer frame width

    DrawTable(s, cell, 1, 2, t);

    // Edges: xs = 50, 550, 1250; ys = 600, 900, 1500.
    const auto fills = s.of("fill");
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_EQ(fills[0].x1, 50);
    EXPECT_EQ(fills[0].y1, 600);
    EXPECT_EQ(fills[0].x2, 1250);
    EXPECT_EQ(fills[0].y2, 1500);
    EXPECT_EQ(fills[0].colour, 0xFFFFFF);
    // Cells column by column: (1,1), (1,2), (2,1), (2,2).
    EXPECT_EQ(fills[2].y1, 900);
    EXPECT_EQ(fills[2].y2, 1500);
    EXPECT_EQ(fills[3].x1, 550);
    EXPECT_EQ(fills[3].x2, 1250);
    EXPECT_EQ(fills[4].colour, 0x00FFFF);
    for (const auto& box : s.of("box"))
        EXPECT_EQ(box.colour, 0x808080);
    EXPECT_EQ(s.widthLog, (std::vector<std::int16_t>{2, 1})); // the outer frame only

    const auto prints = s.of("print");
    ASSERT_EQ(prints.size(), 7u);
    const struct {
        std::string text;
        double x, y;
        std::int32_t colour;
    } expected[] = {
        {"ABCD", 100, 630, 0},       {"EFGH", 100, 930, 0},   {"IJ", 100, 1230, 0}, // wraps past its row's height
        {"abc", 100, 930, 0x0000FF}, {"アンカ", 600, 630, 0}, {"ー体長", 600, 930, 0}, {"", 600, 930, 0},
    };
    for (std::size_t i = 0; i < prints.size(); ++i) {
        EXPECT_EQ(prints[i].text, expected[i].text) << i;
        EXPECT_EQ(prints[i].x1, expected[i].x) << i;
        EXPECT_EQ(prints[i].y1, expected[i].y) << i;
        EXPECT_EQ(prints[i].colour, expected[i].colour) << i;
    }
    EXPECT_EQ(s.fore, 0); // restored

    // The colours used are written back into the cell entries left at -1,
    // so a second drawing keeps them when the surface's colours change.
    EXPECT_EQ(t.style(1, 1, 0), 0xFFFFFF);
    EXPECT_EQ(t.style(1, 1, 1), 0x000000);
    EXPECT_EQ(t.style(2, 2, 0), 0x00FFFF);
    EXPECT_EQ(t.style(1, 2, 1), 0x0000FF);
    s.ops.clear();
    s.back = 0x222222;
    s.fore = 0x333333;
    DrawTable(s, cell, 1, 2, t);
    EXPECT_EQ(s.of("fill")[1].colour, 0xFFFFFF);
    EXPECT_EQ(s.of("print")[0].colour, 0x000000);
}

TEST(AncResultDraw, ZeroColumnWidthIsRefused)
{
    RecordingSurface s;
    DrawTableData t;
    InitTable(1, 1, t);
    t.colWidth(1) = 0;
    EXPECT_THROW(DrawTable(s, CharCell{100, 240, 60}, 0, 0, t), VbError);
    EXPECT_TRUE(s.ops.empty());
}

TEST(AncResultDraw, LabelPlacedOnACellAndUnderlined)
{
    RecordingSurface s;
    RecordingLabel label;
    PlaceLabelAtCell(s, CharCell{100, 240, 60}, label, 2.5, 1, 0);
    EXPECT_EQ(label.left, 250);
    EXPECT_EQ(label.top, 330);
    EXPECT_TRUE(s.ops.empty());

    PlaceLabelAtCell(s, CharCell{100, 240, 60}, label, 1, 0, 1);
    ASSERT_EQ(s.ops.size(), 1u);
    EXPECT_EQ(s.ops[0].kind, "line");
    EXPECT_EQ(s.ops[0].x1, 100);
    EXPECT_EQ(s.ops[0].y1, 230);
    EXPECT_EQ(s.ops[0].x2, 600);
    EXPECT_EQ(s.ops[0].y2, 230);
}

TEST(AncResultDraw, NearestRoundsHalvesToEven)
{
    RecordingSurface s;
    RecordingLabel label;
    // 25 units wide: column 0.5 is 12.5 -> 12, column 1.5 is 37.5 -> 38.
    PlaceLabelAtCell(s, CharCell{25, 240, 0}, label, 0.5, 0, 0);
    EXPECT_EQ(label.left, 12);
    PlaceLabelAtCell(s, CharCell{25, 240, 0}, label, 1.5, 0, 0);
    EXPECT_EQ(label.left, 38);
}

} // namespace
} // namespace tarvek::anchor
