/*
 * Runs a command driver without a window and checks what a command's life does to the drawing. A
 * registry maps names to the small commands defined here, and a HeadlessHost built over it
 * supplies the drawing and the driver. The tests start a command by name, feed it moves, presses,
 * entry, back, selection or end, then read the live lines, group numbers, undo steps and messages.
 * The commands lean on a counter of their progress, an enough flag that gates the entry step and a
 * move state that tells whether a temporary figure is on the canvas. Results read after a command
 * object is gone sit in static members.
 */
#include "platform/cadcmd/CommandDriver.h"
#include "platform/cadcmd/HeadlessHost.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/tests/RasterCanvas.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace tarvek::cad {
namespace {

using DriverTestPoints = std::vector<CDPoint>;

// The live lines of the drawing, in drawing order, as their vertices.
std::vector<DriverTestPoints> DriverTestLiveLines(const CObjManage& manage)
{
    std::vector<DriverTestPoints> out;
    // The reference cast throws std::bad_cast on a live stroke that is not a CLine, so this helper
    // suits drawings made of lines alone.
    for (const CStroke& s : manage.GetStrokeList())
        if (!CObjManage::IsErased(s))
            out.push_back(dynamic_cast<const CLine&>(s).GetPointArray());
    return out;
}

// Places three prepared tables one by one, each on its own click, as one
// new group per table; an entry without a click discards the table that
// follows the cursor. The last placement asks the host to end.
class DriverTestTablePlacer : public CComBase {
public:
    DriverTestTablePlacer() { SetGuide(0, "choose"); }
    void OnCommandChoice() override
    {
        DispGuideString("place a table");
        for (int k = 0; k < 3; ++k) {
            auto table = std::make_unique<CMyObList>();
            // A frame 20 + 10k wide and 10 deep below its top-left corner, the
            // local origin.
            const double w = 20.0 + 10.0 * k;
            table->AddTail(CreateOneLine(0, 0, w, 0));
            table->AddTail(CreateOneLine(w, 0, w, -10));
            table->AddTail(CreateOneLine(w, -10, 0, -10));
            table->AddTail(CreateOneLine(0, -10, 0, 0));
            tables_.push_back(std::move(table));
        }
        // The counter runs one ahead of the index into tables_: 1 means the table at index 0
        // follows the cursor, and 0 means no table has been made yet.
        AddCT();
    }
    unsigned long OnLButtonDown(Canvas&, const CDPoint& p) override
    {
        if (GetCT() == 0)
            return 0;
        // The count is kept across the nested entry and put back after it, because both the choice
        // of the next table and the index used by the other methods derive from it.
        const int n = GetCT();
        // Offset subtracts its point, hence the sign: a click at (100, 50) stores (-100, -50), and
        // the table's local origin lands on (100, 50).
        offset_ = -p;
        // The flag has to be up before the entry step runs; without it OnEntryStroke would take
        // its discard branch and drop the table just clicked.
        SetEnough();
        GetHostTargetWnd()->EntryCommand();
        SetCT(n);
        // With three tables, a click at count 1 or 2 moves on to the next one. At count 3 nothing
        // is left, so the host is asked to end and the count stays on the table already placed.
        if (static_cast<int>(tables_.size()) > n)
            AddCT();
        else
            GetHostTargetWnd()->RequestEndCommand();
        return 0;
    }
    void OnMouseMove(Canvas& dc, const CDPoint& p) override
    {
        const int i = GetCT() - 1;
        // A placed table leaves a null entry behind, so the pointer is tested as well as the
        // index.
        if (GetCT() == 0 || i >= static_cast<int>(tables_.size()) || !tables_[static_cast<std::size_t>(i)])
            return;
        const CMyObList& g = *tables_[static_cast<std::size_t>(i)];
        // State 0 means no figure is on screen, so it is drawn once. State 1 means one is, so
        // drawing it again at the old point in XOR removes it before the new one appears. Another
        // state just removes it.
        if (GetMoveStat() == 0) {
            lastPoint_ = p;
            g.Draw(dc, DrawMode::Xor, lastPoint_, CanvasPen{});
            SetMoveStat(1);
        } else if (GetMoveStat() == 1) {
            g.Draw(dc, DrawMode::Xor, lastPoint_, CanvasPen{});
            lastPoint_ = p;
            g.Draw(dc, DrawMode::Xor, lastPoint_, CanvasPen{});
        } else {
            g.Draw(dc, DrawMode::Xor, lastPoint_, CanvasPen{});
        }
    }
    // Runs for a click and for the end of the command, and the enough flag tells the two apart. It
    // returns null on both paths: a placed table goes in as a set of lines through AddEntities,
    // not as a single stroke.
    CStroke* OnEntryStroke() override
    {
        const int i = GetCT() - 1;
        if (i < 0 || i >= static_cast<int>(tables_.size()) || !tables_[static_cast<std::size_t>(i)])
            return nullptr;
        auto& g = tables_[static_cast<std::size_t>(i)];
        if (!GetEnough()) {
            g->DeleteAll();
            // A discarded table leaves the vector altogether, so the size shrinks by one; a placed
            // one keeps its slot as null and the later indexes hold.
            tables_.erase(tables_.begin() + i);
            return nullptr;
        }
        // The number is taken before the lines go in, so the first table of an ungrouped drawing
        // becomes group 1 and the next one group 2.
        g->SetGroupID(GetManage().GetMaxGroupID() + 1);
        g->Offset(offset_, 1);
        GetHostTargetWnd()->AddEntities(*g);
        // Emptying the slot is what makes an end that follows the last click return early in the
        // null check above instead of handling this table a second time.
        g.reset();
        OnEntryStrokeAfter();
        GetHostTargetWnd()->AfterEntry();
        return nullptr;
    }
    std::string GetComCaption() const override { return "表の配置"; }

    std::vector<std::unique_ptr<CMyObList>> tables_;
    CDPoint offset_;
};

// A polyline: enough from two points on, entered by the user's entry
// command; a back step withdraws the last point.
class DriverTestPolylineCommand : public CComBase {
public:
    unsigned long OnLButtonDown(Canvas&, const CDPoint& p) override
    {
        // A count of zero marks the start of a new figure, also after an entry within the same
        // run, so points, band state and enough flag left from the previous one are cleared here.
        if (GetCT() == 0) {
            points_.clear();
            SetMoveStat(0);
            ReSetEnough();
        }
        points_.push_back(p);
        AddCT();
        // Moving the band's end to the new point keeps the next move from XORing a line between
        // the new anchor and the old cursor position, a line that was not drawn.
        lastPoint_ = p;
        if (GetCT() >= 2)
            SetEnough();
        return 0;
    }
    // Polyline is called without a mode, so the canvas must already be in XOR mode when the move
    // arrives. Drawing the old band again then removes it. The anchor is the last point taken,
    // which exists whenever the count is above zero.
    void OnMouseMove(Canvas& dc, const CDPoint& p) override
    {
        if (GetCT() == 0)
            return;
        const CDPoint anchor = points_.back();
        if (GetMoveStat() != 0) {
            const CDPoint old[] = {anchor, lastPoint_};
            dc.Polyline(old);
        }
        // State 2 asks for removal alone: the old band has just been wiped and no new one follows.
        if (GetMoveStat() == 2)
            return;
        lastPoint_ = p;
        const CDPoint now[] = {anchor, lastPoint_};
        dc.Polyline(now);
        SetMoveStat(1);
    }
    CStroke* OnEntryStroke() override
    {
        // Reached with fewer than two points when the command is ended, or with more if the end
        // has cleared the flag; either way the figure is dropped and nothing enters the drawing.
        if (!GetEnough()) {
            points_.clear();
            SetCT(0);
            return nullptr;
        }
        auto line = std::make_unique<CLine>();
        for (const CDPoint& p : points_)
            line->AddPt(p);
        points_.clear();
        CComBase::OnEntryStroke();
        // The plain pointer is taken before the move, since line is null afterwards. The caller
        // gets a borrowed pointer; ownership has gone to the host.
        CStroke* entered = line.get();
        GetHostTargetWnd()->AddEntity(std::move(line));
        OnEntryStrokeAfter();
        return entered;
    }
    int GetEnBack() const override { return GetCT() > 0 ? 1 : 0; }
    // Relies on GetEnBack having answered 1: points_ and the counter grow and shrink together, and
    // pop_back on an empty vector is undefined behaviour.
    void OnBackPoint() override
    {
        points_.pop_back();
        DecCT();
        // The anchor has changed, so the next move must draw a band from the new last point and
        // not try to wipe one from there.
        SetMoveStat(0);
        if (GetCT() < 2)
            ReSetEnough();
    }
    void OnCommandEnd() override { ++ends; }
    // Only forgets the band: the repaint wiped it.
    void DrawTemp(Canvas&) override { SetMoveStat(0); }
    void OnInputParam(double value) override { typed = value; }

    DriverTestPoints points_;
    // Static because the tests read the tally after the command object has been replaced. It
    // carries over between tests, so a test that counts ends sets it to 0 first.
    static inline int ends = 0;
    static inline double typed = 0;
};

// Asks for a selection, then erases it, or moves it by (5, -3) as copies.
class DriverTestEraseSelected : public CComBase {
public:
    // The request is made in the constructor, so a selection can be confirmed as soon as the
    // command has started; the driver refuses SelectEnter for a command that has not asked.
    DriverTestEraseSelected() { SetSelectRequest(1); }
    void SetSelectEnter() override
    {
        GetManage().EraseSnapedStroke();
        OnEntryStrokeAfter();
    }
};

class DriverTestMoveSelected : public CComBase {
public:
    DriverTestMoveSelected() { SetSelectRequest(1); }
    void SetSelectEnter() override
    {
        // The copies are made while the marked originals are still live, before the erase that
        // works on the same marks. The originals stay in the list as erased strokes, which is what
        // lets an undo bring them back.
        std::unique_ptr<CMyObList> copies = GetManage().MakeGroupFromSnap(CDPoint(0, 0));
        GetManage().EraseSnapedStroke();
        // Offset subtracts, so (-5, 3) moves the copies by (5, -3): a vertex at (0, 5) ends at (5,
        // 2).
        copies->Offset(CDPoint(-5, 3), 1);
        GetHostTargetWnd()->AddEntities(*copies);
        OnEntryStrokeAfter();
    }
};

// Enters a line and erases the drawing's first entity, then fails.
class DriverTestFailingCommand : public CComBase {
public:
    unsigned long OnLButtonDown(Canvas&, const CDPoint&) override
    {
        GetHostTargetWnd()->AddEntity(CreateOneLine(0, 0, 1, 1));
        // Index 0 is the oldest stroke, not the one just added, provided the drawing already held
        // something. The failed step then contains both an addition and an erasure, and its
        // removal has to reverse the two.
        GetManage().EraseStroke(const_cast<CStroke&>(GetManage().GetStrokeList().GetAt(0)));
        throw std::runtime_error("broken table");
    }
};

// Asks for the entry step inside its press; the entry fails.
class DriverTestFailingEntry : public CComBase {
public:
    unsigned long OnLButtonDown(Canvas&, const CDPoint&) override
    {
        SetEnough();
        GetHostTargetWnd()->EntryCommand();
        // Reached only if EntryCommand returns normally after the entry threw; the flag is how a
        // test notices that the press went on.
        continued = true;
        return 0;
    }
    CStroke* OnEntryStroke() override { throw std::runtime_error("entry failed"); }
    static inline bool continued = false;
};

// Asks for its end inside a press and goes on using itself.
class DriverTestEndsItself : public CComBase {
public:
    // The flag is static because it has to be read after the object is gone, and a test sets it to
    // false before starting the command.
    ~DriverTestEndsItself() override { destroyed = true; }
    unsigned long OnLButtonDown(Canvas&, const CDPoint&) override
    {
        GetHostTargetWnd()->RequestEndCommand();
        aliveAfterRequest = GetHostTargetWnd() != nullptr && !destroyed;
        // These two calls come after the end was requested on purpose: they show that the object
        // is still usable and that the end sees the count made here.
        AddCT();
        SetEnough();
        return 7;
    }
    // The press asks for no entry itself, so this records the state the driver's end step leaves:
    // the count is kept, the enough flag is not.
    CStroke* OnEntryStroke() override
    {
        counterAtEnd = GetCT();
        enoughAtEnd = GetEnough();
        return CComBase::OnEntryStroke();
    }
    static inline bool destroyed = false;
    static inline bool aliveAfterRequest = false;
    static inline int counterAtEnd = -1;
    static inline int enoughAtEnd = -1;
};

// The first field is the name that Start looks up, and it need not match the C++ class: "Polyline"
// makes a DriverTestPolylineCommand.
CommandRegistry DriverTestRegistry()
{
    CommandRegistry r;
    r.Register(
        {"DriverTestTablePlacer", "表の配置", "作図", [] { return std::make_unique<DriverTestTablePlacer>(); }, {}});
    r.Register({"Polyline", "連続線", "作図", [] { return std::make_unique<DriverTestPolylineCommand>(); }, {}});
    r.Register({"Erase", "消去", "編集", [] { return std::make_unique<DriverTestEraseSelected>(); }, {}});
    r.Register({"Move", "移動", "編集", [] { return std::make_unique<DriverTestMoveSelected>(); }, {}});
    r.Register({"Failing", "失敗", "作図", [] { return std::make_unique<DriverTestFailingCommand>(); }, {}});
    r.Register(
        {"DriverTestFailingEntry", "失敗", "作図", [] { return std::make_unique<DriverTestFailingEntry>(); }, {}});
    r.Register({"DriverTestEndsItself", "終了", "作図", [] { return std::make_unique<DriverTestEndsItself>(); }, {}});
    return r;
}

// Leaves one line and one undo step in the drawing. A failed ASSERT here returns from this helper
// alone, and the calling test carries on.
void DriverTestEnterLine(HeadlessHost& host, const CDPoint& a, const CDPoint& b)
{
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("Polyline"));
    host.Driver().PressAt(dc, a);
    host.Driver().PressAt(dc, b);
    ASSERT_TRUE(host.Driver().Entry());
    host.Driver().End();
}

TEST(CommandDriver, TablesArePlacedOneGroupEachAndAnEndWithoutAClickDiscards)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("DriverTestTablePlacer"));
    ASSERT_EQ(host.GuideTexts(), std::vector<std::string>{"place a table"});
    host.Driver().MoveAt(dc, CDPoint(90, 40));
    host.Driver().PressAt(dc, CDPoint(100, 50));
    host.Driver().MoveAt(dc, CDPoint(-25, 35));
    host.Driver().PressAt(dc, CDPoint(-20, 30));
    EXPECT_EQ(host.Driver().Running()->GetCT(), 3) << "the third table follows the cursor";
    // No click was made for the third table, so the end reaches OnEntryStroke with the enough flag
    // down and the table is deleted.
    host.Driver().End();
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(host.EndRequests(), 0);

    // Table 0 (20 wide) at (100, 50), table 1 (30 wide) at (-20, 30); the
    // third (40 wide) discarded.
    const std::vector<DriverTestPoints> expected = {
        {CDPoint(100, 50), CDPoint(120, 50)}, {CDPoint(120, 50), CDPoint(120, 40)},
        {CDPoint(120, 40), CDPoint(100, 40)}, {CDPoint(100, 40), CDPoint(100, 50)},
        {CDPoint(-20, 30), CDPoint(10, 30)},  {CDPoint(10, 30), CDPoint(10, 20)},
        {CDPoint(10, 20), CDPoint(-20, 20)},  {CDPoint(-20, 20), CDPoint(-20, 30)},
    };
    EXPECT_EQ(DriverTestLiveLines(host.Manage()), expected);
    EXPECT_EQ(host.Manage().GetGroupMembers(1).size(), 4u);
    EXPECT_EQ(host.Manage().GetGroupMembers(2).size(), 4u);
    EXPECT_EQ(host.Manage().GetMaxGroupID(), 2);
    // Two command numbers come per placed table; the discarded third adds none.
    EXPECT_EQ(host.Commands(), (std::vector<int>{32853, 1156, 32853, 1156}));
    EXPECT_EQ(host.Driver().Steps().StepCount(), 2) << "one undo step per placed table";
}

TEST(CommandDriver, WhatACommandBuildsTakesTheDrawingsCurrentProperties)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    // The properties are set before the start because the placer builds its tables in
    // OnCommandChoice, which runs as part of Start.
    host.SetProperty(stroke_property::kLineType, 3);
    host.SetProperty(stroke_property::kLayer, 5);
    host.SetProperty(stroke_property::kScale, 100);
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("DriverTestTablePlacer"));
    host.Driver().PressAt(dc, CDPoint(100, 50));
    host.Driver().End();
    int placed = 0;
    for (const CStroke& s : host.Manage().GetStrokeList()) {
        ++placed;
        EXPECT_EQ(s.GetProperty(stroke_property::kLineType), 3);
        EXPECT_EQ(s.GetProperty(stroke_property::kLayer), 5);
        EXPECT_EQ(s.GetProperty(stroke_property::kScale), 100) << "a length measured on it is at 1:100";
    }
    EXPECT_EQ(placed, 4);

    // Outside a command call, and once the call is over, a stroke made
    // without properties has 0, 0, 1; a copy keeps its source's.
    const CLine loose;
    EXPECT_EQ(loose.GetProperty(stroke_property::kLineType), 0);
    EXPECT_EQ(loose.GetProperty(stroke_property::kLayer), 0);
    EXPECT_EQ(loose.GetProperty(stroke_property::kScale), 1);
    // This copy is also made outside a command call, yet it has the scale 100 of its source and
    // not the 1 that a fresh stroke gets.
    const std::unique_ptr<CStroke> copy = host.Manage().GetStrokeList().begin()->Copy(CDPoint());
    EXPECT_EQ(copy->GetProperty(stroke_property::kScale), 100);
}

TEST(CommandDriver, PlacingTheLastTableEndsTheCommandAfterThePress)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("DriverTestTablePlacer"));
    host.Driver().PressAt(dc, CDPoint(0, 0));
    host.Driver().PressAt(dc, CDPoint(0, 20));
    host.Driver().PressAt(dc, CDPoint(0, 40));
    // The third press finds three tables and a count of 3, so it asks for the end once. That end
    // meets an empty slot and discards nothing: 3 tables of 4 lines give the 12 below.
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(host.Manage().GetLiveCount(), 12);
    EXPECT_EQ(host.Manage().GetMaxGroupID(), 3);
}

TEST(CommandDriver, EntryIsRefusedWhileNotEnough)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("Polyline"));
    // The menu state and the result of Entry are checked side by side, since both have to follow
    // the enough flag.
    EXPECT_FALSE(host.IsMenuEnabled(kEntryCommandId));
    EXPECT_FALSE(host.Driver().Entry()) << "no point";
    host.Driver().PressAt(dc, CDPoint(1, 2));
    EXPECT_FALSE(host.Driver().Entry()) << "one point";
    EXPECT_EQ(host.Manage().GetLiveCount(), 0);
    host.Driver().PressAt(dc, CDPoint(3, 4));
    EXPECT_TRUE(host.IsMenuEnabled(kEntryCommandId));
    EXPECT_TRUE(host.Driver().Entry());
    EXPECT_EQ(DriverTestLiveLines(host.Manage()), (std::vector<DriverTestPoints>{{CDPoint(1, 2), CDPoint(3, 4)}}));
    EXPECT_FALSE(host.Driver().Entry()) << "the cycle ended";
    // An id that belongs to no known menu command counts as disabled.
    EXPECT_FALSE(host.IsMenuEnabled(12345));
}

TEST(CommandDriver, BackStepOnlyWhileTheCommandAllowsIt)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("Polyline"));
    EXPECT_FALSE(host.IsMenuEnabled(kBackCommandId));
    EXPECT_FALSE(host.Driver().Back());
    host.Driver().PressAt(dc, CDPoint(0, 0));
    host.Driver().PressAt(dc, CDPoint(5, 0));
    EXPECT_TRUE(host.IsMenuEnabled(kBackCommandId));
    EXPECT_TRUE(host.Driver().Back());
    EXPECT_EQ(host.Driver().Running()->GetCT(), 1);
    // Going from two points to one takes the enough flag back, so a figure that could be entered a
    // moment ago no longer can.
    EXPECT_FALSE(host.Driver().CanEntry()) << "one point left is not enough";
    EXPECT_TRUE(host.Driver().Back());
    EXPECT_EQ(host.Driver().Running()->GetCT(), 0);
    EXPECT_FALSE(host.Driver().Back()) << "nothing left to withdraw";
}

TEST(CommandDriver, ARubberBandDrawnTwiceLeavesTheCanvasAsItWas)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    test_support::RasterCanvas dc;
    // A finished line under the rubber band, crossing it.
    dc.SetMode(DrawMode::Final);
    const CDPoint under[] = {CDPoint(-10, 5), CDPoint(30, 5)};
    dc.Polyline(under);
    const int before = dc.SetPixels();
    ASSERT_TRUE(host.Driver().Start("Polyline"));
    host.Driver().PressAt(dc, CDPoint(0, 0));
    host.Driver().MoveAt(dc, CDPoint(20, 10));
    // Tested for a difference, not an increase: XOR clears a pixel that was already set. This band
    // meets the finished line at (10, 5).
    EXPECT_NE(dc.SetPixels(), before);
    host.Driver().MoveAt(dc, CDPoint(-5, 20)); // erases the first, draws anew
    host.Driver().MoveAt(dc, CDPoint(20, 10));
    // The band is on screen once: drawing it again in XOR erases it.
    const CDPoint band[] = {CDPoint(0, 0), CDPoint(20, 10)};
    dc.SetMode(DrawMode::Xor);
    dc.Polyline(band);
    EXPECT_EQ(dc.SetPixels(), before);
}

TEST(CommandDriver, SelectionIsConfirmedOnlyWhileRequested)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    ASSERT_TRUE(host.Driver().Start("Polyline"));
    EXPECT_FALSE(host.Driver().SelectEnter());
    ASSERT_TRUE(host.Driver().Start("Erase"));
    // Nothing is marked and the drawing is empty, yet the confirmation succeeds: the request
    // decides, not the number of strokes selected.
    EXPECT_TRUE(host.Driver().SelectEnter());
}

TEST(CommandDriver, UndoOfAddEraseAndMoveRestoresTheDrawingAndRedoReapplies)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    DriverTestEnterLine(host, CDPoint(0, 0), CDPoint(10, 0));  // A
    DriverTestEnterLine(host, CDPoint(0, 5), CDPoint(10, 15)); // B
    const DriverTestPoints a = {CDPoint(0, 0), CDPoint(10, 0)};
    const DriverTestPoints b = {CDPoint(0, 5), CDPoint(10, 15)};
    const DriverTestPoints bMoved = {CDPoint(5, 2), CDPoint(15, 12)};

    CObjManage& m = host.Manage();
    const_cast<CStroke&>(m.GetStrokeList().GetAt(0)).SetSnap(1);
    ASSERT_TRUE(host.Driver().Start("Erase"));
    host.Driver().SelectEnter();
    // B is still at index 1 after A's erase, because an erased stroke keeps its place in the list.
    const_cast<CStroke&>(m.GetStrokeList().GetAt(1)).SetSnap(1);
    ASSERT_TRUE(host.Driver().Start("Move"));
    host.Driver().SelectEnter();
    ASSERT_EQ(DriverTestLiveLines(m), std::vector<DriverTestPoints>{bMoved});

    // Entry k is the drawing after step k + 1: enter A, enter B, erase A, move B. The undos walk
    // it backwards from index 2 and end at the empty drawing; the redos walk it forwards.
    const std::vector<std::vector<DriverTestPoints>> stages = {{a}, {a, b}, {b}, {bMoved}};
    EXPECT_TRUE(host.Driver().Undo()); // the move
    EXPECT_FALSE(host.Driver().IsRunning()) << "undo ends the command first";
    EXPECT_EQ(DriverTestLiveLines(m), stages[2]);
    EXPECT_TRUE(host.Driver().Undo()); // the erase
    EXPECT_EQ(DriverTestLiveLines(m), stages[1]);
    EXPECT_TRUE(host.Driver().Undo()); // B's entry
    EXPECT_EQ(DriverTestLiveLines(m), stages[0]);
    EXPECT_TRUE(host.Driver().Undo());
    EXPECT_TRUE(DriverTestLiveLines(m).empty());
    EXPECT_FALSE(host.Driver().Undo());
    EXPECT_EQ(m.GetUndoCount(), 4);
    for (const auto& stage : stages) {
        EXPECT_TRUE(host.Driver().Redo());
        EXPECT_EQ(DriverTestLiveLines(m), stage);
    }
    EXPECT_FALSE(host.Driver().Redo());
    // The picks see the same: the moved copy, not the erased original.
    CDPoint nearest;
    double distance = 0;
    // (0, 5) is where B began before the move. The nearest end of the moved copy is (5, 2), about
    // 5.8 mm away and far outside the 0.5 limit, so a hit would have to come from an erased
    // stroke.
    EXPECT_EQ(m.GetSnapedStroke(CDPoint(0, 5), nearest, distance, 0.5), nullptr);
}

TEST(CommandDriver, ANewStepAfterUndosDropsTheUndoneOnes)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    DriverTestEnterLine(host, CDPoint(0, 0), CDPoint(10, 0));
    DriverTestEnterLine(host, CDPoint(0, 5), CDPoint(10, 5));
    ASSERT_TRUE(host.Driver().Undo());
    // The undone second line could still be redone up to here; this entry opens a new step and
    // takes its place.
    DriverTestEnterLine(host, CDPoint(7, 7), CDPoint(8, 8));
    EXPECT_FALSE(host.Driver().Redo());
    EXPECT_EQ(DriverTestLiveLines(host.Manage()),
              (std::vector<DriverTestPoints>{{CDPoint(0, 0), CDPoint(10, 0)}, {CDPoint(7, 7), CDPoint(8, 8)}}));
    ASSERT_TRUE(host.Driver().Undo());
    ASSERT_TRUE(host.Driver().Undo());
    EXPECT_TRUE(DriverTestLiveLines(host.Manage()).empty()) << "the dropped line never comes back";
    host.Driver().Steps().DropAll();
    // GetCount takes in strokes that are erased or undone, so zero here says more than the empty
    // live list above: the strokes have left the list.
    EXPECT_EQ(host.Manage().GetStrokeList().GetCount(), 0);
}

TEST(CommandDriver, ACommandThatThrowsIsEndedWithOneMessageAndItsStepRemoved)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    // The line has to exist before the failing command runs, since that command erases index 0.
    // Its survival below shows that the erase was reversed too.
    DriverTestEnterLine(host, CDPoint(0, 0), CDPoint(10, 0));
    std::vector<std::string> messages;
    host.Driver().SetMessageHook([&](const std::string& m) { messages.push_back(m); });
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("Failing"));
    host.Driver().PressAt(dc, CDPoint(1, 1));
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(messages, std::vector<std::string>{"broken table"});
    EXPECT_EQ(DriverTestLiveLines(host.Manage()), (std::vector<DriverTestPoints>{{CDPoint(0, 0), CDPoint(10, 0)}}));
    EXPECT_EQ(host.Driver().Steps().StepCount(), 1) << "no step for the failed command";
    EXPECT_TRUE(host.Driver().Undo());
    EXPECT_TRUE(DriverTestLiveLines(host.Manage()).empty());
}

TEST(CommandDriver, AFailureInsideANestedEntryEndsTheCommandOnceFromTheOuterCall)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    std::vector<std::string> messages;
    host.Driver().SetMessageHook([&](const std::string& m) { messages.push_back(m); });
    test_support::RecordingCanvas dc;
    // Static state outlasts a test, so it is cleared before the run.
    DriverTestFailingEntry::continued = false;
    ASSERT_TRUE(host.Driver().Start("DriverTestFailingEntry"));
    host.Driver().PressAt(dc, CDPoint(1, 1));
    EXPECT_FALSE(DriverTestFailingEntry::continued) << "the press does not go on after its entry failed";
    EXPECT_FALSE(host.Driver().IsRunning());
    // The exception leaves the entry step, which was itself called from within a press, and still
    // a single message is reported.
    EXPECT_EQ(messages, std::vector<std::string>{"entry failed"});
    EXPECT_TRUE(host.Driver().Start("Polyline")) << "the driver is usable again";
}

TEST(CommandDriver, ARepaintRedrawsTheTemporaryFigureAndTypedValuesReachTheCommand)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("Polyline"));
    host.Driver().PressAt(dc, CDPoint(0, 0));
    host.Driver().MoveAt(dc, CDPoint(2, 0));
    ASSERT_EQ(host.Driver().Running()->GetMoveStat(), 1);
    // The repaint calls DrawTemp, which sets the move state back to 0. The next move would
    // otherwise wipe a band that is no longer there, and its call count would be 3 instead of 2.
    host.Driver().Repaint(dc);
    EXPECT_EQ(host.Driver().Running()->GetMoveStat(), 0);
    dc.calls.clear();
    host.Driver().MoveAt(dc, CDPoint(3, 0));
    EXPECT_EQ(dc.calls.size(), 2u) << "the XOR mode and one band: nothing erased after the repaint";
    host.Driver().InputParam(12.5);
    EXPECT_DOUBLE_EQ(DriverTestPolylineCommand::typed, 12.5);
}

TEST(CommandDriver, AnEndRequestedInsideAPressEndsTheCommandAfterThePressReturns)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    test_support::RecordingCanvas dc;
    DriverTestEndsItself::destroyed = false;
    ASSERT_TRUE(host.Driver().Start("DriverTestEndsItself"));
    // The press's own return value comes through although the command is destroyed before PressAt
    // returns.
    EXPECT_EQ(host.Driver().PressAt(dc, CDPoint(0, 0)), 7u);
    EXPECT_TRUE(DriverTestEndsItself::aliveAfterRequest);
    EXPECT_EQ(DriverTestEndsItself::counterAtEnd, 1) << "ended after the press counted its point";
    EXPECT_EQ(DriverTestEndsItself::enoughAtEnd, 0) << "the end clears the enough flag before the entry step";
    EXPECT_TRUE(DriverTestEndsItself::destroyed);
    EXPECT_FALSE(host.Driver().IsRunning());
}

TEST(CommandDriver, EscDiscardsTheUnfinishedFigureAndCallsTheEndOnce)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    test_support::RecordingCanvas dc;
    DriverTestPolylineCommand::ends = 0;
    ASSERT_TRUE(host.Driver().Start("Polyline"));
    host.Driver().PressAt(dc, CDPoint(0, 0));
    host.Driver().PressAt(dc, CDPoint(4, 4));
    ASSERT_TRUE(host.Driver().Start("Polyline")) << "another command ends this one";
    EXPECT_EQ(DriverTestPolylineCommand::ends, 1);
    EXPECT_EQ(host.Manage().GetLiveCount(), 0) << "the end clears the enough flag: nothing entered";
    // An unknown name starts nothing, but the running command is ended all the same, which brings
    // the count to 2.
    EXPECT_FALSE(host.Driver().Start("NoSuchCommand"));
    EXPECT_EQ(DriverTestPolylineCommand::ends, 2);
}

TEST(CommandDriver, PressesTakeTheFormThePreConversionFlagAsks)
{
    // 1:1 view of 2000 x 2000 pixels centred on (0, 0), y down in pixels.
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("Polyline"));
    // Press takes pixels where PressAt takes drawing coordinates. The view's centre is pixel
    // (1000, 1000), so x = 1010 - 1000 = 10 and, with y turned over, y = 1000 - 980 = 20.
    host.Driver().Press(dc, DevicePoint{1010, 980});
    host.Driver().Press(dc, DevicePoint{1000, 1000});
    ASSERT_TRUE(host.Driver().Entry());
    EXPECT_EQ(DriverTestLiveLines(host.Manage()), (std::vector<DriverTestPoints>{{CDPoint(10, 20), CDPoint(0, 0)}}));
}

TEST(CommandDriver, StepIdsAreRenumberedBeforeTheyReachTheLimit)
{
    // Ids below 8: at most (8 - 1) / 2 = 3 steps kept. Steps 1 to 7 close;
    // the fourth to seventh fold steps 1 to 4 into the drawing; the seventh
    // would open id 8, so steps 5, 6, 7 become 1, 2, 3 and id 4 opens.
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry, 8);
    for (int k = 1; k <= 7; ++k)
        DriverTestEnterLine(host, CDPoint(k, 0), CDPoint(k, 1));
    std::vector<int> addIds;
    for (const CStroke& s : host.Manage().GetStrokeList())
        addIds.push_back(s.GetAddID());
    // An add id of 0 marks a stroke that belongs to the drawing itself and that no undo can reach;
    // 1, 2 and 3 are the renumbered steps.
    EXPECT_EQ(addIds, (std::vector<int>{0, 0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(host.Manage().GetOperationCount(), 4);
    EXPECT_TRUE(host.Driver().Undo());
    EXPECT_TRUE(host.Driver().Undo());
    EXPECT_TRUE(host.Driver().Undo());
    EXPECT_FALSE(host.Driver().Undo()) << "folded steps are part of the drawing";
    EXPECT_EQ(host.Manage().GetLiveCount(), 4);
    EXPECT_TRUE(host.Driver().Redo());
    EXPECT_EQ(host.Manage().GetLiveCount(), 5);
}

TEST(CComBaseHost, ConvertCoordinateByUnitAndScale)
{
    const CommandRegistry registry = DriverTestRegistry();
    HeadlessHost host(registry);
    // Sets the scale that the last case falls back on: 2.45 m is 2450 mm, and 2450 / 200 = 12.25
    // mm on paper.
    host.SetProperty(2, 200);
    ASSERT_TRUE(host.Driver().Start("Polyline"));
    const CComBase& c = *host.Driver().Running();
    struct Case {
        double value;
        int unit;
        double scale;
        double paperMm;
    };
    const Case cases[] = {
        {1500, 0, 100, 15},  // 1500 mm real at 1:100
        {1.5, 1, 100, 15},   // 1.5 m real at 1:100
        {15, 2, 100, 15},    // paper mm: no scale
        {0.015, 3, 100, 15}, // paper m
        {2.45, 1, 0, 12.25}, // scale 0: the view's 1:200
    };
    for (const Case& k : cases)
        EXPECT_DOUBLE_EQ(c.ConvertCoordinate(k.value, k.unit, k.scale), k.paperMm) << k.unit;
    // Units run from 0 to 3. A negative scale is refused, while 0 is a valid way to ask for the
    // view's scale.
    EXPECT_THROW(c.ConvertCoordinate(1, 4, 100), CadError);
    EXPECT_THROW(c.ConvertCoordinate(1, 0, -1), CadError);
    // A command that was not started through a driver has no host: asking for its drawing throws,
    // but a conversion still works with scale 1.
    CComBase loose;
    EXPECT_THROW(loose.GetManage(), CadError) << "no drawing open";
    EXPECT_DOUBLE_EQ(loose.ConvertCoordinate(3, 0, 0), 3) << "no view: scale 1";
    auto line = CComBase::CreateOneLine(1, 2, 3, 4);
    EXPECT_EQ(line->GetPointArray(), (DriverTestPoints{CDPoint(1, 2), CDPoint(3, 4)}));
}

TEST(CommandDriver, NoViewNoCommand)
{
    const CommandRegistry registry = DriverTestRegistry();
    CommandDriver driver(registry, nullptr);
    // The name is registered, so the refusal comes from the null view alone.
    EXPECT_FALSE(driver.Start("Polyline"));
    EXPECT_FALSE(driver.Undo());
}

} // namespace
} // namespace tarvek::cad
