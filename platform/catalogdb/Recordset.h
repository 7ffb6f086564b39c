#pragma once
// A cursor over rows of a catalogue database, opened by CatalogDatabase.
//
// Two kinds:
// - A table recordset (CatalogDatabase::openTable) holds every row of one
//   table in primary-key order. It can seek a key, and it can add, edit and
//   delete rows. Only the keys are read when it opens; a row's values are
//   read from the file the first time the cursor stands on it, so opening
//   one to save or look up a single row stays cheap on a big table.
// - A query recordset (CatalogDatabase::openQuery, selectKeyBox) holds the
//   result of one SELECT, read completely when it opens. It is read-only.
//
// Cursor rules (both kinds): the position is a row, or before the first
// row (BOF) or after the last (EOF). A new recordset stands on its first
// row; an empty one is at BOF and EOF at once. moveNext at EOF and
// movePrevious at BOF stay where they are; moveFirst and moveLast on an
// empty recordset do nothing. Reading a field needs a current row
// (DbError kNoCurrentRecord otherwise). Field names are matched without
// regard to ASCII case, as the engine does.
//
// A table recordset stays consistent with the file: its own writes patch
// it at once, and when anything else changed the data on the same database
// (execute(), another recordset, a rollback) it re-reads its keys on its
// next use, keeping its place on the same key where that row still exists.
//
// Every operation fails with DbError kObjectClosed after the recordset or
// its database was closed.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalogdb/Value.h"

namespace tarvek::catalogdb {

namespace detail {
class Connection;
}

// Marks a row of one recordset so that the cursor can return to it; stays
// valid while that row exists in that recordset.
struct Bookmark {
    std::uint64_t id = 0;
    friend bool operator==(const Bookmark&, const Bookmark&) = default;
};

class Recordset {
public:
    enum class Type { Table, Query };
    enum class EditMode { None, Edit, AddNew };

    Recordset(); // closed
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    bool isOpen() const noexcept;
    void close() noexcept;
    Type type() const;

    // Columns, in the order of the table or of the SELECT list.
    const std::vector<std::string>& fieldNames() const;
    bool hasField(std::string_view name) const;

    std::size_t recordCount() const;
    bool bof() const;
    bool eof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    Bookmark bookmark() const;            // of the current row
    void gotoBookmark(Bookmark bookmark); // DbError kRecordDeleted when the row is gone

    // A value of the current row; while adding or editing, of the row being
    // built. The reference is valid until the next call on this recordset.
    const Value& field(std::string_view name) const;
    const Value& field(std::size_t index) const;

    // --- table recordsets only (DbError kNotSupported on a query) ---

    // The primary-key columns in key order.
    const std::vector<std::string>& keyFieldNames() const;

    // Finds the first row, in key order, whose leading key columns equal
    // `keyParts` (one value per key column, at most as many as the key has).
    // Found: that row becomes current and noMatch() is false; moving on from
    // it walks the rest of the table in key order, past the sought key.
    // Not found: the cursor goes to EOF and noMatch() is true. A table
    // without a primary key cannot be sought (DbError kNoCurrentIndex).
    bool seek(std::span<const Value> keyParts);
    bool seek(std::initializer_list<Value> keyParts);
    bool noMatch() const;

    // Editing. addNew() starts a row filled with the columns' defaults;
    // edit() starts from the current row. setField() changes the row being
    // built; a value for a numeric column is converted to it (a text that is
    // not a number is DbError kConversionError; a real going into an
    // integer column is rounded half to even). update() writes it: an
    // INSERT of the columns that were set (the others take the table's
    // defaults) or an UPDATE of the changed columns of the row's key, with
    // every value bound. The written row is read back from the file and
    // becomes the current row, in its place in key order. A failed update()
    // keeps the row being built so that the caller can cancelUpdate().
    // Moving the cursor or seeking abandons a row being built.
    void addNew();
    void edit();
    void setField(std::string_view name, Value value);
    void update();
    void cancelUpdate();
    EditMode editMode() const;

    // Deletes the current row from the file. The row that followed it becomes
    // current (EOF when it was the last): do not move on again to reach it.
    void deleteCurrent();

private:
    friend class CatalogDatabase;
    struct State;

    static Recordset openTable(std::shared_ptr<detail::Connection> connection, std::string_view table);
    static Recordset openQuery(std::shared_ptr<detail::Connection> connection, std::string_view sql,
                               std::span<const Value> params);

    explicit Recordset(std::unique_ptr<State> state);
    State& live() const; // the state, after the closed and freshness checks

    std::unique_ptr<State> state_;
};

} // namespace tarvek::catalogdb
