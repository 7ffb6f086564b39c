/*
 * Reads and writes entries of the criteria settings files and turns each kind of failure into a
 * Windows error number with a message box. RequiredFile insists that its file exists and reads
 * through ReadIniEntry, which splits comma lists and reports missing entries; SelfCreatingFile
 * makes no such check and reads a missing entry as empty text. Both need a successful open()
 * before any value is read, because the getters dereference the opened file directly. Writing goes
 * through saveEntries, which applies all entries in memory and saves once.
 */
#include "anchorcalc/engine/CriteriaIniFile.h"

#include "anchorcalc/engine/basAnchor.h"
#include "common/AppPaths.h"
#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/vb.h"

#include <system_error>
#include <utility>

namespace tarvek::anchor::criteria_ini {
namespace fs = std::filesystem;

namespace {

// The last line has no line break after it, so callers that add a line start it with "\r".
std::string itemLines(std::string_view file, std::string_view section, std::string_view key)
{
    std::string text = "ファイル名　：";
    text += file;
    text += "\rセクション名：";
    text += section;
    text += "\rエントリー名：";
    text += key;
    return text;
}

// The coarser of the two translations, used when errno does not explain the error. It cannot yield
// the open-failed, out-of-memory or write-protect codes.
int windowsErrorForVbNumber(int number)
{
    switch (number) {
    case VbError::kFileNotFound:
        return kErrorFileNotFound;
    case VbError::kPathNotFound:
        return kErrorPathNotFound;
    case VbError::kPermissionDenied:
    case VbError::kPathFileAccessError:
        return kErrorAccessDenied;
    case VbError::kDiskFull:
        return kErrorDiskFull;
    default:
        return kErrorGeneralFailure;
    }
}

} // namespace

namespace {

// What the profile function hands back for a missing entry.
constexpr std::string_view kMissingMarker = "INIERROR";

// Buffer size of the old profile calls for the entries of the required
// files: texts are cut to 255 bytes.
constexpr int kEntryBuffer = 256;

} // namespace

// Every specific code returned here has its own text in ShowIniAccessError. A code added here
// needs a case there as well, or it is shown with the general text.
int WindowsErrorForErrno(int errnoValue) noexcept
{
    switch (errnoValue) {
    case ENOENT:
        return kErrorFileNotFound;
    case ENOTDIR:
        return kErrorPathNotFound;
    case EMFILE:
    case ENFILE:
        return kErrorOpenFailed;
    case EACCES:
    case EPERM:
    case EISDIR: // Windows refuses to open a folder as a file with "access denied"
        return kErrorAccessDenied;
    case ENOMEM:
        return kErrorNotEnoughMemory;
    case EROFS:
        return kErrorWriteProtect;
    case ENOSPC:
    case EDQUOT:
        return kErrorDiskFull;
    default:
        return kErrorGeneralFailure;
    }
}

void ShowIniAccessError(int code, std::string_view path, MessageSink& sink)
{
    std::string text;
    switch (code) {
    case kErrorFileNotFound:
        text = "ファイルが見つかりません。";
        break;
    case kErrorPathNotFound:
        text = "パスが見つかりません。";
        break;
    case kErrorOpenFailed:
        text = "ファイルのオープンに失敗しました。";
        break;
    case kErrorAccessDenied:
        text = "アクセスが拒否されました。";
        break;
    case kErrorNotEnoughMemory:
        text = "メモリが不足しています。";
        break;
    case kErrorWriteProtect:
        text = "書き込み禁止ファイルです。";
        break;
    case kErrorDiskFull:
        text = "ディスクがいっぱいです。";
        break;
    default:
        text = "設定ファイルアクセスで異常が発生しました。";
        break;
    }
    text += "\r\rファイル名：";
    text += path;
    showCritical(sink, std::move(text));
}

// Returns 0, or 1 once a message has been shown. On success intCount is at least 1, which lets
// callers use strValue[0] unchecked. Slots from intCount on are not cleared and may still hold
// values of an earlier read, so intCount has to be respected.
std::int16_t ReadIniEntry(const IniFile& file, typIniEntry& entry, MessageSink& sink)
{
    entry.intCount = 0;
    std::string text;
    // Passing the marker as the default tells a missing entry from an empty one: the marker leads
    // to the message naming section and entry, an empty text to the general access message.
    if (const int code =
            guarded([&] { text = file.read(entry.strSection, entry.strEntry, kMissingMarker, kEntryBuffer); });
        code != 0) {
        ShowIniAccessError(code, entry.strFile, sink);
        return 1;
    }
    if (text.empty()) {
        // Present but empty. The profile function left no error code that
        // would say more, so this is the general access message.
        ShowIniAccessError(kErrorGeneralFailure, entry.strFile, sink);
        return 1;
    }
    if (text.compare(0, kMissingMarker.size(), kMissingMarker) == 0) {
        showMissingEntry(sink, entry);
        return 1;
    }

    const std::string_view list = TrimSpaces(text);
    std::size_t pos = 0;
    // Splits at commas until the array is full; further values are ignored. "1, 2 ,,3" gives "1",
    // " 2", "" and "3": empty places count, and blanks before a value stay. "5," gives two values,
    // the second empty.
    while (entry.intCount < static_cast<std::int16_t>(entry.strValue.size())) {
        const std::size_t comma = list.find(',', pos);
        const std::string_view value =
            comma == std::string_view::npos ? list.substr(pos) : list.substr(pos, comma - pos);
        entry.strValue[static_cast<std::size_t>(entry.intCount)] = std::string(TrimTrailingSpaces(value));
        ++entry.intCount;
        if (comma == std::string_view::npos) {
            break;
        }
        pos = comma + 1;
    }
    return 0;
}

std::int16_t ReadIniEntry(typIniEntry& entry, MessageSink& sink)
{
    // Cleared here too, because a failed open returns before the other overload could do it.
    entry.intCount = 0;
    std::optional<IniFile> file;
    if (const int code = guarded([&] { file.emplace(fs::path(entry.strFile)); }); code != 0) {
        ShowIniAccessError(code, entry.strFile, sink);
        return 1;
    }
    return ReadIniEntry(*file, entry, sink);
}

// Takes no sink and drops the error code, so an unreadable file and a missing entry both come back
// as empty text and the caller cannot tell them apart.
std::string ReadIniText(const fs::path& file, std::string_view section, std::string_view key)
{
    std::string text;
    guarded([&] { text = IniFile::readFrom(file, section, key, {}, kTextBuffer); });
    return text;
}

// --- Messages ------------------------------------------------------------------

void showCritical(MessageSink& sink, std::string text)
{
    Message message;
    message.text = std::move(text);
    message.caption = std::string(kCaption);
    message.icon = MessageIcon::Critical;
    sink.show(message);
}

// The text announces that processing ends, but this only shows it; stopping is left to the
// callers, which act on the failure result.
void showMissingEntry(MessageSink& sink, const typIniEntry& e)
{
    showCritical(sink, "設定ファイルに以下の項目が設定されていません。\r処理を終了します。\r\r" +
                           itemLines(e.strFile, e.strSection, e.strEntry));
}

void showBadNumber(MessageSink& sink, std::string_view file, std::string_view section, std::string_view key,
                   std::string_view value)
{
    showCritical(sink, "設定ファイルの以下の項目に数値が正しく設定されていません。\r処理を終了します。\r\r" +
                           itemLines(file, section, key) + "\r設定値　　　：" + std::string(value));
}

void showTooFewValues(MessageSink& sink, const typIniEntry& e, std::size_t needed)
{
    showCritical(sink, "設定ファイルの以下の項目に必要な数の値が設定されていません。\r処理を終了します。\r\r" +
                           itemLines(e.strFile, e.strSection, e.strEntry) + "\r必要な値の数：" +
                           std::to_string(needed));
}

// errno may be left over from an earlier call, so it counts only when it translates to the very VB
// error that was raised. When it does, it is the finer source: EMFILE gives the open-failed code,
// which the VB number alone cannot. errnoNow has to be captured before another call changes errno.
int codeForFailure(const VbError& error, int errnoNow)
{
    if (errnoNow != 0 && vbErrorNumberForErrno(errnoNow) == error.number()) {
        return WindowsErrorForErrno(errnoNow);
    }
    return windowsErrorForVbNumber(error.number());
}

// --- Texts and numbers ---------------------------------------------------------

std::optional<float> listNumber(std::string_view text)
{
    try {
        return basAnchor::ToSingle(text);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

std::optional<float> wholeNumber(std::string_view text)
{
    // Blank text is refused here, whatever the conversion would make of it.
    // SelfCreatingFile::number depends on this, since a missing entry reaches it as empty text.
    if (TrimSpaces(text).empty()) {
        return std::nullopt;
    }
    return listNumber(text);
}

// Writes the comma list that ReadIniEntry splits again: 2 and 1 become "2,1". An empty list gives
// an empty text, which ReadIniEntry refuses.
std::string joinNumbers(std::initializer_list<float> values)
{
    std::string text;
    for (float v : values) {
        if (!text.empty()) {
            text += ',';
        }
        text += vb::CStr(v);
    }
    return text;
}

// Only 1 is written as yes; any other value, -1 included, becomes no.
std::string flagText(std::int16_t value)
{
    return std::string(value == 1 ? kYes : kNo);
}

fs::path fileIn(const fs::path& dataDir, std::string_view name)
{
    return AppPaths::resolveIn(dataDir, name);
}

// The error_code form of status reports a failed query instead of throwing, so a path that cannot
// be examined counts as no file. A folder of that name does not count either.
bool isFile(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && fs::exists(status) && !fs::is_directory(status);
}

// --- RequiredFile ----------------------------------------------------------------

RequiredFile::RequiredFile(const fs::path& dataDir, std::string_view name, MessageSink& sink)
    : path_(fileIn(dataDir, name)), sink_(sink)
{
    // Set once for the object's lifetime; read() replaces only the section and the entry name, so
    // every message names the resolved path.
    entry_.strFile = path_.string();
}

bool RequiredFile::open()
{
    // A missing file is refused before IniFile is constructed, and a folder of the same name gets
    // the same file-not-found message.
    if (!isFile(path_)) {
        ShowIniAccessError(kErrorFileNotFound, entry_.strFile, sink_);
        return false;
    }
    const int code = guarded([&] { file_.emplace(path_); });
    if (code != 0) {
        ShowIniAccessError(code, entry_.strFile, sink_);
        return false;
    }
    return true;
}

bool RequiredFile::firstText(std::string_view section, std::string_view key, std::string& out)
{
    return texts(section, key, 1, [&](std::size_t, const std::string& v) { out = v; });
}

bool RequiredFile::firstNumber(std::string_view section, std::string_view key, float& out)
{
    return numbers(section, key, 1, true, [&](std::size_t, float v) { out = v; });
}

bool RequiredFile::leadingInteger(std::string_view section, std::string_view key, std::int16_t& out)
{
    const typIniEntry* e = read(section, key);
    if (e == nullptr) {
        return false;
    }
    try {
        out = vb::CInt(vb::Val(e->strValue[0]));
    } catch (const VbError&) {
        showBadNumber(sink_, e->strFile, section, key, e->strValue[0]);
        return false;
    }
    return true;
}

bool RequiredFile::flag(std::string_view section, std::string_view key, std::int16_t& out)
{
    const typIniEntry* e = read(section, key);
    if (e == nullptr) {
        return false;
    }
    const std::string_view text = TrimSpaces(e->strValue[0]);
    // Text that is neither of the two words leaves out unchanged and still answers true, so the
    // caller must set its default in out beforehand.
    if (text == kYes) {
        out = 1;
    } else if (text == kNo) {
        out = 0;
    }
    return true;
}

bool RequiredFile::reference(std::string_view section, std::string& title, std::string& edition)
{
    // Stops at the first failure, so at most one of the two entries is reported; title may already
    // be replaced when the edition fails.
    return firstText(section, "文献", title) && firstText(section, "版", edition);
}

// The pointer refers to the one entry_ member, which the next read overwrites, so its values must
// be used or copied before then. nullptr means the message has already been shown.
const typIniEntry* RequiredFile::read(std::string_view section, std::string_view key)
{
    entry_.strSection = section;
    entry_.strEntry = key;
    return ReadIniEntry(*file_, entry_, sink_) == 0 ? &entry_ : nullptr;
}

// --- SelfCreatingFile --------------------------------------------------------------

SelfCreatingFile::SelfCreatingFile(fs::path path, MessageSink& sink) : path_(std::move(path)), sink_(sink) {}

// There is no isFile check as in RequiredFile::open, so a file that does not exist is not refused
// at this point.
bool SelfCreatingFile::open()
{
    const int code = guarded([&] { file_.emplace(path_); });
    if (code != 0) {
        ShowIniAccessError(code, path_.string(), sink_);
        return false;
    }
    return true;
}

std::string SelfCreatingFile::text(std::string_view section, std::string_view key) const
{
    return file_->read(section, key, {}, kTextBuffer);
}

// A missing entry arrives as empty text and is reported as a bad number with an empty value. On
// failure out keeps what it held.
bool SelfCreatingFile::number(std::string_view section, std::string_view key, float& out)
{
    const std::string t = text(section, key);
    const std::optional<float> v = wholeNumber(t);
    if (!v) {
        showBadNumber(sink_, path_.string(), section, key, t);
        return false;
    }
    out = *v;
    return true;
}

// --- Writing -----------------------------------------------------------------------

const FileSaver& atomicSaver()
{
    // Static because a reference is returned; all callers share this one saver.
    static const FileSaver saver = [](const fs::path& path, std::string_view bytes) { AtomicFile::write(path, bytes); };
    return saver;
}

// Returns 0 or the error code. All entries go into the in-memory file first and the saver runs
// once at the end, so one refused entry means that none of them is written. The refused pointer
// leads into entries and is valid only as long as that list lives.
int saveEntries(const fs::path& path, const EntryList& entries, const FileSaver& saver, const PendingEntry** refused)
{
    // Cleared at the start so that a failure while opening or saving leaves it null, which is how
    // ShowSaveFailure tells a file problem from a refused entry.
    if (refused != nullptr) {
        *refused = nullptr;
    }
    return guarded([&] {
        IniFile file(path);
        for (const PendingEntry& e : entries) {
            try {
                file.write(e.section, e.key, e.value);
            } catch (const VbError&) {
                if (refused != nullptr) {
                    *refused = &e;
                }
                // Rethrown so that the remaining entries and the saver are skipped and guarded can
                // turn the error into the returned code.
                throw;
            }
        }
        // When no entry changes the content the saver is not called, and the file on disk is not
        // rewritten.
        if (file.modified()) {
            saver(path, file.bytes());
        }
    });
}

// With a refused entry the code is not used: the message names the section and entry instead of
// the cause.
void ShowSaveFailure(int code, const fs::path& path, const PendingEntry* refused, MessageSink& sink)
{
    if (refused == nullptr) {
        ShowIniAccessError(code, path.string(), sink);
        return;
    }
    showCritical(sink, "設定ファイルアクセスで異常が発生しました。\r\r" +
                           itemLines(path.string(), refused->section, refused->key));
}

std::int16_t writeRequired(const fs::path& dataDir, std::string_view name, const EntryList& entries, MessageSink& sink)
{
    const fs::path path = fileIn(dataDir, name);
    const PendingEntry* refused = nullptr;
    const int code = saveEntries(path, entries, atomicSaver(), &refused);
    if (code != 0) {
        ShowSaveFailure(code, path, refused, sink);
        return 1;
    }
    return 0;
}

std::int16_t writeSelfCreating(const fs::path& dataDir, std::string_view name, const EntryList& entries,
                               MessageSink* sink)
{
    const fs::path path = fileIn(dataDir, name);
    const PendingEntry* refused = nullptr;
    const int code = saveEntries(path, entries, atomicSaver(), &refused);
    // A null sink only silences the message; the caller still learns of the failure from the
    // returned 1.
    if (code != 0 && sink != nullptr) {
        ShowSaveFailure(code, path, refused, *sink);
    }
    return code != 0 ? 1 : 0;
}

} // namespace tarvek::anchor::criteria_ini
