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

// ---- One RSI step on in-test rate and price records ----------------------------------

namespace tarvek::estimate {
namespace rsi_step_test {

typBUGA_VAL List(std::vector<float> values)
{
    typBUGA_VAL v;
    v.intMax = static_cast<std::int16_t>(values.size() - 1);
    v.sglVal = std::move(values);
    return v;
}

typBUGA_VAL Soils(float value)
{
    return List(std::vector<float>(11, value));
}

std::vector<std::vector<float>> Table(int rows, int columns, float value)
{
    return std::vector<std::vector<float>>(static_cast<std::size_t>(rows),
                                           std::vector<float>(static_cast<std::size_t>(columns), value));
}

typPRICE_TANKA Prices(std::int16_t code, std::int16_t s1, std::int16_t s2, std::vector<std::int32_t> prices)
{
    typPRICE_TANKA t;
    t.intMtCode = code;
    t.intStddCode1 = s1;
    t.intStddCode2 = s2;
    for (std::size_t i = 0; i < prices.size(); ++i)
        t.price(static_cast<int>(i) + 1) = prices[i];
    return t;
}

typPRICE_ITEM Item(std::int16_t code, std::int16_t no, std::string name, std::string unit)
{
    return typPRICE_ITEM{code, no, name, name, std::move(unit)};
}

// The RSI section of the rates: every crew 1 + 2 + 1 persons of labour kinds
// 0, 1, 2 (87,000 yen a day at the wages below) unless stated.
typBUGA_ANC6 RsiRates()
{
    typBUGA_ANC6 r;
    const typBUGA_VAL crew = List({1.0f, 2.0f, 1.0f});
    const typBUGA_ZAPPI labourFive{1, 5.0f};

    r.Sakukou.intMax = 4;
    r.Sakukou.Hensei = std::vector<typBUGA_VAL>(5, crew);
    r.Sakukou.Buga = std::vector<std::array<typBUGA_VAL, 2>>(5, {Soils(2.0f), Soils(2.5f)});
    typBUGA_VALPAIR wear;
    wear.Val = {{Soils(0.25f), Soils(0.5f)}};
    r.Sakukou.Sonmou.Pair = {wear};
    r.Sakukou.Zappi = labourFive;
    r.Sakukou.Per = {10, "式"};

    r.Kumitate.intMax = 29;
    r.Kumitate.Hensei = std::vector<typBUGA_VAL>(30, crew);
    r.Kumitate.intRowMax = 4;
    r.Kumitate.intColMax = 29;
    r.Kumitate.Buga = Table(5, 30, 1.0f);
    r.Kumitate.intHoseiMax = 3;
    r.Kumitate.Hosei = {0.0f, 0.1f, 0.2f, 0.3f};
    r.Kumitate.Zappi = labourFive;
    r.Kumitate.Per = {10, "本"};

    r.Chunyu.Hensei = crew;
    r.Chunyu.sglNouritsu = 8.0f;
    r.Chunyu.Warimashi = Soils(1.2f);
    r.Chunyu.Zappi = labourFive;
    r.Chunyu.Per = {1, "m^3"};

    r.Kinchou.intMax = 29;
    r.Kinchou.Hensei = std::vector<typBUGA_VAL>(30, crew);
    r.Kinchou.intRowMax = 4;
    r.Kinchou.intColMax = 29;
    r.Kinchou.Buga = Table(5, 30, 0.8f);
    r.Kinchou.Zappi = labourFive;
    r.Kinchou.Per = {10, "本"};

    r.InjPipe.Hensei = crew;
    r.InjPipe.sglBuga = {0.5f, 0.6f};
    r.InjPipe.sglHosei = {0.0f, 0.05f, 0.1f, 0.15f};
    r.InjPipe.Per = {10, "本"};
    r.InjPipe.Zappi = labourFive;

    r.RepeatPour.Hensei = List({1.0f, 1.0f, 1.0f});
    for (auto& a : r.RepeatPour.sglBuga)
        for (auto& b : a)
            for (auto& c : b)
                c.fill(2.0f);
    r.RepeatPour.sglHosei = 1.0f;
    r.RepeatPour.Per = {10, "m^3"};
    r.RepeatPour.Zappi = labourFive;

    r.Isetsu.Hensei = crew;
    r.Isetsu.sglNouritsu = 2.0f;
    r.Isetsu.Zappi = labourFive;
    r.Isetsu.Per = {1, "回"};

    r.Ashiba.Hensei = List({1.0f, 0.0f, 2.0f, 0.0f, 3.0f});
    r.Ashiba.sglCrane = 0.5f;
    r.Ashiba.sglSekouryou = 100.0f;
    r.Ashiba.Zappi = labourFive;
    r.Ashiba.Per = {100, "空m^3"};

    r.Zappi = {7, 3.0f};
    return r;
}

// The machines of rate kind 6 (product / standard 1 / price kind), each at
// 1,000 yen a day.
const std::array<std::array<std::int16_t, 3>, 10> kMachines = {{{31, 1, 2},
                                                                {41, 1, 2},
                                                                {32, 1, 2},
                                                                {34, 1, 2},
                                                                {80, 1, 2},
                                                                {81, 1, 2},
                                                                {82, 1, 2},
                                                                {83, 1, 2},
                                                                {36, 1, 2},
                                                                {45, 3, 10}}};

void FillPrices(typPRICEINFO& info)
{
    std::vector<typPRICE_ANC> products = {{77, "RSI-F-U", "RSIグラウンドアンカー RSI-F-U"},
                                          {28, "労務", "労務"},
                                          {29, "損耗", "損耗"},
                                          {30, "生コン", "生コン"},
                                          {79, "繰返し損耗", "繰返し損耗"}};
    std::vector<typPRICE_STDD> standards = {{77, 1, 2, "RSI-F-U 2", "RSI-F-U 2本"}};
    std::vector<typPRICE_ITEM> items;
    std::vector<typPRICE_TANKA> prices;
    for (const auto& [code, s1, kind] : kMachines) {
        products.push_back({code, "機械" + std::to_string(code), "機械" + std::to_string(code)});
        standards.push_back({code, s1, 0, "規格", "規格" + std::to_string(code)});
        typPRICE_TANKA t = Prices(code, s1, 0, {});
        t.price(kind) = 1000;
        prices.push_back(t);
    }
    // Wages of labour kinds 0 .. 10: 25,000 22,000 18,000, とび工 (4) 24,000.
    for (std::int16_t k = 0; k <= 10; ++k)
        items.push_back(Item(28, k + 1, "労務" + std::to_string(k), "人"));
    prices.push_back(Prices(28, 0, 0, {25000, 22000, 18000, 20000, 24000, 20000, 20000, 20000, 20000, 30000, 30000}));
    for (std::int16_t i = 1; i <= 10; ++i)
        items.push_back(Item(29, i, "ビット" + std::to_string(i), "個"));
    prices.push_back(Prices(29, 2, 0, std::vector<std::int32_t>(10, 5000)));
    const char* grouts[] = {"コンクリート",       "モルタル(反力体)", "セメントペースト",
                            "モルタル(アンカー)", "セメント",         "混和剤"};
    for (std::int16_t i = 1; i <= 6; ++i)
        items.push_back(Item(30, i, grouts[i - 1], "m3"));
    prices.push_back(Prices(30, 0, 0, {15000, 16000, 17000, 18000, 12000, 300}));
    for (std::int16_t i = 1; i <= 7; ++i)
        items.push_back(Item(79, i, "繰返し損耗" + std::to_string(i), "個"));
    prices.push_back(Prices(79, 0, 0, {1000, 2000, 3000, 4000, 5000, 6000, 7000}));
    // Product 77: part p at 1,000 p yen.
    std::vector<std::int32_t> parts;
    for (std::int16_t p = 1; p <= 19; ++p) {
        items.push_back(Item(77, p, "部品" + std::to_string(p), "個"));
        parts.push_back(1000 * p);
    }
    prices.push_back(Prices(77, 1, 2, parts));

    typPRICE_ANCINFO common;
    common.intMtCode = 77;
    common.bytKind = static_cast<std::uint8_t>(AncInfoKind::Common);
    common.intStddCode1 = 0;
    common.intStddCode2 = 0;
    common.value(1) = 4.0f; // mortar for anchors
    for (int k = 2; k <= 5; ++k)
        common.value(k) = 1.0f;
    for (int k = 8; k <= 15; ++k)
        common.value(k) = 20.0f; // litres of one injection step
    typPRICE_ANCINFO standard;
    standard.intMtCode = 77;
    standard.bytKind = static_cast<std::uint8_t>(AncInfoKind::Standard);
    standard.intStddCode1 = 1;
    standard.intStddCode2 = 2;
    standard.value(1) = 0.8f; // kg of rust protection

    info.usrAnc.assign(std::move(products));
    info.usrStdd.assign(std::move(standards));
    info.usrItem.assign(std::move(items));
    info.usrTanka.assign(std::move(prices));
    info.usrAncInfo.assign({common, standard});
}

// An RSI-F-U row: 10 anchors drilled at φ115, 8 m in sand and 2 m in soft
// rock (double tube, 10 m: length class 1), bond 6 m, free 4 m, extra 1.5 m
// (tendon 11.5 m), Td 45 tf, an IP50 pipe, τR 1.6, manchette 500 mm.
typCOND_ANC RsiRow()
{
    typCOND_ANC row;
    row.intNo = 77;
    row.intStdd1 = 1;
    row.intStdd2 = 2;
    row.intStrandNum = 2;
    row.intDigFAI = 115;
    row.sglPlateL = 0.25f;
    row.sglPlateThick = 0.019f;
    row.sglRestL = 1.5f;
    row.sglFreeL = 4.0f;
    row.sglFixL = 6.0f;
    row.sglFrameThick = 0.0f;
    row.usrDigL.sglLength[3] = 8.0f;
    row.usrDigL.sglLength[8] = 2.0f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 10.0f;
    row.usrComm.sglHorzSpace = 2.5f;
    row.usrComm.intSekouDan = 3;
    row.usrComm.sglTd[0] = 45.0f;
    row.sglInjectionKei = 55.0f;
    row.sglRSITauR = 1.6f;
    row.sglRSIMansL = 500.0f;
    row.AshibaArea = 2.0;
    return row;
}

class RsiStep : public testing::Test {
protected:
    RsiStep()
    {
        FillPrices(state.PriceInfo);
        state.BugaData.AncA1.Sakukou.intMax = 1; // the rate record counts as loaded
        state.BugaData.AncRSI = RsiRates();
        choice.ExchangeRateType = 1;
        choice.ExchangeRate = 1.5f;
        rows = {RsiRow()};
    }

    // One run of the estimator on the rows; the cost lines stay readable.
    std::unique_ptr<clsRodoAnc> Run(std::uint8_t withItem = 1)
    {
        auto anc = std::make_unique<clsRodoAnc>(state, hooks);
        typCOND_COMM comm;
        comm.intStepNumAnc = static_cast<std::int16_t>(rows.size());
        std::vector<typCOND_ANC> copy = rows;
        anc->SetCond(choice, comm, copy, withItem);
        anc->InjectionType(1);
        anc->RepeatPourNum(3);
        anc->IsIsetu(isetu);
        anc->IsetuEntyou(10.0);
        anc->IsAshiba(false);
        anc->Rodo();
        return anc;
    }

    // The work-item line (level 1) of a name, none when absent.
    static std::shared_ptr<clsAmount> ItemLine(clsRodoAnc& anc, std::string_view name)
    {
        for (const auto& line : *anc.Base().GetAmtCol()) {
            if (line->strName == name && line->ItemKind() == kGeneralLevel)
                return line;
        }
        return nullptr;
    }

    RodoState state;
    typCOND_CHOICE choice;
    // The library's own hooks: rate kind 6 is priced by the RSI driver.
    AnchorWorksHooks hooks = DefaultAnchorWorksHooks();
    std::vector<typCOND_ANC> rows;
    bool isetu = false;
};

TEST_F(RsiStep, PricesEveryItemWithoutAMissingValue)
{
    const auto anc = Run();
    EXPECT_EQ(anc->Base().RodoKind, 6);
    EXPECT_NE(anc->StepKingaku(1), kNoYen);
    EXPECT_GT(anc->StepKingaku(1), 0);
    EXPECT_NE(anc->StepDay(1), kNoSingle);
    EXPECT_EQ(anc->TotalKingaku(), anc->StepKingaku(1));
    for (const auto& line : *anc->Base().GetAmtCol()) {
        if (line->ItemKind() == kGeneralLevel && line->intStepCode == 1)
            EXPECT_NE(line->lngKingaku, kNoYen) << line->strName;
    }
}

TEST_F(RsiStep, InjectionPipeLineByHand)
{
    // Rate 0.5 ("40,50タイプ", dt 55) + 0.05 (length class 1) = 0.55 days per
    // 10 pipes; crew 25,000 + 2 x 22,000 + 18,000 = 87,000 a day: labour
    // 47,850; misc 5 % of labour 2,392.5 -> 2,392 (halves to even); 50,242
    // per 10 pipes -> 5,024 a pipe; 10 pipes 50,240 yen.
    const auto anc = Run();
    const auto pipe = ItemLine(*anc, "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工");
    ASSERT_TRUE(pipe);
    EXPECT_EQ(pipe->strKikaku, "IP50(B)");
    EXPECT_EQ(pipe->strBikou, "削孔長≦10m");
    EXPECT_EQ(pipe->intGeoCode, 1);
    EXPECT_EQ(pipe->lngTanka, 5024);
    EXPECT_EQ(pipe->lngKingaku, 50240);
    EXPECT_EQ(anc->Amounts.SlotKingaku[30], 50240);
}

TEST_F(RsiStep, RepeatedInjectionLineByHand)
{
    // 6 m / 0.5 m x 0.001 x 20 l x 3 x 10 anchors = 7.2 m3. Per 10 m3: rate
    // 2.0 days; labour 2 x 65,000 = 130,000; eight machines of 1,000 a day:
    // 2 x 8,000 = 16,000; mortar for anchors 10 x 18,000 = 180,000; wear
    // 1,000 + ... + 7,000 = 28,000 per m3 x 10 = 280,000; 606,000 / 10 =
    // 60,600 per m3; 7.2 m3 = 436,320 yen. Free length 4 m: class 1.
    const auto anc = Run();
    const auto pour = ItemLine(*anc, "繰り返し注入工");
    ASSERT_TRUE(pour);
    EXPECT_FLOAT_EQ(pour->sglSuryo, 7.2f);
    EXPECT_EQ(pour->strKikaku, "注入回数：3");
    EXPECT_EQ(pour->strBikou, "自由長≦10m");
    EXPECT_EQ(pour->lngTanka, 60600);
    EXPECT_EQ(pour->lngKingaku, 436320);
    EXPECT_EQ(anc->Amounts.SlotKingaku[35], 436320);
}

TEST_F(RsiStep, MaterialOfOneAnchorByHand)
{
    // Parts of RSI-F-U (hole type B; L 11.5, Lb 6, Lf 4) at 1,000 p yen:
    // 11.5 x 1 + 5 x 2 + 3 + 4 + 5 + 4 x 6 + 7 + 8 + 0.8 x 9 + 0 x 11 + 2 x 13 +
    // 15 + 0 x 16 + 2 x 17 = 154.7 thousand yen an anchor; 10 anchors
    // 1,547,000 yen.
    const auto anc = Run();
    const auto material = ItemLine(*anc, "材料費");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->strKikaku, "RSI-F-U 2本");
    EXPECT_EQ(material->lngTanka, 154700);
    EXPECT_EQ(material->lngKingaku, 1547000);
    EXPECT_EQ(anc->Amounts.SlotKingaku[28], 1547000);
    EXPECT_EQ(state.ReportProductName, "RSIグラウンドアンカー RSI-F-U");
}

TEST_F(RsiStep, WithoutCostLinesTheAmountsAreTheSame)
{
    isetu = true;
    const auto with = Run(1);
    const auto without = Run(0);
    EXPECT_EQ(without->Base().GetAmtCol()->Count(), 0);
    EXPECT_EQ(without->StepKingaku(1), with->StepKingaku(1));
    EXPECT_EQ(without->StepDay(1), with->StepDay(1));
    EXPECT_EQ(without->TotalKingaku(), with->TotalKingaku());
}

TEST_F(RsiStep, DiameterClassZeroGivesNoValueAndTheRunGoesOn)
{
    rows[0].intDigFAI = 0;
    const auto anc = Run();
    const auto drilling = ItemLine(*anc, "削孔工(砂質土)");
    ASSERT_TRUE(drilling);
    EXPECT_FLOAT_EQ(drilling->sglSuryo, 80.0f);
    EXPECT_EQ(drilling->lngTanka, kNoYen);
    EXPECT_EQ(drilling->sglDay, kNoSingle);
    // No diameter, no hole volume: the grouting has no quantity.
    const auto grouting = ItemLine(*anc, "注入打設工(砂質土)");
    ASSERT_TRUE(grouting);
    EXPECT_EQ(grouting->sglSuryo, kNoSingle);
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
    EXPECT_TRUE(ItemLine(*anc, "材料費"));
}

TEST_F(RsiStep, GroutingOutputOfNoValueGivesNoDays)
{
    state.BugaData.AncRSI.Chunyu.sglNouritsu = kNoSingle;
    const auto anc = Run();
    const auto grouting = ItemLine(*anc, "注入打設工(砂質土)");
    ASSERT_TRUE(grouting);
    EXPECT_EQ(grouting->sglDay, kNoSingle);
    EXPECT_EQ(anc->StepDay(1), kNoSingle);
}

TEST_F(RsiStep, SoilOutsideTheSurchargesGivesNoQuantity)
{
    state.BugaData.AncRSI.Chunyu.Warimashi = List({1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f});
    const auto anc = Run();
    const auto sand = ItemLine(*anc, "注入打設工(砂質土)");
    const auto rock = ItemLine(*anc, "注入打設工(軟岩)");
    ASSERT_TRUE(sand && rock);
    EXPECT_NE(sand->sglSuryo, kNoSingle);
    EXPECT_EQ(rock->sglSuryo, kNoSingle);
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
}

TEST_F(RsiStep, ProductClassOutsideTheSteelTableGivesNoPrice)
{
    auto& steel = state.BugaData.AncRSI.Kumitate;
    steel.intMax = 20;
    steel.Hensei.resize(21);
    steel.intColMax = 20;
    steel.Buga = Table(5, 21, 1.0f);
    const auto anc = Run();
    const auto line = ItemLine(*anc, "鋼材組立加工・挿入工");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->lngTanka, kNoYen);
    EXPECT_EQ(line->sglDay, kNoSingle);
    EXPECT_NE(ItemLine(*anc, "緊張・定着・頭部処理工")->lngTanka, kNoYen);
}

TEST_F(RsiStep, RelocationWithoutTiersGivesNoQuantity)
{
    isetu = true;
    rows[0].usrComm.intSekouDan = 0;
    const auto anc = Run();
    const auto line = ItemLine(*anc, "ボーリングマシン移設");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->sglSuryo, kNoSingle);
    EXPECT_EQ(line->strBikou, "実施施工延長10.0m毎");
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
}

TEST_F(RsiStep, LoadAndLengthClassesOfTheSteelAndTensioningLines)
{
    // Td 45 tf is load class 2; the drilled length of exactly 10 m length
    // class 1 (steel slot 13, pipe slot 30).
    const auto anc = Run();
    const auto steel = ItemLine(*anc, "鋼材組立加工・挿入工");
    ASSERT_TRUE(steel);
    EXPECT_EQ(steel->strKikaku, "130tf未満");
    EXPECT_EQ(steel->strBikou, "削孔長≦10m");
    EXPECT_NE(anc->Amounts.SlotKingaku[13], 0);
    EXPECT_EQ(ItemLine(*anc, "緊張・定着・頭部処理工")->strKikaku, "130tf未満");

    // 10.01 m drilled: length class 2, slots 31 and 14.
    rows[0].usrDigL.sglLength[8] = 2.01f;
    const auto longer = Run();
    EXPECT_EQ(ItemLine(*longer, "鋼材組立加工・挿入工")->strBikou, "10m＜削孔長≦20m");
    EXPECT_EQ(longer->Amounts.SlotKingaku[13], 0);
    EXPECT_NE(longer->Amounts.SlotKingaku[14], 0);
    EXPECT_EQ(longer->Amounts.SlotKingaku[30], 0);
    EXPECT_NE(longer->Amounts.SlotKingaku[31], 0);
}

TEST_F(RsiStep, DiameterClassFiveKeepsQuantitiesWithoutTables)
{
    rows[0].intDigFAI = 165;
    const auto anc = Run();
    const auto drilling = ItemLine(*anc, "削孔工(砂質土)");
    ASSERT_TRUE(drilling);
    EXPECT_FLOAT_EQ(drilling->sglSuryo, 80.0f);
    EXPECT_EQ(drilling->lngTanka, kNoYen);
    // Neither the drilling nor the repeated injection writes its table (the
    // only wear-material sub-lines of the step).
    for (const auto& line : *anc->Base().GetAmtCol())
        EXPECT_NE(line->strName, "損耗材料費");
    EXPECT_EQ(ItemLine(*anc, "繰り返し注入工")->sglSuryo, kNoSingle);
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
}

TEST_F(RsiStep, RepeatedInjectionHasNoMiscCostAndSkipsUnusedWear)
{
    // "接続アダプタ" (common value 3) -1.0: that wear line is left out, 2,000
    // yen less per m3: (130,000 + 16,000 + 180,000 + 260,000) / 10 = 58,600.
    state.PriceInfo.usrAncInfo.update(1, [](typPRICE_ANCINFO& r) { r.value(3) = -1.0f; });
    const auto anc = Run();
    const auto& lines = *anc->Base().GetAmtCol();
    int wearLines = 0;
    bool inTable = false;
    for (const auto& line : lines) {
        // The table follows the injection-pipe item line.
        if (line->strName == "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工") {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (line->strName == "繰り返し注入工")
            break;
        EXPECT_EQ(line->bytZappi, 0) << line->strName;
        EXPECT_NE(line->strName, "諸雑費");
        if (line->strName.rfind("繰返し損耗", 0) == 0)
            ++wearLines;
    }
    EXPECT_EQ(wearLines, 6);
    EXPECT_EQ(ItemLine(*anc, "繰り返し注入工")->lngTanka, 58600);
}

TEST_F(RsiStep, RepeatedInjectionByFreeLengthClass)
{
    rows[0].sglFreeL = 30.01f;
    const auto anc = Run();
    const auto pour = ItemLine(*anc, "繰り返し注入工");
    EXPECT_EQ(pour->strBikou, "30m＜自由長");
    EXPECT_EQ(pour->intGeoCode, 4);
    EXPECT_NE(anc->Amounts.SlotKingaku[38], 0);
}

TEST_F(RsiStep, ScaffoldOfNoAreaStillGivesItsLine)
{
    rows[0].AshibaArea = 0.0;
    auto anc = std::make_unique<clsRodoAnc>(state, hooks);
    typCOND_COMM comm;
    comm.intStepNumAnc = 1;
    anc->SetCond(choice, comm, rows, 1);
    anc->IsAshiba(true);
    anc->AshibaHaba(4.5);
    anc->Rodo();
    const auto scaffold = ItemLine(*anc, "足場工");
    ASSERT_TRUE(scaffold);
    EXPECT_EQ(scaffold->sglSuryo, 0.0f);
    EXPECT_EQ(scaffold->strBikou, "足場幅4.5m");
}

TEST_F(RsiStep, ProductWithoutPartsHasNoMaterialPrice)
{
    std::vector<typPRICE_ITEM> items;
    for (const auto& item : state.PriceInfo.usrItem)
        if (item.intMtCode != 77)
            items.push_back(item);
    state.PriceInfo.usrItem.assign(items);
    const auto anc = Run();
    EXPECT_EQ(ItemLine(*anc, "材料費")->lngTanka, kNoYen);
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
}

// A class rule whose first parts test the rounding and the cleaning of
// negatives: 2.0004 -> 2.0, 2.0005 -> 2.001, -0.5 -> 0, -1.0 not written.
PartQuantity RoundingRule(std::uint8_t part, const PartInputs&)
{
    const float values[] = {2.0004f, 2.0005f, -0.5f, -1.0f};
    return PartQuantity{part < 4 ? values[part] : 0.0f, "", ""};
}

TEST_F(RsiStep, MaterialOfClassRulesRoundsToThousandths)
{
    // 2.0 x 1,000 + 2.001 x 2,000 + 0 + (part 4 out) + 0 ... = 6,002 yen.
    const auto anc = Run();
    anc->Row.ProductClass = 11;
    anc->CurItem = 9;
    const int before = anc->Base().GetAmtCol()->Count();
    EXPECT_EQ(RodoZairyou(*anc, &RoundingRule), 6002);
    // 18 part lines and the total line.
    EXPECT_EQ(anc->Base().GetAmtCol()->Count() - before, 19);
    // Without the quantity list's rules every part has no value.
    EXPECT_EQ(RodoZairyou(*anc, nullptr), kNoYen);
}

TEST_F(RsiStep, MaterialOfTheSslFamilyFromItsPartTable)
{
    // QSA parts at the prices of the fixture's record (1,000 p yen), L 11.5,
    // no packer, no pedestal, standard code 2 of 2: 11.5 x 1 + (2 + 3 + 4 + 5
    // + 6) + plate 250 x 250 x 19 mm x 7.85 = 9.321875 kg x 7 = 65.253 + 0.7 x
    // 8 + 0.2 x 9 + 11.5 x 10 thousand yen = 219,153 yen.
    const auto anc = Run();
    anc->CurAnc.intNo = kProductQSA;
    anc->CurItem = 9;
    EXPECT_EQ(RodoZairyouSSL(*anc), 219153);
    anc->CurAnc.intNo = 77;
    EXPECT_EQ(RodoZairyouSSL(*anc), kNoYen);
}

TEST_F(RsiStep, NoDrilledLengthGivesTwoEmptyLinesAndNoValue)
{
    rows[0].usrDigL.sglLength[3] = 0.0f;
    rows[0].usrDigL.sglLength[8] = 0.0f;
    const auto anc = Run();
    for (const char* name : {"削孔工", "注入打設工"}) {
        const auto line = ItemLine(*anc, name);
        ASSERT_TRUE(line) << name;
        EXPECT_EQ(line->sglSuryo, kNoSingle) << name;
        EXPECT_EQ(line->lngKingaku, kNoYen) << name;
    }
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
    EXPECT_EQ(anc->StepDay(1), kNoSingle);
}

TEST_F(RsiStep, KsAnchorPricesItsSpacers)
{
    // RSI-KS (product 78, class 29) on the same prices: spacers at a 2 m pitch
    // along the 6 m bond length, 3 and 6 of parts 6 and 7.
    FillPrices(state.PriceInfo);
    std::vector<typPRICE_ANC> products(state.PriceInfo.usrAnc.begin(), state.PriceInfo.usrAnc.end());
    products.push_back({78, "RSI-KS", "RSIグラウンドアンカー RSI-KS"});
    state.PriceInfo.usrAnc.assign(products);
    std::vector<typPRICE_ITEM> items(state.PriceInfo.usrItem.begin(), state.PriceInfo.usrItem.end());
    for (std::int16_t p = 1; p <= 19; ++p)
        items.push_back(Item(78, p, "KS部品" + std::to_string(p), "個"));
    state.PriceInfo.usrItem.assign(items);
    std::vector<typPRICE_TANKA> prices(state.PriceInfo.usrTanka.begin(), state.PriceInfo.usrTanka.end());
    prices.push_back(Prices(78, 1, 2, std::vector<std::int32_t>(19, 100)));
    state.PriceInfo.usrTanka.assign(prices);
    typPRICE_ANCINFO common = state.PriceInfo.usrAncInfo(1);
    common.intMtCode = 78;
    common.value(2) = 2.0f;
    state.PriceInfo.usrAncInfo.append(common);
    rows[0].intNo = 78;

    const auto anc = Run();
    EXPECT_EQ(anc->Row.ProductClass, kClassRSIKS);
    const auto& lines = *anc->Base().GetAmtCol();
    float spacers = 0.0f;
    for (const auto& line : lines) {
        if (line->strName == "KS部品6" || line->strName == "KS部品7")
            spacers += line->sglSuryo;
    }
    EXPECT_EQ(spacers, 9.0f);
    // No per-standard record: part 9 has no value, so neither has the anchor.
    EXPECT_EQ(ItemLine(*anc, "材料費")->lngTanka, kNoYen);
}

} // namespace rsi_step_test
} // namespace tarvek::estimate
