#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/cribframe/Com101.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace tarvek::cad::slope {
namespace {

static_assert(!std::is_copy_constructible_v<CCom101> && !std::is_copy_assignable_v<CCom101>,
              "a command owns its selection: never copied");

std::unique_ptr<CLine> centreLine(double x1, double y1, double x2, double y2)
{
    return CComBase::CreateOneLine(x1, y1, x2, y2);
}

std::unique_ptr<CMyObList> centreList(std::initializer_list<std::array<double, 4>> lines)
{
    auto list = std::make_unique<CMyObList>();
    for (const auto& l : lines)
        list->AddTail(centreLine(l[0], l[1], l[2], l[3]));
    return list;
}

const CLine& centreLineAt(const CMyObList& list, int i)
{
    return dynamic_cast<const CLine&>(list.GetAt(i));
}

// --- geometry -----------------------------------------------------------------

TEST(CentreTrimLineTest, AnOvershootOfSevenTenthsOfTheWidthGoesOneOfTheWidthStays)
{
    struct Case {
        double overshoot;
        double topAfter;
    };
    // Width 3: 0.75 W = 2.25. A piece of 3 has only two band corners inside
    // the crossing beam, so it is no stub.
    for (const Case c : {Case{2.1, 0.0}, Case{3.0, 3.0}}) {
        auto list = centreList({{0, 0, 100, 0}, {50, -50, 50, c.overshoot}});
        CCom101::TrimLine(*list, 3.0);
        ASSERT_EQ(list->GetCount(), 2) << c.overshoot;
        const CLine& horizontal = centreLineAt(*list, 0);
        EXPECT_EQ(horizontal.GetSize(), 2) << "the crossing beam stays whole";
        EXPECT_DOUBLE_EQ(horizontal.GetLength(), 100.0);
        const CLine& vertical = centreLineAt(*list, 1);
        const double top = std::max(vertical.GetPt(0).y, vertical.GetPt(vertical.GetSize() - 1).y);
        EXPECT_NEAR(top, c.topAfter, 1e-9) << c.overshoot;
        EXPECT_NEAR(vertical.GetLength(), 50.0 + c.topAfter, 1e-9);
    }
}

TEST(CentreTrimLineTest, CanDeleteLooksOnlyAtTheLength)
{
    const auto other = centreLine(0, 0, 100, 0);
    EXPECT_EQ(CCom101::TrimLineCanDelete(*centreLine(0, 0, 0, 2.25), *other, 3.0), 1);
    EXPECT_EQ(CCom101::TrimLineCanDelete(*centreLine(0, 0, 0, 2.26), *other, 3.0), 0);
}

TEST(CentreDelSameLineTest, RepeatsGoReversedOnesStay)
{
    auto same = centreList({{0, 0, 10, 0}, {0, 0, 10, 0}, {0, 5, 10, 5}});
    CCom101::DelSameLine(*same);
    EXPECT_EQ(same->GetCount(), 2);
    auto reversed = centreList({{0, 0, 10, 0}, {10, 0, 0, 0}});
    CCom101::DelSameLine(*reversed);
    EXPECT_EQ(reversed->GetCount(), 2);
}

TEST(CentreLineFilterTest, OnlyLinesStay)
{
    CMyObList list;
    list.AddTail(centreLine(0, 0, 1, 0));
    list.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 1.0, 0, 0.0, kCribFullCircle));
    CCom101::LineFilter(list);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0).GetStrokeType(), stroke_type::kLine);
}

TEST(CentreAnchorMarkTest, CrossingsAFiftiethApartGiveOneMarkATenthApartTwo)
{
    struct Case {
        double apart;
        int marks;
    };
    for (const Case c : {Case{0.05, 1}, Case{0.1, 2}}) {
        auto list = centreList({{-10, 0, 10, 0}, {0, -10, 0, 10}, {c.apart, -10, c.apart, 10}});
        const auto marks = CCom101::MakeAnchorMark(*list, 1.0, 3);
        ASSERT_TRUE(marks);
        ASSERT_EQ(marks->GetCount(), c.marks) << c.apart;
        const auto& first = dynamic_cast<const CArc&>(marks->GetAt(0));
        EXPECT_EQ(first.GetOri(), CDPoint(0, 0));
        EXPECT_DOUBLE_EQ(first.GetRad(), 1.0);
        EXPECT_EQ(first.GetLineType(), 3);
    }
}

TEST(CentreAnchorMarkTest, NoCrossingNoListAndMinusOneKeepsTheLineType)
{
    auto parallel = centreList({{0, 0, 10, 0}, {0, 5, 10, 5}});
    EXPECT_FALSE(CCom101::MakeAnchorMark(*parallel, 1.0, 1));
    EXPECT_FALSE(CCom101::MakeSkelMark(*parallel, 1, 15));
    auto cross = centreList({{-10, 0, 10, 0}, {0, -10, 0, 10}});
    const CArc made(CDPoint(0, 0), 1.0, 0, 0.0, kCribFullCircle);
    const auto marks = CCom101::MakeAnchorMark(*cross, 1.0, -1);
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->GetAt(0).GetLineType(), made.GetLineType());
}

TEST(CentreSkelMarkTest, GridMarksHaveRadiusTwoTheLineTypeAndTheLayer)
{
    auto cross = centreList({{-10, 0, 10, 0}, {0, -10, 0, 10}});
    const auto marks = CCom101::MakeSkelMark(*cross, 6, 15);
    ASSERT_TRUE(marks);
    ASSERT_EQ(marks->GetCount(), 1);
    const auto& mark = dynamic_cast<const CArc&>(marks->GetAt(0));
    EXPECT_DOUBLE_EQ(mark.GetRad(), 2.0);
    EXPECT_EQ(mark.GetLineType(), 6);
    EXPECT_EQ(mark.GetLayer(), 15);
}

TEST(CentreSubAncTest, SpansAreDividedIntoPartsStillAboveTheLimit)
{
    struct Case {
        double span;
        double scale;
        std::vector<double> at;
    };
    // Limit 490 / scale: 4.9 at 1:100, 9.8 at 1:50.
    const Case cases[] = {
        {20.0, 100.0, {5.0, 10.0, 15.0}}, // 20 / 4 = 5 > 4.9; 20 / 5 = 4 is not
        {4.9, 100.0, {}},                 // at the limit: no mark
        {4.0, 100.0, {}},
        {10.0, 100.0, {5.0}},
        {20.0, 50.0, {10.0}},
    };
    for (const Case& c : cases) {
        auto list = centreList({{0, 0, c.span, 0}, {0, -5, 0, 5}, {c.span, -5, c.span, 5}});
        const auto marks = CCom101::MakeSubAnc(*list, 2, c.scale);
        ASSERT_TRUE(marks);
        ASSERT_EQ(marks->GetCount(), static_cast<int>(c.at.size())) << c.span << " at 1:" << c.scale;
        for (int i = 0; i < marks->GetCount(); ++i) {
            const auto& mark = dynamic_cast<const CArc&>(marks->GetAt(i));
            EXPECT_NEAR(mark.GetOri().x, c.at[static_cast<std::size_t>(i)], 1e-9);
            EXPECT_NEAR(mark.GetOri().y, 0.0, 1e-12);
            EXPECT_DOUBLE_EQ(mark.GetRad(), 0.25);
            EXPECT_EQ(mark.GetLineType(), 2);
        }
    }
}

TEST(CentreSubAncTest, AHorizontalLineIsCutAtEveryVerticalOne)
{
    // Spans 0-10 and 10-30 at 1:100: marks at 5, then 15, 20, 25.
    auto list = centreList({{0, 0, 30, 0}, {0, -5, 0, 5}, {10, -5, 10, 5}, {30, -5, 30, 5}});
    const auto marks = CCom101::MakeSubAnc(*list, 1, 100.0);
    ASSERT_TRUE(marks);
    std::vector<double> xs;
    for (const CStroke& s : *marks)
        xs.push_back(dynamic_cast<const CArc&>(s).GetOri().x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_NEAR(xs[0], 5.0, 1e-9);
    EXPECT_NEAR(xs[1], 15.0, 1e-9);
    EXPECT_NEAR(xs[2], 20.0, 1e-9);
    EXPECT_NEAR(xs[3], 25.0, 1e-9);
}

class CentreCommandProbe : public CCom101 {
public:
    using CCom101::CCom101;
    using CCom101::m_dFrameWidth;
    using CCom101::m_nMizukiri;
    using CCom101::m_nProgressPos;
    using CCom101::m_pPointArray;
    using CCom101::m_pProgressDlg;
};

class CentreProgressRecord : public CProgressDlg {
public:
    int Create() override { return 1; }
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void SetPos(int pos) override { positions.push_back(pos); }
    void SetStatus(const std::string&) override {}
    int CheckCancelButton() override { return ++checks >= cancelAt ? 1 : 0; }
    std::vector<int> positions;
    int checks = 0;
    int cancelAt = 1000;
};

class CentreGeometryTest : public ::testing::Test {
protected:
    std::shared_ptr<CribFrameLibrary> library = std::make_shared<CribFrameLibrary>();
    HostStrings strings;
    CentreCommandProbe command{library, strings};
};

TEST_F(CentreGeometryTest, DrainLinesAreParallelsOfTheLinesMoreHorizontalThanVertical)
{
    // Running in -x: turned round first, so +D lies above. 45 degrees: none.
    auto list = centreList({{10, 0, 0, 0}, {0, 0, 10, 10}, {0, 0, 1, 10}});
    const auto drains = command.MakeMizukiriTemp1(list.get(), 2.0);
    ASSERT_TRUE(drains);
    ASSERT_EQ(drains->GetCount(), 1);
    const CLine& drain = centreLineAt(*drains, 0);
    EXPECT_EQ(drain.GetPt(0), CDPoint(0, 2));
    EXPECT_EQ(drain.GetPt(1), CDPoint(10, 2));
    EXPECT_EQ(centreLineAt(*list, 0).GetPt(0), CDPoint(0, 0)) << "the centre line itself is turned";
}

TEST_F(CentreGeometryTest, DrainLinesNeedTheSwitchesAndAList)
{
    auto list = centreList({{0, 0, 10, 0}});
    EXPECT_FALSE(command.MakeMizukiriTemp1(nullptr, 2.0));
    command.m_dFrameWidth = 0.0;
    EXPECT_FALSE(command.MakeMizukiriTemp1(list.get(), 2.0));
    command.m_dFrameWidth = 2.0;
    command.m_nMizukiri = 0;
    EXPECT_FALSE(command.MakeMizukiriTemp1(list.get(), 2.0));
}

CLine centreSquare(double x0, double y0, double size)
{
    CLine square;
    square.AddPt(CDPoint(x0, y0));
    square.AddPt(CDPoint(x0 + size, y0));
    square.AddPt(CDPoint(x0 + size, y0 + size));
    square.AddPt(CDPoint(x0, y0 + size));
    square.SetClosed(true);
    return square;
}

TEST_F(CentreGeometryTest, BoolListSpecialKeepsPiecesBySide)
{
    CMyObList polygons;
    polygons.AddTail(std::make_unique<CLine>(centreSquare(0, 0, 10)));
    auto source = centreList({{-5, 5, 15, 5}});
    struct Case {
        int mode;
        std::vector<double> lengths;
    };
    for (const Case& c : {Case{0, {10.0}}, Case{1, {5.0, 5.0}}, Case{2, {5.0, 10.0, 5.0}}}) {
        const auto pieces = command.MakeBoolListSpecial(*source, polygons, 0, 0, c.mode);
        ASSERT_TRUE(pieces);
        ASSERT_EQ(pieces->GetCount(), static_cast<int>(c.lengths.size())) << "mode " << c.mode;
        for (int i = 0; i < pieces->GetCount(); ++i)
            EXPECT_NEAR(centreLineAt(*pieces, i).GetLength(), c.lengths[static_cast<std::size_t>(i)], 1e-9);
    }
}

TEST_F(CentreGeometryTest, BoolListSpecialDrivesTheProgressAndStopsAtCancel)
{
    CMyObList polygons;
    polygons.AddTail(std::make_unique<CLine>(centreSquare(0, 0, 10)));
    auto source = centreList({{-5, 5, 15, 5}, {-5, 6, 15, 6}, {-5, 7, 15, 7}, {-5, 8, 15, 8}});
    CentreProgressRecord progress;
    command.m_pProgressDlg = &progress;
    ASSERT_TRUE(command.MakeBoolListSpecial(*source, polygons, 10, 30, 0));
    EXPECT_EQ(progress.positions, (std::vector<int>{10, 15, 20, 25}));
    EXPECT_EQ(command.m_nProgressPos, 30);

    progress.positions.clear();
    ASSERT_TRUE(command.MakeBoolListSpecial(*source, polygons, 7, 7, 0));
    EXPECT_EQ(progress.positions, (std::vector<int>{7, 7, 7, 7})) << "from equal to to stays there";

    CentreProgressRecord cancelling;
    cancelling.cancelAt = 2;
    command.m_pProgressDlg = &cancelling;
    EXPECT_FALSE(command.MakeBoolListSpecial(*source, polygons, 0, 100, 0)) << "a cancel answers null";
    command.m_pProgressDlg = nullptr;
}

TEST_F(CentreGeometryTest, DrainPiecesAreKeptOnlyInsideTheCells)
{
    // A frame 0-30 with one cell 10-20 (its hole), a drain line across it.
    CMyObList outline;
    outline.AddTail(std::make_unique<CLine>(centreSquare(0, 0, 30)));
    outline.AddTail(std::make_unique<CLine>(centreSquare(10, 10, 10)));
    auto drains = centreList({{-5, 15, 35, 15}});
    const auto pieces = command.MakeMizukiriTemp2(*drains, outline);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->GetCount(), 1);
    EXPECT_NEAR(centreLineAt(*pieces, 0).GetLength(), 10.0, 1e-9);
    EXPECT_NEAR(centreLineAt(*pieces, 0).GetPt(0).x, 10.0, 1e-9);
}

TEST_F(CentreGeometryTest, PolyAndHauchListsOfNothingAreNothing)
{
    EXPECT_FALSE(CCom101::MakePolyList(nullptr, 3.0));
    EXPECT_FALSE(CCom101::MakeHantiList(nullptr, 1.0, nullptr, 0.0, 0.0));
    auto list = centreList({{0, 0, 10, 0}});
    const auto beams = CCom101::MakePolyList(list.get(), 3.0);
    ASSERT_TRUE(beams);
    ASSERT_EQ(beams->GetCount(), 1);
    EXPECT_NEAR(std::abs(beams->GetAt(0).GetArea()), 30.0, 1e-9);
    const auto haunched = CCom101::MakeHantiList(beams.get(), 1.0, nullptr, 0.0, 0.0);
    ASSERT_TRUE(haunched);
    EXPECT_EQ(centreLineAt(*haunched, 0).GetSize(), 8);
}

TEST_F(CentreGeometryTest, PointMemFreeEmptiesThePointList)
{
    command.m_pPointArray = std::make_unique<std::vector<CDPoint>>(3);
    command.PointMemFree();
    EXPECT_FALSE(command.m_pPointArray);
    command.PointMemFree();
}

// --- the settings ---------------------------------------------------------------

TEST(CentreFrameWidthTest, TheLeadingNumberCountsAWidthOfNoSizeIsRefused)
{
    struct Case {
        const char* text;
        double width;
        const char* refusal;
    };
    const Case cases[] = {
        {"300", 300.0, ""},
        {"250", 250.0, ""},
        {"12.5mm", 12.5, ""},
        {".", 0.0, kFrameWidthNotSet},
        {"0", 0.0, kFrameWidthNotSet},
        {"", 0.0, kFrameWidthNotNumeric},
        {"-5", 0.0, kFrameWidthNotNumeric},
        {"abc", 0.0, kFrameWidthNotNumeric},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(FrameWidthOf(c.text), c.width) << c.text;
        EXPECT_EQ(FrameWidthRefusal(c.text), c.refusal) << c.text;
    }
}

TEST(CentreFrameWidthTest, TheOptionRanges)
{
    EXPECT_FALSE(AncSizeInRange(9.99));
    EXPECT_TRUE(AncSizeInRange(10.0));
    EXPECT_TRUE(AncSizeInRange(1000.0));
    EXPECT_FALSE(AncSizeInRange(1000.01));
    EXPECT_FALSE(MizukiriHeightInRange(0.09));
    EXPECT_TRUE(MizukiriHeightInRange(0.1));
    EXPECT_TRUE(MizukiriHeightInRange(9999.0));
    EXPECT_FALSE(MizukiriHeightInRange(10000.0));
    // A haunch of 0 or below would cut nothing or cut outwards.
    EXPECT_FALSE(HantiSizeInRange(0.0));
    EXPECT_FALSE(HantiSizeInRange(-141.0));
    EXPECT_TRUE(HantiSizeInRange(0.5));
    EXPECT_TRUE(HantiSizeInRange(1000.0));
    EXPECT_FALSE(HantiSizeInRange(1000.5));
}

TEST(CentreFrameWidthTest, PublishingABuiltFrame)
{
    CribFrameLibrary library;
    library.PublishBuiltFrame(300.0, 200.0, false, false, 250.0);
    EXPECT_DOUBLE_EQ(library.FrameSize(), 0.3);
    EXPECT_DOUBLE_EQ(library.MizukiriSize(), 0.2);
    EXPECT_EQ(library.MizukiriOn(), 0);
    EXPECT_DOUBLE_EQ(library.AncDiameter(), 200.0) << "no anchors built: the last ones' diameter stays";
    library.PublishBuiltFrame(250.0, 150.0, true, true, 250.0);
    EXPECT_EQ(library.MizukiriOn(), 1);
    EXPECT_DOUBLE_EQ(library.AncDiameter(), 250.0);
}

TEST(CentreFrameWidthTest, FirstUseDefaults)
{
    const CribFrameLibrary library;
    EXPECT_EQ(library.settings.cFrameWidth, "300");
    EXPECT_EQ(library.settings.bAncMark + library.settings.bHanti + library.settings.bSkel +
                  library.settings.bMizukiri + library.settings.bSubAnc,
              0);
    EXPECT_DOUBLE_EQ(library.settings.fAncSize, 200.0);
    EXPECT_DOUBLE_EQ(library.settings.fHantiSize, 141.0);
    EXPECT_DOUBLE_EQ(library.settings.fMizukiriHeight, 200.0);
    EXPECT_EQ(library.settings.nAncLType, 1);
    EXPECT_EQ(library.settings.nSkelLType, 6);
    EXPECT_EQ(library.settings.nMizukiriLType, 1);
    EXPECT_EQ(library.settings.nSkelLayer, 15);
    EXPECT_DOUBLE_EQ(library.FrameSize(), -9e32);
    EXPECT_DOUBLE_EQ(library.MizukiriSize(), 20.0);
    EXPECT_EQ(library.MizukiriOn(), 0);
    EXPECT_DOUBLE_EQ(library.AncDiameter(), 200.0);
}

// --- the command on a headless host -------------------------------------------------

// The frame dialog: OK with the settings the test gives, or cancel.
class CentreFakeWindows : public StandInCribFrameWindows {
public:
    bool RunFrameDialog(CribFrameLibrary& library, HostView& host) override
    {
        ++runs;
        sawGuide = host.GetCurrentProperty(2);
        if (ok)
            library.settings = settings;
        return ok;
    }
    CribFrameSettings settings;
    bool ok = true;
    int runs = 0;
    int sawGuide = 0;
};

class CentreCommandTest : public ::testing::Test {
protected:
    CentreCommandTest()
    {
        RegisterSlopeCommands(registry, strings, profile, state);
        state->SetCribFrameWindows(windows);
        host.SetProperty(2, 100);
    }

    // Three horizontal and three vertical centre lines 150 apart, each
    // overshooting the outer ones by 2.
    void DrawGrid(bool select = true)
    {
        for (int i = 0; i < 3; ++i) {
            const double at = 150.0 * i;
            grid.push_back(&host.Manage().AddTail(centreLine(-2, at, 302, at)));
            grid.push_back(&host.Manage().AddTail(centreLine(at, -2, at, 302)));
        }
        for (CStroke* s : grid)
            s->SetSnap(select ? 1 : 0);
        {
        }
    }

    CCom101& Command() { return dynamic_cast<CCom101&>(*host.Driver().Running()); }

    int Visible() const
    {
        int n = 0;
        for (const CStroke& s : const_cast<HeadlessHost&>(host).Manage().GetStrokeList())
            n += CObjManage::IsErased(s) ? 0 : 1;
        return n;
    }

    std::vector<const CStroke*> Added(int group) const
    {
        std::vector<const CStroke*> out;
        for (const CStroke& s : const_cast<HeadlessHost&>(host).Manage().GetStrokeList())
            if (s.GetGroupID() == group)
                out.push_back(&s);
        return out;
    }

    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    std::shared_ptr<CentreFakeWindows> windows = std::make_shared<CentreFakeWindows>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    HeadlessHost host{registry};
    std::vector<CStroke*> grid;
};

TEST_F(CentreCommandTest, TheGridBecomesOneGroupOfFiveOutlinesAndNineAnchors)
{
    DrawGrid();
    windows->settings.bAncMark = 1;
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    EXPECT_EQ(windows->runs, 1);
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(host.EndRequests(), 1);

    const std::vector<const CStroke*> frame = Added(1);
    int outlines = 0;
    int cells = 0;
    int anchors = 0;
    for (const CStroke* s : frame) {
        if (const auto* line = dynamic_cast<const CLine*>(s)) {
            ++outlines;
            EXPECT_TRUE(line->IsClosed());
            const double area = line->GetArea();
            if (area < 0) {
                ++cells;
                EXPECT_NEAR(area, -147.0 * 147.0, 1e-6) << "cells 147 x 147";
            } else {
                EXPECT_NEAR(area, 303.0 * 303.0, 1e-6) << "the outer boundary, the overshoots trimmed";
            }
        } else if (const auto* arc = dynamic_cast<const CArc*>(s)) {
            ++anchors;
            EXPECT_DOUBLE_EQ(arc->GetRad(), 1.0) << "200 mm at 1:100, halved";
            EXPECT_EQ(arc->GetLineType(), 1);
        }
    }
    EXPECT_EQ(outlines, 5);
    EXPECT_EQ(cells, 4);
    EXPECT_EQ(anchors, 9);
    EXPECT_TRUE(Added(2).empty()) << "no grid marks asked for";
    EXPECT_DOUBLE_EQ(state->CribFrame().FrameSize(), 0.3);
    EXPECT_DOUBLE_EQ(state->CribFrame().MizukiriSize(), 0.2);
    EXPECT_EQ(state->CribFrame().MizukiriOn(), 0) << "no drain lines drawn";
    EXPECT_DOUBLE_EQ(state->CribFrame().AncDiameter(), 200.0);
}

TEST_F(CentreCommandTest, FourLinesMeetingAtTheCornersGiveOneMitredCell)
{
    // The joins close the four lines into a ring: its band still has its
    // corners mitred and its cell open.
    for (const auto& l :
         std::vector<std::array<double, 4>>{{0, 0, 100, 0}, {100, 0, 100, 100}, {100, 100, 0, 100}, {0, 100, 0, 0}})
        host.Manage().AddTail(centreLine(l[0], l[1], l[2], l[3])).SetSnap(1);
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    const std::vector<const CStroke*> frame = Added(1);
    ASSERT_EQ(frame.size(), 2u);
    std::vector<double> areas;
    for (const CStroke* s : frame)
        areas.push_back(s->GetArea());
    std::sort(areas.begin(), areas.end());
    EXPECT_NEAR(areas[0], -97.0 * 97.0, 1e-6);
    EXPECT_NEAR(areas[1], 103.0 * 103.0, 1e-6);
}

TEST_F(CentreCommandTest, UndoTakesTheWholeFrameAway)
{
    DrawGrid();
    windows->settings.bAncMark = 1;
    windows->settings.bSkel = 1;
    const int before = Visible();
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    EXPECT_EQ(Visible(), before + 5 + 9 + 9) << "outlines, anchors, grid marks";
    EXPECT_EQ(host.Driver().Steps().StepCount(), 1) << "one undo step for both groups";
    ASSERT_TRUE(host.Driver().Undo());
    EXPECT_EQ(Visible(), before);
}

TEST_F(CentreCommandTest, WidthScaleAndGridMarksOneGroupHigher)
{
    DrawGrid();
    windows->settings.cFrameWidth = "250";
    windows->settings.bSkel = 1;
    windows->settings.nSkelLType = 4;
    windows->settings.nSkelLayer = 20;
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    double cellArea = 0.0;
    for (const CStroke* s : Added(1))
        if (const auto* line = dynamic_cast<const CLine*>(s); line && line->GetArea() < 0)
            cellArea = line->GetArea();
    EXPECT_NEAR(cellArea, -147.5 * 147.5, 1e-6) << "beams 2.5 wide";
    EXPECT_DOUBLE_EQ(state->CribFrame().FrameSize(), 0.25);
    const std::vector<const CStroke*> marks = Added(2);
    ASSERT_EQ(marks.size(), 9u);
    for (const CStroke* s : marks) {
        const auto& arc = dynamic_cast<const CArc&>(*s);
        EXPECT_DOUBLE_EQ(arc.GetRad(), 2.0);
        EXPECT_EQ(arc.GetLineType(), 4);
        EXPECT_EQ(arc.GetLayer(), 20);
    }
}

TEST_F(CentreCommandTest, DrainLinesLieInTheCellsAndSwitchTheDrainOn)
{
    DrawGrid();
    windows->settings.bMizukiri = 1;
    windows->settings.nMizukiriLType = 3;
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    int drains = 0;
    for (const CStroke* s : Added(1)) {
        const auto& line = dynamic_cast<const CLine&>(*s);
        if (line.IsClosed())
            continue;
        ++drains;
        EXPECT_NEAR(line.GetLength(), 147.0, 1e-6);
        // (200 + 300 / 2) / 100 above the centre lines at 0 and 150.
        const double y = line.GetPt(0).y;
        EXPECT_TRUE(std::abs(y - 3.5) < 1e-9 || std::abs(y - 153.5) < 1e-9) << y;
        EXPECT_EQ(line.GetLineType(), 3);
    }
    EXPECT_EQ(drains, 4) << "the top line's drain lies outside the frame";
    EXPECT_EQ(state->CribFrame().MizukiriOn(), 1);
}

TEST_F(CentreCommandTest, HaunchesCutEveryCorner)
{
    DrawGrid();
    windows->settings.bHanti = 1;
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    const std::vector<const CStroke*> frame = Added(1);
    ASSERT_EQ(frame.size(), 5u);
    for (const CStroke* s : frame)
        EXPECT_EQ(dynamic_cast<const CLine&>(*s).GetSize(), 8);
}

TEST_F(CentreCommandTest, AuxiliaryAnchorsOnlyWithAnchorMarks)
{
    DrawGrid();
    windows->settings.bSubAnc = 1;
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    for (const CStroke* s : Added(1))
        EXPECT_EQ(s->GetStrokeType(), stroke_type::kLine);
}

TEST_F(CentreCommandTest, CancelAddsNothingAndPublishesNothing)
{
    DrawGrid();
    windows->ok = false;
    const int before = host.Manage().GetStrokeList().GetCount();
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    EXPECT_EQ(host.Manage().GetStrokeList().GetCount(), before);
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_DOUBLE_EQ(state->CribFrame().FrameSize(), -9e32);
    EXPECT_DOUBLE_EQ(state->CribFrame().MizukiriSize(), 20.0);
}

TEST_F(CentreCommandTest, AStoredWidthOfNoSizeBuildsNothing)
{
    DrawGrid();
    windows->settings.cFrameWidth = ".";
    const int before = host.Manage().GetStrokeList().GetCount();
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    EXPECT_EQ(host.Manage().GetStrokeList().GetCount(), before);
    EXPECT_DOUBLE_EQ(state->CribFrame().FrameSize(), -9e32);
    ASSERT_FALSE(host.GuideTexts().empty());
    EXPECT_EQ(host.GuideTexts().back(), kFrameWidthNotSet);
}

TEST_F(CentreCommandTest, NothingToMergeLeavesTheDrawingAndTheValues)
{
    host.Manage().AddTail(std::make_unique<CArc>(CDPoint(0, 0), 5.0, 0, 0.0, kCribFullCircle)).SetSnap(1);
    windows->settings.bMizukiri = 1;
    const int before = host.Manage().GetStrokeList().GetCount();
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    EXPECT_EQ(host.Manage().GetStrokeList().GetCount(), before);
    EXPECT_EQ(state->CribFrame().MizukiriOn(), 0);
    EXPECT_DOUBLE_EQ(state->CribFrame().FrameSize(), -9e32);
}

TEST_F(CentreCommandTest, WithoutASelectionItWaitsForThePick)
{
    DrawGrid(false);
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    EXPECT_TRUE(host.Driver().IsRunning());
    EXPECT_EQ(Command().GetSelectRequest(), 1);
    EXPECT_EQ(Command().GetMouseType(), 3);
    EXPECT_EQ(Command().IsEnAutoSet(), 0);
    EXPECT_EQ(Command().IsEnPreConv(), 1);
    std::string guide;
    Command().GetGuideString(guide);
    EXPECT_EQ(guide, strings.Get(kGuidePickCentreLines));
    EXPECT_EQ(windows->runs, 0);

    ASSERT_TRUE(host.Driver().SelectEnter());
    EXPECT_EQ(windows->runs, 0) << "an empty confirmation does nothing";
    for (CStroke* s : grid)
        s->SetSnap(1);
    ASSERT_TRUE(host.Driver().SelectEnter());
    EXPECT_EQ(windows->runs, 1);
    EXPECT_EQ(windows->sawGuide, 100);
    EXPECT_FALSE(Added(1).empty());
    EXPECT_FALSE(host.Driver().IsRunning());
}

TEST_F(CentreCommandTest, ItAnswersItsCaptionAndNoQuickEntry)
{
    DrawGrid(false);
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    EXPECT_EQ(Command().GetComCaption(), "のり枠作成（中心線）");
    const CComBase& base = Command();
    EXPECT_EQ(base.IsEntryQuiq(), 0);
}

TEST_F(CentreCommandTest, TheStandInDialogCancels)
{
    state->SetCribFrameWindows(nullptr);
    DrawGrid();
    const int before = host.Manage().GetStrokeList().GetCount();
    ASSERT_TRUE(host.Driver().Start("CCom101"));
    EXPECT_EQ(host.Manage().GetStrokeList().GetCount(), before);
    EXPECT_FALSE(host.Driver().IsRunning());
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

TEST(CentreAnchorDiameterTest, TheLastBuiltAnchorsDiameterIsPublished)
{
    auto state = std::make_shared<SlopeLibraryState>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    RegisterSlopeCommands(registry, strings, profile, state);
    auto windows = std::make_shared<CentreFakeWindows>();
    state->SetCribFrameWindows(windows);
    HeadlessHost host{registry};
    host.SetProperty(2, 100);
    auto run = [&](int anchors, double diameter) {
        host.Manage().AddTail(centreLine(-50, 0, 50, 0)).SetSnap(1);
        host.Manage().AddTail(centreLine(0, -50, 0, 50)).SetSnap(1);
        windows->settings.bAncMark = anchors;
        windows->settings.fAncSize = diameter;
        ASSERT_TRUE(host.Driver().Start("CCom101"));
    };
    run(1, 300.0);
    EXPECT_DOUBLE_EQ(state->CribFrame().AncDiameter(), 300.0);
    run(0, 400.0);
    EXPECT_DOUBLE_EQ(state->CribFrame().AncDiameter(), 300.0) << "a frame without anchors keeps the last ones'";
    EXPECT_DOUBLE_EQ(state->CribFrame().settings.fAncSize, 400.0) << "the dialog's own stays its own";
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

TEST_F(CentreCommandTest, RepeatedAndReversedCentreLinesGiveOneBeam)
{
    struct Case {
        const char* what;
        std::vector<std::array<double, 4>> lines;
    };
    const Case cases[] = {
        {"the same line twice", {{0, 0, 100, 0}, {0, 0, 100, 0}}},
        {"the same line reversed", {{0, 0, 100, 0}, {100, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& l : c.lines)
            host.Manage().AddTail(centreLine(l[0], l[1], l[2], l[3])).SetSnap(1);
        const int group = host.Manage().GetMaxGroupID() + 1;
        ASSERT_TRUE(host.Driver().Start("CCom101"));
        const std::vector<const CStroke*> frame = Added(group);
        ASSERT_EQ(frame.size(), 1u);
        EXPECT_NEAR(frame[0]->GetArea(), 100.0 * 3.0, 1e-6) << "one beam 3 wide";
    }
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

TEST(CentreRegistrationTest, TheCommandIsUnderTheLibrarysMenuWithItsGuideTexts)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    RegisterSlopeCommands(registry, strings, profile, std::make_shared<SlopeLibraryState>());
    const CommandEntry* entry = registry.Find("CCom101");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->menuPath, "のり面・のり枠");
    EXPECT_EQ(entry->caption, "のり枠作成（中心線）");
    EXPECT_FALSE(strings.Get(kGuidePickCentreLines).empty());
    EXPECT_FALSE(strings.Get(kGuideFrameDialog).empty());
    EXPECT_NE(strings.Get(kGuidePickCentreLines), strings.Get(kGuideFrameDialog));
}

} // namespace
} // namespace tarvek::cad::slope
