// The conversions at every start over a scratch DirOrov folder: which files
// each conversion takes, that a file that cannot be converted is reported
// and stays as it was while the others are converted, and that a second
// start changes nothing.

#include "estimate/engine/StartupConversions.h"

#include "OldPriceFiles.h"

#include "common/MessageSink.h"
#include "estimate/engine/BugaConversions.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/RodoState.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

class StartupConversionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.MainEXEPath = dir.path();
        state.AncDBDataPath = "DividoDova\\AncDB00\\";
        state.FactoryDirOrov = fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov";
        fs::create_directories(dir / "DirOrov");
        factoryRates = ScratchDir::read(state.FactoryDirOrov / "Bugakari.b140");
    }

    // The shipped rate file under the signature of the earlier content.
    std::string earlierRates() const
    {
        std::string bytes = factoryRates;
        bytes.replace(0, bytes.find("\r\n"), "\"" + std::string(kBugaSignatureH28) + "\"");
        return bytes;
    }
    fs::path put(const std::string& name, const std::string& bytes) const
    {
        return dir.put(fs::path("DirOrov") / name, bytes);
    }
    std::string read(const std::string& name) const { return ScratchDir::read(dir / "DirOrov" / name); }

    ScratchDir dir;
    RodoState state;
    RecordingMessageSink sink;
    std::string factoryRates;
};

// Every .b140 file, whatever the case of its extension, and nothing else.
TEST_F(StartupConversionsTest, RateFilesAreThoseEndingInB140)
{
    for (const char* name : {"A.b140", "B.B140", "C.b140.bak", "D.b22", "E.t140"})
        put(name, "x");
    EXPECT_EQ(RateFilesToConvert(dir / "DirOrov"), (std::vector<std::string>{"A.b140", "B.B140"}));
}

// An earlier rate file is converted in place; a current one is left alone;
// a damaged earlier one is named in the report and keeps its bytes, and the
// file after it is converted all the same.
TEST_F(StartupConversionsTest, ADamagedFileIsReportedAndTheOthersAreConverted)
{
    put("A.b140", earlierRates());
    put("B.b140", "\"" + std::string(kBugaSignatureH28) + "\"\r\n\"\"\r\nnot a number\r\n");
    put("C.B140", earlierRates());
    put("Current.b140", factoryRates);
    const std::string damaged = read("B.b140");

    const StartupConversionReport report = RunStartupConversions(state, sink);

    EXPECT_EQ(report.Converted, (std::vector<fs::path>{dir / "DirOrov" / "A.b140", dir / "DirOrov" / "C.B140"}));
    ASSERT_EQ(report.Failures.size(), 1u);
    EXPECT_EQ(report.Failures[0].rfind("B.b140: ", 0), 0u) << report.Failures[0];
    EXPECT_EQ(read("B.b140"), damaged);
    EXPECT_EQ(read("Current.b140"), factoryRates);
    for (const char* name : {"A.b140", "C.B140"})
        EXPECT_EQ(CheckBugaFile(dir / "DirOrov", name), 0) << name;
    EXPECT_TRUE(sink.messages.empty());
}

// A unit-price file of the earlier content that lacks what the update
// changes is reported, not half converted.
TEST_F(StartupConversionsTest, APriceFileThatCannotBeUpdatedIsReported)
{
    typPRICEINFO info;
    info.usrAnc.append({1, "製品1", "製品1"});
    PriceHistoryList history{"2017/09/01 初期"};
    std::string bytes = FormatPriceFile(history, info);
    bytes.replace(0, bytes.find("\r\n"), "\"" + std::string(kPriceSignatureH29_09) + "\"");
    put("Old.t140", bytes);

    const StartupConversionReport report = RunStartupConversions(state, sink);

    ASSERT_EQ(report.Failures.size(), 1u);
    EXPECT_NE(report.Failures[0].find("Old.t140"), std::string::npos) << report.Failures[0];
    EXPECT_EQ(read("Old.t140"), bytes);
}

// A version 13 unit-price file that its conversion would take stays as it
// is, and no .t140 twin of it appears.
TEST_F(StartupConversionsTest, AVersion13PriceFileGetsNoTwin)
{
    const fs::path old =
        old_price_files::putOld(dir, "DirOrov/Mine.t130", kPriceSignatureH25_12, old_price_files::version13());
    const std::string bytes = ScratchDir::read(old);

    const StartupConversionReport report = RunStartupConversions(state, sink);

    EXPECT_TRUE(report.Converted.empty());
    EXPECT_TRUE(report.Failures.empty());
    EXPECT_FALSE(fs::exists(dir / "DirOrov" / "Mine.t140"));
    EXPECT_EQ(read("Mine.t130"), bytes);
}

// A second start finds only current files and changes nothing.
TEST_F(StartupConversionsTest, ASecondStartChangesNothing)
{
    put("A.b140", earlierRates());
    RunStartupConversions(state, sink);
    const std::string once = read("A.b140");
    const StartupConversionReport again = RunStartupConversions(state, sink);
    EXPECT_TRUE(again.Converted.empty());
    EXPECT_TRUE(again.Failures.empty());
    EXPECT_EQ(read("A.b140"), once);
}

} // namespace
} // namespace tarvek::estimate
