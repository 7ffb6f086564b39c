#pragma once
// One opening of the results window: the list, the costs computed on the
// first opening after a search, and every command of the window as a named
// operation. The window only paints the list and forwards its buttons here;
// what lies outside (the section view of the automatic-calculation window,
// the sort-key dialog, explanations, the detailed calculation, the anchor
// report) is reached through ResultsPartners, the comparison through
// ComparisonWindow, and the windows built elsewhere (estimate summary,
// quantities, reaction bodies by range, product catalogue) through
// LaterWindows. The printed and document lists are the window's, on the
// report builders.

#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "main/results/engine/PatternCosts.h"
#include "main/results/engine/ResultList.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::anchor {
struct typ_Anc;
}
namespace tarvek::casedata {
class CDataProposalList;
}

namespace tarvek::results {

class ResultsPartners {
public:
    virtual ~ResultsPartners() = default;
    // Shows the pattern on the section view of the automatic-calculation
    // window. The redraw stores no anchor records.
    virtual void ShowPattern(int patternIndex) = 0;
    // The sort-key dialog on the kept keys; true after OK, which changed them.
    virtual bool ChooseSortKeys(std::array<std::int16_t, 3>& columns, std::array<std::int16_t, 3>& orders) = 0;
    // The explanation window of that form name ("frmKekkaOUT", "frmKekkaOUT2").
    virtual void ShowExplanation(std::string_view form) = 0;
    // The support page on maintenance works.
    virtual void OpenMaintenancePage() = 0;
    // Hands the shown pattern to the detailed anchor calculation, after the
    // results window has closed: the automatic-calculation window keeps the
    // case's anchor record the redraw wrote, closes, and the main window
    // opens the anchor conditions.
    virtual void HandOverToDetailedCalculation() = 0;
    // The anchor library's report of row `row` of its last calculation
    // (kind 0 print, 1 preview, 2 document).
    virtual void ShowAnchorReport(int row, int kind) = 0;
};

enum class LaterWindow {
    CostSummaryAnchor,
    CostSummaryBody,
    CostSummaryMaintenance,
    Quantity,
    RangeBodies,
    ProductCatalogue,
    Comparison,
    ExcelCostList,
};

// The windows of the results that are built later. Each answers for the
// pattern index it is given (-1 where no pattern is needed).
class LaterWindows {
public:
    virtual ~LaterWindows() = default;
    virtual void Open(LaterWindow window, int patternIndex) = 0;
};

// Until they exist: "この画面はまだ使用できません。", nothing changes.
class LaterWindowsStandIn final : public LaterWindows {
public:
    explicit LaterWindowsStandIn(MessageSink& sink) : sink_(&sink) {}
    void Open(LaterWindow, int) override { ShowNotAvailable(*sink_); }

private:
    MessageSink* sink_;
};

// The comparison window "比較表作成" over the program's one proposal list.
class ComparisonWindow {
public:
    virtual ~ComparisonWindow() = default;
    virtual casedata::CDataProposalList& Proposals() = 0;
    // The case's reaction-body kind, bare.
    virtual std::string BodyKindName() const = 0;
    // Shows the window modally on the proposals.
    virtual void Show() = 0;
};

// What the session is opened with.
struct ResultsSessionSetup {
    ResultListOptions options;
    // the kept sort keys (column, 99 = none; order 0 ascending, 1 descending)
    std::array<std::int16_t, 3>* sortColumns = nullptr;
    std::array<std::int16_t, 3>* sortOrders = nullptr;
    // 1 from the start of a search until the costs were computed; cleared here
    std::uint8_t* costsPending = nullptr;
    std::int16_t tendonCount = 0; // intTendonNum of the case's anchor record
};

class ResultsSession {
public:
    ResultsSession(layout::LayoutSearchTables& tables, const ResultsSessionSetup& setup, PatternCostSource& costs,
                   ResultsPartners& partners, LaterWindows& later, MessageSink& sink);

    // The window's loading: costs (once after a search, and again when what
    // they were priced with changed), the list, the kept sort, the row
    // checked on opening shown on the section view.
    void Load();

    const ResultList& List() const { return list_; }
    const layout::LayoutSearchTables& Tables() const { return *tables_; }
    bool IsOutputRunning() const { return outputRunning_; }
    void SetOutputRunning(bool running) { outputRunning_ = running; }

    // picking
    void Click(int col, int row) { list_.Click(col, row); }
    void SetChecked(int row, bool checked) { list_.SetChecked(row, checked); }

    // "並べ替え": true when the list was sorted anew.
    bool Sort();
    // The clipboard text, nothing for an empty list (the caller then does
    // nothing at all).
    std::optional<std::string> CopyText() const;
    Message CopiedMessage() const;
    // "閉じる": shows the checked pattern; true when the window may close
    // (false while an output runs).
    bool Close();
    // A close request of the window itself (close box): refused while an
    // output runs.
    bool MayClose() const { return !outputRunning_; }

    // "アンカー設定へ（詳細計算）": true when the results window is to close;
    // the hand-over follows once it has closed (HandOverPending).
    bool DetailedCalculation();
    bool HandOverPending() const { return handOver_; }
    // "アンカー報告書印刷" (0), preview (1), document (2).
    void AnchorReport(int kind);
    // "アンカー工" (0), "反力体工" (1), "維持管理工" (2).
    void CostSummary(int kind);
    // "数量計算（アンカー工）"
    void Quantity();
    // "反力体範囲別計算"
    void RangeBodies();
    // "規格一覧"
    void ProductCatalogue();
    // The comparison window reached by "比較表" (null: a later window).
    void SetComparisonWindow(ComparisonWindow* window) { comparison_ = window; }
    // "比較表": every listed pattern, in the list's order, becomes a proposal
    // and the comparison window opens on them (on none for an empty list).
    void Comparison();
    // The Excel output and the printed and document outputs: they
    // need no picked row; with an empty list none of them does anything.
    void ListOutput(LaterWindow window);
    // "解説" above the pattern list (0), above the reaction-body column (1),
    // "維持管理について" (2).
    void Explanation(int which);

private:
    std::optional<int> Selected();

    layout::LayoutSearchTables* tables_;
    ResultsSessionSetup setup_;
    PatternCostSource* costs_;
    ResultsPartners* partners_;
    LaterWindows* later_;
    MessageSink* sink_;
    ResultList list_;
    ComparisonWindow* comparison_ = nullptr;
    bool outputRunning_ = false;
    bool handOver_ = false;
};

// The anchor record the search stored for pattern number n (1-based); a
// number past the table or past the stored records is refused with a
// message, never read out of bounds.
const anchor::typ_Anc* PatternAnchorRecord(const layout::LayoutSearchTables& tables, int patternNumber,
                                           MessageSink& sink);

} // namespace tarvek::results
