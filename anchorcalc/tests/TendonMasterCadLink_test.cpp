// The tendon specification editor as the CAD link's chooser: read only, its
// reply built from the active row, cancel and the close box.

#include "anchorcalc/tests/TendonMasterFixture.h"

#include <gtest/gtest.h>

namespace tarvek::anchor {
namespace {

using namespace tendon_master_test;

// ---- the CAD link ---------------------------------------------------------------------------

class CadLink : public TendonMaster {
protected:
    // The base SetUp has to run first, since it fills state from the catalogues. If one of its
    // assertions fails, googletest skips the test body.
    void SetUp() override
    {
        TendonMaster::SetUp();
        state.CadLinkMode = true;
        // A stale reply, so that an empty one after Open proves that Open clears it.
        state.CadLinkReply = "left over";
    }
};

TEST_F(CadLink, IsAReadOnlyChooser)
{
    const TendonMasterOpening opening = session.Open(0);
    EXPECT_TRUE(opening.CadLink);
    EXPECT_EQ(state.CadLinkReply, "");
    // The order follows the fourth argument of methodRow (S-A 1, KTB-A 2, S-Big 4), not the order
    // of the rows in the fixture. SSL-CE, number 3, is left out here.
    EXPECT_EQ(opening.Steels.Items, (Texts{"S-A", "KTB-A", "S-Big", "S-C", "S-One", "S-Five"}));
    const TendonMasterView& view = opening.View;
    EXPECT_FALSE(view.PerStrand.Visible);
    EXPECT_FALSE(view.PerStrand.BoxesEnabled);
    EXPECT_FALSE(view.PlateNutEnabled);
    EXPECT_FALSE(view.Sub.Enabled);
    EXPECT_FALSE(view.EntryEnabled);
    EXPECT_TRUE(view.Grid.Protected);
    EXPECT_TRUE(view.Grid.SingleSelection);
    EXPECT_FALSE(view.Grid.Columns[0].Visible);
    for (const TendonGridRow& row : view.Grid.Rows) {
        for (const TendonGridCell& cell : row.Cells) {
            EXPECT_TRUE(cell.Locked);
            EXPECT_EQ(cell.BackColour, kTendonCellLockedColour);
        }
    }
}

// kind is the index among the kinds, not the catalogue code: 2 stands for code 4. row counts from
// 1, and 0 means that no row is active.
struct ReplyCase {
    const char* name;
    std::int16_t kind;
    const char* steel;
    std::int16_t row;
    const char* reply;
};

class CadLinkReply : public CadLink, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(CadLinkReply, IsBuiltFromTheActiveRow)
{
    const ReplyCase& c = GetParam();
    show(c.kind, c.steel);
    const TendonAccept ok = session.Accept(c.row);
    EXPECT_TRUE(ok.Close);
    EXPECT_EQ(ok.Reply, c.reply);
    EXPECT_EQ(state.CadLinkReply, c.reply);
    EXPECT_TRUE(sink.messages.empty());
}

// The reply is steel, type, designation, perimeter, drilling diameter, tensile load and yield
// load, each followed by a comma. Loads are cut to one decimal, not rounded: 183 kgf is 0.183 tf
// and 156 kgf is 0.156 tf, and both give 0.1. A number that is missing or not shown becomes -9e32,
// so the later fields keep their places.
INSTANTIATE_TEST_SUITE_P(, CadLinkReply,
                         ::testing::Values(
                             // 183 kgf and 156 kgf: 0.1 tf each; drilling index 2 gives TD_SAKU3.
                             ReplyCase{"FirstRow", 0, "S-A", 1, "S-A,A0,12.7-1,40,115,0.1,0.1,"},
                             // No perimeter, drilling diameter or loads stored.
                             ReplyCase{"MissingNumbers", 0, "S-A", 3, "S-A,A0,12.7-3,-9e32,-9e32,-9e32,-9e32,"},
                             // One type: no type name; 999 kgf and 150 kgf give 0.9 and 0.1.
                             ReplyCase{"SingleType", 0, "S-One", 1, "S-One,,O-1,51.5,90,0.9,0.1,"},
                             // The perimeter column is hidden for KTB.
                             ReplyCase{"PerimeterHidden", 0, "KTB-A", 1, "KTB-A,,K-1,-9e32,-9e32,-9e32,-9e32,"},
                             // Kind 4 shows no yield load.
                             ReplyCase{"NoYieldLoad", 2, "F4", 1, "F4,,X-1,-9e32,-9e32,0.9,-9e32,"},
                             ReplyCase{"NoActiveRow", 0, "S-A", 0, "CANCELED"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The chooser only reads: going through the types and steels writes no
// catalogue file (a file another program holds would otherwise stop the
// choice).
TEST_F(CadLink, BrowsingTypesAndSteelsWritesNothing)
{
    // The snapshot is taken before Open, so a write made while opening would fail the test too.
    const auto before = files();
    const std::uint64_t generation = state.CatalogChanges.value();
    session.Open(0);
    EXPECT_EQ(session.ChooseType(1).Status, TendonStepStatus::Done);
    EXPECT_EQ(session.ChooseSteel(1).Status, TendonStepStatus::Done);
    // Going back to the first steel also covers leaving KTB-A, the entry at index 1.
    EXPECT_EQ(session.ChooseSteel(0).Status, TendonStepStatus::Done);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(state.CatalogChanges.value(), generation);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CadLink, NothingCanBeTypedIn)
{
    session.Open(0);
    // This is a copy, so the comparison below still sees the rows as they were before the refused
    // edits.
    const auto rows = state.TendonEditor.TendonRows;
    EXPECT_FALSE(session.EditCell(2, 1, "other").Accepted);
    EXPECT_FALSE(session.EditCell(4, 1, "190").Accepted);
    EXPECT_FALSE(session.EditPerStrand(PerStrandBox::TensileLoad, "110").Accepted);
    EXPECT_EQ(state.TendonEditor.TendonRows, rows);
    // 100 is the per-strand load that the fixture gives type A0. The refused 110 must not have
    // replaced it.
    EXPECT_EQ(session.SteelTenLd()[0], 100);
}

TEST_F(CadLink, AReplyThatCannotBeBuiltIsCanceled)
{
    session.Open(0);
    // The first type of S-A has three tendons, so row 25 holds none. Unlike row 0, which cancels
    // silently, this also leaves one message.
    const TendonAccept ok = session.Accept(25);
    EXPECT_TRUE(ok.Close);
    EXPECT_EQ(ok.Reply, "CANCELED");
    EXPECT_EQ(testing::onlyMessage(sink).text, "今選択したアンカーは登録できませんでした。");
}

TEST_F(CadLink, CancelRepliesCanceledAndTheCloseBoxNothing)
{
    session.Open(0);
    // With false, as for the close box, the reply stays as Open left it. The default argument
    // writes the cancel word.
    session.Cancel(false);
    EXPECT_EQ(state.CadLinkReply, "");
    session.Cancel();
    EXPECT_EQ(state.CadLinkReply, "CANCELED");
}

TEST_F(CadLink, TheLibraryHandsTheReplyOn)
{
    RecordingMessageSink libSink;
    clsAnchor lib(libSink);
    lib.DataPath(dir.path());
    lib.DatabaseFolder("");
    // The library object has a state of its own, so it is given the method table that SetUp loaded
    // into the fixture's state.
    MutableState(lib).Methods = state.Methods;
    lib.SetDDEanchor(true);
    TendonMasterSession chooser = lib.TendonMaster();
    ASSERT_FALSE(chooser.Open(0).Failed);
    chooser.Accept(1);
    // The same text as the FirstRow case, this time read through the library's own getter.
    EXPECT_EQ(lib.GetDDEreturnText(), "S-A,A0,12.7-1,40,115,0.1,0.1,");
}

} // namespace
} // namespace tarvek::anchor
