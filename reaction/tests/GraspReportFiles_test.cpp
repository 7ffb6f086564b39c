// The GRASP report's shipped page forms and Word templates hold every field
// the report writes, and nothing it never fills: the writers run onto the
// report platform's ReportControl and the document platform's WordOutput
// over the shipped files, through the smallest drivers that keep the
// report drivers' rules (numbered copies, "#" placeholders).

#include "common/vbformat.h"
#include "platform/docx/WordOutput.h"
#include "platform/reports/engine/PageForm.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "reaction/engine/reports/basGra.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace tarvek::reaction::bodyreports {
namespace {

namespace fs = std::filesystem;

const char* const kPages[] = {"RNiji_GRASP", "G100", "G111_1", "G111_3", "G113", "G12", "G131", "G15", "G162"};

fs::path SourceData()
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

    void StartPage(const std::string& formPath, const std::string& formPage, int, long) override
    {
        // The control takes the folder and the bare name apart.
        control_.FormPath(fs::path(formPath).parent_path().string());
        control_.FormName(fs::path(formPath).filename().string());
        control_.PageNo(formPage.empty() ? 1 : std::stoi(formPage));
        control_.TopMargin(800);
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
    void SetUnitNumField(std::string_view name, double value, std::string_view gravity, std::string_view si) override
    {
        SetNumField(name, value, si);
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
            {"cm", {"cm", "mm"}},
            {"（cm", {"(cm", "(mm"}},
            {"（cm）", {"(cm)", "(mm)"}},
            {"（tf／本）", {"(tf/本)", "(kN/本)"}},
            {"（tf／m", {"(tf/m", "(kN/m"}},
            {"（tf／m）", {"(tf/m)", "(kN/m)"}},
            {"（tf・m）", {"(tf･m)", "(kN･m)"}},
            {"（tf）", {"(tf)", "(kN)"}}};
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
    void SetWordNumBoth(std::string_view name, double value, std::string_view picture) override
    {
        SetWordNum(name, value, picture);
        SetWordNumAll(name, value, picture);
    }
    void SetWordNumAllRound(std::string_view name, double value, std::string_view picture) override
    {
        SetWordNumAll(name, value, picture);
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
        out_.ReplacePicture("#" + std::string(name) + "#", file, size1, size2);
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

class NoSection : public PrnNori, public PrnNoriDoc {
public:
    void WriteSectionCheck() override {}
};

class KeepDocument : public docx::DocumentDelivery {
public:
    Result Deliver(std::string_view, const std::string&) override { return {}; }
};

// The values the widest texts of the report come from.
GraspReportValues Widest()
{
    GraspReportValues v;
    v.Chikumei = "北海道○○地区法面対策工事　第１工区";
    v.Sokusenmei = "No.125+15.50 右側";
    v.Bikou = "アンカー工併用、受圧板は GRASP を用いる。既設のり枠の補強を含む。";
    v.RcName = "RC-3060";
    v.BasePlateName = "BP8022";
    v.LowerPlateName = "SK400-32";
    v.BarName = "D16";
    v.Td = 1234.5;
    v.TdDash = 1260.25;
    v.Zeta = 45;
    v.Phi = 12.5;
    v.Tt = 370.4;
    v.TtPercent = 30;
    v.B = 3;
    v.BHalf = 1.5;
    v.A1 = 1.1;
    v.H = 0.6;
    v.D = 0.514;
    v.Grasp_c = 70;
    v.PlateB = 0.8;
    v.PlateBHalf = 0.4;
    v.PlateT = 0.022;
    v.LowerD = 0.4;
    v.LowerDHalf = 0.2;
    v.A2Overhang = 0.2;
    v.BMm = 3000;
    v.HMm = 600;
    v.PlateBMm = 800;
    v.PlateTMm = 22;
    v.LowerDMm = 400;
    v.Area = 9;
    v.PlateArea = 0.64;
    v.Qa = 1000;
    v.Q = 1372.3;
    v.W1 = 4117.5;
    v.M1 = 2491.1;
    v.S1 = 4529.3;
    v.AsReq = 12345.6;
    v.BarCount = 24;
    v.As = 4766.4;
    v.SigmaS = 12345.6;
    v.SigmaC = 12.34;
    v.Tau = 1.234;
    v.Tau0 = 2.345;
    v.Qu = 2500;
    v.Qt = 1929.4;
    v.W2 = 1543.5;
    v.M2 = 30.87;
    v.S2 = 308.7;
    v.SigmaS1 = 12345.6;
    v.TauS1 = 1234.56;
    v.SigmaCk = 40;
    v.SigmaCa = 13.3;
    v.TauA = 0.55;
    v.Tau0A = 2.0;
    v.SigmaSa = 200;
    v.SigmaSa1 = 210;
    v.TauSa1 = 120;
    v.StirrupName = "D13";
    v.StirrupSpacing = 250;
    return v;
}

struct Scenario {
    bool selection, siji, corrected;
    std::int16_t dType;
    std::int16_t unit;
};

const Scenario kScenarios[] = {{true, true, true, 0, 2}, {false, false, false, 1, 1}, {true, true, false, 0, 1}};

// Strips a copy number the writer did not name: "Td_1" written through "Td".
std::string BaseOf(const std::string& field, const std::set<std::string>& written)
{
    if (written.count(field) != 0)
        return field;
    const auto underscore = field.rfind('_');
    if (underscore != std::string::npos && written.count(field.substr(0, underscore)) != 0)
        return field.substr(0, underscore);
    return {};
}

TEST(GraspReportFiles, PageFormsHoldEveryFieldAndNoOther)
{
    reports::ReportControl control;
    control.FormPath((SourceData() / "Form").string());
    control.OutDevice(5);
    control.ImageFileName("grasp-forms-test.rdf");
    control.CharOverFlow(1);
    control.PrintMode(2);
    control.FormName("G100.jfm");
    control.Start();
    ControlPrnRtn out(control);
    NoSection section;
    for (const Scenario& s : kScenarios) {
        GraspReportValues v = Widest();
        v.SelectionSheet = s.selection;
        v.IsSiji = s.siji;
        v.Corrected = s.corrected;
        v.Grasp_dType = s.dType;
        ReportState state;
        state.FormPath = (SourceData() / "Form").string() + "/";
        state.PrintUnit = s.unit;
        SectionCheckSettings settings;
        basGra::PrintGraspReport(out, section, state, settings, v, SourceData().string() + "/");
    }
    // A missing figure or a form past the foot of the sheet is a problem of
    // the document; the numbered copies the drivers look for are not.
    control.End();
    for (const reports::Problem& problem : control.Document().problems)
        out.faults.push_back("sheet " + std::to_string(problem.sheet) + ": " + problem.text);
    reports::ReportImageStore::Process().Remove("grasp-forms-test.rdf");
    EXPECT_EQ(out.faults, std::vector<std::string>{});

    // Every field of every shipped form is one the report writes.
    for (const char* page : kPages) {
        const reports::PageForm form = reports::LoadPageForm(SourceData() / "Form" / (std::string(page) + ".jfm"));
        for (const reports::FormPage& part : form.pages) {
            const std::string key = std::string(page) + ".jfm#" + std::to_string(part.number);
            ASSERT_TRUE(out.written.count(key) != 0) << key << " never written";
            for (const reports::FormField& field : part.fields)
                EXPECT_FALSE(BaseOf(field.name, out.written[key]).empty()) << key << ": " << field.name;
        }
    }
}

TEST(GraspReportFiles, WordTemplatesHoldEveryPlaceholderAndNoOther)
{
    KeepDocument keep;
    docx::WordOutput word(&keep);
    OutputPrnRtnDoc out(word);
    NoSection section;
    for (const Scenario& s : kScenarios) {
        word.BeginDocument();
        word.SetTemplateFolder(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
        GraspReportValues v = Widest();
        v.SelectionSheet = s.selection;
        v.IsSiji = s.siji;
        v.Corrected = s.corrected;
        v.Grasp_dType = s.dType;
        ReportState state;
        state.PrintUnit = s.unit;
        state.PrintPageNo = -1;
        SectionCheckSettings settings;
        RecordingMessageSink sink;
        basGraDoc::PrintGraspReport(out, section, state, settings, v, sink);
        EXPECT_TRUE(sink.messages.empty()) << (sink.messages.empty() ? "" : sink.messages[0].text);
        EXPECT_EQ(word.Status(), 0) << word.ErrorText();
        // The selection sheet brings its three figures along.
        const std::string package = word.Package();
        EXPECT_EQ(package.find("word/media/image3.bmp") != std::string::npos, s.selection);
        EXPECT_EQ(package.find("word/media/image4") != std::string::npos, false);
    }
    EXPECT_EQ(out.faults, std::vector<std::string>{});

    // Every placeholder of every template source is one the report fills.
    const std::regex placeholder("#([^#<>\\s]+)#");
    for (const char* page : kPages) {
        std::ifstream in(SourceData() / "form-src" / (std::string(page) + ".xml"));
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

} // namespace
} // namespace tarvek::reaction::bodyreports
