// The results window's list of a full search (500 patterns): building the
// rows from the search tables, sorting them by three keys and reading every
// cell of the detail and total lists, as the window does on opening and
// after each sort. Goal: 20 ms.

#include "main/data/SearchTables.h"
#include "main/results/engine/ResultList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tarvek;

void FillSearch(layout::LayoutSearchTables& tables, int count)
{
    tables.StartSearch(count);
    for (int j = 0; j < count; ++j) {
        anchor::TypKekka& r = tables.Result(j);
        r.Dansuu = static_cast<std::int16_t>(2 + j % 5);
        r.Kankaku = 2.0f + static_cast<float>(j % 7) * 0.25f;
        r.Anckeikaku = 15.0f + static_cast<float>(j % 4) * 5.0f;
        r.AncRyoku = 200.0f + static_cast<float>((j * 37) % 300);
        r.Syubetu = j % 3 == 0 ? "SSL" : "VSL";
        r.Tendon = "F" + std::to_string(100 + j % 9 * 10);
        r.Tei_lsa = 3.1f;
        r.Tei_la = 2.5f;
        r.Kettei_La = 4.0f;
        r.ErrNo = static_cast<std::int16_t>(j % 23 == 0 ? 5 : (j % 31 == 0 ? 9 : 0));
        layout::typPatternDetail& d = tables.Detail(j);
        d.FreeLengthTotal = 30.0 + j % 11;
        d.BondLengthTotal = 12.0;
        d.AnchorLengthTotal = d.FreeLengthTotal + 12.0;
        d.AnchorLengthPer10m = d.AnchorLengthTotal * 4.0;
        d.AncCost = 1000000 + (j * 7919) % 900000;
        d.FrameCost = 400000 + (j * 104729) % 300000;
        d.FrameQty = 20.0f;
        d.IjiCost = 80000;
        d.AncDays = 12.5f;
        d.FrameDays = 7.5f;
        d.TotalDays = 20.0f;
        layout::typPatternBodySummary& b = tables.BodySummary(j);
        b.Value1 = 3.0f;
        b.Value2 = 2.5f;
        b.SectionA = 300.0f;
        b.SectionB = 300.0f;
        b.SizedOK = static_cast<std::int16_t>(r.ErrNo == 9 ? 0 : -1);
    }
    tables.ResultCounter = static_cast<std::int16_t>(count);
    tables.FinishSearch();
}

void BM_BuildSortMirror500(benchmark::State& state)
{
    layout::LayoutSearchTables tables;
    FillSearch(tables, 500);
    results::ResultListOptions options;
    options.maintenance = true;
    options.days = true;
    const auto keys = results::SortKeysOf({18, 5, 6}, {0, 0, 0});
    for (auto _ : state) {
        results::ResultList list = results::ResultList::Build(tables, options);
        list.Sort(keys);
        std::size_t bytes = 0;
        for (int r = 1; r <= list.RowCount(); ++r) {
            for (int c = 1; c <= results::kDetailColumns; ++c) {
                bytes += list.DetailCell(c, r).text.size();
            }
            for (int c = 1; c <= results::kTotalColumns; ++c) {
                bytes += list.TotalCell(c, r).text.size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_BuildSortMirror500)->Unit(benchmark::kMillisecond);

} // namespace
