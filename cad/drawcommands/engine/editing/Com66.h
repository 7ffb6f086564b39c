#pragma once
// 部品を分解: the selected parts (blocks) are replaced by the entities they
// show; other selected entities are let go first. Then the command ends.

#include "cad/drawcommands/engine/editing/Com52.h"

#include <string>

namespace tarvek::cad::draw {

// The entities a block shows, as copies of its own that stand alone
// (unselected, no undo ids); null for any other kind, or a block of none.
std::unique_ptr<CMyObList> Com66ShownStrokes(const CStroke& stroke);

class CCom66 : public CCom52 {
public:
    explicit CCom66(const HostStrings& strings);

    CStroke* OnEntryStroke() override;
    void GetGuideString(std::string& text) const override { text = guide_; }
    std::string GetComCaption() const override { return "部品を分解"; }
};

} // namespace tarvek::cad::draw
