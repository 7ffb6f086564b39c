// The reaction-body estimate of a design: Keisan in body mode with cost lines
// of 100 steps on the loaded factory files, as the estimate summary runs it.
// The steps cycle through the 21 priced frame numbers with backfill on every
// other step, so the price positions change from step to step as in a mixed
// design; a kind whose handler is not wired in gives its steps no value, and
// the counters say how many steps were priced. The driver is new for every
// run, as the callers make it.

#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoCalc.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tarvek::estimate;

fs::path FactoryData()
{
    const char* factory = std::getenv("TARVEK14_FACTORY_DATA");
    return factory != nullptr ? fs::path(factory) : fs::path(TARVEK_FACTORY_DATA_DIR);
}

// The priced frame numbers (9, 10 and 14 are no longer priced).
constexpr std::int16_t kFrames[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

std::vector<typCOND_FRAME> Steps(int count)
{
    std::vector<typCOND_FRAME> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        typCOND_FRAME& row = rows[static_cast<std::size_t>(i)];
        row.intNo = kFrames[i % std::size(kFrames)];
        row.intStdd1 = 1 + i % 2;
        row.intStdd2 = 1;
        row.sglRowNum = 3.0f;
        row.sglColNum = 4.0f;
        typFRAME_SIZE& main = row.usrMainSize;
        main.intSpanNum = 3;
        main.sglSpanL1 = 2.0f;
        main.sglSpanL2 = 2.5f;
        main.sglTopHari1 = main.sglBtmHari1 = main.sglTopHari2 = main.sglBtmHari2 = 0.5f;
        main.sglWidth = 0.3f;
        main.sglHeight = 0.3f;
        main.sglTanbuAtu = 0.2f;
        main.sglVert = 1.5f;
        main.sglHorz = 1.5f;
        main.sglBP_t = 0.016f;
        main.intGRASPTekkin = 6;
        row.usrChildSize = main;
        row.usrChildSize.sglWidth = 0.2f;
        row.sglChildSetWidth = 1.0f;
        row.usrComm.bytIsWork = 1;
        row.usrComm.sglAncNum = 12.0f;
        row.usrComm.sglHorzSpace = 2.5f;
        row.usrComm.sglVertSpace = 2.0f;
        row.usrComm.sglTd[0] = 30.0f;
        row.strNameIn = i % 3 == 0 ? "仮設工" : "";
        row.strTaniIn = "式";
        row.sglSuryoIn = 1.0f;
        row.lngTankaIn = 50000;
        row.sglDayIn = 2.0f;
        row.IsUragome = i % 2 == 0 ? -1 : 0;
        row.UragomeRitu = 50;
        row.MortarHIndex = 0;
        row.GRASP_c = 50.0;
    }
    return rows;
}

void BM_FrameKeisan100Steps(benchmark::State& bench)
{
    RodoState state;
    state.MainEXEPath = FactoryData();
    state.AncDBDataPath = "DividoDova\\AncDB00\\";
    const typCOND_CHOICE choice = MakeDefaultCondChoice(false);
    typCOND_COMM comm;
    comm.bytBroadKind = broad_kind::kFrame;
    comm.intStepNumFrame = 100;
    std::vector<typCOND_FRAME> frame = Steps(100);

    // The first run reads the files; the runs measured find them loaded.
    clsRodoCalc(state).Keisan(choice, comm, {}, frame, 1);
    if (state.PriceStatus != 0 || state.BugaStatus != 0) {
        bench.SkipWithError("the factory rate and price files did not load");
        return;
    }
    std::int32_t lines = 0;
    int priced = 0;
    for (auto _ : bench) {
        clsRodoCalc calc(state);
        typRODO_RESULT result = calc.Keisan(choice, comm, {}, frame, 1);
        benchmark::DoNotOptimize(result);
        lines = calc.GetFrameRodoAmtCol()->Count();
        priced = 0;
        for (int step = 1; step <= result.lngSumFrameStep.Size(); ++step)
            priced += result.lngSumFrameStep(step) != kNoYen ? 1 : 0;
    }
    bench.counters["lines"] = static_cast<double>(lines);
    bench.counters["priced_steps"] = static_cast<double>(priced);
}
BENCHMARK(BM_FrameKeisan100Steps)->Unit(benchmark::kMillisecond);

// A stand-in family in the shape of the precast families (installation
// breakdown with crew, machine and misc lines, product line, user item, misc
// item, closing items with backfill), for every kind: the loop and the shared
// line routines at the size of a real design while the families are not all
// wired in.
void StandInFamily(clsRodoFrame& f)
{
    const typBUGA_PC& pc = f.Rates().PC;
    f.StepSuryo = f.StepAncNum;
    f.CurItemNo = 1;
    f.ClearClassKingaku();
    const Yen crewDay = f.AddRoumuAmt(pc.Work, "", kNoSingle);
    f.Base().AddAmt(2, IsInZappiBase(pc.Work.Zappi, 1), "労務費", "", "日", 2.0f, crewDay, kNoYen, "", kNoSingle,
                    kNoSingle);
    f.ClassKingaku[1] = CalcKingaku(2.0f, crewDay);
    const int crane[] = {1};
    const float days[] = {2.0f};
    f.ClassKingaku[2] = f.AddSonmoAmt(0, crane, days, "", kNoSingle);
    f.AddZappiAmt(2, pc.Work.Zappi, 0, "諸雑費");
    f.ClassKingaku[4] = f.ZappiKingaku(pc.Work.Zappi);
    f.AddTotalAmt(2, "基", 10.0f, "", 1);
    const Yen unitPrice = DivRound(Divisor(10.0f), YenAmount(f.SumClassKingaku()));
    f.AddItemAmt("", f.StepAncNum, unitPrice, kNoYen, "", 0.2f);
    f.ItemKingaku[1] = CalcKingaku(f.StepAncNum, unitPrice);
    f.ItemDay[1] = f.CalcItemDay(f.StepAncNum, 0.2f);
    f.AddProductAmt(1, f.StepAncNum, 2);
    const auto n = static_cast<std::uint8_t>(f.Items.Count);
    f.AddInputItemAmt(n - 4);
    f.ItemKingaku[n - 3] = f.ItemZappiKingaku(pc.ZappiItem);
    f.AddUragomeAmt(pc.ZappiItem, n - 3, n - 2, n - 1, n);
}

void BM_FrameKeisan100StepsStandInFamilies(benchmark::State& bench)
{
    static const FrameWorksHooks hooks = [] {
        FrameWorksHooks h;
        for (std::uint8_t kind = 7; kind <= 31; ++kind)
            h.Set(kind, &StandInFamily);
        return h;
    }();
    RodoState state;
    state.MainEXEPath = FactoryData();
    state.AncDBDataPath = "DividoDova\\AncDB00\\";
    state.Estimators.RegisterFrameWorks([](RodoState& s) { return std::make_unique<clsRodoFrame>(s, hooks); });
    const typCOND_CHOICE choice = MakeDefaultCondChoice(false);
    typCOND_COMM comm;
    comm.bytBroadKind = broad_kind::kFrame;
    comm.intStepNumFrame = 100;
    std::vector<typCOND_FRAME> frame = Steps(100);

    clsRodoCalc(state).Keisan(choice, comm, {}, frame, 1);
    if (state.PriceStatus != 0 || state.BugaStatus != 0) {
        bench.SkipWithError("the factory rate and price files did not load");
        return;
    }
    std::int32_t lines = 0;
    for (auto _ : bench) {
        clsRodoCalc calc(state);
        typRODO_RESULT result = calc.Keisan(choice, comm, {}, frame, 1);
        benchmark::DoNotOptimize(result);
        lines = calc.GetFrameRodoAmtCol()->Count();
    }
    bench.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_FrameKeisan100StepsStandInFamilies)->Unit(benchmark::kMillisecond);

} // namespace
