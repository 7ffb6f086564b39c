// The crib-frame commands' speed goals, on a range of 60 x 30 m at 1:100
// (600 x 300 drawing units) with a pitch of 1500 mm (15 units):
//   - one drag step of the plate placement (the grid moved or turned: the
//     old image erased, the layout made again, the new image drawn in XOR
//     on a recording canvas) within 16 ms;
//   - the range command's build with every switch on (anchors, auxiliary
//     anchors, haunches, drain lines, centre lines) within 1 s;
//   - the centre-line group's search for the grid marks of earlier runs
//     among 100,000 entities within 50 ms (the drawing's spatial index;
//     the same group made with no drawing to search shows what the search
//     itself costs).
#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/cribframe/Com102.h"
#include "cad/slopecommands/engine/cribframe/Com107.h"
#include "cad/slopecommands/engine/cribframe/RangeLayout.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcmd/LoadPart.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/tests/RecordingCanvas.h"
#include "testsupport/ScratchDir.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using namespace tarvek::cad;
using namespace tarvek::cad::slope;

constexpr double kCribBenchW = 600.0;
constexpr double kCribBenchH = 300.0;
constexpr int kCribBenchScale = 100;
constexpr double kCribBenchPitchMm = 1500.0;
constexpr int kCribBenchEntities = 100000;

// The range's four sides, picked.
void CribBenchRange(HeadlessHost& host)
{
    const double c[5][2] = {{0, 0}, {kCribBenchW, 0}, {kCribBenchW, kCribBenchH}, {0, kCribBenchH}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        host.Manage().AddTail(CComBase::CreateOneLine(c[i][0], c[i][1], c[i + 1][0], c[i + 1][1])).SetSnap(1);
}

// The plate dialog confirming the bench's pitches.
class CribBenchPlateWindows : public PlateWindows {
public:
    bool RunPlateDialog(PlateLayoutSettings& settings, const std::string&) override
    {
        settings.fPitchH = kCribBenchPitchMm;
        settings.fPitchV = kCribBenchPitchMm;
        return true;
    }
};

// The shipped 1500 mm plate at 1:100: its outline 15 units square about
// the anchor, the anchor hole 0.75 across.
CMyObList CribBenchPlate()
{
    CMyObList plate;
    auto outline = std::make_unique<CLine>();
    for (const auto& [x, y] : {std::pair{-7.5, -7.5}, {7.5, -7.5}, {7.5, 7.5}, {-7.5, 7.5}, {-7.5, -7.5}})
        outline->AddPt(CDPoint(x, y));
    plate.AddTail(std::move(outline));
    plate.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 0.75, 0, 0.0, kCribFullCircle));
    return plate;
}

void CribBenchDragStep(benchmark::State& state)
{
    tarvek::test_support::ScratchDir scratch;
    const auto file = scratch.put("独立板/Kke/独立板#1500.dcp", "x");
    auto crib = std::make_shared<CribFrameLibrary>();
    auto plates = std::make_shared<PlateLibrary>();
    HostStrings strings;
    SetCom107GuideTexts(strings);
    plates->windows = std::make_shared<CribBenchPlateWindows>();
    plates->partsFolder = [&scratch] { return scratch.path(); };
    CommandRegistry registry;
    CommandEntry entry;
    entry.className = "CCom107";
    entry.caption = kCom107Caption;
    entry.menuPath = kSlopeMenu;
    entry.factory = [&] { return std::make_unique<CCom107>(crib, plates, strings); };
    registry.Register(std::move(entry));
    HeadlessHost host(registry);
    host.AddPartsFile(file.string(), CribBenchPlate(), CDPoint(0, 0));
    host.SetLoadPartAnswer([](CLoadPart& chooser) {
        chooser.SetCurSel(0);
        return CLoadPart::kOk;
    });
    host.SetProperty(2, kCribBenchScale);

    tarvek::cad::test_support::RecordingCanvas dc;
    if (!host.Driver().Start("CCom107"))
        throw std::runtime_error("the plate placement does not start");
    CribBenchRange(host);
    host.Driver().SelectEnter();
    host.Driver().PressAt(dc, CDPoint(7.5, 7.5));
    host.Driver().PressAt(dc, CDPoint(kCribBenchW / 2, 0.2));
    auto& command = dynamic_cast<CCom107&>(*host.Driver().Running());
    if (command.GetCT() != 4)
        throw std::runtime_error("the plate placement does not reach its drags");
    // A drag from the middle; each step goes to the other of two points, so
    // that every step lays the grid anew. Turning (the move window in its
    // rotate mode) the grid turns by some degrees about the base point.
    const bool turn = state.range(0) == 1;
    if (turn) {
        auto* windows = dynamic_cast<StandInCribFrameWindows*>(crib->windows.get());
        if (!windows || !windows->lastWindow)
            throw std::runtime_error("no move window");
        windows->lastWindow->mode = 0;
    }
    host.Driver().PressAt(dc, CDPoint(300, 150));
    const CDPoint to[2] = {turn ? CDPoint(290, 175) : CDPoint(296.25, 148.5),
                           turn ? CDPoint(310, 125) : CDPoint(303.5, 151.25)};
    bool there = false;
    for (auto _ : state) {
        dc.calls.clear();
        host.Driver().MoveAt(dc, to[there ? 1 : 0]);
        there = !there;
        benchmark::DoNotOptimize(dc.calls.data());
    }
    // Moved: 40 x 20 plate rectangles and the plate itself, drawn twice a
    // step; turned, those whose grid point stays inside the range.
    state.counters["shown"] = command.TempList() ? command.TempList()->GetCount() : 0;
    state.counters["calls"] = static_cast<double>(dc.calls.size());
}
// 0 a move drag, 1 a turning one.
BENCHMARK(CribBenchDragStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The range command from the pick to its build, every switch on; only the
// build (the entry) is timed, each on a fresh drawing.
void CribBenchBuildEveryOption(benchmark::State& state)
{
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CommandRegistry registry;
        HostStrings strings;
        AppProfile profile;
        auto library = std::make_shared<SlopeLibraryState>();
        RegisterSlopeCommands(registry, strings, profile, library);
        auto windows = std::make_shared<StandInCribFrameWindows>();
        windows->confirm = true;
        library->SetCribFrameWindows(windows);
        RangeFrameDialogSettings& s = library->CribFrame().rangeSettings;
        s.s_strWidth = "300";
        s.s_dPitchV = kCribBenchPitchMm;
        s.s_dPitchH = kCribBenchPitchMm;
        s.s_nAnc = 1;
        s.s_nSubAnc = 1;
        s.s_nSubAncCount = 2;
        s.s_nHaunch = 1;
        s.s_nDrain = 1;
        s.s_nCenterLine = 1;
        HeadlessHost host(registry);
        host.SetProperty(2, kCribBenchScale);
        tarvek::cad::test_support::RecordingCanvas dc;
        host.Driver().Start("CCom102");
        CribBenchRange(host);
        host.Driver().SelectEnter();
        host.Driver().PressAt(dc, CDPoint(20, 20));
        host.Driver().PressAt(dc, CDPoint(kCribBenchW / 2, -1));
        const int before = host.Manage().GetLiveCount();
        state.ResumeTiming();

        host.Driver().Entry();

        state.PauseTiming();
        added = host.Manage().GetLiveCount() - before;
        state.ResumeTiming();
    }
    // Zero would mean nothing was built and the figure means nothing.
    state.counters["added"] = added;
}
// Half a second or more a build: a few of them for a steady figure.
BENCHMARK(CribBenchBuildEveryOption)->MinTime(3.0)->Unit(benchmark::kMillisecond);

// The closed range, its points flagged as outer edges (line type 1).
CLine CribBenchRangeLine()
{
    CLine line;
    for (const auto& [x, y] :
         {std::pair{0.0, 0.0}, {kCribBenchW, 0.0}, {kCribBenchW, kCribBenchH}, {0.0, kCribBenchH}, {0.0, 0.0}})
        line.AddPt(CDPoint(x, y, 1));
    return line;
}

RangeFrame CribBenchFrame()
{
    RangeFrame f;
    f.width = 3.0;
    f.pitchV = kCribBenchPitchMm / kCribBenchScale;
    f.pitchH = kCribBenchPitchMm / kCribBenchScale;
    f.ancDia = 2.0;
    f.drainHeight = 2.0;
    f.centreLType = 6;
    f.centreLayer = 15;
    f.innerLType = 2;
    return f;
}

// 100,000 entities over and around the range: short lines and small
// circles on a 2-unit lattice, and the grid marks an earlier run left on
// the left half of the range (each a radius 2.0 circle of the centre
// line type at a crossing).
const CObjManage& CribBenchCrowdedDrawing()
{
    static const std::unique_ptr<CObjManage> manage = [] {
        auto m = std::make_unique<CObjManage>();
        const CLine range = CribBenchRangeLine();
        const RangeFrame frame = CribBenchFrame();
        const CDPoint origin(20, 20);
        auto earlier = RangeMakeAncMark(range, origin, 0.0, frame, 0);
        int n = 0;
        for (const CStroke& s : *earlier) {
            const auto& arc = static_cast<const CArc&>(s);
            if (arc.GetOri().x > kCribBenchW / 2)
                continue;
            m->AddTail(RangeCreateAnc(arc.GetOri().x, arc.GetOri().y, 2.0, frame.centreLType));
            ++n;
        }
        for (int i = 0; n < kCribBenchEntities; ++i, ++n) {
            const double x = -100.0 + 2.0 * (i % 400) + 0.3;
            const double y = -50.0 + 2.0 * (i / 400) + 0.7;
            if (i % 2 == 0)
                m->AddTail(CComBase::CreateOneLine(x, y, x + 1.2, y + 0.4));
            else
                m->AddTail(RangeCreateAnc(x, y, 0.4, 1));
        }
        return m;
    }();
    return *manage;
}

void CribBenchSkelton(benchmark::State& state, const CObjManage* drawing)
{
    const CLine range = CribBenchRangeLine();
    const RangeFrame frame = CribBenchFrame();
    const auto clip = RangeSpecialParaLine(range, frame.width, frame.innerLType, 0);
    int count = 0;
    for (auto _ : state) {
        int pos = 0;
        auto group = RangeMakeSkelton(range, *clip, CDPoint(20, 20), 0.0, frame, drawing, nullptr, 0, 40, pos);
        count = group ? group->GetCount() : -1;
        benchmark::DoNotOptimize(group.get());
    }
    state.counters["made"] = count;
    if (drawing)
        state.counters["entities"] = drawing->GetLiveCount();
}

void CribBenchSkeltonAmong100000(benchmark::State& state)
{
    CribBenchSkelton(state, &CribBenchCrowdedDrawing());
}
BENCHMARK(CribBenchSkeltonAmong100000)->Unit(benchmark::kMillisecond);

void CribBenchSkeltonNoDrawing(benchmark::State& state)
{
    CribBenchSkelton(state, nullptr);
}
BENCHMARK(CribBenchSkeltonNoDrawing)->Unit(benchmark::kMillisecond);

} // namespace
