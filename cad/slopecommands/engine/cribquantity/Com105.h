#pragma once
// What the crib-frame quantity setting command does to the frame-length
// balloons of the drawing: names the selected ones that have no name (so the
// tables find them again) and, when a frame-length table is placed, renews
// the balloons of the current table from its frames.

#include "platform/cadcore/Com105Table.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ObjManage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

// The leader text of a frame as its balloon shows it: the length, and the
// bracketed length on a second line when there is one.
std::string Com105FrameLineText(const Com105length& frame);

// Gives every selected live balloon (pull-out of the balloon kind) without
// an entity name a new one, none of which any entity of the drawing already
// carries, nor each other. `makeName` makes the candidates (the balloon's
// own random one when null); a candidate already in use is thrown away and
// another asked for. Returns how many balloons were named.
int Com105NameUnnamedBalloons(CObjManage& manage, const std::function<std::string()>& makeName = {});

// The balloons of a table renewed: for every frame, in table order, the
// first live pull-out balloon of the drawing named after its entity name is
// copied with the frame's texts (its places kept). A name is renewed once:
// a later frame of the same name, or a frame whose balloon is gone, adds
// nothing. `originals` are the drawing's balloons the copies replace, in the
// same order; nothing of the drawing is changed here.
struct Com105RenewedBalloons {
    std::unique_ptr<CMyObList> copies;
    std::vector<CStroke*> originals;
};
Com105RenewedBalloons Com105RenewBalloons(const CObjManage& manage, const CCom105data& table);

} // namespace tarvek::cad::slope
