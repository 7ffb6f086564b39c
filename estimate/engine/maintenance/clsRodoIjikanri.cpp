#include "estimate/engine/maintenance/clsRodoIjikanri.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/ItemsSSL.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace tarvek::estimate {

namespace maintenance_detail {
namespace {

constexpr std::uint8_t kRodoKindMaintenance = 28;
constexpr std::int32_t kNoExtent = std::numeric_limits<std::int32_t>::min();
constexpr char kZappiName[] = "諸雑費";

// Whole numbers of the settings as the remarks write them; empty when not
// entered.
std::string IntegerText(std::int64_t v, std::int64_t none)
{
    return v == none ? std::string() : std::to_string(v);
}

std::string RateText(double v)
{
    return v == kNoDouble ? std::string() : vb::CStr(v);
}

// rate % of base, to the yen with halves to the even yen after the cleaning
// to three decimals (the estimate's misc rounding: 0.1 % of 6,500 is 6.5,
// so 6, although the Single 0.1 makes it a hair above); no value without a
// rate or a base.
Yen PercentOf(float rate, Yen base)
{
    if (rate == kNoSingle || isNoYen(base))
        return kNoYen;
    // A rate of -1.0 is one the rate editor left empty: no misc cost, as in
    // the anchor works, never a negative one.
    if (rate == -1.0f)
        return 0;
    return HalfEvenYen(static_cast<double>(rate) * static_cast<double>(base) / 100.0);
}

Yen SumWithMarkers(std::span<const Yen> amounts)
{
    Yen sum = 0;
    for (const Yen v : amounts) {
        if (isNoYen(v))
            return kNoYen;
        sum += v;
    }
    return sum;
}

// The rate of load class c and anchorage k; no value outside the table.
float RateOf(const typBUGA_TABLE& table, int loadClass, int anchorage)
{
    if (loadClass < 0 || loadClass >= static_cast<int>(table.Buga.size()))
        return kNoSingle;
    const std::vector<float>& row = table.Buga[static_cast<std::size_t>(loadClass)];
    if (anchorage < 0 || anchorage >= static_cast<int>(row.size()))
        return kNoSingle;
    return row[static_cast<std::size_t>(anchorage)];
}

} // namespace
} // namespace maintenance_detail

namespace md = maintenance_detail;

IjikanriQuantity IjikanriWorkQuantity(std::int16_t calcType, double ritu, std::int16_t perExtent, std::int32_t extent,
                                      std::int16_t count, float horzSpace, std::int16_t rows, float anchors,
                                      bool fixing)
{
    IjikanriQuantity result;
    const std::string countText = md::IntegerText(count, kNoInteger);
    // An empty number of executions would price a negative quantity: it has
    // no value, as have the anchors of a step without them.
    const bool countGiven = count != kNoInteger && anchors != kNoSingle;
    if (calcType != 0) {
        result.remarks = "本数" + md::IntegerText(perExtent, kNoInteger) + "本(延長" +
                         md::IntegerText(extent, md::kNoExtent) + "m)、実施回数" + countText + "回";
        // The whole count is (extent / spacing) x rows; without a spacing, an
        // extent or rows there is none to take a share of.
        const bool shareGiven = perExtent != kNoInteger && extent != md::kNoExtent && extent != 0 &&
                                horzSpace != kNoSingle && horzSpace != 0.0f && rows > 0;
        if (!countGiven || !shareGiven)
            return result;
        const double whole = static_cast<double>(extent) / static_cast<double>(horzSpace) * rows;
        const float rate = std::min(vb::CSng(static_cast<double>(perExtent) / whole * 100.0), 100.0f);
        result.quantity = RoundOff(vb::CSng(count * static_cast<double>(rate) * anchors / 100.0), 0.001f);
        return result;
    }
    result.remarks = "実施率" + md::RateText(ritu) + (fixing ? "%, 実施回数" : "%、実施回数") + countText + "回";
    if (!countGiven || ritu == kNoDouble)
        return result;
    result.quantity = RoundOff(vb::CSng(ritu / 100.0 * count * anchors), 0.001f);
    return result;
}

clsRodoIjikanri::clsRodoIjikanri(RodoState& state) : base_(state), state_(&state) {}

std::uint8_t clsRodoIjikanri::RodoAssembleType()
{
    const std::uint8_t type = base_.RodoAssembleType();
    state_->CurAssembleType = type;
    return type;
}

Yen clsRodoIjikanri::StepKingaku(int step) const
{
    if (step < 1 || step > static_cast<int>(stepKingaku_.size()))
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: step " + std::to_string(step));
    return stepKingaku_[static_cast<std::size_t>(step - 1)];
}

void clsRodoIjikanri::SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, std::uint8_t withItem)
{
    const std::int16_t rows = comm.bytUnit == 0 ? comm.intStepNumFrame : comm.intStepNumAnc;
    SetCondAnc(anc, comm.intStepNumAnc, rows);
    base_.SetCondChoice(choice);
    base_.SetCondComm(comm);
    base_.WithItem(withItem);
    iji_ = BuildCondIji(choice, comm);
}

void clsRodoIjikanri::SetCondAnc(AncRows anc, std::int16_t stepNum, std::int16_t constructionRows)
{
    if (stepNum < 1)
        return;
    if (stepNum > kMaxStepRows)
        throw VbError(VbError::kOverflow, "Overflow: " + std::to_string(stepNum) + " anchor rows");
    if (static_cast<std::size_t>(stepNum) > anc.size())
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: " + std::to_string(stepNum) + " steps, " +
                                                         std::to_string(anc.size()) + " rows");
    for (int i = 0; i < stepNum; ++i)
        NormalizeCondAnc(anc[static_cast<std::size_t>(i)]);
    rows_ = CopyStepRows(anc, stepNum);
    stepNum_ = stepNum;
    constructionRows_ = constructionRows;
}

std::uint8_t clsRodoIjikanri::Rodo()
{
    if (stepNum_ <= 0) {
        totalKingaku_ = 0;
        return 0;
    }
    stepKingaku_.assign(static_cast<std::size_t>(stepNum_), kNoYen);
    totalKingaku_ = kNoYen;
    if (base_.Rodo() != 0)
        return 0;
    base_.SetAmountColStep(0);
    for (int step = 1; step <= stepNum_; ++step) {
        itemKingaku_.fill(0);
        base_.curstep(static_cast<std::int16_t>(step));
        base_.RodoKind = md::kRodoKindMaintenance;
        curAnc_ = rows_[static_cast<std::size_t>(step - 1)];
        ancCount_ = RoundOff(curAnc_.usrComm.sglAncNum, 0.01f);
        InitStepItems();
        RodoIjikanriStep();
        // Steps and the total go on in 32-bit fields: too large is no value.
        stepKingaku_[static_cast<std::size_t>(step - 1)] =
            StoredLong(md::SumWithMarkers(std::span<const Yen>(itemKingaku_).subspan(1, kItemZappi)));
    }
    AddIjikanriSummaryLines();
    totalKingaku_ = StoredLong(md::SumWithMarkers(stepKingaku_));
    return 0;
}

void clsRodoIjikanri::InitStepItems()
{
    labourOn_.fill(false);
    for (const int kind : {0, 1, 2, 9, 10})
        labourOn_[static_cast<std::size_t>(kind)] = true;
    const typBUGA_IJI& rates = state_->BugaData.Iji;
    itemName_ = {"", "リフトオフ試験工", "再緊張定着工", md::kZappiName, std::string(kTotalLineName)};
    itemTani_ = {"", "本", "本", "式", ""};
    itemTableQty_ = {0, rates.LiftOff.Per.intPer, rates.Saikinchou.Per.intPer, 1, 1};
}

void clsRodoIjikanri::RodoIjikanriStep()
{
    RodoWork(false);
    RodoWork(true);
    curItem_ = kItemZappi;
    itemKingaku_[kItemZappi] = StepZappiKingaku(state_->BugaData.Iji.Zappi);
    CloseIjikanriTable(1, state_->BugaData.Iji.Zappi, itemTani_[kItemTotal], 1.0f, "", kItemZappi);
}

void clsRodoIjikanri::RodoWork(bool fixing)
{
    curItem_ = fixing ? kItemFix : kItemLiftoff;
    classKingaku_.fill(0);
    // The design load is read as a Single, as the conditions hand it on.
    const std::uint8_t loadClass = ssl::GetLoadClass(static_cast<float>(iji_.Td));
    const std::string spec = ssl::LoadClassName(loadClass);
    const IjikanriQuantity q =
        fixing ? IjikanriWorkQuantity(iji_.FixCalcType, iji_.FixRitu, iji_.FixHonsu, iji_.SekouEntyou, iji_.FixCount,
                                      curAnc_.usrComm.sglHorzSpace, static_cast<std::int16_t>(constructionRows_),
                                      ancCount_, true)
               : IjikanriWorkQuantity(iji_.LiftoffCalcType, iji_.LiftoffRitu, iji_.LiftoffHonsu, iji_.SekouEntyou,
                                      iji_.LiftoffCount, curAnc_.usrComm.sglHorzSpace,
                                      static_cast<std::int16_t>(constructionRows_), ancCount_, false);
    const Yen price = WorkTanka(fixing, loadClass);
    AddIjikanriItemLine(spec, q.quantity, price, q.remarks);
    itemKingaku_[static_cast<std::size_t>(curItem_)] = CalcKingaku(q.quantity, price);
}

Yen clsRodoIjikanri::WorkTanka(bool fixing, std::uint8_t loadClass)
{
    const typBUGA_IJI& rates = state_->BugaData.Iji;
    const typBUGA_TABLE& table = fixing ? rates.Saikinchou : rates.LiftOff;
    const int anchorage = (fixing ? iji_.FixingTeityakuType : iji_.LiftoffTeityakuType) + 1;

    // Labour: days per table quantity at the crew's day cost.
    const float days = RoundOff(md::RateOf(table, loadClass, anchorage), 0.001f);
    if (fixing)
        labourOn_[10] = false; // the re-tensioning crew has no 技術員
    const Yen crewPerDay = table.Hensei.empty() ? kNoYen : AddCrewLines(table.Hensei.front());
    classKingaku_[kClassLabour] = CalcKingaku(days, crewPerDay);
    base_.AddAmt(2, IsInZappiBase(table.Zappi, kClassLabour), "労務費", "", "日", days, crewPerDay, kNoYen,
                 TeityakuTypeText(anchorage), kNoSingle, kNoSingle, -1, 0);

    // The tensioning jig of the lift-off test counts as machine cost.
    if (!fixing && iji_.IsLiftoffZairyou != 0 && IsJiguHeadType()) {
        const Yen jig = iji_.LiftoffZairyouTanka;
        classKingaku_[kClassMachine] = CalcKingaku(1.0f, jig);
        base_.AddAmt(2, 0, iji_.LiftoffZairyoumei, "", "本", 1.0f, jig, kNoYen, "", kNoSingle, kNoSingle, -1, 0);
    }

    const auto tableQty = static_cast<float>(table.Per.intPer);
    CloseIjikanriTable(2, table.Zappi, itemTani_[static_cast<std::size_t>(curItem_)], tableQty, "", 0);
    classKingaku_[fixing ? kClassMachine : kClassMaterial] = TableZappiKingaku(table.Zappi);
    const Yen sum = md::SumWithMarkers(std::span<const Yen>(classKingaku_).subspan(1));
    return DivRound(YenAmount(sum), Divisor(tableQty));
}

Yen clsRodoIjikanri::AddCrewLines(const typBUGA_VAL& crew)
{
    const typPRICEINFO& info = state_->PriceInfo;
    const PricePosition first = FindItemIndex(info, kMtCodeLabour, 1);
    std::array<Yen, 11> amounts{};
    // Labour kinds above 10 are not priced by these works.
    const int highest = std::min<int>({crew.intMax, 10, static_cast<int>(crew.sglVal.size()) - 1});
    for (int kind = 0; kind <= highest; ++kind) {
        if (!labourOn_[static_cast<std::size_t>(kind)])
            continue;
        std::string name;
        std::string unit;
        if (first > 0 && first + kind <= info.usrItem.count()) {
            name = info.usrItem(first + kind).strName;
            unit = info.usrItem(first + kind).strTani;
        }
        const float persons = RoundOff(crew.sglVal[static_cast<std::size_t>(kind)], 0.001f);
        if (persons <= 0.0f && persons != kNoSingle)
            continue;
        const Yen wage = base_.RoumuPriceIndex > 0 ? Yen{info.usrTanka(base_.RoumuPriceIndex).price(kind + 1)} : kNoYen;
        base_.AddAmt(3, 0, name, "", unit, persons, wage, kNoYen, "", kNoSingle, kNoSingle, -1, 0);
        amounts[static_cast<std::size_t>(kind)] = CalcKingaku(persons, wage);
    }
    AddIjikanriTotalLine(3, "日", 1.0f, "", 0);
    return md::SumWithMarkers(amounts);
}

void clsRodoIjikanri::CloseIjikanriTable(std::uint8_t level, const typBUGA_ZAPPI& zappi, std::string_view unit,
                                         float tableQty, std::string_view spec, std::uint8_t kouhi)
{
    if (base_.WithItem() == 0)
        return;
    AddIjikanriZappiLine(level, zappi, kouhi);
    AddIjikanriTotalLine(level, unit, tableQty, spec, static_cast<std::uint8_t>(kouhi + 1));
}

void clsRodoIjikanri::AddIjikanriZappiLine(std::uint8_t level, const typBUGA_ZAPPI& zappi, std::uint8_t kouhi)
{
    if (base_.WithItem() == 0)
        return;
    const Yen lineBase = base_.GetSubTotal(1);
    // A rate not entered (-1.0, or the file's no-value marker) prices nothing.
    const bool noRate = zappi.sglRitu == -1.0f || zappi.sglRitu == kNoSingle;
    const Yen amount = noRate ? kNoYen : md::PercentOf(zappi.sglRitu, lineBase);
    std::string remarks;
    if (!(noRate && zappi.bytBase == 0))
        remarks =
            std::string(ZappiBasePrefix(zappi.bytBase)) + (noRate ? std::string() : vb::CStr(zappi.sglRitu)) + "%";
    base_.AddAmt(level, 0, md::kZappiName, "", "式", 1.0f, kNoYen, amount, remarks, kNoSingle, kNoSingle, -1, kouhi);
}

void clsRodoIjikanri::AddIjikanriTotalLine(std::uint8_t level, std::string_view unit, float quantity,
                                           std::string_view spec, std::uint8_t kouhi)
{
    if (base_.WithItem() == 0)
        return;
    const Yen amount = level == 0 ? base_.GetStepTotal() : base_.GetSubTotal(0);
    std::string remarks;
    if (quantity > 1.0f)
        remarks = PerUnitText(unit, amount, quantity);
    base_.AddAmt(level, 0, kTotalLineName, spec, unit, quantity, kNoYen, amount, remarks, kNoSingle, kNoSingle, -1,
                 kouhi);
}

void clsRodoIjikanri::AddIjikanriItemLine(std::string_view spec, float quantity, Yen unitPrice,
                                          std::string_view remarks)
{
    const auto item = static_cast<std::size_t>(curItem_);
    base_.AddAmt(1, 1, itemName_[item], spec, itemTani_[item], quantity, unitPrice, kNoYen, remarks, kNoSingle,
                 kNoSingle, -1, static_cast<std::uint8_t>(curItem_));
}

Yen clsRodoIjikanri::TableZappiKingaku(const typBUGA_ZAPPI& zappi) const
{
    const auto& c = classKingaku_;
    const auto pair = [](Yen a, Yen b) { return isNoYen(a) || isNoYen(b) ? kNoYen : a + b; };
    Yen lineBase = 0;
    switch (zappi.bytBase) {
    case 1:
        lineBase = c[kClassLabour];
        break;
    case 2:
        lineBase = c[kClassMachine];
        break;
    case 3:
        lineBase = c[kClassMaterial];
        break;
    case 4:
        lineBase = pair(c[kClassLabour], c[kClassMachine]);
        break;
    case 5:
        lineBase = pair(c[kClassLabour], c[kClassMaterial]);
        break;
    case 6:
        lineBase = pair(c[kClassMachine], c[kClassMaterial]);
        break;
    case 7:
        lineBase = md::SumWithMarkers(std::span<const Yen>(c).subspan(1));
        break;
    default:
        lineBase = 0;
        break;
    }
    return md::PercentOf(zappi.sglRitu, lineBase);
}

Yen clsRodoIjikanri::StepZappiKingaku(const typBUGA_ZAPPI& zappi) const
{
    // The misc item is still 0: the base is the two works.
    return md::PercentOf(zappi.sglRitu, md::SumWithMarkers(std::span<const Yen>(itemKingaku_).subspan(1, kItemZappi)));
}

bool clsRodoIjikanri::IsJiguHeadType() const
{
    switch (iji_.AnchorHead) {
    case 0:
        return iji_.Liftoffkusabi != 0;
    case 1:
        return iji_.Liftoffnut != 0;
    case 2:
        return iji_.Liftoffkusabinut != 0;
    default:
        return false;
    }
}

std::string clsRodoIjikanri::TeityakuTypeText(int anchorage) const
{
    std::string text = anchorage == 1 ? "クサビ" : (anchorage == 2 ? "ナット" : "");
    if (iji_.AnchorHead == 2)
        text += "(くさびナット)";
    return text;
}

void clsRodoIjikanri::AddIjikanriSummaryLines()
{
    if (base_.WithItem() == 0)
        return;
    const std::shared_ptr<clsAmountCol> lines = base_.GetAmtCol();
    for (int item = 1; item <= GeneralItemCount(md::kRodoKindMaintenance); ++item) {
        float quantity = 0.0f;
        Yen amount = 0;
        Yen unitPrice = kNoYen;
        std::string spec;
        std::string remarks;
        bool found = false;
        for (int step = 1; step <= stepNum_; ++step) {
            const auto line =
                lines->SearchGeneGeoItem(static_cast<std::int16_t>(step), static_cast<std::uint8_t>(item), -1);
            if (!line)
                continue;
            found = true;
            quantity = quantity == kNoSingle || line->sglSuryo == kNoSingle ? kNoSingle : quantity + line->sglSuryo;
            amount = isNoYen(amount) || isNoYen(line->lngKingaku) ? kNoYen : amount + line->lngKingaku;
            unitPrice = line->lngTanka;
            spec = line->strKikaku;
            remarks = line->strBikou;
        }
        if (!found) {
            quantity = kNoSingle;
            amount = kNoYen;
        }
        const auto i = static_cast<std::size_t>(item);
        const auto kouhi = static_cast<std::uint8_t>(item);
        if (item == kItemTotal)
            base_.AddAmtGene(0, 0, itemName_[i], spec, itemTani_[i], 1.0f, kNoYen, amount, "", kNoSingle, kNoSingle,
                             kNoSingle, -1, kouhi);
        else if (item == kItemZappi)
            base_.AddAmtGene(0, 0, itemName_[i], "", itemTani_[i], 1.0f, kNoYen, amount, "", kNoSingle, kNoSingle,
                             kNoSingle, -1, kouhi);
        else
            base_.AddAmtGene(0, 0, itemName_[i], spec, itemTani_[i], quantity, unitPrice, amount, remarks, kNoSingle,
                             kNoSingle, kNoSingle, -1, kouhi);
    }
}

void RegisterMaintenanceEstimator(EstimatorRegistry& registry)
{
    registry.RegisterMaintenance([](RodoState& state) { return std::make_unique<clsRodoIjikanri>(state); });
}

} // namespace tarvek::estimate
