#pragma once
// The quantity calculation as the main window reaches it: the shell's
// QuantityCostBridge with the quantity windows (the conditions form, the soil
// classes, the restore and import of the anchor catalogues), the quantity
// XML of the CAD start (CadLink), and the results window's quantity command
// (LaterWindows). The cost half of the bridge (estimates of the anchor
// calculation) is handed in; until it is built the stand-in answers it.

#include "common/AppPaths.h"
#include "main/quantity/engine/ConditionChecks.h"
#include "main/quantity/engine/QuantityState.h"
#include "main/quantity/forms/QuantityFormContext.h"
#include "main/results/engine/ResultsSession.h"
#include "main/shell/engine/ShellPartners.h"

#include <functional>
#include <memory>

class QWidget;

namespace tarvek::anchor {
class clsAnchor;
}
namespace tarvek::estimate {
struct RodoState;
}

namespace tarvek::shell {

class ProgramCase;

// The shell's estimate settings as the list builder asks them.
class EstimateCostFiles final : public quantity::CostFileSettings {
public:
    explicit EstimateCostFiles(EstimateSettings& settings) : settings_(&settings) {}
    void SetCondChoice(const estimate::typCOND_CHOICE& choice) override { settings_->SetCondChoice(choice); }
    std::uint8_t MTFileListExist() override { return settings_->MTFileListExist(); }
    std::uint8_t BugaFileListExist() override { return settings_->BugaFileListExist(); }

private:
    EstimateSettings* settings_;
};

struct ShellQuantityParts {
    ProgramCase* Case = nullptr;
    anchor::clsAnchor* Anchors = nullptr;        // the catalogue reload; null: none
    estimate::RodoState* Rodo = nullptr;         // null: the lists cannot be built
    EstimateSettings* Estimate = nullptr;        // null: the lists cannot be built
    AnchorCalcCostBridge* CostHalf = nullptr;    // null: the stand-in answers
    quantity::CadQuantityInbox* Inbox = nullptr; // null: the local link's slot
    MessageSink* Sink = nullptr;
    std::function<QWidget*()> Parent;
};

class ShellQuantity final : public QuantityCostBridge, public CadLink {
public:
    ShellQuantity(const AppPaths& paths, ShellQuantityParts parts);
    ~ShellQuantity() override;

    // The quantity state the cost bridge and the reports share.
    quantity::QuantityState& State() { return state_; }
    // The cost half, once the program has built it (null: the stand-in).
    void SetCostHalf(AnchorCalcCostBridge* half) { parts_.CostHalf = half; }
    // What the quantity windows are opened with (tests replace its outside pieces).
    quantity::forms::QuantityFormContext& Context();

    // ---- AnchorCalcCostBridge: the cost half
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
    bool ShowSoilClasses() override;
    void TransferDesignToQuantity(const anchor::typ_Anc& block) override;

    // ---- the quantity windows
    bool ShowQuantityConditions(casedata::CDataSuuryouJyouken& conditions) override;
    bool ShowSoilClassesOf(casedata::CostCondTable& rows, std::int16_t count) override;
    void ShowAncDataRefer() override;

    // ---- CadLink
    bool ReadQuantityXml(const std::filesystem::path& file, casedata::CDataSuuryouJyouken& conditions) override;

private:
    AnchorCalcCostBridge& costHalf();

    AppPaths paths_;
    ShellQuantityParts parts_;
    quantity::QuantityState state_;
    std::unique_ptr<EstimateCostFiles> costFiles_;
    std::unique_ptr<QuantityCostBridgeStandIn> standIn_;
    std::unique_ptr<quantity::CadQuantityInbox> ownInbox_;
    quantity::forms::QuantityFormContext context_;
};

// The results window's quantity command: the soil classes over the case's
// cost rows, the layout the case's search found into the quantity
// conditions, then the conditions form. Every other later window goes to
// `others`.
class QuantityLaterWindows final : public results::LaterWindows {
public:
    QuantityLaterWindows(ShellQuantity& quantity, ProgramCase& programCase, results::LaterWindows& others,
                         MessageSink& sink)
        : quantity_(&quantity), case_(&programCase), others_(&others), sink_(&sink)
    {
    }
    void Open(results::LaterWindow window, int patternIndex) override;

private:
    ShellQuantity* quantity_;
    ProgramCase* case_;
    results::LaterWindows* others_;
    MessageSink* sink_;
};

} // namespace tarvek::shell
