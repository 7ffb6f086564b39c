/*
 * Holds the decisions behind the free-length and report dialog, apart from its display. The
 * selection type decides which report boxes are offered, and the La field is checked as the user
 * leaves it. PrepareOutput then repeats the choice of boxes, runs the remaining checks and copies
 * the request into AnchorState for the reports. Questions and notices go through the MessageSink,
 * and lengths are kept as Single values in metres.
 */
#include "anchorcalc/engine/LengthReport.h"

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/ResultSelection.h"
#include "anchorcalc/engine/basAnchor.h"
#include "common/TextTrim.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <algorithm>

namespace tarvek::anchor::LengthReport {

namespace {

constexpr const char* kCR = "\r";

// For notices that need no decision: the answer of show is dropped.
void Inform(MessageSink& sink, std::string text, std::string caption = {})
{
    Message m;
    m.text = std::move(text);
    m.caption = std::move(caption);
    m.icon = MessageIcon::Information;
    sink.show(m);
}

} // namespace

std::int16_t GridRowCount(const AnchorState& state)
{
    const std::int16_t rows = state.CurrentAncData.intGPlateNum;
    const std::int16_t count = state.FreeLengthCount == rows ? rows : state.FreeLengthCount;
    // A negative count becomes 0, so the caller can use the result as a table size.
    return std::max<std::int16_t>(count, 0);
}

ReportChoice InitialReportChoice(std::int16_t selectType)
{
    // Selection type 1, for example, gives shown false and calcReport true, which PrepareOutput
    // treats as the calculation report alone.
    ReportChoice c;
    c.shown = selectType == 0 || selectType == 2;
    c.calcReport = true;
    c.tendonSheet = selectType == 2;
    return c;
}

float Round2(double value)
{
    return static_cast<float>(vb::FormatValue(value, "0.00"));
}

std::optional<float> LengthPerBody(double la, std::int16_t bodies)
{
    if (bodies <= 0)
        return std::nullopt;
    // La is rounded before the division as well as after it: 10.004 m on 3 bodies becomes 10.00,
    // then 3.333, then 3.33.
    return Round2(static_cast<double>(Round2(la)) / bodies);
}

BodyLengthEntry CheckBodyLength(AnchorState& state, std::string_view text, float calculatedLa, MessageSink& sink)
{
    BodyLengthEntry e;
    if (basAnchor::CheckInputValue("アンカー体長", text, 0.1f, 99.9f, 1, "0.0", state.LastInputMessage, sink) !=
        basAnchor::kInputValid) {
        e.fieldText = vb::Format(calculatedLa, "0.0");
        return e;
    }
    e.accepted = true;
    // Blank text passes the input check and is dealt with before CDbl, which needs a number; it
    // skips both the limits and the comparison with the calculated La.
    const std::string value(text::TrimSpaces(text));
    if (value.empty()) {
        e.fieldText = "0.0";
        return e;
    }
    const float v = static_cast<float>(vb::CDbl(value));
    const typM2l& limits = state.Criteria.pusrIniM2;
    // At most one box appears, and the limits take precedence. With limits 3 to 10 and a
    // calculated La of 5, an entry of 2 reports the range, 4 reports a value below the calculated
    // one, and 5 reports nothing.
    if (v < limits.sngLow || v > limits.sngUpp) {
        Inform(sink,
               std::string("アンカー体長の制限の範囲を超えています") + kCR + kCR +
                   "\t範囲: " + vb::CStr(limits.sngLow) + " ～" + vb::CStr(limits.sngUpp) + " (m)",
               "アンカー体長情報");
    } else if (v < calculatedLa) {
        Inform(sink, "アンカー体長計算値より小さい値が入力されています", "アンカー体長情報");
    }
    e.fieldText = basAnchor::FormatAligned(v, "0.0", 2, 1);
    return e;
}

bool IsOutsideFreeLimits(const AnchorState& state, double freeLength)
{
    // Compared as the limits are kept (Single), so that a length typed as the
    // limit itself is inside.
    const float lf = static_cast<float>(freeLength);
    const typM2l& limits = state.Criteria.pusrIniM3;
    return lf > limits.sngUpp || lf < limits.sngLow;
}

float LaInUse(const AnchorState& state, bool laSpecified, std::string_view laText)
{
    // The chosen row is looked up only when no La is specified; its La is used as it stands,
    // without Round2.
    if (laSpecified)
        return Round2(vb::Val(laText));
    return ResultSelection::ChosenRow(state).sngLaDes;
}

bool PrepareOutput(AnchorState& state, const OutputRequest& request, MessageSink& sink)
{
    const ReportChoice choice = InitialReportChoice(state.CurSelectType);
    // Tested only when the boxes were offered, since with hidden boxes the request's flags say
    // nothing about the user's choice.
    if (choice.shown && !request.tendonSheet && !request.calcReport) {
        Inform(sink, "出力する報告書にチェックを付けてください。");
        return false;
    }
    if (request.freeLengthInput) {
        if (std::find(request.totalFilled.begin(), request.totalFilled.end(), false) != request.totalFilled.end()) {
            Inform(sink, "アンカー自由長を入力して下さい。");
            return false;
        }
        const typM2l& limits = state.Criteria.pusrIniM3;
        for (const auto& lf : request.freeLengths) {
            // A missing length counts as 0.0, here and when the rows are written, and so is
            // outside whenever the lower limit is above 0.
            if (!IsOutsideFreeLimits(state, lf.value_or(0.0)))
                continue;
            Message m;
            m.text = std::string("アンカー自由長が範囲を超えている段があります。") + kCR +
                     "このまま印刷を続けますか？" + kCR + kCR + "自由長の範囲: " + vb::CStr(limits.sngLow) + " ～" +
                     vb::CStr(limits.sngUpp) + " (m)";
            m.caption = "確認";
            m.icon = MessageIcon::Question;
            m.buttons = MessageButtons::YesNo;
            m.defaultAnswer = MessageAnswer::Yes;
            // Yes goes on to the next row, so three lengths outside the limits bring up to three
            // questions; any other answer ends the output with the state unchanged.
            if (sink.show(m) != MessageAnswer::Yes)
                return false;
        }
    }

    // Read before anything is written, so that a failing lookup leaves the
    // previous settings whole.
    const float la = LaInUse(state, request.laSpecified, request.laText);

    if (choice.shown) {
        state.ReportWithTendonSheet = request.tendonSheet ? 1 : 0;
        state.ReportWithCalcReport = request.calcReport ? 1 : 0;
    } else {
        state.ReportWithTendonSheet = 0;
        state.ReportWithCalcReport = 1;
    }
    state.IsLaSpecified = request.laSpecified ? 1 : 0;
    // Without a specified La the earlier SpecifiedLa stays in the state, so readers must look at
    // IsLaSpecified first. The same goes for FreeLengthRows and IsFreeLengthInput below.
    if (request.laSpecified)
        state.SpecifiedLa = la;
    state.IsFreeLengthInput = request.freeLengthInput ? 1 : 0;
    if (request.freeLengthInput) {
        state.FreeLengthRows.clear();
        std::int16_t row = 0;
        for (const auto& lf : request.freeLengths) {
            typFreeLengthRow entry;
            // Row numbers start at 1 while the vector starts at 0. With La 5.5 and a first free
            // length of 4.0, the entry is row 1, Lf 4.0, L 9.5.
            entry.intRow = ++row;
            entry.sngLf = static_cast<float>(lf.value_or(0.0));
            entry.sngL = la + entry.sngLf;
            state.FreeLengthRows.push_back(entry);
        }
        state.FreeLengthRowCount = row;
    }
    return true;
}

} // namespace tarvek::anchor::LengthReport
