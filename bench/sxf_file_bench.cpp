// The SXF files' speed goal: a drawing of 100,000 mixed features (lines,
// polylines, arcs, texts, linear dimensions) written as .sfc and as .p21 and
// read back, each within 1 s on one core. The .p21 read is also measured on
// the drawing with circles for its dimensions, the form it was first
// measured on, so that figures compare across versions.
#include "platform/sxf/P21File.h"
#include "platform/sxf/SfcFile.h"
#include "platform/sxf/StepFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tarvek::sxf;

// A multiple of five, so the i % 5 switch in SxfBenchDrawing gives exactly 20,000 features of each
// of the five kinds.
constexpr int kSxfBenchFeatures = 100000;

// Builds the same document at each call: positions come from the loop index and the time stamp is
// a fixed string, so runs measure equal input.
SxfDocument SxfBenchDrawing()
{
    SxfDocument doc;
    doc.header.fileName = "bench.sfc";
    doc.header.timeStamp = "2026-12-29T12:00:00";
    doc.layers = {{"外形", true}, {"寸法", true}, {"文字", true}};
    doc.preColours = {"black", "red"};
    doc.preLineTypes = {"continuous", "dashed"};
    doc.widths = {0.25, 0.5};
    doc.fonts = {"ＭＳ 明朝"};
    doc.sheet.name = "図面";
    doc.sheet.paper = 1;
    doc.sheet.orient = 1;
    const CurveAttr a{1, 1, 1, 3};
    TextBlock t{1, "アンカー径φ32", 0, 0, 3.5, 24.5, 0, 0, 0, 1, 1};
    const ExtensionLine ext{1, 0, 0, 0, 1, 0, 10};
    const Arrow arrow{6, 1, 0, 10, 1};
    // Each pass of the loop adds exactly one feature, so this one allocation holds them all.
    doc.sheet.members.reserve(kSxfBenchFeatures);
    for (int i = 0; i < kSxfBenchFeatures; ++i) {
        // Places features on a grid of 400 columns, 2.5 apart; i / 400 is an integer division, so
        // y rises only once per row. For i = 1003 the column is 203 and the row 2, giving x =
        // 507.5 and y = 5. The last feature lies at x = 997.5, y = 622.5.
        const double x = (i % 400) * 2.5;
        const double y = (i / 400) * 2.5;
        switch (i % 5) {
        case 0:
            doc.sheet.members.push_back(Line{a, x, y, x + 10.125, y + 3.5});
            break;
        case 1:
            doc.sheet.members.push_back(Polyline{a, {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}});
            break;
        case 2:
            doc.sheet.members.push_back(Arc{a, x, y, 1.5, 0, 30, 120});
            break;
        case 3:
            t.x = x;
            t.y = y;
            doc.sheet.members.push_back(TextString{3, 2, t});
            break;
        default:
            t.x = x;
            t.y = y + 1;
            t.str = "1,250";
            doc.sheet.members.push_back(
                LinearDim{{2, 2, 1, 3}, x, y, x + 12.5, y, ext, ext, arrow, arrow, DimText{1, t}});
            break;
        }
    }
    return doc;
}

void BM_SfcWrite100k(benchmark::State& state)
{
    // Built before the loop, so that only writeSfc and the release of its string are timed.
    const SxfDocument doc = SxfBenchDrawing();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = writeSfc(doc);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SfcWrite100k)->Unit(benchmark::kMillisecond);

void BM_SfcRead100k(benchmark::State& state)
{
    // The writer runs once, outside the timed loop, which makes this benchmark depend on writeSfc
    // giving a file that readSfc accepts.
    const std::string file = writeSfc(SxfBenchDrawing());
    for (auto _ : state) {
        // The document is local to the pass, so freeing its 100,000 features counts in the
        // measured time too.
        const SxfDocument doc = readSfc(file, "bench.sfc");
        benchmark::DoNotOptimize(doc.sheet.members.data());
    }
}
BENCHMARK(BM_SfcRead100k)->Unit(benchmark::kMillisecond);

// The drawing with a circle for each dimension.
SxfDocument P21CirclesDrawing()
{
    SxfDocument doc = SxfBenchDrawing();
    doc.header.fileName = "bench.p21";
    for (SxfFeature& f : doc.sheet.members) {
        if (const auto* d = std::get_if<LinearDim>(&f)) {
            // The circle is complete before the assignment replaces the dimension that d points
            // into, so reading d here is valid; d must not be used after it. Replacing in place
            // keeps the number and order of the features: 20,000 dimensions become 20,000 circles.
            f = Circle{d->attr, d->x1, d->y1, 2.5};
        }
    }
    return doc;
}

SxfDocument P21BenchDrawing()
{
    SxfDocument doc = SxfBenchDrawing();
    // Only the header's file name differs from the .sfc drawing, so the write figures of both
    // formats stand for the same features.
    doc.header.fileName = "bench.p21";
    return doc;
}

void BM_P21Write100k(benchmark::State& state)
{
    const SxfDocument doc = P21BenchDrawing();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = writeP21(doc);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_P21Write100k)->Unit(benchmark::kMillisecond);

void BM_P21Read100k(benchmark::State& state)
{
    const std::string file = writeP21(P21BenchDrawing());
    for (auto _ : state) {
        const SxfDocument doc = readP21(file, "bench.p21");
        benchmark::DoNotOptimize(doc.sheet.members.data());
    }
}
BENCHMARK(BM_P21Read100k)->Unit(benchmark::kMillisecond);

void BM_P21ReadCircles100k(benchmark::State& state)
{
    // Differs from BM_P21Read100k only in the drawing, so the gap between the two times is the
    // cost of dimensions against circles.
    const std::string file = writeP21(P21CirclesDrawing());
    for (auto _ : state) {
        const SxfDocument doc = readP21(file, "bench.p21");
        benchmark::DoNotOptimize(doc.sheet.members.data());
    }
}
BENCHMARK(BM_P21ReadCircles100k)->Unit(benchmark::kMillisecond);

// The share of the exchange structure's parse in the read.
void BM_P21Structure100k(benchmark::State& state)
{
    // The same text as BM_P21Read100k reads, so the two times can be set against each other
    // directly.
    const std::string file = writeP21(P21BenchDrawing());
    for (auto _ : state) {
        const StepFile step = readStepFile(file, "bench.p21");
        benchmark::DoNotOptimize(step.instances.data());
        // The sizes are taken inside the loop because step ends with each pass; they are the same
        // every time.
        state.counters["instances"] = static_cast<double>(step.instances.size());
        state.counters["entities"] = static_cast<double>(step.entityStore.size());
        state.counters["values"] = static_cast<double>(step.values.size());
        state.counters["chars"] = static_cast<double>(step.chars.size());
    }
}
BENCHMARK(BM_P21Structure100k)->Unit(benchmark::kMillisecond);

} // namespace
