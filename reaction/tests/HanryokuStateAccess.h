#pragma once
// Test fixtures set up the library's case and flags directly; the windows
// never do (they read the state and change it only through the library's
// named operations).

#include "reaction/engine/clsHanryoku.h"

namespace tarvek::reaction {

struct HanryokuStateAccess {
    static HanryokuState& Of(clsHanryoku& lib) { return lib.state_; }
};

inline HanryokuState& MutableState(clsHanryoku& lib)
{
    return HanryokuStateAccess::Of(lib);
}

// A const library gives its state for reading only.
inline const HanryokuState& MutableState(const clsHanryoku& lib)
{
    return lib.State();
}

} // namespace tarvek::reaction
