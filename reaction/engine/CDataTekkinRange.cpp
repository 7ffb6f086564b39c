#include "reaction/engine/CDataTekkinRange.h"

#include "common/notentered.h"

namespace tarvek::reaction {

CDataTekkinRange::CDataTekkinRange()
{
    InitData();
}

void CDataTekkinRange::InitData()
{
    IndexMin = kNotEnteredInteger;
    IndexMax = kNotEnteredInteger;
    MaxNum = kNotEnteredInteger;
}

void CDataTekkinRange::Copy(const CDataTekkinRange& vData)
{
    IndexMin = vData.IndexMin;
    IndexMax = vData.IndexMax;
    MaxNum = vData.MaxNum;
}

bool CDataTekkinRange::CheckModify(const CDataTekkinRange& vData) const
{
    return IndexMin != vData.IndexMin || IndexMax != vData.IndexMax || MaxNum != vData.MaxNum;
}

bool CDataTekkinRange::CheckItemData() const
{
    return !isNotEnteredInteger(IndexMin) && !isNotEnteredInteger(IndexMax);
}

} // namespace tarvek::reaction
