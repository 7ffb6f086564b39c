#include "cad/slopecommands/engine/anchorplan/AncType.h"

#include "platform/cadcore/CadError.h"

namespace tarvek::cad::slope {

void CAncType::InitData()
{
    *this = CAncType();
}
std::unique_ptr<CAncType> CAncType::Copy() const
{
    return std::make_unique<CAncType>(*this);
}
void CAncType::Copy(const CAncType& from)
{
    *this = from;
}
double CAncType::GetValue(int) const
{
    return kUnsetDouble;
}
double CAncType::GetSum(int) const
{
    return kUnsetDouble;
}
void CAncType::AdjustSoil() {}
bool CAncType::IsSame(const CAncType&) const
{
    return false;
}

CAncTypeArray::CAncTypeArray() {}
CAncTypeArray::CAncTypeArray(const CAncTypeArray& other)
{
    Copy(other);
}
CAncTypeArray& CAncTypeArray::operator=(const CAncTypeArray& other)
{
    if (this != &other) {
        Copy(other);
    }
    return *this;
}
CAncType& CAncTypeArray::GetType(int index)
{
    return *m_types.at(static_cast<std::size_t>(index));
}
const CAncType& CAncTypeArray::GetType(int index) const
{
    return *m_types.at(static_cast<std::size_t>(index));
}
int CAncTypeArray::Add(std::unique_ptr<CAncType> type)
{
    m_types.push_back(std::move(type));
    return GetSize() - 1;
}
void CAncTypeArray::SetAt(int, std::unique_ptr<CAncType>) {}
void CAncTypeArray::RemoveAt(int) {}
void CAncTypeArray::InsertAt(int, std::unique_ptr<CAncType>) {}
void CAncTypeArray::DeleteAll()
{
    m_types.clear();
}
int CAncTypeArray::Copy(const CAncTypeArray&)
{
    return 0;
}
bool CAncTypeArray::IsSame(const CAncTypeArray&) const
{
    return false;
}
void CAncTypeArray::MakeType(const CAncArray&) {}
int CAncTypeArray::TogoAll(bool, bool)
{
    return GetSize() - 1;
}
std::unique_ptr<CAncType> CAncTypeArray::TogoType(int i, int) const
{
    return GetType(i).Copy();
}
int CAncTypeArray::SortType(int)
{
    return GetSize() - 1;
}
void CAncTypeArray::SetYobina(int, const std::string&, int) {}
int CAncTypeArray::GetKeta(double)
{
    return 1;
}
int CAncTypeArray::CalcTotal()
{
    return GetSize();
}
void CAncTypeArray::InitTotal() {}
int CAncTypeArray::GetSoilExist(std::array<int, kSoilCount>&) const
{
    return GetSize();
}
bool CAncTypeArray::IsSameAnc(CAncArray&) const
{
    return false;
}

} // namespace tarvek::cad::slope
