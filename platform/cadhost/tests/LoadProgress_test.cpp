// The progress of long reads: the bar rises to its end over the file, the
// status line names the file, and a cancel is told from a damaged file and
// leaves no drawing.

#include "platform/cadhost/engine/LoadProgress.h"

#include "platform/cadhost/engine/DvxFile.h"
#include "platform/cadhost/engine/DxfReader.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcore/tests/RecordingProgress.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tarvek::cad {
namespace {

using test_support::RecordingProgress;

TEST(LoadProgress, ThePositionMovesByWholePercentsAndTheEndIsShownOnce)
{
    RecordingProgress window;
    LoadProgress progress(&window, "a.dvx", "読込 a.dvx", 400);
    for (std::size_t done : {0u, 3u, 4u, 7u, 399u, 400u, 900u})
        progress.At(done);
    progress.Finish();
    EXPECT_EQ(window.rangeLower, 0);
    EXPECT_EQ(window.rangeUpper, 100);
    EXPECT_EQ(window.statuses, std::vector<std::string>{"読込 a.dvx"});
    // 3/400 is still 0 %; 4/400 is 1 %; 399/400 is 99 %; past the total stays 100.
    EXPECT_EQ(window.positions, (std::vector<int>{0, 1, 99, 100}));
    EXPECT_EQ(window.checks, 3);
}

TEST(LoadProgress, NoWindowAndNothingToReadAreQuiet)
{
    LoadProgress none(nullptr, "a.dvx", "", 10);
    none.At(5);
    none.Finish();
    RecordingProgress window;
    LoadProgress empty(&window, "b.dvx", "", 0);
    empty.At(0);
    empty.Finish();
    EXPECT_EQ(window.positions, (std::vector<int>{0, 100}));
}

std::unique_ptr<DrawingData> LoadProgressDrawing(int lines)
{
    auto d = std::make_unique<DrawingData>();
    for (int i = 0; i < lines; ++i)
        d->Manage().AddTail(CComBase::CreateOneLine(i, 0, i, 10));
    return d;
}

TEST(LoadProgress, ADrawingReadRisesToTheEndAndNamesTheFile)
{
    tarvek::test_support::ScratchDir dir;
    const std::string path = dir.file("large.dvx").string();
    WriteDvxFile(*LoadProgressDrawing(500), path);
    RecordingProgress window;
    const std::unique_ptr<DrawingData> back = ReadDvxFile(path, &window);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Manage().GetLiveCount(), 500);
    ASSERT_EQ(window.statuses.size(), 1u);
    EXPECT_NE(window.statuses[0].find(path), std::string::npos);
    ASSERT_GE(window.positions.size(), 3u);
    EXPECT_EQ(window.positions.front(), 0);
    EXPECT_EQ(window.positions.back(), 100);
    for (std::size_t i = 1; i < window.positions.size(); ++i)
        EXPECT_GT(window.positions[i], window.positions[i - 1]) << "position " << i;
    EXPECT_EQ(window.checks, static_cast<int>(window.positions.size()) - 1);
}

TEST(LoadProgress, ACancelledDrawingReadIsNoDamageAndGivesNoDrawing)
{
    const std::string bytes = WriteDvxBytes(*LoadProgressDrawing(500));
    RecordingProgress whole;
    ASSERT_NE(ReadDvxBytes(bytes, "a.dvx", &whole), nullptr);
    // The first check, one in the middle, and the last, after everything
    // was read: each stops the read.
    for (int at : {1, whole.checks / 2, whole.checks}) {
        RecordingProgress window(at);
        std::unique_ptr<DrawingData> back;
        try {
            back = ReadDvxBytes(bytes, "a.dvx", &window);
            ADD_FAILURE() << "not cancelled at check " << at;
        } catch (const CadLoadCancelled& e) {
            EXPECT_EQ(e.path(), "a.dvx");
        }
        EXPECT_EQ(back, nullptr);
        EXPECT_EQ(window.checks, at) << "the read stops at the first cancel";
    }
    // A damaged file is still damage, with a window too.
    RecordingProgress window;
    EXPECT_THROW(ReadDvxBytes(bytes.substr(0, bytes.size() - 200), "a.dvx", &window), CadFileError);
}

// 2 pairs to open the section, 4 a line, 2 to close the section and file.
std::string LoadProgressDxf(int lines)
{
    std::string out = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < lines; ++i)
        out += "0\nLINE\n8\n0\n10\n" + std::to_string(i) + "\n20\n0\n";
    return out + "0\nENDSEC\n0\nEOF\n";
}

TEST(LoadProgress, ADxfReadMovesAtEachEntityOverTheGroups)
{
    RecordingProgress window;
    const std::unique_ptr<DxfDatabase> db = ReadDxfText(LoadProgressDxf(4), "p.dxf", &window);
    ASSERT_EQ(db->entities.size(), 4u);
    // 20 groups; the lines start at groups 2, 6, 10 and 14: 10, 30, 50, 70 %.
    EXPECT_EQ(window.positions, (std::vector<int>{0, 10, 30, 50, 70, 100}));
    EXPECT_EQ(window.checks, 5);
    ASSERT_EQ(window.statuses.size(), 1u);
    EXPECT_NE(window.statuses[0].find("p.dxf"), std::string::npos);

    RecordingProgress cancelling(2);
    EXPECT_THROW(ReadDxfText(LoadProgressDxf(4), "p.dxf", &cancelling), CadLoadCancelled);
    EXPECT_EQ(cancelling.positions, (std::vector<int>{0, 10, 30}));
}

TEST(LoadProgress, ADxfFileCancelledNamesItsPath)
{
    tarvek::test_support::ScratchDir dir;
    const std::string path = dir.put("p.dxf", LoadProgressDxf(3)).string();
    RecordingProgress window(1);
    try {
        ReadDxfFile(path, &window);
        ADD_FAILURE() << "not cancelled";
    } catch (const CadLoadCancelled& e) {
        EXPECT_EQ(e.path(), path);
    }
}

} // namespace
} // namespace tarvek::cad
