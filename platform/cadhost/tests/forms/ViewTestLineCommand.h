#pragma once
// A two-point line command for the drawing window's tests.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Line.h"

namespace tarvek::cad::view_test {

// A two-point line: the first press fixes the start (and the Shift origin),
// a rubber band in the host's pen follows the cursor, the second press
// enters the line; a back step takes the start back. After a repaint the
// band is drawn again where it was.
class ViewTestLineCommand : public CComBase {
public:
    unsigned long OnLButtonDown(Canvas&, const CDPoint& p) override
    {
        if (GetCT() == 0) {
            start_ = p;
            MoveShiftOrign(p);
            SetMoveStat(0);
            ReSetEnough();
            AddCT();
            return 0;
        }
        end_ = p;
        AddCT();
        SetEnough();
        GetHostTargetWnd()->EntryCommand();
        return 0;
    }
    void OnMouseMove(Canvas& dc, const CDPoint& p) override
    {
        if (GetCT() == 0)
            return;
        const CViewInfo* view = GetHostTargetWnd()->GetViewInfo();
        if (view == nullptr)
            return;
        dc.SelectPen(GetHostTargetWnd()->GetRubberPen());
        if (GetMoveStat() != 0)
            MyLine(dc, *view, start_, lastPoint_);
        if (GetMoveStat() == 2)
            return;
        lastPoint_ = p;
        MyLine(dc, *view, start_, lastPoint_);
        SetMoveStat(1);
    }
    void DrawTemp(Canvas& dc) override
    {
        const CViewInfo* view = GetHostTargetWnd()->GetViewInfo();
        if (GetCT() == 0 || GetMoveStat() != 1 || view == nullptr)
            return;
        dc.SelectPen(GetHostTargetWnd()->GetRubberPen());
        MyLine(dc, *view, start_, lastPoint_);
    }
    CStroke* OnEntryStroke() override
    {
        CComBase::OnEntryStroke();
        if (!GetEnough())
            return nullptr;
        auto line = CreateOneLine(start_.x, start_.y, end_.x, end_.y);
        GetHostTargetWnd()->AddEntity(std::move(line));
        OnEntryStrokeAfter();
        GetHostTargetWnd()->AfterEntry();
        return nullptr;
    }
    int GetEnBack() const override { return GetCT() > 0 ? 1 : 0; }
    void OnBackPoint() override
    {
        DecCT();
        SetMoveStat(0);
    }
    std::string GetComCaption() const override { return "試験の直線"; }

private:
    CDPoint start_;
    CDPoint end_;
};

} // namespace tarvek::cad::view_test
