#pragma once
// An ordered, 1-based list of plain values, held by reference by its owner
// (the back-fill data's size, price and day lists): a caller that holds the
// list changes the owner's entries through it.

#include "common/VbError.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::reaction {

template <class T> class CDataValueList {
public:
    CDataValueList() = default;
    CDataValueList(std::size_t count, T value) : values_(count, value) {}

    int Count() const { return static_cast<int>(values_.size()); }

    // The entry at Index (1 to Count); outside that, run-time error 9.
    T item(int Index) const { return values_[slot(Index)]; }
    void setItem(int Index, T value) { values_[slot(Index)] = value; }

    void Add(T value) { values_.push_back(value); }
    void Remove(int Index) { values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(slot(Index))); }
    void Clear() { values_.clear(); }

    // Takes over source's entries (and its length); this list stays the same object.
    void CopyValues(const CDataValueList& source) { values_ = source.values_; }

    // Same length and the same value at every position (floats exactly).
    bool SameValues(const CDataValueList& other) const { return values_ == other.values_; }

private:
    std::size_t slot(int Index) const
    {
        if (Index < 1 || static_cast<std::size_t>(Index) > values_.size())
            throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: list entry " + std::to_string(Index));
        return static_cast<std::size_t>(Index - 1);
    }

    std::vector<T> values_;
};

} // namespace tarvek::reaction
