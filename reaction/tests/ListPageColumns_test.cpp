// The list pages of the body reports are tables: on the shipped page forms
// each heading (a column's name, a group's name, a unit) stands over the
// values of its own column, every row keeps its column's x range, and the
// column is ruled off on both sides with no rule through its values.

#include "platform/reports/engine/PageForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::reaction {
namespace {

namespace fs = std::filesystem;
using reports::Box;
using reports::FormPage;

fs::path ShippedForm(const std::string& page)
{
    return fs::path(TARVEK_SOURCE_DIR) / "data" / "HanData" / "Form" / (page + ".jfm");
}

struct ColumnCase {
    const char* headingPage;         // the form the heading stands on
    const char* heading;             // a text, or a field of the heading page
    int occurrence;                  // which of equal headings, counted from the left
    const char* rowPage;             // the form the rows stand on
    std::vector<std::string> column; // the first row's fields of the column
    int rows;                        // the rows the row page holds
    bool group = false;              // a heading over several columns
};

// The columns as a reader names them, worked out from the page headings.
const std::vector<ColumnCase>& Cases()
{
    static const std::vector<ColumnCase> cases = [] {
        std::vector<ColumnCase> c;
        // The allowable-stress lists; I_1 and I_5 have the beam column.
        for (const char* page : {"I_1", "I_3", "I_5", "I_7"}) {
            const std::string name(page);
            const bool beams = name == "I_1" || name == "I_5";
            const bool twin = name == "I_5" || name == "I_7";
            const int rows = beams ? 24 : 12;
            auto add = [&](const char* heading, int occurrence, std::vector<std::string> column) {
                c.push_back({page, heading, occurrence, page, std::move(column), rows});
            };
            auto group = [&](const char* heading, std::vector<std::string> columns) {
                c.push_back({page, heading, 0, page, std::move(columns), rows, true});
            };
            if (beams)
                add("梁", 0, {"梁_1"});
            add("σs", 0, {"σs_1"});
            add("σc", 0, {"σc_1"});
            add("τc", 0, {"τc_1"});
            add("τo", 0, {"τo_1"});
            add("スター", 0, {"鉄筋径3_1"});
            add("ラップ", 0, {"鉄筋径3_1"});
            add("間隔", 0, {"間隔_1", "印_1"});
            add("（cm）", 0, {"間隔_1", "印_1"});
            add("判定", 0, {"判定_1"});
            if (twin) {
                add("σs'", 0, {"σs’_1"});
                group("（kgf／cm", {"σs_1", "σc_1", "τc_1", "τo_1", "σs’_1"});
                group("引張鉄筋", {"鉄筋径1_1", "本数1_1"});
                add("鉄筋径", 0, {"鉄筋径1_1"});
                add("本数", 0, {"本数1_1"});
                group("圧縮鉄筋", {"鉄筋径2_1", "本数2_1"});
                add("鉄筋径", 1, {"鉄筋径2_1"});
                add("本数", 1, {"本数2_1"});
                group("鉄筋量", {"鉄筋量1_1", "鉄筋量2_1"});
                group("（cm", {"鉄筋量1_1", "鉄筋量2_1"});
                add("引張", 0, {"鉄筋量1_1"});
                add("圧縮", 0, {"鉄筋量2_1"});
            } else {
                group("（kgf／cm", {"σs_1", "σc_1", "τc_1", "τo_1"});
                add("鉄筋径", 0, {"鉄筋径1_1"});
                add("本数", 0, {"本数1_1"});
                add("鉄筋量", 0, {"鉄筋量1_1"});
                add("（cm", 0, {"鉄筋量1_1"});
            }
        }
        // The limit-state result: the heading, the row and the limits are
        // three forms stacked by the writer.
        auto result = [&](const char* heading, int occurrence, const char* field) {
            c.push_back({"F100_5_3Title", heading, occurrence, "F100_5_3Row", {field}, 1});
        };
        result("鉄筋径", 0, "TekkinKei");
        result("本数", 0, "TekkinHonsuu");
        result("スター", 0, "StirrupKei");
        result("ラップ", 0, "StirrupKei");
        result("間隔", 0, "Kankaku");
        result("鉄筋比", 0, "Tekkinhi");
        result("曲げ", 0, "Moment");
        result("斜め", 0, "AssykuHakai");
        result("圧縮", 0, "AssykuHakai");
        result("せん断", 0, "Sendan");
        result("曲げ", 1, "MageHibi");
        result("ひび割れ", 0, "MageHibi");
        result("せん断", 1, "SendanHibi");
        result("ひび割れ", 1, "SendanHibi");
        result("判定", 0, "Hantei");
        c.push_back({"F100_5_3Range", "TekkinHiRange", 0, "F100_5_3Row", {"Tekkinhi"}, 1});
        c.push_back({"F100_5_3Range", "AssykuHakaiRange", 0, "F100_5_3Row", {"AssykuHakai"}, 1});
        // The steel wale's candidates.
        auto wale = [&](const char* heading, int occurrence, std::vector<std::string> column, bool group = false) {
            c.push_back({"OI_1", heading, occurrence, "OI_1", std::move(column), 25, group});
        };
        const std::vector<std::string> member = {"H_1", "×1_1", "B_1", "×2_1", "t1_1", "×3_1", "t2_1"};
        wale("部材", 0, member);
        wale("H×B×t1×t2", 0, member);
        wale("d2", 0, {"d2_1"});
        wale("d1", 0, {"d1_1"});
        wale("n", 0, {"n_1"});
        wale("m", 0, {"m_1"});
        wale("上部", 0, {"σx_1", "上部τx_1"}, true);
        wale("σx", 0, {"σx_1"});
        wale("τx", 0, {"上部τx_1"});
        wale("下部", 0, {"σ_1", "下部τｘ_1", "τｙ_1"}, true);
        wale("σ", 0, {"σ_1"});
        wale("τx", 1, {"下部τｘ_1"});
        wale("τy", 0, {"τｙ_1"});
        return c;
    }();
    return cases;
}

// The field of row `row` named as the first row's `first` ("σs_1" -> "σs_7").
std::string InRow(const std::string& first, int row)
{
    if (first.size() > 2 && first.compare(first.size() - 2, 2, "_1") == 0)
        return first.substr(0, first.size() - 1) + std::to_string(row);
    return first;
}

// The heading's box: the occurrence-th text (or field) of that name from
// the left, above the first row of fields.
bool FindHeading(const FormPage& page, const ColumnCase& c, Box& out)
{
    if (const reports::FormField* field = page.Find(c.heading)) {
        out = field->box;
        return true;
    }
    std::vector<Box> found;
    for (const reports::SheetItem& item : page.items)
        if (const auto* text = std::get_if<reports::TextItem>(&item))
            if (text->text == c.heading)
                found.push_back(text->box);
    std::sort(found.begin(), found.end(), [](const Box& a, const Box& b) { return a.left < b.left; });
    if (c.occurrence >= static_cast<int>(found.size()))
        return false;
    out = found[static_cast<std::size_t>(c.occurrence)];
    return true;
}

std::string Describe(const ColumnCase& c)
{
    return std::string(c.headingPage) + " \"" + c.heading + "\" #" + std::to_string(c.occurrence) + " over " +
           c.column.front();
}

TEST(ListPageColumns, EveryHeadingStandsOverTheValuesOfItsColumn)
{
    for (const ColumnCase& c : Cases()) {
        SCOPED_TRACE(Describe(c));
        const reports::PageForm headingForm = reports::LoadPageForm(ShippedForm(c.headingPage));
        const reports::PageForm rowForm = reports::LoadPageForm(ShippedForm(c.rowPage));
        ASSERT_FALSE(headingForm.pages.empty());
        ASSERT_FALSE(rowForm.pages.empty());
        const FormPage& rows = rowForm.pages.front();
        Box heading;
        ASSERT_TRUE(FindHeading(headingForm.pages.front(), c, heading)) << "no such heading";

        int left = 1 << 30;
        int right = -(1 << 30);
        int top = 1 << 30;
        int bottom = 0;
        for (const std::string& name : c.column) {
            const reports::FormField* field = rows.Find(name);
            ASSERT_NE(field, nullptr) << name;
            left = std::min(left, field->box.left);
            right = std::max(right, field->box.right);
            top = std::min(top, field->box.top);
            bottom = std::max(bottom, field->box.bottom);
        }
        const int centre = (heading.left + heading.right) / 2;
        EXPECT_GE(centre, left) << "heading " << heading.left << "-" << heading.right << ", column " << left << "-"
                                << right;
        EXPECT_LE(centre, right) << "heading " << heading.left << "-" << heading.right << ", column " << left << "-"
                                 << right;

        // Every row keeps the first row's x range.
        for (int r = 2; r <= c.rows; ++r)
            for (const std::string& name : c.column) {
                const reports::FormField* field = rows.Find(InRow(name, r));
                ASSERT_NE(field, nullptr) << InRow(name, r);
                const reports::FormField* first = rows.Find(name);
                EXPECT_EQ(field->box.left, first->box.left) << InRow(name, r);
                EXPECT_EQ(field->box.right, first->box.right) << InRow(name, r);
            }

        // Ruled off on both sides, no rule through the values (a group's
        // columns have theirs between them).
        bool ruledLeft = false;
        bool ruledRight = false;
        for (const reports::SheetItem& item : rows.items) {
            const auto* line = std::get_if<reports::LineItem>(&item);
            if (line == nullptr || line->x1 != line->x2)
                continue;
            if (std::min(line->y1, line->y2) > top || std::max(line->y1, line->y2) < bottom)
                continue;
            if (line->x1 <= left)
                ruledLeft = ruledLeft || left - line->x1 < 500;
            else if (line->x1 >= right)
                ruledRight = ruledRight || line->x1 - right < 500;
            else if (!c.group)
                ADD_FAILURE() << "a rule at " << line->x1 << " through the column " << left << "-" << right;
        }
        EXPECT_TRUE(ruledLeft);
        EXPECT_TRUE(ruledRight);
    }
}

// Under the heading and at the foot a rule runs across the whole table.
TEST(ListPageColumns, RulesUnderTheHeadingAndAtTheFoot)
{
    struct Foot {
        const char* page;     // the rows' form
        const char* firstRow; // a field of the first row
        const char* lastRow;  // a field of the last row
        const char* headPage; // the heading's form
        int headRule;         // where the rule under the heading lies on it
    };
    // The result's heading form stands at 12000, its row at 13900.
    const Foot feet[] = {{"I_1", "σs_1", "σs_24", "I_1", -1},
                         {"I_3", "σs_1", "σs_12", "I_3", -1},
                         {"I_5", "σs_1", "σs_24", "I_5", -1},
                         {"I_7", "σs_1", "σs_12", "I_7", -1},
                         {"F100_5_3Row", "Moment", "Moment", "F100_5_3Title", 1900},
                         {"OI_1", "H_1", "H_25", "OI_1", -1}};
    auto across = [](const FormPage& page, int y) {
        for (const reports::SheetItem& item : page.items)
            if (const auto* line = std::get_if<reports::LineItem>(&item))
                if (line->y1 == y && line->y2 == y && line->x2 - line->x1 >= 15000)
                    return true;
        return false;
    };
    for (const Foot& f : feet) {
        SCOPED_TRACE(f.page);
        const reports::PageForm form = reports::LoadPageForm(ShippedForm(f.page));
        const reports::PageForm headForm = reports::LoadPageForm(ShippedForm(f.headPage));
        const FormPage& page = form.pages.front();
        const reports::FormField* first = page.Find(f.firstRow);
        const reports::FormField* last = page.Find(f.lastRow);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(across(headForm.pages.front(), f.headRule >= 0 ? f.headRule : first->box.top));
        EXPECT_TRUE(across(page, last->box.bottom));
    }
}

// The writer stacks the result's forms: the heading at 12000 with the first
// row at 13900, the rows 630 apart, the limits under the last row. Each
// form keeps to its height, or it would print over the next.
TEST(ListPageColumns, StackedResultFormsKeepToTheirHeights)
{
    const struct {
        const char* page;
        int height;
    } stacked[] = {{"F100_5_3Title", 13900 - 12000}, {"F100_5_3Row", 630}, {"F100_5_3Range", 630}};
    for (const auto& s : stacked) {
        SCOPED_TRACE(s.page);
        const reports::PageForm form = reports::LoadPageForm(ShippedForm(s.page));
        ASSERT_EQ(form.pages.size(), 1U);
        EXPECT_LE(form.Extent(form.pages.front()), s.height);
    }
}

} // namespace
} // namespace tarvek::reaction
