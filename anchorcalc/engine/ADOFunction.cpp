#include "anchorcalc/engine/ADOFunction.h"

#include <cctype>

#include "platform/catalogdb/DbError.h"

namespace tarvek::anchor::ADOFunction {

namespace {

// Whether a statement produces rows: its first word is SELECT, WITH or
// VALUES. The statements of this library never start with a comment.
bool returnsRows(std::string_view sql)
{
    std::size_t i = 0;
    while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == '('))
        ++i;
    std::size_t j = i;
    while (j < sql.size() && std::isalpha(static_cast<unsigned char>(sql[j])))
        ++j;
    std::string word;
    for (std::size_t k = i; k < j; ++k)
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[k])));
    return word == "SELECT" || word == "WITH" || word == "VALUES";
}

} // namespace

void OpenConnection(catalogdb::CatalogDatabase& connection, const std::filesystem::path& path, bool exclusive)
{
    catalogdb::CatalogDatabase::OpenOptions options;
    options.exclusive = exclusive;
    connection.open(path, options);
}

void CloseConnection(catalogdb::CatalogDatabase& connection)
{
    if (!connection.isOpen())
        throw catalogdb::DbError::objectClosed();
    connection.close();
}

void OpenRecordset(catalogdb::CatalogDatabase& connection, catalogdb::Recordset& recordset, std::string_view sql,
                   const std::vector<catalogdb::Value>& params)
{
    recordset.close();
    if (returnsRows(sql))
        recordset = connection.openQuery(sql, params);
    else
        connection.execute(sql, params);
}

void CloseRecordset(catalogdb::Recordset& recordset) noexcept
{
    if (recordset.isOpen())
        recordset.close();
}

bool MoveNextRecord(catalogdb::Recordset& recordset)
{
    if (!recordset.eof())
        recordset.moveNext();
    return !recordset.eof();
}

std::int32_t CountRecords(catalogdb::Recordset& recordset)
{
    std::int32_t count = 0;
    recordset.moveFirst();
    while (!recordset.eof()) {
        ++count;
        recordset.moveNext();
    }
    return count;
}

bool TableExists(catalogdb::CatalogDatabase& connection, std::string_view name)
{
    // A closed connection holds no tables. Any other failure (a damaged,
    // locked or unreadable file) goes to the caller: answering "no such
    // table" would let a damaged file pass for an old one.
    if (!connection.isOpen())
        return false;
    return connection.tableExists(name);
}

} // namespace tarvek::anchor::ADOFunction
