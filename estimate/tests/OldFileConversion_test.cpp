// What the conversion dialog of version-11 files decides apart from its
// widgets: the files it lists, the name it proposes, and the checks before
// a conversion runs.

#include "estimate/engine/OldFileConversion.h"

#include "common/MessageSink.h"
#include "estimate/engine/RodoState.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class OldFileConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.MainEXEPath = dir.path();
        fs::create_directories(dir / "DirOrov");
    }
    void put(const std::string& name) { dir.put(fs::path("DirOrov") / name, "x"); }
    fs::path folder() const { return dir / "DirOrov"; }

    test_support::ScratchDir dir;
    RodoState state;
    RecordingMessageSink sink;
};

// The extension compares exactly: ABC.t22.bak and ABC.T22 are not old
// files; the right list takes only the kind's current extension.
TEST_F(OldFileConversionTest, ListsTakeTheExactExtensionOfTheKind)
{
    for (const char* name : {"ABC.t22", "ABC.t22.bak", "ABC.T22", "OLD.b22", "Tanka.t140", "Tanka.T140",
                             "Bugakari.b140", "Tanka.t140.bak", "t22"})
        put(name);
    fs::create_directories(folder() / "SUB.t22");
    const ConvertFileLists price = ListConvertFiles(folder(), CostFileKind::Price);
    EXPECT_EQ(price.OldFiles, (Names{"ABC.t22"}));
    EXPECT_EQ(price.CurrentFiles, (Names{"Tanka.t140"}));
    const ConvertFileLists rate = ListConvertFiles(folder(), CostFileKind::Rate);
    EXPECT_EQ(rate.OldFiles, (Names{"OLD.b22"}));
    EXPECT_EQ(rate.CurrentFiles, (Names{"Bugakari.b140"}));
}

TEST_F(OldFileConversionTest, AFolderThatCannotBeListedIsAnErrorNotAnEmptyList)
{
    dir.put("NotAFolder", "x");
    try {
        ListConvertFiles(dir / "NotAFolder", CostFileKind::Price);
        FAIL() << "listed a file as a folder";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kPathFileAccessError);
    }
    const ConvertFileLists missing = ListConvertFiles(dir / "Missing", CostFileKind::Price);
    EXPECT_TRUE(missing.OldFiles.empty());
    EXPECT_TRUE(missing.CurrentFiles.empty());
}

TEST_F(OldFileConversionTest, TheProposedNameIsTheOldNameUpToItsLastDot)
{
    EXPECT_EQ(ProposedConvertedName("ABC.t22"), "ABC");
    EXPECT_EQ(ProposedConvertedName("A.B.t22"), "A.B");
    EXPECT_EQ(ProposedConvertedName("ABC"), "ABC");
}

// Each refusal before the conversion: its message, where the focus goes, and
// that nothing is written.
TEST_F(OldFileConversionTest, RefusalsBeforeTheConversionWriteNothing)
{
    put("ABC.t22");
    put("Tanka.t140");
    struct Case {
        const char* what;
        std::optional<std::string> oldFile;
        std::string name;
        std::string message;
        bool focusName;
    };
    const Case cases[] = {
        {"no old file", std::nullopt, "ABC", "単価ファイルを選択してください。", false},
        {"empty name", "ABC.t22", "", "保存するファイル名を入力してください。", true},
        {"existing name", "ABC.t22", "Tanka", "同じファイル名が存在します。別の名前で保存してください。", true},
        {"existing in other case", "ABC.t22", "TANKA", "同じファイル名が存在します。別の名前で保存してください。",
         true},
    };
    for (const Case& c : cases) {
        const ConvertOutcome outcome = ConvertOldFile(state, sink, CostFileKind::Price, c.oldFile, c.name);
        EXPECT_EQ(outcome.Box.text, c.message) << c.what;
        EXPECT_EQ(outcome.Box.icon, MessageIcon::Information) << c.what;
        EXPECT_EQ(outcome.FocusNameBox, c.focusName) << c.what;
        EXPECT_FALSE(outcome.Converted) << c.what;
    }
    EXPECT_EQ(FolderFileNames(folder()), (Names{"ABC.t22", "Tanka.t140"}));
}

// A name that would leave the folder is refused before anything is read.
TEST_F(OldFileConversionTest, ANameOutsideTheFolderIsRefused)
{
    put("OLD.b22");
    const ConvertOutcome outcome = ConvertOldFile(state, sink, CostFileKind::Rate, "OLD.b22", "../escaped");
    EXPECT_NE(outcome.Box.text.find("ファイル名だけ"), std::string::npos) << outcome.Box.text;
    EXPECT_FALSE(outcome.Converted);
    EXPECT_FALSE(fs::exists(dir / "escaped.b140"));
}

} // namespace
} // namespace tarvek::estimate
