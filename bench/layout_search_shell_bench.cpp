// The automatic layout search as the automatic-calculation window runs it:
// the realistic case of layout_search_bench on the search's worker thread,
// each finished pattern handed to this (the window's) thread and shown on a
// window that draws nothing, with and without the film (every stored result
// rendered to a 600 x 600 frame offscreen and kept as a JPEG frame, the file
// written at the end). The goals are those of the search: 2 s with drawing.

#include "bench/LayoutSearchBenchCase.h"
#include "bench/OffscreenBenchMain.h"
#include "main/shell/ShellLayoutSearch.h"
#include "main/shell/engine/CaseRunState.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace tarvek;
using bench::Search;

class QuietWindow : public section::SearchProgressView {
public:
    int patterns = 0;
    void SetProgressBarVisible(bool) override {}
    void SetProgressRange(int) override {}
    void SetProgressValue(int) override {}
    void ProcessEvents() override {}
    void ShowSearchPattern(const section::DisplayList&) override { ++patterns; }
};

void RunShellSearch(benchmark::State& state, bool film)
{
    Search search;
    if (!search.ready) {
        state.SkipWithError("the factory catalogues did not load");
        return;
    }
    search.dc.DesignGenbaFrameList = search.frames;
    const std::filesystem::path filmPath = search.root / "search.avi";
    search.dc.Layout.LayoutConditions.FilmEnabled = film ? -1 : 0;
    search.dc.Layout.LayoutConditions.FilmPath = filmPath.string();
    const AppPaths paths(search.root, search.root, search.root, search.root);
    shell::CaseRunState run;
    shell::ShellLayoutSearch shellSearch(paths, search.dc, run, search.anchors, search.hanryoku, search.sink,
                                         [](float) {});
    section::SearchProgress progress;
    QuietWindow window;
    for (auto _ : state) {
        shellSearch.Run(progress, window);
        benchmark::DoNotOptimize(window.patterns);
    }
    state.counters["results"] = search.dc.SearchTables.StoredResultCount;
    state.counters["messages"] = static_cast<double>(search.sink.messages.size());
}

void BM_ShellLayoutSearch500Results(benchmark::State& state)
{
    RunShellSearch(state, false);
}
BENCHMARK(BM_ShellLayoutSearch500Results)->Unit(benchmark::kMillisecond);

void BM_ShellLayoutSearch500ResultsFilmed(benchmark::State& state)
{
    RunShellSearch(state, true);
}
BENCHMARK(BM_ShellLayoutSearch500ResultsFilmed)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvek::bench::RunOffscreenBenchmarks(argc, argv);
}
