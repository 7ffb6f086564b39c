/*
 * Checks the loading of the method master into MethodTableState and the texts the method grid is
 * built from. The loading tests write a TMST file into a scratch folder, run LoadMethodTable on it
 * and read the state back, while the grid tests skip the file and start from a table built by
 * hand. FillMethodGrid takes the selection marks in that table and a typANCINF record, returns the
 * display rows and may rewrite the record's tendon entries, so its tests inspect both. The last
 * tests call the smaller text builders for the detail cell, the tensile factors and the unit
 * captions directly.
 */
#include "anchorcalc/engine/MethodTable.h"

#include "anchorcalc/engine/basAnchor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "anchorcalc/tests/CatalogFixture.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "platform/catalogdb/Value.h"

namespace tarvek::anchor {
namespace {

using basDB_TMST::TmstDb;
using catalogdb::Value;
using testing::Row;

// Five TMST rows, two of them class heads.
std::vector<Row> fiveRows()
{
    // The rows are out of key order. Sorted by MT_CODE and MT_MECODE they become (1, 0), (1, 6),
    // (1, 18), (2, 0), (2, 1), and the indexes in the loading test rely on that order.
    return {
        {{"MT_CODE", 2}, {"MT_MECODE", 1}, {"MT_MENAME", "SEEE"}, {"MT_STANAME1", "A"}, {"MT_STANAME3", "TA"}},
        {{"MT_CODE", 1}, {"MT_MECODE", 0}, {"MT_MENAME", "PC鋼より線"}},
        {{"MT_CODE", 1}, {"MT_MECODE", 6}, {"MT_MENAME", "KTB"}, {"MT_STANAME1", "T1"}},
        {{"MT_CODE", 1},
         {"MT_MECODE", 18},
         {"MT_MENAME", "KP"},
         {"MT_INTFLG", "1"},
         {"MT_STANAME1", "KP5   "},
         {"MT_STANAME2", "KP7  "}},
        {{"MT_CODE", 2}, {"MT_MECODE", 0}, {"MT_MENAME", "複合"}},
    };
}

// dir and sink stand before db because db is constructed from them and members are initialised in
// declaration order. GoogleTest builds a new fixture per test, so a loaded state does not carry
// over.
class MethodTableLoad : public ::testing::Test {
protected:
    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    TmstDb db{dir.path(), sink};
    MethodTableState state;
};

TEST_F(MethodTableLoad, FiveRowsGiveThirtyFiveRowsAndTheHeadIndexes)
{
    // db was constructed with the fixture, before this file exists, so the file has to be in place
    // for the load and not for the constructor.
    testing::createCatalogue(dir.path(), kTmstFileName, TmstSchema(), fiveRows());
    ASSERT_TRUE(basAnchor::LoadMethodTable(state, db, sink));
    EXPECT_TRUE(sink.messages.empty());
    // Five rows read plus 30 spare ones make 35, so the size of the vector is not the number of
    // methods. Code that walks the master rows has to stop at MethodTableCount.
    EXPECT_EQ(state.MethodTable.size(), 35u);
    EXPECT_EQ(state.MethodTableCount, 5);
    EXPECT_EQ(state.MethodHeadCount, 2);
    ASSERT_EQ(state.MethodHeadIndex.size(), 35u);
    EXPECT_EQ(state.MethodHeadIndex[0], 0); // (1, 0)
    EXPECT_EQ(state.MethodHeadIndex[1], 3); // (2, 0)
    // Slots past MethodHeadCount hold 0, which is also the valid index of the first head, so the
    // count alone tells them apart. Here 35 - 2 = 33 slots are filler.
    EXPECT_EQ(std::count(state.MethodHeadIndex.begin() + 2, state.MethodHeadIndex.end(), 0), 33);
    EXPECT_EQ(state.MethodTable[2].strMeName, "KP");
    // Key (2, 1) sorts last, at index 4, and MT_STANAME3 lands in usrSta[2] because the columns
    // count from 1 and the array from 0.
    EXPECT_EQ(state.MethodTable[4].usrSta[2].strStaName, "TA");

    // The loop covers the spare rows too, so they need the same initial marks as the rows read: 0
    // for the flag, kNotEnteredSingle for KUSABI_k and -1 for the type and index fields.
    for (const auto& row : state.MethodTable) {
        for (int k = 0; k < kTmstTypeCount; ++k) {
            EXPECT_EQ(row.SelFlag[k], 0);
            EXPECT_EQ(row.SelDetail[k].KUSABI_k, kNotEnteredSingle);
            EXPECT_EQ(row.SelTeityakuType[k], -1);
            EXPECT_EQ(row.SelLiftoffIndex[k], -1);
            EXPECT_EQ(row.SelFixingIndex[k], -1);
        }
    }
    // The file was closed again: it can be opened for exclusive use.
    EXPECT_TRUE(db.OpenTmstDB());
}

TEST_F(MethodTableLoad, FailuresKeepTheTableLoadedBefore)
{
    // boxes is the number of messages expected. The load returns false in each case, so the
    // message count is what tells an empty table, which is silent, from a file that cannot be
    // read.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> prepare;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"missing file", [](const std::filesystem::path&) {}, 1},
        {"empty table",
         [](const std::filesystem::path& folder) { testing::createCatalogue(folder, kTmstFileName, TmstSchema(), {}); },
         0},
        {"a row that does not read",
         [](const std::filesystem::path& folder) {
             // The first row is fine and the second has text in MT_STANUM, so reading fails part
             // of the way through. A loader that filled the caller's state row by row would leave
             // it half replaced here.
             testing::createCatalogue(
                 folder, kTmstFileName, TmstSchema(),
                 {{{"MT_CODE", 1}, {"MT_MECODE", 0}}, {{"MT_CODE", 1}, {"MT_MECODE", 1}, {"MT_STANUM", "many"}}});
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ScratchFolder folder;
        c.prepare(folder.path());
        RecordingMessageSink boxes;
        TmstDb failing(folder.path(), boxes);
        MethodTableState kept;
        // Recognisable earlier content: three rows, a name in the middle one and a count of 3.
        // With a default state the test could not notice that a failed load had cleared it.
        kept.MethodTable.resize(3);
        kept.MethodTable[1].strMeName = "loaded before";
        kept.MethodTableCount = 3;
        kept.MethodHeadIndex.assign(3, 0);
        const MethodTableState before = kept;
        EXPECT_FALSE(basAnchor::LoadMethodTable(kept, failing, boxes));
        EXPECT_EQ(boxes.messages.size(), c.boxes);
        EXPECT_EQ(kept.MethodTable, before.MethodTable);
        EXPECT_EQ(kept.MethodTableCount, 3);
        EXPECT_FALSE(failing.CloseTmstDB()); // nothing left open
    }
}

// ---- The grid ---------------------------------------------------------------

typMethodTableRow methodRow(std::int16_t code, std::int16_t meCode, std::string name, std::vector<std::string> types,
                            std::string intFlg = "0")
{
    typMethodTableRow r;
    r.intCode = code;
    r.intMeCode = meCode;
    r.strDltFlg = "0";
    r.strIntFlg = std::move(intFlg);
    r.strMeName = std::move(name);
    // Type k gets the device number k + 1, so a test can tell a device taken from the type apart
    // from the type's index. types must not hold more names than usrSta has places.
    for (std::size_t k = 0; k < types.size(); ++k) {
        r.usrSta[k].strStaName = types[k];
        r.usrSta[k].intTeityakugu = static_cast<std::int16_t>(k + 1);
    }
    return r;
}

// The grid tests address these rows by index: 0 is a head, 4 has strIntFlg "1" and is listed as
// one entry, 5 is marked deleted below, and 6 is method (4, 1). A row inserted in the middle
// shifts the expected table rows.
MethodTableState gridTable()
{
    MethodTableState s;
    s.MethodTable = {
        methodRow(1, 0, "PC鋼より線", {"head"}),
        methodRow(1, 6, "KTB", {"T1", "T2"}),
        methodRow(1, 11, "OPC", {"O1"}),
        methodRow(1, 7, "SSL-CE", {"S1"}),
        methodRow(1, 18, "KP", {"KP5   ", "KP7  ", "", "  "}, "1"),
        methodRow(1, 30, "削除済", {"D1"}),
        methodRow(4, 1, "NM", {"N1", "N2"}),
    };
    s.MethodTable[5].strDltFlg = "1";
    // The count is taken before the 30 spare rows are appended, so it stays 7 while the vector
    // grows to 37, the same layout as a loaded table.
    s.MethodTableCount = static_cast<std::int16_t>(s.MethodTable.size());
    s.MethodTable.resize(s.MethodTable.size() + 30);
    return s;
}

TEST(MethodGrid, ModeOneListsTheSelectedTypesAndRebuildsTheEntries)
{
    MethodTableState s = gridTable();
    auto& t = s.MethodTable;
    t[0].SelFlag[0] = 1; // a head row is never listed
    t[5].SelFlag[0] = 1; // nor a deleted method
    t[1].SelFlag[1] = 1;
    // SelStrsAdh is indexed by unit first and type second. These two lines give type 1 its values
    // for both units, which come back as the pair in sngStrsAdh.
    t[1].SelStrsAdh[0][1] = 8.0f;
    t[1].SelStrsAdh[1][1] = 0.78f;
    t[2].SelFlag[0] = 1;
    t[2].SelStrsAdh[1][0] = 0.8f;
    t[2].SelLiftoffIndex[0] = 2;
    t[2].SelFixingIndex[0] = 3;
    t[3].SelFlag[0] = 1;
    t[3].SelDetail[0].sngSigmaca = 0.0f;
    t[4].SelFlag[0] = 1; // chosen as a whole
    t[4].SelFlag[1] = 1; // ignored for a whole method
    t[6].SelFlag[1] = 1;
    // One entry each for rows 1, 2, 3, 4 and 6; the head, the deleted method and the second KP
    // flag add none. The count is held apart from the flags and has to be set along with them.
    s.SelectedEntryCount = 5;

    typANCINF rec = basAnchor::MakeDefaultAncData();
    // Entry 7 lies beyond the five entries of the new list, so it returns to its default only if
    // the rebuild also resets the unused tail.
    rec.usrTENDON[7].intCode = 9; // left over from an earlier list
    // The third argument is the mode, where 1 rewrites the record's entries. The fourth is the
    // unit index, and 1 picks 0.8 from SelStrsAdh[1][0] for OPC.
    const MethodGridContent grid = basAnchor::FillMethodGrid(s, rec, 1, 1);

    EXPECT_EQ(grid.RowCount, 5);
    ASSERT_EQ(grid.Rows.size(), 5u);
    struct Expected {
        std::int16_t tableRow, typeIndex;
        const char* method;
        const char* type;
        bool staticBond;
        float bond;
        bool button;
        const char* state;
        std::int32_t color;
    };
    // KTB has a static bond cell that shows 0 although 0.78 is stored; the stored pair still
    // reaches the record. KP joins its type names after trimming and skips the two blank ones.
    // SSL-CE, whose sngSigmaca is 0, shows as unset.
    const Expected expected[] = {
        {1, 1, "KTB", "T2", true, 0.0f, false, "－", kCellWhite},
        {2, 0, "OPC", "O1", false, 0.8f, true, "済", kCellWhite},
        {3, 0, "SSL-CE", "S1", false, 0.0f, true, "未設定", kCellDetailUnset},
        {4, 0, "KP", "KP5、KP7", false, 0.0f, false, "－", kCellWhite},
        {6, 1, "NM", "N2", false, 0.0f, false, "－", kCellWhite},
    };
    for (std::size_t i = 0; i < grid.Rows.size(); ++i) {
        SCOPED_TRACE(i);
        const MethodGridRow& g = grid.Rows[i];
        const Expected& e = expected[i];
        EXPECT_EQ(g.TableRow, e.tableRow);
        EXPECT_EQ(g.TypeIndex, e.typeIndex);
        EXPECT_EQ(g.MethodText, e.method);
        EXPECT_EQ(g.TypeText, e.type);
        EXPECT_EQ(g.BondStressStatic, e.staticBond);
        EXPECT_EQ(g.BondStress, e.bond);
        EXPECT_EQ(g.Detail.HasDetailButton, e.button);
        EXPECT_EQ(g.Detail.StateText, e.state);
        EXPECT_EQ(g.Detail.StateBackColor, e.color);
    }

    EXPECT_EQ(rec.intTendonNum, 5);
    const typTENINF& ktb = rec.usrTENDON[0];
    EXPECT_EQ(ktb.intCode, 1);
    EXPECT_EQ(ktb.intMeCode, 6);
    EXPECT_EQ(ktb.intStaNo, 1);
    EXPECT_EQ(ktb.sngStrsAdh, (std::array<float, 2>{8.0f, 0.78f}));
    EXPECT_EQ(ktb.strAncName, "KTB");
    EXPECT_EQ(ktb.strStaName, "T2");
    EXPECT_EQ(ktb.TeityakuType, 2); // the type's anchorage device from the master
    EXPECT_EQ(rec.usrTENDON[1].LiftoffIndex, 2);
    EXPECT_EQ(rec.usrTENDON[1].FixingIndex, 3);
    EXPECT_EQ(rec.usrTENDON[3].strStaName, "KP5   "); // the whole method's entry carries type 0
    // Details sit at the position of their tendon entry, not of the table row: SSL-CE is table row
    // 3 but the third one listed, hence entry 2.
    EXPECT_EQ(rec.usrTENDONDetail[2], t[3].SelDetail[0]);
    EXPECT_EQ(rec.usrTENDON[7].intCode, 0);
    EXPECT_EQ(rec.usrTENDON[7].TeityakuType, -1);
    EXPECT_EQ(s.TusOnlyCountA, 1);
    EXPECT_EQ(s.TusOnlyCountB, 0);
}

TEST(MethodGrid, ModeZeroShowsTheCaseEntriesWithoutRewritingThem)
{
    MethodTableState s = gridTable();
    s.MethodTable[2].SelFlag[0] = 1;
    s.SelectedEntryCount = 1;
    typANCINF rec = basAnchor::MakeDefaultAncData();
    rec.usrTENDON[0].intCode = 1;
    rec.usrTENDON[0].intMeCode = 11;
    rec.usrTENDON[0].strAncName = "from the case";
    // The record claims three entries while the table has one selected. Mode 0 keeps entry 0 as
    // the case holds it, but still lowers the count to 1 and resets entry 2.
    rec.intTendonNum = 3;
    rec.usrTENDON[2].intCode = 1;
    const MethodGridContent grid = basAnchor::FillMethodGrid(s, rec, 0, 0);
    ASSERT_EQ(grid.Rows.size(), 1u);
    EXPECT_EQ(rec.usrTENDON[0].strAncName, "from the case");
    EXPECT_EQ(rec.intTendonNum, 1);
    EXPECT_EQ(rec.usrTENDON[2].intCode, 0);
    // OPC has detail settings that are always complete.
    EXPECT_TRUE(grid.Rows[0].Detail.HasDetailButton);
    EXPECT_EQ(grid.Rows[0].Detail.StateText, "済");
}

TEST(MethodGrid, NoSelectedEntryEmptiesTheGridOnly)
{
    MethodTableState s = gridTable();
    // A flag is set but SelectedEntryCount is not, and the grid comes out empty: the count, not
    // the flags, decides whether there is anything to list.
    s.MethodTable[1].SelFlag[0] = 1;
    s.TusOnlyCountA = 4;
    typANCINF rec = basAnchor::MakeDefaultAncData();
    rec.intTendonNum = 2;
    rec.usrTENDON[1].intCode = 1;
    const typANCINF before = rec;
    const MethodGridContent grid = basAnchor::FillMethodGrid(s, rec, 1, 0);
    EXPECT_EQ(grid.RowCount, 0);
    EXPECT_TRUE(grid.Rows.empty());
    // The record keeps even its old count of 2, although mode 1 asks for a rebuild. The Tus
    // counter is reset all the same.
    EXPECT_EQ(rec, before);
    EXPECT_EQ(s.TusOnlyCountA, 0);
}

TEST(MethodGrid, NoMoreThanThirtyThreeEntriesAreListed)
{
    MethodTableState s;
    for (std::int16_t m = 1; m <= 6; ++m)
        s.MethodTable.push_back(methodRow(3, m, "M", {"a", "b", "c", "d", "e", "f", "g"}));
    for (auto& row : s.MethodTable)
        row.SelFlag.fill(1);
    s.MethodTableCount = 6;
    s.SelectedEntryCount = 42;
    typANCINF rec = basAnchor::MakeDefaultAncData();
    const MethodGridContent grid = basAnchor::FillMethodGrid(s, rec, 1, 0);
    EXPECT_EQ(grid.Rows.size(), 33u);
    EXPECT_EQ(rec.intTendonNum, 33);
    // Six methods with seven types give 42 flagged entries for 33 places. They are listed method
    // by method, so entry 32 = 4 * 7 + 4 is the fifth method with type index 4.
    EXPECT_EQ(rec.usrTENDON[32].intMeCode, 5);
    EXPECT_EQ(rec.usrTENDON[32].intStaNo, 4);
}

TEST(MethodGrid, DetailCellByMethod)
{
    struct Case {
        std::int16_t code, meCode, staNo;
        std::function<void(TypDetailItemInf&)> detail;
        bool button;
        const char* state;
    };
    const auto none = [](TypDetailItemInf&) {};
    // The button depends on both codes: (1, 7) has one and (3, 7) has not. For (2, 1) the type
    // index counts as well. RSI_TauR alone does not complete (1, 17), and for (1, 19) a missing
    // KUSABI_k matters when KUSABI_k_type is 1.
    const Case cases[] = {
        {1, 11, 0, none, true, "済"},
        {1, 7, 0, none, true, "未設定"},
        {1, 20, 0, [](TypDetailItemInf& d) { d.sngSigmaca = 3.0f; }, true, "済"},
        {1, 17, 0, [](TypDetailItemInf& d) { d.RSI_TauR = 1.0f; }, true, "未設定"},
        {1, 19, 0, [](TypDetailItemInf& d) { d.KUSABI_k = kNotEnteredSingle; }, true, "済"},
        {1, 19, 0,
         [](TypDetailItemInf& d) {
             d.KUSABI_k_type = 1;
             d.KUSABI_k = kNotEnteredSingle;
         },
         true, "未設定"},
        {2, 1, 2, none, true, "済"},
        {2, 1, 3, none, true, "済"},
        {2, 1, 1, none, false, "－"},
        {1, 6, 0, none, false, "－"},
        {3, 7, 0, none, false, "－"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + "," + std::to_string(c.meCode) + "," + std::to_string(c.staNo));
        typTENINF e;
        e.intCode = c.code;
        e.intMeCode = c.meCode;
        e.intStaNo = c.staNo;
        // This starts from zeros, unlike a freshly loaded table, where KUSABI_k is
        // kNotEnteredSingle. The cases that need that mark set it themselves.
        TypDetailItemInf d{};
        c.detail(d);
        const DetailCellContent cell = basAnchor::DetailCellOf(e, d);
        EXPECT_EQ(cell.HasDetailButton, c.button);
        EXPECT_EQ(cell.StateText, c.state);
        // The std::string makes this a comparison of text; two char pointers would be compared by
        // address.
        EXPECT_EQ(cell.StateBackColor, std::string(c.state) == "未設定" ? kCellDetailUnset : kCellWhite);
    }
}

TEST(MethodGrid, TensileFactorCaptions)
{
    std::array<typIniSK5, 2> sk5{};
    // sk5[0] is read by row, the first for lbl041 and the second for lbl042. sk5[1] is read by
    // column: column 1 gives 0.70 and 0.85 for lbl043, column 2 gives 0.60 and 0.80 for lbl044,
    // and column 0 appears in no caption.
    sk5[0].sngFactor = {{{0.65f, 0.6f, 0.75f}, {0.8f, 0.7f, 0.9f}}};
    sk5[1].sngFactor = {{{0.0f, 0.7f, 0.6f}, {0.0f, 0.85f, 0.8f}}};

    // The numbers are the entry count and the two Tus-only counts. 1 + 1 is less than 3, so one
    // entry still needs Tys and the captions name both; 2 + 1 = 3 in the next call drops Tys.
    const TensileFactorCaptions mixed = basAnchor::TensileFactorTexts(sk5, 3, 1, 1);
    EXPECT_EQ(mixed.lbl041, (std::array<std::string, 3>{"0.65", "0.60", "0.75"}));
    EXPECT_EQ(mixed.lbl042, (std::array<std::string, 3>{"0.80", "0.70", "0.90"}));
    EXPECT_EQ(mixed.lbl043, (std::array<std::string, 4>{"0.70", "Tus と", "0.85", "Tys の小さいほうの値"}));
    EXPECT_EQ(mixed.lbl044, (std::array<std::string, 4>{"0.60", "Tus と", "0.80", "Tys の小さいほうの値"}));

    // Every entry of method (4, 1) or (5, 1): Tus only.
    const TensileFactorCaptions tusOnly = basAnchor::TensileFactorTexts(sk5, 3, 2, 1);
    EXPECT_EQ(tusOnly.lbl041, mixed.lbl041);
    EXPECT_EQ(tusOnly.lbl042, (std::array<std::string, 3>{" -", " -", " -"}));
    EXPECT_EQ(tusOnly.lbl043, (std::array<std::string, 4>{"0.70", "Tus", "", ""}));
    EXPECT_EQ(tusOnly.lbl044, (std::array<std::string, 4>{"0.60", "Tus", "", ""}));

    // 0 + 0 also equals the entry count here, so an empty list has to be told apart from a
    // Tus-only one: lbl042 keeps its factors and the two combined captions are blank.
    const TensileFactorCaptions empty = basAnchor::TensileFactorTexts(sk5, 0, 0, 0);
    EXPECT_EQ(empty.lbl042, mixed.lbl042);
    EXPECT_EQ(empty.lbl043, (std::array<std::string, 4>{}));
    EXPECT_EQ(empty.lbl044, (std::array<std::string, 4>{}));
}

TEST(MethodGrid, UnitCaptions)
{
    typANCINF rec = basAnchor::MakeDefaultAncData();
    rec.intTendonNum = 2;
    rec.usrTENDON[0].sngStrsAdh = {8.0f, 0.78f};
    rec.usrTENDON[1].sngStrsAdh = {0.0f, 0.0f};
    rec.usrCond[0].sngResFri = 3.5f;
    rec.usrCond[1].sngResFri = 0.0f;

    const UnitCaptionContent g = basAnchor::UnitCaptionTexts(0, rec);
    EXPECT_EQ(g.UnitText, "kgf/cm2");
    EXPECT_EQ(g.NumberFormat, "0.0");
    EXPECT_EQ(g.Decimals, 1);
    EXPECT_EQ(g.Maximum, 99.9f);
    EXPECT_EQ(g.BondStress, (std::vector<float>{8.0f, 0.0f}));
    EXPECT_EQ(g.lbl052, (std::array<std::string, 2>{"(kgf/cm2)", "(kgf/cm2)"}));
    EXPECT_EQ(g.imTxt051, basAnchor::FormatAligned(3.5f, "0.0", 2, 2));
    // An absent value and an empty string are different results: absent means bytAssType does not
    // select this field, empty means it is selected but holds 0. Setting bytAssType to 1 below
    // swaps which field has a text.
    EXPECT_FALSE(g.imTxt052.has_value());

    rec.bytAssType = 1;
    rec.usrCond[1].sngStrsFri = 0.0f;
    const UnitCaptionContent si = basAnchor::UnitCaptionTexts(1, rec);
    EXPECT_EQ(si.UnitText, "N/mm2");
    EXPECT_EQ(si.Decimals, 2);
    EXPECT_EQ(si.Minimum, 0.01f);
    EXPECT_EQ(si.BondStress, (std::vector<float>{0.78f, 0.0f}));
    EXPECT_FALSE(si.imTxt051.has_value());
    EXPECT_EQ(si.imTxt052, std::string()); // 0 shows as an empty field
    // The unit indexes are 0 and 1. A 2 is refused with an exception and does not fall back to one
    // of the units.
    EXPECT_THROW(basAnchor::UnitCaptionTexts(2, rec), VbError);
}

} // namespace
} // namespace tarvek::anchor
