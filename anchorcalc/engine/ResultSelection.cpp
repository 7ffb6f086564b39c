#include "anchorcalc/engine/ResultSelection.h"
#include "anchorcalc/engine/MethodKinds.h"

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/DataKeeperForAncDll.h"
#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basCal.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/VbSubscript.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <algorithm>
#include <memory>

namespace tarvek::anchor::ResultSelection {

namespace {

constexpr const char* kCR = "\r";
constexpr std::string_view kFreeLengthName = "アンカー自由長";

std::int16_t RowCount(const AnchorState& state, const std::vector<bool>& checks)
{
    const auto n = std::max<std::int16_t>(state.CalcRowCount, 0);
    return static_cast<std::int16_t>(std::min<std::size_t>(checks.size(), static_cast<std::size_t>(n)));
}

void Warn(MessageSink& sink, std::string text)
{
    Message m;
    m.text = std::move(text);
    m.caption = "選択エラー";
    m.icon = MessageIcon::Exclamation;
    sink.show(m);
}

// Texts of the free-length and anchor-length cells for a stored free length,
// as the table fill writes them.
FreeLengthEntry StoredTexts(const typCALRES& r)
{
    FreeLengthEntry e;
    if (r.sngFreeLen > 0.0f) {
        e.freeText = vb::Format(r.sngFreeLen, "#0.00");
        e.totalText = vb::Format(r.sngFreeLen + r.sngLaDes, "#0.00");
    }
    return e;
}

// Keeps the shown model in step with what the user typed, so that a view
// drawn again from it shows the same.
void UpdateModel(AnchorState& state, std::int16_t displayRow, const FreeLengthEntry& e)
{
    auto& rows = state.ResultTable.rows;
    if (displayRow < 1 || static_cast<std::size_t>(displayRow) > rows.size())
        return;
    ResultTableRow& row = rows[static_cast<std::size_t>(displayRow - 1)];
    row.cell(kColFreeLen).text = e.freeText;
    row.cell(kColTotalLen).text = e.totalText;
}

} // namespace

std::int16_t FindCheckedRow(const std::vector<bool>& checks)
{
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (checks[i])
            return static_cast<std::int16_t>(i + 1);
    }
    return 0;
}

std::int16_t GetCheckedRow(const AnchorState& state, const std::vector<bool>& checks)
{
    const std::int16_t n = RowCount(state, checks);
    std::int16_t found = kNoRowChecked;
    for (std::int16_t d = 1; d <= n; ++d) {
        if (!checks[static_cast<std::size_t>(d - 1)])
            continue;
        if (found != kNoRowChecked)
            return kSeveralRowsChecked;
        found = d;
    }
    if (found > 0 && ResultRowOf(state, found).intTenStatus < 0)
        return kOutRowChecked;
    return found;
}

std::int16_t CheckSelection(AnchorState& state, const std::vector<bool>& checks, bool allowOut, MessageSink& sink)
{
    std::int16_t row = GetCheckedRow(state, checks);
    switch (row) {
    case kNoRowChecked:
        Warn(sink, std::string("処理対象が選択されていません。") + kCR + "処理対象をひとつ選択してください。");
        return 0;
    case kSeveralRowsChecked:
        Warn(sink, std::string("処理対象が複数選択されています。") + kCR + "処理対象はひとつだけ選択してください。");
        return 0;
    case kOutRowChecked:
        if (!allowOut) {
            Warn(sink, std::string("選択した規格は処理対象外です。") + kCR + "有効な規格を選択してください。");
            return 0;
        } else {
            Message m;
            m.text = std::string("選択した規格はＯＵＴです。") + kCR + "出力しますか？";
            m.caption = "報告書出力";
            m.icon = MessageIcon::Critical;
            m.buttons = MessageButtons::YesNo;
            m.defaultAnswer = MessageAnswer::Yes;
            if (sink.show(m) != MessageAnswer::Yes)
                return 0;
            row = FindCheckedRow(checks);
        }
        break;
    default:
        break;
    }
    state.PosCheckNo = row;
    return row;
}

typCALRES& ResultRowOf(AnchorState& state, std::int16_t displayRow)
{
    if (displayRow < 1 || displayRow > state.CalcRowCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: display row");
    const std::int16_t index = basCal::GetResultIndex(state, state.ResultSortMode, displayRow);
    return At(state.CalcRows, index, "CalcRows");
}

const typCALRES& ResultRowOf(const AnchorState& state, std::int16_t displayRow)
{
    return ResultRowOf(const_cast<AnchorState&>(state), displayRow);
}

const typCALRES& ChosenRow(const AnchorState& state)
{
    return ResultRowOf(state, state.PosCheckNo);
}

void StoreChecks(AnchorState& state, const std::vector<bool>& checks)
{
    const std::int16_t n = RowCount(state, checks);
    for (std::int16_t d = 1; d <= n; ++d)
        ResultRowOf(state, d).intCheck = checks[static_cast<std::size_t>(d - 1)] ? 1 : 0;
}

std::int16_t GetPlateGroup(std::int16_t methodKind)
{
    switch (methodKind) {
    case kKindSeee:
    case kKindSeeeTaUa:
    case kKindKp:
        return 1;
    case kKindKtb:
    case kKindKtbSc:
        return 2;
    case kKindSslCe:
    case kKindSslM:
    case kKindSslP:
    case kKindQsa:
        return 3;
    default:
        return 0;
    }
}

void FillQuantityConditions(AnchorState& state)
{
    const typCALRES& r = ChosenRow(state);
    const typTENDONINF& t = basCal::SpecOf(state, r);
    const typTMSTINF& m = basCal::MethodRowOf(state, r);
    // Everything is read before the record is touched, so a bad index leaves
    // the previous conditions whole.
    const typTMSTSTA& editorType = At(m.usrSta, state.SelectedTendonType, "usrSta");
    const typTENDONPLATE& plate = At(t.usrPlate, editorType.intPlateNo, "usrPlate");
    const auto drill = vb::CInt(basCal::DrillDiameterMm(state, r));

    typ_Anc& q = state.CurSuuryouJyouken;
    q.Int_Stdd2 = static_cast<std::int16_t>(t.intNum + 1);
    q.Int_StepNumAnc = 1;
    q.TDCODENUM = t.intCode;
    q.TDMECODENUM = t.intMeCode;
    q.TDSTCODE = t.intStCode;
    q.Sgl_FixL = r.sngLaDes;
    q.Sgl_Td[1] = r.sngTd;
    q.Int_DigFAI = drill;
    q.byt_BindType = state.CurrentAncData.bytBindType;
    q.Sgl_RestL = static_cast<float>(t.intRemain);
    q.intTdPltLeg = plate.intPltLeg;
    q.Sgl_PlateThick = static_cast<float>(plate.intPltThk);
    q.byt_Extention = r.bytAddStep;
    q.sngHeisoku = r.sngExpLen;
}

FreeLengthEntry EnterFreeLength(AnchorState& state, std::int16_t displayRow, std::string_view text, MessageSink& sink)
{
    typCALRES& r = ResultRowOf(state, displayRow);
    if (r.intTenStatus < 0)
        return {};

    const std::string_view value = text::TrimSpaces(text);
    const typM2l& limits = state.Criteria.pusrIniM3;
    double lf = 0.0;
    if (!value.empty()) {
        if (!vb::IsNumeric(value)) {
            basAnchor::CheckInputValue(kFreeLengthName, value, limits.sngLow, limits.sngUpp, 1, "0.0",
                                       state.LastInputMessage, sink);
            return StoredTexts(r);
        }
        lf = vb::CDbl(value);
    }

    FreeLengthEntry e;
    if (lf == 0.0) {
        r.sngFreeLen = 0.0f;
        e.accepted = true;
    } else if (basAnchor::CheckInputValue(kFreeLengthName, lf, limits.sngLow, limits.sngUpp, 1, "0.0",
                                          state.LastInputMessage, sink) != basAnchor::kInputValid) {
        return StoredTexts(r);
    } else {
        r.sngFreeLen = static_cast<float>(lf);
        e.accepted = true;
        e.freeText = vb::Format(r.sngFreeLen, "#0.00");
        // The anchor length adds the free length to La as the table shows it.
        const double la = vb::FormatValue(r.sngLaDes, "#0.0");
        e.totalText = vb::Format(la + static_cast<double>(r.sngFreeLen), "0.00");
    }
    UpdateModel(state, displayRow, e);
    return e;
}

void ResultDialogClosing(AnchorState& state)
{
    if (state.Closed1 != 2 || !state.MainAccessor)
        return;
    const std::shared_ptr<DataAccessorForDLL> accessor = state.MainAccessor;
    accessor->ClearSakkouTyo();
    accessor->ClearFreeLength();
    DataKeeperForAncDll(state).MainDataAccessor(nullptr);
}

} // namespace tarvek::anchor::ResultSelection
