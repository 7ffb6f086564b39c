// The slope-area drawing's road in the CAD program, offscreen, by clicks and
// keys: "のり面・のり枠" → "のり面求積図" on the factory settings, the rows
// (3, 4, 5) and (5, 6, 7) typed into the ABC grid, the table kept in a .txn,
// "図面に追加", and two clicks that place the development drawing and the
// area table. The drawing saved and opened again holds the same entities;
// the .txn reads back as the rows typed.

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/slopearea/Com100.h"
#include "cad/slopecommands/engine/slopearea/SlopeBlockFile.h"
#include "cad/slopecommands/forms/slopearea/SlopeAreaWindows.h"
#include "main/tests/RoadDriver.h"
#include "main/tests/ZelWinRoad.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;
using namespace road;

// What a group of the drawing holds: its lines, its texts, its balloons'
// texts.
struct SlopeRoadGroup {
    int lines = 0;
    std::vector<std::string> texts;
    std::vector<std::string> balloons;
};

std::map<int, SlopeRoadGroup> slopeRoadGroups(const cad::CObjManage& manage)
{
    std::map<int, SlopeRoadGroup> groups;
    for (const cad::CStroke& s : manage.GetStrokeList()) {
        if (cad::CObjManage::IsErased(s))
            continue;
        SlopeRoadGroup& g = groups[s.GetGroupID()];
        if (const auto* balloon = dynamic_cast<const cad::CPulloutBalloon*>(&s))
            g.balloons.push_back(balloon->GetBalloonText().GetString());
        else if (const auto* text = dynamic_cast<const cad::CText*>(&s))
            g.texts.push_back(text->GetString());
        else if (dynamic_cast<const cad::CLine*>(&s))
            ++g.lines;
    }
    return groups;
}

TEST(SlopeAreaRoad, TwoTypedRowsArePlacedAsTheDrawingAndTheTableAndKept)
{
    ::tarvek::test_support::ScratchDir scratch;
    road::SlopeRoadCommands commands;
    cad::ZelWinMainWindow window(commands.registry, commands.profile);
    commands.state->SetSlopeAreaWindows(std::make_shared<cad::slope::SlopeAreaDialogWindows>(&window));
    ASSERT_TRUE(road::showOnPaper(window));
    cad::DrawingView& view = window.DrawingWindow();

    const fs::path txn = scratch.path() / "slope.txn";
    ModalDriver driver;
    driver.step("the slope-area dialog", ModalDriver::titled(QStringLiteral("のり面求積表の入力")), [&](QWidget& dlg) {
        SpreadGrid* abc = named<SpreadGrid>(dlg, QStringLiteral("abcGrid"));
        ASSERT_NE(abc, nullptr);
        const char* rows[2][3] = {{"3", "4", "5"}, {"5", "6", "7"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                enterCell(abc, c + 1, r + 1, QString::fromUtf8(rows[r][c]));
        driver.step("the file's name", ModalDriver::fileDialog(), [&](QWidget& fd) { nameInFileDialog(fd, txn); });
        click(dlg, QStringLiteral("ﾌｧｲﾙに保存"));
        click(dlg, QStringLiteral("図面に追加"));
    });
    pickMenu(window, QStringLiteral("のり面・のり枠"), QStringLiteral("のり面求積図"));
    ASSERT_TRUE(driver.finish()) << driver.stoppedAt();

    // The development drawing follows the cursor: a click places it, a
    // second click the table beside it.
    const cad::CObjManage& manage = window.Drawing().Data().Manage();
    EXPECT_EQ(manage.GetLiveCount(), 0);
    road::clickPaper(view, cad::CDPoint(60, 150));
    road::clickPaper(view, cad::CDPoint(160, 150));

    const std::map<int, SlopeRoadGroup> groups = slopeRoadGroups(manage);
    ASSERT_EQ(groups.size(), 2u) << "the drawing and the table, a group each";
    const SlopeRoadGroup& drawing = groups.begin()->second;
    const SlopeRoadGroup& table = std::next(groups.begin())->second;
    // Two triangles sharing their side of 5: five lines and five lengths.
    EXPECT_EQ(drawing.lines, 5);
    EXPECT_EQ(drawing.texts.size(), 5u);
    for (const char* side : {"3.000", "4.000", "5.000", "6.000", "7.000"})
        EXPECT_TRUE(road::holdsText(drawing.texts, side)) << side;
    EXPECT_EQ(drawing.balloons, (std::vector<std::string>{"1", "2"}));
    // Half perimeters 6 and 9, Heron's areas 6 and √(9·4·3·2) = 14.70, the
    // total 20.70; the table's numbers end in a space.
    for (const char* cell : {"6.0000 ", "9.0000 ", "6.00 ", "14.70 ", "20.70 "})
        EXPECT_TRUE(road::holdsText(table.texts, cell)) << "'" << cell << "'";

    // The drawing kept and opened again holds the same.
    const fs::path dvx = scratch.path() / "slope.dvx";
    ASSERT_TRUE(road::saveDrawing(window, dvx));
    const std::map<int, SlopeRoadGroup> saved = groups;
    ASSERT_TRUE(road::openDrawing(window, dvx));
    const std::map<int, SlopeRoadGroup> reopened = slopeRoadGroups(window.Drawing().Data().Manage());
    ASSERT_EQ(reopened.size(), saved.size());
    for (auto a = saved.begin(), b = reopened.begin(); a != saved.end(); ++a, ++b) {
        EXPECT_EQ(a->second.lines, b->second.lines);
        EXPECT_EQ(a->second.texts, b->second.texts);
        EXPECT_EQ(a->second.balloons, b->second.balloons);
    }

    // The table's file reads back as the rows typed.
    cad::slope::CBlockArray back;
    const cad::slope::SlopeFileResult read = cad::slope::ReadStream(txn, back);
    ASSERT_TRUE(read.ok()) << read.message;
    ASSERT_GE(back.GetSize(), 1);
    const cad::slope::CTriangleBlock& block = *back.GetBlock(0);
    ASSERT_EQ(block.GetSize(), 2);
    EXPECT_EQ(block.GetTriangle(0)->sideA, 3.0);
    EXPECT_EQ(block.GetTriangle(1)->sideC, 7.0);
    commands.state->SetSlopeAreaWindows(nullptr);
}

} // namespace
} // namespace tarvek::shell
