#include "cad/slopecommands/engine/cribframe/Com104.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"

#include <algorithm>
#include <unordered_set>

namespace tarvek::cad::slope {

CCom104::CCom104(const HostStrings& strings) : guide_(strings.Get(kGuideMoveEndPoints))
{
    SetPreConv(1);
    SetAutoSet(0);
}

CCom104::~CCom104() = default;

void CCom104::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    SetAutoSet(0);
    if (HostView* host = GetHostTargetWnd())
        host->Command32855();
    SetMouseType(3);
}

unsigned long CCom104::OnLButtonDown(Canvas& dc, const CDPoint& pt)
{
    HostView* host = GetHostTargetWnd();
    if (!host || !host->GetViewInfo())
        return 0;
    if (!pickRect_) {
        ReSetEnough();
        SetAutoSet(0);
        // The window decides alone what moves: an older selection (and its
        // vertex flags) would otherwise join the group.
        GetManage().ResetSnapAll();
        // A new window replaces what an earlier one caught, caught or not.
        group_.reset();
        originals_.clear();
        pickRect_ = std::make_unique<CSnapStrokeRect>(0);
        pickRect_->SetHostTargetWnd(host);
    }
    pickRect_->OnLButtonDown(dc, pt);
    if (pickRect_->GetEnough() == 0) {
        firstCorner_ = pt;
        return 0;
    }
    // The second corner closes the window: the pick selects what it holds.
    pickRect_->OnEntryStroke();
    pickRect_.reset();
    SelectCaughtLines(CVect(std::min(firstCorner_.x, pt.x), std::min(firstCorner_.y, pt.y),
                            std::max(firstCorner_.x, pt.x), std::max(firstCorner_.y, pt.y)));
    if (GetManage().IsSnaped() != 0) {
        SetEnough();
        SetAutoSet(1);
        SetMouseType(0);
        TakeGroup();
        AddCT();
    }
    return 0;
}

void CCom104::OnMouseMove(Canvas& dc, const CDPoint& pt)
{
    if (pickRect_)
        pickRect_->OnMouseMove(dc, pt);
}

void CCom104::DrawTemp(Canvas& dc)
{
    if (pickRect_)
        pickRect_->DrawTemp(dc);
}

void CCom104::SelectCaughtLines(const CVect& window)
{
    // The pick flagged the vertices of every line its window meets; it
    // selected only the lines wholly inside.
    for (CStroke* s : GetManage().QueryBox(window)) {
        const auto* line = dynamic_cast<const CLine*>(s);
        if (!line || s->GetStrokeType() != stroke_type::kLine)
            continue;
        for (const CDPoint& p : line->GetPointArray())
            if (p.GetFlag() != 0) {
                s->SetSnap(1);
                break;
            }
    }
}

void CCom104::TakeGroup()
{
    CObjManage& manage = GetManage();
    originals_.clear();
    for (const CStroke& s : manage.GetStrokeList())
        if (!CObjManage::IsErased(s) && s.GetSnap() != 0)
            originals_.push_back(&s);
    // Assigning frees the copies of an earlier window still held.
    group_ = manage.MakeGroupFromSnap(CDPoint(0, 0));
}

void CCom104::ReplaceOriginals()
{
    CObjManage& manage = GetManage();
    std::unordered_set<const CStroke*> wanted(originals_.begin(), originals_.end());
    std::unordered_set<const CStroke*> live;
    for (const CStroke& s : manage.GetStrokeList()) {
        if (CObjManage::IsErased(s) || !wanted.contains(&s))
            continue;
        live.insert(&s);
        // The manager holds its entities as its own, non-const: the const
        // walk only found it.
        manage.EraseStroke(const_cast<CStroke&>(s));
    }
    for (int i = static_cast<int>(originals_.size()) - 1; i >= 0; --i)
        if (!live.contains(originals_[static_cast<std::size_t>(i)]))
            group_->RemoveAt(i);
    originals_.clear();
}

CStroke* CCom104::OnEntryStroke()
{
    SetMouseType(3);
    if (GetEnough() == 0 && pickRect_) {
        // An end (or an entry) before the window closed: nothing was caught.
        pickRect_.reset();
        CComBase::OnEntryStroke();
        return nullptr;
    }
    pickRect_.reset();
    CComBase::OnEntryStroke();
    HostView* host = GetHostTargetWnd();
    if (GetEnough() != 1 || !group_ || !host)
        return nullptr;
    MovePoint(*group_);
    ReplaceOriginals();
    group_->SetSnapAll(0);
    host->AddEntities(*group_);
    group_.reset();
    OnEntryStrokeAfter();
    return nullptr;
}

CDPoint CCom104::MovePoint(CMyObList& group)
{
    double sumX = 0.0;
    double sumY = 0.0;
    int count = 0;
    for (const CStroke& s : group) {
        const auto* line = dynamic_cast<const CLine*>(&s);
        if (s.GetStrokeType() != stroke_type::kLine || !line)
            continue;
        for (int i = 0; i < line->GetSize(); ++i) {
            const CDPoint& p = line->GetPt(i);
            if (p.GetFlag() != 0) {
                sumX += p.x;
                sumY += p.y;
                ++count;
            }
        }
    }
    if (count == 0)
        return CDPoint();
    const CDPoint mean(sumX / count, sumY / count);
    for (CStroke& s : group) {
        auto* line = dynamic_cast<CLine*>(&s);
        if (s.GetStrokeType() != stroke_type::kLine || !line)
            continue;
        for (int i = 0; i < line->GetSize(); ++i) {
            CDPoint p = line->GetPt(i);
            if (p.GetFlag() != 0) {
                p.x = mean.x;
                p.y = mean.y;
                line->SetPt(i, p);
            }
        }
    }
    return mean;
}

} // namespace tarvek::cad::slope
