#include "anchorcalc/engine/CSelectAncList.h"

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

void CSelectAnc::InitData()
{
    IsEikyuu = true;
    AncNo = 0;
    AncName.clear();
    pcTypeList_ = std::make_shared<CPCTypeList>();
}

void CSelectAnc::Copy(const CSelectAnc& source)
{
    if (&source == this)
        return;
    IsEikyuu = source.IsEikyuu;
    AncNo = source.AncNo;
    AncName = source.AncName;
    // A fresh list rather than appending to the old one: a method copied
    // twice must not end up with its types twice.
    auto types = std::make_shared<CPCTypeList>();
    types->Copy(*source.pcTypeList_);
    pcTypeList_ = std::move(types);
}

bool CSelectAnc::CheckModify(const CSelectAnc& other) const
{
    if (IsEikyuu != other.IsEikyuu || AncNo != other.AncNo || AncName != other.AncName)
        return true;
    return pcTypeList_->CheckModify(*other.pcTypeList_);
}

void CSelectAnc::setPCTypeList(std::shared_ptr<CPCTypeList> list)
{
    pcTypeList_ = list ? std::move(list) : std::make_shared<CPCTypeList>();
}

void CSelectAncList::InitData()
{
    items_.clear();
}

void CSelectAncList::Copy(const CSelectAncList& source)
{
    const std::vector<std::shared_ptr<CSelectAnc>> from = source.items_;
    for (const auto& item : from) {
        auto copy = std::make_shared<CSelectAnc>();
        copy->Copy(*item);
        items_.push_back(std::move(copy));
    }
}

std::shared_ptr<CSelectAncList> CSelectAncList::GetClone() const
{
    auto clone = std::make_shared<CSelectAncList>();
    clone->Copy(*this);
    return clone;
}

bool CSelectAncList::CheckModify(const CSelectAncList& other) const
{
    if (items_.size() != other.items_.size())
        return true;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->CheckModify(*other.items_[i]))
            return true;
    return false;
}

void CSelectAncList::Add(std::shared_ptr<CSelectAnc> item)
{
    if (!item)
        throw VbError(VbError::kInvalidArgument, "Invalid procedure call or argument");
    items_.push_back(std::move(item));
}

std::shared_ptr<CSelectAnc> CSelectAncList::AddNew()
{
    auto item = std::make_shared<CSelectAnc>();
    items_.push_back(item);
    return item;
}

void CSelectAncList::Clear()
{
    while (!items_.empty())
        items_.pop_back();
}

std::int16_t CSelectAncList::Count() const
{
    return count16(items_.size());
}

const std::shared_ptr<CSelectAnc>& CSelectAncList::Item(std::int16_t position) const
{
    if (position < 1 || static_cast<std::size_t>(position) > items_.size())
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
    return items_[static_cast<std::size_t>(position) - 1];
}

std::int16_t CSelectAncList::AnchorTypeCNT() const
{
    std::size_t total = 0;
    for (const auto& anc : items_)
        total += static_cast<std::size_t>(anc->PCTypeList()->Count());
    return count16(total);
}

std::int16_t CSelectAncList::CheckCNT() const
{
    std::size_t total = 0;
    for (const auto& anc : items_)
        for (const auto& type : *anc->PCTypeList())
            if (type->IsCheck)
                ++total;
    return count16(total);
}

} // namespace tarvek::anchor
