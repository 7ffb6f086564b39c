#include "cad/slopecommands/engine/anchorplan/Anchor.h"

#include "platform/cadcore/CadError.h"

namespace tarvek::cad::slope {

CAnchor::CAnchor(int dan, int retu) : m_nDan(dan), m_nRetu(retu) {}
void CAnchor::InitData()
{
    *this = CAnchor();
}
std::unique_ptr<CAnchor> CAnchor::Copy() const
{
    return std::make_unique<CAnchor>(*this);
}
bool CAnchor::IsDataOK() const
{
    return false;
}
bool CAnchor::IsSame(const CAnchor&) const
{
    return false;
}

CAncArray::CAncArray(const CAncArray& other)
{
    Copy(other);
}
CAncArray& CAncArray::operator=(const CAncArray& other)
{
    if (this != &other) {
        Copy(other);
    }
    return *this;
}
CAnchor& CAncArray::GetAnc(int index)
{
    return *m_anchors.at(static_cast<std::size_t>(index));
}
const CAnchor& CAncArray::GetAnc(int index) const
{
    return *m_anchors.at(static_cast<std::size_t>(index));
}
int CAncArray::Add(std::unique_ptr<CAnchor> anchor)
{
    m_anchors.push_back(std::move(anchor));
    return GetSize() - 1;
}
void CAncArray::SetAt(int, std::unique_ptr<CAnchor>) {}
void CAncArray::RemoveAt(int) {}
void CAncArray::InitData() {}
void CAncArray::DeleteAll()
{
    m_anchors.clear();
}
void CAncArray::Copy(const CAncArray&) {}
bool CAncArray::IsSame(const CAncArray&) const
{
    return false;
}
void CAncArray::SetDanRetu(int, int) {}
CAnchor* CAncArray::FindAnc(int, int)
{
    return nullptr;
}
const CAnchor* CAncArray::FindAnc(int, int) const
{
    return nullptr;
}
int CAncArray::GetDanAncNum(int) const
{
    return 0;
}
bool CAncArray::IsBlankHensyu(int) const
{
    return false;
}
int CAncArray::GetOutAncNum() const
{
    return 0;
}
int CAncArray::GetOutAncNumDan(int, int) const
{
    return 0;
}
int CAncArray::GetSoilExist(std::array<int, kSoilCount>&) const
{
    return 0;
}
void CAncArray::SetSokusen(int, const std::string&) {}
std::string CAncArray::GetSokusen(int) const
{
    return {};
}
int CAncArray::SokusenToBikou()
{
    return 0;
}
std::string CAncArray::GetTendonString() const
{
    return {};
}
int CAncArray::GetZentyouKeta() const
{
    return 1;
}
int CAncArray::SortAnc(int)
{
    return GetSize() - 1;
}
void CAncArray::CalcAnchor(int) {}
int CAncArray::CalcHokan()
{
    return GetSize();
}
bool CAncArray::IsHokanNone() const
{
    return true;
}
bool CAncArray::CheckHensyuJiyuutyou() const
{
    return true;
}
void CAncArray::HokanAnchor(int, int, int) {}
void CAncArray::SetHokanSelf(int) {}

} // namespace tarvek::cad::slope
