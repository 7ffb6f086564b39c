#include "anchorcalc/engine/CPCTypeList.h"

#include "common/VbError.h"

namespace tarvek::anchor {

namespace {

std::int16_t count16(std::size_t n)
{
    if (n > 32767)
        throw VbError(VbError::kOverflow, "Overflow");
    return static_cast<std::int16_t>(n);
}

} // namespace

void CPCType::InitData()
{
    *this = CPCType{};
}

void CPCType::Copy(const CPCType& source)
{
    KouhouTypeNo = source.KouhouTypeNo;
    PCTypeNo = source.PCTypeNo;
    PCName = source.PCName;
    IsCheck = source.IsCheck;
}

bool CPCType::CheckModify(const CPCType& other) const
{
    return KouhouTypeNo != other.KouhouTypeNo || PCTypeNo != other.PCTypeNo || PCName != other.PCName ||
           IsCheck != other.IsCheck;
}

void CPCTypeList::InitData()
{
    items_.clear();
}

void CPCTypeList::Copy(const CPCTypeList& source)
{
    // Taken from a snapshot, so that copying a list onto itself doubles it
    // instead of running on for ever.
    const std::vector<std::shared_ptr<CPCType>> from = source.items_;
    for (const auto& item : from) {
        auto copy = std::make_shared<CPCType>();
        copy->Copy(*item);
        items_.push_back(std::move(copy));
    }
}

std::shared_ptr<CPCTypeList> CPCTypeList::GetClone() const
{
    auto clone = std::make_shared<CPCTypeList>();
    clone->Copy(*this);
    return clone;
}

bool CPCTypeList::CheckModify(const CPCTypeList& other) const
{
    if (items_.size() != other.items_.size())
        return true;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->CheckModify(*other.items_[i]))
            return true;
    return false;
}

void CPCTypeList::Add(std::shared_ptr<CPCType> item)
{
    if (!item)
        throw VbError(VbError::kInvalidArgument, "Invalid procedure call or argument");
    items_.push_back(std::move(item));
}

std::shared_ptr<CPCType> CPCTypeList::AddNew()
{
    auto item = std::make_shared<CPCType>();
    items_.push_back(item);
    return item;
}

void CPCTypeList::Clear()
{
    while (!items_.empty())
        items_.pop_back();
}

std::int16_t CPCTypeList::Count() const
{
    return count16(items_.size());
}

const std::shared_ptr<CPCType>& CPCTypeList::Item(std::int16_t position) const
{
    if (position < 1 || static_cast<std::size_t>(position) > items_.size())
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
    return items_[static_cast<std::size_t>(position) - 1];
}

} // namespace tarvek::anchor
