#include "reaction/engine/reports/basPrnHara.h"

#include "common/ErrorReport.h"
#include "reaction/engine/reports/WordUnits.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace tarvek::reaction::bodyreports {

namespace basPrnHara {

namespace {

void WritePages(PrnRtn& out, const ReportState& state, const SteelWaleReportValues& values, const std::string& dataPath)
{
    const std::vector<SteelWalePage> pages = SteelWaleReportPages(values, state, dataPath);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const SteelWalePage& page = pages[i];
        if (page.InitBefore)
            out.InitReportWork();
        if (page.GoesOnChapter && page.Continued == 0) {
            // The forms placed below it on its sheet go along with it.
            std::vector<PrnRtn::FormBelow> below;
            for (std::size_t j = i + 1; j < pages.size() && pages[j].Continued != 0; ++j)
                below.push_back({state.FormPath + pages[j].Name + ".jfm", pages[j].FormPage, pages[j].TopOffset});
            if (below.empty())
                out.ContinueWhenFits();
            else
                out.ContinueWhenGroupFits(below);
        }
        out.StartPage(state.FormPath + page.Name + ".jfm", page.FormPage, page.Continued, page.TopOffset);
        for (const SteelWaleField& f : page.Fields) {
            switch (f.Form) {
            case FormSetter::None:
                break;
            case FormSetter::Num:
                out.SetNumField(f.Name, f.Number, f.GravityPicture);
                break;
            case FormSetter::Unit:
                out.SetUnitNumField(f.Name, f.Number, f.GravityPicture, f.SiPicture);
                break;
            case FormSetter::UnitRound: {
                double value = f.Number;
                out.SetUnitNumFieldRound(f.Name, value, f.GravityPicture, f.SiPicture);
                break;
            }
            case FormSetter::Text:
                out.SetTextField(f.Name, f.FormText);
                break;
            case FormSetter::Label:
                out.SetUnitLabelField(f.Name);
                break;
            case FormSetter::Ell:
                out.SetEllField(f.Name);
                break;
            case FormSetter::Image:
                // A missing picture leaves the field empty; the pages go on.
                out.SetImageField(f.Name, f.FormText);
                break;
            }
        }
        // A page on the sheet of the page before keeps that sheet's number.
        out.EndPage(page.Continued);
        if (page.NewSheetAfter)
            out.NewPage();
    }
}

} // namespace

bool PrintSteelWaleReport(PrnRtn& out, const ReportState& state, const SteelWaleReportValues& values,
                          const std::string& dataPath, MessageSink& sink)
{
    try {
        WritePages(out, state, values, dataPath);
    } catch (const std::exception& e) {
        // The user learns why the report did not come, instead of a preview
        // that never opens.
        ShowRunError(sink, kFormFailedText, e);
        return false;
    }
    return true;
}

} // namespace basPrnHara

namespace basPrnHaraDoc {

namespace {

using W = WordSetterKind;
using basHeiDoc::WordUnit;

// The Word placeholder kind of a page form's unit label: the templates name
// the unit where the page form has its label (the values stand in the
// report's unit system in both targets).
std::optional<WordUnit> WordUnitOfLabel(std::string_view key)
{
    static const std::pair<std::string_view, WordUnit> kinds[] = {
        {"tf・m", WordUnit::BareMoment},   {"（tf・m）", WordUnit::BareMoment},
        {"tf", WordUnit::BareForce},       {"tf／本", WordUnit::BareForce},
        {"（tf）", WordUnit::Force},       {"（tf／本）", WordUnit::ForcePerAnchor},
        {"tf／m", WordUnit::BareLineLoad}, {"（tf／m）", WordUnit::LineLoad},
        {"kgf／cm", WordUnit::BareStress}, {"（kgf／cm", WordUnit::Stress},
        {"（cm", WordUnit::Length},        {"cm", WordUnit::Length}};
    for (const auto& [label, kind] : kinds)
        if (label == key)
            return kind;
    return std::nullopt;
}

// The units of the page's labels, each kind once (two labels may share
// one: "tf" and "tf／本").
void WriteUnits(PrnRtnDoc& out, const ReportState& state, const SteelWalePage& page)
{
    std::vector<WordUnit> done;
    for (const SteelWaleField& f : page.Fields) {
        if (f.Form != FormSetter::Label)
            continue;
        const std::optional<WordUnit> kind = WordUnitOfLabel(f.Name);
        if (!kind || std::find(done.begin(), done.end(), *kind) != done.end())
            continue;
        done.push_back(*kind);
        basHeiDoc::SetWordUnits(out, state, {*kind});
    }
}

void WriteField(PrnRtnDoc& out, const SteelWaleField& f)
{
    switch (f.Word) {
    case W::None:
        break;
    case W::Num:
        out.SetWordNum(f.WordName, f.Number, f.WordPicture);
        break;
    case W::NumAll:
        out.SetWordNumAll(f.WordName, f.Number, f.WordPicture);
        break;
    case W::NumBoth:
        out.SetWordNumBoth(f.WordName, f.Number, f.WordPicture);
        break;
    case W::NumAllRound:
        out.SetWordNumAllRound(f.WordName, f.Number, f.WordPicture);
        break;
    case W::Field:
        out.SetWordField(f.WordName, f.WordText);
        break;
    case W::FieldAll:
        out.SetWordFieldAll(f.WordName, f.WordText);
        break;
    case W::FieldBoth:
        out.SetWordField(f.WordName, f.WordText);
        out.SetWordFieldAll(f.WordName, f.WordText);
        break;
    case W::Picture:
        out.SetWordPicture(f.WordName, f.WordText, f.PictureSize1, f.PictureSize2);
        break;
    }
}

} // namespace

bool PrintSteelWaleReport(PrnRtnDoc& out, const ReportState& state, const SteelWaleReportValues& values,
                          const std::string& dataPath, MessageSink& sink)
{
    try {
        for (const SteelWalePage& page : SteelWaleReportPages(values, state, dataPath)) {
            if (!page.InWord)
                continue;
            if (page.WordBreakBefore)
                out.NewPage();
            if (page.GoesOnChapter)
                out.ContinueWhenFits();
            out.InsertWordTemplate(page.Name + ".doc");
            for (const SteelWaleField& f : page.Fields)
                WriteField(out, f);
            WriteUnits(out, state, page);
            if (page.WordBreakAfter)
                out.NewPage();
        }
        if (state.PrintPageNo == -1)
            out.SetPageNumbers(1, 0);
    } catch (const std::exception& e) {
        // A short document is no report: the user learns why, and the
        // driver saves nothing.
        ShowRunError(sink, kWordFailedText, e);
        return false;
    }
    return state.WordCanceled == 0;
}

} // namespace basPrnHaraDoc

} // namespace tarvek::reaction::bodyreports
