#pragma once
// The failure of a catalogue database operation, and the text of the box
// that reports it to the user.
//
// Error numbers. Where a failure has a counterpart in the Jet/DAO engine the
// catalogues used to live in, it carries that engine's number, because those
// are the numbers users quote and support staff recognise:
//
//   3019 operation needs an index        (seek on a table without primary key)
//   3020 update without addNew/edit      3021 no current record
//   3022 duplicate key                   3024 file not found
//   3026 disk full                       3027 database or object is read-only
//   3034 commit/rollback without begin   3043 disk or network (I/O) error
//   3044 path not valid                  3045 file already in use (locked)
//   3049 damaged database                3051 cannot open the file (permission)
//   3078 table or query not found        3125 not a valid name
//   3167 record is deleted               3251 not supported for this object
//   3265 item not in this collection     3314 field requires a value (NOT NULL)
//   3317 value breaks a validation rule  3343 unrecognised database format
//   3420 object no longer set (closed)   3421 data type conversion error
//
// Any other engine failure carries 4000 + the SQLite primary result code
// (4001 for a generic SQL error, 4014 for CANTOPEN, ...); the SQLite
// extended code is kept in sqliteCode() for diagnosis. Argument faults of the
// caller use the runtime's number 5 (VbError::kInvalidArgument).
//
// Descriptions are Japanese, since they end up in the user's error box; for
// engine failures SQLite's own message follows in parentheses.

#include <string>
#include <string_view>

#include "common/MessageSink.h"
#include "common/VbError.h"

namespace tarvek::catalogdb {

class DbError : public VbError {
public:
    static constexpr int kNoCurrentIndex = 3019;
    static constexpr int kUpdateWithoutEdit = 3020;
    static constexpr int kNoCurrentRecord = 3021;
    static constexpr int kDuplicateKey = 3022;
    static constexpr int kFileNotFound = 3024;
    static constexpr int kDiskFull = 3026;
    static constexpr int kReadOnly = 3027;
    static constexpr int kNoTransaction = 3034;
    static constexpr int kIoError = 3043;
    static constexpr int kInvalidPath = 3044;
    static constexpr int kFileInUse = 3045;
    static constexpr int kDamaged = 3049;
    static constexpr int kCannotOpen = 3051;
    static constexpr int kTableNotFound = 3078;
    static constexpr int kInvalidName = 3125;
    static constexpr int kRecordDeleted = 3167;
    static constexpr int kNotSupported = 3251;
    static constexpr int kItemNotFound = 3265;
    static constexpr int kValueRequired = 3314;
    static constexpr int kRuleViolation = 3317;
    static constexpr int kUnrecognizedFormat = 3343;
    static constexpr int kObjectClosed = 3420;
    static constexpr int kConversionError = 3421;
    static constexpr int kEngineBase = 4000;

    DbError(int number, const std::string& description, int sqliteCode = 0)
        : VbError(number, description), sqliteCode_(sqliteCode)
    {
    }

    // The SQLite extended result code behind the failure; 0 when the
    // failure was found by this library rather than by the engine.
    int sqliteCode() const noexcept { return sqliteCode_; }

    // The file the failure belongs to, where one operation works on several
    // files at once (CatalogTransaction); empty otherwise.
    const std::string& file() const noexcept { return file_; }
    DbError inFile(std::string file) const
    {
        DbError copy(*this);
        copy.file_ = std::move(file);
        return copy;
    }

    // The error for a failed SQLite call. `subject` names what the call was
    // about (the file at open, the table otherwise) for the description.
    static DbError fromSqlite(int extendedCode, std::string_view engineMessage, std::string_view subject = {});

    // Errors this library finds itself, numbered as in the table above.
    static DbError fileNotFound(std::string_view path);
    static DbError invalidPath(std::string_view path);
    static DbError cannotOpen(std::string_view path);
    static DbError noTransaction();
    static DbError noCurrentIndex();
    static DbError noCurrentRecord();
    static DbError updateWithoutEdit();
    static DbError itemNotFound(std::string_view name);
    static DbError invalidName(std::string_view name);
    static DbError tableNotFound(std::string_view table);
    static DbError notSupported(std::string_view what);
    static DbError recordDeleted();
    static DbError objectClosed();
    static DbError conversion(std::string_view detail);
    static DbError invalidArgument(std::string_view detail);

private:
    int sqliteCode_;
    std::string file_;
};

// Title of the database error box.
inline constexpr std::string_view kDbErrorTitle = "ＤＢエラー";

// Text of the database error box: "ＤＢに異常が発生しました。", two line
// breaks, "ファイル名：" + file, a line break, "エラー番号：" + number in
// decimal, a line break, "エラー内容：" + description. A line break is the
// single carriage return "\r". `fileText` is the full path for a failed
// open and the bare file name for every other operation.
std::string dbErrorBoxText(std::string_view fileText, int number, std::string_view description);
std::string dbErrorBoxText(std::string_view fileText, const VbError& error);

// Shows that box (critical icon, OK) through the sink.
void ShowDbErrorBox(MessageSink& sink, std::string_view fileText, int number, std::string_view description);
void ShowDbErrorBox(MessageSink& sink, std::string_view fileText, const VbError& error);

} // namespace tarvek::catalogdb
