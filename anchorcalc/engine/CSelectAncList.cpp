/*
 * Copies and compares a method together with its shared type list, and counts types over all
 * methods.
 */
#include "anchorcalc/engine/CSelectAncList.h"

#include "common/VbError.h"

namespace tarvek::anchor {

void CSelectAnc::InitData()
{
    IsEikyuu = true;
    AncNo = 0;
    AncName.clear();
    // A new list instead of emptying the old one, because other holders of the shared list keep
    // its types.
    pcTypeList_ = std::make_shared<CPCTypeList>();
}

void CSelectAnc::Copy(const CSelectAnc& source)
{
    // Copying onto itself would otherwise swap in a new list object and detach those who hold the
    // present one.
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

std::int16_t CSelectAncList::AnchorTypeCNT() const
{
    // Summed in a wide type and narrowed once at the end: two methods with 20000 types each
    // overflow in CountOf, not unnoticed in the sum.
    std::size_t total = 0;
    for (const auto& anc : items_)
        total += static_cast<std::size_t>(anc->PCTypeList()->Count());
    return CountOf(total);
}

std::int16_t CSelectAncList::CheckCNT() const
{
    std::size_t total = 0;
    for (const auto& anc : items_)
        for (const auto& type : *anc->PCTypeList())
            if (type->IsCheck)
                ++total;
    return CountOf(total);
}

} // namespace tarvek::anchor
