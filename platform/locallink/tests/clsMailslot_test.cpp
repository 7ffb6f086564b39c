/*
 * Exercises mailslots built on Unix datagram sockets, with both ends in the test's own scratch
 * folder. A slot is opened by name and becomes a socket file there; any clsMailslot made with the
 * same folder can send to it by that name, open or not. Each ReadData takes one message and
 * returns how many acceptable ones still wait, or -1 when there is none. Messages that are too
 * large or come from the wrong user are passed over and counted in DroppedCount.
 */
#include "platform/locallink/clsMailslot.h"

#include "platform/locallink/LinkSocket.h"
#include "platform/locallink/TvByteStream.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace tarvek::locallink {
namespace {

using ::tarvek::test_support::ScratchDir;

// The characters as bytes, without a terminating zero, so the sizes passed to SendData match the
// visible text.
std::vector<std::uint8_t> SlotTestBytes(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

class MailslotFixture : public ::testing::Test {
protected:
    // With no uid given the option stays empty, and the slot then takes the messages of the user
    // running the test.
    LinkPeerOptions Options(std::optional<uid_t> uid = std::nullopt) const
    {
        return LinkPeerOptions{LinkPlace{scratch_.path(), {}}, uid};
    }
    // The slot's name plus ".slot", directly in the folder given to Options. Tests look at this
    // path to see whether a slot exists.
    std::filesystem::path SlotFile() const { return scratch_.path() / "DROVA5_TO_TARVEK_DATA.slot"; }
    ScratchDir scratch_;
};

TEST_F(MailslotFixture, MessagesArriveWholeAndOldestFirst)
{
    clsMailslot slot(Options());
    ASSERT_TRUE(slot.SlotOpen("\\\\.\\mailslot\\DROVA5_TO_TARVEK_DATA"));
    EXPECT_TRUE(std::filesystem::exists(SlotFile())) << "only the last component names the socket";

    // The quantity hand-over's message: key "DROVA5_XML" (20 bytes) and a
    // path of 30 characters (60 bytes), 88 bytes in all.
    const std::u16string path = u"/home/taro/tarvek14/tmpDR5.xml";
    ASSERT_EQ(path.size(), 30u);
    TvByteStream stream;
    // SetSize takes the highest index, so 87 makes room for exactly 88 bytes: 4 + 20 + 4 + 60.
    stream.SetSize(87);
    stream.AddString(u"DROVA5_XML");
    stream.AddString(path);
    const std::vector<std::uint8_t> first = stream.GetByteArray();
    ASSERT_EQ(first.size(), 88u);

    clsMailslot sender(Options());
    // Every spelling of the name reaches the one slot.
    EXPECT_TRUE(sender.SendData("\\\\.\\mailslot\\DROVA5_TO_TARVEK_DATA", first, 88));
    EXPECT_TRUE(sender.SendData("DROVA5_TO_TARVEK_DATA", SlotTestBytes("second"), 6));
    // The size decides, not the vector: only the first five bytes, "third", are sent.
    EXPECT_TRUE(sender.SendData("x/DROVA5_TO_TARVEK_DATA", SlotTestBytes("third and longer"), 5));
    EXPECT_TRUE(sender.SendData("DROVA5_TO_TARVEK_DATA", {}, 0)) << "an empty message is a message";

    struct Expected {
        std::int32_t more;
        std::vector<std::uint8_t> bytes;
    };
    // The first number is what is left after the read: with four messages sent, the first read
    // returns 3 and the last returns 0. So 0 still means a message was read; only -1 means there
    // was none.
    const std::vector<Expected> expected = {
        {3, first}, {2, SlotTestBytes("second")}, {1, SlotTestBytes("third")}, {0, {}}};
    for (const Expected& e : expected) {
        // Filled with leftovers to show that both out-parameters are overwritten, also by the
        // empty message.
        std::vector<std::uint8_t> data = {9, 9, 9};
        std::int32_t size = -7;
        EXPECT_EQ(slot.ReadData(data, size), e.more);
        EXPECT_EQ(data, e.bytes);
        EXPECT_EQ(size, static_cast<std::int32_t>(e.bytes.size()));
    }
    TvByteStream received;
    received.SetByteArray(first);
    EXPECT_EQ(received.GetString(), u"DROVA5_XML");
    EXPECT_EQ(received.GetString(), path);

    // Nothing waits: -1, the out-parameters as they were.
    std::vector<std::uint8_t> untouched = {1, 2};
    std::int32_t size = 42;
    EXPECT_EQ(slot.ReadData(untouched, size), -1);
    EXPECT_EQ(untouched, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(size, 42);

    slot.Close();
    EXPECT_FALSE(std::filesystem::exists(SlotFile()));
    EXPECT_FALSE(sender.SendData("DROVA5_TO_TARVEK_DATA", first, 88)) << "nobody listens any more";
}

TEST_F(MailslotFixture, OneOwnerAtATimeAndAStaleFileIsTakenOver)
{
    clsMailslot owner(Options());
    clsMailslot second(Options());
    ASSERT_TRUE(owner.SlotOpen("DROVA5_TO_TARVEK_DATA"));
    // The refused attempt must not disturb the owner's socket file; the owner can still be reached
    // below.
    EXPECT_FALSE(second.SlotOpen("DROVA5_TO_TARVEK_DATA"));
    EXPECT_TRUE(owner.IsOpen());
    EXPECT_TRUE(owner.SendData("DROVA5_TO_TARVEK_DATA", SlotTestBytes("still mine"), 10));
    owner.Close();
    EXPECT_TRUE(second.SlotOpen("DROVA5_TO_TARVEK_DATA"));
    second.Close();

    // Left behind by a program that ended without removing its file.
    {
        std::string why;
        LinkSocketFile file;
        LinkFd left = BindLinkSocket(SlotFile(), SOCK_DGRAM, &file, &why);
        // The descriptor closes at the end of this block but the socket file stays, so the name
        // exists with nobody behind it.
        ASSERT_TRUE(left.IsOpen()) << why;
    }
    ASSERT_TRUE(std::filesystem::exists(SlotFile()));
    EXPECT_TRUE(owner.SlotOpen("DROVA5_TO_TARVEK_DATA"));
    // Opening again gives the old slot up first.
    EXPECT_TRUE(owner.SlotOpen("OTHER"));
    EXPECT_FALSE(std::filesystem::exists(SlotFile()));
}

TEST_F(MailslotFixture, NamesThatAreNoPlainFileNameAndAFolderThatIsOffAreRefused)
{
    clsMailslot slot(Options());
    // What counts is the part after the last slash or backslash: the first two names leave
    // nothing, "a/.." leaves ".." and "x\." leaves ".". The last one is a plain name but too long;
    // a Linux socket address holds a path of 108 bytes at most.
    for (const std::string& name : {std::string(""), std::string("\\\\.\\mailslot\\"), std::string("a/.."),
                                    std::string("x\\."), std::string(200, 'n')}) {
        EXPECT_FALSE(slot.SlotOpen(name)) << name;
        EXPECT_FALSE(slot.SendData(name, SlotTestBytes("m"), 1)) << name;
    }
    // A place with no folder, only a reason; opening has to fail without leaving the slot half
    // open.
    clsMailslot off(LinkPeerOptions{LinkPlace{{}, "off"}, std::nullopt});
    EXPECT_FALSE(off.SlotOpen("DROVA5_TO_TARVEK_DATA"));
    EXPECT_FALSE(off.IsOpen());
}

TEST_F(MailslotFixture, SizesOutsideTheLimitsAreNotSentAndNotTaken)
{
    clsMailslot slot(Options());
    ASSERT_TRUE(slot.SlotOpen("DROVA5_TO_TARVEK_DATA"));
    clsMailslot sender(Options());
    // Longer than any size tried below, so the 65537 is refused for the limit and not for missing
    // bytes.
    const std::vector<std::uint8_t> big(70000, 0x41);
    EXPECT_FALSE(sender.SendData("DROVA5_TO_TARVEK_DATA", big, 65537));
    EXPECT_TRUE(sender.SendData("DROVA5_TO_TARVEK_DATA", big, 65536)) << "64 KiB is the limit, inclusive";
    EXPECT_FALSE(sender.SendData("DROVA5_TO_TARVEK_DATA", SlotTestBytes("ab"), 3)) << "more than given";
    EXPECT_FALSE(sender.SendData("DROVA5_TO_TARVEK_DATA", SlotTestBytes("ab"), -1));

    // A sender that does not keep to the limit: its message is dropped and
    // the one after it is read.
    {
        std::string why;
        // A bare socket, because SendData would refuse the 70000 bytes before they reached the
        // slot.
        LinkFd raw = ConnectLinkSocket(SlotFile(), SOCK_DGRAM, std::chrono::milliseconds(0), &why);
        ASSERT_TRUE(raw.IsOpen()) << why;
        ASSERT_EQ(::send(raw.Get(), big.data(), 70000, 0), 70000);
        ASSERT_EQ(::send(raw.Get(), "ok", 2, 0), 2);
    }
    std::vector<std::uint8_t> data;
    std::int32_t size = 0;
    // Two messages were queued behind this one, but only "ok" counts; the oversized one is not
    // reported as waiting.
    EXPECT_EQ(slot.ReadData(data, size), 1);
    EXPECT_EQ(size, 65536);
    EXPECT_EQ(slot.ReadData(data, size), 0);
    EXPECT_EQ(data, SlotTestBytes("ok"));
    EXPECT_EQ(slot.DroppedCount(), 1u);
}

TEST_F(MailslotFixture, AMessageOfAnotherUserIsDropped)
{
    // Injected: the slot takes another user's messages only, so the test's
    // own are strangers'.
    clsMailslot wary(Options(::getuid() + 1));
    ASSERT_TRUE(wary.SlotOpen("DROVA5_TO_TARVEK_DATA"));
    clsMailslot sender(Options());
    // Sending succeeds all the same: the receiver does the check when it reads, so true does not
    // mean the message was accepted.
    EXPECT_TRUE(sender.SendData("DROVA5_TO_TARVEK_DATA", SlotTestBytes("mine"), 4));
    std::vector<std::uint8_t> data;
    std::int32_t size = 0;
    EXPECT_EQ(wary.ReadData(data, size), -1);
    EXPECT_EQ(wary.DroppedCount(), 1u);
}

TEST_F(MailslotFixture, AMessageFromAProcessRunningAsAnotherUserIsDropped)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can start a process as another user";
    clsMailslot slot(Options());
    ASSERT_TRUE(slot.SlotOpen("DROVA5_TO_TARVEK_DATA"));
    // Let the other user reach the socket: only the slot's own check stands
    // in its way then.
    ASSERT_EQ(::chmod(scratch_.path().c_str(), 0711), 0);
    ASSERT_EQ(::chmod(SlotFile().c_str(), 0777), 0);
    // Filled in before the fork, so the child has little left to do but make system calls.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, SlotFile().c_str());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group has to change first; once the user is no longer root, setgid would be refused.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
        // The child leaves through _exit so that the copied process runs no destructors and no
        // test teardown. The exit codes tell a failed change of user (2) from a failed send (3).
        if (fd < 0 || ::sendto(fd, "stranger", 8, 0, reinterpret_cast<sockaddr*>(&address), sizeof address) != 8)
            ::_exit(3);
        ::_exit(0);
    }
    int status = 0;
    // Waiting here puts the stranger's message in the queue ahead of "ours", so the read below has
    // to pass over it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the other user's message was sent";
    clsMailslot sender(Options());
    EXPECT_TRUE(sender.SendData("DROVA5_TO_TARVEK_DATA", SlotTestBytes("ours"), 4));
    std::vector<std::uint8_t> data;
    std::int32_t size = 0;
    EXPECT_EQ(slot.ReadData(data, size), 0);
    EXPECT_EQ(data, SlotTestBytes("ours"));
    EXPECT_EQ(slot.DroppedCount(), 1u);
}

} // namespace
} // namespace tarvek::locallink
