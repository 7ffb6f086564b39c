#pragma once
// One search result: one anchor-calculation row (one tendon) of a pattern,
// stored at k = ResultCounter. The bond length is checked, the reaction body
// sized (once, at the first placed row), and every placed row gets its head
// offset (body thickness + back-fill + other thickness), its free length
// rounded up to the unit in force (raised to the lower limit where needed),
// its total length, its drawing and its strata lengths. The rows are then
// ordered from the highest slope-face point down, the lengths summed and the
// result written into every table of LayoutSearchTables.
//
// What the result shows on the window, the drawing of each row, the row
// grids, the scaffold area and the film frame go through ResultPresentation,
// which the search implements on its view and window; the evaluation itself
// only computes and stores.
//
// Differences from the old search, for safety:
// - LastSizingSucceeded belongs to the pattern: the search resets it when a
//   pattern starts, so a pattern without placed rows never draws the bodies
//   of an earlier pattern. The outcome says whether a sizing ran.
// - A strata piece whose stratum number is above 10 has no column in
//   PatternStrataLengths and is dropped (the old table was written past it);
//   a polygon beyond the 21 strata entries counts as stratum 1.
// - Every crossing of an anchor line with the strata polygons is used; the
//   old buffers held 51.

#include "anchorcalc/engine/AncResultRecords.h"
#include "main/data/PlaneRecords.h"
#include "main/layout/engine/PatternSizing.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace tarvek::anchor {
struct AncLimit;
}
namespace tarvek::casedata {
class CDataThicknessList;
}
namespace tarvek::polygon {
class PolygonLibrary;
}
namespace tarvek::section {
struct StrataSettingsTable;
}

namespace tarvek::layout {

// Raised flags of rows 0..100: 1 where the free length was raised to its lower limit.
using RowRaisedFlags = std::array<std::int16_t, kLayoutRowCount>;

// What the window shows for a result ("ｱﾝｶｰ体長", "ｱﾝｶｰ種別", "ﾃﾝﾄﾞﾝ規格",
// "設計ｱﾝｶｰ力", the result number).
struct ResultDisplay {
    float BondLength = 0.0f;
    bool BondOutOfRange = false; // shown in red
    std::string Syubetu;
    std::string Tendon;
    float AncRyoku = 0.0f;
    int ResultNumber = 0; // k + 1
};

// One row's anchor and body on the section.
struct RowDrawing {
    int Row = 0;
    section::typPoint2D FacePoint;                    // P, the row's point on the slope face
    section::typPoint2D Head;                         // H, F before P against the anchor direction
    section::typPoint2D FarEnd;                       // E, the end of the anchor
    double FreeLength = 0.0;                          // drawn from H toward E
    std::array<section::typPoint2D, 4> BondOutline{}; // 0.2 m wide, the bond length long
    double FaceAngle = 0.0;                           // of the row's range line (degrees)
    double Backfill = 0.0;                            // m
    double BodyThickness = 0.0;                       // t (m)
    double BodyWidth = 0.0;                           // w (m); crib frames and plates only
};

// The row grids of the window: rows in top-down order.
struct RowGridInput {
    const RowLengths& FreeLengths;
    const RowLengths& TotalLengths;
    const RowRaisedFlags& Raised;
    int Rows = 0;
    double Spacing = 0.0;
    double Theta = 0.0;
    const std::string& ThetaModeText;
};

class ResultPresentation {
public:
    virtual ~ResultPresentation() = default;
    virtual void ShowResult(const ResultDisplay& display) = 0;
    virtual void DrawRow(const RowDrawing& row) = 0;
    virtual void FillRowLengthGrids(const RowGridInput& grids) = 0;
    // The scaffold area along the rows' face points (top-down); drawn when
    // the window asks for it.
    virtual double ScaffoldArea(std::span<const section::typPoint2D> facePointsTopDown, int rows) = 0;
    virtual void CaptureFrame() = 0;
};

// A presentation that shows nothing (headless searches, tests).
class SilentPresentation : public ResultPresentation {
public:
    void ShowResult(const ResultDisplay&) override {}
    void DrawRow(const RowDrawing&) override {}
    void FillRowLengthGrids(const RowGridInput&) override {}
    double ScaffoldArea(std::span<const section::typPoint2D>, int) override { return 0.0; }
    void CaptureFrame() override {}
};

// The pattern a result belongs to.
struct ResultPatternInput {
    std::int16_t PatternCode = 0; // 1, 2, 3, 4 or 7 for every result of the pattern; 0 none
    std::int16_t CalcRow = 0;     // U, the anchor-calculation row (0-based)
    std::int16_t CurrentRows = 0;
    double CurrentSpacing = 0.0;
    double VerticalSpacing = 0.0;
    float GHInterval = 0.0f; // sngGHInterval of the anchor record
    double Theta = 0.0;
    std::string ThetaModeText;
    const RowLengths* MeasuredFreeLengths = nullptr; // head to anchorage, rows 0..100, as placed
    const anchor::AncLimit* Limits = nullptr;
    double Backfill = 0.0; // back-fill thickness under the bodies (m)
    // -1: the thickness of the result's tendon row is added to the head offset
    std::int16_t OtherThicknessOn = 0;
    const casedata::CDataThicknessList* Thicknesses = nullptr;
    double FreeLengthRoundMode = 0.0;
    double FreeLengthRoundUnit = 0.5;
    // the strata polygons of the search and the strata settings; without them
    // no strata lengths are recorded
    const polygon::PolygonLibrary* Polygons = nullptr;
    const section::StrataSettingsTable* Strata = nullptr;
};

struct ResultEvaluationOutcome {
    std::int16_t Code = 0;  // the result code stored
    bool SizingRan = false; // a row was placed, so the body was sized
    bool Sized = false;     // the sizing succeeded (and the result code allowed it)
    double RoundUnit = 0.5; // the free-length rounding unit in force
};

// Stores result k = tables.ResultCounter for calculation row `row` and moves
// ResultCounter on. rows holds the pattern's placement; its RowFreeLength,
// RowTotalLength and (for the first result of the pattern) RowSlipAngle end
// in top-down order. The sizing writes sizing.State and sizing.Case.
ResultEvaluationOutcome EvaluateResult(const anchor::TypKekka& row, const ResultPatternInput& pattern,
                                       PatternRows& rows, ReactionSizingLibrary& library, SizingCase& sizingCase,
                                       std::span<const anchor::typ_Anc> joyRows, PatternSizingState& sizing,
                                       LayoutSearchTables& tables, ResultPresentation& presentation);

// L rounded up to a whole multiple of unit (L itself when it is one).
double RoundUpFreeLength(double length, double unit);

} // namespace tarvek::layout
