#pragma once
// The cost half of the quantity bridge as the anchor-works calculation
// window uses it: the cost rows of the calculation (their reaction-body kind
// and drilling lengths), the kept settings of the drilling-length dialog, the
// rows of the last calculation and the estimate of the row the user marked,
// shown in the estimate's summary window.

#include "main/quantity/engine/CostBridge.h"
#include "main/shell/engine/AnchorCalcSession.h"

#include <functional>
#include <memory>
#include <vector>

namespace tarvek::estimate {
class EstimateWindows;
}

namespace tarvek::shell {

struct CostHalfParts {
    casedata::DesignCase* Case = nullptr;
    quantity::QuantityState* State = nullptr;
    estimate::RodoState* Rodo = nullptr;
    // The rows of the anchor library's last calculation (clsAnchor.Joy).
    std::function<std::vector<anchor::typ_Anc>()> Joy;
    // The estimate's summary object (null: the estimate's own clsFrmOut on
    // `Windows`).
    std::function<std::unique_ptr<quantity::CostSummaryOutput>()> MakeSummary;
    estimate::EstimateWindows* Windows = nullptr;
    MessageSink* Sink = nullptr;
    bool DdeStart = false;
};

class ShellCostHalf final : public AnchorCalcCostBridge {
public:
    explicit ShellCostHalf(CostHalfParts parts);
    ~ShellCostHalf() override;

    quantity::CostBridge& Bridge() { return *bridge_; }
    // The DDE mode keeps the drilling lengths a client sends.
    void SetDdeStart(bool ddeStart);
    const std::vector<anchor::typ_Anc>& LastCalcAnchorRows() const { return lastRows_; }

    void SetFrameTypeOfRows(std::int16_t rows, std::int16_t hanType) override;
    void ResetDrillingLengths() override;
    void SetDefaultDrillingData() override;
    void SetOwnerFormType(std::int16_t type) override;
    void SetRsiDefaults() override;
    void StoreJoyRows() override;
    void NewFrmOut() override;
    void RunCostEstimate(std::int16_t row, std::int16_t kind, std::int16_t mode, std::int16_t source,
                         std::int16_t option) override;
    void ReleaseFrmOut() override;
    // The soil classes and the transfer into the quantity conditions are the
    // quantity windows' (ShellQuantity answers them itself).
    bool ShowSoilClasses() override { return false; }
    void TransferDesignToQuantity(const anchor::typ_Anc& block) override;

private:
    std::int16_t rowsInUse() const;

    CostHalfParts parts_;
    std::vector<anchor::typ_Anc> lastRows_;
    std::int16_t rows_ = 0;
    std::unique_ptr<quantity::CostBridge> bridge_;
};

// The results window's "アンカー工", "反力体工", "維持管理工": the summary table of
// search result `patternIndex` (0-based) for works 0 anchors, 1 reaction
// bodies or 2 maintenance. The drilling-length dialog is kept in its
// automatic-design form over all steps, with the case's RSI injection.
void ShowPatternCostSummary(casedata::DesignCase& c, estimate::RodoState& rodo, quantity::CostBridge& bridge,
                            int patternIndex, std::int16_t works);

} // namespace tarvek::shell
