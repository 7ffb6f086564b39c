/*
 * These tests fix the observable behaviour of the basAnchor functions: checks of single entries
 * and whole anchor records, unit conversion, loose number conversion, aligned formatting,
 * trigonometry in degrees and the fatal error exit. Messages go to a recording sink instead of the
 * screen, so a test can compare text, caption and icon and also prove that nothing was shown.
 * Expected texts are compared whole, so rewording a message in the engine fails here. The record
 * checks start from a fixture holding a valid record, and the tests then spoil one value at a
 * time. Paired values use index 0 for gravitational units and index 1 for SI, the same numbers as
 * the unit flag.
 */
#include "anchorcalc/engine/basAnchor.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/notentered.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace tarvek::anchor {
namespace {

using namespace basAnchor;

// Tail shared by the start and end angle limit errors. It has to match to the character, including
// the two leading carriage returns.
const std::string kInclinationFooter =
    "\r\r※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。";

// ---- CheckInputValue ---------------------------------------------------------------

struct InputCase {
    const char* text;
    std::int16_t result;
    const char* message; // nullptr: the previous message stays
};

// Runs every entry against the range 1 to 999 with the show flag set. Result 0 accepts the entry,
// 1 means it is not a number and 2 means it is outside the range; blank text is accepted too.
TEST(BasAnchorCheckInputValue, DrillingDiameterEntries)
{
    const InputCase cases[] = {
        {"", 0, nullptr},
        {"    ", 0, nullptr},
        {"1", 0, nullptr},
        {"999 ", 0, nullptr},
        {"１２", 0, nullptr}, // full-width digits are numbers
        {"12a", 1, "削孔径に数値以外の文字が入力されました。\r数値を入力してください。"},
        {"1000", 2, "削孔径に範囲外の数値が入力されました。\r入力範囲：1 ～ 999"},
        {"0.5", 2, "削孔径に範囲外の数値が入力されました。\r入力範囲：1 ～ 999"},
        // Beyond the Single range: out of range, not a runtime error.
        {"1E+39", 2, "削孔径に範囲外の数値が入力されました。\r入力範囲：1 ～ 999"},
    };
    for (const InputCase& c : cases) {
        RecordingMessageSink sink;
        // Seeded with a text so that an accepted entry proves the last message is left alone, not
        // emptied. CheckAncInput differs: it clears the last message at a pass.
        std::string last = "before";
        EXPECT_EQ(CheckInputValue("削孔径", c.text, 1.0f, 999.0f, 1, "0", last, sink), c.result) << c.text;
        if (c.message == nullptr) {
            EXPECT_EQ(last, "before") << c.text;
            EXPECT_TRUE(sink.messages.empty()) << c.text;
        } else {
            EXPECT_EQ(last, c.message) << c.text;
            // ASSERT rather than EXPECT, because the lines below index the first message and must
            // not run on an empty list.
            ASSERT_EQ(sink.messages.size(), 1u) << c.text;
            EXPECT_EQ(sink.messages[0].text, c.message);
            EXPECT_EQ(sink.messages[0].caption, "入力エラー");
            EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
        }
    }
}

// With the show flag 0 the result and the last message are set as usual, but the sink gets
// nothing. The format argument shapes the bounds in the text: "0.00" gives 0.01 and 9.99.
TEST(BasAnchorCheckInputValue, ShowFlagZeroOnlyKeepsTheMessage)
{
    RecordingMessageSink sink;
    std::string last;
    EXPECT_EQ(CheckInputValue("水平間隔", 10.0, 0.01f, 9.99f, 0, "0.00", last, sink), 2);
    EXPECT_EQ(last, "水平間隔に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
    EXPECT_TRUE(sink.messages.empty());
    // A Single entered at the bound is inside.
    EXPECT_EQ(CheckInputValue("水平間隔", 9.99f, 0.01f, 9.99f, 0, "0.00", last, sink), 0);
    // Text at the bound must pass as well. The Single 9.99f is really about 9.98999977, so
    // comparing the text as the Double 9.99 would put it above the upper bound.
    EXPECT_EQ(CheckInputValue("水平間隔", "9.99", 0.01f, 9.99f, 0, "0.00", last, sink), 0);
}

// ---- CheckAncInput -------------------------------------------------------------------

class BasAnchorCheckAncInput : public ::testing::Test {
protected:
    BasAnchorCheckAncInput()
    {
        // The horizontal force messages quote the second pair, 0 to 45. The first pair differs on
        // purpose to the check: with 10 to 60 an end angle of 50 would pass, so picking the wrong
        // pair shows up.
        limits[0] = {10.0f, 60.0f};
        limits[1] = {0.0f, 45.0f};
        // A landslide case in SI that may be calculated.
        rec.bytExtType = 0;
        rec.sngGIncLow = 20.0f;
        rec.sngGIncUpp = 45.0f;
        rec.sngGIncInt = 5.0f;
        // This count decides how many tendon entries are looked at; entries beyond it are ignored
        // even when filled.
        rec.intTendonNum = 1;
        rec.usrTENDON[0] = typTENINF{2, 1, 0, {10.0f, 1.0f}, "SEEE", "F", 1, 0, 0};
        // Friction is read from the slot of the unit in use, so only the SI slot is filled here.
        rec.usrCond[1].sngResFri = 0.5f;
        // The design safety factor is read from slot 0 even when the unit flag is 1, unlike the
        // friction above.
        rec.usrCond[0].sngDSafetyFac = 2.5f;
    }

    // Turns the valid landslide record into a valid horizontal force record. Both force slots are
    // filled, so a test can switch the unit flag without the force becoming the error.
    void makeHorizontalForce()
    {
        rec.bytExtType = 1;
        rec.sngIncLow = 20.0f;
        rec.sngIncUpp = 30.0f;
        rec.sngIncInt = 5.0f;
        rec.usrHor[0].sngHori = 10.0f;
        rec.usrHor[1].sngHori = 98.1f;
        rec.sngHInterval = 2.0f;
    }

    std::int16_t check()
    {
        // Emptied before each call so that a test may check several times and still expect exactly
        // one message. The last message is not reset here; that is left to CheckAncInput.
        sink.messages.clear();
        return CheckAncInput(rec, limits, unit, last, sink);
    }

    // Runs the check expecting one input error with `message`.
    void expectError(const std::string& message)
    {
        EXPECT_EQ(check(), kAncInputError);
        EXPECT_EQ(last, message);
        // A failure here leaves only this helper; the calling test carries on with its next step.
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, message);
        EXPECT_EQ(sink.messages[0].caption, "入力条件エラー");
        EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
    }

    typANCINF rec;
    std::array<typM0ls, 2> limits{};
    std::int16_t unit = 1;
    // Starts non-empty so that a passing check proves it clears the text.
    std::string last = "left over";
    RecordingMessageSink sink;
};

TEST_F(BasAnchorCheckAncInput, ValidRecordPassesSilentlyAndClearsTheLastMessage)
{
    EXPECT_EQ(check(), kAncInputOk);
    EXPECT_TRUE(last.empty());
    EXPECT_TRUE(sink.messages.empty());

    makeHorizontalForce();
    EXPECT_EQ(check(), kAncInputOk);
    unit = 0;
    // Going to gravitational units moves the check to the slots with index 0. Friction there is
    // not filled by the fixture, so without a value of its own this record would be refused.
    rec.usrTENDON[0].sngStrsAdh[0] = 10.0f;
    rec.usrCond[0].sngResFri = 5.0f;
    EXPECT_EQ(check(), kAncInputOk);
}

TEST_F(BasAnchorCheckAncInput, LandslideChoicesAndFriction)
{
    // Each change makes one thing wrong. An unknown choice is refused directly, while bytCalType 0
    // and bytEffClamp 1 are valid choices that bring in a further field, which the fixture leaves
    // without a usable value. bytAngType then decides whether that field is reported as φ or tanφ.
    const struct {
        std::function<void(typANCINF&)> change;
        std::string message;
    } cases[] = {
        {[](typANCINF& r) { r.bytCalType = 2; }, "計算式の選択に誤りがあります。"},
        {[](typANCINF& r) { r.bytCalType = 0; }, "計画安全率に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99"},
        {[](typANCINF& r) { r.bytEffPul = 3; }, "引き止め効果の選択に誤りがあります。"},
        {[](typANCINF& r) { r.bytEffClamp = 2; }, "締め付け効果の選択に誤りがあります。"},
        {[](typANCINF& r) {
             r.bytEffClamp = 1;
             r.bytAngType = 1;
             r.sngAngFri = 12.0f;
         },
         "φに範囲外の数値が入力されました。\r入力範囲：0.00001 ～ 9.99999"},
        {[](typANCINF& r) { r.bytEffClamp = 1; }, "tanφに範囲外の数値が入力されました。\r入力範囲：0.00001 ～ 9.99999"},
    };
    const typANCINF valid = rec;
    for (const auto& c : cases) {
        // Starts again from the valid record. Changes would otherwise pile up, and since a call
        // reports one error, an earlier fault could hide the one under test.
        rec = valid;
        c.change(rec);
        SCOPED_TRACE(c.message);
        expectError(c.message);
    }
}

// The landslide inclinations are typed in the calculation window, which the
// check stands in front of; asking for them here would keep a new case from
// ever reaching that window. The walk guards itself (BuildIncAngles).
TEST_F(BasAnchorCheckAncInput, LandslideForceAsksNoInclination)
{
    // The rows cover an empty inclination, a zero pitch, a missing pitch, and a missing start
    // angle with IsFixTd set. The horizontal force check refuses a zero or missing pitch, so these
    // rows also show that the two force kinds part here.
    const struct {
        float low, upp, step;
        std::int16_t fixTd;
    } cases[] = {
        {kNotEnteredSingle, kNotEnteredSingle, kNotEnteredSingle, 0}, // a new case
        {20.0f, 45.0f, 0.0f, 0},
        {20.0f, 45.0f, kNotEnteredSingle, 0},
        {kNotEnteredSingle, 20.0f, 1.0f, -1},
    };
    const typANCINF valid = rec;
    for (const auto& c : cases) {
        rec = valid;
        rec.bytExtType = 0;
        rec.sngGIncLow = c.low;
        rec.sngGIncUpp = c.upp;
        rec.sngGIncInt = c.step;
        rec.IsFixTd = c.fixTd;
        SCOPED_TRACE(::testing::Message() << c.low << " " << c.upp << " " << c.step << " " << c.fixTd);
        EXPECT_EQ(check(), kAncInputOk) << last;
    }
}

TEST_F(BasAnchorCheckAncInput, HorizontalForceInclination)
{
    makeHorizontalForce();
    const typANCINF valid = rec;

    // Both angles lie inside 0 to 45, so only their order is wrong.
    rec.sngIncLow = 20.0f;
    rec.sngIncUpp = 10.0f;
    expectError("傾角の指定に誤りがあります。\r開始角度≦終了角度の値を指定してください。");

    rec = valid;
    // The marker is a large negative number, so 20 is greater than it. The entry test therefore
    // has to come before the order test, or this case would be reported as a start angle above the
    // end angle.
    rec.sngIncUpp = kNotEnteredSingle;
    expectError("アンカー傾角が入力されていません。");

    // Only the exact marker means "not entered"; a value next to it is a
    // (far too small) angle.
    rec = valid;
    rec.sngIncLow = kNotEnteredSingle;
    expectError("アンカー傾角が入力されていません。");
    // One representable step from the marker counts as entered. It is below the end angle, so the
    // order test passes and the lower limit of 0 catches it.
    rec.sngIncLow = std::nextafter(kNotEnteredSingle, 0.0f);
    expectError("アンカー傾角の開始角が制限範囲を超えています。 \r入力範囲：  0.0°～ 45.0° " + kInclinationFooter);

    rec = valid;
    rec.sngIncUpp = 50.0f;
    expectError("アンカー傾角の終了角が制限範囲を超えています。 \r入力範囲：  0.0°～ 45.0° " + kInclinationFooter);

    rec = valid;
    rec.sngIncInt = kNotEnteredSingle;
    expectError("アンカー傾角(ピッチ)が入力されていません。");
    // A pitch of 0 is an entered value, so it gets the range message and not the "not entered"
    // one.
    rec.sngIncInt = 0.0f;
    expectError("アンカー傾角(ピッチ)に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 45.0");
}

TEST_F(BasAnchorCheckAncInput, HorizontalForceValues)
{
    makeHorizontalForce();
    const typANCINF valid = rec;

    rec.usrHor[1].sngHori = 0.0f;
    expectError("必要水平力に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 9999.9");
    // Unit flag 0 moves the check to the other force slot. The bounds stay the same but are
    // written with two decimals, hence 0.10 and 9999.90 in the text.
    unit = 0;
    rec.usrHor[0].sngHori = 0.0f;
    expectError("必要水平力に範囲外の数値が入力されました。\r入力範囲：0.10 ～ 9999.90");

    unit = 1;
    rec = valid;
    rec.sngHInterval = 0.0f;
    expectError("水平間隔に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
    // The kind of force is read from slot 0 although the unit flag is 1. The spacing is still 0
    // here, which proves it is no longer checked.
    rec.usrHor[0].bytHorUnit = 1; // total force: no spacing needed
    EXPECT_EQ(check(), kAncInputOk);

    rec = valid;
    // Type 1 asks for a drilling diameter, whose default is out of range; 115 lies within 1 to 999
    // and settles it.
    rec.intHSakukouType = 1;
    expectError("削孔径に範囲外の数値が入力されました。\r入力範囲：1 ～ 999");
    rec.intHSakukou = 115;
    EXPECT_EQ(check(), kAncInputOk);
}

TEST_F(BasAnchorCheckAncInput, NoTendonIsReportedAfterTheForceChecksOfEitherKind)
{
    const std::string message =
        "テンドン選択がされていません。\r[アンカー設定]より、テンドンをひとつ以上選択してください。";
    // Only the count is set to 0. The first entry is still filled, so the message depends on the
    // count and not on the contents.
    rec.intTendonNum = 0;
    expectError(message);
    makeHorizontalForce();
    expectError(message);
    // A force error comes first.
    rec.sngIncInt = kNotEnteredSingle;
    expectError("アンカー傾角(ピッチ)が入力されていません。");
}

TEST_F(BasAnchorCheckAncInput, BondStressIsSkippedForMethodsWithoutIt)
{
    // Both unit slots are zeroed so that the same record fails under either unit flag, each with
    // its own range and number format.
    rec.usrTENDON[0].sngStrsAdh = {0.0f, 0.0f};
    expectError("許容付着応力度に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
    unit = 0;
    // Fills the gravitational friction so that the bond stress is the only fault left.
    rec.usrCond[0].sngResFri = 5.0f;
    expectError("許容付着応力度に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 99.9");

    unit = 1;
    // Under group code 1 these method codes pass while the bond stress is still 0 from above.
    for (std::int16_t me : {6, 9, 19}) {
        rec.usrTENDON[0].intCode = 1;
        rec.usrTENDON[0].intMeCode = me;
        EXPECT_EQ(check(), kAncInputOk) << me << last;
    }
}

TEST_F(BasAnchorCheckAncInput, IncompleteDetailGivesStatusTwoWithItsOwnMessage)
{
    rec.usrTENDON[0].intCode = 1;
    rec.usrTENDON[0].intMeCode = 17;
    rec.usrTENDONDetail[0].RSI_TauTa = 1.0f; // RSI_TauR stays 0

    EXPECT_EQ(check(), kAncDetailIncomplete);
    // This message goes to the sink only. After an input error the last message holds the text,
    // but here it stays empty, so a caller has to go by the status.
    EXPECT_TRUE(last.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "詳細設定内の入力条件が不十分です。\r再度条件を確認してください。");
    EXPECT_EQ(sink.messages[0].caption, "入力条件エラー");

    rec.usrTENDONDetail[0].RSI_TauR = 1.0f;
    EXPECT_EQ(check(), kAncInputOk);
    // The same detail record under another group code is not a RSI entry.
    rec.usrTENDONDetail[0].RSI_TauR = 0.0f;
    rec.usrTENDON[0].intCode = 3;
    EXPECT_EQ(check(), kAncInputOk);
}

TEST_F(BasAnchorCheckAncInput, GroundBondValuesByDesignBasis)
{
    const typANCINF valid = rec;

    // Refused under the default basis; the building basis further down accepts the same value
    // because it does not look at this choice.
    rec.bytTensType = 3;
    expectError(
        "許容引張力の選択に誤りがあります。\r仮設、永久(常時)、または永久(地震時)のいずれかを選択してください。");
    rec = valid;
    rec.usrCond[1].sngResFri = 0.0f;
    expectError("周面摩擦抵抗に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
    rec = valid;
    rec.usrCond[0].sngDSafetyFac = 0.5f;
    expectError("設計安全率に範囲外の数値が入力されました。\r入力範囲：1.0 ～ 9.9");

    // Building basis: tau_a instead of tau and Fs, and its own rounding unit.
    rec = valid;
    rec.bytAssType = 1;
    rec.bytTensType = 3;
    // Clears the whole SI slot, so the errors appear one after another: first the friction stress,
    // then the rounding unit, which is read from this slot and must be at least 0.1.
    rec.usrCond[1] = typCOND{0.0f, 0.0f, 0.0f, 0.0f};
    expectError("許容摩擦応力度に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
    rec.usrCond[1].sngStrsFri = 0.3f;
    expectError("丸め単位に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 5.0");
    rec.usrCond[1].sngRndUnit = 1.0f;
    EXPECT_EQ(check(), kAncInputOk);

    rec = valid;
    rec.bytAssType = 2;
    expectError("設計基準の選択に誤りがあります。");
}

TEST_F(BasAnchorCheckAncInput, OtherForceKindsGoStraightToTheTendons)
{
    rec.bytExtType = 2;
    rec.sngGIncLow = kNotEnteredSingle;
    // A calculation type the landslide check would refuse. Passing with it and with a missing
    // angle shows that force kind 2 skips both sets of force checks.
    rec.bytCalType = 9;
    EXPECT_EQ(check(), kAncInputOk);
}

TEST_F(BasAnchorCheckAncInput, UnknownUnitFlagIsASubscriptError)
{
    // The flag serves as an index into pairs, so 2 lies past the end and must raise the subscript
    // error instead of reading on.
    unit = 2;
    try {
        check();
        // Without this a check that returned normally would let the test pass.
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
    }
}

// ---- CheckKentikuMethods -------------------------------------------------------------

TEST(BasAnchorCheckKentikuMethods, BuildingStandardRefusesMethodsItDoesNotCover)
{
    typANCINF rec;
    rec.intTendonNum = 2;
    rec.usrTENDON[0] = typTENINF{2, 1, 0, {}, "", "", 1, 0, 0};
    rec.usrTENDON[1] = typTENINF{1, 19, 0, {}, "", "", 1, 0, 0};
    rec.usrTENDON[2] = typTENINF{1, 7, 0, {}, "", "", 1, 0, 0}; // not in use

    rec.bytAssType = 0;
    EXPECT_TRUE(CheckKentikuMethods(rec));
    // The second entry, group 1 with method 19, causes the refusal. Lowering the count to 1 takes
    // it out of the check and the record is accepted again.
    rec.bytAssType = 1;
    EXPECT_FALSE(CheckKentikuMethods(rec));
    rec.intTendonNum = 1;
    EXPECT_TRUE(CheckKentikuMethods(rec));
    rec.usrTENDON[0].intCode = 1;
    // The comma expression sets the method code before the call that reads it. These codes are
    // refused under group code 1, and the next loop shows codes that are accepted.
    for (std::int16_t me : {7, 15, 16, 17, 19, 20})
        EXPECT_FALSE((rec.usrTENDON[0].intMeCode = me, CheckKentikuMethods(rec))) << me;
    for (std::int16_t me : {6, 9, 11})
        EXPECT_TRUE((rec.usrTENDON[0].intMeCode = me, CheckKentikuMethods(rec))) << me;
}

// ---- Unit conversion -----------------------------------------------------------------

TEST(BasAnchorConvertUnitValue, StressBetweenKgfPerCm2AndNPerMm2)
{
    // 10 x 9.80665 / 100 = 0.980665, rounded to 0.98.
    EXPECT_EQ(ConvertUnitValue(1, 10.0f, 9.80665f), 0.98f);
    EXPECT_EQ(ConvertUnitValue(0, 0.98f, 9.80665f), 10.0f);
    EXPECT_EQ(ConvertUnitValue(1, 3.5f, 9.80665f), 0.34f);
    // 0.34 x 100 / 9.80665 = 3.467, rounded to one decimal as 3.5. This coarser rounding is what
    // brings back the value that gave 0.34 above; two decimals would give 3.47.
    EXPECT_EQ(ConvertUnitValue(0, 0.34f, 9.80665f), 3.5f);
    // An unknown unit flag gives 0 and raises no error.
    EXPECT_EQ(ConvertUnitValue(2, 10.0f, 9.80665f), 0.0f);
}

TEST(BasAnchorConvertRecordUnits, GravitationalToSiConvertsEveryPairOfTheRecord)
{
    typANCINF rec;
    rec.sngGRest = {10.0f, 1.0f};
    rec.usrHor[0].sngHori = 5.0f;
    rec.usrHor[1].sngHori = 1.0f;
    // Only the first two entries are converted; the third keeps its 7.0, although 10.0 would
    // convert to 0.98.
    rec.intTendonNum = 2;
    rec.usrTENDON[0].sngStrsAdh = {10.0f, 1.0f};
    rec.usrTENDON[1].sngStrsAdh = {3.5f, 0.0f};
    rec.usrTENDON[2].sngStrsAdh = {10.0f, 7.0f}; // not in use
    rec.usrCond[0] = typCOND{10.0f, 20.0f, 2.5f, 0.5f};
    rec.usrCond[1] = typCOND{0.0f, 0.0f, 0.0f, 0.5f};

    // Each mode works on its own copy, because the conversion changes the record in place.
    typANCINF all = rec;
    ConvertRecordUnits(1, 9.80665f, 0, all);
    EXPECT_EQ(all.sngGRest[1], 98.1f);
    // Forces are multiplied by g without the division by 100 used for stresses: 5 x 9.80665 =
    // 49.03, rounded to 49.0.
    EXPECT_EQ(all.usrHor[1].sngHori, 49.0f);
    EXPECT_EQ(all.usrTENDON[0].sngStrsAdh[1], 0.98f);
    EXPECT_EQ(all.usrTENDON[1].sngStrsAdh[1], 0.34f);
    EXPECT_EQ(all.usrTENDON[2].sngStrsAdh[1], 7.0f);
    EXPECT_EQ(all.usrCond[1].sngResFri, 0.98f);
    EXPECT_EQ(all.usrCond[1].sngStrsFri, 0.0f); // geotechnical basis: tau only
    EXPECT_EQ(all.sngGRest[0], 10.0f);

    // Mode 1 fills only the targets still 0.
    typANCINF onlyEmpty = rec;
    ConvertRecordUnits(1, 9.80665f, 1, onlyEmpty);
    EXPECT_EQ(onlyEmpty.sngGRest[1], 1.0f);
    EXPECT_EQ(onlyEmpty.usrHor[1].sngHori, 1.0f);
    EXPECT_EQ(onlyEmpty.usrTENDON[0].sngStrsAdh[1], 1.0f);
    // This SI slot was 0, so mode 1 fills it; the first entry already held 1.0 and keeps it.
    EXPECT_EQ(onlyEmpty.usrTENDON[1].sngStrsAdh[1], 0.34f);
    EXPECT_EQ(onlyEmpty.usrCond[1].sngResFri, 0.98f);
}

TEST(BasAnchorConvertRecordUnits, SiToGravitationalAndUnknownUnits)
{
    typANCINF rec;
    rec.bytAssType = 1;
    rec.sngGRest = {0.0f, 98.1f};
    rec.usrHor[1].sngHori = 49.0f;
    rec.usrCond[1] = typCOND{0.5f, 0.98f, 0.0f, 0.5f};

    typANCINF grav = rec;
    ConvertRecordUnits(0, 9.80665f, 0, grav);
    EXPECT_EQ(grav.sngGRest[0], 10.0f); // 10.0035 through "0.00"
    // 49 / 9.80665 = 4.9966, which rounds to 5.0.
    EXPECT_EQ(grav.usrHor[0].sngHori, 5.0f);
    EXPECT_EQ(grav.usrCond[0].sngStrsFri, 10.0f);
    EXPECT_EQ(grav.usrCond[0].sngResFri, 0.0f); // building basis: tau_a only

    typANCINF other = rec;
    // With an unknown unit flag the whole record must come back unchanged, whereas
    // ConvertUnitValue returns 0 for it.
    ConvertRecordUnits(2, 9.80665f, 0, other);
    EXPECT_EQ(other, rec);
}

// ---- Loose conversions ---------------------------------------------------------------

TEST(BasAnchorToNumber, BlankAndNullAreZeroOtherTextsConvertOrFail)
{
    EXPECT_EQ(ToSingle(std::nullopt), 0.0f);
    EXPECT_EQ(ToSingle("   "), 0.0f);
    EXPECT_EQ(ToSingle(" 2.5 "), 2.5f);
    EXPECT_EQ(ToSingle(0.1), 0.1f);
    EXPECT_EQ(ToInteger("2.5"), 2); // half to even
    EXPECT_EQ(ToInteger("3.5"), 4);
    EXPECT_EQ(ToInteger(std::nullopt), 0);
    // The same text overflows ToInteger below, which ends at 32767.
    EXPECT_EQ(ToLong("40000"), 40000);
    EXPECT_EQ(ToLong(""), 0);

    const auto errorOf = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const VbError& e) {
            return e.number();
        }
        // Reached when nothing was thrown. The value differs from the expected error numbers, so a
        // missing error fails the comparison.
        return 0;
    };
    EXPECT_EQ(errorOf([] { ToSingle("12a"); }), VbError::kTypeMismatch);
    EXPECT_EQ(errorOf([] { ToInteger("40000"); }), VbError::kOverflow);
    // Here the size is an error, while CheckInputValue turns the same text into its out of range
    // result.
    EXPECT_EQ(errorOf([] { ToSingle("1E+39"); }), VbError::kOverflow);
    EXPECT_EQ(errorOf([] { ToLong(3.0e9); }), VbError::kOverflow);
}

// ---- FormatAligned -------------------------------------------------------------------

TEST(BasAnchorFormatAligned, LinesUpOnTheDecimalPoint)
{
    // The whole part is right-aligned in 4 places and the decimals are left-aligned in 3, giving "
    // 3", the point and "50 ".
    EXPECT_EQ(FormatAligned(3.5, "0.00", 4, 3), "   3.50 ");
    // Without decimals the place of the point is still kept as a blank: 4 + 1 + 2 = 7 characters,
    // so columns stay in line.
    EXPECT_EQ(FormatAligned(12, "0", 4, 2), "  12   ");
    EXPECT_EQ(FormatAligned(12345.678, "0.00", 2, 1), "12345.68"); // longer parts stay
    // The minus sign counts towards the width of the whole part.
    EXPECT_EQ(FormatAligned(-0.5f, "0.0", 3, 1), " -0.5");
    EXPECT_EQ(FormatAligned(std::string_view("3.5"), "0.00", 4, 3), "   3.50 ");
    // Text that is not a number is not formatted; it is placed as the whole part, followed by the
    // blank for the point.
    EXPECT_EQ(FormatAligned(std::string_view("abc"), "0.00", 4, 0), " abc ");
    // A Single rounds on its own 7 digits: 0.285f is 0.28499999... as a Double.
    EXPECT_EQ(FormatAligned(0.285f, "0.00", 1, 2), "0.29");
    EXPECT_EQ(FormatAligned(static_cast<double>(0.285f), "0.00", 1, 2), "0.28");
}

// ---- Trigonometry --------------------------------------------------------------------

TEST(BasAnchorTrig, DegreesWithTheShortenedPi)
{
    EXPECT_NEAR(SinDeg(30.0), 0.5, 1e-12);
    EXPECT_NEAR(CosDeg(60.0), 0.5, 1e-12);
    EXPECT_NEAR(TanDeg(45.0), 1.0, 1e-12);
    // The constant lacks 9.3238e-14 of pi, which shows at the ends.
    EXPECT_NEAR(SinDeg(180.0), 9.3e-14, 1e-15);
    // Dividing by the slightly small pi lifts the result by 45 x 9.3238e-14 / pi, about 1.34e-12.
    // The tolerance is tight enough to fail with a full-precision pi.
    EXPECT_NEAR(AtnDeg(1.0), 45.0000000000013358, 1e-13);
}

// ---- IsDetailComplete ----------------------------------------------------------------

TEST(BasAnchorIsDetailComplete, RequiredFieldsByMethodCode)
{
    // Starts from a default record and applies the change, so each case names only the fields that
    // matter.
    const auto with = [](const std::function<void(TypDetailItemInf&)>& set) {
        TypDetailItemInf d;
        set(d);
        return d;
    };
    const TypDetailItemInf empty;
    // The three fields that methods 15 and 16 need. The cases copy this record and then spoil or
    // extend it: IntGenbaHikinuki 1 additionally demands sngMaxKajyuu.
    const TypDetailItemInf ssl = with([](auto& d) {
        d.sngqu = 1.0f;
        d.sngPoason = 0.3f;
        d.sngFai = 30.0f;
    });
    // Mode 0 counts as complete whatever the record holds. For method 19 the factor matters only
    // with KUSABI_k_type 1, and then only the exact marker counts as missing. Method 11 needs no
    // detail at all.
    const struct {
        std::int16_t mode, code;
        TypDetailItemInf d;
        bool complete;
    } cases[] = {
        {0, 7, empty, true},
        {1, 7, empty, false},
        {1, 20, with([](auto& d) { d.sngSigmaca = 10.0f; }), true},
        {1, 15, ssl, true},
        {1, 16, ssl, true},
        {1, 15, with([&](auto& d) { d = ssl, d.IntGenbaHikinuki = 1; }), false},
        {1, 15, with([&](auto& d) { d = ssl, d.IntGenbaHikinuki = 1, d.sngMaxKajyuu = 100.0f; }), true},
        {1, 16, with([&](auto& d) { d = ssl, d.sngPoason = 0.0f; }), false},
        {1, 17, with([](auto& d) { d.RSI_TauR = 1.0f; }), false},
        {1, 17, with([](auto& d) { d.RSI_TauR = 1.0f, d.RSI_TauTa = 1.0f; }), true},
        {1, 19, with([](auto& d) { d.KUSABI_k_type = 1, d.KUSABI_k = kNotEnteredSingle; }), false},
        {1, 19, with([](auto& d) { d.KUSABI_k_type = 1, d.KUSABI_k = std::nextafter(kNotEnteredSingle, 0.0f); }), true},
        {1, 19, with([](auto& d) { d.KUSABI_k = kNotEnteredSingle; }), true},
        {1, 11, empty, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDetailComplete(c.mode, c.code, c.d), c.complete) << c.mode << "/" << c.code;
}

// ---- FatalErrorExit ------------------------------------------------------------------

TEST(BasAnchorFatalErrorExit, ShowsTheCriticalBoxThenUnloadsTheWindows)
{
    RecordingMessageSink sink;
    int unloads = 0;
    FatalErrorExit(sink, [&] {
        // Checked inside the callback, since after the call the order of box and unloading could
        // no longer be told.
        EXPECT_EQ(sink.messages.size(), 1u); // the box comes first
        ++unloads;
    });
    EXPECT_EQ(unloads, 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "致命的なエラーです。");
    EXPECT_EQ(sink.messages[0].caption, "");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Critical);

    // The callback is optional. The sink still holds the first box, so the count rises to 2.
    FatalErrorExit(sink); // without a windows layer
    EXPECT_EQ(sink.messages.size(), 2u);
}

} // namespace
} // namespace tarvek::anchor
