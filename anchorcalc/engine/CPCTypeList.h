#pragma once
// The tendon types of one selectable anchor method: CPCType, one type with
// its "chosen" check, and CPCTypeList, the ordered list of them.
//
// Items are shared objects: Add() and Item() hand out the object itself, so
// that a selection window ticking a type ticks it in the caller's list.
// Positions are 1-based and counts 16-bit (a list beyond 32767 items is
// VbError kOverflow).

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

class CPCTypeList {
public:
    // Empties the list.
    void InitData();
    // Appends a copy of every item of source, in order; does not empty the
    // list first.
    void Copy(const CPCTypeList& source);
    // A new list holding copies of every item.
    std::shared_ptr<CPCTypeList> GetClone() const;
    // True when the counts differ or any item differs from other's item at
    // the same position.
    bool CheckModify(const CPCTypeList& other) const;
    // Appends the item object itself (shared, not copied).
    void Add(std::shared_ptr<CPCType> item);
    // Appends a new item and returns it.
    std::shared_ptr<CPCType> AddNew();
    void Clear();
    std::int16_t Count() const;
    // The item at 1-based position; VbError kSubscriptOutOfRange outside 1..Count.
    const std::shared_ptr<CPCType>& Item(std::int16_t position) const;

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::shared_ptr<CPCType>> items_;
};

} // namespace tarvek::anchor
