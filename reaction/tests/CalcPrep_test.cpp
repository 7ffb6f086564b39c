#include "reaction/engine/CalcPrep.h"

#include <gtest/gtest.h>

namespace tarvek::reaction::calcprep_test {
namespace {

using calcprep::CorrectAnchorForce;
using calcprep::PrepareCalcValues;

struct AnchorCase {
    const char* name;
    float td, psi, zeta;
    std::int16_t unitType;
    float expected;
};

class CorrectAnchorForceCases : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(CorrectAnchorForceCases, ReducesByBothAnglesAndRoundsToTheUnitsDecimals)
{
    const auto& c = GetParam();
    EXPECT_FLOAT_EQ(CorrectAnchorForce(c.td, c.psi, c.zeta, c.unitType), c.expected);
}

// cos 10° = 0.984808, cos 20° = 0.939693, product 0.925417.
INSTANTIATE_TEST_SUITE_P(Cases, CorrectAnchorForceCases,
                         ::testing::Values(AnchorCase{"StraightTfKeepsTwoDecimals", 12.345f, 0.0f, 0.0f, 0, 12.35f},
                                           AnchorCase{"StraightKnKeepsOneDecimal", 12.345f, 0.0f, 0.0f, 1, 12.3f},
                                           AnchorCase{"SkewTf", 50.0f, 10.0f, 20.0f, 0, 46.27f},  // 46.2708
                                           AnchorCase{"SkewKn", 500.0f, 10.0f, 20.0f, 1, 462.7f}, // 462.708
                                           AnchorCase{"HalfAtSixtyDegreesRoundsUp", 10.01f, 60.0f, 0.0f, 0,
                                                      5.01f}), // 5.005
                         [](const auto& info) { return std::string(info.param.name); });

typHanInf sectionRecord()
{
    typHanInf rec;
    // direction 1: b 400, h 400, d 300, d' 50; direction 2: b 300, h 350, d 250, d' 40 (mm)
    const float sizes[2][4] = {{400, 400, 300, 50}, {300, 350, 250, 40}};
    for (int dir = 1; dir <= 2; ++dir)
        for (int item = 1; item <= 4; ++item)
            rec.DanmenKeijou(dir, item) = sizes[dir - 1][item - 1];
    rec.Type_Danmen = 1;
    rec.Mmax[1] = 2.5f;
    rec.Mmax[2] = 3.5f;
    rec.Smax[1] = 6.0f;
    rec.Smax[2] = 4.0f;
    rec.As1[1] = 1.1f;
    rec.As1[2] = 1.2f;
    rec.As2[1] = 0.3f;
    rec.As2[2] = 0.4f;
    rec.Kyoyou = {{21, 8, 0.39f, 0.9f, 0.8f, 180}};
    rec.SekkeiAnchor = 40.0f;
    rec.HoseiAnchor = 37.5f;
    return rec;
}

TEST(PrepareCalcValues, TakesForcesAreasAndAllowablesAndTheLargerOfEachPair)
{
    auto rec = sectionRecord();
    auto work = PrepareCalcValues(rec, 0);
    EXPECT_EQ(work.Td, 40.0f); // Hosei 0: the design force
    EXPECT_EQ(work.MmaxMax, 3.5f);
    EXPECT_EQ(work.SmaxMax, 6.0f);
    EXPECT_EQ(work.As1[2], 1.2f);
    EXPECT_EQ(work.As2[1], 0.3f);
    EXPECT_EQ(work.SigmaCa, 8.0f);
    EXPECT_EQ(work.TauCa, 0.39f);
    EXPECT_EQ(work.TauOa, 0.8f);
    EXPECT_EQ(work.SigmaSa, 180.0f);
    rec.Hosei = 1;
    EXPECT_EQ(PrepareCalcValues(rec, 0).Td, 37.5f);
}

TEST(PrepareCalcValues, SectionsAreCentimetresInGravitationalUnitsAndMillimetresInSi)
{
    const auto rec = sectionRecord();
    const auto grav = PrepareCalcValues(rec, 0);
    const auto si = PrepareCalcValues(rec, 1);
    EXPECT_FLOAT_EQ(grav.b[1], 40.0f);
    EXPECT_FLOAT_EQ(grav.d[2], 25.0f);
    EXPECT_FLOAT_EQ(grav.dc[2], 4.0f);
    EXPECT_FLOAT_EQ(si.b[1], 400.0f);
    EXPECT_FLOAT_EQ(si.h[2], 350.0f);
    EXPECT_FLOAT_EQ(si.dc[1], 50.0f);
}

TEST(PrepareCalcValues, ANotEnteredSectionSizeBecomesZero)
{
    auto rec = sectionRecord();
    rec.DanmenKeijou(2, 3) = -1.0f;
    rec.DanmenKeijou(1, 1) = -32768.0f;
    const auto work = PrepareCalcValues(rec, 1);
    EXPECT_EQ(work.d[2], 0.0f);
    EXPECT_EQ(work.b[1], 0.0f);
}

struct CopyCase {
    const char* name;
    std::int16_t typeDanmen, buntan;
    float expectedB1, expectedB2; // cm
};

class SectionCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(SectionCopy, OneCommonSectionComesFromTheComputedBeam)
{
    const auto& c = GetParam();
    auto rec = sectionRecord();
    rec.Type_Danmen = c.typeDanmen;
    rec.Buntan = c.buntan;
    const auto work = PrepareCalcValues(rec, 0);
    EXPECT_FLOAT_EQ(work.b[1], c.expectedB1);
    EXPECT_FLOAT_EQ(work.b[2], c.expectedB2);
    // the other sizes travel with the width
    EXPECT_FLOAT_EQ(work.h[1], c.expectedB1 == 40.0f ? 40.0f : 35.0f);
    EXPECT_FLOAT_EQ(work.dc[2], c.expectedB2 == 40.0f ? 5.0f : 4.0f);
    // moments are never copied
    EXPECT_EQ(work.Mmax[1], 2.5f);
    EXPECT_EQ(work.Mmax[2], 3.5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SectionCopy,
                         ::testing::Values(CopyCase{"CommonBothBeams", 0, 0, 40, 40},
                                           CopyCase{"CommonVerticalOnly", 0, 1, 40, 40},
                                           CopyCase{"CommonHorizontalOnly", 0, 2, 30, 30},
                                           CopyCase{"DifferentSectionsStay", 1, 2, 40, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvek::reaction::calcprep_test
