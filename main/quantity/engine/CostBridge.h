#pragma once
// The cost bridge: a design turned into the estimate's records and the
// estimate run. A design is a result of the case's layout search (source 1), a row
// of the last anchor calculation (source 2) or an anchor record received as
// design text. The bridge fills QuantityState::CostCondComm, the case's
// CostCondRecords and, for search results, QuantityState::CostFrameRecords,
// then runs the estimate: kind 0 silently into the three result records,
// kind 1 with the summary window, kind 2 for the cost lines.
//
// The limits the old callers were trusted with (pattern 1..500, at most 101
// anchor rows per pattern, 500 steps of each kind, body-step row counts
// within the anchor steps) are checked: a call past them is VbError 9
// (subscript out of range) and no record is touched.

#include "anchorcalc/engine/AncResultRecords.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/CostDataSnapshot.h"
#include "estimate/engine/Estimator.h"
#include "main/results/engine/PatternCosts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarvek {
class MessageSink;
}
namespace tarvek::casedata {
struct DesignCase;
}
namespace tarvek::estimate {
class clsAmountCol;
class clsFrmOut;
class clsRodoCalc;
class EstimateWindows;
struct RodoState;
} // namespace tarvek::estimate

namespace tarvek::quantity {

struct QuantityState;

// The summary window and the cost lines of an estimate (the estimate
// library's clsFrmOut).
class CostSummaryOutput {
public:
    virtual ~CostSummaryOutput() = default;
    virtual void SetChoice(const estimate::typCOND_CHOICE& choice) = 0;
    virtual void Soukatsu_Show(const estimate::typCOND_CHOICE& choice, estimate::typCOND_COMM& comm,
                               estimate::AncRows anc, estimate::FrameRows frame) = 0;
    virtual std::shared_ptr<estimate::clsAmountCol> Soukatsu_lstAmCol(const estimate::typCOND_CHOICE& choice,
                                                                      estimate::typCOND_COMM& comm,
                                                                      estimate::AncRows anc,
                                                                      estimate::FrameRows frame) = 0;
};

// Until the summary windows exist: the summary says "この画面はまだ使用できません。"
// and no cost lines come back.
class CostSummaryStandIn final : public CostSummaryOutput {
public:
    explicit CostSummaryStandIn(MessageSink& sink) : sink_(&sink) {}
    void SetChoice(const estimate::typCOND_CHOICE&) override {}
    void Soukatsu_Show(const estimate::typCOND_CHOICE&, estimate::typCOND_COMM&, estimate::AncRows,
                       estimate::FrameRows) override;
    std::shared_ptr<estimate::clsAmountCol> Soukatsu_lstAmCol(const estimate::typCOND_CHOICE&, estimate::typCOND_COMM&,
                                                              estimate::AncRows, estimate::FrameRows) override
    {
        return nullptr;
    }

private:
    MessageSink* sink_;
};

// The estimate library's summary object (clsFrmOut) on its windows; the
// program hands it to the bridge once the summary windows are built.
class FrmOutSummary final : public CostSummaryOutput {
public:
    FrmOutSummary(estimate::RodoState& state, estimate::EstimateWindows& windows, MessageSink& sink);
    ~FrmOutSummary() override;
    void SetChoice(const estimate::typCOND_CHOICE& choice) override;
    void Soukatsu_Show(const estimate::typCOND_CHOICE& choice, estimate::typCOND_COMM& comm, estimate::AncRows anc,
                       estimate::FrameRows frame) override;
    std::shared_ptr<estimate::clsAmountCol> Soukatsu_lstAmCol(const estimate::typCOND_CHOICE& choice,
                                                              estimate::typCOND_COMM& comm, estimate::AncRows anc,
                                                              estimate::FrameRows frame) override;

private:
    std::unique_ptr<estimate::clsFrmOut> out_;
};

// The kinds and sources of RunCostEstimate.
namespace cost_kind {
inline constexpr std::uint8_t Silent = 0;  // totals into the result records
inline constexpr std::uint8_t Summary = 1; // the summary window
inline constexpr std::uint8_t Lines = 2;   // the cost lines into RodoAmtCol
} // namespace cost_kind
namespace cost_source {
inline constexpr std::uint8_t SearchResult = 1;
inline constexpr std::uint8_t AnchorCalc = 2;
} // namespace cost_source

// Where the bridge finds what it reads besides the case (the search's
// results are the case's own, DesignCase::SearchTables).
struct CostBridgeSources {
    // Rows 0..500 of the last anchor calculation (null: none).
    const std::vector<anchor::typ_Anc>* LastCalcAnchorRows = nullptr;
    // The program's start mode: 2 a DDE start (received drilling lengths are kept).
    std::int16_t StartMode = 1;
};

class CostBridge final : public results::PatternCostSource {
public:
    // Everything given must outlive the bridge. `makeSummary` makes the
    // summary object of NewFrmOut.
    CostBridge(casedata::DesignCase& designCase, QuantityState& state, estimate::RodoState& rodo,
               CostBridgeSources sources, std::function<std::unique_ptr<CostSummaryOutput>()> makeSummary);
    ~CostBridge() override;

    void SetSources(const CostBridgeSources& sources) { sources_ = sources; }

    void NewRodoCalc();
    void ReleaseRodoCalc();
    void NewFrmOut();
    void ReleaseFrmOut();

    // Fills the records from design N and runs estimate `kind`. Source 1: a
    // search result (N 1..500), `broadKind` the works of a summary; source
    // 2: row N (0..500) of the last anchor calculation, kind 1 anchor works,
    // kind 2 maintenance works (both with the summary). Other combinations do
    // nothing. A kind that needs NewRodoCalc or NewFrmOut first without it
    // is VbError 91.
    void RunCostEstimate(std::int16_t n, std::uint8_t kind, std::int16_t broadKind, std::uint8_t source);

    // The drilling method the estimate's material list gives search result
    // N, into the case's quantity conditions.
    void SetSakukouTypeFromPattern(std::int16_t n);

    // One anchor row from a design (lengths in mm become m).
    void FillCostRecord(const anchor::typ_Anc& anchor, estimate::typCOND_ANC& row, std::int16_t step, std::int16_t n,
                        std::uint8_t source);
    void FillCostRecordForDde(const anchor::typ_Anc& anchor, estimate::typCOND_ANC& row);

    // The reaction-body rows 1..CostCondComm.intStepNumFrame of search result N.
    void FillFrameRecords(std::int16_t n, const anchor::typ_Anc& anchor);

    // The results window's pattern costs: a kind-0 estimate of the pattern
    // with the driver held (NewRodoCalc or BeginPatternEstimates), else with
    // a driver made for this estimate alone; none for a pattern whose tables
    // break the limits above.
    std::optional<results::PatternCostTotals> EstimatePattern(int patternNumber) override;
    // One driver for the patterns of one opening of the results window,
    // released at its end: a new driver marks the cost data not loaded, so
    // every opening prices with the files as they are then (unchanged files
    // come from the parsed snapshot). A driver the caller made is used and
    // left alone.
    void BeginPatternEstimates() override;
    void EndPatternEstimates() override;
    // After an opening whose estimates all ran: whether the case's unit-price
    // or labour-rate file (its name or the file itself, by its stamp) or the
    // estimate conditions changed since.
    bool EstimatesOutdated() const override;
    // The comparison's cost lines: the pattern's anchor-works estimate as the
    // summary lists it (kind 2); none for a pattern the tables cannot give or
    // when the estimate gives no lines.
    std::optional<estimate::clsAmountCol> CostLines(int patternNumber) override;

private:
    void FillPatternRecords(std::int16_t n, anchor::typ_Anc& anchor);
    void CommonAnchorData(const anchor::typ_Anc& anchor);
    void StepData(const anchor::typ_Anc& anchor, estimate::typCOND_ANC& row, std::uint8_t source);
    void RunKind(std::uint8_t kind);

    casedata::DesignCase& case_;
    QuantityState& state_;
    estimate::RodoState& rodo_;
    CostBridgeSources sources_;
    std::function<std::unique_ptr<CostSummaryOutput>()> makeSummary_;
    std::unique_ptr<estimate::clsRodoCalc> rodoCalc_; // GaisanRodoCalc
    bool openingOwnsRodoCalc_ = false;                // made by BeginPatternEstimates

    // What an opening's estimates were priced with.
    struct PricedWith {
        estimate::typCOND_CHOICE Choice;
        estimate::FileStamp PriceFile;
        estimate::FileStamp RateFile;
        bool operator==(const PricedWith&) const = default;
    };
    PricedWith CurrentPricing() const;
    PricedWith openingPricing_;                 // of the opening under way
    std::optional<PricedWith> pricedWith_;      // of the last opening that ended well
    std::unique_ptr<CostSummaryOutput> frmOut_; // GaisanFrmOut
};

// ---- the row mappings the quantity builder shares ----------------------------------

// intNo: the anchor product of steel kind, method and standard code (-1 none).
void SetAnchorProductNo(estimate::typCOND_ANC& row, const anchor::typ_Anc& anchor);
// intStdd1, intStdd2 (-1 none) and, for steel kind 2, TeiLBindType.
void SetAnchorStandards(estimate::typCOND_ANC& row, const anchor::typ_Anc& anchor);
// intStrandNum from intNo and the standards; -1 for products without a
// strand count. Product 18 with a first standard other than 1 and 2 has
// no count either: -1, never the row's earlier value.
void SetStrandNum(estimate::typCOND_ANC& row);
// The corrosion-protection type of the form's indexes: -1 none, 0 簡易防食, 1 二重防食.
std::int16_t BousyokuTypeOf(std::int16_t steel, std::int16_t method, std::int16_t standard);

} // namespace tarvek::quantity
