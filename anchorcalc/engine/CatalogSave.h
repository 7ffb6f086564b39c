#pragma once
// A save of the catalogue editors that changes several anchor catalogue
// files together (a method with its tendon rows, a deleted method with its
// plate names): every file is written, or none is.
//
// SaveCatalogFiles opens the files named (of one catalogue folder) together
// in one transaction (catalogdb::CatalogTransaction), hands the caller's
// function a CatalogSaveRows to write and delete rows through, and commits
// once. Rows are written with the same row writers as the single-file
// saves of basDB_TMST, basDB_TENDON and basDB_NAME. A failure anywhere (a
// file that cannot be opened, a row that cannot be written, an error thrown
// by the caller's function, the commit) shows the box "ＤＢエラー" naming the
// file (its full path when it could not be opened, else its name) and
// leaves every file as it was. The catalogue generation moves on once after
// a successful commit, never after a failure.

#include "anchorcalc/engine/CatalogGeneration.h"
#include "anchorcalc/engine/basDB_NAME.h"
#include "anchorcalc/engine/basDB_TENDON.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "common/MessageSink.h"
#include "platform/catalogdb/CatalogTransaction.h"
#include "platform/catalogdb/Recordset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace tarvek::anchor {

enum class CatalogFile { Tmst, Tendon, Name };

// The writes of one save; every call throws on a failure (the save then
// changes nothing). A file that was not named for the save is DbError
// kItemNotFound.
class CatalogSaveRows {
public:
    explicit CatalogSaveRows(catalogdb::CatalogTransaction& transaction) : tx_(transaction) {}

    // Edits the row of the record's key, or adds it.
    void SaveTmst(const typTMSTINF& rec);
    void SaveTendon(const typTENDONINF& rec);
    void SaveName(const typNAMEINF& rec);
    // Deletes the row of the key; no such row is no failure.
    void DeleteTendon(const typTENDONKEY& key);
    void DeleteName(const typNAMEKEY& key);
    // Deletes every row of the tendon type of `first` (its code, method code
    // and type) numbered first.intNum or higher, whether the numbers run
    // without gaps or not.
    void DeleteTendonsFrom(const typTENDONKEY& first);

    // The name of the file of the write under way (empty outside one), for
    // the message of a failure that does not name its file itself.
    const std::string& CurrentFileName() const noexcept { return currentFile_; }

private:
    catalogdb::Recordset& tableOf(CatalogFile file);
    void write(CatalogFile file, std::span<const std::int16_t> key, const CatalogTable::RowWriter& writer);
    void remove(CatalogFile file, std::span<const std::int16_t> key);

    catalogdb::CatalogTransaction& tx_;
    // One table recordset per file, opened at its first write.
    std::array<catalogdb::Recordset, 3> tables_;
    std::string currentFile_;
};

// 0 (kWriteDone) every file saved; 1 (kWriteFailed) nothing saved, box shown.
std::int16_t SaveCatalogFiles(const std::filesystem::path& catalogFolder, std::span<const CatalogFile> files,
                              MessageSink& sink, CatalogGeneration* generation,
                              const std::function<void(CatalogSaveRows&)>& write);

} // namespace tarvek::anchor
