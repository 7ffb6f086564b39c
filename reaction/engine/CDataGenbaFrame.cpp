/*
 * Joins a section list and its common rules into one frame and answers copy, comparison and
 * completeness by asking both. Neither pointer is ever null: the constructor creates both objects
 * through InitData and the setters reject null before storing.
 */
#include "reaction/engine/CDataGenbaFrame.h"

#include "common/VbError.h"

#include <utility>

namespace tarvek::reaction {

namespace {

template <class T> void requireFrameChild(const std::shared_ptr<T>& value)
{
    if (!value)
        throw VbError(VbError::kInvalidArgument, "A frame's sections and rules must be objects");
}

} // namespace

CDataGenbaFrame::CDataGenbaFrame()
{
    InitData();
}

void CDataGenbaFrame::InitData()
{
    danmenList_ = std::make_shared<CDataDanmenList>();
    danmenCommon_ = std::make_shared<CDataDanmenCommon>();
}

void CDataGenbaFrame::Copy(const CDataGenbaFrame& vData)
{
    // Fills the objects already held, so pointers fetched earlier through DanmenList or
    // DanmenCommon stay current and show the copied contents.
    danmenList_->Copy(*vData.danmenList_);
    danmenCommon_->Copy(*vData.danmenCommon_);
}

bool CDataGenbaFrame::CheckModify(const CDataGenbaFrame& vData) const
{
    return danmenList_->CheckModify(*vData.danmenList_) || danmenCommon_->CheckModify(*vData.danmenCommon_);
}

bool CDataGenbaFrame::CheckItemData(std::int16_t HaitiLenType)
{
    // An empty section list passes, so the result then rests on the common rules alone.
    return danmenList_->CheckItemData(HaitiLenType) && danmenCommon_->CheckItemData();
}

void CDataGenbaFrame::setDanmenList(std::shared_ptr<CDataDanmenList> value)
{
    requireFrameChild(value);
    danmenList_ = std::move(value);
}

void CDataGenbaFrame::setDanmenCommon(std::shared_ptr<CDataDanmenCommon> value)
{
    requireFrameChild(value);
    danmenCommon_ = std::move(value);
}

} // namespace tarvek::reaction
