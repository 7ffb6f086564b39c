#pragma once
// The reaction body of one search result: every placement range that took
// anchor rows gets a body sized for the result's anchor force. The entry
// (CalcReactionBodyByType) empties the per-range table, writes what every
// family shares (spacings, span counts, the anchor's bearing plate) and hands
// over to the procedure of the case's body type: crib frames and continuous
// plates (CribSizing), blocks (BlockSizing), GRASP and precast products
// (GraspSizing). Each procedure fills its family's automatic record from the
// layout conditions and the rows' room, lets the reaction-body library size
// it and copies what comes back into the range table.
//
// The library is reached only through ReactionSizingLibrary, so the search
// can run on the library object itself (ClsHanryokuSizingLibrary) and tests
// on a recording fake.
//
// Outcomes: 0 sized; 1 the body does not fit into the room of a range
// ("張出不可"); 2 no admissible section or product, a range without rows, or a
// clear-spacing length that is not positive ("許容規格なし"); 3 the body is
// longer than the spacing it must fit between ("配置規格なし"). A precast
// product passes the library's reason on unchanged.
//
// The ranges that hold rows must be the leading ones. When the row placement
// leaves a range without rows in front of one with rows, the old search sized
// the empty range with -2 spans and never reached the later one; such a
// pattern is outcome 2 here, and no family procedure runs.

#include "anchorcalc/engine/AncResultRecords.h"
#include "main/data/LayoutConditions.h"
#include "main/data/SearchTables.h"
#include "main/layout/engine/PatternRows.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace tarvek::reaction {
class clsHanryoku;
class CDataGenbaFrameList;
class CDataSeinouKeisuu;
class DataContener;
struct typHanInf;
struct typHan2Inf;
struct typHanAutoN;
struct typHanAutoH;
struct typHanAutoJ;
struct typHanAutoR;
struct typHanAutoG;
struct typHanAuto2;
} // namespace tarvek::reaction

namespace tarvek::layout {

namespace sizing_outcome {
inline constexpr std::int16_t Sized = 0;
inline constexpr std::int16_t NotLaidOut = 1;  // "張出不可"
inline constexpr std::int16_t NoAllowable = 2; // "許容規格なし"
inline constexpr std::int16_t NoPlaceable = 3; // "配置規格なし"
} // namespace sizing_outcome

// Section height and width (mm) of each placed row, entries 1..100 (0 unused).
using FrameRowSize = std::array<std::int16_t, 2>;
using FrameRowSizeTable = std::array<FrameRowSize, kLayoutRowCount>;

// What the sizing asks of the reaction-body library. Each sizing member
// takes the case's two body records by reference and hands the library's
// copy of the first back into it; the family record comes back in place.
class ReactionSizingLibrary {
public:
    virtual ~ReactionSizingLibrary() = default;
    // Type_Han + 1 of the body record the library holds.
    virtual std::int16_t HanType() const = 0;
    // The library's body record becomes a copy of rec.
    virtual void HanData(const reaction::typHanInf& rec) = 0;
    virtual void ExecCalcAN(reaction::typHanInf& han, reaction::typHan2Inf& han2, reaction::typHanAutoN& rec,
                            const reaction::DataContener& contener) = 0;
    virtual void ExecCalcAH(reaction::typHanInf& han, reaction::typHan2Inf& han2, reaction::typHanAutoH& rec,
                            const reaction::DataContener& contener) = 0;
    virtual void ExecCalcAJ(reaction::typHanInf& han, reaction::typHan2Inf& han2, reaction::typHanAutoJ& rec,
                            const reaction::DataContener& contener) = 0;
    virtual void ExecCalcAR(reaction::typHanInf& han, reaction::typHan2Inf& han2, reaction::typHanAutoR& rec,
                            const reaction::DataContener& contener) = 0;
    virtual void ExecCalcAG(reaction::typHanInf& han, reaction::typHan2Inf& han2, reaction::typHanAutoG& rec) = 0;
    virtual void ExecCalcA2(reaction::typHanInf& han, reaction::typHan2Inf& han2, reaction::typHanAuto2& rec) = 0;
    // Ends a series of sizing calls of body type typeHan (Type_Han).
    virtual void ExecCalcAEnd(std::int16_t typeHan) = 0;
};

// The library object itself.
class ClsHanryokuSizingLibrary : public ReactionSizingLibrary {
public:
    explicit ClsHanryokuSizingLibrary(reaction::clsHanryoku& hanryoku) : hanryoku_(hanryoku) {}
    std::int16_t HanType() const override;
    void HanData(const reaction::typHanInf& rec) override;
    void ExecCalcAN(reaction::typHanInf& han, reaction::typHan2Inf& han2, reaction::typHanAutoN& rec,
                    const reaction::DataContener& contener) override;
    void ExecCalcAH(reaction::typHanInf& han, reaction::typHan2Inf& han2, reaction::typHanAutoH& rec,
                    const reaction::DataContener& contener) override;
    void ExecCalcAJ(reaction::typHanInf& han, reaction::typHan2Inf& han2, reaction::typHanAutoJ& rec,
                    const reaction::DataContener& contener) override;
    void ExecCalcAR(reaction::typHanInf& han, reaction::typHan2Inf& han2, reaction::typHanAutoR& rec,
                    const reaction::DataContener& contener) override;
    void ExecCalcAG(reaction::typHanInf& han, reaction::typHan2Inf& han2, reaction::typHanAutoG& rec) override;
    void ExecCalcA2(reaction::typHanInf& han, reaction::typHan2Inf& han2, reaction::typHanAuto2& rec) override;
    void ExecCalcAEnd(std::int16_t typeHan) override;

private:
    reaction::clsHanryoku& hanryoku_;
};

// The case's records and objects the sizing reads and writes.
struct SizingCase {
    reaction::typHanInf& HanDesign;   // fields set before each call; the library's copy comes back into it
    reaction::typHan2Inf& HanDesign2; // passed along unchanged
    const reaction::CDataGenbaFrameList& SiteFrameList; // standard site frame of each body type
    const reaction::CDataSeinouKeisuu& SeinouKeisuu;    // limit-state materials (crib frames)
    const LayoutConditionSet& Conditions;
};

// The pattern whose result is sized.
struct PatternSizingInput {
    const PatternRows& Rows;           // RangeRowCounts, RangeRowOffsets
    double CurrentSpacing = 0;         // horizontal spacing (m)
    double VerticalSpacing = 0;        // of the pattern (m)
    std::int16_t CurrentMethodRow = 0; // 0-based row of the anchor calculation being sized
    // the anchor library's rows of the pattern's calculation, 1-based (entry 0 unused)
    std::span<const anchor::typ_Anc> JoyRows;
};

// What a sizing leaves: the body of each range and the section of each row
// (crib frames and continuous plates).
struct PatternSizingState {
    RangeBodyTable RangeBodies{};
    FrameRowSizeTable FrameRowSizes{};
};

struct SizingContext {
    ReactionSizingLibrary& Library;
    SizingCase& Case;
    const PatternSizingInput& Pattern;
    PatternSizingState& State;
};

// Sizes the bodies of one result (its AncRyoku and sakukoukei are read).
std::int16_t CalcReactionBodyByType(SizingContext& cx, const anchor::TypKekka& result);

// The entries of rangeRowCounts (0..10) that are 0 or more.
std::int16_t CountUsedRanges(const std::array<std::int16_t, kRangeTableCount>& rangeRowCounts);

// RangeCount, Spacings, HorzSpanCount and PlateLeg of the used ranges and
// one record after them.
void PrepareRangeBodies(SizingContext& cx);

// Family procedures: true when every used range was sized; otherwise code
// holds the failure (the one set last).
bool SizeCribFrames(SizingContext& cx, double anchorForce, std::int16_t& code);
bool SizeContinuousPlates(SizingContext& cx, double anchorForce, std::int16_t& code);
bool SizeFlatPlateBlocks(SizingContext& cx, double anchorForce, std::int16_t& code);
bool SizeCrossBlocks(SizingContext& cx, double anchorForce, std::int16_t& code);
bool SizePrecastBodies(SizingContext& cx, double anchorForce, double drillDiameter, std::int16_t& code);

// The part of a range of length total left after n spacings of pitch and
// the body parts beyond the end rows, in tenths of a metre.
namespace NoriWakuModule {
// (total - (a + b + n x pitch)) x 10, the sum worked in single precision.
float NodeOffset(float a, float b, float pitch, std::int16_t n, double total);
float NodeOffsetDbl(double total, double pitch, std::int16_t n, double a);
float NodeOffset2(double total, double pitch, std::int16_t n, float a, float b);
float NodeOffset1(double total, double pitch, std::int16_t n, float a);
} // namespace NoriWakuModule

namespace sizing_detail {
// x rounded to the nearest whole number, halves to even, as 16 bits.
std::int16_t Nearest(double x);
// A fresh container whose frame is a copy of the case's site frame of the
// current body type (and, for crib frames, with the case's limit-state
// materials).
void PrepareContener(std::unique_ptr<reaction::DataContener>& contener, const SizingCase& sc, bool withSeinouKeisuu);
// The checked range tables of the pattern.
const typRangeRowOffsets& Offsets(const PatternSizingInput& p, int range);
std::int16_t RowCount(const PatternSizingInput& p, int range);
typRangeBody& Body(PatternSizingState& s, int range);
// (nearest(d of the vertical beam), nearest(d of the horizontal beam)).
std::array<std::int16_t, 2> EffectiveDepth(const reaction::typHanInf& han);
// Mode 0 takes the fixed value, any other mode the ratio times the span.
double ModeValue(std::int16_t mode, double fixed, double ratio, double span);
} // namespace sizing_detail

} // namespace tarvek::layout
