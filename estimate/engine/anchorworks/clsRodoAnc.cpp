#include "estimate/engine/anchorworks/clsRodoAnc.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/RateKinds.h"
#include "estimate/engine/basMath.h"

#include <string>

namespace tarvek::estimate {

namespace {

// Drilling-diameter classes by the upper diameter of each (mm).
struct DiameterClass {
    std::int16_t upTo;
    DigFaiClass fai;
};
constexpr DiameterClass kDiameterClasses[] = {
    {102, {1, 90}}, {125, {2, 115}}, {140, {3, 135}}, {155, {4, 146}}, {175, {5, 165}},
};

} // namespace

void NormalizeCondAnc(typCOND_ANC& row) noexcept
{
    for (std::int16_t* code :
         {&row.intNo, &row.intStdd1, &row.intStdd2, &row.intStrandNum, &row.intDigFAI, &row.intFrameNo})
        if (*code < 0)
            *code = -1;
    const auto clean = [](float& v) {
        if (!(v >= 0.0f))
            v = kNoSingle;
    };
    for (float* value : {&row.sglPlateThick, &row.sglMansL, &row.sglTeiL, &row.sglRingL, &row.sglRestL, &row.sglFixL,
                         &row.sglFrameThick, &row.usrComm.sglAncNum, &row.usrComm.sglHorzSpace,
                         &row.usrComm.sglVertSpace, &row.usrComm.sglTd[0], &row.usrComm.sglTd[1]})
        clean(*value);
    for (float& length : row.usrDigL.sglLength)
        clean(length);
    if (!(row.sglFreeL > 0.0f))
        row.sglFreeL = kNoSingle;
}

DigFaiClass DigFaiClassOf(std::int16_t diameterMm) noexcept
{
    if (diameterMm <= 0)
        return {0, -1};
    for (const DiameterClass& c : kDiameterClasses)
        if (diameterMm <= c.upTo)
            return c.fai;
    return {6, 999};
}

AncRowValues PrepareAncRow(typCOND_ANC& row, std::uint8_t rateKind, std::uint8_t conditionsDigType)
{
    AncRowValues v;
    v.ProductClass = ProductClassOf(row.intNo);
    v.AncCount = RoundOff(row.usrComm.sglAncNum, 0.01f);

    const typCOND_DIG& dig = row.usrDigL;
    const int firstHardCode = rateKind == rate_kind::kNM ? soil::kBoulder : soil::kBoulder + 1;
    v.DigType = conditionsDigType;
    for (int code = firstHardCode; code <= 12; ++code) {
        if (dig.sglLength[code] > 0.0f) {
            v.DigType = 1;
            break;
        }
    }

    v.DigLen = SumRange(dig.sglLength, 2, 10);
    v.DigLenAll = SumRange(dig.sglLength, 0, 10);
    v.DigLenCalc = v.DigLenAll;

    if (isNoSingle(row.sglFrameThick) || isNoSingle(v.DigLenAll)) {
        v.AncLen = kNoSingle;
    } else {
        v.AncLen = row.sglFrameThick + v.DigLenAll;
        if (isNoSingle(row.sglFreeL) && !isNoSingle(row.sglFixL))
            row.sglFreeL = v.AncLen - row.sglFixL;
        v.AncLen = isNoSingle(row.sglFixL) || isNoSingle(row.sglFreeL) ? kNoSingle : row.sglFixL + row.sglFreeL;
    }
    v.TendonLen = isNoSingle(v.AncLen) || isNoSingle(row.sglRestL) ? kNoSingle : v.AncLen + row.sglRestL;

    const DigFaiClass fai = DigFaiClassOf(row.intDigFAI);
    v.DigFaiKind = fai.kind;
    v.DigFaiSize = fai.size;
    return v;
}

float DaysPerUnit(float days, float tableQty)
{
    if (isNoSingle(days) || !(tableQty > 0.0f))
        return kNoSingle;
    return RoundOff(vb::CSng(static_cast<double>(days) / static_cast<double>(tableQty)), 0.001f);
}

float DaysOfOutput(float outputPerDay)
{
    if (isNoSingle(outputPerDay) || !(outputPerDay > 0.0f))
        return kNoSingle;
    return RoundOff(vb::CSng(1.0 / static_cast<double>(outputPerDay)), 0.001f);
}

float RelocationCount(std::int16_t tiers, double length, double interval)
{
    if (tiers <= 0 || !(interval > 0.0) || isNoDouble(length) || length < 0.0)
        return kNoSingle;
    const double n = tiers;
    return RoundOff(vb::CSng((n + 1.0) / n * (length / interval)), 0.001f);
}

float ListValue(const typBUGA_VAL& list, int i)
{
    if (i < 0 || i > list.intMax || static_cast<std::size_t>(i) >= list.sglVal.size())
        return kNoSingle;
    return list.sglVal[static_cast<std::size_t>(i)];
}

const typBUGA_VAL* CrewAt(const std::vector<typBUGA_VAL>& crews, std::int16_t highest, int i)
{
    if (i < 0 || i > highest || static_cast<std::size_t>(i) >= crews.size())
        return nullptr;
    return &crews[static_cast<std::size_t>(i)];
}

float TableValue(const std::vector<std::vector<float>>& table, std::int16_t rowMax, std::int16_t colMax, int row,
                 int col)
{
    if (row < 0 || col < 0 || row > rowMax || col > colMax || static_cast<std::size_t>(row) >= table.size() ||
        static_cast<std::size_t>(col) >= table[static_cast<std::size_t>(row)].size())
        return kNoSingle;
    return table[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

Yen CrewPrice(clsRodoAnc& anc, const typBUGA_VAL* crew)
{
    return crew ? anc.AddRoumuLines(*crew) : kNoYen;
}

float TableQty(const clsRodoAnc& anc, std::uint8_t item)
{
    return static_cast<float>(anc.Items.TableQty[item]);
}

void KeepSlot(clsRodoAnc& anc, int slot, float quantity, Yen price, float dayPerUnit)
{
    anc.Amounts.SlotKingaku[static_cast<std::size_t>(slot)] = CalcKingaku(quantity, price);
    anc.Amounts.SlotDay[static_cast<std::size_t>(slot)] = anc.CalcCalendarDay(quantity, dayPerUnit);
}

clsRodoAnc::clsRodoAnc(RodoState& state, const AnchorWorksHooks& hooks) : base_(state), state_(&state), hooks_(&hooks)
{
}

clsRodoAnc::~clsRodoAnc() = default;

const typPRICEINFO& clsRodoAnc::Prices() const
{
    return state_->PriceInfo;
}

const typBUGA_DATA& clsRodoAnc::Rates() const
{
    return state_->BugaData;
}

void clsRodoAnc::InjectionType(std::int16_t value)
{
    state_->DataKeeper.RSIInjectionType = value;
}

void clsRodoAnc::RepeatPourNum(std::int16_t value)
{
    state_->DataKeeper.RSIRepeatPourNum = value;
}

std::int16_t clsRodoAnc::InjectionType() const
{
    return state_->DataKeeper.RSIInjectionType;
}

std::int16_t clsRodoAnc::RepeatPourNum() const
{
    return state_->DataKeeper.RSIRepeatPourNum;
}

std::uint8_t clsRodoAnc::RodoAssembleType()
{
    const std::uint8_t type = base_.RodoAssembleType();
    state_->CurAssembleType = type;
    return type;
}

void clsRodoAnc::SetReportProductName(std::string name)
{
    state_->ReportProductName = std::move(name);
}

float clsRodoAnc::GetTd() const
{
    const std::uint8_t si = base_.SI();
    if (si > 1)
        return kNoSingle;
    return CurAnc.usrComm.sglTd[si];
}

Yen clsRodoAnc::StepKingaku(int step) const
{
    if (step < 1 || static_cast<std::size_t>(step) > stepKingaku_.size())
        return kNoYen;
    return stepKingaku_[static_cast<std::size_t>(step - 1)];
}

float clsRodoAnc::StepDay(int step) const
{
    if (step < 1 || static_cast<std::size_t>(step) > stepDay_.size())
        return kNoSingle;
    return stepDay_[static_cast<std::size_t>(step - 1)];
}

void clsRodoAnc::SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, std::uint8_t withItem)
{
    SetCondAnc(anc, comm.intStepNumAnc);
    base_.SetCondChoice(choice);
    base_.SetCondComm(comm);
    base_.WithItem(withItem);
}

void clsRodoAnc::SetCondAnc(AncRows anc, std::int16_t stepNum)
{
    if (stepNum <= 0)
        return;
    if (stepNum > kMaxStepRows)
        throw VbError(VbError::kOverflow,
                      "Overflow: " + std::to_string(stepNum) + " anchor rows, at most " + std::to_string(kMaxStepRows));
    if (static_cast<std::size_t>(stepNum) > anc.size())
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: " + std::to_string(stepNum) + " steps, " +
                                                         std::to_string(anc.size()) + " rows");
    for (std::int16_t i = 0; i < stepNum; ++i)
        NormalizeCondAnc(anc[static_cast<std::size_t>(i)]);
    rows_ = CopyStepRows(anc, stepNum);
    stepNum_ = stepNum;
}

void clsRodoAnc::MakeListAncSuuryou(AncRows anc, clsSuuryouList& list)
{
    if (hooks_->MakeListAncSuuryou)
        hooks_->MakeListAncSuuryou(*this, anc, list);
}

void clsRodoAnc::PrepareRow()
{
    Row = PrepareAncRow(CurAnc, base_.RodoKind, base_.DigTypeANC());
    freeTyo_ = CurAnc.sglFreeL;
    const ItemListConditions conditions{CurAnc.intNo, Row.DigType, isIsetu_, isAshiba_};
    // A row of the conditions of the row before has its list; only the
    // labour and wear flags, which a step may change, start afresh.
    if (itemsKind_ == base_.RodoKind && itemsConditions_ == conditions) {
        Items.RoumuUse = itemsRoumuUse_;
        Items.SonmoUse = itemsSonmoUse_;
        return;
    }
    MakeItemList(Items, base_.RodoKind, Rates(), conditions);
    itemsKind_ = base_.RodoKind;
    itemsConditions_ = conditions;
    itemsRoumuUse_ = Items.RoumuUse;
    itemsSonmoUse_ = Items.SonmoUse;
}

std::uint8_t clsRodoAnc::Rodo()
{
    if (stepNum_ <= 0) {
        totalKingaku_ = 0;
        return 0;
    }
    const auto rows = static_cast<std::size_t>(stepNum_);
    stepKingaku_.assign(rows, kNoYen);
    stepDay_.assign(rows, kNoSingle);
    totalKingaku_ = kNoYen;
    totalDay_ = kNoSingle;
    if (base_.Rodo() != 0)
        return 0;

    base_.SetAmountColStep(0);
    totalAncLen_ = 0.0f;
    lastKind_ = rate_kind::kNone;
    bool anyEstimated = false;
    std::int16_t lastNo = 0;
    std::int16_t lastStdd1 = 0;
    std::int16_t lastStdd2 = 0;

    for (int i = 1; i <= stepNum_; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        ClearSlots();
        base_.curstep(static_cast<std::int16_t>(i));
        base_.RodoKind = rate_kind::kNone;
        CurAnc = rows_[at];
        Row.AncCount = RoundOff(CurAnc.usrComm.sglAncNum, 0.01f);

        // A row without works is kept as a step of no cost and no days, so
        // that the steps stay the rows the callers index.
        if (CurAnc.usrComm.bytIsWork != 1 || CurAnc.intNo == -1) {
            stepKingaku_[at] = 0;
            stepDay_[at] = 0.0f;
            continue;
        }

        base_.RodoKind = RateKindOf(ProductClassOf(CurAnc.intNo), base_.MethodANC());
        PrepareRow();

        if (CurAnc.intNo != lastNo) {
            base_.PriceInfoIndexMt(CurAnc.intNo);
            base_.PriceInfoIndexStdd(CurAnc.intNo, CurAnc.intStdd1, CurAnc.intStdd2);
            SetKikaiList(Machines, base_.RodoKind, Prices());
        } else if (CurAnc.intStdd1 != lastStdd1 || CurAnc.intStdd2 != lastStdd2) {
            base_.PriceInfoIndexStdd(CurAnc.intNo, CurAnc.intStdd1, CurAnc.intStdd2);
        }
        if (Row.DigFaiKind != 0)
            base_.PriceInfoIndexFai(Row.DigFaiKind);

        // Kinds 0, 2 and 4 (and a kind whose items are not wired in) price
        // nothing: their step has no value rather than a cost of 0 yen.
        const std::uint8_t kind = base_.RodoKind;
        const RateKindDriver driver = kind < kAncRateKindCount ? hooks_->Drivers[kind] : nullptr;
        if (RateKindPrices(kind) && driver) {
            driver(*this);
            stepKingaku_[at] = StoredLong(SumSlotKingaku());
            stepDay_[at] = SumSlotDay();
        }
        lastKind_ = kind;
        anyEstimated = true;
        lastNo = CurAnc.intNo;
        lastStdd1 = CurAnc.intStdd1;
        lastStdd2 = CurAnc.intStdd2;
    }

    // The kind of the last estimated row stands for the run, whatever rows
    // without works follow it.
    if (anyEstimated)
        base_.RodoKind = lastKind_;
    AddSummaryLines();

    Yen total = 0;
    bool withoutDays = false;
    float days = 0.0f;
    for (std::size_t at = 0; at < rows; ++at) {
        if (isNoYen(stepKingaku_[at]) || isNoYen(total))
            total = kNoYen;
        else
            total += stepKingaku_[at];
        if (daysNotApplicable(stepDay_[at]))
            withoutDays = true;
        else if (isNoSingle(stepDay_[at]) || isNoSingle(days))
            days = kNoSingle;
        else
            days += stepDay_[at];
    }
    totalKingaku_ = StoredLong(total);
    totalDay_ = withoutDays ? kDaysNotApplicable : days;
    return 0;
}

} // namespace tarvek::estimate
