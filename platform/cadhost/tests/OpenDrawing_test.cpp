/*
 * Drives an open drawing without a window, through the same calls that commands make on their
 * host. A command's entry goes from the driver into the drawing's data, sets the modified mark and
 * leaves a step that can be undone; replacing the drawing clears all of these together. The other
 * tests cover changes reported from outside a figure command, entities handed over in a list, and
 * the answers given when no view or parts reader is set.
 */
#include "platform/cadhost/engine/OpenDrawing.h"

#include "platform/cadcmd/Com04.h"
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvek::cad {
namespace {

// Holds the single command that the first test starts. The other tests need a registry only to
// construct the drawing.
CommandRegistry OpenDrawingTestRegistry()
{
    CommandRegistry r;
    r.Register({"CCom04", "閉じ連続線", "作図", [] { return std::make_unique<CCom04>(); }, {}});
    return r;
}

TEST(OpenDrawing, ACommandsEntryMarksTheDrawingAndANewDrawingEndsTheCommand)
{
    const CommandRegistry registry = OpenDrawingTestRegistry();
    OpenDrawing open(registry, nullptr);
    EXPECT_FALSE(open.IsModified());
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(open.Driver().Start("CCom04"));
    for (const CDPoint p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10)})
        open.Driver().PressAt(dc, p);
    ASSERT_TRUE(open.Driver().Entry());
    EXPECT_EQ(open.Data().Manage().GetLiveCount(), 1);
    EXPECT_TRUE(open.IsModified());
    EXPECT_TRUE(open.Driver().Steps().CanUndo());

    // Leaves a command running with a point already taken, so that Replace has an unfinished
    // figure to end.
    open.Driver().PressAt(dc, CDPoint(50, 50)); // the next figure has begun
    open.Replace(std::make_unique<DrawingData>(), "/tmp/new.dvx");
    EXPECT_FALSE(open.Driver().IsRunning());
    EXPECT_FALSE(open.Driver().Steps().CanUndo()) << "the old drawing's steps are gone";
    EXPECT_EQ(open.Data().Manage().GetLiveCount(), 0);
    EXPECT_FALSE(open.IsModified());
    EXPECT_EQ(open.Path(), "/tmp/new.dvx");
    // A null drawing is refused with an exception.
    EXPECT_THROW(open.Replace(nullptr, ""), CadError);
}

// The paper-origin command's report: the drawing is changed (closing asks)
// and the move is the step the entry closes, which undo takes back.
TEST(OpenDrawing, AMovedSheetOriginMarksTheDrawingAndIsUndone)
{
    const CommandRegistry registry = OpenDrawingTestRegistry();
    OpenDrawing open(registry, nullptr);
    CPaperSpec& sheet = open.Data().papers.GetActive();
    // Copied before the edit, because sheet refers to the live data and the report needs the old
    // origin beside the changed sheet.
    const CDPoint before(sheet.originX, sheet.originY);
    sheet.originX = 10;
    sheet.originY = 5;
    open.PaperOriginMoved(sheet, before);
    EXPECT_TRUE(open.IsModified());
    // The reported move stays in the open step until it is closed; here the test closes it in
    // place of a command's entry.
    ASSERT_TRUE(open.Driver().Steps().CloseStep());
    ASSERT_TRUE(open.Driver().Undo());
    EXPECT_EQ(CDPoint(sheet.originX, sheet.originY), before);
    ASSERT_TRUE(open.Driver().Redo());
    EXPECT_EQ(CDPoint(sheet.originX, sheet.originY), CDPoint(10, 5));
}

TEST(OpenDrawing, AHandOverKeepsTheGoodEntitiesAndCountsTheRefused)
{
    const CommandRegistry registry = OpenDrawingTestRegistry();
    OpenDrawing open(registry, nullptr);
    CMyObList list;
    list.AddTail(CComBase::CreateOneLine(0, 0, 1, 0));
    // An entity whose box has overflowed (as a kind made outside the core
    // could answer): the drawing must not index it.
    struct OverflowedStroke : CStroke {
        std::unique_ptr<CStroke> Clone() const override { return std::make_unique<OverflowedStroke>(*this); }
        // The infinite value makes the box unusable as an index key while the stroke itself is an
        // ordinary object.
        std::optional<CVect> GetBox() const override
        {
            const double inf = std::numeric_limits<double>::infinity();
            return CVect(0, 0, inf, 1);
        }
        void Move(const CDPoint&) override {}
        void Rotate(const CDPoint&, double) override {}
        void Mirror(const CDPoint&, const CDPoint&) override {}
        void Draw(Canvas&, DrawMode, const CDPoint&, const CanvasPen&) const override {}
    };
    list.AddTail(std::make_unique<OverflowedStroke>());
    list.AddTail(CComBase::CreateOneLine(2, 0, 3, 0));
    open.AddEntities(list);
    // Of three entities the first and the third are kept: a refusal in the middle does not stop
    // the rest. The list ends up empty, so the refused one is not handed back to the caller.
    EXPECT_EQ(open.Data().Manage().GetLiveCount(), 2);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(open.TakeRefusedCount(), 1);
    // Taking the count also resets it, so a refusal is reported once.
    EXPECT_EQ(open.TakeRefusedCount(), 0);
}

TEST(OpenDrawing, PropertiesAndRequestsWithoutAWindow)
{
    const CommandRegistry registry = OpenDrawingTestRegistry();
    OpenDrawing open(registry, nullptr);
    open.SetProperty(2, 0);
    EXPECT_EQ(open.GetCurrentProperty(2), 1) << "a scale divisor below 1 is 1";
    open.SetProperty(1, 12);
    EXPECT_EQ(open.GetCurrentProperty(1), 12);
    // Reading an unknown property gives 0, whereas setting one that is not supported throws.
    EXPECT_EQ(open.GetCurrentProperty(7), 0);
    EXPECT_THROW(open.SetProperty(3, 1), CadError);
    EXPECT_EQ(open.GetViewInfo(), nullptr);
    EXPECT_EQ(open.ConfirmSave(1), 1);
    // No parts reader has been set on this drawing, so the call throws before any file matters.
    EXPECT_THROW(open.ReadPartsFile("/tmp/x.dcp"), CadError);
    open.SetEntityFileVersion("DROVA5 ver1.04 DATE 1998/03/17");
    // The number is the major version times 100 plus the minor: "ver1.04" gives 1 * 100 + 4 = 104.
    EXPECT_EQ(open.Data().settings.current_version_use_for_ocx, 104);
}

} // namespace
} // namespace tarvek::cad
