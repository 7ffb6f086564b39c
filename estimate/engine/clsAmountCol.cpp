#include "estimate/engine/clsAmountCol.h"

#include "common/VbError.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <iterator>
#include <span>
#include <string>

namespace tarvek::estimate {

// Helpers of this file, named apart so that a unity build never meets another
// file's helper of the same name.
namespace amountcol_impl {

[[noreturn]] void subscriptOutOfRange(const char* what)
{
    throw VbError(VbError::kSubscriptOutOfRange, std::string("Subscript out of range: ") + what);
}

[[noreturn]] void overflow()
{
    throw VbError(VbError::kOverflow, "Overflow");
}

// A 16-bit code one up, as the old runtime counts it: past 32767 is an overflow.
std::int16_t nextCode(std::int16_t code)
{
    if (code == 32767)
        overflow();
    return static_cast<std::int16_t>(code + 1);
}

// a + b, or the marker when 64 bits cannot hold the sum.
Yen addYen(Yen a, Yen b)
{
    Yen sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return kNoYen;
    return sum;
}

bool isSubTotalLine(const clsAmount& line)
{
    return line.strName == kSubTotalLineName;
}

bool countsForZappi(const clsAmount& line, std::uint8_t zp)
{
    return zp == 0 || (zp == 1 && line.bytZappi == 1);
}

// The lines of a search outside the steps: the last 53.
constexpr std::int32_t kLinesAfterSteps = 53;

} // namespace amountcol_impl

// ---- The lines ---------------------------------------------------------------

clsAmountCol::Line clsAmountCol::Add(Line line, std::int32_t idx)
{
    if (!line)
        throw VbError(VbError::kInvalidArgument, "Invalid procedure call or argument");
    if (Count() >= kMaxLines)
        amountcol_impl::overflow();
    if (idx >= 1 && idx <= Count())
        lines_.insert(lines_.begin() + (idx - 1), line);
    else
        lines_.push_back(line);
    return line;
}

const clsAmountCol::Line& clsAmountCol::Item(std::int32_t position) const
{
    if (position < 1 || position > Count())
        amountcol_impl::subscriptOutOfRange("cost line");
    return lines_[static_cast<std::size_t>(position - 1)];
}

void clsAmountCol::Remove(std::int32_t position)
{
    if (position < 1 || position > Count())
        amountcol_impl::subscriptOutOfRange("cost line");
    lines_.erase(lines_.begin() + (position - 1));
}

clsAmountCol::Line clsAmountCol::LastItem() const
{
    return lines_.empty() ? nullptr : lines_.back();
}

// ---- The start-index table -------------------------------------------------------

void clsAmountCol::SetStartIndex(std::int16_t curstep, std::int16_t index)
{
    if (curstep < 1)
        amountcol_impl::subscriptOutOfRange("start index");
    stepStartIndex_.resize(static_cast<std::size_t>(curstep), 0);
    stepStartIndex_[static_cast<std::size_t>(curstep - 1)] = index;
}

void clsAmountCol::RedimStartIndex(std::int16_t indexmax)
{
    startSteps_ = std::max<std::int16_t>(indexmax, 0);
    startIndex_.assign(static_cast<std::size_t>(startSteps_) * kMaxGeneralGroups, 0);
    filledGenes_.assign(static_cast<std::size_t>(startSteps_), 0);
    filledSteps_.assign((static_cast<std::size_t>(startSteps_) + 63) / 64, 0);
}

void clsAmountCol::checkTablePosition(std::int16_t step, std::int16_t gene) const
{
    if (step < 1 || step > startSteps_ || gene < 1 || gene > kMaxGeneralGroups)
        amountcol_impl::subscriptOutOfRange("start index");
}

std::size_t clsAmountCol::tableSlot(std::int16_t step, std::int16_t gene)
{
    return static_cast<std::size_t>(step - 1) * kMaxGeneralGroups + static_cast<std::size_t>(gene - 1);
}

void clsAmountCol::AddStartIndex(std::int16_t curstep, std::int16_t CurGENE, std::int16_t index)
{
    checkTablePosition(curstep, CurGENE);
    startIndex_[tableSlot(curstep, CurGENE)] = index;
    const auto row = static_cast<std::size_t>(curstep - 1);
    const std::uint64_t bit = std::uint64_t{1} << (CurGENE - 1);
    if (index > 0)
        filledGenes_[row] |= bit;
    else
        filledGenes_[row] &= ~bit;
    const std::uint64_t stepBit = std::uint64_t{1} << (row % 64);
    if (filledGenes_[row] != 0)
        filledSteps_[row / 64] |= stepBit;
    else
        filledSteps_[row / 64] &= ~stepBit;
}

std::int16_t clsAmountCol::startIndex(std::int16_t step, std::int16_t gene) const
{
    checkTablePosition(step, gene);
    return startIndex_[tableSlot(step, gene)];
}

const std::int16_t* clsAmountCol::firstFilledFrom(std::int16_t step, std::int16_t gene) const
{
    if (step < 1 || step > startSteps_)
        return nullptr;
    auto row = static_cast<std::size_t>(step - 1);
    if (gene <= kMaxGeneralGroups) {
        if (const std::uint64_t genes = filledGenes_[row] & (~std::uint64_t{0} << (gene - 1)); genes != 0)
            return &startIndex_[row * kMaxGeneralGroups + static_cast<std::size_t>(std::countr_zero(genes))];
    }
    // The first later step with a filled slot, and its first one.
    ++row;
    for (std::size_t word = row / 64; word < filledSteps_.size(); ++word) {
        std::uint64_t steps = filledSteps_[word];
        if (word == row / 64)
            steps &= ~std::uint64_t{0} << (row % 64);
        if (steps == 0)
            continue;
        const std::size_t found = word * 64 + static_cast<std::size_t>(std::countr_zero(steps));
        return &startIndex_[found * kMaxGeneralGroups +
                            static_cast<std::size_t>(std::countr_zero(filledGenes_[found]))];
    }
    return nullptr;
}

clsAmountCol::NextStart clsAmountCol::NextStartIndex(std::int16_t step, std::int16_t gene) const
{
    checkTablePosition(step, gene);
    if (gene == kMaxGeneralGroups) {
        // After the last general code: the start of the step's highest group,
        // when the step has one.
        if (const std::uint64_t genes = filledGenes_[static_cast<std::size_t>(step - 1)]; genes != 0)
            return {startIndex_[tableSlot(step, static_cast<std::int16_t>(64 - std::countl_zero(genes)))], true};
    }
    if (const std::int16_t* p = firstFilledFrom(step, static_cast<std::int16_t>(gene + 1)))
        return {*p, true};
    return {Count(), false};
}

// ---- Searches ----------------------------------------------------------------------

bool clsAmountCol::hasCodes(const clsAmount& line, std::int16_t s, std::int16_t g, std::int16_t i, std::int16_t c)
{
    return line.intStepCode == s && line.intGeneralCode == g && line.intItemCode == i && line.intClassCode == c;
}

clsAmountCol::Line clsAmountCol::SearchItem(std::int16_t s, std::int16_t g, std::int16_t i, std::int16_t c) const
{
    if (s == 0) {
        const Line last = LastItem();
        return last && hasCodes(*last, s, g, i, c) ? last : nullptr;
    }
    const std::int32_t from = startIndex(s, g);
    if (from <= 0)
        return nullptr; // the group was never opened
    const std::int32_t to = groupEnd(s, g);
    for (std::int32_t p = from; p <= to; ++p)
        if (hasCodes(*lines_[static_cast<std::size_t>(p - 1)], s, g, i, c))
            return lines_[static_cast<std::size_t>(p - 1)];
    return nullptr;
}

clsAmountCol::Line clsAmountCol::SearchItemDown(std::int16_t s, std::int16_t g, std::int16_t i, std::int16_t c) const
{
    std::int32_t from = Count();
    std::int32_t to = std::max(Count() - amountcol_impl::kLinesAfterSteps + 1, 1);
    if (s != 0) {
        to = startIndex(s, g);
        if (to <= 0)
            return nullptr; // the group was never opened
        from = groupEnd(s, g);
    }
    for (std::int32_t p = from; p >= to; --p)
        if (hasCodes(*lines_[static_cast<std::size_t>(p - 1)], s, g, i, c))
            return lines_[static_cast<std::size_t>(p - 1)];
    return nullptr;
}

std::int16_t clsAmountCol::GeneCount(std::int16_t dan) const
{
    std::int32_t from = Count();
    std::int32_t to = std::max(Count() - amountcol_impl::kLinesAfterSteps + 1, 1);
    if (dan != 0) {
        const std::int16_t firstGroup = startIndex(dan, 1);
        if (firstGroup <= 0)
            return 0; // the step has no lines
        // From the end of the step down: the general line that closes the
        // step's last group, or, while that group is still open, the one that
        // closed the group before it.
        from = stepEnd(dan);
        to = firstGroup;
    }
    for (std::int32_t p = from; p >= to; --p) {
        const clsAmount& line = *lines_[static_cast<std::size_t>(p - 1)];
        if (line.intStepCode == dan && line.intItemCode == 0 && line.intClassCode == 0)
            return line.intGeneralCode;
    }
    return 0;
}

std::int32_t clsAmountCol::stepEnd(std::int16_t step) const
{
    if (step + 1 > startSteps_)
        return Count();
    checkTablePosition(static_cast<std::int16_t>(step + 1), 1);
    // The first group of any later step: the first filled slot after the
    // step's last one.
    if (const std::int16_t* p = firstFilledFrom(static_cast<std::int16_t>(step + 1), 1))
        return std::min<std::int32_t>(*p - 1, Count());
    return Count();
}

std::int32_t clsAmountCol::groupEnd(std::int16_t step, std::int16_t gene) const
{
    // The group ends before the next one begins, or with the step when it is
    // the step's group 50, or with the collection when no group follows.
    if (gene == kMaxGeneralGroups)
        return stepEnd(step);
    const NextStart next = NextStartIndex(step, gene);
    return next.found ? std::min(next.position - 1, Count()) : Count();
}

template <class Visit> void clsAmountCol::forEachGeneralLine(std::int16_t s, bool stopAtGap, Visit visit) const
{
    const std::int16_t last = GeneCount(s);
    for (std::int16_t g = 1; g <= last && g > 0; ++g) {
        const Line line = s != 0 || !stopAtGap ? SearchItem(s, g, 0, 0) : SearchItemDown(0, g, 0, 0);
        if (!line) {
            if (stopAtGap)
                return;
            continue;
        }
        if (!visit(line))
            return;
    }
}

clsAmountCol::Line clsAmountCol::SearchItemGeneKind(std::int16_t s, std::int16_t k, std::int16_t no) const
{
    Line found;
    std::int32_t seen = 0;
    forEachGeneralLine(s, true, [&](const Line& line) {
        if (line->intKouhiCode == k && ++seen == no) {
            found = line;
            return false;
        }
        return true;
    });
    return found;
}

std::int16_t clsAmountCol::GeneKindCount(std::int16_t dan, std::int16_t k) const
{
    // The number of the last line SearchItemGeneKind finds for the kind.
    std::int16_t count = 0;
    forEachGeneralLine(dan, true, [&](const Line& line) {
        if (line->intKouhiCode == k)
            ++count;
        return true;
    });
    return count;
}

clsAmountCol::Line clsAmountCol::SearchGeneGeoItem(std::int16_t s, std::uint8_t k, std::int16_t geo) const
{
    Line found;
    forEachGeneralLine(s, false, [&](const Line& line) {
        if (line->intKouhiCode == k && line->intGeoCode == geo) {
            found = line;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<clsAmountCol::Line> clsAmountCol::GeneralLines(std::int16_t s) const
{
    std::vector<Line> general;
    const std::int16_t last = s != 0 ? GeneCount(s) : 0;
    if (s == 0 || last > kMaxGeneralGroups) {
        // Outside the steps, or codes the table cannot hold: line by line.
        forEachGeneralLine(s, false, [&](const Line& line) {
            general.push_back(line);
            return true;
        });
        return general;
    }
    // One walk over the step's groups instead of one search per group (each
    // of which reads its group up to the general line that closes it): the
    // first line with the codes within each group's range, as SearchItem
    // finds it.
    struct Group {
        std::int32_t from = 0;
        std::int32_t to = -1;
        Line line;
    };
    std::vector<Group> groups(static_cast<std::size_t>(std::max<std::int16_t>(last, 0)));
    std::int32_t from = Count() + 1;
    std::int32_t to = 0;
    for (std::int16_t g = 1; g <= last; ++g) {
        Group& group = groups[static_cast<std::size_t>(g - 1)];
        group.from = startIndex(s, g);
        if (group.from <= 0)
            continue; // the group was never opened
        group.to = groupEnd(s, g);
        from = std::min(from, group.from);
        to = std::max(to, group.to);
    }
    for (std::int32_t p = from; p <= to; ++p) {
        const Line& line = lines_[static_cast<std::size_t>(p - 1)];
        const std::int16_t g = line->intGeneralCode;
        if (line->intStepCode != s || line->intItemCode != 0 || line->intClassCode != 0 || g < 1 || g > last)
            continue;
        Group& group = groups[static_cast<std::size_t>(g - 1)];
        if (!group.line && p >= group.from && p <= group.to)
            group.line = line;
    }
    for (const Group& group : groups)
        if (group.line)
            general.push_back(group.line);
    return general;
}

clsAmountCol::Line clsAmountCol::SearchGeneMakeInsItem(std::int16_t s, std::uint8_t k, std::int16_t index) const
{
    return SearchGeneGeoItem(s, k, index);
}

std::int16_t clsAmountCol::StepNum() const
{
    const Line line = SearchItemDown(0, 1, 0, 0);
    return line ? line->intItemNum : std::int16_t{0};
}

// ---- Sub totals ------------------------------------------------------------------------

template <class Visit> void clsAmountCol::forEachSibling(const clsAmount& reference, Visit visit) const
{
    const std::int16_t s = reference.intStepCode;
    const std::int16_t g = reference.intGeneralCode;
    const std::int16_t i = reference.intItemCode;
    const std::int16_t c = reference.intClassCode;
    if (s != 0 && (c > 0 || i > 0)) {
        // The class lines of an item, or the item lines of a general group,
        // all lie in one group: one walk over it finds each sibling's first
        // line, as SearchItem would one by one.
        const std::int16_t n = c > 0 ? c : i;
        const std::int32_t from = startIndex(s, g);
        if (from <= 0)
            return; // the group was never opened
        const std::int32_t to = groupEnd(s, g);
        // Found lines by code; a short family (the usual) needs no allocation.
        std::array<const clsAmount*, 64> few{};
        std::vector<const clsAmount*> many;
        if (n >= static_cast<std::int16_t>(few.size()))
            many.assign(static_cast<std::size_t>(n) + 1, nullptr);
        const std::span<const clsAmount*> found =
            many.empty() ? std::span<const clsAmount*>(few) : std::span<const clsAmount*>(many);
        std::int32_t missing = n;
        for (std::int32_t p = from; p <= to && missing > 0; ++p) {
            const clsAmount& line = *lines_[static_cast<std::size_t>(p - 1)];
            if (line.intStepCode != s || line.intGeneralCode != g)
                continue;
            std::int16_t k = 0;
            if (c > 0 && line.intItemCode == i)
                k = line.intClassCode;
            else if (c <= 0 && line.intClassCode == 0)
                k = line.intItemCode;
            if (k < 1 || k > n || found[static_cast<std::size_t>(k)])
                continue;
            found[static_cast<std::size_t>(k)] = &line;
            --missing;
        }
        for (std::int16_t k = 1; k <= n; ++k) {
            const clsAmount* sibling = found[static_cast<std::size_t>(k)];
            if (sibling && !visit(*sibling))
                return;
        }
        return;
    }
    for (std::int16_t k = 1; k > 0 && k <= (c > 0 ? c : i > 0 ? i : g > 0 ? g : 0); ++k) {
        const Line sibling = c > 0 ? SearchItem(s, g, i, k) : i > 0 ? SearchItem(s, g, k, 0) : SearchItem(s, k, 0, 0);
        if (sibling && !visit(*sibling))
            return;
    }
}

Yen clsAmountCol::SubTotal(std::uint8_t zp) const
{
    Line amount;
    return SubTotal(zp, amount);
}

Yen clsAmountCol::SubTotal(std::uint8_t zp, Line& amount) const
{
    if (!amount)
        amount = LastItem();
    if (!amount)
        return kNoYen; // nothing to total
    Yen sum = 0;
    forEachSibling(*amount, [&](const clsAmount& sibling) {
        if (isNoYen(sibling.lngKingaku)) {
            sum = kNoYen;
            return false;
        }
        if (!amountcol_impl::isSubTotalLine(sibling) && sibling.lngKingaku >= 0 &&
            amountcol_impl::countsForZappi(sibling, zp))
            sum = amountcol_impl::addYen(sum, sibling.lngKingaku);
        return !isNoYen(sum);
    });
    return sum;
}

clsAmountCol::SubTotals clsAmountCol::SubTotalsOfLast(std::uint8_t zp) const
{
    if (lines_.empty())
        return {kNoYen, kNoSingle, kNoSingle};
    const clsAmount& last = *lines_.back();
    // Each sum as its own member forms it: it stops at its first sibling
    // without a value, the others go on.
    SubTotals sums{0, 0.0f, 0.0f};
    bool amountDone = false;
    bool constructDone = false;
    bool calendarDone = false;
    const auto addDays = [zp](float& sum, bool& done, const clsAmount& sibling, float days) {
        if (isNoSingle(days)) {
            sum = kNoSingle;
            done = true;
        } else if (!amountcol_impl::isSubTotalLine(sibling) && days > -1.0f &&
                   amountcol_impl::countsForZappi(sibling, zp)) {
            sum += days;
        }
    };
    forEachSibling(last, [&](const clsAmount& sibling) {
        if (!amountDone) {
            if (isNoYen(sibling.lngKingaku)) {
                sums.amount = kNoYen;
                amountDone = true;
            } else {
                if (!amountcol_impl::isSubTotalLine(sibling) && sibling.lngKingaku >= 0 &&
                    amountcol_impl::countsForZappi(sibling, zp))
                    sums.amount = amountcol_impl::addYen(sums.amount, sibling.lngKingaku);
                amountDone = isNoYen(sums.amount);
            }
        }
        if (!constructDone)
            addDays(sums.construct, constructDone, sibling, sibling.sglConstruct);
        if (!calendarDone)
            addDays(sums.calendar, calendarDone, sibling, sibling.sglCalendar);
        return !(amountDone && constructDone && calendarDone);
    });
    return sums;
}

namespace amountcol_impl {

template <class Read, class ForEach> float subDayTotal(std::uint8_t zp, Read read, ForEach forEach)
{
    float sum = 0.0f;
    forEach([&](const clsAmount& sibling) {
        const float days = read(sibling);
        if (isNoSingle(days)) {
            sum = kNoSingle;
            return false;
        }
        if (!isSubTotalLine(sibling) && days > -1.0f && countsForZappi(sibling, zp))
            sum += days;
        return true;
    });
    return sum;
}

} // namespace amountcol_impl

float clsAmountCol::SubConstructDayTotal(std::uint8_t zp) const
{
    Line amount;
    return SubConstructDayTotal(zp, amount);
}

float clsAmountCol::SubConstructDayTotal(std::uint8_t zp, Line& amount) const
{
    if (!amount)
        amount = LastItem();
    if (!amount)
        return kNoSingle;
    const clsAmount& reference = *amount;
    return amountcol_impl::subDayTotal(
        zp, [](const clsAmount& line) { return line.sglConstruct; },
        [&](auto visit) { forEachSibling(reference, visit); });
}

float clsAmountCol::SubConstructCalenderTotal(std::uint8_t zp) const
{
    Line amount;
    return SubConstructCalenderTotal(zp, amount);
}

float clsAmountCol::SubConstructCalenderTotal(std::uint8_t zp, Line& amount) const
{
    if (!amount)
        amount = LastItem();
    if (!amount)
        return kNoSingle;
    const clsAmount& reference = *amount;
    return amountcol_impl::subDayTotal(
        zp, [](const clsAmount& line) { return line.sglCalendar; },
        [&](auto visit) { forEachSibling(reference, visit); });
}

// ---- Step totals -------------------------------------------------------------------------

template <class Visit> void clsAmountCol::forEachStepClosingLine(Visit visit) const
{
    const std::int16_t steps = lines_.back()->intStepCode;
    for (std::int16_t k = 1; k > 0 && k <= steps; ++k) {
        const std::int16_t g = GeneCount(k);
        if (g <= 0)
            continue; // the step has no general line
        if (const Line closing = SearchItem(k, g, 0, 0); closing && !visit(*closing))
            return;
    }
}

Yen clsAmountCol::StepTotal() const
{
    if (lines_.empty())
        return kNoYen;
    Yen sum = 0;
    forEachStepClosingLine([&](const clsAmount& closing) {
        if (isNoYen(closing.lngKingaku)) {
            sum = kNoYen;
            return false;
        }
        if (closing.lngKingaku >= 0)
            sum = amountcol_impl::addYen(sum, closing.lngKingaku);
        return !isNoYen(sum);
    });
    return sum;
}

namespace amountcol_impl {

// Whole days, rounded after each step with halves to even (2.5 gives 2, then
// 2 + 3.5 gives 6).
template <class Read, class ForEach> float stepDayTotal(Read read, ForEach forEach)
{
    std::int64_t whole = 0;
    bool missing = false;
    forEach([&](const clsAmount& closing) {
        const float days = read(closing);
        if (isNoSingle(days)) {
            missing = true;
            return false;
        }
        if (days > -1.0f)
            whole = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(whole) + days));
        return true;
    });
    return missing ? kNoSingle : static_cast<float>(whole);
}

} // namespace amountcol_impl

float clsAmountCol::StepConstructDayTotal() const
{
    if (lines_.empty())
        return kNoSingle;
    return amountcol_impl::stepDayTotal([](const clsAmount& line) { return line.sglConstruct; },
                                        [&](auto visit) { forEachStepClosingLine(visit); });
}

float clsAmountCol::StepConstructCalenderTotal() const
{
    if (lines_.empty())
        return kNoSingle;
    return amountcol_impl::stepDayTotal([](const clsAmount& line) { return line.sglCalendar; },
                                        [&](auto visit) { forEachStepClosingLine(visit); });
}

// ---- Numbering -------------------------------------------------------------------------

bool clsAmountCol::NumberNewLine(clsAmount& line, std::uint8_t level, std::int16_t currentStep,
                                 std::uint8_t& firstLineFlag) const
{
    if (level > kClassLevel)
        throw VbError(VbError::kInvalidArgument, "Invalid procedure call or argument");
    const clsAmount* previous = lines_.empty() ? nullptr : lines_.back().get();

    if (level == 0) {
        // A line after the steps: general codes run on from 1, and each
        // records the number of the last step.
        line.intStepCode = 0;
        line.intGeneralCode = 0;
        line.intItemCode = 0;
        line.intClassCode = 0;
        if (!previous) {
            line.intItemNum = 0;
        } else if (previous->intStepCode > 0) {
            line.intItemNum = previous->intStepCode;
            line.intGeneralCode = 1;
        } else {
            line.intItemNum = previous->intItemNum;
            line.intGeneralCode = amountcol_impl::nextCode(previous->intGeneralCode);
        }
        return false;
    }

    line.intStepCode = currentStep;
    if (firstLineFlag == 1) {
        firstLineFlag = 0;
        line.intNo = 1;
        line.intGeneralCode = 1;
        line.intItemCode = level == kGeneralLevel ? 0 : 1;
        line.intClassCode = level == kClassLevel ? 1 : 0;
        line.intItemNum = 0;
        return true;
    }
    if (!previous)
        throw VbError(VbError::kInvalidArgument, "Invalid procedure call or argument"); // no step started

    const std::uint8_t kind = previous->ItemKind();
    line.intNo = amountcol_impl::nextCode(previous->intNo);
    const bool opensGroup = kind == kGeneralLevel; // a general line closed the previous group
    line.intGeneralCode = opensGroup ? amountcol_impl::nextCode(previous->intGeneralCode) : previous->intGeneralCode;
    if (level == kGeneralLevel)
        line.intItemCode = 0;
    else if (kind == kClassLevel)
        line.intItemCode = previous->intItemCode;
    else
        line.intItemCode = amountcol_impl::nextCode(previous->intItemCode);
    if (level == kClassLevel)
        line.intClassCode = kind == kClassLevel ? amountcol_impl::nextCode(previous->intClassCode) : std::int16_t{1};
    else
        line.intClassCode = 0;
    if (level == kind)
        line.intItemNum = 0;
    else if (level == kGeneralLevel)
        line.intItemNum = previous->intItemCode;
    else if (level == kItemLevel)
        line.intItemNum = previous->intClassCode;
    else
        line.intItemNum = 0;
    return opensGroup;
}

void clsAmountCol::AddNumbered(Line line, bool opensGroup)
{
    if (!line)
        throw VbError(VbError::kInvalidArgument, "Invalid procedure call or argument");
    if (Count() >= kMaxLines)
        amountcol_impl::overflow();
    if (!opensGroup) {
        lines_.push_back(std::move(line));
        return;
    }
    const std::int16_t step = line->intStepCode;
    const std::int16_t gene = line->intGeneralCode;
    checkTablePosition(step, gene);
    const auto position = static_cast<std::int16_t>(step == 1 && gene == 1 ? 1 : Count() + 1);
    lines_.push_back(std::move(line));
    AddStartIndex(step, gene, position);
}

} // namespace tarvek::estimate
