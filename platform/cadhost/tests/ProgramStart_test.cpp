/*
 * Runs real system programs to check the ways of starting one. RunProgram waits and answers the
 * exit status, or no value when the program could not start; StartProgram answers only whether the
 * start succeeded; RunProgramWithin waits up to a limit and tells how the run ended. The tests
 * need a POSIX system with /bin/sh, and the check for a stopped process reads /proc.
 */
#include "platform/cadhost/engine/ProgramStart.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace tarvek::cad {
namespace {

using ::tarvek::test_support::ScratchDir;

TEST(ProgramStart, ArgumentsReachTheProgramAsTheyAreWithoutAShell)
{
    ScratchDir dir;
    // Names a shell would split, substitute or end at.
    const std::string from = dir.put("a b; touch x $(touch y) 'q'.txt", "data").string();
    const std::string to = (dir / "to \"z\" & w.txt").string();
    // Each element of the list arrives as one argument, so blanks, quotes and semicolons stay part
    // of the file names.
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
    // A program that ran and failed answers its own status, 1 here, which keeps it apart from one
    // that never started.
    EXPECT_EQ(RunProgram("/bin/false", {}), 1);
    EXPECT_TRUE(StartProgram("/bin/true", {"/DROVA5"}));
}

// A process is gone once it is no more than a zombie nobody has reaped yet.
bool ProgramStartGone(const std::string& pid)
{
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return true;
    // The program name stands in parentheses and may itself hold blanks or a closing parenthesis,
    // so the last one is searched for. In "123 (sleep) Z 1" it is at index 10 and the state letter
    // at 12.
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

TEST(ProgramStart, AProgramRunWithinALimitIsAnsweredByHowItEnded)
{
    ScratchDir dir;
    const std::filesystem::path log = dir / "log.txt";
    // Its standard output and error go to the log; it reads nothing.
    ProgramRun run =
        RunProgramWithin("/bin/sh", {"-c", "echo out; echo err >&2; read x || exit 4"}, std::chrono::seconds(20), log);
    EXPECT_EQ(run.end, ProgramRun::End::Exited);
    // With no input, read fails at once and the shell exits with 4. A shell waiting for input
    // would run into the limit instead.
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(ScratchDir::read(log), "out\nerr\n");
    run = RunProgramWithin((dir / "missing").string(), {}, std::chrono::seconds(20));
    EXPECT_EQ(run.end, ProgramRun::End::NotStarted);
    // The shell kills itself by signal, so there is no exit status; this end is also told apart
    // from a kill at the time limit.
    run = RunProgramWithin("/bin/sh", {"-c", "kill -9 $$"}, std::chrono::seconds(20));
    EXPECT_EQ(run.end, ProgramRun::End::Killed);
}

TEST(ProgramStart, AProgramPastItsLimitIsStoppedWithTheProgramsItStarted)
{
    ScratchDir dir;
    const std::string pidFile = (dir / "pid").string();
    // The argument after the script text becomes $0, which is how the script learns the pid file.
    // It stores the pid of the background sleep, then waits, so both processes outlast the one
    // second limit.
    const ProgramRun run =
        RunProgramWithin("/bin/sh", {"-c", "sleep 600 & echo $! > \"$0\"; wait", pidFile}, std::chrono::seconds(1));
    EXPECT_EQ(run.end, ProgramRun::End::TimedOut);
    const std::string pid = ScratchDir::read(pidFile).substr(0, ScratchDir::read(pidFile).find('\n'));
    ASSERT_FALSE(pid.empty());
    // Killed with its group; reaped by whoever inherited it.
    for (int i = 0; i < 500 && !ProgramStartGone(pid); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(ProgramStartGone(pid)) << pid;
}

TEST(ProgramStart, AnArgumentTextSplitsAtBlanks)
{
    EXPECT_EQ(SplitArgumentText(" /DDE#123"), std::vector<std::string>{"/DDE#123"});
    // A run of blanks or tabs separates once, and blanks at either end yield no empty argument.
    EXPECT_EQ(SplitArgumentText("  a  b\tc "), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(SplitArgumentText("").empty());
    EXPECT_TRUE(SplitArgumentText("  ").empty());
}

} // namespace
} // namespace tarvek::cad
