#pragma once
// The automatic layout search from start to end, and the drawing of one of
// its stored results again.
//
// RunLayoutSearch visits every pattern of the three ranges (spacing outer,
// rows middle, inclination inner), places the rows, has the anchor library
// design them, stores one result per calculation row (EvaluateResult) and
// draws the pattern as a display list. After each pattern it tells the
// observer and then reads the one stop flag; a stop keeps what was stored.
// The end steps always run: the libraries close their repeated-calculation
// state, the working tables are copied into the saved ones, and a failure
// inside the search (a library or table error, a film that cannot be written)
// comes back as one message instead of leaving the tables half-finished.
//
// Differences from the old search, for safety:
// - The strata polygons are built once per search: their inputs cannot change
//   while it runs, and the old per-pattern rebuild cost more than the rest.
// - LastSizingSucceeded belongs to the pattern, so a pattern without placed
//   rows never draws the bodies of an earlier one.
// - A record the anchor library refuses is not calculated (its results get
//   code 2); the refusal is shown once, after the search, not once per
//   pattern.
// - A pattern without calculation rows carries the pattern's code (the
//   placement's 3, 4 or 7 unless the library gave 1 or 2) rather than
//   whatever the library's status field last held.
// - The film has one frame for every stored result, those of a pattern
//   without calculation rows included, so frame n is result n.

#include "common/MessageSink.h"
#include "main/cadlink/engine/CadOutput.h"
#include "main/data/SearchTables.h"
#include "main/geometry/DisplayList.h"
#include "main/geometry/SectionFrame.h"
#include "main/layout/engine/PatternAnchorCalc.h"
#include "main/layout/engine/PatternSizing.h"
#include "main/layout/engine/ResultEvaluation.h"
#include "main/layout/engine/RowLengthGrids.h"
#include "main/layout/engine/RowPlacement.h"
#include "main/section/engine/SearchProgress.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::anchor {
struct AncLimit;
struct typANCINF;
class CDataCheck;
} // namespace tarvek::anchor
namespace tarvek::casedata {
class CDataThicknessList;
}
namespace tarvek::estimate {
struct typCOND_CHOICE;
}
namespace tarvek::reaction {
class CDataUragome;
}
namespace tarvek::section {
struct SlopeSection;
}

namespace tarvek::layout {

// The case as the search reads and writes it. The section, the strata and
// the libraries' catalogues do not change while it runs.
struct LayoutSearchCase {
    const section::SlopeSection& Section;
    // the unit in force is written into FreeLengthRoundUnit
    LayoutConditionSet& Conditions;
    // spacing, rows, inclination and θ of each pattern are written into it
    anchor::typANCINF& AnchorDesign;
    // the body records the sizing writes back into, the site frames
    SizingCase& Sizing;
    std::int16_t SelectAncNumType = 1;
    std::int16_t SelectType = 0;
    std::shared_ptr<anchor::CDataCheck> DataCheck;
    // the anchor library's limits, fetched once when the search starts
    const anchor::AncLimit& Limits;
    const casedata::CDataThicknessList* Thicknesses = nullptr;
    const reaction::CDataUragome& Uragome;
    const estimate::typCOND_CHOICE& CostConditions; // the scaffold's width and height
    std::string HanKindName;                        // the body kind's name, for its leader
    bool DrawScaffold = false;                      // the window's scaffold check box
    RowLabelView LabelView{};                       // the view the row numbers are sized for
};

// The two libraries through the interfaces the pieces declare.
struct LayoutSearchLibraries {
    PatternAnchorLibrary& Anchors;
    ReactionSizingLibrary& Reaction;
};

// One finished pattern as the window shows it.
struct SearchPatternReport {
    int PatternIndex = 0; // 0-based, in visiting order
    int ResultCounter = 0;
    int ResultTotal = 0;
    double Spacing = 0.0;
    std::int16_t Rows = 0;
    double Inclination = 0.0;
    double VerticalSpacing = 0.0;
    const section::DisplayList* Drawing = nullptr; // the pattern: rows, labels, bodies, scaffold
};

// What the search tells the window while it runs. Every call comes from the
// thread running the search; an exception thrown here ends the search
// through its end steps with the exception's message.
class LayoutSearchObserver {
public:
    virtual ~LayoutSearchObserver() = default;
    virtual void Started(int resultTotal) { (void)resultTotal; }
    virtual void ShowResult(const ResultDisplay& display) { (void)display; }
    // The row list and totals of the result just stored.
    virtual void ShowRowLengthGrids(const RowLengthGrids& grids) { (void)grids; }
    // One frame of the film: the pattern's drawing as it stands after the
    // result just stored, one for every stored result (a pattern without
    // calculation rows has its rows' numbers only). Asked only when the
    // conditions ask for a film.
    virtual void CaptureFrame(const section::DisplayList& pattern) { (void)pattern; }
    // After each pattern, before the stop flag is read: the observer may
    // wait here until the window has taken the pattern and answered (the
    // stop question), setting the flag it then reads.
    virtual void PatternFinished(const SearchPatternReport& report) { (void)report; }
};

struct LayoutSearchOutcome {
    bool Stopped = false;
    int PatternsRun = 0;
    // the input check's refusal, shown once after the search
    std::optional<Message> Refusal;
    // a failure inside the search; it ended through its end steps
    std::optional<Message> Failure;
};

// The search. progress's stop flag is cleared when it starts and read after
// each pattern (after observer.PatternFinished).
LayoutSearchOutcome RunLayoutSearch(const LayoutSearchCase& searchCase, const LayoutSearchLibraries& libraries,
                                    LayoutSearchTables& tables, section::SearchProgress& progress,
                                    LayoutSearchObserver& observer);

struct DrawnResult {
    double VerticalSpacing = 0.0;
    float BondLength = 0.0f;
    bool BondWithinLimits = false;
    RowLengthGrids Grids; // rows top first, and their totals
    section::DisplayList Drawing;
};

// Stored result n drawn again: its pattern rebuilt (placement, θ, anchor
// calculation, sizing) and drawn; its theta, AshibaArea and free lengths are
// written back. PatternAnchorRows is not written (its first entries belong to
// the search's result 0). The libraries end their repeated calculations.
// While the CAD export redraws it, cad and notes are the export's drawing
// control and annotation lists (null otherwise).
DrawnResult DrawLayoutResult(const LayoutSearchCase& searchCase, const LayoutSearchLibraries& libraries,
                             LayoutSearchTables& tables, int n, CadOutput* cad = nullptr,
                             CadAnnotations* notes = nullptr);

// The row grids as the section window's result view shows them.
void ToWindowGrids(const RowLengthGrids& grids, std::vector<section::PatternRow>& rows, section::PatternTotals& totals);

// The transform the section view draws the case's display range with.
section::SectionViewTransform SearchViewTransform(const section::SlopeSection& sectionData);

} // namespace tarvek::layout
