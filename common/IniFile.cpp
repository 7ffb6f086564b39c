#include "common/IniFile.h"

#include "common/TextTrim.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/VbError.h"
#include "common/basUnicode.h"
#include "common/cp932.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace tarvek {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t npos = static_cast<std::size_t>(-1);

// What the profile functions take for blanks around names and values.
constexpr std::string_view kBlanks = " \t\r\f\v";

bool isBlank(char c)
{
    return kBlanks.find(c) != std::string_view::npos;
}

std::string_view trim(std::string_view s)
{
    return text::TrimAny(s, kBlanks);
}

std::string_view trimEnd(std::string_view s)
{
    return text::TrimTrailingAny(s, kBlanks);
}

// UTF-8 bytes of non-ASCII characters are all above 0x7F, so folding ASCII
// letters byte by byte leaves Japanese names intact. (On CP932 bytes it
// would not: second bytes include "A" to "z".)
std::string foldCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string withoutQuotes(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

// The whole file, or nullopt when there is none (a missing folder included,
// as the profile functions see it).
// Windows reads a missing profile file as an empty one.
std::optional<std::string> readWholeFile(const fs::path& path)
{
    std::error_code ec;
    if (!fs::exists(path, ec) && !ec) {
        return std::nullopt;
    }
    return readFileBytes(path);
}

std::string toFileBytes(std::string_view text, const char* what)
{
    try {
        return cp932::fromUtf8(text);
    } catch (const cp932::ConversionError&) {
        throw VbError(VbError::kInvalidArgument,
                      std::string("設定ファイルに書けない文字を含む") + what + "です: " + std::string(text));
    }
}

void refuseIf(bool bad, const char* what, std::string_view text)
{
    if (bad) {
        throw VbError(VbError::kInvalidArgument,
                      std::string("設定ファイルに書けない") + what + "です: " + std::string(text));
    }
}

// The value as it goes into the file so that reading gives it back: the
// reader drops the blanks around a value and one pair of matching quotes, so
// a value with blanks at either end, or that is itself in a matching pair of
// quotes, is written in double quotes.
std::string quotedForFile(std::string_view value)
{
    const bool blankEnds = !value.empty() && (isBlank(value.front()) || isBlank(value.back()));
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    if (!blankEnds && !quoted) {
        return std::string(value);
    }
    return '"' + std::string(value) + '"';
}

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

void checkSectionName(std::string_view section)
{
    refuseIf(trim(section).empty() || hasLineBreak(section) || section.find(']') != std::string_view::npos,
             "セクション名", section);
}

void checkKeyName(std::string_view key)
{
    const std::string_view trimmed = trim(key);
    refuseIf(trimmed.empty() || trimmed.front() == '[' || trimmed.front() == ';' || hasLineBreak(key) ||
                 key.find('=') != std::string_view::npos,
             "キー名", key);
}

} // namespace

IniFile::IniFile(fs::path path) : path_(std::move(path))
{
    if (std::optional<std::string> bytes = readWholeFile(path_)) {
        existed_ = true;
        parse(*bytes);
    }
}

IniFile IniFile::fromBytes(std::string_view cp932, fs::path path)
{
    IniFile file;
    file.path_ = std::move(path);
    file.existed_ = true;
    file.parse(cp932);
    return file;
}

void IniFile::parse(std::string_view bytes)
{
    // A line ends at CR LF, LF or a lone CR, as the profile functions see
    // it; so no value read here holds a line break, and every value read can
    // be written back.
    lines_.clear();
    bool endSeen = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t brk = bytes.find_first_of("\r\n", pos);
        Line line;
        if (brk == std::string_view::npos) {
            line.bytes.assign(bytes.substr(pos));
            pos = bytes.size();
        } else {
            line.bytes.assign(bytes.substr(pos, brk - pos));
            const bool crlf = bytes[brk] == '\r' && brk + 1 < bytes.size() && bytes[brk + 1] == '\n';
            line.end = crlf ? "\r\n" : std::string(1, bytes[brk]);
            if (!endSeen && line.end != "\r") {
                newLine_ = line.end;
                endSeen = true;
            }
            pos = brk + line.end.size();
        }
        parseLine(line, lines_.size() + 1);
        lines_.push_back(std::move(line));
    }
    reindex();
}

void IniFile::parseLine(Line& line, std::size_t lineNumber) const
{
    const auto decode = [&](std::string_view part) {
        try {
            return cp932::toUtf8(part);
        } catch (const cp932::ConversionError&) {
            throw VbError(kInvalidFormat, "設定ファイルの " + std::to_string(lineNumber) +
                                              " 行目に Shift-JIS でない文字があります: " + path_.string());
        }
    };

    line.name.clear();
    line.folded.clear();
    line.value.clear();
    const std::string_view content = trim(line.bytes);
    if (content.empty()) {
        line.kind = Kind::Blank;
        return;
    }
    if (content.front() == ';') {
        line.kind = Kind::Comment;
        return;
    }
    if (content.front() == '[') {
        // "]" may be the second byte of a CP932 character, so the name is
        // looked for in the decoded text.
        const std::string text = decode(content);
        const std::size_t close = text.find(']');
        if (close == std::string::npos) {
            line.kind = Kind::Other;
            return;
        }
        line.kind = Kind::Section;
        line.name = std::string(trim(std::string_view(text).substr(1, close - 1)));
        line.folded = foldCase(line.name);
        return;
    }
    // "=" (0x3D) is never the second byte of a CP932 character.
    const std::size_t equals = line.bytes.find('=');
    const std::string_view key =
        equals == std::string::npos ? std::string_view{} : trim(std::string_view(line.bytes).substr(0, equals));
    if (key.empty()) {
        line.kind = Kind::Other;
        return;
    }
    std::size_t valueStart = equals + 1;
    while (valueStart < line.bytes.size() && isBlank(line.bytes[valueStart])) {
        ++valueStart;
    }
    line.kind = Kind::Entry;
    line.name = decode(key);
    line.folded = foldCase(line.name);
    // A NUL ends the value, as it does for every C reader of the file; the
    // writer refuses one, so what is read can always be written.
    std::string_view valueBytes = std::string_view(line.bytes).substr(valueStart);
    valueBytes = valueBytes.substr(0, valueBytes.find('\0'));
    line.value = decode(trimEnd(valueBytes));
    line.valueStart = valueStart;
}

void IniFile::reindex()
{
    sections_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section) {
            if (!sections_.empty()) {
                sections_.back().end = i;
            }
            sections_.push_back({i, lines_.size()});
        }
    }
}

std::size_t IniFile::findSection(std::string_view folded) const
{
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        if (lines_[sections_[s].header].folded == folded) {
            return s;
        }
    }
    return npos;
}

std::size_t IniFile::findEntry(std::size_t section, std::string_view folded) const
{
    const SectionSpan& span = sections_[section];
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        if (lines_[i].kind == Kind::Entry && lines_[i].folded == folded) {
            return i;
        }
    }
    return npos;
}

std::optional<std::string> IniFile::readRaw(std::string_view section, std::string_view key) const
{
    const std::size_t s = findSection(foldCase(trim(section)));
    if (s == npos) {
        return std::nullopt;
    }
    const std::size_t line = findEntry(s, foldCase(trim(key)));
    if (line == npos) {
        return std::nullopt;
    }
    return withoutQuotes(lines_[line].value);
}

std::string IniFile::read(std::string_view section, std::string_view key, std::string_view defaultValue,
                          int bufferSize) const
{
    if (bufferSize < 1) {
        return {};
    }
    std::optional<std::string> value = readRaw(section, key);
    std::string text = value ? std::move(*value) : std::string(trimEnd(defaultValue));
    // A CP932 text is never longer than its UTF-8 form, so a short UTF-8
    // text needs no measuring.
    const auto limit = static_cast<std::size_t>(bufferSize - 1);
    if (text.size() > limit) {
        text = basUnicode::AnsiLeft(text, bufferSize - 1);
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> IniFile::readSection(std::string_view section) const
{
    std::vector<std::pair<std::string, std::string>> entries;
    const std::size_t s = findSection(foldCase(trim(section)));
    if (s == npos) {
        return entries;
    }
    for (std::size_t i = sections_[s].header + 1; i < sections_[s].end; ++i) {
        if (lines_[i].kind == Kind::Entry) {
            entries.emplace_back(lines_[i].name, withoutQuotes(lines_[i].value));
        }
    }
    return entries;
}

std::vector<std::string> IniFile::sectionNames() const
{
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const SectionSpan& span : sections_) {
        names.push_back(lines_[span.header].name);
    }
    return names;
}

bool IniFile::hasSection(std::string_view section) const
{
    return findSection(foldCase(trim(section))) != npos;
}

void IniFile::insertLine(std::size_t at, std::string bytes)
{
    // The line before the new one may be an unterminated last line.
    if (at > 0 && lines_[at - 1].end.empty()) {
        lines_[at - 1].end = newLine_;
    }
    Line line;
    line.bytes = std::move(bytes);
    line.end = newLine_;
    parseLine(line, at + 1);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void IniFile::write(std::string_view section, std::string_view key, std::string_view value)
{
    std::string sectionBytes;
    std::string keyBytes;
    std::string valueBytes;
    try {
        checkSectionName(section);
        checkKeyName(key);
        // A NUL would end the value for every reader of the file.
        refuseIf(hasLineBreak(value) || value.find('\0') != std::string_view::npos, "値", value);
        section = trim(section);
        key = trim(key);
        sectionBytes = toFileBytes(section, "セクション名");
        keyBytes = toFileBytes(key, "キー名");
        valueBytes = toFileBytes(quotedForFile(value), "値");
    } catch (const VbError& e) {
        // Say which entry of which file, so the one who edits it can find it.
        throw VbError(e.number(), std::string(e.what()) + " (" + path_.string() + " [" + std::string(section) + "] " +
                                      std::string(key) + ")");
    }

    std::size_t s = findSection(foldCase(section));
    if (s == npos) {
        insertLine(lines_.size(), "[" + sectionBytes + "]");
        insertLine(lines_.size(), keyBytes + "=" + valueBytes);
        reindex();
        modified_ = true;
        return;
    }

    const std::size_t entry = findEntry(s, foldCase(key));
    if (entry != npos) {
        Line& line = lines_[entry];
        if (withoutQuotes(line.value) == value) {
            return; // the file already gives this value: leave its bytes alone
        }
        line.bytes = line.bytes.substr(0, line.valueStart) + valueBytes;
        parseLine(line, entry + 1);
        modified_ = true;
        return;
    }

    std::size_t after = sections_[s].header;
    for (std::size_t i = after + 1; i < sections_[s].end; ++i) {
        if (lines_[i].kind == Kind::Entry) {
            after = i;
        }
    }
    insertLine(after + 1, keyBytes + "=" + valueBytes);
    reindex();
    modified_ = true;
}

void IniFile::deleteKey(std::string_view section, std::string_view key)
{
    const std::size_t s = findSection(foldCase(trim(section)));
    if (s == npos) {
        return;
    }
    const std::size_t entry = findEntry(s, foldCase(trim(key)));
    if (entry == npos) {
        return;
    }
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(entry));
    reindex();
    modified_ = true;
}

void IniFile::deleteSection(std::string_view section)
{
    const std::size_t s = findSection(foldCase(trim(section)));
    if (s == npos) {
        return;
    }
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(sections_[s].header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(sections_[s].end));
    reindex();
    modified_ = true;
}

std::string IniFile::bytes() const
{
    std::string out;
    for (const Line& line : lines_) {
        out += line.bytes;
        out += line.end;
    }
    return out;
}

void IniFile::save()
{
    if (path_.empty()) {
        throw VbError(VbError::kBadFileNumber, "設定ファイルの保存先がありません");
    }
    AtomicFile::write(path_, bytes());
    modified_ = false;
    existed_ = true;
}

void IniFile::saveAs(const fs::path& path)
{
    path_ = path;
    save();
}

std::optional<std::string> IniFile::readRawFrom(const fs::path& path, std::string_view section, std::string_view key)
{
    return IniFile(path).readRaw(section, key);
}

std::string IniFile::readFrom(const fs::path& path, std::string_view section, std::string_view key,
                              std::string_view defaultValue, int bufferSize)
{
    return IniFile(path).read(section, key, defaultValue, bufferSize);
}

void IniFile::writeTo(const fs::path& path, std::string_view section, std::string_view key, std::string_view value)
{
    IniFile file(path);
    file.write(section, key, value);
    if (file.modified()) {
        file.save();
    }
}

void IniFile::deleteKeyFrom(const fs::path& path, std::string_view section, std::string_view key)
{
    IniFile file(path);
    file.deleteKey(section, key);
    if (file.modified()) {
        file.save();
    }
}

void IniFile::deleteSectionFrom(const fs::path& path, std::string_view section)
{
    IniFile file(path);
    file.deleteSection(section);
    if (file.modified()) {
        file.save();
    }
}

} // namespace tarvek
