// The conditions form's way into the library: what each named operation
// takes from and leaves in the library's state.

#include "anchorcalc/engine/ConditionsSession.h"
#include "anchorcalc/tests/AnchorStateAccess.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "common/MessageSink.h"

#include <gtest/gtest.h>

namespace tarvek::anchor {
namespace {

// Gives each test a fresh library with a session on top, and direct access to the library's state.
// The members are built in the order they are declared, so sink must stay before lib, and lib
// before session and s, which refer to it.
class ConditionsSessionTest : public ::testing::Test {
protected:
    RecordingMessageSink sink;
    clsAnchor lib{sink};
    ConditionsSession session{lib};
    AnchorState& s = MutableState(lib);

    // One used entry of anchorage-device type `teityaku`.
    static typANCINF caseWithDevice(std::int16_t teityaku)
    {
        typANCINF c;
        c.intTendonNum = 1;
        c.usrTENDON[0].TeityakuType = teityaku;
        // A value the tests can recognise, to prove that this case has reached the library.
        c.usrCond[1].sngResFri = 0.6f;
        return c;
    }
};

TEST_F(ConditionsSessionTest, OpeningCopiesTheLibrarysValuesAndResetsTheClosingCode)
{
    s.CurrentAncData.usrCond[1].sngResFri = 0.45f;
    s.UnitFlag = 1;
    s.CurSelectType = 2;
    s.CurSelectAncNumType = 0;
    s.CurDataCheck = std::make_shared<CDataCheck>();
    // A code left from an earlier closing; opening must set it back to 0, so that it is not taken
    // for the result of the new session.
    s.ConditionsCloseCode = 3;
    s.IsIjikanri = true;
    s.DodomeSuihei = true;

    ConditionsOpening opening = session.Open();
    EXPECT_EQ(opening.Case, s.CurrentAncData);
    EXPECT_EQ(opening.UnitFlag, 1);
    EXPECT_EQ(opening.SelectType, 2);
    EXPECT_EQ(opening.SelectAncNumType, 0);
    EXPECT_TRUE(opening.MaintenanceWall);
    ASSERT_TRUE(opening.Filter);
    EXPECT_NE(opening.Filter, s.CurDataCheck); // a copy, not the case's own filter
    EXPECT_EQ(s.ConditionsCloseCode, 0);

    // Editing the copy leaves the library's case alone.
    opening.Case.usrCond[1].sngResFri = 0.8f;
    EXPECT_EQ(s.CurrentAncData.usrCond[1].sngResFri, 0.45f);
}

TEST_F(ConditionsSessionTest, APositiveCloseHandsTheCaseBackWithTheAnchorageRule)
{
    // Device type 2 with method 1 takes the current heads, so the indexes become 4 and 5. Accept
    // applies this rule while handing the case back.
    s.CurTeityakuMethod = 1;
    s.CurLiftoffHead = 4;
    s.CurFixHead = 5;
    auto filter = std::make_shared<CDataCheck>();
    session.Accept(caseWithDevice(2), 1, filter);
    EXPECT_EQ(s.CurrentAncData.usrCond[1].sngResFri, 0.6f);
    EXPECT_EQ(s.CurrentAncData.usrTENDON[0].LiftoffIndex, 4);
    EXPECT_EQ(s.CurrentAncData.usrTENDON[0].FixingIndex, 5);
    EXPECT_EQ(s.ConditionsCloseCode, 1);
    // The filter is kept as the same shared object, unlike Open, which gives out a copy.
    EXPECT_EQ(s.CurDataCheck, filter);

    session.Cancel();
    EXPECT_EQ(s.ConditionsCloseCode, 0);
}

TEST_F(ConditionsSessionTest, ACalculationFromTheFormHandsTheCaseOverWithCodeThree)
{
    s.CurTeityakuMethod = 0;
    s.CurLiftoffHead = 4;
    s.CurFixHead = 5;
    // Non-zero leftovers of an earlier result, so the zeros after ResetResultValues show a real
    // change.
    s.HandOverConfirmed = 1;
    s.PosCheckNo = 7;
    s.ResultSortMode = 2;
    session.ResetResultValues();
    EXPECT_EQ(s.HandOverConfirmed, 0);
    EXPECT_EQ(s.PosCheckNo, 0);
    EXPECT_EQ(s.ResultSortMode, 0);

    // The same device type as in the accept test, but with method 0, so the rule gives 0 instead
    // of head 4. Code 3 marks this way of closing, where a positive close leaves 1.
    session.HandOverForCalculation(caseWithDevice(2));
    EXPECT_EQ(s.ConditionsCloseCode, 3);
    EXPECT_EQ(s.CurrentAncData.usrCond[1].sngResFri, 0.6f);
    EXPECT_EQ(s.CurrentAncData.usrTENDON[0].LiftoffIndex, 0); // device type 2 without a method: no heads
}

TEST_F(ConditionsSessionTest, OnlyClosed1OneOrThreeAsksForACalculation)
{
    struct Case {
        std::uint8_t closed1;
        bool taken;
        std::uint8_t after;
    };
    // A request is taken once: 1 or 3 returns true and becomes 2, and 2 returns false on the next
    // call. The other values stay as they are.
    const Case cases[] = {{0, false, 0}, {1, true, 2}, {2, false, 2}, {3, true, 2}, {4, false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.closed1));
        s.Closed1 = c.closed1;
        EXPECT_EQ(session.TakeCalculationRequest(), c.taken);
        EXPECT_EQ(s.Closed1, c.after);
    }
}

TEST_F(ConditionsSessionTest, TheOptionAndItsNumberOfTendonTypes)
{
    struct Case {
        std::int16_t option;
        std::int16_t numType;
    };
    // Option 2 is the one that gives 0; the pairs agree with SelectAncNumTypeOf.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        session.ChooseSelectType(c.option);
        EXPECT_EQ(s.CurSelectType, c.option);
        EXPECT_EQ(s.CurSelectAncNumType, c.numType);
    }
    session.KeepSelectAncNumType(0);
    EXPECT_EQ(session.SelectAncNumType(), 0);
    session.OpenCriteriaAsPicker();
    EXPECT_EQ(s.DialogMode, 1);
}

TEST_F(ConditionsSessionTest, AnEntryCheckKeepsItsRefusalInTheLibrary)
{
    // 1000 lies above 999, which gives code 2. The message is stored even though the show flag is
    // 0, and its limits are written with the format "0", so 1.0 appears as 1.
    EXPECT_EQ(session.CheckInputValue("削孔径", "1000", 1.0f, 999.0f, 0, "0"), 2);
    EXPECT_EQ(s.LastInputMessage, "削孔径に範囲外の数値が入力されました。\r入力範囲：1 ～ 999");
    EXPECT_TRUE(sink.messages.empty()); // show flag 0
    // Text that is not a number gives code 1, and with show flag 1 the message also goes to the
    // sink.
    EXPECT_EQ(session.CheckInputValue("削孔径", "12a", 1.0f, 999.0f, 1, "0"), 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "入力エラー");
}

} // namespace
} // namespace tarvek::anchor
