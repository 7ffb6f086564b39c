#pragma once
// The comparison table "比較表作成": every pattern of the results list as a
// design proposal (in the list's order as it stands on screen), the grid
// the comparison window shows them in, the rule that at most twelve are
// checked at a time, and the records of the checked ones that the
// comparison workbook is filled from. The window only paints these.

#include "common/MessageSink.h"
#include "main/results/engine/ResultList.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::casedata {
class CDataProposalList;
class CDataProposalItem;
} // namespace tarvek::casedata
namespace tarvek::layout {
class LayoutSearchTables;
}
namespace tarvek::reaction {
struct typHanInf;
struct typHan2Inf;
} // namespace tarvek::reaction

namespace tarvek::results {

inline constexpr int kMaxProposals = 12;
inline constexpr int kProposalsPerSheet = 3;
inline constexpr int kComparisonColumns = 16;
inline constexpr int kComparisonHeaderRows = 2;
inline constexpr int kProposalIndexColumn = 1;
inline constexpr int kProposalCheckColumn = 2;

inline constexpr const char* kDefaultComparisonTitle = "アンカー工法による比較表";

// Empties `proposals` and appends one proposal per row of `list`, top to
// bottom, from the row's cell texts and the pattern's result and cost
// records. `bodyKindName` is the case's reaction-body kind, bare.
void BuildProposalList(casedata::CDataProposalList& proposals, const ResultList& list,
                       const layout::LayoutSearchTables& tables, const std::string& bodyKindName);

// What the grid takes from the case.
struct ComparisonOptions {
    int typeHan = 0; // Type_Han 0..23
    bool days = false;
    bool maintenance = false;
};

// One grid column: header row 1 and 2 (a title spanning both header rows
// stands in row 1 with an empty row 2), width in characters, hidden.
struct ComparisonColumn {
    std::string header1;
    std::string header2;
    double width = 0.0;
    bool hidden = false;
    bool spansBothHeaderRows = false;
};

// Columns 1..16 (index 0 = column 1).
std::vector<ComparisonColumn> ComparisonColumns(const ComparisonOptions& options);

// "反力体種別（" + name + "）"
std::string ComparisonBodyLabel(const std::string& bodyKindName);

// The cells of one proposal's row (index 0 = column 1; column 2, the check
// box, stays empty): texts as shown, red where the result code marks an
// error, "角度OUT" in column 12 for code 7.
std::array<ListCell, kComparisonColumns> ComparisonRowCells(const casedata::CDataProposalItem& item);

// The check boxes of the grid (rows 1-based) and the twelve-at-a-time rule.
class ProposalChecks {
public:
    explicit ProposalChecks(int rows = 0) : checked_(static_cast<std::size_t>(rows < 0 ? 0 : rows), false) {}

    int RowCount() const { return static_cast<int>(checked_.size()); }
    bool IsChecked(int row) const;
    int Count() const;
    bool HasCheckedProposal() const { return Count() > 0; }
    // The box of `row` set to `on` by the user. A thirteenth box is set
    // back with the message; false then. A row outside is ignored (false).
    bool Toggle(int row, bool on, MessageSink& sink);
    // The checked rows from the top.
    std::vector<int> CheckedRows() const;

private:
    std::vector<bool> checked_;
};

Message TooManyProposalsMessage();
Message NothingCheckedMessage();

// One checked proposal as the workbook is filled from it.
struct typProposal {
    std::int16_t Used = 0; // -1 used
    std::int16_t PatternIndex = -32768;
    std::string AncMethod;
    std::string HanryokuName;
    std::string HanryokuYobina;
    std::int16_t Dan = -32768;
    double Kakudo = -1E+308;
    double TateKankaku = -1E+308;
    double SuiheiKankaku = -1E+308;
    double Sakukoukei = -1E+308;
    double La = -1E+308;
    double Td = -1E+308;
    double AncL1 = -1E+308;
    double AncL2 = -1E+308;
    double HanMoney = -1E+308;
    double HanDay = -1E+308;
    double Iji = -1E+308;

    bool operator==(const typProposal&) const = default;
};

// The title and the proposals of the rows `checkedRows` (1-based, top
// first; at most twelve are taken).
struct ProposalSet {
    std::string title;
    std::vector<typProposal> proposals;
};
ProposalSet CollectCheckedProposals(const casedata::CDataProposalList& list, const std::vector<int>& checkedRows,
                                    const std::string& title);

// The file name of the product picture of the case's reaction body under
// HanData/BMP; empty when the body has none.
std::string ReactionBodyBitmapName(const reaction::typHanInf& han, const reaction::typHan2Inf& han2);

} // namespace tarvek::results
