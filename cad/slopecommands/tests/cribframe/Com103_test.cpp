/*
 * Drives the CCom103 command through a headless host and checks the balloons it places at line
 * ends, with a label and a length in metres. A run starts the command, which calls the dialog,
 * then selects lines, confirms the pick, moves the cursor for a preview and presses to place. The
 * fixture shares one state object between the test and the registered command, so a test can
 * script the dialog beforehand and read the label counters afterwards. Plain TEST cases call the
 * helper functions for order, text, end segment and settings directly, without a host.
 */
#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/cribframe/Com103.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace tarvek::cad::slope {
namespace {

// The dialog stand-in: OK (after an optional edit of the copies) or cancel.
class FrameLengthTestWindows : public FrameLengthWindows {
public:
    bool RunFrameLengthDialog(CCom103Settings& settings, CLabelSequence& labels, HostView&) override
    {
        // The labels are copied before the edit runs, so seenLabels shows what the command offered
        // and not what the test changed. The edit also runs when the answer is false, which lets a
        // test prove that a cancelled edit is dropped.
        ++runs;
        seenLabels = labels;
        if (edit)
            edit(settings, labels);
        return answer;
    }
    bool answer = true;
    int runs = 0;
    CLabelSequence seenLabels;
    std::function<void(CCom103Settings&, CLabelSequence&)> edit;
};

// Builds a line that is not yet in a drawing; the caller takes ownership. The scale decides the
// labelled length: 50 drawing mm are 0.05 m at scale 1, while 12.346 mm are 12.346 m at scale
// 1000.
std::unique_ptr<CLine> frameLengthLine(const std::vector<CDPoint>& points, int scale = 1)
{
    auto line = std::make_unique<CLine>();
    for (const CDPoint& p : points)
        line->AddPt(p);
    line->SetScale(scale);
    return line;
}

class Com103Test : public ::testing::Test {
protected:
    Com103Test()
    {
        // The commands receive the shared state here, so windows and messages set on it later
        // still reach them. That is why a test may replace the dialog after this constructor has
        // run.
        RegisterSlopeCommands(registry, strings, profile, state);
        state->SetFrameLengthWindows(windows);
        state->FrameLength().messages = messages;
    }

    // The drawing takes ownership of the line; the reference returned and the pointer kept in
    // lines are borrowed from it. Drawing order is call order, which matters to tests about label
    // order.
    CStroke& AddLine(const std::vector<CDPoint>& points, int scale = 1)
    {
        CStroke& s = host.Manage().AddTail(frameLengthLine(points, scale));
        s.SetSnap(1);
        lines.push_back(&s);
        return s;
    }

    // Selects the lines again (a choice clears the selection).
    void SnapLines()
    {
        for (CStroke* s : lines)
            s->SetSnap(1);
    }

    // Call this while CCom103 is running: the cast to a reference throws std::bad_cast if another
    // command is active, and Running() is dereferenced without a check.
    CCom103& Command() { return dynamic_cast<CCom103&>(*host.Driver().Running()); }

    // Chooses the command, confirms the pick of the selected lines and
    // previews at `cursor`.
    void PickAndMove(const CDPoint& cursor)
    {
        // A failed ASSERT returns from this helper but does not stop the test that called it, so
        // later lines of that test still run.
        ASSERT_TRUE(host.Driver().Start("CCom103"));
        // The selection has to come after Start, which clears it, and before SelectEnter, which
        // confirms it. Swapping the steps would confirm an empty pick.
        SnapLines();
        ASSERT_TRUE(host.Driver().SelectEnter());
        host.Driver().MoveAt(dc, cursor);
    }

    // Walks the whole drawing in list order and keeps what is a balloon and is not erased. The
    // erased check matters after an undo, since a stroke can still be in the list when it no
    // longer counts as drawn. The pointers belong to the drawing.
    std::vector<const CPulloutBalloon*> Balloons()
    {
        std::vector<const CPulloutBalloon*> out;
        for (const CStroke& s : host.Manage().GetStrokeList())
            if (const auto* b = dynamic_cast<const CPulloutBalloon*>(&s); b && !CObjManage::IsErased(s))
                out.push_back(b);
        return out;
    }

    // The label of each placed balloon by the x of its leader's first point.
    std::map<double, std::string> LabelsByX()
    {
        std::map<double, std::string> out;
        // Balloons that share an x overwrite one another here, so the map suits runs whose leaders
        // start at different x values.
        for (const CPulloutBalloon* b : Balloons())
            out[b->GetLeader().GetPt(0).x] = b->GetBalloonText().GetString();
        return out;
    }

    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    std::shared_ptr<FrameLengthTestWindows> windows = std::make_shared<FrameLengthTestWindows>();
    std::shared_ptr<RecordingMessageSink> messages = std::make_shared<RecordingMessageSink>();
    // Members are built in the order they are declared, so the registry must stay above the host
    // that is constructed from it. It is still empty at that moment and is filled in the
    // constructor body.
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    HeadlessHost host{registry};
    test_support::RecordingCanvas dc;
    // Borrowed pointers to the strokes made by AddLine, valid as long as the drawing keeps them.
    // Figures added straight to the drawing are not listed, so SnapLines leaves them unselected.
    std::vector<CStroke*> lines;
};

TEST_F(Com103Test, ThreeVerticalLinesAreLabelledFromLeftToRightAtTheirLowerEnds)
{
    // Out of list order on purpose: the labels follow the drawing.
    AddLine({CDPoint(20, 0), CDPoint(20, 50)});
    AddLine({CDPoint(0, 0), CDPoint(0, 50)});
    // Drawn downwards, unlike the other two, so its lower end is its last point. The cursor at y =
    // -3 is nearer to y = 0 than to y = 50 on all three lines, which makes the lower ends the
    // labelled ones whatever the drawing direction.
    AddLine({CDPoint(10, 50), CDPoint(10, 0)});
    PickAndMove(CDPoint(10, -3));
    host.Driver().PressAt(dc, CDPoint(10, -3));

    EXPECT_EQ(LabelsByX(), (std::map<double, std::string>{{0.0, "1"}, {10.0, "2"}, {20.0, "3"}}));
    for (const CPulloutBalloon* b : Balloons()) {
        // 5 mm below the lower end, 5 mm long, downwards.
        EXPECT_NEAR(b->GetLeader().GetPt(0).y, -5.0, 1e-9);
        EXPECT_NEAR(b->GetLeader().GetPt(1).y, -10.0, 1e-9);
        EXPECT_EQ(b->GetLineText().GetString(), "0.05") << "50 mm at 1:1 are 0.05 m";
    }
    // Placing moves the counters on: labels 1 to 3 are used, so the last label is 3 and the next
    // run starts at 4.
    EXPECT_EQ(state->FrameLength().g_strLastLabel, "3");
    EXPECT_EQ(state->FrameLength().g_LabelSequence.nStartNumber, 4);
    EXPECT_TRUE(host.Driver().IsRunning()) << "back in the pick phase";
    EXPECT_EQ(Command().GetCT(), 0);
    EXPECT_EQ(Command().GetSelectRequest(), 1);
    EXPECT_EQ(host.Commands(), (std::vector<int>{32853, 32855}));
}

TEST_F(Com103Test, ReverseNumbersRunThreeTwoOneFromLeftToRight)
{
    // Reversing changes which line gets which label, not the set of labels: the three lines still
    // share 1, 2 and 3, but the leftmost now takes 3.
    windows->edit = [](CCom103Settings& s, CLabelSequence&) { s.bREVERSE = 1; };
    AddLine({CDPoint(0, 0), CDPoint(0, 50)});
    AddLine({CDPoint(10, 0), CDPoint(10, 50)});
    AddLine({CDPoint(20, 0), CDPoint(20, 50)});
    PickAndMove(CDPoint(10, -3));
    host.Driver().PressAt(dc, CDPoint(10, -3));
    EXPECT_EQ(LabelsByX(), (std::map<double, std::string>{{0.0, "3"}, {10.0, "2"}, {20.0, "1"}}));
}

TEST_F(Com103Test, StackedHorizontalLinesAreLabelledFromTopToBottom)
{
    AddLine({CDPoint(0, 0), CDPoint(50, 0)});
    AddLine({CDPoint(0, 20), CDPoint(50, 20)});
    AddLine({CDPoint(0, 10), CDPoint(50, 10)});
    PickAndMove(CDPoint(-3, 10));
    // Reads the preview before any press, so the order is already fixed while the cursor moves.
    // The cursor at x = -3 picks the left ends, and the default distance of 5 puts the leaders at
    // x = -5.
    const CMyObList* preview = Command().TextList();
    ASSERT_NE(preview, nullptr);
    std::map<double, std::string> byY;
    for (const CStroke& s : *preview) {
        const auto& b = dynamic_cast<const CPulloutBalloon&>(s);
        EXPECT_NEAR(b.GetLeader().GetPt(0).x, -5.0, 1e-9) << "at the left ends";
        byY[b.GetLeader().GetPt(0).y] = b.GetBalloonText().GetString();
    }
    EXPECT_EQ(byY, (std::map<double, std::string>{{20.0, "1"}, {10.0, "2"}, {0.0, "3"}}));
    // The preview already counts the labels it needs, three here. The start number moves on when
    // the balloons are placed, not at this point.
    EXPECT_EQ(state->FrameLength().g_nLabelsUsed, 3);
}

TEST(Com103LabelOrder, TiesKeepTheListOrder)
{
    struct Case {
        const char* what;
        std::vector<CDPoint> points;
        // Holds list indices by place: the first entry is the index of the point that gets the
        // first label. Points at heights 0, 10 and 5 in a tall box give 1, 2, 0, because the point
        // at 10 is the top one.
        std::vector<int> order;
    };
    // The box around the points chooses the direction: top to bottom when it is taller, left to
    // right when it is wider. Coordinates within 0.01 count as equal and keep list order, so x =
    // 0.005 stays ahead of x = 0. In the chain, neighbours are 0.008 apart but the ends 0.016, so
    // nearness does not carry from one point to the next; the result must still name each index
    // once.
    const std::vector<Case> cases = {
        {"taller box, two at one height", {CDPoint(0, 5), CDPoint(0, 5), CDPoint(0, 0)}, {0, 1, 2}},
        {"taller box, top first", {CDPoint(0, 0), CDPoint(1, 10), CDPoint(0, 5)}, {1, 2, 0}},
        {"wider box, within 0.01 in x", {CDPoint(0.005, 0), CDPoint(0, 0), CDPoint(10, 0)}, {0, 1, 2}},
        {"wider box, left first", {CDPoint(10, 0), CDPoint(0, 1), CDPoint(5, 0)}, {1, 2, 0}},
        {"square box counts as wider", {CDPoint(10, 0), CDPoint(0, 10)}, {1, 0}},
        {"a chain of near columns still gives every place",
         {CDPoint(0.016, 0), CDPoint(0.008, 0), CDPoint(0, 0)},
         {2, 1, 0}},
        {"none", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameLengthLabelOrder(c.points), c.order) << c.what;
}

TEST_F(Com103Test, OnePointTotalsTheLinesAtTheEndNearestTheCursor)
{
    windows->edit = [](CCom103Settings& s, CLabelSequence&) { s.bONEPOINT = 1; };
    // At 1:1000 a drawing millimetre is a metre.
    AddLine({CDPoint(0, 0), CDPoint(0, 10.004)}, 1000);
    // The lengths are added before rounding: 10.004 + 20.004 + 5.004 = 35.012, shown as 35.01.
    // Rounding each line to two decimals first would give 35.00.
    AddLine({CDPoint(10, 0), CDPoint(10, 20.004)}, 1000);
    AddLine({CDPoint(20, 0), CDPoint(20, 5.004)}, 1000);
    // The cursor at (19, -1) is closest to the end (20, 0) among all the line ends, so the single
    // balloon belongs to the third line and starts 5 mm below it.
    PickAndMove(CDPoint(19, -1));
    host.Driver().PressAt(dc, CDPoint(19, -1));
    const auto balloons = Balloons();
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0]->GetLineText().GetString(), "35.01");
    EXPECT_EQ(balloons[0]->GetBalloonText().GetString(), "1");
    EXPECT_DOUBLE_EQ(balloons[0]->GetLeader().GetPt(0).x, 20.0);
    EXPECT_NEAR(balloons[0]->GetLeader().GetPt(0).y, -5.0, 1e-9);
    // One balloon for three lines uses one label, so the next start number is 2 and not 4.
    EXPECT_EQ(state->FrameLength().g_nLabelsUsed, 1);
    EXPECT_EQ(state->FrameLength().g_LabelSequence.nStartNumber, 2);
}

TEST(Com103Texts, TheLengthTextHasItsRowsDecimalsAndRounding)
{
    struct Case {
        double metres;
        int kakko, keta1, keta2, marume1, marume2;
        const char* text;
    };
    // Rounding mode 0 goes up, 1 to the nearest and 2 down, and the two rows have separate
    // decimals and modes. The bracketed row is worked out from the metres, not from the first row:
    // 12.346 at one decimal gives 12.3, while rounding the shown 12.35 again would give 12.4. With
    // zero decimals no point is printed, and 12.5 becomes 13.
    const std::vector<Case> cases = {
        {12.346, 1, 2, 1, 1, 1, "12.35\r\n(12.3)"},
        {12.346, 0, 2, 1, 1, 1, "12.35"},
        {12.341, 0, 2, 2, 0, 1, "12.35"},            // up
        {12.349, 1, 2, 2, 2, 2, "12.34\r\n(12.34)"}, // down
        {12.5, 0, 0, 0, 1, 1, "13"},
    };
    for (const Case& c : cases) {
        CCom103Settings s;
        s.bKAKKO = c.kakko;
        s.nKETA1 = c.keta1;
        s.nKETA2 = c.keta2;
        s.nMARUME1 = c.marume1;
        s.nMARUME2 = c.marume2;
        EXPECT_EQ(FrameLengthText(c.metres, s), c.text) << c.metres;
    }
}

TEST_F(Com103Test, TwoRowsHangTheTextBelowTheLeaderWithTheRowColours)
{
    // The first row keeps the default two decimals while the second gets one, so 12.346 m reads
    // 12.35 above (12.3). The two row values 3 and 4 must come back in row order.
    windows->edit = [](CCom103Settings& s, CLabelSequence&) {
        s.bKAKKO = 1;
        s.nKETA2 = 1;
        s.txtLT1 = 3;
        s.txtLT2 = 4;
        s.dHEIGHT = 4.0;
        s.dWIDTH = 2.5;
    };
    AddLine({CDPoint(0, 0), CDPoint(0, 12.346)}, 1000);
    PickAndMove(CDPoint(0, -1));
    const auto& b = dynamic_cast<const CPulloutBalloon&>(Command().TextList()->GetAt(0));
    EXPECT_EQ(b.GetLineText().GetString(), "12.35\r\n(12.3)");
    // With two rows the text offset is the text height of 4.0 made negative.
    EXPECT_DOUBLE_EQ(b.GetTextOffset(), -4.0);
    EXPECT_EQ(b.GetLineText().GetMultitextLType(), (std::vector<int>{3, 4}));
    EXPECT_DOUBLE_EQ(b.GetBalloonText().GetWidth(), 2.5);
    EXPECT_DOUBLE_EQ(b.GetBalloonText().GetHeight(), 4.0);
    EXPECT_EQ(b.GetBalloonText().GetFontName(), kFrameLengthDefaultFont) << "an empty face takes the default";
}

TEST_F(Com103Test, DistanceZeroStartsAtTheEndAndEveryLeaderTakesTheLongestLength)
{
    // The distance normally sets both the gap and the leader length, so zero would leave a leader
    // without length. The longest end segment among the picked lines is used instead: of 10 mm and
    // 4 mm, both leaders take 10.
    windows->edit = [](CCom103Settings& s, CLabelSequence&) { s.dHANARE = 0.0; };
    AddLine({CDPoint(0, 10), CDPoint(0, 0)});
    AddLine({CDPoint(10, 4), CDPoint(10, 0)});
    PickAndMove(CDPoint(5, -1));
    const CMyObList* preview = Command().TextList();
    ASSERT_EQ(preview->GetCount(), 2);
    for (const CStroke& s : *preview) {
        const CLine& leader = dynamic_cast<const CPulloutBalloon&>(s).GetLeader();
        EXPECT_DOUBLE_EQ(leader.GetPt(0).y, 0.0);
        EXPECT_NEAR(leader.GetPt(1).y, -10.0, 1e-9) << "stretched to the 10 mm end segment";
    }
}

TEST(Com103Segments, TheLabelledEndAndItsDirection)
{
    // Here a is the inner point and b the labelled end, so a to b points outwards from the line.
    // Nearer the start of 0, 5, 10 this gives a = 5 and b = 0, against the drawing direction.
    struct Case {
        const char* what;
        std::vector<CDPoint> points;
        CDPoint cursor;
        bool found;
        CDPoint a, b;
    };
    // An equal distance to both ends goes to the last point. Repeated points are skipped until a
    // segment with a length is found, since a zero-length one has no direction; if there is none
    // the function returns false.
    const std::vector<Case> cases = {
        {"halfway: the last point",
         {CDPoint(0, 0), CDPoint(10, 0)},
         CDPoint(5, 3),
         true,
         CDPoint(0, 0),
         CDPoint(10, 0)},
        {"nearer the start",
         {CDPoint(0, 0), CDPoint(5, 0), CDPoint(10, 0)},
         CDPoint(1, 0),
         true,
         CDPoint(5, 0),
         CDPoint(0, 0)},
        {"repeated last point: the last segment with a length",
         {CDPoint(0, 0), CDPoint(0, 10), CDPoint(0, 10)},
         CDPoint(0, 11),
         true,
         CDPoint(0, 0),
         CDPoint(0, 10)},
        {"repeated first point",
         {CDPoint(3, 0), CDPoint(3, 0), CDPoint(3, 0), CDPoint(9, 0)},
         CDPoint(0, 0),
         true,
         CDPoint(9, 0),
         CDPoint(3, 0)},
        {"one point only, twice", {CDPoint(2, 2), CDPoint(2, 2)}, CDPoint(0, 0), false, CDPoint(), CDPoint()},
    };
    for (const Case& c : cases) {
        CLine line;
        for (const CDPoint& p : c.points)
            line.AddPt(p);
        CDPoint a, b;
        ASSERT_EQ(FrameLengthEndSegment(line, c.cursor, a, b), c.found) << c.what;
        // The points are compared when a segment was found; after a false result a and b are not
        // looked at.
        if (c.found) {
            EXPECT_EQ(a, c.a) << c.what;
            EXPECT_EQ(b, c.b) << c.what;
        }
    }
    // The leader starts 5 beyond the end at y = 10 and runs on for the same 5, giving y = 15 and y
    // = 20.
    const auto leader = FrameLengthLeader(CDPoint(0, 0), CDPoint(0, 10), 5.0);
    EXPECT_EQ(leader[0], CDPoint(0, 15));
    EXPECT_EQ(leader[1], CDPoint(0, 20));
}

TEST_F(Com103Test, LinesWithoutALengthLeaveThePick)
{
    // Both points coincide, so this line has no direction to label. It is dropped from the pick
    // without refusing the other line, and one of the two lines remains.
    AddLine({CDPoint(5, 5), CDPoint(5, 5)});
    AddLine({CDPoint(0, 0), CDPoint(0, 10), CDPoint(0, 10)});
    PickAndMove(CDPoint(0, 11));
    ASSERT_EQ(Command().LineList()->GetCount(), 1);
    const auto& b = dynamic_cast<const CPulloutBalloon&>(Command().TextList()->GetAt(0));
    EXPECT_EQ(b.GetLeader().GetPt(0), CDPoint(0, 15)) << "upwards, along the last segment with a length";
}

TEST_F(Com103Test, APickWithoutOpenLinesIsRefusedAndTheCommandKeepsPicking)
{
    struct Case {
        const char* what;
        std::vector<CDPoint> points;
        bool closed;
    };
    const std::vector<Case> cases = {
        {"a closed outline", {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10)}, true},
        {"a line without a length", {CDPoint(4, 4), CDPoint(4, 4)}, false},
    };
    for (const Case& c : cases) {
        // Figures from earlier cases stay in the drawing, so their selection is cleared to let
        // each case pick its own figure alone.
        host.Manage().ResetSnapAll();
        auto line = frameLengthLine(c.points);
        line->SetClosed(c.closed);
        CStroke& figure = host.Manage().AddTail(std::move(line));
        ASSERT_TRUE(host.Driver().Start("CCom103")) << c.what;
        figure.SetSnap(1);
        // Cleared after Start, so the count below covers just what the confirmation reports.
        messages->messages.clear();
        // SelectEnter returns true even though the pick is refused: the input was handled, one
        // message is shown, and the command returns to picking with no line list.
        ASSERT_TRUE(host.Driver().SelectEnter()) << c.what;
        ASSERT_EQ(messages->messages.size(), 1u) << c.what;
        EXPECT_EQ(messages->messages[0].text, kFrameLengthPickLines);
        EXPECT_EQ(Command().GetCT(), 0) << c.what;
        EXPECT_EQ(Command().GetSelectRequest(), 1) << c.what;
        EXPECT_EQ(Command().LineList(), nullptr) << c.what;
        host.Driver().End();
    }
}

TEST_F(Com103Test, CancellingTheDialogEndsTheCommandWithNothingChanged)
{
    windows->answer = false;
    // The edits go to copies, so after a cancel the state must still hold the defaults of 2
    // decimals and start number 1.
    windows->edit = [](CCom103Settings& s, CLabelSequence& l) {
        s.nKETA1 = 4;
        l.nStartNumber = 30;
    };
    // Start reports true although the command ends at once: it was found and started, and then
    // asked the host to end it.
    ASSERT_TRUE(host.Driver().Start("CCom103"));
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(state->FrameLength().settings.nKETA1, 2);
    EXPECT_EQ(state->FrameLength().g_LabelSequence.nStartNumber, 1);
}

TEST_F(Com103Test, OkKeepsTheSettingsAndTheNormalisedGenerator)
{
    windows->edit = [](CCom103Settings& s, CLabelSequence& l) {
        s.nKETA1 = 3;
        l.nMode = CLabelSequence::kLetters;
        // A lower-case start letter is accepted from the dialog and stored in upper case, so what
        // is kept can differ from what was typed.
        l.strStartLetter = "y";
    };
    ASSERT_TRUE(host.Driver().Start("CCom103"));
    EXPECT_EQ(state->FrameLength().settings.nKETA1, 3);
    EXPECT_EQ(state->FrameLength().g_LabelSequence.strStartLetter, "Y");
    EXPECT_EQ(Command().GetSelectRequest(), 1);
    std::string guide;
    Command().GetGuideString(guide);
    EXPECT_EQ(guide, strings.Get(kGuideFrameLengthPick));
}

TEST_F(Com103Test, TheStandInDialogEndsTheCommand)
{
    // With null in place of the fixture's dialog the outcome is that of a cancel: Start succeeds,
    // then the command makes one end request and stops.
    state->SetFrameLengthWindows(nullptr);
    ASSERT_TRUE(host.Driver().Start("CCom103"));
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(host.EndRequests(), 1);
}

TEST_F(Com103Test, TheNextRunContinuesAfterThePlacedLabels)
{
    for (int i = 0; i < 4; ++i)
        AddLine({CDPoint(i * 10.0, 0), CDPoint(i * 10.0, 50)});
    PickAndMove(CDPoint(0, -1));
    host.Driver().PressAt(dc, CDPoint(0, -1));
    host.Driver().End();
    ASSERT_EQ(Balloons().size(), 4u);

    // A second run on the same lines: 5 to 8.
    ASSERT_TRUE(host.Driver().Start("CCom103"));
    EXPECT_EQ(windows->seenLabels.nStartNumber, 5) << "the drawing still holds label 4";
    SnapLines();
    ASSERT_TRUE(host.Driver().SelectEnter());
    host.Driver().MoveAt(dc, CDPoint(0, -1));
    host.Driver().PressAt(dc, CDPoint(0, -1));
    host.Driver().End();
    // A list is used and not LabelsByX, because both runs put their balloons at the same four x
    // values and a map would keep four of the eight.
    std::vector<std::string> labels;
    for (const CPulloutBalloon* b : Balloons())
        labels.push_back(b->GetBalloonText().GetString());
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));

    // Undo takes the second run's balloons away as one step; the drawing's
    // last label is then 4, which is not the last one handed out: the next
    // run continues after it.
    ASSERT_TRUE(host.Driver().Undo());
    EXPECT_EQ(Balloons().size(), 4u);
    ASSERT_TRUE(host.Driver().Start("CCom103"));
    EXPECT_EQ(windows->seenLabels.nStartNumber, 5);
    // This run ends without placing anything, so it adds no undo step and the next undo takes away
    // the first run's balloons.
    host.Driver().End();

    // With no balloon left the order restarts at its first value.
    ASSERT_TRUE(host.Driver().Undo());
    EXPECT_TRUE(Balloons().empty());
    ASSERT_TRUE(host.Driver().Start("CCom103"));
    EXPECT_EQ(windows->seenLabels.nStartNumber, 1);
}

TEST_F(Com103Test, AFirstRunOnADrawingWithBalloonsUpToSevenStartsAtEight)
{
    // These balloons were not made by the command, so the start number has to be found from the
    // labels in the drawing: the highest is 7 and the next is 8.
    for (int n = 1; n <= 7; ++n) {
        auto balloon = std::make_unique<CPulloutBalloon>(nullptr, 1, "1.00", std::to_string(n), "");
        balloon->AddPt(CDPoint(n, 0));
        balloon->AddPt(CDPoint(n, 5));
        host.Manage().AddTail(std::move(balloon));
    }
    // A balloon of another order does not count, nor one without a label.
    host.Manage().AddTail(std::make_unique<CPulloutBalloon>(nullptr, 1, "", "A", ""));
    AddLine({CDPoint(0, 0), CDPoint(0, 10)});
    // The pick contains the line alone, as the balloons are not in the fixture's list. They
    // influence the numbering without being labelled themselves.
    PickAndMove(CDPoint(0, -1));
    EXPECT_EQ(windows->seenLabels.nStartNumber, 8);
    EXPECT_EQ(dynamic_cast<const CPulloutBalloon&>(Command().TextList()->GetAt(0)).GetBalloonText().GetString(), "8");
}

TEST_F(Com103Test, AClickBeforeAnyMovePlacesTheBalloonsForTheClick)
{
    AddLine({CDPoint(0, 0), CDPoint(0, 10)});
    ASSERT_TRUE(host.Driver().Start("CCom103"));
    SnapLines();
    ASSERT_TRUE(host.Driver().SelectEnter());
    // No move came before, so there is no preview to place; the press itself has to build the
    // balloons from its own point. At y = 12 the upper end at 10 is nearer, and 5 mm beyond it is
    // 15.
    host.Driver().PressAt(dc, CDPoint(0, 12));
    const auto balloons = Balloons();
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_NEAR(balloons[0]->GetLeader().GetPt(0).y, 15.0, 1e-9) << "at the end nearer the click";
    EXPECT_EQ(Command().GetSelectRequest(), 1) << "picking again";
}

TEST_F(Com103Test, EscapeWhilePlacingAddsNothing)
{
    AddLine({CDPoint(0, 0), CDPoint(0, 10)});
    // Counted before the command starts, so the equal count afterwards shows that preview balloons
    // are kept outside the drawing's stroke list.
    const int before = host.Manage().GetStrokeList().GetCount();
    PickAndMove(CDPoint(0, -1));
    host.Driver().End();
    EXPECT_EQ(host.Manage().GetStrokeList().GetCount(), before);
    EXPECT_EQ(state->FrameLength().g_LabelSequence.nStartNumber, 1) << "no labels used";
}

TEST_F(Com103Test, ItIsOnTheLibrarysMenuWithItsCaptionAndGuideTexts)
{
    const CommandEntry* entry = registry.Find("CCom103");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->menuPath, kSlopeMenu);
    EXPECT_EQ(entry->caption, "のり枠長の表示");
    EXPECT_EQ(registry.Create("CCom103")->GetComCaption(), "のり枠長の表示");
    for (int id : {kGuideFrameLengthChosen, kGuideFrameLengthPick, kGuideFrameLengthPlace})
        EXPECT_FALSE(strings.Get(id).empty()) << id;

    AddLine({CDPoint(0, 0), CDPoint(0, 10)});
    PickAndMove(CDPoint(0, -1));
    std::string guide;
    Command().GetGuideString(guide);
    EXPECT_EQ(guide, strings.Get(kGuideFrameLengthPlace));
    ASSERT_FALSE(host.GuideTexts().empty());
    // The first guide text comes from choosing the command; the pick and place texts follow as the
    // phases change, which is why the front of the list is checked.
    EXPECT_EQ(host.GuideTexts().front(), strings.Get(kGuideFrameLengthChosen));
}

TEST_F(Com103Test, APreviewMoveErasesTheOldImageAndDrawsTheNewOne)
{
    AddLine({CDPoint(0, 0), CDPoint(0, 10)});
    PickAndMove(CDPoint(0, -1));
    EXPECT_EQ(Command().GetMoveStat(), 1);
    EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), "mode xor"), dc.calls.end()) << "an XOR image";
    // Copied by value because the next move rebuilds the preview, and a reference into the old
    // balloons might not outlive it.
    const CDPoint first = dynamic_cast<const CPulloutBalloon&>(Command().TextList()->GetAt(0)).GetLeader().GetPt(0);
    host.Driver().MoveAt(dc, CDPoint(0, 11));
    const CDPoint second = dynamic_cast<const CPulloutBalloon&>(Command().TextList()->GetAt(0)).GetLeader().GetPt(0);
    EXPECT_NEAR(first.y, -5.0, 1e-9);
    EXPECT_NEAR(second.y, 15.0, 1e-9) << "rebuilt at the upper end";
    // In XOR mode drawing the same image a second time removes it. The move state goes from 1 to 0
    // here, recording that no image is left on the canvas.
    Command().DrawTemp(dc);
    EXPECT_EQ(Command().GetMoveStat(), 0);
}

TEST(Com103Settings, TheDistanceAndTheTextSizeAreChecked)
{
    struct Case {
        double distance, height, width;
        std::optional<FrameLengthSettingsFault> fault;
    };
    // Both ends of the distance range are allowed, 0 and 10, while 10.01 and -0.1 are refused.
    // Height and width must be above zero, with 0.1 accepted; no fault is returned as an empty
    // optional.
    const std::vector<Case> cases = {
        {5.0, 3.5, 3.5, std::nullopt},
        {0.0, 0.1, 0.1, std::nullopt},
        {10.0, 3.5, 3.5, std::nullopt},
        {10.01, 3.5, 3.5, FrameLengthSettingsFault::Distance},
        {-0.1, 3.5, 3.5, FrameLengthSettingsFault::Distance},
        {5.0, 0.0, 3.5, FrameLengthSettingsFault::TextSize},
        {5.0, 3.5, 0.0, FrameLengthSettingsFault::TextSize},
        {5.0, -1.0, 3.5, FrameLengthSettingsFault::TextSize},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckFrameLengthSettings(c.distance, c.height, c.width), c.fault)
            << c.distance << " " << c.height << " " << c.width;
}

TEST(Com103Defaults, TheLibraryStartsWithTheFifteenDefaults)
{
    // Other tests rely on these values without setting them: a distance of 5.0 puts leaders at y =
    // -5, and two decimals with mode 1 turn 35.012 into 35.01. Changing a default therefore
    // changes their expected results too.
    const CCom103Settings s;
    EXPECT_EQ(s.bONEPOINT, 0);
    EXPECT_EQ(s.bKAKKO, 0);
    EXPECT_EQ(s.nKETA1, 2);
    EXPECT_EQ(s.nKETA2, 2);
    EXPECT_EQ(s.nMARUME1, 1);
    EXPECT_EQ(s.nMARUME2, 1);
    EXPECT_DOUBLE_EQ(s.dHANARE, 5.0);
    EXPECT_DOUBLE_EQ(s.dHEIGHT, 3.5);
    EXPECT_DOUBLE_EQ(s.dWIDTH, 3.5);
    EXPECT_TRUE(s.cFONT.empty());
    EXPECT_EQ(s.nFONTSET, -1);
    EXPECT_EQ(s.nBALLOONTYPE, 0);
    EXPECT_EQ(s.txtLT1, 0);
    EXPECT_EQ(s.txtLT2, 0);
    EXPECT_EQ(s.bREVERSE, 0);
}

} // namespace
} // namespace tarvek::cad::slope
