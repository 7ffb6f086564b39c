/*
 * Turns values into CP932 bytes and back by way of two separate in-memory buffers. On the writing
 * side each record or line is encoded and appended to the buffer, and save hands the finished
 * bytes to AtomicFile. On the reading side the file is loaded whole and a byte position and a line
 * counter move through it together. The typed reads go through readField, which also consumes the
 * separator, and then convert the text it returns. Failures on both sides are raised as VbError,
 * and the reader's own go through fail so that the message carries the file name and a line.
 */
#include "common/SeqFile.h"

#include "common/TextTrim.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/VbError.h"
#include "common/cp932.h"
#include "common/vb.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

namespace tarvek {
namespace fs = std::filesystem;

namespace {

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s)
{
    return text::TrimAny(s, text::kSpaceTab);
}

// Folds only A to Z, which is enough for the words TRUE and FALSE it is used on. Bytes of
// multi-byte characters have to match exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string encode(std::string_view text)
{
    // The converter's own exception is turned into a VbError, so callers of the writer have one
    // error type to catch. The refused text is quoted in the message.
    try {
        return cp932::fromUtf8(text);
    } catch (const cp932::ConversionError&) {
        throw VbError(VbError::kInvalidArgument, "Shift-JIS にない文字を含む文字列は書けません: " + std::string(text));
    }
}

// The shortest text that reads back as `value`, laid out like the old
// runtime's: E notation when the decimal exponent is below -4 or at least
// `precision`, otherwise plain decimals.
template <class T> std::string shortestText(T value, int precision)
{
    // 64 bytes leave ample room: the longest shortest-form double, such as
    // -2.2250738585072014e-308, takes 24. That is why the result code is not checked.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view s(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::string out;
    if (s.front() == '-') {
        out += '-';
        s.remove_prefix(1);
    }
    // The scientific form is split into bare digits and an exponent, from which the layouts below
    // are built. The float 0.33333334 arrives as 3.3333334e-01 and becomes digits 33333334 with
    // exponent -1.
    const std::size_t e = s.find('e');
    std::string digits;
    for (char c : s.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    std::string_view exponentText = s.substr(e + 1);
    // from_chars does not accept a leading plus sign, so it is taken off first; otherwise the
    // exponent would stay 0.
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // With precision 7 the float 16777216 has digits 16777216 and exponent 7, so it takes this
    // branch and becomes 1.6777216E+07. With exponent 6 it would have been plain decimals.
    if (exponent < -4 || exponent >= precision) {
        out += digits.front();
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        const std::string magnitude = std::to_string(std::abs(exponent));
        out += exponent < 0 ? "E-" : "E+";
        // The exponent is padded to at least two digits: 5 gives 05, while 10 and 100 stay as they
        // are.
        out += magnitude.size() < 2 ? "0" + magnitude : magnitude;
    } else if (exponent < 0) {
        out += "0.";
        // Exponent -1 needs no zero after the point, and -3 needs two: digits 12 give 0.0012.
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        // An exponent of n means n + 1 digits before the point. Digits 12345678 with exponent 6
        // become 1234567.8, while digits 12 with exponent 3 are filled up to 1200.
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole);
            out += '.';
            out += digits.substr(whole);
        }
    }
    return out;
}

// The whole text must be consumed and the result must equal the value exactly. Parsing straight
// into T matters, because a float checked by way of a double could be rounded twice.
template <class T> bool readsBackAs(const std::string& text, T value)
{
    T back{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && back == value;
}

// A number in the plain form Write # gives it ("-12", "2.2", "-9E+10"),
// read exactly as T. Anything else (other forms, out of range) is left to
// the runtime's general conversion.
template <class T> std::optional<T> parsePlain(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // from_chars would also take words such as inf and nan; this character set keeps them out. An
    // empty text passes here but is refused by from_chars below.
    if (text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
        return std::nullopt;
    }
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end of the text rejects forms such as 1-2, where from_chars would stop after
    // the 1 and report success.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// ---- Writing ---------------------------------------------------------------

std::string SeqWriter::formatSingle(float value)
{
    std::string text = vb::CStr(value);
    // The 7 only decides where shortestText changes to E notation. It does not limit the digits,
    // which may be more when that is what it takes to get the value back.
    return readsBackAs(text, value) ? text : shortestText(value, 7);
}

std::string SeqWriter::formatDouble(double value)
{
    std::string text = vb::CStr(value);
    return readsBackAs(text, value) ? text : shortestText(value, 15);
}

void SeqWriter::write(std::initializer_list<SeqValue> values)
{
    write(std::span<const SeqValue>(values.begin(), values.size()));
}

void SeqWriter::write(std::span<const SeqValue> values)
{
    // The record is built whole first, so that a refused value leaves no
    // half record behind.
    std::string record;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const SeqValue& v = values[i];
        if (i > 0) {
            record += ',';
        }
        switch (v.kind_) {
        case SeqValue::Kind::Text:
            record += '"';
            // Quotes are doubled after encoding, on the CP932 bytes. This works because 0x22 never
            // occurs as a trail byte, so a match is a real quote: 5" becomes "5""" in the file.
            for (char c : encode(v.text_)) {
                record += c;
                if (c == '"') {
                    record += '"';
                }
            }
            record += '"';
            break;
        case SeqValue::Kind::Boolean:
            record += v.integer_ != 0 ? "#TRUE#" : "#FALSE#";
            break;
        case SeqValue::Kind::Integer:
            record += std::to_string(v.integer_);
            break;
        case SeqValue::Kind::Single:
            record += formatSingle(v.single_);
            break;
        case SeqValue::Kind::Double:
            record += formatDouble(v.double_);
            break;
        }
    }
    record += "\r\n";
    bytes_ += record;
}

void SeqWriter::printLine(std::string_view text)
{
    // encode throws before anything is appended, so a refused line leaves the buffer as it was.
    bytes_ += encode(text);
    bytes_ += "\r\n";
}

void SeqWriter::save(const fs::path& path) const
{
    AtomicFile::write(path, bytes_);
}

// ---- Reading ---------------------------------------------------------------

SeqReader SeqReader::open(const fs::path& path)
{
    return SeqReader(readFileBytes(path), path.string());
}

SeqReader::SeqReader(std::string bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {}

// Callers pass a line of their own when line_ has already moved past the place at fault, as it has
// once a field and its line end are consumed.
void SeqReader::fail(int number, std::string_view what, std::size_t line) const
{
    throw VbError(number,
                  std::string(what) + ": " + name_ + " (" + std::to_string(line != 0 ? line : line_) + " 行目)");
}

std::string SeqReader::decode(std::string_view bytes) const
{
    try {
        return cp932::toUtf8(bytes);
    } catch (const cp932::ConversionError&) {
        fail(kInvalidFormat, "Shift-JIS でない文字があります");
    }
}

// Must be called with pos_ on a CR or LF inside the buffer. CR LF is stepped over as a pair and
// counts as one line.
void SeqReader::skipLineEnd()
{
    if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') {
        ++pos_;
    }
    ++pos_;
    ++line_;
}

std::string SeqReader::readLine()
{
    if (eof()) {
        fail(VbError::kInputPastEnd, "ファイルの終わりを越えて読もうとしました");
    }
    const std::size_t start = pos_;
    // Scanning raw bytes is enough, since CP932 trail bytes start at 0x40 and cannot look like CR
    // or LF.
    while (pos_ < bytes_.size() && !isLineBreak(bytes_[pos_])) {
        ++pos_;
    }
    std::string text = decode(std::string_view(bytes_).substr(start, pos_ - start));
    // The last line may lack a line end, in which case there is nothing to step over and the
    // reader is at its end.
    if (pos_ < bytes_.size()) {
        skipLineEnd();
    }
    return text;
}

// Called right after a closing quote. It moves past the separator, so the next read starts on the
// following field; in "A" x,12 that is the 1.
void SeqReader::skipToNextField()
{
    while (pos_ < bytes_.size() && isBlank(bytes_[pos_])) {
        ++pos_;
    }
    // Anything between a closing quote and the next "," or line end was
    // dropped by the old runtime as well.
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineBreak(bytes_[pos_])) {
        ++pos_;
    }
    if (pos_ >= bytes_.size()) {
        return;
    }
    if (bytes_[pos_] == ',') {
        ++pos_;
    } else {
        skipLineEnd();
    }
}

SeqField SeqReader::readField()
{
    // A comma is not skipped here. In 1,,2 the second read therefore starts on a comma and returns
    // an empty unquoted field instead of sliding on to the 2.
    while (pos_ < bytes_.size() && (isBlank(bytes_[pos_]) || isLineBreak(bytes_[pos_]))) {
        if (isLineBreak(bytes_[pos_])) {
            skipLineEnd();
        } else {
            ++pos_;
        }
    }
    // Checked after the skipping, so a remainder of blanks and empty lines counts as the end of
    // the file too.
    if (eof()) {
        fail(VbError::kInputPastEnd, "ファイルの終わりを越えて読もうとしました");
    }

    // Recorded once the field's first byte is reached, so a later conversion error names the line
    // the field stands on, even if its line end has been consumed by then.
    fieldLine_ = line_;
    SeqField field;
    if (bytes_[pos_] == '"') {
        // '"' (0x22) is never the second byte of a CP932 character, so the
        // closing quote is found on the bytes.
        const std::size_t firstLine = line_;
        ++pos_;
        std::string raw;
        for (;;) {
            if (pos_ >= bytes_.size()) {
                fail(VbError::kInputPastEnd, "閉じる引用符がないままファイルが終わっています", firstLine);
            }
            const char c = bytes_[pos_];
            if (c == '"') {
                // A doubled quote stands for one quote and the text goes on; a single one closes
                // it.
                if (pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '"') {
                    raw += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            // Keeps the line counter right inside a text that spans lines. For CR LF the count
            // happens at the LF, and a CR counts only when no LF follows it.
            if (c == '\n' || (c == '\r' && (pos_ + 1 >= bytes_.size() || bytes_[pos_ + 1] != '\n'))) {
                ++line_;
            }
            raw += c;
            ++pos_;
        }
        field.kind = SeqField::Kind::Quoted;
        field.text = decode(raw);
        skipToNextField();
        return field;
    }

    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineBreak(bytes_[pos_])) {
        ++pos_;
    }
    const std::string_view raw = trim(std::string_view(bytes_).substr(start, pos_ - start));
    // The length test keeps a lone # out: its first and last character are the same byte, and size
    // - 2 below would wrap around.
    if (raw.size() >= 2 && raw.front() == '#' && raw.back() == '#') {
        field.kind = SeqField::Kind::Hashed;
        field.text = decode(raw.substr(1, raw.size() - 2));
    } else {
        field.kind = SeqField::Kind::Unquoted;
        field.text = decode(raw);
    }
    if (pos_ < bytes_.size()) {
        if (bytes_[pos_] == ',') {
            ++pos_;
        } else {
            skipLineEnd();
        }
    }
    return field;
}

std::string SeqReader::readText()
{
    SeqField field = readField();
    return field.kind == SeqField::Kind::Hashed ? "#" + field.text + "#" : std::move(field.text);
}

// The field is consumed before it is converted, so after a conversion error the reader already
// stands on the next one. Quoted and unquoted fields are treated alike, so "12" in quotes also
// reads as 12.
double SeqReader::readNumber(std::string_view typeName)
{
    const SeqField field = readField();
    if (field.kind == SeqField::Kind::Hashed) {
        if (equalsIgnoringCase(field.text, "TRUE")) {
            return -1.0;
        }
        if (equalsIgnoringCase(field.text, "FALSE")) {
            return 0.0;
        }
    } else {
        const std::string_view text = trim(field.text);
        if (text.empty()) {
            return 0.0;
        }
        // The exact parse comes first, and vb::CDbl sees only what that refuses.
        if (std::optional<double> plain = parsePlain<double>(text)) {
            return *plain;
        }
        try {
            return vb::CDbl(text);
        } catch (const VbError& e) {
            fail(e.number(), std::string(typeName) + " として読めない値です: " + field.text, fieldLine_);
        }
    }
    // Only hashed fields other than TRUE and FALSE get here, because the branch above either
    // returns or throws.
    fail(VbError::kTypeMismatch, std::string(typeName) + " として読めない値です: #" + field.text + "#", fieldLine_);
}

double SeqReader::readDouble()
{
    return readNumber("Double");
}

float SeqReader::readSingle()
{
    // Read straight into a float where the text allows: going through a
    // double first could round twice and miss the value that was written.
    const std::size_t mark = pos_;
    const std::size_t markLine = line_;
    const SeqField field = readField();
    if (field.kind != SeqField::Kind::Hashed) {
        if (std::optional<float> plain = parsePlain<float>(trim(field.text))) {
            return *plain;
        }
    }
    // Goes back to the start of the field and reads it again through the general conversion. The
    // line counter has to be restored with the position, or lines would be counted twice.
    pos_ = mark;
    line_ = markLine;
    const double value = readNumber("Single");
    // A finite double beyond the float range, such as 1E+39, is reported before the cast. An
    // infinite value passes through as infinity.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        fail(VbError::kOverflow, "Single の範囲を超える値です", fieldLine_);
    }
    return static_cast<float>(value);
}

std::int16_t SeqReader::readInteger()
{
    const double value = readNumber("Integer");
    try {
        return vb::CInt(value);
    } catch (const VbError& e) {
        fail(e.number(), "Integer の範囲を超える値です", fieldLine_);
    }
}

std::int32_t SeqReader::readLong()
{
    const double value = readNumber("Long");
    try {
        return vb::CLng(value);
    } catch (const VbError& e) {
        fail(e.number(), "Long の範囲を超える値です", fieldLine_);
    }
}

std::uint8_t SeqReader::readByte()
{
    const double value = readNumber("Byte");
    std::int16_t rounded = 0;
    try {
        // CInt is borrowed for its rounding. Its own overflow is mapped to -1, so the single test
        // below covers both failures, and because that test follows the rounding, 255.4 is
        // accepted as 255.
        rounded = vb::CInt(value);
    } catch (const VbError&) {
        rounded = -1;
    }
    if (rounded < 0 || rounded > 255) {
        fail(VbError::kOverflow, "Byte の範囲を超える値です", fieldLine_);
    }
    return static_cast<std::uint8_t>(rounded);
}

bool SeqReader::readBoolean()
{
    const std::size_t mark = pos_;
    const std::size_t markLine = line_;
    const SeqField field = readField();
    if (field.kind != SeqField::Kind::Hashed) {
        const std::string_view text = trim(field.text);
        if (equalsIgnoringCase(text, "True")) {
            return true;
        }
        if (equalsIgnoringCase(text, "False")) {
            return false;
        }
    }
    // Anything but the two words is read again as a number: #TRUE# gives -1 and so true, an empty
    // field gives 0 and so false.
    pos_ = mark;
    line_ = markLine;
    return readNumber("Boolean") != 0.0;
}

} // namespace tarvek
