/*
 * Drives FrameQuantitySession as its window would, without showing one: a test fills a
 * CCom105table, opens a session, calls the handlers for clicks and typing, and compares Model and
 * State with the table, the library and the registered conditions. The host and the windows are
 * recorders that answer as the test sets them. Sessions are short-lived; FrameQuantityLibrary
 * carries the exit action, remembered values and dialog state from one to the next. Edits live in
 * the session until a step such as Close or a change of table stores them. Cell handlers take
 * column, then row, counted from 1, while the Model's arrays count from 0.
 */
#include "cad/slopecommands/engine/cribframe/Com103.h"
#include "cad/slopecommands/engine/cribframe/CribFrameSettings.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityLibrary.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityRecords.h"
#include "cad/slopecommands/engine/cribquantity/FrameQuantityLibrary.h"
#include "cad/slopecommands/engine/cribquantity/FrameQuantitySession.h"
#include "cad/slopecommands/engine/cribquantity/FrameReading.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadhost/engine/OpenDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// A host whose crib-frame tables a test can take away or replace (a closed
// drawing, another drawing).
class FrameSessionTestHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    // Counts the request before answering, so a test can tell a session that asks the host again
    // from one that goes on using a table pointer it got earlier.
    CCom105table* GetCom105Table() override
    {
        ++tableRequests;
        return answer;
    }
    // Null plays a closed drawing. The test owns the table pointed to, and it must outlive the
    // sessions that use it.
    CCom105table* answer = nullptr;
    int tableRequests = 0;
};

// Windows that answer as told and record what they were asked.
class FrameSessionTestWindows : public CribQuantityWindows {
public:
    // Here whileOpen plays the user: it gets the live session, may call its handlers, and its
    // return value becomes the result of the dialog. Left unset, the dialog cancels.
    FrameQuantityDialogResult RunFrameQuantityDialog(FrameQuantitySession& session) override
    {
        ++dialogRuns;
        if (whileOpen)
            return whileOpen(session);
        return FrameQuantityDialogResult::Cancel;
    }
    bool RunRenameDialog(std::string& name) override
    {
        // Recorded before the answer is looked at, so a cancelled rename leaves its trace too and
        // shows which name the session offered.
        renamedFrom.push_back(name);
        if (!renameTo)
            return false;
        // Written on acceptance only; after a cancel the caller's string is as it was.
        name = *renameTo;
        return true;
    }
    bool RunLabelStylesDialog(FrameLabelStyles& styles, const CLTypeArray* lineTypes) override
    {
        stylesShown.push_back(styles);
        // Only the presence of the list is kept, not the pointer, so nothing here depends on how
        // long the line types live.
        sawLineTypes = lineTypes != nullptr;
        if (!stylesTo)
            return false;
        styles = *stylesTo;
        return true;
    }
    MessageAnswer Ask(const Message& message) override
    {
        questions.push_back(message);
        // With no answer queued the message's own default is given. Tests rely on this to show
        // that a deletion nobody confirmed does not happen.
        if (answers.empty())
            return message.defaultAnswer;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // No test of the session gets as far as this dialog, so it just cancels.
    bool RunQuantityTableDialog(WAKU_INPUTDATA&, CWakuSuuryouHyouData&) override { return false; }

    std::function<FrameQuantityDialogResult(FrameQuantitySession&)> whileOpen;
    int dialogRuns = 0;
    // Unset means the user cancels the rename dialog; stylesTo works the same way for the label
    // styles.
    std::optional<std::string> renameTo;
    std::vector<std::string> renamedFrom;
    std::optional<FrameLabelStyles> stylesTo;
    std::vector<FrameLabelStyles> stylesShown;
    bool sawLineTypes = false;
    std::deque<MessageAnswer> answers;
    std::vector<Message> questions;
};

// A frame of a table as the tests write it.
Com105length frameSessionFrame(const std::string& no, const std::string& length, const std::string& kakko = "",
                               int use = 1, const std::string& name = "")
{
    Com105length f;
    f.strNo = no;
    f.strLength = length;
    f.strKakkoLength = kakko;
    // 1 counts the frame in the totals and shows it as ●; 0 keeps it in the table but out of the
    // totals and shows it as -.
    f.bUse = use;
    f.strEntName = name;
    return f;
}

// Each test gets fresh libraries and one drawing whose table list starts with a single empty
// table. The constructor may use windows although it is declared further down, because the body
// runs after all the members have been built.
class FrameSessionTest : public ::testing::Test {
protected:
    FrameSessionTest()
    {
        library.windows = windows;
        host.answer = &drawingTables;
    }

    // Makes a new session over the same libraries and host. A test that calls it twice therefore
    // sees what the library remembers, as the program does when the dialog is opened again.
    FrameQuantitySession Session() { return FrameQuantitySession(library, frameLength, cribFrame, conditions, host); }

    // A balloon as the frame-length command draws it: the number in the
    // circle, the length (and the bracketed one) on the leader, named.
    static std::unique_ptr<CPulloutBalloon> Balloon(const std::string& no, const std::string& lineText,
                                                    const std::string& name, double angle = 0.0)
    {
        auto b = std::make_unique<CPulloutBalloon>(nullptr, 1, lineText, no, "");
        b->AddPt(CDPoint(0, 0));
        b->AddPt(CDPoint(5, 5));
        // The angle of the line text decides between horizontal and vertical when the balloon is
        // read; at 0 the reading gives the horizontal kind.
        b->GetLineText().SetAngle(angle);
        b->SetEntName(name);
        return b;
    }
    static std::unique_ptr<CArc> Circle(double radius)
    {
        return std::make_unique<CArc>(CDPoint(0, 0), radius, 0, 0.0, 2 * M_PI);
    }

    // A drawing with the balloons (also put into the document) and circles,
    // read as a selection into the session.
    struct Pick {
        std::string no;
        std::string lineText;
        std::string name;
    };
    // Makes a selection and reads it into the session. Tests call it before Open and look at the
    // table afterwards, since that is the order in which a pick from the drawing reaches the
    // dialog.
    void ReadPicks(FrameQuantitySession& session, const std::vector<Pick>& picks, int gridPoints = 0,
                   int mainAnchors = 0, int subAnchors = 0)
    {
        CMyObList group;
        for (const Pick& p : picks) {
            // Two equal balloons are made, one owned by the document and one by the group. The
            // group can then be emptied at the end without taking away the balloon that the
            // session has to find in the drawing.
            host.Manage().AddTail(Balloon(p.no, p.lineText, p.name));
            group.AddTail(Balloon(p.no, p.lineText, p.name));
        }
        // A full circle of radius 2.0 is read as a grid point.
        for (int i = 0; i < gridPoints; ++i)
            group.AddTail(Circle(2.0));
        // Scale divisor 1 and diameter 200: main anchors have radius 100.
        for (int i = 0; i < mainAnchors; ++i)
            group.AddTail(Circle(100.0));
        // The sub anchor radius does not scale with the main one: 0.25 is recognised here beside
        // main anchors of radius 100 and in the reading tests beside 0.5.
        for (int i = 0; i < subAnchors; ++i)
            group.AddTail(Circle(0.25));
        // The state PickFromDrawing leaves behind, so the reading starts from where a real pick
        // would.
        library.exitAction = kFrameExitPick;
        session.ReadSelection(group);
        group.DeleteAll();
    }

    CCom105table drawingTables;
    FrameQuantityLibrary library;
    FrameLengthLibrary frameLength;
    CribFrameLibrary cribFrame;
    CribQuantityLibrary conditions;
    std::shared_ptr<FrameSessionTestWindows> windows = std::make_shared<FrameSessionTestWindows>();
    // Declared ahead of host, which is built from it; members are constructed in the order of
    // their declaration.
    CommandRegistry registry;
    FrameSessionTestHost host{registry};
};

TEST_F(FrameSessionTest, OpeningANewDrawingShowsItsOneEmptyTableAndTheHint)
{
    FrameQuantitySession session = Session();
    session.Open();
    const FrameQuantityModel& m = session.Model();
    EXPECT_EQ(m.tableNames, (std::vector<std::string>{"法枠延長 1"}));
    EXPECT_EQ(m.currentTable, 0);
    EXPECT_TRUE(m.list.empty());
    EXPECT_EQ(m.summary, "");
    // The radio shows the kind stored in the table, while State().kind is what the session works
    // with. The two can differ, as the test with more grid points than balloons shows.
    EXPECT_EQ(m.radio, -1); // the new table has no kind yet
    EXPECT_EQ(session.State().kind, kFrameKindNone);
    EXPECT_TRUE(m.bracketColumnHidden);
    EXPECT_FALSE(m.copyToBracketsEnabled);
    EXPECT_EQ(m.counts[0][0], "0");
    // The counts grid has one row each for grid points, main anchors and sub anchors; the second
    // column is the mark that lets the count be registered.
    EXPECT_EQ(m.counts[0][1], "-");
    EXPECT_EQ(m.addTableCheck, 1);
    EXPECT_EQ(m.message, kFrameReadingHint);
    EXPECT_EQ(session.State().table, &drawingTables);
    // Opening changed nothing of the drawing.
    EXPECT_TRUE(host.TableModifiedFlags().empty());
}

TEST_F(FrameSessionTest, EachOpeningAndReadingAsksForTheTablesAndForgetsThemWhenTheHostHasNone)
{
    CCom105table other;
    other.datas[0].strName = "別の図面";
    {
        FrameQuantitySession session = Session();
        // Constructing a session asks once and Open asks once more, so each pair adds two
        // requests.
        EXPECT_EQ(host.tableRequests, 1);
        session.Open();
    }
    EXPECT_EQ(host.tableRequests, 2);
    host.answer = &other;
    {
        FrameQuantitySession session = Session();
        session.Open();
        EXPECT_EQ(session.Model().tableNames, (std::vector<std::string>{"別の図面"}));
    }
    // The session of the block above is gone, yet the library still holds its table pointer. That
    // is why the next session has to ask again before it uses the pointer.
    EXPECT_EQ(library.dialog.table, &other);
    // The drawing closed: no tables; the dialog works on a list of its own
    // and never reaches the closed drawing's.
    host.answer = nullptr;
    FrameQuantitySession session = Session();
    session.Open();
    EXPECT_EQ(library.dialog.table, nullptr);
    // Without a host table the session edits a list kept in the library, so the handlers still
    // have a table to work on.
    EXPECT_EQ(&session.Tables(), &library.detached);
    session.NewTable();
    // The new table went into the detached list: the drawing shown before still has its one table,
    // and no drawing is marked modified.
    EXPECT_EQ(other.datas.size(), 1u);
    EXPECT_TRUE(host.TableModifiedFlags().empty());
    // A reading asks again.
    host.answer = &drawingTables;
    CMyObList empty;
    session.ReadSelection(empty);
    EXPECT_EQ(library.dialog.table, &drawingTables);
    // Three sessions with two requests each, 3 x 2 = 6, and one for the reading make 7. NewTable
    // asks for nothing.
    EXPECT_EQ(host.tableRequests, 7);
    library.ForgetTable();
    EXPECT_EQ(library.dialog.table, nullptr);
}

TEST_F(FrameSessionTest, ATableListWithoutTablesOrWithTheSelectionOutsideIsMadeValidFirst)
{
    drawingTables.datas.clear(); // as a drawing file of no tables leaves it
    // Out of range for any list this short; used as an index it would read past the end of the
    // vector.
    drawingTables.nCurSel = 5;
    FrameQuantitySession session = Session();
    session.Open();
    ASSERT_EQ(drawingTables.datas.size(), 1u);
    EXPECT_EQ(drawingTables.datas[0].strName, "法枠延長 1");
    EXPECT_EQ(drawingTables.nCurSel, 0);

    // There are two tables now and index 7 names neither. CurrentTable falls back to the first by
    // itself, so the list may be spoiled after Open as well.
    drawingTables.AddData();
    drawingTables.nCurSel = 7;
    EXPECT_EQ(&session.CurrentTable(), &drawingTables.datas[0]);
}

TEST_F(FrameSessionTest, AReadingFillsTheCurrentTableFromThePicksInOrder)
{
    FrameQuantitySession session = Session();
    // Given as 10, 2, 1 on purpose: sorted as text, 10 would come before 2. The number with blanks
    // around it must be stored trimmed, and the two-row text must be split into length and
    // bracketed length.
    ReadPicks(session, {{"10", "3.50", "B10"}, {" 2 ", "12.35\r\n(12.00)", "B2"}, {"1", "1.5", "B1"}}, 0, 0, 0);
    session.Open();
    const CCom105data& table = drawingTables.datas[0];
    ASSERT_EQ(table.lengths.size(), 3u);
    EXPECT_EQ(table.lengths[0], frameSessionFrame("1", "1.5", "", 1, "B1"));
    EXPECT_EQ(table.lengths[1], frameSessionFrame("2", "12.35", "(12.00)", 1, "B2"));
    EXPECT_EQ(table.lengths[2], frameSessionFrame("10", "3.50", "", 1, "B10"));
    EXPECT_EQ(table.nKind, kFrameKindHorizontal);
    const FrameQuantityModel& m = session.Model();
    EXPECT_EQ(m.list[1], (std::array<std::string, 4>{"2", "12.35", "(12.00)", "●"}));
    // Taken from the level texts of the balloons, since the new table had no kind of its own.
    EXPECT_EQ(m.radio, kFrameKindHorizontal);
    // 1.5 + 12.35 + 3.50 with the most decimals read (2).
    EXPECT_EQ(m.summary, "合計 3ヶ所 , 長さ 17.35 m");
    EXPECT_EQ(m.bracketCheck, 1);
    EXPECT_FALSE(m.bracketColumnHidden);
    EXPECT_TRUE(m.copyToBracketsEnabled);
    // The drawing's balloons of the table are selected.
    EXPECT_EQ(host.Manage().IsSnaped(), 1);
    // Reading and opening together mark the drawing once.
    EXPECT_EQ(host.TableModifiedFlags(), (std::vector<int>{1}));
}

TEST_F(FrameSessionTest, MoreGridPointsThanAcceptedBalloonsMarksThemAndRegistersNoLength)
{
    // A kind chosen beforehand must survive in the table even though the reading sets the
    // session's working kind to none.
    drawingTables.datas[0].nKind = kFrameKindVertical;
    FrameQuantitySession session = Session();
    // Three grid points against one accepted balloon mark the grid points and switch the length
    // off. One main anchor is not more than one balloon and stays unmarked: the comparison is
    // strict.
    ReadPicks(session, {{"1", "10.00", "B1"}}, 3, 1, 0);
    session.Open();
    const FrameQuantityModel& m = session.Model();
    EXPECT_EQ(m.counts[0], (std::array<std::string, 2>{"3", "●"}));
    EXPECT_EQ(m.counts[1], (std::array<std::string, 2>{"1", "-"})); // not above the one balloon
    EXPECT_EQ(session.State().kind, kFrameKindNone);
    // The radio buttons show the table's kind all the same.
    EXPECT_EQ(m.radio, kFrameKindVertical);
    // The marks cannot be toggled while the kind is 3.
    session.ListCellClicked(4, 1);
    EXPECT_EQ(m.list[0][3], "●");

    // Ok closes but registers nothing by itself. RegisterAfterOk is a separate call that comes
    // after it.
    EXPECT_EQ(session.Ok(), FrameDialogStep::CloseOk);
    session.RegisterAfterOk();
    EXPECT_EQ(conditions.m_inputData.gridPoints, 3);
    // Still at the unset value, so a length entered in the conditions by other means would not be
    // overwritten.
    EXPECT_EQ(conditions.m_inputData.verticalLength, kUnsetDouble);
    EXPECT_EQ(conditions.m_inputData.mainAnchors, kUnsetInt);

    // A radio button clicked lifts it.
    session.ChooseKind(kFrameKindVertical);
    // ChooseKind replaced the working kind, so the same call now writes the 10.00 of the one
    // balloon as the vertical length.
    session.RegisterAfterOk();
    EXPECT_DOUBLE_EQ(conditions.m_inputData.verticalLength, 10.0);
}

TEST_F(FrameSessionTest, TheCountsReadGoWithTheTableAndTheMessageReportsThem)
{
    FrameQuantitySession session = Session();
    // The second balloon's text holds no digit, so it is not accepted and gives the table no
    // frame.
    ReadPicks(session, {{"1", "10.00", "B1"}, {"2", "－", "B2"}}, 2, 1, 4);
    session.Open();
    const CCom105data& table = drawingTables.datas[0];
    // The counts are stored with the table and not just in the session, so they come back when the
    // table is shown again.
    EXPECT_EQ(table.nKoushiten, 2);
    EXPECT_EQ(table.nMainAnc, 1);
    EXPECT_EQ(table.nSubAnc, 4);
    // Shown from the table: 7 circles, all of them grid points or anchors;
    // the table's one frame as the pull-outs.
    EXPECT_EQ(session.Model().message, "7 個の円が選択されました。\n1 個の引出し寸法が選択されました。\n");
    // What the user types in the counts grid goes into the table too.
    session.CountCellChanged(1, 1, "12");
    // The typed count waits in the session until Close stores it, turning the 2 that was read into
    // 12.
    session.Close();
    EXPECT_EQ(table.nKoushiten, 12);
    EXPECT_EQ(session.State().gridPoints, 12);
}

TEST_F(FrameSessionTest, CirclesWithoutAnAcceptedBalloonKeepTheFramesAndTakeTheCounts)
{
    // Frames already in the table. A selection of circles alone must not empty it, as it would if
    // a reading always replaced the frames.
    drawingTables.datas[0].lengths = {frameSessionFrame("1", "5.00", "", 1, "B1"),
                                      frameSessionFrame("2", "7.25", "", 1, "B2")};
    drawingTables.datas[0].nKind = kFrameKindHorizontal;
    FrameQuantitySession session = Session();
    ReadPicks(session, {}, 4, 0, 2);
    session.Open();
    const CCom105data& table = drawingTables.datas[0];
    ASSERT_EQ(table.lengths.size(), 2u);
    EXPECT_EQ(table.lengths[1].strLength, "7.25");
    EXPECT_EQ(table.nKoushiten, 4);
    EXPECT_EQ(table.nSubAnc, 2);
    // The summary shows the frames kept.
    EXPECT_DOUBLE_EQ(session.State().lengthTotal, 12.25);
    EXPECT_EQ(session.Model().list.size(), 2u);
}

TEST_F(FrameSessionTest, DeletingTablesAsksAndMovesTheSelection)
{
    drawingTables.AddData();
    drawingTables.AddData();
    // Only the second table gets contents, so the checks below can tell that it is really shown
    // once it has moved to the front.
    drawingTables.datas[1].lengths = {frameSessionFrame("1", "2.00")};
    drawingTables.datas[1].nKoushiten = 9;
    drawingTables.nCurSel = 0;
    FrameQuantitySession session = Session();
    session.Open();

    // No (the default) leaves everything.
    session.DeleteTable();
    ASSERT_EQ(windows->questions.size(), 1u);
    const Message& q = windows->questions[0];
    EXPECT_EQ(q.text, "「法枠延長 1」を削除します。\nよろしいですか？");
    EXPECT_EQ(q.caption, "削除");
    EXPECT_EQ(q.buttons, MessageButtons::YesNo);
    EXPECT_EQ(q.defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(q.icon, MessageIcon::Exclamation);
    EXPECT_EQ(drawingTables.datas.size(), 3u);
    // A deletion that was declined does not mark the drawing.
    EXPECT_TRUE(host.TableModifiedFlags().empty());

    // Deleting the first of three selects the new first, shown whole.
    windows->answers = {MessageAnswer::Yes};
    session.DeleteTable();
    ASSERT_EQ(drawingTables.datas.size(), 2u);
    EXPECT_EQ(drawingTables.nCurSel, 0);
    // Tables keep their names when one before them goes; they are not numbered anew.
    EXPECT_EQ(drawingTables.datas[0].strName, "法枠延長 2");
    EXPECT_EQ(session.Model().list.size(), 1u);
    // 9 grid points against the table's one frame: the mark is worked out again for the table that
    // is now shown.
    EXPECT_EQ(session.Model().counts[0], (std::array<std::string, 2>{"9", "●"}));
    EXPECT_EQ(host.TableModifiedFlags(), (std::vector<int>{1}));

    // Deleting the second selects the one before it.
    drawingTables.nCurSel = 1;
    // Two tables are left and the last is selected. After its deletion index 1 would lie outside
    // the list, so the selection has to step back.
    windows->answers = {MessageAnswer::Yes};
    session.DeleteTable();
    EXPECT_EQ(drawingTables.nCurSel, 0);
    EXPECT_EQ(drawingTables.datas[0].strName, "法枠延長 2");
    // The last one gone: one new table, 法枠延長 1, selected.
    windows->answers = {MessageAnswer::Yes};
    session.DeleteTable();
    // The list never stays empty, because the handlers need a current table.
    ASSERT_EQ(drawingTables.datas.size(), 1u);
    EXPECT_EQ(drawingTables.datas[0].strName, "法枠延長 1");
    EXPECT_EQ(drawingTables.nCurSel, 0);
    EXPECT_EQ(session.Model().tableNames, (std::vector<std::string>{"法枠延長 1"}));
}

TEST_F(FrameSessionTest, ClearAllAsksAndLeavesOneTable)
{
    drawingTables.AddData();
    drawingTables.datas[1].lengths = {frameSessionFrame("1", "2.00")};
    FrameQuantitySession session = Session();
    session.Open();
    // No answer is queued, so the default No applies and both tables stay.
    session.ClearAll();
    EXPECT_EQ(drawingTables.datas.size(), 2u);
    ASSERT_EQ(windows->questions.size(), 1u);
    EXPECT_EQ(windows->questions[0].text, "全ての表のデータを削除します。\nよろしいですか？");
    EXPECT_EQ(windows->questions[0].caption, "全てクリア");
    EXPECT_EQ(windows->questions[0].defaultAnswer, MessageAnswer::No);

    // Leftovers of a reading, an exit action and a remembered pick. A confirmed clear has to drop
    // them with the tables, or they would refer to frames that no longer exist.
    library.exitAction = kFrameExitPick;
    library.dialog.picks = {{"1.00", "1", "B1"}};
    windows->answers = {MessageAnswer::Yes};
    session.ClearAll();
    ASSERT_EQ(drawingTables.datas.size(), 1u);
    EXPECT_EQ(drawingTables.datas[0].strName, "法枠延長 1");
    EXPECT_TRUE(drawingTables.datas[0].lengths.empty());
    EXPECT_EQ(library.exitAction, kFrameExitNone);
    EXPECT_TRUE(library.dialog.picks.empty());
    EXPECT_EQ(session.Model().tableNames, (std::vector<std::string>{"法枠延長 1"}));
    // One mark for two calls: only the confirmed one changed the drawing.
    EXPECT_EQ(host.TableModifiedFlags(), (std::vector<int>{1}));
}

TEST_F(FrameSessionTest, NewTableSwitchingAndRenamingKeepEachTablesOwnFrames)
{
    drawingTables.datas[0].lengths = {frameSessionFrame("1", "4.00"), frameSessionFrame("2", "6.00")};
    drawingTables.datas[0].nKind = kFrameKindVertical;
    FrameQuantitySession session = Session();
    session.Open();
    // Left over from an earlier Ok; NewTable must reset it so that it is not acted on again.
    library.exitAction = kFrameExitAddTable;
    session.NewTable();
    EXPECT_EQ(library.exitAction, kFrameExitNone);
    ASSERT_EQ(drawingTables.datas.size(), 2u);
    // The new table is appended and selected at once, so its empty list is what is shown.
    EXPECT_EQ(drawingTables.nCurSel, 1);
    EXPECT_TRUE(session.Model().list.empty());
    EXPECT_EQ(session.Model().tableNames, (std::vector<std::string>{"法枠延長 1", "法枠延長 2"}));
    // Chosen in the session only. It reaches the second table when SelectTable leaves it, and must
    // not spill over into the first, which keeps its vertical kind.
    session.ChooseKind(kFrameKindTotal);
    session.SelectTable(0);
    EXPECT_EQ(drawingTables.datas[1].nKind, kFrameKindTotal); // stored when leaving it
    EXPECT_TRUE(drawingTables.datas[1].lengths.empty());
    EXPECT_EQ(session.Model().list.size(), 2u);
    EXPECT_EQ(session.Model().radio, kFrameKindVertical);
    EXPECT_EQ(session.State().kind, kFrameKindVertical);
    // Shown with the decimals its lengths tell ("4.00" tells one).
    EXPECT_EQ(session.Model().summary, "合計 2ヶ所 , 長さ 10.0 m");
    // An index outside the list is ignored and the current table stays.
    session.SelectTable(5); // no such table
    EXPECT_EQ(drawingTables.nCurSel, 0);

    windows->renameTo = "北側";
    session.RenameTable();
    // The dialog is offered the current name to edit.
    EXPECT_EQ(windows->renamedFrom, (std::vector<std::string>{"法枠延長 1"}));
    EXPECT_EQ(drawingTables.datas[0].strName, "北側");
    EXPECT_EQ(session.Model().tableNames[0], "北側");
    windows->renameTo.reset(); // cancel
    session.RenameTable();
    EXPECT_EQ(drawingTables.datas[0].strName, "北側");
    // The list is compared whole, so a mark added by the cancelled rename or by the choice of a
    // missing table would fail here.
    EXPECT_EQ(host.TableModifiedFlags(), (std::vector<int>{1, 1, 1}));
}

TEST_F(FrameSessionTest, UncheckingAFrameTakesItOutOfTheSummaryButKeepsItInTheTable)
{
    drawingTables.datas[0].lengths = {frameSessionFrame("1", "4.25"), frameSessionFrame("2", "6.00")};
    drawingTables.datas[0].nKind = kFrameKindHorizontal;
    // Gives the summary two decimals; with them 6.00 is shown as 6.00 and not shortened.
    library.maxDecimals = 2;
    FrameQuantitySession session = Session();
    session.Open();
    // Column 4 is the mark and row 1 the first frame, which is list[0][3] in the model.
    session.ListCellClicked(4, 1);
    EXPECT_EQ(session.Model().list[0][3], "-");
    EXPECT_EQ(session.Model().summary, "合計 1ヶ所 , 長さ 6.00 m");
    session.ListCellClicked(3, 1); // another column: nothing
    // One past the two rows; a click below the list must not index past its end.
    session.ListCellClicked(4, 3); // no such row
    session.Close();
    ASSERT_EQ(drawingTables.datas[0].lengths.size(), 2u);
    // The unchecked frame is stored with its use flag at 0 rather than removed, so it can be
    // checked again later.
    EXPECT_EQ(drawingTables.datas[0].lengths[0].bUse, 0);
    EXPECT_EQ(library.exitAction, kFrameExitClose);
    EXPECT_EQ(session.TableSource().table->lengths.size(), 2u);
    // Unchecking all empties the summary.
    session.ListCellClicked(4, 2);
    // The session itself blanks the summary when no frame counts; FormatSummary would give a text
    // with 0 places for the same numbers.
    EXPECT_EQ(session.Model().summary, "");
}

TEST_F(FrameSessionTest, ALengthOfZeroOrLessGetsItsBalloonsTextBackOnlyInRowsOfThatPick)
{
    FrameQuantitySession session = Session();
    // The first text has blanks around the length and a second row; what comes back below is just
    // the trimmed first row, 12.35.
    ReadPicks(session, {{"1", " 12.35 \r\n(12.00)", "B1"}, {"2", "8.50", "B2"}});
    session.Open();
    struct Case {
        std::string typed;
        std::string shown;
    };
    // 0, a negative length and a text without a number count as no length and are replaced by the
    // balloon's. 9.75 is above zero and stays as typed.
    const Case cases[] = {{"0", "12.35"}, {"-3", "12.35"}, {"abc", "12.35"}, {"9.75", "9.75"}};
    for (const Case& c : cases) {
        session.ListCellChanged(2, 1, c.typed);
        EXPECT_EQ(session.Model().list[0][1], c.shown) << c.typed;
    }
    // 9.75 + 8.50
    EXPECT_DOUBLE_EQ(session.State().lengthTotal, 18.25);

    // Another table's rows came from no pick: left as typed.
    session.NewTable();
    // Put straight into the table, behind the session's back, so SelectTable has to be called for
    // the row to be shown.
    drawingTables.datas[1].lengths = {frameSessionFrame("1", "3.00", "", 1, "X")};
    session.SelectTable(1);
    session.ListCellChanged(2, 1, "0");
    // The picks of the first table are still remembered, and row 1 must not borrow its length from
    // them.
    EXPECT_EQ(session.Model().list[0][1], "0");
}

TEST_F(FrameSessionTest, CopyingLengthsIntoBracketsRoundsByTheSecondRowsSettings)
{
    drawingTables.datas[0].lengths = {frameSessionFrame("1", "12.345"), frameSessionFrame("2", "abc"),
                                      frameSessionFrame("3", "1e400")};
    drawingTables.datas[0].nKind = kFrameKindHorizontal;
    struct Case {
        int rounding;
        int digits;
        std::string first;
    };
    // Half up, down, up, none.
    const Case cases[] = {{1, 2, "(12.35)"}, {2, 2, "(12.34)"}, {0, 1, "(12.4)"}, {1, 0, "(12)"}};
    for (const Case& c : cases) {
        // The session works on its own copies of these settings, so each case sets them first and
        // then opens a new session.
        frameLength.settings.nKETA2 = c.digits;
        frameLength.settings.nMARUME2 = c.rounding;
        FrameQuantitySession session = Session();
        session.Open();
        session.CopyLengthsToBrackets();
        EXPECT_EQ(session.Model().list[0][2], c.first) << c.rounding << " " << c.digits;
    }
    // The settings of the last case still hold, half up with 0 digits, which is why the zeros
    // below have no decimals.
    FrameQuantitySession session = Session();
    session.Open();
    session.CopyLengthsToBrackets();
    // No number, and a number too large for a double, read 0.
    EXPECT_EQ(session.Model().list[1][2], "(0)");
    EXPECT_EQ(session.Model().list[2][2], "(0)");
    // 12 + 0 + 0: the total follows the rounded brackets and not the length 12.345.
    EXPECT_DOUBLE_EQ(session.State().kakkoTotal, 12.0);
}

TEST_F(FrameSessionTest, TheBracketBoxShowsTheColumnAndEnablesTheCopy)
{
    FrameQuantitySession session = Session();
    session.Open();
    // The box, the column and the copy button move together, even with no frame in the table.
    session.SetBracket(true);
    EXPECT_FALSE(session.Model().bracketColumnHidden);
    EXPECT_TRUE(session.Model().copyToBracketsEnabled);
    EXPECT_EQ(session.State().bracket, 1);
    session.SetBracket(false);
    EXPECT_TRUE(session.Model().bracketColumnHidden);
    EXPECT_FALSE(session.Model().copyToBracketsEnabled);
}

TEST_F(FrameSessionTest, TheRegisterButtonsWriteTheConditionsByKindAndFlag)
{
    drawingTables.datas[0].lengths = {frameSessionFrame("1", "30.5")};
    struct Case {
        int kind;
        double la;
        double lb;
        double lo;
        int separate;
    };
    // The expected lengths stand in the order vertical, horizontal, total. A total and a missing
    // kind both go to the total length with separate lengths off, unlike RegisterAfterOk, which
    // writes no length when the kind is none.
    const Case cases[] = {{kFrameKindHorizontal, kUnsetDouble, 30.5, kUnsetDouble, 1},
                          {kFrameKindVertical, 30.5, kUnsetDouble, kUnsetDouble, 1},
                          {kFrameKindTotal, kUnsetDouble, kUnsetDouble, 30.5, 0},
                          {kFrameKindNone, kUnsetDouble, kUnsetDouble, 30.5, 0}};
    for (const Case& c : cases) {
        // Back to unset for each case, otherwise the length registered by the case before would
        // still be there.
        conditions.m_inputData = WAKU_INPUTDATA();
        FrameQuantitySession session = Session();
        session.Open();
        session.ChooseKind(c.kind);
        session.RegisterLengthTotal();
        EXPECT_EQ(conditions.m_inputData.verticalLength, c.la) << c.kind;
        EXPECT_EQ(conditions.m_inputData.horizontalLength, c.lb) << c.kind;
        EXPECT_EQ(conditions.m_inputData.totalLength, c.lo) << c.kind;
        EXPECT_EQ(conditions.m_inputData.separateLengths, c.separate) << c.kind;
    }

    conditions.m_inputData = WAKU_INPUTDATA();
    FrameQuantitySession session = Session();
    session.Open();
    session.CountCellChanged(1, 1, "50");
    session.CountCellChanged(1, 2, "20");
    session.CountCellChanged(1, 3, "100");
    // Clicking column 2 toggles a mark. Typing a count does not set it: main anchors hold 20 but
    // stay unmarked.
    session.CountCellClicked(2, 1);
    session.CountCellClicked(2, 3);
    session.CountCellClicked(1, 2); // the count column: nothing
    EXPECT_EQ(session.Model().counts[0][1], "●");
    EXPECT_EQ(session.Model().counts[1][1], "-");
    session.RegisterCounts();
    EXPECT_EQ(conditions.m_inputData.gridPoints, 50);
    // 20 was typed but not marked, so RegisterCounts leaves the condition unset.
    EXPECT_EQ(conditions.m_inputData.mainAnchors, kUnsetInt);
    EXPECT_EQ(conditions.m_inputData.subAnchors, 100);
    // A second click on the same mark takes it off again.
    session.CountCellClicked(2, 3);
    EXPECT_EQ(session.State().registerSubAnchors, 0);
}

TEST_F(FrameSessionTest, OkPickAndCloseSetTheExitActionAndStoreTheGrid)
{
    drawingTables.datas[0].lengths = {frameSessionFrame("1", "4.00", "", 1, "B1")};
    host.Manage().AddTail(Balloon("1", "4.00", "B1"));
    FrameQuantitySession session = Session();
    session.Open();
    EXPECT_EQ(host.Manage().IsSnaped(), 1);

    // The number is trimmed when it goes into the table.
    session.ListCellChanged(1, 1, "  7 ");
    // PickFromDrawing and Close both end the dialog as cancelled. The caller tells them apart by
    // the library's exit action, so that has to be set before the window closes.
    EXPECT_EQ(session.PickFromDrawing(), FrameDialogStep::CloseCancel);
    EXPECT_EQ(library.exitAction, kFrameExitPick);
    // The balloons selected by Open are released, so they do not mix with what the user picks
    // next.
    EXPECT_EQ(host.Manage().IsSnaped(), 0);
    EXPECT_EQ(drawingTables.datas[0].lengths[0].strNo, "7");

    // Ok sets the same exit action with the box on or off. Whether a table is wanted is read from
    // addTable, which the library also remembers for the next opening.
    session.SetAddTable(false);
    EXPECT_EQ(session.Ok(), FrameDialogStep::CloseOk);
    EXPECT_EQ(library.exitAction, kFrameExitAddTable);
    EXPECT_EQ(library.rememberedAddTable, 0);
    EXPECT_EQ(session.TableSource().addTable, 0);

    EXPECT_EQ(session.Close(), FrameDialogStep::CloseCancel);
    EXPECT_EQ(library.exitAction, kFrameExitClose);
    // Closing without a change leaves the drawing unmarked.
    EXPECT_EQ(host.TableModifiedFlags(), (std::vector<int>{1}));
}

TEST_F(FrameSessionTest, TheStoreWritesTheDigitCopiesBackAndTheSettingsDialogEditsThem)
{
    FrameQuantitySession session = Session();
    session.Open();
    session.LabelSettings();
    ASSERT_EQ(windows->stylesShown.size(), 1u);
    // The order is digits 1 and 2, rounding 1 and 2, line types 1 and 2, as the stored values
    // further down confirm.
    EXPECT_EQ(windows->stylesShown[0], (FrameLabelStyles{2, 2, 1, 1, 0, 0}));
    EXPECT_TRUE(windows->sawLineTypes);
    // Six values that differ from those shown before, so a swapped or forgotten field is noticed.
    windows->stylesTo = FrameLabelStyles{3, 1, 2, 0, 4, 5};
    session.LabelSettings();
    EXPECT_EQ(frameLength.settings.nKETA1, 2); // until stored
    session.Close();
    EXPECT_EQ(frameLength.settings.nKETA1, 3);
    EXPECT_EQ(frameLength.settings.nKETA2, 1);
    EXPECT_EQ(frameLength.settings.nMARUME1, 2);
    EXPECT_EQ(frameLength.settings.nMARUME2, 0);
    // The line types live in the dialog only.
    EXPECT_EQ(library.dialog.lineType2, 5);
    EXPECT_EQ(frameLength.settings.txtLT2, 0);
    EXPECT_EQ(session.TableSource().digits1, 3);
}

TEST_F(FrameSessionTest, TheClipboardTextIsTheListWithItsHeadings)
{
    drawingTables.datas[0].lengths = {frameSessionFrame("1", "4.00", "(4.00)"), frameSessionFrame("2", "5.5", "", 0)};
    FrameQuantitySession session = Session();
    session.Open();
    // Tabs part the columns and each row ends in a line break. An empty bracket keeps its place as
    // two tabs in a row, and an unchecked frame is still listed.
    EXPECT_EQ(session.ClipboardText(), "番号文字\t長さ\t( 長さ ）\t登録\n1\t4.00\t(4.00)\t●\n2\t5.5\t\t-\n");
    session.SetBracket(false);
    // Hiding the column removes its heading as well as its cells, so headings and values stay
    // lined up.
    EXPECT_EQ(session.ClipboardText(), "番号文字\t長さ\t登録\n1\t4.00\t●\n2\t5.5\t-\n");
}

TEST_F(FrameSessionTest, RunOpensThenShowsTheWindowAndTheStandInCancels)
{
    drawingTables.datas[0].strName = "南";
    windows->whileOpen = [](FrameQuantitySession& s) {
        // The names are already there while the window is up, so Run has opened the session before
        // showing it.
        EXPECT_EQ(s.Model().tableNames, (std::vector<std::string>{"南"}));
        s.Ok();
        return FrameQuantityDialogResult::Ok;
    };
    FrameQuantitySession session = Session();
    EXPECT_EQ(session.Run(), FrameQuantityDialogResult::Ok);
    EXPECT_EQ(windows->dialogRuns, 1);
    EXPECT_EQ(library.exitAction, kFrameExitAddTable);

    library.windows = std::make_shared<StandInCribQuantityWindows>();
    // Cleared so that the check below can show that a cancelled Run leaves it untouched.
    library.exitAction = kFrameExitNone;
    FrameQuantitySession again = Session();
    EXPECT_EQ(again.Run(), FrameQuantityDialogResult::Cancel);
    ASSERT_FALSE(host.GuideTexts().empty());
    EXPECT_EQ(host.GuideTexts().back(), "この画面はまだ使用できません。");
    EXPECT_EQ(library.exitAction, kFrameExitNone);
    // The stand-in's questions answer No, so nothing is deleted.
    again.DeleteTable();
    EXPECT_EQ(drawingTables.datas.size(), 1u);
}

TEST_F(FrameSessionTest, RegisteringAfterOkFollowsTheTablesKindAndTheFlags)
{
    FrameQuantitySession session = Session();
    ReadPicks(session, {{"1", "10.00", "B1"}, {"2", "20.00", "B2"}, {"3", "30.00", "B3"}}, 0, 6, 0);
    // The 6 main anchors set their own mark but leave the kind alone, unlike surplus grid points,
    // which switch the length off.
    session.Open();
    // 6 main anchors above 3 accepted balloons: marked; the kind read is 0.
    EXPECT_EQ(session.State().registerMainAnchors, 1);
    // Set beforehand because the register button would turn it to 1 for a horizontal length;
    // RegisterAfterOk must not.
    conditions.m_inputData.separateLengths = 0;
    session.Ok();
    session.RegisterAfterOk();
    // 10 + 20 + 30. The grid points, none of which were read, stay unset below.
    EXPECT_DOUBLE_EQ(conditions.m_inputData.horizontalLength, 60.0);
    EXPECT_EQ(conditions.m_inputData.separateLengths, 0); // left alone
    EXPECT_EQ(conditions.m_inputData.mainAnchors, 6);
    EXPECT_EQ(conditions.m_inputData.gridPoints, kUnsetInt);
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

// The program's host: a table edit marks the drawing modified, and a drawing
// read in its place brings its own tables.
TEST(FrameSessionDrawing, TableEditsMarkTheDrawingAndAReplacedDrawingIsNeverReached)
{
    CommandRegistry registry;
    OpenDrawing drawing(registry, nullptr);
    FrameQuantityLibrary library;
    library.windows = std::make_shared<FrameSessionTestWindows>();
    FrameLengthLibrary frameLength;
    CribFrameLibrary cribFrame;
    CribQuantityLibrary conditions;
    {
        // In a scope of its own, so this session is gone before the drawing it works on is
        // replaced.
        FrameQuantitySession session(library, frameLength, cribFrame, conditions, drawing);
        session.Open();
        session.Close();
        // Opening and closing without an edit is not a change.
        EXPECT_FALSE(drawing.IsModified());
        session.NewTable();
        EXPECT_TRUE(drawing.IsModified());
        EXPECT_EQ(drawing.Data().com105.datas.size(), 2u);
    }
    auto next = std::make_unique<DrawingData>();
    // New drawing data already holds one table, which is just renamed here.
    next->com105.datas[0].strName = "読んだ図面";
    drawing.Replace(std::move(next), "");
    FrameQuantitySession session(library, frameLength, cribFrame, conditions, drawing);
    // Checked before Open: the constructor alone already puts the new drawing's tables in place of
    // the pointer the library kept.
    EXPECT_EQ(library.dialog.table, &drawing.Data().com105);
    session.Open();
    EXPECT_EQ(session.Model().tableNames, (std::vector<std::string>{"読んだ図面"}));
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

TEST_F(FrameSessionTest, ATableShownAgainTotalsOnlyItsCountedFrames)
{
    // One frame with a bracket, one unchecked and one whose length is wrapped in other text, to
    // show what each adds to the totals.
    drawingTables.datas[0].lengths = {frameSessionFrame("1", "4.00", "(4.50)"), frameSessionFrame("2", "6.00", "", 0),
                                      frameSessionFrame("3", "L=2.25m")};
    drawingTables.datas[0].nKind = kFrameKindHorizontal;
    library.maxDecimals = 2;
    FrameQuantitySession session = Session();
    session.Open();
    // 4.00 + 2.25 (its numeric part); the unchecked 6.00 left out.
    EXPECT_DOUBLE_EQ(session.State().lengthTotal, 6.25);
    // The first frame's bracket alone; the third frame has none.
    EXPECT_DOUBLE_EQ(session.State().kakkoTotal, 4.5);
    EXPECT_EQ(session.Model().summary, "合計 2ヶ所 , 長さ 6.25 m");
    EXPECT_DOUBLE_EQ(session.TableSource().totalLength, 6.25);

    // A bracketed length typed counts at once.
    session.ListCellChanged(3, 3, "(2.00)");
    // 4.5 + 2.0, without a store or a change of table in between.
    EXPECT_DOUBLE_EQ(session.State().kakkoTotal, 6.5);
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

TEST(FrameSessionStandIn, TheStandInSaysTheWindowIsNotThereAndCancels)
{
    // Keeps the messages instead of showing them, so the notice can be checked.
    auto messages = std::make_shared<RecordingMessageSink>();
    StandInCribQuantityWindows windows(messages);
    WAKU_INPUTDATA input;
    CWakuSuuryouHyouData rows;
    EXPECT_FALSE(windows.RunQuantityTableDialog(input, rows));
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, "この画面はまだ使用できません。");
    std::string name = "法枠延長 1";
    EXPECT_FALSE(windows.RunRenameDialog(name));
    // A refused dialog hands the name back unchanged.
    EXPECT_EQ(name, "法枠延長 1");
    FrameLabelStyles styles;
    EXPECT_FALSE(windows.RunLabelStylesDialog(styles, nullptr));
    Message question;
    question.buttons = MessageButtons::YesNo;
    question.defaultAnswer = MessageAnswer::No;
    // The default is returned, so a yes-or-no question whose default is No is declined.
    EXPECT_EQ(windows.Ask(question), MessageAnswer::No);
}

TEST(FrameSessionStandIn, TheLibraryStartsWithTheStandInAndItsRememberedValues)
{
    FrameQuantityLibrary library;
    EXPECT_NE(dynamic_cast<StandInCribQuantityWindows*>(library.windows.get()), nullptr);
    EXPECT_EQ(library.exitAction, kFrameExitNone);
    // This is why the add-table box is checked at the first opening.
    EXPECT_EQ(library.rememberedAddTable, 1);
    EXPECT_EQ(library.maxDecimals, 0);
    EXPECT_EQ(library.dialog.table, nullptr);
    EXPECT_EQ(library.dialog.lineType1, 0);
    EXPECT_EQ(library.dialog.lineType2, 0);
}

} // namespace
} // namespace tarvek::cad::slope
