/*
 * Checks that a block acts as one stroke while owning its members: transforms, copies, drawing and
 * refusals are tried on a block and then read back from the members by position. Most tests start
 * from the same two-member block, a line at index 0 and a text at index 1. Drawing is checked
 * through a canvas that records its calls as strings.
 */
#include "platform/cadcore/Block.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/ViewInfo.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace tarvek::cad {
namespace {

// A line (0, 0)-(2, 0) and a text "A" (width 2, so 1 long; 3 tall) standing
// at (1, 1).
CBlock BlockOfTwo()
{
    CBlock block("MARK");
    auto line = std::make_unique<CLine>();
    line->AddPt({0, 0});
    line->AddPt({2, 0});
    // The block takes ownership, so line is empty after this.
    block.AddTail(std::move(line));
    block.AddTail(std::make_unique<CText>("A", CDPoint(1, 1), 2, 3, 0, 0, 8));
    return block;
}

const CLine& BlockLine(const CBlock& b)
{
    // The cast is not checked at run time and relies on BlockOfTwo adding the line first and the
    // text second.
    return static_cast<const CLine&>(b.GetAt(0));
}
const CText& BlockText(const CBlock& b)
{
    return static_cast<const CText&>(b.GetAt(1));
}

TEST(CBlock, MovedKeepsItsMembersRelativePlaces)
{
    CBlock block = BlockOfTwo();
    block.SetBasePoint({1, 0});
    // The base point travels with the members: (1, 0) becomes (6, -2).
    block.Move({5, -2});
    EXPECT_EQ(BlockLine(block).GetPt(0), CDPoint(5, -2));
    EXPECT_EQ(BlockLine(block).GetPt(1), CDPoint(7, -2));
    EXPECT_EQ(BlockText(block).GetOrg(), CDPoint(6, -1));
    EXPECT_EQ(block.GetBasePoint(), CDPoint(6, -2));
    const auto box = block.GetBox();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(*box, CVect(5, -2, 7, 2)) << "the line's box and the text's (6, -1)-(7, 2)";
}

TEST(CBlock, RotatedAndMirroredAsOne)
{
    CBlock turned = BlockOfTwo();
    // A quarter turn takes (x, y) to (-y, x): the line's end (2, 0) goes to (0, 2) and the text's
    // origin (1, 1) to (-1, 1). The text's own angle turns as well, from 0 to pi/2.
    turned.Rotate({0, 0}, std::numbers::pi / 2);
    EXPECT_NEAR(BlockLine(turned).GetPt(1).x, 0, 1e-12);
    EXPECT_NEAR(BlockLine(turned).GetPt(1).y, 2, 1e-12);
    EXPECT_NEAR(BlockText(turned).GetOrg().x, -1, 1e-12);
    EXPECT_NEAR(BlockText(turned).GetOrg().y, 1, 1e-12);
    EXPECT_DOUBLE_EQ(BlockText(turned).GetAngle(), std::numbers::pi / 2);

    CBlock mirrored = BlockOfTwo();
    mirrored.SetBasePoint({2, 0});
    // The y axis is the mirror, so x changes sign for the members and the base point alike.
    mirrored.Mirror({0, 0}, {0, 1});
    EXPECT_EQ(BlockLine(mirrored).GetPt(1), CDPoint(-2, 0));
    EXPECT_EQ(BlockText(mirrored).GetOrg(), CDPoint(-1, 1));
    EXPECT_EQ(mirrored.GetBasePoint(), CDPoint(-2, 0));
}

TEST(CBlock, RefusedCallsChangeNoMember)
{
    CBlock block = BlockOfTwo();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(block.Move({nan, 0}), CadError);
    EXPECT_THROW(block.Rotate({0, 0}, std::numeric_limits<double>::infinity()), CadError);
    EXPECT_THROW(block.Mirror({3, 3}, {3, 3}), CadError);
    EXPECT_THROW(block.SetBasePoint({0, nan}), CadError);
    EXPECT_THROW(block.AddTail(nullptr), CadError);
    // Two members make 0 and 1 the valid indices; one past the end and -1 are both refused.
    EXPECT_THROW(block.GetAt(2), CadError);
    EXPECT_THROW(block.GetAt(-1), CadError);
    // Both members are read back, because a call refused half-way through the list could leave the
    // line changed and the text not.
    EXPECT_EQ(BlockLine(block).GetPt(1), CDPoint(2, 0));
    EXPECT_EQ(BlockText(block).GetOrg(), CDPoint(1, 1));
    // With no members there is no box at all, not one of zero size.
    EXPECT_FALSE(CBlock("EMPTY").GetBox().has_value());
}

TEST(CBlock, CopiesAreDeepAndMembersHandedBack)
{
    CBlock block = BlockOfTwo();
    auto copy = block.Clone();
    ASSERT_EQ(copy->GetStrokeType(), 10);
    copy->Move({100, 0});
    EXPECT_EQ(BlockLine(block).GetPt(0), CDPoint(0, 0)) << "moving the copy leaves the original";
    EXPECT_EQ(static_cast<CBlock&>(*copy).GetBlockName(), "MARK");

    CBlock assigned("OTHER");
    assigned = block;
    EXPECT_EQ(assigned.GetCount(), 2);
    // Assignment, like Clone, must make new members; sharing them would let a change to one block
    // reach the other.
    EXPECT_NE(&assigned.GetAt(0), &block.GetAt(0));

    // Ownership passes to the caller, and the block's count drops at once. ReleaseAll then hands
    // over the one member left and empties the block.
    auto text = block.RemoveAt(1);
    EXPECT_EQ(text->GetStrokeType(), stroke_type::kText);
    EXPECT_EQ(block.GetCount(), 1);
    auto rest = block.ReleaseAll();
    EXPECT_EQ(rest.size(), 1u);
    EXPECT_EQ(block.GetCount(), 0);
}

TEST(CBlock, DrawsItsMembersInOrder)
{
    const CBlock block = BlockOfTwo();
    test_support::RecordingCanvas canvas;
    block.Draw(canvas, DrawMode::Final, {1, 1}, {});
    // Three calls for each of the two members; the shape is the last of its three, hence the
    // indices 2 and 5. The offset (1, 1) is added to both.
    ASSERT_EQ(canvas.calls.size(), 6u);
    EXPECT_EQ(canvas.calls[2], "polyline (1.000,1.000) (3.000,1.000)");
    EXPECT_EQ(canvas.calls[5], "text (2.000,2.000) A  h3.000 w2.000 a0.000");
}

// Drawn in its own line type, a block draws each member of a line type of
// its own in that one (on screen its display colour, on paper its print
// colour) and a member by layer (-1) in the block's; a highlight pen draws
// them all. Line types: 0 white on screen, black on paper; 1 red; 2 yellow
// on screen, blue on paper; widths 0.13 mm (number 1).
TEST(CBlock, DrawsEachMemberInItsOwnLineType)
{
    CLTypeArray types;
    // Line types are numbered in the order they are added, starting at 0. The first colour is for
    // paper and the second for the screen.
    types.AddLineType(CLineType2("white", 0, 1, 0x000000, 0xFFFFFF, 0));
    types.AddLineType(CLineType2("red", 0, 1, 0x0000FF, 0x0000FF, 0));
    types.AddLineType(CLineType2("yellow", 0, 1, 0xFF0000, 0x00FFFF, 0));
    CBlock block("FIG");
    block.SetLineType(0);
    for (const int lineType : {1, 2, -1}) {
        auto line = std::make_unique<CLine>();
        line->AddPt({0, 0});
        line->AddPt({2, 0});
        line->SetLineType(lineType);
        block.AddTail(std::move(line));
    }
    // Draws the block on a fresh canvas and returns the colour of each pen call, in member order.
    // It skips the four characters of "pen " and reads up to the next space, so "pen 255 0.130"
    // gives "255".
    const auto pens = [&](int colorType, const CanvasPen& pen) {
        test_support::RecordingCanvas canvas;
        // The members' own line types are looked up through the canvas, and colorType chooses
        // between display (0) and print (1) colours.
        canvas.lineTypes = &types;
        canvas.colorType = colorType;
        block.Draw(canvas, DrawMode::Final, {0, 0}, pen);
        std::vector<std::string> out;
        for (const std::string& call : canvas.calls) {
            if (call.starts_with("pen ")) {
                out.push_back(call.substr(4, call.find(' ', 4) - 4));
            }
        }
        return out;
    };
    const CViewInfo view;
    // On screen: red 0x0000FF = 255, yellow 0x00FFFF = 65535, the block's
    // white 0xFFFFFF = 16777215.
    EXPECT_EQ(pens(0, LineTypePen(&types, 0, 0, view)), (std::vector<std::string>{"255", "65535", "16777215"}));
    // On paper: red 255, blue 0xFF0000 = 16711680, the block's black 0.
    EXPECT_EQ(pens(1, LineTypePen(&types, 0, 1, view)), (std::vector<std::string>{"255", "16711680", "0"}));
    // A highlight (green 0x00FF00 = 65280): every member in it.
    const CanvasPen highlight{0x00FF00, 0.5, {}};
    EXPECT_EQ(pens(0, highlight), (std::vector<std::string>{"65280", "65280", "65280"}));
}

} // namespace
} // namespace tarvek::cad
