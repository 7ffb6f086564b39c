#pragma once
// 等高線の標高を設定: the line command's two presses draw a segment across
// contour lines; its entry gives the lines it crosses their elevations by
// the drawing's contour settings (ApplyContourElevations, in the entry's
// undo step) and the guide says what happened. The settings window stays
// open beside the drawing while the command runs; its close and its cancel
// end the command.
//
// The drawn segment is not entered: it stays the command's and is freed
// when the next first press replaces it or the command ends.

#include "cad/drawcommands/engine/DrawCommands.h"
#include "cad/drawcommands/engine/lines/Com01.h"
#include "cad/drawcommands/engine/terrain/Com140Panel.h"
#include "cad/drawcommands/engine/terrain/ContourElevations.h"

#include <memory>

namespace tarvek::cad::draw {

class CCom140 : public CCom01 {
public:
    CCom140(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state);
    ~CCom140() override;

    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    void OnCommandEnd() override;
    // The guide text is left as it is passed in: the command shows its
    // texts itself (DispGuideString).
    void GetGuideString(std::string&) const override {}
    std::string GetComCaption() const override { return "等高線の標高を設定"; }

    ContourSettingsPanel& Panel() noexcept { return panel_; }
    // What the last entry did.
    const ContourResult& LastResult() const noexcept { return last_; }

private:
    void CloseWindow();

    std::shared_ptr<DrawCommandsState> state_;
    ContourSettingsPanel panel_;
    std::string firstGuide_;
    bool windowOpen_ = false;
    ContourResult last_;
};

} // namespace tarvek::cad::draw
