// The crib-frame Word report: the settings of its chapters taken from the
// state, then the opening pages and either the list or the chapters in
// order with their numbers.

#include "reaction/engine/reports/PrnNoriDocEntry.h"

#include "common/TextTrim.h"
#include "common/VbError.h"
#include "reaction/engine/reports/CommonPagesSource.h"
#include "reaction/engine/reports/CribRunSource.h"
#include "reaction/engine/reports/PrnNoriDoc.h"

#include <string_view>

namespace tarvek::reaction::bodyreports::PrnNoriDocReport {

namespace cribdoc_entry_detail {

} // namespace cribdoc_entry_detail

namespace ced = cribdoc_entry_detail;

CribDocSettings CribDocSettingsOf(const HanryokuState& lib, const ReportState& state)
{
    const ResultReportData& rd = lib.ReportData;
    CribDocSettings s;
    s.LimitState = lib.HanInf.WakuCalcType == 0;
    s.SquarePlate = lib.Han2Inf.PlateType == 0;
    s.DataFolder = lib.DataPath.string();
    if (!s.DataFolder.empty() && s.DataFolder.back() != '/' && s.DataFolder.back() != '\\')
        s.DataFolder += '/';
    s.ElasticLength = rd.rdResInvBeta;
    // The chosen rows and the ticked limit-state result as the page forms
    // read them.
    const CribCheckValues checks = CribCheckValuesOf(lib);
    s.Rebar = checks.Rebar;
    s.Joint = checks.Joint;
    s.Seinou = CribLimitStateOf(lib);
    if (s.LimitState)
        s.Performance = PerformanceSheetSourceOf(lib, state);
    return s;
}

void PrintCribFrameReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib, MessageSink&)
{
    const ResultReportData& rd = lib.ReportData;
    state.BodyName = "のり枠";
    state.PlateName = "のり枠";
    const int slot = lib.HanInf.Buntan + 1;
    if (slot < 1 || slot > 3)
        throw VbError(5, "計算する梁の指定が正しくありません。");
    state.PrintStirrup =
        state.PrintKind != 1 || !tarvek::text::IsBlankText(rd.PrnHaikin[slot == 3 ? 1 : 0].Chosen.StirrupName) ? 1 : 0;
    state.PrintPageNo = lib.IsPrintPageNo ? -1 : 0;

    CribFrameDoc doc(out, state, rd, CribDocSettingsOf(lib, state));
    doc.WriteOpeningPages(CommonPagesValuesOf(lib));
    if (state.PrintKind == 2) {
        doc.WriteList();
        return;
    }

    doc.WriteDesignPolicy();
    doc.WriteFrameShape();
    if (lib.HanInf.WakuCalcType == 1)
        doc.WriteAllowableStresses();
    doc.WriteGroundReaction();
    const bool bearing = rd.rdIsSiji == -1;
    if (bearing)
        doc.WriteBearingCheck();
    state.ChapterNo = bearing ? 4 : 3;
    doc.WriteLoads();
    doc.WriteMomentShear();
    ++state.ChapterNo;
    doc.WriteSectionCheck();
    ++state.ChapterNo;
    // A checked SSL plate proves its bearing on its own pages; a result of
    // the automatic calculation has no bearing check at all.
    if (BearingChapterApplies(rd.AutomaticPrint, static_cast<std::int16_t>(rd.rdPlateCode - 1), rd.rdPIsCalc)) {
        doc.WritePunchingShear();
        ++state.ChapterNo;
    }
    if (AnchorPlateChapterApplies(lib.SelectTekkin, rd.rdPIsCalc)) {
        doc.WritePlateChapter();
        ++state.ChapterNo;
    }
    doc.WriteJoints();
    if (state.PrintPageNo == -1)
        out.SetPageNumbers(1, 0);
}

} // namespace tarvek::reaction::bodyreports::PrnNoriDocReport
