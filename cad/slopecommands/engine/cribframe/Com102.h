#pragma once
// The CAD command "のり枠作成（範囲）": the user picks lines forming a closed
// range, clicks the grid's reference point and the range edge giving its
// direction, fills in "フレームの設定", moves or turns the previewed grid
// with the mouse (the modeless "ﾌﾚｰﾑ移動" window switches between the two)
// and confirms. The command then builds the crib frame inside the range
// (open cells between the beams, haunches, drain lines, anchor and
// auxiliary-anchor circles) as one new group, and the beams' centre lines
// with their grid-point marks as a second group above it. The plate
// placement derives from it and keeps its picking, drags and move window.

#include "cad/slopecommands/engine/common/CommandCaptions.h"
#include "cad/slopecommands/engine/cribframe/Com101.h"
#include "cad/slopecommands/engine/cribframe/RangeLayout.h"

#include "platform/cadcmd/HostView.h"

#include <array>
#include <memory>
#include <string>

namespace tarvek::cad::slope {

// The host's guide texts of stages 0 to 4: pick the range, the reference
// point, the direction edge, the settings, adjust and confirm.
inline constexpr std::array<int, 5> kCom102GuideIds{33123, 33124, 33125, 33126, 33127};

inline constexpr const char* kRangeIncomplete = "線の指定が完全ではありません。\n線の指定を再度行ってください。";

// The grid's row direction from the reference edge: the edge's direction,
// turned half a turn when it points left of the vertical (magnitude above
// 1.570796327), so that the grid is never laid upside down. The turned
// angle is brought into one turn (0 <= angle < 2 pi).
double GridRowAngle(const CVect& edge);

// The frame settings dialog's range checks (mm at full size).
inline constexpr double kRangePitchMin = 500.0;
inline constexpr double kRangePitchMax = 5000.0;
inline constexpr int kRangeSubAncCountMin = 1;
inline constexpr int kRangeSubAncCountMax = 10;
bool RangePitchInRange(double pitch) noexcept;
bool RangeSubAncCountInRange(int count) noexcept;

// What the command is built with after the dialog, in drawing units: the
// dialog's width text and lengths divided by the scale, the rest as set.
struct RangeFrameOptions {
    double width = 0.0;
    double pitchV = 0.0;
    double pitchH = 0.0;
    int anc = 0;
    int haunch = 0;
    int drain = 0;
    int centerLine = 0;
    double ancDia = 0.0;
    int arrange = 0;
    double haunchSize = 0.0;
    double drainHeight = 0.0;
    int subAnc = 0;
    int subAncCount = 0;
    int ancLType = 0;
    int centerLType = 0;
    int drainLType = 0;
    int centerLayer = 0;
};
RangeFrameOptions RangeOptionsFor(const RangeFrameDialogSettings& s, double scale);

class CCom102 : public CCom101 {
public:
    CCom102(std::shared_ptr<CribFrameLibrary> library, const HostStrings& strings);
    ~CCom102() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnMouseMove;
    void OnLButtonUp(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonUp;
    CStroke* OnEntryStroke() override;
    void DrawTemp(Canvas& dc) override;
    void OnCommandChoice() override;
    void SetSelectEnter() override;
    void GetGuideString(std::string& text) const override;
    int IsEntryQuiq() const override { return 0; }
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com102); }
    // Rebuilds the preview for the grid turned by `angle` about the origin
    // moved by `offset`; draws nothing.
    void SetTempData(double angle, const CDPoint& offset) override;

    // --- what the command holds (for the derived commands and tests) ----------
    const CLine* Range() const noexcept { return m_pEdge.get(); }
    const CLine* ClipLine() const noexcept { return m_pClipLine.get(); }
    const CMyObList* TempList() const noexcept { return m_pTempList.get(); }
    double Angle() const noexcept { return m_dAngle; }
    const CDPoint& Origin() const noexcept { return m_ptOrigin; }
    const CDPoint& Mark() const noexcept { return m_ptMark; }
    const CVect& DirEdge() const noexcept { return m_vDirEdge; }
    bool Dragging() const noexcept { return m_bDragging != 0; }
    bool MoveWindowOpen() const noexcept { return m_MoveDlg != nullptr; }
    // The frame the layout operations read.
    RangeFrame Frame() const;

    // --- the layout over the command's range, grid and settings (lists
    // answered belong to the caller; RangeLayout.h has the rules) -----------
    // Edge line types of the picked lines onto the range's points.
    void SetFlag(CLine& range) const;
    // Mode 0 the clip outline, 1 the perimeter centre line; null for fewer
    // than 4 points.
    std::unique_ptr<CLine> SpecialParaLine(const CLine& range, int innerLType, int mode) const;
    std::unique_ptr<CMyObList> SpecialParaLine2(const CLine& range, int innerLType) const;
    std::unique_ptr<CMyObList> MakeV(CMyObList* drains) const;
    std::unique_ptr<CMyObList> MakeH() const;
    // Null when cancelled; the progress position is left at `to`.
    std::unique_ptr<CMyObList> MakeBoolListEdge(const CMyObList& horizontal, const CMyObList& vertical, int from,
                                                int to);
    static void DelSmallPoly(CMyObList& list, double limit) { RangeDelSmallPoly(list, limit); }
    std::unique_ptr<CStroke> CreateAnc(double x, double y, double r) const;
    std::unique_ptr<CMyObList> MakeAncMark(const CDPoint& origin, double angle, int arrangement) const;
    std::unique_ptr<CMyObList> MakeAncMarkEdge(const CDPoint& origin, double angle, int arrangement) const;
    void ClipAncMark(CMyObList& circles) const;
    std::unique_ptr<CMyObList> MakeSubAnc(const CDPoint& origin, double angle) const;
    std::unique_ptr<CMyObList> MakeSubAncEdge(const CDPoint& origin, double angle) const;
    // Null when cancelled.
    std::unique_ptr<CMyObList> MakeSkelton(int from, int to);

protected:
    // The range from the confirmed pick; refuses an incomplete one.
    void MakeEdge();
    // The X of two strokes, 20 pixels each way, at the drawing point.
    static void Symbol(Canvas& dc, const CViewInfo& view, const CDPoint& p);
    // The red pen of the command's rubber lines and cross, `pixels` wide.
    static void SetRedPen(Canvas& dc, const CViewInfo& view, double pixels);
    // What is shown, drawn again in XOR (which erases it): the cross and
    // the work list as they are (nothing while the frame is being built).
    void DrawShown(Canvas& dc);

    // --- the picking and drag steps the plate placement shares -------------
    // Step 1: the click is the grid's base point; `guide` asks for the edge.
    void TakeBasePoint(Canvas& dc, const CDPoint& pt, const std::string& guide);
    // Step 2: the range segment under the click gives the direction (the one
    // the pointer showed is erased); false, nothing changed, when there is
    // no segment of some length there.
    bool TakeDirEdge(Canvas& dc, const CDPoint& pt, const std::string& guide);
    // A press in the adjusting step starts a drag in the move window's mode.
    void StartDrag(const CDPoint& pt);
    // One step of the drag: the shown preview erased, rebuilt through
    // SetTempData for the grid turned or moved as far as dragged, and
    // shown. With `levelOnShift` Shift lays the grid level while turning.
    void DragStep(Canvas& dc, const CDPoint& pt, bool levelOnShift);
    // The release: the turn or move is kept when the pointer moved since the
    // press; false when no drag was on.
    bool EndDrag();
    // Ends the run: the end request once.
    void EndRange();

    std::array<std::string, 5> guide102_;

    double m_dWidth = 0.0;
    double m_dPitchV = 0.0;
    double m_dPitchH = 0.0;
    int m_nStagger = 0;
    int m_nSubAnc = 0;
    int m_nSubAncCount = 0;
    int m_nCenterLine = 0;
    int m_nHaunch = 0;
    int m_nDrain = 1;
    double m_dAncDia = 0.0;
    int m_nArrange = 0;
    double m_dHaunch = 0.0;
    double m_dDrainHeight = 2.0;
    int m_nAncLType = 0;
    int m_nCenterLType = 0;
    int m_nDrainLType = 0;
    int m_nCenterLayer = 0;
    int m_nAnc = 0;
    double m_dPressAngle = 0.0;
    double m_dDragAngle = 0.0;
    double m_dAngle = 0.0;
    CDPoint m_ptPress;
    CDPoint m_ptDrag;
    CDPoint m_ptOrigin;
    CDPoint m_ptMark;
    CVect m_vDirEdge;
    std::unique_ptr<CLine> m_pEdge;
    std::unique_ptr<CLine> m_pClipLine;
    std::unique_ptr<CMyObList> m_pTempList;
    std::unique_ptr<CMyObList> m_pSelList;
    int m_bDragging = 0;
    // A press and its release with no move between change nothing.
    bool movedSincePress_ = false;
    std::unique_ptr<RangeMoveWindow> m_MoveDlg;
    std::unique_ptr<CProgressDlg> progress_;

private:
    bool endPosted102_ = false;
};

} // namespace tarvek::cad::slope
