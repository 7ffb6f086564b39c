#pragma once
// グループ化: the selection, two entities or more, becomes one group under a
// number above every group of the drawing; then the command ends.

#include "cad/drawcommands/engine/editing/Com52.h"

#include <string>

namespace tarvek::cad::draw {

// The highest group number a drawing may hold: a group above it would not
// fit.
inline constexpr int kCom26TopGroupId = 2147483646;

class CCom26 : public COneStepSelect {
public:
    explicit CCom26(const HostStrings& strings);

    CStroke* OnEntryStroke() override;
    void GetGuideString(std::string& text) const override { text = guide_; }
    std::string GetComCaption() const override { return "グループ化"; }

private:
    std::string guide_;
};

} // namespace tarvek::cad::draw
