/*
 * Checks the binary frame format of the link in both directions. Frames written out by hand fix
 * the exact bytes, round trips cover the kinds with realistic Japanese text, and tables of bad
 * input fix which error each one gives. A small parser turns readable layouts into bytes for these
 * tables. Encoding and decoding answer with a value or with an error and a reason, so the tests
 * assert success before they look inside.
 */
#include "platform/locallink/LinkFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::locallink {
namespace {

// "D1 02 'AB' 00" -> bytes: two hex digits are one byte, '...' is ASCII.
std::string bytesOf(const std::string& layout)
{
    // Expects two digits for each byte and a closing quote for each opening one. "02 'A B'" gives
    // four bytes: 02, 'A', a space and 'B'. Spaces are skipped only outside quotes.
    std::string out;
    for (std::size_t i = 0; i < layout.size();) {
        const char c = layout[i];
        if (c == ' ') {
            ++i;
        } else if (c == '\'') {
            const std::size_t close = layout.find('\'', i + 1);
            out += layout.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            // Parsed in base 16, so "D1" becomes 209 and is stored as that single byte.
            out.push_back(static_cast<char>(std::stoi(layout.substr(i, 2), nullptr, 16)));
            i += 2;
        }
    }
    return out;
}

TEST(LinkFrame, HandWrittenLayouts)
{
    struct Case {
        const char* name;
        LinkFrame frame;
        const char* layout;
    };
    // A frame is the byte D1, a kind byte and the fields of that kind. A text has a 4-byte
    // little-endian length that includes its closing zero: 'APPLI_END' has 9 characters, so its
    // length is 0A. In an answer the 4-byte result comes first, and a data length of 0 means no
    // data, while the empty text has length 1.
    const std::vector<Case> cases = {
        {"execute", LinkFrame::execute("APPLI_END"), "D1 02 0A 00 00 00 'APPLI_END' 00"},
        {"answer, no data", LinkFrame::answer(0x8000), "D1 07 00 80 00 00 00 00 00 00"},
        {"answer 0 with the empty text", LinkFrame::answer(0, std::string()), "D1 07 00 00 00 00 01 00 00 00 00"},
        // "あ" is 82 A0 in CP932, half-width "ｱ" the single byte B1.
        {"poke, Japanese data", LinkFrame::poke("SET_TENDON", "あｱ"),
         "D1 03 0B 00 00 00 'SET_TENDON' 00 04 00 00 00 82 A0 B1 00"},
        {"advise data, the empty text is one zero byte", LinkFrame::adviseData("SET_TENDON", ""),
         "D1 08 0B 00 00 00 'SET_TENDON' 00 01 00 00 00 00"},
        {"connect", LinkFrame::connect("TarvekServer", "TarvekTopic"),
         "D1 01 0D 00 00 00 'TarvekServer' 00 0C 00 00 00 'TarvekTopic' 00"},
        {"end", LinkFrame::end(), "D1 09"},
    };
    for (const Case& c : cases) {
        // The same bytes are the encoder's expected output and the decoder's input. A mistake made
        // alike in both would survive a round trip, but not this.
        const std::string expected = bytesOf(c.layout);
        const LinkFrameEncoded encoded = encodeLinkFrame(c.frame);
        ASSERT_TRUE(encoded) << c.name << ": " << encoded.reason;
        EXPECT_EQ(*encoded.bytes, expected) << c.name;
        const LinkFrameDecoded decoded = decodeLinkFrame(expected);
        ASSERT_TRUE(decoded) << c.name << ": " << decoded.reason;
        EXPECT_EQ(*decoded.frame, c.frame) << c.name;
    }
}

TEST(LinkFrame, EveryKindRoundTrips)
{
    // The texts mix ASCII, kana, kanji and full-width forms. Signs such as ① and Ⅰ exist in CP932
    // but not in plain Shift JIS, so a converter for the latter would fail here. Answers appear
    // with and without data because the two must stay distinct.
    const std::vector<LinkFrame> frames = {
        LinkFrame::connect("TarvekServer", "任意のトピック"),
        LinkFrame::execute("tendon_kikaku と続く命令"),
        LinkFrame::poke("GAISAN_KOHI", "アンカー工,ＳＥＥＥタイプ,本,12,～①㎡Ⅰ－,"),
        LinkFrame::adviseStart("TENDON_KIKAKU"),
        LinkFrame::adviseStop("未知の項目"),
        LinkFrame::request("PRICE_RESULT"),
        LinkFrame::answer(0x8000),
        LinkFrame::answer(0),
        LinkFrame::answer(0x8000, "コンピュータの再起動を行って下さい。"),
        LinkFrame::adviseData("PRICE_RESULT", "123456,[EOF],"),
        LinkFrame::end(),
    };
    for (const LinkFrame& frame : frames) {
        const LinkFrameEncoded encoded = encodeLinkFrame(frame);
        // Asserted, because the next step dereferences the bytes.
        ASSERT_TRUE(encoded) << static_cast<int>(frame.kind) << ": " << encoded.reason;
        const LinkFrameDecoded decoded = decodeLinkFrame(*encoded.bytes);
        ASSERT_TRUE(decoded) << static_cast<int>(frame.kind) << ": " << decoded.reason;
        EXPECT_EQ(*decoded.frame, frame) << static_cast<int>(frame.kind);
    }
}

TEST(LinkFrame, MembersOfOtherKindsAreNotSent)
{
    LinkFrame frame = LinkFrame::request("PRICE_RESULT");
    // A request carries only its item, so the fields set here must leave no trace in the bytes.
    // The length 0D is the 12 characters of PRICE_RESULT and the zero.
    frame.data = "not a field of a request";
    frame.command = "nor this";
    const LinkFrameEncoded encoded = encodeLinkFrame(frame);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(*encoded.bytes, bytesOf("D1 06 0D 00 00 00 'PRICE_RESULT' 00"));
}

TEST(LinkFrame, MalformedFramesAreRefusedWithTheirReason)
{
    struct Case {
        const char* name;
        std::string bytes;
        LinkFrameError error;
    };
    // Short means that the frame ends inside a fixed part or before a field it needs;
    // LengthPastEnd means that a complete length asks for more than is left. A text of length 0
    // lacks even its closing zero, hence MissingZero. With a length of 3, 'A' 00 00 has one zero
    // inside the text and one that closes it. The length FF FF FF FF added to a position of 6
    // would wrap to 5 in 32 bits, so it must be compared with the bytes left.
    const std::vector<Case> cases = {
        {"empty packet", "", LinkFrameError::Short},
        {"magic only", bytesOf("D1"), LinkFrameError::Short},
        {"another magic", bytesOf("D0 09"), LinkFrameError::BadMagic},
        {"another version", bytesOf("D2 09"), LinkFrameError::BadMagic},
        {"kind 0", bytesOf("D1 00"), LinkFrameError::UnknownKind},
        {"kind 10", bytesOf("D1 0A"), LinkFrameError::UnknownKind},
        {"kind FF", bytesOf("D1 FF 01 00 00 00 00"), LinkFrameError::UnknownKind},
        {"end inside a length", bytesOf("D1 02 02 00 00"), LinkFrameError::Short},
        {"connect without its topic", bytesOf("D1 01 02 00 00 00 'S' 00"), LinkFrameError::Short},
        {"length one past the end", bytesOf("D1 02 04 00 00 00 'AB' 00"), LinkFrameError::LengthPastEnd},
        {"length near 2^32", bytesOf("D1 02 FF FF FF FF 'A' 00"), LinkFrameError::LengthPastEnd},
        {"second text runs past", bytesOf("D1 03 02 00 00 00 'I' 00 09 00 00 00 'D' 00"),
         LinkFrameError::LengthPastEnd},
        {"text without its zero byte", bytesOf("D1 02 02 00 00 00 'AB'"), LinkFrameError::MissingZero},
        {"text of length 0", bytesOf("D1 04 00 00 00 00"), LinkFrameError::MissingZero},
        {"answer data without its zero byte", bytesOf("D1 07 00 80 00 00 02 00 00 00 'OK'"),
         LinkFrameError::MissingZero},
        {"zero byte inside a text", bytesOf("D1 02 03 00 00 00 'A' 00 00"), LinkFrameError::ZeroInText},
        {"lone CP932 lead byte", bytesOf("D1 02 02 00 00 00 82 00"), LinkFrameError::NotCp932},
        {"answer ends inside its result", bytesOf("D1 07 00 80"), LinkFrameError::Short},
        {"answer without its data length", bytesOf("D1 07 00 80 00 00"), LinkFrameError::Short},
        {"result 1", bytesOf("D1 07 01 00 00 00 00 00 00 00"), LinkFrameError::BadResult},
        {"result 0x8000 sign-extended", bytesOf("D1 07 00 80 FF FF 00 00 00 00"), LinkFrameError::BadResult},
        {"byte after an end", bytesOf("D1 09 00"), LinkFrameError::TrailingBytes},
        {"byte after an execute", bytesOf("D1 02 02 00 00 00 'A' 00 'X'"), LinkFrameError::TrailingBytes},
        {"byte after an answer", bytesOf("D1 07 00 00 00 00 00 00 00 00 00"), LinkFrameError::TrailingBytes},
    };
    for (const Case& c : cases) {
        const LinkFrameDecoded decoded = decodeLinkFrame(c.bytes);
        EXPECT_FALSE(decoded) << c.name;
        // The exact error matters, since a frame refused for the wrong reason would otherwise
        // pass.
        EXPECT_EQ(decoded.error, c.error) << c.name;
        EXPECT_FALSE(decoded.reason.empty()) << c.name;
    }
}

// An execute of n command bytes is 2 + 4 + n + 1 bytes: 65529 fill 64 KiB.
TEST(LinkFrame, SixtyFourKibIsTheLargestFrame)
{
    struct Case {
        std::size_t commandBytes;
        bool fits;
    };
    // The two sizes lie on either side of the limit: 2 + 4 + 65529 + 1 = 65536 fits, and one more
    // byte does not.
    for (const Case c : {Case{65529, true}, Case{65530, false}}) {
        const std::string command(c.commandBytes, 'A');
        const LinkFrameEncoded encoded = encodeLinkFrame(LinkFrame::execute(command));
        EXPECT_EQ(static_cast<bool>(encoded), c.fits) << c.commandBytes;

        // Built by hand because the encoder refuses the larger frame, and the decoder must be
        // shown to refuse it by itself.
        std::string bytes = bytesOf("D1 02");
        // The length counts the closing zero: 65529 + 1 = 65530, or FA FF 00 00 with the lowest
        // byte first.
        const auto n = static_cast<std::uint32_t>(c.commandBytes + 1);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>((n >> shift) & 0xFF));
        }
        bytes += command;
        bytes.push_back('\0');
        const LinkFrameDecoded decoded = decodeLinkFrame(bytes);
        EXPECT_EQ(static_cast<bool>(decoded), c.fits) << c.commandBytes;
        if (c.fits) {
            ASSERT_TRUE(encoded);
            EXPECT_EQ(*encoded.bytes, bytes);
        } else {
            // Both sides must give the same error, so that neither can send what the other would
            // reject.
            EXPECT_EQ(encoded.error, LinkFrameError::TooLarge);
            EXPECT_EQ(decoded.error, LinkFrameError::TooLarge);
        }
    }
}

TEST(LinkFrame, TextsThatCannotBeSentAreEncodeErrors)
{
    struct Case {
        const char* name;
        LinkFrame frame;
        LinkFrameError error;
    };
    LinkFrame unknown;
    // Set by a cast, since 0 is not a valid kind; the encoder must refuse it instead of writing a
    // frame without a meaning.
    unknown.kind = static_cast<LinkFrameKind>(0);
    // The poke row has a first text that converts and a second that begins with a convertible
    // character, so one bad character anywhere must refuse the whole frame and not be replaced.
    // The explicit length 3 keeps the zero inside the string; a plain literal would end at "A" and
    // encode well.
    const std::vector<Case> cases = {
        {"Hangul has no CP932 code", LinkFrame::execute("한"), LinkFrameError::NotCp932},
        {"in the second text", LinkFrame::poke("GAISAN_KOHI", "杭😀"), LinkFrameError::NotCp932},
        {"in answer data", LinkFrame::answer(0x8000, "한"), LinkFrameError::NotCp932},
        {"a zero character", LinkFrame::request(std::string("A\0B", 3)), LinkFrameError::ZeroInText},
        {"result 1", LinkFrame::answer(1), LinkFrameError::BadResult},
        {"unknown kind", unknown, LinkFrameError::UnknownKind},
    };
    for (const Case& c : cases) {
        const LinkFrameEncoded encoded = encodeLinkFrame(c.frame);
        EXPECT_FALSE(encoded) << c.name;
        EXPECT_EQ(encoded.error, c.error) << c.name;
        // The reason must be filled for each refusal, as the error code alone does not explain it
        // to a reader.
        EXPECT_FALSE(encoded.reason.empty()) << c.name;
    }
}

} // namespace
} // namespace tarvek::locallink
