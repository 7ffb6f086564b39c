// The steel registration on small catalogues: registering, renaming,
// removing a type, deleting a steel, the refusals (duplicate, empty, too
// long, in use), and stores and deletes that land in every file and the
// method table together or change nothing.

#include "anchorcalc/engine/SteelRegistrationSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "anchorcalc/engine/MethodTable.h"
#include "anchorcalc/engine/basS1.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/CatalogFixture.h"

namespace tarvek::anchor::steel_registration_test {
namespace {

namespace fs = std::filesystem;
using testing::Row;

using testing::fileBytes;

// A method listed at its own number, each type titled with its name.
Row method(int code, int me, const std::string& name, int staNum, const std::vector<std::string>& types,
           const std::string& dlt = "0")
{
    std::vector<testing::TypeColumns> columns;
    // Name and title get the same text, and an empty string in the list keeps its slot, so T5 and
    // T6 stay types 5 and 6.
    for (const std::string& type : types)
        columns.push_back({.name = type, .title = type});
    Row r = testing::methodRow(code, me, name, me, staNum, columns);
    r.emplace_back("MT_DLTFLG", dlt);
    return r;
}

Row tendon(int code, int me, int st, int num)
{
    // The name is made of the key parts, so each tendon is distinct: method 1, type 5, number 0
    // gives T1-5-0.
    return testing::tendonRow(code, me, st, num,
                              "T" + std::to_string(me) + "-" + std::to_string(st) + "-" + std::to_string(num));
}

Row names(int code, int me)
{
    return {{"NM_CODE", code}, {"NM_MECODE", me}, {"NM_PLATE1", "P"}, {"NM_NAT1", "N"}};
}

// Kind 1 (kind index 0): SEEE-A. Kind 9 (kind index 1): 鋼材A (types T0
// and T1, and T5 and T6 beyond the first five rows), 旧鋼材 (deleted),
// 鋼材C (type C0). The header counts `staNum` method rows.
std::vector<Row> methods(int staNum = 3, bool withUserHeader = true)
{
    // A row with method number 0 is the header of its kind, and its MT_STANUM says how many method
    // rows follow. The count includes deleted methods: kind 9 has three rows, of which 旧鋼材 is
    // deleted.
    std::vector<Row> rows{method(1, 0, "PC鋼線より線", 1, {}), method(1, 1, "SEEE-A", 1, {"A0"})};
    if (withUserHeader)
        rows.push_back(method(9, 0, "ユーザ登録", staNum, {}));
    rows.push_back(method(9, 1, "鋼材A", 7, {"T0", "T1", "", "", "", "T5", "T6"}));
    rows.push_back(method(9, 2, "旧鋼材", 1, {"X0"}, "1"));
    rows.push_back(method(9, 3, "鋼材C", 1, {"C0"}));
    return rows;
}

std::vector<Row> tendons()
{
    // 鋼材A has five tendons: two of type 0 and one each of types 1, 5 and 6. Clearing type 1
    // therefore leaves four. The single tendon of 鋼材C serves to show that changes to 鋼材A do not
    // reach other steels.
    return {tendon(1, 1, 0, 0), tendon(9, 1, 0, 0), tendon(9, 1, 0, 1), tendon(9, 1, 1, 0),
            tendon(9, 1, 5, 0), tendon(9, 1, 6, 0), tendon(9, 2, 0, 0), tendon(9, 3, 0, 0)};
}

// Answers from a set of (method number, type) pairs of kind 9.
class FakeUse : public SteelUseQuery {
public:
    bool IsTendonTypeInUse(std::int16_t code, std::int16_t meCode, std::int16_t type) const override
    {
        // Each question is counted, also those answered with no, so a test can tell "not asked"
        // from "not in use". The counter is mutable because the interface method is const.
        ++asked;
        return code == kUserKindCode && used.contains({meCode, type});
    }
    std::set<std::pair<int, int>> used;
    mutable int asked = 0;
};

// Both placeholders come first, so tendonCount can append a further condition without shifting the
// bound values.
const std::string kTendonMethodWhere = "TD_CODE = ? AND TD_MECODE = ?";

// Each test gets its own three catalogue files in a scratch folder and a clsAnchor whose state was
// read from them. Checks therefore look at two places: the files, through the helpers that open
// them anew, and the method table in memory, through state(). A save has to keep both in step.
class SteelRegistration : public ::testing::Test {
protected:
    void SetUp() override { build(methods()); }

    // Writes the three files and then loads them into the library state. SetUp has already done
    // this once, so a test that wants other method rows removes the files before calling it again.
    void build(const std::vector<Row>& tmst)
    {
        testing::createCatalogue(dir.path(), kTmstFileName, TmstSchema(true), tmst);
        testing::createCatalogue(dir.path(), kTendonFileName, TendonSchema(), tendons());
        testing::createCatalogue(dir.path(), kNameFileName, NameSchema(),
                                 {names(1, 1), names(9, 1), names(9, 2), names(9, 3)});
        ASSERT_TRUE(testing::useCataloguesIn(state(), dir.path(), sink));
    }

    AnchorState& state() { return MutableState(lib); }
    fs::path path(std::string_view file) const { return dir.path() / file; }

    // The method-table row of method (9, me).
    std::int16_t rowOf(int me)
    {
        const MethodTableState& m = state().Methods;
        // The table is longer than its content, with spare rows behind the filled ones, so the
        // search stops at MethodTableCount and not at the vector's size.
        for (std::int16_t i = 0; i < m.MethodTableCount; ++i)
            if (m.MethodTable[static_cast<std::size_t>(i)].intCode == 9 &&
                m.MethodTable[static_cast<std::size_t>(i)].intMeCode == me)
                return i;
        return -1;
    }

    std::string tmstText(int me, std::string_view column) const
    {
        return testing::cellOf(path(kTmstFileName), kTmstTable, column, testing::kMethodKeyWhere, {9, me})
            .asText("<none>");
    }
    std::int64_t tmstNumber(int me, std::string_view column) const
    {
        return testing::cellOf(path(kTmstFileName), kTmstTable, column, testing::kMethodKeyWhere, {9, me}).asInt64();
    }
    // The extra text goes straight behind the WHERE clause, so it has to begin with " AND ".
    std::int64_t tendonCount(int me, std::string extra = "") const
    {
        catalogdb::CatalogDatabase db(path(kTendonFileName), {.create = false, .exclusive = false, .readOnly = true});
        return db.openQuery("SELECT count(*) AS n FROM TENDON WHERE " + kTendonMethodWhere + extra, {9, me})
            .field("n")
            .asInt64();
    }
    bool hasNames(int me) const
    {
        // A row that is not found reads as a null cell. The fixture's name rows all have NM_PLATE1
        // filled, so null here means that the row is gone.
        return !testing::cellOf(path(kNameFileName), kNameTable, "NM_PLATE1", "NM_CODE = ? AND NM_MECODE = ?", {9, me})
                    .isNull();
    }

    std::map<std::string, std::string> files() const
    {
        // Whole files are compared byte by byte, so a change in any table or column shows,
        // including ones the test does not know of.
        return {{"tmst", fileBytes(path(kTmstFileName))},
                {"tendon", fileBytes(path(kTendonFileName))},
                {"name", fileBytes(path(kNameFileName))}};
    }

    SteelRegistrationSession open()
    {
        SteelRegistrationSession s = lib.SteelRegistration();
        // Open fills the session's list, and entries are selected by their place in it, so it
        // comes before Select or Accept. What it returns is dropped here; tests that check the
        // opening call Open themselves.
        s.Open();
        return s;
    }

    static SteelTypeNames types(std::initializer_list<const char*> list)
    {
        SteelTypeNames t;
        std::size_t i = 0;
        // Names fill the slots from 0 and the rest stay empty, so a short list means that the
        // later types have no name, not that they are left as they were.
        for (const char* name : list)
            t[i++] = name;
        return t;
    }

    testing::ScratchFolder dir;
    // The sink is declared ahead of lib because lib is constructed with it, and members are
    // initialised in the order of their declaration.
    RecordingMessageSink sink;
    clsAnchor lib{sink};
    FakeUse use;
};

// ---- the list -----------------------------------------------------------------------

TEST_F(SteelRegistration, OpeningListsTheLiveSteelsAndShowsTheEditorsSteel)
{
    state().TendonEditor.CurSteelRow = rowOf(3);
    SteelRegistrationSession session = lib.SteelRegistration();
    const SteelRegistrationOpening opening = session.Open();

    EXPECT_EQ(opening.Items, (std::vector<std::string>{"(新規登録)", "鋼材A", "鋼材C"}));
    // Entry 0 is the new registration and the deleted steel is left out, so method 3 stands at
    // index 2. List index and method number must not be mixed up.
    EXPECT_EQ(opening.SelectedIndex, 2);
    EXPECT_EQ(opening.Shown.Name, "鋼材C");
    EXPECT_EQ(opening.Shown.TypeNames, types({"C0"}));
    EXPECT_TRUE(sink.messages.empty());

    // All seven types show, the last two too.
    EXPECT_EQ(session.Select(1).TypeNames, types({"T0", "T1", "", "", "", "T5", "T6"}));
    EXPECT_EQ(session.Select(0), SteelEntryView{});
}

TEST_F(SteelRegistration, AnotherSteelOnTheEditorOpensOnNewRegistration)
{
    // Table row 0 is the header of kind 1 and row 1 its method. That steel is of another kind and
    // has no entry in this list, so the selection falls back to entry 0 with empty fields.
    state().TendonEditor.CurSteelRow = 1; // SEEE-A
    const SteelRegistrationOpening opening = lib.SteelRegistration().Open();
    EXPECT_EQ(opening.SelectedIndex, 0);
    EXPECT_EQ(opening.Shown, SteelEntryView{});
}

// ---- registering --------------------------------------------------------------------

TEST_F(SteelRegistration, RegisteringAddsTheMethodRowAndCountsItInTheHeader)
{
    SteelRegistrationSession session = open();
    const std::int16_t countBefore = state().Methods.MethodTableCount;
    const std::uint64_t generation = state().CatalogChanges.value();

    // The trailing blanks must not be stored. The empty second type must stay a gap, so that D2
    // remains type 2 and is not moved up to type 1.
    const SteelAcceptResult result = session.Accept("鋼材D  ", types({"D0", "", "D2"}));

    EXPECT_EQ(result.Status, SteelAcceptStatus::Stored);
    EXPECT_EQ(result.EditorIndex, -1); // the editor then selects its first steel
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(tmstText(4, "MT_MENAME"), "鋼材D");
    EXPECT_EQ(tmstText(4, "MT_DLTFLG"), "0");
    EXPECT_EQ(tmstText(4, "MT_STANAME1"), "D0");
    // The columns count from 1 and the types from 0, so type 2 is in MT_STATITL3. The title is
    // filled with the type's name.
    EXPECT_EQ(tmstText(4, "MT_STATITL3"), "D2");
    EXPECT_EQ(tmstText(4, "MT_STANAME2"), "");
    // The header's count goes from 3 to 4 in the same save. Without that, the next start would
    // read three method rows and miss the new one.
    EXPECT_EQ(tmstNumber(0, "MT_STANUM"), 4);
    // The header and the new row are two writes, but the change counter goes up once per save.
    EXPECT_EQ(state().CatalogChanges.value(), generation + 1);

    ASSERT_EQ(state().Methods.MethodTableCount, countBefore + 1);
    // The new method goes into the first row behind the filled ones, so the positions of the
    // existing rows, which the editor holds as CurSteelRow, do not change.
    const typMethodTableRow& added = state().Methods.MethodTable[static_cast<std::size_t>(countBefore)];
    EXPECT_EQ(added.intCode, 9);
    EXPECT_EQ(added.intMeCode, 4);
    EXPECT_EQ(added.strMeName, "鋼材D");
    EXPECT_EQ(added.usrSta[2].strStaName, "D2");
    EXPECT_EQ(state().Methods.MethodTable[static_cast<std::size_t>(rowOf(0))].intStaNum, 4);

    // The tendon editor's list takes it at once.
    state().EditorIndex = 1;
    std::int16_t index = 0;
    EXPECT_EQ(basS1::FillTendonCombo(state(), index).Items, (std::vector<std::string>{"鋼材A", "鋼材C", "鋼材D"}));
    EXPECT_EQ(lib.SteelRegistration().Open().Items,
              (std::vector<std::string>{"(新規登録)", "鋼材A", "鋼材C", "鋼材D"}));
}

struct DefaultTypeCase {
    const char* name;
    const char* steel;
    const char* type0; // the first 12 bytes (CP932) of the steel name, no character split
};

void PrintTo(const DefaultTypeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Without any type name, the steel's own name is used for type 0, limited to 12 bytes. 鋼材テスト用名前
// has 16 bytes in CP932 and keeps six characters. In ABCDEFGHIJK鋼材 the first 鋼 would take bytes 12
// and 13, so it is dropped whole and 11 bytes remain.
class SteelWithoutTypes : public SteelRegistration, public ::testing::WithParamInterface<DefaultTypeCase> {};

TEST_P(SteelWithoutTypes, TypeZeroIsNamedAfterTheSteel)
{
    const DefaultTypeCase& c = GetParam();
    SteelRegistrationSession session = open();
    ASSERT_EQ(session.Accept(c.steel, SteelTypeNames{}).Status, SteelAcceptStatus::Stored);
    // The limit applies to the type alone; the steel keeps its full name.
    EXPECT_EQ(tmstText(4, "MT_MENAME"), c.steel);
    EXPECT_EQ(tmstText(4, "MT_STANAME1"), c.type0);
    EXPECT_EQ(tmstText(4, "MT_STATITL1"), c.type0);
    EXPECT_EQ(tmstText(4, "MT_STANAME2"), "");
}

INSTANTIATE_TEST_SUITE_P(Names, SteelWithoutTypes,
                         ::testing::Values(DefaultTypeCase{"Short", "SUS", "SUS"},
                                           DefaultTypeCase{"HalfWidthCut", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
                                           DefaultTypeCase{"FullWidthCut", "鋼材テスト用名前", "鋼材テスト用"},
                                           DefaultTypeCase{"CutInsideACharacter", "ABCDEFGHIJK鋼材", "ABCDEFGHIJK"}),
                         [](const ::testing::TestParamInfo<DefaultTypeCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- the refusals of a name ----------------------------------------------------------

struct NameCase {
    const char* name;
    std::int16_t entry; // 0 new, 1 鋼材A
    const char* steel;
    SteelTypeNames types;
    const char* message; // empty: stored
    const char* caption;
    // A refusal points to the field to correct: the name, or a type row counted from 0, with -1
    // for none. The message counts rows from 1, so "3行目" goes with focus row 2. A duplicate name
    // sets neither.
    bool focusName;
    std::int16_t focusRow;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class SteelNames : public SteelRegistration, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SteelNames, RefusedNamesStoreNothing)
{
    const NameCase& c = GetParam();
    SteelRegistrationSession session = open();
    session.Select(c.entry);
    // Taken after opening and selecting, so the comparison below covers what Accept does and
    // nothing else.
    const auto before = files();
    const auto table = state().Methods.MethodTable;

    const SteelAcceptResult result = session.Accept(c.steel, c.types);

    // An empty expected message marks an input just inside the limits. Such cases end here,
    // because the checks below are for refusals.
    if (std::string(c.message).empty()) {
        EXPECT_EQ(result.Status, SteelAcceptStatus::Stored);
        EXPECT_TRUE(sink.messages.empty());
        return;
    }
    EXPECT_EQ(result.Status, SteelAcceptStatus::Stay);
    const Message& box = testing::onlyMessage(sink);
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(result.FocusName, c.focusName);
    EXPECT_EQ(result.FocusTypeRow, c.focusRow);
    EXPECT_EQ(files(), before);
    // The table in memory is compared as a whole, since a refused name must not stay there while
    // the files are unchanged.
    EXPECT_EQ(state().Methods.MethodTable, table);
}

// These are the types of 鋼材A as stored. Passing them back unchanged keeps the cases about the name
// from also clearing a type.
const SteelTypeNames kKeepA{"T0", "T1", "", "", "", "T5", "T6"};

// Lengths are counted in CP932 bytes: 鋼材 is 4, and with 26 letters and 10 digits the name has 40
// and is accepted; one more X makes 41. 種別ABCDEFGH has 4 + 8 = 12 and just fits as a type name. A
// deleted steel's name may be used again, a steel may keep its own name, and trailing blanks do
// not hide a duplicate.
INSTANTIATE_TEST_SUITE_P(
    Cases, SteelNames,
    ::testing::Values(
        NameCase{"EmptyNewName",
                 0,
                 "   ",
                 {},
                 "鋼材名が入力されていません。\r鋼材名は必ず入力してください。",
                 "入力エラー",
                 true,
                 -1},
        NameCase{"SameAsAnotherSteel",
                 0,
                 "鋼材C",
                 {},
                 "同一の鋼材が既に登録されています。\r再度確認してください。",
                 "入力エラー",
                 false,
                 -1},
        NameCase{"RenamedToAnotherSteel", 1, "鋼材C  ", kKeepA,
                 "同一の鋼材が既に登録されています。\r再度確認してください。", "入力エラー", false, -1},
        NameCase{"SameAsADeletedSteel", 0, "旧鋼材", {}, "", "", false, -1},
        NameCase{"RenamedToItsOwnName", 1, "鋼材A", kKeepA, "", "", false, -1},
        NameCase{"FortyBytes", 0, "鋼材ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", {}, "", "", false, -1},
        NameCase{"FortyOneBytes",
                 0,
                 "鋼材ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789X",
                 {},
                 "鋼材名が長すぎます。\r半角40文字（全角20文字）以内で入力してください。",
                 "入力エラー",
                 true,
                 -1},
        NameCase{
            "NoCp932Character", 0, "鋼材😀", {}, "鋼材名に使用できない文字が含まれています。", "入力エラー", true, -1},
        NameCase{"TypeNameThirteenBytes",
                 0,
                 "鋼材D",
                 {"D0", "", "ABCDEFGHIJKLM"},
                 "鋼材種別の3行目が長すぎます。\r半角12文字（全角6文字）以内で入力してください。",
                 "入力エラー",
                 false,
                 2},
        NameCase{"TypeNameTwelveBytes", 0, "鋼材D", {"D0", "", "種別ABCDEFGH"}, "", "", false, -1},
        NameCase{"TypeNameNoCp932Character",
                 0,
                 "鋼材D",
                 {"", "𠮷"},
                 "鋼材種別の2行目に使用できない文字が含まれています。",
                 "入力エラー",
                 false,
                 1}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// ---- renaming and removing a type -------------------------------------------------------

TEST_F(SteelRegistration, RenamingKeepsEveryTypeAndItsTendons)
{
    SteelRegistrationSession session = open();
    const SteelEntryView shown = session.Select(1);
    // The edit starts from the names shown, so T5 and T6 travel through the save. Building the
    // list from the first five rows alone would clear both types and delete their tendons.
    SteelTypeNames edited = shown.TypeNames;
    edited[2] = "T2";

    const SteelAcceptResult result = session.Accept("鋼材AA", edited);

    EXPECT_EQ(result.Status, SteelAcceptStatus::Stored);
    // The editor's list has no entry for a new registration, so 鋼材A, entry 1 in this dialog, is
    // index 0 there.
    EXPECT_EQ(result.EditorIndex, 0);
    EXPECT_EQ(tmstText(1, "MT_MENAME"), "鋼材AA");
    EXPECT_EQ(tmstText(1, "MT_STANAME3"), "T2");
    EXPECT_EQ(tmstText(1, "MT_STANAME6"), "T5");
    EXPECT_EQ(tmstText(1, "MT_STANAME7"), "T6");
    // Tendons refer to their steel by number and not by name, so a rename leaves all five in
    // place.
    EXPECT_EQ(tendonCount(1), 5);
    EXPECT_EQ(tmstNumber(0, "MT_STANUM"), 3); // no new method
    const typMethodTableRow& row = state().Methods.MethodTable[static_cast<std::size_t>(rowOf(1))];
    EXPECT_EQ(row.strMeName, "鋼材AA");
    EXPECT_EQ(row.usrSta[2].strStaTitl, "T2");
    EXPECT_EQ(row.usrSta[6].strStaName, "T6");
}

TEST_F(SteelRegistration, ClearingATypeDeletesItsTendonsInTheSameSave)
{
    SteelRegistrationSession session = open();
    session.Select(1);
    const std::uint64_t generation = state().CatalogChanges.value();
    lib.SetSteelUseQuery(&use);
    // One pair is another type of the same steel, the other a type of another steel. Neither may
    // block the clearing of type 1, so the check has to match both method and type.
    use.used = {{1, 0}, {3, 0}}; // other types are in use, not this one

    ASSERT_EQ(session.Accept("鋼材A", types({"T0", "", "", "", "", "T5", "T6"})).Status, SteelAcceptStatus::Stored);

    EXPECT_EQ(tmstText(1, "MT_STANAME2"), "");
    EXPECT_EQ(tmstText(1, "MT_STATITL2"), "");
    EXPECT_EQ(tendonCount(1, " AND TD_STCODE = 1"), 0);
    // One of the five tendons was of type 1, so four remain.
    EXPECT_EQ(tendonCount(1), 4);
    EXPECT_EQ(tendonCount(3), 1);
    // The save changes the method file and the tendon file, yet it counts as one change.
    EXPECT_EQ(state().CatalogChanges.value(), generation + 1);
    EXPECT_EQ(state().Methods.MethodTable[static_cast<std::size_t>(rowOf(1))].usrSta[1].strStaName, "");
}

struct ShownRowsCase {
    const char* name;
    int shownMethod; // the steel the tendon editor shows
    std::int16_t shownType;
    bool deleteSteel; // else type 1 of 鋼材A is cleared
    bool emptied;     // the editor's rows are emptied
};

void PrintTo(const ShownRowsCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditorRowsAfterAChange : public SteelRegistration, public ::testing::WithParamInterface<ShownRowsCase> {};

TEST_P(EditorRowsAfterAChange, RowsGoneFromTheCatalogueLeaveTheTendonEditor)
{
    const ShownRowsCase& c = GetParam();
    TendonEditorState& editor = state().TendonEditor;
    editor.CurSteelRow = rowOf(c.shownMethod);
    state().SelectedTendonType = c.shownType;
    // One held row with a recognisable name stands for the tendons the editor has loaded. Whether
    // it survives shows if the editor was emptied.
    editor.TendonRows[0].strName = "shown";
    editor.TendonRowHeld[0] = true;
    editor.TendonRowCount = 1;
    SteelRegistrationSession session = open();
    session.Select(1);

    // Delete and Store are called directly, so Accept's confirmation question does not come up and
    // the sink needs no answer.
    if (c.deleteSteel) {
        ASSERT_TRUE(session.Delete());
    } else {
        ASSERT_TRUE(session.Store("鋼材A", types({"T0", "", "", "", "", "T5", "T6"})));
    }

    // Emptying covers the count, the row's content and its held flag. A flag or a name left behind
    // would belong to a tendon that the catalogue no longer has.
    EXPECT_EQ(editor.TendonRowCount, c.emptied ? 0 : 1);
    EXPECT_EQ(editor.TendonRows[0].strName, c.emptied ? "" : "shown");
    EXPECT_EQ(editor.TendonRowHeld[0], !c.emptied);
}

// When a type is cleared, the editor is emptied just if both steel and type match: steel 3 with
// type 1 has the same type number but stays. When the steel is deleted, the type does not matter,
// so showing type 5 of 鋼材A is enough.
INSTANTIATE_TEST_SUITE_P(Cases, EditorRowsAfterAChange,
                         ::testing::Values(ShownRowsCase{"ClearedTypeShown", 1, 1, false, true},
                                           ShownRowsCase{"OtherTypeShown", 1, 0, false, false},
                                           ShownRowsCase{"OtherSteelShown", 3, 1, false, false},
                                           ShownRowsCase{"DeletedSteelShown", 1, 5, true, true},
                                           ShownRowsCase{"OtherSteelShownOnDelete", 3, 0, true, false}),
                         [](const ::testing::TestParamInfo<ShownRowsCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SteelRegistration, ClearingATypeInUseIsRefusedByName)
{
    lib.SetSteelUseQuery(&use);
    use.used = {{1, 1}};
    SteelRegistrationSession session = open();
    session.Select(1);
    const auto before = files();
    const auto table = state().Methods.MethodTable;

    // The call renames the steel and clears a type at once. The type is in use, so the rename must
    // not be stored either: a save is taken whole or refused whole.
    const SteelAcceptResult result = session.Accept("鋼材A2", types({"T0", "", "", "", "", "T5", "T6"}));

    EXPECT_EQ(result.Status, SteelAcceptStatus::Stay);
    const Message& box = testing::onlyMessage(sink);
    // The message uses the stored name T1, because the entered name for that row is empty.
    EXPECT_EQ(box.text, "規格(T1)は使用中なので削除できません。\r再度確認してください。");
    EXPECT_EQ(box.caption, "更新エラー");
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(state().Methods.MethodTable, table);
}

TEST_F(SteelRegistration, RenamingATypeInUseIsNoRemoval)
{
    lib.SetSteelUseQuery(&use);
    use.used = {{1, 1}};
    SteelRegistrationSession session = open();
    session.Select(1);
    // A type counts as removed when its name becomes empty. Here slot 1 gets another text, so the
    // type keeps its number, its tendon stays, and being in use does not matter.
    ASSERT_EQ(session.Accept("鋼材A", types({"T0", "T1改", "", "", "", "T5", "T6"})).Status, SteelAcceptStatus::Stored);
    EXPECT_EQ(tmstText(1, "MT_STANAME2"), "T1改");
    EXPECT_EQ(tendonCount(1, " AND TD_STCODE = 1"), 1);
}

// ---- deleting -------------------------------------------------------------------------

TEST_F(SteelRegistration, DeletingMarksTheRowAndRemovesItsTendonsAndNames)
{
    SteelRegistrationSession session = open();
    session.Select(1);
    const std::uint64_t generation = state().CatalogChanges.value();
    sink.answerWith = MessageAnswer::Ok;

    // An empty name on an existing entry is the request to delete the steel, whatever the type
    // fields hold. On the new registration the same input is an error.
    const SteelAcceptResult result = session.Accept("", kKeepA);

    EXPECT_EQ(result.Status, SteelAcceptStatus::Deleted);
    EXPECT_EQ(result.EditorIndex, 0);
    const Message& question = testing::onlyMessage(sink);
    EXPECT_EQ(question.text, "削除してよろしいですか。");
    EXPECT_EQ(question.caption, "削除確認");
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::OkCancel);

    EXPECT_EQ(tmstText(1, "MT_DLTFLG"), "1");
    // The method row stays with its name and is merely flagged, while the tendon and name rows are
    // really removed.
    EXPECT_EQ(tmstText(1, "MT_MENAME"), "鋼材A");
    EXPECT_EQ(tendonCount(1), 0);
    EXPECT_FALSE(hasNames(1));
    EXPECT_EQ(tendonCount(3), 1);
    EXPECT_TRUE(hasNames(3));
    EXPECT_EQ(state().CatalogChanges.value(), generation + 1);
    EXPECT_EQ(state().Methods.MethodTable[static_cast<std::size_t>(rowOf(1))].strDltFlg, "1");

    // Neither list shows it; the next steel takes the next method number.
    EXPECT_EQ(lib.SteelRegistration().Open().Items, (std::vector<std::string>{"(新規登録)", "鋼材C"}));
    state().EditorIndex = 1;
    std::int16_t index = 0;
    EXPECT_EQ(basS1::FillTendonCombo(state(), index).Items, (std::vector<std::string>{"鋼材C"}));
    SteelRegistrationSession again = open();
    ASSERT_EQ(again.Accept("鋼材E", {}).Status, SteelAcceptStatus::Stored);
    // The deleted steel still occupies number 1, so the next one gets 4, one above the highest
    // stored number, and does not fill a gap.
    EXPECT_EQ(tmstText(4, "MT_MENAME"), "鋼材E");
}

TEST_F(SteelRegistration, CancellingTheQuestionDeletesNothing)
{
    SteelRegistrationSession session = open();
    session.Select(1);
    const auto before = files();
    sink.answerWith = MessageAnswer::Cancel;
    // A name of blanks alone counts as empty and so leads to the question as well.
    EXPECT_EQ(session.Accept("  ", kKeepA).Status, SteelAcceptStatus::Stay);
    EXPECT_EQ(files(), before);
    // The one message is the question itself; cancelling brings no error box after it.
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(SteelRegistration, DeletingASteelWithATypeInUseIsRefused)
{
    lib.SetSteelUseQuery(&use);
    // One type in use blocks the whole steel. Type 6 is the last slot, so a check that stopped
    // after the first five types would let the delete through.
    use.used = {{1, 6}};
    SteelRegistrationSession session = open();
    session.Select(1);
    const auto before = files();
    const auto table = state().Methods.MethodTable;

    EXPECT_FALSE(session.Delete());

    const Message& box = testing::onlyMessage(sink);
    EXPECT_EQ(box.text, "当鋼材は使用中なので削除できません。\r再度確認してください。");
    EXPECT_EQ(box.caption, "更新エラー");
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(state().Methods.MethodTable, table);
}

TEST_F(SteelRegistration, WithoutAQueryNothingIsInUse)
{
    // Marks a conditions form once left in the table are no answer.
    state().Methods.MethodTable[static_cast<std::size_t>(rowOf(1))].SelFlag.fill(1);
    SteelRegistrationSession session = open();
    session.Select(1);
    // With no query set, a delete goes ahead, so a host whose records refer to steels has to call
    // SetSteelUseQuery before it offers this dialog.
    EXPECT_TRUE(session.Delete());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SteelRegistration, TheQueryIsAskedAtTheMomentOfTheDelete)
{
    lib.SetSteelUseQuery(&use);
    SteelRegistrationSession session = open();
    session.Select(1);
    // The set is changed after Open and Select, so an answer remembered from either of them would
    // be out of date.
    use.used = {{1, 0}}; // a record selected the type after the dialog opened
    EXPECT_FALSE(session.Delete());
    EXPECT_GT(use.asked, 0);
    EXPECT_EQ(tmstText(1, "MT_DLTFLG"), "0");
}

// ---- failures change nothing ---------------------------------------------------------

struct FailureCase {
    const char* name;
    std::int16_t entry; // 0 new, 1 鋼材A
    const char* steel;  // empty: delete
    SteelTypeNames types;
    // The trigger is put into this file alone; the writes to the other files would succeed by
    // themselves, and it is those that must be taken back.
    std::string_view file; // the file whose writes are refused
    const char* trigger;   // BEFORE ... ON table
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class SteelFailures : public SteelRegistration, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SteelFailures, AFailedWriteLeavesEveryFileAndTheTable)
{
    const FailureCase& c = GetParam();
    // The trigger is stored in the catalogue file itself, so it has to be added before the bytes
    // are recorded.
    testing::refuseIn(path(c.file), "refuse", c.trigger);
    SteelRegistrationSession session = open();
    session.Select(c.entry);
    const auto before = files();
    const auto table = state().Methods.MethodTable;
    const std::int16_t count = state().Methods.MethodTableCount;
    const std::uint64_t generation = state().CatalogChanges.value();
    const auto items = session.Items();
    // Only the delete cases ask a question. Without Ok they would end there and never reach the
    // write that is refused.
    sink.answerWith = MessageAnswer::Ok;

    const SteelAcceptResult result = session.Accept(c.steel, c.types);

    EXPECT_EQ(result.Status, SteelAcceptStatus::Stay);
    // the database box naming the file, then the master left as it was
    ASSERT_GE(sink.messages.size(), 2u);
    // Counted from the end, because the delete cases have the confirmation question as an
    // additional first message.
    const Message& box = sink.messages[sink.messages.size() - 2];
    EXPECT_EQ(box.caption, "ＤＢエラー");
    EXPECT_NE(box.text.find(std::string(c.file)), std::string::npos) << box.text;
    EXPECT_EQ(sink.messages.back().text, "テンドンマスタファイルの更新に失敗しました");
    EXPECT_EQ(sink.messages.back().buttons, MessageButtons::Ok);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(state().Methods.MethodTable, table);
    EXPECT_EQ(state().Methods.MethodTableCount, count);
    // The counter stays as well, as anything that watches it would otherwise reload for a change
    // that did not happen.
    EXPECT_EQ(state().CatalogChanges.value(), generation);
    EXPECT_EQ(session.Items(), items);
    // List and selection are unchanged, so the same input can be tried again in the same session.
    EXPECT_EQ(session.SelectedEntry(), c.entry);
}

// The two new-steel cases fail at the header and at the method row in turn, so neither may stay
// without the other. The others refuse the tendon or name rows, while the method row in another
// file changes in the same save.
INSTANTIATE_TEST_SUITE_P(
    Cases, SteelFailures,
    ::testing::Values(FailureCase{"NewSteelsHeader", 0, "鋼材D", {"D0"}, kTmstFileName, "BEFORE UPDATE ON TMST"},
                      FailureCase{"NewSteelsRow", 0, "鋼材D", {"D0"}, kTmstFileName, "BEFORE INSERT ON TMST"},
                      FailureCase{"RemovedTypesTendons",
                                  1,
                                  "鋼材A",
                                  {"T0", "", "", "", "", "T5", "T6"},
                                  kTendonFileName,
                                  "BEFORE DELETE ON TENDON"},
                      FailureCase{"DeletedSteelsTendons", 1, "", {}, kTendonFileName, "BEFORE DELETE ON TENDON"},
                      FailureCase{"DeletedSteelsNames", 1, "", {}, kNameFileName, "BEFORE DELETE ON NAME"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// ---- catalogues out of the ordinary ---------------------------------------------------

TEST_F(SteelRegistration, ANewMethodNumberPassesEveryStoredOne)
{
    // The header counts two methods, but method 3 is stored: a new steel
    // must not write over it.
    fs::remove(path(kTmstFileName));
    fs::remove(path(kTendonFileName));
    fs::remove(path(kNameFileName));
    build(methods(2));
    SteelRegistrationSession session = open();
    // With a count of 2 just 鋼材A and the deleted 旧鋼材 are read, so 鋼材C is in the file but not in
    // the list. Taking the count plus one would give number 3, which is already its key.
    ASSERT_EQ(session.Items(), (std::vector<std::string>{"(新規登録)", "鋼材A"}));

    ASSERT_EQ(session.Accept("鋼材D", types({"D0"})).Status, SteelAcceptStatus::Stored);

    EXPECT_EQ(tmstText(3, "MT_MENAME"), "鋼材C");
    EXPECT_EQ(tmstText(3, "MT_STANAME1"), "C0");
    EXPECT_EQ(tmstText(4, "MT_MENAME"), "鋼材D");
    // The header has to cover the highest number, so it goes from 2 to 4 and not to 3.
    EXPECT_EQ(tmstNumber(0, "MT_STANUM"), 4);
    EXPECT_EQ(state().Methods.MethodTable[static_cast<std::size_t>(rowOf(4))].strMeName, "鋼材D");
}

TEST_F(SteelRegistration, WithoutTheKindsHeaderNothingCanBeRegistered)
{
    fs::remove(path(kTmstFileName));
    fs::remove(path(kTendonFileName));
    fs::remove(path(kNameFileName));
    build(methods(3, false));
    SteelRegistrationSession session = lib.SteelRegistration();
    const SteelRegistrationOpening opening = session.Open();
    EXPECT_EQ(opening.Items, (std::vector<std::string>{"(新規登録)"}));
    // An index of -1 means that nothing is selected, unlike 0, which is the new registration. The
    // entry is still listed, but Accept refuses it below.
    EXPECT_EQ(opening.SelectedIndex, -1);
    EXPECT_EQ(testing::onlyMessage(sink).text, "テンドンマスタファイルが破壊されている");
    EXPECT_EQ(testing::onlyMessage(sink).buttons, MessageButtons::Ok);

    // onlyMessage expects a single message, so the one from Open is cleared before Accept brings
    // its own.
    sink.messages.clear();
    const auto before = files();
    EXPECT_EQ(session.Accept("鋼材D", types({"D0"})).Status, SteelAcceptStatus::Stay);
    EXPECT_EQ(testing::onlyMessage(sink).text, "テンドンマスタファイルが破壊されている");
    EXPECT_EQ(files(), before);
}

TEST_F(SteelRegistration, MoreThanThirtySteelsGrowTheTable)
{
    const std::size_t spare = state().Methods.MethodTable.size() - state().Methods.MethodTableCount;
    // The loop below depends on this number: 32 registrations exceed the 30 spare rows, so the
    // last two need a longer table. If the reserve grows, the loop has to grow with it.
    ASSERT_EQ(spare, 30u);
    std::vector<std::string> expected{"(新規登録)", "鋼材A", "鋼材C"};
    for (int i = 1; i <= 32; ++i) {
        SteelRegistrationSession session = open();
        const std::string name = "S" + std::to_string(i);
        ASSERT_EQ(session.Accept(name, {}).Status, SteelAcceptStatus::Stored) << name;
        expected.push_back(name);
    }
    EXPECT_EQ(lib.SteelRegistration().Open().Items, expected);
    // Three numbers were taken at the start, so S32 gets 3 + 32 = 35.
    EXPECT_EQ(tmstText(35, "MT_MENAME"), "S32");
    EXPECT_EQ(tmstNumber(0, "MT_STANUM"), 35);
    state().EditorIndex = 1;
    std::int16_t index = 0;
    // The two live steels and the 32 new ones make 34; this list has neither the new-registration
    // entry nor the deleted steel.
    EXPECT_EQ(basS1::FillTendonCombo(state(), index).Items.size(), 34u);

    // What the table holds is what the files give on the next start.
    MethodTableState reloaded;
    basDB_TMST::TmstDb db(dir.path(), sink);
    ASSERT_TRUE(basAnchor::ReadMethodTable(reloaded, db, sink));
    ASSERT_EQ(reloaded.MethodTableCount, state().Methods.MethodTableCount);
    // Rows are compared at the same index, so the order must match as well: appending in memory
    // has to give the sequence that reading the files gives.
    for (std::int16_t i = 0; i < reloaded.MethodTableCount; ++i) {
        const auto& a = reloaded.MethodTable[static_cast<std::size_t>(i)];
        const auto& b = state().Methods.MethodTable[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.intMeCode, b.intMeCode);
        EXPECT_EQ(a.strMeName, b.strMeName);
        EXPECT_EQ(a.intStaNum, b.intStaNum);
        EXPECT_EQ(a.intMeDispNo, b.intMeDispNo) << b.strMeName;
        EXPECT_EQ(a.usrSta, b.usrSta) << b.strMeName;
    }
}

TEST_F(SteelRegistration, ARegisteredSteelKeepsItsDisplayOrderForTheNextStart)
{
    ASSERT_EQ(open().Accept("鋼材D", types({"D0"})).Status, SteelAcceptStatus::Stored);
    // The new steel's display number equals its method number. It has to be in the file, because
    // the reload below replaces what the session left in memory.
    EXPECT_EQ(tmstNumber(4, "MT_MEDISPNO"), 4);

    // The CAD link lists steels by their display order.
    basDB_TMST::TmstDb db(dir.path(), sink);
    // Reading into the live state stands for the next start, so the order checked below comes from
    // the stored display numbers.
    ASSERT_TRUE(basAnchor::ReadMethodTable(state().Methods, db, sink));
    state().CadLinkMode = true;
    state().EditorIndex = 1;
    std::int16_t index = 0;
    EXPECT_EQ(basS1::FillTendonCombo(state(), index).Items, (std::vector<std::string>{"鋼材A", "鋼材C", "鋼材D"}));
}

} // namespace
} // namespace tarvek::anchor::steel_registration_test
