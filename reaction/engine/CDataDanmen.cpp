/*
 * Keeps one section's values and passes each reset, copy, comparison and completeness check on to
 * its two range objects. Those calls dereference the range pointers without a test, which holds
 * because the constructor fills them through InitData and both setters refuse null.
 */
#include "reaction/engine/CDataDanmen.h"

#include "common/VbError.h"
#include "common/notentered.h"

#include <utility>

namespace tarvek::reaction {

namespace {

template <class T> void requireDanmenChild(const std::shared_ptr<T>& value)
{
    if (!value)
        throw VbError(VbError::kInvalidArgument, "A section's range must be an object");
}

} // namespace

CDataDanmen::CDataDanmen()
{
    InitData();
}

void CDataDanmen::InitData()
{
    IsSelect = 0;
    h = kNotEnteredLong;
    b = kNotEnteredLong;
    d = kNotEnteredLong;
    HaitiLen = kNotEnteredSingle;
    ShinKaburi = kNotEnteredSingle;
    // New range objects replace the old ones, so a section sharing an old range keeps its values,
    // and a pointer fetched earlier no longer leads to this section's range.
    tekkinRange_ = std::make_shared<CDataTekkinRange>();
    stirrupRange_ = std::make_shared<CDataStirrupRange>();
    CheckValueType = kNotEnteredInteger;
}

void CDataDanmen::Copy(const CDataDanmen& vData)
{
    IsSelect = vData.IsSelect;
    h = vData.h;
    b = vData.b;
    d = vData.d;
    HaitiLen = vData.HaitiLen;
    ShinKaburi = vData.ShinKaburi;
    // Writes into the range objects already held, so another section sharing them sees the new
    // values too.
    tekkinRange_->Copy(*vData.tekkinRange_);
    stirrupRange_->Copy(*vData.stirrupRange_);
    CheckValueType = vData.CheckValueType;
}

bool CDataDanmen::CheckModify(const CDataDanmen& vData) const
{
    if (IsSelect != vData.IsSelect || h != vData.h || b != vData.b || d != vData.d)
        return true;
    if (HaitiLen != vData.HaitiLen || ShinKaburi != vData.ShinKaburi)
        return true;
    if (tekkinRange_->CheckModify(*vData.tekkinRange_))
        return true;
    return stirrupRange_->CheckModify(*vData.stirrupRange_);
}

bool CDataDanmen::CheckItemData(std::int16_t HaitiLenType) const
{
    if (IsSelect != -1)
        return true;
    if (isNotEnteredLong(h))
        return false;
    if (CheckValueType == 1) {
        if (isNotEnteredLong(b))
            return false;
        // With the default HaitiLenType of -1 neither length is asked for. With 0, a missing
        // HaitiLen fails the section even when ShinKaburi is entered.
        if (HaitiLenType == 0 && isNotEntered(HaitiLen))
            return false;
        if (HaitiLenType == 1 && isNotEntered(ShinKaburi))
            return false;
    }
    if (isNotEnteredLong(d))
        return false;
    return tekkinRange_->CheckItemData() && stirrupRange_->CheckItemData();
}

void CDataDanmen::setTekkinRange(std::shared_ptr<CDataTekkinRange> value)
{
    requireDanmenChild(value);
    tekkinRange_ = std::move(value);
}

void CDataDanmen::setStirrupRange(std::shared_ptr<CDataStirrupRange> value)
{
    requireDanmenChild(value);
    stirrupRange_ = std::move(value);
}

} // namespace tarvek::reaction
