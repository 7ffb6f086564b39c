// The Word report: table-row objects. (Placeholder bodies until written.)
#include "anchorcalc/engine/reports/ReportDocRows.h"

namespace tarvek::anchor::basReportDoc {

// Both row types keep the layout number they are given; for every index and layout, Colums returns
// 0 and Values an empty string, and SetFieldText leaves the cell strings as they were.
void clsAncDLLALLList::UseFileFlg(long layout)
{
    layout_ = layout;
}
void clsAncDLLALLList::SetFieldText(std::string_view, double) {}
void clsAncDLLALLList::SetFieldText(std::string_view, std::string_view) {}
long clsAncDLLALLList::Colums(long) const
{
    return 0;
}
std::string clsAncDLLALLList::Values(long) const
{
    return {};
}
void clsAncDLLReport::UseFileFlg(long layout)
{
    // Stored as given, with no range applied; the getter overload returns 0 until the first call.
    layout_ = layout;
}
void clsAncDLLReport::SetFieldText(std::string_view, double) {}
void clsAncDLLReport::SetFieldText(std::string_view, std::string_view) {}
long clsAncDLLReport::Colums(long) const
{
    return 0;
}
std::string clsAncDLLReport::Values(long) const
{
    return {};
}

} // namespace tarvek::anchor::basReportDoc
