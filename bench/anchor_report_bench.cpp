// The design report of one result row with a free-length table of 101 rows:
// the preview counts the report's pages once when it opens (a count run) and
// recomposes every earlier page, undrawn, each time it shows a page, so the
// preview of the last page is the slowest page to show. Goal: each ≤ 20 ms.
// The same report written as a Word document (every template read, filled
// and packed) is measured beside them; it has no goal of its own.

#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "anchorcalc/engine/reports/basReportDoc.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/LayoutSearchCase.h"
#include "bench/OffscreenBenchMain.h"
#include "common/MessageSink.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/forms/ReportDevices.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace tarvek;
using namespace tarvek::anchor;

constexpr int kFreeLengthRows = 101;

// A calculation of the layout search's case on a copy of the factory data,
// its first row chosen for the report with a free length entered per row.
class ReportCase {
public:
    ReportCase() : root_(fs::temp_directory_path() / ("tarvek-report-bench-" + std::to_string(::getpid())))
    {
        fs::remove_all(root_);
        fs::create_directories(root_);
        const char* factory = std::getenv("TARVEK14_FACTORY_DATA");
        const fs::path source = fs::path(factory != nullptr ? factory : TARVEK_FACTORY_DATA_DIR) / "DividoDova";
        fs::copy(source, root_ / "DividoDova", fs::copy_options::recursive);
        lib_.MainEXEPath(root_);
        lib_.DataPath(root_ / "DividoDova");
        lib_.DatabaseFolder("AncDB00");
        if (!lib_.DataInit_LoadAnchorMDB()) {
            error_ = "the factory data did not load";
            return;
        }
        lib_.Set_pintUnit(1);
        const typANCINF c = testing::LayoutSearchCase(MutableState(lib_).Methods);
        lib_.ExecCalcA(c, 0, 0, std::make_shared<CDataCheck>());
        if (lib_.ResultCount() < 1) {
            error_ = "the case gave no rows";
            return;
        }
        AnchorState& s = MutableState(lib_);
        s.PosCheckNo = 1;
        s.ReportWithCalcReport = 1;
        s.ReportWithTendonSheet = 0;
        s.PrintPageNumbers = true;
        s.IsFreeLengthInput = 1;
        s.FreeLengthRows.clear();
        for (int i = 1; i <= kFreeLengthRows; ++i)
            s.FreeLengthRows.push_back({static_cast<std::int16_t>(i), 2.0f + 0.1f * static_cast<float>(i % 40),
                                        6.0f + 0.1f * static_cast<float>(i % 40)});
    }
    ~ReportCase()
    {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    const std::string& Error() const { return error_; }
    ResultSession Session() { return lib_.Results(); }
    AnchorState& State() { return MutableState(lib_); }

private:
    fs::path root_;
    RecordingMessageSink sink_;
    clsAnchor lib_{sink_};
    std::string error_;
};

void BM_CountReportPages(benchmark::State& bench)
{
    ReportCase c;
    if (!c.Error().empty()) {
        bench.SkipWithError(c.Error().c_str());
        return;
    }
    ResultSession session = c.Session();
    std::int16_t pages = 0;
    for (auto _ : bench) {
        reports::ReportControl control;
        pages = session.CountReportPages(control, basReport::kKindReport);
        benchmark::DoNotOptimize(pages);
    }
    bench.counters["pages"] = pages;
}
BENCHMARK(BM_CountReportPages)->Unit(benchmark::kMillisecond);

void BM_PreviewLastPage(benchmark::State& bench)
{
    ReportCase c;
    if (!c.Error().empty()) {
        bench.SkipWithError(c.Error().c_str());
        return;
    }
    ResultSession session = c.Session();
    reports::ReportControl control;
    const std::int16_t pages = session.CountReportPages(control, basReport::kKindReport);
    if (pages < 1) {
        bench.SkipWithError("the report has no pages");
        return;
    }
    int drawn = 0;
    for (auto _ : bench) {
        reports::ImageCanvas canvas;
        control.FormScale(100);
        control.WinHdc(&canvas);
        control.OutDevice(1);
        session.RunReport(control, basReport::kKindReport, pages, basReport::kModePreview, 100);
        drawn = canvas.SheetsDrawn();
        benchmark::DoNotOptimize(canvas.Image());
    }
    bench.counters["pages"] = pages;
    bench.counters["sheets drawn"] = drawn;
}
BENCHMARK(BM_PreviewLastPage)->Unit(benchmark::kMillisecond);

// A delivery that only weighs the finished package.
class WeighingDelivery : public docx::DocumentDelivery {
public:
    Result Deliver(std::string_view package, const std::string&) override
    {
        bytes = package.size();
        return {};
    }
    std::size_t bytes = 0;
};

void BM_WriteReportDocument(benchmark::State& bench)
{
    ReportCase c;
    if (!c.Error().empty()) {
        bench.SkipWithError(c.Error().c_str());
        return;
    }
    ResultSession session = c.Session();
    RecordingMessageSink sink;
    WeighingDelivery delivery;
    for (auto _ : bench) {
        docx::WordOutput wd(&delivery);
        basReportDoc::DocRun run{wd, sink, {}};
        benchmark::DoNotOptimize(session.WriteReportDocument(run));
    }
    if (!sink.messages.empty()) {
        bench.SkipWithError(sink.messages.front().text.c_str());
        return;
    }
    bench.counters["kB"] = static_cast<double>(delivery.bytes) / 1024.0;
}
BENCHMARK(BM_WriteReportDocument)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvek::bench::RunOffscreenBenchmarks(argc, argv);
}
