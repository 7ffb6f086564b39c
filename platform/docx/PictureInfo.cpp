/*
 * Tells a picture's kind from its first bytes, then hands it to that format's parser, which digs
 * out pixel size and resolution by byte offset. The pixel formats all end in Sized, which rejects
 * absurd sizes, fills in a default resolution and converts to EMU; EMF states a physical frame and
 * does its own conversion. The parsers rely on the signature and length tests of ExaminePicture,
 * so they are not meant to be called on their own. FittedSize then scales such a result into a
 * box.
 */
#include "platform/docx/PictureInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tarvek::docx {

namespace {

// Neither this nor the readers below check bounds, so the caller must know that the bytes exist.
// The casts through unsigned char matter: where char is signed, 0xFF would otherwise widen to a
// negative number and set the upper bits.
std::uint32_t Be16(std::string_view b, std::size_t at)
{
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8) | static_cast<unsigned char>(b[at + 1]);
}
std::uint32_t Be32(std::string_view b, std::size_t at)
{
    return (Be16(b, at) << 16) | Be16(b, at + 2);
}
std::uint32_t Le16(std::string_view b, std::size_t at)
{
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8) | static_cast<unsigned char>(b[at]);
}
std::uint32_t Le32(std::string_view b, std::size_t at)
{
    return (Le16(b, at + 2) << 16) | Le16(b, at);
}
std::int32_t LeI32(std::string_view b, std::size_t at)
{
    return static_cast<std::int32_t>(Le32(b, at));
}

// Pictures wider or higher than this many pixels are not believed.
constexpr std::int64_t kMaxPixels = 100000;

std::optional<PictureInfo> Sized(const char* ext, const char* type, std::int64_t w, std::int64_t h, double dpiX,
                                 double dpiY)
{
    if (w <= 0 || h <= 0 || w > kMaxPixels || h > kMaxPixels)
        return std::nullopt;
    // The negated range also catches the 0 that parsers leave when no resolution was found, and
    // negative values from BMP. The axes fall back separately.
    if (!(dpiX >= 1 && dpiX <= 100000))
        dpiX = 96;
    if (!(dpiY >= 1 && dpiY <= 100000))
        dpiY = 96;
    PictureInfo info;
    info.extension = ext;
    info.contentType = type;
    // 300 pixels at 96 dpi give 300 * 914400 / 96 = 2857500 EMU. With the limits above, even 1
    // pixel at 100000 dpi rounds to 9, so a side is never 0 and FittedSize can divide by it.
    info.widthEmu = std::llround(static_cast<double>(w) * kEmuPerInch / dpiX);
    info.heightEmu = std::llround(static_cast<double>(h) * kEmuPerInch / dpiY);
    return info;
}

std::optional<PictureInfo> Png(std::string_view b)
{
    // 33 bytes are the 8-byte signature and the complete IHDR chunk: length, type, 13 bytes of
    // data and checksum.
    if (b.size() < 33 || b.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::int64_t w = Be32(b, 16), h = Be32(b, 20);
    double dpiX = 0, dpiY = 0;
    // The resolution chunk, when there is one, comes before the image data.
    std::size_t at = 8;
    while (at + 8 <= b.size()) {
        const std::uint32_t length = Be32(b, at);
        const std::string_view type = b.substr(at + 4, 4);
        if (type == "IDAT" || type == "IEND")
            break;
        // Only unit 1, pixels per metre, gives a real resolution: 3780 per metre * 0.0254 is about
        // 96 dpi. Other units state just an aspect ratio and leave the default.
        if (type == "pHYs" && length == 9 && at + 8 + 9 <= b.size() && b[at + 16] == 1) {
            dpiX = Be32(b, at + 8) * 0.0254;
            dpiY = Be32(b, at + 12) * 0.0254;
        }
        if (length > b.size())
            break;
        // 12 covers the length, type and checksum fields around the data, so the walk goes from
        // IHDR at 8 to 8 + 12 + 13 = 33.
        at += 12 + static_cast<std::size_t>(length);
    }
    return Sized("png", "image/png", w, h, dpiX, dpiY);
}

std::optional<PictureInfo> Jpeg(std::string_view b)
{
    double dpiX = 0, dpiY = 0;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF)
            return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(b[at + 1]);
        // A marker may be preceded by extra 0xFF fill bytes; step over one at a time.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // The stated length counts its own two bytes but not the marker, hence length - 2 for the
        // segment and 2 + length for the step to the next one.
        const std::size_t length = Be16(b, at + 2);
        if (length < 2 || at + 2 + length > b.size())
            return std::nullopt;
        const std::string_view segment = b.substr(at + 4, length - 2);
        if (marker == 0xE0 && segment.size() >= 12 && segment.substr(0, 5) == std::string_view("JFIF\0", 5)) {
            const int units = static_cast<unsigned char>(segment[7]);
            const double x = Be16(segment, 8), y = Be16(segment, 10);
            if (units == 1) {
                dpiX = x;
                dpiY = y;
            } else if (units == 2) {
                dpiX = x * 2.54;
                dpiY = y * 2.54;
            }
        }
        // C4, C8 and CC lie within the range of frame markers but do not start a frame, so they
        // carry no picture size.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (segment.size() < 5)
                return std::nullopt;
            // A frame header holds one byte of precision, then height before width.
            return Sized("jpeg", "image/jpeg", Be16(segment, 3), Be16(segment, 1), dpiX, dpiY);
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureInfo> Gif(std::string_view b)
{
    if (b.size() < 10)
        return std::nullopt;
    return Sized("gif", "image/gif", Le16(b, 6), Le16(b, 8), 96, 96);
}

std::optional<PictureInfo> Bmp(std::string_view b)
{
    if (b.size() < 30)
        return std::nullopt;
    const std::uint32_t header = Le32(b, 14);
    std::int64_t w = 0, h = 0;
    double dpiX = 0, dpiY = 0;
    if (header == 12) {
        w = Le16(b, 18);
        h = Le16(b, 20);
    } else if (header >= 40 && b.size() >= 46) {
        w = LeI32(b, 18);
        // A negative height means rows stored top down, not an invalid size. Widening before
        // taking the absolute value keeps the lowest 32-bit number from overflowing.
        h = std::llabs(static_cast<long long>(LeI32(b, 22)));
        dpiX = LeI32(b, 38) * 0.0254;
        dpiY = LeI32(b, 42) * 0.0254;
    } else {
        return std::nullopt;
    }
    return Sized("bmp", "image/bmp", w, h, dpiX, dpiY);
}

std::optional<PictureInfo> Emf(std::string_view b)
{
    // The header record's frame is in hundredths of a millimetre.
    const std::int64_t w = static_cast<std::int64_t>(LeI32(b, 32)) - LeI32(b, 24);
    // Subtracting in 64 bits keeps extreme corner values from overflowing. A frame 21000 units
    // wide is 210 mm, that is 21000 * 36000 / 100 = 7560000 EMU.
    const std::int64_t h = static_cast<std::int64_t>(LeI32(b, 36)) - LeI32(b, 28);
    if (w <= 0 || h <= 0 || w > 10000000 || h > 10000000)
        return std::nullopt;
    PictureInfo info;
    info.extension = "emf";
    info.contentType = "image/x-emf";
    info.widthEmu = w * kEmuPerMm / 100;
    info.heightEmu = h * kEmuPerMm / 100;
    return info;
}

} // namespace

std::optional<PictureInfo> ExaminePicture(std::string_view b)
{
    if (b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8))
        return Png(b);
    if (b.size() >= 3 && b.substr(0, 3) == "\xFF\xD8\xFF")
        return Jpeg(b);
    if (b.size() >= 6 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a"))
        return Gif(b);
    if (b.size() >= 2 && b.substr(0, 2) == "BM")
        return Bmp(b);
    // The 44 bytes asked for here also cover the frame fields that Emf reads without a test of its
    // own.
    if (b.size() >= 44 && Le32(b, 0) == 1 && Le32(b, 40) == 0x464D4520)
        return Emf(b);
    return std::nullopt;
}

std::pair<std::int64_t, std::int64_t> FittedSize(const PictureInfo& info, double widthMm, double heightMm)
{
    const double cx = static_cast<double>(info.widthEmu), cy = static_cast<double>(info.heightEmu);
    const double w = std::max(widthMm, 0.0) * kEmuPerMm, h = std::max(heightMm, 0.0) * kEmuPerMm;
    double scale = 1;
    // The smaller ratio keeps both sides within the box: 2857500 x 1905000 in 50 x 50 mm (1800000
    // EMU a side) becomes 1800000 x 1200000. A ratio above 1 enlarges the picture.
    if (w > 0 && h > 0)
        scale = std::min(w / cx, h / cy);
    else if (w > 0)
        scale = w / cx;
    else if (h > 0)
        scale = h / cy;
    return {std::max<std::int64_t>(1, std::llround(cx * scale)), std::max<std::int64_t>(1, std::llround(cy * scale))};
}

} // namespace tarvek::docx
