// The rules of the estimate conditions form without a display: the texts of
// the anchor list, the rate indexes, which list opens, what the numeric
// fields show, the checks of OK in their order with their texts, and what
// OK hands back, also for an estimate asked for over the CAD link.

#include "estimate/engine/settings/JoukenSession.h"

#include "common/notentered.h"
#include "estimate/engine/RodoState.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::estimate::jouken_session_test {
namespace {

using List = std::vector<typCOND_ANCLIST>;

typCOND_ANCLIST Anc(std::int16_t kakou, std::int16_t cmbType)
{
    typCOND_ANCLIST e;
    e.Kouhou = "工法";
    e.Kikaku = "規格";
    e.Kakou = kakou;
    e.CmbType = cmbType;
    return e;
}

TEST(JoukenTexts, AssemblyColumnFollowsTheChosenAssemblyOnlyForEitherKind)
{
    EXPECT_EQ(AssemblyText(0, 1), "工場");
    EXPECT_EQ(AssemblyText(0, 0), "現場");
    EXPECT_EQ(AssemblyText(1, 1), "現場のみ");
    EXPECT_EQ(AssemblyText(2, 0), "工場のみ");
}

TEST(JoukenTexts, AnchorageColumnFollowsTheChosenAnchorageOnlyForCode2)
{
    EXPECT_EQ(AnchorageText(0, 1), "くさび");
    EXPECT_EQ(AnchorageText(1, 0), "ナット");
    EXPECT_EQ(AnchorageText(2, 0), "くさび");
    EXPECT_EQ(AnchorageText(2, 1), "くさびナット");
    EXPECT_EQ(AnchorageText(3, 0), "くさびナット");
    EXPECT_EQ(AnchorageText(4, 1), std::nullopt);
}

struct RateCase {
    const char* name;
    std::int16_t cmbType;
    std::int16_t teityaku;
    std::int16_t liftoff; // expected
    std::int16_t fixing;
};

class RateIndexes : public ::testing::TestWithParam<RateCase> {};

// Maintenance settings: lift-off by the nut rate (1), re-tensioning by the
// wedge rate (0), so the wedge-nut rows are told apart from the others.
TEST_P(RateIndexes, FollowTheHeadAndTheAnchorage)
{
    const RateCase& c = GetParam();
    List list{Anc(0, c.cmbType), {}};
    list[0].LiftoffIndex = 7;
    list[0].FixingIndex = 7;
    DeriveRateIndexes(list, c.teityaku, 1, 0);
    EXPECT_EQ(list[0].LiftoffIndex, c.liftoff);
    EXPECT_EQ(list[0].FixingIndex, c.fixing);
}

INSTANTIATE_TEST_SUITE_P(JoukenSession, RateIndexes,
                         ::testing::Values(RateCase{"WedgeHead", 0, 1, 0, 0}, RateCase{"NutHead", 1, 1, 1, 1},
                                           RateCase{"EitherUnderWedge", 2, 0, 0, 0},
                                           RateCase{"EitherUnderWedgeAndNut", 2, 1, 1, 0},
                                           RateCase{"WedgeAndNutHeadUnderWedge", 3, 0, 1, 0},
                                           RateCase{"UnknownCode", 5, 1, 0, 0}),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(JoukenLists, TheRetainingListOpensWhenOnlyItHasRows)
{
    const List none{{}};
    const List two{Anc(0, 0), Anc(0, 1), {}};
    EXPECT_EQ(InitialList(none, two), kRetainingAnchorList);
    EXPECT_EQ(InitialList(two, two), kSlopeAnchorList);
    EXPECT_EQ(InitialList(none, none), kSlopeAnchorList);
    EXPECT_EQ(InitialList({}, {}), kSlopeAnchorList);
    EXPECT_EQ(ShownRowCount(two), 2);
    EXPECT_EQ(ShownRowCount({}), 0);
}

TEST(JoukenFields, ShowOnlyEnteredValuesInsideTheirRange)
{
    const typCOND_CHOICE d = MakeDefaultCondChoice();
    EXPECT_EQ(ShownNumber(d.IsetuEntyou, kIsetuEntyouRange.Minimum, kIsetuEntyouRange.Maximum), std::nullopt);
    EXPECT_EQ(ShownNumber(d.AshibaHaba, kAshibaHabaRange.Minimum, kAshibaHabaRange.Maximum), 4.5);
    EXPECT_EQ(ShownNumber(d.AshibaHikou, kAshibaHikouRange.Minimum, kAshibaHikouRange.Maximum), 0.0);
    EXPECT_EQ(ShownNumber(1000.0, 0.1, 999.9), std::nullopt);
    EXPECT_EQ(ShownNumber(0.05, 0.1, 999.9), std::nullopt);
    EXPECT_EQ(FileMissingText("Old.b140"), "「Old.b140」がファイルリストにありません。");
}

struct CheckCase {
    const char* name;
    std::function<void(typCOND_CHOICE&)> change;
    std::optional<std::string> message;
};

class ConditionChecks : public ::testing::TestWithParam<CheckCase> {};

// From the defaults with a relocation extent: maintenance on, lift-off by
// count with 2 anchors, re-tensioning by rate 100 %.
TEST_P(ConditionChecks, TheFirstFailingCheckSpeaks)
{
    typCOND_CHOICE c = MakeDefaultCondChoice();
    c.IsetuEntyou = 20.0;
    c.IsIjikanri = -1;
    c.LiftoffHonsu = 2;
    GetParam().change(c);
    EXPECT_EQ(CheckConditions(c), GetParam().message);
}

const std::string kSee = "\n[維持管理コストの設定]で確認してください。";

INSTANTIATE_TEST_SUITE_P(
    JoukenSession, ConditionChecks,
    ::testing::Values(CheckCase{"AllSet", [](typCOND_CHOICE&) {}, std::nullopt},
                      CheckCase{"JigWithoutName",
                                [](typCOND_CHOICE& c) {
                                    c.IsLiftoffZairyou = -1;
                                    c.LiftoffZairyoumei.clear();
                                    c.LiftoffHonsu = kNotEnteredInteger;
                                },
                                "リフトオフ試験工の材料名称が未入力です。" + kSee},
                      CheckCase{"JigWithoutPrice", [](typCOND_CHOICE& c) { c.IsLiftoffZairyou = -1; },
                                "リフトオフ試験工の単価が未入力です。" + kSee},
                      CheckCase{"JigWithoutHead",
                                [](typCOND_CHOICE& c) {
                                    c.IsLiftoffZairyou = -1;
                                    c.LiftoffZairyouTanka = 1200;
                                    c.Liftoffkusabi = 0;
                                },
                                "リフトオフ試験工に緊張治具を計上するアンカー頭部のタイプを選択してください。" + kSee},
                      CheckCase{"LiftoffRateEmpty", [](typCOND_CHOICE& c) { c.LiftoffCalcType = 0; },
                                "リフトオフ試験工の実施率が未入力です。" + kSee},
                      CheckCase{"LiftoffCountEmpty", [](typCOND_CHOICE& c) { c.LiftoffHonsu = kNotEnteredInteger; },
                                "リフトオフ試験工の実施本数が未入力です。" + kSee},
                      CheckCase{"FixRateEmpty", [](typCOND_CHOICE& c) { c.FixRitu = kNotEnteredDouble; },
                                "再緊張定着工の実施率が未入力です。" + kSee},
                      CheckCase{"FixCountEmpty", [](typCOND_CHOICE& c) { c.FixCalcType = 1; },
                                "再緊張定着工の実施本数が未入力です。" + kSee},
                      CheckCase{"ExtentEmpty", [](typCOND_CHOICE& c) { c.SekouEntyou = kNotEnteredLong; },
                                "施工延長が未入力です。" + kSee},
                      CheckCase{"HeadRateNotChosen", [](typCOND_CHOICE& c) { c.FixHead = -1; },
                                "くさびナットの歩掛が未選択です。" + kSee},
                      CheckCase{"MaintenanceOffSkipsItsGroup",
                                [](typCOND_CHOICE& c) {
                                    c.IsIjikanri = 0;
                                    c.LiftoffHonsu = kNotEnteredInteger;
                                },
                                std::nullopt},
                      CheckCase{"RelocationWithoutInterval",
                                [](typCOND_CHOICE& c) {
                                    c.IsIjikanri = 0;
                                    c.IsetuEntyou = kNotEnteredDouble;
                                    c.AshibaHaba = kNotEnteredDouble;
                                },
                                "施工延長が未入力です。"},
                      CheckCase{"MaintenanceBeforeRelocation",
                                [](typCOND_CHOICE& c) {
                                    c.IsetuEntyou = kNotEnteredDouble;
                                    c.LiftoffHead = -1;
                                },
                                "くさびナットの歩掛が未選択です。" + kSee},
                      CheckCase{"ScaffoldWidthBeforeHeight",
                                [](typCOND_CHOICE& c) {
                                    c.AshibaHaba = kNotEnteredDouble;
                                    c.AshibaHikou = kNotEnteredDouble;
                                },
                                "足場の幅が未入力です。"},
                      CheckCase{"ScaffoldHeight", [](typCOND_CHOICE& c) { c.AshibaHikou = kNotEnteredDouble; },
                                "アンカーとの比高が未入力です。"},
                      CheckCase{"ScaffoldOff",
                                [](typCOND_CHOICE& c) {
                                    c.IsAshiba = 0;
                                    c.AshibaHaba = kNotEnteredDouble;
                                },
                                std::nullopt}),
    [](const auto& info) { return test_support::CaseName(info.param.name); });

class JoukenSessionTest : public ::testing::Test {
protected:
    JoukenEntries entries()
    {
        JoukenEntries e;
        e.Daiza = false;
        e.DayConstruct = true;
        e.Isetu = true;
        e.IsetuEntyou = 30.0;
        e.Ashiba = true;
        e.AshibaHaba = 4.5;
        e.AshibaHikou = 0.0;
        return e;
    }

    RodoState state;
    typCOND_CHOICE choice = MakeDefaultCondChoice();
};

TEST_F(JoukenSessionTest, OkCollectsTheEntriesAndKeepsFileNamesWithoutAChoice)
{
    choice.strFileNameB = "Gone.b140";
    JoukenSession s(state, choice, {{}}, {{}});
    s.ChooseDigType(0);
    s.ChooseAssembleType(0);
    s.ChooseTeityaku(0);
    s.SetDays({1, 22, 31, 1.5f});
    JoukenEntries e = entries();
    e.Daiza = true;
    e.FileNameT = "Mine.t140";
    ASSERT_EQ(s.Accept(e), std::nullopt);
    const typCOND_CHOICE& r = s.Result();
    EXPECT_EQ(r.bytDigTypeANC, 0);
    EXPECT_EQ(r.bytAssembleType, 0);
    EXPECT_EQ(r.TeityakuMethod, 0);
    EXPECT_EQ(r.IsDaiza, -1);
    EXPECT_EQ(r.strFileNameT, "Mine.t140");
    EXPECT_EQ(r.strFileNameB, "Gone.b140");
    EXPECT_EQ(r.ExchangeRateType, 1);
    EXPECT_EQ(r.WorkDay, 22);
    EXPECT_EQ(r.CalendarDay, 31);
    EXPECT_EQ(r.ExchangeRate, 1.5f);
    EXPECT_EQ(r.IsetuEntyou, 30.0);
    EXPECT_EQ(state.DDEreturnText, "");
}

TEST_F(JoukenSessionTest, ARefusedOkNamesTheFieldAndEmptyFieldsAreNotEntered)
{
    JoukenSession s(state, choice, {{}}, {{}});
    JoukenEntries e = entries();
    e.IsetuEntyou.reset();
    EXPECT_EQ(s.Accept(e), "施工延長が未入力です。");
    EXPECT_TRUE(isNotEntered(s.Result().IsetuEntyou));
    e.IsetuEntyou = 30.0;
    e.AshibaHikou.reset();
    EXPECT_EQ(s.Accept(e), "アンカーとの比高が未入力です。");
}

TEST_F(JoukenSessionTest, SwitchingTheAnchorageRenewsTheShownRows)
{
    choice.TeityakuMethod = 0;
    JoukenSession s(state, choice, {Anc(0, 2), Anc(0, 0), {}}, {{}});
    std::vector<JoukenRow> rows = s.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Anchorage, "くさび");
    EXPECT_EQ(rows[0].LiftoffIndex, 0);
    EXPECT_EQ(rows[0].Assembly, "工場");
    s.ChooseTeityaku(1);
    s.ChooseAssembleType(0);
    rows = s.Rows();
    EXPECT_EQ(rows[0].Anchorage, "くさびナット");
    EXPECT_EQ(rows[0].LiftoffIndex, choice.LiftoffHead);
    EXPECT_EQ(rows[0].FixingIndex, choice.FixHead);
    EXPECT_EQ(rows[0].Assembly, "現場");
    EXPECT_EQ(rows[1].Anchorage, "くさび");
}

// The anchorage changed while the retaining-wall list shows reaches the
// slope anchors too.
TEST_F(JoukenSessionTest, OkDerivesTheRatesOfBothLists)
{
    choice.TeityakuMethod = 0;
    JoukenSession s(state, choice, {Anc(0, 2), {}}, {Anc(0, 2), {}});
    s.ShowList(kRetainingAnchorList);
    s.ChooseTeityaku(1);
    typCOND_CHOICE maintenance = s.Maintenance();
    maintenance.LiftoffHead = 0;
    maintenance.FixHead = 1;
    s.SetMaintenance(maintenance);
    EXPECT_EQ(s.Rows()[0].FixingIndex, 1);
    ASSERT_EQ(s.Accept(entries()), std::nullopt);
    EXPECT_EQ(s.Slope()[0].LiftoffIndex, 0);
    EXPECT_EQ(s.Slope()[0].FixingIndex, 1);
    EXPECT_EQ(s.Retaining()[0].FixingIndex, 1);
    EXPECT_EQ(s.Result().LiftoffHead, 0);
    EXPECT_EQ(s.Result().FixHead, 1);
}

TEST_F(JoukenSessionTest, OverTheLinkTheFormIsReducedAndOkRepliesDialogOk)
{
    state.DDEesty = -1;
    JoukenSession s(state, choice, {{}}, {{}});
    EXPECT_TRUE(s.Reduced());
    EXPECT_EQ(s.OkCaption(), "概算開始");
    // The hidden relocation and scaffold boxes stay unchecked.
    JoukenEntries e;
    ASSERT_EQ(s.Accept(e), std::nullopt);
    EXPECT_EQ(state.DDEreturnText, "DIALOGOK");
    EXPECT_EQ(s.Result().IsIsetu, 0);
    RodoState local;
    EXPECT_EQ(JoukenSession(local, choice, {{}}, {{}}).OkCaption(), "OK");
}

} // namespace
} // namespace tarvek::estimate::jouken_session_test
