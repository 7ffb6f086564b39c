// The automatic layout search sizes one reaction body per pattern, up to 500
// patterns a search.
//
// Precast products (ExecCalcA2): the selection on the largest catalogue, KIT
// with 72 rows (36 per sub-type), in each search rule, with a pattern that
// makes the scan run through every kept row before the last one qualifies.
// The factory catalogues ship empty, so the bench writes a filled one into a
// folder of its own. "FirstCallOfASearch" ends the search before every call,
// so each call reads the file again: the cost once per search.
//
// GRASP bodies (ExecCalcAG): a full search on the factory tables that finds
// nothing. A trial size of 2.0 m takes the RC plate of 2000 mm, on which
// every base plate of 400 to 800 mm leaves room for bars: 9 bar counts, each
// with 4 RC and 3 base-plate thicknesses, so 108 combinations, every one
// failing under a force of 3000 kN.

#include "common/MessageSink.h"
#include "platform/sheets/Sheet.h"
#include "reaction/engine/AutoSizing.h"
#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGammaKeisuu.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/ProductSelection.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/HandCheckedCribReport.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;
using namespace tarvek;
using namespace tarvek::reaction;

std::string number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

// Rows 1 to 36 cross plates of 100 to 275 cm, rows 37 to 72 semi-square
// plates of the same sides with their diagonal; Ta and the area grow with
// the side.
sheets::Sheet kitCatalogue()
{
    sheets::Sheet s(8, 72);
    for (int c = 2; c <= 8; ++c)
        s.setColumnType(c, sheets::CellType::Number);
    for (int r = 1; r <= 72; ++r) {
        const int i = (r - 1) % 36;
        const double side = 100.0 + 5.0 * i;
        const bool semi = r > 36;
        s.setCell(r, 1, std::string(semi ? "KS-" : "KC-") + std::to_string(static_cast<int>(side)));
        s.setCell(r, 2, number(side));
        s.setCell(r, 3, number(side));
        s.setCell(r, 4, semi ? number(side / std::sqrt(2.0)) : "");
        s.setCell(r, 5, "20");
        s.setCell(r, 6, number(side * side / 20000.0));
        s.setCell(r, 7, number(100.0 + 10.0 * i));
        s.setCell(r, 8, number(0.2 + 0.01 * i));
    }
    return s;
}

struct Folder {
    fs::path path = fs::temp_directory_path() / ("tarvek-bench-a2-" + std::to_string(::getpid()));
    Folder()
    {
        fs::remove_all(path);
        fs::create_directories(path);
        sheets::saveSheet(path / "NijiKIT.dat", kitCatalogue());
    }
    ~Folder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

enum class Rule { MaximumSize, MinimumByBearing, MinimumByTa };

// A pattern whose only qualifying row is the last one the scan reaches.
typHanAuto2 pattern(Rule rule)
{
    typHanAuto2 r;
    r.Haridashi = 5.0f;
    r.l[1] = 5.0f;
    r.l[2] = 5.0f;
    switch (rule) {
    case Rule::MaximumSize:
        // Descending sizes: only the smallest (1.0 m) fits 1.0 m.
        r.ancSpan[1] = 1.0f;
        r.ancSpan[2] = 1.0f;
        r.AnchorPow = 100.0f;
        break;
    case Rule::MinimumByBearing:
    case Rule::MinimumByTa:
        // Ascending: only the largest (Ta 450) carries 445.
        r.Condition = 1;
        r.IsSortPriorityTa = static_cast<std::int16_t>(rule == Rule::MinimumByTa ? -1 : 0);
        r.ancSpan[1] = 5.0f;
        r.ancSpan[2] = 5.0f;
        r.AnchorPow = 445.0f;
        break;
    }
    return r;
}

void runSelection(benchmark::State& bench, Rule rule, std::int16_t subType, bool turned, bool newSearchEachCall)
{
    Folder folder;
    RecordingMessageSink sink;
    clsHanryoku lib(sink);
    lib.DataPath(folder.path);
    lib.SIunit(true);
    typHanInf han;
    han.Type_Han = 18;
    han.Type_KIT = subType;
    han.IsSiji = static_cast<std::int16_t>(rule == Rule::MinimumByBearing ? -1 : 0);
    han.Siji = 1000.0f;
    const typHan2Inf han2;
    typHanAuto2 rec = pattern(rule);
    rec.IsSemiSquare45do = static_cast<std::int16_t>(turned ? -1 : 0);

    typHanInf h = han;
    typHanAuto2 probe = rec;
    lib.ExecCalcA2(h, han2, probe);
    if (probe.HanOK == 0) {
        bench.SkipWithError(("nothing chosen, ErrIndex " + std::to_string(probe.ErrIndex)).c_str());
        return;
    }
    for (auto _ : bench) {
        if (newSearchEachCall)
            lib.ExecCalcAEnd(18);
        h = han;
        typHanAuto2 r = rec;
        benchmark::DoNotOptimize(lib.ExecCalcA2(h, han2, r));
    }
    bench.SetLabel(probe.HanYobina);
}

void BM_ExecCalcA2_MaximumSize(benchmark::State& bench)
{
    runSelection(bench, Rule::MaximumSize, 0, false, false);
}
void BM_ExecCalcA2_MinimumSizeByBearing(benchmark::State& bench)
{
    runSelection(bench, Rule::MinimumByBearing, 0, false, false);
}
void BM_ExecCalcA2_MinimumSizeByTa(benchmark::State& bench)
{
    runSelection(bench, Rule::MinimumByTa, 0, false, false);
}
void BM_ExecCalcA2_MaximumSizeTurned45(benchmark::State& bench)
{
    runSelection(bench, Rule::MaximumSize, 1, true, false);
}
void BM_ExecCalcA2_FirstCallOfASearch(benchmark::State& bench)
{
    runSelection(bench, Rule::MaximumSize, 0, false, true);
}

void BM_ExecCalcAG_FullSearchFindingNothing(benchmark::State& bench)
{
    RecordingMessageSink sink;
    clsHanryoku lib(sink);
    lib.DataPath(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData");
    typHanInf han;
    typHan2Inf han2;
    lib.DataInit(han, han2);
    lib.SIunit(true);
    han.Type_Han = 5;
    han.Hosei = 0;
    han.IsSiji = 0;
    han.G_Jiban = 600.0f;
    han.Kyoyou[2] = 8.0f;
    han.Kyoyou[3] = 0.39f;
    han.Kyoyou[5] = 1.6f;
    han.Kyoyou[6] = 180.0f;
    han.G_Ouryokudo[1] = 140.0f;
    han.G_Ouryokudo[2] = 80.0f;
    han.G_Type_Saku = 0;
    han2.Grasp_c = 70.0;
    typHanAutoG rec;
    rec.value[1] = 2.0f;
    rec.value[2] = 2.0f;
    rec.AnchorPow = 3000.0f;

    typHanInf h = han;
    typHan2Inf h2 = han2;
    const typHanAutoG probe = lib.ExecCalcAG(h, h2, rec);
    const std::string refused = lib.TakeGraspSizingFailure();
    // The last check made is the last combination: base plate 800, RC plate
    // 600 thick, 8 bars.
    const basCalcGRASP::GraspCheckResult& last = lib.State().GraspResult;
    if (!sink.messages.empty() || !refused.empty() || probe.HanOK != 0 || !last.Computed || last.PlateSide != 0.8f ||
        last.RcThickness != 0.6f || last.BarCount != 8) {
        bench.SkipWithError(("not a full search: " + refused).c_str());
        return;
    }
    for (auto _ : bench) {
        h = han;
        h2 = han2;
        benchmark::DoNotOptimize(lib.ExecCalcAG(h, h2, rec));
    }
    bench.SetLabel("108 combinations");
}

BENCHMARK(BM_ExecCalcAG_FullSearchFindingNothing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExecCalcA2_MaximumSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExecCalcA2_MinimumSizeByBearing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExecCalcA2_MinimumSizeByTa)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExecCalcA2_MaximumSizeTurned45)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExecCalcA2_FirstCallOfASearch)->Unit(benchmark::kMicrosecond);

// ---- crib frames, plates and blocks (ExecCalcAN, AH, AJ, AR) -------------------
//
// A fresh library on the factory data (its rebar and steel tables), in SI,
// sizes one pattern per call over a standard frame of ten selected sections:
// the first nine too shallow for the pattern's moment, so each runs the
// whole chain and tries every bar size and count before it fails, and the
// tenth passes. The factory frames of the plates and blocks are empty, so
// the frames are filled here.

// Per family: the pattern, the body and the sections.
enum class Sizing { CribLimitState, CribAllowableStress, FlatPlateBlock, CrossBlock, ContinuousPlate };

// The body as a user would set it up: load spread over the span, equal line
// loads, moment and shear at the anchor or at b/2, σca 8, τca 0.39, τoa 1.4,
// σsa 180 N/mm2, no ground check.
typHanInf sizingBody(Sizing kind)
{
    typHanInf rec;
    rec.Type_Han = kind == Sizing::CribLimitState || kind == Sizing::CribAllowableStress ? 0
                   : kind == Sizing::FlatPlateBlock                                      ? 2
                   : kind == Sizing::CrossBlock                                          ? 3
                                                                                         : 4;
    rec.WakuCalcType = static_cast<std::int16_t>(kind == Sizing::CribLimitState ? 0 : 1);
    rec.Type_lh = 1;
    rec.Type_lw = 1;
    rec.Type_MmaxSyousa = 1;
    rec.Type_SmaxSyousa = static_cast<std::int16_t>(kind == Sizing::FlatPlateBlock || kind == Sizing::CrossBlock);
    rec.Kyoyou[2] = 8.0f;
    rec.Kyoyou[3] = 0.39f;
    rec.Kyoyou[5] = 1.4f;
    rec.Kyoyou[6] = 180.0f;
    for (int dir = 1; dir <= 2; ++dir) {
        rec.WakuKeijou(dir, 1) = 2.0f;
        rec.WakuKeijou(dir, 2) = 2.0f;
    }
    rec.DanmenKeijou(1, 4) = 50.0f;
    return rec;
}

// The limit-state materials: f'ck 18, Ec 22, the rest as the hand-checked
// crib frame's.
std::shared_ptr<CDataSeinouKeisuu> sizingMaterials()
{
    return handcheckedcrib::LimitStateFactors(18, 22);
}

// Ten sections: nine shallow ones (d 60 to 100 mm) that fail, then one that
// passes. Bars D10 to D16, two legs of D10 stirrups at 100 to 300 mm.
void fillFrame(CDataGenbaFrame& frame, int lastH, int lastD, float haitiLen, bool onlySelected = true)
{
    frame.DanmenList()->Clear();
    frame.DanmenCommon()->StirrupMarume = 10;
    frame.DanmenCommon()->SuiheiAki = 25;
    frame.DanmenCommon()->MinKaburi = 40;
    for (int i = 1; i <= 10; ++i) {
        auto s = frame.DanmenList()->AddNew();
        s->IsSelect = static_cast<std::int16_t>(onlySelected || i < 10 ? -1 : 0);
        s->b = 300;
        s->d = i < 10 ? 55 + 5 * i : lastD;
        s->h = i < 10 ? s->d + 60 : lastH;
        s->HaitiLen = haitiLen;
        s->ShinKaburi = 50.0f;
        s->TekkinRange()->IndexMin = 1;
        s->TekkinRange()->IndexMax = 3;
        s->StirrupRange()->IsSelect = -1;
        s->StirrupRange()->IndexTekkin = 1;
        s->StirrupRange()->num = 2;
        s->StirrupRange()->MinLen = 100;
        s->StirrupRange()->MaxLen = 300;
    }
}

struct SizingCase {
    clsHanryoku& lib;
    typHanInf han;
    DataContener contener;
};

// Runs the family's member once on copies of the body and the pattern;
// returns HanOK and the bars.
std::pair<std::int16_t, std::string> sizeOnce(Sizing kind, SizingCase& c)
{
    const typHan2Inf han2;
    typHanInf h = c.han;
    switch (kind) {
    case Sizing::CribLimitState:
    case Sizing::CribAllowableStress: {
        // limit state: w = 400/3.5 = 114.29 kN/m, M = 7.00 kN·m, S = 40.00 kN;
        // allowable stress: w = 200/2.4 = 83.33 kN/m, M = 12.60 kN·m, S = 45.83 kN
        const bool limit = kind == Sizing::CribLimitState;
        typHanAutoN r;
        for (int dir = 1; dir <= 2; ++dir) {
            r.l[dir] = limit ? 1.75f : 1.2f;
            r.la[dir] = r.lb[dir] = limit ? 0.35f : 0.55f;
        }
        r.AnchorPow = limit ? 400.0f : 200.0f;
        r.sngAncNukikei = limit ? 100.0f : 95.0f;
        c.lib.ExecCalcAN(h, han2, r, c.contener);
        return {r.HanOK, r.Bars + " x " + std::to_string(r.BarCnt)};
    }
    case Sizing::FlatPlateBlock: {
        typHanAutoH r;
        r.u = 200;
        r.la[1] = r.lb[1] = 0.6f;
        r.la[2] = r.lb[2] = 0.5f;
        r.AnchorPow = 200.0f;
        r.sngAncNukikei = 95.0f;
        c.lib.ExecCalcAH(h, han2, r, c.contener);
        return {r.HanOK, r.Bars + " x " + std::to_string(r.BarCnt)};
    }
    case Sizing::CrossBlock: {
        typHanAutoJ r;
        r.la[1] = r.lb[1] = 0.7f;
        r.la[2] = r.lb[2] = 0.5f;
        r.AnchorPow = 200.0f;
        r.sngAncNukikei = 95.0f;
        c.lib.ExecCalcAJ(h, han2, r, c.contener);
        return {r.HanOK, r.Bars + " x " + std::to_string(r.BarCnt)};
    }
    case Sizing::ContinuousPlate: {
        typHanAutoR r;
        r.u = 200;
        for (int dir = 1; dir <= 2; ++dir) {
            r.l[dir] = 1.1f;
            r.la[dir] = r.lb[dir] = 0.39f;
        }
        r.AnchorPow = 200.0f;
        r.sngAncNukikei = 95.0f;
        c.lib.ExecCalcAR(h, han2, r, c.contener);
        return {r.HanOK, r.Bars + " x " + std::to_string(r.BarCnt)};
    }
    }
    return {0, ""};
}

void runSizing(benchmark::State& bench, Sizing kind)
{
    RecordingMessageSink sink;
    clsHanryoku lib(sink);
    lib.DataPath(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData");
    typHanInf defaults;
    typHan2Inf defaults2;
    lib.DataInit(defaults, defaults2);
    lib.SIunit(true);
    SizingCase c{lib, sizingBody(kind), {}};
    auto frame = std::make_shared<CDataGenbaFrame>();
    const bool plate = kind == Sizing::FlatPlateBlock || kind == Sizing::ContinuousPlate;
    const int lastD = plate ? 220 : 230;
    fillFrame(*frame, 300, lastD, 200.0f);
    c.contener.setGenbaFrameTBL(frame);
    c.contener.setSeinouKeisuu(sizingMaterials());
    if (!sink.messages.empty()) {
        bench.SkipWithError(("the factory data: " + sink.messages.front().text).c_str());
        return;
    }
    // Only the tenth section may pass.
    fillFrame(*frame, 300, lastD, 200.0f, false);
    if (sizeOnce(kind, c).first != 0) {
        bench.SkipWithError("a shallow section passed");
        return;
    }
    fillFrame(*frame, 300, lastD, 200.0f);
    const auto probe = sizeOnce(kind, c);
    if (probe.first == 0) {
        bench.SkipWithError("the tenth section did not pass");
        return;
    }
    for (auto _ : bench)
        benchmark::DoNotOptimize(sizeOnce(kind, c));
    bench.SetLabel(probe.second);
}

void BM_ExecCalcAN_LimitState(benchmark::State& bench)
{
    runSizing(bench, Sizing::CribLimitState);
}
void BM_ExecCalcAN_AllowableStress(benchmark::State& bench)
{
    runSizing(bench, Sizing::CribAllowableStress);
}
void BM_ExecCalcAH(benchmark::State& bench)
{
    runSizing(bench, Sizing::FlatPlateBlock);
}
void BM_ExecCalcAJ(benchmark::State& bench)
{
    runSizing(bench, Sizing::CrossBlock);
}
void BM_ExecCalcAR(benchmark::State& bench)
{
    runSizing(bench, Sizing::ContinuousPlate);
}

BENCHMARK(BM_ExecCalcAN_LimitState)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExecCalcAN_AllowableStress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExecCalcAH)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExecCalcAJ)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExecCalcAR)->Unit(benchmark::kMicrosecond);

} // namespace
