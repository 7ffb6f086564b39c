#include "main/reports/engine/basPreview.h"

#include "platform/reports/engine/ReportImageStore.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tarvek::mainreports {
namespace {

// A page-number form of each kind in a scratch folder, so the stamps are
// checked without the factory forms.
void WriteStampForms(const std::filesystem::path& folder)
{
    const auto form = [&](const char* file, const char* field) {
        std::ofstream out(folder / std::filesystem::u8path(file));
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << "<pageform version=\"1\" paper=\"A4\" orientation=\"portrait\">\n"
            << "  <page number=\"1\">\n"
            << "    <field name=\"" << field << "\" box=\"9000 200 11000 700\" font=\"ＭＳ 明朝\" size=\"105\"/>\n"
            << "  </page>\n</pageform>\n";
    };
    form("ページ.jfm", "ページ");
    form("PageNo.jfm", "Page");
}

std::vector<std::string> Texts(const reports::ReportDocument& doc)
{
    std::vector<std::string> texts;
    for (const auto& sheet : doc.sheets)
        for (const auto& item : sheet.items)
            if (const auto* text = std::get_if<reports::TextItem>(&item))
                texts.push_back(text->text);
    return texts;
}

TEST(basPreview, StampsCarryTheNumberOnlyWithPageNumbersOn)
{
    test_support::ScratchDir dir;
    WriteStampForms(dir.path());
    struct Case {
        bool pageNumbers;
        bool noStamp; // DrawPageNoStamp instead of DrawPageStamp
        std::vector<std::string> texts;
    };
    for (const Case& c :
         {Case{true, false, {"3"}}, Case{false, false, {}}, Case{true, true, {"3"}}, Case{false, true, {}}}) {
        reports::ReportImageStore store;
        reports::ReportControl rpt(store);
        PreviewSettings settings{dir.path(), c.pageNumbers, {}};
        SetUpOutput(rpt, PrinterMode::None, 500);
        StartRun(rpt, settings, c.noStamp ? "PageNo.jfm" : "ページ.jfm");
        if (c.noStamp)
            DrawPageNoStamp(rpt, settings, 3);
        else
            DrawPageStamp(rpt, settings, 3);
        rpt.NewPage();
        rpt.End();
        // the stamp is drawn either way: one sheet
        ASSERT_EQ(rpt.Document().sheets.size(), 1u);
        EXPECT_EQ(Texts(rpt.Document()), c.texts) << c.pageNumbers << c.noStamp;
        EXPECT_TRUE(store.Exists(kWorkFile));
        if (c.noStamp) {
            EXPECT_EQ(rpt.TopMargin(), 0);
        }
    }
}

} // namespace
} // namespace tarvek::mainreports
