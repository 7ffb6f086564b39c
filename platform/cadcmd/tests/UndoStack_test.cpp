#include "platform/cadcmd/UndoStack.h"

#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

std::unique_ptr<CLine> UndoStackTestLine(double x)
{
    auto line = std::make_unique<CLine>();
    line->AddPt(CDPoint(x, 0));
    line->AddPt(CDPoint(x, 1));
    return line;
}

TEST(UndoStack, SixteenBitIdsAreRenumberedBeforeTheyReach65535)
{
    // Step 1 adds E. Then each round erases E (a new step, which drops the
    // undone one) and undoes it, so the drawing stays one entity while the
    // ids climb. The round that closes id 65534 would open 65535: the two
    // steps in use (1 and 65534) become 1 and 2, and id 3 opens.
    CObjManage manage;
    UndoStack steps(manage);
    CStroke& e = manage.AddTail(UndoStackTestLine(0));
    ASSERT_TRUE(steps.CloseStep());
    ASSERT_EQ(steps.OpenId(), 2);
    for (int round = 1; round <= 65532; ++round) {
        ASSERT_TRUE(manage.EraseStroke(e));
        ASSERT_TRUE(steps.CloseStep());
        ASSERT_TRUE(steps.Undo());
    }
    EXPECT_EQ(steps.OpenId(), 65534);
    ASSERT_TRUE(manage.EraseStroke(e));
    EXPECT_EQ(e.GetDelID(), 65534);
    ASSERT_TRUE(steps.CloseStep());
    EXPECT_EQ(steps.OpenId(), 3);
    EXPECT_EQ(manage.GetOperationCount(), 3);
    EXPECT_EQ(e.GetAddID(), 1);
    EXPECT_EQ(e.GetDelID(), 2);
    EXPECT_EQ(steps.StepCount(), 2);
    EXPECT_TRUE(steps.Undo());
    EXPECT_FALSE(CObjManage::IsErased(e));
    EXPECT_TRUE(steps.Undo());
    EXPECT_TRUE(CObjManage::IsErased(e)) << "its add undone";
    EXPECT_FALSE(steps.Undo());
}

TEST(UndoStack, AnEntityAddedAndErasedInOneStepStaysHiddenThroughUndoAndRedo)
{
    CObjManage manage;
    UndoStack steps(manage);
    manage.AddTail(UndoStackTestLine(0));
    CStroke& shortLived = manage.AddTail(UndoStackTestLine(1));
    manage.EraseStroke(shortLived);
    ASSERT_TRUE(steps.CloseStep());
    EXPECT_EQ(manage.GetLiveCount(), 1);
    ASSERT_TRUE(steps.Undo());
    EXPECT_EQ(manage.GetLiveCount(), 0);
    ASSERT_TRUE(steps.Redo());
    EXPECT_EQ(manage.GetLiveCount(), 1);
    EXPECT_TRUE(CObjManage::IsErased(shortLived));
}

TEST(UndoStack, AStepThatChangedNothingIsNoStep)
{
    CObjManage manage;
    UndoStack steps(manage);
    EXPECT_FALSE(steps.CloseStep());
    EXPECT_EQ(steps.StepCount(), 0);
    EXPECT_EQ(steps.OpenId(), 1);
}

TEST(UndoStack, DiscardTakesBackTheOpenStepOnly)
{
    CObjManage manage;
    UndoStack steps(manage);
    CStroke& kept = manage.AddTail(UndoStackTestLine(0));
    ASSERT_TRUE(steps.CloseStep());
    manage.EraseStroke(kept);
    manage.AddTail(UndoStackTestLine(2));
    steps.DiscardStep();
    EXPECT_FALSE(CObjManage::IsErased(kept));
    EXPECT_EQ(manage.GetLiveCount(), 1);
    EXPECT_EQ(manage.GetStrokeList().GetCount(), 1) << "what the failed step added is freed";
    EXPECT_FALSE(steps.CloseStep()) << "nothing left open";
}

TEST(UndoStack, EntitiesNoStepCanBringBackAreFreedWhenTheNextStepCloses)
{
    // Step 1 adds A; step 2 adds B and is undone; step 3 erases A. Closing
    // step 3 drops the redo branch: B can never return and is freed, while A
    // stays held (hidden) for step 3's undo.
    CObjManage manage;
    UndoStack steps(manage);
    CStroke& a = manage.AddTail(UndoStackTestLine(0));
    ASSERT_TRUE(steps.CloseStep());
    manage.AddTail(UndoStackTestLine(1));
    ASSERT_TRUE(steps.CloseStep());
    ASSERT_TRUE(steps.Undo());
    ASSERT_EQ(manage.GetStrokeList().GetCount(), 2);
    manage.EraseStroke(a);
    ASSERT_TRUE(steps.CloseStep());
    EXPECT_EQ(manage.GetStrokeList().GetCount(), 1);
    EXPECT_FALSE(steps.CanRedo());
    ASSERT_TRUE(steps.Undo());
    EXPECT_FALSE(CObjManage::IsErased(a));
    EXPECT_EQ(manage.GetLiveCount(), 1);
}

TEST(UndoStack, TheErasedEntitiesOfAStepFoldedIntoTheDrawingAreFreed)
{
    // maxId 7 keeps (7 - 1) / 2 = 3 steps. Steps 1-3 add three lines, step 4
    // erases the first: step 1 folds into the drawing (nothing of it to
    // free); step 5 erases the second and folds step 2, ... The erased line
    // of a folded step is freed with it.
    CObjManage manage;
    UndoStack steps(manage, 7);
    std::vector<CStroke*> lines;
    for (int i = 0; i < 3; ++i) {
        lines.push_back(&manage.AddTail(UndoStackTestLine(i)));
        ASSERT_TRUE(steps.CloseStep());
    }
    manage.EraseStroke(*lines[0]);
    ASSERT_TRUE(steps.CloseStep()); // folds step 1 (added line 0)
    EXPECT_EQ(manage.GetStrokeList().GetCount(), 3);
    manage.EraseStroke(*lines[1]);
    ASSERT_TRUE(steps.CloseStep()); // folds step 2 (added line 1)
    manage.EraseStroke(*lines[2]);
    ASSERT_TRUE(steps.CloseStep()); // folds step 3 (added line 2)
    EXPECT_EQ(manage.GetStrokeList().GetCount(), 3) << "the three erasing steps can still be undone";
    manage.AddTail(UndoStackTestLine(9));
    ASSERT_TRUE(steps.CloseStep()); // folds step 4, which erased line 0
    EXPECT_EQ(manage.GetStrokeList().GetCount(), 3) << "line 0 freed, the new line added";
    EXPECT_EQ(manage.GetLiveCount(), 1);
    int undone = 0;
    while (steps.Undo())
        ++undone;
    EXPECT_EQ(undone, 3);
    EXPECT_EQ(manage.GetLiveCount(), 2) << "lines 1 and 2 back, line 0 gone for good";
}

// A sheet moved by a step: each case's steps, then what undo and redo put
// back, with the origins worked out by hand.
TEST(UndoStack, ASheetsOriginMoveIsAStepOfItsOwn)
{
    CObjManage manage;
    UndoStack steps(manage, 7);
    CPaperSpec sheet("A3", 420.0, 297.0, 10.0, 3);
    auto move = [&](double x, double y) {
        const CDPoint before(sheet.originX, sheet.originY);
        sheet.originX = x;
        sheet.originY = y;
        steps.RecordPaperOrigin(sheet, before);
    };
    const CDPoint start(sheet.originX, sheet.originY);
    move(10, 5);
    ASSERT_TRUE(steps.CloseStep()) << "a step that moved only the sheet changed the drawing";
    move(20, 5);
    move(30, 6); // two moves in one step: undo goes back past both
    ASSERT_TRUE(steps.CloseStep());
    EXPECT_EQ(steps.StepCount(), 2);
    ASSERT_TRUE(steps.Undo());
    EXPECT_EQ(CDPoint(sheet.originX, sheet.originY), CDPoint(10, 5));
    ASSERT_TRUE(steps.Undo());
    EXPECT_EQ(CDPoint(sheet.originX, sheet.originY), start);
    ASSERT_TRUE(steps.Redo());
    ASSERT_TRUE(steps.Redo());
    EXPECT_EQ(CDPoint(sheet.originX, sheet.originY), CDPoint(30, 6));

    // A new step drops the redo branch: the undone move is gone for good.
    ASSERT_TRUE(steps.Undo());
    manage.AddTail(UndoStackTestLine(0));
    ASSERT_TRUE(steps.CloseStep());
    EXPECT_FALSE(steps.Redo());
    EXPECT_EQ(CDPoint(sheet.originX, sheet.originY), CDPoint(10, 5));

    // A failed command's move is taken back with the rest of its step.
    move(99, 99);
    steps.DiscardStep();
    EXPECT_EQ(CDPoint(sheet.originX, sheet.originY), CDPoint(10, 5));
    EXPECT_FALSE(steps.CloseStep());

    // Ids renumbered past the small limit keep the moves with their steps:
    // with maxId 7 at most three steps are kept, the oldest folded.
    for (int k = 1; k <= 4; ++k) {
        move(100 + k, 0);
        ASSERT_TRUE(steps.CloseStep());
    }
    EXPECT_EQ(steps.StepCount(), 3);
    ASSERT_TRUE(steps.Undo());
    ASSERT_TRUE(steps.Undo());
    ASSERT_TRUE(steps.Undo());
    EXPECT_FALSE(steps.Undo());
    EXPECT_EQ(CDPoint(sheet.originX, sheet.originY), CDPoint(101, 0));
    ASSERT_TRUE(steps.Redo());
    EXPECT_EQ(CDPoint(sheet.originX, sheet.originY), CDPoint(102, 0));
}

} // namespace
} // namespace tarvek::cad
