// The factory cost tool's shared pieces: the labour categories and crews every
// rate table is written in, and the tables' fill steps, one file per family
// (anchor-works and maintenance rates, anchor prices and products, reaction
// bodies).
#pragma once

#include "common/notentered.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/PriceFile.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <map>

namespace factorycosts {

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

inline void SetCrew(typBUGA_VAL& list, const Crew& crew)
{
    for (int k = 0; k <= list.intMax; ++k) {
        const auto it = crew.find(k);
        list.sglVal.at(static_cast<std::size_t>(k)) = it == crew.end() ? 0.0f : it->second;
    }
}

inline void SetAll(typBUGA_VAL& list, const std::function<float(int)>& value)
{
    for (int i = 0; i <= list.intMax; ++i)
        list.sglVal.at(static_cast<std::size_t>(i)) = value(i);
}

inline float Round(double v, double step)
{
    return static_cast<float>(std::round(v / step) * step);
}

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

// Anchor-works and maintenance rates (Bugakari.b140).
void FillMLIT(typBUGA_ANC1& a);
void FillNM(typBUGA_ANC3& n);
void FillSSL(typBUGA_ANC5& s);
void FillRSI(typBUGA_ANC6& r);
void FillIji(typBUGA_IJI& m);

// Anchor prices and products (Tanka.t140); each returns the number of values
// it could not place.
int FillPrices(typPRICEINFO& info);
int FillProducts(typPRICEINFO& info);

namespace body {
// Reaction-body works: rates (Bugakari.b140) and prices (Tanka.t140).
void FillBodyRates(typBUGA_DATA& d);
void FillBodyPrices(typPRICEINFO& info);
} // namespace body

} // namespace factorycosts
