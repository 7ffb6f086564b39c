// The one-step edits of the selection: each works on the selection in one
// undo step and ends (消去 waits for more), and a selection it cannot work on
// is left as it was.
#include "cad/drawcommands/engine/editing/Com26.h"
#include "cad/drawcommands/engine/editing/Com52.h"
#include "cad/drawcommands/engine/editing/Com64.h"
#include "cad/drawcommands/engine/editing/Com65.h"
#include "cad/drawcommands/engine/editing/Com66.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/Block.h"
#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// An entity of a small drawing: a polyline, a text "A" at its first point
// or a block "P" of polylines (one per pair of points).
struct OneStepItem {
    enum Kind { kLine, kText, kBlock } kind;
    std::vector<CDPoint> points;
    bool selected = true;
    int group = 0;
    int lineType = 0;
    int layer = 0;
};

OneStepItem oneStepLine(std::vector<CDPoint> pts, int group = 0, bool selected = true)
{
    return {OneStepItem::kLine, std::move(pts), selected, group};
}

std::unique_ptr<CLine> oneStepPolyline(const std::vector<CDPoint>& pts)
{
    auto line = std::make_unique<CLine>();
    for (const CDPoint& p : pts)
        line->AddPt(p);
    return line;
}

std::unique_ptr<CStroke> oneStepMake(const OneStepItem& item)
{
    std::unique_ptr<CStroke> s;
    switch (item.kind) {
    case OneStepItem::kLine:
        s = oneStepPolyline(item.points);
        break;
    case OneStepItem::kText:
        s = std::make_unique<CText>("A", item.points.front(), 2.0, 2.0, 0.0, 0.0, 0u);
        break;
    case OneStepItem::kBlock: {
        auto block = std::make_unique<CBlock>("P");
        for (std::size_t i = 0; i + 1 < item.points.size(); i += 2)
            block->AddTail(oneStepPolyline({item.points[i], item.points[i + 1]}));
        block->SetBasePoint(item.points.front());
        s = std::move(block);
        break;
    }
    }
    s->SetGroupID(item.group);
    s->SetProperty(stroke_property::kLineType, item.lineType);
    s->SetProperty(stroke_property::kLayer, item.layer);
    s->SetSnap(item.selected ? 1 : 0);
    return s;
}

// An entity as the expected values are written: its figure, then its
// group, line type and layer, and "*" when selected.
std::string oneStepDescribe(const CStroke& s)
{
    std::string out;
    if (const auto* text = dynamic_cast<const CText*>(&s))
        out = "text " + text->GetString() + " " + RecordingCanvas::P(text->GetOrg());
    else if (const auto* block = dynamic_cast<const CBlock*>(&s))
        out = "block " + block->GetBlockName() + " of " + std::to_string(block->GetCount());
    else
        out = Describe(s);
    out += " g" + std::to_string(s.GetGroupID()) + " t" + std::to_string(s.GetProperty(stroke_property::kLineType)) +
           " l" + std::to_string(s.GetProperty(stroke_property::kLayer));
    if (s.GetSnap() != 0)
        out += " *";
    return out;
}

class OneStepBench : public Bench {
public:
    void Put(const std::vector<OneStepItem>& items)
    {
        for (const OneStepItem& item : items)
            host->Manage().AddTail(oneStepMake(item));
    }
    Figures Drawing()
    {
        Figures out;
        for (const CStroke& s : host->Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                out.push_back(oneStepDescribe(s));
        return out;
    }
    void SelectAll()
    {
        if (const std::optional<CVect> all = host->Manage().GetStrokeList().GetMinMax())
            for (CStroke* s : host->Manage().QueryBox(*all))
                s->SetSnap(1);
    }
};

// A selection present at the start: the command works at once and ends; one
// undo step takes it back and redo brings it again.
struct OneStepRow {
    const char* name;
    const char* className;
    std::vector<OneStepItem> drawing;
    Figures before;
    Figures after;
};

const CDPoint kOneStepO(0, 0);
const CDPoint kOneStepA(10, 0);
const CDPoint kOneStepB(10, 10);
const CDPoint kOneStepC(0, 10);

TEST(OneStepCommandTest, EachCommandWorksAtOnceInOneUndoStep)
{
    const OneStepItem grouped4 = oneStepLine({kOneStepC, kOneStepB}, 4, false);
    const std::vector<OneStepRow> rows = {
        {"three separate lines group one above the drawing's highest",
         "CCom26",
         {oneStepLine({kOneStepO, kOneStepA}), oneStepLine({kOneStepA, kOneStepB}), grouped4,
          oneStepLine({kOneStepB, kOneStepC})},
         {"line (0.000,0.000) (10.000,0.000) g0 t0 l0 *", "line (10.000,0.000) (10.000,10.000) g0 t0 l0 *",
          "line (0.000,10.000) (10.000,10.000) g4 t0 l0", "line (10.000,10.000) (0.000,10.000) g0 t0 l0 *"},
         {"line (0.000,10.000) (10.000,10.000) g4 t0 l0", "line (0.000,0.000) (10.000,0.000) g5 t0 l0",
          "line (10.000,0.000) (10.000,10.000) g5 t0 l0", "line (10.000,10.000) (0.000,10.000) g5 t0 l0"}},
        {"ungrouping clears every group",
         "CCom27",
         {oneStepLine({kOneStepO, kOneStepA}, 3), oneStepLine({kOneStepA, kOneStepB}, 7),
          oneStepLine({kOneStepB, kOneStepC}, 0)},
         {"line (0.000,0.000) (10.000,0.000) g3 t0 l0 *", "line (10.000,0.000) (10.000,10.000) g7 t0 l0 *",
          "line (10.000,10.000) (0.000,10.000) g0 t0 l0 *"},
         {"line (0.000,0.000) (10.000,0.000) g0 t0 l0", "line (10.000,0.000) (10.000,10.000) g0 t0 l0",
          "line (10.000,10.000) (0.000,10.000) g0 t0 l0"}},
        {"two blocks and a line: only the blocks are exploded",
         "CCom66",
         {{OneStepItem::kBlock, {kOneStepO, kOneStepA, kOneStepA, kOneStepB}},
          oneStepLine({kOneStepB, kOneStepC}),
          {OneStepItem::kBlock, {{20, 0}, {30, 0}, {30, 0}, {30, 10}}}},
         {"block P of 2 g0 t0 l0 *", "line (10.000,10.000) (0.000,10.000) g0 t0 l0 *", "block P of 2 g0 t0 l0 *"},
         {"line (10.000,10.000) (0.000,10.000) g0 t0 l0", "line (0.000,0.000) (10.000,0.000) g0 t0 l0",
          "line (10.000,0.000) (10.000,10.000) g0 t0 l0", "line (20.000,0.000) (30.000,0.000) g0 t0 l0",
          "line (30.000,0.000) (30.000,10.000) g0 t0 l0"}},
        {"lines meeting end to end become one polyline",
         "CCom56",
         {oneStepLine({kOneStepO, kOneStepA}), oneStepLine({kOneStepA, kOneStepB}),
          oneStepLine({{50, 0}, {60, 0}}, 0, false)},
         {"line (0.000,0.000) (10.000,0.000) g0 t0 l0 *", "line (10.000,0.000) (10.000,10.000) g0 t0 l0 *",
          "line (50.000,0.000) (60.000,0.000) g0 t0 l0"},
         {"line (50.000,0.000) (60.000,0.000) g0 t0 l0", "line (0.000,0.000) (10.000,0.000) (10.000,10.000) g0 t0 l0"}},
        // Changed case: an entity that converts to nothing stays (it was
        // erased with the converted ones).
        {"an open polyline and a text convert: the text stays, selected",
         "CCom52",
         {oneStepLine({kOneStepO, kOneStepA, kOneStepB}), {OneStepItem::kText, {{5, 5}}}},
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) g0 t0 l0 *", "text A (5.000,5.000) g0 t0 l0 *"},
         {"text A (5.000,5.000) g0 t0 l0 *", "line (0.000,0.000) (10.000,0.000) (10.000,10.000) g0 t0 l0"}},
        {"the selection takes the current line type 3 and layer 2",
         "CCom19",
         {oneStepLine({kOneStepO, kOneStepA}), oneStepLine({kOneStepA, kOneStepB}, 0, false)},
         {"line (0.000,0.000) (10.000,0.000) g0 t0 l0 *", "line (10.000,0.000) (10.000,10.000) g0 t0 l0"},
         {"line (10.000,0.000) (10.000,10.000) g0 t0 l0", "line (0.000,0.000) (10.000,0.000) g0 t3 l2"}},
        {"a polyline and a text: the polyline becomes its segments, the text is let go",
         "CCom65",
         {oneStepLine({kOneStepO, kOneStepA, kOneStepB}, 2), {OneStepItem::kText, {{5, 5}}}},
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) g2 t0 l0 *", "text A (5.000,5.000) g0 t0 l0 *"},
         {"text A (5.000,5.000) g0 t0 l0", "line (0.000,0.000) (10.000,0.000) g2 t0 l0",
          "line (10.000,0.000) (10.000,10.000) g2 t0 l0"}},
        // Changed cases: beside entities that convert, a polyline without a
        // segment and a block that shows nothing stay (they were erased).
        {"a polyline without a segment stays beside one that splits",
         "CCom65",
         {oneStepLine({kOneStepA, kOneStepA}), oneStepLine({kOneStepO, kOneStepA})},
         {"line (10.000,0.000) (10.000,0.000) g0 t0 l0 *", "line (0.000,0.000) (10.000,0.000) g0 t0 l0 *"},
         {"line (10.000,0.000) (10.000,0.000) g0 t0 l0 *", "line (0.000,0.000) (10.000,0.000) g0 t0 l0"}},
        {"a block of nothing stays beside one exploded",
         "CCom66",
         {{OneStepItem::kBlock, {kOneStepO}}, {OneStepItem::kBlock, {kOneStepO, kOneStepA}}},
         {"block P of 0 g0 t0 l0 *", "block P of 1 g0 t0 l0 *"},
         {"block P of 0 g0 t0 l0 *", "line (0.000,0.000) (10.000,0.000) g0 t0 l0"}},
        {"erase",
         "CCom20",
         {oneStepLine({kOneStepO, kOneStepA}), oneStepLine({kOneStepA, kOneStepB}, 0, false)},
         {"line (0.000,0.000) (10.000,0.000) g0 t0 l0 *", "line (10.000,0.000) (10.000,10.000) g0 t0 l0"},
         {"line (10.000,0.000) (10.000,10.000) g0 t0 l0"}},
    };
    for (const OneStepRow& row : rows) {
        SCOPED_TRACE(row.name);
        OneStepBench bench;
        bench.host->SetProperty(stroke_property::kLineType, 3);
        bench.host->SetProperty(stroke_property::kLayer, 2);
        bench.Put(row.drawing);
        EXPECT_EQ(bench.Drawing(), row.before);
        ASSERT_TRUE(bench.Driver().Start(row.className));
        EXPECT_FALSE(bench.Driver().IsRunning());
        EXPECT_EQ(bench.host->EndRequests(), 1);
        EXPECT_EQ(bench.Drawing(), row.after);
        EXPECT_EQ(bench.Driver().Steps().StepCount(), 1);
        // Those that change the drawing through its manager, not by a
        // hand-over, tell the host it changed (1156), so that it asks to save.
        const std::string name = row.className;
        if (name == "CCom19" || name == "CCom20" || name == "CCom26" || name == "CCom27")
            EXPECT_EQ(bench.host->Commands(), (std::vector<int>{1156}));
        ASSERT_TRUE(bench.Driver().Undo());
        // The figures are compared, not the selection (undo and redo bring
        // entities back, not what was chosen).
        bench.host->Manage().ResetSnapAll();
        Figures before = row.before;
        for (std::string& f : before)
            if (f.ends_with(" *"))
                f.resize(f.size() - 2);
        EXPECT_EQ(bench.Drawing(), before);
        ASSERT_TRUE(bench.Driver().Redo());
        bench.host->Manage().ResetSnapAll();
        Figures after = row.after;
        for (std::string& f : after)
            if (f.ends_with(" *"))
                f.resize(f.size() - 2);
        EXPECT_EQ(bench.Drawing(), after);
    }
}

// Selections the command cannot work on: the drawing stays as it was, no
// undo step is made, and the command still ends.
TEST(OneStepCommandTest, ASelectionTheCommandCannotUseChangesNothing)
{
    const std::vector<OneStepRow> rows = {
        {"grouping a single entity",
         "CCom26",
         {oneStepLine({kOneStepO, kOneStepA}, 2)},
         {"line (0.000,0.000) (10.000,0.000) g2 t0 l0 *"},
         {"line (0.000,0.000) (10.000,0.000) g2 t0 l0 *"}},
        // Changed case: nothing to ungroup makes no undo step.
        {"ungrouping entities of no group",
         "CCom27",
         {oneStepLine({kOneStepO, kOneStepA})},
         {"line (0.000,0.000) (10.000,0.000) g0 t0 l0 *"},
         {"line (0.000,0.000) (10.000,0.000) g0 t0 l0 *"}},
        {"converting only a text",
         "CCom52",
         {{OneStepItem::kText, {{5, 5}}}},
         {"text A (5.000,5.000) g0 t0 l0 *"},
         {"text A (5.000,5.000) g0 t0 l0 *"}},
        {"exploding no block: the line is let go",
         "CCom66",
         {oneStepLine({kOneStepO, kOneStepA})},
         {"line (0.000,0.000) (10.000,0.000) g0 t0 l0 *"},
         {"line (0.000,0.000) (10.000,0.000) g0 t0 l0"}},
        {"an empty block stays",
         "CCom66",
         {{OneStepItem::kBlock, {kOneStepO}}},
         {"block P of 0 g0 t0 l0 *"},
         {"block P of 0 g0 t0 l0 *"}},
        {"a polyline of one zero-length segment stays",
         "CCom65",
         {oneStepLine({kOneStepA, kOneStepA})},
         {"line (10.000,0.000) (10.000,0.000) g0 t0 l0 *"},
         {"line (10.000,0.000) (10.000,0.000) g0 t0 l0 *"}},
        // Changed case: properties already there make no undo step.
        {"a line type and layer the entity has already",
         "CCom19",
         {{OneStepItem::kLine, {kOneStepO, kOneStepA}, true, 0, 3, 2}},
         {"line (0.000,0.000) (10.000,0.000) g0 t3 l2 *"},
         {"line (0.000,0.000) (10.000,0.000) g0 t3 l2 *"}},
    };
    for (const OneStepRow& row : rows) {
        SCOPED_TRACE(row.name);
        OneStepBench bench;
        bench.host->SetProperty(stroke_property::kLineType, 3);
        bench.host->SetProperty(stroke_property::kLayer, 2);
        bench.Put(row.drawing);
        EXPECT_EQ(bench.Drawing(), row.before);
        ASSERT_TRUE(bench.Driver().Start(row.className));
        EXPECT_FALSE(bench.Driver().IsRunning());
        EXPECT_EQ(bench.Drawing(), row.after);
        EXPECT_FALSE(bench.Driver().Steps().CanUndo());
    }
}

TEST(OneStepCommandTest, GroupingAtTheTopNumberRenumbersTheGroupsFirst)
{
    OneStepBench bench;
    bench.Put({oneStepLine({kOneStepC, kOneStepB}, kCom26TopGroupId, false), oneStepLine({kOneStepO, kOneStepA}),
               oneStepLine({kOneStepA, kOneStepB})});
    ASSERT_TRUE(bench.Driver().Start("CCom26"));
    const std::string top = "line (0.000,10.000) (10.000,10.000) g1 t0 l0";
    EXPECT_EQ(bench.Drawing(), (Figures{top, "line (0.000,0.000) (10.000,0.000) g2 t0 l0",
                                        "line (10.000,0.000) (10.000,10.000) g2 t0 l0"}));
    // The guide is cleared as the command ends.
    ASSERT_FALSE(bench.host->GuideTexts().empty());
    EXPECT_EQ(bench.host->GuideTexts().back(), "");
}

// Without a selection the command waits in the host's selection mode; the
// user's confirmation works on the selection then, and ending the command
// while it waits (Esc) changes nothing.
TEST(OneStepCommandTest, WithoutASelectionTheCommandWaitsForOne)
{
    for (const char* name : {"CCom26", "CCom27", "CCom52", "CCom56", "CCom65", "CCom66"}) {
        SCOPED_TRACE(name);
        OneStepBench bench;
        bench.Put({oneStepLine({kOneStepO, kOneStepA}, 1, false), oneStepLine({kOneStepA, kOneStepB}, 1, false)});
        const Figures before = bench.Drawing();
        ASSERT_TRUE(bench.Driver().Start(name));
        ASSERT_TRUE(bench.Driver().IsRunning());
        EXPECT_EQ(bench.Driver().Running()->GetSelectRequest(), 1);
        // Confirmed with nothing chosen: nothing to work on.
        EXPECT_TRUE(bench.Driver().SelectEnter());
        EXPECT_EQ(bench.Drawing(), before);
        EXPECT_FALSE(bench.Driver().Steps().CanUndo());
        // The user selects and ends the command instead of confirming.
        OneStepBench esc;
        esc.Put({oneStepLine({kOneStepO, kOneStepA}, 1, false), oneStepLine({kOneStepA, kOneStepB}, 1, false)});
        ASSERT_TRUE(esc.Driver().Start(name));
        esc.SelectAll();
        esc.Driver().End();
        EXPECT_FALSE(esc.Driver().Steps().CanUndo());
    }
    // And confirmed with a selection: connected, as at the start.
    OneStepBench bench;
    bench.Put({oneStepLine({kOneStepO, kOneStepA}, 0, false), oneStepLine({kOneStepA, kOneStepB}, 0, false)});
    ASSERT_TRUE(bench.Driver().Start("CCom56"));
    bench.SelectAll();
    ASSERT_TRUE(bench.Driver().SelectEnter());
    EXPECT_FALSE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.Drawing(), (Figures{"line (0.000,0.000) (10.000,0.000) (10.000,10.000) g0 t0 l0"}));
}

TEST(OneStepCommandTest, EraseWaitsAndErasesEachLaterSelection)
{
    OneStepBench bench;
    bench.Put({oneStepLine({kOneStepO, kOneStepA}, 0, false), oneStepLine({kOneStepA, kOneStepB}, 0, false),
               oneStepLine({kOneStepB, kOneStepC}, 0, false)});
    ASSERT_TRUE(bench.Driver().Start("CCom20"));
    ASSERT_TRUE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.Driver().Running()->GetSelectRequest(), 1);
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33110));
    EXPECT_EQ(bench.Driver().Running()->IsEntryQuiq(), 1);
    // A press without a selection erases nothing.
    bench.Driver().PressAt(bench.dc, CDPoint(5, 0));
    EXPECT_EQ(bench.Drawing().size(), 3u);

    // The first line selected, then a press: erased, the command waits on.
    bench.host->Manage().QueryBox(CVect(CDPoint(4, -1), CDPoint(6, 1))).front()->SetSnap(1);
    bench.Driver().PressAt(bench.dc, CDPoint(5, 0));
    EXPECT_TRUE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.Drawing(), (Figures{"line (10.000,0.000) (10.000,10.000) g0 t0 l0",
                                        "line (10.000,10.000) (0.000,10.000) g0 t0 l0"}));
    EXPECT_EQ(bench.Driver().Running()->GetSelectRequest(), 1);

    // (Changed case: the host's selection mode takes the presses, so its
    // confirmation erases as a press on a selection does.)
    // The second selected and confirmed in the host's selection mode.
    bench.host->Manage().QueryBox(CVect(CDPoint(9, 4), CDPoint(11, 6))).front()->SetSnap(1);
    ASSERT_TRUE(bench.Driver().SelectEnter());
    EXPECT_TRUE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.Drawing(), (Figures{"line (10.000,10.000) (0.000,10.000) g0 t0 l0"}));
    EXPECT_EQ(bench.Driver().Steps().StepCount(), 2);

    // The third selected and the command ended: it stays.
    bench.SelectAll();
    bench.Driver().End();
    EXPECT_EQ(bench.Drawing(), (Figures{"line (10.000,10.000) (0.000,10.000) g0 t0 l0 *"}));

    // Each erase is its own step.
    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_EQ(bench.Drawing().size(), 2u);
    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_EQ(bench.Drawing().size(), 3u);
}

TEST(OneStepCommandTest, PasteOnlyAsksTheHostToPaste)
{
    OneStepBench bench;
    bench.Put({oneStepLine({kOneStepO, kOneStepA})});
    ASSERT_TRUE(bench.Driver().Start("CCom53"));
    EXPECT_FALSE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.host->Commands(), (std::vector<int>{1159}));
    EXPECT_EQ(bench.Drawing(), (Figures{"line (0.000,0.000) (10.000,0.000) g0 t0 l0 *"}));
}

TEST(OneStepCommandTest, ACircleConvertsToAClosedPolylineOnIt)
{
    OneStepBench bench;
    auto circle = std::make_unique<CArc>(CDPoint(20, 0), 5.0, 0, 0.0, 0.0);
    circle->SetGroupID(6);
    circle->SetSnap(1);
    bench.host->Manage().AddTail(std::move(circle));
    ASSERT_TRUE(bench.Driver().Start("CCom52"));
    ASSERT_EQ(bench.host->Manage().GetLiveCount(), 1);
    const CStroke* made = nullptr;
    for (const CStroke& s : bench.host->Manage().GetStrokeList())
        if (!CObjManage::IsErased(s))
            made = &s;
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->GetStrokeType(), stroke_type::kLine);
    const auto& line = static_cast<const CLine&>(*made);
    EXPECT_TRUE(line.IsClosed());
    EXPECT_EQ(line.GetGroupID(), 6);
    EXPECT_EQ(line.GetSnap(), 0);
    ASSERT_GE(line.GetSize(), 8);
    for (const CDPoint& p : line.GetPointArray())
        EXPECT_NEAR(std::hypot(p.x - 20.0, p.y), 5.0, 1e-9);
}

TEST(OneStepCommandTest, ShownStrokesOfABlockStandAlone)
{
    CBlock block("P");
    auto member = oneStepPolyline({kOneStepO, kOneStepA});
    member->SetSnap(1);
    member->SetAddID(4);
    block.AddTail(std::move(member));
    const std::unique_ptr<CMyObList> shown = Com66ShownStrokes(block);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->GetCount(), 1);
    EXPECT_EQ(shown->GetAt(0).GetSnap(), 0);
    EXPECT_EQ(shown->GetAt(0).GetAddID(), 0);
    EXPECT_EQ(block.GetCount(), 1);
    EXPECT_EQ(Com66ShownStrokes(*oneStepPolyline({kOneStepO, kOneStepA})), nullptr);
}

TEST(OneStepCommandTest, ThePolygonCommandPicksAndLetsGoChangingNothing)
{
    OneStepBench bench;
    bench.Put({oneStepLine({kOneStepO, kOneStepA}, 0, false), oneStepLine({kOneStepA, kOneStepB}, 0, false)});
    ASSERT_TRUE(bench.Driver().Start("CCom64"));
    auto* command = dynamic_cast<CCom64*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    // No selection: the press asks for one.
    EXPECT_EQ(bench.Driver().PressAt(bench.dc, CDPoint(5, 0)), 0UL);
    EXPECT_EQ(command->GetSelectRequest(), 1);
    EXPECT_EQ(command->PickedStroke(), nullptr);

    bench.SelectAll();
    // (Changed case: the confirmation hands the presses back to the
    // command; it kept the host in its selection mode.)
    ASSERT_TRUE(bench.Driver().SelectEnter());
    EXPECT_EQ(command->GetSelectRequest(), 0);
    // A press 2 mm off every line picks nothing; the selection's copies are
    // taken all the same.
    EXPECT_NE(bench.Driver().PressAt(bench.dc, CDPoint(5, 2)), 0UL);
    EXPECT_EQ(command->PickedStroke(), nullptr);
    ASSERT_NE(command->WorkingList(), nullptr);
    EXPECT_EQ(command->WorkingList()->GetCount(), 2);
    EXPECT_EQ(command->GetCT(), 0);
    // 0.5 mm off the first line: it is picked and let go.
    bench.Driver().PressAt(bench.dc, CDPoint(5, 0.5));
    ASSERT_NE(command->PickedStroke(), nullptr);
    EXPECT_EQ(oneStepDescribe(*command->PickedStroke()), "line (0.000,0.000) (10.000,0.000) g0 t0 l0");
    EXPECT_EQ(command->GetCT(), 1);
    EXPECT_TRUE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.Drawing(), (Figures{"line (0.000,0.000) (10.000,0.000) g0 t0 l0",
                                        "line (10.000,0.000) (10.000,10.000) g0 t0 l0 *"}));
    bench.Driver().End();
    EXPECT_FALSE(bench.Driver().Steps().CanUndo());
    EXPECT_EQ(bench.host->Manage().GetLiveCount(), 2);
}

TEST(OneStepCommandTest, TheTenCommandsAreRegisteredOnTheirBases)
{
    OneStepBench bench;
    for (const char* name :
         {"CCom19", "CCom20", "CCom26", "CCom27", "CCom52", "CCom53", "CCom56", "CCom64", "CCom65", "CCom66"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<CComBase> command = bench.registry.Create(name);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->GetComCaption(), DrawCommandCaption(name));
    }
    EXPECT_NE(dynamic_cast<CCom21*>(bench.registry.Create("CCom64").get()), nullptr);
    EXPECT_NE(dynamic_cast<CCom21*>(bench.registry.Create("CCom65").get()), nullptr);
    EXPECT_NE(dynamic_cast<CCom52*>(bench.registry.Create("CCom66").get()), nullptr);
    // Reached by its class name only: no menu of its own.
    EXPECT_EQ(bench.registry.Find("CCom64")->menuPath, "");
    // The guide texts the selection commands show while they wait.
    const std::vector<std::pair<const char*, int>> guides = {
        {"CCom26", 33100}, {"CCom27", 33100}, {"CCom52", 33088}, {"CCom66", 33088}, {"CCom20", 33110}};
    for (const auto& [name, id] : guides) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(bench.strings.Get(id).empty());
        std::string text;
        bench.registry.Create(name)->GetGuideString(text);
        EXPECT_EQ(text, bench.strings.Get(id));
    }
    // 線を接続, 連続線を分解, ポリゴン化 leave the guide as it is.
    for (const char* name : {"CCom56", "CCom64", "CCom65"}) {
        std::string text = "kept";
        bench.registry.Create(name)->GetGuideString(text);
        EXPECT_EQ(text, "kept") << name;
    }
}

} // namespace
} // namespace tarvek::cad::draw
