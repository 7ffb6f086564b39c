#pragma once
// The cost lines of one estimate, in the order they were added (positions
// 1..Count), with the start-index table that says where each general group of
// each step begins.
//
// Every search by step reads only the positions of one general group, found
// through the start-index table, and a search outside the steps at most the
// last 53 lines: no search walks the whole collection. Sums of amounts are
// 64-bit; a missing value in a member makes the whole sum a marker.

#include "estimate/engine/clsAmount.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tarvek::estimate {

class clsAmountCol {
public:
    using Line = std::shared_ptr<clsAmount>;

    // Most general groups of a step with a start index.
    static constexpr std::int16_t kMaxGeneralGroups = 50;
    // Most lines of a collection (positions are 16-bit).
    static constexpr std::int32_t kMaxLines = 32767;

    // Adds the line, before position idx when 1 <= idx <= Count, else at the
    // end. Returns the line. More than 32767 lines is VbError 6.
    Line Add(Line line, std::int32_t idx = -1);
    // The line at a 1-based position; VbError 9 outside 1..Count.
    const Line& Item(std::int32_t position) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(lines_.size()); }
    // Removes the line at a position; the start-index table is not adjusted.
    void Remove(std::int32_t position);
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }
    // The line at position Count; none when the collection is empty.
    Line LastItem() const;

    // Sums over the reference line and its earlier siblings at its level: the
    // class lines of its item, the item lines of its general group, or the
    // general lines of its step. zp 0 counts every sibling, zp 1 only those of
    // the miscellaneous-cost base, any other zp none. Subtotal lines and
    // negative values are passed over; a sibling without a value makes the sum
    // the marker. Without a reference line the last line is taken, and
    // `amount` receives it.
    Yen SubTotal(std::uint8_t zp = 0) const;
    // SubTotal, SubConstructDayTotal and SubConstructCalenderTotal of the
    // last line, in one walk over its siblings.
    struct SubTotals {
        Yen amount;
        float construct;
        float calendar;
    };
    SubTotals SubTotalsOfLast(std::uint8_t zp = 0) const;
    Yen SubTotal(std::uint8_t zp, Line& amount) const;
    float SubConstructDayTotal(std::uint8_t zp = 0) const;
    float SubConstructDayTotal(std::uint8_t zp, Line& amount) const;
    float SubConstructCalenderTotal(std::uint8_t zp = 0) const;
    float SubConstructCalenderTotal(std::uint8_t zp, Line& amount) const;

    // Totals over the closing lines of steps 1 up to the last line's step;
    // the marker for an empty collection or a step whose closing line has no
    // value. The day totals are kept as whole days, rounded after each step
    // with halves to even; days that do not apply stay out.
    Yen StepTotal() const;
    float StepConstructDayTotal() const;
    float StepConstructCalenderTotal() const;

    // The line with these codes, or none: within the general group (s, g), or
    // for step 0 the last line only (SearchItem) or the last 53 lines
    // (SearchItemDown, read from the end).
    Line SearchItem(std::int16_t s, std::int16_t g, std::int16_t i, std::int16_t c) const;
    Line SearchItemDown(std::int16_t s, std::int16_t g, std::int16_t i, std::int16_t c) const;
    // The general code of the last general line of a step (the line that
    // closes the step's last closed group); 0 when none.
    std::int16_t GeneCount(std::int16_t dan) const;
    // The no-th general line of a step with the cost kind; none when the step
    // has fewer, or a general code of the step has no line.
    Line SearchItemGeneKind(std::int16_t s, std::int16_t k, std::int16_t no = 1) const;
    // How many general lines of the step have the cost kind.
    std::int16_t GeneKindCount(std::int16_t dan, std::int16_t k) const;
    // The first general line of a step with the cost kind and the soil code
    // (the class index): none when there is no such line.
    Line SearchGeneGeoItem(std::int16_t s, std::uint8_t k, std::int16_t geo) const;
    Line SearchGeneMakeInsItem(std::int16_t s, std::uint8_t k, std::int16_t index) const;
    // The general lines of a step in general-code order, a code without a
    // line left out: what SearchGeneGeoItem walks, for a caller that asks
    // one step many times.
    std::vector<Line> GeneralLines(std::int16_t s) const;
    // The number of steps, as the first line after the steps records it; 0
    // when there is no such line.
    std::int16_t StepNum() const;

    // The start-index table. RedimStartIndex empties it for steps 1..indexmax
    // and general codes 1..50; AddStartIndex records where a general group
    // begins (a step or general code outside the table is VbError 9).
    // SetStartIndex keeps a one-dimensional table by step that no search reads.
    void SetStartIndex(std::int16_t curstep, std::int16_t index);
    void RedimStartIndex(std::int16_t indexmax);
    void AddStartIndex(std::int16_t curstep, std::int16_t CurGENE, std::int16_t index);

    // The numbering of a new line of the level (0 outside the steps, 1
    // general, 2 item, 3 class) formed after the collection's last line: its
    // running number, step, general, item and class codes and closing count.
    // firstLineFlag is 1 from the start of a step until its first line, which
    // takes the codes 1..; numbering that line clears it. Returns true when
    // the line opens a general group.
    bool NumberNewLine(clsAmount& line, std::uint8_t level, std::int16_t currentStep,
                       std::uint8_t& firstLineFlag) const;
    // Appends a numbered line and, when it opens a general group, records
    // where the group begins. A group the table cannot hold is VbError 9, and
    // then nothing is appended.
    void AddNumbered(Line line, bool opensGroup);

private:
    // Where the general group after (step, gene) begins, and whether the table
    // names such a position (else the end of the collection).
    struct NextStart {
        std::int32_t position;
        bool found;
    };
    NextStart NextStartIndex(std::int16_t step, std::int16_t gene) const;
    std::int16_t startIndex(std::int16_t step, std::int16_t gene) const;
    // The position of the last line of a general group.
    std::int32_t groupEnd(std::int16_t step, std::int16_t gene) const;
    // The position of the step's last line: before the next step's first group.
    std::int32_t stepEnd(std::int16_t step) const;
    void checkTablePosition(std::int16_t step, std::int16_t gene) const;
    static std::size_t tableSlot(std::int16_t step, std::int16_t gene);
    // The entry of the first filled slot of step `step` (1-based) or a later
    // one, from general code `gene` on in that step; none past the table.
    const std::int16_t* firstFilledFrom(std::int16_t step, std::int16_t gene) const;
    static bool hasCodes(const clsAmount& line, std::int16_t s, std::int16_t g, std::int16_t i, std::int16_t c);
    // The siblings of a reference line, as SubTotal reads them.
    template <class Visit> void forEachSibling(const clsAmount& reference, Visit visit) const;
    // The closing lines of steps 1 up to the last line's step.
    template <class Visit> void forEachStepClosingLine(Visit visit) const;
    // The general lines of a step in general-code order, until one is missing
    // (stopAtGap) or over all of them.
    template <class Visit> void forEachGeneralLine(std::int16_t s, bool stopAtGap, Visit visit) const;

    std::vector<Line> lines_;
    // Entry (s, g) at (s - 1) * 50 + (g - 1); 0 for no entry.
    std::vector<std::int16_t> startIndex_;
    // Which slots of startIndex_ hold a position (above 0): per step a mask
    // of its general codes (bit g - 1), and a mask of the steps with any. The
    // start of the next group is then found without walking the empty rest
    // of the table, which is most of it while an estimate is being built.
    std::vector<std::uint64_t> filledGenes_;
    std::vector<std::uint64_t> filledSteps_;
    std::int16_t startSteps_ = 0;
    std::vector<std::int16_t> stepStartIndex_;
};

} // namespace tarvek::estimate
