/*
 * Tests the GML import from its settings window to the finished drawing. The first group works on
 * Com142Dialog alone, which turns selected rows and picked files into a queue, status lines and a
 * refusal text. The second group starts CCom142 on a HeadlessHost: the command takes its window
 * from the shared DrawCommandsState, the test's window edits the dialog and returns OK or cancel,
 * and the host's strokes, commands, progress windows and undo steps show the outcome. The state
 * outlives a run, which is how the zone and scale of one run reach the next.
 */
#include "cad/drawcommands/engine/imports/Com142.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvek::cad::draw {
namespace {

// --- the settings window's rules ------------------------------------------------

TEST(Com142DialogTest, ListsTheNineteenZonesAndTenScalesInOrder)
{
    // Rows count from 0 and zones from 1, so row 8 is zone 9. One-digit numbers are padded with a
    // space to line up with the two-digit ones.
    const auto& zones = Com142Dialog::ZoneRows();
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // row begins with this text.
    EXPECT_EQ(std::string(zones[0]).rfind(" 1 (I)   長崎県　鹿児島県のうち", 0), 0U);
    EXPECT_EQ(std::string(zones[2]), " 3 (III) 山口県　島根県　広島県");
    EXPECT_EQ(std::string(zones[8]).rfind(" 9 (IX)  東京都（XIV系、XVIII系及びXIX系に規定する区域を除く。)　福島県", 0),
              0U);
    EXPECT_EQ(std::string(zones[15]), "16 (XVI) 沖縄県のうち東経126度から西である区域");
    EXPECT_EQ(std::string(zones[18]), "19 (XIX) 東京都のうち北緯28度から南であり、かつ東経143度から東である区域");
    const std::vector<std::string> scales(Com142Dialog::ScaleRows().begin(), Com142Dialog::ScaleRows().end());
    EXPECT_EQ(scales, (std::vector<std::string>{"500", "1,000", "2,500", "5,000", "10,000", "25,000", "50,000",
                                                "100,000", "250,000", "500,000"}));
}

TEST(Com142DialogTest, AScaleRowReachesTheReaderWithoutItsCommas)
{
    // A row that is not wholly a number gives 0, not the part that could be read: "1,0x0" must not
    // become 10.
    const struct {
        const char* row;
        double value;
    } cases[] = {{"500", 500.0}, {"2,500", 2500.0}, {"100,000", 100000.0}, {"500,000", 500000.0},
                 {"", 0.0},      {"1,0x0", 0.0},    {"abc", 0.0}};
    for (const auto& c : cases)
        EXPECT_EQ(Com142Dialog::ScaleValue(c.row), c.value) << c.row;

    Com142Dialog dialog(Com142Kept{});
    EXPECT_EQ(dialog.ScaleDenominator(), 0.0) << "none selected";
    // Row 7 is "100,000". The dialog stores the row index and derives the denominator from the
    // row's text.
    dialog.SelectScale(7);
    EXPECT_EQ(dialog.ScaleDenominator(), 100000.0);
}

TEST(Com142DialogTest, OkAsksForTheScaleFirstThenTheZoneAndTakesAnEmptyQueue)
{
    // Index -1 means nothing selected. With both missing, the scale is asked for and the zone is
    // not mentioned. The last two cases take the final rows (9 and 18) and the first rows (0 and
    // 0), so index 0 must count as a real choice.
    const struct {
        int scale, zone;
        const char* message;
    } cases[] = {
        {-1, -1, "縮尺を選択してください"},
        {-1, 8, "縮尺を選択してください"},
        {0, -1, "平面直角座標系を選択してください"},
        {9, 18, ""},
        {0, 0, ""},
    };
    for (const auto& c : cases) {
        Com142Dialog dialog(Com142Kept{});
        dialog.SelectScale(c.scale);
        dialog.SelectZone(c.zone);
        EXPECT_EQ(dialog.OkMessage(), c.message) << c.scale << " " << c.zone;
        // An empty queue does not hold OK back; the command itself reports it after the window
        // closes.
        EXPECT_TRUE(dialog.Files().empty());
    }
}

TEST(Com142DialogTest, TheLinesFollowTheSelectionAndTheQueue)
{
    Com142Dialog dialog(Com142Kept{});
    EXPECT_EQ(dialog.Zone(), -1);
    EXPECT_EQ(dialog.Scale(), -1);
    EXPECT_EQ(dialog.Description(), "平面直角座標系を選択してください...");
    EXPECT_EQ(dialog.Information(), "xmlファイルまたはフォルダを選択してください。");

    dialog.SelectZone(2);
    EXPECT_EQ(dialog.Description(), " 3 (III) 山口県　島根県　広島県");
    // Valid rows are 0 to 18. An index outside the list clears the selection instead of keeping
    // the earlier row 2.
    dialog.SelectZone(19);
    EXPECT_EQ(dialog.Zone(), -1) << "past the list: none";
    dialog.SelectScale(-5);
    EXPECT_EQ(dialog.Scale(), -1);

    // The names are given out of alphabetical order to show that picked files are not sorted,
    // unlike the files found by a folder search.
    dialog.ChooseFiles({"/d/b.xml", "/d/a.xml"});
    EXPECT_EQ(dialog.Files(), (std::vector<std::string>{"/d/b.xml", "/d/a.xml"})) << "in the window's order";
    EXPECT_EQ(dialog.Information(), " 2個のxmlファイルを変換予約しました...");
    // An empty list is how a cancelled file window arrives, so it must not clear the queue.
    dialog.ChooseFiles({});
    EXPECT_EQ(dialog.Files().size(), 2U) << "a cancelled file window keeps the queue";
}

TEST(Com142DialogTest, AChosenFolderReplacesThePickedFilesAndIsKept)
{
    ::tarvek::test_support::ScratchDir scratch;
    // Of these three xml files the queue takes two: the -DEM file is left out and the sub-folder
    // is searched.
    scratch.put("a.xml", "<Dataset/>");
    scratch.put("b-DEM.xml", "<Dataset/>");
    scratch.put("sub/c.xml", "<Dataset/>");
    scratch.put("empty/readme.txt", "");

    // The kept values are zone row, scale row and folder, and the dialog opens with them.
    Com142Dialog dialog(Com142Kept{3, 4, "/old"});
    EXPECT_EQ(dialog.Zone(), 3);
    EXPECT_EQ(dialog.Scale(), 4);
    EXPECT_EQ(dialog.Folder(), "/old");
    // This file has to be gone after the folder is chosen, which shows that a folder replaces the
    // queue and does not add to it.
    dialog.ChooseFiles({"/d/x.xml"});
    dialog.ChooseFolder(scratch.path().string());
    EXPECT_EQ(dialog.Files(),
              (std::vector<std::string>{(scratch / "a.xml").string(), (scratch / "sub/c.xml").string()}));
    EXPECT_EQ(dialog.Folder(), scratch.path().string());
    dialog.ChooseFolder("");
    EXPECT_EQ(dialog.Files().size(), 2U) << "a cancelled folder window changes nothing";

    // A real folder without xml files differs from a cancelled choice: it empties the queue and
    // becomes the kept folder.
    dialog.ChooseFolder((scratch / "empty").string());
    EXPECT_TRUE(dialog.Files().empty());
    EXPECT_EQ(dialog.Information(), "xmlファイルまたはフォルダを選択してください。");
    const Com142Kept kept = dialog.Kept();
    EXPECT_EQ(kept.zone, 3);
    EXPECT_EQ(kept.scale, 4);
    EXPECT_EQ(kept.folder, (scratch / "empty").string());
}

// --- the command on a headless host ------------------------------------------------

// The settings window as a test drives it: `answer` edits the dialog and
// says OK (true) or cancel; the zone and scale it opened with are kept.
class Com142TestWindows final : public DrawCommandDialogs {
public:
    MessageSink& Messages() override { return sink; }
    bool RunCom142(Com142Dialog& dialog) override
    {
        ++runs;
        // Both are read before the answer runs, because the answer may select other rows.
        openedZone = dialog.Zone();
        openedScale = dialog.Scale();
        // With no answer set the window behaves as cancelled.
        return answer ? answer(dialog) : false;
    }

    RecordingMessageSink sink;
    std::function<bool(Com142Dialog&)> answer;
    int runs = 0;
    // -2 can't be mistaken for a value from the dialog, which uses -1 for no selection, so it
    // shows that the window was never opened.
    int openedZone = -2;
    int openedScale = -2;
};

class Com142CommandTest : public ::testing::Test {
protected:
    // The registry is filled before the host is built on it. As the last member, host_ is also
    // destroyed first, while the registry, strings and state still exist.
    Com142CommandTest()
    {
        state_->SetDialogs(windows_);
        RegisterDrawCommands(registry_, strings_, state_);
        host_ = std::make_unique<HeadlessHost>(registry_);
    }

    // Built from the source directory, so the test does not depend on the folder it is run from.
    static std::string Fixture()
    {
        return (std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/cadhost/tests/data/gml/FG-GML-zone9-test.xml")
            .string();
    }
    // OK with these files, zone row and scale row.
    void Answer(std::vector<std::string> files, int zone, int scale)
    {
        // The arguments are captured by value because the lambda is stored and runs later, inside
        // Start.
        windows_->answer = [files, zone, scale](Com142Dialog& dialog) {
            dialog.ChooseFiles(files);
            dialog.SelectZone(zone);
            dialog.SelectScale(scale);
            return true;
        };
    }
    // The stroke list can still hold erased strokes, so its size is not the number of figures in
    // the drawing.
    int Live() const
    {
        int n = 0;
        for (const CStroke& s : host_->Manage().GetStrokeList())
            n += CObjManage::IsErased(s) ? 0 : 1;
        return n;
    }
    // Takes the first live line in list order, or null when there is none. The pointer leads into
    // the host's own list, so a test asks again after undo and redo instead of keeping it.
    const CLine* FirstLine() const
    {
        for (const CStroke& s : host_->Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                if (const auto* line = dynamic_cast<const CLine*>(&s))
                    return line;
        return nullptr;
    }
    // Counts how often the host received this command.
    int Count(int command) const
    {
        int n = 0;
        for (int c : host_->Commands())
            n += c == command ? 1 : 0;
        return n;
    }

    std::shared_ptr<DrawCommandsState> state_ = std::make_shared<DrawCommandsState>();
    std::shared_ptr<Com142TestWindows> windows_ = std::make_shared<Com142TestWindows>();
    HostStrings strings_;
    CommandRegistry registry_;
    std::unique_ptr<HeadlessHost> host_;
};

TEST_F(Com142CommandTest, TheZoneNineFixtureIsAddedAsOneStepUndoneAndRedone)
{
    Answer({Fixture()}, 8, 0);
    // The window's answer and the import both run inside Start, so the results can be checked as
    // soon as it returns.
    ASSERT_TRUE(host_->Driver().Start("CCom142"));
    EXPECT_FALSE(host_->Driver().IsRunning()) << "the command ends after its import";
    EXPECT_EQ(windows_->runs, 1) << "the host's end does not open the window again";
    EXPECT_TRUE(windows_->sink.messages.empty());
    ASSERT_EQ(Live(), 3) << "two lines and a point mark";
    ASSERT_EQ(host_->Progresses().size(), 1U);
    EXPECT_TRUE(host_->Progresses()[0]->created);
    EXPECT_EQ(Count(1156), 1);

    // At 1 : 500 a metre is 2 mm; the first line runs up the zone's
    // meridian, 6837.3391 m east of the lower-left corner, from 33369.3352 m
    // north of it (the corner is GSI's check point, answered by its own
    // calculator).
    const CLine* line = FirstLine();
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->GetPt(0).x, 13674.6782, 2e-3);
    EXPECT_NEAR(line->GetPt(0).y, 66738.6704, 2e-3);
    // The reference point leads from paper back to zone coordinates: 13674.6782 mm is 6837.3391 m
    // at 1 : 500, and adding -6837.3391 gives 0, the meridian. Later imports need it to land in
    // the same place.
    EXPECT_NEAR(host_->GetReferencePoint()->x, -6837.3391, 1e-3);
    EXPECT_NEAR(host_->GetReferencePoint()->y, -33369.3352, 1e-3);
    // The state keeps row indexes, so 8 is zone 9 and 0 is the scale "500".
    EXPECT_EQ(state_->Com142().zone, 8);
    EXPECT_EQ(state_->Com142().scale, 0);

    // Three figures make one step, so a single undo must remove them together.
    EXPECT_EQ(host_->Driver().Steps().StepCount(), 1);
    ASSERT_TRUE(host_->Driver().Undo());
    EXPECT_EQ(Live(), 0);
    ASSERT_TRUE(host_->Driver().Redo());
    EXPECT_EQ(Live(), 3);
    ASSERT_NE(FirstLine(), nullptr);
    EXPECT_NEAR(FirstLine()->GetPt(0).y, 66738.6704, 2e-3);
}

TEST_F(Com142CommandTest, TheScaleRowReachesTheReaderAsItsNumber)
{
    // 1 : 100,000: a metre is 0.01 mm.
    Answer({Fixture()}, 8, 7);
    ASSERT_TRUE(host_->Driver().Start("CCom142"));
    const CLine* line = FirstLine();
    ASSERT_NE(line, nullptr);
    // 6837.3391 m times 0.01 gives 68.373391. A reader that stopped at the comma would take 1 :
    // 100 and be a thousand times too large. The tolerance shrinks with the drawing: 2e-3 divided
    // by 200 is 1e-5.
    EXPECT_NEAR(line->GetPt(0).x, 68.373391, 1e-5);
    EXPECT_NEAR(line->GetPt(0).y, 333.693352, 1e-5);
}

TEST_F(Com142CommandTest, ReopeningShowsTheZoneAndScaleChosenLast)
{
    Answer({Fixture()}, 8, 2);
    ASSERT_TRUE(host_->Driver().Start("CCom142"));
    EXPECT_EQ(windows_->openedZone, -1) << "none at the program's start";
    EXPECT_EQ(windows_->openedScale, -1);
    // Cancelling the second run leaves the opened values as the one thing it tells.
    windows_->answer = nullptr; // cancel
    ASSERT_TRUE(host_->Driver().Start("CCom142"));
    EXPECT_EQ(windows_->openedZone, 8);
    EXPECT_EQ(windows_->openedScale, 2);
}

TEST_F(Com142CommandTest, ACancelledWindowEndsTheCommandKeepingOnlyTheFolder)
{
    ::tarvek::test_support::ScratchDir scratch;
    scratch.put("a.xml", "<Dataset/>");
    // The window changes the folder, the zone and the scale before it cancels, so the checks can
    // tell what is kept from what is dropped.
    windows_->answer = [&](Com142Dialog& dialog) {
        dialog.ChooseFolder(scratch.path().string());
        dialog.SelectZone(4);
        dialog.SelectScale(4);
        return false;
    };
    ASSERT_TRUE(host_->Driver().Start("CCom142"));
    EXPECT_FALSE(host_->Driver().IsRunning());
    EXPECT_EQ(host_->EndRequests(), 1);
    EXPECT_EQ(Live(), 0);
    EXPECT_TRUE(host_->Progresses().empty());
    EXPECT_EQ(state_->Com142().zone, -1);
    EXPECT_EQ(state_->Com142().scale, -1);
    EXPECT_EQ(state_->Com142().folder, scratch.path().string());
    // A cancelled run must not leave an empty undo step.
    EXPECT_EQ(host_->Driver().Steps().StepCount(), 0);
}

TEST_F(Com142CommandTest, ACancelOnTheProgressWindowLeavesTheDrawingAsItWas)
{
    // A marker value: a finished import of this fixture would overwrite it with about -6837.
    host_->GetReferencePoint()->x = 7.0;
    Answer({Fixture(), Fixture()}, 8, 0);
    // Has to be set before Start, since the progress window appears and closes within that call.
    host_->NextProgressCancelsAt(2);
    ASSERT_TRUE(host_->Driver().Start("CCom142"));
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(host_->GetReferencePoint()->x, 7.0);
    EXPECT_EQ(Count(1156), 0);
    EXPECT_TRUE(windows_->sink.messages.empty()) << "the user's own cancel needs no message";
}

TEST_F(Com142CommandTest, RefusedFilesAreNamedInOneMessageAndAnEmptyResultIsSaid)
{
    ::tarvek::test_support::ScratchDir scratch;
    // Three kinds of input: a file that is not well-formed, a path that is never written, and a
    // well-formed file with no figures. The first two count as refused; the last is read and
    // simply adds nothing.
    const std::string bad = scratch.put("bad.xml", "<Dataset><unclosed></Dataset>").string();
    const std::string missing = (scratch / "missing.xml").string();
    const std::string empty = scratch.put("empty.xml", "<?xml version=\"1.0\"?><Dataset/>").string();

    const struct {
        const char* name;
        std::vector<std::string> files;
        int live;
        std::vector<std::string> named;
        const char* said; // the closing line, or empty
    } cases[] = {
        {"one bad among good", {bad, Fixture()}, 3, {bad}, ""},
        {"only bad ones", {bad, missing}, 0, {bad, missing}, "xmlファイルから追加できる図形がありませんでした。"},
        {"read, but nothing in it", {empty}, 0, {}, "xmlファイルから追加できる図形がありませんでした。"},
        {"nothing queued", {}, 0, {}, "変換するxmlファイルが選択されていないため、何も追加しませんでした。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case, because strokes and received commands would otherwise add up.
        // The messages are cleared for the same reason.
        host_ = std::make_unique<HeadlessHost>(registry_);
        windows_->sink.messages.clear();
        Answer(c.files, 8, 0);
        ASSERT_TRUE(host_->Driver().Start("CCom142"));
        EXPECT_EQ(Live(), c.live);
        // Refused files and an empty result share one message, so the user closes one box even
        // when both apply.
        ASSERT_EQ(windows_->sink.messages.size(), 1U);
        const std::string& text = windows_->sink.messages[0].text;
        for (const std::string& file : c.named)
            EXPECT_NE(text.find(file), std::string::npos) << text;
        if (!c.named.empty()) {
            EXPECT_EQ(text.rfind("次のファイルは読み込めませんでした。", 0), 0U) << text;
        }
        if (*c.said) {
            EXPECT_NE(text.find(c.said), std::string::npos) << text;
        } else {
            // When something was added, the closing line must be absent however it is worded, so
            // just its common ending is searched for.
            EXPECT_EQ(text.find("ありませんでした。"), std::string::npos) << text;
        }
        // The command goes to the host once after an import that added figures, and not at all
        // otherwise.
        EXPECT_EQ(Count(1156), c.live > 0 ? 1 : 0);
    }
}

TEST_F(Com142CommandTest, AFlockOfRefusedFilesIsNamedUpToTwentyAndCounted)
{
    ::tarvek::test_support::ScratchDir scratch;
    std::vector<std::string> files;
    // The names run from missing100 to missing121, so missing119 is the twentieth and two files
    // remain to be counted.
    for (int i = 0; i < 22; ++i)
        files.push_back((scratch / ("missing" + std::to_string(100 + i) + ".xml")).string());
    Answer(files, 8, 0);
    ASSERT_TRUE(host_->Driver().Start("CCom142"));
    ASSERT_EQ(windows_->sink.messages.size(), 1U);
    const std::string& text = windows_->sink.messages[0].text;
    EXPECT_NE(text.find("missing119.xml"), std::string::npos) << "the twentieth is named";
    EXPECT_EQ(text.find("missing120.xml"), std::string::npos) << "the twenty-first is counted";
    EXPECT_NE(text.find("ほか 2 ファイル"), std::string::npos) << text;
}

TEST_F(Com142CommandTest, WithoutItsWindowTheCommandSaysSoAndEnds)
{
    auto sink = std::make_shared<RecordingMessageSink>();
    // Replacing the windows after registration still takes effect, because the command gets them
    // through the state when it runs. The test keeps its own hold on the sink to read the message
    // afterwards.
    state_->SetDialogs(std::make_shared<StandInDrawCommandDialogs>(sink));
    ASSERT_TRUE(host_->Driver().Start("CCom142"));
    EXPECT_FALSE(host_->Driver().IsRunning());
    ASSERT_EQ(sink->messages.size(), 1U);
    EXPECT_EQ(sink->messages[0].text, "この画面はまだ使用できません。");
    EXPECT_EQ(Live(), 0);
}

} // namespace
} // namespace tarvek::cad::draw
