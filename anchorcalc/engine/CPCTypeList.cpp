/*
 * Resets, copies and compares a tendon type property by property; a new property must be added to
 * both Copy and CheckModify, while InitData covers it already.
 */
#include "anchorcalc/engine/CPCTypeList.h"

#include "common/VbError.h"

namespace tarvek::anchor {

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

} // namespace tarvek::anchor
