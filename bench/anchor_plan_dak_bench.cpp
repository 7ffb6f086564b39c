// The anchor file's speed goal: a plan of the largest grid, 20 rows by 50
// columns (1000 anchors over three soil classes, hole numbers, remarks and
// survey lines, 50 types), written to a .dak and read back within 5 ms
// together. The same in memory shows what the file system adds.
#include "cad/slopecommands/engine/anchorplan/DakFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace tarvek::cad::slope;

void DakBenchPlan(CAncArray& anchors, CAncTypeArray& types)
{
    anchors.m_dYotyou = 1.5;
    anchors.m_dAncTaityou = 3.0;
    anchors.m_nDanNum = kDakMaxDan;
    anchors.m_nRetuNum = kDakMaxRetu;
    anchors.m_strKouzai = "PC鋼より線";
    anchors.m_strKouhou = "SEEE工法";
    for (int dan = 1; dan <= kDakMaxDan; ++dan) {
        for (int retu = 1; retu <= kDakMaxRetu; ++retu) {
            auto a = std::make_unique<CAnchor>(dan, retu);
            a->m_nKind = retu % 5 == 1 ? kAncInput : kAncHokan;
            a->m_strKouNo = std::to_string(dan) + "-" + std::to_string(retu);
            a->m_strBikou = "備考 " + std::to_string(retu);
            a->m_strSokusen = "No." + std::to_string(retu);
            const double soil = 2.0 + 0.1 * (retu % 7);
            a->m_dSoil = {soil, soil + 1.0, kUnsetDouble, 4.0, kUnsetDouble};
            a->m_dSakukoutyou = 3.0 * soil + 5.0;
            a->m_dHanAtusa = 0.3;
            a->m_dAncLen = a->m_dSakukoutyou + 0.3;
            a->m_dZentyou = a->m_dAncLen + 1.5;
            a->m_dJiyuutyou = a->m_dAncLen - 3.0;
            anchors.Add(std::move(a));
        }
    }
    for (int i = 0; i < 50; ++i) {
        auto t = std::make_unique<CAncType>();
        t->m_strTypeName = std::to_string(10 + i) + ".0m タイプ";
        t->m_nHonsu = 20;
        t->m_dAncLen = 10.0 + i;
        types.Add(std::move(t));
    }
    types.m_total.m_strTypeName = "合計";
    types.m_total.m_nHonsu = 1000;
}

std::filesystem::path DakBenchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvek-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder");
    return pattern;
}

void BM_DakWriteAndRead(benchmark::State& state)
{
    CAncArray anchors;
    CAncTypeArray types;
    DakBenchPlan(anchors, types);
    const std::filesystem::path folder = DakBenchFolder();
    const std::string path = (folder / "plan.dak").string();
    for (auto _ : state) {
        DakFile::Write(path, anchors, types);
        const DakContent back = DakFile::Read(path);
        benchmark::DoNotOptimize(back.anchors.GetSize());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DakWriteAndRead)->Unit(benchmark::kMillisecond);

void BM_DakBytesWriteAndRead(benchmark::State& state)
{
    CAncArray anchors;
    CAncTypeArray types;
    DakBenchPlan(anchors, types);
    for (auto _ : state) {
        const std::string bytes = DakFile::WriteBytes(anchors, types);
        const DakContent back = DakFile::ReadBytes(bytes, "plan.dak");
        benchmark::DoNotOptimize(back.anchors.GetSize());
    }
}
BENCHMARK(BM_DakBytesWriteAndRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
