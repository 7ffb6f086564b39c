#include "cad/drawcommands/engine/dimensions/Com36.h"

#include "cad/drawcommands/engine/dimensions/Com36SizeKit.h"

#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad::draw {

namespace {

// The points a chained dimension of the polyline runs through: its
// vertices, and back to the first for a closed one, whose closing side
// belongs to the whole as much as the others.
std::vector<CDPoint> chainSizePoints(const CLine& line)
{
    std::vector<CDPoint> points = line.GetPointArray();
    if (line.IsClosed() && points.size() >= 2)
        points.push_back(points.front());
    return points;
}

} // namespace

CCom36::CCom36(const HostStrings& strings) : CSizeCommand(strings, kGuideChainPick, kGuideChainPlace) {}

CCom36::~CCom36() = default;

void CCom36::Discard()
{
    list_.reset();
    picked_ = nullptr;
    segment_.reset();
}

unsigned long CCom36::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return 0;
    if (GetCT() == 0) {
        const CStroke* picked = PickOfType(p, stroke_type::kLine);
        if (!picked)
            return 0;
        const auto* line = dynamic_cast<const CLine*>(picked);
        // A polyline of fewer than two vertices has nothing to dimension.
        if (!line || line->GetSize() < 2)
            return 0;
        Discard();
        picked_ = picked;
        list_ = std::make_unique<CMyObList>();
        auto& size = static_cast<CSizeJntLine&>(list_->AddTail(std::make_unique<CSizeJntLine>(chainSizePoints(*line))));
        size.SetTextAuto();
        CVect segment;
        CDPoint onLine;
        double d = 0.0;
        int index = -1;
        if (picked->GetOnlineNear(p, onLine, d, &segment, &index) == 1 && index >= 0)
            segment_ = segment;
        ReSetEnough();
        SetMoveStat(0);
        AddCT();
        return reinterpret_cast<unsigned long>(list_.get());
    }
    return PressToEnter(dc, *host, list_.get());
}

void CCom36::Place(const CDPoint& c)
{
    auto& size = static_cast<CSizeJntLine&>(list_->GetAt(0));
    const auto& source = static_cast<const CLine&>(*picked_);
    CLine para(source);
    // The polyline's direction gives no side where it has no length: the
    // dimension stays where it was.
    if (para.MakePara(source, &c, segment_ ? &*segment_ : nullptr, std::nullopt) != 1)
        return;
    size_kit::Reshape(size, CSizeJntLine(chainSizePoints(para)));
}

void CCom36::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 || !list_ || !picked_)
        return;
    FollowCursor(dc, p, list_->GetAt(0), [this](const CDPoint& c) { Place(c); });
}

CStroke* CCom36::OnEntryStroke()
{
    return EnterDimensions(list_.get(), [this] { Discard(); });
}

} // namespace tarvek::cad::draw
