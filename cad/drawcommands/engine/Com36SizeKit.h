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
#include "platform/cadcore/SizeObj.h"

#include <cmath>
#include <initializer_list>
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

} // namespace tarvek::cad::draw::size_kit
