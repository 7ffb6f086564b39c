#include "cad/slopecommands/engine/cribframe/RangeLayout.h"

#include "platform/cadcore/Arc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace tarvek::cad::slope {
namespace {

constexpr int kRangeFrameInner = 5;

// A 100 x 100 square range, every edge an outer one.
CLine rangeFrameSquare()
{
    CLine line;
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}})
        line.AddPt(CDPoint(x, y, 1));
    return line;
}

// Width 10, pitches 25 with the origin at (20, 20): crossings at 25, 50, 75
// both ways, beams 20-30, 45-55, 70-80.
RangeFrame rangeFrameSettings()
{
    RangeFrame f;
    f.width = 10.0;
    f.pitchV = 25.0;
    f.pitchH = 25.0;
    f.ancDia = 4.0;
    f.drainHeight = 2.0;
    f.drain = 1;
    f.subAncCount = 1;
    f.ancLType = 1;
    f.centreLType = 6;
    f.centreLayer = 15;
    f.innerLType = kRangeFrameInner;
    return f;
}

const CDPoint kRangeFrameOrigin(20, 20);

std::set<std::pair<long, long>> rangeFrameCentres(const CMyObList& list)
{
    std::set<std::pair<long, long>> out;
    for (const CStroke& s : list) {
        if (s.GetStrokeType() != stroke_type::kArc)
            continue;
        const CDPoint c = static_cast<const CArc&>(s).GetOri();
        out.insert({std::lround(c.x * 10), std::lround(c.y * 10)});
    }
    return out;
}

TEST(RangeFrameGrid, CrossingIsHalfAWidthFromTheOrigin)
{
    const auto g = MakeRangeGrid(rangeFrameSquare(), kRangeFrameOrigin, 0.0, rangeFrameSettings());
    ASSERT_TRUE(g.has_value());
    EXPECT_DOUBLE_EQ(g->crossing.x, 25.0);
    EXPECT_DOUBLE_EQ(g->crossing.y, 25.0);
    ASSERT_EQ(g->rows.size(), 3u);
    EXPECT_DOUBLE_EQ(g->rows[0].value, 25.0);
    EXPECT_DOUBLE_EQ(g->rows[2].value, 75.0);
    ASSERT_EQ(g->cols.size(), 3u);
}

TEST(RangeFrameAnchors, AllCrossingsOrStaggeredFromTheCrossing)
{
    const CLine range = rangeFrameSquare();
    const RangeFrame f = rangeFrameSettings();
    const auto all = RangeMakeAncMark(range, kRangeFrameOrigin, 0.0, f, 0);
    EXPECT_EQ(all->GetCount(), 9);
    for (const CStroke& s : *all) {
        EXPECT_DOUBLE_EQ(static_cast<const CArc&>(s).GetRad(), 2.0);
        EXPECT_EQ(s.GetProperty(stroke_property::kLineType), 1);
    }
    const auto staggered = RangeMakeAncMark(range, kRangeFrameOrigin, 0.0, f, 1);
    const std::set<std::pair<long, long>> expected{{250, 250}, {750, 250}, {500, 500}, {250, 750}, {750, 750}};
    EXPECT_EQ(rangeFrameCentres(*staggered), expected);

    // On the perimeter centre line (5 inside the range): each grid line
    // crosses it twice.
    const auto edge = RangeMakeAncMarkEdge(range, kRangeFrameOrigin, 0.0, f, 0);
    EXPECT_EQ(edge->GetCount(), 12);
    EXPECT_EQ(rangeFrameCentres(*edge).count({50, 500}), 1u);
    EXPECT_EQ(rangeFrameCentres(*edge).count({500, 950}), 1u);
}

TEST(RangeFrameAnchors, TurnedGridKeepsTheOriginAndTurnsTheCircles)
{
    CLine range = rangeFrameSquare();
    const RangeFrame f = rangeFrameSettings();
    const double quarter = 3.141592653589793 / 2.0;
    // Turned a quarter about the centre of the square, the range is the
    // same square, and the crossings (50 + 5, 50 + 5) +- 25 turn about it.
    const CDPoint o(50, 50);
    const auto marks = RangeMakeAncMark(range, o, quarter, f, 0);
    // Rows and columns at 5, 30, 55 and 80 in grid coordinates.
    ASSERT_EQ(marks->GetCount(), 16);
    // The crossing P = (55, 55) in grid coordinates lands at (45, 55),
    // (80, 80) at (20, 80).
    EXPECT_EQ(rangeFrameCentres(*marks).count({450, 550}), 1u);
    EXPECT_EQ(rangeFrameCentres(*marks).count({200, 800}), 1u);
}

TEST(RangeFrameAnchors, ClipKeepsCirclesInsideTheClipOutline)
{
    const CLine range = rangeFrameSquare();
    auto all = RangeMakeAncMark(range, CDPoint(0, 0), 0.0, rangeFrameSettings(), 0);
    // Crossings at 5, 30, 55, 80: the clip (10..90) keeps 30, 55, 80.
    ASSERT_EQ(all->GetCount(), 16);
    const auto clip = RangeSpecialParaLine(range, 10.0, kRangeFrameInner, 0);
    RangeClipAncMark(*all, *clip);
    EXPECT_EQ(all->GetCount(), 9);
}

TEST(RangeFrameSubAnchors, EachSpanDividedEqually)
{
    const CLine range = rangeFrameSquare();
    RangeFrame f = rangeFrameSettings();
    // One per span: the middle of each span, from the crossing both ways
    // (12.5 below the first column, then 37.5, 62.5, 87.5), on every row.
    const auto one = RangeMakeSubAnc(range, kRangeFrameOrigin, 0.0, f);
    EXPECT_EQ(one->GetCount(), 12);
    const std::set<std::pair<long, long>> rowOne{{125, 250}, {375, 250}, {625, 250}, {875, 250}};
    auto centres = rangeFrameCentres(*one);
    for (const auto& c : rowOne)
        EXPECT_EQ(centres.count(c), 1u);
    for (const CStroke& s : *one)
        EXPECT_DOUBLE_EQ(static_cast<const CArc&>(s).GetRad(), 0.25);
    // The verticals through the divisions cross the perimeter centre line
    // at y 5 and 95.
    const auto edge = RangeMakeSubAncEdge(range, kRangeFrameOrigin, 0.0, f);
    EXPECT_EQ(edge->GetCount(), 8);
    f.subAncCount = 2;
    EXPECT_EQ(RangeMakeSubAnc(range, kRangeFrameOrigin, 0.0, f)->GetCount(), 3 * 8);
}

TEST(RangeFrameBeams, OutlinesAndDrainLinesOfTheHorizontalFrames)
{
    const CLine range = rangeFrameSquare();
    RangeFrame f = rangeFrameSettings();
    CMyObList drains;
    const auto v = RangeMakeV(range, kRangeFrameOrigin, 0.0, f, &drains);
    const auto h = RangeMakeH(range, kRangeFrameOrigin, 0.0, f);
    // The build's grid lies 0.0001 off: the row and column at 0, on the
    // box's side and so left out of the preview, are built (0.0001 > 0).
    ASSERT_EQ(v->GetCount(), 4);
    ASSERT_EQ(h->GetCount(), 4);
    const auto edgeBox = v->GetAt(0).GetBox();
    ASSERT_TRUE(edgeBox.has_value());
    EXPECT_NEAR(edgeBox->start.y, -4.9999, 1e-9);
    // A beam 10 wide over the 100 of the box.
    EXPECT_NEAR(std::abs(v->GetAt(1).GetArea()), 1000.0, 1e-6);
    const auto box = v->GetAt(1).GetBox();
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->start.y, 20.0001, 1e-9);
    EXPECT_NEAR(box->end.y, 30.0001, 1e-9);
    // The drain line above each horizontal frame, w/2 + 2 from its centre.
    ASSERT_EQ(drains.GetCount(), 4);
    const auto& first = static_cast<const CLine&>(drains.GetAt(1));
    EXPECT_NEAR(first.GetPt(0).y, 25.0001 + 7.0, 1e-9);
    EXPECT_NEAR(first.GetPt(0).x, 0.0, 1e-9);
    EXPECT_NEAR(first.GetPt(1).x, 100.0, 1e-9);
    CMyObList none;
    f.drain = 0;
    RangeMakeV(range, kRangeFrameOrigin, 0.0, f, &none);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST(RangeFrameBeams, ClipOutlinePiecesOutsideEveryBeam)
{
    const CLine range = rangeFrameSquare();
    const RangeFrame f = rangeFrameSettings();
    const auto v = RangeMakeV(range, kRangeFrameOrigin, 0.0, f, nullptr);
    const auto h = RangeMakeH(range, kRangeFrameOrigin, 0.0, f);
    const auto clip = RangeSpecialParaLine(range, 10.0, kRangeFrameInner, 0);
    int pos = 0;
    const auto pieces = RangeMakeBoolListEdge(*v, *h, *clip, nullptr, 190, 200, pos);
    ASSERT_NE(pieces, nullptr);
    // Six cuts on each side of the clip outline; the three pieces under a
    // beam go on each side: four corner pieces and two per side stay, the
    // corner at the outline's first point in two pieces (it is not joined
    // there; the build joins all pieces into cells afterwards).
    EXPECT_EQ(pieces->GetCount(), 13);
    EXPECT_EQ(pos, 200);
}

class RangeFrameCancelProgress : public CProgressDlg {
public:
    int Create() override { return 1; }
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void SetPos(int p) override { last = p; }
    void SetStatus(const std::string&) override {}
    int CheckCancelButton() override { return cancel; }
    int last = -1;
    int cancel = 0;
};

TEST(RangeFrameSkelton, CentreLinesPerimeterAndGridMarks)
{
    const CLine range = rangeFrameSquare();
    const RangeFrame f = rangeFrameSettings();
    const auto clip = RangeSpecialParaLine(range, 10.0, kRangeFrameInner, 0);
    int pos = 0;
    RangeFrameCancelProgress progress;
    const auto k = RangeMakeSkelton(range, *clip, kRangeFrameOrigin, 0.0, f, nullptr, &progress, 390, 430, pos);
    ASSERT_NE(k, nullptr);
    int lines = 0;
    int marks = 0;
    for (const CStroke& s : *k) {
        EXPECT_EQ(s.GetProperty(stroke_property::kLineType), 6);
        EXPECT_EQ(s.GetProperty(stroke_property::kLayer), 15);
        if (s.GetStrokeType() == stroke_type::kArc) {
            ++marks;
            EXPECT_DOUBLE_EQ(static_cast<const CArc&>(s).GetRad(), 2.0);
        } else {
            ++lines;
        }
    }
    // Six grid centre lines and three perimeter pieces; nine crossings
    // inside and twelve on the perimeter centre line.
    EXPECT_EQ(lines, 9);
    EXPECT_EQ(marks, 21);
    EXPECT_EQ(pos, 430);
    EXPECT_EQ(progress.last, 430);
}

TEST(RangeFrameSkelton, EarlierGridMarksAreNotMadeAgain)
{
    const CLine range = rangeFrameSquare();
    const RangeFrame f = rangeFrameSettings();
    const auto clip = RangeSpecialParaLine(range, 10.0, kRangeFrameInner, 0);
    CObjManage drawing;
    struct Earlier {
        double x, y, r;
        int lType;
    };
    // Only a circle of radius 2.0 in the centre-line type within 0.5 counts.
    for (const Earlier& e : std::vector<Earlier>{{50.3, 50.0, 2.0, 6},
                                                 {25.0, 25.0, 2.0, 1},
                                                 {75.0, 75.0, 2.1, 6},
                                                 {25.0, 75.6, 2.0, 6},
                                                 {5.0, 50.0, 2.0, 6}}) {
        auto arc = std::make_unique<CArc>(CDPoint(e.x, e.y), e.r, 0, 0.0, 3.141592654);
        arc->SetProperty(stroke_property::kLineType, e.lType);
        drawing.AddTail(std::move(arc));
    }
    int pos = 0;
    const auto k = RangeMakeSkelton(range, *clip, kRangeFrameOrigin, 0.0, f, &drawing, nullptr, 390, 430, pos);
    ASSERT_NE(k, nullptr);
    const auto centres = rangeFrameCentres(*k);
    EXPECT_EQ(centres.size(), 19u);
    EXPECT_EQ(centres.count({500, 500}), 0u);
    EXPECT_EQ(centres.count({50, 500}), 0u);
    EXPECT_EQ(centres.count({250, 250}), 1u);
    EXPECT_EQ(centres.count({750, 750}), 1u);
    EXPECT_EQ(centres.count({250, 750}), 1u);
}

TEST(RangeFrameSkelton, CancelGivesNull)
{
    const CLine range = rangeFrameSquare();
    const auto clip = RangeSpecialParaLine(range, 10.0, kRangeFrameInner, 0);
    RangeFrameCancelProgress progress;
    progress.cancel = 1;
    int pos = 0;
    EXPECT_EQ(
        RangeMakeSkelton(range, *clip, kRangeFrameOrigin, 0.0, rangeFrameSettings(), nullptr, &progress, 390, 430, pos),
        nullptr);
    const auto v = RangeMakeV(range, kRangeFrameOrigin, 0.0, rangeFrameSettings(), nullptr);
    const auto h = RangeMakeH(range, kRangeFrameOrigin, 0.0, rangeFrameSettings());
    EXPECT_EQ(RangeMakeBoolListEdge(*v, *h, *clip, &progress, 190, 200, pos), nullptr);
}

TEST(RangeFrameSmall, CellsBelowTheLimitVanish)
{
    CMyObList list;
    for (const double side : {0.3, 0.4, 1.0}) {
        auto cell = std::make_unique<CLine>();
        cell->AddPt(CDPoint(0, 0));
        cell->AddPt(CDPoint(side, 0));
        cell->AddPt(CDPoint(side, side));
        cell->AddPt(CDPoint(0, side));
        cell->AddPt(CDPoint(0, 0));
        list.AddTail(std::move(cell));
    }
    RangeDelSmallPoly(list, 0.1);
    // 0.09 goes; 0.16 and 1.0 stay.
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(RangeFramePreview, BeamEdgesAndTheClipOutline)
{
    const CLine range = rangeFrameSquare();
    const RangeFrame f = rangeFrameSettings();
    const auto clip = RangeSpecialParaLine(range, 10.0, kRangeFrameInner, 0);
    const auto plain = RangeMakePreview(range, clip.get(), kRangeFrameOrigin, 0.0, f, 0, 1);
    EXPECT_EQ(plain->GetCount(), 6 * 2 + 1);
    const auto& edge = static_cast<const CLine&>(plain->GetAt(0));
    EXPECT_NEAR(edge.GetPt(0).y, 30.0, 1e-9);
    const auto staggered = RangeMakePreview(range, clip.get(), kRangeFrameOrigin, 0.0, f, 1, 1);
    EXPECT_GT(staggered->GetCount(), 13 + 5);
}

} // namespace
} // namespace tarvek::cad::slope
