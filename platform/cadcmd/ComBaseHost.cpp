// The members of the command base that reach the host.
#include "platform/cadcmd/ComBase.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <cmath>

namespace tarvek::cad {

CObjManage& CComBase::GetManage() const
{
    if (!host_)
        throw CadError(CadError::Kind::InvalidArgument, "GetManage: no drawing is open");
    return host_->GetDocumentManage();
}

double CComBase::ConvertCoordinate(double value, int unit, double scale) const
{
    // isfinite also turns away NaN, which the comparison with 0 alone would let through.
    if (!std::isfinite(scale) || scale < 0.0)
        throw CadError(CadError::Kind::InvalidArgument, "ConvertCoordinate: scale must be finite, not negative");
    if (scale == 0.0) {
        // A view scale of 0 or less becomes 1, so the divisions below never meet a zero divisor.
        const int viewScale = host_ ? host_->GetCurrentProperty(2) : 1;
        scale = viewScale > 0 ? viewScale : 1.0;
    }
    switch (unit) {
    case 0:
        // At scale 100 a typed 5000 gives 50 mm on paper; unit 1 reaches the same 50 from a typed
        // 5.
        return value / scale;
    case 1:
        return value * 1000.0 / scale;
    case 2:
        // Units 2 and 3 are already sizes on paper, so the scale plays no part, though a bad one
        // is still refused above.
        return value;
    case 3:
        return value * 1000.0;
    default:
        throw CadError(CadError::Kind::InvalidArgument, "ConvertCoordinate: unit must be 0 to 3");
    }
}

void CComBase::DispGuideString(const std::string& text) const
{
    if (host_)
        host_->ShowGuideText(text);
}

std::unique_ptr<CLine> CComBase::CreateOneLine(double x1, double y1, double x2, double y2)
{
    auto line = std::make_unique<CLine>();
    line->AddPt(CDPoint(x1, y1));
    line->AddPt(CDPoint(x2, y2));
    return line;
}

std::array<int, 10> CComBase::GetSnapFilter() const
{
    std::array<int, 10> out{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    if (host_ == nullptr)
        return out;
    const CObjManage::SnapFilter& all = host_->GetDocumentManage().GetSnapFilter();
    // The length copied is that of the ten-entry result, not of the manager's own filter.
    std::copy_n(all.begin(), out.size(), out.begin());
    return out;
}

void CComBase::SetSnapFilter(const std::array<int, 10>& filter) const
{
    if (host_ == nullptr)
        return;
    CObjManage& manage = host_->GetDocumentManage();
    // Starts from the manager's present filter because the whole array is handed back: only the
    // first ten entries are replaced.
    CObjManage::SnapFilter all = manage.GetSnapFilter();
    std::copy(filter.begin(), filter.end(), all.begin());
    manage.SetSnapFilter(all);
}

} // namespace tarvek::cad
