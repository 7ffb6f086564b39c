// Both builders of the simple report over every kind of page they make
// (each method kind, both criteria and safety-factor pages, both landslide
// pages, one to four row pages), against the shipped forms and templates:
// every form and field a page uses exists (a missing field would be error
// 1043, a value that reached no field a problem of the document), and
// every template, placeholder and table row the document uses exists (the
// writer's trace names what it could not find).

#include "main/reports/engine/basWordOutSimple.h"

#include "main/reports/engine/tests/SimpleReportFixture.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

namespace tarvek::mainreports {
namespace {

using simple_fixture::Factory;
using simple_fixture::Fixture;
using simple_fixture::FormFolder;
using simple_fixture::Rows;

struct Variant {
    int kind;
    std::uint8_t ass;
    std::uint8_t calc;
    std::uint8_t clamp;
    int rows;
};

std::vector<Variant> Variants()
{
    std::vector<Variant> out;
    for (int kind = 0; kind <= 9; ++kind)
        for (std::uint8_t ass : {0, 1})
            for (std::uint8_t calc : {0, 1})
                for (std::uint8_t clamp : {0, 1})
                    out.push_back({kind, ass, calc, clamp, 3});
    for (int rows : {0, 37, 38, 75, 112})
        out.push_back({0, 0, 0, 0, rows});
    return out;
}

std::string Name(const Variant& v)
{
    return "kind " + std::to_string(v.kind) + " ass " + std::to_string(v.ass) + " calc " + std::to_string(v.calc) +
           " clamp " + std::to_string(v.clamp) + " rows " + std::to_string(v.rows);
}

void Apply(Fixture& f, const Variant& v)
{
    f.data.result.intKekkaType = static_cast<std::int16_t>(v.kind);
    f.data.anchor.bytAssType = v.ass;
    f.data.anchor.bytCalType = v.calc;
    f.data.anchor.bytEffClamp = v.clamp;
    f.SetRows(Rows(v.rows));
}

TEST(SimpleReportForms, EveryPageFindsItsFormsAndFields)
{
    FormFolder forms;
    const PreviewSettings settings{forms.path(), true, {}, Factory("DividoDova")};
    for (const Variant& v : Variants()) {
        Fixture f;
        Apply(f, v);
        reports::ReportImageStore store;
        reports::ReportControl rpt(store);
        int pages = 0;
        ASSERT_NO_THROW(pages = MakeSimpleReport(rpt, settings, f.data)) << Name(v);
        EXPECT_EQ(pages, rpt.Document().PageCount()) << Name(v);
        for (const auto& p : rpt.Document().problems)
            ADD_FAILURE() << Name(v) << ": sheet " << p.sheet << ": " << p.text;
    }
}

TEST(SimpleReportForms, EveryDocumentFindsItsTemplatesPlaceholdersAndRows)
{
    const WordSettings settings{Factory("DedezoVovi"), Factory("DividoDova"), true};
    for (const Variant& v : Variants()) {
        Fixture f;
        Apply(f, v);
        test_support::KeepingDelivery delivery;
        docx::WordOutput out(&delivery);
        docx::WriteTrace trace;
        out.SetTrace(&trace);
        WordRun run(out, settings);
        ASSERT_NO_THROW(EXPECT_EQ(WordSimpleReport(run, f.data), WordRunOutcome::Done)) << Name(v);
        EXPECT_EQ(delivery.calls, 1) << Name(v);
        for (const auto& miss : trace.missedFields)
            ADD_FAILURE() << Name(v) << ": " << miss;
        for (const auto& misfit : trace.tableMisfits)
            ADD_FAILURE() << Name(v) << ": " << misfit;
        // the table pages: one per 37 rows begun, at least one
        const auto copies = std::count(trace.templates.begin(), trace.templates.end(), "簡易報告書2.doc");
        EXPECT_EQ(copies, std::max(1, (v.rows + 36) / 37)) << Name(v);
    }
}

} // namespace
} // namespace tarvek::mainreports
