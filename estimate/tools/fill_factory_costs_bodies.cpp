// The reaction-body works rates and prices of the factory cost data.
#include "fill_factory_costs.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/PriceLookups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace factorycosts {

// ---- reaction-body works ----------------------------------------------------
//
// The rate groups of the body families (Bugakari.b140) and the prices they
// read (Tanka.t140): site-cast bodies, shotcrete frame, GRASP, the precast
// plates and frames, the backfill of the zabuton frames. None of these values
// is taken from a published table (data/README.md, "Reaction-body works
// rates and prices", names what each is to be checked against); index 0 of
// every output list that the estimate reaches only through a class of 1 and
// above stays not entered.

namespace body {

// Labour kinds of the body crews besides 0, 1, 2 and 4 (the rate editors'
// worker kinds).
constexpr int kNorimen = 3;   // 法面工
constexpr int kBlock = 5;     // ブロック工
constexpr int kOpSpecial = 6; // 特殊運転工 (運転手(特殊))
constexpr int kOpGeneral = 7; // 一般運転工 (運転手(一般))
constexpr int kTekkin = 8;    // 鉄筋工

// The misc cost of a body work and of a body item: all classes at 0 %, so no
// misc amount until the rates are verified.
constexpr typBUGA_ZAPPI kZappiAll{7, 0.0f};

typBUGA_VAL Val(std::vector<float> values)
{
    typBUGA_VAL v;
    v.intMax = static_cast<std::int16_t>(values.size() - 1);
    v.sglVal = std::move(values);
    return v;
}

// A crew of labour kinds 0..10.
typBUGA_VAL CrewOf(const Crew& crew)
{
    typBUGA_VAL v = Val(std::vector<float>(11, 0.0f));
    SetCrew(v, crew);
    return v;
}

typBUGA_RATE Work(const Crew& crew, std::vector<float> outputs, std::int16_t taniSuryo, const char* taniName)
{
    typBUGA_RATE w;
    w.Hensei = CrewOf(crew);
    w.intNouritsuMax = static_cast<std::int16_t>(outputs.size() - 1);
    w.Nouritsu = std::move(outputs);
    w.Zappi = kZappiAll;
    w.TaniSuryo = taniSuryo;
    w.TaniName = taniName;
    return w;
}

// Correction factors of the installations by plates per row: "20 枚未満",
// "20 枚以上 30 枚未満" (the class the estimate reads), "30 枚以上"; the
// four-class lists start with "10 枚未満".
constexpr std::array<float, 3> kSetCorr3{0.1f, 0.0f, -0.1f};
constexpr std::array<float, 4> kSetCorr4{0.2f, 0.1f, 0.0f, -0.1f};

// Crews per day of one installation gang.
const Crew kPlateCrew{{kSewayaku, 1.0f}, {kFutsuu, 2.0f}, {kBlock, 2.0f}};
const Crew kFitCrew{{kSewayaku, 1.0f}, {kTokushu, 1.0f}, {kFutsuu, 2.0f}};
const Crew kAcrCrew{{kSewayaku, 1.0f}, {kTobi, 2.0f}, {kFutsuu, 2.0f}};

typBUGA_GENBA SiteCast()
{
    typBUGA_GENBA g;
    g.TekkinRitu = Val({0.10f});          // t of rebar per m3 of concrete
    g.Hosei = Val({1.02f, 1.03f, 1.00f}); // concrete, rebar, formwork
    g.Sekouryou = {8.0f, 15.0f, 0.4f};    // m3, m2, t a day
    g.ZappiItem = kZappiAll;
    return g;
}

void FillBodyRates(typBUGA_DATA& d)
{
    d.Genba = SiteCast();
    d.Juji = SiteCast();
    d.Heiban = SiteCast();
    d.Renzoku = SiteCast();

    // Shotcrete frame: m a day for beam sections 150 … 600 mm.
    d.Fuki.Sekouryou = {60.0f, 50.0f, 40.0f, 30.0f, 25.0f, 20.0f};
    d.Fuki.ZappiItem = kZappiAll;

    // GRASP. Persons and machine days per table quantity.
    typBUGA_GRASP& g = d.GRASP;
    g.ZappiAmi = {0, 0.0f};
    g.Pipe = Work({{kSewayaku, 0.5f}, {kFutsuu, 1.0f}, {kNorimen, 1.0f}}, {kNone}, 10, "箇所");
    g.Base = Work({{kSewayaku, 0.3f}, {kFutsuu, 1.0f}, {kNorimen, 1.0f}}, {kNone}, 10, "箇所");
    g.Plate = Work({{kSewayaku, 0.5f}, {kTokushu, 1.0f}, {kFutsuu, 1.0f}, {kOpSpecial, 0.5f}}, {0.5f}, 10, "箇所");
    g.Protect = Work({{kSewayaku, 0.2f}, {kTokushu, 0.5f}, {kFutsuu, 0.5f}}, {kNone}, 10, "箇所");
    // Rebar cages: persons and crane days per t.
    g.Basket = Work({{kSewayaku, 1.0f}, {kFutsuu, 1.0f}, {kTekkin, 4.0f}}, {0.5f}, 1, "基");
    g.Waku = Work({{kSewayaku, 0.2f}, {kFutsuu, 0.5f}, {kNorimen, 1.0f}}, {kNone}, 10, "m2");
    // Sprayed plates: crew and the days of machines 2..7 per 10 m3.
    g.RC = Work({{kSewayaku, 1.0f},
                 {kTokushu, 1.0f},
                 {kFutsuu, 2.0f},
                 {kNorimen, 3.0f},
                 {kOpSpecial, 1.0f},
                 {kOpGeneral, 1.0f}},
                {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, 10, "m3");
    g.ZappiItem = kZappiAll;
    // Sprayed volume (concrete, mortar), rebar weight, mesh form.
    g.Hosei = Val({1.20f, 1.20f, 1.03f, 1.10f});
    // Pipes, base treatment, plates, protection (箇所 a day), rebar cages (t
    // a day), mesh form (m2 a day), spraying (m3 a day).
    g.Sekouryou = {20.0f, 20.0f, 15.0f, 30.0f, 1.0f, 60.0f, 10.0f};

    // Precast frames and plates: bodies set a day by output class.
    d.PC.Work = Work(kPlateCrew, {kNone, 8.0f, 7.0f, 6.0f}, 1, "基");
    d.PC.SetCorr = kSetCorr3;
    d.PC.Tokkyo = {7, 2.0f};
    d.PC.ZappiItem = kZappiAll;
    d.PUC.Work = Work(kPlateCrew, {kNone, 10.0f, 8.0f, 6.0f, 9.0f, 7.0f, 5.0f, 8.0f, 6.0f, 4.0f}, 1, "基");
    d.PUC.SetCorr = kSetCorr3;
    d.PUC.Tokkyo = {3, 5.0f};
    d.PUC.ZappiItem = kZappiAll;
    d.FF.Work = Work(kFitCrew, {6.0f}, 1, "基");
    d.FF.SetCorr = kSetCorr3;
    // Concrete placing per 100 m3; pump hours per 100 m3.
    d.FF.Con = Work({{kSewayaku, 1.7f}, {kTokushu, 1.7f}, {kFutsuu, 5.0f}}, {14.0f}, 100, "m3");
    d.FF.ZappiItem = kZappiAll;
    d.FF.ConZairyou = Val({1.02f});
    d.FF.ConSekouryou = 20.0f;
    d.FFU.Work = Work(kFitCrew, {kNone, 8.0f, 10.0f, 8.0f, 6.0f, 8.0f, 6.0f, 6.0f, 5.0f}, 1, "基");
    d.FFU.ZappiItem = kZappiAll;
    d.KTB.Work = Work(kPlateCrew, {8.0f, 7.0f, 6.0f, 5.0f}, 1, "基");
    d.KTB.Work4 = Work(kPlateCrew, {4.0f}, 1, "基");
    d.KTB.SetCorr = kSetCorr3;
    d.KTB.ZappiItem = kZappiAll;
    // ACR: cross A200 (1–4), A250 (5–8), A300 (9–13), semi-square A200
    // (14–17), A250 (18–21), A300 (22–26).
    std::vector<float> acr(27, kNone);
    for (int k = 1; k <= 26; ++k)
        acr[static_cast<std::size_t>(k)] = k <= 4    ? 8.0f
                                           : k <= 8  ? 7.0f
                                           : k <= 13 ? 6.0f
                                           : k <= 17 ? 7.0f
                                           : k <= 21 ? 6.0f
                                                     : 5.0f;
    d.ACR.Work = Work(kAcrCrew, acr, 1, "基");
    d.ACR.SetCorr = kSetCorr4;
    d.ACR.ZappiItem = kZappiAll;
    d.GET.Work = Work(kPlateCrew, {kNone, 10.0f, 9.0f, 8.0f, 6.0f}, 1, "基");
    d.GET.SetCorr = {0.1f, 0.0f, -0.1f, 0.0f};
    d.GET.ZappiItem = kZappiAll;
    // KOALA: days per plate (A one-piece cross, semi-square; B assembled
    // cross), base shaping per 100 m2.
    d.KAL.WorkA = Work(kFitCrew, {kNone, 0.15f, 0.12f}, 1, "基");
    d.KAL.WorkB = Work({{kSewayaku, 1.0f}, {kNorimen, 2.0f}}, {kNone, 0.25f}, 1, "基");
    d.KAL.Kimen[0] = Work({{kSewayaku, 1.0f}, {kFutsuu, 4.0f}}, {kNone}, 100, "m2");
    d.KAL.Kimen[1] = Work({{kSewayaku, 1.0f}, {kTokushu, 2.0f}, {kFutsuu, 4.0f}}, {kNone}, 100, "m2");
    d.KAL.ZappiItem = kZappiAll;
    d.KAL.KimenSekouryou = {150.0f, 80.0f};
    for (typBUGA_PLATE* p : {&d.RCC, &d.ASRC}) {
        p->Work = Work(kPlateCrew, {8.0f, 6.0f}, 1, "基");
        p->SetCorr = kSetCorr3;
        p->ZappiItem = kZappiAll;
    }
    // KIT and AS by weight, heavy to light; D&S by diameter 1.35/1.75/2.25 m.
    for (typBUGA_PLATE* p : {&d.KIT, &d.AS}) {
        p->Work = Work(kPlateCrew, {6.0f, 8.0f, 10.0f}, 1, "基");
        p->SetCorr = kSetCorr3;
        p->ZappiItem = kZappiAll;
    }
    d.DSC.Work = Work(kPlateCrew, {8.0f, 7.0f, 6.0f}, 1, "基");
    d.DSC.SetCorr = kSetCorr3;
    d.DSC.ZappiItem = kZappiAll;
    // ESCON keeps the values of the earlier version-14 conversion.

    // Anchor panel: sheet persons per m2, panel persons and crane days per
    // panel.
    d.APL.Sheet = Work({{kSewayaku, 0.01f}, {kNorimen, 0.04f}}, {kNone}, 1, "m2");
    d.APL.Work = Work({{kSewayaku, 0.1f}, {kTokushu, 0.1f}, {kFutsuu, 0.2f}}, {0.1f}, 1, "基");
    d.APL.ZappiItem = kZappiAll;
    d.APL.SheetSekouryou = 200.0f;
    d.APL.SetSekouryou = 10.0f;

    // Zabuton-frame backfill: plate sizes up to 100 … 300 cm, mortar 5, 10,
    // 15 cm; plates a day by shape class (1 cross, 2 semi-square, 3 square).
    typBUGA_ZABUTON& z = d.Zabuton;
    z.intSizeMax = 4;
    z.intThickMax = 2;
    z.sglThick = {5.0f, 10.0f, 15.0f};
    constexpr std::array<float, 3> kShapeFactor{1.2f, 1.1f, 1.0f};
    for (std::size_t s = 0; s < 3; ++s) {
        typBUGA_ZABUTON_KIND& k = z.Kind[s];
        k.sglSize = {100.0f, 150.0f, 200.0f, 250.0f, 300.0f};
        k.sglDayQty.assign(5, std::vector<float>(3));
        for (std::size_t c = 0; c < 5; ++c)
            for (std::size_t t = 0; t < 3; ++t)
                k.sglDayQty[c][t] = Round(20.0 * kShapeFactor[s] / (1.0 + 0.5 * static_cast<double>(c)) /
                                              (1.0 + 0.3 * static_cast<double>(t)),
                                          0.1);
    }
}

// ---- prices ----

// The position after the records of codes below (product, s1, s2).
template <class List> int PositionOf(const List& list, std::int16_t product, std::int16_t s1, std::int16_t s2)
{
    return PositionAfter(list, [&](const auto& r) {
        return r.intMtCode < product ||
               (r.intMtCode == product && (r.intStddCode1 < s1 || (r.intStddCode1 == s1 && r.intStddCode2 < s2)));
    });
}

void NameProduct(typPRICEINFO& info, std::int16_t product, const std::string& name)
{
    const PricePosition at = FindAncIndex(info, product);
    if (at == 0)
        throw std::runtime_error("no product " + std::to_string(product));
    info.usrAnc.update(at, [&](typPRICE_ANC& r) {
        r.strEditName = name;
        r.strAmtName = name;
    });
}

// A standard with its price record and (bodies) its material record, added
// where it is missing (names of added standards: "<product> s1-s2" unless
// given).
void EnsureStandard(typPRICEINFO& info, std::int16_t product, std::int16_t s1, std::int16_t s2, std::string name = {},
                    bool withInfo = true)
{
    if (FindAncStddIndex(info, product, s1, s2) == 0) {
        if (name.empty())
            name = info.usrAnc(FindAncIndex(info, product)).strEditName + " " + std::to_string(s1) + "-" +
                   std::to_string(s2);
        info.usrStdd.insert(PositionOf(info.usrStdd, product, s1, s2), typPRICE_STDD{product, s1, s2, name, name});
    }
    if (FindPriceIndex(info, product, s1, s2) == 0) {
        typPRICE_TANKA t;
        t.intMtCode = product;
        t.intStddCode1 = s1;
        t.intStddCode2 = s2;
        info.usrTanka.insert(PositionOf(info.usrTanka, product, s1, s2), t);
    }
    if (withInfo && FindAncInfoIndex(info, AncInfoKind::Standard, product, s1, s2) == 0) {
        typPRICE_ANCINFO r;
        r.intMtCode = product;
        r.bytKind = static_cast<std::uint8_t>(AncInfoKind::Standard);
        r.intStddCode1 = s1;
        r.intStddCode2 = s2;
        info.usrAncInfo.insert(PositionOf(info.usrAncInfo, product, s1, s2), r);
    }
}

void EnsureCommonInfo(typPRICEINFO& info, std::int16_t product, float value1)
{
    PricePosition at = FindAncInfoIndex(info, AncInfoKind::Common, product, 0, 0);
    if (at == 0) {
        typPRICE_ANCINFO r;
        r.intMtCode = product;
        r.bytKind = static_cast<std::uint8_t>(AncInfoKind::Common);
        r.intStddCode1 = 0;
        r.intStddCode2 = 0;
        info.usrAncInfo.insert(PositionOf(info.usrAncInfo, product, 0, 0), r);
        at = FindAncInfoIndex(info, AncInfoKind::Common, product, 0, 0);
    }
    info.usrAncInfo.update(at, [&](typPRICE_ANCINFO& r) { r.value(1) = value1; });
}

// Item rows of a product: item k named names[k - 1], an existing row renamed.
void EnsureItems(typPRICEINFO& info, std::int16_t product,
                 const std::vector<std::pair<const char*, const char*>>& items)
{
    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto no = static_cast<std::int16_t>(k + 1);
        const typPRICE_ITEM item{product, no, items[k].first, items[k].first, items[k].second};
        if (const PricePosition at = FindItemIndex(info, product, static_cast<std::uint8_t>(no)); at != 0) {
            info.usrItem.update(at, [&](typPRICE_ITEM& r) { r = item; });
            continue;
        }
        const int at = PositionAfter(info.usrItem, [&](const typPRICE_ITEM& r) {
            return r.intMtCode < product || (r.intMtCode == product && r.intItemNo < no);
        });
        info.usrItem.insert(at, item);
    }
}

void SetPrice(typPRICEINFO& info, std::int16_t product, std::int16_t s1, std::int16_t s2, int column, std::int32_t yen,
              bool keepEntered = false)
{
    const PricePosition at = FindPriceIndex(info, product, s1, s2);
    if (at == 0)
        throw std::runtime_error("no price record (" + std::to_string(product) + ", " + std::to_string(s1) + ", " +
                                 std::to_string(s2) + ")");
    info.usrTanka.update(at, [&](typPRICE_TANKA& t) {
        if (!keepEntered || t.price(column) == kNotEnteredCostLong)
            t.price(column) = yen;
    });
}

// The catalogue layout (type block t, row p) of PC, PUC and Fit against the
// codes of the cost bridge, which splits the rows of a type into blocks of
// equal size numbered on from the blocks of the types before: type t with
// rows of blocks of `size` → (blocks before + (p - 1) / size + 1, (p - 1) % size + 1).
// Both number the same catalogue rows in the same order, so the positional
// naming from the catalogue sheets is unchanged.
using StddCodes = std::pair<std::int16_t, std::int16_t>;

StddCodes Blocks(std::int16_t t, std::int16_t p, std::vector<std::pair<int, int>> types)
{
    int before = 0;
    for (int k = 1; k < t && k <= static_cast<int>(types.size()); ++k)
        before += types[static_cast<std::size_t>(k - 1)].first / types[static_cast<std::size_t>(k - 1)].second;
    if (t < 1 || t > static_cast<int>(types.size()) || p < 1 || p > types[static_cast<std::size_t>(t - 1)].first)
        throw std::runtime_error("catalogue standard outside its type");
    const int size = types[static_cast<std::size_t>(t - 1)].second;
    return {static_cast<std::int16_t>(before + (p - 1) / size + 1), static_cast<std::int16_t>((p - 1) % size + 1)};
}

template <class List, class Recode> void RecodeList(List& list, std::int16_t product, Recode recode)
{
    std::vector<typename List::Record> records;
    for (int i = 1; i <= list.count(); ++i) {
        auto r = list(i);
        if (r.intMtCode == product && r.intStddCode1 >= 1 && r.intStddCode2 >= 1)
            recode(r);
        records.push_back(std::move(r));
    }
    list.assign(std::move(records));
}

// Moves a product's standards, with their prices and material records, from
// the catalogue layout to the bridge's codes; `probe` is a code only the
// catalogue layout has, so a second run changes nothing.
void RecodeStandards(typPRICEINFO& info, std::int16_t product, std::int16_t probe1, std::int16_t probe2,
                     StddCodes (*codes)(std::int16_t, std::int16_t))
{
    if (FindAncStddIndex(info, product, probe1, probe2) == 0)
        return;
    const std::string productName = info.usrAnc(FindAncIndex(info, product)).strEditName;
    const auto placeholder = [&](std::int16_t a, std::int16_t b) {
        return productName + " " + std::to_string(a) + "-" + std::to_string(b);
    };
    RecodeList(info.usrStdd, product, [&](typPRICE_STDD& r) {
        const StddCodes c = codes(r.intStddCode1, r.intStddCode2);
        if (r.strEditName == placeholder(r.intStddCode1, r.intStddCode2))
            r.strEditName = placeholder(c.first, c.second);
        if (r.strAmtName == placeholder(r.intStddCode1, r.intStddCode2))
            r.strAmtName = placeholder(c.first, c.second);
        std::tie(r.intStddCode1, r.intStddCode2) = c;
    });
    RecodeList(info.usrTanka, product, [&](typPRICE_TANKA& r) {
        std::tie(r.intStddCode1, r.intStddCode2) = codes(r.intStddCode1, r.intStddCode2);
    });
    RecodeList(info.usrAncInfo, product, [&](typPRICE_ANCINFO& r) {
        if (r.bytKind == static_cast<std::uint8_t>(AncInfoKind::Standard))
            std::tie(r.intStddCode1, r.intStddCode2) = codes(r.intStddCode1, r.intStddCode2);
    });
}

// Price of one body (column 1): base + per block (s1) + per row (s2), to 100
// yen. Representative, to verify against each maker's price list.
struct ProductPrice {
    std::int16_t product;
    std::int32_t base;
    std::int32_t perBlock;
    std::int32_t perRow;
    int column; // 1 the body; FFU prices its plate as part 1
};

// clang-format off
constexpr ProductPrice kBodyPrices[] = {
    {58, 50000, 8000, 5000, 1},  // PCフレーム
    {22, 30000, 6000, 3000, 1},  // PUC受圧板
    {23, 60000, 10000, 5000, 1}, // フィットフレーム
    {26, 40000, 8000, 2000, 1},  // FFU受圧板 (part 1)
    {57, 45000, 10000, 3000, 1}, // スーパーメタルフレーム
    {65, 55000, 8000, 3000, 1},  // ACRフレーム
    {66, 35000, 5000, 5000, 1},  // GET受圧板 (球座セット)
    {67, 40000, 8000, 4000, 1},  // コアラ受圧板
    {68, 30000, 6000, 2000, 1},  // RCクロアブロック
    {69, 35000, 5000, 1500, 1},  // KIT受圧板
    {75, 40000, 8000, 3000, 1},  // D&S円形受圧板
    {76, 80000, 0, 8000, 1},     // アンカーパネル
    {90, 30000, 0, 3000, 1},     // AS鋼製受圧板
    {91, 35000, 6000, 3000, 1},  // ASRC受圧板
    {92, 60000, 10000, 3000, 1}, // ESCON受圧板
};
// clang-format on

// Labour wages of kinds 3 and 5..8 (item k + 1, price k + 1 of (28, 0, 0)).
struct Wage {
    int kind;
    const char* name;
    std::int32_t yen;
};
constexpr Wage kBodyWages[] = {
    {kNorimen, "法面工", 24400},       // 東京都 平成27年2月
    {kBlock, "ブロック工", 23000},     // 東京都 not set that year: 神奈川県, to verify
    {kOpSpecial, "特殊運転工", 21600}, // 運転手(特殊) 東京都 平成27年2月
    {kOpGeneral, "一般運転工", 17900}, // 運転手(一般) 東京都 平成27年2月
    {kTekkin, "鉄筋工", 24800},        // 東京都 平成27年2月
};

// Machines of the body kinds' machine lists: (product, standard), price
// column (the time unit of the list entry) and yen.
struct Machine {
    std::int16_t product;
    std::int16_t stdd1;
    int column;
    std::int32_t yen;
};
constexpr Machine kBodyMachines[] = {
    {45, 1, 3, 45000},  // crane of the GRASP plates and cages, per day
    {45, 2, 10, 50000}, // crane of the lighter plates, per day
    {45, 3, 10, 55000}, // crane of the heavier plates (the anchor works' price)
    {46, 1, 9, 12000},  // concrete pump of the Fit frame, per hour
    {48, 1, 3, 15000},  // GRASP spraying machines 2..7, per day
    {49, 1, 3, 12000},  {35, 3, 3, 5000}, {53, 1, 2, 8000}, {50, 1, 3, 8000}, {51, 1, 2, 6000},
};

// Backfill of the zabuton frames (code 87): size classes up to 100 … 300 cm
// by shape class 1..3, mortar thickness classes 5, 10, 15 cm.
constexpr std::array<int, 5> kBackfillSizes{100, 150, 200, 250, 300};
constexpr std::array<int, 3> kBackfillThick{5, 10, 15};

std::int32_t BackfillPrice(int sizeCm, int thickCm, std::size_t shape)
{
    // Mortar over the plate's square at 24,000 yen/m3 with 30 % loss, plus
    // 2,000 yen of labour a plate; crosses and semi-squares cover less.
    constexpr std::array<double, 3> kCover{0.6, 0.8, 1.0};
    const double m = sizeCm / 100.0;
    const double yen = m * m * kCover[shape] * thickCm / 100.0 * 24000.0 * 1.3 + 2000.0;
    return static_cast<std::int32_t>(std::round(yen / 10.0) * 10.0);
}

void FillBodyPrices(typPRICEINFO& info)
{
    // Labour of the body crews.
    for (const Wage& w : kBodyWages) {
        const PricePosition item = FindItemIndex(info, 28, static_cast<std::uint8_t>(w.kind + 1));
        if (item == 0)
            throw std::runtime_error("no labour item " + std::to_string(w.kind + 1));
        info.usrItem.update(item, [&](typPRICE_ITEM& r) {
            r.strCaption = w.name;
            r.strName = w.name;
        });
        SetPrice(info, 28, 0, 0, w.kind + 1, w.yen);
    }

    // Site-cast bodies (kinds 1, 3, 4, 5: standard (1, 0)): unit prices of
    // the three classes of work.
    NameProduct(info, 19, "現場打ちコンクリート");
    EnsureItems(info, 19, {{"コンクリート工", "m3"}, {"型枠工", "m2"}, {"鉄筋工", "t"}});
    EnsureStandard(info, 19, 1, 0, "現場打ち");
    SetPrice(info, 19, 1, 0, 1, 28000);
    SetPrice(info, 19, 1, 0, 2, 9000);
    SetPrice(info, 19, 1, 0, 3, 150000);

    // Shotcrete frame per m by section class 1..6 (150² … 600² mm²).
    NameProduct(info, 20, "吹付枠");
    constexpr std::array<std::int32_t, 6> kShotcrete{4000, 5500, 8500, 12500, 17000, 22000};
    constexpr std::array<const char*, 6> kSections{"150×150", "200×200", "300×300", "400×400", "500×500", "600×600"};
    for (std::int16_t k = 1; k <= 6; ++k) {
        EnsureStandard(info, 20, k, 0, kSections[static_cast<std::size_t>(k - 1)]);
        SetPrice(info, 20, k, 0, 1, kShotcrete[static_cast<std::size_t>(k - 1)]);
    }

    // GRASP, standards 1 (drilling up to 100 mm) and 2: rebar per kg, mesh
    // form per m2, plate-set parts 3..9, base plates by side 0.4/0.5/0.6 m
    // in columns 10..12 (0.2 and 0.3 m fall on columns 8 and 9, the prices
    // of parts 8 and 9, as the estimate reads them).
    NameProduct(info, 27, "GRASP");
    EnsureItems(info, 27,
                {{"鉄筋籠材料", "kg"},
                 {"金網型枠材料", "m2"},
                 {"ガイドパイプ", "本"},
                 {"伝達筒", "個"},
                 {"鋼製支圧板", "枚"},
                 {"防食材", "式"},
                 {"スペーサー", "個"},
                 {"ナット", "個"},
                 {"キャップ", "個"},
                 {"ベースプレート", "枚"}});
    EnsureCommonInfo(info, 27, 1.0f); // sprayed concrete (item 1 of product 30)
    for (std::int16_t s = 1; s <= 2; ++s) {
        EnsureStandard(info, 27, s, 0, s == 1 ? "φ100以下" : "φ100超");
        const std::int32_t bigger = s == 2 ? 1000 : 0;
        const std::array<std::int32_t, 12> prices{150,   2500, 8000 + bigger, 12000 + bigger, 15000 + bigger,
                                                  3000,  500,  1500 + bigger, 2500 + bigger,  18000,
                                                  24000, 30000};
        for (std::size_t c = 0; c < prices.size(); ++c)
            SetPrice(info, 27, s, 0, static_cast<int>(c + 1), prices[c]);
    }

    // Fit frame: the body, part 2 (fittings), concrete per frame, placing
    // concrete (product 30 item 1).
    EnsureItems(info, 23, {{"フィットフレーム", "基"}, {"据付金具", "組"}});
    EnsureCommonInfo(info, 23, 1.0f);
    // FFU: part 1 the plate; anchor panel: part 2 the permeable sheet per m2.
    EnsureItems(info, 26, {{"FFU受圧板", "基"}});
    EnsureItems(info, 76, {{"アンカーパネル", "基"}, {"透水シート", "m2"}});

    // PC, PUC and Fit: the standards in the codes the cost bridge makes.
    RecodeStandards(info, 58, 1, 7, [](std::int16_t t, std::int16_t p) {
        return Blocks(t, p, {{18, 6}, {18, 6}, {18, 6}});
    });
    RecodeStandards(info, 22, 1, 9, [](std::int16_t t, std::int16_t p) {
        return Blocks(t, p, {{24, 8}, {15, 5}, {15, 5}});
    });
    RecodeStandards(info, 23, 1, 5, [](std::int16_t t, std::int16_t p) { return Blocks(t, p, {{8, 4}, {10, 5}}); });

    for (const ProductPrice& p : kBodyPrices) {
        for (int i = 1; i <= info.usrStdd.count(); ++i) {
            const typPRICE_STDD& s = info.usrStdd(i);
            if (s.intMtCode != p.product)
                continue;
            const std::int16_t s1 = s.intStddCode1;
            const std::int16_t s2 = s.intStddCode2;
            const std::int32_t yen = p.base + p.perBlock * std::max(0, s1 - 1) + p.perRow * std::max(0, s2 - 1);
            // The version updates' prices (ESCON, AP-5.6) stay.
            SetPrice(info, p.product, s1, s2, p.column, yen, true);
            if (p.product == 23) {
                SetPrice(info, 23, s1, s2, 2, 3000);
                const PricePosition at = FindAncInfoIndex(info, AncInfoKind::Standard, 23, s1, s2);
                info.usrAncInfo.update(at, [&](typPRICE_ANCINFO& r) {
                    r.value(1) = Round(0.20 + 0.05 * std::max(0, s1 - 1) + 0.03 * std::max(0, s2 - 1), 0.01);
                });
            }
            if (p.product == 76)
                SetPrice(info, 76, s1, s2, 2, 251, true);
        }
    }

    // Machines.
    for (const Machine& m : kBodyMachines) {
        EnsureStandard(info, m.product, m.stdd1, 0,
                       info.usrAnc(FindAncIndex(info, m.product)).strEditName + " 規格" + std::to_string(m.stdd1),
                       false);
        SetPrice(info, m.product, m.stdd1, 0, m.column, m.yen);
    }

    // Backfill rows of code 87: thickness items, then per shape class five
    // size standards in a row and their prices by thickness.
    NameProduct(info, 87, "ざぶとんわく裏込め");
    EnsureItems(info, 87, {{"5", "cm"}, {"10", "cm"}, {"15", "cm"}});
    for (std::size_t shape = 0; shape < 3; ++shape) {
        const auto s1 = static_cast<std::int16_t>(shape + 1);
        for (std::size_t c = 0; c < kBackfillSizes.size(); ++c) {
            const auto s2 = static_cast<std::int16_t>(c + 1);
            EnsureStandard(info, 87, s1, s2, std::to_string(kBackfillSizes[c]), false);
            for (std::size_t t = 0; t < kBackfillThick.size(); ++t)
                SetPrice(info, 87, s1, s2, static_cast<int>(t + 1),
                         BackfillPrice(kBackfillSizes[c], kBackfillThick[t], shape));
        }
    }
}

} // namespace body

} // namespace factorycosts
