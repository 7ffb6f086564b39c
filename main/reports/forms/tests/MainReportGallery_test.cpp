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
#include "main/reports/engine/tests/ReferenceCase.h"
#include "main/reports/engine/tests/SelectionReferenceCase.h"
#include "main/reports/engine/tests/SimpleReportFixture.h"
#include "main/reports/engine/tests/SlopeReferenceSection.h"

#include "common/MessageSink.h"
#include "common/notentered.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/reports/engine/bas_hensu.h"
#include "main/reports/forms/MainReportOutputs.h"
#include "main/results/engine/ComparisonWorkbook.h"
#include "main/results/forms/ComparisonPictureFiles.h"
#include "main/section/forms/SectionPicture.h"
#include "main/section/forms/SectionView.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "platform/reports/forms/ReportRenderer.h"
#include "platform/xlsx/ExcelModule.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/OfficePdf.h"
#include "testsupport/ReportGallery.h"
#include "testsupport/ScratchDir.h"

#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::mainreports::forms {
namespace {

namespace fs = std::filesystem;
namespace gallery = test_support::gallery;
namespace reference = reference_case;

// The reference case searched with `body`, with or without the maintenance
// works in its estimate, computed once for all the families that print it.
reference::ReferenceCase& Reference(reference::Body body, bool maintenance)
{
    static std::map<std::pair<reference::Body, bool>, std::unique_ptr<reference::ReferenceCase>> cases;
    std::unique_ptr<reference::ReferenceCase>& c = cases[{body, maintenance}];
    if (!c)
        c = std::make_unique<reference::ReferenceCase>(body, reference::Estimate{maintenance, true});
    return *c;
}

// Where a finished document goes: kept in memory for the gallery.
class KeptDocument : public docx::DocumentDelivery {
public:
    explicit KeptDocument(test_support::KeepingDelivery& to) : to_(&to) {}
    Result Deliver(std::string_view package, const std::string& suggestedName) override
    {
        return to_->Deliver(package, suggestedName);
    }

private:
    test_support::KeepingDelivery* to_;
};

// The reports as the windows reach them, on the reference case `rc`.
struct CaseReports {
    CaseReports(reference::ReferenceCase& rc, const fs::path& temporary, MessageSink& sink)
    {
        MainReportSources s;
        s.factoryDataDir = fs::path(TARVEK_FACTORY_DATA_DIR);
        s.temporaryDir = temporary;
        s.pageNumbers = [] { return true; };
        s.designCase = [&rc]() -> casedata::DesignCase* { return &rc.c; };
        s.hanType = [&rc] { return static_cast<int>(rc.hanryoku.HanType()); };
        s.anchorResults = [&rc] { return rc.AnchorResults(); };
        s.pumpEvents = [] {};
        s.delivery = [this](QWidget*, MessageSink&) { return std::make_unique<KeptDocument>(delivery); };
        outputs = std::make_unique<MainReportOutputs>(std::move(s), sink);
    }

    test_support::KeepingDelivery delivery;
    std::unique_ptr<MainReportOutputs> outputs;
};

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

    // Writes the pages a window's report request builds into <family>/<name>.pdf.
    void PrintDocument(const std::string& family, const std::string& name,
                       const std::shared_ptr<const reports::ReportDocument>& document)
    {
        ASSERT_NE(document, nullptr) << name << ": " << (sink.messages.empty() ? "" : sink.messages.back().text);
        ASSERT_TRUE(document->problems.empty()) << name << ": " << document->problems.front().text;
        const fs::path pdf = gallery::Folder(family) / (name + ".pdf");
        reports::ReportRenderer::WritePdf(*document, pdf);
        printed.push_back(pdf);
    }

    // Writes the document a window's Word button delivered into
    // <family>/<name>.docx.
    void KeepDocument(const std::string& family, const std::string& name, CaseReports& reports)
    {
        ASSERT_FALSE(reports.delivery.bytes.empty()) << name;
        documents.push_back(gallery::Write(gallery::Folder(family) / (name + ".docx"), reports.delivery.bytes));
        reports.delivery.bytes.clear();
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

// The cost list of the reference case as the results window prints it and
// writes it into Word, for each family of reaction body (the site-cast crib
// frame, GRASP, a precast product), with and without the maintenance works
// in the estimate, amounts only and amounts with the working days: the
// results window's list of every searched pattern, priced from the factory
// files.
TEST_F(MainReportGallery, CostList)
{
    struct Family {
        reference::Body body;
        const char* name;
    };
    for (const Family family : {Family{reference::Body::CribFrame, "genba"}, Family{reference::Body::Grasp, "grasp"},
                                Family{reference::Body::PcFrame, "niji"}}) {
        for (const bool maintenance : {true, false}) {
            reference::ReferenceCase& rc = Reference(family.body, maintenance);
            ASSERT_FALSE(rc.outcome.Failure) << rc.outcome.Failure->text;
            const std::vector<std::vector<std::string>> texts = rc.ListTexts();
            CaseReports reports(rc, scratch.path(), sink);
            for (const int days : {0, 1}) {
                const std::string name = std::string("cost-list-") + family.name + (maintenance ? "-maintenance" : "") +
                                         (days != 0 ? "-days" : "");
                results::MainReportRequest request;
                request.kind = results::MainReportKind::CostList;
                request.number = days;
                request.listTexts = &texts;
                PrintDocument("cost-list", name, reports.outputs->Build(request));
                results::DocumentStop stop;
                ASSERT_TRUE(
                    reports.outputs->DocumentCostList(HanryokuKindName(rc.c.HanDesign, true), days, texts, stop))
                    << name;
                KeepDocument("cost-list", name, reports);
            }
        }
    }
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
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

// The placement-range sheet of each layout, with and without the
// maintenance cost: the reference case searched with the body of the layout
// (the site-cast crib frame, the cross block, a precast product, GRASP), the
// list by range of the cheapest pattern (the row ticked on opening) as
// "反力体範囲別計算" opens it, printed and written into Word from the record
// its buttons store.
TEST_F(MainReportGallery, PlacementRangeSheets)
{
    struct Layout {
        int sheet;
        reference::Body body;
    };
    for (const Layout layout : {Layout{1, reference::Body::CribFrame}, Layout{2, reference::Body::CrossBlock},
                                Layout{3, reference::Body::PcFrame}, Layout{4, reference::Body::Grasp}}) {
        for (const bool ijikanri : {true, false}) {
            reference::ReferenceCase& rc = Reference(layout.body, ijikanri);
            int sheet = 0;
            const results::RangeReportData d =
                rc.RangeSheet(rc.PatternOfRow(1), HanryokuKindName(rc.c.HanDesign, false), sheet);
            ASSERT_EQ(sheet, layout.sheet);
            const std::string name = "range-sheet" + std::to_string(sheet) + (ijikanri ? "-maintenance" : "");
            CaseReports reports(rc, scratch.path(), sink);
            results::MainReportRequest request;
            request.kind = results::MainReportKind::PlacementRange;
            request.number = sheet;
            request.rangeData = &d;
            PrintDocument("range-sheet", name, reports.outputs->Build(request));
            results::DocumentStop stop;
            ASSERT_TRUE(reports.outputs->DocumentPlacementRangeSheet(sheet, d, stop)) << name;
            KeepDocument("range-sheet", name, reports);
        }
    }
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    CheckAll();
}

// The comparison of the reference case's three cheapest patterns as the
// comparison window writes it: each proposal's layout drawn on the section
// as the automatic-calculation window draws it, the product picture of the
// precast frame, the cost lines of each pattern's estimate.
TEST_F(MainReportGallery, Comparison)
{
    reference::ReferenceCase& rc = Reference(reference::Body::PcFrame, true);
    const results::ProposalSet set = rc.Proposals(3, HanryokuKindName(rc.c.HanDesign, true));
    ASSERT_EQ(set.proposals.size(), 3u);
    results::ComparisonCase c;
    c.requiredForce = rc.c.AnchorDesign.sngGRest[1];
    c.days = rc.c.RodoChoice.IsDayConstruct != 0;
    c.maintenance = rc.c.RodoChoice.IsIjikanri != 0;
    c.bodyBitmapName = results::ReactionBodyBitmapName(rc.c.HanDesign, rc.c.HanDesign2);
    results::ComparisonPictureFiles pictures(
        fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "BMP", scratch.path(),
        {[&rc](int index, QImage& image, double& shortest, double& longest) {
            reference::ShownPattern shown = rc.Show(index);
            section::PatternPictureView picture(rc.c.Section);
            picture.View().resize(640, 640);
            picture.SetResult(std::move(shown.drawing));
            image = picture.View().pictureImage(640);
            shortest = kNotEnteredDouble;
            longest = kNotEnteredDouble;
            if (!shown.values.AnchorRows.empty()) {
                layout::RowLengths lengths{};
                for (std::size_t r = 0; r < shown.values.AnchorRows.size() && r < lengths.size(); ++r)
                    lengths[r] = shown.values.AnchorRows[r].AnchorLength;
                shortest = layout::Anchor_DrawModule::AnchorLengthMinMax(0, lengths);
                longest = layout::Anchor_DrawModule::AnchorLengthMinMax(1, lengths);
            }
            return true;
        }});
    xlsx::ExcelOutputState state;
    const fs::path book = gallery::Folder("comparison") / "比較表.xlsx";
    ASSERT_TRUE(results::WriteComparisonWorkbook(fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Default" /
                                                     results::kComparisonLayoutFile,
                                                 book, scratch.path(), set, c, *rc.bridge, pictures, state));
    if (!test_support::HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the workbook is written but not converted";
    for (const fs::path& pdf : test_support::ConvertToPdf({book}, book.parent_path(), scratch / "profile")) {
        const auto faults = gallery::CheckPdf(pdf);
        EXPECT_TRUE(faults.empty()) << gallery::Describe(faults);
    }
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

// The simple report of the reference case as the automatic-calculation
// window prints it and writes it into Word, for the first listed pattern of
// each anchor method (KTB, SEEE, SHS, RSI: the method pages of each result
// kind): the pattern shown on the window, its section picture saved as the
// window saves it.
TEST_F(MainReportGallery, SimpleReport)
{
    reference::ReferenceCase& rc = Reference(reference::Body::CribFrame, false);
    std::map<int, int> firstOfKind; // result kind -> pattern index
    for (int row = 1; row <= rc.list->RowCount(); ++row) {
        const int index = rc.PatternOfRow(row);
        const anchor::TypKekka& r = rc.c.SearchTables.Result(index);
        if (r.ErrNo == 0)
            firstOfKind.emplace(r.intKekkaType, index);
    }
    ASSERT_EQ(firstOfKind.size(), 4u);
    CaseReports reports(rc, scratch.path(), sink);
    for (const auto& [kind, index] : firstOfKind) {
        reference::ShownPattern shown = rc.Show(index);
        section::PatternPictureView picture(rc.c.Section);
        picture.SetResult(std::move(shown.drawing));
        const fs::path svg = scratch / (std::string(section::kWordPictureStem) + ".svg");
        picture.View().savePicture(svg);
        const fs::path png = fs::path(svg).replace_extension(".png");
        const std::string name = "simple-kind" + std::to_string(kind);
        const SimpleReportData data = SimpleReportDataOf(rc.c, rc.AnchorResults().first, shown.values, png);
        Print("simple-report", name, [&](reports::ReportControl& rpt) {
            return MakeSimpleReport(rpt,
                                    PreviewSettings{fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form", true,
                                                    reports::EllFontFlags::Available(),
                                                    fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "Form"},
                                    data);
        });
        ASSERT_EQ(reports.outputs->WordSimpleReport(shown.values, png), section::WordOutcome::Done) << name;
        KeepDocument("simple-report", name, reports);
    }
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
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

// The simple report's result table prints the decided anchor body length as
// it is decided, to 0.1 m, as its own length list and its Word report print
// it: the case's La 4.5 reads "4.5", not "4.50", on every method's page.
TEST_F(MainReportGallery, SimpleReportResultTablePrintsLaToATenthOfAMetre)
{
    const QRegularExpression decided(QStringLiteral("(^|\\s)4\\.5(\\s|$)"));
    const QRegularExpression hundredths(QStringLiteral("(^|\\s)4\\.50(\\s|$)"));
    for (const int kind : {0, 1, 3, 5}) {
        simple_fixture::Fixture f;
        f.data.result.intKekkaType = static_cast<std::int16_t>(kind);
        f.SetRows(simple_fixture::Rows(3));
        reports::ReportImageStore store;
        reports::ReportControl rpt(store);
        ASSERT_GT(
            MakeSimpleReport(
                rpt,
                PreviewSettings{simple_fixture::Factory("DedezoVovi"), true, {}, simple_fixture::Factory("DividoDova")},
                f.data),
            0);
        const fs::path pdf = scratch / "simple-la.pdf";
        reports::ReportRenderer::WritePdf(rpt.Document(), pdf);
        const QString first = QString::fromStdString(test_support::PdfText(pdf, 1));
        EXPECT_TRUE(decided.match(first).hasMatch()) << "kind " << kind << "\n" << first.toStdString();
        EXPECT_FALSE(hundredths.match(first).hasMatch()) << "kind " << kind << "\n" << first.toStdString();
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
