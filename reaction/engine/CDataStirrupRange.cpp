#include "reaction/engine/CDataStirrupRange.h"

#include "common/notentered.h"

namespace tarvek::reaction {

CDataStirrupRange::CDataStirrupRange()
{
    InitData();
}

void CDataStirrupRange::InitData()
{
    IsSelect = -1;
    IndexTekkin = kNotEnteredInteger;
    num = kNotEnteredInteger;
    MinLen = kNotEnteredInteger;
    MaxLen = kNotEnteredInteger;
}

void CDataStirrupRange::Copy(const CDataStirrupRange& vData)
{
    IsSelect = vData.IsSelect;
    IndexTekkin = vData.IndexTekkin;
    num = vData.num;
    MinLen = vData.MinLen;
    MaxLen = vData.MaxLen;
}

bool CDataStirrupRange::CheckModify(const CDataStirrupRange& vData) const
{
    return IsSelect != vData.IsSelect || IndexTekkin != vData.IndexTekkin || num != vData.num ||
           MinLen != vData.MinLen || MaxLen != vData.MaxLen;
}

bool CDataStirrupRange::CheckItemData() const
{
    if (IsSelect != -1)
        return true;
    if (isNotEnteredInteger(IndexTekkin) || isNotEnteredInteger(num))
        return false;
    if (isNotEnteredInteger(MinLen) || isNotEnteredInteger(MaxLen))
        return false;
    return MaxLen >= MinLen;
}

} // namespace tarvek::reaction
