// The anchor-works and maintenance rates of the factory cost data.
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

} // namespace factorycosts
