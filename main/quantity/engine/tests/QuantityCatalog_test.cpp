/*
 * Checks the queries behind the material lists against the factory catalogues, whose names and
 * codes serve as expected values. The fixture opens three of them: TMST answers for steels,
 * methods, specifications and headings, TENDON for designations and part lengths, NAME for plate
 * types. One test writes a small catalogue of its own for a method with seven specifications, and
 * the last ones look at how EnsureConnection opens a file and reports a failure.
 */
#include "main/quantity/engine/QuantityCatalog.h"

#include "main/quantity/engine/CheckControl.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::quantity {
namespace {

CatalogueFiles Factory()
{
    return CatalogueFiles{std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00"};
}

// A failed ASSERT in SetUp keeps the test body from running, so the tests can use the three
// connections without checking them.
class QuantityCatalogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(basDB::EnsureConnection(tmst, Factory().Tmst(), sink));
        ASSERT_TRUE(basDB::EnsureConnection(tendon, Factory().Tendon(), sink));
        ASSERT_TRUE(basDB::EnsureConnection(name, Factory().Name(), sink));
    }
    RecordingMessageSink sink;
    catalogdb::CatalogDatabase tmst, tendon, name;
};

std::vector<std::string> Texts(const std::vector<CatalogPick>& picks)
{
    std::vector<std::string> t;
    for (const auto& p : picks)
        t.push_back(p.Text);
    return t;
}

TEST_F(QuantityCatalogTest, TheCascadeOfTheFourMaterialLists)
{
    // Steel types in use, without the user steel 9 and the deleted ones.
    const auto steels = SteelTypes(tmst);
    ASSERT_EQ(steels.size(), 3u);
    EXPECT_EQ(steels[0], (CatalogPick{"PC鋼線より線", 1}));
    EXPECT_EQ(steels[1], (CatalogPick{"複合PC鋼線より線束", 2}));
    EXPECT_EQ(steels[2], (CatalogPick{"炭素繊維より線", 4}));

    // Methods in their display order, deleted ones left out.
    const auto methods = MethodsOf(tmst, 1);
    ASSERT_GE(methods.size(), 3u);
    EXPECT_EQ(methods[0], (CatalogPick{"EHDアンカー", 10}));
    EXPECT_EQ(methods[1], (CatalogPick{"KPアンカー", 18}));
    for (const auto& m : methods)
        EXPECT_NE(m.Text, "OPCアンカー") << "a deleted method";
    EXPECT_TRUE(MethodsOf(tmst, -1).empty()) << "no steel chosen";

    // SEEE has four specifications; its designations follow the one chosen.
    const auto specs = SpecificationsOf(tmst, 2, 1);
    EXPECT_TRUE(specs.Found);
    EXPECT_TRUE(specs.Enabled());
    EXPECT_EQ(Texts(specs.Names), (std::vector<std::string>{"F", "F-U", "F-TA", "F-UA"}));
    // Data is the position counted from 0, and it is the number DesignationsOf takes as its
    // specification.
    EXPECT_EQ(specs.Names[2].Data, 2);
    const auto ta = DesignationsOf(tendon, 2, 1, 2);
    ASSERT_FALSE(ta.empty());
    EXPECT_EQ(ta.front().Name, "TA12.7");
    EXPECT_EQ(ta.front().Number, 0);
    const auto every = DesignationsOf(tendon, 2, 1, -1);
    EXPECT_GT(every.size(), ta.size()) << "-1 lists every specification's designations";
    // -1 widens the result when given as the specification; given as the method it means none
    // chosen and yields no rows.
    EXPECT_TRUE(DesignationsOf(tendon, 2, -1, -1).empty());

    const auto none = SpecificationsOf(tmst, 1, 99);
    EXPECT_FALSE(none.Found);
    EXPECT_TRUE(none.Enabled()) << "no row: the list stays enabled and empty";
}

// Read together with the missing row above: a found row with a count of 1 disables the list, while
// a count of 2, or no row at all, leaves it enabled.
TEST(SpecificationList, ASingleSpecificationOffersNoChoice)
{
    SpecificationList one;
    one.Found = true;
    one.Count = 1;
    EXPECT_FALSE(one.Enabled());
    one.Count = 2;
    EXPECT_TRUE(one.Enabled());
}

struct PartCase {
    const char* what;
    std::int16_t spec, number, longType;
    float main, fixing, ring;
};

// Takes the open catalogues from the fixture and the cases from WithParamInterface. TestWithParam
// would not fit here, since it brings a second ::testing::Test base.
class TendonParts : public QuantityCatalogTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(TendonParts, SeeeTakesTheSetOfItsSpecification)
{
    const PartCase& c = GetParam();
    // Starting from -1 tells a length that was read, even a 0, from one that was left alone.
    TendonPartLengths l{-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    GetTendonPartLengths(tendon, 2, 1, c.spec, c.number, c.longType, l);
    EXPECT_EQ(l.Main, c.main);
    EXPECT_EQ(l.Fixing, c.fixing);
    EXPECT_EQ(l.Ring, c.ring);
    EXPECT_EQ(l.RsiMansyon, 0.0f) << "read for every existing row";
}

// The long flag moves the fixing length of TA from 1500 to 2250, while F has the flag set and
// still gets 0.
INSTANTIATE_TEST_SUITE_P(Cases, TendonParts,
                         ::testing::Values(PartCase{"TA standard", 2, 2, 0, 300.0f, 1500.0f, 50.0f},
                                           PartCase{"TA long", 2, 2, 1, 300.0f, 2250.0f, 50.0f},
                                           PartCase{"F ignores the long flag", 0, 0, 1, 300.0f, 0.0f, 0.0f}),
                         [](const auto& info) { return test_support::CaseName(info.param.what); });

TEST_F(QuantityCatalogTest, AMissingTendonLeavesThePartLengthsAsPassed)
{
    // No row matches number 99, so the lengths stay as they are. A caller must set them before the
    // call, or it goes on with whatever they held.
    TendonPartLengths l{7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f};
    GetTendonPartLengths(tendon, 2, 1, 2, 99, 0, l);
    EXPECT_EQ(l.Main, 7.0f);
    EXPECT_EQ(l.KusabiSentanLen, 7.0f);
}

TEST_F(QuantityCatalogTest, ThePickListsColumns)
{
    // The plate types of KP: two names, the rest empty.
    EXPECT_EQ(PlateTypesOf(name, 1, 18), (std::vector<std::string>{"18N/mm2", "24N/mm2"}));
    const auto kp = DesignationsOf(tendon, 1, 18, 0);
    // front() on an empty vector is undefined, so the ASSERT has to come first.
    ASSERT_FALSE(kp.empty());
    EXPECT_EQ(kp.front().Name, "KP5-1");
    EXPECT_EQ(kp.front().Remain, 1000);
    EXPECT_EQ(kp.front().PlateSide[1], 200);
    EXPECT_EQ(kp.front().PlateThickness[1], 19);
    EXPECT_EQ(kp.front().Drilling[0], 90);

    // Headings of the drilling types: lines joined by a carriage return,
    // " " for a type without any line; MT_SAKUF1 0 is the first type.
    const DrillingHeadings h = DrillingHeadingsOf(tmst, 1, 18, -1);
    EXPECT_EQ(h.Headings[0], "KPアンカー\r標準");
    EXPECT_EQ(h.Headings[4], " ");
    ASSERT_TRUE(h.StandardType.has_value());
    EXPECT_EQ(*h.StandardType, 0);
}

TEST(SpecificationList, SevenNamesWhenTheMethodCountsSeven)
{
    test_support::ScratchDir dir;
    catalogdb::CatalogDatabase::OpenOptions create;
    create.create = true;
    {
        // The inner block closes this connection before the file is opened again through
        // EnsureConnection.
        catalogdb::CatalogDatabase db(dir / "dbTMST.sqlite", create);
        std::string cols = "MT_CODE INTEGER, MT_MECODE INTEGER, MT_STANUM INTEGER";
        for (int k = 1; k <= 7; ++k)
            cols += ", MT_STANAME" + std::to_string(k) + " TEXT";
        db.execute("CREATE TABLE TMST (" + cols + ")");
        // The values go in by position: three numbers, then a to g for MT_STANAME1 to MT_STANAME7.
        // A change to the column list needs the matching change here.
        db.execute("INSERT INTO TMST VALUES (1, 30, 7, 'a', 'b', 'c', 'd', 'e', 'f', 'g')");
    }
    catalogdb::CatalogDatabase tmst;
    RecordingMessageSink sink;
    ASSERT_TRUE(basDB::EnsureConnection(tmst, dir / "dbTMST.sqlite", sink));
    const SpecificationList specs = SpecificationsOf(tmst, 1, 30);
    ASSERT_EQ(specs.Names.size(), 7u);
    // Positions count from 0, so the seventh name carries 6.
    EXPECT_EQ(specs.Names[6], (CatalogPick{"g", 6}));
}

TEST(BasDB, AFileThatCannotBeOpenedIsSaidAndLeavesTheConnectionClosed)
{
    RecordingMessageSink sink;
    catalogdb::CatalogDatabase cn;
    EXPECT_FALSE(basDB::EnsureConnection(cn, "/nonexistent/dbTMST.sqlite", sink));
    EXPECT_FALSE(cn.isOpen());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.ends_with("『データベースに接続できませんでした。』"));
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::None);
}

TEST(BasDB, TwoReadersShareAFile)
{
    RecordingMessageSink sink;
    catalogdb::CatalogDatabase a, b;
    EXPECT_TRUE(basDB::EnsureConnection(a, Factory().Tmst(), sink));
    EXPECT_TRUE(basDB::EnsureConnection(b, Factory().Tmst(), sink));
    EXPECT_TRUE(sink.messages.empty());
    // The new path does not matter while the connection is open: even a missing file gives true. A
    // caller that wants another file needs a connection that is not open yet.
    EXPECT_TRUE(basDB::EnsureConnection(a, "/nonexistent", sink)) << "an open connection is kept";
}

} // namespace
} // namespace tarvek::quantity
