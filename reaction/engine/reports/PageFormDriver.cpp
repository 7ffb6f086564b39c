#include "reaction/engine/reports/PageFormDriver.h"

#include "reaction/engine/reports/basCross.h"
#include "reaction/engine/reports/basHei.h"
#include "reaction/engine/reports/basRen.h"
#include "reaction/engine/reports/basSec.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/reports/engine/ReportError.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/reports/ReportData.h"
#include "reaction/engine/reports/ReportValues.h"
#include "reaction/engine/reports/basGra.h"
#include "reaction/engine/reports/basPrnHara.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace tarvek::reaction::bodyreports {

namespace pageformdriver_detail {

namespace fs = std::filesystem;

// The head of the first form on every sheet, and where the control begins.
constexpr int kSheetTop = 800;
constexpr int kInitialTop = 700;
// The room kept between a page and the one that goes on under it, and
// above the page number's box at the foot of the sheet.
constexpr int kPageGap = 400;
constexpr int kFootGap = 300;

struct UnitLabelRow {
    std::string_view name;
    std::string_view gravity;
    std::string_view si;
    std::string_view before;
    std::string_view after;
};

// The field names spell the gravitational unit in full-width characters; the
// labels use the half-width ones.
constexpr std::array<UnitLabelRow, 31> kUnitLabels{{
    {"tf／本", "tf/本", "kN/本", "", ""},
    {"tf／m", "tf/m", "kN/m", "", ""},
    {"kgf／cm", "kgf/cm", "N/mm", "", ""},
    {"kgf／cm1", "kgf/cm", "kN/m", "", ""},
    {"（kgf／cm1", "kgf/cm", "kN/m", "(", ""},
    {"tf・m", "tf･m", "kN･m", "", ""},
    {"tf", "tf", "kN", "", ""},
    {"tf／ヶ所", "tf/ヶ所", "kN/ヶ所", "", ""},
    {"cm", "cm", "mm", "", ""},
    {"kgf", "kgf", "N", "", ""},
    {"kgf・cm", "kgf･cm", "N･mm", "", ""},
    {"（tf／本", "tf/本", "kN/本", "(", ""},
    {"（tf／m", "tf/m", "kN/m", "(", ""},
    {"（kgf／cm", "kgf/cm", "N/mm", "(", ""},
    {"（tf・m", "tf･m", "kN･m", "(", ""},
    {"（tf", "tf", "kN", "(", ""},
    {"（tf／ヶ所", "tf/ヶ所", "kN/ヶ所", "(", ""},
    {"（cm", "cm", "mm", "(", ""},
    {"cm／m", "cm", "m", "(", ""},
    {"（kgf", "kgf", "N", "(", ""},
    {"（kgf・cm", "kgf･cm", "N･mm", "(", ""},
    {"（tf／本）", "tf/本", "kN/本", "(", ")"},
    {"（tf／m）", "tf/m", "kN/m", "(", ")"},
    {"（kgf／cm）", "kgf/cm", "N/mm", "(", ")"},
    {"（tf・m）", "tf･m", "kN･m", "(", ")"},
    {"（tf）", "tf", "kN", "(", ")"},
    {"（tf／ヶ所）", "tf/ヶ所", "kN/ヶ所", "(", ")"},
    {"（cm）", "cm", "mm", "(", ")"},
    {"（kgf）", "kgf", "N", "(", ")"},
    {"（kgf・cm）", "kgf･cm", "N･mm", "(", ")"},
    {"kg／m）", "kg/m)", "kg/m)", "", ""},
}};

int TenthMmToTwipsRounded(int tenthMm)
{
    return static_cast<int>(std::lround(tenthMm * 1440.0 / 254.0));
}

} // namespace pageformdriver_detail

namespace pfd = pageformdriver_detail;

std::string UnitLabel(std::string_view name, int printUnit)
{
    for (const pfd::UnitLabelRow& row : pfd::kUnitLabels) {
        if (row.name == name) {
            std::string label(row.before);
            label += printUnit == 1 ? row.gravity : row.si;
            label += row.after;
            return label;
        }
    }
    return {};
}

PageFormDriver::PageFormDriver(reports::ReportControl& control, HanryokuState& lib, MessageSink& sink,
                               reports::ReportImageStore& store)
    : control_(control), lib_(lib), sink_(sink), store_(store), ellFonts_(reports::EllFontFlags::Available())
{
}

ReportState& PageFormDriver::State()
{
    return lib_.Report;
}

void PageFormDriver::SetReportSettings(int reportKind)
{
    ReportState& s = State();
    s.FormPath = (lib_.DataPath / "Form").string() + "/";
    s.PrintUnit = static_cast<std::int16_t>(lib_.UnitType + 1);
    s.PrintKind = static_cast<std::int16_t>(reportKind);
    s.PrintPageNo = lib_.IsPrintPageNo ? -1 : 0;
    s.SteelWaleReport = lib_.IsSteelWaleReport ? 1 : 0;
}

std::shared_ptr<const reports::ReportDocument> PageFormDriver::RunReport(const PageFormWriters& writers)
{
    bool show = false;
    try {
        InitReportWork();
        show = DispatchReport(writers);
        if (show && !control_.Running()) {
            // A writer that drew no page still ends in an empty document.
            control_.PrintMode(2);
            control_.Start();
        }
        if (show)
            control_.End();
    } catch (...) {
        // What was drawn before the error is not the report.
        control_.AbortDoc();
        store_.Remove(kReportWorkFile);
        throw;
    }
    if (!show) {
        control_.AbortDoc();
        store_.Remove(kReportWorkFile);
        return nullptr;
    }
    return store_.Find(kReportWorkFile);
}

bool PageFormDriver::DispatchReport(const PageFormWriters& writers)
{
    if (lib_.IsSteelWaleReport) {
        // The block keeps what the previous report loaded.
        if (writers.SteelWale)
            return writers.SteelWale(*this, lib_, sink_);
        return basPrnHara::PrintSteelWaleReport(*this, lib_.Report, SteelWaleReportValuesOf(lib_),
                                                ReportDataFolder(lib_), sink_);
    }
    LoadReportData(lib_, lib_.ReportData);
    const int type = lib_.HanInf.Type_Han;
    if (type == 0 || type == 1) {
        if (writers.CribFrame)
            writers.CribFrame(*this, lib_);
        else
            basPrnNori::PrintCribFrameReport(*this, lib_);
        return true;
    }
    if (type == 5) {
        if (writers.Grasp) {
            writers.Grasp(*this, lib_);
            return true;
        }
        // The values are the result window's hand-over as the block now
        // holds it; the section check reads the same hand-over.
        SectionCheckSettings section;
        GraspSectionCheckPages chapters(*this, lib_.Report, lib_, section);
        basGra::PrintGraspReport(*this, chapters, lib_.Report, section, GraspReportValuesOf(lib_),
                                 ReportDataFolder(lib_));
        return true;
    }
    if (type >= 6 && type <= 23) {
        if (writers.Selection)
            writers.Selection(*this, lib_);
        else
            basSec::PrintSelectionReport(*this, lib_);
        return true;
    }
    if (type >= 2 && type <= 4 && writers.Blocks) {
        writers.Blocks(*this, lib_);
        return true;
    }
    if (type == 2) {
        basHei::PrintFlatPlateBlockReport(*this, lib_);
        return true;
    }
    if (type == 3) {
        basCross::PrintCrossBlockReport(*this, lib_);
        return true;
    }
    if (type == 4) {
        basRen::PrintContinuousPlateReport(*this, lib_);
        return true;
    }
    // Any other type: an empty document, ended and shown.
    control_.PrintMode(2);
    control_.Start();
    return true;
}

void PageFormDriver::InitReportWork()
{
    // A run begun before (the steel wale's parts start afresh) is dropped
    // with its work file.
    control_.AbortDoc();
    store_.Remove(kReportWorkFile);
    control_.OutDevice(5);
    control_.ImageFileName(kReportWorkFile);
    control_.ImagePath(lib_.DataPath.string());
    control_.ImageWidth(0);
    control_.ImageHeight(0);
    // Condensed texts are noted in the document's problems.
    control_.CharOverFlow(1);
    control_.TopMargin(pfd::kInitialTop);
    pageCount_ = 0;
    breakPending_ = false;
    continueWhenFits_ = false;
    groupBelow_ = 0;
    sheetShift_ = 0;
    drawnTo_ = 0;
}

void PageFormDriver::MakePendingBreak()
{
    if (!breakPending_)
        return;
    breakPending_ = false;
    control_.NewPage();
    sheetShift_ = 0;
    drawnTo_ = 0;
}

void PageFormDriver::ContinueWhenFits()
{
    continueWhenFits_ = true;
    groupBelow_ = 0;
}

void PageFormDriver::ContinueWhenGroupFits(const std::vector<FormBelow>& below)
{
    // Each form measured where its writer places it on a sheet of its own:
    // at its top offset, or where the form above it stands.
    long reach = 0;
    long top = pfd::kSheetTop;
    for (const FormBelow& form : below) {
        const pfd::fs::path path(form.formPath);
        control_.FormPath(path.parent_path().string());
        control_.FormName(path.filename().string());
        control_.PageNo(form.formPage.empty() ? 1 : static_cast<int>(vb::Val(form.formPage)));
        if (form.topOffset != 0)
            top = form.topOffset;
        reach = std::max<long>(reach, top - pfd::kSheetTop + control_.FormExtent());
    }
    continueWhenFits_ = true;
    groupBelow_ = reach;
}

void PageFormDriver::StartPage(const std::string& formPath, const std::string& formPage, int continued, long topOffset)
{
    const pfd::fs::path path(formPath);
    control_.FormPath(path.parent_path().string());
    control_.FormName(path.filename().string());
    control_.PageNo(formPage.empty() ? 1 : static_cast<int>(vb::Val(formPage)));
    const bool mayContinue = continueWhenFits_;
    const long below = groupBelow_;
    continueWhenFits_ = false;
    groupBelow_ = 0;
    if (continued == 0 && mayContinue && breakPending_ && control_.Running() && drawnTo_ > 0) {
        // The whole page, and the forms placed below it, below what the
        // sheet holds, above the page number.
        const long top = drawnTo_ + pfd::kPageGap;
        const long foot = control_.PageNumberBox().top - pfd::kFootGap;
        if (top + std::max<long>(control_.FormExtent(), below) <= foot) {
            breakPending_ = false;
            sheetShift_ = top - pfd::kSheetTop;
            control_.TopMargin(static_cast<int>(top));
            return;
        }
    }
    MakePendingBreak();
    if (continued == 0) {
        ++pageCount_;
        control_.TopMargin(pfd::kSheetTop);
        sheetShift_ = 0;
        drawnTo_ = 0;
    }
    if (topOffset != 0)
        control_.TopMargin(static_cast<int>(topOffset + sheetShift_));
    if (continued == 0 && pageCount_ == 1 && !control_.Running()) {
        control_.PrintMode(2);
        control_.Start();
        formWidthTwips_ = pfd::TenthMmToTwipsRounded(control_.SheetWidth());
        formHeightTwips_ = pfd::TenthMmToTwipsRounded(control_.SheetHeight());
        // The faces come from the control's fonts table (taken when the
        // driver was made), not from a walk over the printer's fonts.
        lib_.IsPrinterFontsChecked = true;
        // The document's first sheet begins at its head whatever was asked.
        control_.TopMargin(pfd::kSheetTop);
    }
}

void PageFormDriver::EndPage(int continued)
{
    if (continued == 0) {
        control_.FontSize(90);
        if (lib_.IsPrintPageNo) {
            const reports::Box box = control_.PageNumberBox();
            control_.DrawText(box.left, box.top, box.right, box.bottom, 0, 0, 2, 0, 0, 0, 0,
                              std::to_string(pageCount_));
        }
    }
    control_.DrawForm();
    drawnTo_ = std::max<long>(drawnTo_, control_.TopMargin() + control_.DrawnExtent());
}

void PageFormDriver::NewPage()
{
    control_.TopMargin(pfd::kSheetTop);
    breakPending_ = true;
}

void PageFormDriver::PageBreak()
{
    breakPending_ = true;
}

bool PageFormDriver::SetField(std::string_view name, std::string_view text)
{
    try {
        control_.SetFieldText(name, text);
        return false;
    } catch (const reports::ReportError& e) {
        if (e.number() == reports::ReportError::kTextTooWide)
            return false; // printed condensed; the document notes it
        if (e.number() == reports::ReportError::kFieldMissing)
            return true; // the document's problem list names it
        throw;
    }
}

void PageFormDriver::WriteCopies(std::string_view name, const std::function<bool(const std::string&)>& write)
{
    // A form may hold only the numbered copies: the plain name does not end
    // the run.
    write(std::string(name));
    for (int copy = 1;; ++copy) {
        if (write(std::string(name) + "_" + std::to_string(copy)))
            break;
    }
}

void PageFormDriver::SetTextField(std::string_view name, std::string_view text)
{
    WriteCopies(name, [&](const std::string& field) { return SetField(field, text); });
}

void PageFormDriver::SetNumField(std::string_view name, double value, std::string_view picture)
{
    SetTextField(name, vb::Format(value, picture));
}

void PageFormDriver::SetUnitNumField(std::string_view name, double value, std::string_view gravity, std::string_view si)
{
    SetNumField(name, value, State().PrintUnit == 1 ? gravity : si);
}

void PageFormDriver::SetUnitNumFieldRound(std::string_view name, double& value, std::string_view gravity,
                                          std::string_view si)
{
    const std::string text = vb::Format(value, State().PrintUnit == 1 ? gravity : si);
    SetTextField(name, text);
    value = vb::Val(text);
}

void PageFormDriver::SetUnitLabelField(std::string_view name)
{
    SetTextField(name, UnitLabel(name, State().PrintUnit));
}

void PageFormDriver::SetEllField(std::string_view name)
{
    WriteCopies(name, [&](const std::string& field) {
        try {
            reports::SetEllField(control_, field, ellFonts_);
            return false;
        } catch (const reports::ReportError& e) {
            if (e.number() == reports::ReportError::kTextTooWide)
                return false;
            if (e.number() == reports::ReportError::kFieldMissing)
                return true;
            throw;
        }
    });
}

bool PageFormDriver::SetImageField(std::string_view name, const std::string& pictureFile)
{
    try {
        control_.SetFieldImage(name, pictureFile);
        return false;
    } catch (const reports::ReportError& e) {
        // Either way the document's problems name it and the writers go on;
        // only a picture that could not be set counts as a failure.
        if (e.number() == reports::ReportError::kFieldMissing)
            return false;
        if (e.number() == reports::ReportError::kPictureError)
            return true;
        throw;
    }
}

} // namespace tarvek::reaction::bodyreports
