#pragma once
// What more than one menu family of MainCommands uses: the bits of the
// reaction library's return flag and the two small rules every editing
// command follows.

#include "common/notentered.h"
#include "estimate/engine/CondRecords.h"
#include "main/data/DesignCase.h"

#include <cstdint>
#include <string>

namespace tarvek::shell {

// Bits of clsHanryoku::ReturnFlag.
constexpr std::int16_t kReturnOther = 1;
constexpr std::int16_t kReturnAuto = 2;

// A window left with OK marks the case changed. One that was cancelled, or
// that could not open, changed nothing, so an edit made before it still
// waits to be saved: clearing the flag there would let the program quit
// without asking.
inline void MarkChangedOnOk(casedata::DesignCase& c, bool ok)
{
    if (ok)
        c.DesignChanged = -1;
}

inline std::string MissingRelocationOrScaffold(const estimate::typCOND_CHOICE& r)
{
    if (r.IsIsetu == -1 && isNotEntered(r.IsetuEntyou))
        return "移設工の施工延長が未入力です。";
    if (r.IsAshiba == -1 && isNotEntered(r.AshibaHaba))
        return "足場工の足場の幅が未入力です。";
    if (r.IsAshiba == -1 && isNotEntered(r.AshibaHikou))
        return "足場工のアンカーとの比高が未入力です。";
    return {};
}

} // namespace tarvek::shell
