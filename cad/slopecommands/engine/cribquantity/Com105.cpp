#include "cad/slopecommands/engine/cribquantity/Com105.h"

#include "platform/cadcore/Pullout.h"

#include <set>

namespace tarvek::cad::slope {

namespace {

const CPulloutBalloon* com105Balloon(const CStroke& s)
{
    if (s.GetStrokeType() != stroke_type::kPullout)
        return nullptr;
    const auto* balloon = dynamic_cast<const CPulloutBalloon*>(&s);
    return balloon && balloon->GetPulloutKind() == pullout_kind::kBalloon ? balloon : nullptr;
}

std::string com105RandomName()
{
    CPulloutBalloon scratch;
    scratch.SetBaloonNameAuto("");
    return scratch.GetEntName();
}

} // namespace

std::string Com105FrameLineText(const Com105length& frame)
{
    if (frame.strKakkoLength.empty())
        return frame.strLength;
    return frame.strLength + "\r\n" + frame.strKakkoLength;
}

int Com105NameUnnamedBalloons(CObjManage& manage, const std::function<std::string()>& makeName)
{
    // Erased entities too: an undo brings them back with their names.
    std::set<std::string> used;
    for (const CStroke& s : manage.GetStrokeList())
        if (!s.GetEntName().empty())
            used.insert(s.GetEntName());
    int named = 0;
    for (const CStroke& s : manage.GetStrokeList()) {
        if (CObjManage::IsErased(s) || s.GetSnap() == 0 || !s.GetEntName().empty() || !com105Balloon(s))
            continue;
        std::string name;
        do
            name = makeName ? makeName() : com105RandomName();
        while (name.empty() || used.count(name) != 0);
        used.insert(name);
        // The manager's own entity; naming moves nothing, so its index stays.
        const_cast<CStroke&>(s).SetEntName(name);
        ++named;
    }
    return named;
}

Com105RenewedBalloons Com105RenewBalloons(const CObjManage& manage, const CCom105data& table)
{
    Com105RenewedBalloons out;
    out.copies = std::make_unique<CMyObList>();
    std::set<std::string> done;
    for (const Com105length& frame : table.lengths) {
        if (frame.strEntName.empty() || !done.insert(frame.strEntName).second)
            continue;
        // A fresh look-up per frame: only the strokes of this name count.
        for (const CStroke& s : manage.GetStrokeList()) {
            if (CObjManage::IsErased(s) || s.GetEntName() != frame.strEntName)
                continue;
            if (com105Balloon(s)) {
                std::unique_ptr<CStroke> copy = s.Clone();
                auto& balloon = dynamic_cast<CPulloutBalloon&>(*copy);
                balloon.SetPulloutStr(Com105FrameLineText(frame), frame.strNo, 0);
                balloon.SetSnap(0);
                out.copies->AddTail(std::move(copy));
                out.originals.push_back(&const_cast<CStroke&>(s));
            }
            break;
        }
    }
    return out;
}

} // namespace tarvek::cad::slope
