#pragma once
// 線を接続: the selected lines and arcs whose ends meet become polylines in
// one step; then the command ends.

#include "cad/drawcommands/engine/editing/Com52.h"

#include <string>

namespace tarvek::cad::draw {

class CCom56 : public COneStepSelect {
public:
    CCom56();

    CStroke* OnEntryStroke() override;
    // The guide text stays as the host shows it.
    void GetGuideString(std::string& /*text*/) const override {}
    std::string GetComCaption() const override { return "線を接続"; }

protected:
    void BeforeInvitedEntry() override;
};

} // namespace tarvek::cad::draw
