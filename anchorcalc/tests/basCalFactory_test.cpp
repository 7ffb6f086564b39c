// The calculation on the factory catalogues and criteria files: several
// methods in one case, both unit systems, and a case no specification can
// carry. Each value is worked out by hand from the catalogue rows named in
// the comments (pi = 3.1415926535897).
//
// Criteria of the factory files: permanent normal anchor 0.6 Tus / 0.75 Tys,
// minimum body length 3 m, no Pr floor, no recalculation, KTB unit length
// 1.5 .. 3.0 m. Case: horizontal force per anchor at alpha 20, Fs 2.5, body
// length step 0.5 m, bond stress tau_ba 1.0 N/mm2 (10 kgf/cm2), ground
// tau 0.8 N/mm2 (8 kgf/cm2).

#include "anchorcalc/engine/basAncIni.h"
#include "anchorcalc/engine/basCal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "anchorcalc/tests/basCalFixture.h"

namespace tarvek::anchor {
namespace {

namespace fs = std::filesystem;

const fs::path kFactoryData = fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova";

class BasCalFactory : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path catalogues = kFactoryData / "AncDB00";
        if (!fs::exists(catalogues / kTmstFileName) || !fs::exists(catalogues / kTendonFileName))
            GTEST_SKIP() << "factory catalogues not built";
        // A copy, so that nothing here can touch the built files.
        fs::copy_file(catalogues / kTmstFileName, dir.file(kTmstFileName));
        fs::copy_file(catalogues / kTendonFileName, dir.file(kTendonFileName));
        ASSERT_TRUE(basAncIni::LoadAllIni(state.Criteria, kFactoryData, sink));
    }

    // Entries ○5 (1, 1, 0), EHD5 (1, 10, 0), SEEE F-TA (2, 1, 2), KTB5 (1, 6, 0).
    void makeCase(std::int16_t unit, float h, float alpha)
    {
        state.UnitFlag = unit;
        typANCINF c = testing::SiHorizontalCase(0.0f, alpha, alpha, 10.0f);
        c.usrHor[unit].sngHori = h;
        c.usrCond[0].sngResFri = 8.0f;
        c.usrCond[1].sngResFri = 0.8f;
        testing::AddEntry(c, 1, 1, 0);
        testing::AddEntry(c, 1, 10, 0);
        testing::AddEntry(c, 2, 1, 2);
        testing::AddEntry(c, 1, 6, 0);
        state.CurrentAncData = c;
    }

    const typTENDONINF& specOf(std::size_t i) const { return state.TendonCache.at(state.CalcRows.at(i).intTendonNo); }

    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    CatalogCache cache{dir.path(), sink};
    AnchorState state;
};

TEST_F(BasCalFactory, SeveralMethodsInSi)
{
    // Td = 400 / cos 20 = 425.67 -> 425.71 -> 425.7 kN.
    //
    // ○5 / EHD5: capacity min(0.6 Tus, 0.75 Tys) of number 2 (549 / 468 kN)
    //   is 329.4 < 425.7; number 3 (732 / 624 kN) 439.2 -> "○5-4" / "EHD5-4",
    //   U 130.6 mm, drilling 90 mm:
    //   lsa = 425700 / 130.6 = 3259.57 -> 3260 mm -> 3.26 m
    //   la = 1000 x 425.7 x 2.5 / (0.8 pi 90) = 4705.02 -> 4705 -> 4.71 m
    //   La = 4.71 -> 5.0
    // SEEE TA: number 4 (573 / 495 kN) 343.8 fails; number 5 "TA28.6"
    //   (949 / 807 kN) 569.4, U 89.8, drilling 115, a+b+c = 300+2000+50:
    //   bond lsa = 425700 / 89.8 = 4740.53 -> 4741 -> 4.75; minimum 2.35
    //   la = 1064250 / (0.8 pi 115) = 3682.19 -> 3682 -> 3.69; La 4.75 -> 5.0
    // KTB5: "KTB5-4" (732 / 624 kN), 2 units, drilling 90: La from la alone
    //   4.71 -> 5.0, unit 5.0 / 2 = 2.50 within 1.5 .. 3.0.
    makeCase(1, 400.0f, 20.0f);
    ASSERT_EQ(basCal::subCalc(state, cache, sink), 4);
    EXPECT_EQ(state.CalcStatus, 0);
    EXPECT_TRUE(sink.messages.empty());

    const struct {
        const char* name;
        std::int16_t kind;
        float lsa, la, body;
    } expected[] = {{"○5-4", 0, 3.26f, 4.71f, 5.0f},
                    {"EHD5-4", 10, 3.26f, 4.71f, 5.0f},
                    {"TA28.6", 2, 4.75f, 3.69f, 5.0f},
                    {"KTB5-4", 3, 2.5f, 4.71f, 5.0f}};
    for (std::size_t i = 0; i < 4; ++i) {
        const typCALRES& r = state.CalcRows[i];
        EXPECT_EQ(r.intTenStatus, 0) << i;
        EXPECT_FLOAT_EQ(r.sngTd, 425.7f) << i;
        EXPECT_EQ(specOf(i).strName, expected[i].name) << i;
        EXPECT_EQ(r.intMethodKind, expected[i].kind) << i;
        EXPECT_FLOAT_EQ(r.sngLsa, expected[i].lsa) << i;
        EXPECT_FLOAT_EQ(r.sngLa, expected[i].la) << i;
        EXPECT_FLOAT_EQ(r.sngLaDes, expected[i].body) << i;
    }
    EXPECT_EQ(state.CalcRows[0].lngLsa, 3260);
    EXPECT_EQ(state.CalcRows[0].lngLa, 4705);
    EXPECT_EQ(state.CalcRows[2].usrLsaBond, (typLsaGroup{1, 4741, 4.75f, 0}));
    EXPECT_FLOAT_EQ(state.CalcRows[2].sngLsaMin, 2.35f);
    EXPECT_EQ(state.CalcRows[3].intAdjust, 0);
}

TEST_F(BasCalFactory, SeveralMethodsInGravitationalUnits)
{
    // Td = 40 / cos 20 = 42.567 -> 42.607 -> 42.6 tf.
    // ○5 / EHD5: number 2: 0.6 x 55.982 = 33.59 < 42.6; number 3:
    //   0.6 x 74.643 = 44.79, 0.75 x 63.630 = 47.72 -> "○5-4", U' 13.06 cm:
    //   lsa = 42600 / (13.06 x 10) = 326.19 -> 327 cm -> 3.27 m
    //   la = 1000 x 42.6 x 2.5 / (8 pi 9.0) = 470.83 -> 471 cm -> 4.71 m
    //   La 5.0
    // SEEE TA: number 4: 0.6 x 58.430 = 35.06 fails; "TA28.6": U' 8.98 cm:
    //   bond lsa = 42600 / 89.8 = 474.39 -> 475 cm -> 4.75; la dA 11.5 cm:
    //   106500 / (8 pi 11.5) = 368.48 -> 369 cm -> 3.69; La 5.0
    // KTB5-4: la 4.71 -> La 5.0, unit 2.50.
    makeCase(0, 40.0f, 20.0f);
    ASSERT_EQ(basCal::subCalc(state, cache, sink), 4);
    const struct {
        const char* name;
        std::int32_t lsaCm;
        float lsa;
        std::int32_t laCm;
        float la, body;
    } expected[] = {{"○5-4", 327, 3.27f, 471, 4.71f, 5.0f},
                    {"EHD5-4", 327, 3.27f, 471, 4.71f, 5.0f},
                    {"TA28.6", 0, 4.75f, 369, 3.69f, 5.0f},
                    {"KTB5-4", 0, 2.5f, 471, 4.71f, 5.0f}};
    for (std::size_t i = 0; i < 4; ++i) {
        const typCALRES& r = state.CalcRows[i];
        EXPECT_FLOAT_EQ(r.sngTd, 42.6f) << i;
        EXPECT_EQ(specOf(i).strName, expected[i].name) << i;
        EXPECT_EQ(r.lngLsa, expected[i].lsaCm) << i;
        EXPECT_FLOAT_EQ(r.sngLsa, expected[i].lsa) << i;
        EXPECT_EQ(r.lngLa, expected[i].laCm) << i;
        EXPECT_FLOAT_EQ(r.sngLa, expected[i].la) << i;
        EXPECT_FLOAT_EQ(r.sngLaDes, expected[i].body) << i;
    }
    EXPECT_EQ(state.CalcRows[2].usrLsaBond.lngLsa, 475);
}

TEST_F(BasCalFactory, NoSpecificationCarriesTheForce)
{
    // Td 1500 kN at alpha 0. The largest capacities: ○5-12 and EHD5-12
    // 0.6 x 2196 = 1317.6; TA28.6-2 0.6 x 1898 = 1138.8; KTB5-12 1317.6.
    makeCase(1, 1500.0f, 0.0f);
    ASSERT_EQ(basCal::subCalc(state, cache, sink), 4);
    for (std::size_t i = 0; i < 4; ++i) {
        const typCALRES& r = state.CalcRows[i];
        EXPECT_EQ(r.intTenStatus, basCal::kTenNoSpec) << i;
        EXPECT_EQ(r.intLaErr, 1) << i;
        EXPECT_FLOAT_EQ(r.sngLaDes, 0.0f) << i;
        EXPECT_FLOAT_EQ(r.sngTd, 1500.0f) << i;
    }
    EXPECT_EQ(state.SortKeys, (std::vector<std::string>{"001001009999:0000", "001010009999:0001", "002001029999:0002",
                                                        "001006009999:0003"}));
}

} // namespace
} // namespace tarvek::anchor
