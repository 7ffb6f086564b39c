#include "cad/drawcommands/engine/DrawCommands.h"

#include "platform/cadcmd/HeadlessHost.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarvek::cad::draw {
namespace {

struct DrawCatalogueTestRow {
    const char* className;
    const char* caption;
    const char* menuLabel;
    const char* menuPath;
};

// Every command of the library's first menus, in menu order, as the user
// reads them.
const DrawCatalogueTestRow kDrawCatalogueTestRows[] = {
    {"CCom01", "直線", "直線", "作図/線"},
    {"CCom02", "連続線", "連続線", "作図/線"},
    {"CCom04", "閉じ連続線", "閉じ連続線", "作図/線"},
    {"CCom03", "四角形", "四角形", "作図/線"},
    {"CCom05", "平行線（片側）", "平行線（片側）", "作図/線"},
    {"CCom07", "開曲線", "開曲線", "作図/曲線"},
    {"CCom08", "閉曲線", "閉曲線", "作図/曲線"},
    {"CCom144", "ベジエ曲線を追加", "ベジエ曲線を追加", "作図/曲線"},
    {"CCom10", "円", "円（中心・半径）", "作図/円・楕円"},
    {"CCom12", "円", "円（直径）", "作図/円・楕円"},
    {"CCom11", "円弧", "円弧（3点）", "作図/円・楕円"},
    {"CCom13", "円弧", "円弧（中心・角度）", "作図/円・楕円"},
    {"CCom14", "2直線に接する円", "2直線に接する円", "作図/円・楕円"},
    {"CCom06", "2円の接線", "2円の接線", "作図/円・楕円"},
    {"CCom09", "2直線に接する円弧", "2直線に接する円弧", "作図/円・楕円"},
    {"CCom15", "楕円", "楕円", "作図/円・楕円"},
    {"CCom16", "楕円弧", "楕円弧", "作図/円・楕円"},
    {"CCom17", "1/4 楕円弧", "1/4 楕円弧", "作図/円・楕円"},
    {"CCom140", "等高線の標高を設定", "等高線の標高を設定", "作図/地形"},
    {"CCom141", "多角形の外部を削除", "多角形の外部を削除", "作図/地形"},
    {"CCom143", "用紙の原点", "用紙の原点", "作図/地形"},
    {"CCom142", "GMLから追加", "GMLから追加", "作図/読込み"},
};

TEST(DrawCatalogueTest, ListsEveryCommandWithItsCaptionLabelAndMenuInMenuOrder)
{
    const auto& catalogue = DrawCommandCatalogue();
    ASSERT_EQ(catalogue.size(), std::size(kDrawCatalogueTestRows));
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(kDrawCatalogueTestRows[i].className);
        EXPECT_STREQ(catalogue[i].className, kDrawCatalogueTestRows[i].className);
        EXPECT_STREQ(catalogue[i].caption, kDrawCatalogueTestRows[i].caption);
        EXPECT_STREQ(catalogue[i].menuLabel, kDrawCatalogueTestRows[i].menuLabel);
        EXPECT_STREQ(catalogue[i].menuPath, kDrawCatalogueTestRows[i].menuPath);
    }
}

TEST(DrawCatalogueTest, CaptionsOfUnknownClassesAreTheBaseBlank)
{
    EXPECT_EQ(DrawCommandCaption("CCom10"), "円");
    EXPECT_EQ(DrawCommandCaption("CCom12"), "円");
    EXPECT_EQ(DrawCommandCaption("CCom99"), " ");
    EXPECT_EQ(FindDrawCommand("CCom120"), nullptr);
    EXPECT_EQ(CComBase().GetComCaption(), " ") << "the command base's own caption";
}

TEST(DrawCatalogueTest, RegistersTheBuiltCommandsWhoseCaptionsAreTheCatalogues)
{
    CommandRegistry registry;
    HostStrings strings;
    RegisterDrawCommands(registry, strings, std::make_shared<DrawCommandsState>());
    ASSERT_FALSE(registry.Entries().empty());
    std::set<std::string> registered;
    for (const CommandEntry& entry : registry.Entries()) {
        SCOPED_TRACE(entry.className);
        const DrawCatalogueEntry* line = FindDrawCommand(entry.className);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(entry.caption, line->menuLabel);
        EXPECT_EQ(entry.menuPath, line->menuPath);
        EXPECT_EQ(registry.Create(entry.className)->GetComCaption(), line->caption);
        registered.insert(entry.className);
    }
    // The closed polyline is the command base's, placed among the lines.
    EXPECT_EQ(registered.count("CCom04"), 1U);
}

TEST(DrawCatalogueTest, PutsItsGuideTextsIntoTheHostsTable)
{
    HostStrings strings;
    PutDrawGuideTexts(strings);
    for (int id = 33000; id <= 33037; ++id)
        EXPECT_FALSE(strings.Get(id).empty()) << id;
    for (int id : {33089, 61457, 61458, 61459})
        EXPECT_FALSE(strings.Get(id).empty()) << id;
    EXPECT_TRUE(strings.Get(33038).empty()) << "the next library's texts are its own";
}

TEST(DrawCatalogueTest, TheStandInWindowsSayTheyAreNotThereAndCancel)
{
    auto sink = std::make_shared<RecordingMessageSink>();
    StandInDrawCommandDialogs dialogs(sink);
    EXPECT_FALSE(dialogs.NotAvailable());
    ASSERT_EQ(sink->messages.size(), 1U);
    EXPECT_EQ(sink->messages[0].text, "この画面はまだ使用できません。");

    DrawCommandsState state;
    state.SetDialogs(nullptr);
    EXPECT_NE(dynamic_cast<StandInDrawCommandDialogs*>(&state.Dialogs()), nullptr);
}

TEST(DrawCatalogueTest, TheProgramsRegistrationKeepsItsStateForTheForms)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    RegisterDrawCommands(registry, strings, profile);
    EXPECT_NE(DrawCommandsState::Current(), nullptr);
}

} // namespace
} // namespace tarvek::cad::draw
