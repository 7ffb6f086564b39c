// The crib-frame quantity setting's road in the CAD program, offscreen, by
// clicks and keys: a 1:200 crib-frame drawing of 12 horizontal-frame
// balloons of 80.00 m (3 of them with a bracketed length), 50 grid points,
// 50 main and 100 auxiliary anchors; "のり面・のり枠" → "のり枠の数量設定",
// "図面から\n数量を取得", all of it picked by a window and confirmed,
// "横枠長の合計として登録", "CADへ\n一覧表追加" and a click that places the
// frame-length table. The totals and counts reach the quantity conditions,
// where "のり枠数量表" takes them up with the rest typed and places the
// quantity table by a click; the drawing saved and opened again holds the
// same tables and texts.

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityLibrary.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/cribquantity/CCom106_Dlg3.h"
#include "cad/slopecommands/forms/cribquantity/CribQuantityDialogWindows.h"
#include "main/tests/RoadDriver.h"
#include "main/tests/ZelWinRoad.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "testsupport/ScratchDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;
// Named one by one: a using-directive here reaches the other tests of its
// unity batch, whose own `named` it makes ambiguous.
using road::click;
using road::ModalDriver;
using road::pickMenu;

// The drawing's texts by group: the balloons' leader and circle texts, the
// texts of everything else.
std::map<int, std::vector<std::string>> cribRoadTexts(const cad::CObjManage& manage)
{
    std::map<int, std::vector<std::string>> out;
    for (const cad::CStroke& s : manage.GetStrokeList()) {
        if (cad::CObjManage::IsErased(s))
            continue;
        if (const auto* b = dynamic_cast<const cad::CPulloutBalloon*>(&s))
            out[s.GetGroupID()].push_back(b->GetBalloonText().GetString() + "|" + b->GetLineText().GetString());
        else if (const auto* t = dynamic_cast<const cad::CText*>(&s))
            out[s.GetGroupID()].push_back(t->GetString());
    }
    for (auto& [group, texts] : out)
        std::sort(texts.begin(), texts.end());
    return out;
}

TEST(CribQuantityRoad, PickedBalloonsAndCirclesBecomeATablePlacedByAClickAndKeptWithTheDrawing)
{
    ::tarvek::test_support::ScratchDir scratch;
    road::SlopeRoadCommands commands;
    cad::ZelWinMainWindow window(commands.registry, commands.profile);
    commands.state->SetCribQuantityWindows(std::make_shared<cad::slope::CribQuantityDialogWindows>(&window));
    ASSERT_TRUE(road::showOnPaper(window));
    cad::DrawingView& view = window.DrawingWindow();

    // 1:200: a main anchor of 200 mm is a circle of radius 0.5.
    window.Drawing().SetProperty(2, 200);
    for (int i = 0; i < 12; ++i) {
        auto balloon = std::make_unique<cad::CPulloutBalloon>(nullptr, 1, "", "", "");
        const double x = 10.0 * i;
        balloon->AddPt(cad::CDPoint(x, 20));
        balloon->AddPt(cad::CDPoint(x + 5, 20));
        balloon->SetPulloutStr(i < 3 ? "80.00\r\n(80.00)" : "80.00", std::to_string(i + 1), 1);
        window.Drawing().AddEntity(std::move(balloon));
    }
    const auto circles = [&](int count, double radius, double y) {
        for (int i = 0; i < count; ++i)
            window.Drawing().AddEntity(
                std::make_unique<cad::CArc>(cad::CDPoint(3.0 * (i % 25), y - 3.0 * (i / 25)), radius, 0, 0.0, 0.0));
    };
    circles(50, 2.0, 0);
    circles(50, 0.5, -10);
    circles(100, 0.25, -20);
    const cad::CObjManage& manage = window.Drawing().Data().Manage();
    ASSERT_EQ(manage.GetLiveCount(), 212);

    ModalDriver driver;
    driver.step("the quantity dialog, to pick", ModalDriver::titled(QStringLiteral("ﾌﾚｰﾑの数量集計")),
                [&](QWidget& dlg) { click(dlg, QStringLiteral("図面から\n数量を取得")); });
    pickMenu(window, QStringLiteral("のり面・のり枠"), QStringLiteral("のり枠の数量設定"));
    ASSERT_TRUE(driver.finish()) << driver.stoppedAt();

    // Everything picked by a window and confirmed: the dialog reads it.
    road::dragPaper(view, cad::CDPoint(-10, 30), cad::CDPoint(130, -35));
    ASSERT_EQ(manage.IsSnaped(), 1);
    driver.step("the quantity dialog, read", ModalDriver::titled(QStringLiteral("ﾌﾚｰﾑの数量集計")), [&](QWidget& dlg) {
        auto* horizontal = road::named<QRadioButton>(dlg, QStringLiteral("1133"));
        ASSERT_NE(horizontal, nullptr);
        click(horizontal);
        click(dlg, QStringLiteral("CADへ\n一覧表追加"));
    });
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_TRUE(driver.finish()) << driver.stoppedAt();

    // The table follows the cursor until the click.
    EXPECT_EQ(manage.GetLiveCount(), 212);
    road::clickPaper(view, cad::CDPoint(150, 20));

    // The drawing's table: the 12 frames, horizontal, with the counts.
    const cad::CCom105data& table = *window.Drawing().GetCom105Table()->GetCurDataPtr();
    ASSERT_EQ(table.lengths.size(), 12u);
    EXPECT_EQ(table.nKind, 0);
    EXPECT_EQ(table.lengths[0].strNo, "1");
    EXPECT_EQ(table.lengths[0].strKakkoLength, "(80.00)");
    EXPECT_EQ(table.lengths[11].strNo, "12");
    EXPECT_EQ(table.lengths[11].strLength, "80.00");
    EXPECT_EQ(table.nKoushiten, 50);
    EXPECT_EQ(table.nMainAnc, 50);
    EXPECT_EQ(table.nSubAnc, 100);
    // Into the quantity conditions: Lb = 12 × 80.00; the counts, each above
    // the 12 frames, marked for registering.
    const cad::slope::WAKU_INPUTDATA& input = commands.state->CribQuantity().m_inputData;
    EXPECT_DOUBLE_EQ(input.horizontalLength, 960.0);
    EXPECT_EQ(input.gridPoints, 50);
    EXPECT_EQ(input.mainAnchors, 50);
    EXPECT_EQ(input.subAnchors, 100);

    // The table is one new group; the balloons, renewed from the table, are
    // still the twelve with their texts, and nothing else went.
    std::map<int, std::vector<std::string>> texts = cribRoadTexts(manage);
    ASSERT_EQ(texts.size(), 2u) << "the ungrouped drawing and the table";
    const std::vector<std::string>& drawn = texts.rbegin()->second;
    for (const char* cell : {"横枠 No.", "横枠長 (m)", "(横枠長) (m)", "合計", "960.00", "(240.00)"})
        EXPECT_TRUE(road::holdsText(drawn, cell)) << cell;
    const std::vector<std::string>& balloons = texts.begin()->second;
    ASSERT_EQ(balloons.size(), 12u);
    EXPECT_TRUE(road::holdsText(balloons, "1|80.00\r\n(80.00)"));
    EXPECT_TRUE(road::holdsText(balloons, "12|80.00"));
    int circlesLeft = 0;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s) && s.GetStrokeType() == cad::stroke_type::kArc)
            ++circlesLeft;
    EXPECT_EQ(circlesLeft, 200);

    // "のり枠数量表" opens on what the setting registered (Lb, N, Na, Nb); the
    // rest is typed, the groups ticked, OK, a click. By hand: Lo = 120.50 +
    // 960.00 = 1080.50; L = 1080.50 - 50 x 0.200 = 1070.50; V = 0.200 x 0.200 x
    // 1070.50 = 42.820; W = 1080.50 x 2 x 2 x 0.995 = 4300.39; Lw = 1070.50 -
    // 120.50 - 12.00 = 938.00; hw = 1.50 x 0.200 = 0.300; Vw = 0.300 x 0.200 /
    // 2 x 938.00 = 28.14; A = 3500.00 - 1070.50 x 0.200 - 938.00 x 0.300 =
    // 3004.50.
    driver.step("the quantity table's conditions", ModalDriver::titled(QStringLiteral("フレームの数量表")),
                [&](QWidget& w) {
                    auto& d = dynamic_cast<cad::slope::CCom106_Dlg3&>(w);
                    using cad::slope::QuantityInput;
                    EXPECT_DOUBLE_EQ(d.Field(QuantityInput::HorizontalLength)->GetValueDouble(), 960.0);
                    EXPECT_EQ(d.Field(QuantityInput::GridPoints)->GetIntValue(), 50);
                    EXPECT_EQ(d.Field(QuantityInput::MainAnchors)->GetIntValue(), 50);
                    EXPECT_EQ(d.Field(QuantityInput::SubAnchors)->GetIntValue(), 100);
                    d.Field(QuantityInput::VerticalLength)->SetValueDouble(120.5);
                    d.Field(QuantityInput::FrameWidth)->SetIntValue(200);
                    d.Field(QuantityInput::FrameHeight)->SetIntValue(200);
                    click(d.ShotcreteBox());
                    d.RebarDiameterBox()->setCurrentIndex(1);
                    emit d.RebarDiameterBox()->activated(1);
                    d.Field(QuantityInput::RebarsPerSide)->SetIntValue(2);
                    click(d.AnchorsBox());
                    d.MainAnchorDiameterBox()->setCurrentIndex(2);
                    d.Field(QuantityInput::MainAnchorLength)->SetIntValue(500);
                    d.SubAnchorDiameterBox()->setCurrentIndex(0);
                    d.Field(QuantityInput::SubAnchorLength)->SetIntValue(300);
                    click(d.InnerAreaBox());
                    d.Field(QuantityInput::SlopeArea)->SetValueDouble(3500.0);
                    click(d.DrainCutBox());
                    d.Field(QuantityInput::Gradient)->SetValueDouble(1.5);
                    d.Field(QuantityInput::DeductedLength)->SetValueDouble(12.0);
                    click(d.OkButton());
                });
    pickMenu(window, QStringLiteral("のり面・のり枠"), QStringLiteral("のり枠数量表"));
    ASSERT_TRUE(driver.finish()) << driver.stoppedAt();
    road::clickPaper(view, cad::CDPoint(20, 150));
    const std::map<int, std::vector<std::string>> withQuantities = cribRoadTexts(manage);
    ASSERT_EQ(withQuantities.size(), 3u) << "the drawing, the frame-length table and the quantity table";
    const std::vector<std::string>& quantities = withQuantities.rbegin()->second;
    for (const char* cell : {"1080.50", "1070.50", "42.820", "4300.39", "938.00", "0.300", "28.14", "3004.50",
                             "D13-2×2段", "200×200用", "D16-500", "D10-300"}) {
        bool found = false;
        for (const std::string& t : quantities)
            found = found || t.find(cell) != std::string::npos;
        EXPECT_TRUE(found) << cell;
    }
    texts = withQuantities;

    // Saved and opened again: the same tables and texts.
    const cad::CCom105table tables = *window.Drawing().GetCom105Table();
    const fs::path dvx = scratch.path() / "crib.dvx";
    ASSERT_TRUE(road::saveDrawing(window, dvx));
    ASSERT_TRUE(road::openDrawing(window, dvx));
    cad::CCom105table reopened = *window.Drawing().GetCom105Table();
    reopened.nCurSel = tables.nCurSel; // the selection is not kept in files
    EXPECT_EQ(reopened, tables);
    EXPECT_EQ(cribRoadTexts(window.Drawing().Data().Manage()), texts);
    commands.state->SetCribQuantityWindows(nullptr);
}

} // namespace
} // namespace tarvek::shell
