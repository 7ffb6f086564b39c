/*
 * Turns anchor records, taken from a stored search result or from a row of the last anchor
 * calculation, into the working records of the cost estimate and runs the estimate on them.
 * RunCostEstimate checks the input, fills the common, anchor and frame records, and passes them
 * through RunKind to the calculation driver or the summary object. Those records live in the
 * design case and the quantity state and are overwritten by the next run, so a caller must take
 * its results first. EstimatePattern and CostLines wrap a run for one pattern and borrow a held
 * object or make a short-lived one. BeginPatternEstimates and EndPatternEstimates bracket a batch,
 * so that one driver serves it and the pricing inputs are remembered for EstimatesOutdated.
 */
#include "main/quantity/engine/CostBridge.h"

#include "estimate/engine/clsAmountCol.h"

#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/SuuryouList.h"
#include "estimate/engine/clsRodoCalc.h"
#include "estimate/engine/settings/clsFrmOut.h"
#include "main/data/DesignCase.h"
#include "main/data/SearchTables.h"
#include "main/quantity/engine/BodyRows.h"
#include "main/quantity/engine/QuantityState.h"

#include <exception>
#include <filesystem>
#include <span>

namespace tarvek::quantity {

namespace {

// The per-pattern tables of the search hold rows 0..100.
constexpr int kPatternRowLimit = 101;
// Caps the 1-based search result number as well as the 0-based calculation row number.
constexpr int kMaxPatternNumber = 500;

[[noreturn]] void OutOfRange(const std::string& what)
{
    throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: " + what);
}

// Both ends are allowed. An empty table passed as size - 1 gives an upper end of -1, so even row 0
// is refused.
void CheckRange(int value, int low, int high, const char* what)
{
    if (value < low || value > high) {
        OutOfRange(std::string(what) + " " + std::to_string(value) + " (" + std::to_string(low) + ".." +
                   std::to_string(high) + ")");
    }
}

estimate::AncRows AncSpan(casedata::CostCondTable& rows)
{
    return estimate::AncRows(rows.items);
}

estimate::FrameRows FrameSpan(CostFrameTable& rows)
{
    return estimate::FrameRows(rows.items);
}

} // namespace

// Ignores its arguments and only reports through the sink, so the records and any earlier amounts
// stay as they were.
void CostSummaryStandIn::Soukatsu_Show(const estimate::typCOND_CHOICE&, estimate::typCOND_COMM&, estimate::AncRows,
                                       estimate::FrameRows)
{
    ShowNotAvailable(*sink_);
}

FrmOutSummary::FrmOutSummary(estimate::RodoState& state, estimate::EstimateWindows& windows, MessageSink& sink)
    : out_(std::make_unique<estimate::clsFrmOut>(state, windows, sink))
{
}

// Defined here because the unique_ptr member can only delete clsFrmOut where that type is
// complete.
FrmOutSummary::~FrmOutSummary() = default;

void FrmOutSummary::SetChoice(const estimate::typCOND_CHOICE& choice)
{
    out_->SetChoice(choice);
}

void FrmOutSummary::Soukatsu_Show(const estimate::typCOND_CHOICE& choice, estimate::typCOND_COMM& comm,
                                  estimate::AncRows anc, estimate::FrameRows frame)
{
    out_->Soukatsu_Show(choice, comm, anc, frame);
}

std::shared_ptr<estimate::clsAmountCol> FrmOutSummary::Soukatsu_lstAmCol(const estimate::typCOND_CHOICE& choice,
                                                                         estimate::typCOND_COMM& comm,
                                                                         estimate::AncRows anc,
                                                                         estimate::FrameRows frame)
{
    return out_->Soukatsu_lstAmCol(choice, comm, anc, frame);
}

CostBridge::CostBridge(casedata::DesignCase& designCase, QuantityState& state, estimate::RodoState& rodo,
                       CostBridgeSources sources, std::function<std::unique_ptr<CostSummaryOutput>()> makeSummary)
    : case_(designCase), state_(state), rodo_(rodo), sources_(sources), makeSummary_(std::move(makeSummary))
{
}

// Defined here for the same reason as the summary's destructor: the owned driver must be a
// complete type.
CostBridge::~CostBridge() = default;

// Replaces any driver already held. The ownership flag is cleared so that a driver made by an
// explicit call is not released by EndPatternEstimates; BeginPatternEstimates sets the flag again
// after its own call.
void CostBridge::NewRodoCalc()
{
    rodoCalc_ = std::make_unique<estimate::clsRodoCalc>(rodo_);
    openingOwnsRodoCalc_ = false;
}

void CostBridge::ReleaseRodoCalc()
{
    rodoCalc_.reset();
    openingOwnsRodoCalc_ = false;
}

void CostBridge::NewFrmOut()
{
    // The held summary is replaced before the null test, so when the factory is empty or returns
    // nothing, none is held after the error.
    frmOut_ = makeSummary_ ? makeSummary_() : nullptr;
    if (frmOut_ == nullptr)
        throw VbError(VbError::kObjectNotSet, "No summary object can be made");
    frmOut_->SetChoice(case_.RodoChoice);
}

void CostBridge::ReleaseFrmOut()
{
    frmOut_.reset();
}

// CostCondComm.bytSI must be set before this call, since it picks which of the anchor's design
// loads is taken. The callers here copy it from the same anchor just before.
void CostBridge::CommonAnchorData(const anchor::typ_Anc& anchor)
{
    estimate::typCOND_COMM& comm = state_.CostCondComm;
    const estimate::typCOND_CHOICE& choice = case_.RodoChoice;
    comm.Td = anchor.Sgl_Td[comm.bytSI];
    comm.LiftoffTeityakuType = anchor.LiftoffIndex;
    comm.FixingTeityakuType = anchor.FixingIndex;
    comm.IsLiftoffZairyou = choice.IsLiftoffZairyou;
    comm.LiftoffZairyoumei = choice.LiftoffZairyoumei;
    comm.LiftoffZairyouTanka = choice.LiftoffZairyouTanka;
    comm.Liftoffkusabi = choice.Liftoffkusabi;
    comm.Liftoffnut = choice.Liftoffnut;
    comm.Liftoffkusabinut = choice.Liftoffkusabinut;
    // Folds the fixing type into a head kind. Type 2 gives 0 when the chosen method is 0 and stays
    // 2 otherwise; type 3 always gives 2; other types pass through, so 1 stays 1.
    if (choice.TeityakuMethod == 0 && anchor.TeityakuType == 2)
        comm.AnchorHead = 0;
    else if (anchor.TeityakuType == 3)
        comm.AnchorHead = 2;
    else
        comm.AnchorHead = anchor.TeityakuType;
}

// Fills the per-step common part of one anchor record. Only the load entry of the current unit
// flag is written; the entry for the other flag keeps its earlier value.
void CostBridge::StepData(const anchor::typ_Anc& anchor, estimate::typCOND_ANC& row, std::uint8_t source)
{
    estimate::typCOND_COMM_STEP& step = row.usrComm;
    const std::uint8_t si = state_.CostCondComm.bytSI;
    step.bytIsWork = 1;
    step.sglTd[si] = anchor.Sgl_Td[si];
    step.sglHorzSpace = anchor.Sgl_HorzSpace;
    step.intSekouDan = anchor.Int_StepNumAnc;
    // A calculation row stands for a single anchor. For a search result the number is how many fit
    // in a length of 10 at the horizontal spacing: 2.5 gives 4. A spacing of 0 gets the no-value
    // marker instead of a division by zero.
    if (source == cost_source::AnchorCalc)
        step.sglAncNum = 1.0f;
    else
        step.sglAncNum = anchor.Sgl_HorzSpace != 0.0f ? 10.0f / anchor.Sgl_HorzSpace : estimate::kNoSingle;
}

// Fills the part of an anchor record that depends on the tendon and the step. `step` counts from
// 1. `n` is the 1-based search result number and is read only when the source is a search result.
// Fields set only for a search result, such as the frame thickness, are otherwise left as the row
// held them.
void CostBridge::FillCostRecord(const anchor::typ_Anc& anchor, estimate::typCOND_ANC& row, std::int16_t step,
                                std::int16_t n, std::uint8_t source)
{
    // Lengths held in mm are stored in m here, so a thickness of 32 becomes 0.032. The fixed
    // length below is copied unscaled from either source.
    row.sglPlateThick = anchor.Sgl_PlateThick / 1000.0f;
    row.bytPullType = anchor.Byt_PullType;
    row.intDigFAI = anchor.Int_DigFAI;
    row.sglRestL = anchor.Sgl_RestL / 1000.0f;
    row.sglMansL = anchor.Sgl_MansL / 1000.0f;
    row.sglRingL = anchor.sgl_RingL / 1000.0f;
    if (source == cost_source::SearchResult) {
        const layout::LayoutSearchTables& t = case_.SearchTables;
        row.sglFixL = t.PatternResults.at(static_cast<std::size_t>(n - 1)).Kettei_La;
    } else {
        row.sglFixL = anchor.Sgl_FixL;
    }
    row.sglTeiL = anchor.Sgl_TeiL / 1000.0f;

    if (source == cost_source::SearchResult) {
        const layout::typPatternStrataLengths& strata =
            case_.SearchTables.PatternStrataLengths.at(static_cast<std::size_t>(n - 1));
        // The step index into the strata table is 0-based while the stratum index runs 1..10 on
        // both sides. Each length is rounded to a thousandth: 2.3456 becomes 2346 and is stored as
        // 2.346.
        for (int j = 1; j <= 10; ++j) {
            const double v = strata.Length(step - 1, j);
            row.usrDigL.sglLength[j] = static_cast<float>(vb::CLng(v * 1000.0) / 1000.0);
        }
        row.sglFrameThick = static_cast<float>(strata.HeadOffset.at(static_cast<std::size_t>(step - 1)));
    } else if (sources_.StartMode == 2) {
        // In start mode 2 the lengths already in the row are kept, except that negative ones
        // become 0. The negated comparison also catches NaN, which a plain "less than 0" test
        // would let through.
        for (int j = 1; j <= 10; ++j) {
            if (!(row.usrDigL.sglLength[j] >= 0.0f))
                row.usrDigL.sglLength[j] = 0.0f;
        }
    }

    // The order of these three matters: SetStrandNum reads the product number and both standards
    // that the two calls before it write.
    SetAnchorProductNo(row, anchor);
    SetAnchorStandards(row, anchor);
    SetStrandNum(row);

    row.bytNtype = anchor.byt_NType;
    row.bytExtention = anchor.byt_Extention;
    row.sglHeisoku = anchor.sngHeisoku;
    row.sglPlateL = static_cast<float>(anchor.intTdPltLeg) / 1000.0f;
    row.sglSSLShiatu = anchor.sngSSLShiatu;
    // Only methods 15 and 16 take a soil code: 15 the first, 16 the second for standard 0 and the
    // third for any other standard. For the remaining methods the field keeps its value.
    const auto& soils = case_.Layout.LayoutConditions.SpecialAnchorSoilCodes;
    if (anchor.TDMECODENUM == 15)
        row.intAncTaiGeo = soils[0];
    else if (anchor.TDMECODENUM == 16)
        row.intAncTaiGeo = anchor.TDSTCODE == 0 ? soils[1] : soils[2];
    row.sglInjectionKei = anchor.sglInjectionKei;
    row.sglRSITauR = anchor.sglRSITauR;
    row.sglRSIMansL = anchor.sglRSIMansL;
    row.KUSABI_SentanLen = anchor.KUSABI_SentanLen;
    row.KUSABI_la = anchor.KUSABI_la;
    row.TeityakuMethod = case_.RodoChoice.TeityakuMethod;

    // The pattern's total scaffold area is shared evenly over its anchor rows, to three decimals:
    // 50 over 3 rows gives 16.667 in each. A pattern with no rows gets the not-entered marker,
    // which avoids dividing by zero.
    if (source == cost_source::SearchResult) {
        const double area = case_.SearchTables.PatternResults.at(static_cast<std::size_t>(n - 1)).AshibaArea;
        row.AshibaArea =
            anchor.Int_StepNumAnc == 0 ? kNotEnteredDouble : vb::FormatValue(area / anchor.Int_StepNumAnc, "0.000");
    }
}

// Uses step 1 and result number 0. The 0 is never used as an index, because the anchor-calculation
// source skips the search tables. The common data and the step data are not filled here.
void CostBridge::FillCostRecordForDde(const anchor::typ_Anc& anchor, estimate::typCOND_ANC& row)
{
    FillCostRecord(anchor, row, 1, 0, cost_source::AnchorCalc);
}

// Reads the number of body steps from CostCondComm.intStepNumFrame, so that must be set for this
// pattern first. Records count from 1 while the search tables count from 0, hence the i - 1.
void CostBridge::FillFrameRecords(std::int16_t n, const anchor::typ_Anc& anchor)
{
    const layout::LayoutSearchTables& t = case_.SearchTables;
    const layout::RangeBodyTable& bodies = t.PatternRangeBodies.at(static_cast<std::size_t>(n - 1));
    const float spacing = t.PatternResultsSaved.at(static_cast<std::size_t>(n - 1)).Kankaku;
    for (int i = 1; i <= state_.CostCondComm.intStepNumFrame; ++i) {
        estimate::typCOND_FRAME& row = state_.CostFrameRecords[i];
        // A negative row count is taken as 0, the same reading PatternFault uses when it adds up
        // the covered rows.
        row.sglRowNum = static_cast<float>(std::max<std::int16_t>(
            0, t.PatternRangeRowCounts.at(static_cast<std::size_t>(n - 1))[static_cast<std::size_t>(i - 1)]));
        SetFrameStepComm(row, spacing);
        FillFrameRecord(row, SizingRowOf(bodies[static_cast<std::size_t>(i - 1)]), anchor, case_);
    }
}

namespace {

// Everything a search result's estimate reads, checked before any record
// changes: the numbers the old callers were trusted to keep within the
// tables. Empty when the pattern can be estimated, else why not.
std::string PatternFault(const layout::LayoutSearchTables& t, const casedata::DesignCase& c, int n)
{
    auto outside = [](const char* what, int value, int low, int high) {
        return std::string(what) + " " + std::to_string(value) + " (" + std::to_string(low) + ".." +
               std::to_string(high) + ")";
    };
    // Tested before the index is formed: n - 1 for n = 0 would turn into a huge unsigned value.
    if (n < 1 || n > kMaxPatternNumber)
        return outside("search result", n, 1, kMaxPatternNumber);
    const auto k = static_cast<std::size_t>(n - 1);
    // The stored count alone does not decide it. A table can be shorter than the count says, and
    // the sizes are compared so that the later indexing by k stays inside these tables.
    if (n > t.StoredResultCount || k >= t.PatternResults.size() || k >= t.PatternResultsSaved.size() ||
        k >= t.PatternStrataLengths.size() || k >= t.PatternFreeLengths.size() || k >= t.PatternRangeBodies.size() ||
        k >= t.PatternAnchorRows.size()) {
        return "search result " + std::to_string(n) + " is not stored";
    }
    const anchor::typ_Anc& a = t.PatternAnchorRows[k];
    // The unit flag indexes the design loads, so only 0 and 1 are accepted.
    if (a.Byt_SI > 1)
        return outside("unit flag", a.Byt_SI, 0, 1);
    if (a.Int_StepNumAnc < 0 || a.Int_StepNumAnc > kPatternRowLimit)
        return outside("anchor rows of the pattern", a.Int_StepNumAnc, 0, kPatternRowLimit);
    // The first body entry of the pattern carries the number of ranges in use for the whole
    // pattern.
    const int steps = t.PatternRangeBodies[k][0].RangeCount;
    if (steps < 0 || steps > layout::kPlacementRangeCount)
        return outside("body steps of the pattern", steps, 0, layout::kPlacementRangeCount);
    // The body steps may cover fewer rows than the pattern has, but not more. With 8 anchor rows,
    // steps of 3 and 4 rows pass; with 6 anchor rows the same steps are refused.
    int covered = 0;
    for (int i = 0; i < steps; ++i)
        covered += std::max<int>(0, t.PatternRangeRowCounts[k][static_cast<std::size_t>(i)]);
    if (covered > a.Int_StepNumAnc) {
        return "the body steps cover " + std::to_string(covered) + " rows of " + std::to_string(a.Int_StepNumAnc) +
               " anchor rows";
    }
    // The back-fill lists matter only when there are body steps to price, so a pattern without
    // them passes whatever the lists hold.
    if (steps > 0 && c.DesignUragome != nullptr) {
        const reaction::CDataUragome& u = *c.DesignUragome;
        if (u.SetSizeList()->Count() < 5 || u.SetPriceList()->Count() < 5 || u.SetDayList()->Count() < 5)
            return "the back-fill lists hold fewer than 5 sizes";
    }
    return {};
}

// Raises the fault text as a subscript error, for callers that cannot go on. EstimatePattern and
// CostLines ask PatternFault directly and return an empty result instead.
void CheckPattern(const casedata::DesignCase& c, int n)
{
    const std::string fault = PatternFault(c.SearchTables, c, n);
    if (!fault.empty())
        OutOfRange(fault);
}

} // namespace

// Expects a number that CheckPattern has accepted, as the tables are indexed without a further
// test. `anchor` is an output: it receives the pattern's anchor row. The unit flag must precede
// CommonAnchorData, and the frame step count must precede FillFrameRecords, because those calls
// read them from the common record.
void CostBridge::FillPatternRecords(std::int16_t n, anchor::typ_Anc& anchor)
{
    const layout::LayoutSearchTables& t = case_.SearchTables;
    const auto k = static_cast<std::size_t>(n - 1);
    anchor = t.PatternAnchorRows[k];
    estimate::typCOND_COMM& comm = state_.CostCondComm;
    comm.bytSI = anchor.Byt_SI;
    comm.intStepNo = 1;
    CommonAnchorData(anchor);
    comm.intStepNumFrame = t.PatternRangeBodies[k][0].RangeCount;
    FillFrameRecords(n, anchor);
    comm.intStepNumAnc = anchor.Int_StepNumAnc;
    for (std::int16_t s = 1; s <= comm.intStepNumAnc; ++s) {
        estimate::typCOND_ANC& row = case_.CostCondRecords[s];
        StepData(anchor, row, cost_source::SearchResult);
        FillCostRecord(anchor, row, s, n, cost_source::SearchResult);
    }
    SetAnchorFrameKinds(state_, case_);
    // The free lengths come from their own table, since FillCostRecord does not write them. Record
    // s takes entry s - 1.
    const auto& free = t.PatternFreeLengths[k];
    for (int s = 1; s <= comm.intStepNumAnc; ++s)
        case_.CostCondRecords[s].sglFreeL = static_cast<float>(free.at(static_cast<std::size_t>(s - 1)));
}

// The meaning of `kind` depends on the source. For a search result it is a cost_kind value; for an
// anchor calculation it is 1 or 2, and both end in the summary display. Other combinations return
// without touching any record. Input and needed objects are checked before filling starts, so a
// refused call leaves the earlier records whole.
void CostBridge::RunCostEstimate(std::int16_t n, std::uint8_t kind, std::int16_t broadKind, std::uint8_t source)
{
    estimate::typCOND_COMM& comm = state_.CostCondComm;
    if (source == cost_source::SearchResult) {
        if (kind > cost_kind::Lines)
            return;
        // The works kind is a byte of the records: past one it overflows
        // before anything is filled, never wraps onto other works.
        if (broadKind < 0 || broadKind > 255)
            throw VbError(VbError::kOverflow, "Overflow: works kind " + std::to_string(broadKind));
        CheckPattern(case_, n);
        // The silent run works on the driver and the other kinds on the summary object. RunKind
        // uses them without a null test, so the right one has to be present here.
        if (kind == cost_kind::Silent ? rodoCalc_ == nullptr : frmOut_ == nullptr)
            throw VbError(VbError::kObjectNotSet, "The estimate object is not made");
        anchor::typ_Anc anchor;
        FillPatternRecords(n, anchor);
        comm.bytUnit = 1;
        // The cast cannot lose anything after the 0..255 test above. A silent run replaces this
        // value, as RunKind sets the works kind for each of its passes.
        comm.bytBroadKind = static_cast<std::uint8_t>(broadKind);
        RunKind(kind);
        return;
    }
    if (source != cost_source::AnchorCalc || (kind != 1 && kind != 2))
        return;
    if (sources_.LastCalcAnchorRows == nullptr)
        throw VbError(VbError::kObjectNotSet, "No anchor calculation rows");
    // Row numbers count from 0 here, unlike search result numbers. The first test keeps n inside
    // the table, the second under the fixed cap.
    CheckRange(n, 0, static_cast<int>(sources_.LastCalcAnchorRows->size()) - 1, "calculation row");
    CheckRange(n, 0, kMaxPatternNumber, "calculation row");
    const anchor::typ_Anc anchor = (*sources_.LastCalcAnchorRows)[static_cast<std::size_t>(n)];
    CheckRange(anchor.Byt_SI, 0, 1, "unit flag");
    CheckRange(anchor.Int_StepNumAnc, 0, estimate::kMaxStepRows, "anchor steps");
    if (frmOut_ == nullptr)
        throw VbError(VbError::kObjectNotSet, "The estimate object is not made");
    comm.bytSI = anchor.Byt_SI;
    comm.intStepNo = 1;
    CommonAnchorData(anchor);
    // For an anchor with 5 steps, kind 1 fills anchor records 1..5, while kind 2 fills record 1
    // alone and puts the 5 into the frame step count.
    if (kind == 1) {
        comm.intStepNumAnc = anchor.Int_StepNumAnc;
        for (std::int16_t s = 1; s <= comm.intStepNumAnc; ++s) {
            StepData(anchor, case_.CostCondRecords[s], source);
            FillCostRecord(anchor, case_.CostCondRecords[s], s, n, source);
        }
        comm.bytUnit = 0;
        // FillCostRecord leaves the free length alone, so without this the values of an earlier
        // search result would stay in the records.
        for (int s = 1; s <= comm.intStepNumAnc; ++s)
            case_.CostCondRecords[s].sglFreeL = 0.0f;
        comm.bytBroadKind = 0;
    } else {
        comm.intStepNumAnc = 1;
        comm.intStepNumFrame = anchor.Int_StepNumAnc;
        StepData(anchor, case_.CostCondRecords[1], source);
        FillCostRecord(anchor, case_.CostCondRecords[1], 1, n, source);
        comm.bytUnit = 0;
        comm.bytBroadKind = 2;
    }
    RunKind(cost_kind::Summary);
}

// Runs on whatever the shared records hold. The caller must have filled them and made sure that
// the object for this kind exists.
void CostBridge::RunKind(std::uint8_t kind)
{
    estimate::typCOND_COMM& comm = state_.CostCondComm;
    const estimate::typCOND_CHOICE& choice = case_.RodoChoice;
    auto anc = AncSpan(case_.CostCondRecords);
    auto frame = FrameSpan(state_.CostFrameRecords);
    switch (kind) {
    // The same records are priced in separate passes that differ by the works kind. The third pass
    // runs only when the choice asks for it; otherwise IjikanriRodoResult keeps its earlier value,
    // so readers must test IsIjikanri first. The works kind is left at that of the last pass.
    case cost_kind::Silent:
        comm.bytBroadKind = 0;
        state_.DirOrovResult = rodoCalc_->Keisan(choice, comm, anc, frame, 0);
        comm.bytBroadKind = 1;
        state_.FrameRodoResult = rodoCalc_->Keisan(choice, comm, anc, frame, 0);
        if (choice.IsIjikanri != 0) {
            comm.bytBroadKind = 2;
            state_.IjikanriRodoResult = rodoCalc_->Keisan3(choice, comm, anc, 0);
        }
        break;
    case cost_kind::Summary:
        frmOut_->Soukatsu_Show(choice, comm, anc, frame);
        break;
    case cost_kind::Lines:
        state_.RodoAmtCol = frmOut_->Soukatsu_lstAmCol(choice, comm, anc, frame);
        break;
    default:
        break;
    }
}

// Fills only the anchor records, not the frame records, and takes the drilling type from Keisan2.
// A driver must already be held, as none is made here. The shared anchor records and counts are
// overwritten on the way.
void CostBridge::SetSakukouTypeFromPattern(std::int16_t n)
{
    CheckPattern(case_, n);
    if (rodoCalc_ == nullptr)
        throw VbError(VbError::kObjectNotSet, "The estimate object is not made");
    const anchor::typ_Anc anchor = case_.SearchTables.PatternAnchorRows[static_cast<std::size_t>(n - 1)];
    estimate::typCOND_COMM& comm = state_.CostCondComm;
    comm.bytSI = anchor.Byt_SI;
    comm.intStepNo = 1;
    comm.intStepNumAnc = anchor.Int_StepNumAnc;
    for (std::int16_t s = 1; s <= comm.intStepNumAnc; ++s) {
        StepData(anchor, case_.CostCondRecords[s], cost_source::SearchResult);
        FillCostRecord(anchor, case_.CostCondRecords[s], s, n, cost_source::SearchResult);
    }
    const auto list = rodoCalc_->Keisan2(case_.RodoChoice, comm, AncSpan(case_.CostCondRecords),
                                         case_.Layout.LayoutConditions.RsiInjectionType, 0);
    // Without a result or without quantity conditions, the stored drilling type stays unchanged.
    if (list != nullptr && case_.DesignQuantityConditions != nullptr)
        case_.DesignQuantityConditions->Sakukoutype = list->SakukouType;
}

// Prices one pattern silently and copies the totals out of the shared state. The narrowing to 16
// bits below is harmless because PatternFault has already refused numbers above 500.
std::optional<results::PatternCostTotals> CostBridge::EstimatePattern(int patternNumber)
{
    // A pattern whose tables the estimate cannot read (a result the search
    // could not complete) has no cost: the list leaves its cells empty.
    if (!PatternFault(case_.SearchTables, case_, patternNumber).empty())
        return std::nullopt;
    // Without a held driver this estimate has one of its own, which does
    // not outlive it (a failed estimate included): a driver kept for ever
    // would price with the files as they were when it was made.
    struct OwnDriver {
        // Stays null when the driver was already held, so the destructor releases only a driver
        // made by this call.
        CostBridge* bridge = nullptr;
        ~OwnDriver()
        {
            if (bridge != nullptr)
                bridge->ReleaseRodoCalc();
        }
    } own;
    if (rodoCalc_ == nullptr) {
        NewRodoCalc();
        own.bridge = this;
    }
    RunCostEstimate(static_cast<std::int16_t>(patternNumber), cost_kind::Silent, 0, cost_source::SearchResult);
    results::PatternCostTotals t;
    t.lngSumAnc = estimate::StoredLong(state_.DirOrovResult.lngSumAnc);
    t.sglSumAncDay = state_.DirOrovResult.sglSumAncDay;
    t.lngSumFrame = estimate::StoredLong(state_.FrameRodoResult.lngSumFrame);
    t.sglSuryoFrame = state_.FrameRodoResult.sglSuryoFrame;
    t.sglSumFrameDay = state_.FrameRodoResult.sglSumFrameDay;
    // The result member may still hold another pattern's total when this pass is switched off, so
    // the choice decides between it and the not-entered marker.
    t.lngSumIjikanri = case_.RodoChoice.IsIjikanri != 0 ? estimate::StoredLong(state_.IjikanriRodoResult.lngSumIjikanri)
                                                        : kNotEnteredCostLong;
    return t;
}

// The pricing inputs are noted before the first estimate, so a price file that changes during the
// batch makes its costs count as outdated. A driver that is already held is used as it is and
// stays with its owner.
void CostBridge::BeginPatternEstimates()
{
    openingPricing_ = CurrentPricing();
    if (rodoCalc_ != nullptr)
        return;
    NewRodoCalc();
    // Must follow NewRodoCalc, which clears the flag.
    openingOwnsRodoCalc_ = true;
}

// Releases the driver only if BeginPatternEstimates made it. It can run during stack unwinding:
// the driver still goes, but the pricing remembered from the last complete batch is left in place.
void CostBridge::EndPatternEstimates()
{
    if (openingOwnsRodoCalc_)
        ReleaseRodoCalc();
    // An opening cut short by an error leaves its costs incomplete: what it
    // priced with is not kept, so they stay out of date.
    if (std::uncaught_exceptions() == 0)
        pricedWith_ = openingPricing_;
}

// Takes a snapshot of the choice and of the stamps of the two files it names. Two snapshots are
// compared to tell whether stored costs still match their inputs.
CostBridge::PricedWith CostBridge::CurrentPricing() const
{
    // The files by the names the conditions give, as the driver reads them;
    // a name the driver would refuse has a stamp of a missing file.
    const std::filesystem::path folder = rodo_.DirOrov();
    PricedWith p;
    p.Choice = case_.RodoChoice;
    p.PriceFile = estimate::StampOf(folder / p.Choice.strFileNameT);
    p.RateFile = estimate::StampOf(folder / p.Choice.strFileNameB);
    return p;
}

// False until a batch has ended without an error, since before that there is nothing to compare
// with.
bool CostBridge::EstimatesOutdated() const
{
    return pricedWith_.has_value() && CurrentPricing() != *pricedWith_;
}

// Gives the amount list of one pattern, or nothing when the pattern cannot be estimated or the run
// yields no list.
std::optional<estimate::clsAmountCol> CostBridge::CostLines(int patternNumber)
{
    if (!PatternFault(case_.SearchTables, case_, patternNumber).empty())
        return std::nullopt;
    // A summary object made here for the lines alone does not outlive them.
    // Released on a failed estimate too: a summary left behind would let a
    // later caller that never made one run its estimate on this one.
    struct OwnSummary {
        CostBridge* bridge = nullptr;
        ~OwnSummary()
        {
            if (bridge != nullptr)
                bridge->ReleaseFrmOut();
        }
    } own;
    if (frmOut_ == nullptr) {
        NewFrmOut();
        // Set only after NewFrmOut has succeeded. If that throws, there is nothing to release.
        own.bridge = this;
    }
    // Cleared first so that a run without a list returns nothing rather than the lines of the
    // previous pattern.
    state_.RodoAmtCol.reset();
    RunCostEstimate(static_cast<std::int16_t>(patternNumber), cost_kind::Lines, 0, cost_source::SearchResult);
    if (!state_.RodoAmtCol)
        return std::nullopt;
    return *state_.RodoAmtCol;
}

// ---- row mappings ------------------------------------------------------------------

void SetAnchorProductNo(estimate::typCOND_ANC& row, const anchor::typ_Anc& anchor)
{
    const int c = anchor.TDCODENUM;
    const int m = anchor.TDMECODENUM;
    const int t = anchor.TDSTCODE;
    std::int16_t no = -1;
    // Pairs the two lists by position, so they must stay equally long and in step. For steel 1,
    // method 6 stands fourth and gets the fourth code, 4, while method 4 stands sixth and gets 6.
    auto pick = [&](std::initializer_list<int> methods, std::initializer_list<int> codes) {
        auto code = codes.begin();
        for (int method : methods) {
            if (m == method)
                no = static_cast<std::int16_t>(*code);
            ++code;
        }
    };
    if (c == 1) {
        pick({1, 2, 3, 6, 7, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20},
             {1, 2, 3, 4, 5, 6, 7, 55, 56, 59, 61, 62, 63, 64, 70, 71, 84, 88, 89});
        if (m == 17)
            no = t == 0 ? 77 : t == 1 ? 78 : -1;
    } else if (c == 2 && m == 1) {
        no = t == 0 ? 8 : t == 1 ? 9 : t == 2 ? 85 : t == 3 ? 86 : -1;
    } else if (c == 3) {
        pick({1, 2, 3, 4}, {13, 14, 15, 16});
    } else if (c == 4 && m == 1) {
        no = 17;
    } else if (c == 5 && m == 1) {
        no = 18;
    }
    // A combination with no match stores -1, for which SetStrandNum in turn gives a count of -1.
    row.intNo = no;
}

void SetAnchorStandards(estimate::typCOND_ANC& row, const anchor::typ_Anc& anchor)
{
    // Reset first, so a combination not handled below does not keep the standards of an earlier
    // estimate.
    row.intStdd1 = -1;
    row.intStdd2 = -1;
    const int m = anchor.TDMECODENUM;
    switch (anchor.TDCODENUM) {
    case 1:
        switch (m) {
        case 1:
        case 2:
        case 3:
        case 6:
        case 7:
        case 8:
        case 9:
        case 14:
        case 15:
        case 16:
        case 18:
        case 19:
        case 20:
            row.intStdd1 = anchor.Int_Stdd1;
            row.intStdd2 = anchor.Int_Stdd2;
            break;
        case 4:
        case 5:
        case 10:
        case 13:
            // These methods have one standard that counts: the anchor's second one moves into the
            // first place and the second becomes 0. SetStrandNum relies on this when it takes the
            // count from the first standard.
            row.intStdd1 = anchor.Int_Stdd2;
            row.intStdd2 = 0;
            break;
        case 17:
            row.intStdd1 = 1;
            row.intStdd2 = anchor.Int_Stdd2;
            break;
        default:
            break;
        }
        break;
    case 2:
        row.intStdd1 = anchor.Int_Stdd2;
        // For steel 2 the second place only tells standards 2 and 3 (1) from the others (0). The
        // bind type is copied for this steel alone.
        row.intStdd2 = (anchor.TDSTCODE == 2 || anchor.TDSTCODE == 3) ? 1 : 0;
        row.TeiLBindType = anchor.byt_BindType;
        break;
    case 3:
        row.intStdd1 = anchor.Int_Stdd2;
        row.intStdd2 = 0;
        break;
    case 4:
        row.intStdd1 = 1;
        row.intStdd2 = anchor.Int_Stdd2;
        break;
    case 5:
        row.intStdd1 = anchor.Int_Stdd1;
        row.intStdd2 = anchor.Int_Stdd2;
        break;
    default:
        break;
    }
}

// Derives the strand count from the product number and the standards already in the row. For
// example, steel 1 with method 6 has product number 4, so a second standard of 3 gives 6 strands.
// Number 18 with standards 1 and 4 gives 12, but with 1 and 5 it gives 19, not 15. Numbers without
// a rule give -1.
void SetStrandNum(estimate::typCOND_ANC& row)
{
    const int s1 = row.intStdd1;
    const int s2 = row.intStdd2;
    int n = -1;
    switch (row.intNo) {
    case 1:
    case 2:
    case 55:
    case 56:
    case 64:
    case 84:
    case 88:
        n = s2;
        break;
    case 4:
        n = 2 * s2;
        break;
    case 5:
    case 70:
        // A first standard of 1 means a single strand; otherwise the count starts at 3, so a
        // second standard of 4 gives 7.
        n = s1 == 1 ? 1 : s2 + 3;
        break;
    case 6:
    case 7:
    case 59:
    case 61:
    case 62:
    case 63:
        n = s1;
        break;
    case 17:
        n = (s1 == 2 && s2 == 1) ? 5 : s2 + 1;
        break;
    case 18:
        // Other first standards have no count: -1, never what the row held
        // from an earlier estimate.
        if (s1 == 1)
            n = s2 == 5 ? 19 : 3 * s2;
        else if (s1 == 2)
            n = 19;
        break;
    case 71:
    case 89:
        n = 1;
        break;
    default:
        break;
    }
    row.intStrandNum = static_cast<std::int16_t>(n);
}

// Returns 0 or 1 for the corrosion kind and -1 while it cannot be told. Method 1 gives 0 for
// steels 1 and 3; for steel 2 it depends on the standard, and one outside 0..3 gives -1. Every
// other chosen pair gives 1, for instance steel 4 with method 1.
std::int16_t BousyokuTypeOf(std::int16_t steel, std::int16_t method, std::int16_t standard)
{
    if (steel == -1 || method == -1)
        return -1;
    if (method == 1 && (steel == 1 || steel == 3))
        return 0;
    if (method == 1 && steel == 2) {
        if (standard == 0 || standard == 1)
            return 0;
        if (standard == 2 || standard == 3)
            return 1;
        return -1;
    }
    return 1;
}

} // namespace tarvek::quantity
