#include "main/results/engine/ResultsSession.h"

#include "main/data/SearchTables.h"
#include "main/results/engine/Comparison.h"

namespace tarvek::results {

namespace {

std::vector<SortKey> KeptKeys(const ResultsSessionSetup& setup)
{
    if (setup.sortColumns == nullptr || setup.sortOrders == nullptr) {
        return {};
    }
    return SortKeysOf(*setup.sortColumns, *setup.sortOrders);
}

} // namespace

ResultsSession::ResultsSession(layout::LayoutSearchTables& tables, const ResultsSessionSetup& setup,
                               PatternCostSource& costs, ResultsPartners& partners, LaterWindows& later,
                               MessageSink& sink)
    : tables_(&tables), setup_(setup), costs_(&costs), partners_(&partners), later_(&later), sink_(&sink)
{
}

void ResultsSession::Load()
{
    // Once after a search, and again when the unit prices, the labour rates
    // or the estimate conditions changed since the costs were estimated (a
    // list kept from before would show the old prices).
    const bool pending = setup_.costsPending != nullptr && *setup_.costsPending == 1;
    if (pending || (tables_->StoredResultCount > 0 && costs_->EstimatesOutdated())) {
        ComputePatternCosts(*tables_, *costs_, setup_.options.maintenance);
        if (setup_.costsPending != nullptr)
            *setup_.costsPending = 0;
    }
    list_ = ResultList::Build(*tables_, setup_.options);
    list_.Open(KeptKeys(setup_));
    if (list_.CheckedRow() != 0) {
        const int index = list_.PatternIndexOfRow(list_.CheckedRow());
        if (index >= 0) {
            partners_->ShowPattern(index);
        }
    }
}

bool ResultsSession::Sort()
{
    if (list_.RowCount() == 0 || setup_.sortColumns == nullptr || setup_.sortOrders == nullptr) {
        return false;
    }
    std::array<std::int16_t, 3> columns = *setup_.sortColumns;
    std::array<std::int16_t, 3> orders = *setup_.sortOrders;
    if (!partners_->ChooseSortKeys(columns, orders)) {
        return false;
    }
    *setup_.sortColumns = columns;
    *setup_.sortOrders = orders;
    list_.Sort(SortKeysOf(columns, orders));
    return true;
}

std::optional<std::string> ResultsSession::CopyText() const
{
    if (list_.RowCount() == 0) {
        return std::nullopt;
    }
    return list_.ClipboardText();
}

Message ResultsSession::CopiedMessage() const
{
    return Message{"クリップボードにコピーしました。", "", MessageIcon::Information};
}

bool ResultsSession::Close()
{
    if (outputRunning_) {
        return false;
    }
    if (const std::optional<int> shown = PatternShownOnClose(list_)) {
        partners_->ShowPattern(*shown);
    }
    tables_->PatternAnchorRowsStored = 0;
    return true;
}

std::optional<int> ResultsSession::Selected()
{
    return SelectedPattern(list_, *sink_);
}

bool ResultsSession::DetailedCalculation()
{
    const std::optional<int> index = Selected();
    if (!index) {
        return false;
    }
    if (const std::optional<Message> refusal = RefuseOnward(OnwardStep::DetailedCalculation, *tables_, *index)) {
        sink_->show(*refusal);
        return false;
    }
    if (sink_->show(DetailedCalculationQuestion()) != MessageAnswer::Yes) {
        return false;
    }
    partners_->ShowPattern(*index);
    handOver_ = true;
    return true;
}

void ResultsSession::AnchorReport(int kind)
{
    const std::optional<int> index = Selected();
    if (!index) {
        return;
    }
    const std::optional<int> row = AnchorReportRow(*index, setup_.tendonCount, *sink_);
    if (!row) {
        return;
    }
    partners_->ShowPattern(*index);
    partners_->ShowAnchorReport(*row, kind);
}

void ResultsSession::CostSummary(int kind)
{
    const std::optional<int> index = Selected();
    if (!index) {
        return;
    }
    static constexpr LaterWindow windows[] = {LaterWindow::CostSummaryAnchor, LaterWindow::CostSummaryBody,
                                              LaterWindow::CostSummaryMaintenance};
    later_->Open(windows[kind < 0 || kind > 2 ? 0 : kind], *index);
}

void ResultsSession::Quantity()
{
    const std::optional<int> index = Selected();
    if (!index) {
        return;
    }
    if (const std::optional<Message> refusal = RefuseOnward(OnwardStep::Quantity, *tables_, *index)) {
        sink_->show(*refusal);
        return;
    }
    later_->Open(LaterWindow::Quantity, *index);
}

void ResultsSession::RangeBodies()
{
    const std::optional<int> index = Selected();
    if (!index) {
        return;
    }
    if (const std::optional<Message> refusal = RefuseOnward(OnwardStep::RangeBodies, *tables_, *index)) {
        sink_->show(*refusal);
        return;
    }
    later_->Open(LaterWindow::RangeBodies, *index);
}

void ResultsSession::ProductCatalogue()
{
    later_->Open(LaterWindow::ProductCatalogue, -1);
}

void ResultsSession::Comparison()
{
    // An empty list opens the window too: with no rows, its Excel output
    // says that nothing is checked.
    if (comparison_ == nullptr) {
        later_->Open(LaterWindow::Comparison, -1);
        return;
    }
    BuildProposalList(comparison_->Proposals(), list_, *tables_, comparison_->BodyKindName());
    comparison_->Show();
}

void ResultsSession::ListOutput(LaterWindow window)
{
    if (list_.RowCount() == 0) {
        return;
    }
    later_->Open(window, -1);
}

void ResultsSession::Explanation(int which)
{
    switch (which) {
    case 0:
        partners_->ShowExplanation("frmKekkaOUT");
        break;
    case 1:
        partners_->ShowExplanation("frmKekkaOUT2");
        break;
    default:
        partners_->OpenMaintenancePage();
        break;
    }
}

const anchor::typ_Anc* PatternAnchorRecord(const layout::LayoutSearchTables& tables, int patternNumber,
                                           MessageSink& sink)
{
    const int entry = patternNumber - 1;
    if (entry < 0 || entry >= layout::kPatternAnchorRowCount) {
        sink.show(Message{"パターン " + std::to_string(patternNumber) +
                              " のアンカーデータは記録されていません（記録できるのは500件までです）。",
                          "", MessageIcon::Exclamation});
        return nullptr;
    }
    return &tables.PatternAnchorRows[static_cast<std::size_t>(entry)];
}

} // namespace tarvek::results
