/*
 * Holds the catalogue of drawing commands to a table written by hand, then holds the registration
 * to the catalogue. The table is compared by position, so the order of the menu is tested along
 * with the texts. The registration is checked from the registry back to the catalogue through
 * FindDrawCommand, and a created command must give the same caption as its line there. The other
 * tests cover the guide texts, the dialogs used when no real ones are set, and the state that the
 * program's registration leaves behind.
 */
#include "cad/drawcommands/engine/DrawCommands.h"

#include "platform/cadcmd/HeadlessHost.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarvek::cad::draw {
namespace {

// The caption and the menu label are separate because captions may repeat: CCom10 and CCom12 are
// both "円", and only the labels tell centre and radius from diameter. An empty menu path stands
// for a command without a menu item.
struct DrawCatalogueTestRow {
    const char* className;
    const char* caption;
    const char* menuLabel;
    const char* menuPath;
};

// Every command of the library, in menu order, as the user reads them: the
// 59 of the library and the base library's closed polyline.
const DrawCatalogueTestRow kDrawCatalogueTestRows[] = {
    {"CCom01", "直線", "直線", "作図/線"},
    {"CCom02", "連続線", "連続線", "作図/線"},
    {"CCom04", "閉じ連続線", "閉じ連続線", "作図/線"},
    {"CCom03", "四角形", "四角形", "作図/線"},
    {"CCom05", "平行線（片側）", "平行線（片側）", "作図/線"},
    {"CCom57", "平行線（両側）", "平行線（両側）", "作図/線"},
    {"CCom54", "直交線", "直交線", "作図/線"},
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
    {"CCom21", "コピー", "コピー", "作図/修正"},
    {"CCom22", "移動", "移動", "作図/修正"},
    {"CCom23", "回転", "回転", "作図/修正"},
    {"CCom24", "回転コピー", "回転コピー", "作図/修正"},
    {"CCom25", "ﾐﾗｰｺﾋﾟｰ", "ﾐﾗｰｺﾋﾟｰ", "作図/修正"},
    {"CCom51", "図形サイズ変更", "図形サイズ変更", "作図/修正"},
    {"CCom30", "点移動", "点移動", "作図/修正"},
    {"CCom55", "線の長さ指定", "線の長さ指定", "作図/修正"},
    {"CCom31", "任意点でカット", "任意点でカット", "作図/修正"},
    {"CCom32", "他の線との交点でカット", "他の線との交点でカット", "作図/修正"},
    {"CCom33", "ﾄﾘﾐﾝｸﾞ", "ﾄﾘﾐﾝｸﾞ", "作図/修正"},
    {"CCom19", "線種変更", "線種変更", "作図/修正"},
    {"CCom20", "消去", "消去", "作図/修正"},
    {"CCom26", "グループ化", "グループ化", "作図/修正"},
    {"CCom27", "グループ解除", "グループ解除", "作図/修正"},
    {"CCom52", "直線に変換", "直線に変換", "作図/修正"},
    {"CCom53", "張り付け", "張り付け", "作図/修正"},
    {"CCom56", "線を接続", "線を接続", "作図/修正"},
    {"CCom65", "連続線を分解", "連続線を分解", "作図/修正"},
    {"CCom66", "部品を分解", "部品を分解", "作図/修正"},
    {"CCom35", "複数の矢印線", "複数の矢印線", "作図/注記"},
    {"CCom29", "複数の矢印線（直交）", "複数の矢印線（直交）", "作図/注記"},
    {"CCom34", "引出し線", "引出し線", "作図/注記"},
    {"CCom62", "引出し(バルーン)線", "引出し(バルーン)線", "作図/注記"},
    {"CCom36", "寸法線（連続線）", "寸法線（連続線）", "作図/注記"},
    {"CCom37", "寸法線（円弧）", "寸法線（円弧）", "作図/注記"},
    {"CCom38", "寸法線（半径）", "寸法線（半径）", "作図/注記"},
    {"CCom39", "寸法線（角度）", "寸法線（角度）", "作図/注記"},
    {"CCom41", "寸法線（垂直）", "寸法線（垂直）", "作図/注記"},
    {"CCom42", "寸法線（水平）", "寸法線（水平）", "作図/注記"},
    {"CCom43", "寸法線（平行）", "寸法線（平行）", "作図/注記"},
    {"CCom140", "等高線の標高を設定", "等高線の標高を設定", "作図/地形"},
    {"CCom141", "多角形の外部を削除", "多角形の外部を削除", "作図/地形"},
    {"CCom143", "用紙の原点", "用紙の原点", "作図/地形"},
    {"CCom58", "測線追加", "測線追加", "作図/地形"},
    {"CCom60", "点マーカ", "点マーカ", "作図/地形"},
    {"CCom63", "ケバ記号作成", "ケバ記号作成", "作図/地形"},
    {"CCom142", "GMLから追加", "GMLから追加", "作図/読込み"},
    {"CCom61", "CSVから連続線追加", "CSVから連続線追加", "作図/読込み"},
    // No menu item: reached by its class name.
    {"CCom64", "ポリゴン化", "ポリゴン化", ""},
};

// A command added to or moved in the catalogue needs the same change at the same place in the
// table, or the rows after it fail too.
TEST(DrawCatalogueTest, ListsEveryCommandWithItsCaptionLabelAndMenuInMenuOrder)
{
    const auto& catalogue = DrawCommandCatalogue();
    // Must stop the test on a mismatch, because the loop indexes the table by the catalogue's size
    // and would run past its end.
    ASSERT_EQ(catalogue.size(), std::size(kDrawCatalogueTestRows));
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(kDrawCatalogueTestRows[i].className);
        EXPECT_STREQ(catalogue[i].className, kDrawCatalogueTestRows[i].className);
        EXPECT_STREQ(catalogue[i].caption, kDrawCatalogueTestRows[i].caption);
        EXPECT_STREQ(catalogue[i].menuLabel, kDrawCatalogueTestRows[i].menuLabel);
        EXPECT_STREQ(catalogue[i].menuPath, kDrawCatalogueTestRows[i].menuPath);
    }
}

// An unknown class gives a caption of one blank, not an empty string, but a null catalogue line; a
// caller of FindDrawCommand has to test for that.
TEST(DrawCatalogueTest, CaptionsOfUnknownClassesAreTheBaseBlank)
{
    EXPECT_EQ(DrawCommandCaption("CCom10"), "円");
    EXPECT_EQ(DrawCommandCaption("CCom12"), "円");
    EXPECT_EQ(DrawCommandCaption("CCom99"), " ");
    EXPECT_EQ(FindDrawCommand("CCom120"), nullptr);
    EXPECT_EQ(CComBase().GetComCaption(), " ") << "the command base's own caption";
}

// The loop starts from the registry, so it proves that what is registered has a catalogue line,
// not that each catalogue line is registered.
TEST(DrawCatalogueTest, RegistersTheBuiltCommandsWhoseCaptionsAreTheCatalogues)
{
    CommandRegistry registry;
    HostStrings strings;
    RegisterDrawCommands(registry, strings, std::make_shared<DrawCommandsState>());
    // With an empty registry the loop below would check nothing and pass.
    ASSERT_FALSE(registry.Entries().empty());
    std::set<std::string> registered;
    for (const CommandEntry& entry : registry.Entries()) {
        SCOPED_TRACE(entry.className);
        const DrawCatalogueEntry* line = FindDrawCommand(entry.className);
        ASSERT_NE(line, nullptr);
        // The registry's caption is the menu label, while the command object answers with the
        // catalogue's caption. For CCom12 that is "円（直径）" here and "円" from GetComCaption below.
        EXPECT_EQ(entry.caption, line->menuLabel);
        EXPECT_EQ(entry.menuPath, line->menuPath);
        // Only the line without a menu path stays out of the menus.
        EXPECT_EQ(entry.inMenu, entry.className != "CCom64");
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
    // The ids from 33000 to 33037 must have no gap. A missing id reads as an empty text, as 33038
    // shows at the end, so an empty result is the sign of a text not put in.
    for (int id = 33000; id <= 33037; ++id)
        EXPECT_FALSE(strings.Get(id).empty()) << id;
    for (int id : {33089, 61457, 61458, 61459})
        EXPECT_FALSE(strings.Get(id).empty()) << id;
    EXPECT_TRUE(strings.Get(33038).empty()) << "the next library's texts are its own";
}

// The false result is what a cancelled dialog gives, so a command needs no special case for a
// window that is not there; the user learns of it from the message.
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

// This overload takes the profile instead of a state, so the test has no state of its own to look
// at and asks for the current one.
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
