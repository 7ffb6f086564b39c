#pragma once
// Cutting at chosen points ("任意点でカット"): the first press picks an
// entity, every further press marks the point of it nearest the press as a
// cut point (a point marked already adds nothing), and the entry (or the
// end of the command) splits the entity there: the pieces replace it.
// An entity the core cannot cut (texts, curves and the like) stays.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"

#include <string>
#include <vector>

namespace tarvek::cad::draw {

inline constexpr int kGuideCutPick = 33060;
inline constexpr int kGuideCutPoints = 33061;

// The point of `stroke` nearest to p where it can be cut.
CDPoint GetCutableNear(const CStroke& stroke, const CDPoint& p);

class CCom31 : public CComBase {
public:
    explicit CCom31(const HostStrings& strings);
    ~CCom31() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void DrawTemp(Canvas& dc) override;
    void OnCommandChoice() override;
    // Points still pending are cut when the command ends.
    void OnCommandEnd() override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return "任意点でカット"; }

    const std::vector<CDPoint>& CutPoints() const noexcept { return cutPoints_; }

private:
    // The document's entity, valid while the command runs (the host ends
    // it before an undo or redo).
    CStroke* current_ = nullptr;
    CDPoint mark_;
    std::vector<CDPoint> cutPoints_;
    std::string guidePick_;
    std::string guidePoints_;
};

} // namespace tarvek::cad::draw
