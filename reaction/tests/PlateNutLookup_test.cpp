// The plate-and-nut lookup on a small catalogue: which kinds and methods are
// offered and in what order, when the tendon list fills, how plate and nut
// types are numbered (by their column, also across a gap), what the picked
// row hands back, and the way back to the selection of the calculation.

#include "reaction/engine/PlateNutLookup.h"

#include <gtest/gtest.h>

namespace tarvek::reaction::plate_nut_test {
namespace {

using Item = PlateNutLookup::Item;

PlateNutMethodRow method(std::int16_t code, std::int16_t me, const char* name, std::int16_t dispNo,
                         std::vector<std::string> standards = {}, bool deleted = false)
{
    PlateNutMethodRow r;
    r.Code = code;
    r.MeCode = me;
    r.Name = name;
    r.DispNo = dispNo;
    r.Standards = std::move(standards);
    r.Deleted = deleted;
    return r;
}

PlateNutTendonRow tendon(std::int16_t code, std::int16_t me, std::int16_t st, std::int16_t num, const char* name,
                         double base)
{
    PlateNutTendonRow r;
    r.Code = code;
    r.MeCode = me;
    r.StCode = st;
    r.Num = num;
    r.Name = name;
    // Variant p: u = base + p, t = 30 + p, c = 38.5, D2 = 60 + p.
    for (int p = 0; p < kPlateNutVariants; ++p)
        r.Variants[static_cast<std::size_t>(p)] = {base + p + 1, 30.0 + p + 1, 38.5, 60.0 + p + 1};
    return r;
}

// Kind 1 "ストランド" with method 1 "工法A" (three standards, shown second) and
// method 2 "工法B" (one standard, shown first); kind 2 "鋼棒" without
// methods; a deleted kind 3 and a deleted method 1-3.
PlateNutCatalogue catalogue()
{
    PlateNutCatalogue c;
    c.Methods = {method(1, 0, "ストランド", 0),   method(1, 1, "工法A", 2, {"A-1", "A-2", "A-3"}),
                 method(1, 2, "工法B", 1, {"B"}), method(1, 3, "廃止工法", 3, {"X"}, true),
                 method(2, 0, "鋼棒", 0),         method(3, 0, "廃止鋼材", 0, {}, true)};
    PlateNutNameRow a;
    a.Code = 1;
    a.MeCode = 1;
    a.Plates[0] = "P1";
    a.Plates[1] = "P2";
    a.Nuts[0] = "N1";
    PlateNutNameRow b;
    b.Code = 1;
    b.MeCode = 2;
    b.Plates[1] = "Q2"; // a gap before it and after it
    b.Plates[3] = "Q4";
    b.Nuts[2] = "M3";
    c.Names = {a, b};
    c.Tendons = {tendon(1, 1, 0, 1, "A1-2", 200), tendon(1, 1, 0, 0, "A1-1", 100), tendon(1, 1, 1, 0, "A2-1", 300),
                 tendon(1, 2, 0, 0, "B-1", 400), tendon(1, 2, 0, 1, "B-2", 0)};
    c.Tendons[4].Variants[3].PlateWidth = 0; // a plate without a width
    return c;
}

typSelectAncIndex none()
{
    return {-1, -1, -1, 0, -1, -1};
}

std::vector<std::string> names(const std::vector<PlateNutLookup::Row>& grid)
{
    std::vector<std::string> n;
    for (const auto& r : grid)
        n.push_back(r.Name);
    return n;
}

TEST(PlateNutLookup, OffersLiveKindsAndMethodsInTheirOrder)
{
    PlateNutLookup l(catalogue(), 2, none(), none());
    EXPECT_EQ(l.SteelKinds().Items, (std::vector<Item>{{"ストランド", 1}, {"鋼棒", 2}}));
    EXPECT_EQ(l.SteelKinds().Selected, -1);
    EXPECT_TRUE(l.Methods().Items.empty());
    l.ChooseSteelKind(0);
    EXPECT_EQ(l.Methods().Items, (std::vector<Item>{{"工法B", 2}, {"工法A", 1}}));
    EXPECT_TRUE(l.Grid().empty());
}

TEST(PlateNutLookup, SeveralStandardsWaitForAChoiceAndOneStandardListsAtOnce)
{
    PlateNutLookup l(catalogue(), 2, none(), none());
    l.ChooseSteelKind(0);
    l.ChooseMethod(1); // 工法A
    EXPECT_TRUE(l.Standards().Enabled);
    EXPECT_EQ(l.Standards().Items.size(), 3u);
    EXPECT_TRUE(l.Grid().empty());
    l.ChooseStandard(0);
    EXPECT_EQ(names(l.Grid()), (std::vector<std::string>{"A1-1", "A1-2"})); // by TD_NUM
    l.ChooseStandard(1);
    EXPECT_EQ(names(l.Grid()), (std::vector<std::string>{"A2-1"}));

    l.ChooseMethod(0); // 工法B
    EXPECT_FALSE(l.Standards().Enabled);
    EXPECT_TRUE(l.Standards().Items.empty());
    EXPECT_EQ(names(l.Grid()), (std::vector<std::string>{"B-1", "B-2"}));
}

TEST(PlateNutLookup, TypesAreNumberedByTheirColumnAcrossAGap)
{
    PlateNutLookup l(catalogue(), 2, none(), none());
    l.ChooseSteelKind(0);
    l.ChooseMethod(0); // 工法B: Q2 and Q4
    EXPECT_EQ(l.PlateTypes().Items, (std::vector<Item>{{"Q2", 2}, {"Q4", 4}}));
    EXPECT_EQ(l.NutTypes().Items, (std::vector<Item>{{"M3", 3}}));
    // No plate type chosen: the plate cells stay empty.
    ASSERT_EQ(l.Grid().size(), 2u);
    EXPECT_FALSE(l.Grid()[0].Values[0]);
    l.ChoosePlateType(1); // Q4 reads the fourth variant
    l.ChooseNutType(0);   // M3 the third
    EXPECT_EQ(l.Grid()[0].Values[0], 404.0);
    EXPECT_EQ(l.Grid()[0].Values[1], 34.0);
    EXPECT_EQ(l.Grid()[0].Values[3], 63.0);
    EXPECT_FALSE(l.Grid()[1].Values[0]); // a width of 0 is an empty cell
}

TEST(PlateNutLookup, APickedRowHandsBackItsCellsAsWholeNumbers)
{
    PlateNutLookup l(catalogue(), 2, none(), none());
    l.ChooseSteelKind(0);
    l.ChooseMethod(0);
    EXPECT_FALSE(l.Assign(0)); // no row picked
    l.ChoosePlateType(1);
    l.SetActiveRow(2);
    const auto picked = l.Assign(1);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->PlateU, 0.0);  // empty cell
    EXPECT_EQ(picked->PlateT, 34.0); // 30 + 4
    EXPECT_EQ(picked->PlateC, 38.0); // 38.5 as Long: half to even
    EXPECT_EQ(picked->NutD2, 0.0);   // no nut type chosen
    EXPECT_EQ(picked->SetType, 1);
    EXPECT_EQ(picked->Selection, (typSelectAncIndex{1, 2, -1, 2, 4, -1}));
}

TEST(PlateNutLookup, AFullSelectionOpensWithEveryListChosenAndTheCursorOnItsRow)
{
    const typSelectAncIndex sel{1, 1, 0, 2, 2, 1};
    PlateNutLookup l(catalogue(), 2, none(), sel);
    EXPECT_EQ(l.SteelKinds().Selected, 0);
    EXPECT_EQ(l.Methods().Selected, 1);
    EXPECT_EQ(l.Standards().Selected, 0);
    EXPECT_EQ(l.PlateTypes().Selected, 1);
    EXPECT_EQ(l.NutTypes().Selected, 0);
    EXPECT_EQ(names(l.Grid()), (std::vector<std::string>{"A1-1", "A1-2"}));
    EXPECT_EQ(l.ActiveRow(), 2);
    EXPECT_EQ(l.Grid()[1].Values[0], 202.0);

    // Another steel kind empties everything below it.
    l.ChooseSteelKind(1);
    EXPECT_TRUE(l.Methods().Items.empty());
    EXPECT_TRUE(l.Standards().Items.empty());
    EXPECT_TRUE(l.PlateTypes().Items.empty());
    EXPECT_TRUE(l.Grid().empty());
    EXPECT_EQ(l.Selection().IndexPlate, -1);
}

TEST(PlateNutLookup, TheWayBackNeedsAHandedOverSelection)
{
    std::string message;
    PlateNutLookup without(catalogue(), 1, none(), none());
    EXPECT_FALSE(without.BackToHandOver(message));
    EXPECT_EQ(message, "アンカーの個別計算もしくは、自動計算からの詳細計算を行うための条件が、代入されていません。");
    EXPECT_FALSE(without.NutTypes().Enabled); // the bearing-pressure page takes u only

    PlateNutLookup with(catalogue(), 2, typSelectAncIndex{1, 2, -1, 1, 2, 3}, none());
    EXPECT_TRUE(with.BackToHandOver(message));
    EXPECT_EQ(with.Methods().Selected, 0);
    EXPECT_EQ(with.ActiveRow(), 1);
    EXPECT_EQ(with.Grid()[0].Values[0], 402.0);
}

} // namespace
} // namespace tarvek::reaction::plate_nut_test
