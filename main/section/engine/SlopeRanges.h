#pragma once
// The slope-face placement ranges: their markers and slope lines on the
// section drawing, and the rules of the dialog that edits them (opening,
// clear, reorder, the checks before OK, OK and Cancel) and of the dialog that
// gives the ranges a new order.
//
// The dialog works on the section's working copy of the ranges
// (SlopeRangesWork, which the section-view picking writes as well) and on its
// own copies of the four fields that have no working copy; OK writes both
// into SlopeRanges, Cancel brings the working copy back to SlopeRanges.

#include "common/MessageSink.h"
#include "main/data/SectionData.h"
#include "main/geometry/DisplayList.h"
#include "main/geometry/SectionFrame.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tarvek::section {

// ---- Drawing ---------------------------------------------------------------------

// The slope length of range r (0..10) from its working copy: the rounded
// distance of its two ground points for a single line, the sum of the rounded
// distances of the ground points between them for a continuous line; 0 when
// a point is not set.
float SlopeRangeLength(const SlopeSection& section, int range);

// The slope line of range r (0..9) drawn into list (cyan when selected, else
// blue, pen 15), and its length as SlopeRangeLength gives it.
float NorimenLine(DisplayList& list, const SectionViewTransform& transform, const SlopeSection& section, int range,
                  bool selected);

// For every range 0..9: a blue marker on each set point (top, then bottom)
// and its slope line, not selected.
void DrawSlopeRanges(DisplayList& list, const SectionViewTransform& transform, const SlopeSection& section);

// The gradient of a range in degrees between 0 and 90, to one decimal: the
// direction from the bottom point to the top point, folded.
double SlopeAngle(const typPoint2D& top, const typPoint2D& bottom);

// ---- The placement-range dialog ------------------------------------------------

// The four fields of a range the dialog keeps itself.
struct SlopeRangeLimits {
    std::int16_t MaxAnc = kSlopeRangeNoLimit;
    std::int16_t AncEndType = 0;
    double AncEndRatio = 0.0;
    double AncEndLen = 0.0;
    bool operator==(const SlopeRangeLimits&) const = default;
};

// The state of one opening of the dialog.
class SlopeRangeSession {
public:
    // Opening: the working copy is filled from SlopeRanges, the dialog's own
    // fields and the snapshot taken, the lengths measured, no point picked.
    explicit SlopeRangeSession(SlopeSection& section);

    SlopeSection& Section() { return *section_; }
    const SlopeSection& Section() const { return *section_; }
    SlopeRangeWork& Work(int range);
    const SlopeRangeWork& Work(int range) const;
    SlopeRangeLimits& Limits(int range);
    const SlopeRangeLimits& Limits(int range) const;

    // The slope length of each range 0..10 as last measured, -1 without both
    // points.
    const std::array<double, kSlopeRangeCount>& NoriLengths() const { return noriLength_; }

    // Whether the top (row 1) and the bottom (row 2) point of the range being
    // edited have been given since the last clear.
    bool TopPicked = false;
    bool BottomPicked = false;

    // "選択中の配置のり面をクリア": the range as cleared, a new snapshot and
    // lengths, no point picked.
    void ClearRange(int range);

    // Whether "並べ替え" has anything to order: a range with both points, as
    // the working state holds them now.
    bool CanReorder() const;
    // Before the reorder dialog opens: the snapshot and the lengths taken from
    // the working state as it is now (so nothing edited since the opening is
    // lost). Returns the lengths of ranges 0..9 for the dialog.
    std::array<double, kUserSlopeRangeCount> PrepareReorder();
    // After its OK: the data of old range i go to range order[i]. order must
    // be a permutation of 0..9 (else run-time error 5 and nothing moves).
    void Reorder(const std::array<int, kUserSlopeRangeCount>& order);

    // The checks before OK, range by range; the first failure's message.
    std::optional<Message> Check() const;
    // OK after the checks passed: SlopeRanges takes the ranges 0..9.
    void Accept();
    // Cancel (or the close box): SlopeRanges stays, and the working copy is
    // brought back to it, points picked in the dialog included.
    void Cancel();

private:
    void TakeSnapshot();
    void MeasureLengths();

    SlopeSection* section_;
    std::array<SlopeRangeLimits, kSlopeRangeCount> limits_{};
    std::array<SlopeRange, kSlopeRangeCount> snapshot_{};
    std::array<double, kSlopeRangeCount> noriLength_{};
};

// The refusal of a range change while the effective length is negative.
Message RangeChangeRefusal();

// After an excluded length changed: the effective slope length `Jyogai` (2)
// of the range becomes its slope length as the dialog shows it (nullopt while
// the range has none) less both excluded lengths, or 0 without a slope
// length; then the excluded length that was edited (0 top, otherwise bottom)
// is stored. Returns what the effective-length field shows, nullopt: empty.
// Negative is possible; RangeChangeRefusal keeps the user in the range then.
std::optional<double> UpdateEffectiveLength(SlopeRangeWork& work, std::optional<double> shownLength, int edited,
                                            double excludedTop, double excludedBottom);

// "制限区間 ： " and the end the restricted interval lies at, for start mode m.
std::string RestrictedIntervalLabel(int startMode);

// ---- The reorder dialog -------------------------------------------------------------
// The order numbers 1..10 shown in its rows (row i of range i, index i - 1).

using OrderNumbers = std::array<int, kUserSlopeRangeCount>;

// The numbers the rows show for an order (index = old range, value = new
// 0-based position).
OrderNumbers NumbersOfOrder(const std::array<int, kUserSlopeRangeCount>& order);

// A number typed into row (1..10): nullopt, 0 or a number outside 1..10 puts
// the row's previous number back; otherwise the first other row that holds the
// typed number takes the row's previous number.
OrderNumbers EditOrderNumber(const OrderNumbers& before, int row, std::optional<int> typed);

// Whether no number is held by two rows.
bool IsOrderValid(const OrderNumbers& numbers);
// The refusal of OK with a repeated number.
Message OrderRefusal();
// The order (index = old range, value = new position) of valid numbers.
std::array<int, kUserSlopeRangeCount> OrderOfNumbers(const OrderNumbers& numbers);

} // namespace tarvek::section
