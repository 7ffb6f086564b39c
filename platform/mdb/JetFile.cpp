/*
 * Reads the user tables of a Jet database into memory through mdbtools, with every cell as text.
 * ReadJetFile opens the file, walks the catalogue and hands each table that is not a system table
 * to ReadTable, which binds a buffer to each column and copies the buffers out row by row. Single
 * and Double texts are rewritten to their shortest form on the way. Any failure throws JetError
 * naming the file and, inside a table, the table; no partial result is returned.
 */
#include "platform/mdb/JetFile.h"

#include <mdbtools.h>

#include <charconv>
#include <cstdlib>
#include <memory>

namespace tarvek::mdb {

namespace {

// Lets unique_ptr release the handle on every way out, including a throw; it is not called for a
// null pointer.
struct HandleCloser {
    void operator()(MdbHandle* h) const noexcept { mdb_close(h); }
};
struct TableFreer {
    void operator()(MdbTableDef* t) const noexcept { mdb_free_tabledef(t); }
};

// The reader prints a Single with eight digits ("38.599998"); the value the
// file holds is the Single, whose shortest decimal is what the old program
// showed and what the catalogue should keep ("38.6").
std::string ShortestSingle(const std::string& text)
{
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // Nothing could be parsed as a number, so the text is passed on unchanged.
    if (end == text.c_str())
        return text;
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same float.
    // Parsing as a float matters: as a double, "38.599998" would keep all its digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// As ShortestSingle, at double precision: "0.10000000000000001" becomes "0.1".
std::string ShortestDouble(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return text;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

JetTable ReadTable(MdbCatalogEntry* entry, const std::string& where)
{
    JetTable out;
    out.name = entry->object_name;
    const std::string place = where + ", table " + out.name;
    std::unique_ptr<MdbTableDef, TableFreer> table(mdb_read_table(entry));
    if (!table)
        throw JetError(place + ": the table definition cannot be read");
    if (!mdb_read_columns(table.get()))
        throw JetError(place + ": the columns cannot be read");

    const unsigned count = table->num_cols;
    // mdbtools keeps the addresses of these buffers and lengths and writes to them on each fetch.
    // Both vectors therefore get their full size before the first bind and must not be resized
    // until the last row is read.
    std::vector<std::vector<char>> bound(count, std::vector<char>(MDB_BIND_SIZE + 1, '\0'));
    std::vector<int> lengths(count, 0);
    for (unsigned i = 0; i < count; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        out.columns.push_back({col->name, static_cast<JetType>(col->col_type)});
        // mdb_bind_column counts columns from 1, the array from 0.
        if (mdb_bind_column(table.get(), static_cast<int>(i + 1), bound[i].data(), &lengths[i]) == -1)
            throw JetError(place + ", column " + col->name + ": the column cannot be read");
    }
    mdb_rewind_table(table.get());
    while (mdb_fetch_row(table.get())) {
        std::vector<JetCell> row(count);
        for (unsigned i = 0; i < count; ++i) {
            const JetType type = out.columns[i].type;
            // The length of this row's value sets the end of the text; what an earlier, longer
            // value left in the buffer is not copied.
            std::string text(bound[i].data(), static_cast<std::size_t>(lengths[i] > 0 ? lengths[i] : 0));
            if (type == JetType::Boolean) {
                row[i] = text; // the reader gives "1" or "0"; a Boolean is never Null
                continue;
            }
            // The cell stays as it was constructed, so a Null and an empty text come out the same.
            if (text.empty())
                continue;
            if (type == JetType::Single)
                text = ShortestSingle(text);
            else if (type == JetType::Double)
                text = ShortestDouble(text);
            row[i] = std::move(text);
        }
        out.rows.push_back(std::move(row));
    }
    // The reader passes over a row it cannot take apart; a table that comes
    // out shorter than its definition says has lost rows. (A count of 0 is
    // what a database closed badly states, whatever it holds.)
    if (out.rows.size() < table->num_rows)
        throw JetError(place + ": " + std::to_string(table->num_rows) + " rows stated, " +
                       std::to_string(out.rows.size()) + " readable");
    return out;
}

} // namespace

// Boolean counts as a number here, Date/Time does not. A code outside the list is no number.
bool IsNumber(JetType type) noexcept
{
    switch (type) {
    case JetType::Boolean:
    case JetType::Byte:
    case JetType::Integer:
    case JetType::Long:
    case JetType::Currency:
    case JetType::Single:
    case JetType::Double:
    case JetType::Numeric:
        return true;
    default:
        return false;
    }
}

// The type is cast straight from the file's column code, so it may hold a value without a name.
// Such a value leaves the switch and is given in hexadecimal: an unnamed 18 becomes "0x12".
std::string TypeName(JetType type)
{
    switch (type) {
    case JetType::Boolean:
        return "Boolean";
    case JetType::Byte:
        return "Byte";
    case JetType::Integer:
        return "Integer";
    case JetType::Long:
        return "Long";
    case JetType::Currency:
        return "Currency";
    case JetType::Single:
        return "Single";
    case JetType::Double:
        return "Double";
    case JetType::DateTime:
        return "Date/Time";
    case JetType::Binary:
        return "Binary";
    case JetType::Text:
        return "Text";
    case JetType::Ole:
        return "OLE Object";
    case JetType::Memo:
        return "Memo";
    case JetType::Guid:
        return "GUID";
    case JetType::Numeric:
        return "Decimal";
    }
    char code[8];
    const auto r = std::to_chars(code, code + sizeof code, static_cast<int>(type), 16);
    return "0x" + std::string(code, r.ptr);
}

std::vector<JetTable> ReadJetFile(const std::filesystem::path& path)
{
    const std::string where = path.filename().string();
    std::error_code ec;
    // With the error code passed in, a path that cannot be examined gives false instead of a
    // filesystem exception, so callers see JetError here too. A folder is refused the same way.
    if (!std::filesystem::is_regular_file(path, ec))
        throw JetError(where + ": no such file");
    std::unique_ptr<MdbHandle, HandleCloser> handle(mdb_open(path.c_str(), MDB_NOFLAGS));
    if (!handle)
        throw JetError(where + ": not a Jet database that can be read");
    if (!mdb_read_catalog(handle.get(), MDB_TABLE))
        throw JetError(where + ": the list of tables cannot be read");
    std::vector<JetTable> tables;
    for (unsigned i = 0; i < handle->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(handle->catalog, i));
        if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry))
            continue;
        // A second test by name, for tables with the system prefix that the flag check above lets
        // through.
        if (std::string_view(entry->object_name).starts_with("MSys"))
            continue;
        // A throw from here ends the whole read; the tables already collected are discarded and
        // the handle is closed.
        tables.push_back(ReadTable(entry, where));
    }
    return tables;
}

} // namespace tarvek::mdb
