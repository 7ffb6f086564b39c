#pragma once
// Reading the Jet (Access 2000) databases an older installation left behind,
// table by table, without anything of the Jet engine: the tables' columns and
// their rows as texts. The library that knows the page layout stays inside
// JetFile.cpp; nothing of it reaches the callers.
//
// The reader is strict: a file it cannot open, a table it cannot read and a
// table that yields fewer rows than its definition states are a JetError
// naming the file (and the table), never a shorter table.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::mdb {

// The Jet column types, by their codes in the table definition.
enum class JetType {
    Boolean = 0x01,
    Byte = 0x02,
    Integer = 0x03, // 16 bits
    Long = 0x04,    // 32 bits
    Currency = 0x05,
    Single = 0x06,
    Double = 0x07,
    DateTime = 0x08,
    Binary = 0x09,
    Text = 0x0A,
    Ole = 0x0B,
    Memo = 0x0C,
    Guid = 0x0F,
    Numeric = 0x10,
};

// Whether a column of that type holds a number (Boolean as 0 or 1).
bool IsNumber(JetType type) noexcept;

// The type's name as the messages give it ("Long", "Text", "0x0D" for an
// unknown code).
std::string TypeName(JetType type);

struct JetColumn {
    std::string name;
    JetType type = JetType::Text;
};

// A cell: its text as the reader gives it (numbers in C locale, texts in
// UTF-8); no value for Null. An empty text reads as no value too, because
// the layout does not tell an empty text from a Null one.
using JetCell = std::optional<std::string>;

struct JetTable {
    std::string name;
    std::vector<JetColumn> columns;         // in column order
    std::vector<std::vector<JetCell>> rows; // each as long as columns
};

class JetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every user table of the database at `path` (the system tables MSys...
// left out), in the order the database lists them. Throws JetError.
std::vector<JetTable> ReadJetFile(const std::filesystem::path& path);

} // namespace tarvek::mdb
