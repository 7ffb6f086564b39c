// The summary after the steps: one line per general item over all steps, or,
// for the bodies that carry backfill in their own row (site-cast frames,
// shotcrete frames, continuous plates), every item step by step with a sum
// line per item and a grand total.
//
// Item numbers mean the items of one kind: a step priced as another kind than
// the summary's is passed over, as is a step without the item's line (it adds
// nothing, rather than repeating the step before it).

#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"

#include <string>

namespace tarvek::estimate {

namespace {

constexpr const char* kSumLineName = "       (計)";

Yen SummaryAddYen(Yen a, Yen b) noexcept
{
    return isNoYen(a) || isNoYen(b) ? kNoYen : a + b;
}

float SummaryAddDays(float a, float b) noexcept
{
    return isNoSingle(a) || isNoSingle(b) ? kNoSingle : a + b;
}

} // namespace

std::uint8_t clsRodoFrame::InputItemNo(std::uint8_t rodoKind) noexcept
{
    if (rodoKind == 7 || rodoKind == 8)
        return 3;
    if (rodoKind == 11)
        return 2;
    return 0;
}

void clsRodoFrame::AddGeneSummary()
{
    if (base_.WithItem() == 0)
        return;
    const std::uint8_t kind = base_.RodoKind;
    const int n = std::min<int>(GeneralItemCount(kind), Items.Count);
    const clsAmountCol& lines = *base_.GetAmtCol();
    const bool backfill = GetIsUragome();

    // The total-class lines show what the last item with lines left.
    Yen totalAmount = 0;
    float totalConstruct = 0.0f;
    float totalCalendar = 0.0f;
    for (int b = 1; b <= n; ++b) {
        float qtySum = 0.0f;
        Yen amountSum = 0;
        float day = 0.0f;
        float constructSum = 0.0f;
        float calendarSum = 0.0f;
        int found = 0;
        Yen lastTanka = kNoYen;
        std::string lastSpec;
        std::string lastRemark;
        for (int e = 1; e <= stepNum_; ++e) {
            if (stepKind_[static_cast<std::size_t>(e - 1)] != kind)
                continue;
            const auto line = lines.SearchGeneGeoItem(static_cast<std::int16_t>(e), static_cast<std::uint8_t>(b), -1);
            if (!line)
                continue;
            ++found;
            qtySum = SummaryAddDays(qtySum, line->sglSuryo);
            amountSum = SummaryAddYen(amountSum, line->lngKingaku);
            totalAmount = amountSum;
            lastTanka = line->lngTanka;
            lastSpec = line->strKikaku;
            lastRemark = line->strBikou;
            day = line->sglDay;
            const float c = line->sglConstruct;
            if (daysNotApplicable(c)) {
                constructSum = kDaysNotApplicable;
                calendarSum = kDaysNotApplicable;
                totalConstruct = kNoSingle;
                totalCalendar = kDaysNotApplicable;
            } else if (isNoSingle(c) || isNoSingle(constructSum)) {
                constructSum = calendarSum = totalConstruct = totalCalendar = kNoSingle;
            } else {
                constructSum += c;
                calendarSum = SummaryAddDays(calendarSum, line->sglCalendar);
                totalConstruct = constructSum;
                totalCalendar = calendarSum;
            }
        }
        if (found == 0) {
            qtySum = day = constructSum = calendarSum = kNoSingle;
            amountSum = kNoYen;
        }

        const auto at = static_cast<std::size_t>(b);
        const std::string& name = Items.Name[at];
        const std::string& unit = Items.Tani[at];
        const std::int16_t cls = Items.Class[at];
        const auto kouhi = static_cast<std::uint8_t>(b);
        if (cls == item_class::kMisc || cls == item_class::kLumpSum) {
            base_.AddAmtGene(0, 0, name, "", unit, 1.0f, kNoYen, amountSum, lastRemark, day, constructSum, calendarSum,
                             -1, kouhi);
        } else if (cls == item_class::kTotal || (cls == item_class::kSubTotal && backfill)) {
            base_.AddAmtGene(0, 0, name, "", unit, kNoSingle, kNoYen, totalAmount, "", kNoSingle, totalConstruct,
                             totalCalendar, -1, kouhi);
        } else if (cls == item_class::kSubTotal || (cls == item_class::kBackfill && !backfill)) {
            continue;
        } else {
            base_.AddAmtGene(0, 0, name, lastSpec, unit, qtySum, lastTanka, amountSum, lastRemark, day, constructSum,
                             calendarSum, -1, kouhi);
        }
    }
}

void clsRodoFrame::AddGeneSummaryUragome()
{
    if (base_.WithItem() == 0)
        return;
    const std::uint8_t kind = base_.RodoKind;
    const int n = std::min<int>(GeneralItemCount(kind), Items.Count);
    const clsAmountCol& lines = *base_.GetAmtCol();
    const bool backfill = GetIsUragome();
    const bool noUserItem = GetNameIn().empty();
    const std::uint8_t userItem = InputItemNo(kind);
    const std::string stepCount = std::to_string(stepNum_);

    Yen miscTotal = 0;
    Yen itemsTotal = 0;
    float grandConstruct = 0.0f;
    float grandCalendar = 0.0f;
    // The values of the item loop the grand total line reads: those the total
    // item left.
    float stepQty = 0.0f;
    float day = 0.0f;
    for (int b = 1; b <= n; ++b) {
        const auto at = static_cast<std::size_t>(b);
        const std::string& name = Items.Name[at];
        const std::string& unit = Items.Tani[at];
        const auto kouhi = static_cast<std::uint8_t>(b);
        const bool isMisc = name == kItemNameMisc;
        const bool isTotal = name == kItemNameTotal;
        const bool isSubTotal = name == kItemNameSubTotal;
        const bool isBackfill = name == kItemNameBackfill;
        const bool leftOutUser = b == userItem && noUserItem;
        const bool stepLines = !isMisc && !isTotal && !isSubTotal && (!isBackfill || backfill) && !leftOutUser;

        stepQty = 0.0f;
        day = 0.0f;
        Yen stepAmount = 0;
        Yen runAmount = 0;
        float runConstruct = 0.0f;
        float runCalendar = 0.0f;
        float stepConstruct = 0.0f;
        float stepCalendar = 0.0f;
        std::string lastRemark;
        int found = 0;
        for (int e = 1; e <= stepNum_; ++e) {
            if (stepKind_[static_cast<std::size_t>(e - 1)] != kind)
                continue;
            const auto line = lines.SearchGeneGeoItem(static_cast<std::int16_t>(e), static_cast<std::uint8_t>(b), -1);
            if (!line)
                continue;
            ++found;
            stepQty = isNoSingle(line->sglSuryo) || isNoSingle(stepQty) ? kNoSingle : line->sglSuryo;
            stepAmount = isNoYen(line->lngKingaku) || isNoYen(stepAmount) ? kNoYen : line->lngKingaku;
            runAmount = SummaryAddYen(runAmount, stepAmount);
            const Yen stepTanka = line->lngTanka;
            lastRemark = line->strBikou;
            day = line->sglDay;
            const float c = line->sglConstruct;
            if (daysNotApplicable(c)) {
                stepConstruct = stepCalendar = kDaysNotApplicable;
                runConstruct = runCalendar = kNoSingle;
            } else if (isNoSingle(c)) {
                stepConstruct = stepCalendar = runConstruct = runCalendar = kNoSingle;
            } else {
                stepConstruct = c;
                stepCalendar = line->sglCalendar;
                runConstruct = SummaryAddDays(runConstruct, c);
                runCalendar = SummaryAddDays(runCalendar, line->sglCalendar);
            }

            if (isMisc) {
                if (!isNoYen(stepAmount))
                    miscTotal += stepAmount;
            } else if (stepLines) {
                itemsTotal = SummaryAddYen(itemsTotal, stepAmount);
                base_.AddAmtGene(0, 0, name, line->strKikaku, unit, stepQty, stepTanka, stepAmount,
                                 std::to_string(e) + "段/" + stepCount + "段", day, stepConstruct, stepCalendar, -1,
                                 kouhi);
            }
        }
        if (found == 0) {
            stepQty = day = stepConstruct = stepCalendar = kNoSingle;
            stepAmount = kNoYen;
            runAmount = kNoYen;
            runConstruct = runCalendar = kNoSingle;
        }

        if (isMisc) {
            base_.AddAmtGene(0, 0, name, "", unit, 1.0f, kNoYen, miscTotal, lastRemark, day, stepConstruct,
                             stepCalendar, -1, kouhi);
        } else if (isSubTotal && backfill) {
            base_.AddAmtGene(0, 0, name, "", "", kNoSingle, kNoYen, runAmount, "", day, runConstruct, runCalendar, -1,
                             kouhi);
        } else if (stepLines) {
            base_.AddAmtGene(0, 0, kSumLineName, "", "", kNoSingle, kNoYen, runAmount, "", kNoSingle, runConstruct,
                             runCalendar, -1, kouhi);
            if (isNoSingle(runConstruct) || isNoSingle(grandConstruct)) {
                grandConstruct = grandCalendar = kNoSingle;
            } else {
                grandConstruct += runConstruct;
                grandCalendar = SummaryAddDays(grandCalendar, runCalendar);
            }
        }
    }
    if (n < 1)
        return;
    const auto last = static_cast<std::size_t>(n);
    base_.AddAmtGene(0, 0, Items.Name[last], "", Items.Tani[last], stepQty, kNoYen,
                     SummaryAddYen(miscTotal, itemsTotal), "", day, grandConstruct, grandCalendar, -1,
                     static_cast<std::uint8_t>(n));
}

} // namespace tarvek::estimate
