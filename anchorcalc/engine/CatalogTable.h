#pragma once
// The access pattern that the three anchor catalogues share: one file, one
// table with a key of 16-bit parts, one current selection with a
// "positioned" flag, and every database failure reported by the box
// "ＤＢエラー" instead of an exception. basDB_TMST, basDB_TENDON and
// basDB_NAME wrap one CatalogTable each and add their record layouts.
//
// Selection and reading, as the callers (the method-table loader, the
// calculation, the editors, the reports) expect them:
// - select(k, k) with equal keys finds one row through the primary key and
//   answers 1 or 0; reading on from that row walks the rest of the table in
//   key order, past the sought key (and backwards, to its start).
// - select(from, to) with different keys selects the box of rows whose every
//   key part lies between its own bounds, in key order, and answers the row
//   count; more than 32767 rows is a failure (the count is 16-bit).
// - The first read after a selection returns the current row itself; each
//   further read moves one row on. At the end (or the start) a read answers
//   2 and leaves the last (first) row current, so every further read
//   answers 2 again.
// - save, delete and the lookups replace the current selection; a reader
//   selects again after them.
//
// The file is opened for exclusive use; callers open it just before use and
// close it before they return.

#include "anchorcalc/engine/CatalogGeneration.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "platform/catalogdb/CatalogDatabase.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor {

// Results of select, read, save and delete.
inline constexpr std::int16_t kDbFailed = -1;   // select: failure, box shown
inline constexpr std::int16_t kReadDone = 0;    // read: a row was copied
inline constexpr std::int16_t kReadEnd = 2;     // read: no further row
inline constexpr std::int16_t kWriteDone = 0;   // save / delete done
inline constexpr std::int16_t kWriteFailed = 1; // save / delete failed, box shown

// Most rows a key-range selection may count.
inline constexpr std::size_t kMaxSelectedRows = 32767;

class CatalogTable {
public:
    using RowReader = std::function<void(const catalogdb::Recordset&)>;
    using RowWriter = std::function<void(catalogdb::Recordset&)>;

    // folder / fileName is the catalogue file; generation (may be null) is
    // bumped after every row written or deleted.
    CatalogTable(std::filesystem::path folder, std::string_view fileName, std::string_view table,
                 std::vector<std::string> keyColumns, MessageSink& sink, CatalogGeneration* generation);

    // Opens the file exclusively and a recordset on the whole table. A file
    // that cannot be opened shows the box with the full path; a missing
    // table answers false silently (and releases the file again).
    bool open();
    // False when nothing was open.
    bool close();
    bool isOpen() const noexcept { return db_.isOpen(); }

    // from and to hold one value per key column. -1 after a failure (box
    // shown, current selection unchanged), else the number of rows.
    std::int16_t select(std::span<const std::int16_t> from, std::span<const std::int16_t> to);

    // 0 when `copy` was given the next (previous) row, 2 when there is none.
    // A failure while moving is ignored, as if the end had been reached; a
    // failure inside `copy` reaches the caller, and so does reading with
    // nothing open (DbError kObjectClosed).
    std::int16_t readNext(const RowReader& copy);
    std::int16_t readPrev(const RowReader& copy);

    // Writes the row of `key`: edits it when it exists, adds it otherwise;
    // `write` sets the columns. 0 saved; 1 failed (box shown, the table is
    // unchanged). A failing key selection shows its own box first.
    std::int16_t save(std::span<const std::int16_t> key, const RowWriter& write);

    // Deletes the row of `key`. 0 done, also when there is no such row;
    // 1 failed (box shown once; the table is unchanged).
    std::int16_t remove(std::span<const std::int16_t> key);

    // Runs one SELECT (values bound) as the new current selection and gives
    // its first row to `read`. False when it found no row, and after a
    // failure (also of `read`), which shows the box.
    bool lookup(std::string_view sql, const std::vector<catalogdb::Value>& params, const RowReader& read);

    // Every row of the table in key order, without the 16-bit row limit;
    // leaves the current selection alone. False after a failure (box shown).
    bool readAll(const RowReader& each);

    // The database error box with the bare file name.
    void showDbError(const VbError& error);

    std::filesystem::path filePath() const { return folder_ / fileName_; }
    const std::string& fileName() const noexcept { return fileName_; }

    // The open file, for a caller that makes its writes one transaction.
    catalogdb::CatalogDatabase& database() noexcept { return db_; }

private:
    std::int16_t read(const RowReader& copy, bool forward);
    std::vector<catalogdb::Value> keyValues(std::span<const std::int16_t> key) const;
    void checkKey(std::span<const std::int16_t> key) const;
    void changed();

    std::filesystem::path folder_;
    std::string fileName_;
    std::string table_;
    std::vector<std::string> keyColumns_;
    MessageSink& sink_;
    CatalogGeneration* generation_;

    catalogdb::CatalogDatabase db_;
    catalogdb::Recordset current_;
    bool positioned_ = false;
};

// Writes one row of a table recordset the way every catalogue save does:
// edits the current row when `exists`, else adds a row; `write` sets the
// columns, then the row is written. On a failure the row being built is
// dropped and the failure thrown. CatalogTable::save and the saves across
// several files (CatalogSave) both write through it.
void WriteRow(catalogdb::Recordset& rs, bool exists, const CatalogTable::RowWriter& write);

} // namespace tarvek::anchor
