#include "estimate/engine/PriceConversions.h"

#include "OldPriceFiles.h"

#include "estimate/engine/PriceFile.h"
#include "estimate/engine/PriceLookups.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/cp932.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvek::estimate {
namespace price_conversions_test {

namespace fs = std::filesystem;
using test_support::ScratchDir;

using namespace old_price_files;

struct Session {
    typPRICEINFO info;
    PriceHistoryList history{"2026/01/01 loaded"};
    RecordingMessageSink messages;
};

TEST(PriceConversion13, WritesTheTwinWithTheAdditionsAndLeavesTheOldFile)
{
    ScratchDir dir;
    const fs::path old = putOld(dir, "Mine.t130", kPriceSignatureH25_12, version13());
    const std::string oldBytes = ScratchDir::read(old);
    Session s;
    ASSERT_TRUE(UpdatePriceInfoFile(dir.path(), "Mine.t130", s.info, s.history, s.messages, {}));
    EXPECT_EQ(ScratchDir::read(old), oldBytes);

    typPRICEINFO out;
    PriceHistoryList outHistory;
    ASSERT_EQ(ReadPriceInfoFile(dir / "Mine.t140", out, outHistory), 0);
    EXPECT_TRUE(out == s.info);
    EXPECT_EQ(outHistory[1], "2014/04/01 初期");
    EXPECT_EQ(outHistory[0].substr(10), " 初期読込み時変更");

    // The anchor panel: four standards and prices right after the 23rd.
    EXPECT_EQ(FindAncStddIndex(out, 76, 1, 24), FindAncStddIndex(out, 76, 1, 23) + 1);
    EXPECT_EQ(FindAncStddIndex(out, 76, 1, 27), 27);
    EXPECT_EQ(FindAncStddIndex(out, 76, 2, 1), 28);
    EXPECT_EQ(out.usrStdd(27).strAmtName, "AP-5.6-800");
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 76, 1, 24)).price(1), 358000);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 76, 1, 27)).price(1), 448000);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 76, 1, 27)).price(2), 251);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 76, 1, 27)).price(3), -9999999);
    EXPECT_EQ(FindPriceIndex(out, 76, 2, 1), 28);

    // Product 63: 18 items, the next product's follow at once.
    EXPECT_EQ(GetAncPartsNum(out, 63), 18);
    EXPECT_EQ(FindItemIndex(out, 64, 1), 19);
    EXPECT_EQ(out.usrItem(12).strCaption, "ベルコート※1");
    EXPECT_EQ(out.usrItem(12).strName, "ベルコート");
    EXPECT_EQ(out.usrItem(12).strTani, "本");
    EXPECT_EQ(out.usrItem(18).strName, "工場組立加工費");
    EXPECT_EQ(out.usrItem(6).strName, "ベルワッシャー(RN)");
    const typPRICE_TANKA& p631 = out.usrTanka(FindPriceIndex(out, 63, 1, 0));
    EXPECT_EQ(p631.price(1), 520);
    EXPECT_EQ(p631.price(12), -9999999);
    EXPECT_EQ(p631.price(18), 890);
    EXPECT_EQ(p631.price(30), -9999999);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 63, 7, 0)).price(8), 8600);
    EXPECT_EQ(FindExtraIndex(out, 63, 1, 2), 0);
    EXPECT_EQ(FindExtraIndex(out, 63, 1, 3), 2);
    const typPRICE_ANCINFO& c63 = out.usrAncInfo(FindAncInfoIndex(out, AncInfoKind::Common, 63, 0, 0));
    EXPECT_EQ(c63.value(1), 9.0f);
    EXPECT_EQ(c63.value(2), 1.5f);
    EXPECT_EQ(c63.value(3), -9.0E+10f);
    const typPRICE_ANCINFO& m631 = out.usrAncInfo(FindAncInfoIndex(out, 63, 1, 0, AncInfoKind::Standard));
    EXPECT_EQ(m631.value(1), -9.0E+10f);
    EXPECT_EQ(m631.value(4), 0.1f);
    const typPRICE_ANCINFO& m637 = out.usrAncInfo(FindAncInfoIndex(out, 63, 7, 0, AncInfoKind::Standard));
    EXPECT_EQ(m637.value(1), 2.0f);
    EXPECT_EQ(m637.value(3), 0.7f);

    // Product 89: four standards, 18 items, four prices, its extra and its
    // common material record.
    EXPECT_EQ(FindAncIndex(out, 89), 89);
    EXPECT_EQ(out.usrAnc(89).strAmtName, "QSA型永久アンカー");
    EXPECT_GT(FindAncStddIndex(out, 89, 1, 4), 0);
    EXPECT_EQ(FindAncStddIndex(out, 89, 1, 5), 0);
    EXPECT_EQ(GetAncPartsNum(out, 89), 18);
    EXPECT_EQ(out.usrItem(FindItemIndex(out, 89, 8)).strCaption, "防錆材(オイルキャップ内＋ボトムカバー内)");
    EXPECT_EQ(out.usrItem(FindItemIndex(out, 89, 11)).strName, "パッカー");
    const typPRICE_TANKA& q4 = out.usrTanka(FindPriceIndex(out, 89, 1, 4));
    EXPECT_EQ(q4.price(1), 1268);
    EXPECT_EQ(q4.price(6), 3432);
    EXPECT_EQ(q4.price(7), 500);
    EXPECT_EQ(q4.price(17), -9999999);
    EXPECT_EQ(q4.price(18), 1500);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 89, 1, 1)).price(3), 15500);
    EXPECT_EQ(out.usrExtra(FindExtraIndex(out, 89, 1, 1)).strName, "注入材");
    const typPRICE_ANCINFO& c89 = out.usrAncInfo(FindAncInfoIndex(out, 89, 0, 0, AncInfoKind::Common));
    EXPECT_EQ(c89.value(1), 3.0f);
    EXPECT_EQ(c89.value(4), 1.0f);
    EXPECT_EQ(c89.value(5), -9.0E+10f);

    // Renamed products; the H25_12 file keeps its wear price.
    EXPECT_EQ(out.usrAnc(70).strEditName, "SSL-M型永久アンカー");
    EXPECT_EQ(out.usrAnc(72).strAmtName, "拡孔損耗材料(SSL永久アンカー)");
    EXPECT_EQ(out.usrAnc(4).strAmtName, "KTB・荷重分散型永久アンカー");
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 29, 4, 0)).price(1), 10500);
}

TEST(PriceConversion13, AnH25_03FileGetsTheWearPriceTenTimes)
{
    ScratchDir dir;
    putOld(dir, "Old.t130", kPriceSignatureH25_03, version13());
    Session s;
    ASSERT_TRUE(UpdatePriceInfoFile(dir.path(), "Old.t130", s.info, s.history, s.messages, {}));
    EXPECT_EQ(s.info.usrTanka(FindPriceIndex(s.info, 29, 4, 0)).price(1), 105000);

    // Only 10500 was the wrong entry.
    typPRICEINFO other = version13();
    other.usrTanka.update(FindPriceIndex(other, 29, 4, 0), [](typPRICE_TANKA& r) { r.price(1) = 12000; });
    putOld(dir, "Other.t130", kPriceSignatureH25_03, other);
    ASSERT_TRUE(UpdatePriceInfoFile(dir.path(), "Other.t130", s.info, s.history, s.messages, {}));
    EXPECT_EQ(s.info.usrTanka(FindPriceIndex(s.info, 29, 4, 0)).price(1), 12000);
}

TEST(PriceConversion13, ATwinThatExistsStopsItAndSoDoesAnotherSignature)
{
    ScratchDir dir;
    putOld(dir, "Mine.t130", kPriceSignatureH25_12, version13());
    dir.put("MINE.T140", "the user's own");
    Session s;
    EXPECT_FALSE(UpdatePriceInfoFile(dir.path(), "Mine.t130", s.info, s.history, s.messages, {}));
    EXPECT_EQ(ScratchDir::read(dir / "MINE.T140"), "the user's own");
    EXPECT_EQ(s.info.usrAnc.count(), 0);
    EXPECT_EQ(s.history[0], "2026/01/01 loaded");

    // The editors pass their .t140 file: its own twin.
    putOld(dir, "Cur.t140", kPriceFileSignature, version13());
    EXPECT_FALSE(UpdatePriceInfoFile(dir.path(), "Cur.t140", s.info, s.history, s.messages, {}));

    putOld(dir, "Older.t130", kPriceSignatureV1100, version13());
    EXPECT_FALSE(UpdatePriceInfoFile(dir.path(), "Older.t130", s.info, s.history, s.messages, {}));
    EXPECT_FALSE(fs::exists(dir / "Older.t140"));
    EXPECT_FALSE(UpdatePriceInfoFile(dir.path(), "None.t130", s.info, s.history, s.messages, {}));
}

TEST(PriceConversion13, TheStandardsAreNamedBeforeTheChanges)
{
    ScratchDir dir;
    putOld(dir, "Mine.t130", kPriceSignatureH25_12, version13());
    Session s;
    int calls = 0;
    const PriceStandardNamer namer = [&](typPRICEINFO& info) {
        ++calls;
        EXPECT_EQ(FindAncIndex(info, 89), 0);
        info.usrStdd.update(1, [](typPRICE_STDD& r) { r.strAmtName = "named"; });
    };
    ASSERT_TRUE(UpdatePriceInfoFile(dir.path(), "Mine.t130", s.info, s.history, s.messages, namer));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.info.usrStdd(1).strAmtName, "named");
}

// A file without what a step changes in place is not converted at all.
TEST(PriceConversion13, AFileWithoutTheAnchorPanelsStandardsIsAnErrorAndNothingIsWritten)
{
    ScratchDir dir;
    typPRICEINFO info = version13();
    info.usrStdd.erase(23);
    info.usrStdd.erase(22);
    putOld(dir, "Short.t130", kPriceSignatureH25_12, info);
    Session s;
    try {
        UpdatePriceInfoFile(dir.path(), "Short.t130", s.info, s.history, s.messages, {});
        FAIL() << "converted";
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("Short.t130"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("(76,1,1)"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(dir / "Short.t140"));
    EXPECT_EQ(s.info.usrAnc.count(), 0);
}

TEST(PriceConversion13, ADamagedOldFileIsAnErrorNamingItsLineAndNothingIsWritten)
{
    ScratchDir dir;
    const fs::path old = putOld(dir, "Cut.t130", kPriceSignatureH25_12, version13());
    const std::string bytes = ScratchDir::read(old);
    dir.put("Cut.t130", bytes.substr(0, bytes.size() / 2));
    Session s;
    try {
        UpdatePriceInfoFile(dir.path(), "Cut.t130", s.info, s.history, s.messages, {});
        FAIL() << "converted";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kInputPastEnd);
        EXPECT_NE(std::string(e.what()).find("行目"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(dir / "Cut.t140"));
    EXPECT_EQ(s.history[0], "2026/01/01 loaded");
}

// The earlier version 14 contents: products 1 to 91 (H28_06) or 92 with the
// ESCON records unpriced (H29_09).
typPRICEINFO earlierVersion14(bool withEscon)
{
    typPRICEINFO info;
    products(info, 1, withEscon ? 92 : 91);
    info.usrStdd.append({5, 2, 4, "s", "s"});
    info.usrItem.append({5, 1, "c", "n", "m"});
    info.usrTanka.append(tanka(5, 2, 4, 88709));
    info.usrTanka.append(tanka(76, 1, 25, 388000));
    if (withEscon) {
        for (std::int16_t k = 0; k < 18; ++k) {
            info.usrStdd.append(
                {92, static_cast<std::int16_t>(k / 9 + 1), static_cast<std::int16_t>(k % 9 + 1), "e", "e"});
        }
        info.usrItem.append({92, 1, "ESCON受圧板", "ESCON受圧板", "基"});
        for (std::int16_t k = 0; k < 18; ++k) {
            info.usrTanka.append(
                tanka(92, static_cast<std::int16_t>(k / 9 + 1), static_cast<std::int16_t>(k % 9 + 1), -9999999));
        }
    }
    return info;
}

TEST(PriceConversionV1403, AnH28_06FileGetsTheEsconRecordsAndTheirPrices)
{
    ScratchDir dir;
    putOld(dir, "Tanka.t140", kPriceSignatureH28_06, earlierVersion14(false));
    Session s;
    ASSERT_TRUE(UpdatePriceInfoV1403(dir.path(), "Tanka.t140", s.info, s.history, s.messages));
    EXPECT_EQ(CheckPriceInfoFile(dir / "Tanka.t140"), 0);
    typPRICEINFO out;
    PriceHistoryList history;
    ASSERT_EQ(ReadPriceInfoFile(dir / "Tanka.t140", out, history), 0);
    EXPECT_TRUE(out == s.info);
    EXPECT_EQ(history[0].substr(10), " 初期読込み時変更(V14.03)");

    EXPECT_EQ(out.usrAnc.count(), 92);
    EXPECT_EQ(out.usrAnc(92).strEditName, "ESCON受圧板");
    EXPECT_EQ(out.usrStdd.count(), 1 + 18);
    EXPECT_EQ(out.usrItem.count(), 1 + 1);
    EXPECT_EQ(out.usrTanka.count(), 2 + 18);
    EXPECT_EQ(out.usrStdd(FindAncStddIndex(out, 92, 2, 9)).strAmtName, "ESCON29SS-450");
    EXPECT_EQ(out.usrStdd(FindAncStddIndex(out, 92, 1, 4)).strAmtName, "ESCON24C-230");
    EXPECT_EQ(out.usrItem(FindItemIndex(out, 92, 1)).strTani, "基");
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 92, 1, 1)).price(1), 126000);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 92, 1, 9)).price(1), 183000);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 92, 2, 1)).price(1), 160000);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 92, 2, 9)).price(1), 249000);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 92, 2, 9)).price(2), -9999999);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 5, 2, 4)).price(1), 83709);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 76, 1, 25)).price(1), 396000);
}

TEST(PriceConversionV1403, AnH29_09FileGetsThePricesButNoSecondSetOfRecords)
{
    ScratchDir dir;
    putOld(dir, "Tanka.t140", kPriceSignatureH29_09, earlierVersion14(true));
    Session s;
    ASSERT_TRUE(UpdatePriceInfoV1403(dir.path(), "Tanka.t140", s.info, s.history, s.messages));
    EXPECT_EQ(s.info.usrAnc.count(), 92);
    EXPECT_EQ(s.info.usrStdd.count(), 1 + 18);
    EXPECT_EQ(s.info.usrTanka.count(), 2 + 18);
    EXPECT_EQ(s.info.usrTanka(FindPriceIndex(s.info, 92, 1, 2)).price(1), 134000);
    EXPECT_EQ(s.info.usrTanka(FindPriceIndex(s.info, 92, 2, 5)).price(1), 195000);
    // The two single fixes belong to H28_06 files.
    EXPECT_EQ(s.info.usrTanka(FindPriceIndex(s.info, 5, 2, 4)).price(1), 88709);
    EXPECT_EQ(s.info.usrTanka(FindPriceIndex(s.info, 76, 1, 25)).price(1), 388000);
}

TEST(PriceConversionV1403, AnH29_09FileWithoutTheEsconRecordsIsAnErrorAndStays)
{
    ScratchDir dir;
    const fs::path file = putOld(dir, "Tanka.t140", kPriceSignatureH29_09, earlierVersion14(false));
    const std::string before = ScratchDir::read(file);
    Session s;
    EXPECT_THROW(UpdatePriceInfoV1403(dir.path(), "Tanka.t140", s.info, s.history, s.messages), VbError);
    EXPECT_EQ(ScratchDir::read(file), before);
    EXPECT_EQ(s.info.usrAnc.count(), 0);
}

// At every start the folder's .t140 files are looked at; a converted file
// carries the current signature, so the second start changes nothing.
TEST(PriceConversionV1403, StartingTwiceLeavesAConvertedFileUnchanged)
{
    ScratchDir dir;
    putOld(dir, "Tanka.t140", kPriceSignatureH28_06, earlierVersion14(false));
    putOld(dir, "Other.T140", kPriceSignatureH29_09, earlierVersion14(true));
    dir.put("Current.t140", FormatPriceFile({}, earlierVersion14(true)));
    dir.put("Damaged.t140", "\"DirOrov PRICEINFOFILE H29_09\"\r\n\"\"\r\n");
    dir.put("Rate.b140", "\"DirOrov PRICEINFOFILE H28_06\"\r\n");
    const std::string current = ScratchDir::read(dir / "Current.t140");

    Session s;
    const FolderConversion first = ConvertLoadTankaVer14(dir.path(), s.info, s.history, s.messages);
    EXPECT_EQ(first.converted, (std::vector<fs::path>{dir / "Other.T140", dir / "Tanka.t140"}));
    ASSERT_EQ(first.failures.size(), 1u);
    EXPECT_NE(first.failures[0].find("Damaged.t140"), std::string::npos) << first.failures[0];
    EXPECT_EQ(ScratchDir::read(dir / "Current.t140"), current);
    EXPECT_EQ(ScratchDir::read(dir / "Rate.b140"), "\"DirOrov PRICEINFOFILE H28_06\"\r\n");

    const std::string converted = ScratchDir::read(dir / "Tanka.t140");
    const FolderConversion second = ConvertLoadTankaVer14(dir.path(), s.info, s.history, s.messages);
    EXPECT_TRUE(second.converted.empty());
    EXPECT_EQ(ScratchDir::read(dir / "Tanka.t140"), converted);
}

TEST(PriceConversion13, TheFolderConversionTakesEveryT130FileOnce)
{
    ScratchDir dir;
    putOld(dir, "A.t130", kPriceSignatureH25_03, version13());
    putOld(dir, "B.T130", kPriceSignatureH25_12, version13());
    Session s;
    const FolderConversion first = ConvertLoadTankaVer13(dir.path(), s.info, s.history, s.messages, {});
    EXPECT_EQ(first.converted.size(), 2u);
    EXPECT_TRUE(first.failures.empty());
    EXPECT_EQ(CheckPriceInfoFile(dir / "A.t140"), 0);
    EXPECT_EQ(CheckPriceInfoFile(dir / "B.t140"), 0);
    const FolderConversion second = ConvertLoadTankaVer13(dir.path(), s.info, s.history, s.messages, {});
    EXPECT_TRUE(second.converted.empty());
}

// Version 11.00/11.01: products 1 to 28, among them the tendons 11 (28
// standards) and 12 (20 standards) whose prices the new tendons 85 and 86
// take; the addition file brings products 29 to 86.
typPRICEINFO version11()
{
    typPRICEINFO info;
    products(info, 1, 28);
    for (std::int16_t k = 1; k <= 28; ++k) {
        typPRICE_TANKA r = tanka(11, 1, k, 1100 + k);
        r.price(50) = 50 + k;
        info.usrTanka.append(r);
    }
    for (std::int16_t k = 1; k <= 20; ++k) {
        info.usrTanka.append(tanka(12, 1, k, 1200 + k));
    }
    return info;
}

typPRICEINFO addition()
{
    typPRICEINFO info;
    products(info, 29, 86);
    info.usrStdd.append({85, 1, 1, "s", "s"});
    info.usrItem.append({85, 1, "c", "n", "m"});
    for (std::int16_t k = 1; k <= 28; ++k) {
        info.usrTanka.append(tanka(85, 1, k, 0));
    }
    for (std::int16_t k = 1; k <= 20; ++k) {
        info.usrTanka.append(tanka(86, 1, k, 0));
    }
    info.usrExtra.append({29, 1, 1, "x", "y"});
    info.usrAncInfo.append(ancInfo(30, AncInfoKind::Common, 0, 0));
    return info;
}

TEST(PriceConversion11, AppendsTheAdditionsRenamesAndCopiesTheTendonPrices)
{
    ScratchDir dir;
    putOld(dir, "Old.t22", kPriceSignatureV1100, version11());
    dir.put("AddTankaV1102.tnk", FormatPriceLists(addition()));
    Session s;
    ASSERT_EQ(ConvertPriceInfoFile22(dir.path(), "Old.t22", "New.t140", s.info, s.history, s.messages), 0);
    typPRICEINFO out;
    PriceHistoryList history;
    ASSERT_EQ(ReadPriceInfoFile(dir / "New.t140", out, history), 0);
    EXPECT_TRUE(out == s.info);
    EXPECT_EQ(history[0].substr(10), " データ変換による変更");
    EXPECT_EQ(history[1], "2014/04/01 初期");

    EXPECT_EQ(out.usrAnc.count(), 86);
    EXPECT_EQ(FindAncIndex(out, 86), 86);
    EXPECT_EQ(out.usrTanka.count(), 28 + 20 + 28 + 20);
    EXPECT_EQ(out.usrExtra.count(), 1);
    EXPECT_EQ(out.usrAncInfo.count(), 1);
    EXPECT_EQ(out.usrAnc(29).strAmtName, "削孔損耗材料");
    EXPECT_EQ(out.usrAnc(79).strEditName, "繰り返し注入損耗材料(RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ)");
    EXPECT_EQ(out.usrAnc(18).strAmtName, "アラミドFRPグラウンドアンカー");
    EXPECT_EQ(out.usrAnc(31).strAmtName, "機械損料・賃料");
    const typPRICE_TANKA& t85 = out.usrTanka(FindPriceIndex(out, 85, 1, 28));
    EXPECT_EQ(t85.intStddCode2, 28);
    EXPECT_EQ(t85.price(1), 1128);
    EXPECT_EQ(t85.price(50), 78);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 86, 1, 20)).price(1), 1220);
    EXPECT_EQ(out.usrTanka(FindPriceIndex(out, 86, 1, 1)).price(2), -9999999);
}

TEST(PriceConversion11, EachWayItStopsWritesNothing)
{
    ScratchDir dir;
    putOld(dir, "Old.t22", kPriceSignatureV1100, version11());
    putOld(dir, "Later.t22", kPriceSignatureH25_12, version11());
    Session s;
    EXPECT_EQ(ConvertPriceInfoFile22(dir.path(), "None.t22", "New.t140", s.info, s.history, s.messages), 1);
    EXPECT_EQ(ConvertPriceInfoFile22(dir.path(), "Later.t22", "New.t140", s.info, s.history, s.messages), -1);
    // No addition file.
    EXPECT_EQ(ConvertPriceInfoFile22(dir.path(), "Old.t22", "New.t140", s.info, s.history, s.messages), 2);
    // A damaged addition file: the reason names it and the line.
    const std::string lists = FormatPriceLists(addition());
    dir.put("AddTankaV1102.tnk", lists.substr(0, lists.size() - 20));
    std::string why;
    EXPECT_EQ(ConvertPriceInfoFile22(dir.path(), "Old.t22", "New.t140", s.info, s.history, s.messages, &why), 2);
    EXPECT_NE(why.find("AddTankaV1102.tnk"), std::string::npos) << why;
    EXPECT_NE(why.find("行目"), std::string::npos) << why;
    // An addition without the tendons 85.
    typPRICEINFO without = addition();
    without.usrTanka.erase(1);
    dir.put("AddTankaV1102.tnk", FormatPriceLists(without));
    EXPECT_EQ(ConvertPriceInfoFile22(dir.path(), "Old.t22", "New.t140", s.info, s.history, s.messages, &why), 2);
    EXPECT_NE(why.find("(85,1,1)"), std::string::npos) << why;
    EXPECT_FALSE(fs::exists(dir / "New.t140"));
    EXPECT_EQ(s.info.usrAnc.count(), 0);
    EXPECT_EQ(s.history[0], "2026/01/01 loaded");
    // A new file that cannot be written: its box, and the old one stays.
    dir.put("AddTankaV1102.tnk", lists);
    const fs::path locked = dir.put("Locked.t140", "locked");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(ConvertPriceInfoFile22(dir.path(), "Old.t22", "Locked.t140", s.info, s.history, s.messages, &why), 2);
    EXPECT_NE(why.find("Locked.t140"), std::string::npos) << why;
    EXPECT_EQ(s.messages.messages.size(), 1u);
    EXPECT_EQ(ScratchDir::read(locked), "locked");
    EXPECT_EQ(s.info.usrAnc.count(), 0);
    // The old name is a bare .t22 name, the new one a bare .t140 name.
    dir.put("AddTankaV1102.tnk", lists);
    dir.put("Old.t140", ScratchDir::read(dir / "Old.t22"));
    EXPECT_THROW(ConvertPriceInfoFile22(dir.path(), "Old.t140", "New.t140", s.info, s.history, s.messages), VbError);
    EXPECT_THROW(ConvertPriceInfoFile22(dir.path(), "../Old.t22", "New.t140", s.info, s.history, s.messages), VbError);
    EXPECT_THROW(ConvertPriceInfoFile22(dir.path(), "Old.t22", "New.t22", s.info, s.history, s.messages), VbError);
    EXPECT_THROW(ConvertPriceInfoFile22(dir.path(), "Old.t22", "../New.t140", s.info, s.history, s.messages), VbError);
}

} // namespace price_conversions_test
} // namespace tarvek::estimate
