#pragma once
// The survey line label (測線追加): first the label's text, size and font
// and its gap beyond the line in 引出の文字 (captioned 測線の文字設定, with
// the separation field); then two presses give the survey line's
// direction, and the label, a leader without an arrow, continues it: the
// gap beyond the second point, over the label's length. The text, size,
// font, gap and length are kept for the next use while the host runs.
//
// Our reading: the label is as long as its text (the old leaders fitted
// their shelf to the text when it was set, which the kept length took up;
// the drawing's leaders here keep their points), so the dialog's OK sets
// the length to the text's, 25 mm for "NO.0 +0.00" at 5 mm.

#include "cad/drawcommands/engine/DrawCommands.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Pullout.h"

#include <memory>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideSurveyFirst = 33147;
inline constexpr int kGuideSurveySecond = 33148;
inline constexpr int kGuideSurveyText = 33149;
inline constexpr const char* kSurveyLabelCaption = "測線の文字設定";

// The label's ends for a survey line from `first` to `second`: on the line
// through them, `gap` beyond the second point and `length` further.
void SurveyLabelEnds(const CDPoint& first, const CDPoint& second, double gap, double length, CDPoint& start,
                     CDPoint& end);

class CCom58 : public CComBase {
public:
    CCom58(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state);
    ~CCom58() override;
    static std::unique_ptr<CComBase> Make(const DrawCommandContext& context);

    // The text window; Cancel ends the command.
    void OnCommandChoice() override;
    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    std::string GetComCaption() const override { return "測線追加"; }

    // The label's ends from the two points, `gap` and `length`.
    void SetP3P4(double gap, double length);

    const CDPoint& SecondPoint() const noexcept { return second_; }
    const CDPoint& LabelStart() const noexcept { return labelStart_; }
    const CDPoint& LabelEnd() const noexcept { return labelEnd_; }
    const CPulloutLine* Label() const noexcept { return label_.get(); }

private:
    void DrawBand(Canvas& dc, const CViewInfo& view) const;

    std::shared_ptr<DrawCommandsState> state_;
    std::string textGuide_;
    CDPoint first_;
    CDPoint second_;
    CDPoint labelStart_;
    CDPoint labelEnd_;
    std::unique_ptr<CPulloutLine> label_;
};

} // namespace tarvek::cad::draw
