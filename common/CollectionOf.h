#pragma once
// The member set every collection class of the system shares: InitData,
// Copy, GetClone, CheckModify, Add, AddNew, Clear, Count and Item.
//
// Items are shared objects: Add() and Item() hand out the object itself, so
// that a window changing an item changes it in the caller's list. Positions
// are 1-based and counts 16-bit (more than 32767 items is an overflow). An
// item class provides Copy(const Item&) and CheckModify(const Item&).

#include "common/VbError.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tarvek {

template <class ItemT, class Derived> class CollectionOf {
public:
    using Item_type = ItemT;

    // Empties the collection.
    void InitData() { items_.clear(); }

    // Appends a copy of every item of source, in order; does not empty the
    // collection first. Taken from a snapshot, so that copying a collection
    // onto itself doubles it instead of running on for ever.
    void Copy(const Derived& source)
    {
        const std::vector<std::shared_ptr<ItemT>> from = source.items_;
        for (const auto& item : from) {
            auto copy = std::make_shared<ItemT>();
            copy->Copy(*item);
            items_.push_back(std::move(copy));
        }
    }

    // A new collection holding copies of every item.
    std::shared_ptr<Derived> GetClone() const
    {
        auto clone = std::make_shared<Derived>();
        clone->Copy(static_cast<const Derived&>(*this));
        return clone;
    }

    // True when the counts differ or any item differs from other's item at
    // the same position.
    bool CheckModify(const Derived& other) const
    {
        if (items_.size() != other.items_.size())
            return true;
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i]->CheckModify(*other.items_[i]))
                return true;
        return false;
    }

    // Appends the item object itself (shared, not copied).
    void Add(std::shared_ptr<ItemT> item)
    {
        if (!item)
            throw VbError(VbError::kInvalidArgument, "Invalid procedure call or argument");
        items_.push_back(std::move(item));
    }

    // Appends a new item and returns it.
    std::shared_ptr<ItemT> AddNew()
    {
        auto item = std::make_shared<ItemT>();
        items_.push_back(item);
        return item;
    }

    void Clear() { items_.clear(); }

    std::int16_t Count() const { return CountOf(items_.size()); }

    // The item at 1-based position; VbError kSubscriptOutOfRange outside 1..Count.
    const std::shared_ptr<ItemT>& Item(std::int16_t position) const
    {
        if (position < 1 || static_cast<std::size_t>(position) > items_.size())
            throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
        return items_[static_cast<std::size_t>(position) - 1];
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // A count as the 16-bit value the collections report.
    static std::int16_t CountOf(std::size_t n)
    {
        if (n > 32767)
            throw VbError(VbError::kOverflow, "Overflow");
        return static_cast<std::int16_t>(n);
    }

protected:
    std::vector<std::shared_ptr<ItemT>> items_;
};

} // namespace tarvek
