#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include "common/VbError.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/basMath.h"

#include <memory>
#include <string>

namespace tarvek::estimate {

namespace {

void NormaliseCode(std::int16_t& code) noexcept
{
    if (code < 0)
        code = -1;
}

void NegativeToNoValue(float& value) noexcept
{
    if (value < 0.0f)
        value = kNoSingle;
}

void NotPositiveToNoValue(float& value) noexcept
{
    if (value <= 0.0f)
        value = kNoSingle;
}

// Kinds whose item 2 is the small-beam item (小梁工).
bool HasSmallBeamItem(std::uint8_t kind) noexcept
{
    return kind == 7 || kind == 8;
}

// Kinds whose summary lists every step.
bool SummaryBySteps(std::uint8_t kind) noexcept
{
    return kind == 7 || kind == 8 || kind == 11;
}

} // namespace

void FrameWorksHooks::Set(std::uint8_t rodoKind, FrameKindHandler handler)
{
    if (rodoKind >= kFrameKindSlots)
        throw VbError(VbError::kSubscriptOutOfRange,
                      "Subscript out of range: kind of works " + std::to_string(rodoKind));
    Handlers[rodoKind] = handler;
}

clsRodoFrame::clsRodoFrame(RodoState& state, const FrameWorksHooks& hooks)
    : base_(state), state_(&state), hooks_(&hooks)
{
}

clsRodoFrame::~clsRodoFrame() = default;

const typPRICEINFO& clsRodoFrame::Prices() const
{
    return state_->PriceInfo;
}

const typBUGA_DATA& clsRodoFrame::Rates() const
{
    return state_->BugaData;
}

float clsRodoFrame::GetMaxSpan() const noexcept
{
    const bool spans = CurFrame.intNo == 1 || CurFrame.intNo == 2 || CurFrame.intNo == 5;
    const float a = spans ? GetMainSpanL1() : GetMainVert();
    const float b = spans ? GetMainSpanL2() : GetMainHorz();
    if (isNoSingle(a) || isNoSingle(b))
        return kNoSingle;
    return a > b ? a : b;
}

float clsRodoFrame::GetTd() const noexcept
{
    const std::uint8_t si = base_.SI();
    if (si > 1)
        return kNoSingle;
    return CurFrame.usrComm.sglTd[si];
}

float clsRodoFrame::GetDayPerUnitIn() const
{
    return Reciprocal3(CurFrame.sglDayIn);
}

void clsRodoFrame::SetRoumuFlagA(const std::array<std::uint8_t, 9>& flags) noexcept
{
    for (std::size_t i = 0; i < flags.size(); ++i)
        Items.RoumuFlagA[i] = flags[i];
}

Yen clsRodoFrame::StepKingaku(int step) const
{
    if (step < 1 || static_cast<std::size_t>(step) > stepKingaku_.size())
        return kNoYen;
    return stepKingaku_[static_cast<std::size_t>(step - 1)];
}

float clsRodoFrame::StepDay(int step) const
{
    if (step < 1 || static_cast<std::size_t>(step) > stepDay_.size())
        return kNoSingle;
    return stepDay_[static_cast<std::size_t>(step - 1)];
}

float clsRodoFrame::StepSuryoOf(int step) const
{
    if (step < 1 || static_cast<std::size_t>(step) > stepSuryo_.size())
        return kNoSingle;
    return stepSuryo_[static_cast<std::size_t>(step - 1)];
}

void clsRodoFrame::SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, FrameRows frame, std::uint8_t withItem)
{
    SetCondFrame(frame, comm.intStepNumFrame);
    base_.SetCondChoice(choice);
    base_.SetCondComm(comm);
    base_.WithItem(withItem);
}

void clsRodoFrame::NormalizeCondFrame(typCOND_FRAME& row) noexcept
{
    NormaliseCode(row.intNo);
    NormaliseCode(row.intStdd1);
    NormaliseCode(row.intStdd2);
    NormaliseCode(row.usrMainSize.intSpanNum);
    if (row.usrMainSize.intGRASPTekkin <= 0)
        row.usrMainSize.intGRASPTekkin = -1;
    typFRAME_SIZE& main = row.usrMainSize;
    for (float* value :
         {&row.sglRowNum, &row.sglColNum, &main.sglSpanL1, &main.sglSpanL2, &main.sglTopHari1, &main.sglTopHari2,
          &main.sglBtmHari1, &main.sglBtmHari2, &row.usrChildSize.sglWidth, &row.usrChildSize.sglHeight,
          &row.sglChildSetWidth, &row.usrComm.sglAncNum, &row.usrComm.sglHorzSpace, &row.usrComm.sglVertSpace,
          &row.usrComm.sglTd[0], &row.usrComm.sglTd[1], &row.sglSuryoIn, &row.sglDayIn})
        NegativeToNoValue(*value);
    for (float* value : {&main.sglWidth, &main.sglHeight, &main.sglVert, &main.sglHorz})
        NotPositiveToNoValue(*value);
    if (row.lngTankaIn < 0)
        row.lngTankaIn = kNoLong;
    if (row.lngKingakuIn < 0)
        row.lngKingakuIn = kNoLong;
}

void clsRodoFrame::SetCondFrame(FrameRows frame, std::int16_t n)
{
    if (n <= 0)
        return;
    if (n > kMaxStepRows)
        throw VbError(VbError::kOverflow, "Overflow: " + std::to_string(n) + " reaction-body rows, at most " +
                                              std::to_string(kMaxStepRows));
    if (static_cast<std::size_t>(n) > frame.size())
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: " + std::to_string(n) + " steps, " +
                                                         std::to_string(frame.size()) + " rows");
    for (std::int16_t i = 0; i < n; ++i)
        NormalizeCondFrame(frame[static_cast<std::size_t>(i)]);
    rows_ = CopyStepRows(frame, n);
    stepNum_ = n;
}

void clsRodoFrame::MakeItemList()
{
    if (MakeFrameItemList(Items, CurFrame.intNo, CurFrame, Rates()))
        base_.RodoKind = FrameKindOfNo(CurFrame.intNo);
}

void clsRodoFrame::SetKikaiPriceIndex()
{
    if (base_.RodoKind >= 12)
        MakeFrameMachineList(Machines, base_.RodoKind, CurFrame, Prices());
}

void clsRodoFrame::RodoByKind()
{
    if (const FrameKindHandler handler = hooks_->Get(base_.RodoKind))
        handler(*this);
}

std::uint8_t clsRodoFrame::Rodo()
{
    if (stepNum_ <= 0) {
        kingakuKobari_ = 0;
        kingakuIn_ = 0;
        totalKingaku_ = 0;
        frameSuryo_ = 0.0f;
        return 0;
    }
    const auto rows = static_cast<std::size_t>(stepNum_);
    stepKingaku_.assign(rows, kNoYen);
    stepDay_.assign(rows, kNoSingle);
    stepSuryo_.assign(rows, 0.0f);
    stepKind_.assign(rows, 0);
    totalKingaku_ = kNoYen;
    totalDay_ = kNoSingle;
    if (base_.Rodo() != 0)
        return 0;

    base_.SetAmountColStep(1);
    std::int16_t prevMtCode = 0;
    std::int16_t prevStdd1 = 0;
    std::int16_t prevStdd2 = 0;
    std::uint8_t lastKind = 0;
    std::size_t lastPriced = rows;
    Yen kobari = 0;

    for (int step = 1; step <= stepNum_; ++step) {
        const auto at = static_cast<std::size_t>(step - 1);
        ClearItemKingaku();
        base_.curstep(static_cast<std::int16_t>(step));
        base_.RodoKind = 0;
        CurFrame = rows_[at];
        StepAncNum = RoundOff(GetAncNum(), 0.01f);

        // A row without works or body is a step of no cost, no days and no
        // quantity, kept at its own row.
        if (GetIsWork() != 1 || GetNo() == -1) {
            stepKingaku_[at] = 0;
            stepDay_[at] = 0.0f;
            continue;
        }
        // A body that is no longer priced (or not known) has no value rather
        // than a cost of 0 yen: the design must not look cheap.
        if (!FramePriced(GetNo())) {
            stepSuryo_[at] = kNoSingle;
            continue;
        }

        MtCode = FrameMtCode(GetNo());
        MakeItemList();
        if (MtCode != prevMtCode) {
            base_.PriceInfoIndexMt(MtCode);
            base_.PriceInfoIndexStdd(MtCode, Stdd1(), GetStdd2());
            SetKikaiPriceIndex();
        } else if (Stdd1() != prevStdd1 || GetStdd2() != prevStdd2) {
            base_.PriceInfoIndexStdd(MtCode, Stdd1(), GetStdd2());
            // A body's machines can follow its standard (a one-piece KOALA
            // plate has no crane): a list kept from the step before would
            // price the wrong machines.
            SetKikaiPriceIndex();
        }

        const std::uint8_t kind = base_.RodoKind;
        if (hooks_->Get(kind)) {
            RodoByKind();
            stepKingaku_[at] = StoredLong(SumItemKingaku());
            stepDay_[at] = SumItemDay();
            stepSuryo_[at] = StepSuryo;
            if (HasSmallBeamItem(kind))
                kobari = isNoYen(kobari) || isNoYen(ItemKingaku[2]) ? kNoYen : kobari + ItemKingaku[2];
        } else {
            // A kind whose handler is not wired prices nothing: no value.
            stepSuryo_[at] = kNoSingle;
            if (HasSmallBeamItem(kind))
                kobari = kNoYen;
        }
        stepKind_[at] = kind;
        lastKind = kind;
        lastPriced = at;
        prevMtCode = MtCode;
        prevStdd1 = Stdd1();
        prevStdd2 = GetStdd2();
    }

    // The summary follows the last priced step, whatever rows without works
    // come after it.
    base_.RodoKind = lastKind;
    if (lastPriced < rows)
        CurFrame = rows_[lastPriced];
    if (SummaryBySteps(lastKind))
        AddGeneSummaryUragome();
    else
        AddGeneSummary();

    float suryo = 0.0f;
    Yen total = 0;
    float days = 0.0f;
    for (std::size_t at = 0; at < rows; ++at) {
        suryo = isNoSingle(suryo) || isNoSingle(stepSuryo_[at]) ? kNoSingle : suryo + stepSuryo_[at];
        total = isNoYen(total) || isNoYen(stepKingaku_[at]) ? kNoYen : total + stepKingaku_[at];
        days = isNoSingle(days) || isNoSingle(stepDay_[at]) ? kNoSingle : days + stepDay_[at];
    }
    frameSuryo_ = suryo;
    totalKingaku_ = StoredLong(total);
    totalDay_ = days;
    kingakuKobari_ = StoredLong(kobari);
    return 0;
}

} // namespace tarvek::estimate
