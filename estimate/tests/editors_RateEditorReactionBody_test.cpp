// The reaction-body rate editor as a description on the editors' model: it
// resolves on the shipped rate file, cells store where the pages say, an
// unedited save changes only the history, the display's rounding is never
// stored, the ACR groups spread, bases outside the list are kept, and the
// back-fill grid keeps one thickness list across its blocks.

#include "estimate/engine/editors/RateEditorModel.h"
#include "estimate/engine/editors/ReactionBodyRates.h"

#include "common/MessageSink.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/BugaLayout.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/RodoState.h"
#include "estimate/tests/FactoryRateFile.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <variant>

namespace tarvek::estimate {
namespace reaction_body_editor_test {

namespace fs = std::filesystem;

// Reads the shipped file where it lies, without a scratch copy, so tests that only look at data
// need no fixture. The history is handed out only if the caller passes a pointer.
typBUGA_DATA Shipped(BugaHistoryList* history = nullptr)
{
    typBUGA_DATA data;
    BugaHistoryList h;
    EXPECT_EQ(ReadBugaFile(fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov", "Bugakari.b140", data, h), 0);
    if (history)
        *history = h;
    return data;
}

const RateEditorDescription& Editor()
{
    return FrameRateEditor();
}

TEST(ReactionBodyEditorDescription, PagesFollowTheProductListAndGridsAreNamedOnce)
{
    const auto& d = Editor();
    // The product map gives the order of the pages: page i must carry the name of product map[i].
    // The size check stops the test before the loop could index past the shorter list.
    const std::vector<int> map = BuildProductMap(false);
    ASSERT_EQ(d.pages.size(), map.size());
    for (std::size_t i = 0; i < map.size(); ++i)
        EXPECT_EQ(d.pages[i].tab, GetProductName(map[i])) << i;
    // Two tab texts are written out, so an error shared by the map and the description would still
    // be noticed.
    EXPECT_EQ(d.pages[1].tab, "吹付枠");
    EXPECT_EQ(d.pages[17].tab, "GRASP(1)");

    std::set<std::string> names;
    int withDelete = 0;
    for (const auto& g : d.grids) {
        // insert reports false for a name already in the set. Grids are looked up by name, so with
        // a name used twice one of the grids could not be reached.
        EXPECT_TRUE(names.insert(g.name).second) << g.name;
        withDelete += g.deleteKey ? 1 : 0;
        for (const auto& c : g.cells) {
            // Cells count from 1, so row 0 or column 0 is as wrong as a place beyond the grid's
            // size.
            EXPECT_TRUE(c.col >= 1 && c.col <= g.cols && c.row >= 1 && c.row <= g.rows) << g.name;
            EXPECT_LT(c.range.minimum, c.range.maximum) << g.name;
        }
    }
    // 87 grids less the 14 of the withdrawn products, less the back-fill
    // grid (a hook); the Delete key where the form gave it.
    EXPECT_EQ(d.grids.size(), 72u);
    EXPECT_EQ(withDelete, 29);
    EXPECT_FALSE(d.grid("SprdKITHito")->deleteKey);
    EXPECT_TRUE(d.grid("sprSetKTB")->deleteKey);
    EXPECT_FALSE(d.grid("SprdKTBSuetuke")->deleteKey);
    EXPECT_EQ(d.boxes.size(), 5u);

    // The view for the back-fill work is a description of its own with a single page and its own
    // caption, separate from the pages counted above.
    const auto& view = ReactionBodyBackFillView();
    ASSERT_EQ(view.pages.size(), 1u);
    EXPECT_EQ(view.pages[0].tab, "ざぶとんわく裏込め工");
    EXPECT_EQ(view.caption, "ざぶとんわく裏込め工の登録歩掛 閲覧");
}

TEST(ReactionBodyEditorDescription, EveryPlaceResolvesOnTheShippedFile)
{
    const typBUGA_DATA data = Shipped();
    for (const auto& g : Editor().grids) {
        for (const auto& c : g.cells) {
            EXPECT_TRUE(BugaPathResolves(data, c.ref)) << g.name << " " << c.ref;
            for (const auto& f : c.fanOut) {
                // The last index is included, so a group given as 18 to 21 has four elements.
                for (int i = f.first; i <= f.last; ++i) {
                    const std::string place = BugaPathAt(f.pattern, i);
                    EXPECT_TRUE(BugaPathResolves(data, place)) << place;
                    // The groups are uniform in the shipped file.
                    EXPECT_EQ(ReadBugaNumber(data, place), ReadBugaNumber(data, c.ref)) << place;
                }
            }
        }
    }
    for (const auto& b : Editor().boxes)
        EXPECT_TRUE(BugaPathResolves(data, b.ref)) << b.name;
    const typBUGA_ZABUTON& z = data.Zabuton;
    // The number of rows and columns is worked out from the record, so the loops below follow the
    // data and not a fixed size.
    const BackFillLayout layout = BackFillLayoutOf(z);
    for (int t = 0; t < 3; ++t)
        for (int row = 1; row <= layout.Rows(); ++row)
            for (int col = 1; col <= layout.Cols(); ++col) {
                // A position may have no place behind it, in which case the path is empty and
                // there is nothing to resolve.
                const std::string place = BackFillPlace(z, t, col, row);
                if (!place.empty())
                    EXPECT_TRUE(BugaPathResolves(data, place)) << place;
            }
}

// The column comes first here, whereas enterCell and cellText take the row first. The case table
// below follows this order.
const RateCell& CellOf(const std::string& grid, int col, int row)
{
    const RateGrid* g = Editor().grid(grid);
    EXPECT_NE(g, nullptr) << grid;
    for (const auto& c : g->cells)
        if (c.col == col && c.row == row)
            return c;
    ADD_FAILURE() << grid << " " << col << "," << row;
    // A reference has to be returned even when no cell matches. The first cell serves for that,
    // after the failure has been recorded.
    return g->cells.front();
}

TEST(ReactionBodyEditorDescription, CellsNameTheirMembers)
{
    typBUGA_DATA data = Shipped();
    struct Case {
        const char* grid;
        int col, row;
        // Each case gives the address of the expected member inside the record passed in. The
        // lambdas capture nothing, so a plain function pointer can hold them.
        float* (*member)(typBUGA_DATA&);
    };
    // The offset between row and element is not the same everywhere: row 9 of sprSetPUC is element
    // 9, but row 3 of sprSetCorrPUC is element 2. Weight classes may run backwards too, with
    // column 1 of KIT at element 2 and column 1 of ESCON at element 0.
    const Case cases[] = {
        // Weight classes from light to heavy over a list from heavy to light.
        {"SprdKITSuetuke", 1, 1, [](typBUGA_DATA& d) { return &d.KIT.Work.Nouritsu[2]; }},
        {"SprdKITSuetuke", 3, 1, [](typBUGA_DATA& d) { return &d.KIT.Work.Nouritsu[0]; }},
        {"SprdASSuetuke", 1, 1, [](typBUGA_DATA& d) { return &d.AS.Work.Nouritsu[2]; }},
        {"SprdESCONSuetuke", 1, 1, [](typBUGA_DATA& d) { return &d.ESCON.Work.Nouritsu[0]; }},
        {"SprdDSCSuetuke", 3, 1, [](typBUGA_DATA& d) { return &d.DSC.Work.Nouritsu[2]; }},
        {"SprdRCCSuetuke", 2, 1, [](typBUGA_DATA& d) { return &d.RCC.Work.Nouritsu[1]; }},
        {"SprdASRCSuetuke", 1, 1, [](typBUGA_DATA& d) { return &d.ASRC.Work.Nouritsu[0]; }},
        // Site-cast columns: frame, cross block, flat block, continuous plate.
        {"sprGenbaCorr", 2, 1, [](typBUGA_DATA& d) { return &d.Juji.TekkinRitu.sglVal[0]; }},
        {"sprGenbaCorr", 3, 3, [](typBUGA_DATA& d) { return &d.Heiban.Hosei.sglVal[1]; }},
        {"sprGenbaCorr", 4, 5, [](typBUGA_DATA& d) { return &d.Renzoku.ZappiItem.sglRitu; }},
        {"sprGenbaDay", 1, 3, [](typBUGA_DATA& d) { return &d.Genba.Sekouryou[2]; }},
        // The octo plate: column 5 of the outputs, row 2 of the crews.
        {"SprdKTBSuetuke", 5, 1, [](typBUGA_DATA& d) { return &d.KTB.Work4.Nouritsu[0]; }},
        {"sprSetKTB", 2, 2, [](typBUGA_DATA& d) { return &d.KTB.Work4.Hensei.sglVal[5]; }},
        // KOALA row 3: element 1 of the second work item.
        {"SprdKALSuetuke", 1, 3, [](typBUGA_DATA& d) { return &d.KAL.WorkB.Nouritsu[1]; }},
        {"SprdKALDoshitu", 2, 2, [](typBUGA_DATA& d) { return &d.KAL.Kimen[1].Hensei.sglVal[1]; }},
        {"SprdACRSuetuke", 2, 2, [](typBUGA_DATA& d) { return &d.ACR.Work.Nouritsu[18]; }},
        {"sprSetPUC", 1, 9, [](typBUGA_DATA& d) { return &d.PUC.Work.Nouritsu[9]; }},
        {"sprSetCorrPUC", 2, 3, [](typBUGA_DATA& d) { return &d.PUC.SetCorr[2]; }},
        {"sprZappiPC", 2, 2, [](typBUGA_DATA& d) { return &d.PC.Tokkyo.sglRitu; }},
        {"sprZappiPUC", 2, 3, [](typBUGA_DATA& d) { return &d.PUC.ZappiItem.sglRitu; }},
        {"sprConFF", 1, 5, [](typBUGA_DATA& d) { return &d.FF.ConZairyou.sglVal[0]; }},
        {"sprGRASPBasket", 1, 7, [](typBUGA_DATA& d) { return &d.GRASP.Hosei.sglVal[2]; }},
        {"sprGRASPRC", 1, 11, [](typBUGA_DATA& d) { return &d.GRASP.RC.Nouritsu[5]; }},
        {"SprdAPLSheetHito", 2, 1, [](typBUGA_DATA& d) { return &d.APL.Sheet.Hensei.sglVal[3]; }},
        {"sprSetFFU", 3, 8, [](typBUGA_DATA& d) { return &d.FFU.Work.Nouritsu[8]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grid << " " << c.col << "," << c.row);
        const BugaValuePtr at = ResolveBugaPath(data, CellOf(c.grid, c.col, c.row).ref);
        // A resolved path can hold pointers of different types. Checking for float* first ends the
        // test cleanly, where std::get would throw on another type.
        ASSERT_TRUE(std::holds_alternative<float*>(at));
        // Addresses are compared and not values, because two different members may well hold the
        // same number in the shipped file.
        EXPECT_EQ(std::get<float*>(at), c.member(data));
    }
}

// The editor on a scratch copy of the shipped file.
class ReactionBodyEditorModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.put("DirOrov/Bugakari.b140", test::FactoryRateFileBytes());
        state.MainEXEPath = dir.path();
    }

    // Writes `data` as the rate file `name`.
    void putFile(const std::string& name, const typBUGA_DATA& data)
    {
        BugaHistoryList history;
        // ASSERT works here because the helper returns void, but it leaves only the helper. The
        // test itself would go on and fail at its own open call.
        ASSERT_EQ(WriteBugaFile(state.DirOrov(), name, "test", data, history, sink, "2026/01/01"), 0);
    }

    typBUGA_DATA readBack(const std::string& name = "Bugakari.b140")
    {
        typBUGA_DATA data;
        BugaHistoryList history;
        EXPECT_EQ(ReadBugaFile(state.DirOrov(), name, data, history), 0);
        return data;
    }

    test_support::ScratchDir dir;
    RodoState state;
    RecordingMessageSink sink;
};

TEST_F(ReactionBodyEditorModel, AnUneditedSaveChangesOnlyTheHistory)
{
    RateEditorModel model(state, Editor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    // The record is read between opening and saving, so it is the state the save has to reproduce.
    const typBUGA_DATA before = readBack();
    ASSERT_EQ(model.save(sink, "2026/12/18"), 0);
    EXPECT_TRUE(readBack() == before);
    // The model shows the new history line right after the save, without opening the file again.
    EXPECT_EQ(model.historyText(), "2026/12/18 反力体工から保存");
}

TEST_F(ReactionBodyEditorModel, UntouchedCellsKeepWhatTheDisplayRounds)
{
    typBUGA_DATA data = Shipped();
    // These values lose something on display: 2.5 is shown as "3", 12.4 as "12" and 7.5 as "8".
    // Writing the shown texts back would alter each of them.
    data.FF.Work.Nouritsu[0] = 2.5f;
    data.KTB.Work.Nouritsu[0] = 12.4f;
    data.RCC.Work.Nouritsu[0] = 7.5f;
    data.Fuki.ZappiItem.sglRitu = 12.5f;
    data.PC.Work.Hensei.sglVal[0] = 1.25f; // more decimals than the crew cell
    putFile("Rounded.b140", data);

    RateEditorModel model(state, Editor());
    ASSERT_EQ(model.open("Rounded.b140", sink), RateFileState::Loaded);
    EXPECT_EQ(model.boxText("imtSetFF"), "3");
    EXPECT_EQ(model.cellText("SprdKTBSuetuke", 1, 1), "12");
    EXPECT_EQ(model.cellText("SprdRCCSuetuke", 1, 1), "8");
    // Another cell edited and saved: the rounded ones keep their values.
    ASSERT_TRUE(model.enterCell("sprHenseiPC", 1, 2, "3").accepted);
    // One other cell was edited, so this save has a real change to write. It must leave the
    // rounded values alone even so.
    ASSERT_EQ(model.save(sink), 0);
    const typBUGA_DATA back = readBack("Rounded.b140");
    EXPECT_FLOAT_EQ(back.FF.Work.Nouritsu[0], 2.5f);
    EXPECT_FLOAT_EQ(back.KTB.Work.Nouritsu[0], 12.4f);
    EXPECT_FLOAT_EQ(back.RCC.Work.Nouritsu[0], 7.5f);
    EXPECT_FLOAT_EQ(back.Fuki.ZappiItem.sglRitu, 12.5f);
    EXPECT_FLOAT_EQ(back.PC.Work.Hensei.sglVal[0], 1.25f);
    // Column 2 of the crew grid is element 2 and not element 1, so an entry there does not touch
    // the element beside the first.
    EXPECT_FLOAT_EQ(back.PC.Work.Hensei.sglVal[2], 3.0f);
}

TEST_F(ReactionBodyEditorModel, MarkersShowEmptyAndDecimalsAsStored)
{
    typBUGA_DATA data = Shipped();
    // The marker is put behind two boxes and one cell, since both kinds of control have to show it
    // as empty text.
    data.FF.Work.Nouritsu[0] = kNoSingle;
    data.Fuki.ZappiItem.sglRitu = kNoSingle;
    data.GRASP.Plate.Nouritsu[0] = kNoSingle;
    // All three decimals have to appear: this cell shows 0.125 as it is stored, unlike the cells
    // that round.
    data.APL.Work.Hensei.sglVal[0] = 0.125f;
    putFile("Markers.b140", data);
    RateEditorModel model(state, Editor());
    ASSERT_EQ(model.open("Markers.b140", sink), RateFileState::Loaded);
    EXPECT_EQ(model.boxText("imtSetFF"), "");
    EXPECT_EQ(model.boxText("imTZappi"), "");
    EXPECT_EQ(model.cellText("sprGRASPPlate", 4, 1), "");
    EXPECT_EQ(model.cellText("SprdAPLHito", 1, 1), "0.125");
    // The anti-corrosion work is spelt two ways, as designed.
    const auto heads = [](const char* grid) {
        std::string all;
        // The bar after each text keeps two neighbouring headings from forming a match together.
        for (const auto& t : Editor().grid(grid)->texts)
            all += t.text + "|";
        return all;
    };
    EXPECT_NE(heads("sprZappiGRASP").find("伝達筒内防触工"), std::string::npos);
    EXPECT_NE(heads("sprDayGRASP").find("伝達筒内防蝕工"), std::string::npos);
}

TEST_F(ReactionBodyEditorModel, AnAcrCellSpreadsOverItsGroupAndNeverReachesElementZero)
{
    RateEditorModel model(state, Editor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    const typBUGA_DATA before = readBack();
    // "A250" of "セミスクエア": elements 18 to 21.
    EXPECT_EQ(model.cellText("SprdACRSuetuke", 2, 2), "6");
    ASSERT_TRUE(model.enterCell("SprdACRSuetuke", 2, 2, "3").accepted);
    ASSERT_EQ(model.save(sink), 0);
    const typBUGA_DATA back = readBack();
    // The loop runs over elements 0 to 26, not just the group: 18 to 21 must hold 3, and the
    // others, element 0 among them, what they held before.
    for (int k = 0; k <= 26; ++k) {
        const float expected = k >= 18 && k <= 21 ? 3.0f : before.ACR.Work.Nouritsu[static_cast<std::size_t>(k)];
        EXPECT_EQ(back.ACR.Work.Nouritsu[static_cast<std::size_t>(k)], expected) << k;
    }
}

TEST_F(ReactionBodyEditorModel, EntriesEmptyAndRefused)
{
    RateEditorModel model(state, Editor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    // Emptied: the marker.
    ASSERT_TRUE(model.enterCell("sprHenseiPC", 1, 1, "").accepted);
    // The marker is already in the working record, before any save. The empty text is turned into
    // it on entry.
    EXPECT_EQ(model.working().PC.Work.Hensei.sglVal[0], kNoSingle);
    // Outside a correction factor's range: refused, named by the headings.
    const RateEntry refused = model.enterCell("sprSetCorrKIT", 1, 2, "1.5");
    EXPECT_FALSE(refused.accepted);
    // Only parts of the message are looked for: the heading that names the item and the word for
    // "out of range".
    EXPECT_NE(refused.message.find("20 枚未満"), std::string::npos) << refused.message;
    EXPECT_NE(refused.message.find("範囲外"), std::string::npos);

    struct BoxCase {
        const char* box;
        const char* text;
        const char* expected;
    };
    // The two text boxes' checks: 0 to 99, an empty box is a range error.
    const BoxCase boxes[] = {
        {"imtSetFF", "100", "1日当りの据付基数に範囲外の数値が入力されました。"},
        {"imTZappi", "", "吹付枠工諸雑費率に範囲外の数値が入力されました。"},
        {"imTZappi", "abc", "吹付枠工諸雑費率に数値以外の文字が入力されました。"},
    };
    // Each text is checked with find because the message goes on after this sentence. The value
    // differs by kind of error: letters bring the "not a number" text, while an empty box counts
    // as out of range.
    for (const auto& b : boxes) {
        const RateEntry e = model.enterBox(b.box, b.text);
        EXPECT_FALSE(e.accepted) << b.box;
        EXPECT_NE(e.message.find(b.expected), std::string::npos) << e.message;
    }
    EXPECT_TRUE(model.enterBox("imtSetFF", "7").accepted);
    EXPECT_FLOAT_EQ(model.working().FF.Work.Nouritsu[0], 7.0f);
}

TEST_F(ReactionBodyEditorModel, BasesOutsideTheListShowNoChoiceAndAreKept)
{
    typBUGA_DATA data = Shipped();
    // 9 and 0 are not in the list of bases, while 7 is and shows as 全合計. This gives one case to
    // keep, one to clear and one beside a cell that is edited.
    data.PC.Work.Zappi.bytBase = 9;
    data.PUC.Work.Zappi.bytBase = 7;
    data.FF.Work.Zappi.bytBase = 0;
    putFile("Bases.b140", data);
    RateEditorModel model(state, Editor());
    ASSERT_EQ(model.open("Bases.b140", sink), RateFileState::Loaded);
    EXPECT_EQ(model.cellText("sprZappiPC", 1, 1), "");
    EXPECT_EQ(model.cellText("sprZappiPUC", 1, 1), "全合計");
    EXPECT_EQ(model.cellText("sprZappiFF", 1, 1), "");
    // Untouched (the grid passes its empty choice back): kept.
    EXPECT_TRUE(model.enterCell("sprZappiPC", 1, 1, "").accepted);
    // Row 2 belongs to the Con item and not to Work, whose base 0 is in row 1. The chosen text is
    // stored as its number, 3.
    ASSERT_TRUE(model.enterCell("sprZappiFF", 2, 1, "材料費").accepted);
    ASSERT_TRUE(model.enterCell("sprZappiPUC", 1, 1, "").accepted);
    ASSERT_EQ(model.save(sink), 0);
    const typBUGA_DATA back = readBack("Bases.b140");
    EXPECT_EQ(back.PC.Work.Zappi.bytBase, 9);
    EXPECT_EQ(back.FF.Con.Zappi.bytBase, 3);
    // An empty choice means two things. For PC the cell was already empty, so nothing changed and
    // 9 stays; for PUC a shown choice was cleared, and 0 is stored.
    EXPECT_EQ(back.PUC.Work.Zappi.bytBase, 0);
}

TEST_F(ReactionBodyEditorModel, WithdrawnProductsAndUnshownMembersGoBackAsRead)
{
    typBUGA_DATA data = Shipped();
    // Two outputs go with a highest index of 1; list and index are set together so that the record
    // stays consistent when written.
    data.CB.Mortar.Nouritsu = {1.5f, 2.5f};
    data.CB.Mortar.intNouritsuMax = 1;
    data.DCR.SetCorr = {0.2f, 0.1f, 0.0f, -0.1f};
    data.GET.SetCorr[3] = 0.7f; // not shown
    data.GRASP.ZappiAmi = {3, 4.5f};
    putFile("Withdrawn.b140", data);
    RateEditorModel model(state, Editor());
    ASSERT_EQ(model.open("Withdrawn.b140", sink), RateFileState::Loaded);
    ASSERT_TRUE(model.enterCell("SprdGETHosei", 1, 2, "0.3").accepted);
    ASSERT_EQ(model.save(sink), 0);
    typBUGA_DATA back = readBack("Withdrawn.b140");
    // The expected record is the one put into the file plus the single edit: column 2 of the grid
    // is SetCorr[0]. Comparing whole records then covers the members that no cell shows.
    data.GET.SetCorr[0] = 0.3f;
    EXPECT_TRUE(back == data);
}

TEST_F(ReactionBodyEditorModel, AnotherSignatureEmptiesEveryPage)
{
    dir.put("DirOrov/Old.b140", "\"DirOrov BUGAFILE H22_03\"\r\n");
    RateEditorModel model(state, Editor());
    // A good file is opened first so that there are texts to clear. An editor that merely kept its
    // old contents would fail the loop below.
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    ASSERT_EQ(model.open("Old.b140", sink), RateFileState::OtherSignature);
    for (const auto& g : Editor().grids)
        for (const auto& c : g.cells)
            EXPECT_EQ(model.cellText(g.name, c.row, c.col), "") << g.name;
    EXPECT_FALSE(model.canSave());
    EXPECT_EQ(model.historyText(), "無効なファイル");
}

TEST_F(ReactionBodyEditorModel, BackFillEditsKeepOneThicknessListAcrossTheBlocks)
{
    RateEditorModel model(state, Editor());
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    const typBUGA_DATA before = readBack();
    // Places in the back-fill grid depend on the record as well as on type, column and row, so
    // they are worked out from the working copy.
    const typBUGA_ZABUTON& z = model.working().Zabuton;
    // Thickness 1 edited in the cross block (row 5), then the square type
    // shown and an output of its block (row 20) edited: the thickness stays.
    ASSERT_TRUE(model.enterPlace(BackFillPlace(z, 0, 1, 5), "12.5", {0.1f, 99.9f, 1}, "厚さ").accepted);
    // The thickness was entered for type 0 in row 5 and is read here for type 2 in row 21. Both
    // show the one list element sglThick[1].
    EXPECT_EQ(BackFillText(model.working().Zabuton, 2, 1, 21), "12.5");
    ASSERT_TRUE(model.enterPlace(BackFillPlace(z, 2, 3, 20), "7.5", {0.1f, 999.9f, 1}, "施工量").accepted);
    ASSERT_TRUE(model.enterPlace(BackFillPlace(z, 2, 2, 2), "150", {0.0f, 999.0f, 0}, "寸法").accepted);
    // 1000 lies above the limit of 999 passed with the call. The refusal must leave the 150
    // entered just before in place, as the comparison at the end confirms.
    EXPECT_FALSE(model.enterPlace(BackFillPlace(z, 2, 2, 2), "1000", {0.0f, 999.0f, 0}, "寸法").accepted);
    ASSERT_EQ(model.save(sink), 0);
    // The expected record takes over the old one and changes just three members. An edit that also
    // reached another block or type would make the comparison fail.
    typBUGA_DATA expected = before;
    expected.Zabuton.sglThick[1] = 12.5f;
    expected.Zabuton.Kind[2].sglDayQty[1][0] = 7.5f;
    expected.Zabuton.Kind[2].sglSize[0] = 150.0f;
    EXPECT_TRUE(readBack() == expected);
}

TEST_F(ReactionBodyEditorModel, TheBackFillViewNeverSaves)
{
    RateEditorModel model(state, ReactionBodyBackFillView());
    model.setViewOnly(true);
    ASSERT_EQ(model.open("Bugakari.b140", sink), RateFileState::Loaded);
    EXPECT_FALSE(model.canSave());
    // "1" lies within the limits given, so the refusal comes from the view-only mode. enterPlace
    // needs that check as much as enterCell does.
    EXPECT_FALSE(
        model.enterPlace(BackFillPlace(model.working().Zabuton, 0, 3, 4), "1", {0.1f, 999.9f, 1}, "").accepted);
    EXPECT_EQ(model.save(sink), 1);
}

} // namespace reaction_body_editor_test
} // namespace tarvek::estimate
