/*
 * Checks the path-splitting functions of TvFileUtil and its file lookup, DirEx. The splitting
 * functions share one signature, so a single loop runs a table of function, input and expected
 * text. For DirEx a fixture builds a small folder tree before each test; the lookups then run with
 * both kinds of separator and compare the one name returned, where an empty string means no match.
 */
#include "common/TvFileUtil.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tarvek {
namespace {

using namespace TvFileUtil;

using TextFunction = std::string (*)(std::string_view);

struct TextCase {
    // Kept as text beside the pointer so that a failing row can say which function it ran.
    const char* function;
    TextFunction call;
    const char* input;
    const char* expected;
};

// Expands to the first two members of a row, the label and the pointer, so the two cannot drift
// apart.
#define FN(name) #name, &name

// The worked examples, each with Windows separators and again with ours;
// the odd results are the old behaviour callers rely on.
const TextCase kTextCases[] = {
    {FN(GetFileName), R"(C:\data\case1.tw14)", "case1.tw14"},
    {FN(GetFileName), "/data/case1.tw14", "case1.tw14"},
    {FN(GetFileName), "case1.tw14", "case1.tw14"},
    {FN(GetFileName), "A:case1.tw14", "case1.tw14"},
    {FN(GetFileName), R"(C:\data\case1)", ""},
    {FN(GetFileName), "/data/case1", ""},
    {FN(GetFileName), R"(C:\a.b\file)", "file"},
    {FN(GetFileName), "/a.b/file", "file"},
    {FN(GetFileName), R"(C:\data/mixed\case1.tw14)", "case1.tw14"},
    {FN(GetFileName), "/データ/標準断面.tw14", "標準断面.tw14"},

    {FN(GetDir), R"(C:\data\case1.tw14)", R"(C:\data\)"},
    {FN(GetDir), "/data/case1.tw14", "/data/"},
    {FN(GetDir), R"(C:\data\case1)", R"(C:\data\case1)"},
    {FN(GetDir), "/data/case1", "/data/case1"},
    {FN(GetDir), "case1.tw14", "case1.tw14"},
    {FN(GetDir), "A:case1.tw14", "A:"},

    {FN(GetFileExt), "case.1.tw14", "tw14"},
    {FN(GetFileExt), "case", ""},
    {FN(GetFileExt), R"(C:\a.b\file)", R"(b\file)"},
    {FN(GetFileExt), "/a.b/file", "b/file"},

    {FN(ExtractExt), "case.1.tw14", "case.1"},
    {FN(ExtractExt), "case", "case"},
    {FN(ExtractExt), "Tanka.t130", "Tanka"},
    {FN(ExtractExt), R"(C:\a.b\file)", R"(C:\a)"},
    {FN(ExtractExt), "/a.b/file", "/a"},

    {FN(AddLastEnMark), R"(C:\data)", R"(C:\data\)"},
    {FN(AddLastEnMark), R"(C:\data\)", R"(C:\data\)"},
    {FN(AddLastEnMark), "/data", "/data/"},
    {FN(AddLastEnMark), "/data/", "/data/"},
    {FN(AddLastEnMark), "data", "data/"},

    {FN(ExtractLastEnMark), R"(C:\data\)", R"(C:\data)"},
    {FN(ExtractLastEnMark), "/data/", "/data"},
    {FN(ExtractLastEnMark), R"(C:\data)", R"(C:\data)"},
    {FN(ExtractLastEnMark), "/data", "/data"},
};

#undef FN

TEST(TvFileUtilText, SplitsAndJoinsAsItAlwaysHas)
{
    for (const auto& c : kTextCases) {
        SCOPED_TRACE(std::string(c.function) + "(" + c.input + ")");
        // The rows treat a path without any "." as a folder: "/data/case1" gives an empty file
        // name and comes back whole from GetDir. A "." in a folder's name counts as well, so
        // "/a.b/file" has the file name "file", but its extension is "b/file" and ExtractExt
        // leaves "/a".
        EXPECT_EQ(c.call(c.input), c.expected);
    }
}

class TvFileUtilDirEx : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.put("DirOrov/Tanka.t140", "x");
        dir.put("DirOrov/Bugakari.b140", "x");
        dir.put("DirOrov/Old.t130", "x");
        dir.put("DirOrov/Abc", "x"); // no extension
        dir.put("DirOrov/.hidden.t140", "x");
        // A folder that matches "*.t140" like the files do, so only the attribute can keep it out
        // of a result or let it in.
        std::filesystem::create_directories(dir / "DirOrov/Sub.t140");
        // Stays empty, for the rows that tell an existing folder from a folder with files.
        std::filesystem::create_directories(dir / "HanData");
        dir.put("DedezoVovi/報告書1.doc", "x");
    }

    // The scratch folder followed by `rest`, where `rest` uses "\".
    std::string windowsStyle(const std::string& rest) const { return dir.path().string() + "\\" + rest; }

    // gtest builds a new fixture object for each test, so links made in one test do not reach
    // another through this member.
    test_support::ScratchDir dir;
};

TEST_F(TvFileUtilDirEx, FindsTheFirstMatchIgnoringCase)
{
    struct Case {
        const char* path;
        int attributes;
        const char* expected;
    };
    // Of several matches the first by name wins, spelled as on the disk: "*.?140" fits
    // Bugakari.b140 and Tanka.t140 but not Old.t130, and gives Bugakari.b140.
    const Case cases[] = {
        {R"(DirOrov\Tanka.t140)", kAttrNormal, "Tanka.t140"},
        {R"(dirorov\TANKA.T140)", kAttrNormal, "Tanka.t140"},
        {R"(DirOrov\*.t140)", kAttrNormal, "Tanka.t140"},  // not the folder, not the hidden file
        {R"(DirOrov\*.t140)", kAttrDirectory, "Sub.t140"}, // folders count now, first by name
        {R"(DirOrov\*.t140)", kAttrHidden, ".hidden.t140"},
        {R"(DIROROV\*.?140)", kAttrNormal, "Bugakari.b140"},
        {R"(DirOrov\*.*)", kAttrNormal, "Abc"},                 // "*.*" takes names without "." too
        {R"(DirOrov\)", kAttrNormal, "Abc"},                    // a folder lists its files
        {R"(DedezoVovi\???1.doc)", kAttrNormal, "報告書1.doc"}, // "?" is a whole character
        {R"(DirOrov\Missing.t140)", kAttrNormal, ""},
        {R"(Nowhere\*.t140)", kAttrNormal, ""},
        {R"(HanData)", kAttrDirectory, "HanData"},
        {R"(handata)", kAttrDirectory, "HanData"},
        {R"(HanData)", kAttrNormal, ""},      // a folder is no file
        {R"(HanData\)", kAttrDirectory, "."}, // "does the folder exist"
        {R"(HanData\)", kAttrNormal, ""},     // ... and it holds no file
        {R"(Nowhere\)", kAttrDirectory, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DirEx(windowsStyle(c.path), c.attributes), c.expected);
        std::string slashed = c.path;
        std::replace(slashed.begin(), slashed.end(), '\\', '/');
        // The same lookup with "/" throughout. Joining with `dir /` keeps a trailing slash, which
        // the folder rows depend on.
        EXPECT_EQ(DirEx((dir / slashed).string(), c.attributes), c.expected);
    }
}

TEST_F(TvFileUtilDirEx, NeverFailsOnPathsThatCannotBeLookedUp)
{
    // The name with a zero byte is given its length, 3 + 1 + 4 = 8, because the literal alone
    // would end at "bad".
    const std::string cases[] = {"",
                                 "   ",
                                 R"(Z:\nowhere\case1.tw14)",
                                 "Z:case1.tw14",
                                 R"(\\server\share\x)",
                                 (dir / "DirOrov/Tanka.t140/inside").string(),
                                 std::string("bad\0name", 8),
                                 (dir / "Loop/Tanka.t140").string(),           // a loop of links
                                 (dir / std::string(300, 'n') / "x").string(), // a name too long
                                 (dir / "DirOrov/Out.t140").string()};         // a link out of its folder
    // The link points at itself, so following it never arrives anywhere. The list above holds
    // plain strings, so the links may be made after it.
    std::filesystem::create_directory_symlink(dir / "Loop", dir / "Loop");
    // The target exists but lies beside DirOrov, not in it; the lookup must come back empty even
    // when folders are asked for.
    std::filesystem::create_symlink(dir / "DedezoVovi", dir / "DirOrov/Out.t140");
    for (const auto& path : cases) {
        SCOPED_TRACE(path);
        // A thrown exception would fail the test too, so an empty string is the only accepted
        // answer.
        EXPECT_EQ(DirEx(path, kAttrNormal), "");
        EXPECT_EQ(DirEx(path, kAttrDirectory), "");
    }
}

} // namespace
} // namespace tarvek
