// The reaction-body estimator's shared lines: the cost, misc and closing
// lines, product and part lines, the backfill items and the summary after the
// steps, on the small fixture of ReactionBodyFixture.h; every expected amount
// is worked out by hand in the comment beside it.

#include "estimate/tests/ReactionBodyFixture.h"

#include <gtest/gtest.h>

namespace tarvek::estimate {
namespace {

using namespace reactionbody_fixture;

// ---- cost lines --------------------------------------------------------------------

TEST_F(FrameWorks, CrewLinesPriceADayOrAUnitAndPassOverEmptyCategories)
{
    clsRodoFrame& f = InStep(PlateRow(), 12);
    typBUGA_RATE crew;
    crew.Hensei = test::Val({1.0f, 0.0f, 2.0f}); // no special worker
    // 25,000 + 36,000 = 61,000 a day; the total line of one day.
    EXPECT_EQ(f.AddRoumuAmt(crew, "", kNoSingle), 61000);
    EXPECT_EQ(Last()->strTani, "日");
    EXPECT_FLOAT_EQ(Last()->sglSuryo, 1.0f);
    EXPECT_EQ(f.LineKingaku[2], 0);
    EXPECT_EQ(Lines(1, kClassLevel).size(), 3u); // two categories and the total
    // Per 100 m3: 610 yen.
    EXPECT_EQ(f.AddRoumuAmt(crew, "m3", 100.0f), 610);
    EXPECT_FLOAT_EQ(Last()->sglSuryo, 100.0f);
    // A divisor of 0 is 1.0, in the caller's variable too (flags B: none set).
    float divisor = 0.0f;
    f.Items.RoumuFlagB = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(f.AddRoumuAmtDiv(crew, divisor, "", kNoSingle), 61000);
    EXPECT_FLOAT_EQ(divisor, 1.0f);
    // Persons without value: a line without amount, and no crew price.
    crew.Hensei = test::Val({1.0f, kNoSingle, 2.0f});
    f.Items.RoumuFlagA[1] = 1;
    EXPECT_EQ(f.AddRoumuAmt(crew, "", kNoSingle), kNoYen);
}

TEST_F(FrameWorks, MachineTimeUnitsChooseUnitTextAndPriceColumn)
{
    struct Case {
        std::int16_t code;
        const char* unit;
        int column;
    };
    for (const Case c : {Case{1, "供用日", 0}, Case{2, "日", 1}, Case{6, "h", 5}, Case{10, "日", 9}, Case{14, "h", 13},
                         Case{17, "h", 16}, Case{0, "", -1}, Case{18, "", -1}}) {
        EXPECT_EQ(clsRodoFrame::DayUnitName(c.code), c.unit) << c.code;
        EXPECT_EQ(clsRodoFrame::DayUnitColumn(c.code), c.column) << c.code;
    }
    clsRodoFrame& f = InStep(PlateRow(), 12);
    const int machines[] = {1, 7};
    const float qty[] = {2.0f, 1.0f};
    // Crane: 2 days at 60,000; machine 7 is not in the list: no price.
    EXPECT_EQ(f.AddSonmoAmt(0, machines, qty, "", kNoSingle), 120000);
    EXPECT_EQ(f.AddSonmoAmt(1, machines, qty, "", kNoSingle), kNoYen);
    // A price column outside the 50 prices is no price.
    EXPECT_EQ(f.PriceColumn(f.Base().AncPriceIndex, 50), kNoYen);
    EXPECT_EQ(f.PriceColumn(f.Base().AncPriceIndex, -1), kNoYen);
    EXPECT_EQ(f.PriceColumn(f.Base().AncPriceIndex, 0), 45000);
}

TEST_F(FrameWorks, TheMaterialLineTakesTheUnitQuantityWithoutFactor)
{
    clsRodoFrame& f = InStep(PlateRow(), 12);
    typBUGA_RATE con;
    con.TaniSuryo = 10;
    con.TaniName = "m3";
    con.Zappi = {3, 5.0f};
    f.AddZairyouAmt(con, 0.0f);
    // No material record: concrete (kind 1), 10 m3 at 15,000.
    EXPECT_EQ(f.ClassKingaku[3], 150000);
    EXPECT_EQ(Last()->strBikou, "コンクリート");
    EXPECT_EQ(Last()->bytZappi, 1);
    f.AddZairyouAmt(con, 1.05f);
    EXPECT_FLOAT_EQ(Last()->sglSuryo, 10.5f);
}

TEST_F(FrameWorks, ItemDaysAreWorkDaysThenCalendarDays)
{
    clsRodoFrame& f = InStep(PlateRow(), 12);
    // 3 x 0.25 = 0.75 -> 0.8 work days; x 1.5 = 1.2 calendar days.
    EXPECT_FLOAT_EQ(f.CalcItemDay(3.0f, 0.25f), 1.2f);
    EXPECT_FLOAT_EQ(RoundOff(3.0f * 0.25f, 0.1f), 0.8f);
    EXPECT_EQ(f.CalcItemDay(kNoSingle, 0.25f), kNoSingle);
    EXPECT_EQ(f.CalcItemDay(3.0f, kNoSingle), kNoSingle);
    EXPECT_FLOAT_EQ(clsRodoFrame::MulRound3(0.3333f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Reciprocal3(8.0f), 0.125f);
    EXPECT_EQ(Reciprocal3(0.0f), kNoSingle);
}

TEST_F(FrameWorks, AUserItemWithoutNameAddsNothing)
{
    typCOND_FRAME row = PlateRow();
    clsRodoFrame& f = InStep(row, 12);
    const int before = f.Base().GetAmtCol()->Count();
    f.AddInputItemAmt(4);
    EXPECT_EQ(f.Base().GetAmtCol()->Count(), before);
    EXPECT_EQ(f.ItemKingaku[4], 0);
    EXPECT_EQ(f.lngKingakuIn(), kNoYen);
}

// ---- misc and closing lines ------------------------------------------------------------

TEST_F(FrameWorks, TheMiscLineIsARateOfItsFlaggedLines)
{
    struct Case {
        typBUGA_ZAPPI zappi;
        Yen amount;
        const char* remark;
    };
    // Labour 12,345 (flag 1) and machine 5,000 (flag 0).
    for (const Case& c : {Case{{1, 10.0f}, 1234, "労務費の10%"}, Case{{7, 2.5f}, 309, "全体の2.5%"},
                          Case{{0, -1.0f}, kNoYen, ""}, Case{{2, -1.0f}, kNoYen, "機械運転費・損料の-1%"}}) {
        clsRodoFrame& f = InStep(PlateRow(), 12);
        clsRodoBase& base = f.Base();
        base.AddAmt(1, 1, "据付工", "", "基", 1.0f, kNoYen, 17345, "", kNoSingle, kNoSingle);
        base.AddAmt(2, 1, "労務費", "", "日", 1.0f, 12345, kNoYen, "", kNoSingle, kNoSingle);
        base.AddAmt(2, 0, "機械運転・損料", "", "日", 1.0f, 5000, kNoYen, "", kNoSingle, kNoSingle);
        f.AddZappiAmt(2, c.zappi, 0, "諸雑費");
        SCOPED_TRACE(c.remark);
        EXPECT_EQ(Last()->lngKingaku, c.amount);
        EXPECT_EQ(Last()->strBikou, c.remark);
        EXPECT_EQ(Last()->sglConstruct, kDaysNotApplicable);
    }
}

TEST_F(FrameWorks, TotalLinesShowThePricePerUnitAndTheirCodes)
{
    clsRodoFrame& f = InStep(PlateRow(), 12);
    clsRodoBase& base = f.Base();
    base.AddAmt(1, 1, "据付工", "", "基", 1.0f, kNoYen, 123450, "", kNoSingle, kNoSingle);
    base.AddAmt(2, 1, "労務費", "", "日", 1.0f, 123450, kNoYen, "", kNoSingle, kNoSingle);
    f.AddTotalAmt(2, "m", 10.0f, "", 0);
    EXPECT_EQ(Last()->lngKingaku, 123450);
    EXPECT_EQ(Last()->strBikou, "1m当り=12,345円");
    f.AddTotalAmt(2, "m", 1.0f, "", 0);
    EXPECT_EQ(Last()->strBikou, "");
    const Yen perUnit = f.AddZappiTotalAmt(2, {1, 10.0f}, "m3", 100.0f, "", 0);
    const auto lines = *base.GetAmtCol();
    const auto misc = lines.Item(lines.Count() - 1);
    EXPECT_EQ(misc->strName, "諸雑費");
    EXPECT_EQ(misc->intKouhiCode, 0);
    EXPECT_EQ(Last()->intKouhiCode, 1);
    EXPECT_TRUE(Last()->strBikou.starts_with("1m3当り="));
    EXPECT_EQ(perUnit, KoujiTanka(Last()->lngKingaku, 100.0f));
}

TEST_F(FrameWorks, MiscAmountsOfTheClassesAndOfTheItems)
{
    clsRodoFrame& f = InStep(PlateRow(), 12, 0);
    f.ClassKingaku[1] = 12345;
    f.ClassKingaku[2] = 5000;
    f.ClassKingaku[3] = 1000;
    EXPECT_EQ(f.ZappiKingaku({1, 10.0f}), 1234);
    EXPECT_EQ(f.ZappiKingaku({4, 10.0f}), 1734); // 1,734.5 to the even yen
    EXPECT_EQ(f.ZappiKingaku({6, 10.0f}), 600);
    EXPECT_EQ(f.ZappiKingaku({7, 10.0f}), 1834);
    EXPECT_EQ(f.ZappiKingaku({1, kNoSingle}), kNoYen);
    f.ClassKingaku[1] = kNoYen;
    EXPECT_EQ(f.ZappiKingaku({4, 10.0f}), kNoYen);
    f.ItemKingaku[1] = 30000001;
    EXPECT_EQ(f.ItemZappiKingaku({7, 5.0f}), 1500000); // 1,500,000.05
    // Without cost lines the closing lines add nothing and give 0.
    EXPECT_EQ(f.AddZappiTotalAmt(1, {7, 5.0f}, "", 1.0f, "", 0), 0);
    EXPECT_EQ(f.Base().GetAmtCol()->Count(), 0);
}

// ---- product and part lines ------------------------------------------------------------

TEST_F(FrameWorks, TheProductLinePricesTheStepsBodies)
{
    clsRodoFrame& f = InStep(PlateRow(), 12);
    f.AddProductAmt(1, f.StepAncNum, 2);
    EXPECT_EQ(f.ItemKingaku[2], 540000); // 12 x 45,000
    EXPECT_EQ(Last()->strName, "PCフレーム");
    EXPECT_EQ(Last()->strKikaku, "クロス C-1");
    EXPECT_EQ(Last()->strBikou, "クロス");
    EXPECT_EQ(Last()->sglConstruct, kDaysNotApplicable);

    typCOND_FRAME get = PlateRow();
    get.intNo = 16;
    get.intStdd2 = 0;
    clsRodoFrame& g = InStep(get, 22);
    g.AddProductAmt(1, g.StepAncNum, 2);
    EXPECT_EQ(Last()->strBikou, "ポリゴンタイプ   (球座ｾｯﾄ価格)");
    EXPECT_EQ(g.ItemKingaku[2], 360000);
}

TEST_F(FrameWorks, GraspPartsAndTheBasePlate)
{
    typCOND_FRAME row = PlateRow(1.0f);
    row.intNo = 12;
    row.intStdd1 = 1;
    row.intStdd2 = 0;
    row.usrMainSize.sglHorz = 0.3f;
    row.usrMainSize.sglBP_t = 0.016f;
    row.usrMainSize.intGRASPTekkin = 6;
    clsRodoFrame& f = InStep(row, 18);
    const std::uint8_t parts[] = {3, 4, 5, 6, 7, 8, 9, 10};
    f.AddPartsAmt(7, parts, "基");
    // The fixture names parts 3 and 7 only: the parts without an item row
    // have no name and so no line, but their amounts count.
    const auto detail = Lines(1, kClassLevel);
    ASSERT_EQ(detail.size(), 4u);
    EXPECT_EQ(detail[0]->strName, "鋼製支圧板");
    EXPECT_EQ(detail[0]->lngKingaku, 2000); // part 2: 1.0 at column 2
    EXPECT_EQ(detail[1]->strName, "ベースプレート");
    EXPECT_EQ(detail[1]->strKikaku, "BP3016");
    EXPECT_EQ(detail[1]->lngTanka, 7000); // column 8
    EXPECT_EQ(detail[2]->strName, "ベースプレート材");
    EXPECT_FLOAT_EQ(detail[2]->sglSuryo, 3.0f); // quantity of part 7
    EXPECT_EQ(f.LineKingaku[5], 7000);
    EXPECT_EQ(f.LineKingaku[6], 0);

    // Bar group 5: 4 bars below 6 bars, 8 for a side below 2.0 m, else 12.
    EXPECT_EQ(GraspGroup5Bars(2.0f, 6.0f), 12);
    EXPECT_EQ(GraspGroup5Bars(2.0f, 4.0f), 4);
    EXPECT_EQ(GraspGroup5Bars(1.5f, 6.0f), 8);
    // Side 2.0 m, height 0.3 m, cover 50 mm, 6 bars (mm, kg):
    //   2,100 x 0.995 x 12 = 25.074      2,242 x 1.56 x 6 = 20.98512
    //   2,300 x 1.56 x 6 = 21.528        2,016 x 0.995 x 8 = 16.04736
    //   427.5 x 0.995 x 12 = 5.10435     sum 88.73883 -> 88.739
    EXPECT_FLOAT_EQ(GraspRebarWeight(2.0f, 0.3f, 50.0, 6.0f), 88.739f);
    EXPECT_EQ(GraspRebarWeight(kNoSingle, 0.3f, 50.0, 6.0f), kNoSingle);
    EXPECT_EQ(GraspRebarWeight(2.0f, 0.3f, 50.0, -1.0f), kNoSingle);

    // A side whose column lies beyond the 50 prices has no price.
    f.CurFrame.usrMainSize.sglHorz = 5.0f;
    f.AddPartsAmt(4, parts, "基");
    EXPECT_EQ(f.LineKingaku[5], kNoYen);
}

TEST_F(FrameWorks, PartsPerUnitByKind)
{
    clsRodoFrame& f = InStep(PlateRow(), 14);
    EXPECT_FLOAT_EQ(f.PartsPerUnit(1), 1.0f);
    EXPECT_EQ(f.PartsPerUnit(2), kNoSingle);
    f.Base().RodoKind = 27;
    EXPECT_FLOAT_EQ(f.PartsPerUnit(5), 1.0f);
    f.Base().RodoKind = 12;
    EXPECT_EQ(f.PartsPerUnit(0), kNoSingle);
    f.Base().RodoKind = 18;
    EXPECT_FLOAT_EQ(f.PartsPerUnit(7), 3.0f);
    EXPECT_FLOAT_EQ(f.PartsPerUnit(1), 4.0f * 1.5f * 0.3f);
}

// ---- backfill ----------------------------------------------------------------------------

TEST_F(FrameWorks, BackfillOfHalfThePlatesByTheSizeClass)
{
    typCOND_FRAME row = PlateRow();
    row.IsUragome = -1;
    row.UragomeRitu = 50;
    row.MortarHIndex = 0;
    const clsRodoFrame& f = Run({row});
    // 12 x 50 % = 6.0 bodies; L 150 cm: class 150, 4,000 yen; 1 / 8 = 0.125
    // days a body: 0.75 -> 0.8 work days, 1.2 calendar days.
    const auto items = Lines(1, kGeneralLevel);
    std::shared_ptr<clsAmount> backfill;
    for (const auto& line : items) {
        if (line->strName == kItemNameBackfill)
            backfill = line;
    }
    ASSERT_TRUE(backfill);
    EXPECT_FLOAT_EQ(backfill->sglSuryo, 6.0f);
    EXPECT_EQ(backfill->lngTanka, 4000);
    EXPECT_EQ(backfill->lngKingaku, 24000);
    EXPECT_EQ(backfill->strKikaku, "t=5cm");
    EXPECT_EQ(backfill->strBikou, "L=150cm以下、施工率50%");
    EXPECT_EQ(f.StepKingaku(1), kPlateStep + 24000);
    EXPECT_FLOAT_EQ(f.StepDay(1), 3.6f + 1.2f);
}

TEST_F(FrameWorks, BackfillSizeClasses)
{
    struct Case {
        float side;
        std::int16_t thickness;
        Yen price;
        const char* size;
        float dayPerUnit;
    };
    // 1.0 m is exactly the first class; 1.8 m passes over the empty class to
    // 200; 2.01 m runs past the four rows of shape 1 into shape 2: no class.
    for (const Case c : {Case{1.0f, 0, 3000, "100", 0.1f}, Case{1.0f, 1, 3500, "100", 0.111f},
                         Case{1.8f, 0, 5000, "200", 0.167f}, Case{2.01f, 0, kNoYen, "", 0.2f}}) {
        typCOND_FRAME row = PlateRow();
        row.usrMainSize.sglVert = c.side;
        row.usrMainSize.sglHorz = c.side;
        row.MortarHIndex = c.thickness;
        clsRodoFrame& f = InStep(row, 12);
        std::string size;
        std::string spec;
        SCOPED_TRACE(c.side);
        EXPECT_EQ(f.UragomeTankaOf(size, spec), c.price);
        EXPECT_EQ(size, c.size);
        EXPECT_FLOAT_EQ(f.UragomeDayOf(), c.dayPerUnit);
    }
    // Shape 2 (PC frame standard 4): a size that is no number has no class.
    typCOND_FRAME row = PlateRow();
    row.intStdd1 = 4;
    clsRodoFrame& f = InStep(row, 12);
    std::string size;
    std::string spec;
    EXPECT_EQ(f.UragomeTankaOf(size, spec), kNoYen);
    EXPECT_EQ(size, "");
}

// When the size rows of the shape end the price list, a plate larger than
// every class runs past the list: no class and no value, not an error.
TEST_F(FrameWorks, BackfillRowsEndingThePriceListFindNoClassPastThem)
{
    std::vector<typPRICE_STDD> standards = state.PriceInfo.usrStdd.records();
    ASSERT_EQ(standards.back().intMtCode, 87);
    ASSERT_EQ(standards.back().intStddCode1, 2);
    standards.pop_back();
    state.PriceInfo.usrStdd.assign(std::move(standards));
    for (const float side : {2.0f, 2.01f}) {
        typCOND_FRAME row = PlateRow();
        row.usrMainSize.sglVert = side;
        row.usrMainSize.sglHorz = side;
        clsRodoFrame& f = InStep(row, 12);
        std::string size;
        std::string spec;
        SCOPED_TRACE(side);
        EXPECT_EQ(f.UragomeTankaOf(size, spec), side == 2.0f ? Yen{5000} : kNoYen);
        EXPECT_EQ(size, side == 2.0f ? "200" : "");
    }
}

TEST_F(FrameWorks, BackfillOfTheRowsOwnTable)
{
    typCOND_FRAME row = PlateRow();
    row.UragomeTankaType = 1;
    row.MortarH = 7;
    for (int k = 1; k <= 5; ++k) {
        row.UragomeSize[k] = tarvek::kNotEnteredLong;
        row.UragomeTanka[k] = tarvek::kNotEnteredLong;
        row.UragomeDayConstruct[k] = tarvek::kNotEnteredSingle;
    }
    row.UragomeSize[3] = 200;
    row.UragomeTanka[3] = 6000;
    row.UragomeDayConstruct[3] = 4.0f;
    clsRodoFrame& f = InStep(row, 12);
    std::string size;
    std::string spec;
    EXPECT_EQ(f.UragomeTankaOf(size, spec), 6000);
    EXPECT_EQ(size, "200");
    EXPECT_EQ(spec, "t=7cm");
    EXPECT_FLOAT_EQ(f.UragomeDayOf(), 0.25f);

    f.CurFrame.UragomeTanka[3] = tarvek::kNotEnteredLong;
    size.clear();
    spec.clear();
    EXPECT_EQ(f.UragomeTankaOf(size, spec), kNoYen);
    EXPECT_EQ(size, "");
    f.CurFrame.usrMainSize.sglVert = kNoSingle;
    EXPECT_EQ(f.UragomeTankaOf(size, spec), kNoYen);
    EXPECT_EQ(f.UragomeDayOf(), kNoSingle);
}

TEST_F(FrameWorks, WithoutBackfillTheStepClosesWithMiscAndTotal)
{
    Run({PlateRow()});
    const auto items = Lines(1, kGeneralLevel);
    ASSERT_GE(items.size(), 2u);
    const auto& misc = items[items.size() - 2];
    const auto& total = items.back();
    EXPECT_EQ(misc->strName, kItemNameMisc);
    EXPECT_EQ(misc->intKouhiCode, 5);
    EXPECT_EQ(misc->lngKingaku, 42252);
    EXPECT_EQ(total->strName, kItemNameTotal);
    EXPECT_EQ(total->intKouhiCode, 6);
    EXPECT_EQ(total->lngKingaku, kPlateStep);
}

// ---- summary ----------------------------------------------------------------------------

TEST_F(FrameWorks, AThreeStepSiteCastSummaryListsEveryStep)
{
    const clsRodoFrame& f = Run({SiteCastRow(), SiteCastRow(), SiteCastRow()});
    const auto summary = Lines(0);
    std::vector<std::string> names;
    std::vector<std::string> remarks;
    for (const auto& line : summary) {
        names.push_back(line->strName);
        remarks.push_back(line->strBikou);
    }
    const std::string frameItem = "現場打コンクリート枠工";
    const std::string sum = "       (計)";
    EXPECT_EQ(names, (std::vector<std::string>{frameItem, frameItem, frameItem, sum, "小梁工", "小梁工", "小梁工", sum,
                                               "追加工", "追加工", "追加工", sum, kItemNameMisc, kItemNameTotal}));
    EXPECT_EQ(remarks[0], "1段/3段");
    EXPECT_EQ(remarks[2], "3段/3段");
    EXPECT_EQ(summary[3]->lngKingaku, 30000);
    EXPECT_EQ(summary[12]->lngKingaku, 3930);  // misc 1,310 a step
    EXPECT_EQ(summary[13]->lngKingaku, 43230); // 3,930 + 3 x 13,100
    EXPECT_EQ(f.TotalKingaku(), 43230);
}

TEST_F(FrameWorks, TheStepSummaryPassesOverStepsWithoutTheItem)
{
    // Step 2 has no works, step 3 is a plate (another kind): neither repeats
    // step 1 in the summary.
    const clsRodoFrame& f = Run({SiteCastRow(), Idle(SiteCastRow()), PlateRow(), SiteCastRow()});
    const auto summary = Lines(0);
    ASSERT_FALSE(summary.empty());
    EXPECT_EQ(summary[0]->strBikou, "1段/4段");
    EXPECT_EQ(summary[1]->strBikou, "4段/4段");
    EXPECT_EQ(summary[2]->strName, "       (計)");
    EXPECT_EQ(summary[2]->lngKingaku, 20000);
    EXPECT_EQ(summary.back()->lngKingaku, 2 * 14410);
    EXPECT_EQ(f.TotalKingaku(), 2 * 14410 + kPlateStep);
}

TEST_F(FrameWorks, AnEmptyUserItemInTheLastRowLeavesItOut)
{
    typCOND_FRAME last = SiteCastRow();
    last.strNameIn.clear();
    Run({SiteCastRow(), SiteCastRow(), last});
    for (const auto& line : Lines(0))
        EXPECT_NE(line->strName, "追加工");
}

TEST_F(FrameWorks, ThePlateSummaryHasOneLinePerItem)
{
    Run({PlateRow(), PlateRow(10.0f)});
    const auto summary = Lines(0);
    // Installation, product, royalty (no lines: no value), misc, total.
    ASSERT_EQ(summary.size(), 5u);
    EXPECT_EQ(summary[0]->strName, "据付工");
    EXPECT_FLOAT_EQ(summary[0]->sglSuryo, 22.0f);
    EXPECT_EQ(summary[0]->lngKingaku, 305040 + 254200);
    EXPECT_EQ(summary[1]->lngKingaku, 540000 + 450000);
    EXPECT_EQ(summary[2]->strName, "特許権使用料");
    EXPECT_EQ(summary[2]->lngKingaku, kNoYen);
    EXPECT_EQ(summary[3]->strName, kItemNameMisc);
    EXPECT_EQ(summary[3]->sglConstruct, kDaysNotApplicable);
    // The total item shows what the subtotal item's lines (the step totals)
    // left.
    EXPECT_EQ(summary[4]->strName, kItemNameTotal);
    EXPECT_EQ(summary[4]->lngKingaku, kPlateStep + kTenPlateStep);
}

} // namespace
} // namespace tarvek::estimate
