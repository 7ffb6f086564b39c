/*
 * Turns a LinkFrame into the bytes of one packet and back. The encoder appends the fields of the
 * frame's kind to a string, the decoder walks the same fields in the same order with
 * LinkFrameReader, so a change to one switch needs the same change in the other. Helpers report a
 * broken rule by throwing LinkFrameFailure, which the two entry points turn into an error code and
 * reason. A result is filled in as the last step, so a failure never hands out half a frame.
 */
#include "platform/locallink/LinkFrame.h"

#include "common/cp932.h"

#include <utility>

namespace tarvek::locallink {

namespace {

// Thrown only inside this file, caught at the two entry points, so that each
// field reader can stop the walk without threading a status through.
struct LinkFrameFailure {
    LinkFrameError error;
    std::string reason;
};

// Lowest byte first, whatever the machine's own order: 0x8000 goes out as 00 80 00 00.
void linkFrameAppendU32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

// Writes a length and then the CP932 bytes. The length counts the closing zero byte: "abc" becomes
// 04 00 00 00 61 62 63 00, and the empty text 01 00 00 00 00.
void linkFrameAppendText(std::string& out, const std::string& utf8, const char* field)
{
    if (utf8.find('\0') != std::string::npos) {
        // The zero byte would end the text early on the other side.
        throw LinkFrameFailure{LinkFrameError::ZeroInText, std::string(field) + ": a zero character in the text"};
    }
    std::string body;
    try {
        body = cp932::fromUtf8(utf8);
    } catch (const cp932::ConversionError& e) {
        throw LinkFrameFailure{LinkFrameError::NotCp932, std::string(field) + ": " + e.what()};
    }
    body.push_back('\0');
    // Bounds a single text, which also keeps the cast to 32 bits below lossless. The header and
    // the other fields are not counted here; encodeLinkFrame checks the total.
    if (body.size() > kLinkFrameMaxBytes) {
        throw LinkFrameFailure{LinkFrameError::TooLarge, std::string(field) + ": text over 64 KiB"};
    }
    linkFrameAppendU32(out, static_cast<std::uint32_t>(body.size()));
    out += body;
}

// A range test is enough because the kinds are numbered 1 to 9 without a gap; 0 and 10 are
// refused. A kind added after End has to move the upper bound too.
bool linkFrameKnownKind(std::uint8_t kind)
{
    return kind >= static_cast<std::uint8_t>(LinkFrameKind::Connect) &&
           kind <= static_cast<std::uint8_t>(LinkFrameKind::End);
}

// Walks over the bytes of one frame without copying them, so the buffer has to outlive the reader.
// Each read compares its size with left() before moving pos_; pos_ therefore never passes the end
// and the subtraction in left() cannot wrap.
class LinkFrameReader {
public:
    explicit LinkFrameReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t left() const noexcept { return bytes_.size() - pos_; }

    std::uint8_t byte(const char* field)
    {
        if (left() < 1) {
            throw LinkFrameFailure{LinkFrameError::Short, std::string(field) + ": frame ends before it"};
        }
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }

    std::uint32_t u32(const char* field)
    {
        if (left() < 4) {
            throw LinkFrameFailure{LinkFrameError::Short, std::string(field) + ": frame ends inside the length"};
        }
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            // The inner cast to an unsigned byte matters where char is signed: 0x80 would
            // otherwise widen to 0xFFFFFF80 and set all the higher bits.
            value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[pos_ + i])) << (8 * i);
        }
        pos_ += 4;
        return value;
    }

    // `n` is compared with what is left, never added to the position first,
    // so a length near 2^32 cannot wrap into the buffer.
    std::string_view take(std::uint32_t n, const char* field)
    {
        if (n > left()) {
            throw LinkFrameFailure{LinkFrameError::LengthPastEnd,
                                   std::string(field) + ": length " + std::to_string(n) + " runs past the frame"};
        }
        const std::string_view out = bytes_.substr(pos_, n);
        pos_ += n;
        return out;
    }

    // Takes the length from the caller rather than reading it, because an answer must look at its
    // length first: there 0 means no data, while here it is an error.
    std::string textBody(std::uint32_t n, const char* field)
    {
        const std::string_view raw = take(n, field);
        // A length of 0 fails here as a missing zero byte; a length of 1 holding just the zero is
        // the valid empty text.
        if (raw.empty() || raw.back() != '\0') {
            throw LinkFrameFailure{LinkFrameError::MissingZero, std::string(field) + ": no terminating zero byte"};
        }
        const std::string_view body = raw.substr(0, raw.size() - 1);
        // Searching the raw bytes is sound because the second byte of a two-byte CP932 character
        // is never zero.
        if (body.find('\0') != std::string_view::npos) {
            throw LinkFrameFailure{LinkFrameError::ZeroInText, std::string(field) + ": a zero byte inside the text"};
        }
        try {
            return cp932::toUtf8(body);
        } catch (const cp932::ConversionError& e) {
            throw LinkFrameFailure{LinkFrameError::NotCp932, std::string(field) + ": " + e.what()};
        }
    }

    std::string text(const char* field) { return textBody(u32(field), field); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Builds the failure without throwing it, so that encoder and decoder share one wording and the
// throw stays visible at the place of the test.
LinkFrameFailure linkFrameBadResult(std::uint32_t result)
{
    return LinkFrameFailure{LinkFrameError::BadResult,
                            "answer: result " + std::to_string(result) + " is neither 0x8000 nor 0"};
}

} // namespace

// This and the following makers only fill in the members of their kind. They check nothing; a text
// or result that cannot be sent shows up in encodeLinkFrame.
LinkFrame LinkFrame::connect(std::string service, std::string topic)
{
    LinkFrame f;
    f.kind = LinkFrameKind::Connect;
    f.service = std::move(service);
    f.topic = std::move(topic);
    return f;
}

LinkFrame LinkFrame::execute(std::string command)
{
    LinkFrame f;
    f.kind = LinkFrameKind::Execute;
    f.command = std::move(command);
    return f;
}

LinkFrame LinkFrame::poke(std::string item, std::string data)
{
    LinkFrame f;
    f.kind = LinkFrameKind::Poke;
    f.item = std::move(item);
    f.data = std::move(data);
    return f;
}

LinkFrame LinkFrame::adviseStart(std::string item)
{
    LinkFrame f;
    f.kind = LinkFrameKind::AdviseStart;
    f.item = std::move(item);
    return f;
}

LinkFrame LinkFrame::adviseStop(std::string item)
{
    LinkFrame f;
    f.kind = LinkFrameKind::AdviseStop;
    f.item = std::move(item);
    return f;
}

LinkFrame LinkFrame::request(std::string item)
{
    LinkFrame f;
    f.kind = LinkFrameKind::Request;
    f.item = std::move(item);
    return f;
}

// No data and empty data are different answers: nullopt is sent as length 0, an empty string as
// length 1 with its zero byte.
LinkFrame LinkFrame::answer(std::uint32_t result, std::optional<std::string> data)
{
    LinkFrame f;
    f.kind = LinkFrameKind::Answer;
    f.result = result;
    f.answerData = std::move(data);
    return f;
}

LinkFrame LinkFrame::adviseData(std::string item, std::string data)
{
    LinkFrame f;
    f.kind = LinkFrameKind::AdviseData;
    f.item = std::move(item);
    f.data = std::move(data);
    return f;
}

// A default LinkFrame already has the kind End and no fields.
LinkFrame LinkFrame::end()
{
    return LinkFrame{};
}

LinkFrameEncoded encodeLinkFrame(const LinkFrame& frame)
{
    LinkFrameEncoded out;
    try {
        std::string bytes;
        const auto kind = static_cast<std::uint8_t>(frame.kind);
        // An enum can hold a number outside its names. Such a value would match no case below and
        // leave as a bare two-byte header.
        if (!linkFrameKnownKind(kind)) {
            throw LinkFrameFailure{LinkFrameError::UnknownKind, "kind " + std::to_string(kind) + " is unknown"};
        }
        bytes.push_back(static_cast<char>(kLinkFrameMagic));
        bytes.push_back(static_cast<char>(kind));
        switch (frame.kind) {
        case LinkFrameKind::Connect:
            linkFrameAppendText(bytes, frame.service, "service");
            linkFrameAppendText(bytes, frame.topic, "topic");
            break;
        case LinkFrameKind::Execute:
            linkFrameAppendText(bytes, frame.command, "command");
            break;
        case LinkFrameKind::Poke:
        case LinkFrameKind::AdviseData:
            linkFrameAppendText(bytes, frame.item, "item");
            linkFrameAppendText(bytes, frame.data, "data");
            break;
        case LinkFrameKind::AdviseStart:
        case LinkFrameKind::AdviseStop:
        case LinkFrameKind::Request:
            linkFrameAppendText(bytes, frame.item, "item");
            break;
        case LinkFrameKind::Answer:
            // The comparison is with the 16-bit flag in 32 bits, so kDdeTrue of DdeLink.h,
            // 0xFFFF8000, does not pass as it is; an accepting answer has to carry kLinkAnswerAck.
            if (frame.result != kLinkAnswerAck && frame.result != kLinkAnswerNotProcessed) {
                throw linkFrameBadResult(frame.result);
            }
            linkFrameAppendU32(bytes, frame.result);
            if (frame.answerData) {
                linkFrameAppendText(bytes, *frame.answerData, "data");
            } else {
                linkFrameAppendU32(bytes, 0);
            }
            break;
        case LinkFrameKind::End:
            break;
        }
        // Texts that each fit can still be too much together: a poke with two bodies of 40000
        // bytes makes 2 + 4 + 40000 + 4 + 40000 = 80010 bytes.
        if (bytes.size() > kLinkFrameMaxBytes) {
            throw LinkFrameFailure{LinkFrameError::TooLarge,
                                   "frame of " + std::to_string(bytes.size()) + " bytes is over 64 KiB"};
        }
        out.bytes = std::move(bytes);
    } catch (LinkFrameFailure& failure) {
        out.error = failure.error;
        out.reason = std::move(failure.reason);
    }
    return out;
}

// Checks run from the outside in: whole size, magic, kind, the fields, then the end of the frame.
// The first rule broken decides the error code.
LinkFrameDecoded decodeLinkFrame(std::string_view bytes)
{
    LinkFrameDecoded out;
    try {
        if (bytes.size() > kLinkFrameMaxBytes) {
            throw LinkFrameFailure{LinkFrameError::TooLarge,
                                   "frame of " + std::to_string(bytes.size()) + " bytes is over 64 KiB"};
        }
        LinkFrameReader in(bytes);
        if (in.byte("magic") != kLinkFrameMagic) {
            throw LinkFrameFailure{LinkFrameError::BadMagic, "not a link frame (magic or version)"};
        }
        const std::uint8_t kind = in.byte("kind");
        // Tested on the plain byte, before the cast, so the switch below sees none but named
        // kinds.
        if (!linkFrameKnownKind(kind)) {
            throw LinkFrameFailure{LinkFrameError::UnknownKind, "kind " + std::to_string(kind) + " is unknown"};
        }
        // Filled in locally and moved to the result after the last check; a frame failing in its
        // second text does not leak its first.
        LinkFrame f;
        f.kind = static_cast<LinkFrameKind>(kind);
        switch (f.kind) {
        case LinkFrameKind::Connect:
            f.service = in.text("service");
            f.topic = in.text("topic");
            break;
        case LinkFrameKind::Execute:
            f.command = in.text("command");
            break;
        case LinkFrameKind::Poke:
        case LinkFrameKind::AdviseData:
            f.item = in.text("item");
            f.data = in.text("data");
            break;
        case LinkFrameKind::AdviseStart:
        case LinkFrameKind::AdviseStop:
        case LinkFrameKind::Request:
            f.item = in.text("item");
            break;
        case LinkFrameKind::Answer: {
            f.result = in.u32("result");
            if (f.result != kLinkAnswerAck && f.result != kLinkAnswerNotProcessed) {
                throw linkFrameBadResult(f.result);
            }
            const std::uint32_t n = in.u32("data");
            // An acknowledgement without data is the ten bytes D1 07, 00 80 00 00, 00 00 00 00 and
            // leaves answerData at nullopt.
            if (n != 0) {
                f.answerData = in.textBody(n, "data");
            }
            break;
        }
        case LinkFrameKind::End:
            break;
        }
        // The fields must use up the packet exactly; an End frame, for instance, is two bytes and
        // a third makes it invalid.
        if (in.left() != 0) {
            throw LinkFrameFailure{LinkFrameError::TrailingBytes,
                                   std::to_string(in.left()) + " bytes after the last field"};
        }
        out.frame = std::move(f);
    } catch (LinkFrameFailure& failure) {
        out.error = failure.error;
        out.reason = std::move(failure.reason);
    }
    return out;
}

} // namespace tarvek::locallink
