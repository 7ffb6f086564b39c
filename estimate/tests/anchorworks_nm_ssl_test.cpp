// The NM and SSL anchor works: the classes, days and quantities of a row, and
// the grout volume and mix. Every expected value is the published worked value
// or is worked by hand in the comment beside it.

#include "estimate/engine/anchorworks/GroutSSL.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/anchorworks/ItemsSSL.h"

#include "common/VbError.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace anchorworks_nm_ssl_test {

// ---- NM classes ------------------------------------------------------------------

struct NmLoadCase {
    std::string name;
    float td;
    std::uint8_t si;
    std::uint8_t load;
    std::string loadText;
    std::uint8_t head;
    std::string headText;
    std::uint8_t jack;
};

const NmLoadCase kNmLoadCases[] = {
    {"no design force", 0.0f, 0, 0, "", 0, "", 0},
    {"no value", kNoSingle, 1, 0, "", 0, "", 0},
    // Every bound belongs to the class below it.
    {"exactly 40 tf", 40.0f, 0, 1, "40tf以下", 1, "70tf以下", 1},
    {"exactly 400 kN", 400.0f, 1, 1, "400kN以下", 1, "700kN以下", 1},
    {"exactly 70 tf", 70.0f, 0, 2, "70tf以下", 1, "70tf以下", 2},
    {"70.01 tf", 70.01f, 0, 3, "70tf超え", 2, "70tf超え", 3},
    {"700.1 kN", 700.1f, 1, 3, "700kN超え", 2, "700kN超え", 3},
    {"exactly 150 tf", 150.0f, 0, 3, "70tf超え", 2, "70tf超え", 3},
    {"exactly 2500 kN", 2500.0f, 1, 3, "700kN超え", 2, "700kN超え", 4},
    {"above 250 tf", 250.5f, 0, 3, "70tf超え", 2, "70tf超え", 5},
};

class NmLoadClasses : public testing::TestWithParam<NmLoadCase> {};

TEST_P(NmLoadClasses, FollowTheBoundsOfTheUnitSystem)
{
    const NmLoadCase& c = GetParam();
    EXPECT_EQ(nm::GetLoadClassNM(c.td, c.si), c.load);
    EXPECT_EQ(nm::LoadClassTextNM(c.load, c.si), c.loadText);
    EXPECT_EQ(nm::GetToubuLoadClassNM(c.td, c.si), c.head);
    EXPECT_EQ(nm::ToubuLoadClassTextNM(c.head, c.si), c.headText);
    EXPECT_EQ(nm::GetJackClass(c.td, c.si), c.jack);
}

INSTANTIATE_TEST_SUITE_P(Cases, NmLoadClasses, testing::ValuesIn(kNmLoadCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(NmLengthClasses, TendonAndWearLengthsMeetTheirBounds)
{
    EXPECT_EQ(nm::GetTendonLengthClass(0.0f), 0);
    EXPECT_EQ(nm::GetTendonLengthClass(29.99f), 1);
    EXPECT_EQ(nm::TendonLengthText(1), "テンドン長＜30m");
    EXPECT_EQ(nm::GetTendonLengthClass(30.0f), 2);
    EXPECT_EQ(nm::TendonLengthText(2), "テンドン長≧30m");
    EXPECT_EQ(nm::TendonLengthText(0), "");

    EXPECT_EQ(nm::GetSonmoLengthClass(0.0f), 0);
    EXPECT_EQ(nm::GetSonmoLengthClass(20.0f), 1);
    EXPECT_EQ(nm::GetSonmoLengthClass(20.01f), 2);
    EXPECT_EQ(nm::GetSonmoLengthClass(30.0f), 2);
    EXPECT_EQ(nm::GetSonmoLengthClass(40.0f), 3);
    EXPECT_EQ(nm::GetSonmoLengthClass(40.01f), 4);
}

TEST(NmDrillingDays, LengthFactorStartsAtTenMetres)
{
    EXPECT_EQ(nm::DrillLengthFactorNM(9.99f), 1.0f);
    // 0.013 x 10 + 0.87 = 1.0; x 20 = 1.13; x 25 = 1.195.
    EXPECT_FLOAT_EQ(nm::DrillLengthFactorNM(10.0f), 1.0f);
    EXPECT_FLOAT_EQ(nm::DrillLengthFactorNM(20.0f), 1.13f);
    EXPECT_FLOAT_EQ(nm::DrillLengthFactorNM(25.0f), 1.195f);
    EXPECT_EQ(nm::DrillLengthFactorNM(kNoSingle), kNoSingle);
}

// A small NM drilling section: diameter classes 0..2, soils 0..10.
typBUGA_SAKUKOU2 SmallNmDrilling()
{
    typBUGA_SAKUKOU2 d;
    d.intMax = 2;
    d.Hensei.assign(3, typBUGA_VAL{});
    d.KeiKeisu.assign(3, typBUGA_VAL{10, std::vector<float>(11, 1.0f)});
    d.KeiKeisu[2].sglVal[3] = 1.2f;
    d.ChishitsuKeisu = typBUGA_VAL{10, std::vector<float>(11, 0.5f)};
    d.sglKeisu = {1.0f, 1.5f, 2.0f, 1.1f};
    d.SonmouKeisu[0] = typBUGA_VAL{10, std::vector<float>(11, 1.0f)};
    d.SonmouKeisu[1] = typBUGA_VAL{10, std::vector<float>(11, 2.0f)};
    d.SonmouKeisu[2] = typBUGA_VAL{4, {0.0f, 1.0f, 1.1f, 1.2f, 1.3f}};
    return d;
}

TEST(NmDrillingDays, MultiplyTheCoefficientsOfTheRow)
{
    const typBUGA_SAKUKOU2 d = SmallNmDrilling();
    // Soil 3, class 2, double tube, 20 m: 0.5 x 1.2 x 1.13 x 1.5 x 2.0 x 1.1 = 2.2374.
    EXPECT_FLOAT_EQ(nm::GetSakukouBugaNM(d, 3, 2, 1, 20.0f), 2.2374f);
    // Single tube, 5 m: 0.5 x 1.0 x 1 x 1.0 x 2.0 x 1.1 = 1.1.
    EXPECT_FLOAT_EQ(nm::GetSakukouBugaNM(d, 2, 1, 0, 5.0f), 1.1f);
    // Double tube, 25 m (wear length class 2): 2.0 x 1.1.
    EXPECT_FLOAT_EQ(nm::GetSonmoKeisuuNM(d, 3, 1, 25.0f), 2.2f);
}

TEST(NmDrillingDays, ReadsOutsideTheListsGiveNoValue)
{
    typBUGA_SAKUKOU2 d = SmallNmDrilling();
    EXPECT_EQ(nm::GetSakukouBugaNM(d, 3, 6, 0, 5.0f), kNoSingle) << "diameter class beyond the lists";
    EXPECT_EQ(nm::GetSakukouBugaNM(d, 11, 1, 0, 5.0f), kNoSingle) << "soil code beyond the lists";
    EXPECT_EQ(nm::GetSakukouBugaNM(d, 3, 1, 0, kNoSingle), kNoSingle) << "no drilled length";
    d.sglKeisu[2] = kNoSingle;
    EXPECT_EQ(nm::GetSakukouBugaNM(d, 3, 1, 0, 5.0f), kNoSingle) << "machine coefficient without value";
    d = SmallNmDrilling();
    d.SonmouKeisu[2].sglVal.resize(3);
    EXPECT_EQ(nm::GetSonmoKeisuuNM(d, 3, 0, 35.0f), kNoSingle) << "wear length class 3 not stored";
}

// The site-assembly efficiency table with the product-class column 17.
typBUGA_TABLE NmAssemblyWithClass17(float efficiency)
{
    typBUGA_TABLE t;
    t.intRowMax = 3;
    t.intColMax = 17;
    t.Buga.assign(4, std::vector<float>(18, 9.0f));
    for (auto& row : t.Buga)
        row[17] = efficiency;
    return t;
}

TEST(NmSiteAssemblyDays, PublishedValuesAtThirtyAndFortyMetres)
{
    const typBUGA_TABLE t = NmAssemblyWithClass17(1.0f);
    // 1.0 x 30 / 10 = 3.0; 40 m: 1.0 x 0.8 x 10 / 10 + 1.0 x 40 / 10 = 4.8.
    EXPECT_FLOAT_EQ(nm::GetGenbaKumitateBugaNM(t, 1, nm::kProductClassNM, 30.0f), 3.0f);
    EXPECT_FLOAT_EQ(nm::GetGenbaKumitateBugaNM(t, 1, nm::kProductClassNM, 40.0f), 4.8f);
    EXPECT_EQ(nm::GetGenbaKumitateBugaNM(t, 1, nm::kProductClassNM, kNoSingle), kNoSingle);
}

TEST(NmSiteAssemblyDays, AFileWithoutProductClass17GivesNoValue)
{
    // The editor stores only product class 0; the other column must not stand in.
    typBUGA_TABLE t;
    t.intRowMax = 3;
    t.intColMax = 0;
    t.Buga.assign(4, std::vector<float>(1, 1.0f));
    EXPECT_EQ(nm::GetGenbaKumitateBugaNM(t, 1, nm::kProductClassNM, 30.0f), kNoSingle);
    EXPECT_EQ(nm::GetGenbaKumitateBugaNM(NmAssemblyWithClass17(1.0f), 4, nm::kProductClassNM, 30.0f), kNoSingle)
        << "load class beyond the rows";
}

TEST(NmInsertionDays, ReadByTendonLengthClassAndLoadClass)
{
    typBUGA_TABLE3 t;
    t.intMaxA = 2;
    t.intMaxB = 3;
    t.intMaxC = 0;
    t.Buga.assign(3, std::vector<std::vector<float>>(4, std::vector<float>(1, 0.0f)));
    t.Buga[1][2][0] = 0.25f;
    t.Buga[2][2][0] = 0.3f;
    // 0.25 x 29.99 / 10 = 0.749750 -> 0.750; 0.3 x 30 / 10 = 0.9.
    EXPECT_FLOAT_EQ(nm::GetSounyuuBugaNM(t, 2, 29.99f), 0.75f);
    EXPECT_FLOAT_EQ(nm::GetSounyuuBugaNM(t, 2, 30.0f), 0.9f);
    EXPECT_EQ(nm::GetSounyuuBugaNM(t, 2, kNoSingle), kNoSingle);
    t.Buga[1].resize(2);
    EXPECT_EQ(nm::GetSounyuuBugaNM(t, 2, 10.0f), kNoSingle) << "load class beyond the table";
}

TEST(NmGroutVolume, CylinderOfTheNominalDiameterTimesTheFactor)
{
    // 0.115^2 x pi / 4 x (5 x 4) x 1.2 = 0.2492964 -> 0.249.
    EXPECT_FLOAT_EQ(nm::GroutVolumeNM(115, 5.0f, 4.0f, 1.2f), 0.249f);
    EXPECT_EQ(nm::GroutVolumeNM(-1, 5.0f, 4.0f, 1.2f), kNoSingle) << "diameter class 0";
    EXPECT_EQ(nm::GroutVolumeNM(115, 5.0f, 4.0f, kNoSingle), kNoSingle);
    EXPECT_EQ(nm::GroutVolumeNM(115, kNoSingle, 4.0f, 1.2f), kNoSingle);
}

TEST(NmParts, GroupsAndThePedestalParts)
{
    EXPECT_EQ(nm::PartGroupOfNM(1, false).first, 1);
    EXPECT_EQ(nm::PartGroupOfNM(1, false).last, 8);
    EXPECT_EQ(nm::PartGroupOfNM(2, true).first, 9);
    EXPECT_EQ(nm::PartGroupOfNM(2, true).last, 15);
    EXPECT_EQ(nm::PartGroupOfNM(3, false).last, 18);
    EXPECT_EQ(nm::PartGroupOfNM(3, true).last, 20);
    EXPECT_EQ(nm::PartGroupOfNM(4, false).first, 21);
    EXPECT_EQ(nm::PartGroupOfNM(4, false).last, 21);
    EXPECT_GT(nm::PartGroupOfNM(5, false).first, nm::PartGroupOfNM(5, false).last);
}

// ---- SSL classes and quantities ---------------------------------------------------------

TEST(SslEnlargement, KindAndHoleByProductAndStandard)
{
    EXPECT_EQ(ssl::GetKakukouKind(70, 1), 2);
    EXPECT_EQ(ssl::GetKakukouKind(70, 2), 3);
    EXPECT_EQ(ssl::GetKakukouKind(71, 1), 4);
    EXPECT_EQ(ssl::GetKakukouKind(71, 2), 5);
    EXPECT_EQ(ssl::GetKakukouKind(71, 3), 0);
    EXPECT_EQ(ssl::GetKakukouKind(89, 1), 0);
    EXPECT_EQ(ssl::GetKakukouLength(70, 1), 1.2f);
    EXPECT_EQ(ssl::GetKakukouDiameter(70, 1), 146.0f);
    EXPECT_EQ(ssl::GetKakukouLength(70, 2), 1.3f);
    EXPECT_EQ(ssl::GetKakukouDiameter(70, 2), 170.0f);
    EXPECT_EQ(ssl::GetKakukouLength(71, 2), 1.0f);
    EXPECT_EQ(ssl::GetKakukouDiameter(71, 1), 300.0f);
    EXPECT_EQ(ssl::GetKakukouDiameter(71, 2), 400.0f);
    EXPECT_EQ(ssl::GetKakukouLength(5, 1), 0.0f);
    EXPECT_EQ(ssl::KakukouTypeIndex(70), 0);
    EXPECT_EQ(ssl::KakukouTypeIndex(71), 1);
}

struct BitChangeCase {
    std::string name;
    float length;
    float days;
};

const BitChangeCase kBitChangeCases[] = {
    {"1.5 m one change", 1.5f, 0.06f},      // n 1: 23 / 372 = 0.0618
    {"4.5 m three changes", 4.5f, 0.08f},   // n 3: 29 / 372 = 0.0780
    {"4.6 m a fourth begun", 4.6f, 0.09f},  // n 4: 32 / 372 = 0.0860
    {"15.0 m ten changes", 15.0f, 0.13f},   // n 10: 50 / 372 = 0.1344
    {"no drilled length", 0.0f, kNoSingle}, // no days
    {"length without value", kNoSingle, kNoSingle},
};

class SslBitChange : public testing::TestWithParam<BitChangeCase> {};

TEST_P(SslBitChange, DaysPerAnchor)
{
    EXPECT_FLOAT_EQ(ssl::GetBitKoukanBuga(GetParam().length), GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(Cases, SslBitChange, testing::ValuesIn(kBitChangeCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(SslLoadClasses, PublishedBoundsAndTexts)
{
    EXPECT_EQ(ssl::GetLoadClass(0.0f), 0);
    EXPECT_EQ(ssl::LoadClassName(0), "");
    EXPECT_EQ(ssl::GetLoadClass(399.9f), 1);
    EXPECT_EQ(ssl::LoadClassName(1), "400kN未満");
    EXPECT_EQ(ssl::GetLoadClass(400.0f), 2);
    EXPECT_EQ(ssl::LoadClassName(2), "1300kN未満");
    EXPECT_EQ(ssl::GetLoadClass(1300.0f), 3);
    EXPECT_EQ(ssl::LoadClassName(3), "2000kN未満");
    EXPECT_EQ(ssl::GetLoadClass(2000.0f), 4);
    EXPECT_EQ(ssl::LoadClassName(4), "2000kN以上");
    EXPECT_EQ(ssl::LoadClassName(7), "2000kN以上");
    EXPECT_EQ(ssl::GetLoadClass(kNoSingle), 0);
}

TEST(SslRelocation, TiersAndIntervalPerTenMetres)
{
    // (3 / 2) x (10 / 20) = 0.750.
    EXPECT_FLOAT_EQ(ssl::RelocationQuantitySSL(2, estimate_unit::kPer10m, 2.5f, 20.0), 0.75f);
    // Per anchor the spacing is the length: (2 / 1) x (2.5 / 10) = 0.5.
    EXPECT_FLOAT_EQ(ssl::RelocationQuantitySSL(1, estimate_unit::kOneAnchor, 2.5f, 10.0), 0.5f);
    // (4 / 3) x (10 / 10) = 1.3333 -> 1.333.
    EXPECT_FLOAT_EQ(ssl::RelocationQuantitySSL(3, estimate_unit::kPer10m, 0.0f, 10.0), 1.333f);
}

TEST(SslRelocation, ZeroTiersOrIntervalGiveNoValue)
{
    EXPECT_EQ(ssl::RelocationQuantitySSL(0, estimate_unit::kPer10m, 2.5f, 20.0), kNoSingle);
    EXPECT_EQ(ssl::RelocationQuantitySSL(2, estimate_unit::kPer10m, 2.5f, 0.0), kNoSingle);
    EXPECT_EQ(ssl::RelocationQuantitySSL(2, estimate_unit::kOneAnchor, kNoSingle, 20.0), kNoSingle);
}

TEST(SslScaffold, AreaTimesTheLengthAndAZeroAreaStillALine)
{
    // 1.25 m2 x 10 m = 12.5 空m3; x 2.5 m spacing = 3.125.
    EXPECT_FLOAT_EQ(ssl::ScaffoldQuantitySSL(1.25, estimate_unit::kPer10m, 2.5f), 12.5f);
    EXPECT_FLOAT_EQ(ssl::ScaffoldQuantitySSL(1.25, estimate_unit::kOneSection, 2.5f), 3.125f);
    EXPECT_EQ(ssl::ScaffoldQuantitySSL(0.0, estimate_unit::kPer10m, 2.5f), 0.0f);
    EXPECT_EQ(ssl::ScaffoldQuantitySSL(kNoDouble, estimate_unit::kPer10m, 2.5f), kNoSingle);
}

TEST(SslDays, PerOutputAndZeroOutput)
{
    // 1 / 3 = 0.3333 -> 0.333.
    EXPECT_FLOAT_EQ(DaysOfOutput(3.0f), 0.333f);
    EXPECT_EQ(DaysOfOutput(0.0f), kNoSingle);
    EXPECT_EQ(DaysOfOutput(kNoSingle), kNoSingle);
    EXPECT_FLOAT_EQ(ssl::GetTyuunyuuBugaSSL(4.0f), 0.25f);
    EXPECT_EQ(ssl::GetTyuunyuuBugaSSL(0.0f), kNoSingle);
}

// ---- SSL grout -------------------------------------------------------------------------

ssl::GroutHoleSSL SslHole(std::int16_t product, float packer, float hose)
{
    ssl::GroutHoleSSL h;
    h.product = product;
    h.stdd1 = 1;
    h.digFaiSize = 135;
    h.holeLength = 10.0f;
    h.anchorLength = 8.0f;
    h.freeLength = 5.0f;
    h.closureLength = 0.5f;
    h.k0 = 1.0f;
    h.k1 = 2.0f;
    h.packer = packer;
    h.hose = hose;
    return h;
}

struct GroutCase {
    std::string name;
    ssl::GroutHoleSSL hole;
    float volume;
};

// A = pi x 0.0675^2 = 0.01431388 m2 at 135 mm.
const GroutCase kGroutCases[] = {
    // A x 10 x 1.0 = 0.14314 -> 0.143 (the published value).
    {"SSL without packer", SslHole(5, 1.0f, 1.0f), 0.143f},
    // A x 2 + A x 9 x 1 = 11 A = 0.15745 -> 0.157.
    {"SSL packer and hose", SslHole(5, 2.0f, 2.0f), 0.157f},
    // A x 2 + A x 3 x 1 = 5 A = 0.07157 -> 0.072.
    {"SSL packer without hose", SslHole(5, 2.0f, 1.0f), 0.072f},
    {"QSA with packer", SslHole(89, 2.0f, 2.0f), 0.072f},
    {"QSA without packer", SslHole(89, 1.0f, 2.0f), 0.143f},
    // pi x 0.073^2 x 1.2 = 0.02009 (146 mm x 1.2 m); + A + A x 0.5 x 2 = 2 A:
    // 0.02009 + 0.02863 = 0.04872 -> 0.049.
    {"SSL-M without hose", SslHole(70, 1.0f, 1.0f), 0.049f},
    // 0.02009 + A x (10 - 3) + A = 0.02009 + 8 A = 0.13460 -> 0.135.
    {"SSL-M with hose", SslHole(70, 1.0f, 2.0f), 0.135f},
    // pi x 0.15^2 x 1.0 x 2 = 0.14137 + A x 0.5 x 2 = 0.15568 -> 0.156.
    {"SSL-P without hose", SslHole(71, 1.0f, 1.0f), 0.156f},
    // 0.14137 + A x (10 - 3 - 1) + A = 0.14137 + 7 A = 0.24157 -> 0.242.
    {"SSL-P with hose", SslHole(71, 1.0f, 2.0f), 0.242f},
    {"another product", SslHole(17, 1.0f, 1.0f), 0.0f},
};

class SslGroutVolume : public testing::TestWithParam<GroutCase> {};

TEST_P(SslGroutVolume, OfOneAnchor)
{
    EXPECT_FLOAT_EQ(ssl::GroutVolumeSSL(GetParam().hole), GetParam().volume);
}

INSTANTIATE_TEST_SUITE_P(Cases, SslGroutVolume, testing::ValuesIn(kGroutCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(SslGroutVolume, UnknownDiameterOrMissingLengthGivesNoValue)
{
    ssl::GroutHoleSSL h = SslHole(5, 1.0f, 1.0f);
    h.digFaiSize = -1;
    EXPECT_EQ(ssl::GroutVolumeSSL(h), kNoSingle);
    h = SslHole(5, 2.0f, 1.0f);
    h.freeLength = kNoSingle;
    EXPECT_EQ(ssl::GroutVolumeSSL(h), kNoSingle);
    // A length the formula does not use does not matter.
    h = SslHole(5, 1.0f, 1.0f);
    h.freeLength = kNoSingle;
    EXPECT_FLOAT_EQ(ssl::GroutVolumeSSL(h), 0.143f);
}

TEST(SslGroutMix, PublishedBagsAndAdmixture)
{
    // 0.25 / 0.7 = 0.357 -> 0.36; 1000 / (12.5 + 0.36 + 7.9) = 48.1696 -> 48.17.
    const float bags = ssl::GetResultCementNeriageRyo(ssl::kAdmixtureGravity, ssl::kWaterCementRatio);
    EXPECT_FLOAT_EQ(bags, 48.17f);
    // 48.17 x 25 x 0.01 = 12.0425 -> 12.04.
    EXPECT_FLOAT_EQ(ssl::GetResultKonwaRyo(bags), 12.04f);
    EXPECT_EQ(ssl::GetResultCementNeriageRyo(0.0f, 50), kNoSingle);
    EXPECT_EQ(ssl::GetResultKonwaRyo(kNoSingle), kNoSingle);
    try {
        ssl::GetResultCementNeriageRyo(0.7f, 2000);
        FAIL() << "water of 50000 litres per bag fits no Integer";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kOverflow);
    }
}

} // namespace anchorworks_nm_ssl_test
} // namespace tarvek::estimate
