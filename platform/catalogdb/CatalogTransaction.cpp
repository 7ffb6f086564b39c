#include "platform/catalogdb/CatalogTransaction.h"

#include <algorithm>

#include "platform/catalogdb/Connection.h"
#include "platform/catalogdb/Identifier.h"
#include "platform/catalogdb/Statement.h"

namespace tarvek::catalogdb {

namespace {

bool sameNameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : char(c); };
        return lower(x) == lower(y);
    });
}

} // namespace

CatalogTransaction::CatalogTransaction(std::vector<File> files) : files_(std::move(files))
{
    if (files_.empty())
        throw DbError::invalidArgument("a catalogue transaction needs at least one file");
    // The names become schema names of the connection: the engine compares
    // them without ASCII case and keeps "main" and "temp" for itself.
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const std::string& name = files_[i].name;
        if (!isValidIdentifier(name) || sameNameIgnoringAsciiCase(name, "main") ||
            sameNameIgnoringAsciiCase(name, "temp"))
            throw DbError::invalidName(name);
        for (std::size_t j = 0; j < i; ++j)
            if (sameNameIgnoringAsciiCase(files_[j].name, name))
                throw DbError::invalidArgument("file name '" + name + "' given twice");
    }

    const std::string first = files_[0].path.string();
    try {
        db_.open(files_[0].path, {.create = false, .exclusive = true, .readOnly = false});
    } catch (const DbError& e) {
        throw e.inFile(first);
    }
    try {
        // Every file is in and locked before any of them is touched, so a
        // file that cannot take part leaves all of them as they were.
        for (std::size_t i = 1; i < files_.size(); ++i)
            attach(i);
        for (std::size_t i = 0; i < files_.size(); ++i)
            useRollbackJournal(i);
        try {
            db_.beginTransaction();
        } catch (const DbError& e) {
            throw e.inFile(files_[0].path.filename().string());
        }
    } catch (...) {
        db_.close();
        throw;
    }
}

CatalogTransaction::~CatalogTransaction()
{
    try {
        rollback();
    } catch (const DbError&) {
        // The engine had rolled back already (its own failure); closing the
        // files below undoes whatever might be left.
    }
    db_.close();
}

void CatalogTransaction::attach(std::size_t index)
{
    const std::filesystem::path& path = files_[index].path;
    const std::string file = path.string();
    const std::string schema = quoteIdentifier(files_[index].name);
    try {
        // An attached file does not take the exclusive lock on the engine's
        // BEGIN EXCLUSIVE as the connection's own file does; a reader of
        // another connection would only show up at the commit. So the file
        // is first opened on its own, exactly as a single save opens it:
        // missing, write-protected, not a database or held by anyone else
        // fails here with the same error, before anything is written.
        CatalogDatabase(path, {.create = false, .exclusive = true, .readOnly = false}).close();
    } catch (const DbError& e) {
        throw e.inFile(file);
    }
    detail::Connection& c = db_.connection();
    try {
        {
            detail::Statement st = c.prepare("ATTACH DATABASE ? AS " + schema, file);
            st.bind(1, Value(file));
            st.run();
        }
        // Reading its schema takes the file's shared lock, which the
        // connection's exclusive locking mode keeps until close: from here
        // on no other connection can write it.
        c.prepare("SELECT count(*) FROM " + schema + ".sqlite_schema", file).run();
    } catch (const DbError& e) {
        throw e.inFile(file);
    }
}

void CatalogTransaction::useRollbackJournal(std::size_t index)
{
    // Only with a rollback journal on every file does one COMMIT change all
    // of them atomically; a file left in WAL mode would commit on its own.
    const std::string fileName = files_[index].path.filename().string();
    detail::Connection& c = db_.connection();
    try {
        detail::Statement st = c.prepare("PRAGMA " + quoteIdentifier(schemaOf(index)) + ".journal_mode = DELETE",
                                         files_[index].path.string());
        const std::string mode = st.step() ? st.column(0).asText("") : std::string();
        if (mode != "delete")
            c.raise(DbError::notSupported("journal mode '" + mode + "' of " + fileName));
    } catch (const DbError& e) {
        throw e.inFile(fileName);
    }
}

std::string CatalogTransaction::journalMode(std::string_view file)
{
    const std::size_t index = indexOf(file);
    detail::Statement st = db_.connection().prepare("PRAGMA " + quoteIdentifier(schemaOf(index)) + ".journal_mode");
    return st.step() ? st.column(0).asText("") : std::string();
}

std::size_t CatalogTransaction::indexOf(std::string_view file) const
{
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (files_[i].name == file)
            return i;
    throw DbError::itemNotFound(file);
}

std::string CatalogTransaction::schemaOf(std::size_t index) const
{
    return index == 0 ? std::string("main") : files_[index].name;
}

std::string CatalogTransaction::table(std::string_view file, std::string_view table) const
{
    if (!isValidIdentifier(table))
        throw DbError::invalidName(table);
    return schemaOf(indexOf(file)) + "." + std::string(table);
}

const std::filesystem::path& CatalogTransaction::path(std::string_view file) const
{
    return files_[indexOf(file)].path;
}

void CatalogTransaction::commit()
{
    try {
        db_.commit();
    } catch (const DbError& e) {
        // The super-journal that makes the commit atomic belongs to the
        // first file.
        throw e.inFile(files_[0].path.filename().string());
    }
}

void CatalogTransaction::rollback()
{
    if (!db_.isOpen() || !db_.inTransaction())
        return;
    db_.rollback();
}

} // namespace tarvek::catalogdb
