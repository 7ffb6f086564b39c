// The Word placement-range sheet on the real document writer and the shipped
// templates, read back from the delivered package.

#include "main/reports/engine/basWordOutPlacement.h"

#include "common/VbError.h"
#include "main/reports/engine/PlacementRangeSheets.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::mainreports {
namespace {

namespace fs = std::filesystem;
using results::RangeReportData;
using results::typRangeReportRow;
using test_support::KeepingDelivery;
using test_support::ReadBack;

typRangeReportRow WordRow(int i)
{
    const std::string n = std::to_string(i);
    typRangeReportRow r;
    r.SpanCount = "S" + n;
    r.UpperLen = "U" + n;
    r.LowerLen = "L" + n;
    r.VertLen = "V" + n;
    r.HorzLen = "H" + n;
    r.BeamWidth = "W" + n;
    r.BeamHeight = "T" + n;
    r.BarDia = "D1" + n;
    r.BarCount = "N" + n;
    r.StirrupDia = "SD" + n;
    r.StirrupPitch = "SP" + n;
    r.ProductName = "PC-" + n;
    r.SlopeAngle = "G" + n;
    r.MountAngle = "M" + n;
    r.AnchorCost = "A" + n;
    r.BodyCost = "B" + n;
    r.MaintCost = "I" + n;
    r.TotalCost = "Z" + n;
    return r;
}

RangeReportData WordData(const std::vector<int>& filled)
{
    RangeReportData d;
    d.Title = "(コンクリートブロック)";
    d.HorzSpacingText = "2.50";
    d.VertSpacingText = "3.00";
    d.DesignForceText = "410.0";
    d.InclinationText = "25.0";
    d.TiltNoteShown = true;
    d.MountLimitOn = true;
    d.MountLimitText = "10.0";
    for (const int i : filled)
        d.Rows[static_cast<std::size_t>(i)] = WordRow(i);
    d.TotalAnchorCost = "TA";
    d.TotalBodyCost = "TB";
    d.TotalMaintCost = "TI";
    d.TotalCost = "TZ";
    return d;
}

std::vector<int> Ranges(int last)
{
    std::vector<int> v;
    for (int i = 1; i <= last; ++i)
        v.push_back(i);
    return v;
}

struct WordResult {
    WordRunOutcome outcome = WordRunOutcome::Done;
    docx::WriteTrace trace;
    int deliveries = 0;
    std::vector<std::string> paragraphs; // empty when nothing was delivered
    std::string body;                    // every text of the document, joined
    std::string package;
};

WordResult RunSheet(int sheet, const RangeReportData& data, bool isIjikanri, bool stop = false, bool pageNumbers = true)
{
    KeepingDelivery delivery;
    docx::WordOutput out(&delivery);
    WordResult r;
    out.SetTrace(&r.trace);
    WordSettings settings;
    settings.templateFolder = fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form";
    settings.pageNumbers = pageNumbers;
    int pumped = 0;
    WordRun run(
        out, settings, [stop] { return stop; }, [&pumped] { ++pumped; });
    r.outcome = WordPlacementRangeSheet(run, sheet, data, isIjikanri);
    EXPECT_GT(pumped, 0);
    r.deliveries = delivery.calls;
    if (!delivery.bytes.empty()) {
        r.package = delivery.bytes;
        const ReadBack doc(delivery.bytes);
        r.paragraphs = doc.Paragraphs();
        for (const auto& p : r.paragraphs)
            r.body += p + "\n";
    }
    return r;
}

bool Contains(const std::string& body, const std::string& text)
{
    return body.find(text) != std::string::npos;
}

// The texts of range i that sheet `sheet` writes, and those it never does.
std::vector<std::string> Written(int sheet, int i, bool isIjikanri)
{
    const std::string n = std::to_string(i);
    std::vector<std::string> w = {"S" + n, "G" + n, "M" + n, "A" + n, "B" + n, "Z" + n};
    if (isIjikanri)
        w.push_back("I" + n);
    if (sheet == 1 || sheet == 4) {
        w.push_back("U" + n);
        w.push_back("L" + n);
    }
    if (sheet == 2 || sheet == 3) {
        w.push_back("V" + n);
        w.push_back("H" + n);
    }
    if (sheet != 3) {
        w.push_back("W" + n);
        w.push_back("T" + n);
        w.push_back("D1" + n);
        w.push_back("N" + n);
    }
    if (sheet <= 2) {
        w.push_back("SD" + n);
        w.push_back("SP" + n);
    }
    if (sheet == 3)
        w.push_back("PC-" + n);
    return w;
}

// A cell holds exactly `text`: the table cells are paragraphs of their own.
bool HasParagraph(const WordResult& r, const std::string& text)
{
    return std::find(r.paragraphs.begin(), r.paragraphs.end(), text) != r.paragraphs.end();
}

TEST(WordPlacementRangeSheet, EachSheetFillsEveryPlaceholderOfItsTemplate)
{
    for (int sheet = 1; sheet <= 4; ++sheet) {
        for (const bool ijikanri : {true, false}) {
            const std::string name = PlacementRangeFormName(sheet, ijikanri, ".doc");
            const WordResult r = RunSheet(sheet, WordData(Ranges(10)), ijikanri);
            ASSERT_EQ(r.outcome, WordRunOutcome::Done) << name;
            ASSERT_EQ(r.deliveries, 1) << name;
            EXPECT_EQ(r.trace.templates, std::vector<std::string>{name});
            EXPECT_EQ(r.trace.missedFields, std::vector<std::string>{}) << name;
            EXPECT_EQ(r.trace.tableMisfits, std::vector<std::string>{}) << name;
            EXPECT_FALSE(Contains(r.body, "#")) << name << "\n" << r.body;
            for (int i = 1; i <= 10; ++i) {
                for (const std::string& text : Written(sheet, i, ijikanri))
                    EXPECT_TRUE(HasParagraph(r, text)) << name << " " << text;
            }
            // the maintenance costs only with maintenance estimated
            EXPECT_EQ(HasParagraph(r, "I1"), ijikanri) << name;
            EXPECT_EQ(HasParagraph(r, "TI"), ijikanri) << name;
            EXPECT_EQ(Contains(r.body, "維持管理"), ijikanri) << name;
            for (const char* total : {"TA", "TB", "TZ"})
                EXPECT_TRUE(HasParagraph(r, total)) << name;
            EXPECT_TRUE(Contains(r.body, "(コンクリートブロック)"));
            EXPECT_TRUE(Contains(r.body, "アンカー水平間隔 2.50 (m)　縦間隔 3.00 (m)"));
            EXPECT_TRUE(Contains(r.body, "410.0"));
            EXPECT_TRUE(Contains(r.body, "25.0"));
            // what a sheet does not have is never written
            if (sheet == 3) {
                EXPECT_FALSE(HasParagraph(r, "W1")) << name;
                EXPECT_FALSE(HasParagraph(r, "U1")) << name;
            } else {
                EXPECT_FALSE(HasParagraph(r, "PC-1")) << name;
            }
        }
    }
}

TEST(WordPlacementRangeSheet, TheRangesStopAtTheFirstEmptySpanCount)
{
    struct Case {
        const char* what;
        std::vector<int> filled;
        std::vector<int> shown;
        std::vector<int> hidden;
    };
    const Case cases[] = {
        {"range 1 empty", {2, 3}, {}, {2, 3}},
        {"1 to 3, 4 empty, 5 filled", {1, 2, 3, 5}, {1, 2, 3}, {5}},
        {"all ten", Ranges(10), Ranges(10), {}},
    };
    for (const Case& c : cases) {
        for (int sheet = 1; sheet <= 4; ++sheet) {
            const WordResult r = RunSheet(sheet, WordData(c.filled), true);
            ASSERT_EQ(r.outcome, WordRunOutcome::Done);
            for (const int i : c.shown)
                EXPECT_TRUE(HasParagraph(r, "S" + std::to_string(i))) << c.what << " " << sheet;
            for (const int i : c.hidden)
                for (const std::string& text : Written(sheet, i, true))
                    EXPECT_FALSE(HasParagraph(r, text)) << c.what << " " << sheet << " " << text;
            // the totals always; every numbered placeholder left is cleared
            EXPECT_TRUE(HasParagraph(r, "TZ")) << c.what;
            EXPECT_FALSE(Contains(r.body, "#")) << c.what << " " << sheet;
        }
    }
}

TEST(WordPlacementRangeSheet, TheLimitLineAndTheTiltNote)
{
    struct Case {
        int sheet;
        bool limit, tilt;
    };
    const Case cases[] = {{1, true, true}, {1, false, true}, {3, true, true}, {3, false, false}, {2, false, true}};
    for (const Case& c : cases) {
        RangeReportData d = WordData({1});
        d.MountLimitOn = c.limit;
        d.TiltNoteShown = c.tilt;
        d.MountLimitText = "12.5";
        const WordResult r = RunSheet(c.sheet, d, true);
        EXPECT_EQ(HasParagraph(r, "アンカー取付角の制限値 =　± 12.5  (°)"), c.limit) << c.sheet;
        EXPECT_EQ(Contains(r.body, "制限値"), c.limit) << c.sheet;
        EXPECT_EQ(HasParagraph(r, "※反力体は45°傾ける"), c.sheet == 3 && c.tilt) << c.sheet;
        EXPECT_FALSE(Contains(r.body, "#"));
    }
    EXPECT_EQ(WordPlacementLimitText("10.0"), "アンカー取付角の制限値 =　± 10.0  (°)");
}

TEST(WordPlacementRangeSheet, NoPageNumbersAndThePageOfTheTemplate)
{
    // page numbers asked for in the settings: the sheet still sets none
    const WordResult r = RunSheet(1, WordData({1}), true, false, true);
    ASSERT_EQ(r.outcome, WordRunOutcome::Done);
    const ReadBack doc(r.package);
    EXPECT_EQ(doc.parts.count("word/footer1.xml"), 0u);
    const pugi::xml_node sect = doc.body().child("w:sectPr");
    const pugi::xml_node size = sect.child("w:pgSz");
    // A4 across, the template's page as the printed sheet has it (its table
    // of 271 mm between margins of 13 mm)
    EXPECT_EQ(std::string(size.attribute("w:w").value()), "16838");
    EXPECT_EQ(std::string(size.attribute("w:h").value()), "11906");
    EXPECT_EQ(std::string(size.attribute("w:orient").value()), "landscape");
    EXPECT_EQ(std::string(sect.child("w:pgMar").attribute("w:left").value()), "737"); // 13 mm
    EXPECT_EQ(std::string(sect.child("w:pgMar").attribute("w:right").value()), "737");
}

TEST(WordPlacementRangeSheet, AStopBeforeTheTemplateDeliversNothing)
{
    const WordResult r = RunSheet(2, WordData(Ranges(3)), true, true);
    EXPECT_EQ(r.outcome, WordRunOutcome::Cancelled);
    EXPECT_EQ(r.deliveries, 0);
    EXPECT_TRUE(r.trace.templates.empty());
}

TEST(WordPlacementRangeSheet, ASheetTypeOutsideOneToFourBeginsNothing)
{
    for (const int sheet : {0, 5}) {
        KeepingDelivery delivery;
        docx::WordOutput out(&delivery);
        WordSettings settings;
        settings.templateFolder = fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form";
        WordRun run(out, settings);
        EXPECT_THROW(WordPlacementRangeSheet(run, sheet, WordData({1}), true), VbError) << sheet;
        EXPECT_EQ(delivery.calls, 0);
    }
}

TEST(WordPlacementRangeSheet, TheBuilderOfAnUnknownSheetWritesNothing)
{
    // the body of the run alone: no template, nothing to clear
    KeepingDelivery delivery;
    docx::WordOutput out(&delivery);
    docx::WriteTrace trace;
    out.SetTrace(&trace);
    WordSettings settings;
    settings.templateFolder = fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form";
    WordRun run(out, settings);
    out.BeginDocument();
    BuildPlacementRangeSheet(run, 7, WordData({1}), true);
    EXPECT_TRUE(trace.templates.empty());
    EXPECT_EQ(out.TemplateFolder(), settings.templateFolder);
}

TEST(WordPlacementRangeSheet, AMissingTemplateFailsAndDeliversNothing)
{
    KeepingDelivery delivery;
    docx::WordOutput out(&delivery);
    WordSettings settings;
    settings.templateFolder = fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "no-such-folder";
    WordRun run(out, settings);
    try {
        WordPlacementRangeSheet(run, 1, WordData({1}), true);
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find(std::string(kWordFilesMissingText)), std::string::npos);
    }
    EXPECT_EQ(delivery.calls, 0);
}

} // namespace
} // namespace tarvek::mainreports
