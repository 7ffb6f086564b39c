// The steel wale report's shipped page forms and Word templates hold every
// field the report writes, and nothing it never fills: the writers run over
// the shipped files onto the report platform's ReportControl and the
// document platform's WordOutput through the smallest drivers that keep the
// report drivers' rules (numbered copies, "#" placeholders), in every load
// case, member, bracket, weld and plate model and in both unit systems.

#include "common/vbformat.h"
#include "platform/docx/WordOutput.h"
#include "platform/reports/engine/PageForm.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "reaction/engine/reports/basPrnHara.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace tarvek::reaction::bodyreports::steelwalefiles {
namespace {

namespace fs = std::filesystem;

fs::path SourceData()
{
    return fs::path(TARVEK_SOURCE_DIR) / "data" / "HanData";
}

// The pages the tool writes (and nothing else of its kind).
std::vector<std::string> ShippedPages()
{
    std::vector<std::string> pages;
    std::ifstream in(fs::path(TARVEK_SOURCE_DIR) / "reaction" / "tools" / "make_steelwale_report_forms.py");
    std::stringstream text;
    text << in.rdbuf();
    for (const auto& entry : fs::directory_iterator(SourceData() / "form-src")) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".xml" && text.str().find('"' + stem + '"') != std::string::npos)
            pages.push_back(stem);
    }
    return pages;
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
            {"（tf）", {"(tf)", "(kN)"}},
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

// The widest texts and numbers the pages have to hold.
SteelWaleReportValues Widest()
{
    SteelWaleReportValues v;
    typHanInf& r = v.Rec;
    r.Chikumei = "北海道○○地区法面対策工事　第１工区";
    r.Sokusenmei = "No.125+15.50 右側";
    r.Bikou = "アンカー工併用、鋼製腹起こしは H 形鋼 2 本 1 組とする。";
    r.KH_Td = 1234.5f, r.KH_ln = 12, r.KH_l = 12.5f, r.KH_ll = 2.5f, r.KH_lr = 1.25f, r.KH_alfa = 45.5f;
    r.KH_LB = 12.5f, r.KH_Sabishiro = 1.5f, r.KH_d3 = 1250, r.KH_YoyuuNaga = 1.5f;
    v.Rec2.KH_S_lr = 10.5f, v.Rec2.KH_S_LB = 12.5f;
    r.BR_typYousetsu = 1, r.BR_Kyokutyou = 12, r.BR_TdKeiSuu = 1.5f, r.BR_InputYousetsu = 1234.5f, r.BR_NB1 = 12,
    r.BR_NB2 = 12;
    for (int j = 1; j <= 2; ++j) {
        r.BR_AB[j] = 1250, r.BR_BC[j] = 1250, r.BR_W[j] = 125, r.BR_PLt[j] = 25,
        r.BR_Futanritu[j] = static_cast<std::int16_t>(j == 1 ? 0 : 100);
    }
    r.KD_t1 = 25, r.KD_a = 1250, r.KD_b = 1250, r.KD_h1 = 1250, r.KD_h2 = 1250, r.KD_h3 = 1250, r.KD_Dr = 125;
    r.KD_G = 1250, r.KD_D = 125, r.KD_u = 1250, r.KD_t2 = 125, r.KD_uDash = 1250;
    WaleMemberValues& k = v.Sel;
    k.H = 900, k.B = 300, k.t1 = 16, k.t2 = 28, k.W = 243, k.SigmaSa = 210, k.TauSa = 120, k.n = 1250, k.m = 1250;
    k.d2 = 1250, k.d1 = 125.5, k.Hc = 898, k.Bc = 298, k.t1c = 14, k.t2c = 26;
    k.Zx = 10900000, k.Zy = 842000, k.Awebmm = 14400, k.Aframm = 16800, k.Awebcm = 144, k.Afracm = 168;
    k.Tdx = 1234.56, k.Tdy = 1234.56, k.w1 = 123.45, k.P1 = 1234.5, k.M1a = 1234.56, k.M1b = 1234.5;
    k.S1a = 1234.56, k.S1b = 1234.5, k.w2 = 123.45, k.P2 = 1234.5, k.M2a = 1234.56, k.M2b = 1234.5;
    k.S2a = 1234.56, k.S2b = 1234.5, k.SyA = 1234.5, k.SyB = 1234.5;
    k.Mx1max = 1234.56, k.Sx1max = 1234.56, k.Mx2max = 1234.56, k.Sx2max = 1234.56, k.Mymax = 123.45, k.Symax = 123.45;
    k.Sigma1 = 12345.6, k.Tau1 = 1234.56, k.Sigma2 = 12345.6, k.TauX2 = 1234.56, k.TauY2 = 1234.56;
    v.List.assign(kCandidateRows + 3, k);
    BracketReportValues& b = v.Bracket;
    b.Theta = {45.5, 45.5}, b.DB1 = {1250, 1250}, b.DB2 = {1250, 1250}, b.Pa = {1234.56, 1234.56};
    b.WDash = {1.2345, 1.2345}, b.N1 = {123.4, 123.4}, b.N2 = {1234.5, 1234.5};
    b.Z = {1234567, 1234567}, b.Ap = {123456, 123456}, b.M = {1234567, 1234567}, b.S = {1234.5, 1234.5};
    b.Sigma = {1234.5, 1234.5}, b.Tau = {1234.5, 1234.5}, b.RA = {1234.5, 1234.5}, b.NAB = {1234.5, 1234.5};
    b.NAC = {1234.5, 1234.5}, b.SigmaT = {1234.5, 1234.5}, b.Ld = {1768, 1768}, b.Lambda = {18, 92};
    b.SigmaCa = {140, 113.7}, b.SigmaCas = {210, 170.5}, b.SigmaCau = {210, 170.5}, b.SigmaC = {1234.5, 1234.5};
    b.H = {150, 150}, b.B = {90, 90}, b.t = {12, 12}, b.A = {2574, 2574}, b.ix = {47.5, 47.5};
    b.SigmaSa = 210, b.TauSa = 120, b.Sigma0 = 140, b.TauaTable = 120, b.TauaDash = 144, b.Throat = 8;
    b.ZDash = 1234567, b.ADash = 123456, b.Mw = 1234567, b.Sw = 1234.5, b.SigmaW = 1234.56, b.TauW = 1234.56;
    b.SigmaR = 1234.56;
    PedestalReportValues& p = v.Pedestal;
    p.Mmax = 123456789, p.SA = 1234567, p.SB = 1234567, p.h1Req = 1234.5, p.h2Req = 1234.5, p.h3Req = 1234.5;
    p.SigmaSa = 210, p.TauSa = 120, p.X = 562.5, p.bes = 1234.5, p.bes2 = 2469, p.lr = 1250, p.t2ShearReq = 123.4;
    p.XDash = 625, p.DrXDash = 750, p.beM = 1234.5, p.MmaxPlate = 123456789, p.t2BendReq = 123.4;
    p.w = 1234.5, p.Bload = 1250, p.M = 1234567, p.S = 123456, p.Z = 1234567, p.A = 123456, p.Sigma = 123.4;
    p.Tau = 123.4;
    return v;
}

struct Scenario {
    std::int16_t kind, printKind, unit;
    std::int16_t sayou, ln;
    float ll, lr;
    std::int16_t kouzai;
    float sabishiro;
    std::int16_t nmCalc, bracketSteel, shearOnly, kyoyou, model;
    double lambda, x;
    float uDash;
};

// Between them every page, every field condition and both unit systems.
const Scenario kScenarios[] = {
    {3, 1, 2, 0, 2, 0.5f, 0.5f, 0, 1.0f, 1, 0, 0, 0, 0, 18, 10, 1250},
    {3, 1, 1, 1, 1, 0.5f, 0.5f, 1, 0, 0, 1, 1, 1, 1, 92, 10, 1250},
    {1, 1, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 92.1, 10, 1250},
    {3, 1, 1, 0, 1, 1.5f, 1.5f, 0, 1.0f, 1, 0, 0, 0, 0, 18, 0, 1250},
    {0, 1, 2, 0, 1, 2, 1, 0, 0, 1, 0, 0, 0, 0, 18, 0, 1250},
    {0, 1, 1, 0, 3, 0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 0, 18, 0, 1250},
    {0, 2, 2, 0, 2, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0, 18, 0, 1250},
    {0, 2, 1, 1, 1, 0.5f, 0.5f, 1, 0, 1, 0, 0, 0, 0, 18, 0, 1250},
    {2, 1, 2, 1, 1, 0.5f, 0.5f, 0, 0, 1, 1, 0, 0, 0, 18, 0, 1250},
    {2, 1, 2, 0, 2, 0.5f, 0.5f, 0, 0, 1, 0, 0, 1, 0, 18, 0, 1250},
    {4, 1, 2, 0, 2, 0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 1, 18, 0, 625},
    {4, 1, 2, 0, 2, 0.5f, 0.5f, 1, 0, 1, 0, 0, 0, 2, 18, 0, 625},
};

SteelWaleReportValues Of(const Scenario& s)
{
    SteelWaleReportValues v = Widest();
    v.Kind = s.kind;
    typHanInf& r = v.Rec;
    r.KH_Sayou = s.sayou, r.KH_ln = s.ln, r.KH_ll = s.ll, r.KH_lr = s.lr, r.KH_Kouzai = s.kouzai;
    r.KH_Sabishiro = s.sabishiro, r.KH_nmCalcType = s.nmCalc, r.BR_KouzaiType = s.bracketSteel;
    r.BR_SyousaType = s.shearOnly, r.KH_Kyoyou = s.kyoyou, r.KD_CalcType = s.model, r.KD_uDash = s.uDash;
    v.Bracket.Lambda = {s.lambda, s.lambda <= 18 ? 92 : s.lambda};
    v.Pedestal.X = s.x;
    return v;
}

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

TEST(SteelWaleReportFiles, PageFormsHoldEveryFieldAndNoOther)
{
    reports::ReportControl control;
    control.FormPath((SourceData() / "Form").string());
    control.OutDevice(5);
    control.ImageFileName("steelwale-forms-test.rdf");
    control.CharOverFlow(1);
    control.PrintMode(2);
    control.FormName("KD_1.jfm");
    control.Start();
    ControlPrnRtn out(control);
    for (const Scenario& s : kScenarios) {
        ReportState state;
        state.FormPath = (SourceData() / "Form").string() + "/";
        state.PrintUnit = s.unit;
        state.PrintKind = s.printKind;
        RecordingMessageSink sink;
        EXPECT_TRUE(basPrnHara::PrintSteelWaleReport(out, state, Of(s), SourceData().string() + "/", sink));
        EXPECT_TRUE(sink.messages.empty()) << (sink.messages.empty() ? "" : sink.messages[0].text);
    }
    control.End();
    for (const reports::Problem& problem : control.Document().problems)
        out.faults.push_back("sheet " + std::to_string(problem.sheet) + ": " + problem.text);
    reports::ReportImageStore::Process().Remove("steelwale-forms-test.rdf");
    EXPECT_EQ(out.faults, std::vector<std::string>{});

    const std::vector<std::string> pages = ShippedPages();
    EXPECT_GE(pages.size(), 57u);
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

TEST(SteelWaleReportFiles, WordTemplatesHoldEveryPlaceholderAndNoOther)
{
    KeepDocument keep;
    docx::WordOutput word(&keep);
    OutputPrnRtnDoc out(word);
    for (const Scenario& s : kScenarios) {
        word.BeginDocument();
        word.SetTemplateFolder(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
        ReportState state;
        state.PrintUnit = s.unit;
        state.PrintKind = s.printKind;
        state.PrintPageNo = -1;
        RecordingMessageSink sink;
        EXPECT_TRUE(basPrnHaraDoc::PrintSteelWaleReport(out, state, Of(s), SourceData().string() + "/", sink));
        EXPECT_TRUE(sink.messages.empty()) << (sink.messages.empty() ? "" : sink.messages[0].text);
        EXPECT_EQ(word.Status(), 0) << word.ErrorText();
    }
    EXPECT_EQ(out.faults, std::vector<std::string>{});

    const std::regex placeholder("#([^#<>\\s]+)#");
    for (const std::string& page : ShippedPages()) {
        std::ifstream in(SourceData() / "form-src" / (page + ".xml"));
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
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
} // namespace tarvek::reaction::bodyreports::steelwalefiles
