// The block reports of the gallery: the flat plate block and the continuous
// plate with each virtual-beam-width formula (Type_Harihaba 0 to 8), the
// cross block, each in SI and gravitational units, as the client gets them:
// the printed report as the print button writes it to a PDF, and the Word
// report as LibreOffice shows it (converted to PDF). The files stay in the
// gallery folder (<build>/report-gallery/<family>/) and every page of each
// is checked as a checker reads it: no template field, no empty page,
// headings in sequence, every Td and stress with its unit.

#include "common/MessageSink.h"
#include "platform/docx/WordOutput.h"
#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/forms/ReportRenderer.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/reports/BodyReports.h"
#include "reaction/tests/BlockReportCases.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/GalleryRaster.h"
#include "testsupport/OfficePdf.h"
#include "testsupport/ReportGallery.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvek::reaction::forms::block_report_gallery_test {
namespace {

namespace fs = std::filesystem;
namespace gallery = test_support::gallery;

struct GalleryCase {
    std::string name; // the files' name in the family's folder
    bool si;
    std::function<void(clsHanryoku&, bool si)> run;
};

// The printed report of the case (kind 1) as the print button writes it,
// and the Word report as the Word button saves it, into `folder`: the PDF
// and the .docx of `name`. Returns the .docx.
fs::path WriteCase(const GalleryCase& c, const fs::path& folder)
{
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    lib.SIunit(c.si);
    c.run(lib, c.si);
    // The print button: the page-form run of the program's entries, the
    // pages written as the printer set to a PDF file writes them.
    const auto document = ReactionReportEntries().runReport(lib, 1);
    EXPECT_NE(document, nullptr) << c.name;
    if (document)
        reports::ReportRenderer::WritePdf(*document, folder / (c.name + ".pdf"));
    // The Word button: the Word run of the same entries, which draws the
    // figures the chapters place (without them the pictures stood empty).
    test_support::KeepingDelivery delivery;
    docx::WordOutput word(&delivery);
    ReactionReportEntries().startWordReport(lib, 1, word, {});
    EXPECT_EQ(delivery.calls, 1) << c.name;
    for (const Message& m : sink.messages)
        ADD_FAILURE() << c.name << ": " << m.text;
    return gallery::Write(folder / (c.name + "-word.docx"), delivery.bytes);
}

// The faults the block reports' pages still show (block-gallery-faults-left.txt
// beside this test): the faults of the pages the blocks share with the crib
// frame and the other bodies (the summary's materials, the crib frame's
// chapters in Word), left to the mends of those pages.
void ExpectOnlyTheFaultsLeft(const fs::path& pdf)
{
    ASSERT_GT(test_support::PdfPages(pdf), 0) << pdf << " is no PDF";
    static const std::multiset<std::string> left = gallery::ReadFaultsLeft(
        fs::path(TARVEK_SOURCE_DIR) / "reaction" / "tests" / "forms" / "block-gallery-faults-left.txt");
    const gallery::FaultsLeftCheck check = gallery::CheckAgainstFaultsLeft(pdf, left);
    EXPECT_TRUE(check.fresh.empty()) << gallery::Describe(check.fresh);
    for (const std::string& gone : check.gone)
        ADD_FAILURE() << "no longer on the pages (take it off block-gallery-faults-left.txt): " << gone;
}

// Writes every case of a family into its gallery folder and checks each page
// of the printed PDFs and of the converted Word files.
void WriteAndCheckFamily(const std::string& family, const std::vector<GalleryCase>& cases)
{
    const fs::path folder = gallery::Folder(family);
    std::vector<fs::path> documents;
    for (const GalleryCase& c : cases) {
        documents.push_back(WriteCase(c, folder));
        ExpectOnlyTheFaultsLeft(folder / (c.name + ".pdf"));
    }
    if (!test_support::HasOffice()) {
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the Word files are in " << folder
                     << " unconverted; scripts/install-deps.sh installs it";
    }
    test_support::ScratchDir profile;
    for (const fs::path& pdf : test_support::ConvertToPdf(documents, folder, profile.path()))
        ExpectOnlyTheFaultsLeft(pdf);
}

std::string UnitName(bool si)
{
    return si ? "si" : "gravitational";
}

// Each beam-width formula in both unit systems.
std::vector<GalleryCase> EveryFormula(const std::string& stem,
                                      const std::function<void(clsHanryoku&, bool, std::int16_t)>& run)
{
    std::vector<GalleryCase> cases;
    for (std::int16_t formula = 0; formula <= 8; ++formula)
        for (const bool si : {true, false})
            cases.push_back({stem + "-formula" + std::to_string(formula) + "-" + UnitName(si), si,
                             [run, formula](clsHanryoku& lib, bool s) { run(lib, s, formula); }});
    return cases;
}

// The block cases of BlockReportCases.h as the gallery names them: the flat
// plate block by formula 0, the continuous plate by formula 0 on rigid
// ground, the cross block.
GalleryCase FlatPlate(bool si)
{
    return {"flat-plate", si, [](clsHanryoku& lib, bool s) { blockreportcases::RunFlatPlateBlock(lib, s, 0); }};
}
GalleryCase ContinuousPlate()
{
    return {"plate", true, [](clsHanryoku& lib, bool si) { blockreportcases::RunContinuousPlate(lib, si, false, 0); }};
}
GalleryCase Cross()
{
    return {"cross", true, [](clsHanryoku& lib, bool si) { blockreportcases::RunCrossBlock(lib, si); }};
}

// The Word report `docx` as LibreOffice shows it: converted to a PDF in
// `folder`.
fs::path WordAsPdf(const fs::path& docx, const fs::path& folder)
{
    test_support::ScratchDir profile;
    return test_support::ConvertToPdf({docx}, folder, profile.path()).front();
}

// The paragraphs of the Word report `docx` as a word processor reads them.
test_support::ReadBack ReadBackOf(const fs::path& docx)
{
    std::ifstream in(docx, std::ios::binary);
    return test_support::ReadBack(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// The numbered headings of a PDF in order, each as its number ("4.1") and
// its title without blanks.
std::vector<std::string> HeadingsOf(const fs::path& pdf)
{
    std::vector<std::string> headings;
    for (const std::string& page : gallery::PageTexts(pdf)) {
        std::size_t at = 0;
        while (at <= page.size()) {
            std::size_t end = page.find('\n', at);
            if (end == std::string::npos)
                end = page.size();
            if (const auto h = gallery::ParseHeading(std::string_view(page).substr(at, end - at))) {
                std::string number;
                for (const int n : h->number)
                    number += (number.empty() ? "" : ".") + std::to_string(n);
                std::string title;
                for (std::size_t i = 0; i < h->title.size();) {
                    if (h->title[i] == ' ') {
                        ++i;
                    } else if (h->title.compare(i, 3, "\xE3\x80\x80") == 0) {
                        i += 3;
                    } else {
                        title += h->title[i];
                        ++i;
                    }
                }
                headings.push_back(number + " " + title);
            }
            at = end + 1;
        }
    }
    return headings;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& l : lines)
        all += l + "\n";
    return all;
}

// `headings` hold `wanted` in this order (others may stand
// between them).
void ExpectHeadingsInOrder(const std::vector<std::string>& headings, const std::vector<std::string>& wanted)
{
    auto from = headings.begin();
    for (const std::string& heading : wanted) {
        const auto found = std::find(from, headings.end(), heading);
        ASSERT_NE(found, headings.end()) << heading << " not found in order:\n" << Joined(headings);
        from = found + 1;
    }
}

// The flat plate block (formula 0, bearing checked, beam model, both
// directions, one section, single bars, anchor plate and punching shear)
// numbers its chapters in one sequence: the design conditions (1), the shape
// with the anchor force and the allowables (2), the ground (3), the virtual
// beam width (4), the loads (5), the forces of both beams (6), the section
// (7), the bearing stress (8), the punching shear (9). The Word report
// numbers the block's own pages the same way.
TEST(BlockReportGallery, FlatPlateChaptersAreNumberedInOneSequenceInBothTargets)
{
    test_support::ScratchDir folder;
    const GalleryCase c = FlatPlate(true);
    const fs::path docx = WriteCase(c, folder.path());
    const std::vector<std::string> printed = HeadingsOf(folder / "flat-plate.pdf");
    const std::vector<std::string> expected = {
        "1 設計条件",
        "1.1 設計方針",
        "1.2 荷重の負担",
        "1.3 設計方法",
        "2 平板ブロックの形状寸法",
        "2.1 設計アンカー力",
        "2.2 形状寸法",
        "2.3 許容応力度",
        "3 地盤の支持力の検討",
        "4 仮想梁幅",
        "5 最大曲げモーメント・最大せん断力の計算",
        "5.1 作用荷重",
        "6 最大曲げモーメント・最大せん断力",
        "6.1 縦梁の最大曲げモーメント・最大せん断力",
        "6.2 横梁の最大曲げモーメント・最大せん断力",
        // The governing forces go on from the beams' sections.
        "6.3 設計断面力（縦梁、横梁のうち大きい方の値を用いる）",
        "7 断面の照査（単鉄筋）",
        "7.1 曲げ応力度の照査",
        "7.2 せん断応力度および付着応力度の照査",
        "8 支圧応力度の照査",
        "8.1 支圧面積",
        "8.2 支圧応力度",
        "9 押し抜きせん断応力度",
        "9.1 検討条件",
        "9.2 検討結果",
    };
    EXPECT_EQ(printed, expected) << Joined(printed);

    if (!test_support::HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/install-deps.sh installs it";
    const std::vector<std::string> word = HeadingsOf(WordAsPdf(docx, folder.path()));
    // The block's own pages, in this order among the crib frame's; the
    // load sharing is 1.2 and the design method 1.3 as on the printed report
    // (they read 1.1.1 and 1.2).
    const std::vector<std::string> own = {
        "1 設計条件",
        "1.1 設計方針",
        "1.2 荷重の負担",
        "1.3 設計方法",
        "2 平板ブロックの形状寸法",
        "2.1 設計アンカー力",
        "2.2 形状寸法",
        "2.3 許容応力度",
        "3 地盤の支持力の検討",
        "4 仮想梁幅",
        "5 最大曲げモーメント・最大せん断力の計算",
        "5.1 作用荷重",
        "6 最大曲げモーメント・最大せん断力",
        "6.1 縦梁の最大曲げモーメント・最大せん断力",
        "6.2 横梁の最大曲げモーメント・最大せん断力",
        "6.3 設計断面力（縦梁、横梁のうち大きい方の値を用いる）",
        "9 押し抜きせん断応力度",
        "9.1 検討条件",
        "9.2 検討結果",
    };
    ExpectHeadingsInOrder(word, own);
}

// A PDF's text with every run of blanks one blank.
std::string SimplifiedText(const fs::path& pdf)
{
    std::string out;
    for (const std::string& page : gallery::PageTexts(pdf))
        for (std::size_t i = 0; i < page.size();) {
            const bool wide = page.compare(i, 3, "\xE3\x80\x80") == 0;
            if (page[i] == ' ' || page[i] == '\n' || wide) {
                if (!out.empty() && out.back() != ' ')
                    out += ' ';
                i += wide ? 3 : 1;
            } else {
                out += page[i++];
            }
        }
    return out;
}

// The flat plate block's allowable stresses and its punching-shear check
// give each stress its unit, in SI: σck 24.0, σca 8.0, τca 0.390, τpa
// 0.900, τoa 1.40, σsa 180.0 N/mm2 (the case's inputs) and τp = 0.610 ≦ τpa
// 0.900 N/mm2 (200000 / (1491.15 × 220) = 0.6097). The list of allowables
// had one "単位(N/mm2)" above it and τpa stood without a unit.
TEST(BlockReportGallery, FlatPlateAllowablesGiveEachStressItsUnitInBothTargets)
{
    test_support::ScratchDir folder;
    const GalleryCase c = FlatPlate(true);
    const fs::path docx = WriteCase(c, folder.path());
    const std::vector<std::string> stresses = {
        "σck ＝ 24.0 (N/mm", "σca ＝ 8.0 (N/mm",   "τca ＝ 0.390 (N/mm", "τpa ＝ 0.900 (N/mm",
        "τoa ＝ 1.40 (N/mm", "σsa ＝ 180.0 (N/mm", "＝ 0.610 (N/mm",     "≦ τpa ＝ 0.900 (N/mm",
    };
    const std::string printed = SimplifiedText(folder / "flat-plate.pdf");
    for (const std::string& s : stresses)
        EXPECT_NE(printed.find(s), std::string::npos) << s << "\n" << printed;
    if (!test_support::HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/install-deps.sh installs it";
    const std::string word = SimplifiedText(WordAsPdf(docx, folder.path()));
    for (const std::string& s : stresses)
        EXPECT_NE(word.find(s + "2)"), std::string::npos) << s << "2)\n" << word;
}

// The continuous plate (formula 0, bearing checked, beam model, double
// bars) numbers its chapters as the flat plate block does: the design
// conditions (1), the shape with the anchor force and the allowables (2),
// the ground (3), the virtual beam width (4), the loads and forces (5), the
// section (6), the bearing stress (7), the punching shear (8). The Word
// report numbers the plate's own pages the same way, the load sharing as
// 1.2 and the crib frame's safety statement as 1.3 (it read 1.1.1 and 1.2).
TEST(BlockReportGallery, ContinuousPlateChaptersAreNumberedInOneSequenceInBothTargets)
{
    test_support::ScratchDir folder;
    const GalleryCase c = ContinuousPlate();
    const fs::path docx = WriteCase(c, folder.path());
    const std::vector<std::string> printed = HeadingsOf(folder / "plate.pdf");
    const std::vector<std::string> expected = {
        "1 設計条件",
        "1.1 計算方法",
        "1.2 荷重の負担",
        "1.3 設計方法",
        "2 連続板の形状寸法",
        "2.1 設計荷重",
        "2.2 形状寸法",
        "2.3 許容応力度",
        "3 地盤の支持力の照査",
        "4 仮想梁幅",
        "5 荷重と断面力",
        "5.1 荷重",
        "5.2 最大曲げモーメント・最大せん断力",
        "6 断面の照査（複鉄筋）",
        "6.1 曲げ応力度の照査",
        "6.2 せん断応力度および付着応力度の照査",
        "6.3 スターラップの照査",
        "7 支圧応力度の照査",
        "7.1 支圧面積",
        "7.2 支圧応力度",
        "8 押し抜きせん断応力度",
        "8.1 検討条件",
        "8.2 検討結果",
    };
    EXPECT_EQ(printed, expected) << Joined(printed);

    if (!test_support::HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/install-deps.sh installs it";
    ExpectHeadingsInOrder(HeadingsOf(WordAsPdf(docx, folder.path())), {
                                                                          "1.1 計算方法",
                                                                          "1.2 荷重の負担",
                                                                          "1.3 設計方法",
                                                                          "2 連続板の形状寸法",
                                                                          "2.1 設計荷重",
                                                                          "2.2 形状寸法",
                                                                          "2.3 許容応力度",
                                                                          "3 地盤の支持力の照査",
                                                                          "4 仮想梁幅",
                                                                          "8 押し抜きせん断応力度",
                                                                          "8.1 検討条件",
                                                                          "8.2 検討結果",
                                                                      });
}

// The page (1-based) of `pdf` whose text holds `text`, or 0.
int PageHolding(const fs::path& pdf, const std::string& text)
{
    const std::vector<std::string> pages = gallery::PageTexts(pdf);
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].find(text) != std::string::npos)
            return static_cast<int>(i) + 1;
    return 0;
}

// The allowable stresses are the last section of the chapter of the sizes
// (2.3): on the printed report they stand on the sheet of 2.1 and 2.2, which
// holds them whole, instead of a sheet of their own (the flat plate block
// printed 12 sheets, the continuous plate 11). The flat plate block's
// section check (single reinforcement) also holds its stresses and shear
// below its section, and the short chapters of the ground bearing, the
// virtual beam width and the loads stand on the sheet before when they fit
// (three sheets of 5 to 10 lines each before): 7 sheets; the continuous
// plate's double reinforcement draws its section on the chapter's sheet and
// its stresses with their figure on the next, the shear and the stirrups
// under them: 8.
TEST(BlockReportGallery, TheAllowablesStandOnTheSheetOfTheSizes)
{
    test_support::ScratchDir folder;
    const GalleryCase cases[] = {FlatPlate(true), ContinuousPlate()};
    for (const GalleryCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCase(c, folder.path());
        const fs::path pdf = folder / (c.name + ".pdf");
        const int sizes = PageHolding(pdf, "２．２");
        EXPECT_GT(sizes, 0);
        EXPECT_EQ(PageHolding(pdf, "２．３"), sizes);
        EXPECT_EQ(test_support::PdfPages(pdf), c.name == "flat-plate" ? 7 : 8);
    }
}

// The Word report's section check draws what the printed one draws: the
// section with its bars under its sizes and, with the double reinforcement,
// the stresses over its depth beside the bending check. The Word run drew
// no figure of the chapter when the figures were left to the print run:
// the paragraphs stood empty.
TEST(BlockReportGallery, TheWordSectionCheckDrawsItsFigures)
{
    struct Case {
        GalleryCase run;
        int figures; // between the chapter's heading and the bearing's
    };
    const Case cases[] = {{FlatPlate(true), 1}, {ContinuousPlate(), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.name);
        test_support::ScratchDir folder;
        const test_support::ReadBack back = ReadBackOf(WriteCase(c.run, folder.path()));
        int drawn = -1; // counting from the chapter's heading
        for (const auto& p : back.document.select_nodes("//w:body/w:p")) {
            std::string text;
            for (const auto& t : p.node().select_nodes(".//w:t"))
                text += t.node().text().get();
            if (text.find("断面の照査") != std::string::npos)
                drawn = 0;
            else if (text.find("支圧応力度の照査") != std::string::npos)
                break;
            if (drawn >= 0 && !p.node().select_nodes(".//w:drawing").empty())
                ++drawn;
        }
        EXPECT_EQ(drawn, c.figures);
    }
}

// The Word report's chapter and section headings of the flat plate block's
// own pages stand as its other headings do ("２．平板ブロックの形状寸法"): a
// paragraph in bold ＭＳ ゴシック, not a line of the body text.
TEST(BlockReportGallery, FlatPlateWordHeadingsAreHeadingParagraphs)
{
    test_support::ScratchDir folder;
    const GalleryCase c = FlatPlate(true);
    const fs::path docx = WriteCase(c, folder.path());
    const test_support::ReadBack back = ReadBackOf(docx);
    const auto headingOf = [&back](const std::string& text) {
        for (const auto& p : back.document.select_nodes("//w:p")) {
            std::string all;
            for (const auto& t : p.node().select_nodes(".//w:t"))
                all += t.node().text().get();
            if (all != text)
                continue;
            const pugi::xml_node run = p.node().child("w:r");
            const std::string face = run.child("w:rPr").child("w:rFonts").attribute("w:eastAsia").value();
            return !run.child("w:rPr").child("w:b").empty() && face == "ＭＳ ゴシック";
        }
        ADD_FAILURE() << "no paragraph " << text;
        return false;
    };
    for (const char* heading :
         {"２．平板ブロックの形状寸法", "4．仮想梁幅", "5．最大曲げモーメント・最大せん断力の計算", "5.1　作用荷重",
          "6．最大曲げモーメント・最大せん断力", "6.1　縦梁の最大曲げモーメント・最大せん断力",
          "6.2　横梁の最大曲げモーメント・最大せん断力", "9．押し抜きせん断応力度", "9.1　検討条件", "9.2　検討結果"})
        EXPECT_TRUE(headingOf(heading)) << heading;
}

// The Word report states the units of the case's unit system on the block's
// own pages; in gravitational units it printed the SI labels beside the
// gravitational values ("Td ＝ 20.0 (kN/本)"). By hand (AllowableStressBodies.h;
// SI in brackets): Td = 20 tf [200 kN]; σck 240 kgf/cm2 [24 N/mm2]; qa = 30
// tf/m2 [300 kN/m2], q = 20 / 1.20 = 16.7 -> 17 tf/m2 [200 / 1.20 = 166.7 ->
// 167 kN/m2], which stood without its unit; w1 = Td / (1.20 + 1.00) = 9.09 tf/m [90.91 kN/m];
// Mmax1 = 9.0909·(0.6 − 0.21)²/2 = 0.69 tf·m [6.91 kN·m]; Smax1 =
// 9.0909·0.39 = 3.55 tf [35.45 kN]; τpa 9.000 kgf/cm2 [0.900 N/mm2].
TEST(BlockReportGallery, FlatPlateWordReportStatesTheUnitsOfItsUnitSystem)
{
    if (!test_support::HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/install-deps.sh installs it";
    const struct {
        bool si;
        std::vector<std::string> lines;
    } cases[] = {
        {false,
         {"設計アンカー力 Td ＝ 20.0 (tf/本)", "σck ＝ 240.0 (kgf/cm2)", "qa ＝ 30 (tf/m2)",
          "＝ 17 (tf/m2) ≦ qa ＝ 30 (tf/m2)", "w1 ＝ w2 ＝ Td／(lh ＋ lw) ＝ 9.09 (tf/m)",
          "Mmax1 ＝ 0.69 (tf・m) Smax1 ＝ 3.55 (tf)", "≦ τpa ＝ 9.000 (kgf/cm2)"}},
        {true,
         {"設計アンカー力 Td ＝ 200.0 (kN/本)", "σck ＝ 24.0 (N/mm2)", "qa ＝ 300 (kN/m2)",
          "＝ 167 (kN/m2) ≦ qa ＝ 300 (kN/m2)", "w1 ＝ w2 ＝ Td／(lh ＋ lw) ＝ 90.91 (kN/m)",
          "Mmax1 ＝ 6.91 (kN・m) Smax1 ＝ 35.45 (kN)", "≦ τpa ＝ 0.900 (N/mm2)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si ? "SI" : "gravitational");
        test_support::ScratchDir folder;
        const GalleryCase run = FlatPlate(c.si);
        const fs::path docx = WriteCase(run, folder.path());
        const std::string text = SimplifiedText(WordAsPdf(docx, folder.path()));
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

// The punching-shear check is worked in the lengths its stress is worked in:
// in gravitational units in cm (the page says "長さは(cm)で計算する"), so
// the perimeter up = π·22 + 4·20 = 149.1 cm and τp = 20000 / (149.1 × 22.0)
// = 6.10 kgf/cm2; the page printed "π× 220 ＋ 4 ×200 ＝ 149.1 mm" and
// "／( 149.1 × 220 )". In SI in mm: π·220 + 4·200 = 1491.2 mm, τp = 200000 /
// (1491.2 × 220) = 0.610 N/mm2.
TEST(BlockReportGallery, FlatPlatePunchingShearIsWorkedInTheLengthsOfItsUnitSystem)
{
    const struct {
        bool si;
        std::vector<std::string> lines;
    } cases[] = {
        {false, {"π× 22 ＋ 4 ×20 ＝ 149.1 cm", "／( 149.1 × 22.0 )"}},
        {true, {"π× 220 ＋ 4 ×200 ＝ 1491.2 mm", "／( 1491.2 × 220 )"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si ? "SI" : "gravitational");
        test_support::ScratchDir folder;
        const GalleryCase run = FlatPlate(c.si);
        const fs::path docx = WriteCase(run, folder.path());
        const std::string printed = SimplifiedText(folder / "flat-plate.pdf");
        for (const std::string& line : c.lines)
            EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
        if (!test_support::HasOffice())
            continue;
        const std::string word = SimplifiedText(WordAsPdf(docx, folder.path()));
        for (const std::string& line : c.lines)
            EXPECT_NE(word.find(line), std::string::npos) << line << "\n" << word;
    }
}

// The line of `pdf` that opens the section holding `text`, its blanks run
// together: the page's first line when the section opens a sheet, else the
// line of the text itself when the line above it is not its title alone
// (a short chapter goes on on the sheet of the one before); empty when no
// page holds it.
std::string FirstLineOfThePageHolding(const fs::path& pdf, const std::string& text)
{
    for (const std::string& page : gallery::PageTexts(pdf)) {
        if (page.find(text) == std::string::npos)
            continue;
        std::vector<std::string> lines;
        std::size_t at = 0;
        while (at < page.size()) {
            std::size_t end = page.find('\n', at);
            if (end == std::string::npos)
                end = page.size();
            std::string line = page.substr(at, end - at);
            line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
            if (!line.empty())
                lines.push_back(line);
            at = end + 1;
        }
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i] != text)
                continue;
            // The title without its number ("地盤の支持力の照査") above it.
            const std::size_t point = text.find("．");
            const std::string title = point == std::string::npos ? text : text.substr(point + 3);
            return lines[i - 1] == title ? lines.front() : lines[i];
        }
        return lines.empty() ? std::string() : lines.front();
    }
    return {};
}

// The continuous plate's and cross block's chapters open with their
// numbered heading: no page title above it that names only its first
// section ("設計荷重" over "２．連続板の形状寸法") or repeats it ("地盤の支持力
// の照査" over "３．地盤の支持力の照査"), in both targets.
TEST(BlockReportGallery, ThePlateAndCrossChaptersOpenWithTheirHeadings)
{
    test_support::ScratchDir folder;
    const struct {
        GalleryCase run;
        std::vector<std::string> headings; // as the printed page reads them
    } cases[] = {
        {ContinuousPlate(), {"１．設計条件", "２．連続板の形状寸法", "３．地盤の支持力の照査"}},
        {Cross(), {"２．十字ブロックの形状寸法", "３．地盤の支持力の照査"}},
    };
    std::vector<fs::path> documents;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run.name);
        documents.push_back(WriteCase(c.run, folder.path()));
        for (const std::string& heading : c.headings)
            EXPECT_EQ(FirstLineOfThePageHolding(folder / (c.run.name + ".pdf"), heading), heading);
    }
    if (!test_support::HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/install-deps.sh installs it";
    test_support::ScratchDir profile;
    const std::vector<fs::path> word = test_support::ConvertToPdf(documents, folder.path(), profile.path());
    for (std::size_t i = 0; i < word.size(); ++i)
        for (std::string heading : cases[i].headings) {
            SCOPED_TRACE(cases[i].run.name + " (Word)");
            // Word writes the sections' numbers in ASCII digits, the
            // chapters' as the printed page.
            EXPECT_EQ(FirstLineOfThePageHolding(word[i], heading), heading);
        }
}

// The cross block's Word report numbers its own pages as the printed report
// does: the design conditions (1) with the load sharing (1.2, which read
// 1.1.1) and the design method (1.3), the shape (2) with its anchor force
// (2.1), its sizes (2.2) and the crib frame's allowables after them (2.3,
// which read 2.2 after one 2.1 of both), the ground (3), the loads (4) and
// the forces of both beams (5).
TEST(BlockReportGallery, CrossBlockWordChaptersAreNumberedInOneSequence)
{
    if (!test_support::HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/install-deps.sh installs it";
    test_support::ScratchDir folder;
    const GalleryCase c = Cross();
    const fs::path docx = WriteCase(c, folder.path());
    const fs::path pdf = WordAsPdf(docx, folder.path());
    // The loads, eight lines, stand under the ground bearing when they fit
    // there, as on the printed report (a sheet of their own a fifth full).
    EXPECT_EQ(PageHolding(pdf, "最大曲げモーメント・最大せん断力の計算"), PageHolding(pdf, "地盤の支持力の照査"));
    // The stirrups (6.3) stand on the page of the shear check they finish
    // (6.2), as on the printed report: where both do not fit under the
    // bending stresses they go over together (6.3 stood alone on a page a
    // sixth full before chapter 7).
    EXPECT_EQ(PageHolding(pdf, "スターラップの照査"), PageHolding(pdf, "せん断応力度および付着応力度の照査"));
    ExpectHeadingsInOrder(HeadingsOf(pdf), {
                                               "1 設計条件",
                                               "1.1 設計方針",
                                               "1.2 荷重の負担",
                                               "1.3 設計方法",
                                               "2 十字ブロックの形状寸法",
                                               "2.1 設計アンカー力",
                                               "2.2 十字ブロックの形状と断面",
                                               "2.3 使用材料および許容応力度",
                                               "3 地盤の支持力の照査",
                                               "4 最大曲げモーメント・最大せん断力の計算",
                                               "4.1 作用荷重",
                                               "5 最大曲げモーメント・最大せん断力",
                                               "5.1 縦梁の最大曲げモーメント・最大せん断力",
                                               "5.2 横梁の最大曲げモーメント・最大せん断力",
                                           });
}

// The continuous plate on an elastic floor opens its Word load chapter with
// the chapter's own heading, as the printed report does ("５．荷重と断面力"),
// before its first section: the virtual beam width (4), the loads (5) and
// the section check (6).
TEST(BlockReportGallery, ElasticFloorWordLoadChapterHasItsHeading)
{
    if (!test_support::HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/install-deps.sh installs it";
    test_support::ScratchDir folder;
    const GalleryCase c{"elastic-floor", true,
                        [](clsHanryoku& lib, bool si) { blockreportcases::RunContinuousPlate(lib, si, true); }};
    const fs::path docx = WriteCase(c, folder.path());
    ExpectHeadingsInOrder(HeadingsOf(WordAsPdf(docx, folder.path())), {
                                                                          "4 仮想梁幅",
                                                                          "5 荷重と断面力",
                                                                          "5.1 荷重",
                                                                          "5.2 縦梁の最大曲げモーメント",
                                                                          "5.3 横梁の最大曲げモーメント",
                                                                          "6 断面の照査（複鉄筋）",
                                                                      });
}

// The flat plate block with each anchor plate checked, in both unit
// systems, into the gallery folder "flat-plate-anchor-plates": the block's
// Word report writes the crib frame's plate chapter, in the units of the
// case. The block has the crib frame's plate (AllowableStressBodies.h:
// u = 200, D1 = 95 mm, Td = 20 tf [200 kN]) with D2 = 60, c = 40, t = 25 mm,
// SS400 long-term σsa 1400 kgf/cm2 [140 N/mm2], τsa 800 [80]; the SSL
// plate loaded over 150 mm with a 40 mm hole, ν 0.3. By hand, SI in
// brackets (superscripts read back as plain digits):
//   association: Px = 20.0×10³/2 = 10000 kgf [100000 N],
//     M = 10000×9.5/4 = 23750 kgf·cm [100000×95/4 = 2375000 N·mm]
//   SEEE: Px = 5000 kgf [50000 N], M = 5000/2×(9.5 − 6.0) = 8750 kgf·cm
//     [50000/2×(95 − 60) = 875000 N·mm]
//   KTB: As = π·60·25 = 4713 mm2, τ = 20.0×10³ kgf/4713 mm2 = 424.36 ->
//     424.4 kgf/cm2 [42.5 N/mm2]; M = 20.0×10³/4×(9.5 − 6.0)/2 = 8750 kgf·cm
//     [875000 N·mm], Z = 25²·160/6 = 16666 mm3
//   SSL: p = 20.0×10³/(150² − π·20²) = 0.94147 kgf/mm2 = 94.147 kgf/cm2;
//     (Mt)max at r = 2.0 cm = 602.5 -> 603 kgf·cm/cm [6025 N·mm/mm];
//     t = √(6×603×1.5/1400) = 1.969 -> 2.0 cm [√(6×6025×1.5/140) = 19.68 -> 20 mm]
// The block's Word pages printed them beside "kN", "N/mm2" and "mm".
TEST(BlockReportGallery, FlatPlateBlockAnchorPlatesStateTheUnitsOfTheCase)
{
    struct Case {
        std::int16_t plate;
        bool si;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {0, false, {"Px ＝ Td／2 ＝ 20.0×103／2 ＝ 10000 (kgf)", "M ＝ Px・D1／4 ＝ 10000×9.5／4 ＝ 23750 (kgf･cm)"}},
        {0, true, {"Px ＝ Td／2 ＝ 200.0×103／2 ＝ 100000 (N)", "M ＝ Px・D1／4 ＝ 100000×95／4 ＝ 2375000 (N･mm)"}},
        {1,
         false,
         {"Px ＝ Td／4 ＝ 20.0×103／4 ＝ 5000 (kgf)", "M ＝ Px・(D1－D2)／2 ＝ 5000×(9.5－6.0)／2 ＝ 8750 (kgf･cm)"}},
        {1,
         true,
         {"Px ＝ Td／4 ＝ 200.0×103／4 ＝ 50000 (N)", "M ＝ Px・(D1－D2)／2 ＝ 50000×(95－60)／2 ＝ 875000 (N･mm)"}},
        {2,
         false,
         {"τ ＝ Td／As ＝ 20.0 ×10⁵／4713 ＝ 424.4 (kgf/cm2)≦ τsa ＝ 800.0 (kgf/cm2)　…　OK",
          "Z ＝ t2・(u－c)／6 ＝ 252×(200－40)／6 ＝ 16666 mm3"}},
        {2,
         true,
         {"τ ＝ Td／As ＝ 200.0 ×10³／4713 ＝ 42.5 (N/mm2)≦ τsa ＝ 80.0 (N/mm2)　…　OK",
          "Z ＝ t2・(u－c)／6 ＝ 252×(200－40)／6 ＝ 16666 mm3"}},
        {3,
         false,
         {"作用範囲 ＝ 150 mm　等分布荷重 p ＝ 94.147 (kgf/cm2)", "Mmax ＝ 603 (kgf･cm/cm)",
          "t' ＝ √(6・Mmax・1.5／σsa) ＝ √（6 × 603　×　1.5／1400）＝ 2.0 cm"}},
        {3,
         true,
         {"作用範囲 ＝ 150 mm　等分布荷重 p ＝ 9.415 (N/mm2)", "Mmax ＝ 6025 (N･mm/mm)",
          "t' ＝ √(6・Mmax・1.5／σsa) ＝ √（6 × 6025　×　1.5／140）＝ 20 mm"}},
    };
    const fs::path folder = gallery::Folder("flat-plate-anchor-plates");
    std::vector<fs::path> documents;
    for (const Case& k : cases) {
        const GalleryCase c{"flat-plate-plate" + std::to_string(k.plate) + "-" + UnitName(k.si), k.si,
                            [plate = k.plate](clsHanryoku& lib, bool si) {
                                MutableState(lib).Tables.SteelAllowableSS400 = testbodies::ss400();
                                blockreportcases::RunFlatPlateBlock(lib, si, 0, [plate](typHanInf& rec) {
                                    handcheckedcrib::CheckAnchorPlate(rec, plate);
                                });
                            }};
        SCOPED_TRACE(c.name);
        const fs::path docx = WriteCase(c, folder);
        documents.push_back(docx);
        ExpectOnlyTheFaultsLeft(folder / (c.name + ".pdf"));
        const std::vector<std::string> paragraphs = ReadBackOf(docx).Paragraphs();
        for (const std::string& line : k.lines)
            EXPECT_NE(std::find(paragraphs.begin(), paragraphs.end(), line), paragraphs.end()) << line;
    }
    if (!test_support::HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the Word files are in " << folder << " unconverted";
    test_support::ScratchDir profile;
    for (const fs::path& pdf : test_support::ConvertToPdf(documents, folder, profile.path()))
        ExpectOnlyTheFaultsLeft(pdf);
}

// The text of `line` as a reader compares it: without blanks, the typeset
// apostrophe read as the plain one.
std::string Squeezed(const std::string& line)
{
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == ' ' || line[i] == '\n') {
            ++i;
        } else if (line.compare(i, 3, "\xE3\x80\x80") == 0) { // ideographic blank
            i += 3;
        } else if (line.compare(i, 3, "\xE2\x80\x99") == 0) { // ’
            out += '\'';
            i += 3;
        } else {
            out += line[i++];
        }
    }
    return out;
}

// The anchor force corrected for the anchor's two angles is Td turned by
// each of them, Td' = Td・cos(first)・cos(second), as the calculation
// corrects it (the cross block's page read "Td' ＝ ζ・φ・Td", the product of
// the angles; the flat plate block's the cosine of their sum; the continuous
// plate's "Td ×（補正係数）" with no factor given). By hand, for Td = 200 kN
// (20 tf) and the angles 10° and 5°:
//   cos 10° × cos 5° = 0.984808 × 0.996195 = 0.981060
//   Td' = 200 × 0.981060 = 196.21 -> 196.2 kN [20 × 0.981060 = 19.621 ->
//   19.62 tf; the Word report writes every number in the SI format, 19.6]
// Each block's printed report and Word report state the formula with the
// angles and the value it gives, and the blocks' loads are worked from Td'
// by that name.
TEST(BlockReportGallery, TheCorrectedAnchorForceIsTdTurnedByEachAngle)
{
    const auto corrected = [](typHanInf& rec) {
        rec.Hosei = 1;
        rec.Hosei_H = 10.0f;
        rec.Hosei_V = 5.0f;
    };
    struct Case {
        std::string name;
        std::function<void(clsHanryoku&, bool)> run;
        std::vector<std::string> printed; // "%" stands for the value of Td'
        std::vector<std::string> word;
    };
    const std::vector<Case> cases = {
        {"flat-plate",
         [corrected](clsHanryoku& lib, bool si) { blockreportcases::RunFlatPlateBlock(lib, si, 0, corrected); },
         {"補正した設計アンカー力Td'＝Td・cosγ・cosφ＝%", "γ：アンカーの水平角10.0°φ：のり面の傾斜角との差5.0°",
          "w1＝w2＝Td'／(lh＋lw)＝"},
         {"補正した設計アンカー力Td'＝Td・cosγ・cosφ＝%", "γ：アンカーの水平角10.0°φ：のり面の傾斜角との差5.0°",
          "w1＝w2＝Td'／(lh＋lw)＝"}},
        {"cross",
         [corrected](clsHanryoku& lib, bool si) { blockreportcases::RunCrossBlock(lib, si, corrected); },
         {"アンカー傾角ζ＝10.0°φ＝5.0°", "補正アンカー力Td'＝Td・cosζ・cosφ＝%", "w1＝w2＝Td'／(lh＋lw)＝"},
         {"アンカー傾角ζ＝10.0°φ＝5.0°", "補正アンカー力Td'＝Td・cosζ・cosφ＝%", "w1＝w2＝Td'／(lh＋lw)＝"}},
        {"plate",
         [corrected](clsHanryoku& lib, bool si) { blockreportcases::RunContinuousPlate(lib, si, false, 0, corrected); },
         {"アンカー傾角γ＝10.0°φ＝5.0°", "補正アンカー力Td'＝Td・cosγ・cosφ＝%"},
         {"アンカー傾角γ＝10.0°φ＝5.0°", "補正アンカー力Td'＝Td・cosγ・cosφ＝%"}},
    };
    for (const Case& c : cases)
        for (const bool si : {true, false}) {
            SCOPED_TRACE(c.name + (si ? " SI" : " gravitational"));
            test_support::ScratchDir folder;
            const fs::path docx = WriteCase({c.name, si, c.run}, folder.path());
            std::string printed;
            for (const std::string& page : gallery::PageTexts(folder / (c.name + ".pdf")))
                printed += Squeezed(page);
            std::string word;
            for (const std::string& paragraph : ReadBackOf(docx).Paragraphs())
                word += Squeezed(paragraph) + "\n";
            for (std::string line : c.printed) {
                if (const auto at = line.find('%'); at != std::string::npos)
                    line.replace(at, 1, si ? "196.2" : "19.62");
                EXPECT_NE(printed.find(line), std::string::npos) << line;
            }
            for (std::string line : c.word) {
                if (const auto at = line.find('%'); at != std::string::npos)
                    line.replace(at, 1, si ? "196.2" : "19.6");
                EXPECT_NE(word.find(line), std::string::npos) << line << "\n" << word;
            }
        }
}

// The title sheet sketches the sizes it lists: the block (or the plate with
// its anchors at the spans) in plan with the lengths its lines name, and the
// section with b, h, d (and d' with the double reinforcement). On the
// printed sheet the sketch stands beside the lines of the sizes, right of
// where they end (a fifth of the sheet's height stood empty under them); in
// Word the picture of the same drawing follows them.
TEST(BlockReportGallery, TheTitleSheetSketchesTheSizesBesideThem)
{
    struct Case {
        GalleryCase run;
        std::string sketch; // the picture of the case's reinforcement
        double leftMm;      // where the sketch stands on the sheet
        // The sketch is drawn from the case: the fixed picture `sketch`
        // (four bars where the case has five) is in neither target.
        bool drawn = false;
    };
    const std::vector<Case> cases = {
        {FlatPlate(true), "HeiKeijou1.png", 126.0, true},
        {Cross(), "JujiKeijou2.png", 133.0},
        {ContinuousPlate(), "RenKeijou2.png", 103.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.name);
        test_support::ScratchDir folder;
        const fs::path docx = WriteCase(c.run, folder.path());
        const std::vector<gallery::Raster> pages = gallery::PageRasters(folder / (c.run.name + ".pdf"), 50);
        ASSERT_FALSE(pages.empty());
        // Right of the sketch's left edge, from a fifth of the sheet's
        // height (under the header and the title) to 45 %: ink only where
        // the sketch is drawn.
        const gallery::Raster& sheet = pages.front();
        const int x0 = static_cast<int>((c.leftMm + 4) / 210.0 * sheet.width);
        const int x1 = static_cast<int>(190.0 / 210.0 * sheet.width);
        const int y0 = sheet.height / 5, y1 = sheet.height * 45 / 100;
        int inked = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                inked += sheet.At(x, y) < 230 ? 1 : 0;
        EXPECT_GT(inked, (x1 - x0) * (y1 - y0) / 10) << "the sizes' sketch is not drawn beside them";

        std::ifstream file(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form" / c.sketch, std::ios::binary);
        const std::string picture((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(picture.empty()) << c.sketch;
        const test_support::ReadBack back = ReadBackOf(docx);
        EXPECT_EQ(std::any_of(back.parts.begin(), back.parts.end(),
                              [&](const auto& part) {
                                  return part.first.rfind("word/media/", 0) == 0 && part.second == picture;
                              }),
                  !c.drawn)
            << c.sketch
            << (c.drawn ? " stands in the Word report in place of the case's sketch" : " is not in the Word report");
    }
}

// The title sheet's sketch in Word is the figure drawn from the case, in
// the title's section before the summary's rows: the document's first
// picture.
TEST(BlockReportGallery, TheFlatPlateWordSummaryShowsTheCasesSketch)
{
    test_support::ScratchDir folder;
    const fs::path docx = WriteCase(FlatPlate(true), folder.path());
    const test_support::ReadBack back = ReadBackOf(docx);
    std::string document;
    for (const auto& part : back.parts)
        if (part.first == "word/document.xml")
            document = part.second;
    const std::size_t sketch = document.find("<w:drawing>");
    const std::size_t rows = document.find("使用材料");
    ASSERT_NE(sketch, std::string::npos) << "no picture in the Word report";
    ASSERT_NE(rows, std::string::npos);
    EXPECT_LT(sketch, rows) << "the summary's sketch is not drawn above its materials";
}

// A text of the printed report: the sheet (0-based) and the box it stands
// in, the first whose text holds `text`; sheet -1 when none does.
struct PlacedText {
    int sheet = -1;
    reports::Box box;
};

PlacedText FindText(const reports::ReportDocument& document, std::string_view text)
{
    for (std::size_t s = 0; s < document.sheets.size(); ++s)
        for (const reports::SheetItem& item : document.sheets[s].items)
            if (const auto* t = std::get_if<reports::TextItem>(&item); t && t->text.find(text) != std::string::npos)
                return {static_cast<int>(s), t->box};
    return {};
}

// How far above `at` the nearest text of its sheet ends.
int GapAbove(const reports::ReportDocument& document, const PlacedText& at)
{
    int above = -1;
    for (const reports::SheetItem& item : document.sheets[static_cast<std::size_t>(at.sheet)].items)
        if (const auto* t = std::get_if<reports::TextItem>(&item); t && t->box.bottom <= at.box.top)
            above = std::max(above, t->box.bottom);
    return above < 0 ? -1 : at.box.top - above;
}

std::shared_ptr<const reports::ReportDocument> PrintedReport(const GalleryCase& c)
{
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    lib.SIunit(c.si);
    c.run(lib, c.si);
    return ReactionReportEntries().runReport(lib, 1);
}

// The checks that go on under one another on a sheet stand at the spacing
// of its other lines. The flat plate block's shear check (7.2) stands under
// its bending stresses (7.1) as 7.1 stands under the section (7): the gap
// of a page continued on its sheet, 400, and the 150 a heading keeps above
// it, 550 (2120, about three empty rows, stood above 7.2). The KTB plate's
// bending check "(2)" follows the shear check's last line at the rows'
// pitch of the page, 620 (about five empty rows stood between them).
TEST(BlockReportGallery, ChecksGoOnUnderOneAnotherAtTheSpacingOfTheirSheet)
{
    const auto flat = PrintedReport(FlatPlate(true));
    ASSERT_NE(flat, nullptr);
    const PlacedText bending = FindText(*flat, "曲げ応力度の照査");
    const PlacedText shear = FindText(*flat, "せん断応力度および付着応力度の照査");
    ASSERT_GE(bending.sheet, 0);
    ASSERT_EQ(shear.sheet, bending.sheet) << "the shear check left the sheet of the stresses";
    EXPECT_EQ(GapAbove(*flat, bending), 550);
    EXPECT_EQ(GapAbove(*flat, shear), 550);

    const GalleryCase ktbCase{"flat-plate-ktb", true, [](clsHanryoku& lib, bool si) {
                                  MutableState(lib).Tables.SteelAllowableSS400 = testbodies::ss400();
                                  blockreportcases::RunFlatPlateBlock(
                                      lib, si, 0, [](typHanInf& rec) { handcheckedcrib::CheckAnchorPlate(rec, 2); });
                              }};
    const auto ktb = PrintedReport(ktbCase);
    ASSERT_NE(ktb, nullptr);
    const PlacedText shearCheck = FindText(*ktb, "τ ＝ Td／As ＝");
    const PlacedText bendingCheck = FindText(*ktb, "(2) 曲げに対する検討");
    ASSERT_GE(shearCheck.sheet, 0);
    ASSERT_EQ(bendingCheck.sheet, shearCheck.sheet);
    EXPECT_EQ(bendingCheck.box.top - shearCheck.box.top, 620);
}

// The virtual beam width's chapter prints the sentence of the limited width
// only when the width is limited; when it is not, the next chapter goes on
// under the width's last line at the gap of a page continued on its sheet
// with the 150 its heading keeps above it, 550 (two empty rows of the
// sentence's field stood between them: 1790).
TEST(BlockReportGallery, TheNextChapterGoesOnUnderTheVirtualBeamWidth)
{
    const auto flat = PrintedReport(FlatPlate(true));
    ASSERT_NE(flat, nullptr);
    const PlacedText width = FindText(*flat, "仮想梁幅は、次式により求める。");
    const PlacedText loads = FindText(*flat, "最大曲げモーメント・最大せん断力の計算");
    ASSERT_GE(width.sheet, 0);
    ASSERT_EQ(loads.sheet, width.sheet) << "the loads' chapter left the sheet of the width";
    EXPECT_EQ(FindText(*flat, "しかしながら").sheet, -1) << "the width of this case is not limited";
    EXPECT_EQ(GapAbove(*flat, loads), 550);
}

// The allowables of the sizes' chapter stand in one column, each value's
// field ending where the others end, in both unit systems (σsa's stood a
// name's width left of the others).
TEST(BlockReportGallery, TheAllowablesOfTheSizesStandInOneColumn)
{
    for (const bool si : {true, false}) {
        SCOPED_TRACE(UnitName(si));
        const auto flat = PrintedReport(FlatPlate(si));
        ASSERT_NE(flat, nullptr);
        std::vector<int> ends;
        for (const char* name : {"σck ＝", "σca ＝", "τca ＝", "τpa ＝", "τoa ＝", "σsa ＝"}) {
            // The allowables' chapter is the one with τpa; its lines are
            // the first of each name from there on.
            const PlacedText chapter = FindText(*flat, "コンクリートの許容押し抜きせん断応力度");
            ASSERT_GE(chapter.sheet, 0);
            const auto& items = flat->sheets[static_cast<std::size_t>(chapter.sheet)].items;
            int labelTop = -1, labelRight = 0;
            for (const reports::SheetItem& item : items)
                if (const auto* t = std::get_if<reports::TextItem>(&item);
                    t && t->text.find(name) != std::string::npos && std::abs(t->box.top - chapter.box.top) <= 5 * 620) {
                    labelTop = t->box.top;
                    labelRight = t->box.right;
                    break;
                }
            ASSERT_GE(labelTop, 0) << name;
            // The value: the first text right of the name on its line.
            int valueRight = -1, valueLeft = 1 << 30;
            for (const reports::SheetItem& item : items)
                if (const auto* t = std::get_if<reports::TextItem>(&item);
                    t && t->box.top == labelTop && t->box.left >= labelRight && t->box.left < valueLeft) {
                    valueLeft = t->box.left;
                    valueRight = t->box.right;
                }
            ASSERT_GE(valueRight, 0) << name;
            ends.push_back(valueRight);
        }
        for (std::size_t i = 1; i < ends.size(); ++i)
            EXPECT_EQ(ends[i], ends[0]) << "allowable " << i << " ends elsewhere than the first";
    }
}

TEST(BlockReportGallery, FlatPlateBlockWithEveryBeamWidthFormula)
{
    WriteAndCheckFamily("flat-plate-block",
                        EveryFormula("flat-plate", [](clsHanryoku& lib, bool si, std::int16_t formula) {
                            blockreportcases::RunFlatPlateBlock(lib, si, formula);
                        }));
}

TEST(BlockReportGallery, ContinuousPlateWithEveryBeamWidthFormula)
{
    std::vector<GalleryCase> cases =
        EveryFormula("continuous-plate", [](clsHanryoku& lib, bool si, std::int16_t formula) {
            blockreportcases::RunContinuousPlate(lib, si, false, formula);
        });
    for (const bool si : {true, false})
        cases.push_back({"continuous-plate-elastic-floor-" + UnitName(si), si,
                         [](clsHanryoku& lib, bool s) { blockreportcases::RunContinuousPlate(lib, s, true); }});
    WriteAndCheckFamily("continuous-plate", cases);
}

TEST(BlockReportGallery, CrossBlock)
{
    std::vector<GalleryCase> cases;
    for (const bool si : {true, false})
        cases.push_back({"cross-block-" + UnitName(si), si,
                         [](clsHanryoku& lib, bool s) { blockreportcases::RunCrossBlock(lib, s); }});
    WriteAndCheckFamily("cross-block", cases);
}

} // namespace
} // namespace tarvek::reaction::forms::block_report_gallery_test
