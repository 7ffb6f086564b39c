// The labour-rate editors' engine: places in the record, the descriptions on
// the shipped rate file, and one file as an editor holds it (what a save
// changes, fan-outs, switches, failed saves, files that are not loaded).

#include "estimate/engine/editors/RateEditorModel.h"

#include "common/MessageSink.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/BugaLayout.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/editors/RateEditorDescription.h"
#include "estimate/engine/editors/RateGridFamilies.h"
#include "estimate/tests/FactoryRateFile.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace rate_editor_model_test {

namespace fs = std::filesystem;

// This is the stored form of "no value": an emptied cell goes to the file as exactly this number,
// as do the entries added when a table is widened. The tests compare it with EXPECT_EQ, without
// tolerance.
constexpr float kNoValue = -9.0E+10f;

// The descriptions that the looped tests below run over. An editor added to this list is also
// covered by the resolve test and the unedited-overwrite test.
const std::vector<const RateEditorDescription*>& Editors()
{
    // The list is static inside the function, so it is built at the first call and not during
    // static initialisation. It holds addresses, so both functions must return references to
    // descriptions that outlive the tests.
    static const std::vector<const RateEditorDescription*> editors{&MlitRateEditor(), &NmRateEditor()};
    return editors;
}

// Reads and writes go through a text path into the record. A path that ends on a record, runs past
// a list or names no member must give "nothing" and not a number.
TEST(BugaPath, NamesScalarsOfTheLayoutAndNothingElse)
{
    typBUGA_DATA data;
    // Three elements make index 2 the last one that exists and index 3 the first beyond the end.
    // The two values set in element 2 do the same for sglVal: [1] reads 2.5, [2] reads nothing.
    data.AncA1.Sakukou.Hensei.resize(3);
    data.AncA1.Sakukou.Hensei[2].sglVal = {1.0f, 2.5f};
    data.AncA1.Sakukou.Zappi.bytBase = 4;
    data.AncA3.Sakukou.sglKeisu[2] = 0.75f;
    data.Zabuton.Kind[1].sglSize = {10.0f, 20.0f};

    struct Case {
        const char* path;
        // An empty optional means that the path names no scalar. That is a different result from a
        // scalar whose value is 0, so the two cannot be mixed up in the comparison.
        std::optional<float> value;
    };
    const std::vector<Case> cases{
        {"AncA1.Sakukou.Hensei[2].sglVal[1]", 2.5f},
        {"AncA1.Sakukou.Zappi.bytBase", 4.0f},
        {"AncA3.Sakukou.sglKeisu[2]", 0.75f}, // a part stored one by one
        {"Zabuton.Kind[1].sglSize[1]", 20.0f},
        {"AncA1.Sakukou.Hensei[2].sglVal[2]", std::nullopt}, // beyond the list
        {"AncA1.Sakukou.Hensei[3].sglVal[0]", std::nullopt},
        {"AncA1.Sakukou.Hensei[2]", std::nullopt},  // a record, not a scalar
        {"AncA1.Sakukou.HenseiX[0]", std::nullopt}, // no such member
        {"AncA1.Sakukou.Hensei[-1].sglVal[0]", std::nullopt},
        {"AncA1.Sakukou.Hensei[x].sglVal[0]", std::nullopt},
        {"", std::nullopt},
    };
    // Comparing the optionals covers both questions at once: whether something was found and which
    // number it is. The path is printed because one assertion serves the whole table.
    for (const Case& c : cases)
        EXPECT_EQ(ReadBugaNumber(data, c.path), c.value) << c.path;

    // The value comes in as a float but lands in a byte member, so the write has to convert as
    // well as find the place. The next line reads the member directly to avoid testing the write
    // with the path reader.
    EXPECT_TRUE(WriteBugaNumber(data, "AncA1.Sakukou.Zappi.bytBase", 6.0f));
    EXPECT_EQ(data.AncA1.Sakukou.Zappi.bytBase, 6);
    // Index 9 lies outside the three elements. The write reports this with false, so a caller can
    // tell that the value was not stored.
    EXPECT_FALSE(WriteBugaNumber(data, "AncA1.Sakukou.Hensei[9].sglVal[0]", 1.0f));
    // Only the braces are replaced. The fixed index [2] later in the pattern stays, which lets a
    // fan-out run over one index while the others stand still.
    EXPECT_EQ(BugaPathAt("A.Hensei[{}].sglVal[2]", 17), "A.Hensei[17].sglVal[2]");
}

// Every value cell and box of every editor names a place the shipped file
// holds, and the cells a fan-out spreads to hold one value per group.
TEST(RateEditorDescriptions, ResolveOnTheShippedRateFile)
{
    const typBUGA_DATA data = test::FactoryRateRecord();
    for (const RateEditorDescription* d : Editors()) {
        // Without this check a description with no grids would pass, because the loops below would
        // have nothing to look at.
        ASSERT_FALSE(d->grids.empty()) << d->formName;
        for (const RateGrid& g : d->grids) {
            for (const RateCell& c : g.cells) {
                std::string place = c.ref;
                // Grids with a class combo carry "{choice}" in their paths, and the chosen class
                // number takes its place. The marker is 8 characters long, and only class 1 is
                // tried here.
                if (const std::size_t at = place.find("{choice}"); at != std::string::npos)
                    place.replace(at, 8, "1");
                // One of the two places is enough. A cell may point to an entry that a file lacks
                // and name a fallback to show instead, as the NM site assembly does with class 17
                // and class 0.
                const bool here = BugaPathResolves(data, place) || BugaPathResolves(data, c.fallback);
                EXPECT_TRUE(here) << d->formName << " " << g.name << " (" << c.row << ", " << c.col << ") " << place;
                for (const RateFanOut& f : c.fanOut) {
                    // The first element of the group is the yardstick for the rest. One cell shows
                    // a whole group, so groups with unequal values would be shown wrongly and then
                    // evened out by an edit.
                    const std::optional<float> first = ReadBugaNumber(data, BugaPathAt(f.pattern, f.first));
                    for (int i = f.first; i <= f.last; ++i) {
                        const std::optional<float> v = ReadBugaNumber(data, BugaPathAt(f.pattern, i));
                        // Elements the file does not have read as nothing and are skipped, so a
                        // range may be longer than the list. Fan-outs marked widen are left out
                        // because their targets may differ or be missing until an edit is saved.
                        if (v && !f.widen) {
                            EXPECT_EQ(v, first) << d->formName << " " << BugaPathAt(f.pattern, i);
                        }
                    }
                }
            }
            // Headings are checked against the column count, since a text placed further right
            // would have no column to stand in.
            for (const RateGridText& t : g.texts)
                EXPECT_LE(t.col, g.cols) << g.name;
        }
        for (const RateBox& b : d->boxes)
            EXPECT_TRUE(BugaPathResolves(data, b.ref)) << d->formName << " " << b.name << " " << b.ref;
        // A focus target is just a name and may belong to a grid or to a box. A misspelt name
        // would be found in neither lookup.
        for (const RatePage& p : d->pages)
            for (const std::string& target : p.focusOrder)
                EXPECT_TRUE(d->grid(target) || d->box(target)) << d->formName << " " << target;
    }
}

// The model gets its folder from the state, its notices go to the recording sink, and the results
// are read from the scratch files. Each test has its own fixture object, so files and messages do
// not carry over between tests.
class RateEditorModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Bugakari and Other begin with the same bytes. A test that switches between them
        // therefore tells them apart by the file name or by an edit, not by their contents.
        dir.put("DirOrov/Bugakari.b140", test::FactoryRateFileBytes());
        dir.put("DirOrov/Other.b140", test::FactoryRateFileBytes());
        // This file holds nothing but a signature line that the editors do not accept, so it leads
        // to OtherSignature and not to NotLoaded.
        dir.put("DirOrov/Old.b140", "\"DirOrov BUGAFILE H22_03\"\r\n");
        std::string damaged = test::FactoryRateFileBytes();
        // Cutting the shipped file in half leaves its beginning intact and loses the rest. Such a
        // file must count as NotLoaded, because a half-read record could otherwise be saved over
        // it.
        damaged.resize(damaged.size() / 2);
        dir.put("DirOrov/Damaged.b140", damaged);
        // The model finds DirOrov below this path, which is why the tests hand it bare file names.
        state.MainEXEPath = dir.path();
    }

    // Reads a rate file without going through the model, so a saved value is checked in the file
    // itself. EXPECT is used because ASSERT needs a function that returns void; after a failed
    // read the test goes on with whatever was read.
    typBUGA_DATA onDisk(const std::string& name)
    {
        typBUGA_DATA data;
        BugaHistoryList history;
        EXPECT_EQ(ReadBugaFile(dir / "DirOrov", name, data, history), 0);
        return data;
    }

    test_support::ScratchDir dir;
    RodoState state;
    RecordingMessageSink sink;
};

TEST_F(RateEditorModelTest, AnUneditedOverwriteChangesOnlyTheHistory)
{
    for (const RateEditorDescription* d : Editors()) {
        // The file is laid down afresh for each editor, because the save of the previous round has
        // already added a history line to it.
        dir.put("DirOrov/Bugakari.b140", test::FactoryRateFileBytes());
        RateEditorModel model(state, *d);
        ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded) << d->formName;
        // Passing the date makes the history line predictable. The other tests leave it out since
        // they do not look at that line.
        ASSERT_EQ(model.save(sink, "2026/12/18"), 0) << d->formName;

        typBUGA_DATA data;
        BugaHistoryList history;
        ASSERT_EQ(ReadBugaFile(dir / "DirOrov", "Bugakari.b140", data, history), 0);
        // The history is read into its own list and is no part of the record, so the two records
        // can be compared whole.
        EXPECT_TRUE(data == test::FactoryRateRecord()) << d->formName;
        // The newest entry stands at index 0. It is made of the date, a blank, the editor's source
        // name and the fixed ending.
        EXPECT_EQ(history[0], "2026/12/18 " + d->source + "から保存");
    }
}

TEST_F(RateEditorModelTest, ASaveChangesOnlyWhatTheUserChanged)
{
    typBUGA_DATA record = onDisk("Bugakari.b140");
    // Two rates get the same value that the boxes cannot show in full: 12.5 appears as "13", a
    // half being rounded up. One will be left alone and the other typed over with the very text it
    // shows.
    record.AncA1.Sakukou.Zappi.sglRitu = 12.5f;
    record.AncA1.Kumitate.Zappi.sglRitu = 12.5f;
    BugaHistoryList history;
    ASSERT_EQ(WriteBugaFile(dir / "DirOrov", "Bugakari.b140", "t", record, history, sink), 0);

    RateEditorModel model(state, MlitRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    EXPECT_EQ(model.boxText("imtDigZ"), "13"); // shown rounded
    EXPECT_EQ(model.boxText("imtProcZ"), "13");
    // Typing the text already on display still counts as an edit, so 13 replaces 12.5. A save that
    // compared texts to find the changes would miss this entry.
    EXPECT_TRUE(model.enterBox("imtProcZ", "13").accepted); // typed: stored as typed
    ASSERT_EQ(model.save(sink), 0);

    const typBUGA_DATA saved = onDisk("Bugakari.b140");
    EXPECT_EQ(saved.AncA1.Sakukou.Zappi.sglRitu, 12.5f); // untouched
    EXPECT_EQ(saved.AncA1.Kumitate.Zappi.sglRitu, 13.0f);
}

TEST_F(RateEditorModelTest, AnEditedCrewOfOneMethodSpreadsToEveryMethod)
{
    RateEditorModel model(state, MlitRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    // Rows and columns count from 1 and the crew values from 0, so column 2 is sglVal[1]. Row 7
    // belongs to Kumitate and row 9 to Kinchou.
    ASSERT_TRUE(model.enterCell("sprHenseiAnc", 7, 2, "3.4").accepted); // processing, special worker
    ASSERT_TRUE(model.enterCell("sprHenseiAnc", 9, 1, "").accepted);    // tensioning, boss: emptied
    ASSERT_EQ(model.save(sink), 0);

    const typBUGA_DATA saved = onDisk("Bugakari.b140");
    const auto& proc = saved.AncA1.Kumitate.Hensei;
    const auto& fix = saved.AncA1.Kinchou.Hensei;
    // The methods are elements 1 to 33. The size check keeps the loop inside a shorter list, and
    // the index is printed because one cell stands for the whole run.
    for (std::size_t k = 1; k < proc.size() && k <= 33; ++k)
        EXPECT_EQ(proc[k].sglVal[1], 3.4f) << k;
    for (std::size_t k = 1; k < fix.size() && k <= 33; ++k)
        EXPECT_EQ(fix[k].sglVal[0], kNoValue) << k;
    // Element 0 has to keep its shipped value, so the fan-out must begin at 1.
    EXPECT_EQ(proc[0].sglVal[1],
              test::FactoryRateRecord().AncA1.Kumitate.Hensei[0].sglVal[1]); // element 0 is no method

    // A second model starts from the file, so these texts prove the way back as well: the group is
    // shown as "3.4", and the stored marker appears as an empty cell instead of a large negative
    // number.
    RateEditorModel again(state, MlitRateEditor());
    ASSERT_EQ(again.open("Bugakari.b140", sink), RateFileState::Loaded);
    EXPECT_EQ(again.cellText("sprHenseiAnc", 7, 2), "3.4");
    EXPECT_EQ(again.cellText("sprHenseiAnc", 9, 1), "");
}

// The edge cases of the MLIT editor's cells.
TEST_F(RateEditorModelTest, MlitCellsMapToTheirPlaces)
{
    RateEditorModel model(state, MlitRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    struct Case {
        const char* grid;
        int row;
        int col;
        const char* text;
        // Each case reaches its expected member through typed code and not through a second path
        // string. A wrong path in the description therefore cannot be matched by the same mistake
        // here.
        std::function<float(const typBUGA_DATA&)> place;
    };
    // Row numbers and list indexes do not run in step: row 2 of sprProc is index 8, and row 27 of
    // sprFix is index 32. Each case picks a spot where counting on from the first row would miss.
    const std::vector<Case> cases{
        // Column 5 of the processing grid is column index 5 (index 4 is never
        // shown), column 6 index 6.
        {"sprProc", 1, 5, "1.23", [](const typBUGA_DATA& d) { return d.AncA1.Kumitate.Buga[5][1]; }},
        {"sprProc", 2, 6, "2.34", [](const typBUGA_DATA& d) { return d.AncA1.Kumitate.Buga[6][8]; }},
        // Row 7 column 9 of the drilling grid: double pipe, φ90, hard rock.
        {"sprDig", 7, 9, "4.56", [](const typBUGA_DATA& d) { return d.AncA1.Sakukou.Buga[1][1].sglVal[10]; }},
        // The fifth row of the single-pipe wear grid is tool 5, the eighth of
        // the double-pipe grid tool 9.
        {"sprPipe0", 5, 2, "0.5",
         [](const typBUGA_DATA& d) { return d.AncA1.Sakukou.Sonmou.Pair[0].Val[5][0].sglVal[2]; }},
        {"sprPipe1", 8, 10, "0.25",
         [](const typBUGA_DATA& d) { return d.AncA1.Sakukou.Sonmou.Pair[0].Val[9][1].sglVal[10]; }},
        {"sprAshiba", 2, 1, "7.5", [](const typBUGA_DATA& d) { return d.AncA1.Ashiba.Hensei.sglVal[4]; }},
        {"sprFix", 27, 4, "1.5", [](const typBUGA_DATA& d) { return d.AncA1.Kinchou.Buga[4][32]; }},
    };
    // All cells are entered into one model and saved once. If two cells pointed to the same
    // member, the later entry would overwrite the earlier one and its check would fail.
    for (const Case& c : cases)
        EXPECT_TRUE(model.enterCell(c.grid, c.row, c.col, c.text).accepted) << c.grid << c.row << c.col;
    ASSERT_EQ(model.save(sink), 0);
    const typBUGA_DATA saved = onDisk("Bugakari.b140");
    for (const Case& c : cases)
        EXPECT_EQ(c.place(saved), std::stof(c.text)) << c.grid << c.row << c.col;
    // Column index 4 has no cell, so its values must come back as they were. A description that
    // counted straight through would put the entries for column 5 here.
    EXPECT_EQ(saved.AncA1.Kumitate.Buga[4][1], test::FactoryRateRecord().AncA1.Kumitate.Buga[4][1]);

    // Single pipes in rock take no entry.
    RateEditorModel again(state, MlitRateEditor());
    ASSERT_EQ(again.open("Bugakari.b140", sink), RateFileState::Loaded);
    // The lock is asked for and also tried out, because enterCell itself has to refuse and not
    // rely on the grid asking first. The same column takes an entry in row 7.
    EXPECT_FALSE(again.cellEditable("sprDig", 1, 9));
    EXPECT_FALSE(again.enterCell("sprDig", 1, 9, "1").accepted);
}

// Refused entries: the input check's message, the item named by the
// headings (a grid) or by the base combo (a rate box); the value stays.
TEST_F(RateEditorModelTest, RefusedEntriesNameTheirItem)
{
    RateEditorModel model(state, MlitRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    struct Case {
        bool box;
        const char* name;
        int row;
        int col;
        const char* text;
        const char* message;
    };
    // Index 6 selects 全合計, and the box messages expected below begin with that text. Without this
    // call they would name whatever base the file holds.
    model.chooseBase("cboDigZ", 6);
    // The crew cell's limit is 9.9, so "10" is just outside. An empty box is refused as out of
    // range, whereas an empty crew cell is accepted and stored as no value.
    const std::vector<Case> cases{
        {false, "sprHenseiAnc", 1, 1, "10", "削孔工 φ90 世話役に範囲外の数値が入力されました。\r入力範囲：0.0 ～ 9.9"},
        {false, "sprDig", 7, 1, "x", "二重管 φ90 粘性土に数値以外の文字が入力されました。\r数値を入力してください。"},
        {true, "imtDigZ", 0, 0, "", "全合計に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"},
        {true, "imtDigZ", 0, 0, "100", "全合計に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"},
    };
    for (const Case& c : cases) {
        // The text is taken before each entry, since a refusal must hand back what was shown until
        // then for the control to restore it.
        const std::string before = c.box ? model.boxText(c.name) : model.cellText(c.name, c.row, c.col);
        const RateEntry entry = c.box ? model.enterBox(c.name, c.text) : model.enterCell(c.name, c.row, c.col, c.text);
        EXPECT_FALSE(entry.accepted) << c.name;
        EXPECT_EQ(entry.message, c.message) << c.name;
        EXPECT_EQ(entry.shown, before) << c.name;
    }
    // This fails only if the model counts as edited and the box is empty, which would mean that
    // the refused empty text had got through.
    EXPECT_FALSE(model.edited() && model.boxText("imtDigZ").empty());
}

TEST_F(RateEditorModelTest, AFileThatIsNotLoadedShowsNothingSavesNothingAndAsksNothing)
{
    // These are three ways not to load: a file that does not exist, one that is cut short, and a
    // name that leads out of DirOrov.
    for (const char* name : {"Missing.b140", "Damaged.b140", "../Bugakari.b140"}) {
        RateEditorModel model(state, MlitRateEditor());
        // The sink is shared by the rounds of the loop, so it is emptied first. The count below
        // then belongs to this one open call.
        sink.messages.clear();
        EXPECT_EQ(model.open(name, sink), RateFileState::NotLoaded) << name;
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].text.find(name), std::string::npos) << sink.messages[0].text;
        EXPECT_FALSE(model.canSave());
        EXPECT_FALSE(model.asksBeforeSwitch());
        EXPECT_EQ(model.cellText("sprHenseiAnc", 1, 1), "");
        EXPECT_EQ(model.historyText(), "");
        // A save returns 0 for success and 1 for failure. It is called although canSave is false,
        // because save has to refuse by itself.
        EXPECT_EQ(model.save(sink), 1);
        // A switch writes nothing under the name that failed.
        EXPECT_TRUE(model.switchTo("Bugakari.b140", RateSwitchAnswer::Yes, sink));
        // With Yes, a failed save normally holds the editor on its file. Here nothing was loaded
        // and so nothing is to be saved, and the switch goes through; otherwise the user would be
        // stuck on the bad name.
        EXPECT_EQ(model.fileState(), RateFileState::Loaded);
    }
    EXPECT_FALSE(fs::exists(dir / "DirOrov" / "Missing.b140"));

    RateEditorModel old(state, MlitRateEditor());
    sink.messages.clear();
    // A foreign signature is told apart from a failed load: the history field then shows the
    // notice, where a failed load leaves it empty. Saving is barred in both cases.
    EXPECT_EQ(old.open("Old.b140", sink), RateFileState::OtherSignature);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Old.b140 無効なファイル");
    EXPECT_EQ(old.historyText(), "無効なファイル");
    EXPECT_FALSE(old.canSave());
    EXPECT_FALSE(old.asksBeforeSwitch());
}

TEST_F(RateEditorModelTest, SwitchingFiles)
{
    struct Case {
        RateSwitchAnswer answer;
        bool switched;
        float savedOld; // the old file's crew after the switch
        std::string nameAfter;
    };
    // This is the value on disk before the edit. The No and Cancel cases tell something only as
    // long as it differs from the 2.2 typed below.
    const float factory = test::FactoryRateRecord().AncA1.Sakukou.Hensei[1].sglVal[0];
    const std::vector<Case> cases{
        {RateSwitchAnswer::Yes, true, 2.2f, "Other.b140"},
        {RateSwitchAnswer::No, true, factory, "Other.b140"},
        {RateSwitchAnswer::Cancel, false, factory, "Bugakari.b140"},
    };
    for (const Case& c : cases) {
        // The Yes case writes 2.2 into this file, so it has to be put back before the next answer
        // is tried.
        dir.put("DirOrov/Bugakari.b140", test::FactoryRateFileBytes());
        RateEditorModel model(state, MlitRateEditor());
        ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
        ASSERT_TRUE(model.enterCell("sprHenseiAnc", 1, 1, "2.2").accepted);
        // The result says whether the editor moved on, not whether something was saved: No returns
        // true although the file stays as it was.
        EXPECT_EQ(model.switchTo("Other.b140", c.answer, sink), c.switched);
        EXPECT_EQ(model.fileName(), c.nameAfter);
        EXPECT_EQ(onDisk("Bugakari.b140").AncA1.Sakukou.Hensei[1].sglVal[0], c.savedOld);
        if (!c.switched) {
            // After Cancel the edit lives only in the model: the cell shows 2.2 while the file
            // still holds the shipped value.
            EXPECT_EQ(model.cellText("sprHenseiAnc", 1, 1), "2.2"); // the edits stay
        }
    }
}

// A save that fails (a read-only folder, a name that cannot be written)
// keeps the editor on its file, with its name and edits.
TEST_F(RateEditorModelTest, AFailedSaveKeepsNameAndEdits)
{
    RateEditorModel model(state, MlitRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    ASSERT_TRUE(model.enterCell("sprHenseiAnc", 1, 1, "2.2").accepted);

    sink.messages.clear();
    // The name contains a folder that the fixture did not create. The failure brings exactly one
    // message, and the editor must not take over the new name.
    EXPECT_EQ(model.saveAs("Sub/New.b140", sink), 1);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(model.fileName(), "Bugakari.b140");

    // A file that cannot be written over: a read-only folder, or (where the
    // tests run with every right) a folder in the file's place.
    fs::permissions(dir / "DirOrov", fs::perms::owner_write, fs::perm_options::remove);
    // Taking the right away does not stop a user with full rights, so opening a probe file shows
    // whether it works. If the probe opens, the right is given back and folders are put in the way
    // instead.
    if (std::ofstream(dir / "DirOrov" / "probe.tmp").is_open()) {
        fs::permissions(dir / "DirOrov", fs::perms::owner_write, fs::perm_options::add);
        // The file has to go first, because no folder can be made under a name that a file still
        // holds.
        fs::remove(dir / "DirOrov" / "Bugakari.b140");
        // The inner folder keeps the outer one from being empty, so a save can neither open it as
        // a file nor simply remove or replace it.
        fs::create_directories(dir / "DirOrov" / "Bugakari.b140" / "in");
        fs::create_directories(dir / "DirOrov" / "New.b140" / "in");
    }
    EXPECT_EQ(model.save(sink), 1);
    EXPECT_EQ(model.saveAs("New.b140", sink), 1);
    EXPECT_EQ(model.fileName(), "Bugakari.b140");
    // Yes means save first. As that save fails, the switch must not happen, or the edits would be
    // lost.
    EXPECT_FALSE(model.switchTo("Other.b140", RateSwitchAnswer::Yes, sink));
    EXPECT_EQ(model.fileName(), "Bugakari.b140");
    // The right is needed again for the removal and the successful save below. Adding it a second
    // time, where the probe branch has already done so, changes nothing.
    fs::permissions(dir / "DirOrov", fs::perms::owner_write, fs::perm_options::add);
    // remove_all is needed because the folder is not empty. Where only the permission was used
    // there is nothing of that name, and the call does no harm.
    fs::remove_all(dir / "DirOrov" / "New.b140");
    EXPECT_EQ(model.cellText("sprHenseiAnc", 1, 1), "2.2");
    EXPECT_TRUE(model.canSave());
    // The same name that failed above now succeeds, and only now does the editor change its file
    // name. The edit made before the failures is what ends up in the new file.
    EXPECT_EQ(model.saveAs("New.b140", sink), 0);
    EXPECT_EQ(model.fileName(), "New.b140");
    EXPECT_EQ(onDisk("New.b140").AncA1.Sakukou.Hensei[1].sglVal[0], 2.2f);
}

TEST_F(RateEditorModelTest, TheEditorHasItsOwnRecordAndASaveMarksTheLibrarysRatesNotLoaded)
{
    // The state's own record is filled to stand for the rates in use by the library. The editor
    // works on a separate one, so neither opening nor editing may show up here.
    state.BugaData = test::FactoryRateRecord();
    ASSERT_TRUE(state.BugaDataLoaded());
    RateEditorModel model(state, MlitRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    ASSERT_TRUE(model.enterCell("sprHenseiAnc", 1, 1, "2.2").accepted);
    EXPECT_TRUE(state.BugaData == test::FactoryRateRecord());
    ASSERT_EQ(model.save(sink), 0);
    // The save wrote the file but not this record, which is now out of date. Reporting it as not
    // loaded keeps the old rates from passing as the current ones.
    EXPECT_FALSE(state.BugaDataLoaded());
}

TEST_F(RateEditorModelTest, TheViewOnlyModeNeverSaves)
{
    RateEditorModel model(state, MlitRateEditor());
    model.setViewOnly(true);
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    EXPECT_FALSE(model.canSave());
    // The entry is refused while the next line shows that the cell still displays its value: this
    // mode locks the cells but does not empty them.
    EXPECT_FALSE(model.enterCell("sprHenseiAnc", 1, 1, "2.2").accepted);
    EXPECT_NE(model.cellText("sprHenseiAnc", 1, 1), "");
    EXPECT_EQ(model.save(sink), 1);
}

// ---- the NM editor -------------------------------------------------------------

// The site assembly: the estimate reads product class 17, the old editor
// wrote class 0 only. Shown from 17, written to both.
TEST_F(RateEditorModelTest, NmSiteAssemblyIsEditedWhereTheEstimateReadsIt)
{
    RateEditorModel model(state, NmRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    // Column 2 of the grid is Buga[2], and the text comes from its class 17 entry.
    EXPECT_EQ(model.cellText("sprProc", 1, 2), "0.25"); // 700kN以下
    ASSERT_TRUE(model.enterCell("sprProc", 1, 2, "0.4").accepted);
    ASSERT_EQ(model.save(sink), 0);

    const typBUGA_DATA saved = onDisk("Bugakari.b140");
    EXPECT_EQ(saved.AncA3.Kumitate.Buga[2][0], 0.4f);
    EXPECT_EQ(saved.AncA3.Kumitate.Buga[2][17], 0.4f);
    // Class 5 lies between the two written classes. It shows that the entry goes to 0 and 17 alone
    // and not to the range from 0 to 17.
    EXPECT_EQ(saved.AncA3.Kumitate.Buga[2][5], 0.25f); // other classes as they were
    RateEditorModel again(state, NmRateEditor());
    ASSERT_EQ(again.open("Bugakari.b140", sink), RateFileState::Loaded);
    EXPECT_EQ(again.cellText("sprProc", 1, 2), "0.4");
    // A 30 m tendon of 700 kN at most: 0.4 x 30 / 10 = 1.2 days.
    EXPECT_FLOAT_EQ(nm::GetGenbaKumitateBugaNM(saved.AncA3.Kumitate, 2, 17, 30.0f), 1.2f);
}

TEST_F(RateEditorModelTest, NmSiteAssemblyWidensATableWithoutClass17)
{
    typBUGA_DATA record = onDisk("Bugakari.b140");
    auto& table = record.AncA3.Kumitate;
    // intColMax is the highest column index, not a count, so 0 goes with rows of one entry. Both
    // are changed together to keep the table consistent when it is written.
    table.intColMax = 0;
    for (auto& row : table.Buga)
        row.resize(1);
    BugaHistoryList history;
    ASSERT_EQ(WriteBugaFile(dir / "DirOrov", "Bugakari.b140", "t", record, history, sink), 0);

    RateEditorModel model(state, NmRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    EXPECT_EQ(model.cellText("sprProc", 1, 1), "0.2"); // class 0 while 17 is missing
    EXPECT_TRUE(model.cellEditable("sprProc", 1, 1));
    ASSERT_TRUE(model.enterCell("sprProc", 1, 3, "0.5").accepted);
    ASSERT_EQ(model.save(sink), 0);

    const typBUGA_DATA saved = onDisk("Bugakari.b140");
    // This stops the test before the lines below index class 17 in a row that might not have been
    // widened.
    ASSERT_EQ(saved.AncA3.Kumitate.intColMax, 17);
    EXPECT_EQ(saved.AncA3.Kumitate.Buga[3][17], 0.5f);
    EXPECT_EQ(saved.AncA3.Kumitate.Buga[3][0], 0.5f);
    EXPECT_EQ(saved.AncA3.Kumitate.Buga[3][16], kNoValue); // new entries empty
    // Class 0 was shown for this row, but only for display. Without an edit its 0.2 is not copied
    // to class 17, which stays empty.
    EXPECT_EQ(saved.AncA3.Kumitate.Buga[1][17], kNoValue); // not edited: no value
    EXPECT_EQ(saved.AncA3.Kumitate.Buga[1][0], 0.2f);
}

TEST_F(RateEditorModelTest, NmToolWearByDrillingLengthClass)
{
    RateEditorModel model(state, NmRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    // Combo index 0 is the first length class and belongs to Pair[1], index 1 to Pair[2]. The same
    // cell therefore stands for different places as the combo changes.
    EXPECT_EQ(model.choiceIndex("cboDigL0"), 0);
    ASSERT_TRUE(model.enterCell("sprPipe0", 1, 2, "0.111").accepted); // class 1
    model.choose("cboDigL0", 1);
    EXPECT_NE(model.cellText("sprPipe0", 1, 2), "0.111");
    ASSERT_TRUE(model.enterCell("sprPipe0", 1, 2, "0.222").accepted); // class 2
    // Going back must bring up the earlier entry. Changing the class only changes what is shown
    // and must not drop edits of the class left behind.
    model.choose("cboDigL0", 0);
    EXPECT_EQ(model.cellText("sprPipe0", 1, 2), "0.111");
    EXPECT_EQ(model.choiceIndex("cboDigL1"), 0); // the other grid keeps its class
    // The fifth single-pipe row is tool 5, the eighth double-pipe row tool 9.
    ASSERT_TRUE(model.enterCell("sprPipe0", 5, 6, "0.333").accepted);
    ASSERT_TRUE(model.enterCell("sprPipe1", 8, 10, "0.444").accepted);
    ASSERT_EQ(model.save(sink), 0);

    // onDisk returns a temporary record. Binding a const reference directly to a member of it
    // keeps the whole record alive until the end of the test.
    const auto& wear = onDisk("Bugakari.b140").AncA3.Sakukou.Sonmou.Pair;
    EXPECT_EQ(wear[1].Val[0][0].sglVal[2], 0.111f);
    EXPECT_EQ(wear[2].Val[0][0].sglVal[2], 0.222f);
    EXPECT_EQ(wear[1].Val[5][0].sglVal[6], 0.333f);
    // The double-pipe grid's own combo was never moved, so this entry belongs to class 1 even
    // though the other grid's combo had been changed in between.
    EXPECT_EQ(wear[1].Val[9][1].sglVal[10], 0.444f);

    // The combo is moved away from 0 so that the reset by the switch can be seen. No is enough,
    // since everything typed has already been saved.
    model.choose("cboDigL0", 3);
    ASSERT_TRUE(model.switchTo("Other.b140", RateSwitchAnswer::No, sink));
    EXPECT_EQ(model.choiceIndex("cboDigL0"), 0); // a new file starts at "20m以下"
}

// The NM boxes and cells: ranges, item names, locked cells, bases.
TEST_F(RateEditorModelTest, NmEntries)
{
    typBUGA_DATA record = onDisk("Bugakari.b140");
    // Base 0 matches no entry of the combo, which then reports index -1. The value is planted to
    // see that it survives a save.
    record.AncA3.Toubu.Zappi.bytBase = 0;
    // The value of a locked cell is kept for comparison after the save. Its neighbour in column 2
    // of the same row will be edited.
    const float greyCell = record.AncA3.Sakukou.SonmouKeisu[0].sglVal[8];
    BugaHistoryList history;
    ASSERT_EQ(WriteBugaFile(dir / "DirOrov", "Bugakari.b140", "t", record, history, sink), 0);

    RateEditorModel model(state, NmRateEditor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    struct Case {
        const char* box;
        const char* text;
        bool accepted;
        const char* message;
    };
    model.chooseBase("cboInsZ", 6);
    // Both limits belong to the range: 0.001 and 1 are taken, 0 and 1.001 are not. The limits
    // differ by box, so 9.999 passes for imtPour.
    const std::vector<Case> cases{
        {"imtMove", "0.001", true, ""},
        {"imtMove", "1", true, ""},
        {"imtMove", "0", false, "移設能率に範囲外の数値が入力されました。\r入力範囲：0.001 ～ 1.000"},
        {"imtMove", "1.001", false, "移設能率に範囲外の数値が入力されました。\r入力範囲：0.001 ～ 1.000"},
        {"imtPour", "9.999", true, ""},
        {"imtPour", "10", false, "注入打設能率に範囲外の数値が入力されました。\r入力範囲：0.001 ～ 9.999"},
        {"imtAncZ", "-1", false, "工費合計に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"},
        {"imtInsZ", "", false, "全合計に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"},
        {"imtInsZ", "12", true, ""},
    };
    // The cases build on each other within one model. When "10" is refused for imtPour, the text
    // to be restored is the 9.999 accepted just before.
    for (const Case& c : cases) {
        const std::string before = model.boxText(c.box);
        const RateEntry entry = model.enterBox(c.box, c.text);
        EXPECT_EQ(entry.accepted, c.accepted) << c.box << " " << c.text;
        EXPECT_EQ(entry.message, c.message) << c.box << " " << c.text;
        if (!c.accepted) {
            EXPECT_EQ(entry.shown, before) << c.box;
        }
    }
    EXPECT_EQ(model.boxText("imtPour"), "9.999"); // all three decimals
    EXPECT_EQ(model.boxText("imtMove"), "1");
    // The grey single-pipe cells from boulders on take no entry.
    EXPECT_FALSE(model.enterCell("sprTearGeo", 7, 1, "1").accepted);
    // Column 2 of the same row is open and leads to SonmouKeisu[1], so the lock belongs to the
    // single cell and not to the row.
    EXPECT_TRUE(model.enterCell("sprTearGeo", 7, 2, "1").accepted);
    EXPECT_EQ(model.baseIndex("cboHeadZ"), -1);
    ASSERT_EQ(model.save(sink), 0);

    const typBUGA_DATA saved = onDisk("Bugakari.b140");
    EXPECT_EQ(saved.AncA3.Sakukou.SonmouKeisu[0].sglVal[8], greyCell);
    EXPECT_EQ(saved.AncA3.Sakukou.SonmouKeisu[1].sglVal[8], 1.0f);
    EXPECT_EQ(saved.AncA3.Toubu.Zappi.bytBase, 0);
    // The combo index counts from 0 and the stored base from 1, so the chosen index 6 is saved as
    // 7.
    EXPECT_EQ(saved.AncA3.Sounyu.Zappi.bytBase, 7);
    EXPECT_EQ(saved.AncA3.Sounyu.Zappi.sglRitu, 12.0f);
    EXPECT_EQ(saved.AncA3.Chunyu.sglNouritsu, 9.999f);
}

} // namespace rate_editor_model_test
} // namespace tarvek::estimate
