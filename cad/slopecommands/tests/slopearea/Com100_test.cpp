/*
 * Runs the CCom100 command from start to end on a headless host, with a scripted object in place
 * of the slope-area dialog. The dialog's close code steers the command: AddToDrawing calls the
 * builders and leaves up to two lists to be placed by clicks, TakeFromDrawing waits for a
 * selection and opens the dialog again, and Closed ends the run. Settings and check boxes live in
 * the shared SlopeLibraryState, so they carry over from one run to the next. The fixture swaps in
 * stub builders that count their calls, while the last test keeps the registered ones and reads
 * the resulting texts.
 */
#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/slopearea/Com100.h"

#include "common/TextTrim.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

namespace tarvek::cad::slope {
namespace {

// One scripted run of the slope-area dialog: how it closes and the check
// boxes it leaves; what it saw when it opened is recorded.
struct Com100TestAnswer {
    SlopeAreaDialogClose close = SlopeAreaDialogClose::Closed;
    int addDevelopment = 1;
    int addTable = 1;
    // Rows per table page the settings dialog leaves (0: untouched).
    int maxRow = 0;
};

// What the library held at the moment the dialog opened, copied before the scripted answer changes
// it. The defaults are zero, so an expected 1 or 20 must come from the library.
struct Com100TestOpening {
    int addDevelopment = 0;
    int addTable = 0;
    int maxRow = 0;
    const CLTypeArray* lineTypes = nullptr;
    int blocks = 0;
};

// Answers are used up from the front, one per opening. Once they run out, the default answer
// applies: closed, both boxes on, rows untouched. A test that opens the dialog more often than
// planned therefore does not hang, and the extra opening shows in the size of openings.
class Com100TestWindows : public SlopeAreaWindows {
public:
    std::deque<Com100TestAnswer> answers;
    std::vector<Com100TestOpening> openings;

    SlopeAreaDialogClose RunSlopeAreaDialog(SlopeAreaLibrary& library, HostView&) override
    {
        // Recorded first, because the lines below overwrite the same check boxes and row count.
        openings.push_back({library.s_bAddDevelopment, library.s_bAddTable, library.trBlockArray.maxRow,
                            library.trBlockArray.lTypeTable, library.trBlockArray.GetSize()});
        Com100TestAnswer a;
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        }
        // Both boxes are written on each opening, whatever they held, so an answer that should
        // keep a box has to repeat its value. Only maxRow has a value meaning "leave it".
        library.s_bAddDevelopment = a.addDevelopment;
        library.s_bAddTable = a.addTable;
        if (a.maxRow > 0)
            library.trBlockArray.maxRow = a.maxRow;
        return a.close;
    }
};

// A list of one line from (0, 0) to (x, y): the development drawing and the
// table are told apart by their line's end.
std::unique_ptr<CMyObList> com100TestList(double x, double y)
{
    auto list = std::make_unique<CMyObList>();
    list->AddTail(CComBase::CreateOneLine(0, 0, x, y));
    return list;
}

// Shares one library state between the registered commands and the test, so stubs set after
// registration still reach the command. The drawing starts with one line in group 7, which makes 8
// the first new group and lets PlacedLines tell that line from the placed ones.
class Com100Test : public ::testing::Test {
protected:
    Com100Test()
    {
        RegisterSlopeCommands(registry, strings, profile, state);
        state->SetSlopeAreaWindows(windows);
        SlopeAreaBuilders& b = state->SlopeArea().builders;
        b.makeDevelopment = [this](CBlockArray&, HostView&) {
            ++developmentsBuilt;
            return com100TestList(10, 0);
        };
        b.makeAreaTables = [this](CBlockArray&, HostView&) {
            ++tablesBuilt;
            return com100TestList(0, 5);
        };
        b.recognizeFigures = [this](CBlockArray& blocks, HostView&, CMyObList* figures, CMyObList* tables,
                                    bool append) {
            // The flags are noted for the test to check, and one block is added so that the next
            // dialog opening has something to count.
            recognizedWithLists = figures != nullptr || tables != nullptr;
            recognizedAppending = append;
            blocks.AddBlock(std::make_unique<CTriangleBlock>("認識"));
        };
        // A drawing whose highest group is 7.
        host.Manage().AddTail(CComBase::CreateOneLine(-5, -5, -6, -6)).SetGroupID(7);
    }

    // Needs a running command, since it dereferences Running(); after the last placement or an
    // early end there is none. A command of another type makes the cast throw.
    CCom100& Command() { return dynamic_cast<CCom100&>(*host.Driver().Running()); }
    std::string Guide()
    {
        std::string text;
        Command().GetGuideString(text);
        return text;
    }

    // The placed lines: their group, first point and last point.
    struct Placed {
        int group;
        CDPoint from;
        CDPoint to;
        bool operator==(const Placed&) const = default;
    };
    std::vector<Placed> PlacedLines()
    {
        std::vector<Placed> out;
        // Keeps the order of the stroke list, so comparing with an expected vector also checks
        // which list was placed first. Erased strokes and the fixture's own group 7 line are left
        // out.
        for (const CStroke& s : host.Manage().GetStrokeList()) {
            const auto* line = dynamic_cast<const CLine*>(&s);
            if (line && !CObjManage::IsErased(s) && s.GetGroupID() != 7)
                out.push_back({s.GetGroupID(), line->GetPt(0), line->GetPt(line->GetSize() - 1)});
        }
        return out;
    }

    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    std::shared_ptr<Com100TestWindows> windows = std::make_shared<Com100TestWindows>();
    // Declared before host, which is constructed from it; members are initialised in declaration
    // order.
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    HeadlessHost host{registry};
    test_support::RecordingCanvas dc;
    int developmentsBuilt = 0;
    int tablesBuilt = 0;
    // Both flags start as true, so a later check for false also proves that the recognition
    // callback ran.
    bool recognizedWithLists = true;
    bool recognizedAppending = true;
};

TEST_F(Com100Test, BothBoxesOnPlaceTheDrawingThenTheTableEachItsOwnNewGroup)
{
    windows->answers = {{SlopeAreaDialogClose::AddToDrawing, 1, 1}};
    ASSERT_TRUE(host.Driver().Start("CCom100"));
    EXPECT_EQ(host.GuideTexts().front(), strings.Get(kGuideSlopeAreaDialog));
    ASSERT_NE(Command().PlaceList(0), nullptr);
    ASSERT_NE(Command().PlaceList(1), nullptr);
    EXPECT_EQ(Command().PlaceList(2), nullptr);
    EXPECT_EQ(Guide(), strings.Get(kGuidePlaceFirstList));

    // The click becomes the list's origin: the stub drawing from (0, 0) to (10, 0) lands at (100,
    // 50) to (110, 50). The command goes on because the table is still waiting.
    host.Driver().PressAt(dc, CDPoint(100, 50));
    EXPECT_TRUE(host.Driver().IsRunning());
    EXPECT_EQ(Guide(), strings.Get(kGuidePlaceSecondList));
    host.Driver().PressAt(dc, CDPoint(-20, 30));

    const std::vector<Placed> expected = {
        {8, CDPoint(100, 50), CDPoint(110, 50)}, // the development drawing at the first click
        {9, CDPoint(-20, 30), CDPoint(-20, 35)}, // the table at the second
    };
    EXPECT_EQ(PlacedLines(), expected);
    EXPECT_EQ(host.Commands(), (std::vector<int>{32853, 1156, 32853, 1156}));
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_FALSE(host.Driver().IsRunning());
    // Still one opening: placing the last list ends the command without showing the dialog again.
    EXPECT_EQ(windows->openings.size(), 1u);
}

TEST_F(Com100Test, TheCheckBoxesChooseWhatIsPlaced)
{
    struct Case {
        const char* what;
        int development;
        int table;
        int clicksToEnd; // 0: the command ended at once
        int built;       // builders called
        // End points of the lines expected in the drawing. With the click at (1, 2), the table
        // line to (0, 5) ends at (1, 7) and the drawing line to (10, 0) ends at (11, 2).
        std::vector<CDPoint> ends;
    };
    const Case cases[] = {
        {"only the table: list 0, placed by the first click", 0, 1, 1, 1, {CDPoint(1, 7)}},
        {"only the drawing", 1, 0, 1, 1, {CDPoint(11, 2)}},
        {"both off: nothing placed", 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own registry, state and host, because check boxes persist in the
        // state and placed lines in the drawing. The new host has no group 7 line, so the strokes
        // need no filter here.
        CommandRegistry r;
        HostStrings s;
        AppProfile p;
        auto fresh = std::make_shared<SlopeLibraryState>();
        auto w = std::make_shared<Com100TestWindows>();
        RegisterSlopeCommands(r, s, p, fresh);
        fresh->SetSlopeAreaWindows(w);
        int built = 0;
        fresh->SlopeArea().builders.makeDevelopment = [&](CBlockArray&, HostView&) {
            ++built;
            return com100TestList(10, 0);
        };
        fresh->SlopeArea().builders.makeAreaTables = [&](CBlockArray&, HostView&) {
            ++built;
            return com100TestList(0, 5);
        };
        w->answers = {{SlopeAreaDialogClose::AddToDrawing, c.development, c.table}};
        HeadlessHost h(r);
        ASSERT_TRUE(h.Driver().Start("CCom100"));
        // An unticked box means its builder is not called at all, rather than called and its list
        // thrown away.
        EXPECT_EQ(built, c.built);
        EXPECT_EQ(h.Driver().IsRunning(), c.clicksToEnd > 0);
        if (c.clicksToEnd > 0)
            h.Driver().PressAt(dc, CDPoint(1, 2));
        EXPECT_FALSE(h.Driver().IsRunning());
        EXPECT_EQ(h.EndRequests(), 1);
        std::vector<CDPoint> ends;
        for (const CStroke& st : h.Manage().GetStrokeList())
            if (const auto* line = dynamic_cast<const CLine*>(&st))
                ends.push_back(line->GetPt(1));
        EXPECT_EQ(ends, c.ends);
    }
}

TEST_F(Com100Test, ABuilderWithNothingToDrawLeavesNoList)
{
    // Replaces the fixture's stub for this test. Both boxes are on, yet only the table yields a
    // list, so a single click has to finish the command.
    state->SlopeArea().builders.makeDevelopment = [](CBlockArray&, HostView&) { return nullptr; };
    windows->answers = {{SlopeAreaDialogClose::AddToDrawing, 1, 1}};
    ASSERT_TRUE(host.Driver().Start("CCom100"));
    ASSERT_NE(Command().PlaceList(0), nullptr) << "the table moves up to slot 0";
    EXPECT_EQ(Command().PlaceList(1), nullptr);
    host.Driver().PressAt(dc, CDPoint(0, 0));
    EXPECT_FALSE(host.Driver().IsRunning());
    const std::vector<Placed> expected = {{8, CDPoint(0, 0), CDPoint(0, 5)}};
    EXPECT_EQ(PlacedLines(), expected);
}

TEST_F(Com100Test, TheImageFollowsTheCursorInExclusiveOr)
{
    windows->answers = {{SlopeAreaDialogClose::AddToDrawing, 1, 1}};
    ASSERT_TRUE(host.Driver().Start("CCom100"));
    // Drops the calls that start with "mode ", so that the counts below compare drawing calls
    // alone.
    const auto drawn = [](const test_support::RecordingCanvas& c) {
        std::vector<std::string> out;
        for (const std::string& call : c.calls)
            if (call.rfind("mode ", 0) != 0)
                out.push_back(call);
        return out;
    };
    // A separate canvas for each move keeps the calls of the two moves apart.
    test_support::RecordingCanvas first;
    host.Driver().MoveAt(first, CDPoint(10, 10));
    test_support::RecordingCanvas second;
    host.Driver().MoveAt(second, CDPoint(40, 10));
    const std::vector<std::string> once = drawn(first);
    const std::vector<std::string> twice = drawn(second);
    ASSERT_FALSE(once.empty()) << "the first move shows the image";
    // Drawing the same figure twice in exclusive-or restores the pixels. The second move therefore
    // repeats the first move's n calls to erase, then makes n more at the new position, 2n in all.
    ASSERT_EQ(twice.size(), 2 * once.size());
    EXPECT_TRUE(std::equal(once.begin(), once.end(), twice.begin())) << "erased where it was";
    EXPECT_FALSE(std::equal(once.begin(), once.end(), twice.begin() + static_cast<long>(once.size())))
        << "drawn where the cursor is";
    EXPECT_EQ(Command().GetMoveStat(), 1);
}

TEST_F(Com100Test, AnEntryWithoutAClickDropsBothListsAndEnds)
{
    windows->answers = {{SlopeAreaDialogClose::AddToDrawing, 1, 1}};
    ASSERT_TRUE(host.Driver().Start("CCom100"));
    // Ends the command before any click, while both built lists are still waiting; neither may
    // reach the drawing.
    host.Driver().End();
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_TRUE(PlacedLines().empty());
    EXPECT_EQ(host.EndRequests(), 1);
}

TEST_F(Com100Test, ClosingEndsAndKeepsEverySettingAndBoxForTheNextRun)
{
    // The first answer unticks the drawing and sets 35 rows. The second has 0 rows, which leaves
    // the 35 alone, and swaps the boxes, so the two runs differ in what they build.
    windows->answers = {{SlopeAreaDialogClose::Closed, 0, 1, 35}, {SlopeAreaDialogClose::AddToDrawing, 1, 0, 0}};
    ASSERT_TRUE(host.Driver().Start("CCom100"));
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_EQ(developmentsBuilt + tablesBuilt, 0);
    EXPECT_EQ(state->SlopeArea().settings.maxRow, 35) << "the settings dialog's edit reached the settings";

    ASSERT_TRUE(host.Driver().Start("CCom100"));
    ASSERT_EQ(windows->openings.size(), 2u);
    // A fresh library opens with 20 rows and both boxes on.
    EXPECT_EQ(windows->openings[0].maxRow, 20);
    EXPECT_EQ(windows->openings[0].addDevelopment, 1);
    EXPECT_EQ(windows->openings[0].addTable, 1);
    EXPECT_EQ(windows->openings[1].maxRow, 35);
    EXPECT_EQ(windows->openings[1].addDevelopment, 0);
    EXPECT_EQ(windows->openings[1].addTable, 1);
    // Compares addresses: the array must point at the host's own table, not at an equal copy.
    EXPECT_EQ(windows->openings[1].lineTypes, host.GetLineTypes()) << "the array holds the drawing's line types";
    EXPECT_EQ(developmentsBuilt, 1);
    EXPECT_EQ(tablesBuilt, 0);
    host.Driver().PressAt(dc, CDPoint(0, 0));
    EXPECT_EQ(state->SlopeArea().s_bAddTable, 0);
}

TEST_F(Com100Test, AfterTheDialogTheLineTypeStringsFollowTheDrawingsTable)
{
    // Fills the table first, so that 2 and 8 below are valid indexes; a number outside the table
    // would not get a string from it.
    host.GetLineTypes()->SetDefaultLType();
    windows->answers = {{SlopeAreaDialogClose::Closed}};
    state->SlopeArea().settings.lType = {-1, 2, 8, 0, 4, 2};
    ASSERT_TRUE(host.Driver().Start("CCom100"));
    const CCom100Settings& s = state->SlopeArea().settings;
    EXPECT_EQ(s.lTypeStr[0], kLayerBasicLineType);
    EXPECT_EQ(s.lTypeStr[1], host.GetLineTypes()->GetLtype(2)->MakeProfileString());
    EXPECT_EQ(s.lTypeStr[2], host.GetLineTypes()->GetLtype(8)->MakeProfileString());
}

TEST_F(Com100Test, TheFactoryLineTypesFitADrawingOfNineBeforeTheDialogOpens)
{
    // Nine entries give the indexes 0 to 8, so 2 and 4 stay as they are and 11 falls outside.
    host.GetLineTypes()->SetDefaultLType();
    windows->answers = {{SlopeAreaDialogClose::Closed}};
    ASSERT_TRUE(host.Driver().Start("CCom100"));
    // 11, 2, 11, 2, 4, 2: the two 11s have no string and go to the layer's.
    EXPECT_EQ(state->SlopeArea().settings.lType, (std::array<int, 6>{-1, 2, -1, 2, 4, 2}));
    EXPECT_EQ(host.GetLineTypes()->GetSize(), 9) << "nothing added";
}

TEST_F(Com100Test, TakingTheSidesFromTheDrawingWaitsForASelectionThenOpensAgain)
{
    // The second answer is Closed, so the command ends after reopening and cannot loop back to the
    // selection.
    windows->answers = {{SlopeAreaDialogClose::TakeFromDrawing, 0, 1}, {SlopeAreaDialogClose::Closed, 0, 1}};
    ASSERT_TRUE(host.Driver().Start("CCom100"));
    EXPECT_TRUE(host.Driver().IsRunning());
    EXPECT_EQ(Command().GetSelectRequest(), 1);
    EXPECT_EQ(Guide(), strings.Get(kGuideSlopeAreaDialog));
    EXPECT_EQ(windows->openings.size(), 1u);

    // One call carries the whole second half: recognition adds its block, the dialog opens again
    // and its answer ends the command.
    ASSERT_TRUE(host.Driver().SelectEnter());
    ASSERT_EQ(windows->openings.size(), 2u);
    EXPECT_FALSE(recognizedWithLists) << "recognition makes blocks only";
    EXPECT_FALSE(recognizedAppending) << "into the current block";
    // The stub adds exactly one block, so a count of 1 shows that recognition ran before the
    // dialog opened.
    EXPECT_EQ(windows->openings[1].blocks, 1) << "the dialog opened on the recognised block";
    EXPECT_EQ(windows->openings[1].addDevelopment, 0) << "the boxes as they were";
    EXPECT_EQ(windows->openings[1].addTable, 1);
    EXPECT_FALSE(host.Driver().IsRunning());
}

TEST(Com100StandIn, WithoutTheDialogTheCommandSaysSoAndEnds)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    HeadlessHost host(registry);
    // No SetSlopeAreaWindows call is made here. Start still returns true, and the missing dialog
    // shows only in the last guide text and in the command having ended already.
    ASSERT_TRUE(host.Driver().Start("CCom100"));
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(host.GuideTexts().back(), std::string(kWindowNotAvailableText));
}

TEST(Com100Registration, BothCommandsSitInTheLibraryMenuWithTheirCaptions)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    RegisterSlopeCommands(registry, strings, profile, std::make_shared<SlopeLibraryState>());
    for (const char* name : {"CCom100", "CCom108"}) {
        SCOPED_TRACE(name);
        const CommandEntry* entry = registry.Find(name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->menuPath, kSlopeMenu);
        // The caption is held both by the menu entry and by the command object; this check keeps
        // the two equal, and the literal texts below fix what they say.
        EXPECT_EQ(entry->caption, registry.Create(name)->GetComCaption());
    }
    EXPECT_EQ(registry.Create("CCom100")->GetComCaption(), "のり面求積図");
    EXPECT_EQ(registry.Create("CCom108")->GetComCaption(), "図形から 展開図・面積集計表を作成");
    for (int id : {33118, 33119, 33120, 33123})
        EXPECT_FALSE(strings.Get(id).empty()) << id;
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

// The dialog as a user leaves it: one block of the rows (3, 4, 5) and
// (5, 6, 7) typed, laid out, and "図面に追加".
class Com100EndToEndWindows : public SlopeAreaWindows {
public:
    // Does the user's work directly on the library: both rows are added, then laid out, then the
    // block is handed to the array. The library is fresh, so the new block has index 0 and becomes
    // the current one. The check boxes are left alone and keep their initial on state, which gives
    // both lists.
    SlopeAreaDialogClose RunSlopeAreaDialog(SlopeAreaLibrary& library, HostView&) override
    {
        auto block = std::make_unique<CTriangleBlock>("A");
        block->AddTriangle(CTriangle(3, 4, 5));
        block->AddTriangle(CTriangle(5, 6, 7));
        block->LayoutTriangles();
        library.trBlockArray.AddBlock(std::move(block));
        library.trBlockArray.curBlock = 0;
        return SlopeAreaDialogClose::AddToDrawing;
    }
};

TEST(Com100EndToEnd, TwoTypedRowsGiveTheDrawingThenTheTableWithItsTotal)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    auto state = std::make_shared<SlopeLibraryState>();
    // The builders set by registration stay in place, so the texts checked below come from the
    // real drawing and table code.
    RegisterSlopeCommands(registry, strings, profile, state);
    state->SetSlopeAreaWindows(std::make_shared<Com100EndToEndWindows>());
    HeadlessHost host(registry);
    host.GetLineTypes()->SetDefaultLType();
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("CCom100"));
    // A second list must exist, otherwise the first click would end the command and the second
    // would place nothing.
    ASSERT_NE(dynamic_cast<CCom100&>(*host.Driver().Running()).PlaceList(1), nullptr) << "a drawing and a table";
    host.Driver().PressAt(dc, CDPoint(0, 0));
    host.Driver().PressAt(dc, CDPoint(300, 0));
    EXPECT_FALSE(host.Driver().IsRunning());

    std::vector<std::string> drawingTexts;
    std::vector<std::string> tableTexts;
    std::set<int> groups;
    for (const CStroke& s : host.Manage().GetStrokeList()) {
        // The host starts with an empty drawing, so the first placed list becomes group 1 and the
        // second group 2. The group number then sorts each text into drawing or table.
        groups.insert(s.GetGroupID());
        if (const auto* t = dynamic_cast<const CText*>(&s)) {
            // Blanks around a text are trimmed, so the comparison does not depend on padding.
            const std::string_view text = tarvek::text::TrimAny(t->GetString(), " ");
            (s.GetGroupID() == 1 ? drawingTexts : tableTexts).emplace_back(text);
        }
    }
    EXPECT_EQ(groups, (std::set<int>{1, 2})) << "each list one new group";
    // Side lengths at 3 decimals.
    for (const char* side : {"3.000", "4.000", "5.000", "6.000", "7.000"})
        EXPECT_NE(std::find(drawingTexts.begin(), drawingTexts.end(), side), drawingTexts.end()) << side;
    // Heron: 6 and sqrt(9 * 4 * 3 * 2) = 14.697, rounded up to 14.70;
    // total 20.70.
    for (const char* area : {"6.00", "14.70", "20.70"})
        EXPECT_NE(std::find(tableTexts.begin(), tableTexts.end(), area), tableTexts.end()) << area;
}

} // namespace
} // namespace tarvek::cad::slope
