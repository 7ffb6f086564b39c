#include "cad/drawcommands/engine/dimensions/Com38.h"

#include "cad/drawcommands/engine/dimensions/Com36SizeKit.h"

namespace tarvek::cad::draw {

CCom38::CCom38(const HostStrings& strings) : CSizeCommand(strings, kGuideRadiusSizeCentre, kGuideRadiusSizePoint) {}

unsigned long CCom38::OnLButtonDown(Canvas&, const CDPoint& p)
{
    if (GetCT() == 0 || !building_) {
        auto size = std::make_unique<CSizeRadius>(p, p);
        size->SetTextAuto();
        building_ = std::move(size);
        SetCT(0);
        AddCT();
        SetMoveStat(0);
        ReSetEnough();
        return reinterpret_cast<unsigned long>(building_.get());
    }
    if (GetCT() != 1)
        return 0;
    const unsigned long result = reinterpret_cast<unsigned long>(building_.get());
    AddCT();
    SetEnough();
    if (HostView* host = GetHostTargetWnd())
        host->EntryCommand();
    return result;
}

void CCom38::SetSecondPoint(const CDPoint& p)
{
    const CDPoint centre = Size().GetPoints()[0];
    size_kit::Reshape(Size(), CSizeRadius(centre, p));
}

void CCom38::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 || !building_)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view) {
        // Nothing can be drawn: the point follows, the screen stays as it is.
        if (GetMoveStat() != 2)
            SetSecondPoint(p);
        return;
    }
    building_->SelectPen(dc, *view, 1);
    switch (GetMoveStat()) {
    case 0:
        SetSecondPoint(p);
        size_kit::Preview(dc, *view, *building_);
        lastPoint_ = p;
        SetMoveStat(1);
        break;
    case 1:
        size_kit::Preview(dc, *view, *building_);
        SetSecondPoint(p);
        size_kit::Preview(dc, *view, *building_);
        lastPoint_ = p;
        break;
    default:
        size_kit::Preview(dc, *view, *building_);
        break;
    }
}

CStroke* CCom38::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    if (!host) {
        building_.reset();
        return nullptr;
    }
    if (!building_)
        return nullptr;
    CComBase::OnEntryStroke();
    if (GetEnough() == 0) {
        building_.reset();
        return nullptr;
    }
    size_kit::TakeProperties(*host, *building_);
    host->AddEntity(std::move(building_));
    SetMoveStat(0);
    OnEntryStrokeAfter();
    return nullptr;
}

} // namespace tarvek::cad::draw
