// The automatic layout search with drawing: the realistic case of
// layout_search_bench, every stored result's display list rendered to a
// 600 x 600 image offscreen the way the film's frames are (the section's
// layers with the pattern as the result layer, painted by SectionView). The
// goal is 2 s a search.

#include "bench/LayoutSearchBenchCase.h"
#include "bench/OffscreenBenchMain.h"
#include "main/section/engine/SectionRedraw.h"
#include "main/section/engine/StrataPolygons.h"
#include "main/section/engine/StrataRecognition.h"
#include "main/section/forms/SectionView.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using namespace tarvek;
using bench::Search;

constexpr int kFrameSide = 600;

// Renders each result on a view of its own that is never shown.
class RenderingObserver : public layout::LayoutSearchObserver {
public:
    explicit RenderingObserver(const section::SlopeSection& s)
    {
        const section::SectionViewTransform transform = layout::SearchViewTransform(s);
        view_.setTransform(transform);
        section::SectionLayers layers;
        section::RedrawSection(s, -1, transform, section::StandardDrawingParts(), layers);
        layers.Strata = section::DrawSectionStrata(s);
        view_.setLayer("Background", std::move(layers.Background));
        view_.setLayer("Strata", std::move(layers.Strata));
        view_.setLayer("Lines", std::move(layers.Lines));
        view_.setLayer("SlopeRanges", std::move(layers.SlopeRanges));
        view_.setLayer("Result", {});
    }

    void CaptureFrame(const section::DisplayList& pattern) override
    {
        view_.setLayer("Result", pattern);
        const QImage image = view_.pictureImage(kFrameSide);
        benchmark::DoNotOptimize(image.constBits());
        ++frames;
    }

    int frames = 0;

private:
    section::SectionView view_;
};

void BM_LayoutSearch500ResultsDrawn(benchmark::State& state)
{
    Search search;
    if (!search.ready) {
        state.SkipWithError("the factory catalogues did not load");
        return;
    }
    // the driver hands every stored result's drawing over as a film frame
    search.dc.Layout.LayoutConditions.FilmEnabled = -1;
    RenderingObserver observer(search.dc.Section);
    for (auto _ : state) {
        observer.frames = 0;
        const layout::LayoutSearchOutcome out = search.run(observer);
        benchmark::DoNotOptimize(out.PatternsRun);
    }
    state.counters["results"] = search.tables.StoredResultCount;
    state.counters["frames"] = observer.frames;
}
BENCHMARK(BM_LayoutSearch500ResultsDrawn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvek::bench::RunOffscreenBenchmarks(argc, argv);
}
