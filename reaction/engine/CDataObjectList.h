#pragma once
// The ordered, 1-based list of data objects shared by the section list and the
// standard-frame list. The list holds references: Add and setItem store the
// caller's object, item hands out the stored one, so a change through it is a
// change of the list's element. Only Copy and GetClone of the concrete lists
// make new elements.

#include "common/VbError.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::reaction {

template <class Element> class CDataObjectList {
public:
    using ElementPtr = std::shared_ptr<Element>;

    // Appends the given object itself (no copy). An empty reference is refused.
    void Add(ElementPtr item)
    {
        requireObject(item);
        if (items_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
            throw VbError(VbError::kOverflow, "Overflow: the list is full");
        items_.push_back(std::move(item));
    }

    // Appends a new element with its defaults and returns it.
    ElementPtr AddNew()
    {
        auto element = std::make_shared<Element>();
        Add(element);
        return element;
    }

    void Clear()
    {
        while (!items_.empty())
            items_.pop_back();
    }

    std::int16_t Count() const { return static_cast<std::int16_t>(items_.size()); }

    // The element at Index (1 to Count); outside that, run-time error 9.
    ElementPtr item(int Index) const { return items_[slot(Index)]; }

    // Puts value in place of the element at Index; Count is unchanged.
    void setItem(int Index, ElementPtr value)
    {
        const std::size_t at = slot(Index);
        requireObject(value);
        items_[at] = std::move(value);
    }

protected:
    CDataObjectList() = default;
    ~CDataObjectList() = default;
    CDataObjectList(const CDataObjectList&) = delete;
    CDataObjectList& operator=(const CDataObjectList&) = delete;

    void StartEmpty() { items_ = {}; }

    // New elements holding copies of the elements of source, in its order.
    // Copying a list into itself keeps it as it is.
    void ReplaceByCopiesOf(const CDataObjectList& source)
    {
        if (&source == this)
            return;
        std::vector<ElementPtr> copies;
        copies.reserve(source.items_.size());
        for (const ElementPtr& element : source.items_) {
            auto copy = std::make_shared<Element>();
            copy->Copy(*element);
            copies.push_back(std::move(copy));
        }
        items_ = std::move(copies);
    }

    bool ElementsDiffer(const CDataObjectList& other) const
    {
        if (items_.size() != other.items_.size())
            return true;
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i]->CheckModify(*other.items_[i]))
                return true;
        return false;
    }

    std::vector<ElementPtr> items_;

private:
    std::size_t slot(int Index) const
    {
        if (Index < 1 || static_cast<std::size_t>(Index) > items_.size())
            throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: list item " + std::to_string(Index));
        return static_cast<std::size_t>(Index - 1);
    }

    static void requireObject(const ElementPtr& item)
    {
        if (!item)
            throw VbError(VbError::kInvalidArgument, "A list element must be an object");
    }
};

} // namespace tarvek::reaction
