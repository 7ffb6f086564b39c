// The NM and SSL anchor works as whole steps on small rate and price records:
// the lines, days and amounts of a row. Every expected value is the published
// worked value or is worked by hand in the comment beside it.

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
#include "estimate/tests/BugaSample.h"
#include "estimate/tests/PriceSample.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace anchorworks_nm_ssl_step_test {

// ---- Whole steps on small rate and price records ----------------------------------------

typBUGA_VAL SoilList(float value)
{
    // Eleven equal entries give indexes 0 to 10, enough for the soil codes the rows below use,
    // which run from 1 to 9.
    return test::Val(std::vector<float>(11, value));
}

// A wear table of `materials` materials: single tube `single`, double tube
// `twin` per 10 m in every soil.
typBUGA_VALPAIR WearTable(int materials, float single, float twin)
{
    typBUGA_VALPAIR t;
    // intMax holds the last valid index, not the count: 10 materials give 9.
    t.intMax = static_cast<std::int16_t>(materials - 1);
    // The first list of a pair is the single tube and the second the double tube; the step picks
    // one of them by the drilled soils of the row.
    t.Val.assign(static_cast<std::size_t>(materials), {SoilList(single), SoilList(twin)});
    return t;
}

// Every crew: 1 + 2 + 1 persons of labour kinds 0, 1, 2, which the wages
// below make 25,000 + 44,000 + 18,000 = 87,000 yen a day.
const typBUGA_VAL kCrew = test::Val({1.0f, 2.0f, 1.0f});
// Misc cost 5 % of the labour.
const typBUGA_ZAPPI kLabourFive{1, 5.0f};

// The NM section. The site-assembly efficiency stands at product class 17
// only when `withClass17`.
typBUGA_ANC3 NmRates(bool withClass17)
{
    typBUGA_ANC3 r;
    auto& d = r.Sakukou;
    // The Max fields in both rate builders follow one rule: they hold the last valid index, so the
    // vector beside them has one element more. Here 6 goes with 7 crews. Change the two together.
    d.intMax = 6;
    d.Hensei.assign(7, kCrew);
    d.KeiKeisu.assign(7, SoilList(1.0f));
    d.ChishitsuKeisu = SoilList(1.0f);
    d.sglKeisu = {1.0f, 1.2f, 1.0f, 1.0f};
    d.SonmouKeisu[0] = SoilList(1.0f);
    d.SonmouKeisu[1] = SoilList(1.0f);
    d.SonmouKeisu[2] = test::Val({1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    d.Sonmou.intMax = 4;
    d.Sonmou.Pair.assign(5, WearTable(10, 0.1f, 0.2f));
    d.Zappi = kLabourFive;
    // The drilling table is worked for 10 m, while the item line carries the price of 1 m.
    d.Per = {10, "m"};

    r.Isetsu.intMax = 6;
    r.Isetsu.Hensei.assign(7, kCrew);
    r.Isetsu.sglNouritsu = 0.5f;
    r.Isetsu.Zappi = kLabourFive;
    r.Isetsu.Per = {1, "回"};

    r.Kumitate.Hensei = {kCrew};
    r.Kumitate.intRowMax = 3;
    // Without class 17 the table shrinks to the single column 0, so the lookup for product class
    // 17 falls outside it. NmSiteAssemblyWithoutProductClass17HasNoValueAndTheRunGoesOn depends on
    // this.
    r.Kumitate.intColMax = withClass17 ? 17 : 0;
    // All cells hold 0.5, so the choice of row cannot change the result, and the days depend on
    // the tendon length alone: 30 m gives 0.5 x 30 / 10 = 1.5.
    r.Kumitate.Buga.assign(4, std::vector<float>(withClass17 ? 18 : 1, 0.5f));
    r.Kumitate.Zappi = kLabourFive;
    r.Kumitate.Per = {1, "本"};

    r.Sounyu.Hensei = kCrew;
    r.Sounyu.intMaxA = 2;
    r.Sounyu.intMaxB = 3;
    // Three by four by one cells, matching intMaxA = 2 and intMaxB = 3. All hold 0.2 days per 10 m
    // of tendon, the factor in the hand calculation of NmInsertionByHand.
    r.Sounyu.Buga.assign(3, std::vector<std::vector<float>>(4, std::vector<float>(1, 0.2f)));
    r.Sounyu.Zappi = kLabourFive;
    r.Sounyu.Per = {1, "本"};

    r.Chunyu.Hensei = kCrew;
    r.Chunyu.sglNouritsu = 0.3f;
    r.Chunyu.Warimashi = SoilList(1.2f);
    r.Chunyu.Zappi = kLabourFive;
    r.Chunyu.Per = {1, "m3"};

    r.Kinchou.Hensei = kCrew;
    r.Kinchou.intNouritsuMax = 3;
    r.Kinchou.Nouritsu = {0.0f, 0.1f, 0.15f, 0.2f};
    r.Kinchou.Zappi = kLabourFive;
    r.Kinchou.TaniSuryo = 1;
    r.Toubu.Hensei = kCrew;
    r.Toubu.intNouritsuMax = 2;
    r.Toubu.Nouritsu = {0.0f, 0.05f, 0.08f};
    r.Toubu.Zappi = kLabourFive;
    r.Toubu.TaniSuryo = 1;
    r.Zappi = {7, 3.0f};
    return r;
}

// The SSL section.
typBUGA_ANC5 SslRates()
{
    typBUGA_ANC5 r;
    auto& d = r.Sakukou;
    d.intMax = 6;
    // Two crews stand under each of the seven entries, in the same tube order as the days in Buga:
    // single first, then double.
    d.Hensei.assign(7, {kCrew, kCrew});
    d.intLengthMax = 0;
    // Days per 10 m: 2.0 with the single tube, 2.5 with the double tube. The values differ so that
    // a result shows which tube was taken; the double tube gives 0.25 days per metre.
    d.Buga.assign(7, {std::vector<typBUGA_VAL>(1, SoilList(2.0f)), std::vector<typBUGA_VAL>(1, SoilList(2.5f))});
    d.Sonmou.intMax = 0;
    d.Sonmou.Pair = {WearTable(10, 0.1f, 0.2f)};
    d.intKeisuMax = 0;
    // The coefficient 1.0 leaves the drilling days unchanged, so the expected values need no
    // further factor.
    d.Keisu = {typBUGA_KEISUZAPPI{1.0f, kLabourFive}};
    d.Per = {10, "m"};

    auto& k = r.Kakou;
    k.intMax = 5;
    k.intTypeMax = 1;
    k.Hensei.assign(6, kCrew);
    typBUGA_VALLIST byLength;
    byLength.Val = {SoilList(1.5f)};
    // Six entries of two types each, all sharing one length list with 1.5 days, in line with
    // intMax = 5 and intTypeMax = 1.
    k.Buga.assign(6, std::vector<typBUGA_VALLIST>(2, byLength));
    k.Zappi = {kLabourFive};
    // Three materials, matching the three priced items of code 72 in SmallPrices. With the single
    // tube the step charges material 0 alone, with the double tube all three.
    k.Sonmou = WearTable(3, 0.05f, 0.08f);
    k.Per = {10, "m"};

    r.Kakei.intMax = 5;
    r.Kakei.intNouritsuMax = 2;
    r.Kakei.Hensei.assign(6, kCrew);
    r.Kakei.Nouritsu = {0.0f, 1.0f, 1.2f};
    r.Kakei.Zappi = kLabourFive;
    r.Kakei.Per = {10, "本"};

    r.Sounyu.Hensei = kCrew;
    r.Sounyu.intNouritsuMax = 1;
    // The SSL-M row takes the second entry, 3.0 days per 10 anchors. No Zappi is set for the
    // insertion, so its unit price is labour alone: 3.0 x 87,000 / 10 = 26,100 yen.
    r.Sounyu.Nouritsu = {2.0f, 3.0f};
    r.Sounyu.Per = {10, "本"};

    r.Chunyu.Hensei = kCrew;
    r.Chunyu.sglNouritsu = 5.0f;
    r.Chunyu.intWarimashiMax = 1;
    // The last figures, 1.1 and 1.3, are the same as the surcharge factors in the grout volume
    // worked out in SslMLinesByHand. Changing them here means working that volume again.
    r.Chunyu.Warimashi = {test::Val({1.0f, 1.0f, 1.1f}), test::Val({1.0f, 1.0f, 1.3f})};
    r.Chunyu.Zappi = kLabourFive;
    r.Chunyu.Per = {1, "m^3"};

    r.Kinchou.Hensei = kCrew;
    r.Kinchou.intNouritsuMax = 4;
    r.Kinchou.Nouritsu = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
    r.Kinchou.Zappi = kLabourFive;
    r.Kinchou.TaniSuryo = 10;

    r.Isetsu.Hensei = kCrew;
    r.Isetsu.sglNouritsu = 4.0f;
    r.Isetsu.Zappi = kLabourFive;
    r.Isetsu.Per = {1, "回"};

    r.Ashiba.Hensei = test::Val({1.0f, 0.0f, 2.0f, 0.0f, 3.0f});
    r.Ashiba.sglCrane = 0.5f;
    r.Ashiba.sglSekouryou = 100.0f;
    r.Ashiba.Zappi = kLabourFive;
    r.Ashiba.Per = {100, "空m^3"};
    r.Zappi = {7, 3.0f};
    return r;
}

typPRICE_ANCINFO InfoRecord(std::int16_t code, AncInfoKind kind, std::int16_t s1, std::int16_t s2,
                            std::vector<float> values)
{
    typPRICE_ANCINFO r;
    r.intMtCode = code;
    r.bytKind = static_cast<std::uint8_t>(kind);
    r.intStddCode1 = s1;
    r.intStddCode2 = s2;
    // The value slots of a record count from 1 while the vector counts from 0, so values[0] goes
    // to value(1). Slots beyond the given values keep their defaults.
    for (std::size_t i = 0; i < values.size(); ++i)
        r.value(static_cast<int>(i) + 1) = values[i];
    return r;
}

// Prices of every machine of rate kinds 3 and 5 (1,000 yen a day), the
// tensioning jacks, the wages, the drilling and hole-enlargement wear, the
// grouts with cement and admixture, and products 17, 70, 71 and 89 with parts
// at 100 yen each.
typPRICEINFO SmallPrices()
{
    struct Machine {
        std::int16_t code, s1, kind;
    };
    // Each entry is the machine code, its standard and the price column to fill. Codes 32 and 35
    // occur several times with different standards, so the pair of code and standard is what must
    // stay unique.
    const Machine machines[] = {{31, 1, 2}, {32, 3, 2}, {42, 1, 2}, {34, 1, 2}, {36, 2, 2},
                                {35, 5, 3}, {35, 1, 3}, {41, 1, 2}, {32, 1, 2}, {35, 4, 3},
                                {44, 1, 2}, {35, 2, 3}, {73, 1, 2}, {74, 1, 2}, {45, 3, 10}};
    std::vector<typPRICE_ANC> products;
    std::vector<typPRICE_STDD> standards;
    std::vector<typPRICE_ITEM> items;
    std::vector<typPRICE_TANKA> prices;
    // Codes already entered as products. A code that repeats gets a single product row but one
    // standard row and one price row for each entry: 15 entries give 11 products.
    std::vector<std::int16_t> named;
    for (const Machine& m : machines) {
        if (std::find(named.begin(), named.end(), m.code) == named.end()) {
            products.push_back({m.code, "機械", "機械" + std::to_string(m.code)});
            named.push_back(m.code);
        }
        standards.push_back({m.code, m.s1, 0, "規格", "規格" + std::to_string(m.code)});
        // The row starts without prices and then gets 1,000 yen in the single column named by the
        // entry. A step that reads another column of the same machine does not find this price.
        typPRICE_TANKA t = test::PriceRowFromItem1(m.code, m.s1, 0, {});
        t.price(m.kind) = 1000;
        prices.push_back(t);
    }
    products.push_back({37, "ジャッキ", "ジャッキ"});
    for (std::int16_t grade = 0; grade <= 5; ++grade) {
        standards.push_back({37, grade, 0, "ジャッキ", "ジャッキ" + std::to_string(grade)});
        // Grades 0 to 5 all get the same two amounts: item 1 costs 0 and item 2 costs 2,000 yen.
        prices.push_back(test::PriceRowFromItem1(37, grade, 0, {0, 2000}));
    }
    // Labour kinds count from 0 but item numbers from 1, so kind k is item k + 1. The eleven items
    // match the eleven amounts of the wage row below.
    for (std::int16_t k = 0; k <= 10; ++k)
        items.push_back({28, static_cast<std::int16_t>(k + 1), "労務", "労務" + std::to_string(k), "人"});
    // The first three wages carry the crew sum used throughout: 25,000 + 2 x 22,000 + 18,000 =
    // 87,000 yen. Changing one of them changes the expected amounts worked by hand.
    prices.push_back(test::PriceRowFromItem1(
        28, 0, 0, {25000, 22000, 18000, 20000, 24000, 20000, 20000, 20000, 20000, 30000, 30000}));
    for (std::int16_t i = 1; i <= 10; ++i)
        items.push_back({29, i, "損耗", "ビット" + std::to_string(i), "個"});
    // Wear is priced for diameter classes 1 to 6, with ten materials each to match the ten
    // materials of the drilling WearTable. Class 0 gets no row.
    for (std::int16_t fai = 1; fai <= 6; ++fai)
        prices.push_back(test::PriceRowFromItem1(29, fai, 0, std::vector<std::int32_t>(10, 5000)));
    const char* grouts[] = {"コンクリート",       "モルタル(反力体)", "セメントペースト",
                            "モルタル(アンカー)", "セメント",         "混和剤"};
    const char* groutUnits[] = {"m3", "m3", "m3", "m3", "袋", "kg"};
    for (std::int16_t i = 1; i <= 6; ++i)
        items.push_back({30, i, grouts[i - 1], grouts[i - 1], groutUnits[i - 1]});
    // The amounts stand in the order of the names above. Item 3, cement paste, is 17,000 yen; item
    // 4, anchor mortar, is 18,000; cement is 600 a bag and admixture 300 a kg.
    prices.push_back(test::PriceRowFromItem1(30, 0, 0, {15000, 16000, 17000, 18000, 600, 300}));
    products.push_back({72, "拡孔損耗材料", "拡孔損耗材料(SSL永久アンカー)"});
    for (std::int16_t i = 1; i <= 3; ++i)
        items.push_back({72, i, "拡孔", "拡孔材料" + std::to_string(i), "個"});
    prices.push_back(test::PriceRowFromItem1(72, 1, 0, {40000, 30000, 20000}));

    struct Product {
        std::int16_t code;
        const char* name;
        int parts;
    };
    // The part counts must reach the highest part number a step reads. The NM product needs at
    // least 20, because its tensioning table uses parts 16 to 20 when the pedestal is included.
    const Product anchors[] = {{17, "NMグラウンドアンカー", 21},
                               {70, "SSL-M型永久アンカー", 16},
                               {71, "SSL-P型永久アンカー", 13},
                               {89, "QSA型永久アンカー", 18}};
    for (const Product& a : anchors) {
        products.push_back({a.code, a.name, a.name});
        // Standards 1 to 3 all go with second standard code 1, the value the condition rows use.
        // Part prices are entered per standard, part names once per product.
        for (std::int16_t s1 = 1; s1 <= 3; ++s1) {
            standards.push_back({a.code, s1, 1, "規格", std::string(a.name) + " 規格" + std::to_string(s1)});
            prices.push_back(test::PriceRowFromItem1(
                a.code, s1, 1, std::vector<std::int32_t>(static_cast<std::size_t>(a.parts), 100)));
        }
        for (std::int16_t p = 1; p <= a.parts; ++p)
            items.push_back({a.code, p, "部品", "部品" + std::to_string(p), "個"});
    }
    typPRICEINFO info;
    info.usrAnc.assign(std::move(products));
    info.usrStdd.assign(std::move(standards));
    info.usrItem.assign(std::move(items));
    info.usrTanka.assign(std::move(prices));
    // The first value of a Common record is the grout kind, the item number under price code 30: 4
    // leads to anchor mortar at 18,000 yen, 3 to cement paste at 17,000. Common records carry
    // standard codes 0, 0; the section record is tied to standard 1, 1, which NmRow uses.
    info.usrAncInfo.assign({
        // NM: mortar for anchors; density materials and spacer pitches;
        // section 1.387 cm2, sheath 21/17 mm.
        InfoRecord(17, AncInfoKind::Common, 0, 0, {4.0f, 1.0f, 0.1f, 1.0f, 0.1f, 1.5f, 2.0f}),
        InfoRecord(17, AncInfoKind::Standard, 1, 1, {1.387f, 21.0f, 17.0f}),
        // SSL-M and SSL-P: cement paste, no hose, no slip stop.
        InfoRecord(70, AncInfoKind::Common, 0, 0, {3.0f, 0.0f, 0.0f, 1.0f, 1.0f}),
        InfoRecord(71, AncInfoKind::Common, 0, 0, {3.0f, 0.0f, 0.0f, 1.0f, 1.0f}),
        // QSA: cement paste with packer.
        InfoRecord(89, AncInfoKind::Common, 0, 0, {3.0f, 2.0f, 0.0f, 1.0f}),
    });
    return info;
}

// Ten NM anchors of 4 strands at φ115: 3 m in sand and 2 m in soft rock
// (double tube), bond 6 m, free 4 m, extra 1.5 m (tendon 11.5 m), 45 tf.
typCOND_ANC NmRow()
{
    typCOND_ANC row;
    row.intNo = 17;
    row.intStdd1 = 1;
    row.intStdd2 = 1;
    row.intStrandNum = 4;
    row.intDigFAI = 115;
    row.sglPlateThick = 0.025f;
    row.sglPlateL = 0.3f;
    // Extra length, free length and bond add up to the tendon: 1.5 + 4.0 + 6.0 = 11.5 m. The tests
    // vary this field to reach other tendon lengths.
    row.sglRestL = 1.5f;
    row.sglFreeL = 4.0f;
    row.sglFixL = 6.0f;
    row.sglFrameThick = 0.0f;
    row.intFrameNo = 1;
    // The drilled length is indexed by soil code: 3 is sand and 8 soft rock. The codes decide
    // which drilling and grouting lines appear.
    row.usrDigL.sglLength[3] = 3.0f;
    row.usrDigL.sglLength[8] = 2.0f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 10.0f;
    row.usrComm.sglHorzSpace = 2.5f;
    row.usrComm.intSekouDan = 2;
    row.usrComm.sglTd[0] = 45.0f;
    return row;
}

// Eight SSL-M anchors (standard 1) at φ135: 6 m in sand and 1.5 m in medium
// rock (double tube), bond 5 m, free 3.5 m, closure 0.5 m, sand at the body,
// 500 kN.
typCOND_ANC SslmRow()
{
    typCOND_ANC row;
    row.intNo = 70;
    row.intStdd1 = 1;
    row.intStdd2 = 1;
    row.intStrandNum = 4;
    row.intDigFAI = 135;
    row.sglPlateThick = 0.025f;
    row.sglPlateL = 0.3f;
    row.sglRestL = 1.0f;
    row.sglFreeL = 3.5f;
    row.sglFixL = 5.0f;
    row.sglFrameThick = 0.0f;
    row.sglHeisoku = 0.5f;
    row.sglSSLShiatu = 1.0f;
    row.intAncTaiGeo = 3;
    // 6.0 m of sand and 1.5 m of medium rock make 7.5 m, the five 1.5 m lengths behind the
    // bit-change days. Setting the rock part to 0 turns the row into a single-tube one.
    row.usrDigL.sglLength[3] = 6.0f;
    row.usrDigL.sglLength[9] = 1.5f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 8.0f;
    row.usrComm.sglHorzSpace = 2.5f;
    row.usrComm.intSekouDan = 2;
    // The load is given twice, first in tf and then in kN; 51 tf is about 500 kN. Keep the two in
    // step when changing the load.
    row.usrComm.sglTd[0] = 51.0f;
    row.usrComm.sglTd[1] = 500.0f;
    row.AshibaArea = 2.0;
    return row;
}

// Five QSA anchors with packer at φ115, 8 m in clay.
typCOND_ANC QsaRow()
{
    // All that is not set again below, such as the load of 500 kN, the tiers and the scaffold
    // area, comes from the SSL-M row. A change there reaches the QSA tests too.
    typCOND_ANC row = SslmRow();
    row.intNo = 89;
    row.intDigFAI = 115;
    // Clears the sand and rock lengths taken over from the SSL-M row. Without this the row would
    // be drilled in three soils instead of clay alone.
    row.usrDigL.sglLength = {};
    row.usrDigL.sglLength[2] = 8.0f;
    row.sglFreeL = 3.0f;
    row.usrComm.sglAncNum = 5.0f;
    return row;
}

// Holds prices, rates and hooks that are ready for a run. A test changes rows and switches first
// and then calls Run, which reads them at that moment. GoogleTest builds a new fixture for each
// test, so such changes do not reach other tests, but they do carry over to a second Run in the
// same test.
class NmSslStep : public testing::Test {
protected:
    NmSslStep()
    {
        state.PriceInfo = SmallPrices();
        state.BugaData.AncA1.Sakukou.intMax = 1; // the rate record counts as loaded
        state.BugaData.AncA3 = NmRates(true);
        state.BugaData.AncA5 = SslRates();
        choice.ExchangeRateType = 1;
        choice.ExchangeRate = 1.5f;
        // Both registrations must come before a run, because Run passes these hooks to the
        // calculation. Only the NM and SSL items are registered, so the rows here have to belong
        // to those two groups.
        nm::RegisterItemsNM(hooks);
        ssl::RegisterItemsSSL(hooks);
    }

    std::unique_ptr<clsRodoAnc> Run(std::uint8_t withItem = 1)
    {
        auto anc = std::make_unique<clsRodoAnc>(state, hooks);
        typCOND_COMM comm;
        comm.bytSI = si;
        comm.intStepNumAnc = static_cast<std::int16_t>(rows.size());
        // SetCond gets a copy, so the rows of the fixture stay as the test set them and can be
        // edited for a second Run.
        std::vector<typCOND_ANC> copy = rows;
        // Conditions first, then the relocation and scaffold options, then Rodo, which does the
        // calculation. Amounts and lines are read after it.
        anc->SetCond(choice, comm, copy, withItem);
        anc->IsIsetu(isetu);
        // The fixed interval of 20 m is the divisor in the relocation quantity, 2.5 / 20 per tier
        // share. A test that needs another interval has to build its own clsRodoAnc.
        anc->IsetuEntyou(20.0);
        anc->IsAshiba(ashiba);
        anc->AshibaHaba(1.2);
        anc->Rodo();
        return anc;
    }

    // The work-item lines (level 1) of the run, in order.
    static std::vector<std::shared_ptr<clsAmount>> ItemLines(clsRodoAnc& anc)
    {
        std::vector<std::shared_ptr<clsAmount>> lines;
        for (const auto& line : *anc.Base().GetAmtCol()) {
            // Item code 0 and class code 0 mark a work-item line. The misc cost line and the step
            // total pass this filter as well, so checks over all lines also cover the total.
            if (line->intStepCode > 0 && line->intItemCode == 0 && line->intClassCode == 0)
                lines.push_back(line);
        }
        return lines;
    }
    static std::shared_ptr<clsAmount> ItemLine(clsRodoAnc& anc, std::string_view name)
    {
        // Returns the first match over all steps, so with several rows it is the line of the
        // earliest row that has this item. Null means no such line, which a test can use to show
        // that an item is absent.
        for (const auto& line : ItemLines(anc)) {
            if (line->strName == name)
                return line;
        }
        return nullptr;
    }

    RodoState state;
    typCOND_CHOICE choice;
    AnchorWorksHooks hooks;
    std::vector<typCOND_ANC> rows;
    // With 0 the load class text is expected in tf, as in "70tf以下"; with 1 in kN, as in
    // "1300kN未満".
    std::uint8_t si = 0;
    // The NM step writes its relocation line even while this is false. The SSL tests that expect a
    // relocation line set it to true.
    bool isetu = false;
    bool ashiba = false;
};

TEST_F(NmSslStep, AnNmStepIsPricedWithoutAMissingValue)
{
    rows = {NmRow()};
    const auto anc = Run();
    EXPECT_EQ(anc->Base().RodoKind, 3);
    EXPECT_GT(anc->StepKingaku(1), 0);
    // With a single row the total has nothing else to add, so it must equal step 1 exactly.
    EXPECT_EQ(anc->TotalKingaku(), anc->StepKingaku(1));
    for (const auto& line : ItemLines(*anc))
        EXPECT_NE(line->lngKingaku, kNoYen) << line->strName;
    // The NM rates give no days.
    EXPECT_EQ(anc->StepDay(1), kDaysNotApplicable);
}

TEST_F(NmSslStep, NmLinesPerDrilledSoilInTheirSlots)
{
    rows = {NmRow()};
    const auto anc = Run();
    std::vector<std::string> names;
    for (const auto& line : ItemLines(*anc))
        names.push_back(line->strName);
    // The order is part of the check: drilling by soil code, the tendon works, grouting by soil
    // code, then tensioning, head, misc cost and total. The spaces in the total's name belong to
    // it.
    const std::vector<std::string> expected = {"削孔工(砂質土)",
                                               "削孔工(軟岩)",
                                               "移設工",
                                               "テンドン工場組立・加工工",
                                               "テンドン現場組立・加工工",
                                               "テンドン挿入工",
                                               "注入打設工(砂質土)",
                                               "注入打設工(軟岩)",
                                               "緊張定着工",
                                               "頭部処理工",
                                               "諸雑費",
                                               "      合　計"};
    EXPECT_EQ(names, expected);
    // Soil codes 3 and 8: drilling slots 4 and 9, grouting slots 21 and 26.
    for (int slot : {4, 9, 21, 26})
        EXPECT_GT(anc->Amounts.SlotKingaku[static_cast<std::size_t>(slot)], 0) << slot;
    // Neighbouring slots must stay at 0, so an offset wrong by one shows up here.
    for (int slot : {1, 2, 3, 5, 18, 19, 20, 22})
        EXPECT_EQ(anc->Amounts.SlotKingaku[static_cast<std::size_t>(slot)], 0) << slot;
}

TEST_F(NmSslStep, NmInsertionByHand)
{
    rows = {NmRow()};
    const auto anc = Run();
    // 45 tf is load class 2; tendon 11.5 m: 0.2 x 11.5 / 10 = 0.23 days at
    // 87,000 yen = 20,010; misc 5 % of it = 1,000.5 -> 1,000 (halves to the
    // even yen); one anchor per table: 21,010 yen; ten anchors 210,100.
    const auto line = ItemLine(*anc, "テンドン挿入工");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->strKikaku, "70tf以下");
    EXPECT_EQ(line->strBikou, "テンドン長＜30m");
    EXPECT_EQ(line->lngTanka, 21010);
    EXPECT_EQ(line->lngKingaku, 210100);
    EXPECT_EQ(anc->Amounts.SlotKingaku[15], 210100);
}

TEST_F(NmSslStep, NmSiteAssemblyWithoutProductClass17HasNoValueAndTheRunGoesOn)
{
    // The rates must be replaced before Run. The rest of the section stays the same, so the site
    // assembly is the one item that loses its value.
    state.BugaData.AncA3 = NmRates(false);
    rows = {NmRow(), NmRow()};
    const auto anc = Run();
    const auto site = ItemLine(*anc, "テンドン現場組立・加工工");
    ASSERT_TRUE(site);
    EXPECT_EQ(site->lngTanka, kNoYen);
    // One item without a value leaves the whole step total without a value instead of a sum that
    // is too low. Step 2 is checked to show that the run went on after the first row.
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
    EXPECT_EQ(anc->StepKingaku(2), kNoYen);
    // The other items of both rows are priced.
    const auto insertion = ItemLine(*anc, "テンドン挿入工");
    ASSERT_TRUE(insertion);
    EXPECT_EQ(insertion->lngKingaku, 210100);
}

TEST_F(NmSslStep, NmSiteAssemblyDaysOnItsLabourLine)
{
    rows = {NmRow()};
    // Free 4 m and bond 6 m stay, so an extra length of 20 m gives 30 m.
    rows[0].sglRestL = 20.0f; // tendon 30 m
    auto anc = Run();
    // Table lines come before the item line they belong to. The lambda therefore keeps the latest
    // labour line and returns it on reaching the site assembly; it returns null when that item is
    // absent.
    auto labourOfSiteAssembly = [](clsRodoAnc& a) {
        std::shared_ptr<clsAmount> labour;
        for (const auto& line : *a.Base().GetAmtCol()) {
            if (line->strName == "労務費")
                labour = line;
            if (line->strName == "テンドン現場組立・加工工")
                return labour;
        }
        return std::shared_ptr<clsAmount>{};
    };
    // 0.5 x 30 / 10 = 1.5 days; 40 m: 0.5 x 0.8 x 10 / 10 + 0.5 x 40 / 10 = 2.4.
    ASSERT_TRUE(labourOfSiteAssembly(*anc));
    EXPECT_FLOAT_EQ(labourOfSiteAssembly(*anc)->sglSuryo, 1.5f);
    // This makes the tendon 40 m, where a further term is added: 0.4 + 2.0 = 2.4 days, while the
    // plain rule would give 2.0. At 30 m that term is not yet present.
    rows[0].sglRestL = 30.0f;
    anc = Run();
    EXPECT_FLOAT_EQ(labourOfSiteAssembly(*anc)->sglSuryo, 2.4f);
}

TEST_F(NmSslStep, AnSslMStepIsPricedWithoutAMissingValue)
{
    rows = {SslmRow()};
    isetu = true;
    ashiba = true;
    const auto anc = Run();
    EXPECT_EQ(anc->Base().RodoKind, 5);
    EXPECT_GT(anc->StepKingaku(1), 0);
    EXPECT_GT(anc->StepDay(1), 0.0f);
    for (const auto& line : ItemLines(*anc))
        EXPECT_NE(line->lngKingaku, kNoYen) << line->strName;
    // The run writes the product name into the shared state, so it is read from the fixture and
    // not from the returned object.
    EXPECT_EQ(state.ReportProductName, "SSL-M型永久アンカー");
    std::vector<std::string> names;
    for (const auto& line : ItemLines(*anc))
        names.push_back(line->strName);
    const std::vector<std::string> expected = {
        "削孔(砂質土)", "削孔(中硬岩)", "ビット交換",           "拡孔工(砂質土)",       "挿入工",
        "拡径工",       "注入打設工",   "緊張・定着・頭部処理", "ボーリングマシン移設", "足場工",
        "アンカー鋼材", "諸雑費",       "      合　計"};
    EXPECT_EQ(names, expected);
}

TEST_F(NmSslStep, SslMLinesByHand)
{
    rows = {SslmRow()};
    isetu = true;
    ashiba = true;
    // Selects kN, so the load class below comes from the 500 kN of the row.
    si = 1;
    const auto anc = Run();
    // Drilled 7.5 m: five 1.5 m lengths, 35 / 372 = 0.094 -> 0.09 days.
    EXPECT_FLOAT_EQ(ItemLine(*anc, "ビット交換")->sglDay, 0.09f);
    // 1.2 m enlarged per anchor.
    EXPECT_FLOAT_EQ(ItemLine(*anc, "拡孔工(砂質土)")->sglSuryo, 9.6f);
    EXPECT_EQ(ItemLine(*anc, "拡孔工(砂質土)")->strBikou, "拡孔長=1.2m");
    // Grout of one anchor without hose: pi x 0.073^2 x 1.2 x 1.1 + A x 1.1 +
    // A x 0.5 x 1.3 with A = pi x 0.0675^2 = 0.0143139: 0.0220989 +
    // 0.0157453 + 0.0093040 = 0.0471482 -> 0.047; eight anchors 0.376 m3.
    const auto grout = ItemLine(*anc, "注入打設工");
    EXPECT_FLOAT_EQ(grout->sglSuryo, 0.376f);
    EXPECT_EQ(grout->strKikaku, "φ135");
    EXPECT_EQ(grout->strBikou, "拡孔径=φ146");
    // Insertion: 3.0 days per 10 anchors at 87,000 yen = 261,000 / 10 =
    // 26,100 yen and 0.300 days per anchor; eight anchors 208,800 yen.
    const auto insertion = ItemLine(*anc, "挿入工");
    EXPECT_EQ(insertion->lngTanka, 26100);
    EXPECT_FLOAT_EQ(insertion->sglDay, 0.3f);
    EXPECT_EQ(insertion->lngKingaku, 208800);
    // 500 kN: load class 2.
    EXPECT_EQ(ItemLine(*anc, "緊張・定着・頭部処理")->strKikaku, "1300kN未満");
    // (3 / 2) x (2.5 / 20) = 0.1875 -> 0.188 relocations.
    const auto relocation = ItemLine(*anc, "ボーリングマシン移設");
    EXPECT_FLOAT_EQ(relocation->sglSuryo, 0.188f);
    EXPECT_EQ(relocation->strBikou, "実施施工延長20.0m毎");
    const auto scaffold = ItemLine(*anc, "足場工");
    EXPECT_FLOAT_EQ(scaffold->sglSuryo, 5.0f);
    EXPECT_EQ(scaffold->strBikou, "足場幅1.2m");
}

TEST_F(NmSslStep, SslGroutMixLines)
{
    rows = {SslmRow()};
    const auto anc = Run();
    // The flags prove that both lines exist. Without them the loop would pass silently if a mix
    // line were missing.
    bool cement = false;
    bool admixture = false;
    for (const auto& line : *anc->Base().GetAmtCol()) {
        if (line->strName == "セメント") {
            cement = true;
            EXPECT_FLOAT_EQ(line->sglSuryo, 48.17f);
            EXPECT_EQ(line->strKikaku, "普通ポルトランド 25kg/袋");
            EXPECT_EQ(line->strBikou, "W/C=50%,比重=3.15");
            EXPECT_EQ(line->lngKingaku, 28902); // 48.17 x 600
        }
        if (line->strName == "混和剤") {
            admixture = true;
            // One per cent of the cement weight: 48.17 bags x 25 kg = 1,204.25 kg, which gives
            // 12.04 kg.
            EXPECT_FLOAT_EQ(line->sglSuryo, 12.04f);
            EXPECT_EQ(line->strBikou, "セメント重量の1%,比重=0.7");
            EXPECT_EQ(line->lngKingaku, 3612); // 12.04 x 300
        }
    }
    EXPECT_TRUE(cement);
    EXPECT_TRUE(admixture);
}

TEST_F(NmSslStep, AQsaStepIsPricedWithoutAMissingValue)
{
    rows = {QsaRow()};
    const auto anc = Run();
    EXPECT_EQ(anc->Base().RodoKind, 5);
    EXPECT_GT(anc->StepKingaku(1), 0);
    for (const auto& line : ItemLines(*anc)) {
        EXPECT_NE(line->lngKingaku, kNoYen) << line->strName;
        EXPECT_NE(line->strName, "ビット交換");
        EXPECT_NE(line->strName, "拡径工");
    }
    // Items 4 and 6 of products 5 and 89 stand in slots 11 and 12.
    EXPECT_EQ(anc->Amounts.SlotKingaku[11], ItemLine(*anc, "挿入工")->lngKingaku);
    EXPECT_EQ(anc->Amounts.SlotKingaku[12], ItemLine(*anc, "注入打設工")->lngKingaku);
}

TEST_F(NmSslStep, AmountsAreTheSameWithoutCostLines)
{
    // One row of each kind in a single run, so moving from the NM rates to the SSL rates between
    // steps is covered too.
    rows = {NmRow(), SslmRow(), QsaRow()};
    isetu = true;
    ashiba = true;
    const auto with = Run(1);
    const auto without = Run(0);
    for (int step = 1; step <= 3; ++step) {
        EXPECT_EQ(with->StepKingaku(step), without->StepKingaku(step)) << step;
        EXPECT_EQ(with->StepDay(step), without->StepDay(step)) << step;
    }
    // With withItem 0 no line is stored, yet the step amounts and days are still calculated. Code
    // that needs lines has to run with 1.
    EXPECT_EQ(without->Base().GetAmtCol()->Count(), 0);
}

TEST_F(NmSslStep, UnusableRowsGiveNoValueForTheirLineAndTheRunGoesOn)
{
    // No tiers: the relocation has no quantity.
    rows = {SslmRow()};
    rows[0].usrComm.intSekouDan = 0;
    isetu = true;
    auto anc = Run();
    EXPECT_EQ(ItemLine(*anc, "ボーリングマシン移設")->lngKingaku, kNoYen);
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
    EXPECT_EQ(ItemLine(*anc, "挿入工")->lngKingaku, 208800);

    // A relocation interval of 0.
    rows = {SslmRow()};
    // Built by hand because Run fixes the interval at 20 m. The calls keep the same order as in
    // Run.
    anc = std::make_unique<clsRodoAnc>(state, hooks);
    {
        typCOND_COMM comm;
        comm.intStepNumAnc = 1;
        anc->SetCond(choice, comm, rows, 1);
        anc->IsIsetu(true);
        anc->IsetuEntyou(0.0);
        anc->Rodo();
    }
    EXPECT_EQ(ItemLine(*anc, "ボーリングマシン移設")->lngKingaku, kNoYen);

    // SSL-P of standard 3 has no enlargement kind; an unset anchor-body soil
    // has no rate.
    rows = {SslmRow(), SslmRow()};
    rows[0].intNo = 71;
    rows[0].intStdd1 = 3;
    rows[1].intAncTaiGeo = -1;
    isetu = false;
    anc = Run();
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
    EXPECT_EQ(anc->StepKingaku(2), kNoYen);
    int enlargements = 0;
    for (const auto& line : ItemLines(*anc)) {
        // The soil name follows in brackets and differs between the rows, so the line is found by
        // its prefix. One line per row makes the count of 2 below.
        if (line->strName.rfind("拡孔工", 0) == 0) {
            ++enlargements;
            EXPECT_EQ(line->lngTanka, kNoYen);
        }
    }
    EXPECT_EQ(enlargements, 2);

    // Diameter class 0 with a drilled length: no drilling price.
    rows = {QsaRow()};
    rows[0].intDigFAI = 0;
    anc = Run();
    EXPECT_EQ(ItemLine(*anc, "削孔(粘性土)")->lngTanka, kNoYen);
    rows = {NmRow()};
    rows[0].intDigFAI = 0;
    anc = Run();
    EXPECT_EQ(ItemLine(*anc, "削孔工(砂質土)")->lngTanka, kNoYen);
    EXPECT_EQ(ItemLine(*anc, "テンドン挿入工")->lngKingaku, 210100);
}

// The lines written before the work-item line `item`, back to the previous
// work-item line: the lines of its unit-price tables.
std::vector<std::shared_ptr<clsAmount>> TableLinesOf(clsRodoAnc& anc, std::string_view item)
{
    std::vector<std::shared_ptr<clsAmount>> lines;
    for (const auto& line : *anc.Base().GetAmtCol()) {
        // Unlike ItemLines this does not look at the step code: a line with item and class code 0
        // ends a table whatever its step.
        const bool itemLine = line->intItemCode == 0 && line->intClassCode == 0;
        if (itemLine && line->strName == item)
            return lines;
        if (itemLine)
            lines.clear();
        else
            lines.push_back(line);
    }
    return {};
}

int CountNamed(const std::vector<std::shared_ptr<clsAmount>>& lines, std::string_view prefix)
{
    int n = 0;
    for (const auto& line : lines)
        n += line->strName.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

TEST_F(NmSslStep, NmGroutOfTheProductsKindAndThePedestalParts)
{
    rows = {NmRow()};
    auto anc = Run();
    // Grout kind 4 of the material information: price 4 and the name of (30, 4).
    const auto grouting = TableLinesOf(*anc, "注入打設工(砂質土)");
    // Lines with item and class code 0 never enter a table list, so class code 0 here means a
    // material line that has an item code of its own.
    auto material = std::find_if(grouting.begin(), grouting.end(),
                                 [](const auto& l) { return l->strName == "材料費" && l->intClassCode == 0; });
    ASSERT_NE(material, grouting.end());
    EXPECT_EQ((*material)->strBikou, "モルタル(アンカー)");
    EXPECT_EQ((*material)->lngTanka, 18000);
    // Tensioning parts 16 to 18, and 19, 20 with the pedestal.
    EXPECT_EQ(CountNamed(TableLinesOf(*anc, "緊張定着工"), "部品"), 3);
    // The flag uses -1 for true. It adds parts 19 and 20 to the three parts 16 to 18, so the count
    // rises from 3 to 5.
    choice.IsDaiza = -1;
    anc = Run();
    EXPECT_EQ(CountNamed(TableLinesOf(*anc, "緊張定着工"), "部品"), 5);
}

TEST_F(NmSslStep, WithoutDrilledLengthTheDrillingAndGroutingLinesHaveNoValue)
{
    rows = {NmRow(), QsaRow()};
    rows[0].usrDigL.sglLength = {};
    rows[1].usrDigL.sglLength = {};
    // Soil code 1 stands for no drilling, so its 3 m must not count as drilled length.
    rows[1].usrDigL.sglLength[1] = 3.0f; // "削孔なし" only
    const auto anc = Run();
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
    EXPECT_EQ(anc->StepKingaku(2), kNoYen);
    int nm = 0;
    for (const auto& line : ItemLines(*anc)) {
        // With no drilled soil the item names carry no soil in brackets, so they are compared
        // whole.
        const bool nmLine = line->intStepCode == 1 && (line->strName == "削孔工" || line->strName == "注入打設工");
        if (nmLine || (line->intStepCode == 2 && line->strName == "削孔")) {
            ++nm;
            EXPECT_EQ(line->sglSuryo, kNoSingle) << line->strName;
            EXPECT_EQ(line->lngTanka, kNoYen) << line->strName;
        }
    }
    // Drilling and grouting of the NM row and drilling of the QSA row. The count also fails if one
    // of these lines is left out altogether.
    EXPECT_EQ(nm, 3);
}

TEST_F(NmSslStep, SslDrillingTableNamesDiameterSoilAndTube)
{
    rows = {SslmRow()};
    const auto anc = Run();
    const auto table = TableLinesOf(*anc, "削孔(砂質土)");
    ASSERT_FALSE(table.empty());
    // The last line before the item line carries the description of the unit-price table.
    EXPECT_EQ(table.back()->strKikaku, "φ135,砂質土,二重管削孔");
    // Double tube: 2.5 days per 10 m, 0.25 days per metre on the line.
    EXPECT_FLOAT_EQ(ItemLine(*anc, "削孔(砂質土)")->sglDay, 0.25f);
    // SSL drilling slots equal the soil code itself, 3 and 9, without the offset of 1 that the NM
    // slots have.
    EXPECT_EQ(anc->Amounts.SlotKingaku[3], ItemLine(*anc, "削孔(砂質土)")->lngKingaku);
    EXPECT_EQ(anc->Amounts.SlotKingaku[9], ItemLine(*anc, "削孔(中硬岩)")->lngKingaku);
}

TEST_F(NmSslStep, SslEnlargementByProductStandardAndTube)
{
    // SSL-M of standard 2: 1.3 m; single tube (no rock) prices wear material 0 only.
    rows = {SslmRow()};
    rows[0].intStdd1 = 2;
    // Without the rock length only sand is left, which switches the row to the single tube.
    rows[0].usrDigL.sglLength[9] = 0.0f;
    auto anc = Run();
    auto line = ItemLine(*anc, "拡孔工(砂質土)");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->strBikou, "拡孔長=1.3m");
    EXPECT_EQ(CountNamed(TableLinesOf(*anc, "拡孔工(砂質土)"), "拡孔材料"), 1);
    // Double tube: materials 0, 1 and 2.
    rows = {SslmRow()};
    anc = Run();
    EXPECT_EQ(CountNamed(TableLinesOf(*anc, "拡孔工(砂質土)"), "拡孔材料"), 3);
    // SSL-P of standard 2, whatever the soil of the body.
    rows[0].intNo = 71;
    rows[0].intStdd1 = 2;
    // The soil of the anchor body, not the drilled soils, names the enlargement line. Code 8 gives
    // soft rock although the row is drilled in sand and medium rock.
    rows[0].intAncTaiGeo = 8;
    anc = Run();
    line = ItemLine(*anc, "拡孔工(軟岩)");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->strBikou, "拡孔長=1.0m (風化が進んだ軟岩)");
    EXPECT_NE(line->lngKingaku, kNoYen);
    EXPECT_FALSE(ItemLine(*anc, "拡径工"));
    EXPECT_EQ(ItemLine(*anc, "注入打設工")->strBikou, "拡孔径=φ400");
}

} // namespace anchorworks_nm_ssl_step_test
} // namespace tarvek::estimate
