// The part quantities of the anchor products and the anchor material quantity
// list built from them.

#include "estimate/engine/anchorworks/PartRules.h"

#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tarvek::estimate {
namespace anchorworks_list_test {

// The inputs of one part rule with the two material-information records it
// may read; every length given, no record unless a case fills one.
struct RuleInputs {
    PartInputs in;
    typPRICE_ANCINFO common;
    typPRICE_ANCINFO standard;
    bool withCommon = false;
    bool withStandard = false;

    RuleInputs()
    {
        in.Lt = 15.0f;
        in.La = 14.0f;
        in.Lf = 8.0f;
        in.Lb = 6.0f;
        in.Le = 1.0f;
        in.plateThick = 0.025f;
        in.mansL = 0.5f;
        in.teiL = 1.0f;
        in.ringL = 0.2f;
        in.kusabiSentan = 0.3f;
        in.kusabiLa = 2.0f;
        in.strands = 4;
        in.stdd1 = 3;
        in.stdd2 = 2;
        in.plateSpec = "□300×25";
        in.wedgeSpec = "くさび仕様";
    }
    void C(int k, float v)
    {
        withCommon = true;
        common.value(k) = v;
    }
    void S(int k, float v)
    {
        withStandard = true;
        standard.value(k) = v;
    }
    const PartInputs& Get()
    {
        in.common = withCommon ? &common : nullptr;
        in.standard = withStandard ? &standard : nullptr;
        return in;
    }
};

// Which rule: a product class, or product 17 or 18 called directly.
enum class Routine { Class, Product17, Product18 };

struct RuleCase {
    const char* name;
    Routine routine;
    std::uint8_t productClass;
    int part; // part number, 1 for part 1
    std::function<void(RuleInputs&)> setup;
    float expected;
};

PartQuantity RunRule(const RuleCase& c, RuleInputs& inputs)
{
    const PartInputs& in = inputs.Get();
    switch (c.routine) {
    case Routine::Product17:
        return PartQuantityOfProduct17(c.part - 1, in);
    case Routine::Product18:
        return PartQuantityOfProduct18(c.part - 1, in);
    case Routine::Class:
        break;
    }
    return PartQuantityOfClass(c.productClass, c.part - 1, in);
}

constexpr float kNone = kNoSingle;
constexpr float kUnused = kPartNotUsed;

// The worked values and boundaries of the rules; expected values by hand.
const RuleCase kRuleCases[] = {
    {"class 1 bond spacers Lb 6 pitch 1.5", Routine::Class, 1, 6, [](RuleInputs& r) { r.C(2, 1.5f); }, 4.0f},
    {"class 1 two per spacer", Routine::Class, 1, 7, [](RuleInputs& r) { r.C(2, 1.5f); }, 8.0f},
    {"class 1 pitch 0 has no value", Routine::Class, 1, 6, [](RuleInputs& r) { r.C(2, 0.0f); }, kNone},
    {"class 1 pitch 0 no value for part 7", Routine::Class, 1, 7, [](RuleInputs& r) { r.C(2, 0.0f); }, kNone},
    {"class 2 sheath nearest half metres Lf 8.2", Routine::Class, 2, 14, [](RuleInputs& r) { r.in.Lf = 8.2f; }, 11.2f},
    {"class 2 part 25 is not in the table", Routine::Class, 2, 25, [](RuleInputs&) {}, kNone},
    // 6 x 8 + 6 x 1.5 + (3 + 1) x 6 = 48 + 9 + 24.
    {"class 4 load dispersion tendon", Routine::Class, 4, 1,
     [](RuleInputs& r) {
         r.in.strands = 6;
         r.in.Lf = 8.0f;
         r.in.Le = 1.5f;
         r.in.Lb = 6.0f;
     },
     81.0f},
    {"class 4 half the strands", Routine::Class, 4, 2, [](RuleInputs& r) { r.in.strands = 6; }, 3.0f},
    {"class 4 three strands give 1.5", Routine::Class, 4, 3, [](RuleInputs& r) { r.in.strands = 3; }, 1.5f},
    {"class 4 without strands", Routine::Class, 4, 1, [](RuleInputs& r) { r.in.strands = -1; }, kNone},
    {"class 4 band 10 to 20 at 19.999", Routine::Class, 4, 22,
     [](RuleInputs& r) {
         r.in.factoryAssembly = true;
         r.in.stdd2 = 1;
         r.in.Lt = 19.999f;
     },
     1.0f},
    {"class 4 band 0 to 10 at 19.999", Routine::Class, 4, 21,
     [](RuleInputs& r) {
         r.in.factoryAssembly = true;
         r.in.stdd2 = 1;
         r.in.Lt = 19.999f;
     },
     kUnused},
    {"class 4 band 20 to 30 at 20", Routine::Class, 4, 23,
     [](RuleInputs& r) {
         r.in.factoryAssembly = true;
         r.in.stdd2 = 1;
         r.in.Lt = 20.0f;
     },
     1.0f},
    {"class 4 per metre not with standard 2 of 1", Routine::Class, 4, 20,
     [](RuleInputs& r) {
         r.in.factoryAssembly = true;
         r.in.stdd2 = 1;
     },
     kUnused},
    {"class 4 per metre with standard 2 of 2", Routine::Class, 4, 20,
     [](RuleInputs& r) {
         r.in.factoryAssembly = true;
         r.in.stdd2 = 2;
     },
     15.0f},
    {"class 4 band 30 to 40 at 40", Routine::Class, 4, 24,
     [](RuleInputs& r) {
         r.in.factoryAssembly = true;
         r.in.stdd2 = 1;
         r.in.Lt = 40.0f;
     },
     kUnused},
    {"class 6 free spacers Int 3.95", Routine::Class, 6, 10,
     [](RuleInputs& r) {
         r.in.Lf = 7.9f;
         r.C(2, 2.0f);
     },
     3.0f},
    {"class 7 standard 2 has no part 12", Routine::Class, 7, 12,
     [](RuleInputs& r) {
         r.in.stdd1 = 2;
         r.C(2, 3.0f);
     },
     kUnused},
    {"class 7 part 18 still counts", Routine::Class, 7, 18,
     [](RuleInputs& r) {
         r.in.stdd1 = 2;
         r.C(2, 3.0f);
     },
     3.0f},
    {"class 11 standard 5", Routine::Class, 11, 11, [](RuleInputs& r) { r.in.stdd1 = 5; }, 2.0f},
    {"class 11 standard 6", Routine::Class, 11, 11, [](RuleInputs& r) { r.in.stdd1 = 6; }, 3.0f},
    {"class 11 standard 9", Routine::Class, 11, 11, [](RuleInputs& r) { r.in.stdd1 = 9; }, 3.0f},
    {"class 11 standard 10", Routine::Class, 11, 11, [](RuleInputs& r) { r.in.stdd1 = 10; }, 4.0f},
    // 10 - (2 x 0.5 + 1.0 + 0.2).
    {"class 11 inner sheath", Routine::Class, 11, 3, [](RuleInputs& r) { r.in.Lt = 10.0f; }, 7.8f},
    {"class 11 inner sheath without ring length", Routine::Class, 11, 3, [](RuleInputs& r) { r.in.ringL = kNone; },
     kNone},
    {"class 11 a negative length counts 0", Routine::Class, 11, 3, [](RuleInputs& r) { r.in.Lt = 1.0f; }, 0.0f},
    {"class 13 joints Lt 12", Routine::Class, 13, 2,
     [](RuleInputs& r) {
         r.in.Lt = 12.0f;
         r.C(2, 1.5f);
     },
     7.0f},
    {"class 13 joints Lt 12.1", Routine::Class, 13, 2,
     [](RuleInputs& r) {
         r.in.Lt = 12.1f;
         r.C(2, 1.5f);
     },
     8.0f},
    {"class 8 plate without pedestal", Routine::Class, 8, 4, [](RuleInputs&) {}, 1.0f},
    {"class 8 pedestal parts without pedestal", Routine::Class, 8, 7, [](RuleInputs&) {}, kUnused},
    {"class 8 plate with pedestal", Routine::Class, 8, 4, [](RuleInputs& r) { r.in.pedestal = true; }, kUnused},
    {"class 8 pedestal parts with pedestal", Routine::Class, 8, 8, [](RuleInputs& r) { r.in.pedestal = true; }, 1.0f},
    {"product 17 strands times tendon", Routine::Product17, 17, 1,
     [](RuleInputs& r) {
         r.in.strands = 7;
         r.in.Lt = 15.2f;
     },
     106.4f},
    {"product 17 bond spacers Lb 6.3", Routine::Product17, 17, 11,
     [](RuleInputs& r) {
         r.in.Lb = 6.3f;
         r.C(6, 1.5f);
     },
     5.0f},
    {"product 17 bond spacers part 13", Routine::Product17, 17, 13,
     [](RuleInputs& r) {
         r.in.Lb = 6.3f;
         r.C(6, 1.5f);
     },
     5.0f},
    {"product 17 spacer pitch 0", Routine::Product17, 17, 11, [](RuleInputs& r) { r.C(6, 0.0f); }, kNone},
    {"product 18 free spacers", Routine::Product18, 18, 9,
     [](RuleInputs& r) {
         r.in.Lf = 7.0f;
         r.C(2, 2.0f);
     },
     4.0f},
    {"product 18 without the common record", Routine::Product18, 18, 9, [](RuleInputs&) {}, kNone},
    {"class 19 bond 3.5", Routine::Class, 19, 3, [](RuleInputs& r) { r.in.Lb = 3.5f; }, 2.0f},
    {"class 19 bond 3.5 pairs", Routine::Class, 19, 4, [](RuleInputs& r) { r.in.Lb = 3.5f; }, 4.0f},
    {"class 19 bond 3.51", Routine::Class, 19, 3, [](RuleInputs& r) { r.in.Lb = 3.51f; }, 3.0f},
    {"class 19 bond 3.51 pairs", Routine::Class, 19, 4, [](RuleInputs& r) { r.in.Lb = 3.51f; }, 6.0f},
    {"class 19 bond missing", Routine::Class, 19, 4, [](RuleInputs& r) { r.in.Lb = kNone; }, kNone},
    // 2 x 20 + 2 x (20 - 9 / 3) + 2 x (20 - 2 x 9 / 3).
    {"class 20 three tendon units", Routine::Class, 20, 1,
     [](RuleInputs& r) {
         r.in.Lt = 20.0f;
         r.in.Lb = 9.0f;
         r.S(3, 2.0f);
         r.S(4, 2.0f);
         r.S(5, 2.0f);
         r.S(6, 0.0f);
     },
     102.0f},
    {"class 20 no tendon unit", Routine::Class, 20, 1,
     [](RuleInputs& r) {
         for (int k = 3; k <= 6; ++k)
             r.S(k, 0.0f);
     },
     kNone},
    {"class 21 no value when S3 is 0", Routine::Class, 21, 15,
     [](RuleInputs& r) {
         r.S(3, 0.0f);
         r.C(3, 2.0f);
     },
     kNone},
    {"class 22 standard 1 sheath 1", Routine::Class, 22, 7,
     [](RuleInputs& r) {
         r.in.stdd1 = 1;
         r.in.ntype = 1;
         r.in.La = 11.5f;
         r.C(2, 2.0f);
     },
     5.0f},
    {"class 22 standard 1 part 24", Routine::Class, 22, 24,
     [](RuleInputs& r) {
         r.in.stdd1 = 1;
         r.in.ntype = 1;
         r.in.La = 11.5f;
         r.C(2, 2.0f);
     },
     7.0f},
    {"class 22 unknown sheath counts 0", Routine::Class, 22, 7,
     [](RuleInputs& r) {
         r.in.stdd1 = 1;
         r.in.ntype = 2;
         r.in.La = 11.5f;
         r.C(2, 2.0f);
     },
     0.0f},
    {"class 22 unknown sheath part 24", Routine::Class, 22, 24,
     [](RuleInputs& r) {
         r.in.stdd1 = 1;
         r.in.ntype = 2;
         r.in.La = 11.5f;
         r.C(2, 2.0f);
     },
     2.0f},
    {"class 22 standard 9 strands", Routine::Class, 22, 3,
     [](RuleInputs& r) {
         r.in.stdd1 = 9;
         r.C(3, 2.0f);
     },
     kNone},
    {"class 22 standard 9 spacers", Routine::Class, 22, 9,
     [](RuleInputs& r) {
         r.in.stdd1 = 9;
         r.C(3, 2.0f);
     },
     0.0f},
    {"class 22 standard 9 part 22", Routine::Class, 22, 22,
     [](RuleInputs& r) {
         r.in.stdd1 = 9;
         r.C(3, 2.0f);
     },
     1.0f},
    {"class 22 standard 9 part 24", Routine::Class, 22, 24,
     [](RuleInputs& r) {
         r.in.stdd1 = 9;
         r.C(3, 2.0f);
     },
     4.0f},
    // 2 x nearest(6 / 1.5) + 2 x nearest(9 / 3).
    {"class 23 spacer pairs", Routine::Class, 23, 18,
     [](RuleInputs& r) {
         r.in.Lb = 6.0f;
         r.in.Lf = 9.0f;
         r.C(2, 1.5f);
         r.C(3, 3.0f);
     },
     14.0f},
    {"class 25 factory band to 15 m", Routine::Class, 25, 24,
     [](RuleInputs& r) {
         r.in.factoryAssembly = true;
         r.in.La = 15.0f;
     },
     15.0f},
    {"class 25 factory band 15 to 25 at 15", Routine::Class, 25, 25,
     [](RuleInputs& r) {
         r.in.factoryAssembly = true;
         r.in.La = 15.0f;
     },
     kUnused},
    {"class 25 factory band 15 to 25 at 15.01", Routine::Class, 25, 25,
     [](RuleInputs& r) {
         r.in.factoryAssembly = true;
         r.in.La = 15.01f;
     },
     15.0f},
    {"class 25 sheath standard 8", Routine::Class, 25, 12, [](RuleInputs& r) { r.in.stdd2 = 8; }, 31.5f},
    {"class 25 part 13 standard 8", Routine::Class, 25, 13, [](RuleInputs& r) { r.in.stdd2 = 8; }, kUnused},
    {"class 25 bond missing part 14", Routine::Class, 25, 14,
     [](RuleInputs& r) {
         r.in.Lb = kNone;
         r.C(2, 1.5f);
     },
     kNone},
    {"class 25 bond missing part 15", Routine::Class, 25, 15,
     [](RuleInputs& r) {
         r.in.Lb = kNone;
         r.C(2, 1.5f);
     },
     kNone},
    {"class 32 kind 2.0001 part 12", Routine::Class, 32, 12, [](RuleInputs& r) { r.C(2, 2.0001f); }, kUnused},
    {"class 32 kind 2.0001 part 14", Routine::Class, 32, 14, [](RuleInputs& r) { r.C(2, 2.0001f); }, kUnused},
    {"class 32 kind 2 part 12", Routine::Class, 32, 12, [](RuleInputs& r) { r.C(2, 2.0f); }, 1.3f},
    {"class 31 has no rules", Routine::Class, 31, 1, [](RuleInputs&) {}, kNone},
};

class PartRuleCases : public testing::TestWithParam<RuleCase> {};

TEST_P(PartRuleCases, GiveTheQuantityForOneAnchor)
{
    const RuleCase& c = GetParam();
    RuleInputs inputs;
    c.setup(inputs);
    EXPECT_FLOAT_EQ(RunRule(c, inputs).quantity, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PartRuleCases, testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(PartRules, TextsFollowTheirRowsWhenUsedWhenAValueOrWhenTheRecordExists)
{
    RuleInputs r;
    r.in.wedgeSpec = "くさびナット仕様";
    r.in.teityakuMethod = 1;
    // Class 20 part 8 is the wedge-nut plate: used, so both texts.
    PartQuantity q = PartQuantityOfClass(20, 7, r.Get());
    EXPECT_EQ(q.quantity, 1.0f);
    EXPECT_EQ(q.spec, "□300×25");
    EXPECT_EQ(q.remarks, "くさびナット仕様");
    // Part 7 is the wedge plate, not used: no text.
    q = PartQuantityOfClass(20, 6, r.Get());
    EXPECT_EQ(q.quantity, kPartNotUsed);
    EXPECT_EQ(q.spec, "");
    EXPECT_EQ(q.remarks, "");
    // Class 4 part 9 gives the wedge text only with the per-standard record.
    q = PartQuantityOfClass(4, 8, r.Get());
    EXPECT_EQ(q.quantity, kNoSingle);
    EXPECT_EQ(q.remarks, "");
    r.S(2, 3.0f);
    q = PartQuantityOfClass(4, 8, r.Get());
    EXPECT_EQ(q.quantity, 3.0f);
    EXPECT_EQ(q.remarks, "くさびナット仕様");
    // Class 2 part 3 (wedge anchorage only) keeps its remarks when not used.
    q = PartQuantityOfClass(2, 2, r.Get());
    EXPECT_EQ(q.quantity, kPartNotUsed);
    EXPECT_EQ(q.remarks, "くさびナット仕様");
    // Product 18's spacer remarks stand also without a value.
    q = PartQuantityOfProduct18(8, r.Get());
    EXPECT_EQ(q.quantity, kNoSingle);
    EXPECT_EQ(q.remarks, "自由長部");
    EXPECT_EQ(PartQuantityOfProduct18(9, r.Get()).remarks, "アンカー体長部");
}

TEST(PartRules, ProductClassesOfTheSharedCodes)
{
    EXPECT_EQ(ProductClassOf(4), 4);
    EXPECT_EQ(ProductClassOf(55), 19);
    EXPECT_EQ(ProductClassOf(56), 20);
    EXPECT_EQ(ProductClassOf(85), 11);
    EXPECT_EQ(ProductClassOf(86), 12);
    EXPECT_EQ(ProductClassOf(87), 31);
    EXPECT_EQ(ProductClassOf(88), 32);
    EXPECT_EQ(ProductClassOf(89), 33);
    EXPECT_TRUE(HasPartTable(ProductClassOf(84)));
    EXPECT_FALSE(HasPartTable(ProductClassOf(87)));
    EXPECT_FALSE(HasPartTable(5));
}

} // namespace anchorworks_list_test
} // namespace tarvek::estimate
