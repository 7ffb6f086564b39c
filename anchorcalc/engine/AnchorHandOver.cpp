/*
 * Turns the chosen result row into the values and texts for the main program and keeps the values
 * in AnchorState until they are taken. Reset clears the store, Confirm computes and fills it,
 * MarkConfirmed then sets the flag and plate group, and TakeHandOver empties it.
 */
#include "anchorcalc/engine/AnchorHandOver.h"

#include "common/ErrorReport.h"

#include "anchorcalc/engine/ResultSelection.h"
#include "anchorcalc/engine/basCal.h"
#include "common/VbError.h"
#include "common/VbSubscript.h"
#include "common/vb.h"

#include <exception>

namespace tarvek::anchor::AnchorHandOver {

namespace {

} // namespace

AnchorHandOverValues ValuesOf(const AnchorState& state)
{
    const typCALRES& r = ResultSelection::ChosenRow(state);
    const typTENDONINF& t = At(state.TendonCache, r.intTendonNo, "TendonCache");
    const typANCINF& c = state.CurrentAncData;

    AnchorHandOverValues v;
    if (c.bytExtType == 0) {
        v.RowCount = c.intGPlateNum;
        v.HorizontalSpacing = c.sngGHInterval;
    } else {
        v.RowCount = 1;
        // With bytHorUnit 0 the force is per metre of wall and the spacing counts; otherwise 1 is
        // handed over whatever sngHInterval holds.
        v.HorizontalSpacing = c.usrHor[0].bytHorUnit == 0 ? c.sngHInterval : 1.0f;
    }
    v.Inclination = At(state.IncAngles, r.intIncNo, "IncAngles");
    v.Td = r.sngTd;
    v.TendonCode = t.intCode;
    v.MethodCode = t.intMeCode;
    v.TendonType = t.intStCode;
    v.SpecNumber = static_cast<std::int16_t>(t.intNum + 1);
    return v;
}

std::array<std::string, 6> NelvoTextsOf(const AnchorState& state)
{
    const typCALRES& r = ResultSelection::ChosenRow(state);
    const typTMSTINF& head = At(state.TmstCache, r.intTmstHead, "TmstCache");
    const typTMSTINF& method = At(state.TmstCache, r.intTmstMethod, "TmstCache");
    const typTENDONINF& t = At(state.TendonCache, r.intTendonNo, "TendonCache");

    std::array<std::string, 6> texts;
    texts[0] = head.strMeName;
    texts[1] = t.strName;
    texts[2] = vb::CStr(At(state.IncAngles, r.intIncNo, "IncAngles"));
    if (basCal::GetSakukouType(state) != 0) {
        texts[3] = vb::CStr(static_cast<int>(basCal::GetSakukou(state)));
    } else {
        // The bounds below include both halves because CInt rounds a half to the even number: -0.5
        // gives column 0 and 4.5 gives column 4.
        const double kind = vb::Val(At(method.usrSta, r.usrTendon.intStaNo, "usrSta").strSakuF);
        // A kind no drilling column answers to leaves the diameter unset.
        if (kind >= -0.5 && kind <= 4.5)
            texts[3] = vb::CStr(static_cast<int>(t.intSaku[static_cast<std::size_t>(vb::CInt(kind))]));
    }
    texts[4] = vb::CStr(r.sngTd);
    return texts;
}

// PlateTypeOfHandOver keeps its earlier value until MarkConfirmed.
void Reset(AnchorState& state)
{
    state.HandOverConfirmed = 0;
    state.HandOverValues.reset();
}

bool Confirm(AnchorState& state, MessageSink& sink)
{
    AnchorHandOverValues values;
    std::array<std::string, 6> texts;
    // Both results are built in locals first, so an error here leaves NelvoData and HandOverValues
    // as they were.
    try {
        values = ValuesOf(state);
        texts = NelvoTextsOf(state);
    } catch (const std::exception& e) {
        ShowRunError(sink, "アンカー力を引き渡せませんでした。", e);
        return false;
    }
    if (state.CurNelvoData) {
        try {
            state.CurNelvoData->SetAnchorTexts(texts);
        } catch (const std::exception& e) {
            ShowRunError(sink, "アンカー力を枠の作図データに引き渡せませんでした。", e);
            return false;
        }
    }
    state.HandOverValues = values;
    return true;
}

// Looks up the chosen row again, so PosCheckNo and ResultSortMode must be unchanged since Confirm
// for the plate group to match the kept values.
void MarkConfirmed(AnchorState& state)
{
    state.HandOverConfirmed = 1;
    state.PlateTypeOfHandOver = ResultSelection::GetPlateGroup(ResultSelection::ChosenRow(state).intMethodKind);
}

std::optional<AnchorHandOverValues> TakeHandOver(AnchorState& state)
{
    std::optional<AnchorHandOverValues> values = std::move(state.HandOverValues);
    // A moved-from optional still counts as holding a value; without this reset a second call
    // would not return empty.
    state.HandOverValues.reset();
    return values;
}

} // namespace tarvek::anchor::AnchorHandOver
