#pragma once
// What the dimension commands share: the core's dimensions are defined by
// their points only and have no setters, so a command moves one by
// building it afresh at the new points and assigning it over the old,
// keeping its attributes (line type, layer, scale, name) and putting its
// value text in its automatic place again.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/SizeObj.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

namespace tarvek::cad::draw::size_kit {

// How near (paper mm) a press must come to an entity to pick it.
inline constexpr double kPickAperture = 2.0;

// `target` becomes `fresh`, keeping target's attributes; the text shows the
// new value.
template <class Size> void Reshape(Size& target, Size fresh)
{
    fresh.CopyData(target);
    fresh.SetTextAuto();
    target = std::move(fresh);
}

// The point at `radius` from `centre` in direction `angle`.
inline CDPoint At(const CDPoint& centre, double radius, double angle)
{
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// Draws a dimension as a preview (XOR, its own pen).
inline void Preview(Canvas& dc, const CViewInfo& view, const CStroke& size)
{
    size.Draw(dc, view, 1, CDPoint(0.0, 0.0), 1);
}

// The entity takes the drawing's current line type, layer and scale; a
// dimension's text then measures at that scale.
inline void TakeProperties(HostView& host, CStroke& stroke)
{
    for (int n : {stroke_property::kLineType, stroke_property::kLayer, stroke_property::kScale})
        stroke.SetProperty(n, host.GetCurrentProperty(n));
    if (auto* size = dynamic_cast<CSizeObj*>(&stroke))
        size->SetTextAuto();
}

// The guide text of `stage`: `first` + stage up to `last`, which every
// later stage shows too.
inline int GuideId(int first, int last, std::size_t stage)
{
    const int id = first + static_cast<int>(stage);
    return id <= last ? id : last;
}

// The steps every dimension command takes alike, so that they press, preview
// and enter their dimensions the same way; each keeps its own picking and
// its own placing of the dimension.
class CSizeCommand : public CComBase {
protected:
    // Guides `first` up to `last`, the later stages showing the last one.
    CSizeCommand(const HostStrings& strings, int first, int last)
    {
        SetPreConv(1);
        SetAutoSet(1);
        for (std::size_t stage = 0; stage < 10; ++stage)
            SetGuide(stage, strings.Get(GuideId(first, last, stage)));
    }

    // The drawing's entity under the press when it is of `type`, else null.
    const CStroke* PickOfType(const CDPoint& p, int type) const
    {
        CDPoint nearest;
        double distance = 0.0;
        const CStroke* picked = GetManage().GetSnapedStroke(p, nearest, distance, kPickAperture);
        return picked && picked->GetStrokeType() == type ? picked : nullptr;
    }

    // The press after the pick enters the dimension in `list`: it answers
    // the list, or 0 when there is nothing to enter.
    unsigned long PressToEnter(Canvas& dc, HostView& host, const CMyObList* list)
    {
        if (GetCT() != 1 || !list)
            return 0;
        const unsigned long result = reinterpret_cast<unsigned long>(list);
        XORmode(dc);
        AddCT();
        SetEnough();
        host.EntryCommand();
        return result;
    }

    // The preview of `size` follows the cursor: the one on screen is erased,
    // `place` moves the dimension to p, and it is drawn again there.
    template <class Place> void FollowCursor(Canvas& dc, const CDPoint& p, const CStroke& size, Place&& place)
    {
        HostView* host = GetHostTargetWnd();
        CViewInfo* view = host ? host->GetViewInfo() : nullptr;
        if (!view)
            return;
        size.SelectPen(dc, *view, 1);
        switch (GetMoveStat()) {
        case 0:
            place(p);
            Preview(dc, *view, size);
            lastPoint_ = p;
            SetMoveStat(1);
            break;
        case 1:
            Preview(dc, *view, size);
            place(p);
            Preview(dc, *view, size);
            lastPoint_ = p;
            break;
        default:
            Preview(dc, *view, size);
            break;
        }
    }

    // The dimensions of `list` go into the drawing with its current
    // properties, and the command ends its figure.
    void AddToDrawing(HostView& host, CMyObList& list)
    {
        list.SetStop(0);
        for (CStroke& s : list)
            TakeProperties(host, s);
        host.AddEntities(list);
        SetMoveStat(0);
        OnEntryStrokeAfter();
    }

    // The entry of a command whose second press made the dimension enough:
    // `drop` forgets the command's figure, whether entered or not.
    template <class Drop> CStroke* EnterDimensions(CMyObList* list, Drop&& drop)
    {
        HostView* host = GetHostTargetWnd();
        if (!host) {
            drop();
            return nullptr;
        }
        if (!list)
            return nullptr;
        CComBase::OnEntryStroke();
        if (GetEnough() == 0) {
            drop();
            return nullptr;
        }
        AddToDrawing(*host, *list);
        drop();
        return nullptr;
    }
};

} // namespace tarvek::cad::draw::size_kit
