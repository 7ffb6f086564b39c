/*
 * Exercises a setting session that opens on a record pair and two data objects and edits copies of
 * them. The tests drive the session the way a dialog would: choose a group, a body type or a
 * structural model, then call Accept, which gives a message when a check fails and nothing when it
 * passes. Results are read from the session's Rec, Seinou, Uragome and Tabs, while the caller's
 * objects are checked to stay unchanged until WriteBack.
 */
#include "reaction/engine/SettingSession.h"

#include "common/notentered.h"
#include "reaction/engine/HanDefaults.h"

#include <gtest/gtest.h>

namespace tarvek::reaction::setting_session_test {
namespace {

struct SessionFixture : ::testing::Test {
    typHanInf rec;
    typHan2Inf rec2;
    CDataSeinouKeisuu seinou;
    CDataUragome uragome;
    SessionFixture()
    {
        MakeDefaultRecords(rec, rec2);
        rec.Siji = 200.0f; // a new case checks the ground bearing, which then must be given
    }
};

TEST_F(SessionFixture, OpensOnCopiesWithTheStoredTypeRemembered)
{
    rec.Type_Han = 16;
    SettingSession s(rec, rec2, seinou, uragome, 1);
    // Last holds one remembered type per group, so the stored 16 lands in the third slot while the
    // first two keep 0 and 5. ChooseGroup gives back the remembered type of the group asked for.
    EXPECT_EQ(s.Memory.Last, (std::array<std::int16_t, 3>{0, 5, 16}));
    EXPECT_EQ(s.ChooseGroup(0), 0);
    EXPECT_EQ(s.ChooseGroup(1), 5);
    EXPECT_EQ(s.Rec.Han_Title, "GRASP");
    EXPECT_EQ(rec.Type_Han, 16); // the caller's record is not touched
}

TEST_F(SessionFixture, AStoredTypeOutsideTheListOpensOnTheCribFrame)
{
    rec.Type_Han = 30;
    SettingSession s(rec, rec2, seinou, uragome, 1);
    EXPECT_EQ(s.Rec.Type_Han, 0);
    EXPECT_TRUE(s.Tabs[0] && s.Tabs[1] && s.Tabs[6] && s.Tabs[10] && s.Tabs[12]);
}

TEST_F(SessionFixture, EachProductKeepsItsSubTypeAcrossChoices)
{
    SettingSession s(rec, rec2, seinou, uragome, 1);
    s.ChooseGroup(1);
    s.ChooseBodyType(6);
    // The sub-type goes into the working record under product 6. The later move to type 14 must
    // not clear it, so Type_PC[0] still reads 2 after acceptance.
    StoreSubType(ProductDescriptionOf(6), 2, s.Rec, s.Rec2);
    s.ChooseGroup(2);
    s.ChooseBodyType(14);
    ASSERT_FALSE(s.Accept().has_value());
    EXPECT_EQ(s.Rec.Type_Han, 14);
    EXPECT_EQ(s.Rec.Type_PC[0], 2);
    EXPECT_EQ(s.Rec.Han_Title, "ACRフレーム");
}

TEST_F(SessionFixture, ElasticModelSwitchesTheLoadTabs)
{
    rec.Type_Han = 0;
    rec.Kouzou = 0;
    SettingSession s(rec, rec2, seinou, uragome, 1);
    EXPECT_TRUE(s.Tabs[3]);
    s.ChooseStructuralModel(1);
    EXPECT_FALSE(s.Tabs[3]);
    EXPECT_TRUE(s.Tabs[5]);
    EXPECT_EQ(s.Rec.Buntan, 0);
}

// The beam constants are worked out on the working record only: the caller's
// record keeps its values until acceptance writes the copy back.
TEST_F(SessionFixture, BeamConstantsOnTheWorkingRecord)
{
    rec.Type_Han = 0;
    rec.Kouzou = 1;
    rec.Jiban = 5.0f;
    rec.HariDan = 2.5f;
    rec.DanmenKeijou(1, 1) = 500.0f;
    rec.DanmenKeijou(1, 2) = 500.0f;
    rec.DanmenKeijou(1, 5) = 0.0f;
    SettingSession s(rec, rec2, seinou, uragome, 1);
    s.BeforeButton();
    // I = 1e3 · 0.5 · 0.5³ / 12 = 5.2083 (10^-3 m4), two decimals.
    EXPECT_FLOAT_EQ(s.Rec.DanmenKeijou(1, 5), 5.21f);
    EXPECT_EQ(rec.DanmenKeijou(1, 5), 0.0f);
}

TEST_F(SessionFixture, AFailedCheckKeepsEveryEntryAndAcceptanceSetsTheStrength)
{
    rec.Type_Han = 0;
    rec.WakuCalcType = 0;
    rec.IsSiji = -1;
    // Overrides the fixture's 200 so that the first Accept has something to refuse.
    rec.Siji = 0.0f;
    SettingSession s(rec, rec2, seinou, uragome, 1);
    s.Seinou.fck = 21.0f;
    EXPECT_EQ(s.Accept(), "地盤の許容支持力が未入力です。");
    EXPECT_EQ(s.Seinou.fck, 21.0f);
    // With the bearing given, the same session passes on a second Accept, and the fck of 21 typed
    // before the refusal is what reaches Shiatsu[1].
    s.Rec.Siji = 200.0f;
    EXPECT_FALSE(s.Accept().has_value());
    EXPECT_EQ(s.Rec.Shiatsu[1], 21.0f);
}

TEST_F(SessionFixture, WriteBackKeepsTheCallersObjects)
{
    auto callerSeinou = std::make_shared<CDataSeinouKeisuu>();
    auto callerUragome = std::make_shared<CDataUragome>();
    SettingSession s(rec, rec2, *callerSeinou, *callerUragome, 1);
    s.Seinou.fck = 30.0f;
    s.Seinou.GammaKeisuu()->setGammaC(1, 1.3f);
    s.Uragome.IsUragome = -1;
    // This edit, like the one to GammaC, sits in a nested object. The copy has to reach that deep,
    // or the caller's size list would already show 40 before WriteBack.
    s.Uragome.SetSizeList()->setItem(1, 40);
    EXPECT_EQ(callerSeinou->fck, kNotEnteredSingle);
    EXPECT_EQ(callerUragome->SetSizeList()->item(1), kNotEnteredLong);
    const CDataSeinouKeisuu* identity = callerSeinou.get();
    s.WriteBack(*callerSeinou, *callerUragome);
    EXPECT_EQ(callerSeinou.get(), identity);
    EXPECT_EQ(callerSeinou->fck, 30.0f);
    EXPECT_FLOAT_EQ(callerSeinou->GammaKeisuu()->GammaC(1), 1.3f);
    EXPECT_EQ(callerUragome->IsUragome, -1);
    EXPECT_EQ(callerUragome->SetSizeList()->item(1), 40);
}

} // namespace
} // namespace tarvek::reaction::setting_session_test
