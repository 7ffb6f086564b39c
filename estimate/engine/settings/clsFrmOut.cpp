#include "estimate/engine/settings/clsFrmOut.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "estimate/engine/EstimateWindows.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/settings/HanResFile.h"

namespace tarvek::estimate {

namespace {

constexpr std::uint8_t kWithItems = 1;

typCOND_ANC& Row(AncRows anc, int step)
{
    if (step < 1 || static_cast<std::size_t>(step) > anc.size())
        throw VbError(9, "インデックスが有効範囲にありません。(アンカーの段)");
    return anc[static_cast<std::size_t>(step - 1)];
}

} // namespace

clsFrmOut::clsFrmOut(RodoState& state, EstimateWindows& windows, MessageSink& sink)
    : state_(state), windows_(windows), sink_(sink), calc_(state)
{
}

void clsFrmOut::MainEXEPath(const std::filesystem::path& folder)
{
    state_.MainEXEPath = folder;
}

std::filesystem::path clsFrmOut::MainEXEPath() const
{
    return state_.MainEXEPath;
}

void clsFrmOut::AncDBDataPath(const std::string& folder)
{
    state_.AncDBDataPath = folder;
}

std::string clsFrmOut::AncDBDataPath() const
{
    return state_.AncDBDataPath;
}

void clsFrmOut::RunEstimate(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, FrameRows frame)
{
    switch (comm.bytBroadKind) {
    case broad_kind::kAnchor:
        result_ = calc_.Keisan(choice, comm, anc, frame, kWithItems);
        lines_ = calc_.GetDirOrovAmtCol();
        break;
    case broad_kind::kFrame:
        result_ = calc_.Keisan(choice, comm, anc, frame, kWithItems);
        lines_ = calc_.GetFrameRodoAmtCol();
        break;
    case broad_kind::kMaintenance:
        result_ = calc_.Keisan3(choice, comm, anc, kWithItems);
        lines_ = calc_.GetIjikanriRodoAmtCol();
        break;
    default:
        // The lines of the previous run would pass for this one's.
        lines_.reset();
        throw VbError(5, "概算工事費の種類が正しくありません。(" + std::to_string(comm.bytBroadKind) + ")");
    }
}

bool clsFrmOut::AskDrillLengths(typCOND_COMM& comm, AncRows anc)
{
    int n = comm.intStepNumAnc;
    DrillLengthRequest request;
    for (int s = 1; s <= n; ++s)
        request.Steps.push_back({Row(anc, s).usrDigL, Row(anc, s).sglFrameThick});
    const typCOND_ANC& first = Row(anc, 1);
    request.Comm = comm;
    request.CommStep = first.usrComm;
    request.ExistFreeL = first.sglFreeL > 0.0f;
    request.FixL = first.sglFixL;
    request.AncNo = first.intNo;
    request.StrandType = first.intStdd1;
    request.RSIInjectionType = state_.DataKeeper.RSIInjectionType;
    request.RSIRepeatPourNum = state_.DataKeeper.RSIRepeatPourNum;
    request.IsAshiba = choice_.IsAshiba;
    request.AshibaOneArea = first.AshibaArea;
    request.SSLDoshitu = first.intAncTaiGeo;

    DrillLengthAnswer answer;
    if (state_.DDEesty == -1) {
        // Over the CAD link one anchor is estimated, on the lengths as given.
        comm.intStepNumAnc = 1;
        n = 1;
        answer.Unit = kDrillUnitOneAnchor;
        answer.Steps = {request.Steps.front()};
        answer.AshibaOneArea = request.AshibaOneArea;
        answer.SSLDoshitu = first.intAncTaiGeo;
    } else {
        std::optional<DrillLengthAnswer> shown = windows_.ShowDrillLengths(state_, request);
        if (!shown)
            return false;
        answer = std::move(*shown);
        if (answer.Unit == kDrillUnitOneAnchor) {
            comm.intStepNumAnc = 1;
            n = 1;
        } else if (comm.bytUnit == estimate_unit::kOneAnchor) {
            comm.bytUnit = estimate_unit::kOneSection;
        }
    }
    for (int s = 1; s <= n && static_cast<std::size_t>(s) <= answer.Steps.size(); ++s) {
        typCOND_ANC& row = Row(anc, s);
        const DrillLengthStep& step = answer.Steps[static_cast<std::size_t>(s - 1)];
        for (int i = 1; i <= 12; ++i)
            row.usrDigL.sglLength[i] = step.DigL.sglLength[i];
        row.sglFrameThick = step.FrameThick;
        row.AshibaArea = answer.AshibaOneArea;
        if (comm.bytUnit != estimate_unit::kPer10m)
            row.intAncTaiGeo = answer.SSLDoshitu;
    }
    return true;
}

typRODO_RESULT clsFrmOut::Soukatsu_Show(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, FrameRows frame)
{
    clsRodoCalc::InitRodoResult(result_);
    const typRODO_RESULT zeros{};
    if ((comm.bytBroadKind == broad_kind::kAnchor && comm.intStepNumAnc == 0) ||
        (comm.bytBroadKind == broad_kind::kFrame && comm.intStepNumFrame == 0)) {
        Message m;
        m.text = "施工段数が0になっています。1以上の値を入れてください。";
        sink_.show(m);
        return zeros;
    }
    if (comm.bytBroadKind == broad_kind::kAnchor && !AskDrillLengths(comm, anc))
        return zeros;
    RunEstimate(choice, comm, anc, frame);
    const typRODO_RESULT value = result_;
    SummaryView view;
    view.IsDayConstruct = choice.IsDayConstruct;
    view.IsIsetu = choice.IsIsetu;
    view.IsAshiba = choice.IsAshiba;
    view.ExchangeRate = EffectiveExchangeRate(choice);
    view.bytUnit = comm.bytUnit;
    view.RodoKind = result_.bytRodoKind;
    view.SoukatuAmountCol = lines_;
    windows_.ShowSummary(state_, view);
    return value;
}

std::shared_ptr<clsAmountCol> clsFrmOut::Soukatsu_lstAmCol(const typCOND_CHOICE& choice, typCOND_COMM& comm,
                                                           AncRows anc, FrameRows frame)
{
    RunEstimate(choice, comm, anc, frame);
    return lines_;
}

typRODO_RESULT clsFrmOut::Soukatsu_Show_fromHan(const std::filesystem::path& handOffFile)
{
    std::vector<typCOND_ANC> anc(1);
    std::vector<typCOND_FRAME> frame(1);
    clsRodoCalc::InitRodoResult(result_);
    const typRODO_RESULT reset = result_;
    // Both files are read afresh: the user may have edited them meanwhile.
    state_.MarkCostDataNotLoaded();
    typCOND_COMM comm;
    PresetHanResRecords(comm, frame[0]);
    if (!ReadHanResFile(handOffFile, comm, frame[0])) {
        Message m;
        m.text = "概算工事費の受け渡しデータを読めません。";
        m.icon = MessageIcon::Exclamation;
        sink_.show(m);
        return reset;
    }
    if (frame[0].intNo == 2) {
        // The bearing plate is priced by its size class.
        frame[0].intStdd1 = PlateSizeClass(frame[0].usrMainSize.sglWidth, frame[0].usrMainSize.sglHeight);
        frame[0].intStdd2 = 0;
    }
    return Soukatsu_Show(choice_, comm, anc, frame);
}

void clsFrmOut::TankaUragome_Show_fromHan(std::int16_t index)
{
    if (windows_.ShowUnitPriceEditorUragomeOnly(state_, choice_.strFileNameT, index) == -1) {
        Message m;
        m.text = "単価ファイルが選択されていないため、表示できません。";
        m.icon = MessageIcon::Information;
        sink_.show(m);
    }
}

void clsFrmOut::SekouryouUragome_Show_fromHan(std::int16_t index)
{
    if (windows_.ShowRateEditorUragomeOnly(state_, choice_.strFileNameB, index) == -1) {
        Message m;
        m.text = "歩掛ファイルが選択されていないため、表示できません。";
        m.icon = MessageIcon::Information;
        sink_.show(m);
    }
}

void clsFrmOut::UragomeTanka_Show_fromHan()
{
    windows_.ShowRegisteredBackFillPrices(state_);
}

StartupConversionReport clsFrmOut::ConvertAtStartup()
{
    return RunStartupConversions(state_, sink_);
}

} // namespace tarvek::estimate
