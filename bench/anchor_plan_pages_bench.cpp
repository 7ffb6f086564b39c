// The plan dialog's list page "規格一覧表" filled from a plan of 20 rows and
// 50 columns (1000 anchors, every fifth column entered, the rest
// interpolated), offscreen: goal within 100 ms per fill.
#include "bench/AnchorPlanBenchGrid.h"
#include "bench/OffscreenBenchMain.h"
#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg_2.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tarvek::cad::slope;

// The plan benchmarks' plan, every anchor with its number "A－<column>",
// interpolated.
CAncArray PagesBenchGrid()
{
    CAncArray a = bench::PlanBenchGrid();
    for (int i = 0; i < a.GetSize(); ++i) {
        CAnchor& anc = a.GetAnc(i);
        anc.m_strKouNo = "A－" + std::to_string(anc.m_nRetu);
    }
    a.CalcHokan();
    return a;
}

class PagesBenchHost : public AnchorPlanPageHost {
public:
    void ShowPageMessage(const std::string&, const std::string&, PageMessageIcon) override {}
    bool AskPageOkCancel(const std::string&, const std::string&) override { return true; }
    bool AskPageYesNo(const std::string&, const std::string&) override { return true; }
    void ChangePlanTab(int) override {}
};

void BM_FillSpecListPage(benchmark::State& state)
{
    CAncArray anchors = PagesBenchGrid();
    CAncTypeArray types;
    CAncSettei settings;
    PagesBenchHost host;
    CCom120_Dlg_2 page(host);
    page.resize(1200, 700);
    page.show();
    page.SetAncData(anchors, types, settings);
    for (auto _ : state) {
        page.ExchangeAncData(0);
        QApplication::processEvents(); // the one repaint after the fill
    }
    if (page.Grid()->maxRows() != 1000) {
        state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_FillSpecListPage)->Unit(benchmark::kMillisecond);

// The round trip of a tab change: every row read back, then shown again.
void BM_CollectAndFillSpecListPage(benchmark::State& state)
{
    CAncArray anchors = PagesBenchGrid();
    CAncTypeArray types;
    CAncSettei settings;
    PagesBenchHost host;
    CCom120_Dlg_2 page(host);
    page.resize(1200, 700);
    page.show();
    page.SetAncData(anchors, types, settings);
    page.ExchangeAncData(0);
    for (auto _ : state) {
        page.ExchangeAncData(1);
        page.ExchangeAncData(0);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CollectAndFillSpecListPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvek::bench::RunOffscreenBenchmarks(argc, argv);
}
