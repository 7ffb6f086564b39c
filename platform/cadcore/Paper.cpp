/*
 * Holds the bounds and finiteness checks for sheets and their list. Look-ups, the active sheet's
 * included, end in the one checked GetAt, so a bad index throws.
 */
#include "platform/cadcore/Paper.h"

#include "platform/cadcore/CadError.h"

#include <cmath>

namespace tarvek::cad {

CPaperSpec::CPaperSpec(std::string paperName, double w, double h, double thirdMeasure, int size)
    : name(std::move(paperName)), width(w), height(h), third(thirdMeasure), sizeNo(size), originX(-w / 2.0),
      originY(-h / 2.0)
{
    // NaN and infinity are refused; zero and negative measures pass.
    if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(thirdMeasure)) {
        throw CadError(CadError::Kind::NonFinite, "a measure of the sheet is not finite");
    }
}

CPaperSpec& CUserFieldArray::GetAt(int i)
{
    if (i < 0 || i >= GetSize()) {
        throw CadError(CadError::Kind::InvalidArgument,
                       "sheet " + std::to_string(i) + " outside the " + std::to_string(GetSize()) + " sheets");
    }
    return papers_[static_cast<std::size_t>(i)];
}

const CPaperSpec& CUserFieldArray::GetAt(int i) const
{
    // The shared body changes nothing, so casting const away is harmless.
    return const_cast<CUserFieldArray*>(this)->GetAt(i);
}

int CUserFieldArray::Add(CPaperSpec paper)
{
    // Appending may move the sheets, ending earlier GetAt references.
    papers_.push_back(std::move(paper));
    return GetSize() - 1;
}

} // namespace tarvek::cad
