// The precast product selection report in both targets: the pages and
// values on the recording drivers for the cases that decide what is printed,
// then one whole report of a KTB plate on the real ReportControl and
// WordOutput over the shipped forms and templates, set up as the precast
// result window leaves the library.

#include "RecordingReportDrivers.h"
#include "ReportFileDrivers.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportError.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/ProductResult.h"
#include "reaction/engine/reports/PageFormDriver.h"
#include "reaction/engine/reports/ReportData.h"
#include "reaction/engine/reports/WordReportDriver.h"
#include "reaction/engine/reports/basSec.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::reaction::bodyreports::product_report_test {
namespace {

namespace fs = std::filesystem;
using recording::Log;
using recording::RecordingPrnRtn;
using recording::RecordingPrnRtnDoc;

// A made-up relative folder, so page logs show picture paths as "D/BMP/Report/PC1.bmp". The page
// writer logs an image path even though no such file exists; Word runs that depend on a picture
// being there set DataPath to a scratch folder instead.
const std::string kData = "D/";

// The shipped forms, which the page-form entry looks for; the logs name
// their folder "F/".
std::string FormFolder()
{
    // The closing slash is part of the value: PageLog searches for this exact text and puts "F/"
    // in its place, so without it the logged names would read "F//Niji.jfm".
    return (reportfiles::SourceData() / "Form").string() + "/";
}

// A KTB semi-square plate of 1.00 × 1.00 m, 22 mm thick, A = 0.81 m2,
// Ta = 350 kN, 45.2 kg, for Td = 300 kN without the correction; the ground
// bearing not checked. The cases change what they are about.
HanryokuState KtbCase()
{
    HanryokuState lib;
    lib.DataPath = kData;
    lib.Report.FormPath = FormFolder();
    lib.UnitType = 1;
    typHanInf& h = lib.HanInf;
    h.Type_Han = 12;
    h.Type_KTB = 1;
    h.Han_Title = "スーパーメタルフレーム";
    h.Chikumei = "検算地区";
    h.Sokusenmei = "No.3";
    h.Bikou = "選定書";
    // Td passes against Ta (300 ≦ 350) and q against qa (371 ≦ 400), so a case has to break one of
    // these to get a rejection. q is entered by hand as 300 / 0.81 = 370.4 rounded up; nothing
    // here works it out again when a case changes Td or A.
    h.SekkeiAnchor = 300.0f;
    h.HoseiAnchor = 300.0f;
    h.Siji = 400.0f;
    h.q = 371.0f;
    // The load comes after the HanInf fields are set, because it builds the report data from them.
    // The product block is filled afterwards by hand, standing in for a choice from a catalogue.
    LoadReportData(lib, lib.ReportData);
    productresult::SelectedProductBlock& p = lib.ReportData.SelectedProduct;
    p.SubTypeText = "セミスクエア";
    p.ProductName = "KTB-SS-20";
    p.Col2 = 100;
    p.Col3 = 100;
    p.Col5 = 2.2;
    p.A = 0.81;
    p.Ta = 350;
    p.W = 0.0452;
    return lib;
}

// Takes changed HanInf values into the report data once KtbCase has already loaded it. The product
// block is set aside and put back, so the case's plate stays the same whatever the load does to
// it. The cases that switch the correction or the bearing check call this; those that change just
// the product block or the body type do without.
void Reload(HanryokuState& lib)
{
    const productresult::SelectedProductBlock kept = lib.ReportData.SelectedProduct;
    LoadReportData(lib, lib.ReportData);
    lib.ReportData.SelectedProduct = kept;
}

// Runs the page-form writer on a recorder and returns one line per driver call. The state comes in
// by value, so whatever the run changes in it stays in the copy and the caller can pass the same
// state on to WordLog.
Log PageLog(HanryokuState lib)
{
    Log log;
    RecordingPrnRtn out(log);
    basSec::PrintSelectionReport(out, lib);
    const std::string folder = FormFolder();
    // Cuts the machine's own path out of the lines: "start /x/Form/Niji.jfm " becomes "start
    // F/Niji.jfm ". The first match in a line is replaced, which is enough for a line that names
    // one form.
    for (std::string& line : log)
        if (const auto at = line.find(folder); at != std::string::npos)
            line.replace(at, folder.size(), "F/");
    return log;
}

// The Word counterpart of PageLog. The writer takes its ReportState apart from the record, so a
// copy of lib.Report is adjusted here and the caller's state is untouched. A message sent to the
// sink fails the calling test, even if the logged lines are right.
Log WordLog(const HanryokuState& lib)
{
    Log log;
    RecordingPrnRtnDoc out(log);
    ReportState state = lib.Report;
    // The record's unit system, as the Word driver sets it for the run.
    state.PrintUnit = lib.UnitType == 1 ? 2 : 1;
    RecordingMessageSink sink;
    basSecDoc::PrintSelectionReport(out, state, lib, sink);
    EXPECT_TRUE(sink.messages.empty());
    return log;
}

// Compares the whole line, with trailing blanks and number pictures, so "wfield 結果=" matches just
// the field written empty and not one that carries a verdict.
bool Has(const Log& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Looks for a part of a line, which makes it the stricter check for absence. "Niji.jfm" is found
// in "start F/Niji.jfm " but not in "start F/Niji'.jfm " or "start F/NijiJiban.jfm", so the plain
// and the corrected page can be told apart.
bool Mentions(const Log& log, const std::string& part)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// One change to the KTB plate with its expected traces. The lines in page and word are matched
// whole with Has, the parts in neither with Mentions against both logs; an empty neither list
// checks nothing.
struct EdgeCase {
    const char* name;
    std::function<void(HanryokuState&)> change;
    std::vector<std::string> page;    // lines the page forms get
    std::vector<std::string> word;    // lines Word gets
    std::vector<std::string> neither; // parts of lines no target writes
};

// The table is built on the first call and then kept, so the returned reference stays valid for
// the whole run. Each change works on a fresh KtbCase, so the order of the entries does not
// matter.
const std::vector<EdgeCase>& EdgeCases()
{
    static const std::vector<EdgeCase> cases = {
        {"TEqualToTaAdopts",
         [](HanryokuState& lib) { lib.ReportData.SelectedProduct.Ta = 300; },
         {"start F/Niji.jfm ", "unit Td=300 [##0.00|###0.0 ]", "unit Ta=300 [##0.00 |###0.0  ]", "text 比較1=≦",
          "text OK1=OK", "text 結果=したがって、スーパーメタルフレーム セミスクエア KTB-SS-20 を採用する。", "end",
          "break"},
         {"template Niji.doc", "wnumall Td=300 [###0.0]", "wnumall Ta=300 [###0.0]", "wfield 比較1=≦", "wfield OK1=OK",
          "wfield 結果=したがって、スーパーメタルフレーム セミスクエア KTB-SS-20 を採用する。"},
         {"NijiJiban", "RNiji", "Tddash", "pagenumbers"}},
        {"BearingOverQaRejectsWhileTheForceStaysOk",
         [](HanryokuState& lib) {
             // qa drops to 300 below q = 371, so the bearing check gives OUT while 300 ≦ 350 keeps
             // the force at OK. With the bearing block on, the verdict moves there: Word writes 結果
             // empty on Niji.doc and fills it on NijiJiban.doc.
             lib.HanInf.IsSiji = -1;
             lib.HanInf.Siji = 300.0f;
             Reload(lib);
         },
         {"text OK1=OK", "end", "start F/NijiJiban.jfm  -1 18000", "text TdKigou=Td", "unit q=371 [##0.0  |###0   ]",
          "unit qa=300 [##0.0 |###0   ]", "text 比較2=＞", "text OK2=OUT",
          "text 結果=したがって、スーパーメタルフレーム セミスクエア KTB-SS-20 は使用できない。", "end continued"},
         {"wfield OK1=OK", "wfield 結果=", "template NijiJiban.doc", "wfield TdKigou=Td", "wnum Td=300 [###0.0]",
          "wnum A=0.81 [##0.000]", "wnum q=371 [###0]", "wnum qa=300 [###0]", "wfield 比較2=＞", "wfield OK2=OUT",
          "wfield 結果=したがって、スーパーメタルフレーム セミスクエア KTB-SS-20 は使用できない。"},
         {}},
        {"EmptyTypeTextKeepsTwoBlanksInTheVerdict",
         [](HanryokuState& lib) {
             // The verdict joins title, type and name with single blanks, so an empty type leaves
             // two blanks side by side. The name's own outer blanks are cut for the verdict,
             // otherwise four would stand there, but the 規格 field on the page form still shows
             // them.
             lib.ReportData.SelectedProduct.SubTypeText.clear();
             lib.ReportData.SelectedProduct.ProductName = "  KTB-SS-20 ";
         },
         {"text タイプ=―", "text 規格=  KTB-SS-20 ",
          "text 結果=したがって、スーパーメタルフレーム  KTB-SS-20 を採用する。"},
         {"wfield タイプ=-", "wfield 結果=したがって、スーパーメタルフレーム  KTB-SS-20 を採用する。"},
         {}},
        {"ClsPrintsTheSecondDimensionFirstWithItsLabels",
         [](HanryokuState& lib) {
             // The two sides differ here so that a swap can be seen: Col2 = 120 and Col3 = 150
             // must print as 1.50 × 1.20. The 100 × 100 plate of KtbCase would look the same in
             // either order.
             lib.HanInf.Type_Han = 9;
             productresult::SelectedProductBlock& p = lib.ReportData.SelectedProduct;
             p.Col2 = 120;
             p.Col3 = 150;
             p.Col5 = 20;
         },
         {"text 長さ=1.50 × 1.20 × 0.20", "text 縦=Ｂ", "text 横=Ｂ", "text One=２", "text Two=１",
          "num W=45.2 [###0.0  ]"},
         {"wfield 長さ=1.50 × 1.20 × 0.20", "wfield 縦=B", "wfield 横=B", "wfield One=2", "wfield Two=1",
          "wnum W=45.2 [###0.0]"},
         {}},
        {"OtherProductsKeepTheirLabels",
         [](HanryokuState&) {},
         {"text 長さ=1.00 × 1.00 × 0.022", "text 縦=縦", "text 横=横", "text One=", "text Two=", "text 寸法厚=×厚さ)",
          "num A=0.81 [##0.000]"},
         {"wfield 長さ=1.00 × 1.00 × 0.022", "wfield 縦=縦", "wfield One=", "wfield 寸法厚=×厚さ)",
          "wfield スラブ=", "wfield t="},
         {}},
        {"KalWeighsInWholeKilograms",
         [](HanryokuState& lib) { lib.HanInf.Type_Han = 16; },
         {"num W=45.2 [###0    ]", "text 長さ=1.00 × 1.00 × 0.022"},
         {"wnum W=45.2 [###0]"},
         {}},
        {"TheCorrectedForceDecidesOnItsOwnPage",
         [](HanryokuState& lib) {
             // 300 ≦ 350 would pass, but the corrected 385 > 350 must decide, so the force check
             // gives OUT. q keeps its 371 and passes against 400, which shows that one failed
             // check is enough to reject the product. The corrected page also pushes the start of
             // the bearing block from 18000 down to 23000.
             typHanInf& h = lib.HanInf;
             h.Hosei = 1;
             h.HoseiAnchor = 385.0f;
             h.Hosei_H = 1.1f;
             h.Hosei_V = 1.0f;
             h.IsSiji = -1;
             Reload(lib);
         },
         {"start F/Niji'.jfm ", "unit Td=300 [##0.00|###0.0 ]", "unit Tddash=385 [##0.00 |###0.0 ]", "num ζ=1.1 [#0.0]",
          "num φ=1 [#0.0]", "text 比較1=＞", "text OK1=OUT", "start F/NijiJiban.jfm  -1 23000", "text TdKigou=Td'",
          "unit Td=385 [##0.00|###0.0 ]", "text 比較2=≦", "text OK2=OK",
          "text 結果=したがって、スーパーメタルフレーム セミスクエア KTB-SS-20 は使用できない。"},
         {"template Niji'.doc", "wnumall Tddash=385 [###0.0]", "wnumall ζ=1.1 [#0.0]", "wnumall φ=1 [#0.0]",
          "wfield OK1=OUT", "wfield TdKigou=Td'", "wnum Td=385 [###0.0]"},
         {"Niji.jfm", "Niji.doc"}},
    };
    return cases;
}

// Has checks that a line is there, not where it stands; the order is tested just for the verdict.
// Both logs come from the same changed state, so a case cannot pass on one target with values the
// other never saw.
TEST(ProductSelectionPage, EdgeCasesInBothTargets)
{
    for (const EdgeCase& c : EdgeCases()) {
        SCOPED_TRACE(c.name);
        HanryokuState lib = KtbCase();
        c.change(lib);
        const Log page = PageLog(lib);
        const Log word = WordLog(lib);
        for (const std::string& line : c.page)
            EXPECT_TRUE(Has(page, line)) << line;
        for (const std::string& line : c.word)
            EXPECT_TRUE(Has(word, line)) << line;
        for (const std::string& part : c.neither) {
            EXPECT_FALSE(Mentions(page, part)) << part;
            EXPECT_FALSE(Mentions(word, part)) << part;
        }
        // The verdict is the last thing written on the sheet.
        ASSERT_GE(page.size(), 3u);
        // On the page forms two closing lines, the end of the form and the break, follow the
        // verdict, which puts it third from last; the size check above keeps the unsigned
        // subtraction from wrapping. Word writes nothing after it, as KtbCase asks for no page
        // numbers. rfind with position 0 tests for a prefix.
        EXPECT_EQ(page[page.size() - 3].rfind("text 結果=", 0), 0u);
        EXPECT_EQ(word.back().rfind("wfield 結果=", 0), 0u);
    }
}

// The recorder gets the labels in tf although the state is SI, while the whole-report test shows
// the same writer's page in kN. The counts catch a label that is dropped or written twice.
TEST(ProductSelectionPage, UnitLabelsFollowTheUnitSystemOnBothSheets)
{
    HanryokuState lib = KtbCase();
    lib.HanInf.IsSiji = -1;
    Reload(lib);
    const Log page = PageLog(lib);
    // The selection page's units after their values and in brackets after
    // the check of the force; the bearing block's check of q, in brackets.
    for (const char* label : {"label tf／m", "label tf／本", "label （tf／本）"})
        EXPECT_EQ(std::count(page.begin(), page.end(), label), 1) << label;
    // Once on the selection page and once in the bearing block. The bracket stays open in the
    // expected text because the raised 2 and the closing part are printed as separate pieces, as
    // the whole report shows with "(kN/m 2 ) … OK".
    EXPECT_EQ(std::count(page.begin(), page.end(), "label （tf／m"), 2);
}

// Two conditions open the product pages: the SelectionSheet option and a body type from 6 to 23.
// The test first leaves the option off, then turns it on for type 6, and last keeps it on with
// types just outside the range.
TEST(ProductPages, FollowTheOptionAndTheBodyType)
{
    HanryokuState lib = KtbCase();
    // Without the option only the selection page is written.
    EXPECT_FALSE(Mentions(PageLog(lib), "RNiji"));
    EXPECT_FALSE(Mentions(WordLog(lib), "RNiji"));

    lib.HanInf.Type_Han = 6;
    lib.ReportData.SelectedProduct.SelectionSheet = true;
    const Log page = PageLog(lib);
    // Two form pages of four lines each (start, image, end, break) make eight; the ninth line
    // opens the selection form and so proves that the product pages come before it.
    const Log first(page.begin(), page.begin() + 9);
    EXPECT_EQ(first,
              (Log{"start F/RNiji_PC.jfm 1", "image PC1=D/BMP/Report/PC1.bmp", "end", "break", "start F/RNiji_PC.jfm 2",
                   "image PC2=D/BMP/Report/PC2.emf", "end", "break", "start F/Niji.jfm "}));
    // Word uses one template for both product pages of this body, and no picture line is logged
    // between it and the page break. For KTB the log does show a picture going into the field
    // Image.
    const Log word = WordLog(lib);
    EXPECT_EQ(Log(word.begin(), word.begin() + 3), (Log{"template RNiji_PC.doc", "newpage", "template Niji.doc"}));

    // A body that is no product has no product pages.
    for (int type : {5, 24}) {
        // 5 and 24 lie directly below and above the product range. The type is replaced in the
        // values after they are taken from a state that still has the option on, so the body type
        // alone must keep the pages away. Both recorders write to one log, so a single check
        // covers both targets.
        SelectionReportValues v = SelectionReportValuesOf(lib);
        v.BodyType = type;
        Log log;
        RecordingPrnRtn out(log);
        basSec::WriteProductPages(out, lib.Report, v);
        RecordingPrnRtnDoc doc(log);
        basSecDoc::WriteProductPages(doc, v);
        EXPECT_TRUE(log.empty()) << type;
    }
}

TEST(ProductPages, EveryProductHasItsPicturesPageByPage)
{
    struct Row {
        int type;
        const char* code;
        std::vector<std::vector<std::string>> pages; // "field=file"
    };
    // These rows include the bodies whose fields and files do not share a name, such as
    // Kikaku=FIT2.emf or AS3=AS2.emf, and those with more than one picture on a page. The outer
    // list is the page order, the inner one the order within a page.
    const Row rows[] = {
        {8, "FIT", {{"FIT1=FIT11.bmp", "FIT2=FIT12.bmp"}, {"Kikaku=FIT2.emf"}}},
        {9, "CLS", {{"CLS1=CLS1.emf"}, {"CLS2=CLS2.emf"}}},
        {13, "DCR", {{"DCR1=DCR1.bmp"}, {"DCR21=DCR21.emf", "DCR22=DCR22.emf", "DCR23=DCR23.emf", "DCR24=DCR24.emf"}}},
        {14, "ACR", {{"ACR11=ACR11.bmp", "ACR12=ACR12.bmp", "ACR13=ACR13.bmp"}, {"ACR2=ACR2.bmp"}}},
        {18, "KIT", {{"KIT1=KIT1.bmp"}, {"KIT2=KIT2.bmp"}, {"KIT3=KIT3.bmp"}}},
        {21, "AS", {{"AS1=AS1_1.bmp", "AS2=AS1_2.bmp"}, {"AS3=AS2.emf"}}},
        {22, "ASRC", {{"ASRC1=ASRC1.bmp", "ASRC2=ASRC2.bmp"}, {"ASRC3=ASRC3.emf", "ASRC4=ASRC4.emf"}}},
        {23, "ESCON", {{"ESCON1=ESCON1.bmp"}, {"ESCON2=ESCON2.emf"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(ProductCode(r.type), r.code);
        const auto pages = ProductPagePictures(r.type, 0);
        // This has to stop the test on a mismatch, because the loop below uses the index of one
        // list to read the other.
        ASSERT_EQ(pages.size(), r.pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            std::vector<std::string> got;
            for (const ProductPicture& p : pages[i])
                got.push_back(p.Field + "=" + p.File);
            EXPECT_EQ(got, r.pages[i]);
        }
    }
    EXPECT_EQ(ProductCode(7), "PUC");
    EXPECT_EQ(ProductCode(17), "RCC");
    // A type that is no product has an empty code instead of an error.
    EXPECT_EQ(ProductCode(5), "");
}

// The files are created as the rows go by, since the Word writer puts a picture in place just when
// it finds the file. Sub-types 0 and 1 share KTB2.bmp; 4 has no picture at all, which is a
// different case from a picture that is not installed.
TEST(ProductPages, KtbSecondPictureBySubTypeNoneFromFourOn)
{
    const std::pair<int, const char*> rows[] = {
        {0, "KTB2.bmp"}, {1, "KTB2.bmp"}, {2, "KTB2スクエア.bmp"}, {3, "KTB2オクト.bmp"}, {4, ""}};
    const test_support::ScratchDir scratch;
    const fs::path folder = scratch.path();
    fs::create_directories(folder / "BMP" / "Report");
    for (const auto& [subType, file] : rows) {
        SCOPED_TRACE(subType);
        EXPECT_EQ(KtbSecondPicture(subType), file);
        // The content is no real image: the recorders log the path and never read the file. The
        // stream is a temporary, so the file is closed and on disk before the logs are made.
        if (*file != '\0')
            std::ofstream(folder / "BMP" / "Report" / file) << "picture";
        HanryokuState lib = KtbCase();
        lib.DataPath = folder;
        lib.HanInf.Type_KTB = static_cast<std::int16_t>(subType);
        lib.ReportData.SelectedProduct.SelectionSheet = true;
        const Log page = PageLog(lib);
        const Log word = WordLog(lib);
        // The second form page is started for each sub-type, also for 4, where it carries no
        // picture.
        EXPECT_TRUE(Has(page, "start F/RNiji_KTB.jfm 2"));
        const std::string path = (folder / "BMP" / "Report").string() + "/" + file;
        if (*file == '\0') {
            EXPECT_FALSE(Mentions(page, "image KTB2="));
            EXPECT_FALSE(Mentions(word, "picture "));
            // The field is still written, with empty text, so that its placeholder does not stay
            // visible in the document.
            EXPECT_TRUE(Has(word, "wfield Image="));
        } else {
            EXPECT_TRUE(Has(page, "image KTB2=" + path));
            EXPECT_TRUE(Has(word, "picture Image=" + path));
        }
        // KTB1.bmp is never created in this folder, yet its line is expected: the page writer
        // hands over the path without looking for the file.
        EXPECT_TRUE(Has(page, "image KTB1=" + (folder / "BMP" / "Report").string() + "/KTB1.bmp"));
    }
    fs::remove_all(folder);
}

// Word: a picture that is not installed is left out and named where it
// belongs; the report still goes out.
TEST(ProductPages, AMissingWordPictureIsNamedInItsPlace)
{
    // The scratch folder exists but holds no pictures, so the Word writer must put a sentence with
    // the file name in the field instead of a picture line, and then go on to the selection page.
    HanryokuState lib = KtbCase();
    const test_support::ScratchDir noPictures;
    lib.DataPath = noPictures.path();
    lib.ReportData.SelectedProduct.SelectionSheet = true;
    const Log word = WordLog(lib);
    EXPECT_TRUE(Has(word, "wfield Image=（図 KTB2.bmp がありません）"));
    EXPECT_FALSE(Mentions(word, "picture "));
    EXPECT_TRUE(Has(word, "template Niji.doc"));
}

// The folder is there but empty, so the error must come from the form and not from the path. With
// the selection sheet on, the first form needed is RNiji_KTB.jfm, and the message has to name it.
// The empty log proves that the form was looked for before the first driver call, leaving no
// half-written report.
TEST(ProductReportFailures, AMissingProductFormStopsBeforeAnyPage)
{
    HanryokuState lib = KtbCase();
    const test_support::ScratchDir scratch;
    const fs::path empty = scratch.path() / "no_forms";
    fs::create_directories(empty);
    lib.Report.FormPath = empty.string() + "/";
    lib.ReportData.SelectedProduct.SelectionSheet = true;
    Log log;
    RecordingPrnRtn out(log);
    try {
        basSec::PrintSelectionReport(out, lib);
        ADD_FAILURE() << "no error";
    } catch (const reports::ReportError& e) {
        EXPECT_EQ(e.number(), reports::ReportError::kFormError);
        EXPECT_NE(std::string(e.what()).find("RNiji_KTB.jfm"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(log.empty());
}

// The recorder is told to fail at one template per round, in the order the report uses them. The
// bearing check and the selection sheet are both switched on, since otherwise NijiJiban.doc or
// RNiji_KTB.doc would not be reached and no error would come. ADD_FAILURE does not throw, so a run
// without an error is reported and not swallowed by the catch.
TEST(ProductReportFailures, AFailingWordPageIsNamedNeverPassedOver)
{
    for (const char* page : {"RNiji_KTB.doc", "Niji.doc", "NijiJiban.doc"}) {
        SCOPED_TRACE(page);
        HanryokuState lib = KtbCase();
        lib.HanInf.IsSiji = -1;
        Reload(lib);
        lib.ReportData.SelectedProduct.SelectionSheet = true;
        Log log;
        RecordingPrnRtnDoc out(log);
        out.failingTemplate = page;
        ReportState state = lib.Report;
        RecordingMessageSink sink;
        try {
            basSecDoc::PrintSelectionReport(out, state, lib, sink);
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 5);
            EXPECT_NE(std::string(e.what()).find(page), std::string::npos) << e.what();
        }
        EXPECT_FALSE(Mentions(log, "pagenumbers"));
    }
}

TEST(ProductReportFailures, WordPageNumbersComeLastWhenAsked)
{
    HanryokuState lib = KtbCase();
    // The request is set in the record and in the report state; WordLog copies lib.Report, so the
    // second value reaches the writer through that copy. The verdict is then no longer the last
    // line of the log.
    lib.IsPrintPageNo = true;
    lib.Report.PrintPageNo = -1;
    EXPECT_EQ(WordLog(lib).back(), "pagenumbers 1 0");
}

// ---------------------------------------------------------------------------
// The whole report on the real drivers over the shipped files.

// The KTB plate as the result window leaves it: sub-type 1 (semi-square),
// the first size of its list ticked (catalogue row 14), the selection sheet
// asked for, q = Td'/A written, the ground bearing checked.
//   SI: Td = 300 kN ≦ Ta = 350 kN; q = 300 / 0.81 = 370.4 -> 371 ≦ qa 400.
//   gravitational: the catalogue's Ta stays 350 kN and prints in tf,
//   350 / 9.80665 = 35.69 tf; Td = 30.00 tf = 294.2 kN ≦ Ta = 350 kN;
//   q = 30 / 0.81 = 37.04 -> 37.1 ≦ qa 40.0. Dimensions 100 × 100 × 2.2 cm print 1.00 × 1.00 ×
//   0.022 m; W = 0.0452 t prints 45.2 kg.
HanryokuState WindowKtbCase(bool si, bool representative = false)
{
    // Unlike KtbCase, this one goes through the catalogue and the bearing calculation, so the
    // printed numbers test those steps too. The caller still has to run LoadReportData before
    // printing.
    HanryokuState lib;
    lib.DataPath = fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData";
    lib.UnitType = si ? 1 : 0;
    typHanInf& h = lib.HanInf;
    h.Type_Han = 12;
    h.Type_KTB = 1;
    h.Han_Title = "スーパーメタルフレーム";
    h.Chikumei = "検算地区";
    h.Sokusenmei = "No.3";
    h.IsSiji = -1;
    h.SekkeiAnchor = si ? 300.0f : 30.0f;
    // Without a correction both forces are equal. The bearing pressure below is worked from the
    // corrected one, so leaving it at zero would spoil q.
    h.HoseiAnchor = h.SekkeiAnchor;
    h.Siji = si ? 400.0f : 40.0f;
    // Fourteen rows put the plate at index 13, which is catalogue row 14; the rows before it stay
    // blank. If the lookup picked another row, the name and sizes would come out empty and the
    // tests would show it.
    std::vector<productresult::CatalogueRow> catalogue(14);
    productresult::CatalogueRow& row = catalogue[13];
    row.Name = "KTB-SS-20";
    row.Col[2] = 100;
    row.Col[3] = 100;
    row.Col[5] = 2.2;
    row.Col[6] = 0.81;
    row.Col[7] = 350; // kN in both unit systems
    row.Col[8] = 0.0452;
    row.Representative = representative;
    const productresult::ProductFamilyLayout* family = productresult::FindFamilyLayout(12);
    // EXPECT and not ASSERT, because the ASSERT macros can be used just in functions that return
    // nothing.
    EXPECT_NE(family, nullptr);
    EXPECT_EQ(productresult::FillSelectedProduct(*family, 1, 1, 1, catalogue, true, lib.ReportData.SelectedProduct),
              productresult::ProductOutputStatus::Filled);
    // Must follow the fill, which supplies A. The rounding step depends on the unit system: whole
    // numbers in SI (370.4 -> 371), tenths in gravitational units (37.04 -> 37.1).
    h.q = productresult::BearingPressure(h.HoseiAnchor, lib.ReportData.SelectedProduct.A, lib.UnitType);
    return lib;
}

// Turns the drawn text items back into readable lines. The maps sort by top and then by left, so
// the order of drawing does not matter: "B" at left 900 drawn before "A" at left 100 of the same
// top gives "A B". Pieces at the very same spot are joined without a blank, and a different top,
// however close, starts a new line.
std::vector<std::string> SheetLines(const reports::ReportDocument& doc)
{
    std::vector<std::string> lines;
    for (const reports::Sheet& sheet : doc.sheets) {
        std::map<int, std::map<int, std::string>> rows;
        for (const reports::SheetItem& item : sheet.items)
            if (const auto* text = std::get_if<reports::TextItem>(&item))
                if (!text->text.empty())
                    rows[text->box.top][text->box.left] += text->text;
        for (const auto& [top, row] : rows) {
            std::string line;
            for (const auto& [left, text] : row)
                line += (line.empty() ? "" : " ") + text;
            lines.push_back(line);
        }
        // Closes each sheet with a mark, so that an expected list can also say where a new sheet
        // must begin.
        lines.push_back("----");
    }
    return lines;
}

// Each text has to be part of some line at or after the line of the previous match; lines in
// between are allowed. A failed ASSERT leaves this helper but not the calling test, which goes on
// with its other checks.
void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected)
{
    auto from = lines.begin();
    for (const std::string& text : expected) {
        const auto found =
            std::find_if(from, lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
        ASSERT_NE(found, lines.end()) << "missing or out of order: " << text;
        // The search resumes on the matched line itself, not after it, so two neighbouring texts
        // may both be parts of one line. The price is that the same text listed twice in a row is
        // satisfied by a single line.
        from = found;
    }
}

// One unit system with the texts expected on the sheets and in the Word paragraphs. The two lists
// differ in their blanks, because the sheet lines are put together from separately placed pieces.
struct WholeCase {
    bool si;
    std::vector<std::string> page;
    std::vector<std::string> word;
};

// Both targets print each value with its unit, q worked from Td and A
// (300.0 / 0.810 = 370.4, rounded up to 371 and said so), each check with
// the unit of both its sides; in gravitational units Word keeps the printed
// page's places (30.00 tf, 35.69 tf, 37.1 and 40.0 tf/m2), never the SI
// picture's, which would print q = 37.1 as 37.
const WholeCase kWholeCases[] = {
    {true,
     {"受圧板選定書（スーパーメタルフレーム）",
      "スーパーメタルフレームの形状と主な寸法",
      "スーパーメタルフレームの規格",
      "----",
      "スーパーメタルフレームの設計計算報告書",
      "地区名： 検算地区",
      "測線名： No.3",
      "設計アンカー力　Td ＝ 300.0  kN/本",
      "地盤の許容支持力度　qa ＝ 400    kN/m 2",
      "タイプ： セミスクエア",
      "規　格： KTB-SS-20",
      "寸　法( 縦 × 横 ×厚さ) ＝ 1.00 × 1.00 × 0.022 m",
      "許容アンカー力　Ta ＝ 350.0   kN/本",
      "受圧面積　A ＝ 0.810 m 2",
      "単位質量　W ＝ 45.2   kg",
      "地盤反力度　q ＝ Td／A ＝ 300.0  ／ 0.810 ＝ 371    (kN/m 2 、端数切上げ)",
      "Td ＝ 300.0  ≦ Ta ＝ 350.0   (kN/本) … OK",
      "４．地盤の支持力の照査",
      "q ＝  Td ／A ＝ 300.0  ／ 0.810 ＝ 371    ≦ qa ＝ 400    (kN/m 2 ) … OK",
      "（q は端数を切り上げた値）",
      "したがって、スーパーメタルフレーム セミスクエア KTB-SS-20 を採用する。",
      "----"},
     {"受圧板選定書（スーパーメタルフレーム）",
      "スーパーメタルフレームの形状と主な寸法",
      "スーパーメタルフレームの規格",
      "スーパーメタルフレームの設計計算報告書",
      "地区名： 検算地区",
      "測線名： No.3",
      "設計アンカー力　Td ＝ 300.0 kN/本",
      "地盤の許容支持力度　qa ＝ 400 kN/m2",
      "タイプ： セミスクエア",
      "規　格： KTB-SS-20",
      "寸　法( 縦   × 横    ×厚さ) ＝ 1.00 × 1.00 × 0.022 m",
      "許容アンカー力　Ta ＝ 350.0 kN/本",
      "受圧面積　A ＝ 0.810 m2",
      "単位質量　W ＝ 45.2 kg",
      "地盤反力度　q ＝ Td／A ＝ 300.0 ／ 0.810 ＝ 371 (kN/m2、端数切上げ)",
      "Td ＝ 300.0  ≦ Ta ＝ 350.0 (kN/本)… OK",
      "４．地盤の支持力の照査",
      "q ＝  Td ／A ＝ 300.0 ／ 0.810 ＝ 371  ≦ qa ＝ 400 (kN/m2)… OK",
      "（q は端数を切り上げた値）",
      "したがって、スーパーメタルフレーム セミスクエア KTB-SS-20 を採用する。"}},
    {false,
     {"受圧板選定書（スーパーメタルフレーム）", "スーパーメタルフレームの規格", "----",
      "スーパーメタルフレームの設計計算報告書", "設計アンカー力　Td ＝ 30.00 tf/本",
      "地盤の許容支持力度　qa ＝ 40.0  tf/m 2", "1.00 × 1.00 × 0.022 m", "許容アンカー力　Ta ＝ 35.69  tf/本",
      "受圧面積　A ＝ 0.810 m 2", "単位質量　W ＝ 45.2   kg",
      "地盤反力度　q ＝ Td／A ＝ 30.00 ／ 0.810 ＝ 37.1   (tf/m 2 、端数切上げ)",
      "Td ＝ 30.00 ≦ Ta ＝ 35.69  (tf/本) … OK",
      "q ＝  Td ／A ＝ 30.00 ／ 0.810 ＝ 37.1   ≦ qa ＝ 40.0  (tf/m 2 ) … OK",
      "したがって、スーパーメタルフレーム セミスクエア KTB-SS-20 を採用する。", "----"},
     {"設計アンカー力　Td ＝ 30.00 tf/本", "地盤の許容支持力度　qa ＝ 40.0 tf/m2", "許容アンカー力　Ta ＝ 35.69 tf/本",
      "地盤反力度　q ＝ Td／A ＝ 30.00 ／ 0.810 ＝ 37.1 (tf/m2、端数切上げ)", "Td ＝ 30.00  ≦ Ta ＝ 35.69 (tf/本)… OK",
      "q ＝  Td ／A ＝ 30.00 ／ 0.810 ＝ 37.1  ≦ qa ＝ 40.0 (tf/m2)… OK",
      "したがって、スーパーメタルフレーム セミスクエア KTB-SS-20 を採用する。"}},
};

TEST(ProductReportWhole, PageFormsOverTheShippedForms)
{
    for (const WholeCase& c : kWholeCases) {
        SCOPED_TRACE(c.si ? "SI" : "gravitational");
        // The driver refers to the control, the state, the sink and the store, so it is declared
        // after them and destroyed first. The settings and the work report have to be set up
        // before the writer runs, and the control ended before its document is read.
        RecordingMessageSink sink;
        reports::ReportImageStore store;
        reports::ReportControl control{store};
        HanryokuState lib = WindowKtbCase(c.si);
        PageFormDriver driver{control, lib, sink, store};
        driver.SetReportSettings(1);
        driver.InitReportWork();
        LoadReportData(lib, lib.ReportData);
        // The load must leave the product block filled by WindowKtbCase in place; otherwise the
        // report would print blank product data.
        EXPECT_EQ(lib.ReportData.SelectedProduct.ProductName, "KTB-SS-20");
        basSec::PrintSelectionReport(driver, lib);
        control.End();
        const reports::ReportDocument& doc = control.Document();
        // The catalogue's two pages on one sheet (the second, 11670 tall,
        // below the first's foot at 13090 ends at 25160, above 27900), the
        // selection page on the next: 2 sheets.
        EXPECT_EQ(driver.PageCount(), 2);
        // Only pictures not installed are the document's problems, each named.
        for (const reports::Problem& p : doc.problems)
            EXPECT_NE(p.text.find("の画像"), std::string::npos) << p.text;
        for (const char* picture : {"KTB1.bmp", "KTB2.bmp"}) {
            const bool installed = fs::exists(lib.DataPath / "BMP" / "Report" / picture);
            const bool named = std::any_of(doc.problems.begin(), doc.problems.end(), [&](const reports::Problem& p) {
                return p.text.find(picture) != std::string::npos;
            });
            // One comparison for both situations: an installed picture must not be reported as a
            // problem, and one that is not installed must be. The test thus holds with or without
            // the picture files.
            EXPECT_EQ(named, !installed) << picture;
        }
        const std::vector<std::string> lines = SheetLines(doc);
        // Setting this environment variable prints the lines as read back, which helps when the
        // expected lists have to be brought up to date.
        if (std::getenv("PRODUCT_REPORT_DUMP"))
            for (const std::string& l : lines)
                std::cout << l << "\n";
        ExpectInOrder(lines, c.page);
        EXPECT_TRUE(sink.messages.empty());
        store.Remove(kReportWorkFile);
    }
}

TEST(ProductReportWhole, WordOverTheShippedTemplates)
{
    for (const WholeCase& c : kWholeCases) {
        SCOPED_TRACE(c.si ? "SI" : "gravitational");
        HanryokuState lib = WindowKtbCase(c.si);
        // The values as they stand, under the record's units.
        test_support::KeepingDelivery delivery;
        docx::WordOutput word(&delivery);
        word.BeginDocument();
        word.SetTemplateFolder(lib.DataPath / "Form");
        ReportState state;
        // Dividing by an empty path adds the closing separator, so FormPath ends in a slash as it
        // does in FormFolder.
        state.FormPath = (lib.DataPath / "Form" / "").string();
        // The record counts SI as 1 and gravitational as 0, the report state SI as 2 and
        // gravitational as 1. This state is built from scratch, so the value has to be set here.
        state.PrintUnit = c.si ? 2 : 1;
        LoadReportData(lib, lib.ReportData);
        WordReportDriver driver(word, {});
        RecordingMessageSink sink;
        basSecDoc::PrintSelectionReport(driver, state, lib, sink);
        // The output keeps its errors as a status and does not have to throw, so it is checked
        // before the document is closed. The bytes reach the delivery with EndDocument, and
        // exactly one delivery is expected.
        EXPECT_EQ(word.Status(), 0) << word.ErrorText();
        word.EndDocument();
        ASSERT_EQ(delivery.calls, 1);
        const std::vector<std::string> p = test_support::ReadBack(delivery.bytes).Paragraphs();
        if (std::getenv("PRODUCT_REPORT_DUMP"))
            for (const std::string& l : p)
                std::cout << l << "\n";
        ExpectInOrder(p, c.word);
        // Matches a name between two hash signs without a blank in it: a leftover "#Td#" would
        // fail the test, while "# 1 #" would not.
        const std::regex placeholder("#[^#\\s]+#");
        for (const std::string& line : p)
            EXPECT_FALSE(std::regex_search(line, placeholder)) << line;
        // The semi-square plate's picture: in place when installed, else
        // named where it belongs.
        const bool installed = fs::exists(lib.DataPath / "BMP" / "Report" / "KTB2.bmp");
        EXPECT_EQ(std::find(p.begin(), p.end(), "（図 KTB2.bmp がありません）") != p.end(), !installed);
        EXPECT_TRUE(sink.messages.empty());
    }
}

// A factory row of representative values is said so under the verdict, on
// the bearing block where the verdict stands (both targets); the user's own
// row gets no such line.
TEST(ProductReportWhole, ARepresentativeRowIsSaidSoUnderTheVerdict)
{
    const std::string verdict = "したがって、スーパーメタルフレーム セミスクエア KTB-SS-20 を採用する。";
    const std::string note = "※ 選定した製品の諸元は代表値です。メーカーの最新のカタログで確認してください。";
    // Both kinds of row run through both targets, since a note that is printed regardless would
    // pass with representative rows alone. Each target builds its own state, so nothing the page
    // run changes can reach the Word run.
    for (const bool representative : {true, false}) {
        SCOPED_TRACE(representative);
        std::vector<std::string> page;
        {
            RecordingMessageSink sink;
            reports::ReportImageStore store;
            reports::ReportControl control{store};
            HanryokuState lib = WindowKtbCase(true, representative);
            PageFormDriver driver{control, lib, sink, store};
            driver.SetReportSettings(1);
            driver.InitReportWork();
            LoadReportData(lib, lib.ReportData);
            basSec::PrintSelectionReport(driver, lib);
            control.End();
            page = SheetLines(control.Document());
            store.Remove(kReportWorkFile);
        }
        std::vector<std::string> word;
        {
            HanryokuState lib = WindowKtbCase(true, representative);
            test_support::KeepingDelivery delivery;
            docx::WordOutput out(&delivery);
            out.BeginDocument();
            out.SetTemplateFolder(lib.DataPath / "Form");
            ReportState state;
            state.FormPath = (lib.DataPath / "Form" / "").string();
            state.PrintUnit = 2;
            LoadReportData(lib, lib.ReportData);
            WordReportDriver driver(out, {});
            RecordingMessageSink sink;
            basSecDoc::PrintSelectionReport(driver, state, lib, sink);
            out.EndDocument();
            ASSERT_EQ(delivery.calls, 1);
            word = test_support::ReadBack(delivery.bytes).Paragraphs();
        }
        for (const std::vector<std::string>* lines : {&page, &word}) {
            const auto at = std::find(lines->begin(), lines->end(), verdict);
            // Here the verdict must be a whole line, not a part of one, and it must exist before
            // the line after it is looked at.
            ASSERT_NE(at, lines->end());
            const long notes = std::count(lines->begin(), lines->end(), note);
            if (representative) {
                // A verdict on the last line would leave nothing to compare. The count of 1 then
                // makes sure that the note stands right after the verdict and nowhere else.
                ASSERT_NE(at + 1, lines->end());
                EXPECT_EQ(*(at + 1), note);
                EXPECT_EQ(notes, 1);
            } else {
                EXPECT_EQ(notes, 0);
            }
        }
    }
}

// Every field and placeholder the writers fill is on the shipped forms and
// templates, and every one of those is filled by some case: every product
// with its pages, with and without the correction and the bearing block,
// in both unit systems.
struct FilesScenario {
    int type;
    bool corrected;
    bool bearing;
    bool si;
};

std::vector<FilesScenario> FilesScenarios()
{
    // The remainders by 2, 3 and 4 repeat after twelve types, and there are eighteen, so each of
    // the eight combinations of the three flags occurs. Type 6, for example, is corrected, with
    // bearing, in gravitational units; type 7 is neither, also gravitational; type 9 has the
    // bearing block alone, in SI.
    std::vector<FilesScenario> all;
    for (int type = 6; type <= 23; ++type)
        all.push_back({type, type % 2 == 0, type % 3 == 0, type % 4 < 2});
    // The loop gives KTB once, corrected with bearing in SI. These two add its plain page without
    // the bearing block and its corrected page in gravitational units.
    all.push_back({12, false, false, true});
    all.push_back({12, true, true, false});
    return all;
}

// The product data stay those of the KTB plate for each type, so the printed sentences make no
// sense for the others. That does not matter here: the tests ask which fields are written, not
// with what.
HanryokuState FilesCase(const FilesScenario& s)
{
    HanryokuState lib = KtbCase();
    lib.DataPath = reportfiles::SourceData();
    lib.Report.FormPath = (reportfiles::SourceData() / "Form").string() + "/";
    lib.UnitType = s.si ? 1 : 0;
    lib.Report.PrintUnit = s.si ? 2 : 1;
    lib.HanInf.Type_Han = static_cast<std::int16_t>(s.type);
    lib.HanInf.Hosei = s.corrected ? 1 : 0;
    lib.HanInf.Hosei_H = 1.1f;
    lib.HanInf.Hosei_V = 1.0f;
    lib.HanInf.IsSiji = s.bearing ? -1 : 0;
    // Has to come after the HanInf changes above, or the report data would still hold the values
    // loaded in KtbCase.
    Reload(lib);
    lib.ReportData.SelectedProduct.SelectionSheet = true;
    return lib;
}

// The three selection pages and eighteen product pages, 21 names without an extension, so the same
// list serves the page forms and the Word templates.
std::vector<std::string> ShippedPages()
{
    std::vector<std::string> pages = {"Niji", "Niji'", "NijiJiban"};
    for (int type = 6; type <= 23; ++type)
        pages.push_back("RNiji_" + std::string(ProductCode(type)));
    return pages;
}

// Tells the one accepted fault from the others by a word in its text, so it depends on the wording
// of that message.
bool IsMissingPicture(const std::string& fault)
{
    return fault.find("画像") != std::string::npos;
}

// One control and one recorder serve the whole run, because the written fields have to add up over
// the scenarios: no single case fills both Niji and Niji'. The control is ended before the faults
// are read.
TEST(ProductReportFiles, PageFormsHoldEveryFieldAndNoOther)
{
    reports::ReportControl control;
    reportfiles::StartFormControl(control, "product-forms-test.rdf", "Niji.jfm");
    reportfiles::ControlPrnRtn out(control);
    for (const FilesScenario& s : FilesScenarios()) {
        HanryokuState lib = FilesCase(s);
        basSec::PrintSelectionReport(out, lib);
    }
    reportfiles::EndFormControl(control, "product-forms-test.rdf", out);
    std::vector<std::string> faults;
    std::copy_if(out.faults.begin(), out.faults.end(), std::back_inserter(faults),
                 [](const std::string& f) { return !IsMissingPicture(f); });
    // Compared with an empty list and not just tested for emptiness, so that a failure prints the
    // faults themselves.
    EXPECT_EQ(faults, std::vector<std::string>{});
    // A picture not installed leaves its field unwritten; count it written.
    for (int type = 6; type <= 23; ++type) {
        // The entries are keyed by form and page counted from 1, so the first page of type 6 is
        // "RNiji_PC.jfm#1". Pictures that were installed may already be entered; entering them
        // again changes nothing.
        const auto pages = ProductPagePictures(type, 0);
        for (std::size_t i = 0; i < pages.size(); ++i)
            for (const ProductPicture& p : pages[i])
                out.written["RNiji_" + std::string(ProductCode(type)) + ".jfm#" + std::to_string(i + 1)].insert(
                    p.Field);
    }
    reportfiles::ExpectFormFieldsWritten(ShippedPages(), out);
}

// Each scenario begins a new document, but the recorder lives outside the loop and gathers the
// filled placeholders of them all. The status is checked per scenario, so a failure can be traced
// to its body type; the comparison with the templates has to wait until the last one is done.
TEST(ProductReportFiles, WordTemplatesHoldEveryPlaceholderAndNoOther)
{
    reportfiles::KeepDocument keep;
    docx::WordOutput word(&keep);
    reportfiles::OutputPrnRtnDoc out(word);
    for (const FilesScenario& s : FilesScenarios()) {
        SCOPED_TRACE(s.type);
        word.BeginDocument();
        word.SetTemplateFolder(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
        HanryokuState lib = FilesCase(s);
        ReportState state = lib.Report;
        RecordingMessageSink sink;
        basSecDoc::PrintSelectionReport(out, state, lib, sink);
        EXPECT_EQ(word.Status(), 0) << word.ErrorText();
    }
    EXPECT_EQ(out.faults, std::vector<std::string>{});
    reportfiles::ExpectPlaceholdersFilled(ShippedPages(), out);
}

} // namespace
} // namespace tarvek::reaction::bodyreports::product_report_test
