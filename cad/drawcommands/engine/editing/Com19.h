#pragma once
// 線種変更: the selection takes the drawing's current line type and layer
// in one step, and the command ends. Without a selection nothing changes.

#include "platform/cadcmd/ComBase.h"

#include <string>

namespace tarvek::cad::draw {

class CCom19 : public CComBase {
public:
    CCom19();

    // The one step, then the end.
    void OnCommandChoice() override;
    // Works only when the start calls it: the host's entry step at the end
    // finds nothing to do.
    CStroke* OnEntryStroke() override;
    std::string GetComCaption() const override { return "線種変更"; }

private:
    bool invited_ = false;
};

} // namespace tarvek::cad::draw
