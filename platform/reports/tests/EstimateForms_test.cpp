// The page forms shipped for the printed estimate tables: every one loads,
// and each carries every field the estimate report fills into it, wide
// enough for the longest text that chooses it.
#include "platform/reports/engine/PageForm.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportFonts.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::reports {
namespace {

namespace fs = std::filesystem;

fs::path FormFolder()
{
    return fs::path(TARVEK_SOURCE_DIR) / "data" / "DirOrov" / "Form";
}

TEST(EstimateForms, EveryShippedFormLoads)
{
    int forms = 0;
    for (const auto& entry : fs::directory_iterator(FormFolder())) {
        std::string extension = entry.path().extension().string();
        for (char& c : extension) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (extension != ".jfm") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_NO_THROW(LoadPageForm(entry.path()));
        ++forms;
    }
    // Title, page number, closing line, three headings and 32 row forms.
    EXPECT_EQ(forms, 38);
}

class EstimateFormsFill : public ::testing::Test {
protected:
    void SetUp() override
    {
        control.FormPath(FormFolder().string());
        control.OutDevice(5);
        control.ImageFileName("estimate-forms-test.rdf");
        control.CharOverFlow(1);
        control.PrintMode(2);
        control.FormName("Title.jfm");
        control.Start();
    }
    void TearDown() override
    {
        control.AbortDoc();
        ReportImageStore::Process().Remove("estimate-forms-test.rdf");
    }
    ReportControl control;
};

TEST_F(EstimateFormsFill, TitlePageAndClosingForms)
{
    // The header form is named in both spellings by the report.
    for (const char* name : {"Title.jfm", "TITLE.jfm"}) {
        control.FormName(name);
        control.TopMargin(400);
        EXPECT_EQ(control.SetFieldText("TITLE", "アンカー工 (2段/3段)"), 0);
        EXPECT_EQ(control.SetFieldText("SUBTITLE", "アラミドFRPグラウンドアンカー"), 0);
        EXPECT_EQ(control.SetFieldText("UtiwakeTitle", "アンカー工 "), 0);
        EXPECT_EQ(control.SetFieldText("ATARI", "(アンカー1本当り参考工費)"), 0);
        control.DrawForm();
    }
    control.FormName("Page.jfm");
    control.TopMargin(0);
    EXPECT_EQ(control.SetFieldText("Page", 12), 0);
    control.DrawForm();
    control.FormName("Sen.jfm");
    EXPECT_EQ(control.SetFieldText("Comment", "暦日換算率：1.450"), 0);
    control.DrawForm();
    for (const char* heading : {"RowTitle.jfm", "RowTitleDay.jfm", "RowTitleCalenderDay.jfm"}) {
        control.FormName(heading);
        EXPECT_NO_THROW(control.DrawForm()) << heading;
    }
}

// A row form is chosen by the lengths of name, specification and remarks,
// the unit's superscript and the day tables; the texts here are the longest
// that still choose the short variant, and the widest numbers.
TEST_F(EstimateFormsFill, EveryRowFormTakesItsFields)
{
    const std::string name22 = "アンカー工　削孔工 (1)"; // 22 bytes
    const std::string spec12 = "φ135mm以下 ";            // 12 bytes
    const std::string memo20 = "ロス率 K=1.5 (参考) ";   // 20 bytes
    ASSERT_EQ(ReportFonts::Bytes(name22), 22u);
    ASSERT_EQ(ReportFonts::Bytes(spec12), 12u);
    ASSERT_EQ(ReportFonts::Bytes(memo20), 20u);
    for (const bool day : {false, true}) {
        for (const bool ruby : {false, true}) {
            for (int variant = 0; variant < 8; ++variant) {
                const bool longName = (variant & 4) != 0;
                const bool longSpec = (variant & 2) != 0;
                const bool longMemo = (variant & 1) != 0;
                const std::string form = std::string(day ? "Day" : "") + (ruby ? "R" : "") + (longName ? "2" : "1") +
                                         "_" + (longSpec ? "2" : "1") + "_" + (longMemo ? "2" : "1") + ".jfm";
                SCOPED_TRACE(form);
                control.FormName(form);
                control.TopMargin(3700);
                // The long variants take at least 26 bytes without condensing.
                EXPECT_EQ(control.SetFieldText("NAME_1", longName ? name22 + "ｱｲｳ" + "ｴｵ" : name22), 0);
                EXPECT_EQ(control.SetFieldText("KIKAKU_1", longSpec ? spec12 + "(ＳＥＥＥ)" : spec12), 0);
                EXPECT_EQ(control.SetFieldText("MEMO_1", longMemo ? memo20 + "ｶｷｸｹｺｻ" : memo20), 0);
                EXPECT_EQ(control.SetFieldText("TAN_1", ruby ? "m" : "本"), 0);
                if (ruby) {
                    EXPECT_EQ(control.SetFieldText("RUBI_1", "3"), 0);
                }
                EXPECT_EQ(control.SetFieldText("RYO_1", "####.###"), 0);
                if (day) {
                    EXPECT_EQ(control.SetFieldText("TANKA_1", "1234.567"), 0);
                    EXPECT_EQ(control.SetFieldText("PRICE_1", "12345.6"), 0);
                    EXPECT_EQ(control.SetFieldText("PRICE_2", "  -  "), 0);
                } else {
                    EXPECT_EQ(control.SetFieldText("TANKA_1", "#,###,###"), 0);
                    EXPECT_EQ(control.SetFieldText("PRICE_1", "###,###,###"), 0);
                }
                control.DrawForm();
            }
        }
    }
    EXPECT_TRUE(control.Document().problems.empty());
}

} // namespace
} // namespace tarvek::reports
