#pragma once
// 張り付け: asks the host to paste what it holds, and ends. What comes is the
// host's paste.

#include "platform/cadcmd/ComBase.h"

#include <string>

namespace tarvek::cad::draw {

class CCom53 : public CComBase {
public:
    CCom53();

    void OnCommandChoice() override;
    // Pastes only when the start calls it: the host's entry step at the end
    // must not paste a second time.
    CStroke* OnEntryStroke() override;
    std::string GetComCaption() const override { return "張り付け"; }

private:
    bool invited_ = false;
};

} // namespace tarvek::cad::draw
