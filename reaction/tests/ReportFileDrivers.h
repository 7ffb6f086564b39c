#pragma once
// The smallest report drivers over the report platform's ReportControl and
// the document platform's WordOutput that keep the report drivers' rules
// (numbered copies, "#" placeholders), and the checks that the shipped page
// forms and Word templates hold every field a report writes and nothing it
// never fills. Each driver notes what it wrote, per form page or template,
// and every write that found no field.

#include "common/vbformat.h"
#include "platform/docx/WordOutput.h"
#include "platform/reports/engine/PageForm.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportFigure.h"
#include "reaction/engine/reports/WordReport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::reaction::bodyreports::reportfiles {

namespace fs = std::filesystem;

inline fs::path SourceData()
{
    return fs::path(TARVEK_SOURCE_DIR) / "data" / "HanData";
}

// Page forms: the field setters with their numbered copies on the control.
class ControlPrnRtn : public PrnRtn {
public:
    explicit ControlPrnRtn(reports::ReportControl& control) : control_(control) {}

    // Per form and page: the fields written, and what went wrong.
    std::map<std::string, std::set<std::string>> written;
    std::vector<std::string> faults;

    void StartPage(const std::string& formPath, const std::string& formPage, int continued, long topOffset) override
    {
        // The control takes the folder and the bare name apart.
        control_.FormPath(fs::path(formPath).parent_path().string());
        control_.FormName(fs::path(formPath).filename().string());
        control_.PageNo(formPage.empty() ? 1 : std::stoi(formPage));
        // A page on the sheet before starts at its offset, or where that
        // page started (the form then begins lower).
        if (continued == 0)
            control_.TopMargin(800);
        else if (topOffset != 0)
            control_.TopMargin(static_cast<int>(topOffset));
        current_ = fs::path(formPath).filename().string() + "#" + (formPage.empty() ? "1" : formPage);
    }
    void EndPage(int) override { control_.DrawForm(); }
    void InitReportWork() override {}
    bool SetField(std::string_view name, std::string_view text) override
    {
        try {
            control_.SetFieldText(name, text);
            return false;
        } catch (const reports::ReportError& e) {
            return e.number() != reports::ReportError::kTextTooWide;
        }
    }
    void NewPage() override { control_.NewPage(); }
    void PageBreak() override { control_.NewPage(); }
    void SetNumField(std::string_view name, double value, std::string_view picture) override
    {
        SetTextField(name, vb::Format(value, picture));
    }
    // The run's unit system when the test gives it (1 gravitational, 2 SI):
    // then each value takes its system's picture, as the report's own driver
    // does; else both are written, the gravitational one last.
    std::int16_t printUnit = 0;
    void SetUnitNumField(std::string_view name, double value, std::string_view gravity, std::string_view si) override
    {
        if (printUnit != 1)
            SetNumField(name, value, si);
        if (printUnit != 2)
            SetNumField(name, value, gravity);
    }
    void SetUnitNumFieldRound(std::string_view name, double& value, std::string_view gravity,
                              std::string_view si) override
    {
        SetUnitNumField(name, value, gravity, si);
    }
    void SetTextField(std::string_view name, std::string_view text) override
    {
        bool any = false;
        for (int copy = 0;; ++copy) {
            const std::string field = copy == 0 ? std::string(name) : std::string(name) + "_" + std::to_string(copy);
            try {
                control_.SetFieldText(field, text);
                written[current_].insert(field);
                any = true;
            } catch (const reports::ReportError& e) {
                if (e.number() == reports::ReportError::kTextTooWide) {
                    faults.push_back(current_ + ": " + field + " too narrow for \"" + std::string(text) + "\"");
                    written[current_].insert(field);
                    any = true;
                    continue;
                }
                if (e.number() != reports::ReportError::kFieldMissing || copy > 0)
                    break;
            }
        }
        if (!any)
            faults.push_back(current_ + ": no field " + std::string(name));
    }
    void SetUnitLabelField(std::string_view name) override
    {
        // The labels of both unit systems, so both must fit.
        static const std::map<std::string, std::pair<std::string, std::string>, std::less<>> labels = {
            {"tf／本", {"tf/本", "kN/本"}},
            {"kgf／cm", {"kgf/cm", "N/mm"}},
            {"（kgf／cm", {"(kgf/cm", "(N/mm"}},
            {"tf・m", {"tf･m", "kN･m"}},
            {"tf", {"tf", "kN"}},
            {"（kgf）", {"(kgf)", "(N)"}},
            {"（kgf／cm1", {"(kgf/cm", "(kN/m"}},
            {"kgf／cm1", {"kgf/cm", "kN/m"}},
            {"cm／m", {"(cm", "(m"}},
            {"cm", {"cm", "mm"}},
            {"（cm", {"(cm", "(mm"}},
            {"（cm）", {"(cm)", "(mm)"}},
            {"（tf／本）", {"(tf/本)", "(kN/本)"}},
            {"（tf／m", {"(tf/m", "(kN/m"}},
            {"（tf／m）", {"(tf/m)", "(kN/m)"}},
            {"（tf・m）", {"(tf･m)", "(kN･m)"}},
            {"（tf）", {"(tf)", "(kN)"}},
            {"（kgf）", {"(kgf)", "(N)"}},
            {"（kgf・cm）", {"(kgf･cm)", "(N･mm)"}},
            {"tf／m", {"tf/m", "kN/m"}}};
        const auto label = labels.find(name);
        if (label == labels.end()) {
            faults.push_back(current_ + ": unit label " + std::string(name) + " the driver does not know");
            return;
        }
        SetTextField(name, label->second.first);
        SetTextField(name, label->second.second);
    }
    void SetEllField(std::string_view name) override { SetTextField(name, "l"); }
    bool SetImageField(std::string_view name, const std::string& pictureFile) override
    {
        try {
            control_.SetFieldImage(name, pictureFile);
            written[current_].insert(std::string(name));
        } catch (const reports::ReportError& e) {
            faults.push_back(current_ + ": " + std::string(name) + ": " + e.what());
        }
        return false;
    }

private:
    reports::ReportControl& control_;
    std::string current_;
};

// Word: the setters over WordOutput; a write that finds no placeholder is a
// fault.
class OutputPrnRtnDoc : public PrnRtnDoc {
public:
    explicit OutputPrnRtnDoc(docx::WordOutput& out) : out_(out) {}

    std::map<std::string, std::set<std::string>> written; // template -> placeholders filled
    std::vector<std::string> faults;

    bool InsertWordTemplate(std::string_view file) override
    {
        out_.InsertTemplate(file);
        current_ = fs::path(file).stem().string();
        return out_.ErrorText().empty();
    }
    void SetWordNum(std::string_view name, double value, std::string_view picture) override
    {
        SetWordField(name, vb::Format(value, picture));
    }
    void SetWordNumAll(std::string_view name, double value, std::string_view picture) override
    {
        SetWordFieldAll(name, vb::Format(value, picture));
    }
    // The single placeholder, the numbered ones, or both: a fault only
    // when the page has neither.
    void SetWordNumBoth(std::string_view name, double value, std::string_view picture) override
    {
        const std::string text = vb::Format(value, picture);
        const std::string single = "#" + std::string(name) + "#";
        const std::string numbered = "#" + std::string(name) + "_*#";
        const long first = out_.ReplaceField(single, text, false);
        const long all = out_.ReplaceField(numbered, text, true);
        if (first == 0 && all == 0)
            faults.push_back(current_ + ": no placeholder " + single + " or " + numbered);
        if (first != 0)
            written[current_].insert(single);
        if (all != 0)
            written[current_].insert(numbered);
    }
    void SetWordNumAllRound(std::string_view name, double value, std::string_view picture) override
    {
        SetWordNumAll(name, value, picture);
    }
    // As SetWordNumBoth: a fault only when the page has neither form.
    void SetWordFieldBoth(std::string_view name, std::string_view text) override
    {
        const std::string single = "#" + std::string(name) + "#";
        const std::string numbered = "#" + std::string(name) + "_*#";
        const long first = out_.ReplaceField(single, text, false);
        const long all = out_.ReplaceField(numbered, text, true);
        if (first == 0 && all == 0)
            faults.push_back(current_ + ": no placeholder " + single + " or " + numbered);
        if (first != 0)
            written[current_].insert(single);
        if (all != 0)
            written[current_].insert(numbered);
    }
    void SetWordField(std::string_view name, std::string_view text) override
    {
        Replace("#" + std::string(name) + "#", text, false);
    }
    void SetWordFieldAll(std::string_view name, std::string_view text) override
    {
        Replace("#" + std::string(name) + "_*#", text, true);
    }
    void SetWordPicture(std::string_view name, const std::string& file, double size1, double size2) override
    {
        if (out_.ReplacePicture("#" + std::string(name) + "#", file, size1, size2) == 0)
            faults.push_back(current_ + ": no picture placeholder #" + std::string(name) + "#");
        else
            written[current_].insert("#" + std::string(name) + "#");
    }
    void ReplaceLabel(std::string_view placeholder, std::string_view text) override
    {
        out_.ReplaceField(placeholder, text);
    }
    void NewPage() override { out_.InsertPageBreak(); }
    void CloseBlock(int mode) override { out_.CloseBlock(mode); }
    void SetPageNumbers(int first, int mode) override { out_.SetPageNumbers(first, mode); }

private:
    void Replace(const std::string& pattern, std::string_view text, bool numbered)
    {
        if (out_.ReplaceField(pattern, text, numbered) == 0)
            faults.push_back(current_ + ": no placeholder " + pattern);
        else
            written[current_].insert(pattern);
    }
    docx::WordOutput& out_;
    std::string current_;
};

class KeepDocument : public docx::DocumentDelivery {
public:
    Result Deliver(std::string_view, const std::string&) override { return {}; }
};

// Draws every figure a report run makes from the case as one shipped
// picture, so that the forms' figure fields are written as in a run of the
// program.
class StandInFigures : public ReportFigureSink {
public:
    std::string PictureFile(const ReportFigure&, std::string_view) override
    {
        return (SourceData() / "Form" / "PlateS.png").string();
    }
};

inline ReportFigureSink* StandInFigureSink()
{
    static StandInFigures figures;
    return &figures;
}

// A control that draws the shipped forms into a kept image file.
inline void StartFormControl(reports::ReportControl& control, const std::string& imageFile,
                             const std::string& firstForm)
{
    control.FormPath((SourceData() / "Form").string());
    control.OutDevice(5);
    control.ImageFileName(imageFile);
    control.CharOverFlow(1);
    control.PrintMode(2);
    control.FormName(firstForm);
    control.Start();
}

// A missing figure or a form past the foot of the sheet is a problem of the
// document; the numbered copies the drivers look for are not.
inline void EndFormControl(reports::ReportControl& control, const std::string& imageFile, ControlPrnRtn& out)
{
    control.End();
    for (const reports::Problem& problem : control.Document().problems)
        out.faults.push_back("sheet " + std::to_string(problem.sheet) + ": " + problem.text);
    reports::ReportImageStore::Process().Remove(imageFile);
}

// Strips a copy number the writer did not name: "Td_1" written through "Td".
inline std::string BaseOf(const std::string& field, const std::set<std::string>& written)
{
    if (written.count(field) != 0)
        return field;
    const auto underscore = field.rfind('_');
    if (underscore != std::string::npos && written.count(field.substr(0, underscore)) != 0)
        return field.substr(0, underscore);
    return {};
}

// Every field of every page of the shipped forms is one the report writes.
inline void ExpectFormFieldsWritten(const std::vector<std::string>& pages, ControlPrnRtn& out)
{
    for (const std::string& page : pages) {
        const reports::PageForm form = reports::LoadPageForm(SourceData() / "Form" / (page + ".jfm"));
        for (const reports::FormPage& part : form.pages) {
            const std::string key = page + ".jfm#" + std::to_string(part.number);
            ASSERT_TRUE(out.written.count(key) != 0 || part.fields.empty()) << key << " never written";
            for (const reports::FormField& field : part.fields)
                EXPECT_FALSE(BaseOf(field.name, out.written[key]).empty()) << key << ": " << field.name;
        }
    }
}

// Every placeholder of every template source is one the report fills.
inline void ExpectPlaceholdersFilled(const std::vector<std::string>& pages, OutputPrnRtnDoc& out)
{
    const std::regex placeholder("#([^#<>\\s]+)#");
    for (const std::string& page : pages) {
        std::ifstream in(SourceData() / "form-src" / (page + ".xml"));
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        ASSERT_FALSE(source.empty()) << page;
        const auto& filled = out.written[page];
        for (auto it = std::sregex_iterator(source.begin(), source.end(), placeholder); it != std::sregex_iterator();
             ++it) {
            const std::string name = (*it)[1].str();
            const auto underscore = name.rfind('_');
            const bool single = filled.count("#" + name + "#") != 0;
            const bool numbered =
                underscore != std::string::npos && filled.count("#" + name.substr(0, underscore) + "_*#") != 0;
            EXPECT_TRUE(single || numbered) << page << ": #" << name << "# is never filled";
        }
    }
}

} // namespace tarvek::reaction::bodyreports::reportfiles
