#include "reaction/engine/CDataUragome.h"

#include "common/VbError.h"
#include "common/notentered.h"

#include <utility>

namespace tarvek::reaction {

namespace {

template <class T> void requireUragomeList(const std::shared_ptr<T>& value)
{
    if (!value)
        throw VbError(VbError::kInvalidArgument, "A back-fill list must be an object");
}

} // namespace

CDataUragome::CDataUragome()
{
    InitData();
}

void CDataUragome::InitData()
{
    IsUragome = 0;
    TankaType = 0;
    RegMortarHIndex = -1;
    SetMortarH = kNotEnteredInteger;
    setSizeList_ = std::make_shared<LongList>(kSizeClassCount, kNotEnteredLong);
    setPriceList_ = std::make_shared<LongList>(kSizeClassCount, kNotEnteredLong);
    setDayList_ = std::make_shared<SingleList>(kSizeClassCount, kNotEnteredSingle);
    Ritu = 100;
    IsAddPlate = 0;
    MortarHType = 0;
    MortarH = kNotEnteredInteger;
}

void CDataUragome::Copy(const CDataUragome& vData)
{
    IsUragome = vData.IsUragome;
    TankaType = vData.TankaType;
    RegMortarHIndex = vData.RegMortarHIndex;
    SetMortarH = vData.SetMortarH;
    setSizeList_->CopyValues(*vData.setSizeList_);
    setPriceList_->CopyValues(*vData.setPriceList_);
    setDayList_->CopyValues(*vData.setDayList_);
    Ritu = vData.Ritu;
    IsAddPlate = vData.IsAddPlate;
    MortarHType = vData.MortarHType;
    MortarH = vData.MortarH;
}

bool CDataUragome::CheckModify(const CDataUragome& vData) const
{
    if (IsUragome != vData.IsUragome || TankaType != vData.TankaType || RegMortarHIndex != vData.RegMortarHIndex ||
        SetMortarH != vData.SetMortarH)
        return true;
    if (!setSizeList_->SameValues(*vData.setSizeList_) || !setPriceList_->SameValues(*vData.setPriceList_) ||
        !setDayList_->SameValues(*vData.setDayList_))
        return true;
    return Ritu != vData.Ritu || IsAddPlate != vData.IsAddPlate || MortarHType != vData.MortarHType ||
           MortarH != vData.MortarH;
}

void CDataUragome::setSetSizeList(std::shared_ptr<LongList> value)
{
    requireUragomeList(value);
    setSizeList_ = std::move(value);
}

void CDataUragome::setSetPriceList(std::shared_ptr<LongList> value)
{
    requireUragomeList(value);
    setPriceList_ = std::move(value);
}

void CDataUragome::setSetDayList(std::shared_ptr<SingleList> value)
{
    requireUragomeList(value);
    setDayList_ = std::move(value);
}

} // namespace tarvek::reaction
