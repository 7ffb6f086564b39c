#include "anchorcalc/engine/ResultSession.h"

#include "anchorcalc/engine/AnchorHandOver.h"
#include "anchorcalc/engine/DataKeeperForAncDll.h"
#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/ResultSort.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "anchorcalc/engine/reports/basReportDoc.h"
#include "common/VbError.h"
#include "common/VbSubscript.h"
#include "common/vb.h"
#include "common/vbformat.h"

namespace tarvek::anchor {

namespace {

// The captions and values above the table, by case and unit.
ResultDialogView HeaderOf(const AnchorState& s)
{
    const typANCINF& c = s.CurrentAncData;
    const std::int16_t u = s.UnitFlag;
    const std::string unit = u == 0 ? "tf" : "kN";
    const char* format = u == 0 ? "##0.00" : "###0.0";
    const std::size_t entry = u == 1 ? 1 : 0;

    ResultDialogView v;
    v.captions = ResultTableCaptions(u);
    v.lines[1].caption = "施工段数　　 m ＝　　　　　（段)";
    v.lines[2].caption = "水平間隔　　 a ＝　　　　　（m)";
    if (c.bytExtType == 0) {
        v.title = "アンカー工計算結果";
        v.handOverCaption = "反力体計算へ";
        v.handOverWidthTwips = 1800;
        v.lines[0].caption = "必要抑止力　Pr ＝　　 　　　(" + unit + "/m)";
        v.lines[0].value = c.IsFixTd != 0 ? "－  " : basAnchor::FormatAligned(c.sngGRest[entry], format, 4, 2);
        v.lines[1].value = basAnchor::FormatAligned(static_cast<int>(c.intGPlateNum), "0", 4, 2);
        v.lines[2].value = basAnchor::FormatAligned(c.sngGHInterval, "0.00", 4, 2);
    } else {
        const bool perMetre = c.usrHor[0].bytHorUnit == 0;
        v.title = "土留めアンカー工計算結果";
        v.handOverCaption = "鋼製腹起こし工計算へ";
        v.handOverWidthTwips = 2200;
        v.lines[0].caption = "必要水平力　Po ＝　　 　　　(" + unit + (perMetre ? "/m)" : "/本)");
        v.lines[0].value = basAnchor::FormatAligned(c.usrHor[entry].sngHori, format, 4, 2);
        v.lines[1].shown = false;
        if (perMetre || (s.DodomeSuihei && s.IsIjikanri))
            v.lines[2].value = basAnchor::FormatAligned(c.sngHInterval, "0.00", 4, 2);
        else
            v.lines[2].shown = false;
    }
    return v;
}

} // namespace

ResultSession::ResultSession(clsAnchor& lib, AnchorState& state, const std::unique_ptr<CatalogCache>& catalogs,
                             MessageSink& sink)
    : lib_(lib), state_(state), catalogs_(catalogs), sink_(sink)
{
}

AnchorState& ResultSession::state() noexcept
{
    return state_;
}

const AnchorState& ResultSession::State() const noexcept
{
    return state_;
}

CatalogCache& ResultSession::catalogs() noexcept
{
    return *catalogs_;
}

MessageSink& ResultSession::sink() noexcept
{
    return sink_;
}

const ResultTableModel& ResultSession::Table() const noexcept
{
    return State().ResultTable;
}

// ---- the calculation -----------------------------------------------------------

const ResultDialogView& ResultSession::Calculate(bool shown)
{
    AnchorState& s = state();
    s.ResultGridWanted = shown;
    struct WantGridAgain {
        AnchorState& s;
        ~WantGridAgain() { s.ResultGridWanted = true; }
    } wantGridAgain{s};
    return open(basCal::subCalc(s, catalogs(), sink()));
}

const ResultDialogView& ResultSession::ShowLastCalculation()
{
    return open(state().CalcRowCount);
}

const ResultDialogView& ResultSession::open(std::int16_t rows)
{
    AnchorState& s = state();
    view_ = HeaderOf(s);
    view_.rows = rows;
    view_.empty = rows < 1;
    DataKeeperForAncDll(s).SetAnchorSelectionChanged(false);
    view_.checkedRow = s.PosCheckNo >= 1 && s.PosCheckNo <= s.CalcRowCount && !view_.empty ? s.PosCheckNo : 0;
    s.Closed1 = 2;
    return view_;
}

std::int16_t ResultSession::Recalculate(const std::vector<bool>& checks)
{
    AnchorState& s = state();
    ResultSelection::StoreChecks(s, checks);
    DataKeeperForAncDll(s).KeepFreeLength();
    const std::int16_t row = ResultSelection::FindCheckedRow(checks);
    view_.rows = basCal::subCalc(s, catalogs(), sink());
    if (view_.rows < 1)
        view_.empty = true;
    return row;
}

bool ResultSession::StepSpecs(const std::vector<bool>& checks, bool up)
{
    AnchorState& s = state();
    ResultSelection::StoreChecks(s, checks);
    return basCal::StepSpecs(s, catalogs(), sink(), up ? basCal::kForward : basCal::kBackward);
}

// ---- the check column and the buttons --------------------------------------------

ResultButtonStates ResultSession::ButtonsFor(const std::vector<bool>& checks) const
{
    const std::int16_t code = ResultSelection::GetCheckedRow(State(), checks);
    ResultButtonStates b;
    b.reports = code > 0 || code == ResultSelection::kOutRowChecked;
    b.handOver = code > 0;
    b.maintenance = b.handOver && State().IsIjikanri;
    return b;
}

void ResultSession::StoreChecks(const std::vector<bool>& checks)
{
    ResultSelection::StoreChecks(state(), checks);
}

std::int16_t ResultSession::CheckSelection(const std::vector<bool>& checks, bool allowOut)
{
    return ResultSelection::CheckSelection(state(), checks, allowOut, sink());
}

ResultSelection::FreeLengthEntry ResultSession::EnterFreeLength(std::int16_t displayRow, std::string_view text)
{
    return ResultSelection::EnterFreeLength(state(), displayRow, text, sink());
}

bool ResultSession::ChooseNextStep(ResultNextStep step, const std::vector<bool>& checks)
{
    const bool allowOut = step != ResultNextStep::QuantityList;
    if (CheckSelection(checks, allowOut) == 0)
        return false;
    // The conditions are filled before the way is chosen, so that a failure
    // never sends the main program to the quantities with stale ones.
    if (step == ResultNextStep::QuantityList)
        ResultSelection::FillQuantityConditions(state());
    state().Closed1 = static_cast<std::uint8_t>(step);
    return true;
}

std::optional<std::int16_t> ResultSession::PrepareReport(ReportOutput output, const std::vector<bool>& checks)
{
    if (CheckSelection(checks, true) == 0)
        return std::nullopt;
    AnchorState& s = state();
    if (output == ReportOutput::Print) {
        s.DialogMode = 1;
        return std::int16_t{0};
    }
    s.DialogMode = 0;
    s.PreviewZoom = 80;
    return static_cast<std::int16_t>(output == ReportOutput::Document ? 1 : 0);
}

void ResultSession::PrepareList(ReportOutput output)
{
    AnchorState& s = state();
    if (output == ReportOutput::Preview) {
        s.DialogMode = 0;
        s.PreviewZoom = 80;
        s.PreviewIsReport = 0;
    } else {
        s.PreviewZoom = 100;
        s.DialogMode = 1;
    }
}

void ResultSession::Closing()
{
    ResultSelection::ResultDialogClosing(state());
}

// ---- sort dialog ---------------------------------------------------------------

std::int16_t ResultSession::SortOption() const
{
    return ResultSort::OptionOfMode(State().ResultSortMode);
}

bool ResultSession::ApplySort(std::int16_t option)
{
    return ResultSort::ApplyOption(state(), option);
}

// ---- hand-over -------------------------------------------------------------------

bool ResultSession::BeginHandOver(const std::vector<bool>& checks)
{
    if (CheckSelection(checks, false) == 0)
        return false;
    AnchorHandOver::Reset(state());
    return true;
}

HandOverView ResultSession::HandOverShown() const
{
    const AnchorState& s = State();
    const typANCINF& c = s.CurrentAncData;
    const typCALRES& r = ResultSelection::ChosenRow(s);

    HandOverView v;
    v.specification = At(s.TendonCache, r.intTendonNo, "TendonCache").strName;
    v.inclination = basAnchor::FormatAligned(At(s.IncAngles, r.intIncNo, "IncAngles"), "0.0", 4, 2);
    if (s.UnitFlag == 1) {
        v.td = basAnchor::FormatAligned(r.sngTd, "0.0", 4, 1);
        v.tdUnit = "(kN/本)";
    } else if (s.UnitFlag == 0) {
        v.td = basAnchor::FormatAligned(r.sngTd, "0.00", 4, 2);
        v.tdUnit = "(tf/本)";
    }
    if (c.bytExtType == 0) {
        v.title = "反力体計算(詳細計算)へ代入";
        v.explanation = "以下の条件で、反力体計算(詳細計算)を行います。";
        v.rows = basAnchor::FormatAligned(static_cast<int>(c.intGPlateNum), "0", 4, 2);
        v.spacing = basAnchor::FormatAligned(c.sngGHInterval, "0.00", 4, 2);
    } else {
        v.title = "腹起こし工計算へ代入";
        v.explanation = "以下の条件で、腹起こし工計算を行います。";
        v.rowsShown = false;
        if (c.usrHor[0].bytHorUnit != 0)
            v.spacingShown = false;
        else
            v.spacing = basAnchor::FormatAligned(c.sngHInterval, "0.00", 4, 2);
    }
    return v;
}

bool ResultSession::ConfirmHandOver()
{
    return AnchorHandOver::Confirm(state(), sink());
}

void ResultSession::FinishHandOver()
{
    AnchorHandOver::MarkConfirmed(state());
}

// ---- free-length and report dialog ----------------------------------------------------

LengthDialogView ResultSession::OpenLength(std::int16_t printFlag, std::int16_t openFrmType) const
{
    const AnchorState& s = State();
    const typANCINF& c = s.CurrentAncData;
    const typCALRES& r = ResultSelection::ChosenRow(s);
    const float angle = At(s.IncAngles, r.intIncNo, "IncAngles");

    LengthDialogView v;
    v.reports = LengthReport::InitialReportChoice(s.CurSelectType);
    v.calculatedLa = r.sngLaDes;
    v.unitType = r.intMethodKind == kKindKtb || r.intMethodKind == kKindSuperMc;
    v.laSpecifiable = r.intMethodKind != kKindSslM && r.intMethodKind != kKindSslP;
    v.bodies = r.intTendonNo >= 0 && static_cast<std::size_t>(r.intTendonNo) < s.TendonCache.size()
                   ? s.TendonCache[static_cast<std::size_t>(r.intTendonNo)].intN
                   : std::int16_t{0};

    v.landslide = c.bytExtType == 0;
    if (v.landslide) {
        v.rows = basAnchor::FormatAligned(static_cast<int>(c.intGPlateNum), "0", 4, 2);
        v.spacing = basAnchor::FormatAligned(c.sngGHInterval, "0.00", 4, 2);
    } else {
        v.rowsShown = false;
        if (c.usrHor[0].bytHorUnit == 0)
            v.spacing = basAnchor::FormatAligned(c.sngHInterval, "0.00", 4, 2);
        else
            v.spacingShown = false;
        v.freeLengthsShown = false;
    }
    v.gridRows = LengthReport::GridRowCount(s);

    v.inclination = basAnchor::FormatAligned(angle, "0.0", 4, 2);
    if (s.UnitFlag == 0) {
        v.td = basAnchor::FormatAligned(r.sngTd, "0.00", 4, 2);
        v.tdUnit = "(tf/本)";
    } else {
        v.td = basAnchor::FormatAligned(r.sngTd, "0.0", 4, 1);
        v.tdUnit = "(kN/本)";
    }
    v.la = basAnchor::FormatAligned(v.calculatedLa, "0.0", 4, 1);
    v.laField = basAnchor::FormatAligned(v.calculatedLa, "0.0", 2, 1);
    if (v.unitType) {
        v.lengthPerBodyShown = true;
        v.lengthPerBody = "耐荷体1個が負担するｱﾝｶｰ体長 lab ＝ " + vb::Format(r.sngLsa, "0.00") + " (m)";
    }

    // Handed-over free lengths fill the table in either case; in the
    // horizontal-force case the table is hidden but its rows still go to
    // the report.
    if (openFrmType == 1) {
        for (int row = 1; row <= v.gridRows && row <= static_cast<int>(s.FreeLengths.size()); ++row) {
            const double lf = s.FreeLengths[static_cast<std::size_t>(row - 1)];
            v.handedOver.emplace_back(vb::Format(lf, "#0.00"),
                                      vb::Format(static_cast<double>(v.calculatedLa) + lf, "#0.00"));
        }
    }

    if (printFlag == 1) {
        v.title = "報告書出力 (Microsoft Word)";
        v.okCaption = "Word出力";
    } else {
        v.title = "報告書出力";
        v.okCaption = s.DialogMode != 0 ? "印刷" : "プレビュー";
    }
    return v;
}

LengthReport::BodyLengthEntry ResultSession::CheckBodyLength(std::string_view text, float calculatedLa)
{
    return LengthReport::CheckBodyLength(state(), text, calculatedLa, sink());
}

float ResultSession::LaInUse(bool laSpecified, std::string_view laText) const
{
    return LengthReport::LaInUse(State(), laSpecified, laText);
}

bool ResultSession::IsOutsideFreeLimits(double freeLength) const
{
    return LengthReport::IsOutsideFreeLimits(State(), freeLength);
}

LengthOutput ResultSession::StartReportOutput(const LengthReport::OutputRequest& request, std::int16_t printFlag)
{
    AnchorState& s = state();
    if (!LengthReport::PrepareOutput(s, request, sink()))
        return LengthOutput::Refused;
    if (printFlag == 1)
        return LengthOutput::Document;
    if (s.DialogMode == 0) {
        s.PreviewIsReport = 1;
        return LengthOutput::Preview;
    }
    s.PreviewZoom = 100;
    return LengthOutput::Print;
}

std::int16_t ResultSession::CountReportPages(reports::ReportControl& rpt, std::int16_t kind)
{
    AnchorState& s = state();
    const std::int16_t pages = basReport::GetPageCount(s, rpt, sink(), kind);
    if (kind == basReport::kKindReport)
        s.ReportPageCount = pages;
    else
        s.ReportFrame.intPreviewPages = pages;
    return pages;
}

void ResultSession::RunReport(reports::ReportControl& rpt, std::int16_t kind, std::int16_t startPage, std::int16_t mode,
                              std::int16_t zoom)
{
    AnchorState& s = state();
    struct Restore {
        AnchorState& s;
        std::int16_t mode;
        std::int16_t zoom;
        ~Restore()
        {
            s.DialogMode = mode;
            s.PreviewZoom = zoom;
        }
    } restore{s, s.DialogMode, s.PreviewZoom};
    s.DialogMode = mode;
    s.PreviewZoom = zoom;
    std::int16_t page = startPage;
    if (kind == basReport::kKindReport)
        basReport::PrintReport(s, rpt, sink(), page);
    else
        basReport::PrintList(s, rpt, sink(), page);
}

// The documents are written whole: no page filter, and the output mode is
// never the page count (2), which would write nothing.
std::int16_t ResultSession::WriteReportDocument(basReportDoc::DocRun& run)
{
    AnchorState& s = state();
    s.ReportDoc.OutputMode = basReport::kModePrint;
    std::int16_t firstPage = 0;
    return basReportDoc::OutputReportDoc(s, run, firstPage);
}

std::int16_t ResultSession::WriteListDocument(basReportDoc::DocRun& run)
{
    AnchorState& s = state();
    s.ReportDoc.OutputMode = basReport::kModePrint;
    return basReportDoc::OutputListDoc(s, run, 0);
}

} // namespace tarvek::anchor
