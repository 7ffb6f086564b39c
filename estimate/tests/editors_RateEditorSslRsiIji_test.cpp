// The editors of the SSL/QSA, RSI and maintenance rates on the shipped rate
// file: every place they show lies in its record, an unedited overwrite
// changes only the history, and their cells and boxes edit what they say,
// keep what they lock or hide and refuse what their checks refuse.

#include "estimate/engine/editors/RateEditorModel.h"

#include "common/MessageSink.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/basMath.h"
#include "estimate/tests/FactoryRateFile.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace tarvek::estimate {
namespace rate_editors_ssl_rsi_iji_test {

namespace fs = std::filesystem;

constexpr float kNoValue = -9.0E+10f;

struct EditorCase {
    const char* name;
    const RateEditorDescription& (*description)();
    const char* source;
};

const EditorCase kEditors[] = {
    {"SSL", &SslRateEditor, "ｱﾝｶｰ工(SSLアンカー協会)"},
    {"RSI", &RsiRateEditor, "ｱﾝｶｰ工(RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ工)"},
    {"Iji", &MaintenanceRateEditor, "日本ｱﾝｶｰ協会 維持管理編"},
};

// Every value cell, box and fan-out names a place of the shipped record;
// only the cells that stand for no value (a closed cell) name none.
TEST(RateEditorsSslRsiIji, EveryPlaceResolvesOnTheShippedFile)
{
    const typBUGA_DATA factory = test::FactoryRateRecord();
    for (const EditorCase& e : kEditors) {
        const RateEditorDescription& d = e.description();
        int cells = 0;
        for (const RateGrid& g : d.grids)
            for (const RateCell& c : g.cells) {
                if (c.ref.empty()) {
                    EXPECT_TRUE(c.locked) << e.name << " " << g.name << " " << c.row << "," << c.col;
                    continue;
                }
                ++cells;
                // Only a hidden row may reach beyond the shipped lists (the
                // hole enlargement has no sixth size): it shows nothing and
                // is never written.
                const bool hidden = std::find(g.hiddenRows.begin(), g.hiddenRows.end(), c.row) != g.hiddenRows.end();
                EXPECT_TRUE(hidden || BugaPathResolves(factory, c.ref)) << e.name << " " << g.name << " " << c.ref;
                for (const RateFanOut& f : c.fanOut)
                    for (int i = f.first; i <= f.last; ++i)
                        EXPECT_TRUE(BugaPathResolves(factory, BugaPathAt(f.pattern, i))) << e.name << " " << f.pattern;
            }
        for (const RateBox& b : d.boxes)
            EXPECT_TRUE(BugaPathResolves(factory, b.ref)) << e.name << " " << b.name << " " << b.ref;
        EXPECT_GT(cells, 0) << e.name;
        // Every control a page names is described (or is a hook).
        for (const RatePage& p : d.pages)
            for (const RateBlock& block : p.blocks)
                for (const RateLine& line : block.lines)
                    for (const RatePiece& piece : line.pieces) {
                        if (piece.kind == RatePiece::Kind::Grid) {
                            EXPECT_NE(d.grid(piece.text), nullptr) << e.name << " " << piece.text;
                        }
                        if (piece.kind == RatePiece::Kind::Box) {
                            EXPECT_NE(d.box(piece.text), nullptr) << e.name << " " << piece.text;
                        }
                    }
    }
}

class RateEditorFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.put("DirOrov/Bugakari.b140", test::FactoryRateFileBytes());
        state.MainEXEPath = dir.path();
    }
    // The record and history of a rate file of the scratch folder.
    typBUGA_DATA read(const char* name, BugaHistoryList* history = nullptr)
    {
        typBUGA_DATA data;
        BugaHistoryList h;
        EXPECT_EQ(ReadBugaFile(dir / "DirOrov", name, data, h), 0);
        if (history)
            *history = h;
        return data;
    }
    test_support::ScratchDir dir;
    RodoState state;
    RecordingMessageSink sink;
};

TEST_F(RateEditorFile, AnUneditedOverwriteChangesOnlyTheHistory)
{
    for (const EditorCase& e : kEditors) {
        dir.put("DirOrov/Bugakari.b140", test::FactoryRateFileBytes());
        BugaHistoryList before;
        const typBUGA_DATA record = read("Bugakari.b140", &before);
        RateEditorModel model(state, e.description());
        ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded) << e.name;
        ASSERT_EQ(model.save(sink, "2026/12/18"), 0) << e.name;
        BugaHistoryList after;
        read("Bugakari.b140", &after);
        EXPECT_EQ(after[0], std::string("2026/12/18 ") + e.source + "から保存") << e.name;
        for (std::size_t i = 1; i < after.size(); ++i)
            EXPECT_EQ(after[i], before[i - 1]) << e.name << " " << i;
        EXPECT_EQ(test_support::ScratchDir::read(dir / "DirOrov" / "Bugakari.b140"), BugaFileBytes(record, after))
            << e.name;
        EXPECT_TRUE(sink.messages.empty()) << e.name;
    }
}

// ---- SSL and QSA ------------------------------------------------------------------------

TEST_F(RateEditorFile, SslHoleEnlargementTakesEntriesOnlyWhereTheRatesGiveThem)
{
    RateEditorModel model(state, SslRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    // Visible rows 2 "35M", 3 "70M", 10 "P300", 11 "P400"; visible columns 3
    // 粘性土, 4 砂質土, 9 軟岩.
    struct Open {
        int row, col;
        bool editable;
    };
    const Open enlargement[] = {{2, 9, true},  {3, 9, true},  {2, 3, false}, {3, 4, false},  {10, 3, true},
                                {10, 4, true}, {10, 9, true}, {11, 3, true}, {11, 4, false}, {11, 9, false}};
    for (const Open& o : enlargement)
        EXPECT_EQ(model.cellEditable("sprWDig2", o.row, o.col), o.editable) << o.row << "," << o.col;
    // Material wear: M型 (rows 1-3) in 軟岩 (column 10) only, P型 also in
    // 粘性土 and 砂質土 (columns 4, 5).
    const Open wear[] = {{1, 10, true}, {1, 4, false}, {3, 5, false}, {4, 4, true}, {6, 5, true}, {5, 10, true}};
    for (const Open& o : wear)
        EXPECT_EQ(model.cellEditable("sprWDigPipe", o.row, o.col), o.editable) << o.row << "," << o.col;
    // The single pipe does not drill rock; the double pipe does.
    for (int col = 7; col <= 9; ++col) {
        EXPECT_FALSE(model.cellEditable("sprDig", 1, col)) << col;
        EXPECT_TRUE(model.cellText("sprDig", 1, col).empty()) << col;
        EXPECT_TRUE(model.cellEditable("sprDig", 7, col)) << col;
    }
}

// The grout surcharge edits the factor the estimate reads.
TEST_F(RateEditorFile, SslGroutSurchargeIsTheFactorTheEstimateReads)
{
    RateEditorModel model(state, SslRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    const typBUGA_DATA before = read("Bugakari.b140");
    EXPECT_EQ(model.cellText("sprPourExt", 2, 1), SglToStr(before.AncA5.Chunyu.Warimashi[1].sglVal[2]));
    ASSERT_TRUE(model.enterCell("sprPourExt", 2, 1, "1.4").accepted);
    ASSERT_EQ(model.save(sink, "2026/12/18"), 0);
    EXPECT_FLOAT_EQ(read("Bugakari.b140").AncA5.Chunyu.Warimashi[1].sglVal[2], 1.4f);
}

TEST_F(RateEditorFile, SslEditsReachTheirToolsAndKeepHiddenAndLockedValues)
{
    const typBUGA_DATA before = read("Bugakari.b140");
    RateEditorModel model(state, SslRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    // The eighth double-pipe row is tool 9, the fifth single-pipe row tool 5.
    ASSERT_TRUE(model.enterCell("sprPipe1", 8, 2, "0.125").accepted);
    ASSERT_TRUE(model.enterCell("sprPipe0", 5, 3, "0.5").accepted);
    ASSERT_TRUE(model.enterCell("sprWDig2", 2, 9, "1.25").accepted);     // 35M 軟岩
    ASSERT_TRUE(model.enterCell("sprWKei", 1, 1, "0.75").accepted);      // 35M
    ASSERT_TRUE(model.enterCell("sprFix", 1, 1, "2.5").accepted);        // under 400 kN
    ASSERT_TRUE(model.enterCell("sprHenseiAnc", 13, 2, "1.5").accepted); // insertion crew
    ASSERT_EQ(model.save(sink, "2026/12/18"), 0);

    const typBUGA_DATA after = read("Bugakari.b140");
    const typBUGA_ANC5& a = after.AncA5;
    const typBUGA_ANC5& b = before.AncA5;
    EXPECT_FLOAT_EQ(a.Sakukou.Sonmou.Pair[0].Val[9][1].sglVal[2], 0.125f);
    EXPECT_FLOAT_EQ(a.Sakukou.Sonmou.Pair[0].Val[5][0].sglVal[3], 0.5f);
    EXPECT_FLOAT_EQ(a.Kakou.Buga[2][0].Val[0].sglVal[8], 1.25f);
    EXPECT_FLOAT_EQ(a.Kakei.Nouritsu[1], 0.75f);
    EXPECT_FLOAT_EQ(a.Kinchou.Nouritsu[1], 2.5f);
    EXPECT_FLOAT_EQ(a.Sounyu.Hensei.sglVal[1], 1.5f);
    // Hidden and locked cells and what no cell stands for come back unchanged.
    EXPECT_EQ(a.Kakou.Buga[5][0].Val[0].sglVal, b.Kakou.Buga[5][0].Val[0].sglVal); // 130M
    EXPECT_EQ(a.Kakei.Nouritsu[3], b.Kakei.Nouritsu[3]);
    EXPECT_EQ(a.Kinchou.Nouritsu[3], b.Kinchou.Nouritsu[3]);
    EXPECT_EQ(a.Kinchou.Nouritsu[4], b.Kinchou.Nouritsu[4]);
    EXPECT_EQ(a.Sakukou.Buga[1][0][0].sglVal, b.Sakukou.Buga[1][0][0].sglVal);
    EXPECT_EQ(a.Sakukou.Sonmou.Pair[0].Val[5][1].sglVal, b.Sakukou.Sonmou.Pair[0].Val[5][1].sglVal);
}

struct BoxCase {
    const char* description;
    const char* box;
    const char* typed;
    bool accepted;
    const char* shown;
    const char* message; // the start of the message of a refused entry
};

class SslBoxes : public RateEditorFile, public testing::WithParamInterface<BoxCase> {};

TEST_P(SslBoxes, CheckAndShowTheirEntries)
{
    const BoxCase& c = GetParam();
    RateEditorModel model(state, SslRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    const std::string before = model.boxText(c.box);
    const RateEntry entry = model.enterBox(c.box, c.typed);
    EXPECT_EQ(entry.accepted, c.accepted);
    EXPECT_EQ(entry.shown, c.accepted ? std::string(c.shown) : before);
    EXPECT_EQ(entry.message.rfind(c.message, 0), 0u) << entry.message;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SslBoxes,
    testing::Values(BoxCase{"total out of range", "imtAncZ", "150", false, "",
                            "工費合計に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"},
                    BoxCase{"total rounded", "imtAncZ", "12.4", true, "12", ""},
                    BoxCase{"unchecked rate above 99 kept as typed", "imtWDigZ", "150", true, "150", ""},
                    BoxCase{"unchecked rate not a number kept as typed", "imTMachineMoveZ", "abc", true, "abc", ""},
                    BoxCase{"unchecked rate beyond a Single", "imtWDigZ", "1E+39", false, "",
                            "拡孔工の諸雑費率の数値が大きすぎます。\r入力しなおしてください。"},
                    BoxCase{"unchecked rate emptied", "imTAshibaZ", "", true, "", ""},
                    BoxCase{"scaffold output", "imTAshibaDay", "120.5", true, "120.5", ""},
                    BoxCase{"scaffold output out of range", "imTAshibaDay", "1000", false, "",
                            "足場工の日当たり施工量に範囲外の数値が入力されました。"}),
    [](const auto& info) {
        std::string name;
        for (char ch : std::string(info.param.description))
            if (std::isalnum(static_cast<unsigned char>(ch)))
                name += ch;
        return name;
    });

// A checked rate whose cost base is not chosen is named "諸雑費率" in its
// refusal, not left as a bare "に…".
TEST_F(RateEditorFile, ARateWithoutItsBaseIsStillNamedInItsMessage)
{
    RateEditorModel model(state, SslRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    model.chooseBase("cboPourZ", -1);
    const RateEntry entry = model.enterBox("imtPourZ", "150");
    EXPECT_FALSE(entry.accepted);
    EXPECT_EQ(entry.message.rfind("諸雑費率に範囲外の数値が入力されました。", 0), 0u) << entry.message;
    model.chooseBase("cboPourZ", 0);
    EXPECT_EQ(model.enterBox("imtPourZ", "150").message.rfind("労務費に範囲外の数値が入力されました。", 0), 0u);
}

// ---- RSI ------------------------------------------------------------------------------

class RsiBoxes : public RateEditorFile, public testing::WithParamInterface<BoxCase> {};

TEST_P(RsiBoxes, CheckAndShowTheirEntries)
{
    const BoxCase& c = GetParam();
    RateEditorModel model(state, RsiRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    const std::string before = model.boxText(c.box);
    const RateEntry entry = model.enterBox(c.box, c.typed);
    EXPECT_EQ(entry.accepted, c.accepted);
    EXPECT_EQ(entry.shown, c.accepted ? std::string(c.shown) : before);
    EXPECT_EQ(entry.message.rfind(c.message, 0), 0u) << entry.message;
}

// The rate boxes have no range: leaving one reformats its text (a whole
// number in two places and a blank; the correction factor with one decimal
// and one place), three are left as typed; only a number no Single holds is
// refused, the box named.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RsiBoxes,
    testing::Values(BoxCase{"correction rounded", "imtRepeatPourHosei", "1.26", true, "1.3", ""},
                    BoxCase{"correction of 12 emptied", "imtRepeatPourHosei", "12", true, "", ""},
                    BoxCase{"correction below 0 emptied", "imtRepeatPourHosei", "-0.5", true, "", ""},
                    BoxCase{"correction not a number emptied", "imtRepeatPourHosei", "x", true, "", ""},
                    BoxCase{"drilling rate 7", "imtDigZ", "7", true, " 7 ", ""},
                    BoxCase{"drilling rate 12.6", "imtDigZ", "12.6", true, "13 ", ""},
                    BoxCase{"drilling rate 150", "imtDigZ", "150", true, "150 ", ""},
                    BoxCase{"drilling rate minus 5", "imtDigZ", "-5", true, "-5 ", ""},
                    BoxCase{"drilling rate text emptied", "imtDigZ", "abc", true, "", ""},
                    BoxCase{"total 150", "imtAncZ", "150", true, "150 ", ""},
                    BoxCase{"repeat rate as typed", "imtRepeatPourZ", "12.6", true, "12.6", ""},
                    BoxCase{"repeat rate 150 as typed", "imtRepeatPourZ", "150", true, "150", ""},
                    BoxCase{"relocation rate emptied", "imTMachineMoveZ", "", true, "", ""},
                    BoxCase{"drilling rate beyond a Single", "imtDigZ", "1E+39", false, "",
                            "削孔工の諸雑費率の数値が大きすぎます。\r入力しなおしてください。"},
                    BoxCase{"relocation rate beyond a Single", "imTMachineMoveZ", "-1E+39", false, "",
                            "ボーリングマシン移設工の諸雑費率の数値が大きすぎます。"},
                    BoxCase{"scaffold output", "imTAshibaDay", "120.5", true, "120.5", ""},
                    BoxCase{"scaffold output above 999.9", "imTAshibaDay", "1000", false, "",
                            "足場工の日当たり施工量に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 999.9"}),
    [](const auto& info) {
        std::string name;
        for (char ch : std::string(info.param.description))
            if (std::isalnum(static_cast<unsigned char>(ch)))
                name += ch;
        return name;
    });

// What the boxes show is what is saved: the reformatted number, the number
// as typed, and no value for an emptied box or a text that is no number.
TEST_F(RateEditorFile, RsiBoxesSaveTheNumbersTheirTextsRead)
{
    RateEditorModel model(state, RsiRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    model.chooseBase("cboDigZ", -1); // no cost base chosen: the rate is taken all the same
    const std::pair<const char*, const char*> entries[] = {
        {"imtDigZ", "150"},          {"imtProcZ", "12.6"},         {"imtPourZ", "abc"},
        {"imtRepeatPourZ", "12.6"},  {"imTMachineMoveZ", "seven"}, {"imtRepeatPourHosei", "12"},
        {"imtInjectionPipeZ", "-5"}, {"imtAncZ", "99.5"},
    };
    for (const auto& [box, text] : entries)
        ASSERT_TRUE(model.enterBox(box, text).accepted) << box;
    ASSERT_EQ(model.save(sink, "2026/12/31"), 0);
    const typBUGA_ANC6 a = read("Bugakari.b140").AncRSI;
    EXPECT_EQ(a.Sakukou.Zappi.sglRitu, 150.0f);
    EXPECT_EQ(a.Sakukou.Zappi.bytBase, 0);
    EXPECT_EQ(a.Kumitate.Zappi.sglRitu, 13.0f);
    EXPECT_EQ(a.Chunyu.Zappi.sglRitu, kNoValue);
    EXPECT_FLOAT_EQ(a.RepeatPour.Zappi.sglRitu, 12.6f);
    EXPECT_EQ(a.Isetsu.Zappi.sglRitu, kNoValue);
    EXPECT_EQ(a.RepeatPour.sglHosei, kNoValue);
    EXPECT_EQ(a.InjPipe.Zappi.sglRitu, -5.0f);
    EXPECT_EQ(a.Zappi.sglRitu, 100.0f); // "99.5" leaves as "100 "
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(RateEditorFile, RsiCrewsOfTheEditorReachBothProductsAndTheRockColumnsAreStored)
{
    RateEditorModel model(state, RsiRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    ASSERT_TRUE(model.enterCell("sprHenseiAnc", 5, 2, "3.5").accepted); // assembly and insertion
    ASSERT_TRUE(model.enterCell("sprHenseiAnc", 7, 1, "0.5").accepted); // tensioning
    ASSERT_TRUE(model.enterCell("sprDig", 1, 8, "0.45").accepted);      // single pipe, 中硬岩
    ASSERT_TRUE(model.enterCell("sprRepeatPour", 14, 3, "12.5").accepted);
    ASSERT_TRUE(model.enterBox("imTMachineMoveZ", "").accepted);
    ASSERT_EQ(model.save(sink, "2026/12/18"), 0);
    const typBUGA_ANC6 a = read("Bugakari.b140").AncRSI;
    EXPECT_FLOAT_EQ(a.Kumitate.Hensei[28].sglVal[1], 3.5f);
    EXPECT_FLOAT_EQ(a.Kumitate.Hensei[29].sglVal[1], 3.5f); // what RSI-KS reads
    EXPECT_FLOAT_EQ(a.Kinchou.Hensei[28].sglVal[0], 0.5f);
    EXPECT_FLOAT_EQ(a.Kinchou.Hensei[29].sglVal[0], 0.5f);
    EXPECT_FLOAT_EQ(a.Sakukou.Buga[1][0].sglVal[9], 0.45f);
    // row 14: rate class 1, body-length class 1, free-length class 1; column 3: diameter 2
    EXPECT_FLOAT_EQ(a.RepeatPour.sglBuga[1][1][1][2], 12.5f);
    EXPECT_EQ(a.Isetsu.Zappi.sglRitu, kNoValue);
}

// Cancel of the switch question keeps the editor on its file with its edits.
TEST_F(RateEditorFile, RsiCancelOfTheSwitchQuestionKeepsTheEdits)
{
    dir.put("DirOrov/Other.b140", test::FactoryRateFileBytes());
    RateEditorModel model(state, RsiRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    ASSERT_TRUE(model.enterCell("sprPour", 1, 1, "4.5").accepted);
    ASSERT_TRUE(model.asksBeforeSwitch());
    EXPECT_FALSE(model.switchTo("Other.b140", RateSwitchAnswer::Cancel, sink));
    EXPECT_EQ(model.fileName(), "Bugakari.b140");
    EXPECT_EQ(model.cellText("sprPour", 1, 1), "4.5");
    EXPECT_TRUE(model.edited());
}

// ---- maintenance ----------------------------------------------------------------------

TEST_F(RateEditorFile, IjiShowsRoundsAndKeepsItsValues)
{
    typBUGA_DATA record = read("Bugakari.b140");
    record.Iji.Zappi.sglRitu = 12.6f;
    record.Iji.Saikinchou.Hensei[0].sglVal.resize(11, 0.0f);
    record.Iji.Saikinchou.Hensei[0].intMax = 10;
    record.Iji.Saikinchou.Hensei[0].sglVal[10] = 1.5f; // no 技術員 in re-tensioning, kept as stored
    BugaHistoryList history;
    dir.put("DirOrov/Iji.b140", BugaFileBytes(record, history));

    RateEditorModel model(state, MaintenanceRateEditor());
    ASSERT_EQ(model.open("Iji.b140", sink), RateFileState::Loaded);
    EXPECT_EQ(model.boxText("imtZappi"), "13");
    EXPECT_FALSE(model.cellEditable("sprHenseiIji", 2, 5));
    EXPECT_EQ(model.cellText("sprHenseiIji", 2, 5), "");
    EXPECT_TRUE(model.cellEditable("sprHenseiIji", 1, 5));
    // Lift-off test, nut, under 1300 kN: class 2, anchorage 2.
    ASSERT_TRUE(model.enterCell("sprBuga", 2, 3, "0.25").accepted);
    ASSERT_TRUE(model.enterCell("sprHenseiIji", 1, 4, "1").accepted); // 技師B: worker 9
    ASSERT_EQ(model.save(sink, "2026/12/18"), 0);
    const typBUGA_IJI after = read("Iji.b140").Iji;
    EXPECT_FLOAT_EQ(after.Zappi.sglRitu, 12.6f); // shown as 13, never edited: kept
    EXPECT_FLOAT_EQ(after.Saikinchou.Hensei[0].sglVal[10], 1.5f);
    EXPECT_FLOAT_EQ(after.LiftOff.Buga[2][2], 0.25f);
    EXPECT_FLOAT_EQ(after.LiftOff.Hensei[0].sglVal[9], 1.0f);
}

TEST_F(RateEditorFile, IjiTotalRateTakesWholePercentsUpTo99)
{
    RateEditorModel model(state, MaintenanceRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    const RateEntry accepted = model.enterBox("imtZappi", "98.6");
    EXPECT_TRUE(accepted.accepted);
    EXPECT_EQ(accepted.shown, "99");
    for (const char* refused : {"99.4", "100"}) {
        const RateEntry entry = model.enterBox("imtZappi", refused);
        EXPECT_FALSE(entry.accepted) << refused;
        EXPECT_EQ(entry.shown, "99") << refused;
        EXPECT_EQ(entry.message, "工費合計に範囲外の数値が入力されました。\r入力範囲：0 ～ 99") << refused;
    }
    ASSERT_EQ(model.save(sink, "2026/12/18"), 0);
    EXPECT_FLOAT_EQ(read("Bugakari.b140").Iji.Zappi.sglRitu, 99.0f);
}

TEST_F(RateEditorFile, IjiAllEmptyValuesShowEmptyAndAreWrittenBackEmpty)
{
    typBUGA_DATA record = read("Bugakari.b140");
    auto empty = [](typBUGA_TABLE& t) {
        for (float& v : t.Hensei[0].sglVal)
            v = kNoValue;
        for (auto& row : t.Buga)
            for (float& v : row)
                v = kNoValue;
        t.Zappi.sglRitu = kNoValue;
    };
    empty(record.Iji.LiftOff);
    empty(record.Iji.Saikinchou);
    record.Iji.Zappi.sglRitu = kNoValue;
    BugaHistoryList history;
    dir.put("DirOrov/Empty.b140", BugaFileBytes(record, history));
    RateEditorModel model(state, MaintenanceRateEditor());
    ASSERT_EQ(model.open("Empty.b140", sink), RateFileState::Loaded);
    for (const RateGrid& g : MaintenanceRateEditor().grids)
        for (const RateCell& c : g.cells)
            EXPECT_EQ(model.cellText(g.name, c.row, c.col), "") << g.name << " " << c.row << "," << c.col;
    EXPECT_EQ(model.boxText("imtZappi"), "");
    ASSERT_EQ(model.save(sink, "2026/12/18"), 0);
    EXPECT_EQ(read("Empty.b140").Iji.LiftOff.Buga, record.Iji.LiftOff.Buga);
    EXPECT_EQ(read("Empty.b140").Iji.Zappi.sglRitu, kNoValue);
}

// A missing file is not loaded: nothing shown, no save, and a switch away
// asks nothing and writes nothing under its name.
TEST_F(RateEditorFile, IjiOnAMissingFileWritesNothingUnderItsName)
{
    RateEditorModel model(state, MaintenanceRateEditor());
    EXPECT_EQ(model.open("Missing.b140", sink), RateFileState::NotLoaded);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("Missing.b140"), std::string::npos);
    EXPECT_FALSE(model.asksBeforeSwitch());
    EXPECT_TRUE(model.switchTo("Bugakari.b140", RateSwitchAnswer::Yes, sink));
    EXPECT_FALSE(fs::exists(dir / "DirOrov" / "Missing.b140"));
    EXPECT_EQ(model.fileState(), RateFileState::Loaded);
}

} // namespace rate_editors_ssl_rsi_iji_test
} // namespace tarvek::estimate
