// Writes the anchor-works and maintenance values of the factory cost data into
// data/DirOrov/Bugakari.b140 and data/DirOrov/Tanka.t140.
//
// The values are kept here as tables, each block naming where it comes from
// (data/README.md, "Labour-rate file" and "Unit-price file", lists every
// block with its source and what is still to verify). The files are read and
// written through the library's own reader and writer, so they keep their
// layout byte for byte and everything this tool does not set stays as it
// was. Running the tool twice gives the same files.
//
// Index 0 of a class that the estimate computes from a length or a load (load
// class, drilled-length class, tendon-length class) and the soil codes 0
// (未設定) and 1 (削孔なし) mean "no class": they stay not entered, so an anchor
// without a design load or a soil prices as no value instead of as a guess.
//
// usage: fill_factory_costs <folder of Bugakari.b140 and Tanka.t140>

#include "common/VbError.h"
#include "common/notentered.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/PriceLookups.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tarvek;
using namespace tarvek::estimate;

constexpr float kNone = kNotEnteredCostSingle;

// ---- labour categories of a crew (items 1..11 of product 28) ----------------

constexpr int kSewayaku = 0;   // 世話役
constexpr int kTokushu = 1;    // 特殊作業員
constexpr int kFutsuu = 2;     // 普通作業員
constexpr int kTobi = 4;       // とび工
constexpr int kGishiB = 9;     // 技師B
constexpr int kGijutsuin = 10; // 技術員

// A crew: persons per day of each labour category; categories not named are
// 0 (not in the crew).
using Crew = std::map<int, float>;

void SetCrew(typBUGA_VAL& list, const Crew& crew)
{
    for (int k = 0; k <= list.intMax; ++k) {
        const auto it = crew.find(k);
        list.sglVal.at(static_cast<std::size_t>(k)) = it == crew.end() ? 0.0f : it->second;
    }
}

void SetAll(typBUGA_VAL& list, const std::function<float(int)>& value)
{
    for (int i = 0; i <= list.intMax; ++i)
        list.sglVal.at(static_cast<std::size_t>(i)) = value(i);
}

float Round(double v, double step)
{
    return static_cast<float>(std::round(v / step) * step);
}

// ---- soil codes 0..10 -------------------------------------------------------
// 0 未設定, 1 削孔なし, 2 粘性土, 3 砂質土, 4 崩積土, 5 礫質土, 6 砂礫, 7 玉石,
// 8 軟岩, 9 中硬岩, 10 硬岩.

// Days per 10 m of drilling, single tube, φ90 (representative).
constexpr std::array<float, 11> kDrillDaysPer10m{kNone, kNone, 0.30f, 0.32f, 0.40f, 0.42f,
                                                 0.50f, 0.75f, 0.45f, 0.62f, 0.85f};
// Wear of the drilling tools relative to sand and clay (representative).
constexpr std::array<float, 11> kWearBySoil{kNone, kNone, 0.60f, 0.65f, 0.80f, 0.85f,
                                            1.00f, 1.50f, 0.90f, 1.20f, 1.60f};
// Grout loss surcharge (multiplier on the hole volume).
constexpr std::array<float, 11> kGroutSurcharge{kNone, kNone, 1.20f, 1.30f, 1.50f, 1.40f,
                                                1.50f, 1.60f, 1.10f, 1.10f, 1.10f};
// Drilling-diameter classes 0..6: none, φ90, φ115, φ135, φ146, φ165, φ999.
constexpr std::array<float, 7> kDiameterFactor{kNone, 1.00f, 1.10f, 1.25f, 1.35f, 1.50f, 1.50f};
constexpr float kDoubleTubeFactor = 1.30f;
// Drilling wear materials 0..9: pieces per 10 m in sand and clay.
constexpr std::array<float, 10> kWearPer10m{0.050f, 0.030f, 0.020f, 0.020f, 0.010f,
                                            0.020f, 0.010f, 0.020f, 0.010f, 0.010f};

float SoilValue(const std::array<float, 11>& table, int soil)
{
    return soil >= 0 && soil < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(soil)] : kNone;
}

float DrillDays(int diameterClass, int tube, int soil)
{
    const float base = SoilValue(kDrillDaysPer10m, soil);
    if (base == kNone || diameterClass < 1 || diameterClass > 6)
        return kNone;
    const double f = kDiameterFactor[static_cast<std::size_t>(diameterClass)] * (tube == 1 ? kDoubleTubeFactor : 1.0);
    return Round(base * f, 0.01);
}

void SetWearPair(typBUGA_VALPAIR& pair, double scale)
{
    for (int m = 0; m <= pair.intMax; ++m) {
        for (int tube = 0; tube < 2; ++tube) {
            SetAll(pair.Val.at(static_cast<std::size_t>(m))[static_cast<std::size_t>(tube)], [&](int soil) {
                const float w = SoilValue(kWearBySoil, soil);
                return w == kNone ? kNone : Round(kWearPer10m.at(static_cast<std::size_t>(m % 10)) * w * scale, 0.001);
            });
        }
    }
}

const Crew kDrillCrew{{kSewayaku, 1.0f}, {kTokushu, 2.0f}, {kFutsuu, 1.0f}};
const Crew kAssemblyCrew{{kSewayaku, 1.0f}, {kTokushu, 2.0f}, {kFutsuu, 2.0f}};
const Crew kGroutCrew{{kSewayaku, 1.0f}, {kTokushu, 1.0f}, {kFutsuu, 2.0f}};
const Crew kTensionCrew{{kSewayaku, 1.0f}, {kTokushu, 2.0f}, {kFutsuu, 1.0f}};
const Crew kRelocationCrew{{kSewayaku, 1.0f}, {kTokushu, 1.0f}, {kFutsuu, 2.0f}};
// Scaffolding: persons per 100 空m3.
const Crew kScaffoldCrew{{kSewayaku, 0.7f}, {kTobi, 2.6f}, {kFutsuu, 1.5f}};

// No misc-cost line of its own (base 0, 0 %).
constexpr typBUGA_ZAPPI kNoZappi{0, 0.0f};

// ---- rate kind 1 (MLIT) -------------------------------------------------------

// Days per 10 anchors of assembly and insertion by load class 1..4 (rows 1..4
// site assembly, rows 6..9 factory assembly); tensioning by load class 1..4.
constexpr std::array<float, 10> kAssemblyDays{kNone, 2.2f, 2.3f, 2.6f, 3.0f, kNone, 0.3f, 0.3f, 0.3f, 0.4f};
constexpr std::array<float, 5> kTensionDays{kNone, 1.1f, 1.4f, 2.1f, 2.8f};
// Additions to the assembly days by drilled-length class 0..3.
constexpr std::array<float, 4> kAssemblyLengthAddition{0.0f, 0.0f, 0.3f, 0.6f};

void FillDrilling(typBUGA_SAKUKOU& s)
{
    for (int k = 0; k <= s.intMax; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (k == 0)
            SetAll(s.Hensei.at(i), [](int) { return kNone; });
        else
            SetCrew(s.Hensei.at(i), kDrillCrew);
        for (int tube = 0; tube < 2; ++tube)
            SetAll(s.Buga.at(i)[static_cast<std::size_t>(tube)], [&](int soil) { return DrillDays(k, tube, soil); });
    }
    for (auto& pair : s.Sonmou.Pair)
        SetWearPair(pair, 1.0);
    s.Zappi = kNoZappi;
}

void FillAssembly(typBUGA_KUMITATE& k)
{
    for (auto& crew : k.Hensei)
        SetCrew(crew, kAssemblyCrew);
    for (int row = 0; row <= k.intRowMax; ++row)
        for (auto& v : k.Buga.at(static_cast<std::size_t>(row)))
            v = kAssemblyDays.at(static_cast<std::size_t>(row));
    for (int i = 0; i <= k.intHoseiMax; ++i)
        k.Hosei.at(static_cast<std::size_t>(i)) = kAssemblyLengthAddition.at(static_cast<std::size_t>(i));
    k.Zappi = kNoZappi;
}

void FillTensioning(typBUGA_TABLE& t)
{
    for (auto& crew : t.Hensei)
        SetCrew(crew, kTensionCrew);
    for (int row = 0; row <= t.intRowMax; ++row)
        for (auto& v : t.Buga.at(static_cast<std::size_t>(row)))
            v = kTensionDays.at(static_cast<std::size_t>(row));
    t.Zappi = kNoZappi;
}

void FillGrouting(typBUGA_CHUNYU& c, float cubicMetresPerDay)
{
    SetCrew(c.Hensei, kGroutCrew);
    c.sglNouritsu = cubicMetresPerDay;
    SetAll(c.Warimashi, [](int soil) { return SoilValue(kGroutSurcharge, soil); });
    c.Zappi = kNoZappi;
}

void FillRelocation(typBUGA_ISETSU& r)
{
    SetCrew(r.Hensei, kRelocationCrew);
    r.sglNouritsu = 4.0f; // relocations per day
    r.Zappi = kNoZappi;
}

void FillScaffold(typBUGA_ASHIBA& a)
{
    SetCrew(a.Hensei, kScaffoldCrew);
    a.sglCrane = 0.6f;       // crane days per 100 空m3
    a.sglSekouryou = 150.0f; // 空m3 per day
    a.Zappi = kNoZappi;
}

void FillMLIT(typBUGA_ANC1& a)
{
    FillDrilling(a.Sakukou);
    FillAssembly(a.Kumitate);
    FillGrouting(a.Chunyu, 1.2f);
    FillTensioning(a.Kinchou);
    FillRelocation(a.Isetsu);
    FillScaffold(a.Ashiba);
    a.Zappi = kNoZappi;
}

// ---- rate kind 3 (NM) ---------------------------------------------------------

void FillNM(typBUGA_ANC3& n)
{
    typBUGA_SAKUKOU2& d = n.Sakukou;
    for (int k = 0; k <= d.intMax; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (k == 0) {
            SetAll(d.Hensei.at(i), [](int) { return kNone; });
            SetAll(d.KeiKeisu.at(i), [](int) { return kNone; });
        } else {
            SetCrew(d.Hensei.at(i), kDrillCrew);
            // Diameter coefficient, the same for every soil.
            SetAll(d.KeiKeisu.at(i),
                   [&](int soil) { return SoilValue(kDrillDaysPer10m, soil) == kNone ? kNone : kDiameterFactor[i]; });
        }
    }
    // The geology coefficient carries the days per 10 m of φ90 drilling.
    SetAll(d.ChishitsuKeisu, [](int soil) { return SoilValue(kDrillDaysPer10m, soil); });
    d.sglKeisu = {1.0f, kDoubleTubeFactor, 1.0f, 1.0f}; // single tube, double tube, machine, working condition
    SetAll(d.SonmouKeisu[0], [](int soil) { return SoilValue(kWearBySoil, soil); });
    SetAll(d.SonmouKeisu[1], [](int soil) {
        const float w = SoilValue(kWearBySoil, soil);
        return w == kNone ? kNone : Round(w * 1.2, 0.01);
    });
    // Wear by drilled-length class 1..4 (≤20 m, ≤30 m, ≤40 m, longer).
    constexpr std::array<float, 5> kWearByLength{kNone, 1.00f, 1.10f, 1.20f, 1.30f};
    SetAll(d.SonmouKeisu[2], [&](int c) { return kWearByLength.at(static_cast<std::size_t>(c)); });
    for (auto& pair : d.Sonmou.Pair)
        SetWearPair(pair, 1.0);
    d.Zappi = kNoZappi;

    // Relocation: crews by diameter class, days per relocation.
    for (int k = 0; k <= n.Isetsu.intMax; ++k) {
        auto& crew = n.Isetsu.Hensei.at(static_cast<std::size_t>(k));
        if (k == 0)
            SetAll(crew, [](int) { return kNone; });
        else
            SetCrew(crew, kRelocationCrew);
    }
    n.Isetsu.sglNouritsu = 0.25f;
    n.Isetsu.Zappi = kNoZappi;

    // Site assembly: days per 10 m of tendon by load class 1..3, every
    // product column (the NM anchor is product class 17).
    constexpr std::array<float, 4> kSiteAssembly{kNone, 0.20f, 0.25f, 0.30f};
    for (auto& crew : n.Kumitate.Hensei)
        SetCrew(crew, kAssemblyCrew);
    for (int row = 0; row <= n.Kumitate.intRowMax; ++row)
        for (auto& v : n.Kumitate.Buga.at(static_cast<std::size_t>(row)))
            v = kSiteAssembly.at(static_cast<std::size_t>(row));
    n.Kumitate.Zappi = kNoZappi;

    // Insertion: days per 10 m of tendon by tendon-length class 1..2 and load
    // class 1..3.
    SetCrew(n.Sounyu.Hensei, kAssemblyCrew);
    for (int a = 0; a <= n.Sounyu.intMaxA; ++a)
        for (int b = 0; b <= n.Sounyu.intMaxB; ++b)
            for (auto& v : n.Sounyu.Buga.at(static_cast<std::size_t>(a)).at(static_cast<std::size_t>(b)))
                v = a == 0 || b == 0 ? kNone : Round(0.10 + 0.02 * (b - 1) + (a == 2 ? 0.02 : 0.0), 0.001);
    n.Sounyu.Zappi = kNoZappi;

    FillGrouting(n.Chunyu, 0.0f);
    n.Chunyu.sglNouritsu = 0.30f; // days per 1 m3 (the NM table reads days, not output)

    // Tensioning and head treatment: days per anchor by load class.
    SetCrew(n.Kinchou.Hensei, kTensionCrew);
    constexpr std::array<float, 4> kTension{kNone, 0.10f, 0.13f, 0.17f};
    for (int i = 0; i <= n.Kinchou.intNouritsuMax; ++i)
        n.Kinchou.Nouritsu.at(static_cast<std::size_t>(i)) = kTension.at(static_cast<std::size_t>(i));
    n.Kinchou.Zappi = kNoZappi;
    SetCrew(n.Toubu.Hensei, kTensionCrew);
    constexpr std::array<float, 3> kHead{kNone, 0.05f, 0.07f};
    for (int i = 0; i <= n.Toubu.intNouritsuMax; ++i)
        n.Toubu.Nouritsu.at(static_cast<std::size_t>(i)) = kHead.at(static_cast<std::size_t>(i));
    n.Toubu.Zappi = kNoZappi;
    n.Zappi = kNoZappi;
}

// ---- rate kind 5 (SSL family) -------------------------------------------------

void FillSSL(typBUGA_ANC5& s)
{
    typBUGA_SAKUKOU3& d = s.Sakukou;
    for (int k = 0; k <= d.intMax; ++k) {
        const auto i = static_cast<std::size_t>(k);
        for (int tube = 0; tube < 2; ++tube) {
            auto& crew = d.Hensei.at(i)[static_cast<std::size_t>(tube)];
            if (k == 0)
                SetAll(crew, [](int) { return kNone; });
            else
                SetCrew(crew, kDrillCrew);
            for (auto& soils : d.Buga.at(i)[static_cast<std::size_t>(tube)])
                SetAll(soils, [&](int soil) { return DrillDays(k, tube, soil); });
        }
    }
    for (auto& pair : d.Sonmou.Pair)
        SetWearPair(pair, 1.0);
    for (auto& c : d.Keisu)
        c = {1.0f, kNoZappi};

    // Hole enlargement and bit change: crews by kind, days per 10 m by kind,
    // product type and soil; wear materials 0..2 (product 72). The kinds are
    // the enlargement kinds of the products (SSL-M standard 1: 2, other
    // standards: 3; SSL-P standards 1 and 2: 4 and 5), so the lists reach 5;
    // diameter expansion has its crews by the same kinds.
    constexpr std::int16_t kLastEnlargementKind = 5;
    typBUGA_MATRIX& e = s.Kakou;
    e.intMax = kLastEnlargementKind;
    e.Hensei.resize(kLastEnlargementKind + 1, e.Hensei.front());
    e.Buga.resize(kLastEnlargementKind + 1, e.Buga.front());
    s.Kakei.intMax = kLastEnlargementKind;
    s.Kakei.Hensei.resize(kLastEnlargementKind + 1, s.Kakei.Hensei.front());
    for (auto& crew : e.Hensei)
        SetCrew(crew, kDrillCrew);
    for (auto& byType : e.Buga)
        for (auto& byLength : byType)
            for (auto& soils : byLength.Val)
                SetAll(soils, [](int soil) {
                    const float base = SoilValue(kDrillDaysPer10m, soil);
                    return base == kNone ? kNone : Round(base * 2.0, 0.01);
                });
    e.sglKeisu = {1.0f, 1.0f};
    for (auto& z : e.Zappi)
        z = kNoZappi;
    constexpr std::array<float, 3> kEnlargementWear{0.10f, 0.05f, 0.02f};
    for (int m = 0; m <= e.Sonmou.intMax; ++m)
        for (int type = 0; type < 2; ++type)
            SetAll(e.Sonmou.Val.at(static_cast<std::size_t>(m))[static_cast<std::size_t>(type)], [&](int soil) {
                const float w = SoilValue(kWearBySoil, soil);
                return w == kNone ? kNone : Round(kEnlargementWear.at(static_cast<std::size_t>(m % 3)) * w, 0.001);
            });

    // Diameter expansion: days per 10 anchors by standard code 0..10.
    for (auto& crew : s.Kakei.Hensei)
        SetCrew(crew, kAssemblyCrew);
    for (int i = 0; i <= s.Kakei.intNouritsuMax; ++i)
        s.Kakei.Nouritsu.at(static_cast<std::size_t>(i)) = i == 0 ? kNone : Round(0.5 + 0.05 * (i - 1), 0.01);
    s.Kakei.Zappi = kNoZappi;

    // Insertion: days per 10 anchors (rate 1 the one read).
    SetCrew(s.Sounyu.Hensei, kAssemblyCrew);
    s.Sounyu.Nouritsu.assign(s.Sounyu.Nouritsu.size(), 1.0f);
    s.Sounyu.Extra.assign(s.Sounyu.Extra.size(), 0.0f);
    s.Sounyu.Zappi = kNoZappi;

    // Grouting: crew, days per 1 m3, surcharge rows 0 (anchorage and free
    // length) and 1 (packer) of three values.
    SetCrew(s.Chunyu.Hensei, kGroutCrew);
    s.Chunyu.sglNouritsu = 1.2f;
    for (auto& row : s.Chunyu.Warimashi)
        SetAll(row, [](int i) { return i == 2 ? 1.2f : 1.0f; });
    s.Chunyu.Zappi = kNoZappi;

    // Tensioning, anchoring and head treatment: days per 10 anchors by load class.
    SetCrew(s.Kinchou.Hensei, kTensionCrew);
    for (int i = 0; i <= s.Kinchou.intNouritsuMax; ++i)
        s.Kinchou.Nouritsu.at(static_cast<std::size_t>(i)) = kTensionDays.at(static_cast<std::size_t>(i));
    s.Kinchou.Zappi = kNoZappi;

    FillRelocation(s.Isetsu);
    FillScaffold(s.Ashiba);
    s.Zappi = kNoZappi;
}

// ---- rate kind 6 (RSI) --------------------------------------------------------

void FillRSI(typBUGA_ANC6& r)
{
    FillDrilling(r.Sakukou);
    FillAssembly(r.Kumitate);
    // Assembly rows are load classes 1..4 only.
    for (int row = 0; row <= r.Kumitate.intRowMax; ++row)
        for (auto& v : r.Kumitate.Buga.at(static_cast<std::size_t>(row)))
            v = kAssemblyDays.at(static_cast<std::size_t>(row));
    FillGrouting(r.Chunyu, 1.2f);
    FillTensioning(r.Kinchou);

    // Injection pipe: days per 10 pipes (inner diameter up to 60 mm, above),
    // additions by drilled-length class 0..3.
    SetCrew(r.InjPipe.Hensei, kAssemblyCrew);
    r.InjPipe.sglBuga = {0.8f, 1.0f};
    r.InjPipe.sglHosei = {0.0f, 0.0f, 0.2f, 0.4f};
    r.InjPipe.Zappi = kNoZappi;

    // Repeated injection: days per 10 m3 by τR row, bond-length row,
    // free-length row and diameter class (rows grow by 10 % each).
    SetCrew(r.RepeatPour.Hensei, kGroutCrew);
    for (std::size_t a = 0; a < 2; ++a)
        for (std::size_t b = 0; b < 2; ++b)
            for (std::size_t c = 0; c < 4; ++c)
                for (std::size_t d = 0; d < 4; ++d)
                    r.RepeatPour.sglBuga[a][b][c][d] = Round(4.0 * (1.0 + 0.1 * static_cast<double>(a + b + c)) *
                                                                 (1.0 + 0.05 * static_cast<double>(d)),
                                                             0.01);
    r.RepeatPour.sglHosei = 1.0f;
    r.RepeatPour.Zappi = kNoZappi;

    FillRelocation(r.Isetsu);
    FillScaffold(r.Ashiba);
    r.Zappi = kNoZappi;
}

// ---- maintenance --------------------------------------------------------------

void FillIji(typBUGA_IJI& m)
{
    // Days per anchor by load class 1..4 and anchorage 1 (wedge) and 2 (nut);
    // column 0 and load class 0 are no class.
    constexpr std::array<std::array<float, 3>, 5> kLiftOff{{{kNone, kNone, kNone},
                                                            {kNone, 0.10f, 0.08f},
                                                            {kNone, 0.12f, 0.10f},
                                                            {kNone, 0.15f, 0.12f},
                                                            {kNone, 0.20f, 0.16f}}};
    constexpr std::array<std::array<float, 3>, 5> kRetension{{{kNone, kNone, kNone},
                                                              {kNone, 0.20f, 0.15f},
                                                              {kNone, 0.25f, 0.20f},
                                                              {kNone, 0.30f, 0.25f},
                                                              {kNone, 0.40f, 0.33f}}};
    const Crew crew{{kSewayaku, 1.0f}, {kTokushu, 2.0f}, {kFutsuu, 1.0f}, {kGishiB, 1.0f}, {kGijutsuin, 1.0f}};
    auto fill = [&](typBUGA_TABLE& t, const std::array<std::array<float, 3>, 5>& days) {
        for (auto& h : t.Hensei)
            SetCrew(h, crew);
        for (int row = 0; row <= t.intRowMax; ++row)
            for (int col = 0; col <= t.intColMax; ++col)
                t.Buga.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)) =
                    days.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
        t.Zappi = kNoZappi;
    };
    fill(m.LiftOff, kLiftOff);
    fill(m.Saikinchou, kRetension);
    m.Zappi = kNoZappi;
}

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

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fill_factory_costs <DirOrov folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        typBUGA_DATA rates;
        BugaHistoryList rateHistory;
        if (ReadBugaFile(folder, kBugaDefaultName, rates, rateHistory) != 0) {
            std::cerr << "cannot read " << (folder / kBugaDefaultName).string() << "\n";
            return 1;
        }
        FillMLIT(rates.AncA1);
        FillNM(rates.AncA3);
        FillSSL(rates.AncA5);
        FillRSI(rates.AncRSI);
        FillIji(rates.Iji);
        WriteAll(folder / kBugaDefaultName, BugaFileBytes(rates, rateHistory));

        const std::filesystem::path priceFile = folder / kDefaultPriceFileName;
        std::optional<PriceFileImage> image =
            ParsePriceFile(ReadAll(priceFile), priceFile.string(), {kPriceFileSignature});
        if (!image) {
            std::cerr << "cannot read " << priceFile.string() << "\n";
            return 1;
        }
        const int missing = FillPrices(image->info);
        WriteAll(priceFile, FormatPriceFile(image->history, image->info));
        return missing == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
