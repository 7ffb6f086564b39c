/*
 * Reads and writes one table of an exclusively opened catalogue file through a single current
 * selection. select and lookup replace current_ and clear positioned_; readNext and readPrev share
 * read, which hands out the current row first and moves only on later calls. save and remove find
 * their row through select, so they replace the selection too, and they bump the generation once a
 * row has changed. The table calls need a successful open first.
 */
#include "anchorcalc/engine/CatalogTable.h"

#include "anchorcalc/engine/CatalogDbError.h"
#include "platform/catalogdb/Identifier.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace tarvek::anchor {

using catalogdb::Bookmark;
using catalogdb::DbError;
using catalogdb::Recordset;
using catalogdb::Value;

// Only stores its arguments and opens nothing. sink_ is a reference and generation_ an unowned
// pointer, so both must outlive this object.
CatalogTable::CatalogTable(std::filesystem::path folder, std::string_view fileName, std::string_view table,
                           std::vector<std::string> keyColumns, MessageSink& sink, CatalogGeneration* generation)
    : folder_(std::move(folder)), fileName_(fileName), table_(table), keyColumns_(std::move(keyColumns)), sink_(sink),
      generation_(generation)
{
}

bool CatalogTable::open()
{
    current_.close();
    const std::filesystem::path path = filePath();
    try {
        db_.open(path, {.create = false, .exclusive = true, .readOnly = false});
    } catch (const VbError& e) {
        basDB_TMST::ShowDbError(sink_, path.string(), e);
        return false;
    }
    try {
        current_ = db_.openTable(table_);
    } catch (const VbError& e) {
        // Without its table the file is of no use; do not keep it locked.
        // Said aloud: callers such as the start-up end the program on false.
        db_.close();
        basDB_TMST::ShowDbError(sink_, path.string(), e);
        return false;
    }
    positioned_ = false;
    return true;
}

bool CatalogTable::close()
{
    if (!db_.isOpen())
        return false;
    current_.close();
    db_.close();
    return true;
}

void CatalogTable::checkKey(std::span<const std::int16_t> key) const
{
    if (key.size() != keyColumns_.size())
        throw DbError::invalidArgument("key of " + std::to_string(key.size()) + " parts for table " + table_);
}

std::vector<Value> CatalogTable::keyValues(std::span<const std::int16_t> key) const
{
    checkKey(key);
    return {key.begin(), key.end()};
}

std::int16_t CatalogTable::select(std::span<const std::int16_t> from, std::span<const std::int16_t> to)
{
    // The new recordset is built in rs before current_ is touched, so a throw on the way leaves
    // the old selection and positioned_ as they were.
    try {
        const std::vector<Value> low = keyValues(from);
        const std::vector<Value> high = keyValues(to);
        std::int16_t result = 0;
        Recordset rs;
        // Equal keys seek in a recordset on the whole table, which lets later reads walk past the
        // row found. Bounds (3, 0) and (3, 9) take the other branch and count rows.
        if (std::ranges::equal(from, to)) {
            rs = db_.openTable(table_);
            result = rs.seek(low) ? 1 : 0;
        } else {
            rs = db_.selectKeyBox(table_, keyColumns_, low, high);
            const std::size_t count = rs.recordCount();
            // Tested before the cast: as a 16-bit count 32768 rows would become -32768, and 65535
            // would become -1, the same as kDbFailed.
            if (count > kMaxSelectedRows)
                throw VbError(VbError::kOverflow, "オーバーフローしました。");
            result = static_cast<std::int16_t>(count);
        }
        current_ = std::move(rs);
        positioned_ = false;
        return result;
    } catch (const VbError& e) {
        showDbError(e);
        return kDbFailed;
    }
}

std::int16_t CatalogTable::readNext(const RowReader& copy)
{
    return read(copy, true);
}

std::int16_t CatalogTable::readPrev(const RowReader& copy)
{
    return read(copy, false);
}

std::int16_t CatalogTable::read(const RowReader& copy, bool forward)
{
    Recordset& rs = current_;
    // A failed seek leaves no current row: there is nothing to read in
    // either direction (instead of failing inside the copy).
    if (rs.eof() || (!forward && rs.bof()))
        return kReadEnd;

    // Moving never reports a failure of its own; a cursor that cannot move
    // has simply reached its end.
    std::optional<Bookmark> mark;
    try {
        mark = rs.bookmark();
    } catch (const DbError&) {
    }
    bool atEdge = false;
    try {
        // If select found a row with two more behind it, four readNext calls give 0, 0, 0 and 2:
        // the first only sets positioned_, the next two move, the last runs off the end.
        if (positioned_) {
            if (forward)
                rs.moveNext();
            else
                rs.movePrevious();
        } else {
            positioned_ = true;
        }
        atEdge = forward ? rs.eof() : rs.bof();
    } catch (const DbError&) {
        atEdge = true;
    }
    // The mark taken before the move puts the cursor back on the edge row, so a read in the other
    // direction goes on from there.
    if (atEdge) {
        try {
            if (mark)
                rs.gotoBookmark(*mark);
        } catch (const DbError&) {
        }
        return kReadEnd;
    }
    copy(rs);
    return kReadDone;
}

std::int16_t CatalogTable::save(std::span<const std::int16_t> key, const RowWriter& write)
{
    try {
        // select would report a key of the wrong length itself and return kDbFailed, which ends in
        // a second box below; checking first leaves one.
        checkKey(key);
        const std::int16_t found = select(key, key);
        if (found != 0 && found != 1)
            throw DbError::updateWithoutEdit(); // the selection failed and has shown its box
        WriteRow(current_, found == 1, write);
        changed();
        return kWriteDone;
    } catch (const VbError& e) {
        showDbError(e);
        return kWriteFailed;
    }
}

std::int16_t CatalogTable::remove(std::span<const std::int16_t> key)
{
    try {
        checkKey(key);
        const std::int16_t found = select(key, key);
        if (found == kDbFailed)
            return kWriteFailed; // reported by the selection
        if (found == 1) {
            // The row after the deleted one becomes current by itself.
            current_.deleteCurrent();
            changed();
        }
        // The next read then returns the row that took the deleted one's place instead of stepping
        // over it.
        positioned_ = false;
        return kWriteDone;
    } catch (const VbError& e) {
        showDbError(e);
        return kWriteFailed;
    }
}

bool CatalogTable::lookup(std::string_view sql, const std::vector<Value>& params, const RowReader& read)
{
    try {
        // A query that fails to open leaves the old selection alone. Once it has opened, the new
        // one stays, even when it is empty or `read` throws, and readNext starts at its first row.
        Recordset rs = db_.openQuery(sql, params);
        current_ = std::move(rs);
        positioned_ = false;
        if (current_.eof())
            return false;
        read(current_);
        return true;
    } catch (const VbError& e) {
        showDbError(e);
        return false;
    }
}

bool CatalogTable::readAll(const RowReader& each)
{
    try {
        const std::vector<Value> low(keyColumns_.size(), Value(std::numeric_limits<std::int16_t>::min()));
        const std::vector<Value> high(keyColumns_.size(), Value(std::numeric_limits<std::int16_t>::max()));
        Recordset rs = db_.selectKeyBox(table_, keyColumns_, low, high);
        for (; !rs.eof(); rs.moveNext())
            each(rs);
        return true;
    } catch (const VbError& e) {
        showDbError(e);
        return false;
    }
}

void CatalogTable::showDbError(const VbError& error)
{
    basDB_TMST::ShowDbError(sink_, fileName_, error);
}

void WriteRow(Recordset& rs, bool exists, const CatalogTable::RowWriter& write)
{
    if (exists)
        rs.edit();
    else
        rs.addNew();
    // Whatever `write` throws, the begun edit or add is cancelled. The bare throw passes on the
    // original failure, because the inner handler has been left by then.
    try {
        write(rs);
        rs.update();
    } catch (...) {
        try {
            rs.cancelUpdate();
        } catch (const DbError&) {
            // Nothing was being built any more; the failure below says why.
        }
        throw;
    }
}

void CatalogTable::changed()
{
    if (generation_)
        generation_->bump();
}

} // namespace tarvek::anchor
