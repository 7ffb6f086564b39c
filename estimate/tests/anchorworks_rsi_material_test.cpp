// The parts of an anchor product, the RSI work items and the material item.
// Expected values are worked by hand in the comments.

#include "estimate/engine/anchorworks/ProductParts.h"

#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/ItemsRSI.h"
#include "estimate/engine/anchorworks/MaterialCosts.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/clsAmountCol.h"

#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace rsi_material_test {

// An anchor row of the lengths the part rules read: bond length lb, free
// length lf, tendon length l, anchor length la.
PartInputs Inputs(float l, float la, float lb, float lf)
{
    PartInputs in;
    in.row.sglFixL = lb;
    in.row.sglFreeL = lf;
    in.tendonLen = l;
    in.ancLen = la;
    return in;
}

typPRICE_ANCINFO Record(std::initializer_list<std::pair<int, float>> values)
{
    typPRICE_ANCINFO r;
    for (const auto& [k, v] : values)
        r.value(k) = v;
    return r;
}

// ---- Plate weight and texts ------------------------------------------------------

TEST(PlateWeight, SteelPlateOfSideAndThickness)
{
    // 300 mm x 300 mm x 25 mm = 2 250 000 mm3 = 2.25 dm3; x 7.85 = 17.6625 kg.
    EXPECT_FLOAT_EQ(GetAncPlateWeight(0.3f, 0.025f), 17.6625f);
    // Not entered, and a plate without weight, have no value.
    EXPECT_EQ(GetAncPlateWeight(0.3f, -1.0f), kNoSingle);
    EXPECT_EQ(GetAncPlateWeight(-1.0f, 0.025f), kNoSingle);
    EXPECT_EQ(GetAncPlateWeight(0.0f, 0.025f), kNoSingle);
}

TEST(PlateSpec, SideAndThicknessInMillimetres)
{
    PartInputs in;
    in.row.sglPlateL = 0.25f;
    in.row.sglPlateThick = 0.019f;
    EXPECT_EQ(GetPlateSpec(in), "□250×19");
    in.row.sglPlateL = 0.3f;
    in.row.sglPlateThick = 0.022f;
    EXPECT_EQ(GetPlateSpec(in), "□300×22");
    in.row.sglPlateL = 0.0f;
    EXPECT_EQ(GetPlateSpec(in), "");
}

TEST(PlateSpec, PedestalHidesThePlateOnlyInTheEstimate)
{
    PartInputs in;
    in.row.sglPlateL = 0.3f;
    in.row.sglPlateThick = 0.022f;
    in.pedestal = true;
    EXPECT_EQ(GetPlateSpec(in), "");
    in.inQuantityList = true;
    EXPECT_EQ(GetPlateSpec(in), "□300×22");
}

TEST(PlateSpec, SslTextWritesTBeforeTheThickness)
{
    EXPECT_EQ(PlateSpecWithT(0.3f, 0.025f), "□300×t25");
    EXPECT_EQ(PlateSpecWithT(kNoSingle, 0.025f), "□×t25");
}

TEST(KusabiSpec, ByAnchorageMethod)
{
    EXPECT_EQ(GetKusabiSpec(0), "くさび仕様");
    EXPECT_EQ(GetKusabiSpec(1), "くさびナット仕様");
}

// ---- RSI-F-U and RSI-KS ------------------------------------------------------------

std::vector<float> Quantities(PartQuantity (*rule)(std::uint8_t, const PartInputs&), const PartInputs& in)
{
    std::vector<float> q;
    for (std::uint8_t i = 0; i < kRSIPartCount; ++i)
        q.push_back(rule(i, in).quantity);
    return q;
}

TEST(RsiFuParts, HoleTypeChoosesItsThreeParts)
{
    // Lb 5: n = trunc(5 / 2 + 0.49) = trunc(2.99) = 2; part 10 = ceil(5 - 4)
    // = 1, part 12 = n - 1 = 1, part 14 = 1. Lf 12: m = trunc(6.49) = 6,
    // part 16 = ceil(12 - 12) = 0, part 17 = 6.
    PartInputs in = Inputs(19.5f, 17.0f, 5.0f, 12.0f);
    in.row.sglRSIMansL = 500.0f;
    const typPRICE_ANCINFO standard = Record({{1, 0.8f}});
    in.standard = &standard;
    in.injectionType = 0;
    // Part 2 = 19.5 - 5 - 0.5 = 14; part 6 = ceil(5 / 1.5) = ceil(3.33) = 4.
    const std::vector<float> typeA = {19.5f, 14.0f, 1.0f,  1.0f, 1.0f,  4.0f, 1.0f, 1.0f,  0.8f, 1.0f,
                                      -1.0f, 1.0f,  -1.0f, 1.0f, -1.0f, 0.0f, 6.0f, -1.0f, -1.0f};
    EXPECT_EQ(Quantities(&GetPartSuuryouRSIFU, in), typeA);
    in.injectionType = 1;
    const std::vector<float> typeB = {19.5f, 14.0f, 1.0f, 1.0f,  1.0f, 4.0f, 1.0f, 1.0f,  0.8f, -1.0f,
                                      1.0f,  -1.0f, 1.0f, -1.0f, 1.0f, 0.0f, 6.0f, -1.0f, -1.0f};
    EXPECT_EQ(Quantities(&GetPartSuuryouRSIFU, in), typeB);
}

TEST(RsiFuParts, BondLengthSixMetresLeavesNoOddHole)
{
    // Lb 6: n = trunc(3.49) = 3; part 10 = ceil(6 - 6) = 0 (a line of 0),
    // part 12 = 2.
    PartInputs in = Inputs(20.0f, 18.0f, 6.0f, 12.0f);
    EXPECT_EQ(GetPartSuuryouRSIFU(9, in).quantity, 0.0f);
    EXPECT_EQ(GetPartSuuryouRSIFU(11, in).quantity, 2.0f);
}

TEST(RsiFuParts, PedestalReplacesThePlate)
{
    PartInputs in = Inputs(20.0f, 18.0f, 6.0f, 12.0f);
    in.row.sglPlateL = 0.25f;
    in.row.sglPlateThick = 0.019f;
    const PartQuantity plate = GetPartSuuryouRSIFU(6, in);
    EXPECT_EQ(plate.quantity, 1.0f);
    EXPECT_EQ(plate.spec, "□250×19");
    EXPECT_EQ(GetPartSuuryouRSIFU(17, in).quantity, kPartNotUsed);
    in.pedestal = true;
    EXPECT_EQ(GetPartSuuryouRSIFU(6, in).quantity, kPartNotUsed);
    EXPECT_EQ(GetPartSuuryouRSIFU(17, in).quantity, 1.0f);
    EXPECT_EQ(GetPartSuuryouRSIFU(18, in).quantity, 1.0f);
}

TEST(RsiFuParts, MissingInputsHaveNoValue)
{
    PartInputs in = Inputs(kNoSingle, 18.0f, kNoSingle, kNoSingle);
    EXPECT_EQ(GetPartSuuryouRSIFU(0, in).quantity, kNoSingle);     // L
    EXPECT_EQ(GetPartSuuryouRSIFU(1, in).quantity, kNoSingle);     // L - Lb - manchette
    EXPECT_EQ(GetPartSuuryouRSIFU(5, in).quantity, kNoSingle);     // Lb / 1.5
    EXPECT_EQ(GetPartSuuryouRSIFU(8, in).quantity, kNoSingle);     // no per-standard record
    EXPECT_EQ(GetPartSuuryouRSIFU(9, in).quantity, kNoSingle);     // type A hole part
    EXPECT_EQ(GetPartSuuryouRSIFU(10, in).quantity, kPartNotUsed); // type B part stays out
    EXPECT_EQ(GetPartSuuryouRSIFU(16, in).quantity, kNoSingle);    // m pairs of Lf
    EXPECT_EQ(GetPartSuuryouRSIFU(19, in).quantity, kNoSingle);    // beyond part 19
}

TEST(RsiKsParts, SpacersAtThePitchOfTheMaterialInformation)
{
    // Lb 5 at a pitch of 2 m: Int(2.5) = 2 spacers of part 6, 4 of part 7.
    PartInputs in = Inputs(19.5f, 17.0f, 5.0f, 12.0f);
    typPRICE_ANCINFO common = Record({{2, 2.0f}});
    in.common = &common;
    in.row.sglPlateL = 0.25f;
    in.row.sglPlateThick = 0.019f;
    const std::vector<float> expected = {19.5f, 1.0f, 1.0f,  1.0f, 1.0f,  2.0f, 4.0f, 19.5f, kNoSingle, 1.0f,
                                         -1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 0.0f, 6.0f, -1.0f, -1.0f};
    EXPECT_EQ(Quantities(&GetPartSuuryouRSIKS, in), expected);
    EXPECT_EQ(GetPartSuuryouRSIKS(2, in).spec, "□250×19");
    // With the pedestal the plate stays a part, without its text.
    in.pedestal = true;
    EXPECT_EQ(GetPartSuuryouRSIKS(2, in), (PartQuantity{1.0f, "", ""}));
}

TEST(RsiKsParts, SpacerPitchOfZeroHasNoCount)
{
    PartInputs in = Inputs(19.5f, 17.0f, 5.0f, 12.0f);
    typPRICE_ANCINFO common = Record({{2, 0.0f}});
    in.common = &common;
    EXPECT_EQ(GetPartSuuryouRSIKS(5, in).quantity, kNoSingle);
    EXPECT_EQ(GetPartSuuryouRSIKS(6, in).quantity, kNoSingle);
    in.common = nullptr;
    EXPECT_EQ(GetPartSuuryouRSIKS(5, in).quantity, kNoSingle);
}

// ---- SSL family -------------------------------------------------------------------

TEST(SslParts, TableSizesByProduct)
{
    PartInputs in = Inputs(20.0f, 18.0f, 6.0f, 12.0f);
    const std::vector<std::pair<std::int16_t, std::size_t>> sizes = {{5, 17}, {70, 16}, {71, 13}, {89, 18}};
    for (const auto& [product, size] : sizes) {
        in.row.intNo = product;
        const auto parts = SSLFamilyParts(in);
        ASSERT_TRUE(parts.has_value()) << product;
        EXPECT_EQ(parts->size(), size) << product;
    }
    in.row.intNo = 77;
    EXPECT_FALSE(SSLFamilyParts(in).has_value());
}

TEST(SslParts, PermanentAnchorWithAndWithoutItsStandardRecord)
{
    // f1 1.0, f2 2.5, two extensions: bearing body 2.5 + 1.0 + 0.5 x 2 =
    // 4.5 m; part 2 = La - (f1 + 0.5 E) - f2 = 18 - 2 - 2.5 = 13.5.
    PartInputs in = Inputs(20.0f, 18.0f, 6.0f, 12.0f);
    in.row.bytExtention = 2;
    in.row.intStdd1 = 2;
    in.row.intStrandNum = 7;
    in.row.sglPlateL = 0.3f;
    in.row.sglPlateThick = 0.025f;
    const typPRICE_ANCINFO standard = Record({{1, 1.0f}, {2, 2.5f}});
    // Packer "あり" (2), hose "使用する" (2), no "ズレ止め加工" (1).
    const typPRICE_ANCINFO common = Record({{2, 2.0f}, {4, 2.0f}, {5, 1.0f}});
    in.standard = &standard;
    in.common = &common;
    const std::vector<PartQuantity> p = SetPartsSSL(in);
    EXPECT_EQ(p[0], (PartQuantity{1.0f, "", "耐荷体=4.5m"}));
    EXPECT_EQ(p[1].quantity, 13.5f);
    EXPECT_EQ(p[2], (PartQuantity{1.0f, "", "鋼線長=1.0m"}));
    // Standard code 1 = 2: part 4 out, part 5 one, part 6 the strands.
    EXPECT_EQ(p[3].quantity, kPartNotUsed);
    EXPECT_EQ(p[4].quantity, 1.0f);
    EXPECT_EQ(p[5].quantity, 7.0f);
    EXPECT_EQ(p[9].quantity, 2.0f);
    EXPECT_FLOAT_EQ(p[10].quantity, 17.6625f);
    EXPECT_EQ(p[10].spec, "□300×t25");
    EXPECT_EQ(p[10].remarks, "比重=7.85");
    EXPECT_EQ(p[11], (PartQuantity{2.0f, "", "L=0.5m"}));
    // Packer: part 13 one, part 14 = L - La + Lf - 1 = 20 - 18 + 12 - 1 = 13;
    // the hose with the packer exactly 2 is 13 as well.
    EXPECT_EQ(p[12].quantity, 1.0f);
    EXPECT_EQ(p[13].quantity, 13.0f);
    EXPECT_EQ(p[14].quantity, kPartNotUsed);
    EXPECT_EQ(p[15].quantity, 13.0f);
    EXPECT_EQ(p[16].quantity, kPartNotUsed);

    in.standard = nullptr;
    const std::vector<PartQuantity> bare = SetPartsSSL(in);
    EXPECT_EQ(bare[0], (PartQuantity{1.0f, "", ""}));
    EXPECT_EQ(bare[1].quantity, kNoSingle);
}

struct ClosureCase {
    std::string name;
    std::int16_t product;
    float closure;
    std::vector<float> expected; // the closure parts
};

class SslClosureParts : public testing::TestWithParam<ClosureCase> {};

TEST_P(SslClosureParts, CountTheClosureOfItsLength)
{
    const ClosureCase& c = GetParam();
    PartInputs in = Inputs(20.0f, 18.0f, 6.0f, 12.0f);
    in.row.intNo = c.product;
    in.row.sglHeisoku = c.closure;
    const auto parts = SSLFamilyParts(in);
    ASSERT_TRUE(parts.has_value());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ((*parts)[i].quantity, c.expected[i]) << "part " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Closures, SslClosureParts,
                         testing::Values(ClosureCase{"M 1.5 counts part 2", 70, 1.5f, {-1.0f, 1.0f, -1.0f}},
                                         ClosureCase{"M 1.0 counts part 1", 70, 1.0f, {1.0f, -1.0f, -1.0f}},
                                         ClosureCase{"M 2.5 counts none", 70, 2.5f, {-1.0f, -1.0f, -1.0f}},
                                         ClosureCase{"M 1.2 leaves all at 0", 70, 1.2f, {0.0f, 0.0f, 0.0f}},
                                         ClosureCase{"P 2.0 counts part 2", 71, 2.0f, {-1.0f, 1.0f}},
                                         ClosureCase{"P 1.0 counts none", 71, 1.0f, {-1.0f, -1.0f}}),
                         [](const testing::TestParamInfo<ClosureCase>& info) {
                             return test_support::CaseName(info.param.name);
                         });

TEST(SslParts, ClosureRemarkAndRemainingLength)
{
    // SSL-M: part 4 = La - H - Ls = 18 - 1.5 - 3 = 13.5.
    PartInputs in = Inputs(20.0f, 18.0f, 6.0f, 12.0f);
    in.row.sglHeisoku = 1.5f;
    in.row.sglSSLShiatu = 3.0f;
    const auto p = SetPartsSSLM(in);
    EXPECT_EQ(p[0].remarks, "芯抜き閉塞長=1.5m");
    EXPECT_EQ(p[3].quantity, 13.5f);
    in.row.sglHeisoku = kNoSingle;
    EXPECT_EQ(SetPartsSSLM(in)[3].quantity, kNoSingle);
}

TEST(SslParts, QsaPackerParts)
{
    // Packer chosen: L 20, Lb 6: exhaust pipe 20 - 6 + 0.2 = 14.2, packer pipe
    // 20 - 6 - 0.3 = 13.7. Standard code 2 of 3: 1.1 kg of filler.
    PartInputs in = Inputs(20.0f, 18.0f, 6.0f, 12.0f);
    in.row.intStdd2 = 3;
    const typPRICE_ANCINFO common = Record({{2, 2.0f}, {4, 1.0f}});
    in.common = &common;
    const auto p = SetPartsQSA(in);
    EXPECT_EQ(p[0].quantity, 20.0f);
    EXPECT_EQ(p[7].quantity, 1.1f);
    EXPECT_EQ(p[9].quantity, 20.0f);
    EXPECT_EQ(p[13].quantity, 20.0f);
    EXPECT_FLOAT_EQ(p[14].quantity, 14.2f);
    EXPECT_FLOAT_EQ(p[15].quantity, 13.7f);
    EXPECT_EQ(p[16].quantity, kPartNotUsed);
    EXPECT_EQ(p[17].quantity, kPartNotUsed);
}

// ---- Routing to the class rules ------------------------------------------------------

PartQuantity FakeClassRule(std::uint8_t part, const PartInputs&)
{
    const float values[] = {2.5f, -0.5f, kPartNotUsed, kNoSingle};
    return PartQuantity{values[part], "spec", "remarks"};
}

TEST(GetPartSuuryou, RoutesTheClassesWithRulesAndClearsNegatives)
{
    PartInputs in;
    in.productClass = 11;
    EXPECT_EQ(GetPartSuuryou(&FakeClassRule, 0, in), (PartQuantity{2.5f, "spec", "remarks"}));
    EXPECT_EQ(GetPartSuuryou(&FakeClassRule, 1, in).quantity, 0.0f);
    EXPECT_EQ(GetPartSuuryou(&FakeClassRule, 2, in).quantity, kPartNotUsed);
    EXPECT_EQ(GetPartSuuryou(&FakeClassRule, 3, in).quantity, kNoSingle);
    // Classes without a rule of their own (5 SSL, 17 NM, 28 RSI, 31) and a
    // missing rule give no value.
    for (const std::uint8_t cls : {5, 17, 18, 26, 28, 31, 33}) {
        in.productClass = cls;
        EXPECT_EQ(GetPartSuuryou(&FakeClassRule, 0, in).quantity, kNoSingle) << int(cls);
    }
    in.productClass = 30;
    EXPECT_EQ(GetPartSuuryou(nullptr, 0, in).quantity, kNoSingle);
}

// ---- RSI classes, texts and quantities -------------------------------------------------

struct PipeCase {
    std::string name;
    float innerDiameter;
    std::string type;
    std::uint8_t large;
};

class RsiPipeType : public testing::TestWithParam<PipeCase> {};

TEST_P(RsiPipeType, NameAndRateByInnerDiameter)
{
    const PipeCase& c = GetParam();
    EXPECT_EQ(PipeTypeName(c.innerDiameter), c.type);
    EXPECT_EQ(IsLargePipe(c.innerDiameter), c.large);
}

INSTANTIATE_TEST_SUITE_P(Pipes, RsiPipeType,
                         testing::Values(PipeCase{"50", 50.0f, "IP40", 0}, PipeCase{"50.5", 50.5f, "IP50", 0},
                                         PipeCase{"60", 60.0f, "IP50", 0}, PipeCase{"60.5", 60.5f, "IP65", 1},
                                         PipeCase{"70", 70.0f, "IP65", 1}, PipeCase{"70.5", 70.5f, "IP75", 1}),
                         [](const testing::TestParamInfo<PipeCase>& info) {
                             return "Dt" + test_support::CaseName(info.param.name);
                         });

TEST(RsiHoleType, TypeAEveryMetreAnyOtherEveryHalfMetre)
{
    EXPECT_EQ(HoleTypeText(0), "(A)");
    EXPECT_EQ(HoleSpacing(0), 1.0f);
    for (const std::int16_t type : {1, 2}) {
        EXPECT_EQ(HoleTypeText(type), "(B)");
        EXPECT_EQ(HoleSpacing(type), 0.5f);
    }
}

TEST(RsiRepeatPour, QuantityOfHolesLitresInjectionsAndAnchors)
{
    // 6 m / 0.5 m = 12 holes x 0.001 x 20 l x 3 injections x 10 anchors = 7.2 m3;
    // every metre (type A): 6 holes, 3.6 m3.
    EXPECT_FLOAT_EQ(RepeatPourQuantity(6.0f, 1, 20.0f, 3, 10.0f), 7.2f);
    EXPECT_FLOAT_EQ(RepeatPourQuantity(6.0f, 0, 20.0f, 3, 10.0f), 3.6f);
    EXPECT_EQ(RepeatPourQuantity(6.0f, 1, 20.0f, 0, 10.0f), 0.0f);
    EXPECT_EQ(RepeatPourQuantity(6.0f, 1, kNoSingle, 3, 10.0f), kNoSingle);
    // 2.3456 m x 0.001 x 1 l x 1 x 1 = 0.0023456 m3 -> three decimals 0.002.
    EXPECT_FLOAT_EQ(RepeatPourQuantity(2.3456f, 0, 1.0f, 1, 1.0f), 0.002f);
}

TEST(RsiRepeatPour, Classes)
{
    EXPECT_EQ(GetTauRClass(1.5f), 0);
    EXPECT_EQ(GetTauRClass(1.51f), 1);
    EXPECT_EQ(BondLengthClass(5.0f), 0);
    EXPECT_EQ(BondLengthClass(6.0f), 1);
    EXPECT_EQ(BondLengthClass(10.0f), 1);
    EXPECT_EQ(BondLengthClass(10.01f), -1);
    EXPECT_EQ(BondLengthClass(kNoSingle), -1);
    const std::vector<std::pair<float, std::string>> free = {{0.0f, ""},
                                                             {10.0f, "自由長≦10m"},
                                                             {10.01f, "10m＜自由長≦20m"},
                                                             {30.0f, "20m＜自由長≦30m"},
                                                             {30.01f, "30m＜自由長"}};
    const std::uint8_t classes[] = {0, 1, 2, 3, 4};
    for (std::size_t i = 0; i < free.size(); ++i) {
        EXPECT_EQ(GetFreeLClass(free[i].first), classes[i]) << free[i].first;
        EXPECT_EQ(FreeLClassText(classes[i]), free[i].second);
    }
    EXPECT_EQ(GetFreeLClass(kNoSingle), 0);
}

TEST(RsiRepeatPour, StepVolumeByTauRAndDiameterClass)
{
    typPRICE_ANCINFO common;
    for (int k = 8; k <= 15; ++k)
        common.value(k) = static_cast<float>(k * 10); // value k holds 10k litres
    // τR class 0, diameter class 2: value 7 + 2 = 9; class 1: value 13.
    EXPECT_EQ(GetStepPourVolume(&common, 0, 2), 90.0f);
    EXPECT_EQ(GetStepPourVolume(&common, 1, 2), 130.0f);
    EXPECT_EQ(GetStepPourVolume(&common, 1, 4), 150.0f);
    EXPECT_EQ(GetStepPourVolume(&common, 0, 0), kNoSingle);
    EXPECT_EQ(GetStepPourVolume(&common, 0, 5), kNoSingle);
    EXPECT_EQ(GetStepPourVolume(nullptr, 0, 2), kNoSingle);
}

TEST(RsiRepeatPour, RateOfTheFourIndexTableTimesCorrection)
{
    typBUGA_REPEATPOUR rates;
    // Rate number ((g x 2 + b) x 4 + (f - 1)) x 4 + (d - 1) holds number / 100.
    for (int g = 0; g < 2; ++g)
        for (int b = 0; b < 2; ++b)
            for (int f = 0; f < 4; ++f)
                for (int d = 0; d < 4; ++d)
                    rates.sglBuga[g][b][f][d] = static_cast<float>(((g * 2 + b) * 4 + f) * 4 + d) / 100.0f;
    rates.sglHosei = 1.5f;
    // τR 1.6 (g 1), bond 6 m (b 1), free 15 m (f 2), class 3: number
    // ((2 + 1) x 4 + 1) x 4 + 2 = 54 -> 0.54 x 1.5 = 0.81.
    EXPECT_FLOAT_EQ(GetRepeatPourBuga(rates, 1.6f, 6.0f, 15.0f, 3), 0.81f);
    // τR 1.0, bond 5 m, free 10 m, class 1: number 0 -> 0.
    EXPECT_EQ(GetRepeatPourBuga(rates, 1.0f, 5.0f, 10.0f, 1), 0.0f);
    // Free 30.01 m (f 4), class 4, τR and bond class 0: number 3 x 4 + 3 =
    // 15 -> 0.15 x 1.5 = 0.225.
    EXPECT_FLOAT_EQ(GetRepeatPourBuga(rates, 1.0f, 5.0f, 30.01f, 4), 0.225f);
    // Outside the table: no rate.
    EXPECT_EQ(GetRepeatPourBuga(rates, 1.0f, 10.01f, 10.0f, 1), kNoSingle);
    EXPECT_EQ(GetRepeatPourBuga(rates, 1.0f, 5.0f, 0.0f, 1), kNoSingle);
    EXPECT_EQ(GetRepeatPourBuga(rates, 1.0f, 5.0f, 10.0f, 0), kNoSingle);
    EXPECT_EQ(GetRepeatPourBuga(rates, 1.0f, 5.0f, 10.0f, 5), kNoSingle);
    rates.sglHosei = kNoSingle;
    EXPECT_EQ(GetRepeatPourBuga(rates, 1.6f, 6.0f, 15.0f, 3), kNoSingle);
}

TEST(RsiRepeatPour, WearQuantitiesOfTheProduct)
{
    typPRICE_ANCINFO common;
    for (int k = 2; k <= 6; ++k)
        common.value(k) = static_cast<float>(k);
    common.value(4) = -1.0f; // a material left out
    const std::array<float, 7> fu = {2.0f, 3.0f, -1.0f, 5.0f, 1.0f, 1.0f, 1.0f};
    const std::array<float, 7> ks = {3.0f, -1.0f, 5.0f, 6.0f, 1.0f, 1.0f, 1.0f};
    EXPECT_EQ(GetRepeatPourSonmoSuryo(kClassRSIFU, &common), fu);
    EXPECT_EQ(GetRepeatPourSonmoSuryo(kClassRSIKS, &common), ks);
    EXPECT_EQ(GetRepeatPourSonmoSuryo(kClassRSIFU, nullptr)[0], kNoSingle);
}

TEST(RsiDays, PerTableUnitAndOfAnOutput)
{
    // 1.25 days per 10 anchors -> 0.125 per anchor.
    EXPECT_FLOAT_EQ(DaysPerTableUnit(1.25f, 10), 0.125f);
    // The rate is first rounded to 0.001: 0.0125 -> 0.013 / 10 = 0.0013 -> 0.001.
    EXPECT_FLOAT_EQ(DaysPerTableUnit(0.0125f, 10), 0.001f);
    EXPECT_EQ(DaysPerTableUnit(kNoSingle, 10), kNoSingle);
    EXPECT_EQ(DaysPerTableUnit(1.25f, 0), kNoSingle);
    // 8 m3 per day: 0.125 days per m3.
    EXPECT_FLOAT_EQ(DaysOfOutput(8.0f), 0.125f);
    // An output of no value would give 1 / -9.0E+10, nearly 0 days: no value.
    EXPECT_EQ(DaysOfOutput(kNoSingle), kNoSingle);
    EXPECT_EQ(DaysOfOutput(0.0f), kNoSingle);
}

TEST(RsiRelocation, CountOfTiersAndInterval)
{
    // 3 tiers over 10 m at a 10 m interval: 4/3 x 1 = 1.333; over a 2.5 m
    // spacing: 4/3 x 0.25 = 0.333.
    EXPECT_FLOAT_EQ(RelocationCount(3, 10.0, 10.0), 1.333f);
    EXPECT_FLOAT_EQ(RelocationCount(3, 2.5, 10.0), 0.333f);
    EXPECT_EQ(RelocationCount(0, 10.0, 10.0), kNoSingle);
    EXPECT_EQ(RelocationCount(3, 10.0, 0.0), kNoSingle);
    EXPECT_EQ(RelocationCount(3, kNoDouble, 10.0), kNoSingle);
}

} // namespace rsi_material_test
} // namespace tarvek::estimate
