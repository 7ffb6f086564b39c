#pragma once
// Access to one design-criteria file for the criteria store (basAncIni):
// reading its entries with the store's messages, and saving a set of entries
// in one step. A call that fails has shown its message (caption "環境エラー")
// before it returns false or 1; nothing throws out of here. This is the
// lower layer: basAncIni builds on it and re-exports the names its callers
// know (typIniEntry, ReadIniEntry, ShowIniAccessError, the error codes).

#include "common/IniFile.h"
#include "common/MessageSink.h"
#include "common/TextTrim.h"
#include "common/VbError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor::criteria_ini {

// Windows system error codes that choose the access message.
inline constexpr int kErrorFileNotFound = 2;
inline constexpr int kErrorPathNotFound = 3;
inline constexpr int kErrorOpenFailed = 4; // too many open files
inline constexpr int kErrorAccessDenied = 5;
inline constexpr int kErrorNotEnoughMemory = 8;
inline constexpr int kErrorWriteProtect = 19;
inline constexpr int kErrorDiskFull = 112;
inline constexpr int kErrorGeneralFailure = 31; // any other fault: the general message

// Caption of every message of the store.
inline constexpr std::string_view kCaption = "環境エラー";

// One entry read by ReadIniEntry.
struct typIniEntry {
    std::string strFile; // full path of the INI file
    std::string strSection;
    std::string strEntry;                 // key
    std::array<std::string, 21> strValue; // the values in list order, trailing blanks removed
    std::int16_t intCount = 0;            // number of values of the last read
};

// errno of a failed file access -> the Windows code of the access message:
// ENOENT 2, ENOTDIR 3, EMFILE/ENFILE 4, EACCES/EPERM/EISDIR 5, ENOMEM 8,
// EROFS 19, ENOSPC/EDQUOT 112, anything else kErrorGeneralFailure.
int WindowsErrorForErrno(int errnoValue) noexcept;

// The access message for a Windows error code and a file path.
void ShowIniAccessError(int code, std::string_view path, MessageSink& sink);

// Reads key strEntry of section strSection in strFile into strValue and
// intCount (the first overload loads the file, the second uses a loaded
// one). 1 after a message: the entry is missing or begins with "INIERROR"
// (missing-entry message naming file, section and key), or it is empty or
// the file cannot be read (access message).
std::int16_t ReadIniEntry(typIniEntry& entry, MessageSink& sink);
std::int16_t ReadIniEntry(const IniFile& file, typIniEntry& entry, MessageSink& sink);

// The entry's text (at most 254 bytes), empty when the entry or the file is
// missing or the file cannot be read.
std::string ReadIniText(const std::filesystem::path& file, std::string_view section, std::string_view key);

inline constexpr std::string_view kYes = "する";
inline constexpr std::string_view kNo = "しない";

// Buffer size of the single-value reads (the text is cut to 254 bytes).
inline constexpr int kTextBuffer = 255;

void showCritical(MessageSink& sink, std::string text);
void showMissingEntry(MessageSink& sink, const typIniEntry& e);
void showBadNumber(MessageSink& sink, std::string_view file, std::string_view section, std::string_view key,
                   std::string_view value);
void showTooFewValues(MessageSink& sink, const typIniEntry& e, std::size_t needed);

// The Windows code of a failed file access. The file layer reports runtime
// error numbers, which lump a read-only file system together with a denied
// access; errno, when it still holds the fault behind the error, tells them
// apart.
int codeForFailure(const VbError& error, int errnoNow);

// Runs a file access; 0, or the Windows code of its failure.
template <class Access> int guarded(Access&& access) noexcept
{
    errno = 0;
    try {
        access();
        return 0;
    } catch (const VbError& error) {
        return codeForFailure(error, errno);
    } catch (const std::bad_alloc&) {
        return kErrorNotEnoughMemory;
    } catch (const std::exception&) {
        return kErrorGeneralFailure;
    }
}

using text::TrimSpaces;
using text::TrimTrailingSpaces;
// A list value: blank counts as 0; nullopt for a text that is not a number.
std::optional<float> listNumber(std::string_view text);
// A whole entry text: it must be a number.
std::optional<float> wholeNumber(std::string_view text);
// The numbers in their 7-digit form joined by "," without blanks.
std::string joinNumbers(std::initializer_list<float> values);
// "する" for 1, "しない" otherwise.
std::string flagText(std::int16_t value);
// A file name inside the criteria folder, matched ignoring case.
std::filesystem::path fileIn(const std::filesystem::path& dataDir, std::string_view name);
// Whether a file (not a folder) of that name exists.
bool isFile(const std::filesystem::path& path);

// One required file, read entry by entry. The reading stops at the first
// failing call.
class RequiredFile {
public:
    RequiredFile(const std::filesystem::path& dataDir, std::string_view name, MessageSink& sink);

    // False after "ファイルが見つかりません。" or the access message.
    bool open();

    // Up to `upTo` texts into store(place, text).
    template <class Store> bool texts(std::string_view section, std::string_view key, std::size_t upTo, Store&& store)
    {
        const typIniEntry* e = read(section, key);
        if (e == nullptr) {
            return false;
        }
        const std::size_t n = std::min(upTo, static_cast<std::size_t>(e->intCount));
        for (std::size_t i = 0; i < n; ++i) {
            store(i, e->strValue[i]);
        }
        return true;
    }

    bool firstText(std::string_view section, std::string_view key, std::string& out);

    // `count` numbers into store(place, value); with `exact` a shorter list
    // fails. Nothing is stored unless every value taken is a number.
    template <class Store>
    bool numbers(std::string_view section, std::string_view key, std::size_t count, bool exact, Store&& store)
    {
        const typIniEntry* e = read(section, key);
        if (e == nullptr) {
            return false;
        }
        const std::size_t n = std::min(count, static_cast<std::size_t>(e->intCount));
        if (exact && n < count) {
            showTooFewValues(sink_, *e, count);
            return false;
        }
        std::array<float, 21> values{};
        for (std::size_t i = 0; i < n; ++i) {
            const std::optional<float> v = listNumber(e->strValue[i]);
            if (!v) {
                showBadNumber(sink_, e->strFile, section, key, e->strValue[i]);
                return false;
            }
            values[i] = *v;
        }
        for (std::size_t i = 0; i < n; ++i) {
            store(i, values[i]);
        }
        return true;
    }

    bool firstNumber(std::string_view section, std::string_view key, float& out);

    // The leading number of the first value, to the nearest integer (halves
    // to even); 0 when the text does not begin with a number.
    bool leadingInteger(std::string_view section, std::string_view key, std::int16_t& out);

    // "する" 1, "しない" 0; any other text leaves `out` as it is.
    bool flag(std::string_view section, std::string_view key, std::int16_t& out);

    // Keys "文献" and "版" of the section.
    bool reference(std::string_view section, std::string& title, std::string& edition);

private:
    const typIniEntry* read(std::string_view section, std::string_view key);

    std::filesystem::path path_;
    MessageSink& sink_;
    std::optional<IniFile> file_;
    typIniEntry entry_;
};

// One self-creating file that exists, read value by value.
class SelfCreatingFile {
public:
    SelfCreatingFile(std::filesystem::path path, MessageSink& sink);

    // False after the access message.
    bool open();
    // The entry's text; empty when it is missing.
    std::string text(std::string_view section, std::string_view key) const;
    // False after a message when the text is missing or not a number.
    bool number(std::string_view section, std::string_view key, float& out);

private:
    std::filesystem::path path_;
    MessageSink& sink_;
    std::optional<IniFile> file_;
};

// The common shape of the self-creating readers: a missing file takes the
// built-in table and is written with it (a failed write goes unnoticed: the
// next read uses the built-in values again); an existing one is read by
// `read`.
template <class Table, class BuiltIn, class Writer, class Read>
std::int16_t readSelfCreating(Table& table, const std::filesystem::path& dataDir, std::string_view name,
                              MessageSink& sink, BuiltIn builtIn, Writer writer, Read read)
{
    const std::filesystem::path path = fileIn(dataDir, name);
    if (!isFile(path)) {
        table = builtIn();
        writer(table, dataDir, nullptr);
        return 0;
    }
    SelfCreatingFile file(path, sink);
    if (!file.open()) {
        return 1;
    }
    return read(file) ? 0 : 1;
}

struct PendingEntry {
    std::string section;
    std::string key;
    std::string value;
};

using EntryList = std::vector<PendingEntry>;

// Puts a file's new bytes in place of the old ones in one step, or throws
// VbError and leaves the file as it was (AtomicFile::write).
using FileSaver = std::function<void(const std::filesystem::path& path, std::string_view bytes)>;
const FileSaver& atomicSaver();

// Puts every entry into the file and saves it once through `saver`: a
// failure leaves the file as it was. 0, or the Windows code of the failure;
// when the file refused one entry's value, `refused` (if given) points to it.
int saveEntries(const std::filesystem::path& path, const EntryList& entries, const FileSaver& saver = atomicSaver(),
                const PendingEntry** refused = nullptr);

// The access message of a failed save, naming the entry when one entry was
// the fault (a value the file cannot hold).
void ShowSaveFailure(int code, const std::filesystem::path& path, const PendingEntry* refused, MessageSink& sink);

// saveEntries on a file of the criteria folder; 1 after the access message.
std::int16_t writeRequired(const std::filesystem::path& dataDir, std::string_view name, const EntryList& entries,
                           MessageSink& sink);
// The same; the message only when there is a sink.
std::int16_t writeSelfCreating(const std::filesystem::path& dataDir, std::string_view name, const EntryList& entries,
                               MessageSink* sink);

} // namespace tarvek::anchor::criteria_ini
