/*
 * Pins down one row of the anchor list: how texts and numbers are formatted when stored by
 * placeholder, and which cells each of the seven layouts gives back. The first tests write through
 * SetFieldText and read the members directly. The layout tests go the other way: Named fills the
 * members directly, UseFileFlg picks a layout, and Colums, Values and ColumnBase are read. Cells
 * is the bridge between the two halves of a layout check, turning a row into a plain vector that
 * can be compared whole.
 */
#include "main/reports/engine/clsAnchorList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::mainreports::anchor_list_test {
namespace {

// One store: `value` goes in under `placeholder`, and `stored` is the text expected afterwards in
// the member `property` points to. The member pointer lets one loop check different members.
struct StoreCase {
    const char* placeholder;
    std::string value;
    std::string clsAnchorList::*property;
    const char* stored;
};

TEST(clsAnchorList, SetFieldTextFormatsByPlaceholder)
{
    using R = clsAnchorList;
    // Two placeholders can share a member and still format differently: 352.34 becomes "352.34"
    // through #Td# but "352.3" through #Td_SI#. Zero is not uniform either: #an_kingaku# stores an
    // empty text, #HanDay# stores "0.0". A final 5 goes up, so 26.565 gives "26.57" and 20.75
    // gives "20.8".
    const std::vector<StoreCase> cases{
        {"#SUI#", "2.5", &R::Sui, "2.50"},
        {"#goukei#", "1234567", &R::goukei, "1,234,567"},
        {"#an_kingaku#", "0", &R::AnKingaku, ""},
        {"#an_kingaku#", "123456", &R::AnKingaku, "123,456"},
        {"#DAN#", "3", &R::Dan, "3"},
        {"#kaku#", "30", &R::Kaku, "30.0"},
        {"#Td#", "352.344", &R::Td, "352.34"},
        {"#Td_SI#", "352.34", &R::Td, "352.3"},
        {"#Td_SI#", "", &R::Td, ""},
        {"#han_Tate#", "2", &R::HanTate, "2.00"},
        {"#han_Yoko#", "2.555", &R::HanYoko, "2.56"},
        {"#han_kingaku#", "567", &R::HanKingaku, "567"},
        {"#Iji_kingaku#", "1234", &R::IjiKingaku, "1,234"},
        {"#AncDay#", "12.34", &R::AncDay, "12.3"},
        {"#HanDay#", "0", &R::HanDay, "0.0"},
        {"#TotalDay#", "20.75", &R::TotalDay, "20.8"},
        {"#jiyuutyou#", "5.5", &R::Jiyuutyou, "5.50"},
        {"#teityakutyou#", "6", &R::teityakutyou, "6.0"},
        {"#Anc_tyou#", "11.5", &R::Anctyou, "11.50"},
        {"#suberi_koubai#", "26.565", &R::suberimen, "26.57"},
        // texts that are no numbers stay as they are, under any picture
        {"#han_kingaku#", "許容規格なし", &R::HanKingaku, "許容規格なし"},
        {"#ANCHOR8#", "F100UA", &R::Anchor8, "F100UA"},
        {"#ANCHOR1#", "x", &R::Anchor1, "x"},
        {"#kettei#", "6.0", &R::DanKettei, "6.0"},
        {"#an_anchor#", "122.00", &R::AnAnchor, "122.00"},
        {"#han_suu#", "15.33", &R::HanSuu, "15.33"},
        {"#ba2#", "-", &R::HanSuu, "-"},
        {"#han_Atusa#", "300×300", &R::HanAtusa, "300×300"},
        {"#ba#", "-", &R::HanAtusa, "-"},
        {"#KikakuName#", "PC-クロス", &R::HanKikaku, "PC-クロス"},
        {"#RC#", "RC3015", &R::HanKikakuRC, "RC3015"},
        {"#BP#", "BP4016", &R::HanKikakuBP, "BP4016"},
        {"#番号#", "12", &R::No, "12"},
        {"#dansu#", "2", &R::Dansu, "2"},
        {"#danmen_jiyuu#", "12.5", &R::DanJiyuu, "12.5"},
        {"#danmen_teityaku#", "18", &R::DanTeityaku, "18"},
        {"#danmen_anchor#", "30.5", &R::DanAnchorr, "30.5"},
    };
    for (const auto& c : cases) {
        // A new row for each case, so a text left by an earlier case can't make a store that did
        // nothing look right.
        clsAnchorList row;
        row.SetFieldText(c.placeholder, c.value);
        EXPECT_EQ(row.*(c.property), c.stored) << c.placeholder << " " << c.value;
    }
}

// The value arrives here as a number, not a text, and must end in the same text: 1234567.0 still
// gets its commas and 0.0 still empties AnKingaku. The integers 3 and 7 must come out without
// decimals.
TEST(clsAnchorList, NumbersTakeTheSamePictures)
{
    clsAnchorList row;
    row.SetFieldText("#SUI#", 2.5);
    row.SetFieldText("#goukei#", 1234567.0);
    row.SetFieldText("#an_kingaku#", 0.0);
    row.SetFieldText("#DAN#", 3);
    row.SetFieldText("#番号#", 7);
    EXPECT_EQ(row.Sui, "2.50");
    EXPECT_EQ(row.goukei, "1,234,567");
    EXPECT_EQ(row.AnKingaku, "");
    EXPECT_EQ(row.Dan, "3");
    EXPECT_EQ(row.No, "7");
}

TEST(clsAnchorList, UnknownAndCaseDifferentPlaceholdersChangeNothing)
{
    clsAnchorList row;
    // Sui is filled first so that a wrong match shows whether it overwrites the member or clears
    // it.
    row.Sui = "kept";
    row.SetFieldText("#sui#", "9");
    // The closing # belongs to the name, and so does the case of the letters; a near match is
    // ignored without an error.
    row.SetFieldText("#SUI", "9");
    // DanHonsuu and Kigou1 exist as members, but these spellings are not accepted as placeholders,
    // so both stay empty.
    row.SetFieldText("#DanHonsuu#", "9");
    row.SetFieldText("#Kigou1#", "9");
    EXPECT_EQ(row.Sui, "kept");
    EXPECT_EQ(row.DanHonsuu, "");
    EXPECT_EQ(row.Kigou1, "");
}

// Every property its own text, so a layout's cells can be read back by
// name.
clsAnchorList Named()
{
    clsAnchorList r;
    r.No = "No";
    r.Dan = "Dan";
    r.Sui = "Sui";
    r.Kaku = "Kaku";
    r.Td = "Td";
    r.Anchor1 = "Anchor1";
    r.Anchor8 = "Anchor8";
    r.DanKettei = "DanKettei";
    r.DanJiyuu = "DanJiyuu";
    r.DanTeityaku = "DanTeityaku";
    r.DanAnchorr = "DanAnchorr";
    r.AnAnchor = "AnAnchor";
    r.AnKingaku = "AnKingaku";
    r.HanKikaku = "HanKikaku";
    r.HanTate = "HanTate";
    r.HanYoko = "HanYoko";
    r.HanAtusa = "HanAtusa";
    r.HanSuu = "HanSuu";
    r.HanKingaku = "HanKingaku";
    // This text and the two for HanKikakuRC and HanKikakuBP are shorter than the member names; the
    // expected cells below use "Iji", "RC" and "BP".
    r.IjiKingaku = "Iji";
    r.goukei = "goukei";
    r.HanKikakuRC = "RC";
    r.HanKikakuBP = "BP";
    r.AncDay = "AncDay";
    r.HanDay = "HanDay";
    r.TotalDay = "TotalDay";
    r.Dansu = "Dansu";
    r.Jiyuutyou = "Jiyuutyou";
    r.teityakutyou = "teityakutyou";
    r.Anctyou = "Anctyou";
    r.suberimen = "suberimen";
    return r;
}

// Reads the chosen layout from index 0 until Colums answers 0, which is the only thing that ends
// the loop. Column numbers are 1-based within the layout and don't include ColumnBase, so index 0
// must give column 1 in every layout.
std::vector<std::string> Cells(const clsAnchorList& r)
{
    std::vector<std::string> cells;
    for (long i = 0; r.Colums(i) != 0; ++i) {
        EXPECT_EQ(r.Colums(i), i + 1);
        cells.push_back(r.Values(i));
    }
    return cells;
}

TEST(clsAnchorList, LayoutsInColumnOrder)
{
    using V = std::vector<std::string>;
    struct Case {
        long layout;
        int base;
        V cells;
    };
    // These seven cells open every layout except 3, which passes false to `join` and starts with
    // its own.
    const V first{"No", "Dan", "Sui", "Kaku", "Td", "Anchor8", "DanKettei"};
    const auto join = [&](V tail, bool withFirst = true) {
        V all = withFirst ? first : V{};
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // From layout 3 on, each base is the previous base plus that layout's cell count: 42 + 5 = 47,
    // 47 + 18 = 65, 65 + 19 = 84, 84 + 17 = 101. Layouts 1 and 2 don't follow this sum: 19 and 17
    // cells, but bases 22 apart and then 20.
    const std::vector<Case> cases{
        {1, 0,
         join({"DanJiyuu", "DanTeityaku", "DanAnchorr", "AnAnchor", "AnKingaku", "HanTate", "HanYoko", "HanAtusa",
               "HanSuu", "HanKingaku", "Iji", "goukei"})},
        {2, 22,
         join({"DanJiyuu", "DanTeityaku", "DanAnchorr", "AnAnchor", "AnKingaku", "HanKikaku", "HanSuu", "HanKingaku",
               "Iji", "goukei"})},
        {3, 42, join({"Dansu", "Jiyuutyou", "teityakutyou", "Anctyou", "suberimen"}, false)},
        {4, 47,
         join({"DanJiyuu", "DanTeityaku", "DanAnchorr", "AnAnchor", "AnKingaku", "RC", "BP", "HanSuu", "HanKingaku",
               "Iji", "goukei"})},
        {5, 65,
         join({"AnAnchor", "AnKingaku", "AncDay", "HanTate", "HanYoko", "HanAtusa", "HanSuu", "HanKingaku", "HanDay",
               "Iji", "goukei", "TotalDay"})},
        {6, 84,
         join({"AnAnchor", "AnKingaku", "AncDay", "HanKikaku", "HanSuu", "HanKingaku", "HanDay", "Iji", "goukei",
               "TotalDay"})},
        {7, 101,
         join({"AnAnchor", "AnKingaku", "AncDay", "RC", "BP", "HanSuu", "HanKingaku", "HanDay", "Iji", "goukei",
               "TotalDay"})},
    };
    for (const auto& c : cases) {
        clsAnchorList r = Named();
        // Without this flag the "Iji" cell would read "-99999" and the comparison of whole layouts
        // would fail.
        r.IsIjikanri(true);
        r.UseFileFlg(c.layout);
        EXPECT_EQ(r.UseFileFlg(), c.layout);
        EXPECT_EQ(r.ColumnBase(), c.base) << c.layout;
        EXPECT_EQ(Cells(r), c.cells) << "layout " << c.layout;
        // The cell count is the first index past the end, so this and -1 test both borders: Values
        // answers "-99999" there and Colums answers 0.
        EXPECT_EQ(r.Values(static_cast<long>(c.cells.size())), "-99999");
        EXPECT_EQ(r.Values(-1), "-99999");
        EXPECT_EQ(r.Colums(-1), 0);
    }
}

TEST(clsAnchorList, EdgeCasesOfTheLayouts)
{
    clsAnchorList r = Named();
    r.UseFileFlg(2);
    // Layout 2 has 7 + 10 = 17 cells, so index 16 is the last one and 17 is already outside.
    EXPECT_EQ(r.Colums(16), 17);
    EXPECT_EQ(r.Colums(17), 0);
    EXPECT_EQ(r.Values(12), "HanKikaku");

    // The same row is switched over: index 9 was DanAnchorr in layout 2 and must now be AncDay,
    // with nothing kept from the earlier layout.
    r.UseFileFlg(5);
    EXPECT_EQ(r.Values(9), "AncDay");
    EXPECT_EQ(r.Values(18), "TotalDay");

    // maintenance works not included: the maintenance cell keeps the template's
    clsAnchorList one = Named();
    one.UseFileFlg(1);
    EXPECT_EQ(one.Values(17), "-99999");
    // Set after UseFileFlg on purpose: the flag must take effect without choosing the layout
    // again.
    one.IsIjikanri(true);
    EXPECT_EQ(one.Values(17), "Iji");
}

TEST(clsAnchorList, ValuesOutsideOneToSevenKeepTheLayout)
{
    clsAnchorList fresh = Named();
    EXPECT_EQ(fresh.ColumnBase(), 0); // answers as layout 1 before any
    EXPECT_EQ(fresh.Colums(18), 19);

    // The number is remembered and read back as given, while the cells stay those of layout 4.
    // UseFileFlg() therefore doesn't prove which layout is in force; ColumnBase does.
    for (long other : {0L, 8L, -1L}) {
        clsAnchorList r = Named();
        r.UseFileFlg(4);
        r.UseFileFlg(other);
        EXPECT_EQ(r.UseFileFlg(), other);
        EXPECT_EQ(r.ColumnBase(), 47) << other;
        EXPECT_EQ(r.Values(12), "RC");
    }
}

} // namespace
} // namespace tarvek::mainreports::anchor_list_test
