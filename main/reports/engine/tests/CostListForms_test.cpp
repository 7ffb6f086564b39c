// The cost list's page forms and Word templates against the builders that
// fill them: every body type, both estimate options and both list kinds,
// over rows that take every way through the row fill. Every form and field
// a run reaches is there (a field a form lacks ends the run), every
// placeholder and table row the Word list writes is found, nothing is left
// unfilled, and every cost-list form and template of the factory folder is
// reached by some run.

#include "main/reports/engine/CostListPages.h"
#include "main/reports/engine/basWordOutCostList.h"
#include "main/reports/engine/tests/CostListFixture.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvek::mainreports::cost_list_test {
namespace {

// Rows through every branch of the fill.
ListTexts EveryWayList()
{
    return ListOf({
        PricedRow(0),
        With(PricedRow(1), {{14, ""}}),
        With(PricedRow(2), {{11, ""}}),
        With(PricedRow(3), {{22, "0"}, {31, "試験枠"}}),
        With(PricedRow(4), {{22, "0"}, {17, ""}}),
        With(PricedRow(5), {{31, "RC3015,BP4016"}}),
        With(PricedRow(6), {{22, "0"}, {31, "RC3015,BP4016"}}),
        With(PricedRow(7), {{20, "0"}, {21, "0"}}),
        With(PricedRow(8), {{16, "許容規格なし"}}),
    });
}

std::set<std::string> FactoryFiles(const std::string& prefix, const std::string& extension)
{
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(FactoryForms())) {
        const std::u8string u8 = e.path().filename().u8string();
        const std::string name(u8.begin(), u8.end());
        if (name.rfind(prefix, 0) == 0 && e.path().extension() == extension)
            files.insert(name);
    }
    return files;
}

TEST(CostListForms, EveryRunFindsItsFormsFieldsAndPlaceholders)
{
    const ListTexts texts = EveryWayList();
    std::set<std::string> forms{"List_Header.jfm", "ページ.jfm"};
    std::set<std::string> templates;
    for (int typeHan = 0; typeHan <= 23; ++typeHan) {
        for (bool maintenance : {true, false}) {
            for (int days : {0, 1}) {
                const std::string name =
                    std::to_string(typeHan) + (maintenance ? " maintenance" : "") + (days != 0 ? " days" : "");
                CostListInputs in = Inputs(texts, typeHan, maintenance);

                reports::ReportImageStore store;
                reports::ReportControl rpt(store);
                ASSERT_NO_THROW(MakeCostListReport(rpt, FactoryPreview(), in, 100, days)) << name;
                for (const auto& p : rpt.Document().problems)
                    ADD_FAILURE() << name << ": " << p.text;
                const CostListFamily family = FamilyOf(typeHan);
                forms.insert(CostListTitleForm(family, maintenance, days != 0));
                forms.insert(CostListRowForm(family, maintenance, days != 0));
                forms.insert(CostListEndLineForm(family));

                test_support::KeepingDelivery delivery;
                docx::WordOutput out(&delivery);
                docx::WriteTrace trace;
                out.SetTrace(&trace);
                WordRun run(out, FactoryWord());
                ASSERT_EQ(WordCostList(run, in.kindName, days, in), WordRunOutcome::Done) << name;
                for (const auto& m : trace.missedFields)
                    ADD_FAILURE() << name << ": " << m;
                for (const auto& m : trace.tableMisfits)
                    ADD_FAILURE() << name << ": " << m;
                templates.insert(trace.templates.begin(), trace.templates.end());
                const test_support::ReadBack doc(delivery.bytes);
                for (const auto& p : doc.Paragraphs())
                    EXPECT_EQ(p.find('#'), std::string::npos) << name << ": " << p;
            }
        }
    }
    std::set<std::string> factoryForms = FactoryFiles("List_", ".jfm");
    factoryForms.insert("ページ.jfm");
    EXPECT_EQ(forms, factoryForms);
    std::set<std::string> factoryTemplates;
    for (const auto& t : FactoryFiles("List_", ".docx"))
        factoryTemplates.insert(t.substr(0, t.size() - 1)); // asked for as ".doc"
    EXPECT_EQ(templates, factoryTemplates);
    EXPECT_EQ(templates.size(), 13u);
    EXPECT_EQ(forms.size(), 28u);
}

TEST(CostListForms, TheSimpleReportsStampShipsBesideTheCostLists)
{
    for (bool numbers : {true, false}) {
        reports::ReportImageStore store;
        reports::ReportControl rpt(store);
        const PreviewSettings settings = FactoryPreview(numbers);
        SetUpOutput(rpt, PrinterMode::None);
        StartRun(rpt, settings, "PageNo.jfm");
        DrawPageNoStamp(rpt, settings, 4);
        rpt.NewPage();
        rpt.End();
        EXPECT_EQ(SheetTexts(rpt.Document().Page(1)),
                  numbers ? std::vector<std::string>{"4"} : std::vector<std::string>{});
        EXPECT_EQ(rpt.Document().Page(1).orientation, reports::Orientation::Portrait);
    }
}

} // namespace
} // namespace tarvek::mainreports::cost_list_test
