#pragma once
// 連続線を分解: every selected polyline becomes its segments, one line each,
// in one step; other selected entities are let go first. Then the command
// ends.

#include "cad/drawcommands/engine/transforms/Com21.h"

#include <string>

namespace tarvek::cad::draw {

class CCom65 : public CCom21 {
public:
    explicit CCom65(const HostStrings& strings);

    // A selection in the drawing: at once. None: the host's selection mode.
    void OnCommandChoice() override;
    // The selection the host asked for is complete: the one step.
    void SetSelectEnter() override;
    // Works only when the start or the confirmation calls it: the host's
    // entry step at an end changes nothing.
    CStroke* OnEntryStroke() override;
    // The guide text stays as the host shows it.
    void GetGuideString(std::string& /*text*/) const override {}
    std::string GetComCaption() const override { return "連続線を分解"; }

    // The list's polylines split into their segments (the list's own rule).
    static std::unique_ptr<CMyObList> MakeSeparateLines(const CMyObList& list) { return list.MakeSeparateLines(); }

private:
    bool invited_ = false;
};

} // namespace tarvek::cad::draw
