/*
 * Presence over real local sockets in a scratch folder is checked here: which programs a caller
 * finds, which window title gets raised, and when a listener refuses to start. The listening
 * programs live together on one background thread with its own poll watcher, while the test's
 * thread makes the blocking calls. The two sides meet through the folder, where a started listener
 * appears as program name, dot, pid. Titles raised on the background thread come back to the test
 * through a list guarded by a mutex.
 */
#include "platform/locallink/LinkPresence.h"

#include "platform/locallink/PollWatcher.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

namespace tarvek::locallink {
namespace {

using ::tarvek::test_support::ScratchDir;

// Programs that listen, each on a thread of its own so that the asking
// side's waits are answered.
class PresenceTestPrograms {
public:
    struct Program {
        std::string name;
        pid_t pid;
        std::vector<std::string> titles;
        // A value other than the test's own user id makes this listener leave the test's questions
        // unanswered.
        std::optional<uid_t> peerUid;
    };

    // Returns once Start has been tried for each program, so a test may ask for peers straight
    // away. The thread is started in the body because `stop_`, `mutex_` and `raised_` are declared
    // after `thread_` and must exist before it runs.
    PresenceTestPrograms(const LinkPlace& folder, std::vector<Program> programs)
    {
        std::atomic<int> ready{0};
        // `folder` and `programs` are copied since the thread outlives the arguments. `ready` is a
        // local taken by reference, which holds because the constructor waits for it and the
        // thread does not touch it after setting it.
        thread_ = std::thread([this, folder, programs, &ready] {
            PollWatcher watcher;
            // Declared after `watcher`, so the listeners are destroyed before the watcher they
            // refer to, and on the thread that ran them.
            std::vector<std::unique_ptr<PresenceListener>> listeners;
            for (const Program& program : programs) {
                listeners.push_back(
                    std::make_unique<PresenceListener>(watcher, LinkPeerOptions{folder, program.peerUid}));
                const std::vector<std::string> titles = program.titles;
                EXPECT_TRUE(listeners.back()->Start(
                    program.name, program.pid, [titles] { return titles; },
                    [this, titles](const std::string& fragment) {
                        // The first title that contains the fragment wins, so one request raises
                        // at most one title. The match is an exact substring, with case and spaces
                        // counted.
                        for (const std::string& title : titles) {
                            if (title.find(fragment) != std::string::npos) {
                                std::lock_guard lock(mutex_);
                                raised_.push_back(title);
                                return true;
                            }
                        }
                        return false;
                    }));
            }
            ready = 1;
            // Short rounds let the loop notice `stop_` soon after it is set.
            while (!stop_)
                watcher.RunFor(10);
        });
        while (ready == 0)
            std::this_thread::yield();
    }
    ~PresenceTestPrograms()
    {
        // Must come before the join, which would otherwise wait for a loop that has no reason to
        // end.
        stop_ = true;
        thread_.join();
    }
    std::vector<std::string> Raised()
    {
        std::lock_guard lock(mutex_);
        return raised_;
    }

private:
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> raised_;
};

class PresenceFixture : public ::testing::Test {
protected:
    LinkPlace Folder() const { return LinkPlace{scratch_.path(), {}}; }
    LinkPeerOptions Options() const { return LinkPeerOptions{Folder(), std::nullopt}; }
    ScratchDir scratch_;
};

TEST_F(PresenceFixture, ListsTheLivePeersWithTheirTitlesAndRemovesStaleFiles)
{
    // Left by a program that ended without removing it.
    {
        std::string why;
        LinkSocketFile file;
        // The descriptor closes at the end of this block but the file stays in the folder, which
        // leaves a presence name nobody listens on.
        LinkFd left = BindLinkSocket(scratch_.path() / "TARVEK14.4242", SOCK_SEQPACKET, &file, &why);
        ASSERT_TRUE(left.IsOpen()) << why;
    }
    // Files that are no presence of a program.
    std::ofstream(scratch_.path() / "TARVEK14.99") << "not a socket";
    // Holds the sockets open until the test ends, so they cannot pass for stale files. Their names
    // are no program and pid: `slot` is no number, `0012` has leading zeros, `12x` ends in a
    // letter, and `.12` has no program. Reading `0012` as 12 would give a fourth TARVEK14 peer
    // below.
    std::vector<LinkFd> others;
    for (const char* name : {"TARVEK14.slot", "TARVEK14.0012", "TARVEK14.12x", ".12"}) {
        std::string why;
        LinkSocketFile file;
        LinkFd other = BindLinkSocket(scratch_.path() / name, SOCK_SEQPACKET, &file, &why);
        ASSERT_TRUE(other.IsOpen()) << why;
        others.push_back(std::move(other)); // live, as another program's would be
    }
    // Started in the order 300, 20, 7, 9, so the ascending result below cannot come from the order
    // of starting. It is numeric too: compared as text, 9 would come after 300.
    PresenceTestPrograms programs(Folder(), {
                                                {"TARVEK14", 300, {"TARVEK Version14", "数量計算の条件"}, {}},
                                                {"TARVEK14", 20, {"TARVEK Version 14.0"}, {}},
                                                {"DROVA5", 7, {"DROVA5 - 図面1"}, {}},
                                                {"TARVEK14", 9, {}, {}},
                                            });

    const std::vector<PeerPresence> peers = ListPeers("TARVEK14", Options());
    ASSERT_EQ(peers.size(), 3u);
    EXPECT_EQ(peers[0].pid, 9);
    EXPECT_TRUE(peers[0].titles.empty()) << "a program without windows is there all the same";
    EXPECT_EQ(peers[1].pid, 20);
    EXPECT_EQ(peers[1].titles, std::vector<std::string>{"TARVEK Version 14.0"});
    EXPECT_EQ(peers[2].pid, 300);
    EXPECT_EQ(peers[2].titles, (std::vector<std::string>{"TARVEK Version14", "数量計算の条件"}));
    EXPECT_FALSE(std::filesystem::exists(scratch_.path() / "TARVEK14.4242")) << "the stale file is removed";
    EXPECT_TRUE(std::filesystem::exists(scratch_.path() / "TARVEK14.99")) << "what is no socket is left alone";

    // An empty program name asks for every program. Of the pids 7, 9, 20 and 300, leaving out 20
    // gives the three expected here.
    const std::vector<PeerPresence> every = ListPeers("", Options(), 20);
    ASSERT_EQ(every.size(), 3u) << "every program, this process's pid left out";
    EXPECT_EQ(every[0].program, "DROVA5");
    EXPECT_EQ(every[0].titles, std::vector<std::string>{"DROVA5 - 図面1"});
    EXPECT_EQ(every[1].pid, 9);
    EXPECT_EQ(every[2].pid, 300);
}

TEST_F(PresenceFixture, BringsAPeerWhoseTitleHoldsTheFragmentToTheFront)
{
    PresenceTestPrograms programs(Folder(), {
                                                {"TARVEK14", 11, {"TARVEK Version14"}, {}},
                                                {"TARVEK14", 12, {"TARVEK Version 14.0"}, {}},
                                            });
    // The space in the fragment decides: `TARVEK Version14` lacks it, so pid 12 is the one that
    // matches. With 12 left out, pid 11 alone is asked and nothing matches.
    EXPECT_TRUE(BringPeerToFront("TARVEK14", "Version 14", Options()));
    EXPECT_FALSE(BringPeerToFront("TARVEK14", "DROVA5", Options()));
    EXPECT_FALSE(BringPeerToFront("TARVEK14", "Version 14", Options(), 12)) << "its own window is not a peer's";
    // Three calls, one title: the two that returned false raised nothing.
    EXPECT_EQ(programs.Raised(), std::vector<std::string>{"TARVEK Version 14.0"});
}

TEST_F(PresenceFixture, APeerThatExpectsAnotherUserAnswersNothing)
{
    // One more than the real user id stands for another user, so the listener takes the test
    // itself for a stranger.
    PresenceTestPrograms programs(Folder(), {{"TARVEK14", 31, {"TARVEK Version14"}, ::getuid() + 1}});
    EXPECT_TRUE(ListPeers("TARVEK14", Options()).empty());
    EXPECT_TRUE(std::filesystem::exists(scratch_.path() / "TARVEK14.31")) << "a live listener is not stale";
}

TEST_F(PresenceFixture, StartRefusesBadNamesAnOwnedNameAndAFolderThatIsOff)
{
    PollWatcher watcher;
    PresenceListener listener(watcher, Options());
    const auto none = [] { return std::vector<std::string>{}; };
    const auto never = [](const std::string&) { return false; };
    std::string why;
    // The dot separates program from pid in the file name, so a program name may not hold one. A
    // slash or `..` would point away from a plain file in the folder.
    for (const char* name : {"", "a/b", "TARVEK.14", ".."}) {
        EXPECT_FALSE(listener.Start(name, 5, none, never, &why)) << name;
        EXPECT_NE(why, "") << name;
    }
    EXPECT_FALSE(listener.Start("TARVEK14", 0, none, never, &why));
    // The refusals above leave the listener able to start.
    ASSERT_TRUE(listener.Start("TARVEK14", 5, none, never, &why)) << why;
    PresenceListener second(watcher, Options());
    // Same program and pid as the live listener, hence the same file, which the first one keeps
    // until its Stop removes it.
    EXPECT_FALSE(second.Start("TARVEK14", 5, none, never, &why));
    listener.Stop();
    EXPECT_FALSE(std::filesystem::exists(scratch_.path() / "TARVEK14.5"));

    // An empty path with a message describes a folder that is off. Start passes that message on
    // unchanged, while ListPeers just finds nobody.
    PresenceListener off(watcher, LinkPeerOptions{LinkPlace{{}, "フォルダが使えません"}, std::nullopt});
    EXPECT_FALSE(off.Start("TARVEK14", 5, none, never, &why));
    EXPECT_EQ(why, "フォルダが使えません");
    EXPECT_TRUE(ListPeers("TARVEK14", LinkPeerOptions{LinkPlace{{}, "off"}, std::nullopt}).empty());
}

} // namespace
} // namespace tarvek::locallink
