#pragma once
// Whether a tendon type is in use: selected by an anchor record the program
// holds open. The steel registration asks this at the moment a store or a
// delete would take a type away, so the answer follows the records as they
// are then, not marks left over from an earlier conditions form. The main
// program answers it (it holds the records); the library holds a pointer set
// by the program, and without one nothing is in use.

#include <cstdint>

namespace tarvek::anchor {

class SteelUseQuery {
public:
    virtual ~SteelUseQuery() = default;
    // True when an open anchor record selects tendon type `type` (0..6) of
    // the method (code, meCode).
    virtual bool IsTendonTypeInUse(std::int16_t code, std::int16_t meCode, std::int16_t type) const = 0;
};

} // namespace tarvek::anchor
