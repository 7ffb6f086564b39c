// The settings files and the recent-file list, on scratch folders.

#include "main/data/ShellSettingsFiles.h"

#include "common/VbError.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::shell {
namespace {

using test_support::ScratchDir;

TEST(PrintSetIni, AFirstStartPrintsPageNumbersAndWritesTheFile)
{
    ScratchDir dir;
    ShellSettingsFiles files(dir.path());
    files.ReadPrintSetIni();
    EXPECT_EQ(files.Values().PageNoSetting, -1);
    EXPECT_EQ(ScratchDir::read(dir / "PrintSet.ini"), "[PrintSet]\r\nPageNo=True\r\n");
}

// Each text of PageNo against what the reports do; a file without the key
// leaves the start value (no page numbers).
TEST(PrintSetIni, PageNoReadsAsTheBooleanOfItsText)
{
    struct Case {
        const char* file;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"[PrintSet]\r\nPageNo=True\r\n", -1},
        {"[PrintSet]\r\nPageNo=False\r\n", 0},
        {"[PrintSet]\r\nPageNo=true\r\n", -1},
        {"[PrintSet]\r\nPageNo=0\r\n", 0},
        {"[PrintSet]\r\nPageNo=2\r\n", -1},
        {"[PrintSet]\r\nPageNo=ja\r\n", 0},
        {"[PrintSet]\r\n", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        dir.put("PrintSet.ini", c.file);
        ShellSettingsFiles files(dir.path());
        files.ReadPrintSetIni();
        EXPECT_EQ(files.Values().PageNoSetting, c.expected) << c.file;
        // An existing file is read, never rewritten.
        EXPECT_EQ(ScratchDir::read(dir / "PrintSet.ini"), c.file);
    }
}

TEST(ColorIni, AFirstStartWritesTheElevenDefaultColours)
{
    ScratchDir dir;
    ShellSettingsFiles files(dir.path());
    files.ReadColorIni();
    // Colour 2 is red 250, green 250, blue 150: 250 + 256 x 250 + 65536 x 150.
    EXPECT_EQ(files.Values().AnchorColors[2], 9894650);
    EXPECT_EQ(files.Values().AnchorColors[10], 210 + 256 * 190 + 65536 * 140);
    const std::string written = ScratchDir::read(dir / "AnchorColor.ini");
    EXPECT_EQ(written.substr(0, 33), "[ANC_Color]\r\nColor0=16777215\r\nCol");
    EXPECT_NE(written.find("Color10=9223890\r\n"), std::string::npos);
}

// The keys present count; a missing or unreadable one is black, the value
// at start, not the default.
TEST(ColorIni, AFileWithSomeKeysLeavesTheOthersBlack)
{
    ScratchDir dir;
    dir.put("AnchorColor.ini", "[ANC_Color]\r\nColor1=255\r\nColor3=blue\r\nColor4=65280\r\n");
    ShellSettingsFiles files(dir.path());
    files.ReadColorIni();
    const std::array<std::int32_t, 11> expected = {0, 255, 0, 0, 65280, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(files.Values().AnchorColors, expected);
}

TEST(SystemIni, WithoutTheFileTheCalculationWindowOpensMaximised)
{
    ScratchDir dir;
    ShellSettingsFiles files(dir.path());
    files.ReadSystemIni();
    EXPECT_EQ(files.Values().AutoWindowState, 2);
    EXPECT_EQ(files.Values().AutoWindowHeight, 8895);
    EXPECT_EQ(files.Values().AutoWindowWidth, 12630);
    EXPECT_EQ(files.Values().ResultsWindowHeight, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "AncSystem.ini"));
}

TEST(SystemIni, WrittenSizesReadBack)
{
    ScratchDir dir;
    ShellSettingsFiles files(dir.path());
    files.Values().AutoWindowState = 0;
    files.Values().AutoWindowHeight = 7000;
    files.Values().AutoWindowWidth = 11000;
    files.Values().ResultsWindowHeight = 6000;
    files.WriteSystemIni();
    EXPECT_EQ(ScratchDir::read(dir / "AncSystem.ini"),
              "[FormSize]\r\nWindowState=0\r\nHeight=7000\r\nWidth=11000\r\n[FormSizeKekka]\r\nHeight=6000\r\n");
    ShellSettingsFiles again(dir.path());
    again.ReadSystemIni();
    EXPECT_EQ(again.Values().AutoWindowState, 0);
    EXPECT_EQ(again.Values().AutoWindowHeight, 7000);
    EXPECT_EQ(again.Values().AutoWindowWidth, 11000);
    EXPECT_EQ(again.Values().ResultsWindowHeight, 6000);
}

// A folder that cannot take the file is no error: the preference is lost.
TEST(SystemIni, AFolderThatCannotBeWrittenIsIgnored)
{
    ScratchDir dir;
    ShellSettingsFiles files(dir / "missing");
    EXPECT_NO_THROW(files.WriteSystemIni());
    EXPECT_NO_THROW(files.ReadPrintSetIni());
    EXPECT_EQ(files.Values().PageNoSetting, -1);
}

std::vector<std::string> paths(int from, int to)
{
    std::vector<std::string> out;
    for (int i = from; i >= to; --i)
        out.push_back("/cases/slope" + std::to_string(i) + ".tw14");
    return out;
}

TEST(RecentFiles, ANewFileGoesFirstAndTheEleventhIsPushedOut)
{
    ScratchDir dir;
    RecentFileList list(dir / "RecentFiles.txt");
    EXPECT_TRUE(list.Load().empty());
    for (int i = 1; i <= 10; ++i)
        list.Add("/cases/slope" + std::to_string(i) + ".tw14");
    EXPECT_EQ(list.Load(), paths(10, 1));
    EXPECT_EQ(list.Add("/cases/slope11.tw14"), paths(11, 2));
    EXPECT_EQ(list.Load(), paths(11, 2));
}

TEST(RecentFiles, AListedFileKeepsItsPlace)
{
    ScratchDir dir;
    RecentFileList list(dir / "RecentFiles.txt");
    list.Add("/a/北斜面.tw14");
    list.Add("/b/B&C.tw14");
    EXPECT_EQ(list.Add("/a/北斜面.tw14"), (std::vector<std::string>{"/b/B&C.tw14", "/a/北斜面.tw14"}));
    // Paths are compared exactly.
    EXPECT_EQ(list.Add("/A/北斜面.tw14").front(), "/A/北斜面.tw14");
    EXPECT_EQ(ScratchDir::read(dir / "RecentFiles.txt"), "/A/北斜面.tw14\n/b/B&C.tw14\n/a/北斜面.tw14\n");
}

TEST(RecentFiles, APathWithALineBreakIsNotListed)
{
    ScratchDir dir;
    RecentFileList list(dir / "RecentFiles.txt");
    list.Add("/a.tw14");
    EXPECT_EQ(list.Add("/x\ny.tw14"), std::vector<std::string>{"/a.tw14"});
}

TEST(RecentFiles, ClearedTheListIsGoneAndTheNextFileStartsANewOne)
{
    ScratchDir dir;
    RecentFileList list(dir / "RecentFiles.txt");
    list.Add("/a.tw14");
    list.Clear();
    EXPECT_FALSE(std::filesystem::exists(dir / "RecentFiles.txt"));
    EXPECT_NO_THROW(list.Clear());
    EXPECT_EQ(list.Add("/b.tw14"), std::vector<std::string>{"/b.tw14"});
}

// A list edited by hand: blank lines and Windows line ends do no harm, and
// only ten entries count.
TEST(RecentFiles, AHandEditedListIsReadLeniently)
{
    ScratchDir dir;
    std::string bytes = "\r\n";
    for (int i = 12; i >= 1; --i)
        bytes += "/cases/slope" + std::to_string(i) + ".tw14\r\n\n";
    dir.put("RecentFiles.txt", bytes);
    EXPECT_EQ(RecentFileList(dir / "RecentFiles.txt").Load(), paths(12, 3));
}

TEST(RecentFiles, AnUnwritableListIsAnError)
{
    ScratchDir dir;
    RecentFileList list(dir / "missing" / "RecentFiles.txt");
    EXPECT_THROW(list.Add("/a.tw14"), VbError);
}

TEST(RecentFiles, CaptionsDoubleEveryAmpersand)
{
    EXPECT_EQ(RecentFileCaption("/D&S/A&&B.tw14"), "/D&&S/A&&&&B.tw14");
    EXPECT_EQ(RecentFileCaption("/plain.tw14"), "/plain.tw14");
}

} // namespace
} // namespace tarvek::shell
