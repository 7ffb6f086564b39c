#include "cad/drawcommands/engine/dimensions/Com37.h"

#include "cad/drawcommands/engine/dimensions/Com36SizeKit.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad::draw {

CCom37::CCom37(const HostStrings& strings) : CSizeCommand(strings, kGuideArcSizePick, kGuideArcSizeRadius) {}

CCom37::~CCom37() = default;

unsigned long CCom37::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return 0;
    if (GetCT() == 0) {
        const CStroke* picked = PickOfType(p, stroke_type::kArc);
        if (!picked)
            return 0;
        const auto* arc = dynamic_cast<const CArc*>(picked);
        // A whole circle has no ends to measure between (its dimension
        // would read 0), nor an arc without a radius.
        if (!arc || arc->GetArcFlag() == 0 || arc->GetRad() <= 0.0)
            return 0;
        list_ = std::make_unique<CMyObList>();
        auto size = std::make_unique<CSizeArc>(arc->GetOri(), arc->GetStartPoint(), arc->GetEndPoint());
        size->SetTextAuto();
        list_->AddTail(std::move(size));
        ReSetEnough();
        SetMoveStat(0);
        AddCT();
        return reinterpret_cast<unsigned long>(list_.get());
    }
    return PressToEnter(dc, *host, list_.get());
}

void CCom37::SetRadiusThrough(const CDPoint& c)
{
    auto& size = static_cast<CSizeArc&>(list_->GetAt(0));
    const std::vector<CDPoint>& pts = size.GetPoints();
    const CDPoint centre = pts[0];
    const double radius = Hypot(centre, c);
    // On the centre the arc would shrink to a point and lose its angles.
    if (radius <= 0.0)
        return;
    const double start = MyAtan(centre, pts[1]);
    const double end = MyAtan(centre, pts[2]);
    size_kit::Reshape(size, CSizeArc(centre, size_kit::At(centre, radius, start), size_kit::At(centre, radius, end)));
}

void CCom37::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 || !list_)
        return;
    FollowCursor(dc, p, list_->GetAt(0), [this](const CDPoint& c) { SetRadiusThrough(c); });
}

CStroke* CCom37::OnEntryStroke()
{
    return EnterDimensions(list_.get(), [this] { list_.reset(); });
}

} // namespace tarvek::cad::draw
