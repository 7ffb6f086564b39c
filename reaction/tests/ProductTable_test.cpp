#include "reaction/engine/ProductTable.h"

#include "common/VbError.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/mSubHanryoku.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace tarvek::reaction::product_table_test {
namespace {

TEST(ProductTable, OneRowPerBodyTypeInIndexOrder)
{
    const auto& table = ProductDescriptions();
    for (std::int16_t i = 0; i < kBodyTypeCount; ++i)
        EXPECT_EQ(table[static_cast<std::size_t>(i)].Type, i);
    EXPECT_THROW(ProductDescriptionOf(24), VbError);
    EXPECT_THROW(ProductDescriptionOf(-1), VbError);
}

TEST(ProductTable, EveryPictureTheOverviewNamesShipsInTheDataFolder)
{
    const std::filesystem::path folder = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "BMP";
    for (const ProductDescription& p : ProductDescriptions())
        for (const std::string& picture : p.Pictures)
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / picture)) << picture;
}

TEST(ProductTable, GroupsAndHiddenTypes)
{
    const std::set<int> concrete{5, 6, 7, 8, 9, 10, 17, 19, 22, 23};
    for (std::int16_t i = 0; i < kBodyTypeCount; ++i) {
        const auto& p = ProductDescriptionOf(i);
        const BodyTypeGroup expected = i <= 4              ? BodyTypeGroup::SiteCast
                                       : concrete.count(i) ? BodyTypeGroup::ConcreteProduct
                                                           : BodyTypeGroup::SteelProduct;
        EXPECT_EQ(p.Group, expected) << "type " << i;
        EXPECT_EQ(p.Offered, i != 9 && i != 10 && i != 13) << "type " << i;
        EXPECT_EQ(p.Heading.empty(), !p.Offered) << "type " << i;
    }
    EXPECT_EQ(ProductDescriptionOf(19).Heading, "SRC製品");
    EXPECT_EQ(ProductDescriptionOf(20).Heading, "FRP + 鋼製");
    EXPECT_EQ(ProductDescriptionOf(11).Heading, " 強化プラスチック");
}

// The catalogue window of "規格一覧" is the one the library's catalogue
// editors open for the body type.
TEST(ProductTable, CatalogueWindowIsTheLibrarysEditor)
{
    typHanInf rec{};
    typHan2Inf rec2{};
    for (std::int16_t i = 0; i < kBodyTypeCount; ++i) {
        const auto editor = mSubHanryoku::FindNijiEditor(i, rec, rec2);
        const auto& p = ProductDescriptionOf(i);
        if (editor)
            EXPECT_EQ(p.CatalogueWindow, std::string(editor->formName)) << "type " << i;
        else
            EXPECT_TRUE(p.CatalogueWindow.empty()) << "type " << i;
    }
    EXPECT_TRUE(ProductDescriptionOf(13).CatalogueWindow.empty());
    EXPECT_TRUE(ProductDescriptionOf(9).CatalogueWindow.empty());
}

TEST(ProductTable, SubTypeListsAndDetailButtons)
{
    EXPECT_EQ(ProductDescriptionOf(12).SubTypeItems,
              (std::vector<std::string>{"クロス", "セミスクエア", "スクエア(全面緑化型)", "オクト(全面緑化型)"}));
    EXPECT_EQ(ProductDescriptionOf(16).SubTypeItems,
              (std::vector<std::string>{"クロス[一体型]", "クロス[組立型]", "セミスクエア"}));
    EXPECT_EQ(ProductDescriptionOf(16).Detail, DetailButton::Koala);
    EXPECT_EQ(ProductDescriptionOf(20).Detail, DetailButton::AnchorPanel);
    // The joint work of PC and PUC is what their cost hand-off reads.
    EXPECT_EQ(ProductDescriptionOf(6).Detail, DetailButton::PC);
    EXPECT_EQ(ProductDescriptionOf(7).Detail, DetailButton::PUC);
    // DCR and GET keep a sub-type but offer no list on the page.
    EXPECT_FALSE(ProductDescriptionOf(13).SubTypeListed);
    EXPECT_FALSE(ProductDescriptionOf(15).SubTypeListed);
    EXPECT_TRUE(ProductDescriptionOf(23).SubTypeListed);
    EXPECT_EQ(ProductDescriptionOf(23).SubType, SubTypeField::ESCON);
}

TEST(ProductTable, SubTypeFieldsOfBothRecords)
{
    typHanInf rec{};
    typHan2Inf rec2{};
    StoreSubType(ProductDescriptionOf(6), 2, rec, rec2);
    StoreSubType(ProductDescriptionOf(23), 1, rec, rec2);
    StoreSubType(ProductDescriptionOf(0), 3, rec, rec2); // no sub-type: nothing
    EXPECT_EQ(rec.Type_PC[0], 2);
    EXPECT_EQ(rec2.Type_ESCON, 1);
    EXPECT_EQ(StoredSubType(ProductDescriptionOf(6), rec, rec2), 2);
    EXPECT_EQ(StoredSubType(ProductDescriptionOf(23), rec, rec2), 1);
    EXPECT_FALSE(StoredSubType(ProductDescriptionOf(0), rec, rec2).has_value());
}

// A stored value outside the list shows no selection; the value itself stays.
TEST(ProductTable, StoredSubTypeOutsideItsListShowsNoSelection)
{
    const auto& acr = ProductDescriptionOf(14);
    EXPECT_EQ(ListPositionOf(acr, 1), 1);
    EXPECT_FALSE(ListPositionOf(acr, 2).has_value());
    EXPECT_FALSE(ListPositionOf(acr, -1).has_value());
    EXPECT_FALSE(ListPositionOf(acr, 7).has_value());
}

TEST(ProductTable, OverviewRowsOfTableT)
{
    const auto& pc = ProductDescriptionOf(6).Ranges;
    ASSERT_EQ(pc.size(), 3u);
    EXPECT_EQ(pc[0].Heading, "クロス");
    EXPECT_EQ(pc[0].Load, "330～1100");
    EXPECT_EQ(pc[1].Weight, "1200～3900");
    EXPECT_EQ(pc[2].Load, "330～988");
    EXPECT_EQ(pc[2].Weight, "1500～5200");

    const auto& ffu = ProductDescriptionOf(11).Ranges;
    ASSERT_EQ(ffu.size(), 4u);
    EXPECT_EQ(ffu[3].Heading, "スクエア(複合タイプ)");
    EXPECT_EQ(ffu[3].Load, "600");
    EXPECT_EQ(ffu[3].Weight, "384～544");

    // The two cells that begin with a space.
    EXPECT_EQ(ProductDescriptionOf(12).Ranges[0].Weight, " 98～369");
    EXPECT_EQ(ProductDescriptionOf(21).Ranges[2].Weight, " 90～695");
    // Rows a product has not: "-".
    EXPECT_EQ(ProductDescriptionOf(14).Ranges[2].Load, "-");
    EXPECT_EQ(ProductDescriptionOf(15).Ranges[0].Heading, "ポリゴン");
    EXPECT_EQ(ProductDescriptionOf(15).Ranges[1].Heading, "-");
    for (std::int16_t i = 5; i < kBodyTypeCount; ++i) {
        const auto n = ProductDescriptionOf(i).Ranges.size();
        EXPECT_TRUE(n == 3 || (n == 4 && (i == 11 || i == 12))) << "type " << i;
    }
}

TEST(ProductTable, OnlyFfuHasANote)
{
    for (std::int16_t i = 0; i < kBodyTypeCount; ++i)
        EXPECT_EQ(ProductDescriptionOf(i).Note.empty(), i != 11) << "type " << i;
    EXPECT_EQ(ProductDescriptionOf(11).Note,
              "※RF受圧板、複合タイプ共にサイズ・数量限定につき、納期はお問い合わせください");
    EXPECT_EQ(ProductDescriptionOf(5).Features[3], "・アンカー軸と斜面の角度は30°まで調整可能");
}

struct PictureCase {
    std::int16_t type;
    std::int16_t subType;
    const char* file;
    const char* name;
};

class ProductPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ProductPicture, FileOfTableP)
{
    EXPECT_EQ(ProductPictureFile(GetParam().type, GetParam().subType), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProductPicture,
                         ::testing::Values(PictureCase{6, 2, "PCスクエア.bmp", "pc square"},
                                           PictureCase{5, 3, "GRASP.bmp", "grasp any sub type"},
                                           PictureCase{5, -1, "GRASP.bmp", "grasp without sub type"},
                                           PictureCase{15, 1, "GETスター.bmp", "get star"},
                                           PictureCase{13, 3, "DCRスクエアミニ.bmp", "ductile square mini"},
                                           PictureCase{11, 3, "FFUスクエアFRC.bmp", "ffu compound"},
                                           PictureCase{16, 1, "KALクロス組立.bmp", "koala assembled"},
                                           PictureCase{19, 1, "DSCDS.bmp", "dsc ds"},
                                           PictureCase{14, 2, "", "acr without square"},
                                           PictureCase{6, -1, "", "pc nothing selected"},
                                           PictureCase{2, 0, "", "site cast"},
                                           PictureCase{24, 0, "", "outside the types"}),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(ProductTable, LinkPanelOfTableL)
{
    const std::set<int> shown{5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 18, 19, 20, 23};
    for (std::int16_t i = 0; i < kBodyTypeCount; ++i)
        EXPECT_EQ(!ProductDescriptionOf(i).LinkKey.empty(), shown.count(i) == 1) << "type " << i;
    // The pairs that open one page.
    EXPECT_EQ(ProductDescriptionOf(7).LinkKey, ProductDescriptionOf(15).LinkKey);
    EXPECT_EQ(ProductDescriptionOf(18).LinkKey, ProductDescriptionOf(23).LinkKey);
    std::set<std::string> keys;
    for (int i : shown)
        keys.insert(ProductDescriptionOf(static_cast<std::int16_t>(i)).LinkKey);
    EXPECT_EQ(keys.size(), shown.size() - 2);
    EXPECT_TRUE(ProductDescriptionOf(17).LinkKey.empty());
}

struct ShapeCase {
    std::int16_t type;
    std::int16_t subType;
    std::int16_t shape;
    const char* name;
};

class ZabutonShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ZabutonShape, ShapeOfTheBackFillViewers)
{
    typHanInf rec{};
    typHan2Inf rec2{};
    rec.Type_Han = GetParam().type;
    if (GetParam().type >= 0 && GetParam().type < kBodyTypeCount)
        StoreSubType(ProductDescriptionOf(GetParam().type), GetParam().subType, rec, rec2);
    EXPECT_EQ(GetZabutonShapeIndex(rec, rec2), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZabutonShape,
    ::testing::Values(ShapeCase{0, 0, 0, "crib frame"}, ShapeCase{3, 0, 0, "cross block"}, ShapeCase{21, 0, 0, "as"},
                      ShapeCase{2, 0, 2, "flat plate"}, ShapeCase{5, 0, 2, "grasp"},
                      ShapeCase{20, 0, 2, "anchor panel"}, ShapeCase{6, 1, 1, "pc semi square"},
                      ShapeCase{7, 2, 2, "puc square"}, ShapeCase{8, 1, 1, "fit web"}, ShapeCase{11, 0, 0, "ffu cross"},
                      ShapeCase{11, 3, 2, "ffu compound"}, ShapeCase{12, 3, 1, "ktb octo semi square"},
                      ShapeCase{12, 2, 2, "ktb square"}, ShapeCase{14, 1, 1, "acr semi"}, ShapeCase{15, 0, 1, "get"},
                      ShapeCase{19, 0, 1, "dsc"}, ShapeCase{16, 1, 0, "koala assembled cross"},
                      ShapeCase{16, 2, 1, "koala semi"}, ShapeCase{17, 1, 2, "rcc square"},
                      ShapeCase{18, 1, 1, "kit semi"}, ShapeCase{22, 1, 2, "asrc square"},
                      ShapeCase{23, 1, 1, "escon semi"}, ShapeCase{9, 0, -1, "close beam"}, ShapeCase{10, 0, -1, "kke"},
                      ShapeCase{13, 2, -1, "ductile"}, ShapeCase{30, 0, -1, "outside"}),
    [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(ProductTable, SiteCastTextJoinsFiveItemsWithBlankLines)
{
    const std::string text = SiteCastFeatureText(0);
    // Items 4 and 5 of the crib frame are empty: the text ends with blank lines.
    EXPECT_EQ(text.substr(text.size() - 4), "\r\r\r\r");
    EXPECT_EQ(text.rfind("・枠の間隔は施工条件等の制約を受けるが、一般には3.0mのものが多い\r\r\r\r"),
              text.size() -
                  std::string("・枠の間隔は施工条件等の制約を受けるが、一般には3.0mのものが多い\r\r\r\r").size());
    EXPECT_NE(text.find("格子間隔\r  （枠スパン）"), std::string::npos);
    EXPECT_EQ(SiteCastFeatureSource(3), "グラウンドアンカー工設計指針(H4.11):JH日本道路公団　より引用");
    EXPECT_TRUE(SiteCastFeatureText(5).empty());
}

TEST(ProductTable, ContactEntries)
{
    EXPECT_TRUE(ContactEntriesOf(0).empty());
    EXPECT_TRUE(ContactEntriesOf(13).empty());
    const auto apl = ContactEntriesOf(20);
    ASSERT_EQ(apl.size(), 2u);
    EXPECT_EQ(apl[0].ProductName, "アンカーパネル");
    EXPECT_TRUE(apl[1].ProductName.empty());
    const auto as = ContactEntriesOf(21);
    const auto asrc = ContactEntriesOf(22);
    ASSERT_EQ(as.size(), 1u);
    ASSERT_EQ(asrc.size(), 1u);
    EXPECT_EQ(as[0].ProductName, "AS鋼製受圧板");
    EXPECT_EQ(asrc[0].ProductName, "ASRC受圧板");
    EXPECT_EQ(as[0].Organisation, asrc[0].Organisation);
    EXPECT_EQ(as[0].Tel, asrc[0].Tel);
    // Nothing unchecked is shown: texts not taken from a published page stay empty.
    EXPECT_TRUE(ContactEntriesOf(6)[0].Tel.empty());
}

} // namespace
} // namespace tarvek::reaction::product_table_test
