// The estimate settings object: records and lists kept per object as
// copies, the form's OK as the only way back, the file checks against the
// current files of DirOrov, the editors each member opens, and the CAD-link
// switch and reply text shared by every object.

#include "estimate/engine/settings/clsFrmSet.h"

#include "common/VbError.h"
#include "estimate/engine/EstimateWindows.h"
#include "estimate/engine/RodoState.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;
using List = std::vector<typCOND_ANCLIST>;

// Records what the object asks for; the conditions form runs `form`.
class RecordingWindows : public EstimateWindows {
public:
    void ShowConvertFileDialog(RodoState&) override { calls.push_back("convert"); }
    std::optional<std::string> ShowFileNameDialog(const RodoState&, CostFileKind) override { return std::nullopt; }
    bool ShowRateEditor(RodoState&, std::int16_t source, const std::string& file) override
    {
        calls.push_back("rate " + std::to_string(source) + " " + file);
        return false;
    }
    bool ShowUnitPriceEditor(RodoState&, const std::string& file, std::int16_t page) override
    {
        calls.push_back("price " + std::to_string(page) + " " + file);
        return false;
    }
    bool ShowMaterialInfoEditor(RodoState&, const std::string& file) override
    {
        calls.push_back("material " + file);
        return false;
    }
    std::int16_t ShowConditionsForm(RodoState&, typCOND_CHOICE& choice, List& slope, List& retaining) override
    {
        calls.push_back("conditions");
        shownChoice = choice;
        shownSlope = slope;
        shownRetaining = retaining;
        return form ? form(choice, slope, retaining) : 0;
    }
    void ShowRSIRepeatPourDialog(RodoState&) override { calls.push_back("repeat pour"); }
    std::optional<DrillLengthAnswer> ShowDrillLengths(RodoState&, const DrillLengthRequest&) override
    {
        return std::nullopt;
    }
    void ShowSummary(RodoState&, const SummaryView&) override {}
    std::int16_t ShowUnitPriceEditorUragomeOnly(RodoState&, const std::string&, std::int16_t) override { return 0; }
    std::int16_t ShowRateEditorUragomeOnly(RodoState&, const std::string&, std::int16_t) override { return 0; }
    void ShowRegisteredBackFillPrices(const RodoState&) override {}

    std::vector<std::string> calls;
    std::function<std::int16_t(typCOND_CHOICE&, List&, List&)> form;
    typCOND_CHOICE shownChoice;
    List shownSlope;
    List shownRetaining;
};

typCOND_ANCLIST Entry(const std::string& kouhou, std::int16_t cmbType)
{
    typCOND_ANCLIST e;
    e.Kouhou = kouhou;
    e.Kikaku = kouhou + "-1";
    e.Nut = "N";
    e.CmbType = cmbType;
    return e;
}

class FrmSetTest : public ::testing::Test {
protected:
    void SetUp() override { state.MainEXEPath = dir.path(); }

    ScratchDir dir;
    RodoState state;
    RecordingWindows windows;
    clsFrmSet set{state, windows};
};

TEST_F(FrmSetTest, BeforeAnySetTheFormShowsAnAllZeroRecordWithoutFiles)
{
    EXPECT_EQ(set.Jouken_Show(), 0);
    EXPECT_EQ(windows.shownChoice, typCOND_CHOICE{});
    EXPECT_TRUE(windows.shownChoice.strFileNameB.empty());
    EXPECT_TRUE(windows.shownSlope.empty());
}

TEST_F(FrmSetTest, DataInitFillsTheCallersRecordAndLeavesTheKeptOne)
{
    typCOND_CHOICE given{};
    set.DataInit(given);
    EXPECT_EQ(given, MakeDefaultCondChoice(false));
    set.DataInit(given, true);
    EXPECT_EQ(given.IsIsetu, 0);
    EXPECT_EQ(given.IsAshiba, 0);
    EXPECT_EQ(given.IsDayConstruct, 0);
    EXPECT_EQ(given.IsIjikanri, 0);
    EXPECT_EQ(set.GetCondChoice(), typCOND_CHOICE{});
}

TEST_F(FrmSetTest, CancelKeepsTheRecordAndListsAsTheyWereSet)
{
    const typCOND_CHOICE set0 = MakeDefaultCondChoice();
    set.SetCondChoice(set0);
    set.SetCondAnclist({Entry("A", 2), {}}, {Entry("B", 3), {}});
    windows.form = [](typCOND_CHOICE& c, List& slope, List& retaining) {
        c.IsetuEntyou = 25.0;
        slope[0].LiftoffIndex = 1;
        retaining[0].FixingIndex = 1;
        return std::int16_t{0};
    };
    EXPECT_EQ(set.Jouken_Show(), 0);
    EXPECT_EQ(set.GetCondChoice(), set0);
    EXPECT_EQ(set.GetCondAnclist(0).LiftoffIndex, 0);
    EXPECT_EQ(set.GetCondAncdodomelist(0).FixingIndex, 0);
}

// Both lists come back after OK: the rates chosen for the retaining-wall
// anchors reach them.
TEST_F(FrmSetTest, OkKeepsTheEditedRecordAndBothLists)
{
    set.SetCondChoice(MakeDefaultCondChoice());
    set.SetCondAnclist({Entry("A", 2), {}}, {Entry("B", 3), {}});
    windows.form = [](typCOND_CHOICE& c, List& slope, List& retaining) {
        c.IsetuEntyou = 25.0;
        slope[0].LiftoffIndex = 1;
        retaining[0].FixingIndex = 1;
        return std::int16_t{1};
    };
    EXPECT_EQ(set.Jouken_Show(), 1);
    EXPECT_EQ(set.GetCondChoice().IsetuEntyou, 25.0);
    EXPECT_EQ(set.GetCondAnclist(0).LiftoffIndex, 1);
    EXPECT_EQ(set.GetCondAncdodomelist(0).FixingIndex, 1);
}

TEST_F(FrmSetTest, RecordsAndListsAreCopiesBothWays)
{
    typCOND_CHOICE c = MakeDefaultCondChoice();
    set.SetCondChoice(c);
    c.strFileNameB = "Other.b140";
    EXPECT_EQ(set.GetCondChoice().strFileNameB, "Bugakari.b140");

    List slope{Entry("A", 0), Entry("B", 1), {}};
    List retaining{{}};
    set.SetCondAnclist(slope, retaining);
    slope[1].Kouhou = "changed";
    const typCOND_ANCLIST got = set.GetCondAnclist(1);
    EXPECT_EQ(got.Kouhou, "B");
    EXPECT_EQ(got.Kikaku, "B-1");
    EXPECT_EQ(got.Nut, "N");
    EXPECT_EQ(got.CmbType, 1);
    EXPECT_EQ(set.GetCondAncdodomelist(0), typCOND_ANCLIST{});
}

TEST_F(FrmSetTest, AnIndexOutsideAListOrAnUndimensionedListIsError9AndChangesNothing)
{
    const auto number = [](const std::function<void()>& act) {
        try {
            act();
        } catch (const VbError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(number([&] { set.GetCondAnclist(0); }), 9);
    set.SetCondAnclist({Entry("A", 0), {}}, {{}});
    EXPECT_EQ(number([&] { set.GetCondAnclist(2); }), 9);
    EXPECT_EQ(number([&] { set.GetCondAnclist(-1); }), 9);
    EXPECT_EQ(number([&] { set.GetCondAncdodomelist(1); }), 9);
    EXPECT_EQ(number([&] { set.SetCondAnclist({}, {{}}); }), 9);
    EXPECT_EQ(number([&] { set.SetCondAnclist({{}}, {}); }), 9);
    EXPECT_EQ(set.GetCondAnclist(0).Kouhou, "A");
}

TEST_F(FrmSetTest, TheFileChecksFindTheKeptNamesAmongTheCurrentFilesIgnoringCase)
{
    const std::string rates = ScratchDir::read(fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Bugakari.b140");
    const std::string prices = ScratchDir::read(fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Tanka.t140");
    dir.put("DirOrov/BUGAKARI.B140", rates);
    dir.put("DirOrov/tanka.t140", prices);
    dir.put("DirOrov/Old.b140", "\"not a rate file\"\r\n");
    typCOND_CHOICE c = MakeDefaultCondChoice();
    set.SetCondChoice(c);
    EXPECT_EQ(set.BugaFileListExist(), 1);
    EXPECT_EQ(set.MTFileListExist(), 1);
    c.strFileNameB = "Old.b140";
    c.strFileNameT = "Missing.t140";
    set.SetCondChoice(c);
    EXPECT_EQ(set.BugaFileListExist(), 0);
    EXPECT_EQ(set.MTFileListExist(), 0);
    // The list is read afresh: a file that arrives later is found.
    dir.put("DirOrov/Missing.t140", prices);
    EXPECT_EQ(set.MTFileListExist(), 1);
}

TEST_F(FrmSetTest, EachMemberOpensItsWindow)
{
    typCOND_CHOICE c{};
    c.strFileNameT = "Kept.t140";
    c.strFileNameB = "Kept.b140";
    set.SetCondChoice(c);
    set.Buzai_Show();
    set.Tanka_Show(2);
    set.BugaH_Syow();
    set.BugaA1_Show();
    set.BugaA3_Show();
    set.BugaA5_Show();
    set.BugaRSI_Show();
    set.DlgRSIRepeatPour_Show();
    set.BugaIjikanri_Show();
    set.ConvertRodoFileDlg_Show();
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{"material Kept.t140", "price 2 Kept.t140", "rate 4 Kept.b140",
                                        "rate 0 Kept.b140", "rate 2 Kept.b140", "rate 5 Kept.b140", "rate 6 Kept.b140",
                                        "repeat pour", "rate 7 Kept.b140", "convert"}));
}

TEST_F(FrmSetTest, TwoObjectsKeepTheirOwnRecordsButShareTheLinkSwitchAndReply)
{
    clsFrmSet other(state, windows);
    typCOND_CHOICE c = MakeDefaultCondChoice();
    set.SetCondChoice(c);
    EXPECT_EQ(other.GetCondChoice(), typCOND_CHOICE{});
    set.SetCondAnclist({Entry("A", 0), {}}, {{}});
    EXPECT_THROW(other.GetCondAnclist(0), VbError);

    set.SetDDEesty(true);
    EXPECT_EQ(state.DDEesty, -1);
    set.SetDDEreturnText("  DIALOGOK  ");
    EXPECT_EQ(other.GetDDEreturnText(), "DIALOGOK");
    other.SetDDEesty(false);
    EXPECT_EQ(state.DDEesty, 0);
    other.SetDDEreturnText("");
    EXPECT_EQ(set.GetDDEreturnText(), "");
}

} // namespace
} // namespace tarvek::estimate
