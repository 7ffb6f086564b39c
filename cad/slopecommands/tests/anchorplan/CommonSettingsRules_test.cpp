// The common settings page's rules: the field table, storing the shown
// values with the two recompute passes that skip unplaced anchors, and which
// change makes the complete specification table incomplete.

#include "cad/slopecommands/engine/anchorplan/CommonSettingsRules.h"
#include "cad/slopecommands/tests/anchorplan/PlanFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::cad::slope {
namespace {

// Pins the page's layout: the position in the table, the control id, the caption, the unit and the
// kind must agree for each field.
TEST(CommonSettingsRulesTest, TheTableHoldsTheTwelveFieldsInThePagesOrder)
{
    struct Row {
        int id;
        const char* caption;
        const char* unit;
        CommonFieldKind kind;
    };
    const Row rows[] = {
        {1256, "鋼材種別", "", CommonFieldKind::Text},
        {1257, "工法名", "", CommonFieldKind::Text},
        {1258, "規格名", "", CommonFieldKind::Text},
        {1259, "呼び名", "", CommonFieldKind::Text},
        {1255, "設計荷重", "(kN)", CommonFieldKind::Double},
        {1161, "打設角", "(°)", CommonFieldKind::Integer},
        {1160, "削孔径", "(mm)", CommonFieldKind::Integer},
        {1200, "緊張余長", "(m)", CommonFieldKind::Double},
        {1156, "アンカー体長", "(m)", CommonFieldKind::Double},
        {1157, "丸め", "(m)", CommonFieldKind::Double},
        {1158, "上限", "(m)", CommonFieldKind::Double},
        {1159, "下限", "(m)", CommonFieldKind::Double},
    };
    // The sizes are compared with an assertion that stops the test, because the loop indexes both
    // tables with the same i.
    ASSERT_EQ(std::size(rows), kCommonSettingsFields.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].caption);
        const CommonSettingsField& f = kCommonSettingsFields[i];
        EXPECT_EQ(f.id, rows[i].id);
        EXPECT_STREQ(f.caption, rows[i].caption);
        EXPECT_STREQ(f.unit, rows[i].unit);
        EXPECT_EQ(f.kind, rows[i].kind);
        // Addresses are compared: the lookup returns the table's own entry, not a copy with equal
        // contents.
        EXPECT_EQ(FindCommonSettingsField(rows[i].id), &f);
    }
    EXPECT_EQ(FindCommonSettingsField(1249), nullptr) << "the button is no field";
}

// Each value sits in the member that fits its field's kind: text, integer or number.
TEST(CommonSettingsRulesTest, ReadAndStoreGoThroughTheArraysFields)
{
    CAncArray a;
    a.m_strKouzai = "PC鋼より線";
    a.m_nKakudo = 45;
    a.m_dJiyuuMin = 4.0;
    CommonSettingsValues shown = ReadCommonSettings(a);
    EXPECT_EQ(shown[kCommonKouzai].text, "PC鋼より線");
    EXPECT_EQ(shown[kCommonKakudo].integer, 45);
    // A field never assigned is shown as its unset value, kUnsetInt for integers and kUnsetDouble
    // for numbers, and not as zero.
    EXPECT_EQ(shown[kCommonSakukoukei].integer, kUnsetInt);
    EXPECT_EQ(shown[kCommonJiyuuMin].number, 4.0);
    EXPECT_EQ(shown[kCommonKajyuu].number, kUnsetDouble);

    shown[kCommonYobina].text = "F70TA";
    shown[kCommonKajyuu].number = 250.0;
    shown[kCommonSakukoukei].integer = 135;
    shown[kCommonMarume].number = 0.25;
    StoreCommonSettings(shown, a);
    EXPECT_EQ(a.m_strYobina, "F70TA");
    EXPECT_EQ(a.m_dKajyuu, 250.0);
    EXPECT_EQ(a.m_nSakukoukei, 135);
    EXPECT_EQ(a.m_dMarume, 0.25);
    // Storing writes back all the shown values, so a field that was not edited must come out as it
    // was read.
    EXPECT_EQ(a.m_strKouzai, "PC鋼より線");
}

// The total length is anchor length plus extra, 12.0 + 2.0 = 14.0, and the free length is anchor
// length minus body, 12.0 - 5.0 = 7.0. The anchor length itself is the fixed quantity in both.
TEST(CommonSettingsRulesTest, EveryPlacedAnchorFollowsTheExtraAndBodyLengthAtOnce)
{
    CAncArray a;
    plan_fixtures::FillTwoColumnPlan(a, 2); // anchor length 12.0, total 13.5, free 7.5
    CAnchor& none = a.GetAnc(3);
    // Set before the store, because the recompute passes decide by the setting which anchors to
    // skip. Anchor 3 therefore keeps 12.0 + 1.5 = 13.5 and 12.0 - 4.5 = 7.5.
    none.m_nKind = kAncNone;
    CommonSettingsValues shown = ReadCommonSettings(a);
    shown[kCommonYotyou].number = 2.0;
    shown[kCommonAncTaityou].number = 5.0;
    StoreCommonSettings(shown, a);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.GetAnc(i).m_dYotyou, 2.0);
        EXPECT_EQ(a.GetAnc(i).m_dZentyou, 14.0);
        EXPECT_EQ(a.GetAnc(i).m_dAncTaityou, 5.0);
        EXPECT_EQ(a.GetAnc(i).m_dJiyuutyou, 7.0);
    }
    EXPECT_EQ(none.m_dYotyou, 1.5) << "setting 3 is not touched";
    EXPECT_EQ(none.m_dZentyou, 13.5);
    EXPECT_EQ(none.m_dJiyuutyou, 7.5);
}

struct CommonChangeCase {
    const char* what;
    // The id tells the rules which control changed, while the index below says where the typed
    // value goes; both must name the same field.
    int id;
    CommonFieldIndex field;
    double number; // for number fields
    // When not null, the text is stored and the number is ignored.
    const char* text;
    int mark; // before
    bool clears;
};

// Retyping the stored value, such as 1.5 over 1.5, keeps the mark, while 2.0 over 1.5 clears it.
// The designation and the design load are stored without affecting it.
TEST(CommonSettingsRulesTest, OnlyAChangedWatchedValueClearsTheCompleteMark)
{
    const CommonChangeCase cases[] = {
        {"the extra length changed", 1200, kCommonYotyou, 2.0, nullptr, 1, true},
        {"the extra length typed again", 1200, kCommonYotyou, 1.5, nullptr, 1, false},
        {"the body length changed", 1156, kCommonAncTaityou, 5.0, nullptr, 1, true},
        {"the body length typed again", 1156, kCommonAncTaityou, 4.5, nullptr, 1, false},
        {"the rounding step", 1157, kCommonMarume, 0.25, nullptr, 1, true},
        {"the upper limit", 1158, kCommonJiyuuMax, 25.0, nullptr, 1, true},
        {"the lower limit", 1159, kCommonJiyuuMin, 3.0, nullptr, 1, true},
        {"the designation", 1259, kCommonYobina, 0.0, "F100TA", 1, false},
        {"the design load", 1255, kCommonKajyuu, 300.0, nullptr, 1, false},
        {"the extra length with no complete table", 1200, kCommonYotyou, 2.0, nullptr, 0, false},
    };
    for (const CommonChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        CAncArray a;
        plan_fixtures::FillTwoColumnPlan(a, 1);
        a.m_bHokanOK = c.mark;
        CommonSettingsValues shown = ReadCommonSettings(a);
        if (c.text != nullptr)
            shown[c.field].text = c.text;
        else
            shown[c.field].number = c.number;
        // Asked before the change is stored, because the answer comes from comparing the shown
        // values with the array's, and after storing the two are equal.
        EXPECT_EQ(CommonChangeClearsHokan(c.id, shown, a), c.clears);
        CommonSettingChanged(c.id, shown, a);
        // A mark that was already 0 stays 0, and the question is then answered with false even for
        // a changed length.
        EXPECT_EQ(a.m_bHokanOK, c.clears ? 0 : c.mark);
        EXPECT_EQ(ReadCommonSettings(a), shown) << "stored";
    }
}

TEST(CommonSettingsRulesTest, AShownLimitThatDiffersIsSeenByEveryFieldButTheTwoLengths)
{
    // The two lengths' fields look at their own value only; every other
    // field looks at the rounding step and the limits.
    CAncArray a;
    plan_fixtures::FillTwoColumnPlan(a, 1);
    CommonSettingsValues shown = ReadCommonSettings(a);
    shown[kCommonJiyuuMax].number = 20.0;
    // The designation is unchanged, yet the differing upper limit makes the answer true. This
    // needs the plan to carry its complete mark from the fixture, as a plan without the mark gives
    // false.
    EXPECT_TRUE(CommonChangeClearsHokan(1259, shown, a));
    EXPECT_FALSE(CommonChangeClearsHokan(1200, shown, a));
    EXPECT_FALSE(CommonChangeClearsHokan(1156, shown, a));
}

} // namespace
} // namespace tarvek::cad::slope
