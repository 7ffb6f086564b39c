// The drawing commands' roads in the CAD program, offscreen, by clicks,
// keys and menus: a polyline, a circle of a typed radius and one touching two
// lines, what lies outside a rectangle deleted, and the edits, notes,
// hachures and CSV polyline of one longer road; each taken back and brought
// again from "編集", the drawing saved and opened again.

#include "cad/drawcommands/engine/DrawCommands.h"
#include "cad/drawcommands/forms/DrawCommandDialogs.h"
#include "main/tests/RoadDriver.h"
#include "main/tests/ZelWinRoad.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/forms/CommandLineBar.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "testsupport/ScratchDir.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;
using namespace road;

// The drawing commands registered and loaded, with their state.
struct DrawRoadCommands : ZelWinCommands {
    std::shared_ptr<cad::draw::DrawCommandsState> state = std::make_shared<cad::draw::DrawCommandsState>();

    DrawRoadCommands()
    {
        cad::draw::RegisterDrawCommands(registry, strings, state);
        registry.Loaded();
    }
};

using DrawRoadLines = std::vector<std::vector<cad::CDPoint>>;

DrawRoadLines drawRoadLines(const cad::CObjManage& manage)
{
    DrawRoadLines out;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s))
            if (const auto* line = dynamic_cast<const cad::CLine*>(&s))
                out.push_back(line->GetPointArray());
    return out;
}

TEST(DrawCommandsRoad, APolylineOfThreeClicksIsUndoneRedoneAndKept)
{
    test_support::ScratchDir scratch;
    DrawRoadCommands commands;
    cad::ZelWinMainWindow window(commands.registry, commands.profile);
    ASSERT_TRUE(showOnPaper(window));
    cad::DrawingView& view = window.DrawingWindow();

    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("線"), QStringLiteral("連続線"));
    ASSERT_TRUE(window.Drawing().Driver().IsRunning());
    EXPECT_EQ(window.Drawing().Driver().Running()->GetComCaption(), "連続線");
    std::vector<cad::CDPoint> expected;
    for (const cad::CDPoint& p : {cad::CDPoint(0, 0), cad::CDPoint(40, 0), cad::CDPoint(40, 30)})
        expected.push_back(road::clickPaper(view, p));
    QTest::keyClick(&view, Qt::Key_Return);

    const DrawRoadLines drawn = drawRoadLines(window.Drawing().Data().Manage());
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(drawn[0][k].x, expected[k].x, 1e-9) << k;
        EXPECT_NEAR(drawn[0][k].y, expected[k].y, 1e-9) << k;
    }
    EXPECT_TRUE(window.Drawing().IsModified());

    pickMenu(window, QStringLiteral("編集"), QStringLiteral("元に戻す"));
    EXPECT_TRUE(drawRoadLines(window.Drawing().Data().Manage()).empty());
    pickMenu(window, QStringLiteral("編集"), QStringLiteral("やり直し"));
    EXPECT_EQ(drawRoadLines(window.Drawing().Data().Manage()), drawn);

    const fs::path dvx = scratch.path() / "lines.dvx";
    ASSERT_TRUE(road::saveDrawing(window, dvx));
    ASSERT_TRUE(road::openDrawing(window, dvx));
    EXPECT_EQ(drawRoadLines(window.Drawing().Data().Manage()), drawn);
}

struct DrawRoadArc {
    cad::CDPoint centre;
    double radius;
};

std::vector<DrawRoadArc> drawRoadArcs(const cad::CObjManage& manage)
{
    std::vector<DrawRoadArc> out;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s))
            if (const auto* arc = dynamic_cast<const cad::CArc*>(&s))
                out.push_back({arc->GetOri(), arc->GetRad()});
    return out;
}

// A circle by a click at its centre and 25 typed on the command line; two
// lines at a right angle and the circle touching both, its tangent point on
// the first at the foot of the cursor: centre (x, x), radius x.
TEST(DrawCommandsRoad, ATypedRadiusAndATangentCircleComeFromTheMenu)
{
    test_support::ScratchDir scratch;
    DrawRoadCommands commands;
    cad::ZelWinMainWindow window(commands.registry, commands.profile);
    ASSERT_TRUE(showOnPaper(window));
    cad::DrawingView& view = window.DrawingWindow();
    const double scale = window.Drawing().GetCurrentProperty(2);

    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("円・楕円"), QStringLiteral("円（中心・半径）"));
    ASSERT_TRUE(window.Drawing().Driver().IsRunning());
    const cad::CDPoint centre = road::clickPaper(view, cad::CDPoint(300, 250));
    QLineEdit* line = window.CommandLine().Edit();
    ASSERT_TRUE(window.CommandLine().AwaitsValue());
    QTest::keyClicks(line, QStringLiteral("25"));
    QTest::keyClick(line, Qt::Key_Return);
    std::vector<DrawRoadArc> arcs = drawRoadArcs(window.Drawing().Data().Manage());
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].centre.x, centre.x, 1e-9);
    EXPECT_NEAR(arcs[0].centre.y, centre.y, 1e-9);
    // 25 in the command line's full-size millimetres, on paper at the
    // drawing's scale.
    EXPECT_NEAR(arcs[0].radius * scale, 25.0, 1e-9) << "scale " << scale;

    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("線"), QStringLiteral("直線"));
    road::clickPaper(view, cad::CDPoint(0, 0));
    road::clickPaper(view, cad::CDPoint(200, 0));
    road::clickPaper(view, cad::CDPoint(0, 0));
    road::clickPaper(view, cad::CDPoint(0, 200));
    ASSERT_EQ(drawRoadLines(window.Drawing().Data().Manage()).size(), 2u);

    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("円・楕円"), QStringLiteral("2直線に接する円"));
    // Far from the lines' ends and middles, which the cursor would snap to.
    road::clickPaper(view, cad::CDPoint(60, 0));
    road::clickPaper(view, cad::CDPoint(0, 60));
    const cad::CDPoint foot = road::clickPaper(view, cad::CDPoint(70, 30));
    arcs = drawRoadArcs(window.Drawing().Data().Manage());
    ASSERT_EQ(arcs.size(), 2u);
    const cad::CDPoint corner = drawRoadLines(window.Drawing().Data().Manage())[0][0];
    const double r = foot.x - corner.x;
    EXPECT_NEAR(arcs[1].centre.x, foot.x, 1e-6);
    EXPECT_NEAR(arcs[1].centre.y, corner.y + r, 1e-6);
    EXPECT_NEAR(arcs[1].radius, r, 1e-6);

    pickMenu(window, QStringLiteral("編集"), QStringLiteral("元に戻す"));
    EXPECT_EQ(drawRoadArcs(window.Drawing().Data().Manage()).size(), 1u);
    pickMenu(window, QStringLiteral("編集"), QStringLiteral("やり直し"));
    ASSERT_EQ(drawRoadArcs(window.Drawing().Data().Manage()).size(), 2u);

    const fs::path dvx = scratch.path() / "circles.dvx";
    ASSERT_TRUE(road::saveDrawing(window, dvx));
    ASSERT_TRUE(road::openDrawing(window, dvx));
    const std::vector<DrawRoadArc> reopened = drawRoadArcs(window.Drawing().Data().Manage());
    ASSERT_EQ(reopened.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_NEAR(reopened[k].centre.x, arcs[k].centre.x, 1e-9) << k;
        EXPECT_NEAR(reopened[k].centre.y, arcs[k].centre.y, 1e-9) << k;
        EXPECT_NEAR(reopened[k].radius, arcs[k].radius, 1e-9) << k;
    }
}

// Delete outside polygon in the CAD program, offscreen, by clicks and
// menus: a rectangle drawn and two lines, the rectangle selected by a click
// on its edge, "作図" → "地形" → "多角形の外部を削除": the line outside goes,
// the one across keeps its inside piece; taken back and brought again from
// "編集", saved and opened again: the same lines.
TEST(DrawCommandsRoad, ARectangleSelectedKeepsWhatLiesInsideIt)
{
    test_support::ScratchDir scratch;
    DrawRoadCommands commands;
    cad::ZelWinMainWindow window(commands.registry, commands.profile);
    ASSERT_TRUE(showOnPaper(window));
    cad::DrawingView& view = window.DrawingWindow();

    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("線"), QStringLiteral("四角形"));
    const cad::CDPoint low = road::clickPaper(view, cad::CDPoint(0, 0));
    const cad::CDPoint high = road::clickPaper(view, cad::CDPoint(100, 80));
    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("線"), QStringLiteral("直線"));
    const cad::CDPoint across0 = road::clickPaper(view, cad::CDPoint(-50, 30));
    const cad::CDPoint across1 = road::clickPaper(view, cad::CDPoint(60, 30));
    road::clickPaper(view, cad::CDPoint(150, 100));
    road::clickPaper(view, cad::CDPoint(200, 120));
    QTest::keyClick(&view, Qt::Key_Escape);
    const DrawRoadLines before = drawRoadLines(window.Drawing().Data().Manage());
    ASSERT_EQ(before.size(), 3u);

    // A click on the rectangle's lower edge selects it.
    road::clickPaper(view, cad::CDPoint(30, 0));
    ASSERT_EQ(window.Drawing().Data().Manage().IsSnaped(), 1);
    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("地形"), QStringLiteral("多角形の外部を削除"));
    EXPECT_FALSE(window.Drawing().Driver().IsRunning());

    const DrawRoadLines after = drawRoadLines(window.Drawing().Data().Manage());
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]) << "the rectangle stays";
    ASSERT_EQ(after[1].size(), 2u);
    // The line across, from its start outside the left edge: its piece
    // begins on that edge and ends where the line did.
    const double leftX = std::min(low.x, high.x);
    const double t = (leftX - across0.x) / (across1.x - across0.x);
    EXPECT_NEAR(after[1][0].x, leftX, 1e-9);
    EXPECT_NEAR(after[1][0].y, across0.y + t * (across1.y - across0.y), 1e-9);
    EXPECT_NEAR(after[1][1].x, across1.x, 1e-9);
    EXPECT_NEAR(after[1][1].y, across1.y, 1e-9);
    EXPECT_TRUE(window.Drawing().IsModified());

    pickMenu(window, QStringLiteral("編集"), QStringLiteral("元に戻す"));
    EXPECT_EQ(drawRoadLines(window.Drawing().Data().Manage()), before);
    pickMenu(window, QStringLiteral("編集"), QStringLiteral("やり直し"));
    EXPECT_EQ(drawRoadLines(window.Drawing().Data().Manage()), after);

    const fs::path dvx = scratch.path() / "outside.dvx";
    ASSERT_TRUE(road::saveDrawing(window, dvx));
    ASSERT_TRUE(road::openDrawing(window, dvx));
    EXPECT_EQ(drawRoadLines(window.Drawing().Data().Manage()), after);
}

// One entity as the road compares it: its kind and its points (and the text
// of a leader or a text).
struct DrawRoad55Entity {
    std::string kind;
    std::vector<cad::CDPoint> points;
    std::string text;
};

using DrawRoad55Entities = std::vector<DrawRoad55Entity>;

DrawRoad55Entity drawRoad55Describe(const cad::CStroke& s)
{
    DrawRoad55Entity e;
    e.kind = std::string(typeid(s).name()) + "/" + std::to_string(s.GetStrokeType()) + "/" + s.GetEntName();
    if (const auto* leader = dynamic_cast<const cad::CPulloutLine*>(&s)) {
        e.points = leader->GetLeader().GetPointArray();
        e.text = leader->GetLineText().GetString();
    } else if (const auto* line = dynamic_cast<const cad::CLine*>(&s)) {
        e.points = line->GetPointArray();
    } else if (const auto* size = dynamic_cast<const cad::CSizeObj*>(&s)) {
        e.points = size->GetPoints();
    } else {
        if (const auto* text = dynamic_cast<const cad::CText*>(&s))
            e.text = text->GetString();
        if (const std::optional<cad::CVect> box = s.GetBox())
            e.points = {box->start, box->end};
    }
    return e;
}

// The live entities, in an order of their own (an undo may give back an
// erased entity in its old place).
DrawRoad55Entities drawRoad55Entities(const cad::CObjManage& manage)
{
    DrawRoad55Entities out;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s))
            out.push_back(drawRoad55Describe(s));
    const auto key = [](const DrawRoad55Entity& e) {
        std::vector<std::pair<double, double>> xy;
        for (const cad::CDPoint& p : e.points)
            xy.emplace_back(p.x, p.y);
        return std::make_tuple(e.kind, xy, e.text);
    };
    std::sort(out.begin(), out.end(),
              [&](const DrawRoad55Entity& a, const DrawRoad55Entity& b) { return key(a) < key(b); });
    return out;
}

std::string drawRoad55Show(const DrawRoad55Entities& entities)
{
    std::ostringstream out;
    out.precision(17);
    for (const DrawRoad55Entity& e : entities) {
        out << e.kind << " [" << e.text << "]";
        for (const cad::CDPoint& p : e.points)
            out << " (" << p.x << ", " << p.y << ")";
        out << "\n";
    }
    return out.str();
}

::testing::AssertionResult drawRoad55Same(const DrawRoad55Entities& got, const DrawRoad55Entities& want)
{
    bool same = got.size() == want.size();
    for (std::size_t k = 0; same && k < got.size(); ++k) {
        same =
            got[k].kind == want[k].kind && got[k].text == want[k].text && got[k].points.size() == want[k].points.size();
        for (std::size_t i = 0; same && i < got[k].points.size(); ++i)
            same = std::abs(got[k].points[i].x - want[k].points[i].x) < 1e-9 &&
                   std::abs(got[k].points[i].y - want[k].points[i].y) < 1e-9;
    }
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got\n" << drawRoad55Show(got) << "want\n" << drawRoad55Show(want);
}

// The live lines that were not there before (by their points).
DrawRoadLines drawRoad55NewLines(const DrawRoadLines& before, const DrawRoadLines& after)
{
    DrawRoadLines out;
    for (const auto& line : after)
        if (std::find(before.begin(), before.end(), line) == before.end())
            out.push_back(line);
    return out;
}

int drawRoad55Selected(const cad::CObjManage& manage)
{
    int n = 0;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s) && s.GetSnap() != 0)
            ++n;
    return n;
}

void drawRoad55ExpectAt(const cad::CDPoint& got, double x, double y, const char* what, double tolerance = 1e-9)
{
    EXPECT_NEAR(got.x, x, tolerance) << what;
    EXPECT_NEAR(got.y, y, tolerance) << what;
}

// Three lines drawn, picked by a window and copied; the originals turned by
// 90 degrees typed on the command line about a pressed centre; a copied line
// trimmed back to another; a parallel dimension, a leader with its text,
// slope hachures between two copied lines and a polyline from a CSV file;
// every step taken back until the drawing is empty, brought again, and the
// drawing saved and opened again.
TEST(DrawCommandsRoad, EditsNotesHachuresAndACsvLineAreUndoneRedoneAndKept)
{
    test_support::ScratchDir scratch;
    DrawRoadCommands commands;
    cad::ZelWinMainWindow window(commands.registry, commands.profile);
    // The commands' own windows, as the program installs them.
    commands.state->SetDialogs(
        std::make_shared<cad::draw::DrawCommandDialogWindows>(&window, QStringLiteral("ZelWin")));
    ASSERT_TRUE(showOnPaper(window));
    cad::DrawingView& view = window.DrawingWindow();
    const cad::CObjManage& manage = window.Drawing().Data().Manage();
    std::vector<DrawRoad55Entities> states{drawRoad55Entities(manage)};
    ASSERT_TRUE(states.back().empty());

    // Two horizontal lines and an upright one across both. Every press of
    // the road that is not meant to land on a line's end or middle keeps
    // well away from them: the cursor would snap there.
    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("線"), QStringLiteral("直線"));
    const cad::CDPoint a0 = road::clickPaper(view, cad::CDPoint(-200, 0));
    const cad::CDPoint a1 = road::clickPaper(view, cad::CDPoint(-100, 0));
    states.push_back(drawRoad55Entities(manage));
    const cad::CDPoint b0 = road::clickPaper(view, cad::CDPoint(-200, 40));
    const cad::CDPoint b1 = road::clickPaper(view, cad::CDPoint(-100, 40));
    states.push_back(drawRoad55Entities(manage));
    const cad::CDPoint c0 = road::clickPaper(view, cad::CDPoint(-170, -30));
    const cad::CDPoint c1 = road::clickPaper(view, cad::CDPoint(-170, 70));
    states.push_back(drawRoad55Entities(manage));
    QTest::keyClick(&view, Qt::Key_Escape);
    const DrawRoadLines originals = drawRoadLines(manage);
    ASSERT_EQ(originals.size(), 3u);
    EXPECT_EQ(originals[0], (std::vector<cad::CDPoint>{a0, a1}));
    EXPECT_EQ(originals[1], (std::vector<cad::CDPoint>{b0, b1}));
    EXPECT_EQ(originals[2], (std::vector<cad::CDPoint>{c0, c1}));

    // A window around the three on the empty paper, no command running.
    ASSERT_FALSE(window.Drawing().Driver().IsRunning());
    road::dragPaper(view, cad::CDPoint(-220, 90), cad::CDPoint(-80, -50));
    ASSERT_EQ(drawRoad55Selected(manage), 3);

    // The copy: the base point, then the destination, both on empty paper.
    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("修正"), QStringLiteral("コピー"));
    ASSERT_TRUE(window.Drawing().Driver().IsRunning());
    const cad::CDPoint base = road::clickPaper(view, cad::CDPoint(-120, 20));
    const cad::CDPoint destination = road::clickPaper(view, cad::CDPoint(80, 20));
    QTest::keyClick(&view, Qt::Key_Escape);
    states.push_back(drawRoad55Entities(manage));
    const double dx = destination.x - base.x;
    const double dy = destination.y - base.y;
    const DrawRoadLines copies = drawRoad55NewLines(originals, drawRoadLines(manage));
    ASSERT_EQ(copies.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_EQ(copies[k].size(), 2u);
        for (std::size_t i = 0; i < 2; ++i)
            drawRoad55ExpectAt(copies[k][i], originals[k][i].x + dx, originals[k][i].y + dy, "the copy's offset");
    }
    EXPECT_EQ(drawRoadLines(manage).size(), 6u) << "the originals stay";

    // The turn of the three originals (picked again by a window) about a
    // pressed centre, the reference to its right, 90 typed: (x, y) goes to
    // (cx - (y - cy), cy + (x - cx)). The typed degrees turn by the
    // program's pi of 3.141592654, some 1e-10 radians over a quarter: at
    // these reaches within 1e-7 mm.
    ASSERT_FALSE(window.Drawing().Driver().IsRunning());
    road::dragPaper(view, cad::CDPoint(-220, 90), cad::CDPoint(-80, -50));
    ASSERT_EQ(drawRoad55Selected(manage), 3);
    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("修正"), QStringLiteral("回転"));
    ASSERT_TRUE(window.Drawing().Driver().IsRunning());
    const cad::CDPoint centre = road::clickPaper(view, cad::CDPoint(-150, -60));
    const cad::CDPoint reference = road::clickPaper(view, cad::CDPoint(-100, -60));
    ASSERT_EQ(reference.y, centre.y);
    QLineEdit* commandLine = window.CommandLine().Edit();
    ASSERT_TRUE(window.CommandLine().AwaitsValue());
    QTest::keyClicks(commandLine, QStringLiteral("90"));
    QTest::keyClick(commandLine, Qt::Key_Return);
    QTest::keyClick(&view, Qt::Key_Escape);
    states.push_back(drawRoad55Entities(manage));
    const DrawRoadLines turned = drawRoad55NewLines(copies, drawRoadLines(manage));
    ASSERT_EQ(turned.size(), 3u);
    ASSERT_EQ(drawRoadLines(manage).size(), 6u) << "the originals go";
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_EQ(turned[k].size(), 2u);
        for (std::size_t i = 0; i < 2; ++i)
            drawRoad55ExpectAt(turned[k][i], centre.x - (originals[k][i].y - centre.y),
                               centre.y + (originals[k][i].x - centre.x), "the turn about the centre", 1e-7);
    }

    // The copied upright line picked above the copied upper line, then the
    // upper line: what stays runs from the crossing up.
    ASSERT_FALSE(window.Drawing().Driver().IsRunning());
    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("修正"), QStringLiteral("ﾄﾘﾐﾝｸﾞ"));
    ASSERT_TRUE(window.Drawing().Driver().IsRunning());
    road::clickPaper(view, cad::CDPoint(copies[2][0].x, 60));
    road::clickPaper(view, cad::CDPoint(70, copies[1][0].y));
    QTest::keyClick(&view, Qt::Key_Escape);
    states.push_back(drawRoad55Entities(manage));
    {
        const DrawRoadLines now = drawRoadLines(manage);
        ASSERT_EQ(now.size(), 6u);
        EXPECT_EQ(std::count(now.begin(), now.end(), copies[2]), 0) << "the upright copy is cut";
        const auto cut = std::find_if(now.begin(), now.end(), [&](const std::vector<cad::CDPoint>& line) {
            return line.size() == 2 && line[1] == copies[2][1];
        });
        ASSERT_NE(cut, now.end());
        drawRoad55ExpectAt((*cut)[0], copies[2][0].x, copies[1][0].y, "the trimmed end");
        EXPECT_EQ(std::count(now.begin(), now.end(), copies[1]), 1) << "the boundary stays";
    }

    // A parallel dimension: the measured points, then the line's place; the
    // dimension line runs through it, parallel to them.
    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("注記"), QStringLiteral("寸法線（平行）"));
    ASSERT_TRUE(window.Drawing().Driver().IsRunning());
    const cad::CDPoint measuredA = road::clickPaper(view, cad::CDPoint(150, 100));
    const cad::CDPoint measuredB = road::clickPaper(view, cad::CDPoint(250, 100));
    const cad::CDPoint place = road::clickPaper(view, cad::CDPoint(200, 130));
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClick(&view, Qt::Key_Escape);
    states.push_back(drawRoad55Entities(manage));
    {
        std::vector<const cad::CSizeLine*> sizes;
        for (const cad::CStroke& s : manage.GetStrokeList())
            if (!cad::CObjManage::IsErased(s))
                if (const auto* size = dynamic_cast<const cad::CSizeLine*>(&s))
                    sizes.push_back(size);
        ASSERT_EQ(sizes.size(), 1u);
        const std::vector<cad::CDPoint>& p = sizes[0]->GetPoints();
        ASSERT_EQ(p.size(), 4u);
        drawRoad55ExpectAt(p[0], measuredA.x, place.y, "the dimension line's start");
        drawRoad55ExpectAt(p[1], measuredB.x, place.y, "the dimension line's end");
        drawRoad55ExpectAt(p[2], measuredA.x, measuredA.y, "the first measured point");
        drawRoad55ExpectAt(p[3], measuredB.x, measuredB.y, "the second measured point");
    }

    // A leader of two points, its text typed in its window.
    {
        ModalDriver driver;
        driver.step("the leader's text", ModalDriver::object(QStringLiteral("CSetPulloutTextDlg")), [&](QWidget& dlg) {
            auto* text = road::named<QPlainTextEdit>(dlg, QStringLiteral("text"));
            ASSERT_NE(text, nullptr);
            text->setFocus(Qt::MouseFocusReason);
            text->selectAll();
            road::typeChars(text, QStringLiteral("法肩A"));
            road::click(road::named<QPushButton>(dlg, QStringLiteral("OKButton")));
        });
        road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("注記"), QStringLiteral("引出し線"));
        ASSERT_TRUE(window.Drawing().Driver().IsRunning());
        const cad::CDPoint l0 = road::clickPaper(view, cad::CDPoint(150, -100));
        const cad::CDPoint l1 = road::clickPaper(view, cad::CDPoint(200, -60));
        QTest::keyClick(&view, Qt::Key_Return);
        ASSERT_TRUE(driver.finish()) << driver.stoppedAt();
        QTest::keyClick(&view, Qt::Key_Escape);
        states.push_back(drawRoad55Entities(manage));
        std::vector<const cad::CPulloutLine*> leaders;
        for (const cad::CStroke& s : manage.GetStrokeList())
            if (!cad::CObjManage::IsErased(s))
                if (const auto* leader = dynamic_cast<const cad::CPulloutLine*>(&s))
                    leaders.push_back(leader);
        ASSERT_EQ(leaders.size(), 1u);
        EXPECT_EQ(leaders[0]->GetLeader().GetPointArray(), (std::vector<cad::CDPoint>{l0, l1}));
        EXPECT_EQ(leaders[0]->GetLineText().GetString(), "法肩A");
    }

    // Hachures from the copied upper line (the top) down to the copied lower
    // one (the foot): lines between the two, one at least reaching the foot.
    const DrawRoadLines beforeKeba = drawRoadLines(manage);
    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("地形"), QStringLiteral("ケバ記号作成"));
    ASSERT_TRUE(window.Drawing().Driver().IsRunning());
    road::clickPaper(view, cad::CDPoint(75, copies[1][0].y));
    road::clickPaper(view, cad::CDPoint(75, copies[0][0].y));
    QTest::keyClick(&view, Qt::Key_Escape);
    states.push_back(drawRoad55Entities(manage));
    {
        const DrawRoadLines hachures = drawRoad55NewLines(beforeKeba, drawRoadLines(manage));
        ASSERT_GE(hachures.size(), 2u);
        // Between two level lines 40 apart each hachure runs straight down
        // from the top, its ticks level across it (within the program's
        // pi of 3.141592654, 1e-9 here); the hachures step by three
        // quarters of their length, 30, from the top's start.
        const double top = copies[1][0].y;
        const double foot = copies[0][0].y;
        ASSERT_NEAR(top - foot, 40.0, 1e-9);
        std::vector<double> tails;
        for (const auto& h : hachures) {
            ASSERT_GE(h.size(), 2u);
            const bool upright = std::abs(h.front().x - h.back().x) < 1e-6;
            const bool level = std::abs(h.front().y - h.back().y) < 1e-6;
            EXPECT_TRUE(upright || level) << drawRoad55Show({{"line", h, ""}});
            for (const cad::CDPoint& p : h) {
                EXPECT_GE(p.y, foot - 1e-6);
                EXPECT_LE(p.y, top + 1e-6);
            }
            if (upright && std::abs(h.back().y - foot) < 1e-6)
                tails.push_back(h.back().x);
        }
        std::sort(tails.begin(), tails.end());
        ASSERT_EQ(tails.size(), 4u) << "at 0, 30, 60 and 90 along a top of 100";
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(tails[k], copies[1][0].x + 30.0 * static_cast<double>(k), 1e-6) << k;
    }

    // A polyline from a CSV file of real metres: at the drawing's scale, the
    // real (0, 0) on the paper's origin.
    const double scale = window.Drawing().GetCurrentProperty(2);
    ASSERT_GT(scale, 0.0);
    const std::vector<cad::CDPoint> csvPaper{cad::CDPoint(150, -150), cad::CDPoint(250, -200), cad::CDPoint(300, -150)};
    const fs::path csv = scratch.path() / "points.csv";
    {
        std::ofstream out(csv, std::ios::binary);
        char row[128];
        for (const cad::CDPoint& p : csvPaper) {
            std::snprintf(row, sizeof row, "%.17g,%.17g\n", p.x * scale / 1000.0, p.y * scale / 1000.0);
            out << row;
        }
    }
    const DrawRoadLines beforeCsv = drawRoadLines(manage);
    {
        ModalDriver driver;
        driver.step("the CSV file", ModalDriver::fileDialog(), [&](QWidget& fd) { nameInFileDialog(fd, csv); });
        road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("読込み"),
                          QStringLiteral("CSVから連続線追加"));
        ASSERT_TRUE(driver.finish()) << driver.stoppedAt();
    }
    EXPECT_FALSE(window.Drawing().Driver().IsRunning());
    states.push_back(drawRoad55Entities(manage));
    {
        const DrawRoadLines added = drawRoad55NewLines(beforeCsv, drawRoadLines(manage));
        ASSERT_EQ(added.size(), 1u);
        ASSERT_EQ(added[0].size(), 3u);
        for (std::size_t k = 0; k < 3; ++k)
            drawRoad55ExpectAt(added[0][k], csvPaper[k].x, csvPaper[k].y, "the CSV point");
    }

    // Each undo takes back one step, until the drawing is empty; each redo
    // brings one again.
    const std::size_t steps = states.size() - 1;
    EXPECT_EQ(steps, 10u);
    for (std::size_t k = 1; k <= steps; ++k) {
        pickMenu(window, QStringLiteral("編集"), QStringLiteral("元に戻す"));
        EXPECT_TRUE(drawRoad55Same(drawRoad55Entities(manage), states[steps - k])) << "undo " << k;
    }
    EXPECT_EQ(manage.GetLiveCount(), 0);
    for (std::size_t k = 1; k <= steps; ++k) {
        pickMenu(window, QStringLiteral("編集"), QStringLiteral("やり直し"));
        EXPECT_TRUE(drawRoad55Same(drawRoad55Entities(manage), states[k])) << "redo " << k;
    }

    const fs::path dvx = scratch.path() / "edits.dvx";
    ASSERT_TRUE(road::saveDrawing(window, dvx));
    ASSERT_TRUE(road::openDrawing(window, dvx));
    EXPECT_TRUE(drawRoad55Same(drawRoad55Entities(window.Drawing().Data().Manage()), states.back()));
}

} // namespace
} // namespace tarvek::shell
