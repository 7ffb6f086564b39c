#pragma once
// Private-profile (INI) files as the Windows programs read and write them
// through GetPrivateProfileStringA and WritePrivateProfileStringA: the
// settings beside the program, the design-criteria files and the
// reaction-body safety factors. The files are CP932 on disk; names and
// values are UTF-8 here.
//
// Reading, as Windows does:
// - A line ends at CR LF, LF or a lone CR, so no value holds a line break;
//   a NUL ends a value.
// - "[name]" lines open sections; "key=value" lines inside a section are
//   entries; lines starting with ";" are comments; other lines and entries
//   before the first section are ignored.
// - Section and key names match ignoring ASCII case ("Color0" = "COLOR0");
//   full-width letters and Japanese names match exactly. When a section or a
//   key appears twice, the first one counts.
// - Names and values lose the blanks (space, tab) around them; a value in a
//   matching pair of double or single quotes loses the quotes.
// - A missing file reads as an empty one.
// - The caller's buffer size (255 bytes by default, the terminating NUL
//   included) cuts longer values to size - 1 CP932 bytes, never inside a
//   double-byte character.
//
// Writing keeps every byte of the file that the change does not touch:
// comments, blank lines, the spelling of other entries, other sections and
// each line's own line end. A changed entry keeps its key as spelled in the
// file and the blanks around "="; a new entry goes after the last entry of
// its section; a new section goes to the end of the file. New lines end in
// CR LF, or in LF when the file's first line does. A value that reading
// would change (blanks at either end, or itself in matching quotes) is
// written in double quotes, so every value reads back as written; writing the
// value an entry already gives leaves its bytes alone. The file is replaced
// in one step (AtomicFile); the folder must exist, as on Windows.
//
// Errors (VbError): a file that exists but cannot be read or written gets
// the file error numbers of FileError.h; a name or value that CP932 cannot
// hold, or that would break the file's structure (a line break, "=" in a
// key, "]" in a section name, an empty name, a NUL), is refused with
// kInvalidArgument, naming file, section and key, before anything changes;
// a section or entry line that is not valid CP932 raises kInvalidFormat
// (321, "Invalid file format"), naming the file and line. Comments and ignored lines are never decoded, so a
// stray byte there does no harm.

#include "common/VbError.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek {

class IniFile {
public:
    // The buffer size the programs pass to GetPrivateProfileStringA.
    static constexpr int kDefaultBufferSize = 255;
    // Runtime error number of a file whose bytes are not what they should be.
    static constexpr int kInvalidFormat = VbError::kInvalidFileFormat;

    // An empty file without a path (save() needs saveAs()).
    IniFile() = default;
    // Loads the file; a missing file gives an empty one that save() creates.
    explicit IniFile(std::filesystem::path path);
    // A file image already in memory (CP932 bytes).
    static IniFile fromBytes(std::string_view cp932, std::filesystem::path path = {});

    const std::filesystem::path& path() const noexcept { return path_; }
    // Whether the file was there when it was loaded.
    bool existed() const noexcept { return existed_; }
    // Whether a change was made since loading or the last save.
    bool modified() const noexcept { return modified_; }

    // The entry's value as Windows hands it out (blanks and quotes removed),
    // uncut; nullopt when the section or the key is missing. A key written
    // as "key=" is present with an empty value.
    std::optional<std::string> readRaw(std::string_view section, std::string_view key) const;

    // GetPrivateProfileStringA: the value, or `defaultValue` (without its
    // trailing blanks) when the entry is missing, cut to bufferSize - 1
    // bytes. A buffer size below 1 gives an empty text.
    std::string read(std::string_view section, std::string_view key, std::string_view defaultValue = {},
                     int bufferSize = kDefaultBufferSize) const;

    // Every entry of the section in file order, keys as spelled in the file
    // and values as readRaw gives them; empty for a missing section.
    std::vector<std::pair<std::string, std::string>> readSection(std::string_view section) const;

    std::vector<std::string> sectionNames() const;
    bool hasSection(std::string_view section) const;

    // WritePrivateProfileStringA with a value: replaces the entry's value or
    // adds the entry (and its section). Writing the value the entry already
    // has changes nothing.
    void write(std::string_view section, std::string_view key, std::string_view value);
    // WritePrivateProfileStringA without a value: removes the entry.
    void deleteKey(std::string_view section, std::string_view key);
    // WritePrivateProfileStringA without a key: removes the section's header
    // and every line up to the next section.
    void deleteSection(std::string_view section);

    // The file image as it would be saved (CP932 bytes).
    std::string bytes() const;

    // Replaces the file at path() with bytes().
    void save();
    // Saves to another path, which becomes path().
    void saveAs(const std::filesystem::path& path);

    // One call, one file access: the profile functions with the path per
    // call. For many entries of one file, load an IniFile once instead.
    static std::optional<std::string> readRawFrom(const std::filesystem::path& path, std::string_view section,
                                                  std::string_view key);
    static std::string readFrom(const std::filesystem::path& path, std::string_view section, std::string_view key,
                                std::string_view defaultValue = {}, int bufferSize = kDefaultBufferSize);
    // These save only when the file changes: deleting what is not there
    // leaves the file (or its absence) alone.
    static void writeTo(const std::filesystem::path& path, std::string_view section, std::string_view key,
                        std::string_view value);
    static void deleteKeyFrom(const std::filesystem::path& path, std::string_view section, std::string_view key);
    static void deleteSectionFrom(const std::filesystem::path& path, std::string_view section);

private:
    enum class Kind { Blank, Comment, Section, Entry, Other };

    struct Line {
        std::string bytes; // CP932, without the line end
        std::string end;   // "\r\n", "\n", or "" on an unterminated last line
        Kind kind = Kind::Other;
        std::string name;           // section or key name, UTF-8, blanks removed
        std::string folded;         // name with ASCII letters in lower case
        std::string value;          // entry value, UTF-8, blanks removed, quotes kept
        std::size_t valueStart = 0; // entry: where the value starts in `bytes`
    };

    struct SectionSpan {
        std::size_t header; // line of "[name]"
        std::size_t end;    // line of the next section header, or lines_.size()
    };

    void parse(std::string_view cp932);
    void parseLine(Line& line, std::size_t lineNumber) const;
    void reindex();
    std::size_t findSection(std::string_view folded) const;
    std::size_t findEntry(std::size_t section, std::string_view folded) const;
    void insertLine(std::size_t at, std::string bytes);

    std::filesystem::path path_;
    std::vector<Line> lines_;
    std::vector<SectionSpan> sections_;
    std::string newLine_ = "\r\n";
    bool existed_ = false;
    bool modified_ = false;
};

} // namespace tarvek
