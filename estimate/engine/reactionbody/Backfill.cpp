// The closing items of every step: misc item, subtotal, zabuton-frame
// backfill item (mortar behind a share of the bearing plates, priced by the
// plate's size class and the mortar thickness) and total.
//
// The registered prices are the rows of code 87 in the price file: five
// consecutive standard rows (87, shape class, 1..) with the upper sizes, five
// price rows with a column per mortar-thickness class, and the thickness
// texts of the item rows (87, 1..). A read that runs past the list or into the
// rows of another key, or a size that is no number, finds no class: the
// backfill line has no value and the run goes on.

#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/basDirOrov.h"
#include "estimate/engine/basMath.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::estimate {

namespace {

constexpr std::int16_t kBackfillCode = 87;
constexpr int kBackfillClasses = 5;

// A size text read as a whole number of centimetres; none for a text that is
// no number.
std::optional<long> SizeOf(const std::string& text)
{
    const std::string_view trimmed = text::TrimSpaces(text);
    if (trimmed.empty())
        return std::nullopt;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (ec != std::errc{} || end != trimmed.data() + trimmed.size() || !(std::fabs(value) < 2.0e9))
        return std::nullopt;
    return vb::CLng(value);
}

// The plate size in whole centimetres (halves to even); none without a span.
std::optional<long> PlateSizeCm(float maxSpan)
{
    if (isNoSingle(maxSpan))
        return std::nullopt;
    const float cm = maxSpan * 100.0f;
    if (!(std::fabs(cm) < 2.0e9f))
        return std::nullopt;
    return vb::CLng(static_cast<double>(cm));
}

} // namespace

Yen clsRodoFrame::UragomeTankaOf(std::string& sizeText, std::string& spec) const
{
    const std::optional<long> plate = PlateSizeCm(GetMaxSpan());
    if (!plate)
        return kNoYen;
    const long L = *plate;

    if (GetUragomeTankaType() != 0) {
        for (int k = 1; k <= kBackfillClasses; ++k) {
            const std::int32_t size = GetUragomeSize(k);
            if (size == tarvek::kNotEnteredLong || L > size)
                continue;
            const std::int32_t tanka = GetUragomeTanka(k);
            if (tanka == tarvek::kNotEnteredLong)
                return kNoYen;
            sizeText = std::to_string(size);
            spec = "t=" + std::to_string(GetMortarH()) + "cm";
            return tanka;
        }
        return kNoYen;
    }

    const typPRICEINFO& prices = Prices();
    const std::int16_t shape = UragomeShapeType(CurFrame.intNo, CurFrame.intStdd1);
    const PricePosition first = FindAncStddIndex(prices, kBackfillCode, shape, 1);
    if (first == 0)
        return kNoYen;
    int found = -1;
    std::string foundText;
    for (int b = 0; b < kBackfillClasses; ++b) {
        const int position = first + b;
        if (position > prices.usrStdd.count())
            break;
        const typPRICE_STDD& row = prices.usrStdd(position);
        if (row.intMtCode != kBackfillCode || row.intStddCode1 != shape)
            break;
        if (row.strEditName.empty())
            continue;
        const std::optional<long> size = SizeOf(row.strEditName);
        if (!size)
            return kNoYen;
        if (L <= *size) {
            found = b;
            foundText = row.strEditName;
            break;
        }
    }
    if (found < 0)
        return kNoYen;
    sizeText = foundText;

    const std::int16_t thickness = GetMortarHIndex();
    const PricePosition thickFirst = FindItemIndex(prices, kBackfillCode, 1);
    const typPRICE_ITEM* thickRow = thickFirst != 0 && thickness >= 0
                                        ? anc_items::ItemAt(prices, static_cast<PricePosition>(thickFirst + thickness))
                                        : nullptr;
    if (thickRow && thickRow->intMtCode == kBackfillCode)
        spec = "t=" + thickRow->strCaption + "cm";

    const PricePosition priceFirst = FindPriceIndex(prices, kBackfillCode, shape, 1);
    if (priceFirst == 0 || priceFirst + found > prices.usrTanka.count())
        return kNoYen;
    const auto priceRow = static_cast<PricePosition>(priceFirst + found);
    const typPRICE_TANKA& tankaRow = prices.usrTanka(priceRow);
    if (tankaRow.intMtCode != kBackfillCode || tankaRow.intStddCode1 != shape)
        return kNoYen;
    return PriceColumn(priceRow, thickness);
}

float clsRodoFrame::UragomeDayOf() const
{
    const std::optional<long> plate = PlateSizeCm(GetMaxSpan());
    if (!plate)
        return kNoSingle;
    const auto L = static_cast<float>(*plate);

    if (GetUragomeTankaType() != 0) {
        for (int k = 1; k <= kBackfillClasses; ++k) {
            const std::int32_t size = GetUragomeSize(k);
            if (size == tarvek::kNotEnteredLong || static_cast<float>(size) < L)
                continue;
            const float output = GetUragomeDayConstruct(k);
            if (output == tarvek::kNotEnteredSingle)
                return kNoSingle;
            return Reciprocal3(output);
        }
        return kNoSingle;
    }

    const std::int16_t shape = UragomeShapeType(CurFrame.intNo, CurFrame.intStdd1);
    if (shape < 1 || shape > 3)
        return kNoSingle;
    const typBUGA_ZABUTON_KIND& table = Rates().Zabuton.Kind[static_cast<std::size_t>(shape - 1)];
    const std::int16_t thickness = GetMortarHIndex();
    for (std::size_t c = 0; c < table.sglSize.size(); ++c) {
        if (table.sglSize[c] >= L) {
            if (c >= table.sglDayQty.size() || thickness < 0)
                return kNoSingle;
            return Reciprocal3(anc_items::RateAt(table.sglDayQty[c], thickness));
        }
    }
    return kNoSingle;
}

void clsRodoFrame::AddUragomeAmt(const typBUGA_ZAPPI& zappi, std::uint8_t itemMisc, std::uint8_t itemSub,
                                 std::uint8_t itemUragome, std::uint8_t itemTotal)
{
    const auto unitOf = [&](std::uint8_t item) { return item <= kMaxFrameItems ? Items.Tani[item] : std::string(); };
    if (!GetIsUragome()) {
        AddZappiTotalAmt(1, zappi, unitOf(itemTotal), 1.0f, "", itemMisc);
        return;
    }
    if (itemUragome < 1 || itemUragome > kMaxFrameItems)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: item " + std::to_string(itemUragome));
    AddZappiSubTotalAmt(1, zappi, unitOf(itemSub), kNoSingle, "", itemMisc);

    const float qty = isNoSingle(StepAncNum) ? kNoSingle : static_cast<float>(GetUragomeRitu()) * StepAncNum / 100.0f;
    std::string sizeText;
    std::string spec;
    const Yen price = UragomeTankaOf(sizeText, spec);
    const float dayPerUnit = UragomeDayOf();
    std::string remark = sizeText.empty() ? std::string("L=範囲外") : "L=" + sizeText + "cm以下";
    remark += "、施工率" + std::to_string(GetUragomeRitu()) + "%";
    base_.AddAmt(1, 0, Items.Name[itemUragome], spec, Items.Tani[itemUragome], qty, price, kNoYen, remark, dayPerUnit,
                 kNoSingle, -1, itemUragome);
    ItemKingaku[itemUragome] = CalcKingaku(qty, price);
    ItemDay[itemUragome] = CalcItemDay(qty, dayPerUnit);
    AddTotalAmtTanka(1, unitOf(itemTotal), 1.0f, "", itemTotal);
}

} // namespace tarvek::estimate
