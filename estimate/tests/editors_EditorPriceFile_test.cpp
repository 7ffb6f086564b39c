// The editors' own price data: reading leaves the library's loaded prices
// alone, a save marks them not loaded, and only a bare .t140 name of the
// DirOrov folder is read or written.

#include "estimate/engine/editors/EditorPriceFile.h"

#include "common/MessageSink.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/RodoState.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tarvek::estimate {
namespace editor_price_file_test {

namespace fs = std::filesystem;

std::string FactoryBytes()
{
    std::ifstream in(fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Tanka.t140", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class EditorPriceFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.put("DirOrov/Tanka.t140", FactoryBytes());
        state.MainEXEPath = dir.path();
    }
    test_support::ScratchDir dir;
    RodoState state;
    RecordingMessageSink sink;
};

TEST_F(EditorPriceFileTest, AnEditorReadsIntoItsOwnDataAndASaveMarksTheLibrarysPricesNotLoaded)
{
    typPRICEINFO loaded;
    PriceHistoryList history;
    ASSERT_EQ(ReadPriceInfoFile(dir / "DirOrov" / "Tanka.t140", loaded, history), 0);
    state.PriceInfo = loaded;

    EditorPriceData data;
    ASSERT_EQ(ReadEditorPriceFile(state, "Tanka.t140", data), EditorFileState::Valid);
    data.Info.usrTanka.update(1, [](typPRICE_TANKA& r) { r.price(1) = 1; });
    EXPECT_EQ(state.PriceInfo, loaded); // the estimate's prices are not the editor's

    ASSERT_EQ(WriteEditorPriceFile(state, "Tanka.t140", kPriceReasonPriceEditor, data, sink, "2026/12/18"), 0);
    EXPECT_FALSE(state.PriceInfoLoaded()); // the next estimate reads the saved file
    EXPECT_EQ(data.History[0], "2026/12/18 単価画面から保存");
}

TEST_F(EditorPriceFileTest, OnlyABarePriceFileNameOfTheFolderIsReadOrWritten)
{
    dir.put("Outside.t140", FactoryBytes());
    EditorPriceData data;
    ASSERT_EQ(ReadEditorPriceFile(state, "Tanka.t140", data), EditorFileState::Valid);
    for (const char* name : {"../Outside.t140", "Sub/New.t140", "New.txt", ".t140", ""}) {
        EditorPriceData other;
        EXPECT_EQ(ReadEditorPriceFile(state, name, other), EditorFileState::OpenFailed) << name;
        sink.messages.clear();
        EXPECT_EQ(WriteEditorPriceFile(state, name, kPriceReasonPriceEditor, data, sink), 1) << name;
        EXPECT_EQ(sink.messages.size(), 1u) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "DirOrov" / "Sub"));
    EXPECT_EQ(test_support::ScratchDir::read(dir / "Outside.t140"), FactoryBytes());
}

TEST_F(EditorPriceFileTest, ARejectedOrMissingFileLeavesTheEditorsDataAsItWas)
{
    std::string old = FactoryBytes();
    old.replace(old.find("H29_10"), 6, "H29_09");
    dir.put("DirOrov/Old.t140", old);
    EditorPriceData data;
    ASSERT_EQ(ReadEditorPriceFile(state, "Tanka.t140", data), EditorFileState::Valid);
    const EditorPriceData before = data;
    EXPECT_EQ(ReadEditorPriceFile(state, "Old.t140", data), EditorFileState::Rejected);
    EXPECT_EQ(ReadEditorPriceFile(state, "Missing.t140", data), EditorFileState::OpenFailed);
    EXPECT_EQ(data.Info, before.Info);
    EXPECT_EQ(data.History, before.History);
}

} // namespace editor_price_file_test
} // namespace tarvek::estimate
