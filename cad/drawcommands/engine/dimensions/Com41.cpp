#include "cad/drawcommands/engine/dimensions/Com41.h"

#include "cad/drawcommands/engine/dimensions/Com36SizeKit.h"

namespace tarvek::cad::draw {

namespace {

// The measured points of a piece.
const CDPoint& linearSizeA(const CSizeLine& piece)
{
    return piece.GetPoints()[2];
}
const CDPoint& linearSizeB(const CSizeLine& piece)
{
    return piece.GetPoints()[3];
}

// The piece with its dimension line from p1 to p2.
void linearSizePlace(CSizeLine& piece, const CDPoint& p1, const CDPoint& p2)
{
    const CDPoint a = linearSizeA(piece);
    const CDPoint b = linearSizeB(piece);
    size_kit::Reshape(piece, CSizeLine(p1, p2, a, b));
}

} // namespace

CCom41::CCom41(const HostStrings& strings) : CSizeCommand(strings, kGuideLinearSizeFirst, kGuideLinearSizeDivide) {}

CCom41::~CCom41() = default;

void CCom41::SetSizeLinePosition(CSizeLine* piece, CDPoint c)
{
    linearSizePlace(*piece, CDPoint(linearSizeA(*piece).x, c.y), CDPoint(linearSizeB(*piece).x, c.y));
}

void CCom42::SetSizeLinePosition(CSizeLine* piece, CDPoint c)
{
    linearSizePlace(*piece, CDPoint(c.x, linearSizeA(*piece).y), CDPoint(c.x, linearSizeB(*piece).y));
}

void CCom43::SetSizeLinePosition(CSizeLine* piece, CDPoint c)
{
    const CDPoint a = linearSizeA(*piece);
    const CDPoint b = linearSizeB(*piece);
    CDPoint foot;
    CrossLP(a, b, c, foot);
    const CDPoint d(c.x - foot.x, c.y - foot.y);
    linearSizePlace(*piece, CDPoint(a.x + d.x, a.y + d.y), CDPoint(b.x + d.x, b.y + d.y));
}

CSizeLine* CCom41::SearchDividedSizeLine(const CDPoint& p)
{
    if (!list_ || list_->IsEmpty())
        return nullptr;
    // As the distances were first kept: in single precision.
    const double start = static_cast<double>(9.0e20f);
    double d1 = start;
    double d2 = start;
    CSizeLine* nearest1 = nullptr;
    CSizeLine* nearest2 = nullptr;
    for (CStroke& s : *list_) {
        auto& piece = static_cast<CSizeLine&>(s);
        const CDPoint& p1 = piece.GetPoints()[0];
        const CDPoint& p2 = piece.GetPoints()[1];
        CDPoint foot;
        if (CrossLP(p1, p2, p, foot) == 1)
            return &piece;
        if (const double d = Hypot(p1, foot); d < d1) {
            d1 = d;
            nearest1 = &piece;
        }
        if (const double d = Hypot(p2, foot); d < d2) {
            d2 = d;
            nearest2 = &piece;
        }
    }
    if (d1 == 0.0 || d2 == 0.0)
        return nullptr;
    return d1 <= d2 ? nearest1 : nearest2;
}

std::unique_ptr<CSizeLine> CCom41::Divide(CSizeLine& piece, const CDPoint& p)
{
    const CDPoint p1 = piece.GetPoints()[0];
    const CDPoint p2 = piece.GetPoints()[1];
    const CDPoint a = linearSizeA(piece);
    const CDPoint b = linearSizeB(piece);
    CDPoint foot;
    const int on = CrossLP(p1, p2, p, foot);
    if (on < 0 || foot == p1 || foot == p2)
        return nullptr;
    std::unique_ptr<CSizeLine> added;
    if (on == 1) {
        added = std::make_unique<CSizeLine>(foot, p2, p, b);
        size_kit::Reshape(piece, CSizeLine(p1, foot, a, p));
    } else if ((foot.x - p1.x) * (p2.x - p1.x) + (foot.y - p1.y) * (p2.y - p1.y) > 0.0) {
        added = std::make_unique<CSizeLine>(p2, foot, b, p);
    } else {
        added = std::make_unique<CSizeLine>(foot, p1, p, a);
    }
    added->CopyData(piece);
    added->SetTextAuto();
    return added;
}

void CCom41::DrawList(Canvas& dc, const CViewInfo& view, int mode) const
{
    for (const CStroke& s : *list_)
        s.Draw(dc, view, mode, CDPoint(0.0, 0.0), 1);
}

void CCom41::DrawTemp(Canvas& dc)
{
    SetMoveStat(0);
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (GetCT() < 3 || !list_ || !view)
        return;
    PSETmode(dc);
    DrawList(dc, *view, 0);
    XORmode(dc);
}

unsigned long CCom41::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (GetCT() == 0) {
        list_ = std::make_unique<CMyObList>();
        auto piece = std::make_unique<CSizeLine>(p, p, p, p);
        list_->AddTail(std::move(piece));
        ReSetEnough();
        SetMoveStat(0);
        AddCT();
        return reinterpret_cast<unsigned long>(list_.get());
    }
    if (!list_)
        return 0;
    if (GetCT() == 1) {
        CSizeLine& piece = Last();
        const CDPoint a = linearSizeA(piece);
        if (p == a)
            return 0;
        XORmode(dc);
        // Only a band on screen is taken away: before any move there is
        // none, and erasing one would leave a stray line behind.
        if (GetMoveStat() == 1) {
            SetMoveStat(2);
            OnMouseMove(dc, p);
        }
        size_kit::Reshape(piece, CSizeLine(a, p, a, p));
        AddCT();
        SetSizeLinePosition(&piece, p);
        SetMoveStat(0);
        OnMouseMove(dc, p);
        return reinterpret_cast<unsigned long>(list_.get());
    }
    if (GetCT() == 2) {
        XORmode(dc);
        // The line goes where this press is, as the last move showed it.
        if (GetMoveStat() == 1)
            OnMouseMove(dc, p);
        else
            SetSizeLinePosition(&Last(), p);
        SetEnough();
        AddCT();
        SetMoveStat(0);
        OnMouseMove(dc, p);
        return reinterpret_cast<unsigned long>(list_.get());
    }
    CSizeLine* piece = SearchDividedSizeLine(p);
    if (!piece)
        return 0;
    std::unique_ptr<CSizeLine> added = Divide(*piece, p);
    if (!added)
        return 0;
    XORmode(dc);
    if (view && GetMoveStat() == 1)
        MyLine(dc, *view, subFoot_, subCursor_);
    list_->AddTail(std::move(added));
    AddCT();
    if (view) {
        PSETmode(dc);
        DrawList(dc, *view, 0);
    }
    SetMoveStat(0);
    return reinterpret_cast<unsigned long>(list_.get());
}

void CCom41::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 || !list_)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    CSizeLine& piece = Last();
    piece.SelectPen(dc, *view, 1);
    const int state = GetMoveStat();
    if (GetCT() == 1) {
        const CDPoint a = linearSizeA(piece);
        if (state == 1 || state == 2)
            MyLine(dc, *view, a, lastPoint_);
        if (state == 2)
            return;
        size_kit::Reshape(piece, CSizeLine(a, p, a, p));
        lastPoint_ = p;
        MyLine(dc, *view, a, lastPoint_);
        SetMoveStat(1);
        return;
    }
    if (GetCT() == 2) {
        if (state == 1 || state == 2)
            size_kit::Preview(dc, *view, piece);
        if (state == 2)
            return;
        SetSizeLinePosition(&piece, p);
        size_kit::Preview(dc, *view, piece);
        lastPoint_ = p;
        SetMoveStat(1);
        return;
    }
    if (state == 2) {
        DrawList(dc, *view, 1);
        return;
    }
    if (state == 1)
        MyLine(dc, *view, subFoot_, subCursor_);
    subCursor_ = p;
    CrossLP(piece.GetPoints()[0], piece.GetPoints()[1], p, subFoot_);
    MyLine(dc, *view, subFoot_, subCursor_);
    lastPoint_ = p;
    SetMoveStat(1);
}

CStroke* CCom41::OnEntryStroke()
{
    return EnterDimensions(list_.get(), [this] { list_.reset(); });
}

} // namespace tarvek::cad::draw
