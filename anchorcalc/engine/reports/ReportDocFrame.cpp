// The Word report: the frame (drivers, heading numbers, page filter, selection sheet). (Placeholder bodies until
// written.)
#include "anchorcalc/engine/reports/basReportDoc.h"

namespace tarvek::anchor::basReportDoc {

std::int16_t OutputReportDoc(AnchorState&, DocRun&, std::int16_t&)
{
    return 0;
}
std::int16_t OutputListDoc(AnchorState&, DocRun&, std::int16_t)
{
    return 0;
}
bool Writing(const AnchorState& state)
{
    const auto& d = state.ReportDoc;
    return d.OutputMode != 2 && d.PageCounter >= d.FirstOutputPage;
}
void SetHeadingNumber(AnchorState&, WordOutput&, std::int16_t, std::int16_t, std::string_view) {}
bool InsertNewPage(AnchorState& state, WordOutput&, std::int16_t write)
{
    ++state.ReportDoc.PageCounter;
    return write == 1;
}
bool InsertNewSection(AnchorState& state, WordOutput&, std::int16_t write, std::int16_t pages)
{
    state.ReportDoc.PageCounter = static_cast<std::int16_t>(state.ReportDoc.PageCounter + pages);
    return write == 1;
}
std::string AddUnitSuffix(std::string_view name, std::int16_t unit)
{
    return unit == 1 ? std::string(name) + "_SI" : std::string(name);
}
void DrawTableLines(WordOutput&, int, int) {}
void PrepareReportTexts(AnchorState&, std::int16_t) {}
bool InsertSelectionSheet(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}
std::string SelectionSheetName(std::int16_t, std::int16_t)
{
    return {};
}
bool Guarded(AnchorState&, std::string_view, const std::function<void()>& body, bool)
{
    body();
    return true;
}
ListTemplate ChooseListTemplate(const AnchorState&, bool)
{
    return {};
}
docx::TableRows BuildListRows(const AnchorState&, long)
{
    return {};
}
void FillListPerimeter(const AnchorState&, WordOutput&) {}

} // namespace tarvek::anchor::basReportDoc
