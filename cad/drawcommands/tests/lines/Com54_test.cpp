// The orthogonal rows: fixed lengths and the lines reaching to selected
// lines, the row's placement along the base either way, the labels of the
// two lengths, the limits of a row, the kept settings, and each entry one
// undo step.
#include "cad/drawcommands/engine/lines/Com54.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// Answers the dialog with the test's values (or cancels) and keeps what it
// was shown.
class OrthoTestDialogs final : public DrawCommandDialogs {
public:
    MessageSink& Messages() override { return sink; }
    // Keeps a copy of the data before touching it, so shown holds what the command proposed and
    // not the answer. Without an answer it returns false, which the command takes as a cancel, and
    // the data stays unchanged.
    bool RunCom54Dialog(CCom54DialogData& data) override
    {
        shown.push_back(data);
        if (!answer)
            return false;
        // A value of 1 makes the lines reach to selected lines and 0 gives them the two fixed
        // lengths. The labels are not written back, as they are the command's to choose.
        data.extend = answer->m_bKotei;
        data.pitch = answer->m_pitch;
        data.length1 = answer->m_length1;
        data.length2 = answer->m_length2;
        data.unit = answer->m_tanni;
        return true;
    }
    RecordingMessageSink sink;
    std::optional<CCom54Settings> answer;
    std::vector<CCom54DialogData> shown;
};

struct OrthoTestBench : Bench {
    OrthoTestBench() : OrthoTestBench(std::make_shared<OrthoTestDialogs>()) {}
    explicit OrthoTestBench(const std::shared_ptr<OrthoTestDialogs>& fakes) : Bench(fakes), dialogs(fakes) {}
    // Returns the stroke inside the drawing, so a test can select it as a target or watch its
    // highlight. The line goes in directly and adds no undo step.
    CStroke& AddLine(double x1, double y1, double x2, double y2)
    {
        return host->Manage().AddTail(CComBase::CreateOneLine(x1, y1, x2, y2));
    }

    std::shared_ptr<OrthoTestDialogs> dialogs;
};

// In order: the extend flag, the pitch, length 1, length 2 and the unit. With unit 0 at scale 1
// the numbers are drawing millimetres as they stand.
constexpr CCom54Settings kOrthoFixed{0, 1000.0, 1000.0, 1000.0, 0};

struct OrthoRow {
    const char* name;
    CVect base;
    CCom54Settings settings;
    std::vector<Step> steps;
    Figures drawn; // after the base
};

// Positions are lengths along the base, and the lines come in rising order of them. For start
// 3500, end 1200 and pitch 1000, the span 2300 leaves a remainder of 300, so the row begins at
// 1500 and goes on to 2500 and 3500. On the base drawn from 10000 to 0, the presses at x = 1000
// and 2000 lie at 9000 and 8000, which puts x = 2000 first.
TEST(OrthoRowTest, RowsOfFixedLengthsAlongAStraightBase)
{
    // Scale 1: "原寸 mm" 1000 is 1000 drawing mm.
    const OrthoRow rows[] = {
        {"every pitch from start to end, length 1 above",
         CVect(0, 0, 10000, 0),
         kOrthoFixed,
         {Press(5000, 3), Press(1000, 0), Press(3000, 0)},
         {"line (1000.000,1000.000) (1000.000,-1000.000)", "line (2000.000,1000.000) (2000.000,-1000.000)",
          "line (3000.000,1000.000) (3000.000,-1000.000)"}},
        {"a base drawn right to left also puts length 1 above",
         CVect(10000, 0, 0, 0),
         {0, 1000.0, 1000.0, 500.0, 0},
         {Press(5000, 3), Press(1000, 0), Press(2000, 0)},
         {"line (2000.000,1000.000) (2000.000,-500.000)", "line (1000.000,1000.000) (1000.000,-500.000)"}},
        {"a vertical base: length 1 on the left",
         CVect(0, 0, 0, 10000),
         {0, 1000.0, 300.0, 700.0, 0},
         {Press(3, 5000), Press(0, 1000), Press(0, 2000)},
         {"line (-300.000,1000.000) (700.000,1000.000)", "line (-300.000,2000.000) (700.000,2000.000)"}},
        {"end before start: at the start and whole pitches back, not past the end",
         CVect(0, 0, 10000, 0),
         kOrthoFixed,
         {Press(5000, 3), Press(3500, 0), Press(1200, 0)},
         {"line (1500.000,1000.000) (1500.000,-1000.000)", "line (2500.000,1000.000) (2500.000,-1000.000)",
          "line (3500.000,1000.000) (3500.000,-1000.000)"}},
        {"pitch 0: the single line at the start",
         CVect(0, 0, 10000, 0),
         {0, 0.0, 1000.0, 1000.0, 0},
         {Press(5000, 3), Press(1000, 0), Press(3000, 0)},
         {"line (1000.000,1000.000) (1000.000,-1000.000)"}},
        // Changed case: the remainder by a zero pitch had no value.
        {"pitch 0 with the end before the start: the single line at the start",
         CVect(0, 0, 10000, 0),
         {0, 0.0, 1000.0, 1000.0, 0},
         {Press(5000, 3), Press(3000, 0), Press(1000, 0)},
         {"line (3000.000,1000.000) (3000.000,-1000.000)"}},
        {"a typed start is a length along the base",
         CVect(0, 0, 10000, 0),
         {0, 1000.0, 100.0, 100.0, 0},
         {Press(5000, 3), Type(2500), Press(4000, 0)},
         {"line (2500.000,100.000) (2500.000,-100.000)", "line (3500.000,100.000) (3500.000,-100.000)"}},
        {"the unit scales pitch and lengths (原寸 M at 1:1)",
         CVect(0, 0, 10000, 0),
         {0, 2.0, 0.5, 0.5, 1},
         {Press(5000, 3), Press(1000, 0), Press(5000, 0)},
         {"line (1000.000,500.000) (1000.000,-500.000)", "line (3000.000,500.000) (3000.000,-500.000)",
          "line (5000.000,500.000) (5000.000,-500.000)"}},
    };
    for (const OrthoRow& row : rows) {
        SCOPED_TRACE(row.name);
        OrthoTestBench bench;
        bench.AddLine(row.base.start.x, row.base.start.y, row.base.end.x, row.base.end.y);
        const Figures before = bench.Live();
        // The dialog comes up when the base is picked, not at the start, so the answer has to be
        // there before the steps run. There is no move between the presses, so the presses alone
        // must produce the row.
        bench.dialogs->answer = row.settings;
        ASSERT_TRUE(bench.Driver().Start("CCom54"));
        bench.Run(row.steps);
        // One row completes the command, which is why each case begins with a fresh bench and a
        // new start.
        EXPECT_FALSE(bench.Driver().IsRunning());
        Figures expected = before;
        expected.insert(expected.end(), row.drawn.begin(), row.drawn.end());
        EXPECT_EQ(bench.Live(), expected);
        // One group, one undo step.
        std::vector<const CStroke*> lines;
        // Walks the whole list, erased strokes included. The size check then also shows that no
        // discarded preview line was left behind, and it keeps the group loop within the expected
        // strokes.
        for (const CStroke& s : bench.host->Manage().GetStrokeList())
            lines.push_back(&s);
        ASSERT_EQ(lines.size(), expected.size());
        const int group = lines.back()->GetGroupID();
        EXPECT_GT(group, 0);
        // Starts at 1 because index 0 is the base, which does not join the row's group.
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_EQ(lines[i]->GetGroupID(), group);
        EXPECT_EQ(lines.front()->IsHilight(), 0);
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(bench.Live(), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), expected);
    }
}

// Each position looks to both sides of the base and takes the nearest target on either. A side
// without one ends on the base at 0, and a position with none at all gets no line: the target from
// 1500 to 2500 is met at 2000 but not at 1000.
TEST(OrthoRowTest, LinesReachToTheSelectedLines)
{
    const CCom54Settings extend{1, 1000.0, 1000.0, 1000.0, 0};
    struct Row {
        const char* name;
        std::vector<CVect> targets;
        Figures drawn;
    };
    const Row rows[] = {
        {"a target on one side only",
         {CVect(0, 500, 10000, 500)},
         {"line (1000.000,500.000) (1000.000,0.000)", "line (2000.000,500.000) (2000.000,0.000)"}},
        {"targets on both sides, the nearest each",
         {CVect(0, 500, 10000, 500), CVect(0, 800, 10000, 800), CVect(0, -200, 10000, -200)},
         {"line (1000.000,500.000) (1000.000,-200.000)", "line (2000.000,500.000) (2000.000,-200.000)"}},
        {"a target below only",
         {CVect(0, -300, 10000, -300)},
         {"line (1000.000,0.000) (1000.000,-300.000)", "line (2000.000,0.000) (2000.000,-300.000)"}},
        {"a target reached at one position only",
         {CVect(1500, 400, 2500, 400)},
         {"line (2000.000,400.000) (2000.000,0.000)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OrthoTestBench bench;
        bench.AddLine(0, 0, 10000, 0);
        // Targets are marked as selected before the command starts and are taken up by
        // SelectEnter(). The base is left unselected, as it is picked by the press.
        for (const CVect& t : row.targets)
            bench.AddLine(t.start.x, t.start.y, t.end.x, t.end.y).SetSnap(1);
        const Figures before = bench.Live();
        bench.dialogs->answer = extend;
        ASSERT_TRUE(bench.Driver().Start("CCom54"));
        bench.Run({Press(5000, 3)});
        // Reaching to lines puts a selection stage between the base and the start. The counter
        // stays at 1 while the command asks for a selection, and SelectEnter() moves it to 2,
        // where the start press is expected.
        EXPECT_EQ(bench.Driver().Running()->GetSelectRequest(), 1);
        EXPECT_EQ(bench.Driver().Running()->GetCT(), 1);
        ASSERT_TRUE(bench.Driver().SelectEnter());
        EXPECT_EQ(bench.Driver().Running()->GetCT(), 2);
        bench.Run({Press(1000, 0), Move(2000, 0), Press(2000, 0)});
        EXPECT_FALSE(bench.Driver().IsRunning());
        Figures expected = before;
        expected.insert(expected.end(), row.drawn.begin(), row.drawn.end());
        EXPECT_EQ(bench.Live(), expected);
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(bench.Live(), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), expected);
    }
}

TEST(OrthoRowTest, WaysOutThatDrawNothing)
{
    {
        SCOPED_TRACE("an empty selection keeps waiting");
        OrthoTestBench bench;
        bench.AddLine(0, 0, 10000, 0);
        bench.dialogs->answer = CCom54Settings{};
        ASSERT_TRUE(bench.Driver().Start("CCom54"));
        bench.Run({Press(5000, 3)});
        // The call succeeds even though nothing is selected. The command does not advance to the
        // start position; it stays at the selection stage with its request still standing, so the
        // user can select and confirm again.
        ASSERT_TRUE(bench.Driver().SelectEnter());
        EXPECT_EQ(bench.Driver().Running()->GetCT(), 1);
        EXPECT_EQ(bench.Driver().Running()->GetSelectRequest(), 1);
    }
    {
        SCOPED_TRACE("targets out of reach: the end press ends the command");
        OrthoTestBench bench;
        bench.AddLine(0, 0, 10000, 0);
        // The target is selected and parallel to the base, yet 1500 away, which the default
        // settings do not reach. The selection is accepted and the presses go through, but the row
        // comes out empty, and the command ends without adding anything.
        bench.AddLine(0, 1500, 10000, 1500).SetSnap(1);
        const Figures before = bench.Live();
        bench.dialogs->answer = CCom54Settings{};
        ASSERT_TRUE(bench.Driver().Start("CCom54"));
        bench.Run({Press(5000, 3)});
        ASSERT_TRUE(bench.Driver().SelectEnter());
        bench.Run({Press(1000, 0), Press(3000, 0)});
        EXPECT_FALSE(bench.Driver().IsRunning());
        EXPECT_EQ(bench.Live(), before);
    }
    {
        SCOPED_TRACE("a cancelled dialog ends the command and lets the base go");
        OrthoTestBench bench;
        CStroke& base = bench.AddLine(0, 0, 10000, 0);
        // No answer has been set, so the dialog will cancel. The start still succeeds, because the
        // dialog is not shown until the press below has picked the base.
        ASSERT_TRUE(bench.Driver().Start("CCom54"));
        bench.Run({Press(5000, 3)});
        EXPECT_FALSE(bench.Driver().IsRunning());
        EXPECT_EQ(base.IsHilight(), 0);
        EXPECT_EQ(bench.Live().size(), 1U);
    }
    {
        SCOPED_TRACE("a press far from every entity picks nothing");
        OrthoTestBench bench;
        bench.AddLine(0, 0, 10000, 0);
        bench.dialogs->answer = kOrthoFixed;
        ASSERT_TRUE(bench.Driver().Start("CCom54"));
        // At 40 from the line this is outside the pick's reach, unlike the presses 3 away used
        // elsewhere. The dialog must not have been shown, since it needs a picked base for its
        // labels.
        bench.Run({Press(5000, 40)});
        EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
        EXPECT_TRUE(bench.dialogs->shown.empty());
    }
}

TEST(OrthoRowTest, ARowHoldsAtMostTenThousandLines)
{
    // 0.001 mm on paper over 1000 mm would be a million lines.
    OrthoTestBench bench;
    bench.AddLine(0, 0, 10000, 0);
    bench.dialogs->answer = CCom54Settings{0, 0.001, 1.0, 1.0, 2};
    ASSERT_TRUE(bench.Driver().Start("CCom54"));
    // Stops at the move, so the limit is tested on the preview and not merely on the finished row.
    // The presses and the move span 1000, which at a pitch of 0.001 gives 1000000 positions.
    bench.Run({Press(5000, 3), Press(0, 0), Move(1000, 0)});
    auto& command = dynamic_cast<CCom54&>(*bench.Driver().Running());
    EXPECT_EQ(command.Preview().GetCount(), kCom54RowMax);
}

// The larger of the two extents decides: (10, 2) counts as horizontal, (2, 10) as vertical, and
// equal extents of 5 fall to vertical. The number is 1 for a line running right or up and 0 for
// the reverse, while the label texts stay the same in both directions.
TEST(OrthoRowTest, LabelsFollowTheBase)
{
    struct Row {
        const char* name;
        bool line;
        CVect segment;
        CCom54Labels labels;
    };
    const Row rows[] = {
        {"left to right", true, CVect(0, 0, 10, 2), {"上の長さ", "下の長さ", 1}},
        {"right to left", true, CVect(10, 2, 0, 0), {"上の長さ", "下の長さ", 0}},
        {"upwards", true, CVect(0, 0, 2, 10), {"左の長さ", "右の長さ", 1}},
        {"downwards", true, CVect(2, 10, 0, 0), {"左の長さ", "右の長さ", 0}},
        {"45 degrees reads as vertical", true, CVect(0, 0, 5, 5), {"左の長さ", "右の長さ", 1}},
        // Changed case: a base that is no line had empty labels.
        {"not a line", false, CVect(0, 0, 10, 0), {"一方の長さ", "他方の長さ", 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Com54LabelsFor(row.line, row.segment), row.labels);
    }
}

TEST(OrthoRowTest, TheDialogIsShownTheLabelsAndTheKeptSettings)
{
    OrthoTestBench bench;
    bench.AddLine(0, 0, 10000, 0);
    bench.host->Manage().AddTail(std::make_unique<CArc>(CDPoint(0, 30000), 1000.0, 0, 0.0, 0.0));
    // Every field differs from the others and from what is proposed first, so two values swapped
    // on the way into or out of the kept settings would show.
    const CCom54Settings chosen{0, 250.0, 40.0, 60.0, 3};
    bench.dialogs->answer = chosen;
    ASSERT_TRUE(bench.Driver().Start("CCom54"));
    // The start and the end are the same point, which gives a row of one line and completes the
    // command. A new start is then needed to see what the dialog proposes next.
    bench.Run({Press(5000, 3), Press(1000, 0), Press(1000, 0)});
    ASSERT_EQ(bench.dialogs->shown.size(), 1U);
    const CCom54DialogData& first = bench.dialogs->shown[0];
    EXPECT_EQ(first.extend, 1);
    EXPECT_EQ(first.pitch, 1000.0);
    EXPECT_EQ(first.unit, 0);
    EXPECT_EQ(first.label1, "上の長さ");
    EXPECT_EQ(first.label2, "下の長さ");
    EXPECT_EQ(bench.state->Com54Settings(), chosen);
    // The next start proposes them again; a circle's labels are its own.
    bench.dialogs->answer.reset();
    ASSERT_TRUE(bench.Driver().Start("CCom54"));
    // The press lies on the circle, 1000 to the right of its centre. Cancelling is enough here,
    // since the proposal is recorded before the dialog returns.
    bench.Run({Press(1000, 30000)});
    ASSERT_EQ(bench.dialogs->shown.size(), 2U);
    const CCom54DialogData& second = bench.dialogs->shown[1];
    EXPECT_EQ(second.extend, 0);
    EXPECT_EQ(second.pitch, 250.0);
    EXPECT_EQ(second.length1, 40.0);
    EXPECT_EQ(second.length2, 60.0);
    EXPECT_EQ(second.unit, 3);
    EXPECT_EQ(second.label1, "一方の長さ");
    EXPECT_EQ(second.label2, "他方の長さ");
}

TEST(OrthoRowTest, ARowAlongAnArcRunsAlongItsRadii)
{
    // A quarter circle of radius 1000 about (0, 0) from 0 to 90 degrees; a
    // pitch of a quarter of its length gives the ends and the middle.
    const double quarter = 1000.0 * std::acos(-1.0) / 2.0;
    // The arc is a temporary that is gone after this statement, so the base must carry its own
    // geometry and not refer back to the stroke. The result of From is dereferenced unchecked,
    // which requires a kind of stroke it accepts.
    const Com54Base base = *Com54Base::From(CArc(CDPoint(0, 0), 1000.0, 1, 0.0, std::acos(-1.0) / 2.0));
    EXPECT_FALSE(base.IsLine());
    CMyObList row;
    // Length 1 goes towards the centre and length 2 away from it, giving radii 900 and 1200. Half
    // the quarter's length is 45 degrees, where the ends are 900 * 0.70711 = 636.396 and 1200 *
    // 0.70711 = 848.528 in both coordinates. The null index selects fixed lengths.
    Com54MakeRow(base, 0.0, quarter, quarter / 2.0, 100.0, 200.0, nullptr, row);
    Figures got;
    for (const CStroke& s : row)
        got.push_back(Describe(s));
    const Figures expected = {"line (900.000,0.000) (1200.000,0.000)", "line (636.396,636.396) (848.528,848.528)",
                              "line (0.000,900.000) (0.000,1200.000)"};
    EXPECT_EQ(got, expected);
}

TEST(OrthoRowTest, TheGuideFollowsTheStage)
{
    OrthoTestBench bench;
    bench.AddLine(0, 0, 10000, 0);
    bench.dialogs->answer = kOrthoFixed;
    ASSERT_TRUE(bench.Driver().Start("CCom54"));
    std::string text;
    bench.Driver().Running()->GetGuideString(text);
    EXPECT_EQ(text, bench.strings.Get(kGuideOrthoBase));
    bench.Run({Press(5000, 3)});
    bench.Driver().Running()->GetGuideString(text);
    EXPECT_EQ(text, bench.strings.Get(kGuideOrthoStart));
    bench.Run({Press(1000, 0)});
    bench.Driver().Running()->GetGuideString(text);
    EXPECT_EQ(text, bench.strings.Get(kGuideOrthoEnd));
    // The text has just been found equal to the stored string, so this 10000 is part of the
    // wording and not the length of the base, which happens to be the same number.
    EXPECT_NE(text.find("10000"), std::string::npos);
}

TEST(OrthoRowTest, TheLocksFollowTheExtendFlag)
{
    EXPECT_EQ(Com54LocksFor(1), (CCom54Locks{false, false}));
    EXPECT_EQ(Com54LocksFor(0), (CCom54Locks{true, true}));
}

// The range is 0 to 999999 with both ends allowed. Blanks around a number and a leading plus sign
// are accepted; an empty text, letters and a minus value are refused.
TEST(OrthoRowTest, TypedValuesAreCheckedOneMessageAField)
{
    struct Row {
        Com54Field field;
        const char* text;
        bool accepted;
        double value;
    };
    const Row rows[] = {
        {Com54Field::kPitch, " 250 ", true, 250.0},     {Com54Field::kPitch, "0", true, 0.0},
        {Com54Field::kPitch, "999999", true, 999999.0}, {Com54Field::kPitch, "1000000", false, 7.0},
        {Com54Field::kLength1, "-1", false, 7.0},       {Com54Field::kLength2, "abc", false, 7.0},
        {Com54Field::kLength2, "", false, 7.0},         {Com54Field::kLength1, "+12.5", true, 12.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // A refused text must leave the caller's value alone, and 7 is what the refused rows
        // expect to find again. An empty message is the sign of acceptance.
        double value = 7.0;
        const std::string message = Com54ReadValue(row.field, row.text, value);
        EXPECT_EQ(message.empty(), row.accepted);
        EXPECT_EQ(value, row.value);
    }
    double v = 0.0;
    EXPECT_NE(Com54ReadValue(Com54Field::kPitch, "x", v), Com54ReadValue(Com54Field::kLength1, "x", v));
    CCom54DialogData data;
    data.unit = 0;
    EXPECT_EQ(Com54CheckData(data), "");
    data.length2 = 1e7;
    EXPECT_EQ(Com54CheckData(data), Com54ReadValue(Com54Field::kLength2, "x", v));
    // Each refusal names its field and range, as written by hand.
    EXPECT_EQ(Com54ReadValue(Com54Field::kPitch, "x", v), "ピッチには 0 から 999999 までの数値を入力してください。");
    EXPECT_EQ(Com54ReadValue(Com54Field::kLength1, "-1", v),
              "1つ目の長さには 0 から 999999 までの数値を入力してください。");
    EXPECT_EQ(Com54CheckData(data), "2つ目の長さには 0 から 999999 までの数値を入力してください。");
    // The faults are set one at a time, so the length is made valid again before the pitch is
    // spoiled, and the pitch before the unit. Otherwise the message could belong to the earlier
    // field.
    data.length2 = 0.0;
    data.pitch = -0.5;
    EXPECT_EQ(Com54CheckData(data), "ピッチには 0 から 999999 までの数値を入力してください。");
    data.pitch = 1000.0;
    // Units run from 0 to 3, so 4 and -1 are the nearest values outside on either side.
    data.unit = 4;
    EXPECT_EQ(Com54CheckData(data), "数値の単位を選択してください。");
    data.unit = -1;
    EXPECT_EQ(Com54CheckData(data), "数値の単位を選択してください。");
}

} // namespace
} // namespace tarvek::cad::draw

namespace tarvek::cad::draw {
namespace {

// The line through the foot (300, 300) square to this base runs in direction (1, -1). It meets x =
// 600 at (600, 0), with no target on the other side, so that end stays on the base. The circle of
// radius 500 about the foot is met 500 / sqrt 2 = 353.553 away in x and y, on both sides.
TEST(OrthoRowTest, ProbesSquareToASlantedBaseFindLinesAndCircles)
{
    using figure_test::Describe;
    const Com54Base base = *Com54Base::From(*CComBase::CreateOneLine(0, 0, 1000, 1000));
    struct Row {
        const char* name;
        std::unique_ptr<CStroke> target;
        const char* line;
    };
    Row rows[] = {
        {"a vertical line down to the right", CComBase::CreateOneLine(600, -1000, 600, 2000),
         "line (300.000,300.000) (600.000,0.000)"},
        {"a circle round the foot on both sides", std::make_unique<CArc>(CDPoint(300, 300), 500.0, 0, 0.0, 0.0),
         "line (-53.553,653.553) (653.553,-53.553)"},
    };
    // The loop variable is a non-const reference because each target is moved out of its row into
    // the list; afterwards row.target is null and must not be used.
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        CMyObList targets;
        targets.AddTail(std::move(row.target));
        const Com54Targets index(targets);
        CMyObList out;
        // 300 sqrt 2 along the base is (300, 300).
        const double at = 300.0 * std::sqrt(2.0);
        // Equal start and end give a single line whatever the pitch. Both lengths are 0, yet the
        // lines extend about 424 and 500 from the base: with an index, the targets set the ends
        // and not the lengths.
        Com54MakeRow(base, at, at, 1000.0, 0.0, 0.0, &index, out);
        ASSERT_EQ(out.GetCount(), 1);
        EXPECT_EQ(Describe(out.GetAt(0)), row.line);
    }
}

} // namespace
} // namespace tarvek::cad::draw

namespace tarvek::cad::draw {
namespace {

TEST(OrthoRowTest, ThePreviewIsOneLineAtTheCursorThenTheRow)
{
    using namespace figure_test;
    OrthoTestBench bench;
    bench.AddLine(0, 0, 10000, 0);
    bench.dialogs->answer = kOrthoFixed;
    ASSERT_TRUE(bench.Driver().Start("CCom54"));
    ASSERT_EQ(bench.host->SizeInputs().size(), 1U);
    // The host keeps the record, so this reference shows its changes as the command goes on. The
    // input exists from the start but is shown once the base is picked, and it is hidden again
    // when the start is fixed.
    const SizeInputRecord& input = *bench.host->SizeInputs()[0];
    EXPECT_EQ(input.caption, "書出し位置");
    bench.Run({Press(5000, 3)});
    EXPECT_TRUE(input.shown);
    // The cursor is 40 off the base, and its foot on the base decides the position. Before the
    // start is set, the preview is a single line there, and the input shows 1500, the length along
    // the base.
    bench.Run({Move(1500, 40)});
    auto& command = dynamic_cast<CCom54&>(*bench.Driver().Running());
    ASSERT_EQ(command.Preview().GetCount(), 1);
    EXPECT_EQ(Describe(command.Preview().GetAt(0)), "line (1500.000,1000.000) (1500.000,-1000.000)");
    ASSERT_FALSE(input.shownValues.empty());
    EXPECT_EQ(input.shownValues.back(), 1500.0);
    bench.Run({Press(1500, 0)});
    EXPECT_FALSE(input.shown);
    // From the start at 1500 with pitch 1000 the lines stand at 1500, 2500 and 3500; the next, at
    // 4500, would be past the cursor.
    bench.Run({Move(3600, -20)});
    EXPECT_EQ(command.Preview().GetCount(), 3);
    // A press past the base's end gives the row to the end.
    bench.Run({Press(12000, 0)});
    EXPECT_FALSE(bench.Driver().IsRunning());
    // The end at 12000 is held to the base's length of 10000, so the positions run from 1500 to
    // 9500, which is nine lines beside the base. The command has ended by now, and the reference
    // taken above must no longer be used.
    EXPECT_EQ(bench.Live().size(), 1U + 9U);
}

} // namespace
} // namespace tarvek::cad::draw
