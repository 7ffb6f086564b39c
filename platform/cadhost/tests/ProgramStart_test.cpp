#include "platform/cadhost/engine/ProgramStart.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

using ::tarvek::test_support::ScratchDir;

TEST(ProgramStart, ArgumentsReachTheProgramAsTheyAreWithoutAShell)
{
    ScratchDir dir;
    // Names a shell would split, substitute or end at.
    const std::string from = dir.put("a b; touch x $(touch y) 'q'.txt", "data").string();
    const std::string to = (dir / "to \"z\" & w.txt").string();
    EXPECT_EQ(RunProgram("/bin/cp", {from, to}), 0);
    EXPECT_EQ(ScratchDir::read(to), "data");
    EXPECT_FALSE(std::filesystem::exists(dir / "x"));
    EXPECT_FALSE(std::filesystem::exists("y"));
}

TEST(ProgramStart, AProgramThatCannotStartIsAnsweredAsSuch)
{
    ScratchDir dir;
    EXPECT_EQ(RunProgram((dir / "missing").string(), {}), std::nullopt);
    EXPECT_FALSE(StartProgram((dir / "missing").string(), {"/DROVA5"}));
    const std::string notExecutable = dir.put("plain", "x").string();
    EXPECT_FALSE(StartProgram(notExecutable, {}));
    EXPECT_EQ(RunProgram("/bin/false", {}), 1);
    EXPECT_TRUE(StartProgram("/bin/true", {"/DROVA5"}));
}

TEST(ProgramStart, AnArgumentTextSplitsAtBlanks)
{
    EXPECT_EQ(SplitArgumentText(" /DDE#123"), std::vector<std::string>{"/DDE#123"});
    EXPECT_EQ(SplitArgumentText("  a  b\tc "), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(SplitArgumentText("").empty());
    EXPECT_TRUE(SplitArgumentText("  ").empty());
}

} // namespace
} // namespace tarvek::cad
