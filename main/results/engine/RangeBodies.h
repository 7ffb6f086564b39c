#pragma once
// The reaction bodies of one searched pattern by placement range: the list
// frmHanRept shows (one row per range that received anchor rows, its
// sizing, gradients and costs, a totals row), the record the placement-range
// sheet is printed from, and the translation of one range's sizing into the
// case's reaction-body records for its detailed calculation.
//
// A listed row stands for the range whose rows it counts: its span count,
// angles and sizing record are those of that very range, as the layout
// search stores them per range index. The old list took the ranges with rows
// to be the first ones, so a range without rows between two others shifted
// every later body against its range.

#include "common/MessageSink.h"
#include "main/data/SearchTables.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::reaction {
struct typHanInf;
struct typHan2Inf;
class DataContener;
class CDataSeinouKeisuu;
class CDataUragome;
} // namespace tarvek::reaction
namespace tarvek::anchor {
struct typ_Anc;
}
namespace tarvek::section {
struct SlopeSection;
}
namespace tarvek::layout {
struct LayoutConditionSet;
}
namespace tarvek::casedata {
struct DesignCase;
}

namespace tarvek::results {

inline constexpr int kRangeListRows = 10;    // data rows 1..10
inline constexpr int kRangeTotalsRow = 11;   // the totals row
inline constexpr int kRangeListColumns = 17; // columns 1..17
inline constexpr std::int32_t kNoAmount = -9999999;

// 1 crib frames and the continuous plate, 2 blocks, 4 GRASP, 3 every precast
// product (any other body type).
int RangeSheetType(int hanType);

enum class RangeCellKind { CheckBox, Integer, Number, Text, Cost };
enum class RangeAlign { Centre, Right };

// One column of the list. An empty header keeps the one the grid was built
// with; a header on several lines has its parts joined by "\r".
struct RangeColumn {
    std::string header;
    RangeCellKind kind = RangeCellKind::Text;
    double width = 0.0; // the grid's character units
    RangeAlign align = RangeAlign::Centre;
    bool hidden = false;
};

// Columns 1..17 (entry 0 unused) of a sheet type, with or without the
// maintenance column.
std::array<RangeColumn, kRangeListColumns + 1> RangeColumnLayout(int sheetType, bool maintenance);

// The headers the grid is built with (entry 0 unused): the upper and lower
// header row of each column, equal where a column spans both.
struct RangeHeader {
    std::string upper;
    std::string lower;
};
std::array<RangeHeader, kRangeListColumns + 1> RangeDesignHeaders();

// Amounts are whole yen; kNoAmount is a missing amount that empties every
// sum it reaches. A sum past the Long range raises VbError (overflow).
std::int32_t SumAmounts(const std::vector<std::int32_t>& amounts, int first, int last);
std::int32_t AddAmounts(std::int32_t a, std::int32_t b);
std::string AmountText(std::int32_t amount);

// What the list of one pattern is filled from besides the bodies.
struct RangeListSource {
    int hanType = 0;                                                    // 1..24
    bool maintenance = false;                                           // the estimate includes maintenance
    std::int32_t maintenanceTotal = 0;                                  // of the pattern
    bool tilt45 = false;                                                // the products are set tilted by 45°
    std::array<std::int16_t, layout::kPlacementRangeCount> rowCounts{}; // -1 = no rows
    std::array<double, layout::kPlacementRangeCount> slopeAngles{};     // degrees, per range
    std::array<double, layout::kPlacementRangeCount> mountAngles{};     // degrees, per range
};

// The list as the window shows it: cell texts of rows 1..11 and columns
// 1..17 (index 0 unused), the ticks of column 1, and the range each data
// row stands for.
struct RangeList {
    int sheetType = 1;
    bool maintenance = false;
    bool tiltNoteShown = false;
    // No `{}` here: the strings start empty anyway, and clang 14 crashes on
    // `RangeList list;` when this nested array of strings has a brace
    // initialiser (the fuzz build, scripts/fuzz-regress.sh, compiles it).
    std::array<std::array<std::string, kRangeListColumns + 1>, kRangeTotalsRow + 1> cells;
    std::array<bool, kRangeListRows + 1> ticked{};
    int checkedRow = 1;
    int listedCount = 0;
    // range index (0..10) of data rows 1..listedCount; -1 for the others
    std::array<int, kRangeListRows + 1> rangeOf{};

    const std::string& Cell(int row, int col) const;
    // The cell as the list window shows it and the sheets print it: the
    // cost columns (14 to 17) with the thousands separator where they hold
    // a plain number; every other text as the list has it.
    std::string ShownText(int row, int col) const;
    // A click on column 1 of row `row` (1..10): the tick moves there, or
    // leaves the row when it was ticked.
    void ClickCheck(int row);
    // The first ticked data row, if any.
    std::optional<int> FindCheckedRow() const;
};

// Fills the list from the bodies of the pattern, writing AnchorCost and
// TotalCost of each listed range back into its record.
RangeList FillRangeList(const RangeListSource& source, layout::RangeBodyTable& bodies);

// The check both onward commands make: the range index of the ticked row,
// or its message (caption "選択エラー") shown and nothing.
std::optional<int> CheckRangeSelection(RangeList& list, MessageSink& sink);

// The record the placement-range sheet is printed from.
struct typRangeReportRow {
    std::string SpanCount, UpperLen, LowerLen, VertLen, HorzLen, BeamWidth, BeamHeight, BarDia, BarCount, StirrupDia,
        StirrupPitch, ProductName, SlopeAngle, MountAngle, AnchorCost, BodyCost, MaintCost, TotalCost;
    bool operator==(const typRangeReportRow&) const = default;
};

struct RangeReportData {
    std::string Title;
    std::string HorzSpacingText, VertSpacingText, DesignForceText, InclinationText;
    bool TiltNoteShown = false;
    bool MountLimitOn = false;
    std::string MountLimitText;
    std::array<typRangeReportRow, kRangeListRows + 1> Rows{}; // record 0 unused
    std::string TotalAnchorCost, TotalBodyCost, TotalMaintCost, TotalCost;
};

// The header texts of the window, as shown.
struct RangeHeaderTexts {
    std::string title; // the body name in parentheses
    std::string horzSpacing, vertSpacing, designForce, inclination;
    bool mountLimitOn = false;
    double mountLimit = 0.0;
};

RangeReportData StoreReportData(const RangeList& list, const RangeHeaderTexts& header);

// What the translation of a range reads besides the case's records.
struct RangeBodyCase {
    float anchorForce = 0.0f;   // AncRyoku of the pattern
    double drillDiameter = 0.0; // sakukoukei of the pattern (mm)
    const anchor::typ_Anc* anchorRow = nullptr;
    const layout::LayoutConditionSet* conditions = nullptr;
    const reaction::CDataSeinouKeisuu* seinouKeisuu = nullptr; // the case's materials
    std::shared_ptr<reaction::CDataUragome> uragome;           // the case's back-fill object
};

// Writes the sizing of range `k` into the case's records and the container
// (plate mode 1 from the report command, 0 from the settings command).
void BuildRangeBodyInput(reaction::typHanInf& han, reaction::typHan2Inf& han2, int hanType, int k,
                         const layout::typRangeBody& body, const RangeBodyCase& rangeCase,
                         reaction::DataContener& contener, int plateMode);

// The anchor-plate check formula of an anchor's steel and method codes.
std::int16_t PlateFormulaOf(std::int16_t steel, std::int16_t method);

// The slope gradient 1 / tan of placement range `k` ("0.00"), empty for a
// range whose two ends lie at one height (no gradient to give) or that is
// not set.
std::string RangeSlopeText(const section::SlopeSection& section, int k);

// Where the drawing program's hand-over object takes the slope gradient.
class NelvoSlopeData {
public:
    virtual ~NelvoSlopeData() = default;
    virtual void SetSlopeGradient(const std::string& text) = 0;
};

void SetNelvoSlope(NelvoSlopeData& nelvo, const section::SlopeSection& section, int k);

// The chosen rebar text the detailed calculation is opened with.
std::string RangeChosenRebar(int hanType, const layout::typRangeBody& body);

// The slope gradient and the anchor mounting angle of every set range for a
// pattern of inclination `inclination` (degrees), as the row placement
// computes them; ranges not set keep their entries.
void RangeAnglesOf(const section::SlopeSection& section, double inclination, RangeListSource& source);

// What the list by range opens with for pattern `patternIndex` of the
// case's search: its source (the body type, the estimate's maintenance, the
// 45° tilt, the rows and angles of each range; no maintenance total yet),
// its header texts as the list shows them under `title` (the body name in
// parentheses), and the pattern's bodies with their range costs still to
// be estimated: an amount the estimate by range does not give stays empty
// rather than showing zero yen. A pattern outside the tables is run-time
// error 9.
struct RangeWindowInputs {
    RangeListSource source;
    RangeHeaderTexts header;
    layout::RangeBodyTable bodies;
};
RangeWindowInputs RangeWindowInputsOf(casedata::DesignCase& designCase, int patternIndex, std::string title);

// The three outputs of the placement-range sheet: the print preview, the
// sheet printed at once, the Word document.
enum class RangeSheetOutput { Preview, Print, Word };

// What the list's commands reach outside the list.
class RangeBodyPartners {
public:
    virtual ~RangeBodyPartners() = default;
    // The case's reaction-body records, written by both commands.
    virtual reaction::typHanInf& CaseHanInf() = 0;
    virtual reaction::typHan2Inf& CaseHan2Inf() = 0;
    virtual RangeBodyCase RangeCase() = 0;
    virtual const section::SlopeSection& Section() = 0;
    virtual NelvoSlopeData& NelvoSlope() = 0;
    // The case's estimate conditions to the reaction-body library's
    // cost-estimate object.
    virtual void SetChoice() = 0;
    // The library's result window of the body type, modal.
    virtual void ExecCalcFromAuto(const reaction::typHanInf& han, const reaction::typHan2Inf& han2,
                                  const std::string& chosenRebar, const reaction::DataContener& contener) = 0;
    // The container's section and material objects copied into the case's own.
    virtual void CopySectionObjects(const reaction::DataContener& contener) = 0;
    // The body record just written is kept when the section window closes;
    // the list, the results window and the section window close and the
    // reaction-body settings open.
    virtual void CloseAndOpenSettings() = 0;
    // The placement-range sheet `sheetNumber` (1..4, RangeSheetType) of the
    // record just stored, as `output` asks.
    virtual void PrintRangeSheet(RangeSheetOutput output, int sheetNumber, const RangeReportData& data) = 0;
};

// One opening of the list: the filled list, its ticks and commands.
class RangeBodiesSession {
public:
    RangeBodiesSession(const RangeListSource& source, layout::RangeBodyTable& bodies, RangeHeaderTexts header,
                       RangeBodyPartners& partners, MessageSink& sink);

    const RangeList& List() const { return list_; }
    const RangeHeaderTexts& Header() const { return header_; }
    int HanType() const { return hanType_; }
    void ClickCheck(int row) { list_.ClickCheck(row); }

    // "反力体報告書出力"
    void ReportCommand();
    // "反力体設定へ（詳細計算)": true when the case took the range and the
    // automatic-design windows are to close.
    bool SettingsCommand();
    // Preview, print or Word of the sheet: the record is stored first, then
    // the sheet of the body type's layout is asked for.
    void SheetOutput(RangeSheetOutput output);
    const RangeReportData& ReportData() const { return report_; }

private:
    int hanType_;
    layout::RangeBodyTable* bodies_;
    RangeHeaderTexts header_;
    RangeBodyPartners* partners_;
    MessageSink* sink_;
    RangeList list_;
    RangeReportData report_;
};

} // namespace tarvek::results
