#pragma once
// The frames of one conversation between TARVEK14 and the CAD program of the
// same user, sent one frame per packet on an AF_UNIX SOCK_SEQPACKET socket.
// The packet boundary is the frame boundary, so a frame carries no total
// length of its own.
//
// Layout (every number little-endian):
//
//   offset 0  1 byte   magic and version, 0xD1
//   offset 1  1 byte   kind (LinkFrameKind)
//   offset 2  ...      the fields of the kind, in this order:
//
//   kind                 fields
//   1 connect            text service, text topic
//   2 execute            text command
//   3 poke               text item, text data
//   4 advise start       text item
//   5 advise stop        text item
//   6 request            text item
//   7 answer             u32 result (0x8000 or 0), u32 n, then n data bytes:
//                        n = 0 is "no data", else a text body as below
//   8 advise data        text item, text data
//   9 end                nothing
//
//   text = u32 n, then n bytes: CP932 ending in the one zero byte CF_TEXT had
//          (n >= 1; the empty text is n = 1, a single zero byte)
//
// A frame is at most 64 KiB (65536 bytes) whole. The decoder refuses, with a
// reason, anything that is not exactly such a frame: the peer is another
// program and its bytes are outside input.
//
// In memory every text is UTF-8; the codec converts to and from CP932.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::locallink {

inline constexpr std::uint8_t kLinkFrameMagic = 0xD1;
inline constexpr std::size_t kLinkFrameMaxBytes = 65536;

// DDEML's positive result (DDE_FACK, and TRUE alike) and its "not processed".
inline constexpr std::uint32_t kLinkAnswerAck = 0x8000;
inline constexpr std::uint32_t kLinkAnswerNotProcessed = 0;

enum class LinkFrameKind : std::uint8_t {
    Connect = 1,
    Execute = 2,
    Poke = 3,
    AdviseStart = 4,
    AdviseStop = 5,
    Request = 6,
    Answer = 7,
    AdviseData = 8,
    End = 9,
};

// One frame. Only the members of its kind are sent; the others are ignored
// by the encoder and left empty by the decoder.
struct LinkFrame {
    LinkFrameKind kind = LinkFrameKind::End;
    std::string service;                   // connect
    std::string topic;                     // connect
    std::string command;                   // execute
    std::string item;                      // poke, advise start/stop, request, advise data
    std::string data;                      // poke, advise data
    std::uint32_t result = 0;              // answer
    std::optional<std::string> answerData; // answer: nullopt is "no data"

    static LinkFrame connect(std::string service, std::string topic);
    static LinkFrame execute(std::string command);
    static LinkFrame poke(std::string item, std::string data);
    static LinkFrame adviseStart(std::string item);
    static LinkFrame adviseStop(std::string item);
    static LinkFrame request(std::string item);
    static LinkFrame answer(std::uint32_t result, std::optional<std::string> data = std::nullopt);
    static LinkFrame adviseData(std::string item, std::string data);
    static LinkFrame end();

    bool operator==(const LinkFrame&) const = default;
};

enum class LinkFrameError : std::uint8_t {
    None,
    TooLarge,      // over kLinkFrameMaxBytes
    Short,         // ends inside the header or a length field
    BadMagic,      // first byte is not kLinkFrameMagic
    UnknownKind,   // kind byte not in LinkFrameKind
    LengthPastEnd, // a length runs past the end of the frame
    MissingZero,   // a text without its terminating zero byte (or n = 0)
    ZeroInText,    // a zero byte before the end of a text
    NotCp932,      // text bytes that are not CP932 / a text CP932 cannot hold
    BadResult,     // an answer's result other than 0x8000 or 0
    TrailingBytes, // bytes after the last field of the kind
};

// The outcome of decode: a frame, or the error with a reason for the log.
struct LinkFrameDecoded {
    std::optional<LinkFrame> frame;
    LinkFrameError error = LinkFrameError::None;
    std::string reason;

    explicit operator bool() const noexcept { return frame.has_value(); }
};

// The outcome of encode: the bytes of the packet, or the error with a reason.
struct LinkFrameEncoded {
    std::optional<std::string> bytes;
    LinkFrameError error = LinkFrameError::None;
    std::string reason;

    explicit operator bool() const noexcept { return bytes.has_value(); }
};

// Never throws; a text CP932 cannot hold (or holding a zero character), an
// answer result other than 0x8000 / 0, or a frame over 64 KiB is an error.
LinkFrameEncoded encodeLinkFrame(const LinkFrame& frame);

// Never throws and never reads outside `bytes`.
LinkFrameDecoded decodeLinkFrame(std::string_view bytes);

} // namespace tarvek::locallink
