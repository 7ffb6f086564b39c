#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/PriceConversions.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/PriceLookups.h"

#include "common/FileError.h"
#include "common/MessageSink.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvek::estimate {
namespace price_factory_data_test {

namespace fs = std::filesystem;
using test_support::ScratchDir;

fs::path factoryFolder()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov";
}

struct Factory {
    typPRICEINFO info;
    PriceHistoryList history;
    Factory() { EXPECT_EQ(ReadPriceInfoFile(factoryFolder() / "Tanka.t140", info, history), 0); }
};

TEST(FactoryPriceFile, LoadsAndSavesByteForByte)
{
    const std::string shipped = readFileBytes(factoryFolder() / "Tanka.t140");
    Factory factory;
    EXPECT_EQ(FormatPriceFile(factory.history, factory.info), shipped);
    EXPECT_EQ(CheckPriceInfoFile(factoryFolder() / "Tanka.t140"), 0);

    // Through a save on the day of its entry, as the editor saves it.
    ScratchDir dir;
    RecordingMessageSink messages;
    const std::string date = factory.history[0].substr(0, 10);
    const std::string reason = factory.history[0].substr(11);
    ASSERT_EQ(WritePriceInfoFile(dir / "Tanka.t140", reason, factory.info, factory.history, messages, date), 0);
    EXPECT_EQ(ScratchDir::read(dir / "Tanka.t140"), shipped);
}

TEST(FactoryPriceFile, TheAdditionFileLoadsAndSavesByteForByte)
{
    const std::string shipped = readFileBytes(factoryFolder() / "AddTankaV1102.tnk");
    const typPRICEINFO addition = ParsePriceLists(shipped, "AddTankaV1102.tnk");
    EXPECT_EQ(FormatPriceLists(addition), shipped);
    // Products 29 and up, after the 28 of a version 11 file.
    ASSERT_GT(addition.usrAnc.count(), 0);
    EXPECT_EQ(addition.usrAnc(1).intMtCode, 29);
    for (int p = 1; p <= addition.usrAnc.count(); ++p) {
        EXPECT_EQ(addition.usrAnc(p).intMtCode, 28 + p);
    }
}

// Every product stands at the position of its code.
TEST(FactoryPriceFile, ProductsOneToNinetyTwoWithoutGaps)
{
    Factory factory;
    ASSERT_EQ(factory.info.usrAnc.count(), 92);
    for (std::int16_t mt = 1; mt <= 92; ++mt) {
        EXPECT_EQ(FindAncIndex(factory.info, mt), mt);
    }
    EXPECT_EQ(factory.info.usrAnc(89).strAmtName, "QSA型永久アンカー");
    EXPECT_EQ(factory.info.usrAnc(92).strAmtName, "ESCON受圧板");
}

TEST(FactoryPriceFile, TheRecordsTheEstimatorsFindByFixedKey)
{
    Factory factory;
    const typPRICEINFO& info = factory.info;
    EXPECT_GT(FindPriceIndex(info, kMtCodeLabour, 0, 0), 0);
    EXPECT_GT(FindPriceIndex(info, kMtCodePourMaterial, 0, 0), 0);
    for (std::int16_t diameterClass = 1; diameterClass <= 6; ++diameterClass) {
        EXPECT_GT(FindPriceIndex(info, kMtCodeDrillingWear, diameterClass, 0), 0) << diameterClass;
    }
    EXPECT_GT(FindPriceIndex(info, 72, 1, 0), 0);
    EXPECT_GT(FindPriceIndex(info, 79, 0, 0), 0);
    for (std::int16_t jack = 0; jack <= 5; ++jack) {
        EXPECT_GT(FindAncStddIndex(info, 37, jack, 0), 0) << jack;
        EXPECT_GT(FindPriceIndex(info, 37, jack, 0), 0) << jack;
    }
    // Labour kinds 0..10 as items 1..11, grout kinds 1..4, cement and admixture.
    EXPECT_EQ(GetAncPartsNum(info, kMtCodeLabour), 11);
    EXPECT_EQ(info.usrItem(FindItemIndex(info, kMtCodeLabour, 1)).strName, "世話役");
    EXPECT_EQ(info.usrItem(FindItemIndex(info, kMtCodeLabour, 3)).strName, "普通作業員");
    EXPECT_EQ(info.usrItem(FindItemIndex(info, kMtCodeLabour, 5)).strName, "とび工");
    EXPECT_EQ(info.usrItem(FindItemIndex(info, kMtCodeLabour, 11)).strName, "技術員");
    EXPECT_EQ(GetAncPartsNum(info, kMtCodePourMaterial), 6);
    EXPECT_EQ(info.usrItem(FindItemIndex(info, kMtCodePourMaterial, 4)).strName, "モルタル(アンカー)");
    EXPECT_EQ(GetAncPartsNum(info, kMtCodeDrillingWear), 10);
    EXPECT_EQ(GetAncPartsNum(info, 79), 7);
    // Machines of the rate kinds' machine lists: (code, standard 1, 0).
    for (const auto& [mt, s1] : {std::pair<std::int16_t, std::int16_t>{31, 1},
                                 {32, 3},
                                 {35, 5},
                                 {36, 2},
                                 {44, 1},
                                 {45, 3},
                                 {73, 1},
                                 {74, 1},
                                 {80, 1},
                                 {83, 1}}) {
        EXPECT_GT(FindPriceIndex(info, mt, s1, 0), 0) << mt << "/" << s1;
    }
}

// The products whose standards are named from the tendon catalogue and the
// product catalogues have their first standard at the codes the naming
// looks up, and as many standards as the catalogue has rows.
struct NamedProduct {
    std::int16_t mtcode;
    std::int16_t first1;
    std::int16_t first2;
    int standards;
};

class FactoryStandards : public testing::TestWithParam<NamedProduct> {};

TEST_P(FactoryStandards, StartAtTheNamingsFirstStandard)
{
    Factory factory;
    const NamedProduct& p = GetParam();
    const PricePosition first = FindAncStddIndex(factory.info, p.mtcode, p.first1, p.first2);
    ASSERT_GT(first, 0);
    int count = 0;
    for (int i = first; i <= factory.info.usrStdd.count() && factory.info.usrStdd(i).intMtCode == p.mtcode; ++i) {
        const typPRICE_STDD& s = factory.info.usrStdd(i);
        ++count;
        EXPECT_GT(FindPriceIndex(factory.info, p.mtcode, s.intStddCode1, s.intStddCode2), 0);
        EXPECT_GT(FindAncInfoIndex(factory.info, p.mtcode, s.intStddCode1, s.intStddCode2, AncInfoKind::Standard), 0);
    }
    EXPECT_EQ(count, p.standards);
    EXPECT_GT(FindAncInfoIndex(factory.info, AncInfoKind::Common, p.mtcode, 0, 0), 0);
}

// Tendon rows: dbTENDON's rows of the method; catalogue rows: the
// catalogue editors' row counts.
INSTANTIATE_TEST_SUITE_P(
    Products, FactoryStandards,
    testing::Values(
        NamedProduct{1, 1, 1, 24}, NamedProduct{2, 1, 1, 24}, NamedProduct{7, 1, 0, 24}, NamedProduct{4, 1, 1, 12},
        NamedProduct{5, 1, 1, 12}, NamedProduct{55, 1, 1, 24}, NamedProduct{56, 1, 1, 12}, NamedProduct{59, 1, 0, 24},
        NamedProduct{63, 1, 0, 7}, NamedProduct{64, 1, 1, 24}, NamedProduct{70, 1, 1, 7}, NamedProduct{71, 1, 1, 5},
        NamedProduct{77, 1, 1, 6}, NamedProduct{78, 1, 1, 6}, NamedProduct{84, 1, 1, 14}, NamedProduct{88, 1, 1, 7},
        NamedProduct{8, 1, 0, 7}, NamedProduct{9, 1, 0, 7}, NamedProduct{85, 1, 1, 7}, NamedProduct{86, 1, 1, 7},
        NamedProduct{17, 1, 1, 14}, NamedProduct{58, 1, 1, 54}, NamedProduct{22, 1, 1, 54}, NamedProduct{23, 1, 1, 18},
        NamedProduct{26, 1, 1, 56}, NamedProduct{57, 1, 1, 67}, NamedProduct{65, 1, 1, 26}, NamedProduct{66, 1, 1, 4},
        NamedProduct{67, 1, 1, 18}, NamedProduct{68, 1, 1, 30}, NamedProduct{69, 1, 1, 72}, NamedProduct{75, 1, 1, 23},
        NamedProduct{76, 1, 1, 27}, NamedProduct{90, 1, 1, 13}, NamedProduct{91, 1, 1, 8}, NamedProduct{92, 1, 1, 18},
        NamedProduct{89, 1, 1, 4}),
    [](const auto& info) { return "Product" + std::to_string(info.param.mtcode); });

// The shipped file holds what the version updates give a converted file.
TEST(FactoryPriceFile, HoldsThePricesOfTheVersionUpdates)
{
    Factory factory;
    const typPRICEINFO& info = factory.info;
    EXPECT_EQ(info.usrTanka(FindPriceIndex(info, 92, 1, 1)).price(1), 126000);
    EXPECT_EQ(info.usrTanka(FindPriceIndex(info, 92, 2, 9)).price(1), 249000);
    EXPECT_EQ(info.usrStdd(FindAncStddIndex(info, 92, 2, 9)).strAmtName, "ESCON29SS-450");
    EXPECT_EQ(info.usrTanka(FindPriceIndex(info, 76, 1, 25)).price(1), 396000);
    EXPECT_EQ(info.usrTanka(FindPriceIndex(info, 76, 1, 27)).price(2), 251);
    EXPECT_EQ(info.usrStdd(FindAncStddIndex(info, 76, 1, 24)).strAmtName, "AP-5.6-470");
    EXPECT_EQ(info.usrTanka(FindPriceIndex(info, 5, 2, 4)).price(1), 83709);
    EXPECT_EQ(info.usrTanka(FindPriceIndex(info, 29, 4, 0)).price(1), 105000);
    EXPECT_EQ(info.usrTanka(FindPriceIndex(info, 63, 7, 0)).price(18), 1910);
    EXPECT_EQ(info.usrTanka(FindPriceIndex(info, 89, 1, 2)).price(1), 525);
    EXPECT_EQ(GetAncPartsNum(info, 63), 18);
    EXPECT_EQ(GetAncPartsNum(info, 89), 18);
    EXPECT_EQ(info.usrAncInfo(FindAncInfoIndex(info, 63, 0, 0, AncInfoKind::Common)).value(2), 1.5f);
    EXPECT_EQ(info.usrAncInfo(FindAncInfoIndex(info, 89, 0, 0, AncInfoKind::Common)).value(1), 3.0f);
    EXPECT_EQ(info.usrExtra(FindExtraIndex(info, 89, 1, 1)).strName, "注入材");
}

// The labour record holds only the wages whose source data/README.md names
// (公共工事設計労務単価, 平成27年2月から適用, 東京都): 土木一般世話役, 特殊作業員,
// 普通作業員, 法面工, とび工, 運転手(特殊), 運転手(一般) and 鉄筋工 for labour
// kinds 0 to 4 and 6 to 8, ブロック工 (kind 5, which that row does not set) as
// the representative value the file names, and 技師(B) and 技術員
// (設計業務委託等技術者単価) for kinds 9 and 10.
TEST(FactoryPriceFile, TheLabourRecordHoldsTheNamedWagesOnly)
{
    Factory factory;
    const typPRICEINFO& info = factory.info;
    const PricePosition labour = FindPriceIndex(info, kMtCodeLabour, 0, 0);
    ASSERT_GT(labour, 0);
    const typPRICE_TANKA& wages = info.usrTanka(labour);
    const std::int32_t expected[11] = {23300, 22000, 19200, 24400, 24600, 23000, 21600, 17900, 24800, 31500, 21800};
    for (int kind = 0; kind <= 10; ++kind) {
        EXPECT_EQ(wages.price(kind + 1), expected[kind]) << "labour kind " << kind;
    }
    for (int item = 12; item <= kTankaPriceCount; ++item) {
        EXPECT_EQ(wages.price(item), kNoLong) << item;
    }
}

// A version 11 file with the tendons 11 and 12 converts with the shipped
// addition file.
TEST(FactoryPriceFile, TheShippedAdditionConvertsAVersion11File)
{
    ScratchDir dir;
    fs::copy_file(factoryFolder() / "AddTankaV1102.tnk", dir / "AddTankaV1102.tnk");
    typPRICEINFO old;
    for (std::int16_t mt = 1; mt <= 28; ++mt) {
        old.usrAnc.append({mt, "v11", "v11"});
    }
    for (std::int16_t k = 1; k <= 28; ++k) {
        typPRICE_TANKA r;
        r.intMtCode = 11;
        r.intStddCode1 = 1;
        r.intStddCode2 = k;
        r.price(1) = 1000 + k;
        old.usrTanka.append(r);
    }
    for (std::int16_t k = 1; k <= 20; ++k) {
        typPRICE_TANKA r;
        r.intMtCode = 12;
        r.intStddCode1 = 1;
        r.intStddCode2 = k;
        r.price(1) = 2000 + k;
        old.usrTanka.append(r);
    }
    std::string bytes = FormatPriceFile({"2010/04/01 v11"}, old);
    bytes.replace(0, bytes.find("\r\n"), "\"DirOrov PRICEINFOFILE H22_03\"");
    dir.put("Old.t22", bytes);

    typPRICEINFO info;
    PriceHistoryList history;
    RecordingMessageSink messages;
    ASSERT_EQ(ConvertPriceInfoFile22(dir.path(), "Old.t22", "New.t140", info, history, messages), 0);
    EXPECT_EQ(info.usrAnc.count(), 88);
    EXPECT_EQ(info.usrAnc(29).strAmtName, "削孔損耗材料");
    EXPECT_EQ(info.usrTanka(FindPriceIndex(info, 85, 1, 28)).price(1), 1028);
    EXPECT_EQ(info.usrTanka(FindPriceIndex(info, 86, 1, 20)).price(1), 2020);
    EXPECT_EQ(CheckPriceInfoFile(dir / "New.t140"), 0);
}

} // namespace price_factory_data_test
} // namespace tarvek::estimate
