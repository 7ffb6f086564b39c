#pragma once
// グループ解除: every selected entity leaves its group; then the command
// ends.

#include "cad/drawcommands/engine/editing/Com52.h"

#include <string>

namespace tarvek::cad::draw {

class CCom27 : public COneStepSelect {
public:
    explicit CCom27(const HostStrings& strings);

    CStroke* OnEntryStroke() override;
    void GetGuideString(std::string& text) const override { text = guide_; }
    std::string GetComCaption() const override { return "グループ解除"; }

private:
    std::string guide_;
};

} // namespace tarvek::cad::draw
