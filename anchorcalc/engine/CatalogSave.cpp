/*
 * Writes and deletes catalogue rows of several database files inside one shared transaction.
 * SaveCatalogFiles opens the transaction, passes a CatalogSaveRows to the caller's function and
 * commits after that function returns. The row calls turn a record into its key values and go
 * through write or remove, which share one open recordset per file. The name of the file being
 * worked on is kept in currentFile_, so that a failure can be reported against it.
 */
#include "anchorcalc/engine/CatalogSave.h"

#include "anchorcalc/engine/CatalogDbError.h"
#include "anchorcalc/engine/CatalogSchemas.h"
#include "platform/catalogdb/DbError.h"

#include <string_view>
#include <vector>

namespace tarvek::anchor {

using catalogdb::CatalogTransaction;
using catalogdb::DbError;
using catalogdb::Recordset;
using catalogdb::Value;

namespace {

struct CatalogFileInfo {
    std::string_view name; // the file's name inside the transaction
    std::string_view fileName;
    std::string_view table;
};

// The one place that ties a CatalogFile to its transaction name, file name and table; a new
// enumerator needs a case here and a slot in tables_.
CatalogFileInfo infoOf(CatalogFile file)
{
    switch (file) {
    case CatalogFile::Tmst:
        return {"tmst", kTmstFileName, kTmstTable};
    case CatalogFile::Tendon:
        return {"tendon", kTendonFileName, kTendonTable};
    case CatalogFile::Name:
        return {"name", kNameFileName, kNameTable};
    }
    throw DbError::invalidArgument("unknown catalogue file");
}

std::vector<Value> valuesOf(std::span<const std::int16_t> key)
{
    return {key.begin(), key.end()};
}

} // namespace

Recordset& CatalogSaveRows::tableOf(CatalogFile file)
{
    // The enumerator's value is the index, so the enumerators must stay 0 to 2 to fit the three
    // entries.
    Recordset& rs = tables_[static_cast<std::size_t>(file)];
    // Opened on first use and then reused: saving one method with 20 tendon rows opens TENDON
    // once.
    if (!rs.isOpen()) {
        const CatalogFileInfo info = infoOf(file);
        rs = tx_.database().openTable(tx_.table(info.name, info.table));
    }
    return rs;
}

void CatalogSaveRows::write(CatalogFile file, std::span<const std::int16_t> key, const CatalogTable::RowWriter& writer)
{
    const CatalogFileInfo info = infoOf(file);
    // Set before the work and cleared only after it succeeds. An exception skips the clearing,
    // which is how SaveCatalogFiles still finds the name.
    currentFile_ = info.fileName;
    tx_.in(info.name, [&] {
        Recordset& rs = tableOf(file);
        // The result of seek tells WriteRow whether the key's row exists and is to be edited, or
        // has to be added.
        WriteRow(rs, rs.seek(valuesOf(key)), writer);
    });
    currentFile_.clear();
}

void CatalogSaveRows::remove(CatalogFile file, std::span<const std::int16_t> key)
{
    const CatalogFileInfo info = infoOf(file);
    currentFile_ = info.fileName;
    tx_.in(info.name, [&] {
        Recordset& rs = tableOf(file);
        if (rs.seek(valuesOf(key)))
            rs.deleteCurrent();
    });
    currentFile_.clear();
}

void CatalogSaveRows::SaveTmst(const typTMSTINF& rec)
{
    const std::int16_t key[] = {rec.intCode, rec.intMeCode};
    write(CatalogFile::Tmst, key, [&](Recordset& rs) { basDB_TMST::SetTmstFields(rs, rec); });
}

void CatalogSaveRows::SaveTendon(const typTENDONINF& rec)
{
    const typTENDONKEY k = KeyOf(rec);
    const std::int16_t key[] = {k.intCode, k.intMeCode, k.intStCode, k.intNum};
    write(CatalogFile::Tendon, key, [&](Recordset& rs) { basDB_TENDON::SetTendonFields(rs, rec); });
}

void CatalogSaveRows::SaveName(const typNAMEINF& rec)
{
    const std::int16_t key[] = {rec.intCode, rec.intMeCode};
    write(CatalogFile::Name, key, [&](Recordset& rs) { basDB_NAME::SetNameFields(rs, rec); });
}

void CatalogSaveRows::DeleteTendon(const typTENDONKEY& k)
{
    const std::int16_t key[] = {k.intCode, k.intMeCode, k.intStCode, k.intNum};
    remove(CatalogFile::Tendon, key);
}

void CatalogSaveRows::DeleteTendonsFrom(const typTENDONKEY& first)
{
    const CatalogFileInfo info = infoOf(CatalogFile::Tendon);
    // The numbers are collected first and deleted afterwards, so the query is closed before any
    // row it ranges over goes away. With rows 1, 2, 5 and 7 and first.intNum = 3, the list is 5,
    // 7.
    std::vector<std::int16_t> numbers;
    currentFile_ = info.fileName;
    tx_.in(info.name, [&] {
        Recordset found = tx_.database().openQuery(
            "SELECT TD_NUM AS n FROM " + tx_.table(info.name, info.table) +
                " WHERE TD_CODE = ? AND TD_MECODE = ? AND TD_STCODE = ? AND TD_NUM >= ? ORDER BY TD_NUM",
            {first.intCode, first.intMeCode, first.intStCode, first.intNum});
        for (; !found.eof(); found.moveNext())
            numbers.push_back(static_cast<std::int16_t>(found.field("n").asInt64()));
    });
    currentFile_.clear();
    // Runs outside the block above because DeleteTendon enters the transaction and sets
    // currentFile_ itself.
    for (const std::int16_t number : numbers)
        DeleteTendon({first.intCode, first.intMeCode, first.intStCode, number});
}

void CatalogSaveRows::DeleteName(const typNAMEKEY& k)
{
    const std::int16_t key[] = {k.intCode, k.intMeCode};
    remove(CatalogFile::Name, key);
}

std::int16_t SaveCatalogFiles(const std::filesystem::path& catalogFolder, std::span<const CatalogFile> files,
                              MessageSink& sink, CatalogGeneration* generation,
                              const std::function<void(CatalogSaveRows&)>& write)
{
    std::vector<CatalogTransaction::File> named;
    for (const CatalogFile file : files) {
        const CatalogFileInfo info = infoOf(file);
        named.push_back({std::string(info.name), catalogFolder / info.fileName});
    }
    // The file a failure is reported against when it names none itself: the
    // one being written, else the first (its journal carries the commit).
    std::string fileText = named.empty() ? std::string() : named.front().path.filename().string();
    try {
        // Empties named, so the fallback file name has to be taken from it beforehand.
        CatalogTransaction tx(std::move(named));
        CatalogSaveRows rows(tx);
        // rows is destroyed when the exception leaves the outer try, so the file name is copied
        // out here, while it still exists.
        try {
            write(rows);
        } catch (const VbError&) {
            if (!rows.CurrentFileName().empty())
                fileText = rows.CurrentFileName();
            // Rethrows the same object, so a DbError keeps its type and reaches the handler that
            // can use its own file name.
            throw;
        }
        // Outside the inner try: a commit failure that names no file is reported against the first
        // file.
        tx.commit();
    } catch (const DbError& e) {
        // A file named by the error itself wins over fileText.
        basDB_TMST::ShowDbError(sink, e.file().empty() ? fileText : e.file(), e);
        return kWriteFailed;
    } catch (const VbError& e) {
        basDB_TMST::ShowDbError(sink, fileText, e);
        return kWriteFailed;
    }
    // Reached only after a successful commit, and once however many rows were written; caches that
    // compare the counter then reload. A null generation is allowed.
    if (generation)
        generation->bump();
    return kWriteDone;
}

} // namespace tarvek::anchor
