#include "cad/slopecommands/engine/cribquantity/QuantityDialogRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvek::cad::slope {
namespace {

TEST(QuantityDialogRulesTest, FieldsFollowTheTicks)
{
    struct Case {
        const char* what;
        QuantityChecks checks;
        QuantityEnabling on;
    };
    QuantityEnabling defaults;
    defaults.verticalLength = true;
    defaults.horizontalLength = true;

    QuantityEnabling total;
    total.totalLength = true;

    QuantityEnabling shotcrete = defaults;
    shotcrete.mortarSpec = shotcrete.mainRebarDiameter = shotcrete.rebarUnitMass = shotcrete.rebarsPerSide = true;
    shotcrete.correctionCheck = true;

    QuantityEnabling corrected = shotcrete;
    corrected.mortarFactor = corrected.formworkFactor = corrected.rebarFactor = true;

    QuantityEnabling anchors = defaults;
    anchors.mainAnchorDiameter = anchors.mainAnchorLength = anchors.mainAnchors = true;
    anchors.subAnchorDiameter = anchors.subAnchorLength = anchors.subAnchors = true;

    QuantityEnabling area = defaults;
    area.slopeArea = true;

    QuantityEnabling drainTotal = total;
    drainTotal.verticalLength = true; // the drain-cut length needs La
    drainTotal.gradient = drainTotal.deductedLength = drainTotal.concreteSpec = true;

    const Case cases[] = {
        {"the defaults", QuantityChecks{}, defaults},
        {"only the total", QuantityChecks{false, false, false, false, false, false}, total},
        {"shotcrete", QuantityChecks{true, true, false, false, false, false}, shotcrete},
        {"shotcrete corrected", QuantityChecks{true, true, true, false, false, false}, corrected},
        {"correction without shotcrete", QuantityChecks{true, false, true, false, false, false}, defaults},
        {"anchors", QuantityChecks{true, false, false, true, false, false}, anchors},
        {"inner area", QuantityChecks{true, false, false, false, true, false}, area},
        {"drain-cut concrete on the total", QuantityChecks{false, false, false, false, false, true}, drainTotal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QuantityFieldEnabling(c.checks), c.on);
    }
}

TEST(QuantityDialogRulesTest, ChecksTravelThroughTheConditions)
{
    WAKU_INPUTDATA d;
    EXPECT_EQ(QuantityChecksOf(d), QuantityChecks{});
    const QuantityChecks all{false, true, true, true, true, true};
    StoreQuantityChecks(all, d);
    EXPECT_EQ(d.separateLengths, 0);
    EXPECT_EQ(d.showShotcrete + d.correctionOn + d.showAnchors + d.showInnerArea + d.showDrainCut, 5);
    EXPECT_EQ(QuantityChecksOf(d), all);
}

TEST(QuantityDialogRulesTest, TheTotalFollowsBothLengths)
{
    struct Case {
        bool separate;
        double La;
        double Lb;
        std::optional<double> Lo;
    };
    const Case cases[] = {
        {true, 120.5, 80.0, 200.5},      {true, 0.0, 0.0, 0.0},    {true, kUnsetDouble, 80.0, {}},
        {true, 120.5, kUnsetDouble, {}}, {false, 120.5, 80.0, {}}, {true, -1.0, 80.0, {}},
        {true, NAN, 80.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.La);
        EXPECT_EQ(FollowingTotalLength(c.separate, c.La, c.Lb), c.Lo);
    }
}

TEST(QuantityDialogRulesTest, SlopeAngleOfTheGradient)
{
    struct Case {
        double n;
        const char* degrees;
    };
    const Case cases[] = {{1.0, "45.00"}, {1.5, "33.69"}, {0.5, "63.43"}, {kUnsetDouble, "0.00"}, {0.0, "90.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(WakuFixed(SlopeAngleOf(c.n), 2), c.degrees);
    }
}

TEST(QuantityDialogRulesTest, ChoosingADiameterGivesItsUnitMass)
{
    EXPECT_EQ(UnitMassForChoice(1), 0.995);
    EXPECT_EQ(UnitMassForChoice(11), 15.9);
    EXPECT_EQ(UnitMassForChoice(-1), std::nullopt);
}

TEST(QuantityDialogRulesTest, OpeningWritesTheCatalogueOnCopies)
{
    CribQuantityLibrary library;
    library.m_inputData.separateLengths = 0;
    library.m_inputData.gradient = 1.0;
    const QuantityDialogWork work = OpenQuantityDialog(library);

    EXPECT_EQ(work.table.GetItemText(1, 0), "縦枠長");
    EXPECT_EQ(work.table.GetItemText(4, 3), "ヶ所");
    EXPECT_EQ(work.table.GetItemText(1, 14), "水切りコンクリート");
    EXPECT_EQ(work.table.GetItemText(4, 14), "m3");
    EXPECT_EQ(work.table.GetRowUse(0), 0);
    EXPECT_EQ(work.table.GetRowUse(1), 0);
    EXPECT_EQ(work.table.GetRowUse(2), 1);
    EXPECT_EQ(WakuFixed(work.input.slopeAngle, 2), "45.00");
    // The library's records stay as they were until OK.
    EXPECT_EQ(library.m_Suuryouhyoudata, CWakuSuuryouHyouData{});
    EXPECT_EQ(library.m_inputData.slopeAngle, kUnsetDouble);
}

TEST(QuantityDialogRulesTest, OkChecksBuildsAndWritesBack)
{
    CribQuantityLibrary library;
    QuantityDialogWork work = OpenQuantityDialog(library);
    const QuantityDialogWork opened = work;
    // Nothing entered: refused, copies unchanged.
    EXPECT_FALSE(CheckAndBuildQuantityRows(work));
    EXPECT_EQ(work.input, opened.input);
    EXPECT_EQ(work.table, opened.table);

    work.input.verticalLength = 120.5;
    work.input.horizontalLength = 80.0;
    work.input.gridPoints = 50;
    work.input.frameWidth = 200;
    work.input.frameHeight = 200;
    ASSERT_TRUE(CheckAndBuildQuantityRows(work));
    AcceptQuantityDialog(work, library);
    EXPECT_EQ(library.m_inputData.totalLength, 200.5);
    EXPECT_EQ(library.m_Suuryouhyoudata.GetUseRowCount(), 5);
    EXPECT_EQ(library.m_Suuryouhyoudata.GetItemText(5, 4), "190.50 ");
}

TEST(QuantityDialogRulesTest, FieldSettingsByInput)
{
    EXPECT_EQ(QuantityInputSettingOf(QuantityInput::TotalLength).decimals, 2);
    EXPECT_EQ(QuantityInputSettingOf(QuantityInput::TotalLength).highest, 9999.99);
    EXPECT_EQ(QuantityInputSettingOf(QuantityInput::RebarUnitMass).decimals, 3);
    EXPECT_TRUE(QuantityInputSettingOf(QuantityInput::SubAnchors).integer);
    EXPECT_EQ(QuantityInputSettingOf(QuantityInput::SubAnchors).highest, 999999999.0);
    EXPECT_EQ(QuantityInputSettingOf(QuantityInput::DeductedLength).lowest, -9999.99);
    EXPECT_EQ(QuantityInputSettingOf(QuantityInput::Gradient).symbol, "n ：");
}

} // namespace
} // namespace tarvek::cad::slope
