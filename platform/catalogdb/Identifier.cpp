#include "platform/catalogdb/Identifier.h"

#include <cstdint>

#include "platform/catalogdb/DbError.h"

namespace tarvek::catalogdb {

namespace {

constexpr std::size_t kMaxCharacters = 64;

bool isAsciiNameChar(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Length of the well-formed UTF-8 sequence of a non-ASCII character at s[0],
// or 0 when it is malformed (overlong, surrogate, beyond U+10FFFF, cut).
std::size_t utf8SequenceLength(std::string_view s)
{
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (s.size() < len)
        return 0;
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    // The ideographic space is a blank however it is written.
    if (cp == 0x3000)
        return 0;
    return len;
}

} // namespace

bool isValidIdentifier(std::string_view name)
{
    if (name.empty())
        return false;
    std::size_t characters = 0;
    while (!name.empty()) {
        const auto c = static_cast<unsigned char>(name[0]);
        std::size_t len = 1;
        if (c < 0x80) {
            if (!isAsciiNameChar(c))
                return false;
        } else {
            len = utf8SequenceLength(name);
            if (len == 0)
                return false;
        }
        name.remove_prefix(len);
        if (++characters > kMaxCharacters)
            return false;
    }
    return true;
}

std::string quoteIdentifier(std::string_view name)
{
    if (!isValidIdentifier(name))
        throw DbError::invalidName(name);
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '"';
    quoted += name;
    quoted += '"';
    return quoted;
}

std::optional<TableName> parseTableName(std::string_view name)
{
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        if (!isValidIdentifier(name))
            return std::nullopt;
        return TableName{{}, std::string(name)};
    }
    const std::string_view schema = name.substr(0, dot);
    const std::string_view table = name.substr(dot + 1);
    if (!isValidIdentifier(schema) || !isValidIdentifier(table))
        return std::nullopt;
    return TableName{std::string(schema), std::string(table)};
}

std::string quoteTableName(std::string_view name)
{
    const std::optional<TableName> parsed = parseTableName(name);
    if (!parsed)
        throw DbError::invalidName(name);
    if (parsed->schema.empty())
        return quoteIdentifier(parsed->table);
    return quoteIdentifier(parsed->schema) + "." + quoteIdentifier(parsed->table);
}

} // namespace tarvek::catalogdb
