#pragma once
// The tendon types of one selectable anchor method: CPCType, one type with
// its "chosen" check, and CPCTypeList, the ordered list of them.
//
// Items are shared objects: Add() and Item() hand out the object itself, so
// that a selection window ticking a type ticks it in the caller's list.
// Positions are 1-based and counts 16-bit (a list beyond 32767 items is
// VbError kOverflow).

#include "common/CollectionOf.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::anchor {

class CPCType {
public:
    std::int16_t KouhouTypeNo = 0; // tendon kind 1 to 9 (KouhouTypeID)
    std::int16_t PCTypeNo = 0;     // number of the type within its method (KikakuID)
    std::string PCName;            // name of the type (KikakuName)
    bool IsCheck = false;          // the type is chosen

    // Back to the values of a new object.
    void InitData();
    // Takes over every property of source.
    void Copy(const CPCType& source);
    // True when any property differs (texts compared exactly).
    bool CheckModify(const CPCType& other) const;
};

class CPCTypeList : public CollectionOf<CPCType, CPCTypeList> {};

} // namespace tarvek::anchor
