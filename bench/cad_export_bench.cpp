// One composition of the CAD export as every change of a setting in its
// dialog makes it: a section of 23 lines (ground, slip surface, anchorage
// ground, 20 strata lines, so 20 strata shown) with a shown result of 10
// anchor rows (their structures, dimension lines, row texts and a leader),
// all eleven layers on, A1 at 1:100, then the temporary .dvx written by the
// hidden control and read back by the preview's.
// Goal: at most 50 ms.

#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"
#include "main/cadlink/engine/CadAnnotationLists.h"
#include "main/cadlink/export/CadExportDrawing.h"
#include "main/cadlink/export/CadExportSession.h"
#include "main/cadlink/export/CadExportSettings.h"
#include "main/data/SectionData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace tarvek;

section::SlopeSection cadExportBenchSection()
{
    section::SlopeSection s;
    const auto set = [&s](int line, std::initializer_list<section::typPoint2D> points) {
        int i = 0;
        for (const section::typPoint2D& p : points)
            s.SectionLines(i++, line) = p;
        s.SectionLineCounts[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(i);
    };
    set(0, {{-40, 30}, {-20, 30}, {-5, 25}, {0, 20}, {7, 15}, {12, 10}, {19, 5}, {24, 0}, {40, 0}, {70, 0}});
    set(1, {{-25, 30}, {2, 4}, {28, 0}});
    s.SlipPointKinds[0] = 1;
    set(2, {{-60, 12}, {60, -18}});
    for (int k = 0; k < 20; ++k) {
        const double y = 29.0 - 1.5 * k;
        set(3 + k, {{-40, y}, {70, y - 0.5}});
        s.StrataSettings.SoilClass[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k % 10 + 1);
        s.StrataSettings.Name[static_cast<std::size_t>(k)] = "地層" + std::to_string(k + 1);
    }
    s.SlopeRanges[0].PointNo = {3, 6};
    s.SlopeRanges[0].NoriType = 1;
    s.SectionDrawRange = {-40, 70, -30, 40};
    return s;
}

// The drawing of a 10-row result as the export receives it.
void cadExportBenchResult(layout::CadOutput& cad, layout::CadAnnotations& notes)
{
    for (int row = 0; row < 10; ++row) {
        const double x = -4.0 + 2.5 * row;
        const double y = 24.0 - 2.0 * row;
        if (cad.LayerExported(2)) {
            cad.SetPropLayer(2);
            for (int part = 0; part < 3; ++part) {
                cad.CreateLine();
                cad.AddPoint(x - part, y);
                cad.AddPoint(x - part - 12.0, y - 6.0);
                cad.AddPoint(x - part - 12.2, y - 5.6);
                cad.AddPoint(x - part - 0.2, y + 0.4);
                cad.AddPoint(x - part, y);
                cad.EntryShape();
            }
        }
        for (const double dist : {0.8, 0.8, 1.4}) {
            layout::CadSizeLineItem d;
            d.X1 = x;
            d.Y1 = y;
            d.X2 = x - 12.0;
            d.Y2 = y - 6.0;
            d.dist = dist;
            d.Angle = 26.6;
            d.LayerNo = 3;
            notes.AddSizeLine(d);
        }
        layout::CadFontItem t;
        t.x = x + 0.5;
        t.Y = y;
        t.StringValue = std::to_string(row + 1) + "段目";
        t.TextAlign = 16;
        t.LayerNo = 3;
        notes.AddFont(t);
    }
    layout::CadArrowItem leader;
    leader.x = 20;
    leader.Y = 5;
    leader.offsetX = 1.5;
    leader.offsetY = 3;
    leader.StringValue1 = "十字ブロック工 1500×1500";
    leader.LayerNo = 3;
    notes.AddArrow(leader);
}

void BM_CadExportComposition(benchmark::State& state)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvek-cad-export-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path folder(pattern);
    const section::SlopeSection section = cadExportBenchSection();
    cad::Ct_dr5gen6Ctrl target;
    cad::Ct_dr5gen6Ctrl preview;
    cadlink::CadStrataPolygons strata;
    cadlink::CadExportState exportState;
    std::int16_t active = 0;
    cadlink::CadComposeInput in{target,
                                &preview,
                                section,
                                strata,
                                exportState,
                                active,
                                30.0f,
                                cadExportBenchResult,
                                folder / "tmpdr5-bench.dvx"};
    cadlink::CadComposeSettings settings;
    settings.LayerChecks.fill(1);
    settings.Title = "標準断面図";
    settings.DatumLevel = -30.0;
    settings.Initialise = true;
    settings.Zoom = true;
    cadlink::ComposeDrawing(in, settings);
    settings.Initialise = false;
    settings.Zoom = false;
    for (auto _ : state) {
        const cadlink::CadComposeOutcome outcome = cadlink::ComposeDrawing(in, settings);
        benchmark::DoNotOptimize(outcome.PreviewFailed);
    }
    std::int32_t entities = 0;
    for (std::int16_t layer = 0; layer <= 10; ++layer) {
        std::int32_t n = 0;
        preview.GetLayerInfo(layer, &n);
        entities += n;
    }
    state.counters["entities"] = entities;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CadExportComposition)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
