// The slope-area drawing's speed goals:
//   - one cell change in a block of 200 rows (the transfer into the block,
//     the chain layout and the preview's primitives) within 10 ms;
//   - the recognition of 20 selected outlines of 40 vertices each, with
//     inner lines, within 300 ms.
#include "cad/slopecommands/engine/slopearea/BlockPreview.h"
#include "cad/slopecommands/engine/slopearea/FigureRecognition.h"
#include "cad/slopecommands/engine/slopearea/SlopeAreaTable.h"
#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using namespace tarvek::cad;
using namespace tarvek::cad::slope;

constexpr int kSlopeBenchRows = 200;
constexpr int kSlopeBenchOutlines = 20;
constexpr int kSlopeBenchVertices = 40;

// One block of 200 rows, a strip of triangles turning left and right in
// turn, so that every row is laid out.
void SlopeBenchBlock(CBlockArray& array)
{
    auto block = std::make_unique<CTriangleBlock>("帯");
    for (int i = 0; i < kSlopeBenchRows; ++i) {
        CTriangle row(5.0, 5.0, 5.0);
        row.dirFlag = i % 2;
        block->AddTriangle(row);
    }
    block->LayoutTriangles();
    array.AddBlock(std::move(block));
    array.curBlock = 0;
}

void SlopeBenchCellChange(benchmark::State& state)
{
    CBlockArray array;
    array.keta1 = {3, 2, 2, 2};
    array.keta2 = {2, 2, 2, 2};
    SlopeBenchBlock(array);
    SlopeAreaTable table(array);
    table.Open();
    int row = kSlopeBenchRows / 2;
    for (auto _ : state) {
        // Side B of a middle row, the value alternating.
        table.Abc().SetText(2, row, (row % 2) ? "4.90" : "5.10");
        table.SetActiveCell(2, row);
        table.AbcChange(2, row);
        const PreviewPicture picture = MakeBlockPreview(*array.GetCurBlock(), 480, 320, table.StopIndex());
        benchmark::DoNotOptimize(picture);
        row = row == kSlopeBenchRows / 2 ? row + 1 : kSlopeBenchRows / 2;
    }
    // -1: every row was laid out, so the layout ran over the whole block.
    state.counters["stop"] = table.StopIndex();
}
BENCHMARK(SlopeBenchCellChange)->Unit(benchmark::kMillisecond);

// A drawing of 20 selected outlines of 40 vertices (convex, one beside the
// other), each with three inner lines from its first vertex.
void SlopeBenchDrawing(CObjManage& manage)
{
    for (int k = 0; k < kSlopeBenchOutlines; ++k) {
        const CDPoint centre(200.0 * k, 0);
        auto outline = std::make_unique<CLine>();
        std::vector<CDPoint> corners;
        for (int i = 0; i < kSlopeBenchVertices; ++i) {
            const double a = 2 * std::numbers::pi * i / kSlopeBenchVertices;
            corners.emplace_back(centre.x + 80 * std::cos(a), centre.y + 50 * std::sin(a));
        }
        for (const CDPoint& p : corners)
            outline->AddPt(p);
        outline->AddPt(corners.front());
        outline->SetScale(100);
        manage.AddTail(std::move(outline)).SetSnap(1);
        for (int j : {10, 20, 30}) {
            auto inner = std::make_unique<CLine>();
            inner->AddPt(corners.front());
            inner->AddPt(corners[static_cast<std::size_t>(j)]);
            manage.AddTail(std::move(inner)).SetSnap(1);
        }
    }
}

void SlopeBenchRecognize(benchmark::State& state)
{
    CObjManage manage;
    SlopeBenchDrawing(manage);
    const SlopeAreaSettings settings;
    int blocks = 0;
    for (auto _ : state) {
        CBlockArray array;
        CMyObList figures;
        CMyObList tables;
        const RecognitionOutcome outcome =
            RecognizeFigures(array, &manage, &figures, &tables, settings, nullptr, RecognitionTarget::Append);
        benchmark::DoNotOptimize(outcome);
        blocks = array.GetSize();
    }
    state.counters["blocks"] = blocks;
}
BENCHMARK(SlopeBenchRecognize)->Unit(benchmark::kMillisecond);

} // namespace
