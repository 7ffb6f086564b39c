#include "main/shell/engine/ShellCostHalf.h"

#include "common/VbError.h"
#include "estimate/engine/DataKeeper.h"
#include "estimate/engine/RodoState.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/BodyRows.h"
#include "main/shell/engine/QuantityTransfer.h"

#include <algorithm>
#include <string>

namespace tarvek::shell {

namespace {

constexpr std::size_t kLastCalcRows = 501; // rows 0..500

// The estimate takes its kind and source as bytes: a value past a byte is an
// overflow, never a wrap onto another kind (256 would run kind 0).
std::uint8_t AsByte(std::int16_t value, const char* what)
{
    if (value < 0 || value > 255)
        throw VbError(VbError::kOverflow, std::string("Overflow: ") + what + " " + std::to_string(value));
    return static_cast<std::uint8_t>(value);
}

} // namespace

ShellCostHalf::ShellCostHalf(CostHalfParts parts) : parts_(std::move(parts)), lastRows_(kLastCalcRows)
{
    if (parts_.Case == nullptr || parts_.State == nullptr || parts_.Rodo == nullptr || parts_.Sink == nullptr)
        throw VbError(VbError::kObjectNotSet, "The cost half needs the case, the quantity state and the estimate");
    auto makeSummary = parts_.MakeSummary;
    if (!makeSummary) {
        makeSummary = [this]() -> std::unique_ptr<quantity::CostSummaryOutput> {
            if (parts_.Windows == nullptr)
                return std::make_unique<quantity::CostSummaryStandIn>(*parts_.Sink);
            return std::make_unique<quantity::FrmOutSummary>(*parts_.Rodo, *parts_.Windows, *parts_.Sink);
        };
    }
    quantity::CostBridgeSources sources;
    sources.LastCalcAnchorRows = &lastRows_;
    sources.StartMode = parts_.DdeStart ? 2 : 1;
    bridge_ = std::make_unique<quantity::CostBridge>(*parts_.Case, *parts_.State, *parts_.Rodo, sources,
                                                     std::move(makeSummary));
}

ShellCostHalf::~ShellCostHalf() = default;

void ShellCostHalf::SetDdeStart(bool ddeStart)
{
    parts_.DdeStart = ddeStart;
    quantity::CostBridgeSources sources;
    sources.LastCalcAnchorRows = &lastRows_;
    sources.StartMode = ddeStart ? 2 : 1;
    bridge_->SetSources(sources);
}

std::int16_t ShellCostHalf::rowsInUse() const
{
    return std::max(rows_, parts_.Case->CostCondCount);
}

void ShellCostHalf::SetFrameTypeOfRows(std::int16_t rows, std::int16_t hanType)
{
    if (rows < 0 || rows > casedata::kCostCondRecordCount)
        throw VbError(VbError::kSubscriptOutOfRange, "cost rows " + std::to_string(rows));
    rows_ = rows;
    const std::int16_t kind = quantity::RodoHanTypeOf(hanType);
    for (std::int16_t i = 1; i <= rows; ++i)
        parts_.Case->CostCondRecords[i].intFrameNo = kind;
}

void ShellCostHalf::ResetDrillingLengths()
{
    casedata::ResetDrillingLengths(parts_.Case->CostCondRecords, rowsInUse(), parts_.DdeStart);
}

void ShellCostHalf::SetDefaultDrillingData()
{
    estimate::DataKeeperForRodoDll(parts_.Rodo->DataKeeper).SetDefault_frmDigLData();
}

void ShellCostHalf::SetOwnerFormType(std::int16_t type)
{
    estimate::DataKeeperForRodoDll(parts_.Rodo->DataKeeper).OnerFormtype(type);
}

void ShellCostHalf::SetRsiDefaults()
{
    // One injection of the first kind until the drilling-length dialog says
    // otherwise.
    estimate::DataKeeperForRodoDll keeper(parts_.Rodo->DataKeeper);
    keeper.RSIInjectionType(1);
    keeper.RSIRepeatPourNum(1);
}

void ShellCostHalf::StoreJoyRows()
{
    std::vector<anchor::typ_Anc> rows = parts_.Joy ? parts_.Joy() : std::vector<anchor::typ_Anc>{};
    std::fill(lastRows_.begin(), lastRows_.end(), anchor::typ_Anc{});
    const std::size_t n = std::min(rows.size(), lastRows_.size());
    std::copy_n(rows.begin(), n, lastRows_.begin());
}

void ShellCostHalf::NewFrmOut()
{
    bridge_->NewFrmOut();
}

void ShellCostHalf::RunCostEstimate(std::int16_t row, std::int16_t kind, std::int16_t mode, std::int16_t source,
                                    std::int16_t /*option*/)
{
    bridge_->RunCostEstimate(row, AsByte(kind, "estimate kind"), mode, AsByte(source, "estimate source"));
}

void ShellCostHalf::ReleaseFrmOut()
{
    bridge_->ReleaseFrmOut();
}

void ShellCostHalf::TransferDesignToQuantity(const anchor::typ_Anc& block)
{
    anchor::typ_Anc row = block;
    shell::TransferDesignToQuantity(*parts_.Case, row, std::max<std::int16_t>(1, rowsInUse()));
}

void ShowPatternCostSummary(casedata::DesignCase& c, estimate::RodoState& rodo, quantity::CostBridge& bridge,
                            int patternIndex, std::int16_t works)
{
    estimate::DataKeeperForRodoDll keeper(rodo.DataKeeper);
    keeper.SetTargetRangeOfAnchorForAutoCalc();
    keeper.OnerFormtype(1);
    keeper.RSIInjectionType(c.Layout.LayoutConditions.RsiInjectionType);
    keeper.RSIRepeatPourNum(c.Layout.LayoutConditions.RsiRepeatPourNum);
    bridge.NewFrmOut();
    // The summary object goes whatever the estimate does.
    struct Release {
        quantity::CostBridge& bridge;
        ~Release() { bridge.ReleaseFrmOut(); }
    } release{bridge};
    bridge.RunCostEstimate(static_cast<std::int16_t>(patternIndex + 1), quantity::cost_kind::Summary, works,
                           quantity::cost_source::SearchResult);
}

} // namespace tarvek::shell
