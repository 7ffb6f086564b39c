#pragma once
// The program's one hand-over object for the crib-frame drawing program: the
// picked pattern's anchor texts, the slope gradient of a placement range and
// the frame members the result windows send. A new one is made with every
// new or opened case, so nothing of an earlier case travels.

#include "common/NelvoData.h"
#include "reaction/engine/NelvoHandOff.h"

#include <array>
#include <string>

namespace tarvek::shell {

class ProgramNelvoData final : public NelvoData, public reaction::NelvoFrameData {
public:
    void SetAnchorTexts(const std::array<std::string, 6>& texts) override { anchorTexts_ = texts; }
    void SetSlopeGradient(const std::string& text) override { slopeGradient_ = text; }
    reaction::NelvoFrameMembers FrameMembers() const override { return members_; }
    void SetFrameMembers(const reaction::NelvoFrameMembers& members) override { members_ = members; }

    const std::array<std::string, 6>& AnchorTexts() const { return anchorTexts_; }
    const std::string& SlopeGradient() const { return slopeGradient_; }

private:
    std::array<std::string, 6> anchorTexts_{};
    std::string slopeGradient_;
    reaction::NelvoFrameMembers members_;
};

} // namespace tarvek::shell
