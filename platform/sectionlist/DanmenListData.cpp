#include "platform/sectionlist/DanmenListData.h"

#include "common/VbError.h"

#include <string>
#include <utility>

namespace tarvek::sectionlist {

namespace {

template <class T> void requireElement(const std::shared_ptr<T>& element)
{
    if (!element)
        throw VbError(VbError::kInvalidArgument, "A section-list element must be an object");
}

template <class T> const std::shared_ptr<T>& elementAt(const std::vector<std::shared_ptr<T>>& elements, int index)
{
    if (index < 1 || static_cast<std::size_t>(index) > elements.size())
        throw VbError(VbError::kSubscriptOutOfRange,
                      "Subscript out of range: section-list item " + std::to_string(index));
    return elements[static_cast<std::size_t>(index - 1)];
}

template <class T> void appendElement(std::vector<std::shared_ptr<T>>& elements, std::shared_ptr<T> element)
{
    requireElement(element);
    if (elements.size() >= 32767)
        throw VbError(VbError::kOverflow, "Overflow: the section list is full");
    elements.push_back(std::move(element));
}

} // namespace

void CDanmenRowCollection::Add(std::shared_ptr<CDanmenRowData> row)
{
    appendElement(rows_, std::move(row));
}

std::shared_ptr<CDanmenRowData> CDanmenRowCollection::Item(std::int16_t Index) const
{
    return elementAt(rows_, Index);
}

void CDanmenFrameCollection::Add(std::shared_ptr<CDanmenFrameData> frame)
{
    appendElement(frames_, std::move(frame));
}

std::shared_ptr<CDanmenFrameData> CDanmenFrameCollection::Item(std::int16_t Index) const
{
    return elementAt(frames_, Index);
}

} // namespace tarvek::sectionlist
