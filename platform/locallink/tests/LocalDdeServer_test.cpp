/*
 * The DDE server is tested at the level of single frames: a hand-driven peer sends encoded bytes,
 * and the tests compare the frames that come back with the transactions the callback was given.
 * Server and peer share one thread, so nothing is accepted or answered until the test runs the
 * poll watcher; the RunUntil helpers do that while reading the peer without blocking. A
 * conversation has to open with a connect frame. PostAdvise is called directly and asks the
 * callback before it returns, so `seen_` can be checked right after it.
 */
#include "platform/locallink/LocalDdeServer.h"

#include "platform/locallink/LinkFrame.h"
#include "platform/locallink/LinkSocket.h"
#include "platform/locallink/PollWatcher.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace tarvek::locallink {
namespace {

using ::tarvek::test_support::ScratchDir;
using DdeServerTestType = DdeTransactionType;

// A conversation driven by hand, frame by frame, as a client that keeps to
// the rules or breaks them.
class RawDdePeer {
public:
    // Connects the socket only; the connect frame is up to the test. This works before the server
    // has run because the kernel queues the connection on the listening socket until it is
    // accepted.
    RawDdePeer(const std::filesystem::path& path)
    {
        std::string why;
        fd_ = ConnectLinkSocket(path, SOCK_SEQPACKET, std::chrono::seconds(1), &why);
        EXPECT_TRUE(fd_.IsOpen()) << why;
    }
    void SendBytes(const std::string& bytes)
    {
        // A SOCK_SEQPACKET socket keeps message bounds, so one send is one frame. MSG_NOSIGNAL
        // turns a send to a closed peer into an error instead of a signal that would end the test
        // program.
        ASSERT_EQ(::send(fd_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    // The frame must be one that can be encoded, as the result is used without a check. Broken
    // frames go through SendBytes.
    void Send(const LinkFrame& frame) { SendBytes(*encodeLinkFrame(frame).bytes); }
    // Reads what has come: frames into `frames`; false once the server has
    // closed the conversation.
    bool Read()
    {
        // One byte above the limit, so that a frame that is too long shows as such and is not cut
        // to a permitted length.
        std::vector<char> buffer(kLinkFrameMaxBytes + 1);
        for (;;) {
            // Must not block: the server runs on this same thread and could then not send what is
            // being waited for.
            const ssize_t n = ::recv(fd_.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
            // EAGAIN means that everything sent so far has been read. Other errors also give false
            // but leave `closed_` unset, which is why RunUntilClosed checks both.
            if (n < 0)
                return errno == EAGAIN;
            // Zero bytes mark the server's orderly close. Frames sent before it have been
            // collected by then, so a last answer is not lost.
            if (n == 0) {
                closed_ = true;
                return false;
            }
            const LinkFrameDecoded decoded = decodeLinkFrame(std::string_view(buffer.data(), n));
            EXPECT_TRUE(decoded) << decoded.reason;
            if (decoded)
                frames.push_back(*decoded.frame);
        }
    }
    bool Closed() const { return closed_; }
    // Hangs up without an end frame, as a client that dies would.
    void Close() { fd_.Reset(); }

    std::vector<LinkFrame> frames;

private:
    LinkFd fd_;
    bool closed_ = false;
};

// A server in a scratch folder on a poll watcher, noting every transaction.
class DdeServerFixture : public ::testing::Test {
protected:
    void SetUp() override { folder_ = LinkPlace{scratch_.path(), {}}; }

    // Replaces `server_`, so a test may start one again after the last has gone. With `peerUid`
    // given, the server takes peers of that user only.
    void Start(DdeCallback answer, std::optional<uid_t> peerUid = std::nullopt)
    {
        server_ = std::make_unique<LocalDdeServer>(watcher_, LinkPeerOptions{folder_, peerUid});
        std::string why;
        ASSERT_TRUE(server_->Initialize(
            [this, answer](const DdeTransaction& transaction) {
                // Noted before the answer is worked out, so a transaction whose callback destroys
                // the server is still on record, and one that causes others stands ahead of them.
                seen_.push_back(transaction);
                return answer(transaction);
            },
            &why))
            << why;
        ASSERT_TRUE(server_->RegisterService("TarvekServer"));
    }
    std::filesystem::path Path() const { return scratch_.path() / "TarvekServer.sock"; }

    // Runs the loop until `peer` holds `count` frames or has been closed.
    void RunUntilFrames(RawDdePeer& peer, std::size_t count)
    {
        // The watcher knows nothing of the peer's socket, so the condition itself reads it.
        // `count` is the total since the peer connected: after one answer, waiting for 3 means two
        // more. When the time runs out this returns quietly and the caller's expectations fail.
        watcher_.RunUntil(
            [&] {
                peer.Read();
                return peer.frames.size() >= count || peer.Closed();
            },
            2000);
    }
    void RunUntilClosed(RawDdePeer& peer)
    {
        // Read also returns false on an error, hence the second check for a real close.
        watcher_.RunUntil([&] { return !peer.Read() && peer.Closed(); }, 2000);
    }
    std::vector<DdeServerTestType> SeenTypes() const
    {
        std::vector<DdeServerTestType> types;
        for (const DdeTransaction& t : seen_)
            types.push_back(t.Type);
        return types;
    }

    ScratchDir scratch_;
    LinkPlace folder_;
    // Declared before `server_`, which holds a reference to it and must be destroyed first.
    PollWatcher watcher_;
    std::unique_ptr<LocalDdeServer> server_;
    std::vector<DdeTransaction> seen_;
};

DdeAnswer DdeTestYes(const DdeTransaction&)
{
    return DdeAnswer{kDdeTrue, std::nullopt};
}

TEST_F(DdeServerFixture, AnswersEveryTransactionInTheOrderItCame)
{
    Start([](const DdeTransaction& t) -> DdeAnswer {
        switch (t.Type) {
        case DdeServerTestType::Execute:
            // The command arrives with its closing zero, so `OK` is three bytes long.
            return {t.Data == std::string("OK\0", 3) ? kDdeTrue : kDdeFalse, std::nullopt};
        case DdeServerTestType::Poke:
            return {t.Item == "P" ? kDdeTrue : kDdeFalse, std::nullopt};
        case DdeServerTestType::Request:
            if (t.Item == "R")
                return {kDdeTrue, std::string("返答")};
            return {kDdeFalse, std::nullopt};
        case DdeServerTestType::AdviseStop:
            return {kDdeFalse, std::nullopt};
        default:
            return {kDdeTrue, std::nullopt};
        }
    });
    RawDdePeer peer(Path());
    // All sent before the server reads any, so each answer must wait for
    // the frame before it.
    const std::vector<LinkFrame> sent = {
        LinkFrame::connect("TarvekServer", "TarvekTopic"),
        LinkFrame::execute("OK"),
        LinkFrame::execute("NG"),
        LinkFrame::poke("P", "あいう"),
        LinkFrame::poke("Q", "x"),
        LinkFrame::adviseStart("SET_TENDON"),
        LinkFrame::request("R"),
        LinkFrame::request("S"),
        LinkFrame::adviseStop("SET_TENDON"),
    };
    for (const LinkFrame& frame : sent)
        peer.Send(frame);
    RunUntilFrames(peer, sent.size());

    const std::vector<LinkFrame> expected = {
        LinkFrame::answer(0x8000),
        LinkFrame::answer(0x8000),
        LinkFrame::answer(0),
        LinkFrame::answer(0x8000),
        LinkFrame::answer(0),
        LinkFrame::answer(0x8000),
        LinkFrame::answer(0x8000, std::string("返答")),
        LinkFrame::answer(0),
        LinkFrame::answer(0x8000), // advise stop, whatever the callback said
    };
    EXPECT_EQ(peer.frames, expected);
    ASSERT_EQ(seen_.size(), sent.size());
    EXPECT_EQ(SeenTypes(), (std::vector<DdeServerTestType>{
                               DdeServerTestType::Connect, DdeServerTestType::Execute, DdeServerTestType::Execute,
                               DdeServerTestType::Poke, DdeServerTestType::Poke, DdeServerTestType::AdviseStart,
                               DdeServerTestType::Request, DdeServerTestType::Request, DdeServerTestType::AdviseStop}));
    EXPECT_EQ(seen_[0].Service, "TarvekServer");
    EXPECT_EQ(seen_[0].Topic, "TarvekTopic");
    EXPECT_EQ(seen_[3].Item, "P");
    // Three characters take nine bytes in UTF-8, and `sizeof` gives 10 with the closing zero.
    EXPECT_EQ(seen_[3].Data, std::string("あいう\0", sizeof("あいう"))) << "the text whole, its zero byte kept";
    EXPECT_EQ(seen_[5].Item, "SET_TENDON");
    for (const DdeTransaction& t : seen_) {
        // Only the connect frame named a topic; the server has to supply it, and the same
        // conversation number, with each later transaction.
        EXPECT_EQ(t.Conversation, seen_[0].Conversation);
        EXPECT_EQ(t.Topic, "TarvekTopic");
    }
    EXPECT_EQ(server_->ConversationCount(), 1u);

    // The client's end brings the callback its Disconnect and takes the conversation off the
    // count.
    peer.Send(LinkFrame::end());
    RunUntilClosed(peer);
    EXPECT_TRUE(peer.Closed());
    EXPECT_EQ(seen_.back().Type, DdeServerTestType::Disconnect);
    EXPECT_EQ(server_->ConversationCount(), 0u);
}

TEST_F(DdeServerFixture, ARefusedConnectIsAnsweredZeroAndClosed)
{
    Start([](const DdeTransaction& t) -> DdeAnswer {
        return {t.Topic == "TarvekTopic" ? kDdeTrue : kDdeFalse, std::nullopt};
    });
    RawDdePeer peer(Path());
    peer.Send(LinkFrame::connect("TarvekServer", "OtherTopic"));
    RunUntilClosed(peer);
    // The refusal is sent before the close, so the peer learns the answer and does not just lose
    // its connection.
    EXPECT_EQ(peer.frames, std::vector<LinkFrame>{LinkFrame::answer(0)});
    EXPECT_TRUE(peer.Closed());
    EXPECT_EQ(SeenTypes(), std::vector<DdeServerTestType>{DdeServerTestType::Connect})
        << "no Disconnect for a conversation never accepted";

    // A connect naming a service other than the socket's: refused without
    // asking the callback.
    seen_.clear();
    RawDdePeer stranger(Path());
    stranger.Send(LinkFrame::connect("OtherServer", "TarvekTopic"));
    RunUntilClosed(stranger);
    EXPECT_EQ(stranger.frames, std::vector<LinkFrame>{LinkFrame::answer(0)});
    EXPECT_TRUE(seen_.empty());
    // The service's name compares as DDE's names did, without case.
    RawDdePeer lower(Path());
    lower.Send(LinkFrame::connect("tarvekserver", "TarvekTopic"));
    RunUntilFrames(lower, 1);
    EXPECT_EQ(lower.frames, std::vector<LinkFrame>{LinkFrame::answer(0x8000)});
    EXPECT_EQ(server_->ConversationCount(), 1u) << "the refused ones are not counted";
}

TEST_F(DdeServerFixture, ANestedLoopInTheCallbackDoesNotStartTheNextFrameOfTheSameConversation)
{
    // `depth` counts the execute callbacks running inside one another and `deepest` keeps the
    // highest value. Taking the second execute in the nested loop would raise it to 2.
    int depth = 0;
    int deepest = 0;
    std::vector<std::string> order;
    Start([&](const DdeTransaction& t) -> DdeAnswer {
        if (t.Type == DdeServerTestType::Execute) {
            ++depth;
            deepest = std::max(deepest, depth);
            order.push_back("begin " + t.Data.substr(0, 1));
            // What a modal window does: the event loop runs inside.
            watcher_.RunFor(60);
            order.push_back("end " + t.Data.substr(0, 1));
            --depth;
        }
        if (t.Type == DdeServerTestType::Connect)
            order.push_back("connect " + t.Topic);
        return {kDdeTrue, std::nullopt};
    });
    RawDdePeer first(Path());
    RawDdePeer second(Path());
    first.Send(LinkFrame::connect("TarvekServer", "A"));
    RunUntilFrames(first, 1);
    // Both executes are in the socket before the loop runs again, so the second is ready to be
    // read during the whole nested loop of the first.
    first.Send(LinkFrame::execute("1"));
    first.Send(LinkFrame::execute("2"));
    // The second conversation's connect is taken inside the first one's
    // nested loop: only the first conversation waits.
    second.Send(LinkFrame::connect("TarvekServer", "B"));
    RunUntilFrames(first, 3);
    // The second conversation was answered inside the nested loop, so its frame is already there
    // and one read is enough.
    second.Read();
    EXPECT_EQ(deepest, 1);
    // `connect B` between `begin 1` and `end 1` shows that the nested loop does serve others,
    // while `begin 2` has to wait for `end 1`.
    EXPECT_EQ(order, (std::vector<std::string>{"connect A", "begin 1", "connect B", "end 1", "begin 2", "end 2"}));
    EXPECT_EQ(first.frames, std::vector<LinkFrame>(3, LinkFrame::answer(0x8000)));
    EXPECT_EQ(second.frames, std::vector<LinkFrame>{LinkFrame::answer(0x8000)});
}

TEST_F(DdeServerFixture, PostAdvisePushesTheTextToEveryLoopOnTheItemInTheOrderTheyStarted)
{
    Start([](const DdeTransaction& t) -> DdeAnswer {
        if (t.Type == DdeServerTestType::AdviseRequest) {
            if (t.Topic == "C")
                return {kDdeFalse, std::nullopt}; // nothing for this one
            return {kDdeTrue, "text for " + t.Topic};
        }
        return {kDdeTrue, std::nullopt};
    });
    RawDdePeer a(Path()), b(Path()), c(Path());
    a.Send(LinkFrame::connect("TarvekServer", "A"));
    b.Send(LinkFrame::connect("TarvekServer", "B"));
    c.Send(LinkFrame::connect("TarvekServer", "C"));
    RunUntilFrames(a, 1);
    RunUntilFrames(b, 1);
    RunUntilFrames(c, 1);
    // b's loop starts before a's; a also holds a loop on another item.
    b.Send(LinkFrame::adviseStart("PRICE_RESULT"));
    RunUntilFrames(b, 2);
    a.Send(LinkFrame::adviseStart("GAISAN_KOHI"));
    // Differs from the posted name in case only. The loop must still match, and must keep its own
    // spelling in the request and in the data sent.
    a.Send(LinkFrame::adviseStart("price_result"));
    RunUntilFrames(a, 3);
    c.Send(LinkFrame::adviseStart("PRICE_RESULT"));
    RunUntilFrames(c, 2);
    // Drops the connects and advise starts, so that what follows counts advise requests alone.
    seen_.clear();

    for (const char* topic : {"A", "B", "C"})
        server_->PostAdvise(topic, "PRICE_RESULT");
    RunUntilFrames(a, 4);
    RunUntilFrames(b, 3);
    // Nothing is expected for this peer, so it is read once; waiting for a third frame would use
    // up the whole time limit.
    c.Read();

    // Per topic one posting: the requests go out for the loops on that
    // topic only.
    ASSERT_EQ(seen_.size(), 3u);
    EXPECT_EQ(seen_[0].Topic, "A");
    EXPECT_EQ(seen_[0].Item, "price_result") << "the item as the loop was started";
    EXPECT_EQ(seen_[1].Topic, "B");
    EXPECT_EQ(seen_[2].Topic, "C");
    EXPECT_EQ(a.frames.back(), LinkFrame::adviseData("price_result", "text for A"));
    EXPECT_EQ(b.frames.back(), LinkFrame::adviseData("PRICE_RESULT", "text for B"));
    // The two frames are the answers to the connect and the advise start.
    EXPECT_EQ(c.frames.size(), 2u) << "no data, nothing sent";

    // Two loops on one topic: the requests in the order the loops started.
    seen_.clear();
    RawDdePeer d(Path());
    d.Send(LinkFrame::connect("TarvekServer", "B"));
    RunUntilFrames(d, 1);
    d.Send(LinkFrame::adviseStart("PRICE_RESULT"));
    RunUntilFrames(d, 2);
    seen_.clear();
    server_->PostAdvise("B", "PRICE_RESULT");
    // Checked without running the watcher: PostAdvise has asked the callback for both loops by the
    // time it returns.
    ASSERT_EQ(seen_.size(), 2u);
    // Conversation numbers grow as peers connect, and b connected before d, so the smaller number
    // must come first.
    EXPECT_LT(seen_[0].Conversation, seen_[1].Conversation) << "b's loop first, then d's";

    // A stopped loop hears nothing more.
    // b holds: two answers, two advise data; the stop's answer is the fifth.
    b.Send(LinkFrame::adviseStop("PRICE_RESULT"));
    RunUntilFrames(b, 5);
    EXPECT_EQ(b.frames.back(), LinkFrame::answer(0x8000));
    seen_.clear();
    server_->PostAdvise("B", "PRICE_RESULT");
    // The request left is the one for d, whose loop on the same topic and item goes on.
    ASSERT_EQ(seen_.size(), 1u);
}

// A reply may hold zero characters of its own (the price reply ends in
// one): the client reads it up to the first, as CF_TEXT was read, on an
// advise as on a request; it is never dropped for them.
TEST_F(DdeServerFixture, AReplyEndsAtItsFirstZeroCharacter)
{
    Start([](const DdeTransaction& t) -> DdeAnswer {
        // The length of 28 takes in 27 characters and the zero, and `after` follows it. The peer
        // must get the 27 characters, neither the rest nor an empty reply.
        if (t.Type == DdeServerTestType::AdviseRequest || t.Type == DdeServerTestType::Request)
            return {kDdeTrue, std::string("1200,(No Information)[EOF],\0", 28) + "after"};
        return {kDdeTrue, std::nullopt};
    });
    RawDdePeer a(Path());
    a.Send(LinkFrame::connect("TarvekServer", "TarvekTopic"));
    a.Send(LinkFrame::adviseStart("PRICE_RESULT"));
    RunUntilFrames(a, 2);
    server_->PostAdvise("TarvekTopic", "PRICE_RESULT");
    RunUntilFrames(a, 3);
    EXPECT_EQ(a.frames.back(), LinkFrame::adviseData("PRICE_RESULT", "1200,(No Information)[EOF],"));
    a.Send(LinkFrame::request("PRICE_RESULT"));
    RunUntilFrames(a, 4);
    EXPECT_EQ(a.frames.back(), LinkFrame::answer(0x8000, "1200,(No Information)[EOF],"));
}

TEST_F(DdeServerFixture, ABrokenRuleEndsTheConversationAndTheServerGoesOn)
{
    // One way to break a conversation, with what the callback should hear of it.
    struct Row {
        const char* what;
        bool connectFirst;
        std::string bytes; // empty: hang up
        // True in just the rows that connect first: a Disconnect belongs to a conversation the
        // callback had accepted.
        bool disconnectCalled;
    };
    std::string badMagic = *encodeLinkFrame(LinkFrame::execute("X")).bytes;
    badMagic[0] = '\x00';
    // The socket delivers whole messages, so the missing byte cannot arrive later and the server
    // has to judge the frame as it stands.
    std::string shortText = *encodeLinkFrame(LinkFrame::execute("X")).bytes;
    shortText.pop_back();
    // 70 002 bytes in all, against the 65 536 of 64 KiB.
    const std::string oversized = std::string("\xD1\x02", 2) + std::string(70000, 'a');
    const std::vector<Row> rows = {
        {"a frame before the connect", false, *encodeLinkFrame(LinkFrame::execute("GAISAN_KOHI")).bytes, false},
        {"garbage before the connect", false, "hello", false},
        {"a wrong magic byte", true, badMagic, true},
        {"a text cut short", true, shortText, true},
        {"a frame over 64 KiB", true, oversized, true},
        {"an answer from the client", true, *encodeLinkFrame(LinkFrame::answer(0x8000)).bytes, true},
        {"advise data from the client", true, *encodeLinkFrame(LinkFrame::adviseData("A", "B")).bytes, true},
        {"a second connect", true, *encodeLinkFrame(LinkFrame::connect("TarvekServer", "T")).bytes, true},
        {"the client's end", true, *encodeLinkFrame(LinkFrame::end()).bytes, true},
        {"a hang-up", true, "", true},
    };
    Start(DdeTestYes);
    // One server serves all the rows, so each broken conversation has to leave it fit for the
    // next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        seen_.clear();
        RawDdePeer peer(Path());
        if (row.connectFirst) {
            peer.Send(LinkFrame::connect("TarvekServer", "TarvekTopic"));
            RunUntilFrames(peer, 1);
            ASSERT_EQ(server_->ConversationCount(), 1u);
        }
        // A closed peer can read nothing, so this case waits on the server's own count instead of
        // on the socket.
        if (row.bytes.empty()) {
            peer.Close();
            watcher_.RunUntil([&] { return server_->ConversationCount() == 0 && !seen_.empty(); }, 2000);
        } else {
            peer.SendBytes(row.bytes);
            RunUntilClosed(peer);
            EXPECT_TRUE(peer.Closed());
        }
        EXPECT_EQ(server_->ConversationCount(), 0u);
        // Looks at the last transaction, so the Disconnect must also be the end of the
        // conversation for the callback.
        const bool disconnected = !seen_.empty() && seen_.back().Type == DdeServerTestType::Disconnect;
        EXPECT_EQ(disconnected, row.disconnectCalled);
        // Matters most for the first row, where the execute is well formed and just comes before
        // any connect.
        for (const DdeTransaction& t : seen_)
            EXPECT_NE(t.Type, DdeServerTestType::Execute) << "nothing of a broken frame reaches the callback";
    }
    // And the next client is served as ever.
    RawDdePeer peer(Path());
    peer.Send(LinkFrame::connect("TarvekServer", "TarvekTopic"));
    RunUntilFrames(peer, 1);
    EXPECT_EQ(peer.frames, std::vector<LinkFrame>{LinkFrame::answer(0x8000)});
}

TEST_F(DdeServerFixture, APeerThatReadsNothingIsDroppedBeforeItsQueueGrowsWithoutBound)
{
    Start([](const DdeTransaction& t) -> DdeAnswer {
        if (t.Type == DdeServerTestType::AdviseRequest)
            return {kDdeTrue, std::string(60000, 'x')};
        return {kDdeTrue, std::nullopt};
    });
    RawDdePeer peer(Path());
    peer.Send(LinkFrame::connect("TarvekServer", "TarvekTopic"));
    peer.Send(LinkFrame::adviseStart("PRICE_RESULT"));
    // Waits on `seen_` instead of reading answers, because reading would empty the socket this
    // test needs to fill.
    watcher_.RunUntil([&] { return seen_.size() == 2; }, 2000);
    // 40 postings of 60 000 bytes: more than the socket and the queue hold.
    for (int i = 0; i < 40 && server_->ConversationCount() == 1; ++i)
        server_->PostAdvise("TarvekTopic", "PRICE_RESULT");
    EXPECT_EQ(server_->ConversationCount(), 0u);
    // The callback is told of the drop as of any other end of an accepted conversation.
    EXPECT_EQ(seen_.back().Type, DdeServerTestType::Disconnect);
    EXPECT_NE(server_->LastProblem(), "");
}

TEST_F(DdeServerFixture, WhatDoesNotFitTheSocketGoesOutOnceThePeerReads)
{
    Start([](const DdeTransaction& t) -> DdeAnswer {
        if (t.Type == DdeServerTestType::AdviseRequest)
            return {kDdeTrue, std::string(60000, static_cast<char>('a' + t.Conversation % 20))};
        return {kDdeTrue, std::nullopt};
    });
    RawDdePeer peer(Path());
    peer.Send(LinkFrame::connect("TarvekServer", "TarvekTopic"));
    peer.Send(LinkFrame::adviseStart("PRICE_RESULT"));
    RunUntilFrames(peer, 2);
    // Six postings of 60 000 bytes: more than the socket holds, less than
    // the queue may.
    for (int i = 0; i < 6; ++i)
        server_->PostAdvise("TarvekTopic", "PRICE_RESULT");
    ASSERT_EQ(server_->ConversationCount(), 1u);
    // The peer only reads now, and sends nothing that would wake the server.
    RunUntilFrames(peer, 8);
    // Two answers and six advise data frames, so the data stands at indexes 2 to 7.
    ASSERT_EQ(peer.frames.size(), 8u);
    for (std::size_t i = 2; i < 8; ++i) {
        EXPECT_EQ(peer.frames[i].kind, LinkFrameKind::AdviseData);
        EXPECT_EQ(peer.frames[i].data.size(), 60000u);
    }
}

TEST_F(DdeServerFixture, TheCallbackMayTakeTheServerAway)
{
    // As the program does when a command ends it: the window that owns the
    // server goes, inside the callback.
    struct Row {
        const char* what;
        bool byExecute; // else by the Disconnect of a hang-up
    };
    // The second round calls Start again, which is possible because the first one ended with
    // `server_` empty.
    for (const Row row : {Row{"an execute", true}, Row{"a disconnect", false}}) {
        SCOPED_TRACE(row.what);
        Start([this, row](const DdeTransaction& t) -> DdeAnswer {
            // Destroys the server while it is still calling this function. Nothing captured is
            // used after the reset, and the server in turn must not touch its own members once the
            // callback has returned.
            if ((row.byExecute && t.Type == DdeServerTestType::Execute) ||
                (!row.byExecute && t.Type == DdeServerTestType::Disconnect))
                server_.reset();
            return {kDdeTrue, std::nullopt};
        });
        RawDdePeer peer(Path());
        peer.Send(LinkFrame::connect("TarvekServer", "TarvekTopic"));
        // The connect has to be accepted first; without that a hang-up would bring no Disconnect.
        RunUntilFrames(peer, 1);
        if (row.byExecute) {
            peer.Send(LinkFrame::execute("APPLI_END"));
            // The peer sees a close, and no answer to the execute is asked for, as the server that
            // would send it is gone.
            RunUntilClosed(peer);
            EXPECT_TRUE(peer.Closed());
        } else {
            peer.Close();
            // A closed peer cannot show the end, so the emptied pointer is what is waited for.
            watcher_.RunUntil([&] { return server_ == nullptr; }, 2000);
        }
        EXPECT_EQ(server_, nullptr);
        EXPECT_FALSE(std::filesystem::exists(Path())) << "its socket file went with it";
        EXPECT_EQ(watcher_.RunFor(0), 0) << "nothing of it is watched any more";
    }
}

TEST_F(DdeServerFixture, APeerOfAnotherUserIsClosedAtOnce)
{
    // The server expects a user the test's own peer is not.
    Start(DdeTestYes, ::getuid() + 1);
    RawDdePeer peer(Path());
    peer.Send(LinkFrame::connect("TarvekServer", "TarvekTopic"));
    // The connect frame is in the socket already, yet it must get neither an answer nor a call of
    // the callback: the user is judged before any frame counts.
    RunUntilClosed(peer);
    EXPECT_TRUE(peer.Closed());
    EXPECT_TRUE(peer.frames.empty());
    EXPECT_TRUE(seen_.empty());
}

TEST_F(DdeServerFixture, AProcessRunningAsAnotherUserIsRefused)
{
    // Changing to another user id takes root, so the test is skipped elsewhere.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can start a process as another user";
    Start(DdeTestYes);
    // Let the other user reach the socket: only the server's own check
    // stands in its way then.
    ASSERT_EQ(::chmod(scratch_.path().c_str(), 0711), 0);
    // Connecting to a local socket needs write permission on its file, and 0711 on the folder lets
    // others pass through without listing it.
    ASSERT_EQ(::chmod(Path().c_str(), 0777), 0);
    // Encoded before the fork, so that the child has little to do beyond system calls.
    const std::string hello = *encodeLinkFrame(LinkFrame::connect("TarvekServer", "TarvekTopic")).bytes;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, Path().c_str());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through `_exit` on every path, so it does not run the parent's destructors
    // or the test framework's closing work. The group is given up before the user, because without
    // root the group could no longer be changed.
    if (child == 0) {
        // Exit 0: closed unanswered; 1: answered; 2 and on: the test failed.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            ::_exit(3);
        // The server may have closed the connection before this send. EPIPE is then the expected
        // refusal and not a failure of the test.
        if (::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) < 0 && errno != EPIPE)
            ::_exit(4);
        char buffer[64];
        // May block, as the child is a process of its own. End of file and a reset both count as
        // closed unanswered; only received bytes give exit code 1.
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        ::_exit(n > 0 ? 1 : 0);
    }
    int status = 0;
    pid_t done = 0;
    // The parent must keep the server's loop going while the child waits for its outcome. WNOHANG
    // makes waitpid return 0 while the child still runs, so the loop is not held up.
    watcher_.RunUntil(
        [&] {
            done = ::waitpid(child, &status, WNOHANG);
            return done == child;
        },
        5000);
    // Ends and collects a child that hangs, so that no process is left behind by the failed test.
    if (done != child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the other user's process did not end";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(seen_.empty());
    // The problem text has to name the user id that was refused.
    EXPECT_NE(server_->LastProblem().find("65534"), std::string::npos) << server_->LastProblem();
}

TEST_F(DdeServerFixture, TheServiceHasOneOwnerAndAStaleFileIsTakenOver)
{
    Start(DdeTestYes);
    PollWatcher otherWatcher;
    LocalDdeServer other(otherWatcher, LinkPeerOptions{folder_, std::nullopt});
    // Initialize succeeds beside a live server in the same folder; ownership is settled per
    // service, at RegisterService.
    ASSERT_TRUE(other.Initialize(DdeTestYes, nullptr));
    EXPECT_FALSE(other.RegisterService("TarvekServer")) << "a live owner keeps it";
    EXPECT_TRUE(std::filesystem::exists(Path()));

    server_->UnregisterService();
    EXPECT_FALSE(std::filesystem::exists(Path())) << "the owner takes its file along";

    // A file left by a program that ended without removing it.
    {
        std::string why;
        LinkSocketFile file;
        // Closing the descriptor at the end of the block leaves the file in place, as the check
        // after it confirms.
        LinkFd left = BindLinkSocket(Path(), SOCK_SEQPACKET, &file, &why);
        ASSERT_TRUE(left.IsOpen()) << why;
    }
    ASSERT_TRUE(std::filesystem::exists(Path()));
    EXPECT_TRUE(other.RegisterService("TarvekServer"));
    // The roles are reversed now: the former owner is refused while the new one is live.
    EXPECT_FALSE(server_->RegisterService("TarvekServer"));

    // A name that is not a plain file name of the folder.
    EXPECT_FALSE(other.RegisterService("../TarvekServer"));
}

TEST(LocalDdeServerStart, InitializeSaysWhyWhenTheFolderIsOff)
{
    ScratchDir scratch;
    const std::filesystem::path open = scratch.path() / "open";
    ASSERT_EQ(::mkdir(open.c_str(), 0755), 0);
    // The mode given to mkdir is reduced by the process's umask, so chmod sets 0755 exactly, which
    // the message below is expected to quote.
    ASSERT_EQ(::chmod(open.c_str(), 0755), 0);
    // The folder belongs to the right user, but its mode lets others in, and that is enough to
    // refuse it.
    const LinkPlace refused = PrepareLinkFolder(open, ::getuid());
    ASSERT_FALSE(refused.IsUsable());
    PollWatcher watcher;
    LocalDdeServer server(watcher, LinkPeerOptions{refused, std::nullopt});
    std::string why;
    EXPECT_FALSE(server.Initialize(DdeTestYes, &why));
    // The server hands on the folder's message unchanged, so the user reads the cause and not just
    // that starting failed.
    EXPECT_EQ(why, refused.message);
    EXPECT_NE(why.find("0755"), std::string::npos) << why;
    // After the failed Initialize the other calls must return false instead of relying on a folder
    // that cannot be used.
    EXPECT_FALSE(server.RegisterService("TarvekServer"));
    EXPECT_FALSE(server.OtherServerAnswers("TarvekServer", "TarvekTopic"));
}

} // namespace
} // namespace tarvek::locallink
