// A drawing holding one entity of every kind, each in its own 100 mm cell:
// picked, drawn through a view, and edited by a command with its undo.
#include "platform/cadcmd/Com04.h"
#include "platform/cadcmd/HeadlessHost.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvek::cad {
namespace {

// The shifts in EveryKindCellOrigin and the corner offset of 49 used by the picking test are fixed
// numbers fitted to this size, so they have to change with it.
constexpr double kEveryKindCell = 100.0;

std::unique_ptr<CLine> EveryKindLine(std::initializer_list<CDPoint> points)
{
    auto line = std::make_unique<CLine>();
    for (const CDPoint& p : points)
        line->AddPt(p);
    return line;
}

template <class T> std::unique_ptr<T> EveryKindCurve(std::initializer_list<CDPoint> points)
{
    auto curve = std::make_unique<T>();
    for (const CDPoint& p : points)
        curve->AddPt(p);
    return curve;
}

// One of each kind, drawn around (0, 0); the names say what the test saw.
std::vector<std::pair<std::string, std::unique_ptr<CStroke>>> EveryKindEntities()
{
    // The order matters: an entity's index selects its cell, and the view test counts on the text
    // being at index 7.
    std::vector<std::pair<std::string, std::unique_ptr<CStroke>>> all;
    const double pi = std::numbers::pi;
    all.emplace_back("line", EveryKindLine({{-20, 0}, {20, 0}, {20, 15}}));
    all.emplace_back("circle", std::make_unique<CArc>(CDPoint(0, 0), 20, 0, 0, 2 * pi));
    all.emplace_back("arc", std::make_unique<CArc>(CDPoint(0, 0), 20, 1, 0, pi / 2));
    all.emplace_back("ellipse", std::make_unique<CEllipse>(CDPoint(0, 0), 30, 10, 0, 0, 2 * pi, 0));
    all.emplace_back("spline", EveryKindCurve<CSpline>({{-20, 0}, {0, 15}, {20, 0}}));
    all.emplace_back("closed spline", EveryKindCurve<CClosedSpline>({{-20, 0}, {0, 15}, {20, 0}, {0, -15}}));
    all.emplace_back("bezier", EveryKindCurve<CBezeirCurve>({{-20, 0}, {-10, 15}, {10, 15}, {20, 0}}));
    all.emplace_back("text", std::make_unique<CText>("アンカー", CDPoint(-10, 0), 3.5, 5, 0.5, 0, 6));
    // One leader serves the three pull-outs below. They receive a bare pointer, and the leader is
    // destroyed when this function returns, so that pointer must not be used after construction.
    const auto leader = EveryKindLine({{-20, -20}, {0, 0}, {20, 0}});
    all.emplace_back("pull-out", std::make_unique<CPulloutLine>(leader.get(), "L=3.5m"));
    all.emplace_back("iron", std::make_unique<CPulloutIron>(leader.get(), 1, "D13", "@200", ""));
    all.emplace_back("balloon", std::make_unique<CPulloutBalloon>(leader.get(), 0, "3.5", "A1", ""));
    all.emplace_back("size line",
                     std::make_unique<CSizeLine>(CDPoint(-20, 10), CDPoint(20, 10), CDPoint(-20, 0), CDPoint(20, 0)));
    all.emplace_back("size radius", std::make_unique<CSizeRadius>(CDPoint(0, 0), CDPoint(20, 0)));
    all.emplace_back("size arc", std::make_unique<CSizeArc>(CDPoint(0, 0), CDPoint(20, 0), CDPoint(0, 20)));
    all.emplace_back("size angle", std::make_unique<CSizeAngle>(CDPoint(0, 0), CDPoint(20, 0), CDPoint(0, 20),
                                                                CDPoint(30, 0), CDPoint(0, 30)));
    all.emplace_back("size chain",
                     std::make_unique<CSizeJntLine>(std::vector<CDPoint>{{-20, 0}, {0, 0}, {15, 0}, {20, 0}}));
    auto hatch = std::make_unique<CHatch>();
    for (const CDPoint p : {CDPoint(-20, -20), CDPoint(20, -20), CDPoint(20, 20), CDPoint(-20, 20)})
        hatch->AddPt(p);
    hatch->Create(nullptr, "_DIAMOND_CROSS", 45, 5, 0);
    all.emplace_back("hatch", std::move(hatch));
    auto mark = std::make_unique<CPointMark>();
    mark->SetPoint(0, CDPoint(0, 0));
    all.emplace_back("point mark", std::move(mark));
    auto block = std::make_unique<CBlock>("plate");
    block->AddTail(EveryKindLine({{-15, -15}, {15, -15}, {15, 15}, {-15, 15}, {-15, -15}}));
    block->AddTail(std::make_unique<CArc>(CDPoint(0, 0), 5, 0, 0, 2 * pi));
    all.emplace_back("block", std::move(block));
    auto image = std::make_unique<CImageObject>();
    image->SetLeftBottom(CDPoint(-20, -10));
    image->SetRightTop(CDPoint(20, 10));
    image->ResetEdgeCoord();
    all.emplace_back("image", std::move(image));
    return all;
}

CDPoint EveryKindCellOrigin(int i)
{
    // Five cells to a row, filled upwards by integer division. Index 7 is column 2, row 1: (2 *
    // 100 - 200, 1 * 100 - 150) = (0, -50). Index 19, the last, gives (200, 150).
    return CDPoint((i % 5) * kEveryKindCell - 200, (i / 5) * kEveryKindCell - 150);
}

// Builds the filled drawing afresh for each test. The entities pointers are borrowed, valid as
// long as host keeps the strokes, and names and entities share the index order of
// EveryKindEntities.
struct EveryKindDrawing {
    EveryKindDrawing()
    {
        registry.Register({"CCom04", "閉じ連続線", "作図", [] { return std::make_unique<CCom04>(); }, {}});
        host = std::make_unique<HeadlessHost>(registry);
        auto all = EveryKindEntities();
        CMyObList list;
        for (std::size_t i = 0; i < all.size(); ++i) {
            names.push_back(all[i].first);
            // The entities were made around (0, 0), so moving by the cell's origin centres them in
            // their cell.
            all[i].second->Move(EveryKindCellOrigin(static_cast<int>(i)));
            // The address is noted before the list is handed to the drawing and is used afterwards
            // to recognise the stroke, so the strokes have to be moved over, not copied.
            entities.push_back(&list.AddTail(std::move(all[i].second)));
        }
        host->Manage().AddTailList(list);
        // Closes the filling as a step of its own. Without this boundary, undoing a later command
        // could take the twenty entities back with it.
        host->Driver().Steps().CloseStep();
    }

    CommandRegistry registry;
    std::unique_ptr<HeadlessHost> host;
    std::vector<std::string> names;
    std::vector<CStroke*> entities;
};

TEST(EveryKindDrawing, EachEntityIsPickedOnItselfAndNothingBetweenTheCells)
{
    EveryKindDrawing d;
    const CObjManage& manage = d.host->Manage();
    ASSERT_EQ(manage.GetLiveCount(), 20);
    for (std::size_t i = 0; i < d.entities.size(); ++i) {
        const CStroke& s = *d.entities[i];
        ASSERT_TRUE(s.GetBox().has_value()) << d.names[i];
        // A point 0.3 mm off the entity: the pick within 1 mm takes it, and
        // the distance it answers is at most that.
        const CVect box = *s.GetBox();
        CDPoint on;
        // Starts 5 mm to the right of the box at half its height and lets the entity supply a
        // point that truly lies on it, so the same steps serve a line, a hatch or an image.
        s.GetNearestPoint(CDPoint(box.end.x + 5, (box.start.y + box.end.y) / 2), on);
        const CDPoint press(on.x + 0.3, on.y);
        CDPoint nearest;
        double distance = -1;
        EXPECT_EQ(manage.GetSnapedStroke(press, nearest, distance, 1.0), &s) << d.names[i];
        // The press is 0.3 mm from a known point of the entity, but another of its points may be
        // nearer, hence an upper limit; 1e-9 allows for rounding.
        EXPECT_LE(distance, 0.3 + 1e-9) << d.names[i];
        // The cell's corner is 50 mm from the entity in the middle.
        const CDPoint corner = EveryKindCellOrigin(static_cast<int>(i)) + CDPoint(49, 49);
        EXPECT_EQ(manage.GetSnapedStroke(corner, nearest, distance, 2.0), nullptr) << d.names[i];
    }
}

TEST(EveryKindDrawing, TheViewDrawsWhatItShowsAndErasedEntitiesNot)
{
    EveryKindDrawing d;
    test_support::RecordingCanvas dc;
    CViewInfo whole;
    whole.SetClientSize(1000, 800);
    whole.SetZoom(1.0);
    // DrawView answers how many entities it drew, and this view is wide enough for cell centres
    // that span 400 by 300 mm.
    EXPECT_EQ(d.host->Manage().DrawView(dc, whole), 20);

    CViewInfo oneCell;
    oneCell.SetClientSize(100, 100);
    oneCell.SetZoom(1.2);
    oneCell.SetOrigin(EveryKindCellOrigin(7)); // the text's cell
    EXPECT_EQ(d.host->Manage().DrawView(dc, oneCell), 1);

    // The erase only marks the stroke, so it remains in the list and the pointer stays valid;
    // drawing has to skip it in both views.
    ASSERT_TRUE(d.host->Manage().EraseStroke(*d.entities[7]));
    EXPECT_EQ(d.host->Manage().DrawView(dc, oneCell), 0);
    EXPECT_EQ(d.host->Manage().DrawView(dc, whole), 19);
}

TEST(EveryKindDrawing, ACommandAddsToItAndUndoLeavesTheDrawingAsItWas)
{
    EveryKindDrawing d;
    test_support::RecordingCanvas dc;
    const CObjManage& manage = d.host->Manage();
    ASSERT_TRUE(d.host->Driver().Start("CCom04"));
    // The four corners start at (300, 300), beyond the last cell centre at (200, 150), so the new
    // figure overlaps none of the entities.
    for (const CDPoint p : {CDPoint(300, 300), CDPoint(340, 300), CDPoint(340, 330), CDPoint(300, 330)})
        d.host->Driver().PressAt(dc, p);
    ASSERT_TRUE(d.host->Driver().Entry());
    d.host->Driver().End();
    ASSERT_EQ(manage.GetLiveCount(), 21);
    CDPoint nearest;
    double distance = 0;
    // The probe is 0.2 mm above the figure's lower side at y = 300, within the 1 mm limit. The
    // same probe must find nothing once the step is undone.
    const CStroke* added = manage.GetSnapedStroke(CDPoint(320, 300.2), nearest, distance, 1.0);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->IsPolygon(), 1);

    ASSERT_TRUE(d.host->Driver().Undo());
    EXPECT_EQ(manage.GetLiveCount(), 20);
    EXPECT_EQ(manage.GetSnapedStroke(CDPoint(320, 300.2), nearest, distance, 1.0), nullptr);
    // A live count of 20 alone could hide one entity lost and another kept by mistake, so the
    // erased mark is checked on the original strokes one by one.
    for (std::size_t i = 0; i < d.entities.size(); ++i)
        EXPECT_FALSE(CObjManage::IsErased(*d.entities[i])) << d.names[i];
    ASSERT_TRUE(d.host->Driver().Redo());
    EXPECT_EQ(manage.GetLiveCount(), 21);
}

} // namespace
} // namespace tarvek::cad
