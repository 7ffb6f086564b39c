#pragma once
// One save that changes several catalogue files together: every file is
// changed, or none is.
//
// The first file is opened exclusively as CatalogDatabase opens one; every
// other file is first opened the same way on its own (so that a file held by
// anyone else fails now, with the error a single save would give), then
// attached to the same connection, which keeps a lock on it until the end:
// no other connection can change any of the files meanwhile (one that starts
// reading an attached file meanwhile makes the commit fail, kFileInUse,
// which changes nothing). Every
// file keeps a rollback journal (never WAL), so the one COMMIT writes all
// of them atomically through the engine's super-journal, even across a crash
// or a power cut. Until commit() nothing is permanent; destroying the object
// without it (an exception on the way, an early return) rolls every file
// back, and so does a failure of the commit itself.
//
//     CatalogTransaction tx({{"tmst", folder / "dbTMST.sqlite"}, {"tendon", folder / "dbTENDON.sqlite"}});
//     Recordset rs = tx.database().openTable(tx.table("tendon", "TENDON"));
//     tx.in("tendon", [&] { ... rs.update(); });
//     tx.commit();
//
// The tables of every file are reached through database() with the name
// table() gives ("tmst.TMST" is "main.TMST", the first file being the
// connection's own); recordsets, selectKeyBox, columns and execute() work on
// them as on a single file. Do not attach, detach, begin or commit through
// execute().
//
// Every failure throws DbError with file() naming the file it belongs to:
// the full path for a file that cannot be opened or attached (missing,
// locked by another connection, write-protected, not a database), the bare
// file name for a write (through in()) and for the commit (the first file,
// which carries the super-journal). A file that cannot be opened or attached
// fails before anything is written to any file.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/DbError.h"

namespace tarvek::catalogdb {

class CatalogTransaction {
public:
    struct File {
        std::string name; // the caller's name of the file: a valid identifier, not "main" or "temp", unique
        std::filesystem::path path;
    };

    // Opens and attaches every file and begins the transaction. The files
    // are opened in the order given; at least one.
    explicit CatalogTransaction(std::vector<File> files);
    ~CatalogTransaction(); // rolls back unless committed, closes every file; never throws
    CatalogTransaction(const CatalogTransaction&) = delete;
    CatalogTransaction& operator=(const CatalogTransaction&) = delete;

    // The one connection that reaches every file.
    CatalogDatabase& database() noexcept { return db_; }

    // "schema.TABLE" of a table of the named file, for the table operations
    // of database(). DbError kItemNotFound for a name that is not one of
    // the files.
    std::string table(std::string_view file, std::string_view table) const;
    const std::filesystem::path& path(std::string_view file) const;

    // Runs `work`; a DbError it throws that names no file yet is thrown on
    // naming the file `file` (its bare name), so that the message says which
    // file of the save failed.
    template <class Work> decltype(auto) in(std::string_view file, Work&& work)
    {
        const std::string fileText = path(file).filename().string();
        try {
            return std::forward<Work>(work)();
        } catch (const DbError& e) {
            if (!e.file().empty())
                throw;
            throw e.inFile(fileText);
        }
    }

    // Makes every write to every file permanent, at once. Should it fail,
    // every file stays as it was and the object can only be destroyed.
    void commit();
    // Undoes every write; harmless after commit() or a rollback.
    void rollback();
    bool active() const noexcept { return db_.inTransaction(); }

    // The journal mode the engine uses for the named file ("delete", ...).
    std::string journalMode(std::string_view file);

private:
    std::size_t indexOf(std::string_view file) const;
    std::string schemaOf(std::size_t index) const;
    void attach(std::size_t index);
    void useRollbackJournal(std::size_t index);

    std::vector<File> files_;
    CatalogDatabase db_;
};

} // namespace tarvek::catalogdb
