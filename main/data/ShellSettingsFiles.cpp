#include "main/data/ShellSettingsFiles.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/IniFile.h"
#include "common/vb.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string_view>
#include <system_error>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrintSection = "PrintSet";
constexpr std::string_view kColorSection = "ANC_Color";
constexpr std::string_view kSizeSection = "FormSize";
constexpr std::string_view kResultsSizeSection = "FormSizeKekka";

// The settings files are preferences: a file that cannot be read is as good
// as one without the key, and a value that does not convert keeps the
// program's value, as the profile functions of the old program did.
std::optional<IniFile> loadIgnoringErrors(const fs::path& file)
{
    try {
        return IniFile(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string readValue(const IniFile& ini, std::string_view section, std::string_view key)
{
    return ini.read(section, key, "", IniFile::kDefaultBufferSize);
}

// CLng of the text; nothing for an empty text, no number or one beyond Long.
std::optional<std::int32_t> longOf(const std::string& text)
{
    try {
        return vb::CLng(vb::CDbl(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void readLong(const IniFile& ini, std::string_view section, std::string_view key, std::int32_t& value)
{
    if (const std::optional<std::int32_t> read = longOf(readValue(ini, section, key)))
        value = *read;
}

std::string lowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

// CBool of the text: "True"/"False" in any case, or a number (not 0 is
// true); nothing for anything else.
std::optional<std::int16_t> booleanOf(const std::string& text)
{
    const std::string folded = lowerAscii(text);
    if (folded == "true")
        return std::int16_t{-1};
    if (folded == "false")
        return std::int16_t{0};
    try {
        return vb::CDbl(text) != 0.0 ? std::int16_t{-1} : std::int16_t{0};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <typename Fill> void writeIgnoringErrors(const fs::path& file, Fill fill)
{
    try {
        IniFile ini(file);
        fill(ini);
        if (ini.modified() || !ini.existed())
            ini.save();
    } catch (const std::exception&) {
        // A preference that cannot be kept is not worth stopping for.
    }
}

bool fitsOnOneLine(const std::string& path)
{
    return !path.empty() && path.find_first_of("\r\n") == std::string::npos;
}

} // namespace

void ShellSettingsFiles::ReadPrintSetIni()
{
    const fs::path file = folder_ / kPrintSetFileName;
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        values_.PageNoSetting = -1;
        WritePrintSetIni();
        return;
    }
    if (const std::optional<IniFile> ini = loadIgnoringErrors(file)) {
        if (const std::optional<std::int16_t> on = booleanOf(readValue(*ini, kPrintSection, "PageNo")))
            values_.PageNoSetting = *on;
    }
}

void ShellSettingsFiles::WritePrintSetIni() const
{
    writeIgnoringErrors(folder_ / kPrintSetFileName, [this](IniFile& ini) {
        ini.write(kPrintSection, "PageNo", values_.PageNoSetting != 0 ? "True" : "False");
    });
}

void ShellSettingsFiles::ReadColorIni()
{
    const fs::path file = folder_ / kColorFileName;
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        values_.AnchorColors = kDefaultAnchorColors;
        WriteColorIni();
        return;
    }
    if (const std::optional<IniFile> ini = loadIgnoringErrors(file)) {
        for (std::size_t i = 0; i < values_.AnchorColors.size(); ++i)
            readLong(*ini, kColorSection, "Color" + std::to_string(i), values_.AnchorColors[i]);
    }
}

void ShellSettingsFiles::WriteColorIni() const
{
    writeIgnoringErrors(folder_ / kColorFileName, [this](IniFile& ini) {
        for (std::size_t i = 0; i < values_.AnchorColors.size(); ++i)
            ini.write(kColorSection, "Color" + std::to_string(i), std::to_string(values_.AnchorColors[i]));
    });
}

void ShellSettingsFiles::ReadSystemIni()
{
    const fs::path file = folder_ / kSystemFileName;
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        values_.AutoWindowState = 2;
        values_.AutoWindowHeight = 8895;
        values_.AutoWindowWidth = 12630;
        return;
    }
    if (const std::optional<IniFile> ini = loadIgnoringErrors(file)) {
        readLong(*ini, kSizeSection, "WindowState", values_.AutoWindowState);
        readLong(*ini, kSizeSection, "Height", values_.AutoWindowHeight);
        readLong(*ini, kSizeSection, "Width", values_.AutoWindowWidth);
        readLong(*ini, kResultsSizeSection, "Height", values_.ResultsWindowHeight);
    }
}

void ShellSettingsFiles::WriteSystemIni() const
{
    writeIgnoringErrors(folder_ / kSystemFileName, [this](IniFile& ini) {
        ini.write(kSizeSection, "WindowState", std::to_string(values_.AutoWindowState));
        ini.write(kSizeSection, "Height", std::to_string(values_.AutoWindowHeight));
        ini.write(kSizeSection, "Width", std::to_string(values_.AutoWindowWidth));
        ini.write(kResultsSizeSection, "Height", std::to_string(values_.ResultsWindowHeight));
    });
}

std::vector<std::string> RecentFileList::Load() const
{
    std::error_code ec;
    if (!fs::exists(file_, ec))
        return {};
    const std::string bytes = readFileBytes(file_);
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= bytes.size() && entries.size() < kRecentFileCount) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            entries.push_back(std::move(line));
        start = end + 1;
    }
    return entries;
}

std::vector<std::string> RecentFileList::Add(const std::string& path) const
{
    std::vector<std::string> entries = Load();
    if (!fitsOnOneLine(path) || std::find(entries.begin(), entries.end(), path) != entries.end())
        return entries;
    entries.insert(entries.begin(), path);
    if (entries.size() > kRecentFileCount)
        entries.resize(kRecentFileCount);
    std::string bytes;
    for (const std::string& entry : entries)
        bytes += entry + '\n';
    AtomicFile::write(file_, bytes);
    return entries;
}

void RecentFileList::Clear() const
{
    std::error_code ec;
    if (!fs::remove(file_, ec) && ec)
        throw fileError(ec.value(), "履歴ファイルリストを削除できません", file_);
}

std::string RecentFileCaption(const std::string& path)
{
    std::string caption;
    caption.reserve(path.size());
    for (const char ch : path) {
        caption += ch;
        if (ch == '&')
            caption += '&';
    }
    return caption;
}

} // namespace tarvek::shell
