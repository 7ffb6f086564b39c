#include "platform/cadcmd/ComBase.h"

#include "platform/cadcore/Line.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvek::cad {
namespace {

TEST(CComBase, TheBaseAnswersItsDefaults)
{
    CComBase c;
    test_support::RecordingCanvas dc;
    EXPECT_EQ(c.GetCT(), 0);
    EXPECT_EQ(c.GetEnough(), 0);
    EXPECT_EQ(c.GetMoveStat(), 0);
    EXPECT_EQ(c.OnLButtonDown(dc, DevicePoint{3, 4}), 0u);
    EXPECT_EQ(c.OnLButtonDown(dc, CDPoint(3, 4)), 0u);
    EXPECT_EQ(c.IsSetCounter(), 1);
    EXPECT_EQ(c.GetSnapClassType(), -1);
    EXPECT_EQ(c.GetEnBack(), 0);
    EXPECT_EQ(c.IsEntryQuiq(), 0);
    EXPECT_EQ(c.GetComCaption(), " ") << "one blank";
    EXPECT_EQ(c.IsEndTrue(), 1);
    c.OnMouseMove(dc, CDPoint(1, 1));
    c.DrawTemp(dc);
    EXPECT_TRUE(dc.calls.empty()) << "the base draws nothing";
}

TEST(CComBase, CounterEnoughAndMoveState)
{
    CComBase c;
    c.DecCT();
    EXPECT_EQ(c.GetCT(), 0) << "DecCT at 0 leaves 0";
    c.AddCT();
    c.AddCT();
    EXPECT_EQ(c.GetCT(), 2);
    c.OnBackPoint();
    EXPECT_EQ(c.GetCT(), 1) << "the back step withdraws the last point";
    c.SetCT(5);
    EXPECT_EQ(c.GetCT(), 5);
    c.SetEnough();
    EXPECT_EQ(c.GetEnough(), 1);
    c.ReSetEnough();
    EXPECT_EQ(c.GetEnough(), 0);
    c.SetMoveStat(2);
    EXPECT_EQ(c.GetMoveStat(), 2);
}

// A two-point line command as the drawing commands are written: presses
// place points, the second completes the figure, the entry hands it over.
class TwoPointLine : public CComBase {
public:
    std::vector<std::unique_ptr<CStroke>> document;

    unsigned long OnLButtonDown(Canvas&, const CDPoint& p) override
    {
        if (GetCT() == 0)
            building_ = std::make_unique<CLine>();
        static_cast<CLine&>(*building_).AddPt(p);
        AddCT();
        if (GetCT() == 2)
            SetEnough();
        return 1;
    }
    CStroke* OnEntryStroke() override
    {
        if (!GetEnough())
            return nullptr;
        CComBase::OnEntryStroke();
        CStroke* entered = building_.get();
        document.push_back(std::move(building_));
        OnEntryStrokeAfter();
        return entered;
    }
    void OnBackPoint() override
    {
        CComBase::OnBackPoint();
        SetMoveStat(2);
    }
};

TEST(CComBase, APressAfterAnEntryStartsANewFigureAndLeavesTheEnteredOne)
{
    TwoPointLine c;
    test_support::RecordingCanvas dc;
    c.OnCommandChoice();
    c.OnLButtonDown(dc, CDPoint(0, 0));
    c.OnLButtonDown(dc, CDPoint(5, 0));
    ASSERT_EQ(c.GetEnough(), 1);
    ASSERT_NE(c.OnEntryStroke(), nullptr);
    EXPECT_EQ(c.GetCT(), 0);
    EXPECT_EQ(c.GetEnough(), 0);
    EXPECT_EQ(c.EntryCount(), 1);
    c.OnLButtonDown(dc, CDPoint(9, 9));
    ASSERT_EQ(c.document.size(), 1u);
    const auto& first = static_cast<const CLine&>(*c.document[0]);
    EXPECT_EQ(first.GetSize(), 2) << "the entered figure is not touched";
    EXPECT_EQ(first.GetPt(1), CDPoint(5, 0));
    EXPECT_EQ(c.GetCT(), 1);
}

TEST(CComBase, GuideTextsFollowTheCounter)
{
    class Guided : public CComBase {
    public:
        Guided()
        {
            SetGuide(0, "始点を指示して下さい");
            SetGuide(1, "終点を指示して下さい");
            SetGuide(9, "最後");
        }
    } c;
    std::string text;
    c.GetGuideString(text);
    EXPECT_EQ(text, "始点を指示して下さい");
    c.AddCT();
    c.GetGuideString(text);
    EXPECT_EQ(text, "終点を指示して下さい");
    c.SetCT(40);
    c.GetGuideString(text);
    EXPECT_EQ(text, "最後") << "past the ten texts the last one";
}

} // namespace
} // namespace tarvek::cad
