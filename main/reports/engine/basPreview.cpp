/*
 * Drives the report control through one preview run and draws the small forms its pages share.
 * SetUpOutput chooses the device, work image and margins, then StartRun names the first form and
 * starts printing. The form name and margins are state of the control, so what one call sets holds
 * for the next.
 */
#include "main/reports/engine/basPreview.h"

namespace tarvek::mainreports {

// The bytes of formName are taken as UTF-8 through u8string, so names such as "ページ.jfm" do not
// depend on the system code page when the path is built.
std::string FormFile(const PreviewSettings& settings, std::string_view formName)
{
    return (settings.formFolder / std::filesystem::path(std::u8string(formName.begin(), formName.end()))).string();
}

void SetUpOutput(reports::ReportControl& rpt, PrinterMode mode, int topMargin)
{
    rpt.OutDevice(5);
    if (mode == PrinterMode::Landscape)
        rpt.SetPrinter(1);
    rpt.ImageFileName(kWorkFile);
    rpt.ImageWidth(0);
    rpt.ImageHeight(0);
    rpt.TopMargin(topMargin);
    if (mode == PrinterMode::Landscape) {
        rpt.LeftMargin(0);
        rpt.SetPrinter(3);
        rpt.PrinterDevMode("2,9,2970,2100,,,1,,1,,,1,");
    }
}

void StartRun(reports::ReportControl& rpt, const PreviewSettings& settings, std::string_view firstForm)
{
    rpt.FormName(FormFile(settings, firstForm));
    rpt.CharOverFlow(1);
    rpt.PrintMode(2);
    rpt.Start();
}

void DrawPageStamp(reports::ReportControl& rpt, const PreviewSettings& settings, int page)
{
    rpt.FormName(FormFile(settings, "ページ.jfm"));
    if (settings.pageNumbers)
        rpt.SetFieldText("ページ", page);
    rpt.DrawForm();
}

void DrawPageNoStamp(reports::ReportControl& rpt, const PreviewSettings& settings, int page)
{
    // The margin stays 0 after the stamp, so a later MoveDown counts from the top of the page.
    rpt.TopMargin(0);
    rpt.FormName(FormFile(settings, "PageNo.jfm"));
    if (settings.pageNumbers)
        rpt.SetFieldText("Page", page);
    rpt.DrawForm();
}

int DrawEllSymbol(std::string_view field, reports::ReportControl& rpt, const PreviewSettings& settings)
{
    reports::SetEllField(rpt, field, settings.fonts);
    return 0;
}

} // namespace tarvek::mainreports
