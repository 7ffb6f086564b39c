#pragma once
// Sequential text files in the form the old runtime's Write #, Print #,
// Input # and Line Input # statements give them: the settings file
// Tarvekwin.ini, the labour-rate and unit-price files, the hand-off files
// between the calculation libraries and the cost estimate.
//
// The file is CP932 with CR LF line ends; a record is one or more fields
// separated by ",":
//   text     in double quotes: "アンカー"
//   number   plain decimal text with "." and no leading blank: 12, -32768,
//            2.2, -9E+10
//   Boolean  #TRUE# or #FALSE#
//
// Where we go beyond the old runtime (both only matter for texts it wrote
// wrongly): a '"' inside a text is written doubled and read back as one,
// so such a text survives the round trip; and a quoted text may run over
// line breaks until its closing quote.

#include "common/VbError.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tarvek {

// Integer types a Write # record takes; bool and char are not numbers here.
template <class T>
concept SeqInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

// One value of a Write # record. Integers of every width are written alike.
class SeqValue {
public:
    SeqValue(std::string_view text) : kind_(Kind::Text), text_(text) {}
    SeqValue(const char* text) : kind_(Kind::Text), text_(text) {}
    SeqValue(const std::string& text) : kind_(Kind::Text), text_(text) {}
    SeqValue(bool value) : kind_(Kind::Boolean), integer_(value ? 1 : 0) {}
    template <SeqInteger T> SeqValue(T value) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(value)) {}
    SeqValue(float value) : kind_(Kind::Single), single_(value) {}
    SeqValue(double value) : kind_(Kind::Double), double_(value) {}

private:
    friend class SeqWriter;
    enum class Kind { Text, Boolean, Integer, Single, Double };

    Kind kind_;
    std::string text_;
    std::int64_t integer_ = 0;
    float single_ = 0.0f;
    double double_ = 0.0;
};

// Builds a sequential file in memory and saves it in one step.
//
// Texts must be representable in CP932: a character it lacks raises
// VbError::kInvalidArgument and nothing of that record is written.
class SeqWriter {
public:
    // Write #: the values separated by "," and the record ended by CR LF.
    // No values give an empty line, as "Write #1," does.
    void write(std::initializer_list<SeqValue> values);
    void write(std::span<const SeqValue> values);
    void writeEmptyLine() { write({}); }

    // Print #: the text as it is, then CR LF.
    void printLine(std::string_view text);

    // The file so far (CP932).
    const std::string& bytes() const noexcept { return bytes_; }

    // Replaces the file at `path` with bytes() in one step (AtomicFile).
    void save(const std::filesystem::path& path) const;

    // How Write # spells a number. A Single or Double takes the old
    // runtime's text (7 or 15 significant digits, "1E-05", "-9E+10") when
    // that reads back as the same value, otherwise the shortest text that
    // does, in the same layout ("0.33333334").
    static std::string formatSingle(float value);
    static std::string formatDouble(double value);

private:
    std::string bytes_;
};

// One field read by Input #.
struct SeqField {
    enum class Kind {
        Quoted,   // a text in double quotes
        Unquoted, // anything else up to the next "," or line end, blanks removed
        Hashed,   // "#TRUE#", "#FALSE#" and the like; text holds what stands between the "#"
    };
    Kind kind = Kind::Unquoted;
    std::string text; // UTF-8
};

// Reads a sequential file field by field (Input #) or line by line
// (Line Input #). CR LF, LF and CR all end a line.
//
// Errors (VbError): reading when nothing is left, or a file that ends
// inside a quoted text, is kInputPastEnd (62); a value that does not fit
// the type asked for is kTypeMismatch (13) or kOverflow (6), and its field
// is consumed, so the caller may go on with the next one; bytes that are
// not CP932 are kInvalidFormat (321). Every message names the file and the
// line.
class SeqReader {
public:
    static constexpr int kInvalidFormat = VbError::kInvalidFileFormat;

    // Reads the whole file; a missing file is VbError::kFileNotFound.
    static SeqReader open(const std::filesystem::path& path);
    // A file image in memory (CP932); `name` appears in error messages.
    explicit SeqReader(std::string bytes, std::string name = "(memory)");

    // EOF(): true once every byte has been consumed. Input # consumes the
    // line end after a record's last field, so a file written by SeqWriter
    // is at its end right after its last value.
    bool eof() const noexcept { return pos_ >= bytes_.size(); }

    // 1-based line of the next byte to read.
    std::size_t lineNumber() const noexcept { return line_; }

    // Line Input #: the rest of the current line without its line end.
    std::string readLine();

    // Input #: the next field. Blanks and empty lines before it are skipped;
    // the "," or line end after it is consumed.
    SeqField readField();

    // Input # into a variable of the given type. A text: the field's text
    // (a hashed field as written, "#TRUE#"). A number: an empty field is 0,
    // #TRUE# is -1 and #FALSE# 0; Integer, Long and Byte round halves to
    // even. A Boolean: #TRUE#/#FALSE#, a number (not 0 is true), or the
    // words True and False.
    std::string readText();
    double readDouble();
    float readSingle();
    std::int16_t readInteger();
    std::int32_t readLong();
    std::uint8_t readByte();
    bool readBoolean();

private:
    // `line` 0: the current line.
    [[noreturn]] void fail(int number, std::string_view what, std::size_t line = 0) const;
    std::string decode(std::string_view bytes) const;
    void skipLineEnd();
    void skipToNextField();
    double readNumber(std::string_view typeName);

    std::string bytes_;
    std::string name_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t fieldLine_ = 1; // where the last field read began
};

} // namespace tarvek
