#pragma once
// Test fixtures and benchmarks set up the library's cases, tables and rows
// directly; the windows never do (they read the state and change it only
// through the library's sessions).

#include "anchorcalc/engine/clsAnchor.h"

namespace tarvek::anchor {

struct AnchorStateAccess {
    static AnchorState& Of(clsAnchor& lib) { return lib.state_; }
};

inline AnchorState& MutableState(clsAnchor& lib)
{
    return AnchorStateAccess::Of(lib);
}

// A const library gives its state for reading only.
inline const AnchorState& MutableState(const clsAnchor& lib)
{
    return lib.State();
}

} // namespace tarvek::anchor
