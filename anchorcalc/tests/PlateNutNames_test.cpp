/*
 * Exercises the editing of the ten plate and ten nut names of one method against a real catalogue
 * file in a scratch folder. Open hands out a copy of the names in the editor state, the caller
 * changes it, and Save checks the list, writes the NAME row and then brings the state and its
 * selection list up to date. That order matters, because a refused name or a failed write has to
 * leave both the file and the state as they were. Two parameterised suites reuse the fixture for
 * those two kinds of failure.
 */
#include "anchorcalc/engine/PlateNutNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/tests/CatalogFixture.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/Value.h"

namespace tarvek::anchor {
namespace {

using catalogdb::Value;
using testing::Row;

// Method (1, 2) has a name row: plates "P1".."P10", nuts "N1".."N10".
Row methodRow()
{
    Row row{{"NM_CODE", 1}, {"NM_MECODE", 2}};
    for (int p = 1; p <= 10; ++p) {
        row.emplace_back(NumberedColumn("NM_PLATE", p), "P" + std::to_string(p));
        row.emplace_back(NumberedColumn("NM_NAT", p), "N" + std::to_string(p));
    }
    return row;
}

// The names equal those in methodRow, so in a test that creates the file the row and the editor
// state agree before Save runs.
NameList numbered(const char* prefix)
{
    NameList names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = prefix + std::to_string(i + 1);
    }
    return names;
}

using testing::fileBytes;

// The helpers are public because the prepare lambdas of the failure cases reach the fixture from
// outside. names is declared last since it is built from state and sink. SetUp fills state
// afterwards, so names has to work on that object and not on a copy.
class NameEditor : public ::testing::Test {
public:
    void SetUp() override
    {
        // SetUp makes the folder and leaves the file to each test, which lets the missing-file
        // case share this set-up.
        std::filesystem::create_directories(folder());
        state.DataPath = dir.path();
        state.TendonEditor.CurNameRow.intCode = 1;
        state.TendonEditor.CurNameRow.intMeCode = 2;
        state.TendonEditor.CurNameRow.strPlate = numbered("P");
        state.TendonEditor.CurNameRow.strNat = numbered("N");
        // Both numbers are indexes from 0, so plate 2 is the name "P3".
        state.TendonEditor.CurPlateNo = 2;
        state.TendonEditor.CurNutNo = 0;
    }

    std::filesystem::path folder() const { return dir.path() / "AncDB00"; }
    std::filesystem::path file() const { return folder() / kNameFileName; }
    void createFile() { testing::createCatalogue(folder(), kNameFileName, NameSchema(), {methodRow()}); }
    std::string cell(const char* column, int meCode = 2) const
    {
        // A NULL cell is returned as "<null>", so an expected "" proves that an empty string was
        // stored.
        return testing::cellOf(file(), kNameTable, column, "NM_CODE = 1 AND NM_MECODE = ?", {Value(meCode)})
            .asText("<null>");
    }

    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    AnchorState state;
    PlateNutNames names{state, sink};
};

TEST_F(NameEditor, OpenGivesACopyOfTheChosenKindTrimmed)
{
    state.TendonEditor.CurNameRow.strPlate[3] = "  P4  ";
    state.TendonEditor.CurNameRow.strNat[9] = "   ";

    NameEditModel plate = names.Open(NameKind::Plate);
    EXPECT_EQ(plate.Caption, "プレート名称変更");
    EXPECT_EQ(plate.Heading, "プレート名称");
    EXPECT_EQ(plate.Names[0], "P1");
    // Blanks are cut at the right end: "  P4  " becomes "  P4", and a name of nothing but blanks
    // becomes empty.
    EXPECT_EQ(plate.Names[3], "  P4");

    const NameEditModel nut = names.Open(NameKind::Nut);
    EXPECT_EQ(nut.Caption, "ナット名称変更");
    EXPECT_EQ(nut.Heading, "ナット名称");
    EXPECT_EQ(nut.Names[0], "N1");
    EXPECT_EQ(nut.Names[9], "");

    // Editing the model must not reach the state, or names would change without a Save.
    plate.Names[0] = "changed";
    EXPECT_EQ(state.TendonEditor.CurNameRow.strPlate[0], "P1");
}

TEST_F(NameEditor, SavingPlatesWritesTheRowAndThenRefillsThePlateList)
{
    createFile();
    NameList edited = numbered("P");
    edited[0] = "角プレート 150×150  "; // trailing blanks dropped
    edited[1] = "";                     // a cleared row clears the name
    edited[2] = "  P3";                 // leading blanks stay

    const std::optional<NameListModel> list = names.Save(NameKind::Plate, edited);

    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(cell("NM_PLATE1"), "角プレート 150×150");
    EXPECT_EQ(cell("NM_PLATE2"), "");
    EXPECT_EQ(cell("NM_PLATE3"), "  P3");
    EXPECT_EQ(cell("NM_PLATE10"), "P10");
    EXPECT_EQ(cell("NM_NAT1"), "N1");
    EXPECT_EQ(cell("NM_NAT10"), "N10");
    // Still one row, so the existing one was updated and no second row added for the same method.
    EXPECT_EQ(testing::rowCount(file(), kNameTable), 1);

    const typNAMEINF& row = state.TendonEditor.CurNameRow;
    EXPECT_EQ(row.strPlate[0], "角プレート 150×150");
    EXPECT_EQ(row.strPlate[1], "");
    EXPECT_EQ(row.strNat, numbered("N"));
    // Name 2 is gone, so the chosen name 3 (index 2) is the second entry.
    EXPECT_EQ(list->Items,
              (std::vector<std::string>{"角プレート 150×150", "  P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}));
    EXPECT_EQ(list->SelectedIndex, 1);
    // PlateNoList maps a list position to a name index. Index 1 is blank and skipped, so position
    // 1 holds 2, which is where CurPlateNo 2 is found. The 0 in the last place is filler and looks
    // like the first name's index, so a reader has to stay within the number of items.
    EXPECT_EQ(state.TendonEditor.PlateNoList, (std::array<std::int16_t, 10>{0, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
}

TEST_F(NameEditor, SavingNutsOfAMethodWithoutARowAddsIt)
{
    createFile();
    // The file has no row for method (1, 5), so Save has to insert one where the test above
    // updates.
    state.TendonEditor.CurNameRow.intMeCode = 5;
    state.TendonEditor.CurNameRow.strPlate = {};
    state.TendonEditor.CurNameRow.strNat = {};
    NameList edited{};
    edited[4] = "六角ナット";

    const std::optional<NameListModel> list = names.Save(NameKind::Nut, edited);

    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(testing::rowCount(file(), kNameTable), 2);
    EXPECT_EQ(cell("NM_NAT5", 5), "六角ナット");
    EXPECT_EQ(cell("NM_NAT1", 5), "");
    // The new row stores empty strings for names that were not entered, and this holds for the
    // plates too although nuts are being saved.
    EXPECT_EQ(cell("NM_PLATE1", 5), "");
    EXPECT_EQ(cell("NM_NAT5"), "N5"); // the other method's row is untouched
    EXPECT_EQ(list->Items, (std::vector<std::string>{"六角ナット"}));
    EXPECT_EQ(state.TendonEditor.NutNoList[0], 4);
}

// Each way the file can fail. The one database message is shown; the file's
// bytes and the editor state stay as they were.
struct FailingFile {
    // Ends up in the test's name, where GoogleTest accepts ASCII letters, digits and underscores
    // and wants each name to be unique.
    const char* name;
    std::function<void(NameEditor&)> prepare;
};

class NameEditorFailure : public NameEditor, public ::testing::WithParamInterface<FailingFile> {};

TEST_P(NameEditorFailure, LeavesTheFileAndTheStateAsTheyWere)
{
    GetParam().prepare(*this);
    // A missing file has no bytes to compare; the test then requires that Save does not create
    // one.
    const bool hadFile = std::filesystem::exists(file());
    const std::string before = hadFile ? fileBytes(file()) : std::string();
    // Sevens differ from anything a refill of the list would give, so an update made before the
    // write succeeded would show.
    state.TendonEditor.PlateNoList.fill(7);
    const TendonEditorState editorBefore = state.TendonEditor;

    // These names pass the check, so the call gets as far as the database.
    NameList edited = numbered("X");
    EXPECT_FALSE(names.Save(NameKind::Plate, edited).has_value());

    const Message& shown = testing::onlyMessage(sink);
    EXPECT_EQ(shown.caption, "ＤＢエラー");
    EXPECT_TRUE(shown.text.starts_with("ＤＢに異常が発生しました。")) << shown.text;
    EXPECT_EQ(std::filesystem::exists(file()), hadFile);
    if (hadFile) {
        EXPECT_EQ(fileBytes(file()), before);
    }
    EXPECT_EQ(state.TendonEditor.CurNameRow, editorBefore.CurNameRow);
    EXPECT_EQ(state.TendonEditor.PlateNoList, editorBefore.PlateNoList);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NameEditorFailure,
    ::testing::Values(FailingFile{"Missing", [](NameEditor&) {}},
                      FailingFile{"WithoutTheNameTable",
                                  [](NameEditor& t) {
                                      testing::createCatalogue(t.folder(), kNameFileName, FileVersionSchema(), {});
                                  }},
                      FailingFile{"WithoutTheLastNutColumn",
                                  [](NameEditor& t) {
                                      // Plates are being saved, yet a missing nut column is enough
                                      // to fail, so Save depends on the columns of both kinds.
                                      testing::createCatalogue(t.folder(), kNameFileName,
                                                               testing::withoutColumn(NameSchema(), "NM_NAT10"), {});
                                  }},
                      FailingFile{"RefusingTheUpdate",
                                  [](NameEditor& t) {
                                      // The table and the method's row exist here, so it is the
                                      // UPDATE itself that fails. The trigger is added before the
                                      // test takes its copy of the bytes and so belongs to the
                                      // expected content.
                                      t.createFile();
                                      catalogdb::CatalogDatabase db(t.file());
                                      db.execute("CREATE TRIGGER stop BEFORE UPDATE ON \"NAME\" "
                                                 "BEGIN SELECT RAISE(ABORT, 'read only'); END");
                                  }}),
    [](const ::testing::TestParamInfo<FailingFile>& info) { return std::string(info.param.name); });

// Names the check refuses, by the entry that is wrong; nothing is written.
struct RefusedName {
    const char* name;
    NameKind kind;
    // Counts from 0 while the message counts from 1: index 9 is reported as name 10.
    std::size_t index;
    std::string text;
    std::string message;
};

class NameEditorRefusal : public NameEditor, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(NameEditorRefusal, NamesTheEntryAndChangesNothing)
{
    createFile();
    const std::string before = fileBytes(file());
    const typNAMEINF rowBefore = state.TendonEditor.CurNameRow;
    // The other nine names are empty, which the check accepts, so the message can concern the one
    // entry set below and no other.
    NameList edited{};
    edited[GetParam().index] = GetParam().text;

    // Check is static and gets no sink, so it returns the problem without showing it. The single
    // message found below therefore comes from Save.
    ASSERT_TRUE(PlateNutNames::Check(GetParam().kind, edited).has_value());
    EXPECT_FALSE(names.Save(GetParam().kind, edited).has_value());

    const Message& shown = testing::onlyMessage(sink);
    EXPECT_EQ(shown.caption, "入力エラー");
    EXPECT_EQ(shown.text, GetParam().message);
    EXPECT_EQ(fileBytes(file()), before);
    EXPECT_EQ(state.TendonEditor.CurNameRow, rowBefore);
}

std::string repeated(std::string_view piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i) {
        s += piece;
    }
    return s;
}

// Index 0 allows 30 characters and the other indexes tried here 20, so the first three texts are
// one too long. Characters are counted, not bytes: 21 times "a" is refused although 20 full-width
// letters take more room. The last text is short enough and fails for a character that CP932 does
// not have.
INSTANTIATE_TEST_SUITE_P(
    Names, NameEditorRefusal,
    ::testing::Values(RefusedName{"SecondPlateOf21Characters", NameKind::Plate, 1, repeated("a", 21),
                                  "プレート名称2は20文字以内で入力してください。"},
                      RefusedName{"FullWidthNutOf21Characters", NameKind::Nut, 9, repeated("ナ", 21),
                                  "ナット名称10は20文字以内で入力してください。"},
                      RefusedName{"FirstPlateOf31Characters", NameKind::Plate, 0, repeated("角", 31),
                                  "プレート名称1は30文字以内で入力してください。"},
                      RefusedName{"NutWithoutCp932", NameKind::Nut, 3, "ナット\xF0\xA0\xAE\xB7", // U+20BB7
                                  "ナット名称4に使用できない文字が含まれています。"}),
    [](const ::testing::TestParamInfo<RefusedName>& info) { return std::string(info.param.name); });

TEST(NameCheck, TheLongestNamesPassAndTrailingBlanksDoNotCount)
{
    NameList edited{};
    edited[0] = repeated("角", 30);
    // With its four blanks the name has 24 characters, so it passes because trimming comes before
    // counting.
    edited[1] = repeated("ナ", 20) + "    ";
    edited[9] = repeated("a", 20);
    EXPECT_FALSE(PlateNutNames::Check(NameKind::Plate, edited).has_value());
    // A full-width character takes two bytes in CP932, hence 30 * 2 = 60 and 20 * 2 = 40.
    EXPECT_EQ(NameFieldBytes(0), 60u);
    EXPECT_EQ(NameFieldBytes(1), 40u);
}

} // namespace
} // namespace tarvek::anchor
