#pragma once
// A writer of small Jet 4 (Access 2000) database files for the tests of the
// Jet reader and the catalogue import: the reader has no writer, and no file
// of a real installation may be used. It writes just what a reader needs:
// the database page, one page of usage maps, the system table MSysObjects
// listing the tables, and for each table its definition and data pages;
// no indexes, no properties, texts as plain UCS-2.

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::test_support {

enum class JetColumnKind : std::uint8_t {
    Boolean = 0x01,
    Byte = 0x02,
    Integer = 0x03,
    Long = 0x04,
    Single = 0x06,
    Double = 0x07,
    Text = 0x0A,
};

struct JetColumnDef {
    std::string name;
    JetColumnKind kind = JetColumnKind::Text;
};

// Null, a number (Boolean, Byte, Integer, Long), a real (Single, Double)
// or a UTF-8 text.
using JetValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct JetTableDef {
    std::string name;
    std::vector<JetColumnDef> columns;
    std::vector<std::vector<JetValue>> rows; // each as long as columns
};

// The bytes of a database holding `tables`.
std::string MakeJetFile(const std::vector<JetTableDef>& tables);

void WriteJetFile(const std::filesystem::path& path, const std::vector<JetTableDef>& tables);

} // namespace tarvek::test_support
