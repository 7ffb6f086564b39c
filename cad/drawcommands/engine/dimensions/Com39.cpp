#include "cad/drawcommands/engine/dimensions/Com39.h"

#include "cad/drawcommands/engine/dimensions/Com36SizeKit.h"

namespace tarvek::cad::draw {

namespace {

constexpr double kAngleSizeTurn = 6.283185308;

// The angle dimension about `vertex` with its arc at `radius`.
CSizeAngle angleSizeAt(const CDPoint& vertex, const CDPoint& leg1, const CDPoint& leg2, double radius)
{
    return CSizeAngle(vertex, size_kit::At(vertex, radius, MyAtan(vertex, leg1)),
                      size_kit::At(vertex, radius, MyAtan(vertex, leg2)), leg1, leg2);
}

} // namespace

CCom39::CCom39(const HostStrings& strings) : CSizeCommand(strings, kGuideAngleSizeVertex, kGuideAngleSizeRadius) {}

CCom39::~CCom39() = default;

void CCom39::DrawFan(Canvas& dc, const CViewInfo& view) const
{
    const double a1 = MyAtan(vertex_, leg1_);
    double a2 = MyAtan(vertex_, leg2_);
    if (a2 < a1)
        a2 += kAngleSizeTurn;
    const CDPoint q = Rotate(leg2_, a1 - a2, vertex_);
    MyLine(dc, view, leg1_, q);
    MyArc(dc, view, vertex_, Hypot(vertex_, leg2_), a1, a2);
}

unsigned long CCom39::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    // Only a band on screen is taken away: before any move there is none,
    // and erasing one would leave a stray line behind.
    const bool shown = GetMoveStat() == 1;
    SetMoveStat(0);
    HostView* host = GetHostTargetWnd();
    auto erase = [&] {
        if (!shown)
            return;
        SetMoveStat(2);
        OnMouseMove(dc, p);
    };
    // The press answers the dimension, which comes with the second leg:
    // null before it.
    switch (GetCT()) {
    case 0:
        list_.reset();
        vertex_ = p;
        leg1_ = p;
        leg2_ = p;
        ReSetEnough();
        AddCT();
        return 0;
    case 1:
        if (p == vertex_)
            return 0;
        XORmode(dc);
        erase();
        leg1_ = p;
        AddCT();
        SetMoveStat(0);
        return 0;
    case 2: {
        if (p == vertex_)
            return 0;
        XORmode(dc);
        erase();
        leg2_ = p;
        list_ = std::make_unique<CMyObList>();
        CSizeAngle& size = static_cast<CSizeAngle&>(
            list_->AddTail(std::make_unique<CSizeAngle>(angleSizeAt(vertex_, leg1_, leg2_, Hypot(vertex_, leg2_)))));
        size.SetTextAuto();
        AddCT();
        SetMoveStat(0);
        OnMouseMove(dc, p);
        return reinterpret_cast<unsigned long>(list_.get());
    }
    case 3: {
        if (!list_)
            return 0;
        const unsigned long result = reinterpret_cast<unsigned long>(list_.get());
        XORmode(dc);
        AddCT();
        SetEnough();
        if (host)
            host->EntryCommand();
        return result;
    }
    default:
        return 0;
    }
}

void CCom39::SetRadiusThrough(const CDPoint& c)
{
    const double radius = Hypot(vertex_, c);
    // On the vertex the arc would lose its ends' directions.
    if (radius <= 0.0)
        return;
    auto& size = static_cast<CSizeAngle&>(list_->GetAt(0));
    size_kit::Reshape(size, angleSizeAt(vertex_, leg1_, leg2_, radius));
}

void CCom39::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    dc.SelectPen(host->GetRubberPen());
    const int state = GetMoveStat();
    if (GetCT() == 1) {
        if (state == 1 || state == 2)
            MyLine(dc, *view, vertex_, lastPoint_);
        if (state == 2)
            return;
        leg1_ = p;
        lastPoint_ = p;
        MyLine(dc, *view, vertex_, lastPoint_);
        SetMoveStat(1);
        return;
    }
    if (GetCT() == 2) {
        if (state == 1 || state == 2)
            DrawFan(dc, *view);
        if (state == 2)
            return;
        leg2_ = p;
        lastPoint_ = p;
        DrawFan(dc, *view);
        SetMoveStat(1);
        return;
    }
    if (!list_)
        return;
    const CStroke& size = list_->GetAt(0);
    size.SelectPen(dc, *view, 1);
    if (state == 1 || state == 2)
        size_kit::Preview(dc, *view, size);
    if (state == 2)
        return;
    SetRadiusThrough(p);
    size_kit::Preview(dc, *view, size);
    lastPoint_ = p;
    SetMoveStat(1);
}

CStroke* CCom39::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    if (!host) {
        list_.reset();
        return nullptr;
    }
    CComBase::OnEntryStroke();
    if (!list_ || GetEnough() == 0) {
        list_.reset();
        ReSetEnough();
        return nullptr;
    }
    AddToDrawing(*host, *list_);
    list_.reset();
    return nullptr;
}

} // namespace tarvek::cad::draw
