#pragma once
// ポリゴン化: picks an entity of the selection's drawing and lets it go;
// nothing is converted or created (no conversion is defined for it). The
// copies of the selection follow the cursor as コピー shows them. Reached by
// its class name only.

#include "cad/drawcommands/engine/transforms/Com21.h"

#include <string>

namespace tarvek::cad::draw {

class CCom64 : public CCom21 {
public:
    explicit CCom64(const HostStrings& strings);

    // Without a selection: the host's selection mode. With one: the
    // selection's copies become the working list, and the line or stroke
    // under the press (within 1 mm) is picked and let go.
    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CCom21::OnLButtonDown;
    CStroke* OnEntryStroke() override { return nullptr; }
    void OnCommandChoice() override {}
    // The host's selection mode hands the presses back to the command.
    void SetSelectEnter() override;
    // The guide text stays as the host shows it.
    void GetGuideString(std::string& /*text*/) const override {}
    std::string GetComCaption() const override { return "ポリゴン化"; }

    // Nothing to make: no conversion is defined.
    void MakePolygon() {}
    // The entity picked last (the document's; null before a pick).
    const CStroke* PickedStroke() const noexcept { return m_pStroke; }

private:
    const CStroke* m_pStroke = nullptr;
};

} // namespace tarvek::cad::draw
