#pragma once
// Cutting at the crossings with another entity ("他の線との交点でカット"):
// the selection (taken at the start, or asked for) is the set of targets;
// every entity the user then picks cuts them where it crosses them, and the
// pieces, left selected, are the targets for the next pick, until the
// command ends. Only a line, arc, ellipse or curve cuts; a target it does
// not cross stays as it was.
//
// The picked entity is never a target of its own cut: picked from among the
// targets it leaves them and stays whole (it would have been cut by itself
// and erased under the command).

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/ObList.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::draw {

inline constexpr int kGuideCrossCutSelect = 33062;
inline constexpr int kGuideCrossCutPick = 33063;

class CCom32 : public CComBase {
public:
    explicit CCom32(const HostStrings& strings);
    ~CCom32() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    void OnCommandEnd() override;
    void SetSelectEnter() override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return "他の線との交点でカット"; }

    // The targets' count (0 without a target list).
    int TargetCount() const noexcept { return targets_ ? targets_->GetCount() : 0; }
    const std::vector<CDPoint>* Preview() const noexcept { return preview_.get(); }

private:
    // Takes the document's selection as the targets.
    void MakeTargets();
    void PointMemFree();
    void ErasePreview(Canvas& dc);

    // Copies of the targets, and the document's entities they stand for (in
    // the same order), valid while the command runs (the host ends it before
    // an undo or redo).
    std::unique_ptr<CMyObList> targets_;
    std::vector<CStroke*> sources_;
    std::unique_ptr<std::vector<CDPoint>> preview_;
    const CStroke* previewed_ = nullptr;
    CStroke* cutter_ = nullptr;
    std::string guideSelect_;
    std::string guidePick_;
};

} // namespace tarvek::cad::draw
