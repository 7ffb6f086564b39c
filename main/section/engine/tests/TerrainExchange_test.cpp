// The data-exchange command: what each choice of the chooser runs, that a
// read replaces the section only when it took the whole file (a damaged
// file keeps the section on the screen and says why), and that only a
// cancelled dialog is silent.

#include "main/section/engine/TerrainExchange.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::section {
namespace {

using test_support::ScratchDir;

class FakeExchangeHost : public TerrainExchangeHost {
public:
    FakeExchangeHost()
    {
        current.SectionLineCounts[kGroundSurfaceLine] = 2;
        current.SectionLines(0, kGroundSurfaceLine) = {0.0, 10.0};
        current.SectionLines(1, kGroundSurfaceLine) = {50.0, 30.0};
        current.StrataSettings.SoilClass[0] = 3;
        cleared.SectionDrawRange.ShowGrid = 0; // marks what the read started from
    }

    int ShowChooser() override
    {
        calls.push_back("chooser");
        return choice;
    }
    void UncheckMouseInput() override { calls.push_back("uncheck"); }
    std::optional<std::filesystem::path> AskOpenTerrainFile() override
    {
        calls.push_back("open dialog");
        return path;
    }
    std::optional<std::filesystem::path> AskSaveTerrainFile() override
    {
        calls.push_back("save dialog");
        return path;
    }
    SlopeSection ClearedSection() const override { return cleared; }
    const SlopeSection& CurrentSection() const override { return current; }
    cadlink::TerrainXmlExtras SaveExtras() override
    {
        cadlink::TerrainXmlExtras e;
        e.Site = {"地区", "測線", "備考"};
        return e;
    }
    void TakeReadSection(cadlink::TerrainXmlData data) override
    {
        calls.push_back("take");
        current = data.Section;
        site = data.Site;
    }
    void ImportStabilitySection() override { calls.push_back("quelstab"); }
    void OpenCadExport() override { calls.push_back("cad"); }
    MessageSink& Messages() override { return messages; }

    int choice = exchange_choice::kClose;
    std::optional<std::filesystem::path> path;
    SlopeSection current;
    SlopeSection cleared;
    cadlink::TerrainSiteTexts site;
    RecordingMessageSink messages;
    std::vector<std::string> calls;
};

TEST(TerrainExchange, EachChoiceRunsItsAction)
{
    struct Case {
        int choice;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {exchange_choice::kClose, {"chooser"}},
        {7, {"chooser"}},
        {exchange_choice::kReadXml, {"chooser", "uncheck", "open dialog"}},
        {exchange_choice::kSaveXml, {"chooser", "uncheck", "save dialog"}},
        {exchange_choice::kQuelstab, {"chooser", "quelstab"}},
        {exchange_choice::kCad, {"chooser", "cad"}},
    };
    for (const auto& c : cases) {
        FakeExchangeHost host; // both dialogs cancelled
        const SlopeSection before = host.current;
        host.choice = c.choice;
        RunTerrainExchange(host);
        EXPECT_EQ(host.calls, c.calls) << c.choice;
        EXPECT_TRUE(host.current == before) << c.choice;
        EXPECT_TRUE(host.messages.messages.empty()) << c.choice;
    }
}

TEST(TerrainExchange, ASavedFileReadsBackIntoTheClearedSection)
{
    ScratchDir dir;
    FakeExchangeHost host;
    host.path = dir / "terrain.xml";
    host.choice = exchange_choice::kSaveXml;
    RunTerrainExchange(host);
    ASSERT_TRUE(std::filesystem::exists(dir / "terrain.xml"));

    FakeExchangeHost reader;
    reader.path = dir / "terrain.xml";
    reader.choice = exchange_choice::kReadXml;
    RunTerrainExchange(reader);
    EXPECT_EQ(reader.calls.back(), "take");
    EXPECT_TRUE(reader.messages.messages.empty());
    EXPECT_EQ(reader.current.SectionLineCounts[kGroundSurfaceLine], 2);
    EXPECT_EQ(reader.current.SectionLines(1, kGroundSurfaceLine), (typPoint2D{50.0, 30.0}));
    EXPECT_EQ(reader.current.SectionDrawRange.ShowGrid, 0); // from the cleared section
    EXPECT_EQ(reader.current.StrataSettings.SoilClass[0], 3);
    EXPECT_EQ(reader.site.DistrictName, "地区");
}

TEST(TerrainExchange, ADamagedFileKeepsTheSectionAndSaysWhy)
{
    ScratchDir dir;
    FakeExchangeHost host;
    host.path = dir.put("terrain.xml", "<?xml version=\"1.0\"?><TAVIK_APP_COMMON_DATASTRUCTURE><SITE>");
    host.choice = exchange_choice::kReadXml;
    const SlopeSection before = host.current;
    RunTerrainExchange(host);
    EXPECT_TRUE(host.current == before);
    EXPECT_NE(host.calls.back(), "take");
    ASSERT_EQ(host.messages.messages.size(), 1u);
}

TEST(TerrainExchange, AFileThatCannotBeReadKeepsTheSectionAndSaysWhy)
{
    ScratchDir dir;
    FakeExchangeHost host;
    host.path = dir / "missing.xml";
    host.choice = exchange_choice::kReadXml;
    const SlopeSection before = host.current;
    RunTerrainExchange(host);
    EXPECT_TRUE(host.current == before);
    ASSERT_EQ(host.messages.messages.size(), 1u);
    EXPECT_NE(host.messages.messages[0].text.find("missing.xml"), std::string::npos);
}

TEST(TerrainExchange, AFailedSaveSaysWhy)
{
    ScratchDir dir;
    FakeExchangeHost host;
    host.path = dir / "no folder" / "nor this" / "terrain.xml";
    host.choice = exchange_choice::kSaveXml;
    RunTerrainExchange(host);
    ASSERT_EQ(host.messages.messages.size(), 1u);
    EXPECT_EQ(host.messages.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(dir / "no folder"));
}

} // namespace
} // namespace tarvek::section

namespace tarvek::section {
namespace {

TEST(TerrainSaveExtrasTest, BuildsTheStrataPolygonsAfresh)
{
    // Ground 0..100 at y 50 and one strata line at y 20 across it, closed at
    // the range's bottom y 0: two polygons, the upper one first.
    SlopeSection s;
    s.SectionDrawRange = typDrawRange{};
    s.SectionLineCounts[kGroundSurfaceLine] = 2;
    s.SectionLines(0, kGroundSurfaceLine) = {0.0, 50.0};
    s.SectionLines(1, kGroundSurfaceLine) = {100.0, 50.0};
    s.SectionLineCounts[kFirstStrataLine] = 2;
    s.SectionLines(0, kFirstStrataLine) = {0.0, 20.0};
    s.SectionLines(1, kFirstStrataLine) = {100.0, 20.0};
    std::array<std::int32_t, 11> colours{};
    colours[8] = 0x123456;
    const cadlink::TerrainXmlExtras e = TerrainSaveExtras(s, {"a", "b", "c"}, colours, 14, 2);
    EXPECT_EQ(e.Site.LineName, "b");
    EXPECT_EQ(e.SoilClassColours[8], 0x123456u);
    EXPECT_EQ(e.VersionMinor, 2);
    ASSERT_EQ(e.StrataPolygons.size(), 2u);
    for (const auto& p : e.StrataPolygons[0])
        EXPECT_GE(p.Y, 20.0);
    for (const auto& p : e.StrataPolygons[1])
        EXPECT_LE(p.Y, 20.0);
}

} // namespace
} // namespace tarvek::section
