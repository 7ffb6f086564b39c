// The anchor prices and the anchor products of the factory cost data.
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

// ---- prices -------------------------------------------------------------------

struct PriceRow {
    std::int16_t product;
    std::int16_t stdd1;
    std::int16_t stdd2;
    std::vector<std::pair<int, std::int32_t>> prices; // item number, yen
};

// clang-format off
const std::vector<PriceRow> kPrices = {
    // Labour, yen per day: kinds 0, 1, 2, 4 公共工事設計労務単価 平成27年2月 東京都 (kept as shipped);
    // 9 技師B, 10 技術員: 設計業務委託等技術者単価 平成25年度 (the nearest year found; to verify
    // against 平成27年度, see data/README.md).
    {28, 0, 0, {{1, 23300}, {2, 22000}, {3, 19200}, {5, 24600}, {10, 31500}, {11, 21800}}},
    // Grout and cement, per m3 / kg: 1 コンクリート, 2 モルタル(反力体), 3 セメントペースト,
    // 4 モルタル(アンカー), 5 セメント, 6 混和剤.
    {30, 0, 0, {{1, 16000}, {2, 24000}, {3, 26000}, {4, 24000}, {5, 18}, {6, 350}}},
    // Drilling wear materials 0..9 (items 1..10) by drilling-diameter class 1..6.
    {29, 1, 0, {{1, 60000}, {2, 90000}, {3, 120000}, {4, 40000}, {5, 50000}, {6, 70000}, {7, 110000}, {8, 80000}, {9, 60000}, {10, 70000}}},
    {29, 2, 0, {{1, 70000}, {2, 100000}, {3, 135000}, {4, 45000}, {5, 55000}, {6, 80000}, {7, 125000}, {8, 90000}, {9, 70000}, {10, 80000}}},
    {29, 3, 0, {{1, 85000}, {2, 115000}, {3, 150000}, {4, 50000}, {5, 60000}, {6, 90000}, {7, 140000}, {8, 100000}, {9, 80000}, {10, 90000}}},
    {29, 4, 0, {{1, 105000}, {2, 130000}, {3, 165000}, {4, 55000}, {5, 65000}, {6, 100000}, {7, 155000}, {8, 110000}, {9, 90000}, {10, 100000}}},
    {29, 5, 0, {{1, 120000}, {2, 150000}, {3, 185000}, {4, 60000}, {5, 75000}, {6, 115000}, {7, 175000}, {8, 125000}, {9, 100000}, {10, 115000}}},
    {29, 6, 0, {{1, 120000}, {2, 150000}, {3, 185000}, {4, 60000}, {5, 75000}, {6, 115000}, {7, 175000}, {8, 125000}, {9, 100000}, {10, 115000}}},
    // SSL enlargement wear (拡孔ビット, カッターセット, コアチューブ).
    {72, 1, 0, {{1, 150000}, {2, 80000}, {3, 60000}}},
    // RSI repeated-injection wear materials 1..7.
    {79, 0, 0, {{1, 3000}, {2, 3000}, {3, 3000}, {4, 3000}, {5, 1500}, {6, 1500}, {7, 1500}}},
    // Machines, yen per day (column 2 運転日当り; 45 column 10 crane per day).
    {31, 1, 0, {{2, 38000}}},  // machine 1 of every list: the drilling machine
    {32, 1, 0, {{2, 9000}}},   {32, 3, 0, {{2, 6000}}},
    {34, 1, 0, {{2, 7000}}},
    {35, 1, 0, {{3, 5000}}},   {35, 2, 0, {{3, 5000}}},  {35, 4, 0, {{3, 5000}}},  {35, 5, 0, {{3, 5000}}},
    {36, 1, 0, {{2, 6000}}},   {36, 2, 0, {{2, 6000}}},
    {41, 1, 0, {{2, 8000}}},   {42, 1, 0, {{2, 8000}}},  {44, 1, 0, {{2, 5000}}},
    {45, 3, 0, {{10, 55000}}}, // ラフテレーンクレーン運転 per day
    {73, 1, 0, {{2, 12000}}},  {74, 1, 0, {{2, 12000}}},
    {80, 1, 0, {{2, 6000}}},   {81, 1, 0, {{2, 6000}}},  {82, 1, 0, {{2, 6000}}},  {83, 1, 0, {{2, 6000}}},
    // Tensioning jacks by jack class 0..5 (column 2, per day).
    {37, 0, 0, {{2, 8000}}}, {37, 1, 0, {{2, 8000}}}, {37, 2, 0, {{2, 10000}}},
    {37, 3, 0, {{2, 12000}}}, {37, 4, 0, {{2, 15000}}}, {37, 5, 0, {{2, 18000}}},
};
// clang-format on

// The anchor products whose common material record names the grout kind
// (value 1: item of product 30; 3 セメントペースト), as product 89 ships it.
constexpr std::int16_t kCementPasteProducts[] = {1,  2,  4,  5,  7,  8,  9,  17, 55, 56, 59,
                                                 63, 64, 70, 71, 77, 78, 84, 85, 86, 88};
constexpr float kCementPaste = 3.0f;

int FillPrices(typPRICEINFO& info)
{
    int missing = 0;
    for (const std::int16_t product : kCementPasteProducts) {
        const PricePosition at = FindAncInfoIndex(info, AncInfoKind::Common, product, 0, 0);
        if (at == 0) {
            std::cerr << "no common material record of product " << product << "\n";
            ++missing;
            continue;
        }
        info.usrAncInfo.update(at, [](typPRICE_ANCINFO& r) {
            if (r.value(1) == kNone)
                r.value(1) = kCementPaste;
        });
    }
    // RSI anchors (77 RSI-F-U, 78 RSI-KS), common record: the wear
    // quantities of repeated-injection materials 1..4 per m3 (values 2..5 of
    // 77, 3..6 of 78) and the grout of one injection step in litres by
    // drilling-diameter class 1..4 (values 8..11 for τR class 0, 12..15 for
    // τR class 1).
    constexpr float kStepLitres[2][4] = {{15.0f, 20.0f, 25.0f, 30.0f}, {20.0f, 25.0f, 30.0f, 35.0f}};
    for (const auto& [product, firstWear] : {std::pair<std::int16_t, int>{77, 2}, {78, 3}}) {
        const PricePosition at = FindAncInfoIndex(info, AncInfoKind::Common, product, 0, 0);
        if (at == 0) {
            std::cerr << "no common material record of product " << product << "\n";
            ++missing;
            continue;
        }
        info.usrAncInfo.update(at, [&](typPRICE_ANCINFO& r) {
            for (int i = 0; i < 4; ++i)
                r.value(firstWear + i) = 1.0f;
            for (int tau = 0; tau < 2; ++tau)
                for (int d = 0; d < 4; ++d)
                    r.value(8 + d + 4 * tau) = kStepLitres[tau][d];
        });
    }
    // SSL-M (70) and SSL-P (71), common record: value 2 (packer) 0 and value 4
    // (secondary-injection hose) 1, which the grout volume reads.
    for (const std::int16_t product : {std::int16_t{70}, std::int16_t{71}}) {
        const PricePosition at = FindAncInfoIndex(info, AncInfoKind::Common, product, 0, 0);
        if (at == 0) {
            std::cerr << "no common material record of product " << product << "\n";
            ++missing;
            continue;
        }
        info.usrAncInfo.update(at, [](typPRICE_ANCINFO& r) {
            r.value(2) = 0.0f;
            r.value(4) = 1.0f;
        });
    }
    for (const PriceRow& row : kPrices) {
        const PricePosition at = FindPriceIndex(info, row.product, row.stdd1, row.stdd2);
        if (at == 0) {
            std::cerr << "no price record (" << row.product << ", " << row.stdd1 << ", " << row.stdd2 << ")\n";
            ++missing;
            continue;
        }
        info.usrTanka.update(at, [&](typPRICE_TANKA& t) {
            for (const auto& [item, yen] : row.prices)
                t.price(item) = yen;
        });
    }
    return missing;
}

// ---- anchor products: parts, prices per standard, material values ------------
//
// Every product code the quantity transfer makes from the shipped tendon
// catalogue gets its parts (item rows 1..n, n the part count of its product
// class), one price per part and standard, and the material values its part
// rules read. No maker's price list could be read here: every price and value
// below is representative, chosen by the rules written beside it and
// calibrated on the prices the version updates give products 63 (OPS) and 89
// (QSA); data/README.md lists what each is to be verified against. A part
// whose maker's name is not known here carries the generic name of its kind
// (支圧板, くさび, 保護キャップ, ...; data/README.md marks them generic), never a
// bare part number.

// The tendon of one standard.
struct Tendon {
    int strands;
    double diameter; // nominal strand diameter, mm
};

// A part: name (the generic name of its kind), unit and its price per standard:
// base + perSize x f + perStrand x strands x f, f = (d / 12.7)^2 the strand
// section relative to a 12.7 mm strand; to 10 yen.
struct PartDef {
    const char* name;
    const char* unit;
    double base = 0.0;
    double perSize = 0.0;
    double perStrand = 0.0;
};

std::int32_t PartPrice(const PartDef& part, const Tendon& t)
{
    const double f = (t.diameter / 12.7) * (t.diameter / 12.7);
    const double yen = part.base + part.perSize * f + part.perStrand * t.strands * f;
    return static_cast<std::int32_t>(std::lround(yen / 10.0) * 10);
}

// The part roles the tables below are written in.
PartDef PerM(double base, double perSize = 0.0, double perStrand = 0.0)
{
    return {"付属材", "m", base, perSize, perStrand};
}
PartDef Piece(double base, double perStrand = 0.0)
{
    return {"付属品", "個", base, 0.0, perStrand};
}
PartDef Kg(double base)
{
    return {"充填材", "kg", base};
}
PartDef Bottle(double base)
{
    return {"止水材", "本", base};
}
const PartDef kTendonPerM{"PC鋼より線", "m", 0.0, 0.0, 520.0}; // per metre of the whole tendon
const PartDef kStrandPerM{"PC鋼より線", "m", 0.0, 520.0, 0.0}; // per metre of one strand
const PartDef kSheathPerM{"シース", "m", 0.0, 0.0, 90.0};
const PartDef kPipePerM{"注入パイプ", "m", 90.0};
const PartDef kHead{"アンカーヘッド", "個", 2000.0, 0.0, 1100.0};
const PartDef kWedgeHead{"アンカーヘッド(くさび定着)", "個", 2500.0, 0.0, 600.0};
const PartDef kWedgeNutHead{"アンカーヘッド(くさびナット定着)", "個", 3500.0, 0.0, 800.0};
const PartDef kNutAnchorage = {"定着ナット", "個", 3000.0, 1500.0};
const PartDef kCap{"保護キャップ", "個", 2700.0, 0.0, 1100.0};
const PartDef kWedgeSet{"くさび", "個", 0.0, 0.0, 870.0};
const PartDef kWedgeNutSet{"くさびナット", "個", 0.0, 0.0, 1000.0};
const PartDef kWedge{"くさび", "個", 870.0};
const PartDef kSmall{"付属金具", "個", 900.0};
const PartDef kSpacer{"スペーサー", "個", 300.0};
const PartDef kBand{"結束バンド", "個", 40.0};
const PartDef kFiller{"防錆材", "kg", 1200.0};
const PartDef kPlate{"支圧板", "枚", 800.0, 0.0, 450.0};
const PartDef kFactory{"工場組立加工費", "m", 700.0, 0.0, 170.0};
const PartDef kPedestal{"角度調整台座", "組", 15000.0};
const PartDef kPedestalFitting{"角度調整台座取付金具", "組", 5000.0};
// The SSL family's parts, named as the QSA parts of the version updates.
const PartDef kSslPlate{"アンカープレート", "kg", 500.0};
const PartDef kSslRustKg{"防錆材", "kg", 850.0};
const PartDef kPacker{"パッカー", "本", 5800.0};
const PartDef kAdjustPlate{"アジャストプレート", "組", 8000.0};
const PartDef kHose{"二次注入ホース", "m", 150.0};
const PartDef kNoSlip{"ズレ止め加工", "ヶ所", 1500.0};

using TendonOf = std::optional<Tendon> (*)(int s1, int s2);

// Strand diameters of the standards: strand code 5 (12.7 mm) and 6 (15.2 mm)
// by the first standard code, SEEE by its standard number.
double Strand56(int s1)
{
    return s1 == 1 ? 12.7 : 15.2;
}
std::optional<Tendon> Seee(int k)
{
    constexpr double kDiameters[] = {12.7, 15.2, 17.8, 19.3, 21.8, 28.6, 28.6};
    if (k < 1 || k > 7)
        return std::nullopt;
    return Tendon{k == 7 ? 2 : 1, kDiameters[k - 1]};
}

struct ProductDef {
    std::int16_t product;
    TendonOf tendon;
    std::vector<PartDef> parts;
    // true: the item rows of the version updates stay.
    bool keepItems = false;
    // Material values: common record, and the record of one standard.
    std::function<void(typPRICE_ANCINFO&)> common;
    std::function<void(typPRICE_ANCINFO&, const Tendon&)> standard;
};

// Wedge values (S(1) wedge, S(2) wedge-nut anchorage) and a count S(3): kg of
// filler per anchor 0.1 / 0.15 per strand, one piece.
void WedgeValues(typPRICE_ANCINFO& r, const Tendon& t)
{
    r.value(1) = Round(0.10 * t.strands, 0.01);
    r.value(2) = Round(0.15 * t.strands, 0.01);
    r.value(3) = 1.0f;
}

// clang-format off
const std::vector<ProductDef> kProducts = {
    // 1 仮設・残置アンカー (class 1). C(2) spacer pitch 1.5 m; S(1) filler
    // 0.05 kg per m of free length and strand.
    {1, [](int s1, int s2) -> std::optional<Tendon> { return Tendon{s2, Strand56(s1)}; },
     {kTendonPerM, kHead, kPlate, kCap, kSmall, kSpacer, kBand, kSheathPerM, kFiller, kFactory, kPedestal, kPedestalFitting},
     false, [](typPRICE_ANCINFO& c) { c.value(2) = 1.5f; },
     [](typPRICE_ANCINFO& r, const Tendon& t) { r.value(1) = Round(0.05 * t.strands, 0.01); }},
    // 2 SHS (class 2). S(1), S(2) pieces, S(3) 0.1 per strand, S(4) + S(5)
    // (x 0.6 kg) 0.05 per strand each.
    {2, [](int s1, int s2) -> std::optional<Tendon> { return Tendon{s2, Strand56(s1)}; },
     {kTendonPerM, kHead, kWedgeHead, kWedgeNutHead, kCap, kPlate, kFiller, kSheathPerM, PerM(0.0, 0.0, 120.0),
      kSmall, kSmall, kBand, kSpacer, Piece(100.0), Bottle(2000.0), Bottle(1120.0), PerM(1780.0), kFactory, kPedestal,
      kPedestalFitting},
     false, nullptr,
     [](typPRICE_ANCINFO& r, const Tendon& t) {
         r.value(1) = 1.0f;
         r.value(2) = 1.0f;
         r.value(3) = Round(0.1 * t.strands, 0.01);
         r.value(4) = Round(0.05 * t.strands, 0.01);
         r.value(5) = Round(0.05 * t.strands, 0.01);
     }},
    // 4 KTB (class 4): 2 strands per standard number; part 1 counts metres of
    // strand.
    {4, [](int s1, int s2) -> std::optional<Tendon> { return Tendon{2 * s2, Strand56(s1)}; },
     {kStrandPerM, Piece(1500.0), Piece(800.0), kWedgeHead, kWedgeNutHead, kCap, kWedgeSet, kWedgeNutSet, kFiller,
      Bottle(2000.0), kSmall, Piece(2000.0), Piece(3000.0), kPlate, kPedestal, Piece(5000.0), Piece(3000.0), Piece(1500.0),
      kPedestalFitting, kFactory, {"工場組立加工費", "本", 5000.0, 0.0, 500.0}, {"工場組立加工費", "本", 8000.0, 0.0, 1000.0},
      {"工場組立加工費", "本", 11000.0, 0.0, 1500.0}, {"工場組立加工費", "本", 14000.0, 0.0, 2000.0}},
     false, nullptr, WedgeValues},
    // 5 SSL-CE (SSL permanent anchor): S(1) 固定金具付着長 1.0 m, S(2)
    // 耐荷体付着長 1.0 / 1.5 / 2.0 m (up to 3 / 5 / 7 strands, the catalogue's
    // L2 and L3); packer, hose and ズレ止め加工 not chosen (1).
    {5, [](int s1, int s2) -> std::optional<Tendon> { return Tendon{s2 + 1, Strand56(s1)}; },
     {Piece(15000.0, 1500.0), kTendonPerM, kSmall, kHead, Piece(2500.0, 1100.0), kWedge, kCap, kSmall, Bottle(2000.0),
      kSslRustKg, kSslPlate, Piece(3000.0), kPacker, PerM(115.0), kAdjustPlate, kHose, kNoSlip},
     false,
     [](typPRICE_ANCINFO& c) {
         c.value(2) = 1.0f;
         c.value(4) = 1.0f;
         c.value(5) = 1.0f;
     },
     [](typPRICE_ANCINFO& r, const Tendon& t) {
         r.value(1) = 1.0f;
         r.value(2) = t.strands <= 3 ? 1.0f : (t.strands <= 5 ? 1.5f : 2.0f);
     }},
    // 7 スーパーフロテック (class 7): standards 1..12 strand code 5, 13..24
    // strand code 6. C(2) free-length spacer pitch 2.0 m, C(3) bond 1.5 m;
    // S(1) filler 0.05 kg, S(2) 0.1 pieces per strand.
    {7, [](int k, int s2) -> std::optional<Tendon> {
         if (s2 != 0 || k < 1 || k > 24)
             return std::nullopt;
         return Tendon{(k - 1) % 12 + 1, k <= 12 ? 12.7 : 15.2};
     },
     {kTendonPerM, kWedge, kHead, Piece(1500.0), kPlate, kPlate, kCap, Piece(1000.0), kSmall, kSmall, Piece(1200.0), kSpacer,
      Piece(120.0), kSpacer, kSmall, Piece(200.0), kBand, Piece(150.0), kFiller, Bottle(2000.0), kSheathPerM, kFactory,
      kPedestal, kPedestal, kPedestalFitting, kPedestalFitting},
     false,
     [](typPRICE_ANCINFO& c) {
         c.value(2) = 2.0f;
         c.value(3) = 1.5f;
     },
     [](typPRICE_ANCINFO& r, const Tendon& t) {
         r.value(1) = Round(0.05 * t.strands, 0.01);
         r.value(2) = Round(0.1 * t.strands, 0.01);
     }},
    // 8, 9 SEEE F, FU (classes 8, 9), nut anchorage.
    {8, [](int k, int s2) { return s2 == 0 ? Seee(k) : std::nullopt; },
     {kTendonPerM, kNutAnchorage, kSmall, kPlate, kSpacer, kSheathPerM, kPedestal, kPedestalFitting}, false, nullptr, nullptr},
    {9, [](int k, int s2) { return s2 == 0 ? Seee(k) : std::nullopt; },
     {kTendonPerM, kSheathPerM, kNutAnchorage, kCap, kSmall, kPlate, kSmall, kSpacer, kPedestal, kPedestalFitting}, false,
     nullptr, nullptr},
    // 17 NM (carbon-fibre strand, 12.5 and 15.2 mm). C(2), C(3) the two
    // density-adjusting materials, kg per m3 of the sheath annulus, C(4), C(5)
    // their loss factors; C(6) bond and C(7) free-length spacer pitch (m).
    // S(1) tendon section (cm2: 0.760 / 1.136 per strand), S(2), S(3) outer
    // and inner diameter of the free-length sheath (mm).
    {17, [](int s1, int s2) -> std::optional<Tendon> { return Tendon{s2, s1 == 1 ? 12.5 : 15.2}; },
     {{"炭素繊維より線", "m", 0.0, 3000.0}, Piece(1500.0), kSmall, {"シース", "m", 150.0, 0.0, 30.0}, kSpacer, kSmall,
      Piece(500.0), kPipePerM, Piece(2000.0, 1500.0), kSmall, kSpacer, kSmall, kBand,
      {"密度調整材", "kg", 60.0}, {"密度調整材", "kg", 80.0}, kCap, kPlate, kSmall,
      kPedestal, kPedestalFitting, kSmall},
     false,
     [](typPRICE_ANCINFO& c) {
         c.value(2) = 800.0f;
         c.value(3) = 300.0f;
         c.value(4) = 1.1f;
         c.value(5) = 1.1f;
         c.value(6) = 1.5f;
         c.value(7) = 2.0f;
     },
     [](typPRICE_ANCINFO& r, const Tendon& t) {
         r.value(1) = Round((t.diameter < 13.0 ? 0.760 : 1.136) * t.strands, 0.001);
         const float inner = Round(6.0 + 1.6 * t.diameter * std::sqrt(static_cast<double>(t.strands)), 1.0);
         r.value(2) = inner + 6.0f;
         r.value(3) = inner;
     }},
    // 55 KTB-SC (class 19).
    {55, [](int s1, int s2) -> std::optional<Tendon> { return Tendon{s2, Strand56(s1)}; },
     {kTendonPerM, kHead, Piece(1500.0), kSpacer, kWedgeHead, kWedgeNutHead, kCap, kWedgeSet, kWedgeNutSet, kFiller,
      Bottle(2000.0), kSmall, Piece(2000.0), Piece(3000.0), kPlate, kPlate, Piece(5000.0), Piece(3000.0), Piece(1500.0),
      kPedestalFitting, kFactory},
     false, nullptr, WedgeValues},
    // 56 SuperMC (class 20): 2 strands per standard number; S(3)..S(6) the
    // strands of its load units, two each, at most four units (10 strands
    // 3-3-2-2, 12 strands 3-3-3-3).
    {56, [](int s1, int s2) -> std::optional<Tendon> { return Tendon{2 * s2, Strand56(s1)}; },
     {kStrandPerM, kHead, Piece(1500.0, 800.0), kWedgeHead, kWedgeNutHead, kCap, kPlate, kPlate, kPedestal, kSmall, kSmall,
      kWedgeSet, kWedgeNutSet, kFiller, kPedestalFitting},
     false, nullptr,
     [](typPRICE_ANCINFO& r, const Tendon& t) {
         WedgeValues(r, t);
         const int units = std::min(4, (t.strands + 1) / 2);
         for (int j = 0; j < 4; ++j) {
             const int base = t.strands / units;
             const int extra = j < t.strands % units ? 1 : 0;
             r.value(3 + j) = j < units ? static_cast<float>(base + extra) : 0.0f;
         }
     }},
    // 59 EHD (class 21): standards 1..24 as product 7. C(2) bond spacer
    // pitch 1.5 m, C(3) free length 2.0 m; S(3) one piece per free spacing.
    {59, [](int k, int s2) -> std::optional<Tendon> {
         if (s2 != 0 || k < 1 || k > 24)
             return std::nullopt;
         return Tendon{(k - 1) % 12 + 1, k <= 12 ? 12.7 : 15.2};
     },
     {kTendonPerM, kWedgeHead, kWedgeNutHead, kCap, kWedgeSet, kWedgeNutSet, kPlate, kPlate, kSmall, kSmall, kSheathPerM,
      kSpacer, kBand, kSmall, Piece(150.0), kFiller, kFactory, kPedestal, kPedestalFitting},
     false,
     [](typPRICE_ANCINFO& c) {
         c.value(2) = 1.5f;
         c.value(3) = 2.0f;
     },
     WedgeValues},
    // 63 OPS (class 24): the version updates' 18 parts and the prices and
    // values of its seven standards stay; what they leave not entered is
    // filled by rules that reproduce their prices (part 1 520 yen per m and
    // strand, sheath 90, ...), S(1) 2, S(2) 0.2, S(3) and S(4) 0.1 per strand.
    {63, [](int k, int s2) -> std::optional<Tendon> {
         if (s2 != 0 || k < 1 || k > 7)
             return std::nullopt;
         return Tendon{k, 12.7};
     },
     {kTendonPerM, kSheathPerM, kPipePerM, Piece(14000.0), Piece(16000.0), Piece(7000.0), Piece(10500.0), Piece(10000.0),
      kSpacer, kSmall, kWedge, Bottle(1170.0), Bottle(2000.0), Bottle(1120.0), Piece(120.0), PerM(1780.0), kBand, kFactory},
     true, nullptr,
     [](typPRICE_ANCINFO& r, const Tendon& t) {
         r.value(1) = 2.0f;
         r.value(2) = 0.2f;
         r.value(3) = Round(0.1 * t.strands, 0.01);
         r.value(4) = Round(0.1 * t.strands, 0.01);
     }},
    // 64 VSL (class 25). C(2) bond spacer pitch 1.5 m, C(3) free 2.0 m; S(1)
    // one piece per free spacing, S(2), S(3) wedge filler, S(4) one, S(5) 0.1,
    // S(6), S(7) 0.1 / 0.15 per strand.
    {64, [](int s1, int s2) -> std::optional<Tendon> { return Tendon{s2, Strand56(s1)}; },
     {kTendonPerM, kWedgeHead, kWedgeNutHead, kCap, kPlate, kPlate, kWedgeSet, kWedgeNutSet, kSmall, kSheathPerM, kSmall,
      PerM(0.0, 0.0, 60.0), kSmall, kSpacer, kBand, Piece(150.0), kSmall, Bottle(2000.0), Piece(1500.0), Piece(2000.0),
      kFiller, Bottle(1120.0), Kg(1500.0), kFactory, {"工場組立加工費", "m", 800.0, 0.0, 170.0},
      {"工場組立加工費", "m", 900.0, 0.0, 170.0}, {"工場組立加工費", "m", 1000.0, 0.0, 170.0}, kPedestal, kPedestalFitting},
     false,
     [](typPRICE_ANCINFO& c) {
         c.value(2) = 1.5f;
         c.value(3) = 2.0f;
     },
     [](typPRICE_ANCINFO& r, const Tendon& t) {
         r.value(1) = 1.0f;
         r.value(2) = Round(0.10 * t.strands, 0.01);
         r.value(3) = Round(0.15 * t.strands, 0.01);
         r.value(4) = 1.0f;
         r.value(5) = Round(0.10 * t.strands, 0.01);
         r.value(6) = Round(0.10 * t.strands, 0.01);
         r.value(7) = Round(0.15 * t.strands, 0.01);
     }},
    // 70 SSL-M: 35M-2..4 (12.7 mm), 70M-3..6 (15.2 mm); ズレ止め加工 not
    // chosen (1).
    {70, [](int s1, int s2) -> std::optional<Tendon> { return Tendon{s1 == 1 ? s2 + 1 : s2 + 2, Strand56(s1)}; },
     {Piece(3000.0), Piece(3500.0), Piece(4000.0), kTendonPerM, kSmall, kHead, Piece(2500.0, 1100.0), kWedge, kCap, kSmall,
      Bottle(2000.0), kSslRustKg, kSslPlate, kAdjustPlate, kHose, kNoSlip},
     false, [](typPRICE_ANCINFO& c) { c.value(5) = 1.0f; }, nullptr},
    // 71 SSL-P: P300-2..3 (12.7 mm), P400-2..4 (15.2 mm).
    {71, [](int s1, int s2) -> std::optional<Tendon> { return Tendon{s2 + 1, Strand56(s1)}; },
     {Piece(3500.0), Piece(4000.0), kTendonPerM, kSmall, kHead, kCap, kSmall, Bottle(2000.0), kSslRustKg, kSslPlate,
      kAdjustPlate, kHose, kNoSlip},
     false, [](typPRICE_ANCINFO& c) { c.value(5) = 1.0f; }, nullptr},
    // 77 RSI-F-U (FU5-2..7), 78 RSI-KS (KS6-2..7): S(1) 防錆材使用量 0.5 kg +
    // 0.2 kg per strand; RSI-KS C(2) スペーサー配置ピッチ 1.0 m.
    {77, [](int s1, int s2) -> std::optional<Tendon> {
         if (s1 != 1)
             return std::nullopt;
         return Tendon{s2 + 1, 12.7};
     },
     {kTendonPerM, kSheathPerM, kHead, kCap, kSmall, kSpacer, kPlate, kSmall, kFiller, kSpacer, kSpacer, Piece(500.0),
      Piece(500.0), kSmall, kSmall, kSpacer, Piece(500.0), kPedestal, kPedestalFitting},
     false, nullptr, [](typPRICE_ANCINFO& r, const Tendon& t) { r.value(1) = Round(0.5 + 0.2 * t.strands, 0.01); }},
    {78, [](int s1, int s2) -> std::optional<Tendon> {
         if (s1 != 1)
             return std::nullopt;
         return Tendon{s2 + 1, 15.2};
     },
     {kTendonPerM, kHead, kPlate, kCap, kSmall, kSpacer, kBand, kPipePerM, kFiller, kSpacer, kSpacer, Piece(500.0),
      Piece(500.0), kSmall, kSmall, kSpacer, Piece(500.0), kPedestal, kPedestalFitting},
     false, [](typPRICE_ANCINFO& c) { c.value(2) = 1.0f; },
     [](typPRICE_ANCINFO& r, const Tendon& t) { r.value(1) = Round(0.5 + 0.2 * t.strands, 0.01); }},
    // 84 KP (class 30). C(2) bond spacer pitch 1.5 m, C(3) free 2.0 m, C(4)
    // one piece per free spacing; S(1) filler 0.1 kg per strand.
    {84, [](int s1, int s2) -> std::optional<Tendon> { return Tendon{s2, Strand56(s1)}; },
     {kTendonPerM, kHead, Piece(1500.0), kCap, kSmall, kSpacer, PerM(0.0, 0.0, 120.0), kSmall, kSmall, kPlate, kSmall,
      kSmall, kFiller, kSheathPerM, kBand, Piece(150.0), kFactory, kPedestal, kPedestalFitting},
     false,
     [](typPRICE_ANCINFO& c) {
         c.value(2) = 1.5f;
         c.value(3) = 2.0f;
         c.value(4) = 1.0f;
     },
     [](typPRICE_ANCINFO& r, const Tendon& t) { r.value(1) = Round(0.1 * t.strands, 0.01); }},
    // 85, 86 SEEE TA, UA (classes 11, 12): S(1) filler 0.5 kg.
    {85, [](int k, int s2) { return s2 == 1 ? Seee(k) : std::nullopt; },
     {kTendonPerM, kSheathPerM, PerM(0.0, 0.0, 120.0), kNutAnchorage, kCap, kSmall, Piece(2000.0), Piece(2500.0), kPlate,
      kSmall, Piece(1500.0), kSmall, kFiller, kPipePerM, kPedestal, kPedestalFitting},
     false, nullptr, [](typPRICE_ANCINFO& r, const Tendon&) { r.value(1) = 0.5f; }},
    {86, [](int k, int s2) { return s2 == 1 ? Seee(k) : std::nullopt; },
     {kTendonPerM, kSheathPerM, kNutAnchorage, kCap, kSmall, Piece(2000.0), Piece(2500.0), kPlate, kSmall, Piece(1500.0),
      kFiller, kPipePerM, kPedestal, kPedestalFitting},
     false, nullptr, [](typPRICE_ANCINFO& r, const Tendon&) { r.value(1) = 0.5f; }},
    // 88 wedge type (class 32): 300Ws-1..3 (12.7 mm), 800Ws-2..5 (15.2 mm);
    // C(2) 2 the sheathed kind.
    {88, [](int s1, int s2) -> std::optional<Tendon> { return Tendon{s1 == 1 ? s2 : s2 + 1, Strand56(s1)}; },
     {kTendonPerM, kHead, PerM(0.0, 0.0, 200.0), kCap, kPlate, Piece(1500.0), Piece(2000.0), kSmall, kSmall, kWedgeSet,
      kWedgeNutSet, kSheathPerM, kSheathPerM, kSheathPerM, PerM(0.0, 0.0, 120.0), kFiller, kPedestal},
     false, [](typPRICE_ANCINFO& c) { c.value(2) = 2.0f; },
     [](typPRICE_ANCINFO& r, const Tendon& t) {
         r.value(1) = Round(0.10 * t.strands, 0.01);
         r.value(2) = Round(0.15 * t.strands, 0.01);
     }},
    // 89 QSA: the version updates' 18 parts and the prices of its four
    // standards stay; their アジャストプレート, not entered there, is filled.
    {89, [](int s1, int s2) -> std::optional<Tendon> {
         if (s1 == 1 && s2 >= 1 && s2 <= 4)
             return Tendon{1, std::array{12.7, 15.2, 17.8, 21.8}[static_cast<std::size_t>(s2 - 1)]};
         return std::nullopt;
     },
     {kTendonPerM, Piece(0.0, 1452.0), Piece(14000.0, 1500.0), Piece(1000.0, 800.0), Piece(5000.0, 650.0),
      Piece(0.0, 1452.0), kSslPlate, kSslRustKg, Bottle(2200.0), PerM(700.0), kPacker, Piece(3550.0), Piece(400.0),
      PerM(115.0), PerM(70.0), PerM(70.0), kAdjustPlate, kNoSlip},
     true, nullptr, nullptr},
};
// clang-format on

// The item rows of the product: parts 1..n of the table, where the product's
// rows stood (or after the products below it).
void SetItems(typPRICEINFO& info, const ProductDef& def)
{
    for (int i = info.usrItem.count(); i >= 1; --i)
        if (info.usrItem(i).intMtCode == def.product)
            info.usrItem.erase(i);
    int at = PositionAfter(info.usrItem, [&](const typPRICE_ITEM& r) { return r.intMtCode < def.product; });
    for (std::size_t k = 0; k < def.parts.size(); ++k) {
        const PartDef& part = def.parts[k];
        const std::string name = part.name;
        info.usrItem.insert(at++, typPRICE_ITEM{def.product, static_cast<std::int16_t>(k + 1), name, name, part.unit});
    }
}

// The standards the version updates price: their prices stay, only those
// not entered are filled.
bool KeepsVersionUpdatePrice(std::int16_t product, std::int16_t s1, std::int16_t s2)
{
    return (product == 5 && s1 == 2 && s2 == 4) || (product == 63 && s1 >= 1 && s1 <= 7 && s2 == 0) ||
           (product == 89 && s1 == 1 && s2 >= 1 && s2 <= 4);
}

// SEEE TA and UA (85, 86): the quantity transfer passes the standard number
// first and 1 second, (k, 1), for the k-th strand size; standards stored as
// (1, k) take those codes, with their prices and material records.
void RenumberSeeeStandards(typPRICEINFO& info)
{
    for (const std::int16_t product : {std::int16_t{85}, std::int16_t{86}}) {
        for (std::int16_t k = 2; k <= 7; ++k) {
            if (const PricePosition at = FindAncStddIndex(info, product, 1, k); at != 0)
                info.usrStdd.update(at, [&](typPRICE_STDD& r) {
                    r.intStddCode1 = k;
                    r.intStddCode2 = 1;
                });
            if (const PricePosition at = FindPriceIndex(info, product, 1, k); at != 0)
                info.usrTanka.update(at, [&](typPRICE_TANKA& r) {
                    r.intStddCode1 = k;
                    r.intStddCode2 = 1;
                });
            if (const PricePosition at = FindAncInfoIndex(info, AncInfoKind::Standard, product, 1, k); at != 0)
                info.usrAncInfo.update(at, [&](typPRICE_ANCINFO& r) {
                    r.intStddCode1 = k;
                    r.intStddCode2 = 1;
                });
        }
    }
}

int FillProducts(typPRICEINFO& info)
{
    int missing = 0;
    RenumberSeeeStandards(info);
    for (const ProductDef& def : kProducts) {
        if (!def.keepItems)
            SetItems(info, def);
        const PricePosition common = FindAncInfoIndex(info, AncInfoKind::Common, def.product, 0, 0);
        if (def.common) {
            if (common == 0) {
                std::cerr << "no common material record of product " << def.product << "\n";
                ++missing;
            } else {
                info.usrAncInfo.update(common, def.common);
            }
        }
        for (int i = 1; i <= info.usrStdd.count(); ++i) {
            const typPRICE_STDD& stdd = info.usrStdd(i);
            if (stdd.intMtCode != def.product)
                continue;
            const std::optional<Tendon> tendon = def.tendon(stdd.intStddCode1, stdd.intStddCode2);
            const PricePosition price = FindPriceIndex(info, def.product, stdd.intStddCode1, stdd.intStddCode2);
            if (!tendon || price == 0) {
                std::cerr << "standard (" << def.product << ", " << stdd.intStddCode1 << ", " << stdd.intStddCode2
                          << ") has no tendon or no price record\n";
                ++missing;
                continue;
            }
            info.usrTanka.update(price, [&](typPRICE_TANKA& t) {
                for (std::size_t k = 0; k < def.parts.size(); ++k) {
                    std::int32_t& yen = t.price(static_cast<int>(k + 1));
                    if (!KeepsVersionUpdatePrice(def.product, stdd.intStddCode1, stdd.intStddCode2) ||
                        yen == kNotEnteredCostLong)
                        yen = PartPrice(def.parts[k], *tendon);
                }
            });
            if (def.standard) {
                const PricePosition at =
                    FindAncInfoIndex(info, AncInfoKind::Standard, def.product, stdd.intStddCode1, stdd.intStddCode2);
                if (at == 0) {
                    std::cerr << "no material record of standard (" << def.product << ", " << stdd.intStddCode1 << ", "
                              << stdd.intStddCode2 << ")\n";
                    ++missing;
                    continue;
                }
                // The version updates' values stay.
                info.usrAncInfo.update(at, [&](typPRICE_ANCINFO& r) {
                    typPRICE_ANCINFO filled = r;
                    def.standard(filled, *tendon);
                    for (int v = 1; v <= kAncInfoValueCount; ++v)
                        if (!def.keepItems || r.value(v) == kNone)
                            r.value(v) = filled.value(v);
                });
            }
        }
    }
    return missing;
}

} // namespace factorycosts
