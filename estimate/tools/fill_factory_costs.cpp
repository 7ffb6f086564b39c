// Writes the anchor-works, maintenance and reaction-body values of the factory
// cost data into data/DirOrov/Bugakari.b140 and data/DirOrov/Tanka.t140.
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

// Position after the last record of `list` for which before(record) holds:
// the records of a product stay together, in product order.
template <class List, class Before> int PositionAfter(const List& list, Before before)
{
    int position = 1;
    for (int i = 1; i <= list.count(); ++i)
        if (before(list(i)))
            position = i + 1;
    return position;
}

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
        body::FillBodyRates(rates);
        tarvek::AtomicFile::write(folder / kBugaDefaultName, BugaFileBytes(rates, rateHistory));

        const std::filesystem::path priceFile = folder / kDefaultPriceFileName;
        std::optional<PriceFileImage> image =
            ParsePriceFile(tarvek::readFileBytes(priceFile), priceFile.string(), {kPriceFileSignature});
        if (!image) {
            std::cerr << "cannot read " << priceFile.string() << "\n";
            return 1;
        }
        const int missing = FillPrices(image->info) + FillProducts(image->info);
        body::FillBodyPrices(image->info);
        tarvek::AtomicFile::write(priceFile, FormatPriceFile(image->history, image->info));
        return missing == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
