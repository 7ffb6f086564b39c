// The gallery of the main program's reports: the cost list, the selection
// conditions, the placement-range sheets, the quantity sheets and list, the
// simple report and the coordinate tables of the reference cases, each
// printed to PDF as the print button writes it and (where the family has
// one) written as the .docx the Word button delivers, converted by
// LibreOffice. Everything goes into the gallery folder and stays there;
// every page of either target passes the page checks.

#include "main/quantity/engine/QuantityWorkbook.h"
#include "main/reports/engine/CostListPages.h"
#include "main/reports/engine/PlacementRangeSheets.h"
#include "main/reports/engine/QuantitySheets.h"
#include "main/reports/engine/SelectionConditions.h"
#include "main/reports/engine/SimpleReportPages.h"
#include "main/reports/engine/basWordOutCostList.h"
#include "main/reports/engine/basWordOutPlacement.h"
#include "main/reports/engine/basWordOutSelection.h"
#include "main/reports/engine/basWordOutSimple.h"
#include "main/reports/engine/basZahyou.h"
#include "main/reports/engine/tests/CostListFixture.h"
#include "main/reports/engine/tests/QuantityReferenceCase.h"
#include "main/reports/engine/tests/RangeReportFixture.h"
#include "main/reports/engine/tests/SelectionReferenceCase.h"
#include "main/reports/engine/tests/SimpleReportFixture.h"
#include "main/reports/engine/tests/SlopeReferenceSection.h"

#include "common/MessageSink.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "platform/reports/forms/ReportRenderer.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/OfficePdf.h"
#include "testsupport/ReportGallery.h"
#include "testsupport/ScratchDir.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvek::mainreports::forms {
namespace {

namespace fs = std::filesystem;
namespace gallery = test_support::gallery;

// The pages of one family: a page builder's run written as PDF and a Word
// run's document, both under the family's folder.
class MainReportGallery : public ::testing::Test {
protected:
    // Writes the pages `build` makes into <family>/<name>.pdf.
    void Print(const std::string& family, const std::string& name,
               const std::function<int(reports::ReportControl&)>& build)
    {
        reports::ReportImageStore store;
        reports::ReportControl rpt(store);
        ASSERT_GT(build(rpt), 0) << name;
        ASSERT_TRUE(rpt.Document().problems.empty()) << name << ": " << rpt.Document().problems.front().text;
        const fs::path pdf = gallery::Folder(family) / (name + ".pdf");
        reports::ReportRenderer::WritePdf(rpt.Document(), pdf);
        printed.push_back(pdf);
    }

    // Writes the document `write` delivers into <family>/<name>.docx.
    void Word(const std::string& family, const std::string& name, const std::function<WordRunOutcome(WordRun&)>& write,
              const WordSettings& settings = cost_list_test::FactoryWord())
    {
        test_support::KeepingDelivery delivery;
        docx::WordOutput out(&delivery);
        WordRun run(out, settings);
        ASSERT_EQ(write(run), WordRunOutcome::Done) << name;
        ASSERT_FALSE(delivery.bytes.empty()) << name;
        documents.push_back(gallery::Write(gallery::Folder(family) / (name + ".docx"), delivery.bytes));
    }

    // Writes a workbook the quantity window's Excel buttons save into
    // <family>/<name>.xlsx.
    void Workbook(const std::string& family, const std::string& name, const xlsx::Workbook& book)
    {
        const fs::path file = gallery::Folder(family) / (name + ".xlsx");
        quantity::SaveQuantityWorkbook(book, file, scratch.path());
        documents.push_back(file);
    }

    // Every page of every file passes the checks, but for the faults still
    // listed as left (gallery-faults-left.txt beside this test).
    void CheckAll(const gallery::CheckOptions& options = {})
    {
        const fs::path left =
            fs::path(TARVEK_SOURCE_DIR) / "main" / "reports" / "forms" / "tests" / "gallery-faults-left.txt";
        for (const fs::path& pdf : printed) {
            const std::string why = gallery::FaultsLeftFailure(pdf, left, options);
            EXPECT_TRUE(why.empty()) << why;
        }
        if (documents.empty())
            return;
        if (!test_support::HasOffice())
            GTEST_SKIP() << "LibreOffice (soffice) is not installed: the printed pages are checked, the .docx files "
                            "are written but not converted (scripts/install-deps.sh installs it)";
        // One run of LibreOffice for the family (each start costs seconds).
        const fs::path folder = documents.front().parent_path() / "from-docx";
        fs::create_directories(folder);
        const std::vector<fs::path> pdfs = test_support::ConvertToPdf(documents, folder, scratch / "profile");
        for (const fs::path& pdf : pdfs) {
            const std::string why = gallery::FaultsLeftFailure(pdf, left, options);
            EXPECT_TRUE(why.empty()) << why;
        }
    }

    test_support::ScratchDir scratch;
    RecordingMessageSink sink;
    std::vector<fs::path> printed, documents;
};

// The cost list of 36 priced patterns (three sheets) of each family of
// reaction body (site-cast frame, GRASP, secondary product), with and
// without the maintenance columns and the working days, and the Word list
// of the same rows.
TEST_F(MainReportGallery, CostList)
{
    const cost_list_test::ListTexts texts = cost_list_test::PricedList(36);
    struct Family {
        int typeHan;
        const char* name;
    };
    for (const Family family : {Family{0, "genba"}, Family{5, "grasp"}, Family{6, "niji"}}) {
        for (const bool maintenance : {true, false}) {
            for (const int days : {0, 1}) {
                const CostListInputs in = cost_list_test::Inputs(texts, family.typeHan, maintenance);
                const std::string name = std::string("cost-list-") + family.name + (maintenance ? "-maintenance" : "") +
                                         (days != 0 ? "-days" : "");
                Print("cost-list", name, [&](reports::ReportControl& rpt) {
                    return MakeCostListReport(rpt, cost_list_test::FactoryPreview(), in, 100, days);
                });
                Word("cost-list", name, [&](WordRun& run) { return WordCostList(run, in.kindName, days, in); });
            }
        }
    }
    CheckAll();
}

// The selection conditions of the two reference cases: the methods the
// search narrowed by marks, and every permanent method without a mark.
TEST_F(MainReportGallery, SelectionConditions)
{
    using selection_reference::SelectionCase;
    const std::pair<const char*, SelectionCase> cases[] = {
        {"selection-conditions-search", selection_reference::NarrowedBySearch()},
        {"selection-conditions-all-methods", selection_reference::FromAllMethods()},
    };
    for (const auto& [name, c] : cases) {
        ASSERT_GT(c.anchor.intTendonNum, 0) << name;
        Print("selection-conditions", name, [&](reports::ReportControl& rpt) {
            return MakeSelectionConditionsReport(rpt, cost_list_test::FactoryPreview(), c.marks, c.anchor);
        });
        Word("selection-conditions", name,
             [&](WordRun& run) { return WordSelectionConditions(run, c.marks, c.anchor); });
    }
    CheckAll();
}

// Each of the four placement-range sheets over ten ranges, with and
// without the maintenance cost.
TEST_F(MainReportGallery, PlacementRangeSheets)
{
    const results::RangeReportData d = test_fixtures::RangeData(10);
    for (int sheet = 1; sheet <= 4; ++sheet) {
        for (const bool ijikanri : {true, false}) {
            const std::string name = "range-sheet" + std::to_string(sheet) + (ijikanri ? "-maintenance" : "");
            Print("range-sheet", name, [&](reports::ReportControl& rpt) {
                return MakePlacementRangeReport(rpt, cost_list_test::FactoryPreview(), sheet, d, ijikanri);
            });
            Word("range-sheet", name, [&](WordRun& run) { return WordPlacementRangeSheet(run, sheet, d, ijikanri); });
        }
    }
    CheckAll();
}

// The quantity sheets (summary, a calculation sheet of each type, the
// tally), the quantity list of both headings and the two workbooks of the
// list window, of the quantity reference case as 計算書作成 builds it: the
// print buttons with "総括/計算/集計を一括で出力する" on, the Excel buttons.
TEST_F(MainReportGallery, QuantitySheetsAndList)
{
    quantity_reference::ReferenceCase q;
    int shown = 0;
    q.window.whileShown = [&](quantity::QuantityListSession& session) {
        ++shown;
        session.SetBulk(true);
        session.SetPrintFlags();
        Print("quantity-sheets", "quantity-sheets", [&](reports::ReportControl& rpt) {
            return MakeQuantitySheetReport(rpt, cost_list_test::FactoryPreview(), session.Lists(), sink);
        });
        Workbook("quantity-sheets", "quantity-sheets-excel", quantity::MakeKeisanBook(session.Lists()));
        for (const std::int16_t header : {std::int16_t{0}, std::int16_t{1}}) {
            session.SetHeaderKind(header);
            const std::string name = "quantity-list" + std::to_string(header);
            Print("quantity-sheets", name, [&](reports::ReportControl& rpt) {
                return MakeQuantityListReport(rpt, cost_list_test::FactoryPreview(), header, session.Lists(), sink);
            });
            Workbook("quantity-sheets", name + "-excel", quantity::MakeIchiranSheet(session.Lists(), header));
        }
    };
    ASSERT_EQ(q.Build(), quantity::BuildOutcome::Shown) << (q.sink.messages.empty() ? "" : q.sink.messages[0].text);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(q.sink.messages.empty()) << q.sink.messages.front().text;
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    CheckAll({false, true});
}

// The simple report of each result kind (the landslide and the slope
// pages, the criteria, each method page).
TEST_F(MainReportGallery, SimpleReport)
{
    for (const int kind : {0, 1, 3, 5}) {
        simple_fixture::Fixture f;
        f.data.result.intKekkaType = static_cast<std::int16_t>(kind);
        f.data.anchor.bytEffClamp = 1;
        f.SetRows(simple_fixture::Rows(3));
        const std::string name = "simple-kind" + std::to_string(kind);
        Print("simple-report", name, [&](reports::ReportControl& rpt) {
            return MakeSimpleReport(
                rpt,
                PreviewSettings{simple_fixture::Factory("DedezoVovi"), true, {}, simple_fixture::Factory("DividoDova")},
                f.data);
        });
        Word(
            "simple-report", name, [&](WordRun& run) { return WordSimpleReport(run, f.data); },
            WordSettings{simple_fixture::Factory("DedezoVovi"), simple_fixture::Factory("DividoDova"), true});
    }
    CheckAll();
}

// The simple report's stress units print in one piece beside their values,
// "N/mm²", for both rules of the ground and the repeated-injection kind (the
// unit's field set its text at the left of a box that ends where the form's
// "²" begins: "1.0 N/mm   ²").
TEST_F(MainReportGallery, SimpleReportStressUnitsPrintInOnePiece)
{
    const QRegularExpression loose(QStringLiteral("N\\s*/\\s*mm\\s*²"));
    for (const int kind : {0, 5}) {
        for (const std::uint8_t assType : {std::uint8_t{0}, std::uint8_t{1}}) {
            simple_fixture::Fixture f;
            f.data.result.intKekkaType = static_cast<std::int16_t>(kind);
            f.data.anchor.bytAssType = assType;
            f.SetRows(simple_fixture::Rows(3));
            reports::ReportImageStore store;
            reports::ReportControl rpt(store);
            ASSERT_GT(MakeSimpleReport(
                          rpt,
                          PreviewSettings{
                              simple_fixture::Factory("DedezoVovi"), true, {}, simple_fixture::Factory("DividoDova")},
                          f.data),
                      0);
            const fs::path pdf = scratch / "simple.pdf";
            reports::ReportRenderer::WritePdf(rpt.Document(), pdf);
            const QString text = QString::fromStdString(test_support::PdfText(pdf));
            int units = 0;
            for (auto m = loose.globalMatch(text); m.hasNext();) {
                EXPECT_EQ(m.next().captured().toStdString(), "N/mm²") << "kind " << kind << " rule " << int(assType);
                ++units;
            }
            EXPECT_GE(units, 2) << "kind " << kind << " rule " << int(assType) << "\n" << text.toStdString();
        }
    }
}

// The coordinate tables of the reference section: the ground, three strata
// lines, the slip surface of one circle, the anchorage ground and the
// strata.
TEST_F(MainReportGallery, CoordinateTables)
{
    const section::SlopeSection s = slope_reference::Section();
    Print("coordinate-tables", "coordinate-tables", [&](reports::ReportControl& rpt) {
        return PreviewCoordinateTables(rpt, cost_list_test::FactoryPreview(), s);
    });
    Word("coordinate-tables", "coordinate-tables", [&](WordRun& run) { return WordCoordinateTables(run, s); });
    CheckAll();
}

} // namespace
} // namespace tarvek::mainreports::forms
