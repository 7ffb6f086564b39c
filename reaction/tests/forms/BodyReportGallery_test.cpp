// The report gallery of the reaction bodies: each family's reference case
// (BodyReportRuns.h) printed to PDF and saved as .docx through its result
// window's buttons, into <build>/report-gallery/<family>/ where they stay
// for anyone to open; every page of the printed PDF, and of the .docx as
// LibreOffice lays it out, is read as a checker reads it (no template
// field, no empty page, headings in sequence, every Td and stress with its
// unit). The Word tests skip where LibreOffice is not installed.

#include "platform/docx/ZipParts.h"
#include "reaction/engine/ProductResult.h"
#include "reaction/engine/SteelWaleCalc.h"
#include "reaction/forms/designtables/frmGRRes3.h"
#include "reaction/forms/results/frmResSec.h"
#include "reaction/forms/steelwale/frmBR2.h"
#include "reaction/forms/steelwale/frmBR3.h"
#include "reaction/tests/forms/BodyReportRuns.h"
#include "testsupport/OfficePdf.h"
#include "testsupport/ReportGallery.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvek::reaction::forms::body_report_gallery_test {
namespace {

namespace fs = std::filesystem;
namespace gallery = test_support::gallery;
using namespace bodyreportruns;

// Every page of `pdf` passes the checks, but for the faults still listed as
// left (gallery-faults-left.txt beside this test): what is left to mend.
void ExpectEveryPageReads(const fs::path& pdf)
{
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    ASSERT_FALSE(gallery::PageTexts(pdf).empty()) << pdf;
    static const std::multiset<std::string> left = gallery::ReadFaultsLeft(
        fs::path(TARVEK_SOURCE_DIR) / "reaction" / "tests" / "forms" / "gallery-faults-left.txt");
    const gallery::FaultsLeftCheck check = gallery::CheckAgainstFaultsLeft(pdf, left);
    EXPECT_TRUE(check.fresh.empty()) << gallery::Describe(check.fresh);
    for (const std::string& gone : check.gone)
        ADD_FAILURE() << "no longer on the pages (take it off gallery-faults-left.txt): " << gone;
}

// The numbers of the headings of `pdf` from the last heading numbered
// `from` on ("1" is where the body starts after its summary page), at most
// `count` of them, each as "5.2.1".
std::vector<std::string> HeadingsFrom(const fs::path& pdf, const std::string& from, std::size_t count = 99)
{
    std::vector<std::string> all;
    for (const std::string& page : gallery::PageTexts(pdf)) {
        std::istringstream in(page);
        for (std::string line; std::getline(in, line);)
            if (const auto h = gallery::ParseHeading(line)) {
                std::string number;
                for (const int n : h->number)
                    number += (number.empty() ? "" : ".") + std::to_string(n);
                all.push_back(number);
            }
    }
    const auto start = std::find(all.rbegin(), all.rend(), from);
    if (start == all.rend())
        return all;
    std::vector<std::string> tail(start.base() - 1, all.end());
    if (tail.size() > count)
        tail.resize(count);
    return tail;
}

// The .docx files of `folder` named in `names`, converted by LibreOffice
// next to them ("<name>.docx" becomes "<name>.pdf"), each page checked.
void ExpectEveryWordPageReads(const fs::path& folder, const std::vector<std::string>& names, const fs::path& profile)
{
    std::vector<fs::path> documents;
    for (const std::string& name : names) {
        const fs::path docx = folder / (name + ".docx");
        ASSERT_TRUE(fs::exists(docx)) << docx;
        documents.push_back(docx);
    }
    for (const fs::path& pdf : test_support::ConvertToPdf(documents, folder, profile)) {
        SCOPED_TRACE(pdf.string());
        ExpectEveryPageReads(pdf);
    }
}

#define SKIP_WITHOUT_OFFICE()                                                                                          \
    if (!test_support::HasOffice())                                                                                    \
    GTEST_SKIP() << "LibreOffice (soffice) is not installed: the .docx pages cannot be laid out"

// ---- The crib frame by allowable stress, in SI and gravitational units.
class CribFrameGallery : public CribFrameReportEndToEnd {
protected:
    explicit CribFrameGallery(bool si = true) : CribFrameReportEndToEnd(si) {}
};
class GravitationalCribFrameGallery : public CribFrameGallery {
protected:
    GravitationalCribFrameGallery() : CribFrameGallery(false) {}
};

TEST_F(CribFrameGallery, PrintedPagesRead)
{
    frmRes1 window(lib, 1);
    ChooseD16FourAndFour(window);
    run.Folder(gallery::Folder("crib-frame"));
    run.Print(Button(window, "cmdReport_0"), "crib-frame-si");
    run.Print(Button(window, "cmdReportList_0"), "crib-frame-si-list");
    ExpectNoMessages();
    ExpectEveryPageReads(gallery::Folder("crib-frame") / "crib-frame-si.pdf");
    ExpectEveryPageReads(gallery::Folder("crib-frame") / "crib-frame-si-list.pdf");
}

TEST_F(GravitationalCribFrameGallery, PrintedPagesRead)
{
    frmRes1 window(lib, 1);
    ChooseD16FourAndFour(window);
    run.Folder(gallery::Folder("crib-frame"));
    run.Print(Button(window, "cmdReport_0"), "crib-frame-grav");
    run.Print(Button(window, "cmdReportList_0"), "crib-frame-grav-list");
    ExpectNoMessages();
    ExpectEveryPageReads(gallery::Folder("crib-frame") / "crib-frame-grav.pdf");
    ExpectEveryPageReads(gallery::Folder("crib-frame") / "crib-frame-grav-list.pdf");
}

TEST_F(CribFrameGallery, WordPagesRead)
{
    SKIP_WITHOUT_OFFICE();
    frmRes1 window(lib, 1);
    ChooseD16FourAndFour(window);
    run.Folder(gallery::Folder("crib-frame"));
    run.Word(Button(window, "cmdReport_2"), "crib-frame-si-word");
    ExpectNoMessages();
    ExpectEveryWordPageReads(gallery::Folder("crib-frame"), {"crib-frame-si-word"}, scratch / "office");
}

TEST_F(GravitationalCribFrameGallery, WordPagesRead)
{
    SKIP_WITHOUT_OFFICE();
    frmRes1 window(lib, 1);
    ChooseD16FourAndFour(window);
    run.Folder(gallery::Folder("crib-frame"));
    run.Word(Button(window, "cmdReport_2"), "crib-frame-grav-word");
    ExpectNoMessages();
    ExpectEveryWordPageReads(gallery::Folder("crib-frame"), {"crib-frame-grav-word"}, scratch / "office");
}

// Each anchor plate's chapter under the frame, in both unit systems: the
// association and SEEE steel plates, KTB and SSL (D2 = 60, c = 40, t = 25
// mm; the SSL plate loaded over 150 mm with a 40 mm hole, ν 0.3), SS400
// long-term.
TEST_F(CribFrameGallery, EachAnchorPlatePrintedAndWordPagesRead)
{
    const fs::path folder = gallery::Folder("crib-frame-anchor-plates");
    run.Folder(folder);
    std::vector<std::string> words;
    for (const bool si : {true, false}) {
        for (const std::int16_t plate : {0, 1, 2, 3}) {
            const std::string name = "crib-plate" + std::to_string(plate) + (si ? "-si" : "-grav");
            SCOPED_TRACE(name);
            lib.SIunit(si);
            MutableState(lib).Tables.SteelAllowableSS400 = testbodies::ss400();
            handcheckedcrib::RunAllowableStress(
                lib, si, [plate](typHanInf& rec) { handcheckedcrib::CheckAnchorPlate(rec, plate); });
            frmRes1 window(lib, 1);
            ChooseD16FourAndFour(window);
            run.Print(Button(window, "cmdReport_0"), name);
            run.Word(Button(window, "cmdReport_2"), name + "-word");
            ExpectNoMessages();
            ExpectEveryPageReads(folder / (name + ".pdf"));
            words.push_back(name + "-word");
        }
    }
    SKIP_WITHOUT_OFFICE();
    ExpectEveryWordPageReads(folder, words, scratch / "office");
    // The plate's chapter follows the bearing stresses (6.2) as a chapter of
    // its own and before the joints, in both targets; the SSL plate takes
    // the bearing chapter's place after the section check (5.x), its
    // sections numbered under it: 6.2.1 radial, 6.2.2 tangential.
    const std::vector<std::string> steel = {"7", "8"};
    const std::vector<std::string> ssl = {"6", "6.1", "6.2", "6.2.1", "6.2.2", "6.3", "7"};
    for (const std::string units : {"-si", "-grav"}) {
        for (const std::string target : {"", "-word"}) {
            for (const char* plate : {"0", "1", "2"})
                EXPECT_EQ(HeadingsFrom(folder / ("crib-plate" + std::string(plate) + units + target + ".pdf"), "7"),
                          steel)
                    << plate << units << target;
            EXPECT_EQ(HeadingsFrom(folder / ("crib-plate3" + units + target + ".pdf"), "6"), ssl) << units << target;
        }
    }
}

// ---- The crib frame by limit state, in SI and gravitational units: the
// hand-checked frame after its body calculation, as the program runs it.
class LimitStateCribGallery : public LimitStateCribReportEndToEnd {
protected:
    explicit LimitStateCribGallery(bool si = true)
        : LimitStateCribReportEndToEnd(si, handcheckedcrib::RunLimitStateAfterBodyCalc)
    {
    }

    // The printed report, its list and the Word report of the frame in the
    // gallery folder as "limit-state-<units>…", every page read, the section
    // check's headings and the load chapter checked in both targets.
    void PrintAndRead(const std::string& units, bool si);
};
class GravitationalLimitStateCribGallery : public LimitStateCribGallery {
protected:
    GravitationalLimitStateCribGallery() : LimitStateCribGallery(false) {}
};

// The section check by limit state: its chapter heading (after the ground
// bearing 3 and the loads 4), its seven sheets as its sections, then the
// bearing stress.
const std::vector<std::string> kSheets = {"5", "5.1", "5.2", "5.3", "5.4", "5.5", "5.6", "5.7", "6"};

// What the load chapter ("荷重と断面力", up to the next chapter) of `pdf`
// prints for `name`: the last value and its unit of every line that begins with
// "name ＝" ("w1 ＝ Td／lh ＝ 200.0／2.00 ＝ 50.00 kN/m" gives 50.00 kN/m).
struct PrintedValue {
    double value;
    std::string unit;
};
std::vector<PrintedValue> LoadChapterValues(const fs::path& pdf, const std::string& name)
{
    const std::regex line_of(R"(^\s*)" + name + R"(\s*＝.*?([0-9]+\.[0-9]+)\s*\(?([^\s()]+)\)?\s*$)");
    std::vector<PrintedValue> values;
    bool inside = false;
    for (const std::string& page : gallery::PageTexts(pdf)) {
        std::istringstream in(page);
        for (std::string line; std::getline(in, line);) {
            if (const auto h = gallery::ParseHeading(line); h && h->number.size() == 1)
                inside = h->title == "荷重と断面力";
            std::smatch m;
            if (inside && std::regex_match(line, m, line_of))
                values.push_back({std::stod(m[1].str()), m[2].str()});
        }
    }
    return values;
}

// The load chapter of both targets shows the frame's loads and forces, by
// hand from Td = 20 tf on spans of 2.0 m (SI ×10): w1 = w2 = 20 / (2.0 +
// 2.0) = 5.0 tf/m, Mmax = w·l²/8 = 5·4/8 = 2.5 tf·m, Smax = 5/8·w·l - b/2·w
// = 6.25 - 0.75 = 5.5 tf; never the zeros of a record the body calculation
// has not filled beside the check's forces.
void ExpectLoadChapterOfTheFrame(const fs::path& pdf, bool si)
{
    struct Expected {
        std::string name;
        double value;
        std::vector<std::string> units;
    };
    const double k = si ? 10.0 : 1.0;
    const std::vector<std::string> moment =
        si ? std::vector<std::string>{"kN·m", "kN･m"} : std::vector<std::string>{"tf·m", "tf･m"};
    const std::vector<Expected> table = {{"w1", 5.0 * k, {si ? "kN/m" : "tf/m"}},
                                         {"w2", 5.0 * k, {si ? "kN/m" : "tf/m"}},
                                         {"Mmax", 2.5 * k, moment},
                                         {"Smax", 5.5 * k, {si ? "kN" : "tf"}}};
    for (const Expected& e : table) {
        const std::vector<PrintedValue> printed = LoadChapterValues(pdf, e.name);
        EXPECT_FALSE(printed.empty()) << pdf << ": no " << e.name;
        for (const PrintedValue& v : printed) {
            EXPECT_NEAR(v.value, e.value, 1e-9) << pdf << ": " << e.name;
            EXPECT_NE(std::find(e.units.begin(), e.units.end(), v.unit), e.units.end())
                << pdf << ": " << e.name << " in " << v.unit;
        }
    }
}

// The materials of the frame each stand with their own name: the frame
// material's modulus is Ec and the rebar's Es is the rebar's, never under the
// concrete's name; the bars', the stirrups' and the crack values are named
// too. Blanks are left out, as Word and the page form space them apart.
void ExpectMaterialsNamed(const fs::path& pdf)
{
    const std::vector<std::pair<std::string, std::string>> named = {
        {"コンクリートのヤング係数", "Ec＝"},      {"鉄筋のヤング係数", "Es＝"},
        {"軸方向鉄筋の降伏強度の特性値", "fyk＝"}, {"せん断補強筋の降伏強度の特性値", "fwyk＝"},
        {"せん断補強筋の応力度の制限値", "σa＝"},  {"鋼材の表面形状がひび割れに及ぼす影響を表す係数", "k1＝"},
    };
    std::vector<std::string> lines;
    for (const std::string& page : gallery::PageTexts(pdf)) {
        std::istringstream in(page);
        for (std::string line; std::getline(in, line);) {
            std::erase(line, ' ');
            lines.push_back(line);
        }
    }
    const auto has = [&](const std::string& name, const std::string& symbol) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(name) != std::string::npos && line.find(symbol) != std::string::npos;
        });
    };
    for (const auto& [name, symbol] : named)
        EXPECT_TRUE(has(name, symbol)) << pdf << ": " << symbol << " without " << name;
    EXPECT_FALSE(has("コンクリートのヤング係数", "Es＝")) << pdf;
}

// The Word report, as the printed one, shows the section drawn from the
// case under the sizes of its first sheet, before the frame material's
// values: a picture between "箱抜き径 D1" and "(2) 枠材" of the document.
void ExpectSectionDrawnInWord(const fs::path& docx)
{
    std::ifstream in(docx, std::ios::binary);
    ASSERT_TRUE(in) << docx;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    tarvek::docx::ZipReader zip(bytes, docx.string());
    const std::string body = zip.Read("word/document.xml");
    const std::size_t sizes = body.find("箱抜き径");
    ASSERT_NE(sizes, std::string::npos) << docx;
    const std::size_t material = body.find("(2) 枠材", sizes);
    ASSERT_NE(material, std::string::npos) << docx;
    const std::size_t picture = body.find("<w:drawing", sizes);
    EXPECT_LT(picture, material) << docx << ": no picture of the section under its sizes";
}

void LimitStateCribGallery::PrintAndRead(const std::string& units, bool si)
{
    frmResSeinou window(lib, 1);
    TickD13(window);
    const fs::path folder = gallery::Folder("crib-frame-limit-state");
    const std::string name = "limit-state-" + units;
    run.Folder(folder);
    run.Print(Button(window, "cmdReport_0"), name);
    run.Print(Button(window, "cmdReportList_0"), name + "-list");
    run.Word(Button(window, "cmdReport_2"), name + "-word");
    ExpectNoMessages();
    ExpectEveryPageReads(folder / (name + ".pdf"));
    ExpectEveryPageReads(folder / (name + "-list.pdf"));
    EXPECT_EQ(HeadingsFrom(folder / (name + ".pdf"), "5", kSheets.size()), kSheets);
    ExpectLoadChapterOfTheFrame(folder / (name + ".pdf"), si);
    ExpectMaterialsNamed(folder / (name + ".pdf"));
    ExpectSectionDrawnInWord(folder / (name + "-word.docx"));
    SKIP_WITHOUT_OFFICE();
    ExpectEveryWordPageReads(folder, {name + "-word"}, scratch / "office");
    EXPECT_EQ(HeadingsFrom(folder / (name + "-word.pdf"), "5", kSheets.size()), kSheets);
    ExpectLoadChapterOfTheFrame(folder / (name + "-word.pdf"), si);
    ExpectMaterialsNamed(folder / (name + "-word.pdf"));
}

TEST_F(LimitStateCribGallery, PrintedAndWordPagesRead)
{
    PrintAndRead("si", true);
}

TEST_F(GravitationalLimitStateCribGallery, PrintedAndWordPagesRead)
{
    PrintAndRead("grav", false);
}

// ---- GRASP: the result window's hand-checked members (BodyReportRuns.h).
class GraspGallery : public GraspReportEndToEnd {};

// What the checks of a report come to, as its summary and its closing
// chapter say it, without blanks.
std::vector<std::string> Conclusions(const fs::path& pdf)
{
    std::vector<std::string> said;
    for (const std::string& page : gallery::PageTexts(pdf)) {
        std::istringstream in(page);
        for (std::string line; std::getline(in, line);)
            if (const auto at = line.find("以上より、"); at != std::string::npos) {
                std::string conclusion = line.substr(at);
                std::erase(conclusion, ' ');
                said.push_back(conclusion);
            }
    }
    return said;
}

// In SI with the rebar's allowable tensile stress of SD345, σsa = 180
// N/mm², as an engineer designs the plate: every check holds (σs 90.7 ≦
// 180, the others as in the hand check), the summary and the closing
// chapter say so; the selection sheets with their figures come first.
TEST_F(GraspGallery, PrintedAndWordPagesRead)
{
    MutableState(lib).HanInf.Kyoyou[6] = 180;
    frmGRRes3 window(lib);
    window.findChild<QCheckBox*>(QStringLiteral("CheckHanReport"))->setChecked(true);
    const fs::path folder = gallery::Folder("grasp");
    run.Folder(folder);
    run.Print(Button(window, "cmdGRRES1_14_0"), "grasp");
    run.Word(Button(window, "cmdGRRES1_14_2"), "grasp-word");
    ExpectNoMessages();
    ExpectEveryPageReads(folder / "grasp.pdf");
    const std::vector<std::string> satisfied(2, "以上より、RC受圧板、ベースプレートおよび地盤の照査をすべて満足する。");
    EXPECT_EQ(Conclusions(folder / "grasp.pdf"), satisfied);
    SKIP_WITHOUT_OFFICE();
    ExpectEveryWordPageReads(folder, {"grasp-word"}, scratch / "office");
    EXPECT_EQ(Conclusions(folder / "grasp-word.pdf"), satisfied);
}

// The hand check in gravitational units, its values a tenth of the SI
// case's (see BodyReportsEndToEnd_test): the rebar's stress exceeds the
// allowable the case gives it, σs 906.1 > σsa 900 kgf/cm², and the summary
// and the closing chapter say the members cannot be used.
TEST_F(GraspGallery, GravitationalPrintedAndWordPagesRead)
{
    UseGravitationalUnits();
    frmGRRes3 window(lib);
    const fs::path folder = gallery::Folder("grasp");
    run.Folder(folder);
    run.Print(Button(window, "cmdGRRES1_14_0"), "grasp-grav");
    run.Word(Button(window, "cmdGRRES1_14_2"), "grasp-grav-word");
    ExpectNoMessages();
    ExpectEveryPageReads(folder / "grasp-grav.pdf");
    const std::vector<std::string> rejected(2,
                                            "以上より、σsが許容値を満足しないため、この部材の組合せは使用できない。");
    EXPECT_EQ(Conclusions(folder / "grasp-grav.pdf"), rejected);
    SKIP_WITHOUT_OFFICE();
    ExpectEveryWordPageReads(folder, {"grasp-grav-word"}, scratch / "office");
    EXPECT_EQ(Conclusions(folder / "grasp-grav-word.pdf"), rejected);
}

// ---- Each precast family over the shipped catalogues, SI: Td = Td' = 300
// kN, the ground bearing checked against qa = 300 kN/m2, the product the
// automatic design's selection picks for anchors 3.0 m apart (the smallest
// of the first sub-type that carries Td' and keeps q within qa), ticked in
// the pattern's result window, the report with its catalogue pages.
class PrecastGallery : public ShippedCatalogueReports {
protected:
    // The family's case and its result window's reports, as
    // "<code>.pdf" and "<code>-word.docx" in the family's folder; the
    // product chosen.
    std::string Write(std::int16_t typeHan, const fs::path& folder, const std::string& code)
    {
        return WithSelectedPrecast(typeHan, "ギャラリー地区", folder, [&](frmResSec& window) {
            run.Print(Button(window, "cmdnijibutton_0"), code);
            run.Word(Button(window, "cmdnijibutton_2"), code + "-word");
        });
    }
};

struct PrecastFamily {
    std::int16_t typeHan;
    const char* code; // the gallery's folder and file names
};
const PrecastFamily kPrecastFamilies[] = {
    {6, "pc-frame"},   {7, "puc-plate"},     {8, "fit-frame"}, {11, "ffu-plate"},      {12, "super-metal-frame"},
    {14, "acr-frame"}, {15, "get-plate"},    {16, "koala"},    {17, "rc-cross-block"}, {18, "kit-plate"},
    {19, "ds-plate"},  {20, "anchor-panel"}, {21, "as-plate"}, {22, "asrc-plate"},     {23, "escon-plate"},
};

// What the pages of a family's report conclude, without blanks (as
// LibreOffice sets a Word page out, pdftotext may read one between two
// characters).
std::string Verdict(const fs::path& pdf)
{
    for (const std::string& page : gallery::PageTexts(pdf)) {
        std::istringstream in(page);
        for (std::string line; std::getline(in, line);)
            if (const auto at = line.find("したがって、"); at != std::string::npos) {
                std::string verdict = line.substr(at);
                std::erase(verdict, ' ');
                return verdict;
            }
    }
    return {};
}

TEST_F(PrecastGallery, EveryFamilysPrintedAndWordPagesRead)
{
    for (const PrecastFamily& f : kPrecastFamilies) {
        SCOPED_TRACE(f.code);
        const fs::path folder = gallery::Folder(std::string("precast-") + f.code);
        const std::string product = Write(f.typeHan, folder, f.code);
        ASSERT_FALSE(product.empty());
        ExpectEveryPageReads(folder / (std::string(f.code) + ".pdf"));
        // The product the program chose is the one the report adopts.
        const std::string verdict = Verdict(folder / (std::string(f.code) + ".pdf"));
        EXPECT_NE(verdict.find(product + "を採用する。"), std::string::npos) << verdict;
    }
    SKIP_WITHOUT_OFFICE();
    for (const PrecastFamily& f : kPrecastFamilies) {
        SCOPED_TRACE(f.code);
        ExpectEveryWordPageReads(gallery::Folder(std::string("precast-") + f.code), {std::string(f.code) + "-word"},
                                 scratch / "office");
    }
}

// The anchor force corrected for its skew, ζ = 10°, φ = 5°: Td' = 300 ×
// cos 10° × cos 5° = 300 × 0.98481 × 0.99619 = 294.3 kN, which the
// selection and both checks take (the page with the correction, its
// bearing block laid lower): the PC frame's cross "HC200-30" (A = 1.44 m2,
// Ta = 330 kN), 294.3 ≦ 330, q = 294.3 / 1.44 = 204.4 -> 205 ≦ 300.
TEST_F(PrecastGallery, ACorrectedForceIsWhatTheProductCarries)
{
    const fs::path folder = gallery::Folder("precast-pc-frame");
    const std::string product = WithSelectedPrecast(
        6, "ギャラリー地区", folder,
        [&](frmResSec& window) {
            run.Print(Button(window, "cmdnijibutton_0"), "pc-frame-corrected");
            run.Word(Button(window, "cmdnijibutton_2"), "pc-frame-corrected-word");
        },
        [](typHanInf& h) {
            h.Hosei = 1;
            h.Hosei_H = 10.0f;
            h.Hosei_V = 5.0f;
        });
    EXPECT_EQ(product, "HC200-30");
    const fs::path pdf = folder / "pc-frame-corrected.pdf";
    ExpectEveryPageReads(pdf);
    EXPECT_EQ(Verdict(pdf), "したがって、PCフレームクロスHC200-30を採用する。");
    std::string text;
    for (const std::string& page : gallery::PageTexts(pdf))
        text += page;
    std::erase(text, ' ');
    for (const char* shown : {"＝300.0×cos10.0°×cos5.0°＝294.3kN/本", "q＝Td'／A＝294.3／1.440＝205",
                              "Td'＝294.3≦Ta＝330.0(kN/本)…OK", "q＝Td'／A＝294.3／1.440＝205≦qa＝300"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    SKIP_WITHOUT_OFFICE();
    ExpectEveryWordPageReads(folder, {"pc-frame-corrected-word"}, scratch / "office");
}

// The product an engineer must not hand in: the FFU plate's cross
// "FFU-C150-410" (row 1: A = 0.81 m2, Ta = 410 kN) ticked by the user
// carries the force, 300 ≦ 410 OK, but its ground pressure does not:
// q = 300 / 0.81 = 370.4 -> 371 > qa = 300 OUT, and the report says the
// product cannot be used, on the printed page and in Word.
TEST_F(PrecastGallery, AProductTheGroundCannotCarryIsRejected)
{
    const fs::path folder = gallery::Folder("precast-ffu-plate");
    WithTickedPrecast(11, "ギャラリー地区", 1, folder, [&](frmResSec& window) {
        run.Print(Button(window, "cmdnijibutton_0"), "ffu-plate-out");
        run.Word(Button(window, "cmdnijibutton_2"), "ffu-plate-out-word");
    });
    const std::string rejected = "したがって、FFU受圧板クロスFFU-C150-410は使用できない。";
    ExpectEveryPageReads(folder / "ffu-plate-out.pdf");
    EXPECT_EQ(Verdict(folder / "ffu-plate-out.pdf"), rejected);
    SKIP_WITHOUT_OFFICE();
    ExpectEveryWordPageReads(folder, {"ffu-plate-out-word"}, scratch / "office");
    EXPECT_EQ(Verdict(folder / "ffu-plate-out-word.pdf"), rejected);
}

// ---- The steel wale with its brackets (wale and bracket chapters, from
// the bracket window) and with its pedestal (wale, bracket and pedestal,
// from the pedestal window): the wale case of SteelWaleReportEndToEnd with
// H-400 chosen, the largest angle for both brackets.
class SteelWaleGallery : public SteelWaleReportEndToEnd {
protected:
    SteelWaleGallery()
    {
        // The shipped angles, plates and bolts, under the case's own wale
        // sections and allowables.
        HanryokuState& st = MutableState(lib);
        HanTables shipped = loadAllTables(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData", sink);
        shipped.HSectionTable = st.Tables.HSectionTable;
        shipped.SteelSectionCount = st.Tables.SteelSectionCount;
        shipped.SteelAllowableSS400 = st.Tables.SteelAllowableSS400;
        st.Tables = shipped;
        SetBracketAndPedestal(st.HanInf);
    }

    // The bracket window over the chosen wale, its angles chosen; act runs
    // in it before it closes.
    void InBracketWindow(const std::function<void(frmBR2&)>& act)
    {
        frmKHRes1 window(lib, windows);
        Choose(window);
        const BracketWaleMember member = steelwale::BracketMemberOf(lib.State().KHKekkaSel);
        lib.SetBracketConditions(lib.State().HanInf, member);
        lib.SetBracketAllowables();
        bool opened = false;
        WhenOpen<frmBR2>([&](frmBR2& brackets) {
            opened = true;
            auto* angles = brackets.findChild<widgets::SpreadGrid*>(QStringLiteral("grdBRRes1"));
            if (angles != nullptr && angles->maxRows() >= 1) {
                for (int col : {8, 12}) {
                    angles->setChecked(col, angles->maxRows(), true);
                    brackets.targetClicked(col, angles->maxRows());
                }
                act(brackets);
            } else {
                ADD_FAILURE() << "no angle to choose";
            }
            Click(brackets, "cmdClose");
        });
        frmBR2::ShowForm(&window, lib, member);
        EXPECT_TRUE(opened);
    }

    // The output choice `option` of the choice window `choice` taken.
    static void Choose(const char* choice, const char* option, const char* go)
    {
        WhenModal(QString::fromLatin1(choice), [option, go](QWidget& d) {
            Click(d, option);
            Click(d, go);
        });
    }
    using SteelWaleReportEndToEnd::Choose;
};

// The wale chapter after its summary page: the lower wale's horizontal
// load, its shear and its vertical load are 5.1, 5.2 and 5.3, as the upper
// wale's load and shear are 4.1 and 4.2. The angle brackets go on from its
// summary 7: each bracket's loads, member forces, upper chord and diagonal
// are .1 to .4, the lower bracket's weld .5, the brackets' summary 10.
std::vector<std::string> WaleAndBrackets()
{
    return {"1", "2", "3",   "4",   "4.1", "4.2", "5", "5.1", "5.2", "5.3", "6",   "6.1", "6.2",
            "7", "8", "8.1", "8.2", "8.3", "8.4", "9", "9.1", "9.2", "9.3", "9.4", "9.5", "10"};
}

TEST_F(SteelWaleGallery, WithBracketPrintedAndWordPagesRead)
{
    const fs::path folder = gallery::Folder("steel-wale-bracket");
    run.Folder(folder);
    InBracketWindow([&](frmBR2& brackets) {
        Choose("frmBR4", "optBR40", "cmdBR4_40");
        run.Print(Button(brackets, "cmdPrintout0"), "wale-bracket");
        Choose("frmBR4", "optBR40", "cmdBR4_40");
        run.Word(Button(brackets, "cmdPrintout2"), "wale-bracket-word");
    });
    ExpectNoMessages();
    ExpectEveryPageReads(folder / "wale-bracket.pdf");
    EXPECT_EQ(HeadingsFrom(folder / "wale-bracket.pdf", "1"), WaleAndBrackets());
    // The pages that go on a chapter stand on its sheet while they fit, with
    // the forms placed below them: the checks of the brackets below the
    // summary, the conditions 2 below the design approach 1, the shears below
    // the moments, the vertical load 5.3 below 5.1 and 5.2, the lower wale's
    // stresses 6.2 (and the summary 7 of their template) below 6.1, each
    // bracket's loads .1 with its member forces below its conditions, the
    // weld 9.5 below the lower bracket's chord and diagonal: 11 sheets.
    EXPECT_EQ(test_support::PdfPages(folder / "wale-bracket.pdf"), 11);
    SKIP_WITHOUT_OFFICE();
    ExpectEveryWordPageReads(folder, {"wale-bracket-word"}, scratch / "office");
    EXPECT_EQ(HeadingsFrom(folder / "wale-bracket-word.pdf", "1"), WaleAndBrackets());
    // In Word besides: the section 3 below 2, each bracket's sections on its
    // chapter's page, the weld 9.5 and the summary 10 together: 8 pages.
    EXPECT_EQ(test_support::PdfPages(folder / "wale-bracket-word.pdf"), 8);
}

TEST_F(SteelWaleGallery, WithPedestalPrintedAndWordPagesRead)
{
    const fs::path folder = gallery::Folder("steel-wale-pedestal");
    run.Folder(folder);
    InBracketWindow([&](frmBR2& brackets) {
        bool opened = false;
        WhenOpen<frmBR3>([&](frmBR3& pedestal) {
            opened = true;
            Choose("frmBR5", "optBR50", "cmdBR5_43");
            run.Print(Button(pedestal, "cmdBR3_36_0"), "wale-pedestal");
            Choose("frmBR5", "optBR50", "cmdBR5_43");
            run.Word(Button(pedestal, "cmdBR3_36_2"), "wale-pedestal-word");
            Click(pedestal, "cmdBR3_37");
        });
        Click(brackets, "cmdCalcDaiza");
        EXPECT_TRUE(opened);
    });
    ExpectNoMessages();
    ExpectEveryPageReads(folder / "wale-pedestal.pdf");
    // Every check with its values put in, worked by hand (the case of
    // SetBracketAndPedestal): the lower bracket's N2 = 150.00/2; its weld
    // Mw = 1.7·250 + 75.0·450 = 34175 kN·mm, τ = √(58.59² + 10.96²) =
    // 59.61 ≦ 80.0; the pedestal's h1 = 129905/(2·12·80.0) = 67.66 and h3 =
    // √(3·38971500/(140.0·12)) = 263.80 (the legend had them the other way
    // round); the plate's shear t2 = 300000/(314·80.0) = 11.94 → 12.0
    // (no 2 in the divisor), its bending Mmax = 300000/2·50.0 = 7500000
    // N·mm over beM = 100 + 100.0 − 50 = 150.0 mm. The summary and each
    // chapter's summary follow every check.
    ExpectLinesInOrder(PdfText(folder / "wale-pedestal.pdf"),
                       {
                           QStringLiteral("下部ブラケット溶接部 合成応力度 τ 59.61 N/mm² τa' ＝ 80.0 N/mm² OK"),
                           QStringLiteral("以上より、腹起こし材、ブラケット、溶接部、鋼製台座および支圧板は、いずれも"),
                           QStringLiteral("アンカー荷重 N2 ＝ Pa／NB2 ＝ 150.00／2 ＝ 75.0 kN"),
                           QStringLiteral("＝1.7 × 250 + 75.0 × 450 ＝ 34175 kN·mm"),
                           QStringLiteral("＝ √(58.59² ＋ 10.96²) ＝ 59.61 N/mm"),
                           QStringLiteral("照査（合成応力度） τ ＝ 59.61 N/mm"),
                           QStringLiteral("≦ τa' ＝ 80.0 N/mm"),
                           QStringLiteral("以上より、ブラケットおよび溶接部は許容応力度を満足する。"),
                           QStringLiteral("h1 ≧ SA／(2・t1・τsa) ＝ 129905／(2 × 12 × 80.0) ＝ 67.7 mm"),
                           QStringLiteral("h3 ≧ √(3・Mmax／(σsa・t1))"),
                           QStringLiteral("＝ √(3 × 38971500／(140.0 × 12)) ＝ 263.8 mm"),
                           QStringLiteral("h1 ＝ 300.0 mm ≧ 67.7 mm"),
                           QStringLiteral("π・Dr ＝ π × 100 ＝ 314 mm"),
                           QStringLiteral("＝ 300.0 × 10 ／( 314 × 80.0 )"),
                           QStringLiteral("＝ 12.0 mm（小数第2位切上げ）"),
                           QStringLiteral("beM ＝ Dr ＋ X' － d ＝ 100 ＋ 100.0 － 50 ＝ 150.0 mm"),
                           QStringLiteral("Mmax ＝ Td／2・X ＝ 300.0 × 10 ／2 × 50.0 ＝ 7500000 N·mm"),
                           QStringLiteral("＝ 46.3 mm（小数第2位切上げ）"),
                           QStringLiteral("厚さ t2 ＝ 50 mm ≧ 46.3 mm"),
                           QStringLiteral("以上より、鋼製台座および支圧板は所要の寸法（許容応力度）を満足する。"),
                       });
    // Then the pedestal 11 with its members 11.1, its bearing plate by the
    // association's formula 12: its shear 12.1 and its bending 12.2, and
    // their summary 13.
    std::vector<std::string> all = WaleAndBrackets();
    for (const char* h : {"11", "11.1", "12", "12.1", "12.2", "13"})
        all.push_back(h);
    EXPECT_EQ(HeadingsFrom(folder / "wale-pedestal.pdf", "1"), all);
    // As the bracket's report (the pedestal's checks too below the summary),
    // then the pedestal 11 with its figure, its members 11.1, the bearing
    // plate's shear 12.1 and bending 12.2 each with its figure, the summary
    // 13 below 12.2: 15 sheets.
    EXPECT_EQ(test_support::PdfPages(folder / "wale-pedestal.pdf"), 15);
    SKIP_WITHOUT_OFFICE();
    ExpectEveryWordPageReads(folder, {"wale-pedestal-word"}, scratch / "office");
    EXPECT_EQ(HeadingsFrom(folder / "wale-pedestal-word.pdf", "1"), all);
    // The bracket's 8 pages, the pedestal 11 with 11.1, the bearing plate
    // 12 with 12.1 and 12.2 and the summary 13: 11 pages.
    EXPECT_EQ(test_support::PdfPages(folder / "wale-pedestal-word.pdf"), 11);
}

} // namespace
} // namespace tarvek::reaction::forms::body_report_gallery_test
