// The anchor check sheet's speed goal: the sheet of 200 anchors (the most
// one output holds), the workbook read from its layout and filled, then
// written as .xlsx, within 1 s.
#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/CheckSheetWorkbook.h"
#include "platform/xlsx/LayoutFile.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlsxWriter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace tarvek::cad::slope;

// 100 rows of two anchors, every soil class set.
CAncArray CheckSheetBenchPlan()
{
    CAncArray a;
    a.SetDanRetu(100, 2);
    for (int i = 0; i < a.GetSize(); ++i) {
        CAnchor& anc = a.GetAnc(i);
        anc.m_nKind = kAncInput;
        anc.m_strKouNo = "A-" + std::to_string(i + 1);
        anc.m_dYotyou = 1.5;
        anc.m_dAncTaityou = 4.5;
        anc.m_dHanAtusa = 0.3 + 0.1 * (i % 4);
        anc.m_dSoil = {4.0 + 0.5 * (i % 7), 1.0, 2.0 + 0.1 * (i % 9), 1.5, 0.5};
    }
    a.m_strKouji = "ベンチマーク工事";
    a.m_dSemento = 1230.5;
    a.m_dMizu = 553.7;
    a.m_dKonwa = 12.25;
    a.m_nMizuhi = 45;
    return a;
}

std::filesystem::path CheckSheetBenchLayout()
{
    return std::filesystem::path(TARVEK_SOURCE_DIR) / "data/DROVA5/System/AnchorIchiran.xml";
}

std::filesystem::path CheckSheetBenchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvek-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder");
    return pattern;
}

// The model alone: layout read, 200 blocks, pages and charts filled.
void BM_CheckSheetModel200(benchmark::State& state)
{
    const CAncArray plan = CheckSheetBenchPlan();
    const auto output = CheckSheetAnchors(plan, {1, 1, 100});
    for (auto _ : state) {
        tarvek::xlsx::Workbook book = tarvek::xlsx::ReadLayout(CheckSheetBenchLayout());
        FillCheckSheet(book, plan, 1, output);
        benchmark::DoNotOptimize(book.sheet(1).charts().size());
    }
}
BENCHMARK(BM_CheckSheetModel200)->Unit(benchmark::kMillisecond);

// The whole output as the dialog runs it, the .xlsx written and renamed.
void BM_CheckSheetWorkbook200(benchmark::State& state)
{
    const CAncArray plan = CheckSheetBenchPlan();
    const auto folder = CheckSheetBenchFolder();
    for (auto _ : state) {
        const CheckSheetOutcome outcome =
            WriteCheckSheet(plan, 1, {1, 1, 100}, CheckSheetBenchLayout(), folder / "check.xlsx", folder);
        if (!outcome.saved)
            state.SkipWithError(outcome.message.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_CheckSheetWorkbook200)->Unit(benchmark::kMillisecond);

} // namespace
