#include "reaction/engine/CDataGenbaFrameList.h"

namespace tarvek::reaction {

CDataGenbaFrameList::CDataGenbaFrameList()
{
    InitData();
}

void CDataGenbaFrameList::InitData()
{
    StartEmpty();
}

void CDataGenbaFrameList::Copy(const CDataGenbaFrameList& obj)
{
    ReplaceByCopiesOf(obj);
}

std::shared_ptr<CDataGenbaFrameList> CDataGenbaFrameList::GetClone() const
{
    auto clone = std::make_shared<CDataGenbaFrameList>();
    clone->Copy(*this);
    return clone;
}

bool CDataGenbaFrameList::CheckModify(const CDataGenbaFrameList& vData) const
{
    return ElementsDiffer(vData);
}

} // namespace tarvek::reaction
