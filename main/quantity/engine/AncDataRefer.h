#pragma once
// The dialog "テンドン規格・削孔径の取り込み" without its widgets: putting
// the four anchor catalogues back to their factory copies ("初期状態に戻す")
// or taking over the catalogues an older installation left directly in the
// DividoDova folder ("取り込み") and bringing them to data version 11.02.
//
// The working catalogues are never half replaced: an import copies the four
// sources beside the working files, upgrades each copy in one transaction,
// then swaps all four in (the working files moved aside until the reload
// succeeded). Any failure puts the working files back, reloads them, says
// "取り込みに失敗しました。" and the program goes on. The restore is the
// main window's catalogue reset (every copy made first, then put in place)
// over the four files.

#include "common/MessageSink.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::catalogdb {
class CatalogDatabase;
}

namespace tarvek::quantity {

inline constexpr std::string_view kRestoreQuestion = "Version 11.02 の初期状態に戻します。\r実行してもよろしいですか？";
inline constexpr std::string_view kImportQuestion = "旧バージョンのデータを取り込みます。\r実行してもよろしいですか？";
inline constexpr std::string_view kNoOldDataText = "旧バージョンのデータがありません。";
inline constexpr std::string_view kImportFailedText = "取り込みに失敗しました。";
// Said after a failed import when the restored working files do not load either.
inline constexpr std::string_view kReloadFailedText = "元のカタログも読み込めませんでした。";
inline constexpr std::string_view kCurrentDataVersion = "11.02";

// The four catalogues in the order both actions copy them.
const std::vector<std::string_view>& AnchorDatabaseFiles();

// What the dialog needs of the program.
class AncDataReferHost {
public:
    virtual ~AncDataReferHost() = default;
    // The main window's catalogue reset over `names`: the factory copies
    // put in place as one set; nullopt when done, else what failed.
    virtual std::optional<std::string> RestoreFactoryFiles(const std::vector<std::string_view>& names) = 0;
    // The anchor catalogues loaded again (the calculation's snapshot
    // dropped); false when the load failed.
    virtual bool ReloadCatalogues() = 0;
};

struct AncDataReferFolders {
    std::filesystem::path Working;         // DividoDova/AncDB00 of the user's data
    std::filesystem::path OldInstallation; // DividoDova of the user's data
};

// Brings one catalogue database older than 11.02 to 11.02 in one
// transaction; a database of 11.02 or later is left as it is. `file` is
// the catalogue's file name (which statements it gets). Throws DbError or
// VbError; on a throw the database is as it was.
void UpgradeImportedDatabase(catalogdb::CatalogDatabase& database, std::string_view file);

class AncDataRefer {
public:
    AncDataRefer(AncDataReferFolders folders, AncDataReferHost& host, MessageSink& sink)
        : folders_(std::move(folders)), host_(&host), sink_(&sink)
    {
    }

    // "初期状態に戻す". True when the dialog closes (done); false when it
    // stays open (the user said no, or the reset or reload failed: said).
    bool RestoreDefaults();
    // "取り込み". True when the dialog closes.
    bool Import();

private:
    bool ask(std::string_view question);
    void fail(const std::string& detail);

    AncDataReferFolders folders_;
    AncDataReferHost* host_;
    MessageSink* sink_;
};

} // namespace tarvek::quantity
