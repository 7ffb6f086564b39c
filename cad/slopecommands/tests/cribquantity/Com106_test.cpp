#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/cribquantity/Com106.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityWindows.h"
#include "cad/slopecommands/engine/cribquantity/QuantityDialogRules.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include "cad/slopecommands/tests/cribquantity/CribQuantityTestInputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace tarvek::cad::slope {
namespace {

// The rows the dialog would accept for `input`.
CWakuSuuryouHyouData quantityTableRows(WAKU_INPUTDATA input)
{
    CWakuSuuryouHyouData rows;
    // The row catalogue goes in before the quantities are built, in the same order as the
    // fixture's dialog below. A failed build is reported by EXPECT, since ASSERT cannot be used in
    // a function that returns a value, so the rows come back even then.
    WriteWakuRowCatalogue(rows, input.separateLengths);
    EXPECT_TRUE(MakeSuuryouHyouData(input, rows));
    return rows;
}

// Picks the lines out in list order, which the tests rely on: index 0 is the frame and 1 to 4 are
// the column lines. The pointers refer to strokes owned by the list, so the list must outlive the
// result.
std::vector<const CLine*> quantityTableLines(const CMyObList& list)
{
    std::vector<const CLine*> out;
    for (const CStroke& s : list)
        if (const auto* l = dynamic_cast<const CLine*>(&s))
            out.push_back(l);
    return out;
}

// Keeps list order too, so back() is the last note when the table has notes. The pointers are
// valid as long as the list is.
std::vector<const CText*> quantityTableTexts(const CMyObList& list)
{
    std::vector<const CText*> out;
    for (const CStroke& s : list)
        if (const auto* t = dynamic_cast<const CText*>(&s))
            out.push_back(t);
    return out;
}

// The y of every horizontal line across the whole table but the frame.
std::vector<double> quantityTableRowLines(const CMyObList& list)
{
    std::vector<double> ys;
    // The frame is a closed line of 5 points, so the size test drops it, and the x tests drop the
    // column lines. The result is in drawing order, unsorted: the second line of a double one, 0.4
    // lower, comes right after its first.
    for (const CLine* l : quantityTableLines(list))
        if (l->GetSize() == 2 && l->GetPt(0).x == 0.0 && l->GetPt(1).x == 220.0)
            ys.push_back(l->GetPt(0).y);
    return ys;
}

TEST(QuantityTableListTest, TheSmallestTable)
{
    // Three rows are shown, all in the dimension block, and the section is the one note.
    const std::unique_ptr<CMyObList> list = MakeHyouList3(quantityTableRows(cribquantity_test::TotalOnlyFrameInput()));
    const std::vector<const CLine*> lines = quantityTableLines(*list);
    ASSERT_EQ(lines.size(), 11u); // frame, 4 columns, 4 row lines, 2 second lines

    // R = 3, M = 1: B = -6 × 4 - 4.5 × 2 = -33.
    const CLine& frame = *lines[0];
    ASSERT_EQ(frame.GetSize(), 5);
    const CDPoint corners[] = {CDPoint(0, 0), CDPoint(220, 0), CDPoint(220, -33), CDPoint(0, -33), CDPoint(0, 0)};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(frame.GetPt(i), corners[i]) << i;
    const double columns[] = {35, 65, 190, 200};
    // The columns run from the top to the last row line, -6 × 4 = -24, and stop there, so the
    // notes below are not divided.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[1 + i]->GetPt(0), CDPoint(columns[i], 0));
        EXPECT_EQ(lines[1 + i]->GetPt(1), CDPoint(columns[i], -24));
    }
    // D = R = 3: the block's double line is the last row's.
    EXPECT_EQ(quantityTableRowLines(*list), (std::vector<double>{-6, -6.4, -12, -18, -24, -24.4}));

    // The defaulted comparison lets a whole list of texts be checked in one go, order included.
    struct Placed {
        std::string text;
        CDPoint at;
        unsigned code;
        double spacing;
        bool operator==(const Placed&) const = default;
    };
    std::vector<Placed> texts;
    // The three kinds are left out because their spacing is stretched to fit the column; the next
    // test measures that.
    for (const CText* t : quantityTableTexts(*list))
        if (t->GetString() != "総枠長" && t->GetString() != "格子点数" && t->GetString() != "のり枠長")
            texts.push_back({t->GetString(), t->GetOrg(), t->GetPosition(), t->GetSpacing()});
    // Headers and units sit at the middle of their column, as (65 + 190) / 2 = 127.5 for the
    // formula. Formulas are placed 3 right of the line at 65, quantities 2 left of the edge at
    // 220. Each text is 1 above its row line, so row 1 is at -12 + 1 = -11. The last quantity is
    // 100.00 - 0.200 × 10 = 98.00, and the trailing blanks line up the decimal points.
    const std::vector<Placed> expected = {
        {"種別", CDPoint(17.5, -5), 14, 3.5},
        {"規格", CDPoint(50, -5), 14, 3.5},
        {"計算式", CDPoint(127.5, -5), 14, 3.5},
        {"単位", CDPoint(195, -5), 14, 0},
        {"数量", CDPoint(210, -5), 14, 3.5},
        {"Lo ＝ 100.00 m", CDPoint(68, -11), 8, 0},
        {"m", CDPoint(195, -11), 14, 0},
        {"100.00 ", CDPoint(218, -11), 10, 0},
        {"N  ＝ 10 ヶ所", CDPoint(68, -17), 8, 0},
        {"ヶ所", CDPoint(195, -17), 14, 0},
        {"10    ", CDPoint(218, -17), 10, 0},
        {"L  ＝ Lo-b×N               ＝ 100.00-0.200×10", CDPoint(68, -23), 8, 0},
        {"m", CDPoint(195, -23), 14, 0},
        {"98.00 ", CDPoint(218, -23), 10, 0},
        {"枠幅 b＝0.200m、 枠高 h＝0.200m", CDPoint(5, -29), 8, 0},
    };
    EXPECT_EQ(texts, expected);
    ASSERT_TRUE(list->GetExtents().has_value());
}

TEST(QuantityTableListTest, KindsAreAlwaysFittedAndLongSpecificationsOnly)
{
    // Rows 0 and 1 are in use by default, so a kind text is enough to show them.
    CWakuSuuryouHyouData rows;
    rows.SetItemText(1, 0, "型枠");                   // 4 bytes: spread over 29
    rows.SetItemText(2, 0, "ABCDEFGHIJKLMNO");        // 15 bytes: as it is
    rows.SetItemText(1, 1, "水切りコンクリート延長"); // 22 bytes: squeezed into 29
    rows.SetItemText(2, 1, "ABCDEFGHIJKLMNOP");       // 16 bytes: into 27
    const std::unique_ptr<CMyObList> list = MakeHyouList3(rows);
    std::vector<const CText*> cells;
    // Headers are at y = -5, so this leaves the row cells. Empty cells give no text: two rows with
    // kind and specification make four.
    for (const CText* t : quantityTableTexts(*list))
        if (t->GetOrg().y < -5)
            cells.push_back(t);
    ASSERT_EQ(cells.size(), 4u);
    // A byte is half the width: 4 × 1.75 = 7 leaves 22 for 3 gaps.
    EXPECT_DOUBLE_EQ(cells[0]->GetWidth(), 3.5);
    EXPECT_DOUBLE_EQ(cells[0]->GetSpacing(), 22.0 / 3.0);
    EXPECT_DOUBLE_EQ(cells[0]->GetTextLength(), 29.0);
    // 15 × 1.75 = 26.25 fits the 27 left in its column.
    EXPECT_DOUBLE_EQ(cells[1]->GetWidth(), 3.5);
    EXPECT_DOUBLE_EQ(cells[1]->GetSpacing(), 0.0);
    // 22 bytes of w / 2 in 29: w = 58 / 22; 16 bytes in 27: w = 54 / 16.
    EXPECT_DOUBLE_EQ(cells[2]->GetWidth(), 58.0 / 22.0);
    EXPECT_DOUBLE_EQ(cells[2]->GetTextLength(), 29.0);
    EXPECT_DOUBLE_EQ(cells[3]->GetWidth(), 54.0 / 16.0);
    EXPECT_DOUBLE_EQ(cells[3]->GetTextLength(), 27.0);
    EXPECT_DOUBLE_EQ(cells[3]->GetHeight(), 3.5);
}

TEST(QuantityTableListTest, DoubleLinesWhereTheyMeet)
{
    struct Case {
        const char* what;
        std::vector<int> shown;
        int notes;
        std::vector<double> rowLines;
        double bottom;
    };
    // With R shown rows, D of them in the dimension block, double lines belong at -6, -6 × (D + 1)
    // and -6 × (R + 1). Where two of these coincide, the second line must be drawn once. For rows
    // 2, 3 and 9, D = 2 and R = 3 give -6, -18 and -24, all distinct; with nothing shown all three
    // fall on -6.
    const Case cases[] = {
        // D = 0: the block line is the header's, doubled once.
        {"no row of the dimension block", {8, 9}, 1, {-6, -6.4, -12, -18, -18.4}, -18 - 9},
        // Three distinct double lines; no note still leaves 4.5 below.
        {"both blocks", {2, 3, 9}, 0, {-6, -6.4, -12, -18, -18.4, -24, -24.4}, -24 - 4.5},
        {"nothing shown", {}, 0, {-6, -6.4}, -6 - 4.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CWakuSuuryouHyouData rows;
        for (int row = 0; row < kWakuRowCount; ++row)
            rows.SetRowUse(row, 0);
        // A row counts as shown when it has both a kind text and its flag, so the test sets the
        // two together.
        for (int row : c.shown) {
            rows.SetItemText(1, row, "x");
            rows.SetRowUse(row, 1);
        }
        for (int i = 0; i < c.notes; ++i)
            rows.SetNote(i, "note");
        const std::unique_ptr<CMyObList> list = MakeHyouList3(rows);
        EXPECT_EQ(quantityTableRowLines(*list), c.rowLines);
        EXPECT_EQ(quantityTableLines(*list)[0]->GetPt(2), CDPoint(220, c.bottom));
    }
}

TEST(QuantityTableListTest, TheHandCheckedTableMeasures)
{
    const CWakuSuuryouHyouData rows = quantityTableRows(cribquantity_test::HandCheckedFrameInput());
    EXPECT_EQ(rows.GetUseRowCount(), 15);
    EXPECT_EQ(rows.GetUpperUseRowCount(), 8);
    EXPECT_EQ(rows.GetNoteCount(), 4);
    const std::unique_ptr<CMyObList> list = MakeHyouList3(rows);
    // -6 × 16 - 4.5 × 5
    EXPECT_EQ(quantityTableLines(*list)[0]->GetPt(2), CDPoint(220, -118.5));
    // The dimension block closes below its 8 rows (row line 9).
    const std::vector<double> ys = quantityTableRowLines(*list);
    EXPECT_EQ(std::count(ys.begin(), ys.end(), -54.4), 1);
    EXPECT_EQ(std::count(ys.begin(), ys.end(), -96.4), 1);
    // The last note, the fourth, at -6 × 17 + 1 - 4.5 × 3.
    const std::vector<const CText*> texts = quantityTableTexts(*list);
    EXPECT_EQ(texts.back()->GetString(), "水切りコンクリートを計上しない横枠延長 (控除延長) Lf＝12.00m");
    EXPECT_EQ(texts.back()->GetOrg(), CDPoint(5, -114.5));
}

// The quantity dialog stand-in: records what it was given, lets the test
// edit the copies, and answers OK or cancel.
class QuantityTableTestWindows : public StandInCribQuantityWindows {
public:
    // The input is recorded before edit runs, so seen holds what the command passed in. The edit
    // is applied whatever the answer is, so a cancelled run also hands back changed copies, which
    // the command must discard.
    bool RunQuantityTableDialog(WAKU_INPUTDATA& input, CWakuSuuryouHyouData& rows) override
    {
        ++runs;
        seen = input;
        if (edit)
            edit(input, rows);
        return answer;
    }
    bool answer = true;
    int runs = 0;
    WAKU_INPUTDATA seen;
    std::function<void(WAKU_INPUTDATA&, CWakuSuuryouHyouData&)> edit;
};

// Sets up a host with the slope commands registered and a dialog that accepts the smallest frame.
// The registry is declared before the host because members are built in that order and the host is
// constructed from it.
class QuantityTableCommandTest : public ::testing::Test {
protected:
    QuantityTableCommandTest()
    {
        RegisterSlopeCommands(registry, strings, profile, state);
        state->SetCribQuantityWindows(windows);
        // The dialog as it accepts the smallest conditions.
        windows->edit = [](WAKU_INPUTDATA& input, CWakuSuuryouHyouData& rows) {
            // The input passed in is replaced outright, not merged. If the check fails, ASSERT
            // leaves just this lambda, with input and rows untouched, and the test carries on.
            QuantityDialogWork work{cribquantity_test::TotalOnlyFrameInput(), rows};
            WriteWakuRowCatalogue(work.table, work.input.separateLengths);
            ASSERT_TRUE(CheckAndBuildQuantityRows(work));
            input = work.input;
            rows = work.table;
        };
        // A drawing whose highest group is 7.
        host.Manage().AddTail(CComBase::CreateOneLine(-5, -5, -6, -6)).SetGroupID(7);
    }

    // Call this while CCom106 is running: Running() is dereferenced unchecked, and the cast throws
    // for a command of another type.
    CCom106& Command() { return dynamic_cast<CCom106&>(*host.Driver().Running()); }

    // The live entities the command added (not the drawing's line).
    std::vector<const CStroke*> Added()
    {
        std::vector<const CStroke*> out;
        // Erased strokes are skipped, so one that an undo has just marked as erased does not count
        // as added.
        for (const CStroke& s : host.Manage().GetStrokeList())
            if (!CObjManage::IsErased(s) && s.GetGroupID() != 7)
                out.push_back(&s);
        return out;
    }

    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    std::shared_ptr<QuantityTableTestWindows> windows = std::make_shared<QuantityTableTestWindows>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    HeadlessHost host{registry};
    test_support::RecordingCanvas dc;
};

TEST_F(QuantityTableCommandTest, CancelEndsWithNothingBuiltOrKept)
{
    windows->answer = false;
    // Start succeeds even though the command has already ended by the time it returns, because the
    // dialog runs inside it.
    ASSERT_TRUE(host.Driver().Start("CCom106"));
    EXPECT_EQ(windows->runs, 1);
    EXPECT_EQ(host.GuideTexts().front(), strings.Get(kGuideQuantityTableDialog));
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_TRUE(Added().empty());
    EXPECT_EQ(state->CribQuantity().m_inputData, WAKU_INPUTDATA{});
    EXPECT_EQ(state->CribQuantity().m_Suuryouhyoudata, CWakuSuuryouHyouData{});
}

TEST_F(QuantityTableCommandTest, OkPreviewsAndTheClickPlacesOneGroupThere)
{
    state->CribQuantity().m_inputData.gridPoints = 77; // as the quantity setting left it
    ASSERT_TRUE(host.Driver().Start("CCom106"));
    EXPECT_EQ(windows->seen.gridPoints, 77);
    ASSERT_TRUE(host.Driver().IsRunning());
    ASSERT_NE(Command().TableList(), nullptr);
    EXPECT_EQ(Command().GetCT(), 1);
    std::string guide;
    Command().GetGuideString(guide);
    EXPECT_EQ(guide, strings.Get(kGuidePlaceQuantityTable));
    // The accepted input stays for the next run.
    EXPECT_EQ(state->CribQuantity().m_inputData.gridPoints, 10);
    EXPECT_EQ(state->CribQuantity().m_Suuryouhyoudata.GetUseRowCount(), 3);

    // The preview is the table drawn at the cursor.
    host.Driver().MoveAt(dc, CDPoint(100, 50));
    test_support::RecordingCanvas expected;
    expected.SetMode(DrawMode::Xor);
    Command().TableList()->Draw(expected, *host.GetViewInfo(), CDPoint(100, 50), 1, 1);
    // Equal calls also prove that the first move draws the image once, with no earlier one to
    // remove.
    EXPECT_EQ(dc.calls, expected.calls);

    host.Driver().PressAt(dc, CDPoint(100, 50));
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(host.EndRequests(), 1);
    const std::vector<const CStroke*> added = Added();
    // The 12 cells are 3 rows of kind, formula, unit and quantity; their specifications are empty.
    ASSERT_EQ(added.size(), 29u); // 11 lines, 5 headers, 12 cells, 1 note
    std::set<int> groups;
    for (const CStroke* s : added)
        groups.insert(s->GetGroupID());
    EXPECT_EQ(groups, (std::set<int>{8}));
    const auto* frame = dynamic_cast<const CLine*>(added[0]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetPt(0), CDPoint(100, 50));
    // The corner (220, -33) moved by the click point: 100 + 220 = 320 and 50 - 33 = 17.
    EXPECT_EQ(frame->GetPt(2), CDPoint(320, 17));

    // One undo step takes the whole table away.
    ASSERT_TRUE(host.Driver().Undo());
    EXPECT_TRUE(Added().empty());
}

TEST_F(QuantityTableCommandTest, AfterARepaintThePreviewIsDrawnAfresh)
{
    ASSERT_TRUE(host.Driver().Start("CCom106"));
    host.Driver().MoveAt(dc, CDPoint(10, 10));
    host.Driver().Repaint(dc);
    // Drops the calls of the first preview and the repaint, leaving those of the next move to
    // compare.
    dc.calls.clear();
    host.Driver().MoveAt(dc, CDPoint(30, 40));
    // Only the image at the new point: no exclusive-or at the old one,
    // which would leave a ghost on the repainted view.
    test_support::RecordingCanvas expected;
    expected.SetMode(DrawMode::Xor);
    Command().TableList()->Draw(expected, *host.GetViewInfo(), CDPoint(30, 40), 1, 1);
    EXPECT_EQ(dc.calls, expected.calls);
    host.Driver().End();
}

TEST_F(QuantityTableCommandTest, EscBeforeTheClickPlacesNothing)
{
    ASSERT_TRUE(host.Driver().Start("CCom106"));
    host.Driver().MoveAt(dc, CDPoint(10, 10));
    // End stands for Esc here. The input was stored when the dialog was accepted, so ending before
    // the click does not take it back.
    host.Driver().End();
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_TRUE(Added().empty());
    // The accepted dialog input is kept all the same.
    EXPECT_EQ(state->CribQuantity().m_inputData.totalLength, 100.0);
}

TEST_F(QuantityTableCommandTest, WithoutTheFormsTheCommandEnds)
{
    // Without windows there is no dialog to ask, so the command must end by itself rather than
    // wait for a click.
    state->SetCribQuantityWindows(nullptr);
    ASSERT_TRUE(host.Driver().Start("CCom106"));
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_TRUE(Added().empty());
}

TEST_F(QuantityTableCommandTest, RegisteredUnderTheLibraryMenu)
{
    const CommandEntry* entry = registry.Find("CCom106");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->caption, "のり枠数量表");
    EXPECT_EQ(entry->menuPath, kSlopeMenu);
}

} // namespace
} // namespace tarvek::cad::slope
