// The crib frame's road in the CAD program, offscreen, by clicks and keys: at
// 1:100 three horizontal and three vertical centre lines 150 apart, each
// running 2 past the outer ones; "のり面・のり枠" → "のり枠作成（中心線）", the
// six lines picked, "フレームの設定" with the width 300 and "アンカー点"
// ticked. Then "のり枠長の表示" labels the six lines 1 to 6, and a second run
// of it goes on at 7. Undo takes each addition away again, the last first.

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/forms/cribframe/CCom103_Dlg.h"
#include "cad/slopecommands/forms/cribframe/CribFrameWindows.h"
#include "main/tests/RoadDriver.h"
#include "main/tests/ZelWinRoad.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::shell {
namespace {

// A click on the drawing; with `add` (Shift) a pick joins the earlier ones.
void cribFrameRoadClick(cad::DrawingView& view, const cad::CDPoint& paper, bool add = false)
{
    const QPoint p = road::paperPixel(view, paper);
    QTest::mouseMove(&view, p);
    QTest::mouseClick(&view, Qt::LeftButton, add ? Qt::ShiftModifier : Qt::KeyboardModifiers{}, p);
}

// The drawing's scale typed into the tool bar's "1/" box.
void cribFrameRoadScale(cad::ZelWinMainWindow& window, int scale)
{
    QSpinBox* box = nullptr;
    for (QSpinBox* b : window.findChildren<QSpinBox*>())
        if (b->prefix() == QStringLiteral("1/"))
            box = b;
    ASSERT_NE(box, nullptr);
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    road::typeChars(box, QString::number(scale));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(box->value(), scale);
}

// What one group of the drawing holds.
struct CribFrameRoadGroup {
    std::vector<const cad::CLine*> closed;
    std::vector<const cad::CArc*> circles;
    std::vector<const cad::CPulloutBalloon*> balloons;
    int other = 0;
};

std::map<int, CribFrameRoadGroup> cribFrameRoadGroups(const cad::CObjManage& manage)
{
    std::map<int, CribFrameRoadGroup> groups;
    for (const cad::CStroke& s : manage.GetStrokeList()) {
        if (cad::CObjManage::IsErased(s) || s.GetGroupID() == 0)
            continue;
        CribFrameRoadGroup& g = groups[s.GetGroupID()];
        if (const auto* balloon = dynamic_cast<const cad::CPulloutBalloon*>(&s))
            g.balloons.push_back(balloon);
        else if (const auto* arc = dynamic_cast<const cad::CArc*>(&s))
            g.circles.push_back(arc);
        else if (const auto* line = dynamic_cast<const cad::CLine*>(&s); line && line->IsPolygon() == 1)
            g.closed.push_back(line);
        else
            ++g.other;
    }
    return groups;
}

// A box rounded to 0.001, for comparing with hand-worked corners.
std::vector<long> cribFrameRoadBox(const cad::CStroke& s)
{
    const std::optional<cad::CVect> box = s.GetBox();
    if (!box)
        return {};
    const auto r = [](double v) { return std::lround(v * 1000.0); };
    return {r(box->start.x), r(box->start.y), r(box->end.x), r(box->end.y)};
}

// Each balloon's label with the first point of its leader (rounded to
// 0.001) and the length on its leader.
struct CribFrameRoadLabel {
    std::string label;
    long x = 0;
    long y = 0;
    std::string length;
    bool operator==(const CribFrameRoadLabel&) const = default;
};

std::vector<CribFrameRoadLabel> cribFrameRoadLabels(const CribFrameRoadGroup& g)
{
    std::vector<CribFrameRoadLabel> out;
    for (const cad::CPulloutBalloon* b : g.balloons) {
        const cad::CDPoint p = b->GetLeader().GetPt(0);
        out.push_back({b->GetBalloonText().GetString(), std::lround(p.x * 1000.0), std::lround(p.y * 1000.0),
                       b->GetLineText().GetString()});
    }
    return out;
}

void PrintTo(const CribFrameRoadLabel& l, std::ostream* os)
{
    *os << l.label << " at (" << l.x << ", " << l.y << ") " << l.length;
}

class CribFrameRoad : public ::testing::Test {
protected:
    CribFrameRoad()
    {
        // The menus are made from the registry: the window comes after it.
        windowOwned = std::make_unique<cad::ZelWinMainWindow>(commands.registry, commands.profile);
        commands.state->SetCribFrameWindows(std::make_shared<cad::slope::CribFrameDialogWindows>(&window()));
        commands.state->SetFrameLengthWindows(std::make_shared<cad::slope::FrameLengthDialogWindows>(&window()));
    }
    ~CribFrameRoad() override
    {
        commands.state->SetCribFrameWindows(nullptr);
        commands.state->SetFrameLengthWindows(nullptr);
    }

    void Show() { ASSERT_TRUE(road::showOnPaper(window(), cad::CDPoint(150.0, 150.0), 1.5)); }

    // The centre lines as drawn at 1:100: horizontal at y 0, 150, 300 from
    // x -2 to 302, then vertical at x 0, 150, 300 from y -2 to 302.
    void CentreLines()
    {
        cad::CObjManage& manage = window().Drawing().Data().Manage();
        for (double y : {0.0, 150.0, 300.0})
            manage.AddTail(cad::CComBase::CreateOneLine(-2, y, 302, y)).SetScale(100);
        for (double x : {0.0, 150.0, 300.0})
            manage.AddTail(cad::CComBase::CreateOneLine(x, -2, x, 302)).SetScale(100);
        window().DrawingWindow().ViewChanged();
    }

    // Each line picked at a point of its own between the crossings.
    void PickLines(const std::vector<int>& lines)
    {
        cad::DrawingView& view = window().DrawingWindow();
        bool add = false;
        for (int k : lines) {
            const double at = 150.0 * (k % 3);
            cribFrameRoadClick(view, k < 3 ? cad::CDPoint(75, at) : cad::CDPoint(at, 75), add);
            add = true;
        }
    }

    road::SlopeRoadCommands commands;
    std::unique_ptr<cad::ZelWinMainWindow> windowOwned;
    cad::ZelWinMainWindow& window() { return *windowOwned; }
};

TEST_F(CribFrameRoad, CentreLinesGiveTheFrameAndTheLabelsRunOnAcrossRuns)
{
    Show();
    cribFrameRoadScale(window(), 100);
    CentreLines();
    cad::DrawingView& view = window().DrawingWindow();
    const cad::CObjManage& manage = window().Drawing().Data().Manage();
    ASSERT_EQ(manage.GetLiveCount(), 6);

    // --- the frame ---------------------------------------------------------
    road::pickMenu(window(), QStringLiteral("のり面・のり枠"), QStringLiteral("のり枠作成（中心線）"));
    PickLines({0, 1, 2, 3, 4, 5});
    {
        road::ModalDriver driver;
        driver.step("the frame settings", road::ModalDriver::titled(QStringLiteral("フレームの設定")),
                    [&](QWidget& dlg) {
                        QComboBox* width = nullptr;
                        for (QLabel* label : dlg.findChildren<QLabel*>())
                            if (label->text() == QStringLiteral("フレーム幅"))
                                width = qobject_cast<QComboBox*>(label->buddy());
                        ASSERT_NE(width, nullptr);
                        road::type(width->lineEdit(), QStringLiteral("300"));
                        road::click(dlg, QStringLiteral("アンカー点"));
                        road::click(dlg, QStringLiteral("OK"));
                    });
        QTest::keyClick(&view, Qt::Key_Return); // confirms the pick: the dialog, then the build
        ASSERT_TRUE(driver.finish()) << driver.stoppedAt();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window().Drawing().Driver().IsRunning(); }));

    std::map<int, CribFrameRoadGroup> groups = cribFrameRoadGroups(manage);
    ASSERT_EQ(groups.size(), 1u) << "one group; no grid marks were asked for";
    const int frameGroup = groups.begin()->first;
    const CribFrameRoadGroup& frame = groups.begin()->second;
    EXPECT_EQ(frame.other, 0);
    // Width 300 mm at 1:100: beams 3 wide, 1.5 each side of the centre
    // lines. The overshoots of 2 are below 0.75 × 3 and trimmed away, so
    // the outer boundary is the square -1.5 to 301.5; the four cells are
    // 150 - 3 = 147 square.
    ASSERT_EQ(frame.closed.size(), 5u);
    std::set<std::vector<long>> outlines;
    for (const cad::CLine* l : frame.closed)
        outlines.insert(cribFrameRoadBox(*l));
    const std::set<std::vector<long>> expectedOutlines{
        {-1500, -1500, 301500, 301500}, {1500, 1500, 148500, 148500},     {151500, 1500, 298500, 148500},
        {1500, 151500, 148500, 298500}, {151500, 151500, 298500, 298500},
    };
    EXPECT_EQ(outlines, expectedOutlines);
    // An anchor of 200 mm at 1:100 at each of the nine crossings: radius 1.
    ASSERT_EQ(frame.circles.size(), 9u);
    std::set<std::pair<long, long>> centres;
    for (const cad::CArc* c : frame.circles) {
        EXPECT_DOUBLE_EQ(c->GetRad(), 1.0);
        centres.insert({std::lround(c->GetOri().x), std::lround(c->GetOri().y)});
    }
    std::set<std::pair<long, long>> crossings;
    for (long x : {0, 150, 300})
        for (long y : {0, 150, 300})
            crossings.insert({x, y});
    EXPECT_EQ(centres, crossings);
    // For the quantity commands: the width in metres; no drain lines were
    // drawn, so the drain switch stays off.
    EXPECT_DOUBLE_EQ(commands.state->CribFrame().FrameSize(), 0.3);
    EXPECT_EQ(commands.state->CribFrame().MizukiriOn(), 0);
    EXPECT_EQ(manage.GetLiveCount(), 6 + 5 + 9);

    // --- the labels, first run ---------------------------------------------
    {
        road::ModalDriver driver;
        driver.step("the label settings", road::ModalDriver::titled(QStringLiteral("枠長の表示")),
                    [&](QWidget& dlg) { road::click(dlg, QStringLiteral("OK")); });
        road::pickMenu(window(), QStringLiteral("のり面・のり枠"), QStringLiteral("のり枠長の表示"));
        ASSERT_TRUE(driver.finish()) << driver.stoppedAt();
    }
    PickLines({0, 1, 2, 3, 4, 5});
    QTest::keyClick(&view, Qt::Key_Return);
    // The cursor below and left of the grid: every balloon at the line's
    // left or lower end, the leader from 5 beyond it.
    cribFrameRoadClick(view, cad::CDPoint(-30, -30));

    groups = cribFrameRoadGroups(manage);
    ASSERT_EQ(groups.size(), 2u);
    const int firstLabels = std::next(groups.begin())->first;
    EXPECT_EQ(firstLabels, frameGroup + 1);
    // Each line 304 long at 1:100: 30.40 m. The leaders' first points span
    // as wide as high, so the labels run from left to right: the three at
    // x -7 in the order the lines were drawn, then the lower ends.
    const std::vector<CribFrameRoadLabel> expectedFirst{
        {"1", -7000, 0, "30.40"}, {"2", -7000, 150000, "30.40"}, {"3", -7000, 300000, "30.40"},
        {"4", 0, -7000, "30.40"}, {"5", 150000, -7000, "30.40"}, {"6", 300000, -7000, "30.40"},
    };
    EXPECT_EQ(cribFrameRoadLabels(std::next(groups.begin())->second), expectedFirst);
    QTest::keyClick(&view, Qt::Key_Escape);
    ASSERT_FALSE(window().Drawing().Driver().IsRunning());

    // --- the labels, second run: the drawing holds the last label, 6 -------
    {
        road::ModalDriver driver;
        driver.step("the label settings again", road::ModalDriver::titled(QStringLiteral("枠長の表示")),
                    [&](QWidget& dlg) { road::click(dlg, QStringLiteral("OK")); });
        road::pickMenu(window(), QStringLiteral("のり面・のり枠"), QStringLiteral("のり枠長の表示"));
        ASSERT_TRUE(driver.finish()) << driver.stoppedAt();
    }
    PickLines({3, 4});
    QTest::keyClick(&view, Qt::Key_Return);
    cribFrameRoadClick(view, cad::CDPoint(75, -30));
    QTest::keyClick(&view, Qt::Key_Escape);

    groups = cribFrameRoadGroups(manage);
    ASSERT_EQ(groups.size(), 3u);
    const std::vector<CribFrameRoadLabel> expectedSecond{{"7", 0, -7000, "30.40"}, {"8", 150000, -7000, "30.40"}};
    EXPECT_EQ(cribFrameRoadLabels(groups.rbegin()->second), expectedSecond);

    // --- undo, the last addition first -------------------------------------
    window().Undo();
    groups = cribFrameRoadGroups(manage);
    EXPECT_EQ(groups.size(), 2u) << "the labels 7 and 8 are gone";
    EXPECT_EQ(groups.count(firstLabels), 1u);
    window().Undo();
    groups = cribFrameRoadGroups(manage);
    EXPECT_EQ(groups.size(), 1u) << "the labels 1 to 6 are gone";
    EXPECT_EQ(groups.count(frameGroup), 1u);
    window().Undo();
    EXPECT_TRUE(cribFrameRoadGroups(manage).empty()) << "the frame is gone";
    EXPECT_EQ(manage.GetLiveCount(), 6) << "the centre lines stay";
}

} // namespace
} // namespace tarvek::shell
