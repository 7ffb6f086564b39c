#pragma once
// The comparison workbook ("比較表"): the checked proposals written into the
// comparison layout, three side by side on each sheet. Per proposal the
// pattern's layout drawing and the product picture of the case's reaction
// body go to marked cells, its data to the other marks, and the cost lines
// of its estimate row by row from row 19 (columns 8n-4, 8n-2, 8n and 8n+1
// for slot n), with the reaction-body and maintenance lines below them.
//
// The layout ships as a workbook layout file (platform/xlsx LayoutFile.h),
// so the workbook is built in memory, saved once and atomically, and an
// existing file of the chosen name stays as it was whenever the output
// fails. The user's clipboard is never touched.

#include "main/results/engine/Comparison.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tarvek::xlsx {
class Workbook;
struct ExcelOutputState;
} // namespace tarvek::xlsx

namespace tarvek::results {

class PatternCostSource;

inline constexpr const char* kComparisonFileTitle = "比較表";
// The layout under the factory data's DedezoVovi/Default folder.
inline constexpr const char* kComparisonLayoutFile = "template比較表.xml";

inline constexpr int kCostFirstRow = 19;
inline constexpr int kCostRows = 25; // rows 19 to 43 before any are added

// A pattern's layout drawn on the section.
struct ProposalDrawing {
    std::filesystem::path picture; // PNG file
    double shortest = 0.0;         // the shortest and longest anchor of the layout (m)
    double longest = 0.0;
};

// The pictures of the workbook, which the windows draw.
class ComparisonPictures {
public:
    virtual ~ComparisonPictures() = default;
    // The layout of pattern `patternIndex` as a PNG file; nothing when it
    // cannot be drawn (the cell stays empty). The drawing stores no anchor
    // records of the search.
    virtual std::optional<ProposalDrawing> DrawProposal(int patternIndex) = 0;
    // The product picture `name` as a PNG or JPEG file; nothing when the
    // program has none.
    virtual std::optional<std::filesystem::path> ProductPicture(const std::string& name) = 0;
};

// What the workbook takes from the case.
struct ComparisonCase {
    double requiredForce = 0.0; // the required restraining force (kN/m)
    bool days = false;          // IsDayConstruct
    bool maintenance = false;   // IsIjikanri
    std::string bodyBitmapName; // ReactionBodyBitmapName of the case
};

// The column of slot n (1..3): item name, specification, amount, days.
int CostNameColumn(int slot);

// The rows a proposal's lines take: the largest general code + 1, + 1 more
// with maintenance; the sheet holds 25 before any are added.
int CostRowsNeeded(int largestGeneralCode, bool maintenance);

// Fills `workbook`, whose first sheet is the page of three proposals:
// sheets "1", "2", ... (copies of the first one) for ceil(count / 3) pages,
// rows added when the lines need more than 25, every mark filled or
// cleared, sheet 1 active. Throws VbError naming the cause for a missing
// mark and for an estimate that gives no cost line at all. False when
// `state` was cancelled (tested after each proposal, once `afterProposal`
// has let the window handle what the user did meanwhile).
bool FillComparisonSheet(xlsx::Workbook& workbook, const ProposalSet& set, const ComparisonCase& c,
                         PatternCostSource& costs, ComparisonPictures& pictures, const xlsx::ExcelOutputState& state,
                         const std::function<void()>& afterProposal = {});

// The whole output: the layout read, filled and saved under `target` (an
// existing file there is replaced only by a complete workbook). Throws
// VbError naming the cause: a missing or damaged layout, a missing mark, an
// estimate without lines, a file that cannot be written. False when
// cancelled; what was filled until then is saved.
bool WriteComparisonWorkbook(const std::filesystem::path& layoutFile, const std::filesystem::path& target,
                             const std::filesystem::path& scratchFolder, const ProposalSet& set,
                             const ComparisonCase& c, PatternCostSource& costs, ComparisonPictures& pictures,
                             const xlsx::ExcelOutputState& state, const std::function<void()>& afterProposal = {});

} // namespace tarvek::results
