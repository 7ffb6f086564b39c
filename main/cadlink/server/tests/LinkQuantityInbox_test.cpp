// The quantity inbox on the local link's slot: the message decoded strictly
// from its bytes, reads that failed, and messages sent through a real slot
// in a scratch folder.

#include "main/cadlink/server/LinkQuantityInbox.h"

#include "common/MessageSink.h"
#include "common/Utf8.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/ConditionsForm.h"
#include "platform/locallink/clsMailslot.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace tarvek::cadlink {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian signed 32-bit count, written byte by byte.
void PutCount(Bytes& b, std::int32_t n)
{
    const auto u = static_cast<std::uint32_t>(n);
    for (int k = 0; k < 4; ++k)
        b.push_back(static_cast<std::uint8_t>((u >> (8 * k)) & 0xFFu));
}

// UTF-16LE code units, low byte first.
void PutUnits(Bytes& b, std::u16string_view s)
{
    for (const char16_t c : s) {
        b.push_back(static_cast<std::uint8_t>(c & 0xFF));
        b.push_back(static_cast<std::uint8_t>(c >> 8));
    }
}

Bytes Message(std::u16string_view key, std::u16string_view path)
{
    Bytes b;
    PutCount(b, static_cast<std::int32_t>(key.size() * 2));
    PutUnits(b, key);
    PutCount(b, static_cast<std::int32_t>(path.size() * 2));
    PutUnits(b, path);
    return b;
}

TEST(CadInboxMessageDecode, TheKeyAndPathOfAWholeMessage)
{
    const std::u16string path = u"/home/taro/tarvek14/tmpDR5.xml"; // 30 characters
    Bytes b = Message(u"DROVA5_XML", path);
    ASSERT_EQ(b.size(), 88u); // 4 + 20 + 4 + 60
    EXPECT_EQ(b[0], 20);
    EXPECT_EQ(b[24], 60);
    const quantity::CadInboxMessage m = DecodeCadInboxMessage(b);
    EXPECT_FALSE(m.Malformed);
    EXPECT_EQ(m.Key, "DROVA5_XML");
    EXPECT_EQ(m.Path, std::filesystem::path("/home/taro/tarvek14/tmpDR5.xml"));

    // Bytes after the path are ignored; the key is not looked at.
    b.push_back(0x41);
    b.push_back(0x00);
    EXPECT_EQ(DecodeCadInboxMessage(b).Path, std::filesystem::path("/home/taro/tarvek14/tmpDR5.xml"));
    EXPECT_FALSE(DecodeCadInboxMessage(Message(u"", u"/x")).Malformed);

    // Japanese folder names and a character beyond the basic plane come through as UTF-8.
    const quantity::CadInboxMessage j = DecodeCadInboxMessage(Message(u"DROVA5_XML", u"/データ/\U0001F600.xml"));
    ASSERT_FALSE(j.Malformed);
    EXPECT_EQ(j.Path.string(), "/データ/\xF0\x9F\x98\x80.xml");
}

TEST(CadInboxMessageDecode, BytesNotOfTheLayoutAreMalformed)
{
    const Bytes whole = Message(u"DROVA5_XML", u"/tmp/a.xml");
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"shorter than the first count", {20, 0, 0}});
    cases.push_back({"cut inside the key", Bytes(whole.begin(), whole.begin() + 10)});
    cases.push_back({"no second count", Bytes(whole.begin(), whole.begin() + 24)});
    cases.push_back({"cut inside the path", Bytes(whole.begin(), whole.end() - 1)});
    {
        Bytes b;
        PutCount(b, 0x7FFFFFFF); // a count far past the end
        cases.push_back({"count past the end", b});
    }
    {
        Bytes b;
        PutCount(b, -2);
        PutUnits(b, u"ab");
        cases.push_back({"negative count", b});
    }
    {
        Bytes b;
        PutCount(b, 3);
        b.insert(b.end(), {0x41, 0x00, 0x42});
        PutCount(b, 0);
        cases.push_back({"odd count", b});
    }
    cases.push_back({"lone high surrogate", Message(u"K", u"/tmp/\xD800.xml")});
    cases.push_back({"lone low surrogate", Message(u"K", u"/tmp/\xDC00")});
    cases.push_back({"zero character in the path", Message(u"K", std::u16string(u"/tmp/a\0b", 8))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const quantity::CadInboxMessage m = DecodeCadInboxMessage(c.bytes);
        EXPECT_TRUE(m.Malformed);
        EXPECT_TRUE(m.Path.empty());
    }
    // An empty path is of the layout: the form finds no file at it.
    const quantity::CadInboxMessage empty = DecodeCadInboxMessage(Message(u"DROVA5_XML", u""));
    EXPECT_FALSE(empty.Malformed);
    EXPECT_TRUE(empty.Path.empty());
}

// A receiver that hands out what the test gives it.
struct FakeSlot final : SlotReceiver {
    struct Read {
        Bytes data;
        bool whole = true;
    };
    bool SlotOpen(std::string_view name) override
    {
        opened.emplace_back(name);
        return opens;
    }
    std::int32_t ReadData(Bytes& data, std::int32_t& size) override
    {
        if (waiting.empty())
            return -1;
        Read r = waiting.front();
        waiting.pop_front();
        data = r.data;
        if (r.whole)
            size = static_cast<std::int32_t>(r.data.size());
        return static_cast<std::int32_t>(waiting.size());
    }
    void Close() override { ++closed; }

    bool opens = true;
    std::vector<std::string> opened;
    std::deque<Read> waiting;
    int closed = 0;
};

TEST(LinkQuantityInbox, TakesOneMessageAtATimeAndRefusesReadsThatFailed)
{
    FakeSlot* slot = nullptr;
    int made = 0;
    LinkQuantityInbox inbox([&] {
        ++made;
        auto s = std::make_unique<FakeSlot>();
        slot = s.get();
        return s;
    });
    EXPECT_FALSE(inbox.Next().has_value()) << "nothing before the slot is open";
    ASSERT_TRUE(inbox.Open(quantity::kCadSlotName));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->opened, std::vector<std::string>{"DROVA5_TO_TARVEK_DATA"});
    EXPECT_FALSE(inbox.Next().has_value());

    slot->waiting.push_back({Message(u"DROVA5_XML", u"/a.xml"), true});
    slot->waiting.push_back({Message(u"DROVA5_XML", u"/b.xml"), false}); // read short
    slot->waiting.push_back({Message(u"DROVA5_XML", u"/c.xml"), true});
    const auto first = inbox.Next();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Path, std::filesystem::path("/a.xml"));
    const auto second = inbox.Next();
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(second->Malformed);
    EXPECT_EQ(inbox.Next()->Path, std::filesystem::path("/c.xml"));
    EXPECT_FALSE(inbox.Next().has_value());

    inbox.Close();
    EXPECT_FALSE(inbox.Next().has_value());
    EXPECT_EQ(made, 1);
}

TEST(LinkQuantityInbox, EachTryToOpenHasAFreshSlot)
{
    int made = 0;
    LinkQuantityInbox inbox([&] {
        ++made;
        auto s = std::make_unique<FakeSlot>();
        s->opens = made >= 3;
        return s;
    });
    EXPECT_FALSE(inbox.Open(quantity::kCadSlotName));
    EXPECT_FALSE(inbox.Next().has_value());
    EXPECT_FALSE(inbox.Open(quantity::kCadSlotName));
    EXPECT_TRUE(inbox.Open(quantity::kCadSlotName));
    EXPECT_EQ(made, 3);
}

// ---- on the local link's slot -------------------------------------------------------------

class InboxOnTheLink : public testing::Test {
protected:
    locallink::LinkPeerOptions Options() const { return {locallink::LinkPlace{dir.path(), {}}, std::nullopt}; }
    LinkQuantityInbox MakeInbox()
    {
        return LinkQuantityInbox([this] { return MakeLinkSlotReceiver(Options()); });
    }
    test_support::ScratchDir dir;
};

TEST_F(InboxOnTheLink, MessagesSentToTheSlotArriveOldestFirst)
{
    LinkQuantityInbox inbox = MakeInbox();
    ASSERT_TRUE(inbox.Open(quantity::kCadSlotName));
    locallink::clsMailslot sender(Options());
    const Bytes one = Message(u"DROVA5_XML", u"/work/one.xml");
    const Bytes two = Message(u"DROVA5_XML", u"/work/two.xml");
    ASSERT_TRUE(sender.SendData("DROVA5_TO_TARVEK_DATA", one, static_cast<std::int32_t>(one.size())));
    ASSERT_TRUE(sender.SendData("DROVA5_TO_TARVEK_DATA", two, static_cast<std::int32_t>(two.size())));
    EXPECT_EQ(inbox.Next().value().Path, std::filesystem::path("/work/one.xml"));
    EXPECT_EQ(inbox.Next().value().Path, std::filesystem::path("/work/two.xml"));
    EXPECT_FALSE(inbox.Next().has_value());

    // A slot held by one inbox cannot be had by a second one until the first gives it up.
    LinkQuantityInbox second = MakeInbox();
    EXPECT_FALSE(second.Open(quantity::kCadSlotName));
    inbox.Close();
    EXPECT_TRUE(second.Open(quantity::kCadSlotName));
    // While no slot is open a send fails.
    second.Close();
    EXPECT_FALSE(sender.SendData("DROVA5_TO_TARVEK_DATA", one, static_cast<std::int32_t>(one.size())));
}

// A quantity XML of one anchor type with the given design force.
std::string InboxXml(const char* load, const char* type)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DROVA5_TO_TARVEK_DATA><ANCINFO><YOTYOU>1.0</YOTYOU>"
                       "<ANCTAITYOU>4.0</ANCTAITYOU><KAJYUU>") +
           load +
           "</KAJYUU><SAKUKOUKEI>115</SAKUKOUKEI><KOUZAI/><KOUHOU/><KIKAKU/><YOBINA/></ANCINFO><SURYOU_LIST><ANCTYPE>" +
           type +
           "</ANCTYPE><ANCNUM>2</ANCNUM><HANRYOKUATUSA>0.5</HANRYOKUATUSA><NENSEIDO_SASHITUDO>3</NENSEIDO_SASHITUDO>"
           "<REKISHITUDO/><TAMAISHI/><NANGAN/><KOUGAN/></SURYOU_LIST></DROVA5_TO_TARVEK_DATA>";
}

TEST_F(InboxOnTheLink, TheFormTakesOneFilePerTickAndSaysWhatItCannotTake)
{
    const auto first = dir.put("a.xml", InboxXml("100", "A"));
    const auto second = dir.put("b.xml", InboxXml("200", "B"));
    LinkQuantityInbox inbox = MakeInbox();
    quantity::QuantityReception reception(inbox);
    quantity::ConditionsForm form;
    quantity::ConditionsFormParts parts;
    RecordingMessageSink sink;
    EXPECT_FALSE(reception.Tick(form, parts, sink)); // owns the slot; nothing waits yet
    ASSERT_TRUE(reception.Opened());

    locallink::clsMailslot sender(Options());
    auto send = [&](const Bytes& b) {
        ASSERT_TRUE(sender.SendData("DROVA5_TO_TARVEK_DATA", b, static_cast<std::int32_t>(b.size())));
    };
    send(Message(kCadInboxKey, utf8::toUtf16(first.string())));
    send(Message(kCadInboxKey, utf8::toUtf16(second.string())));
    EXPECT_TRUE(reception.Tick(form, parts, sink));
    EXPECT_EQ(form.Working->Td, 100.0f);
    EXPECT_EQ(form.Grid.Text(1, quantity::grid_col::Name), "A");
    EXPECT_TRUE(reception.Tick(form, parts, sink));
    EXPECT_EQ(form.Working->Td, 200.0f);
    EXPECT_EQ(form.Grid.Text(1, quantity::grid_col::Name), "B");
    EXPECT_TRUE(sink.messages.empty());

    // A path of no file and a message cut short: each said once, nothing changed.
    send(Message(kCadInboxKey, utf8::toUtf16((dir / "gone.xml").string())));
    Bytes cut = Message(kCadInboxKey, utf8::toUtf16(first.string()));
    cut.resize(cut.size() - 3);
    send(cut);
    EXPECT_FALSE(reception.Tick(form, parts, sink));
    EXPECT_FALSE(reception.Tick(form, parts, sink));
    EXPECT_FALSE(reception.Tick(form, parts, sink)); // nothing more waits
    ASSERT_EQ(sink.messages.size(), 2u);
    for (const tarvek::Message& m : sink.messages)
        EXPECT_EQ(m.text, quantity::kCadTransferFailedText);
    EXPECT_EQ(form.Working->Td, 200.0f);
}

} // namespace
} // namespace tarvek::cadlink
