/*
 * Picks the table layouts of a catalogue by the name of its source folder and hands them, with
 * that folder, to the TSV loader, which builds the database.
 */
#include "anchorcalc/engine/CatalogLoader.h"

#include <string>
#include <utility>

#include "anchorcalc/engine/CatalogSchemas.h"
#include "anchorcalc/engine/SearchConditionSchemas.h"

namespace tarvek::anchor::CatalogLoader {

namespace fs = std::filesystem;
using catalogdb::TableSchema;

namespace {

// Takes the folder name from the database file name, so "dbTMST.sqlite" gives "dbTMST" and the two
// cannot drift apart.
std::string catalogStemOf(std::string_view fileName)
{
    return fs::path(std::string(fileName)).stem().string();
}

} // namespace

std::vector<TableSchema> SchemasForCatalog(std::string_view stem)
{
    if (stem == catalogStemOf(kTmstFileName))
        return {TmstSchema(), FileVersionSchema()};
    if (stem == catalogStemOf(kTendonFileName))
        return {TendonSchema(), FileVersionSchema()};
    if (stem == catalogStemOf(kNameFileName))
        return {NameSchema(), FileVersionSchema()};
    if (stem == catalogStemOf(kSearchConditionFileName))
        return SearchConditionSchemas();
    return {};
}

void BuildCatalog(const fs::path& output, const fs::path& folder)
{
    // A path with a trailing separator has an empty filename(): "src/dbTMST/" then takes "dbTMST"
    // from its parent path.
    const std::string stem =
        folder.filename().empty() ? folder.parent_path().filename().string() : folder.filename().string();
    std::vector<TableSchema> schemas = SchemasForCatalog(stem);
    // Stops before BuildDatabase runs, so an unknown folder name leaves the output alone.
    if (schemas.empty())
        throw LoadError(folder.string(), 0, "is not the source of a known catalogue (" + stem + ")");
    catalogdb::TsvLoader::BuildDatabase(output, folder, {.tables = std::move(schemas), .views = {}}, stem);
}

} // namespace tarvek::anchor::CatalogLoader
