#pragma once
// Moving points ("点移動"): vertices are picked singly (the vertex nearest
// the press), by a rectangle window or by a polygon window, as the host's
// pick mode says; then a base point and a destination (a single pick takes
// its vertex as the base point) move the picked vertices by their
// difference, the other vertices staying where they are. The moved
// entities replace the picked ones.
//
// The vertices are a line's or a leader's points and a picture's frame
// corners (a leader's texts follow its points; a picture dragged by a corner
// stretches from the opposite one). The window pickers mark the vertices
// inside as captured; an entity the window catches only partly is taken
// too, so that its captured vertices move. A closed figure drawn with its
// last vertex on its first moves both when either is picked singly, so that
// it stays closed.
//
// The host's menu 167 offers the entry (32853) while the polygon window
// can be closed and the take-back (32858) while a corner can be taken back.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcmd/SnapStroke.h"
#include "platform/cadcore/ObList.h"

#include <memory>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuidePointsPick = 33058;
inline constexpr int kGuidePointsBase = 33059;
inline constexpr int kGuidePointsDestination = 33109;

class CCom30 : public CComBase {
public:
    explicit CCom30(const HostStrings& strings);
    ~CCom30() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    // The polygon window's corners are taken back one by one.
    int GetEnBack() const override;
    void OnBackPoint() override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return "点移動"; }

    // True once the vertices are taken and the move awaits its points.
    bool Moving() const noexcept { return moving_; }

private:
    int PickMode() const;
    void StartPicker(int mode);
    // The picker's window is complete: what it caught becomes the vertices
    // to move.
    void FinishWindow();
    void TakeSinglePick(const CStroke& picked, const CDPoint& p);
    void DrawBand(Canvas& dc);
    // What the picker's window can do now shows as the command's entry.
    void MirrorPicker();

    CDPoint base_;
    CDPoint dest_;
    CDPoint offset_;
    std::unique_ptr<CSnapStroke> picker_;
    std::unique_ptr<CMyObList> work_;
    bool moving_ = false;
    std::string guidePick_;
    std::string guideBase_;
    std::string guideDestination_;
};

} // namespace tarvek::cad::draw
