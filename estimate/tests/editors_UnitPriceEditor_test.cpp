// The unit-price editor's rules without its window: the pages, the starts
// and counts of every kind (on the shipped file and on small hand-made
// lists), the four layouts shown and stored, the machine rows, and the kinds
// the editor refuses to show because the file does not hold their records.

#include "estimate/engine/editors/UnitPriceEditor.h"

#include "common/VbError.h"
#include "estimate/engine/PriceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace price_editor_test {

namespace fs = std::filesystem;

typPRICEINFO FactoryPrices()
{
    typPRICEINFO info;
    PriceHistoryList history;
    EXPECT_EQ(ReadPriceInfoFile(fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Tanka.t140", info, history), 0);
    return info;
}

// ---- small hand-made lists ----------------------------------------------------

struct Lists {
    std::vector<typPRICE_ANC> anc;
    std::vector<typPRICE_STDD> stdd;
    std::vector<typPRICE_ITEM> items;
    std::vector<typPRICE_TANKA> prices;

    Lists()
    {
        for (std::int16_t k = 1; k <= kPriceKindCount; ++k)
            anc.push_back({k, "種類" + std::to_string(k), "種類" + std::to_string(k)});
    }
    void standard(std::int16_t kind, std::int16_t c1, std::int16_t c2, const std::string& name)
    {
        stdd.push_back({kind, c1, c2, name, name});
    }
    void item(std::int16_t kind, std::int16_t no, const std::string& caption, const std::string& unit)
    {
        items.push_back({kind, no, caption, caption, unit});
    }
    void price(std::int16_t kind, std::int16_t c1, std::int16_t c2, std::vector<std::int32_t> values)
    {
        typPRICE_TANKA r;
        r.intMtCode = kind;
        r.intStddCode1 = c1;
        r.intStddCode2 = c2;
        for (std::size_t i = 0; i < values.size(); ++i)
            r.lngTanka[i] = values[i];
        prices.push_back(r);
    }
    typPRICEINFO info() const
    {
        typPRICEINFO i;
        i.usrAnc.assign(anc);
        i.usrStdd.assign(stdd);
        i.usrItem.assign(items);
        i.usrTanka.assign(prices);
        return i;
    }
};

constexpr std::int32_t kNo = -9999999;

// ---- pages and starts ---------------------------------------------------------

TEST(PriceEditorPages, EachPageOffersItsKindsInEntryOrder)
{
    EXPECT_EQ(PriceEditorPageKinds(0).size(), 47u);
    EXPECT_EQ(PriceEditorPageKinds(1).size(), 22u);
    EXPECT_EQ(PriceEditorPageKinds(2).size(), 19u);
    const std::vector<std::int16_t> page3(PriceEditorPageKinds(3).begin(), PriceEditorPageKinds(3).end());
    EXPECT_EQ(page3, (std::vector<std::int16_t>{28, 30, 29, 72, 79, 31}));
    const std::vector<std::int16_t> page4(PriceEditorPageKinds(4).begin(), PriceEditorPageKinds(4).end());
    EXPECT_EQ(page4, (std::vector<std::int16_t>{87}));
    EXPECT_EQ(PriceEditorPageKinds(1).front(), 1);
    EXPECT_EQ(PriceEditorPageKinds(2).back(), 87);
    // A page outside 0..4 offers nothing, so nothing can be shown or stored.
    EXPECT_TRUE(PriceEditorPageKinds(-1).empty());
    EXPECT_TRUE(PriceEditorPageKinds(5).empty());
}

TEST(PriceEditorStarts, TheFirstCodesDifferForTheKindsThatSayNo)
{
    // Kind 19: its price start by the codes 1, 0, its standard start by 0, 0.
    EXPECT_EQ(FirstPriceCodes(19)->Code1, 1);
    EXPECT_EQ(FirstPriceCodes(19)->Code2, 0);
    EXPECT_EQ(FirstStandardCodes(19)->Code1, 0);
    // Kinds 11 and 12: no price start is sought, the standard start by 1, 1.
    EXPECT_FALSE(FirstPriceCodes(11).has_value());
    EXPECT_FALSE(FirstPriceCodes(12).has_value());
    EXPECT_EQ(FirstStandardCodes(12)->Code2, 1);
    EXPECT_EQ(FirstPriceCodes(28)->Code1, 0);
    EXPECT_EQ(FirstPriceCodes(7)->Code2, 0);
    EXPECT_EQ(FirstPriceCodes(87)->Code2, 1);
    for (std::int16_t k = 1; k <= kPriceKindCount; ++k)
        EXPECT_TRUE(FirstStandardCodes(k).has_value()) << k;
}

struct StartRow {
    std::int16_t kind;
    int price, standard, standards, item, items;
};

// Positions counted by hand in the shipped Tanka.t140 (835 standards, 450
// items, 838 price records).
TEST(PriceEditorStarts, TheShippedFileGivesEachKindItsStartsAndCounts)
{
    const typPRICEINFO info = FactoryPrices();
    const KindStarts starts = FindKindStarts(info);
    const StartRow rows[] = {
        {1, 1, 1, 24, 1, 12},       // the first kind
        {19, 125, 0, 0, 139, 3},    // standard start sought by 0, 0: none
        {27, 260, 260, 2, 145, 10}, // GRASP
        {28, 262, 0, 0, 155, 11},   // labour: no standards
        {31, 270, 268, 1, 0, 0},    // machines: no items
        {37, 282, 280, 5, 0, 0},    // the grade-0 jack before the first standard is not counted
        {87, 774, 771, 15, 412, 3}, // back-fill
        {92, 821, 818, 18, 450, 1}, // the last kind runs to the lists' ends
        {12, 0, 0, 0, 0, 0},        // no price start sought
    };
    for (const StartRow& r : rows) {
        const auto k = static_cast<std::size_t>(r.kind);
        EXPECT_EQ(starts.PriceStart[k], r.price) << r.kind;
        EXPECT_EQ(starts.StandardStart[k], r.standard) << r.kind;
        EXPECT_EQ(starts.StandardCount[k], r.standards) << r.kind;
        EXPECT_EQ(starts.ItemStart[k], r.item) << r.kind;
        EXPECT_EQ(starts.ItemCount[k], r.items) << r.kind;
    }
}

TEST(PriceEditorStarts, EveryKindOfTheMenuPagesFindsItsRecordsInTheShippedFile)
{
    const typPRICEINFO info = FactoryPrices();
    const KindStarts starts = FindKindStarts(info);
    for (int page = 1; page <= 3; ++page) {
        for (const std::int16_t kind : PriceEditorPageKinds(page)) {
            EXPECT_EQ(RefuseKind(info, starts, kind), std::nullopt) << "kind " << kind;
            if (kind == kKindMachine)
                continue;
            const KindGrid g = ShowKindPrices(info, starts, kind);
            EXPECT_TRUE(g.Usable) << kind;
            EXPECT_GT(g.Table.Rows * g.Table.Cols, 0) << kind;
        }
    }
    const std::array<MachineRow, kMachineRowCount> machines = ShowMachineRows(info, starts);
    for (std::size_t r = 0; r < machines.size(); ++r) {
        // Row 3 asks for the third record of kind 32, which the file gives
        // two: it would read kind 34's record, which row 4 edits.
        EXPECT_EQ(machines[r].Usable, r != 2) << "row " << r + 1;
    }
    EXPECT_EQ(machines[0].Price, "38000");
    EXPECT_EQ(machines[11].Name1, "緊張ジャッキ 等級1");
    EXPECT_EQ(machines[11].Price, "8000");
    EXPECT_EQ(machines[20].Price, "50000"); // kind 45, second record, price 10
}

// ---- layouts ------------------------------------------------------------------

// Kind 1 (per-standard columns) with two standards and three items; kind 28
// without standards; kind 20 (per-standard rows) with two standards and two
// items; kind 22 (per-standard rows) without items.
Lists SmallLists()
{
    Lists l;
    l.standard(1, 1, 1, "A5-1");
    l.standard(1, 1, 2, "A5-2");
    l.standard(20, 1, 0, "吹付1");
    l.standard(20, 2, 0, "吹付2");
    l.standard(22, 1, 1, "PUC1");
    l.item(1, 1, "アンカー", "本");
    l.item(1, 2, "キャップ", "個");
    l.item(1, 3, "台座", "個");
    l.item(20, 1, "型枠", "m2");
    l.item(20, 2, "吹付", "m3");
    l.item(28, 1, "世話役", "日");
    l.item(28, 2, "普通作業員", "日");
    l.price(1, 1, 1, {1000, kNo, 0});
    l.price(1, 1, 2, {2000, 1234567, 3});
    l.price(20, 1, 0, {11, 12});
    l.price(20, 2, 0, {21, 22});
    l.price(22, 1, 1, {500});
    l.price(28, 0, 0, {23300, 19200});
    return l;
}

TEST(PriceEditorLayouts, PerStandardColumnsShowNoValueAsAnEmptyCellAndStoreItBack)
{
    typPRICEINFO info = SmallLists().info();
    const KindStarts starts = FindKindStarts(info);
    const KindGrid g = ShowKindPrices(info, starts, 1);
    ASSERT_TRUE(g.Usable);
    EXPECT_EQ(g.Layout, KindLayout::StandardColumns);
    EXPECT_EQ(g.Table.Cols, 4);
    EXPECT_EQ(g.Table.Rows, 3);
    EXPECT_EQ(g.Table.Headings, (std::vector<std::string>{"項目", "単位", "A5-1", "A5-2"}));
    EXPECT_EQ(g.Table.At(1, 2), "キャップ");
    EXPECT_EQ(g.Table.At(2, 3), "個");
    EXPECT_EQ(g.Table.At(3, 1), "1000");
    EXPECT_EQ(g.Table.At(3, 2), ""); // -9999999
    EXPECT_EQ(g.Table.At(3, 3), "0");
    EXPECT_EQ(g.Table.At(4, 2), "1234567");

    PriceCellTable edited = g.Table;
    edited.At(3, 1) = "";        // emptied: no value
    edited.At(3, 2) = "777";     // entered where there was none
    edited.At(4, 3) = "9999999"; // the largest price
    StoreKindPrices(info, starts, g, edited, {});
    EXPECT_EQ(info.usrTanka(1).price(1), kNo);
    EXPECT_EQ(info.usrTanka(1).price(2), 777);
    EXPECT_EQ(info.usrTanka(1).price(3), 0);
    EXPECT_EQ(info.usrTanka(2).price(3), 9999999);
    EXPECT_EQ(info.usrTanka(2).price(1), 2000);
}

TEST(PriceEditorLayouts, AKindWithoutStandardsShowsOneColumnHeadedUnitPrice)
{
    typPRICEINFO info = SmallLists().info();
    const KindStarts starts = FindKindStarts(info);
    const KindGrid g = ShowKindPrices(info, starts, 28);
    ASSERT_TRUE(g.Usable);
    EXPECT_EQ(g.Table.Cols, 3);
    EXPECT_EQ(g.Table.Rows, 2);
    EXPECT_EQ(g.Table.Headings[2], "単価");
    EXPECT_EQ(g.Table.At(3, 1), "23300");
    EXPECT_EQ(g.Table.At(3, 2), "19200");
    PriceCellTable edited = g.Table;
    edited.At(3, 2) = "20000";
    StoreKindPrices(info, starts, g, edited, {});
    EXPECT_EQ(info.usrTanka(6).price(2), 20000);
    EXPECT_EQ(info.usrTanka(6).price(1), 23300);
}

TEST(PriceEditorLayouts, PerStandardRowsShowTheLastItemAndStoreOnlyIt)
{
    typPRICEINFO info = SmallLists().info();
    const KindStarts starts = FindKindStarts(info);
    const KindGrid g = ShowKindPrices(info, starts, 20);
    ASSERT_TRUE(g.Usable);
    EXPECT_EQ(g.Layout, KindLayout::StandardRows);
    EXPECT_EQ(g.Table.Cols, 3);
    EXPECT_EQ(g.Table.Rows, 2);
    EXPECT_EQ(g.Table.Headings[2], "単価");
    EXPECT_EQ(g.Table.At(1, 2), "吹付2");
    EXPECT_EQ(g.Table.At(2, 1), "m3"); // the unit of the last item
    EXPECT_EQ(g.Table.At(3, 1), "12"); // its price
    EXPECT_EQ(g.Table.At(3, 2), "22");
    PriceCellTable edited = g.Table;
    edited.At(3, 2) = "99";
    StoreKindPrices(info, starts, g, edited, {});
    // The first item, which the grid does not show, keeps its price.
    EXPECT_EQ(info.usrTanka(4).price(1), 21);
    EXPECT_EQ(info.usrTanka(4).price(2), 99);
    EXPECT_EQ(info.usrTanka(3).price(2), 12);

    // A kind of this layout that the file gives no items shows item 1.
    const KindGrid puc = ShowKindPrices(info, starts, 22);
    ASSERT_TRUE(puc.Usable);
    EXPECT_EQ(puc.Table.Rows, 1);
    EXPECT_EQ(puc.Table.At(1, 1), "PUC1");
    EXPECT_EQ(puc.Table.At(3, 1), "500");
}

Lists GraspLists()
{
    Lists l;
    l.standard(27, 1, 0, "φ100以下");
    l.standard(27, 2, 0, "φ100超");
    const char* names[] = {"鉄筋籠", "金網", "BP1", "BP2", "BP3", "BP4", "BP5"};
    for (std::int16_t n = 1; n <= 7; ++n)
        l.item(27, n, names[n - 1], "枚");
    l.price(27, 1, 0, {150, 2500, 3000, 500, 1500, 2500, 18000});
    l.price(27, 2, 0, {160, 2600, 3000, 500, 2500, 3500, 18000});
    return l;
}

TEST(PriceEditorLayouts, GraspShowsTheFiveBasePlatesOfTheFirstStandard)
{
    typPRICEINFO info = GraspLists().info();
    const KindStarts starts = FindKindStarts(info);
    const KindGrid g = ShowKindPrices(info, starts, 27);
    ASSERT_TRUE(g.Usable);
    EXPECT_EQ(g.Table.Rows, 2); // 7 items less the 5 base plates
    EXPECT_EQ(g.Table.Cols, 4);
    EXPECT_EQ(g.Table.Headings[3], "φ100超");
    EXPECT_EQ(g.Table.At(4, 2), "2600");
    EXPECT_EQ(g.BasePlates, (std::array<std::string, 5>{"3000", "500", "1500", "2500", "18000"}));

    // Stored without a change, the plates shown (the first standard's) are
    // every standard's: the second one's differing plate takes them.
    StoreKindPrices(info, starts, g, g.Table, g.BasePlates);
    const std::int32_t firstPlates[] = {3000, 500, 1500, 2500, 18000};
    for (int s = 1; s <= 2; ++s) {
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(info.usrTanka(s).price(b + 3), firstPlates[b]) << "standard " << s << " plate " << b + 1;
    }
    EXPECT_EQ(info.usrTanka(2).price(2), 2600); // the grid's own prices stay per standard

    // A base-plate price the user changed goes to every standard.
    std::array<std::string, 5> plates = g.BasePlates;
    plates[4] = "20000";
    StoreKindPrices(info, starts, g, g.Table, plates);
    EXPECT_EQ(info.usrTanka(1).price(7), 20000);
    EXPECT_EQ(info.usrTanka(2).price(7), 20000);
    EXPECT_EQ(info.usrTanka(2).price(5), 1500);
}

Lists BackfillLists()
{
    Lists l;
    for (std::int16_t t = 1; t <= 3; ++t) {
        for (std::int16_t s = 1; s <= 2; ++s)
            l.standard(87, t, s, std::to_string(t * 100 + s));
    }
    l.item(87, 1, "5", "cm");
    l.item(87, 2, "10", "cm");
    for (std::int16_t t = 1; t <= 3; ++t) {
        for (std::int16_t s = 1; s <= 2; ++s)
            l.price(87, t, s, {t * 1000 + s, t * 1000 + s + 10});
    }
    return l;
}

TEST(PriceEditorLayouts, TheBackfillGridShowsTheStandardsOfOneFrameTypeAndRenamesThem)
{
    typPRICEINFO info = BackfillLists().info();
    const KindStarts starts = FindKindStarts(info);
    const KindGrid semi = ShowKindPrices(info, starts, 87, 1);
    ASSERT_TRUE(semi.Usable);
    EXPECT_EQ(semi.Table.Cols, 3);
    EXPECT_EQ(semi.Table.Rows, 5);
    EXPECT_EQ(semi.Table.At(2, 2), "201");
    EXPECT_EQ(semi.Table.At(3, 2), "202");
    EXPECT_EQ(semi.Table.At(1, 4), "5");
    EXPECT_EQ(semi.Table.At(1, 5), "10");
    EXPECT_EQ(semi.Table.At(3, 5), "2012");

    PriceCellTable edited = semi.Table;
    edited.At(2, 2) = "210";
    edited.At(3, 4) = "5555";
    StoreKindPrices(info, starts, semi, edited, {});
    EXPECT_EQ(info.usrStdd(3).strEditName, "210");
    EXPECT_EQ(info.usrStdd(3).strAmtName, "210");
    EXPECT_EQ(info.usrTanka(4).price(1), 5555);
    // The cross type's standards are untouched.
    EXPECT_EQ(info.usrStdd(1).strEditName, "101");
    EXPECT_EQ(info.usrTanka(1).price(1), 1001);

    const KindGrid cross = ShowKindPrices(info, starts, 87, 0);
    EXPECT_EQ(cross.Table.At(2, 2), "101");
    EXPECT_EQ(cross.Table.At(2, 4), "1001");
}

TEST(PriceEditorLayouts, ATextThatIsNoWholePriceStoresNothingOfTheGrid)
{
    typPRICEINFO info = SmallLists().info();
    const typPRICEINFO before = info;
    const KindStarts starts = FindKindStarts(info);
    const KindGrid g = ShowKindPrices(info, starts, 1);
    for (const char* text : {"abc", "-1", "10000000", "1.5"}) {
        PriceCellTable edited = g.Table;
        edited.At(3, 1) = "5";
        edited.At(4, 1) = text;
        EXPECT_THROW(StoreKindPrices(info, starts, g, edited, {}), VbError) << text;
        EXPECT_EQ(info, before) << text;
    }
}

// ---- refused kinds ------------------------------------------------------------

struct BrokenCase {
    const char* name;
    Lists lists;
    std::int16_t kind;
};

std::vector<BrokenCase> BrokenCases()
{
    std::vector<BrokenCase> cases;
    {
        Lists l = SmallLists();
        l.prices.erase(l.prices.begin()); // kind 1 without its first price record
        cases.push_back({"NoFirstPriceRecord", l, 1});
    }
    {
        Lists l = SmallLists();
        l.prices.erase(l.prices.begin() + 1); // two standards, one price record
        cases.push_back({"FewerPriceRecordsThanStandards", l, 1});
    }
    {
        Lists l = SmallLists();
        for (std::int16_t n = 4; n <= 51; ++n)
            l.items.insert(l.items.begin() + n - 1, typPRICE_ITEM{1, n, "x", "x", "x"});
        cases.push_back({"MoreThanFiftyItems", l, 1});
    }
    {
        Lists l = BackfillLists();
        l.prices.pop_back(); // the list ends before the kind's last standard
        cases.push_back({"ListEndsEarly", l, 87});
    }
    {
        Lists l = GraspLists();
        l.items.resize(4); // fewer items than the five base plates
        cases.push_back({"GraspWithoutBasePlates", l, 27});
    }
    {
        Lists l = SmallLists();
        cases.push_back({"KindOutsideTheCodes", l, 93});
    }
    return cases;
}

class RefusedKind : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(RefusedKind, ShowsEmptyWithANoteAndIsNeverStored)
{
    typPRICEINFO info = GetParam().lists.info();
    const typPRICEINFO before = info;
    const KindStarts starts = FindKindStarts(info);
    const KindGrid g = ShowKindPrices(info, starts, GetParam().kind);
    EXPECT_FALSE(g.Usable);
    EXPECT_FALSE(g.Note.empty());
    EXPECT_EQ(g.Table.Rows * g.Table.Cols, 0);
    PriceCellTable edited;
    edited.Resize(4, 3);
    edited.At(3, 1) = "1";
    StoreKindPrices(info, starts, g, edited, {"1", "1", "1", "1", "1"});
    EXPECT_EQ(info, before);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedKind, ::testing::ValuesIn(BrokenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- machine rows ---------------------------------------------------------------

TEST(PriceEditorMachines, ARowOutsideItsKindsRecordsIsLockedAndNeverStored)
{
    typPRICEINFO info = FactoryPrices();
    const KindStarts starts = FindKindStarts(info);
    const std::array<MachineRow, kMachineRowCount> shown = ShowMachineRows(info, starts);
    std::array<std::string, kMachineRowCount> edited;
    for (std::size_t r = 0; r < shown.size(); ++r)
        edited[r] = shown[r].Price;
    edited[0] = "40000"; // row 1: kind 31, price 2
    edited[2] = "1";     // row 3: refused
    edited[3] = "7100";  // row 4: kind 34, price 2
    StoreMachineRows(info, starts, shown, edited);
    EXPECT_EQ(info.usrTanka(270).price(2), 40000);
    EXPECT_EQ(info.usrTanka(273).price(2), 7100);
}

TEST(PriceEditorRemarks, TheKtbKindsShowTheExplanationButton)
{
    EXPECT_TRUE(RemarksOfKind(4).KtbButton);
    EXPECT_TRUE(RemarksOfKind(55).KtbButton);
    EXPECT_FALSE(RemarksOfKind(5).KtbButton);
    EXPECT_EQ(RemarksOfKind(2).VisibleRows, 19);
    EXPECT_EQ(RemarksOfKind(64).VisibleRows, 18);
    EXPECT_EQ(RemarksOfKind(29).Labels[3], "※2 二重管削孔の場合計上");
    EXPECT_EQ(RemarksOfKind(30).VisibleRows, 20);
    EXPECT_TRUE(RemarksOfKind(30).Labels[0].empty());
}

TEST(PriceEditorTexts, PricesAndTheirCellTexts)
{
    EXPECT_EQ(PriceText(kNo), "");
    EXPECT_EQ(PriceText(0), "0");
    EXPECT_EQ(PriceText(9999999), "9999999");
    EXPECT_EQ(PriceOfText(""), kNo);
    EXPECT_EQ(PriceOfText("1234"), 1234);
    EXPECT_THROW(PriceOfText("1,234"), VbError);
}

} // namespace price_editor_test
} // namespace tarvek::estimate
