#pragma once
// A small search for the results tests: patterns written the way the layout
// search leaves them, and a cost source that answers fixed totals.

#include "main/data/SearchTables.h"
#include "main/results/engine/PatternCosts.h"

#include <map>
#include <string>

namespace tarvek::results::test {

struct FixturePattern {
    std::int16_t rows = 3;
    float spacing = 2.5f;
    float inclination = 20.0f;
    float td = 300.0f;
    std::string kind = "SSL";
    std::string tendon = "F100";
    std::int16_t code = 0;
    std::int32_t ancYen = 1234567;
    std::int32_t frameYen = 500000;
    float frameQty = 20.0f;
    std::int16_t bodyOk = -1;
};

// Crib frame 300 × 300 on a 3.0 m × 2.5 m grid; lengths per section 30 m
// free and 12 m bond; 168 m per 10 m of extension.
inline void AddPattern(layout::LayoutSearchTables& tables, int j, const FixturePattern& p)
{
    anchor::TypKekka& r = tables.Result(j);
    r.Dansuu = p.rows;
    r.Kankaku = p.spacing;
    r.Anckeikaku = p.inclination;
    r.AncRyoku = p.td;
    r.Syubetu = p.kind;
    r.Tendon = (p.code >= 1 && p.code <= 6) ? layout::ResultCodeText(p.code, p.tendon) : p.tendon;
    r.Tei_lsa = 3.1f;
    r.Tei_la = 2.5f;
    r.Kettei_La = 4.0f;
    r.ErrNo = p.code;
    layout::typPatternDetail& d = tables.Detail(j);
    d.FreeLengthTotal = 30.0;
    d.BondLengthTotal = 12.0;
    d.AnchorLengthTotal = 42.0;
    d.AnchorLengthPer10m = 168.0;
    layout::typPatternBodySummary& b = tables.BodySummary(j);
    b.Value1 = 3.0f;
    b.Value2 = 2.5f;
    b.SectionA = 300.0f;
    b.SectionB = 300.0f;
    b.SizedOK = p.bodyOk;
}

class FixtureCosts : public PatternCostSource {
public:
    std::optional<PatternCostTotals> EstimatePattern(int n) override
    {
        ++calls;
        const auto it = totals.find(n);
        if (it == totals.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    bool EstimatesOutdated() const override { return outdated; }
    std::map<int, PatternCostTotals> totals;
    int calls = 0;
    bool outdated = false;
};

inline PatternCostTotals Totals(const FixturePattern& p)
{
    PatternCostTotals t;
    t.lngSumAnc = p.ancYen;
    t.sglSumAncDay = 12.5f;
    t.lngSumFrame = p.frameYen;
    t.sglSuryoFrame = p.frameQty;
    t.sglSumFrameDay = 7.5f;
    t.lngSumIjikanri = 81500;
    return t;
}

// A finished search of these patterns with their costs computed.
inline void MakeSearch(layout::LayoutSearchTables& tables, const std::vector<FixturePattern>& patterns,
                       bool maintenance)
{
    const int n = static_cast<int>(patterns.size());
    tables.StartSearch(n);
    FixtureCosts costs;
    for (int j = 0; j < n; ++j) {
        AddPattern(tables, j, patterns[static_cast<std::size_t>(j)]);
        costs.totals[j + 1] = Totals(patterns[static_cast<std::size_t>(j)]);
    }
    tables.ResultCounter = static_cast<std::int16_t>(n);
    tables.FinishSearch();
    ComputePatternCosts(tables, costs, maintenance);
}

} // namespace tarvek::results::test
