// The part quantities of the anchor products and the anchor material quantity
// list built from them.

#include "estimate/engine/anchorworks/PartRules.h"
#include "estimate/engine/anchorworks/QuantityList.h"
#include "estimate/engine/anchorworks/RateKinds.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"

#include "common/VbError.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/SuuryouList.h"
#include "estimate/engine/clsRodoBase.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace anchorworks_list_test {

// The inputs of one part rule with the two material-information records it
// may read; every length given, no record unless a case fills one.
struct RuleInputs {
    // The defaults agree with one another: La 14 = Lf 8 + Lb 6 and Lt 15 = La + Le 1. A case that
    // changes one length leaves the others as they are, so a rule must be checked against the
    // length it really reads.
    struct Fields {
        float Lt = 15.0f;
        float La = 14.0f;
        float Lf = 8.0f;
        float Lb = 6.0f;
        float Le = 1.0f;
        float plateThick = 0.025f;
        float mansL = 0.5f;
        float teiL = 1.0f;
        float ringL = 0.2f;
        float kusabiSentan = 0.3f;
        float kusabiLa = 2.0f;
        std::int16_t strands = 4;
        std::int16_t stdd1 = 3;
        std::int16_t stdd2 = 2;
        std::uint8_t ntype = 0;
        std::int16_t teityakuMethod = 0;
        std::int16_t teiLBindType = 0;
        std::int16_t frameNo = -1;
        bool pedestal = false;
        bool factoryAssembly = false;
    } in;
    typPRICE_ANCINFO common;
    typPRICE_ANCINFO standard;
    bool withCommon = false;
    bool withStandard = false;
    // Get fills this member and returns a reference to it, so a second Get overwrites what the
    // first one returned.
    PartInputs built;

    // Setting a value also makes the record exist, so C(2, 0.0f) tests a record with pitch 0,
    // which is a different case from having no record.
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
    // Rebuilds the inputs from `in` at each call, so later changes to `in`, C or S take effect
    // with the next Get. The result points into this object: it must not be used after the
    // RuleInputs is copied elsewhere or gone.
    const PartInputs& Get(std::uint8_t productClass = 0)
    {
        PartInputs& b = built;
        b.tendonLen = in.Lt;
        b.ancLen = in.La;
        b.row.sglFreeL = in.Lf;
        b.row.sglFixL = in.Lb;
        b.row.sglRestL = in.Le;
        b.row.sglPlateThick = in.plateThick;
        // Fixed for every case; it is the 300 in the expected plate texts such as □300×25.
        b.row.sglPlateL = 0.3f;
        b.row.sglMansL = in.mansL;
        b.row.sglTeiL = in.teiL;
        b.row.sglRingL = in.ringL;
        b.row.KUSABI_SentanLen = in.kusabiSentan;
        b.row.KUSABI_la = in.kusabiLa;
        b.row.intStrandNum = in.strands;
        b.row.intStdd1 = in.stdd1;
        b.row.intStdd2 = in.stdd2;
        b.row.bytNtype = in.ntype;
        b.row.TeityakuMethod = in.teityakuMethod;
        b.row.TeiLBindType = in.teiLBindType;
        b.row.intFrameNo = in.frameNo;
        b.productClass = productClass;
        b.pedestal = in.pedestal;
        b.factoryAssembly = in.factoryAssembly;
        // Set at each call. A test that wants the estimate's behaviour clears it on `built` after
        // Get, since another Get would set it again.
        b.inQuantityList = true;
        // A null pointer stands for a record that was not found; the rules that need it then give
        // no value.
        b.common = withCommon ? &common : nullptr;
        b.standard = withStandard ? &standard : nullptr;
        return b;
    }
};

// The part of a class as the estimate reads it (negatives other than the
// markers cleaned to 0).
PartQuantity OfClass(std::uint8_t productClass, int part, RuleInputs& r)
{
    // Parts are numbered from 1 in the cases and from 0 in the rules, so part 1 goes in as index
    // 0.
    return GetPartSuuryou(PartRuleOfClass, static_cast<std::uint8_t>(part - 1), r.Get(productClass));
}

// Which rule: a product class, or product 17 or 18 called directly.
enum class Routine { Class, Product17, Product18 };

// productClass counts only for Routine::Class; the two direct routines set 17 or 18 themselves.
// setup starts from the defaults of RuleInputs and changes only what the case is about.
struct RuleCase {
    const char* name;
    Routine routine;
    std::uint8_t productClass;
    int part; // part number, 1 for part 1
    std::function<void(RuleInputs&)> setup;
    float expected;
};

// Products 17 and 18 are called directly and return their result as it is, while a class goes
// through OfClass and so through GetPartSuuryou.
PartQuantity RunRule(const RuleCase& c, RuleInputs& inputs)
{
    const auto part = static_cast<std::uint8_t>(c.part - 1);
    switch (c.routine) {
    case Routine::Product17:
        return PartQuantityOfProduct17(part, inputs.Get(17));
    case Routine::Product18:
        return PartQuantityOfProduct18(part, inputs.Get(18));
    case Routine::Class:
        break;
    }
    return OfClass(c.productClass, c.part, inputs);
}

// Two outcomes to keep apart, and neither is a quantity of 0: kNone says no value can be worked
// out, for instance with pitch 0, and kUnused that the part does not occur in this configuration.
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
         // A band includes its lower limit and excludes its upper one: 19.999 still counts in part
         // 22, 20.0 counts in part 23, and 40.0 is outside the 30 to 40 band of part 24.
         r.in.Lt = 19.999f;
     },
     1.0f},
    {"class 4 band 0 to 10 at 19.999", Routine::Class, 4, 21,
     [](RuleInputs& r) {
         r.in.factoryAssembly = true;
         r.in.stdd2 = 1;
         // The length that counts in part 22 must leave the neighbouring band unused, or the
         // anchor would be counted twice.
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
         // With standard 2 of 1 the factory assembly is counted by length band, so the part
         // counted per metre drops out.
         r.in.stdd2 = 1;
     },
     kUnused},
    {"class 4 per metre with standard 2 of 2", Routine::Class, 4, 20,
     [](RuleInputs& r) {
         r.in.factoryAssembly = true;
         // Now the quantity is in metres: the expected 15 is the default tendon length.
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
         // 7.9 / 2 = 3.95 is cut down to 3; rounding to nearest would give 4.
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
         // The same inputs that leave part 12 unused: standard 2 switches off single parts, not
         // the whole table.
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
         // 12 / 1.5 = 8 pieces have 7 joints between them. At 12.1 a ninth piece is needed, which
         // makes 8 joints.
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
         // 7 x 15.2 = 106.4 m of strand.
         r.in.strands = 7;
         r.in.Lt = 15.2f;
     },
     106.4f},
    {"product 17 bond spacers Lb 6.3", Routine::Product17, 17, 11,
     [](RuleInputs& r) {
         r.in.Lb = 6.3f;
         // This product takes its pitch from value 6 of the common record, where class 1 takes
         // value 2. 6.3 / 1.5 = 4.2 counts as 5.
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
         // 7 / 2 = 3.5 becomes 4 here, whereas class 6 cuts 3.95 down to 3: the way of rounding
         // belongs to each rule and cannot be shared between them.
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
         // Values 3 to 6 hold the tendon units. Three of them are above 0, so the bond is divided
         // by 3 and the sum is 40 + 34 + 28 = 102; the 0 in value 6 must not raise the divisor to
         // 4.
         r.S(3, 2.0f);
         r.S(4, 2.0f);
         r.S(5, 2.0f);
         r.S(6, 0.0f);
     },
     102.0f},
    {"class 20 no tendon unit", Routine::Class, 20, 1,
     [](RuleInputs& r) {
         // With all four values 0 there is no unit to share the bond, and the result is no value
         // instead of a length of 0.
         for (int k = 3; k <= 6; ++k)
             r.S(k, 0.0f);
     },
     kNone},
    {"class 21 no value when S3 is 0", Routine::Class, 21, 15,
     [](RuleInputs& r) {
         // The per-standard value decides alone: the common record is filled, and there is still
         // no value.
         r.S(3, 0.0f);
         r.C(3, 2.0f);
     },
     kNone},
    {"class 22 standard 1 sheath 1", Routine::Class, 22, 7,
     [](RuleInputs& r) {
         r.in.stdd1 = 1;
         r.in.ntype = 1;
         // 11.5 / 2 = 5.75 counts as 5.
         r.in.La = 11.5f;
         r.C(2, 2.0f);
     },
     5.0f},
    {"class 22 standard 1 part 24", Routine::Class, 22, 24,
     [](RuleInputs& r) {
         // Part 24 stays 2 above part 7: 7 against 5 with this sheath, 2 against 0 with an unknown
         // one.
         r.in.stdd1 = 1;
         r.in.ntype = 1;
         r.in.La = 11.5f;
         r.C(2, 2.0f);
     },
     7.0f},
    {"class 22 unknown sheath counts 0", Routine::Class, 22, 7,
     [](RuleInputs& r) {
         r.in.stdd1 = 1;
         // An unknown sheath type gives a true 0, not the marker for no value, so part 24 can
         // still add its own 2.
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
         // Standard 9 gives four kinds of result from the same inputs: part 3 has no value, part 9
         // counts 0, part 22 counts 1 and part 24 counts 4. One part without a value does not
         // spoil the others.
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
         // C(2) is the pitch in the bond and C(3) the one in the free length, giving 8 + 6 = 14.
         // Swapped pitches would give 4 + 12 = 16 and fail the case.
         r.C(2, 1.5f);
         r.C(3, 3.0f);
     },
     14.0f},
    {"class 25 factory band to 15 m", Routine::Class, 25, 24,
     [](RuleInputs& r) {
         // These bands go by La, not Lt, and include their upper limit, the reverse of class 4:
         // 15.0 belongs to the band up to 15 and 15.01 to the next.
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
         // The quantity stays 15.0 although La is 15.01: La only picks the band, and the metres
         // listed are those of the tendon, Lt.
         r.in.La = 15.01f;
     },
     15.0f},
    {"class 25 sheath standard 8", Routine::Class, 25, 12, [](RuleInputs& r) { r.in.stdd2 = 8; }, 31.5f},
    {"class 25 part 13 standard 8", Routine::Class, 25, 13, [](RuleInputs& r) { r.in.stdd2 = 8; }, kUnused},
    {"class 25 bond missing part 14", Routine::Class, 25, 14,
     [](RuleInputs& r) {
         // The marker for a missing length must come through as no value; used as a number in the
         // division it would give a meaningless count.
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

// Each case gets fresh inputs, so no value or record set by one case reaches another.
TEST_P(PartRuleCases, GiveTheQuantityForOneAnchor)
{
    const RuleCase& c = GetParam();
    RuleInputs inputs;
    c.setup(inputs);
    // Compares with a small float tolerance, since results such as 10 - 2.2 are not exact in
    // binary. The two markers go through the same comparison.
    EXPECT_FLOAT_EQ(RunRule(c, inputs).quantity, c.expected);
}

// GoogleTest requires the names of a suite to be unique, so two cases whose names become equal in
// CaseName cannot stand side by side.
INSTANTIATE_TEST_SUITE_P(Cases, PartRuleCases, testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

// One RuleInputs serves the whole test and the order matters: the per-standard record and the
// pedestal, once set, stay for the steps below.
TEST(PartRules, TextsFollowTheirRowsWhenUsedWhenAValueOrWhenTheRecordExists)
{
    RuleInputs r;
    // Selects the wedge-nut anchorage, which is why the plate for it is used and the wedge plate
    // is not.
    r.in.teityakuMethod = 1;
    // Class 20 part 8 is the wedge-nut plate: used, so both texts.
    PartQuantity q = OfClass(20, 8, r);
    EXPECT_EQ(q.quantity, 1.0f);
    // The sizes are written in millimetres: 0.3 m side and 0.025 m thickness.
    EXPECT_EQ(q.spec, "□300×25");
    EXPECT_EQ(q.remarks, "くさびナット仕様");
    // Part 7 is the wedge plate, not used: no text.
    q = OfClass(20, 7, r);
    EXPECT_EQ(q.quantity, kPartNotUsed);
    EXPECT_EQ(q.spec, "");
    EXPECT_EQ(q.remarks, "");
    // Class 4 part 9 gives the wedge text only with the per-standard record.
    q = OfClass(4, 9, r);
    EXPECT_EQ(q.quantity, kNoSingle);
    EXPECT_EQ(q.remarks, "");
    // S(2) is the quantity itself, and creating the record is what brings the text.
    r.S(2, 3.0f);
    q = OfClass(4, 9, r);
    EXPECT_EQ(q.quantity, 3.0f);
    EXPECT_EQ(q.remarks, "くさびナット仕様");
    // Class 2 part 3 (wedge anchorage only) keeps its remarks when not used.
    q = OfClass(2, 3, r);
    EXPECT_EQ(q.quantity, kPartNotUsed);
    EXPECT_EQ(q.remarks, "くさびナット仕様");
    // Product 18's spacer remarks stand also without a value.
    q = PartQuantityOfProduct18(8, r.Get(18));
    EXPECT_EQ(q.quantity, kNoSingle);
    EXPECT_EQ(q.remarks, "自由長部");
    EXPECT_EQ(PartQuantityOfProduct18(9, r.Get(18)).remarks, "アンカー体長部");
    // In the estimate the pedestal takes the plate text away; the list keeps it.
    r.in.pedestal = true;
    EXPECT_EQ(OfClass(13, 5, r).spec, "□300×25");
    // Cleared on the inputs Get has just built for class 13; index 4 below is the same part 5, so
    // the flag is the only difference between the two texts.
    r.built.inQuantityList = false;
    EXPECT_EQ(PartRuleOfClass(4, r.built).spec, "");
}

// Some product codes share the rules of a class with another number, and the rules are chosen by
// class: code 55 must become 19 first.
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
    EXPECT_TRUE(HasClassPartRule(ProductClassOf(84)));
    // Code 87 leads to class 31, for which the case table expects no value.
    EXPECT_FALSE(HasClassPartRule(ProductClassOf(87)));
    // No class rule does not mean no quantities: product 5 lists 17 parts with values in the SSL
    // test below.
    EXPECT_FALSE(HasClassPartRule(5));
}

// ---- The quantity list ---------------------------------------------------------

// An anchor row with works: 10 m of sand drilled behind a 0.5 m frame, bond
// 6 m, free 8 m, extra 1 m, so anchor 14 m and tendon 15 m.
typCOND_ANC AnchorRow(std::int16_t product, std::int16_t stdd1 = 1, std::int16_t stdd2 = 1)
{
    typCOND_ANC row;
    row.intNo = product;
    row.intStdd1 = stdd1;
    row.intStdd2 = stdd2;
    row.intStrandNum = 6;
    row.intDigFAI = 135;
    row.sglFrameThick = 0.5f;
    row.sglFixL = 6.0f;
    row.sglFreeL = 8.0f;
    row.sglRestL = 1.0f;
    // Slot 3 is the sand length. With the 0.5 m frame it makes the 10.5 m from which a missing
    // free length is worked out.
    row.usrDigL.sglLength[3] = 10.0f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 10.0f;
    row.sglPlateL = 0.3f;
    row.sglPlateThick = 0.022f;
    return row;
}

// Price data in memory: product 4 with its parts 1..24 named "part k",
// product 1 with parts 1..12 and a per-standard record, product 89 with 18
// parts; the rate record marked loaded.
class QuantityListFixture : public testing::Test {
protected:
    QuantityListFixture()
    {
        typPRICEINFO& info = state.PriceInfo;
        // Every code from 1 to 92 exists as a product, so the part rows alone decide how many
        // entries a group gets.
        std::vector<typPRICE_ANC> products;
        for (std::int16_t code = 1; code <= 92; ++code)
            products.push_back({code, "product", "product"});
        info.usrAnc.assign(std::move(products));
        std::vector<typPRICE_ITEM> items;
        // Product 5 is filled too, with 17 parts, for the SSL test. The first pair is spelled out
        // because the bare braces after it have no type to deduce from.
        for (const auto& [code, parts] : {std::pair<std::int16_t, int>{1, 12}, {4, 24}, {5, 17}, {89, 18}})
            for (int k = 1; k <= parts; ++k)
                items.push_back({code, static_cast<std::int16_t>(k), "c", "part " + std::to_string(k), "個"});
        info.usrItem.assign(std::move(items));
        typPRICE_ANCINFO standard;
        // Both records carry code 1, so rows of product 4 find no per-standard record, which the
        // first test relies on for part 9.
        standard.intMtCode = 1;
        standard.bytKind = 0;
        standard.intStddCode1 = 1;
        standard.intStddCode2 = 1;
        standard.value(1) = 2.0005f;
        // Differs from the first record only in standard 1 and in value 1, so a row picks 2.0005
        // or 2.0004 by its intStdd1 alone.
        typPRICE_ANCINFO standard2 = standard;
        standard2.intStddCode1 = 2;
        standard2.value(1) = 2.0004f;
        info.usrAncInfo.assign({standard, standard2});
        state.BugaData.AncA1.Sakukou.intMax = 1;
    }

    // Returns the list by shared pointer because it outlives the clsRodoBase made here, which ends
    // with the call.
    std::shared_ptr<clsSuuryouList> Make(std::vector<typCOND_ANC> rows)
    {
        clsRodoBase base(state);
        base.SetCondChoice(typCOND_CHOICE{});
        auto list = std::make_shared<clsSuuryouList>();
        MakeListAncSuuryou(state, base, rows, *list);
        return list;
    }

    RodoState state;
};

// Group n belongs to row n, so a row without a product still gets a group, an empty one; skipping
// it would shift all later groups. A row without works is listed in full.
TEST_F(QuantityListFixture, OneGroupPerRowAlsoWithoutAProductOrWithoutWorks)
{
    typCOND_ANC idle = AnchorRow(4);
    idle.usrComm.bytIsWork = 0;
    const auto list = Make({AnchorRow(4), AnchorRow(-1), idle});
    // An assertion that stops the test, because the items read below, counted from 1, need all
    // three groups.
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Item(1)->Count(), 24);
    EXPECT_EQ(list->Item(2)->Count(), 0);
    EXPECT_EQ(list->Item(3)->Count(), 24);
    // Class 4, 6 strands: 6 x 8 + 6 x 1 + 4 x 6 = 78 m of strand; half the strands.
    const auto& group = *list->Item(1);
    EXPECT_EQ(group.Item(1)->Koumoku, "part 1");
    EXPECT_EQ(group.Item(1)->Tani, "個");
    EXPECT_FLOAT_EQ(group.Item(1)->Suryou, 78.0f);
    EXPECT_FLOAT_EQ(group.Item(2)->Suryou, 3.0f);
    // The plate of the ground (part 14) with its text, as the list gives it.
    EXPECT_EQ(group.Item(14)->Kikaku, "□300×22");
    // No per-standard record: part 9 has no value, part 13 does not apply.
    EXPECT_EQ(group.Item(9)->Suryou, kNoSingle);
    EXPECT_EQ(group.Item(13)->Suryou, kPartNotUsed);
}

TEST_F(QuantityListFixture, QuantitiesAreRoundedToThreeDecimalsHalfUp)
{
    // Class 1 part 9 is free length x S(1): 1 m x 2.0005 and 1 m x 2.0004.
    typCOND_ANC up = AnchorRow(1);
    up.sglFreeL = 1.0f;
    // A copy, so the standard, and through it the record, is the only difference between the two
    // rows.
    typCOND_ANC down = up;
    down.intStdd1 = 2;
    const auto list = Make({up, down});
    // The comparison is exact. As a float 2.0005 is stored as about 2.00049996, just under the
    // half, so rounding the widened value directly would give 2.000; changes to the rounding must
    // keep 2.001.
    EXPECT_EQ(list->Item(1)->Item(9)->Suryou, 2.001f);
    EXPECT_EQ(list->Item(2)->Item(9)->Suryou, 2.0f);
    EXPECT_EQ(list->Item(1)->Item(11)->Suryou, kPartNotUsed); // no pedestal: stays -1.0
}

TEST_F(QuantityListFixture, AMissingFreeLengthIsFilledFromTheHoleAndTheFrame)
{
    typCOND_ANC row = AnchorRow(1);
    // The gap is filled before the part rules run, so the tendon is right as well. Leaving out the
    // frame would give 4.0 m free and an 11 m tendon.
    row.sglFreeL = kNoSingle;
    const auto list = Make({row});
    // 0.5 + 10 - 6 = 4.5 m free, tendon 6 + 4.5 + 1 = 11.5 m.
    EXPECT_FLOAT_EQ(list->Item(1)->Item(8)->Suryou, 4.5f);
    EXPECT_FLOAT_EQ(list->Item(1)->Item(1)->Suryou, 11.5f);
}

TEST_F(QuantityListFixture, TheDiameterAndTubeTypeComeFromTheLastRow)
{
    typCOND_ANC first = AnchorRow(4);
    first.intDigFAI = 115;
    first.usrDigL.sglLength[9] = 2.0f; // rock: double tube
    typCOND_ANC last = AnchorRow(4);
    last.intDigFAI = 146;
    const auto list = Make({first, last});
    EXPECT_EQ(list->Fai, 146);
    // The first row's rock has no say: the last row has none, so the type stays 0. With the rows
    // swapped, diameter and type both change.
    EXPECT_EQ(list->SakukouType, 0);
    const auto rock = Make({last, first});
    EXPECT_EQ(rock->Fai, 115);
    EXPECT_EQ(rock->SakukouType, 1);
    const auto none = Make({});
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(none->Fai, 0);
}

// The SSL family's quantities are rounded as every product's: the plate of
// 250 x 250 x 19 mm weighs 9.321875 kg, listed as 9.322, so that a total of
// anchors is the listed quantity times their count.
TEST_F(QuantityListFixture, TheSslAnchorsQuantitiesAreRoundedToThreeDecimalsToo)
{
    typCOND_ANC row = AnchorRow(5, 1, 2);
    // 0.25 x 0.25 x 0.019 = 0.0011875 m3, at 7850 kg/m3 of steel 9.321875 kg. The text of this
    // family also has its own form, with a t before the thickness.
    row.sglPlateL = 0.25f;
    row.sglPlateThick = 0.019f;
    const auto list = Make({row});
    ASSERT_EQ(list->Item(1)->Count(), 17);
    const auto& plate = *list->Item(1)->Item(11);
    EXPECT_EQ(plate.Kikaku, "□250×t19");
    EXPECT_EQ(plate.Suryou, 9.322f);
    EXPECT_EQ(list->Item(1)->Item(12)->Suryou, kPartNotUsed); // no extension kit: stays -1.0
}

// Checks the number of parts and the name of the last one only; the quantities of this product are
// not covered here.
TEST_F(QuantityListFixture, TheQsaAnchorListsItsWholeTable)
{
    const auto list = Make({AnchorRow(89)});
    ASSERT_EQ(list->Item(1)->Count(), 18);
    EXPECT_EQ(list->Item(1)->Item(18)->Koumoku, "part 18");
}

// The anchor-works estimator's MakeListAncSuuryou through its hook: the rows
// its SetCond kept (normalised in the caller's array), one group each.
TEST_F(QuantityListFixture, TheEstimatorBuildsTheListThroughItsHook)
{
    AnchorWorksHooks hooks;
    // The hooks are filled before the estimator is given them.
    RegisterQuantityList(hooks);
    clsRodoAnc anc(state, hooks);
    typCOND_COMM comm;
    // The number of rows SetCond is to keep; it matches the two rows below.
    comm.intStepNumAnc = 2;
    std::vector<typCOND_ANC> rows{AnchorRow(4), AnchorRow(-1)};
    rows[0].sglFreeL = -3.0f; // missing: filled from the hole, 0.5 + 10 - 6
    anc.SetCond(MakeDefaultCondChoice(), comm, rows, 0);
    // Any negative length is turned into the marker for missing. The length itself is filled in
    // only when the list is made.
    EXPECT_EQ(rows[0].sglFreeL, kNoSingle);
    clsSuuryouList list;
    anc.MakeListAncSuuryou(rows, list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1)->Count(), 24);
    EXPECT_EQ(list.Item(2)->Count(), 0);
    // Class 4 strand: 6 x 4.5 + 6 x 1 + 4 x 6 = 57 m.
    EXPECT_FLOAT_EQ(list.Item(1)->Item(1)->Suryou, 57.0f);
    EXPECT_EQ(list.Fai, 135); // the last row's, also without a product
    // One row where SetCond kept two: the call must fail with an error instead of reading past the
    // end of the array.
    std::vector<typCOND_ANC> fewer{AnchorRow(4)};
    EXPECT_THROW(anc.MakeListAncSuuryou(fewer, list), VbError);
}

TEST(QuantityList, AFileThatCannotBeLoadedLeavesTheListAsGiven)
{
    RodoState state;
    // A folder that does not exist, with an empty state: nothing is in memory as in the fixture,
    // so reading the files is needed and fails.
    state.MainEXEPath = std::filesystem::temp_directory_path() / "anc-list-no-such-folder";
    clsRodoBase base(state);
    typCOND_CHOICE choice;
    choice.strFileNameT = "Missing.t140";
    choice.strFileNameB = "Missing.b140";
    base.SetCondChoice(choice);
    clsSuuryouList list;
    // A group of the caller's own. The count of 1 afterwards shows that the failed call neither
    // cleared the list nor added to it.
    list.AddNew();
    const std::vector<typCOND_ANC> rows{AnchorRow(4)};
    MakeListAncSuuryou(state, base, rows, list);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Fai, 0);
}

TEST(QuantityList, DiameterClasses)
{
    // The limit lies midway between the sizes: 102 is 12 from 90 and 13 from 115, and 103 is the
    // other way round.
    EXPECT_EQ(DigFaiClassOf(102).size, 90);
    EXPECT_EQ(DigFaiClassOf(103).size, 115);
    EXPECT_EQ(DigFaiClassOf(176).kind, 6);
    EXPECT_EQ(DigFaiClassOf(0).kind, 0);
}

// The number of parts of each product with fixed rules. With every input
// given, each of its parts 1..n has a rule that gives a value, and part n + 1
// has none: a row missing from a table, or one too many, shows here.
struct PartCount {
    std::int16_t product;
    int parts;
};
// These are product codes, not classes. Products 5 and 89 also list parts but are not in this
// table, so the two tests below do not check them.
const PartCount kPartCounts[] = {
    {1, 12},  {2, 20},  {3, 21},  {4, 24},  {6, 22},  {7, 26},  {8, 8},   {9, 10},  {10, 10}, {11, 16},
    {12, 14}, {13, 8},  {14, 7},  {15, 7},  {16, 20}, {17, 21}, {18, 13}, {55, 21}, {56, 15}, {59, 19},
    {61, 25}, {62, 20}, {63, 19}, {64, 29}, {84, 19}, {85, 16}, {86, 14}, {88, 17},
};

// index counts from 0. Products 17 and 18 take it as it is, while OfClass wants the part number
// and takes 1 off again.
PartQuantity PartOfProduct(std::int16_t product, int index, RuleInputs& r)
{
    const auto part = static_cast<std::uint8_t>(index);
    if (product == 17)
        return PartQuantityOfProduct17(part, r.Get(17));
    if (product == 18)
        return PartQuantityOfProduct18(part, r.Get(18));
    return OfClass(ProductClassOf(product), index + 1, r);
}

TEST(PartRules, EveryPartOfEveryProductWithRulesHasOne)
{
    RuleInputs inputs;
    for (int k = 1; k <= kAncInfoValueCount; ++k) {
        // No value may be 0, since a pitch of 0 gives no value and would look like a part without
        // a rule.
        inputs.C(k, 2.0f);
        inputs.S(k, 1.0f);
    }
    // Standard 1 with sheath type 1 is a combination in which class 22 has a value for each part;
    // standard 9, for one, leaves its part 3 without.
    inputs.in.stdd1 = 1;
    inputs.in.ntype = 1;
    for (const PartCount& p : kPartCounts) {
        // A part that is not used passes too, because kPartNotUsed is also an answer from a rule.
        // Index p.parts after the loop is part n + 1.
        for (int i = 0; i < p.parts; ++i)
            EXPECT_NE(PartOfProduct(p.product, i, inputs).quantity, kNoSingle)
                << "product " << p.product << " part " << i + 1;
        EXPECT_EQ(PartOfProduct(p.product, p.parts, inputs).quantity, kNoSingle) << "product " << p.product;
    }
}

// The shipped price file names the parts of these products; each of them
// has its rule.
TEST(QuantityList, EveryShippedProductWithPartsHasARuleForEachOfThem)
{
    typPRICEINFO info;
    PriceHistoryList history;
    ASSERT_EQ(
        ReadPriceInfoFile(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Tanka.t140", info, history), 0);
    int products = 0;
    for (const PartCount& p : kPartCounts) {
        const int parts = GetAncPartsNum(info, p.product);
        if (parts == 0)
            continue;
        ++products;
        // At most, not equal: the file may name fewer parts than there are rules, but a part
        // beyond the last rule would be listed without a value.
        EXPECT_LE(parts, p.parts) << "product " << p.product;
    }
    // Without this the test would also pass when every product was skipped for having no parts.
    EXPECT_GE(products, 1); // product 63 today; the others wait for their part rows
}

} // namespace anchorworks_list_test
} // namespace tarvek::estimate
