// The Word report's table-row objects: the cells of each layout in column
// order and the values stored under the templates' placeholders.

#include "anchorcalc/engine/reports/ReportDocRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::anchor::basReportDoc {
namespace DocRows_test {

// The cells of a row in column order, until Colums gives 0.
template <class Row> std::vector<std::string> Cells(const Row& row)
{
    std::vector<std::string> out;
    // Positions go in from 0 and column numbers come back from 1, so a good row answers 1, 2, 3
    // and so on, then 0 as the end mark.
    for (long i = 0; row.Colums(i) != 0; ++i) {
        EXPECT_EQ(row.Colums(i), i + 1);
        out.push_back(row.Values(i));
        // Stops a row that never gives the end mark; without it such a row would loop for good
        // instead of failing the comparison in the test.
        if (i > 30)
            break;
    }
    return out;
}

// A list row whose every cell holds its own name, so a layout reads as the
// names of its cells.
clsAncDLLALLList NamedListRow(long layout)
{
    // The fields are set directly, not through SetFieldText, so no number format touches the
    // names.
    clsAncDLLALLList row;
    row.Alpha = "Alpha";
    row.Td = "Td";
    row.AncClass = "AncClass";
    row.kikaku = "kikaku";
    row.L1 = "L1";
    row.L2 = "L2";
    row.La = "La";
    row.Lf = "Lf";
    row.l = "l";
    row.Taub = "Taub";
    row.U = "U";
    row.dA = "dA";
    row.n = "n";
    row.Lab = "Lab";
    row.UseFileFlg(layout);
    return row;
}

// The same for the report row. Each of its twenty names is shown by just one of the layouts 8, 9
// and 10, so a cell taken from the wrong layout shows up by name.
clsAncDLLReport NamedReportRow(long layout)
{
    clsAncDLLReport row;
    row.Dan = "Dan";
    row.Lf = "Lf";
    row.La = "La";
    row.l = "l";
    row.Mark = "Mark";
    row.kikaku = "kikaku";
    row.a = "a";
    row.B = "B";
    row.c = "c";
    row.abc = "abc";
    row.Type1 = "Type1";
    row.Type2 = "Type2";
    row.lsa = "lsa";
    row.D2 = "D2";
    row.L2 = "L2";
    row.D3 = "D3";
    row.L3 = "L3";
    row.Tba = "Tba";
    row.Val = "Val";
    row.Res = "Res";
    row.UseFileFlg(layout);
    return row;
}

using Names = std::vector<std::string>;

// Because each cell reads as its own name, comparing the lists checks the order, the number of
// cells and the field behind each cell at once.
TEST(DocRowsTest, ListLayoutsNameTheirCellsInColumnOrder)
{
    const struct {
        long layout;
        Names cells;
    } cases[] = {
        {1, {"Alpha", "Td", "AncClass", "kikaku", "L1", "L2", "La", "Lf", "l"}},
        {2, {"Alpha", "Td", "AncClass", "kikaku", "Taub", "U", "dA", "L1", "L2", "La"}},
        {3, {"Alpha", "Td", "kikaku", "L1", "L2", "La", "Lf", "l"}},
        {4, {"Alpha", "Td", "kikaku", "U", "dA", "L1", "L2", "La"}},
        {5, {"Alpha", "Td", "kikaku", "L1", "L2", "La", "Lf", "l"}},
        // La before L2, unlike layouts 1, 3 and 5.
        {6, {"Alpha", "Td", "kikaku", "L1", "La", "L2", "Lf", "l"}},
        {7, {"Alpha", "Td", "kikaku", "n", "dA", "L1", "La", "L2"}},
    };
    for (const auto& c : cases) {
        const clsAncDLLALLList row = NamedListRow(c.layout);
        EXPECT_EQ(Cells(row), c.cells) << "layout " << c.layout;
        // Lab is kept but no layout shows it.
        for (const auto& cell : Cells(row))
            EXPECT_NE(cell, "Lab");
    }
}

TEST(DocRowsTest, ReportLayoutsNameTheirCellsInColumnOrder)
{
    // The report row's layouts carry on the numbering of the list row's 1 to 7, so a layout number
    // belongs to one of the two classes, not both.
    EXPECT_EQ(Cells(NamedReportRow(8)), (Names{"Dan", "Lf", "La", "l"}));
    EXPECT_EQ(Cells(NamedReportRow(9)), (Names{"Mark", "kikaku", "a", "B", "c", "abc"}));
    EXPECT_EQ(Cells(NamedReportRow(10)), (Names{"Type1", "Type2", "lsa", "D2", "L2", "D3", "L3", "Tba", "Val", "Res"}));
}

TEST(DocRowsTest, PastTheLastCellThereIsNoColumn)
{
    // The last layouts end at positions 58 and 19: one cell further is no cell.
    const clsAncDLLALLList list = NamedListRow(7);
    // Layout 7 has eight cells at positions 0 to 7. The 58 and 19 above count through all the
    // layouts of a class laid end to end: 9 + 10 + 5 × 8 = 59 list cells and 4 + 6 + 10 = 20
    // report cells, each less one for counting from 0.
    EXPECT_EQ(list.Colums(7), 8);
    EXPECT_EQ(list.Values(7), "L2");
    EXPECT_EQ(list.Colums(8), 0);
    EXPECT_EQ(list.Values(8), "");
    EXPECT_EQ(list.Colums(100), 0);
    EXPECT_EQ(list.Colums(-1), 0);
    const clsAncDLLReport report = NamedReportRow(10);
    EXPECT_EQ(report.Values(9), "Res");
    EXPECT_EQ(report.Colums(10), 0);
    EXPECT_EQ(report.Values(10), "");
    // A row ends with its layout: the table fill reads cells until the end
    // mark, so the next layout's cells must not follow.
    EXPECT_EQ(NamedListRow(1).Colums(9), 0);
    // Layout 8 has four cells, so position 4 is where Mark, the first cell of layout 9, would
    // appear if the row ran on.
    EXPECT_EQ(NamedReportRow(8).Colums(4), 0);
}

TEST(DocRowsTest, AValueWithoutALayoutKeepsThePreviousOne)
{
    EXPECT_EQ(Cells(clsAncDLLALLList{}).size(), 9u); // layout 1 at creation
    clsAncDLLALLList list = NamedListRow(6);
    // 9 is a layout of the report row, not of the list row. The number is stored and read back,
    // yet the cells stay those of layout 6.
    list.UseFileFlg(9);
    EXPECT_EQ(list.UseFileFlg(), 9);
    EXPECT_EQ(Cells(list), (Names{"Alpha", "Td", "kikaku", "L1", "La", "L2", "Lf", "l"}));
    clsAncDLLReport report = NamedReportRow(9);
    report.UseFileFlg(1);
    // Six cells are those of layout 9; the 1 set before belongs to the list row and leaves them as
    // they were.
    EXPECT_EQ(Cells(report).size(), 6u);
}

TEST(DocRowsTest, ListValuesAreFormattedByTheirPlaceholder)
{
    // The placeholder, not the field, sets the decimals: #Td_SI# and #Td# both fill Td, yet 7.21
    // becomes 7.2 by the first and 7.21 by the second. Halves go up as written in decimal: 2.675
    // must give 2.68, although the double nearest to it lies just below and plain printf rounding
    // would give 2.67.
    const struct {
        const char* placeholder;
        double value;
        const char* text; // the same value handed over as text
        std::string clsAncDLLALLList::*property;
        const char* stored;
    } cases[] = {
        {"#Td_SI#", 7.21, "7.21", &clsAncDLLALLList::Td, "7.2"},
        {"#Td#", 7.21, "7.21", &clsAncDLLALLList::Td, "7.21"},
        {"#Td#", 12.5, "12.5", &clsAncDLLALLList::Td, "12.50"},
        {"#傾角#", 30, "30", &clsAncDLLALLList::Alpha, "30.0"},
        {"#lsa#", 2.675, "2.675", &clsAncDLLALLList::L1, "2.68"},
        {"#la#", 3.2, "3.2", &clsAncDLLALLList::L2, "3.20"},
        {"#La#", 6, "6", &clsAncDLLALLList::La, "6.0"},
        {"#La#", 0.05, "0.05", &clsAncDLLALLList::La, "0.1"},
        {"#Lf#", 1.5, "1.5", &clsAncDLLALLList::Lf, "1.50"},
        {"#L#", 7.5, "7.5", &clsAncDLLALLList::l, "7.50"},
        {"#τb#", 10, "10", &clsAncDLLALLList::Taub, "10.00"},
        {"#τb_SI#", 1, "1", &clsAncDLLALLList::Taub, "1.00"},
        {"#ds#", 79.8, "79.8", &clsAncDLLALLList::U, "79.8"},
        {"#dA#", 115, "115", &clsAncDLLALLList::dA, "115"},
        {"#n#", 3, "3", &clsAncDLLALLList::n, "3"},
        {"#lab#", 1.25, "1.25", &clsAncDLLALLList::Lab, "1.25"},
        // A text placeholder keeps the value as it comes.
        {"#規格#", 7, "7", &clsAncDLLALLList::kikaku, "7"},
    };
    for (const auto& c : cases) {
        clsAncDLLALLList byNumber;
        byNumber.SetFieldText(c.placeholder, c.value);
        EXPECT_EQ(byNumber.*(c.property), c.stored) << c.placeholder << " " << c.value;
        clsAncDLLALLList byText;
        byText.SetFieldText(c.placeholder, std::string(c.text));
        EXPECT_EQ(byText.*(c.property), c.stored) << c.placeholder << " \"" << c.text << "\"";
    }
}

TEST(DocRowsTest, ListTextsThatAreNoNumberAreKept)
{
    clsAncDLLALLList row;
    // The keys ending in Err fill the same fields as #lsa# and #la#, so the cell shows either the
    // length or the text in its place.
    row.SetFieldText("#lsaErr#", "計算不能");
    EXPECT_EQ(row.L1, "計算不能");
    row.SetFieldText("#laErr#", "-");
    EXPECT_EQ(row.L2, "-");
    row.SetFieldText("#τb_なし#", "-");
    row.SetFieldText("#ds_なし#", "-");
    EXPECT_EQ(row.Taub, "-");
    EXPECT_EQ(row.U, "-");
    row.SetFieldText("#規格#", "規格なし");
    row.SetFieldText("#種別#", "ストランド");
    EXPECT_EQ(row.kikaku, "規格なし");
    EXPECT_EQ(row.AncClass, "ストランド");
    // A formatted placeholder given a text that is no number keeps the text.
    row.SetFieldText("#La#", "計算不能");
    EXPECT_EQ(row.La, "計算不能");
    // Another placeholder changes nothing.
    row.SetFieldText("#sla#", 1.0);
    // The key is compared whole: without its closing # it matches nothing, so Td is still empty at
    // the end.
    row.SetFieldText("#Td", 1.0);
    EXPECT_EQ(row.Td, "");
}

TEST(DocRowsTest, ReportValuesAreFormattedByTheirPlaceholder)
{
    // Ties go up here too: 1234.5 gives 1235 and 42.25 gives 42.3, where printf rounding to even
    // would give 1234 and 42.2. Whole numbers get no thousands separator, as 1234567 for #Tba#
    // shows.
    const struct {
        const char* placeholder;
        double value;
        std::string clsAncDLLReport::*property;
        const char* stored;
    } cases[] = {
        {"#段#", 3, &clsAncDLLReport::Dan, "3"},        {"#Lf#", 1.5, &clsAncDLLReport::Lf, "1.50"},
        {"#La#", 6, &clsAncDLLReport::La, "6.0"},       {"#L#", 7.5, &clsAncDLLReport::l, "7.50"},
        {"#a#", 1234.5, &clsAncDLLReport::a, "1235"},   {"#b#", 80, &clsAncDLLReport::B, "80"},
        {"#c#", 0.4, &clsAncDLLReport::c, "0"},         {"#l#", 12345, &clsAncDLLReport::abc, "12345"},
        {"#lsa#", 1500, &clsAncDLLReport::lsa, "1500"}, {"#D2#", 42.25, &clsAncDLLReport::D2, "42.3"},
        {"#L2#", 800, &clsAncDLLReport::L2, "800"},     {"#D3#", 36, &clsAncDLLReport::D3, "36.0"},
        {"#L3#", 350, &clsAncDLLReport::L3, "350"},     {"#Tba#", 1234567, &clsAncDLLReport::Tba, "1234567"},
        {"#Val#", 98.6, &clsAncDLLReport::Val, "99"},
    };
    for (const auto& c : cases) {
        clsAncDLLReport row;
        row.SetFieldText(c.placeholder, c.value);
        EXPECT_EQ(row.*(c.property), c.stored) << c.placeholder << " " << c.value;
    }
    // One row takes all the texts before any is checked, so a key that writes into another's field
    // is caught. #L2# also has a number format, but a dash is no number and stays as it is.
    clsAncDLLReport row;
    row.SetFieldText("#Mark#", "Ａ");
    row.SetFieldText("#規格#", "SEEE F70TA");
    row.SetFieldText("#型1#", "TA");
    row.SetFieldText("#型2#", "UA");
    row.SetFieldText("#Res#", "OK");
    row.SetFieldText("#L2#", "-");
    EXPECT_EQ(row.Mark, "Ａ");
    EXPECT_EQ(row.kikaku, "SEEE F70TA");
    EXPECT_EQ(row.Type1, "TA");
    EXPECT_EQ(row.Type2, "UA");
    EXPECT_EQ(row.Res, "OK");
    EXPECT_EQ(row.L2, "-");
}

} // namespace DocRows_test
} // namespace tarvek::anchor::basReportDoc
