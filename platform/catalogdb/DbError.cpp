#include "platform/catalogdb/DbError.h"

#include <sqlite3.h>

namespace tarvek::catalogdb {

namespace {

std::string quoted(std::string_view subject)
{
    return "'" + std::string(subject) + "'";
}

std::string withEngineMessage(std::string text, std::string_view engineMessage)
{
    if (!engineMessage.empty()) {
        text += " (";
        text += engineMessage;
        text += ")";
    }
    return text;
}

} // namespace

DbError DbError::fromSqlite(int extendedCode, std::string_view engineMessage, std::string_view subject)
{
    const int primary = extendedCode & 0xFF;
    auto make = [&](int number, std::string text) {
        return DbError(number, withEngineMessage(std::move(text), engineMessage), extendedCode);
    };
    switch (primary) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return make(kFileInUse, quoted(subject) + " は使用中のため使用できません。");
    case SQLITE_READONLY:
        return make(kReadOnly, "更新できません。データベースまたはオブジェクトは読み取り専用です。");
    case SQLITE_IOERR:
        return make(kIoError, "ディスクまたはネットワークのエラーです。");
    case SQLITE_CORRUPT:
        return make(kDamaged, "データベースを開けません。ファイルが壊れている可能性があります。");
    case SQLITE_FULL:
        return make(kDiskFull, "ディスクの空き容量が足りません。");
    case SQLITE_CANTOPEN:
        return make(kCannotOpen, "ファイル " + quoted(subject) +
                                     " を開けません。他のユーザーが排他的に開いているか、"
                                     "ファイルを開く権限がありません。");
    case SQLITE_NOTADB:
        return make(kUnrecognizedFormat, "データベースの形式 " + quoted(subject) + " を認識できません。");
    case SQLITE_MISMATCH:
        return make(kConversionError, "データ型変換エラーです。");
    case SQLITE_CONSTRAINT:
        switch (extendedCode) {
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE:
            return make(kDuplicateKey, "インデックスまたは主キーに重複する値があるため、"
                                       "テーブルを変更できませんでした。");
        case SQLITE_CONSTRAINT_NOTNULL:
            return make(kValueRequired, "値が必要なフィールドに Null は入力できません。");
        default:
            return make(kRuleViolation, "入力規則に違反する値があります。");
        }
    case SQLITE_ERROR: {
        // The engine reports a missing table only through its message; the
        // prefix has been stable across SQLite versions.
        constexpr std::string_view noSuchTable = "no such table: ";
        if (engineMessage.starts_with(noSuchTable)) {
            const std::string_view table = subject.empty() ? engineMessage.substr(noSuchTable.size()) : subject;
            return make(kTableNotFound, "入力テーブルまたはクエリ " + quoted(table) + " が見つかりません。");
        }
        break;
    }
    default:
        break;
    }
    return make(kEngineBase + primary, "データベースエンジンでエラーが発生しました。");
}

DbError DbError::fileNotFound(std::string_view path)
{
    return DbError(kFileNotFound, "ファイル " + quoted(path) + " が見つかりません。");
}

DbError DbError::invalidPath(std::string_view path)
{
    return DbError(kInvalidPath, quoted(path) + " は正しいパスではありません。");
}

DbError DbError::cannotOpen(std::string_view path)
{
    return DbError(kCannotOpen,
                   "ファイル " + quoted(path) + " を読み書き用に開けません。ファイルを書き込む権限がありません。");
}

DbError DbError::noTransaction()
{
    return DbError(kNoTransaction, "トランザクションを開始せずにコミットまたはロールバックしようとしました。");
}

DbError DbError::noCurrentIndex()
{
    return DbError(kNoCurrentIndex, "カレント インデックスがないため、この操作は無効です。");
}

DbError DbError::noCurrentRecord()
{
    return DbError(kNoCurrentRecord, "カレント レコードがありません。");
}

DbError DbError::updateWithoutEdit()
{
    return DbError(kUpdateWithoutEdit, "AddNew または Edit を実行せずに Update または CancelUpdate を実行しました。");
}

DbError DbError::itemNotFound(std::string_view name)
{
    return DbError(kItemNotFound, "フィールド " + quoted(name) + " はこのコレクションにありません。");
}

DbError DbError::invalidName(std::string_view name)
{
    return DbError(kInvalidName, quoted(name) + " は正しい名前ではありません。");
}

DbError DbError::tableNotFound(std::string_view table)
{
    return DbError(kTableNotFound, "入力テーブルまたはクエリ " + quoted(table) + " が見つかりません。");
}

DbError DbError::notSupported(std::string_view what)
{
    return DbError(kNotSupported, "この種類のオブジェクトではこの操作はできません (" + std::string(what) + ")。");
}

DbError DbError::recordDeleted()
{
    return DbError(kRecordDeleted, "レコードは削除されています。");
}

DbError DbError::objectClosed()
{
    return DbError(kObjectClosed, "オブジェクトは閉じられているか、設定されていません。");
}

DbError DbError::conversion(std::string_view detail)
{
    return DbError(kConversionError, "データ型変換エラーです (" + std::string(detail) + ")。");
}

DbError DbError::invalidArgument(std::string_view detail)
{
    return DbError(VbError::kInvalidArgument,
                   "プロシージャの呼び出し、または引数が不正です (" + std::string(detail) + ")。");
}

std::string dbErrorBoxText(std::string_view fileText, int number, std::string_view description)
{
    std::string text = "ＤＢに異常が発生しました。";
    text += "\r\r";
    text += "ファイル名：";
    text += fileText;
    text += "\r";
    text += "エラー番号：";
    text += std::to_string(number);
    text += "\r";
    text += "エラー内容：";
    text += description;
    return text;
}

std::string dbErrorBoxText(std::string_view fileText, const VbError& error)
{
    return dbErrorBoxText(fileText, error.number(), error.what());
}

void ShowDbErrorBox(MessageSink& sink, std::string_view fileText, int number, std::string_view description)
{
    Message m;
    m.text = dbErrorBoxText(fileText, number, description);
    m.caption = std::string(kDbErrorTitle);
    m.icon = MessageIcon::Critical;
    m.buttons = MessageButtons::Ok;
    sink.show(m);
}

void ShowDbErrorBox(MessageSink& sink, std::string_view fileText, const VbError& error)
{
    ShowDbErrorBox(sink, fileText, error.number(), error.what());
}

} // namespace tarvek::catalogdb
