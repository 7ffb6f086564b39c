#include "anchorcalc/engine/reports/ReportMethodSheet.h"
#include "anchorcalc/tests/reports/AnchorReportFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::anchor::basReport {
namespace MethodSheet_test {

using namespace test_fixture;
using reports::PictureItem;

// The picture files a sheet shows, by file name, in the order drawn.
std::vector<std::string> PicturesOf(const Sheet& sheet)
{
    std::vector<std::string> files;
    for (const auto& item : sheet.items)
        if (const auto* picture = std::get_if<PictureItem>(&item))
            files.push_back(std::filesystem::path(picture->file).filename().string());
    return files;
}

// The texts of a page without its page number (the header's "PG").
std::vector<std::string> BodyTexts(const Sheet& sheet, const std::string& pageNumber)
{
    std::vector<std::string> texts = TextsOf(sheet);
    std::erase(texts, pageNumber);
    return texts;
}

class MethodSheetTest : public AnchorReportTest {
protected:
    void SetUp() override
    {
        AnchorReportTest::SetUp();
        MakeRows(1);
        state.PosCheckNo = 1;
        state.ReportWithTendonSheet = 1;
        state.ReportWithCalcReport = 0;
    }

    void UseMethod(std::int16_t method, std::int16_t subType = 1)
    {
        state.CalcRows[0].intMethodKind = method;
        state.CalcRows[0].usrTendon.intStaNo = subType;
    }

    std::int16_t Count() { return GetPageCount(state, rpt, sink, kKindReport); }

    void Preview(std::int16_t page)
    {
        state.DialogMode = kModePreview;
        PrintReport(state, rpt, sink, page);
    }

    void Print(int from, int to)
    {
        state.ReportPageCount = Count();
        state.DialogMode = kModePrint;
        rpt.OutDevice(2);
        jobs = RecordingJobs{};
        jobs.fromPage = from;
        jobs.toPage = to;
        std::int16_t start = 0;
        PrintReport(state, rpt, sink, start);
    }
};

// Methods whose sheets show what sets them apart in the table: the SEEE
// sheet chosen by the tendon type, two and three pictures on a page, the
// ".bmp" and ".emf" of one name side by side, the first page SSL-M and
// SSL-P share, the wedge's photographs. Each prints the vector drawing
// shipped beside its bitmap: a metafile's as the ".svg" of its name, a
// bitmap's with ".svg" added.
struct SheetCase {
    std::int16_t method;
    std::int16_t subType;
    std::vector<std::string> page1;
    std::vector<std::string> page2;
};

const std::vector<SheetCase>& SheetCases()
{
    static const std::vector<SheetCase> cases = {
        {2, 2, {"SEEETAP1.bmp.svg"}, {"SEEETAP2.bmp.svg"}},
        {2, 3, {"SEEEUAP1.bmp.svg"}, {"SEEEUAP2.bmp.svg"}},
        {3, 0, {"KTBP1.svg"}, {"KTBP2.svg"}},
        {4, 0, {"SSLCEP1.bmp.svg", "SSLCEP1.svg"}, {"SSLCEP2.svg"}},
        {5, 0, {"NMP1_1.bmp.svg", "NMP1_2.bmp.svg", "NMP1_3.bmp.svg"}, {"NMP2.svg"}},
        {17, 0, {"SSLMPP1.svg"}, {"SSLMP2.svg"}},
        {18, 0, {"SSLMPP1.svg"}, {"SSLPP2.svg"}},
        {20, 0, {"RSI_1.bmp.svg"}, {"RSI_2.bmp.svg", "RSI_3.bmp.svg"}},
        {22, 0, {"KusabiP1.svg"}, {"KusabiP21.jpg.svg", "KusabiP22.jpg.svg"}},
        {23, 0, {"QSA11.svg", "QSA12.svg"}, {"QSA2.svg"}},
    };
    return cases;
}

// With the sheet chosen the report opens with its two pages, in both unit
// systems, and counts two pages more than without it.
TEST_F(MethodSheetTest, TheSheetIsTheFirstTwoPages)
{
    for (const std::int16_t unit : {0, 1}) {
        state.UnitFlag = unit;
        for (const SheetCase& c : SheetCases()) {
            SCOPED_TRACE(::testing::Message()
                         << "method " << c.method << " sub-type " << c.subType << " unit " << unit);
            UseMethod(c.method, c.subType);
            Print(1, 2);
            ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
            ASSERT_EQ(jobs.printed, 2);
            EXPECT_EQ(PicturesOf(jobs.sheets[0]), c.page1);
            EXPECT_EQ(PicturesOf(jobs.sheets[1]), c.page2);
            EXPECT_TRUE(Has(jobs.sheets[0], "1"));
            EXPECT_TRUE(Has(jobs.sheets[1], "2"));
            EXPECT_TRUE(rpt.Document().problems.empty());
        }
    }
}

TEST_F(MethodSheetTest, TheSheetAddsTwoPagesAndTheChaptersFollowOnPageThree)
{
    state.ReportWithCalcReport = 1;
    UseMethod(14);
    state.ReportWithTendonSheet = 0;
    const std::int16_t without = Count();
    Preview(1);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    ASSERT_EQ(rpt.Document().PageCount(), 1);
    const std::vector<std::string> firstChapterPage = BodyTexts(rpt.Document().Page(1), "1");

    state.ReportWithTendonSheet = 1;
    EXPECT_EQ(Count(), without + 2);
    Preview(3);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    ASSERT_EQ(rpt.Document().PageCount(), 1);
    EXPECT_TRUE(PicturesOf(rpt.Document().Page(1)).empty());
    EXPECT_EQ(BodyTexts(rpt.Document().Page(1), "3"), firstChapterPage);
    EXPECT_TRUE(Has(rpt.Document().Page(1), "3"));
}

TEST_F(MethodSheetTest, PreviewDrawsThePageShownOnly)
{
    UseMethod(20);
    // Page 2: page 1 composed without drawing, the run ends after page 2.
    Preview(2);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    ASSERT_EQ(rpt.Document().PageCount(), 1);
    const Sheet& page = rpt.Document().Page(1);
    EXPECT_EQ(PicturesOf(page), (std::vector<std::string>{"RSI_2.bmp.svg", "RSI_3.bmp.svg"}));
    EXPECT_TRUE(Has(page, "2"));
    EXPECT_EQ(state.ReportFrame.intPageNo, 3);

    // Page 1: the run stops after it, page 2 is not composed.
    Preview(1);
    ASSERT_EQ(rpt.Document().PageCount(), 1);
    EXPECT_EQ(PicturesOf(rpt.Document().Page(1)), (std::vector<std::string>{"RSI_1.bmp.svg"}));
    EXPECT_EQ(state.ReportFrame.intPageNo, 2);

    // Print from page 2: the first sheet is the second page of the sheet.
    Print(2, 2);
    ASSERT_EQ(jobs.printed, 1);
    EXPECT_EQ(PicturesOf(jobs.sheets[0]), (std::vector<std::string>{"RSI_2.bmp.svg", "RSI_3.bmp.svg"}));
}

// Rows that get no sheet: the methods without one and a row without an
// anchor name (the frame leaves the chapter out).
TEST_F(MethodSheetTest, NoSheetNoPages)
{
    const std::vector<std::pair<std::int16_t, std::int16_t>> methods = {
        {0, 0}, {1, 2}, {6, 0}, {9, 0}, {11, 0}, {12, 0}, {19, 0}, {2, 0}, {2, 1}, {2, 4}, {2, 6}, {24, 0}};
    for (const auto& [method, subType] : methods) {
        SCOPED_TRACE(::testing::Message() << "method " << method << " sub-type " << subType);
        UseMethod(method, subType);
        EXPECT_EQ(MethodSheets::Find(method, subType), nullptr);
        EXPECT_EQ(Count(), 0);
        // Called on its own, the writer composes nothing and gives 0.
        state.DialogMode = kModePreview;
        state.ReportFrame.intPageNo = 1;
        state.ReportFrame.intStartPage = 1;
        std::int16_t row = 0;
        EXPECT_EQ(WriteMethodSheet(state, rpt, row), 0);
        EXPECT_EQ(state.ReportFrame.intPageNo, 1);
    }
    UseMethod(3);
    EXPECT_EQ(Count(), 2);
    state.CalcRows[0].usrTendon.strAncName.clear();
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(sink.messages.empty());
}

// A row the writer cannot read gets no sheet, without a message.
TEST_F(MethodSheetTest, ARowOutsideTheListGetsNoSheet)
{
    state.DialogMode = kModeCount;
    state.ReportFrame.intPageNo = 1;
    std::int16_t row = 4;
    EXPECT_EQ(WriteMethodSheet(state, rpt, row), 0);
    EXPECT_EQ(state.ReportFrame.intPageNo, 1);
}

bool StartsWith(const std::filesystem::path& file, std::string_view magic)
{
    std::ifstream in(file, std::ios::binary);
    std::string head(magic.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return in && head == magic;
}

// Every sheet of the table: its form in both unit systems with the picture
// fields of each page, every picture a file of the kind its name says (an
// ".emf" shipped as the ".png" of its name) with its vector drawing beside
// it, all drawn without a problem.
TEST_F(MethodSheetTest, EverySheetAndPictureIsShipped)
{
    const std::filesystem::path folder = state.DataPath / "Form";
    std::set<std::string> forms;
    std::set<std::string> pictures;
    rpt.FormPath(folder.string() + "/");
    rpt.Start();
    for (const MethodSheets::Sheet& sheet : MethodSheets::All()) {
        EXPECT_EQ(MethodSheets::Find(sheet.method, sheet.subType), &sheet);
        forms.insert(std::string(sheet.form));
        for (const std::int16_t unit : {0, 1}) {
            const std::string form(sheet.form);
            rpt.FormPath((unit == 1 ? folder / "SI" : folder).string() + "/");
            for (int k = 1; k <= MethodSheets::kPages; ++k) {
                SCOPED_TRACE(form + " page " + std::to_string(k));
                rpt.TopMargin(0);
                rpt.FormName(form);
                rpt.PageNo(k);
                for (const MethodSheets::Picture& picture : sheet.pages[static_cast<std::size_t>(k - 1)]) {
                    if (picture.field.empty())
                        continue;
                    pictures.insert(std::string(picture.file));
                    std::filesystem::path file = MethodSheets::PicturePath(state.DataPath, picture.file);
                    const std::string ext = file.extension().string();
                    if (ext == ".emf")
                        file.replace_extension(".png");
                    const std::string_view magic = ext == ".bmp"   ? std::string_view("BM")
                                                   : ext == ".jpg" ? std::string_view("\xFF\xD8\xFF")
                                                                   : std::string_view("\x89PNG");
                    EXPECT_TRUE(StartsWith(file, magic)) << file;
                    // and its vector drawing for the printed page beside it
                    EXPECT_FALSE(
                        reports::PrintedPicture(MethodSheets::PicturePath(state.DataPath, picture.file)).empty())
                        << file;
                    EXPECT_NO_THROW(rpt.SetFieldImage(picture.field, file.string())) << picture.field;
                }
                EXPECT_NO_THROW(rpt.DrawForm());
                rpt.NewPage();
            }
        }
    }
    rpt.End();
    EXPECT_TRUE(rpt.Document().problems.empty());
    EXPECT_EQ(forms.size(), 18u);
    EXPECT_EQ(pictures.size(), 41u);
}

TEST(MethodSheetPathTest, PicturesStayInTheirFolder)
{
    const std::filesystem::path data = "/data";
    EXPECT_EQ(MethodSheets::PicturePath(data, "KTBP1.emf"), std::filesystem::path("/data/Form/KTBP1.emf"));
    for (const std::string_view bad : {"", ".", "..", "../KTBP1.emf", "Form\\KTBP1.emf", "/etc/passwd", "C:x.bmp"})
        EXPECT_THROW(MethodSheets::PicturePath(data, bad), ReportError) << bad;
}

// A picture that is not there is the print error, once, and the run ends:
// nothing printed, no further message.
TEST_F(MethodSheetTest, AMissingPictureIsThePrintErrorOnce)
{
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "MethodSheetMissingPicture";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::filesystem::copy(state.DataPath / "Form", data / "Form", std::filesystem::copy_options::recursive);
    std::filesystem::remove(data / "Form" / "KTBP1.png");
    std::filesystem::remove(data / "Form" / "KTBP1.svg");
    state.DataPath = data;
    state.ReportWithCalcReport = 1;
    UseMethod(3);
    Print(1, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "環境エラー");
    EXPECT_NE(sink.messages[0].text.find("(1044)"), std::string::npos);
    EXPECT_NE(sink.messages[0].text.find("KTBP1.emf"), std::string::npos);
    EXPECT_EQ(jobs.printed, 0);
    EXPECT_TRUE(jobs.aborted);
    EXPECT_FALSE(jobs.finished);
    EXPECT_FALSE(rpt.Running());
    std::filesystem::remove_all(data);
}

} // namespace MethodSheet_test
} // namespace tarvek::anchor::basReport
