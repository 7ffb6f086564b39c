#include "reaction/engine/CDataGammaKeisuu.h"
#include "reaction/engine/CDataSeinouKeisuu.h"

#include "common/VbError.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::reaction::limit_state_data_test {
namespace {

constexpr float kSingleMarker = -1.0E+38f;

using FactorGetter = float (CDataGammaKeisuu::*)(int) const;
using FactorSetter = void (CDataGammaKeisuu::*)(int, float);

struct Factor {
    const char* name;
    FactorGetter get;
    FactorSetter set;
    int count;
};

const std::vector<Factor>& factors()
{
    static const std::vector<Factor> all{
        {"GammaS", &CDataGammaKeisuu::GammaS, &CDataGammaKeisuu::setGammaS, 2},
        {"GammaC", &CDataGammaKeisuu::GammaC, &CDataGammaKeisuu::setGammaC, 2},
        {"Gammaf", &CDataGammaKeisuu::Gammaf, &CDataGammaKeisuu::setGammaf, 2},
        {"Gammaa", &CDataGammaKeisuu::Gammaa, &CDataGammaKeisuu::setGammaa, 2},
        {"Gammai", &CDataGammaKeisuu::Gammai, &CDataGammaKeisuu::setGammai, 2},
        {"Gammab", &CDataGammaKeisuu::Gammab, &CDataGammaKeisuu::setGammab, 5},
    };
    return all;
}

TEST(LimitStateDefaults, NewDataHasTheFixedCoefficientsAndNothingElseEntered)
{
    const CDataSeinouKeisuu s;
    EXPECT_EQ(s.k1, 1.0f);
    EXPECT_EQ(s.k2, 0.9f);
    EXPECT_EQ(s.Ecsd, 150.0f);
    EXPECT_EQ(s.Sigmaa, 120.0f);
    EXPECT_EQ(s.TypeWa, 0);
    EXPECT_EQ(s.Tekkin, "");
    EXPECT_EQ(s.Stirrup, "");
    for (float v : {s.fck, s.Ec, s.fyk, s.Es, s.fwyk, s.k4})
        EXPECT_EQ(v, kSingleMarker);
    int count = 0;
    for (const Factor& f : factors())
        for (int i = 1; i <= f.count; ++i, ++count)
            EXPECT_EQ(((*s.GammaKeisuu()).*f.get)(i), kSingleMarker) << f.name << "(" << i << ")";
    EXPECT_EQ(count, 15);
}

TEST(LimitStateFactors, EachIndexHoldsItsOwnFactor)
{
    CDataGammaKeisuu g;
    float value = 1.0f;
    for (const Factor& f : factors())
        for (int i = 1; i <= f.count; ++i, value += 0.05f)
            (g.*f.set)(i, value);
    value = 1.0f;
    for (const Factor& f : factors())
        for (int i = 1; i <= f.count; ++i, value += 0.05f)
            EXPECT_EQ((g.*f.get)(i), value) << f.name << "(" << i << ")";
}

TEST(LimitStateFactors, IndexOutsideTheRangeIsSubscriptErrorAndStoresNothing)
{
    CDataGammaKeisuu g;
    for (const Factor& f : factors()) {
        for (int index : {0, f.count + 1}) {
            try {
                (void)(g.*f.get)(index);
                ADD_FAILURE() << f.name << " get " << index;
            } catch (const VbError& e) {
                EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
            }
            try {
                (g.*f.set)(index, 1.5f);
                ADD_FAILURE() << f.name << " set " << index;
            } catch (const VbError& e) {
                EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
            }
        }
    }
    EXPECT_FALSE(g.CheckModify(CDataGammaKeisuu()));
    EXPECT_THROW((void)g.GammaS(3), VbError);
    EXPECT_THROW((void)g.Gammab(6), VbError);
    g.setGammab(5, 1.3f);
    EXPECT_EQ(g.Gammab(5), 1.3f);
}

TEST(LimitStateFactors, AnySingleFactorMakesTheObjectsDiffer)
{
    for (const Factor& f : factors()) {
        for (int i = 1; i <= f.count; ++i) {
            CDataSeinouKeisuu a;
            CDataSeinouKeisuu b;
            ((*b.GammaKeisuu()).*f.set)(i, 1.0f);
            EXPECT_TRUE(a.CheckModify(b)) << f.name << "(" << i << ")";
            EXPECT_TRUE(b.CheckModify(a)) << f.name << "(" << i << ")";
        }
    }
}

struct MaterialChange {
    std::string name;
    std::function<void(CDataSeinouKeisuu&)> change;
};

void PrintTo(const MaterialChange& c, std::ostream* os)
{
    *os << c.name;
}

// Materials of a mortar crib frame with SD345 bars.
void fillMaterials(CDataSeinouKeisuu& s)
{
    s.fck = 18.0f;
    s.Ec = 22.0f;
    s.Tekkin = "SD345";
    s.fyk = 345.0f;
    s.Es = 200.0f;
    s.Stirrup = "SD295A";
    s.fwyk = 295.0f;
    s.TypeWa = 3;
    s.k4 = 0.0045f;
    s.GammaKeisuu()->setGammaS(1, 1.0f);
    s.GammaKeisuu()->setGammab(1, 1.1f);
}

class LimitStateCheckModify : public testing::TestWithParam<MaterialChange> {};

TEST_P(LimitStateCheckModify, OneChangedValueMakesTheObjectsDiffer)
{
    CDataSeinouKeisuu a;
    fillMaterials(a);
    CDataSeinouKeisuu b;
    fillMaterials(b);
    EXPECT_FALSE(a.CheckModify(b));
    GetParam().change(b);
    EXPECT_TRUE(a.CheckModify(b));
    EXPECT_TRUE(b.CheckModify(a));
}

const MaterialChange kMaterialChanges[] = {
    {"fck", [](CDataSeinouKeisuu& s) { s.fck = 24.0f; }},
    {"Ec", [](CDataSeinouKeisuu& s) { s.Ec = 25.0f; }},
    {"Tekkin letter case", [](CDataSeinouKeisuu& s) { s.Tekkin = "sd345"; }},
    {"fyk", [](CDataSeinouKeisuu& s) { s.fyk = 295.0f; }},
    {"Es", [](CDataSeinouKeisuu& s) { s.Es = 210.0f; }},
    {"Stirrup", [](CDataSeinouKeisuu& s) { s.Stirrup = "SD295B"; }},
    {"fwyk", [](CDataSeinouKeisuu& s) { s.fwyk = 345.0f; }},
    {"k1", [](CDataSeinouKeisuu& s) { s.k1 = 1.3f; }},
    {"k2 in the last bit", [](CDataSeinouKeisuu& s) { s.k2 = std::nextafter(0.9f, 1.0f); }},
    {"Ecsd", [](CDataSeinouKeisuu& s) { s.Ecsd = 100.0f; }},
    {"TypeWa", [](CDataSeinouKeisuu& s) { s.TypeWa = 1; }},
    {"k4", [](CDataSeinouKeisuu& s) { s.k4 = 0.004f; }},
    {"Sigmaa", [](CDataSeinouKeisuu& s) { s.Sigmaa = 100.0f; }},
    {"Gammab 5", [](CDataSeinouKeisuu& s) { s.GammaKeisuu()->setGammab(5, 1.3f); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, LimitStateCheckModify, testing::ValuesIn(kMaterialChanges),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(LimitStateCopy, TakesEveryValueAndKeepsItsOwnFactors)
{
    CDataSeinouKeisuu source;
    fillMaterials(source);
    source.GammaKeisuu()->setGammai(2, 1.2f);
    CDataSeinouKeisuu target;
    const auto targetFactors = target.GammaKeisuu();
    target.Copy(source);
    EXPECT_FALSE(target.CheckModify(source));
    EXPECT_EQ(target.Tekkin, "SD345");
    EXPECT_EQ(target.k4, 0.0045f);
    EXPECT_EQ(target.GammaKeisuu(), targetFactors);
    EXPECT_EQ(targetFactors->Gammai(2), 1.2f);

    source.GammaKeisuu()->setGammaS(1, 1.05f);
    EXPECT_EQ(targetFactors->GammaS(1), 1.0f);
    EXPECT_TRUE(target.CheckModify(source));
}

TEST(LimitStateCopy, InitDataGivesNewFactorsAtTheirMarkers)
{
    CDataSeinouKeisuu s;
    fillMaterials(s);
    const auto oldFactors = s.GammaKeisuu();
    s.InitData();
    EXPECT_NE(s.GammaKeisuu(), oldFactors);
    EXPECT_EQ(s.GammaKeisuu()->GammaS(1), kSingleMarker);
    EXPECT_EQ(oldFactors->GammaS(1), 1.0f);
    EXPECT_FALSE(s.CheckModify(CDataSeinouKeisuu()));
    EXPECT_THROW(s.setGammaKeisuu(nullptr), VbError);
}

} // namespace
} // namespace tarvek::reaction::limit_state_data_test
