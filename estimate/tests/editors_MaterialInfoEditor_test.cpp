// The material-information editor's rules without its window, on the
// shipped Tanka.t140: every page finds its records, what each kind of place
// (value cell, grout and option combos, the mix grid, the injection grids,
// a second standard's column) shows and stores, and the sections the editor
// refuses because the file does not hold their records.

#include "estimate/engine/editors/MaterialInfoEditor.h"

#include "common/VbError.h"
#include "estimate/engine/PriceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace tarvek::estimate {
namespace material_editor_test {

namespace fs = std::filesystem;
constexpr float kNoValue = -9.0E+10f;

typPRICEINFO FactoryPrices()
{
    typPRICEINFO info;
    PriceHistoryList history;
    EXPECT_EQ(ReadPriceInfoFile(fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Tanka.t140", info, history), 0);
    return info;
}

const MaterialSection& SectionOf(std::int16_t product)
{
    for (const MaterialPage& page : MaterialPages()) {
        for (const MaterialSection& s : page.Sections) {
            if (s.Product == product)
                return s;
        }
    }
    throw std::runtime_error("no section of product " + std::to_string(product));
}

// Positions in the shipped file's material-information list, counted by
// hand: the common record, then the first standard record of a product.
struct Positions {
    std::int16_t product;
    int common;
    int first;
};
constexpr Positions kFactory[] = {{1, 1, 2},      {5, 64, 65},    {17, 118, 119},
                                  {56, 299, 300}, {78, 721, 722}, {84, 728, 729}};

int CommonOf(std::int16_t product)
{
    return std::find_if(std::begin(kFactory), std::end(kFactory),
                        [&](const Positions& p) { return p.product == product; })
        ->common;
}
int FirstOf(std::int16_t product)
{
    return std::find_if(std::begin(kFactory), std::end(kFactory),
                        [&](const Positions& p) { return p.product == product; })
        ->first;
}

TEST(MaterialPages, TheTwentyOnePagesInTheOrderOfTheProductCombo)
{
    const std::vector<MaterialPage>& pages = MaterialPages();
    ASSERT_EQ(pages.size(), 21u);
    EXPECT_EQ(pages.front().Entry, "仮設-残置式[KJS･KTB･SHS]");
    EXPECT_EQ(pages[7].Entry, "SEEEグラウンドアンカー");
    EXPECT_EQ(pages[7].Sections.size(), 4u);
    EXPECT_EQ(pages[18].Entry, "NMグラウンドアンカー");
    EXPECT_EQ(pages.back().Entry, "GRASP");
    EXPECT_EQ(SectionOf(7).SecondCode, 0);
    EXPECT_EQ(SectionOf(59).SecondCode, 0);
    EXPECT_EQ(SectionOf(63).SecondCode, 0);
    EXPECT_EQ(SectionOf(84).SecondCode, 1);
}

TEST(MaterialPages, EveryProductPageFindsItsRecordsInTheShippedFile)
{
    const typPRICEINFO info = FactoryPrices();
    for (const MaterialPage& page : MaterialPages()) {
        for (const MaterialSection& section : page.Sections) {
            const MaterialSectionView v = ShowMaterialSection(info, section);
            EXPECT_TRUE(v.Usable) << page.Entry << " " << section.Product << ": " << v.Note;
            if (!section.PerStandard.empty()) {
                EXPECT_GT(v.Standards.size(), 0u) << section.Product;
            }
        }
    }
    for (const Positions& p : kFactory) {
        const MaterialPositions found = FindMaterialPositions(info, SectionOf(p.product));
        EXPECT_EQ(found.Common, p.common) << p.product;
        EXPECT_EQ(found.FirstStandard, p.first) << p.product;
    }
}

TEST(MaterialValues, AnEmptyCellStoresNoValueAndAZeroStaysZero)
{
    typPRICEINFO info = FactoryPrices();
    const MaterialSection& s = SectionOf(1);
    const MaterialSectionView shown = ShowMaterialSection(info, s);
    ASSERT_EQ(shown.Common.size(), 1u);
    EXPECT_EQ(shown.Common[0], "1.5");
    EXPECT_EQ(shown.PerStandard[0][0], "0.05");
    MaterialSectionView edited = shown;
    edited.PerStandard[0][0] = "";
    edited.Common[0] = "0";
    StoreMaterialSection(info, s, shown, edited);
    EXPECT_EQ(info.usrAncInfo(2).value(1), kNoValue);
    EXPECT_EQ(info.usrAncInfo(1).value(2), 0.0f);
    const MaterialSectionView again = ShowMaterialSection(info, s);
    EXPECT_EQ(again.PerStandard[0][0], "");
    EXPECT_EQ(again.Common[0], "0");
}

TEST(MaterialValues, TheGroutComboStoresItsPositionPlusOne)
{
    typPRICEINFO info = FactoryPrices();
    const MaterialSection& s = SectionOf(17);
    const MaterialSectionView shown = ShowMaterialSection(info, s);
    EXPECT_EQ(shown.Grout, 2); // C1 = 3
    MaterialSectionView edited = shown;
    edited.Grout = 0; // "コンクリート"
    StoreMaterialSection(info, s, shown, edited);
    EXPECT_EQ(info.usrAncInfo(CommonOf(17)).value(1), 1.0f);
    const MaterialSectionView concrete = ShowMaterialSection(info, s);
    edited = concrete;
    edited.Grout = 2; // "セメントペースト"
    StoreMaterialSection(info, s, concrete, edited);
    EXPECT_EQ(info.usrAncInfo(CommonOf(17)).value(1), 3.0f);
}

TEST(MaterialValues, TheSslCeOptionsStoreTwoForTheirSecondEntry)
{
    typPRICEINFO info = FactoryPrices();
    const MaterialSection& s = SectionOf(5);
    const MaterialSectionView shown = ShowMaterialSection(info, s);
    ASSERT_EQ(shown.Options, (std::vector<int>{0, 0, 0})); // パッカー, 二次注入ホース, ズレ止め加工
    MaterialSectionView edited = shown;
    edited.Options = {1, 1, 1}; // "あり", "使用する", "計上する"
    StoreMaterialSection(info, s, shown, edited);
    const typPRICE_ANCINFO& common = info.usrAncInfo(CommonOf(5));
    EXPECT_EQ(common.value(2), 2.0f);
    EXPECT_EQ(common.value(4), 2.0f);
    EXPECT_EQ(common.value(5), 2.0f);
    EXPECT_EQ(common.value(3), kNoValue);
}

TEST(MaterialValues, TheSecondStandardColumnOfKpEditsTheRecordAfterTheFirst)
{
    typPRICEINFO info = FactoryPrices();
    const MaterialSection& s = SectionOf(84);
    const MaterialSectionView shown = ShowMaterialSection(info, s);
    ASSERT_EQ(shown.Standards.size(), 14u);
    EXPECT_EQ(shown.Standards[1], "KP5-2");
    MaterialSectionView edited = shown;
    edited.PerStandard[0][1] = "0.25";
    StoreMaterialSection(info, s, shown, edited);
    EXPECT_EQ(info.usrAncInfo(FirstOf(84) + 1).value(1), 0.25f);
    EXPECT_EQ(info.usrAncInfo(FirstOf(84)).value(1), 0.1f);
}

TEST(MaterialValues, TheSecondInjectionRowThirdColumnOfRsiKsIsC13)
{
    typPRICEINFO info = FactoryPrices();
    const MaterialSection& s = SectionOf(78);
    const MaterialSectionView shown = ShowMaterialSection(info, s);
    EXPECT_EQ(shown.Injection[0], "");   // C7: none in the shipped record
    EXPECT_EQ(shown.Injection[1], "15"); // C8: the first row's second column
    MaterialSectionView edited = shown;
    edited.Injection[4 + 2] = "42"; // row 2, column 3 ("φ135")
    StoreMaterialSection(info, s, shown, edited);
    EXPECT_EQ(info.usrAncInfo(CommonOf(78)).value(13), 42.0f);
}

TEST(MaterialValues, TheNmMixGridHoldsC2ToC5AndTheCommonGridC6AndC7)
{
    typPRICEINFO info = FactoryPrices();
    const MaterialSection& s = SectionOf(17);
    const MaterialSectionView shown = ShowMaterialSection(info, s);
    // C2..C7 of the shipped record: 800, 300, 1.1, 1.1, 1.5, 2.
    EXPECT_EQ(shown.Mix, (std::array<std::string, 4>{"800", "300", "1.1", "1.1"}));
    EXPECT_EQ(shown.Common, (std::vector<std::string>{"1.5", "2"}));
    MaterialSectionView edited = shown;
    edited.Mix[3] = "1.2";    // ベントナイトのロス率: C5
    edited.Common[1] = "2.5"; // Fスペーサー: C7
    StoreMaterialSection(info, s, shown, edited);
    EXPECT_EQ(info.usrAncInfo(CommonOf(17)).value(5), 1.2f);
    EXPECT_EQ(info.usrAncInfo(CommonOf(17)).value(7), 2.5f);
}

TEST(MaterialValues, ReadOnlyRowsAndAComboWithoutAPositionKeepTheirValues)
{
    typPRICEINFO info = FactoryPrices();
    info.usrAncInfo.update(CommonOf(5), [](typPRICE_ANCINFO& r) { r.value(2) = kNoValue; });
    const typPRICEINFO before = info;
    const MaterialSectionView ce = ShowMaterialSection(info, SectionOf(5));
    EXPECT_EQ(ce.Options[0], -1);
    StoreMaterialSection(info, SectionOf(5), ce, ce);

    const MaterialSection& mc = SectionOf(56);
    const MaterialSectionView shown = ShowMaterialSection(info, mc);
    EXPECT_EQ(shown.PerStandard[3][0], "0"); // 耐荷体2規格, shown as read
    MaterialSectionView edited = shown;
    edited.PerStandard[3][0] = "9";
    StoreMaterialSection(info, mc, shown, edited);
    EXPECT_EQ(info, before);
}

// A combo cell inside a per-standard grid shows and stores its list position
// itself (the first entry 0), where the combos beside the grids add 1.
TEST(MaterialValues, AComboCellOfAGridStoresItsPositionWithoutAddingOne)
{
    typPRICEINFO info = FactoryPrices();
    info.usrAncInfo.update(FirstOf(84), [](typPRICE_ANCINFO& r) { r.value(2) = 1.0f; });
    MaterialSection s = SectionOf(84);
    s.PerStandard.push_back({"有無", "－", 2, false, {"なし", "あり"}});
    const MaterialSectionView shown = ShowMaterialSection(info, s);
    EXPECT_EQ(shown.PerStandard[1][0], "1"); // value 1: the second entry
    EXPECT_EQ(shown.PerStandard[1][1], "");  // no value: no entry
    MaterialSectionView edited = shown;
    edited.PerStandard[1][0] = "0";
    edited.PerStandard[1][1] = "1";
    StoreMaterialSection(info, s, shown, edited);
    EXPECT_EQ(info.usrAncInfo(FirstOf(84)).value(2), 0.0f);
    EXPECT_EQ(info.usrAncInfo(FirstOf(84) + 1).value(2), 1.0f);
    EXPECT_EQ(info.usrAncInfo(FirstOf(84) + 2).value(2), kNoValue);
}

TEST(MaterialValues, ATextThatIsNoNumberStoresNothingOfTheSection)
{
    typPRICEINFO info = FactoryPrices();
    const typPRICEINFO before = info;
    const MaterialSection& s = SectionOf(1);
    const MaterialSectionView shown = ShowMaterialSection(info, s);
    MaterialSectionView edited = shown;
    edited.Common[0] = "2";
    edited.PerStandard[0][3] = "abc";
    EXPECT_THROW(StoreMaterialSection(info, s, shown, edited), VbError);
    EXPECT_EQ(info, before);
}

TEST(MaterialRefusals, AProductWithoutItsRecordsShowsEmptyAndIsNeverStored)
{
    {
        typPRICEINFO info = FactoryPrices();
        info.usrAncInfo.erase(CommonOf(84)); // KP without its common record
        const typPRICEINFO before = info;
        const MaterialSectionView v = ShowMaterialSection(info, SectionOf(84));
        EXPECT_FALSE(v.Usable);
        EXPECT_FALSE(v.Note.empty());
        MaterialSectionView edited = v;
        edited.Common = {"1"};
        StoreMaterialSection(info, SectionOf(84), v, edited);
        EXPECT_EQ(info, before);
    }
    {
        typPRICEINFO info = FactoryPrices();
        // KP's fourteenth standard record is gone: the next product's common
        // record would stand in its place.
        info.usrAncInfo.erase(FirstOf(84) + 13);
        const MaterialSectionView v = ShowMaterialSection(info, SectionOf(84));
        EXPECT_FALSE(v.Usable);
        EXPECT_TRUE(v.PerStandard.empty());
    }
}

} // namespace material_editor_test
} // namespace tarvek::estimate
