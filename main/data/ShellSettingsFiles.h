#pragma once
// The small settings files of the main program at the user-data root, and
// its list of recently used project files:
//
//   PrintSet.ini     [PrintSet] PageNo            reports print page numbers
//   AnchorColor.ini  [ANC_Color] Color0..Color10  the strata colour scheme
//   AncSystem.ini    [FormSize] WindowState, Height, Width  (automatic-calculation window)
//                    [FormSizeKekka] Height       (results window)
//   RecentFiles.txt  one full path a line, UTF-8, the newest first, at most ten
//
// The INI readers never fail: a file that cannot be read, a key that is
// missing, empty or no number leaves the value as it was; the writers ignore
// a file that cannot be written. The recent list is saved in one step, so a
// crash never leaves half a list; an error saving it is the caller's to show.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::shell {

inline constexpr const char* kPrintSetFileName = "PrintSet.ini";
inline constexpr const char* kColorFileName = "AnchorColor.ini";
inline constexpr const char* kSystemFileName = "AncSystem.ini";
inline constexpr const char* kRecentFilesFileName = "RecentFiles.txt";

// The strata colours a first start writes (red + 256 x green + 65536 x blue).
inline constexpr std::array<std::int32_t, 11> kDefaultAnchorColors = {
    16777215, 13158600, 9894650, 10547420, 15132330, 12648384, 15782570, 13806280, 13814010, 13828095, 9223890};

struct ShellSettings {
    // -1 reports print page numbers, 0 they do not.
    std::int16_t PageNoSetting = 0;
    std::array<std::int32_t, 11> AnchorColors{};
    // State (0 normal, 1 minimised, 2 maximised) and size in twips of the
    // automatic-calculation window; height in twips of the results window.
    std::int32_t AutoWindowState = 0;
    std::int32_t AutoWindowHeight = 0;
    std::int32_t AutoWindowWidth = 0;
    std::int32_t ResultsWindowHeight = 0;
};

class ShellSettingsFiles {
public:
    explicit ShellSettingsFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    ShellSettings& Values() { return values_; }
    const ShellSettings& Values() const { return values_; }

    // A missing PrintSet.ini: page numbers on, and the file written.
    void ReadPrintSetIni();
    void WritePrintSetIni() const;
    // A missing AnchorColor.ini: the default colours, and the file written.
    // In a file that exists a missing key keeps the colour it had.
    void ReadColorIni();
    void WriteColorIni() const;
    // A missing AncSystem.ini: the calculation window maximised at
    // 12630 x 8895 twips; nothing is written until shut-down.
    void ReadSystemIni();
    void WriteSystemIni() const;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    ShellSettings values_;
};

inline constexpr std::size_t kRecentFileCount = 10;

class RecentFileList {
public:
    explicit RecentFileList(std::filesystem::path file) : file_(std::move(file)) {}

    // The list as saved, the newest first; blank lines are skipped and only
    // the first ten count. A missing file is an empty list. VbError when the
    // file exists but cannot be read.
    std::vector<std::string> Load() const;

    // A path already listed leaves the list as it is (it does not move to
    // the top); another one goes first and pushes the eleventh out. A path
    // that cannot stand on one line is not listed. Returns the list after
    // the change. VbError when the list cannot be saved (it stays as it was).
    std::vector<std::string> Add(const std::string& path) const;

    // Forgets every entry (the file goes). VbError when it cannot be removed.
    void Clear() const;

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

// A path as a menu caption: every "&" doubled, so that none becomes an
// access key.
std::string RecentFileCaption(const std::string& path);

} // namespace tarvek::shell
