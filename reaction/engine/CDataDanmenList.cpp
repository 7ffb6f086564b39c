/*
 * Adds to the shared list operations a check mode, CheckValueType, which travels with Copy and
 * GetClone but takes no part in CheckModify.
 */
#include "reaction/engine/CDataDanmenList.h"

namespace tarvek::reaction {

CDataDanmenList::CDataDanmenList()
{
    InitData();
}

void CDataDanmenList::InitData()
{
    StartEmpty();
}

void CDataDanmenList::Copy(const CDataDanmenList& obj)
{
    CheckValueType = obj.CheckValueType;
    ReplaceByCopiesOf(obj);
}

std::shared_ptr<CDataDanmenList> CDataDanmenList::GetClone() const
{
    auto clone = std::make_shared<CDataDanmenList>();
    clone->Copy(*this);
    return clone;
}

bool CDataDanmenList::CheckModify(const CDataDanmenList& vData) const
{
    return ElementsDiffer(vData);
}

bool CDataDanmenList::CheckItemData(std::int16_t HaitiLenType)
{
    for (const auto& section : items_) {
        // Overwrites whatever mode the section held, so this check is not const; sections after
        // the first incomplete one keep their old mode.
        section->CheckValueType = CheckValueType;
        if (!section->CheckItemData(HaitiLenType))
            return false;
    }
    return true;
}

} // namespace tarvek::reaction
